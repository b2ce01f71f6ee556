#!/usr/bin/env python3
"""Renders a static mock of a 10 x 10 board built from the board sprites with the game's own
headless renderer, in portrait (1080 x 1920) and landscape (1920 x 1080), to check the art
where it will be seen. The mock scene lives in a temporary data folder that links to the
repository's data; nothing in the repository changes.

    python3 tools/art/board/engine_preview.py NONOGRAM_BINARY [OUT_DIR]"""

import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

THEME = [0.30, 0.55, 0.78, 1.0]
HIGHLIGHT = [1.0, 0.78, 0.25, 1.0]
DARK = "#1e1e24"
SLATE = "#5c5c6b"


def lerp(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(4)]


def sprite_object(name, path, pos, scale=1.0, color=(1, 1, 1, 1), order=0):
    return {"name": name, "position": list(pos), "scale": scale,
            "sprite": {"path": path, "color": color if isinstance(color, str) else list(color),
                       "order": order}}


def outlined_text(name, text, pos, size, color, order, radius, align="center"):
    children = []
    for i in range(6):
        a = math.radians(60 * i)
        children.append({"name": "Border%d" % (i + 1),
                         "position": [radius * math.cos(a), radius * math.sin(a)],
                         "text": {"text": text, "font": "DejaVuSans-Bold", "size": size,
                                  "color": DARK, "order": order - 1, "align": align}})
    return {"name": name, "position": list(pos),
            "text": {"text": text, "font": "DejaVuSans-Bold", "size": size, "color": color,
                     "order": order, "align": align},
            "children": children}


def runs(cells):
    out, n = [], 0
    for ch in cells + ".":
        if ch == "#":
            n += 1
        elif n:
            out.append(n)
            n = 0
    return out or [0]


def board_objects(win, size=10, style="White"):
    white, black = [1, 1, 1, 1], [0, 0, 0, 1]
    light1, light2 = lerp(THEME, white, 0.9), lerp(THEME, white, 0.8)
    bold, thin = lerp(THEME, black, 0.15), lerp(THEME, white, 0.08)
    W = H = size
    motif = ["..####....", ".######...", "##.##.##..", "########x.", "#.####.#..",
             "x#....#x..", "..####....", "..........", "x.#..#..x.", "..........", ]
    picture = [(motif[r % 10] * 2)[:W] if r < 10 else (motif[r % 10][::-1] * 2)[:W]
               for r in range(H)]
    lt = bld = 0.06
    h = (lt + bld) / 2
    p = 1.0
    wc, hc = bld + lt + p * W, bld + lt + p * H
    bx = by = (W - 1) // 5 + 1
    L = max(len(runs(line_)) for line_ in picture)
    T = max(len(runs("".join(picture[r][c] for r in range(H)))) for c in range(W))
    L, T = max(L, {5: 2, 10: 4}.get(W, 5)), max(T, {5: 2, 10: 4}.get(H, 5))
    gw, gh = wc + L, hc + T

    def nx(c):
        return c // 5 + 1

    objs = []
    line = "Board/Line"
    objs.append(sprite_object("GridBlackBorder", line, (-L - 0.15, T + 0.15),
                              [gw + 0.25 + h * (bx - 1), gh + 0.25 + h * (by - 1)], black, 0))
    objs.append(sprite_object("GridBorder", line, (-L - 0.1, T + 0.1),
                              [gw + 0.15 + h * (bx - 1), gh + 0.15 + h * (by - 1)], bold, 1))
    objs.append(sprite_object("GridBackground", line, (-L, T),
                              [gw + h * (bx - 1), gh + h * (by - 1)], white, 2))
    for r in range(H):
        col = light1 if r % 2 else light2
        y = -r * p - h * nx(r) - lt / 2
        objs.append(sprite_object("Row%d" % r, line, (0, y), [wc + h * (bx - 1), p], col,
                                  3 if r % 2 else 4))
        objs.append(sprite_object("RowMeta%d" % r, line, (-L, y), [L + h * (bx - 1), p],
                                  HIGHLIGHT if r == 3 else col, 3))
    for c in range(W):
        x = c * p + h * nx(c) + lt / 2
        if c % 2 == 0:
            objs.append(sprite_object("Col%d" % c, line, (x, 0), [p, hc + h * (by - 1)], light2, 4))
        objs.append(sprite_object("ColMeta%d" % c, line, (x, T), [p, T + h * (by - 1)],
                                  HIGHLIGHT if c == 6 else (light2 if c % 2 == 0 else light1), 3))
    for j in range(H + 1):
        b = j % 5 == 0
        objs.append(sprite_object("HLine%d" % j, line, (-L, -j * p - h * ((j + 4) // 5)),
                                  [gw + h * 2, lt + (bld if b else 0)], bold if b else thin,
                                  6 if b else 5))
    for j in range(W + 1):
        b = j % 5 == 0
        objs.append(sprite_object("VLine%d" % j, line, (j * p + h * ((j + 4) // 5), T),
                                  [lt + (bld if b else 0), gh + h * 2], bold if b else thin,
                                  6 if b else 5))
    s = 1 - lt / 1.25
    for c in range(W):
        for r in range(H):
            cx = c * p + lt / 2 + (1 - s) / 2 + h * nx(c) + 0.5 * s
            cy = -r * p - lt / 2 - (1 - s) / 2 - h * nx(r) - 0.5 * s
            state = picture[r][c]
            if state == "#":
                objs.append(sprite_object("B%d_%d" % (c, r), "Board/TileBorder", (cx, cy), s,
                                          light1 if r % 2 else light2, 7))
                objs.append(sprite_object("F%d_%d" % (c, r), "Board/TileFill", (cx, cy),
                                          s * 0.84, THEME, 8))
            elif state == "x":
                objs.append(sprite_object("X%d_%d" % (c, r), "Board/TileX", (cx, cy), s * 0.9,
                                          "#ffffff", 8))
            if r == 3 and 3 <= c <= 6:
                idx = 1 if c == 3 else 2 if c == 6 else 3
                objs.append(sprite_object("O%d_%d" % (c, r), "TileOutlines/%d" % idx, (cx, cy),
                                          s, HIGHLIGHT, 9))
    # Clues from the picture, nearest the board first.
    for r in range(H):
        for k, v in enumerate(reversed(runs(picture[r]))):
            objs.append(sprite_object("RM%d_%d" % (r, k), "Numbers/%s/%d" % (style, v),
                                      (-0.5 - k, -r * p - h * nx(r) - 0.5), 0.62,
                                      [1, 1, 1, 0.2157 if r == 1 else 1], 7))
    for c in range(W):
        col = "".join(picture[r][c] for r in range(H))
        for k, v in enumerate(reversed(runs(col))):
            objs.append(sprite_object("CM%d_%d" % (c, k), "Numbers/%s/%d" % (style, v),
                                      (c * p + 0.5 + h * nx(c), 0.5 + k), 0.62,
                                      [1, 1, 1, 1], 7))
    box = min(L, T)
    objs.append(sprite_object("ThumbnailFrame", "Board/ThumbnailFrame", (-L / 2, T / 2), box,
                              bold, 4))
    objs.append(sprite_object("ThumbnailStandIn", "Board/Line", (-L / 2 - box / 2,
                                                                  T / 2 + box / 2), box,
                              white, 4))
    objs.append(outlined_text("LevelText", "ORIGINAL PACK : MEDIUM-7",
                              (-L - 0.05, T + 0.15 + 1.3 * W / 10), W / 10, [1, 1, 1, 1], 4, 0.06,
                              "left"))
    if win:
        message = outlined_text("WinMessage", "SOLVED!", (wc / 2, -hc / 2), 2.6,
                                [1, 1, 1, 1], 12, 0.13)
        message["children"].append(sprite_object("Glow", "Board/WinGlow", (0, 0), 1.0,
                                                 lerp(THEME, white, 0.85)[:3] + [0.9], 10))
        objs.append(message)
    return objs, wc, hc, L, T


def buttons(y, cx, step, scale):
    objs = []
    for name, x, icon, icon_scale, icon_color, back in (
            ("ButtonX", cx - step, "Board/ButtonX", 0.7, SLATE, "#ffffff"),
            ("ButtonFill", cx, "Board/ButtonFill", 0.62, THEME, HIGHLIGHT),
            ("UndoButton", cx + step, "Board/ButtonUndo", 0.7, "#ffffff", "#808080")):
        objs.append({"name": name, "position": [x, y], "scale": scale, "children": [
            {"name": "BorderBlack1", "scale": 1.1,
             "sprite": {"path": "Board/ButtonPlate", "color": DARK, "order": 6}},
            {"name": "Background", "sprite": {"path": "Board/ButtonPlate", "color": back,
                                              "order": 7}},
            {"name": "Foreground", "scale": icon_scale,
             "sprite": {"path": icon, "color": icon_color, "order": 8}}]})
    return objs


def back_button(pos, scale):
    return {"name": "BackButton", "position": list(pos), "scale": scale, "children": [
        {"name": "BorderBlack", "sprite": {"path": "Board/BackBorderBlack", "color": DARK,
                                           "order": 2}},
        {"name": "Border", "sprite": {"path": "Board/BackBorder", "color": "#c0c0c8",
                                      "order": 3}},
        {"name": "Background", "sprite": {"path": "Board/BackBackground", "color": THEME,
                                          "order": 4}},
        outlined_text("Text", "BACK", (0, 0), 0.5, [1, 1, 1, 1], 6, 0.04)]}


def scene(landscape, win, cells=10, style="White"):
    objs, wc, hc, L, T = board_objects(win, cells, style)
    bg = lerp(THEME, [1, 1, 1, 1], 0.55)
    if landscape:
        centre = [wc / 2 + 1.2, (T - hc) / 2 + 0.4]
        half_height = (hc + T) / 2 + 1.4
        # A column right of the board: undo at the bottom, then X, then fill.
        step = 1.5 * 2.1 + 0.65
        x_button, fill_button, undo_button = buttons(0, 0, 0, 2.1)
        for i, b in enumerate((undo_button, x_button, fill_button)):
            b["position"] = [wc + 2.6, -hc + 1.2 + i * step]
            objs.append(b)
    else:
        centre = [(wc - L) / 2, (T - hc) / 2 - 2.2]
        half_height = ((wc + L + 1) * 1920 / 1080) / 2
        k = 2.1 * cells / 10
        objs += buttons(-hc - 2.5 * k / 2.1, (wc - L) / 2, 1.5 * k + 1.1, k)
    half_w = half_height * (1920 / 1080 if landscape else 1080 / 1920)
    objs.append(back_button((centre[0] - half_w + 1.05 * 1.4 + 0.1, centre[1] - half_height + 0.5 * 1.4
                             + 0.1), 1.4))
    objs.insert(0, sprite_object("BGScene", "Board/Background", centre,
                                 {5: [5, 4], 10: [8, 6], 15: [10, 8], 20: [14, 11]}[cells],
                                 lerp(bg, [1, 1, 1, 1], 0.1), -10))
    return {"camera": {"size": half_height, "position": centre + [-10], "clearColor": bg},
            "objects": objs}


def main():
    binary = sys.argv[1]
    out_dir = sys.argv[2] if len(sys.argv) > 2 else "/tmp"
    with tempfile.TemporaryDirectory() as data:
        for entry in os.listdir(os.path.join(ROOT, "data")):
            if entry != "scenes":
                os.symlink(os.path.join(ROOT, "data", entry), os.path.join(data, entry))
        os.makedirs(os.path.join(data, "scenes"))
        for tag, landscape, size, style in (("portrait", False, 10, "White"),
                                            ("landscape", True, 10, "White"),
                                            ("portrait20", False, 20, "Black")):
            name = "BoardArt" + tag.capitalize()
            with open(os.path.join(data, "scenes", name + ".json"), "w") as f:
                json.dump(scene(landscape, landscape, size, style), f, indent=1)
            w, h = (1920, 1080) if landscape else (1080, 1920)
            shot = os.path.join(out_dir, "boardart_%s.png" % tag)
            script = os.path.join(data, name + ".txt")
            with open(script, "w") as f:
                f.write("screen %d %d\nscene %s\nframes 1\nshot %s\n" % (w, h, name, shot))
            subprocess.run([binary, "--headless", "--data", data, "--scene", name, "--script",
                            script], check=True)
            print(shot)


if __name__ == "__main__":
    main()
