// The program as the GUI tests build it.
#include "tests/gui/support/Programme.h"

#include <filesystem>

#include "app/FichierParametres.h"
#include "base/Orthographe.h"
#include "conjugation/FlechirVerbe.h"
#include "display/AffichageModes.h"
#include "lexicon/FormatLexique.h"
#include "search/ParamGrep.h"

// Resets every global setting this fixture touches before the windows are built, so each test
// starts from the defaults even if an earlier test in the same process changed them.
void TProgrammeGui::SetUp() {
  ParamGeneral = {};
  ParamDivers = {};
  AfficherCaracteres = false;
  NouvelleOrthographe = false;
  ChoisirAccentInversion(false);
  GenrePronom = 0;
  OrdrePronoms = true;
  CriteresRecherche = CriteresParDefaut;
  CriteresAppliques = {};
  // The lexicon copy and PreparerDossier both run before the windows are created from the folder,
  // so they find every file there.
  const std::filesystem::path lexique = std::filesystem::path(TARNEL_DOSSIER_PROGRAMME) / NomFichierLexique;
  std::filesystem::copy_file(lexique, std::filesystem::path(dossier_.Chemin()) / NomFichierLexique);
  PreparerDossier();
  fenetres_.emplace(dossier_.Chemin());
  principale_ = fenetres_->Principale.get();
  selection_ = fenetres_->Selection.get();
  options_ = fenetres_->OptionsRecherche.get();
  recherche_ = fenetres_->RechercheInfinitif.get();
  mode_ = fenetres_->Mode.get();
  globale_ = fenetres_->Globale.get();
  temps_ = fenetres_->Temps.get();
  // Emptied only once the windows exist, so a test's list holds just the messages its own steps
  // cause.
  messages_.Liste.clear();  // the missing help file
  // The pointer out of the windows: no control is highlighted.
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), 1279, 1023);
  // Placed before it is shown; Traiter then lets the loop draw it before the test's first step.
  principale_->move(0, 0);
  principale_->show();
  Traiter();
}

void TProgrammeGui::TearDown() {
  // The windows go first, and their pending events are drained, while the folder and the message
  // recorder still exist.
  fenetres_.reset();
  Traiter();
}
