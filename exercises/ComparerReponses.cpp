// Answer comparisons: case and accent folding, the two spellings of an infinitive.
#include "exercises/ComparerReponses.h"

#include <array>
#include <unordered_map>

#include "base/Orthographe.h"
#include "base/Texte.h"
#include "base/TexteLocale.h"
#include "lexicon/Lexique.h"

namespace {

struct TLettreRepliee {
  std::string_view Lettre;
  char Base;
};
constexpr TLettreRepliee LettresRepliees[] = {
    {"à", 'a'}, {"â", 'a'}, {"ä", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ë", 'e'}, {"î", 'i'},
    {"ï", 'i'}, {"ô", 'o'}, {"ö", 'o'}, {"õ", 'o'}, {"ù", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"ÿ", 'y'}, {"ñ", 'n'},
};

// Infinitives whose rectified spelling changes more than a circumflex or a hyphen.
constexpr std::pair<std::string_view, std::string_view> InfinitifsRectifies[] = {
    {"règlementer", "réglementer"}, {"dérèglementer", "déréglementer"}, {"bèqueter", "béqueter"},
    {"rapièceter", "rapiéceter"},   {"interpeler", "interpeller"},
};

// Replaces every occurrence from left to right. The search resumes just after the inserted text,
// so inserted text is never scanned again: "a-b-c" with "-" replaced by "" gives "abc".
void Remplacer(std::string& texte, std::string_view ancien, std::string_view nouveau) {
  for (std::size_t i = 0; (i = texte.find(ancien, i)) != std::string::npos; i += nouveau.size())
    texte.replace(i, ancien.size(), nouveau);
}

// The lexicon's entries by their spelling key, rebuilt when the list changes.
const std::unordered_multimap<std::string, int>& IndexParCle() {
  // The cache lives across calls: the index, plus the count and the first and last infinitives it
  // was built from.
  static std::unordered_multimap<std::string, int> index;
  static int nombre = -1;
  static std::string premier, dernier;
  const int n = ListeVerbes.Count();
  // The index is rebuilt when the count, the first infinitive or the last infinitive differs from
  // the cached one. Because nombre starts at -1, the first call rebuilds.
  if (n != nombre || (n > 0 && (ListeVerbes.Infinitif(0) != premier || ListeVerbes.Infinitif(n - 1) != dernier))) {
    index.clear();
    // Several entries can share one key (connaître and connaitre), so the map allows duplicate
    // keys.
    for (int i = 0; i < n; ++i) index.emplace(CleOrthographe(ListeVerbes.Infinitif(i)), i);
    nombre = n;
    premier = n > 0 ? ListeVerbes.Infinitif(0) : "";
    dernier = n > 0 ? ListeVerbes.Infinitif(n - 1) : "";
  }
  return index;
}

}  // namespace

// Lowers the case first, then walks one character at a time with PremierCaractere, so a multi-byte
// letter is matched whole. Letters not in the table are copied unchanged, and so is ç unless
// sansCedille is set.
std::string SansCasseNiAccents(std::string_view texte, bool sansCedille) {
  const std::string minuscules = MinusculesFrancais(texte);
  std::string resultat;
  resultat.reserve(minuscules.size());
  for (std::string_view reste = minuscules; !reste.empty();) {
    const std::string_view c = PremierCaractere(reste);
    reste.remove_prefix(c.size());
    char base = 0;
    for (const TLettreRepliee& l : LettresRepliees)
      if (l.Lettre == c) base = l.Base;
    if (sansCedille && c == "ç") base = 'c';
    if (base)
      resultat += base;
    else
      resultat += c;
  }
  return resultat;
}

bool EgauxSansCasse(std::string_view a, std::string_view b) { return MinusculesFrancais(a) == MinusculesFrancais(b); }

// The steps run in this order: a rectified infinitive from the table becomes its traditional
// spelling, then î becomes i, û becomes u and eoir becomes oir. Last, hyphens and apostrophes are
// removed only before " (", and the text from there on is kept as it is. So "interpeler" and
// "interpeller" get one key.
std::string CleOrthographe(std::string_view infinitif) {
  std::string cle(infinitif);
  for (const auto& [rectifie, traditionnel] : InfinitifsRectifies)
    if (cle == rectifie) cle = traditionnel;
  Remplacer(cle, "î", "i");
  Remplacer(cle, "û", "u");
  Remplacer(cle, "eoir", "oir");
  // A compound's hyphen or apostrophe, not the pronominal mark's.
  const std::size_t marque = cle.find(" (");
  std::string tete = cle.substr(0, marque);
  Remplacer(tete, "-", "");
  Remplacer(tete, "'", "");
  return tete + (marque == std::string::npos ? "" : cle.substr(marque));
}

bool InfinitifsEquivalents(std::string_view attendu, std::string_view donne) {
  if (attendu == donne) return true;
  // Only an infinitive found exactly in the lexicon can pass as the other spelling. A typed
  // variant with the same key that is not in the lexicon is refused.
  return ListeVerbes.RechercherExact(donne) >= 0 && CleOrthographe(donne) == CleOrthographe(attendu);
}

int IndexAutreOrthographe(int index) {
  const std::string& infinitif = ListeVerbes.Infinitif(index);
  const auto [debut, fin] = IndexParCle().equal_range(CleOrthographe(infinitif));
  // Returns the first entry with the same key but a different infinitive, so the entry itself is
  // skipped. Gives -1 when the key belongs to this entry alone.
  for (auto it = debut; it != fin; ++it)
    if (ListeVerbes.Infinitif(it->second) != infinitif) return it->second;
  return -1;
}

// Keeps the inversion accent in step with the spelling flag. CelluleAutreOrthographe calls this
// twice, once to switch and once to switch back.
void BasculerOrthographe() {
  NouvelleOrthographe = !NouvelleOrthographe;
  ChoisirAccentInversion(NouvelleOrthographe);
}
