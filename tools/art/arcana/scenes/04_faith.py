"""V. Faith (the Hierophant): seated on a stone throne between grey pillars,
the triple crown, the right hand raised in blessing with two fingers, the
triple cross, the crossed keys at his feet, and two kneeling acolytes, one
robed with roses and one with lilies."""
import math

from lib import *


def pillar(x, w):
    body = linear([(0, "#4a4668"), (0.35, "#9d98b8"), (0.6, "#77729a"), (1, "#34304e")], 0, 0, 1, 0)
    pd = f"M{x},60 L{x+w},60 L{x+w},270 L{x},270Z"
    out = [f'<rect x="{x}" y="60" width="{w}" height="210" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.5"/>']
    out.append(texture(pd, int(x), x, 60, x + w, 270, 80, "#ffffff", "#000", 0.15))
    out.append(rim_light(pd, "#ffe0a0", "right" if x < 140 else "left", 3, 0.7))
    out.append(shape(f"M{x-6},60 L{x+w+6},60 L{x+w+3},52 L{x-3},52Z", gold_v(), GOLD_DEEP, 0.5))
    out.append(shape(f"M{x-6},270 L{x+w+6},270 L{x+w+6},276 L{x-6},276Z", "#5a5678", GOLD_DARK, 0.5))
    for k in range(1, 4):
        out.append(f'<rect x="{f(x + k*w/4 - 0.3)}" y="64" width="0.6" height="202" fill="#000" opacity="0.2"/>')
    return "".join(out)


def tiara(x, y):
    """Triple crown: three gold tiers on a cone, a small cross on top."""
    g = gold_v()
    out = [shape(f"M{x-9},{y} C{x-9},{y-14} {x-5},{y-24} {x},{y-27} C{x+5},{y-24} {x+9},{y-14} {x+9},{y}Z", "#f3eee2", GOLD_DARK, 0.5)]
    for k, yy in enumerate((y - 1.5, y - 10, y - 18)):
        w = 9.4 - k * 1.8
        out.append(f'<rect x="{f(x-w)}" y="{f(yy-2.2)}" width="{f(2*w)}" height="3" rx="1" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
        for j in range(-2, 3):
            out.append(f'<path d="M{f(x + j*w*0.38)},{f(yy-2.2)} l-1,-1.8 l1,-1 l1,1 Z" fill="{GOLD_LIGHT}"/>')
    out.append(f'<circle cx="{x}" cy="{y-28}" r="1.4" fill="{GOLD_LIGHT}"/><rect x="{x-0.5}" y="{y-33}" width="1" height="4" fill="{GOLD_LIGHT}"/><rect x="{x-1.8}" y="{y-31.8}" width="3.6" height="1" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


def keys():
    out = []
    for rot, col, dk in ((35, gold_v(), GOLD_DEEP), (-35, linear([(0, "#ffffff"), (1, "#9aa2bb")]), "#4e5470")):
        out.append(f'<g transform="translate(140,262) rotate({rot})">'
                   f'<circle cx="0" cy="-12" r="4" fill="none" stroke="{col}" stroke-width="2"/>'
                   f'<rect x="-1" y="-8" width="2" height="20" fill="{col}" stroke="{dk}" stroke-width="0.3"/>'
                   f'<rect x="1" y="6" width="4" height="2" fill="{col}"/><rect x="1" y="9.5" width="3" height="2" fill="{col}"/>'
                   f'</g>')
    return glow(140, 262, 18, GOLD_LIGHT, 0.35) + "".join(out)


def stone(x0, x1, dark="#2c2946", mid="#6c6890", light="#9a95ba"):
    """Grey stone lit from the left, as a horizontal gradient over [x0, x1]."""
    return linear([(0, mid), (0.25, light), (0.6, mid), (1, dark)], x0, 0, x1, 0, user=True)


def throne_back():
    """The stone throne behind him: a high back with a round arch between two
    posts capped with gold balls, and the blocks of the seat at his sides."""
    out = []
    back = "M100,196 L100,92 C100,72 118,62 140,62 C162,62 180,72 180,92 L180,196Z"
    out.append(shape(back, stone(100, 180), GOLD_DARK, 0.6))
    out.append(texture(back, 44, 100, 62, 180, 196, 70, "#ffffff", "#000", 0.12))
    # recessed panel inside the arch, darker, with a gold inner edge
    panel = "M108,196 L108,96 C108,80 122,71 140,71 C158,71 172,80 172,96 L172,196Z"
    out.append(f'<path d="{panel}" fill="{linear([(0, "#3a3658"), (0.5, "#4c4870"), (1, "#24213c")], 0, 0, 1, 0)}" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(shade(panel, "top", 0.35, "#0c0a1c", 0.3))
    out.append(rim_light(back, "#ffe0a0", "top", 2.4, 0.7))
    # the two posts
    for x in (88, 182):
        pd = f"M{x},200 L{x},98 L{x+10},98 L{x+10},200Z"
        out.append(shape(pd, stone(x, x + 10), GOLD_DARK, 0.5))
        out.append(rim_light(pd, "#ffe0a0", "left", 1.6, 0.6))
        out.append(f'<rect x="{x-1}" y="95" width="12" height="4" rx="0.8" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
        out.append(f'<circle cx="{x+5}" cy="90.5" r="4.6" fill="{radial([(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)], 0.38, 0.35, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the seat blocks below the arms, beside his legs
    for x, w in ((86, 22), (172, 22)):
        sd = f"M{x},198 L{x+w},198 L{x+w},244 L{x},244Z"
        out.append(shape(sd, stone(x, x + w, "#1e1c34", "#5a5680", "#7e7aa2"), GOLD_DARK, 0.5))
        out.append(f'<rect x="{x+3}" y="204" width="{w-6}" height="34" fill="none" stroke="{GOLD}" stroke-width="0.5" opacity="0.55"/>')
        out.append(shade(sd, "bottom", 0.35, "#0c0a1c", 0.6))
    # the base step the throne stands on
    out.append(shape("M80,240 L200,240 L202,250 L78,250Z", stone(78, 202, "#1e1c34", "#4e4a72", "#6c6894"), GOLD_DARK, 0.5))
    out.append('<rect x="80" y="240" width="120" height="1.4" fill="#a8a4c8" opacity="0.7"/>')
    return "".join(out)


def armrests():
    """The arms of the throne: a slab on each side with a rounded front end;
    his sleeves lie over them."""
    out = []
    for x0, x1 in ((82, 112), (168, 198)):
        top = f"M{x0},186 L{x1},186 L{x1-1},181 L{x0+1},181Z"
        front = f"M{x0},186 L{x1},186 L{x1},197 C{x1},200 {x0},200 {x0},197Z"
        out.append(shape(front, stone(x0, x1, "#24213c", "#5e5a84", "#8a86ae"), GOLD_DARK, 0.5))
        out.append(shape(top, linear([(0, "#aaa6c8"), (1, "#7a76a0")], 0, 0, 1, 0), GOLD_DARK, 0.4))
        out.append(f'<rect x="{x0}" y="188" width="{x1-x0}" height="1.4" fill="{gold_v()}" opacity="0.85"/>')
        out.append(rose((x0 + x1) / 2, 194, 2.6, GOLD, GOLD_LIGHT, GOLD_DEEP))
        out.append(shade(front, "bottom", 0.4, "#0c0a1c", 0.5))
    return "".join(out)


def footstool():
    out = [shape("M114,238 L166,238 L168,243 L112,243Z", "#8a86ae", GOLD_DARK, 0.4)]
    out.append(shape("M112,243 L168,243 L168,253 L112,253Z", linear([(0, "#2c4a90"), (1, "#182a5a")]), GOLD_DARK, 0.5))
    out.append(f'<rect x="112" y="243" width="56" height="1.4" fill="{gold_v()}"/>')
    out.append(f'<rect x="112" y="251.6" width="56" height="1.4" fill="{gold_v()}"/>')
    return "".join(out)


def blessing_hand(x, y, rot, s):
    """His raised right hand, palm to us, in blessing: the index and middle
    fingers upright together, the ring and little fingers folded into the palm
    and held down by the thumb laid across them.  Wrist at (x, y), fingers
    toward -y; the thumb is on the +x side (toward his face)."""
    fill = linear([(0, "#fdeedd"), (0.5, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0.4)
    crease = "#a06a52"
    st = f'stroke="{SKIN_LINE}" stroke-width="{f(0.34 / s)}" stroke-linejoin="round"'
    thin = lambda w, o: f'fill="none" stroke="{crease}" stroke-width="{f(w / s)}" stroke-linecap="round" opacity="{o}"'
    g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    # the two raised fingers, middle a little longer than the index
    for pts_, wid in (([(0.35, -6.6), (0.3, -11.0), (0.25, -15.4)], [1.9, 1.75, 1.55]),
                      ([(2.25, -6.4), (2.35, -10.6), (2.45, -14.4)], [1.85, 1.7, 1.5])):
        d = taper_path(pts_, wid, True)
        g.append(f'<path d="{d}" fill="{fill}" {st}/>')
        for t in (0.45, 0.75):
            k = pts_[0][1] + (pts_[2][1] - pts_[0][1]) * t
            cx = pts_[0][0] + (pts_[2][0] - pts_[0][0]) * t
            g.append(f'<path d="M{f(cx - 0.5)},{f(k)} l1,0" {thin(0.18, 0.55)}/>')
    # palm
    palm = "M-2.5,0 C-3.0,-1.8 -3.4,-4.2 -3.5,-6.6 C-2.2,-7.4 2.0,-7.6 3.3,-6.9 C3.5,-4.4 3.2,-1.8 2.6,0Z"
    g.append(f'<path d="{palm}" fill="{fill}" {st}/>')
    g.append(f'<path d="M-3.2,-2.2 C-2.8,-4.4 -2.6,-6.0 -2.5,-7.0" fill="none" stroke="#b07a5e" stroke-width="{f(0.8 / s)}" opacity="0.3" filter="{blur(0.3)}"/>')
    # ring and little finger folded down onto the palm
    for cx, top, bot, w in ((-1.15, -8.2, -3.9, 1.8), (-2.75, -7.4, -3.7, 1.55)):
        d = (f"M{f(cx - w/2)},{f(bot)} L{f(cx - w/2)},{f(top + w/2)} A{f(w/2)},{f(w/2)} 0 0 1 {f(cx + w/2)},{f(top + w/2)} "
             f"L{f(cx + w/2)},{f(bot)} A{f(w/2)},{f(w/2 * 0.7)} 0 0 1 {f(cx - w/2)},{f(bot)}Z")
        g.append(f'<path d="{d}" fill="{fill}" {st}/>')
        g.append(f'<path d="M{f(cx - w/2 + 0.2)},{f(top + 2.2)} l{f(w - 0.4)},0" {thin(0.2, 0.6)}/>')
    # the thumb laid across the folded fingers
    th = taper_path([(2.9, -1.4), (1.4, -3.9), (-0.5, -5.0), (-2.1, -5.3)], [2.6, 2.1, 1.75, 1.5], True)
    g.append(f'<path d="{th}" fill="{fill}" {st}/>')
    g.append(f'<path d="M-1.1,-5.6 C-1.5,-5.5 -1.8,-5.2 -1.8,-4.9" {thin(0.18, 0.7)}/>')
    # the ball of the thumb and the life line round it
    g.append(f'<path d="M2.2,-0.6 C0.4,-1.4 -0.4,-2.6 -0.6,-3.6" {thin(0.22, 0.55)}/>')
    g.append("</g>")
    return "".join(g)


def hierophant():
    out = []
    red = cloth("#e05660", "#a82838", "#581026", "d")
    alb = cloth("#ffffff", "#e6e0d2", "#b3a690", "h")
    # the white alb and the blue under-robe showing at the hem, red slippers
    out.append(shape("M118,232 L162,232 L164,240 L116,240Z", "#2d4a9a", GOLD_DARK, 0.5))
    out.append(shape("M121,232 L159,232 L160,237.5 L120,237.5Z", "#f4efe4", GOLD_DARK, 0.4))
    for sx in (-1, 1):
        out.append(shape(f"M{140 + sx*4},239.6 C{140 + sx*5},236 {140 + sx*13},236 {140 + sx*14},239.6Z", RED_DARK, GOLD_DEEP, 0.4))
        out.append(f'<circle cx="{140 + sx*9}" cy="238" r="0.8" fill="{GOLD_LIGHT}"/>')
    # the cope: over the shoulders, spread over the lap and knees, and
    # falling in folds to the feet
    mant = ("M124,138 C112,140 104,147 101,158 C98,170 96,180 97,190 C99,196 101,200 101,206 "
            "C101,216 99,228 99,234 C103,236 107,233 111,235 C116,237 120,233 126,234 L154,234 C160,233 164,237 169,235 "
            "C173,233 177,236 181,234 C181,228 179,216 179,206 "
            "C179,200 181,196 183,190 C184,180 182,170 179,158 C176,147 168,140 156,138Z")
    out.append(shape(mant, red, GOLD_DARK, 0.6))
    # the lap catches the light from above; the cloth falling from the knees
    # faces us and sits a shade darker
    cm = clip(f'<path d="{mant}"/>')
    out.append(f'<g clip-path="{cm}">')
    out.append(f'<path d="M96,208 C116,202 164,202 184,208 L184,240 L96,240Z" fill="#3a0818" opacity="0.3" filter="{blur(2.2)}"/>')
    out.append(f'<path d="M100,196 C116,189 164,189 180,196 L180,203 C164,199 116,199 100,203Z" fill="#ff9c90" opacity="0.22" filter="{blur(1.6)}"/>')
    for kx in (121, 159):
        out.append(glow_ellipse(kx, 198.5, 9, 3.6, "#ffb8a8", 0.32))
    # the upper arms under the cope, and the hollow beside each
    out.append(drape("M104,150 C100,162 99,174 100,186 M176,150 C180,162 181,174 180,186", "#3a0610", "#ffb0a0", 1.6, 0.4))
    out.append("</g>")
    # the hollow between the knees and the folds falling from them
    out.append(drape("M126,201 C131,208 136,211 140,212 C144,211 149,208 154,201", "#2a0410", "#ffb0a0", 2.2, 0.6))
    out.append(drape("M140,212 C139,220 140,228 140,234 M108,206 C107,216 106,226 106,234 M118,206 C117,216 116,226 117,233 "
                     "M162,206 C163,216 164,226 163,233 M172,206 C173,216 174,226 174,234 M129,209 C128,218 129,226 129,233 "
                     "M151,209 C152,218 151,226 151,233", "#3a0610", "#ffb0a0", 1.8, 0.5))
    out.append(drape("M116,150 C114,166 113,180 114,192 M164,150 C166,166 167,180 166,192", "#3a0610", "#ffb0a0", 1.8, 0.4))
    out.append(rim_light(mant, "#ffe0a0", "top", 3, 0.7))
    out.append(rim_light(mant, "#ffd090", "left", 2.4, 0.55))
    # the alb between the gold orphreys of the cope, closing at the lap
    out.append(shape("M129,139 L151,139 L141.5,196 L138.5,196Z", alb, GOLD_DARK, 0.5))
    out.append(shape("M127,139 L132.5,139 L141,196 L138,197Z", gold_v(), GOLD_DEEP, 0.35))
    out.append(shape("M147.5,139 L153,139 L142,197 L139,196Z", gold_v(), GOLD_DEEP, 0.35))
    for y in (154, 176):
        t = (y - 139) / 57
        for x in (129.8 + t * 9.6, 150.2 - t * 9.6):
            out.append(f'<rect x="{f(x - 1.6)}" y="{f(y - 0.4)}" width="3.2" height="0.8" fill="{RED_DARK}"/><rect x="{f(x - 0.4)}" y="{f(y - 1.6)}" width="0.8" height="3.2" fill="{RED_DARK}"/>')
    # morse clasp
    out.append(f'<circle cx="140" cy="143" r="3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    return "".join(out)


def forearm(E, W, sleeve, hang, light=(-0.6, -0.8), w=(9.0, 9.6, 12.0)):
    """A forearm in a wide red sleeve coming out from under the cope at the
    elbow E, its open mouth at the wrist W lined in white; returns the
    markup and the point where the wrist leaves the sleeve."""
    ux, uy = W[0] - E[0], W[1] - E[1]
    L = math.hypot(ux, uy)
    ux, uy = ux / L, uy / L
    nx, ny = -uy, ux
    pts_ = [E, ((E[0] + W[0]) / 2, (E[1] + W[1]) / 2), W]
    d = taper_path(pts_, list(w), True)
    # the loose cloth of the wide sleeve sagging on its lower side
    hx_, hy_ = nx * hang, ny * hang
    r0 = w[-1] / 2
    m = (W[0] + hx_ * (r0 - 0.5), W[1] + hy_ * (r0 - 0.5))
    t = (W[0] - ux * 3.5 + hx_ * (r0 + 4.5), W[1] - uy * 3.5 + hy_ * (r0 + 4.5) + 5)
    p = (E[0] + ux * L * 0.3 + hx_ * w[0] * 0.4, E[1] + uy * L * 0.3 + hy_ * w[0] * 0.4)
    lobe = (f"M{f(m[0])},{f(m[1])} Q{f(m[0] + hx_ * 2.5)},{f(m[1] + hy_ * 2.5 + 2)} {f(t[0])},{f(t[1])} "
            f"Q{f((t[0] + p[0]) / 2 + hx_ * 1.5)},{f((t[1] + p[1]) / 2 + hy_ * 1.5 + 1)} {f(p[0])},{f(p[1])} L{f(W[0])},{f(W[1])}Z")
    out = [shape(lobe, sleeve, GOLD_DARK, 0.45), shade(lobe, "bottom", 0.45, "#2a0818", 0.8)]
    out.append(shape(d, sleeve, GOLD_DARK, 0.5))
    out.append(form_shade(pts_, list(w), d, light, "#2a0818", "#ffc8b8", 0.4, 0.45))
    out.append(drape(f"M{f(E[0] + nx * 1.5)},{f(E[1] + ny * 1.5)} L{f(W[0] - ux * 3 + nx * 2.5)},{f(W[1] - uy * 3 + ny * 2.5)}", "#2a0410", "#ffb0a0", 1.2, 0.4))
    # the mouth of the sleeve: dark lining inside a white turned-back cuff
    ang = math.degrees(math.atan2(uy, ux))
    r = w[-1] / 2
    out.append(f'<ellipse cx="{f(W[0])}" cy="{f(W[1])}" rx="1.6" ry="{f(r)}" transform="rotate({f(ang)} {f(W[0])} {f(W[1])})" fill="#f6f0e4" stroke="{GOLD_DARK}" stroke-width="0.45"/>')
    out.append(f'<ellipse cx="{f(W[0] + ux * 0.5)}" cy="{f(W[1] + uy * 0.5)}" rx="0.7" ry="{f(r - 2.0)}" transform="rotate({f(ang)} {f(W[0] + ux * 0.5)} {f(W[1] + uy * 0.5)})" fill="#5a2a38"/>')
    return "".join(out), (W[0] + ux * 0.6, W[1] + uy * 0.6)


def hierophant_arms(hx=140, hy=122, hh=20):
    out = []
    sleeve = linear([(0, "#f06a72"), (0.55, "#a82838"), (1, "#4a0c20")], 0, 0, 1, 0)
    light = (-0.6, -0.8)
    # blessing arm (his right): elbow on the arm of the throne, forearm raised
    fa, wr = forearm((98, 183), (107, 158), sleeve, -1, light)
    out.append(glow(110, 138, 11, GOLD_LIGHT, 0.45))
    out.append(fa)
    out.append(taper([(wr[0] - 0.4, wr[1] + 1.5), (wr[0] + 0.4, wr[1] - 3.5)], [5.0, 4.4], skin(), SKIN_LINE, 0.35, shade_k=0.25))
    out.append(blessing_hand(wr[0] + 0.5, wr[1] - 2.6, 5, 1.22))
    # the triple cross in his left fist, its foot on the step of the throne
    fa, wr = forearm((184, 185), (167, 170), sleeve, -1, light)
    rr, hs = -90, 1.5
    (gx, gy), _ = grip_point(wr, rr, hs)
    st = gold_h()
    out.append(fa)
    out.append(glow(gx, 62, 14, GOLD_LIGHT, 0.45))
    out.append(f'<rect x="{f(gx - 1.4)}" y="56" width="2.8" height="192" fill="{st}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    for yy, w in ((62, 8), (70, 12), (78, 16)):
        out.append(f'<rect x="{f(gx - w/2)}" y="{yy}" width="{w}" height="2.6" fill="{st}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(hand_shaped(wr[0], wr[1], rr, hs, "grip"))
    # head
    out.append(neck_shaped((hx, hy), hh, (140, 140), 6.6))
    out.append(face(hx, hy, hh, "front", "open", age=0.9, jaw="broad", nose="long", eye="heavy", mouth=1.05))
    out.append(hair_front(hx, hy, hh, "cap", "#8a7a6a"))
    out.append(glow(hx, hy - 18, 22, GOLD_LIGHT, 0.45))
    out.append(tiara(hx, hy - 4))
    return "".join(out)


def acolyte(x, robe, motif):
    """Kneeling figure seen from behind, tonsured."""
    out = []
    rd = f"M{x-14},342 C{x-18},318 {x-14},292 {x},286 C{x+14},292 {x+18},318 {x+14},342Z"
    out.append(shape(rd, robe, GOLD_DARK, 0.6))
    out.append(drape(f"M{x-6},292 C{x-9},312 {x-9},330 {x-8},342 M{x+6},292 C{x+9},312 {x+9},330 {x+8},342 M{x},296 L{x},342", "#1a0a20", "#ffffff", 1.6, 0.45))
    out.append(rim_light(rd, "#ffe8b0", "top", 2.4, 0.8))
    out.append(motif)
    out.append(f'<circle cx="{x}" cy="{282}" r="7.5" fill="{HAIR_BROWN}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="{x}" cy="{280}" rx="3.6" ry="3" fill="{SKIN}"/>')
    out.append(f'<ellipse cx="{x-7.3}" cy="{283}" rx="1.2" ry="2" fill="{SKIN_SHADE}"/><ellipse cx="{x+7.3}" cy="{283}" rx="1.2" ry="2" fill="{SKIN_SHADE}"/>')
    return "".join(out)


def lily_sprig(x, y, s=1.0, rot=0):
    """A white lily seen from the side: an open trumpet of petals curling back
    at the tips, gold anthers, on a short green stem with one leaf."""
    w = "#fbf8f0"
    sh = "#b9b6cc"
    ln = "#6a6688"
    g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    g.append(f'<path d="M0,0 C0.3,2.4 0.2,4.6 -0.4,6.6" fill="none" stroke="{GREEN}" stroke-width="0.7" stroke-linecap="round"/>')
    g.append(f'<path d="M-0.1,4.2 C1.6,3.2 3.0,3.4 3.8,2.4 C2.8,4.4 1.4,4.8 -0.1,4.9Z" fill="{LEAF}"/>')
    # back petals, in shade
    g.append(f'<path d="M0,0.2 C-0.6,-1.6 -0.9,-3.6 -0.5,-5.6 C0.1,-5.0 0.4,-4.6 0.6,-4.0 C0.9,-2.6 0.6,-1.0 0,0.2Z" fill="{sh}" stroke="{ln}" stroke-width="0.22"/>')
    # side petals flaring out and curling back at the tips
    for k in (-1, 1):
        g.append(f'<path d="M0,0.3 C{k*0.6},-1.4 {k*1.4},-3.0 {k*2.6},-4.0 C{k*3.4},-4.6 {k*4.0},-4.3 {k*4.1},-3.6 '
                 f'C{k*3.4},-3.8 {k*2.9},-3.4 {k*2.4},-2.6 C{k*1.5},-1.4 {k*0.8},-0.4 0,0.3Z" fill="{w}" stroke="{ln}" stroke-width="0.22"/>')
    # front petal
    g.append(f'<path d="M0,0.4 C-0.9,-1.2 -1.1,-3.2 -0.3,-5.0 C0.0,-5.4 0.4,-5.2 0.5,-4.8 C0.9,-3.0 0.8,-1.2 0,0.4Z" fill="{w}" stroke="{ln}" stroke-width="0.22"/>')
    g.append(f'<path d="M0,-0.2 L0,-3.6" stroke="{sh}" stroke-width="0.25"/>')
    # stamens
    for dx, dy in ((-1.4, -5.2), (0.9, -5.6), (2.0, -4.9)):
        g.append(f'<path d="M0,-1.6 L{dx},{dy}" stroke="#c8b878" stroke-width="0.2"/><circle cx="{dx}" cy="{dy}" r="0.45" fill="{GOLD_MID}"/>')
    g.append("</g>")
    return "".join(g)


def scene():
    out = [sky("#08091e", "#2c2660", "#5a3478", 18, 300)]
    # light falling from a high window onto the throne
    out.append(f'<path d="M112,18 L168,18 L210,276 L70,276Z" fill="{linear([(0, "#fff0c0", 0.3), (1, "#fff0c0", 0)])}" filter="{blur(4)}"/>')
    out.append(glow(140, 100, 130, "#f6d490", 0.4))
    out.append(light_beams(140, 96, 26, 200, "#fff0c8", 0.14, seed=4, width=(2, 6)))
    out.append(embers(41, 70, 30, 210, 240, 30, "#fff4d0", 0.7, avoid=lambda x, y: 80 < x < 200 and 50 < y < 250))
    # dais
    out.append(shape("M60,246 L220,246 L228,276 L52,276Z", linear([(0, "#5c567e"), (1, "#2a2644")]), GOLD_DARK, 0.5))
    out.append(f'<rect x="56" y="260" width="168" height="0.6" fill="{GOLD}" opacity="0.5"/>')
    out.append(ground("M18,276 L262,276 L262,342 L18,342Z", "#2e2850", "#0c0a1c", 42, (18, 276, 262, 342), n=120, opacity=0.2))
    for k in range(-5, 6):
        out.append(f'<path d="M{140 + k*22},276 L{140 + k*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.2"/>')
    out.append(pillar(36, 24))
    out.append(pillar(220, 24))
    out.append(throne_back())
    out.append(footstool())
    out.append(hierophant())
    out.append(armrests())
    out.append(hierophant_arms())
    out.append(keys())
    red = cloth("#d8505a", "#a02a3a", "#4a1024")
    roses = "".join(rose(x, y, 3, "#ffffff", GOLD, GOLD_DARK) for x, y in ((90, 304), (106, 316), (94, 330), (110, 334)))
    lilies = "".join(lily_sprig(x, y, 1.35, r) for x, y, r in ((171, 309, -10), (189, 318, 10), (175, 333, -4), (192, 340, 8)))
    out.append('<g transform="translate(0,-12)">')
    out.append(acolyte(100, red, roses))
    out.append(acolyte(180, cloth("#9aa6c8", "#66719a", "#2e3458"), lilies))
    out.append('</g>')
    return "".join(out)
