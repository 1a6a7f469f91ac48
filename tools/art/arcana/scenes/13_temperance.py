"""XIV. Temperance: the winged angel with the sun sign on its brow pours water
from cup to cup, one foot in the pool and one on the land; irises at the
water's edge, a path climbing to a crown of light between the peaks."""
import math

from lib import *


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


def cup(g, up):
    """A golden cup whose stem passes through g, its mouth toward `up`."""
    rot = math.degrees(math.atan2(up[0], -up[1]))
    gv = gold_v()
    body = (f'<path d="M-6.5,-13 C-6.5,-6 -3.5,-3 0,-3 C3.5,-3 6.5,-6 6.5,-13Z" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>'
            f'<path d="M-6.5,-13 C-6.5,-6 -3.5,-3 0,-3 C3.5,-3 6.5,-6 6.5,-13Z" fill="{linear([(0, "#000", 0), (0.6, "#000", 0), (1, "#3a2008", 0.45)], 0, 0, 1, 0)}"/>'
            f'<ellipse cx="0" cy="-13" rx="6.5" ry="1.5" fill="{GOLD_DEEP}" stroke="{GOLD_LIGHT}" stroke-width="0.4"/>'
            f'<ellipse cx="0" cy="-12.8" rx="5.2" ry="0.9" fill="#9ad4ff" opacity="0.8"/>'
            f'<path d="M-4.6,-11.5 C-4.4,-8 -2.8,-5.6 -1.2,-4.8" fill="none" stroke="#fffbe8" stroke-width="0.7" opacity="0.8"/>'
            f'<rect x="-0.9" y="-3.4" width="1.8" height="7" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>'
            f'<circle cx="0" cy="-0.2" r="1.3" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>'
            f'<path d="M-4,5 C-3,3.8 3,3.8 4,5 L4,5.8 L-4,5.8Z" fill="{gv}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    return f'<g transform="translate({f(g[0])},{f(g[1])}) rotate({f(rot)})">{body}</g>'


def angel():
    out = []
    hx, hy, hh = 140, 98, 20
    wg = linear([(0, "#ffb08a"), (0.5, "#c8404a"), (1, "#5a1830")])
    for sg in (-1, 1):
        d = (f"M{140+sg*6},120 C{140+sg*30},70 {140+sg*60},56 {140+sg*78},62 C{140+sg*70},80 {140+sg*74},96 {140+sg*64},110 "
             f"C{140+sg*62},130 {140+sg*56},150 {140+sg*46},170 C{140+sg*40},186 {140+sg*30},200 {140+sg*20},210 L{140+sg*10},160Z")
        out.append(shape(d, wg, GOLD, 0.7))
        out.append(rim_light(d, "#ffe8c8", "top", 2.6, 0.9))
        for k in range(6):
            out.append(folds(f"M{140+sg*10},130 Q{140+sg*(30+k*6)},{96+k*10} {140+sg*(58+k*2)},{70+k*20}", GOLD_LIGHT, 0.4, 0.5))
    out.append(hair_back(hx, hy, hh, "long", HAIR_BLOND, 0.6))
    robe = linear([(0, "#ffffff"), (0.5, "#e9e4f0"), (1, "#9a94b8")], 104, 0, 176, 0, user=True)
    # feet: one in the water, one on the land
    out.append(foot_shaped((124, 296), -1, 15, 4, 0.85, "bare"))
    out.append(foot_shaped((157, 297), 1, 15, 4, 0.85, "bare"))
    out.append('<ellipse cx="118" cy="301.5" rx="11" ry="2" fill="none" stroke="#cfe8ff" stroke-width="0.6" opacity="0.8"/>')
    rb = "M131,146 C121,172 112,220 110,250 C108,270 106,286 104,298 L176,298 C174,286 172,270 170,250 C168,220 159,172 149,146Z"
    out.append(shape(rb, robe, GOLD_DARK, 0.6))
    out.append(drape("M120,200 C116,240 112,270 110,296 M134,190 C132,230 130,270 130,296 M150,190 C152,230 154,270 156,296 M162,200 C166,240 168,270 170,296", "#4a4470", "#ffffff", 2.0, 0.55))
    out.append(shade(rb, "left", 0.25, "#2a2450", 0.45))
    out.append(rim_light(rb, "#ffe8c0", "right", 3, 0.85))
    t, j = torso((140, 116), (140, 166), 15, robe, female=True, line=GOLD_DARK, lw=0.6, light=(0.8, -0.6), dark="#2a2450", k_dark=0.3, cut=0.72)
    out.append(t)
    out.append(f'<path d="M127.6,152 C134,154 146,154 152.4,152" fill="none" stroke="{GOLD}" stroke-width="1.2"/>')
    out.append(drape("M133,128 C132,140 132,150 133,160 M147,128 C148,140 148,150 147,160", "#4a4470", "#ffffff", 1.4, 0.4))
    # the square and triangle on the breast
    out.append(f'<rect x="133" y="124" width="14" height="14" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(f'<path d="M140,126 L146,136 L134,136Z" fill="{GOLD}"/>')
    # arms with the cups: the upper cup raised on the left and tipped, the
    # lower one held out on the right to catch the flow
    sleeve = cloth("#ffffff", "#ebe6f2", "#a8a2c4", "d")
    light = (0.8, -0.6)
    hs = 1.36
    # left arm: forearm raised, the cup's stem in the fist, thumb toward the bowl
    Wl, rl = (106, 122), 160
    gl, ul = grip_point(Wl, rl, hs)
    upl = (-ul[0], -ul[1])
    # right arm: forearm down, wrist bent in, the cup tilted toward the stream
    Wr, rr = (171, 164), 58
    gr, ur = grip_point(Wr, rr, hs)
    upr = (-ur[0], -ur[1])
    lipl = (gl[0] + upl[0] * 13, gl[1] + upl[1] * 13)
    lipr = (gr[0] + upr[0] * 12, gr[1] + upr[1] * 12)
    out.append(cup(gl, upl))
    out.append(cup(gr, upr))
    # the flow, lit
    stream = f"M{f(lipl[0] + 1)},{f(lipl[1] + 1)} C{f(lipl[0] + 22)},{f(lipl[1] + 2)} {f(lipr[0] - 10)},{f(lipr[1] - 24)} {f(lipr[0])},{f(lipr[1])}"
    out.append(arm(j["sl"], (112, 146), Wl, 6.0, light=light, sleeve=sleeve, sleeve_to=0.5, sleeve_k=1.32,
                   cuff=GOLD, sleeve_light="#fff0d8", hand_pose="grip", hand_s=hs, hand_rot=rl, hand_mirror=True))
    out.append(arm(j["sr"], (170, 141), Wr, 6.0, light=light, sleeve=sleeve, sleeve_to=0.7, sleeve_k=1.32,
                   cuff=GOLD, sleeve_light="#fff0d8", hand_pose="grip", hand_s=hs, hand_rot=rr, hand_mirror=True))
    out.append(f'<path d="{stream}" fill="none" stroke="#cfefff" stroke-width="6" opacity="0.5" filter="{blur(2)}"/>')
    out.append(f'<path d="{stream}" fill="none" stroke="{linear([(0, "#ffffff"), (1, "#7ac0f0")], 0, 0, 1, 1)}" stroke-width="2.2" stroke-linecap="round"/>')
    out.append(f'<path d="{stream}" fill="none" stroke="#ffffff" stroke-width="0.6" stroke-dasharray="2 3"/>')
    out.append(glow(lipr[0], lipr[1], 12, "#dff4ff", 0.55))
    out.append(neck_shaped((hx, hy), hh, (140, 116), 6))
    out.append(face(hx, hy, hh, "front", "down", jaw="narrow", mouth=0.9))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND))
    # sun sign on the brow
    out.append(glow(hx, hy - 9, 14, GOLD_LIGHT, 0.8))
    out.append(bloom(f'<circle cx="{hx}" cy="{hy-9}" r="2.2" fill="#fffbe8"/>', 1.2, 1))
    out.append(halo(hx, hy, 15, GOLD_LIGHT, 0.5, ring=False))
    return "".join(out)


def scene():
    out = [sky("#0d1034", "#5a3a86", "#f0b898", 18, 240, 0.5)]
    out.append(horizon_glow(232, "#ffd0a0", 0.5, 80))
    out.append(starfield(141, 20, 20, 260, 150, 35, big=2))
    out.append(landscape())
    out.append(angel())
    return "".join(out)
