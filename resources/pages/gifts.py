"""The pages that hand out a gift, for nothing or for a video."""

from kit import *

_OFFER_SIZE = (500, 620)


def _showpiece(symbol, y, rays="light"):
    return [sprite(rays, mid(0, y), RAYS, size=(380, 380)), icon_sprite("prize", mid(0, y), symbol, 190)]


def _video_button(name, with_logo, without_logo, text):
    """It has two captions, of which the code shows one."""
    lettered = dict(shadow=GREEN.edge)
    return button(name, mid(0, -215), button_face(GREEN, (360, 92)),
                  node(with_logo, mid(0, 4), icon_sprite(None, (-text_width(text, 36) / 2 - 5, 0), "video", 46),
                       label(None, (28, 0), text, 36, **lettered)),
                  label(without_logo, mid(0, 4), text, 36, visible=False, **lettered))


def _offer(title, symbol, text, close):
    return [page(title, _OFFER_SIZE, close), _showpiece(symbol, 50), note(None, mid(0, -115), text, 26, fit=440)]


layout(("animation/diamondtip_get_Z.csb", "animation/diamondtip_get_Y.csb"),
       _offer("Free diamonds", "diamonds", "Watch a video for 10 diamonds", "cha"),
       _video_button("Button_mffh", "btn", "btn1", "Get 10"),
       size=FULL, animations={"light": animation({"light": spin()}), "animation0": animation({"prize": bob()})})

layout("animation/LevelWin.csb",
       _offer("Level gift", "gift", "Watch a video for a surprise", "Button_gb"),
       _video_button("Button_lq", "btn_mflq_1", "btn_mflq_2", "Open it"),
       size=FULL, animations={"idle": animation({"light": spin(), "prize": bob(8, times=4)})})

layout("limithblayer.csb",
       node("card", None, _offer("Bonus prop", "chest", "Watch a video for a free prop", "Button_cha"),
            _video_button("Button_lq", "btn_mfhd", "btn_lqjl", "Open it"), size=FULL),
       size=FULL, animations={"drop": animation({"card": {"offset": [[0, [0, 900]], [0.5, [0, 0], "backOut"]]}}),
                              "action": animation({"prize": swing("rotation", 0, 7, 1.2)})})

layout(("animation/hugift_Z.csb", "animation/hugift_Y.csb"),
       panel("bg", mid(), _OFFER_SIZE, heading(None, top("50%", 72), "A gift!"),
             sprite("rays", mid(0, 50), RAYS, size=(420, 420)),
             node("reward", mid(0, 50), node("reward1", (-80, 0)), node("reward2", (80, 0))),
             node("xx_line2_2", mid(0, -105), note("Text_1", None, "You earned it. Well played!", 26)),
             text_button("Button_Lingqu", mid(0, -215), "Collect")),
       close_button("Button_Cancel", mid(234, 294)),
       size=FULL, animations={"xingxinglibao": animation({"bg": pop_in(), "Button_Cancel": pop_in(0.25, time=0.2)}),
                              "xingxinglibao_loop": animation({"reward": pulse()}),
                              "loop": animation({"rays": spin()})})
picture("animation/Newhand/xx_paopao.png", 160, 160, disc(76, WELL, fill_opacity=0.55, stroke=BLUE.light, stroke_width=5),
        stroke("M-56-22A60 60 0 0 1-22-56", width=6, opacity=0.7))

picture("animation/Tongyong/lihe.png", 320, 300, glow(145, YELLOW.light, y=-5), icon("gift", 210, y=-30),
        headline("A gift for you!", 44, y=115))
picture("animation/Rank/btnlv.png", 320, 92, slab(320, 92, GREEN))
picture("animation/DailyGift/fnt_mflq_Z.png", 200, 60, lettering("Open it", 36, GREEN, y=-4))
picture("animation/Rank/guanbi.png", 46, 46, group(knob(68, PINK), icon("close", 40, y=-2), scale=46 / 68), scale=3)

layout("animation/monthPay_2.csb",
       panel("PYSHL_kuang_15", mid(), (380, 450), heading(None, top("50%", 58), "Monthly card", 42),
             sprite("rays", mid(0, 45), RAYS, size=(290, 290)), icon_sprite(None, mid(0, 45), "diamonds", 130),
             node("dianode1", mid(0, -55), node("dia_num", None, type="bitmapText", text="0",
                                                font=bitmap_font("pages/amount.fnt", 48, YELLOW.face))),
             note("dianode2", mid(0, -55), "Come back tomorrow")),
       text_button("Button_sure", mid(0, -150), "Collect", size=(270, 70)),
       size=(480, 852), animations={"idle": animation({"rays": spin()})})
