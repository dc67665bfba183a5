"""The toast and the cards that the desktop shows in place of a phone's own views."""

from kit import *

_BAR = (400, 22)


def _card(name, *content):
    layout(name, node(None, None, type="color", size=FULL, color=WELL, opacity=235),
           panel("panel", mid(), (560, 680), heading("title", top("50%", 72), "", fit=480), *content,
                 text_button("button", ("50%", 95), "", size=(300, 88))),
           size=FULL, animations={"appear": animation({"panel": {"scale": [[0, 0.85], [0.2, 1, "backOut"]]}})})


_card("host/card.csb", note("text", mid(0, 10), "", 26, wrap=480))
_card("host/timed-card.csb", mascot(None, mid(0, 115), "cheer2", scale=1.2), note("text", mid(0, -40), "", 26, wrap=480),
      tray(None, mid(0, -135), _BAR, radius=11),
      node("bar", mid(0, -135), type="bar", percent=0, picture=picture("host/bar.png", *_BAR, box(*_BAR, 11, YELLOW.gradient))))

layout("host/toast.csb",
       sprite("plate", ("50%", 170), "animation/tupian/tsk.png", label("text", mid(), "", 24, wrap=540), slice=20),
       size=FULL, animations={"pass": animation({"plate": {"opacity": [[0, 0], [0.15, 255], [2.3, 255], [2.6, 0]]}})})
