"""The two leaderboard pages, the invitation to them, and the page before a fill-up game."""

from kit import *
from leaderboard.rows import MEDALS

texts(rankdataload="Waiting for the leaderboard…", ziji="Me", PAY_RESULT_FAIL="Not enough diamonds")


def _tab(name, x, text):
    """The plain look lies in front, and takes the touches even while it is transparent."""
    return node(name, (x, 0), text_button("huang", None, text, YELLOW, (240, 68)),
                text_button("lv", None, text, INDIGO, (240, 68)))


layout(("animation/RankPage_Z.csb", "animation/RankPage_Y.csb"),
       page("Leaderboard", (570, 930), close="Button_Cha", y=32),
       note("word2_2", mid(-128, 358), "Round ends in", 26),
       node("node", mid(0, 288), _tab("jingdian", -180, "Tap & Pop"), _tab("liujiao", 180, "Hexagon"),
            _tab("guodong", 0, "Fill Up")),
       tray(None, mid(0, 67), (526, 362)),
       note(None, mid(0, -150), "Your place"),
       tray(None, mid(0, -225), (526, 110)),
       text_button("Button_Start", mid(0, -350), "Play", symbol="play"),
       size=FULL)

layout("animation/rankroot.csb",
       page("Leaderboard", (500, 640), close="cha"),
       halo(mid(0, 110), 150), icon_sprite(None, mid(0, 110), "trophy", 150),
       label(None, mid(0, -20), "See how your best scores\ncompare with other players.", 28),
       text_button("sure", mid(0, -130), "Show me"),
       text_button("cancel", mid(0, -232), "Not now", INDIGO, (360, 80)),
       size=FULL)


def _step(rank, x, rise):
    return tray(f"rank{rank}", top(320 + x, 232 - rise), (192, 156),
                sprite(None, mid(0, 40), MEDALS[rank - 1]),
                label("name", mid(0, -12), "", 24, fit=176),
                digits("score", mid(0, -50), "ziti/sz_10.png", ""))


def _line(width, height, fill, rank, name, score):
    return tray(None, mid(), (width, height),
                tray(None, (54, "50%"), (84, 64), radius=16), [label(key, (54, "50%"), text, 32) for key, text in rank],
                label(name, (120, "50%"), "You", 28, anchor=(0, 0.5), fit=250),
                icon_sprite(None, ("100%-172", "50%"), "crown", 34),
                digits(score, ("100%-146", "50%"), "ziti/sz_10.png", anchor=(0, 0.5)), fill=fill, opacity=1)


_MODEL_TAB = (200, 76)
_MODEL_TABS = (("Button_jd", -208, "Classic Well"), ("Button_td", 0, "Three at a Time"), ("Button_fk", 208, "Falling Blocks"))
# The three tabs share the size at which the longest caption fits.
_MODEL_FONT = min(fitted(text, 32, _MODEL_TAB[0] - 36) for _, _, text in _MODEL_TABS)

layout("animation/RankPage_hok.csb", backdrop(),
       heading(None, top("50%", 62), "Best players"),
       _step(2, -204, 0), _step(1, 0, 26), _step(3, 204, 0),
       tray(None, ("50%", 508), (624, 624)),
       node("Button_model", ("50%", 120),
            [text_button(name, (x, 0), text, INDIGO, _MODEL_TAB, disabled=button_face(GREEN, _MODEL_TAB),
                         font_size=_MODEL_FONT) for name, x, text in _MODEL_TABS]),
       close_button("cha", None, anchor=(0.7, 0.7)), size=FULL)
layout("animation/rankcell1.csb", _line(590, 94, PANEL, [("rank", "")], "Text_3", "AtlasLabel_1"), size=(607, 104))
layout("animation/rankcell2.csb", _line(610, 96, GREEN.edge, [("rank", ""), ("norank", "50+")], None, "score"),
       size=(610, 96))


# The code puts the player's row about x = 240, so the root stands further right and all else moves back by as much.
_SHIFT = 80


def _prop(number, symbol, name, effect):
    return tray(f"prop{number}", (320 - _SHIFT + 180 * (number - 2), 730), (168, 330),
                icon_sprite(None, top("50%", 58), symbol, 76), label(None, top("50%", 122), name, 26, fit=156),
                note(None, top("50%", 170), effect, 20, wrap=156),
                icon_sprite("zuanshi", (66, 104), "diamond", 34),
                text_button("buy", ("50%", 46), "Take", BLUE, (140, 66),
                            children=sprite("huise", mid(), text_button_picture(
                                "leaderboard/taken.png", "Taken", GREEN, (140, 66), "check"))))


layout("animation/FillUpProp.csb",
       # The panel reaches down to the player's own row, which the code puts at y = 185.
       panel(None, (320 - _SHIFT, 590), (580, 960), heading(None, top("50%", 66), "Fill Up")),
       close_button("cha", (592 - _SHIFT, 1052)),
       pill(None, (320 - _SHIFT, 932), "diamond"), node("diamond", (338 - _SHIFT, 934)),
       _prop(1, "wand", "Last sweep", "Pops what is left at the end"),
       _prop(2, "crown", "Head start", "Begin with 50,000 points"),
       _prop(3, "star", "Bonus", "Pops score 35% more"),
       text_button("start", (320 - _SHIFT, 512), "Play", size=(340, 84), symbol="play"),
       note(None, (320 - _SHIFT, 404), "Best players"),
       tray(None, (320 - _SHIFT, 326), (536, 110)),
       [sprite(f"rank{rank}", (84 - _SHIFT + 190 * (rank - 1), 329), medal, scale=0.6) for rank, medal in enumerate(MEDALS, 1)],
       position=(_SHIFT, 0))
