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


def keys(x=143, y=266):
    """The gold and the silver key crossed, lying flat on the dais, seen at a
    slant, with their shadow on the stone under them."""
    def pair(gold, silver, line_g, line_s):
        out = []
        for rot, col, dk in ((35, gold, line_g), (-35, silver, line_s)):
            out.append(f'<g transform="rotate({rot})">'
                       f'<circle cx="0" cy="-12" r="4.2" fill="none" stroke="{col}" stroke-width="2.2"/>'
                       f'<rect x="-1.1" y="-8" width="2.2" height="20" fill="{col}" stroke="{dk}" stroke-width="0.3"/>'
                       f'<rect x="1" y="6" width="4.2" height="2.2" fill="{col}" stroke="{dk}" stroke-width="0.2"/><rect x="1" y="9.6" width="3.2" height="2.2" fill="{col}" stroke="{dk}" stroke-width="0.2"/>'
                       f'</g>')
        return "".join(out)
    flat = f"translate({x},{y}) scale(1.25,0.62)"
    out = [glow_ellipse(x, y, 24, 9, GOLD_LIGHT, 0.22)]
    out.append(cast_shadow(x + 0.6, y + 2, 20, 5.5, 0.45))
    out.append(f'<g transform="translate(0.8,1.6)" opacity="0.6" filter="{blur(0.7)}"><g transform="{flat}">{pair("#0a0818", "#0a0818", "#0a0818", "#0a0818")}</g></g>')
    out.append(f'<g transform="{flat}">{pair(gold_v(), linear([(0, "#ffffff"), (1, "#9aa2bb")]), GOLD_DEEP, "#4e5470")}</g>')
    return "".join(out)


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
        out.append(rose(x0 + 6 if x0 < 140 else x1 - 6, 194, 2.6, GOLD, GOLD_LIGHT, GOLD_DEEP))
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


# the cope: over sloping shoulders, falling over the upper arms to the elbows,
# spread over the lap and the two knees and down in folds to the feet
COPE = ("M131,137 C125,138 119,140 116,145 C112,151 109,160 107,170 C106,176 104,182 102,187 "
        "C101,198 101,210 101,221 C101,227 100,231 100,235 C104,237 108,234 113,236 C118,238 122,235 127,236 "
        "L153,236 C158,235 162,238 167,236 C172,234 176,237 180,235 C180,231 179,227 179,221 "
        "C179,210 179,198 180,190 C182,186 185,182 184,176 C182,166 170,151 164,145 C161,140 155,138 149,137Z")
WARM = "#ffd898"


def offset(points, offs):
    """The points moved sideways along the normals of the line through them."""
    return [(p[0] - ty * o, p[1] + tx * o) for p, (tx, ty), o in zip(points, tangents(points), offs)]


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
    out.append(cast_shadow(140, 239, 30, 2.2, 0.45))
    mant = COPE
    out.append(shape(mant, red, GOLD_DARK, 0.6))
    cm = clip(f'<path d="{mant}"/>')
    out.append(f'<g clip-path="{cm}">')
    # the alb between the orphreys: over the chest down to the girdle, and
    # between the knees down to the hem where the cope falls open
    out.append(shape("M129,139 L151,139 C148,160 145,176 142,188 L138,188 C135,176 132,160 129,139Z",
                     alb, GOLD_DARK, 0.4))
    # the orphreys: gold bands down the front edges of the cope, curving in
    # over the chest to the waist, over the lap, and falling between the
    # knees to the hem
    for sx in (-1, 1):
        bp = [(140 + sx * 10.6, 139), (140 + sx * 8.0, 160), (140 + sx * 3.2, 188), (140 + sx * 2.5, 202), (140 + sx * 2.5, 220), (140 + sx * 2.6, 238)]
        bw = [5.2, 4.8, 4.2, 4.4, 4.6, 4.8] if sx < 0 else [5.0, 4.4, 3.8, 4.0, 4.2, 4.4]
        bd = taper_path(bp, bw, False)
        out.append(shape(bd, gold_v(), GOLD_DEEP, 0.35))
        out.append(form_shade(bp, bw, bd, (-0.5, -0.85), "#5a3a10", "#fff4c8", 0.3, 0.5))
        for y in (156, 176, 214, 230):
            k = min(range(len(bp) - 1), key=lambda i: abs((bp[i][1] + bp[i + 1][1]) / 2 - y))
            t = (y - bp[k][1]) / (bp[k + 1][1] - bp[k][1])
            x = bp[k][0] + (bp[k + 1][0] - bp[k][0]) * t
            out.append(f'<rect x="{f(x - 1.5)}" y="{f(y - 0.4)}" width="3" height="0.8" fill="{RED_DARK}"/><rect x="{f(x - 0.4)}" y="{f(y - 1.5)}" width="0.8" height="3" fill="{RED_DARK}"/>')
    # the window's light is behind him and to the left: the whole far side
    # of the figure (our right) in shadow
    out.append(f'<path d="M158,130 C166,160 170,190 168,240 L190,240 L190,130Z" fill="#2a0410" opacity="0.6" filter="{blur(6)}"/>')
    # the lap lit from above; the cloth falling from the knees toward us in
    # shade, darkest under the knees
    out.append(f'<path d="M96,207 C110,204 118,210 125,210 C132,210 136,205 140,205 C144,205 148,210 155,210 C162,210 170,204 184,207 '
               f'L184,240 L96,240Z" fill="#3a0818" opacity="0.38" filter="{blur(2.4)}"/>')
    for kx, k in ((125, 1.0), (155, 0.55)):
        # the thigh running forward to the knee, lit softly on top
        out.append(glow_ellipse(kx - 2, 199, 11, 5.5, "#ff8a80", 0.3 * k))
        out.append(soft(f"M{kx - 11},206 C{kx - 6},211 {kx + 6},211 {kx + 11},206", "#2a0410", 3.6, 0.6, 1.5))
    # the hollow of cloth slung between the knees
    out.append(f'<path d="M133,201 C135,209 145,209 147,201 L146,238 L134,238Z" fill="#2a0410" opacity="0.3" filter="{blur(2.4)}"/>')
    # folds falling from the shoulders over the chest, beside the orphreys
    out.append(soft("M124,147 C126,160 128,172 131,186 M156,147 C154,160 152,172 149,186", "#3a0610", 2.2, 0.45, 1.1))
    out.append(soft("M122,149 C124,161 126,173 129,185", "#ffb0a0", 0.9, 0.35, 0.5))
    # the cloth drawn over the thighs from the waist: shallow folds
    out.append(soft("M134,190 C128,194 120,196 112,196 M146,190 C152,194 160,196 168,196", "#3a0610", 1.6, 0.4, 0.9))
    # folds falling from each knee to the hem: soft valleys with lit ridges
    # on the side toward the light, none of them hard lines
    for kx, k in ((125, 1.0), (155, 0.7)):
        for dx0, dx1, w in ((-7, -11, 2.4), (-1, -2, 2.8), (5, 8, 2.2)):
            d = f"M{kx + dx0},{208} C{kx + dx0 + (dx1 - dx0) * 0.3},{218} {kx + dx1},{226} {kx + dx1},{237}"
            out.append(soft(d, "#2a0410", w, 0.5, w * 0.55))
            out.append(f'<g transform="translate(-1.6,0)">{soft(d, "#ff9c90", w * 0.45, 0.28 * k, w * 0.35)}</g>')
    # folds from the elbows over the sides of the seat
    out.append(soft("M104,214 C104,222 103,229 102,236 M176,214 C176,222 177,229 178,236", "#2a0410", 2.2, 0.5, 1.2))
    out.append("</g>")
    # the warm light of the window catching the shoulders from behind
    out.append(soft("M106,174 C107,166 110,155 116,145 C119,140 125,138 131,137", WARM, 4, 0.9, 1.0, cm))
    out.append(soft("M184,176 C182,166 170,151 164,145 C161,140 155,138 149,137", WARM, 3, 0.5, 1.0, cm))
    out.append('<path d="M106.6,172 C107.6,164 110.4,155 116,145.4 C119,140.6 125,138.4 131,137.4" fill="none" stroke="#fff0c8" stroke-width="0.7" opacity="0.8"/>')
    out.append('<path d="M183.4,175 C181.4,166 169.6,151.4 164,145.4 C161,140.6 155,138.4 149,137.4" fill="none" stroke="#fff0c8" stroke-width="0.6" opacity="0.4"/>')
    # morse clasp
    out.append(f'<circle cx="140" cy="143" r="3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    return "".join(out)


def wide_sleeve(S, E, W, t, hw, tip, out_sign, light):
    """A wide bell sleeve of the red cope on a bent arm, the forearm raised:
    the loose cloth falls from the shoulder S over the upper arm to the elbow
    E; round the forearm (E to the wrist W) it opens at the fraction t in a
    wide mouth, seen as an ellipse with the gold lining inside, and its slack
    hangs below the forearm in a bag of folds down to `tip`.  out_sign is -1
    when the outer side of the arm is toward -x.  The forearm comes out of the
    mouth in the close white sleeve of the alb.  Returns the markup of the
    sleeve and of the alb's forearm separately, and the wrist."""
    ux, uy = W[0] - E[0], W[1] - E[1]
    L = math.hypot(ux, uy)
    ux, uy = ux / L, uy / L
    nx, ny = -uy, ux
    if nx * out_sign < 0:
        nx, ny = -nx, -ny
    M = (E[0] + ux * L * t, E[1] + uy * L * t)
    Mo = (M[0] + nx * hw, M[1] + ny * hw)
    Mi = (M[0] - nx * hw, M[1] - ny * hw)
    dark = "#2a0410"
    lit_col = "#ffb8a8"
    lit_out = out_sign < 0          # the light comes from the upper left
    side_lit, side_dark = ("left", "right") if out_sign < 0 else ("right", "left")
    fill = linear([(0, "#ee6a72"), (0.45, "#b42e3e"), (1, "#5a1228")], 0, 0, 1, 0)
    out = []
    # the upper arm in the loose cloth, falling from the shoulder to the elbow
    up = [S, lerp(S, E, 0.5), (E[0] + nx * 1.5, E[1] + ny * 1.5)]
    uw = [9, 13, 14]
    ud = taper_path(up, uw, True)
    out.append(shape(ud, fill, GOLD_DARK, 0.5))
    out.append(form_shade(up, uw, ud, light, dark, lit_col, 0.5, 0.35))
    out.append(drape(f"M{f(S[0] + out_sign * 1)},{f(S[1] + 2)} Q{f(lerp(S, E, 0.5)[0] + out_sign * 2)},{f(lerp(S, E, 0.5)[1])} {f(Mo[0] - out_sign * 1)},{f(Mo[1] - 2)} "
                     f"M{f(S[0] - out_sign * 3)},{f(S[1] + 3)} Q{f(lerp(S, E, 0.5)[0] - out_sign * 3)},{f(lerp(S, E, 0.55)[1])} {f(M[0] - out_sign * 2)},{f(M[1] - 3)}",
                     dark, lit_col, 1.3, 0.5, 0.6 * -out_sign))
    # the bag of the sleeve: from the outer end of the mouth down the outer
    # side to the lowest point, round under the elbow and up to the inner end
    T = tip
    bag = (f"M{f(Mo[0])},{f(Mo[1])} C{f(Mo[0] + out_sign * 3)},{f(Mo[1] + 9)} {f(T[0] + out_sign * 3)},{f(T[1] - 12)} {f(T[0])},{f(T[1])} "
           f"C{f(T[0] - out_sign * 5)},{f(T[1] + 1)} {f(E[0] - out_sign * 8)},{f(E[1] + 12)} {f(E[0] - out_sign * 9)},{f(E[1] + 2)} "
           f"C{f(E[0] - out_sign * 10)},{f(E[1] - 4)} {f(Mi[0] - out_sign * 0.5)},{f(Mi[1] + 6)} {f(Mi[0])},{f(Mi[1])}Z")
    out.append(soft(bag.replace("Z", ""), "#12020a", 3, 0.35, 1.8))
    out.append(shape(bag, fill, GOLD_DARK, 0.5))
    cb = clip(f'<path d="{bag}"/>')
    out.append(f'<g clip-path="{cb}">')
    # the bag in shade away from the light and at the bottom, where it
    # turns under
    out.append(shade(bag, side_dark, 0.55, dark, 0.6))
    out.append(shade(bag, "bottom", 0.4, dark, 0.45))
    # folds running from the mouth down into the lowest point
    for k, w, o in ((0.18, 1.6, 0.55), (0.45, 2.0, 0.6), (0.72, 1.6, 0.5)):
        a = lerp(Mo, Mi, k)
        mid = (lerp(a, T, 0.55)[0] - out_sign * 2 * (0.5 - k), lerp(a, T, 0.55)[1])
        d = f"M{f(a[0])},{f(a[1] + 2.5)} Q{f(mid[0])},{f(mid[1])} {f(lerp(a, T, 0.92)[0])},{f(lerp(a, T, 0.92)[1])}"
        out.append(soft(d, dark, w, o, w * 0.5))
        out.append(f'<g transform="translate({f(-out_sign * 1.3 if lit_out else out_sign * 1.3)},0)">{soft(d, lit_col, w * 0.6, o * 0.45, 0.6)}</g>')
    # the elbow pressing the cloth from inside
    out.append(soft(f"M{f(E[0] - out_sign * 7)},{f(E[1] + 4)} Q{f(E[0])},{f(E[1] + 7)} {f(E[0] + out_sign * 3)},{f(E[1] + 1)}", dark, 1.6, 0.45, 0.8))
    out.append("</g>")
    out.append(rim_light(bag, WARM, side_lit, 1.8, 0.75 if lit_out else 0.35))
    # the mouth: the gold lining round the inside, the hollow dark deeper in,
    # the near lip of red cloth turned over its lower edge
    ang = math.degrees(math.atan2(ny, nx))
    ry = 3.6
    out.append(f'<ellipse cx="{f(M[0])}" cy="{f(M[1])}" rx="{f(hw)}" ry="{f(ry)}" transform="rotate({f(ang)} {f(M[0])} {f(M[1])})" '
               f'fill="{linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1)}" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
    hx_, hy_ = M[0] - ux * 0.8, M[1] - uy * 0.8
    out.append(f'<ellipse cx="{f(hx_)}" cy="{f(hy_)}" rx="{f(hw - 2.4)}" ry="{f(ry - 1.5)}" transform="rotate({f(ang)} {f(hx_)} {f(hy_)})" fill="#3a0a1c"/>')
    # the near lip, the outer cloth catching the light along its edge
    lip = f"M{f(Mo[0])},{f(Mo[1])} A{f(hw)},{f(ry)} {f(ang)} 0 {1 if out_sign < 0 else 0} {f(Mi[0])},{f(Mi[1])}"
    out.append(f'<path d="{lip}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.6" opacity="0.9"/>')
    # the alb's sleeve on the forearm coming out of the mouth
    ap = [(M[0] - ux * 1, M[1] - uy * 1), lerp(M, W, 0.5), W]
    aw = [6.4, 5.8, 5.0]
    ad = taper_path(ap, aw, True)
    alb = [shape(ad, linear([(0, "#ffffff"), (0.6, "#ece6da"), (1, "#b8ad98")], 0, 0, 1, 0), GOLD_DARK, 0.4)]
    alb.append(form_shade(ap, aw, ad, light, "#6a5a48", "#ffffff", 0.35, 0.5))
    alb.append(f'<path d="M{f(W[0] + nx * 2.6 - ux * 1.2)},{f(W[1] + ny * 2.6 - uy * 1.2)} L{f(W[0] - nx * 2.6 - ux * 1.2)},{f(W[1] - ny * 2.6 - uy * 1.2)}" stroke="{GOLD}" stroke-width="1.1" opacity="0.95"/>')
    # the shadow of the mouth's rim on the forearm
    ca = clip(f'<path d="{ad}"/>')
    alb.append(soft(f"M{f(Mo[0])},{f(Mo[1] - 1)} L{f(Mi[0])},{f(Mi[1] - 1)}", "#3a2a20", 2.2, 0.45, 0.9, ca))
    return "".join(out), "".join(alb), (W[0] + ux * 0.5, W[1] + uy * 0.5)


FIST = 1.15


def left_fist(gx, top):
    """His left fist round the staff, seen from the front: the mirror of
    front_fist(), the back of the hand toward the outside (+x), with the
    far side of the fist, away from the light, in shade."""
    m = f'<g transform="translate({f(gx)},{f(top)}) scale({f(-FIST)},{f(FIST)}) translate({f(-gx)},{f(-top)})">{front_fist(gx, top)}</g>'
    return m


def hierophant_arms(hx=140, hy=122, hh=20):
    out = []
    light = (-0.5, -0.85)
    # blessing arm (his right): the elbow rests by the arm of the throne and
    # the forearm rises from it to the hand held up beside his head
    sl, alb, wr = wide_sleeve((118, 152), (104, 186), (111, 153), 0.46, 10, (97, 214), -1, light)
    out.append(glow(108, 130, 12, GOLD_LIGHT, 0.45))
    out.append(sl)
    out.append(alb)
    out.append(taper([(wr[0] - 0.3, wr[1] + 1.5), (wr[0] + 0.3, wr[1] - 3.0)], [4.8, 4.3], skin(), SKIN_LINE, 0.35, shade_k=0.25))
    out.append(blessing_hand(wr[0] + 0.4, wr[1] - 2.4, 6, 1.12))
    # the triple cross in his left fist, standing beside his knee with its
    # foot on the step of the throne; the elbow rests on the arm of the throne
    gx, ftop = 173.5, 155.0
    wrist = (gx + 6.4 * FIST, ftop + 12.8 * FIST + 1.5)
    sl, alb, wr = wide_sleeve((162, 152), (185, 192), wrist, 0.5, 9, (190, 216), 1, light)
    st = gold_h()
    out.append(sl)
    out.append(alb)
    out.append(glow(gx, 62, 14, GOLD_LIGHT, 0.45))
    out.append(cast_shadow(gx + 1.5, 248, 5, 1.3, 0.6))
    out.append(f'<rect x="{f(gx - 1.4)}" y="56" width="2.8" height="192" fill="{st}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the shaft's own shadow on the lap below the fist
    out.append(soft(f"M{f(gx + 2.6)},{f(ftop + 14)} L{f(gx + 2.6)},236", "#1a0208", 1.6, 0.4, 0.8))
    for yy, w in ((62, 8), (70, 12), (78, 16)):
        out.append(f'<rect x="{f(gx - w/2)}" y="{yy}" width="{w}" height="2.6" fill="{st}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<rect x="{f(gx - 2.2)}" y="245.6" width="4.4" height="2.6" rx="0.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the wrist between the alb's cuff and the back of the hand
    out.append(taper([(wr[0] + 0.2, wr[1] + 1.0), (wr[0] + 0.6, wr[1] - 3.6)], [4.6, 4.4], skin(), SKIN_LINE, 0.35, shade_k=0.35))
    out.append(left_fist(gx, ftop))
    # head
    out.append(neck_shaped((hx, hy), hh, (140, 140), 6.6))
    out.append(face(hx, hy, hh, "front", "open", age=0.9, jaw="broad", nose="long", eye="heavy", mouth=1.05))
    out.append(hair_front(hx, hy, hh, "cap", "#8a7a6a"))
    # the far cheek and temple turned from the light
    fc = clip(f'<ellipse cx="{hx}" cy="{hy}" rx="{hh * 0.36}" ry="{hh * 0.5}"/>')
    out.append(f'<g clip-path="{fc}"><ellipse cx="{hx + hh * 0.36}" cy="{hy + 1}" rx="{hh * 0.16}" ry="{hh * 0.42}" fill="#7a4030" opacity="0.22" filter="{blur(1.2)}"/></g>')
    out.append(glow(hx, hy - 18, 22, GOLD_LIGHT, 0.45))
    out.append(tiara(hx, hy - 4))
    # the window's light behind him rimming the crown
    ty = hy - 4
    rim = f"M{hx-9},{ty} C{hx-9},{ty-14} {hx-5},{ty-24} {hx},{ty-27} C{hx+5},{ty-24} {hx+9},{ty-14} {hx+9},{ty}"
    cr = clip(f'<path d="{rim}Z"/>')
    out.append(soft(rim, WARM, 3.2, 0.9, 0.7, cr))
    out.append(f'<path d="{rim}" fill="none" stroke="#fff4d0" stroke-width="0.55" opacity="0.85"/>')
    out.append(soft(f"M{hx+9},{ty} C{hx+9},{ty-12} {hx+6},{ty-20} {hx+2},{ty-25}", "#6a5430", 3, 0.3, 1.2, cr))
    return "".join(out)


def monk(x, y, s, facing, robe, lit, dark, motif, pose):
    """A monk kneeling on the floor, turned three-quarters away toward the
    throne (facing +1 right, -1 left): the back and one side to us, the hood
    laid back on the shoulders, the tonsured head showing an ear and the line
    of the cheek.  pose 'raise' lifts the far arm toward the throne; 'pray'
    joins the hands before the face.  Drawn in local units facing right with
    the knees on the floor at y = 0."""
    g = [f'<g transform="translate({f(x)},{f(y)}) scale({f(s * facing)},{f(s)})">']
    g.append(cast_shadow(1, 0.5, 22, 3.2, 0.55))
    # the far arm raised toward him: the sleeve fallen back to the elbow
    if pose == "raise":
        # the bare forearm rising from the elbow to the open hand
        g.append(taper([(15.6, -55), (18.4, -61), (20.6, -67)], [4.4, 3.6, 2.9], skin(), SKIN_LINE, 0.35, shade_k=0.3))
        g.append(rim_light(taper_path([(15.6, -55), (18.4, -61), (20.6, -67)], [4.4, 3.6, 2.9]), "#fff0d8", "right", 1.2, 0.8))
        g.append(hand_shaped(20.8, -66.6, 192, 0.95, "open"))
        # the upper arm in its wide sleeve, fallen back to the elbow, the
        # slack of the sleeve hanging from it with its dark mouth
        up = [(8, -44), (12, -50), (16.4, -55.4)]
        ud = taper_path(up, [7.4, 6.6, 6.2], True)
        g.append(shape(ud, robe, GOLD_DARK, 0.45))
        hang = "M13,-57 C17,-59 20,-57.6 20,-55 C20,-51 19.4,-47 17.6,-42 C16,-43 14.4,-45 13.4,-48Z"
        g.append(shape(hang, robe, GOLD_DARK, 0.45))
        g.append(shade(hang, "left", 0.45, dark, 0.8))
        g.append(f'<ellipse cx="17" cy="-56.4" rx="3.2" ry="1.3" transform="rotate(-28 17 -56.4)" fill="{dark}" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
        g.append(soft("M16.6,-53 C17.4,-50 17.4,-47 17,-44", dark, 1.0, 0.5, 0.4))
        g.append(rim_light(ud, "#ffe8b8", "top", 1.6, 0.9))
        g.append(rim_light(hang, "#ffe8b8", "right", 1.2, 0.8))
    # the robe: back, the seat on the heels, the knees forward on the floor
    body = ("M-7,-50 C-11,-48 -13,-44 -13,-39 C-13,-34 -15,-31 -15,-27 C-15,-22 -12,-20 -13,-15 "
            "C-15,-10 -19,-6 -19,-1 C-12,1 -2,1.2 6,0.6 C12,0.2 17,-0.4 21,-1.6 "
            "C21,-5 18,-9 14,-12 C13,-20 14,-30 13,-38 C12.5,-43 11,-47 8,-50 C4,-52 -3,-52 -7,-50Z")
    cb = clip(f'<path d="{body}"/>')
    g.append(shape(body, robe, GOLD_DARK, 0.55))
    g.append(f'<g clip-path="{cb}">{motif}')
    # the near side and the back in the shade, the side toward the throne lit
    g.append(f'<path d="M-22,-55 L-6,-55 C-8,-40 -6,-20 -10,4 L-22,4Z" fill="{dark}" opacity="0.45" filter="{blur(3)}"/>')
    g.append(f'<path d="M9,-50 C15,-40 15,-25 16,-12 L24,-12 L24,-50Z" fill="{lit}" opacity="0.4" filter="{blur(2)}"/>')
    # the spine and the shoulder blade under the cloth, the folds of the
    # skirt spreading on the floor
    g.append(soft("M1,-38 C0,-30 -1,-22 -2,-14", dark, 2.4, 0.5, 1.1))
    g.append(soft("M-9,-40 C-7,-36 -4,-34 -1,-34", dark, 1.6, 0.45, 0.8))
    g.append(soft("M-12,-14 C-9,-10 -7,-5 -8,0 M-3,-12 C-2,-7 -2,-3 -1,0 M8,-11 C8,-6 9,-3 11,0", dark, 1.6, 0.5, 0.8))
    g.append(soft("M-10,-15 C-7,-11 -5,-6 -6,0 M-1,-12 C0,-7 0,-3 1,0", lit, 0.8, 0.6, 0.4))
    g.append("</g>")
    # the cord round the waist, its end hanging at his side
    g.append('<path d="M-14.6,-24 C-6,-21 6,-21 13.6,-24" fill="none" stroke="#e8dcc0" stroke-width="1.3" stroke-linecap="round"/>'
             '<path d="M-14.6,-24 C-6,-21 6,-21 13.6,-24" fill="none" stroke="#6a5a40" stroke-width="0.3" stroke-dasharray="0.8 0.6"/>'
             '<path d="M-12,-22.8 C-12.6,-18 -12.2,-14 -13.2,-10" fill="none" stroke="#e8dcc0" stroke-width="1" stroke-linecap="round"/>'
             '<circle cx="-13.2" cy="-10" r="0.9" fill="#e8dcc0"/>')
    g.append(rim_light(body, "#ffe8b8", "right", 2.2, 0.8))
    g.append(rim_light(body, "#ffe8b8", "top", 1.8, 0.55))
    # the soles of his sandals under the hem, turned up toward us
    for sx in (-14, -7):
        g.append(f'<ellipse cx="{sx}" cy="-0.6" rx="2.8" ry="1.5" fill="#5a3a24" stroke="#2a1a10" stroke-width="0.3"/>')
    if pose == "pray":
        # the near elbow out at his side, the hands joined before his face
        g.append(shape("M-12,-44 C-16,-40 -17,-34 -15,-29 C-12,-28 -10,-31 -9,-35Z", robe, GOLD_DARK, 0.45))
        g.append(shade("M-12,-44 C-16,-40 -17,-34 -15,-29 C-12,-28 -10,-31 -9,-35Z", "left", 0.45, dark, 0.7))
        hands = "M11,-46 C12,-50 13.5,-54 15,-57 C16,-56.4 16.4,-55 16,-53.4 C15.6,-50 14.6,-47 13.6,-44Z"
        g.append(shape(hands, skin(), SKIN_LINE, 0.35))
        g.append(f'<path d="M12.4,-47 C13.4,-50 14.6,-53 15.6,-56" fill="none" stroke="{SKIN_LINE}" stroke-width="0.3" opacity="0.6"/>')
        g.append(shape("M9,-44 C11,-46 13,-45 14.4,-43 C14,-40 12,-38 10,-38Z", robe, GOLD_DARK, 0.4))
    # the hood laid back on his shoulders, its dark mouth round the neck
    hood = "M-8,-50.5 C-9.5,-45 -5,-38.5 1.5,-37.5 C7,-38.5 10.5,-44 9.5,-50.5 C6,-52.5 -4,-52.5 -8,-50.5Z"
    g.append(shape(hood, robe, GOLD_DARK, 0.5))
    g.append(shade(hood, "left", 0.45, dark, 0.7))
    g.append(f'<path d="M-6,-50 C-3,-47.6 5,-47.6 8,-50 C5,-51.6 -3,-51.6 -6,-50Z" fill="{dark}"/>')
    g.append(soft("M-5,-46 C-2,-42 3,-42 6,-46", dark, 1.2, 0.5, 0.5))
    g.append(rim_light(hood, "#ffe8b8", "right", 1.6, 0.8))
    # the head from behind, turned toward the throne
    hcx, hcy, r = 2, -57.5, 6.6
    g.append(f'<path d="M-1,-52 L-0.6,-49 L5.6,-49 L6,-52Z" fill="{SKIN_SHADE}" stroke="{SKIN_LINE}" stroke-width="0.3"/>')
    hd = (f"M{hcx - r},{hcy} C{hcx - r},{hcy - 4} {hcx - 3.6},{hcy - r} {hcx},{hcy - r} C{hcx + 4},{hcy - r} {hcx + r + 0.4},{hcy - 3.4} {hcx + r + 0.4},{hcy + 0.4} "
          f"C{hcx + r + 0.4},{hcy + 3.4} {hcx + 4.6},{hcy + 6.6} {hcx + 1},{hcy + 6.8} C{hcx - 3},{hcy + 6.8} {hcx - r},{hcy + 4} {hcx - r},{hcy}Z")
    g.append(shape(hd, HAIR_BROWN, GOLD_DARK, 0.4))
    ch = clip(f'<path d="{hd}"/>')
    g.append(f'<g clip-path="{ch}">')
    # the cheek and jaw on the far side, catching the light
    g.append(f'<path d="M{hcx + 4.2},{hcy - 2} C{hcx + 6.4},{hcy - 1.6} {hcx + 8},{hcy + 1} {hcx + 7.4},{hcy + 3.4} '
             f'C{hcx + 6},{hcy + 6} {hcx + 3},{hcy + 7.4} {hcx + 0.6},{hcy + 7} C{hcx + 3.2},{hcy + 4.6} {hcx + 4.2},{hcy + 1.4} {hcx + 4.2},{hcy - 2}Z" '
             f'fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.3"/>')
    g.append(f'<path d="M{hcx + 6.6},{hcy - 1} C{hcx + 7.6},{hcy + 1} {hcx + 7.4},{hcy + 3} {hcx + 6.2},{hcy + 4.6}" fill="none" stroke="#fff0d8" stroke-width="0.8" opacity="0.8"/>')
    # the hair in locks round the shaven crown, darker at the nape
    g.append(f'<path d="M{hcx - r},{hcy + 2} C{hcx - 3},{hcy + 6} {hcx + 1},{hcy + 7} {hcx + 4},{hcy + 5}" fill="none" stroke="#2a160c" stroke-width="2.6" opacity="0.5" filter="{blur(0.9)}"/>')
    g.append(f'<path d="M{hcx - 4.6},{hcy - 1} C{hcx - 3.8},{hcy + 2} {hcx - 2.4},{hcy + 4} {hcx - 1},{hcy + 5} M{hcx - 1.6},{hcy - 0.4} C{hcx - 1.2},{hcy + 2} {hcx - 0.2},{hcy + 4} {hcx + 1},{hcy + 5.4}" '
             f'fill="none" stroke="#3a2010" stroke-width="0.35" opacity="0.7"/>')
    g.append(f'<ellipse cx="{hcx - 0.4}" cy="{hcy - 3.6}" rx="4.2" ry="2.7" transform="rotate(-14 {hcx - 0.4} {hcy - 3.6})" fill="{skin()}" stroke="{SKIN_LINE}" stroke-width="0.3"/>')
    g.append(f'<ellipse cx="{hcx + 0.6}" cy="{hcy - 4.4}" rx="2" ry="1" transform="rotate(-14 {hcx + 0.6} {hcy - 4.4})" fill="#fff4e4" opacity="0.6" filter="{blur(0.4)}"/>')
    g.append("</g>")
    # the ear, just behind the line of the cheek
    g.append(f'<path d="M{hcx + 3.2},{hcy - 1.8} C{hcx + 4.8},{hcy - 2.4} {hcx + 5},{hcy + 0.4} {hcx + 4.4},{hcy + 1.8} C{hcx + 4},{hcy + 2.8} {hcx + 3.2},{hcy + 2.6} {hcx + 2.8},{hcy + 1.6}Z" '
             f'fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.35"/>')
    g.append(f'<path d="M{hcx + 3.6},{hcy - 0.8} C{hcx + 4.2},{hcy} {hcx + 4},{hcy + 1} {hcx + 3.6},{hcy + 1.4}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.25" opacity="0.7"/>')
    g.append(rim_light(hd, "#ffe8b8", "right", 1.4, 0.7))
    g.append("</g>")
    return "".join(g)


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
    out.append(keys())
    out.append(hierophant())
    out.append(armrests())
    out.append(hierophant_arms())
    red = cloth("#d8505a", "#a02a3a", "#4a1024")
    roses = "".join(rose(x, y, 2.6, "#ffffff", GOLD, GOLD_DARK) for x, y in ((-6, -42), (6, -34), (-9, -26), (3, -18), (-12, -8), (10, -6), (-2, -4)))
    lilies = "".join(lily_sprig(x, y, 1.6, r) for x, y, r in ((-4, -36, -8), (7, -28, 8), (-10, -17, -4), (4, -9, 6), (-14, -4, -10)))
    out.append(monk(101, 320, 1.0, 1, red, "#ffb8a0", "#3a0818", roses, "raise"))
    out.append(monk(179, 320, 1.0, -1, cloth("#a6b0d0", "#6a7298", "#2e3458"), "#e8ecff", "#161a38", lilies, "pray"))
    return "".join(out)
