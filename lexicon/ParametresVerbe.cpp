// Decoding of parameter rows.
#include "lexicon/ParametresVerbe.h"

void DecoderLigneParametres(TParamVerbe& param, const TLigneParametres& ligne) {
  param.TypeAux = static_cast<TTypeAux>(ligne.TypeAux);
  // Only taEtre gives auxEtre; any other auxiliary type, taAvoirEtre included, gives auxAvoir.
  param.Auxiliaire = param.TypeAux == taEtre ? auxEtre : auxAvoir;
  param.AccordParPas = static_cast<TAccordParPas>(ligne.Accord);
  param.Attributs = ligne.Attributs;
  param.Personnes = TPersonneSet::DeBits(ligne.Personnes);
  param.TempsSimples = TTpSimpleSet::DeBits(EnsemblesTempsSimples[ligne.CodeTempsSimples]);
  // The stored set is shifted up 8 bits before DeBits, so bit n lands on bit n+8: set 2, 0x000C,
  // becomes 0x0C00, bits 10 and 11.
  param.TempsComposes =
      TTpComposeSet::DeBits(static_cast<std::uint32_t>(EnsemblesTempsComposes[ligne.CodeTempsComposes]) << 8);
  param.Frequence = ligne.Frequence;
  param.Complement = ligne.Complement;
}

void DecoderParamVerbe(TParamVerbe& param, int ligne) {
  // The row number indexes TableParametres unchecked, so it must lie in 0..NbLignesParametres-1.
  DecoderLigneParametres(param, TableParametres[static_cast<std::size_t>(ligne)]);
}
