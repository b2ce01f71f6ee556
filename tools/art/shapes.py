"""Anti-aliased shapes as coverage functions, for drawing sprites pixel by pixel."""

import math


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def rounded_rect_distance(x, y, w, h, radius):
    """Signed distance from (x, y) to a w x h rectangle at the origin with rounded corners
    (negative inside)."""
    qx = abs(x - w / 2.0) - (w / 2.0 - radius)
    qy = abs(y - h / 2.0) - (h / 2.0 - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def coverage(distance, softness=1.0):
    """Pixel coverage for a signed distance: a one-pixel anti-aliased edge by default, a wider
    blur with a larger softness."""
    return clamp01(0.5 - distance / softness)


def supersampled(width, height, shade, samples=4):
    """Renders shade(x, y) -> (r, g, b, a floats 0..1) with samples x samples per pixel, alpha
    weighted, into rows of 8-bit tuples, top row first (y grows downwards in shade)."""
    rows = []
    step = 1.0 / samples
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    cr, cg, cb, ca = shade(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = samples * samples
            if a > 0.0:
                r, g, b = r / a, g / a, b / a
            else:
                # Clear pixels keep the shape's colour so straight-alpha filtering on a GPU
                # does not pull a dark fringe into the edge.
                r, g, b, _ = shade(px + 0.5, py + 0.5)
            a /= n
            row.append(tuple(int(round(clamp01(c) * 255)) for c in (r, g, b, a)))
        rows.append(row)
    return rows
