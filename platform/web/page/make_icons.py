#!/usr/bin/env python3
"""Draws the web app's icons: a small solved picture on a board, as PNG at the given sizes.

make_icons.py OUT_DIR   writes OUT_DIR/icon-192.png and OUT_DIR/icon-512.png
"""
import struct
import sys
import zlib

# A 5x5 heart, the kind of picture a small board hides.
PICTURE = ["01010", "11111", "11111", "01110", "00100"]
BACKGROUND = (232, 232, 232)
BOARD = (30, 30, 36)
EMPTY = (246, 246, 246)
FILLED = (86, 160, 220)


def pixel(x, y, size):
    # Maskable icons keep their content inside the middle 80 %.
    margin = size * 0.16
    inner = size - 2 * margin
    if not (margin <= x < size - margin and margin <= y < size - margin):
        return BACKGROUND
    cell = inner / 5
    cx, cy = int((x - margin) / cell), int((y - margin) / cell)
    fx, fy = (x - margin) - cx * cell, (y - margin) - cy * cell
    gap = max(1.0, cell * 0.08)
    if fx < gap or fy < gap or fx > cell - gap or fy > cell - gap:
        return BOARD
    return FILLED if PICTURE[cy][cx] == "1" else EMPTY


def png(size):
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y, size)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    for size in (192, 512):
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
