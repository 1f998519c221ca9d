// lhelp: Tarnel's help viewer. It opens a compiled help file at a page and, when the
// program drives it ("--pilote"), takes its next pages from standard input and closes at
// the end of that input.
//
// usage: lhelp [--pilote] [--recherche] FICHIER.chm[::/PAGE.htm]
#include <unistd.h>

#include <iostream>

#include "base/Texte.h"
#include "gui/aide/FrmLecteurAide.h"
#include "gui/app/Dessins.h"
#include "gui/platform/BoiteMessage.h"
#include "help/PiloteAide.h"

namespace {

constexpr const char* Usage = "usage : lhelp [--pilote] [--recherche] FICHIER.chm[::/PAGE.htm]\n";
constexpr int StatutUsage = 2;
constexpr int StatutFichierIllisible = 1;

// Carries out each whole line the program writes; the end of the input closes the viewer.
void Ecouter(TFrmLecteurAide& fenetre) {
  auto recu = std::make_shared<std::string>();
  Glib::signal_io().connect(
      [&fenetre, recu](Glib::IOCondition) {
        char tampon[4096];
        const ssize_t lus = ::read(STDIN_FILENO, tampon, sizeof tampon);
        if (lus <= 0) {
          Terminer();
          return false;
        }
        recu->append(tampon, static_cast<std::size_t>(lus));
        for (std::size_t fin = recu->find('\n'); fin != std::string::npos; fin = recu->find('\n')) {
          const TCommandeLecteur commande = LireCommandeLecteur(std::string_view(*recu).substr(0, fin));
          recu->erase(0, fin + 1);
          switch (commande.Ordre) {
            case TOrdreLecteur::Afficher:
              fenetre.Afficher(commande.Page);
              fenetre.present();
              break;
            case TOrdreLecteur::Rechercher:
              fenetre.MontrerRecherche();
              fenetre.present();
              break;
            case TOrdreLecteur::Fermer:
              Terminer();
              return false;
            case TOrdreLecteur::Inconnu:
              break;
          }
        }
        return true;
      },
      STDIN_FILENO, Glib::IO_IN | Glib::IO_HUP | Glib::IO_ERR);
}

}  // namespace

int main(int argc, char** argv) {
  Gtk::Main application(argc, argv);
  bool pilote = false, recherche = false, optionInconnue = false;
  std::vector<std::string> adresses;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == OptionPilote)
      pilote = true;
    else if (a == OptionRecherche)
      recherche = true;
    else if (a.starts_with("-"))
      optionInconnue = true;
    else
      adresses.emplace_back(a);
  }
  if (optionInconnue || adresses.size() != 1 || adresses[0].empty()) {
    std::cerr << Usage;
    return StatutUsage;
  }
  std::vector<Glib::RefPtr<Gdk::Pixbuf>> icones;
  for (int taille : {16, 32, 48, 64}) icones.push_back(IconeProgramme(taille));
  Gtk::Window::set_default_icon_list(icones);

  const TAdresseAide adresse = LireAdresseAide(adresses[0]);
  TFrmLecteurAide fenetre;
  DefinirFenetrePrincipale(&fenetre);
  if (!fenetre.Ouvrir(adresse.Fichier)) {
    BoiteMessage(Formater(rsmessfichieraideillisible, {adresse.Fichier}), mtError, mbOK);
    return StatutFichierIllisible;
  }
  fenetre.Afficher(adresse.Page);
  if (recherche) fenetre.MontrerRecherche();
  if (pilote) Ecouter(fenetre);
  fenetre.show();
  Gtk::Main::run();
  return 0;
}
