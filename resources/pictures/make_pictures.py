#!/usr/bin/env python3
"""Writes the program's placeholder pictures (sound, video and Flash objects)
into this folder: small drawings of our own, as GIF or PNG by resource number.
Run it again (here, with ImageMagick's convert on the path) after changing a
drawing; the pictures are kept in git."""
import re
import struct
import subprocess
import zlib

WHITE, BLACK, GREY, DARK, BLUE, GREEN, RED, LIGHT, MAGENTA = range(9)
PALETTE = [(255, 255, 255), (0, 0, 0), (192, 192, 192), (96, 96, 96),
           (40, 90, 200), (40, 160, 70), (200, 50, 40), (232, 232, 232),
           (255, 0, 255)]  # magenta only in PNGs: the GIF table holds the first 8


class Canvas:
    def __init__(self, w, h, background=WHITE):
        self.w, self.h = w, h
        self.px = [[background] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = c

    def frame(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0 + 1, c)
        self.rect(x0, y1 - 1, x1, y1, c)
        self.rect(x0, y0, x0 + 1, y1, c)
        self.rect(x1 - 1, y0, x1, y1, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y][x] = c

    def ring(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r - 0.8 <= d <= r + 0.8:
                    self.px[y][x] = c

    def triangle(self, x0, y0, size, c):
        # pointing right, like a play button
        for i in range(size):
            half = i // 2
            for y in range(y0 + size // 2 - (size - i) // 2, y0 + size // 2 + (size - i) // 2 + 1):
                if 0 <= y < self.h and 0 <= x0 + i < self.w:
                    self.px[y][x0 + i] = c


def gif(canvas):
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", canvas.w, canvas.h, 0xF2, 0, 0)  # 8-entry table
    for r, g, b in PALETTE[:8]:
        out += bytes((r, g, b))
    out += b"," + struct.pack("<HHHHB", 0, 0, canvas.w, canvas.h, 0)
    # LZW with 3-bit colours at code size 8 and a clear code before the table
    # would grow past 9 bits: plain, and any reader takes it.
    min_size, clear, end = 8, 256, 257
    codes = []
    pixels = [c for row in canvas.px for c in row]
    for i, c in enumerate(pixels):
        if i % 250 == 0:
            codes.append(clear)
        codes.append(c)
    codes.append(end)
    bits, nbits, data = 0, 0, bytearray()
    for code in codes:
        bits |= code << nbits
        nbits += 9
        while nbits >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        data.append(bits & 0xFF)
    out.append(min_size)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b"\x00;"
    return bytes(out)


def png(canvas):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in rgb(p)) for row in canvas.px)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def speaker(style):
    c = Canvas(32, 32, LIGHT if style == 2 else WHITE)
    c.rect(6, 12, 12, 20, DARK)
    for i in range(8):
        c.rect(12 + i, 12 - i, 13 + i, 20 + i, DARK)
    if style >= 1:
        c.ring(18, 16, 8, BLUE)
    if style == 2:
        c.ring(18, 16, 12, BLUE)
        c.frame(0, 0, 32, 32, GREY)
    return c


def film(style):
    c = Canvas(32, 32, WHITE)
    c.rect(4, 6, 28, 26, DARK if style != 1 else BLUE)
    for x in range(6, 27, 5):
        c.rect(x, 8, x + 2, 10, WHITE)
        c.rect(x, 22, x + 2, 24, WHITE)
    c.rect(8, 12, 24, 20, GREY if style == 0 else LIGHT)
    if style == 2:
        c.triangle(13, 12, 8, RED)
    return c


def player(colour):
    c = Canvas(160, 24, LIGHT)
    c.frame(0, 0, 160, 24, DARK)
    c.triangle(6, 4, 16, colour)
    c.rect(28, 10, 150, 14, GREY)
    c.rect(28, 10, 60, 14, colour)
    return c


def globe(with_speaker):
    c = Canvas(32, 32, WHITE)
    c.disc(16, 16, 12, BLUE)
    c.rect(4, 15, 28, 17, WHITE)
    c.rect(15, 4, 17, 28, WHITE)
    c.ring(16, 16, 12, DARK)
    if with_speaker:
        c.rect(2, 22, 8, 30, BLACK)
    return c


def flash():
    c = Canvas(32, 32, WHITE)
    c.frame(0, 0, 32, 32, DARK)
    c.triangle(9, 8, 16, RED)
    return c


def applet():
    # The Java applet's placeholder: a steaming cup.
    c = Canvas(32, 32, WHITE)
    c.frame(0, 0, 32, 32, DARK)
    c.rect(8, 13, 22, 26, DARK)
    c.ring(23, 19, 3, DARK)
    c.rect(10, 5, 12, 11, GREY)
    c.rect(15, 4, 17, 11, GREY)
    c.rect(6, 27, 25, 28, DARK)
    return c


def photo():
    # The placeholder of an empty picture frame: a landscape under a sun.
    c = Canvas(337, 220, WHITE)
    c.frame(0, 0, 337, 220, GREY)
    c.frame(1, 1, 336, 219, GREY)
    c.rect(12, 12, 325, 208, LIGHT)
    c.disc(250, 60, 24, GREY)
    for i in range(110):
        c.rect(40 + i, 190 - i, 260 - i, 191 - i, DARK)
    for i in range(70):
        c.rect(180 + i, 190 - i, 320 - i, 191 - i, GREY)
    c.rect(12, 190, 325, 208, DARK)
    return c


def tuning_picture():
    # The photo wizard's picture: one landscape in three strips, darker to
    # lighter, as the variants the wizard offers.
    c = Canvas(110, 170, WHITE)
    for strip, (sky, hill, ground) in enumerate(((GREY, DARK, BLACK), (LIGHT, GREY, DARK), (WHITE, LIGHT, GREY))):
        top = 8 + strip * 52
        c.rect(8, top, 102, top + 48, sky)
        for i in range(30):
            c.rect(20 + i, top + 40 - i, 80 - i, top + 41 - i, hill)
        c.rect(8, top + 40, 102, top + 48, ground)
        c.frame(8, top, 102, top + 48, BLACK)
    c.disc(86, 22, 6, BLUE)
    return c


def remote_picture():
    # A picture kept on the web: a framed landscape with a globe in its corner.
    c = Canvas(96, 64, WHITE)
    c.frame(0, 0, 96, 64, GREY)
    c.rect(4, 4, 92, 60, LIGHT)
    for i in range(30):
        c.rect(10 + i, 56 - i, 70 - i, 57 - i, GREY)
    c.disc(74, 20, 13, BLUE)
    c.rect(61, 19, 88, 21, WHITE)
    c.rect(73, 7, 75, 34, WHITE)
    c.ring(74, 20, 13, DARK)
    return c


def editor_marker():
    # Marks a picture that is open in the photo editor: a brush over a frame.
    c = Canvas(32, 32, WHITE)
    c.frame(2, 6, 24, 28, DARK)
    c.rect(5, 9, 21, 25, LIGHT)
    for i in range(14):
        c.rect(14 + i, 17 - i, 17 + i, 19 - i, BLUE)
    c.rect(10, 19, 15, 24, RED)
    return c


def row_image(kind):
    # 16 by 16 row images of the site lists; white is transparent.
    c = Canvas(16, 16, WHITE)
    if kind == "site":
        c.frame(6, 1, 11, 5, DARK)
        c.rect(8, 5, 9, 8, DARK)
        c.rect(3, 8, 14, 9, DARK)
        c.rect(3, 8, 4, 11, DARK)
        c.rect(13, 8, 14, 11, DARK)
        c.frame(1, 11, 6, 15, BLUE)
        c.frame(11, 11, 16, 15, BLUE)
    elif kind == "master":
        for y in range(1, 15, 2):
            c.rect(3, y, 4, y + 1, DARK)
            c.rect(12, y, 13, y + 1, DARK)
        for x in range(3, 13, 2):
            c.rect(x, 1, x + 1, 2, DARK)
            c.rect(x, 14, x + 1, 15, DARK)
    elif kind == "home":
        for i in range(7):
            c.rect(7 - i, 1 + i, 9 + i, 2 + i, RED)
        c.rect(3, 8, 13, 15, DARK)
        c.rect(4, 9, 12, 15, LIGHT)
        c.rect(7, 11, 9, 15, DARK)
    elif kind == "page":
        c.rect(5, 1, 15, 12, DARK)
        c.rect(6, 2, 14, 11, LIGHT)
        c.rect(1, 4, 11, 15, DARK)
        c.rect(2, 5, 10, 14, LIGHT)
    elif kind == "pasteboard":
        c.frame(1, 2, 15, 14, DARK)
    elif kind == "link":
        c.disc(7, 8, 6, BLUE)
        c.rect(1, 8, 14, 9, WHITE)
        c.rect(7, 2, 8, 15, WHITE)
        c.rect(10, 3, 15, 4, RED)
        c.rect(14, 3, 15, 8, RED)
    elif kind == "text":
        c.rect(3, 1, 13, 15, DARK)
        c.rect(4, 2, 12, 14, LIGHT)
        for y in range(4, 13, 2):
            c.rect(5, y, 11, y + 1, DARK)
    return c


def file_image(kind):
    # 16 by 16 rows of the site's file tree; white is transparent.
    c = Canvas(16, 16, WHITE)
    if kind.startswith("folder"):
        c.rect(1, 3, 7, 5, DARK)
        c.rect(1, 5, 15, 14, DARK)
        c.rect(2, 6, 14, 13, GREY)
        if kind in ("folder-pictures", "folder-both"):
            c.rect(3, 8, 8, 12, BLUE)
            c.rect(4, 10, 7, 12, GREEN)
        if kind in ("folder-scripts", "folder-both"):
            c.rect(9, 8, 13, 9, RED)
            c.rect(9, 10, 12, 11, RED)
    elif kind in ("document", "resource", "sitemap", "redirect", "robots"):
        ink = RED if kind == "resource" else DARK
        c.rect(3, 1, 13, 15, ink)
        c.rect(4, 2, 12, 14, LIGHT)
        if kind == "sitemap":
            c.rect(7, 4, 9, 6, BLUE)
            c.rect(8, 6, 9, 9, BLUE)
            c.rect(5, 9, 12, 10, BLUE)
            c.rect(5, 10, 6, 12, BLUE)
            c.rect(11, 10, 12, 12, BLUE)
        elif kind == "redirect":
            c.rect(5, 8, 10, 9, BLUE)
            for i in range(3):
                c.rect(9 + i, 6 + i, 10 + i, 11 - i, BLUE)
        elif kind == "robots":
            c.rect(5, 5, 11, 11, DARK)
            c.rect(6, 7, 7, 8, RED)
            c.rect(9, 7, 10, 8, RED)
            c.rect(7, 3, 9, 5, DARK)
        else:
            for y in range(4, 13, 2):
                c.rect(5, y, 11, y + 1, ink)
    return c


def sort_arrow(up):
    # 16 by 16 sort arrows of the list headings; magenta is transparent.
    c = Canvas(16, 16, MAGENTA)
    for i in range(4):
        y = 6 + i if up else 9 - i
        c.rect(5 + i, y, 11 - i, y + 1, DARK)
    return c


# Words are drawn in DejaVu Sans (the install script's fonts-dejavu-core),
# rendered by ImageMagick as a grey coverage mask and laid over the canvas.
FONT_FILES = {False: "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
              True: "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}


def coverage(words, size, bold):
    """The words' coverage, 0 to 255 a pixel, as (width, height, rows)."""
    out = subprocess.run(["convert", "-background", "black", "-fill", "white", "-font", FONT_FILES[bold],
                          "-pointsize", str(size), "-depth", "8", "label:" + words, "pgm:-"],
                         check=True, capture_output=True).stdout
    # The header ends in one white-space byte; the pixels may start with
    # bytes that read as white space too.
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", out)
    if not header:
        raise ValueError("unexpected mask from convert")
    w, h = int(header.group(1)), int(header.group(2))
    data = out[header.end():]
    return w, h, [data[y * w:(y + 1) * w] for y in range(h)]


def rgb(p):
    return PALETTE[p] if isinstance(p, int) else p


def text(canvas, x, y, words, c, size=14, bold=False, middle=None):
    """Draws the words with their line box's top left at (x, y), or centred
    on the row `middle` when it is given; the x after the last character."""
    w, h, rows = coverage(words, size, bold)
    if middle is not None:
        y = middle - h // 2
    ink = rgb(c)
    for j, row in enumerate(rows):
        py = y + j
        if not 0 <= py < canvas.h:
            continue
        for i, a in enumerate(row):
            px = x + i
            if a == 0 or not 0 <= px < canvas.w:
                continue
            back = rgb(canvas.px[py][px])
            canvas.px[py][px] = tuple((b * (255 - a) + f * a + 127) // 255 for b, f in zip(back, ink))
    return x + w


def strip(width, height, words, mark=None):
    """Three frames side by side: held and hot, at rest, hot or held.

    The words must fit a frame after a margin of 10 (30 with a mark): about 25
    characters in the start page's 255-pixel column.
    """
    frame = width // 3
    c = Canvas(width, height, LIGHT)
    for n, (back, ink) in enumerate(((DARK, WHITE), (LIGHT, DARK), (BLUE, WHITE))):
        x0 = n * frame
        c.rect(x0, 0, x0 + frame, height, back)
        c.rect(x0, height - 1, x0 + frame, height, GREY)
        x = x0 + 10
        if mark is not None:
            c.frame(x, height // 2 - 6, x + 12, height // 2 + 6, ink)
            if mark:
                c.rect(x + 3, height // 2 - 3, x + 9, height // 2 + 3, ink)
            x += 20
        if text(c, x, 0, words, ink, 14, middle=height // 2) > x0 + frame:
            raise ValueError("words wider than the frame: " + words)
    return c


def start_page():
    c = Canvas(664, 491, WHITE)
    c.rect(0, 0, 664, 150, BLUE)
    c.rect(0, 150, 664, 154, GREEN)
    text(c, 28, 30, "Tessary", WHITE, 56, True)
    text(c, 32, 106, "Start a new web site or open a saved one", WHITE, 18)
    c.rect(274, 160, 680, 462, LIGHT)
    return c


def close_strip():
    c = Canvas(93, 32, BLUE)
    for n, back in enumerate((RED, BLUE, RED)):
        c.rect(n * 31, 0, n * 31 + 31, 32, back)
        text(c, n * 31 + 9, 0, "X", WHITE, 16, True, middle=16)
    return c


def video_service():
    c = Canvas(32, 32, WHITE)
    c.rect(2, 7, 30, 25, RED)
    c.triangle(12, 10, 12, WHITE)
    return c


def map_sheet():
    """A folded map with a marker pin: the map object's placeholder."""
    c = Canvas(32, 32, WHITE)
    c.rect(2, 6, 30, 28, LIGHT)
    c.rect(2, 16, 30, 18, GREY)
    c.rect(12, 6, 14, 28, GREY)
    c.frame(2, 6, 30, 28, DARK)
    c.disc(20, 11, 4, RED)
    c.rect(19, 14, 21, 21, RED)
    return c


def advert_banner():
    """A framed banner of text lines and a link button: the advert's placeholder."""
    c = Canvas(32, 32, WHITE)
    c.rect(2, 6, 30, 26, LIGHT)
    c.frame(2, 6, 30, 26, DARK)
    c.rect(5, 9, 22, 11, BLUE)
    c.rect(5, 14, 27, 15, GREY)
    c.rect(5, 17, 24, 18, GREY)
    c.rect(5, 21, 14, 23, GREEN)
    return c


def small_button(kind):
    c = Canvas(16, 16, WHITE)
    if kind == "in":
        c.rect(3, 7, 13, 9, DARK)
        c.rect(7, 3, 9, 13, DARK)
    elif kind == "out":
        c.rect(3, 7, 13, 9, DARK)
    else:
        c.frame(2, 2, 14, 14, DARK)
        if kind == "all":
            c.rect(5, 5, 11, 11, BLUE)
    return c


def zoom_strip():
    """Zoom in, then zoom out, 16 pixels each."""
    c = Canvas(32, 16, WHITE)
    c.rect(3, 7, 13, 9, DARK)
    c.rect(7, 3, 9, 13, DARK)
    c.rect(19, 7, 29, 9, DARK)
    return c


def magnifier(kind):
    """The saved-site page's zoom buttons: a lens with a plus or a minus."""
    c = Canvas(16, 16, WHITE)
    c.ring(6, 6, 4.5, DARK)
    for i in range(4):
        c.rect(9 + i, 10 + i, 12 + i, 12 + i, DARK)
    c.rect(4, 6, 9, 7, BLUE)
    if kind == "in":
        c.rect(6, 4, 7, 9, BLUE)
    return c


def open_page_toolbar():
    """The saved-site page's toolbar, 16 pixels a frame: Open, Print,
    Publish to PDF, Sort and Filter."""
    c = Canvas(80, 16, WHITE)
    # Open: a folder
    c.rect(1, 3, 7, 5, DARK)
    c.rect(1, 5, 15, 14, DARK)
    c.rect(2, 6, 14, 13, GREY)
    # Print: the printer with its sheet
    c.rect(20, 2, 28, 7, DARK)
    c.rect(21, 3, 27, 7, WHITE)
    c.rect(17, 7, 31, 12, DARK)
    c.rect(28, 8, 30, 9, GREEN)
    c.rect(20, 11, 28, 15, DARK)
    c.rect(21, 11, 27, 14, WHITE)
    # Publish to PDF: a page with a red band
    c.rect(35, 1, 45, 15, DARK)
    c.rect(36, 2, 44, 14, LIGHT)
    c.rect(36, 9, 44, 12, RED)
    # Sort: bars of falling length and an arrow down
    for i, length in enumerate((9, 7, 5, 3)):
        c.rect(49, 2 + 3 * i, 49 + length, 4 + 3 * i, DARK)
    c.rect(61, 2, 62, 11, BLUE)
    for i in range(3):
        c.rect(59 + i, 10 + i, 64 - i, 11 + i, BLUE)
    # Filter: a funnel
    for i in range(5):
        c.rect(65 + i, 3 + i, 79 - i, 4 + i, DARK)
    c.rect(70, 8, 74, 14, DARK)
    return c


def align_picture(kind):
    """The align dialog's choices: three boxes lined up, spaced or left as
    they are, the reference line in blue."""
    c = Canvas(32, 32, WHITE)
    # (offset along the line, extent along the line, extent across)
    boxes = [(2, 8, 14), (12, 8, 8), (22, 8, 18)]
    if kind == "none":
        for (at, along, across), shift in zip(boxes, (4, 14, 9)):
            c.rect(at, shift, at + along, shift + across // 2 + 4, GREY)
            c.frame(at, shift, at + along, shift + across // 2 + 4, DARK)
        return c
    vertical = kind in ("top", "middle", "bottom", "space-down", "even-down")
    cells = []
    for at, along, across in boxes:
        if kind in ("top", "left"):
            start = 3
        elif kind in ("bottom", "right"):
            start = 29 - across
        elif kind in ("middle", "centre"):
            start = 16 - across // 2
        else:
            start = None
        cells.append((at, along, across, start))
    if kind in ("space-down", "even-down", "space-across", "even-across"):
        # Stacked along the other axis, the gaps marked between them.
        gap = 2 if kind.startswith("space") else 4
        pos = 3 if kind.startswith("space") else 2
        stacked = []
        for at, along, across, _ in cells:
            size = 6
            stacked.append((pos, size, at))
            pos += size + gap
        for pos, size, at in stacked:
            x0, y0, x1, y1 = (at, pos, at + 8, pos + size) if vertical else (pos, at, pos + size, at + 8)
            c.rect(x0, y0, x1, y1, GREY)
            c.frame(x0, y0, x1, y1, DARK)
        for (pos, size, _), (nxt, _, _) in zip(stacked, stacked[1:]):
            mid = pos + size
            if vertical:
                c.rect(28, mid, 30, nxt, BLUE)
            else:
                c.rect(mid, 28, nxt, 30, BLUE)
        return c
    for at, along, across, start in cells:
        x0, y0, x1, y1 = (at, start, at + along, start + across) if vertical else (start, at, start + across, at + along)
        c.rect(x0, y0, x1, y1, GREY)
        c.frame(x0, y0, x1, y1, DARK)
    line = {"top": 2, "left": 2, "bottom": 29, "right": 29, "middle": 16, "centre": 16}[kind]
    if vertical:
        c.rect(0, line, 32, line + 1, BLUE)
    else:
        c.rect(line, 0, line + 1, 32, BLUE)
    return c


def fit_picture(kind):
    """The picture frame's fits: the frame in dark grey, the picture in blue
    filling it, fitting inside it, stretched to it, or at its own size."""
    c = Canvas(32, 32, WHITE)
    if kind == "max":
        c.rect(2, 6, 30, 26, BLUE)
        c.rect(6, 2, 26, 30, BLUE)
    elif kind == "min":
        c.rect(10, 10, 22, 22, BLUE)
        c.rect(6, 13, 26, 19, BLUE)
    elif kind == "stretch":
        c.rect(6, 10, 26, 22, BLUE)
    else:
        c.rect(12, 12, 30, 30, BLUE)
    c.frame(6, 10, 26, 22, DARK)
    return c


def web_list(kind):
    """The web list kinds: three lines of text, each after its marker."""
    c = Canvas(64, 40, WHITE)
    markers = {"decimal": ["1.", "2.", "3."], "upper-alpha": ["A.", "B.", "C."],
               "lower-alpha": ["a.", "b.", "c."], "upper-roman": ["I.", "II.", "III."],
               "lower-roman": ["i.", "ii.", "iii."]}
    for row in range(3):
        y = 5 + row * 12
        if kind == "disc":
            c.disc(8, y + 3, 3, DARK)
        elif kind == "square":
            c.rect(5, y, 12, y + 7, DARK)
        elif kind == "circle":
            c.ring(8, y + 3, 4, DARK)
        elif kind in markers:
            words = markers[kind][row]
            width = coverage(words, 9, True)[0]
            text(c, 23 - width, y, words, BLACK, 9, True, middle=y + 3)
        left = 4 if kind == "none" else 26
        c.rect(left, y + 2, 60, y + 5, GREY)
    return c


def placeholder_cell():
    """A variation's cell until its thumbnail arrives."""
    c = Canvas(88, 88, WHITE)
    c.frame(4, 4, 84, 84, GREY)
    c.rect(40, 40, 48, 48, GREY)
    return c


PICTURES = {
    "15476.gif": gif(flash()),
    "15158.gif": gif(applet()),
    "15204.gif": gif(film(0)),
    "15205.gif": gif(film(1)),
    "15206.gif": gif(film(2)),
    "15207.gif": gif(video_service()),
    "15157.gif": gif(map_sheet()),
    "15156.gif": gif(advert_banner()),
    "15455.png": png(player(GREEN)),
    "15456.png": png(globe(False)),
    "15201.gif": gif(speaker(0)),
    "15202.gif": gif(speaker(1)),
    "15203.gif": gif(speaker(2)),
    "15411.png": png(player(BLUE)),
    "15412.png": png(globe(True)),
    "15390.png": png(photo()),
    "20019.png": png(tuning_picture()),
    "15481.png": png(remote_picture()),
    "15472.png": png(editor_marker()),
    "15076.png": png(row_image("site")),
    "15070.png": png(row_image("master")),
    "15068.png": png(row_image("home")),
    "15078.png": png(row_image("page")),
    "15072.png": png(row_image("pasteboard")),
    "15071.png": png(row_image("link")),
    "15069.png": png(row_image("text")),
    "15017.png": png(Canvas(16, 16, WHITE)),
    "15063.png": png(file_image("folder")),
    "15064.png": png(file_image("document")),
    "15065.png": png(file_image("folder-pictures")),
    "15081.png": png(file_image("folder-scripts")),
    "15080.png": png(file_image("redirect")),
    "15066.png": png(file_image("folder-both")),
    "15077.png": png(file_image("sitemap")),
    "15074.png": png(file_image("robots")),
    "15106.png": png(file_image("resource")),
    "15082.png": png(sort_arrow(False)),
    "15083.png": png(sort_arrow(True)),
    "15505.png": png(start_page()),
    "15506.png": png(strip(765, 30, "New from a design")),
    "15507.png": png(strip(765, 27, "New empty site")),
    "15508.png": png(strip(765, 27, "Open a saved site")),
    "15509.png": png(strip(765, 27, "Sign up for hosting")),
    "15510.png": png(strip(765, 27, "Don't show again", True)),
    "15511.png": png(strip(765, 27, "Don't show again", False)),
    "15512.png": png(close_strip()),
    "15222.png": png(small_button("none")),
    "15223.png": png(small_button("all")),
    "19023.png": png(small_button("in")),
    "19025.png": png(small_button("out")),
    "15364.png": png(zoom_strip()),
    "19440.png": png(magnifier("in")),
    "19441.png": png(magnifier("out")),
    "15437.png": png(open_page_toolbar()),
    "15368.png": png(placeholder_cell()),
    "15013.png": png(align_picture("none")),
    "15015.png": png(align_picture("top")),
    "15008.png": png(align_picture("middle")),
    "15006.png": png(align_picture("bottom")),
    "15016.png": png(align_picture("space-down")),
    "15010.png": png(align_picture("even-down")),
    "15011.png": png(align_picture("left")),
    "15007.png": png(align_picture("centre")),
    "15014.png": png(align_picture("right")),
    "15012.png": png(align_picture("space-across")),
    "15009.png": png(align_picture("even-across")),
    "15061.png": png(fit_picture("max")),
    "15062.png": png(fit_picture("min")),
    "15087.png": png(fit_picture("stretch")),
    "15053.png": png(fit_picture("none")),
    "15112.png": png(web_list("none")),
    "15109.png": png(web_list("disc")),
    "15113.png": png(web_list("square")),
    "15107.png": png(web_list("circle")),
    "15108.png": png(web_list("decimal")),
    "15114.png": png(web_list("upper-alpha")),
    "15110.png": png(web_list("lower-alpha")),
    "15115.png": png(web_list("upper-roman")),
    "15111.png": png(web_list("lower-roman")),
}

if __name__ == "__main__":
    for name, data in PICTURES.items():
        with open(name, "wb") as f:
            f.write(data)
