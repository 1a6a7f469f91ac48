"""XXI. The World: the dancer wrapped in a violet sash, a wand in each hand,
inside the oval laurel wreath bound with red ribbons; the four creatures in
the corners."""
import math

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


def wand(x0, y0, x1, y1):
    body = f'<path d="M{x0},{y0} L{x1},{y1}" stroke="{GOLD_DEEP}" stroke-width="2.6" stroke-linecap="round"/><path d="M{x0},{y0} L{x1},{y1}" stroke="#fff4d8" stroke-width="1.6" stroke-linecap="round"/>'
    ends = f'<circle cx="{x0}" cy="{y0}" r="1.8" fill="#ffffff"/><circle cx="{x1}" cy="{y1}" r="1.8" fill="#ffffff"/>'
    return glow(x0, y0, 9, GOLD_LIGHT, 0.7) + glow(x1, y1, 9, GOLD_LIGHT, 0.7) + bloom(body + ends, 1.5, 0.7)


def dancer():
    out = []
    hx, hy, hh = 141, 116, 17
    sk = linear([(0, "#fff0e0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    light = "#fff4d8"
    out.append(hair_back(hx, hy, hh, "long", HAIR_DARK, 1.0))
    # the leg crossed behind, bent at the knee
    out.append(taper([(148, 190), (156, 207), (162, 224), (152, 232), (140, 238)], [12.5, 9.6, 7, 6, 4.4], sk, SKIN_LINE, 0.5, None, "left", "right", 0.35))
    out.append(f'<path d="M140,236 C136,236 132,238 130,240 C133,241 137,240 140,240Z" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.4"/>')
    # the standing leg, on tiptoe
    out.append(taper([(135, 190), (134, 209), (134, 226), (136, 243), (138, 259)], [13, 10, 7, 6.4, 4.2], sk, SKIN_LINE, 0.5, light, "left", "right", 0.3))
    out.append(f'<path d="M136,257 C136,264 138,268 140,270 C141,267 141,262 140,257Z" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.4"/>')
    out.append(f'<path d="M132,226 q2,1.4 4,0" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.6"/>')
    # torso: shoulders, waist, the hip swung over the standing leg
    torso = ("M132,134 C129,144 133,156 135,166 C132,174 129,182 130,192 C134,200 138,203 141,204 C144,203 148,200 152,192 "
             "C154,182 151,172 147,166 C150,156 153,144 150,134 C145,131 137,131 132,134Z")
    out.append(shape(torso, sk, SKIN_LINE, 0.5))
    out.append(shade(torso, "right", 0.3, "#5a2a3a", 0.5))
    out.append(rim_light(torso, light, "left", 2.2, 0.9))
    out.append(f'<path d="M135,150 C137,153 140,153 142,151 M140,151 C142,153 145,153 147,150" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.5"/>')
    out.append(f'<path d="M141,176 q0.6,1 0,2" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.6"/>')
    # arms: one raised high, one lowered, each with a wand
    out.append(taper([(133, 138), (122, 128), (114, 116), (110, 106)], [6.4, 5.2, 4.4, 3.6], sk, SKIN_LINE, 0.45, light, "left", "right", 0.25))
    out.append(taper([(149, 138), (158, 150), (166, 162), (171, 172)], [6.4, 5.2, 4.4, 3.6], sk, SKIN_LINE, 0.45, light, "top", "bottom", 0.25))
    out.append(wand(100, 94, 118, 118))
    out.append(wand(164, 160, 182, 186))
    out.append(hand(110, 106, 200, 1.0))
    out.append(hand(171, 172, -20, 1.0))
    # violet sash: its flying end above the shoulder, over the shoulder and
    # across the breast, round the back, over the loins, and out on the wind
    # in a long fluttering tail
    sash = linear([(0, "#e0c8ff"), (0.45, "#8a58c8"), (1, "#3a1e6a")], 0, 0, 1, 1)
    rev = linear([(0, "#6a48a8"), (1, "#2a1450")], 0, 0, 1, 1)
    out.append(ribbon([(151, 135), (155, 128), (160, 124.6), (165, 123), (169, 118), (172, 112), (177, 110), (183, 110), (188, 105)],
                      [7, 6.8, 5.4, 0.6, 4.6, 5.2, 3.6, 4.6, 4.2], sash, rev, GOLD_DARK, 0.45, end="fork", tail=7, sheen="#f4e8ff"))
    out.append(ribbon([(151, 134), (148, 141), (144, 148), (139, 155), (134, 161), (130, 167)],
                      [7, 7.6, 8, 8, 7.6, 7], sash, rev, GOLD_DARK, 0.45, end="cut", sheen="#f4e8ff"))
    out.append(drape("M149,138 C145,146 140,153 133,161", "#1e0a3a", "#f0e0ff", 1.0, 0.45))
    loins = [(157, 181), (150, 190), (141, 197), (131, 203), (121, 210), (113, 218), (107, 226), (100, 230), (93, 230),
             (87, 233), (82, 239), (76, 243), (69, 244), (63, 247)]
    lw_ = [6, 11, 12.5, 12, 10, 8, 5.4, 0.7, 5.2, 6, 5.6, 0.7, 4.6, 4]
    out.append(ribbon(loins, lw_, sash, rev, GOLD_DARK, 0.45, end="fork", tail=8, sheen="#f4e8ff"))
    out.append(drape("M152,188 C146,194 138,198 128,203 M140,203 C132,208 124,214 116,219 M118,212 C113,218 109,222 104,227", "#1e0a3a", "#f0e0ff", 1.2, 0.5))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "left", "down"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_DARK, "left"))
    return "".join(out)


def scene():
    out = [sky("#04061c", "#1a2462", "#3e3a8a", 18, 342)]
    out.append(glow(140, 186, 170, "#5a6ad0", 0.25))
    out.append(starfield(201, 20, 20, 260, 330, 90, big=4))
    out.append(light_beams(140, 186, 24, 230, "#e8e0ff", 0.1, seed=20, width=(3, 8)))
    out.append(wreath(140, 186, 60, 104))
    out.append(dancer())
    out.append(creature(52, 60, "angel", 1, 0.95))
    out.append(creature(228, 60, "eagle", -1, 0.95))
    out.append(creature(52, 292, "bull", 1, 0.95))
    out.append(creature(228, 292, "lion", -1, 0.95))
    return "".join(out)
