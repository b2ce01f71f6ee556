"""The title screen's and about screen's pictures: the block-letter logo with its letter
plates, the about banner and ribbon, the menu buttons, the glow behind the logo and the about
panel. White and greys only: the screens tint them with the theme colours."""

import math
import os

from canvas import Canvas, box, circle, clamp01

# Five-by-seven letters of the title, drawn as nonogram cells.
GLYPHS = {
    "N": ["#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
}
TITLE = "NONOGRAM"
CELL_PX = 34           # pixels per cell in the logo pictures
LOGO_PPU = 80          # pixels per world unit: the logo is about 22.6 units wide at scale 1
LETTER_GAP = 1.6       # cells between letters
MARGIN = 1.0           # cells of room around the plates


def _layout():
    """Cell centres (in cells, y up) of every filled and empty cell, and each letter's box."""
    filled, empty, boxes = [], [], []
    x = 0.0
    for ch in TITLE:
        rows = GLYPHS[ch]
        for r, row in enumerate(rows):
            for c, mark in enumerate(row):
                centre = (x + c + 0.5, 6 - r + 0.5)
                (filled if mark == "#" else empty).append(centre)
        boxes.append((x, 0.0, x + 5.0, 7.0))
        x += 5.0 + LETTER_GAP
    width = x - LETTER_GAP
    return filled, empty, boxes, width


def _logo_canvas(width_cells, height_cells):
    w = width_cells + 2 * MARGIN
    h = height_cells + 2 * MARGIN
    ppu = CELL_PX
    return Canvas(-MARGIN, -MARGIN, -MARGIN + w, -MARGIN + h, ppu)


def _logo():
    filled, _, _, width = _layout()
    c = _logo_canvas(width, 7.0)
    for cx, cy in filled:
        _, inside = box(cx, cy, 0.88, 0.88, 0.2)

        def shade(x, y, cy=cy, inside=inside):
            # Lighter towards the top and darker along the rim, so a tint reads as a raised
            # tile even when it is close to the plate's colour.
            rim = clamp01(-inside(x, y) / 0.09)
            return (0.72 + 0.28 * rim) * (0.9 + 0.1 * clamp01((y - cy + 0.45) / 0.9))
        c.shape(*box(cx, cy, 0.88, 0.88, 0.2), value=shade)
    return c


def _letter_plates():
    """The outline behind the logo: one rounded plate per letter, with the letter's empty
    cells faintly marked so each letter reads as a small solved puzzle."""
    filled, empty, boxes, width = _layout()
    c = _logo_canvas(width, 7.0)
    for x0, y0, x1, y1 in boxes:
        c.shape(*box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0 + 0.7, y1 - y0 + 0.7, 0.55), value=1.0)
    for cx, cy in empty:
        c.shape(*box(cx, cy, 0.8, 0.8, 0.18), value=0.92)
    return c


BANNER_WIDTH = 1.16  # times the logo's: the about screen draws it at 0.5 wide under a 0.55 logo


def _banner():
    """The about screen's plate behind the whole logo, wider than it so that it still shows
    round the logo when the portrait layout narrows the plate more than the logo."""
    _, _, _, width = _layout()
    full = width + 2 * MARGIN
    wide = full * BANNER_WIDTH
    c = Canvas(width / 2 - wide / 2, -MARGIN, width / 2 + wide / 2, 7.0 + MARGIN, CELL_PX)
    c.shape(*box(width / 2, 3.5, wide - 0.4, 7.0 + 2 * MARGIN - 0.4, 1.4), value=1.0)
    return c


def _ribbon(px_per_unit=96, w=11.0, h=1.1):
    """A banner ribbon with folded ends, for the line under the about logo."""
    c = Canvas(-w / 2, -h / 2, w / 2, h / 2, px_per_unit)
    tail = 0.7
    body_w = w - 2 * tail
    for sx in (-1, 1):
        cx = sx * (body_w / 2 + tail / 2 - 0.05)
        c.shape(*box(cx, -0.08, tail + 0.1, h * 0.72, 0.08), value=0.78)
    c.shape(*box(0, 0.04, body_w, h * 0.86, 0.16), value=1.0)
    return c


def _button_face(w, h, ppu, radius, inset, shine=True):
    c = Canvas(-w / 2, -h / 2, w / 2, h / 2, ppu)

    def shade(x, y):
        t = clamp01((y + h / 2) / h)
        v = 0.88 + 0.12 * t
        if shine:
            v += 0.08 * clamp01(1.0 - abs(t - 0.8) / 0.12)
        return v
    c.shape(*box(0, 0, w - 2 * inset, h - 2 * inset, radius - inset), value=shade)
    return c


def _glow(size=384):
    """A soft light with faint rays, behind the logo."""
    c = Canvas(-1, -1, 1, 1, size / 2)
    for py in range(c.h):
        for px in range(c.w):
            x = -1 + (px + 0.5) / c.ppu
            y = 1 - (py + 0.5) / c.ppu
            r = math.hypot(x, y)
            rays = 0.5 + 0.5 * math.cos(math.atan2(y, x) * 12)
            core = clamp01(1.0 - r) ** 1.8
            a = core * (0.55 + 0.35 * rays * clamp01(r * 3.0))
            c.a[py * c.w + px] = clamp01(a)
    return c


def _panel(w, h, ppu=64, radius=0.5, ring=0.14):
    """The about screen's framed panel ("WhiteBorder"): a white ring round a lighter, slightly
    see-through field, so the landscape shows faintly behind the texts."""
    c = Canvas(-w / 2, -h / 2, w / 2, h / 2, ppu)
    c.shape(*box(0, 0, w - 0.04, h - 0.04, radius), value=1.0, alpha=0.9)
    return c


def _ring(w, h, ppu=64, radius=0.5, ring=0.14):
    c = Canvas(-w / 2, -h / 2, w / 2, h / 2, ppu)
    outer = box(0, 0, w - 0.04, h - 0.04, radius)[1]
    inner = box(0, 0, w - 0.04 - 2 * ring, h - 0.04 - 2 * ring, radius - ring)[1]
    c.shape((-w / 2, -h / 2, w / 2, h / 2), lambda x, y: max(outer(x, y), -inner(x, y)), 1.0)
    return c


# World sizes the scenes use these pictures at.
BUTTON = (6.4, 1.5)
PANEL = (12.8, 8.0)


def make_all(sprites_dir, save_sidecar):
    out = []

    def save(canvas, name, ppu=None):
        path = os.path.join(sprites_dir, "Menu", name + ".png")
        canvas.save(path)
        if ppu is not None:
            canvas.ppu = ppu
        save_sidecar(path, canvas)
        out.append(path)

    # The logo pictures share one size and pivot, so they line up at any scale.
    save(_logo(), "Logo", LOGO_PPU)
    save(_letter_plates(), "LogoPlates", LOGO_PPU)
    save(_banner(), "LogoBanner", LOGO_PPU)
    save(_ribbon(), "Ribbon")
    w, h = BUTTON
    save(_button_face(w, h, 128, 0.5, 0.12), "ButtonBackground")
    save(_button_face(w, h, 128, 0.5, 0.0, shine=False), "ButtonBorderLight")
    shadow = Canvas(-w / 2, -h / 2, w / 2, h / 2, 128)
    shadow.shape(*box(0, 0, w - 0.02, h - 0.02, 0.5), value=1.0)
    save(shadow, "ButtonBorderBlack")
    save(_glow(), "Glow")
    save(_panel(*PANEL), "AboutPanel")
    save(_ring(*PANEL), "AboutFrame")
    return out
