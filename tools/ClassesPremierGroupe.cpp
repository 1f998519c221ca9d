// Spelling classes of the first group, read from the ending once the engine has said
// which alternation the verb follows.
#include "tools/ClassesPremierGroupe.h"

#include <span>

namespace {

struct TFinClasse {
  std::string_view Fin;
  int Classe;
};

// First match wins, so longer endings come before the endings they contain.
constexpr TFinClasse ClassesReguliers[] = {
    {"ailler", 230}, {"eiller", 231}, {"ouiller", 232}, {"iller", 233}, {"llier", 234},
    {"ier", 235},    {"ller", 249},   {"eyer", 239},    {"quer", 224},  {"guer", 226},
    {"ouer", 228},   {"uer", 229},    {"gner", 247},    {"éer", 254},   {"", 255},
};
constexpr TFinClasse ClassesOuY[] = {{"uyer", 237}, {"", 238}};
constexpr TFinClasse ClassesRedoublement[] = {{"ler", 250}, {"", 252}};
constexpr TFinClasse ClassesAccentGrave[] = {{"ler", 251}, {"ter", 253}, {"", 220}};
constexpr TFinClasse ClassesAccentAigu[] = {{"équer", 225}, {"éguer", 227}, {"égner", 248}, {"", 210}};
constexpr TFinClasse ClassesCedille[] = {{"scer", 245}, {"cer", 246}, {"", 242}};
constexpr TFinClasse ClassesAccentCedille[] = {{"cer", 243}, {"", 241}};
constexpr TFinClasse ClassesDepecer[] = {{"", 244}};
constexpr TFinClasse ClassesAyer[] = {{"", 240}};
constexpr TFinClasse ClassesEnvoyer[] = {{"", 236}};

// By internal model 6..16 (the -ayer verbs keeping y, model 6, are the -ayer class too).
constexpr std::span<const TFinClasse> ClassesParModele[] = {
    ClassesAyer,        ClassesReguliers,  ClassesAyer,    ClassesOuY,     ClassesEnvoyer,       ClassesRedoublement,
    ClassesAccentGrave, ClassesAccentAigu, ClassesCedille, ClassesDepecer, ClassesAccentCedille,
};
constexpr int PremierModele = 6;

}  // namespace

int ClassePremierGroupe(std::string_view infinitif, int modeleInterne) {
  const int index = modeleInterne - PremierModele;
  if (index < 0 || index >= static_cast<int>(std::size(ClassesParModele))) return 0;
  for (const TFinClasse& c : ClassesParModele[index])
    if (infinitif.ends_with(c.Fin)) return c.Classe;
  return 0;
}
