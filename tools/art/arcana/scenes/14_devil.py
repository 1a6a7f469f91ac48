"""XV. The Devil: the horned goat-headed figure with bat wings seated on a
black block, lit from below by his torch and the glow of the ground;
inverted pentagram overhead, hand raised, torch turned down; the man and
woman chained loosely to the block, with horns and tails of their own."""
import math
import random

from lib import *
from lib import _catmull, _tongue, _offset, _lerp, _unit


def wings():
    out = []
    wg = linear([(0, "#4a3a5a"), (1, "#140c1c")])
    for sg in (-1, 1):
        d = (f"M{140+sg*10},128 C{140+sg*30},96 {140+sg*60},70 {140+sg*96},66 "
             f"C{140+sg*90},80 {140+sg*94},92 {140+sg*100},100 C{140+sg*88},102 {140+sg*84},110 {140+sg*86},122 "
             f"C{140+sg*74},120 {140+sg*66},128 {140+sg*66},140 C{140+sg*54},136 {140+sg*44},144 {140+sg*42},156 "
             f"C{140+sg*32},150 {140+sg*22},158 {140+sg*18},168Z")
        out.append(shape(d, wg, "#a04a5a", 0.7))
        out.append(f'<path d="{d}" fill="{radial([(0, "#c8384a", 0.35), (1, "#c8384a", 0)], 140, 130, 90, user=True)}"/>')
        out.append(rim_light(d, "#ff8a6a", "top", 1.6, 0.45))
        # the scalloped lower edge catching the crimson glow from below
        out.append(rim_light(d, "#ff5a3a", "bottom", 2.4, 0.55))
        for tx, ty in ((96, 66), (100, 100), (86, 122), (66, 140), (42, 156)):
            out.append(folds(f"M{140+sg*12},130 L{140+sg*tx},{ty}", "#a04a5a", 0.5, 0.7))
    return "".join(out)


# the torch below on the right and the crimson glow along the ground light the
# Devil from beneath: the undersides catch the light, the tops fall dark
UP = (0.45, 0.9)
TORCH = (178, 216)
SKIN_LIT, SKIN_MID, SKIN_DK = "#d8844e", "#5e3026", "#1a0a0c"
FUR_LIT, FUR_MID, FUR_DK = "#c07040", "#4a2e24", "#140a0a"
WARM = "#ffb070"


def underlit(x0, y0, x1, y1, lit=SKIN_LIT, mid=SKIN_MID, dk=SKIN_DK):
    """A fill that darkens upward: the body's top planes turned away from the
    light below."""
    return linear([(0, dk), (0.62, mid), (1, lit)], x0, y0, x1, y1, user=True)


def torch_warmth(d, k=0.55, r=95):
    """The orange of the torch thrown over a shape from below on the right."""
    return f'<path d="{d}" fill="{radial([(0, "#ff9a4a", k), (0.5, "#ff7a3a", k * 0.35), (1, "#ff7a3a", 0)], TORCH[0], TORCH[1], r, user=True)}"/>'


def tuft_path(x, y, dx, dy, L, w, curl=0.0):
    """A lock of fur from a base at (x, y), pointing along (dx, dy)."""
    nx, ny = -dy, dx
    tip = (x + dx * L + nx * curl, y + dy * L + ny * curl)
    a = (x + nx * w, y + ny * w)
    b = (x - nx * w, y - ny * w)
    m1 = (x + dx * L * 0.55 + nx * (w * 0.8 + curl * 0.4), y + dy * L * 0.55 + ny * (w * 0.8 + curl * 0.4))
    m2 = (x + dx * L * 0.55 - nx * (w * 0.5 - curl * 0.4), y + dy * L * 0.55 - ny * (w * 0.5 - curl * 0.4))
    return (f"M{f(a[0])},{f(a[1])} Q{f(m1[0])},{f(m1[1])} {f(tip[0])},{f(tip[1])} "
            f"Q{f(m2[0])},{f(m2[1])} {f(b[0])},{f(b[1])}Z")


def fringe(points, seed, L, w, fill, down=(0, 1), jitter=0.35):
    """A row of locks hanging from the points: a shaggy edge."""
    rnd = random.Random(seed)
    out = []
    for x, y in points:
        a = math.atan2(down[1], down[0]) + rnd.uniform(-jitter, jitter)
        out.append(tuft_path(x, y, math.cos(a), math.sin(a), L * rnd.uniform(0.7, 1.2), w * rnd.uniform(0.8, 1.2), rnd.uniform(-1.2, 1.2)))
    return f'<path d="{" ".join(out)}" fill="{fill}"/>'


def strands(d, seed, box, n, lay=(0.1, 1), L=(2.5, 5.0), light=UP, lit=FUR_LIT, dk="#0a0404", width=0.45):
    """Coarse hair inside a shape: dark strands everywhere and lit ones
    growing stronger toward the lit side."""
    x0, y0, x1, y1 = box
    cx, cy, R = (x0 + x1) / 2, (y0 + y1) / 2, max(x1 - x0, y1 - y0) / 2
    rnd = random.Random(seed)
    c = clip(f'<path d="{d}"/>')
    dark_, lit_ = [], []
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        a = math.atan2(lay[1], lay[0]) + rnd.uniform(-0.4, 0.4)
        l = rnd.uniform(*L)
        seg = f"M{f(x)},{f(y)} q{f(math.cos(a) * l * 0.5 + rnd.uniform(-0.6, 0.6))},{f(math.sin(a) * l * 0.5)} {f(math.cos(a) * l)},{f(math.sin(a) * l)}"
        t = ((x - cx) * light[0] + (y - cy) * light[1]) / R
        if rnd.random() < 0.5 + 0.3 * t:
            lit_.append((t, seg))
        else:
            dark_.append(seg)
    out = [f'<g clip-path="{c}">', f'<path d="{" ".join(dark_)}" fill="none" stroke="{dk}" stroke-width="{width}" stroke-linecap="round" opacity="0.55"/>']
    for lo, hi, op in ((-9, -0.2, 0.12), (-0.2, 0.3, 0.3), (0.3, 9, 0.6)):
        segs = [s_ for t, s_ in lit_ if lo <= t < hi]
        if segs:
            out.append(f'<path d="{" ".join(segs)}" fill="none" stroke="{lit}" stroke-width="{width}" stroke-linecap="round" opacity="{op}"/>')
    out.append("</g>")
    return "".join(out)


def horn(sg, hx):
    """A ridged goat horn rising from the brow, sweeping out and curling down
    at its tip."""
    P = [(hx + sg * 5.5, 86), (hx + sg * 8, 78), (hx + sg * 13.5, 71.5), (hx + sg * 21, 68.5), (hx + sg * 28.5, 70.5),
         (hx + sg * 32.5, 76.5), (hx + sg * 31, 82.5), (hx + sg * 27, 84)]
    W = [7.4, 6.8, 6.0, 5.2, 4.4, 3.5, 2.5, 1.3]
    d = taper_path(P, W, True)
    g = linear([(0, "#4a3a2c"), (0.5, "#9a8668"), (1, "#f0dcb0")], 0, 66, 0, 88, user=True)
    out = [shape(d, g, "#1a120c", 0.45)]
    c = clip(f'<path d="{d}"/>')
    # ridges round the horn, closer together toward the tip
    rid = []
    for x, y, tx, ty in sample_curve(P, 2.1)[1:-2]:
        nx, ny = -ty, tx
        i = min(range(len(P)), key=lambda k: (P[k][0] - x) ** 2 + (P[k][1] - y) ** 2)
        w = W[i] * 0.6
        rid.append(f"M{f(x + nx * w + tx * 0.5)},{f(y + ny * w + ty * 0.5)} Q{f(x + tx * 1.2)},{f(y + ty * 1.2)} {f(x - nx * w + tx * 0.5)},{f(y - ny * w + ty * 0.5)}")
    out.append(f'<g clip-path="{c}"><path d="{" ".join(rid)}" fill="none" stroke="#2a1e14" stroke-width="0.5" opacity="0.6"/>')
    out.append(f'<path d="{taper_path(_offset(P, [sg * -w * 0.3 for w in W]), [w * 0.35 for w in W], True)}" fill="#ffd8a0" opacity="0.35" filter="{blur(0.6)}"/></g>')
    return "".join(out)


def goat_head(hx):
    """The goat's head seen from the front: a broad brow between the horns,
    the long face narrowing to a soft muzzle with flared nostrils, slanted
    eyes with bar pupils, drooping ears and a tuft of beard."""
    out = []
    # drooping ears, behind the face
    for sg in (-1, 1):
        e = (f"M{hx+sg*11},{91} C{hx+sg*17},{90} {hx+sg*24},{94} {hx+sg*28},{101} "
             f"C{hx+sg*22},{102.5} {hx+sg*16},{100} {hx+sg*11},{98}Z")
        out.append(shape(e, linear([(0, "#241412"), (1, "#7a4a34")], 0, 90, 0, 102, user=True), "#120808", 0.45))
        out.append(f'<path d="M{hx+sg*13},{94.5} C{hx+sg*18},{94.5} {hx+sg*22},{97} {hx+sg*25},{100}" fill="none" stroke="#8a4a3a" stroke-width="1.3" opacity="0.6" filter="{blur(0.4)}"/>')
    for sg in (-1, 1):
        out.append(horn(sg, hx))
    face = (f"M{hx},81 C{hx+7},81 {hx+13.5},84 {hx+14},90 C{hx+14.5},95 {hx+12},99 {hx+10},102.5 "
            f"C{hx+8},106.5 {hx+7},111 {hx+7.2},115 C{hx+7.4},119.5 {hx+4},122 {hx},122 "
            f"C{hx-4},122 {hx-7.4},119.5 {hx-7.2},115 C{hx-7},111 {hx-8},106.5 {hx-10},102.5 "
            f"C{hx-12},99 {hx-14.5},95 {hx-14},90 C{hx-13.5},84 {hx-7},81 {hx},81Z")
    out.append(shape(face, linear([(0, "#1e100e"), (0.45, "#4a2c22"), (1, "#a86a48")], 0, 81, 0, 122, user=True), "#120808", 0.5))
    c = clip(f'<path d="{face}"/>')
    out.append(f'<g clip-path="{c}">')
    out.append(torch_warmth(face, 0.5, 60))
    # hair on the face lies down the long nose and out over the cheeks
    out.append(strands(face, 41, (hx - 15, 81, hx + 15, 122), 90, (0, 1), (1.6, 3.2), lit="#d89060", width=0.35))
    # the bony ridge of the nose, dark on top, its underside catching the light
    out.append(soft(f"M{hx},88 L{hx},110", "#0e0606", 3.2, 0.35, 1.0))
    out.append(soft(f"M{hx-5.5},104 C{hx-6},109 {hx-5.8},113 {hx-5},116 M{hx+5.5},104 C{hx+6},109 {hx+5.8},113 {hx+5},116", "#0e0606", 1.4, 0.45, 0.6))
    # the muzzle: a rounded lit pad
    out.append(f'<ellipse cx="{hx}" cy="116.5" rx="6.4" ry="5" fill="{radial([(0, "#d89a70"), (0.7, "#8a5038"), (1, "#8a5038", 0)], 0.55, 0.75, 0.6)}" opacity="0.9"/>')
    # lower cheeks and jaw caught from below on the right
    out.append(soft(f"M{hx+13},95 C{hx+11},100 {hx+8.5},104 {hx+7.6},110", "#ffb070", 1.6, 0.55, 0.5))
    out.append(soft(f"M{hx-13},95 C{hx-11},100 {hx-8.5},104 {hx-7.6},110", "#c84a3a", 1.2, 0.35, 0.5))
    # heavy brows throwing the eye sockets into shade
    out.append(f'<ellipse cx="{hx-6.5}" cy="94" rx="5.5" ry="3.6" fill="#0a0404" opacity="0.45" filter="{blur(0.9)}"/>')
    out.append(f'<ellipse cx="{hx+6.5}" cy="94" rx="5.5" ry="3.6" fill="#0a0404" opacity="0.45" filter="{blur(0.9)}"/>')
    out.append("</g>")
    # nostrils: two flared commas, and the cleft running down to the lip
    for sg in (-1, 1):
        out.append(f'<path d="M{hx+sg*1.4},113.2 C{hx+sg*3.4},112.2 {hx+sg*4.8},113.2 {hx+sg*4.4},115.2 C{hx+sg*4},116.4 {hx+sg*2.8},116 {hx+sg*2.6},115 C{hx+sg*2.4},114.2 {hx+sg*2},113.8 {hx+sg*1.4},113.2Z" fill="#0e0404"/>')
        out.append(f'<path d="M{hx+sg*2.8},116.6 C{hx+sg*4},116.8 {hx+sg*4.8},116.2 {hx+sg*5},115.2" fill="none" stroke="#f0b080" stroke-width="0.4" opacity="0.7"/>')
    out.append(f'<path d="M{hx},116 L{hx},118.6 M{hx-3.6},119 C{hx-2},120 {hx-0.8},119.4 {hx},118.6 C{hx+0.8},119.4 {hx+2},120 {hx+3.8},118.8" fill="none" stroke="#140606" stroke-width="0.5" stroke-linecap="round"/>')
    # the eyes slanting up to the temples, amber, with the goat's bar pupils
    for sg in (-1, 1):
        i0, o0 = (hx + sg * 3.6, 97.2), (hx + sg * 11.2, 92.4)
        eye = (f"M{f(i0[0])},{f(i0[1])} Q{f(hx + sg * 7)},{f(92.4)} {f(o0[0])},{f(o0[1])} "
               f"Q{f(hx + sg * 8.4)},{f(97.6)} {f(i0[0])},{f(i0[1])}Z")
        out.append(glow(hx + sg * 7.3, 95, 5, "#ffb23a", 0.45))
        out.append(f'<path d="{eye}" fill="{linear([(0, "#ffe27a"), (1, "#e0781a")], 0, 92, 0, 98, user=True)}" stroke="#0a0404" stroke-width="0.55"/>')
        out.append(f'<path d="M{f(hx + sg * 5.6)},{f(95.6)} L{f(hx + sg * 9)},{f(94.2)}" stroke="#0a0404" stroke-width="1.0" stroke-linecap="round"/>')
        # the brow ridge: a hard dark line angled down toward the nose
        out.append(f'<path d="M{f(hx + sg * 2.6)},{f(95.4)} Q{f(hx + sg * 7)},{f(90.2)} {f(hx + sg * 13)},{f(89.4)}" fill="none" stroke="#0a0404" stroke-width="1.1" stroke-linecap="round"/>')
    # a tuft of coarse hair on the crown between the horns
    out.append(fringe([(hx - 5, 84), (hx - 2, 83), (hx + 1, 83), (hx + 4, 84)], 7, 5.5, 1.3, "#241412", (0, 1), 0.3))
    out.append(rim_light(face, WARM, "right", 1.8, 0.75))
    # the beard hanging from the chin
    bd = f"M{hx-5},118 C{hx-6},125 {hx-3},132 {hx-0.5},139 C{hx+0.5},134 {hx+1.5},136 {hx+2},133 C{hx+4},128 {hx+5.5},124 {hx+5},118Z"
    out.append(shape(bd, linear([(0, "#3a2418"), (1, "#a8703c")], 0, 118, 0, 139, user=True), "#120808", 0.4))
    out.append(strands(bd, 43, (hx - 6, 118, hx + 6, 139), 40, (0, 1), (3, 6), lit="#f0b070", width=0.4))
    out.append(rim_light(bd, WARM, "right", 1.4, 0.8))
    return "".join(out)


def arm_frame(S, E, W_, w):
    """The centre line and widths of a heavy arm through these joints: the
    biceps bulging on the inside of the upper arm, the forearm swelling
    below the elbow and slimming to the wrist (as lib.arm() builds it)."""
    ux, uy = E[0] - S[0], E[1] - S[1]
    vx, vy = W_[0] - E[0], W_[1] - E[1]
    inner = 1 if ux * vy - uy * vx > 0 else -1
    Lu = math.hypot(ux, uy) or 1
    Lv = math.hypot(vx, vy) or 1
    nu = (-uy / Lu, ux / Lu)
    nv = (-vy / Lv, vx / Lv)
    u1 = _lerp(S, E, 0.42)
    u1 = (u1[0] + nu[0] * inner * w * 0.06, u1[1] + nu[1] * inner * w * 0.06)
    f1 = _lerp(E, W_, 0.3)
    f1 = (f1[0] - nv[0] * inner * w * 0.05, f1[1] - nv[1] * inner * w * 0.05)
    return [S, u1, E, f1, _lerp(E, W_, 0.7), W_], [w * 1.12, w * 0.98, w * 0.74, w * 0.84, w * 0.66, w * 0.52], inner


# the Devil's bare skin: a warm core shadow, crimson light reflected up from
# the ground into it, a dull highlight and the torch's rim
SCULPT_DEVIL = dict(fit=0.95, core_off=0.2, core_w=0.42, core_op=0.55, refl="#d0483a", refl_op=0.3,
                    hi_w=0.2, hi="#ffc890", hi_op=0.3, edge_op=0.85)


def devil_arm(S, E, W_, w, y0, y1, fill, hand_pose, hand_s, hand_rot, hand_fill, hand_mirror=False, split=False):
    """A heavy arm lit from below, modelled a segment at a time so each
    half takes the light on its own side: the top planes sunk into the dark,
    the torch's warmth over the lower side, and the hand.  With `split` the
    forearm, sharply folded up, is drawn as its own form over the upper arm."""
    P, W, inner = arm_frame(S, E, W_, w)
    parts = [(P[:3], W[:3]), (P[2:], W[2:])] if split else [(P, W)]
    out = []
    for k, (pp, ww) in enumerate(parts):
        d = taper_path(pp, ww, True)
        c = clip(f'<path d="{d}"/>')
        out.append(shape(d, fill, "#1a0a0a", 0.45))
        if split:
            out.append(sculpt(pp, ww, UP, WARM, "#0a0306", 1.0, SCULPT_DEVIL))
        else:
            out.append(sculpt(P[:3], W[:3], UP, WARM, "#0a0306", 1.0, SCULPT_DEVIL))
            out.append(sculpt(P[2:], W[2:], UP, WARM, "#0a0306", 1.0, SCULPT_DEVIL))
        out.append(f'<path d="{d}" fill="{linear([(0, "#0a0306", 0.55), (1, "#0a0306", 0.0)], 0, y0, 0, y1, user=True)}" clip-path="{c}"/>')
        out.append(f'<g clip-path="{c}">{torch_warmth(d, 0.4, 80)}</g>')
    if split:
        return "".join(out) + hand_shaped(W_[0], W_[1], hand_rot, hand_s, hand_pose, hand_fill, "#1a0a0a", hand_mirror, 0.4)
    # the crease inside the elbow
    (ux, uy), _ = _unit(S, E)
    (vx, vy), _ = _unit(E, W_)
    na = (-(uy + vy) / 2 * inner, (ux + vx) / 2 * inner)
    ci = (E[0] + na[0] * w * 0.24, E[1] + na[1] * w * 0.24)
    out.append(soft(f"M{f(ci[0] - ux * w * 0.25)},{f(ci[1] - uy * w * 0.25)} Q{f(ci[0])},{f(ci[1])} {f(ci[0] + vx * w * 0.25)},{f(ci[1] + vy * w * 0.25)}", "#0a0306", 1.0, 0.5, 0.4))
    if hand_pose == "fist":
        out.append(fist(W_, hand_rot, hand_s, hand_fill))
    else:
        out.append(hand_shaped(W_[0], W_[1], hand_rot, hand_s, hand_pose, hand_fill, "#1a0a0a", hand_mirror, 0.4))
    return "".join(out)


def fist_frame(W_, rot, s):
    """Where the rod held by fist() crosses it, the rod's direction, and the
    direction from the wrist into the hand."""
    a = math.radians(rot)
    n = (-math.sin(a), math.cos(a))
    t = (math.cos(a), math.sin(a))
    return (W_[0] + n[0] * 6.0 * s, W_[1] + n[1] * 6.0 * s), t, n


def fist(W_, rot, s, fill):
    """A heavy clawed fist closed round a rod: the back of the hand from the
    wrist, the four curled fingers stacked along the rod with their
    knuckles toward us, the thumb locked over the top."""
    G, t, n = fist_frame(W_, rot, s)

    def L(a, b):  # a along the rod, b from the wrist into the hand
        return (G[0] + t[0] * a * s + n[0] * b * s, G[1] + t[1] * a * s + n[1] * b * s)

    out = []
    # the back of the hand, from the wrist down to the knuckles
    bk = [L(-1.9, -6.0), L(-2.6, -3.0), L(-2.9, 0.6), L(2.5, 1.2), L(2.6, -3.0), L(1.9, -6.0)]
    out.append(shape("M" + pts(bk) + "Z", fill, "#1a0a0a", 0.45))
    # the curled fingers, one above another along the rod
    for a in (-1.9, -0.65, 0.6, 1.85):
        fd = taper_path([L(a, -0.3), L(a, 1.6), L(a - 0.05, 3.0)], [1.35 * s, 1.3 * s, 1.1 * s], True)
        out.append(shape(fd, fill, "#1a0a0a", 0.4))
        tip = L(a + 0.05, 3.1)
        out.append(f'<circle cx="{f(tip[0])}" cy="{f(tip[1])}" r="{f(0.38 * s)}" fill="#140808"/>')
    # the knuckles catching the torchlight below
    kn = [L(a, 0.0) for a in (-1.9, -0.65, 0.6, 1.85)]
    out.append(f'<path d="M{f(kn[0][0])},{f(kn[0][1])} {catmull(kn)}" fill="none" stroke="#ffb070" stroke-width="{f(0.35 * s)}" stroke-linecap="round" opacity="0.5" filter="{blur(0.3)}"/>')
    # the thumb over the top of the grip
    th = taper_path([L(-2.2, -4.2), L(-3.2, -1.4), L(-2.8, 1.4)], [1.7 * s, 1.5 * s, 1.2 * s], True)
    out.append(shape(th, fill, "#1a0a0a", 0.4))
    return "".join(out)


def devil():
    out = []
    hx = 140
    skin_g = underlit(0, 104, 0, 206)
    hand_g = linear([(0, "#3a1a16"), (0.6, "#7a4030"), (1, "#c07a52")], 0, 0, 0.7, 1)
    # the raised right arm, behind the shoulder it grows from: upper arm out
    # to the elbow, forearm up, the open palm turned toward us
    rA = ((107, 137), (89, 162), (95, 130))
    out.append(devil_arm(*rA, 17, 104, 172, underlit(0, 104, 0, 176), "open", 2.6, 175, hand_g, True, split=True))
    out.append(saturn_sign(95.6, 121.4, 7.2, -4))
    # the left arm, lowered with the torch
    larm = dict(fill=underlit(0, 118, 0, 200), hand_pose="fist", hand_s=2.5, hand_rot=60, hand_fill=hand_g)
    lA = ((173, 137), (190, 163), (179, 188))
    out.append(devil_arm(*lA, 17, 120, 200, **larm))
    # the torchlight spreading behind and around the lower body
    out.append(glow(TORCH[0], TORCH[1] - 4, 55, "#ff7a2a", 0.45))
    # the shaggy goat legs: the thighs spread forward over the block, the
    # folded shanks coming down to the hooves planted on its top
    fur_g = underlit(0, 190, 0, 232, FUR_LIT, FUR_MID, FUR_DK)
    legs_back = []
    for sg in (-1, 1):
        sp = [(hx + sg * 39, 211), (hx + sg * 38, 219.5), (hx + sg * 34.5, 228.5)]
        sw = [16, 11, 8]
        sd = taper_path(sp, sw, True)
        o = [shape(sd, fur_g, "#0a0404", 0.4), torch_warmth(sd, 0.5, 60),
             strands(sd, 51 + sg, (hx + sg * 38 - 10, 204, hx + sg * 38 + 10, 232), 60, (sg * 0.15, 1), (2.5, 4.5)),
             form_shade(sp, sw, sd, UP, "#050202", None, 0.45, 0)]
        # the long hair of the shank hanging over the pastern
        o.append(fringe([(hx + sg * (31 + k * 1.8), 225.5 + k * 0.3) for k in range(4)], 63 + sg, 3.4, 1.0, fur_g, (sg * 0.2, 1)))
        legs_back.append("".join(o))
    out.extend(legs_back)
    # hooves: black and cloven, their soles sunk into the stone, cracks
    # spreading from them over the top of the block
    for sg in (-1, 1):
        x = hx + sg * 34.5
        out.append(f'<path d="M{x - sg * 7},231.4 L{x - sg * 13},232.4 M{x - sg * 3},232.4 L{x - sg * 6},234.2 M{x + sg * 2},232.6 L{x + sg * 3},234" stroke="#06040a" stroke-width="0.6" stroke-linecap="round"/>')
        out.append(f'<ellipse cx="{x - 4}" cy="232.6" rx="11" ry="1.8" fill="#020104" opacity="0.7" filter="{blur(0.9)}"/>')
        hf = (f"M{x - 4.4},224.6 L{x + 4.4},224.6 C{x + 5.8},227 {x + 7},229.4 {x + 6.8},231.4 C{x + 6.4},232.4 {x + 2},232.4 {x + 0.8},231.6 "
              f"L{x},228.2 L{x - 0.8},231.6 C{x - 2},232.4 {x - 6.4},232.4 {x - 6.8},231.4 C{x - 7},229.4 {x - 5.8},227 {x - 4.4},224.6Z")
        out.append(shape(hf, linear([(0, "#3a3040"), (0.5, "#140e16"), (1, "#050306")], 0, 0, 1 if sg < 0 else -1, 0), "#06040a", 0.5))
        out.append(f'<path d="M{x + 3.8},226.6 C{x + 5.2},228.4 {x + 5.8},230 {x + 6},231.6" fill="none" stroke="#ffb070" stroke-width="0.6" opacity="{0.8 if sg > 0 else 0.35}"/>')
        # the stone rising over the hoof's rim
        out.append(f'<path d="M{x - 8},232 C{x - 6},230.2 {x - 3},231 {x},230.8 C{x + 3},231 {x + 6},230.2 {x + 8},232 L{x + 8},233.6 L{x - 8},233.6Z" fill="#2a2438" opacity="0.95"/>')
    # the body in one piece: thick neck, heavy trapezius, rounded deltoids,
    # a barrel chest and the belly bulging below it
    body = ("M129,100 C128,109 123,115 113,119 C105,122 99,126 97,133 C94,141 96,149 101,154 "
            "C104,156 108,155 110,153 C106,160 105,168 106,175 C107,182 110,186 111,190 "
            "C110,197 115,203 124,205.5 C132,207 148,207 156,205.5 C165,203 170,197 169,190 "
            "C170,186 173,182 174,175 C175,168 174,160 170,153 C172,155 176,156 179,154 "
            "C184,149 186,141 183,133 C181,126 175,122 167,119 C157,115 152,109 151,100Z")
    out.append(shape(body, skin_g, "#1a0a0a", 0.55))
    c = clip(f'<path d="{body}"/>')
    out.append(f'<g clip-path="{c}">')
    out.append(torch_warmth(body, 0.42, 100))
    # the left side turns away into shadow
    out.append(shade(body, "left", 0.45, "#0a0306", 0.45))
    # deltoids: dark tops, lit undersides
    for sg in (-1, 1):
        x = hx + sg * 40
        out.append(soft(f"M{x - sg * 1},{134} C{x + sg * 3},{139} {x + sg * 3},{146} {x - sg * 1},{152}", "#f0a070" if sg > 0 else "#a04030", 2.4, 0.6 if sg > 0 else 0.4, 1.0))
        out.append(soft(f"M{x - sg * 14},{121} C{x - sg * 8},{123} {x - sg * 3},{125} {x + sg * 1},{130}", "#0a0306", 3.4, 0.5, 1.4))
        # the hollow between deltoid and chest
        out.append(soft(f"M{hx + sg * 25},{133} C{hx + sg * 27},{139} {hx + sg * 28},{145} {hx + sg * 29},{150}", "#0a0306", 2, 0.45, 1.0))
    # pectorals: heavy slabs, shadowed above, their lower edges lit
    for sg in (-1, 1):
        pe = (f"M{hx + sg * 1},{128} C{hx + sg * 10},{126} {hx + sg * 22},{128} {hx + sg * 27},{134} "
              f"C{hx + sg * 29},{142} {hx + sg * 26},{150} {hx + sg * 17},{152} C{hx + sg * 9},{153} {hx + sg * 3},{151} {hx + sg * 1},{147}Z")
        wl = "#ffa060" if sg > 0 else "#d85a3a"
        out.append(f'<path d="{pe}" fill="{linear([(0, "#0a0306", 0.45), (0.55, "#0a0306", 0), (1, wl, 0.4 if sg > 0 else 0.22)], 0, 126, 0, 153, user=True)}" filter="{blur(0.8)}"/>')
        # the crease where the pectoral's lower edge meets the ribs
        out.append(soft(f"M{hx + sg * 3},{151} C{hx + sg * 8},{154.5} {hx + sg * 19},{154.5} {hx + sg * 26.5},{147}", "#0a0306", 1.1, 0.55, 0.45))
        # collarbones under the neck's shadow
        out.append(soft(f"M{hx + sg * 3},{124} C{hx + sg * 10},{122} {hx + sg * 18},{123} {hx + sg * 24},{126}", "#0a0306", 1.4, 0.5, 0.5))
    # the cords of the thick neck running from behind the jaw down to the
    # pit of the throat, their lower ends catching the light
    for sg in (-1, 1):
        out.append(soft(f"M{hx + sg * 11},{104} C{hx + sg * 9},{111} {hx + sg * 5},{117} {hx + sg * 2.5},{122}", "#0a0306", 1.6, 0.45, 0.7))
        out.append(soft(f"M{hx + sg * 13},{108} C{hx + sg * 11.5},{113} {hx + sg * 8},{118} {hx + sg * 5},{122}", "#ffa060" if sg > 0 else "#c0503a", 1.0, 0.35 if sg > 0 else 0.2, 0.5))
    # the sternum and the neck's shadow falling up over the throat
    out.append(soft(f"M{hx},122 L{hx},149", "#0a0306", 1.6, 0.35, 0.8))
    out.append(f'<ellipse cx="{hx}" cy="112" rx="13" ry="10" fill="#0a0306" opacity="0.35" filter="{blur(2)}"/>')
    # the ribs at the sides
    for sg in (-1, 1):
        for k in range(3):
            y = 158 + k * 6
            out.append(soft(f"M{hx + sg * 28},{y} C{hx + sg * 25},{y + 2} {hx + sg * 23},{y + 4} {hx + sg * 22},{y + 6}", "#0a0306", 1.1, 0.3, 0.5))
    # the belly: one great rounded mass, shadowed where it leaves the chest,
    # its lower half full in the light from below
    bel = f"M{hx - 25},162 C{hx - 30},176 {hx - 26},196 {hx},200 C{hx + 26},196 {hx + 30},176 {hx + 25},162 C{hx + 14},156 {hx - 14},156 {hx - 25},162Z"
    out.append(f'<path d="{bel}" fill="{radial([(0, "#ffb070", 0.5), (0.55, "#e0804a", 0.2), (1, "#e0804a", 0)], hx + 8, 196, 34, user=True)}"/>')
    out.append(soft(f"M{hx - 24},163 C{hx - 12},158 {hx + 12},158 {hx + 24},163", "#0a0306", 3.2, 0.4, 1.6))
    out.append(soft(f"M{hx - 26},170 C{hx - 29},182 {hx - 24},194 {hx - 12},199", "#0a0306", 2.6, 0.35, 1.4))
    out.append(soft(f"M{hx + 26},170 C{hx + 29},182 {hx + 24},194 {hx + 12},199", "#ffc080", 1.8, 0.5, 0.8))
    out.append(soft(f"M{hx},154 L{hx},176", "#0a0306", 1.2, 0.3, 0.7))
    out.append(f'<ellipse cx="{hx}" cy="181" rx="1.3" ry="1.7" fill="#1a0808" opacity="0.8" filter="{blur(0.3)}"/>')
    out.append(f'<path d="M{hx - 1.2},182.4 C{hx - 0.4},183.3 {hx + 0.4},183.3 {hx + 1.2},182.4" fill="none" stroke="#ffc080" stroke-width="0.4" opacity="0.5"/>')
    # coarse hair over the chest and down the belly
    out.append(strands(body, 47, (hx - 10, 130, hx + 10, 186), 22, (0, 1), (1.6, 3.2), lit="#e09a6a", width=0.3))
    out.append("</g>")
    out.append(rim_light(body, WARM, "right", 2.6, 0.9))
    out.append(rim_light(body, "#ff7a4a", "bottom", 2.2, 0.6))
    # the goat's half: shaggy fur from the hips down, the thighs spread
    # forward over the block and the knees toward us; the tops of the thighs
    # turned up into the dark, the knees and undersides in the light
    rnd = random.Random(59)
    waist = [(109 + k * 2.5, 196.5 - 2.6 * math.sin(math.pi * k / 25) + rnd.uniform(-0.7, 0.7)) for k in range(25)]
    lap = ("M" + " L".join(f"{f(x)},{f(y)}" for x, y in waist) +
           " C176,200 182,203 186,207 C190,210.5 189,215.5 183,217 C176,218.5 166,216 158,212.5 "
           "C151,209 145,207.5 140,207.5 C135,207.5 129,209 122,212.5 C114,216 104,218.5 97,217 "
           "C91,215.5 90,210.5 94,207 C98,203 104,200 109,196.5Z")
    out.append(shape(lap, underlit(0, 194, 0, 226, FUR_LIT, FUR_MID, FUR_DK), "#0a0404", 0.45))
    cl = clip(f'<path d="{lap}"/>')
    out.append(f'<g clip-path="{cl}">')
    for sg in (-1, 1):
        kx = hx + sg * 36
        # the round of each thigh coming toward us, lit on its underside
        out.append(f'<ellipse cx="{kx + sg * 2}" cy="214" rx="15" ry="7" fill="{radial([(0, "#ff9a5a" if sg > 0 else "#e0603a", 0.55 if sg > 0 else 0.35), (1, "#ff9a5a", 0)], 0.5, 0.8, 0.6)}"/>')
        # the hair lying along the thigh, out toward the knee
        td = f"M{hx + sg * 4},{190} L{hx + sg * 50},{190} L{hx + sg * 50},{228} L{hx + sg * 4},{228}Z"
        ct = clip(f'<path d="{td}"/>')
        out.append(f'<g clip-path="{ct}">' + strands(lap, 53 + sg, (min(hx + sg * 4, hx + sg * 48), 192, max(hx + sg * 4, hx + sg * 48), 226), 150, (sg * 0.8, 0.6), (3, 5.5)) + "</g>")
    # the deep fold between the thighs, and their tops sinking into shadow
    out.append(soft(f"M{hx},197 C{hx - 0.5},201 {hx},205 {hx},209", "#050202", 4, 0.6, 1.6))
    out.append(soft(f"M{hx - 26},199 C{hx - 14},201 {hx - 6},203 {hx - 2},206 M{hx + 26},199 C{hx + 14},201 {hx + 6},203 {hx + 2},206", "#050202", 3, 0.35, 1.5))
    out.append(torch_warmth(lap, 0.4, 60))
    out.append("</g>")
    out.append(rim_light(lap, WARM, "bottom", 1.6, 0.6))
    out.append(rim_light(lap, "#ff9a5a", "right", 2, 0.6))
    # the hair of the belly running down into the fur, which grows up over
    # the skin in locks
    out.append(fringe(waist[1:-1:2], 60, 3.0, 1.3, underlit(0, 188, 0, 200, FUR_LIT, FUR_MID, FUR_DK), (0, -1), 0.6))
    out.append(strands("M100,199 L100,186 L180,186 L180,199Z", 58, (104, 188, 176, 198), 90, (0, -1), (2.5, 5), lit="#d89060", dk="#1a0c0a", width=0.45))
    # the torch held down in the left fist, its head to the ground
    (gx, gy), td_, _ = fist_frame(lA[2], 60, 2.5)
    top_ = (gx - td_[0] * 14, gy - td_[1] * 14)
    end = (gx + td_[0] * 21, gy + td_[1] * 21)
    out.append(f'<path d="M{f(top_[0])},{f(top_[1])} L{f(end[0])},{f(end[1])}" stroke="#1a0c06" stroke-width="4.4" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(top_[0])},{f(top_[1])} L{f(end[0])},{f(end[1])}" stroke="{linear([(0, "#5a3a20"), (1, "#d8a070")], 0, 0, 1, 0)}" stroke-width="3.2" stroke-linecap="round"/>')
    # its pitch-soaked head
    # the fist over the shaft: the same arm again, only where it crosses the
    # thigh and the torch
    cl2 = clip('<path d="M160,176 L230,176 L230,240 L160,240Z"/>')
    out.append(f'<g clip-path="{cl2}">{devil_arm(*lA, 17, 120, 200, **larm)}</g>')
    fx, fy = end[0] + td_[0] * 2.5, end[1] + td_[1] * 2.5
    out.append(fire(fx, fy + 2.5, 6, 22, 21, 5, lean=-0.08, glow_scale=1.1))
    # its pitch-soaked head, glowing through the flame that wraps it
    hr = math.degrees(math.atan2(td_[1], td_[0])) - 90
    out.append(f'<ellipse cx="{f(fx)}" cy="{f(fy)}" rx="3.1" ry="4.2" transform="rotate({f(hr)} {f(fx)} {f(fy)})" fill="{radial([(0, "#ffd070"), (0.5, "#c8400e"), (1, "#3a1206")], 0.5, 0.75, 0.6)}" stroke="#2a0e04" stroke-width="0.4"/>')
    out.append(f'<path d="{_tongue(fx + 0.6, fy + 3, 2.6, 9, -0.6, 0.8)}" fill="{linear([(0, "#fff0b0"), (1, "#ff8a20")], 0, fy - 6, 0, fy + 3, user=True)}" opacity="0.9"/>')
    out.append(embers(141, fx - 10, 150, fx + 14, fy - 10, 14, rmax=1.0))
    # the neck rises into the head; then the head itself
    out.append(f'<g transform="translate(0,-4)">{goat_head(hx)}</g>')
    # inverted pentagram over the horns
    out.append(glow(hx, 52, 26, "#ff9a6a", 0.5))
    out.append(bloom(pentagram(hx, 52, 10, GOLD_LIGHT, 0.9, rot=90), 1.4, 0.9))
    out.append(f'<circle cx="{hx}" cy="52" r="11" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.5" opacity="0.7"/>')
    return "".join(out)


def saturn_sign(x, y, h, rot=0):
    """The sign of Saturn drawn on the open palm: a cross on the stem and the
    sickle hooking down from it, in dark blood red.  (x, y) is its middle, h
    its height."""
    d = ("M-0.2,-0.5 L-0.2,0.42 M-0.44,-0.3 L0.06,-0.3 "
         "M-0.2,0.04 C-0.06,-0.14 0.28,-0.14 0.3,0.08 C0.32,0.26 0.1,0.32 0.18,0.45 C0.22,0.52 0.32,0.5 0.38,0.43")
    g = f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(h)})">'
    return (g + f'<path d="{d}" fill="none" stroke="#ff6a4a" stroke-width="{f(1.5 / h)}" stroke-linecap="round" opacity="0.25" filter="{blur_u(0.05)}"/>'
            f'<path d="{d}" fill="none" stroke="#3a0206" stroke-width="{f(0.75 / h)}" stroke-linecap="round" stroke-linejoin="round"/></g>')


def tail(points, tc="#d8b090", s=1.0):
    """A thin tail along the points, outlined and lit along its upper edge."""
    d = f"M{f(points[0][0])},{f(points[0][1])} {_catmull(points)}"
    return (f'<path d="{d}" fill="none" stroke="{SKIN_LINE}" stroke-width="{f(2.6 * s)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{tc}" stroke-width="{f(1.8 * s)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#fff0d8" stroke-width="{f(0.5 * s)}" stroke-linecap="round" opacity="0.45" transform="translate(0.3,-0.4)"/>')


def flame_tail(x, y, s):
    """The man's tail: it curls out behind him and ends in a tongue of flame
    standing up from its tip."""
    out = [tail([(x - 4 * s, 257), (x - 12 * s, 262), (x - 18 * s, 271), (x - 20 * s, 281), (x - 24 * s, 287.4), (x - 29 * s, 286.2)], s=s)]
    tx, ty = x - 29.6 * s, 285.4
    out.append(glow(tx, ty - 5, 11, "#ff8a2a", 0.6))
    # three heats, the tongue flicking up and back from the tip of the tail
    for w, h, dy, c0, c1 in ((2.9, 12.5, 0.0, "#c8280e", "#ff7a1a"), (2.0, 9.4, -0.6, "#ff7a1a", "#ffc040"), (1.1, 6.0, -1.0, "#ffd060", "#fff6d0")):
        g = linear([(0, c1), (1, c0)], 0, ty + dy - h, 0, ty + dy, user=True)
        out.append(f'<path d="{_tongue(tx, ty + dy, w, h, -1.4, base=0.9)}" fill="{g}"/>')
    return "".join(out)


def grape_tail(x, y, s):
    """The woman's tail: it swings out from behind her gown and ends in a
    small bunch of grapes with a leaf, lit from the torch on the left."""
    out = [tail([(x + 4 * s, 257), (x + 12.6 * s, 263), (x + 16.4 * s, 270), (x + 21 * s, 278), (x + 23 * s, 285)], s=s)]
    bx, by = x + 23 * s, 287
    # a tiny vine leaf and tendril where the tail turns into the bunch
    out.append(leaf(bx + 0.6, by - 0.6, 5, 2.4, 60, linear([(0, "#8ac46a"), (1, "#2e6a3a")]), "#1a3a20"))
    out.append(f'<path d="M{f(bx - 0.6)},{f(by - 0.4)} c-1.6,-0.4 -2.2,-2 -1,-2.6 c0.8,-0.3 1.2,0.6 0.6,1" fill="none" stroke="#6aa04a" stroke-width="0.35"/>')
    berry = radial([(0, "#d8a0e8"), (0.35, "#8a3aa0"), (1, "#3a0e4a")], 0.35, 0.35, 0.7)
    for dx, dy in ((-1.8, 1.6), (0, 1.2), (1.8, 1.6), (-0.9, 4.1), (0.9, 4.1), (0, 6.8)):
        out.append(f'<circle cx="{f(bx + dx)}" cy="{f(by + dy)}" r="1.35" fill="{berry}" stroke="#240830" stroke-width="0.25"/>')
        out.append(f'<circle cx="{f(bx + dx - 0.45)}" cy="{f(by + dy - 0.45)}" r="0.35" fill="#ffe0c8" opacity="0.7"/>')
    return "".join(out)


def block():
    out = []
    out.append(shape("M106,232 L174,232 L174,282 L106,282Z", linear([(0, "#2a2438"), (1, "#06050a")], 0, 0, 1, 0), "#a04a5a", 0.6))
    out.append(texture("M106,232 L174,232 L174,282 L106,282Z", 142, 106, 232, 174, 282, 90, "#ffffff", "#000", 0.2))
    out.append(f'<path d="M106,232 L174,232 L174,282 L106,282Z" fill="{radial([(0, "#ff8a3a", 0.4), (1, "#ff8a3a", 0)], 182, 214, 60, user=True)}"/>')
    out.append(shape("M100,228 L180,228 L174,234 L106,234Z", "#3a3048", "#a04a5a", 0.5))
    out.append(f'<circle cx="140" cy="246" r="4" fill="none" stroke="{GOLD_DARK}" stroke-width="1.4"/>')
    return "".join(out)


def chain(x0, y0, x1, y1, sag_=8):
    """A loose iron chain hanging between two points, link by link."""
    out = []
    n = int(math.hypot(x1 - x0, y1 - y0) / 3.2)
    for i in range(n):
        t = (i + 0.5) / n
        sag = math.sin(math.pi * t) * sag_
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag
        rot = math.degrees(math.atan2(y1 - y0, x1 - x0)) + (90 if i % 2 else 0)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="1.8" ry="1.1" fill="none" stroke="{linear([(0, "#e8e2f0"), (1, "#7a7490")])}" stroke-width="0.7" transform="rotate({f(rot)} {f(x)} {f(y)})"/>')
    return "".join(out)


def scene():
    out = [sky("#06040c", "#1e0c22", "#4a1420", 18, 300, 0.5)]
    out.append(horizon_glow(284, "#c02a2a", 0.45, 120))
    for k, (x, y, r) in enumerate(((60, 250, 50), (220, 240, 60), (140, 270, 70))):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r*0.3}" fill="#2a0a14" opacity="0.6" filter="{blur(8)}"/>')
    out.append(glow(140, 160, 130, "#a02a2a", 0.35))
    out.append(glow(182, 214, 70, "#ff7a2a", 0.2))
    out.append(f'<path d="M18,282 L262,282 L262,342 L18,342Z" fill="{linear([(0, "#2a1620"), (1, "#0a060a")])}"/>')
    out.append(f'<path d="M18,282 L262,282 L262,342 L18,342Z" fill="{hatch("#a04a5a", 3, 0.4, -30, 0.15)}"/>')
    out.append(wings())
    # sparks drifting in the dark, none on the edge of the woman's gown
    out.append(embers(143, 30, 40, 250, 280, 30, "#ff9a5a", 0.9, avoid=lambda x, y: (100 < x < 180 and 90 < y < 230) or (200 < x < 210 and 260 < y < 276)))
    out.append(block())
    out.append(devil())
    # the pair, horned and tailed, each with an iron collar and a loose chain
    # running to the ring in the block
    out.append(flame_tail(86, 218, 14 / 18))
    out.append(person(86, 218, 14, False, "right", horns=True, light="#ff9a5a", light_side="right", collar=True))
    out.append(grape_tail(194, 220, 13.5 / 18))
    out.append(person(194, 220, 13.5, True, "left", horns=True, light="#ffb070", light_side="left", collar=True))
    c1 = collar_point(86, 218, 14, 1)
    c2 = collar_point(194, 220, 13.5, -1)
    out.append(chain(136, 249, c1[0], c1[1], 14))
    out.append(chain(144, 249, c2[0], c2[1], 14))
    return "".join(out)
