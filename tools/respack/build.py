"""Makes the products, through a cache that all checkouts share, and lays them out as a folder."""

import hashlib
import inspect
import os
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path

from .catalog import Alias, ResourceError


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "blockyard" / "resources"


def make_all(products, cache_folder):
    """The bytes of every product but the aliases, by name."""
    cache_folder.mkdir(parents=True, exist_ok=True)
    places = {name: cache_folder / _address(product) for name, product in products.items() if product.costly}
    missing = {place: name for name, place in places.items() if not place.exists()}
    if missing:
        with ProcessPoolExecutor() as pool:
            for job in [pool.submit(_make_into, place, name, products[name]) for place, name in missing.items()]:
                job.result()
    return {name: places[name].read_bytes() if product.costly else product.make()
            for name, product in products.items() if not isinstance(product, Alias)}


def lay_out(products, contents, folder):
    """Makes `folder` hold exactly the package's files. An alias is a second link to its original."""
    for path in [path for path in folder.rglob("*") if path.is_file()]:
        name = path.relative_to(folder).as_posix()
        if contents.get(name) != path.read_bytes():
            path.unlink()
    for name in [*contents, *(products.keys() - contents.keys())]:
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if name not in contents:
            path.hardlink_to(folder / _original(name, products))
        elif not path.exists():
            path.write_bytes(contents[name])


def _original(name, products):
    while isinstance(products[name], Alias):
        name = products[name].original
    return name


def _address(product):
    """A product is remade when its recipe or the code that follows the recipe changes."""
    return hashlib.sha256(_maker_source(type(product)) + repr(product).encode()).hexdigest()


@cache
def _maker_source(kind):
    return Path(inspect.getfile(kind)).read_bytes()


def _make_into(place, name, product):
    try:
        content = product.make()
    except ResourceError as error:
        raise ResourceError(f"{name}: {error}") from None
    # Another build may be making the same file, so it appears whole or not at all.
    with tempfile.NamedTemporaryFile(dir=place.parent, delete=False) as file:
        file.write(content)
    os.replace(file.name, place)
