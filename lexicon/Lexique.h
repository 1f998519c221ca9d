// The lexicon: loading and unscrambling verbe00.dat into the verb list, the sorted list and
// its lookups, and the group indexes the classify exercise draws from.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/FormatLexique.h"
#include "lexicon/IndexExact.h"
#include "lexicon/ParametresVerbe.h"

// An input/output fault of the lexicon file, carrying its French message.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A damaged record of the lexicon file, carrying its French message.
class ERangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char* const rsfilenotfind;
extern const char* const rsdirnotfind;
extern const char* const rstoomuchfile;
extern const char* const rsfileaccessdenied;
extern const char* const rserrorfile;
extern const char* const rsunknownerrorfile;
extern const char* const rsbadlinefile;

// The infinitives with their stored records; filled in file order, then sorted once by
// the French, case-insensitive collation (duplicates stay).
class TListeVerbes {
 public:
  void Vider();
  void Ajouter(std::string infinitif, TRecordVerb record);
  void Trier();
  bool EstTriee() const { return triee_; }
  int Count() const { return static_cast<int>(elements_.size()); }
  const std::string& Infinitif(int index) const { return elements_[static_cast<std::size_t>(index)].Infinitif; }
  TRecordVerb Record(int index) const { return elements_[static_cast<std::size_t>(index)].Record; }
  // Index of the entry equal to the text up to case (bisection once sorted), or -1.
  int Rechercher(std::string_view texte) const;
  // Index of the first entry spelt exactly as the text, or -1.
  int RechercherExact(std::string_view texte) const;
  // False only when no entry is the text followed by " (" and a part ending with ")", as a
  // pronominal mark: most texts then need no marked text built and looked up.
  bool PeutPrecederParentheses(std::string_view texte) const;

 private:
  struct TElement {
    std::string Infinitif;
    TRecordVerb Record;
  };
  std::vector<TElement> elements_;
  // Once sorted: each infinitive to its first index, so that a text spelt as listed is
  // found without computing its collation key.
  TIndexExact exacts_;
  // Once sorted: what comes before the last " (" of the entries ending with ")".
  TIndexExact avantParentheses_;
  bool triee_ = false;
};

extern TListeVerbes ListeVerbes;
extern TInfoVerbe VerbeEtre;
extern std::vector<int> IndexGroupe2;
extern std::vector<int> IndexGroupe3;
extern bool IndexGroupesValides;  // the two indexes hold the sorted list's verbs

// The second number of the damaged-record message.
inline constexpr int ErreurEnregistrement = 0;  // a line that is no record: bad number, model or name
inline constexpr int ErreurLexiqueVide = 1;
inline constexpr int ErreurControle = 2;  // no check line before the verbs, or verbs that differ from it
// The code of the message for a lexicon path that is neither a regular file nor a folder.
inline constexpr int CodeFichierSpecial = 1000;

// Reads verbe00.dat from `dossier` (ending with its separator) into ListeVerbes; raises
// EInOutError or ERangeError with the French message. A file that is not a regular file is
// refused before any read; a file without its check line, or whose verbs do not match it,
// is refused as damaged.
void ChargerLexique(const std::string& dossier);
void ParamVerbeParIndex(TParamVerbe& param, int index);
void InfoVerbeParIndex(TInfoVerbe& info, int index);
// The list's entry, or the record of an unknown regular verb of the first group.
void ChercherVerbe(TInfoVerbe& info, std::string_view infinitif);
bool IndexVerbe(std::string_view infinitif, int& index);
// Appends the indices of the second- and third-group verbs, in list order.
bool IndexerGroupes(std::vector<int>& groupe2, std::vector<int>& groupe3);
// Fills IndexGroupe2 and IndexGroupe3 from the sorted list; IndexGroupesValides tells
// whether it could (memory may run out).
void IndexerGroupesDuLexique();

// The input/output code of the messages (2 not found, 5 access denied...) for a system error number.
int CodeEntreeSortie(int erreurSysteme);
[[noreturn]] void ErreurFichier(int code);
[[noreturn]] void ErreurLigne(int enregistrement, int erreur);
