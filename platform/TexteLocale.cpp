// ICU wrappers for French case mapping and collation.
#include "platform/TexteLocale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const icu::Locale& Francais() {
  static const icu::Locale locale("fr", "FR");
  return locale;
}

// Secondary strength: base letters and accents count, capitals do not.
icu::Collator& Collateur() {
  // The collator is built once, on first use; if ICU cannot create it for French, this throws
  // std::runtime_error, so CleTriFrancais and ComparerFrancais can throw on their first call.
  static const std::unique_ptr<icu::Collator> collateur = [] {
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(Francais(), statut));
    if (U_FAILURE(statut) || !c) throw std::runtime_error("collation française indisponible");
    c->setStrength(icu::Collator::SECONDARY);
    return c;
  }();
  return *collateur;
}

icu::UnicodeString Unicode(std::string_view texte) {
  // Converts UTF-8 to ICU's UTF-16 string; the byte length is narrowed to int32_t.
  return icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
}

std::string Utf8(const icu::UnicodeString& texte) {
  std::string resultat;
  texte.toUTF8String(resultat);
  return resultat;
}

}  // namespace

// Upper-casing follows the French locale's rules and goes through UTF-16 and back to UTF-8.
std::string MajusculesFrancais(std::string_view texte) { return Utf8(Unicode(texte).toUpper(Francais())); }

std::string MinusculesFrancais(std::string_view texte) { return Utf8(Unicode(texte).toLower(Francais())); }

std::string CleTriFrancais(std::string_view texte) {
  const icu::UnicodeString u = Unicode(texte);
  // The first buffer is a guess of 64 bytes plus 4 per UTF-16 unit (10 units give 104); getSortKey
  // returns the full length needed, so a longer key is made again into a buffer of exactly that
  // size.
  std::vector<uint8_t> cle(64 + static_cast<size_t>(u.length()) * 4);
  int32_t taille = Collateur().getSortKey(u, cle.data(), static_cast<int32_t>(cle.size()));
  if (taille > static_cast<int32_t>(cle.size())) {
    cle.resize(static_cast<size_t>(taille));
    taille = Collateur().getSortKey(u, cle.data(), taille);
  }
  // The key ends with a zero byte, which std::string comparison does not need.
  return std::string(reinterpret_cast<const char*>(cle.data()), static_cast<size_t>(taille - 1));
}

int ComparerFrancais(std::string_view a, std::string_view b) {
  UErrorCode statut = U_ZERO_ERROR;
  const UCollationResult r =
      Collateur().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), statut);
  // ICU's result is folded to -1, 0 or 1; at secondary strength, texts that differ only in
  // capitals compare as 0.
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}
