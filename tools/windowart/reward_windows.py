"""The templates of the reward windows: the offline offer, the flying bonus, the cash gift,
the treasure chest, the guide, the news and the prestige offer."""
from .kit import (obj, at, img, sliced, text, dark_text, label, picture, close_button, title_ribbon, inset, button,
                  window, panel, write)


def reward_above(width=240):
    """What a button pays, in a line just above it: a coin and the amount."""
    return obj("txtReward", at("top", (width, 64), (30, 50)), [dark_text("0", 50)], [
        picture("coin", "UI/coin_02", 60, (-30, 2), anchor="left"),
    ])


def offline_window():
    bg = panel((900, 1080), [
        title_ribbon("WELCOME BACK!", 720),
        # How long the player was away, and how much of it counts (the cap), on two lines.
        label("txtInfo", "", 44, at("top", (800, 140), (0, -220)), dark=True),
        inset("missionsBg", (700, 230), (0, 110), [
            picture("glow", "Window/glow", 280, (-200, 0)),
            picture("imgIcon", "UI/coin_34", 170, (-200, 4)),
            obj("txtCount", at("stretch", (-300, 0), (110, 0)), [dark_text("0", 84)]),
        ]),
        label("txtHint", "Closing pays nothing", 38, at("center", (800, 60), (0, -75)), dark=True),
        close_button(),
        button("btnAD", "green", "x2", (380, 150), (-200, -380), mark="Window/ad", caption_size=64,
               extra=[reward_above()]),
        # Without a rewarded ad to show, a plain collect takes the ad button's place.
        dict(button("btnCollect", "green", "COLLECT", (380, 150), (-200, -380), caption_size=50,
                    extra=[reward_above()]), active=False),
        # The diamond button: its caption above, the price in a dark pill below it.
        button("btnDiamond", "violet", "x3", (380, 150), (200, -380), caption_size=56, caption_name="txtMul",
               caption_rect=at("top", (340, 70), (0, -44)), extra=[
            obj("price", at("bottom", (190, 50), (0, 34)), [sliced("Main/pill", 25, False)], [
                picture("mark", "Window/diamond", 50, (14, 2), anchor="left"),
            ]),
            obj("txtCount", at("bottom", (120, 50), (24, 36)), [text("50", 38, shadowOffset=[0, -2])]),
            reward_above(),
        ]),
    ])
    return window("OfflineWindow", [bg])


def fly_reward_window():
    bg = panel((860, 1040), [
        title_ribbon("Free Cash", 680),
        inset("BG", (560, 440), (0, 90), [
            picture("glow", "Window/glow", 420, (0, 30)),
            picture("imgIcon", "UI/coin_34", 260, (0, 40)),
            obj("txtCount", at("bottom", (520, 100), (0, 60)), [dark_text("0", 80)]),
        ]),
        label("txtDesc", "", 46, at("center", (760, 170), (0, -250)), dark=True, wrap=True, active=False),
        close_button(),
        button("btnCollect", "green", "COLLECT", (460, 150), (0, -420), mark="Window/ad"),
        button("btnBoost", "green", "BOOST", (460, 150), (0, -420), mark="Window/ad"),
        button("btnAutoCollect", "green", "ACTIVATE", (460, 150), (0, -420), mark="Window/ad"),
    ])
    # Only the button of the bonus on offer shows; txtDesc shows for everything but cash.
    for b in bg["children"][-3:]:
        b["active"] = False
    bg["children"][1]["children"][2]["active"] = False
    return window("FlyRewardWindow", [bg], anim=None)


def tip_gift_window():
    bg = panel((880, 1120), [
        title_ribbon("RANDOM GIFT", 680),
        picture("imgRewardIcon", "Window/glow", 420, (0, 230)),
        picture("icon", "UI/chest_16", 250, (0, 240)),
        label("txtDesc", "", 44, at("center", (780, 110), (0, 20)), dark=True, wrap=True),
        obj("txtCount", at("center", (520, 100), (40, -90)), [dark_text("0", 70)], [
            picture("Iamge", "UI/coin_02", 84, (-60, 2), anchor="left"),
        ]),
        obj("btnAD", at("center", (560, 170), (0, -260)), [sliced("Window/btn_green", [56, 0, 56, 0]), {"type": "Button"}], [
            obj("layout", at("left", (230, 120), (140, 8)), None, [
                picture("icon", "Window/ad", 84, (44, 0), anchor="left"),
                obj("txtMul", at("stretch", (-100, 0), (50, 0)), [text("x10", 56)]),
            ]),
            obj("txtCount", at("right", (300, 120), (-170, 8)), [text("0", 56)]),
        ]),
        button("btnOK", "blue", "OK", (300, 120), (0, -440), caption_size=48),
        close_button(),
    ])
    return window("TipGiftWindow", [bg])


def gold_item_window():
    # The chest sells at once: no close button, the sale is the way out.
    root = [obj("Panel", at("center", (880, 1080)), [sliced("Window/panel", 64)])]
    content = [
        obj("title", at("center", (700, 150), (0, 540 - 35)), [sliced("Window/ribbon", [110, 0, 110, 0], False)], [
            obj("txtTitle", at("stretch", (-140, -20), (0, 6)), [text("TREASURE CHEST!", 50)]),
        ]),
        picture("glow", "Window/glow", 440, (0, 250)),
        picture("iconGold", "UI/Upgrade_Treasure", 280, (0, 250)),
        label("txtTip", "", 42, at("center", (780, 170), (0, -10)), dark=True, wrap=True),
        obj("txtCount", at("center", (560, 110), (40, -170)), [dark_text("0", 76)], [
            picture("coin", "UI/coin_02", 92, (-70, 2), anchor="left"),
        ]),
        button("btnOK", "green", "SELL", (440, 150), (0, -360)),
    ]
    return window("GoldItemWindow", root + content)


def tip_guide_window():
    bg = panel((860, 900), [
        title_ribbon("TIP", 560),
        picture("glow", "Window/glow", 340, (0, 150)),
        picture("icon", "UI/guide_upgrade", 220, (0, 150)),
        label("txtDesc", "", 46, at("center", (760, 180), (0, -90)), dark=True, wrap=True),
        button("btnOK", "green", "OK", (380, 140), (0, -300)),
        close_button(),
    ])
    return window("TipGuideWindow", [bg])


def tip_news_window():
    bg = panel((860, 940), [
        title_ribbon("NEWS", 560),
        picture("icon", "UI/iconNews", 200, (0, 190)),
        label("txtTitle", "", 56, at("center", (760, 90), (0, 20)), dark=True),
        label("txtDesc", "", 42, at("center", (760, 170), (0, -120)), dark=True, wrap=True),
        button("btnOK", "blue", "OK", (340, 140), (0, -320)),
        close_button(),
    ])
    return window("TipNewsWindow", [bg])


def reset_floor_window():
    bg = panel((880, 1080), [
        title_ribbon("PRESTIGE", 620),
        label("txtInfo", "Start this floor again from level 1\nand earn more for good", 40,
              at("top", (780, 120), (0, -210)), dark=True, wrap=True),
        label("txtCurStage", "Stage 0 - MAX", 48, at("center", (700, 80), (0, 170)), dark=True),
        picture("arrow", "Window/arrow_next", 90, (0, 90)),
        inset("BG", (700, 320), (0, -110), [
            picture("glow", "Window/glow", 300, (-200, 0)),
            picture("imgIcon", "UI/ranking1", 190, (-200, 0)),
            obj("txtNextStage", at("center", (400, 80), (110, 50)), [dark_text("Stage 1", 56)]),
            obj("txtProfit", at("center", (400, 80), (110, -40)), [text("Profit + 100%", 46, color="#2B6419FF",
                                                                         shadow=False)]),
        ]),
        obj("Buttons", at("bottom", (860, 200), (0, 110)), None, [
            button("btnAD", "violet", "RESET", (440, 150), (0, 10), mark="Window/ad"),
        ]),
        close_button(),
    ])
    return window("ResetFloorWindow", [bg])


def generate():
    for build in (offline_window, fly_reward_window, tip_gift_window, gold_item_window, tip_guide_window,
                  tip_news_window, reset_floor_window):
        write(build())
