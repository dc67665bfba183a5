"""The square blocks of all modes, and the pictures that the preload makes sprite frames of."""

from kit import *

#: The modes scale a block from this size to their cells.
BLOCK_SIZE = 66

for colour in FIVE_COLOURS:
    for suffix, look in (("2", "normal"), ("21", "dimmed"), ("211", "lit")):
        picture(f"animation/Start/el_{colour.name}{suffix}.png", BLOCK_SIZE, BLOCK_SIZE,
                block(colour, BLOCK_SIZE, look=look))

    # A length of a beam, which is stretched from one block to another.
    picture(f"animation/daoju_images/skill4_{'red' if colour == PINK else colour.name}.png", 50, 60,
            box(50, 30, fill=colour.face, opacity=0.18), box(50, 18, fill=colour.face, opacity=0.45),
            box(50, 10, fill=colour.light), box(50, 4))

picture("icon_cjlb.png", 140, 165, glow(70, YELLOW.light, 0.6, y=-14), icon("gift", 112, y=-16),
        headline("Gift", 34, y=58))
