"""The pages that only tell or ask something."""

from kit import *

from .prizes import PROPS

_CANVAS = (640, 1136)
#: In the order of the help page's rows, of which the first is never shown.
_MODES = (
    (ORANGE, "Fill Up", "Pop all the groups you can before time is up"),
    (PINK, "Tap & Pop", "Tap 2 or more of a colour. Big groups pay"),
    (YELLOW, "Puzzles", "Pop groups in the right order to leave none"),
    (GREEN, "Hexagon", "Drag pieces in to fill lines in any direction"),
    (BLUE, "Drag & Fit", "Drag pieces in. Full rows and columns clear"),
    (PURPLE, "Falling Blocks", "Choose where pieces land. Full rows clear"),
)

texts(THREEMODEL="false", email="Questions? Write to us through your app store.")
text_button_picture("btn_zx.png", "Delete account", INDIGO, (280, 68))


def _row(name, at, file, title, text):
    """A picture, with a title and a line of explanation beside it."""
    left = dict(anchor=(0, 0.5), fit=440)
    return node(name, at, sprite(None, (-214, 0), file, size=(56, 56)), label(None, (-176, 14), title, 25, **left),
                note(None, (-176, -14), text, 20, **left))


def _block(colour):
    return picture(f"pages/block-{colour.name}.png", 56, 56, block(colour, 56))


layout("animation/help_Z.csb", panel("dikuang", (320, 1085), (550, 830), anchor=(0.5, 1)),
       heading(None, (320, 1028), "How to play"), close_button("cha", (579, 1069)),
       [_row(f"mode_{number}", None, _block(colour), title, text) for number, (colour, title, text) in enumerate(_MODES, 1)],
       node("prop", None, label(None, (10, -4), "Props", 30, color=YELLOW.face),
            [_row(None, (0, -58 - 70 * i), f"animation/Start/{i + 1}.png", title, text)
             for i, (_, title, text) in enumerate(PROPS)]),
       size=_CANVAS)

layout("animation/help_fillup.csb", page("Fill Up", (560, 600), close="cha"),
       [_row(None, mid(-8, 130 - 82 * i), file, title, text) for i, (file, title, text) in enumerate((
           (_block(PINK), "Pop groups", "Tap 2 or more blocks of one colour"),
           (icon_picture("star", 56), "Keep the combo going", "Quick pops fill the ring and multiply points"),
           (icon_picture("close", 56), "Do not miss", "A lone block or a long wait empties the ring"),
           (icon_picture("bolt", 56), "Earn prop blocks", "Each third of the ring drops one. Tap it!"),
           (icon_picture("clock", 56), "Beat the clock", "The game ends when time is up")))],
       size=_CANVAS)

layout("animation/aboutus.csb", page("Blockyard", (480, 500), close="cha"), mascot(None, mid(0, 35), scale=1.2),
       label(None, mid(0, -100), "Block puzzles, big and small", 28), note("banben", mid(0, -155), "Version %s"),
       size=_CANVAS)

layout("animation/firstTip_tg.csb", page("Welcome!", (500, 620)), mascot(None, mid(0, 100), scale=1.1),
       note(None, mid(0, -25), "Your game is saved as you play,\nso you can stop at any time.", 26),
       text_button("Button_1", mid(0, -130), "Let's play"),
       text_button("Button_2", mid(0, -230), "Close", INDIGO, (240, 72)), size=_CANVAS)

picture("animation/haopin/1.png", 520, 340, plate(520, 340), headline("Enjoying it?", 54, y=-95),
        *(icon("star", 76, 86 * i, 5) for i in range(-2, 3)), words("Tell us what you think of Blockyard", 26, QUIET, y=95),
        scale=1.5)
text_button_picture("animation/haopin/2.png", "Not now", INDIGO, (230, 76))
text_button_picture("animation/haopin/3.png", "Love it", GREEN, (230, 76))
