// The program's message box.
#include "gui/platform/BoiteMessage.h"

#include <gdk/gdkkeysyms.h>

#include "base/Typographie.h"
#include "gui/platform/Application.h"
#include "gui/platform/Placement.h"

namespace {

constexpr int LargeurEnCaracteres = 70;  // the widest a message line gets

TSubstitutMessage substitut;

struct TBouton {
  TBoutonsMessage Bouton;
  const char* Legende;
  TModalResult Resultat;
};
constexpr TBouton Boutons[] = {
    {mbYes, "_Oui", mrYes},
    {mbNo, "_Non", mrNo},
    {mbOK, "_OK", mrOk},
    {mbCancel, "_Annuler", mrCancel},
};

class TBoiteMessage : public TFenetre {
 public:
  TBoiteMessage(const TMessageVu& message) {
    set_title(message.Titre);
    set_resizable(false);
    set_skip_taskbar_hint(true);
    set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
    HelpContext = message.ContexteAide;
    texte_.set_text(message.Texte);
    texte_.set_line_wrap(true);
    TaillerTexte();
    texte_.set_alignment(0, 0.5);
    boutons_.set_layout(Gtk::BUTTONBOX_END);
    boutons_.set_spacing(8);
    corps_.set_border_width(14);
    corps_.set_spacing(16);
    corps_.pack_start(texte_, Gtk::PACK_EXPAND_WIDGET);
    corps_.pack_start(boutons_, Gtk::PACK_SHRINK);
    for (const TBouton& b : Boutons) {
      if (!(message.Boutons & b.Bouton)) continue;
      Gtk::Button& bouton = *Gtk::manage(new Gtk::Button(b.Legende, true));
      bouton.set_size_request(85, -1);
      bouton.signal_clicked().connect([this, r = b.Resultat] { Fermer(r); });
      boutons_.pack_start(bouton);
      if (!defaut_) defaut_ = &bouton;
      if (b.Bouton == mbCancel || (b.Bouton == mbOK && !(message.Boutons & mbCancel))) annulation_ = b.Resultat;
    }
    add(corps_);
    show_all_children();
    if (defaut_) {
      defaut_->set_can_default(true);
      set_default(*defaut_);
      set_focus(*defaut_);
    }
    // Centred on the active window at the size it asks for, not shown yet.
    if (Gtk::Window* active = FenetreActive()) {
      const Gtk::Requisition taille = size_request();
      const auto [gauche, haut] = PlaceCentree(*active, taille.width, taille.height);
      move(gauche, haut);
    }
  }

 protected:
  // GTK 2 guesses a wrapped label's height at another width than the one it draws at, and the
  // last line could fall out of the box: the text asks for the size of its own wrapped layout.
  void TaillerTexte() {
    const Glib::RefPtr<Pango::Layout> mise = texte_.create_pango_layout(texte_.get_text());
    const Pango::FontMetrics mesures = texte_.get_pango_context()->get_metrics(texte_.get_style()->get_font());
    mise->set_width(LargeurEnCaracteres * mesures.get_approximate_char_width());
    mise->set_wrap(Pango::WRAP_WORD);
    int largeur = 0, hauteur = 0;
    mise->get_pixel_size(largeur, hauteur);
    texte_.set_size_request(largeur, hauteur);
  }

  bool ApercuTouche(GdkEventKey* touche) override {
    if (touche->keyval != GDK_Escape || annulation_ == mrNone) return false;
    Fermer(annulation_);
    return true;
  }

 private:
  Gtk::VBox corps_;
  Gtk::Label texte_;
  Gtk::HButtonBox boutons_;
  Gtk::Button* defaut_ = nullptr;
  TModalResult annulation_ = mrNone;
};

TModalResult Montrer(const TMessageVu& message) {
  if (substitut) return substitut(message);
  TBoiteMessage boite(message);
  return boite.MontrerModal();
}

}  // namespace

TModalResult BoiteMessage(const std::string& texte, TTypeMessage, unsigned boutons, int contexteAide) {
  return Montrer({TexteAffiche(texte), TitreApplication, boutons, contexteAide, false});
}

// Its texts are technical reports (probe errors, screen metrics) laid out in columns: shown as
// they are.
void BoiteMessageSimple(const std::string& texte, const std::string& titre) { Montrer({texte, titre, mbOK, 0, true}); }

void SubstituerBoiteMessage(TSubstitutMessage s) { substitut = std::move(s); }
