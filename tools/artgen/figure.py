"""The player character, built from a pose (joint positions), so every frame shares proportions and colours."""
import math

from svgkit import C, INK, FOAM, OUTLINE_OPACITY, num

JACKET = C["gold"]
JACKET_BACK = "#e0a93a"  # the far sleeve, a step darker so the arms read apart
TROUSERS = C["sea_deep"]
TROUSERS_BACK = "#114a72"
BOOTS = C["wood_dark"]
HAT = C["coral"]

ARM_W, LEG_W = 20, 24


def limb(s, pts, colour, width):
    """A bent limb: outline stroke, colour stroke, round joints."""
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    s.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="{OUTLINE_OPACITY}" '
          f'stroke-width="{num(width + 6)}" stroke-linecap="round" stroke-linejoin="round"/>')
    s.raw(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" stroke-linecap="round" '
          f'stroke-linejoin="round"/>')


def _boot(s, foot, knee, colour):
    fx, fy = foot
    ang = math.degrees(math.atan2(fy - knee[1], fx - knee[0])) - 90
    s.group(f"translate({num(fx)},{num(fy)}) rotate({num(ang)})")
    s.path("M-13,-14 L9,-14 Q11,-4 22,-2 Q28,0 27,6 L-14,6 Q-16,-4 -13,-14 Z", colour)
    s.path("M-12,-12 L-2,-12 L-2,-4 L-13,-4 Z", FOAM, stroke=False, opacity=0.2)
    s.end()


def _flipper(s, foot, knee):
    fx, fy = foot
    ang = math.degrees(math.atan2(fy - knee[1], fx - knee[0])) - 90
    s.group(f"translate({num(fx)},{num(fy)}) rotate({num(ang)})")
    s.path("M-11,-6 L11,-6 L22,40 Q0,50 -22,40 Z", C["sea_light"])
    s.line(0, 0, 0, 40, width=2, color=INK, opacity=0.3)
    s.end()


def _hand(s, p, r=10):
    s.circle(p[0], p[1], r, C["skin"], stroke=3)


def _torso(s, neck, hip):
    nx, ny = neck
    hx, hy = hip
    dx, dy = hx - nx, hy - ny
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    px, py = uy, -ux  # points to the figure's front (+x) when it stands upright facing right

    def at(a, b):
        return f"{num(nx + ux * a + px * b)},{num(ny + uy * a + py * b)}"

    body = (f"M{at(0, -22)} Q{at(-6, 0)} {at(0, 24)} Q{at(length * 0.5, 38)} {at(length + 6, 32)} "
            f"L{at(length + 8, -34)} Q{at(length * 0.45, -38)} {at(0, -22)} Z")
    s.path(body, JACKET)
    # Zip, pocket and the light/shade overlays of the jacket.
    s.stroke_path(f"M{at(4, 18)} L{at(length, 22)}", 2, opacity=0.3)
    s.path(f"M{at(length * 0.55, 4)} L{at(length * 0.55, 18)} L{at(length * 0.8, 18)} L{at(length * 0.8, 4)} Z",
           JACKET_BACK, stroke=2)
    s.light(f"M{at(4, -16)} Q{at(length * 0.45, -30)} {at(length * 0.9, -28)} L{at(length * 0.9, -18)} "
            f"Q{at(length * 0.45, -20)} {at(8, -8)} Z", opacity=0.4)
    s.shade(f"M{at(length * 0.5, 36)} Q{at(length * 0.8, 34)} {at(length + 6, 30)} L{at(length + 6, 18)} "
            f"Q{at(length * 0.75, 24)} {at(length * 0.5, 26)} Z")
    # Belt line where the trousers start.
    s.stroke_path(f"M{at(length - 4, -33)} L{at(length - 2, 31)}", 4, color=C["wood_dark"], opacity=0.6)


def head(s, c, tilt=0, mask=False, hat=True):
    hx, hy = c
    s.group(f"translate({num(hx)},{num(hy)}) rotate({num(tilt)})")
    s.circle(-6, 6, 8, C["skin"], stroke=2.5)  # neck stub hidden by the collar
    s.path("M-36,-4 C-40,-36 -8,-50 18,-40 C8,-30 -6,-22 -14,-2 Z", C["hair"])
    s.circle(0, 0, 36, C["skin"])
    s.path("M-36,-6 C-38,-34 -6,-46 18,-38 C4,-30 -10,-22 -16,2 Q-28,6 -36,-6 Z", C["hair"])
    s.circle(-12, 6, 7, C["skin"], stroke=2.5)  # ear
    s.circle(22, 14, 7, C["coral"], stroke=False, opacity=0.35)  # cheek
    s.path("M33,-2 Q42,4 34,10 Z", C["skin"], stroke=2.5)  # nose
    if mask:
        s.rect(6, -18, 32, 22, C["sea_light"], rx=8)
        s.rect(10, -14, 22, 14, C["sky_low"], rx=5, stroke=False, opacity=0.9)
        s.stroke_path("M6,-8 L-30,-12", 6, color=C["ink"], opacity=0.7)
        limb(s, [(-6, -20), (-8, -56), (2, -64)], C["coral"], 7)
    else:
        s.ellipse(20, -6, 4.5, 6, INK, stroke=False)
        s.circle(18.5, -8, 1.6, FOAM, stroke=False)
        s.stroke_path("M14,-16 Q20,-19 26,-16", 3, color=C["hair"], opacity=0.9)
        s.stroke_path("M22,20 Q28,22 32,18", 2.5, opacity=0.5)
    if hat:
        s.path("M-40,-18 Q0,-28 44,-16 Q46,-10 40,-10 Q0,-18 -40,-10 Q-46,-12 -40,-18 Z", HAT)
        s.path("M-30,-18 C-30,-50 28,-54 32,-18 Q0,-24 -30,-18 Z", HAT)
        s.path("M-30,-22 Q0,-28 31,-22 L32,-17 Q0,-23 -30,-17 Z", C["coral_deep"], stroke=False, opacity=0.8)
        s.light("M-24,-26 C-22,-44 0,-48 12,-44 C-4,-40 -14,-34 -16,-24 Z", opacity=0.4)
    s.light("M-20,-18 C-14,-28 0,-32 10,-30 C0,-26 -8,-20 -10,-12 Z", opacity=0.3)
    s.end()


def draw(s, pose):
    """pose: head, neck, hip (points), arm_b, arm_f, leg_b, leg_f (joint lists), optional tilt, prop, mask."""
    lb, lf = pose["leg_b"], pose["leg_f"]
    ab, af = pose["arm_b"], pose["arm_f"]
    feet = _flipper if pose.get("mask") else (lambda s, foot, knee: _boot(s, foot, knee, BOOTS))
    limb(s, lb, TROUSERS_BACK, LEG_W)
    feet(s, lb[-1], lb[-2])
    limb(s, ab, JACKET_BACK, ARM_W)
    _hand(s, ab[-1])
    _torso(s, pose["neck"], pose["hip"])
    limb(s, lf, TROUSERS, LEG_W)
    feet(s, lf[-1], lf[-2])
    head(s, pose["head"], pose.get("tilt", 0), mask=pose.get("mask", False), hat=not pose.get("mask", False))
    if pose.get("prop") == "plate":
        hx, hy = af[-1]
        s.ellipse(hx + 14, hy - 8, 36, 9, FOAM)
        s.ellipse(hx + 14, hy - 10, 24, 5, C["sky_low"], stroke=False)
        s.path(f"M{num(hx - 2)},{num(hy - 12)} Q{num(hx + 14)},{num(hy - 36)} {num(hx + 30)},{num(hy - 12)} Z",
               "#f2b36f", stroke=2.5)
        s.stroke_path(f"M{num(hx + 8)},{num(hy - 26)} Q{num(hx + 12)},{num(hy - 18)} {num(hx + 10)},{num(hy - 13)}",
                      3, color="#fde3bd", opacity=0.9)
    limb(s, af, JACKET, ARM_W)
    s.stroke_path(f"M{num(af[0][0])},{num(af[0][1])} L{num(af[1][0])},{num(af[1][1])}", 4, color=FOAM, opacity=0.25)
    _hand(s, af[-1])
