// Building the table of a sentence form.
#include "conjugation/DataCnj.h"

#include "conjugation/FormesPhrase.h"
#include "lexicon/Texte.h"

const char* const rsmessnotemps = "Ce temps est inusité pour ce verbe.";
const char* const rsmessnoforme = "Inusitée pour ce mode et ce temps.";

bool TDataCnj::TempsNonVide(TTemps t) const {
  for (const std::string& cellule : copie_[t])
    if (!cellule.empty()) return true;
  return false;
}

void TDataCnj::CompacterTemps(TTemps t) {
  for (std::string& cellule : copie_[t]) cellule = CompacterForme(cellule);
}

void TDataCnj::MarquerTempsInusite(TTemps t) { copie_[t][pJe] = rsmessnotemps; }

void TDataCnj::MarquerFormeInusitee(TTemps t) {
  copie_[t] = {};
  copie_[t][pJe] = rsmessnoforme;
}

void TDataCnj::Construire(TForme forme) {
  const bool interrogation = forme == fInterrogative || forme == fInterronegative;
  for (int i = 0; i < NbTemps; ++i) {
    const auto t = static_cast<TTemps>(i);
    if (interrogation && !AdmetInterrogation(t)) {
      MarquerFormeInusitee(t);
      continue;
    }
    for (int p = 0; p < NbPersonnes; ++p)
      copie_[t][p] = FormeDePhrase(forme, VerbeCourant, TableConjugaison[t][p], p, t, VoixCourante, ElisionVerbe);
    if (TempsNonVide(t))
      CompacterTemps(t);
    else
      MarquerTempsInusite(t);
  }
}
