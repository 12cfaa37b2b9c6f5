#!/usr/bin/env bash
# One seed's hour of autoplay, checked for anything that piles up:
#   soak-check.sh CARDGAME SEED RSS_GROWTH_KIB [SECONDS]
# Plays day after day for SECONDS (3600) of opening with a report every 10 game minutes, prints the
# report, and fails when the run fails (a day's checks, a sanitizer report), when the live objects,
# components or handles of any report stray more than 10% from the first one (the store's stock comes
# and goes by about a shelf's worth; a sale's leftovers kept would add thousands in the hour), when
# tweens, delayed calls or routines reach 50 (a handful are live at any time), when the debug log
# keeps more than its 1000 lines, or when the resident memory at the end exceeds the first report's
# by more than RSS_GROWTH_KIB. With SOAK_REPORT set, the run's output is kept in that file too.
set -uo pipefail
cardgame=$1 seed=$2 rssGrowth=$3 seconds=${4:-3600}
if [ -n "${SOAK_REPORT:-}" ]; then
  mkdir -p "$(dirname "$SOAK_REPORT")"
  exec > >(tee "$SOAK_REPORT") 2>&1
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
start=$(date +%s)
"$cardgame" sim --autoplay --seed "$seed" --seconds "$seconds" --report-every 600 >"$out" 2>&1
code=$?
cat "$out"
echo "soak: seed $seed, $seconds s of opening, $(($(date +%s) - start)) s of wall time, exit $code"
[ "$code" -eq 0 ] || { echo "soak: FAILED: the run exited with $code"; exit 1; }

awk -v rssGrowth="$rssGrowth" -v want="$((seconds / 600))" '
  /^autoplay: live / {
    for (i = 3; i <= NF; ++i) if (split($i, kv, "=") == 2) { sub(/[^0-9]+$/, "", kv[2]); v[kv[1]] = kv[2] + 0 }
    ++lines
    if (lines == 1) { for (k in v) first[k] = v[k]; next }
    for (k in flat) if (v[k] > first[k] * 1.1 || v[k] < first[k] * 0.9) {
      printf "soak: FAILED: %s %d at t=%ds, %d at the first report\n", k, v[k], v["t"], first[k]; bad = 1 }
    for (k in small) if (v[k] >= 50) { printf "soak: FAILED: %s %d at t=%ds\n", k, v[k], v["t"]; bad = 1 }
    if (v["log"] > 1000) { printf "soak: FAILED: the log keeps %d lines\n", v["log"]; bad = 1 }
    last = v["rss"]
  }
  BEGIN { flat["objects"]; flat["components"]; flat["handles"]; small["tweens"]; small["delayed"]; small["routines"] }
  END {
    if (lines < want) { printf "soak: FAILED: %d reports, %d expected\n", lines, want; exit 1 }
    growth = last - first["rss"]
    printf "soak: objects %d to %d, components %d to %d, resident memory %d KiB to %d KiB (%+d KiB, at most %d)\n",
           first["objects"], v["objects"], first["components"], v["components"], first["rss"], last, growth, rssGrowth
    if (growth > rssGrowth) { print "soak: FAILED: the resident memory grew too much"; bad = 1 }
    exit bad
  }' "$out" || exit 1
echo "soak: seed $seed held"
