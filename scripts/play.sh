#!/usr/bin/env bash
# Builds the game and opens it in a desktop window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/plain -j "$(nproc)" --target nonogram
exec ./build/plain/app/nonogram "$@"
