// The round trip over the lexicon: every cell the engine writes, typed as a user types it
// (one to three words, without pronouns), is found back by the reverse conjugation with its
// verb, tense, person and voice. Prints the hit rates and the forms not found.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Libelles.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Texte.h"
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

enum TTable { tbPropre, tbPronominale, tbPassive };
constexpr std::array<const char*, 3> NomsTables = {"voix propre", "pronominale", "passive"};
enum TGroupe { grTempsSimples, grParticipePasse, grFormesComposees };
constexpr std::array<const char*, 3> NomsGroupes = {"temps simples", "participe passé", "formes composées"};

struct TCompte {
  int Cellules = 0;
  int Trouvees = 0;     // with their tense, person and voice
  int AutreVoix = 0;    // with their tense and person, in another voice
  int Homographes = 0;  // under another infinitive that writes the same form (assoir, asseoir)
  std::vector<std::string> Manquees;
};

constexpr std::size_t MaxManqueesAffichees = 60;

struct TBilan {
  std::array<std::array<TCompte, 3>, 3> Comptes;  // by table and group

  void Afficher() const {
    for (int table = 0; table < 3; ++table)
      for (int groupe = 0; groupe < 3; ++groupe) {
        const TCompte& c = Comptes[table][groupe];
        if (c.Cellules == 0) continue;
        std::printf(
            "%-12s %-17s %6d cellules : %6.2f %% trouvées, %5.2f %% dans une autre voix, %5.2f %% sous un autre "
            "infinitif\n",
            NomsTables[table], NomsGroupes[groupe], c.Cellules, 100.0 * c.Trouvees / c.Cellules,
            100.0 * c.AutreVoix / c.Cellules, 100.0 * c.Homographes / c.Cellules);
        for (std::size_t i = 0; i < c.Manquees.size() && i < MaxManqueesAffichees; ++i)
          std::printf("    %s\n", c.Manquees[i].c_str());
        if (c.Manquees.size() > MaxManqueesAffichees)
          std::printf("    ... et %zu autres\n", c.Manquees.size() - MaxManqueesAffichees);
      }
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

void Verifier(const tTableVbCnj& table, TTable sorte, TVoix voix, const std::string& infinitif, TRecherches& recherches,
              TBilan& bilan) {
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
      if (Contient(r.Entrees, table, t, p, voix)) {
        ++compte.Trouvees;
        continue;
      }
      if (Contient(r.Entrees, table, t, p, std::nullopt)) {
        ++compte.AutreVoix;
        continue;
      }
      if (Contient(r.AutresEntrees, table, t, p, voix)) {
        ++compte.Homographes;
        continue;
      }
      const std::string cellule =
          infinitif + " " + std::string(NomsTemps[t]) + " " + std::to_string(p) + " « " + saisie + " »";
      // A verb the generation proposed must have every cell it writes verified; the active
      // compound pass leaves no list behind to tell.
      if (r.Propose && (unMot || sorte == tbPassive)) ADD_FAILURE() << "proposé mais non vérifié : " << cellule;
      compte.Manquees.push_back(cellule + (r.Propose ? "" : " (non proposé)"));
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
  tTableVbCnj table;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    const std::string infinitif = ListeVerbes.Infinitif(i);
    TRecherches recherches(infinitif);
    TInfoVerbe verbe;
    InfoVerbeParIndex(verbe, i);
    const bool pronominal = EstEssentPronominal(verbe.Param.Attributs);
    const TVoix propre = pronominal ? vPronominale : vActive;
    if (verbe.Param.Modele >= TGroupe1OptMin) verbe.Param.Modele = 7;
    const int variantes = ADeuxConjugaisons(verbe) ? 2 : 1;
    for (int variante = 1; variante <= variantes; ++variante) {
      if (Conjuguer(infinitif, variante, {}, {}, table))
        Verifier(table, tbPropre, propre, infinitif, recherches, bilan);
      if (verbe.Param.TypeAux == taAvoirEtre && Conjuguer(infinitif, variante, {}, auxEtre, table))
        Verifier(table, tbPropre, propre, infinitif, recherches, bilan);
    }
    // Outside the essentially pronominal verbs, the reverse conjugation knows a verb in the
    // active voice only: the simple forms of its pronominal voice are found as active ones.
    if (!pronominal && Conjuguer(infinitif, 1, vPronominale, {}, table))
      Verifier(table, tbPronominale, vActive, infinitif, recherches, bilan);
    if (Conjuguer(infinitif, 1, vPassive, {}, table))
      Verifier(table, tbPassive, vPassive, infinitif, recherches, bilan);
  }
  return bilan;
}

// Every verb of the lexicon, in every conjugation the windows show.
TEST(LexiqueInverse, LexiqueEntier) { Parcourir().Afficher(); }

}  // namespace
