// The conjugation table in one sentence form, as the mood and global displays show it:
// every cell rewritten from TableConjugaison, compacted, and tenses without forms marked.
#pragma once

#include "conjugation/FlechirVerbe.h"

extern const char* const rsmessnotemps;  // "Ce temps est inusité pour ce verbe."
extern const char* const rsmessnoforme;  // "Inusitée pour ce mode et ce temps."

class TDataCnj {
 public:
  explicit TDataCnj(tTableVbCnj& copie) : copie_(copie) {}
  // ElisionPossible of the verb; "ne" elides before its mute h.
  bool ElisionVerbe = false;

  void Construire(TForme forme);
  void ConstruireAffirmative() { Construire(fAffirmative); }
  void ConstruireNegative() { Construire(fNegative); }
  void ConstruireInterrogative() { Construire(fInterrogative); }
  void ConstruireInterronegative() { Construire(fInterronegative); }

  bool TempsNonVide(TTemps t) const;
  void CompacterTemps(TTemps t);
  void MarquerTempsInusite(TTemps t);
  void MarquerFormeInusitee(TTemps t);

 private:
  tTableVbCnj& copie_;
  std::string tampon_;
};
