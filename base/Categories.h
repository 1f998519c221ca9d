// Grammatical vocabulary shared by the whole program: moods, tenses, persons, voices,
// forms, auxiliaries, agreement kinds, model numbers and their groups.
// Enumeration order is binding: ordinals index tables, fill sets and are stored in files.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

enum TMode : std::uint8_t { ModeInd, ModeSub, ModeCnd, ModeImp, ModeInf, ModePar };
inline constexpr int NbModes = 6;

enum TTemps : std::uint8_t {
  TpInfPre,
  TpParPre,
  TpImpPre,
  TpIndPre,
  TpIndImp,
  TpIndPsi,
  TpIndFsi,
  TpSubPre,
  TpSubImp,
  TpCndPre,
  TpInfPas,
  TpParPas,
  TpImpPas,
  TpIndPco,
  TpIndPqp,
  TpIndPan,
  TpIndFan,
  TpSubPas,
  TpSubPqp,
  TpCndPf1,
  TpCndPf2
};
inline constexpr int NbTemps = 21;
inline constexpr int NbTempsSimples = 10;

enum TTypeTemps : std::uint8_t { TempsSimple, TempsCompose };

// Subranges of TTemps: simple tenses 0..9, compound tenses 10..20, and the simple tenses
// with six persons in which an auxiliary is conjugated.
using TTpSimple = TTemps;
using TTpCompose = TTemps;
using TTpSimpleAux = TTemps;
inline constexpr TTemps PremierTempsCompose = TpInfPas;
inline constexpr TTemps PremierTempsSimpleAux = TpIndPre;
inline constexpr TTemps DernierTempsSimpleAux = TpCndPre;

enum TLbTemps : std::uint8_t { tlbPre, tlbImp, tlbPsi, tlbFsi, tlbPco, tlbPqP, tlbPan, tlbFan, tlbPas, tlbPf1, tlbPf2 };
inline constexpr int NbLbTemps = 11;

enum TPersonne : std::uint8_t { pJe, pTu, pIl, pNous, pVous, pIls };
inline constexpr int NbPersonnes = 6;

enum TGenre : std::uint8_t { gMasculin, gFeminin, gMasFem };
enum TNombre : std::uint8_t { nSingulier, nPluriel, nNeutre };
enum TGenreNombre : std::uint8_t { gnMasSing, gnMasPlu, gnFemSing, gnFemPlu };
enum TVoix : std::uint8_t { vActive, vPassive, vPronominale };
enum TForme : std::uint8_t { fAffirmative, fNegative, fInterrogative, fInterronegative };
enum TAuxiliaire : std::uint8_t { auxAvoir, auxEtre };
enum TTypeAux : std::uint8_t { taAvoir, taAvoirEtre, taEtre };
enum TAuxiliaireFlexion : std::uint8_t { afInfinitif, afParPas, afParPre };
enum TAccordParPas : std::uint8_t { apInvarPar, apVarComp, apVarCompIrr, apInvarComp };
enum TTypeReflechi : std::uint8_t { trNonElide, trElideTuIl, trElideJeTuIlIls, trPostPose, trVide };
enum TAdvNegation : std::uint8_t { anPas, anPoint, anPlus, anGuere, anJamais };

// Per-tense description of "que", subject pronoun and reflexive form. The engine decides
// these points by rule; the types only name them.
enum TLbQue : std::uint8_t { Lbque_, LbQue_nul };
enum TPrPer : std::uint8_t { PrPer_N, PrPer_E, PrPer_nul };
enum TPrRef : std::uint8_t { PrRef_N, PrRef_E1, PrRef_E2, PrRef_nul };
struct TInfoCnj {
  TLbQue Que;
  TPrPer PronomPersonnel;
  TPrRef PronomReflechi;
};
using TbInfoCnj = std::array<TInfoCnj, NbTemps>;

// Model numbers and their ranges.
using TGrpVerbe = std::uint8_t;
inline constexpr TGrpVerbe TGroupe1Min = 6, TGroupe1Max = 19;
inline constexpr TGrpVerbe TGroupe2Min = 20, TGroupe2Max = 24;
inline constexpr TGrpVerbe TGroupe3Min = 25, TGroupe3Max = 111;
inline constexpr TGrpVerbe TGroupe1OptMin = 210, TGroupe1OptMax = 255;
// The models whose present shows a second form: je peux / je puis, il éclot / il éclôt.
inline constexpr TGrpVerbe ModelePouvoir = 43;
inline constexpr TGrpVerbe ModeleVouloir = 44;
inline constexpr TGrpVerbe ModeleClore = 84;
using TCode_TpSimple = std::uint8_t;   // 0..16
using TCode_TpCompose = std::uint8_t;  // 0..3

// Texts of bounded length (in characters).
inline constexpr int LongueurMaxPrPer = 6;
inline constexpr int LongueurMaxPrRef = 5;
inline constexpr int LongueurMaxVbCnj = 50;
using TStrPrPer = std::string;
using TStrPrRef = std::string;
using TVbCnj = std::string;

// A set of enumeration values, bit n = ordinal n.
template <typename E>
class TEnsemble {
 public:
  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> valeurs) {
    for (E v : valeurs) Inclure(v);
  }
  static constexpr TEnsemble DeBits(std::uint32_t bits) {
    TEnsemble e;
    e.bits_ = bits;
    return e;
  }
  static constexpr TEnsemble Intervalle(E premier, E dernier) {
    TEnsemble e;
    for (int v = premier; v <= dernier; ++v) e.Inclure(static_cast<E>(v));
    return e;
  }
  constexpr bool Contient(E v) const { return (bits_ >> v) & 1u; }
  constexpr void Inclure(E v) { bits_ |= 1u << v; }
  constexpr void Exclure(E v) { bits_ &= ~(1u << v); }
  constexpr bool EstVide() const { return bits_ == 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr bool operator==(const TEnsemble&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

using TPersonneSet = TEnsemble<TPersonne>;
using TTpSimpleSet = TEnsemble<TTemps>;   // members among TpInfPre..TpCndPre
using TTpComposeSet = TEnsemble<TTemps>;  // members among TpInfPas..TpCndPf2
using TModeSet = TEnsemble<TMode>;

inline constexpr TPersonneSet ToutesPersonnes = TPersonneSet::DeBits(0x3F);
inline constexpr TTpSimpleSet TousTempsSimples = TTpSimpleSet::Intervalle(TpInfPre, TpCndPre);
inline constexpr TTpComposeSet TousTempsComposes = TTpComposeSet::Intervalle(TpInfPas, TpCndPf2);

// A set of model numbers (256 bits).
class TGrpVerbSet {
 public:
  TGrpVerbSet() = default;
  TGrpVerbSet(std::initializer_list<std::pair<int, int>> intervalles);
  bool Contient(int modele) const { return modele >= 0 && modele < 256 && bits_.test(modele); }
  void Inclure(int modele) { bits_.set(modele); }
  void Exclure(int modele) { bits_.reset(modele); }
  bool EstVide() const { return bits_.none(); }
  bool operator==(const TGrpVerbSet&) const = default;
  const std::bitset<256>& Bits() const { return bits_; }

 private:
  std::bitset<256> bits_;
};

extern const TGrpVerbSet ModelesGroupe1;
extern const TGrpVerbSet ModelesGroupe2;
extern const TGrpVerbSet ModelesGroupe3;

// Pure functions of the categories.
TMode ModeDuTemps(TTemps t);
bool EstTempsPersonnel(TTemps t);
bool EstTempsSimple(TTemps t);
bool EstTempsCompose(TTemps t);
bool EstPersonneSinguliere(TPersonne p);
bool EstTroisiemePersonne(TPersonne p);
// 1, 2 or 3; a model in no group stops the program (exit status 100).
int GroupeDuModele(int modele);
bool EstModelePremierGroupe(int modele);
int GenreDeGenreNombre(TGenreNombre gn);
bool EstParPasVariable(TAccordParPas a);
bool EstParPasInvariable(TAccordParPas a);
// The compound tense paired with a simple tense (TpInfPre -> TpInfPas ...).
TTemps TempsComposeDe(TTemps simple);

const std::string& TextePersonne(TPersonne p);
// Reads a person label ("2e personne du pluriel"); an unreadable label stops the program
// (exit status 26 for the digit, 27..29 for the number of persons 1..3).
TPersonne PersonneDuTexte(std::string_view libelle);
// The tense named by a mood label and a tense label, whatever their capitals; a pair not
// in the table stops the program (exit status 22).
TTemps TempsDuLibelle(std::string_view libelleMode, std::string_view libelleTemps);
