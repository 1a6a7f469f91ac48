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
    """The thigh coming toward us, foreshortened: a broad plate from under
    the tassets to the knee, its top a lit plane, the outer side turning
    down into shade, two lames crossing it as arcs bowed toward the knee."""
    pts_ = [hip, lerp(hip, knee, 0.5), knee]
    wid = [22.0, 21.6, 19.4]
    d = taper_path(pts_, wid, True)
    g = linear([(0, "#ffffff"), (0.3, "#dadeec"), (0.7, "#868ca6"), (1, "#3a3e58")], 0, 0, 1, 0) if sg < 0 else \
        linear([(0, "#e6eaf6"), (0.35, "#b4b8ce"), (0.75, "#626888"), (1, "#262a44")], 0, 0, 1, 0)
    out = [shape(d, g, STEEL_LINE, 0.55)]
    c = clip(f'<path d="{d}"/>')
    (ux, uy), L = unit_(hip, knee)
    n = (-uy, ux)
    if n[0] * sg < 0:
        n = (-n[0], -n[1])             # n points to the outer side
    p = lambda s, t: _at(hip, (ux, uy), n, s, t)
    out.append(f'<g clip-path="{c}">')
    # the top of the thigh faces the light: a broad soft highlight along it
    h0, h1 = p(2, -sg * 1.5 - 2.5), p(L - 4, -sg * 1.5 - 2)
    out.append(f'<path d="M{f(h0[0])},{f(h0[1])} L{f(h1[0])},{f(h1[1])}" stroke="#ffffff" stroke-width="6" opacity="{0.5 if sg < 0 else 0.3}" stroke-linecap="round" filter="{blur(1.6)}"/>')
    # the outer side turns down away from us; the inner edge falls into the hollow
    o0, o1 = p(0, 10), p(L, 9)
    out.append(f'<path d="M{f(o0[0])},{f(o0[1])} L{f(o1[0])},{f(o1[1])}" stroke="{STEEL_DARK}" stroke-width="{6 if sg > 0 else 3.5}" opacity="{0.55 if sg > 0 else 0.3}" filter="{blur(1.4)}"/>')
    i0, i1 = p(0, -10.5), p(L, -9.5)
    out.append(f'<path d="M{f(i0[0])},{f(i0[1])} L{f(i1[0])},{f(i1[1])}" stroke="{STEEL_DARK}" stroke-width="{5 if sg < 0 else 3}" opacity="0.45" filter="{blur(1.2)}"/>')
    # the shadow of the tassets lying across the top of the thigh
    t0, t1 = p(3, -12), p(3, 12)
    out.append(f'<path d="M{f(t0[0])},{f(t0[1])} L{f(t1[0])},{f(t1[1])}" stroke="#0a0616" stroke-width="5" opacity="0.45" filter="{blur(1.4)}"/>')
    # the two lames
    for s in (L * 0.45, L * 0.72):
        out.append(_seam(hip, (ux, uy), n, s, 11.5, 1.6, 0.65 if sg < 0 else 0.4))
    out.append("</g>")
    out.append(rim_edge(d, 1.6, 0.8 if sg > 0 else 0.35))
    return "".join(out)


def poleyn(kx, ky, sg):
    """The knee cop: a dome over the knee with a fluted fan on the outer side
    and a small lame above and below it."""
    out = []
    # the lames that join it to the cuisse and the greave
    # the upper one arches over the top of the cop, the lower one hangs under it
    w = 7.6
    y0 = ky - 9.5
    ld = (f"M{f(kx - w)},{f(y0 + 3.4)} C{f(kx - w * 0.6)},{f(y0 - 0.6)} {f(kx + w * 0.6)},{f(y0 - 0.6)} {f(kx + w)},{f(y0 + 3.4)} "
          f"L{f(kx + w - 0.4)},{f(y0 + 6.4)} C{f(kx + w * 0.6)},{f(y0 + 2.6)} {f(kx - w * 0.6)},{f(y0 + 2.6)} {f(kx - w + 0.4)},{f(y0 + 6.4)}Z")
    out.append(shape(ld, steel_h(sg), STEEL_LINE, 0.45))
    for y0, w in ((ky + 6.5, 7.6),):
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
    top = (kx, ky + 4)
    pts_ = [top, lerp(top, (ax, ay), 0.4), lerp(top, (ax, ay), 0.75), (ax, ay)]
    pts_[1] = (pts_[1][0] + sg * 0.6, pts_[1][1])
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
    """A broad steel shoe pointing toward us and a little out, foreshortened:
    lames over the instep down to a rounded toe, a dark sole."""
    out = [f'<g transform="translate({f(ax)},{f(ay)}) rotate({f(-sg * 6)})">']
    d = "M-5,-2 C-6,2 -7.2,5 -7.1,8.4 C-6.9,12 -3.8,14 0,14 C3.8,14 6.9,12 7.1,8.4 C7.2,5 6,2 5,-2Z"
    out.append(shape(d, steel_h(sg), STEEL_LINE, 0.5))
    c = clip(f'<path d="{d}"/>')
    lames = []
    for k, y in enumerate((1.2, 4.2, 7.2)):
        w_ = 6 + k * 0.5
        lames.append(f'<path d="M{f(-w_)},{f(y)} C{f(-w_ * 0.4)},{f(y + 2)} {f(w_ * 0.4)},{f(y + 2)} {f(w_)},{f(y)}" fill="none" stroke="{STEEL_LINE}" stroke-width="0.55"/>')
        lames.append(f'<path d="M{f(-w_ * 0.8)},{f(y + 0.7)} C{f(-w_ * 0.3)},{f(y + 2.3)} {f(w_ * 0.1)},{f(y + 2.4)} {f(w_ * 0.4)},{f(y + 1.9)}" fill="none" stroke="#ffffff" stroke-width="0.45" opacity="0.5"/>')
    out.append(f'<g clip-path="{c}">{"".join(lames)}'
               f'<ellipse cx="-2" cy="10.6" rx="2.6" ry="1.6" fill="#ffffff" opacity="0.55" filter="{blur(0.5)}"/>'
               f'<path d="M4,3 C6,7 6,10 3,13" fill="none" stroke="{STEEL_DARK}" stroke-width="2.6" opacity="0.4" filter="{blur(0.9)}"/></g>')
    out.append(rim_edge(d, 1.2, 0.7))
    # the sole, seen only as a dark lip along the lower edge
    out.append('<path d="M-7.1,8.6 C-6.9,12.2 -3.8,14.2 0,14.2 C3.8,14.2 6.9,12.2 7.1,8.6 C7.1,12.8 4,15.4 0,15.4 C-4,15.4 -7.1,12.8 -7.1,8.6Z" fill="#1a1c2c"/>')
    out.append("</g>")
    return "".join(out)


SEAT_Y = 204       # the top of the seat, where he sits
BASE_Y = 272       # the foot of the throne on the upper step
DY = 5             # how far the upper body sits below its drawn position


def throne():
    """A massive stone throne seen square on: the high back with the cloth of
    state and the rams at its top corners, the seat slab whose lit ledge shows
    either side of him, and the two arm blocks with rams' heads on their
    fronts; lit from the upper left, rimmed by the glow behind."""
    out = []
    st = linear([(0, "#8e88aa"), (0.5, "#5d5880"), (1, "#34304e")])
    back = f"M68,84 L212,84 L212,{SEAT_Y} L68,{SEAT_Y}Z"
    out.append(shape(back, st, GOLD_DARK, 0.7))
    out.append(f'<path d="{back}" fill="{hatch("#000", 3.4, 0.5, 90, 0.15)}"/>')
    out.append(texture(back, 31, 68, 84, 212, SEAT_Y, 160, "#ffffff", "#000", 0.2))
    out.append(f'<path d="{back}" fill="{radial([(0, "#ffc890", 0.35), (1, "#ffc890", 0)], 140, 60, 160, user=True)}"/>')
    out.append(rim_light(back, "#ffb880", "left", 3, 0.7))
    out.append(rim_light(back, "#ffb880", "right", 3, 0.7))
    out.append(shape("M62,84 L218,84 L214,76 L66,76Z", gold_v(), GOLD_DEEP, 0.5))
    # cloth of state hung on the throne back
    cs = "M84,98 L196,98 L196,200 L84,200Z"
    out.append(shape(cs, linear([(0, "#5a1a3a"), (0.6, "#3a0e28"), (1, "#1e0614")]), GOLD, 0.8))
    out.append(f'<path d="{cs}" fill="{dots(GOLD, 8, 0.8, 0.45)}"/>')
    for yy in range(106, 200, 16):
        for xx in range(92, 196, 16):
            out.append(f'<path d="M{xx},{yy-2.6} L{xx+2},{yy} L{xx},{yy+2.6} L{xx-2},{yy}Z" fill="{GOLD}" opacity="0.35"/>')
    out.append(f'<path d="{cs}" fill="{radial([(0, "#ffb070", 0.3), (0.6, "#ffb070", 0), (1, "#000", 0.45)], 140, 130, 100, user=True)}"/>')
    out.append(f'<rect x="84" y="98" width="112" height="3" fill="{gold_v()}"/>')
    out.append(f'<rect x="86" y="100" width="108" height="98" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.5" opacity="0.6"/>')
    out.append(ram_head(76, 92, 1.0))
    out.append(ram_head(204, 92, 1.0))
    # the seat: a slab across the throne, its top a narrow lit plane
    sy = SEAT_Y
    top = f"M88,{sy - 5} L192,{sy - 5} L196,{sy + 1} L84,{sy + 1}Z"
    out.append(shape(top, linear([(0, "#c8c2e0"), (0.5, "#a09ac0"), (1, "#6a6490")], 0, 0, 1, 0), GOLD_DARK, 0.4))
    front = f"M84,{sy + 1} L196,{sy + 1} L196,{sy + 11} L84,{sy + 11}Z"
    out.append(shape(front, linear([(0, "#7a7498"), (0.5, "#5a547c"), (1, "#34304e")], 0, 0, 1, 0), GOLD_DARK, 0.4))
    out.append(f'<path d="M84,{sy + 1.3} L196,{sy + 1.3}" stroke="{GOLD_LIGHT}" stroke-width="0.9" opacity="0.8"/>')
    out.append(f'<path d="M84,{sy + 10.4} L196,{sy + 10.4}" stroke="{GOLD}" stroke-width="0.7" opacity="0.7"/>')
    # under the seat the throne's front falls back into shadow
    under = f"M88,{sy + 11} L192,{sy + 11} L192,{BASE_Y} L88,{BASE_Y}Z"
    out.append(shape(under, linear([(0, "#4a4468"), (0.5, "#322e4e"), (1, "#1c1a30")], 0, 0, 1, 0), GOLD_DEEP, 0.4))
    out.append(texture(under, 57, 88, sy + 11, 192, BASE_Y, 60, "#ffffff", "#000", 0.14))
    out.append(f'<path d="M88,{sy + 11} L192,{sy + 11} L192,{sy + 20} L88,{sy + 20}Z" fill="#0a0818" opacity="0.45" filter="{blur(2)}"/>')
    out.append(f'<rect x="100" y="{sy + 26}" width="80" height="{BASE_Y - sy - 34}" rx="1" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="0.5"/>')
    # the arm blocks: a lit top, a carved front, the far one darker
    for x0, x1, lit in ((52, 86, True), (194, 228, False)):
        ay = sy - 16
        body = linear([(0, "#aaa4c8"), (0.5, "#77719a"), (1, "#3e3a5c")], 0, 0, 1, 0) if lit else \
            linear([(0, "#7a7498"), (0.5, "#524c74"), (1, "#26223e")], 0, 0, 1, 0)
        bd = f"M{x0},{ay} L{x1},{ay} L{x1},{BASE_Y} L{x0},{BASE_Y}Z"
        out.append(shape(bd, body, GOLD_DARK, 0.6))
        out.append(texture(bd, x0, x0, ay, x1, BASE_Y, 40, "#ffffff", "#000", 0.14))
        out.append(f'<rect x="{x0 + 5}" y="{ay + 24}" width="{x1 - x0 - 10}" height="{BASE_Y - ay - 32}" fill="none" stroke="{GOLD_DARK if lit else GOLD_DEEP}" stroke-width="0.6" opacity="0.7"/>')
        tp = f"M{x0 + 2},{ay - 5} L{x1 - 2},{ay - 5} L{x1 + 1},{ay + 1} L{x0 - 1},{ay + 1}Z"
        out.append(shape(tp, linear([(0, "#e0dcf0"), (1, "#8a84aa")], 0, 0, 1, 0) if lit else linear([(0, "#a8a2c4"), (1, "#5a5478")], 0, 0, 1, 0), GOLD_DARK, 0.45))
        out.append(f'<rect x="{x0 - 1}" y="{ay + 1}" width="{x1 - x0 + 2}" height="1.6" fill="{gold_v()}"/>')
        if lit:
            out.append(rim_light(bd, "#ffd8b0", "left", 2.4, 0.6))
        else:
            out.append(rim_light(bd, RIM, "right", 2.4, 0.7))
        out.append(ram_head((x0 + x1) / 2, ay + 11, 0.9))
    return "".join(out)


def dais():
    """Two broad stone steps under the throne: their tops catch the light,
    their fronts are in shade, the joints of the blocks show on them."""
    out = []
    top = linear([(0, "#b4aed0"), (0.5, "#8a84aa"), (1, "#5a5478")], 0, 0, 1, 0)
    face_ = linear([(0, "#5a5478"), (0.5, "#3e3a5c"), (1, "#221e36")], 0, 0, 1, 0)
    for x0, x1, y, h, k in ((46, 234, BASE_Y, 13, 6), (40, 240, BASE_Y + 17, 14, 5)):
        td = f"M{x0 + k},{y - 4} L{x1 - k},{y - 4} L{x1},{y} L{x0},{y}Z" if y != BASE_Y else f"M{x0 + k},{y - 4} L{x1 - k},{y - 4} L{x1},{y + 0.5} L{x0},{y + 0.5}Z"
        out.append(shape(td, top, GOLD_DARK, 0.45))
        fd = f"M{x0},{y} L{x1},{y} L{x1},{y + h} L{x0},{y + h}Z"
        out.append(shape(fd, face_, GOLD_DEEP, 0.45))
        out.append(texture(fd, x0 + 3, x0, y, x1, y + h, 50, "#ffffff", "#000", 0.16))
        out.append(f'<path d="M{x0},{y + 0.4} L{x1},{y + 0.4}" stroke="{GOLD_LIGHT}" stroke-width="0.8" opacity="0.7"/>')
        # the joints between the blocks of the step
        for xx in range(x0 + 22, x1 - 10, 30):
            out.append(f'<path d="M{xx},{y + 1} L{xx},{y + h}" stroke="#14102a" stroke-width="0.6" opacity="0.55"/>')
    return "".join(out)


def dais_shadows():
    """The throne's shadow laid forward over the steps, away from the light,
    and the steps' own shadow on the ground to the right."""
    out = []
    out.append(f'<path d="M192,{BASE_Y - 3} L228,{BASE_Y - 3} L236,{BASE_Y + 13} L200,{BASE_Y + 13}Z" fill="#05040c" opacity="0.45" filter="{blur_u(2)}"/>')
    out.append(f'<path d="M206,{BASE_Y + 14} L244,{BASE_Y + 14} L252,{BASE_Y + 30} L214,{BASE_Y + 30}Z" fill="#05040c" opacity="0.35" filter="{blur_u(2.4)}"/>')
    # on the ground in front: a soft band under the lowest step, reaching right
    out.append(f'<path d="M40,{BASE_Y + 30} L244,{BASE_Y + 30} L262,{BASE_Y + 36} L262,{BASE_Y + 52} L230,{BASE_Y + 44} L60,{BASE_Y + 38}Z" fill="#05040c" opacity="0.5" filter="{blur_u(3)}"/>')
    return "".join(out)


def footstool():
    """A low stone footstool on the upper step, under his feet."""
    out = []
    y = BASE_Y - 11
    out.append(shape(f"M108,{y - 8} L172,{y - 8} L176,{y + 1} L104,{y + 1}Z", linear([(0, "#cec8e4"), (1, "#7a7498")], 0, 0, 1, 0), GOLD_DARK, 0.4))
    fd = f"M104,{y + 1} L176,{y + 1} L176,{BASE_Y - 2} L104,{BASE_Y - 2}Z"
    out.append(shape(fd, linear([(0, "#6a6490"), (0.5, "#48426a"), (1, "#26223e")], 0, 0, 1, 0), GOLD_DARK, 0.4))
    out.append(f'<path d="M104,{y + 1.4} L176,{y + 1.4}" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append(f'<path d="M104,{y + 5} L176,{y + 5}" stroke="{GOLD_DEEP}" stroke-width="0.5" opacity="0.6"/>')
    out.append(f'<path d="M170,{BASE_Y - 4} L184,{BASE_Y - 4} L190,{BASE_Y + 6} L176,{BASE_Y + 6}Z" fill="#05040c" opacity="0.4" filter="{blur_u(1.6)}"/>')
    return "".join(out)


def cloak():
    """The red cloak hanging from his shoulders, broad behind the pauldrons
    and falling outside his arms to the seat, spread on the seat under him,
    its hem turned over the seat's front edge outside his knees; the seat's
    lit ledge still shows beyond it at both sides."""
    out = []
    sy = SEAT_Y
    red = linear([(0, "#e85a62"), (0.4, "#a82a36"), (1, "#4a0c1e")], 0, 0, 1, 0)
    d = (f"M126,{127 + DY} C114,{126 + DY} 101,{129 + DY} 96,{138 + DY} "
         f"C91,{150 + DY} 91,{172 + DY} 93,{sy - 6} "
         f"C94,{sy - 2} 94,{sy + 4} 94,{sy + 15} C98,{sy + 18} 104,{sy + 18} 108,{sy + 15} "
         f"L109,{sy + 4} L171,{sy + 4} L172,{sy + 15} C176,{sy + 18} 182,{sy + 18} 186,{sy + 15} "
         f"C186,{sy + 4} 186,{sy - 2} 187,{sy - 6} "
         f"C189,{172 + DY} 189,{150 + DY} 184,{138 + DY} C179,{129 + DY} 166,{126 + DY} 154,{127 + DY}Z")
    out.append(shape(d, red, GOLD_DARK, 0.6))
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    # heavy folds hanging straight from the shoulders outside the arms
    for x, o in ((97, 0.35), (103, 0.3), (177, 0.45), (183, 0.4)):
        out.append(f'<path d="M{x},{140 + DY} C{x - 1},{165 + DY} {x - 1},{185 + DY} {x},{sy + 2}" fill="none" stroke="#2a0410" stroke-width="2.4" opacity="{o}" filter="{blur(1)}"/>')
    # where the cloth turns over the seat's edge: lit on top, shaded below
    out.append(f'<path d="M94,{sy + 1} L109,{sy + 1} M171,{sy + 1} L186,{sy + 1}" fill="none" stroke="#ffb0a0" stroke-width="1.6" opacity="0.45" filter="{blur(0.8)}"/>')
    out.append(f'<path d="M84,{sy + 6} L196,{sy + 6} L196,{sy + 20} L84,{sy + 20}Z" fill="#1a0410" opacity="0.3" filter="{blur(2)}"/>')
    # the lining's edge glints along the left where the light reaches it
    out.append(f'<path d="M95,{140 + DY} C92,{160 + DY} 93,{sy - 8} 95,{sy}" fill="none" stroke="#ffb0a0" stroke-width="2" opacity="0.5" filter="{blur(1)}"/>')
    # the arms shade the cloth beside them
    out.append(f'<path d="M108,{150 + DY} L104,{sy - 4} M172,{150 + DY} L176,{sy - 4}" stroke="#1a0410" stroke-width="7" opacity="0.4" filter="{blur(2.4)}"/>')
    out.append("</g>")
    out.append(drape(f"M100,{172 + DY} C99,185 99,195 100,{sy - 2} M181,{172 + DY} C182,185 182,195 181,{sy - 2} "
                     f"M99,{sy + 4} C99,{sy + 8} 99,{sy + 11} 100,{sy + 15} M180,{sy + 4} C181,{sy + 8} 181,{sy + 11} 180,{sy + 15}",
                     "#3a0610", "#ffb0a0", 1.6, 0.5))
    out.append(rim_light(d, RIM, "right", 2.4, 0.65))
    return "".join(out)


def steel_fist(gx, top, s=1.0):
    """His right gauntlet closed round an upright shaft at x = gx, seen from
    the front: the back plate of the hand turned to the left, four finger
    lames wrapped across the shaft one above the other, their tips curling
    round behind it on the right, and the thumb plate laid over the top two."""
    out = [f'<g transform="translate({f(gx)},{f(top)}) scale({f(s)})">']
    lw = f'stroke="{STEEL_LINE}" stroke-width="{f(0.45 / s)}" stroke-linejoin="round"'
    # the back of the hand, turned out to the left
    out.append(f'<path d="M-9.4,13.8 C-9.8,9 -9.2,4 -7,0.6 L-3.2,0.2 L-3.2,11.4 C-4.6,13.2 -6.8,14.4 -9.4,13.8Z" '
               f'fill="{linear([(0, "#f0f2fc"), (0.6, "#a8aec6"), (1, "#5a607c")], 0, 0, 1, 0)}" {lw}/>')
    out.append(f'<path d="M-8.6,9 C-7,8.4 -5,8.4 -3.4,9" fill="none" stroke="{STEEL_LINE}" stroke-width="{f(0.4 / s)}"/>')
    out.append(f'<path d="M-8.4,3.6 C-7.4,5 -7.6,8 -8.2,10.6" fill="none" stroke="#ffffff" stroke-width="{f(0.7 / s)}" opacity="0.7"/>')
    # the finger lames, the lowest drawn first so each lies over the one below
    for i in (3, 2, 1, 0):
        y = i * 3.1
        h = 3.3 - i * 0.12
        xl = -6.8 + i * 0.4
        xr = 3.9 - i * 0.45
        fd = (f"M{f(xl + 1.5)},{f(y)} L{f(xr - 1.4)},{f(y + 0.1)} C{f(xr + 0.4)},{f(y + 0.1)} {f(xr + 0.5)},{f(y + h)} {f(xr - 1.3)},{f(y + h)} "
              f"L{f(xl + 1.5)},{f(y + h + 0.1)} C{f(xl - 0.6)},{f(y + h + 0.1)} {f(xl - 0.6)},{f(y)} {f(xl + 1.5)},{f(y)}Z")
        out.append(f'<path d="{fd}" fill="{linear([(0, "#ffffff"), (0.35, "#cdd1e4"), (0.8, "#6e7492"), (1, "#3a3e58")], 0, 0, 1, 0)}" {lw}/>')
        # a bright knuckle on each lame and the dark turn of the fingertip
        out.append(f'<ellipse cx="{f(xl + 1.6)}" cy="{f(y + 1.1)}" rx="1.2" ry="0.7" fill="#ffffff" opacity="0.8"/>')
        out.append(f'<path d="M{f(xr - 1.6)},{f(y + 0.5)} l0,{f(h - 1)}" stroke="{STEEL_LINE}" stroke-width="{f(0.35 / s)}" opacity="0.7"/>')
        out.append(f'<path d="M{f(-0.8 - i * 0.2)},{f(y + 0.6)} l0.15,{f(h - 1.2)}" stroke="{STEEL_LINE}" stroke-width="{f(0.3 / s)}" opacity="0.6"/>')
    # the thumb plate, from the heel of the hand across the first two lames
    td = taper_path([(-7, 9.4), (-3.4, 5.2), (1.8, 2.8)], [3.6, 3.1, 2.5], True)
    out.append(f'<path d="{td}" fill="{linear([(0, "#ffffff"), (1, "#9aa0ba")], 0, 0, 1, 0)}" {lw}/>')
    out.append(f'<ellipse cx="{f(1.3)}" cy="{f(2.6)}" rx="1.2" ry="0.75" fill="#ffffff" opacity="0.9" transform="rotate(-24 1.3 2.6)"/>')
    out.append(f'<path d="M-3,4 l0.7,1.7" stroke="{STEEL_LINE}" stroke-width="{f(0.35 / s)}" opacity="0.7"/>')
    out.append("</g>")
    return "".join(out)


def orb_hand(cx, cy, r):
    """His left gauntlet under the orb: the palm a shallow steel bowl below
    it, the finger lames curling up round its left side and the thumb up
    its near right side, so the orb sits in the hand."""
    out = []
    g = linear([(0, "#e2e6f4"), (0.45, "#9aa0ba"), (1, "#3a3e58")], 0, 0, 1, 0)
    # the palm, a bowl under the orb
    pd = (f"M{f(cx - r - 1.6)},{f(cy + 0.8)} C{f(cx - r - 1.4)},{f(cy + r + 2.6)} {f(cx + r + 1)},{f(cy + r + 3.6)} {f(cx + r + 3.6)},{f(cy + 2)} "
          f"L{f(cx + r + 5.6)},{f(cy + 5.4)} C{f(cx + r + 3)},{f(cy + r + 6.4)} {f(cx - r - 1)},{f(cy + r + 6.4)} {f(cx - r - 3.4)},{f(cy + 2.4)}Z")
    out.append(shape(pd, g, STEEL_LINE, 0.45))
    out.append(f'<path d="M{f(cx - r)},{f(cy + r + 1.6)} C{f(cx - 1)},{f(cy + r + 3.4)} {f(cx + r)},{f(cy + r + 2.4)} {f(cx + r + 3)},{f(cy + 4)}" fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.55"/>')
    # the fingers: three short lames each, curling up the orb's left side
    for k, (ax, ay_, ang) in enumerate(((cx - r - 1.6, cy + 3.2, -72), (cx - r - 0.4, cy + 5.8, -48), (cx - r + 2.2, cy + 7.6, -26))):
        fd = taper_path([(ax, ay_), (ax + math.cos(math.radians(ang)) * 2.2, ay_ + math.sin(math.radians(ang)) * 2.2),
                         (ax + math.cos(math.radians(ang + 25)) * 4.0, ay_ + math.sin(math.radians(ang + 25)) * 4.0 - 1.2)], [3.4, 3.1, 2.4], True)
        out.append(shape(fd, linear([(0, "#f4f6ff"), (1, "#7a809c")], 0, 0, 1, 0), STEEL_LINE, 0.4))
    # the thumb up the near right side
    td = taper_path([(cx + r + 3, cy + 3), (cx + r + 1.6, cy - 0.6), (cx + r - 0.6, cy - 3.2)], [3, 2.6, 2], True)
    out.append(shape(td, linear([(0, "#c8cce0"), (1, "#3a3e58")], 0, 0, 1, 0), STEEL_LINE, 0.4))
    out.append(rim_edge(td, 0.9, 0.7))
    return "".join(out)


def cuirass():
    """The breastplate, full over the chest and drawn in at the waist, with
    the lames of the fauld flaring below it over the hips and two tassets on
    the thighs."""
    out = []
    # the tassets hanging over the tops of the thighs
    for sg in (-1, 1):
        x0 = 140 + sg * 0.5
        td = f"M{x0},192 L{x0 + sg * 22},191 C{x0 + sg * 25},195 {x0 + sg * 25},199 {x0 + sg * 23},202.5 C{x0 + sg * 15},206 {x0 + sg * 6},205 {x0},202Z"
        lit = linear([(0, "#ffffff"), (0.45, "#dde1ee"), (1, "#8a90aa")], 0, 0, 0, 1) if sg < 0 else linear([(0, "#d8dcea"), (0.5, "#9aa0b8"), (1, "#464a66")], 0, 0, 1, 1)
        out.append(shape(td, lit, STEEL_LINE, 0.5))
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


def _at(o, a, n, s, t):
    """The point s along the axis a and t across it (along n) from o."""
    return (o[0] + a[0] * s + n[0] * t, o[1] + a[1] * s + n[1] * t)


def _band(o, a, n, s0, s1, w0, w1, bow):
    """A plate band across a limb: from s0 to s1 along the axis, w0 and w1
    its half widths at the two edges, both edges bowed toward +a by `bow`."""
    p = lambda s, t: _at(o, a, n, s, t)
    a0, a1, m0 = p(s0, -w0), p(s0, w0), p(s0 + bow * 2, 0)
    b0, b1, m1 = p(s1, w1), p(s1, -w1), p(s1 + bow * 2, 0)
    return (f"M{f(a0[0])},{f(a0[1])} Q{f(m0[0])},{f(m0[1])} {f(a1[0])},{f(a1[1])} "
            f"L{f(b0[0])},{f(b0[1])} Q{f(m1[0])},{f(m1[1])} {f(b1[0])},{f(b1[1])}Z")


def _seam(o, a, n, s, w, bow, lit=0.55):
    """The edge of one plate lying over the next: a dark line bowed along the
    limb with the lower plate's lit lip just under it."""
    p = lambda s_, t: _at(o, a, n, s_, t)
    a0, a1, m = p(s, -w), p(s, w), p(s + bow * 2, 0)
    b0, b1, mb = p(s + 0.9, -w * 0.9), p(s + 0.9, w * 0.35), p(s + 0.9 + bow * 2, -w * 0.3)
    return (f'<path d="M{f(a0[0])},{f(a0[1])} Q{f(m[0])},{f(m[1])} {f(a1[0])},{f(a1[1])}" fill="none" stroke="{STEEL_LINE}" stroke-width="0.6" opacity="0.9"/>'
            f'<path d="M{f(b0[0])},{f(b0[1])} Q{f(mb[0])},{f(mb[1])} {f(b1[0])},{f(b1[1])}" fill="none" stroke="#ffffff" stroke-width="0.55" opacity="{f(lit)}"/>')


def plate_tube(pts_, wid, sg, k_dark=0.5):
    """A plate shell round a limb: steel lit from the upper left, a core
    shadow on the far side, a bright streak down the lit side, the warm rim
    of the glow behind on the right edge."""
    d = taper_path(pts_, wid, True)
    out = [shape(d, steel_h(sg), STEEL_LINE, 0.55)]
    out.append(form_shade(pts_, wid, d, LIGHT, STEEL_DARK, "#ffffff", k_dark, 0.6))
    out.append(rim_edge(d, 1.5, 0.8 if sg > 0 else 0.45))
    return d, "".join(out)


def couter(S, E, W, sg):
    """The elbow cop: a shell plate over the point of the elbow with a ridge
    running to its point, a fluted fan wing on the outer side, and the rims
    of the plates above and below it."""
    (ux, uy), _ = unit_(S, E)
    (vx, vy), _ = unit_(E, W)
    bx, by = ux - vx, uy - vy
    L = math.hypot(bx, by) or 1
    b = (bx / L, by / L)                  # toward the point of the elbow
    m = (-b[1], b[0])
    if m[1] > 0:
        m = (-m[0], -m[1])                # m runs up the upper arm's side
    o = (E[0] + b[0] * 1.2, E[1] + b[1] * 1.2)
    p = lambda s, t: _at(o, b, m, s, t)
    out = []
    # the fan: ribs spreading out past the point of the elbow
    root_a, root_b = p(1.0, 5.0), p(1.0, -5.0)
    tips = [p(7.5, 7.5), p(10.5, 3.2), p(10.8, -1.6), p(9.0, -6.2), p(5.5, -9.0)]
    fd = f"M{f(root_a[0])},{f(root_a[1])} L{f(tips[0][0])},{f(tips[0][1])} "
    for q0, q1 in zip(tips, tips[1:]):
        mid = ((q0[0] + q1[0]) / 2 + b[0] * 1.7, (q0[1] + q1[1]) / 2 + b[1] * 1.7)
        fd += f"Q{f(mid[0])},{f(mid[1])} {f(q1[0])},{f(q1[1])} "
    fd += f"L{f(root_b[0])},{f(root_b[1])}Z"
    fan = linear([(0, "#f0f2fc"), (0.55, "#9aa0ba"), (1, "#3a3e58")], 0, 0, 1, 1) if sg < 0 else \
        linear([(0, "#c4c8dc"), (0.6, "#6a7090"), (1, "#2a2e48")], 0, 0, 1, 1)
    out.append(shape(fd, fan, STEEL_LINE, 0.45))
    root = p(1.5, 0)
    for q0, q1 in zip(tips, tips[1:]):
        mid = ((q0[0] + q1[0]) / 2, (q0[1] + q1[1]) / 2)
        out.append(f'<path d="M{f(root[0])},{f(root[1])} L{f(mid[0])},{f(mid[1])}" stroke="{STEEL_LINE}" stroke-width="0.45" opacity="0.75"/>')
    for q in tips[1:-1]:
        out.append(f'<path d="M{f(root[0])},{f(root[1])} L{f(q[0])},{f(q[1])}" stroke="#ffffff" stroke-width="0.45" opacity="{0.6 if sg < 0 else 0.3}"/>')
    out.append(rim_edge(fd, 1.2, 0.75 if sg > 0 else 0.35))
    # the cop: a plate cupped over the elbow, pointed toward its point
    cp = [p(-5.5, 7.0), p(1.5, 7.6), p(6.8, 3.0), p(7.6, 0), p(6.8, -3.0), p(1.5, -7.6), p(-5.5, -7.0), p(-7.0, 0)]
    cd = closed_path(cp)
    g = linear([(0, "#ffffff"), (0.35, "#d4d8ea"), (0.75, "#787e9a"), (1, "#30344e")], 0, 0, 1, 1) if sg < 0 else \
        linear([(0, "#e4e8f6"), (0.35, "#aeb2c8"), (0.75, "#5e6484"), (1, "#242842")], 0, 0, 1, 1)
    out.append(shape(cd, g, STEEL_LINE, 0.5))
    c = clip(f'<path d="{cd}"/>')
    r0, r1 = p(-5.5, 0), p(7.4, 0)
    out.append(f'<g clip-path="{c}">'
               f'<path d="M{f(r0[0])},{f(r0[1])} L{f(r1[0])},{f(r1[1])}" stroke="{STEEL_DARK}" stroke-width="2.4" opacity="0.35" transform="translate(1,0.8)" filter="{blur(0.7)}"/>'
               f'<path d="M{f(r0[0])},{f(r0[1])} L{f(r1[0])},{f(r1[1])}" stroke="#ffffff" stroke-width="0.8" opacity="0.75"/>'
               f'</g>')
    out.append(rim_edge(cd, 1.3, 0.8 if sg > 0 else 0.4))
    # a rolled gilt rim on the cop's inner edge
    e0, e1, e2 = p(-5.5, 7.0), p(-7.6, 0), p(-5.5, -7.0)
    out.append(f'<path d="M{f(e0[0])},{f(e0[1])} Q{f(e1[0])},{f(e1[1])} {f(e2[0])},{f(e2[1])}" fill="none" stroke="{GOLD}" stroke-width="0.8" opacity="0.85"/>')
    bs = p(0.5, 0)
    out.append(f'<circle cx="{f(bs[0])}" cy="{f(bs[1])}" r="1.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def plate_arm(S, E, W, sg):
    """An arm in full plate, broad as a man's arm is: the rerebrace from under
    the pauldron to the elbow, the vambrace swelling below the elbow and
    tapering to the wrist, the couter over the joint and the flared cuff of
    the gauntlet."""
    out = []
    (ux, uy), Lu = unit_(S, E)
    (vx, vy), Lv = unit_(E, W)
    nu, nv = (-uy, ux), (-vy, vx)
    # the vambrace first, the rerebrace's lower edge lies over it
    vp = [E, lerp(E, W, 0.3), lerp(E, W, 0.7), W]
    vw = [12.6, 12.0, 9.8, 8.2]
    vd, vm = plate_tube(vp, vw, sg)
    out.append(vm)
    c = clip(f'<path d="{vd}"/>')
    # the hinge seam down the forearm and a lame across its top
    h0, h1 = _at(E, (vx, vy), nv, 4, -sg * 3.2), _at(E, (vx, vy), nv, Lv - 3, -sg * 2.2)
    out.append(f'<g clip-path="{c}">'
               f'<path d="M{f(h0[0])},{f(h0[1])} L{f(h1[0])},{f(h1[1])}" stroke="{STEEL_LINE}" stroke-width="0.5" opacity="0.7"/>'
               + _seam(E, (vx, vy), nv, 6.5, 7, 1.0) + "</g>")
    # the rerebrace
    rp = [S, lerp(S, E, 0.5), E]
    rw = [15.4, 14.2, 12.2]
    rd, rm = plate_tube(rp, rw, sg)
    out.append(rm)
    c = clip(f'<path d="{rd}"/>')
    out.append(f'<g clip-path="{c}">' + _seam(S, (ux, uy), nu, Lu * 0.62, 8, 1.2) + "</g>")
    out.append(couter(S, E, W, sg))
    # the gauntlet's cuff flaring over the wrist
    a = lerp(E, W, 0.8)
    c0, c1 = _at(a, (vx, vy), nv, 0, -4.4), _at(a, (vx, vy), nv, 0, 4.4)
    c2, c3 = _at(W, (vx, vy), nv, 2.2, 6.0), _at(W, (vx, vy), nv, 2.2, -6.0)
    cf = f"M{f(c0[0])},{f(c0[1])} L{f(c1[0])},{f(c1[1])} L{f(c2[0])},{f(c2[1])} L{f(c3[0])},{f(c3[1])}Z"
    out.append(shape(cf, steel_h(sg), STEEL_LINE, 0.45))
    out.append(f'<path d="M{f(c2[0])},{f(c2[1])} L{f(c3[0])},{f(c3[1])}" stroke="{GOLD}" stroke-width="0.9"/>')
    out.append(f'<path d="M{f(c0[0])},{f(c0[1])} L{f(c1[0])},{f(c1[1])}" stroke="#ffffff" stroke-width="0.5" opacity="0.55"/>')
    return "".join(out)


def pauldron(S, E, sg):
    """The shoulder defence: a broad domed cap from the side of the neck out
    past the arm, and three lames stepping down the upper arm beneath it;
    the highlight up and to the left, the rolled edges gilt."""
    (ax, ay), _ = unit_(S, E)
    a = (ax, ay)
    n = (-ay, ax)
    out = []
    for k in (2, 1, 0):
        s0 = 6.0 + k * 4.2
        bd = _band(S, a, n, s0, s0 + 5.6, 9.6 - k * 0.3, 9.2 - k * 0.3, 0.9)
        g = linear([(0, "#eef0fa"), (0.4, "#b0b4ca"), (1, "#3a3e58")], 0, 0, 1, 1) if sg < 0 else \
            linear([(0, "#c8ccde"), (0.4, "#868ca8"), (1, "#242842")], 0, 0, 1, 1)
        out.append(shape(bd, g, STEEL_LINE, 0.5))
        lip = _seam(S, a, n, s0 + 0.6, 8.6 - k * 0.3, 0.9, 0.6 if sg < 0 else 0.35)
        out.append(lip.split("/>", 1)[1])
        out.append(rim_edge(bd, 1.2, 0.75 if sg > 0 else 0.35))
    # the cap, laid over the shoulder like a shell
    X = lambda x: 140 + sg * (x - 140)
    cp = [(X(150), 134.5), (X(157), 130.4), (X(165.5), 129.6), (X(172.5), 132.2), (X(176.4), 138.2),
          (X(176), 144.4), (X(170.5), 146.6), (X(162.5), 144.2), (X(155), 140.6)]
    d = closed_path(cp)
    g = linear([(0, "#ffffff"), (0.3, "#d4d8ea"), (0.7, "#80869f"), (1, "#30344e")], 0, 0, 0.8, 1) if sg < 0 else \
        linear([(0, "#e0e4f2"), (0.3, "#acb0c6"), (0.7, "#5e6484"), (1, "#242842")], 0, 0, 0.8, 1)
    out.append(shape(d, g, STEEL_LINE, 0.6))
    c = clip(f'<path d="{d}"/>')
    # the crest of the shoulder, a lit ridge, and the cap turning down into shade
    out.append(f'<g clip-path="{c}">'
               f'<path d="M{f(X(152))},{f(134.6)} C{f(X(159))},{f(131.6)} {f(X(168))},{f(131.4)} {f(X(174.5))},{f(137.6)}" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="{0.85 if sg < 0 else 0.45}"/>'
               f'<path d="M{f(X(152))},{f(136.4)} C{f(X(159))},{f(133.6)} {f(X(168))},{f(133.4)} {f(X(174))},{f(139.6)}" fill="none" stroke="{STEEL_DARK}" stroke-width="1.6" opacity="0.3" filter="{blur(0.6)}"/>'
               f'<path d="M{f(X(156))},{f(143)} C{f(X(164))},{f(147)} {f(X(171))},{f(148.4)} {f(X(177))},{f(143)}" fill="none" stroke="{STEEL_DARK}" stroke-width="3.2" opacity="0.45" filter="{blur(1.1)}"/>'
               f'</g>')
    # the rolled, gilt lower edge
    out.append(f'<path d="M{f(X(155))},{f(140.6)} C{f(X(159))},{f(143.2)} {f(X(165))},{f(145.8)} {f(X(170.5))},{f(146.6)} C{f(X(173.5))},{f(146.8)} {f(X(175.8))},{f(145.8)} {f(X(176.1))},{f(143.8)}" '
               f'fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
    out.append(rim_edge(d, 1.6, 0.85 if sg > 0 else 0.4))
    out.append(f'<circle cx="{f(X(163.5))}" cy="135.5" r="1.1" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def unit_(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    return (dx / L, dy / L), L


SQ = 0.88          # the cuirass is drawn a little shorter than its path data


def emperor():
    """Seated square on the throne: the cloak broad behind him, his hips on
    the seat, the thighs a lit plane coming toward us to the knees at the
    seat's edge, the shins upright in their greaves to steel shoes on the
    footstool; the breastplate over a mail shirt, arms in full plate under
    broad pauldrons, the ankh gripped in his right fist and the orb held in
    his left hand."""
    out = [cloak()]
    hx, hy, hh = 140, 110, 21
    N, P = (140, 129), (140, 186)
    mail = linear([(0, "#b8bccc"), (0.5, "#6a7088"), (1, "#2a2e44")], 0, 0, 1, 0)
    # the knees set apart, as a ruler sits, his left a little nearer to us
    ky = SEAT_Y + 17
    ay = BASE_Y - 24
    legs = (((129, SEAT_Y - 9), (115, ky), (116, ay), -1), ((151, SEAT_Y - 9), (165, ky + 1), (164, ay + 1), 1))
    for hip, knee, ankle, sg in legs:
        # the shin's shadow on the throne's front behind it, thrown right
        out.append(f'<path d="M{f(knee[0] + 9)},{f(knee[1] + 8)} L{f(ankle[0] + 9)},{f(ankle[1] + 6)}" stroke="#0a0616" stroke-width="9" opacity="0.45" filter="{blur_u(2.4)}"/>')
    for hip, knee, ankle, sg in legs:
        # the shoe's shadow on the footstool, thrown to the right
        out.append(f'<ellipse cx="{f(ankle[0] + 5)}" cy="{f(ankle[1] + 14)}" rx="8.5" ry="2.4" fill="#05040c" opacity="0.6" filter="{blur(1.2)}"/>')
        out.append(greave(knee, ankle, sg))
        out.append(sabaton(ankle[0], ankle[1], sg))
    # the dark hollow between the thighs where the cloak on the seat shows
    out.append(f'<path d="M134,{SEAT_Y - 8} L146,{SEAT_Y - 8} L158,{ky + 4} L122,{ky + 4}Z" fill="#0a0616" opacity="0.7" filter="{blur_u(1.6)}"/>')
    for hip, knee, ankle, sg in legs:
        out.append(cuisse(hip, knee, sg))
    for hip, knee, ankle, sg in legs:
        out.append(poleyn(knee[0], knee[1], sg))
    # the upper body, sitting down onto the seat
    out.append(f'<g transform="translate(0,{DY})">')
    # the upper body leans a little toward the sceptre, the weight on that hip
    out.append('<g transform="rotate(-2.5 140 190)">')
    t, j = torso(N, P, 19.5, mail, line=STEEL_LINE, lw=0.6, light=LIGHT, dark=STEEL_DARK, k_dark=0.45)
    out.append(t)
    out.append(f'<g transform="matrix(1,0,0,{SQ},0,{f(137 * (1 - SQ))})">{cuirass()}</g>')
    # the right arm: the elbow out at his side, the forearm forward, the fist
    # closed round the ankh's shaft with the shaft showing above and below
    gx, ftop, fs = 112.0, 172.0, 1.25
    wrist_r = (gx - 7.6 * fs, ftop + 12.2 * fs)
    sh_r, elbow_r = (118.5, 141), (98, 162)
    out.append(ankh(gx, 88, 203))
    out.append(plate_arm(sh_r, elbow_r, wrist_r, -1))
    out.append(steel_fist(gx, ftop, fs))
    # the left arm: the forearm forward, the orb sitting in the cupped hand
    ox, oy, orr = 171.0, 181.0, 6.2
    wrist_l, sh_l, elbow_l = (ox + orr + 4.6, oy + 6.6), (161.5, 141), (183, 162)
    out.append(plate_arm(sh_l, elbow_l, wrist_l, 1))
    out.append(orb(ox, oy, orr))
    out.append(orb_hand(ox, oy, orr))
    # the cloak's collar standing behind the shoulders, its edges turned
    # over them and clasped with gold on the breast
    red = linear([(0, "#f0646a"), (0.5, "#b02c38"), (1, "#4a0c1e")], 0, 0, 1, 0)
    for sg in (-1, 1):
        X = lambda x: 140 + sg * (x - 140)
        fr = (f"M{f(X(147))},{f(128.5)} C{f(X(156))},{f(124.6)} {f(X(168))},{f(124.4)} {f(X(177))},{f(128.6)} "
              f"C{f(X(181))},{f(131)} {f(X(182))},{f(135)} {f(X(181))},{f(138)} "
              f"C{f(X(172))},{f(131)} {f(X(160))},{f(131)} {f(X(150))},{f(135.5)}Z")
        out.append(shape(fr, red, GOLD_DARK, 0.5))
        out.append(f'<path d="M{f(X(150))},{f(128)} C{f(X(158))},{f(125.6)} {f(X(168))},{f(125.6)} {f(X(175))},{f(128.6)}" fill="none" stroke="#ffb0a0" stroke-width="0.9" opacity="{0.6 if sg < 0 else 0.3}"/>')
    for sh, el, sg in ((sh_r, elbow_r, -1), (sh_l, elbow_l, 1)):
        out.append(pauldron(sh, el, sg))
    for sg in (-1, 1):
        out.append(f'<circle cx="{140 + sg * 11}" cy="135" r="2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<path d="M129,135.4 Q140,140 151,135.4" fill="none" stroke="{GOLD}" stroke-width="0.8"/>')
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
    out.append("</g></g>")
    return "".join(out)


def river():
    """The river coming out of a gorge in the mountains on the left and
    winding toward us across the barren plain, widening as it nears and
    catching the glow of the sky."""
    out = []
    w = linear([(0, "#ffd8b0"), (0.3, "#e8b8a0"), (0.65, "#9aa4d0"), (1, "#4a5a98")], 0, 250, 0, 342, user=True)
    left = [(58, 251), (50, 255), (38, 260), (28, 266), (22, 276), (20, 290), (22, 304), (28, 318), (30, 342)]
    right = [(62, 251), (60, 255), (51, 260), (43, 266), (38, 275), (36, 288), (40, 304), (56, 318), (74, 342)]
    d = f"M{f(left[0][0])},{f(left[0][1])} " + catmull(left) + f" L{f(right[-1][0])},{f(right[-1][1])} " + catmull(right[::-1]) + "Z"
    out.append(shape(d, w, None))
    c = clip(f'<path d="{d}"/>')
    # the sky's light lying along the middle of the water
    mid = [((a[0] + b[0]) / 2 + 1, (a[1] + b[1]) / 2) for a, b in zip(left, right)]
    out.append(f'<g clip-path="{c}"><path d="M{f(mid[0][0])},{f(mid[0][1])} {catmull(mid)}" fill="none" stroke="#ffe4c0" stroke-width="3" opacity="0.5" filter="{blur_u(1.2)}"/></g>')
    # the near bank lit, the far bank a dark lip
    out.append(f'<path d="M{f(right[0][0])},{f(right[0][1])} {catmull(right)}" fill="none" stroke="#ffd8b0" stroke-width="0.8" opacity="0.7"/>')
    out.append(f'<path d="M{f(left[0][0])},{f(left[0][1])} {catmull(left)}" fill="none" stroke="#2a1420" stroke-width="0.8" opacity="0.6"/>')
    # glints on the water, lengthening toward us
    for x, y, L in ((57, 253, 2), (46, 258, 3), (36, 264, 3), (30, 272, 4), (28, 282, 4), (30, 306, 5), (38, 316, 8), (46, 326, 10), (52, 336, 12)):
        out.append(f'<rect x="{f(x - L / 2)}" y="{y}" width="{L}" height="0.7" rx="0.35" fill="#fff0d8" opacity="0.8"/>')
    return "".join(out)


def land():
    """The barren plain in front of the throne: dusty ground lit from the far
    glow, a few stones and cracks, darker toward us."""
    out = []
    gd = "M18,250 L262,250 L262,342 L18,342Z"
    out.append(ground(gd, "#8a4a48", "#3a1a28", 32, (18, 250, 262, 342), n=170, opacity=0.2))
    # the far plain takes the sky's glow
    out.append(glow_ellipse(140, 252, 130, 12, "#ffb070", 0.35))
    # ridges of dry ground running across, each with a lit lip
    for y, x0, x1, o in ((258, 70, 250, 0.35), (266, 60, 90, 0.3), (266, 200, 258, 0.3), (310, 20, 60, 0.25), (322, 200, 262, 0.25)):
        out.append(f'<path d="M{x0},{y} C{(x0 + x1) / 2},{y - 2} {(x0 + x1) / 2},{y + 1.5} {x1},{y}" fill="none" stroke="#e8a070" stroke-width="0.7" opacity="{o}"/>')
        out.append(f'<path d="M{x0},{y + 1.2} C{(x0 + x1) / 2},{y - 0.8} {(x0 + x1) / 2},{y + 2.7} {x1},{y + 1.2}" fill="none" stroke="#12060e" stroke-width="1.2" opacity="{o}" filter="{blur(0.5)}"/>')
    # the sky's glow lying on the dust by the river's bend, toward us on the left
    out.append(glow_ellipse(60, 318, 46, 14, "#ffb890", 0.22))
    # stones on the plain, lit on their left, with shadows to the right
    for x, y, r in ((72, 318, 3.6), (236, 312, 3), (248, 328, 4.4), (60, 330, 2.4), (222, 262, 1.8), (90, 262, 1.6)):
        out.append(f'<ellipse cx="{f(x + r * 0.9)}" cy="{f(y + r * 0.4)}" rx="{f(r * 1.3)}" ry="{f(r * 0.45)}" fill="#05040c" opacity="0.5" filter="{blur(0.6)}"/>')
        out.append(f'<path d="M{f(x - r)},{f(y + r * 0.3)} C{f(x - r)},{f(y - r * 0.6)} {f(x - r * 0.2)},{f(y - r * 0.8)} {f(x + r * 0.4)},{f(y - r * 0.7)} C{f(x + r)},{f(y - r * 0.5)} {f(x + r * 1.1)},{f(y)} {f(x + r)},{f(y + r * 0.35)}Z" '
                   f'fill="{linear([(0, "#c08a7a"), (1, "#3a1e2a")], 0, 0, 1, 0.4)}"/>')
    return "".join(out)


def scene():
    out = [sky("#120d2e", "#6a2a5a", "#f0905a", 18, 252, 0.5)]
    out.append(horizon_glow(252, "#ffb070", 0.6, 100))
    out.append(starfield(31, 20, 20, 260, 110, 25, big=1))
    out.append(light_beams(140, 250, 24, 250, "#ffd0a0", 0.12, spread=140, rot=-90, seed=3))
    out.append(glow(140, 120, 120, "#ffb070", 0.3))
    out.append(mountains(252, [(30, 100), (64, 70), (226, 110), (256, 80)], linear([(0, "#d06a4a"), (1, "#4a2030")]), GOLD, None,
                         seed=4, spread=0.6, shade=0.45, light="#ffd0a0", mist="#e0806a"))
    out.append(land())
    out.append(river())
    out.append(dais())
    out.append(dais_shadows())
    out.append(throne())
    out.append(footstool())
    # his bulk throws a soft shadow on the throne's back, away from the light
    out.append(f'<path d="M150,96 C172,100 184,130 184,170 C184,190 180,198 170,200 L150,200Z" fill="#12081e" opacity="0.35" filter="{blur(5)}"/>')
    out.append(emperor())
    return "".join(out)
