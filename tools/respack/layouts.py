"""Writes the layouts, animations and particle lists of docs/layouts.md, and checks them on the way."""

from .catalog import ResourceError
from .documents import json_file, property_list

_COMMON_KEYS = "type name tag z position size anchor scale rotation opacity color visible children animations"
_OWN_KEYS = {
    "node": "",
    "color": "",
    "sprite": "picture slice additive",
    "button": "picture pressed disabled slice",
    "label": "text fontSize font align wrap fit shadow outline",
    "digits": "picture glyph first text",
    "bitmapText": "font text",
    "bar": "picture percent",
    "ring": "picture percent",
    "particles": "file",
    "layout": "file loop",
    "list": "gap",
}
_FILE_KEYS = ("picture", "pressed", "disabled", "font", "file")
_ANIMATED_KEYS = "position offset scale rotation opacity color visible picture"
_PARTICLE_KEYS = """textureFileName count duration life lifeVariance spreadX spreadY angle angleVariance speed
    speedVariance gravityX gravityY drag startSize startSizeVariance endSize rotationVariance spin spinVariance
    startColor endColor palette fade additive"""

FULL = ("100%", "100%")


def mid(x=0, y=0):
    """A position counted from the middle of the parent."""
    return f"50%{x:+g}", f"50%{y:+g}"


def top(x, down):
    """A position `down` below the top of the parent."""
    return x, f"100%{-down:+g}"


def node(name=None, at=None, *children, **keys):
    """A node of any `type`. A child may also be a list of nodes, or None for none."""
    keys = {"name": name, "position": at, **keys, "children": _flattened(children) or None}
    written = {key: value for key, value in keys.items() if value is not None}
    _check_keys(written, f"{_COMMON_KEYS} {_OWN_KEYS[keys.get('type', 'node')]}")
    return written


def sprite(name, at, picture, *children, **keys):
    return node(name, at, *children, type="sprite", picture=picture, **keys)


def button(name, at, picture, *children, **keys):
    return node(name, at, *children, type="button", picture=picture, **keys)


def label(name, at, text, size=28, **keys):
    return node(name, at, type="label", text=text, fontSize=size, **keys)


def emitter(name, at, file, **keys):
    return node(name, at, type="particles", file=file, **keys)


def include(name, at, file, **keys):
    return node(name, at, type="layout", file=file, **keys)


def animation(tracks, loop=None, duration=None):
    for track in tracks.values():
        _check_keys(track, _ANIMATED_KEYS)
    keys = {"tracks": tracks, "loop": loop, "duration": duration}
    return {key: value for key, value in keys.items() if value is not None}


def layout(names, *children, name=None, animations=None, **keys):
    """Declares a layout, an armature or a skeleton; `keys` are its root's."""
    root = node(name, None, *children, animations=animations, **keys)
    nodes = list(_walk(root))
    tracks = [item for each in (animations or {}).values() for item in each["tracks"].items()]
    known = {"", *(each.get("name") for each in nodes)}
    for path, _ in tracks:
        if not known.issuperset(path.split("/")):
            raise ResourceError(f'{names}: no node is called "{path}"')
    uses = [each[key] for each in nodes for key in _FILE_KEYS if key in each]
    return json_file(names, root, uses + [key[1] for _, track in tracks for key in track.get("picture", ())])


def particles(names, base, **overrides):
    """Declares a particle list: the keys of `base`, but for the `overrides`."""
    keys = base | overrides
    _check_keys(keys, _PARTICLE_KEYS)
    return property_list(names, keys, [keys["textureFileName"]])


def frame_sheet(names, frames):
    """Declares a sprite-frame sheet from each frame's (x, y, width, height)."""
    sides = ("x", "y", "width", "height")
    return property_list(names, {"frames": {name: dict(zip(sides, frame)) for name, frame in frames.items()}})


def _check_keys(keys, allowed):
    if unknown := sorted(keys.keys() - set(allowed.split())):
        raise ResourceError(f"unknown key {', '.join(unknown)} in {keys}")


def _flattened(children):
    nodes = []
    for child in children:
        nodes += [child] if isinstance(child, dict) else _flattened(child or ())
    return nodes


def _walk(root):
    yield root
    for child in root.get("children", ()):
        yield from _walk(child)
