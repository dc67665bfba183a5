"""The tables of Fill Up, chosen for a lively game of a minute."""

from kit import *

COLUMNS, ROWS, SECONDS, COLOURS = 6, 7, 60, 4
#: The clears that fill a stage, its multiplier, the combo's seconds and the multiplier's.
STAGES = ((6, 2, 3, 10), (8, 3, 2, 10), (10, 4, 2, 7))

#: What a reshuffle lays out, as the colour of a column and a row: a few large groups.
_LAYOUTS = (
    lambda x, y: y // 2,
    lambda x, y: x // 2 + y // 4 * 2,
    lambda x, y: (x + y) // 3,
    lambda x, y: min(x, y, COLUMNS - 1 - x, ROWS - 1 - y) + x // 3 * 2,
    lambda x, y: x // 3 + y // 2 * 2 + y // 4,
    lambda x, y: (y + min(x, COLUMNS - 1 - x)) // 2 + 1,
)


def _sheet(name, title, headings, rows):
    plain(name, "".join(",".join(map(str, row)) + "\r\n" for row in ([title], headings, *rows)))


_sheet("config/fillup_property.csv", "The board", ("columns", "rows", "seconds", "", "", "colours", ""),
       [(COLUMNS, ROWS, SECONDS, 0, 0, COLOURS, 0)])
_sheet("config/fillup_basic.csv", "The stages of the ring",
       ("stage", "clears", "multiplier", "combo seconds", "multiplier seconds", "draws", "", "lightning factor", "", ""),
       [(number, *stage, "1 2 3", 0, 1, 0, 0) for number, stage in enumerate(STAGES, 1)])
_sheet("config/fillup_score.csv", "The points of a group", ("blocks", "points"),
       [(blocks, 10 * blocks * (blocks + 8)) for blocks in range(2, 99)])
plain("config/reset.txt", "".join(
    "".join(str(colour(x, y) % COLOURS + 1) for y in range(ROWS) for x in range(COLUMNS)) + "K\r\n" for colour in _LAYOUTS))
