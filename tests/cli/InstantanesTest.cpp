// Whole-lexicon snapshots of what tarnel-cli prints: a digest of every verb's conjugation in
// every voice, form, gender, spelling, auxiliary and variant; the description of every verb;
// the reverse lookup of a fixed list of forms. A failure names what moved and shows one
// changed cell or line of each. After an intended change, tests/data/instantanes/regenerer.sh
// rewrites the files; review the diff verb by verb, as for the golden tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Libelles.h"
#include "tests/support/Commande.h"

namespace {

const std::string Dossier = TARNEL_DOSSIER_SOURCE "tests/data/instantanes/";
constexpr std::size_t MaxDetailles = 40;

bool Regenerer() { return std::getenv("TARNEL_REGENERER_INSTANTANES") != nullptr; }

// ---- Snapshot files: entries keyed by their first field, in the order the program prints them.

struct TEntree {
  std::string Cle;
  std::vector<std::string> Lignes;
};
using TInstantane = std::vector<TEntree>;

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
  return lignes;
}

std::string_view PremierChamp(std::string_view ligne) { return ligne.substr(0, ligne.find('\t')); }

std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> champs;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = ligne.find('\t', debut);
    champs.push_back(ligne.substr(debut, fin - debut));
    if (fin == std::string_view::npos) return champs;
    debut = fin + 1;
  }
}

// Consecutive lines with the same first field make one entry.
void AjouterLigne(TInstantane& instantane, std::string ligne) {
  const std::string cle(PremierChamp(ligne));
  if (instantane.empty() || instantane.back().Cle != cle) instantane.push_back({cle, {}});
  instantane.back().Lignes.push_back(std::move(ligne));
}

// The lines of a data file, without its comment lines.
std::vector<std::string> LireDonnees(const std::string& nom) {
  std::ifstream fichier(Dossier + nom);
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(fichier, ligne);)
    if (!ligne.starts_with('#')) lignes.push_back(std::move(ligne));
  return lignes;
}

TInstantane Lire(const std::string& nom) {
  TInstantane instantane;
  for (std::string& ligne : LireDonnees(nom)) AjouterLigne(instantane, std::move(ligne));
  return instantane;
}

void Ecrire(const std::string& nom, const std::string& entete, const TInstantane& instantane) {
  std::ofstream fichier(Dossier + nom);
  fichier << entete;
  for (const TEntree& e : instantane)
    for (const std::string& ligne : e.Lignes) fichier << ligne << '\n';
}

// What an entry that moved shows of its change: the old entry or the new one may be absent.
using TDetail = std::function<std::string(const TEntree* avant, const TEntree* apres)>;

// The entries that moved (changed, added, removed) and the first key out of order; empty when
// the two snapshots are equal.
std::string Differences(const TInstantane& attendu, const TInstantane& obtenu, const TDetail& detail) {
  std::map<std::string, const TEntree*> avant, apres;
  for (const TEntree& e : attendu) avant[e.Cle] = &e;
  for (const TEntree& e : obtenu) apres[e.Cle] = &e;
  std::size_t nombre = 0;
  std::string details;
  auto noter = [&](const std::string& cle, const TEntree* a, const TEntree* b) {
    if (++nombre <= MaxDetailles) details += "  " + cle + " : " + detail(a, b) + "\n";
  };
  for (const TEntree& e : obtenu) {
    const auto it = avant.find(e.Cle);
    if (it == avant.end())
      noter(e.Cle, nullptr, &e);
    else if (it->second->Lignes != e.Lignes)
      noter(e.Cle, it->second, &e);
  }
  for (const TEntree& e : attendu)
    if (!apres.contains(e.Cle)) noter(e.Cle, &e, nullptr);

  std::string rapport;
  if (nombre > 0) rapport = std::to_string(nombre) + " entrées ont bougé :\n" + details;
  if (nombre > MaxDetailles) rapport += "  ... et " + std::to_string(nombre - MaxDetailles) + " autres\n";

  std::vector<std::string_view> ordreAvant, ordreApres;
  for (const TEntree& e : attendu)
    if (apres.contains(e.Cle)) ordreAvant.push_back(e.Cle);
  for (const TEntree& e : obtenu)
    if (avant.contains(e.Cle)) ordreApres.push_back(e.Cle);
  for (std::size_t i = 0; i < ordreAvant.size(); ++i)
    if (ordreAvant[i] != ordreApres[i]) {
      rapport += "L'ordre a changé : « " + std::string(ordreApres[i]) + " » vient à la place de « " +
                 std::string(ordreAvant[i]) + " ».\n";
      break;
    }
  return rapport;
}

// Compares a snapshot with its file, or rewrites the file when regenerating.
void Comparer(const std::string& nom, const std::string& entete, const TInstantane& obtenu, const TDetail& detail) {
  const std::string rapport = Differences(Lire(nom), obtenu, detail);
  if (Regenerer()) {
    Ecrire(nom, entete, obtenu);
    std::printf("%s réécrit.\n%s", nom.c_str(), rapport.c_str());
    return;
  }
  if (!rapport.empty())
    ADD_FAILURE() << nom << " : " << rapport
                  << "Après un changement voulu, tests/data/instantanes/regenerer.sh réécrit le fichier.";
}

// "avant : « … » ; après : « … »" for the first line of the two entries that differs.
std::string PremiereLigneChangee(const TEntree* avant, const TEntree* apres) {
  const std::vector<std::string> rien;
  const std::vector<std::string>& a = avant ? avant->Lignes : rien;
  const std::vector<std::string>& b = apres ? apres->Lignes : rien;
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  auto texte = [](const std::vector<std::string>& lignes, std::size_t n) {
    return n < lignes.size() ? "« " + lignes[n] + " »" : std::string("(rien)");
  };
  return "avant " + texte(a, i) + ", après " + texte(b, i);
}

std::vector<std::string> Verbes() {
  const TExecution e = ExecuterCli({"lister"});
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  return Lignes(e.Sortie);
}

std::string Joindre(const std::vector<std::string>& lignes, char separateur) {
  std::string texte;
  for (const std::string& l : lignes) texte += (texte.empty() ? "" : std::string(1, separateur)) + l;
  return texte;
}

// ---- Conjugations: one digest line per verb.

// The configurations, in the order of the marks of a digest line.
const std::vector<std::vector<std::string>> Configurations = {
    {},
    {"--forme=negative"},
    {"--forme=interrogative"},
    {"--forme=interronegative"},
    {"--voix=passive"},
    {"--voix=passive", "--forme=negative"},
    {"--voix=passive", "--forme=interrogative"},
    {"--voix=passive", "--forme=interronegative"},
    {"--voix=pronominale"},
    {"--voix=pronominale", "--forme=negative"},
    {"--voix=pronominale", "--forme=interrogative"},
    {"--voix=pronominale", "--forme=interronegative"},
    {"--feminin"},
    {"--feminin", "--forme=interronegative"},
    {"--feminin", "--voix=passive"},
    {"--feminin", "--voix=passive", "--forme=interronegative"},
    {"--feminin", "--voix=pronominale"},
    {"--feminin", "--voix=pronominale", "--forme=interronegative"},
    {"--nouvelle-orthographe"},
    {"--nouvelle-orthographe", "--forme=interrogative"},
    {"--nouvelle-orthographe", "--voix=passive"},
    {"--nouvelle-orthographe", "--voix=pronominale"},
    {"--auxiliaire=etre"},
    {"--variante=2"},
};

std::string NomConfiguration(std::size_t c) {
  return Configurations[c].empty() ? "(sans option)" : Joindre(Configurations[c], ' ');
}

// FNV-1a: a stable 64-bit hash, the same on every machine.
constexpr std::uint64_t FnvDebut = 14695981039346656037ull;
std::uint64_t Fnv(std::string_view texte, std::uint64_t h = FnvDebut) {
  for (unsigned char c : texte) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A hash per coordinate (configuration, tense or cell), shown as one character: "-" when no
// line has that coordinate. Per-line hashes are combined by xor, so the order of the
// configurations does not matter within a coordinate.
struct TMarques {
  explicit TMarques(std::size_t n) : Hash(n), Present(n) {}
  std::vector<std::uint64_t> Hash;
  std::vector<bool> Present;
  void Ajouter(std::size_t i, std::uint64_t h) {
    Hash[i] ^= h;
    Present[i] = true;
  }
  std::string Texte() const {
    static constexpr char Alphabet[] = "0123456789abcdefghijklmnopqrstuv";
    std::string texte;
    for (std::size_t i = 0; i < Hash.size(); ++i) texte += Present[i] ? Alphabet[(Hash[i] >> 32) % 32] : '-';
    return texte;
  }
};

// The whole output of a verb (in configuration order), and marks that locate a change.
struct TEmpreinte {
  std::uint64_t Tout = FnvDebut;
  TMarques ParConfiguration{Configurations.size()};
  TMarques ParTemps{NbTemps};
  TMarques ParCellule{NbPersonnes};

  std::string Ligne(const std::string& verbe) const {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Tout));
    return verbe + '\t' + hex + '\t' + ParConfiguration.Texte() + '\t' + ParTemps.Texte() + '\t' + ParCellule.Texte();
  }
};

std::string SansMarquePronominale(const std::string& element) {
  for (std::string_view marque : {" (se)", " (s')"})
    if (element.ends_with(marque)) return element.substr(0, element.size() - marque.size());
  return element;
}

int IndexTemps(std::string_view nom) {
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> m;
    for (int t = 0; t < NbTemps; ++t) m[NomsTemps[t]] = t;
    return m;
  }();
  const auto it = index.find(nom);
  return it == index.end() ? -1 : it->second;
}

// Adds one configuration's TSV output to the digests. The output follows the order of the
// verbs, less those the configuration refuses; its first field is the infinitive unmarked.
// Folds a line's hash into a running hash.
std::uint64_t Enchainer(std::uint64_t h, std::uint64_t ligne) {
  return Fnv(std::string_view(reinterpret_cast<const char*>(&ligne), sizeof ligne), h);
}

// Adds one configuration's TSV output to the digests. The output follows the order of the
// verbs, less those the configuration refuses; its first field is the infinitive unmarked.
void AjouterConfiguration(std::size_t c, const std::string& sortie, const std::vector<std::string>& verbes,
                          std::vector<TEmpreinte>& empreintes) {
  const std::uint64_t graine = Fnv(std::to_string(c));
  std::size_t v = 0;
  std::string infinitif = SansMarquePronominale(verbes[0]);
  std::uint64_t hashConfiguration = FnvDebut;
  auto finirVerbe = [&] {
    if (hashConfiguration != FnvDebut) empreintes[v].ParConfiguration.Ajouter(c, hashConfiguration);
    hashConfiguration = FnvDebut;
  };
  for (std::size_t debut = 0; debut < sortie.size();) {
    const std::size_t fin = sortie.find('\n', debut);
    const std::string_view ligne(sortie.data() + debut, fin - debut);
    debut = fin + 1;
    // infinitive, tense, cell (one digit), form
    const std::size_t tab1 = ligne.find('\t'), tab2 = ligne.find('\t', tab1 + 1);
    ASSERT_TRUE(tab2 != std::string_view::npos && ligne.size() > tab2 + 3 && ligne[tab2 + 2] == '\t') << ligne;
    while (ligne.substr(0, tab1) != infinitif) {
      finirVerbe();
      ASSERT_LT(++v, verbes.size()) << "ligne hors de l'ordre des verbes : " << ligne;
      infinitif = SansMarquePronominale(verbes[v]);
    }
    const int t = IndexTemps(ligne.substr(tab1 + 1, tab2 - tab1 - 1));
    const int p = ligne[tab2 + 1] - '0';
    ASSERT_TRUE(t >= 0 && p >= 0 && p < NbPersonnes) << ligne;
    const std::uint64_t h = Fnv(ligne, graine);
    TEmpreinte& e = empreintes[v];
    e.Tout = Enchainer(e.Tout, h);
    hashConfiguration = Enchainer(hashConfiguration, h);
    e.ParTemps.Ajouter(static_cast<std::size_t>(t), h);
    e.ParCellule.Ajouter(static_cast<std::size_t>(p), h);
  }
  finirVerbe();
}

// The first position where two mark fields differ, else the first filled position of the new.
std::size_t PositionChangee(std::string_view avant, std::string_view apres) {
  for (std::size_t i = 0; i < apres.size(); ++i)
    if (i >= avant.size() || avant[i] != apres[i]) return i;
  const std::size_t rempli = apres.find_first_not_of('-');
  return rempli == std::string_view::npos ? 0 : rempli;
}

// One changed cell of a verb that moved, located by its marks, with its text today.
std::string CelluleChangee(const TEntree* avant, const TEntree* apres) {
  if (!apres) return "verbe disparu de la liste";
  if (!avant) return "nouveau verbe";
  const std::vector<std::string_view> a = Champs(avant->Lignes[0]), b = Champs(apres->Lignes[0]);
  if (a.size() != 5 || b.size() != 5) return "ligne illisible";
  const std::size_t c = PositionChangee(a[2], b[2]);
  const std::size_t t = PositionChangee(a[3], b[3]);
  const std::size_t p = PositionChangee(a[4], b[4]);
  std::vector<std::string> arguments = {"conjuguer", "--format=tsv"};
  arguments.insert(arguments.end(), Configurations[c].begin(), Configurations[c].end());
  arguments.push_back(apres->Cle);
  const TExecution e = ExecuterCli(arguments);
  const std::string lieu = NomConfiguration(c) + ", " + std::string(NomsTemps[t]) + " " + std::to_string(p);
  if (e.Statut != 0) return lieu + " : refusé (" + e.Erreurs.substr(0, e.Erreurs.find('\n')) + ")";
  const std::string marque = "\t" + std::string(NomsTemps[t]) + "\t" + std::to_string(p) + "\t";
  for (const std::string& ligne : Lignes(e.Sortie))
    if (ligne.find(marque) != std::string::npos) return lieu + " : « " + ligne.substr(ligne.rfind('\t') + 1) + " »";
  return lieu + " : cellule vide";
}

std::string EnteteConjugaisons() {
  std::string entete =
      "# Digest of `tarnel-cli conjuguer --format=tsv` for every verb of `tarnel-cli lister`, in each\n"
      "# configuration below. Columns: verb; 64-bit FNV-1a hash of all its lines; one mark per\n"
      "# configuration, per tense (TpInfPre ... TpCndPf2) and per cell (0-5), \"-\" where it has no\n"
      "# line (a refused configuration, an absent tense). Written by regenerer.sh: review every\n"
      "# changed line (the test's report shows one changed cell of each verb).\n"
      "# Configurations:";
  for (std::size_t c = 0; c < Configurations.size(); ++c)
    entete += " " + std::to_string(c + 1) + ". " + NomConfiguration(c) + ";";
  entete.back() = '\n';
  return entete;
}

TEST(Instantanes, Conjugaisons) {
  const std::vector<std::string> verbes = Verbes();
  ASSERT_FALSE(verbes.empty());
  const std::string entree = Joindre(verbes, '\n') + "\n";
  std::vector<TEmpreinte> empreintes(verbes.size());
  for (std::size_t c = 0; c < Configurations.size(); ++c) {
    std::vector<std::string> arguments = {"conjuguer", "--format=tsv"};
    arguments.insert(arguments.end(), Configurations[c].begin(), Configurations[c].end());
    const TExecution e = ExecuterCli(arguments, entree);
    ASSERT_TRUE(e.Statut == 0 || e.Statut == 2) << NomConfiguration(c) << " : " << e.Erreurs;
    AjouterConfiguration(c, e.Sortie, verbes, empreintes);
    if (HasFatalFailure()) return;
  }
  TInstantane obtenu;
  for (std::size_t v = 0; v < verbes.size(); ++v) obtenu.push_back({verbes[v], {empreintes[v].Ligne(verbes[v])}});
  Comparer("conjugaisons.tsv", EnteteConjugaisons(), obtenu, CelluleChangee);
}

// ---- Descriptions: one line per verb, the lines of `infos` joined by tabs.

TEST(Instantanes, Infos) {
  const std::vector<std::string> verbes = Verbes();
  const TExecution e = ExecuterCli({"infos"}, Joindre(verbes, '\n') + "\n");
  ASSERT_EQ(e.Statut, 0) << e.Erreurs;
  // One block of lines per verb, in the order of the verbs, blocks separated by an empty line.
  TInstantane obtenu;
  std::vector<std::string> bloc;
  auto finirBloc = [&] {
    if (bloc.empty() || obtenu.size() == verbes.size()) return;
    const std::string& verbe = verbes[obtenu.size()];
    obtenu.push_back({verbe, {verbe + "\t" + Joindre(bloc, '\t')}});
    bloc.clear();
  };
  for (const std::string& ligne : Lignes(e.Sortie))
    if (ligne.empty())
      finirBloc();
    else
      bloc.push_back(ligne);
  finirBloc();
  ASSERT_EQ(obtenu.size(), verbes.size());
  Comparer("infos.tsv",
           "# `tarnel-cli infos` of every verb of `tarnel-cli lister`: the verb, then its lines joined by tabs.\n",
           obtenu, PremiereLigneChangee);
}

// ---- Reverse lookup: the TSV lines of each form of formes.txt; "-" when it finds nothing.

TEST(Instantanes, Recherches) {
  const std::vector<std::string> formes = LireDonnees("formes.txt");
  ASSERT_FALSE(formes.empty());
  const TExecution e = ExecuterCli({"rechercher", "--format=tsv"}, Joindre(formes, '\n') + "\n");
  ASSERT_TRUE(e.Statut == 0 || e.Statut == 1) << e.Erreurs;
  const std::vector<std::string> sortie = Lignes(e.Sortie);
  TInstantane obtenu;
  std::size_t i = 0;
  for (const std::string& forme : formes) {
    TEntree entree{forme, {}};
    for (; i < sortie.size() && PremierChamp(sortie[i]) == forme; ++i) entree.Lignes.push_back(sortie[i]);
    if (entree.Lignes.empty()) entree.Lignes.push_back(forme + "\t-");
    obtenu.push_back(std::move(entree));
  }
  ASSERT_EQ(i, sortie.size()) << "ligne inattendue : " << sortie[i];
  Comparer("recherches.tsv",
           "# `tarnel-cli rechercher --format=tsv` of each form of formes.txt: form, infinitive, voice,\n"
           "# tense, cell; \"-\" when the form finds nothing.\n",
           obtenu, PremiereLigneChangee);
}

}  // namespace
