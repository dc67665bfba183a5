"""The two games on the 8 x 8 board."""

from kit import *
from scenes.backgrounds import TOP_ROW, head_up, well

# A tutorial board has a line for each column, from the bottom row on. Neither can reach the first goal or be lost.
table("config/tuodong/chess.txt", "square_tutorial.txt")
table("config/onezero/chess.txt", "onezero_tutorial.txt")
table("config/onezero/1010_config.csv", "onezero_weights.csv")

picture("animation/main_hok/moshi/pic1.png", 42, 42, cell(42), scale=3.6)
for number, colour in enumerate(FIVE_COLOURS, 1):
    particles(f"lizi/lizi{number}/single_boom.plist", BURST, palette=f"{colour.face} {colour.light}")


def _score(name, x, symbol, width, strip, **keys):
    return pill(name, (x, TOP_ROW), symbol, width, digits("fnt", mid(18), strip, **keys))


layout("animation/background_onezero.csb", backdrop(), well("well", 364, 608),
       head_up(_score("recentscore", 156, "star", 280, "animation/main_hok/moshi/score_end.png", scale=0.8),
               _score("hightestscore", 424, "crown", 220, "animation/main_hok/moshi/sz01.png"),
               note("title", (320, 1022), "Three at a Time", 28)), size=FULL)
