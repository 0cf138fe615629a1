"""Small helpers that write the nanosvg-safe SVG subset of the art style guide (docs/content.md)."""

PALETTE = [
    ("ink", "#2b3a4a"), ("foam", "#f4fbff"), ("sky_high", "#5bb8ea"), ("sky_low", "#c4ebf8"),
    ("sea_light", "#46b4da"), ("sea", "#1f86bd"), ("sea_deep", "#155a8a"), ("abyss", "#0c2f4f"),
    ("sand", "#efd29a"), ("sand_dark", "#cfa664"), ("wood_light", "#c98b4e"), ("wood", "#9a5a2f"),
    ("wood_dark", "#5e3520"), ("coral", "#ff7b5f"), ("coral_deep", "#d9434b"), ("gold", "#ffc94a"),
]
EXTENDED = [
    ("kelp", "#4aa865"), ("kelp_dark", "#2e7a4a"), ("steel", "#a9bccb"), ("steel_dark", "#6d8293"),
    ("skin", "#f5c7a1"), ("hair", "#5a3a28"), ("silver", "#dfe8ef"), ("rust", "#b8683e"),
    ("cooked", "#d48a3a"), ("char", "#3b2b24"),
]
C = dict(PALETTE + EXTENDED)

INK = C["ink"]
FOAM = C["foam"]
OUTLINE_OPACITY = 0.4
DETAIL_OPACITY = 0.3
SHADE_OPACITY = 0.18
LIGHT_OPACITY = 0.35


def num(v):
    """Round to one decimal and drop a trailing .0 so files stay small."""
    r = round(float(v), 1)
    return str(int(r)) if r == int(r) else str(r)


def outline_width(w, h):
    side = max(w, h)
    if side < 120:
        return 2
    if side <= 400:
        return 3
    return 4


class Svg:
    """One sprite: a canvas of W x H reference pixels and its shapes in drawing order."""

    def __init__(self, w, h, sw=None):
        self.w, self.h = w, h
        self.sw = sw if sw is not None else outline_width(w, h)
        self.defs = []
        self.body = []
        self._ids = 0

    # --- attributes -------------------------------------------------------------------
    def _paint(self, fill, stroke, opacity, extra):
        a = [f'fill="{fill}"' if fill else 'fill="none"']
        if stroke is True:
            stroke = self.sw
        if stroke:
            width = stroke if isinstance(stroke, (int, float)) else self.sw
            a.append(f'stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" stroke-width="{num(width)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None and opacity < 1:
            a.append(f'fill-opacity="{num2(opacity)}"')
        if extra:
            a.append(extra)
        return " ".join(a)

    # --- shapes -----------------------------------------------------------------------
    def path(self, d, fill, stroke=True, opacity=None, extra=""):
        self.body.append(f'<path d="{d}" {self._paint(fill, stroke, opacity, extra)}/>')

    def rect(self, x, y, w, h, fill, rx=0, stroke=True, opacity=None, extra=""):
        r = f' rx="{num(rx)}"' if rx else ""
        self.body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
                         f'{self._paint(fill, stroke, opacity, extra)}/>')

    def circle(self, cx, cy, r, fill, stroke=True, opacity=None, extra=""):
        self.body.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
                         f'{self._paint(fill, stroke, opacity, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, opacity=None, extra=""):
        self.body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                         f'{self._paint(fill, stroke, opacity, extra)}/>')

    def polygon(self, pts, fill, stroke=True, opacity=None, extra=""):
        p = " ".join(f"{num(x)},{num(y)}" for x, y in pts)
        self.body.append(f'<polygon points="{p}" {self._paint(fill, stroke, opacity, extra)}/>')

    def line(self, x1, y1, x2, y2, width=None, color=INK, opacity=DETAIL_OPACITY):
        w = width if width is not None else max(1.5, self.sw / 2)
        self.body.append(f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" stroke="{color}" '
                         f'stroke-opacity="{num2(opacity)}" stroke-width="{num(w)}" stroke-linecap="round"/>')

    def stroke_path(self, d, width=None, color=INK, opacity=DETAIL_OPACITY):
        """An open line (detail line, rope, fishing line): stroke only."""
        w = width if width is not None else max(1.5, self.sw / 2)
        self.body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-opacity="{num2(opacity)}" '
                         f'stroke-width="{num(w)}" stroke-linejoin="round" stroke-linecap="round"/>')

    def shade(self, d, opacity=SHADE_OPACITY):
        self.path(d, INK, stroke=False, opacity=opacity)

    def light(self, d, opacity=LIGHT_OPACITY):
        self.path(d, FOAM, stroke=False, opacity=opacity)

    def raw(self, text):
        self.body.append(text)

    def group(self, transform):
        """Open a group with a transform; close it with end()."""
        self.body.append(f'<g transform="{transform}">')

    def end(self):
        self.body.append("</g>")

    # --- gradients --------------------------------------------------------------------
    def _gid(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    def linear(self, x1, y1, x2, y2, stops):
        """stops: [(offset 0..1, colour, opacity)]; coordinates in the sprite's pixels. Returns url(#id)."""
        gid = self._gid("lg")
        s = "".join(_stop(o, c, a) for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
                         f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self._gid("rg")
        s = "".join(_stop(o, c, a) for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" '
                         f'cy="{num(cy)}" r="{num(r)}" fx="{num(cx)}" fy="{num(cy)}">{s}</radialGradient>')
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n')
        defs = "<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def num2(v):
    return f"{round(float(v), 2):g}"


def _stop(offset, colour, opacity):
    a = f' stop-opacity="{num2(opacity)}"' if opacity < 1 else ""
    return f'<stop offset="{num2(offset)}" stop-color="{colour}"{a}/>'


class Pen:
    """Builds path data in design units, mapped to pixels by scale k and offset (ox, oy)."""

    def __init__(self, k=1.0, ox=0.0, oy=0.0, flip_y=False):
        self.k, self.ox, self.oy = k, ox, oy
        self.sy = -1 if flip_y else 1
        self.parts = []

    def p(self, x, y):
        return f"{num(self.ox + x * self.k)},{num(self.oy + self.sy * y * self.k)}"

    def xy(self, x, y):
        return self.ox + x * self.k, self.oy + self.sy * y * self.k

    def M(self, x, y):
        self.parts.append("M" + self.p(x, y))
        return self

    def L(self, *pts):
        for i in range(0, len(pts), 2):
            self.parts.append("L" + self.p(pts[i], pts[i + 1]))
        return self

    def Q(self, x1, y1, x, y):
        self.parts.append("Q" + self.p(x1, y1) + " " + self.p(x, y))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append("C" + self.p(x1, y1) + " " + self.p(x2, y2) + " " + self.p(x, y))
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def d(self):
        out = " ".join(self.parts)
        self.parts = []
        return out


def smooth_closed(pts):
    """A closed smooth path through the points (quadratic curves through the edge midpoints)."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = [f"M{num(mids[-1][0])},{num(mids[-1][1])}"]
    for i in range(n):
        d.append(f"Q{num(pts[i][0])},{num(pts[i][1])} {num(mids[i][0])},{num(mids[i][1])}")
    return " ".join(d) + " Z"


def quad_points(p0, p1, p2, n=24):
    """Points along a quadratic curve, p0 excluded."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def clip_band(poly, y0, y1):
    """The part of a polygon between two horizontal lines: stripes that stay inside a curved hull."""
    def clip(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def cross_at(y):
        def f(a, b):
            t = (y - a[1]) / (b[1] - a[1])
            return a[0] + (b[0] - a[0]) * t, y
        return f

    pts = clip(poly, lambda p: p[1] >= y0, cross_at(y0))
    return clip(pts, lambda p: p[1] <= y1, cross_at(y1)) if pts else []


def points_path(pts):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + " Z"
