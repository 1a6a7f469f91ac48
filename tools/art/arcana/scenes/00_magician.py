"""I. The Magician: wand raised to the sky, hand pointing to the earth, the four
suit signs on the table, the lemniscate above, roses and lilies around."""
import random

from lib import *


def garland():
    """Rose vine hanging across the top of the window."""
    out = []
    d = "M14,40 C40,58 70,30 100,46 C120,56 160,56 180,46 C210,30 240,58 266,40"
    out.append(f'<path d="{d}" fill="none" stroke="{GREEN_DARK}" stroke-width="2.2"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{LEAF}" stroke-width="0.8" opacity="0.8"/>')
    rnd = random.Random(4)
    for x, y, r in ((30, 47, 0), (52, 44, 40), (84, 40, -20), (118, 52, 30), (162, 52, -30), (196, 40, 20), (228, 44, -40), (250, 47, 0)):
        out.append(leaf(x - 5, y + 2, 8, 3, -120 + rnd.uniform(-20, 20), LEAF, GREEN_DARK))
        out.append(leaf(x + 5, y + 2, 8, 3, 120 + rnd.uniform(-20, 20), LEAF, GREEN_DARK))
    for x, y in ((40, 50), (68, 38), (100, 47), (180, 47), (212, 38), (240, 50)):
        out.append(rose(x, y, 5.2, RED, GOLD, RED_DARK, rot=x))
    return "".join(out)


def table():
    out = []
    top = linear([(0, "#6a4a7a"), (1, "#3b2850")])
    front = linear([(0, "#3a2450"), (0.5, "#2a1a3e"), (1, "#1a1128")])
    out.append(shape("M58,222 L222,222 L212,212 L68,212Z", top, GOLD, 0.6))
    out.append(shape("M60,222 L220,222 L220,272 L60,272Z", front, GOLD_DARK, 0.6))
    out.append(f'<rect x="60" y="222" width="160" height="2.2" fill="{gold_h()}"/>')
    out.append(f'<rect x="68" y="230" width="144" height="34" rx="2" fill="none" stroke="{GOLD}" stroke-width="0.5" opacity="0.7"/>')
    # the table's own sign: a small sun between two crescents
    out.append(f'<circle cx="140" cy="247" r="5" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(f'<circle cx="140" cy="247" r="1.8" fill="{GOLD}"/>')
    out.append(f'<path d="M122,241 A7,7 0 1 0 122,253 A5.5,5.5 0 1 1 122,241Z" fill="{GOLD}" opacity="0.8"/>')
    out.append(f'<path d="M158,241 A7,7 0 1 1 158,253 A5.5,5.5 0 1 0 158,241Z" fill="{GOLD}" opacity="0.8"/>')
    out.append(f'<rect x="60" y="222" width="160" height="50" fill="{hatch("#000", 2.2, 0.5, 35, 0.25)}"/>')
    out.append(texture("M60,222 L220,222 L220,272 L60,272Z", 12, 60, 222, 220, 272, 120, "#ffffff", "#000", 0.18))
    out.append(f'<path d="M60,222 L220,222 L220,272 L60,272Z" fill="{radial([(0, "#ffd890", 0.3), (1, "#ffd890", 0)], 140, 210, 90, user=True)}"/>')
    out.append(bloom(f'<circle cx="140" cy="247" r="5" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/>', 1.2, 0.8))
    return "".join(out)


def tools():
    out = []
    g = gold_v()
    # cup
    out.append(glow(84, 196, 16, GOLD_LIGHT, 0.35))
    out.append(shape("M76,188 C76,198 80,202 84,202 C88,202 92,198 92,188Z", g, GOLD_DEEP, 0.5))
    out.append(f'<ellipse cx="84" cy="188" rx="8" ry="2" fill="{GOLD_DEEP}" stroke="{GOLD_LIGHT}" stroke-width="0.4"/>')
    out.append(shape("M83,202 L85,202 L85.6,211 L82.4,211Z", g, GOLD_DEEP, 0.4))
    out.append(f'<ellipse cx="84" cy="212" rx="5" ry="1.6" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<circle cx="84" cy="195" r="1.4" fill="{RED}"/>')
    # pentacle
    out.append('<ellipse cx="110" cy="214" rx="8" ry="1.5" fill="#000" opacity="0.4"/>')
    out.append(f'<circle cx="110" cy="203" r="10" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append(f'<circle cx="110" cy="203" r="7.8" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
    out.append(pentagram(110, 203, 7.2, GOLD_DEEP, 0.6))
    # wand lying across
    out.append(limb("M128,214 L166,204", 2.6, "#e9dcc0", GOLD_DARK, 0.45))
    out.append(f'<circle cx="128" cy="214" r="2" fill="{GOLD_LIGHT}"/><circle cx="166" cy="204" r="2" fill="{GOLD_LIGHT}"/>')
    out.append(leaf(150, 208, 5, 2, 40, LEAF))
    # sword upright, point to the sky
    out.append(glow(196, 172, 18, ICE, 0.25))
    out.append(shape("M194,201 L194,160 L196,154 L198,160 L198,201Z", linear([(0, "#f4f8ff"), (0.5, "#b9c6dd"), (1, "#7d88a8")], 0, 0, 1, 0), "#4a5070", 0.4))
    out.append('<rect x="195.8" y="160" width="0.5" height="40" fill="#5a6488" opacity="0.7"/>')
    out.append(shape("M186,201 L206,201 L206,204 L186,204Z", g, GOLD_DEEP, 0.4))
    out.append(shape("M194.6,204 L197.4,204 L197.4,210 L194.6,210Z", "#5a2a3a", GOLD_DEEP, 0.3))
    out.append(f'<circle cx="196" cy="211.5" r="2" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def ouroboros(tun):
    """The belt: a slim gold-green serpent round his waist. Its body comes in
    from his right side to the front, where its head bites the tip of its
    own tail; the tail thickens as it runs off round his left side. Both
    ends are cut by the tunic's outline, so the ring goes on behind him."""
    out = []
    line = "#3a3a10"
    skin = linear([(0, "#fff2b4"), (0.35, "#e0c254"), (0.7, "#9a9a32"), (1, "#48521a")])

    def yc(x):
        # the ring seen a little from above: its front sags below its sides
        return 157.6 + 1.6 * (1 - ((x - 140) / 28) ** 2)

    body_pts = [(x, yc(x)) for x in (110, 116, 122, 128, 133.5)]
    body_w = [4.2, 4.2, 4.1, 3.9, 3.6]
    tail_pts = [(139.6, yc(139.6) + 0.7), (142, yc(142) + 0.7), (146, yc(146) + 0.5)] + [(x, yc(x) + 0.3) for x in (151, 157, 163, 170)]
    tail_w = [0.9, 1.5, 2.5, 3.4, 3.9, 4.1, 4.2]
    belt = clip(f'<path d="{tun}"/>')
    # a soft shadow on the tunic under the ring
    sh = " ".join(f"{f(x)},{f(yc(x) + 2.6)}" for x in range(112, 170, 4))
    out.append(f'<g clip-path="{belt}"><polyline points="{sh}" fill="none" stroke="#3a2a20" stroke-width="2.2" opacity="0.3" filter="{blur(0.9)}"/>')
    for p_, w_ in ((tail_pts, tail_w), (body_pts, body_w)):
        d = taper_path(p_, w_, True)
        out.append(shape(d, skin, line, 0.4))
        # scales: small overlapping arcs in staggered rows
        sc = []
        xs = [p_[0][0] + k * 1.5 for k in range(int((p_[-1][0] - p_[0][0]) / 1.5) + 1)]
        for x in xs:
            # the width here, interpolated along the points
            for j in range(len(p_) - 1):
                if p_[j][0] <= x <= p_[j + 1][0]:
                    t = (x - p_[j][0]) / (p_[j + 1][0] - p_[j][0])
                    w = w_[j] + (w_[j + 1] - w_[j]) * t
                    break
            else:
                w = w_[-1]
            if w < 1.8:
                continue
            y = yc(x) + (0.4 if p_ is tail_pts else 0)
            for row in (-0.28, 0.0, 0.28):
                xx = x + (0.75 if row == 0.0 else 0)
                yy = y + row * w
                sc.append(f"M{f(xx - 0.7)},{f(yy - 0.2)} Q{f(xx)},{f(yy + 0.55)} {f(xx + 0.7)},{f(yy - 0.2)}")
        cp = clip(f'<path d="{d}"/>')
        out.append(f'<path d="{" ".join(sc)}" fill="none" stroke="#4a4412" stroke-width="0.25" opacity="0.7" clip-path="{cp}"/>')
        # the light from the upper left along the top of the coil
        top = " ".join(f"{f(q[0])},{f(q[1] - w0 * 0.3)}" for q, w0 in zip(p_, w_) if w0 > 2)
        out.append(f'<polyline points="{top}" fill="none" stroke="#fff6c8" stroke-width="0.5" opacity="0.7" stroke-linecap="round"/>')
    out.append("</g>")
    # the head, at the front: a wedge with a rounded snout turned to his left;
    # the jaws part in a narrow notch and close on the tail's tip
    y0 = yc(138)
    hd = (f"M130.6,{f(y0 - 1.8)} C133.2,{f(y0 - 3.6)} 137.5,{f(y0 - 3.8)} 140.8,{f(y0 - 2.8)} "
          f"C142.8,{f(y0 - 2.2)} 144.3,{f(y0 - 1.3)} 144.4,{f(y0 - 0.5)} "
          f"C144.3,{f(y0 - 0.1)} 143.6,{f(y0 + 0.05)} 142.8,{f(y0 + 0.1)} "
          f"L139.4,{f(y0 + 0.7)} L142.9,{f(y0 + 1.45)} "
          f"C143.6,{f(y0 + 1.6)} 143.7,{f(y0 + 2.2)} 143,{f(y0 + 2.5)} "
          f"C140,{f(y0 + 3.4)} 135,{f(y0 + 3.3)} 130.6,{f(y0 + 2)}Z")
    hskin = linear([(0, "#fff4b8"), (0.45, "#dcc052"), (1, "#6a7424")])
    # the head is drawn a size up from its body, so it reads as a head
    out.append(f'<g transform="translate(138,{f(y0)}) scale(1.2) translate(-138,{f(-y0)})">')
    out.append(shape(hd, hskin, line, 0.45))
    cp = clip(f'<path d="{hd}"/>')
    # the plates on the crown, the jaw line, the mouth closed on the tail
    out.append(f'<g clip-path="{cp}">'
               f'<path d="M134,{f(y0 - 2.9)} L135,{f(y0 - 1.2)} M136.6,{f(y0 - 3.2)} L137.2,{f(y0 - 1.6)} M133.4,{f(y0 + 1.4)} Q134.5,{f(y0 + 2.4)} 135.6,{f(y0 + 1.6)} M136,{f(y0 + 1.5)} Q137,{f(y0 + 2.5)} 138,{f(y0 + 1.7)}" '
               f'fill="none" stroke="#4a4a14" stroke-width="0.25" opacity="0.6"/>'
               f'<path d="M131,{f(y0 - 1.5)} C134,{f(y0 - 3.1)} 138,{f(y0 - 3.3)} 141.6,{f(y0 - 2.2)}" fill="none" stroke="#fffbe0" stroke-width="0.55" opacity="0.8"/></g>')
    out.append(f'<path d="M136.6,{f(y0 + 0.9)} C137.6,{f(y0 + 0.95)} 138.6,{f(y0 + 0.8)} 139.4,{f(y0 + 0.7)}" fill="none" stroke="{line}" stroke-width="0.4" stroke-linecap="round"/>')
    # the eye under its brow plate, and the nostril
    out.append(f'<path d="M137.4,{f(y0 - 2.2)} C138.6,{f(y0 - 2.8)} 140,{f(y0 - 2.6)} 140.6,{f(y0 - 2)}" fill="none" stroke="{line}" stroke-width="0.35"/>')
    out.append(f'<ellipse cx="139" cy="{f(y0 - 1.3)}" rx="0.95" ry="0.8" fill="#e8a020" stroke="#2a1a06" stroke-width="0.25"/>')
    out.append(f'<ellipse cx="139.1" cy="{f(y0 - 1.3)}" rx="0.28" ry="0.7" fill="#140a02"/>')
    out.append(f'<circle cx="138.7" cy="{f(y0 - 1.65)}" r="0.22" fill="#ffffff"/>')
    out.append(f'<circle cx="143.2" cy="{f(y0 - 0.8)}" r="0.25" fill="{line}"/>')
    out.append("</g>")
    return "".join(out)


def magician():
    out = []
    hx, hy, hh = 140, 92, 22
    red = cloth("#d6505a", "#a82c3c", "#5e1628")
    white = cloth("#ffffff", "#ece4d4", "#b8ab98", "h")
    # mantle behind
    mant = "M117,110 C98,118 90,165 84,232 L196,232 C190,165 182,118 163,110Z"
    out.append(shape(mant, red, GOLD_DARK, 0.6))
    out.append(drape("M100,150 C96,180 94,205 92,228 M106,140 C103,170 102,200 101,228 M180,150 C184,180 186,205 188,228 M174,140 C177,170 178,200 179,228", "#3a0610", "#ffb0a0", 2.0, 0.55))
    out.append(rim_light(mant, "#ffe0a0", "left", 3, 0.8))
    out.append(rim_light(mant, "#ffe0a0", "right", 3, 0.8))
    # tunic
    tun = "M119,111 C126,107 154,107 161,111 L167,160 L174,232 L106,232 L113,160Z"
    out.append(shape(tun, white, GOLD_DARK, 0.6))
    out.append(drape("M124,170 C122,190 121,210 120,228 M133,168 C132,190 131,210 131,228 M147,168 C148,190 149,210 149,228 M156,170 C158,190 159,210 160,228", "#6a5a48", "#ffffff", 1.8, 0.55))
    out.append(shade(tun, "right", 0.25, "#4a3a30", 0.45))
    out.append(f'<path d="{tun}" fill="{radial([(0, "#fff0c0", 0.4), (1, "#fff0c0", 0)], 110, 50, 120, user=True)}"/>')
    out.append(shape("M132,110 L140,126 L148,110Z", "#efe6d6", "#b9a88c", 0.4))
    # collar of the mantle
    out.append(shape("M117,110 C124,112 128,118 131,124 L126,138 C121,128 116,118 112,116Z", red, GOLD_DARK, 0.5))
    out.append(shape("M163,110 C156,112 152,118 149,124 L154,138 C159,128 164,118 168,116Z", red, GOLD_DARK, 0.5))
    # ouroboros belt
    out.append(ouroboros(tun))
    # raised arm (his right) in a white sleeve, the fist round the wand
    sleeve = linear([(0, "#ffffff"), (0.6, "#efe6d6"), (1, "#b8a890")], 0, 0, 1, 0)
    light = (-0.7, -0.7)
    hs = 1.55
    wrist = (100.5, 86)
    (gx, gy), _ = grip_point(wrist, -90, hs)
    # wand with a glow, drawing down the light from above
    out.append(f'<path d="M{f(gx - 8)},18 L{f(gx + 8)},18 L{f(gx + 3)},40 L{f(gx - 3)},40Z" fill="{linear([(0, "#fff6d8", 0), (1, "#fff6d8", 0.6)])}" filter="{blur(2)}"/>')
    out.append(glow(gx, 40, 40, GOLD_LIGHT, 0.55, core=0.1))
    out.append(light_beams(gx, 40, 16, 90, "#fff4d0", 0.25, seed=10, width=(2, 5)))
    out.append(f'<rect x="{f(gx - 1.6)}" y="40" width="3.2" height="60" rx="1.5" fill="{linear([(0, "#fff6dc"), (1, "#d9c190")], 0, 0, 1, 0)}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<circle cx="{f(gx)}" cy="40" r="3" fill="#fffaf0"/><circle cx="{f(gx)}" cy="100" r="2.6" fill="#fffaf0" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.append(bloom(sparkle(gx, 40, 9, "#ffffff"), 1.6, 1))
    out.append(embers(11, gx - 17, 24, gx + 19, 70, 14, "#fff4d0", 0.9))
    out.append(arm((124, 117), (107, 106), wrist, 8.2, light=light, sleeve=sleeve, sleeve_to=0.85, sleeve_k=1.35,
                   sleeve_line=GOLD_DARK, cuff="#f7f1e6", sleeve_light="#fff4d0", hand_=False))
    out.append(hand_shaped(wrist[0], wrist[1], -90, hs, "grip"))
    # pointing arm (his left): the forefinger to the earth
    out.append(arm((157, 117), (168, 141), (173, 165), 8.2, light=light, sleeve=sleeve, sleeve_to=0.85, sleeve_k=1.35,
                   sleeve_line=GOLD_DARK, cuff="#f7f1e6", sleeve_light="#fff4d0", hand_pose="point", hand_s=hs, hand_rot=4))
    out.append(glow(172, 192, 12, GOLD_LIGHT, 0.6))
    out.append(light_beams(172, 190, 8, 40, "#fff4d0", 0.25, spread=50, rot=90, seed=11))
    # head
    out.append(neck_shaped((hx, hy), hh, (140, 110), 7.2))
    out.append(hair_back(hx, hy, hh, "short", HAIR_DARK))
    out.append(face(hx, hy, hh, "front", "open", jaw="narrow", eye="round", mouth=0.95))
    out.append(hair_front(hx, hy, hh, "part", HAIR_DARK))
    # white fillet
    out.append('<path d="M130,85.5 C134,83 146,83 150,85.5" fill="none" stroke="#fbf6ea" stroke-width="1.8"/>')
    out.append(f'<path d="M130,85.5 C134,83 146,83 150,85.5" fill="none" stroke="{GOLD}" stroke-width="0.3" transform="translate(0,1)"/>')
    return "".join(out)


def foreground():
    out = []
    rnd = random.Random(9)
    out.append(f'<path d="M18,300 C60,286 110,292 140,288 C180,284 230,290 262,298 L262,342 L18,342Z" fill="{linear([(0, GREEN_DARK), (1, "#0f1f22")])}"/>')
    for i in range(26):
        x = 20 + i * 9.4 + rnd.uniform(-3, 3)
        y = 300 + rnd.uniform(-8, 14)
        out.append(leaf(x, y + 8, rnd.uniform(10, 16), 3.2, rnd.uniform(-35, 35), mix(LEAF, GREEN, rnd.random()), GREEN_DARK))
    for x, y in ((30, 290), (70, 296), (112, 286), (170, 288), (214, 294), (250, 288)):
        out.append(f'<path d="M{x},{y+4} L{x},{y+24}" stroke="{GREEN}" stroke-width="1"/>')
        out.append(lily(x, y + 4, 1.2, "#fbf8f0", rnd.uniform(-15, 15)))
    for x, y in ((48, 300), (92, 296), (140, 300), (192, 298), (234, 302)):
        out.append(rose(x, y, 5.6, RED, GOLD, RED_DARK, rot=x * 3))
    return "".join(out)


def scene():
    out = [sky("#0b0e2c", "#3e2a72", "#b05a7e", 18, 252, 0.55)]
    out.append(horizon_glow(250, "#f0a070", 0.5, 80))
    out.append(starfield(101, 20, 20, 260, 180, 45, big=2))
    # golden aura behind the Magician
    out.append(glow(140, 120, 140, "#f5c66a", 0.5))
    out.append(light_beams(140, 100, 30, 240, "#fff0c8", 0.16, seed=100, width=(2, 6)))
    gd = "M18,250 L262,250 L262,342 L18,342Z"
    out.append(ground(gd, "#4a3a6e", "#120e22", 102, (18, 250, 262, 342), n=160, opacity=0.2))
    for k in range(-6, 7):
        out.append(f'<path d="M{140 + k*20},250 L{140 + k*48},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.25"/>')
    out.append(f'<rect x="18" y="249.5" width="244" height="0.8" fill="{GOLD_LIGHT}" opacity="0.6"/>')
    out.append(glow_ellipse(140, 262, 100, 14, "#ffd890", 0.3))
    out.append(garland())
    out.append(lemniscate(140, 64, 24, GOLD_LIGHT, 1.4))
    out.append(magician())
    out.append(table())
    out.append(tools())
    out.append(foreground())
    return "".join(out)
