"""XIV. Temperance: the winged angel with the sun sign on its brow pours water
from cup to cup, one foot in the pool and one on the land; irises at the
water's edge, a path climbing to a crown of light between the peaks."""
import math

from lib import *
from lib import _lerp


def landscape():
    out = []
    # crown of light rising between the peaks
    out.append(glow(228, 200, 60, "#fff0b0", 0.6))
    out.append(light_beams(228, 200, 18, 160, "#fff4d0", 0.2, spread=180, rot=-90, seed=14, width=(2, 6)))
    out.append(mountains(232, [(206, 58), (250, 46)], linear([(0, "#a0aae0"), (1, "#2a3468")]), GOLD, "#fff8ee", seed=14, spread=0.9, light="#fff0c8", mist="#c8a0b0"))
    out.append(bloom(f'<path d="M218,202 L220.5,192 L224.5,199 L228,188 L231.5,199 L235.5,192 L238,202Z" fill="#fff4c8" stroke="{GOLD}" stroke-width="0.4"/>', 1.6, 1.0, 4, 0.7))
    gd = "M18,232 C80,226 200,226 262,232 L262,342 L18,342Z"
    out.append(ground(gd, "#4a7a5a", "#0e2018", 142, (18, 226, 262, 342), n=200, opacity=0.2, rim="#ffe8c0", rim_d="M18,232 C80,226 200,226 262,232"))
    # path to the mountains
    pth = "M150,306 C176,290 200,270 196,256 C194,246 214,240 226,232 L230,232 C222,242 206,250 204,258 C206,272 186,292 164,310Z"
    out.append(f'<path d="{pth}" fill="{linear([(0, "#fff4d0"), (1, "#b8a880")])}" opacity="0.85"/>')
    out.append(f'<path d="{pth}" fill="#fff4d0" opacity="0.3" filter="{blur(2)}"/>')
    # pool
    pool = "M18,290 C50,282 100,284 128,292 C140,298 136,318 120,330 C90,344 40,344 18,340Z"
    out.append(f'<path d="{pool}" fill="{linear([(0, "#6a9ae0"), (0.5, "#2a4a9a"), (1, "#0e1a50")])}" stroke="{WATER_LIGHT}" stroke-width="0.6"/>')
    c = clip(f'<path d="{pool}"/>')
    out.append(f'<g clip-path="{c}"><ellipse cx="110" cy="304" rx="30" ry="10" fill="#fff0d0" opacity="0.25" filter="{blur(4)}"/></g>')
    out.append('<path d="M18,290 C50,282 100,284 128,292" fill="none" stroke="#e8f4ff" stroke-width="0.8" opacity="0.8"/>')
    for x, y, w in ((30, 300, 26), (70, 310, 30), (40, 322, 34), (96, 300, 20)):
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="0.7" fill="#cfe8ff" opacity="0.6"/>')
    # yellow irises: pale at the heart of each petal, deepening to ochre at
    # the edges, a blade of a leaf on either side of the stem
    petal = radial([(0, "#fffbd8"), (0.5, "#ffe24a"), (0.85, "#eab424"), (1, "#b47c10")], 0.5, 0.7, 0.8)
    for x, y in ((30, 282), (44, 278), (120, 284)):
        out.append(f'<path d="M{x},{y+10} L{x},{y}" stroke="{GREEN}" stroke-width="1"/>')
        out.append(leaf(x - 1, y + 10, 10, 1.6, -15, LEAF))
        out.append(leaf(x + 1, y + 10, 8, 1.3, 12, linear([(0, "#8ac47a"), (1, GREEN)])))
        for a in (-50, 0, 50):
            out.append(f'<ellipse cx="{x}" cy="{y-3}" rx="1.6" ry="3.2" fill="{petal}" stroke="#8a5a0a" stroke-width="0.3" transform="rotate({a} {x} {y})"/>')
        # the darker veins at the throat of the flower
        out.append(f'<path d="M{x},{y-0.8} L{x},{y-3.4} M{x-0.6},{y-0.4} L{x-2.2},{y-2.2} M{x+0.6},{y-0.4} L{x+2.2},{y-2.2}" stroke="#9a5a08" stroke-width="0.3" opacity="0.7"/>')
        out.append(f'<circle cx="{x}" cy="{y-0.5}" r="0.9" fill="#c0700c"/>')
    return "".join(out)


SUN = (228, 198)            # the crown of light over the path: the morning's one light
LIGHT = (0.96, -0.12)       # it reaches the angel from the right, nearly level
WARM = "#ffd49a"            # sunrise on a lit edge
ROBE_LIT = "#fff8ee"
ROBE_MID = "#e6e0ee"
ROBE_DARK = "#8e86b4"
ROBE_DEEP = "#4a4278"


def cup(g, up, s=1.0):
    """A golden cup whose stem passes through g, its mouth toward `up`; its
    sunward side lit."""
    rot = math.degrees(math.atan2(up[0], -up[1]))
    gv = linear([(0, GOLD_DEEP), (0.35, GOLD_MID), (0.75, GOLD_LIGHT), (1, "#fff4d8")], 0, 0, 1, 0)
    bowl = "M-6.5,-13 C-6.5,-6 -3.5,-3 0,-3 C3.5,-3 6.5,-6 6.5,-13Z"
    body = (f'<path d="{bowl}" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>'
            f'<path d="M3.6,-12.2 C4.4,-8.6 3.4,-5.4 1.4,-4" fill="none" stroke="#fffbe8" stroke-width="0.8" opacity="0.85"/>'
            f'<ellipse cx="0" cy="-13" rx="6.5" ry="1.5" fill="{GOLD_DEEP}" stroke="{GOLD_LIGHT}" stroke-width="0.4"/>'
            f'<ellipse cx="0" cy="-12.8" rx="5.2" ry="0.9" fill="#9ad4ff" opacity="0.85"/>'
            f'<rect x="-0.9" y="-3.4" width="1.8" height="7" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>'
            f'<circle cx="0" cy="-0.2" r="1.3" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>'
            f'<path d="M-4,5 C-3,3.8 3,3.8 4,5 L4,5.8 L-4,5.8Z" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    return f'<g transform="translate({f(g[0])},{f(g[1])}) rotate({f(rot)}) scale({f(s)})">{body}</g>'


def cup_lip(g, up, s=1.0):
    return (g[0] + up[0] * 13 * s, g[1] + up[1] * 13 * s)


def wings():
    """The red wings raised behind the shoulders: from the arm of each wing,
    rising from the shoulder to its high bend, the long flight feathers hang
    down past the waist, the coverts laid over their roots in rows and small
    feathers along the leading edge.  The near wing takes the sunrise along
    its outer side; the far one lies in the cool of the sky."""
    out = []
    cx = 140
    prim = linear([(0, "#ec7a78"), (0.3, "#c02e40"), (0.75, "#7a1430"), (1, "#3e0a20")], 0, 78, 0, 244, user=True)
    gcov = linear([(0, "#f8a08a"), (0.55, "#cc3844"), (1, "#7a1632")], 0, 74, 0, 172, user=True)
    mcov = linear([(0, "#ffc4a8"), (0.6, "#e0605e"), (1, "#a82a3e")], 0, 72, 0, 146, user=True)
    marg = linear([(0, "#ffe6cc"), (1, "#f09080")], 0, 70, 0, 134, user=True)
    under = linear([(0, "#a82a40"), (1, "#300818")], 0, 80, 0, 236, user=True)
    edge = "#3a0818"
    # (count, first and last place on the arm, length at the root end and at
    # the bend and how late it shortens, angle out from straight down at the
    # two ends and how late it turns, width, fill, how far below the arm the
    # roots sit)
    rows = ((17, 0.03, 1.0, 116, 52, 2.2, 1, -14, 3, 13.5, prim, 0.0),
            (15, 0.06, 0.97, 46, 30, 1.6, 2, -12, 2, 12.5, gcov, 5.5),
            (13, 0.08, 0.95, 25, 17, 1.2, 2, -9, 1.5, 10.5, mcov, 3.0),
            (12, 0.1, 0.93, 12, 9, 1.0, 2, -6, 1, 7.2, marg, 1.0))
    for sg in (-1, 1):
        near = sg > 0
        arm_ = [(cx + sg * 8, 142), (cx + sg * 24, 116), (cx + sg * 44, 95), (cx + sg * 64, 81), (cx + sg * 80, 77)]
        sm = curve_points(arm_, 48)

        def at(t):
            return sm[min(len(sm) - 1, int(round(t * (len(sm) - 1))))]
        # the sunrise reaches the near wing nearly level from the right; the
        # far wing sees only the sky above it
        light = (1.0, -0.25) if near else (0.35, -1.0)
        # the light on the feather edges fades down the wing, the long
        # feathers' lower ends turned from it into their own shade
        lc = "#ffe2b8" if near else "#f4b0b0"
        lit_edge = linear([(0, lc, 1), (0.45, lc, 0.8), (1, lc, 0.12)], 0, 76, 0, 240, user=True)
        lit_k = 0.85 if near else 0.5
        feathers, outlines, tips = feather_rows(rows, at, sg, edge, lit_edge, light, lit_k)
        # the body of the wing behind the feathers, so no sky shows between
        # their roots
        body = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in sm + tips) + "Z"
        outlines.append(body)
        sil = clip("".join(f'<path d="{d}"/>' for d in outlines))
        glow_d = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in sm)
        if near:
            out.append(f'<path d="{glow_d}" fill="none" stroke="#ffc890" stroke-width="30" opacity="0.14" filter="{blur(7)}" transform="translate(0,30)"/>')
        out.append(f'<path d="{body}" fill="{under}" stroke="{edge}" stroke-width="0.4" stroke-linejoin="round"/>')
        out.append("".join(feathers))
        if near:
            # the sunrise laid across the outer half of the near wing, warmest
            # along its outer edge
            out.append(f'<g clip-path="{sil}"><ellipse cx="{cx + 78}" cy="150" rx="30" ry="76" fill="#ffc890" opacity="0.4" filter="{blur(9)}"/>'
                       f'<ellipse cx="{cx + 86}" cy="120" rx="10" ry="48" fill="#fff0c8" opacity="0.35" filter="{blur(5)}"/></g>')
        else:
            # the far wing turned from the sun: its outer side sunk in the
            # violet of the sky, its root darkened by the body
            out.append(f'<g clip-path="{sil}"><ellipse cx="{cx - 84}" cy="160" rx="30" ry="90" fill="#1a0c30" opacity="0.5" filter="{blur(10)}"/>'
                       f'<ellipse cx="{cx - 20}" cy="190" rx="16" ry="50" fill="#1a0c30" opacity="0.35" filter="{blur(8)}"/></g>')
        # the leading edge: a soft rounded band, lit along its top
        le = glow_d
        band = "#f8a890" if near else "#d8707a"
        out.append(f'<path d="{le}" fill="none" stroke="{band}" stroke-width="3.6" stroke-linecap="round"/>')
        out.append(f'<path d="{le}" fill="none" stroke="{"#fff4dc" if near else "#f8c8c0"}" stroke-width="1.3" stroke-linecap="round" transform="translate(0,-1)" opacity="{1 if near else 0.7}"/>')
        if near:
            out.append(f'<path d="{le}" fill="none" stroke="#fff0c8" stroke-width="4" stroke-linecap="round" opacity="0.35" filter="{blur(1.4)}" transform="translate(0,-1.6)"/>')
    return "".join(out)


def bare_ankle(A, K, toe=-1, length=16.0, rot=6.0, fore=0.8):
    """The shin from under the lifted hem down to a bare foot, the two joined
    smoothly at the ankle."""
    pts_ = [K, _lerp(K, A, 0.55), A]
    wid = [7.0, 5.6, 4.6]
    d = taper_path(pts_, wid, True)
    sk = linear([(0, "#d2a88e"), (0.6, SKIN), (1, "#ffe2c0")], 0, 0, 1, 0)
    out = [shape(d, sk, SKIN_LINE, 0.4), sculpt(pts_, wid, LIGHT, WARM, "#7a3a40", 0.9, SCULPT_WORLD)]
    out.append(foot_shaped(A, toe, length, rot, fore, "bare"))
    # the ankle melts into the instep: skin laid over the seam
    top = _lerp(K, A, 0.8)
    bot = (A[0] + toe * 0.6, A[1] + 1.6)
    out.append(f'<path d="{taper_path([top, A, bot], [4.0, 3.4, 2.8], True)}" fill="{SKIN}"/>')
    return "".join(out)


def skirt():
    """The robe below the girdle, hung on the legs: the near (right) leg
    carries the weight, the cloth drawn over its thigh and knee and falling
    from the knee to break on the ground over the foot; the left leg steps
    down into the water, its knee pressing the cloth forward and the hem
    lifted a little over the ankle."""
    out = []
    hem = ("M102,282 C106,285 110,284 114,281.6 C118,280.4 122,280.6 125.4,282.4 "
           "C128,287 131,292 134,296.8 C138,298.4 143,298.2 147,299.2 C151,299 154,297.6 157,295.6 "
           "C160,294.4 163.4,294.6 166,296.4 C168.6,298.4 171,299.4 175,298.8")
    rb = ("M127,160 C124,170 121,180 120,192 C118,210 117,226 117,240 "
          "C116.6,248 113,262 108,272 C106,276 104,279 102,282 "
          + hem[hem.index("C106"):] +
          " C172,290 169,276 167,262 C165,246 164,230 164,214 C164,200 162,186 158,174 C156,168 155,164 154,160Z")
    robe = linear([(0, ROBE_DARK), (0.3, "#cfc8e0"), (0.62, ROBE_MID), (0.86, ROBE_LIT), (1, "#ffe6c4")], 102, 0, 175, 0, user=True)
    out.append(shape(rb, robe, GOLD_DARK, 0.55))
    c = clip(f'<path d="{rb}"/>')
    g = [f'<g clip-path="{c}">']
    # the cool shadow side away from the sunrise
    g.append(soft("M118,176 C114,210 112,250 100,286", "#2a2458", 14, 0.55, 5))
    # the standing leg: light down the thigh to the round of the knee, the
    # inner side of the thigh in shade, a crescent of shadow under the knee
    g.append(soft("M154,188 C156,208 157,226 157,238", "#ffffff", 6.4, 0.75, 2.4))
    g.append(f'<ellipse cx="156.6" cy="243.4" rx="5" ry="4.4" fill="#ffffff" opacity="0.95" filter="{blur(1.3)}"/>')
    g.append(f'<ellipse cx="159.6" cy="242.6" rx="2.4" ry="3.6" fill="{WARM}" opacity="0.55" filter="{blur(1)}"/>')
    g.append(soft("M150.6,246 C152.6,250.6 157.6,251.4 161.4,247.6", ROBE_DEEP, 2.6, 0.55, 1.4))
    g.append(soft("M146,200 C146,216 147,232 149.6,242", ROBE_DEEP, 4, 0.6, 1.6))
    # the stepping leg: its thigh and knee less lit, the cloth pulled across
    # from the high right hip toward the knee in shallow drag folds
    g.append(soft("M127,198 C125,216 123,232 122,242", "#ffffff", 4, 0.28, 2.2))
    g.append(f'<ellipse cx="121.8" cy="247.4" rx="4" ry="3.8" fill="#ffffff" opacity="0.5" filter="{blur(1.3)}"/>')
    g.append(soft("M116,251 C118,255 122.6,255.6 126.6,253", ROBE_DEEP, 2.6, 0.5, 1.4))
    for a_, k in (("M156,186 C149,197 140,210 131,226", 0.42), ("M158,202 C152,210 144,222 134,236", 0.36),
                  ("M151,174 C146,181 140,190 133,200", 0.3)):
        g.append(soft(a_, ROBE_DEEP, 4.4, k * 1.3, 2))
        g.append(f'<g transform="translate(2,-2.6)">{soft(a_, "#ffffff", 2.6, min(1, k * 1.9), 1.3)}</g>')
    # the valley between the legs, deepest near the ground
    g.append(soft("M141,204 C140,230 138,262 134,298", ROBE_DEEP, 6, 0.75, 2.4))
    g.append(soft("M144,212 C144,238 142,268 140,296", "#ffffff", 1.4, 0.6, 0.6))
    # folds falling from each knee, bending as they break on the ground
    for a_, w, k in (("M151.6,254 C151,270 150.6,284 148.6,294 C148,296 146.4,297.4 144.6,298", 2.6, 0.46),
                     ("M161,254 C162,270 163.6,284 164.4,292 C164.8,294.4 166.6,296.4 168.6,298", 2.4, 0.4),
                     ("M168.6,248 C169.4,264 171,282 172.4,298", 1.8, 0.3),
                     ("M117,254 C114.4,264 111.4,273 106.6,283", 2.4, 0.44),
                     ("M125.6,254 C126.6,264 126.6,273 124.6,282", 2.0, 0.36)):
        g.append(soft(a_, ROBE_DEEP, w * 1.3, min(1, k * 1.5), w * 0.55))
        g.append(f'<g transform="translate(1.8,0)">{soft(a_, "#ffffff", w * 0.42, min(1, k * 1.8), w * 0.2)}</g>')
    # the cloth turning under along the ground
    g.append(soft("M134,297.4 C140,298.8 146,299 150,298.6 M166,297 C169,298.6 172,299.4 175,299", ROBE_DEEP, 2.4, 0.4, 1))
    # sunrise along the right edge of the cloth
    g.append(soft("M160,174 C164.4,200 164.6,236 168,266 C169.6,282 172,292 175,299", WARM, 3.4, 0.95, 1.1))
    g.append(soft("M161.6,178 C165.6,204 166,238 169.4,266 C171,282 173,292 176,299", "#fff6e0", 1.2, 0.9, 0.4))
    g.append("</g>")
    out.append("".join(g))
    # the underside of the lifted hem over the ankle, in shadow
    out.append('<path d="M103,282 C108,285.4 112,284.6 115,282.6 C119,281.4 122,281.8 125.4,282.8 C121,283.4 117,284.6 113,286 C109,287 105,286 103,282Z" fill="#5a5288" opacity="0.8"/>')
    out.append(f'<path d="{hem}" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    return "".join(out)


def angel():
    out = []
    hx, hy, hh = 140, 109, 26
    out.append(wings())
    out.append(hair_back(hx, hy, hh, "long", HAIR_BLOND, 0.75))
    # the cast shadows fall to the left, away from the low sun
    out.append(f'<ellipse cx="146" cy="300.4" rx="30" ry="3" fill="#05040c" opacity="0.4" filter="{blur(1.6)}"/>')
    out.append(f'<ellipse cx="104" cy="302.5" rx="12" ry="2" fill="#0a1840" opacity="0.35" filter="{blur(1.2)}"/>')
    # the foot stepping into the water, bare below the lifted hem
    Aw = (114, 292.4)
    out.append(bare_ankle(Aw, (119, 280)))
    # the water closes over the toes: the pool's blue laid over the foot
    pool = "M18,290 C50,282 100,284 128,292 C140,298 136,318 120,330 C90,344 40,344 18,340Z"
    pc = clip(f'<path d="{pool}"/>')
    out.append(f'<g clip-path="{pc}"><path d="M94,297.6 C100,296.8 112,296.6 120,297.4 L120,303 C112,304 100,304 94,303Z" fill="#2e4f9a" opacity="0.6"/></g>')
    out.append('<ellipse cx="107" cy="297.6" rx="13" ry="2.2" fill="none" stroke="#dff0ff" stroke-width="0.6" opacity="0.85"/>')
    out.append('<ellipse cx="107" cy="298" rx="19" ry="3.2" fill="none" stroke="#cfe8ff" stroke-width="0.4" opacity="0.45"/>')
    # the toes of the standing foot from under the hem, on the land
    out.append(foot_shaped((159.4, 295.2), 1, 14, 0, 0.6, "bare"))
    out.append(skirt())
    # the bodice, and the girdle at the waist
    robe = linear([(0, ROBE_DARK), (0.4, ROBE_MID), (0.8, ROBE_LIT), (1, "#fff2dc")], 118, 0, 162, 0, user=True)
    t, j = torso((140, 131), (141, 186), 19, robe, ww=12, hw=17, female=True, line=GOLD_DARK, lw=0.6,
                 light=LIGHT, dark=ROBE_DEEP, k_dark=0.5, cut=0.64, rim=WARM)
    out.append(t)
    # the cloth over the breast: a soft shade beneath it, folds drawn in to the girdle
    out.append(soft("M127.4,151 C130,154.6 135,155.6 139,153.6 M141.6,153.6 C145.6,155.8 150.4,154.8 153,151.2", ROBE_DEEP, 2.4, 0.3, 1.2))
    out.append(drape("M133,152 C132.4,157 132.6,161 133.4,165 M148,152 C148.8,157 148.8,161 148,165", ROBE_DEEP, "#ffffff", 1.4, 0.35))
    out.append(f'<path d="M127,163.6 C134,166.4 147,166.4 154,163.2" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.4"/>')
    out.append(f'<path d="M127,163.2 C134,166 147,166 154,162.8" fill="none" stroke="{linear([(0, GOLD_DARK), (0.7, GOLD), (1, GOLD_LIGHT)], 0, 0, 1, 0)}" stroke-width="1.5"/>')
    # the square and triangle on the breast
    out.append(f'<rect x="134" y="137" width="12" height="12" fill="none" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append(f'<path d="M140,138.8 L145,147.4 L135,147.4Z" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the arms: the left raised to the side at the waist, the cup in its
    # fist tipped toward the right; the right holding the lower cup in front
    # of the hip to catch the flow
    sleeve = linear([(0, "#aaa2c8"), (0.5, ROBE_MID), (0.85, ROBE_LIT), (1, "#fff0dc")], 0, 0, 1, 0)
    hs = 1.8
    cs = 1.22
    El, Wl = (112, 170), (92, 160)
    rl = 148
    gl, ul = grip_point(Wl, rl, hs)
    upl = (-ul[0], -ul[1])
    Er, Wr = (167, 169), (163, 191)
    rr = 66
    gr, ur = grip_point(Wr, rr, hs)
    upr = (-ur[0], -ur[1])
    lipl = cup_lip(gl, upl, cs)
    lipr = cup_lip(gr, upr, cs)
    out.append(cup(gl, upl, cs))
    out.append(cup(gr, upr, cs))
    Sl = (j["sl"][0] + 1.2, j["sl"][1] + 1.6)
    Sr = (j["sr"][0] - 1.2, j["sr"][1] + 1.6)
    out.append(arm(Sl, El, Wl, 6.6, light=LIGHT, sleeve=sleeve, sleeve_to=0.8, sleeve_k=1.16, cuff=GOLD,
                   sleeve_light=WARM, hand_pose="grip", hand_s=hs, hand_rot=rl, hand_mirror=True, rim=WARM))
    out.append(arm(Sr, Er, Wr, 6.6, light=LIGHT, sleeve=sleeve, sleeve_to=0.8, sleeve_k=1.16, cuff=GOLD,
                   sleeve_light=WARM, hand_pose="grip", hand_s=hs, hand_rot=rr, hand_mirror=True, rim=WARM))
    # the flow arcs from lip to lip without a drop lost
    stream = (f"M{f(lipl[0] + 0.6)},{f(lipl[1] + 0.4)} C{f(lipl[0] + 16)},{f(lipl[1] - 6)} "
              f"{f(lipr[0] - 14)},{f(lipr[1] - 24)} {f(lipr[0])},{f(lipr[1])}")
    out.append(f'<path d="{stream}" fill="none" stroke="#cfefff" stroke-width="6" opacity="0.45" filter="{blur(2)}"/>')
    out.append(f'<path d="{stream}" fill="none" stroke="{linear([(0, "#ffffff"), (1, "#7ac0f0")], 0, 0, 1, 1)}" stroke-width="2.2" stroke-linecap="round"/>')
    out.append(f'<path d="{stream}" fill="none" stroke="#ffffff" stroke-width="0.6" stroke-dasharray="2 3"/>')
    out.append(glow(lipr[0], lipr[1], 10, "#dff4ff", 0.5))
    out.append(neck_shaped((hx, hy), hh, (140, 131), 8, light=LIGHT))
    out.append(face(hx, hy, hh, "front", "down", jaw="narrow", mouth=0.9))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND))
    # the sunrise catches the right cheek and the hair on that side
    out.append(soft(f"M{hx+9.2},{hy-3} C{hx+9.4},{hy+3} {hx+8},{hy+8} {hx+5.4},{hy+11.6}", "#fff0d4", 1.1, 0.55, 0.5))
    out.append(soft(f"M{hx+6},{hy-14} C{hx+12},{hy-12} {hx+13.4},{hy-4} {hx+13},{hy+6} C{hx+13.4},{hy+18} {hx+14},{hy+26} {hx+12},{hy+32}", "#ffe6b0", 2, 0.8, 0.8))
    # the sun sign on the brow
    out.append(glow(hx, hy - 11, 14, GOLD_LIGHT, 0.7))
    out.append(bloom(f'<circle cx="{hx}" cy="{hy-11}" r="2.4" fill="#fffbe8"/>', 1.2, 1))
    out.append(halo(hx, hy, 19, GOLD_LIGHT, 0.4, ring=False))
    return "".join(out)


def scene():
    out = [sky("#0d1034", "#5a3a86", "#f0b898", 18, 240, 0.5)]
    out.append(horizon_glow(232, "#ffd0a0", 0.5, 80))
    out.append(starfield(141, 20, 20, 260, 150, 35, big=2))
    out.append(landscape())
    out.append(angel())
    return "".join(out)
