// The agreement exercise's rounds: up to ten sentences «C'est lui qui chante», their drawing
// from the options, the random disjoint pronouns, the checks of typed pronouns and of placed
// verb forms with their messages, and the two solutions.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Categories.h"
#include "exercises/OptionsExercice.h"

// What a disjoint pronoun says of its subject: person, singular or plural, neutral,
// masculine or feminine. The first eight are the codes of PronomsDisjoints.
enum TGenderPerson : std::uint8_t { gp1SN, gp2SN, gp3SM, gp1PN, gp2PN, gp3PM, gp3SF, gp3PF, gp1PM, gp2PM };
inline constexpr int NbGenderPerson = 10;
inline constexpr std::uint8_t CodePronomInconnu = 255;

inline constexpr int NbItemsAccord = 10;
using TSetId = std::bitset<NbItemsAccord>;
using TBckAdStatus = std::array<std::int32_t, NbItemsAccord>;
using TGenderPersonVerb = std::array<TSetId, NbGenderPerson>;
using TRangsPronoms = std::bitset<41>;  // rows of PronomsDisjoints

// States of a sentence row.
inline constexpr std::int32_t StatutJuste = 0;         // filled, or right after a check
inline constexpr std::int32_t StatutFaux = -1;         // empty, or a pronoun error
inline constexpr std::int32_t StatutNonVu = 99;        // not yet looked at by a running check
inline constexpr std::int32_t StatutConjugaison = -3;  // the form does not fit the subject
inline constexpr std::int32_t StatutPasFeminin = -5;   // the participle may not be feminine
inline constexpr std::int32_t StatutPasMasculin = -6;  // the participle may not be masculine

// Internal faults of a round: a round drawn for one person, no pronoun to draw.
inline constexpr int StatutOptionAccord = 1;
inline constexpr int StatutTiragePronom = 34;

// One sentence of the round.
struct TAccordData {
  std::int32_t Numero = -1;
  std::int32_t Statut = StatutJuste;
  std::int32_t Place = -1;
  TTemps Temps = TpIndPre;
  TPersonne Personne = pJe;
  TPersonne PersonneHomographe = pJe;
  std::int32_t CodePronom = -1;
  std::string Pronom;
  TGenre GenrePronomDisjoint = gMasFem;
  std::int32_t RangPronom = -1;
  TGenreNombre GenreNombre = gnMasSing;
  bool FormeFeminine = false;
  TTypeAux TypeAux = taAvoir;
  TAuxiliaire Auxiliaire = auxAvoir;
  TAccordParPas AccordParPas = apInvarPar;
  std::uint32_t Attributs = 0;
  bool AccordPossible = false;
  std::string ParticipeMS, ParticipeFS, ParticipeMP, ParticipeFP;
  std::string Forme;  // the conjugated form without its subject pronoun
};
using TAccordDatas = std::array<TAccordData, NbItemsAccord>;

// A cell holding an item's form: Item is the item's number (-1 none); A and B are unused.
struct TSgCell {
  std::int32_t A = -1, B = -1, Item = -1;
  std::string Texte;
};
using TSgCells = std::array<TSgCell, NbItemsAccord>;

extern TAccordDatas ItemsAccord;
extern TSgCells Placement;        // for each sentence row, the form placed there
extern TSgCells FormesProposees;  // the forms of the verb list, in display order
extern TGenderPersonVerb VerbesCompatibles;
extern TParamTest ParamAccordEnCours;  // the options the round is drawn and checked with
extern const std::array<TRangsPronoms, 8> PronomsParOption;
extern std::string TexteAideOption;

extern const std::string rsmessacunknownpronoun;
extern const std::string rsmessacwrongpronoun;
extern const std::string rsmessacwrongconjugation;

class TTestAgreement {
 public:
  // Draws a round into ItemsAccord: the number of slots that could not be drawn (10: none).
  int GenererItems();
  void RemettreItems();
  // VerifierVerbes for the verb variant, VerifierPronoms for the pronoun variant.
  bool VerifierAccord();
  bool VerifierPronoms();
  bool VerifierVerbes();
  // The number of rows given a new pronoun.
  int ResoudrePronoms();
  // Leaves in Placement and FormesProposees an arrangement that passes VerifierVerbes, where
  // the rows right at the click keep their forms when any such arrangement exists; returns
  // the number of rows that were not right.
  int ResoudreVerbes();

  std::int32_t NbErreurs = 0;
  std::int32_t NbItems = 0;
  std::int32_t PremiereErreur = -1;
  std::array<std::int32_t, NbItemsAccord> Utilisations{};
  TBckAdStatus StatutsSauves{};

 private:
  void Signaler(int ligne, std::int32_t statut, const std::string& message);
};

// Helpers of a round.
// A tense of the indicative that ParamAccordEnCours allows (also stored in TempsTire); false
// when none is.
bool TirerTempsIndicatif(TTemps& temps);
void CopierVerbe(TAccordData& item);
std::string FormeSansPronom(std::string_view cellule);
void CalculerHomographe(TAccordData& item);
void FeminiserForme(TAccordData& item);
// Moves the items without a form behind the others, which keep their order.
void TasserItems();
// 0: any pronoun of the person; 1: a feminine-only pronoun; 2: one without lui or eux.
int TypeTiragePronom(TPersonne personne, bool feminine);
// A random pronoun of the option for the person, of the kind: its text and code; returns
// its row of PronomsDisjoints.
int TirerPronomDisjoint(std::string& texte, TOptionPersonne option, TPersonne personne, int type, std::int32_t& code);
bool PronomAutorise(TOptionPersonne option, int rang);
bool FemininInterdit(bool feminine, TPersonne personne, std::string_view pronom);
// The code of a typed pronoun, a pair also read the other way round (moi et toi); 255 and
// row -1 when it is none.
std::uint8_t IdentifierPronom(std::string_view texte, std::int32_t& rang);
std::string InverserPronoms(std::string_view texte);
bool FormeSansGenre(const TAccordData& item);
// VerbesCompatibles for the items of the round.
void ConstruireVerbesCompatibles(int nbItems);
// The verdict of item v's form in sentence row r: StatutJuste or the error's status.
std::int32_t ConvenanceForme(int ligne, int item);
