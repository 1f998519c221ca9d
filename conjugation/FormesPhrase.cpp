// Negative, interrogative and interro-negative forms of a cell. Positions count characters
// from 1; the padding of the cell layout puts each part at a known place.
#include "conjugation/FormesPhrase.h"

#include "base/Lettres.h"
#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/Pronoms.h"
#include "lexicon/DescriptionVerbe.h"

namespace {

constexpr std::string_view Pas = "pas ";
constexpr std::string_view BlancPas = " pas ";
constexpr std::string_view En = "en ";
constexpr int CelluleParticipeCompose = 5;

// Inserts t before character `position` (1-based); past the end, appends.
void Inserer(std::string& s, std::size_t position, std::string_view t) {
  // Converts the 1-based character position to a byte offset because cells hold multibyte letters
  // such as é; position 0 inserts at the start, the same as 1.
  s.insert(OctetDuCaractere(s, position == 0 ? 0 : position - 1), t);
}

bool CommencePourNe(std::string_view mot, bool hMuet) {
  return CommenceParVoyelle(mot) || (hMuet && mot.starts_with('h'));
}

// The pronoun "en" of s'en aller, the pronominal aller; never the letters "en" of a verb
// (co-encadrer, sous-entendre).
bool AvecEn(const TInfoVerbe& verbe, TVoix voix) { return voix == vPronominale && verbe.Infinitif == "aller"; }

// Characters of the parts that stand before the verb in the pronominal voice: the reflexive
// pronoun (5) and, for s'en aller, "en " (3).
std::size_t DecalagePronominal(const TInfoVerbe& verbe, TVoix voix) {
  if (voix != vPronominale) return 0;
  return AvecEn(verbe, voix) ? 8 : 5;
}

// Finds the subject pronoun of the person; j' is turned back into je. Returns the character
// position just after the 6-character pronoun, or 0 when there is none.
std::size_t TrouverSujet(std::string& cellule, int personne) {
  if (personne < 0 || personne >= NbPersonnes) return 0;
  // Searches for the padded pronoun, then for the padded j'; a j' is rewritten in place to je so
  // that ne can follow it.
  std::size_t octet = cellule.find(PronomsSujets[personne]);
  if (octet == std::string::npos) {
    const std::string jElide = PronomJe(true);
    octet = cellule.find(jElide);
    if (octet == std::string::npos) return 0;
    cellule[octet + 1] = 'e';  // j'aime -> je aime
  }
  // Example: "je    aime" with the pronoun at byte 0 gives 0 + 6 + 1 = 7, the position of the a of
  // aime.
  return NombreCaracteres(std::string_view(cellule).substr(0, octet)) + NombreCaracteres(PronomsSujets[pJe]) + 1;
}

void RetirerSujet(std::string& cellule, int personne) {
  // Tries the current padded subject, then the padded j', and erases only the first match; a cell
  // with neither is left as it is.
  for (const std::string& sujet : {PronomsSujets[personne], PronomJe(true)}) {
    const std::size_t octet = cellule.find(sujet);
    if (octet != std::string::npos) {
      cellule.erase(octet, sujet.size());
      return;
    }
  }
}

int GroupeDuVerbe(const TInfoVerbe& verbe) {
  const int m = verbe.Param.Modele;
  if (EstModelePremierGroupe(m)) return 1;
  return ModelesGroupe2.Contient(m) ? 2 : 3;
}

// The euphonic t between a verb ending in a vowel (or c) and il, elle.
bool InsererT(const TInfoVerbe& verbe, std::string_view verbeSeul, TTemps t, TVoix voix) {
  const bool passif = voix == vPassive;
  const int groupe = GroupeDuVerbe(verbe);
  // True for the active first group in TpIndPre, TpIndPsi and TpIndFsi: aime-t-il, aima-t-il,
  // aimera-t-il.
  if (groupe == 1 && !passif && (t == TpIndPre || t == TpIndPsi || t == TpIndFsi)) return true;
  const std::string seul = Rogner(verbeSeul);
  // The active third-group present needs the trimmed cell to end in a, c or e: vainc-t-il.
  if (t == TpIndPre && groupe == 3 && !passif && !seul.empty() && EstUnDe(DernierCaractere(seul), {"a", "c", "e"}))
    return true;
  // TpIndFsi and TpIndFan take the t in every voice and group.
  if (t == TpIndFsi || t == TpIndFan) return true;
  if (t == TpIndPco && verbeSeul.starts_with("a ")) return true;
  return verbe.Infinitif == "aller" && (t == TpIndPre || t == TpIndPsi);
}

// The inverted first person of the present of the first group: aime -> aimé (aimè).
void AccentuerPremierePersonne(const TInfoVerbe& verbe, std::string& c) {
  const int m = verbe.Param.Modele;
  const std::string& inf = verbe.Infinitif;
  c = SansFinPlus(c, 1, AccentInversion);
  if (m == 8 || m == 9 || m == 10 || m == 13 || m == 16) {
    // The stem of the infinitive comes back: cédé-je, réglé-je, payé-je, envoyé-je.
    const std::string base = SansFin(inf, 2);
    // The stem comes from the infinitive less its last two characters: céder gives céd, which
    // replaces the cell's stem so that cède becomes cédé.
    c = SansFin(c, NombreCaracteres(base) + 1) + base + AccentInversion;
  } else if (m == 11) {
    c = RemplacerCaractere(c, NombreCaracteres(c) - 2, "");  // appellé -> appelé, jetté -> jeté
  } else if (NombreCaracteres(c) >= 3) {
    const std::size_t troisiemeDepuisFin = NombreCaracteres(c) - 2;
    // Checks the fourth byte from the end of the infinitive: lever and acheter both have an e
    // there.
    const bool eAvantFin = inf.size() >= 4 && inf[inf.size() - 4] == 'e';
    // The grave accent goes back to e only when the verb is without doubling, or when both that è
    // and the infinitive's e are present.
    if (EstSansRedoublement(verbe.Param.Attributs) || (CaractereEgal(c, troisiemeDepuisFin, "è") && eAvantFin))
      c = RemplacerCaractere(c, troisiemeDepuisFin, "e");  // lèvé -> levé, achèté -> acheté
  }
}

struct TInterrogation {
  std::string Texte;            // without the final " ?"
  bool EstCeQue = false;        // "Est-ce que " + cell
  std::size_t ApresPronom = 0;  // character position just after the inverted pronoun
};

TInterrogation Interroger(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps t, TVoix voix) {
  TInterrogation r;
  std::string c(cellule);
  const bool premierePersonnePresent = t == TpIndPre && personne == pJe;
  // In the first person of the present outside the passive, the second group and most of the third
  // group give "Est-ce que" plus the whole cell instead of an inversion.
  if (premierePersonnePresent && voix != vPassive) {
    const int groupe = GroupeDuVerbe(verbe);
    const bool inversionUsuelle = EstUnDe(
        verbe.Infinitif, {"aller", "avoir", "devoir", "dire", "être", "faire", "pouvoir", "savoir", "voir", "vouloir"});
    if (groupe == 2 || (groupe == 3 && !inversionUsuelle)) {
      r.Texte = std::string(TexteEstCeQue) + c;
      r.EstCeQue = true;
      return r;
    }
  }
  if (premierePersonnePresent && voix != vPassive && verbe.Infinitif == "pouvoir")
    if (const std::size_t peux = c.find("peux"); peux != std::string::npos) c.replace(peux, 4, "puis");  // me puis-je ?
  const std::size_t k = DecalagePronominal(verbe, voix);
  RetirerSujet(c, personne);

  // The inverted pronoun is the padded subject after a hyphen; il with a euphonic t uses
  // TexteTEuphonique instead, shortened by two characters in compound tenses.
  std::string inverse = "-" + PronomsSujets[personne];
  if (personne == pIl && InsererT(verbe, c, t, voix)) {
    inverse = std::string(TexteTEuphonique) + PronomsSujets[personne];
    if (EstTempsCompose(t)) inverse = SansFin(inverse, 2);
  }
  if (premierePersonnePresent && voix != vPassive && EstModelePremierGroupe(verbe.Param.Modele))
    AccentuerPremierePersonne(verbe, c);
  if (t == TpCndPf2 && personne == pJe) {
    // Looks at the five characters after the reflexive part; for eusse or fusse the fifth becomes
    // the inversion accent: eussé-je.
    const std::size_t debut = OctetDuCaractere(c, k);
    const std::string_view mot = std::string_view(c).substr(debut, OctetDuCaractere(c, k + 5) - debut);
    if (mot == "eusse" || mot == "fusse") c = RemplacerCaractere(c, k + 5, AccentInversion);  // eussé-je
  }
  // Simple active tenses put the pronoun at the end of the cell; compound and passive tenses
  // insert it at character k + 9 of the padded layout.
  if (EstTempsSimple(t) && voix != vPassive) {
    // ApresPronom is one past the last character of the inverted pronoun: with 10 characters
    // before it and 7 in the pronoun, it is 18.
    r.ApresPronom = NombreCaracteres(c) + NombreCaracteres(inverse) + 1;
    c += inverse;
  } else {
    Inserer(c, k + 9, inverse);
    r.ApresPronom = k + 9 + NombreCaracteres(inverse);
  }
  const std::size_t fin = c.find_last_not_of(' ');
  c.erase(fin == std::string::npos ? 0 : fin + 1);
  r.Texte = std::move(c);
  return r;
}

}  // namespace

bool EstHMuet(const TInfoVerbe& verbe) {
  return verbe.Infinitif.starts_with('h') && !EstHAspire(verbe.Param.Attributs);
}

std::string PrefixeNe(std::string_view forme, bool hMuet) {
  return std::string(CommencePourNe(forme, hMuet) ? TexteNeElide : TexteNe);
}

bool AdmetInterrogation(TTemps temps) {
  const TMode m = ModeDuTemps(temps);
  return m == ModeInd || m == ModeCnd;
}

std::string FormeNegative(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps t, TVoix voix,
                          bool hMuet) {
  if (cellule.empty()) return {};
  std::string c(cellule);
  const std::size_t k = DecalagePronominal(verbe, voix);
  const bool simpleActif = EstTempsSimple(t) && voix != vPassive;
  const TMode mode = ModeDuTemps(t);

  switch (mode) {
    case ModeInd:
    case ModeSub:
    case ModeCnd: {
      // When no subject pronoun is found, or the person is out of range, the cell is returned
      // without negation.
      const std::size_t q = TrouverSujet(c, personne);
      if (q == 0) return c;
      // The first character after the pronoun chooses TexteNeElide or TexteNe, by whether it is a
      // vowel or a mute h.
      Inserer(c, q, CommencePourNe(Caractere(c, q), hMuet) ? TexteNeElide : TexteNe);
      // Simple active cells get " pas " at the end; compound and passive cells get it inside, at
      // character q + k + 11, past the reflexive part.
      if (simpleActif)
        c += BlancPas;
      else
        Inserer(c, q + k + 11, BlancPas);  // after the auxiliary: je ne suis pas allé
      return c;
    }
    case ModeImp: {
      if (voix == vPronominale) {
        // The postposed pronoun of the affirmative imperative (lave-toi) is removed, and ne plus
        // the preposed pronoun goes in front: ne te lave pas.
        const std::string& postpose = PronomsReflechis[trPostPose][personne];
        const std::size_t octet = postpose.empty() ? std::string::npos : c.find(postpose);
        if (octet != std::string::npos) {
          c.erase(octet, postpose.size());
          // The elided row is used before a vowel, and it differs from the plain row only for tu
          // and il: ne t'habille pas.
          const TTypeReflechi ligne = CommencePourNe(c, hMuet) ? trElideTuIl : trNonElide;
          c = std::string(TexteNe) + PronomsReflechis[ligne][personne] + c + std::string(BlancPas);
          const std::size_t tiretEn = AvecEn(verbe, voix) ? c.find("-en") : std::string::npos;
          if (tiretEn != std::string::npos) {
            c.erase(tiretEn, 3);
            Inserer(c, 9, En);  // ne nous en allons pas
          }
        } else if (const std::size_t tEn = AvecEn(verbe, voix) ? c.find("-t'en") : std::string::npos;
                   tEn != std::string::npos) {
          // Without a postposed pronoun, the -t'en of s'en aller is cut out and moved before the
          // verb; any other pronominal imperative comes back unchanged.
          c.erase(tEn, 5);
          c = std::string(TexteNe) + "t'" + std::string(En) + c + std::string(BlancPas);  // ne t'en va pas
        }
        return c;
      }
      // A non-pronominal imperative takes ne or n' by the cell's first character; a compound one
      // gets " pas " at character 11.
      c = PrefixeNe(c, hMuet) + c;
      if (simpleActif)
        c += BlancPas;
      else
        Inserer(c, 11, BlancPas);  // n'aie pas aimé
      return c;
    }
    case ModeInf:
      // Ne never elides here, since pas always follows it directly.
      return std::string(TexteNe) + std::string(Pas) + c;  // ne pas aimer
    case ModePar: {
      if (t == TpParPre) {
        if (voix != vPassive) return PrefixeNe(c, hMuet) + c + std::string(BlancPas);  // n'aimant pas
        c = PrefixeNe(c, hMuet) + c;
        Inserer(c, 10, BlancPas);  // n'étant pas aimé
        return c;
      }
      // A bare active or pronominal past participle, in any cell but 5, takes no negation and
      // comes back unchanged.
      if (voix != vPassive && personne != CelluleParticipeCompose) return c;
      const std::size_t kp = voix == vPronominale ? (AvecEn(verbe, voix) ? 5 : 2) : 0;
      c = PrefixeNe(c, hMuet) + c;
      Inserer(c, kp + 10, BlancPas);  // n'ayant pas aimé, ne s'étant pas lavé
      return c;
    }
  }
  return c;
}

std::string FormeInterrogative(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps t, TVoix voix) {
  if (cellule.empty()) return {};
  // Tenses outside the indicative and the conditional, and out-of-range persons, return the cell
  // itself, not an empty string.
  if (!AdmetInterrogation(t) || personne < 0 || personne >= NbPersonnes) return std::string(cellule);
  return Interroger(verbe, cellule, personne, t, voix).Texte + std::string(TexteQuestion);
}

std::string FormeInterronegative(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps t, TVoix voix,
                                 bool hMuet) {
  if (cellule.empty()) return {};
  if (!AdmetInterrogation(t) || personne < 0 || personne >= NbPersonnes) return std::string(cellule);
  TInterrogation r = Interroger(verbe, cellule, personne, t, voix);
  // When inversion is replaced by Est-ce que, the negation is built on the original cell: est-ce
  // que je ne finis pas ?
  if (r.EstCeQue)
    return std::string(TexteEstCeQue) + FormeNegative(verbe, cellule, personne, t, voix, hMuet) +
           std::string(TexteQuestion);
  std::string c = r.Texte + std::string(TexteQuestion);
  // In simple active forms the cell ends in the inverted pronoun, so "pas " goes just before the
  // last byte of the question text.
  if (EstTempsSimple(t) && voix != vPassive)
    c.insert(c.size() - 1, Pas);  // n'aimé-je pas ?
  else
    Inserer(c, r.ApresPronom, BlancPas);  // ne suis-je pas allé ?
  return PrefixeNe(c, hMuet) + c;
}

std::string FormeDePhrase(TForme forme, const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps t,
                          TVoix voix, bool hMuet) {
  switch (forme) {
    case fNegative:
      return FormeNegative(verbe, cellule, personne, t, voix, hMuet);
    case fInterrogative:
      return FormeInterrogative(verbe, cellule, personne, t, voix);
    case fInterronegative:
      return FormeInterronegative(verbe, cellule, personne, t, voix, hMuet);
    case fAffirmative:
      break;
  }
  return std::string(cellule);
}

namespace {

std::string RemplacerTout(std::string_view forme, std::string_view de, std::string_view par) {
  std::string resultat(forme);
  // The search restarts from the end of the inserted text, so a replacement is never scanned
  // again; each "ot" becomes "ôt" once.
  for (std::size_t i = resultat.find(de); i != std::string::npos; i = resultat.find(de, i + par.size()))
    resultat.replace(i, de.size(), par);
  return resultat;
}

}  // namespace

std::string VarianteOt(std::string_view forme) { return " /" + RemplacerTout(forme, "ot", "ôt"); }
std::string VariantePuis(std::string_view forme) { return " /" + RemplacerTout(forme, "peux", "puis"); }

std::string VarianteVeuille(std::string_view forme) {
  std::string variante(forme);
  // The three replacements run in order over the whole form, so "ne voulez pas" becomes "ne
  // veuillez pas".
  for (const auto& [regle, usuelle] : {std::pair{"veux", "veuille"}, {"voulons", "veuillons"}, {"voulez", "veuillez"}})
    variante = RemplacerTout(variante, regle, usuelle);
  return " /" + variante;
}
