"""The screen of Classic Well. The code writes each number near the empty node that is named for it."""

from kit import *

_SIDE = 541.5
_SIDE_WIDTH = 176
_KEY = 116


def _at(x, y):
    """A point of the design canvas, which lies in the middle of a taller screen."""
    return x, f"50%{y - 568:+g}"


def _key(name, at, file, symbol, colour, text):
    """The tutorial leaves a key's whole picture bright, so the key fills it."""
    face = picture(f"animation/main_els/{file}.png", _KEY, _KEY - 12, slab(_KEY, _KEY - 12, colour, 22),
                   icon(symbol, 52, y=-16), lettering(text, 21, colour, y=26))
    return button(name, at, face)


def _counter(title, y, placeholder, shift):
    """A titled box with room for a number, which the code moves by `shift` from its placeholder."""
    return [tray(None, _at(_SIDE, y), (_SIDE_WIDTH, 86), note("caption", mid(0, 22), title, 22)),
            node(placeholder, _at(_SIDE - shift[0], y - 15 - shift[1]))]


picture("animation/main_els/pic1.png", 42, 42, cell(42))
_NEXT = picture("animation/main_els/pic2.png", _SIDE_WIDTH, 160, box(_SIDE_WIDTH, 160, 22, WELL, opacity=0.75))

# The gestures take every touch that is neither below the well nor to its right, and the tutorial expects the keys at
# these shares of the screen.
layout("animation/background_tetris_Z.csb", backdrop(),
       tray("rim", _at(225, 675), (438, 866), radius=10, fill=RIM, opacity=1),
       tray("ground", _at(225, 675), (432, 860), radius=8, opacity=1), node("di", _at(225, 676)),
       pill(None, _at(506, 1080), "diamond", 106), node("zuanshi", _at(526, 1083)),
       round_button("Button_pause", _at(599, 1078), "pause", size=68),
       tray(None, _at(_SIDE, 1013), (_SIDE_WIDTH, 46), note("caption", mid(-22, 1), "Level", 22)),
       node("level", _at(_SIDE + 34, 1013)),
       sprite("Node_next", _at(_SIDE, 901), _NEXT, note("caption", mid(0, 58), "Next", 22), node("NextOne", mid())),
       _counter("Score", 768, "score", (0, 32)), _counter("Best", 672, "zuigao", (20, 0)),
       _counter("Rows", 576, "hangshu", (20, 0)),
       node("Node_1", _at(_SIDE, 480)), mascot("mascot", _at(_SIDE, 318), None, scale=0.8),
       _key("Button_left", ("12%", "15%"), "n_zuo", "left", BLUE, "Left"),
       _key("Button_right", ("36%", "15%"), "n_you", "right", BLUE, "Right"),
       _key("Button_down", ("24%", "15%-110"), "n_xia", "down", BLUE, "Down"),
       _key("Button_flush", ("60%", "15%"), "n_xuanzhuan", "restart", PURPLE, "Turn"),
       _key("Button_downdown", ("84%", "15%"), "n_sujiang", "drop", PINK, "Drop"), size=FULL)
