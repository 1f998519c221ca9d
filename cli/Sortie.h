// Buffered standard output for the commands that print many short pieces.
#pragma once

#include <cstdio>
#include <string_view>

#include "base/CopieCourte.h"

class TSortie {
 public:
  ~TSortie() { Vider(); }
  void Ecrire(std::string_view texte) {
    if (n_ + texte.size() > sizeof tampon_) Vider();
    if (texte.size() > sizeof tampon_) {
      std::fwrite(texte.data(), 1, texte.size(), stdout);
      return;
    }
    CopierCourt(tampon_ + n_, texte.data(), texte.size());
    n_ += texte.size();
  }
  void Ecrire(char c) {
    if (n_ == sizeof tampon_) Vider();
    tampon_[n_++] = c;
  }
  // Room for n bytes (n at most the buffer's size), to fill then pass to Avancer.
  char* Reserver(std::size_t n) {
    if (n_ + n > sizeof tampon_) Vider();
    return tampon_ + n_;
  }
  void Avancer(std::size_t n) { n_ += n; }
  void Vider() {
    std::fwrite(tampon_, 1, n_, stdout);
    n_ = 0;
  }

 private:
  char tampon_[1 << 16];
  std::size_t n_ = 0;
};
