"""The toast and the card that the desktop shows in place of a phone's own views."""

from kit import *

layout("host/card.csb", node(None, None, type="color", size=FULL, color=WELL),
       node("card", None, page("", (560, 640), close="close"), mascot(None, mid(0, 125), "stand3"),
            note("text", mid(0, -120), "", 24, wrap=490), size=FULL),
       size=FULL, animations={"appear": animation({"card": {"offset": [[0, [0, -40]], [0.25, [0, 0], "backOut"]]}})})

layout("host/toast.csb",
       sprite("plate", ("50%", 125), "animation/tupian/tsk.png", label("text", mid(), "", 22, wrap=570), slice=20),
       size=FULL, animations={"pass": animation({"plate": {"opacity": [[0, 0], [0.15, 255], [2.3, 255], [2.6, 0]]}})})
