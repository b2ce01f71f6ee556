#!/usr/bin/env bash
# The game in the browser: the same C++ core compiled to WebAssembly.
#
#   scripts/web.sh build        build/web/: a static folder to put on any web server
#   scripts/web.sh serve [PORT] build, then serve it on http://127.0.0.1:PORT/ (default 8000)
#   scripts/web.sh test         build, then run the browser tests (tests/web) in headless Chromium
#   scripts/web.sh bench        build, then print the download size, start and frame times
#
# Reaching it from a phone: `NONOGRAM_WEB_HOST=0.0.0.0 scripts/web.sh serve` listens on every
# interface; open http://<this machine's LAN address>:8000/ on the phone (same network). The
# game runs there, but browsers allow the offline cache and installing only on https or
# localhost: for those, forward the port instead (Android: `adb reverse tcp:8000 tcp:8000`,
# then open http://localhost:8000/ on the phone) or serve build/web/ over https.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
JOBS="${JOBS:-4}"
# Debian's emscripten finds its JavaScript optimiser's modules only here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The glyph baker, and the game the browser tests take their reference pictures from.
native_tools() {
  if [ ! -f build/plain/CMakeCache.txt ]; then
    cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build/plain -j "$JOBS" --target nonogram-bake-glyphs nonogram
}

# The data package: data/ with each font baked into glyphs (the browser has no FreeType).
stage_data() {
  local stage=build/web-stage/data glyphs=build/web-glyphs
  local baker=build/plain/platform/web/nonogram-bake-glyphs pids=()
  mkdir -p "$glyphs"
  for font in data/fonts/*.ttf; do
    local out="$glyphs/$(basename "${font%.ttf}").glyphs"
    if [ ! -f "$out" ] || [ "$font" -nt "$out" ] || [ "$baker" -nt "$out" ]; then
      "$baker" "$font" "$out" & pids+=($!)
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  local old=""
  [ -f "$stage/.stamp" ] && old=$(cat "$stage/.stamp")
  rm -rf "$stage"
  mkdir -p "$(dirname "$stage")"
  cp -r data "$stage"
  rm -f "$stage"/fonts/*.ttf "$stage"/fonts/*.otf
  cp "$glyphs"/*.glyphs "$stage/fonts/"
  # The game is relinked only when something in the package changed.
  local sum
  sum=$(cd "$stage" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum)
  echo "$sum" >"$stage/.stamp"
  # An unchanged package keeps an old stamp, so the game is not linked again.
  if [ "$old" = "$sum" ]; then touch -d '2000-01-01' "$stage/.stamp"; fi
}

build() {
  native_tools
  stage_data
  emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release \
    -DNONOGRAM_TESTS=OFF -DNONOGRAM_BENCH=OFF \
    -DNONOGRAM_WEB_DATA="$ROOT/build/web-stage/data" >/dev/null
  cmake --build build/web-cmake -j "$JOBS" --target nonogram_web

  local out=build/web page=platform/web/page
  mkdir -p "$out"
  cp build/web-cmake/app/nonogram.js build/web-cmake/app/nonogram.wasm \
    build/web-cmake/app/nonogram.data "$out/"
  cp "$page/index.html" "$page/page.js" "$page/manifest.webmanifest" "$out/"
  python3 "$page/make_icons.py" "$out"
  local version
  version=$(cat "$out"/nonogram.* "$out"/index.html "$out"/page.js | sha256sum | cut -c1-16)
  sed "s/@VERSION@/$version/" "$page/sw.js" >"$out/sw.js"
  echo "web build: $out/ ($(du -sh "$out" | cut -f1), version $version)"
}

case "${1:-build}" in
  build)
    build
    ;;
  serve)
    build
    port="${2:-8000}"
    host="${NONOGRAM_WEB_HOST:-127.0.0.1}"
    echo "serving http://$host:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind "$host" --directory build/web
    ;;
  test)
    build
    [ -d tests/web/node_modules/playwright-core ] || ./scripts/install-deps.sh
    (cd tests/web && NONOGRAM_NATIVE="$ROOT/build/plain/app/nonogram" npm test --silent)
    ;;
  bench)
    build
    [ -d tests/web/node_modules/playwright-core ] || ./scripts/install-deps.sh
    (cd tests/web && node bench/figures.mjs)
    ;;
  *)
    echo "usage: scripts/web.sh build | serve [PORT] | test | bench" >&2
    exit 2
    ;;
esac
