"""Puzzles: the list of levels, what stands above a level's board, and the maps that tools/make_levels.py writes."""

from kit import *

for _level in range(1, 101):
    copy(f"tgmap/101{_level:04}.tmx", f"maps/101{_level:04}.tmx")

texts(tglevel_cleared="%d of %d cleared", tglevel_locked="Clear the level before it first")

# The code fills "list" with the tiles.
layout("animation/tgLevel.csb", backdrop(),
       heading(None, top("50%", 96), "Puzzles", 60), note("progress", top("50%", 154), "", 26),
       tray("list", ("50%", 110), (608, "100%-300"), anchor=(0.5, 0), opacity=0.6),
       close_button("Button_cha", top(576, 92)), size=FULL)

for _name, _colour, _symbol in (("cleared", GREEN, "check"), ("next", YELLOW, "play"), ("locked", INDIGO, "lock")):
    picture(f"levels/{_name}.png", 104, 112, slab(104, 112, _colour, 24), icon(_symbol, 26, y=28),
            box(104, 112, 24, WELL, opacity=0.55) if _name == "locked" else "")

layout("levels/heading.csb", mascot("mascot", (112, 930)),
       heading("level", (390, 972), "", 60), note(None, (390, 912), "Clear every block", 30),
       tray(None, (390, 852), (250, 50), label("left", mid(), "", 26)),
       animations={"appear": animation({"level": pop_in()})})
