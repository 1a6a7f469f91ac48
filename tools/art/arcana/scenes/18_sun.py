"""XIX. The Sun: the blazing sun with a kind face, sunflowers over the garden
wall, a child crowned with flowers riding the white horse bareback, a red
banner streaming."""
import math
import random

from lib import *


def the_sun():
    cx, cy = 140, 84
    out = [glow(cx, cy, 200, "#ffb860", 0.5), glow(cx, cy, 95, "#fff0b0", 0.7)]
    out.append(light_beams(cx, cy, 36, 300, "#fff4d0", 0.22, seed=18, width=(3, 9)))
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
    out.append(ground(d, "#d8b8c0", "#7a5a80", 182, (18, 206, 262, 258), n=160, opacity=0.22))
    for r in range(5):
        y = 206 + r * 10.4
        out.append(f'<rect x="18" y="{f(y)}" width="244" height="0.8" fill="#4a3058" opacity="0.6"/>')
        out.append(f'<rect x="18" y="{f(y+0.8)}" width="244" height="0.5" fill="#fff0e0" opacity="0.35"/>')
        off = 0 if r % 2 else 12
        for j in range(12):
            out.append(f'<rect x="{18 + off + j*24}" y="{f(y)}" width="0.8" height="10.4" fill="#4a3058" opacity="0.5"/>')
    # the sun's warmth washing over the wall from above
    out.append(f'<path d="{d}" fill="{linear([(0, "#ffd890", 0.45), (0.6, "#ffd890", 0), (1, "#2a1838", 0.35)])}"/>')
    out.append(f'<rect x="16" y="202" width="248" height="5" fill="{gold_v()}"/>')
    out.append(f'<rect x="16" y="201.5" width="248" height="1" fill="#fff6d0"/>')
    for x, y, r in ((36, 184, 10), (70, 176, 11.5), (108, 186, 9), (174, 184, 10), (210, 174, 12.5), (246, 186, 9.5)):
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
    out.append(f'<path d="{gd}" fill="{linear([(0, "#86bc5e"), (0.45, "#5e9a46"), (1, "#1e3e1c")], 0, 258, 0, 342, user=True)}"/>')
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


def child():
    out = []
    hx, hy, hh = 132.6, 207.6, 17.6
    # the great red banner streaming behind on its staff
    out.append(limb("M113,218 L90,146", 1.6, "#c89050", GOLD_DEEP, 0.35))
    out.append(f'<circle cx="89.6" cy="144.6" r="2" fill="{gold_v()}"/>')
    fd = ("M91,148 C80,142 70,152 58,148 C46,144 36,154 24,156 C26,162 27,168 24,174 "
          "C36,174 46,166 58,172 C70,178 82,170 94,178 C93,168 92,158 91,148Z")
    fl = linear([(0, "#7a1020"), (0.18, "#e8404a"), (0.34, "#a01828"), (0.52, "#f0505a"), (0.7, "#a81c2c"), (0.86, "#e04048"), (1, "#8a1424")], 0, 0, 1, 0)
    out.append(shape(fd, fl, GOLD_DARK, 0.5))
    out.append(drape("M80,150 C79,158 79,166 80,174 M62,150 C61,158 61,164 62,172 M44,152 C43,158 43,164 44,170", "#3a0008", "#ffb0a8", 1.6, 0.45))
    out.append(rim_light(fd, "#ffe0b0", "top", 2.4, 0.8))
    skin_g = linear([(0, "#fff0dc"), (0.6, SKIN), (1, SKIN_SHADE)], 120, 0, 146, 0, user=True)
    lv = (0.3, -1)
    N, P = (133.6, 218.4), (132, 243)
    _, j = torso_frame(N, P, 6.8, 8.2, 8.6)
    # the leg hanging down the horse's flank
    out.append(leg(j["hr"], (146, 258), (142, 276), 8.6, skin_g, SKIN_LINE, 0.45, lv, toe=1, foot="bare", foot_len=9.6,
                   foot_rot=20, rim="#fff4d0"))
    # the plump little body
    t, j = torso(N, P, 6.8, skin_g, line=SKIN_LINE, lw=0.5, light=(-0.6, -0.8), dark="#8a4a3a", nude=False, rim="#fff4d0", k_dark=0.42,
                 ww=8.2, hw=8.6)
    out.append(t)
    out.append(f'<path d="M131.4,235 q0.6,1 1.2,0" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.6"/>')
    out.append(f'<path d="M126,231 C128,238 136,238 138,231" fill="none" stroke="#8a4a3a" stroke-width="1.4" opacity="0.18" filter="{blur(0.8)}"/>')
    # the arm holding the banner's staff, and the other flung up in joy
    out.append(arm(j["sl"], (119, 218), (115.3, 206.3), 5.4, fill=skin_g, light=lv, hand_pose="grip", hand_s=0.9, hand_rot=72))
    out.append(arm(j["sr"], (149.5, 211), (158, 198), 5.4, fill=skin_g, light=lv, rim="#fff4d0", hand_pose="open", hand_s=0.95,
                   hand_rot=-140, hand_mirror=True))
    # his weight sits on the horse's back: a soft shadow under the hips
    out.append(f'<ellipse cx="136" cy="247.5" rx="9" ry="2" fill="#3a3060" opacity="0.35" filter="{blur(1)}"/>')
    out.append(neck_shaped((hx, hy), hh, N, 4.6, light=lv))
    # the head thrown back a little and tipped toward the raised arm, laughing
    out.append(f'<g transform="rotate(9 {N[0]} {N[1] - 1})">')
    out.append(hair_back(hx, hy, hh, "bob", HAIR_BLOND))
    out.append(face(hx, hy, hh, "front", "open", turn=0.8))
    out.append(hair_front(hx, hy, hh, "fringe", HAIR_BLOND))
    for k in range(7):
        a_ = math.radians(195 + k * 25)
        out.append(sunflower(hx + 8.4 * math.cos(a_), hy - 2 + 7.4 * math.sin(a_), 2.3))
    out.append(f'<path d="M{hx+5},{hy-10} C{hx+10},{hy-20} {hx+16},{hy-22} {hx+20},{hy-27} C{hx+16},{hy-20} {hx+12},{hy-16} {hx+7},{hy-9}Z" fill="{RED}" stroke="{RED_DARK}" stroke-width="0.4"/>')
    out.append("</g>")
    out.append(halo(hx, hy, 14, "#fff4c0", 0.4, ring=False))
    return "".join(out)


def scene():
    out = [sky("#2a1650", "#d0686a", "#ffd890", 18, 260, 0.5)]
    out.append(horizon_glow(206, "#fff0b0", 0.6, 100))
    out.append(the_sun())
    out.append(cloud(24, 150, 56, 9, ("#fff0d0", "#f0a0a0", "#a0608a"), GOLD, 0.9, 81, light="#fff8e0", lx=0.6))
    out.append(cloud(206, 140, 58, 9, ("#fff0d0", "#f0a0a0", "#a0608a"), GOLD, 0.9, 82, light="#fff8e0", lx=-0.6))
    out.append(wall())
    out.append(lawn())
    # horse and rider, walking along the lawn below the wall
    behind, front = horse(142, 268, 1.25, 1, raise_leg=True, light="#fff0c0", light_side="top")
    out.append(f'<g transform="translate(0,-7)">{cast_shadow(146, 330, 62, 3.6, 0.5)}{behind}{front}<g transform="translate(0,7)">{child()}</g></g>')
    out.append(embers(184, 24, 120, 256, 250, 36, "#fff0b0", 1.0, avoid=lambda x, y: (x - 140) ** 2 + (y - 84) ** 2 < 70 ** 2))
    return "".join(out)
