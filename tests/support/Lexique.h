// The program's lexicon, written at build time, loaded once for the tests that need it.
#pragma once

#include "lexicon/Lexique.h"

inline void ChargerLexiqueDuProgramme() {
  static const bool charge = [] {
    ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
    ListeVerbes.Trier();
    return true;
  }();
  (void)charge;
}
