#!/usr/bin/env bash
# The play command: installs what is missing, builds the release preset and starts the game.
# Extra arguments go to `cardgame play` (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target cardgame
exec build/release/app/cardgame play "$@"
