// The global conjugation window.
#include "gui/display/FrmFlexionGlobale.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "base/Libelles.h"
#include "display/SelectionVerbe.h"
#include "gui/display/Memo.h"

// Set by the constructor to the one window built.
TFrmFlexGlobale* FrmFlexGlobale = nullptr;

namespace {

constexpr const char* PoliceMemo = "Sans 9";

constexpr int Ecart = 6;
constexpr TCouleurRvb JauneClair{255, 255, 238};

struct TTailleMemo {
  TTemps Temps;
  int Largeur, Hauteur;
  bool Defilement;
};
// The memos whose size is not the common 233 x 105.
constexpr TTailleMemo TaillesParticulieres[] = {
    {TpImpPre, 233, 74, true}, {TpImpPas, 233, 70, true}, {TpParPre, 233, 89, true},
    {TpParPas, 233, 89, true}, {TpInfPre, 230, 46, true}, {TpInfPas, 230, 41, true},
};

// A linear search of the special sizes; any other tense gets 233 x 105 with a scroll bar shown
// only when needed. Example: TpInfPre gives 230 x 46 with a scroll bar always shown.
TTailleMemo TailleMemo(TTemps t) {
  for (const TTailleMemo& taille : TaillesParticulieres)
    if (taille.Temps == t) return taille;
  return {t, 233, 105, false};
}

// Columns of each group: the indicative on two rows of four, the infinitive in a column.
constexpr int ColonnesGroupe[NbModes] = {4, 4, 3, 2, 1, 2};

}  // namespace

TFrmFlexGlobale::TFrmFlexGlobale() : TFenetreTableau("Conjugaison globale", 69) {
  FrmFlexGlobale = this;
  for (Gtk::HBox* panneau : {&pnlService, &pnlForme, &pnlPronom, &pnlVoix, &pnlAuxiliaire})
    pnlTop.pack_start(*panneau, Gtk::PACK_SHRINK, 2);
  pnlTop.set_size_request(-1, 40);
  infobulle_.Colorer(JauneClair, Noir);

  for (const TGroupeGlobal& g : GroupesGlobaux) {
    Gtk::Frame& groupe = gbModes[g.Mode];
    groupe.set_label(LibellesModes[g.Mode]);
    groupe.set_name(std::string(g.Nom));
    Gtk::Table& table = *Gtk::manage(new Gtk::Table(1, 1, false));
    table.set_border_width(4);
    table.set_col_spacings(Ecart);
    table.set_row_spacings(2);
    int n = 0;
    for (const auto& m : g.Memos) {
      // A null entry takes no cell, so n counts only real memos.
      if (!m) continue;
      const TTailleMemo taille = TailleMemo(m->Temps);
      Gtk::TextView& memo = *Gtk::manage(new Gtk::TextView);
      PreparerMemo(memo, PoliceMemo);
      memo.set_cursor_visible(true);
      memo.set_name(std::string(m->Nom));
      // memos_ is indexed by tense for AfficherTout, IndiceMemo and DefilerInfinitifs;
      // defilements_ maps each memo to its scrolled window.
      memos_[m->Temps] = &memo;
      // Passing false connects the handler before the text view's own, so memKeyDown sees each key
      // first and its true return stops the key.
      memo.signal_key_press_event().connect([this, &memo](GdkEventKey* e) { return memKeyDown(e, memo); }, false);
      // The tooltip text is built by IndiceMemo each time it is shown, from the memo's current
      // lines.
      InfobulleColoree(memo, infobulle_, [this, t = m->Temps](int, int) { return IndiceMemo(t); });
      Gtk::ScrolledWindow& controle =
          DefilementMemo(memo, taille.Defilement ? Gtk::POLICY_ALWAYS : Gtk::POLICY_AUTOMATIC);
      defilements_[&memo] = &controle;
      controle.set_size_request(taille.Largeur, taille.Hauteur);
      Gtk::Label& libelle = *Gtk::manage(new Gtk::Label(std::string(m->Legende)));
      libelle.set_alignment(0, 1);
      Gtk::VBox& case_ = *Gtk::manage(new Gtk::VBox(false, 1));
      case_.pack_start(libelle, Gtk::PACK_SHRINK);
      case_.pack_start(controle, Gtk::PACK_SHRINK);
      const int colonnes = ColonnesGroupe[g.Mode];
      // Memo n goes to column n % colonnes and row n / colonnes: with 4 columns, the fifth memo (n
      // = 4) opens row 1 at column 0.
      table.attach(case_, n % colonnes, n % colonnes + 1, n / colonnes, n / colonnes + 1, Gtk::FILL, Gtk::FILL);
      ++n;
    }
    groupe.add(table);
  }
  // Indicative, subjunctive, then the conditional beside the infinitive and the imperative
  // beside the participle.
  auto rangee = [this](TMode a, TMode b) {
    Gtk::HBox& r = *Gtk::manage(new Gtk::HBox(false, Ecart));
    r.pack_start(gbModes[a], Gtk::PACK_SHRINK);
    r.pack_start(gbModes[b], Gtk::PACK_SHRINK);
    return &r;
  };
  grille_.set_spacing(2);
  grille_.set_border_width(4);
  for (Gtk::Widget* w :
       {static_cast<Gtk::Widget*>(&gbModes[ModeInd]), static_cast<Gtk::Widget*>(&gbModes[ModeSub]),
        static_cast<Gtk::Widget*>(rangee(ModeCnd, ModeInf)), static_cast<Gtk::Widget*>(rangee(ModeImp, ModePar))})
    grille_.pack_start(*w, Gtk::PACK_SHRINK);
  zone_.put(grille_, 0, 0);
  // Over the indicative, from the passé simple's column on.
  CreerPanneau(zone_, 4 + 4 + 2 * (233 + Ecart), 4);

  disposition_.pack_start(pnlTop, Gtk::PACK_SHRINK);
  disposition_.pack_start(zone_, Gtk::PACK_EXPAND_WIDGET);
  pnlScreen.add(disposition_);
  OuvrirMenuSurClicDroit(pnlScreen);
  add(pnlScreen);
  show_all_children();
}

void TFrmFlexGlobale::AfficherTout() {
  const tTableVbCnj& copie = *TableConjugaisonCopie;
  // The infinitive hints of an earlier verb are cleared first; only non-empty hints of the two
  // infinitives are stored.
  indices_.clear();
  for (const TGroupeGlobal& g : GroupesGlobaux)
    for (const auto& m : g.Memos) {
      if (!m) continue;
      const TLignesMemo lignes = LignesGlobales(copie, m->Temps);
      EcrireLignes(*memos_[m->Temps], lignes);
      if (m->Temps == TpInfPre || m->Temps == TpInfPas) {
        const std::string indice = IndiceInfinitif(lignes, m->Temps, VoixCourante);
        if (!indice.empty()) indices_[m->Temps] = indice;
      }
    }
}

std::string TFrmFlexGlobale::IndiceMemo(TTemps t) {
  Gtk::TextView& memo = *memos_[t];
  const auto propre = indices_.find(t);
  // Tenses without a stored hint start from an empty string.
  std::string indice = propre == indices_.end() ? std::string() : propre->second;
  int largeur = 0;
  std::vector<std::string> lignes;
  for (int k = 0; k < NbPersonnes; ++k) {
    std::string ligne = LigneMemo(memo, k);
    int l = 0, h = 0;
    memo.create_pango_layout(ligne)->get_pixel_size(l, h);
    largeur = std::max(largeur, l);
    if (!ligne.empty()) lignes.push_back(std::move(ligne));
  }
  int aa = 0, h = 0;
  memo.create_pango_layout("aa")->get_pixel_size(aa, h);
  // The lines join the hint only when the widest line plus the width of "aa" overflows the memo: a
  // 240-pixel line plus 14 against a 233-pixel memo gives 254 > 233, so the yellow colours are
  // used; otherwise the theme style is used.
  if (largeur + aa > memo.get_allocation().get_width()) {
    infobulle_.Colorer(JauneClair, Noir);
    if (!indice.empty()) indice += "\n";
    for (const std::string& ligne : lignes) indice += ligne + "\n";
  } else {
    infobulle_.StyleDuTheme();
  }
  return indice;
}

bool TFrmFlexGlobale::memKeyDown(GdkEventKey* touche, Gtk::TextView& memo) {
  const guint k = touche->keyval;
  // A modifier alone (Alt, Shift, Ctrl…) types nothing: the infinitives stay where they are.
  if (touche->is_modifier || (k >= GDK_Shift_L && k <= GDK_Hyper_R)) return false;
  // Enter, Page Down and End are swallowed.
  if (k == GDK_Return || k == GDK_KP_Enter || k == GDK_Page_Down || k == GDK_End) return true;
  const Glib::RefPtr<Gtk::TextBuffer> tampon = memo.get_buffer();
  // Right and Down are swallowed only when the cursor is on the last person line.
  const bool derniereLigne = tampon->get_insert()->get_iter().get_line() >= NbPersonnes - 1;
  const bool avaler = (k == GDK_Right || k == GDK_Down) && derniereLigne;
  // Every other key scrolls both infinitive memos, and place_cursor at each other memo's insert
  // mark collapses its selection.
  DefilerInfinitifs();
  for (Gtk::TextView* autre : memos_)
    if (autre && autre != &memo) {
      const Glib::RefPtr<Gtk::TextBuffer> b = autre->get_buffer();
      b->place_cursor(b->get_insert()->get_iter());
    }
  return avaler;
}

void TFrmFlexGlobale::DefilerInfinitifs() {
  for (TTemps t : {TpInfPre, TpInfPas}) {
    Gtk::TextView& memo = *memos_[t];
    int y = 0, ligne = 0;
    // The height of the first line is the scrolling step.
    memo.get_line_yrange(memo.get_buffer()->begin(), y, ligne);
    Gtk::Adjustment& a = *defilements_.at(&memo)->get_vadjustment();
    const double fin = a.get_upper() - a.get_page_size();
    // The value advances one line, held at the end; once at the end it returns to the top.
    // Example: upper 100 and page 46 give an end of 54; from 40 with a 15-pixel line it goes to
    // 54, and the next key goes back to the lower bound.
    a.set_value(a.get_value() >= fin ? a.get_lower() : std::min(fin, a.get_value() + ligne));
  }
}
