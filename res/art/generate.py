#!/usr/bin/env python3
"""Draws the program's art: three tray icon groups, each also paused, and two
keyboard pictures.

Icons are rasterised here with exact box coverage, so small sizes stay crisp;
the keyboard pictures are drawn and blurred with ImageMagick (Debian's
imagemagick and fonts-dejavu-core). Run from anywhere; writes next to itself.
"""
import os
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_SIZES = [256, 128, 64, 48, 40, 32, 28, 24, 20, 16]
# The paused icons only ever show in the notification area, which asks for
# its small icon's size at each scale Windows offers: 16 at 100 %, 20, 24,
# 28 at 175 %, 32 at 200 %, 40 and 48 above.
PAUSED_ICON_SIZES = [48, 40, 32, 28, 24, 20, 16]

# Main colour and the halo that keeps it readable on a taskbar of either tone.
SCHEMES = {
    "black": ((0x1c, 0x1c, 0x1c), (0xff, 0xff, 0xff)),
    "gray": ((0x8a, 0x8a, 0x8a), (0x20, 0x20, 0x20)),
    "white": ((0xf6, 0xf6, 0xf6), (0x10, 0x10, 0x10)),
}


def cell_rects(size):
    """The nine grid cells and the frame around them, in pixels (floats).

    Laid out on a 16-unit design grid: 1 unit margin for the halo, cells of 4
    units with 1 unit gaps. Larger sizes scale it; everything lands on whole
    pixels at 16, 32, 48, 64, 128 and 256."""
    unit = size / 16.0
    cells = []
    for row in range(3):
        for col in range(3):
            x0 = (1 + col * 5) * unit
            y0 = (1 + row * 5) * unit
            cells.append((x0, y0, x0 + 4 * unit, y0 + 4 * unit))
    return cells, unit


def coverage(rect, px, py):
    x0, y0, x1, y1 = rect
    w = max(0.0, min(x1, px + 1) - max(x0, px))
    h = max(0.0, min(y1, py + 1) - max(y0, py))
    return w * h


def over(dst, src_rgb, src_a):
    """Source-over of one straight-alpha colour onto a straight-alpha pixel."""
    r, g, b, a = dst
    out_a = src_a + a * (1 - src_a)
    if out_a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = lambda s, d: (s * src_a + d * a * (1 - src_a)) / out_a
    return (mix(src_rgb[0], r), mix(src_rgb[1], g), mix(src_rgb[2], b), out_a)


def render_icon(size, main, halo):
    cells, unit = cell_rects(size)
    grow = unit * (0.75 if size <= 24 else 0.6)
    halos = [(x0 - grow, y0 - grow, x1 + grow, y1 + grow) for x0, y0, x1, y1 in cells]
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            p = (0.0, 0.0, 0.0, 0.0)
            h = min(1.0, sum(coverage(r, px, py) for r in halos))
            if h > 0:
                p = over(p, halo, 0.85 * h)
            for i, r in enumerate(cells):
                c = coverage(r, px, py)
                if c > 0:
                    # The top-left cell is the window being placed; the rest
                    # of the grid stays lighter.
                    p = over(p, main, c * (1.0 if i == 0 else 0.55))
            row.append(tuple(int(round(v)) for v in p[:3]) + (int(round(p[3] * 255)),))
        pixels.append(row)
    return pixels


# The pause mark on the 16-unit design grid: a badge of the halo's colour over
# the lower right cells, and two bars of the main colour on it.
PAUSE_BADGE = (7, 7, 16, 16)
PAUSE_BARS = ((9, 9, 11, 14), (12, 9, 14, 14))


def render_paused_icon(size, main, halo):
    unit = size / 16.0
    scaled = lambda r: tuple(v * unit for v in r)
    pixels = render_icon(size, main, halo)
    for py in range(size):
        for px in range(size):
            p = tuple(v / 255.0 if i == 3 else v for i, v in enumerate(pixels[py][px]))
            b = coverage(scaled(PAUSE_BADGE), px, py)
            if b > 0:
                p = over(p, halo, b)
            for bar in PAUSE_BARS:
                c = coverage(scaled(bar), px, py)
                if c > 0:
                    p = over(p, main, c)
            pixels[py][px] = tuple(int(round(v)) for v in p[:3]) + (int(round(p[3] * 255)),)
    return pixels


def png_bytes(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib_bytes(pixels):
    """A 32-bit icon image: BITMAPINFOHEADER, bottom-up BGRA, then the AND mask."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    color = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + color + bytes(mask)


def write_ico(path, images):
    """images: list of (size, bytes). 256 is stored as width/height 0."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    with open(path, "wb") as f:
        f.write(out + body)


PNG_FROM_SIZE = 128


def make_icons():
    for name, (main, halo) in SCHEMES.items():
        make_icon("tessivo-%s.ico" % name, render_icon, main, halo, ICON_SIZES)
        make_icon("tessivo-%s-paused.ico" % name, render_paused_icon, main, halo, PAUSED_ICON_SIZES)


def make_icon(file_name, render, main, halo, sizes):
    images = []
    for size in sizes:
        pixels = render(size, main, halo)
        # The two largest images are PNG-compressed, which Windows reads
        # from Vista on; XP reads the DIB images and never asks for more
        # than 64 pixels (the About box falls back to 64 where a larger
        # image cannot be read).
        images.append((size, png_bytes(pixels) if size >= PNG_FROM_SIZE else dib_bytes(pixels)))
    write_ico(os.path.join(HERE, file_name), images)


# Keyboard pictures, 230 x 165 at 24 bits per pixel.
W, H = 230, 165
FONT = "DejaVu-Sans-Bold"


def key_mvg(x, y, w, h, label, size):
    return (
        "fill '#2b2f36' stroke '#15171b' stroke-width 1 roundrectangle %d,%d %d,%d 5,5\n"
        "fill '#3a3f48' stroke none roundrectangle %d,%d %d,%d 4,4\n"
        "fill '#f2f4f7' font '%s' font-size %d gravity NorthWest text %d,%d \"%s\"\n"
        % (x, y, x + w, y + h, x + 3, y + 2, x + w - 3, y + h - 6, FONT, size, x + 6, y + 4, label)
    )


def keypad_layout():
    """A numeric keypad: 4 columns, 5 rows; returns keys and the sharp block."""
    keys = []
    kw, kh, gap = 48, 28, 5
    x0, y0 = 13, 8
    col = lambda c: x0 + c * (kw + gap)
    row = lambda r: y0 + r * (kh + gap)
    labels = [["Num", "/", "*", "-"], ["7", "8", "9"], ["4", "5", "6"], ["1", "2", "3"]]
    for r, names in enumerate(labels):
        for c, name in enumerate(names):
            keys.append((col(c), row(r), kw, kh, name, 13 if len(name) > 1 else 16))
    keys.append((col(3), row(1), kw, 2 * kh + gap, "+", 16))
    keys.append((col(3), row(3), kw, 2 * kh + gap, "Ent", 13))
    keys.append((col(0), row(4), 2 * kw + gap, kh, "0", 16))
    keys.append((col(2), row(4), kw, kh, ".", 16))
    sharp = [(x, y, x + w, y + h) for x, y, w, h, name, _ in keys if name in ("7", "8", "9", "4", "5", "6", "1", "2", "3")]
    return keys, sharp


def laptop_layout():
    """Part of a laptop keyboard, rows staggered as on a real one."""
    keys = []
    kw, kh, gap = 30, 30, 5
    rows = [
        (-12, ["5", "6", "7", "8", "9", "0", "-"]),
        (2, ["T", "Y", "U", "I", "O", "P", "["]),
        (11, ["G", "H", "J", "K", "L", ";", "'"]),
        (-4, ["V", "B", "N", "M", ",", ".", "/"]),
    ]
    y0 = 10
    for r, (shift, names) in enumerate(rows):
        y = y0 + r * (kh + gap) + (4 if r else 0)
        for c, name in enumerate(names):
            x = shift + c * (kw + gap)
            keys.append((x, y, kw, kh, name, 16))
    grid = ("7", "8", "9", "U", "I", "O", "J", "K", "L")
    sharp = [(x, y, x + w, y + h) for x, y, w, h, name, _ in keys if name in grid]
    return keys, sharp


# The pictures for higher scales are drawn anew at that scale (never
# enlarged) and kept as JPEG, which keeps the program under 1 MiB; the
# 96-dpi pictures stay 24-bit BMPs.
SCALES = {120: 1.25, 144: 1.5, 192: 2.0}


def make_picture(path, keys, sharp, backdrop, scale=1.0):
    width, height = round(W * scale), round(H * scale)
    with tempfile.TemporaryDirectory() as tmp:
        mvg = "".join(key_mvg(*k) for k in keys)
        if scale != 1.0:
            mvg = "affine %g,0,0,%g,0,0\n" % (scale, scale) + mvg
        full = os.path.join(tmp, "full.png")
        subprocess.run(["convert", "-size", "%dx%d" % (width, height), backdrop, "-draw", mvg, full], check=True)
        mask = os.path.join(tmp, "mask.png")
        # A soft-edged mask over each grid key: those sharp, the surround blurred.
        shapes = " ".join("roundrectangle %d,%d %d,%d 6,6" % (x0 - 2, y0 - 2, x1 + 2, y1 + 2)
                          for x0, y0, x1, y1 in sharp)
        if scale != 1.0:
            shapes = "affine %g,0,0,%g,0,0 " % (scale, scale) + shapes
        subprocess.run(
            ["convert", "-size", "%dx%d" % (width, height), "xc:black", "-fill", "white", "-draw", shapes,
             "-blur", "0x%g" % (1.5 * scale), mask],
            check=True)
        # Quality 85 with full colour resolution: beside 93 no difference to
        # see at three times the size, and a quarter fewer bytes.
        out = ["-alpha", "off", "-type", "TrueColor", "BMP3:" + path] if scale == 1.0 else \
              ["-alpha", "off", "-sampling-factor", "1x1", "-quality", "85", "JPG:" + path]
        subprocess.run(
            ["convert", full, "(", "+clone", "-blur", "0x%g" % (3.2 * scale), "-modulate", "80", ")", "+swap",
             mask, "-composite"] + out,
            check=True)


def make_pictures():
    backdrop = "gradient:#5d6675-#2f343d"
    for name, layout in (("default", keypad_layout), ("laptop", laptop_layout)):
        keys, sharp = layout()
        make_picture(os.path.join(HERE, "layout-%s.bmp" % name), keys, sharp, backdrop)
        for dpi, scale in SCALES.items():
            make_picture(os.path.join(HERE, "layout-%s-%d.jpg" % (name, dpi)), keys, sharp, backdrop, scale)


def make_wizard():
    """The installer's Welcome and Finish picture, 164 x 314 as NSIS's Modern
    UI wants it: the white icon on the keyboard pictures' backdrop."""
    path = os.path.join(HERE, "..", "..", "installer", "wizard.bmp")
    with tempfile.TemporaryDirectory() as tmp:
        icon = os.path.join(tmp, "icon.png")
        with open(icon, "wb") as f:
            f.write(png_bytes(render_icon(96, *SCHEMES["white"])))
        subprocess.run(
            ["convert", "-size", "164x314", "gradient:#5d6675-#2f343d", icon, "-geometry", "+34+70", "-composite",
             "-font", FONT, "-pointsize", "22", "-fill", "white", "-gravity", "north", "-annotate", "+0+186",
             "Tessivo", "-font", "DejaVu-Sans", "-pointsize", "11", "-fill", "#d8dce3", "-annotate", "+0+220",
             "windows in place,", "-annotate", "+0+236", "from the keyboard", "-alpha", "off", "-type",
             "TrueColor", "BMP3:" + path],
            check=True)


if __name__ == "__main__":
    make_icons()
    make_pictures()
    make_wizard()
