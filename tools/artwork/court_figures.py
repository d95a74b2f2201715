"""The framed court design of the jack, queen and king.

Each figure is a double-headed half-length portrait inside a one-pixel frame, as on printed
cards: the upper half is drawn by hand as a left half that is mirrored about the centre column,
then the item the figure holds is laid over it, and the lower half is the upper half turned.
The suit symbol stands in the frame's upper-left corner, beside the head; the held item is
on the right, so that neither covers the other in either half.
"""

from bitmap_files import Canvas, canvasFromArt
from card_palette import (BLACK, BLUE, BROWN, DARK_BLUE, DARK_GOLD, DARK_RED, GOLD, GREEN, GREY,
                          LIGHT_BLUE, LIGHT_GREY, PALE_GOLD, PINK, RED, SKIN, WHITE)
from rank_glyphs import JACK, KING, QUEEN

FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM = 14, 4, 54, 89  # inclusive
HALF_WIDTH = FRAME_RIGHT - FRAME_LEFT - 1  # 39: the inside of the frame
HALF_HEIGHT = 42
SUIT_LEFT, SUIT_TOP = 1, 1  # inside the frame

COLOUR_OF_CHAR = {
    ".": None, "w": WHITE, "k": BLACK, "r": RED, "R": DARK_RED, "y": GOLD, "Y": DARK_GOLD,
    "b": BLUE, "B": DARK_BLUE, "s": SKIN, "g": LIGHT_GREY, "G": GREY, "l": LIGHT_BLUE,
    "p": PALE_GOLD, "n": BROWN, "e": GREEN, "i": PINK,
}

# Left halves, 20 columns: column 19 is the centre of the figure.
KING_LEFT = [
    "...........k.......k",
    "..........kyk.....ky",
    "..........kyyk...kyr",
    "..........kyyyk.kyyy",
    "..........kyyyykyyyy",
    "..........kpyyyyyyyy",
    "..........kkkkkkkkkk",
    "..........kyrybyryby",
    "..........kkkkkkkkkk",
    ".........knnnnnnnnnn",
    ".........knnssssssss",
    ".........knsssssssss",
    ".........knsssssssss",
    ".........knssskkssss",
    ".........knsssssssss",
    ".........knsssssssss",
    ".........knssssssssn",
    ".........knsssssssns",
    ".........knssYYYYYYY",
    ".........knYYYYYYrrr",
    ".........knYYYYYYYYY",
    ".........kYYYYYYYYYY",
    "..........kYYYYYYYYY",
    "......kkkkkkYYYYYYYY",
    "....kkwwwwwwkYYYYYYY",
    "...kwwkwwwkwwkYYYYYY",
    "..kwwwwwwwwwwwkYYYYY",
    "..kwkwwwkwwwkwwkYYYk",
    ".krrrrrrrrrrrrrrkkky",
    ".krRrrrrrrrrrrrrkyby",
    ".krRrrrrrrrrrrrrkyyy",
    ".krRrrrrrrrrrrrrkyby",
    ".kyyyyyyyyyyyyyykyyy",
    ".kbbbbbbbbbbbbbbkyby",
    ".kbBbbbbbbbbbbbbkyyy",
    ".kbBbbbyyybbbbbbkyby",
    ".kbBbbyykyybbbbbkyyy",
    ".kbBbbbyyybbbbbbkyby",
    ".kbBbbbbbbbbbbbbkyyy",
    ".kbBbbbbbbbbbbbbkyby",
    ".kyyyyyyyyyyyyyykkkk",
    ".kkkkkkkkkkkkkkkkkkk",
]

QUEEN_LEFT = [
    "....................",
    "...............k...k",
    "..............kyk.ky",
    "..............kyykyr",
    "..............kyyyyy",
    ".............kkkkkkk",
    ".............kylyyry",
    "...........kkkkkkkkk",
    "..........kyyyyyyyyy",
    ".........kyyyyyyyyyy",
    ".........kyyysssssss",
    ".........kyyssssssss",
    ".........kyyssssssss",
    ".........kyysskkssss",
    ".........kyyssssssss",
    ".........kyyssssssss",
    ".........kyysssssssn",
    ".........kyyssssssns",
    ".........kyyssssssss",
    ".........kyysssssrrr",
    ".........kyyysssssss",
    ".........kyyyyssssss",
    "........kyyyyyykssss",
    "......kkkyyyyyykssss",
    ".....kbbbkyyyykbwwww",
    "....kbbbbbkyykbwwkww",
    "...kbbbbbbbkkbwwwwww",
    "..kbbbbbbbbbkrrrrrrr",
    ".kbBbbbbbbbbkrRrrrrr",
    ".kbBbbbbbbbbkrrrRrrr",
    ".kbBbbbbbbbbkrRrrrrr",
    ".kbBbbbbbbbbkrrrRrrr",
    ".kyyyyyyyyyyykyyyyyy",
    ".krrrrrrrrrrrkyyyyyy",
    ".krRrrrrrrrrrkyyryyr",
    ".krRrrryyyrrrkyrrrry",
    ".krRrryykyyrrkyyryyr",
    ".krRrrryyyrrrkyyyyyy",
    ".krRrrrrrrrrrkyyryyr",
    ".krRrrrrrrrrrkyyyyyy",
    ".kyyyyyyyyyyykkkkkkk",
    ".kkkkkkkkkkkkkkkkkkk",
]

JACK_LEFT = [
    "....................",
    "....................",
    "...............kkkkk",
    ".............kkrrrrr",
    "...........kkrrrrrrr",
    "..........krRrrrrrrr",
    "..........kRrrrrrrrr",
    "..........kkkkkkkkkk",
    "..........kyyyyyyyyy",
    "..........kkkkkkkkkk",
    ".........knnnnnnnnnn",
    ".........knnssssssss",
    ".........knsssssssss",
    ".........knssskkssss",
    ".........knsssssssss",
    ".........knsssssssss",
    ".........knssssssssn",
    ".........knsssssssns",
    ".........knsssssssss",
    ".........knssssssrrr",
    "..........knssssssss",
    "...........knsssssss",
    "............kkssssss",
    "........kkkkkkkkkkss",
    "......kkyyyyyyyyyykk",
    ".....kyykyyykyyykyyy",
    "....kyyyyyyyyyyyyyyy",
    "...kkkkkkkkkkkkkkkkk",
    "..kbbbbbbbbbbbbbkrrr",
    ".kbBbbbbbbbbbbbbkrRr",
    ".kbBbbbbbbbbbbbbkrrr",
    ".kbBbbbbbbbbbbbbkrRr",
    ".kbBbbbbbbbbbbbbkrrr",
    ".kyyyyyyyyyyyyyykrrr",
    ".krrrrrrrrrrrrrrkyyy",
    ".krRrrrrrrrrrrrrkyby",
    ".krRrrrrrrrrrrrrkyyy",
    ".krRrrrrrrrrrrrrkyby",
    ".krRrrrrrrrrrrrrkyyy",
    ".krRrrrrrrrrrrrrkyby",
    ".kyyyyyyyyyyyyyykkkk",
    ".kkkkkkkkkkkkkkkkkkk",
]

# The item each figure holds, laid over its left side: (art, left column, top row).
KING_SWORD = ([
    ".k.",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
    "kgk",
], 32, 2)
KING_HILT = ([
    "kkkkk",
    "kyyyk",
    "kkkkk",
    ".kyk.",
    ".kyk.",
    ".kyk.",
    ".kkk.",
], 31, 23)
QUEEN_FLOWER = ([
    "..kkk..",
    ".kiiik.",
    "kiirriik",
    "kirryrik",
    "kiirriik",
    ".kiiik.",
    "..kkk..",
    "...ke..",
    "..kek..",
    ".keek..",
    "..ke...",
    "...ek..",
    "...ek..",
    "...ek..",
], 29, 13)
JACK_HALBERD = ([
    "..k..",
    ".kgk.",
    ".kgk.",
    "kgGgk",
    "kgGgk",
    ".kgk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
    ".knk.",
], 33, 4)
JACK_FEATHER = ([
    "....kk",
    "..kkek",
    ".keeek",
    "keeek.",
    "keek..",
    "kkk...",
], 27, 0)

FIGURES = {
    JACK: (JACK_LEFT, [JACK_HALBERD, JACK_FEATHER]),
    QUEEN: (QUEEN_LEFT, [QUEEN_FLOWER]),
    KING: (KING_LEFT, [KING_SWORD, KING_HILT]),
}


def mirroredRows(leftHalves):
    rows = []
    for left in leftHalves:
        if len(left) != 20:
            raise ValueError("a left half must be 20 columns: %r" % left)
        rows.append(left + left[-2::-1])
    return rows


def upperHalf(rank, suitSymbol):
    leftHalves, items = FIGURES[rank]
    half = canvasFromArt(mirroredRows(leftHalves), COLOUR_OF_CHAR)
    for art, left, top in items:
        half.paste(canvasFromArt(art, COLOUR_OF_CHAR), left, top, transparent=-1)
    half.paste(suitSymbol, SUIT_LEFT, SUIT_TOP, transparent=-1)
    return half


def courtFigure(suit, rank, suitSymbol):
    """A 69 x 94 layer: the frame and the double-headed figure; -1 where the face shows."""
    del suit  # the figures are the same in every suit; the symbol tells them apart
    layer = Canvas(FRAME_RIGHT + 15, FRAME_BOTTOM + 5, -1)
    for x in range(FRAME_LEFT, FRAME_RIGHT + 1):
        layer.set(x, FRAME_TOP, BLACK)
        layer.set(x, FRAME_BOTTOM, BLACK)
    for y in range(FRAME_TOP, FRAME_BOTTOM + 1):
        layer.set(FRAME_LEFT, y, BLACK)
        layer.set(FRAME_RIGHT, y, BLACK)
    inside = Canvas(HALF_WIDTH, HALF_HEIGHT * 2, -1)
    half = upperHalf(rank, suitSymbol)
    inside.paste(half, 0, 0, transparent=-1)
    inside.paste(half.rotated180(), 0, HALF_HEIGHT, transparent=-1)
    layer.paste(inside, FRAME_LEFT + 1, FRAME_TOP + 1, transparent=-1)
    return layer
