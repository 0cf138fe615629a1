"""Sprites that sit on a fish in the processing scene: the four scale types, the squid ink and the meat chunks.

Scale-type sprites are drawn in light tones: the game tints them (random colour variation, opaque red when a
scale breaks), and a multiply tint only reads on a light base.
"""
import math

from svgkit import Svg, C, INK, FOAM, smooth_closed
from registry import sprite


@sprite("fish", "scale", note="free edge towards -x (the tail)")
def scale():
    s = Svg(64, 64)
    # A rounded shield: attached (straight) edge at the right, round free edge to the left.
    d = "M52,8 C24,6 6,18 6,32 C6,46 24,58 52,56 C60,42 60,22 52,8 Z"
    s.path(d, s.linear(8, 8, 56, 56, [(0, FOAM, 1), (0.55, C["silver"], 1), (1, "#b9cad6", 1)]))
    s.light("M50,12 C30,10 12,18 11,30 C20,22 34,18 48,18 Z", opacity=0.7)
    s.shade("M12,40 C18,52 36,56 52,52 Q48,46 49,40 C38,46 22,46 12,40 Z", opacity=0.16)
    for r in (0.55, 0.8):
        s.stroke_path(f"M{56 - 40 * r:.1f},{32 - 20 * r:.1f} Q{56 - 52 * r:.1f},32 {56 - 40 * r:.1f},"
                      f"{32 + 20 * r:.1f}", 1.5, opacity=0.25)
    s.circle(20, 22, 3, FOAM, stroke=False, opacity=0.9)
    return s


@sprite("fish", "oyster", note="a crusted oyster stuck on the fish")
def oyster():
    s = Svg(96, 80)
    pts = [(10, 44), (14, 24), (30, 10), (52, 8), (72, 14), (86, 30), (88, 50), (76, 68), (52, 74), (28, 70)]
    s.path(smooth_closed(pts), "#e2ddd3")
    inner = [(22, 44), (26, 30), (38, 20), (54, 19), (68, 25), (76, 38), (74, 52), (62, 62), (44, 64), (30, 58)]
    s.path(smooth_closed(inner), "#f1ede6", stroke=2)
    for r in (0.45, 0.7):
        ring = [(48 + (x - 48) * r, 40 + (y - 40) * r) for x, y in pts]
        s.stroke_path(smooth_closed(ring), 1.5, opacity=0.28)
    s.light("M20,34 C24,20 40,12 56,13 C42,18 30,26 24,40 Z", opacity=0.7)
    s.shade("M84,44 C84,58 70,70 50,70 C64,64 76,56 80,42 Z", opacity=0.2)
    s.circle(40, 28, 2.5, FOAM, stroke=False, opacity=0.9)
    return s


@sprite("fish", "worm", note="a curled sea worm")
def worm():
    s = Svg(104, 56)
    # Segmented body along an S curve, as overlapping beads from tail (thin) to head.
    n = 11
    for i in range(n):
        t = i / (n - 1)
        x = 16 + 70 * t
        y = 28 + math.sin(t * math.pi * 1.7) * 9
        r = 8 + 6 * math.sin(math.pi * (0.2 + 0.6 * t))
        s.circle(x, y, r, "#f6c1c7" if i % 2 else "#f3b0b9", stroke=2)
    hx, hy = 86, 28 + math.sin(1.7 * math.pi) * 9
    s.circle(hx + 2, hy - 2, 1.8, INK, stroke=False, opacity=0.8)
    s.light("M14,24 C30,14 50,18 60,24 C48,22 30,22 16,28 Z", opacity=0.6)
    return s


@sprite("fish", "moss", note="a clump of sea moss")
def moss():
    s = Svg(88, 72)
    blobs = [(26, 44, 18), (46, 34, 20), (64, 44, 17), (40, 52, 16), (58, 56, 13), (22, 56, 11)]
    for x, y, r in blobs:
        s.circle(x, y, r, "#8fd3a0", stroke=2)
    for x, y, r in blobs:
        s.circle(x - r * 0.3, y - r * 0.35, r * 0.45, FOAM, stroke=False, opacity=0.35)
    for x, y in ((36, 30), (54, 26), (70, 38), (30, 48), (50, 46)):
        s.circle(x, y, 2, C["kelp_dark"], stroke=False, opacity=0.5)
    return s


@sprite("fish", "squid_ink", note="grown to 0.75 over the squid; centre on the squid board ellipse")
def squid_ink():
    s = Svg(800, 440)
    pts = []
    for i in range(20):
        a = 2 * math.pi * i / 20
        wob = 1 + 0.12 * math.sin(a * 3 + 0.6) + 0.08 * math.sin(a * 7 + 1.3)
        pts.append((400 + math.cos(a) * 360 * wob * 0.98, 220 + math.sin(a) * 180 * wob))
    s.path(smooth_closed(pts), "#1d2436", stroke=4)
    for x, y, r in ((58, 90, 22), (740, 360, 26), (770, 110, 16), (120, 380, 18), (30, 240, 12), (690, 40, 12)):
        s.circle(x, y, r, "#1d2436", stroke=3)
    s.path("M170,120 C240,70 360,58 450,70 C350,84 260,104 190,150 Z", FOAM, stroke=False, opacity=0.12)
    s.circle(230, 150, 14, FOAM, stroke=False, opacity=0.18)
    s.circle(262, 130, 7, FOAM, stroke=False, opacity=0.18)
    return s


MEAT = {
    "ripe": dict(flesh="#f2b36f", flake="#fde3bd", skin="#b36a2c", mark="#7a4420"),
    "raw": dict(flesh="#f59a8a", flake=FOAM, skin="#c9a3ad", mark=None),
    "burnt": dict(flesh="#4a3328", flake="#6b4a3a", skin="#211814", mark=C["coral"]),
}
MEAT_SIZES = {"small": (104, 84, 1), "medium": (132, 108, 2), "large": (164, 132, 3)}


def _chunk(s, cx, cy, w, h, look, skew):
    """One fillet slab: skin along its top, flake lines across, grill marks when cooked."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    r = h * 0.3
    d = (f"M{x0 + r + skew:.1f},{y0:.1f} L{x1 - r + skew:.1f},{y0:.1f} Q{x1 + skew:.1f},{y0:.1f} {x1:.1f},{cy:.1f} "
         f"Q{x1 - skew:.1f},{y1:.1f} {x1 - r - skew:.1f},{y1:.1f} L{x0 + r - skew:.1f},{y1:.1f} "
         f"Q{x0 - skew:.1f},{y1:.1f} {x0:.1f},{cy:.1f} Q{x0 + skew:.1f},{y0:.1f} {x0 + r + skew:.1f},{y0:.1f} Z")
    s.path(d, look["flesh"])
    n = 3 if w > 70 else 2
    for i in range(n):
        xx = x0 + w * (i + 1) / (n + 1)
        s.stroke_path(f"M{xx + skew * 0.6:.1f},{y0 + h * 0.2:.1f} Q{xx - w * 0.09:.1f},{cy:.1f} "
                      f"{xx - skew * 0.6:.1f},{y1 - h * 0.14:.1f}", 3, color=look["flake"], opacity=0.9)
    s.path(f"M{x0 + r + skew:.1f},{y0:.1f} L{x1 - r + skew:.1f},{y0:.1f} Q{x1 + skew * 0.6:.1f},{y0:.1f} "
           f"{x1 - r * 0.2 + skew * 0.5:.1f},{y0 + h * 0.18:.1f} L{x0 + r * 0.2 + skew * 0.5:.1f},{y0 + h * 0.18:.1f} "
           f"Q{x0 + skew:.1f},{y0:.1f} {x0 + r + skew:.1f},{y0:.1f} Z", look["skin"], stroke=2)
    if look["mark"]:
        for f in (0.38, 0.68):
            xx = x0 + w * f
            s.stroke_path(f"M{xx + h * 0.2:.1f},{y0 + h * 0.3:.1f} L{xx - h * 0.2:.1f},{y1 - h * 0.12:.1f}",
                          4, color=look["mark"], opacity=0.5)
    s.light(f"M{x0 + r * 0.5:.1f},{cy:.1f} Q{x0 + skew * 0.5:.1f},{y0 + h * 0.25:.1f} {x0 + r * 1.4:.1f},"
            f"{y0 + h * 0.22:.1f} L{x0 + w * 0.45:.1f},{y0 + h * 0.22:.1f} Q{x0 + r:.1f},{y0 + h * 0.35:.1f} "
            f"{x0 + r * 0.5:.1f},{cy:.1f} Z", opacity=0.45)
    s.shade(f"M{x1 - r * 0.3:.1f},{cy + h * 0.1:.1f} Q{x1 - skew * 0.8:.1f},{y1 - h * 0.04:.1f} "
            f"{x1 - r - skew:.1f},{y1 - h * 0.04:.1f} L{x0 + w * 0.5:.1f},{y1 - h * 0.04:.1f} "
            f"Q{x1 - r * 0.8:.1f},{y1 - h * 0.2:.1f} {x1 - r * 0.3:.1f},{cy + h * 0.1:.1f} Z")


def _meat(size, state):
    w, h, pieces = MEAT_SIZES[size]
    s = Svg(w, h)
    look = MEAT[state]
    if pieces == 1:
        _chunk(s, w / 2, h / 2, w * 0.86, h * 0.6, look, 6)
    elif pieces == 2:
        _chunk(s, w * 0.44, h * 0.33, w * 0.76, h * 0.44, look, 6)
        _chunk(s, w * 0.56, h * 0.68, w * 0.78, h * 0.46, look, 6)
    else:
        _chunk(s, w * 0.42, h * 0.26, w * 0.72, h * 0.34, look, 6)
        _chunk(s, w * 0.58, h * 0.5, w * 0.76, h * 0.36, look, 6)
        _chunk(s, w * 0.46, h * 0.75, w * 0.8, h * 0.38, look, 6)
    return s


for _size in MEAT_SIZES:
    sprite("fish", f"meat_{_size}", note="cooked (ripe) dish; the belt icon and the flying chunk")(
        lambda size=_size: _meat(size, "ripe"))
    sprite("fish", f"meat_{_size}_raw", note="raw portion for the cooking set")(
        lambda size=_size: _meat(size, "raw"))
    sprite("fish", f"meat_{_size}_burnt", note="burnt portion for the cooking set")(
        lambda size=_size: _meat(size, "burnt"))
