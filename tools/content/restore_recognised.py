#!/usr/bin/env python3
"""Chooses the 15x15 and 20x20 icon lists so that pictures players named in a blind round
come back, then rebuilds the set until `check` has nothing left to say.

    tools/content/restore_recognised.py BASE_COMMIT PATH/TO/nonogram-levels

Per pack and size the candidates are, in this order: pictures of BASE_COMMIT that were
"recognised" in round 2 (surely named before guessed), current pictures nobody has judged,
then current pictures judged "only with the name" and last "not recognisable". Each
`<pack>/<size>.list` is rewritten with the candidates in that order (the ones past the
pack's count are spares for build.sh). Whenever `check` warns about one of these pictures,
it gives way: to a 5x5 or 10x10 always, to another candidate when that one ranks higher.
"""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PACKS = ["original"] + [f"pack{n}" for n in range(1, 16)]
SIZES = ["15", "20"]
# New spares where the ranked pictures run out once clashes are taken away.
SPARES = {("pack8", "15"): ["mdi:go-kart name=go-kart", "mdi:rickshaw name=rickshaw",
                            "mdi:car-sports name=sports-car", "mdi:unicycle name=unicycle"]}
# Unjudged pictures that did not read as their name on the contact sheets: behind the spares.
UNCLEAR = {("original", "15"): {"champagne"}, ("pack1", "15"): {"ostrich"},
           ("pack6", "15"): {"propeller"},
           ("pack10", "15"): {"remote-control", "laundry-basket", "cradle"},
           ("pack10", "20"): {"desk", "chandelier", "coffee-maker"},
           ("pack12", "15"): {"grail", "banner"}}
VERDICT_TIER = {"only with the name": 2, "not recognisable": 3}


def prefix(pack, size):
    return f"o{size}-" if pack == "original" else f"p{pack[4:]}-{size}-"


def parse_pics(text):
    """name -> grid rows."""
    pictures, name = {}, None
    for line in text.splitlines():
        if line.startswith("= "):
            name = line[2:].split("|")[0].strip()
            pictures[name] = []
        elif name and line and line[0] in "#.":
            pictures[name].append(line)
    return pictures


def parse_list(text):
    """name -> list line."""
    lines = {}
    for line in text.splitlines():
        found = re.search(r"\bname=(\S+)", line)
        if found and not line.lstrip().startswith("#"):
            lines.setdefault(found.group(1), line.strip())
    return lines


def at_base(base, path):
    return subprocess.run(["git", "-C", str(ROOT), "show", f"{base}:{path}"],
                          capture_output=True, text=True, check=True).stdout


def load_verdicts():
    verdicts = {}
    for line in (ROOT / "tools/content/judging/round2-results.tsv").read_text().splitlines():
        fields = line.split("\t")
        if len(fields) >= 5 and not line.startswith("#"):
            verdicts[fields[0]] = (fields[2], fields[4])
    return verdicts


def candidates(base, pack, size, verdicts):
    """Ranked candidates as (tier, name, list line)."""
    pics = f"tools/content/pictures/{pack}/{size}.pics"
    lst = f"tools/content/icons/{pack}/{size}.list"
    old_grids, old_lines = parse_pics(at_base(base, pics)), parse_list(at_base(base, lst))
    grids = parse_pics((ROOT / pics).read_text())
    lines = parse_list((ROOT / lst).read_text())
    ranked = []
    for name in old_grids:
        verdict, confidence = verdicts.get(prefix(pack, size) + name, ("", ""))
        if verdict == "recognised" and name in old_lines:
            ranked.append((0 if confidence == "sure" else 1, name, old_lines[name]))
    for name in grids:
        if name not in lines:
            continue
        verdict, _ = verdicts.get(prefix(pack, size) + name, ("", ""))
        judged = name in old_grids and old_grids[name] == grids[name]
        if judged and verdict == "recognised":
            continue  # already ranked from the base commit
        unclear = name in UNCLEAR.get((pack, size), set())
        tier = 2 + VERDICT_TIER.get(verdict, 1) if judged else 3 if unclear else 2
        ranked.append((tier, name, lines[name]))
    for line in SPARES.get((pack, size), []):
        ranked.append((2, re.search(r"name=(\S+)", line).group(1), line))
    seen, out = set(), []
    for tier, name, line in sorted(ranked, key=lambda c: c[0]):
        if name not in seen:
            seen.add(name)
            out.append((tier, name, line))
    return out


def id_size(level_id):
    found = re.match(r"o(\d+)-|p\d+-(\d+)-", level_id)
    return (found.group(1) or found.group(2)) if found else ""


def id_place(level_id):
    found = re.match(r"o(\d+)-(.*)|p(\d+)-(\d+)-(.*)", level_id)
    if found.group(1):
        return "original", found.group(1), found.group(2)
    return f"pack{found.group(3)}", found.group(4), found.group(5)


def write_lists(ranked, dropped):
    for (pack, size), cands in ranked.items():
        keep = [line for _, name, line in cands if (pack, size, name) not in dropped]
        (ROOT / f"tools/content/icons/{pack}/{size}.list").write_text("\n".join(keep) + "\n")


def rebuild(tool):
    subprocess.run([str(ROOT / "tools/content/icons/build.sh"), tool], cwd=ROOT,
                   capture_output=True, text=True)
    subprocess.run([tool, "build"], cwd=ROOT, capture_output=True, text=True, check=True)
    result = subprocess.run([tool, "check", "--quiet"], cwd=ROOT, capture_output=True, text=True)
    return [l for l in (result.stdout + result.stderr).splitlines() if "warning:" in l]


def main():
    base, tool = sys.argv[1], str(Path(sys.argv[2]).resolve())
    verdicts = load_verdicts()
    ranked = {(p, s): candidates(base, p, s, verdicts) for p in PACKS for s in SIZES}
    rank_of = {(p, s, name): (tier, i) for (p, s), c in ranked.items()
               for i, (tier, name, _) in enumerate(c)}
    dropped = set()
    for _ in range(40):
        write_lists(ranked, dropped)
        warnings = rebuild(tool)
        print(f"{len(warnings)} warning(s)", flush=True)
        changed = False
        for warning in warnings:
            ids = re.findall(r'"((?:o\d+|p\d+-\d+)-[a-z0-9-]+)"', warning)
            mine = [i for i in ids if id_size(i) in SIZES]
            if not mine:
                print("  not mine:", warning)
                continue
            # Alone against a 5x5 or 10x10 it gives way; between two of ours the lower rank does.
            loser = max((id_place(i) for i in mine), key=lambda p: rank_of.get(p, (9, 0)))
            if loser not in dropped:
                print("  drop", loser, rank_of.get(loser), "<-", warning.split("warning: ")[1][:110])
                dropped.add(loser)
                changed = True
        if not changed:
            break
    for (pack, size), cands in ranked.items():
        shipped = parse_pics((ROOT / f"tools/content/pictures/{pack}/{size}.pics").read_text())
        tiers = [t for t, name, _ in cands if name in shipped]
        print(pack, size, "tiers", {t: tiers.count(t) for t in sorted(set(tiers))})


if __name__ == "__main__":
    main()
