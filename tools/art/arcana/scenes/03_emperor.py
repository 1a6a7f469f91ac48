"""IV. The Emperor: white-bearded ruler in armour and red cloak on a stone
throne carved with rams' heads, ankh sceptre and orb, bare mountains behind."""

from lib import *


def ram_head(x, y, s=1.0):
    """Front view of a ram's head with curled horns, in carved stone."""
    st = linear([(0, "#d9d2e6"), (1, "#7d7696")])
    horn = linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    out = [f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">']
    for sg in (-1, 1):
        out.append(f'<path d="M{3*sg},-5 C{10*sg},-11 {17*sg},-6 {16*sg},1 C{15*sg},7 {8*sg},7 {8*sg},2 C{8*sg},-1 {12*sg},-1 {12*sg},1.5" '
                   f'fill="none" stroke="{horn}" stroke-width="3.2" stroke-linecap="round"/>')
        out.append(f'<path d="M{5*sg},-7 C{11*sg},-10 {15*sg},-5 {14.5*sg},0" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<path d="M-5,-7 C-5,-9 5,-9 5,-7 L3.5,8 C2.5,11 -2.5,11 -3.5,8Z" fill="{st}" stroke="{STONE_DARK}" stroke-width="0.5"/>')
    out.append(f'<circle cx="-2.6" cy="-2" r="0.8" fill="{INK}"/><circle cx="2.6" cy="-2" r="0.8" fill="{INK}"/>')
    out.append(f'<path d="M-1.5,8 Q0,9.2 1.5,8" fill="none" stroke="{STONE_DARK}" stroke-width="0.5"/>')
    out.append("</g>")
    return "".join(out)


def throne():
    out = []
    st = linear([(0, "#8e88aa"), (0.5, "#5d5880"), (1, "#34304e")])
    out.append(shape("M72,84 L208,84 L210,300 L70,300Z", st, GOLD_DARK, 0.7))
    out.append(f'<path d="M72,84 L208,84 L210,300 L70,300Z" fill="{hatch("#000", 3.4, 0.5, 90, 0.15)}"/>')
    out.append(texture("M72,84 L208,84 L210,300 L70,300Z", 31, 70, 84, 210, 300, 200, "#ffffff", "#000", 0.2))
    out.append(f'<path d="M72,84 L208,84 L210,300 L70,300Z" fill="{radial([(0, "#ffc890", 0.35), (1, "#ffc890", 0)], 140, 60, 160, user=True)}"/>')
    out.append(rim_light("M72,84 L208,84 L210,300 L70,300Z", "#ffb880", "left", 3, 0.7))
    out.append(rim_light("M72,84 L208,84 L210,300 L70,300Z", "#ffb880", "right", 3, 0.7))
    out.append(shape("M66,84 L214,84 L210,76 L70,76Z", gold_v(), GOLD_DEEP, 0.5))
    out.append(shape("M96,226 L184,226 L190,240 L90,240Z", "#4a4568", GOLD_DARK, 0.5))
    # cloth of state hung on the throne back
    cs = "M84,98 L196,98 L196,224 L84,224Z"
    out.append(shape(cs, linear([(0, "#5a1a3a"), (0.6, "#3a0e28"), (1, "#1e0614")]), GOLD, 0.8))
    out.append(f'<path d="{cs}" fill="{dots(GOLD, 8, 0.8, 0.45)}"/>')
    for yy in range(106, 224, 16):
        for xx in range(92, 196, 16):
            out.append(f'<path d="M{xx},{yy-2.6} L{xx+2},{yy} L{xx},{yy+2.6} L{xx-2},{yy}Z" fill="{GOLD}" opacity="0.35"/>')
    out.append(f'<path d="{cs}" fill="{radial([(0, "#ffb070", 0.3), (0.6, "#ffb070", 0), (1, "#000", 0.45)], 140, 130, 100, user=True)}"/>')
    out.append(f'<rect x="84" y="98" width="112" height="3" fill="{gold_v()}"/>')
    out.append(f'<rect x="86" y="100" width="108" height="122" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.5" opacity="0.6"/>')
    out.append(ram_head(80, 92, 1.0))
    out.append(ram_head(200, 92, 1.0))
    # arms of the throne
    arm = linear([(0, "#a29cc0"), (1, "#4a4568")])
    out.append(shape("M70,206 L96,206 L96,300 L70,300Z", arm, GOLD_DARK, 0.6))
    out.append(shape("M184,206 L210,206 L210,300 L184,300Z", arm, GOLD_DARK, 0.6))
    out.append(ram_head(83, 214, 0.85))
    out.append(ram_head(197, 214, 0.85))
    return "".join(out)


def ankh(x, y_top, y_bot):
    ank = gold_v()
    out = [glow(x, y_top + 6, 14, GOLD_LIGHT, 0.45)]
    out.append(f'<rect x="{f(x - 1.4)}" y="{f(y_top + 12)}" width="2.8" height="{f(y_bot - y_top - 12)}" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<ellipse cx="{f(x)}" cy="{f(y_top + 4.5)}" rx="4" ry="5.5" fill="none" stroke="{GOLD_DEEP}" stroke-width="3"/>')
    out.append(f'<ellipse cx="{f(x)}" cy="{f(y_top + 4.5)}" rx="4" ry="5.5" fill="none" stroke="{ank}" stroke-width="2.2"/>')
    out.append(f'<rect x="{f(x - 7)}" y="{f(y_top + 10)}" width="14" height="2.8" rx="0.6" fill="{ank}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y_bot + 1.5)}" r="2" fill="{ank}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def orb(x, y, r=6):
    out = [glow(x, y, 13, GOLD_LIGHT, 0.45)]
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0.35, 0.35, 0.75)}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(f'<path d="M{f(x - r)},{f(y)} Q{f(x)},{f(y + 2)} {f(x + r)},{f(y)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.9"/>')
    out.append(f'<rect x="{f(x - 0.6)}" y="{f(y - r - 5)}" width="1.2" height="5" fill="{GOLD}"/><rect x="{f(x - 2.5)}" y="{f(y - r - 3.6)}" width="5" height="1.2" fill="{GOLD}"/>')
    out.append(f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.4)}" r="{f(r * 0.25)}" fill="#fffbe8" opacity="0.8"/>')
    return "".join(out)


def sabaton(ax, ay, sg, steel, line):
    """A broad steel shoe planted on the dais, its toe turned out a little
    and toward us: overlapping lames over the instep, a dark sole."""
    out = [f'<g transform="translate({f(ax)},{f(ay)}) rotate({f(-sg * 12)})">']
    d = "M-6.4,-3 C-7.4,3 -10.4,7 -11.2,11.6 C-11.8,16 -8.6,18.4 0,18.4 C8.6,18.4 11.8,16 11.2,11.6 C10.4,7 7.4,3 6.4,-3Z"
    out.append(shape(d, steel, line, 0.55))
    c = clip(f'<path d="{d}"/>')
    lames = []
    for k, y in enumerate((1.5, 5.2, 8.9)):
        w_ = 7.4 + k * 1.6
        lames.append(f'<path d="M{f(-w_)},{f(y)} C{f(-w_ * 0.4)},{f(y + 2.6)} {f(w_ * 0.4)},{f(y + 2.6)} {f(w_)},{f(y)}" fill="none" stroke="{line}" stroke-width="0.7"/>')
        lames.append(f'<path d="M{f(-w_ * 0.8)},{f(y + 0.9)} C{f(-w_ * 0.3)},{f(y + 2.8)} {f(w_ * 0.2)},{f(y + 2.9)} {f(w_ * 0.5)},{f(y + 2.2)}" fill="none" stroke="#ffffff" stroke-width="0.6" opacity="0.55"/>')
    out.append(f'<g clip-path="{c}">{"".join(lames)}'
               f'<ellipse cx="-3.5" cy="14" rx="4.5" ry="2.2" fill="#ffffff" opacity="0.45" filter="{blur(0.8)}"/>'
               f'<path d="M4,4 C9,8 11,12 10,17" fill="none" stroke="#141830" stroke-width="3" opacity="0.35" filter="{blur(1)}"/></g>')
    out.append(f'<path d="M-10.6,16.2 C-6,18.8 6,18.8 10.6,16.2 L10.2,18 C6,20.2 -6,20.2 -10.2,18Z" fill="#1a1c2c" stroke="{line}" stroke-width="0.4"/>')
    out.append(f'<circle cx="0" cy="-0.6" r="0.8" fill="{GOLD_LIGHT}"/>')
    out.append("</g>")
    return "".join(out)


def emperor():
    """Seated square on the throne: armour under the red cloak, the shoulders,
    the arms, the thighs coming toward us, greaves, and feet in steel shoes
    planted on the dais."""
    out = []
    hx, hy, hh = 140, 110, 21
    N, P = (140, 129), (140, 192)
    light = (-0.6, -0.8)
    red = linear([(0, "#f0646a"), (0.5, "#b02c38"), (1, "#4a0c1e")], 0, 0, 1, 0)
    steel = linear([(0, "#f4f6ff"), (0.3, "#c8cce0"), (0.65, "#7a809c"), (1, "#30344e")], 0, 0, 1, 0)
    steel_line = "#262a44"
    # the cloak hanging behind him from the shoulders to the seat
    back = "M114,134 C103,140 97,170 97,204 C97,232 99,256 101,278 L150,282 L190,292 C194,262 196,236 194,206 C191,170 182,140 166,134Z"
    out.append(shape(back, red, GOLD_DARK, 0.6))
    out.append(drape("M104,170 C101,200 101,240 103,274 M180,170 C186,204 188,246 186,288 M188,180 C192,214 193,250 190,290", "#3a0610", "#ffb0a0", 2.0, 0.5))
    # the legs: thighs foreshortened toward us, knee cops, greaves, steel shoes
    # the front of the seat between the arms of the throne
    out.append(shape("M98,216 L182,216 L182,284 L98,284Z", linear([(0, "#8e88aa"), (0.5, "#5d5880"), (1, "#34304e")], 0, 0, 1, 0), GOLD_DARK, 0.5))
    out.append(shape("M96,212 L184,212 L184,218 L96,218Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<rect x="98" y="218" width="84" height="10" fill="#0a0818" opacity="0.4" filter="{blur(2)}"/>')
    # the seat under his thighs lies in their shadow
    out.append(f'<rect x="98" y="216" width="84" height="40" fill="#0a0818" opacity="0.5" filter="{blur(3)}"/>')
    # the feet's shadows on the dais, thrown away from the light
    out.append(f'<ellipse cx="{116 + 6}" cy="{282}" rx="14" ry="2.6" fill="#05040c" opacity="0.55" filter="{blur(1.6)}"/>')
    out.append(f'<ellipse cx="{166 + 7}" cy="{297}" rx="15" ry="2.8" fill="#05040c" opacity="0.6" filter="{blur(1.6)}"/>')
    # his right foot drawn back under the seat, the left set forward toward us;
    # the knees spread, the thighs coming at us, the shins upright
    cuisse = linear([(0, "#ffffff"), (0.35, "#c8cce0"), (0.8, "#6a708c"), (1, "#30344e")])
    legs = ((126, 114, -1, 264, 221), (154, 165, 1, 280, 226))
    for hxp, kx, sg, ay, ky in legs:
        ax = kx + sg * 1.5
        out.append(leg((hxp, 198), (kx, ky), (ax, ay), 19.5, steel, steel_line, 0.5, light, toe=sg, foot=None,
                       dark="#141830", k_dark=0.5, knee_mark=False))
        out.append(sabaton(ax, ay, sg, steel, steel_line))
        # the knee shades the top of the shin below it
        out.append(f'<ellipse cx="{f(kx + sg * 1)}" cy="{ky + 12}" rx="8" ry="4" fill="#141830" opacity="0.5" filter="{blur(1.6)}"/>')
        out.append(f'<path d="M{ax - 2},{ky + 14} L{ax - 2.4},{ay - 4}" stroke="#ffffff" stroke-width="1" opacity="0.6"/>')
        for y in (ky + 26, ky + 40):
            if y > ay - 6:
                continue
            out.append(f'<path d="M{ax - 5.4},{y} C{ax - 2},{y + 1.8} {ax + 2},{y + 1.8} {ax + 5.4},{y}" fill="none" stroke="{steel_line}" stroke-width="0.6" opacity="0.8"/>')
            out.append(f'<circle cx="{ax - 4}" cy="{y + 1}" r="0.6" fill="{GOLD_LIGHT}"/><circle cx="{ax + 4}" cy="{y + 1}" r="0.6" fill="{GOLD_LIGHT}"/>')
    for hxp, kx, sg, ay, ky in legs:
        # the cuisse: a broad plate over the thigh, its top lit, foreshortened
        # from the hip to the knee
        cd = (f"M{hxp - 12},{194} C{hxp - 6},{191} {hxp + 6},{191} {hxp + 12},{194} "
              f"C{kx + 12},{ky - 8} {kx + 11},{ky - 2} {kx + 9},{ky} C{kx + 4},{ky + 2} {kx - 4},{ky + 2} {kx - 9},{ky} "
              f"C{kx - 11},{ky - 2} {kx - 12},{ky - 8} {hxp - 12},{194}Z")
        out.append(shape(cd, cuisse, steel_line, 0.5))
        out.append(shade(cd, "right", 0.35, "#141830", 0.5))
        out.append(f'<path d="M{hxp - 9},{200} C{kx - 8},{ky - 8} {kx - 6},{ky - 5} {kx - 5},{ky - 4}" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.6"/>')
        out.append(f'<path d="M{hxp - 11},{204} C{hxp - 4},{207} {hxp + 4},{207} {hxp + 11},{204}" fill="none" stroke="{steel_line}" stroke-width="0.6" opacity="0.8"/>')
        # knee cop with a fan on the outer side
        out.append(shape(f"M{kx + sg*6},{ky - 5} C{kx + sg*14},{ky - 9} {kx + sg*16},{ky + 1} {kx + sg*12},{ky + 9} C{kx + sg*9},{ky + 5} {kx + sg*7},{ky + 3} {kx + sg*6},{ky + 5}Z", steel, steel_line, 0.45))
        out.append(f'<ellipse cx="{kx}" cy="{ky}" rx="{9 + (sg > 0)}" ry="{7.4 + (sg > 0)}" fill="{radial([(0, "#ffffff"), (0.5, "#b8bcd4"), (1, "#4a4e6a")], 0.35, 0.3, 0.8)}" stroke="{steel_line}" stroke-width="0.5"/>')
        out.append(f'<ellipse cx="{kx}" cy="{ky}" rx="4" ry="3.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(cast_shadow(140, 286, 36, 2.4, 0.6))
    # the upper body leans a little toward the sceptre, the weight on that hip
    out.append('<g transform="rotate(-2.5 140 196)">')
    # the body: a mailed shirt and the breastplate, the skirt of lames over the lap
    mail = linear([(0, "#b8bccc"), (0.5, "#6a7088"), (1, "#2a2e44")], 0, 0, 1, 0)
    t, j = torso(N, P, 19.5, mail, line=steel_line, lw=0.6, light=light, dark="#141830", k_dark=0.45)
    out.append(t)
    lap = "M117,186 C126,190 154,190 163,186 L167,201 C158,205 122,205 113,201Z"
    out.append(shape(lap, steel, steel_line, 0.5))
    for y in (191, 196):
        out.append(f'<path d="M{115.5},{y} C124,{y + 3.6} 156,{y + 3.6} {164.5},{y}" fill="none" stroke="{steel_line}" stroke-width="0.6"/>')
    bp = "M124,134 C132,131 148,131 156,134 C159,150 158,168 154,182 C148,188 132,188 126,182 C122,168 121,150 124,134Z"
    out.append(shape(bp, steel, steel_line, 0.55))
    out.append('<path d="M130,140 C133,152 133,168 131,180" fill="none" stroke="#ffffff" stroke-width="1.1" opacity="0.65"/>')
    out.append(f'<path d="M140,136 L140,186" stroke="{steel_line}" stroke-width="0.5" opacity="0.6"/>')
    for y in (172, 179):
        out.append(f'<path d="M125,{y} C132,{y + 4} 148,{y + 4} 155,{y}" fill="none" stroke="{steel_line}" stroke-width="0.5" opacity="0.7"/>')
    out.append(ram_head(140, 152, 0.45))
    out.append(shape("M118,186 C128,189 152,189 162,186 L162.4,190 C152,193 128,193 117.6,190Z", gold_v(), GOLD_DEEP, 0.4))
    # the arms in mail with steel couters: the ankh upright in his right fist,
    # the orb on his left palm
    wrist_r, rot_r, hs = (105, 178), -90, 1.6
    (gx, gy), _ = grip_point(wrist_r, rot_r, hs)
    out.append(ankh(gx, 96, 204))
    out.append(arm(j["sl"], (102, 160), wrist_r, 8.2, fill=mail, line=steel_line, light=light, sleeve=mail, sleeve_to=0.9,
                   sleeve_k=1.15, sleeve_line=steel_line, cuff=GOLD, hand_=False, dark="#141830"))
    out.append(hand_shaped(wrist_r[0], wrist_r[1], rot_r, hs, "grip"))
    wrist_l = (176, 182)
    out.append(arm(j["sr"], (178, 160), wrist_l, 8.2, fill=mail, line=steel_line, light=light, sleeve=mail, sleeve_to=0.9,
                   sleeve_k=1.15, sleeve_line=steel_line, cuff=GOLD, hand_=False, dark="#141830"))
    out.append(hand_shaped(wrist_l[0], wrist_l[1], 130, 1.6, "cup", mirror=True))
    out.append(orb(170.5, 185.5, 6))
    # steel pauldrons over the shoulders
    for sx, sg in ((j["sl"][0], -1), (j["sr"][0], 1)):
        pd = f"M{f(sx - sg * 7)},{f(131)} C{f(sx + sg * 2)},{f(128)} {f(sx + sg * 10)},{f(132)} {f(sx + sg * 11)},{f(142)} C{f(sx + sg * 6)},{f(143)} {f(sx - sg * 2)},{f(142)} {f(sx - sg * 8)},{f(140)}Z"
        out.append(shape(pd, steel, steel_line, 0.5))
        out.append(f'<path d="M{f(sx - sg * 6)},{f(136)} C{f(sx + sg * 2)},{f(134)} {f(sx + sg * 8)},{f(137)} {f(sx + sg * 10)},{f(141)}" fill="none" stroke="{steel_line}" stroke-width="0.5"/>')
    # the cloak's front edges over the shoulders, clasped with gold
    for sg in (-1, 1):
        fr = f"M{140 + sg * 11},130 C{140 + sg * 20},130 {140 + sg * 29},134 {140 + sg * 31},142 C{140 + sg * 26},140 {140 + sg * 18},139 {140 + sg * 12},138Z"
        out.append(shape(fr, red, GOLD_DARK, 0.5))
        out.append(f'<circle cx="{140 + sg * 12}" cy="134" r="2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # head
    out.append(neck_shaped((hx, hy), hh, N, 7.4, light=light))
    # the head turned a little toward the ankh, stern, tipped by a degree or two
    out.append(f'<g transform="rotate(-3 {N[0]} {N[1]})">')
    out.append(face(hx, hy, hh, "front", "open", blush=False, turn=-0.7, age=1.0, brow="#e8e4ee", jaw="square", nose="hooked"))
    out.append(beard(hx, hy, hh, HAIR_WHITE, 1.7))
    out.append(hair_front(hx, hy, hh, "cap", HAIR_WHITE))
    out.append(f'<path d="M131,104 C128,112 128,120 130,126 L133,118 Z" fill="{HAIR_WHITE}"/><path d="M149,104 C152,112 152,120 150,126 L147,118 Z" fill="{HAIR_WHITE}"/>')
    out.append('<path d="M149,104 C152,112 152,120 150,126 L147,118 Z" fill="#6a6a8a" opacity="0.35"/>')
    out.append(crown(hx, hy - 7, 20, 10, 4, jewel=RED))
    out.append("</g>")
    out.append("</g>")
    return "".join(out)


def river():
    """The river coming out of a gorge in the mountains on the left and
    winding toward us across the plain, widening as it nears."""
    out = []
    w = linear([(0, "#ffd8b0"), (0.35, "#a8b8e0"), (1, "#2a3a78")], 0, 250, 0, 342, user=True)
    left = [(58, 251), (54, 256), (44, 262), (40, 270), (50, 280), (62, 292), (58, 308), (38, 324), (18, 336)]
    right = [(62, 251), (62, 256), (54, 262), (52, 270), (66, 280), (82, 292), (80, 310), (60, 328), (44, 342)]
    d = f"M{f(left[0][0])},{f(left[0][1])} " + catmull(left) + f" L18,342 L{f(right[-1][0])},{f(right[-1][1])} " + catmull(right[::-1]) + "Z"
    out.append(shape(d, w, None))
    out.append(f'<path d="M{f(right[0][0])},{f(right[0][1])} {catmull(right)}" fill="none" stroke="#ffd8b0" stroke-width="0.8" opacity="0.7"/>')
    out.append(f'<path d="M{f(left[0][0])},{f(left[0][1])} {catmull(left)}" fill="none" stroke="#2a1420" stroke-width="0.8" opacity="0.6"/>')
    # glints on the water, lengthening toward us
    for x, y, L in ((56, 258, 3), (46, 266, 4), (52, 276, 5), (62, 288, 6), (66, 300, 8), (54, 314, 9), (40, 328, 12)):
        out.append(f'<rect x="{x - L / 2}" y="{y}" width="{L}" height="0.7" rx="0.35" fill="#fff0d8" opacity="0.75"/>')
    return "".join(out)


def scene():
    out = [sky("#120d2e", "#6a2a5a", "#f0905a", 18, 252, 0.5)]
    out.append(horizon_glow(252, "#ffb070", 0.6, 100))
    out.append(starfield(31, 20, 20, 260, 110, 25, big=1))
    out.append(light_beams(140, 250, 24, 250, "#ffd0a0", 0.12, spread=140, rot=-90, seed=3))
    out.append(glow(140, 120, 120, "#ffb070", 0.3))
    out.append(mountains(252, [(30, 100), (64, 70), (226, 110), (256, 80)], linear([(0, "#d06a4a"), (1, "#4a2030")]), GOLD, None,
                         seed=4, spread=0.6, shade=0.45, light="#ffd0a0", mist="#e0806a"))
    gd = "M18,250 L262,250 L262,342 L18,342Z"
    out.append(ground(gd, "#4a2636", "#120810", 32, (18, 250, 262, 342), hatch_color=GOLD, n=200, opacity=0.22))
    out.append(f'<path d="M80,300 C60,320 220,320 200,300Z" fill="#000" opacity="0.35" filter="{blur(3)}"/>')
    out.append(river())
    out.append(throne())
    out.append(shape("M84,284 L196,284 L204,300 L76,300Z", linear([(0, "#8e88aa"), (1, "#3a3458")]), GOLD_DARK, 0.5))
    out.append(f'<rect x="84" y="284" width="112" height="1.2" fill="{GOLD_LIGHT}" opacity="0.5"/>')
    # his bulk throws a soft shadow on the throne's back, away from the light
    out.append(f'<path d="M150,96 C172,100 184,130 184,170 C184,200 176,214 166,216 L150,216Z" fill="#12081e" opacity="0.35" filter="{blur(5)}"/>')
    out.append(emperor())
    return "".join(out)
