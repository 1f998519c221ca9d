// The search over the text of the help pages.
#include "help/RechercheAide.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "base/TexteLocale.h"

std::string ReplierPourRecherche(std::string_view texte) {
  UErrorCode erreur = U_ZERO_ERROR;
  // If the NFD instance is not available, the case-folded text is used as it is, and its accents
  // are kept.
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(erreur);
  icu::UnicodeString source =
      icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
  source.foldCase();
  icu::UnicodeString decompose = U_SUCCESS(erreur) ? nfd->normalize(source, erreur) : source;
  if (U_FAILURE(erreur)) decompose = source;
  icu::UnicodeString replie;
  for (int32_t i = 0; i < decompose.length();) {
    const UChar32 c = decompose.char32At(i);
    i += U16_LENGTH(c);
    // After NFD an accented letter is a base letter followed by combining marks (é is e then
    // U+0301). Dropping the marks turns «élève» into «eleve».
    if (u_charType(c) == U_NON_SPACING_MARK) continue;
    // NFD does not split «œ» or «æ», so they are spelled out here. Case folding has already turned
    // «Œ» into «œ», so only the lower-case forms are needed.
    if (c == 0x0153)
      replie.append(u"oe");
    else if (c == 0x00E6)
      replie.append(u"ae");
    else if (c == 0x00A0 || c == 0x202F)
      replie.append(u' ');
    else if (c == 0x2019)
      replie.append(u'\'');
    else
      replie.append(c);
  }
  std::string sortie;
  replie.toUTF8String(sortie);
  return sortie;
}

void TIndexAide::Ajouter(std::string page, const TDocumentHtml& document) {
  TPage p;
  // A page without a title is listed, sorted and matched under its path.
  p.Titre = document.Titre.empty() ? page : document.Titre;
  p.Page = std::move(page);
  p.TitreReplie = ReplierPourRecherche(p.Titre);
  p.TexteReplie = ReplierPourRecherche(TexteDuDocument(document));
  pages_.push_back(std::move(p));
}

std::vector<TResultatAide> TIndexAide::Chercher(std::string_view requete) const {
  std::vector<std::string> mots;
  const std::string replie = ReplierPourRecherche(requete);
  std::string mot;
  auto finir = [&] {
    if (!mot.empty()) mots.push_back(mot);
    mot.clear();
  };
  // Letters, digits and the inner apostrophe or hyphen make words; the rest separates them.
  for (char c : replie) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as word bytes, so letters left outside ASCII stay inside words. A
    // hyphen or apostrophe only continues a word already begun: "-sur" gives "sur", "l'eau" stays
    // one word, and a trailing hyphen stays in its word.
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u >= 0x80 || ((c == '-' || c == '\'') && !mot.empty()))
      mot += c;
    else
      finir();
  }
  finir();
  std::vector<std::pair<bool, const TPage*>> trouvees;
  // Without this test a request with no word would match every page, because all_of holds on an
  // empty list.
  if (mots.empty()) return {};
  for (const TPage& p : pages_) {
    // A plain substring search on the folded text, so a word also matches inside a longer word.
    const bool tous = std::all_of(mots.begin(), mots.end(),
                                  [&](const std::string& m) { return p.TexteReplie.find(m) != std::string::npos; });
    if (!tous) continue;
    const bool dansTitre = std::all_of(
        mots.begin(), mots.end(), [&](const std::string& m) { return p.TitreReplie.find(m) != std::string::npos; });
    trouvees.emplace_back(dansTitre, &p);
  }
  // Pages whose title holds every word come first. Within each group pages are in French title
  // order, and stable_sort keeps equal titles in the order they were added.
  std::stable_sort(trouvees.begin(), trouvees.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first;
    return ComparerFrancais(a.second->Titre, b.second->Titre) < 0;
  });
  std::vector<TResultatAide> resultats;
  for (const auto& [titre, p] : trouvees) resultats.push_back({p->Page, p->Titre});
  return resultats;
}
