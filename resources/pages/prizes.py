"""What prizes look like, and the light and confetti that go with them. The modes use these as well."""

from kit import *

#: Props 1 to 4: icon, name, and what it does.
PROPS = (
    ("bomb", "Bomb", "Blasts a square of nine blocks"),
    ("paint", "Paint", "Gives one block another colour"),
    ("reset", "Shuffle", "Deals new colours or new pieces"),
    ("bolt", "Lightning", "Clears every block of one colour"),
)

texts(hb3="+%d diamonds!", zuanshi="You got %d diamonds!")

for number, (symbol, _, _) in enumerate(PROPS, 1):
    picture(f"animation/Start/{number}.png", 76, 76, knob(70, y=2), icon(symbol, 44), scale=3)
    picture(f"animation/Start/prop{number}.png", 84, 84, icon(symbol, 84))
alias("animation/Start/4_Z.png", "animation/Start/prop4.png")
picture("animation/Start/0.png", 140, 140, *(
    group(stroke("M8-8 52-52", YELLOW.light, 16, opacity=0.35), icon("star", 44), x=x, y=y, scale=scale)
    for x, y, scale in ((-42, -22, 0.7), (34, 36, 0.6), (-10, 14, 1.2))))

DIAMOND = picture("animation/Start/image9.png", 46, 40, icon("diamond", 46))
picture("animation/Shop/1.png", 84, 84, icon("diamonds", 84))
picture("animation/Shop/2.png", 96, 96, icon("diamonds", 96))
picture("animation/Shop/4.png", 140, 140, glow(70, BLUE.light, 0.8), icon("diamonds", 104))

caption(("animation/tupian/Z_gxn.png", "animation/tupian/gxn.png"), "Lucky you!", 104, YELLOW.face)
picture("animation/tupian/34.png", 232, 232, disc(112, PANEL, stroke=YELLOW.face, stroke_width=6), glow(104))
layout("animation/guang.csb", sprite("rays", None, RAYS, size=(640, 640)),
       sprite("counter-rays", None, RAYS, size=(460, 460), opacity=120),
       animations={"guang": animation({"rays": spin(3, 90), "counter-rays": spin(3, -60)})})

particles("lizi/zuanshiyu.plist", CONFETTI, textureFileName=DIAMOND, palette=WHITE, count=34, startSize=34, endSize=30,
          startSizeVariance=12, spinVariance=160, speed=340)
particles("lizi/yanhua.plist", FIREWORK, count=90, duration=0.35, spreadX=60, spreadY=60)
_SPARKLES = particles("animation/lizi/daojulizi.plist", SPARKLES, count=24, life=0.9, speed=520, drag=3)


def _flash(time, ring_scale):
    """A ring spreads while a star flares and dies."""
    return {"ring": {"scale": [[0, 0.15], [time, ring_scale, "out"]]} | fade_out(time * 0.3, time * 0.7),
            "flare": {"scale": [[0, 0], [time * 0.3, 3, "out"], [time, 0, "in"]], "rotation": [[0, 0], [time, 90]]}}


_FLASH = [sprite("ring", None, RING, additive=True), sprite("flare", None, SPARK, additive=True)]
layout("animation/xiaochu.csb", _FLASH, animations=dict.fromkeys(("red_line", "red"), animation(_flash(0.43, 0.75))))
layout("animation/prop_skill_paint.csb", sprite("skill2_bai", None, CHIP, size=(64, 64)), _FLASH,
       emitter(None, None, particles("lizi/glint.plist", SPARKLES, life=0.35, lifeVariance=0.1, speed=340)),
       animations={"change": animation(_flash(0.5, 1.1) | {"skill2_bai": fade_out(0, 0.3)})})
