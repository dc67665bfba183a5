"""Finds installed fonts, and measures text in them."""

import struct
from pathlib import Path

from .catalog import ResourceError
from .programs import run


def installed_font(pattern):
    """The file of the font that a fontconfig pattern names."""
    files = sorted(run("fc-list", "--format=%{file}\n", pattern).decode().splitlines())
    if not files:
        raise ResourceError(f"the font {pattern} is not installed")
    return Path(files[0])


class Typeface:
    """The advance widths of a TrueType font."""

    def __init__(self, path):
        self._data = path.read_bytes()
        entries = (self._read("4sIII", 12 + 16 * i) for i in range(self._read("H", 4)[0]))
        self._tables = {tag.decode(): offset for tag, _, offset, _ in entries}
        self._em = self._read("H", self._tables["head"] + 18)[0]
        self._last_metric = self._read("H", self._tables["hhea"] + 34)[0] - 1
        self._glyphs = self._read_glyph_numbers()

    def width(self, text, size):
        glyphs = (min(self._glyphs.get(ord(letter), 0), self._last_metric) for letter in text)
        return sum(self._read("H", self._tables["hmtx"] + 4 * glyph)[0] for glyph in glyphs) * size / self._em

    def _read(self, layout, offset):
        return struct.unpack_from(">" + layout, self._data, offset)

    def _read_glyph_numbers(self):
        """Reads the character map's segmented table (format 4), which covers the basic plane."""
        cmap = self._tables["cmap"]
        tables = (cmap + self._read("I", cmap + 8 + 8 * i)[0] for i in range(self._read("H", cmap + 2)[0]))
        table = next(offset for offset in tables if self._read("H", offset)[0] == 4)
        stride = self._read("H", table + 6)[0]
        glyphs = {}
        for at in range(table + 16, table + 16 + stride, 2):
            last = self._read("H", at - 2)[0]
            first, delta, indirect = (self._read("H", at + stride * column)[0] for column in (1, 2, 3))
            for code in range(first, min(last + 1, 0xFFFF)):
                base = self._read("H", at + 3 * stride + indirect + 2 * (code - first))[0] if indirect else code
                glyphs[code] = (base + delta) & 0xFFFF
        return glyphs
