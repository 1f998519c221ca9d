// The agreement exercise's rounds, checks and solutions.
#include "exercises/Accord.h"

#include <algorithm>
#include <vector>

#include "base/ArretInterne.h"
#include "base/Hasard.h"
#include "base/Texte.h"
#include "base/TexteLocale.h"
#include "base/Typographie.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Pronoms.h"
#include "exercises/ExerciceCommun.h"
#include "exercises/ExerciceEnCours.h"
#include "exercises/TirageVerbes.h"

// The round's items: GenererItems fills them and packs the NbItems filled ones at the front, then
// both checks and both solutions read them.
TAccordDatas ItemsAccord;
// The form placed in each row: Item indexes the item whose form stands there and Texte holds its
// text; ResoudreVerbes overwrites every row.
TSgCells Placement;
// A copy of Placement taken at the end of ResoudreVerbes.
TSgCells FormesProposees;
// For each gender-person code, one bit per item whose form a pronoun of that code can take;
// ResoudreVerbes rebuilds it.
TGenderPersonVerb VerbesCompatibles;
TParamTest ParamAccordEnCours = ParamTestParDefaut(otAc);
std::string TexteAideOption;

const std::string rsmessacunknownpronoun = "Ce n'est pas un pronom disjoint.";
const std::string rsmessacwrongpronoun = "Le pronom ne correspond pas à la conjugaison.";
const std::string rsmessacwrongconjugation = "La conjugaison ne correspond pas au sujet.";

namespace {

// Sets the bits from premier to dernier inclusive: Rangs(0, 3) sets the four bits 0 to 3.
TRangsPronoms Rangs(int premier, int dernier) {
  TRangsPronoms r;
  for (int i = premier; i <= dernier; ++i) r.set(static_cast<std::size_t>(i));
  return r;
}

constexpr const char* rsmessacpronounagreement = "Le pronom ne peut pas être au %s.";
constexpr const char* rsmessacwronggenrepronoun =
    "Avec «\u00A0lui\u00A0» ou «\u00A0eux\u00A0», le participe passé ne peut pas être au %s.";
constexpr const char* rsmessacpronoundoesnotfitoption = "L'option %d ne permet pas ce choix de pronom.";
constexpr const char* rsmessacparpasgenre = "Le participe passé ne peut pas être au %s.";
constexpr const char* lbfeminin = "féminin";
constexpr const char* lbmasculin = "masculin";
constexpr const char* rsmessachelpallpersons = "Vous avez choisi toutes les personnes %ssans combinaison des pronoms.";
constexpr const char* rsmessachelponlypersons =
    "Vous avez choisi uniquement les personnes du %s %s combinaison des pronoms %s.";

// Per person option (TOptionPersonne order): the persons a round's items may have, and the
// words of the help text.
struct TOptionAccord {
  // Only the first NbPersonnes entries are drawn, so the padding at the end of Singulier and
  // Pluriel is never used.
  std::array<TPersonne, 6> Personnes;
  int NbPersonnes;
  const char* Aide;
  // When Mots[1] is null, the help text is formatted with Mots[0] alone.
  std::array<const char*, 3> Mots;
};
constexpr std::array<TPersonne, 6> Toutes = {pJe, pTu, pIl, pNous, pVous, pIls};
constexpr std::array<TPersonne, 6> Singulier = {pJe, pTu, pIl, pJe, pJe, pJe};
constexpr std::array<TPersonne, 6> Pluriel = {pNous, pVous, pIls, pNous, pNous, pNous};
// Indexed by the person option; the first row, with no person to draw, is never read, since
// GenererItems stops on opOnePers.
constexpr TOptionAccord OptionsAccord[] = {
    {Toutes, 0, nullptr, {}},  // opOnePers: no round
    {Toutes, 6, rsmessachelpallpersons, {"", nullptr, nullptr}},
    {Singulier, 3, rsmessachelponlypersons, {"singulier", "sans", ""}},
    {Pluriel, 3, rsmessachelponlypersons, {"pluriel", "sans", ""}},
    {Pluriel, 3, rsmessachelponlypersons, {"pluriel", "avec", "singuliers"}},
    {Pluriel, 3, rsmessachelponlypersons, {"pluriel", "avec", "pluriels"}},
    {Pluriel, 3, rsmessachelponlypersons, {"pluriel", "avec", "singuliers et pluriels"}},
    {Toutes, 6, rsmessachelpallpersons, {"avec ou ", nullptr, nullptr}},
};

// The rows of the feminine-only pronouns: elle, elles, elle et elle, elles et elles, elle et elles.
constexpr int RangElle = 3, RangElles = 7, RangElleEtElle = 16, RangEllesEtElles = 25, RangElleEtElles = 40;
// These rows are left out of the general draw; TirerPronomDisjoint picks them only for a feminine
// il or ils form.
constexpr int RangsFeminins[] = {RangElle, RangElles, RangElleEtElle, RangEllesEtElles, RangElleEtElles};

// The indicative tenses a round may ask, in the draw's order.
constexpr TTemps TempsIndicatifs[] = {TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpIndPco, TpIndPqp, TpIndPan, TpIndFan};

constexpr std::size_t LargeurSujet = 6;  // the subject-pronoun column of a cell

// The feminine third-person codes fall back to il and ils; every other code is taken as the person
// of the same value.
TPersonne PersonneDuCode(std::uint8_t code) {
  if (code == gp3SF) return pIl;
  if (code == gp3PF) return pIls;
  return static_cast<TPersonne>(code);
}

bool EstTroisiemeFeminin(int code) { return code == gp3SF || code == gp3PF; }

std::string Message(const char* modele, const char* mot) { return TexteAffiche(Formater(modele, {mot})); }

// The first occurrence of `ancien`, whatever its capitals, replaced by `nouveau`.
void RemplacerPremier(std::string& texte, const std::string& ancien, const std::string& nouveau) {
  // An empty pattern, or one that is not found, leaves the text unchanged.
  if (ancien.empty()) return;
  const std::size_t i = MinusculesFrancais(texte).find(MinusculesFrancais(ancien));
  if (i != std::string::npos) texte.replace(i, ancien.size(), nouveau);
}

}  // namespace

// One set of allowed pronoun rows per person option, in OptionsAccord order: none, 0..7, 0..3,
// 4..7, 8..16, 17..25, 26..40, then all of 0..40. Each feminine-only rank that TirerPronomDisjoint
// picks directly lies in its option's set; for example, 16 lies in 8..16.
const std::array<TRangsPronoms, 8> PronomsParOption = {
    TRangsPronoms{}, Rangs(0, 7), Rangs(0, 3), Rangs(4, 7), Rangs(8, 16), Rangs(17, 25), Rangs(26, 40), Rangs(0, 40),
};

// Keeps the indicative tenses the test settings allow and draws one, also storing it in TempsTire;
// with none allowed it returns false and writes neither.
bool TirerTempsIndicatif(TTemps& temps) {
  std::vector<TTemps> candidats;
  for (TTemps t : TempsIndicatifs)
    if (TempsAutorise(ParamAccordEnCours, t)) candidats.push_back(t);
  if (candidats.empty()) return false;
  temps = TempsTire = candidats[Random(static_cast<std::uint32_t>(candidats.size()))];
  return true;
}

void CopierVerbe(TAccordData& item) {
  // Reads VerbeCourant and TableConjugaison as the preceding draw left them. The participle row
  // holds the masculine singular, feminine singular, masculine plural and feminine plural in
  // columns 0 to 3.
  const TParamVerbe& p = VerbeCourant.Param;
  item.TypeAux = p.TypeAux;
  item.Auxiliaire = p.Auxiliaire;
  item.AccordParPas = p.AccordParPas;
  item.Attributs = p.Attributs;
  // Only être in use makes the participle agree: monter with avoir never does.
  item.AccordPossible = p.Auxiliaire == auxEtre && EstParPasVariable(p.AccordParPas);
  item.ParticipeMS = TableConjugaison[TpParPas][0];
  item.ParticipeFS = TableConjugaison[TpParPas][1];
  item.ParticipeMP = TableConjugaison[TpParPas][2];
  item.ParticipeFP = TableConjugaison[TpParPas][3];
}

std::string FormeSansPronom(std::string_view cellule) {
  // Cuts the six-character subject column, located through OctetDuCaractere, then compacts what
  // remains.
  return CompacterForme(cellule.substr(OctetDuCaractere(cellule, LargeurSujet)));
}

// Records another person whose form reads the same. In the present, imperfect and simple past, a
// tu or il form equal to the je form points to je, and a je form points first to tu, then to il.
// In the pluperfect and past anterior, je and tu swap with no comparison. Every other case keeps
// the item's own person.
void CalculerHomographe(TAccordData& item) {
  const TTemps t = item.Temps;
  const TPersonne p = item.Personne;
  item.PersonneHomographe = p;
  auto forme = [&](TPersonne q) { return FormeSansPronom(TableConjugaison[t][q]); };
  if (t == TpIndPre || t == TpIndImp || t == TpIndPsi) {
    if ((p == pTu || p == pIl) && forme(pJe) == item.Forme)
      item.PersonneHomographe = pJe;
    else if (p == pJe && forme(pTu) == item.Forme)
      item.PersonneHomographe = pTu;
    else if (p == pJe && forme(pIl) == item.Forme)
      item.PersonneHomographe = pIl;
  } else if (t == TpIndPqp || t == TpIndPan) {
    // avais, eus: the first two persons of these auxiliaries are written alike.
    if (p == pJe) item.PersonneHomographe = pTu;
    if (p == pTu) item.PersonneHomographe = pJe;
  }
}

// Replaces the first masculine participle of the item's number with its feminine one, so "étions
// allés" becomes "étions allées" when the plurals are "allés" and "allées", and sets the gender
// and number to match.
void FeminiserForme(TAccordData& item) {
  const bool singulier = EstPersonneSinguliere(item.Personne);
  item.FormeFeminine = true;
  RemplacerPremier(item.Forme, singulier ? item.ParticipeMS : item.ParticipeMP,
                   singulier ? item.ParticipeFS : item.ParticipeFP);
  item.GenreNombre = singulier ? gnFemSing : gnFemPlu;
}

void TasserItems() {
  // Stable, so the filled items keep their drawn order at the front and the empty slots go last.
  std::stable_partition(ItemsAccord.begin(), ItemsAccord.end(), [](const TAccordData& i) { return !i.Forme.empty(); });
}

// Returns 0 for a masculine form; 1 for a feminine il or ils form, which needs a feminine-only
// pronoun; and 2 for a feminine form of another person, which only bars masculine pronouns.
int TypeTiragePronom(TPersonne personne, bool feminine) {
  if (!feminine) return 0;
  return personne == pIl || personne == pIls ? 1 : 2;
}

// Writes the pronoun's text and code and returns its row.
int TirerPronomDisjoint(std::string& texte, TOptionPersonne option, TPersonne personne, int type, std::int32_t& code) {
  int rang = -1;
  // A feminine il always gets elle; a feminine ils gets the option's feminine-only row, drawn
  // among four under opAllPersC.
  if (type == 1 && personne == pIl) {
    rang = RangElle;
  } else if (type == 1) {
    switch (option) {
      case opAllPers:
      case opPlurPers:
        rang = RangElles;
        break;
      case opSingPersC:
        rang = RangElleEtElle;
        break;
      case opPlurPersC:
        rang = RangEllesEtElles;
        break;
      case opSiPlPersC:
        rang = RangElleEtElles;
        break;
      case opAllPersC:
        rang = std::array{RangElles, RangElleEtElle, RangEllesEtElles, RangElleEtElles}[Random(4)];
        break;
      case opOnePers:
      case opSingPers:
        ArretInterne(StatutTiragePronom);
    }
  } else {
    // The candidates are the option's rows whose code is the item's person, minus the
    // feminine-only rows and, for type 2, the masculine pronouns; with none left, ArretInterne is
    // called before any draw.
    std::vector<int> candidats;
    for (int r = 0; r < static_cast<int>(PronomsDisjoints.size()); ++r) {
      const std::string_view pronom = PronomsDisjoints[static_cast<std::size_t>(r)].Pronom;
      if (PronomAutorise(option, r) &&
          std::find(std::begin(RangsFeminins), std::end(RangsFeminins), r) == std::end(RangsFeminins) &&
          PronomsDisjoints[static_cast<std::size_t>(r)].Code == personne &&
          !(type == 2 && GenreDuPronomDisjoint(pronom) == gMasculin))
        candidats.push_back(r);
    }
    if (candidats.empty()) ArretInterne(StatutTiragePronom);
    rang = candidats[Random(static_cast<std::uint32_t>(candidats.size()))];
  }
  texte = std::string(PronomsDisjoints[static_cast<std::size_t>(rang)].Pronom);
  code = PronomsDisjoints[static_cast<std::size_t>(rang)].Code;
  return rang;
}

bool PronomAutorise(TOptionPersonne option, int rang) {
  // Any row outside the table, such as -1 after a failed lookup, is refused, and so is any option
  // past the table.
  return rang >= 0 && rang < static_cast<int>(PronomsDisjoints.size()) && option < PronomsParOption.size() &&
         PronomsParOption[option].test(static_cast<std::size_t>(rang));
}

bool FemininInterdit(bool feminine, TPersonne personne, std::string_view pronom) {
  // A feminine participle cannot follow a masculine nous or vous pronoun; a pronoun whose gender
  // is not masculine passes.
  return feminine && (personne == pNous || personne == pVous) && GenreDuPronomDisjoint(pronom) == gMasculin;
}

// Only the first " et " splits the text, so "toi et moi" becomes "moi et toi"; a text without " et
// " comes back unchanged.
std::string InverserPronoms(std::string_view texte) {
  constexpr std::string_view Et = " et ";
  const std::size_t i = texte.find(Et);
  if (i == std::string_view::npos) return std::string(texte);
  return std::string(texte.substr(i + Et.size())) + std::string(Et) + std::string(texte.substr(0, i));
}

// A combination typed in the other order is tried swapped, so both orders are identified when one
// of them is listed; rang receives the row the lookups leave in ligne.
std::uint8_t IdentifierPronom(std::string_view texte, std::int32_t& rang) {
  const std::string t = CompacterForme(texte);
  int ligne = -1;
  std::uint8_t code = ChercherPronomDisjoint(t, ligne);
  if (code == CodePronomInconnu) {
    const std::string inverse = InverserPronoms(t);
    if (inverse != t) code = ChercherPronomDisjoint(inverse, ligne);
  }
  rang = ligne;
  return code;
}

bool FormeSansGenre(const TAccordData& item) {
  // A form shows no gender in a simple tense, with avoir, or when its participle never agrees; "a
  // chanté" is an example.
  return EstTempsSimple(item.Temps) || item.Auxiliaire == auxAvoir || !item.AccordPossible;
}

// For each item i, sets bit i under every code whose pronoun could take the item's form, judged
// from its person, its drawn pronoun and its homograph.
void ConstruireVerbesCompatibles(int nbItems) {
  VerbesCompatibles = {};
  for (int i = 0; i < nbItems; ++i) {
    const TAccordData& item = ItemsAccord[static_cast<std::size_t>(i)];
    auto ajouter = [&](TGenderPerson g) { VerbesCompatibles[g].set(static_cast<std::size_t>(i)); };
    const TPersonne p = item.Personne, h = item.PersonneHomographe;
    // Nous and vous forms fit the neutral code, and fit the masculine code only when the
    // participle is not feminine.
    if (p == pNous || p == pVous) {
      ajouter(p == pNous ? gp1PN : gp2PN);
      if (!item.FormeFeminine) ajouter(p == pNous ? gp1PM : gp2PM);
      continue;
    }
    if (item.CodePronom >= 0 && item.CodePronom < NbGenderPerson) ajouter(static_cast<TGenderPerson>(item.CodePronom));
    // An il or ils form with no homograph and no gender suits both genders of its number, with the
    // number taken from the drawn pronoun's code.
    if (h == p && (p == pIl || p == pIls) && FormeSansGenre(item)) {
      const bool pluriel = item.CodePronom == gp3PM || item.CodePronom == gp3PF;
      ajouter(pluriel ? gp3PM : gp3SM);
      ajouter(pluriel ? gp3PF : gp3SF);
    }
    if (h == pJe || h == pTu) ajouter(static_cast<TGenderPerson>(h));
    // A form that reads as il suits a masculine il unless its pronoun is feminine, and a feminine
    // il unless its pronoun is masculine.
    if (h == pIl) {
      if (item.GenrePronomDisjoint != gFeminin) ajouter(gp3SM);
      if (item.GenrePronomDisjoint != gMasculin) ajouter(gp3SF);
    }
  }
}

// Tells whether item v's form can stand in row ligne, checked in order. The row's own item is
// right. A plural row needs the same person, and a singular row needs a singular form. A feminine
// form under a masculine nous or vous fails. The same first or second person is right. A different
// singular person is right only as the form's homograph. After that, gender decides.
std::int32_t ConvenanceForme(int ligne, int v) {
  const TAccordData& r = ItemsAccord[static_cast<std::size_t>(ligne)];
  const TAccordData& forme = ItemsAccord[static_cast<std::size_t>(v)];
  if (v == ligne) return StatutJuste;
  const TPersonne pr = r.Personne, pv = forme.Personne;
  const bool singulierR = EstPersonneSinguliere(pr), singulierV = EstPersonneSinguliere(pv);
  if ((!singulierR && pr != pv) || (singulierR && !singulierV)) return StatutConjugaison;
  if (FemininInterdit(forme.FormeFeminine, pr, r.Pronom)) return StatutPasFeminin;
  if ((pr == pJe || pr == pTu || pr == pNous || pr == pVous) && pr == pv) return StatutJuste;
  if (singulierR && pr != pv) return pr == forme.PersonneHomographe ? StatutJuste : StatutConjugaison;
  // A simple tense carries no gender, so any form that passed the person checks fits.
  if (EstTempsSimple(forme.Temps)) return StatutJuste;
  int rang = -1;
  // A feminine-only pronoun takes a feminine form, or a form without gender (a chanté).
  if (EstTroisiemeFeminin(ChercherPronomDisjoint(r.Pronom, rang)))
    return forme.FormeFeminine || FormeSansGenre(forme) ? StatutJuste : StatutPasMasculin;
  // This pronoun is not feminine-only, so it refuses a feminine form.
  return forme.FormeFeminine ? StatutPasFeminin : StatutJuste;
}

// Returns the number of slots left empty; it is 0 when every slot got a sentence.
int TTestAgreement::GenererItems() {
  RemettreItems();
  const TOptionPersonne option = ParamAccordEnCours.OptionPersonne;
  if (option == opOnePers || option > opAllPersC) ArretInterne(StatutOptionAccord);
  const TOptionAccord& o = OptionsAccord[option];
  TexteAideOption =
      TexteAffiche(o.Mots[1] ? Formater(o.Aide, {o.Mots[0], o.Mots[1], o.Mots[2]}) : Formater(o.Aide, {o.Mots[0]}));
  for (TAccordData& item : ItemsAccord) {
    // A failed draw leaves the slot as RemettreItems cleared it, so the slot counts as empty.
    if (TirerVerbeTempsPersonne(ParamAccordEnCours, true) != TirageReussi) continue;
    CopierVerbe(item);
    // The person comes from the option, not from the draw: 3 choices for a singular or plural
    // option, 6 for the others.
    item.Personne = o.Personnes[Random(static_cast<std::uint32_t>(o.NbPersonnes))];
    item.GenreNombre = EstPersonneSinguliere(item.Personne) ? gnMasSing : gnMasPlu;
    if (!TirerTempsIndicatif(item.Temps)) {
      item = TAccordData{};
      continue;
    }
    item.Forme = FormeSansPronom(TableConjugaison[item.Temps][item.Personne]);
    // A verb without that person or tense gives no sentence: the slot stays empty.
    if (item.Forme.empty()) {
      item = TAccordData{};
      continue;
    }
    CalculerHomographe(item);
    // A compound form whose participle agrees turns feminine when Random(2) gives 1.
    if (item.AccordPossible && EstTempsCompose(item.Temps) && Random(2) == 1) FeminiserForme(item);
  }
  TasserItems();
  NbItems = static_cast<std::int32_t>(
      std::count_if(ItemsAccord.begin(), ItemsAccord.end(), [](const TAccordData& i) { return !i.Forme.empty(); }));
  return NbItemsAccord - NbItems;
}

void TTestAgreement::RemettreItems() {
  // Clears every item but keeps its Place.
  for (TAccordData& item : ItemsAccord) {
    const std::int32_t place = item.Place;
    item = TAccordData{};
    item.Place = place;
  }
}

bool TTestAgreement::VerifierAccord() { return TypeAccord == taVerbe ? VerifierVerbes() : VerifierPronoms(); }

// Each call counts one error. The rows are checked from last to first, so PremiereErreur and the
// message end on the topmost wrong row.
void TTestAgreement::Signaler(int ligne, std::int32_t statut, const std::string& message) {
  ItemsAccord[static_cast<std::size_t>(ligne)].Statut = statut;
  ++NbErreurs;
  PremiereErreur = ligne;
  TexteMessage = message;
}

bool TTestAgreement::VerifierPronoms() {
  NbErreurs = 0;
  PremiereErreur = -1;
  TexteMessage.clear();
  // Each row gets the message of the first rule it breaks, in this order: the pronoun is unknown;
  // its person is neither the item's nor the homograph's; a feminine-only pronoun comes before an
  // agreeing compound form left masculine; a masculine il or ils comes before a feminine form; a
  // feminine participle follows a masculine nous or vous; the option does not allow the row.
  for (int r = NbItems - 1; r >= 0; --r) {
    TAccordData& item = ItemsAccord[static_cast<std::size_t>(r)];
    const std::uint8_t c = IdentifierPronom(item.Pronom, item.RangPronom);
    const TPersonne p = item.Personne;
    std::string message;
    if (c > gp3PF)
      message = rsmessacunknownpronoun;
    else if (const TPersonne q = PersonneDuCode(c); q != p && q != item.PersonneHomographe)
      message = rsmessacwrongpronoun;
    else if (item.AccordPossible && EstTroisiemeFeminin(c) && !item.FormeFeminine && EstTempsCompose(item.Temps))
      message = Message(rsmessacpronounagreement, lbfeminin);
    else if ((p == pIl || p == pIls) && GenreDeGenreNombre(item.GenreNombre) == gFeminin && (c == gp3SM || c == gp3PM))
      message = Message(rsmessacpronounagreement, lbmasculin);
    else if (FemininInterdit(item.FormeFeminine, p, item.Pronom))
      message = Message(rsmessacwronggenrepronoun, lbfeminin);
    else if (!PronomAutorise(ParamAccordEnCours.OptionPersonne, item.RangPronom))
      message = Formater(rsmessacpronoundoesnotfitoption, {std::to_string(ParamAccordEnCours.OptionPersonne)});
    if (message.empty())
      item.Statut = StatutJuste;
    else
      Signaler(r, StatutFaux, message);
  }
  return NbErreurs == 0;
}

bool TTestAgreement::VerifierVerbes() {
  NbErreurs = 0;
  PremiereErreur = -1;
  TexteMessage.clear();
  for (int r = 0; r < NbItems; ++r) ItemsAccord[static_cast<std::size_t>(r)].Statut = StatutNonVu;
  bool juste = true;
  for (int r = NbItems - 1; r >= 0; --r) {
    TAccordData& item = ItemsAccord[static_cast<std::size_t>(r)];
    const TSgCell& cellule = Placement[static_cast<std::size_t>(r)];
    // The return value still reports this row's failure, so it can be false while NbErreurs stays
    // 0.
    if (cellule.Item < 0 || cellule.Item >= NbItems || cellule.Texte.empty()) {
      item.Statut = StatutFaux;  // an empty row: no message, no error counted
      juste = false;
      continue;
    }
    // An identical text is enough even when it came from another item; otherwise ConvenanceForme
    // judges the placed item's form for this row.
    const std::int32_t statut = cellule.Texte == item.Forme ? StatutJuste : ConvenanceForme(r, cellule.Item);
    if (statut == StatutJuste) {
      item.Statut = StatutJuste;
      continue;
    }
    juste = false;
    Signaler(r, statut,
             statut == StatutConjugaison
                 ? rsmessacwrongconjugation
                 : Message(rsmessacparpasgenre, statut == StatutPasFeminin ? lbfeminin : lbmasculin));
  }
  return juste;
}

// Redraws the pronoun of each row that is not right, keeping the item's person and its form's
// gender; right rows keep theirs. Returns how many were redrawn.
int TTestAgreement::ResoudrePronoms() {
  int nouveaux = 0;
  for (int r = NbItems - 1; r >= 0; --r) {
    TAccordData& item = ItemsAccord[static_cast<std::size_t>(r)];
    if (item.Statut == StatutJuste) continue;
    item.RangPronom = TirerPronomDisjoint(item.Pronom, ParamAccordEnCours.OptionPersonne, item.Personne,
                                          TypeTiragePronom(item.Personne, item.FormeFeminine), item.CodePronom);
    ++nouveaux;
  }
  return nouveaux;
}

namespace {

// An augmenting path for row r in the matching of rows to forms.
bool Augmenter(int r, const std::vector<std::vector<int>>& candidats, std::vector<int>& itemDeLigne,
               std::vector<int>& ligneDItem, std::vector<bool>& vus) {
  // A depth-first search that gives r a form that is free, or whose holder can move to another
  // form; vus keeps a form from being tried twice in one search.
  for (int v : candidats[static_cast<std::size_t>(r)]) {
    if (vus[static_cast<std::size_t>(v)]) continue;
    vus[static_cast<std::size_t>(v)] = true;
    const int occupee = ligneDItem[static_cast<std::size_t>(v)];
    if (occupee < 0 || Augmenter(occupee, candidats, itemDeLigne, ligneDItem, vus)) {
      itemDeLigne[static_cast<std::size_t>(r)] = v;
      ligneDItem[static_cast<std::size_t>(v)] = r;
      return true;
    }
  }
  return false;
}

}  // namespace

// Returns how many rows did not keep a right placement. Right rows are kept first, the rest are
// matched to free forms that suit them, and every row ends up right.
int TTestAgreement::ResoudreVerbes() {
  const auto n = static_cast<std::size_t>(NbItems);
  int faux = NbItems;
  ConstruireVerbesCompatibles(NbItems);
  std::vector<int> itemDeLigne(n, -1), ligneDItem(n, -1);
  for (std::size_t r = 0; r < n; ++r) {
    // Saves each row's status before every row is set right below.
    Utilisations[r] = 0;
    StatutsSauves[r] = ItemsAccord[r].Statut;
    const int v = Placement[r].Item;
    // A right row keeps its form, unless that form already stands in another right row.
    if (ItemsAccord[r].Statut == StatutJuste && v >= 0 && v < NbItems && ligneDItem[static_cast<std::size_t>(v)] < 0) {
      itemDeLigne[r] = v;
      ligneDItem[static_cast<std::size_t>(v)] = static_cast<int>(r);
      --faux;
    }
  }
  // The other rows share the other forms: the row's own item first, then the forms that
  // suit its kind of pronoun, then any form that fits.
  std::vector<std::vector<int>> candidats(n);
  for (std::size_t r = 0; r < n; ++r) {
    if (itemDeLigne[r] >= 0) continue;
    const std::int32_t code = ItemsAccord[r].CodePronom;
    std::vector<int> ordre = {static_cast<int>(r)};
    for (std::size_t v = 0; v < n; ++v)
      if (code >= 0 && code < NbGenderPerson && VerbesCompatibles[static_cast<std::size_t>(code)].test(v))
        ordre.push_back(static_cast<int>(v));
    for (std::size_t v = 0; v < n; ++v) ordre.push_back(static_cast<int>(v));
    // Forms held by kept rows, repeats and forms ConvenanceForme refuses are left out, so the
    // order only decides which suitable form is tried first.
    for (int v : ordre)
      if (ligneDItem[static_cast<std::size_t>(v)] < 0 &&
          std::find(candidats[r].begin(), candidats[r].end(), v) == candidats[r].end() &&
          ConvenanceForme(static_cast<int>(r), v) == StatutJuste)
        candidats[r].push_back(v);
  }
  bool complet = true;
  // Stops at the first row with no augmenting path, leaving complet false.
  for (std::size_t r = 0; r < n && complet; ++r) {
    if (itemDeLigne[r] >= 0) continue;
    std::vector<bool> vus(n);
    complet = Augmenter(static_cast<int>(r), candidats, itemDeLigne, ligneDItem, vus);
  }
  // Every row with its own item's form is always right.
  for (std::size_t r = 0; r < n; ++r) {
    // If any row could not be matched, the whole matching, kept rows included, gives way to
    // placing each row's own item.
    const int v = complet ? itemDeLigne[r] : static_cast<int>(r);
    const auto item = static_cast<std::size_t>(v);
    // The cell takes the chosen item and its text; that item's Place records its new row, and
    // Utilisations counts how often the item is used.
    Placement[r] = {-1, -1, v, ItemsAccord[item].Forme};
    ItemsAccord[r].Statut = StatutJuste;
    ItemsAccord[item].Place = static_cast<std::int32_t>(r);
    ++Utilisations[item];
  }
  FormesProposees = Placement;
  return faux;
}
