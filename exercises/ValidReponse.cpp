// The word-by-word checker of a written conjugation.
#include "exercises/ValidReponse.h"

#include <vector>

#include "base/ArretInterne.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "conjugation/Auxiliaires.h"
#include "conjugation/Pronoms.h"
#include "exercises/ComparerReponses.h"
#include "exercises/ExerciceCommun.h"
#include "lexicon/ParametresVerbe.h"

// The slot masks of every form, indexed by voice (the three rows below), then simple (0) or
// compound (1) tense, then mood; each byte is an OR of the Bit* constants, and bit c selects the
// slot MembresPhrase[c] in CouperPhrase.
const std::array<std::array<std::array<std::uint8_t, 4>, 2>, 3> MotsParForme = {{
    {{{0x0A, 0x0B, 0x0A, 0x08}, {0x32, 0x33, 0x32, 0x30}}},  // active
    {{{0x32, 0x33, 0x32, 0x30}, {0x3A, 0x3B, 0x3A, 0x00}}},  // passive
    {{{0x0E, 0x0F, 0x0E, 0x0C}, {0x36, 0x37, 0x36, 0x00}}},  // pronominal
}};

namespace {

// The messages of the error codes, with the word that fills their "%s".
struct TMessageErreur {
  // A message that may hold a "%s"; TexteErreur fills it with Complement, or uses it unchanged
  // when Complement is null.
  const char* Texte;
  const char* Complement;
};
constexpr const char* rsmessaccentoutrema = "Erreur d'accent(s) ou de tréma(s) dans %s";
constexpr const char* rsmessutiliseraux = "Vous devez utiliser l'auxiliaire %s";
constexpr const char* rsmessaccordpp = "Vous devez accorder le participe passé au %s";
// Entry k is the message of error code k, so the entries must keep the order of TCodeErreur: 27
// entries for its 27 codes, from ceJuste to cePronomImpersonnel.
constexpr TMessageErreur MessagesErreur[] = {
    {rsmesstestok, nullptr},
    {"Vous avez oublié un ou plusieurs mots", nullptr},                     // rsmotenmoins
    {"Il y a un ou plusieurs mots en trop", nullptr},                       // rsmotentrop
    {rsmessaccentoutrema, "le verbe"},                                      // lbleverbe
    {rsmessaccentoutrema, "l'auxiliaire"},                                  // lbleauxiliaire
    {rsmessaccentoutrema, "le participe passé"},                            // lbleparticipe
    {"Que suivi d'une consonne s'écrit que", nullptr},                      // rsrelatifelider
    {"Que suivi d'une voyelle s'écrit qu'", nullptr},                       // rsrelatifnonelider
    {"Au subjonctif, vous devez écrire que ou qu'", nullptr},               // rsrelatifinconnu
    {"Pronom inconnu", nullptr},                                            // rsprinconnu
    {"Vous vous êtes trompé de personne", nullptr},                         // rsprincorrect
    {"Vous avez oublié d'élider le pronom", nullptr},                       // rsprnonelider
    {"Vous ne devez pas élider le pronom", nullptr},                        // rsprelider
    {"Le verbe n'est pas correctement écrit", nullptr},                     // rscnjinconnu
    {"L'auxiliaire n'est pas correctement écrit", nullptr},                 // rsauxinconnu
    {"L'auxiliaire n'est pas à la personne ou au temps demandé", nullptr},  // rsauxincorrect
    {rsmessutiliseraux, "être"},
    {rsmessutiliseraux, "avoir"},
    {"Vous ne devez pas accorder le participe passé", nullptr},      // rsppaccord
    {"Le participe passé n'est pas correctement écrit", nullptr},    // rsppinconnu
    {rsmessaccordpp, "singulier"},                                   // lbaccordsing
    {rsmessaccordpp, "pluriel"},                                     // lbaccordplur
    {rsmessaccordpp, "masculin-singulier"},                          // lbaccordmassing
    {rsmessaccordpp, "masculin-pluriel"},                            // lbaccordmasplur
    {rsmessaccordpp, "féminin-singulier"},                           // lbaccordfemsing
    {rsmessaccordpp, "féminin-pluriel"},                             // lbaccordfemplur
    {"Ce pronom ne convient pas aux verbes impersonnels", nullptr},  // rsprincorrectimp
};
// TexteErreur gives this for any code outside MessagesErreur.
constexpr const char* rserreurinconnue = "Erreur inconnue";

// The participle the subject asks for, by GenreSujet (masculine, feminine, either) and number,
// with the code of its error.
constexpr TCodeErreur ErreursAccord[3][2] = {
    {ceAccordMasculinSingulier, ceAccordMasculinPluriel},
    {ceAccordFemininSingulier, ceAccordFemininPluriel},
    {ceAccordSingulier, ceAccordPluriel},
};

// The elided forms keep their apostrophe because SeparerElisions cuts after it, so "qu'il" becomes
// the two words "qu'" and "il".
constexpr std::string_view Que = "que", QuElide = "qu'", JeElide = "j'", Je = "je";
// Hyphenated reflexive pronouns that follow the verb in the pronominal imperative; NormaliserTexte
// moves them to the front of the form.
constexpr std::string_view PronomsReflechisPostposes[] = {"-toi", "-nous", "-vous"};

// Counts blanks plus one, which is the word count only because the text has single blanks: "j' ai
// mangé" gives 3, and an empty text still gives 1.
int NombreDeMots(std::string_view texte) { return CompterCaractere(texte, ' ') + 1; }

// Adds nothing at the end of the text or where a blank is already present, so normalising a text
// twice does not double its blanks.
void InsererBlancApres(std::string& texte, std::size_t position) {
  if (position < texte.size() && texte[position] != ' ') texte.insert(position, " ");
}

// The first of the elided pronouns the text holds, followed by a blank.
void SeparerElisions(std::string& texte) {
  // Only one of qu'il, qu'elle, qu'on is separated: the first found in that list order, not the
  // first in the text. A separated que also skips the j' step.
  bool queSepare = false;
  for (std::string_view qu : {"qu'il", "qu'elle", "qu'on"})
    if (const std::size_t i = texte.find(qu); !queSepare && i != std::string::npos) {
      InsererBlancApres(texte, i + QuElide.size());
      queSepare = true;
    }
  // A "j' " already written apart needs no blank; otherwise the first "j'" gets one, so "j'ai"
  // becomes "j' ai".
  if (!queSepare && texte.find("j' ") == std::string::npos)
    if (const std::size_t i = texte.find(JeElide); i != std::string::npos) InsererBlancApres(texte, i + JeElide.size());
  // At most one reflexive elision is split: the first of m', t', s' found, in that order. "qu'il
  // s'est lavé" ends as "qu' il s' est lavé".
  for (std::string_view elide : {"m'", "t'", "s'"})
    if (const std::size_t i = texte.find(elide); i != std::string::npos) {
      InsererBlancApres(texte, i + elide.size());
      break;
    }
}

// The first n words of a text (the whole text when it has no more).
std::string_view MotsDeTete(std::string_view texte, int n) {
  // fin moves past each blank, so the prefix keeps its trailing blank: "que je mange" with n = 1
  // gives "que ", n = 0 gives an empty view, and a text of n words or fewer is returned whole.
  std::size_t fin = 0;
  for (int k = 0; k < n; ++k) {
    fin = texte.find(' ', fin);
    if (fin == std::string_view::npos) return texte;
    ++fin;
  }
  return texte.substr(0, fin);
}

// Member pointers in slot order, so index c matches bit c of a mask (BitRelatif is bit 0,
// BitParticipe bit 5).
constexpr std::string TPhrase::*MembresPhrase[NbMotsPhrase] = {
    &TPhrase::MotRelatif,  &TPhrase::MotSujet,      &TPhrase::MotReflechi,
    &TPhrase::MotConjugue, &TPhrase::MotAuxiliaire, &TPhrase::MotParticipe,
};

}  // namespace

// case_ must lie in 0..NbMotsPhrase-1, because the table is indexed without a check.
std::string& MotDe(TPhrase& phrase, int case_) { return phrase.*MembresPhrase[case_]; }
const std::string& MotDe(const TPhrase& phrase, int case_) { return phrase.*MembresPhrase[case_]; }

// voix indexes the first dimension of MotsParForme and the mood the last, so only the four moods
// that have a column reach the table.
std::uint8_t MasqueDesMots(TVoix voix, TTemps temps) {
  const TMode mode = ModeDuTemps(temps);
  if (mode == ModeInf || mode == ModePar) return 0;
  return MotsParForme[voix][EstTempsCompose(temps) ? 1 : 0][mode];
}

// Each step keeps single blanks, which NombreDeMots and CouperPhrase rely on: SansDoublesEspaces
// collapses them, and the later insertions add a blank only where none is.
std::string NormaliserTexte(std::string_view texte, TVoix voix, TTemps temps) {
  std::string t = SansDoublesEspaces(texte);
  SeparerElisions(t);
  if (voix == vPronominale && temps == TpImpPre)
    for (std::string_view pronom : PronomsReflechisPostposes)
      if (const std::size_t i = t.find(pronom); i != std::string::npos) {
        // The pronoun and its hyphen leave the word and go in front: "lave-toi" becomes "-toi
        // lave".
        t.erase(i, pronom.size());
        t.insert(0, std::string(pronom) + " ");
      }
  return t;
}

// Two blanks in a row would make an empty word here. The word count and the mask need not agree,
// because the words are placed from the end.
TPhrase CouperPhrase(std::string_view normalise, std::uint8_t masque) {
  std::vector<std::string_view> mots;
  for (std::size_t debut = 0;;) {
    const std::size_t blanc = normalise.find(' ', debut);
    mots.push_back(normalise.substr(debut, blanc - debut));
    if (blanc == std::string_view::npos) break;
    debut = blanc + 1;
  }
  TPhrase phrase;
  // n counts the words not yet placed. It drops for each slot of the mask even when no word is
  // left, so with fewer words the first slots stay empty, and with more words the leading ones go
  // to no slot. Example: "a b c" under BitSujet | BitConjugue puts c in MotConjugue, b in MotSujet
  // and a nowhere.
  int n = static_cast<int>(mots.size());
  for (int c = NbMotsPhrase - 1; c >= 0; --c) {
    if (!((masque >> c) & 1u)) continue;
    if (n >= 1) MotDe(phrase, c) = std::string(mots[static_cast<std::size_t>(n - 1)]);
    --n;
  }
  return phrase;
}

std::string TexteErreur(int code) {
  // Any code outside the table, negative or too large, gives the unknown-error message.
  if (code < 0 || code >= static_cast<int>(std::size(MessagesErreur))) return std::string(rserreurinconnue) + ".";
  const TMessageErreur& m = MessagesErreur[code];
  // Formater fills the %s with the complement; for example, ceAccentVerbe gives the accent message
  // with "le verbe".
  return (m.Complement ? Formater(m.Texte, {m.Complement}) : std::string(m.Texte)) + ".";
}

void TValidReponse::InitialiserCas(TPersonne personne, TVoix voix, TTemps temps) {
  PersonneAttendue = personne;
  VoixAttendue = voix;
  TempsAttendu = temps;
  // Singulier follows the expected person, not the pronoun written; VerifierParticipe and
  // NoterGenre read it.
  Singulier = EstPersonneSinguliere(personne);
}

void TValidReponse::InitialiserVerbe(TTypeAux typeAux, TAuxiliaire auxiliaire, TAccordParPas accord,
                                     std::uint32_t attributs, std::string_view ms, std::string_view fs,
                                     std::string_view mp, std::string_view fp) {
  TypeAuxVerbe = typeAux;
  AuxVerbe = auxiliaire;
  AccordVerbe = accord;
  AttributsVerbe = attributs;
  ParticipeMS = ms;
  ParticipeFS = fs;
  ParticipeMP = mp;
  ParticipeFP = fp;
  // Agreement is needed unless the verb's auxiliary type is taAvoir or its participle is
  // invariable. accordInitial_ keeps this value because VerifierAuxiliaire rewrites AccordRequis,
  // and each VerifierContre must start from it again.
  AccordRequis = accordInitial_ = typeAux != taAvoir && EstParPasVariable(accord);
}

// Needs InitialiserCas first. The masque_ computed here is reused by
// DefinirAttenduAutreOrthographe and DefinirReponse, so both must come after this call.
void TValidReponse::DefinirAttendu(std::string_view attendu) {
  EstCompose = EstTempsCompose(TempsAttendu);
  ModeAttendu = ModeDuTemps(TempsAttendu);
  masque_ = MasqueDesMots(VoixAttendue, TempsAttendu);
  // Without a subject pronoun the form says nothing of the gender.
  if (!(masque_ & BitSujet)) GenreSujet = 2;
  TexteAttendu = NormaliserTexte(attendu, VoixAttendue, TempsAttendu);
  PhraseAttendue = CouperPhrase(TexteAttendu, masque_);
}

void TValidReponse::DefinirAttenduAutreOrthographe(std::string_view attendu) {
  texteAutre_ = NormaliserTexte(attendu, VoixAttendue, TempsAttendu);
  phraseAutre_ = CouperPhrase(texteAutre_, masque_);
}

void TValidReponse::DefinirReponse(std::string_view reponse) {
  std::string texte(reponse);
  // The typographic apostrophe is several bytes long, so its whole length is replaced; without
  // this, SeparerElisions would not split "j’ai".
  for (std::size_t i; (i = texte.find("’")) != std::string::npos;) texte.replace(i, std::string_view("’").size(), "'");
  TexteDonne = NormaliserTexte(texte, VoixAttendue, TempsAttendu);
  PhraseDonnee = CouperPhrase(TexteDonne, masque_);
}

void TValidReponse::EffacerPhrases() {
  EffacerPhrase(PhraseAttendue);
  EffacerPhrase(PhraseDonnee);
  phraseAutre_ = {};
}

bool TValidReponse::Verifier() {
  // VerifierContre rewrites GenreSujet through NoterGenre, so the gender is saved to start the
  // second check from the same value as the first.
  const std::uint8_t genre = GenreSujet;
  if (VerifierContre(TexteAttendu, PhraseAttendue)) return true;
  if (texteAutre_.empty() || texteAutre_ == TexteAttendu) return false;
  // The answer in the other spelling: right when it passes, else the diagnosis stays the first.
  const std::uint8_t code = CodeErreur, genreTrouve = GenreSujet;
  const bool accord = AccordRequis, pluriel = SujetPluriel;
  GenreSujet = genre;
  if (VerifierContre(texteAutre_, phraseAutre_)) return true;
  CodeErreur = code;
  GenreSujet = genreTrouve;
  AccordRequis = accord;
  SujetPluriel = pluriel;
  return false;
}

bool TValidReponse::VerifierContre(const std::string& texteAttendu, const TPhrase& attendue) {
  // Every check starts with no error and with the agreement the verb itself asks for, since a
  // previous call may have changed both.
  CodeErreur = ceJuste;
  AccordRequis = accordInitial_;
  if (TexteDonne == texteAttendu) return true;
  const int attendus = NombreDeMots(texteAttendu), donnes = NombreDeMots(TexteDonne);
  // Example: expected "j' ai mangé" (3 words) and given "j' mangé" (2) gives ceMotsEnMoins, and no
  // word is compared.
  if (donnes != attendus) {
    CodeErreur = donnes < attendus ? ceMotsEnMoins : ceMotsEnTrop;
    return false;
  }
  // The texts are equal once case and accents are ignored. The last differing slot wins, so a
  // participle's accent error outranks the auxiliary's and the verb's; an empty slot on either
  // side is ignored.
  if (SansCasseNiAccents(TexteDonne, false) == SansCasseNiAccents(texteAttendu, false)) {
    auto differe = [](const std::string& e, const std::string& g) { return !e.empty() && !g.empty() && e != g; };
    if (differe(attendue.MotConjugue, PhraseDonnee.MotConjugue)) CodeErreur = ceAccentVerbe;
    if (differe(attendue.MotAuxiliaire, PhraseDonnee.MotAuxiliaire)) CodeErreur = ceAccentAuxiliaire;
    if (differe(attendue.MotParticipe, PhraseDonnee.MotParticipe)) CodeErreur = ceAccentParticipe;
    // The difference may lie in "que" or a pronoun: the checks by word name it.
    if (CodeErreur != ceJuste) return false;
  }
  // Reached when the texts differ beyond accents, or only in words outside the three slots checked
  // above.
  VerifierParMots(attendue);
  // Words no slot takes (a form longer than its slots) must be written exactly.
  if (CodeErreur == ceJuste || CodeErreur == ceElisionOubliee || CodeErreur == ceElisionInterdite) {
    // libres is the number of leading words no slot takes: a 4-word form under a 3-slot mask
    // leaves 1, and that word must match exactly. A mismatch turns even an elision error into
    // ceVerbeMalEcrit.
    int libres = attendus;
    for (int c = 0; c < NbMotsPhrase; ++c) libres -= (masque_ >> c) & 1;
    if (libres > 0 && MotsDeTete(texteAttendu, libres) != MotsDeTete(TexteDonne, libres)) CodeErreur = ceVerbeMalEcrit;
  }
  // Only a compound tense reviews elision, and only after every other check.
  if (EstCompose) RevoirElision();
  return CodeErreur == ceJuste;
}

// Words are checked in slot order, and the first error that is not an elision error ends the
// checks. The relative has no stop after it, so a subject error found next replaces its code.
void TValidReponse::VerifierParMots(const TPhrase& e) {
  const TPhrase& g = PhraseDonnee;
  auto arret = [&](bool elisionTolere) {
    return CodeErreur != ceJuste &&
           !(elisionTolere && (CodeErreur == ceElisionOubliee || CodeErreur == ceElisionInterdite));
  };
  // An elision error never stops the checks: a later word may name a worse error, or the
  // elision review withdraw it.
  if (masque_ & BitRelatif) VerifierRelatif(e.MotRelatif, g.MotRelatif);
  if (masque_ & BitSujet) {
    VerifierSujet(e.MotSujet, g.MotSujet);
    if (arret(true)) return;
  }
  if (masque_ & BitReflechi) {
    VerifierReflechi(e.MotReflechi, g.MotReflechi);
    if (arret(true)) return;
  }
  // The conjugated verb is compared whole, with no finer diagnosis, and its error replaces a
  // pending elision error.
  if ((masque_ & BitConjugue) && !e.MotConjugue.empty() && !g.MotConjugue.empty() && e.MotConjugue != g.MotConjugue) {
    CodeErreur = ceVerbeMalEcrit;
    return;
  }
  if (masque_ & BitAuxiliaire) {
    VerifierAuxiliaire(e.MotAuxiliaire, g.MotAuxiliaire);
    if (arret(true)) return;
  }
  // The participle comes last because it reads AccordRequis, set by the auxiliary check, and
  // GenreSujet, set by the subject check.
  if (masque_ & BitParticipe) VerifierParticipe(e.MotParticipe, g.MotParticipe);
}

void TValidReponse::VerifierRelatif(const std::string& e, const std::string& g) {
  // An empty slot on either side, or an equal word, is not judged.
  if (e.empty() || g.empty() || e == g) return;
  // Expected "que" with "qu'" written gives ceQueAElider; expected "qu'" with "que" written gives
  // ceQueNonElide; any written word other than "qu'" gives ceRelatifInconnu.
  if (e == Que && g == QuElide)
    CodeErreur = ceQueAElider;
  else if (e == QuElide && g == Que)
    CodeErreur = ceQueNonElide;
  else if (g != QuElide)
    CodeErreur = ceRelatifInconnu;
}

// A form with more words than slots (s'en aller) puts another word in the subject's slot:
// it leaves the gender open.
void TValidReponse::NoterGenre(const std::string& sujet) {
  // A known pronoun gives its gender, anything else gives 2 (either gender). SujetPluriel comes
  // from the expected person, not from the word.
  GenreSujet = static_cast<std::uint8_t>(EstPronomSujet(sujet) ? GenreDuPronomSujet(sujet) : 2);
  SujetPluriel = !Singulier;
}

void TValidReponse::VerifierSujet(const std::string& e, const std::string& g) {
  if (e.empty() || g.empty()) return;
  // The right pronoun records its gender, with no error.
  if (g == e) {
    NoterGenre(g);
    return;
  }
  if (!EstPronomSujet(g)) {
    CodeErreur = cePronomInconnu;
    return;
  }
  // A known pronoun of another person is wrong. One of the expected person that differs only in
  // form is accepted and gives its gender, subject to the checks below.
  if (PersonneDuPronomSujet(g) != PersonneAttendue) {
    CodeErreur = cePronomPersonne;
    return;
  }
  NoterGenre(g);
  // e == "j'" means the form elides je and the user did not; g == "j'" means an elision where the
  // form has none. Otherwise a differing pronoun of the same person is refused only for impersonal
  // verbs.
  if (e == JeElide)
    CodeErreur = ceElisionOubliee;
  else if (g == JeElide)
    CodeErreur = ceElisionInterdite;
  else if (AttributsVerbe & AttrImpersonnel)
    CodeErreur = cePronomImpersonnel;
}

void TValidReponse::VerifierReflechi(const std::string& e, const std::string& g) {
  if (e.empty() || g.empty() || e == g) return;
  // A differing word that is still a reflexive pronoun counts as a wrong person; any other word is
  // unknown.
  CodeErreur = EstPronomReflechi(g) ? cePronomPersonne : cePronomInconnu;
}

// The auxiliary always decides whether the participle agrees, also when it is the expected one.
void TValidReponse::VerifierAuxiliaire(const std::string& e, const std::string& g) {
  if (e.empty() || g.empty()) return;
  // This value is kept only when the written auxiliary cannot be parsed; every other branch below
  // sets agreement again.
  AccordRequis = AuxVerbe == auxEtre;
  if (g == e) {
    // The expected auxiliary: the participle agrees with être when it is variable.
    AccordRequis = AuxVerbe == auxEtre && EstParPasVariable(AccordVerbe);
    return;
  }
  TAuxiliaire aux;
  TTemps temps;
  TPersonne personne;
  // AnalyserFormeAuxiliaire gives the auxiliary, tense and person of which the written word is a
  // form; a word that is none of these is misspelt.
  if (!AnalyserFormeAuxiliaire(g, aux, temps, personne)) {
    CodeErreur = ceAuxiliaireMalEcrit;
    return;
  }
  if (aux == auxEtre) {
    // A written form of être makes the participle agree as être demands, so the participle check
    // judges the answer the user actually wrote.
    AccordRequis = EstParPasVariable(AccordVerbe);
    // In the passive or pronominal voice, or for an être verb, any other être form is the wrong
    // tense or person; an avoir verb needed avoir; a verb of the remaining type accepts the
    // expected tense and person of être with no error.
    if (VoixAttendue != vActive || TypeAuxVerbe == taEtre)
      CodeErreur = ceAuxiliaireTempsPersonne;
    else if (TypeAuxVerbe == taAvoir)
      CodeErreur = ceAuxiliaireAvoir;
    else if (!EstFormeAuxiliaire(g, auxEtre, TempsAttendu, PersonneAttendue))
      CodeErreur = ceAuxiliaireTempsPersonne;
    return;
  }
  AccordRequis = false;
  // A written form of avoir never makes the participle agree. It is the wrong auxiliary where être
  // is due, and otherwise the wrong tense or person.
  CodeErreur = VoixAttendue != vActive || TypeAuxVerbe == taEtre ? ceAuxiliaireEtre : ceAuxiliaireTempsPersonne;
}

void TValidReponse::VerifierParticipe(const std::string& e, const std::string& g) {
  if (e.empty() || g.empty()) return;
  // Without agreement an exact word passes; with agreement even the expected word is judged
  // against the subject's gender below.
  if (!AccordRequis && g == e) return;
  const bool connu = g == ParticipeMS || g == ParticipeFS || g == ParticipeFP || g == ParticipeMP;
  if (!connu) {
    CodeErreur = ceParticipeMalEcrit;
    return;
  }
  // The word is one of the four forms, but the auxiliary asks for no agreement: a plural
  // participle after avoir gives cePasDAccord.
  if (!AccordRequis) {
    CodeErreur = cePasDAccord;
    return;
  }
  // ErreursAccord has rows only for genders 0, 1 and 2; any other value goes to ArretInterne with
  // StatutGenreSujet.
  if (GenreSujet > 2) ArretInterne(StatutGenreSujet);
  const bool masculin = g == (Singulier ? ParticipeMS : ParticipeMP);
  const bool feminin = g == (Singulier ? ParticipeFS : ParticipeFP);
  // Example: a singular subject noted with gender 1 and ParticipeMS written makes masculin true
  // and feminin false, so the code is ErreursAccord[1][0], ceAccordFemininSingulier. With gender
  // 2, either form of the right number passes.
  const bool juste = GenreSujet == 0 ? masculin : GenreSujet == 1 ? feminin : masculin || feminin;
  if (!juste) CodeErreur = ErreursAccord[GenreSujet][Singulier ? 0 : 1];
}

// In a compound tense the elision of je follows the word the user wrote after it.
void TValidReponse::RevoirElision() {
  // Only a right answer or an elision error is reviewed; any other error stands.
  if (CodeErreur != ceJuste && CodeErreur != ceElisionOubliee && CodeErreur != ceElisionInterdite) return;
  const TPhrase& g = PhraseDonnee;
  // The word after the subject is the reflexive pronoun, else the conjugated verb, else the
  // auxiliary, whichever of these the user wrote first.
  const std::string& suivant = !g.MotReflechi.empty()   ? g.MotReflechi
                               : !g.MotConjugue.empty() ? g.MotConjugue
                                                        : g.MotAuxiliaire;
  // With no following word, the code stays as the checks left it.
  if (suivant.empty()) return;
  const bool voyelle = CommenceParVoyelle(suivant);
  // "j'" before a consonant, or "je" before a vowel, is an elision error; in every other case a
  // pending elision error is withdrawn. So "je ai" gives ceElisionOubliee and "j' ai" passes.
  if (g.MotSujet == JeElide && !voyelle)
    CodeErreur = ceElisionInterdite;
  else if (g.MotSujet == Je && voyelle)
    CodeErreur = ceElisionOubliee;
  else
    CodeErreur = ceJuste;
}
