"""I. The Magician: wand raised to the sky, hand pointing to the earth, the four
suit signs on the table, the lemniscate above, roses and lilies around."""
import math
import random

from lib import *
from lib import _offset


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


HX, HY, HH = 140, 92, 22
N = (140, 109.5)
P = (140, 176)
SW = 16.5
# the light falls from the wand's star, above and to his right (our left)
LIGHT = (-0.45, -0.9)
RIM = "#ffe6a8"
WAIST_Y = 152.4
WAIST_HW = 12.6
CLOTH_LIT = "#fff8ea"
CLOTH_DARK = "#5a4636"
# the tunic below the belt: drawn in at the waist, rounding over the hips
# and falling straight to the table
# (run the same way round as the bodice's outline, so the two together make
# one clip for the belt)
SKIRT = ("M152.4,149 C155,155 157.2,162 157.8,170 C158.8,184 160.2,199 161.6,216 "
         "L118.8,216 C120.2,199 121.6,184 122.6,170 C123.2,162 125.2,155 127.6,149Z")


def ouroboros(tun):
    """The belt: a slim gold-green serpent round his waist. Its body comes in
    from his right side to the front, where its head bites the tip of its
    own tail; the tail thickens as it runs off round his left side. Both
    ends are cut by the tunic's outline (`tun`, the outlines of its parts),
    so the ring goes on behind him."""
    out = []
    line = "#3a3a10"
    skin = linear([(0, "#fff2b4"), (0.35, "#e0c254"), (0.7, "#9a9a32"), (1, "#48521a")])
    hw = WAIST_HW + 1.6
    y_mid = WAIST_Y + 1.0

    def yc(x):
        # the ring seen a little from above: its front sags below its sides
        return y_mid + 1.5 * (1 - ((x - 140) / hw) ** 2)

    body_pts = [(x, yc(x)) for x in (124.6, 127.4, 130.4, 133.5)]
    body_w = [3.6, 3.8, 3.8, 3.6]
    tail_pts = [(139.6, yc(139.6) + 0.7), (142, yc(142) + 0.7), (145, yc(145) + 0.5)] + [(x, yc(x) + 0.3) for x in (148.5, 152, 155.4)]
    tail_w = [0.9, 1.5, 2.4, 3.2, 3.6, 3.8]
    belt = clip("".join(f'<path d="{d_}"/>' for d_ in tun))
    # a soft shadow on the tunic under the ring
    sh = " ".join(f"{f(x)},{f(yc(x) + 2.4)}" for x in range(124, 158, 3))
    out.append(f'<g clip-path="{belt}"><polyline points="{sh}" fill="none" stroke="#3a2a20" stroke-width="2.2" opacity="0.35" filter="{blur(0.9)}"/>')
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
        # the coil turns away round his sides: its ends darken
        out.append(f'<g clip-path="{cp}"><rect x="{f(p_[0][0] - 3) if p_ is body_pts else f(p_[-1][0] - 3)}" y="{f(WAIST_Y - 4)}" width="4" height="12" fill="#2a2a08" opacity="0.35" filter="{blur(1)}"/></g>')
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
    out.append(f'<g transform="translate(138,{f(y0)}) scale(0.9) translate(-138,{f(-y0)})">')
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


def mantle_back():
    """The red mantle hanging from his shoulders behind him: beside his body
    we see its inner side, in the shade he throws, falling in long folds to
    the table; along its outer edges the cloth turns and shows the lit red
    of its outside, caught by the light from above."""
    out = []
    d = ("M125,111.4 C116,113.4 110,119 107,128 C103,142 99.6,168 96.6,190 C95.6,198 94.6,207 94,216 "
         "L186,216 C185.4,207 184.4,198 183.4,190 C180.4,168 177,142 173,128 C170,119 164,113.4 155,111.4 "
         "C150,110 130,110 125,111.4Z")
    inner = linear([(0, "#7a1a2a"), (0.3, "#5a1020"), (0.5, "#3e0a18"), (0.7, "#5a1020"), (1, "#6a1424")], 0, 0, 1, 0)
    out.append(shape(d, inner, GOLD_DARK, 0.6))
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    # the inside darkens toward the shoulders, where his body hides the light
    out.append(f'<path d="{d}" fill="{linear([(0, "#1a0208", 0.55), (0.45, "#1a0208", 0.1), (1, "#1a0208", 0)])}"/>')
    # long folds of the lining, fanning from the shoulders down to the table;
    # each a lit ridge with its valley of shade just to the right of it
    folds = [("M112,128 C108,150 104,180 101.6,216", 2.4, 0.45, 3.2),
             ("M117,122 C114,150 112,182 110.6,216", 1.8, 0.36, 2.6),
             ("M106.6,150 C104,172 101,196 99.6,216", 1.3, 0.3, 2),
             ("M167,124 C170,150 173,182 175.6,216", 2.2, 0.24, 3.0),
             ("M173,140 C176,162 179,190 180.6,216", 1.5, 0.2, 2.2),
             ("M162,122 C164,150 166,184 167,216", 1.3, 0.18, 2.0)]
    out.append(hanging_folds(folds, "#f07a7c", "#12000a", 0.55))
    # the outside of the mantle turning forward along both its edges
    for band, g in (("M125,111.4 C116,113.4 110,119 107,128 C103,142 99.6,168 96.6,190 C95.6,198 94.6,207 94,216 "
                     "L101,216 C101.4,206 102.6,196 103.8,186 C106.6,164 108.8,144 111.4,132 C113.6,122 118,116 125,113.4Z",
                     linear([(0, "#ff8a84"), (0.45, "#d6404c"), (1, "#8a1c2e")], 0, 0, 1, 0)),
                    ("M155,111.4 C164,113.4 170,119 173,128 C177,142 180.4,168 183.4,190 C184.4,198 185.4,207 186,216 "
                     "L180.6,216 C180,206 179,196 177.8,186 C175.6,166 173,146 170,134 C167.6,124 162.6,116 155,113.4Z",
                     linear([(0, "#7a1424"), (0.6, "#b02e3e"), (1, "#e0606a")], 0, 0, 1, 0))):
        out.append(f'<path d="{band}" fill="{g}"/>')
    # the crease where each edge turns under
    out.append(soft("M125,113.4 C118,116 113.6,122 111.4,132 C108.8,144 106.6,164 103.8,186 C102.6,196 101.4,206 101,216", "#1a0208", 1.4, 0.55, 0.6))
    out.append(soft("M155,113.4 C162.6,116 167.6,124 170,134 C173,146 175.6,166 177.8,186 C179,196 180,206 180.6,216", "#1a0208", 1.4, 0.5, 0.6))
    out.append("</g>")
    # the glow above catches the outer edges
    out.append(soft("M124,111.6 C115.6,113.8 109.8,119.4 107.2,128 C103.4,142 100,168 97,190 C96,198 95.2,207 94.6,216", RIM, 1.4, 0.85, 0.5, c))
    out.append(soft("M156,111.6 C164.4,113.8 170.2,119.4 172.8,128 C176.6,142 180,168 183,190", RIM, 1.0, 0.45, 0.5, c))
    return "".join(out)


def mantle_shoulders():
    """Where the mantle lies over his shoulders: a fold of red on each side of
    the neck, its front edge rolled over toward us."""
    out = []
    red = linear([(0, "#f06a70"), (0.5, "#c03444"), (1, "#6a1426")], 0, 0, 1, 0)
    for d, edge, lit in (
            ("M132.4,110 C127,110.6 121.8,112.4 118.6,116.4 C117.4,118 117,119.6 117.6,121 C121,118.6 126,117.6 131,117.8 C133.6,115.4 133.8,112.4 132.4,110Z",
             "M117.6,121 C121,118.6 126,117.6 131,117.8", 0.8),
            ("M147.6,110 C153,110.6 158.2,112.4 161.4,116.4 C162.6,118 163,119.6 162.4,121 C159,118.6 154,117.6 149,117.8 C146.4,115.4 146.2,112.4 147.6,110Z",
             "M162.4,121 C159,118.6 154,117.6 149,117.8", 0.35)):
        out.append(shape(d, red, GOLD_DARK, 0.45))
        cp = clip(f'<path d="{d}"/>')
        out.append(soft(edge, "#ffd0b8", 1.0, lit, 0.4, cp))
        out.append(soft(d.split(" C")[0].replace("M", "M") + " C" + d.split(" C")[1], RIM, 1.0, lit, 0.5, cp))
    return "".join(out)


def fold(points, w0, w1, color, opacity, sd, cp=None):
    """One fold of hanging cloth as a soft tapered band: narrow where the
    cloth is gathered, widening as it falls."""
    n = len(points)
    ws = [w0 + (w1 - w0) * i / (n - 1) for i in range(n)]
    m = f'<path d="{taper_path(points, ws, True)}" fill="{color}" opacity="{f(opacity)}" filter="{blur(sd)}"/>'
    return f'<g clip-path="{cp}">{m}</g>' if cp else m


def pointing_hand(x, y, s):
    """His left hand hanging from the wrist at (x, y), seen from the thumb
    side: the back of the hand, three fingers curled into the palm, the
    thumb laid along them and the forefinger straight down to the earth."""
    sk = linear([(0, "#fde8d4"), (0.5, SKIN), (1, "#c88e70")], 0, 0, 1, 0)
    st = f'stroke="{SKIN_LINE}" stroke-width="{f(0.32 / s)}" stroke-linejoin="round"'
    crease = "#a06a52"
    out = [f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">']
    # the curled fingers, rolls under the knuckles on the palm side
    for cx, cy, rx in ((-1.6, 10.2, 1.7), (-2.2, 8.5, 1.6), (-2.5, 6.9, 1.4)):
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="1.05" fill="{linear([(0, SKIN), (1, "#c07e64")])}" {st}/>')
    # the forefinger, from its knuckle straight down
    fd = taper_path([(1.1, 8.4), (1.0, 12.6), (0.9, 16.8)], [2.3, 1.95, 1.6], True)
    out.append(f'<path d="{fd}" fill="{sk}" {st}/>')
    for yy in (11.6, 14.6):
        out.append(f'<path d="M{f(0.2)},{f(yy)} l1.4,0.1" stroke="{crease}" stroke-width="{f(0.2 / s)}" opacity="0.6"/>')
    # the back of the hand from the wrist to the knuckles
    back = "M-2.4,0 C-2.9,2.6 -3.2,5.2 -2.9,7.6 C-2.4,9.4 -0.6,9.8 1.2,9.4 L2.4,8.6 C2.9,6 3,3 2.5,0Z"
    out.append(f'<path d="{back}" fill="{sk}" {st}/>')
    out.append(f'<path d="M-2.2,1.2 C-2.6,3.6 -2.6,6 -2.2,8" fill="none" stroke="{RIM}" stroke-width="{f(0.7 / s)}" opacity="0.7"/>')
    # the thumb laid along the curled fingers
    td = taper_path([(2.4, 2.4), (1.6, 6.0), (-0.4, 9.0)], [2.6, 2.2, 1.7], True)
    out.append(f'<path d="{td}" fill="{linear([(0, "#fbe2cc"), (1, "#dca084")], 0, 0, 1, 0)}" {st}/>')
    out.append(f'<path d="M0.6,8.2 l0.8,-0.6" stroke="{crease}" stroke-width="{f(0.2 / s)}" opacity="0.6"/>')
    out.append("</g>")
    return "".join(out)


def sleeve(S, E, W_, w, t, k=1.36, sag=None, folds=()):
    """The white sleeve over an arm drawn bare by arm(): from the shoulder
    down the upper arm to a fraction `t` of the forearm, ending in a gilt
    cuff.  `sag` is an extra path of cloth hanging loose under it; `folds`
    are paths of soft creases gathering at the elbow."""
    vx, vy = W_[0] - E[0], W_[1] - E[1]
    Lv = math.hypot(vx, vy) or 1
    nv = (-vy / Lv, vx / Lv)
    sp, sw = sleeve_frame(S, E, W_, w, t, k, 1.16, 1.02)
    end = sp[-1]
    fill = linear([(0, "#fffdf6"), (0.5, "#efe6d6"), (1, "#a89880")], 0, 0, 1, 0)
    out = []
    sd = taper_path(sp, sw, True)
    if sag:
        out.append(shape(sag, fill, GOLD_DARK, 0.5))
        cg = clip(f'<path d="{sag}"/>')
        out.append(f'<g clip-path="{cg}"><path d="{sag}" fill="{CLOTH_DARK}" opacity="0.3" filter="{blur(1.6)}" transform="translate(1.4,1.6)"/></g>')
    out.append(shape(sd, fill, GOLD_DARK, 0.5))
    out.append(form_shade(sp, sw, sd, LIGHT, CLOTH_DARK, "#ffffff", 0.34, 0.55))
    sg = lit_side(sp, LIGHT)
    rl = _offset(sp, [sg * x * 0.42 for x in sw])
    c = clip(f'<path d="{sd}"/>')
    out.append(f'<g clip-path="{c}"><path d="{taper_path(rl, [x * 0.16 for x in sw], True)}" fill="{RIM}" opacity="0.85" filter="{blur(0.4)}"/>')
    for fd, wd, op in folds:
        out.append(soft(fd, CLOTH_DARK, wd, op, wd * 0.45))
        out.append(f'<path d="{fd}" fill="none" stroke="#ffffff" stroke-width="{f(wd * 0.3)}" opacity="{f(op)}" transform="translate(-0.6,-0.5)" filter="{blur(0.25)}"/>')
    out.append("</g>")
    a = (end[0] + nv[0] * sw[-1] * 0.5, end[1] + nv[1] * sw[-1] * 0.5)
    b = (end[0] - nv[0] * sw[-1] * 0.5, end[1] - nv[1] * sw[-1] * 0.5)
    out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{GOLD_DEEP}" stroke-width="{f(w * 0.34)}" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{GOLD}" stroke-width="{f(w * 0.22)}" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{GOLD_LIGHT}" stroke-width="{f(w * 0.06)}" stroke-linecap="round" transform="translate(-0.3,-0.4)"/>')
    return "".join(out)


def tunic():
    """The white tunic: the bodice over a young man's chest, drawn in by the
    belt, and the skirt falling from the belt over the hips in folds that
    fan out a little and break at different places."""
    out = []
    white = linear([(0, "#fffdf6"), (0.45, "#f1e9da"), (0.8, "#cbbba4"), (1, "#9e8c76")], 0, 0, 1, 0)
    # the skirt
    out.append(shape(SKIRT, white, GOLD_DARK, 0.6))
    cs = clip(f'<path d="{SKIRT}"/>')
    out.append(f'<g clip-path="{cs}">')
    # the hip on the lit side faces the glow; the far side turns into shade
    out.append(f'<ellipse cx="127" cy="172" rx="6" ry="12" fill="#ffffff" opacity="0.55" filter="{blur(2.4)}"/>')
    out.append(f'<path d="M150,150 C156,160 160,190 162,216 L172,216 L172,150Z" fill="{CLOTH_DARK}" opacity="0.32" filter="{blur(2.6)}"/>')
    # the folds falling from the belt: gathered narrow under it, opening and
    # fanning out as the skirt widens over the hips; some run to the table,
    # some fade out on the thigh; each a valley of shade with a lit ridge on
    # its left, the side the light comes from
    vals = [([(131.4, 156.4), (129.6, 172), (127, 194), (125.4, 216)], 0.8, 3.6, 0.42),
            ([(136.4, 157.2), (136.2, 170), (135.4, 186), (134.8, 200)], 0.8, 2.4, 0.3),
            ([(141, 157.6), (141.8, 176), (142.8, 196), (143.4, 216)], 0.9, 4.4, 0.36),
            ([(146.6, 157.2), (148.4, 172), (150.4, 194), (151.4, 216)], 0.8, 3.4, 0.4),
            ([(150.8, 156.4), (153.4, 170), (155.6, 190), (156.6, 216)], 0.7, 2.6, 0.46),
            ([(125.6, 176), (124.4, 192), (123.4, 216)], 0.6, 2.2, 0.32)]
    for pts_, w0, w1, k in vals:
        out.append(fold(pts_, w0, w1, CLOTH_DARK, k, max(0.6, w1 * 0.28)))
        lit = [(q[0] - 1.0 - (w0 + (w1 - w0) * i / (len(pts_) - 1)) * 0.5, q[1]) for i, q in enumerate(pts_)]
        out.append(fold(lit, 0.5, 1.8, "#ffffff", 0.5, 0.7))
    out.append("</g>")
    out.append(rim_light(SKIRT, RIM, "left", 2.2, 0.9))

    # the bodice
    t, j = torso(N, P, SW, white, line=GOLD_DARK, lw=0.6, light=LIGHT, dark=CLOTH_DARK, k_dark=0.42, rim=RIM, cut=0.66)
    out.append(t)
    d, _ = torso_frame(N, P, SW)
    cb = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{cb}">')
    # the chest under the cloth: a soft shade under each breast muscle, the
    # far one deeper; the cloth hollows a little down the breastbone
    out.append(soft("M127.4,131.6 C130.4,134.2 135,134.6 138.6,132.6", CLOTH_DARK, 2.4, 0.22, 1.3))
    out.append(soft("M141.6,132.6 C145.2,134.6 149.8,134.2 152.8,131.6", CLOTH_DARK, 2.6, 0.34, 1.3))
    out.append(soft("M128,124 C131,122.4 135,122.6 138,124.4", "#ffffff", 2.2, 0.5, 1.1))
    out.append(soft("M140,120 C140.2,126 140.2,132 140,138", CLOTH_DARK, 1.6, 0.14, 0.9))
    # the cloth pulled in toward the belt: long, soft diagonal folds
    out.append(soft("M128.6,136 C130.6,141 132.4,145 133.6,149", CLOTH_DARK, 1.4, 0.28, 0.8))
    out.append(soft("M151.6,135 C149.6,140 147.8,145 146.4,149", CLOTH_DARK, 1.6, 0.36, 0.8))
    out.append(soft("M127.6,137 C129.6,142 131.2,146 132.2,149.4", "#ffffff", 0.7, 0.5, 0.35))
    # where the tunic blouses over the belt
    out.append(soft("M129,148.6 C132,150.2 135,150.4 137.6,149.8", "#ffffff", 1.4, 0.4, 0.7))
    out.append(soft("M143,149.8 C146,150.6 149,150.2 151.6,148.8", CLOTH_DARK, 1.6, 0.22, 0.8))
    out.append("</g>")
    return "".join(out), j


def fist(gx, top):
    """His right fist round the wand, lit along its top by the star above."""
    return (front_fist(gx, top, back="#f4caa8")
            + f'<path d="M{f(gx - 6.6)},{f(top + 0.9)} L{f(gx + 3)},{f(top + 0.3)}" stroke="{RIM}" stroke-width="0.6" opacity="0.8" stroke-linecap="round"/>')


def wand(gx, top, bottom):
    """The white wand, the same at both ends, drawing the light down from
    above: a shaft of light over it, a star at its upper tip."""
    out = []
    out.append(f'<path d="M{f(gx - 8)},18 L{f(gx + 8)},18 L{f(gx + 3)},{f(top)} L{f(gx - 3)},{f(top)}Z" fill="{linear([(0, "#fff6d8", 0), (1, "#fff6d8", 0.6)])}" filter="{blur(2)}"/>')
    out.append(glow(gx, top, 40, GOLD_LIGHT, 0.55, core=0.1))
    out.append(light_beams(gx, top, 16, 90, "#fff4d0", 0.25, seed=10, width=(2, 5)))
    out.append(f'<rect x="{f(gx - 1.5)}" y="{f(top)}" width="3" height="{f(bottom - top)}" rx="1.5" fill="{linear([(0, "#fff6dc"), (1, "#d9c190")], 0, 0, 1, 0)}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<circle cx="{f(gx)}" cy="{f(top)}" r="2.8" fill="#fffaf0"/><circle cx="{f(gx)}" cy="{f(bottom)}" r="2.4" fill="#fffaf0" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.append(bloom(sparkle(gx, top, 9, "#ffffff"), 1.6, 1))
    out.append(embers(11, gx - 17, 24, gx + 19, 64, 14, "#fff4d0", 0.9))
    return "".join(out)


def magician():
    out = []
    out.append(mantle_back())
    out.append(hair_back(HX, HY, HH, "short", HAIR_DARK))
    tun, j = tunic()
    out.append(tun)
    d, _ = torso_frame(N, P, SW)
    out.append(ouroboros((d, SKIRT)))
    out.append(mantle_shoulders())
    # the raised arm (his right): the upper arm out and up from the shoulder,
    # the elbow bent, the forearm rising to the fist round the wand; the wide
    # sleeve has slid back toward the elbow and bares the forearm
    gx, ftop = 111.6, 62.0
    wrist = (gx - 6.4, ftop + 12.8)
    out.append(wand(gx, 38, 96))
    el = (103.6, 100.6)
    out.append(arm(j["sl"], el, wrist, 7.6, light=LIGHT, rim=RIM, hand_=False))
    # the loose sleeve sags under the raised upper arm
    sag = "M126,121.6 C121,127.4 113.4,125.6 107.4,118.4 C104.4,114.8 101.6,110.6 100.2,105.6 L106,102 L124,114Z"
    out.append(sleeve(j["sl"], el, wrist, 7.6, 0.16, sag=sag,
                      folds=[("M123.4,120.6 C117,121.4 110.6,116.6 105.4,108.6", 1.3, 0.4),
                             ("M118.8,113.6 C114.4,113 110.2,110 106.8,105.4", 1.0, 0.3),
                             ("M112.6,121.6 C109.4,119 106.6,115.4 104.4,111", 1.1, 0.35)]))
    out.append(fist(gx, ftop))
    # the pointing arm (his left): hanging a little away from his side, the
    # elbow softly bent, the forefinger pointing to the earth
    el2, wr2 = (164.4, 140), (167.6, 163)
    out.append(arm(j["sr"], el2, wr2, 7.6, light=LIGHT, rim=RIM, hand_=False))
    out.append(sleeve(j["sr"], el2, wr2, 7.6, 0.8,
                      folds=[("M158.6,136.4 C161,138.4 163.4,139 166,138.4", 1.1, 0.35),
                             ("M160.4,141.6 C162.4,142.4 164.6,142.4 167,141.4", 1.0, 0.3)]))
    out.append(pointing_hand(167.9, 162.2, 1.25))
    out.append(glow(169, 190, 10, GOLD_LIGHT, 0.45))
    out.append(light_beams(169, 190, 8, 40, "#fff4d0", 0.25, spread=50, rot=90, seed=11))
    # head
    out.append(neck_shaped((HX, HY), HH, N, 7.0, light=LIGHT))
    # the round neck of the tunic with a gilt edge
    out.append(f'<path d="M132.6,110.2 C135,114.4 145,114.4 147.4,110.2" fill="none" stroke="{GOLD}" stroke-width="0.9"/>')
    out.append(f'<path d="M133.2,111.4 C135.6,115.4 144.4,115.4 146.8,111.4" fill="none" stroke="{CLOTH_DARK}" stroke-width="1" opacity="0.25" filter="{blur(0.5)}"/>')
    out.append(face(HX, HY, HH, "front", "open", jaw="narrow", eye="round", mouth=0.95))
    out.append(hair_front(HX, HY, HH, "part", HAIR_DARK))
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
