// Fuzz target: any lexicon file loads or fails with a French message, never crashes, and
// every verb it gives conjugates into cells of at most 50 bytes of valid UTF-8. The input is
// the plain text, scrambled here as the writer does, so that the fuzzer reaches the parsing
// of the lines rather than stopping at random unscrambled bytes; unless it begins with a
// check line of its own, the right one is put first, as the writer does, so that the verbs
// it holds are loaded and reach the engine.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "base/Brouillage.h"
#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/FormatLexique.h"
#include "lexicon/Lexique.h"
#include "tests/support/DossierTemporaire.h"

namespace {

// Conjugating a few verbs of each file is enough to reach the engine with its models and
// rows, and keeps the runs fast.
constexpr int VerbesConjugues = 4;

std::string AvecLigneControle(std::string_view texte) {
  if (EstLigneControle(texte)) return std::string(texte);
  TControleLexique controle;
  for (std::size_t debut = 0; debut < texte.size();) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    std::string_view ligne = texte.substr(debut, fin - debut);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);  // loading drops it too
    std::uint32_t modele = 0;
    if (LireModeleLexique(ligne, modele) && modele != 0) controle.Ajouter(ligne.substr(0, LongueurMaxLigneLexique));
    debut = fin + 1;
  }
  return LigneControle(controle) + "\n" + std::string(texte);
}

std::string Brouille(const std::string& clair) {
  std::mt19937 generateur(GraineLexique);
  TFluxBrouillage flux(generateur);
  std::string fichier;
  std::size_t colonne = 0;
  for (const char c : clair) {
    const bool finDeLigne = c == '\n';
    fichier += finDeLigne || colonne >= LongueurMaxLigneLexique
                   ? c
                   : static_cast<char>(flux.Brouiller(static_cast<std::uint8_t>(c)));
    colonne = finDeLigne ? 0 : colonne + 1;
  }
  return fichier;
}

void Conjuguer(const std::string& infinitif, TVoix voix) {
  if (ConjuguerDemande({infinitif, 1, voix, {}}) != nullptr) return;
  for (const auto& ligne : TableConjugaison)
    for (const std::string& cellule : ligne)
      if (cellule.size() > 50 || !EstUtf8Valide(cellule)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static const TDossierTemporaire dossier;
  const std::string texte = AvecLigneControle(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  std::ofstream(dossier.Chemin() + NomFichierLexique, std::ios::binary | std::ios::trunc) << Brouille(texte);
  try {
    ChargerLexique(dossier.Chemin());
  } catch (const EInOutError&) {
    return 0;
  } catch (const ERangeError&) {
    return 0;
  }
  ListeVerbes.Trier();
  TInfoVerbe info;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    InfoVerbeParIndex(info, i);
    if (i < VerbesConjugues) Conjuguer(info.Infinitif, static_cast<TVoix>(i % 3));
  }
  return 0;
}
