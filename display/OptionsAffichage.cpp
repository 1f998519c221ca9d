// The option tool bars of the display windows.
#include "display/OptionsAffichage.h"

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"

// Writes into the verb: for a verb that takes both auxiliaries, any voice other than active sets
// its auxiliary to être, and the avoir button is then hidden and never pressed; a verb with one
// fixed auxiliary loses the whole auxiliary panel.
TEtatOptions EtatOptions(TInfoVerbe& verbe) {
  TEtatOptions e;
  TParamVerbe& p = verbe.Param;
  if (p.TypeAux == taAvoirEtre) {
    if (VoixCourante != vActive) p.Auxiliaire = auxEtre;
    e.AvoirVisible = VoixCourante == vActive;
    e.AvoirEnfonce = e.AvoirVisible && p.Auxiliaire == auxAvoir;
  } else {
    e.PanneauAuxiliaire = false;
  }
  e.BarreVoix = VoixModifiable(verbe);
  e.PassifDisponible = e.BarreVoix && PassifExceptionnel(verbe);
  e.PronominalDisponible = e.BarreVoix && PronominalPossible(verbe);
  e.Elision = ElisionDuVerbe(verbe);
  e.OrdreEnfonce = !OrdrePronoms;
  e.GenreEnfonce = GenrePronom == 3;

  // A verb that has nothing but its infinitive.
  if (EstDefectif(p.Attributs) && p.TempsSimples == TTpSimpleSet{TpInfPre} && p.TempsComposes.EstVide())
    e.PanneauAuxiliaire = e.PanneauVoix = e.PanneauPronom = false;
  // An impersonal verb limited to some persons keeps the pronoun panel and the order button only
  // when it has both il and ils; its gender button is hidden in every case.
  if (EstImpersonnel(p.Attributs) && p.Personnes != ToutesPersonnes) {
    const bool ilIls = p.Personnes.Contient(pIl) && p.Personnes.Contient(pIls);
    e.PanneauPronom = e.PanneauPronom && ilIls;
    e.OrdreVisible = ilIls;
    e.GenreVisible = false;
  }
  return e;
}
