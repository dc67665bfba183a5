#!/usr/bin/env python3
"""Builds the files of the resource package from their sources. See docs/resources.md."""

import argparse
import re
import sys
from pathlib import Path

from respack import build, catalog
from respack.contact_sheet import contact_sheet
from respack.pictures import Picture


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=Path(__file__).resolve().parent.parent / "resources")
    parser.add_argument("--cache", type=Path, default=build.default_cache())
    parser.add_argument("--only", default="", metavar="REGEX", help="what to list or show, by name or declaring file")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--into", type=Path, metavar="FOLDER", help="write all the files there, and remove any others")
    action.add_argument("--sheet", type=Path, metavar="PNG", help="show the pictures on one sheet")
    action.add_argument("--list", action="store_true", help="print each name and where it is declared")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    declared = catalog.load(arguments.sources)
    products = declared.products()
    lines = {name: f"{name}  {declared.files.origins[name]}" for name in products}
    chosen = [name for name, line in lines.items() if re.search(arguments.only, line)]
    if arguments.into:
        build.lay_out(products, build.make_all(products, arguments.cache), arguments.into)
    elif arguments.sheet:
        pictures = {name: products[name] for name in chosen if isinstance(products[name], Picture)}
        arguments.sheet.write_bytes(contact_sheet(pictures, build.make_all(pictures, arguments.cache)))
    else:
        print(*(lines[name] for name in chosen), sep="\n")


if __name__ == "__main__":
    try:
        main()
    except catalog.ResourceError as error:
        sys.exit(f"error: {error}")
