#!/usr/bin/env python3
"""Blind judging of the shipped pictures.

  blind.py sheets --round DIR --key KEY [--seed S] [--per-size N | --all]
      draws a seeded sample of solved pictures, without names, into numbered contact sheets
      DIR/sheet-NN.png (40 cells each) and writes the answer key to KEY (keep it out of DIR),
      then DIR/READY listing the sheets.
  blind.py score --round DIR --key KEY --out RESULTS
      reads DIR/guesses-NN.txt ("number, guess, confidence" a line, tabs or commas), scores each guess
      against the picture's name and writes RESULTS (id, size, verdict, guess, confidence);
      prints the share per size of: recognised, only with the name, not recognisable.

A guess that shares a word (or a synonym) with the name is "recognised"; a guess of "?",
"none" or nothing, or given with confidence "none", is "not recognisable"; any other guess is
"only with the name": the judge saw a thing, just not this one.
"""
import argparse
import glob
import os
import random
import re
import struct
import zlib

LEVELS = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "levels")
PER_SHEET = 40
COLUMNS = 8
BOX = 160  # picture area of a cell in pixels
LABEL = 26
PAD = 14

DIGITS = {  # 3x5 pixel digits, row by row
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111",
}


def load_levels(folder):
    levels = []
    for path in sorted(glob.glob(os.path.join(folder, "*.txt"))):
        for line in open(path, encoding="utf-8"):
            fields = line.strip().split(",")
            # Packs 1 to 7 carry a name and a grade after the identifier.
            for skip in (1, 3):
                size = int(round((len(fields) - skip) ** 0.5))
                if size in (5, 10, 15, 20) and size * size == len(fields) - skip:
                    cells = fields[skip:]
                    break
            else:
                continue
            levels.append({"id": fields[0], "size": size, "cells": [c == "1" for c in cells]})
    return levels


def name_of(level_id):
    return re.sub(r"^(o\d+|p\d+-\d+)-", "", level_id)


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width:(y + 1) * width]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def draw_sheet(path, entries, first_number):
    rows = (len(entries) + COLUMNS - 1) // COLUMNS
    cell_w, cell_h = BOX + PAD, BOX + LABEL + PAD
    width, height = COLUMNS * cell_w + PAD, rows * cell_h + PAD
    pixels = bytearray([255]) * (width * height)

    def rect(x0, y0, w, h, shade):
        for y in range(y0, y0 + h):
            pixels[y * width + x0:y * width + x0 + w] = bytes([shade]) * w

    for index, level in enumerate(entries):
        x0 = PAD + (index % COLUMNS) * cell_w
        y0 = PAD + (index // COLUMNS) * cell_h
        for k, digit in enumerate(str(first_number + index)):
            for p, bit in enumerate(DIGITS[digit]):
                if bit == "1":
                    rect(x0 + k * 16 + (p % 3) * 4, y0 + (p // 3) * 4, 4, 4, 0)
        n = level["size"]
        px = BOX // n
        left, top = x0 + (BOX - px * n) // 2, y0 + LABEL
        rect(left - 2, top - 2, px * n + 4, px * n + 4, 170)
        rect(left, top, px * n, px * n, 255)
        for c in range(n):
            for r in range(n):
                if level["cells"][c * n + r]:
                    rect(left + c * px, top + r * px, px, px, 0)
    write_png(path, width, height, pixels)


def make_sheets(args):
    levels = load_levels(args.levels)
    rng = random.Random(args.seed)
    chosen = []
    for size in (5, 10, 15, 20):
        of_size = [level for level in levels if level["size"] == size]
        chosen += of_size if args.all else rng.sample(of_size, min(args.per_size, len(of_size)))
    rng.shuffle(chosen)
    os.makedirs(args.round, exist_ok=True)
    sheets = []
    with open(args.key, "w", encoding="utf-8") as key:
        for start in range(0, len(chosen), PER_SHEET):
            number = start // PER_SHEET + 1
            name = "sheet-%02d.png" % number
            draw_sheet(os.path.join(args.round, name), chosen[start:start + PER_SHEET], 1)
            sheets.append(name)
            for cell, level in enumerate(chosen[start:start + PER_SHEET], 1):
                # The cells tie a verdict to the drawing judged, not to a name drawn anew later.
                key.write("%02d\t%d\t%s\t%d\t%s\n" % (
                    number, cell, level["id"], level["size"],
                    "".join("1" if c else "0" for c in level["cells"])))
    with open(os.path.join(args.round, "READY"), "w", encoding="utf-8") as ready:
        ready.write("".join(sheet + "\n" for sheet in sheets))
    print("%d pictures on %d sheets in %s" % (len(chosen), len(sheets), args.round))


SYNONYMS = [
    {"couch", "sofa", "armchair", "seat", "chair"}, {"gear", "cog"},
    {"purse", "handbag", "bag"}, {"house", "home", "hut", "cottage", "building"},
    {"cup", "mug"}, {"boat", "ship", "sailboat"}, {"tv", "television", "screen"},
    {"ufo", "saucer"}, {"note", "music"}, {"lightning", "bolt", "thunder"},
    {"tree", "pine", "fir"}, {"bunny", "rabbit", "hare"}, {"star", "sparkle"},
    {"rocket", "spaceship"}, {"car", "automobile"}, {"plane", "airplane", "aeroplane", "jet"},
    {"smile", "smiley", "face"}, {"die", "dice"}, {"bike", "bicycle"},
    {"motorbike", "motorcycle"}, {"drop", "droplet", "raindrop"}, {"flame", "fire"},
    {"galleon", "ship"}, {"bugle", "trumpet"}, {"thumbtack", "pushpin", "pin"},
    {"gamepad", "controller"}, {"movie", "film", "reel", "roll"}, {"weather", "sun"},
]


DIGIT_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]

# Words that say what kind of thing a picture is, not which: "number 3" does not name a nine,
# nor "dollar sign" a euro sign, nor "question mark" an exclamation mark.
GENERIC = {"letter", "number", "digit", "sign", "symbol", "mark", "lowercase", "capital",
           "uppercase", "small", "shape", "icon", "word"}

TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]
TEENS = ["ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
         "eighteen", "nineteen"]


def number_value(text):
    """The number a name or a guess says ("number-twenty-one", "21", "number 3"), or None."""
    digits = re.search(r"\d+", text)
    if digits:
        return int(digits.group())
    value = None
    for word in re.findall(r"[a-z]+", text.lower()):
        if word in DIGIT_WORDS:
            value = (value or 0) + DIGIT_WORDS.index(word)
        elif word in TEENS:
            value = (value or 0) + 10 + TEENS.index(word)
        elif word in TENS[2:]:
            value = (value or 0) + 10 * TENS.index(word)
    return value


def words(text):
    text = re.sub(r"\d", lambda digit: " %s " % DIGIT_WORDS[int(digit.group())], text.lower())
    found = set()
    for word in re.findall(r"[a-z]+", text):
        found.add(word[:-1] if len(word) > 3 and word.endswith("s") else word)
    for group in SYNONYMS:
        if found & group:
            found |= group
    return found


def verdict(name, guess, confidence):
    guess = guess.strip()
    if guess in ("", "?", "-") or guess.lower() in ("none", "nothing", "no idea") or \
            confidence.strip().lower() == "none":
        return "not recognisable"
    named_words = words(name.replace("-", " "))
    guessed = words(guess)
    if "number" in named_words and number_value(name.replace("-", " ")) is not None:
        # A number is named only by that number: "31" does not name a twenty-one.
        said = number_value(guess)
        return "recognised" if said == number_value(name.replace("-", " ")) else \
            "only with the name"
    if "letter" in named_words:
        # A letter is named only by that letter.
        letters = {w for w in named_words if len(w) == 1}
        return "recognised" if letters & guessed else "only with the name"
    named = {w for w in named_words if len(w) >= 2} - GENERIC or named_words
    guessed -= GENERIC
    if named & guessed:
        return "recognised"
    # "stepladder" for a ladder, "sun" for sunny weather
    if any(len(a) >= 3 and len(b) >= 3 and (a in b or b in a) for a in named for b in guessed):
        return "recognised"
    return "only with the name"


def score(args):
    key = {}
    for line in open(args.key, encoding="utf-8"):
        sheet, cell, level_id, size = line.rstrip("\n").split("\t")[:4]
        key[(int(sheet), int(cell))] = (level_id, int(size))
    guesses = {}
    for path in sorted(glob.glob(os.path.join(args.round, "guesses-*.txt"))):
        sheet = int(re.search(r"guesses-(\d+)", path).group(1))
        for line in open(path, encoding="utf-8"):
            # Tab-separated when a tab is there (a guess may hold commas), else commas.
            parts = [part.strip() for part in line.split("\t" if "\t" in line else ",")]
            if not parts[0].isdigit():
                continue
            guess = parts[1] if len(parts) > 1 else ""
            confidence = ",".join(parts[2:]) if len(parts) > 2 else ""
            guesses[(sheet, int(parts[0]))] = (guess, confidence)
    totals = {}
    with open(args.out, "w", encoding="utf-8") as out:
        out.write("# id\tsize\tverdict\tguess\tconfidence\n")
        for place in sorted(key):
            level_id, size = key[place]
            if place not in guesses:
                continue
            guess, confidence = guesses[place]
            result = verdict(name_of(level_id), guess, confidence)
            out.write("%s\t%d\t%s\t%s\t%s\n" % (level_id, size, result, guess, confidence))
            totals.setdefault(size, {}).setdefault(result, 0)
            totals[size][result] += 1
    print("| size | judged | recognised | only with the name | not recognisable |")
    print("|---|---|---|---|---|")
    for size in sorted(totals):
        counts = totals[size]
        judged = sum(counts.values())
        share = [100.0 * counts.get(v, 0) / judged for v in
                 ("recognised", "only with the name", "not recognisable")]
        print("| %dx%d | %d | %.0f %% | %.0f %% | %.0f %% |" % ((size, size, judged) + tuple(share)))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    sheets = sub.add_parser("sheets")
    sheets.add_argument("--round", required=True)
    sheets.add_argument("--key", required=True)
    sheets.add_argument("--seed", type=int, default=1)
    sheets.add_argument("--per-size", type=int, default=40)
    sheets.add_argument("--all", action="store_true")
    sheets.add_argument("--levels", default=LEVELS)
    scoring = sub.add_parser("score")
    scoring.add_argument("--round", required=True)
    scoring.add_argument("--key", required=True)
    scoring.add_argument("--out", required=True)
    args = parser.parse_args()
    if os.path.abspath(args.key).startswith(os.path.abspath(args.round) + os.sep):
        parser.error("keep the key outside the round folder the judges read")
    make_sheets(args) if args.command == "sheets" else score(args)


if __name__ == "__main__":
    main()
