"""III. The Empress: crowned with twelve stars, seated on a scarlet throne
cushioned in red velvet among ripe wheat; her right hand holds the sceptre
upright, her left rests on her lap, and the heart shield with the sign of
Venus leans against the throne beside her.  Behind, a cypress grove, and on
the right a waterfall pouring from a rocky ledge into a pool.  The light
comes from the upper left: the throne turns a little toward it and shows its
shaded right side."""
import math
import random

from lib import *

# the throne and the figure are drawn in their own frame (head centre at
# (140, 88)), placed on the card by FIG
HX, HY, HH = 140, 88, 23
N = (140, 108)
P = (140, 153)
SW = 16.6
LIGHT = (-0.6, -0.8)
FIG = "translate(134,98) scale(1.05) translate(-140,-88)"


def card(x, y):
    """A point of the figure's frame on the card."""
    return (134 + (x - 140) * 1.05, 98 + (y - 88) * 1.05)


GOWN_LIT = "#fffaf0"
GOWN_DARK = "#5a4232"
# scarlet lacquer of the throne's frame, lit from the left
LACQUER = linear([(0, "#f06a6a"), (0.35, "#cc2e3c"), (0.75, "#8e1628"), (1, "#4e0a18")], 0, 0, 1, 0)
VELVET = linear([(0, "#c02a3a"), (0.45, "#90162a"), (1, "#4a0616")], 0, 0, 1, 0)


def velvet_pattern():
    """A small repeat of gold pomegranates on the velvet, in half-drop rows."""
    pid = uid("pom")
    mot = []
    for cx, cy in ((0, 0), (8, 0), (0, 9), (8, 9), (4, 4.5)):
        mot.append(f'<circle cx="{cx}" cy="{f(cy + 0.3)}" r="1.05" fill="{GOLD}"/>'
                   f'<path d="M{f(cx - 0.7)},{f(cy - 0.6)} L{f(cx - 0.4)},{f(cy - 1.5)} L{f(cx)},{f(cy - 0.8)} L{f(cx + 0.4)},{f(cy - 1.5)} L{f(cx + 0.7)},{f(cy - 0.6)}Z" fill="{GOLD}"/>'
                   f'<path d="M{f(cx - 2.2)},{f(cy + 1.2)} Q{f(cx - 1.6)},{f(cy - 0.6)} {f(cx - 0.9)},{f(cy)}" fill="none" stroke="{GOLD}" stroke-width="0.35"/>'
                   f'<path d="M{f(cx + 2.2)},{f(cy + 1.2)} Q{f(cx + 1.6)},{f(cy - 0.6)} {f(cx + 0.9)},{f(cy)}" fill="none" stroke="{GOLD}" stroke-width="0.35"/>')
    defs_add(f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="8" height="9">{"".join(mot)}</pattern>')
    return f"url(#{pid})"


def velvet(d, pat, k=0.5, seed=1):
    """A velvet-covered surface: the fill, the gold repeat, the nap catching
    the light on the left and falling into shade on the right."""
    out = [shape(d, VELVET, GOLD_DEEP, 0.45)]
    out.append(f'<path d="{d}" fill="{pat}" opacity="{f(k)}"/>')
    out.append(shade(d, "right", 0.45, "#1a0208", 0.55))
    out.append(rim_light(d, "#ffb0a0", "left", 2.2, 0.45))
    return "".join(out)


# --- the grove and the waterfall ------------------------------------------------

def cypress(x, base, h, w, seed, lit_side="left", dark=False):
    """A tall narrow cypress, its lit flank toward the light."""
    top = base - h
    td = (f"M{f(x)},{f(top)} C{f(x + w * 0.5)},{f(top + h * 0.25)} {f(x + w * 0.75)},{f(top + h * 0.7)} {f(x + w * 0.45)},{f(base)} "
          f"L{f(x - w * 0.45)},{f(base)} C{f(x - w * 0.75)},{f(top + h * 0.7)} {f(x - w * 0.5)},{f(top + h * 0.25)} {f(x)},{f(top)}Z")
    g = linear([(0, "#4e8c6a" if not dark else "#34604c"), (0.5, "#2a5a44" if not dark else "#1e4034"), (1, "#10261e")], 0, 0, 1, 0)
    out = [shape(td, g, None)]
    out.append(texture(td, seed, x - w, top, x + w, base, int(h * 0.5), "#b8f0c0", "#06140e", 0.3))
    cp = clip(f'<path d="{td}"/>')
    # tufts of foliage: soft darker scallops across the crown
    rnd = random.Random(seed)
    for i in range(int(h / 9)):
        yy = top + 8 + i * 9 + rnd.uniform(-2, 2)
        out.append(soft(f"M{f(x - w * 0.6)},{f(yy + 2)} Q{f(x)},{f(yy - 2)} {f(x + w * 0.6)},{f(yy + 3)}", "#06140e", 1.2, 0.2, 0.9, cp))
    out.append(rim_light(td, "#ffd8a0", lit_side, 2.4, 0.65))
    return "".join(out)


def rock(pts_, seed, wet=False):
    """A block of rock: a faceted outline, the face toward the upper left lit,
    the rest falling into shade, a few cracks."""
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts_) + "Z"
    xs = [p[0] for p in pts_]
    ys = [p[1] for p in pts_]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    g = linear([(0, "#7e7698"), (0.35, "#4e4866"), (1, "#1c1a2c")], x0, y0, x1, y1, user=True)
    out = [shape(d, g, "#120e1c", 0.5)]
    out.append(texture(d, seed, x0, y0, x1, y1, int((x1 - x0) * (y1 - y0) / 40) + 6, "#e0d8f4", "#000", 0.2))
    cp = clip(f'<path d="{d}"/>')
    rnd = random.Random(seed)
    # cracks: dark seams with a lit lip above
    for _ in range(max(1, int((y1 - y0) / 22))):
        cy = rnd.uniform(y0 + 6, y1 - 4)
        cx = rnd.uniform(x0, x0 + (x1 - x0) * 0.3)
        dd = f"M{f(cx)},{f(cy)} L{f(cx + (x1 - x0) * 0.35)},{f(cy - 2 + rnd.uniform(-1, 1))} L{f(cx + (x1 - x0) * 0.7)},{f(cy + rnd.uniform(-1, 2))}"
        out.append(soft(dd, "#0a0812", 1.8, 0.55, 0.6, cp))
        out.append(f'<g clip-path="{cp}"><path d="{dd}" fill="none" stroke="#d8d0f0" stroke-width="0.5" opacity="0.4" transform="translate(-0.3,-1)"/></g>')
    # the lit upper-left edges
    top = [p for p in pts_]
    edge = []
    for (ax, ay), (bx, by) in zip(top, top[1:] + top[:1]):
        # an edge faces the light when its outward normal points up or left
        nx, ny = (by - ay), -(bx - ax)
        if nx * -0.6 + ny * -0.8 > 0.2 * math.hypot(nx, ny):
            edge.append(f"M{f(ax)},{f(ay)} L{f(bx)},{f(by)}")
    if edge:
        out.append(f'<g clip-path="{cp}"><path d="{" ".join(edge)}" fill="none" stroke="#ffe2c4" stroke-width="2.2" opacity="0.55" filter="{blur_u(0.6)}"/></g>')
        out.append(f'<path d="{" ".join(edge)}" fill="none" stroke="#ffe8cc" stroke-width="0.5" opacity="0.7"/>')
    if wet:
        out.append(f'<ellipse cx="{f(x0 + (x1 - x0) * 0.35)}" cy="{f(y0 + 2)}" rx="{f((x1 - x0) * 0.2)}" ry="0.8" fill="#ffffff" opacity="0.6"/>')
    return "".join(out)


def falls():
    """A rocky ledge among the cypresses on the right; the water pours over
    its lip in a lit, foaming stream into a pool, spray and mist rising where
    it lands."""
    out = []
    # the cliff: blocks of rock stacked behind and beside the fall, each with
    # its upper faces toward the light and its right faces in shade
    for pts_, seed in (
            # the back wall the fall runs down
            ([(204, 240), (206, 200), (209, 160), (208, 134), (214, 118), (224, 112), (236, 113), (246, 106),
              (256, 109), (262, 112), (262, 240)], 31),
            # the ledge: a slab jutting out over the fall
            ([(210, 124), (216, 116.6), (240, 116), (245, 121), (243, 127.4), (232, 129.6), (216, 129.4)], 32),
            # stepped blocks down the left flank
            ([(203, 176), (207, 160), (212, 156), (215, 162), (214, 180), (206, 184)], 33),
            ([(199, 214), (203, 196), (211, 191), (214.6, 198), (214, 216), (204, 220)], 34),
            # and on the right
            ([(241, 170), (245, 150), (258, 146), (262, 150), (262, 178), (244, 182)], 35),
            ([(242.6, 218), (246, 200), (258, 196), (262, 200), (262, 226), (246, 228)], 36)):
        out.append(rock(pts_, seed))
    out.append(grass_tufts(44, 246, 260, 108.4, 3, "#3e7b5c", 3))
    # the pool at the foot of the fall
    pool = "M192,240 C200,234 220,232 238,233 C250,233 258,236 262,238 L262,252 C244,254 212,254 192,250Z"
    out.append(f'<path d="{pool}" fill="{linear([(0, "#6aa6d8"), (0.5, "#2e5a8c"), (1, "#142c4a")])}"/>')
    pc = clip(f'<path d="{pool}"/>')
    for i, (y_, x0, x1) in enumerate(((239, 200, 224), (242.6, 232, 256), (245.6, 204, 230), (248.4, 236, 258))):
        out.append(f'<g clip-path="{pc}"><path d="M{x0},{y_} L{x1},{y_}" stroke="#d8f0ff" stroke-width="0.5" opacity="{f(0.55 - i * 0.08)}"/></g>')
    # the stream: narrow at the lip, bowing out a little and widening as it
    # falls; the near water lit on the left, shaded on the right
    st = ("M219,121 C226,120.2 232,120.2 237,121 C239,126 240,134 240.4,146 C241,172 241.6,204 242.6,238 "
          "L213.6,238 C214.2,204 215,172 215.8,146 C216.4,134 217.4,126 219,121Z")
    out.append(f'<path d="{st}" fill="#d8f0ff" opacity="0.45" filter="{blur_u(2.6)}"/>')
    out.append(f'<path d="{st}" fill="{linear([(0, "#e8f8ff"), (0.35, "#a8d4f4"), (0.75, "#5a94c8"), (1, "#2a5a8e")], 0, 0, 1, 0)}"/>')
    sc = clip(f'<path d="{st}"/>')
    # strands of falling water: long soft streaks of light and of shade
    rnd = random.Random(17)
    out.append(f'<g clip-path="{sc}">')
    for i in range(14):
        t = (i + 0.5) / 14
        xa = 219 + t * 18
        xb = 214 + t * 28
        w = rnd.uniform(0.5, 1.6)
        y0 = 121 + rnd.uniform(0, 18)
        col, op = ("#ffffff", rnd.uniform(0.4, 0.85)) if (i % 3) != 2 else ("#2a5a8a", rnd.uniform(0.14, 0.26))
        if t > 0.7 and col == "#ffffff":
            op *= 0.6
        out.append(f'<path d="M{f(xa)},{f(y0)} C{f(xa + (xb - xa) * 0.2)},{f(y0 + 40)} {f(xb - (xb - xa) * 0.2)},{f(200)} {f(xb)},240" '
                   f'fill="none" stroke="{col}" stroke-width="{f(w)}" opacity="{f(op)}" filter="{blur_u(0.5)}"/>')
    out.append("</g>")
    # the edges of the fall fray into spray as it drops
    for side, x_a, x_b in ((-1, 215.6, 213.2), (1, 240.6, 243)):
        out.append(soft(f"M{f(x_a)},150 C{f(x_a + side * 0.6)},180 {f(x_b)},210 {f(x_b + side * 1.4)},236", "#f0f8ff", 2.6, 0.45, 1.4))
    out.append(embers(41, 210, 160, 246, 232, 18, "#f4fbff", 0.7))
    # the lip: the water bends over the ledge in a bright, glassy roll
    out.append(f'<path d="M218.6,122 C225,119.6 232,119.6 237.4,122" fill="none" stroke="#ffffff" stroke-width="2.2" opacity="0.85" filter="{blur_u(0.7)}"/>')
    out.append('<path d="M219,121.4 C225,119.8 232,119.8 237,121.4" fill="none" stroke="#ffffff" stroke-width="0.6"/>')
    # foam churning where it lands, spray flung up and out, and mist
    for cx, cy, rx, ry, op in ((228, 236, 18, 6, 0.8), (218, 233, 8, 5, 0.7), (238, 232, 9, 6, 0.7), (228, 229, 10, 5, 0.55)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#f4fbff" opacity="{op}" filter="{blur_u(1.6)}"/>')
    out.append(f'<ellipse cx="228" cy="232" rx="30" ry="12" fill="#e8f4ff" opacity="0.35" filter="{blur_u(5)}"/>')
    out.append(f'<ellipse cx="230" cy="214" rx="20" ry="22" fill="#e8f4ff" opacity="0.16" filter="{blur_u(6)}"/>')
    out.append(embers(22, 206, 214, 252, 240, 26, "#f4fbff", 0.8))
    # boulders at the foot, wet and lit on top, the foam washing round them
    out.append(rock([(206, 240), (208, 233), (214, 231), (219, 235), (219, 241)], 37, wet=True))
    out.append(rock([(238, 241), (239, 234), (246, 231), (252, 234), (253, 241)], 38, wet=True))
    for cx, cy, rx in ((218, 240, 6), (239, 240, 5)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="2" fill="#f4fbff" opacity="0.7" filter="{blur_u(1)}"/>')
    out.append(glow_ellipse(228, 238, 34, 8, "#eaf6ff", 0.45))
    return "".join(out)


def grove():
    out = []
    # the far trees, dim and cool
    for x, h, w, sd in ((34, 96, 16, 201), (52, 118, 18, 202), (70, 88, 15, 203), (250, 128, 18, 206)):
        out.append(cypress(x, 238, h, w, sd, "right" if x > 140 else "left", dark=True))
    out.append(falls())
    # the near trees framing the fall
    for x, h, w, sd in ((24, 120, 18, 211), (199, 138, 18, 212), (256, 104, 17, 213)):
        out.append(cypress(x, 242, h, w, sd, "left" if x < 40 else "left"))
    return "".join(out)


# --- the throne ---------------------------------------------------------------------

BACK = ("M101,150 L101,72 C101,64 105,60 111,60 C118,60 122,57 126,53 C131,48 135,46 140,46 "
        "C145,46 149,48 154,53 C158,57 162,60 169,60 C175,60 179,64 179,72 L179,150Z")
PANEL = ("M108,150 L108,78 C108,72 112,68 118,68 C126,68 132,62 140,59.6 C148,62 154,68 162,68 "
         "C168,68 172,72 172,78 L172,150Z")


def scroll(cx, cy, r, sgn, lit=True):
    """A carved gilt volute: a spiral of a turn and a half."""
    ptsl = []
    for i in range(28):
        a = i / 27 * 3 * math.pi
        rr = r * (1 - i / 27 * 0.78)
        ptsl.append((cx + sgn * rr * math.cos(a + math.pi), cy + rr * math.sin(a + math.pi)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ptsl)
    out = [f'<path d="{d}" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.7" stroke-linecap="round"/>']
    out.append(f'<path d="{d}" fill="none" stroke="{GOLD if lit else GOLD_DARK}" stroke-width="0.9" stroke-linecap="round"/>')
    return "".join(out)


def throne(pat):
    """A scarlet throne turned a little toward the light: a tall back with a
    carved crest and a gilt pomegranate at its head, upholstered in red
    velvet; two arms on posts; a plump velvet cushion on the seat; a velvet
    footstool.  Its right side shows as a narrow shaded face."""
    out = []
    # the thickness of the back: the same carved outline pushed back toward
    # the upper right and swept, so its right flank shows as a narrow shaded
    # side and the crest's right shoulder as a lit upper face, both joined to
    # the front of the back
    dx, dy = 5.6, -2.2
    depth = linear([(0, "#b43242"), (0.16, "#8a1a2c"), (0.26, "#5e0e1e"), (1, "#2a0510")], 0, 44, 0, 150, user=True)
    for k in range(8, 0, -1):
        t = k / 8
        out.append(f'<path d="{BACK}" fill="{depth}" transform="translate({f(dx * t)},{f(dy * t)})"/>')
    out.append(f'<path d="{BACK}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.5" transform="translate({f(dx)},{f(dy)})"/>')
    # the edge where the front turns into the side, a thin gilt arris
    out.append(f'<path d="M179,150 L179,72 C179,66.4 176.6,62.6 172.4,60.8" fill="none" stroke="{GOLD_DARK}" stroke-width="0.5" transform="translate(0.5,-0.2)"/>')
    out.append(shape(BACK, LACQUER, GOLD_DARK, 0.6))
    out.append(texture(BACK, 73, 101, 46, 179, 150, 40, "#ffffff", "#000", 0.08))
    out.append(rim_light(BACK, "#ffe0c0", "left", 2.6, 0.7))
    out.append(rim_light(BACK, "#ffe0c0", "top", 2, 0.5))
    # a gilt bead round the crest
    out.append(f'<path d="M104,72 C104,66 107,63 112,63 C119,63 123,60 127.6,55.6 C132,51.4 136,49.4 140,49.4 C144,49.4 148,51.4 152.4,55.6 C157,60 161,63 168,63 C173,63 176,66 176,72" '
               f'fill="none" stroke="{GOLD}" stroke-width="0.9" opacity="0.85"/>')
    # the upholstered panel
    out.append(velvet(PANEL, pat, 0.5, 3))
    # her shadow falls on the panel to the right, and the seat's shade at its foot
    pc = clip(f'<path d="{PANEL}"/>')
    out.append(f'<g clip-path="{pc}"><path d="M150,74 C162,76 168,90 166,104 C172,110 176,118 176,130 L176,152 L152,152 C154,128 156,112 150,100Z" fill="#12020a" opacity="0.4" filter="{blur_u(2.6)}"/>'
               f'<rect x="100" y="136" width="80" height="16" fill="{linear([(0, "#12020a", 0), (1, "#12020a", 0.5)])}"/></g>')
    out.append(f'<path d="{PANEL}" fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
    out.append(f'<path d="{PANEL}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.35" opacity="0.6" transform="translate(-0.4,-0.4)"/>')
    # volutes at the shoulders of the crest and the pomegranate finial
    out.append(scroll(108, 64.4, 4.2, 1))
    out.append(scroll(172, 64.4, 4.2, -1, False))
    out.append(glow(140, 40, 10, GOLD_LIGHT, 0.4))
    out.append(f'<circle cx="140" cy="41" r="4.6" fill="{radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0.35, 0.35, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(shape("M137,37.4 L137.6,34 L139,36 L140,33.2 L141,36 L142.4,34 L143,37.4Z", gold_v(), GOLD_DEEP, 0.35))
    out.append('<circle cx="138.6" cy="39.6" r="1.2" fill="#fff6d8" opacity="0.8"/>')
    out.append(shape("M137,45.2 L143,45.2 L144,47.2 L136,47.2Z", gold_v(), GOLD_DEEP, 0.35))
    # the front of the seat below the cushion, a gilt-framed panel
    apron = "M100,160 L180,160 L180,222 L100,222Z"
    out.append(shape(apron, LACQUER, GOLD_DARK, 0.5))
    out.append(shade(apron, "bottom", 0.45, "#1a0208", 0.7))
    out.append(f'<path d="M106,166 L174,166 L174,216 L106,216Z" fill="none" stroke="{GOLD}" stroke-width="0.7" opacity="0.8"/>')
    # the cushion on the seat: its top slopes back, its front face rounded,
    # with a gold cord along the edge and tassels at the corners
    cush = ("M101.6,147.6 C101,144 104,142.4 110,142.4 L170,142.4 C176,142.4 179,144 178.4,147.6 "
            "L179.6,157.6 C180,161.6 177,163 170,163 L110,163 C103,163 100,161.6 100.4,157.6Z")
    out.append(velvet(cush, pat, 0.45, 4))
    ctop = "M101.6,147.6 C101,144 104,142.4 110,142.4 L170,142.4 C176,142.4 179,144 178.4,147.6 C160,149.6 120,149.6 101.6,147.6Z"
    out.append(f'<path d="{ctop}" fill="#ff9a90" opacity="0.22"/>')
    out.append(f'<path d="M101.6,147.6 C120,149.6 160,149.6 178.4,147.6" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.4"/>'
               f'<path d="M101.6,147.6 C120,149.6 160,149.6 178.4,147.6" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(soft("M104,161 C120,163 160,163 176,161", "#12020a", 2.4, 0.5, 1.2))
    for tx, lit in ((101, True), (179, False)):
        out.append(f'<path d="M{tx},158 L{tx},161" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
        out.append(shape(f"M{tx},160.4 C{tx - 1.8},162.4 {tx - 2.2},165 {tx - 2.2},167 L{tx + 2.2},167 C{tx + 2.2},165 {tx + 1.8},162.4 {tx},160.4Z",
                         gold_v() if lit else linear([(0, GOLD), (1, GOLD_DEEP)]), GOLD_DEEP, 0.3))
    # the arms: a post and a rolled rest at each side; the left in the light,
    # the right turned away and showing its shaded side face
    for x0, x1, lit in ((84, 104, True), (176, 196, False)):
        pd = f"M{x0 + 2},138 L{x1 - 2},138 L{x1 - 1},224 L{x0 + 1},224Z"
        post = LACQUER if lit else linear([(0, "#b02436"), (0.5, "#7a1224"), (1, "#3e0812")], 0, 0, 1, 0)
        roll = (f"M{x0},132 C{x0},127.6 {x0 + 3},126 {x0 + 7},126 L{x1 - 7},126 C{x1 - 3},126 {x1},127.6 {x1},132 "
                f"L{x1},136 C{x1},139.4 {x1 - 3},141 {x1 - 7},141 L{x0 + 7},141 C{x0 + 3},141 {x0},139.4 {x0},136Z")
        if not lit:
            # the arm's depth: the rest and the post swept back toward the
            # upper right, the top of the rolled rest catching the light and
            # the post's flank falling into shade
            adx, ady = 6.4, -2.4
            depth = linear([(0, "#c0404e"), (0.05, "#8e1c2e"), (0.16, "#520c1c"), (0.2, "#440a18"), (1, "#1e030a")], 0, 123, 0, 224, user=True)
            for k in range(8, 0, -1):
                t = k / 8
                out.append(f'<g transform="translate({f(adx * t)},{f(ady * t)})"><path d="{roll}" fill="{depth}"/><path d="{pd}" fill="{depth}"/></g>')
            out.append(f'<g transform="translate({f(adx)},{f(ady)})" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.4"><path d="{roll}"/><path d="M{x1 - 1},141 L{x1 - 1},224"/></g>')
            # the velvet of the rest runs back along its top
            out.append(f'<path d="M{x1 - 7},126 L{f(x1 - 7 + adx)},{f(126 + ady)} C{f(x1 - 3 + adx)},{f(126 + ady)} {f(x1 + adx)},{f(127.6 + ady)} {f(x1 + adx)},{f(132 + ady)} L{x1},132 C{x1},127.6 {x1 - 3},126 {x1 - 7},126Z" fill="{pat}" opacity="0.25"/>')
            # a gilt bead down the back corner of the post
            out.append(f'<path d="M{f(x1 - 1 + adx)},{f(140 + ady)} L{f(x1 - 1 + adx)},{f(224 + ady)}" stroke="{GOLD_DARK}" stroke-width="0.4" opacity="0.6"/>')
        out.append(shape(pd, post, GOLD_DARK, 0.5))
        out.append(texture(pd, x0, x0, 138, x1, 224, 20, "#ffffff", "#000", 0.08))
        out.append(f'<path d="M{x0 + 4.6},150 L{x1 - 4.6},150 L{x1 - 4.6},214 L{x0 + 4.6},214Z" fill="none" stroke="{GOLD if lit else GOLD_DARK}" stroke-width="0.6" opacity="0.8"/>')
        # a carved gilt leaf down the middle of the post
        cx_ = (x0 + x1) / 2
        out.append(shape(f"M{cx_},156 C{cx_ + 3.4},166 {cx_ + 3.4},196 {cx_},206 C{cx_ - 3.4},196 {cx_ - 3.4},166 {cx_},156Z",
                         gold_v() if lit else GOLD_DARK, GOLD_DEEP, 0.35))
        out.append(f'<path d="M{cx_},158 L{cx_},204" stroke="{GOLD_DEEP}" stroke-width="0.4" opacity="0.7"/>')
        # the rest, a velvet-covered roll seen end on, a gilt rosette on its end
        if lit:
            out.append(velvet(roll, pat, 0.45))
        else:
            out.append(shape(roll, linear([(0, "#9a1a2c"), (1, "#3e0614")], 0, 0, 1, 0), GOLD_DEEP, 0.45))
            out.append(f'<path d="{roll}" fill="{pat}" opacity="0.3"/>')
        out.append(f'<circle cx="{cx_}" cy="133.5" r="3.4" fill="{gold_v() if lit else GOLD_DARK}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        out.append(f'<circle cx="{cx_}" cy="133.5" r="1.4" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
        if lit:
            out.append(f'<circle cx="{cx_ - 1.1}" cy="132.4" r="0.9" fill="#fff6d8" opacity="0.85"/>')
            out.append(rim_light(pd, "#ffe6c8", "left", 2.2, 0.55))
        # a gilt ball foot
        out.append(f'<ellipse cx="{cx_}" cy="227" rx="{f((x1 - x0) * 0.42)}" ry="3.6" fill="{gold_v() if lit else GOLD_DARK}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    # the footstool: a low gilt frame with a velvet cushion
    fs = "M108,219.6 C108,217.8 110,217 113,217 L167,217 C170,217 172,217.8 172,219.6 L173,225 C173,227 171,228 168,228 L112,228 C109,228 107,227 107,225Z"
    out.append(velvet(fs, pat, 0.45))
    out.append(f'<path d="M107.4,222.4 C125,224 155,224 172.6,222.4" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(shape("M106,228 L174,228 L175,231 L105,231Z", gold_v(), GOLD_DEEP, 0.4))
    return "".join(out)


# --- what she holds ----------------------------------------------------------------

def sceptre(gx, top, bottom):
    """A gold sceptre: the rod, an orb with a small cross at its head, a
    collar above the fist and a knob at its foot."""
    out = [glow(gx, top + 4, 14, GOLD_LIGHT, 0.45)]
    out.append(f'<rect x="{f(gx - 1.3)}" y="{f(top + 6)}" width="2.6" height="{f(bottom - top - 6)}" rx="1" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    for yy in (top + 14, top + 26):
        out.append(f'<rect x="{f(gx - 2)}" y="{f(yy)}" width="4" height="1.6" rx="0.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="{f(gx)}" cy="{f(bottom + 1.4)}" r="2.4" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    out.append(f'<circle cx="{f(gx)}" cy="{f(top + 2.5)}" r="4.6" fill="{radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0.35, 0.35, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
    out.append(f'<path d="M{f(gx - 4.6)},{f(top + 2.5)} Q{f(gx)},{f(top + 4.4)} {f(gx + 4.6)},{f(top + 2.5)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(f'<circle cx="{f(gx - 1.5)}" cy="{f(top + 1)}" r="1.2" fill="#fff8e0" opacity="0.9"/>')
    out.append(f'<rect x="{f(gx - 0.7)}" y="{f(top - 6)}" width="1.4" height="4.4" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>'
               f'<rect x="{f(gx - 2.4)}" y="{f(top - 4.8)}" width="4.8" height="1.3" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    return "".join(out)


def shield(x, y, s):
    """The heart-shaped shield, gold with the sign of Venus raised on it, its
    point resting on the ground and its top leaning on the throne."""
    out = []
    d = (f"M{x},{f(y + 30 * s)} C{f(x - 9 * s)},{f(y + 22 * s)} {f(x - 16 * s)},{f(y + 14 * s)} {f(x - 16 * s)},{f(y + 7 * s)} "
         f"C{f(x - 16 * s)},{f(y + 1 * s)} {f(x - 12 * s)},{f(y - 2 * s)} {f(x - 7.6 * s)},{f(y - 2 * s)} "
         f"C{f(x - 3.6 * s)},{f(y - 2 * s)} {f(x - 1 * s)},{f(y)} {x},{f(y + 3 * s)} "
         f"C{f(x + 1 * s)},{f(y)} {f(x + 3.6 * s)},{f(y - 2 * s)} {f(x + 7.6 * s)},{f(y - 2 * s)} "
         f"C{f(x + 12 * s)},{f(y - 2 * s)} {f(x + 16 * s)},{f(y + 1 * s)} {f(x + 16 * s)},{f(y + 7 * s)} "
         f"C{f(x + 16 * s)},{f(y + 14 * s)} {f(x + 9 * s)},{f(y + 22 * s)} {x},{f(y + 30 * s)}Z")
    out.append(shape(d, linear([(0, GOLD_LIGHT), (0.4, GOLD), (1, GOLD_DEEP)], 0, 0, 1, 1), GOLD_DEEP, 0.7))
    cp = clip(f'<path d="{d}"/>')
    # a raised rim and a field a shade darker within it
    inner = f'<path d="{d}" fill="none" stroke="{GOLD_DEEP}" stroke-width="{f(1.2 * s)}" opacity="0.5" transform="translate({x},{f(y + 10 * s)}) scale(0.82) translate({-x},{f(-(y + 10 * s))})"/>'
    out.append(f'<g clip-path="{cp}">{inner}</g>')
    out.append(f'<path d="{d}" fill="{linear([(0, "#3a2a10", 0), (0.55, "#3a2a10", 0), (1, "#3a2a10", 0.45)], 0, 0, 1, 0)}"/>')
    out.append(rim_light(d, "#fff6d8", "left", 2, 0.8))
    # the sign of Venus: a ring over a cross, embossed (shadow below right, light above left)
    cy = y + 9 * s
    r = 4.6 * s
    sign = (f'<circle cx="{x}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke-width="{f(1.5 * s)}"/>'
            f'<path d="M{x},{f(cy + r)} L{x},{f(cy + r + 8 * s)} M{f(x - 3.6 * s)},{f(cy + r + 4 * s)} L{f(x + 3.6 * s)},{f(cy + r + 4 * s)}" stroke-width="{f(1.5 * s)}" stroke-linecap="round"/>')
    out.append(f'<g stroke="#2a1a06" fill="none" opacity="0.55" transform="translate(0.5,0.6)">{sign}</g>')
    out.append(f'<g stroke="{GOLD_LIGHT}" fill="none" opacity="0.9" transform="translate(-0.35,-0.35)">{sign}</g>')
    out.append(f'<g stroke="{GOLD_DARK}" fill="none">{sign}</g>')
    out.append(f'<ellipse cx="{f(x - 8 * s)}" cy="{f(y + 3 * s)}" rx="{f(3 * s)}" ry="{f(1.6 * s)}" fill="#fffbe8" opacity="0.6" transform="rotate(-30 {f(x - 8 * s)} {f(y + 3 * s)})"/>')
    return "".join(out)


# --- the Empress -------------------------------------------------------------------

# the gown below the waist: over the thighs to the two knees, down the shins
# and out to a hem lying on the footstool
HEM = ("M105.6,217.6 C109.6,216.8 112.6,217.8 115.6,217 C118.6,216.4 120.4,216.2 122.4,214.8 "
       "C124.2,213.2 125.6,212 127.8,212 C130.6,212 131.8,214.8 134.4,215.8 "
       "C137.6,216.8 141.6,216.4 145,215.4 C147.8,214.4 149.8,212.2 152.8,212.4 "
       "C155.6,212.6 156.6,215 159.4,216 C162.6,217 165.6,216.2 168.4,217 C170.6,217.6 172.6,217.6 174.4,217")
DRESS = ("M124.5,141 C120.4,146.6 115.2,152.4 112.4,157.4 C110.8,160.4 110.6,163.6 111.2,166.4 "
         "C110.2,178 109,190 107.8,201 C107,207 106.4,212 105.6,217.6 "
         + HEM[len("M105.6,217.6 "):] +
         " C173.6,212 172.8,206 172.2,200 C171,189 170,176 169,164.6 "
         "C169.8,161.8 169.4,158.6 168,156 C165.4,151.4 160.4,146.4 155.5,141Z")
KNEE_L = (120.6, 159.6)
KNEE_R = (158.8, 157.8)


def pomegranate(x, y, s, rot=0):
    """A pomegranate embroidered on the gown: the fruit, its crown and a leaf."""
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">'
            f'<path d="M0,-2.6 C1.8,-2.6 2.8,-1.2 2.8,0.4 C2.8,2.2 1.4,3 0,3 C-1.4,3 -2.8,2.2 -2.8,0.4 C-2.8,-1.2 -1.8,-2.6 0,-2.6Z" fill="#b4404e" stroke="{GOLD_DARK}" stroke-width="0.45"/>'
            f'<path d="M-0.9,-2.4 L-1.1,-3.6 L-0.3,-3 L0,-3.9 L0.3,-3 L1.1,-3.6 L0.9,-2.4Z" fill="{GOLD}"/>'
            f'<ellipse cx="-0.9" cy="-0.6" rx="0.8" ry="0.5" fill="#ff9aa0" opacity="0.7"/>'
            f'<path d="M2.4,-1.6 C4.2,-3.6 5.8,-3.2 6.4,-2.6 C5.4,-1.2 3.8,-0.8 2.4,-1.6Z" fill="{LEAF}" stroke="{GREEN_DARK}" stroke-width="0.2"/>'
            "</g>")


def lower_body_shoes():
    """Gold slippers under the hem and the shadow they throw on the stool."""
    shoe = linear([(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DEEP)])
    out = [f'<ellipse cx="140" cy="219.4" rx="30" ry="2" fill="#1a0208" opacity="0.55" filter="{blur_u(1)}"/>']
    out.append(foot_shaped((127.6, 213.6), -1, 14.4, 0, 1, "shoe", shoe, GOLD_DEEP, view="front"))
    out.append(foot_shaped((152.8, 213.4), 1, 14, 0, 1, "shoe", shoe, GOLD_DEEP, view="front"))
    return "".join(out)


def lower_body():
    """Seated: the gown drawn over the thighs and knees, slung between them
    and falling from each knee to the feet in long folds; pomegranates
    embroidered over it; lit from the upper left."""
    out = []
    sk = linear([(0, "#fffdf6"), (0.4, "#f2e8d6"), (0.8, "#c8b89c"), (1, "#8a765c")], 0, 0, 1, 0)
    out.append(shape(DRESS, sk, GOLD_DARK, 0.6))
    cs = clip(f'<path d="{DRESS}"/>')
    out.append(f'<g clip-path="{cs}">')
    # the embroidered fruit, following the cloth
    for x, y, r in ((119, 151, -20), (140, 150, 0), (159, 153, 15), (126, 176, -4), (154, 174, 4),
                    (115, 196, -6), (140, 190, 0), (164, 196, 6), (127, 209, -2), (152, 207, 2)):
        out.append(pomegranate(x, y, 0.6, r))
    # the lap faces the light: lighter than the hanging cloth
    lapd = ("M122,141 L158,141 C163,147 167,152 168,157 C164,162 156,163 151,161 C146,164.4 134,165.4 129,162.6 "
            "C123,165 115,164 112,159 C115,152 119,146 122,141Z")
    out.append(f'<path d="{lapd}" fill="{linear([(0, "#ffffff", 0.5), (0.45, "#fffaf0", 0.3), (1, "#fff0e0", 0.05)], 0, 0, 1, 0)}" filter="{blur_u(1.6)}"/>')
    # the body sinks into the cloth where the thighs leave the hips
    out.append(f'<path d="M122,139 C132,143 148,143 158,139 L158,143 C148,147.4 132,147.4 122,143Z" fill="{GOWN_DARK}" opacity="0.3" filter="{blur_u(1.6)}"/>')
    # the core shadow between the thighs, down into the dip
    out.append(f'<path d="M137.4,146 L142.6,146 C144.6,152 146.6,157 148,161.6 C144,164.8 136,164.8 132,162.4 C134,156 135.6,151 137.4,146Z" fill="{GOWN_DARK}" opacity="0.36" filter="{blur_u(1.8)}"/>')
    # the knee tops, the near (left) one catching the most light
    kx, ky = KNEE_L
    out.append(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="8.6" ry="5.4" fill="#ffffff" opacity="0.55" filter="{blur_u(2)}"/>')
    kx, ky = KNEE_R
    out.append(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="7.4" ry="4.6" fill="#ffffff" opacity="0.25" filter="{blur_u(2)}"/>')
    # folds pulled from the hips over the thighs
    out.append(soft("M124.6,144 C121,149 117.6,153.6 115,158", GOWN_DARK, 1.8, 0.28, 0.8))
    out.append(soft("M155.6,144 C159.4,149 162.6,153 165,157", GOWN_DARK, 1.8, 0.36, 0.8))
    # the cloth slung from knee to knee
    out.append(soft("M128,161.4 C133,164 137.4,164.8 141,164.6 C144.6,164.2 148,162.6 151,160.4", "#ffffff", 1.6, 0.4, 0.9))
    out.append(soft("M129,164.6 C134,167.4 138.4,168.2 142,167.8 C145.6,167.2 148.6,165.4 151.2,163.2", GOWN_DARK, 4.2, 0.4, 2.2))
    # the knees turn down: a faint shade under each
    out.append(f'<path d="M110,166 C116,167.6 124,167.6 130,166 C129,174 125,179 120,180 C115,179 111,174 110,166Z" fill="{GOWN_DARK}" opacity="0.32" filter="{blur_u(3.4)}"/>')
    out.append(f'<path d="M150,164.6 C156,166 163,166 169.6,164.6 C169.6,172 166,177 160,178 C155,177 151,172 150,164.6Z" fill="{GOWN_DARK}" opacity="0.42" filter="{blur_u(3.4)}"/>')
    # the hollow between the shins down to the hem
    hol = linear([(0, GOWN_DARK, 0), (0.18, GOWN_DARK, 0.48), (1, GOWN_DARK, 0.55)], 0, 0, 0, 1)
    out.append(f'<path d="M135.6,166 C139,167 142.4,167 146.4,166 C145.6,182 145,198 145.6,215 C142,216.6 138,216.6 134.6,215.8 C135.6,200 136,184 135.6,166Z" fill="{hol}" filter="{blur_u(2.4)}"/>')
    # folds hanging from each knee to the hem, each its own width and run
    lfolds = [("M119.4,163.6 C115.4,172 111.8,192 109.4,216", 1.5, 0.6, 2.2),
              ("M123.4,166.4 C121,176 117.8,196 115.8,216", 3.6, 0.45, 4.6),
              ("M125.4,168.6 C124.6,178 124.4,190 124.8,200", 1.2, 0.5, 1.8),
              ("M127.6,186 C127.2,196 126.6,205 126,212.2", 1, 0.4, 1.6),
              ("M131.4,172 C132.4,186 132.2,202 132.6,215", 2, 0.36, 2.8),
              ("M149.2,171 C148.2,186 148.8,202 148.2,213.6", 1.2, 0.28, 2),
              ("M153.6,165 C156.2,176 158.4,196 160,214.4", 2.8, 0.3, 3.6),
              ("M158.6,162.6 C163,170 165.8,192 167.4,216", 1.3, 0.26, 2.4)]
    out.append(hanging_folds(lfolds, "#ffffff", GOWN_DARK, 0.46))
    out.append(soft("M114.6,163.6 C112.6,168 111,173 110.2,178", GOWN_DARK, 1.3, 0.26, 0.7))
    out.append(soft("M163.4,161.6 C166,166 167.6,171 168.4,176", GOWN_DARK, 1.4, 0.3, 0.7))
    for x_, k in ((110, 0.4), (117.4, 0.34), (166, 0.26)):
        out.append(soft(f"M{f(x_ - 2.4)},216.2 L{f(x_)},213 L{f(x_ + 2.6)},216.4", GOWN_DARK, 1.2, k, 0.5))
    # the shaded right side of the gown, away from the light
    out.append(shade(DRESS, "right", 0.35, "#3a2418", 0.45))
    out.append("</g>")
    out.append(rim_light(DRESS, "#fff0d0", "left", 2.2, 0.7))
    out.append(f'<path d="{HEM}" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.2"/>')
    out.append(f'<path d="{HEM}" fill="none" stroke="{GOLD}" stroke-width="1.2"/>')
    return "".join(out)


def empress():
    out = []
    out.append(hair_back(HX, HY, HH, "long", HAIR_BLOND, 0.75))
    out.append(lower_body_shoes())
    gown = linear([(0, "#fffdf6"), (0.5, "#efe4d0"), (1, "#9a8468")], 0, 0, 1, 0)
    t, j = torso(N, P, SW, gown, female=True, line=GOLD_DARK, lw=0.6, light=LIGHT, dark="#4a3a30", k_dark=0.34, cut=1.0)
    out.append(t)
    # the square neckline edged in gold and a pomegranate on the breast
    out.append(f'<path d="M131.4,109.6 L133.6,117.4 L146.4,117.4 L148.6,109.6" fill="none" stroke="{GOLD}" stroke-width="1"/>')
    out.append(pomegranate(140, 124, 0.62))
    out.append(pomegranate(130.6, 129, 0.5, -8))
    out.append(pomegranate(149.4, 129, 0.5, 8))
    # the girdle at the waist
    out.append(shape("M125.6,134.6 C132,137 148,137 154.4,134.6 L155,139 C148,141.6 132,141.6 125,139Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(lower_body())
    # her left hand rests on her lap, the elbow by her side
    sleeve = linear([(0, "#fffdf6"), (0.55, "#ece0ca"), (1, "#9a8468")], 0, 0, 1, 0)
    out.append(arm(j["sr"], (167, 136), (158, 151), 7.4, light=LIGHT, sleeve=sleeve, sleeve_to=0.8, sleeve_k=1.3,
                   cuff=GOLD, sleeve_light="#fff6e4", hand_pose="open", hand_s=1.55, hand_bend=8, hand_mirror=True))
    # the sceptre arm: the elbow on the arm of the throne, the forearm raised,
    # the fist round the rod
    gx, ftop = 112.6, 110.0
    wrist = (gx - 6.4, ftop + 12.8)
    out.append(arm(j["sl"], (103, 135), wrist, 7.4, light=LIGHT, sleeve=sleeve, sleeve_to=0.75, sleeve_k=1.3,
                   cuff=GOLD, sleeve_light="#fff6e4", hand_=False))
    out.append(sceptre(gx, 75, 128))
    out.append(front_fist(gx, ftop))
    # head
    out.append(neck_shaped((HX, HY), HH, N, 7.2, light=LIGHT))
    for i in range(11):
        a = math.radians(25 + i * 13)
        out.append(f'<circle cx="{f(HX + 9.4 * math.cos(a))}" cy="{f(HY + 17 + 4.6 * math.sin(a))}" r="0.95" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.2"/>')
    out.append(face(HX, HY, HH, "front", "open", jaw="broad", nose="short", mouth=1.05, full=1.3))
    out.append(hair_front(HX, HY, HH, "part", HAIR_BLOND))
    # myrtle wreath
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        out.append(leaf(HX + 10.4 * math.cos(a), HY - 1 + 8.8 * math.sin(a), 4.2, 1.7, math.degrees(a) + 90, LEAF, GREEN_DARK))
    # the crown of twelve stars, in an arc over her head
    for i in range(12):
        a = math.radians(195 + i * (150 / 11))
        x = HX + 21 * math.cos(a)
        y = HY - 6 + 19 * math.sin(a)
        out.append(glow(x, y, 6, GOLD_LIGHT, 0.6))
        out.append(bloom(f'<path d="{star_path(x, y, 3.3, 1.25, 6)}" fill="#fff8e0" stroke="{GOLD_DARK}" stroke-width="0.2"/>', 1.0, 0.8))
    return "".join(out)


# --- the wheat -------------------------------------------------------------------

# the field lies on the ground plane: a row at depth z stands on y = FH + FC / z
# and its stalks are FK times its height above the field's horizon
FH, FC, FK = 238.0, 134.0, 0.42
EAR_LIT = "#fce09a"
EAR_MID = "#cc9634"
EAR_DARK = "#7a4a16"
STALK = "#a87a32"
FIELD_SHADE = "#2a1606"
HAZE = "#f0b888"


def _lens(p, q, b):
    """A grain: a pointed oval from p to q, b wide at its middle."""
    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / n * b, dx / n * b
    return (f"M{f(p[0])},{f(p[1])} Q{f(mx + nx)},{f(my + ny)} {f(q[0])},{f(q[1])} "
            f"Q{f(mx - nx)},{f(my - ny)} {f(p[0])},{f(p[1])}Z")


def ear(x, yb, h, lean, nod, rnd):
    """One stalk of ripe wheat standing at (x, yb), h tall: the stalk, and the
    ear at its head nodding a little, built of paired grains with their
    whiskers.  Returns path data by tone: (stalk, dark grains, lit grains,
    whiskers, stalk width)."""
    L = h * 0.3
    W = h * 0.054
    # the stalk bends slightly; the ear carries on from its top, nodding
    hx, hy = x + lean * (h - L), yb - (h - L)
    cx_, cy_ = x + lean * (h - L) * 0.2, yb - (h - L) * 0.6
    stalk = f"M{f(x)},{f(yb)} Q{f(cx_)},{f(cy_)} {f(hx)},{f(hy)}"
    a = math.atan2(hx - cx_, -(hy - cy_)) + nod
    ux, uy = math.sin(a), -math.cos(a)
    vx, vy = -uy, ux

    def P(u, v):
        return (hx + ux * u + vx * v, hy + uy * u + vy * v)

    dark, lit, wh = [], [], []
    if h < 7:
        # far off the ear is only a short bright dash on its stalk
        return stalk, "", f"M{f(hx)},{f(hy)} L{f(hx + ux * L)},{f(hy + uy * L)}", "", 0
    if h < 22:
        # middle distance: a spindle, its shaded half and its lit half
        dark.append(_lens(P(-L * 0.05, 0), P(L, 0), W * 1.25))
        lit.append(_lens(P(0, -W * 0.35), P(L * 0.92, -W * 0.2), W * 0.6))
        if h > 14:
            wh.append(f"M{f(P(L, 0)[0])},{f(P(L, 0)[1])} L{f(P(L * 1.45, -W * 0.3)[0])},{f(P(L * 1.45, -W * 0.3)[1])}")
        return stalk, "".join(dark), "".join(lit), "".join(wh), 1
    # near: paired grains up the ear, smaller toward the tip, each with a whisker
    m = max(3, min(8, int(h / 8.5)))
    for j in range(m):
        u = L * (j + 0.3) / m
        g = L / m * 1.9 * (1 - 0.35 * j / m)
        w_ = W * (1 - 0.3 * j / m)
        for sg in (-1, 1):
            u0 = u + (0.5 * L / m if sg > 0 else 0)
            p0 = P(u0, sg * w_ * 0.15)
            p1 = P(u0 + g * 0.85, sg * w_ * 1.05)
            (lit if sg < 0 else dark).append(_lens(p0, p1, g * 0.3))
            tip = P(u0 + g * 0.85 + L * (0.45 + 0.1 * rnd.random()), sg * w_ * (1.6 + 0.8 * j / m))
            wh.append(f"M{f(p1[0])},{f(p1[1])} L{f(tip[0])},{f(tip[1])}")
    top = P(L * 1.05, 0)
    lit.append(_lens(P(L * 0.82, 0), top, W * 0.4))
    wh.append(f"M{f(top[0])},{f(top[1])} L{f(P(L * 1.6, 0)[0])},{f(P(L * 1.6, 0)[1])}")
    return stalk, "".join(dark), "".join(lit), "".join(wh), 2


def swell(x):
    """The gentle rise and fall of the ground under the far rows."""
    return 1.6 * math.sin(x * 0.031 + 1.2) + 0.8 * math.sin(x * 0.074 + 0.4)


def wheat_field():
    """The ripe field in front of the throne, seen down its rows: the far rows
    a hazy golden nap at the throne's feet, the near ones tall ears grain by
    grain; the evening light from the left on the heads of every row and the
    shade gathering between them."""
    out = []
    rnd = random.Random(8)
    # the rows: each nearer one a fixed step larger, from a golden nap at the
    # throne's feet to ears the size of a hand across the foot of the card
    nrows = 14
    ys = [FH + 12.0 * (FC * 1.27 / 12.0) ** (i / (nrows - 1)) for i in range(nrows)]
    tops = [y - FK * (y - FH) * 0.74 for y in ys]
    tops.append(360.0)
    # where the meadow meets the far edge of the field the ears blur into a
    # warm haze
    out.append(f'<path d="M10,{f(ys[0] - 3)} ' + " ".join(f"L{x},{f(ys[0] - 4 + swell(x))}" for x in range(10, 274, 8)) +
               f' L270,{f(ys[0] + 4)} L10,{f(ys[0] + 4)}Z" fill="{mix(EAR_MID, HAZE, 0.45)}" opacity="0.8" filter="{blur_u(1.2)}"/>')
    for i, yb in enumerate(ys):
        h0 = FK * (yb - FH)
        near = (yb - FH) / (ys[-1] - FH)
        haze = (1 - near) ** 2 * 0.55
        lit_c = mix(EAR_LIT, HAZE, haze * 0.6)
        mid_c = mix(EAR_MID, HAZE, haze)
        dark_c = mix(EAR_DARK, HAZE, haze * 0.9)
        stalk_c = mix(STALK, HAZE, haze)
        # the row's mass: the heads lit at its top, the stalks sinking into
        # the shade where the next row stands in front of them
        y0, y1 = tops[i], tops[i + 1]
        amp = min(0.8, h0 * 0.03)
        ph = rnd.uniform(0, 6.28)
        edge = " ".join(f"L{f(x)},{f(y0 + swell(x) + amp * math.sin(x * 0.09 + ph) + amp * 0.6 * math.sin(x * 0.23 + ph * 2))}" for x in range(10, 274, 6))
        band = f"M10,{f(y0 + 2)} {edge} L270,{f(max(y1, y0 + 2) + 4)} L270,346 L10,346Z"
        g = linear([(0, mix(dark_c, FIELD_SHADE, 0.2)), (0.3, mix(dark_c, FIELD_SHADE, 0.45)), (1, mix(FIELD_SHADE, HAZE, haze * 0.5))],
                   0, y0 - 1, 0, max(y1, y0 + 3) + 2, user=True)
        out.append(f'<path d="{band}" fill="{g}"/>')
        # the ears, scattered along the row, the nearer of them drawn last
        sp = max(1.2, 0.1 * h0)
        gap = (ys[i + 1] - yb) if i + 1 < nrows else 30
        ears = []
        x = 8 + rnd.uniform(0, sp)
        while x < 272:
            ears.append((yb + swell(x) + rnd.uniform(-0.3, 0.3) * gap, x + rnd.uniform(-0.4, 0.4) * sp,
                         h0 * (rnd.uniform(0.86, 1.1) if i > 1 else rnd.uniform(0.7, 1.8)), rnd.uniform(-0.08, 0.1), rnd.uniform(-0.12, 0.3)))
            x += sp * rnd.uniform(0.7, 1.3)
        ears.sort()
        # light falls from the left: heads on the left of the card brightest
        sw = max(0.25, h0 * 0.012)
        if h0 < 30:
            st, dk, lt, wh = [], [], [], []
            for yy, xx, hh, lean, nod in ears:
                a_, b_, c_, d_, kind = ear(xx, yy, hh, lean, nod, rnd)
                st.append(a_)
                dk.append(b_)
                lt.append(c_)
                wh.append(d_)
            if h0 >= 7:
                out.append(f'<path d="{"".join(st)}" fill="none" stroke="{stalk_c}" stroke-width="{f(sw)}" opacity="0.8"/>')
                out.append(f'<path d="{"".join(dk)}" fill="{mid_c}"/>')
                out.append(f'<path d="{"".join(lt)}" fill="{lit_c}" opacity="0.9"/>')
                if any(wh):
                    out.append(f'<path d="{"".join(wh)}" fill="none" stroke="{lit_c}" stroke-width="0.25" opacity="0.55"/>')
            else:
                out.append(f'<path d="{"".join(lt)}" fill="none" stroke="{lit_c}" stroke-width="{f(max(0.5, h0 * 0.12))}" stroke-linecap="round" opacity="0.75"/>')
        else:
            for yy, xx, hh, lean, nod in ears:
                a_, b_, c_, d_, kind = ear(xx, yy, hh, lean, nod, rnd)
                k = max(0.0, min(1.0, (xx - 18) / 244))
                lc = mix(lit_c, mid_c, k * 0.45)
                out.append(f'<path d="{a_}" fill="none" stroke="{stalk_c}" stroke-width="{f(sw)}"/>'
                           f'<path d="{b_}" fill="{mix(mid_c, dark_c, 0.2 + k * 0.3)}" stroke="{dark_c}" stroke-width="0.2"/>'
                           f'<path d="{c_}" fill="{lc}" stroke="{mid_c}" stroke-width="0.15"/>'
                           f'<path d="{d_}" fill="none" stroke="{lc}" stroke-width="{f(0.18 + hh * 0.003)}" opacity="0.7"/>')
        # the row's own stalks and lower ears sink into the shade under the
        # heads of the row in front
        sy0 = yb - 0.74 * h0
        out.append(f'<rect x="10" y="{f(sy0)}" width="260" height="{f(yb + 6 - sy0)}" '
                   f'fill="{linear([(0, FIELD_SHADE, 0), (0.3, FIELD_SHADE, 0.45), (1, FIELD_SHADE, 0.8)])}"/>')
    # the evening light lies along the far rows; the near ground darkens
    # the throne and the shield throw their shade to the right across the
    # far rows
    out.append(f'<path d="M176,246 L214,245 C236,246 252,249 262,252 L262,259 C240,257 210,256 186,256 C180,254 177,250 176,246Z" '
               f'fill="#1a0804" opacity="0.4" filter="{blur_u(2.2)}"/>')
    # the evening light lies along the far rows and warms the left of the field
    out.append(glow_ellipse(110, 250, 150, 7, "#ffd890", 0.4))
    out.append(f'<rect x="18" y="244" width="244" height="98" fill="{linear([(0, "#ffd890", 0.14), (0.55, "#ffd890", 0)], 0, 0, 1, 0)}"/>')
    out.append(f'<rect x="18" y="300" width="244" height="42" fill="{linear([(0, "#1a0e08", 0), (1, "#1a0e08", 0.45)])}"/>')
    out.append(f'<rect x="18" y="244" width="244" height="98" fill="{linear([(0, "#1a0e08", 0), (0.6, "#1a0e08", 0), (1, "#1a0e08", 0.35)], 0, 0, 1, 0)}"/>')
    return "".join(out)


def scene():
    out = [sky("#0d1030", "#5a3a7e", "#f0a880", 18, 250, 0.5)]
    out.append(horizon_glow(238, "#ffc890", 0.6, 90))
    out.append(starfield(22, 20, 20, 260, 120, 30, big=2))
    out.append(glow(134, 100, 130, "#ffd79a", 0.36))
    out.append(light_beams(134, 90, 26, 220, "#fff0c8", 0.1, seed=2, width=(2, 6)))
    # the meadow the throne stands on
    out.append('<path d="M18,236 C80,228 200,228 262,236 L262,270 L18,270Z" fill="#2a4a3a"/>')
    out.append('<path d="M18,236 C80,228 200,228 262,236" fill="none" stroke="#ffd8a0" stroke-width="0.8" opacity="0.35"/>')
    out.append(grove())
    pat = velvet_pattern()
    # the throne's shadow thrown to the right over the grass
    sx0, sy0 = card(196, 231)
    out.append(f'<path d="M{f(sx0 - 70)},{f(sy0 - 2)} L{f(sx0)},{f(sy0 - 4)} L{f(sx0 + 30)},{f(sy0 + 2)} L{f(sx0 + 20)},{f(sy0 + 8)} L{f(sx0 - 70)},{f(sy0 + 6)}Z" '
               f'fill="#05040c" opacity="0.45" filter="{blur_u(2.4)}"/>')
    g = [f'<g transform="{FIG}">']
    # the throne's feet and the footstool press into the grass
    g.append(f'<ellipse cx="140" cy="230.6" rx="62" ry="3.4" fill="#05040c" opacity="0.55" filter="{blur_u(1.8)}"/>')
    g.append(throne(pat))
    g.append(empress())
    # the shield leaning on the right arm of the throne, its shadow behind it
    g.append(f'<path d="M200,232 L224,230 L236,233 L214,236Z" fill="#05040c" opacity="0.45" filter="{blur_u(1.6)}"/>')
    g.append(shield(204, 196, 1.05))
    g.append("</g>")
    out.append("".join(g))
    out.append(wheat_field())
    return "".join(out)
