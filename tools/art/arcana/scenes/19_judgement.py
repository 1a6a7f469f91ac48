"""XX. Judgement: the angel in the clouds sounds the golden trumpet with its
white banner of the cross; below, on the grey water, the dead rise from their
open coffins — a man, a woman and a child — and reach up to the light, icy
peaks behind."""
import math

import lib
from lib import *


# the angel's light falls from above, a little from the centre of the card
LIGHT = (0.0, -1.0)
WARM = "#fff0c8"          # the rim the trumpet's light lays on heads and shoulders
SHADOW = "#3c3458"
PALE_LINE = "#6a5a6a"

# the angel's head, and how far it leans over toward the trumpet
HEAD = (139.0, 67.0, 17.0)
TILT = 7.0


def head_point(x, y):
    """A point drawn on the upright head, carried by the lean of the head
    about the chin."""
    hx, hy, hh = HEAD
    px, py = hx, hy + hh * 0.45
    a = math.radians(TILT)
    dx, dy = x - px, y - py
    return (px + dx * math.cos(a) - dy * math.sin(a), py + dx * math.sin(a) + dy * math.cos(a))


# the trumpet: the mouthpiece pressed to the angel's lips (where face() puts
# the mouth of a head turned to the right), the bell out over the water
_LIPS = head_point(HEAD[0] + 1.6 * 0.75 * HEAD[2] / 20, HEAD[1] + 6.6 * HEAD[2] / 20)
MOUTH = (_LIPS[0] + 0.5, _LIPS[1] + 0.3)
BELL = (210.0, 128.0)


def tube_at(t):
    return (MOUTH[0] + (BELL[0] - MOUTH[0]) * t, MOUTH[1] + (BELL[1] - MOUTH[1]) * t)


def tube_len(d):
    """The fraction of the tube d units from the mouthpiece."""
    return d / tube_dir()[2]


def tube_dir():
    dx, dy = BELL[0] - MOUTH[0], BELL[1] - MOUTH[1]
    L = math.hypot(dx, dy)
    return dx / L, dy / L, L


# --- the angel ------------------------------------------------------------------

def blast(bx, by, ang):
    """Light and sound pouring from the trumpet's bell toward the water: a
    bright breath at the mouth, a few soft beams, and the rings of the call
    spreading out and down over the sea, fainter and wider as they go."""
    out = [glow(bx, by, 46, "#fff0c0", 0.5)]
    out.append(light_beams(bx, by, 9, 190, "#fff6d8", 0.13, spread=64, rot=104, seed=19, width=(4, 9)))
    for k in range(8):
        r = 9 + k * 12 + k * k * 0.9
        # the near rings wrap the bell's mouth; the far ones swing down
        # toward the risen below
        a0 = math.radians(ang - 26 + k * 3)
        a1 = math.radians(ang + 30 + k * 9)
        p0 = (bx + r * math.cos(a0), by + r * math.sin(a0))
        p1 = (bx + r * math.cos(a1), by + r * math.sin(a1))
        arc = f"M{f(p0[0])},{f(p0[1])} A{f(r)},{f(r)} 0 0 1 {f(p1[0])},{f(p1[1])}"
        op = 0.8 * (1 - k / 8.5) ** 1.3
        out.append(f'<path d="{arc}" fill="none" stroke="#ffe8a0" stroke-width="{f(2.2 + k * 0.5)}" opacity="{f(op * 0.45)}" '
                   f'stroke-linecap="round" filter="{blur(1.2 + k * 0.25)}"/>')
        out.append(f'<path d="{arc}" fill="none" stroke="#fffbe8" stroke-width="{f(max(0.35, 0.65 - k * 0.04))}" opacity="{f(op)}" stroke-linecap="round"/>')
    return "".join(out)


def light_cone():
    """The angel's light poured down from the cloud and the trumpet in one
    broad soft cone that widens over the sea and lands on the risen; a
    brighter core follows the call from the bell."""
    out = []
    cone = "M92,124 L212,118 L262,286 L22,286Z"
    g = linear([(0, "#fff2d0", 0.42), (0.45, "#ffe8c8", 0.22), (1, "#f0d8e8", 0.08)], 0, 118, 0, 286, user=True)
    out.append(f'<path d="{cone}" fill="{g}" filter="{blur(9)}"/>')
    core = "M150,126 L208,120 L214,282 L96,282Z"
    g2 = linear([(0, "#fff8e0", 0.36), (0.5, "#fff0d0", 0.16), (1, "#fff0d0", 0.04)], 0, 120, 0, 282, user=True)
    out.append(f'<path d="{core}" fill="{g2}" filter="{blur(7)}"/>')
    # where it lands, the sea is lit in a broad pool round the coffins
    out.append(glow_ellipse(142, 276, 118, 20, "#fff0c8", 0.3))
    # a few motes turning slowly in the light
    for x, y, r in ((118, 168, 0.6), (176, 150, 0.7), (152, 196, 0.5), (96, 214, 0.55), (196, 206, 0.6), (134, 232, 0.45)):
        out.append(f'<circle cx="{x}" cy="{y}" r="{f(r * 2.6)}" fill="#fff0c8" opacity="0.35" filter="{blur(1)}"/>'
                   f'<circle cx="{x}" cy="{y}" r="{f(r)}" fill="#fffbef" opacity="0.9"/>')
    return "".join(out)


def far_range():
    """A far range of icy peaks rising out of the haze in the middle of the
    sea, pale and cold, their lit faces taking the angel's light."""
    out = ['<g opacity="0.5">']
    out.append(mountains(262, [(106, 84), (146, 106), (184, 78)], linear([(0, "#e4eaff"), (0.5, "#8e96cc"), (1, "#5a5e9c")]),
                         None, "#ffffff", seed=23, spread=0.62, shade=0.32, light="#fff6e0", mist="#a8a4d8", hatch_=False))
    out.append("</g>")
    # the haze between them and the nearer peaks
    out.append(f'<rect x="18" y="200" width="244" height="62" fill="{linear([(0, "#b4a8dc", 0), (1, "#b4a8dc", 0.55)])}"/>')
    return "".join(out)


def far_coffin(x, y, L, rot):
    """A coffin far out on the sea, small and dark, its rim catching the
    light and a bright line of water along it."""
    c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pl = [(-L / 2, L * 0.1), (L * 0.2, L * 0.17), (L / 2, L * 0.12), (L / 2, -L * 0.12), (L * 0.2, -L * 0.17), (-L / 2, -L * 0.1)]
    q = [(x + u * c - v * s_ * 0.35, y + u * s_ + v * 0.35) for u, v in pl]
    top = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in q) + "Z"
    side = (f"M{f(q[3][0])},{f(q[3][1])} L{f(q[4][0])},{f(q[4][1])} L{f(q[5][0])},{f(q[5][1])} "
            f"L{f(q[5][0])},{f(q[5][1] + 1.6)} L{f(q[4][0])},{f(q[4][1] + 1.6)} L{f(q[3][0])},{f(q[3][1] + 1.6)}Z")
    inner = "M" + " L".join(f"{f(x + (a - x) * 0.72)},{f(y + (b - y) * 0.62)}" for a, b in q) + "Z"
    return (f'<ellipse cx="{f(x)}" cy="{f(y + 2.2)}" rx="{f(L * 0.75)}" ry="1.4" fill="#1a1830" opacity="0.35" filter="{blur(0.8)}"/>'
            f'<path d="{side}" fill="#3a3050"/>'
            f'<path d="{top}" fill="#8a7c96"/>'
            f'<path d="{inner}" fill="#1e1828"/>'
            f'<path d="M{f(q[0][0])},{f(q[0][1])} L{f(q[1][0])},{f(q[1][1])} L{f(q[2][0])},{f(q[2][1])}" fill="none" stroke="{WARM}" stroke-width="0.45" opacity="0.9"/>'
            f'<path d="M{f(q[5][0] - 2)},{f(q[5][1] + 1.9)} L{f(q[3][0] + 2)},{f(q[3][1] + 1.9)}" stroke="#f4f6ff" stroke-width="0.4" opacity="0.7"/>')


def cloud_bank():
    """The bank of cloud the angel stands in: the puffs on top, and under
    them a row of soft billows, so the belly breaks into rounded lobes
    instead of ending on a level line."""
    tones = ("#fff4e8", "#d8a8c8", "#5a4a8a")
    out = []
    # one shade for all the billows, so they read as one scalloped belly
    # rather than separate balls: lit where they meet the bank, darkening
    # downward, with the cool light of the water along their lower edges
    back = linear([(0, "#c8a4c8"), (0.45, "#9078b0"), (1, "#4a3e7e")], 0, 108, 0, 134, user=True)
    front = linear([(0, "#e6c4d6"), (0.5, "#ac8cbc"), (1, "#5e4e8c")], 0, 110, 0, 130, user=True)
    rows = (((52, 121, 9), (70, 123.5, 10), (90, 122, 9), (110, 124.5, 11), (132, 123, 9.5), (152, 125, 11),
             (174, 123, 10), (194, 124.5, 10.5), (214, 122.5, 9), (230, 120.5, 7.5)), back)
    lobes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in rows[0])
    out.append(f'<g fill="{back}">{lobes}</g>')
    out.append("".join(f'<path d="M{f(x - r * 0.85)},{f(y + r * 0.5)} A{r},{r} 0 0 0 {f(x + r * 0.85)},{f(y + r * 0.5)}" fill="none" '
                       f'stroke="#c8c8f0" stroke-width="0.7" opacity="0.4"/>' for x, y, r in rows[0]))
    # the bank's own flat ends fade away where no billow hangs below: a mask
    # with soft edges, so its glow has no hard corner in the sky
    ends = uid("mk")
    defs_add(f'<mask id="{ends}" maskUnits="userSpaceOnUse" x="0" y="0" width="280" height="360">'
             f'<g fill="#ffffff" filter="{blur_u(3)}"><rect x="-20" y="-20" width="320" height="131"/>'
             f'<rect x="52" y="-20" width="176" height="240"/></g></mask>')
    out.append(f'<g mask="url(#{ends})">' + cloud(40, 116, 200, 17, tones, None, 1, 9, light="#fff8e0", lx=0.0, glow_=0.5) + "</g>")
    # the seam between the bank and the billows melts away
    out.append(f'<path d="M40,117.5 C90,120 190,120 240,117.5" fill="none" stroke="#b898c0" stroke-width="5" opacity="0.65" filter="{blur(2)}"/>')
    fl = (((60, 119, 6.5), (82, 120.5, 7), (122, 121, 7), (142, 120, 7.5), (164, 121, 7), (186, 120, 7.5), (206, 119.5, 6.5), (224, 118, 5)))
    out.append(f'<g fill="{front}" opacity="0.9">' + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in fl) + "</g>")
    out.append(f'<path d="M44,116 C100,119 180,119 236,116" fill="none" stroke="#e8cce0" stroke-width="3" opacity="0.6" filter="{blur(1.6)}"/>')
    return "".join(out)


def sleeve_outline(S, E, W_, w, k, to):
    """The outline and centre line of the sleeve lib.arm() draws round an arm."""
    sp, sw = sleeve_frame(S, E, W_, w, to, k)
    return taper_path(sp, sw, True), sp, sw


def sleeve_folds(S, E, W_, w, k, to):
    """Folds of the soft blue sleeve: shallow rings of shadow where the
    cloth bunches round the arm, each with a lit lip, and the sheen of the
    light along its upper edge."""
    d, sp, sw = sleeve_outline(S, E, W_, w, k, to)
    c = clip(f'<path d="{d}"/>')
    nm = lib._normals(sp)
    out = []
    for i, t in ((0, 0.55), (1, 0.7), (3, 0.3)):
        p = lerp(sp[i], sp[i + 1], t)
        n_ = lerp(nm[i], nm[i + 1], t)
        ww = lerp((sw[i], 0), (sw[i + 1], 0), t)[0] * 0.55
        tx, ty = sp[i + 1][0] - sp[i][0], sp[i + 1][1] - sp[i][1]
        L = math.hypot(tx, ty) or 1
        tx, ty = tx / L, ty / L
        a = (p[0] + n_[0] * ww, p[1] + n_[1] * ww)
        b = (p[0] - n_[0] * ww, p[1] - n_[1] * ww)
        m = (p[0] + tx * ww * 0.9, p[1] + ty * ww * 0.9)
        fd = f"M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}"
        out.append(f'<path d="{fd}" fill="none" stroke="#1c1a50" stroke-width="1.5" opacity="0.35" filter="{blur(0.7)}"/>')
        out.append(f'<path d="{fd}" fill="none" stroke="#e8eeff" stroke-width="0.4" opacity="0.35" transform="translate({f(-tx * 0.9)},{f(-ty * 0.9)})"/>')
    # the lit upper edge
    sg = lib.lit_side(sp, LIGHT)
    rl = lib._offset(sp, [sg * x * 0.4 for x in sw])
    out.append(f'<path d="M{f(rl[0][0])},{f(rl[0][1])} {catmull(rl)}" fill="none" stroke="#f4f6ff" stroke-width="1.1" opacity="0.75" filter="{blur(0.45)}"/>')
    return f'<g clip-path="{c}">{"".join(out)}</g>'


def trumpet():
    """The long golden trumpet from the lips down toward the water, the bell
    flaring over the risen."""
    ux, uy, L = tube_dir()
    nx, ny = -uy, ux
    out = []
    # the tube, a little thicker toward the bell
    b0 = tube_at(0.8)
    tube = (f"M{f(MOUTH[0] + nx * 0.9)},{f(MOUTH[1] + ny * 0.9)} L{f(b0[0] + nx * 1.5)},{f(b0[1] + ny * 1.5)} "
            f"L{f(b0[0] - nx * 1.5)},{f(b0[1] - ny * 1.5)} L{f(MOUTH[0] - nx * 0.9)},{f(MOUTH[1] - ny * 0.9)}Z")
    tg = linear([(0, GOLD_DARK), (0.35, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DEEP)],
                MOUTH[0] - nx * 1.5, MOUTH[1] - ny * 1.5, MOUTH[0] + nx * 1.5, MOUTH[1] + ny * 1.5, user=True)
    # the bell: flaring from the tube to a wide mouth
    r1 = 7.0
    pts_ = []
    for k in range(9):
        t = k / 8
        p = tube_at(0.8 + 0.2 * t)
        r = 1.5 + (r1 - 1.5) * t ** 2.2
        pts_.append((p, r))
    up = [(p[0] + nx * r, p[1] + ny * r) for p, r in pts_]
    dn = [(p[0] - nx * r, p[1] - ny * r) for p, r in pts_]
    bell = f"M{f(up[0][0])},{f(up[0][1])} {catmull(up)} L{f(dn[-1][0])},{f(dn[-1][1])} {catmull(dn[::-1])}Z"
    bg = linear([(0, GOLD_DEEP), (0.3, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DEEP)],
                BELL[0] - nx * r1, BELL[1] - ny * r1, BELL[0] + nx * r1, BELL[1] + ny * r1, user=True)
    # the mouthpiece's cup, a little wider than the tube, pressed to the lips
    m1 = tube_at(tube_len(2.6))
    cup = (f"M{f(MOUTH[0] + nx * 1.45)},{f(MOUTH[1] + ny * 1.45)} Q{f(m1[0] + nx * 0.9)},{f(m1[1] + ny * 0.9)} {f(m1[0] + nx * 0.95)},{f(m1[1] + ny * 0.95)} "
           f"L{f(m1[0] - nx * 0.95)},{f(m1[1] - ny * 0.95)} Q{f(m1[0] - nx * 0.9)},{f(m1[1] - ny * 0.9)} {f(MOUTH[0] - nx * 1.45)},{f(MOUTH[1] - ny * 1.45)}Z")
    body = (shape(tube, tg, GOLD_DEEP, 0.4) + shape(cup, tg, GOLD_DEEP, 0.35) + shape(bell, bg, GOLD_DEEP, 0.45)
            # bands round the tube and the mouthpiece's cup
            + "".join(f'<path d="M{f(tube_at(t)[0] + nx * 1.6)},{f(tube_at(t)[1] + ny * 1.6)} L{f(tube_at(t)[0] - nx * 1.6)},{f(tube_at(t)[1] - ny * 1.6)}" '
                      f'stroke="{GOLD_DEEP}" stroke-width="1.3"/><path d="M{f(tube_at(t)[0] + nx * 1.5)},{f(tube_at(t)[1] + ny * 1.5)} '
                      f'L{f(tube_at(t)[0] - nx * 1.5)},{f(tube_at(t)[1] - ny * 1.5)}" stroke="{GOLD_LIGHT}" stroke-width="0.5"/>'
                      for t in (tube_len(4.2), 0.55, 0.79))
            # the light along its upper side
            + f'<path d="M{f(MOUTH[0] - nx * 0.4)},{f(MOUTH[1] - ny * 0.4)} L{f(b0[0] - nx * 0.6)},{f(b0[1] - ny * 0.6)} {catmull([(p[0] - nx * r * 0.55, p[1] - ny * r * 0.55) for p, r in pts_])}" '
              f'fill="none" stroke="#fffbe8" stroke-width="0.55" opacity="0.9"/>')
    out.append(bloom(body, 1.6, 0.5))
    # the bright mouth of the bell, seen a little from the side
    ang = math.degrees(math.atan2(uy, ux))
    out.append(f'<ellipse cx="{f(BELL[0])}" cy="{f(BELL[1])}" rx="2.2" ry="{f(r1)}" transform="rotate({f(ang)} {f(BELL[0])} {f(BELL[1])})" '
               f'fill="{radial([(0, "#ffffff"), (0.6, "#fff2c0"), (1, GOLD)])}" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
    return "".join(out)


def banner():
    """The white banner with the red equal-armed cross, tied to the trumpet
    at two points and hanging straight down in soft folds."""
    a, b = tube_at(tube_len(45)), tube_at(tube_len(67))
    hgt = 27.0
    # the hem dips and rises with the folds
    hem = [(a[0] - 0.6, a[1] + hgt), (lerp(a, b, 0.33)[0], lerp(a, b, 0.33)[1] + hgt + 1.6),
           (lerp(a, b, 0.66)[0], lerp(a, b, 0.66)[1] + hgt - 0.4), (b[0] + 0.8, b[1] + hgt + 1.2)]
    d = (f"M{f(a[0])},{f(a[1] + 0.8)} L{f(b[0])},{f(b[1] + 0.8)} C{f(b[0] + 1.2)},{f(b[1] + 9)} {f(b[0] + 0.2)},{f(b[1] + 18)} {f(hem[-1][0])},{f(hem[-1][1])} "
         f"{catmull(hem[::-1])} C{f(a[0] - 1.6)},{f(a[1] + 18)} {f(a[0] + 0.4)},{f(a[1] + 9)} {f(a[0])},{f(a[1] + 0.8)}Z")
    cloth_ = linear([(0, "#ffffff"), (0.6, "#f4efe6"), (1, "#c8bed0")], 0, 0, 0.4, 1)
    out = [f'<path d="{d}" fill="#1a1030" opacity="0.35" filter="{blur(1.6)}" transform="translate(1.4,2)"/>']
    out.append(shape(d, cloth_, GOLD_DARK, 0.5))
    c = clip(f'<path d="{d}"/>')
    # the cross, its arms following the banner's slant
    cx, cy = lerp(a, b, 0.5)[0], lerp(a, b, 0.5)[1] + hgt * 0.5
    sl = (b[1] - a[1]) / (b[0] - a[0])
    cr = (f'<g transform="matrix(1,{f(sl)},0,1,{f(cx)},{f(cy)})">'
          f'<rect x="-1.7" y="-8" width="3.4" height="16" fill="{RED}"/><rect x="-7.6" y="-1.7" width="15.2" height="3.4" fill="{RED}"/>'
          f'<rect x="-1.7" y="-8" width="1" height="16" fill="#e86a6a" opacity="0.6"/></g>')
    folds_ = []
    for t, op in ((0.3, 0.35), (0.62, 0.3)):
        p = lerp(a, b, t)
        folds_.append(f'<path d="M{f(p[0] + 1)},{f(p[1] + 3)} C{f(p[0] + 2)},{f(p[1] + 10)} {f(p[0])},{f(p[1] + 18)} {f(p[0] + 1)},{f(p[1] + hgt)}" '
                      f'fill="none" stroke="#6a5a8a" stroke-width="1.8" opacity="{op}" filter="{blur(0.8)}"/>')
        folds_.append(f'<path d="M{f(p[0] - 0.6)},{f(p[1] + 3)} C{f(p[0] + 0.4)},{f(p[1] + 10)} {f(p[0] - 1.6)},{f(p[1] + 18)} {f(p[0] - 0.6)},{f(p[1] + hgt)}" '
                      f'fill="none" stroke="#ffffff" stroke-width="0.6" opacity="0.7"/>')
    out.append(f'<g clip-path="{c}">{cr}{"".join(folds_)}'
               f'<path d="{d}" fill="{linear([(0, "#3a2a5a", 0), (0.7, "#3a2a5a", 0), (1, "#3a2a5a", 0.3)], 0, 0, 1, 0)}"/></g>')
    # the ties round the tube
    for p in (a, b):
        out.append(f'<path d="M{f(p[0] - 1.2)},{f(p[1] - 1.6)} C{f(p[0] + 1)},{f(p[1] - 2)} {f(p[0] + 1.6)},{f(p[1] + 1)} {f(p[0] + 0.4)},{f(p[1] + 2)}" '
                   f'fill="none" stroke="{GOLD_DEEP}" stroke-width="0.9"/>')
    return "".join(out)


def wings():
    """The pale wings spread wide from behind the shoulders: from the arm of
    each wing, rising to its bend out over the cloud, the flight feathers
    fan down and out, the coverts laid over their roots in rows and small
    feathers along the leading edge; the angel's own glow lights the side of
    each feather turned toward the body and the wings' inner half."""
    out = []
    cx, gy = 140, 76                # the heart of the angel's glow
    prim = linear([(0, "#fff6f2"), (0.35, "#ffd6c0"), (0.75, "#e09aa0"), (1, "#b04a6a")], 0, 46, 0, 118, user=True)
    gcov = linear([(0, "#fff4ee"), (0.5, "#ffd8c8"), (1, "#e0a0aa")], 0, 44, 0, 90, user=True)
    marg = linear([(0, "#ffffff"), (1, "#fff0e6")], 0, 44, 0, 70, user=True)
    under = linear([(0, "#f0c0b8"), (1, "#9a4062")], 0, 46, 0, 118, user=True)
    edge = "#a25a74"
    lit_edge = "#fffbe8"
    rows = ((16, 0.04, 1.0, 44, 30, 1.4, 8, 26, 1, 9.0, prim, 0.0),
            (13, 0.08, 0.96, 20, 15, 1.0, 8, 22, 1, 7.8, gcov, 3.2),
            (11, 0.1, 0.93, 9, 7.5, 1.0, 6, 16, 1, 5.8, marg, 1.0))
    for sg in (-1, 1):
        arm_ = [(cx + sg * 6, 87), (cx + sg * 25, 66), (cx + sg * 46, 52), (cx + sg * 63, 46), (cx + sg * 77, 46)]
        sm = curve_points(arm_, 40)

        def at(t):
            return sm[min(len(sm) - 1, int(round(t * (len(sm) - 1))))]
        # the light comes from the glow about the angel's breast
        feathers, outlines, tips = feather_rows(rows, at, sg, edge, lit_edge, lambda bx, by: (cx - bx, gy - 6 - by), 0.75, wiggle=1.2)
        body = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in sm + tips) + "Z"
        outlines.append(body)
        sil = clip("".join(f'<path d="{d}"/>' for d in outlines))
        le = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in sm)
        out.append(f'<path d="{le}" fill="none" stroke="#ffe0e8" stroke-width="24" opacity="0.16" filter="{blur(6)}" transform="translate(0,12)"/>')
        out.append(f'<path d="{body}" fill="{under}" stroke="{edge}" stroke-width="0.4" stroke-linejoin="round"/>')
        out.append("".join(feathers))
        # the glow at the angel's breast whitens the wing's inner half; its
        # far end cools into the rose of the shadowed feathers
        out.append(f'<g clip-path="{sil}"><ellipse cx="{cx + sg * 22}" cy="{gy}" rx="34" ry="30" fill="#fff8ec" opacity="0.4" filter="{blur(9)}"/>'
                   f'<ellipse cx="{cx + sg * 84}" cy="82" rx="16" ry="22" fill="#6a2a5a" opacity="0.22" filter="{blur(7)}"/></g>')
        # the leading edge: a soft rounded band lit along its top
        out.append(f'<path d="{le}" fill="none" stroke="#ffe0d8" stroke-width="3" stroke-linecap="round"/>')
        out.append(f'<path d="{le}" fill="none" stroke="#fffbe8" stroke-width="1.1" stroke-linecap="round" transform="translate(0,-0.8)"/>')
        out.append(f'<path d="{le}" fill="none" stroke="#fff4d8" stroke-width="3.6" stroke-linecap="round" opacity="0.35" filter="{blur(1.3)}" transform="translate(0,-1.4)"/>')
    return "".join(out)


def angel():
    out = []
    hx, hy, hh = HEAD
    out.append(glow(140, 76, 130, "#ffd890", 0.45))
    out.append(light_beams(140, 70, 22, 160, "#fff0c8", 0.14, seed=191, width=(3, 8)))
    out.append(wings())
    robe = linear([(0, "#e4ecff"), (0.55, "#7a8ad4"), (1, "#2a2a7a")], 124, 0, 158, 0, user=True)
    lv = (0.3, -1)
    N, P = (140, 81), (140, 118)
    # the robe is cut off under the cloud: nothing of it shows below the bank
    keep = clip('<rect x="100" y="40" width="80" height="68"/>')
    t, j = torso(N, P, 12.8, robe, line=GOLD_DARK, lw=0.5, light=lv, dark="#1a1a5a", k_dark=0.35)
    out.append(f'<g clip-path="{keep}">{t}'
               + drape("M134,90 C133,96 132,102 132,108 M146,90 C147,96 148,102 148,108", "#2a2a6a", "#ffffff", 1.4, 0.5)
               + "</g>")
    # the head leans a little over the trumpet, the neck staying put
    pv = (hx, hy + hh * 0.45)
    lean = f'<g transform="rotate({f(TILT)} {f(pv[0])} {f(pv[1])})">'
    out.append(lean + halo(hx, hy, 13.5, GOLD_LIGHT, 0.8) + hair_back(hx, hy, hh, "long", HAIR_BLOND, 0.35) + "</g>")
    out.append(neck_shaped((hx, hy), hh, N, 5.4, light=lv))
    s_ = hh / 20
    out.append(lean + face(hx, hy, hh, "right", "closed", jaw="narrow", nose="short")
               # the near cheek filled a little with the breath
               + f'<ellipse cx="{f(hx + 3.9 * s_)}" cy="{f(hy + 4.6 * s_)}" rx="{f(2.1 * s_)}" ry="{f(1.7 * s_)}" fill="#fff4ec" opacity="0.32" filter="{blur(0.4)}"/>'
               + f'<path d="M{f(hx + 5.6 * s_)},{f(hy + 3.2 * s_)} Q{f(hx + 6.5 * s_)},{f(hy + 5.2 * s_)} {f(hx + 4.8 * s_)},{f(hy + 6.9 * s_)}" fill="none" stroke="#c07a6a" stroke-width="0.3" opacity="0.45"/>'
               + hair_front(hx, hy, hh, "part", HAIR_BLOND, "right") + "</g>")
    out.append(cloud_bank())
    # both hands round the tube from below: the near arm (the angel's
    # right) bent across the chest to hold it by the mouthpiece, the far arm
    # reaching down along it to hold it further on, short of the banner
    ux, uy, L = tube_dir()
    rot = math.degrees(math.atan2(uy, ux)) + 180
    hs = 1.15
    ra = math.radians(rot)
    # the wrist sits this far below the tube, on the fist's axis
    below = (math.sin(ra) * 6.2 * hs, -math.cos(ra) * 6.2 * hs)
    sleeve = linear([(0, "#aab6ea"), (0.45, "#6a78c4"), (1, "#30307e")], 0, 0, 0, 1)
    g_near = tube_at(tube_len(10.5))
    w_near = (g_near[0] + below[0], g_near[1] + below[1])
    e_near = (131.0, 104.0)
    g_far = tube_at(tube_len(37.5))
    w_far = (g_far[0] + below[0], g_far[1] + below[1])
    e_far = (155.5, 102.5)
    out.append(trumpet())
    out.append(banner())
    for sh, el, wr, to in ((j["sr"], e_far, w_far, 0.8), (j["sl"], e_near, w_near, 0.86)):
        out.append(arm(sh, el, wr, 5.0, light=lv, sleeve=sleeve, sleeve_to=to, sleeve_k=1.4, cuff=GOLD, hand_pose="grip",
                       hand_s=hs, hand_rot=rot, sleeve_light="#eef2ff"))
        out.append(sleeve_folds(sh, el, wr, 5.0, 1.4, to))
    ang = math.degrees(math.atan2(uy, ux))
    out.append(blast(BELL[0] + ux * 2, BELL[1] + uy * 2, ang + 35))
    return "".join(out)


# --- the risen -------------------------------------------------------------------

def skin_field(x, y, r):
    """One field of skin for a whole figure, in the card's own coordinates,
    so the arms, shoulders and body meet without seams: pale and warm high
    up where the angel's light falls, sinking to the grey of stone and ash
    toward the coffin."""
    return radial([(0, "#fde8d6"), (0.3, "#efd4c2"), (0.55, "#cdb8b4"), (0.8, "#9c90a2"), (1, "#6c6486")],
                  x, y, r, user=True)


def hand_pale():
    return linear([(0, "#fbe8d8"), (0.55, "#e6cebe"), (1, "#a898a6")], 0, 0, 1, 1)


def soft_line(points, color, w, op, sd):
    """A soft stroke of light or shade along a curve through `points`."""
    return (f'<path d="M{f(points[0][0])},{f(points[0][1])} {catmull(points)}" fill="none" stroke="{color}" '
            f'stroke-width="{f(w)}" stroke-linecap="round" opacity="{f(op)}" filter="{blur(sd)}"/>')


def spread_hand(x, y, rot, s, mirror, fill):
    """An open hand raised to the light, the wrist at (x, y): the fingers
    spread apart from the knuckles and the thumb held out, lit along the
    fingertips."""
    sx = -1 if mirror else 1
    st = f'stroke="{PALE_LINE}" stroke-width="{f(0.3 / s)}" stroke-linejoin="round"'
    g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s * sx)},{f(s)})">']
    tips = []
    for fx_, L_, a_ in ((-1.85, 4.0, -20), (-0.62, 5.0, -7), (0.62, 5.3, 5), (1.8, 4.5, 17)):
        a = math.radians(a_)
        tip = (fx_ + math.sin(a) * L_, 5.0 + math.cos(a) * L_)
        mid = ((fx_ + tip[0]) / 2, (5.0 + tip[1]) / 2)
        g.append(f'<path d="{taper_path([(fx_, 4.4), mid, tip], [1.3, 1.14, 0.96], True)}" fill="{fill}" {st}/>')
        tips.append(tip)
    palm = ("M-1.9,0 C-2.3,1.8 -2.7,3.4 -2.6,4.9 C-2.0,5.7 -0.8,6.0 0.2,6.0 C1.2,6.0 2.2,5.7 2.6,5.0 "
            "L2.4,3.6 C2.4,2.4 2.2,1.2 1.9,0Z")
    g.append(f'<path d="{palm}" fill="{fill}" {st}/>')
    g.append(f'<path d="M-2.2,5.2 C-1.2,4.7 0.6,4.7 2.3,5.1" fill="none" stroke="#a07a70" stroke-width="{f(0.2 / s)}" opacity="0.4"/>')
    # the thumb held away from the palm
    g.append(f'<path d="M1.6,1.2 C2.9,2.0 3.9,3.3 4.5,4.9 C4.8,5.8 4.1,6.2 3.6,5.6 C3.1,4.6 2.5,4.0 1.7,3.6Z" fill="{fill}" {st}/>')
    # the light from above on the fingertips
    for tx, ty in tips:
        g.append(f'<circle cx="{f(tx)}" cy="{f(ty - 0.3)}" r="0.42" fill="{WARM}" opacity="0.5"/>')
    g.append("</g>")
    return "".join(g)


def raised_arm(S, E, W_, w, field, light, mirror, hs):
    """A bare arm lifted to the angel: the deltoid rounding out of the
    shoulder, the upper arm narrowing to the elbow, the forearm swelling
    below it and tapering to the wrist, the hand spread open. Modelled in
    the light from above, with a warm rim along its lit edge."""
    dk = "#4e4060"
    out = [arm(S, E, W_, w, fill=field, line=PALE_LINE, light=light, rim=WARM, dark=dk, hand_=False)]
    pts_ = [S, lerp(S, E, 0.5), E, lerp(E, W_, 0.45), W_]
    out.append(lib.sculpt(pts_, [w * 1.1, w * 0.96, w * 0.74, w * 0.8, w * 0.54], light, WARM, dk, 1.0, lib.SCULPT_WORLD))
    # where the deltoid gives way to the upper arm, a soft dip on the shadow side
    ux, uy = E[0] - S[0], E[1] - S[1]
    L = math.hypot(ux, uy) or 1
    nx, ny = -uy / L, ux / L
    sg = -lib.lit_side(pts_, light)
    d0 = lerp(S, E, 0.38)
    d = arm_clip(S, E, W_, w)
    out.append(f'<g clip-path="{d}">'
               + soft_line([(d0[0] + nx * sg * w * 0.55, d0[1] + ny * sg * w * 0.55), (d0[0] + ux / L * 1.2, d0[1] + uy / L * 1.2),
                            (d0[0] - nx * sg * w * 0.2 + ux / L * 0.6, d0[1] - ny * sg * w * 0.2 + uy / L * 0.6)], dk, 1.0, 0.35, 0.5)
               + "</g>")
    # the hand spread open
    vx, vy = W_[0] - E[0], W_[1] - E[1]
    rot = math.degrees(math.atan2(vy, vx)) - 90
    out.append(spread_hand(W_[0] + vx * 0.02, W_[1] + vy * 0.02, rot, hs, mirror, hand_pale()))
    # the warm light from above glows on the raised forearm and the hand
    out.append(f'<path d="M{f(E[0])},{f(E[1])} L{f(W_[0])},{f(W_[1])}" stroke="#ffd8b0" stroke-width="{f(w * 1.6)}" '
               f'stroke-linecap="round" opacity="0.14" filter="{blur(w * 0.5)}"/>')
    return "".join(out)


def arm_clip(S, E, W_, w):
    pts_ = [S, lerp(S, E, 0.42), E, lerp(E, W_, 0.3), lerp(E, W_, 0.7), W_]
    return clip(f'<path d="{taper_path(pts_, [w * 1.12, w * 0.98, w * 0.74, w * 0.84, w * 0.66, w * 0.52], True)}"/>')


def shoulder(S, N, tclip, field, inward, light_k=1.0):
    """The arm grows out of the body: the skin of the chest laid softly over
    the arm's root where it overlaps the torso, and the trapezius sloping
    from the neck down over the shoulder into the arm, lit from above."""
    x, y = S
    out = [f'<g clip-path="{tclip}"><ellipse cx="{f(x + inward * 2.6)}" cy="{f(y + 1.8)}" rx="3.8" ry="4.6" '
           f'fill="{field}" filter="{blur(1.0)}"/></g>']
    return "".join(out)


def shoulder_rim(N, S, E, w, side, k=1.0):
    """One warm line of the angel's light from the side of the neck along
    the top of the shoulder to where the raised arm leaves it, fading out
    as the arm's own rim takes over."""
    ux, uy = E[0] - S[0], E[1] - S[1]
    L = math.hypot(ux, uy) or 1
    nx, ny = -uy / L, ux / L
    if ny > 0:
        nx, ny = -nx, -ny
    # the upper edge of the arm's root, a little way up the arm
    a = (S[0] + nx * w * 0.5 + ux / L * w * 0.2, S[1] + ny * w * 0.5 + uy / L * w * 0.2)
    b = (S[0] + nx * w * 0.45 + ux / L * w * 1.1, S[1] + ny * w * 0.45 + uy / L * w * 1.1)
    n0 = (N[0] + side * 2.2, N[1] - 1.6)
    m = (lerp(n0, a, 0.5)[0], lerp(n0, a, 0.5)[1] + 0.5)
    pts_ = [n0, m, a, b]
    return soft_line(pts_, WARM, 1.0 * k, 0.7, 0.45) + soft_line(pts_[:3], "#fff8ec", 0.35, 0.75 * k, 0.15)


def shroud(x, y0, y1, hw, seed, lit=-1):
    """The grave-cloth wound round the hips, showing above the coffin's rim:
    pale linen greyed by the grave, lit on its upper edge, hanging in a few
    soft folds."""
    d = (f"M{f(x - hw)},{f(y0 + 1.5)} C{f(x - hw * 0.4)},{f(y0 - 0.6)} {f(x + hw * 0.3)},{f(y0 + 2.4)} {f(x + hw)},{f(y0 + 0.4)} "
         f"L{f(x + hw * 1.15)},{f(y1)} L{f(x - hw * 1.15)},{f(y1)}Z")
    g = linear([(0, "#efeaf0"), (0.55, "#c4bccc"), (1, "#6a6488")], x + lit * hw, 0, x - lit * hw, 0, user=True)
    return (shape(d, g, "#5a5478", 0.4)
            + drape(f"M{f(x - hw * 0.5)},{f(y0 + 1.5)} C{f(x - hw * 0.3)},{f(y0 + 5)} {f(x - hw * 0.45)},{f(y1 - 3)} {f(x - hw * 0.35)},{f(y1)} "
                    f"M{f(x + hw * 0.3)},{f(y0 + 2)} C{f(x + hw * 0.5)},{f(y0 + 6)} {f(x + hw * 0.4)},{f(y1 - 3)} {f(x + hw * 0.55)},{f(y1)} "
                    f"M{f(x - hw * 0.9)},{f(y0 + 3)} C{f(x - hw * 0.2)},{f(y0 + 5)} {f(x + hw * 0.4)},{f(y0 + 4)} {f(x + hw * 0.9)},{f(y0 + 2.6)}",
                    "#4a4468", "#ffffff", 1.0, 0.42)
            + f'<path d="M{f(x - hw)},{f(y0 + 1.5)} C{f(x - hw * 0.4)},{f(y0 - 0.6)} {f(x + hw * 0.3)},{f(y0 + 2.4)} {f(x + hw)},{f(y0 + 0.4)}" '
              f'fill="none" stroke="{WARM}" stroke-width="0.5" opacity="0.7"/>')


def body_shade(tclip, x, y_top, y_bot, shadow_side, sw):
    """The light over the whole body: the side turned from the angel and
    everything low toward the coffin sinks into the grey."""
    away = linear([(0, SHADOW, 0), (0.55, SHADOW, 0.05), (1, SHADOW, 0.5)],
                  x - shadow_side * sw, 0, x + shadow_side * sw * 1.1, 0, user=True)
    low = linear([(0, SHADOW, 0), (0.45, SHADOW, 0.05), (1, SHADOW, 0.5)], 0, y_top, 0, y_bot, user=True)
    return (f'<g clip-path="{tclip}"><rect x="{f(x - sw * 2)}" y="{f(y_top - 6)}" width="{f(sw * 4)}" height="{f(y_bot - y_top + 12)}" fill="{away}"/>'
            f'<rect x="{f(x - sw * 2)}" y="{f(y_top - 6)}" width="{f(sw * 4)}" height="{f(y_bot - y_top + 12)}" fill="{low}"/></g>')


def man(x, hy):
    """The man, on the right, turned to the angel and looking up at her: his
    arms flung up and open, bent at the elbows, the hands spread to the light.
    A bare chest, the pectorals as soft planes lit from above, the ribs and
    the waist narrowing into the grave-cloth at his hips."""
    hh = 16
    out = []
    N, P = (x, hy + 11), (x + 0.5, hy + 41)
    sw, ww, hw = 10.8, 7.4, 8.6
    lm = (-0.45, -0.9)
    field = skin_field(x - 6, hy - 10, 48)
    frame, j = torso_frame(N, P, sw, ww, hw, False, -0.2)
    tc = clip(f'<path d="{frame}"/>')
    t, _ = torso(N, P, sw, field, ww, hw, turn=-0.2, line=PALE_LINE, lw=0.45, light=lm, dark=SHADOW, rim=WARM, k_dark=0.36, nude=True)
    out.append(t)
    cx = x + j["c"]
    out.append(f'<g clip-path="{tc}">'
               # the pectorals: two broad planes, lit on top where the light falls,
               # a soft shadow along their lower edge, the groove of the breastbone
               f'<ellipse cx="{f(cx - 4.6)}" cy="{f(N[1] + 5.2)}" rx="4.6" ry="2.6" fill="#fff6ea" opacity="0.45" filter="{blur(1.0)}"/>'
               f'<ellipse cx="{f(cx + 4.2)}" cy="{f(N[1] + 5.4)}" rx="3.8" ry="2.4" fill="#fff6ea" opacity="0.25" filter="{blur(1.0)}"/>'
               + soft_line([(cx - 8.6, N[1] + 7.4), (cx - 5, N[1] + 10.4), (cx - 0.8, N[1] + 9.6)], SHADOW, 1.8, 0.42, 0.8)
               + soft_line([(cx + 0.8, N[1] + 9.6), (cx + 4.6, N[1] + 10.4), (cx + 8.2, N[1] + 7.2)], SHADOW, 2.0, 0.5, 0.8)
               + soft_line([(cx, N[1] + 3), (cx - 0.1, N[1] + 9)], SHADOW, 0.9, 0.3, 0.5)
               # the collarbones catching the light on their upper edge
               + soft_line([(cx - 1.4, N[1] + 0.6), (cx - 4.6, N[1] + 0.2), (cx - 8, N[1] + 0.9)], "#fff8ee", 0.8, 0.55, 0.3)
               + soft_line([(cx + 1.4, N[1] + 0.6), (cx + 4.4, N[1] + 0.3), (cx + 7.4, N[1] + 1.0)], "#fff8ee", 0.6, 0.35, 0.3)
               # the ribcage arching over the belly, the flanks drawing in to the waist
               + soft_line([(cx - 6.8, N[1] + 14.5), (cx - 3, N[1] + 13.2), (cx, N[1] + 11.6), (cx + 3, N[1] + 13.2), (cx + 6.6, N[1] + 14.6)], SHADOW, 1.4, 0.28, 0.7)
               + f'<ellipse cx="{f(cx - 2.4)}" cy="{f(N[1] + 17)}" rx="3" ry="3.4" fill="#fff2e6" opacity="0.22" filter="{blur(1.0)}"/>'
               + soft_line([(cx - 9, N[1] + 11), (cx - 6.8, N[1] + 16), (cx - 6.2, N[1] + 21)], SHADOW, 2.0, 0.3, 0.9)
               + soft_line([(cx + 9, N[1] + 10), (cx + 6.4, N[1] + 16), (cx + 5.8, N[1] + 22)], SHADOW, 2.6, 0.42, 1.0)
               + soft_line([(cx, N[1] + 13), (cx + 0.2, N[1] + 20)], SHADOW, 0.9, 0.2, 0.5)
               + "</g>")
    out.append(body_shade(tc, cx, N[1] + 4, P[1], 1, sw))
    out.append(shroud(cx + 0.4, N[1] + 21.5, P[1] + 10, hw * 1.0, 1, -1))
    # the arms flung up and open; the shoulders round over into them
    aR = (j["sr"], (j["sr"][0] + 8.5, j["sr"][1] - 10.5), (j["sr"][0] + 12, j["sr"][1] - 23))
    aL = (j["sl"], (j["sl"][0] - 9.5, j["sl"][1] - 9), (j["sl"][0] - 12, j["sl"][1] - 22))
    out.append(raised_arm(*aR, 6.0, field, lm, True, 1.3))
    out.append(shoulder(aR[0], N, tc, field, -1))
    out.append(raised_arm(*aL, 6.0, field, lm, False, 1.3))
    out.append(shoulder(aL[0], N, tc, field, 1))
    out.append(shoulder_rim(N, aL[0], aL[1], 6.0, -1))
    out.append(shoulder_rim(N, aR[0], aR[1], 6.0, 1, 0.6))
    # the armpits in shadow under the raised arms
    out.append(f'<g clip-path="{tc}">' + soft_line([(j["sr"][0] - 1, j["sr"][1] + 3), (j["sr"][0] + 1, j["sr"][1] + 8)], SHADOW, 2.2, 0.45, 0.9)
               + soft_line([(j["sl"][0] + 1, j["sl"][1] + 3), (j["sl"][0] - 1, j["sl"][1] + 8)], SHADOW, 2.0, 0.35, 0.9) + "</g>")
    out.append(neck_shaped((x, hy), hh, N, 5.8, fill=field, line=PALE_LINE, light=lm, dark=SHADOW))
    # the head thrown back a little, the face lifted to the angel
    tilt_a, piv = 12, (x, hy + 6)
    out.append(f'<g transform="rotate({tilt_a} {f(piv[0])} {f(piv[1])})">')
    out.append(face(x, hy, hh, "left", "open", skin_fill=radial([(0, "#fdeadc"), (0.7, "#e8d0c2"), (1, "#a896a4")], 0.4, 0.25, 0.8),
                    jaw="square", blush=False, brow="#4a3628", age=0.3))
    out.append(hair_front(x, hy, hh, "cap", HAIR_DARK, "left"))
    out.append(f'<path d="M{f(x - 7)},{f(hy - 4)} Q{f(x - 3)},{f(hy - 10)} {f(x + 5)},{f(hy - 7.4)}" fill="none" stroke="{WARM}" stroke-width="1" opacity="0.85"/>')
    out.append("</g>")
    out.append(raised_eyes(x, hy, hh, "left", tilt_a, piv))
    return "".join(out)


def woman(x, hy):
    """The woman, on the left, turned to the angel and looking up: the
    grave-cloth wrapped round her under the arms, her long hair falling
    forward over her shoulders and breast, both arms lifted, the near one
    higher, toward the light."""
    hh = 15
    out = []
    N, P = (x, hy + 10.5), (x, hy + 39)
    sw, ww, hw = 9.2, 6.2, 8.4
    lw_ = (0.45, -0.9)
    field = skin_field(x + 6, hy - 10, 46)
    tilt_a, piv = -12, (x, hy + 6)
    tilt = f'<g transform="rotate({tilt_a} {f(piv[0])} {f(piv[1])})">'
    out.append(tilt + hair_back(x, hy, hh, "long", HAIR_BROWN, 1.1) + "</g>")
    frame, j = torso_frame(N, P, sw, ww, hw, True, 0.25)
    tc = clip(f'<path d="{frame}"/>')
    t, _ = torso(N, P, sw, field, ww, hw, female=True, turn=0.25, line=PALE_LINE, lw=0.45, light=lw_, dark=SHADOW, rim=WARM, k_dark=0.32)
    out.append(t)
    cx = x + j["c"]
    out.append(f'<g clip-path="{tc}">'
               + soft_line([(cx + 1.2, N[1] + 0.8), (cx + 4.2, N[1] + 0.4), (cx + 7, N[1] + 1.2)], "#fff8ee", 0.7, 0.55, 0.3)
               + soft_line([(cx - 1.2, N[1] + 0.8), (cx - 4, N[1] + 0.5), (cx - 6.6, N[1] + 1.3)], PALE_LINE, 0.4, 0.45, 0.2)
               + "</g>")
    out.append(body_shade(tc, cx, N[1] + 3, P[1], -1, sw))
    # the grave-cloth wound round her from under the arms down into the
    # coffin, its upper edge over the breast, gathered in folds at the waist
    y0 = N[1] + 6.4
    cd = (f"M{f(cx - sw * 1.02)},{f(y0 + 1.4)} C{f(cx - 4)},{f(y0 - 0.6)} {f(cx + 3)},{f(y0 + 1.8)} {f(cx + sw * 0.96)},{f(y0 - 0.4)} "
          f"C{f(cx + sw * 0.98)},{f(y0 + 5)} {f(cx + ww * 0.92)},{f(y0 + 10)} {f(cx + ww * 0.98)},{f(y0 + 13)} "
          f"C{f(cx + ww * 1.1)},{f(y0 + 16)} {f(cx + hw * 1.05)},{f(y0 + 20)} {f(cx + hw * 1.12)},{f(P[1] + 10)} "
          f"L{f(cx - hw * 1.12)},{f(P[1] + 10)} C{f(cx - hw * 1.05)},{f(y0 + 20)} {f(cx - ww * 1.1)},{f(y0 + 16)} {f(cx - ww * 1.02)},{f(y0 + 13)} "
          f"C{f(cx - ww * 0.95)},{f(y0 + 10)} {f(cx - sw * 1.0)},{f(y0 + 5)} {f(cx - sw * 1.02)},{f(y0 + 1.4)}Z")
    cg = linear([(0, "#6e6890"), (0.4, "#b8b0c6"), (0.8, "#e2dce6"), (1, "#f4eeee")], cx - sw, 0, cx + sw, 0, user=True)
    out.append(shape(cd, cg, "#5a5478", 0.4))
    cc = clip(f'<path d="{cd}"/>')
    out.append(f'<g clip-path="{cc}">'
               # the cloth drawn over the breast, then in at the waist
               + soft_line([(cx - 6, y0 + 6.8), (cx - 1.4, y0 + 4.4), (cx + 4.4, y0 + 6.4)], SHADOW, 1.8, 0.32, 0.8)
               + f'<ellipse cx="{f(cx + 3.4)}" cy="{f(y0 + 3)}" rx="3.6" ry="2.2" fill="#ffffff" opacity="0.45" filter="{blur(0.9)}"/>'
               + drape(f"M{f(cx - 5)},{f(y0 + 9)} C{f(cx - 4)},{f(y0 + 14)} {f(cx - 5.4)},{f(y0 + 19)} {f(cx - 5)},{f(P[1] + 8)} "
                       f"M{f(cx + 1)},{f(y0 + 8)} C{f(cx + 2)},{f(y0 + 13)} {f(cx + 0.6)},{f(y0 + 19)} {f(cx + 1.4)},{f(P[1] + 8)} "
                       f"M{f(cx + 5.6)},{f(y0 + 5)} C{f(cx + 5.4)},{f(y0 + 11)} {f(cx + 6.6)},{f(y0 + 18)} {f(cx + 6)},{f(P[1] + 8)}",
                       "#4a4468", "#ffffff", 1.1, 0.4)
               + soft_line([(cx - 8, y0 + 11), (cx - 2, y0 + 13.5), (cx + 6, y0 + 11.5)], SHADOW, 1.4, 0.25, 0.7)
               + f'<rect x="{f(cx - 12)}" y="{f(y0 + 8)}" width="24" height="20" fill="{linear([(0, SHADOW, 0), (1, SHADOW, 0.45)])}"/>'
               + "</g>")
    out.append(f'<path d="M{f(cx - sw * 1.02)},{f(y0 + 1.4)} C{f(cx - 4)},{f(y0 - 0.6)} {f(cx + 3)},{f(y0 + 1.8)} {f(cx + sw * 0.96)},{f(y0 - 0.4)}" '
               f'fill="none" stroke="{WARM}" stroke-width="0.5" opacity="0.75"/>')
    # both arms lifted to the angel, the near one higher
    aR = (j["sr"], (j["sr"][0] + 7.5, j["sr"][1] - 10), (j["sr"][0] + 12.5, j["sr"][1] - 21.5))
    aL = (j["sl"], (j["sl"][0] - 9, j["sl"][1] - 6.5), (j["sl"][0] - 11.5, j["sl"][1] - 18.5))
    out.append(raised_arm(*aL, 5.0, field, lw_, False, 1.12))
    out.append(shoulder(aL[0], N, tc, field, 1))
    out.append(raised_arm(*aR, 5.2, field, lw_, True, 1.14))
    out.append(shoulder(aR[0], N, tc, field, -1))
    out.append(shoulder_rim(N, aR[0], aR[1], 5.2, 1))
    out.append(shoulder_rim(N, aL[0], aL[1], 5.0, -1, 0.6))
    # her hair falls forward over both shoulders and down over the breast
    hair = linear([(0, "#b8784a"), (0.5, HAIR_BROWN), (1, "#2a160c")])
    for sg, ln in ((-1, 32), (1, 30)):
        d = (f"M{f(x + sg * 5.4)},{f(hy + 2)} C{f(x + sg * 8.6)},{f(hy + 11)} {f(x + sg * 7.4)},{f(hy + 20)} {f(x + sg * 6.2)},{f(hy + ln)} "
             f"C{f(x + sg * 4.6)},{f(hy + ln - 4)} {f(x + sg * 3.2)},{f(hy + ln - 14)} {f(x + sg * 3.0)},{f(hy + 7)}Z")
        out.append(shape(d, hair, "#2a140a", 0.35))
        out.append(f'<path d="M{f(x + sg * 6)},{f(hy + 7)} C{f(x + sg * 7.2)},{f(hy + 14)} {f(x + sg * 6.6)},{f(hy + 21)} {f(x + sg * 5.8)},{f(hy + ln - 3)}" '
                   f'fill="none" stroke="#f0c494" stroke-width="0.45" opacity="{0.85 if sg > 0 else 0.55}"/>')
    out.append(neck_shaped((x, hy), hh, N, 4.8, fill=field, line=PALE_LINE, light=lw_, dark=SHADOW))
    out.append(tilt)
    out.append(face(x, hy, hh, "right", "open", skin_fill=radial([(0, "#fdeadc"), (0.7, "#ead2c4"), (1, "#ac98a6")], 0.6, 0.25, 0.8),
                    jaw="soft", blush=True, full=1.15))
    out.append(hair_front(x, hy, hh, "part", HAIR_BROWN, "right"))
    out.append(f'<path d="M{f(x - 4.6)},{f(hy - 7)} Q{f(x + 3)},{f(hy - 9.8)} {f(x + 6.6)},{f(hy - 4)}" fill="none" stroke="{WARM}" stroke-width="1" opacity="0.85"/>')
    out.append("</g>")
    out.append(raised_eyes(x, hy, hh, "right", tilt_a, piv))
    return "".join(out)


def child(x, hy):
    """The child in the middle, seen from behind, both arms raised to the
    angel: the back of a small head with soft hair, the shoulder blades
    lifted by the arms, the groove of the spine running down into the
    grave-cloth, the small waist."""
    hh = 12.5
    s = hh / 20
    out = []
    N, P = (x, hy + 8.5), (x, hy + 30)
    sw, ww, hw = 7.4, 5.6, 6.4
    lc = (0.1, -1)
    field = skin_field(x, hy - 8, 40)
    frame, j = torso_frame(N, P, sw, ww, hw)
    tc = clip(f'<path d="{frame}"/>')
    t, _ = torso(N, P, sw, field, ww, hw, line=PALE_LINE, lw=0.45, light=lc, dark=SHADOW, rim=WARM, k_dark=0.28)
    out.append(t)
    out.append(f'<g clip-path="{tc}">'
               # the shoulder blades, drawn up and in by the raised arms: their
               # lit upper planes and the shadow along their inner edges
               f'<ellipse cx="{f(x - 3.6)}" cy="{f(N[1] + 5.6)}" rx="2.6" ry="3" transform="rotate(-18 {f(x - 3.6)} {f(N[1] + 5.6)})" fill="#fff6ea" opacity="0.4" filter="{blur(0.8)}"/>'
               f'<ellipse cx="{f(x + 3.6)}" cy="{f(N[1] + 5.6)}" rx="2.6" ry="3" transform="rotate(18 {f(x + 3.6)} {f(N[1] + 5.6)})" fill="#fff6ea" opacity="0.3" filter="{blur(0.8)}"/>'
               + soft_line([(x - 1.8, N[1] + 3.2), (x - 2.2, N[1] + 7), (x - 3.8, N[1] + 10.6), (x - 5.8, N[1] + 11)], SHADOW, 1.1, 0.42, 0.5)
               + soft_line([(x + 1.8, N[1] + 3.2), (x + 2.2, N[1] + 7), (x + 3.8, N[1] + 10.6), (x + 5.8, N[1] + 11)], SHADOW, 1.1, 0.42, 0.5)
               # the spine, a soft groove with light on its lit side
               + soft_line([(x, N[1] + 1.5), (x, N[1] + 8), (x - 0.2, P[1])], SHADOW, 1.0, 0.38, 0.45)
               + soft_line([(x + 0.7, N[1] + 2.5), (x + 0.7, N[1] + 9), (x + 0.5, P[1])], "#fff8ee", 0.45, 0.45, 0.2)
               # the small of the back drawing in above the cloth
               + soft_line([(x - sw * 0.9, N[1] + 12), (x - ww * 0.85, N[1] + 15.5)], SHADOW, 1.6, 0.3, 0.7)
               + soft_line([(x + sw * 0.9, N[1] + 12), (x + ww * 0.85, N[1] + 15.5)], SHADOW, 1.6, 0.36, 0.7)
               + "</g>")
    out.append(body_shade(tc, x, N[1] + 4, P[1], -1, sw))
    out.append(shroud(x, N[1] + 16.5, P[1] + 8, hw * 0.95, 3, 1))
    aL = (j["sl"], (j["sl"][0] - 6.5, j["sl"][1] - 7.5), (j["sl"][0] - 8.5, j["sl"][1] - 17.5))
    aR = (j["sr"], (j["sr"][0] + 6, j["sr"][1] - 8.5), (j["sr"][0] + 9, j["sr"][1] - 18))
    out.append(raised_arm(*aL, 4.2, field, lc, True, 0.94))
    out.append(shoulder(aL[0], N, tc, field, 1))
    out.append(raised_arm(*aR, 4.2, field, lc, False, 0.94))
    out.append(shoulder(aR[0], N, tc, field, -1))
    out.append(shoulder_rim(N, aL[0], aL[1], 4.2, -1, 0.8))
    out.append(shoulder_rim(N, aR[0], aR[1], 4.2, 1, 0.8))
    out.append(neck_shaped((x, hy), hh, N, 4.4, fill=field, line=PALE_LINE, light=lc, dark=SHADOW))
    # the back of the head, tipped back to look up: ears at the sides, soft
    # fair hair over the skull to the nape, lit on the crown
    out.append(f'<ellipse cx="{f(x - 7.4 * s)}" cy="{f(hy + 1.6 * s)}" rx="{f(1.5 * s)}" ry="{f(2.4 * s)}" fill="#ecccbc" stroke="{PALE_LINE}" stroke-width="0.3"/>')
    out.append(f'<ellipse cx="{f(x + 7.4 * s)}" cy="{f(hy + 1.6 * s)}" rx="{f(1.5 * s)}" ry="{f(2.4 * s)}" fill="#c8aeae" stroke="{PALE_LINE}" stroke-width="0.3"/>')
    hd = (f"M{f(x)},{f(hy - 11 * s)} C{f(x + 6.4 * s)},{f(hy - 11 * s)} {f(x + 8.2 * s)},{f(hy - 5 * s)} {f(x + 7.8 * s)},{f(hy + 1 * s)} "
          f"C{f(x + 7.2 * s)},{f(hy + 3 * s)} {f(x + 5.4 * s)},{f(hy + 4.6 * s)} {f(x + 3.2 * s)},{f(hy + 5.4 * s)} "
          f"Q{f(x + 1.6 * s)},{f(hy + 4.4 * s)} {f(x)},{f(hy + 6.2 * s)} Q{f(x - 1.6 * s)},{f(hy + 4.4 * s)} {f(x - 3.2 * s)},{f(hy + 5.4 * s)} "
          f"C{f(x - 5.4 * s)},{f(hy + 4.6 * s)} {f(x - 7.2 * s)},{f(hy + 3 * s)} {f(x - 7.8 * s)},{f(hy + 1 * s)} "
          f"C{f(x - 8.2 * s)},{f(hy - 5 * s)} {f(x - 6.4 * s)},{f(hy - 11 * s)} {f(x)},{f(hy - 11 * s)}Z")
    hg = radial([(0, "#f4d498"), (0.45, "#b88848"), (1, "#5a3818")], 0.5, 0.1, 0.9)
    out.append(shape(hd, hg, "#6a4418", 0.35))
    hc = clip(f'<path d="{hd}"/>')
    out.append(f'<g clip-path="{hc}">'
               f'<path d="M{f(x - 5 * s)},{f(hy - 8 * s)} C{f(x - 6 * s)},{f(hy - 2 * s)} {f(x - 5 * s)},{f(hy + 3 * s)} {f(x - 3.6 * s)},{f(hy + 7 * s)} '
               f'M{f(x + 0.5 * s)},{f(hy - 9 * s)} C{f(x + 1 * s)},{f(hy - 3 * s)} {f(x)},{f(hy + 3 * s)} {f(x + 0.6 * s)},{f(hy + 8 * s)} '
               f'M{f(x + 5 * s)},{f(hy - 8 * s)} C{f(x + 6 * s)},{f(hy - 2 * s)} {f(x + 5 * s)},{f(hy + 3 * s)} {f(x + 3.8 * s)},{f(hy + 7 * s)}" '
               f'fill="none" stroke="#8a5a22" stroke-width="0.4" opacity="0.6"/>'
               f'<ellipse cx="{f(x)}" cy="{f(hy - 9 * s)}" rx="{f(5 * s)}" ry="{f(2.4 * s)}" fill="{WARM}" opacity="0.65" filter="{blur(0.8)}"/>'
               f'</g>')
    return "".join(out)


# --- the coffins -----------------------------------------------------------------

class Coffin:
    """An open coffin floating on the water, seen a little from above.

    The plan is the old six-sided coffin shape (wide at the shoulders,
    narrow at the feet) laid along the water; `head` is +1 if the head end
    is on the right.  The rim is drawn in two halves so that the one standing
    in it is in front of the far side and behind the near one."""

    def __init__(self, cx, cy, L, W, H, head=1, tilt=0.0, fy=0.34, sink=0.5, seed=1):
        self.cx, self.cy, self.L, self.W, self.H = cx, cy, L, W, H
        self.head, self.tilt, self.fy, self.sink, self.seed = head, math.radians(tilt), fy, sink, seed

    def p(self, u, v):
        u *= self.head
        c, s = math.cos(self.tilt), math.sin(self.tilt)
        return (self.cx + u * c + v * 0.18, self.cy + u * s - v * self.fy)

    def plan(self, inset=0.0):
        L, W = self.L / 2 - inset, self.W / 2 - inset
        far = [(-L, W * 0.56), (L * 0.45, W), (L, W * 0.7)]
        near = [(L, -W * 0.7), (L * 0.45, -W), (-L, -W * 0.56)]
        return [self.p(*q) for q in far], [self.p(*q) for q in near]

    def wood(self):
        return linear([(0, "#8a7a86"), (0.5, "#5a4a5c"), (1, "#2a2030")])

    def back(self):
        """The outer planks under the near rim, the shadowed inside and the
        far inner wall, the far half of the rim, and the water round it."""
        fo, no = self.plan()
        fi, ni = self.plan(1.6)
        H = self.H * (1 - self.sink)
        out = []
        # reflection of the near side in the grey water, broken by ripples
        rd = " ".join(f"{'M' if i == 0 else 'L'}{f(x)},{f(y + H)}" for i, (x, y) in enumerate(no))
        rd += " " + " ".join(f"L{f(x)},{f(y + H + self.H * 0.9)}" for x, y in no[::-1]) + "Z"
        out.append(f'<path d="{rd}" fill="#1a1428" opacity="0.55" filter="{blur(1.4)}"/>')
        out.append(f'<path d="{rd}" fill="{linear([(0, "#b8a8c0", 0.35), (1, "#b8a8c0", 0)])}" transform="translate(0,1)" opacity="0.6" filter="{blur(0.8)}"/>')
        # the outer planks of the near side, down to the waterline
        for a, b in zip(no, no[1:]):
            q = f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])} L{f(b[0])},{f(b[1] + H)} L{f(a[0])},{f(a[1] + H)}Z"
            out.append(shape(q, linear([(0, "#6a5a6c"), (1, "#2a2234")]), "#1a1220", 0.4))
            out.append(f'<path d="M{f(a[0])},{f(a[1] + H * 0.5)} L{f(b[0])},{f(b[1] + H * 0.5)}" stroke="#1a1220" stroke-width="0.35" opacity="0.6"/>')
        # the end of the coffin toward the light, seen edge-on
        hn, hf = no[0], fo[-1]
        q = f"M{f(hf[0])},{f(hf[1])} L{f(hn[0])},{f(hn[1])} L{f(hn[0])},{f(hn[1] + H)} L{f(hf[0])},{f(hf[1] + H)}Z"
        out.append(shape(q, "#4a3c50", "#1a1220", 0.4))
        # the waterline: a bright lip of water pressed against the planks
        wl = [(x, y + H) for x, y in [fo[-1]] + no]
        out.append(f'<path d="M{f(wl[0][0])},{f(wl[0][1])} ' + " ".join(f"L{f(x)},{f(y)}" for x, y in wl[1:]) + '" fill="none" stroke="#eef2ff" stroke-width="0.8" opacity="0.8"/>')
        # ripples spreading from the coffin
        x0, x1 = min(x for x, _ in fo + no), max(x for x, _ in fo + no)
        ym = max(y for _, y in no) + H
        for k, (dx, dy, op) in enumerate(((3, 1.8, 0.5), (7, 4.2, 0.32), (12, 7, 0.18))):
            out.append(f'<path d="M{f(x0 - dx)},{f(ym - 3 + dy * 0.2)} Q{f((x0 + x1) / 2)},{f(ym + dy)} {f(x1 + dx)},{f(ym - 3 + dy * 0.2)}" '
                       f'fill="none" stroke="#dce6ff" stroke-width="0.5" opacity="{op}"/>')
        # the inside: deep shadow, and the inner face of the far wall lit from above
        inner = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in fi + ni) + "Z"
        out.append(shape(inner, linear([(0, "#2a2034"), (1, "#0c0812")]), None))
        c = clip(f'<path d="{inner}"/>')
        walls = []
        for a, b in zip(fi, fi[1:]):
            walls.append(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])} L{f(b[0])},{f(b[1] + self.H * 0.9)} L{f(a[0])},{f(a[1] + self.H * 0.9)}Z")
        walls.append(f"M{f(fi[-1][0])},{f(fi[-1][1])} L{f(ni[0][0])},{f(ni[0][1])} L{f(ni[0][0])},{f(ni[0][1] + self.H)} L{f(fi[-1][0])},{f(fi[-1][1] + self.H)}Z")
        walls.append(f"M{f(fi[0][0])},{f(fi[0][1])} L{f(ni[-1][0])},{f(ni[-1][1])} L{f(ni[-1][0])},{f(ni[-1][1] + self.H)} L{f(fi[0][0])},{f(fi[0][1] + self.H)}Z")
        wg = linear([(0, "#9a8a9c"), (1, "#3a2e44")])
        out.append(f'<g clip-path="{c}">' + "".join(f'<path d="{w}" fill="{wg}" opacity="0.85"/>' for w in walls)
                   + f'<path d="{inner}" fill="none" stroke="#000" stroke-width="2" opacity="0.5" filter="{blur(1)}"/></g>')
        # the far half of the rim and its two ends
        rim = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in fo) + " L" + " L".join(f"{f(x)},{f(y)}" for x, y in fi[::-1]) + "Z"
        rim += " M" + " L".join(f"{f(x)},{f(y)}" for x, y in (fo[-1], no[0], ni[0], fi[-1])) + "Z"
        rim += " M" + " L".join(f"{f(x)},{f(y)}" for x, y in (no[-1], fo[0], fi[0], ni[-1])) + "Z"
        out.append(shape(rim, "#a8949e", "#2a2030", 0.4))
        out.append(f'<path d="M{f(fo[0][0])},{f(fo[0][1])} ' + " ".join(f"L{f(x)},{f(y)}" for x, y in fo[1:]) + f'" fill="none" stroke="{WARM}" stroke-width="0.6" opacity="0.8"/>')
        return "".join(out)

    def cut(self):
        """A clip that keeps what lies above the near rim."""
        _, no = self.plan()
        pts_ = [(no[-1][0] - 60, no[-1][1]), (no[-1][0] - 60, -100), (no[0][0] + 60, -100), (no[0][0] + 60, no[0][1])] + no
        return clip("<path d=\"M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_) + "Z\"/>")

    def front(self):
        """The near half of the rim, over the one standing in the coffin."""
        fo, no = self.plan()
        fi, ni = self.plan(1.6)
        rim = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in no) + " L" + " L".join(f"{f(x)},{f(y)}" for x, y in ni[::-1]) + "Z"
        out = [shape(rim, linear([(0, "#d8c8cc"), (1, "#8a7884")]), "#2a2030", 0.4)]
        out.append(f'<path d="M{f(ni[0][0])},{f(ni[0][1])} ' + " ".join(f"L{f(x)},{f(y)}" for x, y in ni[1:]) + f'" fill="none" stroke="{WARM}" stroke-width="0.5" opacity="0.7"/>')
        return "".join(out)


def lid(pts_, thick, water_y, seed):
    """A coffin lid: its top face (a six-sided slab given by its corners on
    screen) with the thickness of the board under it, the part below the
    water sunk into the grey."""
    top = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_) + "Z"
    tx, ty = thick
    edge = "".join(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])} L{f(b[0] + tx)},{f(b[1] + ty)} L{f(a[0] + tx)},{f(a[1] + ty)}Z" fill="#3a2e40" stroke="#1a1220" stroke-width="0.35"/>'
                   for a, b in zip(pts_, pts_[1:] + pts_[:1]))
    face_ = (shape(top, linear([(0, "#b8a4ac"), (0.5, "#7a6a7a"), (1, "#3e3248")]), "#2a2030", 0.4)
             + texture(top, seed, min(x for x, _ in pts_), min(y for _, y in pts_), max(x for x, _ in pts_), max(y for _, y in pts_), 26, "#ffffff", "#000", 0.18))
    body = edge + face_
    above = clip(f'<rect x="0" y="0" width="280" height="{f(water_y)}"/>')
    below = clip(f'<rect x="0" y="{f(water_y)}" width="280" height="80"/>')
    return (f'<g clip-path="{above}">{body}</g>'
            f'<g clip-path="{below}" opacity="0.35">{body}</g>'
            f'<g clip-path="{below}"><rect x="0" y="{f(water_y)}" width="280" height="80" fill="#3a4a70" opacity="0.0"/></g>')


def hex_lid(cx, cy, L, W, rot, fy):
    """The corners of a lid lying at (cx, cy), turned `rot` degrees in the
    plane of the water and foreshortened by fy."""
    pl = [(-L / 2, W * 0.28), (L * 0.22, W / 2), (L / 2, W * 0.35), (L / 2, -W * 0.35), (L * 0.22, -W / 2), (-L / 2, -W * 0.28)]
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return [(cx + u * c - v * s, cy + (u * s + v * c) * fy) for u, v in pl]


def scene():
    out = [sky("#080a28", "#3a2e72", "#8a6aa8", 18, 300, 0.5)]
    out.append(horizon_glow(262, "#c8a8e0", 0.4, 80))
    out.append(starfield(191, 20, 20, 260, 190, 30, big=2, avoid=lambda x, y: 90 < x < 230 and y > 126))
    out.append(far_range())
    out.append(mountains(262, [(36, 74), (72, 48), (214, 62), (252, 84)], linear([(0, "#f4f8ff"), (1, "#6a7ab0")]), GOLD, "#ffffff",
                         seed=19, spread=0.5, shade=0.3, light="#fff4d8", mist="#8a90c8"))
    out.append(water(258, 342, "#7a84a8", "#1a1c34", 19, 16, line="#e8f0ff", opacity=0.5))
    # coffins far out on the sea, the first of many
    for x, y, L, r in ((104, 262.5, 11, -6), (176, 261.5, 9, 8), (244, 264, 10, -4)):
        out.append(far_coffin(x, y, L, r))
    out.append(light_cone())
    out.append(angel())
    out.append('<g transform="translate(140,306) scale(1.16) translate(-140,-292)">')
    # the woman's coffin, on the left, its lid propped on end behind it
    cw = Coffin(72, 274, 44, 20, 10, head=-1, tilt=-3, fy=0.5, seed=1)
    out.append(lid(hex_lid(44, 292, 40, 15, -10, 0.5), (1.2, 2.2), 294, 191))
    out.append(cw.back())
    out.append(f'<g clip-path="{cw.cut()}">{woman(72, 240)}</g>')
    out.append(cw.front())
    # the man's coffin, on the right, its lid adrift beside it
    cm = Coffin(208, 272, 46, 21, 10, head=1, tilt=3, fy=0.5, seed=2)
    out.append(cm.back())
    out.append(f'<g clip-path="{cm.cut()}">{man(208, 239)}</g>')
    out.append(cm.front())
    out.append(lid(hex_lid(236, 296, 40, 15, 14, 0.45), (0.8, 2.4), 300, 192))
    # the child's coffin in the middle, nearer, the lid slid half off
    cc = Coffin(140, 294, 34, 16, 8, head=1, tilt=-2, fy=0.5, seed=3)
    out.append(cc.back())
    out.append(f'<g clip-path="{cc.cut()}">{child(140, 269)}</g>')
    out.append(cc.front())
    out.append(lid(hex_lid(112, 312, 32, 12, -16, 0.5), (0.8, 2.2), 316, 193))
    out.append("</g>")
    return "".join(out)
