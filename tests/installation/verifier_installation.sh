#!/usr/bin/env bash
# Installs a build into a temporary prefix and uses Tarnel from there as a user would: the
# files of the layout, tarnel-cli with its --help and its man page, the desktop entry, and
# the desktop program started under Xvfb, found with its one window (no message at
# start-up), closed with Ctrl+Q, its settings kept in the user's own folder.
#
# usage: verifier_installation.sh DOSSIER_DE_CONSTRUCTION
set -euo pipefail

# Starts the installed program, checks that its main window shows alone, closes it with
# Ctrl+Q and returns its exit status.
demarrer() {
  local prefixe=$1
  "$prefixe/bin/tarnel" &
  programme=$!
  # The main window, told from the splash window by its width; a message at start-up
  # would keep it from showing.
  fenetre=
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name '^Tarnel$' 2>/dev/null); do
      # The splash window may have gone in between.
      largeur=$( (xdotool getwindowgeometry --shell "$id" 2>/dev/null || true) | sed -n 's/^WIDTH=//p')
      if [ "${largeur:-0}" -ge 600 ]; then fenetre=$id; fi
    done
    [ -n "$fenetre" ] && break
    sleep 0.1
  done
  [ -n "$fenetre" ] || { echo "pas de fenêtre principale"; exit 1; }
  sleep 1
  fenetres=$(xdotool search --onlyvisible --name '^Tarnel$' | wc -l)
  [ "$fenetres" -eq 1 ] || { echo "$fenetres fenêtres « Tarnel » : un message ?"; exit 1; }
  # Ctrl+Q to the focused main window; again if the focus came too late.
  for _ in 1 2 3; do
    xdotool windowfocus "$fenetre" 2>/dev/null || true
    sleep 0.3
    xdotool key ctrl+q 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$programme" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  if kill -0 "$programme" 2>/dev/null; then
    kill "$programme"
    echo "Ctrl+Q ne ferme pas Tarnel"
    return 1
  fi
  wait "$programme"
}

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
"$prefixe/bin/tarnel-cli" --help | grep -q "^usage"$'\xc2\xa0'": tarnel-cli COMMANDE" || echec "tarnel-cli --help"
erreurs=$(groff -k -man -Tutf8 -z -ww "$prefixe/share/man/man1/tarnel-cli.1" 2>&1 | grep -v 'cannot adjust line' || true)
[ -z "$erreurs" ] || echec "page de manuel : $erreurs"

entree=$prefixe/share/applications/tarnel.desktop
grep -qx "Exec=$prefixe/bin/tarnel" "$entree" || echec "Exec de l'entrée de bureau"
grep -qx "Categories=Education;Languages;" "$entree" || echec "catégories de l'entrée de bureau"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entree" || echec "entrée de bureau"; fi

# The desktop program, started as from the desktop entry by a user with a fresh home, under
# an X server of its own: Xvfb takes a free display and names it once it is ready.
export HOME=$temporaire/maison
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$temporaire/affichage" 2>"$temporaire/xvfb.txt" &
serveur=$!
trap 'kill "$serveur" 2>/dev/null || true; rm -rf "$temporaire"' EXIT
for _ in $(seq 100); do [ -s "$temporaire/affichage" ] && break || sleep 0.1; done
[ -s "$temporaire/affichage" ] || echec "Xvfb ne démarre pas : $(cat "$temporaire/xvfb.txt")"
export DISPLAY=":$(head -1 "$temporaire/affichage")"
# A loaded machine may name the display a moment before a client can open it.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break || sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || echec "l'affichage $DISPLAY ne s'ouvre pas : $(cat "$temporaire/xvfb.txt")"
journal=$temporaire/demarrage.txt
(demarrer "$prefixe") >"$journal" 2>&1 || echec "démarrage depuis $prefixe : $(cat "$journal")"
[ -f "$HOME/.config/tarnel/tarnel64_lug.svg" ] || echec "les réglages ne sont pas dans le dossier de l'utilisateur"
[ ! -e "$prefixe/lib/tarnel/tarnel64_lug.svg" ] || echec "des réglages dans le dossier installé"
echo "installation vérifiée dans $prefixe"
