// tarnel-generer-aide: turns the help page sources of data/aide/ into the pages of the help
// file and its project for chmcmd. Conjugated forms and counts are filled in by the engine
// itself, so that the help never disagrees with the program; every page gets French
// typography; a link to a missing page or anchor fails the build.
//
// usage: tarnel-generer-aide DOSSIER_SOURCES DOSSIER_PROGRAMME DOSSIER_SORTIE
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/TexteLocale.h"
#include "base/Typographie.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/FormesPhrase.h"
#include "help/HtmlAide.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* NomProjet = "tarnel";
constexpr const char* TitreAide = "Aide de Tarnel";
constexpr const char* PageSommaire = "Sommaire.htm";
constexpr const char* FichierSommaire = "sommaire.txt";
constexpr const char* TexteRetourSommaire = "Retour au sommaire";
// Kept small: only the viewers that read style sheets use it; the layout holds without it.
constexpr const char* Style =
    "body{font-family:sans-serif;margin:1em 2em;line-height:1.4}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "td,th{border:1px solid #999;padding:.2em .6em;text-align:left;vertical-align:top}"
    "th{background:#eee}kbd{border:1px solid #999;border-radius:3px;padding:0 .2em}"
    "p.navigation{margin-top:2em;border-top:1px solid #ccc;padding-top:.5em}";

struct EErreurPage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw EErreurPage("fichier illisible : " + chemin.string());
  std::ostringstream contenu;
  contenu << f.rdbuf();
  return contenu.str();
}

void Ecrire(const fs::path& chemin, const std::string& contenu) {
  std::ofstream f(chemin, std::ios::binary);
  f << contenu;
  if (!f) throw EErreurPage("écriture impossible : " + chemin.string());
}

std::string Echapper(std::string_view texte) {
  std::string s;
  for (char c : texte) {
    if (c == '&')
      s += "&amp;";
    else if (c == '<')
      s += "&lt;";
    else if (c == '>')
      s += "&gt;";
    else if (c == '"')
      s += "&quot;";
    else
      s += c;
  }
  return s;
}

// ---- The table of contents: one line per page, "Page Titre", indented by two blanks a level;
// "- Titre" is a heading without a page of its own.

struct TEntree {
  std::string Page;  // "Consulter.htm"
  std::string Titre;
  int Niveau;
};

std::vector<TEntree> LireSommaireSource(const fs::path& fichier) {
  std::vector<TEntree> entrees;
  std::istringstream lignes(Lire(fichier));
  int numero = 0;
  for (std::string ligne; std::getline(lignes, ligne);) {
    ++numero;
    if (ligne.find_first_not_of(' ') == std::string::npos || ligne[ligne.find_first_not_of(' ')] == '#') continue;
    const std::size_t debut = ligne.find_first_not_of(' ');
    const std::size_t blanc = ligne.find(' ', debut);
    if (debut % 2 != 0 || blanc == std::string::npos)
      throw EErreurPage(std::string(FichierSommaire) + ", ligne " + std::to_string(numero) +
                        " : « Page Titre » attendu");
    const int niveau = static_cast<int>(debut / 2);
    if (niveau > (entrees.empty() ? 0 : entrees.back().Niveau + 1))
      throw EErreurPage(std::string(FichierSommaire) + ", ligne " + std::to_string(numero) + " : retrait trop grand");
    const std::string page = ligne.substr(debut, blanc - debut);
    entrees.push_back({page == "-" ? std::string() : page + ".htm", ligne.substr(blanc + 1), niveau});
  }
  return entrees;
}

// The nested list of the table of contents, as a page shows it or as the sitemap holds it.
std::string ListeSommaire(const std::vector<TEntree>& entrees, bool sitemap) {
  std::string html;
  int niveau = -1;
  for (const TEntree& e : entrees) {
    if (e.Page == PageSommaire && !sitemap) continue;
    while (niveau < e.Niveau) html += "<ul>\n", ++niveau;
    while (niveau > e.Niveau) html += "</ul>\n", --niveau;
    if (sitemap)
      html += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + Echapper(TexteAffiche(e.Titre)) +
              (e.Page.empty() ? "" : "\"><param name=\"Local\" value=\"" + e.Page) + "\"></object>\n";
    else if (e.Page.empty())
      html += "<li><b>" + Echapper(e.Titre) + "</b></li>\n";
    else
      html += "<li><a href=\"" + e.Page + "\">" + Echapper(e.Titre) + "</a></li>\n";
  }
  while (niveau >= 0) html += "</ul>\n", --niveau;
  return html;
}

// ---- Engine placeholders: {{forme aimer TpIndPre 0 negative}}...

struct TOptionsForme {
  TDemandeConjugaison Demande;
  TForme Forme = fAffirmative;
  bool Feminin = false;
  bool Rectif = false;
  bool SansPronom = false;  // the form without its subject pronoun, as after «qui»
};

TTemps TempsNomme(const std::string& nom) {
  for (int t = 0; t < NbTemps; ++t)
    if (NomsTemps[t] == nom) return static_cast<TTemps>(t);
  throw EErreurPage("temps inconnu : " + nom);
}

// Reads the options among the words; the others stay, in order.
std::vector<std::string> LireOptions(const std::vector<std::string>& mots, TOptionsForme& o) {
  static const std::map<std::string, TForme> formes = {
      {"negative", fNegative}, {"interrogative", fInterrogative}, {"interronegative", fInterronegative}};
  static const std::map<std::string, TVoix> voix = {{"passive", vPassive}, {"pronominale", vPronominale}};
  std::vector<std::string> restants;
  for (const std::string& m : mots) {
    if (formes.contains(m))
      o.Forme = formes.at(m);
    else if (voix.contains(m))
      o.Demande.Voix = voix.at(m);
    else if (m == "feminin")
      o.Feminin = true;
    else if (m == "rectif")
      o.Rectif = true;
    else if (m == "avec-etre")
      o.Demande.Auxiliaire = auxEtre;
    else if (m == "avec-avoir")
      o.Demande.Auxiliaire = auxAvoir;
    else if (m == "variante2")
      o.Demande.Variante = 2;
    else if (m == "sans-pronom")
      o.SansPronom = true;
    else
      restants.push_back(m);
  }
  return restants;
}

void Conjuguer(const std::string& verbe, TOptionsForme& o) {
  NouvelleOrthographe = o.Rectif;
  ChoisirAccentInversion(NouvelleOrthographe);
  GenrePronom = o.Feminin ? 3 : 0;
  // Verbs are written with "_" for a blank: "se_laver".
  o.Demande.Verbe = verbe;
  std::replace(o.Demande.Verbe.begin(), o.Demande.Verbe.end(), '_', ' ');
  if (const char* refus = ConjuguerDemande(o.Demande)) throw EErreurPage(verbe + " : " + refus);
}

std::string SansPronomSujet(const std::string& forme) {
  if (forme.starts_with("j'")) return forme.substr(2);
  for (std::string_view pronom : {"je ", "tu ", "il ", "elle ", "on ", "nous ", "vous ", "ils ", "elles "})
    if (forme.starts_with(pronom)) return forme.substr(pronom.size());
  return forme;
}

// The cell as the displays show it, in the sentence form asked; empty when the verb has none.
std::string Forme(const TOptionsForme& o, TTemps t, int p) {
  const std::string& cellule = TableConjugaison[t][p];
  if (cellule.empty()) return {};
  std::string forme;
  if (o.Forme == fAffirmative)
    forme = CelluleAffichee(cellule);
  else if (AdmetInterrogation(t) || o.Forme == fNegative)
    forme = CelluleAffichee(
        FormeDePhrase(o.Forme, VerbeCourant, cellule, p, t, VoixCourante, ElisionDuVerbe(VerbeCourant)));
  return o.SansPronom ? SansPronomSujet(forme) : forme;
}

// "Indicatif présent", "Subjonctif plus-que-parfait".
std::string LibelleTemps(TTemps t) {
  std::string temps = LibellesModeTemps[t].Temps;
  if (!temps.empty() && temps[0] >= 'A' && temps[0] <= 'Z') temps[0] = static_cast<char>(temps[0] - 'A' + 'a');
  return LibellesModeTemps[t].Mode + " " + temps;
}

std::string Cellule(const std::string& texte, bool entete = false) {
  return entete ? "<th>" + texte + "</th>" : "<td>" + texte + "</td>";
}

// The persons (rows) of which at least one column has a form.
std::string Tableau(const std::vector<std::string>& entetes, const std::vector<std::vector<std::string>>& colonnes) {
  std::string html = "<table class=\"conjugaison\">\n<tr>";
  for (const std::string& e : entetes) html += Cellule(Echapper(e), true);
  html += "</tr>\n";
  for (int p = 0; p < NbPersonnes; ++p) {
    if (std::all_of(colonnes.begin(), colonnes.end(), [p](const auto& c) { return c[p].empty(); })) continue;
    html += "<tr>";
    for (const auto& c : colonnes) html += Cellule(c[p]);
    html += "</tr>\n";
  }
  return html + "</table>";
}

// {{forme VERBE TEMPS PERSONNE [options]}}: one form.
std::string CommandeForme(const std::vector<std::string>& mots) {
  TOptionsForme o;
  const std::vector<std::string> r = LireOptions(mots, o);
  if (r.size() != 3) throw EErreurPage("forme : VERBE TEMPS PERSONNE attendus");
  Conjuguer(r[0], o);
  const int p = std::stoi(r[2]);
  if (p < 0 || p >= NbPersonnes) throw EErreurPage("forme : personne hors de 0..5");
  const std::string forme = Forme(o, TempsNomme(r[1]), p);
  if (forme.empty()) throw EErreurPage("forme : " + r[0] + " n'a pas cette forme");
  return Echapper(forme);
}

// {{tableau VERBE TEMPS... [options]}}: the tenses side by side, one row per person.
std::string CommandeTableau(const std::vector<std::string>& mots) {
  TOptionsForme o;
  const std::vector<std::string> r = LireOptions(mots, o);
  if (r.size() < 2) throw EErreurPage("tableau : VERBE TEMPS... attendus");
  Conjuguer(r[0], o);
  std::vector<std::string> entetes;
  std::vector<std::vector<std::string>> colonnes;
  for (std::size_t i = 1; i < r.size(); ++i) {
    const TTemps t = TempsNomme(r[i]);
    entetes.push_back(LibelleTemps(t));
    colonnes.emplace_back();
    for (int p = 0; p < NbPersonnes; ++p) colonnes.back().push_back(Echapper(Forme(o, t, p)));
  }
  return Tableau(entetes, colonnes);
}

// The stem a regular verb keeps: the infinitive without -er, -ir, -re or -oir.
std::string Radical(const std::string& infinitif) {
  for (std::string_view fin : {"oir", "er", "ir", "re"})
    if (infinitif.ends_with(fin)) return infinitif.substr(0, infinitif.size() - fin.size());
  return infinitif;
}

// {{desinences TEMPS VERBE... [options]}}: one column per verb, the ending in bold.
std::string CommandeDesinences(const std::vector<std::string>& mots) {
  TOptionsForme o;
  const std::vector<std::string> r = LireOptions(mots, o);
  if (r.size() < 2) throw EErreurPage("desinences : TEMPS VERBE... attendus");
  const TTemps t = TempsNomme(r[0]);
  std::vector<std::string> entetes;
  std::vector<std::vector<std::string>> colonnes;
  for (std::size_t i = 1; i < r.size(); ++i) {
    Conjuguer(r[i], o);
    entetes.push_back(r[i]);
    const std::string radical = Radical(r[i]);
    colonnes.emplace_back();
    for (int p = 0; p < NbPersonnes; ++p) {
      const std::string forme = Forme(o, t, p);
      const std::size_t position = forme.rfind(radical);
      if (forme.empty() || position == std::string::npos) {
        colonnes.back().push_back(Echapper(forme));
        continue;
      }
      const std::size_t fin = position + radical.size();
      const std::string desinence = forme.substr(fin);
      colonnes.back().push_back(Echapper(forme.substr(0, fin)) +
                                (desinence.empty() ? "" : "<b>" + Echapper(desinence) + "</b>"));
    }
  }
  return Tableau(entetes, colonnes);
}

// "8 554", grouped by no-break spaces.
std::string Nombre(int n) {
  std::string chiffres = std::to_string(n), texte;
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += EspaceInsecable;
    texte += chiffres[i];
  }
  return texte;
}

// {{nombre-verbes [dfg|enf|edb]}}: the verbs of the lexicon, or of one teaching list.
std::string CommandeNombreVerbes(const std::vector<std::string>& mots) {
  static const std::map<std::string, std::uint32_t> listes = {
      {"dfg", FreqDictionnaireFondamental}, {"enf", FreqEducationNationale}, {"edb", FreqDuboisBuyse}};
  if (mots.size() > 1 || (mots.size() == 1 && !listes.contains(mots[0])))
    throw EErreurPage("nombre-verbes : dfg, enf ou edb attendu");
  int n = 0;
  TParamVerbe param;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    if (mots.empty()) {
      ++n;
      continue;
    }
    ParamVerbeParIndex(param, i);
    if (param.Frequence & listes.at(mots[0])) ++n;
  }
  return Nombre(n);
}

std::vector<std::string> Mots(std::string_view texte) {
  std::vector<std::string> mots;
  std::istringstream flux{std::string(texte)};
  for (std::string m; flux >> m;) mots.push_back(m);
  return mots;
}

// Every {{...}} of the page replaced by what it asks.
std::string RemplirPlaceholders(const std::string& source, const std::vector<TEntree>& sommaire) {
  std::string sortie;
  std::size_t i = 0;
  for (;;) {
    const std::size_t debut = source.find("{{", i);
    if (debut == std::string::npos) break;
    const std::size_t fin = source.find("}}", debut);
    if (fin == std::string::npos) throw EErreurPage("« {{ » sans « }} »");
    sortie.append(source, i, debut - i);
    std::vector<std::string> mots = Mots(std::string_view(source).substr(debut + 2, fin - debut - 2));
    if (mots.empty()) throw EErreurPage("{{}} vide");
    const std::string commande = mots[0];
    mots.erase(mots.begin());
    if (commande == "forme")
      sortie += CommandeForme(mots);
    else if (commande == "tableau")
      sortie += CommandeTableau(mots);
    else if (commande == "desinences")
      sortie += CommandeDesinences(mots);
    else if (commande == "nombre-verbes")
      sortie += CommandeNombreVerbes(mots);
    else if (commande == "sommaire")
      sortie += ListeSommaire(sommaire, false);
    else
      throw EErreurPage("commande inconnue : " + commande);
    i = fin + 2;
  }
  sortie.append(source, i);
  return sortie;
}

// ---- Typography: the text between the tags goes through the one function that writes
// French typography; tags, references and preformatted text are set aside meanwhile as
// private-use characters, which the function takes for letters. A tag right after «:», «;»,
// «!» or «?» ends the word for the function: a line feed, dropped again, tells it so.

struct TMisDeCote {
  std::string Texte;
  bool SautAjoute;  // a line feed was put before its character
};

std::string CaracterePrive(std::size_t n) {
  const std::uint32_t c = 0xE000 + static_cast<std::uint32_t>(n);
  if (c > 0xF8FF) throw EErreurPage("trop de balises dans la page");
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// The index of the private-use character at `i`, or -1.
long IndexPrive(const std::string& texte, std::size_t i, std::size_t nombre) {
  if (i + 2 >= texte.size()) return -1;
  const auto c = static_cast<unsigned char>(texte[i]);
  if (c != 0xEE && c != 0xEF) return -1;  // U+E000..U+F8FF begin with these bytes
  const std::uint32_t point = ((c & 0x0F) << 12) | ((texte[i + 1] & 0x3F) << 6) | (texte[i + 2] & 0x3F);
  return point >= 0xE000 && point < 0xE000 + nombre ? static_cast<long>(point - 0xE000) : -1;
}

std::string Typographier(const std::string& html) {
  std::vector<TMisDeCote> misDeCote;
  std::string texte;
  for (std::size_t i = 0; i < html.size();) {
    std::size_t fin = std::string::npos;
    if (html.compare(i, 4, "<pre") == 0) {
      fin = html.find("</pre>", i);
      if (fin != std::string::npos) fin += 6;
    } else if (html[i] == '<') {
      fin = html.find('>', i);
      if (fin != std::string::npos) ++fin;
    } else if (html[i] == '&') {
      fin = html.find(';', i);
      if (fin != std::string::npos && fin - i < 12)
        ++fin;
      else
        fin = std::string::npos;
    }
    if (fin == std::string::npos) {
      texte += html[i++];
      continue;
    }
    const bool saut = !texte.empty() && std::string_view(":;!?").find(texte.back()) != std::string_view::npos;
    if (saut) texte += '\n';
    texte += CaracterePrive(misDeCote.size());
    misDeCote.push_back({html.substr(i, fin - i), saut});
    i = fin;
  }
  const std::string typographie = TexteAffiche(texte);
  std::string sortie;
  for (std::size_t i = 0; i < typographie.size();) {
    if (typographie[i] == '\n') {
      const long suivant = IndexPrive(typographie, i + 1, misDeCote.size());
      if (suivant >= 0 && misDeCote[static_cast<std::size_t>(suivant)].SautAjoute) {
        ++i;
        continue;
      }
    }
    if (const long index = IndexPrive(typographie, i, misDeCote.size()); index >= 0) {
      sortie += misDeCote[static_cast<std::size_t>(index)].Texte;
      i += 3;
      continue;
    }
    sortie += typographie[i++];
  }
  return sortie;
}

// Every character outside ASCII as a numeric character reference: a compiled help file
// does not say its encoding, and each viewer guesses one from its language (Windows-1252
// for French); references read the same in every guess.
std::string EnAscii(const std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size() + texte.size() / 8);
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c < 0x80) {
      sortie += texte[i++];
      continue;
    }
    const std::size_t longueur = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::uint32_t point = c & (longueur == 2 ? 0x1F : longueur == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < longueur && i + k < texte.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(texte[i + k]) & 0x3F);
    sortie += "&#" + std::to_string(point) + ";";
    i += longueur;
  }
  return sortie;
}

// ---- Pages

struct TPage {
  std::string Nom;  // "Consulter.htm"
  std::string Titre;
  std::string Html;
  TDocumentHtml Document;
};

std::string TitreDe(const std::string& corps) {
  const TDocumentHtml d = AnalyserHtml(corps);
  for (const TBlocHtml& b : d.Blocs)
    if (b.Genre == TGenreBloc::Titre && b.Niveau == 1) return TexteDuBloc(b);
  throw EErreurPage("la page n'a pas de titre <h1>");
}

std::string Envelopper(const std::string& nom, const std::string& titre, const std::string& corps) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=us-ascii\">\n<title>" +
      Echapper(titre) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n" + corps;
  if (nom != PageSommaire)
    html +=
        "\n<p class=\"navigation\"><a href=\"" + std::string(PageSommaire) + "\">" + TexteRetourSommaire + "</a></p>";
  return html + "\n</body>\n</html>\n";
}

// Every link of every page names a page of the help file, and an anchor of it when it has one.
void VerifierLiens(const std::map<std::string, TPage>& pages) {
  for (const auto& [nom, page] : pages)
    for (const std::string& lien : LiensDuDocument(page.Document)) {
      const auto [cible, ancre] = SeparerAncre(ResoudreLien("/" + nom, lien));
      const auto trouvee = cible.empty() ? pages.end() : pages.find(cible.substr(1));
      if (trouvee == pages.end()) throw EErreurPage(nom + " : lien vers une page absente : " + lien);
      if (!ancre.empty() && !trouvee->second.Document.Ancres.contains(ancre))
        throw EErreurPage(nom + " : ancre absente : " + lien);
    }
}

std::string Sitemap(const std::string& listes) {
  return "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<html><head><meta http-equiv=\"Content-Type\" "
         "content=\"text/html; charset=us-ascii\"></head><body>\n" +
         listes + "</body></html>\n";
}

// The index: the title of each page and each of its second-level headings, in French order.
std::string Index(const std::map<std::string, TPage>& pages) {
  std::vector<TEntree> entrees;
  for (const auto& [nom, page] : pages) {
    entrees.push_back({nom, page.Titre, 0});
    for (const TBlocHtml& b : page.Document.Blocs)
      if (b.Genre == TGenreBloc::Titre && b.Niveau == 2) entrees.push_back({nom, TexteDuBloc(b), 0});
  }
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const TEntree& a, const TEntree& b) { return a.Titre < b.Titre; });
  std::string html = "<ul>\n";
  for (const TEntree& e : entrees)
    html += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + Echapper(e.Titre) +
            "\"><param name=\"Local\" value=\"" + e.Page + "\"></object>\n";
  return Sitemap(html + "</ul>\n");
}

std::string Projet(const std::map<std::string, TPage>& pages) {
  std::string hhp =
      std::string("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=") + NomProjet +
      ".chm\nContents file=" + NomProjet + ".hhc\nIndex file=" + NomProjet + ".hhk\nDefault topic=" + PageSommaire +
      "\nDisplay compile progress=No\nFull-text search=Yes\nLanguage=0x40c French (France)\nTitle=" + TitreAide +
      "\n\n[FILES]\n";
  for (const auto& [nom, page] : pages) hhp += nom + "\n";
  return hhp;
}

int Generer(const fs::path& sources, const fs::path& programme, const fs::path& sortie) {
  ChargerLexique(programme.string() + "/");
  ListeVerbes.Trier();
  const std::vector<TEntree> sommaire = LireSommaireSource(sources / FichierSommaire);
  std::set<std::string> attendues;
  for (const TEntree& e : sommaire)
    if (!e.Page.empty() && !attendues.insert(e.Page).second)
      throw EErreurPage(e.Page + " figure deux fois au sommaire");
  std::set<std::string> presentes;
  for (const auto& f : fs::directory_iterator(sources))
    if (f.path().extension() == ".htm") presentes.insert(f.path().filename().string());
  for (const std::string& p : attendues)
    if (!presentes.contains(p)) throw EErreurPage(p + " : page du sommaire sans source");
  for (const std::string& p : presentes)
    if (!attendues.contains(p)) throw EErreurPage(p + " : page absente du sommaire");

  fs::create_directories(sortie);
  std::map<std::string, TPage> pages;
  for (const TEntree& e : sommaire) {
    if (e.Page.empty()) continue;
    try {
      TPage page;
      page.Nom = e.Page;
      const std::string corps = Typographier(RemplirPlaceholders(Lire(sources / e.Page), sommaire));
      page.Titre = TitreDe(corps);
      page.Html = Envelopper(e.Page, page.Titre, corps);
      page.Document = AnalyserHtml(page.Html);
      pages[e.Page] = std::move(page);
    } catch (const EErreurPage& erreur) {
      throw EErreurPage(e.Page + " : " + erreur.what());
    }
  }
  VerifierLiens(pages);
  for (const auto& [nom, page] : pages) Ecrire(sortie / nom, EnAscii(page.Html));
  Ecrire(sortie / (std::string(NomProjet) + ".hhc"), EnAscii(Sitemap(ListeSommaire(sommaire, true))));
  Ecrire(sortie / (std::string(NomProjet) + ".hhk"), EnAscii(Index(pages)));
  Ecrire(sortie / (std::string(NomProjet) + ".hhp"), Projet(pages));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage : tarnel-generer-aide DOSSIER_SOURCES DOSSIER_PROGRAMME DOSSIER_SORTIE\n";
    return 2;
  }
  try {
    return Generer(argv[1], argv[2], argv[3]);
  } catch (const EErreurPage& e) {
    std::cerr << "tarnel-generer-aide : " << e.what() << '\n';
  } catch (const std::exception& e) {
    std::cerr << "tarnel-generer-aide : " << e.what() << '\n';
  }
  return 1;
}
