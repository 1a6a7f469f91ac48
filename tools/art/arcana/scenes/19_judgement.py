"""XX. Judgement: the angel in the clouds sounds the trumpet with its banner
of the cross; below, the dead rise from their coffins on the water with open
arms, icy peaks behind."""
import math

from lib import *


def blast(bx, by):
    """Light and sound pouring from the trumpet's bell."""
    out = [glow(bx, by, 70, "#fff0c0", 0.55)]
    out.append(light_beams(bx, by, 26, 260, "#fff6d8", 0.26, spread=70, rot=112, seed=19, width=(2, 6)))
    for k in range(4):
        r = 12 + k * 11
        a0, a1 = math.radians(112 - 32), math.radians(112 + 32)
        p0 = (bx + r * math.cos(a0), by + r * math.sin(a0))
        p1 = (bx + r * math.cos(a1), by + r * math.sin(a1))
        arc = f"M{f(p0[0])},{f(p0[1])} A{r},{r} 0 0 1 {f(p1[0])},{f(p1[1])}"
        op = 0.8 - k * 0.16
        out.append(f'<path d="{arc}" fill="none" stroke="#ffe8a0" stroke-width="2.6" opacity="{f(op*0.6)}" filter="{blur(1.4)}"/>')
        out.append(f'<path d="{arc}" fill="none" stroke="#fffbe8" stroke-width="0.7" opacity="{f(op)}" stroke-linecap="round"/>')
    return "".join(out)


def angel():
    out = []
    hx, hy, hh = 140, 68, 16
    out.append(glow(140, 76, 130, "#ffd890", 0.45))
    out.append(light_beams(140, 70, 22, 160, "#fff0c8", 0.14, seed=191, width=(3, 8)))
    wg = linear([(0, "#ffffff"), (0.45, "#ffd0b8"), (1, "#b04a6a")])
    for sg in (-1, 1):
        d = (f"M{140+sg*6},86 C{140+sg*24},56 {140+sg*54},42 {140+sg*82},46 C{140+sg*74},54 {140+sg*80},60 {140+sg*72},66 "
             f"C{140+sg*76},72 {140+sg*70},80 {140+sg*62},82 C{140+sg*62},90 {140+sg*52},96 {140+sg*44},98 C{140+sg*40},104 {140+sg*34},106 {140+sg*28},106Z")
        out.append(shape(d, wg, GOLD, 0.6))
        for k in range(6):
            out.append(folds(f"M{140+sg*8},88 Q{140+sg*(28+k*8)},{62+k*6} {140+sg*(58+k*4)},{50+k*10}", "#a04a60", 0.45, 0.5))
        out.append(rim_light(d, "#fffbe8", "top", 2.4, 0.9))
    robe = linear([(0, "#eef4ff"), (0.5, "#8a9ae0"), (1, "#2a2a7a")], 124, 0, 156, 0, user=True)
    lv = (0.2, -1)
    t, j = torso((140, 80), (140, 118), 12.4, robe, line=GOLD_DARK, lw=0.5, light=lv, dark="#1a1a5a", k_dark=0.35)
    out.append(t)
    out.append(drape("M134,88 C133,96 132,104 132,112 M146,88 C147,96 148,104 148,112", "#2a2a6a", "#ffffff", 1.4, 0.5))
    out.append(halo(hx, hy, 13, GOLD_LIGHT, 0.8))
    out.append(hair_back(hx, hy, hh, "bob", HAIR_BLOND))
    out.append(neck_shaped((hx, hy), hh, (140, 80), 5, light=lv))
    out.append(face(hx, hy, hh, "left", "closed", jaw="narrow", nose="short"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "left"))
    out.append(cloud(40, 118, 200, 17, ("#fff4e8", "#d8a8c8", "#5a4a8a"), GOLD, 1, 9, light="#fff8e0", lx=0.0, glow_=0.5))
    # trumpet from the lips down to the left
    tr = linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1)
    tube = f'<path d="M134,75 L98,114" stroke="{GOLD_DEEP}" stroke-width="2.8" stroke-linecap="round"/><path d="M134,75 L98,114" stroke="{GOLD_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>'
    bell = shape("M102,106 L86,128 C84,133 89,135 94,131 L110,114Z", tr, GOLD_DEEP, 0.5)
    out.append(bloom(tube + bell, 2.0, 0.8))
    out.append(f'<ellipse cx="90" cy="130" rx="5.4" ry="2.4" fill="#fff8e0" transform="rotate(-50 90 130)"/>')
    # both hands on the trumpet, the arms in wide blue sleeves
    sleeve = linear([(0, "#dfe8ff"), (0.5, "#8a9ae0"), (1, "#2a2a7a")], 0, 0, 1, 0)
    r = 132.6
    for tt, sh, el in ((0.22, j["sr"], (147, 100)), (0.56, j["sl"], (124, 104))):
        g = (134 - 36 * tt, 75 + 39 * tt)
        wr = (g[0] + 6.2 * 1.15 * math.sin(math.radians(r)), g[1] - 6.2 * 1.15 * math.cos(math.radians(r)))
        out.append(arm(sh, el, wr, 4.8, light=lv, sleeve=sleeve, sleeve_to=0.8, sleeve_k=1.4, cuff=GOLD, hand_pose="grip",
                       hand_s=1.15, hand_rot=r))
    # the banner with a cross, hanging from the trumpet
    bd = "M112,92 L122,110 L112,126 L98,116 L104,104Z"
    out.append(shape(bd, "#fbf8f0", GOLD_DARK, 0.5, ' opacity="0.97"'))
    out.append(shade(bd, "right", 0.25, "#6a5a8a", 0.5))
    out.append(f'<g transform="rotate(-8 110 108)"><rect x="108.6" y="100" width="2.8" height="16" fill="{RED}"/><rect x="103" y="106.6" width="14" height="2.8" fill="{RED}"/></g>')
    out.append(blast(88, 132))
    return "".join(out)


def coffin(x, y, w):
    wood = linear([(0, "#5a4a5a"), (1, "#1a1220")])
    d = f"M{x-w/2},{y} L{x+w/2},{y} L{x+w/2-3},{y+12} L{x-w/2+3},{y+12}Z"
    return (shape(d, wood, GOLD_DARK, 0.5)
            + texture(d, int(x), x - w / 2, y, x + w / 2, y + 12, 30, "#ffffff", "#000", 0.25)
            + f'<rect x="{x-w/2}" y="{y}" width="{w}" height="1.2" fill="{GOLD_LIGHT}" opacity="0.8"/>'
            + f'<path d="M{x-w/2},{y+12} L{x+w/2},{y+12}" stroke="#e8f0ff" stroke-width="0.6" opacity="0.4"/>')


def risen(x, hy, hh, female, back=False):
    """One of the dead rising from an open coffin, pale, wrapped in a shroud
    from the waist, the arms lifted toward the trumpet."""
    out = []
    s = hh / 16
    pale = linear([(0, "#f8f4fa"), (0.55, "#d4cce0"), (1, "#7a7498")], x - 10 * s, 0, x + 10 * s, 0, user=True)
    warm = "#fff0c8"
    lv = (-0.5, -0.85)
    N, P = (x, hy + 10.5 * s), (x, hy + 40 * s)
    sw = (8.6 if female else 10) * s
    if female and not back:
        out.append(hair_back(x, hy, hh, "long", HAIR_BROWN, 0.7))
    _, j = torso_frame(N, P, sw, female=female)
    # the arms raised, bent at the elbows, the palms open to the light
    for key, sg in (("sl", -1), ("sr", 1)):
        sh = j[key]
        el = (sh[0] + sg * 7 * s, sh[1] - 8 * s)
        wr = (sh[0] + sg * 9 * s, sh[1] - 21 * s)
        out.append(arm(sh, el, wr, 4.4 * s, fill=pale, line="#6a6488", light=lv, rim=warm, hand_pose="open", hand_s=0.85 * s,
                       hand_rot=180 - sg * 8, hand_mirror=sg > 0, dark="#3a3460"))
    t, j = torso(N, P, sw, pale, female=female, line="#6a6488", lw=0.45, light=lv, dark="#3a3460", nude=not back and not female,
                 rim=warm, k_dark=0.35)
    out.append(t)
    # the shroud wound round the hips
    shroud = linear([(0, "#ffffff"), (0.6, "#dcd6ea"), (1, "#8a84a8")], x - 10 * s, 0, x + 10 * s, 0, user=True)
    sd = (f"M{f(x - sw * 0.78)},{f(hy + 30 * s)} C{f(x - 3 * s)},{f(hy + 28 * s)} {f(x + 3 * s)},{f(hy + 31 * s)} {f(x + sw * 0.8)},{f(hy + 29 * s)} "
          f"L{f(x + sw * 0.95)},{f(hy + 46 * s)} L{f(x - sw * 0.95)},{f(hy + 46 * s)}Z")
    out.append(shape(sd, shroud, "#6a6488", 0.45))
    out.append(drape(f"M{f(x - 4 * s)},{f(hy + 32 * s)} C{f(x - 5 * s)},{f(hy + 38 * s)} {f(x - 5 * s)},{f(hy + 42 * s)} {f(x - 4 * s)},{f(hy + 46 * s)} "
                     f"M{f(x + 4 * s)},{f(hy + 31 * s)} C{f(x + 5 * s)},{f(hy + 38 * s)} {f(x + 5 * s)},{f(hy + 42 * s)} {f(x + 4 * s)},{f(hy + 46 * s)}", "#4a4468", "#ffffff", 1.2 * s, 0.45))
    if female and not back:
        # her long hair falls over her breast
        out.append(shape(f"M{f(x - 6 * s)},{f(hy + 4 * s)} C{f(x - 8 * s)},{f(hy + 14 * s)} {f(x - 6 * s)},{f(hy + 22 * s)} {f(x - 3 * s)},{f(hy + 28 * s)} "
                         f"C{f(x - 2 * s)},{f(hy + 22 * s)} {f(x - 3 * s)},{f(hy + 14 * s)} {f(x - 2 * s)},{f(hy + 6 * s)}Z", HAIR_BROWN, "#2a1410", 0.3))
        out.append(shape(f"M{f(x + 6 * s)},{f(hy + 4 * s)} C{f(x + 8 * s)},{f(hy + 14 * s)} {f(x + 6 * s)},{f(hy + 22 * s)} {f(x + 3 * s)},{f(hy + 28 * s)} "
                         f"C{f(x + 2 * s)},{f(hy + 22 * s)} {f(x + 3 * s)},{f(hy + 14 * s)} {f(x + 2 * s)},{f(hy + 6 * s)}Z", HAIR_BROWN, "#2a1410", 0.3))
    if back:
        out.append(neck_shaped((x, hy), hh, N, 4.6 * s, fill=pale, line="#6a6488", light=lv))
        hd = f"M{x},{hy-8.5*s} C{x+7*s},{hy-8.5*s} {x+7.5*s},{hy+2*s} {x+5*s},{hy+7*s} L{x-5*s},{hy+7*s} C{x-7.5*s},{hy+2*s} {x-7*s},{hy-8.5*s} {x},{hy-8.5*s}Z"
        out.append(shape(hd, linear([(0, "#ffe08a"), (1, "#b07a2a")]), GOLD_DARK, 0.4))
        out.append(f'<path d="M{x-3*s},{hy-6*s} C{x-4*s},{hy} {x-4*s},{hy+3*s} {x-3*s},{hy+6*s} M{x+2*s},{hy-7*s} C{x+3*s},{hy} {x+3*s},{hy+3*s} {x+3*s},{hy+6*s}" fill="none" stroke="#9a6a20" stroke-width="0.4"/>')
        out.append(rim_light(hd, warm, "top", 2, 0.9))
    else:
        hair = HAIR_DARK if not female else HAIR_BROWN
        out.append(neck_shaped((x, hy), hh, N, 4.6 * s, fill=pale, line="#6a6488", light=lv))
        out.append(face(x, hy, hh, "front", "open", skin_fill="#f0e6ea", jaw="soft" if female else "square",
                        eye="round", full=1.2 if female else 1.0))
        out.append(hair_front(x, hy, hh, "part" if female else "cap", hair))
    return "".join(out)


def scene():
    out = [sky("#080a28", "#3a2e72", "#8a6aa8", 18, 300, 0.5)]
    out.append(horizon_glow(262, "#c8a8e0", 0.4, 80))
    out.append(starfield(191, 20, 20, 260, 200, 40, big=2))
    out.append(mountains(262, [(36, 74), (72, 48), (214, 62), (252, 84)], linear([(0, "#f4f8ff"), (1, "#6a7ab0")]), GOLD, "#ffffff",
                         seed=19, spread=0.5, shade=0.3, light="#fff4d8", mist="#8a90c8"))
    out.append(water(258, 342, "#5a7ab8", "#0e1640", 19, 16, line="#e8f0ff", opacity=0.6))
    out.append(glow_ellipse(130, 300, 90, 22, "#fff0c0", 0.25))
    out.append(angel())
    for x, y, w in ((70, 290, 40), (140, 300, 34), (210, 290, 40)):
        out.append(f'<ellipse cx="{x}" cy="{y+12}" rx="{w*0.7}" ry="3" fill="#cfe8ff" opacity="0.3"/>')
    out.append(risen(70, 256, 14, True))
    out.append(coffin(70, 290, 40))
    out.append(risen(140, 272, 12, False, back=True))
    out.append(coffin(140, 300, 34))
    out.append(risen(210, 256, 14, False))
    out.append(coffin(210, 290, 40))
    out.append(embers(192, 30, 130, 250, 250, 24, "#fff4d0", 0.9))
    return "".join(out)
