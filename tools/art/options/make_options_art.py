#!/usr/bin/env python3
"""Makes the sprites and sounds of the options and pack select screens from scratch:
data/sprites/Options/, data/sprites/PackSelect/ and data/sounds/Options/. Standard library
only; the output is the same every time.

    python3 tools/art/options/make_options_art.py"""

import colorsys
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.normpath(os.path.join(ART, "..", ".."))
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ART, "board"))

from png_writer import write_png  # noqa: E402
from shapes import clamp01, coverage, rounded_rect_distance, supersampled  # noqa: E402
from wav_writer import write_wav  # noqa: E402
import sounds as board_sounds  # noqa: E402  (the board's note and envelope helpers)

SPRITES = os.path.join(ROOT, "data", "sprites")
SOUNDS = os.path.join(ROOT, "data", "sounds", "Options")

# Widgets are drawn at 200 pixels per world unit: the options screen shows about 213 pixels
# per unit on a 1080 x 1920 phone, so they stay crisp.
PPU = 200

# The colour picker's object position in data/scenes/Options.json. The palette picture must
# have its lower-left corner on the world origin (a pick reads pixel trunc(100 x), trunc(100 y)),
# so its pivot is placed relative to this point.
PICKER_POSITION = (-0.15, 3.5)
PALETTE_SIZE = (400, 280)  # pixels at 100 per unit: world 0..4 by 0..2.8


def save(relative, width, height, rows, ppu=PPU, pivot=(0.5, 0.5), filter_mode="bilinear"):
    path = os.path.join(SPRITES, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, width, height, rows)
    sidecar = {"pixelsPerUnit": ppu, "pivot": [round(p, 6) for p in pivot], "filter": filter_mode}
    with open(os.path.join(SPRITES, relative + ".json"), "w") as f:
        json.dump(sidecar, f)
        f.write("\n")
    return path


def rounded(width, height, radius, top=1.0, bottom=0.9, inset=1.0, gloss=0.0):
    """A white rounded rectangle, brightest at the top, with an optional soft light band: a
    tinted surface that reads as slightly raised. One analytic sample per pixel is enough for
    its anti-aliased edge."""
    w, h = width - 2 * inset, height - 2 * inset

    def shade(x, y):
        d = rounded_rect_distance(x - inset, y - inset, w, h, radius)
        t = clamp01((y - inset) / h)
        v = top + (bottom - top) * t
        if gloss:
            v += gloss * clamp01(1.0 - abs(t - 0.18) / 0.12) * clamp01(-d / 6.0)
        v = clamp01(v)
        return (v, v, v, coverage(d))
    return supersampled(width, height, shade, samples=1)


def _segment(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    return math.hypot(px - ax - vx * t, py - ay - vy * t)


def tick(size):
    """A bold round-capped tick, white so the check box tints it."""
    s = size / 100.0
    a, b, c = (24 * s, 52 * s), (42 * s, 70 * s), (78 * s, 30 * s)
    half = 7.5 * s

    def shade(x, y):
        d = min(_segment(x, y, *a, *b), _segment(x, y, *b, *c)) - half
        return (1.0, 1.0, 1.0, coverage(d))
    return supersampled(size, size, shade, samples=3)


def warning_icon(size):
    """A rounded triangle with an exclamation mark cut out: the clear-data warning."""
    cx = size / 2.0
    top, base = size * 0.1, size * 0.86
    half_base = size * 0.44

    def tri_distance(x, y):
        # Distance to the triangle's edges (negative inside), rounded by subtracting a radius.
        edges = [((cx, top), (cx + half_base, base)), ((cx + half_base, base), (cx - half_base, base)),
                 ((cx - half_base, base), (cx, top))]
        inside = True
        best = 1e9
        for (ax, ay), (bx, by) in edges:
            cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
            if cross < 0:
                inside = False
            best = min(best, _segment(x, y, ax, ay, bx, by))
        return (-best if inside else best) - size * 0.03

    def shade(x, y):
        d = tri_distance(x, y)
        bar = _segment(x, y, cx, size * 0.36, cx, size * 0.6) - size * 0.045
        dot = math.hypot(x - cx, y - size * 0.72) - size * 0.05
        mark = min(bar, dot)
        a = coverage(d) * (1.0 - coverage(mark))
        return (1.0, 1.0, 1.0, a)
    return supersampled(size, size, shade, samples=3)


def palette():
    """The picker's picture: hues from left to right over the main part, deep shades at the
    bottom through full colour to pastels at the top; a strip of greys on the right. Fully
    opaque, so every pick is a solid colour."""
    width, height = PALETTE_SIZE
    grey_strip = 36
    rows = []
    for py in range(height):
        t = 1.0 - (py + 0.5) / height  # 0 at the bottom row, 1 at the top
        row = []
        for px in range(width):
            if px >= width - grey_strip:
                v = 0.12 + 0.88 * t
                r = g = b = v
            else:
                hue = (px + 0.5) / (width - grey_strip)
                if t < 0.5:  # deep shade to full colour
                    k = t / 0.5
                    s, v = 0.9, 0.38 + 0.55 * k
                else:  # full colour to pastel
                    k = (t - 0.5) / 0.5
                    s, v = 0.9 - 0.72 * k, 0.93 + 0.07 * k
                r, g, b = colorsys.hsv_to_rgb(hue, s, v)
            row.append(tuple(int(round(clamp01(c) * 255)) for c in (r, g, b)) + (255,))
        rows.append(row)
    # A sprite's lower-left corner sits at its position minus pivot times its size, so this
    # pivot puts it on the world origin.
    pivot = (PICKER_POSITION[0] * 100.0 / width, PICKER_POSITION[1] * 100.0 / height)
    return save("Options/Palette", width, height, rows, ppu=100, pivot=pivot)


def sprites():
    out = []
    # Check box: dark rim, light border, white face (layered fills), tick.
    out.append(save("Options/CheckboxBorderDark", 76, 76, rounded(76, 76, 18, 1.0, 1.0)))
    out.append(save("Options/CheckboxBorder", 68, 68, rounded(68, 68, 15, 1.0, 0.92)))
    out.append(save("Options/CheckboxFace", 52, 52, rounded(52, 52, 10, 0.97, 1.0)))
    out.append(save("Options/CheckboxTick", 72, 72, tick(72)))
    # Welcome box and the picker's frame.
    out.append(save("Options/WelcomeBox", 900, 660, rounded(900, 660, 48, 1.0, 0.95)))
    out.append(save("Options/PickerFrame", 832, 592, rounded(832, 592, 22, 1.0, 1.0)))
    # Swatch row: a bar with the chosen colour's disc and six swatches.
    out.append(save("Options/SwatchRow", 800, 130, rounded(800, 130, 40, 1.0, 0.9)))
    out.append(save("Options/Swatch", 84, 84, rounded(84, 84, 18, 1.0, 1.0)))
    out.append(save("Options/SelectedColor", 104, 104, rounded(104, 104, 52, 1.0, 1.0)))
    # Clear-data dialog (overlay, 10 pixels per canvas unit).
    out.append(save("Options/DialogPanel", 500, 300, rounded(500, 300, 30, 1.0, 0.94), ppu=10))
    out.append(save("Options/DialogIcon", 120, 120, warning_icon(120), ppu=10))
    # The dimming behind the dialog: a small white square, scaled over the whole overlay.
    out.append(save("Options/Dim", 8, 8, [[(255, 255, 255, 255)] * 8] * 8, ppu=1))
    out.append(palette())
    # Pack select buttons.
    out.append(save("PackSelect/ButtonBorder", 1040, 356, rounded(1040, 356, 70, 1.0, 1.0)))
    out.append(save("PackSelect/ButtonFace", 1000, 316, rounded(1000, 316, 56, 1.0, 0.86,
                                                              gloss=0.08)))
    return out


def ok_click():
    """A round, warm pop with a quick upward second partial: confirming."""
    tone = ((1, 1.0), (2, 0.3), (3, 0.08))
    first = board_sounds._note(0.09, 660.0, 0.002, 0.03, tone)
    second = board_sounds._note(0.12, 990.0, 0.002, 0.04, tone, gain=0.7)
    return board_sounds._normalise(board_sounds._mix(0.16, [(0.0, first), (0.04, second)]), 0.5)


def toggle_click():
    """A short light tick for check boxes and page buttons."""
    tone = ((1, 1.0), (2, 0.2))
    return board_sounds._normalise(board_sounds._note(0.06, 1180.0, 0.001, 0.014, tone), 0.42)


def sounds():
    os.makedirs(SOUNDS, exist_ok=True)
    out = []
    for name, make in (("ok", ok_click), ("toggle", toggle_click)):
        path = os.path.join(SOUNDS, name + ".wav")
        write_wav(path, make(), board_sounds.RATE)
        out.append(path)
    return out


def main():
    for path in sprites() + sounds():
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
