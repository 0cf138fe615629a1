"""Processing scene sprites: board, knives, towel, cooking bar, smoke, panel, pan and fire."""
import math
from kit import *
from parts import *
from ui import question_mark, sparkle  # noqa

A = "processing"


@sprite(A, "bg_processing", note="the galley wall behind the cutting board; no outlines (background layer)")
def _bg():
    s = Svg(1080, 1920, sw=0)
    # plank wall
    for i in range(9):
        x = i * 120
        s.rect(x, 0, 120, 1500, C["wood_light"] if i % 2 == 0 else C["wood"], stroke=False)
    s.rect(0, 0, 1080, 1500, C["wood_light"], stroke=False, opacity=0.55)
    for i in range(1, 9):
        s.line(i * 120, 0, i * 120, 1500, width=4, color=INK, opacity=0.18)
    for (x, y) in ((60, 300), (420, 180), (780, 360), (180, 1020), (900, 1100), (540, 1300)):
        s.circle(x, y, 6, C["wood_dark"], stroke=False, opacity=0.5)
    # porthole showing the sea
    cx, cy = 540, 190
    s.circle(cx, cy, 132, C["steel_dark"], stroke=False)
    s.circle(cx, cy, 118, C["steel"], stroke=False)
    view = s.linear(0, cy - 100, 0, cy + 100, [(0, C["sky_high"], 1), (0.55, C["sky_low"], 1), (0.56, C["sea_light"], 1), (1, C["sea"], 1)])
    s.circle(cx, cy, 100, view, stroke=False)
    s.light(crescent(cx, cy, 100, 14, 14), opacity=0.35)
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        s.circle(cx + 110 * math.cos(a), cy + 110 * math.sin(a), 7, C["steel_dark"], stroke=False)
    # shelves with jars either side of the porthole
    for (x0, x1) in ((40, 360), (720, 1040)):
        s.rect(x0, 300, x1 - x0, 22, C["wood_dark"], stroke=False)
        for j, col in enumerate((C["coral"], C["kelp"], C["gold"], C["sea_light"])):
            jx = x0 + 30 + j * 78
            h = 90 - (j % 2) * 24
            s.rect(jx, 300 - h, 56, h, col, stroke=False, rx=10)
            s.rect(jx + 4, 300 - h - 14, 48, 16, C["wood"], stroke=False, rx=4)
            s.rect(jx + 10, 300 - h + 14, 12, h - 28, C["foam"], stroke=False, opacity=0.35, rx=6)
    # hanging utensils
    for (x, L) in ((120, 160), (210, 200), (870, 180), (960, 140)):
        s.line(x, 360, x, 360 + L, width=10, color=C["steel_dark"], opacity=1)
        s.circle(x, 360 + L + 20, 26, C["steel"], stroke=False)
        s.circle(x, 360, 8, C["wood_dark"], stroke=False)
    # counter top and its front
    s.rect(0, 1480, 1080, 60, C["sand"], stroke=False)
    s.rect(0, 1530, 1080, 390, C["wood"], stroke=False)
    s.rect(0, 1530, 1080, 18, C["wood_dark"], stroke=False, opacity=0.6)
    for x in (40, 560):
        s.rect(x, 1600, 480, 280, C["wood_dark"], stroke=False, opacity=0.35, rx=16)
        s.rect(x + 210, 1640, 60, 16, C["steel"], stroke=False, rx=8)
    return s


@sprite(A, "cutting_board", note="the fish lies on the board's centre (500, 760); hole at the top")
def _board():
    s = Svg(1000, 1400)
    x, y, w, h = 10, 10, 980, 1380
    board = rr(x, y, w, h, 90) + " " + ellipse_path(500, 110, 48, 48)
    s.path(board, C["wood_light"], extra='fill-rule="evenodd"')
    # the board's thickness along the bottom edge
    s.shade(rr_bottom(x, y, w, h, 90, h - 40), opacity=0.25)
    # the working surface, a little lighter
    s.path(rr(x + 50, y + 190, w - 100, h - 250, 60), C["sand"], stroke=False, opacity=0.35)
    # grain: a few long, gently waving detail lines of different lengths
    for (gx, y0, y1, amp) in ((110, 240, 1180, 14), (230, 420, 1330, -18), (400, 200, 760, 16), (640, 820, 1330, -14),
                              (780, 220, 1010, 20), (890, 560, 1300, -10)):
        m = (y0 + y1) / 2
        s.stroke_path(f"M{gx},{y0} C{gx + amp * 1.5},{(y0 * 2 + y1) / 3} {gx - amp * 1.5},{(y0 + y1 * 2) / 3} {gx + amp * 0.3},{y1}",
                      width=3, opacity=0.16)
    # two knots: small rings with the grain bending round them
    for (kx, ky, kr) in ((330, 980, 22), (700, 460, 16)):
        s.stroke_path(ellipse_path(kx, ky, kr * 1.6, kr), width=3, opacity=0.2)
        s.path(ellipse_path(kx, ky, kr * 0.8, kr * 0.45), C["wood"], stroke=False, opacity=0.35)
    # hole rim
    s.path(ellipse_path(500, 110, 48, 48), "none")
    s.shade(crescent(500, 110, 48, 10, 10), opacity=0.3)
    s.light(rr(x + 80, y + 16, w - 160, 18, 9), opacity=0.35)
    return s


# ---------------------------------------------------------------- knives

KNIFE_W = 380
TIP = (32, 348)  # pivot: the blade's point


def _knife_frame(s):
    """Open the group that turns a knife drawn along +x (point at x=0, handle at +x) to point down-left."""
    s.group(f"translate({TIP[0]} {TIP[1]}) rotate(-45)")


def _blade(s, length, width, col_a, col_b, edge_col, belly=0.55, spine_drop=0.0, tipped=True):
    """Blade from the point (0,0) back to the heel at x=length: a straight spine along y~0 and a curved edge
    on +y, which faces down-right (towards the board) once the knife is turned."""
    L, W = length, width
    sp = -W * 0.1
    e = W * 0.92
    d = (f"M0,0 L{num(L)},{num(sp)} L{num(L)},{num(e)} L{num(L * 0.62)},{num(e)} "
         f"Q{num(L * 0.2)},{num(e * (0.8 + 0.12 * belly))} 0,0 Z")
    shine = s.linear(0, sp, 0, e, [(0, col_b, 1), (0.55, col_a, 1), (1, col_b, 1)])
    s.path(d, shine)
    # the bevel along the edge
    s.path(f"M{num(L * 0.04)},{num(W * 0.06)} Q{num(L * 0.22)},{num(e * (0.66 + 0.1 * belly))} {num(L * 0.62)},{num(e * 0.8)} L{num(L * 0.86)},{num(e * 0.8)} "
           f"L{num(L * 0.86)},{num(e)} L{num(L * 0.62)},{num(e)} Q{num(L * 0.2)},{num(e * (0.8 + 0.12 * belly))} 0,0 Z", edge_col, stroke=False, opacity=0.85)
    # the light along the spine
    s.light(f"M{num(L * 0.14)},{num(W * 0.02)} L{num(L * 0.96)},{num(sp + W * 0.04)} L{num(L * 0.96)},{num(sp + W * 0.14)} L{num(L * 0.2)},{num(W * 0.1)} Z", opacity=0.7)
    return d


def _handle(s, x0, length, thick, col, rivets=2, rivet_col=None, ring=None, cy=None):
    cy = cy if cy is not None else thick * 0.36
    y0 = cy - thick / 2
    s.path(rr(x0, y0 - 2, length, thick + 4, thick * 0.45), col)
    s.shade(f"M{num(x0 + 8)},{num(y0 + thick * 0.62)} H{num(x0 + length - 10)} Q{num(x0 + length)},{num(y0 + thick * 0.62)} {num(x0 + length - 4)},{num(y0 + thick * 0.9)} "
            f"H{num(x0 + 10)} Z", opacity=0.22)
    s.light(rr(x0 + 12, y0 + 3, length - 30, thick * 0.18, thick * 0.09), opacity=0.35)
    for i in range(rivets):
        rx = x0 + length * (0.28 + 0.44 * i / max(1, rivets - 1)) if rivets > 1 else x0 + length * 0.5
        s.circle(rx, y0 + thick * 0.5, thick * 0.12, rivet_col or C["steel"], stroke=2)
    if ring:
        s.rect(x0 + length - 18, y0 - 4, 12, thick + 8, ring, rx=4)
    return y0


def _bolster(s, x, W, col, w=18):
    s.path(rr(x, -W * 0.2, w, W * 1.18, 6), col)
    s.light(rr(x + 3, -W * 0.14, 5, W * 1.04, 2.5), opacity=0.5)


@sprite(A, "knife_kitchen", pivot=TIP, note="pointer: the blade's point")
def _k_kitchen():
    s = Svg(KNIFE_W, KNIFE_W)
    _knife_frame(s)
    _blade(s, 250, 54, C["steel"], C["silver"], C["foam"])
    _bolster(s, 250, 54, C["steel_dark"], 14)
    _handle(s, 262, 160, 48, C["wood"], rivets=2)
    s.end()
    return s


SCALER_PIVOT = (62, 316)


@sprite(A, "knife_scaler", pivot=SCALER_PIVOT, note="pointer: the front of the toothed head")
def _k_scaler():
    s = Svg(KNIFE_W, KNIFE_W)
    s.group(f"translate({SCALER_PIVOT[0]} {SCALER_PIVOT[1]}) rotate(-45)")
    # head: a rounded plate with a row of teeth on its lower face
    shine = s.linear(0, -42, 0, 40, [(0, C["silver"], 1), (0.55, C["steel"], 1), (1, C["steel_dark"], 1)])
    teeth = []
    for i in range(8):
        x = 8 + i * 17
        teeth += [(x, 36), (x + 8, 52), (x + 16, 36)]
    s.path(poly_path([(6, 30)] + teeth + [(146, 30)]), C["steel_dark"])
    s.path(rr(0, -42, 150, 80, 26), shine)
    for y in (-20, 0, 20):
        s.stroke_path(f"M22,{y} H128", width=4, color=INK, opacity=0.25)
    s.light(rr(18, -36, 110, 9, 4.5), opacity=0.7)
    # neck and handle
    s.path(poly_path([(146, -16), (204, -10), (204, 10), (146, 16)]), C["steel"])
    _handle(s, 200, 166, 46, C["sea"], rivets=0, ring=C["steel_dark"], cy=0)
    s.stroke_path("M230,-12 H330", width=5, color=FOAM, opacity=0.5)
    s.end()
    return s


@sprite(A, "knife_chef", pivot=TIP, note="pointer: the blade's point")
def _k_chef():
    s = Svg(KNIFE_W, KNIFE_W)
    _knife_frame(s)
    _blade(s, 270, 78, C["steel"], C["silver"], C["foam"], belly=1.0)
    _bolster(s, 268, 78, C["steel"], 20)
    _handle(s, 286, 150, 54, C["char"], rivets=3)
    s.end()
    return s


@sprite(A, "knife_damascus", pivot=TIP, note="pointer: the blade's point")
def _k_damascus():
    s = Svg(KNIFE_W, KNIFE_W)
    _knife_frame(s)
    _blade(s, 272, 72, C["steel_dark"], C["steel"], C["silver"], belly=1.0)
    # the folded-steel waves
    for j in range(3):
        y = 14 + j * 14
        s.stroke_path(f"M{60 + j * 16},{y} q25,-12 50,0 t50,0 t50,0 t{60 - j * 14},0", width=3, color=C["silver"], opacity=0.6)
    _bolster(s, 270, 72, C["steel_dark"], 16)
    s.rect(286, -12, 10, 80, C["coral_deep"], rx=3)
    _handle(s, 296, 142, 52, C["wood_dark"], rivets=0, ring=C["steel"])
    s.stroke_path("M312,20 q30,10 60,0 t50,0", width=3, color=C["wood_light"], opacity=0.5)
    s.end()
    return s


@sprite(A, "knife_master", pivot=TIP, note="pointer: the blade's point")
def _k_master():
    s = Svg(KNIFE_W, KNIFE_W)
    glow = s.radial(TIP[0] + 110, TIP[1] - 110, 150, [(0, C["gold"], 0.55), (1, C["gold"], 0)])
    s.circle(TIP[0] + 110, TIP[1] - 110, 150, glow, stroke=False)
    _knife_frame(s)
    _blade(s, 278, 80, C["silver"], C["foam"], C["gold"], belly=1.0)
    s.stroke_path("M24,-1 L272,-7", width=4, color=C["gold"], opacity=0.9)
    _bolster(s, 276, 80, C["gold"], 22)
    _handle(s, 296, 140, 56, C["sea_deep"], rivets=0, ring=C["gold"])
    for x in (320, 360, 400):
        s.rect(x, -6, 8, 60, C["gold"], stroke=False, opacity=0.9)
    s.end()
    sparkle(s, 86, 250, 16)
    sparkle(s, 160, 196, 10)
    sparkle(s, 52, 292, 8)
    return s


# ---------------------------------------------------------------- towel

@sprite(A, "towel", note="follows the touch; centre pivot")
def _towel():
    s = Svg(280, 240)
    body = "M30,70 Q40,40 80,42 L220,30 Q258,32 256,70 L250,180 Q248,214 212,212 L70,214 Q30,214 28,180 Z"
    s.path(body, C["foam"])
    for (y0, y1) in ((76, 98), (150, 172)):
        s.path(f"M30,{y0} L255,{y0 - 8} L254,{y1 - 8} L29,{y1} Z", C["sea_light"], stroke=False)
    s.path(f"M29,118 L254,110 L254,120 L29,128 Z", C["coral"], stroke=False)
    # the folded corner and a wrinkle
    s.path("M212,212 Q250,214 250,180 L252,150 Q236,196 196,200 Z", C["silver"])
    s.stroke_path("M70,60 Q110,120 90,200", width=3)
    s.stroke_path("M160,44 Q180,100 170,150", width=3)
    s.shade("M250,100 L248,180 Q246,206 212,210 L140,212 Q210,190 232,120 Z", opacity=0.14)
    s.light("M44,70 Q48,50 80,50 L150,44 Q90,58 60,100 Z", opacity=0.6)
    # little fringe along the bottom
    for i in range(9):
        x = 52 + i * 20
        s.line(x, 214, x - 2, 228, width=4, color=C["sea_light"], opacity=1)
    return s


# ---------------------------------------------------------------- cooking bar

BAR_W, BAR_H = 860, 120
INNER = (30, 30, 800, 60)
ZW = (272, 272, 256)


@sprite(A, "cook_bar_frame", note="inner window (30, 30, 800, 60); zones laid left to right: raw 272, ripe 272, burnt 256")
def _bar_frame():
    s = Svg(BAR_W, BAR_H)
    x, y, w, h = INNER
    ring = rr(4, 4, BAR_W - 8, BAR_H - 8, 46) + " " + rr(x, y, w, h, 24)
    s.path(ring, C["sea_deep"], extra='fill-rule="evenodd"')
    s.light(rr(40, 10, BAR_W - 80, 10, 5), opacity=0.25)
    s.shade(rr(40, BAR_H - 20, BAR_W - 80, 10, 5), opacity=0.3)
    for bx in (16, BAR_W - 16):
        s.circle(bx, BAR_H / 2, 6, C["steel"], stroke=2)
    # tick marks at the zone boundaries
    for tx in (x + ZW[0], x + ZW[0] + ZW[1]):
        s.rect(tx - 3, 12, 6, 14, C["foam"], stroke=False, opacity=0.9)
        s.rect(tx - 3, BAR_H - 26, 6, 14, C["foam"], stroke=False, opacity=0.9)
    return s


def _zone(name, w, col, first, last, icon):
    @sprite(A, name, note=f"{w}x60 at the bar's inner window; stretch horizontally")
    def draw():
        s = Svg(w, 60)
        r = 24
        if first:
            d = f"M{r},0 H{w} V60 H{r} A{r},{r} 0 0,1 0,{60 - r} V{r} A{r},{r} 0 0,1 {r},0 Z"
        elif last:
            d = f"M0,0 H{w - r} A{r},{r} 0 0,1 {w},{r} V{60 - r} A{r},{r} 0 0,1 {w - r},60 H0 Z"
        else:
            d = f"M0,0 H{w} V60 H0 Z"
        s.path(d, col, stroke=False)
        if first:
            s.shade(f"M0.3,40 H{w} V60 H{r} A{r},{r} 0 0,1 0.3,40 Z")
        elif last:
            s.shade(f"M0,40 H{w - 0.3} A{r},{r} 0 0,1 {w - r},60 H0 Z")
        else:
            s.shade(f"M0,40 H{w} V60 H0 Z")
        s.light(f"M{12 if first else 0},8 H{w - (12 if last else 0)} V18 H{12 if first else 0} Z", opacity=0.35)
        icon(s, w / 2, 30)
        return s
    return draw


def _ic_raw(s, cx, cy):
    icon_fish(s, cx, cy, 46, body=C["coral"], belly=C["silver"], eye=True)


def _ic_ripe(s, cx, cy):
    s.circle(cx, cy, 20, C["foam"], stroke=2)
    icon_tick(s, cx, cy + 1, 34, C["kelp"])


def flame_path(cx, base, w, h):
    return (f"M{num(cx)},{num(base)} C{num(cx - w * 0.62)},{num(base)} {num(cx - w * 0.55)},{num(base - h * 0.45)} {num(cx - w * 0.2)},{num(base - h * 0.68)} "
            f"C{num(cx - w * 0.18)},{num(base - h * 0.5)} {num(cx - w * 0.05)},{num(base - h * 0.45)} {num(cx)},{num(base - h * 0.52)} "
            f"C{num(cx - w * 0.05)},{num(base - h * 0.75)} {num(cx + w * 0.1)},{num(base - h * 0.9)} {num(cx + w * 0.06)},{num(base - h)} "
            f"C{num(cx + w * 0.5)},{num(base - h * 0.75)} {num(cx + w * 0.62)},{num(base - h * 0.25)} {num(cx + w * 0.4)},{num(base - h * 0.1)} "
            f"C{num(cx + w * 0.3)},{num(base)} {num(cx + w * 0.1)},{num(base)} {num(cx)},{num(base)} Z")


def flame(s, cx, base, w, h, outline=True):
    s.path(flame_path(cx, base, w, h), C["coral"], stroke=outline)
    s.path(flame_path(cx + w * 0.03, base - h * 0.04, w * 0.62, h * 0.66), C["gold"], stroke=False)
    s.path(flame_path(cx + w * 0.04, base - h * 0.07, w * 0.3, h * 0.32), C["foam"], stroke=False, opacity=0.8)


def _ic_burnt(s, cx, cy):
    flame(s, cx, cy + 22, 34, 44)


_zone("cook_zone_raw", ZW[0], C["sky_low"], True, False, _ic_raw)
_zone("cook_zone_ripe", ZW[1], C["kelp"], False, False, _ic_ripe)
_zone("cook_zone_burnt", ZW[2], C["coral_deep"], False, True, _ic_burnt)


@sprite(A, "cook_marker", pivot=(24, 65), note="pivot on the bar's centre line at the marker's position")
def _marker():
    s = Svg(48, 130)
    s.path(rr(17, 22, 14, 86, 7), C["gold"])
    s.path(rounded_poly([(4, 2), (44, 2), (24, 30)], 4), C["gold"])
    s.path(rounded_poly([(4, 128), (44, 128), (24, 100)], 4), C["gold"])
    s.light(rr(19, 30, 4, 70, 2), opacity=0.8)
    return s


def _puff(s, body, inner, shade_op):
    s.path(puff_path(110, 104, 84, 74, 7, 0.4), body, opacity=0.92)
    s.path(puff_path(92, 84, 40, 32, 5, 1.1), inner, stroke=False, opacity=0.75)
    s.shade(crescent(110, 104, 80, -22, -22), opacity=shade_op)


@sprite(A, "smoke_puff", note="cooking smoke; centre pivot")
def _smoke():
    s = Svg(220, 210)
    _puff(s, C["silver"], FOAM, 0.12)
    return s


@sprite(A, "smoke_puff_dark", note="the burnt-meat smoke; centre pivot")
def _smoke_dark():
    s = Svg(220, 210)
    _puff(s, C["steel_dark"], C["steel"], 0.2)
    return s


@sprite(A, "confirm_panel", note="title band y 22-150; message area y 170-500; button slots (50, 530, 370, 170) and (440, 530, 370, 170); "
                                 "back button at the top-right corner (800, 60)")
def _confirm():
    s = Svg(860, 760)
    panel(s, 0, 0, 860, 760, r=56, frame=C["sea"], paper=C["foam"], border=22)
    s.path(rr(22, 22, 816, 128, 36), C["sea_light"], stroke=False)
    s.light(rr(60, 32, 740, 20, 10), opacity=0.3)
    s.shade(rr_bottom(22, 22, 816, 128, 36, 100), opacity=0.15)
    s.path(rr(60, 180, 740, 320, 30), C["sky_low"], stroke=False, opacity=0.5)
    for (x, w) in ((50, 370), (440, 370)):
        s.path(rr(x, 530, w, 170, 40), C["sky_low"], stroke=False, opacity=0.8)
    return s


@sprite(A, "noti_success", note="the result notice; 9-slice corners 64 px (grows from 152 to 450 wide); tick circle at (76, 65)")
def _noti_ok():
    return _noti(C["kelp"])


@sprite(A, "noti_fail", note="the result notice; 9-slice corners 64 px (grows from 152 to 450 wide); cross circle at (76, 65)")
def _noti_fail():
    return _noti(C["coral_deep"])


def _noti(col):
    s = Svg(450, 139)
    s.path(rr(3, 12, 444, 124, 60), col)
    s.path(rr(3, 12, 444, 124, 60), INK, stroke=False, opacity=0.3)
    s.path(rr(3, 3, 444, 124, 60), col)
    s.light(rr(40, 12, 370, 18, 9), opacity=0.35)
    s.shade(rr_bottom(3, 3, 444, 124, 60, 96), opacity=0.14)
    s.circle(76, 65, 48, FOAM, stroke=False, opacity=0.3)
    return s


@sprite(A, "noti_tick")
def _tick():
    s = Svg(100, 100)
    s.circle(50, 50, 44, FOAM)
    s.shade(crescent(50, 50, 44, -10, -10), opacity=0.12)
    icon_tick(s, 51, 52, 86, C["kelp"])
    return s


@sprite(A, "noti_cross")
def _cross():
    s = Svg(100, 100)
    s.circle(50, 50, 44, FOAM)
    s.shade(crescent(50, 50, 44, -10, -10), opacity=0.12)
    icon_close(s, 50, 50, 80, C["coral_deep"])
    return s


@sprite(A, "pan", note="the frying pan under the cooking fish; the fish sits on (300, 120)")
def _pan():
    s = Svg(760, 260)
    # handle to the right
    s.path(rr(560, 100, 190, 44, 22), C["char"])
    s.light(rr(580, 106, 140, 10, 5), opacity=0.25)
    s.circle(728, 122, 9, C["steel_dark"], stroke=2)
    s.rect(540, 104, 40, 36, C["steel_dark"], rx=6)
    # body: rim ellipse and the inside
    s.ellipse(300, 140, 290, 104, C["steel_dark"])
    s.ellipse(300, 124, 286, 92, C["char"])
    inner = s.radial(280, 110, 260, [(0, C["steel_dark"], 1), (1, C["char"], 1)])
    s.ellipse(300, 128, 250, 74, inner, stroke=False)
    s.light(crescent(300, 124, 286, 0, 10), opacity=0.25)
    s.shade("M14,150 Q300,290 586,150 Q560,210 300,238 Q40,210 14,150 Z", opacity=0.25)
    return s


@sprite(A, "fire", pivot=(260, 210), note="bottom centre: the burner's top")
def _fire():
    s = Svg(520, 220)
    glow = s.radial(260, 190, 240, [(0, C["gold"], 0.6), (1, C["gold"], 0)])
    s.ellipse(260, 180, 250, 90, glow, stroke=False)
    for i, (dx, h) in enumerate(((-170, 110), (-85, 150), (0, 180), (85, 150), (170, 110))):
        flame(s, 260 + dx, 196, 90, h)
    s.path(rr(40, 190, 440, 24, 12), C["steel_dark"])
    s.light(rr(60, 193, 400, 6, 3), opacity=0.35)
    return s


@sprite(A, "btn_cook", note="the burn button that stops the marker; face centred at (120, 120)")
def _btn_cook():
    s = Svg(240, 250)
    round_button(s, 120, 120, 112, C["coral"])
    s.circle(120, 120, 84, FOAM, stroke=False, opacity=0.25)
    flame(s, 120, 190, 120, 150)
    return s
