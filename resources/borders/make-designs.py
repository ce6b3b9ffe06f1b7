#!/usr/bin/env python3
"""Draws the border designs shipped with the program: for each design a
corner picture and a side picture, 64 by 64 pixels, RGBA PNG.

A corner picture is drawn for the top-left corner (its top and left edges
lie on the outside of the band); a side picture for the top side (its top
edge on the outside, the band running left to right). The registry entries
of the designs (resources/registry.txt, "Borders") say how each is mirrored
or turned into the other corners and sides.

Run from anywhere: python3 make-designs.py writes the files beside it.
"""

import math
import os
import struct
import zlib

SIZE = 64
# Samples per pixel along each axis, for smooth edges.
SAMPLES = 4


def write_png(path, pixels):
    """pixels: rows of (r, g, b, a) tuples, 8 bits each."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    height = len(pixels)
    width = len(pixels[0])
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    # 96 dots per inch (3780 per metre).
    physical = struct.pack(">IIB", 3780, 3780, 1)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"pHYs", physical))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def render(shade):
    """shade(x, y) with x, y in [0, 1) gives (r, g, b, a) floats in [0, 1] or
    None for nothing; each pixel averages SAMPLES x SAMPLES samples."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = (py + (sy + 0.5) / SAMPLES) / SIZE
                    colour = shade(x, y)
                    if colour is None:
                        continue
                    r, g, b, a = colour
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
                continue
            # Straight colour from the premultiplied sums.
            row.append(tuple(round(255 * min(1.0, c / acc[3])) for c in acc[:3]) + (round(255 * alpha),))
        rows.append(row)
    return rows


def rgb(hex_colour, alpha=1.0):
    value = int(hex_colour, 16)
    return ((value >> 16) / 255, ((value >> 8) & 255) / 255, (value & 255) / 255, alpha)


# Ribbon: a dark outer stripe, a light middle and a thin inner line; the
# corner folds the stripes round a square knot.
RIBBON_OUTER = rgb("1f4e79")
RIBBON_MIDDLE = rgb("9dc3e6")
RIBBON_INNER = rgb("2e75b6")


def ribbon_band(depth):
    """depth: 0 on the outside of the band, 1 on the inside."""
    if depth < 0.3:
        return RIBBON_OUTER
    if depth < 0.75:
        return RIBBON_MIDDLE
    if depth < 0.85:
        return RIBBON_INNER
    return None


def ribbon_side(x, y):
    return ribbon_band(y)


def ribbon_corner(x, y):
    if 0.3 <= x < 0.7 and 0.3 <= y < 0.7:
        return RIBBON_INNER if min(x, y) < 0.4 or max(x, y) >= 0.6 else RIBBON_MIDDLE
    return ribbon_band(min(x, y))


# Beads: a row of round beads on a thread; the corner holds one large bead.
BEAD = (0.72, 0.16, 0.20)
THREAD = rgb("5a3e2b")


def bead_colour(dx, dy, radius):
    d = math.hypot(dx, dy) / radius
    if d > 1:
        return None
    # Lit from the top left.
    light = max(0.0, 1 - math.hypot(dx / radius + 0.35, dy / radius + 0.35))
    r, g, b = (min(1.0, c + 0.6 * light) for c in BEAD)
    return (r, g, b, 1.0)


def beads_side(x, y):
    for cx in (0.25, 0.75):
        colour = bead_colour(x - cx, y - 0.5, 0.22)
        if colour:
            return colour
    if abs(y - 0.5) < 0.03:
        return THREAD
    return None


def beads_corner(x, y):
    return bead_colour(x - 0.5, y - 0.5, 0.42)


# Checker: two rows of squares; the corner is a four by four board.
CHECK_DARK = rgb("222222")
CHECK_LIGHT = rgb("e8d8b0")


def checker_side(x, y):
    return CHECK_DARK if (int(x * 4) + int(y * 2)) % 2 == 0 else CHECK_LIGHT


def checker_corner(x, y):
    return CHECK_DARK if (int(x * 4) + int(y * 4)) % 2 == 0 else CHECK_LIGHT


DESIGNS = {
    "ribbon-corner.png": ribbon_corner,
    "ribbon-side.png": ribbon_side,
    "beads-corner.png": beads_corner,
    "beads-side.png": beads_side,
    "checker-corner.png": checker_corner,
    "checker-side.png": checker_side,
}


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, shade in DESIGNS.items():
        write_png(os.path.join(folder, name), render(shade))


if __name__ == "__main__":
    main()
