"""The twelve species: swimming, on the cutting board, cooked and burnt."""
from svgkit import C
from registry import sprite
import fishbody as fb
import squid

SILVER = C["silver"]


def fork(tt, tb=None, notch=12):
    return {"kind": "fork", "tt": tt, "tb": tb if tb is not None else tt, "notch": notch}


SPECIES = {
    "sardine": dict(
        swim=170, board=560, nose=100, tx=55, th=11, bh=11, px=18, ph=3.5, gx=80, blunt=0.4,
        tail=fork(13), eye=(90, -2, 3.2), mouth=(93, 2.5, 6), pectoral=(78, 5, 9, 4, 25),
        dorsal=[dict(x0=46, x1=58, h=8)], ventral=[dict(x0=24, x1=31, h=4), dict(x0=44, x1=50, h=4)],
        back=C["sea_deep"], belly=SILVER, fin="#9fc3da",
        pattern=[fb.spots(C["ink"], 0.35, [(-0.35, 38, 74, 6)], 1.3), fb.lateral_line()]),
    "anchovy": dict(
        swim=150, board=540, nose=100, ny=-1, tx=56, th=8, bh=8, px=17, ph=3, gx=82, blunt=0.55,
        tail=fork(11, notch=11), eye=(90, -2, 3), mouth=(86, 3, 10), pectoral=(79, 4, 8, 3.2, 25),
        dorsal=[dict(x0=47, x1=57, h=7)], ventral=[dict(x0=24, x1=32, h=4)],
        back=C["steel_dark"], belly=SILVER, fin="#b9cad6",
        pattern=[fb.lateral_stripe(C["foam"], 0.8, 0.42, -0.05)]),
    "mackerel": dict(
        swim=230, board=680, nose=100, tx=52, th=11, bh=10, px=15, ph=2.8, gx=80, blunt=0.38,
        tail=fork(15, notch=13), eye=(89.5, -2, 3), mouth=(92, 2.5, 6), pectoral=(77, 3, 10, 4, 20),
        dorsal=[dict(x0=54, x1=68, h=9, spiny=True), dict(x0=33, x1=40, h=6)],
        ventral=[dict(x0=33, x1=40, h=5), dict(x0=60, x1=65, h=3)], finlets=[19, 23, 27],
        back="#2f8f8a", belly=SILVER, fin="#8fb8b0", split=0.45,
        pattern=[fb.wavy_bars(C["ink"], 0.45, 9), fb.lateral_line(0.2)]),
    "herring": dict(
        swim=210, board=640, nose=100, tx=52, th=12.5, bh=12, px=18, ph=3.6, gx=80, blunt=0.42,
        tail=fork(14, notch=12), eye=(89.5, -2, 3.3), mouth=(92, 3, 6), pectoral=(78, 5, 9, 4, 25),
        dorsal=[dict(x0=45, x1=58, h=10)], ventral=[dict(x0=24, x1=32, h=5), dict(x0=46, x1=52, h=4)],
        back=C["sea"], belly=SILVER, fin="#a6c9dc",
        pattern=[fb.lateral_line(0.25)]),
    "sea_bream": dict(
        swim=210, board=620, nose=100, ny=-2, tx=55, th=24, bh=20, px=20, ph=5, gx=78, blunt=0.62,
        tail=fork(18, notch=12), eye=(87, -6, 4), mouth=(95, 1, 5), pectoral=(75, 4, 14, 5, 30),
        dorsal=[dict(x0=30, x1=70, h=9, spiny=True)], ventral=[dict(x0=26, x1=42, h=8), dict(x0=62, x1=68, h=6)],
        back="#c9a3ad", belly=SILVER, fin="#d9b5bd", split=0.4,
        pattern=[fb.brow_band(C["gold"]), fb.lateral_line(0.2),
                 fb.spots(C["ink"], 0.3, [(-0.3, 77, 77, 1)], 2.2)]),
    "red_snapper": dict(
        swim=250, board=700, nose=100, ny=-1, tx=55, th=22, bh=18, px=19, ph=5, gx=76, blunt=0.55,
        tail=fork(18, notch=11), eye=(86, -6, 3.8), mouth=(94, 2.5, 7), pectoral=(73, 4, 15, 5, 28),
        dorsal=[dict(x0=28, x1=72, h=10, spiny=True)], ventral=[dict(x0=24, x1=38, h=9), dict(x0=60, x1=66, h=7)],
        back=C["coral_deep"], belly="#ffb4a2", fin=C["coral"], split=0.38,
        pattern=[fb.lateral_line(0.22)]),
    "salmon": dict(
        swim=290, board=780, nose=100, tx=55, th=14, bh=13, px=16, ph=4, gx=80, blunt=0.42,
        tail={"kind": "fork", "tt": 14, "tb": 14, "notch": 6}, eye=(90, -2.5, 2.8), mouth=(92, 3, 8),
        pectoral=(77, 5, 10, 4, 25),
        dorsal=[dict(x0=50, x1=62, h=10), dict(x0=24, x1=28, h=4, tip=0.5)],
        ventral=[dict(x0=26, x1=34, h=6), dict(x0=48, x1=54, h=5)],
        back=C["steel_dark"], belly=SILVER, fin="#8ea2b0", split=0.4,
        pattern=[fb.lateral_stripe("#f29a9a", 0.75, 0.55, 0.05),
                 fb.spots(C["ink"], 0.45, [(-0.55, 28, 76, 8), (-0.25, 34, 70, 6)], 0.9)]),
    "pufferfish": dict(
        swim=180, board=480, nose=100, ny=1, tx=55, th=38, bh=38, px=18, ph=6, gx=76, blunt=0.9,
        tail={"kind": "round", "tt": 13, "tb": 13}, eye=(82, -12, 7), mouth=(99, 4, 4),
        pectoral=(70, 4, 11, 7, 10), margin=5,
        dorsal=[dict(x0=20, x1=30, h=7, tip=0.4)], ventral=[dict(x0=20, x1=30, h=7, tip=0.4)],
        back=C["gold"], belly=C["sand"], fin="#f0b840", split=0.45,
        pattern=[fb.spots(C["wood"], 0.55, [(-0.55, 40, 70, 4), (-0.2, 34, 66, 4)], 2.4),
                 fb.spikes(C["sand"])]),
    "tuna": dict(
        swim=330, board=820, nose=100, tx=50, th=17, bh=16, px=12, ph=2.5, gx=80, blunt=0.45,
        tail={"kind": "crescent", "tt": 22, "tb": 22, "notch": 9, "tip": 0}, eye=(89, -3, 3),
        mouth=(93, 3, 6), pectoral=(76, 2, 18, 4, 15),
        dorsal=[dict(x0=58, x1=70, h=9, spiny=True), dict(x0=38, x1=46, h=14, sweep=0.7)],
        ventral=[dict(x0=38, x1=46, h=13, sweep=0.7), dict(x0=66, x1=70, h=5)],
        finlets=[16, 20, 24, 28, 32], gold_finlets=True,
        back="#2f4b7c", belly=SILVER, fin="#4d6796", split=0.45,
        pattern=[fb.lateral_stripe(C["gold"], 0.35, 0.18, 0.0), fb.lateral_line(0.18)]),
    "grouper": dict(
        swim=300, board=800, nose=100, ny=1, tx=52, th=22, bh=19, px=18, ph=8, gx=74, blunt=0.5,
        tail={"kind": "round", "tt": 18, "tb": 18}, eye=(86, -8, 3.6), mouth=(90, 5, 14),
        pectoral=(70, 5, 14, 6, 18),
        dorsal=[dict(x0=26, x1=70, h=8, spiny=True)], ventral=[dict(x0=22, x1=38, h=9), dict(x0=58, x1=64, h=7)],
        back=C["wood"], belly=C["sand_dark"], fin="#7a4528", split=0.5,
        pattern=[fb.spots(C["sand"], 0.55, [(-0.6, 28, 70, 6), (-0.15, 24, 72, 7), (0.4, 30, 66, 5)], 2)]),
    "swordfish": dict(
        swim=420, board=920, nose=80, bill=100, tx=45, th=12, bh=11, px=10, ph=2.5, gx=64, blunt=0.5,
        tail={"kind": "crescent", "tt": 19, "tb": 19, "notch": 8, "tip": 0}, eye=(72, -3, 2.6),
        mouth=(76, 2.5, 5), pectoral=(62, 4, 14, 3.5, 35),
        dorsal=[dict(x0=52, x1=62, h=16, sweep=0.8), dict(x0=15, x1=18, h=4)],
        ventral=[dict(x0=17, x1=21, h=4), dict(x0=42, x1=47, h=5)],
        back="#4b5c86", belly=SILVER, fin="#5d6e98", split=0.45,
        pattern=[fb.lateral_line(0.2)]),
}


def _register(slug, f):
    @sprite("fish", f"{slug}_swim", note="head along +x")
    def swim():
        return fb.draw(f, f["swim"], "swim")

    @sprite("fish", f"{slug}_board", note="scale-site ellipse in the board table")
    def board():
        return fb.draw(f, f["board"], "board")

    @sprite("fish", f"{slug}_cooked", note="same canvas as the board form")
    def cooked():
        return fb.draw(f, f["board"], "cooked")

    @sprite("fish", f"{slug}_burnt", note="same canvas as the board form")
    def burnt():
        return fb.draw(f, f["board"], "burnt")


ORDER = ["sardine", "anchovy", "mackerel", "herring", "sea_bream", "red_snapper", "salmon", "pufferfish",
         "squid", "tuna", "grouper", "swordfish"]

for _slug in ORDER:
    if _slug == "squid":
        squid.register()
    else:
        _register(_slug, SPECIES[_slug])


def board_ellipses():
    """(slug, cx, cy, rx, ry) of the scale-site ellipse in board-form pixels, in catalogue order."""
    out = []
    for slug in ORDER:
        if slug == "squid":
            out.append((slug,) + squid.board_ellipse())
            continue
        f = SPECIES[slug]
        k, ox, oy, _ = fb.canvas_for(f, f["board"])
        cx, cy, rx, ry = fb.Body(f).scale_ellipse()
        out.append((slug, ox + cx * k, oy + cy * k, rx * k, ry * k))
    return out
