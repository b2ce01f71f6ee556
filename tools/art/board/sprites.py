"""The board's shapes: tile parts, drag outlines, buttons, the line, the thumbnail frame and
the background picture. Everything is white or light grey so the theme colours can tint it."""

import math

from common import save_sprite
from shapes import clamp01, coverage, rounded_rect_distance, supersampled

CELL = 128  # pixels per world unit for everything drawn at cell size


def _rounded_square(size, inset, radius, shade_top=1.0, shade_bottom=1.0, gloss=0.0):
    """A white rounded square filling size x size pixels less an inset, brightest at the top;
    gloss adds a soft light band under the top edge so a tint reads as a raised surface."""
    inner = size - 2 * inset

    def shade(x, y):
        d = rounded_rect_distance(x - inset, y - inset, inner, inner, radius)
        t = clamp01((y - inset) / inner)
        v = shade_top + (shade_bottom - shade_top) * t
        if gloss > 0.0:
            band = clamp01(1.0 - abs(t - 0.16) / 0.14) * clamp01(-d / (inner * 0.12))
            v += gloss * band
        v = clamp01(v)
        return (v, v, v, coverage(d))
    return supersampled(size, size, shade)


def _segment_distance(px, py, ax, ay, bx, by):
    """Distance from a point to the segment a-b."""
    vx, vy = bx - ax, by - ay
    t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    return math.hypot(px - ax - vx * t, py - ay - vy * t)


def _cross(size, arm, thickness, colour=(1.0, 1.0, 1.0)):
    """A bold X of two round-capped bars; arm is the half diagonal reach from the centre."""
    c = size / 2.0
    half = thickness / 2.0

    def shade(x, y):
        d1 = _segment_distance(x, y, c - arm, c - arm, c + arm, c + arm) - half
        d2 = _segment_distance(x, y, c - arm, c + arm, c + arm, c - arm) - half
        d = min(d1, d2)
        # A faint darker rim gives the mark a little body.
        k = 1.0 - 0.08 * clamp01(1.0 + d / 3.0)
        return (colour[0] * k, colour[1] * k, colour[2] * k, coverage(d))
    return supersampled(size, size, shade)


def tile_border():
    return _rounded_square(CELL, 1, 20)


def tile_fill():
    return _rounded_square(CELL, 1, 22, shade_top=1.0, shade_bottom=0.86, gloss=0.10)


# The board never tints the cross on a tile, so it carries its own colour: a dark slate that
# reads on every light band and on the highlight.
TILE_X_COLOUR = (0.36, 0.36, 0.42)


def tile_x():
    return _cross(CELL, 30, 19, TILE_X_COLOUR)


# Outline pieces: which sides of the ring stay open so neighbouring pieces join into one
# outline around a run of tiles. The image is wider than a cell so the joins also bridge the
# wider gaps at bold grid lines.
OUTLINE_SIZE = 160
OUTLINE_OPEN_SIDES = [
    (),                    # 0 a single tile
    ("right",),            # 1 left end of a horizontal run
    ("left",),             # 2 right end of a horizontal run
    ("left", "right"),     # 3 inner tile of a horizontal run
    ("bottom",),           # 4 top end of a vertical run
    ("top",),              # 5 bottom end of a vertical run
    ("top", "bottom"),     # 6 inner tile of a vertical run
]


def tile_outline(open_sides, half=63.0, thickness=11.0, radius=18.0):
    size = OUTLINE_SIZE
    c = size / 2.0
    far = size  # an open side's edge is pushed out of the picture
    left = c - half - (far if "left" in open_sides else 0.0)
    right = c + half + (far if "right" in open_sides else 0.0)
    top = c - half - (far if "top" in open_sides else 0.0)
    bottom = c + half + (far if "bottom" in open_sides else 0.0)

    def shade(x, y):
        d = rounded_rect_distance(x - left, y - top, right - left, bottom - top, radius)
        return (1.0, 1.0, 1.0, coverage(abs(d) - thickness / 2.0))
    return supersampled(size, size, shade)


def line():
    """Plain opaque white; bands, lines and borders stretch it from its top-left corner."""
    return [[(255, 255, 255, 255)] * 8 for _ in range(8)]


def button_plate():
    return _rounded_square(CELL, 1, 30, shade_top=1.0, shade_bottom=0.93)


def button_fill_icon():
    return _rounded_square(CELL, 6, 24, shade_top=1.0, shade_bottom=0.84, gloss=0.12)


def button_x_icon():
    return _cross(CELL, 36, 24)


# The undo arrow sits on a theme-coloured face; a soft dark rim keeps it readable on the
# lightest themes.
UNDO_RIM = 5.0
UNDO_RIM_ALPHA = 0.45
UNDO_RIM_COLOUR = (0.12, 0.12, 0.14)


def button_undo_icon(size=CELL):
    """A counter-clockwise arrow: a thick white arc with its arrowhead at the upper left,
    ringed by a soft dark rim."""
    cx, cy = size * 0.52, size * 0.55
    radius, thickness = size * 0.29, size * 0.13
    # Angles are in screen space (y down), so a growing angle turns clockwise. The arc starts
    # at the head in the upper left and sweeps clockwise over the top, right and bottom to its
    # round tail in the lower left; the head points back against the sweep, so the arrow as a
    # whole turns counter-clockwise.
    start, sweep = math.radians(-150.0), math.radians(285.0)
    end = start + sweep
    head_angle = start
    hx, hy = cx + radius * math.cos(head_angle), cy + radius * math.sin(head_angle)
    # Tangent at the head, against the sweep, and the outward normal there.
    tx, ty = math.sin(head_angle), -math.cos(head_angle)
    nx, ny = math.cos(head_angle), math.sin(head_angle)
    head_len, head_half = size * 0.24, size * 0.19
    tip = (hx + tx * head_len * 0.75, hy + ty * head_len * 0.75)
    base1 = (hx - tx * head_len * 0.25 + nx * head_half, hy - ty * head_len * 0.25 + ny * head_half)
    base2 = (hx - tx * head_len * 0.25 - nx * head_half, hy - ty * head_len * 0.25 - ny * head_half)
    tail = (cx + radius * math.cos(end), cy + radius * math.sin(end))

    def triangle_distance(px, py):
        pts = [tip, base1, base2]
        inside = True
        best = 1e9
        for i in range(3):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % 3]
            best = min(best, _segment_distance(px, py, ax, ay, bx, by))
            cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax)
            sign = (pts[1][0] - pts[0][0]) * (pts[2][1] - pts[0][1]) - \
                (pts[1][1] - pts[0][1]) * (pts[2][0] - pts[0][0])
            if cross * sign < 0:
                inside = False
        return -best if inside else best

    def shade(x, y):
        angle = math.atan2(y - cy, x - cx)
        rel = (angle - start) % (2 * math.pi)
        if rel <= sweep:
            arc = abs(math.hypot(x - cx, y - cy) - radius) - thickness / 2.0
        else:
            arc = 1e9
        cap = math.hypot(x - tail[0], y - tail[1]) - thickness / 2.0
        d = min(arc, cap, triangle_distance(x, y) - 1.5)
        body = coverage(d)
        rim = coverage(d - UNDO_RIM) * UNDO_RIM_ALPHA * clamp01(1.0 - d / UNDO_RIM * 0.5)
        a = body + rim * (1.0 - body)
        if a <= 0.0:
            return (1.0, 1.0, 1.0, 0.0)
        # Straight colour of white body over the dark rim.
        mix = body / a
        r, g, b = (UNDO_RIM_COLOUR[i] + (1.0 - UNDO_RIM_COLOUR[i]) * mix for i in range(3))
        return (r, g, b, a)
    return supersampled(size, size, shade)


def pill(width_units, height_units, shade_bottom=1.0):
    """A rounded bar exactly width x height units at CELL pixels per unit."""
    w = int(round(width_units * CELL))
    h = int(round(height_units * CELL))

    def shade(x, y):
        d = rounded_rect_distance(x - 1, y - 1, w - 2, h - 2, (h - 2) / 2.0)
        v = 1.0 + (shade_bottom - 1.0) * clamp01(y / h)
        return (v, v, v, coverage(d))
    return w, h, supersampled(w, h, shade)


def thumbnail_frame(opening=CELL, border=3, radius=5):
    """A ring whose opening is exactly one unit, to sit around the one-unit thumbnail."""
    size = opening + 2 * border

    def shade(x, y):
        outer = rounded_rect_distance(x, y, size, size, radius)
        inner = rounded_rect_distance(x - border, y - border, opening, opening, 2)
        return (1.0, 1.0, 1.0, coverage(max(outer, -inner)))
    return size, supersampled(size, size, shade, samples=3)


def background(size=1024):
    """A quiet quilt of soft rounded squares on a diagonal lattice over a gentle gradient:
    light greys only, so BackgroundColor sets the mood."""
    step = size / 8.0
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            # Diagonal lattice: rotate by 45 degrees and tile.
            u = (x + y) / math.sqrt(2.0)
            v = (x - y) / math.sqrt(2.0)
            fu = (u % step) - step / 2.0
            fv = (v % step) - step / 2.0
            # Distance to the lattice cell's rounded square (centred), softened widely.
            qx = abs(fu) - (step * 0.36 - step * 0.14)
            qy = abs(fv) - (step * 0.36 - step * 0.14)
            d = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - step * 0.14
            blob = clamp01(0.5 - d / (step * 0.10))
            # Alternate cells a shade apart, like a faint checkerboard of tiles.
            cell = (int(math.floor(u / step)) + int(math.floor(v / step))) & 1
            g = 0.95 - 0.05 * (py / size) + 0.02 * (px / size)
            r = math.hypot(x - size * 0.5, y - size * 0.42) / (size * 0.75)
            g -= 0.04 * r * r
            g += blob * (0.035 if cell else 0.018)
            val = int(round(clamp01(g) * 255))
            row.append((val, val, val, 255))
        rows.append(row)
    return rows


def win_glow(width=768, height=224):
    """A soft, wide oval of light to lift the win message off the board behind it."""
    def shade(x, y):
        u = (x - width / 2.0) / (width * 0.46)
        v = (y - height / 2.0) / (height * 0.40)
        r = math.hypot(u, v)
        a = clamp01((1.0 - r) / 0.5)  # a broad plateau that fades out over the rim
        a = a * a * (3.0 - 2.0 * a)
        return (1.0, 1.0, 1.0, a)
    return supersampled(width, height, shade, samples=1)


def make_all():
    written = []
    written.append(save_sprite("Board/TileBorder", CELL, CELL, tile_border(), CELL))
    written.append(save_sprite("Board/TileFill", CELL, CELL, tile_fill(), CELL))
    written.append(save_sprite("Board/TileX", CELL, CELL, tile_x(), CELL))
    for index, sides in enumerate(OUTLINE_OPEN_SIDES):
        written.append(save_sprite("TileOutlines/%d" % index, OUTLINE_SIZE, OUTLINE_SIZE,
                                   tile_outline(sides), CELL))
    written.append(save_sprite("Board/Line", 8, 8, line(), 8, pivot=(0.0, 1.0)))
    written.append(save_sprite("Board/ButtonPlate", CELL, CELL, button_plate(), CELL))
    written.append(save_sprite("Board/ButtonFill", CELL, CELL, button_fill_icon(), CELL))
    written.append(save_sprite("Board/ButtonX", CELL, CELL, button_x_icon(), CELL))
    written.append(save_sprite("Board/ButtonUndo", CELL, CELL, button_undo_icon(), CELL))
    for name, w, h in (("BackBorderBlack", 2.1, 1.0), ("BackBorder", 2.0, 0.9),
                       ("BackBackground", 1.84, 0.74)):
        pw, ph, rows = pill(w, h, 0.94 if name == "BackBackground" else 1.0)
        written.append(save_sprite("Board/" + name, pw, ph, rows, CELL))
    size, rows = thumbnail_frame()
    written.append(save_sprite("Board/ThumbnailFrame", size, size, rows, CELL))
    written.append(save_sprite("Board/WinGlow", 768, 224, win_glow(), 64))
    written.append(save_sprite("Board/Background", 1024, 1024, background(), 160))
    return written
