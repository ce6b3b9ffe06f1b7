#!/usr/bin/env python3
"""Writes the photo gallery editor's pictures into resources/pictures: Breeze
icons where one fits, otherwise our own drawings (the SVGs this script writes
beside it). Build render_svg.cpp first (see its header) and run this from its
folder with RENDER_SVG naming the binary; the PNGs are kept in git."""
import math
import os
import subprocess

BREEZE = "/usr/share/icons/breeze"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
INK, PAPER, SKY, LEAF, SUN, BERRY, GREY = "#31363b", "#ffffff", "#3daee9", "#27ae60", "#fdbc4b", "#da4453", "#bdc3c7"
DARK_GREY = "#7f8c8d"


def svg(name, w, h, body):
    path = os.path.join(HERE, name + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'{body}\n</svg>\n')
    return path


def photo(x, y, w, h, hill=LEAF):
    # A little landscape: sky, sun and a hill.
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{SKY}" stroke="{INK}"/>'
            f'<circle cx="{x + w * 0.72}" cy="{y + h * 0.3}" r="{min(w, h) * 0.12}" fill="{SUN}"/>'
            f'<path d="M{x} {y + h} L{x + w * 0.35} {y + h * 0.5} L{x + w * 0.6} {y + h * 0.75} '
            f'L{x + w * 0.8} {y + h * 0.6} L{x + w} {y + h * 0.8} L{x + w} {y + h} Z" fill="{hill}"/>')


def browser(w, h):
    return (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="3" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="1" y="1" width="{w - 2}" height="14" rx="3" fill="{GREY}" stroke="{INK}" stroke-width="2"/>')


def thumbs(x, y, cols, rows, size, gap):
    return "".join(photo(x + c * (size + gap), y + r * (size + gap), size, size * 0.75)
                   for r in range(rows) for c in range(cols))


def gallery_kind(kind, w, h):
    # Describes a gallery kind: none, a slide show, or a grid of thumbnails.
    body = f'<rect width="{w}" height="{h}" fill="{PAPER}"/>'
    if kind == "none":
        body += (f'<rect x="{w * 0.2}" y="{h * 0.15}" width="{w * 0.6}" height="{h * 0.7}" fill="none" '
                 f'stroke="{GREY}" stroke-width="{w / 40}" stroke-dasharray="{w / 20}"/>'
                 f'<path d="M{w * 0.3} {h * 0.3} L{w * 0.7} {h * 0.7} M{w * 0.7} {h * 0.3} L{w * 0.3} {h * 0.7}" '
                 f'stroke="{BERRY}" stroke-width="{w / 30}"/>')
    elif kind == "slides":
        body += photo(w * 0.1, h * 0.08, w * 0.8, h * 0.62)
        body += thumbs(w * 0.1, h * 0.76, 5, 1, w * 0.8 / 5 - w * 0.02, w * 0.025)
    else:
        body += thumbs(w * 0.08, h * 0.1, 4, 3, w * 0.84 / 4 - w * 0.03, w * 0.04)
    return body


def popup_option(kind, w, h):
    # How a click on a gallery picture opens the full-size one.
    body = browser(w * 0.62, h * 0.8) + thumbs(10, 24, 3, 2, w * 0.14, 8)
    if kind == "same":
        body = browser(w * 0.62, h * 0.8) + photo(10, 22, w * 0.62 - 20, h * 0.8 - 32)
    elif kind == "lightbox":
        body += (f'<rect x="2" y="16" width="{w * 0.62 - 4}" height="{h * 0.8 - 18}" fill="{INK}" opacity="0.6"/>'
                 + photo(w * 0.12, h * 0.24, w * 0.38, h * 0.4))
    else:
        count = 3 if kind == "individual" else 1
        for i in range(count):
            x, y = w * 0.45 + i * 12, h * 0.3 + i * 12
            body += (f'<g transform="translate({x} {y})">{browser(w * 0.42, h * 0.5)}'
                     + photo(6, 20, w * 0.42 - 12, h * 0.5 - 26) + '</g>')
        if kind == "recycled":
            body += (f'<path d="M{w * 0.4} {h * 0.92} A {w * 0.1} {h * 0.06} 0 1 0 {w * 0.6} {h * 0.92}" '
                     f'fill="none" stroke="{LEAF}" stroke-width="3"/>')
    return body


def loader(index, size):
    # Fifteen loading animations: rings of dots, bars and arcs in turn.
    c, r = size / 2, size * 0.3
    colour = [SKY, LEAF, BERRY, SUN, INK][index % 5]
    style = index // 5
    body = ""
    for i in range(8 if style != 1 else 12):
        n = 8 if style != 1 else 12
        a = 2 * math.pi * i / n
        opacity = 0.2 + 0.8 * i / n
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        if style == 0:
            body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size * 0.06:.1f}" fill="{colour}" opacity="{opacity:.2f}"/>'
        elif style == 1:
            x0, y0 = c + r * 0.5 * math.cos(a), c + r * 0.5 * math.sin(a)
            body += (f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x:.1f}" y2="{y:.1f}" stroke="{colour}" '
                     f'stroke-width="{size * 0.05:.1f}" stroke-linecap="round" opacity="{opacity:.2f}"/>')
    if style == 2:
        body = (f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{GREY}" stroke-width="{size * 0.08}"/>'
                f'<path d="M{c} {c - r} A {r} {r} 0 0 1 {c + r} {c}" fill="none" stroke="{colour}" '
                f'stroke-width="{size * 0.08}" stroke-linecap="round"/>')
    return body


def button_set(index, size):
    # Fifteen sets of previous, play and next buttons: shape by row, colour by column.
    colour = [SKY, LEAF, BERRY, SUN, INK][index % 5]
    shape = index // 5
    body, b = "", size * 0.28
    for i, glyph in enumerate(("prev", "play", "next")):
        x, y = size * 0.06 + i * (b + size * 0.04), (size - b) / 2
        if shape == 0:
            body += f'<circle cx="{x + b / 2}" cy="{y + b / 2}" r="{b / 2}" fill="{colour}"/>'
        elif shape == 1:
            body += f'<rect x="{x}" y="{y}" width="{b}" height="{b}" rx="{b / 5}" fill="{colour}"/>'
        else:
            body += f'<rect x="{x}" y="{y}" width="{b}" height="{b}" fill="{PAPER}" stroke="{colour}" stroke-width="2"/>'
        ink = colour if shape == 2 else PAPER
        m, cx, cy = b * 0.25, x + b / 2, y + b / 2
        if glyph == "play":
            body += f'<path d="M{cx - m} {cy - m} L{cx + m} {cy} L{cx - m} {cy + m} Z" fill="{ink}"/>'
        else:
            s = -1 if glyph == "prev" else 1
            body += (f'<path d="M{cx - s * m} {cy - m} L{cx + s * m} {cy} L{cx - s * m} {cy + m}" fill="none" '
                     f'stroke="{ink}" stroke-width="{b / 8}"/>')
    return body


def downloader(kind, size):
    # The seven download progress styles, each shown about half way.
    c, r = size / 2, size * 0.32
    if kind == "Bar":
        return (f'<rect x="{size * 0.1}" y="{c - 6}" width="{size * 0.8}" height="12" fill="{PAPER}" stroke="{INK}"/>'
                f'<rect x="{size * 0.1 + 1}" y="{c - 5}" width="{size * 0.4}" height="10" fill="{SKY}"/>')
    if kind == "Beam":
        return (f'<rect x="{size * 0.1}" y="{c - 3}" width="{size * 0.8}" height="6" rx="3" fill="{GREY}"/>'
                f'<rect x="{size * 0.3}" y="{c - 3}" width="{size * 0.3}" height="6" rx="3" fill="{SUN}"/>')
    if kind == "Hidden":
        return (f'<rect x="{size * 0.1}" y="{c - 6}" width="{size * 0.8}" height="12" fill="none" '
                f'stroke="{DARK_GREY}" stroke-width="2" stroke-dasharray="4"/>')
    if kind == "Line":
        return (f'<line x1="{size * 0.1}" y1="{c}" x2="{size * 0.9}" y2="{c}" stroke="{GREY}" stroke-width="2"/>'
                f'<line x1="{size * 0.1}" y1="{c}" x2="{size * 0.5}" y2="{c}" stroke="{BERRY}" stroke-width="2"/>')
    if kind == "Pie":
        return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="{GREY}"/>'
                f'<path d="M{c} {c} L{c} {c - r} A {r} {r} 0 0 1 {c} {c + r} Z" fill="{LEAF}"/>')
    if kind == "Pie Spinner":
        return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{GREY}" stroke-width="4"/>'
                f'<path d="M{c} {c} L{c} {c - r} A {r} {r} 0 0 1 {c + r} {c} Z" fill="{SKY}"/>')
    return loader(5, size)  # Spinner


def breeze(name, size):
    # The icon drawn for that size, else the nearest larger one (thin lines
    # of a big icon fade when it is shrunk), else the largest there is.
    sizes = [16, 22, 32, 48, 64]
    order = [s for s in sizes if s >= size] + [s for s in reversed(sizes) if s < size]
    for each in order:
        for folder in ("actions", "places", "status", "devices", "apps"):
            path = os.path.join(BREEZE, folder, str(each), name + ".svg")
            if os.path.exists(path):
                return path
    raise SystemExit("no Breeze icon " + name)


def strip(out, cell, height, sources):
    lines = [f"OUT {os.path.join(OUT, out)} {cell * len(sources)} {height}"]
    lines += [f"PUT {i * cell} 0 {cell} {height} {src}" for i, src in enumerate(sources)]
    return lines


def main():
    plan = []
    # The editor's six buttons: move to, up, down, rotate right, caption format, find caption.
    plan += strip("19156.png", 16, 16, [breeze(n, 16) for n in ("go-jump", "arrow-up", "arrow-down",
                                                            "object-rotate-right", "format-text-code", "edit-find")])
    # The images page's buttons: add files, add folder, remove, scanner.
    plan += strip("15371.png", 32, 32, [breeze(n, 32) for n in ("insert-image", "folder-pictures", "edit-delete", "scanner")])
    # The list header's sort marks: image 1 marks an ascending column, image 0 a descending one.
    plan += strip("15050.png", 16, 16, [breeze("view-sort-descending", 16), breeze("view-sort-ascending", 16)])
    plan += strip("19061.png", 16, 16, [breeze("draw-highlight", 16)])
    plan += strip("20029.png", 16, 16, [breeze("dialog-warning", 16)])
    plan += strip("20030.png", 16, 16, [breeze("dialog-information", 16)])
    for kind, small, large in (("none", 15362, 15363), ("slides", 15360, 15361), ("grid", 15484, 15485)):
        plan += strip(f"{small}.png", 160, 120, [svg(f"kind-{kind}-small", 160, 120, gallery_kind(kind, 160, 120))])
        plan += strip(f"{large}.png", 320, 240, [svg(f"kind-{kind}-large", 320, 240, gallery_kind(kind, 320, 240))])
    for kind, number in (("same", 15490), ("individual", 15493), ("recycled", 15492), ("lightbox", 15491)):
        plan += strip(f"{number}.png", 240, 160, [svg(f"popup-{kind}", 240, 160, popup_option(kind, 240, 160))])
    plan += strip("15487.png", 80, 80, [svg(f"loader-{i:02d}", 80, 80, loader(i, 80)) for i in range(15)])
    plan += strip("15488.png", 80, 80, [svg(f"buttons-{i:02d}", 80, 80, button_set(i, 80)) for i in range(15)])
    kinds = ("Bar", "Beam", "Hidden", "Line", "Pie", "Pie Spinner", "Spinner")
    plan += strip("15033.png", 80, 80, [svg("downloader-" + k.lower().replace(" ", "-"), 80, 80, downloader(k, 80))
                                        for k in kinds])
    subprocess.run([os.environ.get("RENDER_SVG", "./render_svg")], input="\n".join(plan) + "\n",
                   text=True, check=True)


if __name__ == "__main__":
    main()
