// Reading and writing of the lexicon source lines.
#include "tools/SourceLexique.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "base/Texte.h"
#include "lexicon/FormatLexique.h"

// LireSourceLexique compares the first input line to this text byte for byte, so its ten
// tab-separated names must match NbColonnes and the field order used by LireLigneSource and
// LigneSource.
const std::string EnteteSourceLexique =
    "infinitif\tmodele\tauxiliaire\tpersonnes\ttemps_simples\ttemps_composes\taccord\tattributs\tfrequence"
    "\tconstructions";

namespace {

// Both the reader and LigneSource rely on this count; a line with more or fewer tab-separated
// fields is rejected before any field is read.
constexpr int NbColonnes = 10;
// Written for an empty list or for no constructions, and read back as zero bits or an empty
// string.
constexpr std::string_view Aucun = "-";

// Each pair links a source token to its stored value. The array order is the order TexteListe
// writes tokens in.
template <std::size_t N>
using TJetons = std::array<std::pair<std::string_view, std::uint32_t>, N>;

constexpr TJetons<3> JetonsAuxiliaire = {{{"avoir", taAvoir}, {"avoir-etre", taAvoirEtre}, {"etre", taEtre}}};
// Persons are single bits, so ValeurListe can OR several of them into one mask.
constexpr TJetons<6> JetonsPersonnes = {{{"je", 1u << pJe},
                                         {"tu", 1u << pTu},
                                         {"il", 1u << pIl},
                                         {"nous", 1u << pNous},
                                         {"vous", 1u << pVous},
                                         {"ils", 1u << pIls}}};
constexpr TJetons<4> JetonsAccord = {{{"apInvarPar", apInvarPar},
                                      {"apVarComp", apVarComp},
                                      {"apVarCompIrr", apVarCompIrr},
                                      {"apInvarComp", apInvarComp}}};
// The "ep" flag is also checked against the infinitive's " (se)" or " (s')" suffix in
// LireLigneSource.
constexpr TJetons<9> JetonsAttributs = {{{"td", AttrTransitifDirect},
                                         {"ti", AttrTransitifIndirect},
                                         {"in", AttrIntransitif},
                                         {"ep", AttrEssentPronominal},
                                         {"pi", AttrPronominalSansAccord},
                                         {"de", AttrDefectif},
                                         {"im", AttrImpersonnel},
                                         {"ha", AttrHAspire},
                                         {"sr", AttrSansRedoublement}}};
constexpr TJetons<3> JetonsFrequence = {
    {{"dfg", FreqDictionnaireFondamental}, {"enf", FreqEducationNationale}, {"edb", FreqDuboisBuyse}}};

// These two words are tested before list parsing, so they never reach ValeurListe as tokens.
constexpr std::string_view ToutesLesPersonnes = "toutes";
constexpr std::string_view AucunePersonne = "aucune";

// Being noreturn lets ValeurJeton and Entier end on a call to this function without a return
// statement.
[[noreturn]] void Erreur(int numero, const std::string& message) {
  throw EErreurSource("lexique.tsv, ligne " + std::to_string(numero) + " : " + message);
}

template <std::size_t N>
std::uint32_t ValeurJeton(const TJetons<N>& jetons, std::string_view texte, int numero, std::string_view colonne) {
  // Matching is a linear scan for an exact, case-sensitive token, so an unknown token or one with
  // a stray blank throws.
  for (const auto& [jeton, valeur] : jetons)
    if (jeton == texte) return valeur;
  Erreur(numero, "valeur inconnue « " + std::string(texte) + " » dans la colonne " + std::string(colonne));
}

// A comma-separated list of tokens, or "-" for none.
template <std::size_t N>
std::uint32_t ValeurListe(const TJetons<N>& jetons, std::string_view texte, int numero, std::string_view colonne) {
  if (texte == Aucun) return 0;
  std::uint32_t bits = 0;
  for (int i = 1; i <= NombreChamps(texte, ','); ++i) {
    const std::uint32_t bit = ValeurJeton(jetons, ExtraireChamp(texte, i, ','), numero, colonne);
    // A repeated token sets a bit already present, so "td,td" is rejected instead of silently
    // collapsing to "td".
    if (bits & bit) Erreur(numero, "valeur répétée dans la colonne " + std::string(colonne));
    bits |= bit;
  }
  return bits;
}

template <std::size_t N>
std::string TexteListe(const TJetons<N>& jetons, std::uint32_t bits) {
  std::string texte;
  // Tokens come out in table order whatever order they were read in, so "nous,je" is written back
  // as "je,nous". Bits with no token are dropped, and zero bits give "-".
  for (const auto& [jeton, valeur] : jetons) {
    if (!(bits & valeur)) continue;
    if (!texte.empty()) texte += ',';
    texte += jeton;
  }
  return texte.empty() ? std::string(Aucun) : texte;
}

template <std::size_t N>
std::string TexteJeton(const TJetons<N>& jetons, std::uint32_t valeur) {
  for (const auto& [jeton, v] : jetons)
    if (v == valeur) return std::string(jeton);
  // A value missing from the table yields an empty field rather than an error.
  return {};
}

int Entier(std::string_view texte, int minimum, int maximum, int numero, std::string_view colonne) {
  int valeur = -1;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The whole text must be consumed, so "12a" fails because parsing stops at 'a'. "", " 12" and
  // "+12" also fail, and with modele's range 1..255, "300" fails on the bound.
  if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur < minimum || valeur > maximum)
    Erreur(numero, "nombre hors de " + std::to_string(minimum) + ".." + std::to_string(maximum) + " dans la colonne " +
                       std::string(colonne) + " : « " + std::string(texte) + " »");
  return valeur;
}

// Valid codes form two separate ranges, so 300 passes Entier's 0..604 bound but is rejected here.
bool EstCodeConstruction(int code) { return (code >= 0 && code <= 222) || (code >= 500 && code <= 604); }

// "-" or codes in increasing order, each followed by ";".
std::string Constructions(std::string_view texte, int numero) {
  if (texte == Aucun) return {};
  // An empty field is rejected here because only "-" means no constructions.
  if (texte.empty() || texte.back() != ';') Erreur(numero, "constructions : chaque code finit par « ; »");
  // "0;12;106;" becomes "0;12;106", which splits into 0, 12 and 106. Each must exceed the previous
  // one, so a duplicate such as "12;12;" also fails.
  const std::string_view codes = texte.substr(0, texte.size() - 1);
  int precedent = -1;
  for (int i = 1; i <= NombreChamps(codes, ';'); ++i) {
    const int code = Entier(ExtraireChamp(codes, i, ';'), 0, 604, numero, "constructions");
    if (!EstCodeConstruction(code)) Erreur(numero, "code de construction inconnu : " + std::to_string(code));
    if (code <= precedent) Erreur(numero, "codes de construction non croissants");
    precedent = code;
  }
  // The original text is returned unchanged, trailing ';' included, which is the form LigneSource
  // writes back.
  return std::string(texte);
}

bool PorteMarquePronominale(std::string_view infinitif) {
  return infinitif.ends_with(" (se)") || infinitif.ends_with(" (s')");
}

void VerifierInfinitif(std::string_view infinitif, int numero) {
  if (infinitif.empty()) Erreur(numero, "infinitif vide");
  if (infinitif.size() > LongueurMaxInfinitif)
    Erreur(numero, "infinitif de plus de " + std::to_string(LongueurMaxInfinitif) + " octets");
  if (infinitif.front() == ' ' || infinitif.back() == ' ') Erreur(numero, "blanc au bord de l'infinitif");
  // The length comparison treats any bytes that SansSequenceIncomplete removes as a truncated
  // UTF-8 sequence.
  if (SansSequenceIncomplete(infinitif).size() != infinitif.size()) Erreur(numero, "infinitif en UTF-8 invalide");
}

}  // namespace

TEntreeSource LireLigneSource(std::string_view ligne, int numero) {
  // The column count is checked first, so every champ(n) call below refers to an existing field.
  if (NombreChamps(ligne, '\t') != NbColonnes)
    Erreur(numero, std::to_string(NbColonnes) + " colonnes attendues, " + std::to_string(NombreChamps(ligne, '\t')) +
                       " trouvées");
  auto champ = [&](int n) { return ExtraireChamp(ligne, n, '\t'); };
  TEntreeSource e;
  e.NumeroLigne = numero;
  e.Infinitif = champ(1);
  VerifierInfinitif(e.Infinitif, numero);
  e.Modele = Entier(champ(2), 1, 255, numero, "modele");
  // The model number must fall in one of the three group sets, not just in 1..255.
  if (!ModelesGroupe1.Contient(e.Modele) && !ModelesGroupe2.Contient(e.Modele) && !ModelesGroupe3.Contient(e.Modele))
    Erreur(numero, "le modèle " + std::to_string(e.Modele) + " n'appartient à aucun groupe");
  TLigneParametres& p = e.Parametres;
  p.TypeAux = static_cast<std::uint8_t>(ValeurJeton(JetonsAuxiliaire, champ(3), numero, "auxiliaire"));
  const std::string personnes = champ(4);
  // For "aucune", Personnes keeps its value from TEntreeSource's initializer, which TextePersonnes
  // writes as "aucune" only when it is zero.
  if (personnes == ToutesLesPersonnes)
    p.Personnes = static_cast<std::uint8_t>(ToutesPersonnes.Bits());
  else if (personnes != AucunePersonne)
    p.Personnes = static_cast<std::uint8_t>(ValeurListe(JetonsPersonnes, personnes, numero, "personnes"));
  // The codes index fixed tables, so their range stops one below each table's count.
  p.CodeTempsSimples =
      static_cast<std::uint8_t>(Entier(champ(5), 0, NbEnsemblesTempsSimples - 1, numero, "temps_simples"));
  p.CodeTempsComposes =
      static_cast<std::uint8_t>(Entier(champ(6), 0, NbEnsemblesTempsComposes - 1, numero, "temps_composes"));
  p.Accord = static_cast<std::uint8_t>(ValeurJeton(JetonsAccord, champ(7), numero, "accord"));
  p.Attributs = ValeurListe(JetonsAttributs, champ(8), numero, "attributs");
  p.Frequence = static_cast<std::uint8_t>(ValeurListe(JetonsFrequence, champ(9), numero, "frequence"));
  e.Constructions = Constructions(champ(10), numero);
  // The rule holds both ways: a marked infinitive without "ep" fails, and so does "ep" without the
  // marker.
  if (PorteMarquePronominale(e.Infinitif) != ((p.Attributs & AttrEssentPronominal) != 0))
    Erreur(numero, "un verbe essentiellement pronominal (ep) porte la marque « (se) » ou « (s') », et lui seul");
  return e;
}

std::vector<TEntreeSource> LireSourceLexique(std::istream& entree) {
  std::string ligne;
  if (!std::getline(entree, ligne) || ligne != EnteteSourceLexique)
    Erreur(1, "en-tête attendu : " + EnteteSourceLexique);
  std::vector<TEntreeSource> entrees;
  std::set<std::string> vus;
  for (int numero = 2; std::getline(entree, ligne); ++numero) {
    entrees.push_back(LireLigneSource(ligne, numero));
    // The line is parsed before the duplicate check, so a malformed line reports its own fault
    // first. Infinitives are compared exactly as written.
    if (!vus.insert(entrees.back().Infinitif).second)
      Erreur(numero, "infinitif en double : " + entrees.back().Infinitif);
  }
  return entrees;
}

std::string TexteAuxiliaire(std::uint8_t typeAux) { return TexteJeton(JetonsAuxiliaire, typeAux); }

std::string TextePersonnes(std::uint8_t personnes) {
  // The all-persons mask is tested first, and zero gets "aucune" instead of TexteListe's "-",
  // which mirrors how LireLigneSource reads this column.
  if (personnes == ToutesPersonnes.Bits()) return std::string(ToutesLesPersonnes);
  if (personnes == 0) return std::string(AucunePersonne);
  return TexteListe(JetonsPersonnes, personnes);
}

std::string TexteAccord(std::uint8_t accord) { return TexteJeton(JetonsAccord, accord); }
std::string TexteAttributs(std::uint32_t attributs) { return TexteListe(JetonsAttributs, attributs); }
std::string TexteFrequence(std::uint32_t frequence) { return TexteListe(JetonsFrequence, frequence); }

std::string LigneSource(const TEntreeSource& e) {
  const TLigneParametres& p = e.Parametres;
  const std::string champs[NbColonnes] = {e.Infinitif,
                                          std::to_string(e.Modele),
                                          TexteAuxiliaire(p.TypeAux),
                                          TextePersonnes(p.Personnes),
                                          std::to_string(p.CodeTempsSimples),
                                          std::to_string(p.CodeTempsComposes),
                                          TexteAccord(p.Accord),
                                          TexteAttributs(p.Attributs),
                                          TexteFrequence(p.Frequence),
                                          e.Constructions.empty() ? std::string(Aucun) : e.Constructions};
  std::string ligne;
  // Fields are joined with tabs and no line ending is added, matching the form LireLigneSource
  // expects.
  for (int i = 0; i < NbColonnes; ++i) ligne += (i ? "\t" : "") + champs[i];
  return ligne;
}
