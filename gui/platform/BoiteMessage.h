// The program's message box: the application's title, no icon, French buttons, centred on
// the active window; and the plain message box. Tests replace both through one seam that
// sees each message and chooses the answer.
#pragma once

#include <functional>
#include <string>

#include "gui/platform/Fenetre.h"

// The kind is accepted for every call but never shown: the box has no icon.
enum TTypeMessage { mtInformation, mtConfirmation, mtWarning, mtError, mtCustom };
enum TBoutonsMessage : unsigned { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8 };

TModalResult BoiteMessage(const std::string& texte, TTypeMessage type, unsigned boutons, int contexteAide = 0);
// The plain box of the toolkit: a text, a caption, an OK button.
void BoiteMessageSimple(const std::string& texte, const std::string& titre = TitreApplication);

struct TMessageVu {
  std::string Texte;
  std::string Titre;
  unsigned Boutons = mbOK;
  int ContexteAide = 0;
  bool Simple = false;
};
using TSubstitutMessage = std::function<TModalResult(const TMessageVu& message)>;
// Every message goes to the substitute instead of a box; an empty one restores the boxes.
void SubstituerBoiteMessage(TSubstitutMessage substitut);
