// What the tense window shows: its tense buttons and their keys, the title and the six
// lines of a tense, the negative hint of each line, and the lines of a sentence form.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/Categories.h"
#include "base/Couleur.h"

struct TBoutonTemps {
  std::string_view Nom;
  std::string_view Legende;  // "&" before the letter key of the button
  TTemps Temps;
  std::string_view Indice;
};
// In the order of the mood groups (gbInd .. gbPar), each group in its own order.
extern const std::array<TBoutonTemps, NbTemps> BoutonsTemps;
extern const std::array<std::string_view, NbModes> NomsGroupesModes;  // gbInd .. gbPar

extern const char* const rsmesschoixtps;
extern const char* const rsmessformeneg;
extern const char* const rsmessformeint;
extern const char* const rsmessformeintneg;

// The letter key of a button: the one after "&", in upper case.
char ToucheDuBouton(const TBoutonTemps& bouton);
// The tense the key chooses while the mood's group is active, if any.
std::optional<TTemps> TempsDeLaTouche(TMode groupe, char touche);
// The present tense of a mood, shown when its group is entered.
TTemps PresentDuMode(TMode mode);
// The background of a tense button's hint: orange for the futures, teal for the presents,
// blue for the others.
TCouleurRvb CouleurIndiceTemps(TTemps t);

// "Présent de l'Indicatif à la voix active".
std::string TitreTemps(TTemps t, TVoix voix);
// The standard order (je .. ils) when OrdrePronoms holds and always outside the personal
// moods; otherwise ils comes before nous and vous.
bool OrdreStandard(TTemps t);
std::array<TPersonne, NbPersonnes> PersonnesDesLignes(bool standard);

// The six lines of the tense in TableConjugaison, padded as stored, with the alternative
// spellings, or the message of a tense the verb does not have.
std::array<std::string, NbPersonnes> LignesTemps(TTemps t);
// The negative form of each line, in the order of the lines.
std::array<std::string, NbPersonnes> InfobullesLignes(TTemps t, bool elision);

// The sentence-form window of a form: title, background, closing key (F7 .. F9).
struct TFenetreForme {
  const char* Titre;
  TCouleurRvb Couleur;
  int ToucheF;
};
const TFenetreForme& FenetreForme(TForme forme);
// The six lines of the form for the tense, compacted, in the order of the memo.
std::array<std::string, NbPersonnes> RemplirFormes(TForme forme, TTemps t, bool elision);
