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

# The code puts (320, 500) where the words belong, and writes them into "Image_1".
layout("animation/guider.csb", mascot("mascot", (128, 642)), panel("Image_1", (320, 500), (580, 176)),
       note("zi", (400, 620), "How to play"))
layout("animation/guider_hok.csb", panel("Image_1", (320, 500), (580, 176)))
