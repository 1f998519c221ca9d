// The pages a help viewer has shown, for its Back and Forward buttons.
#pragma once

#include <string>
#include <vector>

class TNavigationAide {
 public:
  // A new page (a link, the table of contents, a search result): the pages ahead are
  // forgotten. The page already shown is not repeated.
  void Aller(const std::string& page);
  bool PeutReculer() const { return position_ > 0; }
  bool PeutAvancer() const { return position_ + 1 < pages_.size(); }
  // The page to show; the current one when there is no page that way.
  const std::string& Reculer();
  const std::string& Avancer();
  // Empty before the first page.
  const std::string& Courante() const;

 private:
  std::vector<std::string> pages_;
  std::size_t position_ = 0;
};
