#!/usr/bin/env bash
# Rewrites the whole-lexicon snapshots (conjugaisons.tsv, infos.tsv, recherches.tsv) from the
# current build, and prints what moved with one changed cell or line of each. Review every
# changed line of the diff before committing: the snapshots hold every later change to
# what tarnel-cli prints.
# Usage: tests/data/instantanes/regenerer.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../../.."
dossier=${1:-build}
cmake --build "$dossier" --target InstantanesTest tarnel-cli
TARNEL_REGENERER_INSTANTANES=1 LC_ALL=C.UTF-8 "$dossier/tests/InstantanesTest"
