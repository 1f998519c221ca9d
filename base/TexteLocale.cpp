// ICU wrappers for French case mapping and collation.
#include "base/TexteLocale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace {

// Function-local static: the locale is built once, on first call, and both case mapping and
// collation share it.
const icu::Locale& Francais() {
  static const icu::Locale locale("fr", "FR");
  return locale;
}

// Secondary strength: base letters and accents count, capitals do not.
icu::Collator& Collateur() {
  // Built once on first use; when the collator cannot be created the lambda throws, the static
  // stays uninitialized, and the next call tries again.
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
  // ICU's StringPiece takes an int32_t length, so the size is narrowed; fromUTF8 converts the
  // bytes to UTF-16 for the case mapping above.
  return icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
}

std::string Utf8(const icu::UnicodeString& texte) {
  std::string resultat;
  texte.toUTF8String(resultat);
  return resultat;
}

}  // namespace

std::string MajusculesFrancais(std::string_view texte) { return Utf8(Unicode(texte).toUpper(Francais())); }

std::string MinusculesFrancais(std::string_view texte) { return Utf8(Unicode(texte).toLower(Francais())); }

int ComparerFrancais(std::string_view a, std::string_view b) {
  UErrorCode statut = U_ZERO_ERROR;
  // compareUTF8 reads both texts as UTF-8 directly, with no conversion to UnicodeString.
  const UCollationResult r =
      Collateur().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), statut);
  // ICU's three results become -1, 0 or 1; at secondary strength "École" and "école" give 0, while
  // "ecole" and "école" do not.
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}
