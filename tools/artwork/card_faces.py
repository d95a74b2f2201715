"""The 52 card faces, 69 x 94 pixels each, and the strip that stacks them in card order.

A face is white; the program draws its one-pixel border around it. The rank and a small suit
sit in the top-left corner, inside the 14-pixel strip that stays visible when the next card of
a hand covers the rest, and again turned upside down in the bottom-right corner. Pips below
the middle are turned too, as on printed cards.
"""

from bitmap_files import Canvas
from card_palette import BLACK, RED, WHITE
from court_figures import courtFigure
from rank_glyphs import ACE, JACK, RANK_GLYPHS, RANK_NAMES
from suit_shapes import CLUBS, DIAMONDS, HEARTS, SPADES, suitMask

CARD_WIDTH = 69
CARD_HEIGHT = 94

PIP_WIDTH, PIP_HEIGHT = 11, 12
ACE_WIDTH, ACE_HEIGHT = 29, 31
ACE_OF_SPADES_WIDTH, ACE_OF_SPADES_HEIGHT = 37, 41  # the ace of spades is the grand one
INDEX_SUIT_WIDTH, INDEX_SUIT_HEIGHT = 9, 10
INDEX_CENTRE_X = 6
INDEX_RANK_TOP = 3
INDEX_SUIT_TOP = 15

# Pip columns and rows by their centre; a row below the middle of the card is drawn upside down.
LEFT, MIDDLE, RIGHT = 21, 34, 47
ROW_TOP, ROW_BOTTOM = 12.5, 80.5
ROW_CENTRE = 46.5
ROW_SECOND, ROW_THIRD = 35.5, 57.5  # the inner rows of a four-row side column
ROW_UPPER_CENTRE, ROW_LOWER_CENTRE = 29.5, 63.5  # centre pips of the seven and the eight
ROW_UPPER_TEN, ROW_LOWER_TEN = 24.0, 69.0

PIP_LAYOUTS = {
    0: [(MIDDLE, ROW_TOP), (MIDDLE, ROW_BOTTOM)],
    1: [(MIDDLE, ROW_TOP), (MIDDLE, ROW_CENTRE), (MIDDLE, ROW_BOTTOM)],
    2: [(LEFT, ROW_TOP), (RIGHT, ROW_TOP), (LEFT, ROW_BOTTOM), (RIGHT, ROW_BOTTOM)],
    3: [(LEFT, ROW_TOP), (RIGHT, ROW_TOP), (MIDDLE, ROW_CENTRE), (LEFT, ROW_BOTTOM),
        (RIGHT, ROW_BOTTOM)],
    4: [(column, row) for row in (ROW_TOP, ROW_CENTRE, ROW_BOTTOM) for column in (LEFT, RIGHT)],
    5: [(column, row) for row in (ROW_TOP, ROW_CENTRE, ROW_BOTTOM) for column in (LEFT, RIGHT)] +
       [(MIDDLE, ROW_UPPER_CENTRE)],
    6: [(column, row) for row in (ROW_TOP, ROW_CENTRE, ROW_BOTTOM) for column in (LEFT, RIGHT)] +
       [(MIDDLE, ROW_UPPER_CENTRE), (MIDDLE, ROW_LOWER_CENTRE)],
    7: [(column, row) for row in (ROW_TOP, ROW_SECOND, ROW_THIRD, ROW_BOTTOM)
        for column in (LEFT, RIGHT)] + [(MIDDLE, ROW_CENTRE)],
    8: [(column, row) for row in (ROW_TOP, ROW_SECOND, ROW_THIRD, ROW_BOTTOM)
        for column in (LEFT, RIGHT)] + [(MIDDLE, ROW_UPPER_TEN), (MIDDLE, ROW_LOWER_TEN)],
}


def suitColour(suit):
    return RED if suit in (HEARTS, DIAMONDS) else BLACK


def maskCanvas(mask, colour):
    canvas = Canvas(len(mask[0]), len(mask), -1)
    for y, row in enumerate(mask):
        for x, inside in enumerate(row):
            if inside:
                canvas.pixels[y][x] = colour
    return canvas


def suitCanvas(suit, width, height):
    return maskCanvas(suitMask(suit, width, height), suitColour(suit))


def glyphCanvas(rankName, colour):
    return maskCanvas([[char == "#" for char in row] for row in RANK_GLYPHS[rankName]], colour)


def drawCornerIndex(face, suit, rank):
    """The top-left index; the bottom-right one is the same picture turned."""
    corner = Canvas(CARD_WIDTH, CARD_HEIGHT, -1)
    glyph = glyphCanvas(RANK_NAMES[rank], suitColour(suit))
    corner.paste(glyph, INDEX_CENTRE_X - glyph.width // 2, INDEX_RANK_TOP, transparent=-1)
    symbol = suitCanvas(suit, INDEX_SUIT_WIDTH, INDEX_SUIT_HEIGHT)
    corner.paste(symbol, INDEX_CENTRE_X - symbol.width // 2, INDEX_SUIT_TOP, transparent=-1)
    face.paste(corner, 0, 0, transparent=-1)
    face.paste(corner.rotated180(), 0, 0, transparent=-1)


def drawPip(face, pip, centreX, centreY):
    left = centreX - pip.width // 2
    top = int(centreY - pip.height / 2 + 0.5)
    upsideDown = centreY > ROW_CENTRE
    face.paste(pip.rotated180() if upsideDown else pip, left, top, transparent=-1)


def drawAce(face, suit):
    if suit == SPADES:
        pip = suitCanvas(suit, ACE_OF_SPADES_WIDTH, ACE_OF_SPADES_HEIGHT)
    else:
        pip = suitCanvas(suit, ACE_WIDTH, ACE_HEIGHT)
    face.paste(pip, (CARD_WIDTH - pip.width) // 2, (CARD_HEIGHT - pip.height) // 2,
               transparent=-1)


def cardFace(suit, rank):
    face = Canvas(CARD_WIDTH, CARD_HEIGHT, WHITE)
    if rank == ACE:
        drawAce(face, suit)
    elif rank >= JACK:
        face.paste(courtFigure(suit, rank, suitCanvas(suit, INDEX_SUIT_WIDTH,
                                                      INDEX_SUIT_HEIGHT)), 0, 0, transparent=-1)
    else:
        pip = suitCanvas(suit, PIP_WIDTH, PIP_HEIGHT)
        for centreX, centreY in PIP_LAYOUTS[rank]:
            drawPip(face, pip, centreX, centreY)
    drawCornerIndex(face, suit, rank)
    return face


def cardFaceStrip():
    """All 52 faces stacked vertically: the face of card c starts at row c x CARD_HEIGHT."""
    strip = Canvas(CARD_WIDTH, CARD_HEIGHT * 52, WHITE)
    for suit in (SPADES, HEARTS, DIAMONDS, CLUBS):
        for rank in range(13):
            strip.paste(cardFace(suit, rank), 0, (suit * 13 + rank) * CARD_HEIGHT)
    return strip
