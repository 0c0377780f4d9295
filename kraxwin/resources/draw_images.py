#!/usr/bin/env python3
"""Draws the program's images: icons KRAX and TOLVA (32 x 32, 16 colours) and bitmap TOLVA
(130 x 130, 4 bits per pixel), written as .ico and .bmp files beside this script, and the
program's icon for the desktop's icon theme: hicolor/SIZExSIZE/apps/kraxwin.png at 16, 24, 32,
48 and 64 pixels, smoothed, and hicolor/scalable/apps/kraxwin.svg.

KRAX is a waste bin with a red lid taking in a page of text; TOLVA is a hopper swallowing two
pages and letting only shreds out below. Shapes are given on a unit square, so the bitmap is
the same picture as the icon, only larger; the small sizes of KRAX leave out the details that
would only blur. Run it again after changing a shape: python3 draw_images.py
"""
import math
import os
import struct
import zlib

# The 16 colours of the standard palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, SILVER, GREY, RED, YELLOW, BLUE, CYAN, WHITE = 0, 1, 4, 7, 8, 9, 11, 12, 14, 15
TEAL = 6


def polygon(points, colour):
    return ("polygon", points, colour)


def bar(x0, y0, x1, y1, width, colour):
    """A straight stroke of the given width from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)],
                   colour)


def rect(x0, y0, x1, y1, colour):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)


def page(x, y, w, h, angle=0.0, lines=0):
    """A sheet with a black edge, a folded corner and `lines` lines of text, top-left at (x, y),
    turned by `angle` degrees around its centre."""
    cx, cy = x + w / 2, y + h / 2
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def turned(points):
        return [(cx + (px - cx) * cos - (py - cy) * sin, cy + (px - cx) * sin + (py - cy) * cos)
                for px, py in points]

    fold = w * 0.3
    edge = [(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)]
    border = 0.025
    outline = [(cx + (px - cx) * (1 + 2 * border / w), cy + (py - cy) * (1 + 2 * border / h))
               for px, py in edge]
    shapes = [
        polygon(turned(outline), BLACK),
        polygon(turned(edge), WHITE),
        polygon(turned([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)]), SILVER),
    ]
    for i in range(lines):
        top = y + fold + 0.06 + i * (h - fold - 0.08) / max(lines, 1)
        shapes.append(polygon(turned([(x + w * 0.18, top), (x + w * 0.82, top),
                                      (x + w * 0.82, top + 0.04), (x + w * 0.18, top + 0.04)]),
                              NAVY))
    return shapes


# The desktop icon's own colours; the 16-colour icon takes the nearest of the palette.
INK = (40, 48, 60)
STEEL = (112, 128, 146)
STEEL_LIGHT = (168, 182, 196)
LID_RED = (200, 30, 30)
LID_DARK = (120, 16, 16)
PAPER = (255, 255, 255)
PAPER_FOLD = (200, 200, 200)
TEXT_BLUE = (30, 60, 150)


def krax_shapes(size=32):
    """A waste bin with a red lid, lifted, a page of text going in. Below 24 pixels the page has
    no text lines and the bin no ribs; below 48 the bin has two ribs instead of three."""
    shapes = []
    # The page, tilted, going in behind the lid.
    cx, cy, angle = 0.52, 0.26, -14
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def turned(points):
        return [(cx + (px - cx) * cos - (py - cy) * sin, cy + (px - cx) * sin + (py - cy) * cos)
                for px, py in points]

    x0, y0, x1, y1, fold = 0.32, 0.02, 0.72, 0.52, 0.12
    edge = 0.045 if size >= 24 else 0.065
    shapes.append(polygon(turned([(x0 - edge, y0 - edge), (x1 - fold + edge * 0.4, y0 - edge),
                                  (x1 + edge, y0 + fold - edge * 0.4), (x1 + edge, y1),
                                  (x0 - edge, y1)]), INK))
    shapes.append(polygon(turned([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1),
                                  (x0, y1)]), PAPER))
    shapes.append(polygon(turned([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]),
                          PAPER_FOLD))
    if size >= 24:
        for i in range(3 if size >= 32 else 2):
            top = y0 + 0.10 + i * 0.075
            right = x1 - 0.06 - (fold if i == 0 else 0)
            shapes.append(polygon(turned([(x0 + 0.06, top), (right, top), (right, top + 0.035),
                                          (x0 + 0.06, top + 0.035)]), TEXT_BLUE))
    # The body: wider at the top, its outline dark.
    outline = 0.05 if size >= 24 else 0.07
    shapes.append(polygon([(0.16, 0.40), (0.84, 0.40), (0.76, 0.97), (0.24, 0.97)], INK))
    shapes.append(polygon([(0.16 + outline, 0.40 + outline * 0.6), (0.84 - outline, 0.40 + outline * 0.6),
                           (0.76 - outline * 0.9, 0.97 - outline), (0.24 + outline * 0.9, 0.97 - outline)],
                          STEEL))
    if size >= 24:
        ribs = [0.38, 0.62] if size < 48 else [0.34, 0.50, 0.66]
        for x in ribs:
            lean = (x - 0.5) * 0.14
            shapes.append(bar(x, 0.50, x - lean, 0.88, 0.05, STEEL_LIGHT))
    # The lid, lifted a little and tilted, with its handle.
    shapes.append(bar(0.10, 0.35, 0.90, 0.31, 0.11, LID_DARK))
    shapes.append(bar(0.13, 0.345, 0.87, 0.305, 0.06, LID_RED))
    shapes.append(polygon([(0.40, 0.30), (0.40, 0.22), (0.60, 0.21), (0.60, 0.29)], LID_DARK))
    shapes.append(polygon([(0.44, 0.28), (0.44, 0.25), (0.56, 0.245), (0.56, 0.275)], LID_RED))
    return shapes


def nearest_palette_index(colour):
    return min(range(len(PALETTE)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], colour)))


def indexed(shapes):
    """The shapes with their colours as palette indexes, for the 16-colour images."""
    return [(kind, points, colour if isinstance(colour, int) else nearest_palette_index(colour))
            for kind, points, colour in shapes]


def render_smooth(shapes, size, samples=4):
    """RGBA per pixel, rows top first: the colours of `samples` x `samples` points per pixel,
    each the colour of the last shape holding it, averaged; transparent where none does."""
    offsets = [(i + 0.5) / samples for i in range(samples)]
    pixels = []
    for row in range(size):
        line = []
        for column in range(size):
            r = g = b = a = 0
            for sy in offsets:
                for sx in offsets:
                    x, y = (column + sx) / size, (row + sy) / size
                    for _, points, colour in reversed(shapes):
                        if inside(points, x, y):
                            r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
                            break
            count = samples * samples
            line.append((r // a, g // a, b // a, 255 * a // count) if a else (0, 0, 0, 0))
        pixels.append(line)
    return pixels


def svg_text(shapes):
    """The shapes as a scalable icon on a 64 x 64 canvas."""
    body = []
    for _, points, colour in shapes:
        coordinates = " ".join("%.2f,%.2f" % (x * 64, y * 64) for x, y in points)
        body.append('  <polygon points="%s" fill="#%02x%02x%02x"/>' % ((coordinates,) + colour))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" '
            'viewBox="0 0 64 64">\n' + "\n".join(body) + "\n</svg>\n")


def tolva_shapes():
    shapes = []
    # Two pages falling in, tilted.
    shapes += page(0.12, 0.03, 0.34, 0.36, -18, 3)
    shapes += page(0.52, 0.01, 0.34, 0.36, 14, 3)
    # The hopper: a wide mouth, sloping sides, a spout; a lighter front face.
    shapes.append(polygon([(0.02, 0.30), (0.98, 0.30), (0.62, 0.70), (0.62, 0.80),
                           (0.38, 0.80), (0.38, 0.70)], NAVY))
    shapes.append(polygon([(0.12, 0.36), (0.88, 0.36), (0.58, 0.69), (0.58, 0.76),
                           (0.42, 0.76), (0.42, 0.69)], BLUE))
    shapes.append(rect(0.02, 0.30, 0.98, 0.37, TEAL))
    shapes.append(rect(0.06, 0.31, 0.94, 0.34, CYAN))
    # Shreds coming out below.
    for x, y, colour in [(0.40, 0.84, YELLOW), (0.50, 0.87, RED), (0.57, 0.83, YELLOW),
                         (0.45, 0.92, RED), (0.54, 0.94, YELLOW)]:
        shapes.append(rect(x, y, x + 0.04, y + 0.05, colour))
    return shapes


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def render(shapes, size, background):
    """Colour index per pixel, rows top first; None where nothing is drawn."""
    pixels = [[background] * size for _ in range(size)]
    samples = [(i + 0.5) / 3 for i in range(3)]
    for row in range(size):
        for column in range(size):
            for _, points, colour in shapes:
                hits = sum(inside(points, (column + sx) / size, (row + sy) / size)
                           for sx in samples for sy in samples)
                if hits >= 5:
                    pixels[row][column] = colour
    return pixels


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def packed_rows(pixels):
    """4-bit rows, bottom row first, each padded to 4 bytes."""
    rows = []
    for row in reversed(pixels):
        data = bytearray()
        for i in range(0, len(row), 2):
            high = row[i] or 0
            low = (row[i + 1] or 0) if i + 1 < len(row) else 0
            data.append(high << 4 | low)
        while len(data) % 4:
            data.append(0)
        rows.append(bytes(data))
    return b"".join(rows)


def mask_rows(pixels):
    """1-bit AND mask, bottom row first: 1 where the icon is transparent."""
    rows = []
    for row in reversed(pixels):
        bits = 0
        for value in row:
            bits = bits << 1 | (value is None)
        data = bits.to_bytes(len(row) // 8, "big")
        rows.append(data + b"\0" * (-len(data) % 4))
    return b"".join(rows)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 16, 0)


def write_bmp(path, pixels):
    size = len(pixels)
    image = packed_rows(pixels)
    header = info_header(size, size, len(image)) + palette_bytes()
    with open(path, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(image), 0, 0,
                              14 + len(header)))
        out.write(header + image)


def write_ico(path, pixels):
    size = len(pixels)
    image = packed_rows(pixels) + mask_rows(pixels)
    body = info_header(size, size * 2, len(image)) + palette_bytes() + image
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, 1))
        out.write(struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(body), 6 + 16))
        out.write(body)


def write_png(path, pixels):
    """RGBA rows as a PNG file."""
    size = len(pixels)
    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


THEME_SIZES = (16, 24, 32, 48, 64)


def write_theme_icons(here):
    for size in THEME_SIZES:
        directory = os.path.join(here, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(directory, exist_ok=True)
        write_png(os.path.join(directory, "kraxwin.png"), render_smooth(krax_shapes(size), size))
    directory = os.path.join(here, "hicolor", "scalable", "apps")
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, "kraxwin.svg"), "w") as out:
        out.write(svg_text(krax_shapes(64)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_ico(os.path.join(here, "KRAX.ico"), render(indexed(krax_shapes(32)), 32, None))
    write_theme_icons(here)
    write_ico(os.path.join(here, "TOLVA.ico"), render(tolva_shapes(), 32, None))
    write_bmp(os.path.join(here, "TOLVA.bmp"), render(tolva_shapes(), 130, SILVER))


if __name__ == "__main__":
    main()
