// Stems of the simple tenses and the participles, by model: the cut of the infinitive and
// the text appended, with the alternations of the first group and the third-group tables.
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/Flexion.h"
#include "conjugation/TroisiemeGroupe.h"

namespace {

// Models whose nous stem ends in Alternance1 in place of the base's last character; the same set
// also drives the passé simple and the plural imperfect stems below.
const TGrpVerbSet ModelesCedille{{14, 16}};
const TGrpVerbSet ModelesYI{{8, 10}};
const TGrpVerbSet ModelesAccentGrave{{12, 13}, {15, 16}};

// Linear scan of the list; an empty list gives false.
bool EstDans(int modele, std::initializer_list<int> modeles) {
  for (int m : modeles)
    if (m == modele) return true;
  return false;
}

std::string Theme(TTheme theme) { return std::string(TextesThemes[theme]); }

// A cut of the present, passé simple or future tables, shortened for the spellings in -soir.
std::size_t CoupeSoir(int coupe) { return static_cast<std::size_t>(coupe + DecalageSoir); }

// "è" at the alternation position, counted from the end of the stem.
std::string AvecAccentGrave(const std::string& radical, int position) {
  // The position is counted from the end of the stem and converted by PositionDepuisFin; the one
  // character found there becomes "è" and the rest of the stem is kept.
  return RemplacerCaractere(radical, PositionDepuisFin(radical, static_cast<std::size_t>(position)), "è");
}

// Every stem starts as the infinitive less its last 2 characters, so "lever" gives "lev"; the
// checks below then change only the singular, ils, subjunctive and nous stems.
void RadicauxPremierGroupe(TInfoFlexionVerbe& f) {
  const std::string base = SansFin(f.Infinitif, 2);
  f.RadicalSing = f.RadicalNous = f.RadicalVous = f.RadicalIls = base;
  f.RadicalSubjonctif = f.RadicalSubjonctifPluriel = base;
  const int m = f.ModeleInterne;
  // Models 6 and 7 keep the plain base for every person and both subjunctive stems.
  if (m == 6 || m == 7) return;
  if (ModelesAccentGrave.Contient(m)) f.RadicalSing = AvecAccentGrave(base, f.PositionAlternance);
  if (m == 11) f.RadicalSing = base + f.Alternance1;
  if (ModelesYI.Contient(m)) f.RadicalSing = SansFinPlus(base, 1, "i");
  // The ils and singular subjunctive stems follow the changed singular stem (ils lèvent, que je
  // lève). The nous, vous and plural subjunctive stems keep the plain base.
  f.RadicalIls = f.RadicalSubjonctif = f.RadicalSing;
  // This runs after the copy above, so only the nous stem gets the alternation: "commenc" gives
  // "commenç" for nous, while ils keeps "commenc".
  if (ModelesCedille.Contient(m)) f.RadicalNous = SansFinPlus(base, 1, f.Alternance1);
}

void RadicauxDeuxiemeGroupe(TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  // Models 24 and 100 cut 3 bytes instead of 2 characters: "maudire" gives "maud". Every stem of
  // the second group is this one base.
  const std::string base = m == 24 || m == 100 ? SansFinOctets(f.Infinitif, 3) : SansFin(f.Infinitif, 2);
  f.RadicalSing = f.RadicalNous = f.RadicalVous = f.RadicalIls = base;
  f.RadicalSubjonctif = f.RadicalSubjonctifPluriel = base;
}

std::string RadicalDuTheme(const std::string& infinitif, TCoupeTheme ct) {
  // The cut is shifted by DecalageSoir, then the theme text is appended.
  return SansFin(infinitif, CoupeSoir(ct.Coupe)) + Theme(ct.Theme);
}

void RadicauxTroisiemeGroupe(TInfoFlexionVerbe& f) {
  const std::string& inf = f.Infinitif;
  const TRecPre& r = RadicauxDuModele(f.ModeleInterne);
  // A cut of 0 means the part is unused: for A the whole infinitive is the stem, and an unused B
  // or C falls back to A.
  const std::string a = r.A.Coupe == 0 ? inf : RadicalDuTheme(inf, r.A);
  const bool avecB = r.B.Coupe != 0, avecC = r.C.Coupe != 0;
  f.RadicalSing = a;
  f.RadicalNous = avecB ? RadicalDuTheme(inf, r.B) : a;
  f.RadicalIls = avecC ? RadicalDuTheme(inf, r.C) : a;
  // By default the singular subjunctive follows the ils stem and the plural subjunctive follows
  // the nous stem; the cases below override this.
  f.RadicalSubjonctif = avecC ? f.RadicalIls : a;
  f.RadicalSubjonctifPluriel = avecB ? f.RadicalNous : a;

  const int m = f.ModeleInterne;
  switch (m) {
    case 25:
      // "aller" less 4 characters plus "ill" gives "aill".
      f.RadicalSubjonctif = SansFinPlus(inf, 4, "ill");  // aille
      f.RadicalSubjonctifPluriel = f.RadicalNous;
      break;
    case 32:
      f.RadicalIls = f.RadicalSubjonctif = f.RadicalNous;  // servent
      break;
    case 43:
      // "puisse": the Part's "minus 4" gives «pouuisse».
      f.RadicalSubjonctif = f.RadicalSubjonctifPluriel = SansFinPlus(inf, 6, "uiss");
      break;
    case 44:
      // "vouloir" less 6 gives "v", plus "euill" gives "veuill"; the plural keeps the nous stem.
      f.RadicalSubjonctif = SansFinPlus(inf, 6, "euill");  // veuille
      f.RadicalSubjonctifPluriel = f.RadicalNous;
      break;
    case 46:
      // "savoir" less 4 gives "sa", plus "ch" gives "sach", for both numbers.
      f.RadicalSubjonctif = f.RadicalSubjonctifPluriel = SansFinPlus(inf, 4, "ch");  // sache
      break;
    case 47:
      if (inf == "falloir") {
        // "falloir" less 5 plus "ill" gives "faill"; for chaloir, less 4 plus "ill" gives
        // "chaill".
        f.RadicalSubjonctif = SansFinPlus(inf, 5, "ill");  // faille
        f.RadicalSubjonctifPluriel = f.RadicalNous;
      } else if (inf == "chaloir") {
        f.RadicalSing = "chau";
        f.RadicalSubjonctif = SansFinPlus(inf, 4, "ill");
      }
      break;
    case 49:
      // prévaloir keeps "préval" (less 3), while valoir gives "va" plus "ill", that is "vaill".
      f.RadicalSubjonctif = inf == "prévaloir" ? SansFin(inf, 3) : SansFinPlus(inf, 4, "ill");  // vaille
      f.RadicalSubjonctifPluriel = f.RadicalNous;
      break;
    case 55:
      if (EstUnDe(inf, {"foutre", "contrefoutre"})) f.RadicalSing = SansFin(inf, 3);  // fou
      break;
    case 61:
      // "faire" less 3 plus "ss" gives "fass", for both numbers.
      f.RadicalSubjonctif = f.RadicalSubjonctifPluriel = SansFinPlus(inf, 3, "ss");  // fasse
      break;
    case 65:
      f.RadicalSubjonctif = f.RadicalNous;
      if (inf == "embatre") f.RadicalSing = SansFin(inf, 2);
      break;
    case 76:
      // The circumflex tells je croîs, il croît from croire's forms, in both spellings.
      f.RadicalSing = SansFinPlus(f.RadicalSing, 1, "î");
      break;
    case 85:
      // "apparoir" less 5 gives "app", plus "er" gives "apper".
      f.RadicalSing = SansFinPlus(inf, 5, "er");  // il appert
      break;
    case 88:
      // "échoir" less 3 plus "é" gives "éché", written into three stems at once.
      if (inf == "échoir") f.RadicalSing = f.RadicalIls = f.RadicalSubjonctif = SansFinPlus(inf, 3, "é");
      break;
    default:
      // These models take the nous stem in the singular subjunctive too, in place of the ils stem.
      if (EstDans(m,
                  {27, 33, 38, 48, 57, 59, 60, 63, 64, 66, 67, 68, 69, 70, 71, 73, 76, 77, 78, 79, 80, 81, 82, 84, 94}))
        f.RadicalSubjonctif = f.RadicalNous;
      break;
  }
  // The vous stem is set after the switch, so it always matches the nous stem chosen above, except
  // for the two cases on the next line.
  f.RadicalVous = f.RadicalNous;
  // For faire and dire, the vous stem is the nous stem less its last character.
  if (m == 61 || (m == 69 && EstUnDe(inf, {"dire", "redire"}))) f.RadicalVous = SansFin(f.RadicalNous, 1);  // faites
}

// Picks the present endings table. The tests run in order and the first match wins; any model not
// listed falls to Gr3.
TGroupeVb ClassePresent(const TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  if ((m >= 6 && m <= 19) || EstDans(m, {31, 34, 35, 91})) return Gr1;
  if ((m >= 20 && m <= 24) || m == 87) return Gr2;
  if (m == 25) return Gr3_2;
  if (EstDans(m, {43, 44, 49})) return Gr3_1;
  if (m == 61) return Gr3_3;
  if (EstDans(m, {28, 55, 56, 60, 64, 65, 81, 82, 89})) return Gr3_4;
  if (m == 69 && EstUnDe(f.Infinitif, {"dire", "redire"})) return Gr3_5;
  return Gr3;
}

}  // namespace

void CalculerRadicaux(TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  // Models outside 6 to 111 return at once and leave every stem and class of f as they were.
  if (m < 6 || m > 111) return;
  if (m <= 19)
    RadicauxPremierGroupe(f);
  else if (m <= 24 || m == 87 || m == 100)
    RadicauxDeuxiemeGroupe(f);
  else
    RadicauxTroisiemeGroupe(f);
  f.ClassePresent = ClassePresent(f);
  // Model 100 takes its stems from the second-group branch but gets Gr1 here, because only 20 to
  // 24 and 87 are listed.
  f.ClasseSubjonctif = (m >= 20 && m <= 24) || m == 87 ? Gr2 : Gr1;

  // Imperfect: the stem of nous (commençais), but the plain base before i (commencions).
  f.ClasseImparfait = Gr1;
  f.RadicalImparfait = f.RadicalImparfaitPluriel = f.RadicalNous;
  // The cedilla models use the plain base in the plural (commencions), since the ç is only needed
  // before a or o.
  if (ModelesCedille.Contient(m)) f.RadicalImparfaitPluriel = SansFin(f.Infinitif, 2);
  if ((m >= 20 && m <= 24) || m == 87) {
    // Model 20 replaces the last 3 characters of the nous stem with "or": "fleur" gives "fl" plus
    // "or", and "iss" is then added, giving "floriss".
    const std::string radical = m == 20 ? SansFinPlus(f.RadicalNous, 3, "or") : f.RadicalNous;  // florissait
    f.RadicalImparfait = f.RadicalImparfaitPluriel = radical + "iss";
  }
  if (m == 52) {
    const std::size_t se = f.RadicalImparfait.rfind("sé");
    // The erase length is the byte size of "sé" (3 in UTF-8), so rfind's byte offset and the
    // length agree. If there is no "sé", the stem is kept; the plural copies the singular either
    // way.
    if (se != std::string::npos) f.RadicalImparfait.replace(se, std::string("sé").size(), "sey");  // il seyait
    f.RadicalImparfaitPluriel = f.RadicalImparfait;
  }
}

void CalculerPasseSimple(TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  const std::string& inf = f.Infinitif;
  // The first set that contains the model sets the cut. If no set and no exception matches,
  // RadicalPasseSimple keeps whatever value it held before.
  if (PasseSimpleCoupe2.Contient(m))
    f.RadicalPasseSimple = SansFin(inf, 2);
  else if (PasseSimpleCoupe3.Contient(m))
    f.RadicalPasseSimple = SansFin(inf, 3);
  else if (PasseSimpleCoupe4.Contient(m))
    f.RadicalPasseSimple = SansFin(inf, CoupeSoir(4));
  else if (PasseSimpleCoupe5.Contient(m))
    f.RadicalPasseSimple = SansFin(inf, 5);
  else if (PasseSimpleCoupe6.Contient(m))
    f.RadicalPasseSimple = SansFin(inf, 6);
  else if (const auto e = ExceptionDuModele(ExceptionsPasseSimple, m))
    f.RadicalPasseSimple = SansFinOctetsPlus(inf, e->Coupe, TextesThemes[e->Theme]);
  // The ils stem is copied before the cedilla is applied, so ils keeps the plain stem
  // (commencèrent) while the other persons get the alternation.
  f.RadicalPasseSimpleIls = f.RadicalPasseSimple;
  if (ModelesCedille.Contient(m)) f.RadicalPasseSimple = SansFinPlus(f.RadicalPasseSimple, 1, f.Alternance1);

  if (PasseSimpleClasse1.Contient(m))
    f.ClassePasseSimple = Gr1;
  else if (PasseSimpleClasse3.Contient(m))
    f.ClassePasseSimple = Gr3;
  else if (m == 26)
    f.ClassePasseSimple = Gr3_1;
  else if (m == 76)
    f.ClassePasseSimple = Gr3_2;
  else
    f.ClassePasseSimple = Gr2;
}

void CalculerFutur(TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  const std::string& inf = f.Infinitif;
  if (EstDans(m, {24, 42, 45, 48, 53, 90}))
    f.RadicalFutur = SansFin(inf, 3);
  else if (m == 25)
    f.RadicalFutur = SansFin(inf, 5);  // j'irai
  else if (EstDans(m, {36, 39, 41, 51, 54, 91, 93}))
    f.RadicalFutur = SansFin(inf, 1);
  else if (m == 61)
    f.RadicalFutur = SansFin(inf, 4);  // ferai
  else if (const auto e = ExceptionDuModele(ExceptionsFutur, m)) {
    // For chaloir the model's cut is reduced by one, which keeps one more character of the
    // infinitive.
    const int coupe = m == 47 && inf == "chaloir" ? e->Coupe - 1 : e->Coupe;  // chaudra
    f.RadicalFutur = SansFinOctetsPlus(inf, CoupeSoir(coupe), TextesThemes[e->Theme]);
  } else {
    f.RadicalFutur = SansFin(inf, 2);
  }

  switch (m) {
    case 8:
    case 9:
      // The last character becomes "i" (paierai), after the general cut above.
      f.RadicalFutur = SansFinPlus(f.RadicalFutur, 1, "i");
      break;  // paierai
    case 10:
      // "envoyer" less 4 gives "env", plus "er" gives "enver"; this replaces the cut made above.
      f.RadicalFutur = SansFinPlus(inf, 4, "er");
      break;  // enverrai
    case 11:
      f.RadicalFutur += f.Alternance1;
      break;  // appellerai
    case 12:
    case 15:
      f.RadicalFutur = AvecAccentGrave(f.RadicalFutur, f.PositionAlternance);
      break;  // lèverai
    case 13:
    case 16:
      // Models 13 and 16 take the grave accent in the future only under the new spelling.
      if (NouvelleOrthographe) f.RadicalFutur = AvecAccentGrave(f.RadicalFutur, f.PositionAlternance);  // cèderai
      break;
    default:
      break;
  }
  if (FuturClasse1.Contient(m))
    f.ClasseFutur = Gr1;
  else if (FuturClasse2.Contient(m))
    f.ClasseFutur = Gr2;
  else
    f.ClasseFutur = Gr3;
}

// Builds the present participle from the nous stem, unless a model picks another stem, then
// appends DesinenceParticipePresent.
void CalculerParticipePresent(TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  std::string radical = f.RadicalNous;
  switch (m) {
    case 20:
      // Model 20 takes the imperfect plural stem, which already carries "iss" from
      // CalculerRadicaux.
      radical = f.RadicalImparfaitPluriel;
      break;  // florissant
    case 21:
    case 22:
    case 24:
      radical = f.RadicalNous + "iss";
      break;  // finissant
    case 23:
      radical = f.RadicalNous + "ïss";
      break;  // haïssant
    case 46:
      radical = f.RadicalSubjonctifPluriel;
      break;  // sachant
    case 54:
    case 88:
      // "échoir" less 3 bytes plus "é" gives "éché", the stem before the ending (échéant).
      radical = SansFinOctetsPlus(f.Infinitif, 3, "é");
      break;  // échéant
    case 86:
    case 87:
      // Every verb of these models except entr'ouïr gets the fixed stem "oy", whatever its prefix.
      radical = f.Infinitif == "entr'ouïr" ? "entr'oy" : "oy";
      break;  // oyant
    default:
      break;
  }
  f.ParticipePresent = radical + std::string(DesinenceParticipePresent);
}

void CalculerParticipePasse(TInfoFlexionVerbe& f) {
  const int m = f.ModeleInterne;
  const std::string& inf = f.Infinitif;
  // Most branches below build on the passé simple stem, so it is computed here if nothing has set
  // it yet.
  if (f.RadicalPasseSimple.empty()) CalculerPasseSimple(f);
  const std::string& ps = f.RadicalPasseSimple;
  std::string pp;
  if (ParticipeParTable.Contient(m)) {
    // Every row of the model is read and the last match wins; if no row matches, pp stays empty.
    for (const TRecPP& r : ParticipesPasses)
      if (r.Modele == m) pp = SansFin(inf, r.Coupe) + std::string(TextesDesParPas[r.Desinence]);
  } else if (m >= 6 && m <= 19) {
    pp = SansFinPlus(inf, 2, "é");
  } else if ((m >= 20 && m <= 24) || EstDans(m, {27, 32, 33, 34, 35, 36, 38, 66, 86, 87, 92, 93})) {
    pp = ps + "i";
    if (m == 24 || m == 93) pp += "t";                                // maudit, circuit
    if (m == 23 || m == 86 || m == 87) pp = SansFinPlus(pp, 1, "ï");  // haï, ouï
  } else if (EstDans(m, {37, 50, 51, 52, 56, 64, 89})) {
    pp = ps + "is";  // conquis, assis, pris, mis
  } else if (m == 45) {
    pp = ps + "û";  // dû
  } else if (m == 55) {
    // contondre has a fixed participle; ardre adds "é" and the other verbs add "u".
    pp = inf == "contondre" ? "contus" : ps + (inf == "ardre" ? "é" : "u");
  } else if (m == 25) {
    pp = ps + "é";  // allé
  } else {
    pp = ps + "u";  // couru, voulu, su
  }

  if (ParticipeRetouche.Contient(m)) {
    if (m == 53 && inf == "mouvoir" && !NouvelleOrthographe) pp = SansFinPlus(pp, 1, "û");  // mû
    if (m == 59 && inf == "recroître") pp = SansFinPlus(pp, 1, "û");                        // recrû
    if (m == 68 && (EstUnDe(inf, {"suffire", "occire"}) || inf.ends_with("circoncire"))) {
      pp = SansFin(pp, 1);                                            // suffi
      if (inf == "occire" || inf.ends_with("circoncire")) pp += "s";  // occis, circoncis
    }
    if (m == 73 && (inf.ends_with("luire") || inf.ends_with("nuire"))) pp = SansFin(pp, 1);  // lui, nui
    if (m == 80 && (inf == "absoudre" || inf.ends_with("dissoudre")))
      pp = SansFinPlus(inf, 3, NouvelleOrthographe ? "t" : "s");                                       // absous, absout
    if (m == 83 && EstUnDe(inf, {"inclure", "reclure", "occlure", "intrure", "perclure"})) pp += "s";  // inclus
  }
  // This check sits outside the ParticipeRetouche test, so frire gets its final t whatever that
  // set holds.
  if (m == 72 && inf == "frire") pp += "t";  // frit
  f.ParticipePasse = pp;
}
