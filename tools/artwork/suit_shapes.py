"""The four suit shapes as two-level pixel masks at any size.

Large shapes are rasterised from a geometric outline (circles and polygons in a unit box) by
4 x 4 supersampling with a hard threshold, so edges stay crisp. Below 14 pixels a rasterised
curve loses its character, so the small sizes the program uses are drawn by hand instead.
"""

SPADES, HEARTS, DIAMONDS, CLUBS = range(4)

# Hand-drawn masks: '#' is the shape. Keys are (suit, width, height).
HAND_DRAWN = {
    (SPADES, 9, 10): [
        "....#....",
        "...###...",
        "..#####..",
        ".#######.",
        "#########",
        "#########",
        "#########",
        ".##.#.##.",
        "....#....",
        "..#####..",
    ],
    (HEARTS, 9, 10): [
        ".##...##.",
        "####.####",
        "#########",
        "#########",
        "#########",
        ".#######.",
        "..#####..",
        "...###...",
        "....#....",
        ".........",
    ],
    (DIAMONDS, 9, 10): [
        "....#....",
        "...###...",
        "..#####..",
        ".#######.",
        "#########",
        "#########",
        ".#######.",
        "..#####..",
        "...###...",
        "....#....",
    ],
    (CLUBS, 9, 10): [
        "...###...",
        "..#####..",
        "..#####..",
        ".##.#.##.",
        "#########",
        "#########",
        ".##.#.##.",
        "....#....",
        "...###...",
        "..#####..",
    ],
    (SPADES, 11, 12): [
        ".....#.....",
        "....###....",
        "...#####...",
        "..#######..",
        ".#########.",
        "###########",
        "###########",
        "###########",
        ".###.#.###.",
        ".....#.....",
        "....###....",
        "..#######..",
    ],
    (HEARTS, 11, 12): [
        ".###...###.",
        "#####.#####",
        "###########",
        "###########",
        "###########",
        "###########",
        ".#########.",
        "..#######..",
        "...#####...",
        "....###....",
        "....###....",
        ".....#.....",
    ],
    (DIAMONDS, 11, 12): [
        ".....#.....",
        "....###....",
        "....###....",
        "...#####...",
        "..#######..",
        ".#########.",
        ".#########.",
        "..#######..",
        "...#####...",
        "....###....",
        "....###....",
        ".....#.....",
    ],
    (CLUBS, 11, 12): [
        "....###....",
        "...#####...",
        "...#####...",
        "...#####...",
        ".##.###.##.",
        "###########",
        "###########",
        "###########",
        ".##..#..##.",
        ".....#.....",
        "....###....",
        "..#######..",
    ],
    (SPADES, 12, 12): [
        ".....##.....",
        "....####....",
        "...######...",
        "..########..",
        ".##########.",
        "############",
        "############",
        "############",
        ".####..####.",
        ".....##.....",
        "....####....",
        "...######...",
    ],
    (HEARTS, 12, 12): [
        "............",
        ".###....###.",
        "#####..#####",
        "############",
        "############",
        "############",
        ".##########.",
        "..########..",
        "...######...",
        "....####....",
        ".....##.....",
        "............",
    ],
    (DIAMONDS, 12, 12): [
        ".....##.....",
        "....####....",
        "....####....",
        "...######...",
        "..########..",
        ".##########.",
        ".##########.",
        "..########..",
        "...######...",
        "....####....",
        "....####....",
        ".....##.....",
    ],
    (CLUBS, 12, 12): [
        "....####....",
        "...######...",
        "...######...",
        "...######...",
        ".##.####.##.",
        "############",
        "############",
        "############",
        ".###.##.###.",
        ".....##.....",
        "....####....",
        "...######...",
    ],
}


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        crossings = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                crossings = not crossings
        return crossings

    return inside


def union(*parts):
    return lambda x, y: any(part(x, y) for part in parts)


def outline(suit):
    """The shape in a unit box (y grows downwards)."""
    if suit == HEARTS:
        return union(circle(0.265, 0.29, 0.255), circle(0.735, 0.29, 0.255),
                     polygon([(0.02, 0.36), (0.5, 0.30), (0.98, 0.36), (0.5, 0.99)]))
    if suit == DIAMONDS:
        return polygon([(0.5, 0.0), (0.93, 0.5), (0.5, 1.0), (0.07, 0.5)])
    if suit == SPADES:
        return union(circle(0.265, 0.60, 0.235), circle(0.735, 0.60, 0.235),
                     polygon([(0.035, 0.56), (0.5, 0.0), (0.965, 0.56), (0.5, 0.72)]),
                     polygon([(0.47, 0.62), (0.53, 0.62), (0.72, 1.0), (0.28, 1.0)]))
    return union(circle(0.5, 0.25, 0.225), circle(0.245, 0.575, 0.225),
                 circle(0.755, 0.575, 0.225), circle(0.5, 0.53, 0.12),
                 polygon([(0.45, 0.55), (0.55, 0.55), (0.72, 1.0), (0.28, 1.0)]))


def rasterise(suit, width, height):
    inside = outline(suit)
    samples = 4
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            hits = sum(inside((x + (i + 0.5) / samples) / width, (y + (j + 0.5) / samples) / height)
                       for i in range(samples) for j in range(samples))
            row.append(hits * 2 >= samples * samples)
        rows.append(row)
    return rows


def suitMask(suit, width, height):
    """Rows of booleans, True where the shape is."""
    art = HAND_DRAWN.get((suit, width, height))
    if art is not None:
        return [[char == "#" for char in row] for row in art]
    return rasterise(suit, width, height)
