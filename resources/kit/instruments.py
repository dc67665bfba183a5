"""The instruments that every sound is played on. Tunes keep to C D E G A, so that any two sounds go together."""

from respack.sounds import Instrument

PLUCK = Instrument(partials=((1, 1, 0.4), (2, 0.35, 0.22), (3, 0.15, 0.12), (4, 0.06, 0.07)))
MARIMBA = Instrument(partials=((1, 1, 0.55), (4, 0.22, 0.1), (9.9, 0.04, 0.03)), attack=0.002)
BELL = Instrument(partials=((1, 1, 0.8), (2, 0.3, 0.5), (3.01, 0.14, 0.3), (5.4, 0.06, 0.12)), attack=0.002)
TICK = Instrument(partials=((1, 1, 0.07), (2.4, 0.3, 0.03)), attack=0.001, release=0.01)
POP = Instrument(partials=((1, 1, 0.16), (2, 0.15, 0.07)), attack=0.002, bend=-10, bend_time=0.018)
THUD = Instrument(partials=((1, 1, 0.22), (2, 0.25, 0.1)), attack=0.002, bend=12, bend_time=0.02)
BOOM = Instrument(partials=((1, 1, 0.6),), noise=(0.9, 0.6), bend=22, bend_time=0.07)
WHOOSH = Instrument(noise=(1, 0.5), attack=0.16, release=0.1, bend=-30, bend_time=0.14)
SWOOP = Instrument(partials=((1, 0.4, 0.5),), noise=(0.5, 0.5), attack=0.06, bend=20, bend_time=0.16)
SHAKER = Instrument(noise=(1, 0.08), attack=0.006)
BASS = Instrument(partials=((1, 1, 3), (2, 0.45, 1.2), (3, 0.18, 0.5)), attack=0.008, release=0.06, held=True)
PAD = Instrument(partials=((1, 1, 16), (1.004, 0.6, 16), (2, 0.2, 9)), attack=0.18, release=0.35, held=True)

SCALE = [f"{note}{octave}" for octave in range(4, 8) for note in "CDEGA"]


def run_up(first, count):
    """`count` notes up the scale from `first`, as a score."""
    return " ".join(SCALE[SCALE.index(first) :][:count])
