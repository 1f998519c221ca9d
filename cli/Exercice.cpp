// tarnel-cli exercice: the four exercises in a terminal. Each item is shown, each line read
// is an answer (an empty line or "?" asks for the solution), each verdict is the one the
// window shows, with the running tests and points; the end of input ends with the score.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>

#include "base/Categories.h"
#include "base/Hasard.h"
#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "cli/Options.h"
#include "exercises/ChoixOptions.h"
#include "exercises/ExerciceAccorder.h"
#include "exercises/ExerciceClasser.h"
#include "exercises/ExerciceConjuguer.h"
#include "exercises/ExerciceIdentifier.h"
#include "exercises/TirageVerbes.h"
#include "lexicon/Lexique.h"
#include "lexicon/ParametresVerbe.h"

namespace {

// Each %s in these templates takes one entry of the list passed to Formater, in order; for
// example, rsscore gets the tests text and then the points text.
constexpr const char* rsquestion = "Question %s";
constexpr const char* rsscore = "Tests\u00A0: %s, points\u00A0: %s.";
// The second and fourth %s take the plural endings that Fin computes for the points and the tests.
constexpr const char* rsscorefinal = "Fin de l'exercice\u00A0: %s point%s pour %s test%s.";
constexpr const char* rssolution = "Solution\u00A0: %s";
// Shown when a Grouper answer cannot be read. A 0 leaves the verb in list 0, the list of the drawn
// verbs.
constexpr const char* rsgroupesattendus = "Donnez le groupe (1, 2 ou 3, 0 pour le laisser) de chacun des %s verbes.";
// Shown when a number answer in the verb variant of accorder cannot be read. A 0 leaves that
// sentence without a placed form.
constexpr const char* rsformesattendues = "Donnez le numéro de la forme (0 pour aucune) de chacune des %s phrases.";
constexpr const char* rsligneerreur = "Ligne %s\u00A0: %s";
constexpr const char* rsmalplaces = "Mal placés\u00A0: %s.";
constexpr const char* rschamp = "%s\u00A0: %s";
constexpr const char* lbvoix = "Voix";
constexpr const char* lbinfinitif = "Infinitif";
constexpr const char* lbmode = "Mode";
constexpr const char* lbtemps = "Temps";
constexpr const char* lbpersonne = "Personne";
constexpr const char* rsprefixe = "tarnel-cli exercice\u00A0: ";
constexpr const char* rsexerciceinconnu =
    "exercice inconnu «\u00A0%s\u00A0» (attendu\u00A0: conjuguer, identifier, grouper, accorder)";
constexpr const char* rsexercicemanquant = "donnez l'exercice (conjuguer, identifier, grouper, accorder)";
constexpr const char* rsoptionhorsexercice = "l'option %s ne s'applique pas à l'exercice %s";
constexpr const char* rsaccordindicatif = "l'exercice accorder ne demande que des temps de l'indicatif";
constexpr const char* rsmodesimpersonnels = "seul l'exercice identifier demande l'infinitif et le participe";
constexpr const char* rsnombreinvalide = "nombre invalide «\u00A0%s\u00A0» pour %s";
constexpr const char* rstempsinconnu = "temps inconnu «\u00A0%s\u00A0» pour --temps";
// Compared after trimming, so " ? " also asks for the solution, as does a blank line.
constexpr std::string_view DemandeSolution = "?";
// Splits the fields of an identifier answer and the pronouns of an accorder answer. Nombres also
// accepts it between numbers.
constexpr char SeparateurChamps = ';';

// Indexed by g - 1 in EcrireGroupes, because list 0 holds the verbs not yet sorted and is never
// titled.
const std::array<std::string, 3> TitresGroupes = {"1er groupe", "2e groupe", "3e groupe"};
// Names for --frequence-requise and --frequence-exclue. Liste ors the named flags together, so
// "dfg,edb" sets two bits.
const TValeursOption<std::uint32_t> Frequences = {
    {"dfg", FreqDictionnaireFondamental}, {"enf", FreqEducationNationale}, {"edb", FreqDuboisBuyse}};
// One bit per group. In Reglages, a group whose bit is missing loses its chosen models. For
// example, --groupes=1,3 gives 5, so only ModelesChoisis2 is emptied.
const TValeursOption<std::uint16_t> Groupes = {{"1", 1}, {"2", 2}, {"3", 4}};
// One bit per person, or-ed into PersonnesTest. For example, --personnes=je,nous gives (1u << pJe)
// | (1u << pNous).
const TValeursOption<std::uint8_t> PersonnesConjuguer = {{"je", 1u << pJe},     {"tu", 1u << pTu},
                                                         {"il", 1u << pIl},     {"nous", 1u << pNous},
                                                         {"vous", 1u << pVous}, {"ils", 1u << pIls}};
// For identifier, --personnes takes exactly one of these values through Valeur, not a list.
const TValeursOption<TOptionPersonne> PersonnesIdentifier = {{"une", opOnePers}, {"toutes", opAllPers}};
// The items of the pronoun choice, in the options window's order.
const TValeursOption<TOptionPersonne> PersonnesAccorder = {{"1", opAllPers},   {"2", opSingPers},  {"3", opPlurPers},
                                                           {"4", opSingPersC}, {"5", opPlurPersC}, {"6", opSiPlPersC},
                                                           {"7", opAllPersC}};
// Only accorder accepts --variante. Without it, CommandeExercice falls back to taPronom.
const TValeursOption<TTypeAccorder> Variantes = {{"pronom", taPronom}, {"verbe", taVerbe}};

// Written by Lire when a line holds a byte that is not UTF-8 or a control character.
constexpr const char* rsreponsemalsaisie =
    "Réponse mal saisie (octet hors UTF-8 ou caractère de contrôle), recommencez.";

// The dialogue goes through the checked writes; it is sent before each answer is awaited.
TSortie sortie;

// Every dialogue line passes through TexteAffiche, then a newline. It stays buffered in sortie
// until Lire, Refuser or the end of the command flushes it.
void Ecrire(const std::string& ligne) {
  sortie.Ecrire(TexteAffiche(ligne));
  sortie.Ecrire('\n');
}

// The next answer (a tab counts as a blank); a line too long, not UTF-8 or holding a
// control character is refused and the next one read. False at the end of the input, or
// once the output cannot be written.
bool Lire(std::string& ligne) {
  // The flush comes before the read, so the question and the last verdict are visible before the
  // program waits for the answer.
  sortie.Vider();
  while (ErreurSortieStandard() == 0 && LireLigneEntree(ligne)) {
    // Tabs become blanks before the checks, so a tab is never refused as a control character.
    std::replace(ligne.begin(), ligne.end(), '\t', ' ');
    if (ligne.size() <= LongueurMaxEntree && !ContientControleOuOctetInvalide(ligne)) return true;
    // A line that is too long gets the length message, even if it also holds a bad byte.
    Ecrire(ligne.size() > LongueurMaxEntree ? rsmesstextetroplong : rsreponsemalsaisie);
    // The refusal is flushed at once, because the next read blocks.
    sortie.Vider();
  }
  return false;
}

// The parts a user typed are escaped where they enter the message: its own line breaks stay.
void Refuser(const std::string& message) {
  // Pending dialogue is flushed to standard output first, so it appears before the error written
  // to standard error.
  sortie.Vider();
  std::cerr << TexteAffiche(rsprefixe + message) << '\n';
}

bool EstDemandeSolution(const std::string& ligne) {
  const std::string r = Rogner(ligne);
  return r.empty() || r == DemandeSolution;
}

// Each ';'-separated field is trimmed. For example, "aimer ; indicatif" gives "aimer" and
// "indicatif".
std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> champs;
  for (int i = 1; i <= NombreChamps(ligne, SeparateurChamps); ++i)
    champs.push_back(Rogner(ExtraireChamp(ligne, i, SeparateurChamps)));
  return champs;
}

// The numbers of a line, blanks or semicolons between them; false on anything else.
bool Nombres(const std::string& ligne, std::vector<int>& nombres) {
  // Worked example: "1 2;3" gives {1, 2, 3}, and "1  ;2" gives {1, 2}, since empty tokens are
  // skipped. "1,2" fails, because the comma stays in the token. A value beyond int makes
  // from_chars fail.
  nombres.clear();
  std::string courant;
  // A token counts only if from_chars consumes all of it, so "3a" is refused rather than read as
  // 3.
  auto finir = [&] {
    if (courant.empty()) return true;
    int n = 0;
    const auto [fin, erreur] = std::from_chars(courant.data(), courant.data() + courant.size(), n);
    if (erreur != std::errc{} || fin != courant.data() + courant.size()) return false;
    nombres.push_back(n);
    courant.clear();
    return true;
  };
  for (char c : ligne)
    if (c == ' ' || c == '\t' || c == SeparateurChamps) {
      if (!finir()) return false;
    } else {
      courant += c;
    }
  // Handles the last token, since a line need not end with a separator.
  return finir();
}

// Holds the item limit and the counter given to each exercise's constructor. The play functions
// call Question, then Score after each answer, and return through Fin.
class TSession {
 public:
  explicit TSession(int items) : itemsMax_(items) {}
  // Compares the number of tests counted so far with the --items limit. Without --items, the limit
  // is the int maximum.
  bool EncoreUnItem() const { return compteur.Tests < itemsMax_; }
  void Question() { Ecrire(Formater(rsquestion, {compteur.TexteTests()})); }
  void Score() const { Ecrire(Formater(rsscore, {compteur.TexteTests(), compteur.TextePoints()})); }
  // Returns 0 whether the input ran out or the limit was reached, so both ends of a session give
  // the same status.
  int Fin() const {
    // Plural from two on: 0 point, 1 test.
    auto pluriel = [](std::int32_t n) { return n >= 2 ? "s" : ""; };
    Ecrire(Formater(rsscorefinal, {compteur.TextePoints(), pluriel(compteur.Points), compteur.TexteTests(),
                                   pluriel(compteur.Tests)}));
    return 0;
  }
  // Status 2 when no item could be drawn from the selected verbs. The pending dialogue is flushed
  // before the message goes to standard error.
  static int SansVerbe() {
    sortie.Vider();
    std::cerr << TexteAffiche(rsmessnoverbe) << '\n';
    return 2;
  }
  TCompteurExercice compteur;

 private:
  // At least 1, since CommandeExercice refuses --items=0.
  int itemsMax_;
};

// Each item is drawn, its prompt fields shown from ReponseAttendue, and then lines are read until
// the exercise reports Termine. Each line is either a solution request or an answer for Corriger,
// and a score line follows either one.
int Conjuguer(TSession& s) {
  TExerciceConjuguer exercice(s.compteur);
  while (s.EncoreUnItem()) {
    if (exercice.NouvelItem() != TirageReussi) return TSession::SansVerbe();
    s.Question();
    const TReponse& a = ReponseAttendue;
    Ecrire(Formater(rschamp, {lbvoix, a.RepVoix}));
    Ecrire(Formater(rschamp, {lbinfinitif, a.RepInfinitif}));
    Ecrire(Formater(rschamp, {lbmode, a.RepMode}));
    Ecrire(Formater(rschamp, {lbtemps, a.RepTemps}));
    Ecrire(Formater(rschamp, {lbpersonne, a.RepPersonne}));
    Ecrire(exercice.LigneStatut);
    while (!exercice.Termine) {
      std::string ligne;
      // When input ends in the middle of an item, the final score is still written.
      if (!Lire(ligne)) return s.Fin();
      if (EstDemandeSolution(ligne)) {
        exercice.Solution();
        Ecrire(Formater(rssolution, {exercice.SolutionAffichee()}));
      } else {
        exercice.Corriger(ligne);
        Ecrire(TexteMessage);
      }
      s.Score();
    }
  }
  return s.Fin();
}

// An answer holds up to four ';'-separated fields: infinitive, mode, tense and person. The person
// field counts only when DemanderPersonne is set.
int Identifier(TSession& s) {
  TExerciceIdentifier exercice(s.compteur);
  while (s.EncoreUnItem()) {
    if (exercice.NouvelItem() != TirageReussi) return TSession::SansVerbe();
    s.Question();
    for (const std::string& ligne : exercice.LignesForme)
      if (!ligne.empty()) Ecrire(ligne);
    Ecrire(exercice.LigneStatut);
    // Kept across the attempts at one item, so Solution receives the last answer given. Before any
    // answer it is default-constructed.
    TReponse donnee;
    while (!exercice.Termine) {
      std::string ligne;
      if (!Lire(ligne)) return s.Fin();
      if (EstDemandeSolution(ligne)) {
        const TReponse champs = exercice.Solution(donnee);
        Ecrire(Formater(rschamp, {lbinfinitif, champs.RepInfinitif}));
        Ecrire(Formater(rschamp, {lbmode, champs.RepMode}));
        Ecrire(Formater(rschamp, {lbtemps, champs.RepTemps}));
        if (exercice.DemanderPersonne) Ecrire(Formater(rschamp, {lbpersonne, champs.RepPersonne}));
      } else {
        std::vector<std::string> champs = Champs(ligne);
        // Pads a short answer with empty fields and drops extra ones. For example, "aimer" becomes
        // {"aimer", "", "", ""} and is corrected with blank mode, tense and person.
        champs.resize(4);
        donnee = {champs[0], champs[1], champs[2], exercice.DemanderPersonne ? champs[3] : "", ""};
        exercice.Corriger(donnee);
        Ecrire(TexteMessage + ".");
      }
      s.Score();
    }
  }
  return s.Fin();
}

// Writes groups 1 to 3, one line each, with their infinitives separated by commas. List 0 is
// skipped.
void EcrireGroupes(const TExerciceClasser& exercice) {
  for (std::size_t g = 1; g < NbListesClasser; ++g) {
    std::string verbes;
    for (const TVerbeClasse& v : exercice.Listes[g]) verbes += (verbes.empty() ? "" : ", ") + v.Verbe.Infinitif;
    Ecrire(Formater(rschamp, {TitresGroupes[g - 1], verbes}));
  }
}

int Grouper(TSession& s) {
  TExerciceClasser exercice(s.compteur);
  while (s.EncoreUnItem()) {
    exercice.NouvelItem();
    // An empty list 0 after the draw means no verb could be drawn.
    if (exercice.Listes[0].empty()) return TSession::SansVerbe();
    s.Question();
    Ecrire(exercice.LigneStatut);
    // The verbs in the drawn order: the answers name them by their number.
    std::vector<TVerbeClasse> verbes = exercice.Listes[0];
    for (std::size_t i = 0; i < verbes.size(); ++i) Ecrire(std::to_string(i + 1) + ". " + verbes[i].Verbe.Infinitif);
    while (!exercice.Termine) {
      std::string ligne;
      if (!Lire(ligne)) return s.Fin();
      if (EstDemandeSolution(ligne)) {
        exercice.Solution();
        EcrireGroupes(exercice);
        s.Score();
        continue;
      }
      std::vector<int> groupes;
      // Needs one number per verb, each from 0 to NbListesClasser - 1. For example, with three
      // verbs, "1 3 0" is accepted, while "1 3" is refused. A refused line skips Corriger and the
      // score line.
      if (!Nombres(ligne, groupes) || groupes.size() != verbes.size() ||
          std::any_of(groupes.begin(), groupes.end(), [](int g) { return g < 0 || g >= NbListesClasser; })) {
        Ecrire(Formater(rsgroupesattendus, {std::to_string(verbes.size())}));
        continue;
      }
      // The lists are rebuilt from this answer alone, with every Marque false. The Marque flags
      // read below therefore come from Corriger.
      exercice.Listes = {};
      for (std::size_t i = 0; i < verbes.size(); ++i)
        exercice.Listes[static_cast<std::size_t>(groupes[i])].push_back({verbes[i].Verbe, false});
      if (!exercice.Corriger()) {
        Ecrire(TexteMessage);
        std::string marques;
        for (const auto& liste : exercice.Listes)
          for (const TVerbeClasse& v : liste)
            if (v.Marque) marques += (marques.empty() ? "" : ", ") + v.Verbe.Infinitif;
        if (!marques.empty()) Ecrire(Formater(rsmalplaces, {marques}));
      } else {
        Ecrire(TexteMessage);
      }
      s.Score();
    }
  }
  return s.Fin();
}

// The sentences of the round, numbered, each ending with a period (the grid's filler dots
// dropped); the answer column shows "…" where empty.
void EcrirePhrases(const TExerciceAccorder& exercice, bool avecReponses) {
  // Writes the sentences from Debut, the answer and Fin. Trailing dots of Fin are removed, and one
  // period is added unless the sentence ends with the empty "…". For example, Debut "Il ", no
  // answer and Fin "" give "1. Il …".
  for (int r = 0; r < exercice.Test->NbItems; ++r) {
    const std::string reponse = avecReponses ? exercice.Reponse(r) : "";
    std::string fin = exercice.Fin(r);
    while (fin.ends_with('.')) fin.pop_back();
    const std::string phrase = exercice.Debut(r) + (reponse.empty() ? "…" : reponse) + (fin.empty() ? "" : " " + fin);
    Ecrire(std::to_string(r + 1) + ". " + phrase + (phrase.ends_with("…") ? "" : "."));
  }
}

int Accorder(TSession& s) {
  TExerciceAccorder exercice(s.compteur);
  while (s.EncoreUnItem()) {
    if (!exercice.NouveauTour()) return TSession::SansVerbe();
    s.Question();
    // TypeAccord is set by CommandeExercice from --variante before the session starts.
    Ecrire(LigneStatutAccorder(TypeAccord));
    EcrirePhrases(exercice, false);
    const int n = exercice.Test->NbItems;
    // In the verb variant, the proposed forms are listed as "1)", "2)" and so on. An answer refers
    // to them by these numbers.
    if (TypeAccord == taVerbe)
      for (int p = 0; p < n; ++p)
        Ecrire(std::to_string(p + 1) + ") " + FormesProposees[static_cast<std::size_t>(p)].Texte);
    while (!exercice.Termine) {
      std::string ligne;
      if (!Lire(ligne)) return s.Fin();
      if (EstDemandeSolution(ligne)) {
        exercice.Solution();
        EcrirePhrases(exercice, true);
        s.Score();
        continue;
      }
      if (TypeAccord == taPronom) {
        std::vector<std::string> pronoms = Champs(ligne);
        // Exactly n pronouns are entered, blank ones for missing fields, so every row is
        // overwritten by this answer. Extra fields are dropped.
        pronoms.resize(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) exercice.Saisir(r, pronoms[static_cast<std::size_t>(r)]);
      } else {
        std::vector<int> formes;
        // Needs n numbers, each from 0 to n. A 0 leaves the sentence empty, and k places form k -
        // 1 in that sentence.
        if (!Nombres(ligne, formes) || static_cast<int>(formes.size()) != n ||
            std::any_of(formes.begin(), formes.end(), [&](int f) { return f < 0 || f > n; })) {
          Ecrire(Formater(rsformesattendues, {std::to_string(n)}));
          continue;
        }
        // Placements from an earlier attempt are cleared, so only this answer's forms are
        // corrected.
        Placement = {};
        exercice.CasesUtilisees = {};
        for (int r = 0; r < n; ++r)
          if (formes[static_cast<std::size_t>(r)] > 0) exercice.Placer(formes[static_cast<std::size_t>(r)] - 1, r);
      }
      if (exercice.Corriger()) {
        Ecrire(TexteMessage);
      } else {
        // A negative PremiereErreur writes the message alone. Otherwise the message is prefixed
        // with the 1-based sentence number.
        const int ligneFausse = exercice.Test->PremiereErreur;
        Ecrire(ligneFausse >= 0 ? Formater(rsligneerreur, {std::to_string(ligneFausse + 1), TexteMessage})
                                : TexteMessage);
      }
      s.Score();
    }
  }
  return s.Fin();
}

// Ties the name typed on the command line to the test whose parameters it uses and to the function
// that runs its session.
struct TExercice {
  std::string_view Nom;
  TOptionTest Test;
  int (*Jouer)(TSession&);
};
constexpr TExercice Exercices[] = {
    {"conjuguer", otCn, Conjuguer},
    {"identifier", otId, Identifier},
    {"grouper", otCl, Grouper},
    {"accorder", otAc, Accorder},
};

// The raw option texts are kept until the exercise is known, because their checks depend on it.
// The Donnes flags tell an option given with an empty value, such as "--groupes=", from one not
// given.
struct TOptionsExercice {
  std::string Graine, Items, Groupes, Temps, Personnes;
  bool GroupesDonnes = false, TempsDonnes = false, PersonnesDonnees = false;
  std::uint32_t Requise = 0, Exclue = 0;
  bool NouvelleOrthographe = false;
  std::optional<TTypeAccorder> Variante;
};

// The whole text must be an unsigned decimal no greater than maximum. "-1", "12a" and "" fail.
bool LireNombre(const std::string& texte, std::uint64_t maximum, std::uint64_t& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc{} && fin == texte.data() + texte.size() && valeur <= maximum;
}

// The record of the exercise from its defaults and the options; the options window's French
// message when it would refuse them.
std::string Reglages(const TExercice& e, const TOptionsExercice& o, TLecteurOptions& lecteur, TParamTest& p) {
  // The lexicon's defaults for this test come first, and the options then narrow or replace them.
  p = ParamTestParDefautDuLexique(e.Test);
  const std::string nom(e.Nom);
  if (o.GroupesDonnes) {
    std::uint16_t groupes = 0;
    // The value is parsed again through the reader, so an unknown group is reported with the
    // option's own message. Only lecteur records the error, which the caller checks afterwards.
    // "--groupes=" gives 0 and empties all three model sets.
    lecteur.Liste("--groupes=" + o.Groupes, "--groupes", Groupes, groupes);
    if (!(groupes & 1)) p.ModelesChoisis1 = {};
    if (!(groupes & 2)) p.ModelesChoisis2 = {};
    if (!(groupes & 4)) p.ModelesChoisis3 = {};
  }
  // Grouper refuses both --temps and --personnes. When both are given, --temps is the one named.
  if (e.Test == otCl && (o.TempsDonnes || o.PersonnesDonnees))
    return Formater(rsoptionhorsexercice, {o.TempsDonnes ? "--temps" : "--personnes", nom});
  if (o.TempsDonnes) {
    // The tenses given replace the defaults entirely. Each name must match an entry of NomsTemps
    // exactly, and the first unknown one stops the reading. Each tense adds its mode bit and its
    // name bit to the simple or compound mask.
    p.Modes = p.TempsSimplesTest = p.TempsComposesTest = 0;
    for (int i = 1; i <= NombreChamps(o.Temps, ','); ++i) {
      const std::string t = ExtraireChamp(o.Temps, i, ',');
      const auto trouve = std::find(NomsTemps.begin(), NomsTemps.end(), t);
      if (trouve == NomsTemps.end()) return Formater(rstempsinconnu, {SansControles(t)});
      const auto temps = static_cast<TTemps>(trouve - NomsTemps.begin());
      p.Modes |= static_cast<std::uint16_t>(1u << TempsOptions[temps].Mode);
      std::uint16_t& noms = EstTempsSimple(temps) ? p.TempsSimplesTest : p.TempsComposesTest;
      noms |= static_cast<std::uint16_t>(1u << TempsOptions[temps].BitNom);
    }
    // Accorder needs the modes to be exactly the indicative bit.
    if (e.Test == otAc && p.Modes != 1u << ModeInd) return rsaccordindicatif;
    if (e.Test != otId && (p.Modes & ModesImpersonnels)) return rsmodesimpersonnels;
  }
  if (o.PersonnesDonnees) {
    const std::string argument = "--personnes=" + o.Personnes;
    // Conjuguer takes a list of persons as a mask. Identifier and accorder take a single value
    // from their own tables.
    if (e.Test == otCn)
      lecteur.Liste(argument, "--personnes", PersonnesConjuguer, p.PersonnesTest);
    else
      lecteur.Valeur(argument, "--personnes", e.Test == otId ? PersonnesIdentifier : PersonnesAccorder,
                     p.OptionPersonne);
  }
  // Checked after --temps and --personnes, so their refusals are reported first.
  if (o.Variante && e.Test != otAc) return Formater(rsoptionhorsexercice, {"--variante", nom});
  p.FrequenceRequise = o.Requise;
  p.FrequenceExclue = o.Exclue;
  // Runs once the frequency filters are stored in p, before the check for a selection with no
  // model left.
  CompterVerbesParModele(p);
  if (p.ModelesChoisis1.EstVide() && p.ModelesChoisis2.EstVide() && p.ModelesChoisis3.EstVide()) return rsmessnoverbe;
  // The validations run in order, and the first non-empty message is returned. Grouper skips the
  // check on modes and tenses.
  std::string message = ValiderGroupes(p);
  if (message.empty() && e.Test != otCl) message = ValiderModesTemps(p);
  if (message.empty()) message = ValiderPersonnes(p);
  if (message.empty()) message = ValiderImperatif(p);
  return message;
}

}  // namespace

// Reads the options and the one exercise name, checks the numbers, loads the lexicon, applies the
// settings, seeds the random draw and runs the session. Usage errors return 2 and a lexicon
// failure returns 1.
int CommandeExercice(const TArguments& arguments) {
  TLecteurOptions lecteur("exercice");
  const TExercice* exercice = nullptr;
  TOptionsExercice o;
  for (const std::string& a : arguments) {
    // The options may come in any order. A repeated option overwrites its earlier value.
    if (lecteur.Texte(a, "--graine", o.Graine) || lecteur.Texte(a, "--items", o.Items) ||
        lecteur.Liste(a, "--frequence-requise", Frequences, o.Requise) ||
        lecteur.Liste(a, "--frequence-exclue", Frequences, o.Exclue) ||
        lecteur.Drapeau(a, "--nouvelle-orthographe", o.NouvelleOrthographe) ||
        lecteur.Valeur(a, "--variante", Variantes, o.Variante))
      continue;
    if (lecteur.Texte(a, "--groupes", o.Groupes)) {
      o.GroupesDonnes = true;
      continue;
    }
    if (lecteur.Texte(a, "--temps", o.Temps)) {
      o.TempsDonnes = true;
      continue;
    }
    if (lecteur.Texte(a, "--personnes", o.Personnes)) {
      o.PersonnesDonnees = true;
      continue;
    }
    // A second positional argument is also reported as an unknown option, since the exercise is
    // already chosen.
    if (lecteur.EstOption(a) || exercice) return lecteur.OptionInconnue(a);
    for (const TExercice& e : Exercices)
      if (e.Nom == a) exercice = &e;
    if (!exercice) {
      Refuser(Formater(rsexerciceinconnu, {SansControles(a)}));
      return 2;
    }
  }
  if (!exercice) {
    Refuser(rsexercicemanquant);
    return 2;
  }
  // The item limit defaults to the int maximum, so without --items the session lasts until the
  // input ends.
  std::uint64_t graine = 0, items = std::numeric_limits<int>::max();
  for (auto [texte, nom, cible, maximum] :
       {std::tuple{&o.Graine, "--graine", &graine, std::uint64_t{std::numeric_limits<std::uint32_t>::max()}},
        std::tuple{&o.Items, "--items", &items, std::uint64_t{std::numeric_limits<int>::max()}}})
    if (!texte->empty() && (!LireNombre(*texte, maximum, *cible) || (cible == &items && *cible == 0))) {
      Refuser(Formater(rsnombreinvalide, {SansControles(*texte), nom}));
      return 2;
    }
  // Unknown option values were only recorded while reading the arguments. They stop the command
  // here, before the lexicon is loaded.
  if (lecteur.EnErreur()) return 2;
  if (!PreparerLexique()) return 1;
  IndexerGroupesDuLexique();
  NouvelleOrthographe = o.NouvelleOrthographe;
  ChoisirAccentInversion(NouvelleOrthographe);
  AjusterOptionsAuLexique();
  // A reference to the stored parameters of this test, which Reglages overwrites in place.
  TParamTest& param = ParamTestDe(exercice->Test);
  const std::string refus = Reglages(*exercice, o, lecteur, param);
  // Reglages may have reported a bad --groupes or --personnes value through lecteur.
  if (lecteur.EnErreur()) return 2;
  if (!refus.empty()) {
    Refuser(refus);
    return 2;
  }
  TypeAccord = o.Variante.value_or(taPronom);
  // Without --graine the clock seeds the draw, so runs differ. A given seed fixes the sequence of
  // items.
  if (o.Graine.empty())
    SemerHasardHorloge();
  else
    SemerHasard(static_cast<std::uint32_t>(graine));
  std::ios::sync_with_stdio(false);
  TSession session(static_cast<int>(items));
  const int statut = exercice->Jouer(session);
  // Flushes the dialogue still buffered, whichever way the session ended.
  sortie.Vider();
  return statut;
}
