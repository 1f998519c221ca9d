// The search criteria records.
#include "search/ParamGrep.h"

namespace {

TParamGrep Defauts() {
  TParamGrep criteres;
  // All three groups are set, so GroupeEcarte drops no verb by default.
  criteres.GroupesRecherches.set(1).set(2).set(3);
  criteres.CritereAccordPP = gacpIndifferent;
  criteres.CritereAuxiliaire = gauxAvoirOuEtre;
  return criteres;
}

}  // namespace

const TParamGrep CriteresParDefaut = Defauts();
TParamGrep CriteresRecherche = Defauts();
// Since it differs from CriteresParDefaut, the first FiltrerVerbes never returns nothing.
TParamGrep CriteresAppliques;

void VerifierValeursCriteres(const TParamGrep& criteres) {
  // A value above the last enumerator is out of range.
  if (criteres.CritereAuxiliaire > gauxAvoirOuEtre) throw ECritereInconnu(std::string(rserrauxinconnu));
  if (criteres.CritereAccordPP > gacpIndifferent) throw ECritereInconnu(std::string(rserrppinconnu));
}
