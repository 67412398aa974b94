#!/usr/bin/env python3
"""Draws the window's icon and its three pictures.

Run from this folder after changing a drawing; the files are committed. The BMP files are
compiled into the program, the PNG files of the icon installed for the desktop. Each
picture comes at 1x and, for high-DPI screens, 2x; the icon at 16, 32 and 64 pixels.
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

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    height, width = len(rows), len(rows[0])
    pixels = b"".join(b"\x00" + b"".join(rgba(key) for key in row) for row in rows)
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


def globe(size):
    """Blue sea, bright green land, a navy rim and a white glint."""
    c = size / 2
    radius = size / 2 - 0.5
    lands = [(-0.35, -0.25, 0.38, 0.28), (0.30, 0.05, 0.30, 0.45), (-0.15, 0.55, 0.30, 0.15)]
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            dx, dy = (x + 0.5 - c) / radius, (y + 0.5 - c) / radius
            r = math.hypot(dx, dy)
            if r > 1.0:
                row += "."
            elif r > 1.0 - 1.5 / radius:
                row += "n"
            elif math.hypot(dx + 0.45, dy + 0.5) < 0.12:
                row += "w"
            elif any(((dx - lx) / ax) ** 2 + ((dy - ly) / ay) ** 2 <= 1 for lx, ly, ax, ay in lands):
                row += "g" if r < 0.8 else "d"
            else:
                row += "b" if r < 0.8 else "s"
        rows.append(row)
    return rows


def main():
    black = {".": None, "#": "#000000"}
    for scale, suffix in ((1, ""), (2, "@2x")):
        write_bmp(f"up{suffix}.bmp", triangle(scale, True), black)
        write_bmp(f"down{suffix}.bmp", triangle(scale, False), black)
        write_bmp(f"sun{suffix}.bmp", sun(scale), black)
    globe_colours = {".": None, "n": "#000080", "b": "#0000FF", "s": "#0000C0",
                     "g": "#00FF00", "d": "#00C000", "w": "#FFFFFF"}
    for size in (16, 32, 64):
        write_bmp(f"globe{size}.bmp", globe(size), globe_colours)
        write_png(f"globe{size}.png", globe(size), globe_colours)


if __name__ == "__main__":
    main()
