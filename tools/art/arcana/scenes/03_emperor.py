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


STEEL_LINE = "#262a44"
STEEL_DARK = "#141830"
RIM = "#ffb880"
LIGHT = (-0.6, -0.8)


def steel_h(sg=-1):
    """Polished steel lit from the left: bright edge, grey body, dark far side;
    a shade darker on his left side (sg=+1), further from the light."""
    if sg > 0:
        return linear([(0, "#d4d8ea"), (0.3, "#a4a8c0"), (0.65, "#62688a"), (1, "#262a44")], 0, 0, 1, 0)
    return linear([(0, "#f4f6ff"), (0.3, "#c8cce0"), (0.65, "#7a809c"), (1, "#30344e")], 0, 0, 1, 0)


def steel_dome():
    """A rounded plate (knee or elbow cop): the highlight up and to the left."""
    return radial([(0, "#ffffff"), (0.35, "#d4d8ea"), (0.75, "#7a809c"), (1, "#3a3e58")], 0.34, 0.3, 0.8)


def rim_edge(d, width=1.6, opacity=0.8):
    """Warm light from the glow behind the throne along a plate's right edge."""
    return rim_light(d, RIM, "right", width, opacity)


def cuisse(hip, knee, sg):
    """The thigh coming toward us, foreshortened: a plate from under the
    tassets to the knee, its top lit, two lames crossing it as shallow arcs."""
    hx, hy = hip
    kx, ky = knee
    ow, iw = 11.5, 10.0
    d = (f"M{f(hx + sg * ow)},{f(hy)} C{f(hx + sg * (ow + 1.5))},{f(hy + 8)} {f(kx + sg * 12)},{f(ky - 10)} {f(kx + sg * 10.4)},{f(ky - 1)} "
         f"C{f(kx + sg * 7)},{f(ky + 4)} {f(kx - sg * 6)},{f(ky + 4)} {f(kx - sg * 9)},{f(ky - 1)} "
         f"C{f(kx - sg * 10.4)},{f(ky - 10)} {f(hx - sg * (iw + 0.5))},{f(hy + 8)} {f(hx - sg * iw)},{f(hy)}Z")
    g = linear([(0, "#ffffff"), (0.3, "#d6dae8"), (0.75, "#7e849e"), (1, "#3a3e58")], 0, 0, 1, 0) if sg < 0 else steel_h(1)
    out = [shape(d, g, STEEL_LINE, 0.5)]
    c = clip(f'<path d="{d}"/>')
    # the top of the thigh faces the light, the side away from it turns dark
    out.append(f'<g clip-path="{c}">')
    out.append(f'<ellipse cx="{f((hx + kx) / 2 - 3)}" cy="{f(hy + 4)}" rx="9" ry="5" fill="#ffffff" opacity="0.45" filter="{blur(1.6)}"/>')
    side = hx + 10 if sg > 0 else hx + 6
    out.append(f'<path d="M{f(side)},{f(hy)} C{f(side + 1)},{f(hy + 12)} {f(kx + 7)},{f(ky - 10)} {f(kx + 6)},{f(ky)}" fill="none" stroke="{STEEL_DARK}" stroke-width="5" opacity="0.45" filter="{blur(1.8)}"/>')
    for t in (0.38, 0.72):
        y = hy + (ky - hy) * t
        x = hx + (kx - hx) * t
        w = 10.5 + t * 0.5
        out.append(f'<path d="M{f(x - w)},{f(y - 1)} C{f(x - w * 0.5)},{f(y + 2.4)} {f(x + w * 0.5)},{f(y + 2.4)} {f(x + w)},{f(y - 1)}" fill="none" stroke="{STEEL_LINE}" stroke-width="0.6" opacity="0.85"/>')
        out.append(f'<path d="M{f(x - w * 0.85)},{f(y + 0.2)} C{f(x - w * 0.4)},{f(y + 2.8)} {f(x)},{f(y + 3)} {f(x + w * 0.3)},{f(y + 2.6)}" fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.5"/>')
    out.append("</g>")
    out.append(rim_edge(d, 1.6, 0.75))
    return "".join(out)


def poleyn(kx, ky, sg):
    """The knee cop: a dome over the knee with a fluted fan on the outer side
    and a small lame above and below it."""
    out = []
    # the lames that join it to the cuisse and the greave
    for y0, w in ((ky - 7.5, 8.6), (ky + 6.5, 8.2)):
        ld = f"M{f(kx - w)},{f(y0 - 1.6)} C{f(kx - w * 0.5)},{f(y0 + 1)} {f(kx + w * 0.5)},{f(y0 + 1)} {f(kx + w)},{f(y0 - 1.6)} L{f(kx + w - 0.6)},{f(y0 + 1.8)} C{f(kx + w * 0.5)},{f(y0 + 4)} {f(kx - w * 0.5)},{f(y0 + 4)} {f(kx - w + 0.6)},{f(y0 + 1.8)}Z"
        out.append(shape(ld, steel_h(sg), STEEL_LINE, 0.45))
    # the fan: ribs spreading from the side of the cop
    ox, oy = kx + sg * 5.5, ky
    tips = [(ox + sg * 8.5, oy - 7), (ox + sg * 11, oy - 2), (ox + sg * 10.5, oy + 3.5), (ox + sg * 7.5, oy + 8)]
    fd = f"M{f(ox)},{f(oy - 4.5)} L{f(tips[0][0])},{f(tips[0][1])} "
    for a, b in zip(tips, tips[1:]):
        mx, my = (a[0] + b[0]) / 2 + sg * 1.6, (a[1] + b[1]) / 2
        fd += f"Q{f(mx)},{f(my)} {f(b[0])},{f(b[1])} "
    fd += f"L{f(ox)},{f(oy + 4.5)}Z"
    fan = linear([(0, "#e8ecf8"), (1, "#5a607c")], 0, 0, 1, 1) if sg < 0 else linear([(0, "#c0c4d8"), (1, "#3a3e58")], 0, 0, 1, 1)
    out.append(shape(fd, fan, STEEL_LINE, 0.45))
    for a in tips[1:-1]:
        out.append(f'<path d="M{f(ox + sg * 0.5)},{f(oy)} L{f(a[0] - sg * 0.6)},{f(a[1])}" stroke="{STEEL_LINE}" stroke-width="0.45" opacity="0.8"/>')
    for a, b in zip(tips, tips[1:]):
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        out.append(f'<path d="M{f(ox + sg * 1.5)},{f(oy + (m[1] - oy) * 0.2)} L{f(m[0])},{f(m[1])}" stroke="#ffffff" stroke-width="0.45" opacity="{0.55 if sg < 0 else 0.3}"/>')
    if sg > 0:
        out.append(rim_edge(fd, 1.4, 0.8))
    # the cop itself
    cd = f"M{f(kx - 8)},{f(ky)} C{f(kx - 8)},{f(ky - 5.6)} {f(kx - 4.4)},{f(ky - 7.6)} {f(kx)},{f(ky - 7.6)} C{f(kx + 4.4)},{f(ky - 7.6)} {f(kx + 8)},{f(ky - 5.6)} {f(kx + 8)},{f(ky)} C{f(kx + 8)},{f(ky + 5.2)} {f(kx + 4.4)},{f(ky + 7.2)} {f(kx)},{f(ky + 7.2)} C{f(kx - 4.4)},{f(ky + 7.2)} {f(kx - 8)},{f(ky + 5.2)} {f(kx - 8)},{f(ky)}Z"
    out.append(shape(cd, steel_dome(), STEEL_LINE, 0.5))
    out.append(f'<ellipse cx="{f(kx - 2.8)}" cy="{f(ky - 3)}" rx="2.2" ry="1.5" fill="#ffffff" opacity="0.75" filter="{blur(0.5)}"/>')
    out.append(rim_edge(cd, 1.3, 0.8))
    # a gilt boss and the cop's rolled edge
    out.append(f'<path d="M{f(kx - 6.5)},{f(ky + 3)} C{f(kx - 3)},{f(ky + 6)} {f(kx + 3)},{f(ky + 6)} {f(kx + 6.5)},{f(ky + 3)}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.7" opacity="0.8"/>')
    out.append(f'<circle cx="{f(kx)}" cy="{f(ky + 0.5)}" r="1.4" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def greave(knee, ankle, sg):
    """The shin in its greave, upright from under the knee to the ankle: the
    calf swelling on the outer side, a lit ridge down the shin bone."""
    kx, ky = knee
    ax, ay = ankle
    pts_ = [(kx, ky + 4), (kx + sg * 0.6, ky + 15), (ax + sg * 0.2, ay - 16), (ax, ay)]
    wid = [15.6, 16.6, 11.8, 9.8]
    d = taper_path(pts_, wid, True)
    out = [shape(d, steel_h(sg), STEEL_LINE, 0.5)]
    out.append(form_shade(pts_, wid, d, LIGHT, STEEL_DARK, "#ffffff", 0.5, 0.55))
    c = clip(f'<path d="{d}"/>')
    # the ridge of the shin bone: a lit line with its shadow beside it
    rd = f"M{f(kx - 1)},{f(ky + 9)} C{f(kx - 1.2)},{f(ky + 24)} {f(ax - 1.2)},{f(ay - 18)} {f(ax - 1)},{f(ay - 3)}"
    out.append(f'<g clip-path="{c}"><path d="{rd}" fill="none" stroke="#ffffff" stroke-width="1.1" opacity="0.7"/>'
               f'<path d="{rd}" fill="none" stroke="{STEEL_DARK}" stroke-width="1.4" opacity="0.3" transform="translate(1.4,0)" filter="{blur(0.5)}"/>'
               # the knee shades the top of the greave
               f'<ellipse cx="{f(kx + 1.5)}" cy="{f(ky + 8)}" rx="8" ry="3.6" fill="{STEEL_DARK}" opacity="0.45" filter="{blur(1.4)}"/></g>')
    out.append(rim_edge(d, 1.6, 0.8))
    # hinge rivets down the outer side
    for t in (0.3, 0.62):
        p = lerp(pts_[1], pts_[3], t)
        out.append(f'<circle cx="{f(p[0] + sg * 5.2)}" cy="{f(p[1])}" r="0.6" fill="{GOLD_LIGHT}" opacity="0.85"/>')
    return "".join(out)


def sabaton(ax, ay, sg):
    """A steel shoe of foot size pointing toward us and a little out: lames
    over the instep narrowing to a pointed toe, a dark sole."""
    out = [f'<g transform="translate({f(ax)},{f(ay)}) rotate({f(-sg * 10)})">']
    d = "M-4.8,-2 C-5.6,2 -6.4,5 -6.2,8 C-6,11 -3.6,14 0,17.4 C3.6,14 6,11 6.2,8 C6.4,5 5.6,2 4.8,-2Z"
    out.append(shape(d, steel_h(sg), STEEL_LINE, 0.5))
    c = clip(f'<path d="{d}"/>')
    lames = []
    for k, y in enumerate((1.2, 4.2, 7.2)):
        w_ = 5.6 + k * 0.5
        lames.append(f'<path d="M{f(-w_)},{f(y)} C{f(-w_ * 0.4)},{f(y + 2)} {f(w_ * 0.4)},{f(y + 2)} {f(w_)},{f(y)}" fill="none" stroke="{STEEL_LINE}" stroke-width="0.55"/>')
        lames.append(f'<path d="M{f(-w_ * 0.8)},{f(y + 0.7)} C{f(-w_ * 0.3)},{f(y + 2.3)} {f(w_ * 0.1)},{f(y + 2.4)} {f(w_ * 0.4)},{f(y + 1.9)}" fill="none" stroke="#ffffff" stroke-width="0.45" opacity="0.5"/>')
    out.append(f'<g clip-path="{c}">{"".join(lames)}'
               f'<path d="M-1.2,10 C-1.4,12.5 -0.8,14.5 0,16.4" fill="none" stroke="#ffffff" stroke-width="1" opacity="0.6"/>'
               f'<path d="M3,3 C5,7 5,11 2,15" fill="none" stroke="{STEEL_DARK}" stroke-width="2.6" opacity="0.4" filter="{blur(0.9)}"/></g>')
    out.append(rim_edge(d, 1.2, 0.7))
    # the sole, seen only as a dark lip along the lower edge
    out.append('<path d="M-6.1,9 C-5.6,12 -3.4,14.8 0,18.2 C3.4,14.8 5.6,12 6.1,9 C5.8,12.6 3.6,15.6 0,19 C-3.6,15.6 -5.8,12.6 -6.1,9Z" fill="#1a1c2c"/>')
    out.append("</g>")
    return "".join(out)


def seat_front():
    """The front of the throne's seat between its arms, stone lit from the
    left, its gilt edge under the cloak."""
    out = []
    d = "M96,212 L184,212 L184,284 L96,284Z"
    out.append(shape(d, linear([(0, "#9c96b8"), (0.45, "#6e6890"), (1, "#3e3a5c")], 0, 0, 1, 0), GOLD_DARK, 0.5))
    out.append(texture(d, 57, 96, 212, 184, 284, 70, "#ffffff", "#000", 0.18))
    # a sunk panel with a gilt moulding
    out.append(f'<rect x="118" y="244" width="44" height="32" rx="1" fill="none" stroke="{GOLD_DARK}" stroke-width="0.7" opacity="0.7"/>')
    out.append('<rect x="119" y="245" width="42" height="30" rx="1" fill="none" stroke="#1e1a34" stroke-width="0.6" opacity="0.5"/>')
    out.append(f'<path d="M96,282 L184,282" stroke="{GOLD_LIGHT}" stroke-width="0.6" opacity="0.35"/>')
    return "".join(out)


def cloak():
    """The red cloak hanging from his shoulders behind him: spread on the
    seat under him, its hem falling over the seat's edge in a shallow swag
    between his knees and down to the dais outside his legs."""
    out = []
    red = linear([(0, "#e85a62"), (0.45, "#a82a36"), (1, "#4a0c1e")], 0, 0, 1, 0)
    d = ("M114,134 C102,140 96,170 95,204 C94,236 93,264 92,291 C98,295 106,295 112,293 "
         "C111,270 110,248 109,228 C122,238 158,240 171,228 "
         "C170,248 169,270 168,293 C176,296 184,296 190,292 C190,266 189,236 189,206 C187,170 181,140 166,134Z")
    out.append(shape(d, red, GOLD_DARK, 0.6))
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    # where the cloth turns over the seat's edge: lit on top, shaded below
    out.append(f'<path d="M96,209 L110,209 M170,209 L188,209" fill="none" stroke="#ffb0a0" stroke-width="1.6" opacity="0.35" filter="{blur(0.8)}"/>')
    out.append(f'<path d="M94,214 C120,216 160,216 190,214 L190,236 L94,236Z" fill="#1a0410" opacity="0.35" filter="{blur(2.5)}"/>')
    # the lining's edge glints along the left where the light reaches it
    out.append(f'<path d="M100,170 C97,210 96,250 95,290" fill="none" stroke="#ffb0a0" stroke-width="2" opacity="0.45" filter="{blur(1)}"/>')
    out.append("</g>")
    # long folds, and the swag's folds pulled from knee to knee
    out.append(drape("M104,170 C101,200 101,240 101,290 M182,170 C186,204 187,246 186,292 "
                     "M118,216 C126,226 134,230 140,231 M162,216 C154,226 146,230 140,231", "#3a0610", "#ffb0a0", 2.0, 0.5))
    out.append('<path d="M110,229 C122,239 158,241 170,229" fill="none" stroke="#ffc0b0" stroke-width="0.7" opacity="0.5"/>')
    out.append(rim_light(d, RIM, "right", 2.2, 0.6))
    return "".join(out)


def cuirass():
    """The breastplate, full over the chest and drawn in at the waist, with
    the lames of the fauld flaring below it over the hips and two tassets on
    the thighs."""
    out = []
    # the tassets hanging over the tops of the thighs
    for sg in (-1, 1):
        x0 = 140 + sg * 0.5
        td = f"M{x0},192 L{x0 + sg * 22},191 C{x0 + sg * 24},195 {x0 + sg * 24},199 {x0 + sg * 22},202 C{x0 + sg * 15},204.5 {x0 + sg * 6},204.5 {x0},202Z"
        out.append(shape(td, steel_h() if sg < 0 else linear([(0, "#b0b4c8"), (1, "#30344e")], 0, 0, 1, 0), STEEL_LINE, 0.5))
        out.append(f'<path d="M{x0},197 C{x0 + sg * 8},199.6 {x0 + sg * 16},199.6 {x0 + sg * 23.4},197" fill="none" stroke="{STEEL_LINE}" stroke-width="0.55"/>')
        out.append(f'<path d="M{x0 + sg * 2},199 C{x0 + sg * 8},201 {x0 + sg * 14},201 {x0 + sg * 20},199" fill="none" stroke="#ffffff" stroke-width="0.45" opacity="{0.55 if sg < 0 else 0.25}"/>')
        if sg > 0:
            out.append(rim_edge(td, 1.4, 0.8))
    # the fauld: three lames widening from the waist over the hips
    for k, (y0, y1, w0, w1) in enumerate(((176, 183, 14.5, 17), (181.5, 188.5, 16.5, 20), (187, 194, 19.5, 23))):
        fd = (f"M{140 - w0},{y0} C{140 - w0 * 0.4},{y0 + 2.6} {140 + w0 * 0.4},{y0 + 2.6} {140 + w0},{y0} "
              f"L{140 + w1},{y1} C{140 + w1 * 0.4},{y1 + 3} {140 - w1 * 0.4},{y1 + 3} {140 - w1},{y1}Z")
        out.append(shape(fd, steel_h(), STEEL_LINE, 0.5))
        out.append(f'<path d="M{140 - w0 * 0.9},{y0 + 1.4} C{140 - w0 * 0.4},{y0 + 3.8} {140},{y0 + 4} {140 + w0 * 0.3},{y0 + 3.6}" fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.55"/>')
        out.append(rim_edge(fd, 1.2, 0.7))
    # the breastplate: broad at the chest, in at the waist, a ridge down the middle
    bp = ("M119,137 C126,133 133,134 140,137.5 C147,134 154,133 161,137 C164,148 163,158 158,168 "
          "C156,173 155.5,177 155,180 C148,183.5 132,183.5 125,180 C124.5,177 124,173 122,168 C117,158 116,148 119,137Z")
    out.append(shape(bp, linear([(0, "#f4f6ff"), (0.28, "#cdd1e4"), (0.62, "#7e849e"), (1, "#2e3250")], 0, 0, 1, 0), STEEL_LINE, 0.6))
    c = clip(f'<path d="{bp}"/>')
    out.append(f'<g clip-path="{c}">')
    # the swell of the chest: a soft highlight on the left half, the right half turning away
    out.append(f'<ellipse cx="130" cy="150" rx="7" ry="10" fill="#ffffff" opacity="0.55" filter="{blur(2.4)}"/>')
    out.append(f'<path d="M156,140 C160,154 156,168 152,182" fill="none" stroke="{STEEL_DARK}" stroke-width="7" opacity="0.45" filter="{blur(2.4)}"/>')
    # under the chest the plate turns in toward the waist
    out.append(f'<path d="M122,168 C130,173 150,173 158,168" fill="none" stroke="{STEEL_DARK}" stroke-width="4" opacity="0.3" filter="{blur(1.6)}"/>')
    out.append('<path d="M140,138 L140,181" stroke="#ffffff" stroke-width="0.9" opacity="0.7"/>')
    out.append(f'<path d="M141.2,138 L141.2,181" stroke="{STEEL_DARK}" stroke-width="1.2" opacity="0.4" filter="{blur(0.4)}"/>')
    # the plackart over the belly, pointed up
    out.append(f'<path d="M124,176 C128,168 135,160 140,156 C145,160 152,168 156,176" fill="none" stroke="{STEEL_LINE}" stroke-width="0.6" opacity="0.8"/>')
    out.append('<path d="M125.5,177.5 C129,170 135,162.5 140,158.5" fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.55"/>')
    out.append("</g>")
    out.append(rim_edge(bp, 1.8, 0.85))
    # the rolled edges at the arm-holes and the neck
    out.append(f'<path d="M119,137 C126,133 133,134 140,137.5 C147,134 154,133 161,137" fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
    out.append(ram_head(140, 150, 0.42))
    # the gilt belt at the waist
    out.append(shape("M124.5,178.5 C132,182 148,182 155.5,178.5 L156,182 C148,185.6 132,185.6 124,182Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<rect x="138" y="179.6" width="4" height="4.6" rx="0.6" fill="{GOLD_LIGHT}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    return "".join(out)


def arm_plates(S, E, W, sg):
    """Plate over an arm: the upper cannon, a couter with its wing at the
    elbow, the lower cannon to the wrist and the flared cuff of the gauntlet."""
    out = []
    # the couter: a cop on the point of the elbow, a shell-shaped wing inside
    (ux, uy), _ = unit_(S, E)
    (vx, vy), _ = unit_(E, W)
    bx, by = ux - vx, uy - vy
    L = math.hypot(bx, by) or 1
    bx, by = bx / L, by / L          # toward the point of the elbow
    px, py = E[0] + bx * 1.0, E[1] + by * 1.0
    wing_dir = (-bx, -by)
    wx, wy = E[0] + wing_dir[0] * 3 + sg * 3, E[1] + wing_dir[1] * 3
    wd = (f"M{f(px)},{f(py - 3.5)} C{f(wx - 3)},{f(wy - 7)} {f(wx + 5)},{f(wy - 6)} {f(wx + 4)},{f(wy)} "
          f"C{f(wx + 5)},{f(wy + 6)} {f(wx - 3)},{f(wy + 7)} {f(px)},{f(py + 3.5)}Z")
    out.append(shape(wd, linear([(0, "#dfe3f2"), (1, "#4a506c")], 0, 0, 1, 1), STEEL_LINE, 0.45))
    out.append(f'<path d="M{f(px)},{f(py)} L{f(wx + 3.5)},{f(wy)}" stroke="{STEEL_LINE}" stroke-width="0.45"/>')
    out.append(f'<ellipse cx="{f(px)}" cy="{f(py)}" rx="4.2" ry="4.6" fill="{steel_dome()}" stroke="{STEEL_LINE}" stroke-width="0.5"/>')
    out.append(f'<ellipse cx="{f(px - 1.8)}" cy="{f(py - 2.2)}" rx="1.5" ry="1.1" fill="#ffffff" opacity="0.7" filter="{blur(0.4)}"/>')
    out.append(f'<circle cx="{f(px)}" cy="{f(py + 0.4)}" r="1" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    # lames across the forearm and the gauntlet's cuff at the wrist
    for t in (0.45,):
        a = lerp(E, W, t)
        nx, ny = -vy, vx
        out.append(f'<path d="M{f(a[0] - nx * 3.6)},{f(a[1] - ny * 3.6)} Q{f(a[0] + vx * 1.2)},{f(a[1] + vy * 1.2)} {f(a[0] + nx * 3.6)},{f(a[1] + ny * 3.6)}" fill="none" stroke="{STEEL_LINE}" stroke-width="0.5"/>')
    a = lerp(E, W, 0.86)
    nx, ny = -vy, vx
    cf = (f"M{f(a[0] - nx * 3.6)},{f(a[1] - ny * 3.6)} L{f(a[0] + nx * 3.6)},{f(a[1] + ny * 3.6)} "
          f"L{f(W[0] + nx * 5 + vx * 1.5)},{f(W[1] + ny * 5 + vy * 1.5)} L{f(W[0] - nx * 5 + vx * 1.5)},{f(W[1] - ny * 5 + vy * 1.5)}Z")
    out.append(shape(cf, steel_h(sg), STEEL_LINE, 0.45))
    out.append(f'<path d="M{f(W[0] + nx * 5 + vx * 1.5)},{f(W[1] + ny * 5 + vy * 1.5)} L{f(W[0] - nx * 5 + vx * 1.5)},{f(W[1] - ny * 5 + vy * 1.5)}" stroke="{GOLD}" stroke-width="0.8"/>')
    return "".join(out)


def unit_(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    return (dx / L, dy / L), L


def emperor():
    """Seated square on the throne: the cloak behind him, the thighs coming
    toward us over the seat's edge to the knees, the shins upright in their
    greaves to steel shoes on the dais; the breastplate over a mail shirt,
    arms in plate, the ankh in his right fist and the orb on his left palm."""
    out = [seat_front(), cloak()]
    hx, hy, hh = 140, 110, 21
    N, P = (140, 129), (140, 192)
    mail = linear([(0, "#b8bccc"), (0.5, "#6a7088"), (1, "#2a2e44")], 0, 0, 1, 0)
    # his right foot set a little back, the left a little forward toward us
    legs = (((128, 198), (117, 220), (116, 279), -1), ((152, 198), (163, 222), (164, 283), 1))
    for hip, knee, ankle, sg in legs:
        # the shoe's shadow on the dais, thrown to the right, away from the light
        out.append(f'<ellipse cx="{f(ankle[0] + 4)}" cy="{f(ankle[1] + 15)}" rx="9" ry="2.4" fill="#05040c" opacity="0.6" filter="{blur(1.4)}"/>')
        # the shin's shadow on the seat behind it, thrown the same way
        out.append(f'<path d="M{f(knee[0] + 9)},{f(knee[1] + 14)} L{f(ankle[0] + 10)},{f(284)}" stroke="#120a22" stroke-width="9" opacity="0.5" filter="{blur_u(2.4)}"/>')
        out.append(greave(knee, ankle, sg))
        out.append(sabaton(ankle[0], ankle[1], sg))
    for hip, knee, ankle, sg in legs:
        out.append(cuisse(hip, knee, sg))
        out.append(poleyn(knee[0], knee[1], sg))
    # the upper body leans a little toward the sceptre, the weight on that hip
    out.append('<g transform="rotate(-2.5 140 196)">')
    t, j = torso(N, P, 19.5, mail, line=STEEL_LINE, lw=0.6, light=LIGHT, dark=STEEL_DARK, k_dark=0.45)
    out.append(t)
    out.append(cuirass())
    steel = steel_h()
    # the right arm: the ankh upright in the fist
    wrist_r, rot_r, hs = (105, 178), -90, 1.6
    (gx, gy), _ = grip_point(wrist_r, rot_r, hs)
    out.append(ankh(gx, 96, 204))
    elbow_r = (101, 159)
    out.append(arm(j["sl"], elbow_r, wrist_r, 8.6, fill=steel, line=STEEL_LINE, light=LIGHT, rim=None,
                   hand_=False, dark=STEEL_DARK))
    out.append(arm_plates(j["sl"], elbow_r, wrist_r, -1))
    gaunt = linear([(0, "#eef0fa"), (0.5, "#9ea4bc"), (1, "#3e4260")], 0, 0, 1, 0)
    out.append(hand_shaped(wrist_r[0], wrist_r[1], rot_r, hs, "grip", fill=gaunt, line=STEEL_LINE))
    # the ankh's shaft passes in front of the fingers' roots: redraw it over the fist's top
    # the left arm: the orb resting on the cupped palm
    wrist_l, elbow_l = (179, 190), (182, 162)
    out.append(arm(j["sr"], elbow_l, wrist_l, 8.6, fill=steel_h(1), line=STEEL_LINE, light=LIGHT, rim=RIM,
                   hand_=False, dark=STEEL_DARK))
    out.append(arm_plates(j["sr"], elbow_l, wrist_l, 1))
    out.append(hand_shaped(wrist_l[0], wrist_l[1], 90, 1.6, "cup", fill=gaunt, line=STEEL_LINE, mirror=True))
    out.append(orb(171, 184.5, 6))
    # the fingertips curl up round the orb's foot
    out.append(f'<path d="M165.6,188.4 C165.2,190 166,191.4 167.6,191.6" fill="none" stroke="{STEEL_LINE}" stroke-width="0.5"/>')
    # steel pauldrons over the shoulders, lames stepping down the upper arm
    for sx, sg in ((j["sl"][0], -1), (j["sr"][0], 1)):
        for k in (2, 1, 0):
            y0 = 131 + k * 4
            pd = (f"M{f(sx - sg * (7 - k))},{f(y0)} C{f(sx + sg * 2)},{f(y0 - 3)} {f(sx + sg * (10 + k * 0.5))},{f(y0 + 1)} {f(sx + sg * (11 + k * 0.5))},{f(y0 + 10)} "
                  f"C{f(sx + sg * 6)},{f(y0 + 11)} {f(sx - sg * 2)},{f(y0 + 10)} {f(sx - sg * (8 - k))},{f(y0 + 8)}Z")
            out.append(shape(pd, steel_dome() if k == 0 else steel_h(sg), STEEL_LINE, 0.5))
            if sg > 0:
                out.append(rim_edge(pd, 1.3, 0.8))
        out.append(f'<path d="M{f(sx - sg * 4)},{f(133.4)} C{f(sx + sg * 1)},{f(131.6)} {f(sx + sg * 6)},{f(133)} {f(sx + sg * 8)},{f(136)}" fill="none" stroke="#ffffff" stroke-width="0.7" opacity="{0.7 if sg < 0 else 0.35}"/>')
    # the cloak's front edges over the shoulders, clasped with gold
    red = linear([(0, "#f0646a"), (0.5, "#b02c38"), (1, "#4a0c1e")], 0, 0, 1, 0)
    for sg in (-1, 1):
        fr = f"M{140 + sg * 11},130 C{140 + sg * 20},129 {140 + sg * 29},132 {140 + sg * 31},138 C{140 + sg * 26},137 {140 + sg * 18},136 {140 + sg * 12},136Z"
        out.append(shape(fr, red, GOLD_DARK, 0.5))
        out.append(f'<circle cx="{140 + sg * 12}" cy="133" r="2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # head
    out.append(neck_shaped((hx, hy), hh, N, 7.4, light=LIGHT))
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
