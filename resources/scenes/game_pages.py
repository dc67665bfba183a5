"""The pages over a paused or finished game."""

from kit import *

texts(tglevelover="That was the last puzzle. Well done!")

_WIDE = (400, 96)
_CORNER = top("100%-60", 70)


def _diamond_revive(name, at, colour=BLUE):
    return text_button(name, at, "Revive for 10", colour, _WIDE, "diamond")


def _video_revive(name, at):
    return text_button(name, at, "Revive for free", GREEN, _WIDE, "video")


layout(("animation/PausePage_Z.csb", "animation/PausePage_Y.csb"), page("Paused", (480, 520), close="cha"),
       text_button("Button_jx", mid(0, 70), "Continue"),
       text_button("Button_cx", mid(0, -40), "Restart", BLUE),
       round_button("Button_home", mid(-120, -160), "home"),
       round_button("Button_music1", mid(0, -160), "sound"),
       round_button("Button_music2", mid(0, -160), "mute"),
       round_button("Button_help", mid(120, -160), "help"), size=FULL)

# The code draws the countdown, or the mascot, above the buttons, and shows "countdown_words" with the former.
layout("animation/faildpage.csb",
       heading("countdown_words", mid(0, 70), "Keep going?", 60, visible=False),
       _video_revive("Button_mffh", mid(0, -140)), _diamond_revive("Button_jxtg", mid(0, -259)),
       text_button("Button_1", mid(0, -378), "No thanks", INDIGO, (260, 76)),
       close_button("cha", _CORNER), size=FULL)

picture("animation/Fail/timer2.png", 320, 320, disc(146, "none", stroke=YELLOW.face, stroke_width=22), scale=1)
picture("animation/Fail/timer1.png", 380, 380,
        *(disc(5 if angle % 30 else 7, QUIET, *polar(178, angle), opacity=0.5) for angle in range(0, 360, 15)), scale=0.8)

layout("animation/faildpage_hok.csb", page("No more moves", (520, 700), close="cha", y=30),
       mascot("mascot", mid(0, 170), "sulk"),
       _video_revive("Button_mfjs", mid(0, 10)), _diamond_revive("Button_jxtg", mid(0, -104)),
       text_button("Button_cxks", mid(0, -218), "New game", INDIGO, _WIDE, "restart"),
       round_button("Button_zan", mid(-180, 170), "heart"), size=FULL)


def _ribbon(name, colour):
    """Its band lies 30 above the picture's middle, where the code puts the title."""
    tail = element("path", d="M200-22h86l-26 40 26 40h-86z", fill=colour.edge)
    picture(name, 580, 180, group(tail, group(tail, scale="-1 1"), slab(470, 104, colour, 22, y=4), y=-30),
            scale=1)


def _end_page(name, onward, symbol, y):
    layout(name, text_button("Button_fhzy", mid(-150, y), "Menu", INDIGO, (220, 92), "home"),
           text_button("Button_zlyc", mid(120, y), onward, GREEN, (280, 92), symbol),
           close_button("cha", _CORNER), size=FULL)


# A lost game. The code sets the height of the buttons.
_end_page("animation/settlelayer.csb", "Play again", "restart", 22)
_ribbon("animation/Fail/cd_shibai.png", PURPLE)
caption("animation/Fail/yxjs_Z.png", "Game over", 58)
caption("animation/Fail/ggsb.png", "Out of pairs", 58)
picture("animation/Fail/tx_yq.png", 440, 440, glow(220, opacity=0.7),
        *(wedge(200, angle, angle + 15, PURPLE.light, opacity=0.07) for angle in range(0, 360, 30)), scale=0.6)


def _tumbling(index, colour):
    angle = (-58, -30, 30, 58)[index]
    x, y = polar(215, angle)
    return sprite(f"block-{index}", (x, 90 - y), f"animation/Start/el_{colour.name}21.png", rotation=angle, scale=0.8)


# The page plays each animation on a figure of its own, so each shows only its half.
layout("lost_Export/lost.json",
       mascot("mascot", (0, 165), "sulk", scale=1.35, visible=False),
       node("blocks", (0, 0), [_tumbling(*each) for each in enumerate(FIVE_COLOURS[:4])], visible=False),
       animations={
           "lost_loop1": animation({"mascot": {"visible": [[0, True]]} | swing("rotation", -3, 3, 3)}),
           "lost_loop2": animation({"blocks": {"visible": [[0, True]]}} |
                                   {f"block-{index}": bob(3, (10, -10)[index % 2]) for index in range(4)})})

# A solved puzzle. The code lifts the buttons by 115.
_end_page("animation/winlayer.csb", "Next", "play", -93)
_ribbon("animation/Fail/cd_zi.png", PINK)
caption("animation/Fail/gxgg.png", "Solved!", 58)
alias("animation/Fail/tx_hyq2.png", RAYS)
layout("win_Export/win.json", mascot("mascot", (0, 165), "cheer3", scale=1.35),
       [icon_sprite(f"star-{side}", (side * 170, 160), "star", 72, rotation=side * 14) for side in (-1, 1)],
       animations={"win_loop": animation({f"star-{side}": pulse(scale=1.2) for side in (-1, 1)})})
particles("win_Export/lizi/win1.plist", FIREWORK)
particles("win_Export/lizi/win2.plist", CONFETTI, duration=0.3, spreadX=60, angle=90, angleVariance=55, speed=620,
          speedVariance=240, gravityY=-700)

# The result of a game against the clock; "lszg" announces a record.
layout(tuple(f"animation/faildpage_fillup_2_{edition}.csb" for edition in ("Z", "Z_0", "Y")),
       page("Time's up", (520, 700), close="cha", y=40),
       mascot("mascot", mid(0, 190), "cheer2", scale=0.9),
       tray("score_ground", mid(0, 40), (400, 124), note("caption", mid(0, 38), "Your score")), node("score", mid(0, 22)),
       node("record", mid(160, 142), icon_sprite("crown", (0, 44), "crown", 56),
            heading("words", (0, 0), "New best!", 32, color=YELLOW.light), rotation=12, scale=0),
       text_button("Button_jxtg", mid(0, -96), "Play again", GREEN, _WIDE, "restart"),
       _diamond_revive("Button_cxks", mid(0, -210)),
       size=FULL, animations={"lszg": animation({"record": pop_in()})})

# A change of place on the leaderboard. The code writes the number of places at (310, 217).
layout("animation/RankPage2.csb",
       sprite("rays", mid(0, 300), RAYS), icon_sprite("trophy", mid(0, 300), "trophy", 140),
       [node(name, (0, 0), heading("title", mid(0, 440), title, 56), note("caption", (310, 282), places, 30), size=FULL)
        for name, title, places in (("Text_up", "You moved up!", "Places gained"),
                                    ("Text_down", "You were overtaken", "Places lost"))],
       round_button("Button_Fanhui", (86, 100), "home", "Menu"),
       text_button("Button_Jixu", (320, 100), "Play again", size=(310, 92)),
       round_button("Button_reward", (554, 100), "check", "Done"),
       size=FULL, animations={"reward": animation({"rays": spin(2, 30), "Button_reward": pulse(2, 1.08, 2)})})

# The two rows start in each other's place.
_ABOVE, _BELOW = [0, 62], [0, -62]
layout("FillUpMotion/Rank.csb",
       node("bar_down", _ABOVE, size=(365, 100), anchor=(0.5, 0.5), scale=1.1),
       node("bar_up", _BELOW, size=(365, 100), anchor=(0.5, 0.5), scale=1.1),
       animations={
           "updown": animation({
               "bar_up": {"position": [[0, _BELOW], [0.6, _ABOVE, "backOut"]], "scale": [[0, 1.1], [0.25, 1.3], [0.6, 1.2]]},
               "bar_down": {"position": [[0, _ABOVE], [0.6, _BELOW, "inOut"]]}}),
           "loop": animation({"bar_up": swing("scale", 1.2, 1.24, 1.4)})})
picture("animation/Rank/down.png", 52, 56, knob(50, PINK), icon("down", 30, y=-2))
