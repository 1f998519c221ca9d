#!/usr/bin/env bash
# Checks that two builds of tarnel-cli print byte-identical output on the whole lexicon:
# `lister | conjuguer --format=tsv` in every voice, form, gender, spelling, auxiliary and
# variant, `infos` of every verb, `rechercher` on the fixed list of forms. Run it on the
# program folder kept from before a change that must not move behaviour, and on the new one.
# Usage: tests/comparer_sorties.sh AVANT/ APRES/   (two program folders)
set -euo pipefail
avant=$(realpath "$1")
apres=$(realpath "$2")
formes=$(dirname "$(realpath "$0")")/data/instantanes/formes.txt
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

options=(
  "" "--forme=negative" "--forme=interrogative" "--forme=interronegative"
  "--voix=passive" "--voix=passive --forme=negative" "--voix=passive --forme=interrogative"
  "--voix=passive --forme=interronegative"
  "--voix=pronominale" "--voix=pronominale --forme=negative" "--voix=pronominale --forme=interrogative"
  "--voix=pronominale --forme=interronegative"
  "--feminin" "--feminin --forme=interronegative" "--feminin --voix=passive"
  "--feminin --voix=pronominale --forme=interronegative"
  "--nouvelle-orthographe" "--nouvelle-orthographe --forme=interrogative"
  "--nouvelle-orthographe --voix=passive" "--nouvelle-orthographe --voix=pronominale"
  "--auxiliaire=etre" "--variante=2"
)

# Runs one command in both folders (standard input from a file) and compares output and status.
differences=0
comparer() {  # name, input file, tarnel-cli arguments...
  local nom=$1 entree=$2
  shift 2
  for cote in avant apres; do
    local dossier=${!cote}
    set +e
    "$dossier/tarnel-cli" "$@" <"$entree" >"$travail/$cote.out" 2>"$travail/$cote.err"
    echo $? >>"$travail/$cote.out"
    set -e
  done
  if cmp -s "$travail/avant.out" "$travail/apres.out" && cmp -s "$travail/avant.err" "$travail/apres.err"; then
    echo "identique : $nom"
  else
    echo "DIFFÉRENT : $nom"
    differences=$((differences + 1))
  fi
}

"$avant/tarnel-cli" lister >"$travail/verbes"
comparer "lister" /dev/null lister
for o in "${options[@]}"; do
  # shellcheck disable=SC2086 # the options are words
  comparer "conjuguer --format=tsv $o" "$travail/verbes" conjuguer --format=tsv $o
done
comparer "conjuguer --format=texte" "$travail/verbes" conjuguer --format=texte
comparer "infos" "$travail/verbes" infos
grep -v '^#' "$formes" >"$travail/formes"
comparer "rechercher --format=tsv" "$travail/formes" rechercher --format=tsv
comparer "rechercher --format=texte" "$travail/formes" rechercher --format=texte
[ "$differences" -eq 0 ]
