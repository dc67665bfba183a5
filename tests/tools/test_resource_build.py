"""The resource build, run on small sources of its own."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "build_resources.py"
IMPORTS = "".join(f"from respack.{module} import *\n" for module in ("documents", "layouts", "pictures"))


class ResourceBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.files = self.folder / "files"
        (self.folder / "sources" / "area").mkdir(parents=True)

    def build(self, declarations, **environment):
        (self.folder / "sources/area/manifest.py").write_text(IMPORTS + declarations)
        command = [sys.executable, "-B", BUILD, "--sources", self.folder / "sources", "--cache", self.folder / "cache",
                   "--into", self.files]
        return subprocess.run(command, capture_output=True, text=True, env=os.environ | environment, check=False)

    def test_a_picture_has_twice_its_size_and_says_so(self):
        self.build('picture(("a.png", "other/b.png"), 30, 20)')
        png = (self.files / "a.png").read_bytes()
        self.assertEqual(struct.unpack_from(">II", png, 16), (60, 40))
        self.assertIn(b"tEXtscale\x002", png)
        self.assertEqual((self.files / "other/b.png").read_bytes(), png)

    def test_a_picture_is_rendered_again_only_when_a_shape_that_it_uses_changes(self):
        source = """shapes('<circle id="used" r="{}"/><circle id="unused" r="{}"/>')
picture("a.png", 8, 8, '<use href="#used"/>')"""
        self.build(source.format(1, 1))
        self.assertEqual(self.build(source.format(1, 2), PATH="/nowhere").stderr, "")
        self.assertIn("rsvg-convert is not installed", self.build(source.format(2, 2), PATH="/nowhere").stderr)

    def test_a_table_ends_every_line_in_cr_lf_and_what_is_no_longer_declared_goes(self):
        (self.folder / "sources/area/t.csv").write_text("a,b\n1,2")
        self.build('plain("old.txt", "x")')
        self.build('table("t.csv", "t.csv")')
        self.assertEqual({path.name: path.read_bytes() for path in self.files.iterdir()}, {"t.csv": b"a,b\r\n1,2\r\n"})

    def test_mistakes_stop_the_build(self):
        for declarations, message in (
            ('plain("a", "1")\nplain("a", "2")', "already declared"),
            ('layout("a", sprite("s", None, "lost.png"))', "nothing declares lost.png"),
            ('layout("a", node(colour=1))', "unknown key colour"),
            ('layout("a", animations={"x": animation({"ghost": {}})})', 'no node is called "ghost"'),
            ("""picture("a", 1, 1, '<use href="#lost"/>')""", 'no shape "lost"'),
        ):
            with self.subTest(message):
                result = self.build(declarations)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


unittest.main()
