"""Clue numbers 0 to 25 in two styles: dark digits (Numbers/Black/) and white digits with a
dark outline (Numbers/White/), drawn from the shipped DejaVu Sans Bold by the small FreeType
tool text_mask.cpp beside this script."""

import os
import subprocess
import tempfile

from common import HERE, ROOT, save_sprite

FONT = os.path.join(ROOT, "data", "fonts", "DejaVuSans-Bold.ttf")
TOOL_SOURCE = os.path.join(HERE, "text_mask.cpp")
TOOL = os.path.join(ROOT, "build", "boardart", "art", "text_mask")

CANVAS_HEIGHT = 128       # one world unit
EM = 132                  # digit height about 96 px
TWO_DIGIT_WIDTH = 0.80    # two-digit numbers are condensed to stay inside one clue cell
OUTLINE_RADIUS = 8.0
LARGEST = 25

DARK = (28, 28, 34)       # the black style's ink and the white style's outline
LIGHT = (255, 255, 255)


def build_tool():
    os.makedirs(os.path.dirname(TOOL), exist_ok=True)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "freetype2"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["c++", "-std=c++20", "-O2", "-Wall", "-Wextra", "-Wpedantic", TOOL_SOURCE,
                    "-o", TOOL] + flags, check=True)


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    pixels = parts[4][-width * height:]
    return width, height, [list(pixels[y * width:(y + 1) * width]) for y in range(height)]


def text_masks(text, em_width, work):
    """Coverage of the text and of its outline, both padded alike."""
    fill_path = os.path.join(work, "fill.pgm")
    outline_path = os.path.join(work, "outline.pgm")
    subprocess.run([TOOL, FONT, str(em_width), str(EM), text, fill_path, str(OUTLINE_RADIUS),
                    outline_path], check=True)
    w, h, fill = read_pgm(fill_path)
    _, _, outline = read_pgm(outline_path)
    return w, h, fill, outline


def compose(w, h, fill, outline, outlined):
    """Centres the masks on a canvas one unit tall and turns them into RGBA rows."""
    canvas_w = max(CANVAS_HEIGHT, w + 8)
    canvas_w += canvas_w % 2
    ox = (canvas_w - w) // 2
    oy = (CANVAS_HEIGHT - h) // 2
    # Clear pixels carry the ink colour so bilinear filtering adds no light fringe.
    rows = [[DARK + (0,)] * canvas_w for _ in range(CANVAS_HEIGHT)]
    for y in range(h):
        for x in range(w):
            f = fill[y][x] / 255.0
            if outlined:
                o = outline[y][x] / 255.0
                a = f + o * (1.0 - f)
                if a <= 0.0:
                    continue
                rgb = tuple(int(round((LIGHT[i] * f + DARK[i] * o * (1.0 - f)) / a))
                            for i in range(3))
            else:
                a = f
                if a <= 0.0:
                    continue
                rgb = DARK
            rows[oy + y][ox + x] = rgb + (int(round(a * 255)),)
    return canvas_w, rows


def make_all():
    build_tool()
    written = []
    with tempfile.TemporaryDirectory() as work:
        for value in range(LARGEST + 1):
            text = str(value)
            em_width = EM if len(text) == 1 else int(round(EM * TWO_DIGIT_WIDTH))
            w, h, fill, outline = text_masks(text, em_width, work)
            for style, outlined in (("Black", False), ("White", True)):
                canvas_w, rows = compose(w, h, fill, outline, outlined)
                written.append(save_sprite("Numbers/%s/%d" % (style, value), canvas_w,
                                           CANVAS_HEIGHT, rows, CANVAS_HEIGHT))
    return written
