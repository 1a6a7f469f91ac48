"""XXI. The World: the dancer wrapped in a violet sash, a wand in each hand,
inside the oval laurel wreath bound with red ribbons; the four creatures in
the corners."""
import math

import lib
from lib import *


def wreath(cx, cy, rx, ry):
    out = [glow(cx, cy, 120, "#f4d890", 0.3)]
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#fff0c0" stroke-width="10" opacity="0.18" filter="{blur(4)}"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{GREEN_DARK}" stroke-width="3.4"/>')
    n = 60
    for i in range(n):
        t = 2 * math.pi * i / n
        x = cx + rx * math.cos(t)
        y = cy + ry * math.sin(t)
        tx, ty = -rx * math.sin(t), ry * math.cos(t)
        ang = math.degrees(math.atan2(ty, tx))
        lit = 0.5 - 0.5 * math.cos(t + math.pi * 0.75)
        col = mix("#2f6a48", "#a8d890", lit)
        out.append(leaf(x, y, 9.5, 3.4, ang + 90 + 35, col, GREEN_DARK))
        out.append(leaf(x, y, 9.5, 3.4, ang + 90 - 35 + 180, mix(col, "#1a3a2a", 0.2), GREEN_DARK))
        if i % 5 == 0:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="1.1" fill="{GOLD_LIGHT}"/>')
    for y, sg in ((cy - ry, -1), (cy + ry, 1)):
        rib = linear([(0, "#ff6a6a"), (1, "#8a1424")])
        out.append(f'<path d="M{cx},{y} C{cx-10},{y-10} {cx-20},{y-2} {cx-13},{y+5} C{cx-8},{y+9} {cx-4},{y+3} {cx},{y} '
                   f'C{cx+4},{y-3} {cx+8},{y-9} {cx+13},{y-5} C{cx+20},{y+2} {cx+10},{y+10} {cx},{y}Z" fill="{rib}" stroke="{RED_DARK}" stroke-width="0.5"/>')
        # the bow's two tails, tapering and fluttering, their ends cut in a swallowtail
        rib_b = linear([(0, "#c82838"), (1, "#5a0a1a")])
        for sg in (-1, 1):
            tl = [(cx + sg * 2, y + 2), (cx + sg * 5, y + 7), (cx + sg * 6.4, y + 11), (cx + sg * 9, y + 14), (cx + sg * 12.6, y + 16.4), (cx + sg * 15, y + 20)]
            out.append(ribbon(tl, [3.4, 3.2, 1.6, 0.6, 2.6, 2.4], rib, rib_b, RED_DARK, 0.4, end="fork", tail=3.6, sheen="#ffd0d0", sheen_k=0.5))
        out.append(f'<circle cx="{cx}" cy="{y}" r="2.2" fill="{RED_DARK}" stroke="{GOLD}" stroke-width="0.4"/>')
    return "".join(out)


def wand(c, d, L=30):
    """A short wand of light centred on c and lying along d."""
    x0, y0 = c[0] - d[0] * L / 2, c[1] - d[1] * L / 2
    x1, y1 = c[0] + d[0] * L / 2, c[1] + d[1] * L / 2
    body = (f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="{GOLD_DEEP}" stroke-width="2.8" stroke-linecap="round"/>'
            f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="#fff4d8" stroke-width="1.7" stroke-linecap="round"/>')
    ends = f'<circle cx="{f(x0)}" cy="{f(y0)}" r="1.9" fill="#ffffff"/><circle cx="{f(x1)}" cy="{f(y1)}" r="1.9" fill="#ffffff"/>'
    return glow(x0, y0, 9, GOLD_LIGHT, 0.7) + glow(x1, y1, 9, GOLD_LIGHT, 0.7) + bloom(body + ends, 1.5, 0.7)


def sculpt(points, widths, light, k=1.25):
    """A bare limb modelled in this card's light (see lib.sculpt)."""
    return lib.sculpt(points, widths, light, "#fff4d8", "#5a2440", k, lib.SCULPT_WORLD)


def _mid(a, b, t=0.5, off=(0, 0)):
    return (a[0] + (b[0] - a[0]) * t + off[0], a[1] + (b[1] - a[1]) * t + off[1])


def dancer():
    """She dances in the air: the right leg straight, on the toes; the left
    bent, its foot crossed behind the right calf; one arm raised, one lowered,
    each hand closed round a wand; the violet sash over her shoulder, across
    her body and over her loins, flying out behind."""
    out = []
    hx, hy, hh = 138, 112, 20
    N, P = (139, 129), (142, 181)
    light = (-0.7, -0.7)
    rim = "#fff4d8"
    sk = linear([(0, "#fff0e2"), (0.5, "#eec8aa"), (1, "#b88068")], 112, 0, 172, 0, user=True)
    dark = "#4a1e3a"
    tilt = f'<g transform="rotate(-9 {N[0]} {N[1]})">'
    # the hair swings out behind her as she turns: a few heavy locks lifted on
    # the same wind as the sash, lit along their crests
    s_ = hh / 20
    hl = linear([(0, "#6a4a5a"), (0.5, HAIR_DARK), (1, "#120a14")], 0, 0, 1, 1)
    # one swept mass from the crown to the nape, ending in three soft tips
    mass = (f"M{f(hx - 2)},{f(hy - 10.5 * s_)} C{f(hx + 10)},{f(hy - 12)} {f(hx + 18)},{f(hy - 4)} {f(hx + 24)},{f(hy + 2)} "
            f"C{f(hx + 29)},{f(hy + 6)} {f(hx + 33)},{f(hy + 8)} {f(hx + 36)},{f(hy + 8)} "
            f"C{f(hx + 33)},{f(hy + 11)} {f(hx + 29)},{f(hy + 11)} {f(hx + 26)},{f(hy + 10)} "
            f"C{f(hx + 29)},{f(hy + 14)} {f(hx + 32)},{f(hy + 17)} {f(hx + 34)},{f(hy + 18)} "
            f"C{f(hx + 29)},{f(hy + 19)} {f(hx + 24)},{f(hy + 17)} {f(hx + 20)},{f(hy + 14)} "
            f"C{f(hx + 21)},{f(hy + 18)} {f(hx + 23)},{f(hy + 22)} {f(hx + 25)},{f(hy + 24)} "
            f"C{f(hx + 18)},{f(hy + 23)} {f(hx + 12)},{f(hy + 17)} {f(hx + 7)},{f(hy + 12)} "
            f"C{f(hx + 4)},{f(hy + 6)} {f(hx - 2)},{f(hy)} {f(hx - 2)},{f(hy - 10.5 * s_)}Z")
    out.append(shape(mass, hl, "#0a0608", 0.4))
    out.append(f'<path d="M{f(hx + 4)},{f(hy - 9)} C{f(hx + 13)},{f(hy - 8)} {f(hx + 21)},{f(hy - 1)} {f(hx + 30)},{f(hy + 6)} '
               f'M{f(hx + 6)},{f(hy - 4)} C{f(hx + 13)},{f(hy - 1)} {f(hx + 19)},{f(hy + 6)} {f(hx + 28)},{f(hy + 14)} '
               f'M{f(hx + 6)},{f(hy + 3)} C{f(hx + 11)},{f(hy + 8)} {f(hx + 16)},{f(hy + 14)} {f(hx + 21)},{f(hy + 20)}" '
               f'fill="none" stroke="#d8b8d0" stroke-width="0.5" stroke-linecap="round" opacity="0.55"/>')
    out.append(f'<path d="M{f(hx + 8)},{f(hy - 3)} C{f(hx + 14)},{f(hy + 2)} {f(hx + 20)},{f(hy + 8)} {f(hx + 24)},{f(hy + 12)}" fill="none" stroke="#0a0608" stroke-width="0.5" opacity="0.6"/>')
    out.append(tilt + hair_back(hx, hy, hh, "long", HAIR_DARK, 0.9) + "</g>")
    t, j = torso(N, P, 14.5, sk, female=True, turn=-0.25, line=SKIN_LINE, lw=0.5, light=light, dark=dark, nude=True,
                 rim=rim, k_dark=0.5)
    out.append(t)
    # the body's own forms: the breast's shadow beneath it, the ribs turning
    # away into shadow, the belly's round lit from the left, the hip's edge
    tc = clip(f'<path d="{lib.torso_frame(N, P, 14.5, None, None, True, -0.25)[0]}"/>')
    tg = linear([(0, "#fff6ea", 0.3), (0.3, "#fff6ea", 0), (0.55, dark, 0), (0.85, dark, 0.5), (1, "#8a9ae8", 0.35)], 124, 0, 158, 0, user=True)
    out.append(f'<g clip-path="{tc}"><rect x="110" y="120" width="60" height="90" fill="{tg}"/>'
               f'<ellipse cx="147" cy="164" rx="5" ry="9" fill="{dark}" opacity="0.18" filter="{blur(2)}"/></g>')
    out.append(f'<g clip-path="{tc}">'
               f'<path d="M129,146 C133,150 139,150 142,147 M145,146 C148,149 152,149 154,146" fill="none" stroke="{dark}" stroke-width="2.2" opacity="0.4" filter="{blur(1)}"/>'
               f'<path d="M152,150 C155,160 154,170 158,182 C159,188 158,194 156,200" fill="none" stroke="{dark}" stroke-width="6" opacity="0.35" filter="{blur(2.2)}"/>'
               f'<ellipse cx="138" cy="170" rx="7" ry="10" fill="#fff6ea" opacity="0.3" filter="{blur(2.4)}"/>'
               f'<path d="M127,140 C126,152 128,164 130,176 C131,184 129,192 128,198" fill="none" stroke="{rim}" stroke-width="1.4" opacity="0.6" filter="{blur(0.6)}"/>'
               f'<path d="M133,176 C138,182 146,184 152,182" fill="none" stroke="{dark}" stroke-width="1.2" opacity="0.3" filter="{blur(0.8)}"/>'
               f'</g>')
    # the bent leg, its foot crossed behind the standing calf
    out.append(leg(j["hr"], (163, 218), (139, 238), 15.5, sk, SKIN_LINE, 0.5, light, toe=-1, foot="bare", foot_len=14,
                   foot_rot=48, dark=dark, k_dark=0.5, open_top=True))
    kb, ab = (163, 218), (139, 238)
    out.append(sculpt([_mid(j["hr"], kb, 0.25), _mid(j["hr"], kb, 0.6, (1, 0)), kb], [14.5, 12.6, 8.7], light))
    out.append(sculpt([kb, _mid(kb, ab, 0.3, (1, 1.5)), _mid(kb, ab, 0.66), ab], [8.7, 9.4, 6.8, 5.1], light, k=0.8))
    # the standing thigh lies in the shadow of the bent one's knee
    # the standing leg, on tiptoe
    out.append(leg(j["hl"], (134, 222), (137, 258), 16, sk, SKIN_LINE, 0.5, light, toe=-1, foot="bare", foot_len=14.5,
                   foot_rot=72, dark=dark, k_dark=0.38, rim=rim, open_top=True))
    ks, as_ = (134, 222), (137, 258)
    out.append(sculpt([_mid(j["hl"], ks, 0.25), _mid(j["hl"], ks, 0.6, (-1, 0)), ks], [15, 13.2, 9], light))
    out.append(sculpt([ks, _mid(ks, as_, 0.3, (-1.2, 0)), _mid(ks, as_, 0.68), as_], [9, 9.9, 7, 5.3], light))
    out.append(f'<path d="M{ks[0] - 2},{ks[1] - 2} q2,2.6 4.4,0.4" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.5"/>')
    # the arms: the left raised with its wand, the right lowered with its own
    hs = 1.4
    wr1, r1 = (106, 98), 135
    (g1, d1) = grip_point(wr1, r1, hs)
    wr2, r2 = (174, 178), -30
    (g2, d2) = grip_point(wr2, r2, hs)
    out.append(wand(g1, d1))
    out.append(arm(j["sl"], (113, 124), wr1, 6.2, light=light, rim=rim, hand_pose="grip", hand_s=hs, hand_rot=r1, dark=dark))
    e1 = (113, 124)
    out.append(sculpt([j["sl"], _mid(j["sl"], e1), e1, _mid(e1, wr1, 0.4), wr1], [6.6, 5.8, 4.8, 4.8, 3.5], light))
    out.append(wand(g2, d2))
    out.append(arm(j["sr"], (165, 156), wr2, 6.2, light=light, rim=rim, hand_pose="grip", hand_s=hs, hand_rot=r2, dark=dark))
    e2 = (165, 156)
    out.append(sculpt([j["sr"], _mid(j["sr"], e2), e2, _mid(e2, wr2, 0.4), wr2], [6.6, 5.8, 4.8, 4.8, 3.5], light))
    # the violet sash: its flying end above the shoulder, over the shoulder and
    # across the breast, round the back, over the loins, and out on the wind
    sash = linear([(0, "#e0c8ff"), (0.45, "#8a58c8"), (1, "#3a1e6a")], 0, 0, 1, 1)
    rev = linear([(0, "#6a48a8"), (1, "#2a1450")], 0, 0, 1, 1)
    sh = j["sr"]
    # the sash throws a soft shadow on the skin below it
    body_c = clip(f'<path d="{lib.torso_frame(N, P, 14.5, None, None, True, -0.25)[0]}"/>')
    out.append(f'<g clip-path="{body_c}"><path d="M{f(sh[0] + 1)},{f(sh[1] + 2)} L{f(sh[0] - 20)},{f(sh[1] + 38)}" stroke="{dark}" stroke-width="8" opacity="0.35" filter="{blur(1.6)}"/>'
               f'<path d="M162,178 C150,188 140,194 126,203" fill="none" stroke="{dark}" stroke-width="12" opacity="0.3" filter="{blur(2)}"/></g>')
    out.append(ribbon([(sh[0] - 1, sh[1] - 2), (sh[0] + 3, sh[1] - 9), (sh[0] + 8, sh[1] - 13), (sh[0] + 13, sh[1] - 15),
                       (sh[0] + 17, sh[1] - 20), (sh[0] + 20, sh[1] - 26), (sh[0] + 25, sh[1] - 28), (sh[0] + 31, sh[1] - 28), (sh[0] + 36, sh[1] - 33)],
                      [7, 6.8, 5.4, 0.6, 4.6, 5.2, 3.6, 4.6, 4.2], sash, rev, GOLD_DARK, 0.45, end="fork", tail=7, sheen="#f4e8ff"))
    out.append(ribbon([(sh[0] - 1, sh[1] - 3), (sh[0] - 4, sh[1] + 5), (sh[0] - 8, sh[1] + 13), (sh[0] - 13, sh[1] + 21), (sh[0] - 18, sh[1] + 28), (sh[0] - 22, sh[1] + 34)],
                      [7.4, 8, 8.4, 8.4, 8, 7.4], sash, rev, GOLD_DARK, 0.45, end="cut", sheen="#f4e8ff"))
    out.append(drape(f"M{f(sh[0] - 3)},{f(sh[1] + 2)} C{f(sh[0] - 7)},{f(sh[1] + 12)} {f(sh[0] - 12)},{f(sh[1] + 20)} {f(sh[0] - 20)},{f(sh[1] + 30)}", "#1e0a3a", "#f0e0ff", 1.0, 0.45))
    loins = [(160, 174), (153, 183), (144, 190), (134, 196), (124, 203), (115, 211), (108, 219), (101, 223), (94, 223),
             (88, 226), (83, 232), (77, 236), (70, 237), (64, 240)]
    lw_ = [6, 12, 13.5, 13, 11, 8, 5.4, 0.7, 5.2, 6, 5.6, 0.7, 4.6, 4]
    out.append(ribbon(loins, lw_, sash, rev, GOLD_DARK, 0.45, end="fork", tail=8, sheen="#f4e8ff"))
    out.append(drape("M155,181 C149,187 141,191 131,196 M143,196 C135,201 127,207 119,212 M121,205 C116,211 112,215 107,220", "#1e0a3a", "#f0e0ff", 1.2, 0.5))
    out.append(neck_shaped((hx, hy), hh, N, 5.4, light=light))
    out.append(tilt)
    out.append(face(hx, hy, hh, "left", "down"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_DARK, "left"))
    out.append("</g>")
    return "".join(out)


def scene():
    out = [sky("#04061c", "#1a2462", "#3e3a8a", 18, 342)]
    out.append(glow(140, 186, 170, "#5a6ad0", 0.25))
    out.append(starfield(201, 20, 20, 260, 330, 90, big=4))
    out.append(light_beams(140, 186, 24, 230, "#e8e0ff", 0.1, seed=20, width=(3, 8)))
    # warm light gathered inside the wreath, round the dancer
    out.append(glow_ellipse(142, 176, 44, 80, "#ffd8a0", 0.32))
    out.append(glow(136, 150, 36, "#fff0d0", 0.3))
    out.append(wreath(140, 186, 60, 104))
    out.append(dancer())
    out.append(creature(52, 60, "angel", 1, 0.95))
    out.append(creature(228, 60, "eagle", -1, 0.95))
    out.append(creature(52, 292, "bull", 1, 0.95))
    out.append(creature(228, 292, "lion", -1, 0.95))
    return "".join(out)
