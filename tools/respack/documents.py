"""The files that are text: tables, lists, property lists and JSON."""

import json
import plistlib
import posixpath
from dataclasses import dataclass

from .catalog import CATALOG, Alias, Bytes, Product, beside_manifest
from .sounds import Sound


@dataclass(frozen=True)
class Document(Product):
    """Text that may name other files of the package."""

    content: bytes
    names: tuple

    def references(self):
        return self.names

    def make(self):
        return self.content


@dataclass(frozen=True)
class Dictionary(Product):
    def resolved(self, catalog):
        return Bytes(plistlib.dumps(dict(catalog.texts)))


@dataclass(frozen=True)
class SoundList(Product):
    folder: str

    def resolved(self, catalog):
        paths = [posixpath.split(name) for name, product in catalog.files.items() if isinstance(product, Sound)]
        return Bytes(_with_crlf(sorted(name for folder, name in paths if folder == self.folder)))


def alias(name, original):
    """Declares another name for a file."""
    return CATALOG.add(name, Alias(original))


def plain(names, content):
    """Declares a file that holds `content` as it stands."""
    return CATALOG.add(names, Bytes(content.encode()))


def copy(names, path):
    """Declares a file that is a copy of one beside the manifest."""
    return CATALOG.add(names, Bytes(beside_manifest(path).read_bytes()))


def table(names, path):
    """Like `copy`, but every line ends in CR LF, the last one too."""
    return CATALOG.add(names, Bytes(_with_crlf(beside_manifest(path).read_text().splitlines())))


def texts(**entries):
    """Adds texts to the game's dictionary."""
    for key, text in entries.items():
        CATALOG.texts.declare(key, text)


def dictionary(names):
    """Declares the property list of all `texts`."""
    return CATALOG.add(names, Dictionary())


def sound_list(name):
    """Declares the list of the sounds that lie in the same folder."""
    return CATALOG.add(name, SoundList(posixpath.dirname(name)))


def property_list(names, content, uses=()):
    return CATALOG.add(names, Document(plistlib.dumps(content), tuple(uses)))


def json_file(names, content, uses=()):
    return CATALOG.add(names, Document(json.dumps(content, separators=(",", ":")).encode(), tuple(uses)))


def _with_crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode()
