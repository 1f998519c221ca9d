// The verb information box.
#include "gui/display/BoiteInfoVerbe.h"

#include "conjugation/FlechirVerbe.h"
#include "display/InfoVerbe.h"
#include "gui/display/Couleurs.h"

// The frame's label is the bold caption; the 8 x 2 table puts the titles in column 0 and the
// values in column 1.
TBoiteInfoVerbe::TBoiteInfoVerbe() : table_(8, 2) {
  Gras(legende_);
  set_label_widget(legende_);
  table_.set_border_width(6);
  table_.set_col_spacings(10);
  struct TLigne {
    Gtk::Label* Libelle;
    Gtk::Label* Valeur;
  };
  // Rows with a null title leave column 0 empty, so the four use lines and the two note lines sit
  // under their single title "Emploi :" or "Note(s) :".
  const TLigne lignes[] = {{&LbGroupe, &ZnGroup},
                           {&LbAux, &ZnAux},
                           {&LbEmploi, &ZnEmploi1},
                           {nullptr, &ZnEmploi2},
                           {nullptr, &ZnEmploi3},
                           {nullptr, &ZnEmploi4},
                           {&LbParticularite, &ZnParticularite1},
                           {nullptr, &ZnParticularite2}};
  guint rang = 0;
  for (const TLigne& l : lignes) {
    if (l.Libelle) {
      l.Libelle->set_alignment(0, 0.5);
      table_.attach(*l.Libelle, 0, 1, rang, rang + 1, Gtk::FILL, Gtk::FILL);
    }
    l.Valeur->set_alignment(0, 0.5);
    // Only the value column takes EXPAND, so any extra width goes to the values and not to the
    // titles.
    table_.attach(*l.Valeur, 1, 2, rang, rang + 1, Gtk::FILL | Gtk::EXPAND, Gtk::FILL);
    ++rang;
  }
  for (Gtk::Label* libelle : {&LbGroupe, &LbAux, &LbEmploi, &LbParticularite}) Gras(*libelle);
  add(table_);
  show_all_children();
}

void AfficherInfoVerbe(TBoiteInfoVerbe& boite, bool elision) {
  const TTextesInfoVerbe textes = TextesInfoVerbe(VerbeCourant, elision);
  boite.legende_.set_text(textes.Titre);
  boite.ZnGroup.set_text(textes.Groupe);
  boite.ZnAux.set_text(textes.Auxiliaire);
  Gtk::Label* emplois[] = {&boite.ZnEmploi1, &boite.ZnEmploi2, &boite.ZnEmploi3, &boite.ZnEmploi4};
  // Only as many use labels as TextesInfoVerbe returns get new text; the other labels keep the
  // text they had.
  for (std::size_t i = 0; i < textes.Emplois.size(); ++i) emplois[i]->set_text(textes.Emplois[i]);
  // The first use line turns CouleurInconnu for an unknown verb; otherwise unset_fg returns it to
  // the theme colour, so a colour from an earlier call does not stay.
  if (textes.Inconnu)
    boite.ZnEmploi1.modify_fg(Gtk::STATE_NORMAL, CouleurGdk(CouleurInconnu));
  else
    boite.ZnEmploi1.unset_fg(Gtk::STATE_NORMAL);
  boite.ZnParticularite1.set_text(textes.Notes[0]);
  boite.ZnParticularite2.set_text(textes.Notes[1]);
}
