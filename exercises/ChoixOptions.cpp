// The exercise options window's data and rules.
#include "exercises/ChoixOptions.h"

#include <cstdio>

#include "base/ArretInterne.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "exercises/TirageVerbes.h"

// Rows are read by fixed columns in AnalyserLigneModele, so each must keep "*", three digits, a
// blank and "!" in front of the verb at column 6. The padding after the verb only aligns the "$",
// which is found by search.
const std::array<std::string_view, 34> ModelesPremierGroupe = {
    "*210 !céder       $ < alternance é/è>",
    "*220 !amener      $ < alternance e/è>",
    "*224 !abdiquer    $ <Régulier, permanence de qu>",
    "*225 !disséquer   $ < alternance é/è, permanence de qu>",
    "*226 !conjuguer   $ <Régulier, permanence de gu>",
    "*227 !léguer      $ < alternance é/è, permanence de gu>",
    "*228 !avouer      $ <Régulier, ou suivi de e muet>",
    "*229 !attribuer   $ <Régulier, u suivi de e muet>",
    "*230 !ailler      $ <Régulier, aill suivi de i>",
    "*231 !conseiller  $ <Régulier, eill suivi de i>",
    "*232 !fouiller    $ <Régulier, ouill suivi de i>",
    "*233 !griller     $ <Régulier, ill suivi de i>",
    "*234 !allier      $ <Régulier, doublement du i, i suivi de e muet, (llier)>",
    "*235 !apprécier   $ <Régulier, doublement du i, i suivi de e muet>",
    "*236 !envoyer     $ < alternance y/i, y suivi de i, modification du radical>",
    "*237 !appuyer     $ < alternance y/i, y suivi de i, y suivi de e muet>",
    "*238 !aboyer      $ < alternance y/i, y suivi de i, y suivi de e muet>",
    "*239 !volleyer    $ <Régulier, y suivi de i, y suivi de e muet>",
    "*240 !balayer     $ < alternance y/i, y suivi de i, y ou i suivi de e muet>",
    "*241 !abréger     $ < alternance g/ge et alternance é/è>",
    "*242 !allonger    $ < alternance g/ge>",
    "*243 !rapiécer    $ < alternance c/ç et alternance é/è>",
    "*244 !dépecer     $ < alternance c/ç et alternance e/è>",
    "*245 !acquiescer  $ < alternance sc/sç>",
    "*246 !agacer      $ < alternance c/ç>",
    "*247 !baigner     $ <Régulier, gn suivi de i>",
    "*248 !régner      $ < alternance é/è et gn suivi de i>",
    "*249 !exceller    $ <Régulier, ll suivi de i>",
    "*250 !appeler     $ < doublement du l>",
    "*251 !geler       $ < alternance e/è (non redoublement du l)>",
    "*252 !jeter       $ < doublement du t>",
    "*253 !acheter     $ < alternance e/è (non redoublement du t)>",
    "*254 !agréer      $ <Régulier, é suivi de e muet>",
    "*255 !abaisser    $ <Régulier>",
};

const std::array<std::string_view, 2> ModelesDeuxiemeGroupe = {
    "*022 !finir       $ <Régulier>",
    "*023 !haïr        $ <permanence du ï>",
};

// The whole table is offered only to classify (otCl). The other exercises take the first
// NbModelesTroisiemeGroupeNonDefectifs rows, so rows that must stay hidden from them go at the
// end.
const std::array<std::string_view, 86> ModelesTroisiemeGroupe = {
    "*001 !avoir       $ <auxiliaire, plusieurs bases>",
    "*002 !être        $ <auxiliaire, plusieurs bases>",
    "*025 !aller       $ <plusieurs bases\u00A0: v-/all-/ir-/aill->",
    "*026 !venir       $ <alternance -ien-/-en->",
    "*027 !sentir      $ <deux bases\u00A0: avec t, sans t>",
    "*028 !vêtir       $ <une seule base\u00A0: -vêt->",
    "*029 !courir      $ <alternance -cour-/-courr->",
    "*030 !mourir      $ <alternance mour-/meur-/mourr->",
    "*031 !ouvrir      $ <deux bases\u00A0: -ouvr-/-ouvert->",
    "*032 !servir      $ <alternance -ser-/-serv- >",
    "*033 !gésir       $ <alternance gés-/gi-/gî-/gis->",
    "*034 !cueillir    $ <une seule base\u00A0: -cueill->",
    "*035 !assaillir   $ <une seule base\u00A0: -aill->",
    "*036 !fuir        $ <alternance -fui-/-fuy->",
    "*037 !conquérir   $ <alternance -quér-/-quer-/-quier-/-quièr/-qu->",
    "*038 !bouillir    $ <alternance -bou-/-bouill->",
    "*039 !prévoir     $ <alternance prévoi-/prévoy->",
    "*040 !voir        $ <alternance -voi-/-voy-/-verr->",
    "*041 !pourvoir    $ <alternance -pourvoi-/-pourvoy->",
    "*042 !apercevoir  $ <alternance -çoi-/-cev->",
    "*043 !pouvoir     $ <alternance peu-/pouv-/puiss-/pourrr->",
    "*044 !vouloir     $ <alternance -vau-/-val-/-vaill-/-vaudr->",
    "*045 !devoir      $ <alternance -doi-/-dev->",
    "*046 !savoir      $ <alternance sai-/sav-/sach-/saur->",
    "*047 !chaloir     $ <défectif>",
    "*048 !pleuvoir    $ <alternance pleuv-/pleu-/pl->",
    "*049 !valoir      $ <alternance -val-/-vau-/-vaud-/-vaill- >",
    "*050 !asseoir     $ <alternance -assoi-/-assoy-/-assie-/-assey-/-ass->",
    "*051 !surseoir    $ <alternance surs-/sursoy-/sursoi-/surseoi->",
    "*052 !messeoir    $ <alternance -seoi-/-sied-/-sié-/-sey-/-sé->",
    "*053 !mouvoir     $ <alternance -meu-/-mouv->",
    "*054 !choir       $ <alternance -choi-/-ch-/-cher-\u00A0; -éche-/-écher->",
    "*055 !répondre    $ <une seule base>",
    "*056 !apprendre   $ <alternance -prend-/-pren-/-prenn-/-pr->",
    "*057 !peindre     $ <alternance -ind-/-in-/-ign->",
    "*058 !rompre      $ <une seule base\u00A0: -romp->",
    "*059 !accroître   $ <alternance -cr-/croi-/-croît-/-croiss->",
    "*060 !vaincre     $ <alternance -vainc-/-vainqu->",
    "*061 !faire       $ <alternance -f-/-fai-/-fer->",
    "*062 !distraire   $ <alternance -rai/-ray->",
    "*063 !plaire      $ <alternance -plai-/-plais->",
    "*064 !mettre      $ <alternance -met-/-mett->",
    "*065 !battre      $ <alternance -bat-/-batt->",
    "*066 !suivre      $ <alternance -sui-/-suiv->",
    "*067 !vivre       $ <alternance -vi-/-viv-/-véc->",
    "*068 !confire     $ <divers>",
    "*069 !dire        $ <alternance -di-/-dis-, -dites ou -disez >",
    "*070 !lire        $ <alternance -li-/-lis->",
    "*071 !écrire      $ <alternance -cri-/-criv->",
    "*072 !rire        $ <une seule base>",
    "*073 !conduire    $ <alternance -ui-/uis->",
    "*074 !boire       $ <alternance -boi-/-bu-/-buv-/-boiv->",
    "*075 !croire      $ <alternance croi-/croy->",
    "*076 !croître     $ <alternance -croî-(-croi-)/-croiss->",
    "*077 !connaître   $ <alternance -ai-/-aî-/-aiss->",
    "*078 !naître      $ <alternance -nai-/-naiss-/-naqu->",
    "*079 !repaître    $ <alternance rep-/repai-/repaît-/repaiss->",
    "*080 !résoudre    $ <alternance -soud-/-sou-/-solv->",
    "*081 !coudre      $ <alternance -coud-/-cous->",
    "*082 !moudre      $ <alternance -moud-/-moul->",
    "*083 !conclure    $ <alternance -clu-/-cl->",
    "*084 !clore       $ <alternance -clo-/-clos-\u00A0; clô->",
    "*085 !apparoir    $ <défectif>",
    "*087 !ouïr        $ <alternance ouï-/oi-/oy-/or->",
    "*090 !ramentevoir $ <alternance -toi-/-tev->",
    "*091 !fiche       $ <une seule base\u00A0: -fich->",
    "*092 !chauvir     $ <une seule base\u00A0: chauv->",
    "*093 !circuir     $ <alternance circui-/circuy->",
    "*094 !taire       $ <alternance -tai-/-tais->",
    "*095 !accroitre   $ <alternance -cr-/croi-/-croiss->",
    "*096 !connaitre   $ <alternance -ai-/-aiss->",
    "*097 !naitre      $ <alternance -nai-/-naiss-/-naqu->",
    "*098 !repaitre    $ <alternance rep-/repai-/repaiss->",
    "*099 !bruire      $ <défectif, 2 conjugaisons>",
    "*100 !comparoir   $ <défectif>",
    "*101 !courre      $ <défectif>",
    "*102 !férir       $ <défectif>",
    "*103 !issir       $ <défectif>",
    "*104 !rassir      $ <défectif>",
    "*105 !ravoir      $ <défectif>",
    "*106 !tistre      $ <défectif>",
    "*107 !souloir     $ <défectif>",
    "*108 !enquerre    $ <défectif>",
    "*109 !se douloir  $ <défectif>",
    "*110 !ardoir      $ <défectif>",
    "*111 !semondre    $ <défectif>",
};

// The constructor reads item i from OptionPersonne − 1, and validation stores item i as
// OptionPersonne i + 1. The order must therefore follow the TOptionPersonne values 1 to 7.
const std::array<std::string, 7> ItemsPronomDisjoint = {
    "Tous les pronoms (moi, toi, lui, elle, nous, vous, eux et elles)",
    "Uniquement au singulier (moi, toi, lui ou elle)",
    "Uniquement au pluriel (nous, vous, eux ou elles)",
    "Combinaison de pronoms singuliers (toi et moi, lui et toi, etc)",
    "Combinaison de pronoms pluriels (eux et nous, elles et vous, etc)",
    "Combinaison de pronoms singuliers et pluriels (vous et moi, elle et nous, etc)",
    "Tous les pronoms combinés ou non (lui, elles, toi et eux, vous et nous, etc)",
};

namespace {

// Per exercise (TOptionTest order): caption, the Mode\Temps and Personne pages, the person
// control, the help contexts of the window, of the Mode\Temps and of the Personne page.
struct TFormeOptions {
  const char* Titre;
  bool PagesModeTempsPersonne;
  TControlePersonnes Personnes;
  int AideFenetre, AideModeTemps, AidePersonne;
};
// Each exercise's index is used directly, both at the opening and for the help lookups. Classify
// has no Mode\Temps or Personne page, so its help contexts for them are 0.
constexpr TFormeOptions FormesOptions[] = {
    {"Options identifier", true, cpUneOuToutes, 15, 57, 48},
    {"Options conjuguer", true, cpCases, 16, 49, 47},
    {"Options classer", false, cpAucun, 14, 0, 0},
    {"Options accorder", true, cpPronoms, 81, 82, 83},
};
// These help contexts are shared by every exercise, because the frequency and group pages are the
// same for all.
constexpr int AideFrequence = 74;
constexpr int AideGroupe = 46;

// With "*210 !céder       $ < alternance é/è>", the digits sit at columns 1 to 3 and "céder"
// starts at column 6.
constexpr std::size_t ColonneModele = 1;  // the model on three digits, after "*"
constexpr std::size_t LongueurModele = 3;
constexpr std::size_t ColonneVerbe = 6;  // after " !"

// Box indices of the tense names.
enum : int { tsPre, tsImp, tsPsi, tsFsi };
// Bit b of TempsComposesTest matches box b, so tcPas is bit 6. The same holds for the simple
// tenses and TempsSimplesTest.
enum : int { tcPco, tcPqp, tcPan, tcFan, tcPf1, tcPf2, tcPas };

// Any tab other than 0 and 1 gives the third group's set.
const TGrpVerbSet& Ensemble(const TParamTest& p, int onglet) {
  return onglet == 0 ? p.ModelesChoisis1 : onglet == 1 ? p.ModelesChoisis2 : p.ModelesChoisis3;
}

}  // namespace

// The verb is the text from column 6 up to the "$", passed through Rogner. The characteristics are
// everything after the first "<" following the "$", with one closing ">" removed; the leading
// blank is kept.
TNodeDataOpt AnalyserLigneModele(std::string_view ligne) {
  TNodeDataOpt n;
  const std::size_t dollar = ligne.find('$');
  const std::size_t chevron = ligne.find('<', dollar);
  n.VerbeType = Rogner(ligne.substr(ColonneVerbe, dollar - ColonneVerbe));
  std::string_view caracteristiques = ligne.substr(chevron + 1);
  if (caracteristiques.ends_with('>')) caracteristiques.remove_suffix(1);
  n.Caracteristiques = std::string(caracteristiques);
  // ModeleNo starts at 0, so the three digits accumulate decimally: "210" gives (2·10 + 1)·10 + 0
  // = 210.
  for (char c : ligne.substr(ColonneModele, LongueurModele)) n.ModeleNo = n.ModeleNo * 10 + (c - '0');
  // The mask keeps the index below 256. Every model number in these tables is at most 255, so for
  // them the index is the number unchanged.
  n.NbVerbes = NbVerbesParModele[static_cast<std::size_t>(n.ModeleNo & 0xFF)];
  return n;
}

// Group 1 and 2 return their whole tables, and any other value returns the third group.
std::vector<std::string_view> LignesDuGroupe(int groupe, TOptionTest exercice) {
  if (groupe == 1) return {ModelesPremierGroupe.begin(), ModelesPremierGroupe.end()};
  if (groupe == 2) return {ModelesDeuxiemeGroupe.begin(), ModelesDeuxiemeGroupe.end()};
  const std::size_t n = exercice == otCl ? ModelesTroisiemeGroupe.size() : NbModelesTroisiemeGroupeNonDefectifs;
  return {ModelesTroisiemeGroupe.begin(), ModelesTroisiemeGroupe.begin() + static_cast<std::ptrdiff_t>(n)};
}

// EnCours is a copy of the stored record, so nothing the window changes reaches that record before
// Valider.
TEtatOptions::TEtatOptions(TOptionTest exercice) : Exercice(exercice), EnCours(ParamTestDe(exercice)) {
  const TFormeOptions& forme = FormesOptions[exercice];
  Titre = forme.Titre;
  PagesModeTempsPersonne = forme.PagesModeTempsPersonne;
  ControlePersonnes = forme.Personnes;
  // Bit l of each mask decides list l, and "required" wins when a bit is set in both. For example,
  // Requise 0b010 and Exclue 0b011 give excluded, required, indifferent.
  for (int l = 0; l < 3; ++l) {
    const std::uint32_t bit = 1u << l;
    Frequences[static_cast<std::size_t>(l)] = (EnCours.FrequenceRequise & bit)  ? efRequise
                                              : (EnCours.FrequenceExclue & bit) ? efExclue
                                                                                : efIndifferente;
  }
  // The counts depend on the frequency masks. They must be ready before RemplirListeModeles, which
  // skips models without verbs.
  CompterVerbesParModele(EnCours);
  // This is the inverse of the mapping stored by ValiderPersonnesCases.
  if (Exercice == otAc) PronomDisjoint = static_cast<int>(EnCours.OptionPersonne) - 1;
  if (Exercice != otCl) {
    for (int m = 0; m < NbModes; ++m) {
      TCaseOption& c = Modes[static_cast<std::size_t>(m)];
      c.Cochee = (EnCours.Modes >> m) & 1u;
      const bool impersonnel = m == ModeInf || m == ModePar;
      // {false, false, false} unchecks, disables and hides a box. Infinitive and participle remain
      // only for identify.
      if (impersonnel && Exercice != otId) c = {false, false, false};
      // Agreement shows only the indicative.
      if (Exercice == otAc && m != ModeInd) c = {false, false, false};
    }
    // The indicative stays as read from the record but cannot be clicked, so agreement never loses
    // its only mood.
    if (Exercice == otAc) Modes[ModeInd].Active = false;
    for (int b = 0; b < 4; ++b) TempsSimples[static_cast<std::size_t>(b)].Cochee = (EnCours.TempsSimplesTest >> b) & 1u;
    for (int b = 0; b < 7; ++b)
      TempsComposes[static_cast<std::size_t>(b)].Cochee = (EnCours.TempsComposesTest >> b) & 1u;
    // The conditional's two tenses and the passé box are hidden for agreement.
    // AppliquerReglesModes then leaves them untouched, because it skips invisible boxes.
    if (Exercice == otAc)
      for (int b : {tcPf1, tcPf2, tcPas}) TempsComposes[static_cast<std::size_t>(b)] = {false, false, false};
    for (int p = 0; p < NbPersonnes; ++p) Personnes[static_cast<std::size_t>(p)] = (EnCours.PersonnesTest >> p) & 1u;
    UneSeulePersonne = EnCours.OptionPersonne == opOnePers;
    // This runs after all boxes are loaded, so the enabled state of each tense reflects the stored
    // moods. Tenses of an unchecked mood are unchecked here.
    AppliquerReglesModes();
  }
  // Onglet is still 0, so the first group's rows are listed.
  RemplirListeModeles();
}

int TEtatOptions::ContexteAideFenetre() const { return FormesOptions[Exercice].AideFenetre; }

// The Personne page, and any value outside the four pages, falls through to the exercise's person
// help.
int TEtatOptions::ContexteAidePage() const {
  switch (Page) {
    case poFrequence:
      return AideFrequence;
    case poGroupe:
      return AideGroupe;
    case poModeTemps:
      return FormesOptions[Exercice].AideModeTemps;
    case poPersonne:
      break;
  }
  return FormesOptions[Exercice].AidePersonne;
}

bool TEtatOptions::GroupeVide(int onglet) const { return Ensemble(EnCours, onglet).EstVide(); }

TGrpVerbSet& TEtatOptions::ModelesDeLOnglet(int onglet) {
  return onglet == 0 ? EnCours.ModelesChoisis1 : onglet == 1 ? EnCours.ModelesChoisis2 : EnCours.ModelesChoisis3;
}

// Only models with at least one verb under the last count are listed. Row indices therefore differ
// from table indices, and CocherModele relies on these rows.
void TEtatOptions::RemplirListeModeles() {
  Lignes.clear();
  for (std::string_view ligne : LignesDuGroupe(Onglet + 1, Exercice)) {
    TLigneListeModeles l;
    l.Donnees = AnalyserLigneModele(ligne);
    if (l.Donnees.NbVerbes <= 0) continue;
    l.Verbe = TexteAffiche(l.Donnees.VerbeType);
    l.Caracteristiques = TexteAffiche(Rogner(l.Donnees.Caracteristiques));
    char nombre[16];
    // The count is right-aligned on six characters: 42 becomes "    42".
    std::snprintf(nombre, sizeof nombre, "%6d", l.Donnees.NbVerbes);
    l.Nombre = nombre;
    // The box shows whether the current tab's set already contains the model.
    l.Cochee = Ensemble(EnCours, Onglet).Contient(l.Donnees.ModeleNo);
    Lignes.push_back(std::move(l));
  }
}

// The list is rebuilt, so row indices taken before the call no longer apply.
void TEtatOptions::ChoisirOnglet(int onglet) {
  Onglet = onglet;
  RemplirListeModeles();
}

void TEtatOptions::CocherModele(std::size_t ligne, bool cochee) {
  // An index past the list is ignored.
  if (ligne >= Lignes.size()) return;
  Lignes[ligne].Cochee = cochee;
  TGrpVerbSet& modeles = ModelesDeLOnglet(Onglet);
  if (cochee)
    modeles.Inclure(Lignes[ligne].Donnees.ModeleNo);
  else
    modeles.Exclure(Lignes[ligne].Donnees.ModeleNo);
}

// Only the listed rows change. Models that are absent for lack of verbs keep their state in the
// set.
void TEtatOptions::CocherTout(bool cochee) {
  for (std::size_t i = 0; i < Lignes.size(); ++i) CocherModele(i, cochee);
}

// Out-of-range lists are ignored. The masks and counts change only at ValiderFrequence.
void TEtatOptions::ChangerFrequence(int liste, TEtatFrequence etat) {
  if (liste >= 0 && liste < 3) Frequences[static_cast<std::size_t>(liste)] = etat;
}

// The tenses each mood enables: a box is enabled when one of its moods is checked, and
// unchecked when it is disabled.
void TEtatOptions::AppliquerReglesModes() {
  auto coche = [&](TMode m) { return Modes[m].Cochee; };
  // Hidden boxes are skipped, so they stay disabled and unchecked whatever the moods.
  auto regler = [](TCaseOption& c, bool active) {
    if (!c.Visible) return;
    c.Active = active;
    if (!active) c.Cochee = false;
  };
  // The indicative alone enables the simple past, the simple future, the passé composé, the passé
  // antérieur and the futur antérieur. The imperfect and plus-que-parfait also follow the
  // subjunctive. For example, with only the subjunctive checked, the simple past is disabled and
  // unchecked while the imperfect stays.
  const bool indicatif = coche(ModeInd), indOuSub = indicatif || coche(ModeSub);
  for (int b : {tsPsi, tsFsi}) regler(TempsSimples[static_cast<std::size_t>(b)], indicatif);
  for (int b : {tcPco, tcPan, tcFan}) regler(TempsComposes[static_cast<std::size_t>(b)], indicatif);
  regler(TempsSimples[tsImp], indOuSub);
  regler(TempsComposes[tcPqp], indOuSub);
  for (int b : {tcPf1, tcPf2}) regler(TempsComposes[static_cast<std::size_t>(b)], coche(ModeCnd));
  bool unMode = false;
  for (const TCaseOption& m : Modes) unMode = unMode || m.Cochee;
  // The present needs any checked mood, and the passé box needs the subjunctive, the imperative,
  // the infinitive or the participle.
  regler(TempsSimples[tsPre], unMode);
  regler(TempsComposes[tcPas], coche(ModeSub) || coche(ModeImp) || coche(ModeInf) || coche(ModePar));
}

// A mood left without a checked tense of its own is unchecked.
void TEtatOptions::AppliquerRegleTemps() {
  auto s = [&](int b) { return TempsSimples[static_cast<std::size_t>(b)].Cochee; };
  auto c = [&](int b) { return TempsComposes[static_cast<std::size_t>(b)].Cochee; };
  const bool presentOuPasse = s(tsPre) || c(tcPas);
  // Entry m tells whether mood m still has a checked tense, using the same tense sets
  // AppliquerReglesModes ties to each mood. For conjugate (otCn) the last two entries always hold.
  const std::array<bool, NbModes> aUnTemps = {
      s(tsPre) || s(tsImp) || s(tsPsi) || s(tsFsi) || c(tcPco) || c(tcPqp) || c(tcPan) || c(tcFan),
      s(tsPre) || s(tsImp) || c(tcPas) || c(tcPqp),
      s(tsPre) || c(tcPf1) || c(tcPf2),
      presentOuPasse,
      presentOuPasse || Exercice == otCn,
      presentOuPasse || Exercice == otCn,
  };
  // Only checked moods without a tense are unchecked; no mood is ever checked here.
  for (int m = 0; m < NbModes; ++m)
    if (Modes[static_cast<std::size_t>(m)].Cochee && !aUnTemps[static_cast<std::size_t>(m)])
      Modes[static_cast<std::size_t>(m)].Cochee = false;
  // This runs again because unchecking a mood can disable more tenses. For example, unchecking
  // both conditional perfects with the present unchecked drops the conditional.
  AppliquerReglesModes();
}

void TEtatOptions::CocherMode(TMode mode, bool cochee) {
  Modes[mode].Cochee = cochee;
  AppliquerReglesModes();
}

// The mood rules run only when a tense is unchecked, and never for agreement, whose fixed
// indicative must not be dropped by a tense.
void TEtatOptions::CocherTempsSimple(int bit, bool cochee) {
  TempsSimples[static_cast<std::size_t>(bit)].Cochee = cochee;
  if (!cochee && Exercice != otAc) AppliquerRegleTemps();
}

void TEtatOptions::CocherTempsCompose(int bit, bool cochee) {
  TempsComposes[static_cast<std::size_t>(bit)].Cochee = cochee;
  if (!cochee && Exercice != otAc) AppliquerRegleTemps();
}

std::string TEtatOptions::ValiderFrequence() {
  // The masks are rebuilt from the three lists and the verbs are recounted. The emptiness check
  // reads the model sets after that recount.
  EnCours.FrequenceRequise = EnCours.FrequenceExclue = 0;
  for (int l = 0; l < 3; ++l) {
    const TEtatFrequence e = Frequences[static_cast<std::size_t>(l)];
    if (e == efRequise) EnCours.FrequenceRequise |= 1u << l;
    if (e == efExclue) EnCours.FrequenceExclue |= 1u << l;
  }
  CompterVerbesParModele(EnCours);
  if (EnCours.ModelesChoisis1.EstVide() && EnCours.ModelesChoisis2.EstVide() && EnCours.ModelesChoisis3.EstVide())
    return rsmessnoverbe;
  return "";
}

std::string TEtatOptions::ValiderModesTempsCases() {
  // Agreement keeps the stored Modes, since its only mood box cannot change.
  if (Exercice != otAc) {
    EnCours.Modes = 0;
    for (int m = 0; m < NbModes; ++m)
      if (Modes[static_cast<std::size_t>(m)].Cochee) EnCours.Modes |= static_cast<std::uint16_t>(1u << m);
  }
  // Each tense mask is rebuilt from the boxes; hidden and disabled boxes are unchecked and add no
  // bit.
  EnCours.TempsSimplesTest = EnCours.TempsComposesTest = 0;
  for (int b = 0; b < 4; ++b)
    if (TempsSimples[static_cast<std::size_t>(b)].Cochee)
      EnCours.TempsSimplesTest |= static_cast<std::uint16_t>(1u << b);
  for (int b = 0; b < 7; ++b)
    if (TempsComposes[static_cast<std::size_t>(b)].Cochee)
      EnCours.TempsComposesTest |= static_cast<std::uint16_t>(1u << b);
  return ValiderModesTemps(EnCours);
}

std::string TEtatOptions::ValiderPersonnesCases() {
  switch (Exercice) {
    case otId:
      EnCours.OptionPersonne = UneSeulePersonne ? opOnePers : opAllPers;
      break;
    case otAc:
      // An item outside the seven choices stops the program through ArretInterne rather than
      // storing an invalid option.
      if (PronomDisjoint < 0 || PronomDisjoint >= static_cast<int>(ItemsPronomDisjoint.size()))
        ArretInterne(StatutOptionPronom);
      EnCours.OptionPersonne = static_cast<TOptionPersonne>(PronomDisjoint + 1);
      break;
    case otCn:
      EnCours.PersonnesTest = 0;
      for (int p = 0; p < NbPersonnes; ++p)
        if (Personnes[static_cast<std::size_t>(p)]) EnCours.PersonnesTest |= static_cast<std::uint8_t>(1u << p);
      break;
    // Classify has no person page, so only the shared check runs.
    case otCl:
      break;
  }
  return ValiderPersonnes(EnCours);
}

std::string TEtatOptions::VerifierPage(TPageOptions page) {
  switch (page) {
    case poFrequence: {
      std::string message = ValiderFrequence();
      // After a passed frequency check, the list is rebuilt on the first tab so that it shows the
      // new counts.
      if (message.empty()) ChoisirOnglet(0);
      return message;
    }
    case poGroupe:
      return ValiderGroupes(EnCours);
    case poModeTemps:
      return ValiderModesTempsCases();
    case poPersonne:
      break;
  }
  // The Personne page, and any value outside the switch, runs the person check.
  return ValiderPersonnesCases();
}

// The check is for the page being left, not the target. On failure the window stays on the current
// page and the message is returned.
std::string TEtatOptions::ChangerPage(TPageOptions page) {
  std::string message = VerifierPage(Page);
  if (message.empty()) Page = page;
  return message;
}

// The first failing check's message is returned and nothing is stored. Classify skips the mood,
// tense, person and imperative checks.
std::string TEtatOptions::Valider() {
  std::string message = ValiderFrequence();
  if (message.empty()) message = ValiderGroupes(EnCours);
  if (message.empty() && Exercice != otCl) {
    message = ValiderModesTempsCases();
    if (message.empty()) message = ValiderPersonnesCases();
    if (message.empty()) message = ValiderImperatif(EnCours);
  }
  if (!message.empty()) return message;
  // This is the record itself, which is written only at the end.
  TParamTest& stocke = ParamTestDe(Exercice);
  // The stored sets as the opening's count left them: a default model without any verb
  // (removed at the opening) is no change of the pool.
  TParamTest compte = stocke;
  // A copy is trimmed so that the stored record is not altered before it is replaced.
  RetirerModelesSansVerbe(compte, NbVerbesParModele);
  // VerbesModifies is true only when the frequency masks or one of the three model sets differ
  // from the trimmed stored values.
  EnCours.VerbesModifies =
      EnCours.FrequenceRequise != stocke.FrequenceRequise || EnCours.FrequenceExclue != stocke.FrequenceExclue ||
      EnCours.ModelesChoisis1 != compte.ModelesChoisis1 || EnCours.ModelesChoisis2 != compte.ModelesChoisis2 ||
      EnCours.ModelesChoisis3 != compte.ModelesChoisis3;
  // The whole record is replaced, VerbesModifies included, and the empty message tells the caller
  // that validation passed.
  stocke = EnCours;
  return "";
}
