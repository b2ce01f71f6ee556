#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs the whole CTest suite on both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
JOBS="${JOBS:-$(nproc)}"

cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/plain -j "$JOBS"
# Each build's tests keep their scratch files in a folder of its own, so two builds (or two
# checkouts) testing at once never share a case's folder under /tmp.
run_tests() {
  mkdir -p "$1/test-tmp"
  (cd "$1" && TEST_TMPDIR="$PWD/test-tmp/" ctest --output-on-failure -j "$JOBS")
}
run_tests build/plain

# The web version, built from the same core, in headless Chromium.
./scripts/web.sh test

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DNONOGRAM_SANITIZE=ON -DNONOGRAM_BENCH=OFF
cmake --build build/sanitize -j "$JOBS"
run_tests build/sanitize
