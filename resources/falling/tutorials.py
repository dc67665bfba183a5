"""The first games of Falling Blocks and Classic Well."""

from kit import *

# This board has a line for each column, from the bottom row on; the next has one for each row, from the bottom up.
table("config/fangkuai/chess.txt", "tap_tutorial.txt")
table("config/xialuo/chess.txt", "classic_tutorial.txt")

texts(fangkuaiguider1="Tap where the piece should land.", fangkuaiguider2="Fill a whole row to clear it!",
      xialuoguider1="Fill whole rows to clear them.", xialuoguider2="This piece fits the gap below!",
      xialuoguider3="This button turns the piece.", xialuoguider4="Tap it once!",
      xialuoguider5="The arrows move the piece.", xialuoguider6="Move it one step to the right!",
      xialuoguider7="Now drop it into place!",
      xialuoguider8="Here you see the next piece.", xialuoguider9="Keep some room for it!")
