// Resolution of a typed verb.
#include "conjugation/SaisieVerbe.h"

#include <string>

#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Pronoms.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

const char* const rserrchoixverbe = "Vous devez choisir un verbe";
const char* const rserrcaractereverbe = "Ce verbe n'est pas correctement saisi";
const char* const rserrlongueurverbe = "Ce n'est probablement pas un verbe";
const char* const rserrterminaisonverbe = "Un verbe à l'infinitif se termine par : \n er\n ir\n ïr\n re";
const char* const rserrverbehorsliste = "Ce type de verbe doit appartenir à la liste";
const char* const rserrvoixpronominale = "Ce verbe ne se conjugue pas \nà la voix pronominale";

namespace {

bool EstDansLaListe(std::string_view texte) {
  int index;
  return IndexVerbe(texte, index);
}

// entr'aimer (s') and its kin: one word, one apostrophe, after "entr".
bool EstMotEntrApostrophe(std::string_view t) {
  return t.starts_with("entr'") && CompterCaractere(t, '\'') == 1 && !ContientCaractere(" ", t);
}

bool SaisieMalFormee(std::string_view t) {
  return t.starts_with('-') || ContientTexte("--", t) || CompterCaractere(t, '-') > 2 || ContientCaractere("'", t) ||
         ContientCaractere(" ", t);
}

// The pronominal entry of an infinitive: " (s')" before a vowel, " (se)" otherwise; for an
// infinitive beginning with h, " (s')" is tried when " (se)" is not listed.
std::string FormePronominaleListee(std::string_view infinitif) {
  const std::string forme = AvecMarquePronominale(infinitif, CommenceParVoyelle(infinitif));
  if (EstDansLaListe(forme)) return forme;
  const std::string avecS = AvecMarquePronominale(infinitif, true);
  if (infinitif.starts_with('h') && EstDansLaListe(avecS)) return avecS;
  return {};
}

}  // namespace

const char* ResoudreVerbeSaisi(std::string_view saisie) {
  VoixCourante = vActive;
  std::string t = SansDoublesEspaces(saisie);
  if (t.empty()) return rserrchoixverbe;
  // A text that is not UTF-8 or holds a control character is no verb (the entry field
  // cannot produce one; standard input can).
  if (ContientControleOuOctetInvalide(t)) return rserrcaractereverbe;
  std::string p;  // the pronominal list form, when the text asks for the pronominal voice
  if (t.starts_with("se ")) {
    t.erase(0, 3);
    VoixCourante = vPronominale;
    p = t + " (se)";
  } else if (t.starts_with("s'")) {
    t = Rogner(t.substr(2));
    VoixCourante = vPronominale;
    p = t + " (s')";
  }
  const bool signes = ContientCaractere(" ", t) || ContientCaractere("'", t) || ContientCaractere("-", t);
  if (signes && !EstMotEntrApostrophe(t)) {
    if (t == "en aller") {
      t = "aller";
      VoixCourante = vPronominale;
    } else if (SaisieMalFormee(t)) {
      return rserrcaractereverbe;
    }
  }
  if (NombreCaracteres(t) <= 3) return rserrlongueurverbe;
  if (!EstTerminaisonInfinitif(t)) return rserrterminaisonverbe;

  const std::string infinitif = t;
  if (!p.empty() && EstDansLaListe(p)) {
    t = p;
  } else if (!EstDansLaListe(t)) {
    if (!p.empty() && !ContientTexte("aller", p)) t = p;
    if (!EstDansLaListe(t)) {
      // Typed with or without "se", a verb found only with its mark is the pronominal entry.
      const std::string autre = FormePronominaleListee(infinitif);
      if (!autre.empty()) {
        VoixCourante = vPronominale;
        t = autre;
      } else if (!t.ends_with("er")) {
        return rserrverbehorsliste;
      }
    }
  }
  ChercherVerbe(VerbeCourant, t);

  const std::uint32_t a = VerbeCourant.Param.Attributs;
  if (VoixCourante == vPronominale && SansPronominal(VerbeCourant.Infinitif)) return rserrvoixpronominale;
  if (VoixCourante == vPronominale && !EstTransitifDirect(a) && !EstTransitifIndirect(a)) {
    const bool impersonnelSansVous = EstImpersonnel(a) && !VerbeCourant.Param.Personnes.Contient(pVous);
    if ((EstIntransitif(a) || impersonnelSansVous) && t != "aller" && !EstEssentPronominal(a))
      return rserrvoixpronominale;
  }
  if (EstEssentPronominal(a)) VoixCourante = vPronominale;
  if (VerbeCourant.Param.Modele >= TGroupe1OptMin) VerbeCourant.Param.Modele = 7;
  return nullptr;
}
