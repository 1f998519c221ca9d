// The search of a typed form: one word, or the active compound pass then the passive pass
// for two or three words; the result list it keeps until the next search.
#include "search/RechercheInfinitif.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/Auxiliaires.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Pronoms.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "search/Candidats.h"
#include "search/VerificationCandidats.h"

T_StringObjectList<TDesinence> ListeResultats;

namespace {

constexpr std::size_t LongueurMaxTexte = 50;
constexpr std::size_t LongueurMaxAuxiliaire = 9;
constexpr std::size_t LongueurMaxParticipe = 37;

std::string Couper(std::string_view texte, std::size_t caracteres) {
  return std::string(texte.substr(0, OctetDuCaractere(texte, caracteres)));
}

std::vector<std::string> Mots(std::string_view texte) {
  std::vector<std::string> mots;
  for (std::size_t debut = 0;;) {
    const std::size_t blanc = texte.find(' ', debut);
    mots.emplace_back(texte.substr(debut, blanc - debut));
    if (blanc == std::string_view::npos) return mots;
    debut = blanc + 1;
  }
}

// The cells compared are those of the masculine pronouns; the user's gender comes back at
// the end of the search.
class TGenreMasculin {
 public:
  TGenreMasculin() : genre_(GenrePronom) { GenrePronom = 0; }
  ~TGenreMasculin() { GenrePronom = genre_; }
  TGenreMasculin(const TGenreMasculin&) = delete;
  TGenreMasculin& operator=(const TGenreMasculin&) = delete;

 private:
  std::uint8_t genre_;
};

void VerifierCandidats(const TCheckInfinitif& verifier) {
  for (const auto& [infinitif, hypothese] : ListeCandidats) {
    TArrayDesinence trouvees;
    if (verifier(infinitif, hypothese, trouvees)) ListeResultats.Ajouter(infinitif, {std::move(trouvees)});
  }
}

void AnalyserMot(std::string mot) {
  const std::string w = AnalyserForme(std::move(mot));
  VerifierCandidats([&w](const std::string& infinitif, const THypothese& h, TArrayDesinence& trouvees) {
    return VerifierSimple(infinitif, h, w, trouvees);
  });
}

// "puis" is pouvoir's first person of the present only; an imperative "peux" the lexicon
// may give pouvoir comes first among the entries of "peux".
void GarderJePuis(TArrayDesinence& entrees) {
  const TInfoDesinence je = {TpIndPre, pJe, vActive};
  const bool trouve = std::find(entrees.begin(), entrees.end(), je) != entrees.end();
  entrees = {trouve ? je : entrees.front()};
}

// The usual imperative of vouloir, which the displays show beside the rules' veux, voulons,
// voulez: the engine writes no cell of it.
struct TImperatifUsuel {
  std::string_view Forme;
  TPersonne Personne;
};
constexpr TImperatifUsuel ImperatifVouloir[] = {{"veuille", pTu}, {"veuillons", pNous}, {"veuillez", pVous}};

void AjouterImperatifUsuel(std::string_view mot) {
  for (const TImperatifUsuel& f : ImperatifVouloir) {
    if (mot != f.Forme) continue;
    const TInfoDesinence entree = {TpImpPre, f.Personne, vActive};
    TDesinence* vouloir = ListeResultats.Chercher("vouloir");
    if (!vouloir) {
      ListeResultats.Ajouter("vouloir", {{entree}});
      return;
    }
    // In the order of the tenses: the imperative comes before the indicative and the subjunctive.
    auto& entrees = vouloir->Desinences;
    auto place = entrees.begin();
    while (place != entrees.end() && place->Temps <= TpImpPre) ++place;
    entrees.insert(place, entree);
  }
}

int AnalyserMotSeul(const std::string& mot) {
  if (mot == "puis") {
    AnalyserMot("peux");
    if (!ListeResultats.EstVide()) GarderJePuis(ListeResultats[0].Objet.Desinences);
  } else if (mot.ends_with("clôt") && mot != "clôt") {
    AnalyserMot(RemplacerTout(mot, "ôt", "ot"));  // only clore keeps the circumflex: éclot
  } else {
    AnalyserMot(mot);
  }
  AjouterImperatifUsuel(mot);
  return ListeResultats.EstVide() ? crIntrouvable : crTrouve;
}

// Two words: an auxiliary and a participle in the active voice.
int AnalyserFormeComposee(const std::vector<std::string>& mots) {
  const std::string motAuxiliaire = Couper(mots[0], LongueurMaxAuxiliaire);
  const std::string motPrincipal = Couper(mots[1], LongueurMaxParticipe);
  const std::optional<TAuxiliaire> auxiliaire = AuxiliaireDuMot(motAuxiliaire);
  if (!auxiliaire) return crAuxiliaireInconnu;
  AuxiliaireAvoir = *auxiliaire == auxAvoir;
  // The finite forms, and eu and été, are padded in the cells.
  const int code = CodeAuxiliaireNonFini(motAuxiliaire);
  const bool cadre = code == 0 || code == 2 || code == 5;
  const std::string participe = SansAccord(motPrincipal);
  const std::string forme = (cadre ? Cadrer(motAuxiliaire, LargeurAuxiliaire) : motAuxiliaire) + " " + participe;

  const std::string p = PoserSansTrema(participe);
  if (p == "eu")
    EssayerCandidat("avoir");
  else if (p == "été")
    EssayerCandidat("être");
  else
    AnalyserParticipe(p);
  VerifierCandidats([&](const std::string&, const THypothese& h, TArrayDesinence& trouvees) {
    return VerifierCompose(h, forme, motPrincipal, trouvees);
  });
  return crTrouve;
}

bool EstMaudit(std::string_view mot) {
  for (std::string_view forme : {"maudit", "maudite", "maudits", "maudites"})
    if (mot == forme) return true;
  return false;
}

// Checks the auxiliary words of a passive form; crTrouve when they fit.
int VerifierAuxiliairesPassifs(std::string_view premierMot, std::string_view deuxiemeMot, bool troisMots) {
  const std::optional<TAuxiliaire> auxiliaire = AuxiliaireDuMot(troisMots ? premierMot : deuxiemeMot);
  if (!auxiliaire) return crAuxiliaireInconnu;
  if (troisMots && *auxiliaire != auxAvoir) return crPremierMotAvoir;
  if (troisMots && deuxiemeMot != FormesAuxiliaires[auxEtre][afParPas]) return crDeuxiemeMotEte;
  if (!troisMots && *auxiliaire != auxEtre) return crConfusionAuxiliaire;
  return crTrouve;
}

bool EstAuxiliaireNonFiniSansCadre(std::string_view mot) {
  const int code = CodeAuxiliaireNonFini(mot);
  return code == 1 || code == 3 || code == 4 || code == 6;
}

// Two or three words in the passive voice: être (or avoir été) and a participle.
int AnalyserPassif(const std::vector<std::string>& mots, std::string_view texteRecherche) {
  const bool troisMots = mots.size() == 3;
  const std::string premierMot = troisMots ? Couper(mots[0], LongueurMaxAuxiliaire) : std::string();
  const std::string deuxiemeMot = Couper(mots[troisMots ? 1 : 0], LongueurMaxAuxiliaire);
  const std::string participeSaisi = Couper(mots.back(), LongueurMaxParticipe);
  // A passive participle in maudi- is one of the four forms of maudit.
  if (participeSaisi.starts_with("maudi") && !EstMaudit(participeSaisi)) return crIntrouvable;
  CommencerPasse();
  ModePassif = true;
  AnalyserForme(participeSaisi);
  if (const int code = VerifierAuxiliairesPassifs(premierMot, deuxiemeMot, troisMots); code != crTrouve) return code;

  const std::string& auxiliaire = troisMots ? premierMot : deuxiemeMot;
  std::string forme = EstAuxiliaireNonFiniSansCadre(auxiliaire) ? auxiliaire : Cadrer(auxiliaire, LargeurAuxiliaire);
  forme += " ";
  if (troisMots) forme += deuxiemeMot + " ";
  forme += ParticipesSpeciaux(SansAccord(participeSaisi));

  int code = crIntrouvable;
  VoixCourante = vPassive;
  for (const auto& [infinitif, hypothese] : ListeCandidats) {
    TInfoVerbe v;
    ChercherVerbe(v, infinitif);
    TArrayDesinence trouvees;
    if (!PassifExceptionnel(v) || !VerifierPassif(v, texteRecherche, forme, participeSaisi, troisMots, trouvees))
      continue;
    code = crTrouve;
    if (TDesinence* resultat = ListeResultats.Chercher(infinitif))
      resultat->Desinences.insert(resultat->Desinences.end(), trouvees.begin(), trouvees.end());
    else
      ListeResultats.Ajouter(infinitif, {std::move(trouvees)});
  }
  return code;
}

int RechercherDansLOrthographe(std::string_view texte) {
  CommencerPasse();
  ListeResultats.Vider();
  const std::string texteRecherche = Rogner(Couper(SansDoublesEspaces(texte), LongueurMaxTexte));
  if (texteRecherche.empty()) return crTexteVide;
  if (ContientControleOuOctetInvalide(texte)) return crIntrouvable;  // no form holds such bytes
  const std::vector<std::string> mots = Mots(texteRecherche);
  if (mots.size() > 3) return crTropDeMots;

  const TGenreMasculin masculin;
  ModePassif = false;
  ControleAuxiliaire = mots.size() == 2;
  if (mots.size() == 1) return AnalyserMotSeul(mots[0]);
  int code = crIntrouvable;
  if (mots.size() == 2) {
    code = AnalyserFormeComposee(mots);
    if (code == crTrouve && ListeResultats.EstVide()) code = crIntrouvable;
  }
  ControleAuxiliaire = false;
  const int passif = AnalyserPassif(mots, texteRecherche);
  if (passif == crTrouve || mots.size() == 3 || code != crTrouve) code = passif;
  return code;
}

// The spelling in force for the engine, switched for one search and restored after it.
class TAutreOrthographe {
 public:
  TAutreOrthographe() : nouvelle_(NouvelleOrthographe) { Choisir(!nouvelle_); }
  ~TAutreOrthographe() { Choisir(nouvelle_); }
  TAutreOrthographe(const TAutreOrthographe&) = delete;
  TAutreOrthographe& operator=(const TAutreOrthographe&) = delete;

 private:
  static void Choisir(bool nouvelle) {
    NouvelleOrthographe = nouvelle;
    ChoisirAccentInversion(nouvelle);
  }
  bool nouvelle_;
};

}  // namespace

int RechercherInfinitif(std::string_view texte) {
  const int code = RechercherDansLOrthographe(texte);
  if (code != crIntrouvable) return code;
  // Both spellings are right since 1990: a form of the other one is found without the switch.
  const TAutreOrthographe autre;
  return RechercherDansLOrthographe(texte) == crTrouve ? crTrouve : code;
}

void LibererRecherche() {
  CommencerPasse();
  ListeResultats.Vider();
  OublierConjugaisons();
}
