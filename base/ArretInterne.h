// Impossible internal values stop the program with a status that names the fault.
#pragma once

[[noreturn]] void ArretInterne(int statut);

// Exit statuses of the internal faults.
inline constexpr int StatutModeleSansGroupe = 100;
inline constexpr int StatutPositionNegative = 100;
inline constexpr int StatutModeTempsInconnu = 22;
inline constexpr int StatutPersonneChiffre = 26;
inline constexpr int StatutPersonneNombre1 = 27;  // then 28, 29 for the 2nd and 3rd person
