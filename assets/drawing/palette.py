"""The game's one palette: warm, a little dusty, and outlined in dark plum brown."""


def mix(first, second, share):
    """The colour that lies `share` of the way from one "#rrggbb" colour to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def light(color, share=0.35):
    """The colour in sunlight, which is warmer than plain white."""
    return mix(color, "#fffbe0", share)


def dark(color, share=0.25):
    """The colour in shadow, which leans towards plum and never looks dirty."""
    return mix(color, "#4a1440", share)


INK = "#3b1f2b"
WHITE = "#ffffff"
CREAM = "#fff4d6"
PARCHMENT = "#f6dfae"
SAND = "#e6bd7c"
TAN = "#d9985a"
WOOD = "#b06c3b"
BROWN = "#7a4630"

CRIMSON = "#b5233f"
RED = "#ea4b45"
ORANGE = "#f98e2b"
GOLD = "#ffc531"
YELLOW = "#ffe566"
LIME = "#b1dc4b"
GREEN = "#66bf3f"
FOREST = "#2f8a52"
TEAL = "#2bb5a6"
ICE = "#c9f0f7"
SKY = "#7fd0f2"
BLUE = "#3b9ae8"
NAVY = "#31447f"
PURPLE = "#8f5bd0"
PLUM = "#5c2e63"
PINK = "#ff8fae"

SKIN = "#ffcfa0"
BRONZE = "#d3803f"
SILVER = "#d3dce6"
STEEL = "#93a3b8"
STONE = "#a39a9c"
SLATE = "#5d6078"
