// Window services that need no display: the "echellenon" start option, the centring rule,
// the insertion of a special letter at the caret, and the reading of the system probes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// True when the first command-line argument is "echellenon" in any capitals: windows are
// then put in the normal state when they are created.
extern bool SansEchelle;
void LireArgumentEchelle(const std::vector<std::string>& arguments);

struct TRectangle {
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};
// The left and top that centre a window of the given size on the reference, never negative.
TRectangle CentrerSurRectangle(const TRectangle& reference, int largeur, int hauteur);

// Inserts the letter before character `caret` (0-based, in characters; at the end when
// caret is the number of characters) and moves the caret past it. A caret beyond the end
// counts as the end.
void InsererCaractere(std::size_t& caret, std::string& texte, std::string_view lettre);

// The output of `stat --format=%A`: executable when its first line has an x; no line says
// nothing against it.
bool PermissionsExecutables(std::string_view sortieStat);
// The output of `uname -a`: false when its first line names Microsoft in any capitals.
bool NoyauHorsWSL(std::string_view sortieUname);
