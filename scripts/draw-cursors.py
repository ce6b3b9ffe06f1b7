#!/usr/bin/env python3
"""Draws the program's cursor pictures into resources/cursors.

Each cursor is a 32 by 32 PNG named by its number, with its hot spot in
the PNG text entry "HotSpot" ("x,y"), the form docs/formats.md describes.
Only the standard library is used; run it again after changing a shape:

    python3 scripts/draw-cursors.py [output folder]
"""

import math
import os
import struct
import sys
import zlib

SIZE = 32
SAMPLES = 4  # per pixel side, for smooth edges
CENTRE = (16.0, 16.0)

# ---- Shapes: lists of (polygon, adds) drawn in order ----


def capsule(x0, y0, x1, y1, width):
    """A line of the given width with round ends."""
    r = width / 2
    angle = math.atan2(y1 - y0, x1 - x0)
    points = []
    for i in range(9):
        a = angle + math.pi / 2 + math.pi * i / 8
        points.append((x0 + r * math.cos(a), y0 + r * math.sin(a)))
    for i in range(9):
        a = angle - math.pi / 2 + math.pi * i / 8
        points.append((x1 + r * math.cos(a), y1 + r * math.sin(a)))
    return points


def bar(x0, y0, x1, y1, width):
    """A line of the given width with square ends."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]


def disc(cx, cy, r, steps=32):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def head(tipx, tipy, angle, length=5.0, half=4.0):
    """An arrowhead whose tip points along angle (radians)."""
    bx, by = tipx - length * math.cos(angle), tipy - length * math.sin(angle)
    nx, ny = -math.sin(angle) * half, math.cos(angle) * half
    return [(tipx, tipy), (bx + nx, by + ny), (bx - nx, by - ny)]


def double_arrow(x0, y0, x1, y1, width=2.0):
    angle = math.atan2(y1 - y0, x1 - x0)
    inset = 4.0
    sx, sy = x0 + inset * math.cos(angle), y0 + inset * math.sin(angle)
    ex, ey = x1 - inset * math.cos(angle), y1 - inset * math.sin(angle)
    return [bar(sx, sy, ex, ey, width), head(x1, y1, angle), head(x0, y0, angle + math.pi)]


def arc(cx, cy, r, start, end, width, steps=16):
    """A stroked arc from start to end (degrees, y down), with round joints."""
    polys = []
    prev = None
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        p = (cx + r * math.cos(a), cy + r * math.sin(a))
        if prev:
            polys.append(capsule(prev[0], prev[1], p[0], p[1], width))
        prev = p
    return polys


def rotated(polys, degrees, about=CENTRE):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    ox, oy = about
    return [[(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in poly]
            for poly in polys]


def moved(polys, dx, dy):
    return [[(x + dx, y + dy) for x, y in poly] for poly in polys]


def scaled(polys, factor, about):
    ox, oy = about
    return [[(ox + (x - ox) * factor, oy + (y - oy) * factor) for x, y in poly] for poly in polys]


ARROW = [[(1, 1), (1, 18), (5.5, 14), (8.5, 21), (11, 20), (8, 13), (13.5, 13)]]


def pointer_with(badge):
    """The standard arrow with a small badge at its lower right."""
    return [(ARROW, True)] + badge


def no_entry(cx, cy, r):
    ring = [([disc(cx, cy, r)], True), ([disc(cx, cy, r * 0.68)], False)]
    slash = r * 0.75
    ring.append(([bar(cx - slash * 0.7071, cy - slash * 0.7071,
                      cx + slash * 0.7071, cy + slash * 0.7071, r * 0.36)], True))
    return ring


def rotate_arrow(direction):
    """A curved double arrow round the centre, bent away from the object, for one of eight directions."""
    # Drawn for the top (direction 0), then turned clockwise by 45 degrees a step.
    polys = arc(16, 25, 9, -140, -40, 2.2)
    for end, tangent in ((-140, -140 - 90), (-40, -40 + 90)):
        a = math.radians(end)
        tip = (16 + 9 * math.cos(a), 25 + 9 * math.sin(a))
        polys.append(head(tip[0] + 2.5 * math.cos(math.radians(tangent)),
                          tip[1] + 2.5 * math.sin(math.radians(tangent)), math.radians(tangent), 5, 4))
    return rotated(polys, 45 * direction)


def hand_pointing():
    polys = [capsule(5, 4, 5, 16, 5)]                      # index finger
    polys += [capsule(9.5, 13, 9.5, 17, 4.5), capsule(13.5, 14, 13.5, 18, 4.5),
              capsule(17.5, 15, 17.5, 19, 4.5)]            # folded fingers
    polys.append([(2.5, 15), (19.7, 17), (19.7, 24), (16, 29), (7, 29), (1.5, 21)])   # palm
    return [(polys, True)]


def hand_open():
    polys = []
    for x, top in ((9, 6), (13, 4), (17, 4.5), (21, 7)):
        polys.append(capsule(x, top, x, 16, 4))
    polys.append(capsule(5, 15, 8, 20, 4))                 # thumb
    polys.append([(7, 14), (23, 14), (23, 22), (19, 28), (11, 28), (7, 22)])           # palm
    return [(polys, True)]


def square_badge(filled):
    box = [[(20, 21), (29, 21), (29, 30), (20, 30)]]
    if filled:
        return [(box, True)]
    return [(box, True), ([[(22.2, 23.2), (26.8, 23.2), (26.8, 27.8), (22.2, 27.8)]], False)]


def ring_badge():
    return [([disc(25, 25.5, 4.8)], True), ([disc(25, 25.5, 2.6)], False)]


def move_cross_badge():
    polys = double_arrow(17, 25, 31, 25, 1.6) + double_arrow(24, 18, 24, 32, 1.6)
    return [(scaled(polys, 0.95, (24, 25)), True)]


def caret_badge():
    polys = [bar(24, 18, 24, 30, 1.8), bar(21, 18, 27, 18, 1.8), bar(21, 30, 27, 30, 1.8)]
    return [(polys, True)]


def crosshair():
    """Four arms round an open centre."""
    return [([bar(16, 3, 16, 13, 1.6), bar(16, 19, 16, 29, 1.6), bar(3, 16, 13, 16, 1.6),
              bar(19, 16, 29, 16, 1.6)], True)]


def magnifier(plus):
    """A lens with a handle; plus or minus inside."""
    sign = [bar(9, 13, 17, 13, 1.8)]
    if plus:
        sign.append(bar(13, 9, 13, 17, 1.8))
    return [([disc(13, 13, 9)], True), ([disc(13, 13, 7)], False), ([capsule(20, 20, 28, 28, 4)], True),
            (sign, True)]


def shadow_badge(shadowed):
    """A box, with its shadow behind it when the object has one."""
    box = [[(19, 19), (27, 19), (27, 27), (19, 27)]]
    inner = [[(20.8, 20.8), (25.2, 20.8), (25.2, 25.2), (20.8, 25.2)]]
    badge = []
    if shadowed:
        badge.append(([[(22, 22), (30, 22), (30, 30), (22, 30)]], True))
    return badge + [(box, True), (inner, False)]


def handle_badge():
    return [([disc(25, 25.5, 4.2)], True)]


# number: (shapes, hot spot, ink, halo)
BLACK, WHITE, RED = (0, 0, 0), (255, 255, 255), (200, 0, 0)

CURSORS = {
    # Guides: a double arrow across the line it moves.
    15208: ([([bar(16, 5, 16, 27, 2)] + double_arrow(3, 16, 29, 16), True)], (16, 16), BLACK, WHITE),
    15209: ([([bar(5, 16, 27, 16, 2)] + double_arrow(16, 3, 16, 29), True)], (16, 16), BLACK, WHITE),
    # The pointing hand over a page hint; the tip of the finger is the hot spot.
    15212: (hand_pointing(), (5, 1), WHITE, BLACK),
    # No entry: a locked selection, a guide dropped outside the page.
    15214: (no_entry(16, 16, 10), (16, 16), RED, WHITE),
    15215: (no_entry(16, 16, 7) + [([bar(5, 16, 9, 16, 1.6), head(1, 16, math.pi),
                                     bar(23, 16, 27, 16, 1.6), head(31, 16, 0)], True)],
            (16, 16), RED, WHITE),
    15216: (no_entry(16, 16, 7) + [([bar(16, 5, 16, 9, 1.6), head(16, 1, -math.pi / 2),
                                     bar(16, 23, 16, 27, 1.6), head(16, 31, math.pi / 2)], True)],
            (16, 16), RED, WHITE),
    # The rotation centre: a diagonal cross.
    15153: ([([capsule(9, 9, 23, 23, 2.2), capsule(23, 9, 9, 23, 2.2)], True)], (16, 16), BLACK, WHITE),
    # Pan: the open hand.
    15217: (hand_open(), (16, 16), WHITE, BLACK),
    # Attach point: hovering (move), dragging off text (detach), dragging over a text position.
    17060: (pointer_with(move_cross_badge()), (1, 1), WHITE, BLACK),
    17020: (pointer_with(square_badge(False)), (1, 1), WHITE, BLACK),
    17021: (pointer_with(caret_badge()), (1, 1), WHITE, BLACK),
    # Stickiness markers: an edge that may stick, an edge that sticks.
    17066: (pointer_with(ring_badge()), (1, 1), WHITE, BLACK),
    17061: (pointer_with(square_badge(True)), (1, 1), WHITE, BLACK),
    # Placing an object: a crosshair on the corner being placed.
    15154: (crosshair(), (16, 16), BLACK, WHITE),
    # Zoom in and out: the lens's centre is the hot spot.
    17067: (magnifier(True), (13, 13), BLACK, WHITE),
    17068: (magnifier(False), (13, 13), BLACK, WHITE),
    # Shadow tool: an object without a shadow, with one, over a shadow handle.
    17054: (pointer_with(shadow_badge(False)), (1, 1), WHITE, BLACK),
    17055: (pointer_with(shadow_badge(True)), (1, 1), WHITE, BLACK),
    17056: (pointer_with(handle_badge()), (1, 1), WHITE, BLACK),
}

# Rotate cursors by direction index 0 (up) to 7, clockwise in steps of 45 degrees.
for index, number in enumerate((15460, 15461, 15459, 15464, 15463, 15465, 15466, 15462)):
    CURSORS[number] = ([(rotate_arrow(index), True)], (16, 16), BLACK, WHITE)


# ---- Curve tools: the pen, the pencil, the node handles and the arc ----


def pen_nib():
    """A pen nib whose point, at the top left, is the hot spot."""
    body = [(1, 1), (8, 4), (18, 14), (14, 18), (4, 8)]
    slit = [(2.6, 2.6), (9.5, 9.5), (8.6, 10.4), (1.7, 3.5)]
    holder = [bar(17, 17, 24, 24, 5)]
    return [([body], True), ([slit], False), (holder, True)]


def pencil():
    """A pencil lying from the bottom right to its point at the top left."""
    shaft = bar(7, 7, 24, 24, 6)
    tip = [(1, 1), (9.5, 4.6), (4.6, 9.5)]
    return [([shaft, tip], True), ([bar(9, 9, 22, 22, 2.2)], False)]


def curve_badge():
    return [(arc(25, 33, 8, -150, -30, 1.8), True)]


def star_badge():
    spokes = [bar(25 + 5 * math.cos(math.radians(a)), 25 + 5 * math.sin(math.radians(a)),
                  25 - 5 * math.cos(math.radians(a)), 25 - 5 * math.sin(math.radians(a)), 1.6)
              for a in (0, 60, 120)]
    return [(spokes, True)]


def arc_cross():
    """A crosshair with a quarter arc in its lower right."""
    return [([bar(16, 3, 16, 13, 1.6), bar(16, 19, 16, 29, 1.6), bar(3, 16, 13, 16, 1.6),
              bar(19, 16, 29, 16, 1.6)], True), (arc(16, 16, 11, 10, 80, 1.6), True)]


CURSORS.update({
    # The pen over a place to extend the selected end, and to start a curve.
    17002: (pen_nib() + square_badge(False), (1, 1), WHITE, BLACK),
    17003: (pen_nib() + star_badge(), (1, 1), WHITE, BLACK),
    # The pen over an end that closes or joins.
    17017: (pen_nib() + ring_badge(), (1, 1), WHITE, BLACK),
    # Over a segment to reshape, and over a node or control handle.
    17018: (pointer_with(curve_badge()), (1, 1), WHITE, BLACK),
    17019: (pointer_with(square_badge(True)), (1, 1), WHITE, BLACK),
    # The arc tool: the crosshair's centre.
    17008: (arc_cross(), (16, 16), BLACK, WHITE),
    # The pencil; over an open end to extend; over the end that closes.
    17029: (pencil(), (1, 1), WHITE, BLACK),
    17035: (pencil() + square_badge(False), (1, 1), WHITE, BLACK),
    17036: (pencil() + ring_badge(), (1, 1), WHITE, BLACK),
})

# ---- Placing frames and text, linking frames, drawing lines ----


def link_badge(broken):
    """Two chain links side by side; pulled apart when the link breaks."""
    gap = 2.5 if broken else 0.0
    left = [([capsule(18 - gap, 25, 23 - gap, 25, 5.2)], True), ([capsule(18 - gap, 25, 23 - gap, 25, 2.4)], False)]
    right = [([capsule(24 + gap, 25, 29 + gap, 25, 5.2)], True), ([capsule(24 + gap, 25, 29 + gap, 25, 2.4)], False)]
    return left + right


def text_lines_badge():
    return [([bar(19, 19, 29, 19, 1.4), bar(19, 22, 27, 22, 1.4)], True)]


def letter_a(cx, cy, height):
    """A capital A standing on cy, its apex height above."""
    half = height * 0.42
    return [([capsule(cx - half, cy, cx, cy - height, 2.0), capsule(cx + half, cy, cx, cy - height, 2.0),
              bar(cx - half * 0.55, cy - height * 0.38, cx + half * 0.55, cy - height * 0.38, 1.8)], True)]


def corner_cross():
    """A small crosshair whose centre, at the top left, is the hot spot."""
    return [([bar(6, 0, 6, 4, 1.4), bar(6, 8, 6, 12, 1.4), bar(0, 6, 4, 6, 1.4), bar(8, 6, 12, 6, 1.4)], True)]


CURSORS.update({
    # Linking frames: onto empty page (a new frame), breaking the link,
    # no link possible, merging the text, linking.
    17009: (pointer_with(link_badge(False) + square_badge(False)[:1]), (1, 1), WHITE, BLACK),
    17010: (pointer_with(link_badge(True)), (1, 1), WHITE, BLACK),
    17011: (no_entry(16, 16, 9), (16, 16), RED, WHITE),
    17012: (pointer_with(link_badge(False) + text_lines_badge()), (1, 1), WHITE, BLACK),
    17013: (pointer_with(link_badge(False)), (1, 1), WHITE, BLACK),
    # Artistic text: where the text goes, and over an outline it follows.
    17032: (corner_cross() + letter_a(21, 28, 14), (6, 6), BLACK, WHITE),
    17033: (corner_cross() + letter_a(21, 24, 11) + [(arc(21, 38, 12, -150, -30, 1.8), True)], (6, 6), BLACK,
            WHITE),
    # The line tool: a crosshair with a line leading off it.
    17034: (crosshair() + [([capsule(20, 20, 29, 29, 1.6)], True)], (16, 16), BLACK, WHITE),
})


def checker_badge():
    """Two squares of a checkerboard: see-through."""
    return [([[(19, 19), (29, 19), (29, 29), (19, 29)]], True), ([[(20.5, 20.5), (27.5, 20.5), (27.5, 27.5),
                                                                  (20.5, 27.5)]], False),
            ([[(20.5, 20.5), (24, 20.5), (24, 24), (20.5, 24)], [(24, 24), (27.5, 24), (27.5, 27.5), (24, 27.5)]],
             True)]


CURSORS.update({
    # The fill tool's own cursors (17025 to 17027) are drawn below, with
    # the ones the picture tools share with it.
    # The transparency tool, without and with handles.
    17064: (pointer_with(checker_badge()), (1, 1), WHITE, BLACK),
    17065: (pointer_with(checker_badge() + handle_badge()), (1, 1), WHITE, BLACK),
})

# ---- Rendering ----


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def coverage(shapes):
    """Fraction of each pixel the shapes cover; later shapes add or cut."""
    grid = [[0.0] * SIZE for _ in range(SIZE)]
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        for px in range(SIZE):
            count = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    covered = False
                    for polys, adds in shapes:
                        if any(inside(poly, x, y) for poly in polys):
                            covered = adds
                    count += covered
            grid[py][px] = count / (SAMPLES * SAMPLES)
    return grid


def halo(grid):
    """The shape grown by one pixel: the outline that keeps it visible on any background."""
    out = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            best = 0.0
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    if 0 <= y + dy < SIZE and 0 <= x + dx < SIZE:
                        best = max(best, grid[y + dy][x + dx])
            out[y][x] = best
    return out


def pixels(shapes, ink, outline):
    body = coverage(shapes)
    edge = halo(body)
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # filter: none
        for x in range(SIZE):
            alpha = edge[y][x]
            share = body[y][x] / alpha if alpha > 0 else 0.0
            colour = [round(i * share + o * (1 - share)) for i, o in zip(ink, outline)]
            row += bytes(colour + [round(alpha * 255)])
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(raw, hot_spot):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    text = b"HotSpot\0" + ("%d,%d" % hot_spot).encode("ascii")
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"tEXt", text)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The rulers' corner grip: the origin or the rulers move with it.
CURSORS[17028] = ([(double_arrow(3, 16, 29, 16, 2.0) + double_arrow(16, 3, 16, 29, 2.0), True)], (16, 16),
                  BLACK, WHITE)


# ---- Shape tools: a parameter slider, hot-spot nodes and edges ----


def slider_badge():
    """A short track with its handle, for a shape's parameter."""
    return [([bar(17, 26, 31, 26, 1.4)], True), ([[(21.5, 22), (26.5, 22), (26.5, 30), (21.5, 30)]], True)]


def edge_badge():
    """A line between two small nodes."""
    return [([bar(19, 29, 29, 19, 1.6), disc(19, 29, 2.2), disc(29, 19, 2.2)], True)]


CURSORS[17049] = (pointer_with(slider_badge()), (1, 1), WHITE, BLACK)
# A node of the polygon, a little smaller than the box badge.
CURSORS[17031] = (pointer_with([([[(21, 22), (28, 22), (28, 29), (21, 29)]], True)]), (1, 1), WHITE, BLACK)
CURSORS[17030] = (pointer_with(edge_badge()), (1, 1), WHITE, BLACK)


# ---- Crop tools: a crop handle and the zoom inside a crop ----


def crop_badge():
    """Two crop corners, one over the other."""
    return [([bar(20, 18, 20, 28, 1.6), bar(20, 28, 30, 28, 1.6), bar(17, 21, 27, 21, 1.6),
              bar(27, 21, 27, 31, 1.6)], True)]


CURSORS[17006] = (pointer_with(crop_badge()), (1, 1), WHITE, BLACK)
CURSORS[17007] = (magnifier(True) + crop_badge(), (13, 13), BLACK, WHITE)

# ---- Picking colours and treating pictures ----


def pipette():
    """An eyedropper lying from the top right to its tip at the bottom left."""
    bulb = [capsule(23, 9, 27, 5, 6.5)]
    tube = [bar(4, 28, 20, 12, 3.6)]
    collar = [bar(17, 9, 23, 15, 2.0)]
    return [(bulb + collar, True), (tube, True), ([bar(6, 26, 17, 15, 1.2)], False)]


def eye_cross():
    """A crosshair through a small eye: where red is taken out."""
    eye = [([capsule(9, 16, 23, 16, 8)], True), ([capsule(10, 16, 22, 16, 5.6)], False),
           ([disc(16, 16, 2.6)], True)]
    lines = [([bar(16, 1, 16, 9, 1.4), bar(16, 23, 16, 31, 1.4), bar(1, 16, 5, 16, 1.4),
               bar(27, 16, 31, 16, 1.4)], True)]
    return eye + lines


def gradient_badge():
    """A bar with a stop at each end: a fill to drag out."""
    return [([bar(18, 28, 30, 20, 1.4), disc(18, 28, 2.4), disc(30, 20, 2.4)], True)]


def drop_badge():
    """A drop of colour falling on an object."""
    return [([[(25, 17), (29, 24), (28.3, 27), (25, 29.5), (21.7, 27), (21, 24)]], True)]


CURSORS.update({
    # Dragging out a fill, dropping a colour on it, over a stop that takes one.
    17025: (pointer_with(gradient_badge()), (1, 1), WHITE, BLACK),
    17026: (pointer_with(drop_badge()), (1, 1), WHITE, BLACK),
    # Red-eye removal: the crosshair's centre.
    17027: (eye_cross(), (16, 16), BLACK, WHITE),
    # The colour picker: the dropper's tip.
    17046: (pipette(), (3, 29), WHITE, BLACK),
})


# ---- The 3-D trackball: a ball with the turn its grip, rim or inside gives ----


def ball_badge():
    return [([disc(16, 16, 7)], True), ([disc(16, 16, 5.4)], False)]


def turn_arrow(start, end, r=12.0):
    """A curved double arrow round the ball's centre, from start to end degrees."""
    polys = arc(16, 16, r, start, end, 2.0)
    for angle, tangent in ((start, start - 90), (end, end + 90)):
        a = math.radians(angle)
        tip = (16 + r * math.cos(a), 16 + r * math.sin(a))
        polys.append(head(tip[0] + 2.5 * math.cos(math.radians(tangent)),
                          tip[1] + 2.5 * math.sin(math.radians(tangent)), math.radians(tangent), 5, 4))
    return polys


CURSORS.update({
    # Free turn: arrows both ways round the ball.
    17050: (ball_badge() + [(turn_arrow(200, 250) + turn_arrow(20, 70), True)], (16, 16), BLACK, WHITE),
    # About the horizontal axis: over the top and under.
    17051: (ball_badge() + [(turn_arrow(-130, -50) + turn_arrow(50, 130), True)], (16, 16), BLACK, WHITE),
    # About the vertical axis: round the sides.
    17052: (ball_badge() + [(turn_arrow(140, 220) + turn_arrow(-40, 40), True)], (16, 16), BLACK, WHITE),
    # About the view axis: once round.
    17053: (ball_badge() + [(turn_arrow(-60, 240), True)], (16, 16), BLACK, WHITE),
})
# ---- Connection points: a custom point that can be dragged, an object's own ----

CURSORS[17000] = (pointer_with(move_cross_badge()), (1, 1), WHITE, BLACK)
CURSORS[17001] = (pointer_with(ring_badge()), (1, 1), WHITE, BLACK)
# A connector's inner segment dragged sideways: across a vertical one, up
# and down a horizontal one.
CURSORS[17004] = (pointer_with([(double_arrow(15, 24, 31, 24), True)]), (1, 1), WHITE, BLACK)
CURSORS[17005] = (pointer_with([(double_arrow(24, 15, 24, 31), True)]), (1, 1), WHITE, BLACK)

# A grid's cells dropped between others: an insertion bar with a head at each end.
CURSORS[17024] = ([([bar(6, 16, 26, 16, 2.0), head(6, 16, 0), head(26, 16, math.pi),
                     bar(16, 9, 16, 23, 1.4)], True)], (16, 16), BLACK, WHITE)


# ---- Text on a path: its start and end moved along the path (a stop at
# the side of the double arrow that the end stands on), its lift from it ----

CURSORS.update({
    17044: (crosshair() + [([bar(8, 24, 28, 24, 1.4), head(8, 24, math.pi), head(28, 24, 0),
                             bar(6, 20, 6, 28, 1.8)], True)], (16, 16), BLACK, WHITE),
    17043: (crosshair() + [([bar(4, 24, 24, 24, 1.4), head(4, 24, math.pi), head(24, 24, 0),
                             bar(26, 20, 26, 28, 1.8)], True)], (16, 16), BLACK, WHITE),
    17045: (crosshair() + [([bar(25, 6, 25, 26, 1.4), head(25, 4, -math.pi / 2), head(25, 28, math.pi / 2)],
                            True)], (16, 16), BLACK, WHITE),
})


# ---- Media bar pictures dragged onto the page: embedded (a plus) or
# linked (a chain), at the picture's own resolution or at 96 dpi (a grid of
# dots in the picture's sky) ----


def picture_badge(at96):
    frame = [([[(17, 19), (31, 19), (31, 31), (17, 31)]], True),
             ([[(18.4, 20.4), (29.6, 20.4), (29.6, 29.6), (18.4, 29.6)]], False),
             ([[(18.4, 29.6), (22.5, 24), (25, 27), (27, 25), (29.6, 29.6)]], True)]
    if at96:
        frame.append(([disc(x, y, 0.7, 8) for x in (21, 24, 27) for y in (22.3,)], True))
    return frame


def plus_badge():
    return [([bar(26, 9, 26, 17, 1.8), bar(22, 13, 30, 13, 1.8)], True)]


def chain_badge():
    return [(moved(scaled([capsule(18, 25, 23, 25, 5.2)], 0.8, (24, 25)), 2, -12), True),
            (moved(scaled([capsule(18, 25, 23, 25, 2.4)], 0.8, (24, 25)), 2, -12), False),
            (moved(scaled([capsule(24, 25, 29, 25, 5.2)], 0.8, (24, 25)), 2, -12), True),
            (moved(scaled([capsule(24, 25, 29, 25, 2.4)], 0.8, (24, 25)), 2, -12), False)]


CURSORS.update({
    17037: (pointer_with(picture_badge(False) + plus_badge()), (1, 1), WHITE, BLACK),
    17038: (pointer_with(picture_badge(True) + plus_badge()), (1, 1), WHITE, BLACK),
    17039: (pointer_with(picture_badge(False) + chain_badge()), (1, 1), WHITE, BLACK),
    17040: (pointer_with(picture_badge(True) + chain_badge()), (1, 1), WHITE, BLACK),
})


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "cursors")
    os.makedirs(folder, exist_ok=True)
    for number, (shapes, hot_spot, ink, outline) in sorted(CURSORS.items()):
        with open(os.path.join(folder, "%d.png" % number), "wb") as out:
            out.write(png(pixels(shapes, ink, outline), hot_spot))


if __name__ == "__main__":
    main()
