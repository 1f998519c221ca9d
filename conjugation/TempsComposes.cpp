// Compound tenses: the participle row with its agreement forms, auxiliary + participle for
// every compound tense, the passive built on être, and the last touches of the table.
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/Auxiliaires.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Flexion.h"
#include "conjugation/Pronoms.h"

namespace {

// The participle row: 0 masculine singular, 1 feminine singular, 2 masculine plural,
// 3 feminine plural, 5 the compound participle.
constexpr int CelluleParticipeCompose = 5;

// "en " for the pronominal aller, whose participle is then "allé".
std::string PrefixeEn() { return EstEnAller() ? "en " : ""; }

std::string ParticipeSansEn(const std::string& participe) {
  // Only a participle that is exactly "en allé" loses its "en ".
  return participe == "en allé" ? std::string("allé") : participe;
}

// Fills cells 1 to 3 from the masculine singular form. apInvarComp, and any apVarCompIrr
// participle not matched below, leaves those cells as they are.
void FormesAccord(std::array<std::string, NbPersonnes>& row, const std::string& pp) {
  switch (FlexionCourante.AccordParPas) {
    case apInvarPar:
    case apVarComp:
      row[1] = pp + "e";
      row[3] = pp + "es";
      // The masculine plural does not add a second s: "pris" stays "pris".
      row[2] = pp.ends_with("s") ? pp : pp + "s";
      break;
    case apVarCompIrr:
      if (DernierCaractere(pp) == "û" || (pp == "mu" && NouvelleOrthographe)) {
        // "dû" gives the base "du", so the forms are due, dus and dues; "mu" gives mue, mus and
        // mues.
        const std::string base = SansFinPlus(pp, 1, "u");  // dû: due, dus, dues
        row[1] = base + "e";
        row[2] = base + "s";
        row[3] = base + "es";
      } else if (pp == "absous" || pp.ends_with("dissous")) {
        const std::string base = SansFinPlus(pp, 1, "t");  // absoute, absoutes
        row[1] = base + "e";
        // The masculine plural stays "absous", while the feminine forms switch to t: absoute,
        // absoutes.
        row[2] = pp;
        row[3] = base + "es";
      } else if (pp == "absout" || pp.ends_with("dissout")) {
        row[1] = pp + "e";
        row[2] = pp + "s";
        row[3] = pp + "es";
      }
      break;
    case apInvarComp:
      break;
  }
}

// The row is cleared first, so cells left empty by FormesAccord do not keep text from an earlier
// verb.
void FormesParticipe(TAuxiliaire aux) {
  std::array<std::string, NbPersonnes>& row = TableConjugaison[TpParPas];
  const std::string pp = ParticipeSansEn(FlexionCourante.ParticipePasse);
  ViderLigne(row);
  row[0] = pp;
  FormesAccord(row, pp);
  // The participle agrees as in the other compound forms: étant allée, s'étant absentée.
  const std::string& accorde = AccordActif && GenreEffectif == 3 && !row[1].empty() ? row[1] : pp;
  // Cell 5 is the auxiliary's present participle followed by the participle, with "s'" and "en "
  // in front for the pronominal voice.
  row[CelluleParticipeCompose] = (VoixFlexion == vPronominale ? "s'" + PrefixeEn() : std::string()) +
                                 std::string(FormesAuxiliaires[aux][afParPre]) + " " + accorde;
}

// Chooses the reflexive pronoun row: none outside the pronominal voice; for s'en aller, elided
// forms such as m'en; elided forms for tu and il in the passé composé; elided forms for je, tu, il
// and ils in the pluperfect; full forms elsewhere.
TTypeReflechi LigneReflechieComposee(TTemps c) {
  if (VoixFlexion != vPronominale) return trVide;
  if (EstEnAller()) return trElideJeTuIlIls;  // je m'en suis allé
  if (c == TpIndPco) return trElideTuIl;
  if (c == TpIndPqp) return trElideJeTuIlIls;
  return trNonElide;
}

void ConstruireTempsCompose(TTemps c, TTemps t, TAuxiliaire aux, const std::string& s, const std::string& pl) {
  const TTypeReflechi ligne = LigneReflechieComposee(c);
  PronomsSujets[pJe] =
      PronomJe(VoixFlexion != vPronominale && CommenceParVoyelle(FormeAuxiliaire(aux, t, pJe)));  // j'ai, je suis
  const std::string prefixe = PrefixeEn();
  for (int p = 0; p < NbPersonnes; ++p) {
    const auto personne = static_cast<TPersonne>(p);
    std::string& cellule = TableConjugaison[c][p];
    cellule.clear();
    if (!FlexionCourante.Personnes.Contient(personne)) continue;
    const bool que = c == TpSubPas || c == TpSubPqp;
    const std::string_view textesQue = !que ? "" : p == pIl || p == pIls ? TexteQuElide : TexteQue;
    // Singular persons take s and plural persons take pl, both chosen by the caller for agreement.
    const std::string& participe = EstPersonneSinguliere(personne) ? s : pl;
    Assembler(cellule, textesQue, PronomsSujets[p], PronomsReflechis[ligne][p], prefixe,
              FormeAuxiliaire(aux, t, personne), " ", participe);
  }
}

void RetirerPremier(std::string& cellule, std::string_view texte) {
  // Only the first occurrence is removed; a cell without the text is left unchanged.
  const std::size_t position = cellule.find(texte);
  if (position != std::string::npos) cellule.erase(position, texte.size());
}

}  // namespace

void ConjuguerTempsComposes(TInfoFlexionVerbe& f, TAuxiliaire aux, TTpComposeSet temps) {
  // For models 1 and 2 ParticipePasse is not computed here, so it must already be set.
  if (f.ModeleInterne != 1 && f.ModeleInterne != 2) CalculerParticipePasse(f);
  if (temps.Contient(TpParPas)) FormesParticipe(aux);

  const std::array<std::string, NbPersonnes>& participes = TableConjugaison[TpParPas];
  std::string s = participes[0], pl = participes[2];
  if (AccordActif && GenreEffectif == 3) {
    s = participes[1];
    pl = participes[3];
  }
  // Without agreement, every person takes the masculine singular form.
  if (!AccordActif) s = pl = participes[0];

  for (int c = TpIndPco; c <= TpCndPf1; ++c)
    if (temps.Contient(static_cast<TTemps>(c)))
      ConstruireTempsCompose(static_cast<TTemps>(c), static_cast<TTemps>(c - NbTempsSimples), aux, s, pl);

  const std::string pp = ParticipeSansEn(f.ParticipePasse);
  if (temps.Contient(TpInfPas)) {
    TableConjugaison[TpInfPas][0] = VoixFlexion == vPronominale
                                        ? "s'" + PrefixeEn() + "être " + pp  // s'être lavé, s'en être allé
                                        : std::string(FormesAuxiliaires[aux][afInfinitif]) + " " + pp;
  }
  if (temps.Contient(TpImpPas) && VoixFlexion != vPronominale) {
    std::array<std::string, NbPersonnes>& imperatif = TableConjugaison[TpImpPas];
    // avoir's tu takes the first-person subjunctive form (aie); être takes its tu form (sois). In
    // the pronominal voice this row is left untouched.
    imperatif[pTu] = FormeAuxiliaire(aux, TpSubPre, aux == auxAvoir ? pJe : pTu) + " " + s;  // aie, sois
    imperatif[pNous] = FormeAuxiliaire(aux, TpSubPre, pNous) + " " + pl;
    imperatif[pVous] = FormeAuxiliaire(aux, TpSubPre, pVous) + " " + pl;
    for (TPersonne p : {pTu, pNous, pVous})
      if (!f.Personnes.Contient(p)) imperatif[p].clear();
  }
  if (temps.Contient(TpCndPf2)) {
    // The second past conditional reuses the pluperfect subjunctive cells when they exist, or
    // builds them on the imperfect subjunctive; either way the leading "que " or "qu' " is then
    // removed.
    if (temps.Contient(TpSubPqp))
      TableConjugaison[TpCndPf2] = TableConjugaison[TpSubPqp];
    else
      ConstruireTempsCompose(TpCndPf2, TpSubImp, aux, s, pl);
    for (int p = 0; p < NbPersonnes; ++p)
      RetirerPremier(TableConjugaison[TpCndPf2][p], p == pIl || p == pIls ? TexteQuElide : TexteQue);
  }
}

void AjouterParticipePassif(TTpSimpleSet simples, TTpComposeSet composes, TPersonneSet personnes,
                            const TTbParPasPassif& participes) {
  auto aLeTemps = [&](TTemps t) { return EstTempsSimple(t) ? simples.Contient(t) : composes.Contient(t); };
  for (int t = 0; t < NbTemps; ++t) {
    const auto temps = static_cast<TTemps>(t);
    if (!EstTempsPersonnel(temps)) continue;
    for (int p = 0; p < NbPersonnes; ++p) {
      const auto personne = static_cast<TPersonne>(p);
      std::string& cellule = TableConjugaison[t][p];
      // A cell is kept only if its tense and person are requested and it already holds a form; it
      // then gets the singular or plural passive participle, and every other cell is emptied.
      if (aLeTemps(temps) && personnes.Contient(personne) && !cellule.empty())
        cellule += " " + participes[EstPersonneSinguliere(personne) ? 0 : 2];
      else
        cellule.clear();
    }
  }
  for (TTemps t : {TpInfPre, TpInfPas, TpParPre}) {
    std::array<std::string, NbPersonnes>& row = TableConjugaison[t];
    const bool garde = aLeTemps(t) && !row[0].empty();
    // The infinitive and present participle rows keep only cell 0.
    for (int p = 1; p < NbPersonnes; ++p) row[p].clear();
    if (garde)
      row[0] += " " + participes[0];
    else
      row[0].clear();
  }
  std::array<std::string, NbPersonnes>& participe = TableConjugaison[TpParPas];
  const std::string ayantEte = participe[CelluleParticipeCompose];
  // Each agreement form becomes the compound prefix from cell 5 plus the passive form; an empty
  // passive form gives an empty cell, and cell 5 is then cleared.
  for (int i = 0; i < 4; ++i) participe[i] = ParticipesPassif[i].empty() ? "" : ayantEte + " " + ParticipesPassif[i];
  participe[CelluleParticipeCompose].clear();
}

namespace {

// The participle forms of row TpParPas with "ayant été" replaced (être aimée, étant aimés).
void RemplacerAyantEte(TTemps t, std::string_view par) {
  static constexpr std::string_view AyantEte = "ayant été";
  for (int i = 0; i < 4; ++i) {
    const std::string& forme = TableConjugaison[TpParPas][i];
    std::string resultat = forme;
    const std::size_t position = resultat.find(AyantEte);
    // Only the first occurrence is replaced; a form without "ayant été" is copied unchanged into
    // cells 0 to 3 of row t.
    if (position != std::string::npos) resultat.replace(position, AyantEte.size(), par);
    TableConjugaison[t][i] = resultat;
  }
}

}  // namespace

void FinaliserTable() {
  std::array<std::string, NbPersonnes>& passe = TableConjugaison[TpInfPas];
  const std::array<std::string, NbPersonnes>& participes = TableConjugaison[TpParPas];
  if (VoixFlexion == vPassive) {
    RemplacerAyantEte(TpInfPre, "être");
    RemplacerAyantEte(TpInfPas, "avoir été");
    RemplacerAyantEte(TpParPre, "étant");
  } else if (VoixFlexion == vPronominale) {
    const std::string en = PrefixeEn();  // s'en être allée, nous en être allés
    // Cells 2 and 3 both start with "nous"; cell 0 is not changed.
    const std::string debuts[4] = {"", "s'" + en + "être ", "nous " + en + "être ", "nous " + en + "être "};
    for (int i = 1; i < 4; ++i)
      if (!participes[i].empty()) passe[i] = debuts[i] + participes[i];
  } else if (FlexionCourante.Auxiliaire == auxEtre) {
    for (int i = 1; i < 4; ++i)
      if (!participes[i].empty()) passe[i] = "être " + participes[i];
  }
}
