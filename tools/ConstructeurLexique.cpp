// Parameter rows, construction entries and the scrambled lexicon file.
#include "tools/ConstructeurLexique.h"

#include <cstdio>
#include <map>
#include <random>
#include <tuple>

#include "base/Brouillage.h"
#include "lexicon/FormatLexique.h"

namespace {

// Entries whose contents other modules rely on.
struct TEntreeFixe {
  int Index;
  const char* Texte;
};
constexpr TEntreeFixe EntreesFixes[] = {
    {1, "0;"},
    {2, "0;1;5;12;20;42;49;59;82;92;106;128;142;144;156;183;185;188;197;209;217;500;502;567;569;573;"},
    {3, "0;1;5;20;88;"},
    {1829, "573;"},
    {1830, ""},
};

struct TLigneFixe {
  int Numero;
  TLigneParametres Ligne;
};
constexpr TLigneFixe LignesFixes[] = {
    {NumeroLigneInfinitifSeul, LigneInfinitifSeul},
    {NumeroLigneImpersonnelle, LigneImpersonnelle},
    {NumeroLignePronominaleDefective, LignePronominaleDefective},
};

// Unused rows hold an ordinary verb; nothing refers to them.
constexpr TLigneParametres LigneInutilisee = {taAvoir, 0x3F, 0, 0, apVarComp, 0, 0, 0};

auto Cle(const TLigneParametres& l) {
  return std::make_tuple(l.TypeAux, l.Personnes, l.CodeTempsSimples, l.CodeTempsComposes, l.Accord, l.Attributs,
                         l.Frequence, l.Complement);
}

class TAllocateur {
 public:
  TAllocateur(int taille, std::vector<bool> reserves) : reserves_(std::move(reserves)), taille_(taille) {}
  // The next free index, or -1 when the table is full.
  int Suivant() {
    while (prochain_ < taille_ && reserves_[static_cast<std::size_t>(prochain_)]) ++prochain_;
    return prochain_ < taille_ ? prochain_++ : -1;
  }

 private:
  std::vector<bool> reserves_;
  int taille_;
  int prochain_ = 0;
};

std::uint16_t EntreeConstructions(TLexiqueConstruit& lexique, std::map<std::string, std::uint16_t>& entrees,
                                  TAllocateur& libres, const TEntreeSource& e) {
  if (e.Constructions.empty()) return 0;
  const auto trouve = entrees.find(e.Constructions);
  if (trouve != entrees.end()) return trouve->second;
  const int index = libres.Suivant();
  if (index < 0)
    throw EErreurSource("lexique.tsv, ligne " + std::to_string(e.NumeroLigne) +
                        " : plus d'entrées de constructions que la table n'en contient");
  lexique.Constructions[static_cast<std::size_t>(index)] = e.Constructions;
  ++lexique.EntreesUtilisees;
  return entrees[e.Constructions] = static_cast<std::uint16_t>(index);
}

}  // namespace

TLexiqueConstruit ConstruireLexique(const std::vector<TEntreeSource>& sources) {
  TLexiqueConstruit lexique;
  std::map<std::string, std::uint16_t> entrees;
  std::vector<bool> entreesReservees(NbEntreesConstructions, false);
  entreesReservees[0] = true;
  for (const TEntreeFixe& f : EntreesFixes) {
    lexique.Constructions[static_cast<std::size_t>(f.Index)] = f.Texte;
    entreesReservees[static_cast<std::size_t>(f.Index)] = true;
    if (*f.Texte) entrees[f.Texte] = static_cast<std::uint16_t>(f.Index);
  }
  TAllocateur entreesLibres(NbEntreesConstructions, entreesReservees);

  std::map<decltype(Cle(LigneInutilisee)), int> lignes;
  std::vector<bool> lignesReservees(NbLignesParametres, false);
  lexique.Lignes.fill(LigneInutilisee);
  for (const TLigneFixe& f : LignesFixes) {
    lexique.Lignes[static_cast<std::size_t>(f.Numero)] = f.Ligne;
    lignesReservees[static_cast<std::size_t>(f.Numero)] = true;
    lignes[Cle(f.Ligne)] = f.Numero;
  }
  TAllocateur lignesLibres(NbLignesParametres, lignesReservees);

  std::vector<bool> ligneEmployee(NbLignesParametres, false);
  for (const TEntreeSource& e : sources) {
    TLigneParametres ligne = e.Parametres;
    ligne.Complement = EntreeConstructions(lexique, entrees, entreesLibres, e);
    auto [position, nouvelle] = lignes.try_emplace(Cle(ligne), -1);
    if (nouvelle) {
      position->second = lignesLibres.Suivant();
      if (position->second < 0)
        throw EErreurSource("lexique.tsv, ligne " + std::to_string(e.NumeroLigne) +
                            " : plus de lignes de paramètres que la table n'en contient");
      lexique.Lignes[static_cast<std::size_t>(position->second)] = ligne;
    }
    ligneEmployee[static_cast<std::size_t>(position->second)] = true;
    lexique.Verbes.push_back({e.Infinitif, TRecordVerb::De(static_cast<std::uint32_t>(e.Modele),
                                                           static_cast<std::uint32_t>(position->second))});
  }
  for (bool employee : ligneEmployee) lexique.LignesUtilisees += employee;
  return lexique;
}

std::string LigneLexique(std::uint32_t modele, std::uint32_t ligne, const std::string& infinitif) {
  char entete[DebutInfinitif + 1];
  std::snprintf(entete, sizeof entete, "%3u%4u", modele, ligne);
  return entete + infinitif;
}

namespace {

bool EstFinDeLigne(std::uint8_t octet) { return octet == '\n' || octet == '\r'; }

// Scrambles a line with a copy of the generator; true when no stored byte ends a line.
// Bytes past the 60th are copied as they are: loading drops them without unscrambling.
bool BrouillerSansFinDeLigne(const std::string& claire, std::mt19937& generateur, std::string& brouillee) {
  std::mt19937 essai = generateur;
  TFluxBrouillage flux(essai);
  brouillee.clear();
  for (std::size_t i = 0; i < claire.size(); ++i) {
    const auto octet = static_cast<std::uint8_t>(claire[i]);
    const std::uint8_t stocke = i < LongueurMaxLigneLexique ? flux.Brouiller(octet) : octet;
    if (EstFinDeLigne(stocke)) return false;
    brouillee += static_cast<char>(stocke);
  }
  generateur = essai;
  return true;
}

// Lines that loading ignores (their model number reads 0, or wraps to 0 on 8 bits): one
// of them that scrambles cleanly moves the keystream on before a line that would not.
constexpr const char* LignesIgnorees[] = {"0", " 0", "00", "  0", " 00", "000", "256", "512", "768"};

}  // namespace

std::string FichierBrouille(const std::vector<std::string>& lignesClaires) {
  std::mt19937 generateur(GraineLexique);
  std::string fichier;
  std::string brouillee;
  for (const std::string& claire : lignesClaires) {
    while (!BrouillerSansFinDeLigne(claire, generateur, brouillee)) {
      bool avance = false;
      for (const char* ignoree : LignesIgnorees)
        if ((avance = BrouillerSansFinDeLigne(ignoree, generateur, brouillee))) break;
      if (!avance) throw EErreurSource("aucune ligne ignorée ne se brouille sans fin de ligne avant : " + claire);
      fichier += brouillee + '\n';
    }
    fichier += brouillee + '\n';
  }
  return fichier;
}

std::string FichierLexique(const std::vector<std::string>& lignesClaires) {
  TControleLexique controle;
  for (const std::string& ligne : lignesClaires) {
    std::uint32_t modele = 0;
    if (LireModeleLexique(ligne, modele) && modele != 0)
      controle.Ajouter(std::string_view(ligne).substr(0, LongueurMaxLigneLexique));
  }
  std::vector<std::string> lignes = {LigneControle(controle)};
  lignes.insert(lignes.end(), lignesClaires.begin(), lignesClaires.end());
  return FichierBrouille(lignes);
}

std::string SourceTableParametres(const TLexiqueConstruit& lexique) {
  std::string source =
      "// Generated by tarnel-ecrire-lexique from data/lexique.tsv: do not edit.\n"
      "#include \"lexicon/ParametresVerbe.h\"\n\n"
      "const std::array<TLigneParametres, NbLignesParametres> TableParametres = {{\n";
  char ligne[128];
  for (const TLigneParametres& l : lexique.Lignes) {
    std::snprintf(ligne, sizeof ligne, "    {%u, 0x%02X, %u, %u, %u, 0x%03X, %u, %u},\n", l.TypeAux, l.Personnes,
                  l.CodeTempsSimples, l.CodeTempsComposes, l.Accord, l.Attributs, l.Frequence, l.Complement);
    source += ligne;
  }
  return source + "}};\n";
}

std::string SourceConstructionsVerbe(const TLexiqueConstruit& lexique) {
  std::string source =
      "// Generated by tarnel-ecrire-lexique from data/lexique.tsv: do not edit.\n"
      "#include \"lexicon/ConstructionsVerbe.h\"\n\n"
      "const std::array<std::string_view, NbEntreesConstructionsVerbe> ConstructionsVerbe = {{\n";
  for (const std::string& entree : lexique.Constructions) source += "    \"" + entree + "\",\n";
  return source + "}};\n";
}
