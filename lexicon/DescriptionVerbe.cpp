// Descriptions and attribute tests of verbs, pronominal marks, two conjugations, passive.
#include "lexicon/DescriptionVerbe.h"

#include <array>
#include <optional>

#include "base/ArretInterne.h"
#include "base/Orthographe.h"
#include "base/Texte.h"

// Set by each call to RemplirInfoVerbe to the colour of the verb's group, so it holds the group of
// the last verb described.
std::uint32_t CouleurGroupe = 0;

// Both bits must be set. Each single test below is also true for such a verb.
bool EstTransitifDirectEtIndirect(std::uint32_t a) {
  return (a & (AttrTransitifDirect | AttrTransitifIndirect)) == (AttrTransitifDirect | AttrTransitifIndirect);
}
bool EstTransitifDirect(std::uint32_t a) { return a & AttrTransitifDirect; }
bool EstTransitifIndirect(std::uint32_t a) { return a & AttrTransitifIndirect; }
bool EstIntransitif(std::uint32_t a) { return a & AttrIntransitif; }
bool EstEssentPronominal(std::uint32_t a) { return a & AttrEssentPronominal; }
bool EstPronominalFacultatif(std::uint32_t a) { return a & AttrPronominalSansAccord; }
bool EstDefectif(std::uint32_t a) { return a & AttrDefectif; }
bool EstImpersonnel(std::uint32_t a) { return a & AttrImpersonnel; }
bool EstHAspire(std::uint32_t a) { return a & AttrHAspire; }
bool EstSansRedoublement(std::uint32_t a) { return a & AttrSansRedoublement; }

namespace {

// Indexed by the verb's TypeAux, so the order of these texts follows the values of that type.
const char* const TextesAuxiliaire[] = {"avoir", "avoir ou être", "être"};

std::string TexteCedilleOuGe(std::string_view infinitif) {
  // Tests one character counted from the end of the infinitive against "c". Any other character
  // gives the -g-/-ge- text.
  return CaractereEgal(infinitif, PositionDepuisFin(infinitif, 2), "c") ? "alternance -c-/-ç-" : "alternance -g-/-ge-";
}

// The alternation lines of the internal first-group models.
void RemplirAlternances(TLbInfoVb& info, const TInfoVerbe& verbe) {
  const std::string& inf = verbe.Infinitif;
  switch (verbe.Param.Modele) {
    case 6:
    case 8:
      info.LigneAlternance1 = "alternance -ay-/-ai- ou -ai-";
      break;
    case 9:
      info.LigneAlternance1 = "alternance -y-/-i-";
      break;
    case 10:
      info.LigneAlternance1 = "alternance -y-/-i- et -verr-";
      break;
    case 11:
      // The same test against "l" separates the -el- verbs from the -et- verbs.
      info.LigneAlternance1 =
          CaractereEgal(inf, PositionDepuisFin(inf, 2), "l") ? "alternance -el-/-ell-" : "alternance -et-/-ett-";
      break;
    case 12:
      info.LigneAlternance1 = "alternance -e-/-è-";
      break;
    case 13:
      info.LigneAlternance1 = "alternance -é-/-è-";
      break;
    case 14:
      info.LigneAlternance1 = TexteCedilleOuGe(inf);
      break;
    case 15:
      info.LigneAlternance1 = "alternance -e-/-è-";
      info.LigneAlternance2 = TexteCedilleOuGe(inf);
      break;
    case 16:
      info.LigneAlternance1 = "alternance -é-/-è-";
      info.LigneAlternance2 = TexteCedilleOuGe(inf);
      break;
    default:
      break;
  }
  if (info.LigneAlternance1.empty()) std::swap(info.LigneAlternance1, info.LigneAlternance2);
}

}  // namespace

void RemplirInfoVerbe(TLbInfoVb& info, const TInfoVerbe& verbe) {
  // Resets every field, so no line from a previously described verb remains.
  info = TLbInfoVb{};
  const TParamVerbe& p = verbe.Param;
  if (EstModelePremierGroupe(p.Modele)) {
    info.Groupe = '1';
    CouleurGroupe = CouleurGroupe1;
  } else if (p.Modele >= 20 && p.Modele <= 23) {
    info.Groupe = '2';
    CouleurGroupe = CouleurGroupe2;
  } else {
    info.Groupe = '3';  // maudire (model 24) is shown with the third group
    CouleurGroupe = CouleurGroupe3;
  }
  info.TexteAuxiliaire = TextesAuxiliaire[p.TypeAux];

  const std::uint32_t a = p.Attributs;
  // The combined case is tested first, because a verb with both bits would otherwise read
  // "transitif direct".
  if (EstTransitifDirectEtIndirect(a))
    info.Ligne1 = "transitif direct et indirect";
  else if (EstTransitifDirect(a))
    info.Ligne1 = "transitif direct";
  else if (EstTransitifIndirect(a))
    info.Ligne1 = "transitif indirect";
  if (EstIntransitif(a)) info.Ligne2 = "intransitif";
  if (EstEssentPronominal(a)) info.Ligne3 = "essentiellement pronominal";
  // As with transitivity, the combined case is checked before each single attribute.
  if (EstDefectif(a) && EstImpersonnel(a))
    info.Ligne4 = "défectif, impersonnel";
  else if (EstDefectif(a))
    info.Ligne4 = "défectif";
  else if (EstImpersonnel(a))
    info.Ligne4 = "impersonnel";

  // Close the gaps, from the last line up.
  if (info.Ligne3.empty()) std::swap(info.Ligne3, info.Ligne4);
  // After the swap above, an empty Ligne3 implies an empty Ligne4, so shifting Ligne3 and Ligne4
  // up one step leaves no gap below Ligne2.
  if (info.Ligne2.empty()) {
    info.Ligne2 = std::move(info.Ligne3);
    info.Ligne3 = std::move(info.Ligne4);
    info.Ligne4.clear();
  }
  // Worked case: an intransitive defective verb starts with Ligne2 "intransitif" and Ligne4
  // "défectif". The swap moves "défectif" to Ligne3, and this shift gives Ligne1 "intransitif" and
  // Ligne2 "défectif".
  if (info.Ligne1.empty()) {
    info.Ligne1 = std::move(info.Ligne2);
    info.Ligne2 = std::move(info.Ligne3);
    info.Ligne3 = std::move(info.Ligne4);
    info.Ligne4.clear();
  }
  // Only first-group verbs get alternation lines, and among them only models 6 and 8 to 16 fill
  // any.
  if (EstModelePremierGroupe(p.Modele)) RemplirAlternances(info, verbe);
}

std::string TexteH(std::string_view infinitif, std::uint32_t attributs) {
  // Only a leading lower-case 'h' byte counts. Any other infinitive gives an empty text.
  if (!infinitif.starts_with('h')) return {};
  return EstHAspire(attributs) ? "H aspiré" : "H muet";
}

bool EstTerminaisonInfinitif(std::string_view texte) {
  // Counts characters, not bytes, so the two-byte «ï» is one character. For «haïr» the last two
  // characters are «ïr».
  const std::size_t n = NombreCaracteres(texte);
  if (n < 2) return false;
  const std::string fin = std::string(texte.substr(OctetDuCaractere(texte, n - 2)));
  for (const char* terminaison : {"er", "ir", "ïr", "re", "he"})
    if (fin == terminaison) return true;
  return false;
}

const std::string MarqueNouvelleOrthographe = " (Nouvelle orthographe)";

std::string TexteNouvelleOrthographe(std::string_view texte) {
  // Adds or removes the mark to match the NouvelleOrthographe setting. A text already in the right
  // form is returned unchanged, so calling it twice gives the same result.
  const bool marque = ContientTexte(MarqueNouvelleOrthographe, texte);
  if (NouvelleOrthographe && !marque) return std::string(texte) + MarqueNouvelleOrthographe;
  if (!NouvelleOrthographe && marque) {
    std::string resultat(texte);
    // Only the first occurrence of the mark is removed.
    resultat.erase(resultat.find(MarqueNouvelleOrthographe), MarqueNouvelleOrthographe.size());
    return resultat;
  }
  return std::string(texte);
}

namespace {

constexpr std::string_view MarqueSe = " (se)";
constexpr std::string_view MarqueS = " (s')";

}  // namespace

std::string SansMarquePronominale(std::string_view texte) {
  const std::size_t parenthese = texte.find('(');
  // With no parenthesis, or one in first position, there is nothing before it to remove.
  if (parenthese == std::string_view::npos || parenthese == 0) return std::string(texte);
  // Five characters from the one before the parenthesis, never five bytes: a name with a
  // stray parenthesis must not lose half a letter.
  const std::size_t debut = parenthese - DernierCaractere(texte.substr(0, parenthese)).size();
  std::string resultat(texte);
  // Erases as many characters as " (se)" holds, five, starting from the blank: "lever (se)" gives
  // "lever", and "abstenir (s')" gives "abstenir", since " (s')" is also five characters.
  resultat.erase(debut, OctetDuCaractere(texte.substr(debut), NombreCaracteres(MarqueSe)));
  return resultat;
}

std::string InfinitifPronominal(std::string_view texte) {
  // " (se)" is tested before " (s')": "lever (se)" gives "se lever", and "abstenir (s')" gives
  // "s'abstenir".
  if (ContientTexte(MarqueSe, texte)) return "se " + SansMarquePronominale(texte);
  if (ContientTexte(MarqueS, texte)) return "s'" + SansMarquePronominale(texte);
  return std::string(texte);
}

std::string AvecMarquePronominale(std::string_view infinitif, bool elision) {
  // The reverse of SansMarquePronominale: "lever" gives "lever (se)", and "lever" with elision
  // gives "lever (s')".
  return std::string(infinitif) + std::string(elision ? MarqueS : MarqueSe);
}

bool ADeuxConjugaisons(const TInfoVerbe& verbe) {
  const std::string& inf = verbe.Infinitif;
  // Some models have two conjugations only for certain infinitives. Model 7 has them only for the
  // -ayer verbs, and model 54 for all its verbs except «déchoir».
  switch (verbe.Param.Modele) {
    case 7:
      return inf.ends_with("ayer");
    case 22:
      return inf == "fleurir";
    case 27:
      return inf == "sortir" || inf == "ressortir" || inf == "partir" || inf == "repartir";
    case 35:
      return inf == "saillir";
    case 50:
    case 87:
    case 99:
    case 104:
      return true;
    case 54:
      return inf != "déchoir";
    case 92:
      return inf == "chauvir";
    default:
      return false;
  }
}

namespace {

// The fields of a record that one conjugation rewrites; the others keep their value.
struct TVariante {
  int Modele;
  std::string_view Infinitif;  // empty: any infinitive of the model
  // Each empty optional leaves its field of the record unchanged.
  std::optional<int> NouveauModele;
  std::optional<TTypeAux> TypeAux;
  std::optional<std::uint32_t> Attributs;
  std::optional<std::uint8_t> Personnes;
  std::optional<int> TempsSimples;   // index into EnsemblesTempsSimples
  std::optional<int> TempsComposes;  // index into EnsemblesTempsComposes
  std::optional<TAccordParPas> Accord;
};

// Sets of persons, one bit per person. Toutes sets the six low bits, and IlIls only the bits of
// pIl and pIls.
constexpr std::uint8_t Aucune = 0x00;
constexpr std::uint8_t IlIls = 1u << pIl | 1u << pIls;
constexpr std::uint8_t Toutes = 0x3F;

// Searched in order and the first matching row wins. The rows of model 27 naming an infinitive
// must therefore come before the row with an empty infinitive, which takes the others, such as
// «ressortir».
const std::array<TVariante, 13> SecondesConjugaisons = {{
    {7, "", 6, {}, {}, {}, {}, {}, {}},
    {22, "", 20, {}, {}, {}, {}, {}, {}},
    {27, "partir", {}, taAvoir, 0x21, Aucune, 1, 1, {}},
    {27, "repartir", {}, taEtre, 0x04, {}, {}, {}, {}},
    {27, "sortir", 22, taAvoir, 0x21, IlIls, {}, {}, {}},
    {27, "", 22, taAvoir, 0x02, {}, {}, {}, {}},
    {35, "", 22, {}, 0x01, {}, {}, {}, apVarComp},
    {50, "", 89, {}, {}, {}, {}, {}, {}},
    {54, "", 88, {}, {}, {}, {}, {}, {}},
    {87, "", 86, {}, {}, {}, {}, {}, {}},
    {92, "", 22, {}, {}, {}, {}, {}, {}},
    {99, "", 24, taAvoir, {}, Toutes, 14, 0, apInvarComp},
    {104, "", 22, taAvoirEtre, {}, IlIls, 7, 3, apVarComp},
}};

// The first conjugation changes only saillir: "faire saillie" is intransitive.
const std::array<TVariante, 1> PremieresConjugaisons = {{
    {35, "", {}, {}, 0x04, {}, {}, {}, apInvarPar},
}};

// The same ten models as the switch of ADeuxConjugaisons, without its tests on the infinitive.
constexpr std::array<int, 10> ModelesADeuxConjugaisons = {7, 22, 27, 35, 50, 54, 87, 92, 99, 104};

bool ModeleADeuxConjugaisons(int modele) {
  for (int m : ModelesADeuxConjugaisons)
    if (m == modele) return true;
  return false;
}

void Appliquer(const TVariante& v, TParamVerbe& p) {
  if (v.NouveauModele) p.Modele = static_cast<TGrpVerbe>(*v.NouveauModele);
  if (v.TypeAux) p.TypeAux = *v.TypeAux;
  if (v.Attributs) p.Attributs = *v.Attributs;
  if (v.Personnes) p.Personnes = TPersonneSet::DeBits(*v.Personnes);
  if (v.TempsSimples) p.TempsSimples = TTpSimpleSet::DeBits(EnsemblesTempsSimples[*v.TempsSimples]);
  if (v.TempsComposes)
    p.TempsComposes = TTpComposeSet::DeBits(static_cast<std::uint32_t>(EnsemblesTempsComposes[*v.TempsComposes]) << 8);
  if (v.Accord) p.AccordParPas = *v.Accord;
}

template <std::size_t N>
void AppliquerPremiere(const std::array<TVariante, N>& table, TInfoVerbe& verbe) {
  // A row matches on the model, and also on the infinitive when the row names one. With no
  // matching row the record stays unchanged.
  for (const TVariante& v : table)
    if (v.Modele == verbe.Param.Modele && (v.Infinitif.empty() || v.Infinitif == verbe.Infinitif)) {
      Appliquer(v, verbe.Param);
      return;
    }
}

}  // namespace

void ChoisirConjugaison(TInfoVerbe& verbe, int variante) {
  // A model outside the list calls ArretInterne with a status chosen by the requested variant.
  if (!ModeleADeuxConjugaisons(verbe.Param.Modele))
    ArretInterne(variante == 1 ? StatutSansPremiereConjugaison : StatutSansSecondeConjugaison);
  // Variant 1 applies SecondesConjugaisons. Any other value applies PremieresConjugaisons, which
  // only changes model 35.
  if (variante == 1)
    AppliquerPremiere(SecondesConjugaisons, verbe);
  else
    AppliquerPremiere(PremieresConjugaisons, verbe);
  // Recomputed from the new TypeAux. Only taEtre gives auxEtre, so taAvoirEtre and taAvoir both
  // give auxAvoir.
  verbe.Param.Auxiliaire = verbe.Param.TypeAux == taEtre ? auxEtre : auxAvoir;
}

bool EstFamilleAppelerJeter(std::string_view infinitif) {
  for (const char* v : {"appeler", "rappeler", "entr'appeler", "entr'appeler (s')", "entrappeler", "entrappeler (s')"})
    if (infinitif == v) return true;
  // Any infinitive ending in "jeter" belongs to the family, while the appeler verbs must match one
  // of the listed spellings exactly.
  return infinitif.ends_with("jeter");
}

bool PassifExceptionnel(const TInfoVerbe& verbe) {
  const std::string& inf = verbe.Infinitif;
  // These three verbs always allow the passive. Any other verb needs to be transitive direct, with
  // a past participle among its compound tenses that agrees.
  if (inf == "obéir" || inf == "désobéir" || inf == "pardonner") return true;
  // A participle with one invariable form (pu, nui, été) makes no passive.
  return EstTransitifDirect(verbe.Param.Attributs) && verbe.Param.TempsComposes.Contient(TpParPas) &&
         verbe.Param.AccordParPas != apInvarComp;
}
