#!/usr/bin/env python3
"""Chooses every pack's 10x10 pictures, putting back the ones players named in blind rounds.

Candidates, best first: pictures judged "recognised" (the old drawings of round 2, recovered
from the commit that round judged, and the current drawings of round 3), then current drawings
nobody has judged, then the current ones judges missed. Among equals a "sure" guess beats a
"guess". A candidate gives way when its pack already shows its subject at another size (the
5x5s, the 15x15/20x20s, and the 15x15/20x20s players recognised that are coming back) or when
another pack's 10x10 already shows it. The result is then built and checked with
`nonogram-levels`; a 10x10 named in a warning or rejected by the build gives way to the next
candidate, until the 10x10s are named in no warning.

usage: tools/content/select10.py [--tool build/plain/tools/nonogram-levels] [--dry-run]
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
PICTURES = ROOT / "tools/content/pictures"
JUDGING = ROOT / "tools/content/judging"
ROUND2_COMMIT = "af0ece7"  # the set as round 2 judged it
PACKS = ["original"] + [f"pack{n}" for n in range(1, 16)]
SIZE = 10
CONFIDENCE_RANK = {"sure": 0, "guess": 1}


def parse_pics(text):
    """(comment lines at the top, [(name, source, rows)]) of one .pics text."""
    header, pictures, current = [], [], None
    for line in text.splitlines():
        if line.startswith("= "):
            name, _, source = line[2:].partition("|")
            current = (name.strip(), source.strip(), [])
            pictures.append(current)
        elif current is not None and re.fullmatch(r"[.#]+", line):
            current[2].append(line)
        elif current is None and line.startswith("#") and not re.fullmatch(r"[.#]+", line):
            header.append(line)
    return header, pictures


def level_id(pack, size, name):
    return f"o{size}-{name}" if pack == "original" else f"p{pack[4:]}-{size}-{name}"


def pack_of_id(level):
    """(pack, size, name) of a level identifier, or None."""
    m = re.fullmatch(r"o(\d+)-(.+)", level)
    if m:
        return "original", int(m[1]), m[2]
    m = re.fullmatch(r"p(\d+)-(\d+)-(.+)", level)
    return (f"pack{m[1]}", int(m[2]), m[3]) if m else None


def read_results(name):
    results = {}
    for line in (JUDGING / name).read_text().splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split("\t")
        results[fields[0]] = (fields[2], fields[4] if len(fields) > 4 else "")
    return results


def subject(name):
    # Close enough to the checker's folding to avoid most clashes; the check loop does the rest.
    return re.sub(r"(-\d+)+$", "", name)


def old_file(pack, size):
    return subprocess.run(["git", "show", f"{ROUND2_COMMIT}:tools/content/pictures/{pack}/{size}.pics"],
                          cwd=ROOT, capture_output=True, text=True, check=True).stdout


def candidates(round2, round3):
    """Every pack's 10x10 candidates, each (rank, pack, name, source, rows)."""
    found = []
    for pack in PACKS:
        _, old = parse_pics(old_file(pack, SIZE))
        for name, source, rows in old:
            verdict, confidence = round2.get(level_id(pack, SIZE, name), ("", ""))
            if verdict == "recognised":
                found.append(((0, CONFIDENCE_RANK.get(confidence, 2)), pack, name, source, rows))
        _, now = parse_pics((PICTURES / pack / f"{SIZE}.pics").read_text())
        for name, source, rows in now:
            verdict, confidence = round3.get(level_id(pack, SIZE, name), (None, ""))
            if verdict == "recognised":
                rank = (0, CONFIDENCE_RANK.get(confidence, 2))
            elif verdict is None:
                rank = (1, 0)
            else:
                rank = (2, 0)
            found.append((rank, pack, name, source, rows))
    return sorted(found, key=lambda c: c[0])  # stable: file order among equals


def taken_subjects(round2):
    """Subjects each pack shows at its other sizes, or will once its recognised 15x15/20x20 return."""
    taken = {}
    for pack in PACKS:
        small = {subject(n) for n, _, _ in parse_pics((PICTURES / pack / "5.pics").read_text())[1]}
        mine = set(small)
        for size in (15, 20):
            mine |= {subject(n) for n, _, _ in parse_pics((PICTURES / pack / f"{size}.pics").read_text())[1]}
            for name, _, _ in parse_pics(old_file(pack, size))[1]:
                if round2.get(level_id(pack, size, name), ("",))[0] == "recognised" and subject(name) not in small:
                    mine.add(subject(name))
        taken[pack] = mine
    return taken


def choose(found, taken, excluded):
    counts = {pack: (48 if pack == "original" else 16) for pack in PACKS}
    chosen = {pack: [] for pack in PACKS}
    shown = set()  # subjects at 10x10 anywhere
    grids = set()
    for cand in found:
        _, pack, name, _, rows = cand
        key = subject(name)
        if (len(chosen[pack]) >= counts[pack] or (pack, name) in excluded or key in taken[pack]
                or key in shown or tuple(rows) in grids or any(c[2] == name for c in chosen[pack])):
            continue
        chosen[pack].append(cand)
        shown.add(key)
        grids.add(tuple(rows))
    short = {p: counts[p] - len(c) for p, c in chosen.items() if len(c) < counts[p]}
    if short:
        sys.exit(f"select10: ran out of candidates: {short}")
    return chosen


def pics_text(header, chosen):
    lines = list(header)
    for _, _, name, source, rows in chosen:
        lines += ["", f"= {name} | {source}"] + rows
    return "\n".join(lines) + "\n"


def write_all(folder, chosen):
    for pack, pictures in chosen.items():
        header, _ = parse_pics((PICTURES / pack / f"{SIZE}.pics").read_text())
        (folder / pack / f"{SIZE}.pics").write_text(pics_text(header, pictures))


def losers(tool, chosen, rank_of):
    """Chosen 10x10s the build rejects or the check warns about (the weaker one of a pair)."""
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        shutil.copytree(PICTURES, tmp / "pictures")
        write_all(tmp / "pictures", chosen)
        build = subprocess.run([tool, "build", "--pictures", str(tmp / "pictures"), "--out", str(tmp / "levels")],
                               capture_output=True, text=True)
        out = set()
        for line in (build.stdout + build.stderr).splitlines():
            m = re.search(r"pictures/([a-z0-9]+)/10\.pics:\d+: error: picture \"([^\"]+)\"", line)
            if m:
                out.add((m[1], m[2]))
        check = subprocess.run([tool, "check", str(tmp / "levels"), "--quiet"], capture_output=True, text=True)
        for line in (check.stdout + check.stderr).splitlines():
            if ": warning: " not in line:
                continue
            ids = [pack_of_id(i) for i in re.findall(r'"([a-z0-9-]+)"', line)]
            ids = [i for i in ids if i]
            tens = [(p, n) for p, s, n in ids if s == SIZE]
            if not tens:
                continue
            if len(tens) == len(ids) and len(tens) > 1:
                tens = [max(tens, key=lambda pn: rank_of[pn])]  # two 10x10s: the weaker goes
            out |= set(tens)
        return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=str(ROOT / "build/plain/tools/nonogram-levels"))
    parser.add_argument("--dry-run", action="store_true")
    args = parser.parse_args()

    round2 = read_results("round2-results.tsv")
    round3 = read_results("round3-results.tsv")
    found = candidates(round2, round3)
    rank_of = {}
    for i, cand in enumerate(found):
        rank_of.setdefault((cand[1], cand[2]), (cand[0], i))
    taken = taken_subjects(round2)
    excluded = set()
    while True:
        chosen = choose(found, taken, excluded)
        bad = losers(args.tool, chosen, rank_of)
        if not bad:
            break
        print("giving way:", ", ".join(f"{p}/{n}" for p, n in sorted(bad)))
        excluded |= bad
    for pack in PACKS:
        tiers = [c[0][0] for c in chosen[pack]]
        print(f"{pack:9} recognised {tiers.count(0):2}  unjudged {tiers.count(1):2}  missed {tiers.count(2):2}")
    if not args.dry_run:
        write_all(PICTURES, chosen)


if __name__ == "__main__":
    main()
