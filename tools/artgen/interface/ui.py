"""UI sprites: buttons, counters, shop, collection, popups, loading, joystick."""
import math
from kit import *
from parts import *

A = "ui"


def _round_btn(name, base, icon, size=160):
    @sprite(A, name, note=f"round face centred at ({size // 2}, {size // 2}); its rim fills the 10 px below")
    def draw():
        s = Svg(size, size + 10)
        r = size / 2 - 3
        round_button(s, size / 2, size / 2, r, base)
        icon(s, size / 2, size / 2, size)
        return s
    return draw


def icon_shop(s, cx, cy, sz):
    # a market stall: striped awning over a counter
    w = sz * 0.56
    top = cy - sz * 0.26
    s.path(rr(cx - w * 0.44, cy - sz * 0.02, w * 0.88, sz * 0.28, sz * 0.04), FOAM)
    s.rect(cx - w * 0.16, cy + sz * 0.07, w * 0.32, sz * 0.19, C["wood_light"], stroke=False)
    n = 4
    sw = w / n
    pts = [(cx - w / 2, top + sz * 0.08), (cx - w * 0.4, top - sz * 0.04), (cx + w * 0.4, top - sz * 0.04), (cx + w / 2, top + sz * 0.08)]
    s.path(poly_path(pts), FOAM)
    for i in range(n):
        x0 = cx - w / 2 + i * sw
        col = C["coral"] if i % 2 == 0 else FOAM
        s.path(f"M{num(x0)},{num(top + sz * 0.08)} H{num(x0 + sw)} V{num(top + sz * 0.14)} "
               f"A{num(sw / 2)},{num(sw / 2)} 0 0,1 {num(x0)},{num(top + sz * 0.14)} Z", col)


def icon_book(s, cx, cy, sz):
    w, h = sz * 0.29, sz * 0.4
    for k in (-1, 1):
        x0 = cx
        x1 = cx + k * w
        s.path(f"M{num(x0)},{num(cy - h * 0.42)} Q{num(cx + k * w * 0.5)},{num(cy - h * 0.55)} {num(x1)},{num(cy - h * 0.45)} "
               f"V{num(cy + h * 0.5)} Q{num(cx + k * w * 0.5)},{num(cy + h * 0.4)} {num(x0)},{num(cy + h * 0.52)} Z", FOAM)
    icon_fish(s, cx + sz * 0.14, cy + sz * 0.01, sz * 0.22, body=C["coral"], eye=False)
    for i in range(3):
        y = cy - h * 0.2 + i * h * 0.22
        s.line(cx - w * 0.78, y, cx - w * 0.22, y + h * 0.02)


def icon_map(s, cx, cy, sz):
    w, h = sz * 0.6, sz * 0.46
    xs = [cx - w / 2 + i * w / 3 for i in range(4)]
    tops = [cy - h / 2 + (sz * 0.04 if i % 2 else 0) for i in range(4)]
    for i in range(3):
        col = FOAM if i != 1 else C["sand"]
        s.path(poly_path([(xs[i], tops[i]), (xs[i + 1], tops[i + 1]), (xs[i + 1], tops[i + 1] + h), (xs[i], tops[i] + h)]), col)
    s.stroke_path(f"M{num(xs[0] + sz * 0.05)},{num(cy + h * 0.25)} Q{num(cx - sz * 0.05)},{num(cy - h * 0.1)} {num(cx + sz * 0.12)},{num(cy - h * 0.05)}",
                  width=s.sw * 0.8, color=C["coral_deep"], opacity=0.9)
    # pin
    px, py = cx + sz * 0.13, cy - h * 0.18
    s.path(f"M{num(px)},{num(py + sz * 0.13)} C{num(px - sz * 0.12)},{num(py - sz * 0.0)} {num(px - sz * 0.08)},{num(py - sz * 0.12)} {num(px)},{num(py - sz * 0.12)} "
           f"C{num(px + sz * 0.08)},{num(py - sz * 0.12)} {num(px + sz * 0.12)},{num(py)} {num(px)},{num(py + sz * 0.13)} Z", C["coral_deep"])
    s.circle(px, py - sz * 0.04, sz * 0.035, FOAM, stroke=False)


def icon_video(s, cx, cy, sz, fill=FOAM):
    w, h = sz * 0.4, sz * 0.3
    s.path(rr(cx - w * 0.62, cy - h / 2, w, h, h * 0.2), fill)
    s.path(rounded_poly([(cx + w * 0.42, cy - h * 0.05), (cx + w * 0.78, cy - h * 0.42), (cx + w * 0.78, cy + h * 0.42), (cx + w * 0.42, cy + h * 0.05)], sz * 0.02), fill)
    s.path(rounded_poly([(cx - w * 0.32, cy - h * 0.24), (cx + w * 0.05, cy), (cx - w * 0.32, cy + h * 0.24)], sz * 0.015), C["kelp"], stroke=False)


_round_btn("btn_pause", C["sea"], icon_pause)
_round_btn("btn_shop", C["gold"], icon_shop)
_round_btn("btn_collection", C["coral"], icon_book)
_round_btn("btn_map", C["kelp"], icon_map)
_round_btn("btn_settings", C["sea"], lambda s, cx, cy, sz: icon_gear(s, cx, cy, sz, hole=C["sea"]))
_round_btn("btn_close", C["coral_deep"], lambda s, cx, cy, sz: icon_close(s, cx, cy, sz), size=120)
_round_btn("btn_play", C["kelp"], icon_play, size=260)


def _wide(name, base, w=400, h=150, icon=None):
    note = ("9-slice corners 44 px; the face is y 2-138, its rim below; text centred on the face" if not icon else
            "icon at the left (x 10-150); text area x 150-380 on the face (y 2-138)")

    @sprite(A, name, note=note)
    def draw():
        s = Svg(w, h)
        wide_button(s, 2, 2, w - 4, h - 4, base)
        if icon:
            icon(s, 2 + (h - 14) / 2 + 8, 2 + (h - 14) / 2, h - 14)
        return s
    return draw


_wide("btn_green", C["kelp"])
_wide("btn_blue", C["sea"])
_wide("btn_grey", C["steel"])
_wide("btn_ad", C["kelp"], icon=lambda s, cx, cy, sz: icon_video(s, cx + 6, cy, sz * 1.45))
_wide("btn_money", C["sea"], icon=lambda s, cx, cy, sz: coin(s, cx + 4, cy, sz * 0.38))


# ---------------------------------------------------------------- counters and icons

@sprite(A, "icon_coin")
def _icon_coin():
    s = Svg(96, 96)
    coin(s, 48, 48, 44)
    return s


@sprite(A, "icon_fish")
def _icon_fish():
    s = Svg(96, 96)
    icon_fish(s, 48, 50, 92)
    return s


@sprite(A, "icon_dish", note="a cooked fish on a plate (the dishes counter)")
def _icon_dish():
    s = Svg(96, 96)
    icon_plate(s, 48, 44, 96)
    return s


def _counter(name, badge_fill, icon, note):
    @sprite(A, name, note=note)
    def draw():
        s = Svg(340, 96)
        s.path(rr(40, 18, 296, 62, 31), C["sea_deep"])
        s.path(rr(40, 18, 296, 62, 31), INK, stroke=False, opacity=0.25)
        s.light(rr(84, 24, 230, 14, 7), opacity=0.2)
        if badge_fill:
            s.circle(48, 48, 44, badge_fill)
            s.shade(crescent(48, 48, 44, -10, -10))
        icon(s)
        return s
    return draw


_counter("counter_money", None, lambda s: coin(s, 48, 48, 44), "text area x 100-320")
_counter("counter_fish", C["sky_low"], lambda s: icon_fish(s, 47, 50, 74), "text area x 100-320")
_counter("counter_dish", C["sky_low"], lambda s: icon_plate(s, 48, 46, 76), "text area x 100-320")


# ---------------------------------------------------------------- shop

TAB_ICONS = {"rod": icon_rod, "hook": icon_hook, "knife": icon_knife, "bag": icon_bucket}


def tab_shape(x, y, w, h, r):
    """Tab: rounded top corners, square bottom."""
    return (f"M{num(x)},{num(y + h)} V{num(y + r)} A{num(r)},{num(r)} 0 0,1 {num(x + r)},{num(y)} H{num(x + w - r)} "
            f"A{num(r)},{num(r)} 0 0,1 {num(x + w)},{num(y + r)} V{num(y + h)} Z")


def _tab(kind, on):
    @sprite(A, f"tab_{kind}_{'on' if on else 'off'}", note="bottom edge sits on the card's top edge")
    def draw():
        s = Svg(220, 170)
        top = 6 if on else 26
        face = C["foam"] if on else C["sea_deep"]
        s.path(tab_shape(4, top, 212, 170 - top, 36), face)
        if on:
            s.light(rr(30, top + 8, 160, 16, 8), opacity=0.6)
            s.path(rr(60, top + 2, 100, 10, 5), C["gold"], stroke=False)
        else:
            s.shade(tab_shape(4, 110, 212, 60, 0), opacity=0.2)
        icy = top + (170 - top) / 2 + 4
        if not on:
            s.circle(110, icy, 54, C["sea"], stroke=False)
        else:
            s.circle(110, icy, 58, C["sky_low"], stroke=False)
        TAB_ICONS[kind](s, 110, icy, 118 if on else 100)
        if not on:
            s.circle(110, icy, 60, C["sea_deep"], stroke=False, opacity=0.35)
        return s
    return draw


for _k in TAB_ICONS:
    _tab(_k, True)
    _tab(_k, False)


@sprite(A, "card_item", note="picture well centre (250, 270) r 170; text area x 470-840, y 110-420; "
                              "progress bar and buttons below y 460")
def _card_item():
    s = Svg(880, 640)
    s.path(rr(0, 10, 880, 630, 48), C["sea"])
    s.path(rr(0, 10, 880, 630, 48), INK, stroke=False, opacity=0.3)
    s.path(rr(0, 0, 880, 630, 48), C["sea"])
    s.light(rr(40, 8, 800, 12, 6))
    s.path(rr(20, 20, 840, 590, 34), C["foam"])
    s.shade(rr_bottom(20, 20, 840, 590, 34, 560), opacity=0.08)
    # picture well with a soft glow
    s.circle(250, 270, 170, C["sky_low"])
    glow = s.radial(250, 270, 168, [(0, C["foam"], 0.9), (0.7, C["foam"], 0.2), (1, C["foam"], 0)])
    s.circle(250, 270, 168, glow, stroke=False)
    s.shade(crescent(250, 270, 170, -30, -30), opacity=0.12)
    # name ribbon behind the text area
    s.path(rr(450, 110, 400, 80, 40), C["sky_low"], stroke=False)
    s.path(rr(450, 220, 400, 200, 30), C["sky_low"], stroke=False, opacity=0.5)
    # divider above the buy row
    s.line(60, 470, 820, 470, width=3)
    return s


@sprite(A, "progress_frame", note="fill sits at (8, 8)")
def _progress_frame():
    s = Svg(720, 56)
    s.path(rr(2, 2, 716, 52, 26), C["sea_deep"])
    s.path(rr(8, 8, 704, 40, 20), C["abyss"], stroke=False)
    s.shade(rr(8, 8, 704, 14, 7), opacity=0.3)
    return s


@sprite(A, "progress_fill", note="stretch horizontally; 9-slice corners 20 px")
def _progress_fill():
    s = Svg(704, 40)
    s.path(rr(0, 0, 704, 40, 20), C["kelp"], stroke=False)
    s.shade(rr_bottom(0, 0, 704, 40, 20, 26), opacity=0.2)
    s.light(rr(14, 6, 676, 9, 4.5), opacity=0.5)
    return s


@sprite(A, "progress_divider", note="a mark between levels on the progress bar")
def _progress_divider():
    s = Svg(8, 40)
    s.rect(1, 0, 6, 40, C["foam"], rx=3, stroke=False, opacity=0.85)
    return s


# ---------------------------------------------------------------- collection

CELL_W, CELL_H = 240, 300
STAR_COLOURS = {1: C["steel"], 2: C["kelp"], 3: C["sea"], 4: C["coral"], 5: C["gold"]}


@sprite(A, "cell_collection", note="picture area centre (120, 120); name band y 212-250; stars row y 262-292")
def _cell():
    s = Svg(CELL_W, CELL_H)
    s.path(rr(4, 4, 232, 292, 28), C["foam"])
    s.path(rr(16, 16, 208, 190, 20), C["sky_low"], stroke=False)
    glow = s.radial(120, 110, 110, [(0, C["foam"], 0.9), (1, C["foam"], 0)])
    s.circle(120, 110, 100, glow, stroke=False)
    s.path(rr(16, 212, 208, 40, 14), C["sky_low"], stroke=False, opacity=0.5)
    s.shade(rr_bottom(4, 4, 232, 292, 28, 262), opacity=0.1)
    return s


def _frame(n):
    @sprite(A, f"frame_star{n}", note="drawn over cell_collection (same size)")
    def draw():
        s = Svg(CELL_W, CELL_H)
        col = STAR_COLOURS[n]
        ring = rr(2, 2, 236, 296, 30) + " " + rr(14, 14, 212, 272, 20)
        s.path(ring, col, extra='fill-rule="evenodd"')
        s.light(rr(30, 4, 180, 6, 3), opacity=0.55)
        s.shade(rr(30, 290, 180, 6, 3), opacity=0.25)
        # a badge on the top edge: one pearl per star
        gap = 22
        x0 = 120 - (n - 1) * gap / 2
        if n >= 4:
            s.path(rr(x0 - 20, -2 + 4, (n - 1) * gap + 40, 24, 12), col)
        for i in range(n):
            cx = x0 + i * gap
            s.circle(cx, 14 if n >= 4 else 8, 7, C["foam"] if n < 5 else C["foam"])
        if n == 5:
            for (x, y) in ((16, 16), (224, 16), (16, 284), (224, 284)):
                s.path(rstar(x, y, 13, 5, 4, -90, 0.1), C["foam"])
        return s
    return draw


for _n in range(1, 6):
    _frame(_n)


def question_mark(s, cx, cy, sz, col):
    d = (f"M{num(cx - sz * 0.22)},{num(cy - sz * 0.18)} A{num(sz * 0.22)},{num(sz * 0.22)} 0 1,1 {num(cx + sz * 0.08)},{num(cy + sz * 0.02)} "
         f"Q{num(cx)},{num(cy + sz * 0.06)} {num(cx)},{num(cy + sz * 0.16)}")
    s.stroke_path(d, width=sz * 0.13 + s.sw * 2, color=INK, opacity=0.4)
    s.stroke_path(d, width=sz * 0.13, color=col, opacity=1)
    s.circle(cx, cy + sz * 0.36, sz * 0.08, col)


@sprite(A, "cell_locked", note="an unknown fish: same size as cell_collection")
def _cell_locked():
    s = Svg(CELL_W, CELL_H)
    s.path(rr(4, 4, 232, 292, 28), C["steel"])
    s.path(rr(16, 16, 208, 190, 20), C["steel_dark"], stroke=False)
    s.path(fish_path(120, 112, 180, 100, 1), C["ink"], stroke=False, opacity=0.55)
    question_mark(s, 120, 96, 110, C["foam"])
    s.path(rr(16, 212, 208, 40, 14), C["steel_dark"], stroke=False, opacity=0.5)
    s.shade(rr_bottom(4, 4, 232, 292, 28, 262), opacity=0.12)
    return s


@sprite(A, "star_on")
def _star_on():
    s = Svg(64, 64)
    star(s, 32, 34, 29, True)
    return s


@sprite(A, "star_off")
def _star_off():
    s = Svg(64, 64)
    star(s, 32, 34, 29, False)
    return s


@sprite(A, "starbar_frame", note="fill sits at (8, 8); the star icon may overlap the left end")
def _starbar_frame():
    s = Svg(760, 56)
    s.path(rr(2, 2, 756, 52, 26), C["wood"])
    s.path(rr(8, 8, 744, 40, 20), C["wood_dark"], stroke=False)
    s.shade(rr(8, 8, 744, 14, 7), opacity=0.3)
    return s


@sprite(A, "starbar_fill", note="stretch horizontally; 9-slice corners 20 px")
def _starbar_fill():
    s = Svg(744, 40)
    s.path(rr(0, 0, 744, 40, 20), C["gold"], stroke=False)
    s.shade(rr_bottom(0, 0, 744, 40, 20, 26), opacity=0.2)
    s.light(rr(14, 6, 716, 9, 4.5), opacity=0.6)
    return s


def chest(s, cx, base_y, w, h, open_=False, locked=False, final=False):
    """A treasure chest standing on base_y."""
    body = C["steel_dark"] if locked else (C["coral_deep"] if final else C["wood"])
    band = C["gold"] if (final and not locked) else C["steel"]
    lid_h = h * 0.38
    bx, by, bw, bh = cx - w / 2, base_y - h * 0.58, w, h * 0.58
    if open_:
        # lid swung back, glow from inside
        glow = s.radial(cx, by, w * 0.75, [(0, C["gold"], 0.95), (0.5, C["gold"], 0.4), (1, C["gold"], 0)])
        s.circle(cx, by, w * 0.75, glow, stroke=False)
        s.path(f"M{num(bx + w * 0.04)},{num(by)} L{num(bx + w * 0.1)},{num(by - lid_h * 1.05)} "
               f"Q{num(cx)},{num(by - lid_h * 1.45)} {num(bx + w * 0.9)},{num(by - lid_h * 1.05)} L{num(bx + w * 0.96)},{num(by)} Z", body)
        s.shade(f"M{num(bx + w * 0.12)},{num(by - 2)} L{num(bx + w * 0.16)},{num(by - lid_h * 0.9)} "
                f"Q{num(cx)},{num(by - lid_h * 1.2)} {num(bx + w * 0.84)},{num(by - lid_h * 0.9)} L{num(bx + w * 0.88)},{num(by - 2)} Z", opacity=0.4)
        s.path(rr(bx + w * 0.02, by - h * 0.08, w * 0.96, h * 0.12, h * 0.05), C["char"])
        for i, (dx, dy, r) in enumerate(((-0.22, -0.1, 0.13), (0.0, -0.16, 0.15), (0.22, -0.09, 0.13), (-0.08, -0.02, 0.11), (0.12, -0.03, 0.11))):
            coin(s, cx + dx * w, by + dy * h, r * w * 0.7, mark=False)
    s.path(rr(bx, by, bw, bh, w * 0.06), body)
    for i in range(1, 3):
        s.line(bx + 6, by + bh * i / 3, bx + bw - 6, by + bh * i / 3)
    s.shade(rr_bottom(bx, by, bw, bh, w * 0.06, bh * 0.6))
    if not open_:
        s.path(f"M{num(bx - w * 0.02)},{num(by + 4)} V{num(by - lid_h * 0.5)} Q{num(cx)},{num(by - lid_h * 1.4)} "
               f"{num(bx + bw + w * 0.02)},{num(by - lid_h * 0.5)} V{num(by + 4)} Z", body)
        s.light(f"M{num(bx + w * 0.06)},{num(by - lid_h * 0.45)} Q{num(cx - w * 0.1)},{num(by - lid_h * 1.12)} {num(cx + w * 0.15)},{num(by - lid_h * 1.0)} "
                f"Q{num(cx - w * 0.1)},{num(by - lid_h * 0.95)} {num(bx + w * 0.06)},{num(by - lid_h * 0.45)} Z", opacity=0.3)
        s.rect(bx - w * 0.02, by - 4, bw + w * 0.04, h * 0.08, band)
    # bands
    for fx in (0.2, 0.8):
        s.rect(bx + bw * fx - w * 0.05, by, w * 0.1, bh, band)
        if not open_:
            s.path(f"M{num(bx + bw * fx - w * 0.05)},{num(by)} V{num(by - lid_h * 0.7)} "
                   f"Q{num(bx + bw * fx)},{num(by - lid_h * (0.95 if fx < 0.5 else 0.95))} {num(bx + bw * fx + w * 0.05)},{num(by - lid_h * 0.75)} V{num(by)} Z", band)
    # lock plate
    if locked:
        lx, ly = cx, by + bh * 0.28
        s.stroke_path(f"M{num(lx - w * 0.1)},{num(ly)} V{num(ly - w * 0.1)} A{num(w * 0.1)},{num(w * 0.1)} 0 0,1 {num(lx + w * 0.1)},{num(ly - w * 0.1)} V{num(ly)}",
                      width=w * 0.055 + s.sw * 2, color=INK, opacity=0.4)
        s.stroke_path(f"M{num(lx - w * 0.1)},{num(ly)} V{num(ly - w * 0.1)} A{num(w * 0.1)},{num(w * 0.1)} 0 0,1 {num(lx + w * 0.1)},{num(ly - w * 0.1)} V{num(ly)}",
                      width=w * 0.055, color=C["steel"], opacity=1)
        s.path(rr(lx - w * 0.16, ly - 2, w * 0.32, w * 0.26, w * 0.05), C["gold"] if False else C["steel"])
        s.circle(lx, ly + w * 0.09, w * 0.035, INK, stroke=False)
        s.rect(lx - w * 0.012, ly + w * 0.1, w * 0.024, w * 0.07, INK, stroke=False)
    else:
        s.path(rr(cx - w * 0.09, by - h * 0.06, w * 0.18, h * 0.2, w * 0.04), C["gold"])
        s.circle(cx, by + h * 0.03, w * 0.025, C["wood_dark"], stroke=False)


for _name, _kw, _w, _h in (("chest_closed", {}, 160, 150), ("chest_open", {"open_": True}, 160, 150),
                           ("chest_locked", {"locked": True}, 160, 150),
                           ("chest_final_closed", {"final": True}, 200, 180),
                           ("chest_final_open", {"final": True, "open_": True}, 200, 180)):
    def _mk(kw=_kw, w=_w, h=_h, name=_name):
        @sprite(A, name, pivot=(w / 2, h - 4), note="bottom centre")
        def draw():
            s = Svg(w, h)
            chest(s, w / 2, h - 4, w * 0.82, h * 0.78, **kw)
            return s
        return draw
    _mk()


@sprite(A, "badge", note="the new / claimable dot on a button's top-right corner")
def _badge():
    s = Svg(48, 48)
    s.circle(24, 24, 20, C["coral_deep"])
    s.shade(crescent(24, 24, 20, -5, -5), opacity=0.2)
    s.circle(18, 17, 5, FOAM, stroke=False, opacity=0.8)
    return s


@sprite(A, "icon_check", note="the claimed mark on a chest")
def _icon_check():
    s = Svg(72, 72)
    s.circle(36, 36, 32, C["kelp"])
    s.shade(crescent(36, 36, 32, -8, -8), opacity=0.2)
    icon_tick(s, 37, 38, 64)
    return s


# ---------------------------------------------------------------- popups

@sprite(A, "popup_panel", note="9-slice: corners 70 px; title band y 22-150; content below y 170")
def _popup_panel():
    s = Svg(900, 1100)
    panel(s, 0, 0, 900, 1100, r=56, frame=C["sea"], paper=C["foam"], border=22)
    # title band
    s.path(rr(22, 22, 856, 128, 36), C["sea_light"], stroke=False)
    s.light(rr(60, 32, 780, 22, 11), opacity=0.3)
    s.shade(rr_bottom(22, 22, 856, 128, 36, 100), opacity=0.15)
    return s


def sparkle(s, cx, cy, r, col=FOAM, op=0.9):
    s.path(rstar(cx, cy, r, r * 0.22, 4, -90, 0.08), col, stroke=False, opacity=op)


@sprite(A, "coin_big", note="the claim popup's coin with its glow")
def _coin_big():
    s = Svg(320, 320)
    glow = s.radial(160, 160, 160, [(0, C["gold"], 0.8), (0.55, C["gold"], 0.35), (1, C["gold"], 0)])
    s.circle(160, 160, 160, glow, stroke=False)
    coin(s, 160, 160, 104)
    sparkle(s, 70, 78, 22)
    sparkle(s, 262, 226, 16)
    sparkle(s, 250, 70, 11)
    return s


@sprite(A, "no_ads", note="the ad-free offer's icon")
def _no_ads():
    s = Svg(280, 280)
    s.circle(140, 140, 124, C["sea"])
    s.shade(crescent(140, 140, 124, -26, -26))
    s.light(ellipse_path(100, 84, 50, 22))
    icon_video(s, 146, 140, 250)
    ring = ellipse_path(140, 140, 118, 118) + " " + ellipse_path(140, 140, 96, 96)
    s.path(ring, C["coral_deep"], extra='fill-rule="evenodd"')
    bar = rot([(140 - 100, 129), (140 + 100, 129), (140 + 100, 151), (140 - 100, 151)], 140, 140, 45)
    s.path(poly_path(bar), C["coral_deep"])
    s.light(crescent(140, 140, 118, 6, 6), opacity=0.3)
    return s


def _toggle(on):
    @sprite(A, "toggle_on" if on else "toggle_off")
    def draw():
        s = Svg(180, 96)
        track = C["kelp"] if on else C["steel_dark"]
        s.path(rr(4, 14, 172, 70, 35), track)
        s.shade(rr(10, 18, 160, 18, 9), opacity=0.22)
        kx = 134 if on else 46
        s.circle(kx, 48, 40, FOAM)
        s.shade(crescent(kx, 48, 40, -9, -9), opacity=0.14)
        if on:
            icon_tick(s, 70, 50, 54, FOAM)
        else:
            icon_close(s, 118, 49, 46, FOAM)
        return s
    return draw


_toggle(True)
_toggle(False)


def speaker(s, cx, cy, sz, col=FOAM):
    pts = [(cx - sz * 0.3, cy - sz * 0.1), (cx - sz * 0.16, cy - sz * 0.1), (cx + sz * 0.02, cy - sz * 0.27),
           (cx + sz * 0.02, cy + sz * 0.27), (cx - sz * 0.16, cy + sz * 0.1), (cx - sz * 0.3, cy + sz * 0.1)]
    s.path(rounded_poly(pts, sz * 0.03), col)


def waves(s, cx, cy, sz, col=FOAM):
    for i, r in enumerate((0.13, 0.25)):
        d = (f"M{num(cx + sz * 0.08 + sz * r * math.cos(math.radians(-45)))},{num(cy + sz * r * math.sin(math.radians(-45)))} "
             f"A{num(sz * r)},{num(sz * r)} 0 0,1 {num(cx + sz * 0.08 + sz * r * math.cos(math.radians(45)))},{num(cy + sz * r * math.sin(math.radians(45)))}")
        s.stroke_path(d, width=sz * 0.07 + s.sw * 2, color=INK, opacity=0.4)
        s.stroke_path(d, width=sz * 0.07, color=col, opacity=1)


def notes(s, cx, cy, sz, col=FOAM):
    h = sz * 0.22
    s.path(poly_path([(cx - sz * 0.1, cy + sz * 0.16), (cx - sz * 0.1, cy - sz * 0.22), (cx + sz * 0.22, cy - sz * 0.3),
                      (cx + sz * 0.22, cy + sz * 0.1), (cx + sz * 0.16, cy + sz * 0.1), (cx + sz * 0.16, cy - sz * 0.16),
                      (cx - sz * 0.04, cy - sz * 0.1), (cx - sz * 0.04, cy + sz * 0.16)]), col)
    s.ellipse(cx - sz * 0.16, cy + sz * 0.18, sz * 0.09, sz * 0.07, col)
    s.ellipse(cx + sz * 0.1, cy + sz * 0.12, sz * 0.09, sz * 0.07, col)


def slash(s, cx, cy, sz):
    a = sz * 0.26
    d = f"M{num(cx - a)},{num(cy - a)} L{num(cx + a)},{num(cy + a)}"
    s.stroke_path(d, width=sz * 0.1 + s.sw * 2, color=INK, opacity=0.4)
    s.stroke_path(d, width=sz * 0.1, color=C["coral_deep"], opacity=1)


def _audio_icon(name, draw_icon, on):
    @sprite(A, name)
    def draw():
        s = Svg(120, 120)
        base = C["sea"] if on else C["steel_dark"]
        s.circle(60, 60, 54, base)
        s.shade(crescent(60, 60, 54, -12, -12))
        s.light(ellipse_path(42, 34, 22, 10))
        draw_icon(s, 60, 60, 120)
        if not on:
            slash(s, 60, 60, 120)
        return s
    return draw


_audio_icon("icon_sound_on", lambda s, cx, cy, sz: (speaker(s, cx - 8, cy, sz), waves(s, cx, cy, sz)), True)
_audio_icon("icon_sound_off", lambda s, cx, cy, sz: speaker(s, cx + 4, cy, sz), False)
_audio_icon("icon_music_on", notes, True)
_audio_icon("icon_music_off", notes, False)


@sprite(A, "rate_star_on")
def _rate_on():
    s = Svg(140, 140)
    star(s, 70, 74, 64, True)
    return s


@sprite(A, "rate_star_off")
def _rate_off():
    s = Svg(140, 140)
    star(s, 70, 74, 64, False)
    return s


@sprite(A, "wifi_off", note="the no-internet overlay's icon")
def _wifi_off():
    s = Svg(280, 280)
    s.circle(140, 140, 124, FOAM)
    s.shade(crescent(140, 140, 124, -24, -24), opacity=0.1)
    cx, cy = 140, 190
    for r in (50, 90):
        d = (f"M{num(cx + r * math.cos(math.radians(-135)))},{num(cy + r * math.sin(math.radians(-135)))} "
             f"A{r},{r} 0 0,1 {num(cx + r * math.cos(math.radians(-45)))},{num(cy + r * math.sin(math.radians(-45)))}")
        s.stroke_path(d, width=26 + 6, color=INK, opacity=0.4)
        s.stroke_path(d, width=26, color=C["steel_dark"], opacity=1)
    s.circle(cx, cy, 16, C["steel_dark"])
    d = "M62,62 L218,218"
    s.stroke_path(d, width=30, color=FOAM, opacity=1)
    s.stroke_path(d, width=22 + 6, color=INK, opacity=0.4)
    s.stroke_path(d, width=22, color=C["coral_deep"], opacity=1)
    return s


@sprite(A, "map_panel", note="the map's coming-soon notice: map drawing y 40-700; text band y 730-900")
def _map_panel():
    s = Svg(880, 980)
    panel(s, 0, 0, 880, 980, r=52, frame=C["wood"], paper=C["sand"], border=24)
    # the sea part of the map
    s.path(rr(60, 60, 760, 640, 30), C["sky_low"], stroke=3)
    # waves
    for (x, y) in ((140, 150), (560, 120), (700, 420), (200, 560), (480, 620), (660, 600)):
        s.stroke_path(f"M{x},{y} q15,-12 30,0 q15,12 30,0", width=4, color=C["sea"], opacity=0.5)
    # islands: (cx, cy, rx, ry)
    isl = ((250, 300, 120, 80), (580, 260, 90, 70), (560, 520, 130, 80))
    for i, (cx, cy, rx, ry) in enumerate(isl):
        s.path(f"M{cx - rx},{cy} C{cx - rx},{cy - ry * 1.1} {cx - rx * 0.2},{cy - ry * 1.2} {cx + rx * 0.3},{cy - ry * 0.9} "
               f"C{cx + rx * 1.1},{cy - ry * 0.7} {cx + rx * 1.1},{cy + ry * 0.6} {cx + rx * 0.4},{cy + ry * 0.8} "
               f"C{cx - rx * 0.2},{cy + ry * 1.05} {cx - rx},{cy + ry * 0.8} {cx - rx},{cy} Z", C["sand_dark"], stroke=3)
        s.path(f"M{cx - rx * 0.7},{cy} C{cx - rx * 0.7},{cy - ry * 0.7} {cx - rx * 0.1},{cy - ry * 0.8} {cx + rx * 0.3},{cy - ry * 0.6} "
               f"C{cx + rx * 0.8},{cy - ry * 0.4} {cx + rx * 0.8},{cy + ry * 0.4} {cx + rx * 0.3},{cy + ry * 0.5} "
               f"C{cx - rx * 0.2},{cy + ry * 0.7} {cx - rx * 0.7},{cy + ry * 0.5} {cx - rx * 0.7},{cy} Z", C["kelp"], stroke=False)
        s.shade(f"M{cx + rx * 0.3},{cy + ry * 0.5} C{cx + rx * 0.8},{cy + ry * 0.4} {cx + rx * 0.8},{cy - ry * 0.4} {cx + rx * 0.3},{cy - ry * 0.6} "
                f"C{cx + rx * 0.5},{cy - ry * 0.1} {cx + rx * 0.3},{cy + ry * 0.3} {cx - rx * 0.2},{cy + ry * 0.62} Z", opacity=0.2)
    # the harbour: a tiny pier on the first island
    s.rect(150, 330, 70, 14, C["wood"], stroke=2)
    for x in (160, 190, 212):
        s.rect(x, 344, 6, 16, C["wood_dark"], stroke=False)
    # dotted route to the unexplored island
    for i in range(9):
        t = i / 8
        x = 300 + (520 - 300) * t
        y = 390 + 60 * math.sin(t * math.pi) + (470 - 390) * t
        s.circle(x, y, 6, C["coral_deep"], stroke=False)
    # the far island is hidden under clouds
    s.path(cloud_path(420, 610, 300, 200, 4), FOAM)
    question_mark(s, 570, 530, 90, C["sea_light"])
    # the X and the second island's flag
    s.path(rounded_poly(cross_pts(580, 250, 34, 16), 2), C["coral_deep"])
    # compass rose
    ccx, ccy = 720, 160
    s.circle(ccx, ccy, 54, FOAM)
    s.path(poly_path([(ccx, ccy - 48), (ccx + 12, ccy), (ccx, ccy + 48), (ccx - 12, ccy)]), C["sea_deep"], stroke=2)
    s.path(poly_path([(ccx - 48, ccy), (ccx, ccy - 12), (ccx + 48, ccy), (ccx, ccy + 12)]), C["steel"], stroke=2)
    s.path(poly_path([(ccx, ccy - 48), (ccx + 12, ccy), (ccx - 12, ccy)]), C["coral_deep"], stroke=2)
    s.circle(ccx, ccy, 7, C["gold"], stroke=2)
    # the text band below the map
    s.path(rr(60, 730, 760, 170, 30), C["sand_dark"], stroke=False, opacity=0.35)
    return s


# ---------------------------------------------------------------- loading screen and logo

@sprite(A, "loading_bg", note="sky, harbour sea and a pier; logo area y 300-1000, bar area y 1500-1700")
def _loading_bg():
    s = Svg(1080, 1920, sw=0)
    sky = s.linear(0, 0, 0, 1150, [(0, C["sky_high"], 1), (1, C["sky_low"], 1)])
    s.rect(0, 0, 1080, 1150, sky, stroke=False)
    sun = s.radial(860, 260, 260, [(0, C["foam"], 0.9), (0.4, C["foam"], 0.45), (1, C["foam"], 0)])
    s.circle(860, 260, 260, sun, stroke=False)
    s.circle(860, 260, 90, C["gold"], stroke=False, opacity=0.9)
    for (x, y, w, h, op) in ((60, 240, 320, 130, 0.9), (560, 520, 280, 110, 0.75), (120, 860, 240, 90, 0.6), (760, 960, 260, 90, 0.55)):
        s.path(cloud_path(x, y, w, h, 4), FOAM, stroke=False, opacity=op)
    # far headland
    s.path("M0,1150 L0,1060 Q120,990 260,1040 Q380,1000 470,1070 Q520,1100 600,1150 Z", C["kelp_dark"], stroke=False, opacity=0.55)
    sea = s.linear(0, 1150, 0, 1920, [(0, C["sea_light"], 1), (0.45, C["sea"], 1), (1, C["sea_deep"], 1)])
    s.rect(0, 1140, 1080, 780, sea, stroke=False)
    s.rect(0, 1140, 1080, 14, C["foam"], stroke=False, opacity=0.5)
    for (x, y, w) in ((120, 1230, 160), (640, 1270, 200), (300, 1380, 220), (820, 1440, 160), (90, 1560, 180), (560, 1620, 240),
                      (880, 1760, 150), (240, 1820, 200)):
        s.stroke_path(f"M{x},{y} q{w / 4},-16 {w / 2},0 q{w / 4},16 {w / 2},0", width=8, color=C["foam"], opacity=0.35)
    # pier across the bottom right: deck and posts (a background layer, no outlines)
    s.path("M600,1320 L1080,1280 L1080,1350 L600,1380 Z", C["wood_light"], stroke=False)
    s.path("M600,1372 L1080,1342 L1080,1362 L600,1392 Z", C["wood"], stroke=False)
    for i in range(8):
        x = 615 + i * 62
        y = 1318 - (x - 600) * 40 / 480
        s.rect(x, y + 60, 24, 260 - i * 6, C["wood_dark"], stroke=False)
        s.rect(x, y + 60, 8, 260 - i * 6, C["wood"], stroke=False)
    for i in range(1, 8):
        x = 600 + i * 60
        y = 1320 - (x - 600) * 40 / 480
        s.line(x, y, x, y + 58, width=3, color=INK, opacity=0.15)
    # a few reflections of the posts
    for i in range(0, 8, 2):
        x = 615 + i * 62
        s.rect(x - 6, 1700 - i * 5, 36, 8, C["foam"], stroke=False, opacity=0.2)
    # gulls
    for (x, y, k) in ((240, 520, 1.0), (330, 470, 0.7), (700, 760, 0.8)):
        s.stroke_path(f"M{x - 30 * k},{y} q{15 * k},{-18 * k} {30 * k},0 q{15 * k},{-18 * k} {30 * k},0", width=6 * k, color=INK, opacity=0.5)
    return s


LETTERS = {
    "T": (0.8, ["M0,0 H0.8", "M0.4,0 V1"]),
    "I": (0.0, ["M0,0 V1"]),
    "D": (0.78, ["M0,0 V1 H0.3 Q0.78,1 0.78,0.5 Q0.78,0 0.3,0 Z"]),
    "E": (0.66, ["M0.66,0 H0 V1 H0.66", "M0,0.5 H0.52"]),
    "W": (1.08, ["M0,0 L0.24,1 L0.54,0.34 L0.84,1 L1.08,0"]),
    "H": (0.74, ["M0,0 V1", "M0.74,0 V1", "M0,0.5 H0.74"]),
    "A": (0.84, ["M0,1 L0.42,0 L0.84,1", "M0.17,0.62 H0.67"]),
    "R": (0.74, ["M0,1 V0 H0.4 Q0.74,0 0.74,0.27 Q0.74,0.54 0.4,0.54 H0", "M0.36,0.54 L0.76,1"]),
    "F": (0.66, ["M0.66,0 H0 V1", "M0,0.5 H0.52"]),
}


def scale_path(d, x0, y0, k):
    """Scale a letter path given in unit coordinates (commands M L H V Q Z with absolute numbers)."""
    out = []
    tok = d.replace(",", " ").split()
    cmd = None
    i = 0
    while i < len(tok):
        t = tok[i]
        if t[0].isalpha():
            cmd = t[0]
            rest = t[1:]
            out.append(cmd)
            if rest:
                tok[i] = rest
            else:
                i += 1
            if cmd == "Z":
                continue
            continue
        v = float(t)
        if cmd == "H":
            out.append(num(x0 + v * k))
        elif cmd == "V":
            out.append(num(y0 + v * k))
        else:
            # x y pairs
            vy = float(tok[i + 1])
            out.append(f"{num(x0 + v * k)},{num(y0 + vy * k)}")
            i += 1
        i += 1
    return " ".join(out)


def wordmark(s, text, x, y, h, fill=FOAM, edge=C["sea_deep"], rim=C["sea_deep"], weight=0.26):
    """Chunky rounded letters built from stroked paths; returns the end x."""
    w = h * weight
    gap = h * 0.34
    paths = []
    cx = x + w / 2
    for ch in text:
        lw, strokes = LETTERS[ch]
        paths.append([scale_path(d, cx, y + w / 2, h - w) for d in strokes])
        cx += lw * (h - w) + gap + w * 0.1
    for layer, width, col, dy in (("rim", w + w * 0.5, rim, h * 0.07), ("edge", w + w * 0.5, edge, 0),
                                  ("face", w, fill, 0)):
        for ps in paths:
            d = " ".join(ps)
            if dy:
                d = " ".join(scale_path_shift(p, dy) for p in ps)
            s.stroke_path(d, width=width, color=col, opacity=1)
    return cx


def scale_path_shift(d, dy):
    out = []
    cmd = None
    for t in d.split():
        if t[0].isalpha():
            cmd = t
            out.append(t)
        elif cmd == "V":
            out.append(num(float(t) + dy))
        elif cmd == "H":
            out.append(t)
        else:
            a, b = t.split(",")
            out.append(f"{a},{num(float(b) + dy)}")
    return " ".join(out)


def word_width(text, h, weight=0.26):
    w = h * weight
    gap = h * 0.34
    tot = 0
    for ch in text:
        tot += LETTERS[ch][0] * (h - w) + gap + w * 0.1
    return tot - gap - w * 0.1 + w


def life_ring(s, cx, cy, ro, ri):
    s.path(ellipse_path(cx, cy, ro, ro) + " " + ellipse_path(cx, cy, ri, ri), C["foam"], extra='fill-rule="evenodd"')
    for k in range(4):
        a0 = math.radians(-90 + 22 + 90 * k)
        a1 = a0 + math.radians(46)
        p = (f"M{num(cx + ro * math.cos(a0))},{num(cy + ro * math.sin(a0))} A{ro},{ro} 0 0,1 {num(cx + ro * math.cos(a1))},{num(cy + ro * math.sin(a1))} "
             f"L{num(cx + ri * math.cos(a1))},{num(cy + ri * math.sin(a1))} A{ri},{ri} 0 0,0 {num(cx + ri * math.cos(a0))},{num(cy + ri * math.sin(a0))} Z")
        s.path(p, C["coral"], stroke=False)
    s.path(ellipse_path(cx, cy, ro, ro) + " " + ellipse_path(cx, cy, ri, ri), "none", extra='fill-rule="evenodd"')
    s.shade(crescent(cx, cy, ro, -ro * 0.12, -ro * 0.12), opacity=0.2)
    s.light(crescent(cx, cy, ro * 0.96, ro * 0.06, ro * 0.06), opacity=0.4)
    # rope
    for k in range(4):
        a = math.radians(-90 + 90 * k)
        s.path(rr(cx + (ro + ri) / 2 * math.cos(a) - 10, cy + (ro + ri) / 2 * math.sin(a) - 10, 20, 20, 6), C["sand"], stroke=2)


@sprite(A, "logo", note="emblem centre (450, 270); wordmark on the ribbon at y 470-620")
def _logo():
    s = Svg(900, 680)
    cx, cy, R = 450, 270, 250
    # the scene inside the ring
    sky = s.linear(0, cy - 200, 0, cy + 60, [(0, C["sky_high"], 1), (1, C["sky_low"], 1)])
    s.circle(cx, cy, 205, sky, stroke=False)
    s.circle(cx + 90, cy - 70, 46, C["gold"], stroke=False)
    s.path(f"M{cx - 205},{cy + 40} L{cx + 205},{cy + 40} A205,205 0 0,1 {cx - 205},{cy + 40} Z", C["sea"], stroke=False)
    s.path(f"M{cx - 205},{cy + 40} L{cx + 205},{cy + 40} L{cx + 203},{cy + 60} Q{cx},{cy + 50} {cx - 203},{cy + 60} Z", C["sea_light"], stroke=False)
    # wharf: deck and posts on the left
    s.path(f"M{cx - 205},{cy + 10} L{cx + 10},{cy + 10} L{cx + 10},{cy + 34} L{cx - 205},{cy + 34} Z", C["wood_light"])
    for x in (cx - 170, cx - 95, cx - 20):
        s.rect(x, cy + 34, 22, 110, C["wood"])
        s.shade(f"M{x + 12},{cy + 34} h10 v110 h-10 Z")
    for x in (cx - 140, cx - 70):
        s.line(x, cy + 12, x, cy + 32)
    # a hut on the wharf
    s.rect(cx - 175, cy - 70, 120, 82, C["coral"])
    s.path(poly_path([(cx - 190, cy - 66), (cx - 115, cy - 120), (cx - 40, cy - 66)]), C["wood"])
    s.rect(cx - 130, cy - 40, 34, 52, C["wood_dark"])
    s.shade(f"M{cx - 85},{cy - 70} h30 v82 h-30 Z")
    # fish jumping over the water in an arc
    s.group(f"rotate(-28 {cx + 70} {cy - 10})")
    icon_fish(s, cx + 70, cy - 10, 200, body=C["gold"], belly=C["sand"])
    s.end()
    # splash drops
    for (x, y, r) in ((cx - 10, cy + 50, 10), (cx + 10, cy + 30, 7), (cx + 150, cy + 44, 8)):
        s.circle(x, y, r, FOAM, stroke=2)
    life_ring(s, cx, cy, R, 200)
    # ribbon
    ry0, rh = 470, 150
    s.path(poly_path([(40, ry0 + 30), (140, ry0 + 30), (140, ry0 + rh + 30), (40, ry0 + rh + 30), (80, ry0 + rh / 2 + 30)]), C["coral_deep"])
    s.path(poly_path([(860, ry0 + 30), (760, ry0 + 30), (760, ry0 + rh + 30), (860, ry0 + rh + 30), (820, ry0 + rh / 2 + 30)]), C["coral_deep"])
    s.shade(poly_path([(140, ry0 + 30), (140, ry0 + rh + 30), (110, ry0 + rh + 30)]), opacity=0.3)
    s.shade(poly_path([(760, ry0 + 30), (760, ry0 + rh + 30), (790, ry0 + rh + 30)]), opacity=0.3)
    s.path(rr(100, ry0, 700, rh, 26), C["coral"])
    s.light(rr(130, ry0 + 10, 640, 18, 9), opacity=0.3)
    h = 84
    ww = word_width("TIDEWHARF", h)
    wordmark(s, "TIDEWHARF", 450 - ww / 2, ry0 + (rh - h) / 2 - 4, h, fill=FOAM, edge=C["sea_deep"], rim=C["abyss"])
    return s


@sprite(A, "loading_frame", note="fill sits at (8, 8)")
def _loading_frame():
    s = Svg(760, 64)
    s.path(rr(2, 2, 756, 60, 30), C["foam"])
    s.path(rr(8, 8, 744, 48, 24), C["sea_deep"], stroke=False)
    s.shade(rr(8, 8, 744, 16, 8), opacity=0.3)
    return s


@sprite(A, "loading_fill", note="stretch horizontally; 9-slice corners 24 px")
def _loading_fill():
    s = Svg(744, 48)
    s.path(rr(0, 0, 744, 48, 24), C["gold"], stroke=False)
    s.shade(rr_bottom(0, 0, 744, 48, 24, 32), opacity=0.2)
    s.light(rr(16, 7, 712, 11, 5.5), opacity=0.6)
    return s


@sprite(A, "ad_countdown_ring", note="the ad-break countdown; number drawn in the centre (r 80 clear)")
def _ad_ring():
    s = Svg(260, 260)
    s.circle(130, 130, 122, C["sea_deep"])
    ring = ellipse_path(130, 130, 112, 112) + " " + ellipse_path(130, 130, 88, 88)
    s.path(ring, C["abyss"], stroke=False, extra='fill-rule="evenodd"')
    ring2 = ellipse_path(130, 130, 108, 108) + " " + ellipse_path(130, 130, 92, 92)
    s.path(ring2, C["gold"], stroke=False, extra='fill-rule="evenodd"')
    s.light(crescent(130, 130, 108, 6, 6), opacity=0.5)
    s.circle(130, 130, 86, C["sea"], stroke=False)
    s.light(ellipse_path(102, 92, 42, 16), opacity=0.2)
    return s


@sprite(A, "joystick_base")
def _joy_base():
    s = Svg(320, 320)
    s.circle(160, 160, 150, C["foam"], opacity=0.3)
    s.circle(160, 160, 112, C["sea_deep"], stroke=False, opacity=0.25)
    for k in range(4):
        a = math.radians(90 * k)
        ca, sa = math.cos(a), math.sin(a)
        tip = (160 + ca * 138, 160 + sa * 138)
        b1 = (160 + ca * 118 - sa * 16, 160 + sa * 118 + ca * 16)
        b2 = (160 + ca * 118 + sa * 16, 160 + sa * 118 - ca * 16)
        s.path(rounded_poly([tip, b1, b2], 3), C["foam"], opacity=0.85)
    return s


@sprite(A, "joystick_knob")
def _joy_knob():
    s = Svg(150, 150)
    s.circle(75, 75, 66, C["foam"])
    s.shade(crescent(75, 75, 66, -14, -14), opacity=0.16)
    s.circle(75, 75, 40, C["sky_low"], stroke=False)
    s.shade(crescent(75, 75, 40, 8, 8), opacity=0.12)
    s.light(ellipse_path(52, 44, 24, 11), opacity=0.8)
    return s


def _action(name, base, icon, note):
    @sprite(A, name, note=note + "; face centred at (120, 120)")
    def draw():
        s = Svg(240, 250)
        round_button(s, 120, 120, 112, base)
        s.circle(120, 120, 84, C["foam"], stroke=False, opacity=0.25)
        icon(s, 120, 120, 200)
        return s
    return draw


def icon_fishing(s, cx, cy, sz):
    icon_hook(s, cx + sz * 0.12, cy - sz * 0.05, sz * 0.7, C["foam"])
    icon_fish(s, cx - sz * 0.12, cy + sz * 0.17, sz * 0.5, body=C["gold"], belly=C["sand"])


_action("btn_action_fish", C["sea"], icon_fishing, "the action button while near the fishing spot")
_action("btn_action_process", C["coral"], lambda s, cx, cy, sz: (icon_fish(s, cx - sz * 0.06, cy + sz * 0.14, sz * 0.55, body=C["sea_light"]),
                                                                  icon_knife(s, cx + sz * 0.04, cy - sz * 0.06, sz * 0.75)),
        "the action button at the processing table")
_action("btn_action_feed", C["kelp"], lambda s, cx, cy, sz: icon_plate(s, cx, cy, sz * 0.85), "the action button at the counter")
