"""XIX. The Sun: the blazing sun with a kind face, four sunflowers over the
garden wall, a child crowned with flowers riding the white horse bareback, a
red banner streaming."""
import math
import random

from lib import *


def the_sun():
    cx, cy = 140, 84
    out = [glow(cx, cy, 130, "#ffb860", 0.45), glow(cx, cy, 90, "#fff0b0", 0.65)]
    out.append(light_beams(cx, cy, 36, 175, "#fff0c8", 0.2, seed=18, width=(3, 9)))
    straight, wavy = [], []
    for k in range(24):
        a = math.radians(k * 15 - 90)
        if k % 2 == 0:
            r1 = 64 if k % 4 == 0 else 56
            p1 = (cx + 33 * math.cos(a - 0.1), cy + 33 * math.sin(a - 0.1))
            p2 = (cx + r1 * math.cos(a), cy + r1 * math.sin(a))
            p3 = (cx + 33 * math.cos(a + 0.1), cy + 33 * math.sin(a + 0.1))
            straight.append(f'<path d="M{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} L{f(p3[0])},{f(p3[1])}Z"/>')
        else:
            pts_ = []
            for i in range(17):
                t = i / 16
                r = 34 + 22 * t
                w = math.sin(t * math.pi * 3) * 0.075 * (1 - t * 0.3)
                pts_.append((cx + r * math.cos(a + w), cy + r * math.sin(a + w)))
            wavy.append(f'<path d="M{pts(pts_)}"/>')
    rg = radial([(0, "#fffbe0"), (0.55, "#ffe27a"), (1, "#f5a83a")], cx, cy, 64, user=True)
    out.append(f'<g fill="#ffb040" filter="{blur(2.5)}" opacity="0.9">{"".join(straight)}</g>')
    out.append(f'<g fill="{rg}" stroke="{GOLD_DARK}" stroke-width="0.35" stroke-linejoin="round">{"".join(straight)}</g>')
    out.append(f'<g fill="none" stroke="#ff8a2a" stroke-width="3.2" stroke-linecap="round" opacity="0.7" filter="{blur(1.6)}">{"".join(wavy)}</g>')
    out.append(f'<g fill="none" stroke="#ffc050" stroke-width="1.4" stroke-linecap="round">{"".join(wavy)}</g>')
    out.append(f'<g fill="none" stroke="#fff4c0" stroke-width="0.5" stroke-linecap="round">{"".join(wavy)}</g>')
    out.append(glow(cx, cy, 46, "#fff6c8", 0.9, core=0.6))
    out.append(f'<circle cx="{cx}" cy="{cy}" r="33" fill="{radial([(0, "#fffdf0"), (0.45, "#fff0a0"), (0.85, "#ffcf50"), (1, "#f0a030")], 0.42, 0.38, 0.68)}" stroke="#c87a20" stroke-width="0.6"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="30.5" fill="none" stroke="#fff8d8" stroke-width="0.7" opacity="0.8"/>')
    # the sun's kind face
    ink = "#a8561a"
    out.append(f'<path d="M{cx-14},{cy-7} Q{cx-8.5},{cy-11} {cx-3},{cy-7.5} M{cx+3},{cy-7.5} Q{cx+8.5},{cy-11} {cx+14},{cy-7}" fill="none" stroke="{ink}" stroke-width="0.9" stroke-linecap="round"/>')
    out.append(f'<path d="M{cx-12.5},{cy-2} Q{cx-8},{cy+1.6} {cx-3.5},{cy-2} M{cx+3.5},{cy-2} Q{cx+8},{cy+1.6} {cx+12.5},{cy-2}" fill="none" stroke="{ink}" stroke-width="1.1" stroke-linecap="round"/>')
    for sg in (-1, 1):
        for k in (-1, 0, 1):
            out.append(f'<path d="M{f(cx + sg*8 + k*2.4)},{f(cy + 0.4 + abs(k)*-0.3)} l{f(k*0.5)},1.3" stroke="{ink}" stroke-width="0.45"/>')
    out.append(f'<path d="M{cx+0.5},{cy-4} C{cx-1},{cy+2} {cx-2.6},{cy+6} {cx-1.6},{cy+7.6} C{cx-0.4},{cy+8.6} {cx+1.6},{cy+8.4} {cx+2.4},{cy+7.4}" fill="none" stroke="{ink}" stroke-width="0.8" stroke-linecap="round"/>')
    out.append(f'<path d="M{cx-8},{cy+13} Q{cx},{cy+19.5} {cx+8},{cy+13} Q{cx},{cy+16} {cx-8},{cy+13}Z" fill="#e0703a" stroke="{ink}" stroke-width="0.7"/>')
    out.append(f'<circle cx="{cx-15}" cy="{cy+7}" r="5" fill="#ff7a4a" opacity="0.28" filter="{blur(1.5)}"/><circle cx="{cx+15}" cy="{cy+7}" r="5" fill="#ff7a4a" opacity="0.28" filter="{blur(1.5)}"/>')
    return "".join(out)


def wall():
    out = []
    d = "M18,206 L262,206 L262,258 L18,258Z"
    out.append(ground(d, "#8a6482", "#2e2048", 182, (18, 206, 262, 258), n=160, opacity=0.22))
    for r in range(5):
        y = 206 + r * 10.4
        out.append(f'<rect x="18" y="{f(y)}" width="244" height="0.8" fill="#4a3058" opacity="0.6"/>')
        out.append(f'<rect x="18" y="{f(y+0.8)}" width="244" height="0.5" fill="#fff0e0" opacity="0.35"/>')
        off = 0 if r % 2 else 12
        for j in range(12):
            out.append(f'<rect x="{18 + off + j*24}" y="{f(y)}" width="0.8" height="10.4" fill="#4a3058" opacity="0.5"/>')
    # the sun's warmth washing over the wall from above
    out.append(f'<path d="{d}" fill="{linear([(0, "#ffc880", 0.4), (0.45, "#ffc880", 0), (1, "#1a0e2a", 0.45)])}"/>')
    out.append(f'<rect x="16" y="202" width="248" height="5" fill="{gold_v()}"/>')
    out.append('<rect x="16" y="201.5" width="248" height="1" fill="#fff6d0"/>')
    for x, y, r in ((40, 182, 10.5), (96, 175, 12), (186, 177, 12.5), (240, 184, 10.5)):
        out.append(f'<path d="M{x},{y+r} C{x+2},{y+r+6} {x-1},200 {x},206" fill="none" stroke="{GREEN_DARK}" stroke-width="2.2"/>')
        out.append(f'<path d="M{x},{y+r} C{x+2},{y+r+6} {x-1},200 {x},206" fill="none" stroke="{LEAF}" stroke-width="1.1"/>')
        out.append(leaf(x, 201, 10, 3.8, -55, LEAF, GREEN_DARK))
        out.append(leaf(x, 198, 9, 3.4, 50, "#7ab86a", GREEN_DARK))
        out.append(glow(x, y, r * 2.2, "#ffd870", 0.45))
        out.append(sunflower(x, y, r, rot=x))
        out.append(f'<circle cx="{x}" cy="{y}" r="{f(r*0.45)}" fill="{radial([(0, "#ffffff", 0), (0.7, "#ffffff", 0), (1, "#ffe0a0", 0.5)], 0.35, 0.3, 0.8)}"/>')
    return "".join(out)


def daisy(x, y, r, petal="#ffffff", heart="#ffc830", rot=0):
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale(1,0.72)">']
    for k in range(8):
        out.append(f'<ellipse cx="0" cy="{f(-r*0.58)}" rx="{f(r*0.24)}" ry="{f(r*0.5)}" fill="{petal}" transform="rotate({k*45})"/>')
    out.append(f'<circle r="{f(r*0.32)}" fill="{heart}" stroke="#b87a10" stroke-width="{f(r*0.06)}"/>')
    out.append("</g>")
    return "".join(out)


def lawn():
    """The garden lawn in full sun: mown bands running back to the wall, the
    wall's cool shadow along its foot, warm light pooled in the middle, blades
    of grass catching the light, and flowers in the turf."""
    out = []
    gd = "M18,258 L262,258 L262,342 L18,342Z"
    out.append(f'<path d="{gd}" fill="{linear([(0, "#5e9a50"), (0.4, "#3c7040"), (1, "#102418")], 0, 258, 0, 342, user=True)}"/>')
    # mown bands converging toward the wall
    c = clip(f'<path d="{gd}"/>')
    bands = []
    for k in range(-6, 7):
        x0 = 140 + k * 20
        x1 = 140 + k * 46
        bands.append(f'<path d="M{f(x0)},258 L{f(x0 + 10)},258 L{f(x1 + 23)},342 L{f(x1)},342Z" fill="{"#d8f0a0" if k % 2 else "#0a2a10"}" opacity="{0.1 if k % 2 else 0.1}"/>')
    out.append(f'<g clip-path="{c}">{"".join(bands)}</g>')
    # sunlight pooled on the turf, the shadow under the wall, dusk at the front
    out.append(f'<ellipse cx="140" cy="288" rx="120" ry="30" fill="#fff0a0" opacity="0.28" filter="{blur(8)}"/>')
    out.append(f'<rect x="18" y="258" width="244" height="12" fill="{linear([(0, "#1a2430", 0.5), (1, "#1a2430", 0)])}"/>')
    out.append(f'<rect x="18" y="318" width="244" height="24" fill="{linear([(0, "#0a1a0c", 0), (1, "#0a1a0c", 0.45)])}"/>')
    # texture: blades of grass, small and dense at the back, longer in front
    rnd = random.Random(1819)
    dark, lit = [], []
    for i in range(520):
        y = 260 + (rnd.random() ** 0.8) * 82
        x = rnd.uniform(18, 262)
        depth = (y - 258) / 84
        h = 1.2 + depth * 4.2 * rnd.uniform(0.6, 1.2)
        lean = rnd.uniform(-0.5, 0.5) * h
        d = f"M{f(x)},{f(y)} q{f(lean * 0.3)},{f(-h * 0.6)} {f(lean)},{f(-h)}"
        (lit if rnd.random() < 0.45 else dark).append(d)
    out.append(f'<path d="{" ".join(dark)}" fill="none" stroke="#1e4a22" stroke-width="0.55" stroke-linecap="round" opacity="0.7"/>')
    out.append(f'<path d="{" ".join(lit)}" fill="none" stroke="#c8ec8a" stroke-width="0.5" stroke-linecap="round" opacity="0.75"/>')
    out.append(grass_tufts(18, 20, 260, 334, 30, "#4a8a3e", 6))
    out.append(grass_tufts(19, 20, 260, 300, 20, "#9ad070", 4))
    # flowers in the turf: daisies, buttercups and a few red poppies
    rnd = random.Random(1820)
    fl = []
    for i in range(34):
        y = 264 + (rnd.random() ** 0.9) * 72
        x = rnd.uniform(24, 256)
        if 96 < x < 196 and 300 < y < 330:
            continue   # leave the ground under the horse clear
        k = 0.5 + (y - 258) / 84
        kind = rnd.random()
        if kind < 0.55:
            fl.append(daisy(x, y, 2.6 * k, rot=rnd.uniform(0, 45)))
        elif kind < 0.85:
            fl.append(daisy(x, y, 2.2 * k, "#ffd23a", "#e8901a", rnd.uniform(0, 45)))
        else:
            fl.append(f'<path d="M{f(x)},{f(y + 4 * k)} L{f(x)},{f(y)}" stroke="#3e7b3c" stroke-width="0.5"/>')
            fl.append(daisy(x, y, 2.8 * k, "#e8403a", "#2a0a0a", rnd.uniform(0, 45)))
    out.append(f'<g opacity="0.6" filter="{blur(1.4)}">{"".join(fl)}</g>')
    out.append("".join(fl))
    return "".join(out)


def band_mask(paths, dx, dy, cover=""):
    """A mask keeping the strip of a silhouette that the same silhouette,
    moved by (dx, dy), does not cover: its edge facing away from the shift.
    `cover` hides edges that are not edges of the figure (where a limb runs
    on into a hand drawn under it)."""
    i = uid("mk")
    body = "".join(f'<path d="{d}"/>' for d in paths)
    defs_add(f'<mask id="{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="280" height="360">'
             f'<g fill="#ffffff">{body}</g><g fill="#000000" transform="translate({f(dx)},{f(dy)})">{body}</g>'
             f'<g fill="#000000">{cover}</g></mask>')
    return f"url(#{i})"


def limb_line(points, widths):
    """The outline of a plump limb through the points, rounded at both ends."""
    return taper_path(points, widths, True)


# the child's skin from the top of his raised hand down to his foot, the sun
# warming the upper body
SKIN_STOPS = [(0, "#fff2e0"), (0.4, "#f9d9bb"), (0.72, "#f0c8a6"), (1, "#d6976f")]


def child():
    out = []
    # the child's frame: N the base of the neck, O where he sits on the
    # horse's back, the body leaning back a little in his glee
    N, O = (138.6, 226.2), (141.6, 257.4)
    u, _L = (O[0] - N[0], O[1] - N[1]), math.hypot(O[0] - N[0], O[1] - N[1])
    u = (u[0] / _L, u[1] / _L)
    r = (u[1], -u[0])
    sy = _L / 31.0

    def P(x, y):
        y *= sy
        return (N[0] + r[0] * x + u[0] * y, N[1] + r[1] * x + u[1] * y)

    def dirn(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        return (dx / L, dy / L)

    hx, hy, hh = N[0] - 0.6, N[1] - 11.2, 21.5
    k = hh / 17.6
    ln = SKIN_LINE
    skin_g = linear(SKIN_STOPS, 0, 200, 0, 288, user=True)

    # the arms: the banner arm held out to the side with the elbow soft, the
    # other flung up open-handed
    aS, aE, aW = P(-7.2, 6.6), P(-17.2, 11.6), P(-26.2, 8.6)
    bS, bE, bW = P(7.0, 6.6), P(15.6, -0.6), P(18.6, -10.8)

    def arm_pts(S, E, W, out_):
        """Shoulder, upper arm, elbow, forearm, wrist: the upper arm and the
        forearm both round and plump, the wrist a soft crease."""
        nu = dirn(S, E)
        nv = dirn(E, W)
        m1 = lerp(S, E, 0.5)
        m1 = (m1[0] + nu[1] * out_ * 0.5, m1[1] - nu[0] * out_ * 0.5)
        m2 = lerp(E, W, 0.45)
        m2 = (m2[0] - nv[1] * out_ * 0.3, m2[1] + nv[0] * out_ * 0.3)
        W2 = (W[0] + nv[0] * 0.6, W[1] + nv[1] * 0.6)
        return [S, m1, E, m2, W, W2], [8.2, 6.9, 5.6, 5.9, 4.3, 4.2]

    ap, aw = arm_pts(aS, aE, aW, -1)
    bp, bw = arm_pts(bS, bE, bW, 1)

    # the near leg hanging down the horse's flank, the far one hidden by it
    H = (O[0] + 2.6, O[1] - 3.2)
    K = (O[0] + 15.0, O[1] + 6.0)
    A = (O[0] + 12.2, O[1] + 19.0)
    kd = dirn(H, K)
    sd = dirn(K, A)
    lp = [H, lerp(H, K, 0.5), K, (lerp(K, A, 0.32)[0] - 0.9, lerp(K, A, 0.32)[1]), lerp(K, A, 0.72), A]
    lw_ = [14.4, 13.0, 8.0, 7.8, 6.0, 4.6]

    torso = closed_path([P(x * (1 if abs(x) < 5 else 0.95), y) for x, y in (
        (4.3, -1.0), (7.0, 1.4), (9.2, 3.6), (10.3, 6.6), (10.2, 10.2), (10.3, 14.0), (11.2, 18.6),
        (11.4, 23.0), (10.4, 27.2), (7.2, 30.3), (2.0, 31.4), (-3.6, 31.5), (-8.6, 30.4), (-11.2, 27.2),
        (-11.6, 22.6), (-10.9, 18.2), (-10.2, 14.0), (-10.2, 10.2), (-10.3, 6.6), (-9.2, 3.6), (-7.0, 1.4),
        (-4.3, -1.0))])
    neck = closed_path([P(x, y) for x, y in ((-4.6, 1.0), (-4.4, -4.0), (0, -6.0), (4.4, -4.0), (4.6, 1.0), (0, 2.0))])
    arm_a = limb_line(ap, aw)
    arm_b = limb_line(bp, bw)
    leg_d = limb_line(lp, lw_)
    body = [neck, torso, arm_a, arm_b, leg_d]
    allp = "".join(f'<path d="{d}"/>' for d in body)
    # the parts overlap with opposite windings, so they are joined in a mask
    # (a clip would cancel them out where they overlap)
    cu = uid("mk")
    defs_add(f'<mask id="{cu}" maskUnits="userSpaceOnUse" x="0" y="0" width="280" height="360"><g fill="#ffffff">{allp}</g></mask>')

    # --- the banner's staff in his fist ------------------------------------
    # the fist turned so the staff stands nearly upright, clear of the
    # sunflowers; the banner itself is drawn on the card behind him
    hs_a = 1.0
    rot_a = BANNER_ROT
    gp, gd = grip_point(aW, rot_a, hs_a)
    up = (-gd[0], -gd[1]) if gd[1] > 0 else gd
    BANNER["grip"], BANNER["up"] = gp, up

    # his weight on the horse's back: a soft shadow where he sits
    out.append(f'<ellipse cx="{f(O[0] - 1)}" cy="{f(O[1] + 0.6)}" rx="12" ry="2.4" fill="#3a3060" opacity="0.4" filter="{blur(1.2)}"/>')

    # --- the body: one silhouette, one skin ----------------------------------
    out.append(f'<g fill="{ln}" stroke="{ln}" stroke-width="0.95" stroke-linejoin="round">{allp}</g>')
    # the hands and the foot go between the outline and the skin, so the
    # wrists and the ankle run on into them without a seam
    def skin_tint(y):
        t = max(0.0, min(1.0, (y - 200) / 88))
        st = SKIN_STOPS
        for (t0, c0), (t1, c1) in zip(st, st[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / (t1 - t0))
        return st[-1][1]

    def tint_fill(y):
        return linear([(0, mix(skin_tint(y - 4), "#fff8ee", 0.25)), (0.6, skin_tint(y)), (1, skin_tint(y + 10))], 0, 0, 1, 0)

    # the foot pointing down the horse's flank
    out.append(foot_shaped(A, 1, 10, 50, 1.0, "bare", linear([(0, skin_tint(A[1] - 4)), (1, skin_tint(A[1] + 14))]), ln, 0.4))
    # the fist round the staff, and the open hand flung up
    out.append(hand_shaped(aW[0], aW[1], rot_a, hs_a, "grip", tint_fill(aW[1]), ln, mirror=True))
    hb = dirn(bE, bW)
    rot_b = math.degrees(math.atan2(-hb[0], hb[1])) + 8
    out.append(hand_shaped(bW[0], bW[1], rot_b, 0.98, "open", tint_fill(bW[1]), ln))
    out.append(f'<g fill="{skin_g}">{allp}</g>')
    sh = "#b0583c"
    # where the wrists and the ankle end inside the hands and the foot
    ends = "".join(f'<circle cx="{f(p_[0] + d_[0] * 3.4)}" cy="{f(p_[1] + d_[1] * 3.4)}" r="3.2"/>'
                   for p_, d_ in ((aW, dirn(aE, aW)), (bW, dirn(bE, bW)), (A, dirn(K, A))))
    g = [f'<g mask="url(#{cu})">']
    # the round of the body: shade down both sides, deeper on the right
    for x0, k_, wd in ((11.0, 0.42, 6.4), (-11.0, 0.24, 5.0)):
        sp = [P(x0, y) for y in (4, 12, 20, 28)]
        g.append(f'<path d="{taper_path(sp, [wd, wd, wd * 1.1, wd], True)}" fill="{sh}" opacity="{f(k_)}" filter="{blur(1.6)}"/>')
    # the chin's shadow on the throat and chest
    c0 = P(0, 0.4)
    g.append(f'<ellipse cx="{f(c0[0])}" cy="{f(c0[1])}" rx="6" ry="2.6" fill="{sh}" opacity="0.45" filter="{blur(1.1)}"/>')
    # the belly rounding out: its top catching the sun, the fold above the thigh
    b0 = P(0.2, 19.5)
    g.append(f'<ellipse cx="{f(b0[0])}" cy="{f(b0[1])}" rx="6.2" ry="5.2" fill="#fff8ee" opacity="0.35" filter="{blur(1.8)}"/>')
    c1 = P(-1, 10.5)
    g.append(f'<ellipse cx="{f(c1[0])}" cy="{f(c1[1])}" rx="6" ry="3.6" fill="#fff8ee" opacity="0.3" filter="{blur(1.6)}"/>')
    # the armpits in shade
    for s_, p_ in ((-1, P(-9.6, 10.6)), (1, P(9.6, 10.4))):
        g.append(f'<ellipse cx="{f(p_[0])}" cy="{f(p_[1])}" rx="2.4" ry="2" fill="{sh}" opacity="0.4" filter="{blur(0.9)}"/>')
    # the limbs rounded: shade along the side away from the sun, light along the top
    for lp_, lw2 in ((ap, aw), (bp, bw), (lp, lw_)):
        sg = lit_side(lp_, (-0.25, -1))
        core = [(p[0] - nx * sg * w * 0.3, p[1] - ny * sg * w * 0.3) for p, (nx, ny), w in zip(lp_, [(-t[1], t[0]) for t in tangents(lp_)], lw2)]
        hi_ = [(p[0] + nx * sg * w * 0.22, p[1] + ny * sg * w * 0.22) for p, (nx, ny), w in zip(lp_, [(-t[1], t[0]) for t in tangents(lp_)], lw2)]
        g.append(f'<path d="{taper_path(core[1:], [w * 0.5 for w in lw2[1:]], True)}" fill="{sh}" opacity="0.36" filter="{blur(1.0)}"/>')
        g.append(f'<path d="{taper_path(hi_[1:], [w * 0.22 for w in lw2[1:]], True)}" fill="#fff8ec" opacity="0.45" filter="{blur(0.7)}"/>')
    # the underside of every form darkens, away from the sun
    g.append(f'<g filter="{blur(1.1)}"><rect x="90" y="190" width="100" height="110" fill="#8a4636" opacity="0.32" mask="{band_mask(body, 0, -3.2, ends)}"/></g>')
    # the fold where the belly meets the near thigh
    t0 = (H[0] - kd[1] * -5.2 - kd[0] * 3.5, H[1] + kd[0] * -5.2 - kd[1] * 3.5)
    t1 = (H[0] - kd[1] * -5.0 + kd[0] * 5.5, H[1] + kd[0] * -5.0 + kd[1] * 5.5)
    g.append(f'<path d="M{f(t0[0])},{f(t0[1])} Q{f(lerp(t0, t1, 0.5)[0])},{f(lerp(t0, t1, 0.5)[1] - 0.8)} {f(t1[0])},{f(t1[1])}" fill="none" stroke="{sh}" stroke-width="2.2" opacity="0.45" filter="{blur(0.8)}"/>')
    g.append(f'<path d="M{f(t0[0])},{f(t0[1])} Q{f(lerp(t0, t1, 0.5)[0])},{f(lerp(t0, t1, 0.5)[1] - 0.8)} {f(t1[0])},{f(t1[1])}" fill="none" stroke="{ln}" stroke-width="0.35" opacity="0.45"/>')
    # the sun's warm rim along every upper edge
    g.append(f'<g filter="{blur(0.35)}"><rect x="90" y="190" width="100" height="110" fill="#ffdc98" opacity="0.85" mask="{band_mask(body, 0, 1.3, ends)}"/></g>')
    g.append("</g>")
    out.extend(g)
    # small marks of a child's body: the navel, the creases at wrist, elbow, knee and ankle
    nv = P(0.6, 21.6)
    out.append(f'<path d="M{f(nv[0] - 0.6)},{f(nv[1] - 0.2)} q0.6,1 1.2,0" fill="none" stroke="{ln}" stroke-width="0.4" opacity="0.55"/>')
    for p_ in (P(-4.2, 10.6), P(4.4, 10.4)):
        out.append(f'<circle cx="{f(p_[0])}" cy="{f(p_[1])}" r="0.55" fill="#d88a7a" opacity="0.35"/>')

    def crease(p, d, w, op=0.5, bow=0.5):
        n = (-d[1], d[0])
        a = (p[0] + n[0] * w / 2, p[1] + n[1] * w / 2)
        b = (p[0] - n[0] * w / 2, p[1] - n[1] * w / 2)
        c = (p[0] + d[0] * bow, p[1] + d[1] * bow)
        return f'<path d="M{f(a[0])},{f(a[1])} Q{f(c[0])},{f(c[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{ln}" stroke-width="0.35" stroke-linecap="round" opacity="{f(op)}"/>'

    out.append(crease(lerp(aE, aW, 0.86), dirn(aE, aW), 3.0, 0.5))
    out.append(crease(lerp(bE, bW, 0.86), dirn(bE, bW), 3.0, 0.5))
    out.append(crease((aE[0] + 0.4, aE[1] - 2.0), dirn(aS, aE), 1.6, 0.45, -0.4))
    out.append(crease((bE[0] - 1.6, bE[1] - 1.2), dirn(bS, bE), 1.6, 0.45, -0.4))
    out.append(crease((K[0] - sd[1] * -2.4, K[1] + sd[0] * -2.4), sd, 1.6, 0.4, -0.3))
    out.append(crease(lerp(K, A, 0.9), sd, 3.0, 0.45))


    out.append(f'<g transform="rotate(9 {f(N[0])} {f(N[1] - 1)})">')
    out.append(hair_back(hx, hy, hh, "short", HAIR_BLOND))
    out.append(face(hx, hy, hh, "front", "open", turn=0.8, child=True))
    out.append(hair_front(hx, hy, hh, "soft", HAIR_BLOND))
    # the red feather stuck in the wreath, its quill hidden under a flower
    bx, by = hx + 5.1, hy - 10.8
    out.append(f'<path d="M{f(bx)},{f(by)} C{f(bx+5*k)},{f(by-10*k)} {f(bx+11*k)},{f(by-12*k)} {f(bx+15*k)},{f(by-17*k)} '
               f'C{f(bx+11*k)},{f(by-10*k)} {f(bx+7*k)},{f(by-6*k)} {f(bx+2*k)},{f(by+1*k)}Z" fill="{RED}" stroke="{RED_DARK}" stroke-width="0.4"/>')
    for i in range(7):
        a_ = math.radians(195 + i * 25)
        out.append(sunflower(hx + 8.4 * k * math.cos(a_), hy - 2.4 * k + 7.4 * k * math.sin(a_), 2.3 * k))
    out.append("</g>")
    out.append(halo(hx, hy, 14 * k, "#fff4c0", 0.4, ring=False))
    return "".join(out)


# --- the white horse -------------------------------------------------------
# drawn in its own frame: facing right, the ground at y = 0, the withers 60
# units up; HX, HY place that frame on the card and HS scales it
HX, HY, HS = 130.0, 322.0, 1.13
# the sun stands high above: light from straight overhead, a little from the left
HLIGHT = (-0.12, -1.0)
# where the child sits: his seat in his own drawing, the place on the horse's
# back, and his size against the horse
SEAT = (141.6, 257.4)
SEAT_ON = (4.2, -57.0)
CHILD_S = 0.76
COAT_LINE = "#6a5a86"
COAT_DARK = "#4a3a72"
COAT_RIM = "#ffe8b0"
# the shade on the white coat: lilac-blue, the sky's colour in the shadows
COAT_SHADE = "#4a4488"


def Hp(x, y):
    """Horse frame to card."""
    return (HX + x * HS, HY + y * HS)


def hpts(points):
    return [Hp(x, y) for x, y in points]


def hoof(p, q, w, fill_k=1.0, lifted=False):
    """A hoof below the pastern p -> q: the wall sloping like the pastern, the
    sole flat on the ground (or, lifted, turned back to show it), the coronet
    a thin lighter band."""
    (ux, uy), L = (q[0] - p[0], q[1] - p[1]), math.hypot(q[0] - p[0], q[1] - p[1]) or 1
    ux, uy = ux / L, uy / L
    nx, ny = -uy, ux
    a = (q[0] + nx * w * 0.5, q[1] + ny * w * 0.5)
    b = (q[0] - nx * w * 0.5, q[1] - ny * w * 0.5)
    front, back = (a, b) if a[0] > b[0] else (b, a)
    if lifted:
        h = w * 0.95
        t2 = (front[0] + ux * h + 0.3 * HS, front[1] + uy * h)
        h2 = (back[0] + ux * h * 0.7, back[1] + uy * h * 0.7)
        d = f"M{f(back[0])},{f(back[1])} L{f(front[0])},{f(front[1])} L{f(t2[0])},{f(t2[1])} Q{f((t2[0] + h2[0]) / 2 + nx)},{f((t2[1] + h2[1]) / 2 + ny)} {f(h2[0])},{f(h2[1])}Z"
    else:
        sole = HY + 0.2
        d = (f"M{f(back[0])},{f(back[1])} L{f(front[0])},{f(front[1])} "
             f"Q{f(front[0] + w * 0.45)},{f(sole - w * 0.3)} {f(front[0] + w * 0.5)},{f(sole)} "
             f"L{f(back[0] - w * 0.05)},{f(sole)} Q{f(back[0] - w * 0.12)},{f((back[1] + sole) / 2)} {f(back[0])},{f(back[1])}Z")
    g = linear([(0, mix("#8a7a9a", "#4a4060", 1 - fill_k)), (0.45, mix("#5a4c6a", "#2e2640", 1 - fill_k)), (1, "#1a1426")], 0, 0, 1, 0)
    return (f'<path d="{d}" fill="{g}" stroke="#1a1426" stroke-width="0.4" stroke-linejoin="round"/>'
            f'<path d="M{f(back[0])},{f(back[1])} L{f(front[0])},{f(front[1])}" stroke="#d8d0e4" stroke-width="0.7" opacity="{f(0.8 * fill_k)}"/>')


def hleg(bones, far=False, lifted=False, knob=None, joints=()):
    """One leg from where it leaves the body down to the pastern, given as
    (x, y, width) in the horse's frame: the thick muscled forearm or gaskin,
    the flat knee or the angled hock, the slim cannon, the round fetlock, the
    sloping pastern, then the hoof.  `knob` is the point of the hock jutting
    out behind a hind leg; `joints` are the knee or hock and the fetlock,
    marked with a touch of shade under them."""
    P = hpts([(x, y) for x, y, _ in bones])
    W = [w * HS for _, _, w in bones]
    d = taper_path(P, W, True)
    if far:
        fill = linear([(0, "#b8b4d8"), (0.55, "#9490c0"), (1, "#6a66a0")], 0, 0, 1, 0)
        dark, k = "#2a2660", 0.5
    else:
        fill = linear([(0, "#fff8ee"), (0.5, "#e2dcec"), (1, "#a8a2cc")], 0, 0, 1, 0)
        dark, k = COAT_SHADE, 0.45
    out = []
    kd = None
    if knob:
        kp = hpts(knob)
        kd = f"M{f(kp[0][0])},{f(kp[0][1])} Q{f(kp[1][0])},{f(kp[1][1])} {f(kp[2][0])},{f(kp[2][1])}Z"
        out.append(f'<path d="{kd}" fill="{fill}" stroke="{COAT_LINE}" stroke-width="0.5" stroke-linejoin="round"/>')
    out.append(shape(d, fill, COAT_LINE, 0.5))
    if kd:
        out.append(f'<path d="{kd}" fill="{fill}"/>')
    out.append(sculpt(P, W, HLIGHT if not far else (0.3, -1), COAT_RIM if not far else "#e0d8f4", dark, 1.0 if not far else 0.8,
                      dict(fit=0.92, core_off=0.22, core_w=0.42, core_op=k, refl="#a8b8f4", refl_op=0.35,
                           hi_w=0.22, hi="#fffaf0", hi_op=0.55 if not far else 0.2, edge_op=0.6 if not far else 0.3)))
    # the joints: a soft shade below the bony knee or hock and the fetlock
    if joints:
        c = clip(f'<path d="{d}"/>')
        js = []
        for x, y, r in joints:
            p = Hp(x, y)
            js.append(f'<ellipse cx="{f(p[0])}" cy="{f(p[1])}" rx="{f(r * HS)}" ry="{f(r * 0.55 * HS)}" fill="{dark}" opacity="{0.2 if not far else 0.25}" filter="{blur(0.9)}"/>')
        out.append(f'<g clip-path="{c}">{"".join(js)}</g>')
    out.append(hoof(P[-2], P[-1], W[-1] * 1.3, 0.6 if far else 1.0, lifted))
    return "".join(out)


def horse_body_path():
    """Body and neck in one outline: the round croup, the short back dipping
    behind the withers, the crest arching up to the poll, the throat swelling
    down to the deep chest and the point of the shoulder, the brisket, the
    girth, the belly rising to the flank and the stifle, the back of the
    thigh and the round of the quarters."""
    return closed_path(hpts([
        (-25.6, -57.6), (-20, -60.6), (-12.6, -60.6), (-5.6, -58.2), (1, -56.8), (7, -57.6), (11.6, -60.6),
        (16.6, -65.8), (22, -72.6), (28.6, -79.0), (35.2, -83.0), (39.0, -81.0), (37.2, -74.8), (37.8, -67.4),
        (38.2, -60.6), (38.4, -55), (37.4, -48.4), (34.4, -42.4), (29.6, -37), (23, -32.4), (15, -30.2),
        (5, -29.8), (-4, -30.8), (-11, -33.4), (-15.4, -37.2), (-19.4, -38.6), (-24.6, -39.6), (-28.4, -43.4),
        (-29.8, -49.2), (-28.8, -54.4)]))


# the head's frame: from the poll down its length to the tip of the muzzle,
# and across it toward the face (+) or the jaw (-)
HEAD_P, HEAD_A, HEAD_L = (37.8, -83.6), math.radians(57), 26.0


def Hh(t, n):
    u = (math.cos(HEAD_A), math.sin(HEAD_A))
    v = (u[1], -u[0])
    return Hp(HEAD_P[0] + u[0] * HEAD_L * t + v[0] * n, HEAD_P[1] + u[1] * HEAD_L * t + v[1] * n)


def horse_head_path():
    """The head: the flat forehead and straight face, a deep soft muzzle, the
    chin, the round of the jaw and the broad jowl."""
    return closed_path([Hh(t, n) for t, n in (
        (-0.02, 1.4), (0.08, 3.6), (0.3, 4.3), (0.55, 3.9), (0.8, 3.7), (0.94, 3.4), (1.0, 1.6),
        (1.0, -1.4), (0.95, -3.0), (0.88, -3.6), (0.8, -3.0), (0.64, -4.6), (0.44, -7.4), (0.28, -8.8),
        (0.14, -8.2), (0.04, -5.0))])


def soft_form(x, y, rx, ry, rot, col, op, sd):
    """A blurred ellipse of light or shade laid on a form, in the horse's frame."""
    p = Hp(x, y)
    return (f'<ellipse cx="{f(p[0])}" cy="{f(p[1])}" rx="{f(rx * HS)}" ry="{f(ry * HS)}" fill="{col}" opacity="{f(op)}" '
            f'transform="rotate({rot} {f(p[0])} {f(p[1])})" filter="{blur(sd)}"/>')


def form_line(a, c, b, dark_op=0.3, w=1.4):
    """A soft groove between two muscles: a shaded stroke with the lit lip
    above it."""
    pa, pc, pb = Hp(*a), Hp(*c), Hp(*b)
    d = f"M{f(pa[0])},{f(pa[1])} Q{f(pc[0])},{f(pc[1])} {f(pb[0])},{f(pb[1])}"
    return (f'<path d="{d}" fill="none" stroke="{COAT_SHADE}" stroke-width="{f(w)}" opacity="{f(dark_op)}" filter="{blur(0.8)}"/>'
            f'<path d="{d}" fill="none" stroke="#fffaf0" stroke-width="0.6" opacity="0.5" transform="translate(-0.5,-0.7)"/>')


def hair_locks(root, tips, widths, fill, line, seed):
    """Locks of hair from `root` to each tip, each a tapering S-curve, with a
    strand or two drawn along them."""
    rnd = random.Random(seed)
    out, strands = [], []
    for tip in tips:
        mx, my = (root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2
        dx, dy = tip[0] - root[0], tip[1] - root[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        s = rnd.uniform(0.6, 1.4) * (1 if rnd.random() > 0.5 else -1)
        q1 = (root[0] + dx * 0.3 + nx * s * 1.6, root[1] + dy * 0.3 + ny * s * 1.6)
        q2 = (root[0] + dx * 0.68 - nx * s * 1.6, root[1] + dy * 0.68 - ny * s * 1.6)
        pts_ = hpts([root, q1, (mx, my), q2, tip])
        ws = [w * HS for w in widths]
        out.append(f'<path d="{taper_path(pts_, ws, True)}"/>')
        strands.append("M" + " ".join(f"{f(a + 0.3)},{f(b)}" for a, b in pts_[:4]))
    return out, strands


def white_horse():
    """The child's white horse walking to the right, bareback and with no
    bridle: the near fore lifted mid-stride, the far fore and near hind
    carrying him, the far hind pushing off behind.  Returns (behind, front):
    the far legs, and the near side of the horse with its tail."""
    behind, front = [], []
    # the far side, in the body's shadow: the fore planted under the chest,
    # the hind pushing off behind
    behind.append(hleg([(24.2, -40, 13), (24.6, -30, 11.2), (24.2, -22.6, 7.8), (23.9, -17.6, 6.6), (23.7, -14, 4.8),
                        (23.5, -9.6, 4.4), (23.3, -5.8, 5.8), (25.0, -3.2, 4.0)], far=True,
                       joints=((23.8, -15.4, 3.0), (23.6, -4.6, 2.6))))
    behind.append(hleg([(-19.5, -46, 18), (-21.6, -36, 13.4), (-25.4, -28, 9.6), (-29.4, -21, 6.8), (-31, -14.5, 4.6),
                        (-32.6, -7.6, 5.4), (-31.4, -3.4, 3.8)], far=True,
                       knob=((-28.6, -24.2), (-33.6, -21.4), (-29.8, -17.6)),
                       joints=((-30, -18, 3.0), (-32.4, -6.2, 2.6))))

    # the near hind planted well under the body: the broad thigh, the gaskin
    # swelling behind, the hock jutting back, the slim cannon straight down
    front.append(hleg([(-20.4, -47, 22), (-19.0, -37, 17), (-21.8, -28.6, 11.6), (-25.0, -21, 7.8),
                       (-24.4, -14, 5.0), (-23.2, -7, 5.8), (-21.2, -3.2, 4.0)],
                      knob=((-24.8, -24.6), (-30.0, -21.4), (-25.4, -17.2)),
                      joints=((-24.8, -17.8, 3.2), (-22.8, -5.4, 2.6))))
    # the near fore lifted mid-stride: the forearm swung forward, the knee
    # bent, the cannon and the hoof folded back under it
    front.append(hleg([(28.4, -41, 14.4), (31.2, -31, 11.6), (34.2, -24.6, 8.2), (35.6, -21, 7.2), (35.0, -17.4, 5.2),
                       (33.4, -12.6, 4.6), (32.6, -9.4, 5.8), (30.2, -7.6, 4.0)], lifted=True,
                      joints=((34.4, -17.8, 2.8),)))

    body = horse_body_path()
    top_y, bot_y = Hp(0, -88)[1], Hp(0, -29)[1]
    # warm cream where the sun falls from above, cooling to lilac-blue under the belly
    coat = linear([(0, "#fff6e4"), (0.38, "#f2ecee"), (0.72, "#c6c0de"), (1, "#8a86b8")], 0, top_y, 0, bot_y, user=True)
    front.append(shape(body, coat, COAT_LINE, 0.55))
    cb = clip(f'<path d="{body}"/>')
    g = [f'<g clip-path="{cb}">']
    # the belly and the underside of the neck turned away from the sun
    g.append(f'<path d="{body}" fill="{linear([(0, COAT_SHADE, 0), (0.55, COAT_SHADE, 0), (1, COAT_SHADE, 0.45)], 0, Hp(0, -62)[1], 0, bot_y, user=True)}"/>')
    # the forms lit from above: the shoulder, the barrel, the round of the
    # quarters and the neck swell toward the sun; the hollows between them,
    # the girth behind the elbow, the flank and the throat, lie in cool shade
    for form in (
            (17.6, -43, 4.6, 9.5, 18, COAT_SHADE, 0.3, 2.0),    # behind the shoulder, over the elbow
            (33.6, -58, 3.4, 7, 20, COAT_SHADE, 0.26, 1.8),     # the hollow where the neck meets the chest
            (-12.6, -43.6, 4.2, 8.6, -20, COAT_SHADE, 0.32, 2.2),  # the flank before the stifle
            (-25.6, -44.6, 3.2, 7.4, 18, COAT_SHADE, 0.32, 1.8),   # the back of the thigh
            (36.2, -66.4, 3.0, 8, 10, COAT_SHADE, 0.36, 1.6),     # the throat under the jaw
            (4, -36, 16, 4.4, 0, COAT_SHADE, 0.25, 2.4),        # under the barrel
            (27, -50.6, 6.8, 9.4, 36, "#fffaf0", 0.75, 2.4),    # the shoulder catching the light
            (34.2, -49.6, 2.6, 3.6, 0, "#fffaf0", 0.6, 1.2),    # the point of the shoulder
            (2, -51.6, 12, 5.4, 0, "#fffaf0", 0.6, 3.0),        # the barrel
            (-17.4, -52.4, 9, 7.4, 0, "#fffaf0", 0.8, 2.6),     # the round of the quarters
            (-21.6, -47, 4, 4.4, 0, "#fffaf0", 0.45, 1.6),      # the haunch over the thigh
            (25.8, -67.4, 4.4, 9.6, 40, "#fffaf0", 0.55, 2.2)):   # the neck
        g.append(soft_form(*form))
    # the sun's warmth lying along the back, the croup and the crest
    tl = hpts([(-26, -57), (-19, -60), (-8, -58.4), (3, -56.6), (10, -59.4), (16.6, -65.4), (24, -73), (31.6, -79.4)])
    g.append(f'<path d="{taper_path(tl, [7 * HS] * 8, True)}" fill="#ffe0a8" opacity="0.5" filter="{blur(2.2)}"/>')
    # the build under the coat: the line of the shoulder blade and the
    # triceps behind it, the point of the shoulder, the elbow, the stifle
    # and the groove of the haunch sweeping down the back of the thigh
    for a, c, b, op in (
            ((12.6, -58.4), (17, -50), (24.6, -43.6), 0.26),    # the back edge of the shoulder blade
            ((15, -56), (25.6, -58), (35.6, -52.4), 0.22),       # the front of the shoulder against the neck
            ((36.4, -47), (34, -42.4), (29.6, -39.6), 0.32),     # under the point of the shoulder
            ((22, -43), (21.4, -37.6), (24, -33.6), 0.28),       # the elbow
            ((-12, -41), (-15.6, -38), (-18.6, -36.8), 0.3),     # the stifle
            ((-14.6, -56.8), (-24.4, -53), (-26.4, -41.4), 0.3)):  # the haunch
        g.append(form_line(a, c, b, op))
    # the ribs, barely there under the coat
    for i in range(3):
        a, c, b = Hp(6 - i * 4.2, -47), Hp(5 - i * 4.2, -40.4), Hp(7 - i * 4.2, -34)
        g.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(c[0])},{f(c[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{COAT_SHADE}" stroke-width="0.9" opacity="0.12" filter="{blur(0.5)}"/>')
    g.append("</g>")
    front.extend(g)
    # the sun along the topline
    front.append(rim_light(body, COAT_RIM, "top", 3.0, 0.95))

    # the head over the neck, the jaw's round edge standing out from the throat
    hd = horse_head_path()
    hc = linear([(0, "#fff6e4"), (0.55, "#e6e0ee"), (1, "#a8a2cc")], 0, Hp(0, -92)[1], 0, Hp(0, -62)[1], user=True)
    front.append(shape(hd, hc, COAT_LINE, 0.5))
    ch = clip(f'<path d="{hd}"/>')
    hg = [f'<g clip-path="{ch}">']
    for t, n, rx, ry, rot, col, op, sd in (
            (0.3, -5.6, 4.2, 4.6, 0, COAT_SHADE, 0.22, 1.4),    # under the cheek
            (0.3, -2.8, 3.8, 3.4, 0, "#fffaf0", 0.8, 1.3),      # the round of the cheek
            (0.6, 2.4, 1.8, 6.4, 57 - 90, "#fffaf0", 0.65, 1.0),  # the flat of the face
            (0.92, 0.2, 3.4, 3.0, 0, "#c8a8b8", 0.45, 1.1),     # the soft muzzle
            (0.86, -3.2, 3.6, 1.6, 57, COAT_SHADE, 0.3, 0.8)):  # under the lip
        c_ = Hh(t, n)
        hg.append(f'<ellipse cx="{f(c_[0])}" cy="{f(c_[1])}" rx="{f(rx * HS)}" ry="{f(ry * HS)}" fill="{col}" opacity="{f(op)}" transform="rotate({rot} {f(c_[0])} {f(c_[1])})" filter="{blur(sd)}"/>')
    hg.append("</g>")
    front.extend(hg)
    front.append(rim_light(hd, COAT_RIM, "top", 2.2, 0.8))
    # the jaw line round the cheek
    a, c1, c2, b = Hh(0.12, -7.4), Hh(0.16, -2.2), Hh(0.46, -1.4), Hh(0.58, -4.4)
    front.append(f'<path d="M{f(a[0])},{f(a[1])} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="#7a6a98" stroke-width="0.55" opacity="0.65"/>')
    # the eye, dark and kind, under its brow; the nostril; the line of the mouth
    e = Hh(0.28, 1.6)
    front.append(f'<path d="M{f(e[0] - 2.2)},{f(e[1] - 0.9)} Q{f(e[0])},{f(e[1] - 2.6)} {f(e[0] + 2.2)},{f(e[1] - 0.3)}" fill="none" stroke="#7a6a98" stroke-width="0.6" opacity="0.7"/>')
    front.append(f'<ellipse cx="{f(e[0])}" cy="{f(e[1])}" rx="1.5" ry="1.05" fill="{INK}" transform="rotate(28 {f(e[0])} {f(e[1])})"/>')
    front.append(f'<circle cx="{f(e[0] - 0.45)}" cy="{f(e[1] - 0.4)}" r="0.4" fill="#ffffff"/>')
    n_ = Hh(0.9, 1.4)
    front.append(f'<path d="M{f(n_[0] - 1.6)},{f(n_[1] - 1.4)} C{f(n_[0] - 0.2)},{f(n_[1] - 1.8)} {f(n_[0] + 0.6)},{f(n_[1] - 0.2)} {f(n_[0] - 0.4)},{f(n_[1] + 0.9)}" fill="none" stroke="#4a3a60" stroke-width="0.7" stroke-linecap="round"/>')
    m_ = Hh(0.96, -1.9)
    front.append(f'<path d="M{f(m_[0] - 2.4)},{f(m_[1] + 0.1)} Q{f(m_[0])},{f(m_[1] - 0.6)} {f(m_[0] + 2.2)},{f(m_[1] - 0.6)}" fill="none" stroke="#6a5a86" stroke-width="0.5" opacity="0.7"/>')
    # ears pricked forward
    for ex, ey, k_, far in ((35.0, -83.8, 0.85, True), (37.4, -85.2, 1.0, False)):
        b0, tip, b1 = Hp(ex - 1.8 * k_, ey + 0.6), Hp(ex + 1.2 * k_, ey - 8.2 * k_), Hp(ex + 2.2 * k_, ey + 0.8)
        c0, c1_ = Hp(ex - 2.4 * k_, ey - 3.6 * k_), Hp(ex + 2.8 * k_, ey - 3.8 * k_)
        ed = f"M{f(b0[0])},{f(b0[1])} Q{f(c0[0])},{f(c0[1])} {f(tip[0])},{f(tip[1])} Q{f(c1_[0])},{f(c1_[1])} {f(b1[0])},{f(b1[1])}Z"
        front.append(shape(ed, "#c0bade" if far else "#f8f4f8", COAT_LINE, 0.45))
        i0, i1 = Hp(ex + 0.2 * k_, ey - 1), Hp(ex + 1 * k_, ey - 6.2 * k_)
        front.append(f'<path d="M{f(i0[0])},{f(i0[1])} L{f(i1[0])},{f(i1[1])}" stroke="#9a8aa8" stroke-width="{f(1.1 * k_)}" stroke-linecap="round" opacity="0.7"/>')

    # the mane: locks falling from the crest down the near side of the neck,
    # and the forelock between the ears
    rnd = random.Random(1807)
    crest = [(36.0, -82.4), (31.8, -80.2), (27.2, -76.4), (22.4, -71.2), (17.8, -66.2), (13.8, -61.6), (10.6, -59.2)]
    base = taper_path(hpts(crest), [w * HS for w in (2.6, 4.0, 4.6, 4.6, 4.2, 3.4, 2.2)], True)
    locks = []
    for i in range(14):
        t_ = (i + rnd.uniform(0.1, 0.9)) / 14
        k_ = t_ * (len(crest) - 1)
        j = min(int(k_), len(crest) - 2)
        bx = crest[j][0] + (crest[j + 1][0] - crest[j][0]) * (k_ - j)
        by = crest[j][1] + (crest[j + 1][1] - crest[j][1]) * (k_ - j) + 1.2
        Lk = 6 + 6.5 * math.sin(min(1.0, t_ * 1.15) * math.pi) ** 0.7 + rnd.uniform(-1.6, 1.6)
        sw_ = rnd.uniform(-1.0, 1.0)
        lean = 0.55 + 0.25 * t_
        locks.append(hpts([(bx + 0.6, by - 1.2), (bx - lean * Lk * 0.3 + sw_, by + Lk * 0.35),
                           (bx - lean * Lk * 0.62 - sw_ * 0.6, by + Lk * 0.72), (bx - lean * Lk * 0.78 + 0.6, by + Lk)]))
    lw_ = [3.4 * HS, 3.0 * HS, 1.8 * HS, 0.4 * HS]
    md = f'<path d="{base}"/>' + "".join(f'<path d="{taper_path(l_, lw_, True)}"/>' for l_ in locks)
    mane_g = linear([(0, "#fffaf0"), (0.5, "#e0d8ee"), (1, "#9690c4")])
    front.append(f'<g fill="{mane_g}" stroke="{COAT_LINE}" stroke-width="0.45" stroke-linejoin="round">{md}</g>')
    front.append(f'<g fill="{mane_g}">{md}</g>')
    front.append(f'<g fill="{linear([(0, COAT_RIM, 0.75), (0.4, "#ffffff", 0), (1, COAT_SHADE, 0.3)])}">{md}</g>')
    # a few strands within the locks
    st = []
    for l_ in locks[::2]:
        st.append(f"M{f(l_[0][0] - 0.4)},{f(l_[0][1] + 0.6)} Q{f(l_[1][0] - 0.3)},{f(l_[1][1])} {f(l_[2][0] + 0.2)},{f(l_[2][1])}")
    front.append(f'<path d="{" ".join(st)}" fill="none" stroke="#8a80b0" stroke-width="0.35" opacity="0.6"/>')
    fa, fb, fc = Hh(0.0, 1.6), Hh(0.12, 5.0), Hh(0.26, 3.8)
    front.append(f'<path d="M{f(fa[0])},{f(fa[1])} Q{f(fb[0])},{f(fb[1])} {f(fc[0])},{f(fc[1])} Q{f(fb[0] - 2)},{f(fb[1] + 1.5)} {f(fa[0] - 0.6)},{f(fa[1] + 1.2)}Z" fill="{mane_g}" stroke="{COAT_LINE}" stroke-width="0.45"/>')

    # the tail: a switch of hair in locks falling from the dock, lifted a
    # little off the quarters, the far locks in shade
    root = (-27.4, -55.4)
    far_l, far_s = hair_locks(root, [(-40.6, -24), (-37.4, -19.4)], [3.4, 4.6, 4.4, 3.2, 0.8], None, None, 57)
    near_l, near_s = hair_locks(root, [(-38.6, -20.6), (-41.6, -29), (-35.4, -24.4), (-36.8, -17.6)], [4.0, 5.0, 4.4, 3.0, 0.7], None, None, 58)
    tail_g = linear([(0, "#fff6ea"), (0.5, "#d6d0ea"), (1, "#8a86b8")], 0, Hp(0, -56)[1], 0, Hp(0, -18)[1], user=True)
    front.append(f'<g fill="#9a94c4" stroke="{COAT_LINE}" stroke-width="0.45" stroke-linejoin="round">{"".join(far_l)}</g>')
    front.append(f'<g fill="{tail_g}" stroke="{COAT_LINE}" stroke-width="0.45" stroke-linejoin="round">{"".join(near_l)}</g>')
    front.append(f'<g fill="{tail_g}">{"".join(near_l)}</g>')
    front.append(f'<g fill="{linear([(0, COAT_RIM, 0.6), (0.3, "#ffffff", 0), (1, COAT_SHADE, 0.35)], 0, 0, 1, 0)}">{"".join(near_l)}</g>')
    front.append(f'<path d="{" ".join(near_s)}" fill="none" stroke="#7a72a8" stroke-width="0.4" opacity="0.55"/>')
    return "".join(behind), "".join(front)


def horse_shadow():
    """The horse's shadow on the lawn, straight under it with the sun so
    high, darker under the hooves that carry its weight."""
    out = []
    c = Hp(0, 0)
    out.append(f'<ellipse cx="{f(c[0])}" cy="{f(c[1] - 0.4)}" rx="{f(36 * HS)}" ry="{f(4.2 * HS)}" fill="#0a1a10" opacity="0.5" filter="{blur(2.6)}"/>')
    out.append(f'<ellipse cx="{f(c[0])}" cy="{f(c[1] - 0.6)}" rx="{f(24 * HS)}" ry="{f(2.4 * HS)}" fill="#06100a" opacity="0.45" filter="{blur(1.6)}"/>')
    for x in (25.6, -20.6, -31.6):
        p = Hp(x, 0)
        out.append(f'<ellipse cx="{f(p[0])}" cy="{f(p[1] - 0.2)}" rx="{f(4.4 * HS)}" ry="{f(1.1 * HS)}" fill="#040a06" opacity="0.6" filter="{blur(0.7)}"/>')
    return "".join(out)
# the banner: the fist's turn (which sets the staff's slant), and where the
# grip ends up, filled in while the child is drawn
BANNER_ROT = -86.0
BANNER = {}


def banner(grip, up, top_y=121.0, length=80.0, height=33.0):
    """The big red banner streaming to the left from the top of its staff:
    the cloth rippling in three and a half waves that grow toward the free
    end, each fold lit on the side turned up to the sun and deep crimson in
    the trough behind it, the hem catching the light along the top."""
    out = []
    # the staff from just below the fist up to its gilt finial
    t = (grip[1] - top_y) / -up[1]
    top = (grip[0] + up[0] * t, top_y)
    bot = (grip[0] - up[0] * 7, grip[1] - up[1] * 7)
    down = (-up[0], -up[1])

    # the cloth as a surface: at u (0 at the staff, 1 at the free end) its
    # depth toward the viewer, and the slope of that depth for the light
    def depth(u):
        a = 2.0 + 8.0 * u
        return a * math.sin(2 * math.pi * 2.0 * u - 0.6)

    def slope(u):
        e = 1e-3
        return (depth(u + e) - depth(u - e)) / (2 * e)

    def edge(u, v):
        """The point at u across the cloth and v (0 top, 1 bottom) down it."""
        z = depth(u)
        h = height * (1 - 0.14 * u)
        sag = 4.0 * u * u - 1.5 * u
        y = top[1] + 1.6 + down[1] * v * h + sag + z * (0.8 + 0.3 * v)
        x = top[0] + down[0] * v * h - length * u + z * 0.25
        return (x, y)

    n = 36
    us = [i / n for i in range(n + 1)]
    top_e = [edge(u, 0) for u in us]
    bot_e = [edge(u, 1) for u in us]
    # the free end fluttering: a slack S between the two corners
    e0, e1 = top_e[-1], bot_e[-1]
    fe = [lerp(e0, e1, k) for k in (0.33, 0.66)]
    d = (f"M{f(top_e[0][0])},{f(top_e[0][1])} " + " ".join(f"L{f(x)},{f(y)}" for x, y in top_e[1:]) +
         f" C{f(fe[0][0] - 3.2)},{f(fe[0][1])} {f(fe[1][0] + 2.6)},{f(fe[1][1])} {f(e1[0])},{f(e1[1])} " +
         " ".join(f"L{f(x)},{f(y)}" for x, y in bot_e[::-1]) + "Z")

    # the light across the folds: the cloth's normal against the sun, high
    # and to the right of the banner
    def shade_at(u):
        s = slope(u) / length
        nx, nz = s, 1.0
        L = math.hypot(nx, nz)
        return (0.62 * nx + 0.78 * nz) / L

    stops = []
    for i in range(49):
        u = i / 48
        b = shade_at(u)
        b = max(0.0, min(1.0, (b - 0.25) / 0.75))
        if b < 0.5:
            col = mix("#58081c", "#c01e2e", b / 0.5)
        elif b < 0.85:
            col = mix("#c01e2e", "#f04a44", (b - 0.5) / 0.35)
        else:
            col = mix("#f04a44", "#ff7a5a", (b - 0.85) / 0.15)
        stops.append((u, col))
    # the gradient runs across the staff's slant, so each fold band runs
    # parallel to the staff
    gx, gy = -down[1], down[0]
    gl = math.hypot(gx, gy)
    gx, gy = gx / gl, gy / gl
    if gx > 0:
        gx, gy = -gx, -gy
    span = length * abs(gx)
    cloth_g = linear(stops, top[0], top[1], top[0] + gx * span, top[1] + gy * span, user=True)

    # the staff behind the cloth's edge
    out.append(limb(f"M{f(bot[0])},{f(bot[1])} L{f(top[0])},{f(top[1])}", 1.5, "#c89050", GOLD_DEEP, 0.35))
    out.append(f'<path d="M{f(bot[0] + 0.35)},{f(bot[1])} L{f(top[0] + 0.35)},{f(top[1])}" stroke="#ffe6b0" stroke-width="0.4" opacity="0.75"/>')
    # a faint glow of the red in the sunlit air behind the cloth
    out.append(f'<path d="{d}" fill="#ff6a4a" opacity="0.35" filter="{blur(3)}"/>')
    out.append(shape(d, cloth_g, "#4a0614", 0.5))
    c = clip(f'<path d="{d}"/>')
    g = [f'<g clip-path="{c}">']
    # the underside of the cloth a little darker, its top catching the sun
    g.append(f'<path d="{d}" fill="{linear([(0, "#ffd0a0", 0.3), (0.35, "#ffd0a0", 0), (0.7, "#3a0010", 0), (1, "#3a0010", 0.35)], 0, top[1] - 6, 0, top[1] + height + 8, user=True)}"/>')
    # soft creases down the troughs and light along the crests of the folds
    for i in range(1, 60):
        u = i / 60
        s0, s1 = slope(u - 1 / 60), slope(u)
        if s0 < 0 <= s1 or s0 > 0 >= s1:
            a, b = edge(u, -0.05), edge(u, 1.05)
            m = lerp(a, b, 0.5)
            bend = 1.2 if s1 > 0 else -1.2
            pd = f"M{f(a[0])},{f(a[1])} Q{f(m[0] + bend)},{f(m[1])} {f(b[0])},{f(b[1])}"
            if s0 > 0 >= s1:  # crest
                g.append(f'<path d="{pd}" fill="none" stroke="#ffc0a0" stroke-width="{f(1.4 + 1.6 * u)}" opacity="0.35" filter="{blur(0.9)}"/>')
            else:  # trough
                g.append(f'<path d="{pd}" fill="none" stroke="#2a0008" stroke-width="{f(1.2 + 1.4 * u)}" opacity="0.4" filter="{blur(0.9)}"/>')
    g.append("</g>")
    out.extend(g)
    out.append(rim_light(d, "#ffe0b0", "top", 2.0, 0.8))
    # the hem stitched along the staff
    a, b = edge(0.012, 0), edge(0.012, 1)
    out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#7a0a1a" stroke-width="1.2" opacity="0.6"/>')
    # the finial
    out.append(f'<circle cx="{f(top[0])}" cy="{f(top[1] - 1.6)}" r="2.1" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="{f(top[0] - 0.6)}" cy="{f(top[1] - 2.3)}" r="0.6" fill="#fff6d0"/>')
    return "".join(out)
def sky_dome():
    """The sky of a clear summer noon: deep violet at the top of the picture,
    rose lower down, warm gold over the wall, and the sun's own light pooled
    round it so the blaze stays in the middle of the sky."""
    out = [sky("#150e3a", "#6a3274", "#c46a74", 18, 206, 0.45)]
    out.append(horizon_glow(206, "#f4a070", 0.4, 60))
    out.append(f'<circle cx="140" cy="84" r="150" fill="{radial([(0, "#fff0b8", 0.95), (0.22, "#ffd27a", 0.8), (0.45, "#f39a6e", 0.45), (0.7, "#c05a7a", 0.16), (1, "#8a3e7c", 0)], 140, 84, 150, user=True)}"/>')
    # the top corners sink into the night-blue of the deck
    for cx in (18, 262):
        out.append(f'<circle cx="{cx}" cy="18" r="120" fill="{radial([(0, "#120c36", 0.75), (0.45, "#1e1448", 0.45), (1, "#2a1650", 0)], cx, 18, 120, user=True)}"/>')
    return "".join(out)


def vignette():
    """A soft dusk closing in from the frame, strongest in the corners."""
    g = radial([(0, "#0c0822", 0), (0.55, "#0c0822", 0), (0.82, "#140c30", 0.3), (1, "#0a0620", 0.62)], 140, 170, 210, user=True)
    return f'<rect x="18" y="18" width="244" height="324" fill="{g}"/>'


def scene():
    out = [sky_dome()]
    out.append(the_sun())
    out.append(cloud(24, 150, 56, 9, ("#ffd8c0", "#d88a98", "#6a3a7a"), GOLD, 0.9, 81, light="#ffe8d0", lx=0.6))
    out.append(cloud(206, 140, 58, 9, ("#ffd8c0", "#d88a98", "#6a3a7a"), GOLD, 0.9, 82, light="#ffe8d0", lx=-0.6))
    out.append(wall())
    out.append(lawn())
    # horse and rider, walking along the lawn below the wall
    behind, front = white_horse()
    # the child sits just behind the withers; he is drawn seated at SEAT and
    # set on the horse's back
    sx, sy = Hp(SEAT_ON[0], SEAT_ON[1])
    out.append(horse_shadow() + behind + front)
    kid = child()

    def to_card(p):
        return (sx + (p[0] - SEAT[0]) * CHILD_S, sy + (p[1] - SEAT[1]) * CHILD_S)

    # the banner behind him, its staff rising from his fist
    out.append(banner(to_card(BANNER["grip"]), BANNER["up"]))
    out.append(f'<g transform="translate({f(sx)},{f(sy)}) scale({CHILD_S}) translate({-SEAT[0]},{-SEAT[1]})">{kid}</g>')
    out.append(embers(184, 24, 120, 256, 250, 36, "#fff0b0", 1.0, avoid=lambda x, y: (x - 140) ** 2 + (y - 84) ** 2 < 70 ** 2))
    out.append(vignette())
    return "".join(out)
