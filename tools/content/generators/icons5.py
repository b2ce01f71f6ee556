#!/usr/bin/env python3
"""Swaps the numbered packs' abstract 5x5 sprites for symbols a player names at a glance.

Each pack/5.pics keeps its hand pictures; every sprite (source note "pattern seed N") gives
its place to the next symbol of icons5_library.ICONS that
  - line logic alone finishes (checked with `nonogram-levels solve`),
  - is 15 % to 85 % filled,
  - stays more than two cells from every other 5x5 picture of the set once turned,
    mirrored or moved a cell,
  - shows a subject no other 5x5 picture and no other picture of its own pack shows
    (a 5x5 heart and a 20x20 heart of another pack may both stay).
Symbols are dealt to the packs in turn so each pack gets a mix. A sprite stays where no
symbol is left. Run `nonogram-levels build` afterwards.

    tools/content/generators/icons5.py [--tool PATH] [--pictures DIR] [--levels DIR]
"""

import argparse
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from icons5_library import ICONS  # noqa: E402
from sprites5 import (PATTERN_NOTE, REPO, find_tool, header_comment, read_pictures,  # noqa: E402
                      solver_score, write_pictures)

SIZE = 5
PACKS = [f"pack{n}" for n in range(1, 16)]
NEAR = 2
QUALIFIERS = {"small", "big", "old", "outline", "letter", "digit", "mark", "sign", "pair",
              "front", "face", "cap", "handle"}


def subject(name):
    words = [w for w in re.split(r"[-_ ]", name) if w and not w.isdigit()]
    kept = [w for w in words if w not in QUALIFIERS] or words
    return " ".join(sorted(set(kept)))


def variants(rows):
    """Filled cells of every turn, mirror and one-cell move, on a canvas a cell wider."""
    cells = [(c, r) for r in range(SIZE) for c in range(SIZE) if rows[r][c] == "#"]
    out = []
    for t in range(8):
        turned = []
        for c, r in cells:
            x, y = c, r
            if t & 1:
                x = SIZE - 1 - x
            if t & 2:
                y = SIZE - 1 - y
            if t & 4:
                x, y = y, x
            turned.append((x, y))
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                out.append(frozenset((x + dx, y + dy) for x, y in turned))
    return out


def distance(a_rows, b_variants):
    a = frozenset((c, r) for r in range(SIZE) for c in range(SIZE) if a_rows[r][c] == "#")
    return min(len(a ^ v) for v in b_variants)


def pack_subjects(pictures_folder):
    """Subject sets per pack (all sizes), and of every 5x5 picture, sprites left out."""
    per_pack, of_five = {}, set()
    for path in glob.glob(os.path.join(pictures_folder, "*", "*.pics")):
        pack = os.path.basename(os.path.dirname(path))
        for name, note, _ in read_pictures(path):
            if PATTERN_NOTE.match(note):
                continue
            per_pack.setdefault(pack, set()).add(subject(name))
            if os.path.basename(path) == f"{SIZE}.pics":
                of_five.add(subject(name))
    return per_pack, of_five


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the nonogram-levels executable")
    parser.add_argument("--pictures", default=os.path.join(REPO, "tools", "content", "pictures"))
    args = parser.parse_args()
    tool = find_tool(args.tool)

    files = {}
    placed = []  # rows of every 5x5 picture that stays
    for path in sorted(glob.glob(os.path.join(args.pictures, "*", f"{SIZE}.pics"))):
        pack = os.path.basename(os.path.dirname(path))
        pictures = read_pictures(path)
        files[pack] = (path, pictures)
        # Sprites count too: one still standing must not be the symbol's twin.
        placed += [rows for _, _, rows in pictures]
    per_pack, of_five = pack_subjects(args.pictures)
    placed_variants = [variants(rows) for rows in placed]

    slots = {pack: [i for i, p in enumerate(files[pack][1]) if PATTERN_NOTE.match(p[1])]
             for pack in PACKS if pack in files}
    order = [pack for pack in PACKS if slots.get(pack)]
    turn = 0
    dealt = 0
    for name, rows in ICONS.items():
        if not order:
            break
        fill = sum(row.count("#") for row in rows) / (SIZE * SIZE)
        if not 0.15 <= fill <= 0.85 or subject(name) in of_five:
            continue
        if any(distance(rows, v) <= NEAR for v in placed_variants):
            continue
        if solver_score(tool, rows) is None:
            continue
        free = [p for p in order if subject(name) not in per_pack.get(p, set())]
        if not free:
            continue
        turn_pack = order[turn % len(order)]
        pack = turn_pack if turn_pack in free else free[0]
        path, pictures = files[pack]
        index = slots[pack].pop(0)
        pictures[index] = (name, "hand, symbol", list(rows))
        placed_variants.append(variants(rows))
        of_five.add(subject(name))
        per_pack.setdefault(pack, set()).add(subject(name))
        dealt += 1
        if not slots[pack]:
            order.remove(pack)
        turn += 1
    for pack in PACKS:
        if pack in files:
            path, pictures = files[pack]
            write_pictures(path, header_comment(path), pictures)
    left = sum(len(s) for s in slots.values())
    print(f"{dealt} sprites replaced by symbols; {left} sprites left")


if __name__ == "__main__":
    main()
