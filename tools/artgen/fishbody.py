"""A parametric side-view fish: one design per species, drawn as swimming, on the board, cooked or burnt.

Design units: the fish is 100 long, tail tip at x = 0, snout at x = 100 (head along +x), body axis at y = 0,
y grows downwards like SVG. Every sprite maps these units to pixels with one scale, so outlines stay the width the
style guide gives for the sprite's size.
"""
import math

from svgkit import Svg, Pen, C, INK, FOAM

PAD = 6  # design-independent margin in pixels around the drawing


def _bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


class Body:
    """The body contour of one species and queries on it (height at x, samples along the edges)."""

    def __init__(self, f):
        self.f = f
        nx, ny = f["nose"], f.get("ny", 0)
        tx, th, bh, px, ph = f["tx"], f["th"], f["bh"], f["px"], f["ph"]
        blunt = f.get("blunt", 0.45)
        self.top = [
            ((nx, ny), (nx - 1, ny - th * blunt), (tx + (nx - tx) * 0.5, -th), (tx, -th)),
            ((tx, -th), (tx - (tx - px) * 0.45, -th), (px + (tx - px) * 0.3, -ph - (th - ph) * 0.12), (px, -ph)),
        ]
        self.bot = [
            ((nx, ny), (nx - 1, ny + bh * blunt), (tx + (nx - tx) * 0.5, bh), (tx, bh)),
            ((tx, bh), (tx - (tx - px) * 0.45, bh), (px + (tx - px) * 0.3, ph + (bh - ph) * 0.12), (px, ph)),
        ]
        self._top_pts = self._sample(self.top)
        self._bot_pts = self._sample(self.bot)

    @staticmethod
    def _sample(segs, n=40):
        pts = []
        for s in segs:
            for i in range(n + 1):
                pts.append(_bez(*s, i / n))
        return sorted(pts)

    @staticmethod
    def _interp(pts, x):
        if x <= pts[0][0]:
            return pts[0][1]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            if x0 <= x <= x1:
                return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return pts[-1][1]

    def top_y(self, x):
        return self._interp(self._top_pts, x)

    def bot_y(self, x):
        return self._interp(self._bot_pts, x)

    def outline(self, pen):
        (a, b, c, d), (e, f, g, h) = self.top
        pen.M(*a).C(*b, *c, *d).C(*f, *g, *h)
        (a2, b2, c2, d2), (e2, f2, g2, h2) = self.bot
        pen.L(*h2).C(*g2, *f2, *e2).C(*c2, *b2, *a2).Z()
        return pen.d()

    def band(self, pen, x0, x1, depth, edge, n=18):
        """A crescent inside the body along its top (edge=-1) or bottom (edge=+1) edge, for light and shade."""
        pick = self.top_y if edge < 0 else self.bot_y
        xs = [x0 + (x1 - x0) * i / n for i in range(n + 1)]
        outer = [(x, pick(x) - edge * 0.4) for x in xs]
        inner = []
        for i, x in enumerate(reversed(xs)):
            t = 1 - i / n
            half = abs(pick(x) - (self.top_y(x) + self.bot_y(x)) / 2)
            inner.append((x, pick(x) - edge * min(depth, half * 0.8) * math.sin(math.pi * t) ** 0.7))
        pts = outer + inner
        pen.M(*pts[0])
        for p in pts[1:]:
            pen.L(*p)
        return pen.Z().d()

    def scale_ellipse(self):
        """Where the processing scene may place scale sites: between the tail root and the gill, inside the body."""
        f = self.f
        x0, x1 = f["px"] + 8, f["gx"] - 3
        cx = (x0 + x1) / 2
        rx = (x1 - x0) / 2
        top, bot = self.top_y(cx), self.bot_y(cx)
        cy = (top + bot) / 2
        ry = min(bot - top, 2 * min(self.bot_y(cx - rx * 0.6) - cy, cy - self.top_y(cx - rx * 0.6))) / 2 * 0.78
        return cx, cy, rx, ry


def extents(f):
    """The design-space box that holds every part of the fish."""
    ymin = min(-f["th"], -f["tail"]["tt"], f.get("ny", 0) - 2)
    ymax = max(f["bh"], f["tail"]["tb"])
    for fin in f.get("dorsal", []):
        ymin = min(ymin, -f["th"] * fin.get("on", 0.9) - fin["h"])
    for fin in f.get("ventral", []):
        ymax = max(ymax, f["bh"] * fin.get("on", 0.9) + fin["h"])
    pec = f.get("pectoral")
    if pec:
        ymax = max(ymax, pec[1] + pec[3] * 0.8)
    xmax = max(f["nose"], f.get("bill", 0), 100)
    m = f.get("margin", 0)
    return -1, ymin - 1.5 - m, xmax + 1, ymax + 1.5 + m


def canvas_for(f, width):
    x0, y0, x1, y1 = extents(f)
    k = (width - 2 * PAD) / (x1 - x0)
    h = 2 * int(round(((y1 - y0) * k + 2 * PAD) / 2))
    return k, PAD - x0 * k, (h - (y1 - y0) * k) / 2 - y0 * k, h


# --- look of each state ------------------------------------------------------------------------------------------

def _look(f, state):
    if state in ("swim", "board"):
        return {"back": f["back"], "belly": f["belly"], "fin": f["fin"], "pattern": True, "eye": state}
    if state == "cooked":
        return {"back": "#b36a2c", "belly": C["cooked"], "fin": "#9a5a2f", "pattern": False, "eye": "cooked",
                "marks": "#7a4420"}
    return {"back": "#211814", "belly": "#55392a", "fin": "#1e1612", "pattern": False, "eye": "burnt",
            "marks": C["coral"]}


def draw(f, width, state):
    k, ox, oy, h = canvas_for(f, width)
    s = Svg(width, h)
    pen = Pen(k, ox, oy)
    body = Body(f)
    look = _look(f, state)
    detail = max(1.5, s.sw / 2)

    # Fins behind the body.
    for fin in f.get("dorsal", []):
        s.path(_fin(pen, body, fin, -1), look["fin"])
        if fin.get("spiny") and look["pattern"]:
            _fin_rays(s, pen, body, fin, -1, detail)
    for fin in f.get("ventral", []):
        s.path(_fin(pen, body, fin, +1), look["fin"])
    for side in (-1, 1):
        for fx in f.get("finlets", []):
            s.path(_finlet(pen, body, fx, side), C["gold"] if f.get("gold_finlets") and look["pattern"]
                   else look["fin"], stroke=max(1.5, s.sw * 0.6))
    s.path(_tail(pen, f), look["fin"])
    if look["pattern"]:
        _tail_rays(s, pen, f, detail)
    if f.get("bill"):
        s.path(_bill(pen, f), look["back"])

    # Body with its countershading.
    y_top, y_bot = pen.xy(0, -f["th"])[1], pen.xy(0, f["bh"])[1]
    grad = s.linear(0, y_top, 0, y_bot, [(0, look["back"], 1), (f.get("split", 0.42), look["back"], 1),
                                         (f.get("split", 0.42) + 0.2, look["belly"], 1), (1, look["belly"], 1)])
    s.path(body.outline(pen), grad)

    if look["pattern"]:
        for draw_pattern in f.get("pattern", []):
            draw_pattern(s, pen, body, f)
    if state in ("cooked", "burnt"):
        _cook_marks(s, pen, body, f, look, state)

    # Light from the top left, shade to the bottom right.
    s.light(body.band(pen, f["px"] + 6, f["nose"] - 6, f["th"] * 0.35, -1),
            opacity=0.3 if state != "burnt" else 0.12)
    s.shade(body.band(pen, f["px"] + 10, f["nose"] - 3, f["bh"] * 0.3, +1))

    # Head: gill, mouth, eye, pectoral fin.
    gx = f["gx"]
    s.stroke_path(pen.M(gx + 2, body.top_y(gx) * 0.75).Q(gx - 4, 0, gx + 2, body.bot_y(gx) * 0.75).d(), detail)
    mx, my, ml = f["mouth"]
    s.stroke_path(pen.M(f["nose"] - 0.5, my).Q(mx + ml * 0.5, my + 1, mx, my - 0.5).d(), detail, opacity=0.45)
    pec = f.get("pectoral")
    if pec:
        s.path(_pectoral(pen, pec), look["fin"])
        if look["pattern"]:
            x, y, length, _, angle = pec
            a = math.radians(angle)
            for da in (-8, 6):
                b = math.radians(angle + da)
                s.stroke_path(pen.M(x - math.cos(a) * 1.5, y + math.sin(a) * 1.5)
                              .L(x - math.cos(b) * length * 0.75, y + math.sin(b) * length * 0.75).d(),
                              detail, opacity=0.22)
    _eye(s, pen, f, look["eye"], k)
    return s


# --- parts ------------------------------------------------------------------------------------------------------

def _fin(pen, body, fin, side):
    """A fin on the back (side -1) or belly (+1): base from x0 (rear) to x1 (front), tip swept back."""
    x0, x1, hgt = fin["x0"], fin["x1"], fin["h"]
    edge = body.top_y if side < 0 else body.bot_y
    b0 = edge(x0) * 0.85
    b1 = edge(x1) * 0.85
    sweep = fin.get("sweep", 0.35) * (x1 - x0)
    base_y = edge((x0 + x1) / 2)
    tip = (x0 + (x1 - x0) * fin.get("tip", 0.25) - sweep * 0.3, base_y + side * hgt)
    if fin.get("spiny"):
        pen.M(x0, b0)
        pen.Q(x0 - 1, base_y + side * hgt * 0.5, tip[0], tip[1])
        n = max(3, int((x1 - x0) / 5))
        for i in range(1, n + 1):
            x = tip[0] + (x1 - tip[0]) * i / n
            peak = base_y + side * hgt * (1 - 0.45 * i / n)
            dip = base_y + side * hgt * (0.72 - 0.4 * i / n)
            pen.L(x - (x1 - tip[0]) / n * 0.5, dip).L(x, peak if i < n else edge(x1) + side * hgt * 0.35)
        pen.L(x1, b1).Z()
        return pen.d()
    pen.M(x0, b0).Q(x0 + (tip[0] - x0) * 0.2, base_y + side * hgt * 0.6, tip[0], tip[1])
    pen.Q(x1 - (x1 - tip[0]) * 0.35, base_y + side * hgt * 0.5, x1, b1).Z()
    return pen.d()


def _fin_rays(s, pen, body, fin, side, w):
    x0, x1, hgt = fin["x0"], fin["x1"], fin["h"]
    edge = body.top_y if side < 0 else body.bot_y
    n = max(3, int((x1 - x0) / 5))
    for i in range(1, n):
        x = x0 + (x1 - x0) * i / n
        s.stroke_path(pen.M(x, edge(x)).L(x - 1, edge(x) + side * hgt * 0.75 * (1 - 0.4 * i / n)).d(), w,
                      opacity=0.2)


def _finlet(pen, body, x, side):
    edge = body.top_y if side < 0 else body.bot_y
    y = edge(x)
    return pen.M(x + 1.2, y * 0.9).L(x - 1.6, y + side * 2.6).L(x - 1.4, y * 0.85).Z().d()


def _tail(pen, f):
    t = f["tail"]
    px, ph = f["px"], f["ph"]
    base = px + 4
    kind = t["kind"]
    tt, tb = t["tt"], t["tb"]
    if kind == "round":
        pen.M(base, -ph).C(px - 6, -tt, 2, -tt * 0.9, 0.5, 0).C(2, tb * 0.9, px - 6, tb, base, ph).Z()
        return pen.d()
    notch = t.get("notch", 12)
    tip = t.get("tip", 1)
    curve = 0.5 if kind == "fork" else 0.75
    pen.M(base, -ph).Q(px * curve, -ph - tt * 0.25, tip, -tt)
    pen.Q(notch * 0.6, -tt * 0.3, notch, 0)
    pen.Q(notch * 0.6, tb * 0.3, tip, tb)
    pen.Q(px * curve, ph + tb * 0.25, base, ph).Z()
    return pen.d()


def _tail_rays(s, pen, f, w):
    t = f["tail"]
    px = f["px"]
    for frac in (-0.55, -0.25, 0.25, 0.55):
        y_end = frac * (t["tt"] if frac < 0 else t["tb"])
        x_end = max(t.get("notch", 8) * 0.9, 4) if t["kind"] != "round" else 4
        s.stroke_path(pen.M(px, frac * f["ph"]).L(x_end + (px - x_end) * 0.25, y_end).d(), w, opacity=0.2)


def _bill(pen, f):
    nx, bill, ny = f["nose"], f["bill"], f.get("ny", 0)
    return pen.M(nx - 6, ny - 2.2).L(bill, ny + 0.3).L(nx - 6, ny + 1.6).Z().d()


def _pectoral(pen, pec):
    """A rounded leaf behind the gill, pointing back and down."""
    x, y, length, hgt, angle = pec
    a = math.radians(angle)
    dx, dy = -math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    tx, ty = x + dx * length, y + dy * length
    w = hgt

    def at(along, across):
        return x + dx * length * along + nx * w * across, y + dy * length * along + ny * w * across

    pen.M(*at(0, -0.3)).C(*at(0.3, -0.95), *at(0.85, -0.7), tx, ty)
    pen.C(*at(1.0, 0.45), *at(0.45, 0.75), *at(0, 0.3)).Z()
    return pen.d()


def _eye(s, pen, f, mode, k):
    ex, ey, er = f["eye"]
    cx, cy = pen.xy(ex, ey)
    r = er * k
    ring = max(1.5, s.sw * 0.6)
    if mode == "cooked":
        s.circle(cx, cy, r, "#f2e6cf", stroke=ring)
        s.circle(cx + r * 0.1, cy + r * 0.1, r * 0.35, "#c9b79a", stroke=False)
        return
    if mode == "burnt":
        s.circle(cx, cy, r, "#4a3a32", stroke=ring)
        s.line(cx - r * 0.5, cy - r * 0.5, cx + r * 0.5, cy + r * 0.5, width=ring, color=C["coral"], opacity=0.6)
        s.line(cx - r * 0.5, cy + r * 0.5, cx + r * 0.5, cy - r * 0.5, width=ring, color=C["coral"], opacity=0.6)
        return
    s.circle(cx, cy, r, FOAM, stroke=ring)
    pr = r * (0.58 if mode == "swim" else 0.42)
    s.circle(cx + r * 0.12, cy + r * 0.05, pr, INK, stroke=False)
    s.circle(cx - r * 0.12, cy - r * 0.2, max(1.2, pr * 0.38), FOAM, stroke=False, opacity=0.9)


def _cook_marks(s, pen, body, f, look, state):
    """Grill marks on a cooked fish, embers and cracks on a burnt one; kept inside the body."""
    x0, x1 = f["px"] + 10, f["gx"] - 2
    n = 4 if x1 - x0 > 30 else 3
    w = max(2.5, s.sw * 1.6)
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        top, bot = body.top_y(x) * 0.7, body.bot_y(x) * 0.7
        if state == "cooked":
            s.stroke_path(pen.M(x + (bot - top) * 0.18, top).L(x - (bot - top) * 0.18, bot).d(), w,
                          color=look["marks"], opacity=0.55)
        else:
            mid = (top + bot) / 2
            s.stroke_path(pen.M(x, top).L(x + 2, mid - 1).L(x - 1, mid + 2).L(x + 1.5, bot).d(),
                          max(1.5, s.sw * 0.7), color=look["marks"], opacity=0.75)
    if state == "burnt":
        cx, cy, rx, ry = body.scale_ellipse()
        for dx, dy, r in ((-0.5, -0.3, 0.14), (0.3, 0.35, 0.1), (0.6, -0.4, 0.08)):
            x, y = pen.xy(cx + dx * rx, cy + dy * ry)
            s.circle(x, y, r * ry * pen.k, "#6b5a50", stroke=False, opacity=0.5)


# --- patterns ---------------------------------------------------------------------------------------------------

def spots(colour, opacity, rows, size):
    """Spots in rows: rows = [(y fraction of the half height, x start, x end, count)]."""
    def paint(s, pen, body, f):
        for yf, xa, xb, n in rows:
            for i in range(n):
                x = xa + (xb - xa) * i / max(1, n - 1)
                half = body.top_y(x) if yf < 0 else body.bot_y(x)
                y = abs(yf) * half
                x2, y2 = pen.xy(x + (i % 2) * 1.2, y)
                s.circle(x2, y2, size * pen.k, colour, stroke=False, opacity=opacity)
    return paint


def lateral_stripe(colour, opacity, width_frac, y_frac=0.0):
    def paint(s, pen, body, f):
        xs = [f["px"] + 2 + (f["gx"] - f["px"] - 2) * i / 14 for i in range(15)]
        w = width_frac * min(f["th"], f["bh"])
        pts_top = [(x, y_frac * f["th"] - w / 2 * _taper(i, 14)) for i, x in enumerate(xs)]
        pts_bot = [(x, y_frac * f["th"] + w / 2 * _taper(14 - i, 14)) for i, x in enumerate(reversed(xs))]
        pen.M(*pts_top[0])
        for p in pts_top[1:] + pts_bot:
            pen.L(*p)
        s.path(pen.Z().d(), colour, stroke=False, opacity=opacity)
    return paint


def _taper(i, n):
    return 0.1 + 0.9 * math.sin(math.pi * (0.04 + 0.82 * i / n)) ** 0.6


def wavy_bars(colour, opacity, count):
    """Mackerel-like wavy bars over the back."""
    def paint(s, pen, body, f):
        x0, x1 = f["px"] + 4, f["gx"] - 4
        for i in range(count):
            x = x0 + (x1 - x0) * (i + 0.5) / count
            top = body.top_y(x) * 0.85
            mid = body.top_y(x) * 0.15
            s.stroke_path(pen.M(x, top).Q(x - 3.5, (top + mid) / 2, x + 1, mid).d(),
                          max(2, s.sw * 0.9), color=colour, opacity=opacity)
    return paint


def brow_band(colour):
    """The golden band between the eyes of a sea bream."""
    def paint(s, pen, body, f):
        ex, ey, er = f["eye"]
        s.stroke_path(pen.M(ex - er * 1.2, ey - er * 1.5).Q(ex + er * 0.5, ey - er * 2.4, ex + er * 2.2,
                                                             ey - er * 1.2).d(),
                      max(3, er * pen.k * 0.7), color=colour, opacity=0.9)
    return paint


def lateral_line(opacity=0.25):
    def paint(s, pen, body, f):
        x0, x1 = f["px"] + 3, f["gx"]
        pen.M(x0, 0)
        pen.Q((x0 + x1) / 2, body.top_y((x0 + x1) / 2) * 0.35, x1, body.top_y(x1) * 0.3)
        s.stroke_path(pen.d(), max(1.5, s.sw / 2), opacity=opacity)
    return paint


def spikes(colour):
    """Short spikes around a pufferfish's round body."""
    def paint(s, pen, body, f):
        for i in range(8):
            t = 0.08 + 0.84 * i / 7
            x = f["px"] + 6 + (f["nose"] - f["px"] - 14) * t
            for edge, side in ((body.top_y, -1), (body.bot_y, 1)):
                y = edge(x)
                s.path(pen.M(x - 2.4, y - side * 1.5).L(x - 1.2, y + side * 5).L(x + 2.4, y - side * 1.5).Z().d(),
                       colour, stroke=max(1.5, s.sw * 0.6))
    return paint
