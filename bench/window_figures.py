"""Launch time, memory and idle load of the whole game in a real window, beside a bare Java VM with an SDL window."""

import os
import re
import struct
import sys
import time
from pathlib import Path

from desktop import Desktop, wait_until

LAUNCHES = 7
SETTLING_SECONDS = 5
IDLE_SECONDS = 10
STILL_SECONDS = 5
SKIP_TUTORIAL_BUTTON = (512, 454)

# What a returning player is shown first: the day's gift on the menu, and the tutorial of Tap & Pop.
COLLECT_BUTTON = (320, 368)
SKIP_STARS_TUTORIAL_BUTTON = (460, 200)
PAUSE_SYMBOL = (583, 1092)
DIAMONDS_IN_SAVE_FILE = 3380
STAR_LEVEL_IN_SAVE_FILE = 1372

# The bare program draws with whatever SDL is told; with the software renderer it must also be kept from asking OpenGL
# about the window, as the game does.
FLOOR_ENVIRONMENTS = {
    "opengl": {"SDL_RENDER_DRIVER": "opengl"},
    "software": {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"},
}
# Resident memory in play with OpenGL, measured by this script on the game as it was before it chose the software
# renderer where there is no GPU: 154.8 MB. It may grow no further.
OPENGL_MEMORY_BEFORE = 155
SOFTWARE_MEMORY = 100
# A screen on which little moves may cost this share of it drawn whole.
IDLE_SHARES = {"software": 0.1, "opengl": 0.25}


def launch(start):
    """The seconds to the first frame, and the program, which has ended."""
    began = time.monotonic()
    program = start()
    seconds = time.monotonic() - began
    program.stop()
    return seconds, program


def quickest(launches):
    return 1000 * min(seconds for seconds, _ in launches)


def resident_megabytes(program):
    return int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{program.process.pid}/status").read_text())[1]) / 1024


def processor_seconds(program):
    fields = Path(f"/proc/{program.process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percent_of_a_core(program, seconds):
    before = processor_seconds(program)
    time.sleep(seconds)
    return 100 * (processor_seconds(program) - before) / seconds


def renderer_of(game):
    """What the game says it drew with, which is what counts, whatever it was asked for."""
    return re.search(r"first frame, drawn with (\S+)", game.log())[1]


def report(title, figure, limit, unit, floor=""):
    print(f"{title:<44}{figure:8.1f} {unit:<3} at most {limit:6.1f} {unit:<3} {'ok' if figure <= limit else 'OVER'}  {floor}")


class Figures:
    def __init__(self, desktop, build):
        self.desktop = desktop
        self.floor = Path(build) / "bench" / "bare_window"
        self.returning = desktop.folder / "returning"

    def start_floor(self, renderer):
        return self.desktop.start(self.floor, environment=FLOOR_ENVIRONMENTS[renderer]).wait_for_first_frame()

    def start_game(self, renderer="", screen=None, data=None, region_drawing=True):
        settings = f"renderer={renderer}\nregion_drawing={'true' if region_drawing else 'false'}"
        return self.desktop.start_game(screen, data=data, settings=settings)

    def saved(self, offset):
        return struct.unpack_from("<i", (self.returning / "savadata.dat").read_bytes(), offset)[0]

    def is_dimmed(self, x, y):
        return max(self.desktop.colour_at(x, y)) < 100

    def shows_the_daily_gift(self):
        red, green, blue = self.desktop.colour_at(180, COLLECT_BUTTON[1])
        return self.is_dimmed(5, 1000) and green > 150 and green > red + 50 and green > blue + 30

    def prepare_returning_player(self):
        """Collects the day's gift and passes over the tutorial of Tap & Pop, so that neither is in the way."""
        game = self.start_game(screen="menu", data=self.returning)
        wait_until(self.shows_the_daily_gift, "the daily gift")
        before = self.saved(DIAMONDS_IN_SAVE_FILE)
        self.desktop.click(*COLLECT_BUTTON)
        wait_until(lambda: self.saved(DIAMONDS_IN_SAVE_FILE) > before, "the gift to be saved")
        game.stop()
        game = self.start_game(screen="stars", data=self.returning)
        wait_until(lambda: self.is_dimmed(*PAUSE_SYMBOL), "the tutorial")
        self.desktop.click(*SKIP_STARS_TUTORIAL_BUTTON)
        wait_until(lambda: self.saved(STAR_LEVEL_IN_SAVE_FILE) == 1, "a real game")
        game.stop()

    def launches(self):
        # In turns, so that a busy moment weighs on all three.
        rounds = [(launch(lambda: self.start_floor("opengl")), launch(lambda: self.start_game("opengl")),
                   launch(lambda: self.start_game("software"))) for _ in range(LAUNCHES)]
        floors, opengl_games, games = zip(*rounds)
        floor, opengl, chosen = quickest(floors), quickest(opengl_games), quickest(games)
        ran_opengl, ran = renderer_of(opengl_games[-1][1]), renderer_of(games[-1][1])
        report(f"Launch to first frame, {ran_opengl}", opengl, 1.5 * floor, "ms", f"(floor {floor:.1f} ms, opengl)")
        report(f"Launch to first frame, {ran}", chosen, opengl, "ms", f"(floor {opengl:.1f} ms, the game on {ran_opengl})")

        # Going straight to a screen runs the preload before the first frame.
        loaded = quickest([launch(lambda: self.start_game(screen="menu")) for _ in range(LAUNCHES)])
        report(f"Preload, with the menu after it, {ran}", loaded - chosen, 300, "ms")

    def left_alone(self, renderer):
        """The menu and Tap & Pop as a returning player leaves them, drawn by regions and drawn whole."""
        loads = {}
        for screen in ("menu", "stars"):
            for region_drawing in (True, False):
                game = self.start_game(renderer, screen, self.returning, region_drawing)
                time.sleep(SETTLING_SECONDS)
                if screen == "stars" and region_drawing:
                    megabytes = resident_megabytes(game)
                loads[screen, region_drawing] = percent_of_a_core(game, IDLE_SECONDS), renderer_of(game)
                game.stop()
        floor = self.start_floor(renderer)
        floor_megabytes = resident_megabytes(floor)
        floor.stop()

        ran = loads["stars", True][1]
        limit = SOFTWARE_MEMORY if renderer == "software" else OPENGL_MEMORY_BEFORE
        report(f"Resident memory in play, {ran}", megabytes, limit, "MB", f"(floor {floor_megabytes:.1f} MB, {renderer})")
        share = IDLE_SHARES[renderer]
        for screen, title in (("menu", "The menu"), ("stars", "Tap & Pop")):
            (regions, ran), (whole, ran_whole) = loads[screen, True], loads[screen, False]
            report(f"{title} left alone, {ran}", regions, share * whole, "%",
                   f"(floor {whole:.1f} %, drawn whole, {ran_whole})")

    def still_board(self):
        board = self.start_game(screen="square")
        time.sleep(STILL_SECONDS)
        self.desktop.click(*SKIP_TUTORIAL_BUTTON)
        time.sleep(STILL_SECONDS)
        ran = renderer_of(board)
        report(f"Load of a still board, {ran}", percent_of_a_core(board, STILL_SECONDS), 2, "%")
        self.desktop.xdotool("search", "--onlyvisible", "--name", "Blockyard", "windowunmap", "--sync")
        report(f"Load in the background, {ran}", percent_of_a_core(board, STILL_SECONDS), 2, "%")


def main(build):
    with Desktop(build) as desktop:
        figures = Figures(desktop, build)
        figures.launches()
        figures.prepare_returning_player()
        for renderer in ("software", "opengl"):
            figures.left_alone(renderer)
        figures.still_board()


main(sys.argv[1])
