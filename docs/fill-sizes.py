#!/usr/bin/env python3
"""Draws docs/fill-sizes.png, the README's picture of the sizes a fill key
goes through on repeated presses. Needs ImageMagick's convert and the DejaVu
fonts (Debian's imagemagick and fonts-dejavu-core); run from anywhere."""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Each row: its keys, then per press the rectangle in sixths of the work
# area (x0, y0, x1, y1), drawn for the row's first key.
ROWS = [
    ("corners: 7 9 1 3 (here 7)", [(0, 0, 2, 2), (0, 0, 3, 3), (0, 0, 4, 4)]),
    ("8 and 2 (here 8)", [(2, 0, 4, 2), (0, 0, 6, 2), (0, 0, 6, 3)]),
    ("4 and 6 (here 4)", [(0, 2, 2, 4), (0, 0, 2, 6), (0, 0, 3, 6)]),
    ("5, the centre", [(2, 2, 4, 4), (1, 1, 5, 5), (0, 0, 6, 6)]),
]
PRESSES = ["1st press: the cell", "2nd press", "3rd press", "4th: the cell again"]
SW, SH = 192, 108       # one small screen
LABEL_W, TOP = 210, 40  # the row labels, the column titles
GAP = 18


def main():
    width = LABEL_W + 4 * (SW + GAP) + GAP
    height = TOP + len(ROWS) * (SH + GAP) + GAP
    draw = ["-font", BOLD, "-pointsize", "14", "-fill", "#1b1b1b"]
    for c, title in enumerate(PRESSES):
        draw += ["-annotate", "+%d+%d" % (LABEL_W + c * (SW + GAP), 26), title]
    for r, (label, steps) in enumerate(ROWS):
        y = TOP + r * (SH + GAP)
        draw += ["-font", FONT, "-pointsize", "14", "-fill", "#1b1b1b",
                 "-annotate", "+%d+%d" % (GAP, y + SH // 2 + 5), label]
        for c, step in enumerate(steps + [steps[0]]):
            x = LABEL_W + c * (SW + GAP)
            draw += ["-fill", "#dfe3e8", "-stroke", "#6b7280", "-strokewidth", "1",
                     "-draw", "rectangle %d,%d %d,%d" % (x, y, x + SW, y + SH)]
            # The grid's thirds, faint.
            for k in (1, 2):
                draw += ["-stroke", "#b8bec6", "-draw", "line %d,%d %d,%d" % (x + SW * k // 3, y, x + SW * k // 3, y + SH),
                         "-draw", "line %d,%d %d,%d" % (x, y + SH * k // 3, x + SW, y + SH * k // 3)]
            x0, y0, x1, y1 = step
            draw += ["-fill", "#2f6fd6", "-stroke", "#1d4f9e", "-strokewidth", "2",
                     "-draw", "rectangle %d,%d %d,%d" % (x + SW * x0 // 6 + 1, y + SH * y0 // 6 + 1,
                                                        x + SW * x1 // 6 - 1, y + SH * y1 // 6 - 1)]
            draw += ["-stroke", "none"]
    out = os.path.join(HERE, "fill-sizes.png")
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "xc:#f6f7f9"] + draw +
                   ["-strip", "-define", "png:exclude-chunks=date,time", out], check=True)
    print("wrote", out)


if __name__ == "__main__":
    main()
