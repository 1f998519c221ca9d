// Checked writes to standard output and the message of a failed one.
#include "cli/Sortie.h"

#include <unistd.h>

#include <cerrno>

#include "base/Texte.h"

const char* const rsmessecrituresortie = "tarnel-cli %s\u00A0: écriture de la sortie impossible (%s).";

namespace {

int erreurSortie = 0;

// The causes a user can act on, in words; any other is given by its number.
struct TCause {
  int Erreur;
  const char* Texte;
};
constexpr TCause Causes[] = {
    {ENOSPC, "disque plein"},
    {EDQUOT, "quota de disque dépassé"},
    {EFBIG, "fichier trop grand"},
    {EROFS, "système de fichiers en lecture seule"},
    {EIO, "erreur d'entrée-sortie"},
    {EBADF, "sortie standard fermée"},
    {EPIPE, "tube fermé par le lecteur"},
};
constexpr const char* rsmesserreursysteme = "erreur système %d";

}  // namespace

void EcrireSortieStandard(std::string_view octets) {
  while (!octets.empty() && erreurSortie == 0) {
    const ssize_t ecrits = ::write(STDOUT_FILENO, octets.data(), octets.size());
    if (ecrits < 0 && errno == EINTR) continue;
    if (ecrits <= 0) {
      erreurSortie = ecrits < 0 ? errno : EIO;
      return;
    }
    octets.remove_prefix(static_cast<std::size_t>(ecrits));
  }
}

int ErreurSortieStandard() { return erreurSortie; }

std::string MessageEcritureImpossible(std::string_view commande) {
  std::string cause = Formater(rsmesserreursysteme, {std::to_string(erreurSortie)});
  for (const TCause& c : Causes)
    if (c.Erreur == erreurSortie) cause = c.Texte;
  return Formater(rsmessecrituresortie, {commande, cause});
}
