// Verification of the candidates: one-word forms against the simple tenses and
// participles, active compound forms, passive forms.
#include "search/VerificationCandidats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Pronoms.h"
#include "lexicon/DescriptionVerbe.h"

namespace {

bool RetirerPremier(std::string& cellule, std::string_view texte) {
  // The cell layout puts the part sought first most of the time.
  const std::size_t position = cellule.starts_with(texte) ? 0 : cellule.find(texte);
  if (position == std::string::npos) return false;
  cellule.erase(position, texte.size());
  return true;
}

// The reflexive pronoun of the cell, tried row by row of PronomsReflechis.
bool RetirerReflechi(std::string& cellule, int personne) {
  for (int ligne = trNonElide; ligne <= trPostPose; ++ligne) {
    const std::string& pronom = PronomsReflechis[ligne][personne];
    if (!pronom.empty() && RetirerPremier(cellule, pronom)) return true;
  }
  return false;
}

void AjouterEntree(TArrayDesinence& entrees, int temps, int personne, TVoix voix) {
  entrees.push_back({static_cast<TTemps>(temps), static_cast<TPersonne>(personne), voix});
}

std::string_view SansBlancsFinaux(std::string_view cellule) {
  const std::size_t fin = cellule.find_last_not_of(' ');
  return fin == std::string_view::npos ? std::string_view() : cellule.substr(0, fin + 1);
}

// The cells a word is compared with, up to the participles, as RetirerPronoms leaves them:
// their texts one after the other and their lengths apart, so that the few cells of the
// word's length are found without reading the others. The forms of avoir and être are kept
// without the padding they have as auxiliaries.
constexpr int NbCellulesSimples = (TpParPas + 1) * NbPersonnes;
static_assert(LongueurMaxVbCnj <= UINT8_MAX, "a cell's length fits a byte");
struct TCellulesSimples {
  std::array<std::uint8_t, NbCellulesSimples> Longueurs;
  std::array<std::uint16_t, NbCellulesSimples> Debuts;
  std::string Textes;

  void Remplir(const tTableVbCnj& table, bool auxiliaire) {
    Textes.clear();
    for (int k = 0; k < NbCellulesSimples; ++k) {
      const std::string& cellule = table[k / NbPersonnes][k % NbPersonnes];
      const std::string_view texte = auxiliaire ? SansBlancsFinaux(cellule) : std::string_view(cellule);
      Debuts[k] = static_cast<std::uint16_t>(Textes.size());
      Longueurs[k] = static_cast<std::uint8_t>(texte.size());
      Textes += texte;
    }
  }
};

// The cells of the conjugations verified lately: from form to form the same verbs come back
// (aime, aimes, aimons), and conjugating is most of a verification. The keys are kept apart
// from the cells so that looking one up stays within a few cache lines.
struct TCleConjugaison {
  TInfoVerbe Verbe;
  TVoix Voix;
  bool NouvelleOrthographe;
};
constexpr std::size_t NbConjugaisonsRetenues = 64;
std::vector<TCleConjugaison> ClesRetenues;
std::vector<TCellulesSimples> CellulesRetenues;
std::size_t ProchaineRemplacee = 0;

const TCellulesSimples& CellulesSimples(const TInfoVerbe& verbe, TVoix voix) {
  // From the latest kept backwards: a verb comes back mostly for the next forms.
  const std::size_t n = ClesRetenues.size();
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t j = (ProchaineRemplacee + n - i) % n;
    const TCleConjugaison& c = ClesRetenues[j];
    if (c.Verbe.Infinitif == verbe.Infinitif && c.Voix == voix && c.NouvelleOrthographe == NouvelleOrthographe &&
        c.Verbe.Param == verbe.Param)
      return CellulesRetenues[j];
  }
  TInfoVerbe v = verbe;
  // The personal compound tenses are not compared: they are not written.
  TTpComposeSet composes;
  for (TTemps t : {TpInfPas, TpParPas})
    if (v.Param.TempsComposes.Contient(t)) composes.Inclure(t);
  v.Param.TempsComposes = composes;
  VoixCourante = voix;
  FlechirVerbe(v);
  RetirerPronoms(voix);
  // Filled in order, then the oldest is replaced.
  if (ClesRetenues.size() < NbConjugaisonsRetenues) {
    ClesRetenues.emplace_back();
    CellulesRetenues.emplace_back();
  }
  const std::size_t j = ProchaineRemplacee;
  ProchaineRemplacee = (ProchaineRemplacee + 1) % NbConjugaisonsRetenues;
  ClesRetenues[j] = {verbe, voix, NouvelleOrthographe};
  CellulesRetenues[j].Remplir(TableConjugaison, verbe.Infinitif == "avoir" || verbe.Infinitif == "être");
  return CellulesRetenues[j];
}

void ComparerCellulesSimples(const TInfoVerbe& v, TVoix voix, std::string_view w, TArrayDesinence& trouvees) {
  const TCellulesSimples& cellules = CellulesSimples(v, voix);
  for (int k = 0; k < NbCellulesSimples; ++k)
    if (cellules.Longueurs[k] == w.size() &&
        std::string_view(cellules.Textes).substr(cellules.Debuts[k], w.size()) == w)
      AjouterEntree(trouvees, k / NbPersonnes, k % NbPersonnes, voix);
}

// Cells of the participle row: masculine and feminine singular, then plural.
enum TCelluleParticipe { cpMasSing, cpFemSing, cpMasPlu, cpFemPlu };
using TParticipes = std::array<std::string, 4>;

// The typed participle agrees as a passive of that person may.
bool ParticipePermis(std::string_view saisi, int personne, const TParticipes& pp, TAccordParPas accord) {
  auto est = [&](TCelluleParticipe c) { return !pp[c].empty() && pp[c] == saisi; };
  switch (personne) {
    case pJe:
    case pTu:
    case pIl:
      return est(cpMasSing) || est(cpFemSing);
    case pNous:
    case pIls:
      return est(cpMasPlu) || est(cpFemPlu) || (accord == apInvarComp && est(cpMasSing));
    default:
      return est(cpMasSing) || est(cpFemSing) || est(cpMasPlu) || est(cpFemPlu);
  }
}

}  // namespace

void OublierConjugaisons() {
  ClesRetenues.clear();
  CellulesRetenues.clear();
  ProchaineRemplacee = 0;
}

void RetirerPronoms(TVoix voix) {
  for (TTemps t : {TpSubPre, TpSubImp})
    for (int p = 0; p < NbPersonnes; ++p)
      RetirerPremier(TableConjugaison[t][p], EstTroisiemePersonne(static_cast<TPersonne>(p)) ? TexteQuElide : TexteQue);
  static constexpr TTemps TempsAvecSujet[] = {TpParPre, TpIndPre, TpIndImp, TpIndPsi, TpIndFsi,
                                              TpSubPre, TpSubImp, TpCndPre, TpParPas};
  for (TTemps t : TempsAvecSujet) {
    for (int p = 0; p < NbPersonnes; ++p) {
      std::string& cellule = TableConjugaison[t][p];
      if (!cellule.empty() && !RetirerPremier(cellule, PronomsSujets[p]) && p == pJe)
        RetirerPremier(cellule, PronomJe(true));
    }
  }
  if (voix != vPronominale) return;
  for (int t = TpInfPre; t <= TpParPas; ++t) {
    if (t == TpInfPas) continue;
    for (int p = 0; p < NbPersonnes; ++p) {
      std::string& cellule = TableConjugaison[t][p];
      if (cellule.empty() || RetirerReflechi(cellule, p)) continue;
      // The infinitive and the present participle carry the prefix "se " or "s'".
      if (p == 0 && (t == TpInfPre || t == TpParPre) && !RetirerPremier(cellule, "se ")) RetirerPremier(cellule, "s'");
    }
  }
}

void Dedoublonner(TArrayDesinence& entrees) {
  TArrayDesinence uniques;
  for (const TInfoDesinence& e : entrees)
    if (std::find(uniques.begin(), uniques.end(), e) == uniques.end()) uniques.push_back(e);
  if (uniques.size() == entrees.size()) return;
  auto texte = [](const TInfoDesinence& e) {
    return std::to_string(e.Temps) + ";" + std::to_string(e.Personne) + ";" + std::to_string(e.Voix);
  };
  std::sort(uniques.begin(), uniques.end(), [&](const auto& a, const auto& b) { return texte(a) < texte(b); });
  entrees = std::move(uniques);
}

bool VerifierSimple(const std::string& infinitif, const THypothese& h, std::string_view w, TArrayDesinence& trouvees) {
  // mû, dû and crû belong to one verb each; the others write mu, du, cru.
  if ((w == "mû" && infinitif != "mouvoir") || (w == "dû" && !ContientTexte("devoir", infinitif)) ||
      (w == "crû" && infinitif == "croire"))
    return false;
  ComparerCellulesSimples(h.VerbeCandidat, h.Voix, w, trouvees);
  if (ADeuxConjugaisons(h.VerbeCandidat)) {
    TInfoVerbe seconde = h.VerbeCandidat;
    ChoisirConjugaison(seconde, 1);
    ComparerCellulesSimples(seconde, h.Voix, w, trouvees);
    Dedoublonner(trouvees);
  }
  return !trouvees.empty();
}

bool VerifierCompose(const THypothese& h, std::string_view forme, std::string_view participeSaisi,
                     TArrayDesinence& trouvees) {
  VoixCourante = h.Voix;
  TInfoVerbe v = h.VerbeCandidat;
  FlechirVerbe(v);
  const TParamVerbe& p = h.VerbeCandidat.Param;
  const bool accord = p.AccordParPas != apInvarPar && p.Auxiliaire == auxEtre &&
                      !(h.Voix == vPronominale && EstPronominalFacultatif(p.Attributs));
  RetirerPronoms(h.Voix);
  const bool feminin = FinitParEMuet(participeSaisi);
  const bool formeAuPluriel = forme.ends_with('s');
  for (int t = TpInfPas; t <= TpCndPf2; ++t)
    for (int personne = 0; personne < NbPersonnes; ++personne) {
      const std::string& cellule = TableConjugaison[t][personne];
      const bool egalite = t == TpInfPas || t == TpParPas;
      if (egalite ? cellule != forme : !ContientTexte(forme, cellule)) continue;
      // "sommes allé" lies inside "nous sommes allés": the final s must agree.
      if ((personne == pNous || personne == pIls) &&
          (accord ? !formeAuPluriel && cellule.ends_with('s') : formeAuPluriel && !cellule.ends_with('s')))
        continue;
      if (feminin && !accord) continue;
      AjouterEntree(trouvees, t, personne, VoixCourante);
    }
  return !trouvees.empty();
}

bool VerifierPassif(TInfoVerbe v, std::string_view texte, std::string forme, std::string_view participeSaisi,
                    bool troisMots, TArrayDesinence& trouvees) {
  v.Infinitif = SansMarquePronominale(v.Infinitif);
  VoixCourante = vActive;
  FlechirVerbe(v);
  const std::array<std::string, NbPersonnes>& ligne = TableConjugaison[TpParPas];
  const TParticipes participes = {ligne[cpMasSing], ligne[cpFemSing], ligne[cpMasPlu], ligne[cpFemPlu]};
  VoixCourante = vPassive;
  FlechirVerbe(v);
  if (v.Infinitif == "croire" && forme.ends_with("û")) forme = SansFinPlus(forme, 1, "u");
  for (TTemps t : {TpInfPre, TpInfPas, TpParPre, TpParPas})
    for (int p = 0; p < NbPersonnes; ++p)
      if (TableConjugaison[t][p] == texte) {
        AjouterEntree(trouvees, t, p, vPassive);
        return true;
      }
  const TTemps premier = troisMots ? TpImpPas : TpImpPre, dernier = troisMots ? TpCndPf2 : TpCndPre;
  for (int t = premier; t <= dernier; ++t)
    for (int p = 0; p < NbPersonnes; ++p)
      if (ContientTexte(forme, TableConjugaison[t][p]) &&
          ParticipePermis(participeSaisi, p, participes, v.Param.AccordParPas))
        AjouterEntree(trouvees, t, p, vPassive);
  return !trouvees.empty();
}
