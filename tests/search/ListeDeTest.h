// Small verb lists for the search tests: rows of the built-in table picked by their
// contents, and ListeVerbes filled and sorted from plain infinitives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/Lexique.h"

// The first row of TableParametres with the auxiliary kind and all the attribute bits.
inline std::uint32_t LigneAvec(TTypeAux typeAux, std::uint32_t attributs) {
  for (std::size_t ligne = 0; ligne < TableParametres.size(); ++ligne)
    if (TableParametres[ligne].TypeAux == typeAux && (TableParametres[ligne].Attributs & attributs) == attributs)
      return static_cast<std::uint32_t>(ligne);
  ADD_FAILURE() << "aucune ligne de paramètres ne convient";
  return 0;
}

struct TVerbeDeTest {
  std::string Infinitif;
  std::uint32_t Modele;
  std::uint32_t Ligne;
};

inline void RemplirListe(const std::vector<TVerbeDeTest>& verbes) {
  ListeVerbes.Vider();
  for (const TVerbeDeTest& v : verbes) ListeVerbes.Ajouter(v.Infinitif, TRecordVerb::De(v.Modele, v.Ligne));
  ListeVerbes.Trier();
}

inline std::vector<std::string> Elements(const std::vector<int>& indices) {
  std::vector<std::string> elements;
  for (int i : indices) elements.push_back(ListeVerbes.Infinitif(i));
  return elements;
}
