#!/usr/bin/env python3
"""Candidate drawings for pictures that failed a blind round: check them, judge them, install.

Candidate files are picture sources named <pack>-<size>.pics (pack original, pack1 ... pack15),
whose entries name the shipped picture they would replace:

  = kettle | hand | for teapot
  #####...
  ...

For 15x15 and 20x20 (made from icon sets) the source is the list request, so that installing
can put it into tools/content/icons/<pack>/<size>.list:

  = owl | mdi:owl t=0.4 | for cow

  candidates.py check FILE...
      builds every candidate with nonogram-levels (line-solvable, unique, 15-85 % filled) and
      reports, besides, a candidate whose slot is missing, whose name the pack or the size
      already uses, or which lies within the near-repeat distance of a shipped picture.
  candidates.py sheets FILE... --round DIR --key KEY [--seed S] [--with-unjudged]
      draws the good candidates (and, with --with-unjudged, every shipped picture no round has
      judged yet) on blind contact sheets, like blind.py sheets.
  candidates.py install FILE...
      for every slot, the first candidate a blind round judged "recognised" (sure before guess;
      the rounds' keys in this folder hold the drawings judged) replaces the shipped picture;
      prints what it did. Rebuild the levels and run check afterwards.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

import blind

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
PICTURES = os.path.join(ROOT, "tools", "content", "pictures")
ICONS = os.path.join(ROOT, "tools", "content", "icons")
PACKS = ["original"] + ["pack%d" % n for n in range(1, 16)]


def read_pics(path):
    """[(name, source, rows, first line number)] of a picture source file."""
    entries, current = [], None
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if line.startswith("="):
            parts = [part.strip() for part in line[1:].split("|")]
            current = {"name": parts[0], "source": parts[1] if len(parts) > 1 else "",
                       "slot": "", "rows": [], "line": number}
            for part in parts[2:]:
                if part.startswith("for "):
                    current["slot"] = part[4:].strip()
            entries.append(current)
        elif current is not None and line and line[0] in "#." and not line.startswith("# "):
            current["rows"].append(line)
        elif not line:
            current = None
    return entries


def cells_of(rows):
    """Column by column, as the level lines and the blind keys hold them."""
    size = len(rows)
    return "".join("1" if rows[r][c] == "#" else "0" for c in range(size) for r in range(size))


def level_id(pack, size, name):
    return ("o%d-%s" % (size, name)) if pack == "original" else (
        "p%s-%d-%s" % (pack[4:], size, name))


def candidate_files(paths):
    found = []
    for path in paths:
        match = re.fullmatch(r"(original|pack\d+)-(5|10|15|20)\.pics", os.path.basename(path))
        if not match or match.group(1) not in PACKS:
            sys.exit("%s: name candidate files <pack>-<size>.pics" % path)
        pack, size = match.group(1), int(match.group(2))
        for entry in read_pics(path):
            entry.update(pack=pack, size=size, file=path)
            found.append(entry)
    return found


def subject(name):
    return " ".join(sorted(w for w in name.split("-") if not w.isdigit()))


def shipped_pictures():
    pictures = []
    for pack in PACKS:
        for size in (5, 10, 15, 20):
            path = os.path.join(PICTURES, pack, "%d.pics" % size)
            for entry in read_pics(path):
                entry.update(pack=pack, size=size)
                pictures.append(entry)
    return pictures


def transforms(grid, size):
    """The eight turns and mirrors of a set of (row, column) cells."""
    out = []
    for turn in range(4):
        for mirror in (False, True):
            cells = set()
            for r, c in grid:
                for _ in range(turn):
                    r, c = c, size - 1 - r
                if mirror:
                    c = size - 1 - c
                cells.add((r, c))
            out.append(cells)
    return out


def likeness(a_rows, b_rows):
    size = len(a_rows)
    a = {(r, c) for r in range(size) for c in range(size) if a_rows[r][c] == "#"}
    b = {(r, c) for r in range(size) for c in range(size) if b_rows[r][c] == "#"}
    best = size * size
    for turned in transforms(b, size):
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                moved = {(r + dr, c + dc) for r, c in turned}
                best = min(best, len(a ^ moved))
    return best


def near_repeat_limit(size):
    return max(2, size * size // 50)


def build_problems(candidates, tool):
    """Candidate -> the builder's complaint, from a dry run over the candidates alone."""
    problems = {}
    with tempfile.TemporaryDirectory() as folder:
        where = {}
        for pack in PACKS:
            for size in (5, 10, 15, 20):
                mine = [c for c in candidates if c["pack"] == pack and c["size"] == size]
                if not mine:
                    continue
                os.makedirs(os.path.join(folder, pack), exist_ok=True)
                path = os.path.join(folder, pack, "%d.pics" % size)
                with open(path, "w", encoding="utf-8") as out:
                    line = 1
                    for c in mine:
                        out.write("= %s | %s\n" % (c["name"], c["source"] or "hand"))
                        where[(path, line)] = c
                        out.write("\n".join(c["rows"]) + "\n\n")
                        line += len(c["rows"]) + 2
        run = subprocess.run([tool, "build", "--pictures", folder, "--out",
                              os.path.join(folder, "out"), "--dry-run"],
                             capture_output=True, text=True)
        for text in run.stderr.splitlines():
            match = re.match(r"(.*?):(\d+): (?:error|warning): (.*)", text)
            if not match:
                continue
            path, line = match.group(1), int(match.group(2))
            # The builder names the line of the rows it stopped at; find the entry holding it.
            for (entry_path, first), c in where.items():
                if entry_path == path and first <= line <= first + len(c["rows"]):
                    # A grid repeated among a slot's own variants is not a fault of the drawing.
                    if "repeat" not in match.group(3):
                        problems.setdefault(id(c), []).append(match.group(3))
    return problems


def check(candidates, tool):
    shipped = shipped_pictures()
    problems = build_problems(candidates, tool)
    good = []
    for c in candidates:
        why = list(problems.get(id(c), []))
        size = c["size"]
        if len(c["rows"]) != size or any(len(row) != size for row in c["rows"]):
            why.append("is not %dx%d" % (size, size))
        else:
            slot = [p for p in shipped if p["pack"] == c["pack"] and p["size"] == size and
                    p["name"] == c["slot"]]
            if not slot:
                why.append("its slot \"%s\" is not a shipped %s %dx%d picture" %
                           (c["slot"], c["pack"], size, size))
            why += conflicts(c, shipped, (c["pack"], size, c["slot"]))
        if why:
            print("%s:%d: %s: %s" % (c["file"], c["line"], c["name"], "; ".join(why)))
        else:
            good.append(c)
    print("%d of %d candidates good" % (len(good), len(candidates)))
    return good


def make_sheets(args, candidates):
    good = check(candidates, args.tool)
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "candidates.txt"), "w", encoding="utf-8") as out:
            for c in good:
                out.write("%s,%s\n" % (level_id(c["pack"], c["size"], c["name"]),
                                       ",".join(cells_of(c["rows"]))))
            if args.with_unjudged:
                import ledger
                latest = ledger.judged_drawings()
                for lid, size, cells in ledger.shipped(blind.LEVELS):
                    if (size, cells, blind.name_of(lid)) not in latest:
                        out.write("%s,%s\n" % (lid, ",".join(cells)))
        args.levels, args.all = folder, True
        blind.make_sheets(args)


def conflicts(c, pictures, slot):
    """Why candidate c cannot join pictures in place of slot (pack, size, name); [] when it can."""
    why = []
    for p in pictures:
        if (p["pack"], p["size"], p["name"]) == slot:
            continue
        if subject(p["name"]) == subject(c["name"]) and (
                p["pack"] == c["pack"] or p["size"] == c["size"]):
            why.append("%s %dx%d already shows \"%s\"" % (p["pack"], p["size"], p["size"],
                                                         p["name"]))
        if p["size"] == c["size"] and len(p["rows"]) == c["size"]:
            distance = likeness(c["rows"], p["rows"])
            if distance <= near_repeat_limit(c["size"]):
                why.append("%d cell(s) from %s \"%s\"" % (distance, p["pack"], p["name"]))
    return why


def install(args, candidates):
    import ledger
    latest = ledger.judged_drawings()
    named = {}
    for c in candidates:
        found = latest.get((c["size"], cells_of(c["rows"]), c["name"]))
        if found and found[1] == "recognised":
            named.setdefault((c["pack"], c["size"], c["slot"]), []).append(
                (0 if found[3] == "sure" else 1, c))
    pictures = shipped_pictures()
    shipped_slots = {(p["pack"], p["size"], p["name"]) for p in pictures}
    replaced = 0
    # Slots with a single named candidate go first, so a spare elsewhere gives way to them.
    for slot in sorted(named, key=lambda s: (len(named[s]), s)):
        if slot not in shipped_slots:
            print("%s %dx%d: no shipped \"%s\" any more" % (slot[0], slot[1], slot[1], slot[2]))
            continue
        # "sure" readings first, then in the order the files give (the sort is stable).
        for _, c in sorted(named[slot], key=lambda entry: entry[0]):
            why = conflicts(c, pictures, slot)
            if why:
                print("%s %dx%d: %s not for %s: %s" % (slot[0], slot[1], slot[1], c["name"],
                                                      slot[2], "; ".join(why)))
                continue
            replace_in_source(slot[0], slot[1], slot[2], c)
            for p in pictures:
                if (p["pack"], p["size"], p["name"]) == slot:
                    p.update(name=c["name"], rows=c["rows"])
            print("%s %dx%d: %s -> %s" % (slot[0], slot[1], slot[1], slot[2], c["name"]))
            replaced += 1
            break
    print("%d pictures replaced" % replaced)


def replace_in_source(pack, size, slot, c):
    path = os.path.join(PICTURES, pack, "%d.pics" % size)
    lines = open(path, encoding="utf-8").read().split("\n")
    start = next(i for i, line in enumerate(lines)
                 if line.startswith("=") and line[1:].split("|")[0].strip() == slot)
    end = start + 1
    while end < len(lines) and lines[end] and lines[end][0] in "#.":
        end += 1
    source = c["source"] or "hand"
    if size >= 15:
        # The .pics of the larger sizes are rebuilt from the icon lists: keep the list in step.
        request = source.split()
        list_path = os.path.join(ICONS, pack, "%d.list" % size)
        rows = open(list_path, encoding="utf-8").read().split("\n")
        for i, row in enumerate(rows):
            if re.search(r"\bname=%s\b" % re.escape(slot), row):
                rows[i] = " ".join([request[0], "name=" + c["name"]] + request[1:])
                break
        open(list_path, "w", encoding="utf-8").write("\n".join(rows))
        threshold = re.search(r"t=([0-9.]+)", source)
        source = "%s (threshold %.2f)" % (request[0], float(threshold.group(1)) if threshold
                                          else 0.5)
    lines[start:end] = ["= %s | %s" % (c["name"], source)] + c["rows"]
    open(path, "w", encoding="utf-8").write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    for name in ("check", "sheets", "install"):
        command = sub.add_parser(name)
        command.add_argument("files", nargs="*")
        command.add_argument("--tool", default=os.path.join(ROOT, "build", "plain", "tools",
                                                            "nonogram-levels"))
    sheets = sub.choices["sheets"]
    sheets.add_argument("--round", required=True)
    sheets.add_argument("--key", required=True)
    sheets.add_argument("--seed", type=int, default=1)
    sheets.add_argument("--with-unjudged", action="store_true")
    args = parser.parse_args()
    candidates = candidate_files(args.files)
    if args.command == "check":
        check(candidates, args.tool)
    elif args.command == "sheets":
        if os.path.abspath(args.key).startswith(os.path.abspath(args.round) + os.sep):
            parser.error("keep the key outside the round folder the judges read")
        make_sheets(args, candidates)
    else:
        install(args, candidates)


if __name__ == "__main__":
    main()
