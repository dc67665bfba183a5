"""Fill Up: the ring, the clock, the prompts and the tutorial's page."""

from kit import *

from .board import STAGE_COLOURS
from .tables import STAGES

_CANVAS = (640, 1136)
_MULTIPLIERS = [f"Points x{multiplier}" for _, multiplier, *_ in STAGES]


def _thirds(colours, **attributes):
    """Three arcs, anticlockwise from the top."""
    ends = [(polar(85, -120 * i - 6), polar(85, -120 * i - 114)) for i in range(3)]
    return "".join(stroke(f"M{x0} {y0}A85 85 0 0 0 {x1} {y1}", colour, 12, **attributes)
                   for ((x0, y0), (x1, y1)), colour in zip(ends, colours))


def _badge(name, colour, face):
    return sprite(name, mid(), picture(f"fillup/clock-{name}.png", 76, 42, box(73, 39, 19.5, face, stroke=colour.light, stroke_width=3),
                                       icon("clock", 24, x=-19)))


picture("animation/jixian/kuang2.png", 184, 184, _thirds([colour.face for colour in STAGE_COLOURS]))
picture("animation/jixian/jingdutiao.png", 560, 18, box(560, 18, 9, GREEN.gradient))
# The code stretches its middle third.
picture("animation/jixian/broken_red.png", 240, 240,
        *(box(240 - 4 * i, 240 - 4 * i, fill="none", stroke="#ff2850", stroke_width=2 if i else 4, opacity=round((1 - i / 40) ** 1.5, 3))
          for i in range(40)), scale=1)

layout("animation/background_jixian_Z_1.csb",
       sprite(None, (99, 1037), picture("fillup/ring-track.png", 188, 188, disc(94, WELL, opacity=0.75), _thirds([INDIGO.face] * 3, opacity=0.6)),
              rotation=180),
       tray("jdt_time", (320, 878), (572, 30), radius=14),
       node("time_num", (600, 878), _badge("normal", INDIGO, INDIGO.edge), _badge("hong", PINK, "#8c0f35"), node("seconds", mid(13)),
            size=(76, 42), anchor=(0.5, 0.5)),
       size=_CANVAS)


def _prompt(name, text, fill, size=56, hold=0.5, y=0):
    size = fitted(text, size, 400)
    file = picture(f"fillup/prompt-{name}.png", 440, 130, outlined(text, size, INK, INK, 15, y=4), outlined(text, size, fill, INK, 13), scale=2.66)
    return name, animation({"words": {"picture": [[0, file]], "position": [[0, [0, y]]], "scale": [[0, 0.3], [0.2, 1, "backOut"]]}
                            | fade_out(0.2 + hold, 0.2)})


# What comes in the middle of play is smaller, and keeps to the top of the board.
layout("FillUpSpine/wenzi/wmxc.json", sprite("words", (0, 0), "fillup/prompt-yb.png", opacity=0), animations=dict((
    _prompt("yb", "Ready?", WHITE, 80), _prompt("ks", "Go!", GREEN.light, 100, hold=0.2),
    _prompt("dd", "Miss!", QUIET, 46, hold=0.2, y=150), _prompt("fengkuang", "Clock frozen!", BLUE.light, y=150),
    *(_prompt(name, f"{text}!", colour.light, y=150) for name, text, colour in zip(("zkr", "zcjkr", "zjzkr"), _MULTIPLIERS, STAGE_COLOURS)),
    _prompt("sjd", "Time's up!", WHITE, 76, hold=0.9), _prompt("zwmxc", "Final blast!", YELLOW.face, 68, hold=0.2),
    _prompt("jxxc", "Last sweep!", YELLOW.face, 68, hold=1.3), _prompt("yxjs", "Game over", WHITE, 72, hold=0.7))))

# While a multiplier lasts, the screen's sides glow and a tag under the score names it.
for _level, (_name, _text, _colour) in enumerate(zip(("one", "two", "three"), _MULTIPLIERS, STAGE_COLOURS), 1):
    _sparks = particles(f"fillup/sparks-{_name}.plist", SPARKLES, duration=-1, count=6 * _level, life=1.2, spreadX=10, spreadY=480,
                        angleVariance=6, speed=160, speedVariance=60, drag=0, startSize=26, endColor=_colour.light)
    layout(f"FillUpSpine/fenwei/{_name}.json",
           node("glow", None, [sprite(None, (x, 0), HALO, size=(60 + 24 * _level, 1700), color=_colour.face, additive=True) for x in (-326, 326)]),
           [emitter(None, (x, -40), _sparks) for x in (-308, 308)],
           sprite("tag", (56, 384), picture(f"fillup/tag-{_name}.png", 150, 40, box(148, 38, 19, _colour.gradient), words(_text, 25, INK))),
           animations={_name: animation({"glow": swing("opacity", 230, 110, 0.8), "tag": pulse(0.8, 1.08)}, loop=True)})

layout("animation/guider_fillup.csb", mascot("mascot", (500, 556)), panel(None, (320, 410), (580, 190)),
       node("zi", (320, 416), [label(f"Text_{number}", None, text, 28, fit=530) for number, text in enumerate((
           "Pop all the groups you can\nbefore time is up.",
           "Tap 2 or more blocks of one colour\nto pop them. Try this pair!",
           "Quick pops fill the ring, for more\npoints and for prop blocks.\nWatch the clock: you have a minute!",
           "Tap a prop block to fire it.",
           "A lone block or a long wait\nempties the ring.",
           "Prop blocks that are left go off\nwhen time is up."), 1)]),
       label("text_jixu", (320, 284), "Tap to continue", 25, color=YELLOW.face),
       text_button("tiaoguo", (546, 180), "Skip", INDIGO, (120, 68)), size=_CANVAS)
