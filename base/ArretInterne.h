// Impossible internal values stop the program with a status that names the fault.
#pragma once

[[noreturn]] void ArretInterne(int statut);

// Exit statuses of the internal faults.
inline constexpr int StatutModeleSansGroupe = 100;
inline constexpr int StatutPositionNegative = 100;
inline constexpr int StatutModeTempsInconnu = 22;
inline constexpr int StatutPersonneChiffre = 26;
inline constexpr int StatutPersonneNombre1 = 27;          // then 28, 29 for the 2nd and 3rd person
inline constexpr int StatutTempsAuxiliaire = 10;          // a tense with no auxiliary form
inline constexpr int StatutPronomPersonne = 23;           // a subject pronoun unknown: its person
inline constexpr int StatutPronomGenreNombre = 24;        // a subject pronoun unknown: its gender or number
inline constexpr int StatutSansPremiereConjugaison = 32;  // variant 1 asked of a verb with one conjugation
inline constexpr int StatutSansSecondeConjugaison = 33;   // variant 2 asked of a verb with one conjugation
