"""XII. The Hanged Man: hanging head down from a living tau-shaped tree by a
rope wound round his right ankle; the free leg bent behind the taut one in a
"4", the arms folded behind his back in a triangle, a calm face in a halo of
light and the hair falling toward the ground."""
import math
import random

from lib import *
from lib import _catmull, _lerp, _offset

# the figure, in card coordinates (he hangs head down)
N = (139, 212)          # base of the neck
P = (139, 160)          # pelvis
HEAD = (139, 230)       # centre of the head
HH = 24                 # chin to crown: a seventh of the figure
ANKLE = (145.5, 87)     # the bound ankle
LIGHT = (0.35, 0.94)    # from the halo below, warm
SCALE = 1.3
# the elbows a little out from the sides, the wrists behind the small of
# the back
ARM_SH = ((124.6, 204.2), (153.4, 204.2))
ARM_EL = ((116.6, 182.8), (161.4, 182.8))
ARM_WR = ((129.2, 175.4), (148.8, 175.4))
# yellow shoes, the same warm gold as the light round his head, deepening to
# ochre in the shade
SHOE_STOPS = [(0, "#ffe9a0"), (0.45, "#f0bf44"), (0.8, "#b47a1c"), (1, "#6a4210")]
SHOE_LINE = "#5a3a0c"


def tree():
    out = []
    wood = linear([(0, "#9a6a48"), (0.45, "#6a4228"), (1, "#2a160c")], 0, 0, 1, 0)
    wood_h = linear([(0, "#b07c56"), (0.5, "#6a4228"), (1, "#2e1a10")])
    trunk = "M130,332 C133,262 132,160 133,70 L147,70 C148,160 147,262 150,332Z"
    beam = "M60,59 C96,55 184,55 220,59 C222,63 222,70 220,74 C184,71 96,71 60,74 C58,70 58,63 60,59Z"
    out.append(shape(trunk, wood, GOLD_DARK, 0.5))
    out.append(texture(trunk, 111, 130, 70, 150, 332, 90, "#e0b890", "#1a0c06", 0.35))
    out.append('<path d="M135,90 C134,150 136,250 134,320 M144,80 C145,160 143,240 146,326" fill="none" stroke="#2a140a" stroke-width="0.6" opacity="0.5"/>')
    out.append(shape(beam, wood_h, GOLD_DARK, 0.5))
    out.append(texture(beam, 112, 58, 55, 222, 75, 70, "#f0c8a0", "#1a0c06", 0.35))
    out.append('<path d="M64,64 C100,61 180,61 216,64" fill="none" stroke="#ffe6c0" stroke-width="0.8" opacity="0.55"/>')
    out.append('<path d="M64,70 C100,67 180,67 216,70" fill="none" stroke="#1a0c06" stroke-width="0.7" opacity="0.45"/>')
    # cut ends of the beam show their rings
    for x, s_ in ((60, 1), (220, -1)):
        out.append(f'<ellipse cx="{x}" cy="66.5" rx="2.6" ry="7.4" fill="#c89868" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
        out.append(f'<ellipse cx="{x}" cy="66.5" rx="1.4" ry="4.2" fill="none" stroke="#7a4a2a" stroke-width="0.4"/>')
    rnd = random.Random(12)
    for x, y, r in ((70, 57, -80), (212, 57, 80), (98, 55, -40), (182, 55, 40), (118, 56, -20), (164, 56, 20),
                    (84, 56, -60), (198, 56, 60), (131, 316, -70), (149, 322, 70), (131, 122, -60), (131, 98, -70)):
        for k in range(3):
            out.append(leaf(x + rnd.uniform(-3, 3), y + rnd.uniform(-2, 1), rnd.uniform(7, 10), 3.2, r + rnd.uniform(-30, 30),
                            linear([(0, "#8ac47a"), (1, "#3e7b5c")]), GREEN_DARK))
    # roots spreading into the ground
    out.append('<path d="M132,328 C120,333 108,336 94,338 M148,328 C160,333 172,336 188,338 M136,330 C132,336 128,340 126,342" stroke="#3a2214" stroke-width="2.6" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def halo():
    hx, hy = HEAD[0], HEAD[1] + 1
    out = [glow(hx, hy, 78, "#ffd890", 0.42)]
    out.append(light_beams(hx, hy, 30, 86, "#fff4d0", 0.28, seed=12, width=(2, 5)))
    out.append(glow(hx, hy, 34, "#fff6d0", 0.75, core=0.25))
    out.append(rays(hx, hy, 17, 36, 28, GOLD_LIGHT, 0.55, 2.2))
    out.append(bloom(f'<circle cx="{hx}" cy="{hy}" r="17.5" fill="none" stroke="#fff4d0" stroke-width="1"/>', 1.4, 0.9))
    return "".join(out)


# the red hose: warm where it turns toward the halo below, deep crimson in
# the shade, a thin dark line round it
HOSE_STOPS = [(0, "#ff8c72"), (0.16, "#e2424c"), (0.55, "#a62238"), (1, "#3c0818")]
HOSE_LINE = "#3a0612"
HOSE_DARK = "#240310"
HOSE_RIM = "#ffd6a4"
# the free leg: the thigh out to the side, the knee bent sharply, the shin
# across behind the bound leg a little above its knee, the foot past it
FREE_HIP = (132.0, 158.0)
FREE_KNEE = (117.0, 127.6)
FREE_ANKLE = (155.0, 119.0)
TAUT_HIP = (145.5, 160.0)
TAUT_KNEE = (145.8, 123.0)


def _halo_side(points):
    """+1 if the left normal of the limb (as _offset counts it) faces the halo,
    else -1, and the unit normal on the halo's side at the middle."""
    mid = points[len(points) // 2]
    u, _ = _unit2(points[0], points[-1])
    n = (-u[1], u[0])
    L = _toward_halo(mid)
    sg = 1 if n[0] * L[0] + n[1] * L[1] > 0 else -1
    return sg, (n[0] * sg, n[1] * sg)


def _band(points, widths, off, k):
    """A narrow band along a limb: offset by `off` of its width toward the
    left normal, `k` of its width wide."""
    return taper_path(_offset(points, [off * w for w in widths]), [k * w for w in widths], True)


def hose_part(points, widths, back_rim=0.0):
    """A part of a leg in red hose, modelled by the light of the halo below:
    lit across toward it, a soft core shadow on the far side with a little
    cool light from the night sky reflected into its edge, a soft highlight
    on the round of the form, a warm rim on the edge facing the halo, and
    everything dimming the further it runs up from his head. `back_rim` adds
    a fainter rim on the other edge."""
    d = taper_path(points, widths, True)
    sg, ln = _halo_side(points)
    mid = points[len(points) // 2]
    w = max(widths)
    g = linear(HOSE_STOPS, mid[0] + ln[0] * w * 0.55, mid[1] + ln[1] * w * 0.55,
               mid[0] - ln[0] * w * 0.55, mid[1] - ln[1] * w * 0.55, user=True)
    out = [shape(d, g, HOSE_LINE, 0.5)]
    c = clip(f'<path d="{d}"/>')
    mw = sum(widths) / len(widths)
    fall = linear([(0, "#12021e", 0.0), (0.45, "#12021e", 0.2), (1, "#12021e", 0.46)], 0, 165, 0, 85, user=True)
    i = [f'<path d="{d}" fill="{fall}"/>']
    i.append(f'<path d="{_band(points, widths, -sg * 0.24, 0.36)}" fill="{HOSE_DARK}" opacity="0.55" filter="{blur(max(0.7, mw * 0.14))}"/>')
    i.append(f'<path d="{_band(points, widths, -sg * 0.5, 0.16)}" fill="#8a7ac8" opacity="0.3" filter="{blur(max(0.5, mw * 0.07))}"/>')
    i.append(f'<path d="{_band(points, widths, sg * 0.18, 0.2)}" fill="#ffb49a" opacity="0.32" filter="{blur(max(0.6, mw * 0.1))}"/>')
    i.append(f'<path d="{_band(points, widths, sg * 0.5, 0.15)}" fill="{HOSE_RIM}" opacity="0.85" filter="{blur(0.35)}"/>')
    if back_rim:
        i.append(f'<path d="{_band(points, widths, -sg * 0.5, 0.11)}" fill="{HOSE_RIM}" opacity="{f(back_rim)}" filter="{blur(0.35)}"/>')
    out.append(f'<g clip-path="{c}">{"".join(i)}</g>')
    return "".join(out), c


def _shoe_map(A, u, v, L):
    return lambda x, y: (A[0] + (u[0] * x + v[0] * y) * L, A[1] + (u[1] * x + v[1] * y) * L)


def _shoe_path(m, cmds):
    out = []
    for op, ps in cmds:
        out.append(op + " ".join(f"{f(m(*p)[0])},{f(m(*p)[1])}" for p in ps))
    return " ".join(out)


def shoe(A, u, v, L):
    """A yellow shoe seen from the side, its ankle at A: `u` the way the toes
    point, `v` the way the sole faces (both unit), L its length. A round heel
    behind the ankle, the toe cap and the instep sloping up to the collar,
    a darker leather sole with a low heel, the seam of the upper, modelled by
    the halo's light from below with a warm rim on the edge toward it."""
    m = _shoe_map(A, u, v, L)
    upper = _shoe_path(m, [
        ("M", [(-0.17, -0.16)]),
        ("C", [(-0.2, -0.04), (-0.28, 0.05), (-0.28, 0.17)]),           # the back of the heel
        ("C", [(-0.28, 0.28), (-0.22, 0.335), (-0.12, 0.335)]),
        ("L", [(0.6, 0.335)]),                                          # along the sole
        ("C", [(0.8, 0.335), (0.93, 0.32), (0.94, 0.24)]),              # round the toe
        ("C", [(0.95, 0.16), (0.86, 0.12), (0.72, 0.09)]),
        ("C", [(0.55, 0.05), (0.38, -0.01), (0.27, -0.07)]),            # the instep
        ("C", [(0.2, -0.11), (0.17, -0.14), (0.16, -0.17)]),
        ("C", [(0.06, -0.2), (-0.07, -0.2), (-0.17, -0.16)]),           # the collar round the ankle
        ("Z", []),
    ])
    sole = _shoe_path(m, [
        ("M", [(-0.22, 0.3)]),
        ("C", [(-0.24, 0.37), (-0.22, 0.43), (-0.14, 0.43)]),           # the low heel
        ("L", [(0.04, 0.43)]),
        ("C", [(0.08, 0.43), (0.1, 0.4), (0.16, 0.395)]),
        ("L", [(0.62, 0.395)]),
        ("C", [(0.86, 0.395), (0.98, 0.36), (0.975, 0.26)]),
        ("L", [(0.9, 0.27)]),
        ("L", [(-0.1, 0.3)]),
        ("Z", []),
    ])
    ctr = m(0.34, 0.12)
    Ld = _toward_halo(ctr)
    r = 0.42 * L
    lit = (ctr[0] + Ld[0] * r, ctr[1] + Ld[1] * r)
    drk = (ctr[0] - Ld[0] * r, ctr[1] - Ld[1] * r)
    out = [shape(sole, linear([(0, "#a8743a"), (0.5, "#6a4214"), (1, "#2e1a06")], lit[0], lit[1], drk[0], drk[1], user=True), SHOE_LINE, 0.45)]
    fill = linear([(0, "#fff0b0"), (0.22, "#f6cc52"), (0.6, "#c98c22"), (1, "#5e3a0c")], lit[0], lit[1], drk[0], drk[1], user=True)
    out.append(shape(upper, fill, SHOE_LINE, 0.5))
    c = clip(f'<path d="{upper}"/>')
    i = []
    # the round of the toe cap and of the heel catch a soft light, the side
    # of the foot between them turns into shadow
    for (x, y, rx, ry, op) in ((0.74, 0.2, 0.15, 0.09, 0.45), (-0.17, 0.13, 0.08, 0.12, 0.35)):
        p = m(x, y)
        i.append(f'<circle cx="{f(p[0])}" cy="{f(p[1])}" r="{f(max(rx, ry) * L)}" fill="#fff6d0" opacity="{f(op)}" filter="{blur(0.22 * L * 0.3)}"/>')
    core = _shoe_path(m, [("M", [(-0.05, 0.0)]), ("C", [(0.15, 0.05), (0.4, 0.1), (0.62, 0.14)])])
    i.append(f'<path d="{core}" fill="none" stroke="#5a3408" stroke-width="{f(0.14 * L)}" stroke-linecap="round" opacity="0.3" filter="{blur(0.05 * L)}"/>')
    # the seam where the upper joins the quarter, and the welt above the sole
    seam = _shoe_path(m, [("M", [(0.16, -0.13)]), ("C", [(0.22, 0.0), (0.24, 0.16), (0.2, 0.335)])])
    i.append(f'<path d="{seam}" fill="none" stroke="{SHOE_LINE}" stroke-width="0.4" opacity="0.6"/>')
    welt = _shoe_path(m, [("M", [(-0.2, 0.29)]), ("C", [(0.1, 0.3), (0.5, 0.3), (0.88, 0.28)])])
    i.append(f'<path d="{welt}" fill="none" stroke="{SHOE_LINE}" stroke-width="0.35" opacity="0.45"/>')
    # the warm rim on the edge that faces the halo
    rg = linear([(0, "#fff4c8", 0.95), (0.3, "#fff4c8", 0.0), (1, "#fff4c8", 0.0)], lit[0], lit[1], drk[0], drk[1], user=True)
    i.append(f'<path d="{upper}" fill="none" stroke="{rg}" stroke-width="{f(0.12 * L)}"/>')
    out.append(f'<g clip-path="{c}">{"".join(i)}</g>')
    # the collar's rolled edge round the ankle
    collar = _shoe_path(m, [("M", [(-0.17, -0.155)]), ("C", [(-0.07, -0.195), (0.06, -0.195), (0.16, -0.165)])])
    out.append(f'<path d="{collar}" fill="none" stroke="#ffe9a0" stroke-width="0.9" stroke-linecap="round"/>')
    out.append(f'<path d="{collar}" fill="none" stroke="{SHOE_LINE}" stroke-width="0.35" transform="translate({f(-v[0] * 0.6)},{f(-v[1] * 0.6)})"/>')
    return "".join(out)


def legs_back():
    """The free leg, bent behind the bound one into a "4": the thigh out to
    the side from the hip, the knee bent sharply, the shin across behind the
    other leg just above its knee, and the foot, in its yellow shoe, showing
    past it with the toes pointing up toward the beam."""
    H, K, A = FREE_HIP, FREE_KNEE, FREE_ANKLE
    out = []
    # the shin: the calf swells on its under side, toward his back
    (sx, sy), Ls = _unit2(K, A)
    back = (sy, -sx) if sy * 0 + -sx * 1 > 0 else (-sy, sx)     # the normal toward +y
    c1 = _add(_add(K, (sx, sy), Ls * 0.3), back, 1.0)
    c2 = _add(_add(K, (sx, sy), Ls * 0.68), back, 0.3)
    shin = [K, c1, c2, A]
    sw = [9.2, 10.4, 7.4, 5.4]
    s_, sc = hose_part(shin, sw)
    out.append(s_)
    # the bound leg throws a soft shadow across the shin where it passes
    # behind it, on both sides
    out.append(f'<g clip-path="{sc}">{soft(f"M{f(TAUT_KNEE[0] - 5.6)},110 L{f(TAUT_KNEE[0] - 5.6)},132", HOSE_DARK, 4.2, 0.55, 1.4)}'
               f'{soft(f"M{f(TAUT_KNEE[0] + 5.8)},110 L{f(TAUT_KNEE[0] + 5.8)},132", HOSE_DARK, 4.6, 0.7, 1.3)}</g>')
    # the foot, pointed a little, the sole turned out to the right
    s2 = math.sqrt(0.5)
    a = (sy, -sx) if -sx < 0 else (-sy, sx)                    # the front of the shin, upward
    u = ((a[0] + sx) * s2, (a[1] + sy) * s2)
    v = (-u[1], u[0])
    if v[0] < 0:
        v = (u[1], -u[0])
    out.append(shoe(A, u, v, 16.5))
    # the thigh, full at the hip, over the shin at the knee; the front of the
    # thigh swells toward the knee's outer side
    (tx, ty), Lt = _unit2(H, K)
    fr = (ty, -tx) if ty * 1 + -tx * 0 < 0 else (-ty, tx)       # the normal away from the shin
    thigh = [H, _add(_add(H, (tx, ty), Lt * 0.45), fr, 0.8), _add(K, (tx, ty), -1.0), K]
    tw = [15.6, 13.6, 10.6, 9.6]
    t_, tc = hose_part(thigh, tw)
    out.append(t_)
    # the knee: the cap rounded on the outer corner, the fold of cloth in
    # the crook behind it
    tip, _ = _unit2((0, 0), (tx - sx, ty - sy))
    kc = _add(K, tip, 1.4)
    out.append(f'<g clip-path="{tc}"><ellipse cx="{f(kc[0])}" cy="{f(kc[1])}" rx="3.2" ry="3.8" fill="#ff9c84" opacity="0.3" filter="{blur(0.9)}"/>'
               f'{soft(f"M{f(K[0] + 3.6)},{f(K[1] + 4.4)} Q{f(K[0] + 5)},{f(K[1] + 1.6)} {f(K[0] + 6.6)},{f(K[1] + 1.2)}", HOSE_DARK, 1.6, 0.6, 0.5)}</g>')
    return "".join(out)


def leg_taut():
    """The bound leg, straight up from the hip to the rope: a full thigh, the
    kneecap, the calf swelling and slimming to the ankle."""
    H, K, A = TAUT_HIP, TAUT_KNEE, ANKLE
    pts_ = [H, (145.2, 141.5), (145.4, 130.5), K, (145.9, 113.5), (145.7, 100.5), A]
    wid = [16.2, 13.8, 11.2, 9.4, 10.6, 7.6, 5.6]
    out = []
    p_, c = hose_part(pts_, wid, back_rim=0.5)
    out.append(p_)
    # the kneecap and the hollows either side of it; the calf's shadowed
    # side turned away from the light
    out.append(f'<g clip-path="{c}"><ellipse cx="{f(K[0] - 0.4)}" cy="{f(K[1] + 1.2)}" rx="3.0" ry="3.6" fill="#ff9c84" opacity="0.32" filter="{blur(0.9)}"/>'
               f'{soft(f"M{f(K[0] - 3.6)},{f(K[1] - 3.4)} Q{f(K[0])},{f(K[1] - 5.2)} {f(K[0] + 3.4)},{f(K[1] - 3.2)}", HOSE_DARK, 1.2, 0.45, 0.5)}'
               f'{soft(f"M{f(K[0] - 3.4)},{f(K[1] + 5.6)} Q{f(K[0])},{f(K[1] + 6.8)} {f(K[0] + 3.2)},{f(K[1] + 5.4)}", HOSE_DARK, 1.0, 0.3, 0.5)}</g>')
    # the bound foot, its sole to the sky, the toes relaxed a little
    u = (0.98, -0.2)
    out.append(shoe((A[0] - 0.2, A[1] - 0.6), u, (-0.2, -0.98), 16.5))
    return "".join(out)


def _unit2(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1.0
    return (dx / L, dy / L), L


def _add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k)


def _toward_halo(p):
    """Direction from a point of the figure toward the halo round his head."""
    u, _ = _unit2(p, (HEAD[0], HEAD[1] + 1))
    return u


# the blue of the doublet is drawn with a dark navy line, like the other
# cloth of the figure is drawn with its own darker tone
CLOTH_LINE = "#0c1644"


def bent_arm(S, E, W, wu, wf):
    """An arm in a full sleeve bent back behind him: the upper arm runs from
    the shoulder a little out to a rounded elbow close beside the body, the
    forearm turns in from there behind the small of his back, where it slips
    out of sight. The halo below lights the shoulder end most."""
    a, La = _unit2(S, E)
    b, Lb = _unit2(E, W)
    inner, _ = _unit2((0, 0), (-a[0] + b[0], -a[1] + b[1]))     # into the crook
    outer = (-inner[0], -inner[1])
    na = (-a[1], a[0]) if (-a[1] * outer[0] + a[0] * outer[1]) > 0 else (a[1], -a[0])
    nb = (-b[1], b[0]) if (-b[1] * outer[0] + b[0] * outer[1]) > 0 else (b[1], -b[0])
    out = []
    # the forearm, behind the upper arm, narrowing and darkening as it goes
    # back behind him
    f_o = [_add(E, nb, wf * 0.5), _add(_add(E, b, Lb * 0.5), nb, wf * 0.47), _add(W, nb, wf * 0.42)]
    f_i = [_add(W, nb, -wf * 0.42), _add(_add(E, b, Lb * 0.5), nb, -wf * 0.47), _add(E, nb, -wf * 0.5)]
    fd = (f"M{f(f_o[0][0])},{f(f_o[0][1])} {_catmull(f_o)} L{f(f_i[0][0])},{f(f_i[0][1])} {_catmull(f_i)} "
          f"Q{f(E[0] - b[0] * wf * 0.6)},{f(E[1] - b[1] * wf * 0.6)} {f(f_o[0][0])},{f(f_o[0][1])}Z")
    fm = _add(E, b, Lb * 0.4)
    gf = linear([(0, "#4a78cc"), (0.45, "#23479e"), (1, "#0c1a4c")],
                fm[0] + nb[0] * wf * 0.5, fm[1] + nb[1] * wf * 0.5,
                fm[0] - nb[0] * wf * 0.5, fm[1] - nb[1] * wf * 0.5, user=True)
    out.append(shape(fd, gf, CLOTH_LINE, 0.5))
    c = clip(f'<path d="{fd}"/>')
    fade = linear([(0, "#060c30", 0.1), (0.5, "#060c30", 0.35), (1, "#060c30", 0.85)], E[0], E[1], W[0], W[1], user=True)
    out.append(f'<g clip-path="{c}"><path d="{fd}" fill="{fade}"/></g>')
    # the upper arm: a full round sleeve, widest over the biceps, the elbow
    # rounded where the cloth wraps it
    pts = [
        _add(S, na, wu * 0.5),
        _add(_add(S, a, La * 0.38), na, wu * 0.6),
        _add(_add(S, a, La * 0.74), na, wu * 0.52),
        _add(_add(E, na, wu * 0.4), a, wu * 0.2),
        _add(_add(E, a, wu * 0.46), na, wu * 0.02),          # the round of the elbow
        _add(_add(E, na, -wu * 0.34), a, wu * 0.14),
        _add(_add(S, a, La * 0.66), na, -wu * 0.42),
        _add(_add(S, a, La * 0.3), na, -wu * 0.54),
        _add(S, na, -wu * 0.5),
        _add(S, a, -wu * 0.45),
    ]
    d = closed_path(pts)
    # the blue turns across the width: light on the outer side, where it
    # faces the open glow, deep in the side turned in toward the body
    mid = _add(S, a, La * 0.45)
    ga = linear([(0, "#7ea6ec"), (0.28, "#4674cc"), (0.65, "#23479e"), (1, "#0e1e52")],
                mid[0] + na[0] * wu * 0.6, mid[1] + na[1] * wu * 0.6,
                mid[0] - na[0] * wu * 0.6, mid[1] - na[1] * wu * 0.6, user=True)
    out.append(shape(d, ga, CLOTH_LINE, 0.5))
    c = clip(f'<path d="{d}"/>')
    g = []
    # the elbow end is further from the halo and a little darker
    away = linear([(0, "#060c30", 0), (0.55, "#060c30", 0.1), (1, "#060c30", 0.4)],
                  S[0], S[1], E[0] + a[0] * wu * 0.5, E[1] + a[1] * wu * 0.5, user=True)
    g.append(f'<path d="{d}" fill="{away}"/>')
    # core shadow down the inner side, and the soft highlight along the round
    # of the biceps
    core = [_add(_add(S, a, La * t), na, -wu * 0.24) for t in (0.05, 0.5, 0.95)]
    g.append(soft(f"M{f(core[0][0])},{f(core[0][1])} {_catmull(core)}", "#060c30", wu * 0.38, 0.45, wu * 0.14))
    hi = [_add(_add(S, a, La * t), na, wu * 0.26) for t in (0.08, 0.42, 0.8)]
    g.append(soft(f"M{f(hi[0][0])},{f(hi[0][1])} {_catmull(hi)}", "#b8d0ff", wu * 0.22, 0.4, wu * 0.1))
    # creases where the sleeve bunches in the crook of the elbow
    ck = _add(_add(E, na, -wu * 0.5), a, -wu * 0.05)
    for t, sp in ((0.62, 0.35), (0.76, 0.6)):
        p1 = _add(_add(S, a, La * t), na, -wu * 0.5 + wu * sp)
        dd = f"M{f(ck[0])},{f(ck[1])} Q{f(_lerp(ck, p1, 0.5)[0] - a[0] * 0.8)},{f(_lerp(ck, p1, 0.5)[1] - a[1] * 0.8)} {f(p1[0])},{f(p1[1])}"
        g.append(soft(dd, "#060c30", 1.1, 0.45, 0.4))
    # the glow of the halo, soft along the outer side near the shoulder
    lo = [_add(_add(S, a, La * t), na, wu * 0.42) for t in (0.05, 0.35, 0.62)]
    g.append(soft(f"M{f(lo[0][0])},{f(lo[0][1])} {_catmull(lo)}", "#ffd9a0", 1.6, 0.4, 0.7))
    out.append(f'<g clip-path="{c}">{"".join(g)}</g>')
    out.append(f'<path d="{d}" fill="none" stroke="{CLOTH_LINE}" stroke-width="0.5"/>')
    return "".join(out)


def skirt():
    """The skirt of the doublet, hanging from the belt toward the ground: he is
    upside down, so the plain linen has fallen over his chest, close to the
    body, in a few long straight folds down to a soft hem."""
    top_y = 183.2
    xl0, xr0 = 124.2, 153.8         # at the belt
    # the hem, a little uneven where the folds end
    hem = [(120.8, 197.8), (125.0, 198.6), (130.0, 199.0), (135.4, 199.6), (140.6, 199.3),
           (146.0, 199.7), (151.2, 199.0), (154.8, 198.5), (157.4, 197.7)]
    d = (f"M{f(xl0)},{f(top_y)} C{f(xl0 - 1.6)},{f(top_y + 5)} {f(hem[0][0])},{f(hem[0][1] - 6)} {f(hem[0][0])},{f(hem[0][1] - 1.2)} "
         f"Q{f(hem[0][0])},{f(hem[0][1])} {f(hem[1][0])},{f(hem[1][1])} " + _catmull(hem[1:-1]) +
         f" Q{f(hem[-1][0])},{f(hem[-1][1])} {f(hem[-1][0])},{f(hem[-1][1] - 1.2)} "
         f"C{f(hem[-1][0])},{f(hem[-1][1] - 6)} {f(xr0 + 1.6)},{f(top_y + 5)} {f(xr0)},{f(top_y)} "
         f"C148,{f(top_y + 2)} 130,{f(top_y + 2)} {f(xl0)},{f(top_y)}Z")
    fill = linear([(0, "#122662"), (0.45, "#26499e"), (1, "#3a66c0")])
    out = [shape(d, fill, CLOTH_LINE, 0.55)]
    c = clip(f'<path d="{d}"/>')
    g = []
    # round over the chest: the sides turn away into shadow
    g.append(f'<path d="{d}" fill="{linear([(0, "#060c30", 0.65), (0.22, "#060c30", 0), (0.78, "#060c30", 0), (1, "#060c30", 0.65)], 0, 0, 1, 0)}"/>')
    # a few long folds pulled straight by their weight: a valley of shadow
    # and a lit ridge beside it
    for x0, x1, k in ((129.0, 127.6, 0.8), (135.6, 135.0, 1.0), (143.4, 144.0, 1.0), (149.4, 151.0, 0.8)):
        g.append(soft(f"M{f(x0)},{f(top_y + 1)} C{f(x0)},{f(top_y + 7)} {f(x1)},{f(top_y + 10)} {f(x1)},{f(200.5)}", "#050a2a", 1.9, 0.55 * k, 0.65))
        xr = x0 + 2.6
        g.append(soft(f"M{f(xr)},{f(top_y + 3)} C{f(xr)},{f(top_y + 8)} {f(x1 + 2.6)},{f(top_y + 10)} {f(x1 + 2.6)},{f(198.5)}", "#9ab8f0", 1.8, 0.3 * k, 0.7))
    # the fall of the halo's light on the lower folds, and the heavier
    # hem band, turned under
    g.append(f'<ellipse cx="139" cy="196.5" rx="13" ry="3.2" fill="#ffd9a0" opacity="0.16" filter="{blur(1.4)}"/>')
    hem_d = f"M{f(hem[0][0])},{f(hem[0][1] - 0.9)} " + _catmull([(x, y - 0.9) for x, y in hem])
    g.append(f'<path d="{hem_d}" fill="none" stroke="#0a1646" stroke-width="1.5" opacity="0.55"/>')
    # shadow under the belt where the cloth gathers
    g.append(soft(f"M{f(xl0)},{f(top_y + 0.8)} C130,{f(top_y + 3)} 148,{f(top_y + 3)} {f(xr0)},{f(top_y + 0.8)}", "#050a2a", 2.4, 0.6, 0.8))
    out.append(f'<g clip-path="{c}">{"".join(g)}</g>')
    return "".join(out)


def body(legs=""):
    """The body; `legs` (the legs' markup) is laid again over the seat of the
    hose, fading out toward the hips, so the thighs run on into it and meet
    at the crotch instead of stopping at its edge."""
    out = []
    tunic = linear([(0, "#7aa8f0"), (0.5, "#2f5ab8"), (1, "#142a6a")], 0, 0, 1, 0)
    sleeve = linear([(0, "#6a98e0"), (0.55, "#2a50a8"), (1, "#12265e")], 0, 0, 1, 0)
    hose = linear([(0, "#f06a6a"), (0.5, "#b8323e"), (1, "#5a1220")], 0, 0, 1, 0)
    # the arms, bent behind his back: the elbows a little out from the
    # sides, the hands clasped out of sight behind the small of the back
    for sh, el, wr in zip(ARM_SH, ARM_EL, ARM_WR):
        out.append(bent_arm(sh, el, wr, 8.4, 6.4))
    # the hose up to the waist, the doublet over them down to the belt
    t, j = torso(N, P, 18, hose, line=GOLD_DARK, lw=0.6, light=LIGHT, dark="#2a0410", k_dark=0.45)
    out.append(t)
    d, _ = torso_frame(N, P, 18)
    if legs:
        mk = uid("mk")
        fade = linear([(0, "#ffffff"), (1, "#000000")], 0, 150.5, 0, 158.5, user=True)
        defs_add(f'<mask id="{mk}" maskUnits="userSpaceOnUse" x="0" y="0" width="280" height="360">'
                 f'<rect x="0" y="0" width="280" height="360" fill="{fade}"/></mask>')
        out.append(f'<g mask="url(#{mk})">{legs}</g>')
    c = clip('<rect x="0" y="180" width="280" height="60"/>')
    out.append(f'<g clip-path="{c}">{torso(N, P, 18.6, tunic, line=CLOTH_LINE, lw=0.6, light=LIGHT, dark="#060c30", k_dark=0.5, rim="#ffe4b0")[0]}</g>')
    # puffed caps of the sleeves over the shoulders, lit from below
    for x, sg in ((125.5, -1), (152.5, 1)):
        cap = f"M{x - sg * 4},{211} C{x + sg * 2},{212} {x + sg * 7},{208} {x + sg * 7.5},{202} C{x + sg * 7},{197} {x + sg * 3},{195} {x - sg * 2},{196}Z"
        out.append(shape(cap, sleeve, CLOTH_LINE, 0.5))
        cc = clip(f'<path d="{cap}"/>')
        out.append(f'<g clip-path="{cc}">{soft(f"M{x - sg * 3},{211.5} C{x + sg * 3},{212} {x + sg * 7},{208} {x + sg * 7.6},{202}", "#ffd9a0", 2.0, 0.75, 0.6)}</g>')
        out.append(f'<path d="M{x + sg * 1},{197} C{x + sg * 4},{200} {x + sg * 4},{206} {x + sg * 1},{210}" fill="none" stroke="#060c30" stroke-width="0.6" opacity="0.5"/>')
    # the front of the doublet below the hem of the fallen skirt
    out.append(drape("M131,202 C131.5,205 132,207 132.5,209 M147,202 C146.5,205 146,207 145.5,209", "#060c30", "#cfe0ff", 1.2, 0.4))
    for k in range(2):
        out.append(f'<circle cx="139" cy="{f(204.2 + k * 3.8)}" r="0.9" fill="{GOLD_LIGHT}"/>')
    out.append(f'<path d="M131.5,211.4 C135,208.6 143,208.6 146.5,211.4" fill="none" stroke="{GOLD}" stroke-width="1.2"/>')
    # the seat of the hose, smooth over the hips, pulled into a few creases
    # where the thighs part
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">{soft("M131.5,159.5 C134,162.5 136.5,164 139,164.6 C141.5,164 144,162.5 146.5,160", "#2a0410", 2.4, 0.45, 1.0)}'
               f'{soft("M122,176.5 C132,179 146,179 156,176.5", "#2a0410", 3.2, 0.45, 1.4)}'
               f'{soft("M124,157 C123,163 122.6,170 122.8,176 M154,158 C155,164 155.4,170 155.2,176", "#ffc8a0", 1.4, 0.4, 0.7)}</g>')
    out.append(skirt())
    # the belt at the waist
    out.append(shape("M124.6,178.8 C132,181 146,181 153.4,178.8 L153.8,183.2 C146,185.4 132,185.4 124.2,183.2Z", gold_v(), GOLD_DEEP, 0.4))
    out.append('<path d="M124.4,182.8 C132,185 146,185 153.6,182.8" fill="none" stroke="#fff0c0" stroke-width="0.6" opacity="0.8"/>')
    out.append(f'<rect x="136.5" y="179.4" width="5" height="5" rx="0.8" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    return "".join(out)


def head():
    hx, hy = HEAD
    out = [neck_shaped(HEAD, HH, N, 6.4, light=LIGHT)]
    s = HH / 20
    # the face and the hair on the scalp, head down
    out.append(f'<g transform="rotate(180 {hx} {hy})">')
    out.append(face(hx, hy, HH, "front", "closed", lips="#a84a52", jaw="narrow", nose="long"))
    out.append(hair_front(hx, hy, HH, "part", HAIR_BLOND))
    out.append("</g>")
    # the hair falls from the crown toward the ground in one soft mass
    hair = linear([(0, "#f4d27a"), (0.55, HAIR_BLOND), (1, "#9a6424")])
    tips = []
    n = 7
    for i in range(n + 1):
        t = i / n
        x = hx - 8.6 * s + t * 17.2 * s
        y = hy + (11.5 + 7.5 * (1 - (2 * t - 1) ** 2)) * s + (1.2 * s if i % 2 else 0)
        tips.append((x, y))
    d = f"M{f(hx - 7.8 * s)},{f(hy + 1.5 * s)} C{f(hx - 8.8 * s)},{f(hy + 5 * s)} {f(hx - 9 * s)},{f(hy + 9 * s)} {f(tips[0][0])},{f(tips[0][1])} "
    for a, b in zip(tips, tips[1:]):
        m = ((a[0] + b[0]) / 2, max(a[1], b[1]) - 2.6 * s)
        d += f"Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])} "
    d += (f"C{f(hx + 9 * s)},{f(hy + 9 * s)} {f(hx + 8.8 * s)},{f(hy + 5 * s)} {f(hx + 7.8 * s)},{f(hy + 1.5 * s)} "
          f"C{f(hx + 6.5 * s)},{f(hy + 6.5 * s)} {f(hx + 3 * s)},{f(hy + 7.6 * s)} {f(hx)},{f(hy + 7.8 * s)} "
          f"C{f(hx - 3 * s)},{f(hy + 7.6 * s)} {f(hx - 6.5 * s)},{f(hy + 6.5 * s)} {f(hx - 7.8 * s)},{f(hy + 1.5 * s)}Z")
    out.append(shape(d, hair, "#7a4a18", 0.45))
    strands = []
    for k in range(6):
        x = hx - 6 * s + k * 2.4 * s
        strands.append(f"M{f(x)},{f(hy + 7.5 * s)} C{f(x + 0.4 * s)},{f(hy + 11 * s)} {f(x - 0.3 * s)},{f(hy + 14 * s)} {f(x + (k - 2.5) * 0.3 * s)},{f(hy + (16 + 2 * (1 - abs(k - 2.5) / 2.5)) * s)}")
    out.append(f'<path d="{" ".join(strands)}" fill="none" stroke="#8a5a1c" stroke-width="0.45" opacity="0.7"/>')
    # the hair is a mass, not a plate: shadow in its core near the scalp and
    # a few lit strands swinging over it
    cl = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{cl}"><ellipse cx="{f(hx + 3 * s)}" cy="{f(hy + 9 * s)}" rx="{f(5 * s)}" ry="{f(3 * s)}" fill="#7a4a18" opacity="0.45" filter="{blur(1.2)}"/>'
               f'<ellipse cx="{f(hx - 5 * s)}" cy="{f(hy + 12 * s)}" rx="{f(2.4 * s)}" ry="{f(5 * s)}" fill="#fff0c0" opacity="0.45" filter="{blur(1)}"/></g>')
    lit = []
    for k, x0 in enumerate((-6.6, -4.4, -1.2, 2.2, 5.4)):
        x = hx + x0 * s
        lit.append(f"M{f(x)},{f(hy + 6.5 * s)} C{f(x - 0.6 * s)},{f(hy + 10 * s)} {f(x + 0.6 * s)},{f(hy + 13 * s)} {f(x + (0.4 if k % 2 else -0.4) * s)},{f(hy + (15.5 + 1.5 * (k % 2)) * s)}")
    out.append(f'<path d="{" ".join(lit)}" fill="none" stroke="#fff4c8" stroke-width="0.4" stroke-linecap="round" opacity="0.6"/>')
    out.append(f'<path d="M{f(hx - 3 * s)},{f(hy + 8.4 * s)} C{f(hx - 3.4 * s)},{f(hy + 12 * s)} {f(hx - 2.6 * s)},{f(hy + 15 * s)} {f(hx - 2.4 * s)},{f(hy + 17 * s)}" fill="none" stroke="#fff4c8" stroke-width="0.7" opacity="0.75"/>')
    return "".join(out)


RP = dict(w=2.1, color="#dcc48e", dark="#5a4322", light="#fff6dc")


def binding_back():
    """The standing part of the rope, from the ankle up behind the foot to the
    beam, two turns round the beam and the knot on top."""
    x, y = ANKLE
    out = [rope([(x - 2.6, y + 3), (x - 3.4, y - 4), (x - 1.6, y - 11), (x - 0.2, y - 15.5)], **RP)]
    for bx in (x - 1.0, x + 3.4):
        out.append(rope([(bx - 2, 73.5), (bx, 65.5), (bx + 2.4, 57.5)], **RP))
    out.append(f'<ellipse cx="{f(x + 5.6)}" cy="56.6" rx="3.2" ry="2.4" fill="#c8ae78" stroke="#5a4322" stroke-width="0.5"/>')
    out.append(f'<path d="M{f(x + 3.6)},56.2 C{f(x + 5.6)},58.4 {f(x + 7.2)},57.6 {f(x + 8.4)},55.8" fill="none" stroke="#5a4322" stroke-width="0.5"/>')
    out.append(rope([(x + 8, 56), (x + 12, 53), (x + 15, 54), (x + 16.5, 58)], **RP))
    return "".join(out)


def binding_front():
    """Three turns round the ankle, each bowing toward us."""
    x, y = ANKLE
    out = []
    for k in range(3):
        yy = y + 2.6 + k * 2.5
        out.append(rope([(x - 4.6, yy - 1.2), (x, yy + 0.7), (x + 4.6, yy - 1.2)], **RP))
    return "".join(out)


def scene():
    out = [sky("#060a26", "#2a2c6e", "#7a5a9a", 18, 330, 0.5)]
    out.append(horizon_glow(322, "#e8a8a0", 0.45, 90))
    out.append(starfield(121, 20, 20, 260, 300, 60, big=2, avoid=lambda x, y: 60 < y < 80))
    out.append(mountains(324, [(44, 34), (84, 22), (206, 30), (246, 40)], linear([(0, "#8a80c0"), (1, "#2a2a5a")]), GOLD, None,
                         seed=12, spread=1.4, light="#f0c8c0", mist="#6a5a90"))
    gd = "M18,322 C80,312 200,312 262,322 L262,342 L18,342Z"
    out.append(ground(gd, "#3e5a48", "#0e1a16", 122, (18, 312, 262, 342), n=80, opacity=0.2, rim="#ffe0c0",
                      rim_d="M18,322 C80,312 200,312 262,322"))
    out.append(tree())
    out.append(binding_back())
    # the figure is drawn a little small and enlarged about the bound ankle
    ax, ay = ANKLE
    legs = legs_back() + leg_taut()
    fig = [halo(), legs, body(legs), binding_front(), head(),
           glow(HEAD[0], HEAD[1] - 14, 40, "#ffd890", 0.18)]
    out.append(f'<g transform="translate({ax},{ay}) scale({SCALE}) translate({-ax},{-ay})">' + "".join(fig) + "</g>")
    return "".join(out)
