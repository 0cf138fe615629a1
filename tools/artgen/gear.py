"""Rods, hooks and bags: shop icons, and the rod and hook the boat uses in the hub."""
import math

from svgkit import Svg, C, INK, FOAM, OUTLINE_OPACITY, num, smooth_closed
from registry import sprite

# --- rods ---------------------------------------------------------------------------------------------------------
# Drawn along a local x axis in a rotated group, butt at the origin, so highlights on the local top side face the
# top-left light.
ROD_W = ROD_H = 320
BUTT = (40, 286)
ROD_ANGLE = -45
ROD_LEN = 352


def rod_tip():
    a = math.radians(ROD_ANGLE)
    return BUTT[0] + ROD_LEN * math.cos(a), BUTT[1] + ROD_LEN * math.sin(a)


RODS = {
    "rod_bamboo": dict(blank=C["sand"], blank_dark=C["sand_dark"], grip=C["wood_light"], seat=C["wood"],
                       wrap=C["wood_dark"], reel=C["wood"], reel_face=C["wood_light"], nodes=True),
    "rod_fiberglass": dict(blank="#f3e9c8", blank_dark=C["sand_dark"], grip=C["ink"], seat=C["steel"],
                           wrap=C["sea"], reel=C["steel_dark"], reel_face=C["steel"]),
    "rod_carbon": dict(blank="#3c4a5a", blank_dark=C["ink"], grip=C["sand_dark"], seat=C["steel_dark"],
                       wrap=C["sea_light"], reel=C["ink"], reel_face=C["steel"]),
    "rod_pro": dict(blank=C["coral_deep"], blank_dark="#9e2f36", grip=C["ink"], seat=C["gold"],
                    wrap=C["gold"], reel=C["steel_dark"], reel_face=C["gold"]),
    "rod_legend": dict(blank=C["gold"], blank_dark="#d99a1e", grip=C["sea_deep"], seat=C["coral"],
                       wrap=C["coral_deep"], reel=C["gold"], reel_face=C["foam"], sparkle=True),
}


def _rod(look):
    s = Svg(ROD_W, ROD_H)
    L = ROD_LEN
    s.group(f"translate({BUTT[0]},{BUTT[1]}) rotate({ROD_ANGLE})")
    # Blank: a long taper from the fore grip to the tip.
    s.polygon([(120, -6.5), (L, -2), (L + 2, 0), (L, 2), (120, 6.5)], look["blank"])
    s.polygon([(120, 2), (L, 0.5), (L, 2), (120, 6.5)], look["blank_dark"], stroke=False, opacity=0.6)
    s.line(124, -3.6, L - 30, -1, width=2, color=FOAM, opacity=0.6)
    if look.get("nodes"):
        for x in (170, 225, 280):
            w = 6.5 - (x - 120) / (L - 120) * 4.3
            s.line(x, -w, x, w, width=2.5, color=C["wood_dark"], opacity=0.6)
    # Guides under the blank, getting smaller towards the tip.
    for x in (160, 215, 265, 310, L - 6):
        r = 6 - (x - 160) / (L - 160) * 3
        y = 6 + r + 2
        s.line(x, 3, x, y - r, width=2, color=C["steel_dark"], opacity=0.9)
        s.circle(x, y, r, None, stroke=2.5)
        s.raw(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="none" stroke="{C["steel"]}" '
              f'stroke-width="1.5"/>')
    for x in (160, 215, 265, 310):
        w = 6.5 - (x - 120) / (L - 120) * 4.3 + 1
        s.rect(x - 4, -w, 8, 2 * w, look["wrap"], rx=2, stroke=1.5)
    # Fore grip, reel seat, grip and butt cap.
    s.rect(98, -7, 26, 14, look["grip"], rx=5)
    s.rect(66, -6.5, 34, 13, look["seat"], rx=3)
    s.rect(4, -10, 64, 20, look["grip"], rx=8)
    for x in (18, 32, 46):
        s.line(x, -9, x - 4, 9, width=1.5, color=INK, opacity=0.25)
    s.rect(0, -11, 10, 22, look["wrap"], rx=5)
    s.path("M8,-9 L64,-9 Q66,-9 66,-6 L8,-6 Z", FOAM, stroke=False, opacity=0.35)
    # Spinning reel hanging under the seat.
    s.rect(78, 5, 8, 12, look["seat"], stroke=2)
    s.circle(82, 30, 16, look["reel"])
    s.circle(82, 30, 10, look["reel_face"], stroke=2)
    s.circle(82, 30, 3.5, look["seat"], stroke=1.5)
    s.line(82, 30, 100, 42, width=3.5, color=look["reel"], opacity=1)
    s.circle(100, 42, 4.5, look["grip"], stroke=1.5)
    s.path("M70,22 Q74,15 82,14 L82,18 Q76,19 73,24 Z", FOAM, stroke=False, opacity=0.45)
    s.end()
    if look.get("sparkle"):
        tx, ty = rod_tip()
        for x, y, r in ((tx - 30, ty + 2, 10), (tx - 90, ty + 40, 7), (tx - 12, ty + 48, 6)):
            _sparkle(s, x, y, r)
    return s


for _slug, _look in RODS.items():
    sprite("gear", _slug, pivot=BUTT, note="butt of the grip; tip (where the line leaves) at "
           f"({num(rod_tip()[0])}, {num(rod_tip()[1])})")(lambda look=_look: _rod(look))


def _sparkle(s, x, y, r, colour=None):
    c = colour or FOAM
    s.path(f"M{num(x)},{num(y - r)} Q{num(x + r * 0.18)},{num(y - r * 0.18)} {num(x + r)},{num(y)} "
           f"Q{num(x + r * 0.18)},{num(y + r * 0.18)} {num(x)},{num(y + r)} Q{num(x - r * 0.18)},"
           f"{num(y + r * 0.18)} {num(x - r)},{num(y)} Q{num(x - r * 0.18)},{num(y - r * 0.18)} "
           f"{num(x)},{num(y - r)} Z", c, stroke=1.5)


# --- hooks --------------------------------------------------------------------------------------------------------
HOOK_W, HOOK_H = 120, 180
EYE = (60, 20)
J_HOOK = "M60,31 L60,120 C60,160 18,162 18,126 L18,104"


def _metal_stroke(s, d, width, colour, light=True):
    """A bent wire: dark outline, colour core and a thin highlight on its top-left side."""
    s.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" '
          f'stroke-width="{num(width + 5)}" stroke-linecap="round" stroke-linejoin="round"/>')
    s.raw(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" stroke-linecap="round" '
          f'stroke-linejoin="round"/>')
    if light:
        s.raw(f'<path d="{d}" fill="none" stroke="{FOAM}" stroke-opacity="0.55" stroke-width="{num(width * 0.28)}" '
              f'stroke-linecap="round" stroke-linejoin="round" transform="translate(-{num(width * 0.22)},0)"/>')


def _eye_ring(s, colour, cx=EYE[0], cy=EYE[1], r=10):
    s.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" '
          f'stroke-width="11"/>')
    s.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{colour}" stroke-width="6"/>')
    s.raw(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{FOAM}" stroke-opacity="0.5" '
          f'stroke-width="1.8" transform="translate(-1.5,-1.5)"/>')


def _barb(s, colour, x=18, y=104):
    s.polygon([(x - 6, y + 6), (x, y - 12), (x + 9, y + 10), (x + 2, y + 4)], colour, stroke=2.5)


def _hook(colour, spots=None, gem=None):
    s = Svg(HOOK_W, HOOK_H)
    _metal_stroke(s, J_HOOK, 8, colour)
    _barb(s, colour)
    _eye_ring(s, colour)
    for x, y, r in spots or []:
        s.circle(x, y, r, C["wood_dark"], stroke=False, opacity=0.55)
    if gem:
        s.polygon([(60, 40), (68, 48), (60, 58), (52, 48)], gem, stroke=2)
        s.polygon([(60, 40), (64, 46), (56, 46)], FOAM, stroke=False, opacity=0.6)
    return s


@sprite("gear", "hook_rusty", pivot=EYE, note="eye, where the line ties")
def hook_rusty():
    return _hook(C["rust"], spots=[(60, 72, 3), (59, 98, 2.5), (44, 150, 3), (22, 122, 2)])


@sprite("gear", "hook_steel", pivot=EYE, note="eye, where the line ties")
def hook_steel():
    return _hook(C["steel"])


@sprite("gear", "hook_golden", pivot=EYE, note="eye, where the line ties")
def hook_golden():
    s = _hook(C["gold"], gem=C["coral_deep"])
    _sparkle(s, 92, 70, 10)
    _sparkle(s, 98, 132, 7)
    _sparkle(s, 30, 62, 6)
    return s


@sprite("gear", "hook_triple", pivot=EYE, note="eye, where the line ties")
def hook_triple():
    s = Svg(HOOK_W, HOOK_H)
    colour = C["steel"]
    # Back prong (foreshortened), then the two side prongs, then the shank.
    _metal_stroke(s, "M60,118 C60,140 70,150 78,140 L80,128", 6, C["steel_dark"], light=False)
    _metal_stroke(s, "M60,110 C60,160 18,160 18,126 L18,108", 7, colour)
    _metal_stroke(s, "M60,110 C60,160 102,160 102,126 L102,108", 7, colour)
    _barb(s, colour, 18, 108)
    s.polygon([(108, 114), (102, 96), (93, 118), (100, 112)], colour, stroke=2.5)
    _metal_stroke(s, "M60,31 L60,122", 8, colour)
    _eye_ring(s, colour)
    return s


DIVE_W, DIVE_H = 150, 240
DIVE_PIVOT = (75, 22)


@sprite("gear", "hook_dive", pivot=DIVE_PIVOT, note="the diver's grip ring at the top")
def hook_dive():
    """The diver's hook: a short gaff held by its grip while the player swims down with it."""
    s = Svg(DIVE_W, DIVE_H)
    _eye_ring(s, C["steel"], 75, 22, 12)
    s.rect(60, 34, 30, 70, C["coral"], rx=10)
    for y in (46, 60, 74, 88):
        s.line(61, y, 89, y + 6, width=2, color=C["coral_deep"], opacity=0.7)
    s.line(66, 40, 66, 96, width=3, color=FOAM, opacity=0.45)
    s.rect(56, 100, 38, 12, C["steel_dark"], rx=4)
    _metal_stroke(s, "M75,112 L75,176 C75,222 26,226 24,186 L26,160", 10, C["steel"])
    s.polygon([(18, 168), (26, 146), (38, 170), (28, 162)], C["steel"], stroke=2.5)
    # A small lamp on the shaft: the diver's light.
    s.rect(78, 124, 26, 18, C["gold"], rx=6)
    s.circle(104, 133, 8, C["foam"], stroke=2)
    s.circle(104, 133, 4, C["gold"], stroke=False, opacity=0.8)
    return s


# --- bags (shop icons) --------------------------------------------------------------------------------------------

@sprite("gear", "bag_bucket")
def bag_bucket():
    s = Svg(256, 256)
    s.stroke_path("M58,104 C58,30 198,30 198,104", 10, color=C["steel_dark"], opacity=1)
    s.stroke_path("M58,104 C58,34 198,34 198,104", 3, color=FOAM, opacity=0.4)
    s.path("M46,96 L210,96 L190,226 Q128,238 66,226 Z", C["steel"])
    s.ellipse(128, 96, 82, 18, C["steel_dark"])
    s.ellipse(128, 98, 72, 13, C["sea"], stroke=2)
    s.stroke_path("M78,96 Q100,91 124,96 Q148,101 176,95", 3, color=FOAM, opacity=0.7)
    s.rect(46, 130, 164, 14, C["steel_dark"], stroke=False, opacity=0.35)
    s.rect(56, 196, 144, 12, C["steel_dark"], stroke=False, opacity=0.35)
    s.light("M58,112 L84,112 L90,220 Q76,218 68,216 Z", opacity=0.45)
    s.shade("M178,112 L204,112 L188,220 Q176,224 166,224 Z")
    s.circle(50, 104, 7, C["steel_dark"], stroke=2)
    s.circle(206, 104, 7, C["steel_dark"], stroke=2)
    return s


@sprite("gear", "bag_basket")
def bag_basket():
    s = Svg(256, 256)
    s.stroke_path("M66,110 C66,30 190,30 190,110", 12, color=C["wood"], opacity=1)
    s.stroke_path("M66,110 C66,36 190,36 190,110", 3, color=FOAM, opacity=0.35)
    s.path("M36,104 L220,104 L200,220 Q128,236 56,220 Z", C["sand_dark"])
    for i in range(4):
        y = 122 + i * 26
        s.path(f"M{40 + i * 4},{y} Q128,{y + 12} {216 - i * 4},{y} L{214 - i * 4},{y + 14} "
               f"Q128,{y + 26} {42 + i * 4},{y + 14} Z", C["sand"], stroke=2)
    for x in range(64, 200, 24):
        s.line(x, 112, x + (x - 128) * 0.1, 222, width=3, color=C["wood"], opacity=0.45)
    s.rect(30, 96, 196, 18, C["wood_light"], rx=9)
    s.light("M40,100 L216,100 L214,106 L42,106 Z", opacity=0.45)
    s.shade("M190,118 L214,118 L198,218 Q186,222 178,224 Z")
    return s


def _cooler(s, x, y, w, h, body, lid, handle):
    s.rect(x, y + h * 0.22, w, h * 0.78, body, rx=18)
    s.rect(x - 6, y, w + 12, h * 0.28, lid, rx=14)
    s.rect(x + w * 0.3, y - h * 0.1, w * 0.4, h * 0.14, handle, rx=8)
    s.rect(x + w * 0.36, y - h * 0.06, w * 0.28, h * 0.05, body, rx=4, stroke=False, opacity=0.5)
    s.light(f"M{x + 6},{y + h * 0.05} L{x + w * 0.6},{y + h * 0.05} L{x + w * 0.55},{y + h * 0.1} "
            f"L{x + 6},{y + h * 0.1} Z", opacity=0.5)
    s.light(f"M{x + 10},{y + h * 0.34} L{x + 28},{y + h * 0.34} L{x + 28},{y + h * 0.9} L{x + 10},{y + h * 0.86} Z",
            opacity=0.3)
    s.shade(f"M{x + w - 30},{y + h * 0.32} L{x + w - 8},{y + h * 0.32} L{x + w - 8},{y + h * 0.9} "
            f"Q{x + w - 10},{y + h - 4} {x + w - 30},{y + h - 2} Z")


@sprite("gear", "bag_cooler")
def bag_cooler():
    s = Svg(256, 256)
    _cooler(s, 44, 84, 168, 140, C["coral"], C["foam"], C["ink"])
    s.rect(64, 160, 128, 8, C["coral_deep"], stroke=False, opacity=0.5)
    return s


@sprite("gear", "bag_big_cooler")
def bag_big_cooler():
    s = Svg(256, 256)
    _cooler(s, 26, 68, 204, 150, C["sea"], C["foam"], C["ink"])
    s.rect(50, 150, 156, 10, C["sea_deep"], stroke=False, opacity=0.5)
    s.rect(50, 172, 156, 10, C["sea_deep"], stroke=False, opacity=0.5)
    for x in (56, 200):
        s.circle(x, 226, 16, C["ink"], stroke=3)
        s.circle(x, 226, 6, C["steel"], stroke=2)
    return s


@sprite("gear", "bag_ice_chest")
def bag_ice_chest():
    s = Svg(256, 256)
    s.rect(28, 98, 200, 128, C["sea_light"], rx=16)
    for x, y, r in ((70, 84, 24), (110, 76, 26), (150, 82, 24), (188, 88, 20)):
        s.rect(x - r, y - r * 0.8, r * 1.7, r * 1.6, "#e6f7fd", rx=6)
        s.light(f"M{x - r + 4},{y - r * 0.8 + 4} L{x},{y - r * 0.8 + 4} L{x - r + 4},{y} Z", opacity=0.9)
    s.rect(20, 94, 216, 30, C["foam"], rx=12)
    s.rect(28, 150, 200, 14, C["steel"], stroke=2)
    for x in (44, 212):
        s.rect(x - 10, 146, 20, 22, C["steel_dark"], rx=4, stroke=2)
    s.shade("M200,126 L224,126 L224,212 Q222,224 206,224 L200,224 Z")
    s.light("M34,128 L52,128 L52,220 Q40,220 34,214 Z", opacity=0.4)
    for x, y, r in ((40, 60, 10), (216, 58, 8), (226, 120, 7)):
        _sparkle(s, x, y, r)
    # Frost along the lid.
    s.path(smooth_closed([(30, 96), (80, 90), (128, 94), (176, 90), (226, 96), (226, 104), (30, 104)]),
           FOAM, stroke=False, opacity=0.8)
    return s
