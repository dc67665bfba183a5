"""The game's name, and the pages that show it while the game loads."""

from kit import *

texts(MMLOGE="false", THREEMODEL="false")

TITLE = caption("brand/title.png", "Blockyard", 106)
_CONFETTI = ((PINK, -222, 108, -14, 0.9), (PURPLE, -148, 142, 18, 0.55), (GREEN, 154, 90, -20, 0.55),
             (BLUE, 226, 130, 12, 1.05))


def _tile(colour):
    return picture(f"brand/block-{colour.name}.png", 64, 64, block(colour))


def masthead(at):
    """The title among floating blocks, with the mascot below it. `FLOATING` holds the tracks that move the blocks."""
    return node("masthead", at, halo((0, -45), 310),
                [sprite(f"float-{colour.name}", (x, y), _tile(colour), rotation=angle, scale=scale)
                 for colour, x, y, angle, scale in _CONFETTI],
                sprite("title", (0, 0), TITLE), mascot("mascot", (0, -172), scale=1.15))


FLOATING = {f"float-{colour.name}": bob(6, height, times)
            for (colour, *_), height, times in zip(_CONFETTI, (10, -8, 8, -12), (2, 3, 3, 2))}


def _hops(index):
    """One hop in each of four waves that run along the row."""
    keys = [[0, [0, 0]]]
    for wave in range(4):
        start = wave * 1.5 + index * 0.14 + 0.1
        keys += [[start, [0, 0]], [start + 0.22, [0, 28], "out"], [start + 0.44, [0, 0], "in"]]
    return {"offset": keys}


layout("animation/FirstPage_Z_tg.csb", backdrop(), masthead(mid(0, 190)),
       [sprite(f"hop-{index}", mid(index * 56 - 112, -230), _tile(colour), scale=0.75)
        for index, colour in enumerate(FIVE_COLOURS)],
       note("loading", mid(0, -300), "Stacking the blocks", 26),
       size=FULL, animations={"idle": animation(FLOATING | {f"hop-{index}": _hops(index) for index in range(5)})})

picture("logo/logo.png", 640, 1136, box(640, 1136, fill="url(#night)"), glow(310, y=-40),
        *(block(colour, 96, x, y - 130) for colour, x, y in zip(FIVE_COLOURS, (-48, 48, -96, 0, 96), (-96, -96, 0, 0, 0))),
        headline("Blockyard", 96, y=10), scale=1)
