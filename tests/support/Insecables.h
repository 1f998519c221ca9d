// Expected display texts written with "~" for the no-break space, so that they stay readable.
#pragma once

#include <string>

#include "base/Typographie.h"

inline std::string AvecInsecables(std::string texte) {
  for (std::size_t i; (i = texte.find('~')) != std::string::npos;) texte.replace(i, 1, EspaceInsecable);
  return texte;
}

// The text with its no-break spaces shown as "~".
inline std::string InsecablesVisibles(std::string texte) {
  for (std::size_t i; (i = texte.find(EspaceInsecable)) != std::string::npos;)
    texte.replace(i, EspaceInsecable.size(), "~");
  return texte;
}

// The output of a command with its no-break spaces shown as "~".
template <typename TExec>
TExec InsecablesVisibles(TExec execution) {
  execution.Sortie = InsecablesVisibles(std::move(execution.Sortie));
  execution.Erreurs = InsecablesVisibles(std::move(execution.Erreurs));
  return execution;
}
