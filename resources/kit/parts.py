"""The parts that screens are put together from. Each declares the pictures that it needs."""

import random

from respack.layouts import FULL, button, label, mid, node, sprite
from respack.pictures import picture

from .drawing import box, fitted, icon, knob, lettering, plate, slab, text_width
from .effects import HALO, SOFT_DOT
from .fonts import GLYPH_SIZES
from .palette import BROWN, GREEN, GREY, INDIGO, INK, PINK, QUIET, WELL, WHITE, YELLOW

SKY = picture("kit/sky.png", 4, 568, box(4, 568, fill="url(#night)"), scale=1)
_PLATE = picture("kit/plate.png", 112, 120, plate(112, 120))
_STAR_COUNT = 28


def icon_picture(name, size=48):
    return picture(f"kit/icon-{name}-{size}.png", size, size, icon(name, size))


def icon_sprite(name, at, symbol, size=48, *children, **keys):
    return sprite(name, at, icon_picture(symbol, size), *children, **keys)


def backdrop(name="backdrop", **keys):
    """The night sky, as large as its parent."""
    draws = random.Random(7)
    stars = [sprite(None, (f"{draws.randint(2, 98)}%", f"{draws.randint(2, 98)}%"), SOFT_DOT,
                    scale=draws.randint(15, 32) / 100, opacity=draws.randint(50, 130)) for _ in range(_STAR_COUNT)]
    return sprite(name, mid(), SKY, stars, size=FULL, **keys)


def halo(at, radius, colour="#8f7bff", opacity=140, name=None):
    return sprite(name, at, HALO, size=(2 * radius, 2 * radius), color=colour, opacity=opacity)


def panel(name, at, size, *children, **keys):
    return sprite(name, at, _PLATE, *children, size=size, slice=(50, 56), **keys)


def tray(name, at, size, *children, radius=22, fill=WELL, opacity=0.75, **keys):
    """A flat rounded area that sets its children off from what lies behind."""
    side = 2 * radius + 4
    file = picture(f"kit/tray-{radius}-{fill[1:]}-{opacity}.png", side, side,
                   box(side, side, radius, fill, opacity=opacity))
    return sprite(name, at, file, *children, size=size, slice=radius, **keys)


def heading(name, at, text, size=54, **keys):
    return label(name, at, text, size, shadow=INK, **keys)


def note(name, at, text, size=24, **keys):
    return label(name, at, text, size, color=QUIET, **keys)


def digits(name, at, strip, text="0", **keys):
    return node(name, at, type="digits", picture=strip, glyph=GLYPH_SIZES[strip], text=text, **keys)


def page(title, size, close=None, y=0, name="panel"):
    """A titled panel `y` above the middle of the screen and, as its sibling, a close button of that name."""
    width, height = size
    return [panel(name, mid(0, y), size, heading("title", (width / 2, height - 72), title, fit=width - 110)),
            close and close_button(close, mid(width / 2 - 16, y + height / 2 - 16))]


def button_face(colour, size):
    width, height = size
    return picture(f"kit/button-{colour.name}-{width}x{height}.png", width, height,
                   slab(width, height, colour, min(26, height * 0.3), 8 if height >= 76 else 6))


def text_button(name, at, text, colour=GREEN, size=(360, 92), symbol=None, children=(), disabled=None, font_size=None,
                **keys):
    """A raised button. Its caption is the label "caption", with the icon `symbol` before it. A `font_size` caps
    the caption's size, so that a row of buttons can share one."""
    fitting, icon_size = _caption_sizes(text, size, symbol)
    font_size = min(font_size or fitting, fitting)
    ink = {"color": BROWN} if colour == YELLOW else {"shadow": colour.edge}
    return button(name, at, button_face(colour, size),
                  label("caption", mid(icon_size * 0.6, 4), text, font_size, **ink),
                  symbol and icon_sprite("icon", mid(-text_width(text, font_size) / 2 - icon_size * 0.1, 4), symbol,
                                         icon_size),
                  children, disabled=disabled or button_face(GREY, size), **keys)


def text_button_picture(names, text, colour=GREEN, size=(360, 92), symbol=None):
    """Declares a whole `text_button` as one picture, for code that makes its buttons from files."""
    font_size, icon_size = _caption_sizes(text, size, symbol)
    return picture(names, *size, slab(*size, colour, min(26, size[1] * 0.3)),
                   lettering(text, font_size, colour, icon_size * 0.6, -4),
                   icon(symbol, icon_size, -text_width(text, font_size) / 2 - icon_size * 0.1, -4) if symbol else "")


def _caption_sizes(text, size, symbol):
    width, height = size
    icon_size = round(height * 0.5) if symbol else 0
    return fitted(text, min(36, round(height * 0.42)), width - 36 - icon_size * 1.2), icon_size


def round_button_picture(names, symbol, size=80, colour=INDIGO):
    return picture(names, size, size, knob(size, colour), icon(symbol, size * 0.58, y=-2))


def round_button(name, at, symbol, text=None, size=80, colour=INDIGO, children=(), **keys):
    """A round icon button, with the label "caption" below it when there is a text."""
    file = round_button_picture(f"kit/round-{symbol}-{colour.name}-{size}.png", symbol, size, colour)
    return button(name, at, file, text and note("caption", ("50%", -18), text, 20), children, **keys)


def close_button(name, at, **keys):
    return round_button(name, at, "close", size=68, colour=PINK, **keys)


def pill(name, at, symbol, width=160, *children, text=None, **keys):
    """A counter: an icon at the left, and room for a number about mid(18). A `text` makes that the label "value"."""
    value = text is not None and label("value", mid(18), text, 26, fit=width - 64, color=WHITE)
    return tray(name, at, (width, 46), icon_sprite("icon", (28, 23), symbol, 36), value, *children, **keys)


picture("animation/tupian/tsk.png", 54, 54, box(52, 52, 16, WELL, fill_opacity=0.94, stroke=INDIGO.light, stroke_width=2))
