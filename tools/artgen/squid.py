"""The squid: mantle towards +x, arms trailing; same design units as the fish (length 100)."""
import math

from svgkit import Svg, Pen, C, INK, FOAM
from registry import sprite

PAD = 6
Y0, Y1 = -19, 19
SWIM, BOARD = 270, 720
PINK = "#e9a3b6"

LOOKS = {
    "swim": dict(skin=PINK, belly="#f7d3dc", fin="#e08ea4", dots=C["coral_deep"]),
    "board": dict(skin=PINK, belly="#f7d3dc", fin="#e08ea4", dots=C["coral_deep"]),
    "cooked": dict(skin="#c9843f", belly="#e7b06a", fin="#b36a2c", dots=None),
    "burnt": dict(skin="#2a1f1a", belly=C["char"], fin="#1e1612", dots=None),
}


def _canvas(width):
    k = (width - 2 * PAD) / 101
    h = 2 * int(round(((Y1 - Y0) * k + 2 * PAD) / 2))
    return k, PAD + 0.5 * k, PAD - Y0 * k, h


def _mantle(pen):
    return (pen.M(40, -9).C(60, -12, 84, -9, 100, -1).C(100.5, 0, 100.5, 0.5, 100, 1)
            .C(84, 9, 60, 11, 40, 9).Q(37, 0, 40, -9).Z().d())


def draw(width, state):
    k, ox, oy, h = _canvas(width)
    s = Svg(width, h)
    pen = Pen(k, ox, oy)
    look = LOOKS[state]
    thin = max(1.5, s.sw * 0.7)

    # Two long tentacles behind everything, then the arms.
    for y0, y1, w in ((-2, -9, 1.4), (2, 10, 1.4)):
        s.path(_arm(pen, 30, y0, 0, y1, w), look["fin"], stroke=thin)
        s.ellipse(*pen.xy(3, y1), 3.6 * k, 1.8 * k, look["fin"], stroke=thin)
    for i, (ye, length) in enumerate(((-12, 20), (-7, 24), (-2.5, 27), (2, 26), (6.5, 24), (11, 20))):
        s.path(_arm(pen, 31, (i - 2.5) * 1.6, 31 - length, ye, 3.2), look["skin"], stroke=thin)

    # Fins at the mantle tip.
    s.path(pen.M(70, -8.5).Q(80, -17, 90, -16.5).Q(96, -9, 99.5, -1).Z().d(), look["fin"])
    s.path(pen.M(70, 8.5).Q(80, 17, 90, 16.5).Q(96, 9, 99.5, 1).Z().d(), look["fin"])

    # Head and mantle.
    s.path(pen.M(43, -8).Q(30, -9, 27, 0).Q(30, 9, 43, 8).Z().d(), look["skin"])
    grad = s.linear(0, pen.xy(0, -11)[1], 0, pen.xy(0, 11)[1],
                    [(0, look["skin"], 1), (0.5, look["skin"], 1), (0.75, look["belly"], 1), (1, look["belly"], 1)])
    s.path(_mantle(pen), grad)
    if look["dots"]:
        for i in range(14):
            x = 46 + (i * 37 % 44)
            y = -7 + (i * 5 % 10) * (1 - (x - 40) / 90)
            s.circle(*pen.xy(x, y), (0.9 + (i % 3) * 0.35) * k, look["dots"], stroke=False, opacity=0.45)
    if state == "cooked":
        for x in (52, 64, 76, 87):
            s.stroke_path(pen.M(x + 2, -7.5 + (x - 52) * 0.06).L(x - 2, 7.5 - (x - 52) * 0.06).d(),
                          max(2.5, s.sw * 1.6), color="#7a4420", opacity=0.55)
    if state == "burnt":
        for x in (50, 66, 82):
            s.stroke_path(pen.M(x, -6).L(x + 2, -1).L(x - 1, 2).L(x + 1, 6).d(), thin, color=C["coral"], opacity=0.75)
    s.light(pen.M(44, -7.6).C(60, -10.4, 80, -8.4, 96, -2.2).C(80, -6, 60, -7, 46, -4.5).Z().d(),
            opacity=0.3 if state != "burnt" else 0.12)
    s.shade(pen.M(46, 8.2).C(62, 9.6, 82, 7.5, 98, 1.6).C(82, 5, 62, 6, 48, 5.5).Z().d())

    # Eye on the head.
    ex, ey = pen.xy(35, -1.5)
    r = 3.4 * k
    ring = max(1.5, s.sw * 0.6)
    if state == "cooked":
        s.circle(ex, ey, r, "#f2e6cf", stroke=ring)
    elif state == "burnt":
        s.circle(ex, ey, r, "#4a3a32", stroke=ring)
    else:
        s.circle(ex, ey, r, FOAM, stroke=ring)
        pr = r * (0.6 if state == "swim" else 0.45)
        s.circle(ex + r * 0.1, ey + r * 0.05, pr, INK, stroke=False)
        s.circle(ex - r * 0.15, ey - r * 0.2, pr * 0.38, FOAM, stroke=False, opacity=0.9)
    return s


def _arm(pen, x0, y0, x1, y1, w0):
    """A tapered, gently waved arm from the head (x0, y0) to its tip (x1, y1)."""
    n = 10
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + math.sin(t * math.pi * 1.6) * 1.4
        w = w0 * (1 - t) * 0.6 + 0.35
        left.append((x, y - w))
        right.append((x, y + w))
    pen.M(*left[0])
    for p in left[1:]:
        pen.L(*p)
    for p in reversed(right):
        pen.L(*p)
    return pen.Z().d()


def board_ellipse():
    k, ox, oy, _ = _canvas(BOARD)
    cx, cy, rx, ry = 67, 0, 21, 6.2
    return ox + cx * k, oy + cy * k, rx * k, ry * k


def register():
    for state, width in (("swim", SWIM), ("board", BOARD), ("cooked", BOARD), ("burnt", BOARD)):
        def make(state=state, width=width):
            return draw(width, state)
        notes = {"swim": "mantle along +x", "board": "scale-site ellipse in the board table; ink blot centre = "
                 "ellipse centre", "cooked": "same canvas as the board form", "burnt": "same canvas as the board form"}
        sprite("fish", f"squid_{state}", note=notes[state])(make)
