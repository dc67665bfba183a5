"""What star popping and the hexagon mode both have around their boards: the gift gauge, the red packet with its
meteors, and the props' tags and effects."""

from kit import *

texts(hongbaotip="Not ready yet")

_RING = dict(fill="none", stroke_width=10)
picture("animation/Start/image3.png", 184, 184, disc(85, stroke=YELLOW.gradient, **_RING))
picture("rewards/gauge-track.png", 184, 184, disc(85, WELL, opacity=0.35), disc(85, stroke=WELL, **_RING))
# The glint at the head of the ring: as wide as the ring's band and in its colour, its trail along the ring behind it.
particles("lizi/Particle_follow_2.plist", TRAIL, textureFileName=SPARK, count=6, life=0.5, startSize=10,
          startSizeVariance=2, endSize=2, speed=26, angle=270, angleVariance=10, startColor=YELLOW.light,
          endColor=YELLOW.face, additive=False)
layout("animation/ProcessNode.csb",
       [sprite(name, None, RING, color=YELLOW.light, additive=True) for name in ("first", "second")],
       emitter(None, None, particles("rewards/gauge-full.plist", SPARKLES, count=26, life=0.8, speed=460)),
       animations={"jindutiao": animation({
           name: {"scale": [[start, 1.6], [start + 0.7, 2.4, "out"]], "opacity": [[0, 0], [start, 255, "step"], [start + 0.7, 0]]}
           for name, start in (("first", 0), ("second", 0.3))})})

# The level's number stands in the middle of its badge.
picture("animation/Start/frame0.png", 120, 38, box(116, 34, 17, INDIGO.edge, stroke=INDIGO.light, stroke_width=2))
picture("animation/Start/image2_Z.png", 112, 30, words("Lv", 20, QUIET, x=-35), icon("star", 22, x=36))
picture("animation/Start/image2.png", 60, 30, words("Level", 20, QUIET))

picture(("animation/Start/image5_Z.png", "animation/Start/image5.png"), 68, 68, icon("packet", 68))
picture("animation/tupian/lxy_1.png", 300, 130, glow(64, PURPLE.light, 0.6),
        *(group(stroke("M8-8 40-40", YELLOW.light, 10, opacity=0.4), icon("star", 34), x=x, y=y)
          for x, y in ((-120, 34), (-30, -22), (92, 44))))
picture("animation/tupian/lxy_2.png", 520, 120, outlined("Meteor rain!", 76, YELLOW.face, INK, 16))

shapes(f'<linearGradient id="meteor-tail"><stop stop-color="{PINK.face}" stop-opacity="0"/>'
       f'<stop offset="1" stop-color="{YELLOW.light}"/></linearGradient>')
layout("lizi/liuxingyu/jianglishike.ExportJson",
       sprite("tail", (80, 30), picture("rewards/meteor-tail.png", 160, 40, element(
           "path", d="M-80 0 66-17a17 17 0 0 1 0 34z", fill="url(#meteor-tail)")), additive=True),
       sprite("star", (144, 30), icon_picture("star", 48)), name="jianglishike", size=(180, 60),
       animations={"shexian": animation({"star": spin(0.6), "tail": swing("scale", [1, 1], [1, 0.7], 0.6, 3)}, loop=True)})
particles("lizi/liuxing2_hit.plist", SPARKLES, duration=0.8, count=18, speed=90, speedVariance=50, spreadX=20, spreadY=20)
particles("lizi/area_boom.plist", FIREWORK, count=22, life=0.6, lifeVariance=0.15, speed=640, startSize=70)

picture("animation/Start/price.png", 62, 26, box(62, 26, 13, WELL, opacity=0.9))
picture("animation/Start/frame4_2.png", 38, 32, box(36, 30, 15, PINK.face, stroke=PINK.edge, stroke_width=2))

for _frame, (_halo, _size) in enumerate(((0.9, 50), (0.5, 44)), 1):
    picture((f"animation/tupian/prop4_0{_frame}_Z.png", f"animation/tupian/prop4_0{_frame}.png"), 110, 110,
            glow(55, YELLOW.light, _halo), knob(70, PURPLE, y=2), icon("bolt", _size))
layout("animation/prop_skill_laser.csb", sprite("skill4_red", None, "animation/daoju_images/skill4_red.png", anchor=(0, 0.5), additive=True),
       animations={"red": animation({"skill4_red": {"scale": [[0, [0, 0.5]], [0.08, [1, 0.6]], [0.35, [1, 0.05], "in"]]}})})
layout("animation/prop_status_reset.csb", sprite("whirl", None, "animation/Start/3.png", scale=1.2),
       animations={"turn": animation({"whirl": {"rotation": [[0, 0], [0.4, 360, "inOut"]]} | swing("scale", 1.2, 1.45, 0.4)})})
