"""Pieces of SVG in the game's style. Each is drawn about (x, y), and y grows downwards."""

import math
from html import escape

from respack.pictures import shapes, shapes_from
from respack.typeface import Typeface, installed_font

from .palette import BROWN, CELL, GREY, INDIGO, INK, NINE_COLOURS, PANEL, RIM, SHADOW, SILVER, WELL, WHITE, YELLOW

FONT_FILE = installed_font("Quicksand:weight=200")
text_width = Typeface(FONT_FILE).width

_CAPITAL_HEIGHT = 0.7
_HEXAGON = "M0-32 28-16V16L0 32-28 16V-16z"
_HEXAGON_FACE = "M0-32 28-16V12L0 27-28 12V-16z"

shapes_from("shapes.svg")
for _colour in (*NINE_COLOURS, SILVER, INDIGO, GREY):
    shapes(f'<linearGradient id="{_colour.name}-face" x2="0" y2="1"><stop stop-color="{_colour.light}"/>'
           f'<stop offset=".6" stop-color="{_colour.face}"/></linearGradient>')


def element(tag, *content, **attributes):
    """Any SVG element; `stroke_width` stands for stroke-width."""
    written = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f'<{tag}{written}>{"".join(content)}</{tag}>'


def group(*content, x=0, y=0, scale=1, rotate=0, **attributes):
    return element("g", *content, transform=f"translate({x} {y}) rotate({rotate}) scale({scale})", **attributes)


def use(shape, x=0, y=0, scale=1, **attributes):
    """A shared shape, such as those of shapes.svg."""
    return group(f'<use href="#{shape}"/>', x=x, y=y, scale=scale, **attributes)


def icon(name, size=48, x=0, y=0, **attributes):
    """An icon of shapes.svg that fits a square of `size`."""
    return use(f"icon-{name}", x, y, size / 48, **attributes)


def box(width, height, radius=0, fill=WHITE, x=0, y=0, **attributes):
    return element("rect", x=x - width / 2, y=y - height / 2, width=width, height=height, rx=radius, fill=fill,
                   **attributes)


def disc(radius, fill=WHITE, x=0, y=0, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def stroke(path, colour=WHITE, width=4, fill="none", **attributes):
    return element("path", d=path, fill=fill, stroke=colour, stroke_width=width, stroke_linecap="round",
                   stroke_linejoin="round", **attributes)


def polar(radius, degrees):
    """The point that far from the centre, clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def wedge(radius, start, end, fill=WHITE, **attributes):
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return element("path", d=f"M0 0L{x0} {y0}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1} {y1}z", fill=fill,
                   **attributes)


def glow(radius, colour="#8f7bff", opacity=0.55, x=0, y=0):
    """A light that fades to nothing at `radius`."""
    name = f"glow-{colour[1:]}"
    shapes(f'<radialGradient id="{name}"><stop stop-color="{colour}"/>'
           f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    return disc(radius, f"url(#{name})", x, y, opacity=opacity)


def words(text, size, fill=WHITE, x=0, y=0, **attributes):
    """A line of text whose capitals are centred on y."""
    return element("text", escape(text), x=x, y=y + size * _CAPITAL_HEIGHT / 2, font_size=size, fill=fill, **attributes)


def outlined(text, size, fill, outline, thickness, x=0, y=0):
    return words(text, size, outline, x, y, stroke=outline, stroke_width=thickness, stroke_linejoin="round") + (
        words(text, size, fill, x, y))


def headline(text, size, fill=WHITE, x=0, y=0):
    """Heavy lettering over a dark shadow, as in titles and scores."""
    return outlined(text, size, INK, INK, size * 0.17, x, y + size * 0.07) + (
        outlined(text, size, fill, fill, size * 0.04, x, y))


def lettering(text, size, colour, x=0, y=0):
    """Text that reads well on a face of `colour`."""
    if colour == YELLOW:
        return words(text, size, BROWN, x, y)
    return outlined(text, size, colour.edge, colour.edge, size * 0.14, x, y + size * 0.055) + words(text, size, WHITE, x, y)


def fitted(text, size, width):
    """`size`, or less where the text would be wider than `width`."""
    return min(size, round(size * width / max(text_width(text, size), 1), 1))


def slab(width, height, colour, radius=26, depth=8, x=0, y=0):
    """A raised, rounded face over its darker edge: the body of a button."""
    return box(width, height, radius, colour.edge, x, y) + (
        box(width, height - depth, radius, colour.gradient, x, y - depth / 2))


def knob(size, colour=INDIGO, x=0, y=0):
    """A raised disc that fits a square of `size`, with its face centred 2 above y."""
    return disc(size / 2 - 2, colour.edge, x, y + 2) + disc(size / 2 - 2, colour.face, x, y - 2)


def plate(width, height, radius=44, fill=PANEL, x=0, y=0):
    """The panel of a page."""
    return box(width, height - 8, radius, SHADOW, x, y + 4) + (
        box(width - 3, height - 13, radius, fill, x, y - 5, stroke=RIM, stroke_width=3))


def mark(colour, size=64, x=0, y=0, **attributes):
    """The mark that a block of this colour and size carries."""
    return use(f"mark-{colour.mark}", x, y, size / 64, **attributes)


def block(colour, size=64, x=0, y=0, look="normal", **attributes):
    """A square block that fills a cell of `size`. Its look is "normal", "dimmed" or "lit"."""
    shine = stroke("M-22-19q1-4 6-4h12", width=3, stroke_opacity=0.6)
    body = slab(60, 60, colour, 12, 6) + shine + mark(colour, y=-2, opacity=0.62)
    overlay = {
        "normal": "",
        "dimmed": box(60, 60, 12, WELL, opacity=0.62),
        "lit": box(60, 60, 13, fill_opacity=0.28, stroke=WHITE, stroke_width=4) + mark(colour, 74, y=-2),
    }[look]
    return group(body, overlay, x=x, y=y, scale=size / 64, **attributes)


def cell(size=64, x=0, y=0, fill=CELL):
    """An empty square cell."""
    return group(box(58, 58, 10, fill), x=x, y=y, scale=size / 64)


def hex_cell(width=66, x=0, y=0, fill=WELL, **attributes):
    """An empty hexagon that stands on a corner; it is 1.12 times as high as it is wide."""
    return group(stroke(_HEXAGON, fill, 9, fill), x=x, y=y, scale=width / 66, **attributes)


def hex_block(colour, width=66, x=0, y=0, **attributes):
    face = stroke(_HEXAGON_FACE, colour.gradient, 9, colour.gradient)
    return group(hex_cell(fill=colour.edge), face, mark(colour, y=-3, opacity=0.62), x=x, y=y, scale=width / 66,
                 **attributes)
