"""The built game as a player meets it: the launcher, a real window, a real pointer. BLOCKYARD_BUILD names the build."""

import os
import random
import re
import socket
import struct
import subprocess
import threading
import time
import unittest
from pathlib import Path

from desktop import Desktop, wait_until

DIAMONDS_IN_SAVE_FILE = 3380
SQUARE_SCORE_IN_SAVE_FILE = 928
STAR_GAME_IN_SAVE_FILE = 968
STAR_LEVEL_IN_SAVE_FILE = 1372
STAR_SCORE_IN_SAVE_FILE = 1376
START_DIAMONDS = 3
SKIP_BUTTON = (460, 200)
FIRST_SLOT = (118, 130)
PAUSE_SYMBOL = (583, 1092)
EXIT_BUTTON = (320, 395)
COLLECT_BUTTON = (320, 368)
OPENGL_LIBRARY = re.compile(r"/(libGL|libEGL|libGLX|libLLVM)[^/]*$|/dri/", re.MULTILINE)


class Window(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop(os.environ["BLOCKYARD_BUILD"]))
        self.data = self.desktop.folder / "data"

    def launch(self, *options, environment=None):
        return subprocess.run([self.desktop.launcher, "--data-dir", self.data, *options], capture_output=True, text=True,
                              env=environment or self.desktop.environment, timeout=60, check=False)

    def assert_refused(self, result, status, words):
        self.assertEqual(result.returncode, status)
        self.assertRegex(result.stderr, rf"\Ablockyard: .*{words}.*\n\Z")

    def saved(self, offset):
        return struct.unpack_from("<i", (self.data / "savadata.dat").read_bytes(), offset)[0]

    def colour_at(self, x, y):
        return self.desktop.colour_at(x, y)

    def is_dimmed(self, x, y):
        return max(self.colour_at(x, y)) < 100

    def is_green(self, x, y):
        red, green, blue = self.colour_at(x, y)
        return green > 150 and green > red + 50 and green > blue + 30

    def test_a_new_player_collects_the_daily_gift_and_hears_the_game(self):
        sound = self.desktop.folder / "sound.raw"
        self.desktop.environment |= {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(sound)}
        game = self.desktop.start_game()
        self.assertTrue(self.desktop.xdotool("search", "--name", "^Blockyard$"))
        # The menu has a green button in the same place, until the page darkens it.
        wait_until(lambda: self.is_dimmed(5, 1000) and self.is_green(180, COLLECT_BUTTON[1]), "the daily gift")
        self.desktop.click(*COLLECT_BUTTON)
        wait_until(lambda: self.saved(DIAMONDS_IN_SAVE_FILE) == START_DIAMONDS + 10, "the gift to be saved")
        self.assertEqual(game.stop(), 0)
        self.assertNotIn("bad resource", game.log())
        self.assertTrue(any(sound.read_bytes()))

    def test_a_game_closed_after_the_tutorial_goes_on(self):
        game = self.desktop.start_game("square")
        for finger in ((200, 284), (400, 324)):
            wait_until(lambda: self.is_dimmed(*PAUSE_SYMBOL), "the tutorial's hint")
            self.desktop.drag(*FIRST_SLOT, *finger)
            time.sleep(0.3)
        wait_until(lambda: self.saved(SQUARE_SCORE_IN_SAVE_FILE) == 230, "two lines to be cleared")
        self.assertEqual(game.stop(), 0)

        game = self.desktop.start_game("square")
        time.sleep(0.5)
        self.desktop.drag(*FIRST_SLOT, 280, 444)
        wait_until(lambda: self.saved(SQUARE_SCORE_IN_SAVE_FILE) == 260, "the game to go on")
        self.desktop.back()
        wait_until(lambda: self.is_dimmed(*PAUSE_SYMBOL), "the pause page")
        self.assertNotIn("bad resource", game.log())

    def test_a_game_killed_at_any_moment_resumes(self):
        draws = random.Random(os.environ.get("BLOCKYARD_SEED", "1"))
        game = self.desktop.start_game("stars")
        wait_until(lambda: self.is_dimmed(*PAUSE_SYMBOL), "the tutorial")
        self.desktop.click(*SKIP_BUTTON)
        wait_until(lambda: self.saved(STAR_LEVEL_IN_SAVE_FILE) == 1, "a real game")
        score = 0
        for _ in range(4 * int(os.environ.get("BLOCKYARD_LENGTH", "1"))):
            time.sleep(3)
            threading.Timer(draws.uniform(0.5, 2.5), game.process.kill).start()
            while game.process.poll() is None:
                self.desktop.click(draws.randrange(640), draws.randrange(120, 600))
            self.assertEqual((self.data / "savadata.dat").stat().st_size, 3500)
            self.assertRegex((self.data / "UserDefaults.txt").read_text(), r"\A(\S+ \S*\n)+\Z")
            self.assertGreaterEqual(self.saved(STAR_SCORE_IN_SAVE_FILE), score, "the game began anew")
            # A game that has been lost is not resumed.
            score = self.saved(STAR_SCORE_IN_SAVE_FILE) if self.saved(STAR_GAME_IN_SAVE_FILE) else 0
            game = self.desktop.start_game("stars")
        self.assertGreater(self.saved(STAR_SCORE_IN_SAVE_FILE), 0, "nothing was played")

    def test_the_exit_button_ends_the_process(self):
        game = self.desktop.start_game("game-hall")
        self.desktop.click(*EXIT_BUTTON)
        self.assertEqual(game.process.wait(60), 0)

    def test_every_screen_opens_without_a_sound_device(self):
        self.desktop.environment |= {"SDL_AUDIODRIVER": "none", "JAVA_TOOL_OPTIONS": "-Xcheck:jni"}
        screens = self.launch("--open", "list").stdout.split()
        self.assertIn("menu", screens)
        for screen in screens:
            with self.subTest(screen):
                game = self.desktop.start_game(screen)
                time.sleep(0.5)
                pixels = self.desktop.screenshot()
                self.assertEqual(game.stop(), 0, game.log())
                self.assertGreater(len(set(pixels)), 100, "the window is blank")
                self.assertIn("-Xcheck:jni", game.log())
                self.assertNotRegex(game.log(), "bad resource|is missing|WARNING|FATAL|Exception")

    def test_a_silent_server_does_not_hold_up_the_end(self):
        server = self.enterContext(socket.create_server(("127.0.0.1", 0)))
        server.settimeout(60)
        game = self.desktop.start_game("leaderboard", settings=f"leaderboard_server=http://127.0.0.1:{server.getsockname()[1]}")
        self.enterContext(server.accept()[0])
        game.process.terminate()
        self.assertEqual(game.process.wait(5), 0)

    def test_the_software_renderer_loads_no_opengl(self):
        loads_opengl = lambda game: bool(OPENGL_LIBRARY.search(Path(f"/proc/{game.process.pid}/maps").read_text()))
        plain = self.desktop.environment
        # Chosen for a machine without a GPU, asked for by the environment, and by the setting over the environment.
        has_gpu = any(Path("/dev/dri").glob("renderD*"))
        for settings, driver in (("", None), ("", "software"), ("renderer=software", "opengl")):
            if has_gpu and driver is None:
                continue
            with self.subTest(settings=settings, driver=driver):
                self.desktop.environment = plain | ({"SDL_RENDER_DRIVER": driver} if driver else {})
                game = self.desktop.start_game("menu", settings=settings)
                self.assertIn("first frame, drawn with software", game.log())
                self.assertFalse(loads_opengl(game))
                game.stop()
        self.desktop.environment = plain
        game = self.desktop.start_game("menu", settings="renderer=opengl")
        self.assertIn("first frame, drawn with opengl", game.log())
        self.assertTrue(loads_opengl(game))

    def test_a_resized_window_keeps_the_frames_shape(self):
        self.desktop.start_game("menu")
        is_black = lambda x, y: max(self.colour_at(x, y)) == 0
        self.assertFalse(is_black(5, 900))
        window = self.desktop.xdotool("search", "--name", "^Blockyard$")
        # Half as high: the frame is shown at half its size, with black on either side.
        self.desktop.xdotool("windowsize", window, 640, 568)
        wait_until(lambda: is_black(5, 900) and is_black(635, 900), "the frame to shrink")
        self.assertFalse(is_black(320, 900))

    def test_a_second_game_on_the_same_folder_is_refused(self):
        self.desktop.start_game()
        self.assert_refused(self.launch(), 2, "already running")

    def test_without_a_display_it_says_so(self):
        self.assert_refused(self.launch(environment={"XDG_RUNTIME_DIR": str(self.desktop.folder)}), 1, "no display")

    def test_what_cannot_be_used_gets_one_line(self):
        settings = self.desktop.folder / "bad.txt"
        settings.write_text("colour=red\n")
        self.assert_refused(self.launch("--settings", settings), 2, "colour")
        settings.write_text("renderer=crayon\n")
        self.assert_refused(self.launch("--settings", settings), 1, "crayon")
        self.assert_refused(self.launch("--data-dir", settings), 2, "data folder")
        self.assert_refused(self.launch("--fast"), 2, "unknown option")


unittest.main()
