#!/usr/bin/env python3
"""The window's pictures in the forms Windows draws without extra libraries.

    windows_art.py bitmap background.png background.bmp
        the background as a 24-bit BMP, for a BITMAP resource that GDI draws
    windows_art.py icon logger-config.ico 16.png 32.png 48.png 256.png
        an icon of the drawings at those sizes: up to 48 pixels as 32-bit bitmaps with their alpha,
        larger ones as the PNG itself, as icons of that size are kept

Only the standard library: the PNG reader takes the 8-bit RGB and RGBA pictures make_art.py writes,
with any of PNG's row filters.
"""

import struct
import sys
import zlib

LARGEST_BITMAP_ICON = 48


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def unfilter(kind, row, previous, step):
    out = bytearray(row)
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        up = previous[i]
        up_left = previous[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            out[i] = (out[i] + paeth(left, up, up_left)) & 0xFF
    return out


def read_png(path):
    """Width, height and rows of RGBA pixels, top row first."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG picture")
    position, compressed, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(compressed)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, step)
        previous = row
        if step == 3:
            row = b"".join(bytes(row[x:x + 3]) + b"\xff" for x in range(0, stride, 3))
        rows.append(bytes(row))
    return width, height, rows


def bgr_rows(rows, alpha):
    """Bottom row first, each pixel BGR or BGRA, as a DIB keeps them."""
    out = []
    for row in reversed(rows):
        pixels = bytearray()
        for x in range(0, len(row), 4):
            r, g, b, a = row[x:x + 4]
            pixels += bytes((b, g, r, a)) if alpha else bytes((b, g, r))
        out.append(bytes(pixels))
    return out


def info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 0, 0)


def write_bitmap(png, bmp):
    width, height, rows = read_png(png)
    padding = b"\0" * ((4 - (width * 3) % 4) % 4)
    pixels = b"".join(row + padding for row in bgr_rows(rows, alpha=False))
    offset = 14 + 40
    with open(bmp, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset))
        out.write(info_header(width, height, 24, len(pixels)))
        out.write(pixels)


def icon_image(png):
    """One entry of the icon: its size and its bytes."""
    width, height, rows = read_png(png)
    if width > LARGEST_BITMAP_ICON:
        with open(png, "rb") as source:
            return width, height, source.read()
    colours = b"".join(bgr_rows(rows, alpha=True))
    # The AND mask is all clear: the alpha channel decides what shows.
    mask = b"\0" * (((width + 31) // 32) * 4 * height)
    # An icon's bitmap header counts the colour rows and the mask rows together.
    return width, height, info_header(width, height * 2, 32, len(colours) + len(mask)) + colours + mask


def write_icon(ico, pngs):
    images = [icon_image(png) for png in pngs]
    offset = 6 + 16 * len(images)
    directory, bodies = b"", b""
    for width, height, body in images:
        # A size of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
        bodies += body
    with open(ico, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + directory + bodies)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "bitmap":
        write_bitmap(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 4 and sys.argv[1] == "icon":
        write_icon(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
