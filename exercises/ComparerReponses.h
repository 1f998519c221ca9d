// How the exercises compare what a user typed with what they expect: without letter case
// or accents where a check says so, and with both spellings of the 1990 rectifications
// counted right (abîmer and abimer, céderai and cèderai).
#pragma once

#include <string>
#include <string_view>

// Lower case, without accents, diaereses and tildes; the cedilla goes too when asked.
std::string SansCasseNiAccents(std::string_view texte, bool sansCedille);
bool EgauxSansCasse(std::string_view a, std::string_view b);

// What two spellings of one infinitive share: no circumflex on i and u, no hyphen or
// apostrophe inside a compound, "oir" for "eoir", and the few accents the rectifications
// changed.
std::string CleOrthographe(std::string_view infinitif);
// The given infinitive is the expected one, or the lexicon's other spelling of it.
bool InfinitifsEquivalents(std::string_view attendu, std::string_view donne);
// The lexicon entry spelt the other way (connaître for connaitre), or -1.
int IndexAutreOrthographe(int index);
// The spelling switch and the inversion accent turned to the other spelling.
void BasculerOrthographe();
