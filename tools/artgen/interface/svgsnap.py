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
    def _paint(self, fill, stroke, sw, opacity, extra):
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
        self.body.append(f'<path d="{d}" {self._paint(fill, stroke, None, opacity, extra)}/>')

    def rect(self, x, y, w, h, fill, rx=0, stroke=True, opacity=None, extra=""):
        r = f' rx="{num(rx)}"' if rx else ""
        self.body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
                         f'{self._paint(fill, stroke, None, opacity, extra)}/>')

    def circle(self, cx, cy, r, fill, stroke=True, opacity=None, extra=""):
        self.body.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
                         f'{self._paint(fill, stroke, None, opacity, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, opacity=None, extra=""):
        self.body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                         f'{self._paint(fill, stroke, None, opacity, extra)}/>')

    def polygon(self, pts, fill, stroke=True, opacity=None, extra=""):
        p = " ".join(f"{num(x)},{num(y)}" for x, y in pts)
        self.body.append(f'<polygon points="{p}" {self._paint(fill, stroke, None, opacity, extra)}/>')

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



def ellipse_path(cx, cy, rx, ry):
    """An ellipse as a path (for shade / light overlays that need clipping by construction)."""
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,1 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1,1 {num(cx - rx)},{num(cy)} Z")
