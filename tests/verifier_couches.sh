#!/usr/bin/env bash
# Checks the layers from the includes: only gui/ (and its tests, tests/gui/) may include a
# GTK-stack header or a gui/ header; base/ includes nothing from another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
echec=0
signaler() {  # message, offending lines
  [ -z "$2" ] && return 0
  echo "$1" >&2
  echo "$2" >&2
  echec=1
}
hors_gui=$(git ls-files '*.cpp' '*.h' | grep -vE '^(gui|tests/gui)/' || true)
signaler "Ces fichiers hors de gui/ incluent un en-tête GTK ou de gui/ :" \
  "$(echo "$hors_gui" | xargs -r grep -nE '#include *[<"](gtk|gdk|gtkmm|gdkmm|glibmm|pangomm|atkmm|giomm|cairomm|gui/)' || true)"
signaler "Ces fichiers de base/ incluent un autre dossier :" \
  "$(git ls-files 'base/*.cpp' 'base/*.h' | xargs -r grep -nE '#include *"' | grep -vE '#include *"base/' || true)"
exit $echec
