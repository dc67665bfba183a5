"""What the package holds: every name, the product behind it, and where it was declared."""

import importlib
import inspect
import sys
from dataclasses import dataclass
from pathlib import Path


class ResourceError(Exception):
    """A mistake in the sources, worded for whoever wrote them."""


class Product:
    """The recipe for one file. Its repr names everything that the bytes depend on."""

    #: Whether making it takes long enough to be worth a place in the cache.
    costly = False

    def resolved(self, catalog):
        """This recipe with whatever it takes from other declarations filled in."""
        return self

    def references(self):
        """The package names that the file points to."""
        return ()

    def make(self):
        raise NotImplementedError


@dataclass(frozen=True)
class Bytes(Product):
    content: bytes

    def make(self):
        return self.content


@dataclass(frozen=True)
class Alias(Product):
    original: str

    def references(self):
        return (self.original,)


class Registry(dict):
    """A dictionary in which a key may be declared twice only with the same value."""

    def __init__(self, noun):
        super().__init__()
        self._noun = noun
        self.origins = {}

    def declare(self, key, value):
        if self.setdefault(key, value) != value:
            raise ResourceError(f'{_origin()}: the {self._noun} "{key}" is already declared at {self.origins[key]}')
        if key not in self.origins:
            self.origins[key] = _origin()


class Catalog:
    def __init__(self):
        self.files = Registry("file")
        self.shapes = Registry("shape")
        self.texts = Registry("text")

    def add(self, names, product):
        """Declares a file. Of several names the first is the file's and the rest are its aliases."""
        name, *aliases = [names] if isinstance(names, str) else names
        self.files.declare(name, product)
        for alias in aliases:
            self.files.declare(alias, Alias(name))
        return name

    def products(self):
        """Every file's finished recipe by name, once all that the files point to is known to exist."""
        products = {}
        for name, product in sorted(self.files.items()):
            try:
                products[name] = product.resolved(self)
                if missing := sorted(set(product.references()) - self.files.keys()):
                    raise ResourceError(f"nothing declares {', '.join(missing)}")
            except ResourceError as error:
                raise ResourceError(f"{self.files.origins[name]}: {name}: {error}") from None
        return products


CATALOG = Catalog()


def load(sources):
    """Runs every module of every area under `sources`, which fills the catalog."""
    sys.path.insert(0, str(sources))
    for path in sorted(sources.glob("*/*.py")):
        importlib.import_module(f"{path.parent.name}.{path.stem}".removesuffix(".__init__"))
    return CATALOG


def _declaring_frame():
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame


def _origin():
    frame = _declaring_frame()
    return f"{frame.f_code.co_filename}:{frame.f_lineno}"


def beside_manifest(path):
    """Where `path` lies when it is read from the folder of the module that is being run."""
    return Path(_declaring_frame().f_code.co_filename).parent / path
