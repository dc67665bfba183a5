"""The seven days of the daily gift."""

from kit import *

from .prizes import PROPS

#: Each day's icon and amount, as game/pages/SignInPage.cpp grants them.
_DAYS = (("diamond", 10), (PROPS[1][0], 1), (PROPS[2][0], 1), (PROPS[0][0], 1), ("diamonds", 20), (PROPS[3][0], 1),
         ("diamonds", 30))
_HIGHLIGHT = picture("pages/day-highlight.png", 56, 56,
                     box(51, 51, 20, RIM, stroke=YELLOW.face, stroke_width=5))


def diamond_counter():
    """The code puts the number on "diamondnum", and flies diamonds to the icon."""
    return [pill(None, top(97, 40), "diamond", opacity=1, fill=PANEL), node("diamondnum", top(115, 40))]


def _day(number, symbol, amount):
    if number < len(_DAYS):
        at, size = mid(176 * ((number - 1) % 3 - 1), 260 - 176 * ((number - 1) // 3)), (164, 164)
        places = mid(0, 56), mid(0, 2), mid(0, -55)
    else:
        at, size = mid(0, -68), (516, 116)
        places = mid(-150), mid(), mid(150)
    return tray(f"day_{number}", at, size, sprite("huang", mid(), _HIGHLIGHT, size=size, slice=26),
                note(None, places[0], f"Day {number}"), icon_sprite(None, places[1], symbol, 68),
                label(None, places[2], f"x{amount}", 28),
                tray("zhezhao", mid(), size, icon_sprite(None, mid(), "check", 84), opacity=0.78), fill=CELL, opacity=1)


layout("animation/dailygift_elsfk.csb", page("Daily gift", (580, 760), close="cha", y=90),
       node("node", None, [_day(number, *gift) for number, gift in enumerate(_DAYS, 1)],
            button("sure", mid(0, -200), button_face(GREEN, (360, 92)),
                   label("fnt_mflq", mid(0, 4), "Collect", 36, shadow=GREEN.edge),
                   label("fnt_ylq", mid(0, 4), "See you tomorrow", 32, shadow=GREEN.edge)), size=FULL),
       diamond_counter(), node("cp", ("50%", 165), size=(550, 250), anchor=(0.5, 0.5)), size=FULL)
