"""The 16 colours of the card faces, by name; the court figures use every one of them."""

WHITE, BLACK, RED, DARK_RED, GOLD, DARK_GOLD, BLUE, DARK_BLUE, SKIN, LIGHT_GREY, GREY, \
    LIGHT_BLUE, PALE_GOLD, BROWN, GREEN, PINK = range(16)

CARD_PALETTE = [
    (255, 255, 255), (0, 0, 0), (212, 0, 0), (128, 0, 0),
    (240, 184, 0), (160, 112, 0), (24, 64, 176), (0, 24, 96),
    (252, 212, 168), (200, 200, 200), (128, 128, 128), (120, 160, 224),
    (255, 232, 144), (176, 112, 64), (0, 120, 64), (240, 140, 140),
]
