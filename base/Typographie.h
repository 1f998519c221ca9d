// French typography of every text a user reads (windows, messages, hints, help pages and
// tarnel-cli output): the one place where punctuation spacing and elision are written.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view EspaceInsecable = "\u00A0";

// The text as French typography writes it:
// - no blank after an elision apostrophe («j' aime» → «j'aime», «qu' il» → «qu'il»);
// - one blank between words; a line keeps its indentation and loses its trailing blanks;
// - no blank before a period or a comma («qu' .» → «qu'.»); an ellipsis keeps its blank;
// - a no-break space before «:», «;», «!», «?» when they end a word («F1: Aide» →
//   «F1 : Aide»), none inside «12:30» or «[!a-e]»;
// - straight double quotes become French quotes with no-break spaces inside: «« lui »».
std::string TexteAffiche(std::string_view texte);

// A stored conjugation cell as display text: its alignment blanks removed, then the
// typography above («j'    aime» → «j'aime», «aime    -je ?» → «aime-je ?»).
std::string CelluleAffichee(std::string_view cellule);
