#!/usr/bin/env python3
"""Makes every picture and sound of the shell screens from scratch: the layered landscape
(data/sprites/Background/ and data/templates/Background.json), the title logo and menu
buttons (data/sprites/Menu/), the about frame, the click (data/sounds/Shell/) and the
window icon (data/icons/). Standard library only.

    python3 tools/art/shell/make_shell_art.py [landscape|menu|sound|scenes|icon ...]"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DATA = os.path.join(ROOT, "data")
sys.path.insert(0, HERE)

import landscape  # noqa: E402
import click_sound  # noqa: E402
import icon  # noqa: E402
import menu_art  # noqa: E402
import scenes  # noqa: E402


def save_sidecar(png_path, canvas, pivot=(0.5, 0.5)):
    """The sprite settings beside a picture: its pixels per unit and pivot."""
    sidecar = {"pixelsPerUnit": canvas.ppu, "pivot": list(pivot), "filter": "bilinear"}
    with open(os.path.splitext(png_path)[0] + ".json", "w") as f:
        json.dump(sidecar, f)
        f.write("\n")


def main(parts):
    made = []
    if not parts or "landscape" in parts:
        made += landscape.make_all(os.path.join(DATA, "sprites"), os.path.join(DATA, "templates"),
                                   save_sidecar)
    if not parts or "menu" in parts:
        made += menu_art.make_all(os.path.join(DATA, "sprites"), save_sidecar)
    if not parts or "sound" in parts:
        made += click_sound.make_all(os.path.join(DATA, "sounds"))
    if not parts or "scenes" in parts:
        made += scenes.make_all(DATA)
    if not parts or "icon" in parts:
        made += icon.make_all(DATA)
    for path in made:
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
