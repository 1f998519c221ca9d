// The agreement exercise window TFrmTestAc.
#include "gui/exercises/FrmTestAccorder.h"

#include <algorithm>

#include "base/Typographie.h"
#include "exercises/TirageVerbes.h"

// Set by the constructor; the destructor clears it only when it still points at this window.
TFrmTestAc* FrmTestAc = nullptr;

namespace {

constexpr const char* rstitretestac = "Accorder";
constexpr int ContexteAideAccorder = 80;

}  // namespace

// The grid gets three callbacks: a drop, a typed text (passed on only while a core exists) and a
// request that acts as a click on Corriger.
TFrmTestAc::TFrmTestAc(TFrmOptionTest& options)
    : TFenetreExercice(options, otAc, rstitretestac, ContexteAideAccorder, true),
      sgTestAc({[this](TOrigineGlisse origine, int ligne) { sgTestAcDragDrop(origine, ligne); },
                [this](int ligne, const std::string& texte) {
                  if (exercice_) exercice_->Saisir(ligne, texte);
                },
                [this] { btnCorrection.clicked(); }}) {
  FrmTestAc = this;
  Gtk::VBox& contenu = *Gtk::manage(new Gtk::VBox(false, 8));
  contenu.set_border_width(6);
  contenu.pack_start(sgTestAc, Gtk::PACK_SHRINK);
  contenu.pack_start(sgVerbAc, Gtk::PACK_SHRINK);
  gbTestAccorder.set_shadow_type(Gtk::SHADOW_ETCHED_IN);
  gbTestAccorder.add(contenu);
  Assembler(gbTestAccorder);
  // Called after Assembler's show_all_children; from here on only AdapterAuTypeAccord decides
  // whether the list shows, and a later show_all leaves it alone.
  sgVerbAc.set_no_show_all(true);
  AdapterAuTypeAccord();
}

TFrmTestAc::~TFrmTestAc() {
  if (FrmTestAc == this) FrmTestAc = nullptr;
}

void TFrmTestAc::AdapterAuTypeAccord() {
  MontrerStatut(LigneStatutAccorder(TypeAccord));
  gbTestAccorder.set_label(TexteAffiche(TitreAccorder(TypeAccord)));
  sgTestAc.Adapter(TypeAccord);
  // The form list is shown and usable only in the verb variant.
  const bool verbe = TypeAccord == taVerbe;
  sgVerbAc.set_visible(verbe);
  sgVerbAc.set_sensitive(verbe);
  // The window takes the size of the variant's grid.
  resize(1, 1);
}

void TFrmTestAc::CreerExercice(TCompteurExercice& compteur) {
  exercice_ = std::make_unique<TExerciceAccorder>(compteur);
}

void TFrmTestAc::DetruireExercice() { exercice_.reset(); }

// A round that cannot be made reports TirageSansVerbe, which makes DemarrerItem ask about the
// options.
int TFrmTestAc::TirerItem() { return exercice_->NouveauTour() ? TirageReussi : TirageSansVerbe; }

void TFrmTestAc::MontrerTour() {
  sgTestAc.Afficher(*exercice_);
  if (TypeAccord == taVerbe) sgVerbAc.Afficher(*exercice_);
}

void TFrmTestAc::MontrerItem() {
  // The grid is emptied first so that nothing typed in the last round stays.
  sgTestAc.Vider();
  MontrerTour();
  MontrerStatut(LigneStatutAccorder(TypeAccord));
}

// The verb variant starts in the list; afterwards, and in the pronoun variant, the focus
// returns to the current row of the grid.
void TFrmTestAc::FocaliserReponse() {
  if (!exercice_ || !exercice_->Test) return;
  // In the verb variant with no current row (−1), the list's first form is selected; otherwise the
  // current row, or row 0 when there is none.
  if (TypeAccord == taVerbe && sgTestAc.LigneCourante() < 0)
    sgVerbAc.Selectionner(0);
  else
    sgTestAc.SelectionnerLigne(std::max(sgTestAc.LigneCourante(), 0));
}

bool TFrmTestAc::CorrigerItem() {
  const bool juste = exercice_->Corriger();
  MontrerTour();
  Message(TexteMessage);
  // A wrong answer selects the first wrong row; with no Test the row is −1.
  if (!juste) sgTestAc.SelectionnerLigne(exercice_->Test ? exercice_->Test->PremiereErreur : -1);
  return juste;
}

void TFrmTestAc::MontrerSolution() {
  exercice_->Solution();
  MontrerTour();
}

// Empty before the core exists.
std::string TFrmTestAc::TexteBoutonAide() const { return exercice_ ? exercice_->TexteAide() : ""; }

void TFrmTestAc::LibererItem() {
  if (exercice_) exercice_->Liberer();
  sgTestAc.Vider();
  sgVerbAc.Vider();
}

void TFrmTestAc::sgTestAcDragDrop(TOrigineGlisse origine, int ligne) {
  if (!exercice_) return;
  // A form from the list is placed on the row; a form from the grid swaps its row with the target.
  // When the core refuses, nothing is redrawn.
  const bool place =
      origine.DeLaListe ? exercice_->Placer(origine.Indice, ligne) : exercice_->Echanger(origine.Indice, ligne);
  if (!place) return;
  MontrerTour();
  // The row that received the form stays selected.
  sgTestAc.SelectionnerLigne(ligne);
}
