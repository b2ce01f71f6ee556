#!/bin/sh
# The desktop game's processor use and frame rate: a puzzle board open in a window on a
# virtual X display (Mesa's software OpenGL, as on a machine without a GPU driver), measured
# over 20 seconds after a settling time. Prints the share of one core and the frames run and
# presented a second.
#
#   bench/desktop/rest_cpu.sh [build-dir] [seconds] [render-driver] [rest|draw]
#
# "rest" (the default) leaves the board untouched: nearly every frame repeats the last one and
# is neither drawn nor presented. "draw" draws and presents every frame, as while the player
# drags across the board. Needs Xvfb. The render driver is SDL's name ("opengl", "software";
# empty for the default).
set -eu
build=${1:-build/plain}
seconds=${2:-20}
driver=${3:-}
mode=${4:-rest}
game="$build/app/nonogram"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
case "$mode" in
  rest) frames=report ;;
  draw) frames=draw-all ;;
  *) echo "mode is rest or draw, not $mode" >&2; exit 2 ;;
esac

work=$(mktemp -d)
display=:$(( 90 + $$ % 100 ))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$game_pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
game_pid=
trap cleanup EXIT INT TERM
sleep 1

level=$(head -n 1 data/levels/levelpack1.txt | cut -d, -f1)
DISPLAY=$display SDL_RENDER_DRIVER=$driver NONOGRAM_DESKTOP_FRAMES=$frames \
  "$game" --prefs "$work/prefs.db" --level "$level" >"$work/log" 2>&1 &
game_pid=$!
sleep 3

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
# The game logs its frame counts (since its start, settling included) as it ends.
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null || true
awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" -v d="${driver:-default}" -v m="$mode" \
  'BEGIN { printf "%s: %.1f%% of one core over %d s (driver: %s)\n", m, t * 100 / hz / s, s, d }'
grep '^frames:' "$work/log" || echo "no frame counts in the game's log" >&2
