#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs the whole CTest suite on both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
JOBS="${JOBS:-$(nproc)}"

cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/plain -j "$JOBS"
(cd build/plain && ctest --output-on-failure -j "$JOBS")

# The web version, built from the same core, in headless Chromium.
./scripts/web.sh test

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DNONOGRAM_SANITIZE=ON -DNONOGRAM_BENCH=OFF
cmake --build build/sanitize -j "$JOBS"
(cd build/sanitize && ctest --output-on-failure -j "$JOBS")
