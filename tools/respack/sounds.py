"""Sounds: notes are synthesised here, and SoX adds the room and encodes them."""

import math
import random
import re
from array import array
from dataclasses import dataclass
from functools import cache
from operator import add

from .catalog import CATALOG, Product, ResourceError
from .programs import run

_RATE = 44100
_RAW = ("-t", "f32", "-r", _RATE)
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_EFFECT_LOUDNESS = -17  # dB of the loudest tenth of a second
_MUSIC_LOUDNESS = -25
_PEAK = 0.7
_ROOM_TAIL = 0.2


@dataclass(frozen=True)
class Instrument:
    """A note is a sum of partials and filtered noise under one envelope. Times are in seconds."""

    partials: tuple = ()  #: (multiple of the pitch, strength, time in which it dies away)
    noise: tuple = ()  #: (strength, time in which it dies away); the pitch is where the noise is cut off
    attack: float = 0.004
    release: float = 0.03
    held: bool = False  #: sounds for as long as the note is written, where the others ring out
    bend: float = 0  #: semitones off the pitch at which it starts
    bend_time: float = 0.03


@dataclass(frozen=True)
class Voice:
    instrument: Instrument
    notes: tuple  #: (start, length, pitch as a MIDI number)
    length: float
    gain: float


def play(instrument, score, step=0.07, at=0, gain=1, transpose=0):
    """A line of notes, one every `step` seconds: "C5 E5+G5 - . A#4" has a chord, a tie and a rest; "|" is a bar line."""
    notes, sounding = [], []
    words = score.replace("|", " ").split()
    for beat, word in enumerate(words):
        if word != "-":
            sounding = [[at + beat * step, 0, _pitch(name) + transpose] for name in word.split("+") if name != "."]
            notes += sounding
        for note in sounding:
            note[1] += step
    return Voice(instrument, tuple(map(tuple, notes)), at + len(words) * step, gain)


@dataclass(frozen=True)
class Sound(Product):
    voices: tuple
    encoding: tuple
    loudness: float
    room: float
    loop: bool
    costly = True

    def make(self):
        samples = self._looped() if self.loop else self._one_shot()
        gain = min(10 ** (self.loudness / 20) / _loudest_stretch(samples), _PEAK / max(map(abs, samples)))
        return run("sox", "-R", *_RAW, "-c", 2, "-", *self.encoding, "-", "vol", gain, stdin=samples.tobytes())

    def _one_shot(self):
        tail = _ROOM_TAIL if self.room else 0.01
        return self._in_room(_mix(self.voices) + [0] * round(tail * _RATE), "reverse", "fade", "h", tail, "reverse")

    def _looped(self):
        """What rings past the end is laid over the start, and the room has already heard the loop once."""
        length = round(max(voice.length for voice in self.voices) * _RATE)
        mixed, loop = _mix(self.voices), [0] * length
        for start in range(0, len(mixed), length):
            _add_into(loop, 0, mixed[start : start + length])
        lead_in = loop[-2 * _RATE :]
        return self._in_room(lead_in + loop, "trim", f"{len(lead_in)}s")

    def _in_room(self, mono, *effects):
        headroom = 0.25 / max(map(abs, mono))
        dry = array("f", (sample * headroom for sample in mono)).tobytes()
        room = ("reverb", self.room, 60, 55, 80, 8, -4) if self.room else ()
        return array("f", run("sox", "-R", *_RAW, "-c", 1, "-", *_RAW, "-", "channels", 2, *room, *effects, stdin=dry))


def sound(names, *voices, level=0, room=25, loop=False):
    """Declares an effect. All come out equally loud, give or take `level` decibels."""
    return _declare(names, voices, _EFFECT_LOUDNESS + level, room, loop)


def music(names, *voices):
    """Declares a track that loops after its longest voice."""
    return _declare(names, voices, _MUSIC_LOUDNESS, room=45, loop=True)


def _declare(names, voices, loudness, room, loop):
    # MP3 pads both ends with silence, which a loop cannot have.
    encoding = ("-t", "ogg", "-C", 3) if loop else ("-t", "mp3", "-C", 128)
    return CATALOG.add(names, Sound(voices, encoding, loudness, room, loop))


def _pitch(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ResourceError(f'"{name}" is not a note')
    return _SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def _mix(voices):
    mixed = []
    for voice in voices:
        for start, length, pitch in voice.notes:
            note = _note(voice.instrument, pitch, length if voice.instrument.held else 0, voice.gain)
            _add_into(mixed, round(start * _RATE), note)
    return mixed


def _add_into(samples, start, more):
    end = start + len(more)
    samples.extend([0] * (end - len(samples)))
    samples[start:end] = map(add, samples[start:end], more)


@cache
def _note(instrument, pitch, held_for, gain):
    ring = max(part[-1] for part in (*instrument.partials, instrument.noise) if part)
    length = held_for + instrument.release if held_for else ring
    times = [i / _RATE for i in range(round(length * _RATE))]
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    steps = [math.tau * frequency / _RATE * 2 ** (instrument.bend / 12 * math.exp(-t / instrument.bend_time))
             for t in times]
    samples = [0] * len(times)
    for multiple, strength, decay in instrument.partials:
        if frequency * multiple < _RATE / 2.5:
            _add_into(samples, 0, _dying(_sine(steps, multiple), times, strength, decay))
    if instrument.noise:
        _add_into(samples, 0, _dying(_noise(steps), times, *instrument.noise))
    return [sample * gain * min(1, t / instrument.attack, (length - t) / instrument.release)
            for sample, t in zip(samples, times)]


def _dying(wave, times, strength, decay):
    return [sample * strength * math.exp(-5 * t / decay) for sample, t in zip(wave, times)]


def _sine(steps, multiple):
    phase = 0
    for step in steps:
        yield math.sin(phase * multiple)
        phase += step


def _noise(steps):
    """White noise through a resonant band-pass filter that follows the pitch."""
    draws, low, band = random.Random(1), 0, 0
    for step in steps:
        tuning = min(step, 1)
        low += tuning * band
        band += tuning * (draws.uniform(-1, 1) - low - 0.8 * band)
        yield band / math.sqrt(tuning)


def _loudest_stretch(samples):
    size = 2 * _RATE // 10
    energies = (sum(x * x for x in samples[start : start + size]) for start in range(0, len(samples), size // 2))
    return math.sqrt(max(energies) / size)
