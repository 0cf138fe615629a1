"""The hub: parallax layers, harbour, pier, boat and the player's poses."""
import math
import random

from svgkit import Svg, C, INK, FOAM, num, smooth_closed, quad_points, clip_band, points_path
from registry import sprite
import figure

W = 2160  # parallax layers are twice the reference width, so the sideways shift never shows an edge


# --- parallax layers ------------------------------------------------------------------------------------------------

@sprite("hub", "sky", note="bottom edge is the horizon")
def sky():
    h = 1280
    s = Svg(W, h)
    s.rect(0, 0, W, h, s.linear(0, 0, 0, h, [(0, C["sky_high"], 1), (0.7, "#9dd9f3", 1), (1, C["sky_low"], 1)]),
           stroke=False)
    # The sun sits top left: the light of every sprite comes from there.
    s.circle(380, 260, 420, s.radial(380, 260, 420, [(0, C["gold"], 0.45), (0.35, C["gold"], 0.15),
                                                     (1, C["gold"], 0)]), stroke=False)
    s.circle(380, 260, 120, C["gold"], stroke=False)
    s.circle(380, 260, 96, "#ffe08a", stroke=False)
    for cx, cy, sc in ((900, 300, 1.2), (1560, 200, 0.9), (1950, 460, 1.1), (260, 640, 0.8), (1200, 700, 0.7)):
        _cloud(s, cx, cy, sc)
    for x, y, r in ((1100, 180, 16), (1150, 215, 12), (720, 520, 14)):
        s.stroke_path(f"M{x - r},{y} Q{x - r / 2},{y - r * 0.6} {x},{y} Q{x + r / 2},{y - r * 0.6} {x + r},{y}",
                      4, color=INK, opacity=0.5)
    return s


def _cloud(s, cx, cy, k):
    puffs = [(-150, 10, 60), (-80, -30, 80), (10, -50, 95), (100, -20, 75), (160, 15, 55)]
    for dx, dy, r in puffs:
        s.circle(cx + dx * k, cy + dy * k, r * k, FOAM, stroke=False, opacity=0.95)
    s.rect(cx - 200 * k, cy, 400 * k, 70 * k, FOAM, rx=35 * k, stroke=False, opacity=0.95)
    s.rect(cx - 190 * k, cy + 42 * k, 380 * k, 26 * k, C["sky_low"], rx=13 * k, stroke=False, opacity=0.9)


@sprite("hub", "sea_far", note="top edge meets the sky's horizon; the hills rise above the water line at y=120")
def sea_far():
    h = 300
    s = Svg(W, h)
    hills = [(0, 120), (120, 92), (300, 60), (480, 84), (620, 110), (900, 112), (1100, 80), (1260, 40),
             (1420, 70), (1600, 104), (1800, 110), (1950, 76), (2160, 96), (2160, 120)]
    s.path("M0,120 " + " ".join(f"L{x},{y}" for x, y in hills) + " Z", C["sea_light"], stroke=False, opacity=0.5)
    s.path(smooth_closed([(1150, 120), (1240, 64), (1320, 88), (1400, 120)]), C["kelp"], stroke=False, opacity=0.35)
    s.rect(0, 118, W, h - 118, s.linear(0, 118, 0, h, [(0, "#7fcbe6", 1), (1, C["sea_light"], 1)]), stroke=False)
    rnd = random.Random(3)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(132, h - 10)
        w = rnd.uniform(30, 90) * (0.6 + (y - 118) / (h - 118))
        s.line(x, y, x + w, y, width=3, color=FOAM, opacity=0.45)
    return s


@sprite("hub", "sea_near", note="wave crests along the top; its bottom colour continues in underwater.svg")
def sea_near():
    h = 320
    s = Svg(W, h)
    top = 30
    pts = [(x, top + 10 * math.sin(x / W * math.pi * 24) + 5 * math.sin(x / W * math.pi * 62 + 1))
           for x in range(0, W + 1, 12)]
    d = "M0,{:.1f} ".format(pts[0][1]) + " ".join(f"L{x},{num(y)}" for x, y in pts) + f" L{W},{h} L0,{h} Z"
    # The lower part fades out over the underwater layer, whose top is the same sea colour, so the two meet without
    # a seam wherever the scene puts them.
    s.path(d, s.linear(0, 0, 0, h, [(0, "#3aa6d6", 1), (0.45, C["sea"], 1), (1, C["sea"], 0)]), stroke=False)
    crest = "M" + " L".join(f"{x},{num(y)}" for x, y in pts)
    s.stroke_path(crest, 7, color=FOAM, opacity=0.85)
    inner = "M" + " L".join(f"{x},{num(y + 26 + 6 * math.sin(x / 97))}" for x, y in pts[::2])
    s.stroke_path(inner, 4, color=FOAM, opacity=0.25)
    rnd = random.Random(5)
    for _ in range(30):
        x, y = rnd.uniform(0, W), rnd.uniform(80, h * 0.6)
        s.line(x, y, x + rnd.uniform(40, 110), y, width=4, color=FOAM, opacity=0.18)
    return s


@sprite("hub", "underwater", note="top colour continues sea_near's bottom; deepest at the bottom edge")
def underwater():
    h = 3840
    s = Svg(W, h)
    s.rect(0, 0, W, h, s.linear(0, 0, 0, h, [(0, C["sea"], 1), (0.35, C["sea_deep"], 1), (1, C["abyss"], 1)]),
           stroke=False)
    # Light shafts slanting down to the right, from the sun at the top left.
    for x, w in ((160, 160), (560, 100), (900, 200), (1380, 120), (1760, 170)):
        g = s.linear(0, 0, 0, 1800, [(0, FOAM, 0.16), (1, FOAM, 0)])
        s.polygon([(x, 0), (x + w, 0), (x + w + 700, 1800), (x + 500, 1800)], g, stroke=False)
    rnd = random.Random(11)
    for _ in range(90):
        x, y = rnd.uniform(0, W), rnd.uniform(0, h)
        s.circle(x, y, rnd.uniform(2, 6), FOAM, stroke=False, opacity=0.12 + 0.1 * (1 - y / h))
    return s


# --- harbour, pier, boat ------------------------------------------------------------------------------------------

@sprite("hub", "harbour", pivot=(1080, 800), note="bottom centre; bottom edge is the water line")
def harbour():
    s = Svg(W, 800)
    quay = 660
    # Lighthouse at the right end of the quay.
    s.polygon([(1900, quay), (1930, 150), (2030, 150), (2060, quay)], FOAM)
    for y0, y1 in ((230, 320), (420, 510)):
        f0 = (y0 - 150) / (quay - 150)
        f1 = (y1 - 150) / (quay - 150)
        s.polygon([(1930 - 30 * f0, y0), (2030 + 30 * f0, y0), (2030 + 30 * f1, y1), (1930 - 30 * f1, y1)],
                  C["coral_deep"], stroke=False)
    s.rect(1916, 96, 128, 60, C["sky_low"], rx=8)
    s.rect(1940, 106, 80, 40, C["gold"], rx=6, stroke=False, opacity=0.9)
    s.path("M1906,100 L1980,40 L2054,100 Z", C["coral_deep"])
    s.light("M1934,160 L1960,160 L1944,650 L1912,650 Z", opacity=0.3)
    s.shade("M2010,160 L2030,160 L2058,650 L2030,650 Z")
    # A row of harbour houses.
    houses = [(40, 230, 330, C["coral"]), (280, 200, 250, C["sand"]), (490, 240, 380, C["sea_light"]),
              (740, 210, 300, C["foam"]), (960, 250, 350, C["gold"]), (1220, 220, 270, C["coral_deep"]),
              (1450, 230, 340, C["kelp"]), (1690, 180, 260, C["sand"])]
    for x, w, hgt, colour in houses:
        _house(s, x, quay - hgt, w, hgt, colour)
    # Quay wall in stone blocks.
    s.rect(0, quay, W, 800 - quay, C["sand_dark"])
    for row, y in enumerate(range(quay + 8, 800, 44)):
        off = 0 if row % 2 else 60
        for x in range(-off, W, 120):
            s.rect(x + 4, y, 112, 36, C["sand"], rx=6, stroke=2)
    s.rect(0, quay - 14, W, 22, C["wood_light"])
    s.shade(f"M0,{800 - 40} L{W},{800 - 40} L{W},800 L0,800 Z", opacity=0.25)
    # Crates and barrels on the quay.
    for x in (640, 1400):
        s.rect(x, quay - 70, 70, 60, C["wood_light"], rx=4)
        s.line(x + 4, quay - 66, x + 66, quay - 14, width=3, color=C["wood_dark"], opacity=0.6)
        s.line(x + 66, quay - 66, x + 4, quay - 14, width=3, color=C["wood_dark"], opacity=0.6)
    for x in (720, 1860):
        s.rect(x, quay - 80, 56, 70, C["wood"], rx=16)
        s.rect(x, quay - 64, 56, 8, C["steel_dark"], stroke=False, opacity=0.8)
        s.rect(x, quay - 34, 56, 8, C["steel_dark"], stroke=False, opacity=0.8)
    return s


def _house(s, x, y, w, h, colour):
    s.rect(x, y, w, h, colour)
    roof = C["wood_dark"] if colour != C["coral_deep"] else C["wood"]
    s.polygon([(x - 14, y + 6), (x + w / 2, y - w * 0.32), (x + w + 14, y + 6)], roof)
    s.light(f"M{x + 4},{y + 8} L{x + 26},{y + 8} L{x + 26},{y + h - 4} L{x + 4},{y + h - 4} Z", opacity=0.25)
    s.shade(f"M{x + w - 30},{y + 8} L{x + w - 4},{y + 8} L{x + w - 4},{y + h - 4} L{x + w - 30},{y + h - 4} Z")
    cols = max(1, int(w // 80))
    rows = max(1, int((h - 90) // 90))
    for r in range(rows):
        for c in range(cols):
            wx = x + (w - cols * 80) / 2 + c * 80 + 18
            wy = y + 30 + r * 90
            s.rect(wx, wy, 44, 52, C["sky_low"], rx=6)
            s.line(wx + 22, wy + 2, wx + 22, wy + 50, width=3, color=INK, opacity=0.3)
            s.path(f"M{wx + 4},{wy + 4} L{wx + 18},{wy + 4} L{wx + 4},{wy + 22} Z", FOAM, stroke=False, opacity=0.7)
    s.rect(x + w / 2 - 22, y + h - 80, 44, 80, C["wood"], rx=6)
    s.circle(x + w / 2 + 12, y + h - 40, 3.5, C["gold"], stroke=False)


PIER_W, PIER_H = 1080, 420
PIER_DECK = 60


@sprite("hub", "pier", pivot=(540, 420), note=f"bottom centre; customers' feet on the deck line y={PIER_DECK + 12}")
def pier():
    s = Svg(PIER_W, PIER_H)
    deck = PIER_DECK
    for x in range(30, PIER_W, 170):
        s.rect(x, deck + 30, 40, PIER_H - deck - 34, C["wood_dark"], rx=8)
        s.rect(x + 4, deck + 40, 10, PIER_H - deck - 60, FOAM, stroke=False, opacity=0.15)
        s.rect(x - 2, PIER_H - 120, 44, 24, C["kelp"], rx=8, stroke=2, opacity=0.8)
    s.rect(0, deck, PIER_W, 24, C["wood_light"])
    for x in range(0, PIER_W, 90):
        s.line(x, deck + 2, x, deck + 22, width=2, color=INK, opacity=0.3)
    s.rect(0, deck + 22, PIER_W, 18, C["wood"])
    s.light(f"M4,{deck + 2} L{PIER_W - 4},{deck + 2} L{PIER_W - 4},{deck + 8} L4,{deck + 8} Z", opacity=0.4)
    # Rope railing along the back.
    for x in range(60, PIER_W, 240):
        s.rect(x, deck - 56, 16, 58, C["wood"], rx=6)
        s.circle(x + 8, deck - 56, 10, C["wood_light"], stroke=2.5)
    s.stroke_path(" ".join(f"M{x + 8},{deck - 44} Q{x + 128},{deck - 18} {x + 248},{deck - 44}"
                           for x in range(60, PIER_W - 240, 240)), 5, color=C["sand_dark"], opacity=1)
    return s


BOAT_W, BOAT_H = 1440, 560
BOAT_DECK = 306          # feet line of the player on the deck
BOAT_WATER = 470         # water line on the hull
ROD_MOUNT = (112, 232)   # the rod holder's mouth: the rod's butt sits here


@sprite("hub", "boat", pivot=(720, 560),
        note=f"bottom centre; deck (feet) line y={BOAT_DECK}, walkable x 170-1290; water line y={BOAT_WATER}; "
             f"rod mount at {ROD_MOUNT}; processing station x 330-480, feeding counter x 1030-1230")
def boat():
    s = Svg(BOAT_W, BOAT_H)
    # Cabin behind the deck.
    s.rect(560, 150, 300, 160, FOAM)
    s.path("M540,150 L880,150 L866,118 L554,118 Z", C["coral_deep"])
    s.rect(690, 60, 10, 60, C["steel_dark"], stroke=2)
    s.polygon([(700, 62), (750, 74), (700, 88)], C["coral"], stroke=2)
    for x in (590, 780):
        s.rect(x, 180, 60, 54, C["sky_low"], rx=8)
        s.path(f"M{x + 6},{186} L{x + 28},{186} L{x + 6},{214} Z", FOAM, stroke=False, opacity=0.8)
    s.rect(672, 184, 56, 122, C["sea"], rx=6)
    s.circle(718, 250, 4, C["gold"], stroke=False)
    s.shade("M830,154 L856,154 L856,306 L830,306 Z")
    # Life ring on the cabin wall.
    _life_ring(s, 622, 268)
    # Processing station: a wooden table with a cutting board and a small grill.
    s.rect(330, 236, 150, 16, C["wood_light"])
    s.rect(340, 252, 12, 56, C["wood"], stroke=2)
    s.rect(458, 252, 12, 56, C["wood"], stroke=2)
    s.rect(346, 224, 70, 14, C["sand"], rx=4, stroke=2)
    s.rect(424, 214, 48, 24, C["ink"], rx=4, stroke=2)
    for x in (430, 442, 454, 466):
        s.line(x, 216, x, 236, width=2, color=C["coral"], opacity=0.8)
    # Feeding counter at the bow: a serving shelf with a bell.
    s.rect(1030, 226, 200, 18, C["wood_light"])
    s.rect(1046, 244, 168, 64, C["wood"])
    s.rect(1060, 256, 140, 40, C["wood_dark"], rx=6, stroke=2, opacity=0.5)
    s.path("M1180,226 Q1180,204 1196,204 Q1212,204 1212,226 Z", C["gold"], stroke=2.5)
    s.circle(1196, 201, 4, C["gold"], stroke=2)
    # Rod holder at the stern rail.
    s.rect(ROD_MOUNT[0] - 9, ROD_MOUNT[1], 18, 80, C["steel"], rx=4)
    s.rect(ROD_MOUNT[0] - 13, ROD_MOUNT[1] - 4, 26, 12, C["steel_dark"], rx=4)
    s.rect(ROD_MOUNT[0] - 6, ROD_MOUNT[1] + 10, 4, 60, FOAM, stroke=False, opacity=0.5)
    # Deck planks seen slightly from above.
    s.path(f"M60,{BOAT_DECK - 10} L1330,{BOAT_DECK - 10} L1350,{BOAT_DECK + 6} L50,{BOAT_DECK + 6} Z",
           C["wood_light"])
    for x in range(120, 1330, 110):
        s.line(x, BOAT_DECK - 8, x - 4, BOAT_DECK + 4, width=2, color=INK, opacity=0.25)
    # Hull: white topsides, a sea stripe, a coral stripe and red below the water line; the stripes are cut to the
    # hull's outline by construction (no clipping in our SVG subset).
    top = BOAT_DECK + 2
    hull_pts = [(40, top), (1300, top)]
    hull_pts += quad_points((1300, top), (1380, top - 6), (1424, 250))
    hull_pts += quad_points((1424, 250), (1410, 420), (1250, 520))
    hull_pts += quad_points((1250, 520), (1000, 548), (700, 548))
    hull_pts += quad_points((700, 548), (300, 548), (120, 520))
    hull_pts += quad_points((120, 520), (60, 500), (40, top))
    hull = points_path(hull_pts)
    s.path(hull, FOAM)
    s.path(points_path(clip_band(hull_pts, BOAT_WATER, BOAT_H)), C["coral_deep"], stroke=False)
    s.path(points_path(clip_band(hull_pts, BOAT_DECK + 40, BOAT_DECK + 70)), C["sea"], stroke=False)
    s.path(points_path(clip_band(hull_pts, BOAT_WATER - 22, BOAT_WATER - 8)), C["coral"], stroke=False)
    s.path(hull, None)  # the outline again, over the stripes
    s.light(f"M60,{BOAT_DECK + 8} L1300,{BOAT_DECK + 8} Q1370,{BOAT_DECK + 4} 1404,262 "
            f"Q1380,{BOAT_DECK + 20} 1300,{BOAT_DECK + 26} L60,{BOAT_DECK + 26} Z", opacity=0.5)
    s.shade("M1250,520 Q1000,548 700,548 Q300,548 120,520 Q400,532 700,532 Q1000,532 1250,520 Z", opacity=0.3)
    for x in (300, 520, 900, 1120):
        s.circle(x, 400, 18, C["steel"], stroke=3)
        s.circle(x, 400, 12, C["sky_low"], stroke=2)
    # Rail along the gunwale and tyre fenders.
    rail = BOAT_DECK - 46
    s.rect(40, rail, 1260, 10, C["wood"], rx=5)
    for x in range(60, 1300, 150):
        s.rect(x, rail + 6, 8, 40, C["wood"], stroke=2)
    s.path(f"M1300,{rail} Q1380,{rail - 12} 1420,{rail - 36} L1418,{rail - 24} "
           f"Q1380,{rail} 1300,{rail + 10} Z", C["wood"])
    for x in (420, 980):
        s.ellipse(x, BOAT_DECK + 60, 22, 34, C["ink"], opacity=0.9)
        s.ellipse(x, BOAT_DECK + 60, 9, 16, "#4a5a6a", stroke=2)
    return s


def _life_ring(s, cx, cy):
    s.circle(cx, cy, 28, C["coral"])
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        s.path(f"M{num(cx + math.cos(r - 0.35) * 28)},{num(cy + math.sin(r - 0.35) * 28)} "
               f"A28,28 0 0,1 {num(cx + math.cos(r + 0.35) * 28)},{num(cy + math.sin(r + 0.35) * 28)} "
               f"L{num(cx + math.cos(r + 0.35) * 14)},{num(cy + math.sin(r + 0.35) * 14)} "
               f"A14,14 0 0,0 {num(cx + math.cos(r - 0.35) * 14)},{num(cy + math.sin(r - 0.35) * 14)} Z",
               FOAM, stroke=False)
    s.circle(cx, cy, 14, C["wood_light"], stroke=3)
    s.circle(cx, cy, 28, None)  # the outline again, over the white bands


# --- the player -----------------------------------------------------------------------------------------------------

PLAYER_W, PLAYER_H = 240, 320
FEET = (120, 308)

POSES = {
    "player_idle": dict(head=(124, 72), neck=(120, 114), hip=(118, 208),
                        arm_b=[(108, 134), (98, 172), (102, 206)], arm_f=[(126, 134), (134, 172), (138, 204)],
                        leg_b=[(108, 206), (106, 256), (106, 302)], leg_f=[(128, 206), (130, 256), (132, 302)]),
    "player_walk_1": dict(head=(126, 70), neck=(122, 112), hip=(120, 206),
                          arm_b=[(110, 132), (124, 168), (144, 186)], arm_f=[(128, 132), (114, 168), (100, 194)],
                          leg_b=[(110, 204), (96, 252), (80, 298)], leg_f=[(130, 204), (148, 248), (160, 300)]),
    "player_walk_2": dict(head=(126, 70), neck=(122, 112), hip=(120, 206),
                          arm_b=[(110, 132), (98, 168), (92, 196)], arm_f=[(128, 132), (142, 168), (160, 186)],
                          leg_b=[(110, 204), (128, 248), (146, 300)], leg_f=[(130, 204), (118, 252), (96, 298)]),
    "player_fishing": dict(head=(114, 72), neck=(112, 114), hip=(116, 206), tilt=-6,
                           arm_b=[(104, 134), (132, 156), (160, 150)], arm_f=[(122, 136), (146, 172), (168, 158)],
                           leg_b=[(106, 204), (92, 252), (84, 302)], leg_f=[(126, 204), (146, 250), (156, 302)]),
    "player_feeding": dict(head=(126, 72), neck=(122, 114), hip=(118, 208), tilt=4, prop="plate",
                           arm_b=[(108, 134), (132, 162), (158, 156)], arm_f=[(126, 136), (152, 164), (176, 152)],
                           leg_b=[(108, 206), (100, 256), (96, 302)], leg_f=[(128, 206), (140, 256), (146, 302)]),
}
SWIM = {
    "player_swimming_1": dict(head=(120, 256), neck=(120, 222), hip=(118, 140), tilt=180, mask=True,
                              arm_b=[(112, 200), (94, 246), (100, 300)], arm_f=[(126, 200), (144, 248), (138, 302)],
                              leg_b=[(110, 142), (100, 100), (94, 62)], leg_f=[(128, 142), (140, 102), (152, 66)]),
    "player_swimming_2": dict(head=(120, 256), neck=(120, 222), hip=(118, 140), tilt=180, mask=True,
                              arm_b=[(112, 200), (98, 248), (104, 302)], arm_f=[(126, 200), (140, 246), (134, 300)],
                              leg_b=[(110, 142), (118, 100), (128, 60)], leg_f=[(128, 142), (122, 102), (110, 64)]),
}

for _name, _pose in POSES.items():
    _note = "bottom centre, between the feet"
    if _name == "player_fishing":
        _note += "; the hands (rod butt) at (164, 154)"
    sprite("hub", _name, pivot=FEET, note=_note)(
        lambda pose=_pose: _player(pose))
for _name, _pose in SWIM.items():
    sprite("hub", _name, note="centre; diving head first, flippers up")(lambda pose=_pose: _player(pose))


def _player(pose):
    s = Svg(PLAYER_W, PLAYER_H)
    figure.draw(s, pose)
    return s
