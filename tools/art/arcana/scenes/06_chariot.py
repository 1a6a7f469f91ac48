"""VII. The Chariot: the armoured charioteer under a starry canopy, the winged
disc on the car, the black and the white sphinx resting before it, the walled
city behind."""
import random

from lib import *
from lib import _catmull


def city():
    out = []
    wall = linear([(0, "#6a6090"), (1, "#2a2448")])
    out.append(f'<rect x="18" y="196" width="244" height="40" fill="{wall}"/>')
    out.append(texture("M18,196 L262,196 L262,236 L18,236Z", 61, 18, 196, 262, 236, 80, "#ffffff", "#000", 0.15))
    for x, w, h in ((22, 18, 54), (48, 14, 40), (214, 16, 46), (236, 20, 60)):
        out.append(shape(f"M{x},236 L{x},{236-h} L{x+w},{236-h} L{x+w},236Z", wall, GOLD_DARK, 0.4))
        out.append(shape(f"M{x-2},{236-h} L{x+w/2},{236-h-12} L{x+w+2},{236-h}Z", "#8a4a6a", GOLD_DARK, 0.4))
        out.append(glow(x + w / 2, 236 - h + 12.5, 9, FLAME_LIGHT, 0.6))
        out.append(f'<rect x="{x+w/2-1.5}" y="{236-h+10}" width="3" height="5" rx="1.5" fill="{FLAME_LIGHT}" opacity="0.95"/>')
        out.append(rim_light(f"M{x},236 L{x},{236-h} L{x+w},{236-h} L{x+w},236Z", "#ffc8a0", "left", 2, 0.6))
    for x in range(18, 262, 8):
        out.append(f'<rect x="{x}" y="192" width="5" height="5" fill="#4a4270"/>')
    out.append(water(236, 252, "#6a7ab8", "#1e2c5a", 4, 8, line="#ffd8b0", opacity=0.6))
    for x in (31, 55, 222, 246):
        out.append(f'<rect x="{x-1}" y="238" width="2" height="10" fill="{FLAME_LIGHT}" opacity="0.35" filter="{blur(1)}"/>')
    return "".join(out)


def sphinx(x, y, dark, facing):
    """Recumbent sphinx, lion body in profile, crowned head turned to the
    viewer; (x, y) is the ground under its chest."""
    sg = facing
    if dark:
        body = linear([(0, "#4a4470"), (0.6, "#1a1630"), (1, "#07060e")])
        line, light, face_fill = GOLD, "#ffc8a0", "#4a4060"
        stripes = GOLD
    else:
        body = linear([(0, "#ffffff"), (0.6, "#e4deef"), (1, "#a8a0c0")])
        line, light, face_fill = GOLD_DARK, "#ffffff", None
        stripes = "#7a70a0"
    out = [cast_shadow(x - sg * 8, y + 1, 36, 2.6, 0.6)]
    out.append(f'<g transform="translate({x},{y}) scale({sg*1.15},1.15)">')
    # tail curled along the ground
    out.append(f'<path d="M-36,-3 C-44,-2 -46,-8 -42,-12 C-40,-14 -38,-13 -38,-11" fill="none" stroke="{line}" stroke-width="2.6" stroke-linecap="round"/>')
    out.append(f'<path d="M-36,-3 C-44,-2 -46,-8 -42,-12 C-40,-14 -38,-13 -38,-11" fill="none" stroke="{"#2a2440" if dark else "#ece6f4"}" stroke-width="1.6" stroke-linecap="round"/>')
    bd = "M-38,0 C-42,-9 -38,-19 -28,-20 C-20,-21 -12,-20 -7,-24 C-5,-30 -2,-34 3,-35 L9,-33 C11,-22 10,-8 8,0Z"
    out.append(shape(bd, body, line, 0.55))
    out.append(shade(bd, "bottom", 0.35, "#05040c", 0.5))
    out.append(rim_light(bd, light, "top", 2.4, 0.85))
    out.append(f'<path d="M-30,-2 C-34,-8 -32,-15 -24,-16 C-18,-16 -15,-10 -16,-2" fill="none" stroke="{line}" stroke-width="0.6" opacity="0.8"/>')
    # forelegs stretched out in front
    for k, yy in ((0, -1.5), (1, -5)):
        out.append(taper([(0, yy - 3), (10, yy - 1.5), (20, yy)], [7, 5, 4.4], body, line, 0.45, light if k else None, "top", "bottom", 0.25))
        out.append(f'<ellipse cx="{21.5 + k}" cy="{yy + 0.6}" rx="3.4" ry="1.7" fill="{"#2a2440" if dark else "#f4f0fa"}" stroke="{line}" stroke-width="0.4"/>')
    out.append("</g>")
    # head turned to the viewer, in the striped headcloth
    hx, hy = x + sg * 4, y - 45
    nem = f"M{hx-9},{hy-7} C{hx-9},{hy-16} {hx+9},{hy-16} {hx+9},{hy-7} L{hx+13},{hy+16} L{hx+6},{hy+16} L{hx+4.6},{hy+5} L{hx-4.6},{hy+5} L{hx-6},{hy+16} L{hx-13},{hy+16}Z"
    out.append(shape(nem, body, line, 0.5))
    c = clip(f'<path d="{nem}"/>')
    out.append(f'<g clip-path="{c}">' + "".join(f'<rect x="{hx-14}" y="{hy - 14 + k*2.6}" width="28" height="1.1" fill="{stripes}" opacity="0.7"/>' for k in range(12)) + "</g>")
    out.append(face(hx, hy + 1, 13.5, "front", "down", skin_fill=face_fill, blush=not dark, line=(GOLD_DARK if dark else SKIN_LINE)))
    out.append(f'<rect x="{hx-9}" y="{hy-8.4}" width="18" height="2" fill="{gold_v()}"/>')
    out.append(f'<path d="M{hx},{hy-11} C{hx-1.4},{hy-13} {hx-1},{hy-15} {hx},{hy-16} C{hx+1},{hy-15} {hx+1.4},{hy-13} {hx},{hy-11}Z" fill="{GOLD}"/>')
    return "".join(out)


def moon_face(cx, cy, r, facing=1, mood="smile"):
    """A crescent moon with a face in profile along its inner edge, looking
    toward `facing` (1 right, -1 left).  mood: 'smile' (the eye closed, the
    mouth turned up, a little colour on the cheek) or 'stern' (the eye open
    under a lowered brow, the mouth a straight line)."""
    lw = 1.0 / r
    # the inner edge: brow, the hollow of the eye, nose, lips and chin
    prof = [(0.527, 0.85), (0.2, 0.76), (0.02, 0.66), (-0.08, 0.58), (-0.03, 0.5), (-0.1, 0.42), (-0.16, 0.36),
            (-0.235, 0.3), (-0.19, 0.24), (-0.24, 0.16), (-0.2, 0.125), (-0.03, 0.06), (-0.2, -0.04), (-0.29, -0.13),
            (-0.19, -0.25), (-0.15, -0.42), (0.02, -0.66), (0.2, -0.76), (0.527, -0.85)]
    d = f"M0.527,-0.85 A1,1 0 1,0 0.527,0.85 {_catmull(prof)}Z"
    fill = linear([(0, "#b8b4c8"), (0.35, IVORY), (0.75, "#ffffff")], -1, 0, 0, 0, user=True)
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(r * facing)},{f(r)})">']
    out.append(f'<path d="{d}" fill="{fill}" stroke="{GOLD_DEEP}" stroke-width="{f(0.4 * lw)}" stroke-linejoin="round"/>')
    ln = "#4a3a48"
    if mood == "smile":
        out.append(f'<path d="M-0.55,-0.1 Q-0.46,-0.02 -0.37,-0.1" fill="none" stroke="{ln}" stroke-width="{f(0.45 * lw)}" stroke-linecap="round"/>')
        out.append(f'<path d="M-0.23,0.3 Q-0.3,0.3 -0.35,0.22" fill="none" stroke="{ln}" stroke-width="{f(0.4 * lw)}" stroke-linecap="round"/>')
        out.append('<circle cx="-0.5" cy="0.14" r="0.11" fill="#f0a8a0" opacity="0.6"/>')
    else:
        out.append(f'<path d="M-0.56,-0.25 L-0.33,-0.18" fill="none" stroke="{ln}" stroke-width="{f(0.45 * lw)}" stroke-linecap="round"/>')
        out.append(f'<circle cx="-0.44" cy="-0.08" r="{f(0.5 * lw)}" fill="{ln}"/>')
        out.append(f'<path d="M-0.23,0.3 L-0.36,0.31" fill="none" stroke="{ln}" stroke-width="{f(0.4 * lw)}" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def pauldron(x, y, sg, armor, line, mood):
    """A domed steel shoulder plate over a second lame, a gold rim, and a
    roundel of night-blue enamel with the moon's face on it looking
    outward (sg: -1 the plate on the viewer's left, 1 on the right)."""
    out = []
    lame = (f"M{f(x - 8.2)},{f(y + 2)} C{f(x - 8.6)},{f(y + 7.4)} {f(x - 4)},{f(y + 10.6)} {f(x + sg * 1)},{f(y + 10.6)} "
            f"C{f(x + 5)},{f(y + 10.6)} {f(x + 8.6)},{f(y + 7.4)} {f(x + 8.2)},{f(y + 2)}Z")
    out.append(shape(lame, armor, line, 0.5))
    out.append(f'<path d="M{f(x - 7.6)},{f(y + 6.6)} C{f(x - 4)},{f(y + 9.4)} {f(x + 4)},{f(y + 9.4)} {f(x + 7.6)},{f(y + 6.6)}" fill="none" stroke="{GOLD}" stroke-width="0.7" opacity="0.85"/>')
    dome = (f"M{f(x - 8.6)},{f(y + 3)} C{f(x - 9.4)},{f(y - 4)} {f(x - 5)},{f(y - 8.6)} {f(x)},{f(y - 8.6)} "
            f"C{f(x + 5)},{f(y - 8.6)} {f(x + 9.4)},{f(y - 4)} {f(x + 8.6)},{f(y + 3)} "
            f"C{f(x + 5)},{f(y + 6.6)} {f(x - 5)},{f(y + 6.6)} {f(x - 8.6)},{f(y + 3)}Z")
    dg = radial([(0, "#ffffff"), (0.45, "#c8cce0"), (1, "#4a4e6a")], 0.35, 0.3, 0.8)
    out.append(shape(dome, dg, line, 0.55))
    out.append(f'<path d="M{f(x - 8.2)},{f(y + 3.2)} C{f(x - 5)},{f(y + 6.1)} {f(x + 5)},{f(y + 6.1)} {f(x + 8.2)},{f(y + 3.2)}" fill="none" stroke="{GOLD}" stroke-width="1" stroke-linecap="round"/>')
    out.append(rim_light(dome, "#ffffff", "top", 1.6, 0.7))
    cx, cy = x, y - 1.4
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6.2" fill="{radial([(0, "#3a4a9a"), (1, "#141a4a")], 0.4, 0.35, 0.7)}" stroke="{GOLD}" stroke-width="0.9"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6.7" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(glow(cx + sg * 0.6, cy, 5, "#e8ecff", 0.35))
    out.append(moon_face(cx + sg * 0.9, cy, 5.0, sg, mood))
    return "".join(out)


def sceptre(x, top, bottom):
    """A short gold sceptre standing upright at x: a collared rod with a
    small orb and point for its finial and a knob at its foot."""
    out = [f'<rect x="{f(x - 1.1)}" y="{f(top)}" width="2.2" height="{f(bottom - top)}" rx="0.8" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>']
    out.append(f'<ellipse cx="{f(x)}" cy="{f(bottom)}" rx="1.9" ry="1.3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(glow(x, top - 3, 6, GOLD_LIGHT, 0.55))
    out.append(f'<path d="M{f(x - 2.2)},{f(top + 0.8)} L{f(x + 2.2)},{f(top + 0.8)} L{f(x + 1.4)},{f(top - 0.6)} L{f(x - 1.4)},{f(top - 0.6)}Z" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(top - 2.6)}" r="2.2" fill="{radial([(0, "#fffbe8"), (0.5, GOLD_LIGHT), (1, GOLD_MID)], 0.35, 0.3, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<path d="M{f(x)},{f(top - 7.4)} L{f(x + 0.8)},{f(top - 4.6)} L{f(x - 0.8)},{f(top - 4.6)}Z" fill="{GOLD_LIGHT}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    return "".join(out)


def charioteer():
    """Standing in the car: a cuirass over a mailed shirt, crescent moons
    with faces on the shoulder plates, the short sceptre upright in his right
    fist, the left hand on the car's rim; the star crown."""
    out = []
    hx, hy, hh = 140, 110, 18
    light = (-0.6, -0.8)
    line = "#2e3250"
    armor = linear([(0, "#f4f6ff"), (0.35, "#c8cce0"), (0.7, "#7a809c"), (1, "#3a3e58")], 118, 0, 162, 0, user=True)
    mail = linear([(0, "#c8ccdc"), (0.5, "#7a809c"), (1, "#2e3250")], 0, 0, 1, 0)
    N, P = (140, 126), (140, 178)
    t, j = torso(N, P, 17, armor, line=line, lw=0.55, light=light, dark="#141830", k_dark=0.4)
    out.append(t)
    out.append(f'<path d="M128,134 C126,146 126,160 128,172" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.7"/>')
    out.append(shape("M133,132 L147,132 L146,156 L134,156Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<path d="M136,143 L144,143 M140,136 L140,152" stroke="{GOLD_DEEP}" stroke-width="0.8"/>')
    out.append(f'<path d="M124,164 C132,166 148,166 156,164" fill="none" stroke="{GOLD}" stroke-width="2.4"/>')
    # the arms in mail with steel vambraces.  His right fist (the viewer's
    # left) holds the short sceptre upright, the rod passing behind the
    # fingers; the left arm goes down to the rim of the car, the hand laid
    # over it (drawn with the car, in front of the rim)
    wr, rr, hs = (117, 159), 90, 1.3
    (gx, gy), _ = grip_point(wr, rr, hs)
    out.append(sceptre(gx, gy - 14, gy + 6))
    out.append(arm(j["sl"], (112, 147), wr, 6.4, fill=mail, line=line, light=light, sleeve=armor, sleeve_to=1.0,
                   sleeve_k=1.1, sleeve_line=line, cuff=GOLD, hand_=False, dark="#141830"))
    out.append(hand_shaped(wr[0], wr[1], rr, hs, "grip", mirror=True))
    out.append(arm(j["sr"], (168, 150), (165, 167), 6.4, fill=mail, line=line, light=light, sleeve=armor, sleeve_to=1.0,
                   sleeve_k=1.1, sleeve_line=line, cuff=GOLD, hand_=False, dark="#141830"))
    # the shoulder plates, a crescent moon's face on each, looking outward
    out.append(pauldron(j["sl"][0] - 1.2, 131, -1, armor, line, "smile"))
    out.append(pauldron(j["sr"][0] + 1.2, 131, 1, armor, line, "stern"))
    # head with the star crown
    out.append(neck_shaped((hx, hy), hh, N, 6.2, light=light))
    out.append(hair_back(hx, hy, hh, "short", HAIR_BROWN))
    out.append(face(hx, hy, hh, "front", "open", jaw="square", mouth=0.95))
    out.append(hair_front(hx, hy, hh, "fringe", HAIR_BROWN))
    out.append(crown(hx, hy - 6, 16, 5, 3, jewel=ICE))
    out.append(glow(hx, hy - 14, 16, GOLD_LIGHT, 0.7))
    out.append(f'<path d="{star_path(hx, hy - 14, 4.2, 1.6, 8)}" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


def car():
    out = []
    # canopy on four posts
    can = linear([(0, "#2e3a8a"), (1, "#141a4a")])
    for x in (86, 194):
        out.append(f'<rect x="{x-1.5}" y="74" width="3" height="100" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(shape("M80,70 C110,62 170,62 200,70 L200,84 C190,80 180,88 170,84 C160,80 150,88 140,84 C130,80 120,88 110,84 C100,80 90,88 80,84Z", can, GOLD, 0.7))
    rnd = random.Random(6)
    for i in range(14):
        sx_, sy_ = 86 + i * 8 + rnd.uniform(-2, 2), 74 + rnd.uniform(-2, 4)
        out.append(glow(sx_, sy_, 4, GOLD_LIGHT, 0.5))
        out.append(f'<path d="{star_path(sx_, sy_, 2.2, 0.8, 6)}" fill="#fff8e0"/>')
    out.append(charioteer())
    # the car
    st = linear([(0, "#b4aed0"), (0.5, "#77719c"), (1, "#3a3458")])
    out.append(shape("M84,172 L196,172 L196,240 L84,240Z", st, GOLD_DARK, 0.7))
    out.append(texture("M84,172 L196,172 L196,240 L84,240Z", 62, 84, 172, 196, 240, 90, "#ffffff", "#000", 0.16))
    out.append(rim_light("M84,172 L196,172 L196,240 L84,240Z", "#ffe0b0", "top", 3, 0.7))
    out.append(f'<rect x="84" y="172" width="112" height="4" fill="{gold_v()}"/>')
    out.append(f'<rect x="92" y="182" width="96" height="50" fill="none" stroke="{GOLD}" stroke-width="0.5" opacity="0.7"/>')
    # the charioteer's left hand laid over the rim
    out.append(hand_shaped(165, 167, 18, 1.3, "open", mirror=True))
    # winged disc
    out.append(glow(140, 204, 30, GOLD_LIGHT, 0.5))
    for sg in (-1, 1):
        out.append(shape(f"M{140+sg*5},202 C{140+sg*16},194 {140+sg*28},194 {140+sg*36},198 C{140+sg*28},200 {140+sg*30},204 {140+sg*22},206 C{140+sg*16},208 {140+sg*10},208 {140+sg*5},206Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<circle cx="140" cy="204" r="5" fill="{RED}" stroke="{GOLD}" stroke-width="0.8"/>')
    # wheels
    for x in (80, 200):
        out.append(f'<circle cx="{x}" cy="236" r="14" fill="none" stroke="{gold_v()}" stroke-width="2.4"/>')
        out.append(f'<circle cx="{x}" cy="236" r="2.5" fill="{GOLD}"/>')
        for k in range(6):
            out.append(f'<rect x="{x-0.6}" y="222" width="1.2" height="28" fill="{GOLD_DARK}" transform="rotate({k*30} {x} 236)"/>')
    return "".join(out)


def scene():
    out = [sky("#0a0d2c", "#3a2a72", "#d08a8a", 18, 236, 0.55)]
    out.append(horizon_glow(236, "#ffb890", 0.5, 80))
    out.append(starfield(61, 20, 20, 260, 120, 40, big=2))
    out.append(city())
    out.append(ground("M18,250 L262,250 L262,342 L18,342Z", "#5a4a6a", "#140e1c", 63, (18, 250, 262, 342), hatch_color=GOLD, n=200, opacity=0.22))
    out.append(cast_shadow(140, 300, 80, 6, 0.5))
    out.append(glow(140, 150, 110, "#f4c870", 0.35))
    out.append(light_beams(140, 110, 20, 160, "#fff0c8", 0.12, seed=7, width=(2, 6)))
    out.append(car())
    out.append(sphinx(98, 306, True, 1))
    out.append(sphinx(182, 306, False, -1))
    return "".join(out)
