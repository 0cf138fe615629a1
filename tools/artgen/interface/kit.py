"""Helpers for the processing / customer / UI sprites, on top of the style guide's svgkit."""
import math, os, sys
from svgsnap import Svg, C, INK, FOAM, num, num2, ellipse_path, DETAIL_OPACITY  # noqa

ROOT = os.environ.get("TW_ART_OUT", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "art"))
REG = []  # (area, name, fn, pivot, note)


def sprite(area, name, pivot=None, note=""):
    def wrap(fn):
        REG.append((area, name, fn, pivot, note))
        return fn
    return wrap


def P(*pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


def rr(x, y, w, h, r):
    """Rounded rectangle path."""
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"A{num(r)},{num(r)} 0 0,1 {num(x)},{num(y + h - r)} V{num(y + r)} A{num(r)},{num(r)} 0 0,1 {num(x + r)},{num(y)} Z")


def rr_bottom(x, y, w, h, r, cut):
    """The part of a rounded rectangle below the line y+cut (for a shade band built inside the shape)."""
    r = min(r, w / 2, h / 2)
    yc = y + cut
    if cut >= r and cut <= h - r:
        return (f"M{num(x)},{num(yc)} H{num(x + w)} V{num(y + h - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w - r)},{num(y + h)} "
                f"H{num(x + r)} A{num(r)},{num(r)} 0 0,1 {num(x)},{num(y + h - r)} Z")
    # cut inside the bottom corner zone: start on the arc
    dy = yc - (y + h - r)
    dx = math.sqrt(max(0.0, r * r - dy * dy))
    return (f"M{num(x + r - dx)},{num(yc)} H{num(x + w - r + dx)} A{num(r)},{num(r)} 0 0,1 {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} A{num(r)},{num(r)} 0 0,1 {num(x + r - dx)},{num(yc)} Z")


def crescent(cx, cy, r, dx, dy):
    """Part of circle (cx,cy,r) outside the same circle moved by (dx,dy): a lit or shaded rim.
    (dx,dy) = (-k,-k) gives the bottom-right crescent (shade); (k,k) the top-left one (light)."""
    d = math.hypot(dx, dy)
    if d <= 0 or d >= 2 * r:
        return ellipse_path(cx, cy, r, r)
    mx, my = cx + dx / 2, cy + dy / 2
    h = math.sqrt(r * r - (d / 2) ** 2)
    ux, uy = -dy / d, dx / d
    p1 = (mx + ux * h, my + uy * h)
    p2 = (mx - ux * h, my - uy * h)
    return (f"M{num(p1[0])},{num(p1[1])} A{num(r)},{num(r)} 0 1,1 {num(p2[0])},{num(p2[1])} "
            f"A{num(r)},{num(r)} 0 0,0 {num(p1[0])},{num(p1[1])} Z")


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rstar(cx, cy, ro, ri, n=5, rot=-90, k=0.2):
    """Star with softly rounded points."""
    pts = star_pts(cx, cy, ro, ri, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        d.append(("M" if i == 0 else "L") + f"{num(a[0])},{num(a[1])}")
        d.append(f"Q{num(p1[0])},{num(p1[1])} {num(b[0])},{num(b[1])}")
    return " ".join(d) + " Z"


def poly_path(pts, close=True):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + (" Z" if close else "")


def rot(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def circle_lit(s, cx, cy, r, fill, stroke=True, k=None):
    """A circle with the guide's light (top left) and shade (bottom right) overlays."""
    s.circle(cx, cy, r, fill, stroke=stroke)
    k = k if k is not None else r * 0.28
    s.shade(crescent(cx, cy, r, -k, -k))
    s.light(ellipse_path(cx - r * 0.32, cy - r * 0.38, r * 0.38, r * 0.2))


def save_all(only=None):
    out = []
    for area, name, fn, pivot, note in REG:
        if only and area not in only:
            continue
        svg = fn()
        folder = os.path.join(ROOT, area)
        os.makedirs(folder, exist_ok=True)
        p = os.path.join(folder, name + ".svg")
        with open(p, "w", encoding="utf-8") as fh:
            fh.write(_round_long(svg.text()))
        out.append(p)
    return out


def table():
    rows = []
    for area, name, fn, pivot, note in REG:
        svg = fn()
        rows.append((area, name, svg.w, svg.h, pivot, note))
    return rows


import re as _re


def _round_long(text):
    """Coordinates written straight from f-strings: round anything past two decimals to one decimal."""
    def fix(m):
        return num(float(m.group(0)))
    return _re.sub(r"-?\d+\.\d{3,}", fix, text)
