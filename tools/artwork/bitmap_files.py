"""Paletted pixel canvases and the Windows BMP and ICO files written from them, byte by byte.

A Canvas holds palette indices, row 0 at the top. BMP rows are stored bottom-up and padded to
four bytes; 1-bit and 4-bit pixels are packed most significant bits first, as Windows expects.
"""

import struct

BITMAP_INFO_HEADER_SIZE = 40
FILE_HEADER_SIZE = 14


class Canvas:
    def __init__(self, width, height, fill=0):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = index

    def fillRect(self, left, top, right, bottom, index):
        """Fills [left, right) x [top, bottom)."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = index

    def paste(self, other, left, top, transparent=None):
        """Copies other at (left, top); pixels equal to transparent are skipped."""
        for y in range(other.height):
            for x in range(other.width):
                index = other.pixels[y][x]
                if index != transparent:
                    self.set(left + x, top + y, index)

    def rotated180(self):
        turned = Canvas(self.width, self.height)
        for y in range(self.height):
            turned.pixels[y] = list(reversed(self.pixels[self.height - 1 - y]))
        return turned

    def mirrored(self):
        flipped = Canvas(self.width, self.height)
        flipped.pixels = [list(reversed(row)) for row in self.pixels]
        return flipped


def canvasFromArt(rows, colourOfChar):
    """Builds a canvas from rows of characters; colourOfChar maps each character to an index,
    or to None for a pixel left transparent (returned as -1)."""
    canvas = Canvas(max(len(row) for row in rows), len(rows), -1)
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            index = colourOfChar[char]
            canvas.pixels[y][x] = -1 if index is None else index
    return canvas


def packRow(indices, bitsPerPixel):
    pixelsPerByte = 8 // bitsPerPixel
    packed = bytearray()
    for start in range(0, len(indices), pixelsPerByte):
        byte = 0
        for offset in range(pixelsPerByte):
            position = start + offset
            value = indices[position] if position < len(indices) else 0
            byte |= value << (8 - bitsPerPixel * (offset + 1))
        packed.append(byte)
    while len(packed) % 4:
        packed.append(0)
    return bytes(packed)


def paletteBytes(palette, bitsPerPixel):
    entries = list(palette) + [(0, 0, 0)] * ((1 << bitsPerPixel) - len(palette))
    return b"".join(struct.pack("<BBBB", blue, green, red, 0) for red, green, blue in entries)


def infoHeader(width, height, bitsPerPixel, imageSize):
    colours = 1 << bitsPerPixel
    return struct.pack("<IiiHHIIiiII", BITMAP_INFO_HEADER_SIZE, width, height, 1, bitsPerPixel,
                       0, imageSize, 2835, 2835, colours, 0)


def pixelBytes(canvas, bitsPerPixel):
    return b"".join(packRow(row, bitsPerPixel) for row in reversed(canvas.pixels))


def bmpBytes(canvas, palette, bitsPerPixel):
    for row in canvas.pixels:
        for index in row:
            if not 0 <= index < len(palette):
                raise ValueError("pixel index %d outside the palette" % index)
    pixels = pixelBytes(canvas, bitsPerPixel)
    colours = paletteBytes(palette, bitsPerPixel)
    offset = FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE + len(colours)
    fileHeader = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return (fileHeader + infoHeader(canvas.width, canvas.height, bitsPerPixel, len(pixels)) +
            colours + pixels)


def icoBytes(images, palette):
    """images: canvases whose index -1 is transparent; stored as 4-bit colour plus AND mask."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    bodies = []
    for canvas in images:
        colour = Canvas(canvas.width, canvas.height)
        mask = Canvas(canvas.width, canvas.height)
        for y in range(canvas.height):
            for x in range(canvas.width):
                index = canvas.pixels[y][x]
                colour.pixels[y][x] = 0 if index < 0 else index
                mask.pixels[y][x] = 1 if index < 0 else 0
        xorBits = pixelBytes(colour, 4)
        andBits = pixelBytes(mask, 1)
        header = infoHeader(canvas.width, canvas.height * 2, 4, len(xorBits) + len(andBits))
        bodies.append(header + paletteBytes(palette, 4) + xorBits + andBits)
    offset = len(directory) + 16 * len(images)
    entries = b""
    for canvas, body in zip(images, bodies):
        entries += struct.pack("<BBBBHHII", canvas.width, canvas.height, 16, 0, 1, 4, len(body),
                               offset)
        offset += len(body)
    return directory + entries + b"".join(bodies)
