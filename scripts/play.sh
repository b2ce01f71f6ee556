#!/usr/bin/env bash
# Builds the game and the level tool (build/plain/tools/nonogram-levels) and opens the game
# in a desktop window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/plain -j "$(nproc)" --target nonogram nonogram-levels
exec ./build/plain/app/nonogram "$@"
