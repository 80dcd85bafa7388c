#!/usr/bin/env python3
"""Writes src/app/resources/logo_pixels.h from src/app/resources/logo.png.

The program shows its logo from these pixels: a picture read through the image
readers at start-up costs more than the whole of the rest of the main window's
pictures. Run this after changing the logo (an 8-bit RGB or RGBA PNG, not
interlaced).
"""
import pathlib
import struct
import sys
import zlib

root = pathlib.Path(__file__).resolve().parent.parent
source = root / "src/app/resources/logo.png"
target = root / "src/app/resources/logo_pixels.h"

data = source.read_bytes()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit(f"{source}: not a PNG file")
at, idat, header = 8, b"", None
while at < len(data):
    size, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + size]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    at += 12 + size
width, height, depth, colour, _, _, interlace = header
if depth != 8 or colour not in (2, 6) or interlace:
    sys.exit(f"{source}: only 8-bit RGB or RGBA pictures, not interlaced")
channels = 3 if colour == 2 else 4
stride = width * channels
raw = zlib.decompress(idat)
rows, previous = [], bytearray(stride)
for y in range(height):
    line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
    kind, row = line[0], bytearray(line[1:])
    for x in range(stride):
        a = row[x - channels] if x >= channels else 0
        b = previous[x]
        c = previous[x - channels] if x >= channels else 0
        if kind == 1:
            row[x] = (row[x] + a) & 0xFF
        elif kind == 2:
            row[x] = (row[x] + b) & 0xFF
        elif kind == 3:
            row[x] = (row[x] + (a + b) // 2) & 0xFF
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
    rows.append(bytes(row))
    previous = row
pixels = b"".join(rows)

out = [
    "// The logo's pixels, written by scripts/logo_pixels.py from logo.png: do not edit.",
    "#pragma once",
    "",
    f"constexpr int Logo_Width = {width};",
    f"constexpr int Logo_Height = {height};",
    f"constexpr int Logo_Channels = {channels};  // bytes a pixel: R, G, B{', A' if channels == 4 else ''}",
    "alignas(4) constexpr unsigned char Logo_Pixels[] = {",
]
for i in range(0, len(pixels), 16):
    out.append("    " + ", ".join(f"0x{v:02x}" for v in pixels[i:i + 16]) + ",")
out.append("};")
target.write_text("\n".join(out) + "\n")
print(f"{target}: {width} x {height}, {channels} bytes a pixel")
