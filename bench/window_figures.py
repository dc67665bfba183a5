"""Launch time, memory and idle load of the whole game in a real window, beside a bare Java VM with an SDL window."""

import os
import re
import sys
import time
from pathlib import Path

from desktop import Desktop

LAUNCHES = 7
IDLE_SECONDS = 5
SKIP_TUTORIAL_BUTTON = (512, 454)


def launch_seconds(start):
    began = time.monotonic()
    program = start()
    seconds = time.monotonic() - began
    program.stop()
    return seconds


def resident_megabytes(program):
    return int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{program.process.pid}/status").read_text())[1]) / 1024


def processor_seconds(program):
    fields = Path(f"/proc/{program.process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percent_of_a_core(program):
    before = processor_seconds(program)
    time.sleep(IDLE_SECONDS)
    return 100 * (processor_seconds(program) - before) / IDLE_SECONDS


def report(title, figure, limit, unit, floor=""):
    print(f"{title:<34}{figure:8.1f} {unit:<3} at most {limit:6.1f} {unit:<3} {'ok' if figure <= limit else 'OVER'}  {floor}")


def main(build):
    with Desktop(build) as desktop:
        def start_floor():
            return desktop.start(Path(build) / "bench" / "bare_window").wait_for_first_frame()

        # In turns, so that a busy moment weighs on both.
        launches = [(launch_seconds(start_floor), launch_seconds(desktop.start_game)) for _ in range(LAUNCHES)]
        floor, game = (1000 * min(times) for times in zip(*launches))
        report("Launch to first frame", game, 1.5 * floor, "ms", f"(floor {floor:.1f} ms)")

        # Going straight to a screen runs the preload before the first frame.
        loaded = 1000 * min(launch_seconds(lambda: desktop.start_game("menu")) for _ in range(LAUNCHES))
        report("Preload, with the menu after it", loaded - game, 300, "ms")

        bare = start_floor()
        floor = resident_megabytes(bare)
        bare.stop()
        playing = desktop.start_game("stars")
        time.sleep(IDLE_SECONDS)
        report("Resident memory in play", resident_megabytes(playing), floor + 40, "MB", f"(floor {floor:.1f} MB)")
        playing.stop()

        board = desktop.start_game("square")
        time.sleep(IDLE_SECONDS)
        desktop.click(*SKIP_TUTORIAL_BUTTON)
        time.sleep(IDLE_SECONDS)
        report("Load of a still board", percent_of_a_core(board), 2, "%")
        desktop.xdotool("search", "--onlyvisible", "--name", "Blockyard", "windowunmap", "--sync")
        report("Load in the background", percent_of_a_core(board), 2, "%")


main(sys.argv[1])
