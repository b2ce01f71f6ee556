"""Paths and small writers shared by the board art scripts."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")
SOUNDS = os.path.join(ROOT, "data", "sounds", "Board")

# The generic PNG/WAV writers and anti-aliased shape helpers live one folder up.
sys.path.insert(0, os.path.dirname(HERE))

from png_writer import write_png  # noqa: E402


def save_sprite(relative, width, height, rows, pixels_per_unit, pivot=(0.5, 0.5),
                filter_mode="bilinear"):
    """Writes data/sprites/<relative>.png and its sidecar; returns the PNG's path."""
    path = os.path.join(SPRITES, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, width, height, rows)
    sidecar = {"pixelsPerUnit": pixels_per_unit, "pivot": list(pivot), "filter": filter_mode}
    with open(os.path.join(SPRITES, relative + ".json"), "w") as f:
        json.dump(sidecar, f)
        f.write("\n")
    return path
