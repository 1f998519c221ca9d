// Checking and resolving a verb as a user types it ("se laver", "s'en aller", "tweeter"):
// the list entry, the voice, or the French message that refuses it.
#pragma once

#include <string_view>

extern const char* const rserrchoixverbe;
extern const char* const rserrcaractereverbe;
extern const char* const rserrlongueurverbe;
extern const char* const rserrterminaisonverbe;
extern const char* const rserrverbehorsliste;
extern const char* const rserrvoixpronominale;

// Sets VerbeCourant (from the list, or the record of an unknown regular verb) and
// VoixCourante; returns nullptr, or the message of the refusal (shown followed by ".").
const char* ResoudreVerbeSaisi(std::string_view saisie);
