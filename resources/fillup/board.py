"""Fill Up: its blocks and prop blocks, and what happens to them."""

from kit import *

CELL_SIZE = 105
#: In the order in which this mode numbers them.
BLOCK_COLOURS = (PINK, YELLOW, PURPLE, GREEN, BLUE)

picture("fillup/well.png", 48, 48, box(48, 48, 16, WELL))
picture("animation/jixian/box_hui.png", CELL_SIZE, CELL_SIZE, group(slab(60, 60, GREY, 12, 6), icon("close", 30, y=-2), scale=CELL_SIZE / 64))
picture("animation/daoju_images/skill2_bai.png", 64, 64, box(60, 60, 12, opacity=0.9))


def _burst(name, colour):
    """A block's ghost shrinks away while its chips fly outward."""
    flights = {f"chip{i}": polar(58 if i % 2 else 44, 20 + 60 * i) for i in range(6)}
    layout(f"xc/{name}.json", sprite("ghost", None, CHIP, color=colour.light), sprite("wave", None, RING, color=colour.light),
           [sprite(chip, None, CHIP, color=colour.light if i % 2 else WHITE) for i, chip in enumerate(flights)],
           animations={name: animation({
               "ghost": {"scale": [[0, 2.9], [0.2, 0, "in"]]},
               "wave": {"scale": [[0, 0.3], [0.35, 0.85, "out"]]} | fade_out(0.08, 0.25),
               **{chip: {"position": [[0, [0, 0]], [0.38, end, "out"]], "scale": [[0, 0.9], [0.38, 0, "in"]]} | spin(0.38, 160)
                  for chip, end in flights.items()}})})


for _number, _colour in enumerate(BLOCK_COLOURS, 1):
    picture(f"animation/jixian/box{_number}-01.png", CELL_SIZE, CELL_SIZE, block(_colour, CELL_SIZE))
    picture(f"ziti/fillup/cha/x_{_colour.name}.png", 34, 40, outlined("x", 44, _colour.light, INK, 10, y=-4))
    _burst("red" if _colour == PINK else _colour.name, _colour)


def _prop(stem, symbol, colour, scale_on_board):
    """A glowing orb, as large as a block once the board has scaled it."""
    size = round(98 / scale_on_board)
    orb = picture(f"fillup/orb-{symbol}.png", size, size, disc(size / 2 - 1, colour.gradient), disc(size / 2 - 8, INK),
                  glow(size / 2 - 8, colour.face, 0.7))
    layout(f"animation/spine/FillUpSpine/{stem}_export/{stem}.json",
           node("body", None, halo(None, size * 0.75, colour.light, 220, "halo"), sprite(None, None, orb),
                icon_sprite("symbol", None, symbol, round(size * 0.6))),
           animations={"cx": animation({"body": pop_in(time=0.35)}),
                       "stand": animation({"symbol": pulse(1, 1.14), "halo": swing("opacity", 220, 90, 1)}, loop=True),
                       "xs": animation({"body": {"scale": [[0, 1], [0.45, 0, "backIn"]]}})})


#: Each stage of the ring has the colour of the prop block that it earns.
STAGE_COLOURS = (YELLOW, TEAL, PINK)
texts(FillUpProp1="Bolt", FillUpProp2="Shuffle", FillUpProp3="Paint")
_prop("mofb", "bolt", STAGE_COLOURS[0], 0.9)
_prop("chongp", "shuffle", STAGE_COLOURS[1], 0.75)
_prop("rans", "paint", STAGE_COLOURS[2], 0.8)

layout("FillUpSpine/gq_export/gq.json", sprite("coat", None, "animation/daoju_images/skill2_bai.png", scale=CELL_SIZE / 64),
       sprite("spark", None, SPARK, additive=True),
       animations={f"gq_{name}": animation({"coat": {"color": [[0, WHITE], [0.3, colour.light]]} | fade_out(0.05, 0.4),
                                            "spark": swing("scale", 0, 3, 0.6) | spin(0.6, 180)})
                   for name, colour in zip(("hong", "huang", "lan", "lv", "zi"), BLOCK_COLOURS)})

# Its arms reach across the board from any cell.
_ARM = picture("fillup/blast-arm.png", 8, 104, *(box(8, height, fill=fill, opacity=opacity) for height, fill, opacity in (
    (104, ORANGE.face, 0.5), (80, YELLOW.face, 0.8), (56, YELLOW.light, 1), (30, WHITE, 1))))
layout("FillUpSpine/shizx_export/shizx.json",
       [sprite(name, None, _ARM, size=(1500, 104), rotation=angle) for name, angle in (("row", 0), ("column", 90))],
       sprite("core", None, HALO, additive=True),
       animations={"shizx": animation({
           **dict.fromkeys(("row", "column"), {"scale": [[0, [0.2, 1]], [0.1, [1, 1]], [0.55, [1, 0], "in"]]}),
           "core": {"scale": [[0, 0.6], [0.2, 1.6, "out"]]} | fade_out(0.2, 0.4)})})
