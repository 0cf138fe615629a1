"""Drawn parts shared by the processing, customer and UI sprites."""
import math
from kit import *


def round_button(s, cx, cy, r, base):
    """Round button: a darker rim under a lit face (the rim is the button's own side, not a shadow)."""
    rim = 8
    s.circle(cx, cy + rim, r, base)
    s.circle(cx, cy + rim, r, INK, stroke=False, opacity=0.3)
    s.circle(cx, cy, r, base)
    s.shade(crescent(cx, cy, r, -r * 0.22, -r * 0.22), opacity=0.16)
    s.light(ellipse_path(cx - r * 0.3, cy - r * 0.42, r * 0.45, r * 0.22))
    s.circle(cx - r * 0.62, cy - r * 0.2, r * 0.07, FOAM, stroke=False, opacity=0.8)


def wide_button(s, x, y, w, h, base, r=None):
    """9-slice friendly wide button: corners of radius r, every overlay runs the full width."""
    rim = 10
    fh = h - rim
    r = r if r is not None else min(40, fh * 0.42)
    s.path(rr(x, y + rim, w, fh, r), base)
    s.path(rr(x, y + rim, w, fh, r), INK, stroke=False, opacity=0.3)
    s.path(rr(x, y, w, fh, r), base)
    s.shade(rr_bottom(x, y, w, fh, r, fh * 0.66), opacity=0.16)
    s.light(rr(x + r * 0.55, y + fh * 0.1, w - r * 1.1, fh * 0.28, fh * 0.14))


def panel(s, x, y, w, h, r=44, frame=None, paper=None, border=22):
    """Popup panel: a coloured frame with a light paper inside; 9-slice friendly (corner radius r)."""
    frame = frame or C["sea"]
    paper = paper or C["foam"]
    s.path(rr(x, y + 10, w, h - 10, r), frame)
    s.path(rr(x, y + 10, w, h - 10, r), INK, stroke=False, opacity=0.3)
    s.path(rr(x, y, w, h - 10, r), frame)
    s.light(rr(x + r * 0.6, y + 6, w - r * 1.2, border * 0.55, border * 0.27))
    ri = max(8, r - border * 0.7)
    s.path(rr(x + border, y + border, w - 2 * border, h - 10 - 2 * border, ri), paper)
    s.shade(rr_bottom(x + border, y + border, w - 2 * border, h - 10 - 2 * border, ri, (h - 10 - 2 * border) - 26),
            opacity=0.08)


# ---------------------------------------------------------------- icons

def icon_play(s, cx, cy, sz, fill=FOAM):
    h = sz * 0.56
    pts = [(cx - h * 0.36, cy - h * 0.5), (cx + h * 0.5, cy), (cx - h * 0.36, cy + h * 0.5)]
    s.path(rounded_poly(pts, h * 0.1), fill)


def rounded_poly(pts, rad):
    """Polygon with corners rounded by quadratic curves of about rad."""
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        l0 = math.hypot(p0[0] - p1[0], p0[1] - p1[1])
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        t0, t2 = min(0.45, rad / l0), min(0.45, rad / l2)
        a = (p1[0] + (p0[0] - p1[0]) * t0, p1[1] + (p0[1] - p1[1]) * t0)
        b = (p1[0] + (p2[0] - p1[0]) * t2, p1[1] + (p2[1] - p1[1]) * t2)
        d.append(("M" if i == 0 else "L") + f"{num(a[0])},{num(a[1])}")
        d.append(f"Q{num(p1[0])},{num(p1[1])} {num(b[0])},{num(b[1])}")
    return " ".join(d) + " Z"


def icon_pause(s, cx, cy, sz, fill=FOAM):
    bw, bh = sz * 0.16, sz * 0.5
    for dx in (-sz * 0.13, sz * 0.13):
        s.path(rr(cx + dx - bw / 2, cy - bh / 2, bw, bh, bw * 0.35), fill)


def cross_pts(cx, cy, a, w):
    """An X made of two bars: arm length a from the centre, bar width w."""
    pts = []
    h = w / 2
    for k in range(4):
        ang = math.radians(-45 + 90 * k)
        ux, uy = math.cos(ang), math.sin(ang)
        px, py = -uy, ux
        pts.append((cx + ux * a - px * h, cy + uy * a - py * h))
        pts.append((cx + ux * a + px * h, cy + uy * a + py * h))
        ang2 = math.radians(90 * k)
        pts.append((cx + math.cos(ang2) * h * 1.414, cy + math.sin(ang2) * h * 1.414))
    return pts


def icon_close(s, cx, cy, sz, fill=FOAM):
    s.path(rounded_poly(cross_pts(cx, cy, sz * 0.3, sz * 0.17), sz * 0.03), fill)


def tick_pts(cx, cy, sz):
    w = sz * 0.16
    return [(cx - sz * 0.34, cy - sz * 0.02), (cx - sz * 0.22, cy - sz * 0.14), (cx - sz * 0.08, cy + sz * 0.0),
            (cx + sz * 0.24, cy - sz * 0.32), (cx + sz * 0.36, cy - sz * 0.2), (cx - sz * 0.08, cy + sz * 0.26)]


def icon_tick(s, cx, cy, sz, fill=FOAM):
    s.path(rounded_poly(tick_pts(cx, cy, sz), sz * 0.03), fill)


def gear_pts(cx, cy, ro, ri, teeth=8):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * (i - 0.5) / n - math.pi / 2
        r = ro if (i % 4) in (0, 1) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def icon_gear(s, cx, cy, sz, fill=FOAM, hole=None):
    s.path(rounded_poly(gear_pts(cx, cy, sz * 0.37, sz * 0.28, 8), sz * 0.02), fill)
    s.circle(cx, cy, sz * 0.12, hole or C["sea"])


def fish_path(cx, cy, L, H, facing=1):
    """A fish silhouette with a forked tail; facing +1 puts the head on the right."""
    k = facing
    hx = cx + k * L * 0.5
    tx = cx - k * L * 0.3
    return (f"M{num(hx)},{num(cy)} "
            f"C{num(hx - k * L * 0.1)},{num(cy - H * 0.56)} {num(cx - k * L * 0.08)},{num(cy - H * 0.6)} {num(tx)},{num(cy - H * 0.1)} "
            f"L{num(cx - k * L * 0.5)},{num(cy - H * 0.46)} "
            f"Q{num(cx - k * L * 0.42)},{num(cy)} {num(cx - k * L * 0.5)},{num(cy + H * 0.46)} "
            f"L{num(tx)},{num(cy + H * 0.1)} "
            f"C{num(cx - k * L * 0.08)},{num(cy + H * 0.6)} {num(hx - k * L * 0.1)},{num(cy + H * 0.56)} {num(hx)},{num(cy)} Z")


def icon_fish(s, cx, cy, sz, body=None, belly=None, facing=1, eye=True):
    body = body or C["sea_light"]
    L, H = sz * 0.9, sz * 0.52
    k = facing
    s.path(fish_path(cx, cy, L, H, k), body)
    # belly: a light band along the lower body (inside the outline by construction)
    s.path(f"M{num(cx + k * L * 0.42)},{num(cy + H * 0.08)} Q{num(cx + k * L * 0.1)},{num(cy + H * 0.36)} "
           f"{num(cx - k * L * 0.24)},{num(cy + H * 0.12)} Q{num(cx + k * L * 0.08)},{num(cy + H * 0.16)} "
           f"{num(cx + k * L * 0.42)},{num(cy + H * 0.08)} Z", belly or C["silver"], stroke=False)
    s.light(f"M{num(cx + k * L * 0.36)},{num(cy - H * 0.18)} Q{num(cx + k * L * 0.05)},{num(cy - H * 0.42)} "
            f"{num(cx - k * L * 0.2)},{num(cy - H * 0.14)} Q{num(cx + k * L * 0.05)},{num(cy - H * 0.26)} "
            f"{num(cx + k * L * 0.36)},{num(cy - H * 0.18)} Z")
    s.stroke_path(f"M{num(cx + k * L * 0.17)},{num(cy - H * 0.24)} Q{num(cx + k * L * 0.24)},{num(cy)} "
                  f"{num(cx + k * L * 0.17)},{num(cy + H * 0.24)}")
    if eye:
        er = max(2.5, sz * 0.07)
        s.circle(cx + k * L * 0.31, cy - H * 0.1, er, FOAM)
        s.circle(cx + k * L * 0.32, cy - H * 0.1, er * 0.55, INK, stroke=False)
        s.circle(cx + k * L * 0.31 - er * 0.25, cy - H * 0.1 - er * 0.3, er * 0.22, FOAM, stroke=False, opacity=0.9)


def coin(s, cx, cy, r, mark=True):
    """Gold coin with a rim and a pressed fish mark."""
    s.circle(cx, cy, r, C["gold"])
    s.shade(crescent(cx, cy, r, -r * 0.2, -r * 0.2), opacity=0.25)
    s.circle(cx, cy, r * 0.74, C["gold"], stroke=max(1.5, s.sw * 0.7))
    if mark:
        L, H = r * 0.92, r * 0.52
        s.path(fish_path(cx, cy + r * 0.02, L, H, 1), C["sand_dark"], stroke=False, opacity=0.9)
        s.circle(cx + L * 0.28, cy - H * 0.08, max(1.5, r * 0.06), C["gold"], stroke=False)
    s.light(crescent(cx, cy, r * 0.92, r * 0.14, r * 0.14), opacity=0.55)
    s.circle(cx - r * 0.5, cy - r * 0.5, max(1.5, r * 0.09), FOAM, stroke=False, opacity=0.8)


def star(s, cx, cy, r, on=True):
    if on:
        s.path(rstar(cx, cy, r, r * 0.5), C["gold"])
        s.shade(rstar_half(cx, cy, r), opacity=0.16)
        pts = star_pts(cx, cy, r * 0.86, r * 0.44)
        s.light(rounded_poly([(cx, cy), pts[7], pts[8], pts[9], pts[0], (cx + r * 0.04, cy - r * 0.3)], r * 0.05), opacity=0.4)
    else:
        s.path(rstar(cx, cy, r, r * 0.5), C["steel_dark"])
        s.path(rstar(cx, cy, r * 0.6, r * 0.3), INK, stroke=False, opacity=0.18)


def rstar_half(cx, cy, r):
    """The lower-right part of a star (shade overlay): the star's points 1..3 clipped by a diagonal."""
    pts = star_pts(cx, cy, r * 0.93, r * 0.47)
    # points from the right arm to the bottom-left arm, through the centre
    sel = [pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], (cx, cy)]
    return rounded_poly(sel, r * 0.06)


# ---------------------------------------------------------------- gear icons (shop tabs, action buttons)

def icon_rod(s, cx, cy, sz):
    """A bent rod with a reel, tip up right, line hanging with a little hook."""
    x0, y0 = cx - sz * 0.3, cy + sz * 0.3
    x1, y1 = cx + sz * 0.3, cy - sz * 0.32
    s.stroke_path(f"M{num(x0)},{num(y0)} Q{num(cx + sz * 0.05)},{num(cy - sz * 0.05)} {num(x1)},{num(y1)}",
                  width=sz * 0.075, color=INK, opacity=0.4)
    s.stroke_path(f"M{num(x0)},{num(y0)} Q{num(cx + sz * 0.05)},{num(cy - sz * 0.05)} {num(x1)},{num(y1)}",
                  width=sz * 0.05, color=C["wood"], opacity=1)
    s.stroke_path(f"M{num(x0)},{num(y0)} L{num(x0 + sz * 0.16)},{num(y0 - sz * 0.16)}", width=sz * 0.08, color=C["wood_dark"], opacity=1)
    s.stroke_path(f"M{num(x1)},{num(y1)} V{num(cy + sz * 0.12)}", width=max(1.5, sz * 0.014), color=INK, opacity=0.7)
    s.stroke_path(f"M{num(x1)},{num(cy + sz * 0.12)} v{num(sz * 0.07)} a{num(sz * 0.045)},{num(sz * 0.045)} 0 0,1 {num(-sz * 0.09)},0",
                  width=max(2, sz * 0.03), color=C["steel_dark"], opacity=1)
    s.circle(x0 + sz * 0.2, y0 - sz * 0.12, sz * 0.075, C["steel"])
    s.circle(x0 + sz * 0.2, y0 - sz * 0.12, sz * 0.03, C["steel_dark"], stroke=False)


def icon_hook(s, cx, cy, sz, col=None):
    col = col or C["steel"]
    w = sz * 0.085
    d = (f"M{num(cx + sz * 0.08)},{num(cy - sz * 0.26)} V{num(cy + sz * 0.1)} "
         f"A{num(sz * 0.17)},{num(sz * 0.17)} 0 0,1 {num(cx - sz * 0.26)},{num(cy + sz * 0.1)} V{num(cy - sz * 0.02)}")
    s.stroke_path(d, width=w + s.sw * 2, color=INK, opacity=0.4)
    s.stroke_path(d, width=w, color=col, opacity=1)
    s.path(poly_path([(cx - sz * 0.26 - w * 0.9, cy + sz * 0.02), (cx - sz * 0.26, cy - sz * 0.1), (cx - sz * 0.26 + w * 0.6, cy + sz * 0.02)]), col)
    s.circle(cx + sz * 0.08, cy - sz * 0.3, sz * 0.065, "none", stroke=False)
    s.stroke_path(ellipse_path(cx + sz * 0.08, cy - sz * 0.31, sz * 0.06, sz * 0.06), width=w * 0.7 + s.sw * 2, color=INK, opacity=0.4)
    s.stroke_path(ellipse_path(cx + sz * 0.08, cy - sz * 0.31, sz * 0.06, sz * 0.06), width=w * 0.7, color=col, opacity=1)
    s.stroke_path(f"M{num(cx + sz * 0.06)},{num(cy - sz * 0.18)} V{num(cy + sz * 0.06)}", width=max(1.5, w * 0.3), color=FOAM, opacity=0.6)


def icon_knife(s, cx, cy, sz):
    """A kitchen knife, blade up right, handle down left."""
    pts = [(-0.02, 0.06), (0.36, -0.3), (0.4, -0.36), (0.33, -0.2), (0.06, 0.12)]
    blade = [(cx + x * sz, cy + y * sz) for x, y in pts]
    s.path(rounded_poly(blade, sz * 0.02), C["silver"])
    s.path(poly_path([(cx + 0.0 * sz, cy + 0.08 * sz), (cx + 0.33 * sz, cy - 0.22 * sz), (cx + 0.06 * sz, cy + 0.12 * sz)]), INK, stroke=False, opacity=0.18)
    hp = [(cx - 0.36 * sz, cy + 0.33 * sz), (cx - 0.02 * sz, cy + 0.03 * sz), (cx + 0.06 * sz, cy + 0.11 * sz), (cx - 0.28 * sz, cy + 0.41 * sz)]
    s.path(rounded_poly(hp, sz * 0.04), C["wood"])
    s.circle(cx - 0.14 * sz, cy + 0.21 * sz, sz * 0.02, C["steel"], stroke=False)
    s.circle(cx - 0.24 * sz, cy + 0.3 * sz, sz * 0.02, C["steel"], stroke=False)


def icon_bucket(s, cx, cy, sz):
    top, bot = cy - sz * 0.12, cy + sz * 0.3
    s.stroke_path(f"M{num(cx - sz * 0.27)},{num(top)} Q{num(cx)},{num(cy - sz * 0.52)} {num(cx + sz * 0.27)},{num(top)}",
                  width=s.sw * 1.6, color=C["steel_dark"], opacity=1)
    s.path(poly_path([(cx - sz * 0.3, top), (cx + sz * 0.3, top), (cx + sz * 0.22, bot), (cx - sz * 0.22, bot)]), C["sea_light"])
    s.shade(poly_path([(cx + sz * 0.08, top), (cx + sz * 0.3, top), (cx + sz * 0.22, bot), (cx + sz * 0.04, bot)]))
    s.rect(cx - sz * 0.32, top - sz * 0.05, sz * 0.64, sz * 0.09, C["steel"], rx=sz * 0.03)
    s.rect(cx - sz * 0.26, cy + sz * 0.12, sz * 0.52, sz * 0.05, C["steel"], stroke=False)
    # a tail sticking out
    s.path(poly_path([(cx + sz * 0.02, top - sz * 0.05), (cx + sz * 0.1, top - sz * 0.26), (cx + sz * 0.2, top - sz * 0.2), (cx + sz * 0.1, top - sz * 0.05)]), C["coral"])


def icon_plate(s, cx, cy, sz, food=True):
    s.ellipse(cx, cy + sz * 0.08, sz * 0.4, sz * 0.2, FOAM)
    s.ellipse(cx, cy + sz * 0.06, sz * 0.28, sz * 0.12, C["silver"], stroke=False)
    if food:
        L, H = sz * 0.5, sz * 0.26
        s.path(fish_path(cx, cy - sz * 0.02, L, H, 1), C["cooked"])
        s.shade(f"M{num(cx - L * 0.2)},{num(cy + H * 0.15)} Q{num(cx + L * 0.1)},{num(cy + H * 0.35)} {num(cx + L * 0.42)},{num(cy + H * 0.05)} "
                f"Q{num(cx + L * 0.1)},{num(cy + H * 0.2)} {num(cx - L * 0.2)},{num(cy + H * 0.15)} Z", opacity=0.22)
        for i in range(3):
            x = cx - L * 0.12 + i * L * 0.14
            s.line(x, cy - H * 0.28, x - L * 0.05, cy + H * 0.2, color=C["wood_dark"], opacity=0.5)
        s.circle(cx + L * 0.3, cy - H * 0.12, max(1.5, sz * 0.025), INK, stroke=False)


def cloud_path(x0, base, w, h, bumps=4):
    """A cloud: round bumps over the top half of an ellipse and a softly rounded bottom (one path)."""
    cx, cy = x0 + w / 2, base - h * 0.32
    rx, ry = w / 2, h * 0.68
    pts = []
    for i in range(bumps + 1):
        a = math.pi + math.pi * i / bumps
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a) * (0.75 if i in (0, bumps) else 1)))
    d = [f"M{num(pts[0][0])},{num(pts[0][1])}"]
    for i in range(bumps):
        (xa, ya), (xb, yb) = pts[i], pts[i + 1]
        r = math.hypot(xb - xa, yb - ya) * (0.56 + 0.08 * ((i * 7) % 3) / 2)
        d.append(f"A{num(r)},{num(r)} 0 0,1 {num(xb)},{num(yb)}")
    xe, ye = pts[-1]
    d.append(f"Q{num(x0 + w + w * 0.04)},{num(base)} {num(cx + w * 0.3)},{num(base)}")
    d.append(f"L{num(cx - w * 0.3)},{num(base)} Q{num(x0 - w * 0.04)},{num(base)} {num(pts[0][0])},{num(pts[0][1])} Z")
    return " ".join(d)


def puff_path(cx, cy, rx, ry, n=7, seed=0):
    """A round puff (smoke, steam): bumps all around an ellipse, as one path."""
    pts = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * (i + 0.15 * math.sin(i * 2.3 + seed)) / n
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = [f"M{num(pts[0][0])},{num(pts[0][1])}"]
    for i in range(n):
        (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
        r = math.hypot(xb - xa, yb - ya) * (0.58 + 0.1 * math.sin(i * 1.7 + seed))
        d.append(f"A{num(r)},{num(r)} 0 0,1 {num(xb)},{num(yb)}")
    return " ".join(d) + " Z"
