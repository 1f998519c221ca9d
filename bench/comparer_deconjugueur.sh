#!/usr/bin/env bash
# Whole-process cost per form of `tarnel-cli rechercher` and of Verbiste's
# `french-deconjugator` on the same one-word forms (every simple-tense and participle form of
# the lexicon), each run several times on the whole list, then on one form in sixty (where
# the start-up of each program weighs more); prints the best times and the ratios.
#   bench/comparer_deconjugueur.sh [build/tarnel/tarnel-cli] [runs]
set -euo pipefail
cli=${1:-build/tarnel/tarnel-cli}
essais=${2:-5}
formes=$(mktemp)
temps=$(mktemp)
trap 'rm -f "$formes" "$temps"' EXIT

# Last word of each simple-tense cell and of the four participle cells, without "s'".
"$cli" lister | "$cli" conjuguer --format=tsv |
  awk -F'\t' '$2 ~ /^Tp(IndPre|IndImp|IndPsi|IndFsi|SubPre|SubImp|CndPre|ParPre)$/ || ($2 == "TpParPas" && $3 < 4) {
    n = split($4, mots, " "); mot = mots[n]; sub(/^s'\''/, "", mot); print mot }' | sort -u > "$formes"

# Best elapsed and CPU seconds (user + system) over the runs of a command reading the forms.
mesurer() {
  local meilleur_reel=999 meilleur_cpu=999 reel u s
  for ((i = 0; i < essais; i++)); do
    { TIMEFORMAT='%3R %3U %3S'; time "$@" < "$formes" > /dev/null 2>&1; } 2> "$temps" || true
    read -r reel u s < "$temps"
    meilleur_reel=$(awk -v a="$reel" -v b="$meilleur_reel" 'BEGIN {print (a < b) ? a : b}')
    meilleur_cpu=$(awk -v a="$u" -v b="$s" -v c="$meilleur_cpu" 'BEGIN {print (a + b < c) ? a + b : c}')
  done
  echo "$meilleur_reel $meilleur_cpu"
}

comparer() {
  local nombre tarnel_reel tarnel_cpu verbiste_reel verbiste_cpu
  nombre=$(wc -l < "$formes")
  read -r tarnel_reel tarnel_cpu <<< "$(mesurer "$cli" rechercher)"
  read -r verbiste_reel verbiste_cpu <<< "$(mesurer french-deconjugator)"
  awk -v n="$nombre" -v tr="$tarnel_reel" -v tc="$tarnel_cpu" -v vr="$verbiste_reel" -v vc="$verbiste_cpu" 'BEGIN {
    printf "%d formes d'\''un mot, meilleur de plusieurs essais, processus entier\n", n
    printf "  tarnel-cli rechercher : %6.3f s (%5.1f µs par forme), processeur %6.3f s (%5.1f µs)\n", tr, 1e6 * tr / n, tc, 1e6 * tc / n
    printf "  french-deconjugator   : %6.3f s (%5.1f µs par forme), processeur %6.3f s (%5.1f µs)\n", vr, 1e6 * vr / n, vc, 1e6 * vc / n
    printf "  rapport tarnel / verbiste : %.2f (temps écoulé), %.2f (processeur)\n", tr / vr, (vc > 0 ? tc / vc : 0)
  }'
}

comparer
liste=$(mktemp)
trap 'rm -f "$formes" "$temps" "$liste"' EXIT
awk 'NR % 60 == 1' "$formes" > "$liste"
mv "$liste" "$formes"
comparer
