"""Checks the committed bitmaps and icon under resources/: that they are what the generator
writes today (so a changed generator was run), and, read back with a reader of its own, that
each has the size, depth and bit sense the program relies on.

Usage: python3 check_artwork.py REPOSITORY_ROOT
"""

import os
import struct
import sys
import tempfile
import unittest

ROOT = None


class Bitmap:
    """A BMP file read back: size, depth, palette and pixel indices with row 0 at the top."""

    def __init__(self, path):
        with open(path, "rb") as bmp:
            data = bmp.read()
        if data[:2] != b"BM":
            raise ValueError("%s is not a BMP file" % path)
        offset, = struct.unpack_from("<I", data, 10)
        (headerSize, self.width, height, _, self.bitsPerPixel, compression, _, _, _, colours,
         _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
        if headerSize != 40 or compression != 0 or height <= 0:
            raise ValueError("%s: not a plain bottom-up bitmap" % path)
        self.height = height
        paletteStart = 14 + headerSize
        count = colours or (1 << self.bitsPerPixel)
        self.palette = [tuple(reversed(data[paletteStart + 4 * i:paletteStart + 4 * i + 3]))
                        for i in range(count)]
        stride = (self.width * self.bitsPerPixel + 31) // 32 * 4
        perByte = 8 // self.bitsPerPixel
        mask = (1 << self.bitsPerPixel) - 1
        self.rows = []
        for y in range(height):
            start = offset + (height - 1 - y) * stride
            row = []
            for x in range(self.width):
                byte = data[start + x // perByte]
                shift = 8 - self.bitsPerPixel * (x % perByte + 1)
                row.append((byte >> shift) & mask)
            self.rows.append(row)

    def colour(self, x, y):
        return self.palette[self.rows[y][x]]


def resource(name):
    return os.path.join(ROOT, "resources", name)


SUITS = ["spades", "hearts", "diamonds", "clubs"]
BUTTONS = ["new", "load", "back", "forward", "to_start", "replay"]
BLACK, WHITE = (0, 0, 0), (255, 255, 255)


class GeneratedFilesAreCurrent(unittest.TestCase):
    def test_generator_output_equals_the_committed_files(self):
        sys.path.insert(0, os.path.join(ROOT, "tools", "artwork"))
        sys.dont_write_bytecode = True
        import generate
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(generate.main(["generate.py", folder]), 0)
            names = sorted(os.listdir(folder))
            self.assertEqual(len(names), 14)
            for name in names:
                with open(os.path.join(folder, name), "rb") as fresh, \
                        open(resource(name), "rb") as committed:
                    self.assertEqual(fresh.read(), committed.read(),
                                     "resources/%s is stale: run tools/make-artwork.sh" % name)


class CardFaces(unittest.TestCase):
    faces = None

    @classmethod
    def setUpClass(cls):
        cls.faces = Bitmap(resource("card_faces.bmp"))

    def face(self, card):
        """The pixel colours of one face, stacked in card order at 94 rows each."""
        return [[self.faces.colour(x, card * 94 + y) for x in range(69)] for y in range(94)]

    def test_strip_of_52_faces_in_16_colours(self):
        self.assertEqual((self.faces.width, self.faces.height), (69, 52 * 94))
        self.assertEqual(self.faces.bitsPerPixel, 4)

    def test_faces_are_white_at_the_corners_and_edges(self):
        for card in range(52):
            face = self.face(card)
            for x, y in [(0, 0), (68, 0), (0, 93), (68, 93), (34, 0), (34, 93)]:
                self.assertEqual(face[y][x], WHITE, "card %d at (%d, %d)" % (card, x, y))

    def test_pip_cards_use_their_suit_colour_only(self):
        # Two to ten and the aces: red on hearts and diamonds, black on spades and clubs, and
        # the index in the 14-pixel strip a covered card shows.
        for suit, name in enumerate(SUITS):
            ink = {(212, 0, 0)} if name in ("hearts", "diamonds") else {BLACK}
            for rank in list(range(9)) + [12]:
                face = self.face(suit * 13 + rank)
                colours = {colour for row in face for colour in row} - {WHITE}
                self.assertEqual(colours, ink, "%s rank %d" % (name, rank))
                index = {face[y][x] for y in range(3, 25) for x in range(1, 13)} - {WHITE}
                self.assertEqual(index, ink, "%s rank %d has no corner index" % (name, rank))

    def test_the_corner_index_is_repeated_upside_down(self):
        for card in range(52):
            face = self.face(card)
            for y in range(25):
                for x in range(13):
                    self.assertEqual(face[y][x], face[93 - y][68 - x], "card %d" % card)


class SmallBitmaps(unittest.TestCase):
    def test_suit_symbols_are_0_bits_on_1_bits(self):
        for name in SUITS:
            symbol = Bitmap(resource("suit_%s.bmp" % name))
            self.assertEqual((symbol.width, symbol.height, symbol.bitsPerPixel), (12, 12, 1))
            self.assertEqual(symbol.palette[:2], [BLACK, WHITE])
            self.assertEqual(symbol.rows[6][6], 0, "%s: the centre is the symbol" % name)
            self.assertEqual(symbol.rows[11][0], 1, "%s: a corner is background" % name)

    def test_rings_are_1_bits_just_around_the_symbol(self):
        for name in ("hearts", "diamonds"):
            symbol = Bitmap(resource("suit_%s.bmp" % name))
            ring = Bitmap(resource("ring_%s.bmp" % name))
            self.assertEqual((ring.width, ring.height, ring.bitsPerPixel), (14, 14, 1))

            def inSymbol(x, y):
                return 0 <= x < 12 and 0 <= y < 12 and symbol.rows[y][x] == 0

            for y in range(14):
                for x in range(14):
                    near = any(inSymbol(x - 1 + dx, y - 1 + dy)
                               for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                    expected = 1 if near and not inSymbol(x - 1, y - 1) else 0
                    self.assertEqual(ring.rows[y][x], expected, "%s ring at (%d, %d)" %
                                     (name, x, y))

    def test_button_images_are_20_by_20_with_a_transparent_white_border(self):
        for name in BUTTONS:
            image = Bitmap(resource("button_%s.bmp" % name))
            self.assertEqual((image.width, image.height, image.bitsPerPixel), (20, 20, 4))
            opaque = sum(image.colour(x, y) != WHITE for y in range(20) for x in range(20))
            self.assertGreater(opaque, 60, name)
            self.assertEqual(image.colour(0, 0), WHITE, name)

    def test_button_colours(self):
        yellow, cyan, blue, red = (255, 255, 0), (0, 255, 255), (0, 0, 255), (255, 0, 0)
        expected = {"back": yellow, "forward": yellow, "to_start": yellow, "replay": cyan,
                    "load": blue, "new": red}
        for name, colour in expected.items():
            image = Bitmap(resource("button_%s.bmp" % name))
            colours = {image.colour(x, y) for y in range(20) for x in range(20)}
            self.assertIn(colour, colours, name)
        load = Bitmap(resource("button_load.bmp"))
        self.assertIn(red, {load.colour(x, y) for y in range(20) for x in range(20)})

    def test_arrows_point_the_right_way(self):
        # An arrow is tallest where its head meets the shaft, which lies behind the tip.
        def tallestColumn(name):
            image = Bitmap(resource("button_%s.bmp" % name))
            heights = [sum(image.colour(x, y) != WHITE for y in range(20)) for x in range(20)]
            return heights.index(max(heights))

        self.assertLess(tallestColumn("back"), 10)
        self.assertGreaterEqual(tallestColumn("forward"), 10)
        self.assertGreaterEqual(tallestColumn("replay"), 10)


class Icon(unittest.TestCase):
    def test_icon_holds_32_and_16_pixel_images_in_16_colours(self):
        with open(resource("tricklet.ico"), "rb") as ico:
            data = ico.read()
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 2))
        sizes = []
        for i in range(count):
            width, height, colours, _, planes, bits, size, offset = struct.unpack_from(
                "<BBBBHHII", data, 6 + 16 * i)
            self.assertEqual((colours, planes, bits), (16, 1, 4))
            self.assertLessEqual(offset + size, len(data))
            headerWidth, headerHeight = struct.unpack_from("<ii", data, offset + 4)
            self.assertEqual((headerWidth, headerHeight), (width, 2 * height))
            sizes.append(width)
        self.assertEqual(sorted(sizes), [16, 32])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.stderr.write("usage: check_artwork.py REPOSITORY_ROOT\n")
        sys.exit(2)
    ROOT = sys.argv.pop(1)
    unittest.main()
