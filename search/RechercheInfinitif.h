// Reverse conjugation: from a form typed by the user (one to three words, without
// pronouns) to every infinitive of the lexicon, tense, person and voice that writes it.
#pragma once

#include <string_view>
#include <vector>

#include "base/Categories.h"
#include "search/ListeObjets.h"

// One cell in which the form occurs. For TpParPas the "person" is the cell (0 masculine
// singular, 1 feminine singular, 2 masculine plural, 3 feminine plural, 5 compound).
struct TInfoDesinence {
  TTemps Temps;
  TPersonne Personne;
  TVoix Voix;
  bool operator==(const TInfoDesinence&) const = default;
};
// Grows as needed: a verb can write the same form in many cells.
using TArrayDesinence = std::vector<TInfoDesinence>;

// The entries of one result, in the order found.
struct TDesinence {
  TArrayDesinence Desinences;
};

// Codes of RechercherInfinitif; MessageRecherche gives their texts.
enum TCodeRecherche : int {
  crTrouve = 0,
  crTexteVide = -1,            // nothing but blanks
  crTropDeMots = -2,           // four words or more
  crAuxiliaireInconnu = -3,    // the auxiliary word is no form of avoir or être
  crIntrouvable = -4,          // nothing found
  crConfusionAuxiliaire = -5,  // two words, a form of avoir, and no active compound form
  crPremierMotAvoir = -6,      // three words whose first word is no form of avoir
  crDeuxiemeMotEte = -7        // three words whose second word is not "été"
};

// The results of the last search: the infinitives as the lexicon lists them ("absenter
// (s')"), in the order generation first accepted them, each with its entries.
extern T_StringObjectList<TDesinence> ListeResultats;

// Searches the typed text, in the spelling in force and, when nothing is found, in the other
// one (both are right); after crTrouve the results are in ListeResultats (emptied
// otherwise); a text that is not UTF-8 or holds a control character is crIntrouvable.
// Conjugates with the engine: TableConjugaison, VoixCourante and the engine's state hold
// what its last request left; GenrePronom is kept.
int RechercherInfinitif(std::string_view texte);
// Destroys the lists of the last search and the conjugations kept for the next ones.
void LibererRecherche();
