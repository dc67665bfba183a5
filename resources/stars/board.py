"""Tap & Pop: its bursts, and the props that only it has."""

from kit import *

texts(rewardscore="Bonus %d", retaincandy="Blocks left: %d", dianjitip5="Now tap a block")

for _colour, _name in zip(FIVE_COLOURS, ("blue", "green", "purple", "red", "yellow")):
    particles(f"lizi/{_name}boom.plist", BURST, count=9, speed=190, speedVariance=100, gravityY=-700, startSize=15,
              palette=f"{_colour.face} {_colour.light}")

picture("stars/ground.png", 66, 66, box(66, 66, 22, WELL))
picture("animation/Start/limitprop.png", 76, 76, glow(38, WHITE, 0.9), icon("gift", 44))
picture("animation/Start/frame.png", 280, 280, glow(140, opacity=0.8), scale=0.5)

# The bomb, and the spark on its fuse.
picture("animation/tupian/1.png", 64, 64, icon("bomb", 64), scale=4)
alias("animation/tupian/fsx.png", RAYS)
for _frame, (_turn, _scale) in enumerate(((0, 1.6), (30, 2.1), (60, 1.3)), 1):
    picture(f"animation/tupian/prop1_0{_frame}.png", 110, 110,
            group(glow(15, YELLOW.face, 1), use("mark-sparkle"), x=-20, y=-12, scale=_scale, rotate=_turn))
layout("animation/prop_skill_bomb.csb",
       sprite("fire", None, HALO, color=ORANGE.light, additive=True), sprite("wave", None, RING, color=YELLOW.light),
       emitter(None, None, particles("stars/blast.plist", SPARKLES, count=30, speed=620, startSize=48, life=0.45, lifeVariance=0.1)),
       animations={"blast": animation({"fire": {"scale": [[0, 0.3], [0.2, 1.7, "out"]]} | fade_out(0.15, 0.4),
                                       "wave": {"scale": [[0, 0.2], [0.45, 2.2, "out"]]} | fade_out(0.1, 0.35)})})

# The paint and its panel, in which the code lays four blocks and a button.
picture("animation/tupian/prop02-01.png", 100, 100, glow(50, PINK.light, 0.9), disc(39, "none", stroke=PINK.light, stroke_width=5))
picture("animation/tupian/skill2_squaguang.png", 84, 84, box(72, 72, 17, "none", stroke=WHITE, stroke_width=5))
picture("animation/tupian/skill2_kuang.png", 352, 96, box(348, 92, 24, PANEL, stroke=RIM, stroke_width=4))
picture("animation/tupian/skill2_kuangjiantou.png", 36, 18, stroke("M-15-7 0 7 15-7", RIM, 4, PANEL))
round_button_picture("animation/tupian/skill2_back.png", "back", 64)

layout("animation/prop_skill_reset.csb", sprite("spark", None, SPARK, additive=True),
       animations={"red": animation({"spark": swing("scale", 0, 2.4, 0.35) | spin(0.35, 120)})})
