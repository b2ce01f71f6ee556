"""A grey-and-alpha drawing surface in world units: shapes are signed distance functions,
hills are filled below a height profile. Everything is painted white or light grey so the
theme colours can tint it; `value` is the grey level (1 = white)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)

from png_writer import write_png  # noqa: E402


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


class Canvas:
    """Covers the world rectangle [left, right] x [bottom, top] at `ppu` pixels per unit."""

    def __init__(self, left, bottom, right, top, ppu):
        self.left, self.bottom, self.right, self.top = left, bottom, right, top
        self.ppu = ppu
        self.w = int(round((right - left) * ppu))
        self.h = int(round((top - bottom) * ppu))
        self.a = [0.0] * (self.w * self.h)
        self.v = [1.0] * (self.w * self.h)

    def _blend(self, i, c, value):
        a0 = self.a[i]
        a1 = c + a0 * (1.0 - c)
        if a1 > 0.0:
            self.v[i] = (value * c + self.v[i] * a0 * (1.0 - c)) / a1
        self.a[i] = a1

    def shape(self, bbox, distance, value=1.0, alpha=1.0):
        """Paints a shape: distance(x, y) in world units, negative inside; bbox is
        (x0, y0, x1, y1) in world units and must contain it. value may be a function of
        (x, y)."""
        ppu = self.ppu
        x0 = max(0, int((bbox[0] - self.left) * ppu) - 2)
        x1 = min(self.w, int((bbox[2] - self.left) * ppu) + 3)
        y0 = max(0, int((self.top - bbox[3]) * ppu) - 2)
        y1 = min(self.h, int((self.top - bbox[1]) * ppu) + 3)
        constant = not callable(value)
        for py in range(y0, y1):
            wy = self.top - (py + 0.5) / ppu
            row = py * self.w
            for px in range(x0, x1):
                wx = self.left + (px + 0.5) / ppu
                c = 0.5 - distance(wx, wy) * ppu
                if c <= 0.0:
                    continue
                c = (1.0 if c > 1.0 else c) * alpha
                self._blend(row + px, c, value if constant else value(wx, wy))

    def fill_below(self, profile, value=1.0):
        """Fills everything under the curve y = profile(x), anti-aliased across the slope.
        value may be a function of (x, y)."""
        ppu = self.ppu
        constant = not callable(value)
        for px in range(self.w):
            wx = self.left + (px + 0.5) / ppu
            top = profile(wx)
            slope = (profile(wx + 0.01) - profile(wx - 0.01)) / 0.02
            cos = 1.0 / math.sqrt(1.0 + slope * slope)
            first = max(0, int((self.top - top) * ppu) - 2)
            for py in range(first, self.h):
                wy = self.top - (py + 0.5) / ppu
                depth = top - wy
                c = clamp01(depth * ppu * cos + 0.5)
                if c <= 0.0:
                    continue
                self._blend(py * self.w + px, c, value if constant else value(wx, wy))

    def rows(self):
        out = []
        for py in range(self.h):
            row = []
            base = py * self.w
            for px in range(self.w):
                a = self.a[base + px]
                g = int(round(clamp01(self.v[base + px]) * 255))
                row.append((g, g, g, int(round(clamp01(a) * 255))))
            out.append(row)
        return out

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, self.w, self.h, self.rows())


# Signed distances in world units (negative inside).

def circle(cx, cy, r):
    return (cx - r, cy - r, cx + r, cy + r), lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, w, h, radius=0.0):
    hw, hh = w / 2.0, h / 2.0

    def d(x, y):
        qx = abs(x - cx) - (hw - radius)
        qy = abs(y - cy) - (hh - radius)
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return (cx - hw, cy - hh, cx + hw, cy + hh), d


def polygon(points):
    """A convex or concave simple polygon."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey if ey else 1e-9):
                inside = not inside
        return -best if inside else best
    return (min(xs), min(ys), max(xs), max(ys)), d


def segment(ax, ay, bx, by, r):
    """A round-capped bar of radius r."""
    def d(x, y):
        vx, vy = bx - ax, by - ay
        t = clamp01(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy))
        return math.hypot(x - ax - vx * t, y - ay - vy * t) - r
    return (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), d
