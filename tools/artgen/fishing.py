"""The fishing dive: line and trail textures, obstacles, walls, chests, particles, glow, zone markers, hints."""
import math

from svgkit import Svg, C, INK, FOAM, OUTLINE_OPACITY, num, smooth_closed
from registry import sprite
from gear import _sparkle


# --- textures -------------------------------------------------------------------------------------------------------

@sprite("fishing", "line", note="tiles along x; the line runs along the strip's middle")
def line():
    s = Svg(64, 8)
    s.rect(0, 1.5, 64, 5, INK, stroke=False, opacity=OUTLINE_OPACITY)
    s.rect(0, 2.5, 64, 3, FOAM, stroke=False)
    s.rect(0, 2.5, 64, 1, C["sky_low"], stroke=False, opacity=0.8)
    return s


@sprite("fishing", "trail", note="tiles along x; fades to clear at the top and bottom edges")
def trail():
    s = Svg(128, 32)
    s.rect(0, 0, 128, 32, s.linear(0, 0, 0, 32, [(0, FOAM, 0), (0.5, FOAM, 0.55), (1, FOAM, 0)]), stroke=False)
    for x, y, r in ((14, 12, 3), (44, 20, 2.5), (70, 10, 2), (96, 19, 3.2), (118, 13, 2)):
        s.raw(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{FOAM}" fill-opacity="0.35" stroke="{FOAM}" '
              f'stroke-opacity="0.8" stroke-width="1"/>')
    return s


# --- obstacles (stand on the sea floor: bottom-centre pivots) -------------------------------------------------------

@sprite("fishing", "rock", pivot=(120, 160), note="bottom centre")
def rock():
    s = Svg(240, 160)
    s.path(smooth_closed([(8, 160), (14, 96), (54, 44), (110, 20), (170, 34), (214, 80), (234, 160)]), "#7e8f9e")
    s.path(smooth_closed([(130, 160), (150, 104), (196, 86), (230, 120), (236, 160)]), C["steel_dark"],
           stroke=False, opacity=0.7)
    s.light("M40,80 Q70,40 120,30 Q90,50 62,96 Z", opacity=0.35)
    s.path(smooth_closed([(60, 70), (90, 48), (120, 56), (100, 74)]), C["kelp"], stroke=2, opacity=0.8)
    return s


@sprite("fishing", "rock_large", pivot=(200, 260), note="bottom centre")
def rock_large():
    s = Svg(400, 260)
    s.path(smooth_closed([(6, 260), (20, 150), (80, 70), (170, 22), (260, 36), (340, 100), (392, 180), (396, 260)]),
           "#728494")
    s.path(smooth_closed([(150, 260), (170, 160), (260, 110), (350, 150), (392, 260)]), "#5f7181", stroke=False)
    s.light("M60,150 Q110,60 190,40 Q130,90 96,170 Z", opacity=0.3)
    for x, y in ((120, 120), (280, 190), (200, 210)):
        s.circle(x, y, 10, C["steel_dark"], stroke=2, opacity=0.8)
    s.path(smooth_closed([(230, 50), (270, 44), (300, 66), (250, 70)]), C["kelp"], stroke=2, opacity=0.8)
    return s


@sprite("fishing", "coral", pivot=(110, 220), note="bottom centre")
def coral():
    s = Svg(220, 220)
    branches = [
        [(110, 216), (110, 150), (80, 110), (70, 60)], [(110, 160), (140, 110), (150, 56)],
        [(90, 130), (50, 110), (30, 70)], [(140, 120), (180, 100), (196, 64)], [(80, 110), (96, 70), (100, 30)],
        [(150, 110), (128, 70), (124, 36)],
    ]
    for pts in branches:
        _branch(s, pts, C["coral"], 18)
    for pts in branches:
        x, y = pts[-1]
        s.circle(x, y, 11, "#ff9a84", stroke=2.5)
    s.path(smooth_closed([(70, 220), (76, 196), (110, 186), (146, 196), (150, 220)]), C["coral_deep"])
    return s


def _branch(s, pts, colour, w):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    s.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" stroke-width="{w + 6}" '
          'stroke-linecap="round" stroke-linejoin="round"/>')
    s.raw(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linecap="round" '
          'stroke-linejoin="round"/>')
    s.raw(f'<path d="{d}" fill="none" stroke="{FOAM}" stroke-opacity="0.3" stroke-width="{w * 0.3}" '
          f'stroke-linecap="round" stroke-linejoin="round" transform="translate(-{w * 0.2},-{w * 0.1})"/>')


@sprite("fishing", "seaweed", pivot=(70, 340), note="bottom centre")
def seaweed():
    s = Svg(140, 340)
    for base, lean, height, colour in ((50, -24, 300, C["kelp_dark"]), (88, 18, 240, C["kelp"]),
                                       (66, 6, 330, C["kelp"])):
        pts_l, pts_r = [], []
        n = 12
        for i in range(n + 1):
            t = i / n
            x = base + lean * t + math.sin(t * math.pi * 2.4) * 14
            y = 338 - height * t
            w = 12 * (1 - t) + 3
            pts_l.append((x - w, y))
            pts_r.append((x + w, y))
        pts = pts_l + list(reversed(pts_r))
        s.path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + " Z", colour)
        s.stroke_path("M" + " L".join(f"{num((a[0] + b[0]) / 2)},{num(a[1])}" for a, b in zip(pts_l, pts_r)),
                      2, opacity=0.25)
    return s


@sprite("fishing", "tyre", pivot=(100, 150), note="bottom centre; an old tyre leaning on the floor")
def tyre():
    s = Svg(200, 150)
    s.ellipse(100, 82, 92, 64, "#3a4654")
    s.ellipse(100, 86, 46, 28, C["sea_deep"], stroke=3)
    for a in range(0, 360, 30):
        r = math.radians(a)
        x0, y0 = 100 + math.cos(r) * 70, 82 + math.sin(r) * 48
        x1, y1 = 100 + math.cos(r) * 86, 82 + math.sin(r) * 59
        s.line(x0, y0, x1, y1, width=4, color=INK, opacity=0.5)
    s.light("M20,70 Q40,26 100,20 Q60,36 40,78 Z", opacity=0.25)
    s.path(smooth_closed([(140, 40), (168, 36), (180, 56), (150, 56)]), C["kelp"], stroke=2, opacity=0.8)
    s.ellipse(100, 146, 70, 4, C["abyss"], stroke=False, opacity=0.3)
    return s


@sprite("fishing", "anchor", pivot=(100, 240), note="bottom centre; a sunken anchor")
def anchor():
    s = Svg(200, 240)
    for d, w in (("M100,44 L100,206", 16), ("M58,80 L142,80", 12), ("M30,160 Q40,212 100,212 Q160,212 170,160", 14)):
        s.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" stroke-width="{w + 6}" '
              'stroke-linecap="round" stroke-linejoin="round"/>')
        s.raw(f'<path d="{d}" fill="none" stroke="{C["steel_dark"]}" stroke-width="{w}" stroke-linecap="round" '
              'stroke-linejoin="round"/>')
    s.raw(f'<circle cx="100" cy="28" r="16" fill="none" stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" '
          'stroke-width="16"/>')
    s.raw(f'<circle cx="100" cy="28" r="16" fill="none" stroke="{C["steel_dark"]}" stroke-width="10"/>')
    s.polygon([(16, 170), (30, 140), (46, 168)], C["steel_dark"], stroke=3)
    s.polygon([(184, 170), (170, 140), (154, 168)], C["steel_dark"], stroke=3)
    s.line(96, 50, 96, 196, width=4, color=FOAM, opacity=0.3)
    for x, y in ((104, 120), (60, 196), (150, 190)):
        s.circle(x, y, 5, C["rust"], stroke=False, opacity=0.8)
    s.ellipse(100, 234, 60, 6, C["sand_dark"], stroke=2)
    return s


# --- walls --------------------------------------------------------------------------------------------------------

@sprite("fishing", "wall_side", note="tiles along y; rock face on the right, open water on the left (mirror for "
        "the other side)")
def wall_side():
    w, h = 160, 512
    s = Svg(w, h)
    # Sampled a little past both ends, so the fill covers the edge pixels and tiles show no seam.
    edge = [(60 + 14 * math.sin(y / h * math.pi * 4) + 8 * math.sin(y / h * math.pi * 10), y)
            for y in range(-16, h + 17, 16)]
    pts = [(w, -16)] + edge + [(w, h + 16)]
    s.path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + " Z", "#5f7181", stroke=False)
    s.stroke_path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in edge), 4, opacity=OUTLINE_OPACITY)
    s.stroke_path("M" + " L".join(f"{num(x + 10)},{num(y)}" for x, y in edge), 6, color=FOAM, opacity=0.15)
    for x, y, r in ((110, 60, 22), (130, 180, 18), (100, 300, 26), (136, 420, 16), (112, 480, 14)):
        s.circle(x, y, r, "#728494", stroke=2)
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.4, FOAM, stroke=False, opacity=0.15)
    for y in (120, 360):
        x = 60 + 14 * math.sin(y / h * math.pi * 4) + 8 * math.sin(y / h * math.pi * 10)
        s.path(smooth_closed([(x - 2, y - 10), (x - 30, y), (x - 2, y + 16)]), C["kelp"], stroke=2)
    return s


@sprite("fishing", "sea_floor", note="tiles along x; sand surface at the top, the sea's bottom below")
def sea_floor():
    w, h = 512, 160
    s = Svg(w, h)
    # Sampled a little past both ends, so the fill covers the edge pixels and tiles show no seam.
    edge = [(x, 30 + 8 * math.sin(x / w * math.pi * 4) + 4 * math.sin(x / w * math.pi * 10))
            for x in range(-16, w + 17, 16)]
    s.path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in edge) + f" L{w + 16},{h} L-16,{h} Z",
           s.linear(0, 20, 0, h, [(0, C["sand"], 1), (0.5, C["sand_dark"], 1), (1, "#a9844c", 1)]), stroke=False)
    s.stroke_path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in edge), 4, opacity=OUTLINE_OPACITY)
    s.stroke_path("M" + " L".join(f"{num(x)},{num(y + 8)}" for x, y in edge), 5, color=FOAM, opacity=0.3)
    for x, y, r in ((60, 80, 9), (150, 110, 6), (230, 70, 7), (320, 120, 10), (410, 86, 6), (470, 130, 8)):
        s.ellipse(x, y, r * 1.4, r, C["sand_dark"], stroke=2)
    for x in (100, 360):
        s.path(f"M{x},{48} Q{x + 10},{30} {x + 24},{44} Q{x + 12},{54} {x},{48} Z", C["coral"], stroke=2)
    return s


# --- money chest --------------------------------------------------------------------------------------------------

CHEST_W, CHEST_H = 200, 200


def _chest_body(s):
    s.rect(20, 108, 160, 84, C["wood"], rx=10)
    for x in (56, 100, 144):
        s.line(x, 112, x, 188, width=2, color=INK, opacity=0.3)
    s.rect(20, 108, 18, 84, C["gold"], rx=4, stroke=2)
    s.rect(162, 108, 18, 84, C["gold"], rx=4, stroke=2)
    s.light("M40,112 L60,112 L60,188 L40,188 Z", opacity=0.25)
    s.shade("M140,112 L160,112 L160,188 L140,188 Z")


@sprite("fishing", "chest_closed", pivot=(100, 200), note="bottom centre")
def chest_closed():
    s = Svg(CHEST_W, CHEST_H)
    _chest_body(s)
    s.path("M16,112 L16,86 Q16,50 100,50 Q184,50 184,86 L184,112 Z", C["wood_light"])
    s.path("M16,112 L16,86 Q16,50 38,50 L38,112 Z", C["gold"], stroke=2)
    s.path("M162,50 Q184,50 184,86 L184,112 L162,112 Z", C["gold"], stroke=2)
    s.light("M44,60 Q80,54 130,56 L130,66 Q80,64 44,72 Z", opacity=0.4)
    s.rect(86, 98, 28, 34, C["gold"], rx=6)
    s.circle(100, 112, 5, C["wood_dark"], stroke=False)
    s.rect(98, 112, 4, 12, C["wood_dark"], stroke=False)
    s.path(smooth_closed([(24, 196), (40, 180), (70, 186), (60, 198)]), C["kelp"], stroke=2)
    return s


@sprite("fishing", "chest_open", pivot=(100, 200), note="bottom centre; same canvas and bottom as chest_closed")
def chest_open():
    s = Svg(CHEST_W, CHEST_H)
    s.circle(100, 100, 96, s.radial(100, 100, 96, [(0, C["gold"], 0.55), (1, C["gold"], 0)]), stroke=False)
    s.path("M22,108 L30,44 Q100,22 170,44 L178,108 Z", C["wood_dark"])
    s.path("M30,44 Q100,22 170,44 L166,60 Q100,40 34,60 Z", C["gold"], stroke=2)
    for x, y in ((60, 104), (84, 96), (108, 100), (132, 94), (150, 106), (72, 110), (120, 108)):
        s.ellipse(x, y, 16, 9, C["gold"], stroke=2)
        s.ellipse(x - 3, y - 2, 6, 3, FOAM, stroke=False, opacity=0.6)
    _chest_body(s)
    s.rect(86, 104, 28, 20, C["gold"], rx=6)
    _sparkle(s, 52, 70, 10)
    _sparkle(s, 150, 60, 8)
    _sparkle(s, 120, 30, 6)
    return s


# --- particles and light ------------------------------------------------------------------------------------------

@sprite("fishing", "blood", note="particle; tinted and scaled by the burst")
def blood():
    s = Svg(32, 32)
    s.path("M16,3 Q26,16 26,21 Q26,29 16,29 Q6,29 6,21 Q6,16 16,3 Z", C["coral_deep"], stroke=1.5)
    s.circle(12, 20, 3, FOAM, stroke=False, opacity=0.5)
    return s


@sprite("fishing", "sparkle", note="catch particle")
def sparkle():
    s = Svg(48, 48)
    s.circle(24, 24, 20, s.radial(24, 24, 20, [(0, C["gold"], 0.6), (1, C["gold"], 0)]), stroke=False)
    _sparkle(s, 24, 24, 20, C["foam"])
    s.circle(24, 24, 4, C["gold"], stroke=False)
    return s


@sprite("fishing", "bubble", note="catch particle")
def bubble():
    s = Svg(40, 40)
    s.circle(20, 20, 16, C["sky_low"], stroke=2, opacity=0.25)
    s.raw(f'<circle cx="20" cy="20" r="16" fill="none" stroke="{FOAM}" stroke-opacity="0.9" stroke-width="2.5"/>')
    s.stroke_path("M10,17 Q12,10 19,8", 3, color=FOAM, opacity=0.9)
    s.circle(27, 26, 2.5, FOAM, stroke=False, opacity=0.7)
    return s


@sprite("fishing", "glow", note="the light around the hook; additive-friendly white to clear")
def glow():
    s = Svg(256, 256)
    s.circle(128, 128, 128, s.radial(128, 128, 128, [(0, "#ffffff", 1), (0.35, "#ffffff", 0.55),
                                                     (1, "#ffffff", 0)]), stroke=False)
    return s


# --- zone markers and tutorial hints ------------------------------------------------------------------------------

MARK_W, MARK_H = 128, 152
MARK_PIVOT = (64, 150)


def _marker(colour):
    s = Svg(MARK_W, MARK_H)
    s.path("M64,150 L30.7,111.5 A58,58 0 1,1 97.3,111.5 Z", colour)
    s.circle(64, 64, 46, FOAM, stroke=2)
    s.light("M18,52 Q26,16 64,8 Q34,26 28,60 Z", opacity=0.45)
    return s


@sprite("fishing", "zone_fishing", pivot=MARK_PIVOT, note="pin tip at the bottom")
def zone_fishing():
    s = _marker(C["sea"])
    d = "M70,34 L70,74 C70,96 42,96 42,76 L42,70"
    s.raw(f'<path d="{d}" fill="none" stroke="{C["sea_deep"]}" stroke-width="8" stroke-linecap="round" '
          'stroke-linejoin="round"/>')
    s.polygon([(36, 74), (42, 60), (50, 76)], C["sea_deep"], stroke=False)
    s.raw(f'<circle cx="70" cy="30" r="6" fill="none" stroke="{C["sea_deep"]}" stroke-width="5"/>')
    return s


@sprite("fishing", "zone_processing", pivot=MARK_PIVOT, note="pin tip at the bottom")
def zone_processing():
    s = _marker(C["coral"])
    s.path("M30,72 Q46,52 72,60 L88,50 L86,70 L88,90 L72,78 Q46,88 30,72 Z", C["sea_light"], stroke=2.5)
    s.circle(40, 68, 3, INK, stroke=False)
    s.polygon([(50, 36), (96, 24), (98, 32), (54, 44)], C["steel"], stroke=2.5)
    s.rect(92, 20, 18, 12, C["wood"], rx=3, stroke=2.5)
    return s


@sprite("fishing", "zone_feeding", pivot=MARK_PIVOT, note="pin tip at the bottom")
def zone_feeding():
    s = _marker(C["gold"])
    s.ellipse(64, 80, 36, 10, C["sky_low"], stroke=2.5)
    s.path("M38,76 Q64,34 90,76 Z", "#f2b36f", stroke=2.5)
    for x in (54, 66, 78):
        s.stroke_path(f"M{x + 4},{56} Q{x - 2},{66} {x},{74}", 3, color="#fde3bd", opacity=0.9)
    return s


@sprite("fishing", "hint_arrow", pivot=(60, 156), note="arrow tip at the bottom")
def hint_arrow():
    s = Svg(120, 160)
    s.path("M36,8 L84,8 Q90,8 90,14 L90,78 L112,78 Q118,80 114,86 L64,154 Q60,158 56,154 L6,86 Q2,80 8,78 L30,78 "
           "L30,14 Q30,8 36,8 Z", C["gold"], stroke=4)
    s.light("M38,16 L52,16 L52,86 L38,86 Z", opacity=0.45)
    s.shade("M82,86 L108,86 L64,146 L70,120 Z")
    return s


@sprite("fishing", "hand_pointer", pivot=(54, 6), note="fingertip at the top")
def hand_pointer():
    s = Svg(140, 180)
    skin, line_w = C["skin"], 3
    s.path("M40,96 L40,20 Q40,6 54,6 Q68,6 68,20 L68,76 Q70,64 84,66 Q96,68 96,82 Q100,72 112,76 Q122,80 122,94 "
           "L122,124 Q122,170 80,174 Q44,176 30,146 L10,110 Q4,96 16,92 Q28,88 40,104 Z", skin, stroke=line_w)
    s.stroke_path("M68,76 L68,100 M96,82 L96,104", 2.5, opacity=0.3)
    s.path("M46,20 Q46,12 54,12 Q62,12 62,20 L62,28 Q54,24 46,28 Z", FOAM, stroke=False, opacity=0.6)
    s.light("M44,40 L52,40 L52,92 L44,92 Z", opacity=0.3)
    s.shade("M110,120 Q112,150 84,164 Q104,144 104,120 Z")
    s.rect(38, 150, 84, 26, C["sea"], rx=8)
    return s
