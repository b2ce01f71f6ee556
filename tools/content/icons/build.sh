#!/usr/bin/env bash
# Rebuilds tools/content/pictures/<pack>/15.pics and 20.pics from the
# selection lists beside this script (<pack>/<size>.list).
#
#   tools/content/icons/build.sh [--sheets DIR] [PATH/TO/nonogram-levels]
#
# The icon sets are a development input: they are installed from npm into
# .cache/icons (gitignored) at the versions pinned in package.json. Each list
# names more pictures than a pack needs; the first ones that convert into a
# unique, line-solvable puzzle are kept, the rest are spares. A grid already
# used by an earlier pack (or its mirror image) is skipped, so the packs are
# built in a fixed order.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
sheets=""
tool=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sheets) sheets="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) tool="$1"; shift ;;
  esac
done
if [ -z "$tool" ]; then
  for candidate in "${NONOGRAM_LEVELS:-}" "$root/build/tools/nonogram-levels" "$root"/build/*/tools/nonogram-levels; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then tool="$candidate"; break; fi
  done
fi
if [ -z "$tool" ] || [ ! -x "$tool" ]; then
  echo "build.sh: nonogram-levels not found; build it or pass its path" >&2
  exit 2
fi

cache="$root/.cache/icons"
mkdir -p "$cache"
if ! cmp -s "$here/package.json" "$cache/package.json" || [ ! -d "$cache/node_modules" ]; then
  cp "$here/package.json" "$cache/package.json"
  (cd "$cache" && npm install --no-audit --no-fund --no-save --silent)
fi
json="$cache/node_modules/@iconify-json"
sets=(
  --set "game-icons=$json/game-icons/icons.json"
  --set "fluent-emoji-high-contrast=$json/fluent-emoji-high-contrast/icons.json"
  --set "mdi=$json/mdi/icons.json"
  --set "fa6-solid=$json/fa6-solid/icons.json"
  --set "ph=$json/ph/icons.json"
  --set "tabler=$json/tabler/icons.json"
  --set "pixelarticons=$cache/node_modules/pixelarticons/svg"
)

packs=(original pack1 pack2 pack3 pack4 pack5 pack6 pack7 pack8 pack9 pack10 pack11 pack12 pack13 pack14 pack15)
status=0
for size in 15 20; do
  done_files=()
  for pack in "${packs[@]}"; do
    list="$here/$pack/$size.list"
    [ -f "$list" ] || continue
    want=16
    if [ "$pack" = original ] && [ "$size" = 15 ]; then want=32; fi
    out="$root/tools/content/pictures/$pack/$size.pics"
    mkdir -p "$(dirname "$out")"
    exclude=()
    for f in "${done_files[@]}"; do exclude+=(--exclude "$f"); done
    sheet=()
    if [ -n "$sheets" ]; then mkdir -p "$sheets"; sheet=(--sheet "$sheets/$pack-$size.png"); fi
    rc=0
    (cd "$root" && "$tool" import --size "$size" --limit "$want" "${sets[@]}" \
      --list "tools/content/icons/$pack/$size.list" --out "$out" "${exclude[@]}" "${sheet[@]}") || rc=$?
    if [ "$rc" -ge 2 ]; then exit "$rc"; fi
    got=$(grep -c '^= ' "$out" || true)
    if [ "$got" -lt "$want" ]; then
      echo "build.sh: $pack/$size.pics has $got pictures, needs $want: add spares to the list" >&2
      status=1
    fi
    done_files+=("$out")
  done
done
exit "$status"
