// The identify exercise window TFrmTestId.
#include "gui/exercises/FrmTestIdentifier.h"

#include "base/Lettres.h"
#include "exercises/TirageVerbes.h"
#include "gui/exercises/ToucheFiltree.h"
#include "gui/platform/SaisieFiltree.h"

// Global pointer to the open window: the constructor sets it, and the destructor clears it only
// while it still points at this window.
TFrmTestId* FrmTestId = nullptr;

namespace {

constexpr int LongueurInfinitif = 25;
// Pixel height of one line of the form view. The view asks for the line count of LignesForme times
// this value, e.g. six lines give 132 pixels, so its height does not change from item to item.
constexpr int HauteurLigneMemo = 22;

// The person labels are typed with their ordinals: «1re personne du singulier».
const std::string& ClavierPersonne() {
  // Built once on first use: the pronoun keys plus a space, the digits 1 to 3 and the degree sign,
  // so ordinals such as «1re» or «2e» can be typed.
  static const std::string clavier = ClavierPronom + " 123°";
  return clavier;
}

}  // namespace

TFrmTestId::TFrmTestId(TFrmOptionTest& options) : TFenetreExercice(options, otId, "Identifier", 11, true) {
  FrmTestId = this;

  // pnlFlexion: the form, read only, in a fixed-width bold font so that the persons line up.
  memFlexion.set_editable(false);
  memFlexion.set_cursor_visible(false);
  memFlexion.set_can_focus(false);
  memFlexion.set_left_margin(6);
  memFlexion.modify_font(Pango::FontDescription("Monospace Bold 12"));
  Gtk::Frame& pnlFlexion = *Gtk::manage(new Gtk::Frame);
  pnlFlexion.set_shadow_type(Gtk::SHADOW_IN);
  pnlFlexion.add(memFlexion);
  memFlexion.set_size_request(
      -1, static_cast<int>(std::tuple_size_v<decltype(TExerciceIdentifier::LignesForme)>) * HauteurLigneMemo);

  // gbReponse: the four answers and the button of the special-character bar.
  EdInfinitif.set_max_length(LongueurInfinitif);
  EdInfinitif.set_activates_default(true);
  // Text reaching the infinitive, typed or pasted, is lowercased, then each character is kept only
  // when ToucheAutorisee accepts it for ClavierReponse(); the others are dropped.
  FiltrerSaisie(EdInfinitif, [](const Glib::ustring& texte) {
    Glib::ustring admis;
    for (gunichar c : texte.lowercase())
      if (ToucheAutorisee(Glib::ustring(1, c).raw(), ClavierReponse())) admis += c;
    return admis;
  });
  PreparerCaracteres(EdInfinitif);
  FiltrerTouches(*cbMode.get_entry(), ClavierMode);
  FiltrerTouches(*cbTemps.get_entry(), ClavierTemps);
  FiltrerTouches(*cbPersonne.get_entry(), ClavierPersonne());
  // Leaving the mood entry refills the tense list for the mood typed; returning false lets GTK go
  // on handling the focus change.
  cbMode.get_entry()->signal_focus_out_event().connect([this](GdkEventFocus*) {
    cbExitMode();
    return false;
  });
  // The order is infinitive, mood, tense, person. CorrigerItem picks its target field here by
  // ChampEnErreur minus one, and the row labels use the same order for their mnemonics.
  champs_ = {&EdInfinitif, cbMode.get_entry(), cbTemps.get_entry(), cbPersonne.get_entry()};
  // Tab goes from field to field, not to the lists' arrows.
  for (Gtk::ComboBoxEntryText* liste : {&cbMode, &cbTemps, &cbPersonne}) {
    std::vector<Gtk::Widget*> chaine{liste->get_entry()};
    // With the entry as the combo's only focus child, Tab skips the drop-down button.
    liste->set_focus_chain(chaine);
  }
  for (Gtk::Widget* champ : champs_) {
    if (auto* saisie = dynamic_cast<Gtk::Entry*>(champ)) saisie->set_activates_default(true);
    // Each field records itself on focus-in, so FocaliserReponse can later return to the field the
    // user last used.
    champ->signal_focus_in_event().connect([this, champ](GdkEventFocus*) {
      ControleCourant = champ;  // EnterControl
      return false;
    });
  }
  ControleCourant = &EdInfinitif;

  Gtk::Table& gbTable = *Gtk::manage(new Gtk::Table(4, 3));
  gbTable.set_border_width(8);
  gbTable.set_col_spacings(10);
  gbTable.set_row_spacings(6);
  lbPersonne.set_text_with_mnemonic("_Personne");
  const char* legendes[] = {"_Infinitif", "_Mode", "_Temps"};
  Gtk::Widget* controles[] = {&EdInfinitif, &cbMode, &cbTemps, &cbPersonne};
  for (guint l = 0; l < 4; ++l) {
    // Rows 0 to 2 get new labels; row 3 uses the lbPersonne member, because MontrerItem must show
    // and hide it.
    Gtk::Label& legende = l < 3 ? *Gtk::manage(new Gtk::Label(legendes[l], true)) : lbPersonne;
    legende.set_alignment(0, 0.5);
    // The mnemonic goes to the text entry, not to the combo that holds it.
    legende.set_mnemonic_widget(*champs_[l]);
    gbTable.attach(legende, 0, 1, l, l + 1, Gtk::FILL, Gtk::FILL);
    gbTable.attach(*controles[l], 1, 2, l, l + 1, Gtk::EXPAND | Gtk::FILL, Gtk::FILL);
  }
  // The special-character bar sits in column 2, beside the infinitive row.
  gbTable.attach(tlbSpecialChars, 2, 3, 0, 1, Gtk::SHRINK, Gtk::SHRINK);
  std::vector<Gtk::Widget*> ordre(std::begin(controles), std::end(controles));
  // Tab moves through the four answer controls in row order.
  gbTable.set_focus_chain(ordre);
  Gtk::Frame& gbReponse = *Gtk::manage(new Gtk::Frame("Réponse"));
  gbReponse.add(gbTable);

  Gtk::VBox& corps = *Gtk::manage(new Gtk::VBox(false, 12));
  corps.pack_start(pnlFlexion, Gtk::PACK_SHRINK);
  corps.pack_start(gbReponse, Gtk::PACK_SHRINK);
  corps.set_size_request(460, -1);
  Assembler(corps);
  // The person's label and field show only when the person is asked.
  lbPersonne.set_no_show_all(true);
  cbPersonne.set_no_show_all(true);
}

TFrmTestId::~TFrmTestId() {
  if (FrmTestId == this) FrmTestId = nullptr;
}

void TFrmTestId::CreerExercice(TCompteurExercice& compteur) { exercice_.emplace(compteur); }

void TFrmTestId::DetruireExercice() { exercice_.reset(); }

int TFrmTestId::TirerItem() { return exercice_ ? exercice_->NouvelItem() : TirageSansVerbe; }

void TFrmTestId::Remplir(Gtk::ComboBoxEntryText& liste, const std::vector<std::string>& items) {
  // Removes the old items first, so the list holds exactly the given items.
  liste.clear_items();
  for (const std::string& item : items) liste.append_text(item);
}

void TFrmTestId::MontrerItem() {
  EdInfinitif.set_text("");
  for (Gtk::ComboBoxEntryText* liste : {&cbMode, &cbTemps, &cbPersonne}) {
    // All three lists lose both their items and their text. The tense list stays empty until the
    // mood entry loses the focus and cbExitMode fills it.
    liste->clear_items();
    liste->get_entry()->set_text("");
  }
  Remplir(cbMode, ItemsMode());
  // DemanderPersonne sets whether the person field is visible and enabled, and whether it gets its
  // list.
  const bool personne = exercice_->DemanderPersonne;
  lbPersonne.set_visible(personne);
  cbPersonne.set_visible(personne);
  cbPersonne.set_sensitive(personne);
  if (personne) Remplir(cbPersonne, ItemsPersonne());
  std::string texte;
  // The lines are joined with newlines, with none after the last, e.g. three lines give a text
  // with two newlines.
  for (std::size_t l = 0; l < exercice_->LignesForme.size(); ++l) texte += (l ? "\n" : "") + exercice_->LignesForme[l];
  memFlexion.get_buffer()->set_text(texte);
  // Each new item starts with the focus on the infinitive.
  ControleCourant = &EdInfinitif;
  MontrerStatut(exercice_->LigneStatut);
}

TReponse TFrmTestId::ReponseDesChamps() const {
  // When the person is not asked, an empty person is sent, so text left in the hidden field is
  // never judged; the fifth field is always empty.
  return {EdInfinitif.get_text().raw(), cbMode.get_entry()->get_text().raw(), cbTemps.get_entry()->get_text().raw(),
          exercice_->DemanderPersonne ? cbPersonne.get_entry()->get_text().raw() : "", ""};
}

// Leaving the mood: the tense list offers that mood's tenses (none for an unknown mood).
void TFrmTestId::cbExitMode() { Remplir(cbTemps, TempsDuMode(cbMode.get_entry()->get_text().raw())); }

bool TFrmTestId::CorrigerItem() {
  const bool juste = exercice_->Corriger(ReponseDesChamps());
  Message(TexteMessage + ".");
  // On a wrong answer with a known field, the matching field becomes ControleCourant, e.g.
  // ChampEnErreur 2 selects champs_[1], the mood entry, and FocaliserReponse then sends the focus
  // there.
  if (!juste && exercice_->ChampEnErreur != crAucun)
    ControleCourant = champs_[static_cast<std::size_t>(exercice_->ChampEnErreur) - 1];
  return juste;
}

void TFrmTestId::MontrerSolution() {
  // Solution is given the user's answers and returns the texts to show in the fields.
  const TReponse champs = exercice_->Solution(ReponseDesChamps());
  EdInfinitif.set_text(champs.RepInfinitif);
  cbMode.get_entry()->set_text(champs.RepMode);
  cbTemps.get_entry()->set_text(champs.RepTemps);
  // The person is written only when it is asked, so the hidden field stays empty.
  if (exercice_->DemanderPersonne) cbPersonne.get_entry()->set_text(champs.RepPersonne);
}

void TFrmTestId::LibererItem() {
  if (exercice_) exercice_->Liberer();
}

void TFrmTestId::FocaliserReponse() {
  // Without a recorded field, the focus is left where it is.
  if (!ControleCourant) return;
  ControleCourant->grab_focus();
  // Only text entries get their cursor moved to the end.
  if (auto* saisie = dynamic_cast<Gtk::Entry*>(ControleCourant)) saisie->set_position(-1);
}

void TFrmTestId::EffacerItem() {
  memFlexion.get_buffer()->set_text("");
  EdInfinitif.set_text("");
  // The texts are cleared but the list items stay until the next MontrerItem.
  for (Gtk::ComboBoxEntryText* liste : {&cbMode, &cbTemps, &cbPersonne}) liste->get_entry()->set_text("");
}
