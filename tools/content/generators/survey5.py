#!/usr/bin/env python3
"""Lists what stands between the 5x5 pictures and a clean `nonogram-levels check`.

Reads every tools/content/pictures/*/5.pics and reports, without writing anything:
  - pictures line logic alone cannot finish, or filled under 15 % or over 85 %,
  - pairs of 5x5 pictures within two cells of each other once turned, mirrored or moved
    a cell (the same likeness the check warns about),
  - subjects two 5x5 pictures share, and 5x5 subjects a larger picture also shows
    (those the larger picture gives up, but it is worth knowing).
A letter that is another's mirror image (b and d, M and W) counts as a near pair.
Quicker to rerun than a full build while drawing. Exit code 1 when the 5x5 set has a
problem of its own (not counting subjects shared with larger pictures).

    tools/content/generators/survey5.py [--tool PATH] [--pictures DIR] [--quiet]
"""

import argparse
import glob
import os
import re
import subprocess
import sys

SIZE = 5
NEAR = 2
REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SOLVE_VERDICT = re.compile(r"^unique solution, .*line logic finishes it")

# The check's folding of names into subjects: synonyms become one word, and words that
# only say which kind of a thing are dropped while another word names it.
SYNONYMS = {
    "couch": "sofa", "armchair": "sofa", "cog": "gear", "purse": "handbag", "bag": "handbag",
    "home": "house", "cottage": "house", "fir": "tree", "evergreen": "tree",
    "television": "tv", "motorcycle": "motorbike", "popsicle": "ice-pop", "lolly": "pop",
    "trousers": "pants", "socks": "sock", "necktie": "tie", "mug": "cup", "tshirt": "shirt",
    "ufo": "saucer", "sailboat": "sail boat", "dice": "die", "notes": "note",
    "tortoise": "turtle", "earth": "globe", "automobile": "car", "puppy": "dog",
    "kitten": "cat", "bunny": "rabbit", "hare": "rabbit", "crescent": "moon",
}
QUALIFIERS = {
    "pine", "oak", "simple", "line", "classic", "crew", "steam", "filament", "open", "closed",
    "high", "hot", "folded", "chimney", "round", "large", "small", "big", "little", "happy",
    "flying", "music", "eighth", "sixteenth", "face", "weather", "text", "bite", "five", "six",
    "cup", "award",
}


def words_of(name):
    return [w for w in re.split(r"[-_ ]", name.lower()) if w]


def subject(name):
    words = []
    for word in words_of(name):
        if word.isdigit():
            continue
        for part in words_of(SYNONYMS.get(word, word)):
            words.append(part)
    kept = [w for w in words if w not in QUALIFIERS] or words
    return " ".join(sorted(set(kept)))


def read_pictures(path):
    """[(name, rows, line)] of a .pics file."""
    pictures, name, rows, start = [], None, [], 0
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("= "):
                name, rows, start = line[2:].split("|", 1)[0].strip(), [], lineno
            elif not line.strip() or line.startswith("#") and name is None:
                if name is not None:
                    pictures.append((name, rows, start))
                name = None
            else:
                rows.append(line)
    if name is not None:
        pictures.append((name, rows, start))
    return pictures


def cells_of(rows):
    return frozenset((c, r) for r, row in enumerate(rows) for c, ch in enumerate(row) if ch == "#")


def turned(cells, t):
    out = []
    for c, r in cells:
        x, y = c, r
        if t & 1:
            x = SIZE - 1 - x
        if t & 2:
            y = SIZE - 1 - y
        if t & 4:
            x, y = y, x
        out.append((x, y))
    return out


def variants(cells):
    return [frozenset((x + dx, y + dy) for x, y in turned(cells, t))
            for t in range(8) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]


def distance(a, b_variants):
    return min(len(a ^ v) for v in b_variants)


def runs(cells):
    return " ".join(str(len(run)) for run in "".join(cells).split(".") if run) or "0"


def line_solvable(tool, rows):
    cols = ["".join(r[c] for r in rows) for c in range(SIZE)]
    result = subprocess.run([tool, "solve", "rows: " + "/".join(runs(r) for r in rows),
                             "cols: " + "/".join(runs(c) for c in cols)],
                            capture_output=True, text=True)
    lines = result.stdout.splitlines()
    return (result.returncode == 0 and bool(lines) and SOLVE_VERDICT.match(lines[0]) is not None
            and lines[1:1 + SIZE] == list(rows))


def find_tool(explicit):
    if explicit:
        return explicit
    found = sorted(glob.glob(os.path.join(REPO, "build", "*", "tools", "nonogram-levels")))
    if not found:
        sys.exit("nonogram-levels not found: build it or pass --tool")
    return found[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the nonogram-levels executable")
    parser.add_argument("--pictures", default=os.path.join(REPO, "tools", "content", "pictures"))
    parser.add_argument("--quiet", action="store_true",
                        help="leave out subjects shared with larger pictures")
    args = parser.parse_args()
    tool = find_tool(args.tool)

    fives, larger = [], {}
    for path in sorted(glob.glob(os.path.join(args.pictures, "*", "*.pics"))):
        pack = os.path.basename(os.path.dirname(path))
        size = os.path.basename(path).split(".")[0]
        for name, rows, line in read_pictures(path):
            if size == str(SIZE):
                fives.append((f"{pack}/{name}", rows, f"{path}:{line}"))
            else:
                larger.setdefault(subject(name), []).append(f"{pack}/{size}/{name}")

    problems = 0
    for name, rows, where in fives:
        fill = sum(row.count("#") for row in rows) / (SIZE * SIZE)
        if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
            print(f"{where}: {name}: not {SIZE}x{SIZE}")
            problems += 1
        elif not 0.15 <= fill <= 0.85:
            print(f"{where}: {name}: {fill:.0%} filled")
            problems += 1
        elif not line_solvable(tool, rows):
            print(f"{where}: {name}: line logic alone does not finish it")
            problems += 1

    cells = [cells_of(rows) for _, rows, _ in fives]
    shapes = [variants(c) for c in cells]
    for i in range(len(fives)):
        for j in range(i):
            d = distance(cells[i], shapes[j])
            if d <= NEAR:
                print(f"near: {fives[i][0]} is {d} cell(s) from {fives[j][0]}")
                problems += 1

    by_subject = {}
    for name, _, _ in fives:
        by_subject.setdefault(subject(name.split("/")[1]), []).append(name)
    for key, names in sorted(by_subject.items()):
        if len(names) > 1:
            print(f"subject \"{key}\" twice at 5x5: {', '.join(names)}")
            problems += 1
        elif key in larger and not args.quiet:
            print(f"subject \"{key}\": {names[0]} and {', '.join(larger[key])}")
    print(f"{len(fives)} pictures, {problems} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
