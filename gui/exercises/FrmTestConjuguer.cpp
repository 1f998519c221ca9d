// The conjugate exercise window TFrmTestCn.
#include "gui/exercises/FrmTestConjuguer.h"

#include "base/Typographie.h"
#include "exercises/TirageVerbes.h"
#include "gui/exercises/ToucheFiltree.h"

// Global pointer to the open window: the constructor sets it, and the destructor clears it only
// while it still points at this window.
TFrmTestCn* FrmTestCn = nullptr;

namespace {

// Maximum number of characters the answer entry accepts.
constexpr int LongueurReponse = 45;
// Row captions of the item table, in the same order as PnlItem and as the five texts MontrerItem
// writes into it, so caption i and panel i always describe the same part of the answer.
constexpr const char* LegendesItem[] = {"Voix", "Infinitif", "Mode", "Temps", "Personne"};

}  // namespace

TFrmTestCn::TFrmTestCn(TFrmOptionTest& options) : TFenetreExercice(options, otCn, "Conjuguer", 12, true) {
  FrmTestCn = this;

  // pnlDataCnj: what the item asks, in bold, each in its sunken panel.
  Gtk::Table& pnlDataCnj = *Gtk::manage(new Gtk::Table(5, 2));
  // Column 0 holds the caption and column 1 the framed bold label; only column 1 expands when the
  // window widens.
  pnlDataCnj.set_col_spacings(10);
  pnlDataCnj.set_row_spacings(6);
  for (std::size_t i = 0; i < PnlItem.size(); ++i) {
    Gtk::Label& legende = *Gtk::manage(new Gtk::Label(LegendesItem[i], Gtk::ALIGN_LEFT));
    PnlItem[i].set_alignment(0, 0.5);
    PnlItem[i].set_padding(6, 3);
    PnlItem[i].modify_font(Pango::FontDescription("Sans Bold 11"));
    Gtk::Frame& panneau = *Gtk::manage(new Gtk::Frame);
    panneau.set_shadow_type(Gtk::SHADOW_IN);
    panneau.add(PnlItem[i]);
    // Row index of item i, used as the top and bottom attach points of both cells.
    const guint l = static_cast<guint>(i);
    pnlDataCnj.attach(legende, 0, 1, l, l + 1, Gtk::FILL, Gtk::FILL);
    pnlDataCnj.attach(panneau, 1, 2, l, l + 1, Gtk::EXPAND | Gtk::FILL, Gtk::FILL);
  }

  // gbFlechir: the answer and the button of the special-character bar.
  EdFlechir.set_max_length(LongueurReponse);
  EdFlechir.set_width_chars(36);
  EdFlechir.modify_font(Pango::FontDescription("Sans 12"));
  // Enter in the answer activates the window's default button, so the user can submit without
  // leaving the field.
  EdFlechir.set_activates_default(true);
  FiltrerTouches(EdFlechir, ClavierReponse());
  PreparerCaracteres(EdFlechir);
  Gtk::HBox& reponse = *Gtk::manage(new Gtk::HBox(false, 6));
  reponse.set_border_width(8);
  reponse.pack_start(EdFlechir, Gtk::PACK_EXPAND_WIDGET);
  reponse.pack_start(tlbSpecialChars, Gtk::PACK_SHRINK);
  Gtk::Frame& gbFlechir = *Gtk::manage(new Gtk::Frame("Conjugaison"));
  gbFlechir.add(reponse);

  Gtk::VBox& corps = *Gtk::manage(new Gtk::VBox(false, 14));
  corps.pack_start(pnlDataCnj, Gtk::PACK_SHRINK);
  corps.pack_start(gbFlechir, Gtk::PACK_SHRINK);
  // Assembler gets the body only after both the item table and the answer frame are packed into
  // it.
  Assembler(corps);
}

TFrmTestCn::~TFrmTestCn() {
  if (FrmTestCn == this) FrmTestCn = nullptr;
}

// emplace builds a new exercise on the counter, destroying any exercise left from before.
void TFrmTestCn::CreerExercice(TCompteurExercice& compteur) { exercice_.emplace(compteur); }

void TFrmTestCn::DetruireExercice() { exercice_.reset(); }

// Without an exercise, no item is drawn and TirageSansVerbe is returned.
int TFrmTestCn::TirerItem() { return exercice_ ? exercice_->NouvelItem() : TirageSansVerbe; }

void TFrmTestCn::MontrerItem() {
  // MontrerItem expects an exercise to exist: it reads ReponseAttendue and dereferences exercise_
  // without a check.
  const TReponse& a = ReponseAttendue;
  const std::string* textes[] = {&a.RepVoix, &a.RepInfinitif, &a.RepMode, &a.RepTemps, &a.RepPersonne};
  for (std::size_t i = 0; i < PnlItem.size(); ++i) PnlItem[i].set_text(TexteAffiche(*textes[i]));
  EdFlechir.set_text("");
  MontrerStatut(exercice_->LigneStatut);
}

bool TFrmTestCn::CorrigerItem() {
  // The entry text goes to the exercise as raw UTF-8 bytes; the message shown is read after
  // Corriger has run.
  const bool juste = exercice_->Corriger(EdFlechir.get_text().raw());
  Message(TexteMessage);
  return juste;
}

void TFrmTestCn::MontrerSolution() {
  exercice_->Solution();
  EdFlechir.set_text(exercice_->SolutionAffichee());
}

void TFrmTestCn::LibererItem() {
  // Does nothing once DetruireExercice has reset the exercise.
  if (exercice_) exercice_->Liberer();
}

void TFrmTestCn::FocaliserReponse() {
  EdFlechir.grab_focus();
  // Position -1 puts the cursor after the last character, so typing continues the answer.
  EdFlechir.set_position(-1);
}

void TFrmTestCn::EffacerItem() {
  // Only the texts are cleared; the exercise and its counter stay as they are.
  for (Gtk::Label& panneau : PnlItem) panneau.set_text("");
  EdFlechir.set_text("");
}
