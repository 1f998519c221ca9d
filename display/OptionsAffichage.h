// What the option tool bars of the display windows offer for a verb: auxiliary, voice,
// pronoun gender and order, as ConfigurerOptions sets them up.
#pragma once

#include "lexicon/ParametresVerbe.h"

struct TEtatOptions {
  bool PanneauAuxiliaire = true;
  bool PanneauVoix = true;
  bool PanneauPronom = true;
  bool AvoirVisible = true;
  bool AvoirEnfonce = false;  // être is down otherwise
  bool BarreVoix = false;
  bool PassifDisponible = false;
  bool PronominalDisponible = false;
  bool OrdreVisible = true;
  bool OrdreEnfonce = false;
  bool GenreVisible = true;
  bool GenreEnfonce = false;
  bool Elision = false;
};

// The options for the verb in VoixCourante, GenrePronom and OrdrePronoms; outside the
// active voice a verb with both auxiliaries is switched to être.
TEtatOptions EtatOptions(TInfoVerbe& verbe);
