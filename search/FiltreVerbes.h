// The search by criteria on the verb list: which items pass, and the refills of the
// selection window's list (filtering under CriteresRecherche, the whole-list command).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lexicon/ParametresVerbe.h"
#include "search/ParamGrep.h"

// The verb of a list item (its text as listed, its parameters) passes every criterion;
// `modeleCode` is the coded FormeRecherchee (empty: no pattern).
bool VerbeRetenu(const TParamGrep& criteres, std::string_view modeleCode, std::string_view element,
                 const TParamVerbe& p);

// The indices of the items of ListeVerbes that pass, in list order. The pattern is not
// checked: a malformed one lets no verb through.
std::vector<int> VerbesRetenus(const TParamGrep& criteres);

// What the selection window's list must show now under CriteresRecherche, or nothing when
// the criteria are those last applied and the list already shows every verb. Otherwise
// CriteresAppliques becomes CriteresRecherche.
std::optional<std::vector<int>> FiltrerVerbes(int elementsAffiches);

// The whole-list command: nothing when the list already shows every verb; otherwise
// CriteresRecherche and CriteresAppliques become CriteresParDefaut and every index is
// returned.
std::optional<std::vector<int>> ListeComplete(int elementsAffiches);
