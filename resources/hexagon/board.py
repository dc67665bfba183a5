"""Hexagon: its blocks and cells, the burst of a block, and the boards that a game starts from."""

from kit import *

# In the order of the bursts' colours, which the code has by heart.
for _number, _colour in enumerate((RED, ORANGE, PINK, YELLOW, GREEN, SAPPHIRE, TEAL, BLUE, PURPLE), 1):
    picture(f"animation/Start2/angle_{_number}.png", 68, 76, hex_block(_colour))
picture("animation/Start2/angle_hs.png", 68, 76, hex_block(GREY))


def _tile(grow, fill):
    """A cell's whole share of the board, so that tiles leave no gap between them."""
    x, side, tip = 34.5 + grow, 19.4 + grow * 0.58, 38.7 + grow * 1.15
    return element("path", d=f"M0 {-tip}L{x} {-side}V{side}L0 {tip}L{-x} {side}V{-side}z", fill=fill)


_LINES = INDIGO.face
picture("animation/Start2/angle_back.png", 72, 80, _tile(0.4, _LINES), hex_cell(64))
picture("animation/Start2/angle_bbk.png", 72, 80, _tile(0.4, _LINES))
picture("animation/Start2/angle_di.png", 80, 90, _tile(3.5, _LINES))
picture("animation/Start/frame4.png", 84, 84, disc(40, WELL, y=2, opacity=0.5))


def _flash(scale):
    return animation({"flash": {"scale": [[0, 0.7], [0.25, scale, "out"]]} | fade_out(0, 0.25)})


# The code gives both emitters the colour of the block.
layout("lizi/liujiao/xiaochu.ExportJson",
       sprite("flash", None, picture("hexagon/flash.png", 68, 76, hex_cell(fill=WHITE)), additive=True),
       emitter("Layer24", None, particles("hexagon/chips.plist", BURST, count=7, speed=200, gravityY=-700, startSize=16)),
       emitter("Layer18", None, particles("hexagon/sparks.plist", SPARKLES, count=3, speed=150)),
       name="xiaochu", animations={"lizi_boom": _flash(1), "single_boom": _flash(1.7)})

# A line for each row from the bottom, with a digit for each column. The first two drops complete the two lowest rows,
# and the third the last column.
table("config/liujiao/chess.txt", "tutorial.txt")

#: Drawn as they look, from the top row down; a digit is a colour.
_OPENINGS = (
    "..... ...... ....... ...88... ...848... ...88... ....... ...... .....",
    "3...3 3....3 ....... ........ 5.......5 ........ ....... 3....3 3...3",
    "..... ...... ....... ........ ......... ........ 2.....2 44..44 55.55",
    "..... .9..9. .9...9. ........ ....4.... ........ .3...3. .3333. .....",
    "77... 7..... 7...... ........ ......... ........ ......2 .....2 ...22",
    "..... ...... ..444.. ..4..4.. ......... ..8..8.. ..888.. ...... .....",
    "..1.. ..11.. ....... ........ 66.....66 ........ ....... ..55.. ..5..",
    "..... ...... ....... 5......5 55..9..55 5......5 ....... ...... .....",
    "8.8.8 ...... ....... ........ ...2.2... ........ ....... ...... 3.3.3",
    "..... ...... .33.33. .333333. ..3...3.. ..3..3.. ..3.3.. ..33.. .....",
)
for _number, _opening in enumerate(_OPENINGS, 1):
    layout(f"animation/Angle/map{_number:02}.csb",
           [node(f"{place + max(row - 4, 0)}_{row}_{colour}", None)
            for row, line in enumerate(reversed(_opening.split())) for place, colour in enumerate(line) if colour != "."])
