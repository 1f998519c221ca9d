// The main window TFrmTarnel.
#include "gui/app/FrmTarnel.h"

#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>

#include <ctime>
#include <new>

#include "app/FichierParametres.h"
#include "app/PagesAide.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "gui/app/Dessins.h"
#include "gui/app/FrmAPropos.h"
#include "gui/app/FrmDlgPref.h"
#include "gui/display/FrmVerbeSel.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/LigneStatut.h"
#include "gui/platform/Placement.h"
#include "gui/platform/Processus.h"
#include "gui/search/FrmDlgDesToInf.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

// Default status-line text, set by Creer and shown whenever no hint is active.
std::string TexteStatut;
// Full path of the help file, built by ConfigurerAide.
std::string FichierAide;
// Set only when the LHelp viewer is configured.
std::string CheminLHelp;
TFrmTarnel* FrmTarnel = nullptr;

const char* const rshintconsulter = "Consulter et conjuguer";
const char* const rshintrechercher = "Rechercher l'infinitif d'un verbe";
const char* const rshintpreference = "Définir les préférences";
const char* const rshintquitter = "Sortie du logiciel";
const char* const rshintgrouper = "Classer des verbes en trois groupes";
const char* const rshintidentifier = "Trouver l'infinitif, le mode, le temps et la personne d'un verbe conjugué";
const char* const rshintconjuguer = "Conjuguer un verbe selon un mode, un temps et une personne";
const char* const rshintaccorder = "Accorder le verbe ou bien le ou les pronoms disjoints";
const char* const rshintacpronom = "Accorder le ou les pronoms disjoints avec le verbe";
const char* const rshintacverbe = "Accorder le verbe avec le ou les pronoms disjoints";
const char* const rshinthelpindex = "Accéder au sommaire de l'aide";
const char* const rshinthelpsearch = "Accéder à l'aide par mots-clés";
const char* const rsmesscommandselect = "Sélectionnez une commande.";
const char* const rsmessf1aide = "F1: Aide. ";
// Formater fills these with the bare file name, not the full path.
const char* const rsmesshlpfilenotfind = "Le fichier %S est introuvable.";
const char* const rsmesshlpviewercannotex = "Le fichier %S n'a pas d'autorisation d'exécution.";

namespace {

constexpr const char* NomFichierAide = "tarnel.chm";
constexpr const char* NomLHelp = "lhelp";
constexpr const char* PrefixeAide = "Tarnel";
constexpr int LargeurClient = 634;
constexpr int HauteurClient = 455;

// Unlike EstFichier in the preferences, any kind of entry counts, a directory included.
bool FichierExiste(const std::string& chemin) {
  struct stat s {};
  return ::stat(chemin.c_str(), &s) == 0;
}

// "&Préférences" becomes the toolkit's "_Préférences".
std::string Mnemonique(std::string_view legende) {
  std::string resultat;
  // Each & becomes the mnemonic marker and each literal underscore is doubled. For example, A_b
  // becomes A__b and shows a plain underscore.
  for (char c : legende) resultat += c == '&' ? "_" : c == '_' ? "__" : std::string(1, c);
  return resultat;
}

// True when the window text is brighter than the window background of the theme.
bool DetecterThemeSombre(Gtk::Widget& temoin) {
  const Glib::RefPtr<Gtk::Style> style = temoin.get_style();
  auto rvb = [](const Gdk::Color& c) {
    // Gdk colours carry 16 bits per channel; the shift keeps the high byte, so 0xFFFF becomes 255.
    return TCouleurRvb{static_cast<std::uint8_t>(c.get_red() >> 8), static_cast<std::uint8_t>(c.get_green() >> 8),
                       static_cast<std::uint8_t>(c.get_blue() >> 8)};
  };
  // Compares the normal-state text colour with the normal-state base colour of the widget's style.
  return DetecterThemeSombre(rvb(style->get_text(Gtk::STATE_NORMAL)), rvb(style->get_base(Gtk::STATE_NORMAL)));
}

std::string HeureCourante() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&maintenant, &local);
  char texte[16];
  std::strftime(texte, sizeof texte, "%H:%M:%S", &local);
  return texte;
}

// Error reporter passed to LireParametres and EcrireParametres.
void SignalerParBoite(const std::string& message) { BoiteMessage(message, mtError, mbOK); }

}  // namespace

// One row per menu item, in menu order. An item without a command and without items under
// it opens a window that is not part of the program yet: it stays greyed out.
struct TFrmTarnel::TArticleMenu {
  // Key in articles_, and the name that children give as their Parent.
  const char* Nom;
  const char* Parent;   // nullptr: in the menu bar
  const char* Legende;  // "-": a separator
  guint Touche;         // with Ctrl; 0: none
  const char* Indice;
  // Help context, numbered like HelpContext.
  int Aide;
  // Called on activation. With nullptr the item gets no handler.
  void (TFrmTarnel::*Commande)();
};

// A parent must come before its items, because ConstruireMenu looks it up in articles_ to attach
// its submenu. That is why mniAccorder precedes mniAcPronom and mniAcVerbe.
const TFrmTarnel::TArticleMenu TFrmTarnel::Menu[] = {
    {"mmTarnel", nullptr, "&Tarnel", GDK_v, nullptr, 1, nullptr},
    {"mmiConsulter", "mmTarnel", "C&onsulter", GDK_o, rshintconsulter, 4, &TFrmTarnel::mmiConsulterClick},
    {"mmiRechercher", "mmTarnel", "&Rechercher", GDK_r, rshintrechercher, 45, &TFrmTarnel::mmiRechercherClick},
    {"N2", "mmTarnel", "-", 0, nullptr, 0, nullptr},
    {"mmiPreference", "mmTarnel", "&Préférences", GDK_p, rshintpreference, 59, &TFrmTarnel::mmiPreferenceClick},
    {"mmiQuitter", "mmTarnel", "&Quitter", GDK_q, rshintquitter, 7, &TFrmTarnel::mmiQuitterClick},
    {"mmTest", nullptr, "&Test", 0, nullptr, 9, nullptr},
    {"mmiGrouper", "mmTest", "&Grouper", GDK_g, rshintgrouper, 10, nullptr},
    {"mmiIdentifier", "mmTest", "&Identifier", GDK_i, rshintidentifier, 11, nullptr},
    {"mmiConjuguer", "mmTest", "&Conjuguer", GDK_c, rshintconjuguer, 12, nullptr},
    {"mniAccorder", "mmTest", "&Accorder", 0, rshintaccorder, 80, nullptr},
    {"mniAcPronom", "mniAccorder", "&Pronom", GDK_p, rshintacpronom, 80, nullptr},
    {"mniAcVerbe", "mniAccorder", "&Verbe", GDK_v, rshintacverbe, 80, nullptr},
    {"mmAide", nullptr, "&Aide", 0, nullptr, 0, nullptr},
    {"mmiHelpIndex", "mmAide", "&Sommaire", 0, rshinthelpindex, 8, &TFrmTarnel::mmiHelpIndexClick},
    {"mmiHelpSearch", "mmAide", "&Recherche", 0, rshinthelpsearch, 8, &TFrmTarnel::mmiHelpSearchClick},
    {"N1", "mmAide", "-", 0, nullptr, 0, nullptr},
    {"mmiApropos", "mmAide", "&A propos", 0, nullptr, 8, &TFrmTarnel::mmiAproposClick},
};

// File names are appended directly to dossierProgramme, as in dossier_ + NomFichierAide, so it
// must end with a path separator.
TFrmTarnel::TFrmTarnel(const std::string& dossierProgramme) : dossier_(dossierProgramme) {
  FrmTarnel = this;
  DefinirFenetrePrincipale(this);
  set_title("Tarnel");
  set_resizable(false);
  set_position(Gtk::WIN_POS_CENTER);
  HelpContext = 8;
  ConstruireMenu();
  Gtk::DrawingArea& fond = *Gtk::manage(new Gtk::DrawingArea);
  // The managed area lives inside disposition_, so the reference captured here stays valid as long
  // as the window does.
  fond.signal_expose_event().connect([&fond](GdkEventExpose*) {
    DessinerFondPrincipal(fond.get_window()->create_cairo_context(), fond.get_width(), fond.get_height());
    return true;
  });
  disposition_.pack_start(MainMenu1, Gtk::PACK_SHRINK);
  disposition_.pack_start(fond, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(CadrerLigneStatut(LigneStatut), Gtk::PACK_SHRINK);
  // Fixes the client area at 634 by 455 pixels.
  disposition_.set_size_request(LargeurClient, HauteurClient);
  add(disposition_);
  show_all_children();

  // A constructor that throws never runs the destructor. Desinscrire therefore drops the global
  // registrations before the exception leaves, TFinProgramme included.
  try {
    Creer();
  } catch (...) {
    Desinscrire();
    throw;
  }
}

void TFrmTarnel::Creer() {
  // The settings are read first because the steps after rely on what they install: spelling
  // choice, screen class and theme.
  LireReglages();
  ChoisirAccentInversion(NouvelleOrthographe);
  AppliquerSansEchelle(*this);
  DefinirGestionnaireIndice([this](const std::string& indice) { MontrerIndice(indice); });
  // Loading the lexicon may end the program by throwing TFinProgramme.
  ChargerVerbes();
  const std::string messageAide = ConfigurerAide();
  // Without a viewer, the help items are greyed out, the F1 hint is dropped from the status text,
  // and any reason ConfigurerAide gave is shown. A setting of no viewer gives no reason and no
  // message box.
  if (LecteurAideActif == hvNoViewer) {
    Article("mmiHelpIndex").set_sensitive(false);
    Article("mmiHelpSearch").set_sensitive(false);
    TexteStatut = rsmesscommandselect;
    if (!messageAide.empty()) BoiteMessage(messageAide, mtInformation, mbOK);
  } else {
    TexteStatut = rsmessf1aide;
    TexteStatut += rsmesscommandselect;
  }
  LigneStatut.set_text(TexteStatut);
}

TFrmTarnel::~TFrmTarnel() {
  // Disconnected first so the one-second tick cannot reach a window being destroyed.
  Timer1.disconnect();
  ListeVerbes.Vider();
  Desinscrire();
}

// The application forgets this window and its handlers.
void TFrmTarnel::Desinscrire() {
  // Empty handlers replace the ones that capture this window.
  DefinirGestionnaireIndice({});
  DefinirGestionnaireAide({});
  // Only globals that still point to this window are cleared.
  if (FenetrePrincipale() == this) DefinirFenetrePrincipale(nullptr);
  if (FrmTarnel == this) FrmTarnel = nullptr;
}

void TFrmTarnel::ConstruireMenu() {
  // One accelerator group serves the bar and every submenu.
  raccourcis_ = Gtk::AccelGroup::create();
  add_accel_group(raccourcis_);
  std::map<std::string, Gtk::Menu*> sousMenus;
  for (const TArticleMenu& a : Menu) {
    Gtk::MenuItem& article = a.Legende == std::string_view("-")
                                 ? *Gtk::manage(new Gtk::SeparatorMenuItem)
                                 : *Gtk::manage(new Gtk::MenuItem(Mnemonique(a.Legende), true));
    articles_[a.Nom] = &article;
    if (a.Parent) {
      // The map entry is created with the parent's first child, which builds and attaches the
      // submenu. Later children reuse it.
      Gtk::Menu*& sousMenu = sousMenus[a.Parent];
      if (!sousMenu) {
        sousMenu = Gtk::manage(new Gtk::Menu);
        sousMenu->set_accel_group(raccourcis_);
        DefinirAideMenu(*sousMenu);
        Article(a.Parent).set_submenu(*sousMenu);
      }
      sousMenu->append(article);
    } else {
      MainMenu1.append(article);
    }
    if (a.Touche) article.add_accelerator("activate", raccourcis_, a.Touche, Gdk::CONTROL_MASK, Gtk::ACCEL_VISIBLE);
    if (a.Indice) DefinirIndice(article, a.Indice);
    DefinirAide(article, a.Aide);
    // The member pointer is copied into the handler.
    if (a.Commande) article.signal_activate().connect([this, c = a.Commande] { (this->*c)(); });
  }
  // The shortcut of a menu of the bar opens that menu, as its mnemonic does.
  for (const TArticleMenu& a : Menu)
    if (!a.Parent && a.Touche) {
      Gtk::MenuItem& menu = Article(a.Nom);
      menu.signal_activate().connect([&menu] {
        // The menu opens only when its submenu is hidden, so Ctrl+V on the Tarnel menu acts like
        // its mnemonic.
        if (!menu.get_submenu()->get_visible()) menu.mnemonic_activate(false);
      });
    }
  // Items that lead nowhere yet are greyed out, and so is a submenu whose items all are.
  for (auto it = std::rbegin(Menu); it != std::rend(Menu); ++it) {
    if (it->Commande || !it->Parent || it->Legende == std::string_view("-")) continue;
    const auto sousMenu = sousMenus.find(it->Nom);
    bool actif = false;
    if (sousMenu != sousMenus.end())
      for (Gtk::Widget* enfant : sousMenu->second->get_children()) actif = actif || enfant->is_sensitive();
    Article(it->Nom).set_sensitive(actif);
  }
}

void TFrmTarnel::LireReglages() {
  DefinirFichierParametres(dossier_);
  const bool valides = LireParametres(SignalerParBoite);
  const Glib::RefPtr<Gdk::Screen> ecran = get_screen();
  // The saved position is used only when the settings read back valid, position saving is on, and
  // PositionSurEcran accepts it for this screen size. WIN_POS_NONE stops the centring from
  // overriding the move.
  if (valides && ParamGeneral.EnregistrerPosition &&
      PositionSurEcran(WindowPlacement.Gauche, WindowPlacement.Haut, ecran->get_width(), ecran->get_height())) {
    set_position(Gtk::WIN_POS_NONE);
    move(WindowPlacement.Gauche, WindowPlacement.Haut);
  }
  // The theme is detected from this window's style colours.
  InstallerParametres(valides, ClasseEcran(ecran->get_width()), DetecterThemeSombre(*this));
}

void TFrmTarnel::ChargerVerbes() {
  // Emptied first so a reload never keeps earlier entries.
  ListeVerbes.Vider();
  try {
    ChargerLexique(dossier_);
  } catch (const EInOutError& e) {
    CurseurAttente(false);
    BoiteMessageSimple(e.what());
    throw TFinProgramme{0};
  } catch (const ERangeError& e) {
    CurseurAttente(false);
    BoiteMessageSimple(e.what());
    throw TFinProgramme{0};
  } catch (...) {
    CurseurAttente(false);
    throw;
  }
  // Sorting and group indexing run only after a full load.
  ListeVerbes.Trier();
  IndexerGroupesDuLexique();
}

std::string TFrmTarnel::ConfigurerAide() {
  // The preferences dialog starts from the viewer in force.
  LecteurAideChoisi = LecteurAideActif;
  FichierAide = dossier_ + NomFichierAide;
  // Without the help file no viewer is usable, whatever the settings chose.
  if (!FichierExiste(FichierAide)) {
    LecteurAideActif = hvNoViewer;
    return Formater(rsmesshlpfilenotfind, {NomFichierAide});
  }
  auto installer = [this] {
    DefinirGestionnaireAide([this](int contexte, bool& parDefaut) { return AideDemandee(contexte, parDefaut); });
  };
  switch (LecteurAideActif) {
    case hvLHelpViewer:
      CheminLHelp = dossier_ + NomLHelp;
      // The bundled viewer must exist and be executable in the program folder. Each failure turns
      // help off and returns its own message.
      if (!FichierExiste(CheminLHelp)) {
        LecteurAideActif = hvNoViewer;
        return Formater(rsmesshlpfilenotfind, {NomLHelp});
      }
      if (!FichierExecutable(CheminLHelp)) {
        LecteurAideActif = hvNoViewer;
        return Formater(rsmesshlpviewercannotex, {NomLHelp});
      }
      systemeAide_.Configurer(FichierAide, PrefixeAide, CheminLHelp);
      installer();
      break;
    case hvKCHMViewer:
      // This viewer is not checked here. The program is looked up only when help is asked for.
      installer();
      break;
    case hvNoViewer:
      break;
  }
  // An empty message means help is ready, or the settings turned it off.
  return {};
}

bool TFrmTarnel::AideDemandee(int contexte, bool& traitementParDefaut) {
  traitementParDefaut = false;
  switch (LecteurAideActif) {
    case hvLHelpViewer: {
      const std::string page = PageAide(contexte);
      // False when the context has no page or MontrerMotCle fails.
      return !page.empty() && systemeAide_.MontrerMotCle(std::string(PrefixeAide) + "/" + page);
    }
    case hvKCHMViewer: {
      // The path chosen in the preferences when there is one, else kchmviewer on the search path.
      const std::string programme = CheminKchmviewer.empty() ? "kchmviewer" : CheminKchmviewer;
      LancerProgramme(
          {programme, contexte < 0 ? "-index" : "-showPage", contexte < 0 ? " " : PageAide(contexte), FichierAide});
      return true;
    }
    case hvNoViewer:
      break;
  }
  return false;
}

// LHelp opens the page of context 0 directly. The other viewer goes through DemanderAide and
// AideDemandee.
void TFrmTarnel::mmiHelpIndexClick() {
  if (LecteurAideActif == hvLHelpViewer)
    systemeAide_.MontrerMotCle(std::string(PrefixeAide) + "/" + PageAide(0));
  else
    DemanderAide(0);
}

// LHelp opens at the table of contents with its search over the pages' text.
void TFrmTarnel::mmiHelpSearchClick() {
  // For the other viewer, context -1 makes AideDemandee open the index.
  if (LecteurAideActif == hvLHelpViewer)
    systemeAide_.MontrerRecherche(std::string(PrefixeAide) + "/" + PageAide(0));
  else
    DemanderAide(-1);
}

void TFrmTarnel::mmiConsulterClick() {
  FrmSelVb->MontrerModal();
  AppliquerDemandeQuitter(*FrmSelVb);
}

void TFrmTarnel::mmiRechercherClick() {
  FrmDesToInf->FenetreAppelante = this;
  // The status line returns to its default text before the search window opens.
  LigneStatut.set_text(TexteStatut);
  FrmDesToInf->MontrerModal();  // its closing empties it
  AppliquerDemandeQuitter(*FrmDesToInf);
}

void TFrmTarnel::mmiPreferenceClick() {
  // Set so the dialog centres on and follows the main window.
  FrmPref->Appelant = this;
  FrmPref->ChargerPreferences();
  FrmPref->MontrerModal();
  // When AppliquerDemandeQuitter returns true, the title is not refreshed.
  if (AppliquerDemandeQuitter(*FrmPref)) return;
  // The title is rebuilt because validation may have changed the spelling setting.
  frmShow();
}

void TFrmTarnel::mmiQuitterClick() { Fermer(); }

void TFrmTarnel::mmiAproposClick() { MontrerApropos(); }

void TFrmTarnel::LancerExercice(TOptionTest test, TFenetreExercice& fenetre) {
  TestEnCours = test;
  exerciceEnCours_ = &fenetre;
  // Fires every second; returning true keeps the timer until it is disconnected.
  Timer1 = Glib::signal_timeout().connect_seconds(
      [this] {
        Horloge();
        return true;
      },
      1);
  fenetre.PreparerNouveauDepart();
  // Shown at once so the clock is not blank until the first tick.
  fenetre.MontrerHeure(HeureCourante());
  try {
    fenetre.MontrerModal();
  } catch (...) {
    Timer1.disconnect();
    exerciceEnCours_ = nullptr;
    throw;
  }
  // The exercise data are released before the timer stops and the pointer is cleared.
  fenetre.LibererDonnees();
  Timer1.disconnect();
  exerciceEnCours_ = nullptr;
  AppliquerDemandeQuitter(fenetre);
}

void TFrmTarnel::Horloge() {
  // Null outside an exercise, so a late tick does nothing.
  if (exerciceEnCours_) exerciceEnCours_->MontrerHeure(HeureCourante());
}

void TFrmTarnel::FermerApplication() {
  // A second call does nothing, so the settings are written only once.
  if (fermee_) return;
  fermee_ = true;
  // The length and the position are set just before the settings are written.
  WindowPlacement.Longueur = LongueurWindowPlacement;
  get_position(WindowPlacement.Gauche, WindowPlacement.Haut);
  EcrireParametres(SignalerParBoite);
  // LHelp is closed only when it is the viewer in use.
  if (LecteurAideActif == hvLHelpViewer) systemeAide_.FermerLecteur();
  hide();
}

bool TFrmTarnel::ApercuTouche(GdkEventKey* touche) {
  if (touche->keyval != GDK_Escape) return false;
  Fermer();
  return true;
}

void TFrmTarnel::MontrerIndice(const std::string& indice) {
  // An empty hint restores the default status text.
  LigneStatut.set_text(indice.empty() ? TexteStatut : indice);
}

void TFrmTarnel::frmShow() { set_title(TexteNouvelleOrthographe(get_title().raw())); }

void TFrmTarnel::on_show() {
  frmShow();
  TFenetre::on_show();
}

bool TFrmTarnel::on_focus_in_event(GdkEventFocus* evenement) {
  // Regaining the focus clears any hint left in the status line.
  LigneStatut.set_text(TexteStatut);
  return TFenetre::on_focus_in_event(evenement);
}
