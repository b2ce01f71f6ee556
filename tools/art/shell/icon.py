"""The game's window and desktop icon: a teal tile holding a solved five-by-five heart, at the
usual icon sizes (data/icons/nonogram-<size>.png)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from png_writer import write_png  # noqa: E402
from shapes import clamp01, coverage, rounded_rect_distance  # noqa: E402

SIZES = (16, 32, 48, 64, 128, 256)
HEART = [".#.#.", "#####", "#####", ".###.", "..#.."]
TOP = (0.20, 0.62, 0.68)
BOTTOM = (0.11, 0.40, 0.47)
CELL_ON = (0.99, 0.97, 0.90)
CELL_OFF = (1.0, 1.0, 1.0, 0.16)


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _shade(u, v, size):
    """Colour at (u, v) in 0..1 icon units (v downwards)."""
    px = 1.0 / size  # one pixel in icon units, for the anti-aliased edges
    d = rounded_rect_distance(u - 0.04, v - 0.04, 0.92, 0.92, 0.2)
    a = coverage(d / px)
    if a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    r, g, b = _mix(TOP, BOTTOM, clamp01(v))
    grid, cell = 0.66, 0.66 / 5
    x0 = y0 = (1.0 - grid) / 2
    cx, cy = int((u - x0) // cell), int((v - y0) // cell)
    if 0 <= cx < 5 and 0 <= cy < 5:
        lu, lv = u - x0 - cx * cell, v - y0 - cy * cell
        inset = cell * 0.1
        cd = rounded_rect_distance(lu - inset, lv - inset, cell - 2 * inset, cell - 2 * inset,
                                   cell * 0.22)
        k = coverage(cd / px)
        if HEART[cy][cx] == "#":
            on = _mix(CELL_ON, (0.9, 0.86, 0.78), clamp01(lv / cell))
            r, g, b = _mix((r, g, b), on, k)
        else:
            r, g, b = _mix((r, g, b), CELL_OFF[:3], k * CELL_OFF[3])
    return (r, g, b, a)


def icon(size, samples=4):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    u = (px + (sx + 0.5) / samples) / size
                    v = (py + (sy + 0.5) / samples) / size
                    r, g, b, a = _shade(u, v, size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            a = acc[3] / n
            rgb = [c / acc[3] for c in acc[:3]] if acc[3] > 0 else list(TOP)
            row.append(tuple(int(round(clamp01(c) * 255)) for c in (*rgb, a)))
        rows.append(row)
    return rows


def make_all(data_dir):
    out = []
    folder = os.path.join(data_dir, "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        path = os.path.join(folder, "nonogram-%d.png" % size)
        write_png(path, size, size, icon(size))
        out.append(path)
    return out
