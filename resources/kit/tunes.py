"""The two tunes. A bar is eight steps, and the accompaniment is a pattern laid over the bar's chord."""

from respack.sounds import music, play

from .instruments import BASS, BELL, MARIMBA, PAD, PLUCK, SHAKER, THUD, TICK

#: The bass's root and fifth, then the three notes of the chord.
_CHORDS = {
    "C": "C3 G2 E4 G4 C5",
    "Am": "A2 E2 E4 A4 C5",
    "F": "F2 C3 F4 A4 C5",
    "G": "G2 D3 D4 G4 B4",
    "Em": "E2 B2 E4 G4 B4",
    "Dm": "D3 A2 D4 F4 A4",
}


def _over(chords, pattern):
    return " | ".join(pattern.format(*_CHORDS[chord].split()) for chord in chords.split())


def _stroll():
    """Unhurried, for the menu and Tap & Pop."""
    step = 30 / 100
    verse = "E5 . G5 . A5 G5 E5 . | C5 . E5 . D5 C5 A4 . | C5 . A4 C5 . D5 E5 . | D5 . . . G4 A4 C5 D5 |"
    answer = "E5 . G5 . A5 G5 C6 . | A5 . E5 . G5 E5 C5 . | A4 C5 . E5 . D5 . G4 | C5 . . . . . . . |"
    bridge = ("A5 . . G5 A5 . C6 . | G5 . . E5 D5 . . . | E5 . . D5 E5 . G5 . | E5 . . C5 A4 . . . |"
              "A4 . C5 D5 . E5 D5 . | C5 . D5 E5 . G5 A5 . | G5 . . E5 G5 . A5 . | D5 . . . . . C5 D5 |")
    chords = "C Am F G  C Am G C  F G Em Am  Dm F C G  C Am F G  C Am G C"
    music("video/music.mp3",
          play(MARIMBA, verse + answer + bridge + verse + answer, step),
          play(BELL, verse + answer, step, at=16 * 8 * step, gain=0.16, transpose=12),
          play(PLUCK, _over(chords, ". {2} {3} {4} . {3} {4} {3}"), step, gain=0.2),
          play(PAD, _over(chords, "{2}+{3}+{4} - - - - - - -"), step, gain=0.045),
          play(BASS, _over(chords, "{0} - - {0} {1} - {0} ."), step, gain=0.4),
          play(SHAKER, _over(chords, ". . C8 . . . C8 A7"), step, gain=0.06))


def _rush():
    """Against the clock, for Fill Up."""
    step = 30 / 138
    verse = "A5 . E5 A5 . G5 E5 . | C5 . A4 C5 . D5 E5 . | G5 . E5 G5 . E5 C5 . | D5 D5 . E5 D5 . G5 . |"
    answer = "A5 . E5 A5 . C6 A5 . | C6 . A5 G5 . A5 C6 . | D6 . C6 A5 . G5 E5 G5 | A5 . . . A4 . . . |"
    bridge = ("C6 . . A5 . . G5 A5 | G5 . . D5 . . E5 G5 | E5 . G5 . C6 . D6 . | E6 . D6 C6 A5 . . . |"
              "C6 . . A5 . . G5 A5 | D6 . . A5 . . C6 D6 | E6 . D6 . C6 . A5 . | G5 . E5 . D5 E5 G5 . |")
    chords = "Am F C G  Am F G Am  F G C Am  F Dm Am G  Am F C G  Am F G Am"
    music("video/FillUp/bgm_fillup.mp3",
          play(PLUCK, verse + answer + bridge + verse + answer, step),
          play(BELL, bridge, step, at=8 * 8 * step, gain=0.2),
          play(MARIMBA, _over(chords, ". {2}+{3}+{4} . {2}+{3}+{4} . {2}+{3}+{4} . {3}+{4}"), step, gain=0.14),
          play(BASS, _over(chords, "{0} . {0} {1} {0} . {0} {1}"), step, gain=0.4),
          play(THUD, _over(chords, "A1 . . . A1 . . ."), step, gain=0.55),
          play(TICK, _over(chords, ". . E5 . . . E5 ."), step, gain=0.16),
          play(SHAKER, _over(chords, "A7 C8 A7 C8 A7 C8 A7 C8"), step, gain=0.06))


_stroll()
_rush()
