#!/bin/sh
# The desktop game's processor use at rest: a puzzle board open and untouched in a window on
# a virtual X display (Mesa's software OpenGL, as on a machine without a GPU driver), measured
# over 20 seconds after a settling time. Prints the share of one core and the frames drawn.
#
#   bench/desktop/rest_cpu.sh [build-dir] [seconds] [render-driver]
#
# Needs Xvfb. The render driver is SDL's name ("opengl", "software"; empty for the default).
set -eu
build=${1:-build/plain}
seconds=${2:-20}
driver=${3:-}
game="$build/app/nonogram"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
display=:$(( 90 + $$ % 100 ))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$game_pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
game_pid=
trap cleanup EXIT INT TERM
sleep 1

level=$(head -n 1 data/levels/levelpack1.txt | cut -d, -f1)
DISPLAY=$display SDL_RENDER_DRIVER=$driver "$game" --prefs "$work/prefs.db" --level "$level" \
  >"$work/log" 2>&1 &
game_pid=$!
sleep 3

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" -v d="${driver:-default}" \
  'BEGIN { printf "at rest: %.1f%% of one core over %d s (driver: %s)\n", t * 100 / hz / s, s, d }'
