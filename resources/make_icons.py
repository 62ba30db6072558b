#!/usr/bin/env python3
"""Draws the add-in's images: the command's icons (16x16.png, 32x32.png) and
the about box's 64x64.png. A pair of vise jaws with a stepped pocket cut
across their joint, and the part standing in it. Run once; the PNG files are
kept beside this script, so the build needs no image tools.

Each pixel is the average of a grid of samples, which smooths the edges; the
PNG is written by hand (RGBA, no filtering, zlib) to need nothing beyond the
standard library."""

import struct
import zlib
from pathlib import Path

SAMPLES = 4  # per pixel and axis

JAW = (111, 143, 175, 255)
JAW_EDGE = (52, 72, 94, 255)
PART = (232, 131, 58, 255)
PART_EDGE = (140, 70, 24, 255)
EDGE = 0.035  # outline width, as a fraction of the image


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def grown(shape, d):
    """The shape widened by d: a point within d of it on the axes."""
    return lambda x, y: any(shape(x + dx, y + dy) for dx in (-d, 0, d) for dy in (-d, 0, d))


POCKET = union(box(0.28, 0.0, 0.72, 0.58), box(0.38, 0.0, 0.62, 0.68))
JAWS = minus(union(box(0.06, 0.24, 0.47, 0.88), box(0.53, 0.24, 0.94, 0.88)), POCKET)
PART_SHAPE = union(box(0.31, 0.10, 0.69, 0.56), box(0.41, 0.10, 0.59, 0.65))

# Back to front: outlines first, the fills over them.
LAYERS = [
    (grown(JAWS, EDGE), JAW_EDGE),
    (JAWS, JAW),
    (grown(PART_SHAPE, EDGE), PART_EDGE),
    (PART_SHAPE, PART),
]


def colour_at(x, y):
    colour = (0, 0, 0, 0)
    for shape, fill in LAYERS:
        if shape(x, y):
            colour = fill
    return colour


def render(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    r, g, b, a = colour_at(x, y)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3]
            n = SAMPLES * SAMPLES
            if alpha == 0:
                row += bytes(4)
            else:
                row += bytes([round(total[0] / alpha), round(total[1] / alpha), round(total[2] / alpha),
                              round(alpha / n)])
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on each row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    folder = Path(__file__).resolve().parent
    for size in (16, 32, 64):
        (folder / f"{size}x{size}.png").write_bytes(png(size, render(size)))


if __name__ == "__main__":
    main()
