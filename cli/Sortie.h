// Standard output of the commands: buffered, and written through checked system calls, so
// that a write that fails (a full disk, /dev/full, a closed output) ends the command with a
// French message and its own exit status instead of a silent, truncated output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/CopieCourte.h"

// The exit status of a command whose output could not be written.
inline constexpr int StatutEcritureImpossible = 3;
extern const char* const rsmessecrituresortie;

// Writes the bytes to standard output unless an earlier write failed; a failure is kept.
void EcrireSortieStandard(std::string_view octets);
// The system error of the first write that failed, 0 while none has.
int ErreurSortieStandard();
// "tarnel-cli conjuguer : écriture de la sortie impossible (disque plein)."
std::string MessageEcritureImpossible(std::string_view commande);

class TSortie {
 public:
  ~TSortie() { Vider(); }
  void Ecrire(std::string_view texte) {
    if (n_ + texte.size() > sizeof tampon_) Vider();
    if (texte.size() > sizeof tampon_) {
      EcrireSortieStandard(texte);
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
    EcrireSortieStandard(std::string_view(tampon_, n_));
    n_ = 0;
  }

 private:
  char tampon_[1 << 16];
  std::size_t n_ = 0;
};
