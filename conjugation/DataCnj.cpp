// Building the table of a sentence form.
#include "conjugation/DataCnj.h"

#include "base/Texte.h"
#include "conjugation/FormesPhrase.h"

const char* const rsmessnotemps = "Ce temps est inusité pour ce verbe.";
const char* const rsmessnoforme = "Inusitée pour ce mode et ce temps.";

// True as soon as one cell of the tense is non-empty.
bool TDataCnj::TempsNonVide(TTemps t) const {
  for (const std::string& cellule : copie_[t])
    if (!cellule.empty()) return true;
  return false;
}

// Each cell is compacted into tampon_ and swapped in, so both strings keep their storage.
void TDataCnj::CompacterTemps(TTemps t) {
  for (std::string& cellule : copie_[t]) {
    CompacterFormeDans(cellule, tampon_);
    cellule.swap(tampon_);
  }
}

// Only the first-person cell receives the message; the other cells are not touched.
void TDataCnj::MarquerTempsInusite(TTemps t) { copie_[t][pJe] = rsmessnotemps; }

// All six cells are cleared before the first-person cell gets the message.
void TDataCnj::MarquerFormeInusitee(TTemps t) {
  for (std::string& cellule : copie_[t]) cellule.clear();
  copie_[t][pJe] = rsmessnoforme;
}

// For the two interrogative forms, tenses without interrogation get the form message. The
// affirmative compacts engine cells directly; other forms pass through FormeDePhrase into tampon_
// first.
void TDataCnj::Construire(TForme forme) {
  const bool interrogation = forme == fInterrogative || forme == fInterronegative;
  for (int i = 0; i < NbTemps; ++i) {
    const auto t = static_cast<TTemps>(i);
    if (interrogation && !AdmetInterrogation(t)) {
      MarquerFormeInusitee(t);
      continue;
    }
    // Each form is compacted as it is written: no cell of the engine compacts to nothing.
    for (int p = 0; p < NbPersonnes; ++p) {
      const std::string& cellule = TableConjugaison[t][p];
      if (forme == fAffirmative) {
        CompacterFormeDans(cellule, copie_[t][p]);
      } else {
        tampon_ = FormeDePhrase(forme, VerbeCourant, cellule, p, t, VoixCourante, ElisionVerbe);
        CompacterFormeDans(tampon_, copie_[t][p]);
      }
    }
    // A tense whose six cells all came out empty is marked unused for this verb.
    if (!TempsNonVide(t)) MarquerTempsInusite(t);
  }
}
