"""The layered landscape behind the shell screens: sky, two cloud layers, two hill layers with
six front and six back prop pictures, an alternative back hill line, and the fillers. All in
white and greys; BackgroundView tints every layer from the theme's background colour.

The geometry is in base units of a view ten units tall centred on the origin; BackgroundView
scales the whole landscape with the camera, so these numbers hold on every screen. The script
also writes data/templates/Background.json so the meshes sit exactly where the art expects."""

import json
import math
import os
import random

from canvas import Canvas, box, circle, clamp01, polygon, segment

PPU = 128
WIDTH = 26.0  # covers screens up to 2.6 times wider than tall
LEFT, RIGHT = -WIDTH / 2.0, WIDTH / 2.0

# (bottom, top) of each mesh, base units.
FRONT = (-5.6, -0.9)
BACK = (-4.4, 0.2)
NEAR_CLOUDS = (0.2, 4.9)
FAR_CLOUDS = (-0.8, 4.2)


def _waves(base, parts):
    def profile(x):
        return base + sum(a * math.sin(2 * math.pi * x / l + p) for a, l, p in parts)
    return profile


FRONT_HILLS = _waves(-3.55, ((0.42, 11.0, 0.6), (0.22, 5.3, 2.1), (0.07, 2.1, 0.4)))
BACK_HILLS = _waves(-2.25, ((0.45, 8.2, 2.4), (0.25, 4.1, 0.3), (0.08, 1.7, 1.0)))


def _mountains(x):
    """The alternative back line: a few soft-topped peaks."""
    peaks = ((-9.5, -0.55, 2.6), (-4.0, -1.25, 2.0), (1.5, -0.35, 3.0), (7.5, -1.05, 2.2),
             (11.8, -0.8, 2.0))
    y = -2.55 + 0.12 * math.sin(x * 1.3)
    for px, top, half in peaks:
        t = (x - px) / half
        bump = (top + 2.55) * math.exp(-t * t * 1.6)
        y = max(y, -2.55 + bump)
    return y


def _ground_shade(rect, top_value, bottom_value):
    """Hills lighter high up and darker towards the foot of the picture: a gradient by height
    alone, so it runs smoothly across crests and valleys."""
    def value(x, y):
        return top_value + (bottom_value - top_value) * clamp01((rect[1] - y) / (rect[1] - rect[0]))
    return value


# --- props ---------------------------------------------------------------------------------
# A prop is drawn standing on `ground` (the y of the hill line at its x); it reaches well below
# the ground so the hill in front of it always hides its foot.

def pine(c, x, ground, h, shade=0.93):
    w = h * 0.42
    c.shape(*box(x, ground - 0.3 + h * 0.1, h * 0.08, h * 0.4 + 0.6), value=shade - 0.08)
    for i in range(3):
        base = ground + h * (0.18 + i * 0.24)
        half = w * (1.0 - i * 0.24)
        top = base + h * 0.42
        c.shape(*polygon([(x - half, base), (x + half, base), (x, top)]), value=shade)


def round_tree(c, x, ground, h, shade=0.95):
    c.shape(*box(x, ground - 0.2 + h * 0.2, h * 0.1, h * 0.4 + 0.4), value=shade - 0.08)
    r = h * 0.3
    for dx, dy, k in ((-0.45, 0.55, 0.8), (0.45, 0.6, 0.85), (0.0, 0.8, 1.0)):
        c.shape(*circle(x + dx * r, ground + h * dy, r * k), value=shade)


def bush(c, x, ground, h, shade=0.96):
    for dx, k in ((-0.6, 0.75), (0.6, 0.8), (0.0, 1.0)):
        c.shape(*circle(x + dx * h, ground + h * 0.2 * k, h * 0.55 * k), value=shade)


def house(c, x, ground, w, h, shade=0.97, chimney=True):
    c.shape(*box(x, ground + h / 2.0 - 0.3, w, h + 0.6), value=shade)
    roof = [(x - w * 0.62, ground + h), (x + w * 0.62, ground + h), (x, ground + h + w * 0.45)]
    if chimney:
        c.shape(*box(x + w * 0.26, ground + h + w * 0.3, w * 0.12, w * 0.34), value=shade - 0.1)
    c.shape(*polygon(roof), value=shade - 0.06)
    win = w * 0.18
    for dx in (-0.22, 0.22):
        c.shape(*box(x + dx * w, ground + h * 0.62, win, win, win * 0.2), value=shade - 0.16)
    c.shape(*box(x, ground + h * 0.2, w * 0.16, h * 0.4 + 0.1), value=shade - 0.12)


def barn(c, x, ground, w, h, shade=0.96):
    c.shape(*box(x, ground + h / 2.0 - 0.3, w, h + 0.6), value=shade)
    roof = [(x - w * 0.56, ground + h), (x - w * 0.4, ground + h + w * 0.26), (x, ground + h +
            w * 0.4), (x + w * 0.4, ground + h + w * 0.26), (x + w * 0.56, ground + h)]
    c.shape(*polygon(roof), value=shade - 0.07)
    c.shape(*box(x, ground + h * 0.3, w * 0.36, h * 0.6, 0.02), value=shade - 0.13)
    c.shape(*segment(x - w * 0.16, ground + 0.02, x + w * 0.16, ground + h * 0.58, 0.02),
            value=shade)
    c.shape(*segment(x + w * 0.16, ground + 0.02, x - w * 0.16, ground + h * 0.58, 0.02),
            value=shade)


def windmill(c, x, ground, h, shade=0.96, turn=0.35):
    c.shape(*polygon([(x - h * 0.16, ground - 0.4), (x + h * 0.16, ground - 0.4),
                      (x + h * 0.08, ground + h * 0.72), (x - h * 0.08, ground + h * 0.72)]),
            value=shade)
    hub = (x, ground + h * 0.74)
    c.shape(*polygon([(x - h * 0.11, ground + h * 0.68), (x + h * 0.11, ground + h * 0.68),
                      (x, ground + h * 0.84)]), value=shade - 0.06)
    for k in range(4):
        a = turn + k * math.pi / 2.0
        ex, ey = hub[0] + math.cos(a) * h * 0.5, hub[1] + math.sin(a) * h * 0.5
        c.shape(*segment(hub[0], hub[1], ex, ey, h * 0.025), value=shade - 0.04)
        mx, my = hub[0] + math.cos(a) * h * 0.3, hub[1] + math.sin(a) * h * 0.3
        px, py = -math.sin(a) * h * 0.06, math.cos(a) * h * 0.06
        c.shape(*polygon([(mx, my), (ex, ey), (ex + px, ey + py), (mx + px, my + py)]),
                value=shade - 0.02)
    c.shape(*circle(hub[0], hub[1], h * 0.045), value=shade - 0.12)


def fence(c, x0, x1, ground_at, h, shade=0.92):
    n = max(2, int((x1 - x0) / (h * 0.9)))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        g = ground_at(x)
        c.shape(*box(x, g + h / 2.0 - 0.2, h * 0.1, h + 0.4, 0.01), value=shade)
    for k in (0.45, 0.85):
        steps = 24
        for i in range(steps):
            xa = x0 + (x1 - x0) * i / steps
            xb = x0 + (x1 - x0) * (i + 1) / steps
            c.shape(*segment(xa, ground_at(xa) + h * k, xb, ground_at(xb) + h * k, h * 0.04),
                    value=shade)


def tower(c, x, ground, w, h, shade=0.95, spire=False):
    c.shape(*box(x, ground + h / 2.0 - 0.3, w, h + 0.6), value=shade)
    if spire:
        c.shape(*polygon([(x - w * 0.6, ground + h), (x + w * 0.6, ground + h),
                          (x, ground + h + w * 1.8)]), value=shade - 0.06)
    else:
        teeth = 3
        for i in range(teeth):
            tx = x - w / 2.0 + w * (i + 0.5) / teeth
            c.shape(*box(tx, ground + h + w * 0.1, w / teeth * 0.6, w * 0.2), value=shade)
    c.shape(*box(x, ground + h * 0.7, w * 0.22, w * 0.34, w * 0.1), value=shade - 0.15)


def castle(c, x, ground, s, shade=0.95):
    c.shape(*box(x, ground + s * 0.3 - 0.3, s * 1.6, s * 0.6 + 0.6), value=shade)
    for i in range(6):
        tx = x - s * 0.8 + s * 1.6 * (i + 0.5) / 6
        c.shape(*box(tx, ground + s * 0.64, s * 0.14, s * 0.1), value=shade)
    tower(c, x - s * 0.85, ground, s * 0.4, s * 0.95, shade)
    tower(c, x + s * 0.85, ground, s * 0.4, s * 0.95, shade)
    tower(c, x, ground, s * 0.5, s * 1.25, shade - 0.03, spire=True)


def pylon(c, x, ground, h, shade=0.93):
    for sx in (-1, 1):
        c.shape(*segment(x + sx * h * 0.18, ground - 0.3, x + sx * h * 0.04, ground + h, 0.02),
                value=shade)
    for k in (0.35, 0.65, 0.9):
        c.shape(*segment(x - h * 0.22, ground + h * k, x + h * 0.22, ground + h * k, 0.018),
                value=shade)


FRONT_SETS = [
    # 1 a pine wood and a farmhouse
    lambda c, g: ([pine(c, x, g(x), h) for x, h in ((-11.2, 1.9), (-10.4, 1.5), (-9.7, 2.1),
                                                     (-8.9, 1.6), (9.6, 1.7), (10.5, 2.0))],
                  house(c, 4.6, g(4.6), 1.2, 0.8), bush(c, 3.4, g(3.4), 0.35),
                  round_tree(c, -1.6, g(-1.6), 1.7), bush(c, -0.6, g(-0.6), 0.3)),
    # 2 the windmill
    lambda c, g: (windmill(c, 1.2, g(1.2), 2.4), round_tree(c, -2.6, g(-2.6), 1.5),
                  round_tree(c, -7.4, g(-7.4), 1.9), bush(c, -6.3, g(-6.3), 0.4),
                  [pine(c, x, g(x), h) for x, h in ((8.2, 1.6), (9.0, 2.0), (11.4, 1.5))]),
    # 3 the barn and its fence
    lambda c, g: (barn(c, -3.4, g(-3.4), 1.7, 1.0), fence(c, -2.2, 2.8, g, 0.42),
                  bush(c, 3.5, g(3.5), 0.4), round_tree(c, 7.0, g(7.0), 1.8),
                  [pine(c, x, g(x), h) for x, h in ((-9.6, 1.7), (-10.5, 1.3))]),
    # 4 a line of round trees
    lambda c, g: [round_tree(c, x, g(x), h) for x, h in ((-10.8, 1.5), (-7.6, 1.8), (-4.4, 1.4),
                                                         (-0.9, 1.7), (2.4, 1.3), (5.8, 1.9),
                                                         (9.2, 1.5))],
    # 5 two cottages among pines
    lambda c, g: (house(c, -1.9, g(-1.9), 1.1, 0.75), house(c, 0.1, g(0.1), 0.9, 0.65, 0.95,
                                                            False),
                  [pine(c, x, g(x), h) for x, h in ((-3.4, 1.6), (1.6, 1.8), (2.4, 1.4),
                                                    (-8.8, 2.0), (8.6, 1.7))],
                  bush(c, 5.8, g(5.8), 0.45)),
    # 6 a chapel
    lambda c, g: (tower(c, 2.2, g(2.2), 0.55, 1.2, 0.96, spire=True),
                  house(c, 3.3, g(3.3), 1.5, 0.7, 0.97, False),
                  round_tree(c, -0.4, g(-0.4), 1.5), round_tree(c, 6.4, g(6.4), 1.7),
                  [pine(c, x, g(x), h) for x, h in ((-6.5, 1.8), (-7.3, 1.4), (10.8, 1.9))]),
]

BACK_SETS = [
    # 1 pine woods on the ridges
    lambda c, g: [pine(c, x, g(x), h) for x, h in ((-9.1, 0.9), (-8.6, 1.1), (-8.1, 0.8),
                                                   (-0.4, 0.9), (0.1, 1.05), (0.6, 0.85),
                                                   (7.0, 1.0), (7.5, 0.8))],
    # 2 a castle
    lambda c, g: (castle(c, 1.8, g(1.8), 0.75), [pine(c, x, g(x), 0.8) for x in (-6.0, -5.6,
                                                                                 9.0)]),
    # 3 a village
    lambda c, g: [house(c, x, g(x), w, w * 0.7, 0.96, i % 2 == 0)
                  for i, (x, w) in enumerate(((-3.2, 0.6), (-2.5, 0.5), (-1.8, 0.7),
                                              (8.2, 0.55), (8.9, 0.6)))]
    + [tower(c, -0.9, g(-0.9), 0.3, 0.9, 0.95, spire=True)],
    # 4 round trees along the crest
    lambda c, g: [round_tree(c, x, g(x), h) for x, h in ((-10.5, 0.9), (-6.2, 1.0), (-2.4, 0.8),
                                                         (1.0, 1.0), (4.3, 0.85), (10.2, 1.0))],
    # 5 distant windmills
    lambda c, g: [windmill(c, x, g(x), h, 0.95, t) for x, h, t in ((-5.2, 1.2, 0.1),
                                                                   (-0.8, 1.4, 0.6),
                                                                   (6.4, 1.1, 1.1))],
    # 6 pylons and a watch tower
    lambda c, g: ([pylon(c, x, g(x), 1.1) for x in (-9.0, -4.5, 4.5, 9.0)],
                  tower(c, 0.8, g(0.8), 0.4, 1.1)),
]


def _back_ground(x):
    # Back props stand on the lower of the two back lines, so neither lets them float.
    return min(BACK_HILLS(x), _mountains(x)) - 0.05


def _canvas(rect):
    return Canvas(LEFT, rect[0], RIGHT, rect[1], PPU)


def _clouds(rect, seed, count, size, puffiness, clear_middle=0.0):
    """clear_middle: half the width of a middle strip left free, where the screens put their
    titles (a big cloud behind a title takes its contrast away)."""
    rnd = random.Random(seed)
    c = _canvas(rect)
    span = rect[1] - rect[0]
    for i in range(count):
        x = LEFT + WIDTH * (i + rnd.uniform(0.2, 0.8)) / count
        if abs(x) < clear_middle + size / 2:
            x = math.copysign(clear_middle + size / 2, x if x else 1.0)
        y = rect[0] + span * rnd.uniform(0.25, 0.75)
        w = size * rnd.uniform(0.7, 1.3)
        bottom = y - w * 0.12
        # A flat-bottomed cloud: a base capsule and a few round puffs on top, greyer below.
        def shade(px, py, bottom=bottom, w=w):
            return 0.9 + 0.1 * clamp01((py - bottom) / (w * 0.3))
        c.shape(*box(x, y, w, w * 0.24, w * 0.12), value=shade)
        for k in range(puffiness):
            t = (k + 0.5) / puffiness
            px = x - w * 0.36 + w * 0.72 * t
            r = w * (0.13 + 0.1 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.15)
            c.shape(*circle(px, y + r * 0.35, r), value=shade)
    return c


def _vertical(alpha, value):
    """A 1x1 unit picture that changes only from top (t = 0) to bottom (t = 1); it is
    stretched to its size in the scene."""
    c = Canvas(0, 0, 1, 1, 64)
    for py in range(c.h):
        t = py / (c.h - 1)
        for px in range(c.w):
            c.a[py * c.w + px] = alpha(t)
            c.v[py * c.w + px] = value(t)
    return c


def _haze():
    """Mist over the horizon: clear at the top, densest along the bottom."""
    return _vertical(lambda t: 0.7 * math.sin(math.pi * t) ** 2 * (0.4 + 0.6 * t), lambda t: 1.0)


def _sky():
    """The flat background: a little darker high up, lightest towards the horizon."""
    return _vertical(lambda t: 1.0, lambda t: 0.84 + 0.13 * clamp01((t - 0.15) / 0.7))


def make_all(sprites_dir, templates_dir, save_sidecar):
    out = []

    def save(canvas, name):
        path = os.path.join(sprites_dir, "Background", name + ".png")
        canvas.save(path)
        save_sidecar(path, canvas)
        out.append(path)

    c = _canvas(FRONT)
    c.fill_below(FRONT_HILLS, _ground_shade((FRONT[0], -2.6), 1.0, 0.9))
    save(c, "Hills1")
    c = _canvas(BACK)
    c.fill_below(BACK_HILLS, _ground_shade((BACK[0] + 1.0, -1.4), 1.0, 0.92))
    save(c, "Hills2")
    c = _canvas(BACK)
    c.fill_below(_mountains, _ground_shade((BACK[0] + 1.0, -0.3), 1.0, 0.9))
    save(c, "Hills3")
    for i, draw in enumerate(FRONT_SETS, start=1):
        c = _canvas(FRONT)
        draw(c, lambda x: FRONT_HILLS(x) - 0.05)
        save(c, "PropsFront%d" % i)
    for i, draw in enumerate(BACK_SETS, start=1):
        c = _canvas(BACK)
        draw(c, _back_ground)
        save(c, "PropsBack%d" % i)
    save(_clouds(NEAR_CLOUDS, 7, 5, 3.4, 5, clear_middle=2.2), "CloudsNear")
    save(_clouds(FAR_CLOUDS, 11, 9, 1.8, 4), "CloudsFar")

    flat = Canvas(0, 0, 1, 1, 8)
    flat.a = [1.0] * (flat.w * flat.h)
    save(flat, "Filler")
    save(_haze(), "Haze")
    save(_sky(), "Sky")

    template = _template()
    tpath = os.path.join(templates_dir, "Background.json")
    with open(tpath, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")
    out.append(tpath)
    return out


def _mesh_part(name, texture, rect, order):
    return {"name": name, "position": [0, (rect[0] + rect[1]) / 2.0],
            "mesh": {"texture": "Background/" + texture, "size": [WIDTH, rect[1] - rect[0]],
                     "order": order}}


def _sprite_part(name, path, centre_y, scale, order):
    return {"name": name, "position": [0, centre_y], "scale": list(scale),
            "sprite": {"path": "Background/" + path, "order": order}}


def _template():
    # The fillers run far below and beside the art so no screen shape shows an edge; the
    # drawing orders are BackgroundView's own (it sets them again when it wakes).
    below_front = FRONT[0]
    below_back = BACK[0]
    return {
        "_comment": "Generated by tools/art/shell/make_shell_art.py; edit the script, not this.",
        "name": "Background",
        "static": True,
        "behaviours": [{"type": "BackgroundView", "fields": {"SetOnStart": True,
                                                             "ViewHeight": 10}}],
        "children": [
            {"name": "Layer1", "children": [
                _mesh_part("Props", "PropsFront1", FRONT, -12),
                _mesh_part("Hills", "Hills1", FRONT, -11),
                _sprite_part("Filler", "Filler", below_front - 4.0, (60, 8.02), -10)]},
            {"name": "Layer2", "children": [
                _mesh_part("Props", "PropsBack1", BACK, -15),
                _mesh_part("Hills", "Hills2", BACK, -14),
                {"name": "Filler", "position": [0, below_back - 4.0],
                 "mesh": {"texture": "Background/Filler", "size": [60, 8.02], "order": -13}}]},
            {"name": "Layer3", "children": [
                _mesh_part("Clouds", "CloudsNear", NEAR_CLOUDS, -17),
                _sprite_part("Filler", "Haze", -1.6, (60, 2.4), -16)]},
            {"name": "Layer4", "children": [
                _mesh_part("Clouds", "CloudsFar", FAR_CLOUDS, -19),
                _sprite_part("Filler", "Haze", -0.6, (60, 3.6), -18)]},
            _sprite_part("Background", "Sky", 0.0, (60, 24), -30),
        ],
    }
