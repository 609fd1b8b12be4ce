#!/usr/bin/env python3
"""Draws the about box's 35 x 35 picture: a stylised starfighter seen from above, nose up,
on a field of stars. Writes assets/about.png (run from anywhere)."""

import pathlib
import struct
import zlib

SIZE = 35
SAMPLES = 4  # per pixel and axis, for smooth edges

SPACE_TOP = (8, 12, 40)
SPACE_BOTTOM = (24, 10, 52)
STARS = [(3, 4), (29, 3), (6, 27), (31, 22), (12, 2), (25, 31), (2, 15)]
STAR = (220, 220, 255)

# Shapes drawn in order, each a polygon in picture coordinates and its colour.
HULL = (196, 204, 214)
WING = (150, 160, 176)
CANOPY = (60, 150, 230)
GLOW = (255, 150, 40)
SHAPES = [
    # swept wings, behind the hull
    ([(17.5, 13), (32, 25), (32, 28), (17.5, 23)], WING),
    ([(17.5, 13), (3, 25), (3, 28), (17.5, 23)], WING),
    # hull: a long dart from the nose to a broad tail
    ([(17.5, 2), (20.5, 14), (21.5, 28), (13.5, 28), (14.5, 14)], HULL),
    # canopy
    ([(17.5, 9), (18.8, 14), (17.5, 16), (16.2, 14)], CANOPY),
    # two engine exhausts
    ([(14.5, 28), (16.8, 28), (16.3, 31.5), (15, 31.5)], GLOW),
    ([(18.2, 28), (20.5, 28), (20, 31.5), (18.7, 31.5)], GLOW),
]


def inside(point, polygon):
    x, y = point
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def background(x, y):
    if (x, y) in STARS:
        return STAR
    t = y / (SIZE - 1)
    return tuple(round(a + (b - a) * t) for a, b in zip(SPACE_TOP, SPACE_BOTTOM))


def pixel(x, y):
    total = [0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            point = (x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
            colour = background(x, y)
            for polygon, fill in SHAPES:
                if inside(point, polygon):
                    colour = fill
            total = [t + c for t, c in zip(total, colour)]
    return bytes(round(t / SAMPLES ** 2) for t in total)


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    rows = [b"".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    target = pathlib.Path(__file__).resolve().parent.parent / "assets" / "about.png"
    target.write_bytes(png(rows))


if __name__ == "__main__":
    main()
