#!/usr/bin/env bash
# Rewrites the golden conjugation tables from the current engine: one file per model
# exemplar, every voice the verb admits. Review every changed line by reading it before
# committing: these tables are the reference the tests hold the engine to.
# Usage: tests/data/conjugaisons/regenerer.sh build/tarnel/tarnel-cli
set -euo pipefail
cli=$(realpath "$1")
cd "$(dirname "$0")"
while IFS=$'\t' read -r verbe variante; do
  [ -z "$verbe" ] || [ "${verbe:0:1}" = "#" ] && continue
  fichier="${verbe// /_}"
  [ "$variante" = 2 ] && fichier="$fichier~2"
  : > "$fichier.tsv"
  for voix in active passive pronominale; do
    if sortie=$("$cli" conjuguer --format=tsv --variante="$variante" --voix="$voix" "$verbe" 2>/dev/null); then
      printf '%s\n' "$sortie" | sed "s/^/$voix\t/" >> "$fichier.tsv"
    fi
  done
done < exemplaires.tsv
