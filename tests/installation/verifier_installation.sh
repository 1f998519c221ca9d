#!/usr/bin/env bash
# Installs a build into a temporary prefix and uses Tarnel from there as a user would: the
# files of the layout, tarnel-cli with its --help and its man page, the desktop entry, and
# the desktop program started under Xvfb, found with its one window (no message at
# start-up), closed with Ctrl+Q, its settings kept in the user's own folder.
#
# usage: verifier_installation.sh DOSSIER_DE_CONSTRUCTION
set -euo pipefail

if [ "${1:-}" = --demarrer ]; then  # inside Xvfb: start, look, close
  prefixe=$2
  "$prefixe/bin/tarnel" &
  programme=$!
  fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarnel$' | head -1)
  sleep 1
  fenetres=$(xdotool search --onlyvisible --name '^Tarnel$' | wc -l)
  [ "$fenetres" -eq 1 ] || { echo "$fenetres fenêtres « Tarnel » : un message au démarrage ?"; exit 1; }
  xdotool windowfocus --sync "$fenetre"
  xdotool key ctrl+q
  for _ in $(seq 100); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
  wait "$programme"
  exit
fi

construction=$(cd "$1" && pwd)
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
prefixe=$temporaire/prefixe
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

cmake --install "$construction" --prefix "$prefixe" >/dev/null
for f in bin/tarnel bin/tarnel-cli lib/tarnel/tarnel lib/tarnel/lhelp lib/tarnel/tarnel-cli; do
  [ -x "$prefixe/$f" ] || echec "$f n'est pas un exécutable installé"
done
for f in lib/tarnel/verbe00.dat lib/tarnel/tarnel.chm share/applications/tarnel.desktop \
  share/man/man1/tarnel-cli.1; do
  [ -f "$prefixe/$f" ] || echec "$f n'est pas installé"
done
for taille in 16 22 24 32 48 64 128 256; do
  [ -f "$prefixe/share/icons/hicolor/${taille}x${taille}/apps/tarnel.png" ] || echec "icône de $taille points absente"
done

# tarnel-cli from the prefix, started from another folder, finds its lexicon.
(cd "$temporaire" && "$prefixe/bin/tarnel-cli" conjuguer aimer) | grep -qx "    j'\? \?aime" ||
  echec "tarnel-cli conjuguer aimer"
"$prefixe/bin/tarnel-cli" --help | grep -q '^usage : tarnel-cli COMMANDE' || echec "tarnel-cli --help"
erreurs=$(groff -k -man -Tutf8 -z -ww "$prefixe/share/man/man1/tarnel-cli.1" 2>&1 | grep -v 'cannot adjust line' || true)
[ -z "$erreurs" ] || echec "page de manuel : $erreurs"

entree=$prefixe/share/applications/tarnel.desktop
grep -qx "Exec=$prefixe/bin/tarnel" "$entree" || echec "Exec de l'entrée de bureau"
grep -qx "Categories=Education;Languages;" "$entree" || echec "catégories de l'entrée de bureau"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entree" || echec "entrée de bureau"; fi

# The desktop program, started as from the desktop entry by a user with a fresh home.
export HOME=$temporaire/maison
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
journal=$temporaire/demarrage.txt
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --demarrer "$prefixe" >"$journal" 2>&1 ||
  echec "démarrage depuis $prefixe : $(grep -v XGetInputFocus "$journal")"
[ -f "$HOME/.config/tarnel/tarnel64_lug.svg" ] || echec "les réglages ne sont pas dans le dossier de l'utilisateur"
[ ! -e "$prefixe/lib/tarnel/tarnel64_lug.svg" ] || echec "des réglages dans le dossier installé"
echo "installation vérifiée dans $prefixe"
