// The round trip over the lexicon: every cell the engine writes, typed as a user types it
// (one to three words, without pronouns), is found back by the reverse conjugation with its
// verb, tense, person and voice. A cell not found fails the test unless the reviewed list
// tests/data/recherche-inverse/introuvables.tsv excuses it, and an entry of that list that
// no longer excuses anything fails it too. Prints the hit rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Libelles.h"
#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "search/Candidats.h"
#include "search/RechercheInfinitif.h"
#include "tests/support/Lexique.h"

namespace {

// The words a user leaves out before the verb: "que", subject and reflexive pronouns, and
// the "en" of s'en aller.
bool EstPronom(std::string_view mot) {
  for (std::string_view pronom : {"que", "qu'", "je", "j'", "tu", "il", "elle", "nous", "vous", "ils", "elles", "me",
                                  "m'", "te", "t'", "se", "s'", "en"})
    if (mot == pronom) return true;
  return false;
}

// "je me suis lavé" gives "suis lavé", "lave-toi" gives "lave", "s'être lavé" gives "être
// lavé", "tu as tu" gives "as tu".
std::string SaisieUtilisateur(std::string_view cellule) {
  const std::string compacte = CompacterForme(cellule);
  std::string saisie;
  for (int n = 1; n <= NombreChamps(compacte, ' '); ++n) {
    std::string mot = ExtraireChamp(compacte, n, ' ');
    if (saisie.empty()) {
      if (mot.starts_with("s'")) mot.erase(0, 2);
      if (mot.empty() || EstPronom(mot)) continue;
    }
    for (std::string_view postpose : {"-nous-en", "-vous-en", "-t'en", "-toi", "-nous", "-vous"})
      if (mot.ends_with(postpose)) {
        mot.erase(mot.size() - postpose.size());
        break;
      }
    saisie += (saisie.empty() ? "" : " ") + mot;
  }
  return saisie;
}

const std::string FichierExceptions = TARNEL_DOSSIER_SOURCE "tests/data/recherche-inverse/introuvables.tsv";

struct TVerbeParcouru {
  std::string Infinitif;  // as the list shows it: "évertuer (s')"
  TInfoVerbe Info;        // as the lexicon gives it
};

// The classes of verbs an entry may name, between brackets, instead of infinitives.
struct TClasseVerbes {
  std::string_view Nom;
  bool (*Contient)(const TInfoVerbe&);
};
constexpr std::array<TClasseVerbes, 2> ClassesVerbes = {{
    {"[essentiellement pronominal]", [](const TInfoVerbe& v) { return EstEssentPronominal(v.Param.Attributs); }},
    {"[sans passif, auxiliaire avoir]",
     [](const TInfoVerbe& v) { return !PassifExceptionnel(v) && v.Param.TypeAux == taAvoir; }},
}};

// An entry of the list for one of its verbs (or its class): the cells of that voice and
// tenses, with persons among those given, that the lookup does not find.
struct TException {
  int Ligne = 0;
  std::string Verbe;
  const TClasseVerbes* Classe = nullptr;
  TVoix Voix = vActive;  // of the conjugation that writes the cells
  std::vector<int> Temps;
  std::vector<int> Personnes;
  std::set<std::pair<int, int>> Utilisees;  // (tense, person) of the cells excused
  int Excusees = 0;

  bool Excuse(const TVerbeParcouru& v, TVoix voix, int t, int p) const {
    return voix == Voix && (Classe ? Classe->Contient(v.Info) : Verbe == v.Infinitif) &&
           std::find(Temps.begin(), Temps.end(), t) != Temps.end() &&
           std::find(Personnes.begin(), Personnes.end(), p) != Personnes.end();
  }
};

std::optional<int> IndexNom(std::string_view nom, const auto& noms) {
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == nom) return static_cast<int>(i);
  return std::nullopt;
}

// The comma-separated names of the list, each by its index among the names; nothing when one
// is unknown.
std::optional<std::vector<int>> Indices(const std::string& liste, const auto& noms) {
  std::vector<int> indices;
  for (int n = 1; n <= NombreChamps(liste, ','); ++n) {
    const std::optional<int> i = IndexNom(ExtraireChamp(liste, n, ','), noms);
    if (!i) return std::nullopt;
    indices.push_back(*i);
  }
  return indices;
}

// Reads the list; its faults of form go to `erreurs`. An entry that names several verbs or
// voices becomes one per verb and voice, so that each must keep excusing its cells.
std::vector<TException> LireExceptions(std::vector<std::string>& erreurs) {
  static constexpr std::array<std::string_view, NbPersonnes> NomsPersonnes = {"0", "1", "2", "3", "4", "5"};
  std::vector<TException> exceptions;
  std::ifstream f(FichierExceptions);
  if (!f) erreurs.push_back("fichier illisible");
  int numero = 0;
  for (std::string ligne; std::getline(f, ligne);) {
    if (++numero == 1 || ligne.empty() || ligne[0] == '#') continue;  // the header, comments
    auto erreur = [&](std::string_view quoi) {
      erreurs.push_back("ligne " + std::to_string(numero) + " : " + std::string(quoi));
    };
    if (NombreChamps(ligne, '\t') != 5 || ExtraireChamp(ligne, 5, '\t').empty()) {
      erreur("cinq champs attendus, le dernier étant la raison");
      continue;
    }
    const std::string verbes = ExtraireChamp(ligne, 1, '\t');
    const auto classe = std::find_if(ClassesVerbes.begin(), ClassesVerbes.end(),
                                     [&](const TClasseVerbes& c) { return c.Nom == verbes; });
    const bool estClasse = classe != ClassesVerbes.end();
    const auto voix = Indices(ExtraireChamp(ligne, 2, '\t'), LibellesVoix);
    const auto temps = Indices(ExtraireChamp(ligne, 3, '\t'), NomsTemps);
    const auto personnes = Indices(ExtraireChamp(ligne, 4, '\t'), NomsPersonnes);
    if (verbes.starts_with('[') && !estClasse)
      erreur("classe de verbes inconnue");
    else if (!voix)
      erreur("voix inconnue");
    else if (!temps)
      erreur("temps inconnu");
    else if (!personnes)
      erreur("personne hors de 0 à 5");
    else
      for (int n = 1; n <= (estClasse ? 1 : NombreChamps(verbes, ',')); ++n)
        for (int v : *voix) {
          TException e;
          e.Ligne = numero;
          e.Verbe = estClasse ? verbes : ExtraireChamp(verbes, n, ',');
          if (estClasse) e.Classe = &*classe;
          e.Voix = static_cast<TVoix>(v);
          e.Temps = *temps;
          e.Personnes = *personnes;
          exceptions.push_back(std::move(e));
        }
  }
  return exceptions;
}

enum TTable { tbPropre, tbPronominale, tbPassive };
constexpr std::array<const char*, 3> NomsTables = {"voix propre", "pronominale", "passive"};
enum TGroupe { grTempsSimples, grParticipePasse, grFormesComposees };
constexpr std::array<const char*, 3> NomsGroupes = {"temps simples", "participe passé", "formes composées"};

// What the round trip accepts as finding a cell back, in the order tried; any other cell is
// missed.
enum TIssue {
  isTrouvee,     // with its tense, person and voice
  isAutreVoix,   // with its tense and person, in another voice
  isHomographe,  // under another infinitive that writes the same form (assoir, asseoir)
  // For a compound tense of the pronominal voice of a verb that is not essentially pronominal
  // ("suis abaissé"): the verb in any tense and voice, since that text is its passive and the
  // lookup has no pronominal voice for such a verb.
  isVerbe,
  isManquee
};

struct TCompte {
  int Cellules = 0;
  std::array<int, isManquee + 1> Issues{};
  int Excusees = 0;  // among the cells missed
};

struct TBilan {
  std::array<std::array<TCompte, 3>, 3> Comptes;  // by table and group
  std::vector<TException> Exceptions;
  std::vector<std::string> ErreursListe;  // faults of form of the exception list
  std::vector<std::string> NonExcusees;   // cells missed that no entry excuses
  std::vector<std::string> NonVerifiees;  // one-word or passive cells of a verb proposed but missed

  void Afficher() const {
    for (int table = 0; table < 3; ++table)
      for (int groupe = 0; groupe < 3; ++groupe) {
        const TCompte& c = Comptes[table][groupe];
        if (c.Cellules == 0) continue;
        auto taux = [&](TIssue issue) { return 100.0 * c.Issues[issue] / c.Cellules; };
        std::printf(
            "%-12s %-17s %6d cellules : %6.2f %% trouvées, %5.2f %% dans une autre voix, %5.2f %% sous un autre "
            "infinitif",
            NomsTables[table], NomsGroupes[groupe], c.Cellules, taux(isTrouvee), taux(isAutreVoix), taux(isHomographe));
        if (c.Issues[isVerbe] != 0) std::printf(", %5.2f %% le verbe seul", taux(isVerbe));
        std::printf(", %d manquées dont %d excusées\n", c.Issues[isManquee], c.Excusees);
      }
    std::map<int, int> excuseesParLigne;
    for (const TException& e : Exceptions) excuseesParLigne[e.Ligne] += e.Excusees;
    for (const auto& [ligne, excusees] : excuseesParLigne)
      std::printf("exceptions, ligne %2d : %5d cellules\n", ligne, excusees);
  }
};

struct TRecherche {
  TArrayDesinence Entrees;        // of the verb
  TArrayDesinence AutresEntrees;  // of the other infinitives found
  bool Propose = false;           // generation proposed the verb in the last pass
};

// The searches of one verb's forms, cached: most forms recur in its tables.
class TRecherches {
 public:
  explicit TRecherches(std::string infinitif) : infinitif_(std::move(infinitif)) {}
  const TRecherche& De(const std::string& saisie) {
    const auto [it, nouveau] = cache_.try_emplace(saisie);
    if (nouveau) {
      if (RechercherInfinitif(saisie) == crTrouve)
        for (const auto& [infinitif, d] : ListeResultats) {
          TArrayDesinence& entrees = infinitif == infinitif_ ? it->second.Entrees : it->second.AutresEntrees;
          entrees.insert(entrees.end(), d.Desinences.begin(), d.Desinences.end());
        }
      it->second.Propose = ListeCandidats.Chercher(infinitif_) != nullptr;
    }
    return it->second;
  }

 private:
  std::string infinitif_;
  std::map<std::string, TRecherche> cache_;
};

// An entry names the cell, or a cell of the same text in that tense; the infinitive and
// present participle rows, and the past infinitive, show no person in the details.
bool Contient(const TArrayDesinence& entrees, const tTableVbCnj& table, int t, int p, std::optional<TVoix> voix) {
  for (const TInfoDesinence& e : entrees)
    if (e.Temps == t && (!voix || e.Voix == *voix) &&
        (e.Personne == p || table[t][e.Personne] == table[t][p] || t == TpInfPre || t == TpParPre || t == TpInfPas))
      return true;
  return false;
}

// Where isVerbe is accepted.
bool VerbeSeulement(TTable sorte, TGroupe groupe) { return sorte == tbPronominale && groupe == grFormesComposees; }

TIssue Classer(const TRecherche& r, const tTableVbCnj& table, int t, int p, TVoix voix, bool verbeSeulement) {
  if (Contient(r.Entrees, table, t, p, voix)) return isTrouvee;
  if (Contient(r.Entrees, table, t, p, std::nullopt)) return isAutreVoix;
  if (Contient(r.AutresEntrees, table, t, p, voix)) return isHomographe;
  if (verbeSeulement && !r.Entrees.empty()) return isVerbe;
  return isManquee;
}

// The voice of the conjugation, then the one the lookup reports its cells in: outside the
// essentially pronominal verbs it knows a verb in the active voice only, so the simple forms
// of the pronominal voice are found as active ones.
std::pair<TVoix, TVoix> Voix(TTable sorte, const TVerbeParcouru& verbe) {
  const TVoix propre = EstEssentPronominal(verbe.Info.Param.Attributs) ? vPronominale : vActive;
  switch (sorte) {
    case tbPropre:
      return {propre, propre};
    case tbPronominale:
      return {vPronominale, vActive};
    default:
      return {vPassive, vPassive};
  }
}

void Verifier(const tTableVbCnj& table, TTable sorte, const TVerbeParcouru& verbe, TRecherches& recherches,
              TBilan& bilan) {
  const auto [voixTable, voix] = Voix(sorte, verbe);
  for (int t = 0; t < NbTemps; ++t)
    for (int p = 0; p < NbPersonnes; ++p) {
      const std::string saisie = SaisieUtilisateur(table[t][p]);
      if (saisie.empty()) continue;
      const bool unMot = saisie.find(' ') == std::string::npos;
      const TGroupe groupe = EstTempsSimple(static_cast<TTemps>(t)) ? grTempsSimples
                             : t == TpParPas && unMot               ? grParticipePasse
                                                                    : grFormesComposees;
      TCompte& compte = bilan.Comptes[sorte][groupe];
      ++compte.Cellules;
      const TRecherche& r = recherches.De(saisie);
      const TIssue issue = Classer(r, table, t, p, voix, VerbeSeulement(sorte, groupe));
      ++compte.Issues[issue];
      if (issue != isManquee) continue;
      const std::string cellule = verbe.Infinitif + " " + LibellesVoix[voixTable] + " " + std::string(NomsTemps[t]) +
                                  " " + std::to_string(p) + " « " + saisie + " »";
      // A verb the generation proposed must have every cell it writes verified; the active
      // compound pass leaves no list behind to tell.
      if (r.Propose && (unMot || sorte == tbPassive)) {
        bilan.NonVerifiees.push_back(cellule);
        continue;
      }
      const auto exception =
          std::find_if(bilan.Exceptions.begin(), bilan.Exceptions.end(),
                       [&, voixTable = voixTable](const TException& e) { return e.Excuse(verbe, voixTable, t, p); });
      if (exception == bilan.Exceptions.end()) {
        bilan.NonExcusees.push_back(cellule + (r.Propose ? "" : " (non proposé)"));
        continue;
      }
      ++exception->Excusees;
      exception->Utilisees.insert({t, p});
      ++compte.Excusees;
    }
}

// Conjugates as the windows do; false when the verb refuses that voice or auxiliary.
bool Conjuguer(const std::string& infinitif, int variante, std::optional<TVoix> voix,
               std::optional<TAuxiliaire> auxiliaire, tTableVbCnj& table) {
  if (ConjuguerDemande({infinitif, variante, voix, auxiliaire}) != nullptr) return false;
  table = TableConjugaison;
  return true;
}

TBilan Parcourir() {
  ChargerLexiqueDuProgramme();
  TBilan bilan;
  bilan.Exceptions = LireExceptions(bilan.ErreursListe);
  tTableVbCnj table;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    TVerbeParcouru verbe = {ListeVerbes.Infinitif(i), {}};
    InfoVerbeParIndex(verbe.Info, i);
    const std::string& infinitif = verbe.Infinitif;
    const bool pronominal = EstEssentPronominal(verbe.Info.Param.Attributs);
    TRecherches recherches(infinitif);
    TInfoVerbe info = verbe.Info;
    if (info.Param.Modele >= TGroupe1OptMin) info.Param.Modele = 7;
    const int variantes = ADeuxConjugaisons(info) ? 2 : 1;
    for (int variante = 1; variante <= variantes; ++variante) {
      if (Conjuguer(infinitif, variante, {}, {}, table)) Verifier(table, tbPropre, verbe, recherches, bilan);
      if (info.Param.TypeAux == taAvoirEtre && Conjuguer(infinitif, variante, {}, auxEtre, table))
        Verifier(table, tbPropre, verbe, recherches, bilan);
    }
    if (!pronominal && Conjuguer(infinitif, 1, vPronominale, {}, table))
      Verifier(table, tbPronominale, verbe, recherches, bilan);
    if (Conjuguer(infinitif, 1, vPassive, {}, table)) Verifier(table, tbPassive, verbe, recherches, bilan);
  }
  return bilan;
}

std::string Lister(const std::vector<std::string>& cellules) {
  constexpr std::size_t MaxAffichees = 200;
  std::string texte = std::to_string(cellules.size()) + " cellules :";
  for (std::size_t i = 0; i < cellules.size() && i < MaxAffichees; ++i) texte += "\n    " + cellules[i];
  if (cellules.size() > MaxAffichees)
    texte += "\n    ... et " + std::to_string(cellules.size() - MaxAffichees) + " autres";
  return texte;
}

// Every verb of the lexicon, in every conjugation the windows show.
TEST(LexiqueInverse, LexiqueEntier) {
  const TBilan bilan = Parcourir();
  bilan.Afficher();
  for (const std::string& erreur : bilan.ErreursListe) ADD_FAILURE() << FichierExceptions << ", " << erreur;
  EXPECT_TRUE(bilan.NonVerifiees.empty()) << "proposées mais non vérifiées, " << Lister(bilan.NonVerifiees);
  EXPECT_TRUE(bilan.NonExcusees.empty()) << "introuvables hors des exceptions, " << Lister(bilan.NonExcusees);
  for (const TException& e : bilan.Exceptions) {
    std::string inutiles;
    for (int t : e.Temps)
      for (int p : e.Personnes)
        if (!e.Utilisees.contains({t, p})) inutiles += " " + std::string(NomsTemps[t]) + " " + std::to_string(p);
    if (!inutiles.empty())
      ADD_FAILURE() << "exception devenue inutile, ligne " << e.Ligne << " (" << e.Verbe << ", " << LibellesVoix[e.Voix]
                    << ") :" << inutiles;
  }
}

}  // namespace
