"""Many pictures side by side with their names, for looking them over."""

from base64 import b64encode
from html import escape

from .pictures import Picture

_WIDTH = 1400
_GAP = 14
_NAME_SIZE = 11


def contact_sheet(pictures, contents):
    drawing, x, y, row_height = [], _GAP, _GAP, 0
    for name, picture in pictures.items():
        label = name.rpartition("/")[2].removesuffix(".png")
        width = max(picture.width, len(label) * _NAME_SIZE * 0.55)
        if x + width > _WIDTH:
            x, y, row_height = _GAP, y + row_height + 2 * _GAP, 0
        drawing.append(
            f'<text x="{x}" y="{y + _NAME_SIZE}" font-size="{_NAME_SIZE}" text-anchor="start">{escape(label)}</text>'
            f'<image x="{x}" y="{y + _GAP}" width="{picture.width}" height="{picture.height}" '
            f'href="data:image/png;base64,{b64encode(contents[name]).decode()}"/>'
        )
        x, row_height = x + width + _GAP, max(row_height, picture.height)
    height = y + row_height + 2 * _GAP
    page = f'<rect width="{_WIDTH}" height="{height}" fill="#2c2a6e"/>{"".join(drawing)}'
    return Picture(_WIDTH, height, f'<g transform="translate({-_WIDTH / 2} {-height / 2})">{page}</g>', 1).make()
