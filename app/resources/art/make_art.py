#!/usr/bin/env python3
"""Draws the configuration window's background picture and the application icon.

Only the standard library: pixels are computed here and written as RGBA PNG files with zlib.
Run from anywhere; the pictures are written next to this script, and the desktop's icons (PNGs of
the theme's sizes and a scalable SVG of the same drawing) into packaging/icons:
    python3 app/resources/art/make_art.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP_ICONS = os.path.join(HERE, "..", "..", "..", "packaging", "icons")

BACKGROUND_SIZE = (1366, 660)
ICON_SIZE = (32, 32)
# The sizes a desktop's icon theme asks for; the drawing is made at 32 px and scaled.
THEME_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICON_SAMPLES = 4  # per pixel and axis, to smooth the edges at every size

# Panels under the window's four groups and the write button, in picture pixels (x, y, width, height).
PANELS = [
    (22, 24, 598, 122),
    (22, 160, 598, 216),
    (658, 24, 560, 352),
    (22, 406, 596, 178),
]


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def over(base, colour, alpha):
    return mix(base, colour, alpha)


def rounded_box_coverage(x, y, box, radius):
    """1 inside a rounded rectangle, 0 outside, a one-pixel soft edge between."""
    bx, by, bw, bh = box
    cx = min(max(x, bx + radius), bx + bw - radius)
    cy = min(max(y, by + radius), by + bh - radius)
    distance = math.hypot(x - cx, y - cy)
    return max(0.0, min(1.0, radius - distance + 0.5))


def in_thermometer(x, y, left, top, scale):
    """The outline of a thermometer: a tube with a bulb, scale pixels wide."""
    tube = abs(x - left) <= scale * 0.22 and top <= y <= top + scale * 2.6
    cap = math.hypot(x - left, y - top) <= scale * 0.22
    bulb = math.hypot(x - left, y - (top + scale * 2.9)) <= scale * 0.45
    return tube or cap or bulb


def in_mercury(x, y, left, top, scale):
    column = abs(x - left) <= scale * 0.09 and top + scale * 1.1 <= y <= top + scale * 2.7
    bulb = math.hypot(x - left, y - (top + scale * 2.9)) <= scale * 0.3
    return column or bulb


def in_droplet(x, y, cx, cy, radius):
    """A drop: a circle with a point on top."""
    if math.hypot(x - cx, y - cy) <= radius:
        return True
    if y < cy and y >= cy - radius * 2.0:
        half_width = radius * (y - (cy - radius * 2.0)) / (radius * 2.0)
        return abs(x - cx) <= half_width * 1.05
    return False


def background_pixel(x, y):
    width, height = BACKGROUND_SIZE
    sky_top, sky_bottom = (214, 232, 246), (246, 250, 253)
    colour = mix(sky_top, sky_bottom, y / height)
    # A calm wave along the bottom edge.
    wave = height - 58 + 10 * math.sin(x / 95.0) + 5 * math.sin(x / 37.0 + 1.3)
    if y > wave:
        colour = over(colour, (150, 196, 226), min(1.0, (y - wave) / 3.0) * 0.55)
    for panel in PANELS:
        coverage = rounded_box_coverage(x, y, panel, 10)
        if coverage > 0:
            colour = over(colour, (255, 255, 255), 0.62 * coverage)
    # The logger's two channels on the free right side: a thermometer and a drop.
    if in_thermometer(x, y, 1290, 120, 60):
        colour = over(colour, (255, 255, 255), 0.9)
        if in_mercury(x, y, 1290, 120, 60):
            colour = (222, 60, 52)
    if in_droplet(x, y, 1290, 420, 34):
        colour = over(colour, (70, 150, 215), 0.75)
    return bytes(int(round(c)) for c in colour) + b"\xff"


# The icon in its 32-px drawing units: a rounded blue tile, a thermometer and a drop.
ICON_TILE = (1, 1, 30, 30)
ICON_TILE_RADIUS = 6
ICON_TOP_COLOUR, ICON_BOTTOM_COLOUR = (40, 120, 200), (20, 80, 160)
THERMOMETER = (12, 5, 7.5)  # left, top, scale
DROP = (22.5, 21, 4.5)  # centre x, centre y, radius
DROP_COLOUR = (150, 215, 255)
MERCURY_COLOUR = (222, 60, 52)


def icon_colour(px, py):
    """The colour and coverage of one point of the 32-unit drawing."""
    coverage = rounded_box_coverage(px, py, ICON_TILE, ICON_TILE_RADIUS)
    if coverage <= 0:
        return (0, 0, 0), 0.0
    colour = mix(ICON_TOP_COLOUR, ICON_BOTTOM_COLOUR, py / 32)
    if in_thermometer(px, py, *THERMOMETER):
        colour = (255, 255, 255)
        if in_mercury(px, py, *THERMOMETER):
            colour = MERCURY_COLOUR
    if in_droplet(px, py, *DROP):
        colour = DROP_COLOUR
    return colour, coverage


def icon_pixel_of_size(size):
    unit = 32 / size
    def pixel(x, y):
        total, weight = [0.0, 0.0, 0.0], 0.0
        for sy in range(ICON_SAMPLES):
            for sx in range(ICON_SAMPLES):
                px = (x + (sx + 0.5) / ICON_SAMPLES) * unit
                py = (y + (sy + 0.5) / ICON_SAMPLES) * unit
                colour, coverage = icon_colour(px, py)
                for i in range(3):
                    total[i] += colour[i] * coverage
                weight += coverage
        if weight == 0:
            return b"\x00\x00\x00\x00"
        alpha = weight / ICON_SAMPLES**2
        return bytes(int(round(c / weight)) for c in total) + bytes([int(round(255 * alpha))])
    return pixel


def icon_svg():
    """The same drawing as vectors, for the theme's scalable icon."""
    left, top, scale = THERMOMETER
    cx, cy, radius = DROP
    x, y, w, h = ICON_TILE
    def rgb(colour):
        return "#%02x%02x%02x" % colour
    drop_tip = cy - radius * 2.0
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="32" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{rgb(ICON_TOP_COLOUR)}"/>
      <stop offset="1" stop-color="{rgb(ICON_BOTTOM_COLOUR)}"/>
    </linearGradient>
  </defs>
  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{ICON_TILE_RADIUS}" fill="url(#tile)"/>
  <g fill="#ffffff">
    <rect x="{left - scale * 0.22:g}" y="{top:g}" width="{scale * 0.44:g}" height="{scale * 2.6:g}"/>
    <circle cx="{left:g}" cy="{top:g}" r="{scale * 0.22:g}"/>
    <circle cx="{left:g}" cy="{top + scale * 2.9:g}" r="{scale * 0.45:g}"/>
  </g>
  <g fill="{rgb(MERCURY_COLOUR)}">
    <rect x="{left - scale * 0.09:g}" y="{top + scale * 1.1:g}" width="{scale * 0.18:g}" height="{scale * 1.6:g}"/>
    <circle cx="{left:g}" cy="{top + scale * 2.9:g}" r="{scale * 0.3:g}"/>
  </g>
  <path fill="{rgb(DROP_COLOUR)}" d="M {cx:g} {drop_tip:g} L {cx + radius * 1.05:g} {cy:g} A {radius:g} {radius:g} 0 1 1 {cx - radius * 1.05:g} {cy:g} Z"/>
</svg>
"""


def main():
    write_png(os.path.join(HERE, "background.png"), *BACKGROUND_SIZE, background_pixel)
    write_png(os.path.join(HERE, "icon.png"), *ICON_SIZE, icon_pixel_of_size(ICON_SIZE[0]))
    os.makedirs(DESKTOP_ICONS, exist_ok=True)
    for size in THEME_ICON_SIZES:
        write_png(os.path.join(DESKTOP_ICONS, f"logger-config-{size}.png"), size, size, icon_pixel_of_size(size))
    with open(os.path.join(DESKTOP_ICONS, "logger-config.svg"), "w") as out:
        out.write(icon_svg())


if __name__ == "__main__":
    main()
