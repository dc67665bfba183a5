"""The pictures that leaderboard rows are made of."""

from kit import *

_FOLDER = "animation/Rank/"
_METALS = (YELLOW, SILVER, ORANGE)


def medal(rank, size):
    metal = _METALS[rank - 1]
    return knob(size, metal) + headline(str(rank), size * 0.56, y=-2)


def _ground(name, width, height, paper, colour, *wells):
    """Light paper for the coloured texts, and dark wells for the white ones."""
    picture(f"{_FOLDER}{name}.png", width, height,
            box(width, height - 4, 20, colour.edge, y=2), box(width, height - 6, 20, paper, y=-3),
            *(box(w, h, 15, colour.edge, x=x - width / 2, y=height / 2 - y) for x, y, w, h in wells))


_RANK_AND_PRIZE = ((48, 50, 84, 74), (430, 50, 132, 74))
_ground("paihangbanghuang", 506, 95, "#fff6dc", YELLOW, *_RANK_AND_PRIZE)
_ground("paihangbanglan", 506, 95, "#e4f2ff", BLUE, *_RANK_AND_PRIZE)
_ground("paihangbangzi", 506, 95, "#e2fbe9", GREEN, *_RANK_AND_PRIZE)
_RANK_AND_SCORE = ((42, 52, 66, 78), (260, 31, 184, 40))
_ground("paiminglan", 365, 100, "#e4f2ff", BLUE, *_RANK_AND_SCORE)
_ground("paiminglv", 365, 100, "#e2fbe9", GREEN, *_RANK_AND_SCORE)

MEDALS = [picture(f"{_FOLDER}{rank}.png", 60, 60, medal(rank, 60)) for rank in (1, 2, 3)]
for _rank, _prize in enumerate(("chest", "gift", "diamonds"), 1):
    picture(f"{_FOLDER}huafei{_rank}.png", 64, 64, icon(_prize, 62))
picture(f"{_FOLDER}weidenglu.png", 60, 60, box(32, 8, 4))
text_button_picture(f"{_FOLDER}liqu.png", "Claim", PINK, (124, 66))

# An avatar lies between a backing and a frame, which rounds its corners.
picture(f"{_FOLDER}pic3.png", 66, 66, box(62, 62, 10, WELL))
picture(f"{_FOLDER}pic.png", 72, 72, box(62, 62, 9, "none", y=-1, stroke=INDIGO.face, stroke_width=6))
for _number, _colour in ((1, PURPLE), (2, GREEN)):
    picture(f"{_FOLDER}pic{_number}.png", 80, 80, box(80, 80, 0, _colour.gradient), icon("person", 52))
