"""What several modes show: praise, the tutorials' titles, and the bursts of blocks."""

from kit import *

texts(guanshu="Level %d", mubiao="Goal %d", liujiaoguider1="Drag the piece onto the board.",
      liujiaoguider2="Fill a whole line to clear it!")

for name, text, colour in (("zan", "Nice!", GREEN.light), ("great", "Great!", YELLOW.face),
                           ("guoguan", "Goal reached!", YELLOW.face)):
    caption((f"animation/tupian/Z_{name}.png", f"animation/tupian/{name}.png"), text, 96 if name == "guoguan" else 124,
            colour)

# The modes put the opening title 45 to the right of where its words belong.
picture("animation/guider/xsyd.png", 560, 110, outlined("How to play", 68, INK, INK, 20, x=-45), headline("How to play", 68, x=-45))
# The closing title comes together with the praise for the last move, so its words keep below that.
picture("animation/guider/ydjs.png", 400, 340, outlined("Your turn!", 68, INK, INK, 20, y=120), headline("Your turn!", 68, y=120))
text_button_picture("animation/Mainpage/ignore_Z.png", "Skip", INDIGO, (112, 68))

picture("animation/Start2/fk_back.png", 58, 58, cell(58))
picture("animation/tupian/backsp.png", 46, 46, box(42, 42, 9, opacity=0.7))

# The code gives these two the colour of the block.
particles("lizi/liujiao/dan_boom.plist", BURST, count=9)
particles("lizi/liujiao/single_boom.plist", BURST, count=20, speed=340, startSize=24)
particles("lizi/fenshu/fstw.plist", TRAIL, duration=0.8, count=40)
