#!/usr/bin/env python3
"""What the blind rounds say about the pictures shipped now.

  ledger.py [--levels DIR] [--size N] [--list recognised|failed|unjudged]

A verdict belongs to the drawing that was judged under its name: every round's key keeps the
cells of each picture as it was on the sheet, so a picture redrawn (or renamed) since counts as
unjudged.
The latest round that judged a drawing gives its verdict. Prints, per size, how many shipped
pictures were last judged recognised, last judged not recognised, and never judged.
"""
import argparse
import glob
import os
import re

import blind

HERE = os.path.dirname(os.path.abspath(__file__))


def round_number(path):
    return int(re.search(r"round(\d+)-key", path).group(1))


def judged_drawings(folder=HERE):
    """(size, cells, name) -> (round, verdict, guess, confidence) of the latest round that
    judged that drawing under that name."""
    latest = {}
    for key_path in sorted(glob.glob(os.path.join(folder, "round*-key.tsv")), key=round_number):
        number = round_number(key_path)
        results_path = key_path.replace("-key.tsv", "-results.tsv")
        if not os.path.exists(results_path):
            continue
        cells_of = {}
        for line in open(key_path, encoding="utf-8"):
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 5 and fields[4]:
                cells_of.setdefault(fields[2], []).append(fields[4])
        for line in open(results_path, encoding="utf-8"):
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            level_id, size, verdict = fields[0], int(fields[1]), fields[2]
            guess = fields[3] if len(fields) > 3 else ""
            confidence = fields[4] if len(fields) > 4 else ""
            # A name drawn twice on one round's sheets (candidates) takes its cells in order.
            drawings = cells_of.get(level_id, [])
            if not drawings:
                continue
            cells = drawings.pop(0)
            latest[(size, cells, blind.name_of(level_id))] = (number, verdict, guess, confidence)
    return latest


def shipped(levels_folder):
    return [(level["id"], level["size"], "".join("1" if c else "0" for c in level["cells"]))
            for level in blind.load_levels(levels_folder)]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", default=blind.LEVELS)
    parser.add_argument("--size", type=int)
    parser.add_argument("--list", choices=("recognised", "failed", "unjudged"))
    args = parser.parse_args()
    latest = judged_drawings()
    counts = {}
    for level_id, size, cells in shipped(args.levels):
        if args.size and size != args.size:
            continue
        found = latest.get((size, cells, blind.name_of(level_id)))
        state = "unjudged" if not found else (
            "recognised" if found[1] == "recognised" else "failed")
        counts.setdefault(size, {}).setdefault(state, 0)
        counts[size][state] += 1
        if args.list == state:
            print("%s\t%d\t%s" % (level_id, size, "\t".join(map(str, found)) if found else ""))
    if args.list:
        return
    print("| size | shipped | last judged recognised | last judged not | never judged |")
    print("|---|---|---|---|---|")
    for size in sorted(counts):
        c = counts[size]
        print("| %dx%d | %d | %d | %d | %d |" % (size, size, sum(c.values()), c.get("recognised", 0),
                                              c.get("failed", 0), c.get("unjudged", 0)))


if __name__ == "__main__":
    main()
