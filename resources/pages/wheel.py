"""The lucky wheel. Its face is drawn from the same table that the prizes are drawn from."""

import csv
from pathlib import Path

from kit import *

from .prizes import PROPS
from .sign_in import diamond_counter

_RADIUS = 244
_VIDEO_DIAMONDS, _FIRST_PROP = 2, 51
_SEGMENTS = list(csv.DictReader(Path(__file__).with_name("turnrond.csv").read_text().splitlines()))

table("config/turnrond.csv", "turnrond.csv")
texts(huodong="Every spin wins a prize")

#: The face repeats every quarter turn, so its upper right quarter is all that has to be loaded.
_QUARTER = picture("pages/wheel-quarter.png", 276, 276, group(
    disc(274, YELLOW.edge), disc(268, YELLOW.face), disc(_RADIUS + 4, INK),
    *(wedge(_RADIUS, 45 * i - 22.5, 45 * i + 22.5, (PURPLE.face, RIM)[i % 2], stroke=INK, stroke_width=3) for i in range(3)),
    x=-138, y=138))
_SHADE = picture("pages/wheel-shade.png", 192, _RADIUS, group(wedge(_RADIUS, -22.5, 22.5, INK, opacity=0.6), y=_RADIUS / 2))
_HUB = picture("pages/wheel-hub.png", 140, 140, disc(66, PANEL, stroke=YELLOW.face, stroke_width=6))
#: The code writes on it in dark blue.
picture("pages/wheel-note.png", 360, 44, box(360, 44, 22, "#dff1ff"))


def _upward(radius, degrees):
    x, y = polar(radius, degrees)
    return x, -y


def _segment(index, row):
    kind = int(row["type"])
    if kind >= _FIRST_PROP:
        symbol, text = PROPS[kind - _FIRST_PROP][:2]
    else:
        symbol, text = "diamond" if int(row["most"]) < 10 else "diamonds", f'{row["least"]}-{row["most"]}'
    return node(f"reward_{index + 1}", None, sprite("shade", None, _SHADE, anchor=(0.5, 0), rotation=45 * index),
                node(None, _upward(172, 45 * index), icon_sprite(None, (0, 16), symbol, 64),
                     label(None, (0, -32), text, 22, shadow=INK),
                     kind == _VIDEO_DIAMONDS and icon_sprite(None, (48, 22), "video", 28)))


def _bulbs(name, first):
    return node(name, None, [sprite(None, _upward(258, angle), SOFT_DOT, scale=1.1) for angle in range(first, 360, 30)])


def _spin_button(name, text_name, colour, y):
    return button(name, (0, y), button_face(colour, (270, 90)), icon_sprite("tb_sp", (88, 49), "video", 46),
                  label(text_name, (162, 49), "Spin", 38, shadow=colour.edge))


layout(("animation/Truntable.csb", "animation/Truntable_ios_Y.csb"),
       node("node", mid(0, 105), sprite("tx_hyq_4", None, RAYS, size=(800, 800), opacity=150),
            node("tab_back", None, [sprite(None, None, _QUARTER, anchor=(0, 0), rotation=90 * i) for i in range(4)],
                 [_segment(*each) for each in enumerate(_SEGMENTS)],
                 _bulbs("bulbs", 0), _bulbs("other-bulbs", 15),
                 sprite("turnshow", None, _HUB, heading("num", mid(0, 14), "0", 48), note(None, mid(0, -26), "spins left", 20)))),
       heading("tab_title", mid(0, 435), "Lucky wheel", 64),
       node("tipShow", ("50%", 342), note("tip1", None, "No video just now. One moment...", 26),
            note("tip2", None, "No spins left. Come back tomorrow!", 26)),
       node("mfcj", ("50%", 180), _spin_button("menu_1", "mfcj", GREEN, -10), _spin_button("menu_2", "mfcj2", GREY, 0)),
       diamond_counter(), close_button("cha", top("100%-52", 52)),
       size=FULL, animations={"light": animation({"bulbs": swing("opacity", 255, 40, 0.9),
                                                  "other-bulbs": swing("opacity", 40, 255, 0.9)})})
