"""The fan of five red packets, and the cards that come out of them."""

from kit import *

_PACKET_HEIGHT = 190
#: A packet turns about a point this far below its middle. The code slides that point to where the card will appear.
_FAN_RADIUS = 388

_PACKET = picture("pages/packet.png", 134, _PACKET_HEIGHT, slab(130, 186, PINK, 20),
                  element("path", d="M-65-73q0-20 20-20h90q20 0 20 20v32Q0 10-65-41z", fill=PINK.edge),
                  box(130, 186, 20, "none", stroke=YELLOW.light, stroke_width=3), icon("coin", 64, y=-14), words("?", 46, PINK.light, y=50))
_CARD = picture("pages/prize-card.png", 208, 258, box(200, 250, 28, PANEL, stroke=YELLOW.face, stroke_width=6), glow(96))

_ANGLES = {f"button_{number}": 15 * (number - 3) for number in range(1, 6)}
layout("animation/hongbao.csb",
       node("chouqu", (320, 830), heading(None, None, "Pick a packet", 60), note(None, (0, -60), "Each one holds a prize", 28)),
       [button(name, (320, 200), _PACKET, anchor=(0.5, 0.5 - _FAN_RADIUS / _PACKET_HEIGHT), rotation=angle)
        for name, angle in _ANGLES.items()],
       size=FULL,
       animations={"hongbao": animation({"chouqu": pop_in(0.1)} | {
           name: fade_in() | {"rotation": [[0, 0], [0.2, 0], [0.6, angle, "backOut"]]} for name, angle in _ANGLES.items()})})

layout("animation/reward.csb", sprite("prop", None, _CARD), [
    sprite(f"dimond-{amount}", None, _CARD, icon_sprite(None, mid(0, 30), "diamonds" if amount > 1 else "diamond", 120),
           heading(None, mid(0, -72), f"x{amount}", 48)) for amount in (*range(1, 9), 10, 20)])
