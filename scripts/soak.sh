#!/usr/bin/env bash
# The soak: builds the release and the debug (AddressSanitizer and UndefinedBehaviorSanitizer) presets
# and plays an hour of autoplay per seed in each, every seed side by side (ctest's `soak` label, left
# out of the default test run), then prints each seed's report. Fails when a seed's run does
# (scripts/soak-check.sh says what is checked).
#   scripts/soak.sh                 the seeds 1 2 3 4, release then debug
#   SOAK_SEEDS="1 5" scripts/soak.sh
#   SOAK_PRESETS=release scripts/soak.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

seeds=${SOAK_SEEDS:-1 2 3 4}
presets=${SOAK_PRESETS:-release debug}
jobs=$(wc -w <<<"$seeds")
status=0
for preset in $presets; do
  test_preset=$([ "$preset" = release ] && echo soak-release || echo soak)
  cmake --preset "$preset" -DCARDGAME_SOAK_SEEDS="${seeds// /;}" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target cardgame
  rm -rf "build/$preset/soak"
  echo "== $preset: seeds $seeds"
  ctest --preset "$test_preset" -j "$jobs" || status=1
  for seed in $seeds; do
    echo "-- $preset, seed $seed"
    grep -E '^autoplay: (live|[0-9]+ customers|broken|the day failed)|^soak:' "build/$preset/soak/seed$seed.txt" || true
  done
done
exit $status
