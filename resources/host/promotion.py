"""A sample list of promoted apps, for looking at the icon row and the image pop-up without a server."""

from kit import *

_ICON = 100
_BLINKS = (0.7, 0.9, 1.1, 0.9)
_APPS = ((BLUE, "Diamond Dig", "diamonds"), (GREEN, "Crown Run", "crown"), (TEAL, "Fuse Box", "bomb"),
         (ORANGE, "Gift Rush", "gift"))


def _icon(colour, symbol, zoom=1, x=0):
    return slab(96, 96, colour, 24, 6, x) + icon(symbol, 64 * zoom, x, -3)


def _poster(name, colour, title, symbol):
    """The pop-up closes on a tap in the top right corner, so that is where the cross is."""
    return picture(f"promotion/{name}-poster.png", 480, 600, plate(480, 600), glow(200, colour.light, y=-70),
                   group(_icon(colour, symbol), y=-70, scale=2.2), headline(title, 52, y=105), slab(320, 92, GREEN, y=210),
                   lettering("Take a look", 36, GREEN, y=206), knob(64, PINK, 196, -256), icon("close", 38, 196, -258),
                   scale=1)


def _entry(colour, title, symbol):
    file = picture(f"promotion/{symbol}.png", _ICON, _ICON, _icon(colour, symbol))
    return f'<ad icon="{file}" image="{_poster(symbol, colour, title, symbol)}" open="image" linkUrl="sample"/>'


def _animated_entry():
    middle = (len(_BLINKS) - 1) / 2
    sheet = picture("promotion/star.png", _ICON * len(_BLINKS), _ICON,
                    *(_icon(PURPLE, "star", zoom, _ICON * (i - middle)) for i, zoom in enumerate(_BLINKS)))
    frames = frame_sheet("promotion/star.plist", {f"star{i}": (_ICON * i, 0, _ICON, _ICON) for i in range(len(_BLINKS))})
    return f'<ad icon="{sheet}" plist="{frames}" open="market" linkUrl="sample"/>'


plain("promotion/sample.xml", f'<root><adlist>{"".join(_entry(*app) for app in _APPS)}{_animated_entry()}</adlist></root>')
