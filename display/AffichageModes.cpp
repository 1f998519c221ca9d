// What the mood and global windows show.
#include "display/AffichageModes.h"

#include "base/Libelles.h"
#include "base/Typographie.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FormesPhrase.h"
#include "display/AffichageTemps.h"

// Starts affirmative. AjouterVariantesPresent reads it and adds pouvoir's variant only while it is
// affirmative or negative.
TForme FormeAffichee = fAffirmative;
bool InfoVerbeRemplie = false;

namespace {

constexpr std::optional<TTemps> X = std::nullopt;

}  // namespace

// One row per mood, indicative first. Memos[k] fills memTemps(k+1), and BoiteDuMemo places it. For
// the indicative, memo 1 (passé composé) lands in box 4 and memo 6 (futur simple) in box 3,
// matching LegendesBoitesMode. An X hides its box, as for the imperative's memos 2 to 7.
const std::array<TModeAffiche, NbModes> ModesAffiches = {{
    {{TpIndPre, TpIndPco, TpIndImp, TpIndPqp, TpIndPsi, TpIndPan, TpIndFsi, TpIndFan},
     "Passé composé",
     "Plus-que-parfait"},
    {{TpSubPre, TpSubPas, TpSubImp, TpSubPqp, X, X, X, X}, "Passé", "Plus-que-parfait"},
    {{TpCndPre, TpCndPf1, X, TpCndPf2, X, X, X, X}, "Passé 1re forme", "Passé 2e forme"},
    {{TpImpPre, TpImpPas, X, X, X, X, X, X}, "Passé", nullptr},
    {{TpInfPre, TpInfPas, X, X, X, X, X, X}, "Passé", nullptr},
    {{TpParPre, TpParPas, X, X, X, X, X, X}, "Passé", nullptr},
}};

const std::array<const char*, NbBoitesMode> LegendesBoitesMode = {
    "Présent",       "Imparfait",        "Passé simple",    "Futur simple",
    "Passé composé", "Plus-que-parfait", "Passé antérieur", "Futur antérieur"};

// Even memos go to the left column and odd ones to the right: memo 4 gives box 2, memo 5 gives 4 +
// 2 = 6.
int BoiteDuMemo(int memo) { return memo % 2 == 0 ? memo / 2 : 4 + memo / 2; }

TLignesMemo LignesMemo(const tTableVbCnj& copie, TTemps t) {
  TLignesMemo lignes;
  const auto personnes = PersonnesDesLignes(OrdreStandard(t));
  for (int k = 0; k < NbPersonnes; ++k) lignes[k] = TexteAffiche(copie[t][personnes[k]]);
  return lignes;
}

void AjouterVariantesPresent(const tTableVbCnj& copie, TLignesMemo& lignes) {
  const TInfoVerbe& v = VerbeCourant;
  const std::string& je = copie[TpIndPre][pJe];
  const std::string& il = copie[TpIndPre][pIl];
  if (v.Param.Modele == ModelePouvoir && VoixCourante == vActive &&
      (FormeAffichee == fAffirmative || FormeAffichee == fNegative) && !je.empty())
    lignes[0] = TexteAffiche(je + VariantePuis(je));
  if (v.Param.Modele == ModeleClore && VoixCourante != vPassive && v.Infinitif != "clore" && !il.empty())
    lignes[2] = TexteAffiche(il + VarianteOt(il));
}

// Skips empty lines and the two placeholder messages, so only real forms gain the veuille variant.
void AjouterVariantesImperatif(TLignesMemo& lignes) {
  if (VerbeCourant.Param.Modele != ModeleVouloir || VoixCourante != vActive) return;
  for (std::string& ligne : lignes)
    if (!ligne.empty() && ligne != rsmessnotemps && ligne != rsmessnoforme)
      ligne += TexteAffiche(VarianteVeuille(ligne));
}

void TasserImperatif(TLignesMemo& lignes) {
  if (!lignes[0].empty()) return;
  lignes[0] = std::move(lignes[1]);
  lignes[1] = std::move(lignes[3]);
  lignes[2] = std::move(lignes[4]);
  lignes[3].clear();
  lignes[4].clear();
}

void RemonterParticipeCompose(TLignesMemo& lignes) {
  lignes[4] = std::move(lignes[5]);
  lignes[5].clear();
}

// The active voice, or the pronominal voice with the present, gives an empty hint.
std::string IndiceInfinitif(const TLignesMemo& lignes, TTemps t, TVoix voix) {
  if (voix != vPassive && !(voix == vPronominale && t == TpInfPas)) return {};
  return lignes[0] + "\n" + lignes[1] + "\n" + lignes[2] + "\n" + lignes[3];
}

std::array<std::string, 4> TextesStatut(TMode mode) {
  std::string nomMode = LibellesModes[mode];
  nomMode[0] = static_cast<char>(nomMode[0] - 'A' + 'a');  // every mood name begins with a plain capital
  // GenrePronom is read as a gender-and-number value and reduced to a gender index into
  // LibellesGenres.
  const int genre = GenreDeGenreNombre(static_cast<TGenreNombre>(GenrePronom));
  return {TexteAffiche(" Voix " + LibellesVoix[VoixCourante]), TexteAffiche(" Mode " + nomMode),
          TexteAffiche(" Forme " + LibellesFormes[FormeAffichee]), TexteAffiche(" Genre " + LibellesGenres[genre])};
}

namespace {

constexpr std::optional<TMemoGlobal> Aucun = std::nullopt;

}  // namespace

const std::array<TGroupeGlobal, NbModes> GroupesGlobaux = {{
    {"gbModeInd",
     ModeInd,
     {TMemoGlobal{"memIndPre", "Présent", TpIndPre}, TMemoGlobal{"memIndImp", "Imparfait", TpIndImp},
      TMemoGlobal{"memIndPSi", "Passé simple", TpIndPsi}, TMemoGlobal{"memIndFsi", "Futur simple", TpIndFsi},
      TMemoGlobal{"memIndPCo", "Passé composé", TpIndPco}, TMemoGlobal{"memIndPqP", "Plus-que-parfait", TpIndPqp},
      TMemoGlobal{"memIndPan", "Passé antérieur", TpIndPan}, TMemoGlobal{"memIndFan", "Futur antérieur", TpIndFan}}},
    {"gbModeSub",
     ModeSub,
     {TMemoGlobal{"memSubPre", "Présent", TpSubPre}, TMemoGlobal{"memSubImp", "Imparfait", TpSubImp},
      TMemoGlobal{"memSubPas", "Passé", TpSubPas}, TMemoGlobal{"memSubPqP", "Plus-que-parfait", TpSubPqp}, Aucun, Aucun,
      Aucun, Aucun}},
    {"gbModeCnd",
     ModeCnd,
     {TMemoGlobal{"memCndPre", "Présent", TpCndPre}, TMemoGlobal{"memCndPf1", "Passé 1re forme", TpCndPf1},
      TMemoGlobal{"memCndPf2", "Passé 2e forme", TpCndPf2}, Aucun, Aucun, Aucun, Aucun, Aucun}},
    {"gbModeImp",
     ModeImp,
     {TMemoGlobal{"memImpPre", "Présent", TpImpPre}, TMemoGlobal{"memImpPas", "Passé", TpImpPas}, Aucun, Aucun, Aucun,
      Aucun, Aucun, Aucun}},
    {"gbModeInf",
     ModeInf,
     {TMemoGlobal{"memInfPre", "Présent", TpInfPre}, TMemoGlobal{"memInfPas", "Passé", TpInfPas}, Aucun, Aucun, Aucun,
      Aucun, Aucun, Aucun}},
    {"gbModePar",
     ModePar,
     {TMemoGlobal{"memParPre", "Présent", TpParPre}, TMemoGlobal{"memParPas", "Passé", TpParPas}, Aucun, Aucun, Aucun,
      Aucun, Aucun, Aucun}},
}};

// Variants are added before the imperative is packed, so they stay with their forms when lines
// move. The participle's shift applies to the past only.
TLignesMemo LignesGlobales(const tTableVbCnj& copie, TTemps t) {
  TLignesMemo lignes = LignesMemo(copie, t);
  if (t == TpIndPre) AjouterVariantesPresent(copie, lignes);
  if (t == TpImpPre) AjouterVariantesImperatif(lignes);
  if (t == TpImpPre || t == TpImpPas) TasserImperatif(lignes);
  if (t == TpParPas) RemonterParticipeCompose(lignes);
  return lignes;
}
