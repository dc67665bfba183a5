"""What the tutorials speak and point with."""

from kit import *

texts(guidertip="Tap to continue", diamondless="Not enough diamonds")

#: Its fingertip is at the anchor (0.15, 0.9).
HAND = picture("animation/tupian/ybb.png", 100, 100, group(icon("hand", 88), x=-9, y=-3, rotate=-24))

layout("animation/spine/shouzhi_Export/shouzhi.json",
       sprite("ripple", (0, 0), RING, scale=0),
       sprite("hand", (0, 0), HAND, anchor=(0.15, 0.9)),
       animations={"loop": animation({
           "hand": {"offset": [[0, [14, -16]], [0.35, [0, 0], "in"], [0.55, [0, 0]], [1, [14, -16], "inOut"]],
                    "scale": [[0, 1], [0.35, 0.88, "in"], [0.55, 0.88], [1, 1, "inOut"]]},
           "ripple": {"scale": [[0, 0], [0.35, 0], [0.9, 0.7, "out"]], "opacity": [[0.35, 230], [0.9, 0]]},
       }, loop=True)})

#: What the guide says in the tutorial of Tap & Pop, by the numbers that the code knows them by.
_STAR_LESSONS = (
    "Popped blocks fill this ring.\nA full ring brings a gift!\nTap to continue.",
    "Tap two or more blocks\nof one colour to pop them.",
    "The bigger the group,\nthe more it scores!",
    "The bomb blasts nine blocks.\nTap it to try!",
    "Stuck? The shuffle deals\nnew colours. Tap it!",
    "Lightning clears every block\nof one colour. Tap it!",
    "Paint gives one block\nanother colour. Tap it!",
    "Every few minutes a red packet\nis ready. Open this one!",
    "You won a meteor rain!\nTap anywhere to let it fall.",
)

# The code puts (320, 500) where the words belong. It writes them into "Image_1", or shows one of "zi", which has a
# label for each language.
layout("animation/guider.csb", mascot("mascot", (128, 642)), panel("Image_1", (320, 500), (580, 176)),
       node("zi", (320, 504), [node(f"zi_{number}", None, [label(name, None, text, 30) for name in ("Text_1", "Text_2")])
                               for number, text in enumerate(_STAR_LESSONS, 1)]))
layout("animation/guider_hok.csb", panel("Image_1", (320, 500), (580, 176)))
