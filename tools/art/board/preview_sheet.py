#!/usr/bin/env python3
"""Composes a small mock board from the generated sprites, tinted the way the board tints
them, so the art can be judged together at phone scale. Not part of the game's data.

    python3 tools/art/board/preview_sheet.py [OUT.png] [PIXELS_PER_UNIT]"""

import json
import math
import os
import struct
import sys
import zlib

from common import SPRITES, write_png


def read_png(path):
    """Reads the 8-bit RGBA, filter-free PNGs our own writer makes (and any other filter)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length = struct.unpack(">I", data[pos:pos + 4])[0]
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + pr) & 255
        rows.append(line)
        prev = line
    return width, height, rows


class Sprite:
    def __init__(self, name):
        self.w, self.h, self.rows = read_png(os.path.join(SPRITES, name + ".png"))
        meta = {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
        side = os.path.join(SPRITES, name + ".json")
        if os.path.exists(side):
            meta.update(json.load(open(side)))
        self.ppu = meta["pixelsPerUnit"]
        self.pivot = meta["pivot"]

    def sample(self, u, v):
        """Bilinear, clamped; u, v in texels."""
        u = min(max(u - 0.5, 0.0), self.w - 1.0)
        v = min(max(v - 0.5, 0.0), self.h - 1.0)
        x0, y0 = int(u), int(v)
        x1, y1 = min(x0 + 1, self.w - 1), min(y0 + 1, self.h - 1)
        fx, fy = u - x0, v - y0
        out = []
        for ch in range(4):
            a = self.rows[y0][x0 * 4 + ch] * (1 - fx) + self.rows[y0][x1 * 4 + ch] * fx
            b = self.rows[y1][x0 * 4 + ch] * (1 - fx) + self.rows[y1][x1 * 4 + ch] * fx
            out.append((a * (1 - fy) + b * fy) / 255.0)
        return out


class Canvas:
    def __init__(self, width, height, ppu, origin):
        self.w, self.h, self.ppu = width, height, ppu
        self.ox, self.oy = origin  # world point at the top-left pixel
        self.px = [[[1.0, 1.0, 1.0] for _ in range(width)] for _ in range(height)]

    def draw(self, sprite, x, y, sx=1.0, sy=None, tint=(1, 1, 1, 1)):
        """Draws a sprite with its pivot at world (x, y), scaled, multiplied by tint."""
        sy = sx if sy is None else sy
        wu, hu = sprite.w / sprite.ppu * sx, sprite.h / sprite.ppu * sy
        left = x - sprite.pivot[0] * wu
        top = y + (1 - sprite.pivot[1]) * hu
        x0 = int(math.floor((left - self.ox) * self.ppu))
        x1 = int(math.ceil((left + wu - self.ox) * self.ppu))
        y0 = int(math.floor((self.oy - top) * self.ppu))
        y1 = int(math.ceil((self.oy - top + hu) * self.ppu))
        for py in range(max(y0, 0), min(y1, self.h)):
            wy = self.oy - (py + 0.5) / self.ppu
            v = (top - wy) / hu * sprite.h
            for px in range(max(x0, 0), min(x1, self.w)):
                wx = self.ox + (px + 0.5) / self.ppu
                u = (wx - left) / wu * sprite.w
                if u < 0 or v < 0 or u > sprite.w or v > sprite.h:
                    continue
                r, g, b, a = sprite.sample(u, v)
                a *= tint[3]
                if a <= 0.0:
                    continue
                dst = self.px[py][px]
                dst[0] += (r * tint[0] - dst[0]) * a
                dst[1] += (g * tint[1] - dst[1]) * a
                dst[2] += (b * tint[2] - dst[2]) * a

    def save(self, path):
        rows = [[tuple(int(round(min(max(c, 0), 1) * 255)) for c in p) + (255,) for p in row]
                for row in self.px]
        write_png(path, self.w, self.h, rows)


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/board_preview.png"
    ppu = float(sys.argv[2]) if len(sys.argv) > 2 else 64.0
    theme = (0.30, 0.55, 0.78, 1.0)
    white, black = (1, 1, 1, 1), (0, 0, 0, 1)
    light1, light2 = lerp(theme, white, 0.9), lerp(theme, white, 0.8)
    bold, thin = lerp(theme, black, 0.15), lerp(theme, white, 0.08)
    highlight = (1.0, 0.78, 0.25, 1.0)
    bg = lerp(theme, white, 0.55)

    s = {n: Sprite(n) for n in ("Board/Background", "Board/Line", "Board/TileBorder",
                                "Board/TileFill", "Board/TileX", "Board/ButtonPlate",
                                "Board/ButtonFill", "Board/ButtonX", "Board/ButtonUndo",
                                "Board/BackBorderBlack", "Board/BackBorder",
                                "Board/BackBackground", "Board/ThumbnailFrame")}
    outlines = [Sprite("TileOutlines/%d" % i) for i in range(7)]
    numbers = {style: [Sprite("Numbers/%s/%d" % (style, v)) for v in range(26)]
               for style in ("Black", "White")}

    W = H = 5
    L = T = 3
    canvas = Canvas(int(12 * ppu), int(15 * ppu), ppu, (-L - 1.5, T + 1.5))
    canvas.draw(s["Board/Background"], 2.5, -3.5, 2.0, 2.4, bg)
    line = s["Board/Line"]
    lt, h = 0.06, 0.06
    p = 1.0
    wc, hc = 0.12 + p * W, 0.12 + p * H
    gw, gh = wc + L, hc + T
    canvas.draw(line, -L - 0.15, T + 0.15, (gw + 0.25) * 8 / 8, (gh + 0.25), black)
    canvas.draw(line, -L - 0.1, T + 0.1, gw + 0.15, gh + 0.15, bold)
    canvas.draw(line, -L, T, gw, gh, white)
    for r in range(H):
        col = light1 if r % 2 else light2
        y = -r * p - h - lt / 2
        canvas.draw(line, 0, y, wc, p, col)
        canvas.draw(line, -L, y, L, p, col)
    for c in range(W):
        x = c * p + h + lt / 2
        if c % 2 == 0:
            canvas.draw(line, x, 0, p, hc, light2)
        canvas.draw(line, x, T, p, T, light2 if c % 2 == 0 else light1)
    canvas.draw(line, x - 2 * p, T, p, T, highlight)  # a highlighted column clue band
    for j in range(H + 1):
        b = j % 5 == 0
        canvas.draw(line, -L, -j * p - h * (j // 5 if j else 0), gw, lt + (0.06 if b else 0),
                    bold if b else thin)
    for j in range(W + 1):
        b = j % 5 == 0
        canvas.draw(line, j * p + h * (j // 5 if j else 0), T, lt + (0.06 if b else 0), gh,
                    bold if b else thin)

    cells = ["##.x#", "#####", "x.#..", ".x###", "##..x"]
    sc = 1 - lt / 1.25
    fill_scale = 0.84
    for c in range(W):
        for r in range(H):
            cx = c * p + lt / 2 + (1 - sc) / 2 + h + 0.5 * sc
            cy = -r * p - lt / 2 - (1 - sc) / 2 - h - 0.5 * sc
            state = cells[r][c]
            if state == "#":
                canvas.draw(s["Board/TileBorder"], cx, cy, sc, None, light1 if r % 2 else light2)
                canvas.draw(s["Board/TileFill"], cx, cy, sc * fill_scale, None, theme)
            elif state == "x":
                canvas.draw(s["Board/TileX"], cx, cy, sc * 0.9, None, (1, 1, 1, 1))
    # A horizontal drag outline over row 2, columns 1 to 3, and a single one on (0, 4).
    for c, idx in ((1, 1), (2, 3), (3, 2)):
        canvas.draw(outlines[idx], c * p + h + lt / 2 + 0.5, -2 * p - h - lt / 2 - 0.5, sc,
                    None, highlight)
    canvas.draw(outlines[0], 0 * p + h + lt / 2 + 0.5, -4 * p - h - lt / 2 - 0.5, sc, None,
                highlight)
    # Clues: rows in white style, columns in black style; one greyed.
    rows_clues = [[1, 2], [5], [1], [3], [2]]
    for r, clue in enumerate(rows_clues):
        for k, v in enumerate(clue):
            a = 0.2157 if r == 1 else 1.0
            canvas.draw(numbers["White"][v], -0.5 - k, -r * p - h - 0.5, 0.62, None, (1, 1, 1, a))
    for c, clue in enumerate([[2, 2], [3, 1], [20], [2, 12], [25, 3]]):
        for k, v in enumerate(clue):
            canvas.draw(numbers["Black"][v], c * p + 0.5 + h, 0.5 + k, 0.62)
    # Thumbnail frame in the corner box.
    canvas.draw(s["Board/ThumbnailFrame"], -L / 2, T / 2, 2.2, None, bold)
    # Buttons below the board.
    by = -H - 1.6
    for bx, icon, icon_tint, back_tint, icon_scale in (
            (-0.5, "Board/ButtonX", (0.36, 0.36, 0.42, 1), white, 0.7),
            (2.5, "Board/ButtonFill", theme, highlight, 0.62),
            (5.5, "Board/ButtonUndo", white, (0.5, 0.5, 0.5, 1), 0.7)):
        canvas.draw(s["Board/ButtonPlate"], bx, by, 1.4 * 1.1, None, (0.12, 0.12, 0.14, 1))
        canvas.draw(s["Board/ButtonPlate"], bx, by, 1.4, None, back_tint)
        canvas.draw(s[icon], bx, by, 1.4 * icon_scale, None, icon_tint)
    canvas.draw(s["Board/BackBorderBlack"], -2.5, -H - 3.7, 1, None, (0.12, 0.12, 0.14, 1))
    canvas.draw(s["Board/BackBorder"], -2.5, -H - 3.7, 1, None, (0.75, 0.75, 0.78, 1))
    canvas.draw(s["Board/BackBackground"], -2.5, -H - 3.7, 1, None, theme)
    for i, v in enumerate((0, 1, 4, 7, 9, 10, 11, 15, 18, 19, 21, 24)):
        canvas.draw(numbers["White"][v], 0.2 + i * 0.8, -H - 3.7, 0.62, None, (1, 1, 1, 1))
    canvas.save(out)
    print(out)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
