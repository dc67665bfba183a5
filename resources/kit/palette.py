"""The game's colours."""

from typing import NamedTuple


class Colour(NamedTuple):
    name: str
    light: str
    face: str
    edge: str
    #: Each colour has a mark of its own, so that a board can be read without telling colours apart.
    mark: str

    @property
    def gradient(self):
        return f"url(#{self.name}-face)"


BLUE = Colour("blue", "#7cc8ff", "#2f94f5", "#1b62b8", "dot")
GREEN = Colour("green", "#8df0ae", "#2fc56a", "#188a49", "plus")
PURPLE = Colour("purple", "#cfaaff", "#9a63f7", "#653bb8", "rhombus")
PINK = Colour("pink", "#ff9fbd", "#fb4f86", "#b92b5c", "square")
YELLOW = Colour("yellow", "#ffe58f", "#ffc226", "#c4840a", "sparkle")
ORANGE = Colour("orange", "#ffbb8a", "#ff7d33", "#bd4c10", "triangle")
TEAL = Colour("teal", "#97f5ee", "#1fc7c4", "#0f8589", "ring")
RED = Colour("red", "#ff9588", "#e93434", "#a11c24", "bars")
SAPPHIRE = Colour("sapphire", "#a3a6ff", "#5558f5", "#3335b4", "cross")
SILVER = Colour("silver", "#e6e9ff", "#a3abd9", "#666ea6", "cross")
#: For controls that should not draw the eye, and for those that are switched off.
INDIGO = Colour("indigo", "#6d67d8", "#514bb8", "#2b2875", "dot")
GREY = Colour("grey", "#8b8eb3", "#686b94", "#43456b", "dot")

#: In the order in which the game numbers them.
FIVE_COLOURS = (BLUE, GREEN, PURPLE, PINK, YELLOW)
NINE_COLOURS = (*FIVE_COLOURS, ORANGE, TEAL, RED, SAPPHIRE)

WHITE = "#ffffff"
QUIET = "#c9c6ff"
INK = "#1a1450"
BROWN = "#4a2d00"
WELL = "#14163d"
CELL = "#262a63"
PANEL = "#37338f"
RIM = "#5d57c9"
SHADOW = "#232466"
