#!/usr/bin/env bash
# The window's frame time in the empty store (scene 2) and the busy one (scene 89, seven people in
# view) at 1280x720 under a virtual display with Mesa's software OpenGL, uncapped, ROUNDS times each,
# the two scenes taking turns so a shared machine's load falls on both alike. LP_NUM_THREADS=2 shows
# a two-core machine. Prints each run's frame-time percentiles and draw calls and triangles a frame.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target cardgame >/dev/null
shots=$(mktemp -d)
for round in $(seq "${ROUNDS:-3}"); do
  for scene in 2 89; do
    echo "== round $round, scene $scene"
    xvfb-run -a -s "-screen 0 1280x720x24" build/release/app/cardgame play --scene "$scene" --print-fps \
      --screenshot "$shots/scene$scene.png" --frames "${FRAMES:-600}" --data-dir "$(mktemp -d)" --offline 2>/dev/null |
      grep -E "^(frame time|scene drawn)"
  done
done
