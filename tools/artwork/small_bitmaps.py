"""The table's small bitmaps: suit symbols, rings, the six button images and the icon.

Suit symbols are monochrome with the symbol as 0 bits, so that a copy paints it in the text
colour on the background colour; a ring is the 1 bits one pixel around a symbol, ORed over a
red cell at one pixel left of and above the symbol. Button images use the standard 16-colour
palette, in which pure white is the transparent colour.
"""

from bitmap_files import Canvas, canvasFromArt
from suit_shapes import CLUBS, DIAMONDS, HEARTS, SPADES, suitMask

MONOCHROME_PALETTE = [(0, 0, 0), (255, 255, 255)]
SYMBOL_SIZE = 12
RING_SIZE = SYMBOL_SIZE + 2

STANDARD_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
COLOUR_OF_CHAR = {
    ".": 15, "k": 0, "R": 1, "e": 2, "o": 3, "n": 4, "t": 6, "g": 7, "G": 8, "r": 9,
    "l": 10, "y": 11, "b": 12, "c": 14, "w": 15, " ": None,
}


def suitSymbol(suit):
    symbol = Canvas(SYMBOL_SIZE, SYMBOL_SIZE, 1)
    for y, row in enumerate(suitMask(suit, SYMBOL_SIZE, SYMBOL_SIZE)):
        for x, inside in enumerate(row):
            if inside:
                symbol.set(x, y, 0)
    return symbol


def suitRing(suit):
    """The pixels that touch the symbol, diagonals included, but are not part of it."""
    mask = suitMask(suit, SYMBOL_SIZE, SYMBOL_SIZE)

    def inSymbol(x, y):
        return 0 <= x < SYMBOL_SIZE and 0 <= y < SYMBOL_SIZE and mask[y][x]

    ring = Canvas(RING_SIZE, RING_SIZE, 0)
    for y in range(RING_SIZE):
        for x in range(RING_SIZE):
            touches = any(inSymbol(x - 1 + dx, y - 1 + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if touches and not inSymbol(x - 1, y - 1):
                ring.set(x, y, 1)
    return ring


BUTTON_NEW = [
    "....................",
    "........kkkkkkkkkkk.",
    "........k.........k.",
    ".kkkkkkkk....k....k.",
    ".k......k...kkk...k.",
    ".krr.rr.k..kkkkk..k.",
    ".krrrrr.k..kkkkk..k.",
    ".k.rrr..k....k....k.",
    ".k..r...k...kkk...k.",
    ".k......k...kkk...k.",
    ".k......k....k....k.",
    ".k......k..kkkkk..k.",
    ".k......k..kkkkk..k.",
    ".k..r...k...kkk...k.",
    ".k.rrr..k....k....k.",
    ".krrrrr.k.........k.",
    ".krr.rr.kkkkkkkkkkk.",
    ".k.........k........",
    ".kkkkkkkkkkk........",
    "....................",
]

BUTTON_LOAD = [
    "....................",
    "..kkkkkkkkkkkkkkkk..",
    "..kbbbbbbbbbbbbbbk..",
    "..kbbbbbbbbbbbbbbk..",
    "..kbbbbbbbbbbbbbbk..",
    "..kkkkkkkkkkkkkkkk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyrrrrrrrrrrrryk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyrrrrrrrrrrrryk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyrrrrrrrrrrrryk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyrrrrrrrrrrrryk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyrrrrrrrryyyyyk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kkkkkkkkkkkkkkkk..",
    "....................",
]

ARROW_LEFT = [
    "....................",
    "....................",
    "....................",
    "........k...........",
    ".......kk...........",
    "......kyk...........",
    ".....kyyk...........",
    "....kyyykkkkkkkkkk..",
    "...kyyyyyyyyyyyyyk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kyyyyyyyyyyyyyyk..",
    "...kyyyyyyyyyyyyyk..",
    "....kyyykkkkkkkkkk..",
    ".....kyyk...........",
    "......kyk...........",
    ".......kk...........",
    "........k...........",
    "....................",
    "....................",
    "....................",
]

DOUBLE_ARROW_LEFT = [
    "....................",
    "....................",
    "....................",
    ".........k........k.",
    "........kk.......kk.",
    ".......kyk......kyk.",
    "......kyyk.....kyyk.",
    ".....kyyyk....kyyyk.",
    "....kyyyyk...kyyyyk.",
    "...kyyyyyk..kyyyyyk.",
    "...kyyyyyk..kyyyyyk.",
    "....kyyyyk...kyyyyk.",
    ".....kyyyk....kyyyk.",
    "......kyyk.....kyyk.",
    ".......kyk......kyk.",
    "........kk.......kk.",
    ".........k........k.",
    "....................",
    "....................",
    "....................",
]


def buttonImage(art):
    return canvasFromArt(art, COLOUR_OF_CHAR)


def recoloured(art, old, new):
    return [row.replace(old, new) for row in art]


def buttonImages():
    """Images 28 to 33 in button order: New, Load, Back, Forward, To Start, Replay."""
    back = buttonImage(ARROW_LEFT)
    forward = back.mirrored()
    replay = buttonImage(recoloured(ARROW_LEFT, "y", "c")).mirrored()
    return [buttonImage(BUTTON_NEW), buttonImage(BUTTON_LOAD), back, forward,
            buttonImage(DOUBLE_ARROW_LEFT), replay]


FELT, FELT_EDGE, CARD, OUTLINE, RED_PIP, BLACK_PIP = 2, 0, 15, 0, 9, 0


def drawIconCard(icon, left, top, width, height, suit, pipSize, pipOffset=None):
    icon.fillRect(left, top, left + width, top + height, OUTLINE)
    icon.fillRect(left + 1, top + 1, left + width - 1, top + height - 1, CARD)
    pipWidth, pipHeight = pipSize
    colour = RED_PIP if suit in (HEARTS, DIAMONDS) else BLACK_PIP
    if pipOffset is None:
        pipOffset = ((width - pipWidth) // 2, (height - pipHeight) // 2)
    pipLeft, pipTop = left + pipOffset[0], top + pipOffset[1]
    for y, row in enumerate(suitMask(suit, pipWidth, pipHeight)):
        for x, inside in enumerate(row):
            if inside:
                icon.set(pipLeft + x, pipTop + y, colour)


def roundedFelt(size, radius):
    """A green tile with a dark edge and cut corners; -1 outside is transparent."""
    icon = Canvas(size, size, -1)
    for y in range(size):
        for x in range(size):
            dx = max(radius - x, x - (size - 1 - radius), 0)
            dy = max(radius - y, y - (size - 1 - radius), 0)
            distance = (dx * dx + dy * dy) ** 0.5
            if distance <= radius + 0.3:
                edge = distance > radius - 0.8 or x in (0, size - 1) or y in (0, size - 1)
                icon.set(x, y, FELT_EDGE if edge else FELT)
    return icon


def iconImages():
    """The 32 x 32 icon: a heart card and a spade card fanned on the green table; at 16 x 16
    a single spade card, which is all that stays legible at that size."""
    large = roundedFelt(32, 5)
    drawIconCard(large, 3, 3, 15, 20, HEARTS, (9, 10), pipOffset=(2, 3))
    drawIconCard(large, 13, 8, 16, 21, SPADES, (11, 12))
    small = roundedFelt(16, 2)
    drawIconCard(small, 2, 1, 12, 14, SPADES, (9, 10))
    return [large, small]


def allSuitSymbols():
    return [suitSymbol(suit) for suit in (SPADES, HEARTS, DIAMONDS, CLUBS)]


def allSuitRings():
    return [suitRing(HEARTS), suitRing(DIAMONDS)]
