"""The mascot: a small yellow block that idles, cheers and hands over presents."""

from respack.layouts import animation, include, layout, node, sprite
from respack.pictures import picture

from .drawing import box, disc, element, icon, slab, stroke
from .motion import swing
from .palette import PINK, YELLOW

_FEATURES = "#2a2150"
#: The modes show the armature at 0.27 of its size, and stand it on the foot of the gift gauge.
_ARMATURE_SCALE = 0.85 / 0.27
_ARMATURE_DROP = 62 / 0.27


def _oval(x, y, across, down, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def _part(name, width, height, *drawing):
    return picture(f"kit/mascot/{name}.png", width, height, *drawing, scale=2.5)


_SHADOW = _part("shadow", 96, 20, _oval(0, 0, 46, 8, "#000", opacity=0.25))
_FOOT = _part("foot", 24, 24, box(22, 22, 10, YELLOW.edge))
_ARM = _part("arm", 24, 48, stroke("M-2 15Q4 0-2-15", YELLOW.face, 13))
_BODY = _part("body", 108, 100, slab(104, 98, YELLOW, 30, 7), *(_oval(x, 10, 8, 5, PINK.face, opacity=0.5) for x in (-35, 35)))
_EYES = _part("eyes", 56, 24, *(_oval(x, 0, 7, 10, _FEATURES) + disc(3, x=x + 2, y=-4) for x in (-19, 19)))
_HAPPY_EYES = _part("happy-eyes", 60, 24, *(stroke(f"M{x - 7} 4q7-14 14 0", _FEATURES, 5) for x in (-19, 19)))
_MOUTH = _part("mouth", 24, 16, element("path", d="M-11-7h22q-1 14-11 14t-11-14z", fill=_FEATURES), _oval(0, 4, 5, 2.5, PINK.face))
_GIFT = _part("gift", 64, 64, icon("gift", 64))


def _figure(at=None, **keys):
    """About 150 wide and 120 high, with the middle of its body at the origin."""
    arm = dict(anchor=(0.5, 0.15))
    return node("figure", at, sprite("shadow", (0, -62), _SHADOW), node(
        "hop", (0, -60), sprite("left-foot", (-21, 9), _FOOT), sprite("right-foot", (21, 9), _FOOT), node(
            "torso", (0, 10),
            sprite("left-arm", (-48, 44), _ARM, rotation=-135, **arm),
            sprite("right-arm", (48, 44), _ARM, rotation=135, scale=(-1, 1), **arm),
            sprite("body", (0, 49), _BODY),
            node("face", (0, 50), sprite("eyes", (0, 6), _EYES), sprite("mouth", (0, -19), _MOUTH)),
            sprite("gift", (0, 128), _GIFT, scale=0))), **keys)


def _idle(period, **tracks):
    blink = [[0, [1, 1]], [period - 0.5, [1, 1]], [period - 0.42, [1, 0.1]], [period - 0.3, [1, 1]]]
    breathing = {"torso": swing("scale", [1, 1], [1.03, 0.96], period, 2), "eyes": {"scale": blink}}
    return animation(breathing | {name.replace("_", "-"): track for name, track in tracks.items()}, loop=True)


def _cheer(period, jumps, height, **tracks):
    return animation({
        "hop": swing("offset", [0, 0], [0, height], period, jumps),
        "shadow": swing("scale", 1, 0.7, period, jumps),
        "torso": swing("scale", [1.08, 0.9], [0.96, 1.05], period, jumps),
        "left-arm": swing("rotation", -70, -25, period, jumps),
        "right-arm": swing("rotation", 70, 25, period, jumps),
        "eyes": {"picture": [[0, _HAPPY_EYES]]},
        "mouth": {"scale": [[0, 1.3]]},
    } | tracks)


_LOOK_ABOUT = [[0, [0, 0]], [0.4, [-8, 0], "inOut"], [1.3, [-8, 0]], [1.8, [8, 0], "inOut"], [2.7, [8, 0]],
               [3.1, [0, 0], "inOut"]]
_MOVES = {
    "stand1": _idle(3.2, right_arm=swing("rotation", 60, 25, 3.2, 4)),
    "stand2": _idle(3.6, face={"offset": _LOOK_ABOUT}),
    "stand3": _idle(3, hop=swing("rotation", -4, 4, 3, 2), left_arm=swing("rotation", -135, -110, 3, 2)),
    "stand4": _idle(2.8, right_foot=swing("offset", [0, 0], [2, 6], 2.8, 5)),
    "sulk": _idle(4, face={"offset": [[0, [0, -6]]]}, mouth={"scale": [[0, [0.9, -0.6]]]},
                  left_arm={"rotation": [[0, -160]]}, right_arm={"rotation": [[0, 160]]}),
    "cheer2": _cheer(1, 2, 18),
    "cheer3": _cheer(1.2, 3, 28, figure=swing("rotation", -6, 6, 1.2, 2)),
    "win": _cheer(1.8, 4, 24, face=swing("offset", [0, 0], [0, 6], 1.8, 4)),
    "upset1": _idle(3.6, face=swing("offset", [-3, -9], [3, -9], 3.6, 2), mouth={"scale": [[0, [0.9, -0.7]]]},
                    left_arm={"rotation": [[0, -160]]}, right_arm={"rotation": [[0, 160]]}),
    "present": _cheer(2.5, 4, 16, gift={"scale": [[0, 0], [0.4, 1, "backOut"]]}),
}
_FILE = layout("kit/mascot.csb", _figure(), animations=_MOVES)
layout("animation/yellowman/yellowman.ExportJson", _figure(at=(0, _ARMATURE_DROP), scale=_ARMATURE_SCALE),
       name="yellowman", animations=_MOVES)


def mascot(name, at, move="stand1", **keys):
    """The mascot, looping one of its moves: "stand1" waves, "cheer2" jumps for joy, "upset1" mopes."""
    return include(name, at, _FILE, loop=move, **keys)
