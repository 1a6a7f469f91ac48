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
                    (84, 56, -60), (198, 56, 60), (131, 316, -70), (149, 322, 70), (131, 120, -60), (149, 110, 60)):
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


def halo_lit_leg(H, K, A, w, toe=1, reach=(0.0, 1.0)):
    """The light of the halo on a hanging leg: it fades the further the leg
    runs up from his head, and leaves a warm rim along each part's edge that
    faces down toward the halo. `reach` limits the rim to part of the leg
    (0 hip, 1 ankle)."""
    p, wid = leg_frame(H, K, A, w, toe)
    d = taper_path(p, wid, True)
    c = clip(f'<path d="{d}"/>')
    fall = linear([(0, "#12021e", 0.0), (0.45, "#12021e", 0.22), (1, "#12021e", 0.5)], 0, 165, 0, 85, user=True)
    out = [f'<path d="{d}" fill="{fall}"/>']
    rims = []
    # the thigh's rim stops short of the knee and the shin's starts past it,
    # so neither crosses the bend
    k_t = _lerp(p[1], p[2], 0.55)
    k_s = _lerp(p[2], p[3], 0.6)
    w_t = (wid[1] + wid[2]) / 2
    w_s = (wid[2] + wid[3]) / 2
    for seg, ws in (((p[0], p[1], k_t), (wid[0], wid[1], w_t)), ((k_s, p[3], p[4], p[5]), (w_s, wid[3], wid[4], wid[5]))):
        mid = seg[len(seg) // 2]
        u, _ = _unit2(seg[0], seg[-1])
        n = (-u[1], u[0])
        L = _toward_halo(mid)
        sg = 1 if n[0] * L[0] + n[1] * L[1] > 0 else -1
        rl = _offset(list(seg), [sg * x * 0.46 for x in ws])
        rims.append(f"M{f(rl[0][0])},{f(rl[0][1])} {_catmull(rl)}")
    out.append(soft(rims[0] if reach[1] < 0.5 else " ".join(rims[int(reach[0] >= 0.5):]), "#ffc890", 1.6, 0.7, 0.6))
    return f'<g clip-path="{c}">{"".join(out)}</g>'


def legs_back():
    """The free leg, bent behind the taut one: the thigh out to the side, the
    shin crossing behind the other knee, only the toes showing past it."""
    hose = linear([(0, "#f06a6a"), (0.5, "#b8323e"), (1, "#5a1220")], 0, 0, 1, 0)
    out = [leg((132.5, 158), (105, 131), (146, 123), 16, hose, GOLD_DARK, 0.5, LIGHT, toe=1, foot=None,
               dark="#2a0410", k_dark=0.45)]
    out.append(halo_lit_leg((132.5, 158), (105, 131), (146, 123), 16))
    out.append(foot_shaped((146, 123), -1, 18, 200, 1.0, "shoe", linear(SHOE_STOPS), SHOE_LINE))
    return "".join(out)


def leg_taut():
    hose = linear([(0, "#f06a6a"), (0.5, "#b8323e"), (1, "#5a1220")], 0, 0, 1, 0)
    out = [leg((145.5, 160), (145.8, 123), ANKLE, 16, hose, GOLD_DARK, 0.5, LIGHT, toe=1, foot=None,
               dark="#2a0410", k_dark=0.42, rim="#ffd8a0")]
    out.append(halo_lit_leg((145.5, 160), (145.8, 123), ANKLE, 16))
    # the bound foot, its sole to the sky, the toes relaxed
    out.append(foot_shaped((ANKLE[0] - 0.3, ANKLE[1] - 0.5), -1, 19, 196, 1.0, "shoe", linear(SHOE_STOPS, 0, 0, 1, 0), SHOE_LINE))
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


def body():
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
    fig = [halo(), legs_back(), leg_taut(), body(), binding_front(), head(),
           glow(HEAD[0], HEAD[1] - 14, 40, "#ffd890", 0.18)]
    out.append(f'<g transform="translate({ax},{ay}) scale({SCALE}) translate({-ax},{-ay})">' + "".join(fig) + "</g>")
    return "".join(out)
