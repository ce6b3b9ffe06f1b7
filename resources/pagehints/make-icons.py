#!/usr/bin/env python3
"""Draws the nine page-hint icons: 32 by 32 pixels, 16 colours (an indexed
PNG whose first palette entry is transparent), named by resource number.

Run from anywhere: python3 make-icons.py writes the files beside it.
"""

import os
import struct
import zlib

SIZE = 32
# The sixteen standard colours; entry 0 is the transparent background.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
CLEAR, DARK_YELLOW, GREY = 0, 3, 8
RED, YELLOW, BLUE, NAVY, WHITE, TEAL = 9, 11, 12, 4, 15, 6
# Entry 0 (black) is the transparent one, so outlines are navy.
OUTLINE = NAVY


def write_png(path, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for x in range(0, SIZE, 2):
            raw.append((row[x] << 4) | row[x + 1])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"PLTE", palette))
        out.write(chunk(b"tRNS", bytes([0])))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


class Canvas:
    def __init__(self):
        self.rows = [[CLEAR] * SIZE for _ in range(SIZE)]

    def put(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.rows[y][x] = colour

    def rect(self, x0, y0, x1, y1, fill, outline=OUTLINE):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                self.put(x, y, outline if edge and outline is not None else fill)

    def disc(self, cx, cy, r, fill, outline=OUTLINE):
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if d <= r:
                    self.put(x, y, outline if d > r - 1.2 and outline is not None else fill)

    def polygon(self, points, fill):
        for y in range(SIZE):
            for x in range(SIZE):
                if inside(points, x + 0.5, y + 0.5):
                    self.put(x, y, fill)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1) * 2
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dx in range(width):
                for dy in range(width):
                    self.put(int(x) + dx, int(y) + dy, colour)


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def bulb(c):
    c.disc(16, 12, 10, YELLOW)
    c.rect(11, 21, 20, 28, GREY)
    c.line(12, 24, 19, 24, OUTLINE)
    c.line(14, 9, 16, 14, DARK_YELLOW)
    c.line(18, 9, 16, 14, DARK_YELLOW)


def lightning(c):
    c.polygon([(19, 1), (6, 18), (15, 18), (11, 31), (26, 12), (17, 12), (22, 1)], YELLOW)
    c.line(19, 1, 6, 18, OUTLINE)
    c.line(26, 12, 11, 31, OUTLINE)


def post_it(c):
    c.rect(3, 3, 28, 28, YELLOW)
    c.polygon([(20, 28), (28, 20), (28, 28)], DARK_YELLOW)
    for y in (9, 14, 19):
        c.line(7, y, 23, y, GREY)


def comment(c):
    c.rect(2, 4, 29, 21, WHITE)
    c.polygon([(8, 21), (8, 29), (16, 21)], WHITE)
    c.line(8, 21, 8, 29, OUTLINE)
    c.line(8, 29, 16, 21, OUTLINE)
    for y in (9, 13, 17):
        c.line(6, y, 25, y, GREY)


def help_icon(c):
    c.disc(16, 16, 14, BLUE)
    c.disc(16, 11, 5, WHITE, None)
    c.disc(16, 11, 2.5, BLUE, None)
    c.rect(11, 11, 15, 13, BLUE, None)
    c.rect(15, 15, 17, 20, WHITE, None)
    c.rect(15, 23, 17, 25, WHITE, None)


def insert_text(c):
    c.rect(4, 5, 24, 9, NAVY)
    c.rect(12, 5, 16, 27, NAVY)
    c.line(24, 14, 24, 29, RED, 2)
    c.line(21, 14, 27, 14, RED)
    c.line(21, 29, 27, 29, RED)


def key(c):
    c.disc(9, 16, 7, YELLOW)
    c.disc(9, 16, 2.5, CLEAR, None)
    c.rect(15, 14, 30, 18, YELLOW)
    c.rect(23, 18, 25, 23, YELLOW)
    c.rect(27, 18, 29, 22, YELLOW)


def pilcrow(c):
    c.disc(11, 10, 7, TEAL, None)
    c.rect(11, 3, 18, 16, TEAL, None)
    c.rect(16, 3, 18, 29, TEAL, None)
    c.rect(21, 3, 23, 29, TEAL, None)
    c.rect(16, 3, 26, 5, TEAL, None)


def new_paragraph(c):
    pilcrow(c)
    c.rect(2, 21, 12, 25, RED, None)
    c.rect(5, 18, 9, 28, RED, None)


ICONS = {
    15147: bulb, 15148: lightning, 15151: post_it, 15141: comment, 15142: help_icon,
    15145: insert_text, 15146: key, 15149: new_paragraph, 15150: pilcrow,
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for number, draw in ICONS.items():
        canvas = Canvas()
        draw(canvas)
        write_png(os.path.join(here, "%d.png" % number), canvas.rows)
