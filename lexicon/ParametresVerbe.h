// A verb as the program handles it: its infinitive and conjugation parameters, the stored
// record of a list item, and the built-in table of parameter rows the lexicon refers to.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Categories.h"

// Bits of TParamVerbe::Attributs.
inline constexpr std::uint32_t AttrTransitifDirect = 0x001;
inline constexpr std::uint32_t AttrTransitifIndirect = 0x002;
inline constexpr std::uint32_t AttrIntransitif = 0x004;
inline constexpr std::uint32_t AttrEssentPronominal = 0x008;
inline constexpr std::uint32_t AttrPronominalSansAccord = 0x010;
inline constexpr std::uint32_t AttrDefectif = 0x020;
inline constexpr std::uint32_t AttrImpersonnel = 0x040;
inline constexpr std::uint32_t AttrHAspire = 0x080;
inline constexpr std::uint32_t AttrSansRedoublement = 0x100;

// Bits of TParamVerbe::Frequence: the three frequency lists.
inline constexpr std::uint32_t FreqDictionnaireFondamental = 0x1;
inline constexpr std::uint32_t FreqEducationNationale = 0x2;
inline constexpr std::uint32_t FreqDuboisBuyse = 0x4;

struct TParamVerbe {
  TGrpVerbe Modele = 0;
  TTypeAux TypeAux = taAvoir;
  TAuxiliaire Auxiliaire = auxAvoir;
  TAccordParPas AccordParPas = apInvarPar;
  std::uint32_t Attributs = 0;
  TPersonneSet Personnes;
  TTpSimpleSet TempsSimples;
  TTpComposeSet TempsComposes;
  std::uint32_t Frequence = 0;
  std::uint16_t Complement = 0;
  bool operator==(const TParamVerbe&) const = default;
};

struct TInfoVerbe {
  std::string Infinitif;
  TParamVerbe Param;
};

// The 64-bit value stored with a list item: model number (low half), parameter row (high).
struct TRecordVerb {
  std::uint64_t Valeur = 0;
  static TRecordVerb De(std::uint32_t modele, std::uint32_t ligne) {
    return {static_cast<std::uint64_t>(ligne) << 32 | modele};
  }
  std::uint32_t Modele() const { return static_cast<std::uint32_t>(Valeur); }
  std::uint32_t Ligne() const { return static_cast<std::uint32_t>(Valeur >> 32); }
  bool operator==(const TRecordVerb&) const = default;
};

// One row of TableParametres.
struct TLigneParametres {
  std::uint8_t TypeAux;            // TTypeAux
  std::uint8_t Personnes;          // bit n = TPersonne n
  std::uint8_t CodeTempsSimples;   // index into EnsemblesTempsSimples
  std::uint8_t CodeTempsComposes;  // index into EnsemblesTempsComposes
  std::uint8_t Accord;             // TAccordParPas
  std::uint32_t Attributs;
  std::uint8_t Frequence;
  std::uint16_t Complement;  // entry of ConstructionsVerbe, 0 = none
  bool operator==(const TLigneParametres&) const = default;
};

inline constexpr int NbLignesParametres = 2219;
inline constexpr int NbEnsemblesTempsSimples = 17;
inline constexpr int NbEnsemblesTempsComposes = 4;

// Bit n = TTemps n.
inline constexpr std::array<std::uint16_t, NbEnsemblesTempsSimples> EnsemblesTempsSimples = {
    0x3FF, 0x001, 0x003, 0x009, 0x09B, 0x019, 0x01B, 0x3FB, 0x2DB,
    0x369, 0x3EB, 0x2DF, 0x251, 0x3F9, 0x25B, 0x3ED, 0x011};
// Bit n = TTemps n + 8, as the compound tenses are stored.
inline constexpr std::array<std::uint16_t, NbEnsemblesTempsComposes> EnsemblesTempsComposes = {0x1FFC, 0x0000, 0x000C,
                                                                                               0x1FEC};

// Rows whose contents other modules rely on.
inline constexpr TLigneParametres LigneInfinitifSeul = {taAvoir, 0x00, 1, 1, apInvarPar, 0x024, 0, 0};
inline constexpr TLigneParametres LigneImpersonnelle = {taAvoir, 0x04, 0, 0, apInvarComp, 0x044, 0, 0};
inline constexpr TLigneParametres LignePronominaleDefective = {taEtre, 0x3F, 12, 1, apVarComp, 0x028, 0, 0};
inline constexpr int NumeroLigneInfinitifSeul = 0;
inline constexpr int NumeroLigneImpersonnelle = 12;
inline constexpr int NumeroLignePronominaleDefective = 2218;

// Generated at build time from the lexicon source.
extern const std::array<TLigneParametres, NbLignesParametres> TableParametres;

// Fills every field but Modele from a row (0 <= ligne < NbLignesParametres).
void DecoderLigneParametres(TParamVerbe& param, const TLigneParametres& ligne);
void DecoderParamVerbe(TParamVerbe& param, int ligne);
