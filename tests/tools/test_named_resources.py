"""Every package name that the code spells out whole is declared under resources/.

The play tests hear of a missing file only on the paths that they walk; this finds one on any path. Names that the
code puts together from parts or numbers are left to those tests.
"""

import re
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CODE = ("app", "engine", "game", "host", "sdk")
# A raw string, a comment, a character or a string: only the last is kept, so that a quote in any other is no string.
TOKENS = re.compile(r'R"\((.*?)\)"|//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'|"((?:[^"\\\n]|\\.)*)"', re.DOTALL)
# A name in a folder, with the ending of a kind of file that the package holds.
PACKAGE_NAME = re.compile(r"[\w.-]+(/[\w.-]+)+\.(png|csb|plist|json|exportjson|mp3|ogg|wav|csv|txt|xml|tmx|fnt|ttf)",
                          re.I)


def names_in_code():
    """Each name with the first place that spells it."""
    names = {}
    for folder in CODE:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".java"):
                continue
            text = path.read_text()
            for token in TOKENS.finditer(text):
                if token.group(2) is not None and PACKAGE_NAME.fullmatch(token.group(2)):
                    line = text.count("\n", 0, token.start()) + 1
                    names.setdefault(token.group(2), f"{path.relative_to(ROOT)}:{line}")
    return names


def declared_names():
    listing = subprocess.run([sys.executable, "-B", ROOT / "tools/build_resources.py", "--list"], capture_output=True,
                             text=True, check=True).stdout
    return {line.split()[0] for line in listing.splitlines()}


class NamedResources(unittest.TestCase):
    def test_every_name_that_the_code_spells_out_is_in_the_package(self):
        names, declared = names_in_code(), declared_names()
        self.assertIn("fonts/arial.ttf", names, "the scan finds no names at all")
        missing = [f"{where}: {name}" for name, where in sorted(names.items()) if name not in declared]
        self.assertEqual(missing, [], "nothing under resources/ declares these")


unittest.main()
