"""The shared widgets' shapes: the simple button's three plates, the coloured heading's plates,
the progress bar's frame, trough and fill, and the page buttons' square plates. Everything is
white or light grey so the theme colours tint it; run it again after editing.

    python3 tools/art/widgets/make_widget_art.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")
sys.path.insert(0, os.path.dirname(HERE))

from png_writer import write_png  # noqa: E402
from shapes import clamp01, coverage, rounded_rect_distance, supersampled  # noqa: E402

PPU = 128  # pixels per world unit


def save(relative, width, height, rows, pivot=(0.5, 0.5)):
    path = os.path.join(SPRITES, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, width, height, rows)
    with open(os.path.join(SPRITES, relative + ".json"), "w") as f:
        json.dump({"pixelsPerUnit": PPU, "pivot": list(pivot), "filter": "bilinear"}, f)
        f.write("\n")
    return path


def plate(width_units, height_units, radius_units, shade_bottom=1.0):
    """A rounded rectangle exactly width x height units, lighter at the top when shaded."""
    w = int(round(width_units * PPU))
    h = int(round(height_units * PPU))
    r = radius_units * PPU

    def shade(x, y):
        d = rounded_rect_distance(x - 1, y - 1, w - 2, h - 2, min(r, (h - 2) / 2.0))
        v = 1.0 + (shade_bottom - 1.0) * clamp01(y / h)
        return (v, v, v, coverage(d))
    return w, h, supersampled(w, h, shade, samples=2)


def main():
    written = []
    # Simple button: black rim, theme border, theme face (3 x 1 units).
    for name, w, h, shade in (("ButtonBorderBlack", 3.1, 1.0, 1.0), ("ButtonBorder", 3.0, 0.9, 1.0),
                              ("ButtonBackground", 2.84, 0.74, 0.92)):
        pw, ph, rows = plate(w, h, 0.22, shade)
        written.append(save("Widgets/" + name, pw, ph, rows))
    # Coloured heading (6 x 1.4 units): dark rim, light rim, face.
    for name, w, h, shade in (("HeadingBorderDark", 6.0, 1.4, 1.0),
                              ("HeadingBorderLight", 5.84, 1.24, 1.0),
                              ("HeadingBackground", 5.64, 1.04, 0.9)):
        pw, ph, rows = plate(w, h, 0.3, shade)
        written.append(save("Widgets/" + name, pw, ph, rows))
    # Progress bar (4 x 0.5 units): frame, trough, and a fill drawn from its left edge so its
    # x scale grows it to the right.
    pw, ph, rows = plate(4.0, 0.5, 0.25)
    written.append(save("Widgets/BarFrame", pw, ph, rows))
    pw, ph, rows = plate(3.86, 0.36, 0.18)
    written.append(save("Widgets/BarTrough", pw, ph, rows))
    pw, ph, rows = plate(1.0, 0.36, 0.0, 0.85)
    written.append(save("Widgets/BarFill", pw, ph, rows, pivot=(0.0, 0.5)))
    # Page buttons (1.2 units square).
    for name, s, shade in (("PageBorderBlack", 1.2, 1.0), ("PageBorder", 1.1, 1.0),
                           ("PageBackground", 0.96, 0.92)):
        pw, ph, rows = plate(s, s, 0.2, shade)
        written.append(save("Widgets/" + name, pw, ph, rows))
    for path in written:
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
