#!/usr/bin/env python3
"""Writes the web form pictures into this folder: the CAPTCHA placeholder and
the submission choices, drawings of our own on the shared canvas. Run it
again after changing a drawing; the pictures are kept in git."""
from make_pictures import Canvas, png, WHITE, BLACK, GREY, DARK, BLUE, GREEN, RED, LIGHT


def captcha():
    # Wavy letters over a speckled band, as a CAPTCHA picture looks.
    c = Canvas(190, 45, LIGHT)
    for x in range(0, 190, 7):
        c.rect(x, (x * 13) % 45, x + 2, (x * 13) % 45 + 2, GREY)
    c.frame(0, 0, 190, 45, DARK)
    for i, x in enumerate(range(18, 172, 26)):
        top = 10 + (i % 3) * 4
        colour = (BLUE, RED, GREEN)[i % 3]
        c.rect(x, top, x + 4, top + 22, colour)
        c.rect(x + 4, top + 9, x + 14, top + 13, colour)
        c.rect(x + 14, top, x + 18, top + 22, colour)
    return c


def envelope(c, x0, y0):
    c.frame(x0, y0, x0 + 24, y0 + 16, DARK)
    for i in range(12):
        c.rect(x0 + i, y0 + i // 2, x0 + i + 1, y0 + i // 2 + 1, DARK)
        c.rect(x0 + 23 - i, y0 + i // 2, x0 + 24 - i, y0 + i // 2 + 1, DARK)


def action(kind):
    c = Canvas(40, 30, WHITE)
    if kind == "none":
        c.ring(20, 15, 11, RED)
        for i in range(16):
            c.rect(12 + i, 7 + i, 14 + i, 9 + i, RED)
    elif kind == "email":
        envelope(c, 8, 7)
    elif kind == "script":
        c.frame(11, 3, 29, 27, DARK)
        for y in range(8, 24, 4):
            c.rect(14, y, 26, y + 2, BLUE)
    elif kind == "remote":
        c.ring(20, 15, 12, BLUE)
        c.rect(8, 14, 32, 16, BLUE)
        c.rect(19, 3, 21, 27, BLUE)
    else:
        c.ring(15, 15, 10, GREEN)
        envelope(c, 14, 12)
    return c


PICTURES = {
    "15221.png": png(captcha()),
    "15118.png": png(action("none")),
    "15116.png": png(action("email")),
    "15117.png": png(action("script")),
    "15119.png": png(action("remote")),
    "15120.png": png(action("service")),
}

if __name__ == "__main__":
    for name, data in PICTURES.items():
        with open(name, "wb") as f:
            f.write(data)
