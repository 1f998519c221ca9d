// The checker of a written conjugation: the expected form and the answer cut into their
// words, compared word by word, and the one error that matters most named by its code and
// its French message.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Categories.h"

// A form cut into its words; a slot the form does not have is empty.
struct TPhrase {
  std::string MotRelatif;     // que, qu'
  std::string MotSujet;       // subject pronoun
  std::string MotReflechi;    // reflexive pronoun
  std::string MotConjugue;    // the conjugated verb (avoir in a compound passive)
  std::string MotAuxiliaire;  // the auxiliary (été in a compound passive)
  std::string MotParticipe;   // past participle
};
inline constexpr int NbMotsPhrase = 6;
std::string& MotDe(TPhrase& phrase, int case_);
const std::string& MotDe(const TPhrase& phrase, int case_);

// Bits of the word slots, in TPhrase order.
inline constexpr std::uint8_t BitRelatif = 1u << 0;
inline constexpr std::uint8_t BitSujet = 1u << 1;
inline constexpr std::uint8_t BitReflechi = 1u << 2;
inline constexpr std::uint8_t BitConjugue = 1u << 3;
inline constexpr std::uint8_t BitAuxiliaire = 1u << 4;
inline constexpr std::uint8_t BitParticipe = 1u << 5;

// The slots of a form by voice, simple (0) or compound (1) tense and mood (Indicatif,
// Subjonctif, Conditionnel, Impératif).
extern const std::array<std::array<std::array<std::uint8_t, 4>, 2>, 3> MotsParForme;
// The slots of the form of a voice and tense; 0 for the infinitive and participle moods,
// which have no column: every word of such a form is then compared as a whole.
std::uint8_t MasqueDesMots(TVoix voix, TTemps temps);

// Trimmed, single blanks, elided words separated from the next one ("j'ai" → "j' ai"), the
// hyphenated reflexive pronoun of the pronominal imperative put first ("lave-toi" → "-toi lave").
std::string NormaliserTexte(std::string_view texte, TVoix voix, TTemps temps);
// The words of a normalised text taken from its end into the slots of the mask.
TPhrase CouperPhrase(std::string_view normalise, std::uint8_t masque);

enum TCodeErreur : std::uint8_t {
  ceJuste,
  ceMotsEnMoins,
  ceMotsEnTrop,
  ceAccentVerbe,
  ceAccentAuxiliaire,
  ceAccentParticipe,
  ceQueAElider,
  ceQueNonElide,
  ceRelatifInconnu,
  cePronomInconnu,
  cePronomPersonne,
  ceElisionOubliee,
  ceElisionInterdite,
  ceVerbeMalEcrit,
  ceAuxiliaireMalEcrit,
  ceAuxiliaireTempsPersonne,
  ceAuxiliaireEtre,
  ceAuxiliaireAvoir,
  cePasDAccord,
  ceParticipeMalEcrit,
  ceAccordSingulier,
  ceAccordPluriel,
  ceAccordMasculinSingulier,
  ceAccordMasculinPluriel,
  ceAccordFemininSingulier,
  ceAccordFemininPluriel,
  cePronomImpersonnel,
};

// The message of an error code, followed by "." ("Erreur inconnue." for any other code).
std::string TexteErreur(int code);

// Internal fault: a subject gender outside 0..2 when the participle is checked.
inline constexpr int StatutGenreSujet = 5;

// One item's checker: InitialiserCas, InitialiserVerbe, DefinirAttendu (and the expected form
// in the other spelling, when it differs), then for each attempt DefinirReponse and Verifier.
class TValidReponse {
 public:
  void InitialiserCas(TPersonne personne, TVoix voix, TTemps temps);
  void InitialiserVerbe(TTypeAux typeAux, TAuxiliaire auxiliaire, TAccordParPas accord, std::uint32_t attributs,
                        std::string_view ms, std::string_view fs, std::string_view mp, std::string_view fp);
  void DefinirAttendu(std::string_view attendu);
  // The expected form in the other spelling: an answer right against it is right.
  void DefinirAttenduAutreOrthographe(std::string_view attendu);
  void DefinirReponse(std::string_view reponse);
  // True when the answer is right; CodeErreur names the main error otherwise.
  bool Verifier();
  void EffacerPhrase(TPhrase& phrase) { phrase = {}; }
  void EffacerPhrases();

  std::string TexteAttendu;
  std::string TexteDonne;
  std::string ParticipeMS, ParticipeFS, ParticipeMP, ParticipeFP;
  TTypeAux TypeAuxVerbe = taAvoir;
  TAuxiliaire AuxVerbe = auxAvoir;
  TAccordParPas AccordVerbe = apInvarPar;
  std::uint32_t AttributsVerbe = 0;
  TPersonne PersonneAttendue = pJe;
  TTemps TempsAttendu = TpInfPre;
  TVoix VoixAttendue = vActive;
  TMode ModeAttendu = ModeInd;
  bool EstCompose = false;
  std::uint8_t GenreSujet = 0;
  bool AccordRequis = false;
  bool SujetPluriel = false;
  bool Singulier = false;
  TPhrase PhraseAttendue;
  TPhrase PhraseDonnee;
  std::uint8_t CodeErreur = 0;

 private:
  bool VerifierContre(const std::string& texteAttendu, const TPhrase& phraseAttendue);
  void VerifierParMots(const TPhrase& attendue);
  void VerifierRelatif(const std::string& e, const std::string& g);
  void VerifierSujet(const std::string& e, const std::string& g);
  void VerifierReflechi(const std::string& e, const std::string& g);
  void VerifierAuxiliaire(const std::string& e, const std::string& g);
  void VerifierParticipe(const std::string& e, const std::string& g);
  void RevoirElision();
  void NoterGenre(const std::string& sujet);

  std::uint8_t masque_ = 0;
  bool accordInitial_ = false;
  std::string texteAutre_;
  TPhrase phraseAutre_;
};
