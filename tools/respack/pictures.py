"""Pictures: SVG in, PNG out."""

import re
import struct
import zlib
from dataclasses import dataclass, replace
from xml.etree import ElementTree

from .catalog import CATALOG, Product, ResourceError, beside_manifest
from .programs import run

_REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')
_OWN_ID = re.compile(r'\bid="([\w-]+)"')
_PNG_HEADER_SIZE = 33
_LARGE_PIXELS = 80_000


@dataclass(frozen=True)
class Picture(Product):
    width: float
    height: float
    drawing: str
    scale: float
    shapes: str = ""
    costly = True

    def resolved(self, catalog):
        return replace(self, shapes="".join(_shapes_used(self.drawing, catalog.shapes).values()))

    def make(self):
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" '
            f'width="{round(self.width * self.scale)}" height="{round(self.height * self.scale)}" '
            f'viewBox="{-self.width / 2} {-self.height / 2} {self.width} {self.height}" '
            f'font-family="Quicksand" font-weight="700" text-anchor="middle" fill="#fff">'
            f"<defs>{self.shapes}</defs>{self.drawing}</svg>"
        )
        png = run("rsvg-convert", stdin=document.encode())
        is_large = self.width * self.height * self.scale**2 > _LARGE_PIXELS
        return _with_scale(_unfiltered(png) if is_large else png, self.scale)


def picture(names, width, height, *drawing, scale=2):
    """Declares a picture of a design size, drawn in SVG about its centre, and returns its name."""
    return CATALOG.add(names, Picture(width, height, "".join(drawing), scale))


def shapes(svg):
    """Makes each element of `svg` available to every picture under its id."""
    for element in ElementTree.fromstring(f"<defs>{svg}</defs>"):
        element.tail = None
        CATALOG.shapes.declare(element.attrib["id"], ElementTree.tostring(element, encoding="unicode"))


def shapes_from(path):
    """`shapes` for the definitions of an SVG file beside the manifest."""
    shapes(re.search(r"<defs>(.*)</defs>", beside_manifest(path).read_text(), re.DOTALL)[1])


def _shapes_used(svg, library, found=None):
    """Only the shapes that a picture uses go into it, so that changing one leaves the other pictures cached."""
    found = {} if found is None else found
    for name in sorted(set(_REFERENCE.findall(svg)) - set(_OWN_ID.findall(svg))):
        if name not in library:
            raise ResourceError(f'there is no shape "{name}"')
        if name not in found:
            found[name] = library[name]
            _shapes_used(library[name], library, found)
    return found


def _unfiltered(png):
    """Undoing a PNG's row filters is most of the time that it takes to load, and flat colours pack well without."""
    return run("ffmpeg", "-loglevel", "error", "-f", "png_pipe", "-i", "-", "-pred", "none", "-f", "image2pipe",
               "-codec", "png", "-", stdin=png)


def _with_scale(png, scale):
    chunk = f"tEXtscale\0{scale:g}".encode()
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:_PNG_HEADER_SIZE] + framed + png[_PNG_HEADER_SIZE:]
