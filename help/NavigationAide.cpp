// The pages a help viewer has shown.
#include "help/NavigationAide.h"

namespace {
// A static empty string, so that Courante can return a reference while no page has been shown.
const std::string Aucune;
}

void TNavigationAide::Aller(const std::string& page) {
  if (!pages_.empty() && pages_[position_] == page) return;
  // Keeps the pages up to the current one: with A, B, C shown and the position back on A, going to
  // D leaves A, D at position 1.
  if (!pages_.empty()) pages_.resize(position_ + 1);
  pages_.push_back(page);
  position_ = pages_.size() - 1;
}

const std::string& TNavigationAide::Reculer() {
  if (PeutReculer()) --position_;
  return Courante();
}

const std::string& TNavigationAide::Avancer() {
  if (PeutAvancer()) ++position_;
  return Courante();
}

const std::string& TNavigationAide::Courante() const { return pages_.empty() ? Aucune : pages_[position_]; }
