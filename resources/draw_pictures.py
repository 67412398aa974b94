#!/usr/bin/env python3
"""Draws the window's icon and its three pictures.

Run from this folder after changing a drawing; the files are committed. The BMP files are
compiled into the program, the PNG files and the SVG of the icon installed for the desktop.
Each picture comes at 1x and, for high-DPI screens, 2x; the icon at 16, 32 and 64 pixels in
its 16 colours, and at 128 and 256 pixels and as SVG with smooth edges, all from one set of
shapes.
"""
import math
import struct
import zlib


def write_png(path, rows, colours):
    """rows: strings of palette keys; colours: key -> '#RRGGBB', or None for transparent.
    Written as an 8-bit RGBA PNG."""
    def rgba(key):
        value = colours[key]
        return bytes(4) if value is None else bytes.fromhex(value[1:]) + b"\xff"

    write_png_rgba(path, [b"".join(rgba(key) for key in row) for row in rows])


def write_png_rgba(path, rows):
    """rows: one bytes object of 8-bit RGBA pixels per row."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    height, width = len(rows), len(rows[0]) // 4
    pixels = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(pixels, 9)))
        out.write(chunk(b"IEND", b""))


def write_bmp(path, rows, colours):
    """The same drawing as a 32-bit BMP with an alpha channel: the program reads it with the
    toolkit's own reader, with no decoder library and nothing to decompress."""
    height, width = len(rows), len(rows[0])

    def bgra(key):
        value = colours[key]
        if value is None:
            return bytes(4)
        red, green, blue = bytes.fromhex(value[1:])
        return bytes([blue, green, red, 255])

    pixels = b"".join(b"".join(bgra(key) for key in row) for row in reversed(rows))
    # A version 4 header, whose bit masks say where the alpha channel is.
    header = struct.pack("<IiiHHIIiiII", 108, width, height, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    colour_space = struct.pack("<I", 0x73524742) + bytes(48)  # "sRGB", no end points or gamma
    offset = 14 + 108
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset))
        out.write(header + masks + colour_space + pixels)


def triangle(scale, pointing_up):
    """A solid triangle 13 wide at its base and 14 high, centred on column 9 of 20."""
    size, height = 20 * scale, 14 * scale
    top = 3 * scale
    centre = 9.5 * scale  # the middle of 1x column 9
    rows = []
    for y in range(size):
        k = y - top if pointing_up else top + height - 1 - y
        if 0 <= k < height:
            # 1x rows widen by two pixels every second row: 1, 1, 3, 3, ... 13, 13.
            half = (0.5 + (k // scale) // 2) * scale
            if scale > 1:
                half = (1 + round(k * 12 / (height - 1))) * scale / 2
            row = "".join("#" if abs(x + 0.5 - centre) < half else "." for x in range(size))
        else:
            row = "." * size
        rows.append(row)
    return rows


def sun(scale):
    """A ring about 11 across with eight short rays, centred like the triangles."""
    size = 20 * scale
    c = 9.5 * scale
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            px, py = x + 0.5 - c, y + 0.5 - c
            r = math.hypot(px, py)
            on = abs(r - 5.0 * scale) <= 0.5 * scale
            angle = math.atan2(py, px)
            nearest = round(angle / (math.pi / 4)) * (math.pi / 4)
            off_ray = abs(r * math.sin(angle - nearest))
            if 7.0 * scale <= r <= 9.0 * scale and off_ray <= 0.5 * scale:
                on = True
            row += "#" if on else "."
        rows.append(row)
    return rows


# The globe's shapes, in units of its radius from its centre: land as ellipses (centre x, y
# and half-axes), the white glint as a circle, and the radius within which sea and land are
# brightest.
LANDS = [(-0.35, -0.25, 0.38, 0.28), (0.30, 0.05, 0.30, 0.45), (-0.15, 0.55, 0.30, 0.15)]
GLINT = (-0.45, -0.5, 0.12)
BRIGHT = 0.8
RIM_PIXELS = 1.5  # of the 64-pixel icon, and the SVG's 64 units
GLOBE_COLOURS = {".": None, "n": "#000080", "b": "#0000FF", "s": "#0000C0",
                 "g": "#00FF00", "d": "#00C000", "w": "#FFFFFF"}


def globe_key(dx, dy, rim):
    """The colour key at (dx, dy), in radii from the centre; rim: the rim's width in radii."""
    r = math.hypot(dx, dy)
    if r > 1.0:
        return "."
    if r > 1.0 - rim:
        return "n"
    gx, gy, gr = GLINT
    if math.hypot(dx - gx, dy - gy) < gr:
        return "w"
    if any(((dx - lx) / ax) ** 2 + ((dy - ly) / ay) ** 2 <= 1 for lx, ly, ax, ay in LANDS):
        return "g" if r < BRIGHT else "d"
    return "b" if r < BRIGHT else "s"


def globe(size):
    """Blue sea, bright green land, a navy rim and a white glint, one colour to a pixel."""
    c = size / 2
    radius = size / 2 - 0.5
    return ["".join(globe_key((x + 0.5 - c) / radius, (y + 0.5 - c) / radius, RIM_PIXELS / radius)
                    for x in range(size)) for y in range(size)]


def smooth_globe(size, samples=4):
    """The 64-pixel globe drawn at another size, each pixel the mean of samples x samples
    points, as RGBA rows: smooth edges, the rim as thick as the 64-pixel one's, scaled."""
    radius = 31.5 / 64 * size
    rim = RIM_PIXELS / 31.5
    colours = {key: None if value is None else bytes.fromhex(value[1:])
               for key, value in GLOBE_COLOURS.items()}
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            total, opaque = [0, 0, 0], 0
            for i in range(samples):
                for j in range(samples):
                    dx = (x + (j + 0.5) / samples - size / 2) / radius
                    dy = (y + (i + 0.5) / samples - size / 2) / radius
                    colour = colours[globe_key(dx, dy, rim)]
                    if colour is not None:
                        opaque += 1
                        total = [t + c for t, c in zip(total, colour)]
            if opaque == 0:
                row += bytes(4)
            else:
                row += bytes(round(t / opaque) for t in total)
                row.append(round(255 * opaque / samples ** 2))
        rows.append(bytes(row))
    return rows


def globe_svg():
    """The same shapes as SVG, on the 64-pixel icon's grid."""
    c, radius = 32, 31.5

    def at(value):
        return f"{c + value * radius:g}"

    def length(value):
        return f"{value * radius:g}"

    def lands(key, indent):
        return "".join(f'\n{indent}<ellipse cx="{at(lx)}" cy="{at(ly)}" rx="{length(ax)}" '
                       f'ry="{length(ay)}" fill="{GLOBE_COLOURS[key]}"/>'
                       for lx, ly, ax, ay in LANDS)

    gx, gy, gr = GLINT
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Drawn by draw_pictures.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <clipPath id="within-rim"><circle cx="{c}" cy="{c}" r="{radius - RIM_PIXELS:g}"/></clipPath>
    <clipPath id="bright"><circle cx="{c}" cy="{c}" r="{length(BRIGHT)}"/></clipPath>
  </defs>
  <circle cx="{c}" cy="{c}" r="{radius:g}" fill="{GLOBE_COLOURS["n"]}"/>
  <g clip-path="url(#within-rim)">
    <circle cx="{c}" cy="{c}" r="{radius:g}" fill="{GLOBE_COLOURS["s"]}"/>{lands("d", "    ")}
    <g clip-path="url(#bright)">
      <circle cx="{c}" cy="{c}" r="{length(BRIGHT)}" fill="{GLOBE_COLOURS["b"]}"/>{lands("g", "      ")}
    </g>
    <circle cx="{at(gx)}" cy="{at(gy)}" r="{length(gr)}" fill="{GLOBE_COLOURS["w"]}"/>
  </g>
</svg>
"""


def main():
    black = {".": None, "#": "#000000"}
    for scale, suffix in ((1, ""), (2, "@2x")):
        write_bmp(f"up{suffix}.bmp", triangle(scale, True), black)
        write_bmp(f"down{suffix}.bmp", triangle(scale, False), black)
        write_bmp(f"sun{suffix}.bmp", sun(scale), black)
    for size in (16, 32, 64):
        write_bmp(f"globe{size}.bmp", globe(size), GLOBE_COLOURS)
        write_png(f"globe{size}.png", globe(size), GLOBE_COLOURS)
    for size in (128, 256):
        write_png_rgba(f"globe{size}.png", smooth_globe(size))
    with open("globe.svg", "w") as out:
        out.write(globe_svg())


if __name__ == "__main__":
    main()
