#!/usr/bin/env python3
"""Makes the demonstration scenes' sprites (data/sprites/Demo/) and click sound
(data/sounds/click.wav). Run from anywhere: python3 tools/art/demo_art.py"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from png_writer import write_png  # noqa: E402
from shapes import clamp01, coverage, rounded_rect_distance, supersampled  # noqa: E402
from wav_writer import write_wav  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites", "Demo")
SOUNDS = os.path.join(ROOT, "data", "sounds")


def tile(size=96, radius=20):
    """A white rounded square, a touch darker towards the bottom so a tint reads as a raised
    tile."""
    def shade(x, y):
        d = rounded_rect_distance(x - 2, y - 2, size - 4, size - 4, radius)
        a = coverage(d)
        v = 1.0 - 0.10 * clamp01(y / size)
        # A thin lighter rim along the top edge.
        rim = 0.06 * clamp01(1.0 - abs(d + 3.0) / 2.0) * clamp01(1.0 - y / (size * 0.5))
        v = clamp01(v + rim)
        return (v, v, v, a)
    return size, size, supersampled(size, size, shade)


def button(width=360, height=120, radius=60):
    """A white pill with a soft top-to-bottom shading and an inner highlight band."""
    def shade(x, y):
        d = rounded_rect_distance(x - 3, y - 3, width - 6, height - 6, radius - 3)
        a = coverage(d)
        t = clamp01((y - 3) / (height - 6))
        v = 1.0 - 0.14 * t
        band = 0.05 * clamp01(1.0 - abs(y - height * 0.22) / (height * 0.12))
        return (clamp01(v + band), clamp01(v + band), clamp01(v + band), a)
    return width, height, supersampled(width, height, shade)


def shadow(width=360, height=120, radius=60, blur=18):
    """The button's soft drop shadow: black, blurred, with room for the blur around it."""
    margin = blur * 2
    w, h = width + 2 * margin, height + 2 * margin

    def shade(x, y):
        d = rounded_rect_distance(x - margin, y - margin, width, height, radius)
        a = 0.45 * clamp01(0.5 - d / (2.0 * blur))
        a = a * a / 0.45  # ease the fall-off so the edge has no visible rim
        return (0.0, 0.0, 0.0, a)
    return w, h, supersampled(w, h, shade, samples=1)


def backdrop(width=16, height=256):
    """A calm vertical gradient: indigo at the top, deep blue-green at the bottom, drawn
    stretched with bilinear filtering."""
    top = (0.20, 0.22, 0.42)
    bottom = (0.07, 0.16, 0.24)
    rows = []
    for py in range(height):
        t = py / (height - 1)
        t = t * t * (3 - 2 * t)
        c = tuple(int(round((top[i] * (1 - t) + bottom[i] * t) * 255)) for i in range(3))
        rows.append([c + (255,)] * width)
    return width, height, rows


def click_sound(rate=44100, seconds=0.12, seed=7):
    """A short, soft click: a falling two-tone blip over a brief noise tick."""
    rng = random.Random(seed)
    n = int(rate * seconds)
    out = []
    for i in range(n):
        t = i / rate
        env = math.exp(-t * 38.0)
        attack = clamp01(t / 0.002)
        f = 1800.0 - 900.0 * clamp01(t / seconds)
        tone = 0.55 * math.sin(2 * math.pi * f * t) + 0.2 * math.sin(2 * math.pi * 2.0 * f * t)
        tick = rng.uniform(-1.0, 1.0) * math.exp(-t * 400.0) * 0.35
        out.append((tone * env + tick) * attack * 0.8)
    return out


# Each sprite with its size in the scene (pixels per world unit) and its sampling: the
# shapes are drawn at about their screen size on a 720x1280 screen and smoothed when scaled.
SPRITE_SETTINGS = {
    "tile": (tile, 128, "bilinear"),
    "button": (button, 100, "bilinear"),
    "shadow": (shadow, 100, "bilinear"),
    "backdrop": (backdrop, 16, "bilinear"),
}


def write_sidecar(path, pixels_per_unit, filter_mode):
    with open(path, "w") as f:
        f.write('{"pixelsPerUnit": %d, "pivot": [0.5, 0.5], "filter": "%s"}\n'
                % (pixels_per_unit, filter_mode))


def main():
    os.makedirs(SPRITES, exist_ok=True)
    os.makedirs(SOUNDS, exist_ok=True)
    for name, (maker, ppu, filter_mode) in SPRITE_SETTINGS.items():
        w, h, rows = maker()
        write_png(os.path.join(SPRITES, name + ".png"), w, h, rows)
        write_sidecar(os.path.join(SPRITES, name + ".json"), ppu, filter_mode)
    write_wav(os.path.join(SOUNDS, "click.wav"), click_sound())


if __name__ == "__main__":
    main()
