"""The in-game scene's backgrounds. The code writes each number on the empty node that is named for it."""

from kit import *

TOP_ROW = 1092


def head_up(*children):
    """Holds the displays, in the coordinates of the design canvas, at the top of any screen."""
    return node("node", top(0, 1136), pause_button(), *children, size=(640, 1136))


def pause_button():
    return round_button("pause", (590, TOP_ROW - 2), "pause", size=68)


def well(name, bottom, side):
    """The dark ground of a square board."""
    return node(name, ("50%", bottom - 4), type="color", color=WELL, size=(640, side + 8), anchor=(0.5, 0))


def _counter(placeholder, at, symbol, width, shift=(0, 0)):
    """A pill with room for a number, which the code moves by `shift` from its placeholder."""
    x, y = at
    return [pill(f"{placeholder}_pill", at, symbol, width), node(placeholder, (x + 18 - shift[0], y - shift[1]))]


def _best(x, y=TOP_ROW):
    return _counter("zuigao", (x, y), "crown", 170, (17, 0))


def _goal(x, y):
    return _counter("mubiao", (x, y), "flag", 170, (17, 0))


def _diamonds(x, y=TOP_ROW):
    return _counter("zuanshi", (x, y), "diamond", 140)


def _background(stem, *children, size=FULL):
    layout((f"animation/background_{stem}_Z.csb", f"animation/background_{stem}_Y.csb"), *children, size=size)


# Drag & Fit and Falling Blocks: the code shows "square_well" for the one and "next_pieces" for the other.
# The mascot holds still, so that nothing is drawn while the player thinks.
_background("1010", backdrop(),
            node("square_well", (0, 0), well("ground", 304, 640), mascot("mascot", (78, 994), None, scale=0.72),
                 size=FULL),
            head_up(tray("level_pill", (80, TOP_ROW), (128, 46), note("caption", (44, 24), "Level", 22)),
                    node("level", (110, TOP_ROW)),
                    _counter("fenshu", (258, TOP_ROW), "star", 208, (-10, -10)), _diamonds(452), _goal(320, 1041),
                    tray("next_pieces", (266, 979), (500, 70), note("caption", (34, 86), "Next", 20),
                         note("rotate_caption", (559, 86), "More", 20))))

# The mascot, its gift ring and the level's badge stand at the left of these two.
_background("star", backdrop(), head_up(_best(268), _goal(450, TOP_ROW), node("fenshu", (330, 1016)), _diamonds(546, 1013)))
_background("angle", backdrop(), halo(mid(0, 0), 420),
            head_up(_best(278), _diamonds(452), node("fenshu", (400, 1022)), _goal(400, 964)))

# This one hangs from the top of the screen at its own size, so its sky reaches far beyond it.
_background("jixian", node("sky", (0, -500), backdrop(), size=(640, 1800)),
            pause_button(), _best(278), _diamonds(452), node("fenshu", (376, 1016)),
            mascot("mascot", (568, 972), scale=0.66), size=(640, 1136))

_background("tglevel", backdrop(), head_up(_diamonds(452)))

picture("animation/FillUpMode/line.png", 640, 2, box(640, 2, fill=RIM, opacity=0.25), scale=1)
# Half a turn leaves it looking the same.
picture("animation/Start2/turn.png", 76, 76, disc(36, INDIGO.face, stroke=INDIGO.edge, stroke_width=3),
        *(group(stroke("M-17-5a18 18 0 0 1 33-4", width=5), stroke("M18-19V-7H6", width=5), rotate=angle)
          for angle in (0, 180)))
