"""The typeface, the dictionary, and lettering that is made into pictures."""

import math

from respack.documents import copy, dictionary, json_file
from respack.pictures import picture
from respack.typeface import installed_font

from .drawing import FONT_FILE, fitted, group, headline, outlined, text_width, words
from .palette import FIVE_COLOURS, INK, PINK, QUIET, WHITE, YELLOW

_DIGITS = "0123456789"
_HEAVY_FROM = 30

#: The glyph size of every digit strip, by its name.
GLYPH_SIZES = {}


def caption(names, text, size, fill=WHITE, heavy=True, canvas=None):
    """Declares a picture of one line of text, just large enough for it unless a `canvas` is given."""
    width, height = canvas or (math.ceil(text_width(text, size) + size * 0.3), math.ceil(size * 1.5))
    return picture(names, width, height, (headline if heavy else words)(text, fitted(text, size, width - 4), fill))


def digit_strip(name, width, height, fill=WHITE, glyphs=_DIGITS + ":", scale=2, rim=0):
    """Declares a strip of glyphs that are each exactly `width` by `height`. A dark `rim` sets them off from blocks."""
    GLYPH_SIZES[name] = (width, height)
    size = min(height * (1.03 if height >= _HEAVY_FROM else 1.12), width * 1.85)
    room = text_width("0", size) + (size * 0.12 if height >= _HEAVY_FROM else 0)
    return _strip(name, glyphs, [width] * len(glyphs), height, size, fill, min(1, width / room), scale, rim)


def bitmap_font(name, size, fill=WHITE, glyphs=_DIGITS + "+-x/:% "):
    """Declares a bitmap font and, beside it, its picture."""
    widths, height = [math.ceil(text_width(glyph, size) + size * 0.14) for glyph in glyphs], math.ceil(size * 1.2)
    strip = _strip(name.rpartition(".")[0] + ".png", glyphs, widths, height, size, fill)
    return json_file(name, {"picture": strip, "height": height, "glyphs": glyphs, "widths": widths}, [strip])


def _strip(name, glyphs, widths, height, size, fill, squeeze=1, scale=2, rim=0):
    draw, lift = (headline, size * 0.05) if height >= _HEAVY_FROM else (words, 0)
    centres = [sum(widths[:i]) + width / 2 - sum(widths) / 2 for i, width in enumerate(widths)]
    return picture(name, sum(widths), height, *(
        group(outlined(glyph, size, INK, INK, rim) if rim else "", draw(glyph, size, fill), x=x, y=-lift,
              scale=f"{squeeze:.3f} 1") for glyph, x in zip(glyphs, centres)),
        scale=scale)


copy("fonts/arial.ttf", FONT_FILE)
copy("fonts/fallback.ttf", installed_font("Droid Sans Fallback"))
copy("fonts/fallback2.ttf", installed_font("DejaVu Sans:style=Bold"))
dictionary(("config/hanzi_config_Z.xml", "config/hanzi_config.xml"))

# The code knows these strips' glyph sizes by heart.
digit_strip("ziti/sz_1.png", 13, 18)
digit_strip("ziti/sz_2.png", 21, 31)
digit_strip("ziti/sz_3.png", 17, 23)
digit_strip("ziti/sz_4.png", 13, 22)
digit_strip("ziti/sz_5.png", 22, 26)
digit_strip("ziti/sz_7.png", 17, 26, QUIET)
digit_strip("ziti/sz_8.png", 17, 26)
digit_strip("ziti/sz_10.png", 17, 26, YELLOW.light)
digit_strip("ziti/sz_11.png", 48, 59, YELLOW.face)
digit_strip("ziti/score.png", 20, 36)
digit_strip("ziti/score_end.png", 30, 48)
digit_strip("ziti/time01.png", 17, 24)
digit_strip("ziti/time02.png", 17, 24, PINK.light)
digit_strip("ziti/txtzuanshi.png", 12, 21)
digit_strip("ziti/fillup/button_add.png", 12, 18)
digit_strip("ziti/new/txt_rank.png", 31, 40)
digit_strip("ziti/new/txt_prop.png", 14, 24)
digit_strip("ziti/new/txt_score.png", 37, 51)
digit_strip("ziti/new/txt_score2.png", 15, 26)
digit_strip("ziti/new/txt_zuanshi.png", 15, 23)
digit_strip("animation/main_hok/moshi/score_end.png", 30, 48)
digit_strip("animation/main_hok/moshi/sz01.png", 16, 24)
digit_strip("animation/main_hok/xydcj/sz_dcj.png", 22, 30)
digit_strip("animation/Fail/jiesuan.png", 122, 172, glyphs=_DIGITS, scale=1)
digit_strip("animation/zozo_old/sz01.png", 12, 20)
digit_strip("animation/zozo_old/sz02.png", 22, 32)
digit_strip("aninmation/fonts/txt_xiangqi.png", 20, 25)
digit_strip("animation/Tglevel/number_01.png", 31, 47)
digit_strip("animation/Tglevel/number_02.png", 31, 47)
for _colour, _short_name in zip(FIVE_COLOURS, ("lan", "lv", "zi", "hong", "huang")):
    digit_strip(f"ziti/fillup/score_{_colour.name}.png", 30, 40, _colour.light, rim=8)
    digit_strip(f"animation/main_hok/ziti/fs_{_short_name}.png", 26, 42, _colour.light)
