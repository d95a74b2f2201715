"""Writes every bitmap and the icon of tricklet.exe into the given folder (resources/).

Usage: python3 tools/artwork/generate.py OUTPUT_FOLDER
Only the Python standard library is used; the files are committed, so the build never runs this.
"""

import os
import sys

from bitmap_files import bmpBytes, icoBytes
from card_faces import cardFaceStrip
from card_palette import CARD_PALETTE
from small_bitmaps import (MONOCHROME_PALETTE, STANDARD_PALETTE, allSuitRings, allSuitSymbols,
                           buttonImages, iconImages)

SUIT_FILES = ["suit_spades.bmp", "suit_hearts.bmp", "suit_diamonds.bmp", "suit_clubs.bmp"]
RING_FILES = ["ring_hearts.bmp", "ring_diamonds.bmp"]
BUTTON_FILES = ["button_new.bmp", "button_load.bmp", "button_back.bmp", "button_forward.bmp",
                "button_to_start.bmp", "button_replay.bmp"]


def artworkFiles():
    """(file name, bytes) of every generated file."""
    files = [("card_faces.bmp", bmpBytes(cardFaceStrip(), CARD_PALETTE, 4))]
    files += [(name, bmpBytes(symbol, MONOCHROME_PALETTE, 1))
              for name, symbol in zip(SUIT_FILES, allSuitSymbols())]
    files += [(name, bmpBytes(ring, MONOCHROME_PALETTE, 1))
              for name, ring in zip(RING_FILES, allSuitRings())]
    files += [(name, bmpBytes(image, STANDARD_PALETTE, 4))
              for name, image in zip(BUTTON_FILES, buttonImages())]
    files.append(("tricklet.ico", icoBytes(iconImages(), STANDARD_PALETTE)))
    return files


def main(arguments):
    if len(arguments) != 2:
        sys.stderr.write("usage: generate.py OUTPUT_FOLDER\n")
        return 2
    folder = arguments[1]
    if not os.path.isdir(folder):
        sys.stderr.write("generate.py: %s is not a folder\n" % folder)
        return 1
    for name, data in artworkFiles():
        with open(os.path.join(folder, name), "wb") as output:
            output.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
