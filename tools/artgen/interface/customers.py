"""The six customers, four poses each, built from one skeleton so every pose shares proportions and pivot."""
import math
from kit import *
from parts import *

A = "customers"
W, H = 260, 380
GROUND = 370
PIVOT = (130, 370)


def limb(s, pts, colour, width, dark=False):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    s.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="0.4" stroke-width="{num(width + 6)}" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')
    s.raw(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{num(width)}" stroke-linecap="round" '
          f'stroke-linejoin="round"/>')
    if dark:  # the far limb: the same colour under the guide's shade overlay
        s.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="0.2" stroke-width="{num(width)}" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')


def shoe(s, foot, colour, lift=0.0):
    fx, fy = foot
    s.group(f"translate({num(fx)},{num(fy)}) rotate({num(lift)})")
    s.path("M-12,-16 L8,-16 Q10,-6 22,-4 Q30,-2 29,6 L-14,6 Q-16,-6 -12,-16 Z", colour)
    s.light("M-10,-14 L0,-14 L0,-6 L-11,-6 Z", opacity=0.25)
    s.end()


def peg(s, knee, foot):
    limb(s, [knee, (foot[0], foot[1] - 4)], C["wood"], 12)
    s.circle(knee[0], knee[1] + 6, 12, C["wood_dark"])


# ---------------------------------------------------------------- faces

def eye(s, x, y, mood, r=6):
    if mood in ("happy", "eat"):
        s.stroke_path(f"M{num(x - 7)},{num(y + 1)} Q{num(x)},{num(y - 8)} {num(x + 7)},{num(y + 1)}", 4, color=INK, opacity=0.9)
    else:
        s.ellipse(x, y, r * 0.8, r, INK, stroke=False)
        s.circle(x - 1.6, y - 2.2, r * 0.3, FOAM, stroke=False)


def mouth(s, x, y, mood):
    if mood == "eat":
        s.ellipse(x, y + 2, 8, 9, INK, stroke=False, opacity=0.9)
        s.ellipse(x, y + 6, 5, 3.5, C["coral"], stroke=False)
    elif mood == "happy":
        s.path(f"M{num(x - 10)},{num(y - 3)} Q{num(x)},{num(y + 14)} {num(x + 10)},{num(y - 5)} Z", INK, stroke=False, opacity=0.85)
        s.path(f"M{num(x - 5)},{num(y + 4)} Q{num(x)},{num(y + 9)} {num(x + 6)},{num(y + 3)} Z", C["coral"], stroke=False)
    else:
        s.stroke_path(f"M{num(x - 8)},{num(y)} Q{num(x)},{num(y + 6)} {num(x + 7)},{num(y - 2)}", 3, color=INK, opacity=0.6)


# ---------------------------------------------------------------- skeleton

def skeleton(height, pose, lean=0):
    """Joint positions for a figure facing right whose head top is `height` above the ground."""
    R = 38
    cx = 124
    hip_y = GROUND - height * 0.4
    neck_y = hip_y - height * 0.3
    head = (cx + 10 + lean, neck_y - R * 0.78)
    neck = (cx + 4 + lean * 0.6, neck_y)
    hip = (cx - 2, hip_y)
    sh = (neck[0] - 2, neck[1] + 12)
    ll = GROUND - hip_y
    if pose in ("enter", "leave"):
        leg_f = [hip, (hip[0] + 22, hip[1] + ll * 0.5), (hip[0] + 36, GROUND - 6)]
        leg_b = [hip, (hip[0] - 6, hip[1] + ll * 0.52), (hip[0] - 34, GROUND - 14)]
        arm_f = [sh, (sh[0] - 12, sh[1] + 40), (sh[0] - 20, sh[1] + 76)]
        arm_b = [sh, (sh[0] + 14, sh[1] + 38), (sh[0] + 30, sh[1] + 68)]
        if pose == "leave":
            # waving goodbye with the far arm, up behind the head
            arm_b = [sh, (sh[0] - 40, sh[1] - 36), (sh[0] - 60, sh[1] - 92)]
        lifts = (0, 18)
    else:
        leg_f = [hip, (hip[0] + 10, hip[1] + ll * 0.5), (hip[0] + 12, GROUND - 6)]
        leg_b = [hip, (hip[0] - 6, hip[1] + ll * 0.5), (hip[0] - 12, GROUND - 6)]
        arm_b = [sh, (sh[0] - 6, sh[1] + 42), (sh[0] + 4, sh[1] + 76)]
        arm_f = [sh, (sh[0] + 8, sh[1] + 42), (sh[0] + 20, sh[1] + 74)]
        if pose == "eat":
            arm_f = [sh, (sh[0] + 34, sh[1] + 30), (head[0] + 44, head[1] + 28)]
        lifts = (0, 0)
    return dict(R=R, head=head, neck=neck, hip=hip, sh=sh, leg_f=leg_f, leg_b=leg_b, arm_f=arm_f, arm_b=arm_b, lifts=lifts)


def torso(s, k, colour, width=66, length_extra=8, skirt=None):
    """Body from the neck to below the hip, wider at the bottom; skirt: hem y for a dress."""
    nx, ny = k["neck"]
    hx, hy = k["hip"]
    top = ny - 4
    bot = hy + length_extra if skirt is None else skirt
    wt, wb = width * 0.42, width * 0.55 if skirt is None else width * 0.78
    tx = (nx + hx) / 2 + 2
    d = (f"M{num(nx - wt)},{num(top + 10)} Q{num(nx - wt)},{num(top)} {num(nx)},{num(top)} Q{num(nx + wt + 4)},{num(top)} {num(nx + wt + 4)},{num(top + 14)} "
         f"Q{num(hx + wb + 8)},{num((top + bot) / 2)} {num(hx + wb)},{num(bot)} L{num(hx - wb)},{num(bot)} "
         f"Q{num(hx - wb - 4)},{num((top + bot) / 2)} {num(nx - wt)},{num(top + 10)} Z")
    s.path(d, colour)
    s.light(f"M{num(nx - wt + 6)},{num(top + 12)} Q{num(nx - wt + 4)},{num(top + 4)} {num(nx)},{num(top + 4)} "
            f"Q{num(nx - wt * 0.4)},{num(top + 14)} {num(hx - wb * 0.7)},{num(bot - 10)} Q{num(hx - wb - 2)},{num((top + bot) / 2)} {num(nx - wt + 6)},{num(top + 12)} Z", opacity=0.3)
    s.shade(f"M{num(hx + wb * 0.1)},{num(bot)} Q{num(hx + wb * 0.8)},{num((top + bot) / 2 + 10)} {num(nx + wt + 4)},{num(top + 16)} "
            f"Q{num(hx + wb + 8)},{num((top + bot) / 2)} {num(hx + wb)},{num(bot)} Z")
    return dict(top=top, bot=bot, wt=wt, wb=wb)


def head_base(s, k, hair=None, ear=True):
    hx, hy = k["head"]
    R = k["R"]
    s.circle(hx - 4, hy + R * 0.75, 11, k["skin"], stroke=2.5)
    s.circle(hx, hy, R, k["skin"])
    s.shade(crescent(hx, hy, R, -R * 0.25, -R * 0.25), opacity=0.12)
    return hx, hy, R


def face(s, k, mood, nose=True, brow=None, cheek=True, eye_dx=20):
    hx, hy = k["head"]
    R = k["R"]
    if cheek:
        s.circle(hx + 20, hy + 14, 7, C["coral"], stroke=False, opacity=0.35)
    if nose:
        s.path(f"M{num(hx + R - 5)},{num(hy - 2)} Q{num(hx + R + 7)},{num(hy + 5)} {num(hx + R - 3)},{num(hy + 11)} Z", k["skin"], stroke=2.5)
    eye(s, hx + eye_dx, hy - 5, mood)
    if brow:
        s.stroke_path(f"M{num(hx + eye_dx - 7)},{num(hy - 16)} Q{num(hx + eye_dx)},{num(hy - 20)} {num(hx + eye_dx + 7)},{num(hy - 16)}", 3.5, color=brow, opacity=0.95)
    mouth(s, hx + 24, hy + 20, mood)


def ear(s, k):
    hx, hy = k["head"]
    s.circle(hx - 12, hy + 6, 7, k["skin"], stroke=2.5)


def hand(s, p, skin):
    s.circle(p[0], p[1], 10, skin, stroke=3)


def food(s, p):
    """A cooked fish piece held at the mouth."""
    x, y = p
    s.path(f"M{num(x - 14)},{num(y - 4)} Q{num(x - 4)},{num(y - 24)} {num(x + 16)},{num(y - 16)} Q{num(x + 24)},{num(y - 4)} {num(x + 12)},{num(y + 6)} "
           f"Q{num(x - 6)},{num(y + 10)} {num(x - 14)},{num(y - 4)} Z", C["cooked"])
    s.stroke_path(f"M{num(x - 4)},{num(y - 14)} Q{num(x + 2)},{num(y - 6)} {num(x)},{num(y + 4)}", 2.5, color=C["wood_dark"], opacity=0.5)
    s.stroke_path(f"M{num(x + 6)},{num(y - 16)} Q{num(x + 12)},{num(y - 8)} {num(x + 10)},{num(y + 2)}", 2.5, color=C["wood_dark"], opacity=0.5)
    s.light(f"M{num(x - 8)},{num(y - 8)} Q{num(x - 2)},{num(y - 18)} {num(x + 10)},{num(y - 16)} Q{num(x)},{num(y - 12)} {num(x - 8)},{num(y - 8)} Z", opacity=0.5)
    for (dx, dy) in ((-22, 12), (-14, 24), (26, 14)):
        s.circle(x + dx, y + dy, 3, C["cooked"], stroke=1.5)


# ---------------------------------------------------------------- one customer

def draw_customer(look, pose):
    s = Svg(W, H, sw=3)
    k = skeleton(look["height"], pose, look.get("lean", 0))
    k["skin"] = look.get("skin", C["skin"])
    mood = {"enter": "calm", "idle": "calm", "eat": "eat", "leave": "happy"}[pose]
    skin = k["skin"]
    legs = look.get("legs", look["bottom"])
    # back leg, back arm
    limb(s, k["leg_b"], legs, look.get("leg_w", 22), dark=True)
    shoe(s, k["leg_b"][-1], look["shoes"], k["lifts"][1])
    limb(s, k["arm_b"], look["sleeve"], 18, dark=True)
    if look.get("hook_hand"):
        hx, hy = k["arm_b"][-1]
        s.rect(hx - 8, hy - 8, 16, 12, C["wood_dark"], rx=3)
        s.stroke_path(f"M{num(hx)},{num(hy + 4)} v10 a8,8 0 0,1 -16,0", 6 + 6, color=INK, opacity=0.4)
        s.stroke_path(f"M{num(hx)},{num(hy + 4)} v10 a8,8 0 0,1 -16,0", 6, color=C["steel"], opacity=1)
    else:
        hand(s, k["arm_b"][-1], skin)
    # front leg (or peg)
    if look.get("peg"):
        peg(s, k["leg_f"][1], k["leg_f"][-1])
        limb(s, k["leg_f"][:2], look["bottom"], 22)
    else:
        limb(s, k["leg_f"], legs, look.get("leg_w", 22))
        shoe(s, k["leg_f"][-1], look["shoes"], k["lifts"][0])
    if look.get("shorts"):
        for lg in (k["leg_b"], k["leg_f"]):
            a, b = lg[0], lg[1]
            m = (a[0] + (b[0] - a[0]) * 0.75, a[1] + (b[1] - a[1]) * 0.75)
            limb(s, [a, m], look["bottom"], 28)
    # body
    t = torso(s, k, look["top"], look.get("width", 66), skirt=look.get("skirt_hem"))
    if look.get("body_detail"):
        look["body_detail"](s, k, t, pose)
    # head
    hx, hy, R = head_base(s, k)
    if look.get("hair_back"):
        look["hair_back"](s, k)
    ear(s, k)
    face(s, k, mood, brow=look.get("brow"))
    if look.get("face_detail"):
        look["face_detail"](s, k, mood)
    if look.get("hat"):
        look["hat"](s, k)
    # front arm over everything
    if pose == "eat":
        limb(s, k["arm_f"], look["sleeve"], 18)
        food(s, (k["arm_f"][-1][0] - 4, k["arm_f"][-1][1] - 10))
        hand(s, k["arm_f"][-1], skin)
    else:
        limb(s, k["arm_f"], look["sleeve"], 18)
        s.stroke_path(f"M{num(k['arm_f'][0][0])},{num(k['arm_f'][0][1])} L{num(k['arm_f'][1][0])},{num(k['arm_f'][1][1])}", 4, color=FOAM, opacity=0.25)
        if look.get("front_prop"):
            look["front_prop"](s, k, pose)
        hand(s, k["arm_f"][-1], skin)
    return s


# ---------------------------------------------------------------- the six looks

def sailor_cap(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.path(f"M{num(hx - R - 2)},{num(hy - 12)} Q{num(hx - R)},{num(hy - R - 14)} {num(hx + 4)},{num(hy - R - 10)} Q{num(hx + R + 4)},{num(hy - R - 6)} {num(hx + R + 2)},{num(hy - 16)} "
           f"Q{num(hx)},{num(hy - 24)} {num(hx - R - 2)},{num(hy - 12)} Z", C["sea_deep"])
    s.path(f"M{num(hx - R)},{num(hy - 14)} Q{num(hx)},{num(hy - 26)} {num(hx + R + 2)},{num(hy - 18)} L{num(hx + R + 2)},{num(hy - 10)} Q{num(hx)},{num(hy - 18)} {num(hx - R)},{num(hy - 6)} Z", C["foam"], stroke=2)
    s.path(f"M{num(hx + R - 8)},{num(hy - 12)} Q{num(hx + R + 14)},{num(hy - 14)} {num(hx + R + 18)},{num(hy - 6)} Q{num(hx + R + 6)},{num(hy - 4)} {num(hx + R - 6)},{num(hy - 6)} Z", C["ink"])
    s.circle(hx + 6, hy - R + 2, 6, C["gold"], stroke=2)
    s.light(f"M{num(hx - R + 6)},{num(hy - 20)} Q{num(hx - R + 8)},{num(hy - R - 6)} {num(hx)},{num(hy - R - 8)} Q{num(hx - 14)},{num(hy - R)} {num(hx - R + 10)},{num(hy - 20)} Z", opacity=0.3)


def white_beard(s, k, mood):
    hx, hy = k["head"]
    R = k["R"]
    d = (f"M{num(hx - 10)},{num(hy + 6)} Q{num(hx - 8)},{num(hy + R + 26)} {num(hx + 16)},{num(hy + R + 20)} Q{num(hx + R + 8)},{num(hy + R + 6)} {num(hx + R - 2)},{num(hy + 10)} "
         f"Q{num(hx + 22)},{num(hy + 20)} {num(hx + 6)},{num(hy + 8)} Z")
    s.path(d, C["silver"])
    s.stroke_path(f"M{num(hx + 2)},{num(hy + 22)} Q{num(hx + 6)},{num(hy + 34)} {num(hx + 14)},{num(hy + 40)}", 2, opacity=0.3)
    # moustache, with the mouth under it
    s.path(f"M{num(hx + 14)},{num(hy + 14)} Q{num(hx + 26)},{num(hy + 6)} {num(hx + R + 2)},{num(hy + 14)} Q{num(hx + 26)},{num(hy + 20)} {num(hx + 14)},{num(hy + 14)} Z", C["foam"], stroke=2)
    if mood == "eat":
        mouth(s, hx + 26, hy + 24, "eat")
    elif mood == "happy":
        mouth(s, hx + 26, hy + 22, "happy")
    # white brows
    s.stroke_path(f"M{num(hx + 12)},{num(hy - 16)} Q{num(hx + 20)},{num(hy - 20)} {num(hx + 28)},{num(hy - 15)}", 5, color=C["silver"], opacity=1)


def sailor_body(s, k, t, pose):
    nx, ny = k["neck"]
    # a rolled collar and sweater stripes
    s.path(f"M{num(nx - 20)},{num(ny - 4)} Q{num(nx)},{num(ny + 10)} {num(nx + 24)},{num(ny - 2)} L{num(nx + 22)},{num(ny - 12)} Q{num(nx)},{num(ny)} {num(nx - 18)},{num(ny - 12)} Z", C["sea_deep"], stroke=2)
    hx, hy = k["hip"]
    s.rect(hx - t["wb"] + 2, t["bot"] - 14, 2 * t["wb"] - 4, 10, C["sea_deep"], stroke=False, opacity=0.7)


def pipe(s, k, mood):
    pass


OLD_SAILOR = dict(height=318, top=C["sea"], sleeve=C["sea"], bottom=C["ink"], shoes=C["wood_dark"], lean=6,
                  hat=sailor_cap, face_detail=white_beard, body_detail=sailor_body, width=70)


def sou_wester(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.path(f"M{num(hx - R - 16)},{num(hy - 2)} Q{num(hx - R - 6)},{num(hy - R - 22)} {num(hx + 4)},{num(hy - R - 14)} Q{num(hx + R + 4)},{num(hy - R - 10)} {num(hx + R + 14)},{num(hy - 14)} "
           f"Q{num(hx + 4)},{num(hy - 22)} {num(hx - R + 4)},{num(hy - 8)} Q{num(hx - R - 6)},{num(hy + 4)} {num(hx - R - 16)},{num(hy - 2)} Z", C["gold"])
    s.light(f"M{num(hx - R - 2)},{num(hy - 20)} Q{num(hx - R + 4)},{num(hy - R - 12)} {num(hx)},{num(hy - R - 10)} Q{num(hx - 20)},{num(hy - R)} {num(hx - R + 6)},{num(hy - 18)} Z", opacity=0.4)
    s.stroke_path(f"M{num(hx - R + 2)},{num(hy - 10)} Q{num(hx + 2)},{num(hy - 24)} {num(hx + R + 10)},{num(hy - 14)}", 2, opacity=0.3)


def ponytail(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.path(f"M{num(hx - R + 4)},{num(hy - 6)} Q{num(hx - R - 30)},{num(hy + 6)} {num(hx - R - 22)},{num(hy + 44)} Q{num(hx - R - 8)},{num(hy + 26)} {num(hx - R + 8)},{num(hy + 10)} Z", C["rust"])
    s.path(f"M{num(hx - R + 2)},{num(hy + 2)} Q{num(hx - R + 6)},{num(hy - R + 4)} {num(hx + 10)},{num(hy - R + 4)} Q{num(hx + R - 4)},{num(hy - R + 8)} {num(hx + R - 2)},{num(hy - 12)} "
           f"Q{num(hx + 8)},{num(hy - 20)} {num(hx - 6)},{num(hy - 10)} Q{num(hx - 14)},{num(hy + 6)} {num(hx - R + 2)},{num(hy + 2)} Z", C["rust"])
    s.circle(hx - R - 2, hy + 2, 6, C["coral"], stroke=2)


def freckles(s, k, mood):
    hx, hy = k["head"]
    for (dx, dy) in ((14, 8), (20, 11), (26, 8)):
        s.circle(hx + dx, hy + dy, 1.6, C["rust"], stroke=False, opacity=0.7)


def raincoat(s, k, t, pose):
    nx, ny = k["neck"]
    hx, hy = k["hip"]
    for i in range(3):
        y = ny + 16 + i * 24
        s.circle(nx + 18 - i * 2, y, 4, C["foam"], stroke=2)
    s.path(f"M{num(hx - 4)},{num(hy - 22)} h24 v18 h-24 Z", C["sea"], stroke=2)


FISHER_GIRL = dict(height=288, top=C["sea_light"], sleeve=C["sea_light"], bottom=C["sea_deep"], shoes=C["coral_deep"],
                   skin="#e0ad86", hat=sou_wester, hair_back=ponytail, face_detail=freckles, body_detail=raincoat,
                   width=60, brow=C["rust"])


def toque(s, k):
    hx, hy = k["head"]
    R = k["R"]
    band_y = hy - R + 8
    s.path(cloud_path(hx - R + 2, band_y - 8, 2 * R + 4, 58, 3), C["foam"])
    s.path(rr(hx - R + 2, band_y - 12, 2 * R - 2, 20, 6), C["foam"])
    s.shade(f"M{num(hx - R + 4)},{num(band_y + 2)} h{num(2 * R - 6)} v5 h{num(-(2 * R - 6))} Z", opacity=0.15)


def moustache(s, k, mood):
    hx, hy = k["head"]
    R = k["R"]
    s.path(f"M{num(hx + 12)},{num(hy + 14)} Q{num(hx + 24)},{num(hy + 4)} {num(hx + R + 2)},{num(hy + 12)} Q{num(hx + R + 10)},{num(hy + 8)} {num(hx + R + 10)},{num(hy + 2)} "
           f"Q{num(hx + R + 12)},{num(hy + 18)} {num(hx + 24)},{num(hy + 16)} Z", C["hair"], stroke=2)


def chef_hair(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.path(f"M{num(hx - R + 2)},{num(hy + 4)} Q{num(hx - R)},{num(hy - R + 8)} {num(hx)},{num(hy - R + 6)} L{num(hx - 10)},{num(hy - 14)} Q{num(hx - 22)},{num(hy - 2)} {num(hx - R + 2)},{num(hy + 4)} Z", C["hair"])


def chef_jacket(s, k, t, pose):
    nx, ny = k["neck"]
    hx, hy = k["hip"]
    for i in range(3):
        y = ny + 18 + i * 22
        s.circle(nx + 8, y, 3.5, C["steel_dark"], stroke=False)
        s.circle(nx + 24, y + 2, 3.5, C["steel_dark"], stroke=False)
    # neckerchief
    s.path(f"M{num(nx - 16)},{num(ny - 4)} Q{num(nx + 4)},{num(ny + 8)} {num(nx + 26)},{num(ny - 4)} L{num(nx + 20)},{num(ny + 18)} L{num(nx + 8)},{num(ny + 6)} Q{num(nx - 6)},{num(ny + 6)} {num(nx - 16)},{num(ny - 4)} Z", C["coral_deep"])
    # apron
    s.path(f"M{num(hx - t['wb'] + 10)},{num(hy - 30)} H{num(hx + t['wb'] + 2)} L{num(hx + t['wb'] + 8)},{num(hy + 50)} H{num(hx - t['wb'] + 6)} Z", C["silver"])
    s.stroke_path(f"M{num(hx - t['wb'] + 10)},{num(hy - 30)} H{num(hx + t['wb'] + 2)}", 4, color=C["steel_dark"], opacity=0.5)


CHEF = dict(height=300, top=C["foam"], sleeve=C["foam"], bottom=C["steel_dark"], shoes=C["ink"], skin="#b57a55",
            hat=toque, hair_back=chef_hair, face_detail=moustache, body_detail=chef_jacket, width=74, brow=C["hair"])


def sun_hat(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.ellipse(hx + 2, hy - R + 14, R + 24, 11, C["sand"])
    s.path(f"M{num(hx - R + 8)},{num(hy - R + 14)} Q{num(hx - R + 6)},{num(hy - R - 22)} {num(hx + 2)},{num(hy - R - 22)} Q{num(hx + R - 6)},{num(hy - R - 22)} {num(hx + R - 6)},{num(hy - R + 14)} Z", C["sand"])
    s.path(f"M{num(hx - R + 8)},{num(hy - R + 4)} H{num(hx + R - 6)} V{num(hy - R + 13)} H{num(hx - R + 8)} Z", C["coral"], stroke=2)
    s.stroke_path(f"M{num(hx - R + 14)},{num(hy - R - 6)} Q{num(hx)},{num(hy - R - 10)} {num(hx + R - 12)},{num(hy - R - 6)}", 2, opacity=0.3)
    s.light(f"M{num(hx - R + 12)},{num(hy - R)} Q{num(hx - R + 12)},{num(hy - R - 18)} {num(hx - 4)},{num(hy - R - 18)} Q{num(hx - 18)},{num(hy - R - 10)} {num(hx - R + 18)},{num(hy - R)} Z", opacity=0.35)


def tourist_face(s, k, mood):
    hx, hy = k["head"]
    # sunglasses pushed up onto the hat's brim are overkill; a little sunburnt nose instead
    s.circle(hx + k["R"] - 2, hy + 3, 5, C["coral"], stroke=False, opacity=0.45)


def flower_shirt(s, k, t, pose):
    nx, ny = k["neck"]
    hx, hy = k["hip"]
    for (dx, dy) in ((-18, 30), (14, 20), (-2, 62), (22, 74), (-24, 90)):
        x, y = nx + dx, ny + dy
        if y > t["bot"] - 8:
            continue
        for a in range(5):
            ang = math.radians(a * 72)
            s.circle(x + 5 * math.cos(ang), y + 5 * math.sin(ang), 3.6, C["gold"], stroke=False)
        s.circle(x, y, 2.6, C["foam"], stroke=False)
    # camera on its strap
    s.stroke_path(f"M{num(nx - 14)},{num(ny)} L{num(nx + 16)},{num(ny + 44)}", 3, color=C["char"], opacity=0.9)
    s.path(rr(nx + 6, ny + 40, 30, 22, 5), C["char"])
    s.circle(nx + 24, ny + 51, 7, C["steel"], stroke=2)
    s.circle(nx + 24, ny + 51, 3, C["sea_deep"], stroke=False)


TOURIST = dict(height=296, top=C["coral"], sleeve=C["coral"], bottom=C["sand_dark"], legs=C["skin"], shoes=C["sea_light"],
               shorts=True, hat=sun_hat, face_detail=tourist_face, body_detail=flower_shirt, width=84, leg_w=18,
               brow=C["hair"], hair_back=lambda s, k: s.path(
                   f"M{num(k['head'][0] - k['R'] + 2)},{num(k['head'][1] + 8)} Q{num(k['head'][0] - k['R'] - 4)},{num(k['head'][1] - 12)} {num(k['head'][0] - 18)},{num(k['head'][1] - 22)} "
                   f"L{num(k['head'][0] - 10)},{num(k['head'][1] - 8)} Q{num(k['head'][0] - 22)},{num(k['head'][1] + 2)} {num(k['head'][0] - k['R'] + 2)},{num(k['head'][1] + 8)} Z", C["hair"]))


def tricorn(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.path(f"M{num(hx - R - 18)},{num(hy - 12)} Q{num(hx - R)},{num(hy - R - 34)} {num(hx + 4)},{num(hy - R - 22)} Q{num(hx + R)},{num(hy - R - 34)} {num(hx + R + 20)},{num(hy - 14)} "
           f"Q{num(hx + 6)},{num(hy - 30)} {num(hx - R - 18)},{num(hy - 12)} Z", C["char"])
    s.stroke_path(f"M{num(hx - R - 14)},{num(hy - 14)} Q{num(hx + 6)},{num(hy - 32)} {num(hx + R + 16)},{num(hy - 15)}", 4, color=C["gold"], opacity=1)
    # a little skull mark
    sx, sy = hx + 4, hy - R - 6
    s.circle(sx, sy, 8, C["foam"], stroke=2)
    s.circle(sx - 3, sy - 1, 2, C["char"], stroke=False)
    s.circle(sx + 3, sy - 1, 2, C["char"], stroke=False)
    s.light(f"M{num(hx - R - 6)},{num(hy - 20)} Q{num(hx - R + 2)},{num(hy - R - 22)} {num(hx - 6)},{num(hy - R - 16)} Q{num(hx - 20)},{num(hy - R - 10)} {num(hx - R)},{num(hy - 20)} Z", opacity=0.2)


def pirate_beard(s, k, mood):
    hx, hy = k["head"]
    R = k["R"]
    d = (f"M{num(hx - 8)},{num(hy + 4)} Q{num(hx - 4)},{num(hy + R + 20)} {num(hx + 20)},{num(hy + R + 24)} Q{num(hx + R + 4)},{num(hy + R + 4)} {num(hx + R - 4)},{num(hy + 12)} "
         f"Q{num(hx + 20)},{num(hy + 16)} {num(hx + 4)},{num(hy + 6)} Z")
    s.path(d, C["char"])
    s.stroke_path(f"M{num(hx + 8)},{num(hy + 26)} Q{num(hx + 12)},{num(hy + 38)} {num(hx + 20)},{num(hy + 46)}", 2, color=C["steel"], opacity=0.4)
    if mood == "eat":
        mouth(s, hx + 26, hy + 22, "eat")
    elif mood == "happy":
        mouth(s, hx + 26, hy + 20, "happy")
    else:
        s.stroke_path(f"M{num(hx + 18)},{num(hy + 20)} Q{num(hx + 26)},{num(hy + 24)} {num(hx + 33)},{num(hy + 18)}", 3, color=C["foam"], opacity=0.7)
    # gold earring
    s.circle(hx - 12, hy + 16, 4, "none", stroke=False)
    s.stroke_path(ellipse_path(hx - 12, hy + 17, 4, 4), 2.5, color=C["gold"], opacity=1)


def pirate_coat(s, k, t, pose):
    nx, ny = k["neck"]
    hx, hy = k["hip"]
    for i in range(3):
        s.circle(nx + 20 - i * 2, ny + 18 + i * 22, 4, C["gold"], stroke=2)
    s.path(f"M{num(hx - t['wb'] + 4)},{num(hy - 18)} H{num(hx + t['wb'] + 2)} V{num(hy - 6)} H{num(hx - t['wb'] + 2)} Z", C["char"], stroke=2)
    s.path(rr(hx + 4, hy - 20, 16, 16, 3), C["gold"], stroke=2)


PIRATE = dict(height=314, top=C["coral_deep"], sleeve=C["coral_deep"], bottom=C["ink"], shoes=C["char"], peg=True,
              hook_hand=True, hat=tricorn, face_detail=pirate_beard, body_detail=pirate_coat, width=74, brow=C["char"])


def bun(s, k):
    hx, hy = k["head"]
    R = k["R"]
    s.circle(hx - R + 4, hy - R + 10, 16, C["silver"])
    s.path(f"M{num(hx - R + 2)},{num(hy + 8)} Q{num(hx - R - 2)},{num(hy - R + 2)} {num(hx + 6)},{num(hy - R + 2)} Q{num(hx + R - 4)},{num(hy - R + 6)} {num(hx + R - 4)},{num(hy - 14)} "
           f"Q{num(hx + 6)},{num(hy - 22)} {num(hx - 8)},{num(hy - 12)} Q{num(hx - 18)},{num(hy + 4)} {num(hx - R + 2)},{num(hy + 8)} Z", C["silver"])
    s.stroke_path(f"M{num(hx - 20)},{num(hy - R + 8)} Q{num(hx)},{num(hy - R + 4)} {num(hx + 14)},{num(hy - R + 12)}", 2, opacity=0.3)


def glasses(s, k, mood):
    hx, hy = k["head"]
    s.stroke_path(ellipse_path(hx + 20, hy - 5, 11, 10), 3, color=C["wood_dark"], opacity=0.9)
    s.stroke_path(f"M{num(hx + 9)},{num(hy - 6)} L{num(hx - 10)},{num(hy - 2)}", 3, color=C["wood_dark"], opacity=0.9)
    s.path(ellipse_path(hx + 20, hy - 5, 9, 8), FOAM, stroke=False, opacity=0.25)


def shawl(s, k, t, pose):
    nx, ny = k["neck"]
    s.path(f"M{num(nx - 30)},{num(ny + 2)} Q{num(nx)},{num(ny - 10)} {num(nx + 32)},{num(ny + 4)} Q{num(nx + 30)},{num(ny + 40)} {num(nx + 6)},{num(ny + 50)} "
           f"Q{num(nx - 24)},{num(ny + 40)} {num(nx - 30)},{num(ny + 2)} Z", C["kelp"])
    for (dx, dy) in ((-10, 14), (10, 18), (0, 34), (20, 32)):
        s.circle(nx + dx, ny + dy, 3, C["foam"], stroke=False, opacity=0.8)
    s.light(f"M{num(nx - 24)},{num(ny + 4)} Q{num(nx)},{num(ny - 4)} {num(nx + 20)},{num(ny + 2)} Q{num(nx)},{num(ny + 4)} {num(nx - 22)},{num(ny + 14)} Z", opacity=0.3)


def cane(s, k, pose):
    if pose == "leave":
        return
    hx, hy = k["arm_f"][-1]
    d = f"M{num(hx + 2)},{num(hy)} L{num(hx + 12)},{num(GROUND - 2)}"
    s.stroke_path(d, 10 + 6, color=INK, opacity=0.4)
    s.stroke_path(d, 10, color=C["wood"], opacity=1)
    s.stroke_path(f"M{num(hx + 2)},{num(hy)} q-2,-14 -16,-12", 10 + 6, color=INK, opacity=0.4)
    s.stroke_path(f"M{num(hx + 2)},{num(hy)} q-2,-14 -16,-12", 10, color=C["wood"], opacity=1)


GRANDMA = dict(height=276, top=C["coral"], sleeve=C["coral"], bottom=C["coral"], legs=C["steel"], shoes=C["wood_dark"],
               skirt_hem=GROUND - 44, hat=None, hair_back=bun, face_detail=glasses, body_detail=shawl, width=70, leg_w=16,
               front_prop=cane, lean=4, brow=C["steel"])

LOOKS = dict(old_sailor=OLD_SAILOR, fisher_girl=FISHER_GIRL, chef=CHEF, tourist=TOURIST, pirate=PIRATE, grandma=GRANDMA)

for _slug, _look in LOOKS.items():
    for _pose in ("enter", "idle", "eat", "leave"):
        def _mk(look=_look, pose=_pose, slug=_slug):
            @sprite(A, f"{slug}_{pose}", pivot=PIVOT, note="bottom centre, between the feet")
            def draw():
                return draw_customer(look, pose)
            return draw
        _mk()


@sprite(A, "hunger_bar_frame", note="fill sits at (6, 6); the text is drawn over the bar")
def _hunger_frame():
    s = Svg(240, 44)
    s.path(rr(2, 2, 236, 40, 20), C["sea_deep"])
    s.path(rr(6, 6, 228, 32, 16), C["abyss"], stroke=False)
    s.shade(rr(6, 6, 228, 10, 5), opacity=0.3)
    return s


@sprite(A, "hunger_bar_fill", note="stretch horizontally; 9-slice corners 16 px")
def _hunger_fill():
    s = Svg(228, 32)
    s.path(rr(0, 0, 228, 32, 16), C["coral"], stroke=False)
    s.shade(rr_bottom(0, 0, 228, 32, 16, 22), opacity=0.2)
    s.light(rr(10, 5, 208, 7, 3.5), opacity=0.5)
    return s


@sprite(A, "money_bag", note="the bag that flies to the counter; centre pivot")
def _money_bag():
    s = Svg(140, 160)
    body = ("M48,50 Q14,70 12,110 Q12,150 70,152 Q128,150 128,110 Q126,70 92,50 Z")
    s.path(body, C["sand"])
    s.shade("M96,56 Q124,76 126,110 Q126,146 74,150 Q112,136 112,104 Q110,74 90,56 Z")
    s.light("M40,66 Q24,84 24,108 Q28,90 48,72 Z", opacity=0.5)
    # neck and tie
    s.path("M50,50 Q40,30 30,20 Q52,28 70,24 Q88,28 110,20 Q100,32 90,50 Z", C["sand"])
    s.path(rr(44, 42, 52, 14, 7), C["wood"])
    s.stroke_path("M70,48 q-16,10 -22,24", 5, color=C["wood"], opacity=1)
    # coin mark on the sack
    coin(s, 70, 106, 26)
    return s
