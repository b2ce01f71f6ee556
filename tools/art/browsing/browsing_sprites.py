"""The browsing screens' shapes: size buttons, level buttons and the reset-level dialog.
Everything is white or grey so the theme colours tint it; sizes are chosen so each sprite is
drawn close to one texel per screen pixel on a 1080 x 1920 phone."""

import math

from browsing_paths import save_sprite
from shapes import clamp01, coverage, rounded_rect_distance, supersampled


def plate(w, h, radius, shade_top=1.0, shade_bottom=1.0, gloss=0.0, inset=1.0, samples=2):
    """A rounded plate w x h pixels, brightest at the top; gloss lays a soft light band under
    the top edge so a flat tint reads as a raised surface."""
    iw, ih = w - 2 * inset, h - 2 * inset

    def shade(x, y):
        d = rounded_rect_distance(x - inset, y - inset, iw, ih, radius)
        t = clamp01((y - inset) / ih)
        v = shade_top + (shade_bottom - shade_top) * t
        if gloss > 0.0:
            band = clamp01(1.0 - abs(t - 0.18) / 0.16) * clamp01(-d / (min(iw, ih) * 0.1))
            v += gloss * band
        v = clamp01(v)
        return (v, v, v, coverage(d))
    return supersampled(w, h, shade, samples)


def ring(w, h, radius, thickness, samples=2):
    """The rim of a rounded rectangle, `thickness` pixels wide, open in the middle."""
    def shade(x, y):
        d = rounded_rect_distance(x - 1, y - 1, w - 2, h - 2, radius)
        return (1.0, 1.0, 1.0, coverage(max(d, -d - thickness)))
    return supersampled(w, h, shade, samples)


def _segment_distance(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy))
    return math.hypot(px - ax - vx * t, py - ay - vy * t)


def cancel_mark(size):
    """A round badge with a cut-out X: the dialog's cancel control, one tint for all of it."""
    c = size / 2.0
    r = c - 1.5
    arm, half = size * 0.2, size * 0.06

    def shade(x, y):
        disc = math.hypot(x - c, y - c) - r
        d1 = _segment_distance(x, y, c - arm, c - arm, c + arm, c + arm) - half
        d2 = _segment_distance(x, y, c - arm, c + arm, c + arm, c - arm) - half
        cross = min(d1, d2)
        return (1.0, 1.0, 1.0, coverage(max(disc, -cross)))
    return supersampled(size, size, shade, 3)


# Pixels per world (or local) unit of each family of sprites.
SIZE_PPU = 160      # size buttons: world units on a camera of about 6.5 half height
LEVEL_PPU = 256     # level buttons: the button's local units (its picture is one unit)
DIALOG_PPU = 2000   # dialog parts: local units under the dialog's scale of about 15


def _px(units, ppu):
    return int(round(units * ppu))


def make_all():
    out = []

    def save(name, w, h, rows, ppu):
        out.append(save_sprite("Browsing/" + name, w, h, rows, ppu))

    # Size button: face 5.4 x 1.9 over a rim plate 0.1 wider on every side.
    w, h = _px(5.4, SIZE_PPU), _px(1.9, SIZE_PPU)
    save("SizeFace", w, h, plate(w, h, 40, 1.0, 0.88, gloss=0.08), SIZE_PPU)
    w, h = _px(5.6, SIZE_PPU), _px(2.1, SIZE_PPU)
    save("SizeBorder", w, h, plate(w, h, 54), SIZE_PPU)
    # Tutorial button: a lower face of the same width.
    w, h = _px(5.4, SIZE_PPU), _px(1.2, SIZE_PPU)
    save("TutorialFace", w, h, plate(w, h, 36, 1.0, 0.88, gloss=0.08), SIZE_PPU)
    w, h = _px(5.6, SIZE_PPU), _px(1.4, SIZE_PPU)
    save("TutorialBorder", w, h, plate(w, h, 48), SIZE_PPU)

    # Level button: the frame plate 1.28 behind a white face 1.12; the one-unit picture sits
    # on the face with a small margin.
    s = _px(1.28, LEVEL_PPU)
    save("LevelFrame", s, s, plate(s, s, 58), LEVEL_PPU)
    s = _px(1.12, LEVEL_PPU)
    save("LevelFace", s, s, plate(s, s, 40, 1.0, 0.93, gloss=0.05), LEVEL_PPU)

    # Dialog: panel 0.5 x 0.42 local units inside a rim 0.012 wide.
    w, h = _px(0.5, DIALOG_PPU), _px(0.42, DIALOG_PPU)
    save("DialogPanel", w, h, plate(w, h, 70, 1.0, 0.94, samples=1), DIALOG_PPU)
    w, h = _px(0.524, DIALOG_PPU), _px(0.444, DIALOG_PPU)
    save("DialogBorder", w, h, ring(w, h, 84, 30, samples=1), DIALOG_PPU)
    w, h = _px(0.4, DIALOG_PPU), _px(0.082, DIALOG_PPU)
    save("DialogButtonFace", w, h, plate(w, h, 60, 1.0, 0.86, gloss=0.08), DIALOG_PPU)
    w, h = _px(0.412, DIALOG_PPU), _px(0.094, DIALOG_PPU)
    save("DialogButtonBorder", w, h, plate(w, h, 70), DIALOG_PPU)
    s = _px(0.06, DIALOG_PPU)
    save("Cancel", s, s, cancel_mark(s), DIALOG_PPU)

    # A plain white square to shade the screen behind the dialog.
    save("Shade", 8, 8, [[(255, 255, 255, 255)] * 8 for _ in range(8)], 8)
    return out
