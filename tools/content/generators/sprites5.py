#!/usr/bin/env python3
"""Tops up each numbered pack's 5x5 pictures with mirror-symmetric sprites.

Every pack/5.pics keeps the pictures drawn by hand; the sprites this script wrote last time
(source note "pattern seed N") are thrown away and drawn again, so running it twice gives
the same files. Each sprite comes from its own seed, so any one of them can be redrawn
from its note alone.

The solver is not repeated here: every candidate goes through `nonogram-levels solve`,
and only sprites that line logic alone finishes are kept.

    tools/content/generators/sprites5.py [--tool PATH] [--pictures DIR] [--check]
"""

import argparse
import glob
import os
import random
import re
import subprocess
import sys

SIZE = 5
PER_PACK = 16
PACKS = [f"pack{n}" for n in range(1, 16)]
# Candidates looked at per pack before picking: enough accepted sprites to spread the
# picks over the difficulty range.
POOL = 48
MAX_TRIES = 4000
PATTERN_NOTE = re.compile(r"^pattern seed (\d+)$")
SOLVE_VERDICT = re.compile(r"^unique solution, .*line logic finishes it .*score (\d+)\)$")

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def read_pictures(path):
    """Returns [(name, note, rows)] of a .pics file, [] when it does not exist."""
    if not os.path.exists(path):
        return []
    pictures = []
    name = note = None
    rows = []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("= "):
                header = line[2:].split("|", 1)
                name = header[0].strip()
                note = header[1].strip() if len(header) > 1 else ""
                rows = []
                continue
            if line.startswith("#") and name is None:
                continue
            if not line.strip():
                if name is not None:
                    pictures.append((name, note, rows))
                name = None
                continue
            if name is None:
                sys.exit(f"{path}:{lineno}: picture row outside a picture")
            rows.append(line)
    if name is not None:
        pictures.append((name, note, rows))
    return pictures


def header_comment(path):
    """The leading comment lines of an existing file, so hand-written notes survive."""
    if not os.path.exists(path):
        return []
    lines = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            if not raw.startswith("#"):
                break
            lines.append(raw.rstrip("\n"))
    return lines


def grid_key(rows):
    return tuple(rows)


def all_orientations(rows):
    """The grid under every rotation and reflection, so a sprite cannot repeat a picture
    seen in a mirror."""
    grid = [list(r) for r in rows]
    out = []
    for _ in range(4):
        grid = [list(r) for r in zip(*grid[::-1])]
        out.append(tuple("".join(r) for r in grid))
        out.append(tuple("".join(r[::-1]) for r in grid))
    return out


def runs(cells):
    out, count = [], 0
    for c in cells:
        if c == "#":
            count += 1
        elif count:
            out.append(count)
            count = 0
    if count:
        out.append(count)
    return " ".join(map(str, out)) or "0"


def clue_text(rows):
    cols = ["".join(r[c] for r in rows) for c in range(SIZE)]
    return ("rows: " + "/".join(runs(r) for r in rows),
            "cols: " + "/".join(runs(c) for c in cols))


def solver_score(tool, rows):
    """The solver's difficulty score when line logic alone finishes the sprite, else None."""
    result = subprocess.run([tool, "solve", *clue_text(rows)], capture_output=True, text=True)
    if result.returncode == 2:
        sys.exit(f"solve rejected its input: {result.stderr.strip()}")
    lines = result.stdout.splitlines()
    if result.returncode != 0 or not lines:
        return None
    verdict = SOLVE_VERDICT.match(lines[0])
    if not verdict or lines[1:1 + SIZE] != list(rows):
        return None
    return int(verdict.group(1))


def connected(rows):
    cells = {(r, c) for r in range(SIZE) for c in range(SIZE) if rows[r][c] == "#"}
    if not cells:
        return False
    todo = [next(iter(cells))]
    seen = set(todo)
    while todo:
        r, c = todo.pop()
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                n = (r + dr, c + dc)
                if n in cells and n not in seen:
                    seen.add(n)
                    todo.append(n)
    return len(seen) == len(cells)


def draw_sprite(seed):
    """A left half and centre column at random, mirrored; None when it does not look like a
    sprite (gaps at the edges, loose pieces, too thin or too solid)."""
    rng = random.Random(seed)
    density = rng.uniform(0.40, 0.68)
    rows = []
    for _ in range(SIZE):
        half = "".join("#" if rng.random() < density else "." for _ in range(SIZE // 2 + 1))
        rows.append(half + half[-2::-1])
    filled = sum(r.count("#") for r in rows)
    if not 0.32 <= filled / (SIZE * SIZE) <= 0.76:
        return None
    if any("#" not in r for r in rows) or all(r[0] == "." for r in rows):
        return None
    if sum(1 for r in rows if r == "#" * SIZE) > 1:
        return None
    if not connected(rows):
        return None
    return tuple(rows)


def pick_spread(pool, count):
    """`count` sprites spread evenly over the pool sorted by difficulty, so a pack runs from
    easy to hard rather than bunching at one end."""
    pool = sorted(pool, key=lambda p: (p[0], p[1]))
    if count <= 0:
        return []
    if len(pool) <= count:
        return pool
    if count == 1:
        return [pool[len(pool) // 2]]
    step = (len(pool) - 1) / (count - 1)
    return [pool[round(i * step)] for i in range(count)]


def find_tool(explicit):
    if explicit:
        if not os.access(explicit, os.X_OK):
            sys.exit(f"{explicit}: not an executable nonogram-levels")
        return explicit
    found = sorted(glob.glob(os.path.join(REPO, "build", "*", "tools", "nonogram-levels")))
    if not found:
        sys.exit("nonogram-levels not found: build it or pass --tool")
    return found[0]


def write_pictures(path, comment, pictures):
    lines = list(comment) or [f"# {SIZE}x{SIZE} pictures."]
    for name, note, rows in pictures:
        lines.append("")
        lines.append(f"= {name} | {note}" if note else f"= {name}")
        lines.extend(rows)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the nonogram-levels executable")
    parser.add_argument("--pictures", default=os.path.join(REPO, "tools", "content", "pictures"))
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a file differs from what would be written")
    args = parser.parse_args()
    tool = find_tool(args.tool)

    # Every grid already in use, in any pack and any orientation, is off limits; the hand
    # pictures of all packs are known before any sprite is drawn.
    kept = {}
    used = set()
    for path in sorted(glob.glob(os.path.join(args.pictures, "*", f"{SIZE}.pics"))):
        pack = os.path.basename(os.path.dirname(path))
        hand = [p for p in read_pictures(path) if not PATTERN_NOTE.match(p[1])]
        if pack in PACKS:
            kept[pack] = hand
        for _, _, rows in hand:
            used.update(all_orientations(rows))

    stale = []
    for number, pack in enumerate(PACKS, 1):
        path = os.path.join(args.pictures, pack, f"{SIZE}.pics")
        hand = kept.get(pack, [])
        wanted = PER_PACK - len(hand)
        pool = []
        pool_grids = set()
        tries = 0
        while len(pool) < max(POOL, wanted) and tries < MAX_TRIES:
            seed = number * 10000 + tries
            tries += 1
            rows = draw_sprite(seed)
            if rows is None or rows in used or rows in pool_grids:
                continue
            if any(o in used or o in pool_grids for o in all_orientations(rows)):
                continue
            score = solver_score(tool, rows)
            if score is None:
                continue
            pool.append((score, seed, rows))
            pool_grids.add(rows)
        picks = pick_spread(pool, wanted)
        if len(picks) < wanted:
            sys.exit(f"{pack}: only {len(picks)} of {wanted} sprites after {tries} tries")
        sprites = []
        for score, seed, rows in sorted(picks, key=lambda p: p[1]):
            used.update(all_orientations(rows))
            sprites.append((f"sprite-{seed}", f"pattern seed {seed}", list(rows)))
        pictures = hand + sprites
        if args.check:
            if read_pictures(path) != pictures:
                stale.append(path)
            continue
        write_pictures(path, header_comment(path), pictures)
        print(f"{pack}: {len(hand)} hand + {len(sprites)} sprites "
              f"(scores {min(p[0] for p in picks)}..{max(p[0] for p in picks)})")
    if stale:
        sys.exit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
