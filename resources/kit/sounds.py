"""Every sound effect, in one place so that they are tuned against each other."""

from respack.documents import sound_list
from respack.sounds import play, sound

from .instruments import BELL, BOOM, MARIMBA, PLUCK, POP, SCALE, SHAKER, SWOOP, THUD, TICK, WHOOSH, run_up

sound_list("video/LIST.TXT")
sound_list("video/FillUp/LIST.TXT")

# Handling
sound("video/tap.mp3", play(POP, "G5"), play(TICK, "G6", gain=0.2), level=-4, room=0)
sound("video/drop-drag.mp3", play(THUD, "G3"), play(MARIMBA, "C5", gain=0.45), level=-1, room=0)
sound("video/drop-Ziderir.mp3", play(THUD, "E3"), play(TICK, "E5", gain=0.35), level=-1, room=0)
sound("video/dropwrong-drag.mp3", play(PLUCK, "E4 C4", 0.09), level=-4, room=0)
sound("video/qiehuan.mp3", play(WHOOSH, "A6"), play(PLUCK, "E5 A5", at=0.12, gain=0.4), level=-2)

# Clearing
sound("video/eliminate.mp3", play(MARIMBA, run_up("G5", 5), 0.045), play(WHOOSH, "C7", gain=0.5))
for number, note in enumerate(("C5", "D5", "E5", "G5"), 1):
    sound(f"video/pop{number}.mp3", play(POP, note), play(PLUCK, note, gain=0.3, transpose=12), level=-3, room=0)
sound(("video/pop_1.mp3", "video/pop_1.wav"), play(POP, "C5 G5 E5 C6", 0.03), play(THUD, "C3"))
sound("video/boom.mp3", play(BOOM, "A2"), level=1)
sound("video/shandian.mp3", play(SHAKER, "A7 E6 . C7 G7 . D6 A6 E7 . G6 C7", 0.04),
      play(TICK, "A5 E6 C6 G6 D6 A6 A5 G6 C6 E6 D6 A6", 0.04, gain=0.5), level=-6, room=0, loop=True)
sound("video/Props_Rainbow.mp3", play(BELL, run_up("C5", 10), 0.045), play(WHOOSH, "C7", gain=0.8))
for number, note in enumerate(("G5", "A5", "C6"), 1):
    sound(f"video/lxy_{number:02}.mp3", play(SWOOP, note), level=-5)
for combo in range(1, 13):
    sound(f"video/score{combo:02}.mp3", play(PLUCK, run_up("G4", 12).split()[combo - 1]), level=-9)

# Praise and progress
sound(("video/zan_Z.mp3", "video/zan.mp3"), play(BELL, "E5 G5 C6+E6", 0.08))
sound(("video/great_Z.mp3", "video/great.mp3"), play(BELL, "G5 C6 E6 G6+C6 . A6+E6", 0.07), play(PLUCK, "C4+G4"))
sound("video/ReadyGo.mp3", play(MARIMBA, "G4 . G4 . C5+E5+G5", 0.17), play(BELL, "C6", at=0.68, gain=0.5))
sound("video/levelup.mp3", play(PLUCK, "C5 E5 G5 C6 . G5 C6+E6", 0.09), play(BELL, "C5+G5+G6", at=0.54, gain=0.5))
sound("video/NextGameRound2.mp3", play(MARIMBA, "G4 C5 D5 G5", 0.08), play(WHOOSH, "G6", gain=0.6))
for number, note in enumerate(("E5", "G5", "A5")):
    sound(f"video/levelupbegin{number}.mp3", play(POP, note), play(MARIMBA, note, gain=0.6), level=-2)
sound("video/levelupend.mp3", play(BELL, "C6+E6 G6 C7", 0.05), play(THUD, "C3", gain=1.5))
sound("video/faild.mp3", play(MARIMBA, "A5 G5 E5 D5 . A4+C5+E4", 0.14), play(PLUCK, "A3", at=0.7), level=-1)

# Prizes
sound("video/coinsin.mp3", play(PLUCK, "A6 E7", 0.05), level=-6)
sound("video/Wheel_move.mp3", play(TICK, "A5"), level=-8, room=0)
sound("video/Wheel_stop.mp3", play(BELL, "G5+D6"), play(THUD, "G3"), level=-1)
sound("video/Wheel_get.mp3", play(BELL, "C5 E5 G5 C6 E6 . C6+G6", 0.07), play(PLUCK, "C4 . G4 . C5+E5", 0.105))

# Fill Up
sound("video/FillUp/yubei.mp3", play(MARIMBA, "G4+G5 . C5+C6+E5", 0.25))
sound("video/FillUp/daoshu1.mp3", play(TICK, "E5"), play(PLUCK, "E5", gain=0.3), level=-5, room=0)
sound("video/FillUp/daoshu2.mp3", play(TICK, "A5 A5", 0.11), play(PLUCK, "A5", gain=0.5), level=-2, room=0)
sound("video/FillUp/daduan.mp3", play(PLUCK, "A4 E4 C4"), level=-3)
sound("video/FillUp/chongpai.mp3", play(WHOOSH, "G6"), play(PLUCK, "C5 G5 D5 A5 E5 C6 G5 D6", 0.05, gain=0.4))
sound("video/FillUp/ranse.mp3", play(WHOOSH, "C7", gain=0.5), play(BELL, "G5 C6 E6", 0.05), level=-2)
sound("video/FillUp/shizx.mp3", play(BOOM, "C3"), play(MARIMBA, run_up("C5", 6), 0.04, gain=0.6))
sound("video/FillUp/bingdong2.mp3", play(BELL, "E7 A6 D7 G6 C7", 0.035), play(SHAKER, "C8 A7", 0.05), level=-3)
for size in (1, 2, 3):
    sound(f"video/FillUp/xiaochu_{size}.mp3", play(POP, run_up(SCALE[4 + size], 2 * size), 0.04), level=size - 3)
for multiple, score in ((2, "E5 A5"), (3, "G5 C6 E6"), (4, "A5 D6 G6 C7")):
    sound(f"video/FillUp/jiabei_{multiple}.mp3", play(BELL, score, 0.06), level=-2)
