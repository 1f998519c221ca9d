// tarnel-cli verifier: the conjugate exercise's answer checker on one case given as
// arguments, or on each line "verbe<TAB>temps<TAB>cellule<TAB>réponse" of standard input.
#include <algorithm>
#include <charconv>
#include <iostream>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "cli/Options.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/ExerciceConjuguer.h"
#include "exercises/ValidReponse.h"

namespace {

// Maps each accepted --voix value to a TVoix; when the option is absent, demande.Voix stays empty,
// and each case then keeps the voice its verb was chosen in.
const TValeursOption<TVoix> Voix = {{"active", vActive}, {"passive", vPassive}, {"pronominale", vPronominale}};
constexpr const char* rsverdictjuste = "juste";
constexpr const char* rsverdictfaux = "faux";
constexpr const char* rstempsinconnu = "temps inconnu «\u00A0%s\u00A0» (attendu\u00A0: TpIndPre, TpSubImp…)";
constexpr const char* rscelluleinconnue = "cellule inconnue «\u00A0%s\u00A0» (attendue\u00A0: 0 à 5)";
constexpr const char* rscellulevide = "le verbe n'a pas de forme au temps %s, cellule %s";
constexpr const char* rslignemalformee =
    "ligne mal formée\u00A0: verbe, temps, cellule et réponse séparés par des tabulations";
constexpr const char* rsrefus = "%s\u00A0: %s";
constexpr const char* rsreponsemalsaisie = "réponse mal saisie (octet hors UTF-8 ou caractère de contrôle)";
constexpr const char* rsarguments = "tarnel-cli verifier\u00A0: donnez VERBE TEMPS CELLULE RÉPONSE, ou aucun argument";
// Used twice: as the exact number of tab-separated fields in an input line, and as the only
// accepted count of positional arguments other than zero.
constexpr int ChampsLigne = 4;

struct TCas {
  std::string Verbe, Temps, Cellule, Reponse;
};

// Matches the name exactly, case included, against NomsTemps in order; the position found is the
// TTemps value. On failure `temps` is left untouched.
bool LireTemps(std::string_view nom, TTemps& temps) {
  for (int t = 0; t < NbTemps; ++t)
    if (NomsTemps[static_cast<std::size_t>(t)] == nom) {
      temps = static_cast<TTemps>(t);
      return true;
    }
  return false;
}

// The whole text must be a decimal integer from 0 to NbPersonnes - 1: "3" gives person 3, while
// "", " 3", "3x", "+3" and "-1" are refused by from_chars, the end check or the range check.
bool LireCellule(std::string_view texte, TPersonne& personne) {
  int n = -1;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
  if (erreur != std::errc{} || fin != texte.data() + texte.size() || n < 0 || n >= NbPersonnes) return false;
  personne = static_cast<TPersonne>(n);
  return true;
}

// The verdict line of one case, or the French reason it could not run.
std::string Verifier(const TCas& c, const TDemandeConjugaison& modele, std::string& refus) {
  // The checks run from cheapest to costliest, and a refusal is reported through `refus` with an
  // empty verdict. The caller tests only `refus`. Nothing global changes before ConjuguerDemande.
  TTemps temps;
  TPersonne personne;
  // All four fields are measured before any of them is parsed or echoed back in a message.
  if (std::max({c.Verbe.size(), c.Temps.size(), c.Cellule.size(), c.Reponse.size()}) > LongueurMaxEntree) {
    refus = rsmesstextetroplong;
    return "";
  }
  // Only the answer is scanned here; the tense and cell texts reach messages through RappelEntree.
  if (ContientControleOuOctetInvalide(c.Reponse)) {
    refus = rsreponsemalsaisie;
    return "";
  }
  if (!LireTemps(c.Temps, temps)) {
    refus = Formater(rstempsinconnu, {RappelEntree(c.Temps)});
    return "";
  }
  if (!LireCellule(c.Cellule, personne)) {
    refus = Formater(rscelluleinconnue, {RappelEntree(c.Cellule)});
    return "";
  }
  // The command-line voice is applied to every case by copying the model; only the verb changes
  // between cases.
  TDemandeConjugaison demande = modele;
  demande.Verbe = c.Verbe;
  // ConjuguerDemande fills the global TableConjugaison read below. Its refusal lacks a final
  // period, so one is added.
  if (const char* message = ConjuguerDemande(demande)) {
    refus = std::string(message) + ".";
    return "";
  }
  // An empty cell means the verb has no form there, so there is nothing to check the answer
  // against.
  if (TableConjugaison[temps][personne].empty()) {
    refus = Formater(rscellulevide, {c.Temps, c.Cellule});
    return "";
  }
  // The checker is set up for the tense and person, then given the alternate-spelling form, then
  // the answer. The line is "juste" or "faux", a tab, the numeric code, a tab, and that code's
  // message.
  TValidReponse verificateur;
  PreparerVerificateur(verificateur, temps, personne);
  verificateur.DefinirAttenduAutreOrthographe(CelluleAutreOrthographe(demande, temps, personne));
  verificateur.DefinirReponse(c.Reponse);
  const bool juste = verificateur.Verifier();
  return std::string(juste ? rsverdictjuste : rsverdictfaux) + "\t" + std::to_string(verificateur.CodeErreur) + "\t" +
         TexteAffiche(TexteErreur(verificateur.CodeErreur));
}

// Any count other than exactly four tab-separated fields refuses the line. ExtraireChamp counts
// fields from 1.
bool Decouper(const std::string& ligne, TCas& c) {
  if (NombreChamps(ligne, '\t') != ChampsLigne) return false;
  c = {ExtraireChamp(ligne, 1, '\t'), ExtraireChamp(ligne, 2, '\t'), ExtraireChamp(ligne, 3, '\t'),
       ExtraireChamp(ligne, 4, '\t')};
  return true;
}

}  // namespace

int CommandeVerifier(const TArguments& arguments) {
  TLecteurOptions lecteur("verifier");
  TDemandeConjugaison demande;
  bool nouvelleOrthographe = false, feminin = false;
  std::vector<std::string> positionnels;
  for (const std::string& a : arguments) {
    // Each argument is tried against the three known options in turn. One that looks like an
    // option but matches none ends the command.
    if (lecteur.Valeur(a, "--voix", Voix, demande.Voix) || lecteur.Drapeau(a, "--feminin", feminin) ||
        lecteur.Drapeau(a, "--nouvelle-orthographe", nouvelleOrthographe))
      continue;
    if (lecteur.EstOption(a)) return lecteur.OptionInconnue(a);
    positionnels.push_back(a);
  }
  // Status 2 when the option reader recorded a bad value.
  if (lecteur.EnErreur()) return 2;
  // For example, three positional arguments print the usage hint and return 2; zero switches to
  // reading standard input.
  if (!positionnels.empty() && positionnels.size() != ChampsLigne) {
    std::cerr << TexteAffiche(rsarguments) << '\n';
    return 2;
  }
  // The lexicon must be ready before anything is looked up; status 1 if it is not.
  if (!PreparerLexique()) return 1;
  // These globals are set once and shared by every case: the spelling variant, the accent choice
  // tied to it, and the pronoun gender.
  NouvelleOrthographe = nouvelleOrthographe;
  ChoisirAccentInversion(NouvelleOrthographe);
  GenrePronom = feminin ? 3 : 0;

  // Verdicts are buffered, and the destructor writes what remains when the command returns.
  TSortie sortie;
  bool refuse = false;
  // Flushing first makes verdicts of earlier cases reach standard output before this message
  // reaches standard error. Processing then continues; only the final status records the refusal.
  auto refuser = [&](std::string_view texte, const std::string& message) {
    sortie.Vider();
    std::cerr << TexteAffiche(Formater(rsrefus, {RappelEntree(texte), message})) << '\n';
    refuse = true;
  };
  auto traiter = [&](const TCas& c) {
    std::string refus;
    const std::string verdict = Verifier(c, demande, refus);
    if (!refus.empty()) return refuser(c.Verbe, refus);
    sortie.Ecrire(verdict);
    sortie.Ecrire('\n');
  };
  if (!positionnels.empty()) {
    traiter({positionnels[0], positionnels[1], positionnels[2], positionnels[3]});
  } else {
    std::ios::sync_with_stdio(false);  // standard input is read through std::cin's buffer only
    // Once the output cannot be written, the rest of the work would be lost too.
    for (std::string ligne; ErreurSortieStandard() == 0 && LireLigneEntree(ligne);) {
      // A blank line yields neither a verdict nor a refusal.
      if (ligne.empty()) continue;
      TCas c;
      // An overlong line is refused whole, before splitting, with the line itself recalled in the
      // message.
      if (ligne.size() > LongueurMaxEntree)
        refuser(ligne, rsmesstextetroplong);
      else if (!Decouper(ligne, c))
        refuser(ligne, rslignemalformee);
      else
        traiter(c);
    }
  }
  // A "faux" verdict is a normal result (status 0); only refused cases give 2. A failed write is
  // turned into its own status by main.
  return refuse ? 2 : 0;
}
