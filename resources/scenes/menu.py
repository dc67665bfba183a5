"""The main menu, its settings and its two ways out."""

from foundation.brand import FLOATING, masthead
from kit import *

texts(xieyi="Please accept the privacy policy first", jinli="false", EGAME="false")

_MODE_SIZE = (390, 88)


def _mode_button(name, text, colour, height, **keys):
    """The code sets the height of those that it shows."""
    face = picture(f"menu/{name}.png", *_MODE_SIZE, slab(*_MODE_SIZE, colour), box(60, 60, 17, colour.edge, -149, -4),
                   mark(colour, 83, -149, -4), lettering(text, 36, colour, 30, -4))
    return button(name, ("50%", f"{height}%"), face, **keys)


def _slide_item(name, symbol):
    return round_button(name, (0, 0), symbol, size=68, opacity=0)


_GEAR = (62, 70)
_TICK_BOX = picture("menu/tick-box.png", 64, 64, box(32, 32, 8, WELL, stroke=RIM, stroke_width=2))
_ACCEPT, _POLICY = "I accept the ", "privacy policy"
_POLICY_SIZE = (round(text_width(_POLICY, 22)) + 8, 64)

layout("animation/mainpage_tg.csb", backdrop(), masthead(("50%", "82%-8")),
       _mode_button("Button_dj", "Tap & Pop", PINK, 53),
       _mode_button("Button_wmxc", "Puzzles", YELLOW, 44),
       _mode_button("Button_lj", "Hexagon", GREEN, 35),
       _mode_button("Button_td", "Drag & Fit", BLUE, 26),
       _mode_button("Button_ts", "Falling Blocks", PURPLE, 17),
       _mode_button("Button_xl", "Classic Well", TEAL, 17, visible=False),
       _mode_button("Button_jx", "Fill Up", ORANGE, 17, visible=False),
       round_button("Button_qd", ("12%", "70%"), "calendar", "Daily gift"),
       round_button("Button_turn", (62, "50%"), "wheel", "Spin"),
       round_button("Button_mfzs", ("100%-62", "50%"), "diamond", "Free"),
       round_button("Button_hpb", (62, "37%"), "trophy", "Ranks"),
       round_button("Button_Action", ("100%-62", "37%"), "gift", "Events"),
       # The closed slide's items are only transparent, so the gear has to lie in front of them.
       node("node", _GEAR, _slide_item("Button_help", "help"), _slide_item("Button_sound1", "sound"),
            _slide_item("Button_sound2", "mute")),
       round_button("Button_set", _GEAR, "gear"),
       node("XieYi", (183, 90),
            button("Button_xiyi_4", (0, 0), _TICK_BOX),
            sprite("xiyi_5", (0, 0), picture("menu/tick.png", 32, 32, stroke("M-8 0l6 7 11-14", GREEN.light))),
            note("accept", (30, 0), _ACCEPT, 22, anchor=(0, 0.5)),
            node("Button_xiyi_3", (round(30 + text_width(_ACCEPT, 22) + _POLICY_SIZE[0] / 2 - 2), 0),
                 label("policy", mid(), _POLICY, 22, color=BLUE.light), type="button", size=_POLICY_SIZE)),
       size=FULL, animations={"idle": animation(FLOATING)})

picture("ui_gdjc.png", 96, 144, knob(80), icon("more", 46, y=-2), words("More", 20, QUIET, y=58))

round_button_picture("animation/Mainpage/set.png", "gear")
round_button_picture("animation/Mainpage/anniu_sound1.png", "mute", 68)
round_button_picture("animation/Mainpage/anniu_sound2.png", "sound", 68)
# The code puts these two almost on the items beside them, so each stands at the far end of a long picture.
picture("animation/Mainpage/anniu_help.png", 92, 226, group(knob(68), icon("help", 40, y=-2), x=12, y=-79))
picture("animation/Mainpage/anniu_about.png", 248, 68, group(knob(68), icon("info", 40, y=-2), x=90))

layout("animation/ExitGame.csb", page("Leave the game?", (500, 560), close="cha"),
       mascot("mascot", mid(0, 70)),
       text_button("Button_continue", mid(0, -70), "Keep playing"),
       text_button("Button_exit", mid(0, -180), "Exit", INDIGO), size=FULL)

# Shown at 4/3 of this size. Either the first button or the third is hidden.
_SMALL = (270, 70)
layout("animation/jinliBack.csb", panel("panel", mid(), (380, 400)), heading("title", mid(0, 142), "Leave the game?", 38),
       mascot("mascot", mid(0, 52), scale=0.75),
       text_button("Button_1", mid(0, -48), "Game hall", size=_SMALL),
       text_button("Button_3", mid(0, -48), "Keep playing", size=_SMALL),
       text_button("Button_2", mid(0, -130), "Exit", INDIGO, size=_SMALL), size=FULL)
