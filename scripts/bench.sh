#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program (or the ones named: bench.sh store tween).
# BENCH_CPU=N pins the programs to core N: on a shared machine compare figures within one run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
for program in build/release/bench/bench_*; do
  name=$(basename "$program")
  if [ $# -gt 0 ] && [[ ! " $* " == *" ${name#bench_} "* ]]; then continue; fi
  echo "== $name"
  if [ -n "${BENCH_CPU:-}" ]; then
    taskset -c "$BENCH_CPU" "$program" --benchmark_min_time=0.2
  else
    "$program" --benchmark_min_time=0.2
  fi
done
