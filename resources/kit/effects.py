"""Pictures for light and particles, and the particle lists that all others start from."""

from respack.pictures import picture, shapes

from .drawing import box, disc, glow, icon, use, wedge
from .palette import FIVE_COLOURS, WHITE, YELLOW

SOFT_DOT = picture("kit/soft-dot.png", 32, 32, glow(16, WHITE, 1), disc(5, opacity=0.7))
CHIP = picture("kit/chip.png", 24, 24, box(22, 22, 6))
SPARK = picture("kit/spark.png", 32, 32, glow(12, WHITE, 0.6), use("mark-sparkle"))
RING = picture("kit/ring.png", 128, 128, disc(59, "none", stroke=WHITE, stroke_width=7))
#: White, to be tinted and scaled.
HALO = picture("kit/halo.png", 256, 256, glow(128, WHITE, 1), scale=0.5)

shapes(f'<radialGradient id="ray-light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="200">'
       f'<stop stop-color="{YELLOW.light}" stop-opacity=".8"/>'
       f'<stop offset="1" stop-color="{YELLOW.face}" stop-opacity="0"/></radialGradient>')
#: Turns slowly behind a prize.
RAYS = picture("kit/rays.png", 400, 400, glow(130, YELLOW.light, 0.5),
               *(wedge(200, angle, angle + 15, "url(#ray-light)") for angle in range(0, 360, 30)), scale=0.75)

RAINBOW = " ".join(colour.face for colour in FIVE_COLOURS)

#: A block flies apart.
BURST = dict(textureFileName=CHIP, count=12, life=0.6, lifeVariance=0.15, spreadX=16, spreadY=16, speed=260,
             speedVariance=130, gravityY=-900, startSize=20, startSizeVariance=7, endSize=4, rotationVariance=180,
             spinVariance=420)
#: A quick flash of stars.
SPARKLES = dict(textureFileName=SPARK, count=14, life=0.5, lifeVariance=0.15, speed=260, speedVariance=140, drag=4,
                startSize=32, startSizeVariance=10, endSize=4, spinVariance=180, startColor=WHITE,
                endColor=YELLOW.face, additive=True)
#: Follows something in flight, for as long as it lives.
TRAIL = dict(textureFileName=SOFT_DOT, count=30, duration=-1, life=0.35, lifeVariance=0.1, speed=24, startSize=34,
             startSizeVariance=8, endSize=4, startColor=YELLOW.light, additive=True)
FIREWORK = SPARKLES | dict(count=60, life=1.1, lifeVariance=0.3, speed=420, speedVariance=220, drag=2.6,
                           gravityY=-160, palette=" ".join(colour.light for colour in FIVE_COLOURS))
#: Falls across the screen from an emitter at the middle of its top.
CONFETTI = BURST | dict(count=70, duration=1, life=2, lifeVariance=0.4, spreadX=320, angle=270, angleVariance=25,
                        gravityY=-260, endSize=14, palette=RAINBOW)
