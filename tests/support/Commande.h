// Runs tarnel-cli from the program folder as a user runs it, with an argument list and
// optional standard input, and collects its output, its messages and its exit status.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

struct TExecution {
  int Statut = -1;
  std::string Sortie;
  std::string Erreurs;
};

inline std::string LireTout(int descripteur) {
  std::string texte;
  char tampon[4096];
  ssize_t lus;
  while ((lus = ::read(descripteur, tampon, sizeof tampon)) > 0) texte.append(tampon, static_cast<std::size_t>(lus));
  ::close(descripteur);
  return texte;
}

// Standard input and error go through files so that no pipe can fill up while another is read.
// Standard output goes to a pipe, or to the file `cheminSortie` (/dev/full...) when one is given.
inline TExecution ExecuterCli(std::vector<std::string> arguments, const std::string& entree = "",
                              const char* cheminSortie = nullptr) {
  const std::string programme = std::string(TARNEL_DOSSIER_PROGRAMME) + "tarnel-cli";
  arguments.insert(arguments.begin(), programme);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  int sortie[2];
  if (::pipe(sortie) != 0) return {};
  char cheminErreurs[] = "/tmp/tarnel-cli-erreurs-XXXXXX";
  const int erreurs = ::mkstemp(cheminErreurs);
  char cheminEntree[] = "/tmp/tarnel-cli-entree-XXXXXX";
  const int fichierEntree = ::mkstemp(cheminEntree);
  if (::write(fichierEntree, entree.data(), entree.size()) != static_cast<ssize_t>(entree.size())) return {};
  ::lseek(fichierEntree, 0, SEEK_SET);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fichierEntree, STDIN_FILENO);
  if (cheminSortie)
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, cheminSortie, O_WRONLY, 0);
  else
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, erreurs, STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, sortie[0]);
  pid_t pid = 0;
  const int lance = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(sortie[1]);
  TExecution execution;
  execution.Sortie = LireTout(sortie[0]);
  int statut = 0;
  if (lance == 0 && ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut)) execution.Statut = WEXITSTATUS(statut);
  ::lseek(erreurs, 0, SEEK_SET);
  execution.Erreurs = LireTout(erreurs);
  ::close(fichierEntree);
  ::unlink(cheminErreurs);
  ::unlink(cheminEntree);
  return execution;
}
