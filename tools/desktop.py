"""Runs the game on a display of its own, and plays it with a real pointer.

Points are design units with y up, as in the game's code.
"""

import os
import struct
import subprocess
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

_DESIGN_WIDTH = 640
_PATIENCE = 60
#: Long enough for the game to see one event before the next.
_PAUSE = 0.06


def wait_until(condition, what):
    deadline = time.monotonic() + _PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(0.002)


class Program:
    """A running program whose output is kept."""

    def __init__(self, command, environment, log):
        self._log = log
        with log.open("w") as file:
            self.process = subprocess.Popen(command, env=environment, stdout=file, stderr=file)

    def log(self):
        return self._log.read_text(errors="replace")

    def wait_for_first_frame(self):
        wait_until(lambda: "first frame" in self.log() or self.process.poll() is not None, "the first frame")
        if self.process.poll() is not None:
            raise RuntimeError(f"it ended with status {self.process.returncode}:\n{self.log()[-1000:]}")
        return self

    def stop(self):
        """Sends SIGTERM, and gives the exit status."""
        self.process.terminate()
        return self.process.wait(_PATIENCE)


class Desktop(ExitStack):
    """A virtual display exactly as large as the game's frame. Whatever runs on it ends with the `with` block."""

    def __init__(self, build, frame="640x1136"):
        super().__init__()
        self.launcher = Path(build).resolve() / "blockyard"
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="blockyard-")))
        self._frame = frame
        self._width, self._height = map(int, frame.split("x"))
        self._started = 0
        server = self.enter_context(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{frame}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.callback(server.terminate)
        self._display = ":" + server.stdout.readline().strip()
        # In a UTF-8 locale the window's title is in a form that xdotool cannot search.
        self.environment = os.environ | {
            "DISPLAY": self._display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy", "LC_ALL": "C"}

    def start(self, *command, environment=None):
        """`environment` is laid over the display's."""
        self._started += 1
        program = Program(command, self.environment | (environment or {}), self.folder / f"{self._started}.log")
        self.callback(program.stop)
        return program

    def start_game(self, screen=None, data=None, settings=""):
        """Returns once the first frame is on the display, which the game's debug log tells."""
        file = self.folder / "settings.txt"
        file.write_text(f"debug_log=true\n{settings}\n")
        options = ["--data-dir", data or self.folder / "data", "--frame", self._frame, "--settings", file]
        return self.start(self.launcher, *options, *(["--open", screen] if screen else [])).wait_for_first_frame()

    def xdotool(self, *words):
        output = subprocess.check_output(["xdotool", *map(str, words)], env=self.environment, text=True)
        time.sleep(_PAUSE)
        return output.strip()

    def move(self, x, y):
        scale = self._width / _DESIGN_WIDTH
        self.xdotool("mousemove", round(x * scale), round(self._height - y * scale))

    def press(self, x, y):
        self.move(x, y)
        self.xdotool("mousedown", 1)

    def release(self):
        self.xdotool("mouseup", 1)

    def click(self, x, y):
        self.press(x, y)
        self.release()

    def drag(self, x, y, to_x, to_y, steps=4):
        self.press(x, y)
        for step in range(1, steps + 1):
            self.move(x + (to_x - x) * step / steps, y + (to_y - y) * step / steps)
        self.release()

    def back(self):
        self.xdotool("search", "--onlyvisible", "--name", "Blockyard", "windowfocus", "--sync")
        self.xdotool("key", "Escape")

    def screenshot(self):
        """Three bytes a pixel, row by row from the top."""
        return _ffmpeg("-f", "x11grab", "-draw_mouse", 0, "-video_size", self._frame, "-i", self._display,
                       "-frames:v", 1, "-f", "rawvideo", "-pix_fmt", "rgb24", "-")

    def colour_at(self, x, y):
        """Red, green and blue of one pixel of the display, counted from its bottom left."""
        return struct.unpack_from("3B", self.screenshot(), 3 * (self._width * (self._height - y) + x))

    def save(self, screenshots, path, columns=4):
        """Writes screenshots side by side into one picture."""
        columns = min(columns, len(screenshots))
        tiles = f"tile={columns}x{-(-len(screenshots) // columns)}:padding=12"
        _ffmpeg("-f", "rawvideo", "-pix_fmt", "rgb24", "-video_size", self._frame, "-i", "-", "-vf", tiles,
                "-frames:v", 1, "-y", path, stdin=b"".join(screenshots))


def _ffmpeg(*words, stdin=b""):
    return subprocess.check_output(["ffmpeg", "-loglevel", "error", *map(str, words)], input=stdin)
