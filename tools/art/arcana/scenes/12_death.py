"""XIII. Death: the skeleton knight in black plate on the pale horse, the
black banner with the white rose; before him a bishop in mitre and gold cope
pleading with joined hands, a maiden kneeling with her face turned away, a
child kneeling with flowers held up to him, and in the dust by the horse the
empty crown and the red royal mantle; the low sun between two towers
beyond the river, a small boat sailing on it."""
import math

from lib import *


def horizon():
    out = []
    out.append(sun(234, 264, 13, corona=0, long_rays=0, glow_color="#ff9a50"))
    out.append(light_beams(234, 264, 20, 260, "#ffd8a0", 0.2, spread=170, rot=-90, seed=13, width=(2, 6)))
    for x in (212, 252):
        st = linear([(0, "#4a3a5a"), (1, "#1a1224")], 0, 0, 1, 0)
        out.append(shape(f"M{x},262 L{x},212 L{x+12},212 L{x+12},262Z", st, GOLD_DARK, 0.5))
        out.append(rim_light(f"M{x},262 L{x},212 L{x+12},212 L{x+12},262Z", "#ffc080", "right" if x < 234 else "left", 2, 0.8))
        for k in range(3):
            out.append(f'<rect x="{x + k*4.5}" y="208" width="3" height="4" fill="#3a2a4a"/>')
        out.append(f'<rect x="{x+4.5}" y="224" width="3" height="6" rx="1.5" fill="{FLAME_LIGHT}" opacity="0.8"/>')
    out.append(water(262, 278, "#f0a87a", "#3a2a5a", 13, 10, line="#ffe8c0", opacity=0.8))
    out.append(f'<rect x="226" y="264" width="16" height="14" fill="#fff0c0" opacity="0.45" filter="{blur(2)}"/>')
    out.append(boat(73, 268.6))
    return "".join(out)


def boat(x, y):
    """A small sailing boat far off on the river, dark against the bright
    water, the low sun on the right catching the edge of its sail and hull.
    (x, y) is the middle of the waterline."""
    out = []
    # its reflection and the wake trailing behind it
    out.append(f'<path d="M{f(x - 5)},{f(y + 0.9)} L{f(x + 5)},{f(y + 0.9)} L{f(x + 2.5)},{f(y + 4.5)} L{f(x - 2.5)},{f(y + 4.5)}Z" fill="#2a1a34" opacity="0.35" filter="{blur(0.6)}"/>')
    out.append(f'<path d="M{f(x - 6)},{f(y + 0.4)} C{f(x - 9)},{f(y + 0.9)} {f(x - 12)},{f(y + 1.1)} {f(x - 15)},{f(y + 1)}" fill="none" stroke="#ffe8c0" stroke-width="0.5" opacity="0.7"/>')
    # the hull, raised at bow and stern
    hull = linear([(0, "#3a2c48"), (1, "#120c1a")], 0, 0, 0, 1)
    hd = (f"M{f(x - 6.4)},{f(y - 2.6)} C{f(x - 3)},{f(y - 1.6)} {f(x + 3)},{f(y - 1.6)} {f(x + 6.4)},{f(y - 2.8)} "
          f"C{f(x + 5.2)},{f(y - 0.6)} {f(x + 3.6)},{f(y + 0.4)} {f(x + 2)},{f(y + 0.4)} L{f(x - 2)},{f(y + 0.4)} "
          f"C{f(x - 3.8)},{f(y + 0.4)} {f(x - 5.4)},{f(y - 0.6)} {f(x - 6.4)},{f(y - 2.6)}Z")
    out.append(f'<path d="{hd}" fill="{hull}" stroke="#0a0610" stroke-width="0.3"/>')
    out.append(f'<path d="M{f(x + 1.5)},{f(y - 1.75)} C{f(x + 3.5)},{f(y - 1.9)} {f(x + 5)},{f(y - 2.3)} {f(x + 6.3)},{f(y - 2.8)}" fill="none" stroke="#ffc890" stroke-width="0.45" opacity="0.9"/>')
    # the mast and a small sail swelling toward the sun
    out.append(f'<path d="M{f(x - 0.6)},{f(y - 1.8)} L{f(x - 0.6)},{f(y - 12.5)}" stroke="#1a1224" stroke-width="0.5"/>')
    sail = linear([(0, "#2a1e3a"), (0.65, "#5a3a4a"), (1, "#e8a070")], 0, 0, 1, 0)
    sd = (f"M{f(x - 0.3)},{f(y - 12)} C{f(x + 2.6)},{f(y - 9.5)} {f(x + 4.4)},{f(y - 6)} {f(x + 4.6)},{f(y - 3)} "
          f"L{f(x - 0.3)},{f(y - 3)}Z")
    out.append(f'<path d="{sd}" fill="{sail}" stroke="#120c1a" stroke-width="0.25"/>')
    out.append(f'<path d="M{f(x - 0.1)},{f(y - 11.6)} C{f(x + 2.6)},{f(y - 9.3)} {f(x + 4.3)},{f(y - 6)} {f(x + 4.5)},{f(y - 3.2)}" fill="none" stroke="#ffd8a0" stroke-width="0.4" opacity="0.85"/>')
    # the boatman in the stern, a dark hooded shape
    out.append(f'<path d="M{f(x - 4.6)},{f(y - 2.2)} L{f(x - 4.4)},{f(y - 5.4)} C{f(x - 4.2)},{f(y - 6.8)} {f(x - 2.8)},{f(y - 6.8)} {f(x - 2.6)},{f(y - 5.4)} L{f(x - 2.4)},{f(y - 2.2)}Z" fill="#140e1c"/>')
    out.append(f'<path d="M{f(x - 2.6)},{f(y - 6.2)} C{f(x - 2.4)},{f(y - 5.2)} {f(x - 2.4)},{f(y - 4)} {f(x - 2.5)},{f(y - 2.4)}" fill="none" stroke="#ffc890" stroke-width="0.3" opacity="0.8"/>')
    return "".join(out)


# the horse is drawn in its own frame (head toward +x, the back at y = 0)
# and turned to face left on the card
HX, HY, HS = 150, 214, 1.35
SUN_RIM = "#ffc890"


def H(x, y):
    """Horse frame to card."""
    return (HX - x * HS, HY + y * HS)


def steed_leg(p, w, fill, dark, lit, hock=None, lifted=False, k_dark=0.5):
    """One leg of the white horse: the muscled forearm or gaskin, the flat
    knee or the jutting hock, the slim cannon, the round fetlock, the pastern
    and the hoof, shaded with the light low behind it on the card's right."""
    d = taper_path(p, w, True)
    out = []
    if hock:
        hd = f"M{f(hock[0][0])},{f(hock[0][1])} Q{f(hock[1][0])},{f(hock[1][1])} {f(hock[2][0])},{f(hock[2][1])}Z"
        out.append(shape(hd, fill, GOLD_DARK, 0.38))
    out.append(shape(d, fill, GOLD_DARK, 0.38))
    if hock:
        out.append(f'<path d="{hd}" fill="{fill}"/>')
    # in the horse's frame the sun is behind it (-x) and low
    out.append(form_shade(p, w, d, (-1.0, -0.25), dark, lit, k_dark, 0.6))
    c = clip(f'<path d="{d}"/>')
    # the flat of the knee and the knob of the fetlock catch a little light
    for i in (2, 4):
        out.append(f'<g clip-path="{c}"><ellipse cx="{f(p[i][0] - w[i] * 0.2)}" cy="{f(p[i][1])}" rx="{f(w[i] * 0.3)}" ry="{f(w[i] * 0.42)}" fill="#ffffff" opacity="0.35" filter="{blur(0.5)}"/></g>')
    out.append(f'<path d="M{f(p[4][0] + w[4] * 0.1)},{f(p[4][1] - w[4] * 0.7)} q{f(w[4] * 0.5)},{f(w[4] * 0.6)} 0,{f(w[4] * 1.2)}" fill="none" stroke="#6a6288" stroke-width="0.35" opacity="0.6"/>')
    out.append(hoof(p[-2], p[-1], w[-1] * 1.45, lifted=lifted))
    return "".join(out)


def steed():
    """The pale horse walking left: a deep chest and round quarters, the belly
    in its own shadow, the shoulder and haunch modelled, the near fore folded
    up under the chest in mid-stride, a warm rim of low sun along its back and
    quarters.  Returns (behind, front): the far legs and the tail go behind the
    rider's cloak and leg, the body in front of them."""
    coat = linear([(0, "#ffffff"), (0.45, "#e8e4f2"), (1, "#a49cc0")])
    near = linear([(0, "#ffffff"), (0.5, "#e6e2f0"), (1, "#aca4c4")], 0, 0, 1, 0)
    far = linear([(0, "#d4cee2"), (0.5, "#aaa4c0"), (1, "#7e7898")], 0, 0, 1, 0)
    line = GOLD_DARK
    t = f'transform="translate({HX},{HY}) scale({-HS},{HS})"'
    behind = [f'<g {t}>']
    # far fore planted, far hind reaching under the belly
    behind.append(steed_leg([(20, 8), (20.6, 20), (19.6, 30), (19.2, 38), (19.2, 44.4), (21.4, 48.4)],
                            [12, 8, 6.2, 4.0, 5.2, 3.7], far, "#241e40", "#e8e4f4"))
    behind.append(steed_leg([(-14, 6), (-16.5, 18), (-20.4, 29.5), (-17.6, 37), (-14.2, 43.2), (-11.8, 46.8)],
                            [15, 10, 6.6, 4.2, 5.2, 3.7], far, "#241e40", "#e8e4f4",
                            hock=((-19.8, 26.4), (-25, 30), (-20.6, 33.4))))
    # the tail: a full switch of hair falling from the dock, lit along its back
    tail = taper_path([(-30, 1), (-37, 8), (-39.5, 20), (-38.5, 32), (-35, 42)], [5.6, 7.4, 7.6, 6, 1.2], True)
    behind.append(f'<path d="{tail}" fill="#d8d4e4" stroke="{line}" stroke-width="0.38" stroke-linejoin="round"/>')
    behind.append(f'<path d="{tail}" fill="{linear([(0, "#ffd8a8", 0.75), (0.45, "#ffffff", 0), (1, "#3a3060", 0.4)], 0, 0, 1, 0)}"/>')
    behind.append('<path d="M-33,6 C-38,14 -38,26 -36,38 M-35,10 C-40,20 -40,30 -38,40 M-31,8 C-34,18 -35,28 -34,36" fill="none" stroke="#9a94b4" stroke-width="0.38" opacity="0.75"/>')
    behind.append("</g>")

    front = [f'<g {t}>']
    # near hind planted behind: the broad gaskin, the hock jutting back
    front.append(steed_leg([(-21, 6), (-24.6, 20), (-28.8, 30.5), (-28.2, 38), (-27.2, 45.4), (-24.8, 49.4)],
                           [19, 11.4, 7.2, 4.5, 5.6, 3.9], near, "#3a3060", "#ffffff",
                           hock=((-27.6, 27.4), (-33.6, 31), (-29.2, 34.6))))
    # near fore lifted and folded: the forearm hanging from the elbow, the knee
    # bent, the cannon and hoof tucked back under the chest
    front.append(steed_leg([(25, 6), (26.6, 18), (28, 27.6), (24.4, 31.4), (20.6, 33.8), (17.6, 36.2)],
                           [14, 8.8, 6.4, 4.2, 5.2, 3.7], near, "#3a3060", "#ffffff", lifted=True))
    body = ("M-31,3 C-32,-4 -24,-7 -14,-5 C-4,-3 6,-3 14,-7 C20,-12 26,-20 31,-28 C34,-33 37,-36 40,-37.5 "
            "C43,-37 46,-35 48,-31 C51,-25 55,-18 58.5,-12.5 C60,-9.6 59.4,-6.6 56.6,-6 C54,-5.4 51.6,-6.2 49.6,-7.4 "
            "C47,-7.6 44,-9.6 42.4,-13 C41.4,-9 40,-3 37.6,4 C36.6,9 35,14 31,18 "
            "C26,22 18,23.6 8,23.6 C-4,23.6 -14,23 -21,21 C-28,19 -32,12 -31,3Z")
    front.append(f'<path d="{body}" fill="{coat}" stroke="{line}" stroke-width="0.38" stroke-linejoin="round"/>')
    c = clip(f'<path d="{body}"/>')
    g = [f'<g clip-path="{c}">']
    # the belly and the underside of the neck turned away from the sky
    g.append(f'<ellipse cx="2" cy="24" rx="34" ry="10" fill="#3a3060" opacity="0.62" filter="{blur(3.2)}"/>')
    g.append(f'<path d="M44,-10 C40,-2 37,8 30,16" fill="none" stroke="#3a3060" stroke-width="7" opacity="0.35" filter="{blur(2.4)}"/>')
    # the chest and the head face away from the sun: a cool half-tone
    g.append(f'<path d="M30,-24 C38,-14 40,0 34,16 L44,16 L62,-40 L34,-40Z" fill="#6a6290" opacity="0.22" filter="{blur(2.5)}"/>')
    # the shoulder: the blade sloping back from the withers, the hollow behind it
    g.append(f'<path d="M16,-4 C20,2 22,10 20,18" fill="none" stroke="#4a4270" stroke-width="3.4" opacity="0.32" filter="{blur(1.4)}"/>')
    g.append(f'<path d="M22,-8 C27,-2 29,6 28,14" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.5" filter="{blur(1.2)}"/>')
    # the ribs' soft barrel and the flank's hollow before the stifle
    g.append(f'<path d="M-8,3 C-10,10 -10,16 -8,21" fill="none" stroke="#4a4270" stroke-width="3" opacity="0.25" filter="{blur(1.6)}"/>')
    # the round of the quarters, lit by the sun behind
    g.append(f'<ellipse cx="-21" cy="4" rx="9" ry="8" fill="#ffffff" opacity="0.55" filter="{blur(2)}"/>')
    g.append(f'<path d="M-12,-2 C-16,4 -16,12 -12,18" fill="none" stroke="#4a4270" stroke-width="3" opacity="0.3" filter="{blur(1.3)}"/>')
    # the jaw's round and the hollow under it
    g.append(f'<path d="M43,-12.6 C45,-9 47,-8 49.6,-7.6" fill="none" stroke="#3a3060" stroke-width="2.4" opacity="0.35" filter="{blur(0.9)}"/>')
    # the warm rim of the low sun along the croup and the back of the quarters
    g.append(f'<path d="M-30,12 C-32,4 -30,-3 -24,-6 C-18,-6 -12,-4 -4,-3.4 C4,-3.4 10,-4.6 14,-7" fill="none" stroke="{SUN_RIM}" stroke-width="2.2" opacity="0.85" filter="{blur(0.45)}"/>')
    g.append('<path d="M-31,14 C-31.4,8 -31.6,4 -31,0" fill="none" stroke="#ffe2b0" stroke-width="1.2" opacity="0.9"/>')
    g.append(f'<path d="M14,-7 C20,-12 26,-20 31,-28 C34,-33 37,-36 40,-37.5" fill="none" stroke="{SUN_RIM}" stroke-width="1.2" opacity="0.55" filter="{blur(0.4)}"/>')
    g.append("</g>")
    front.append("".join(g))
    front.append('<path d="M-20,8 C-10,14 10,14 20,8" fill="none" stroke="#8a84a8" stroke-width="0.38" opacity="0.45"/>')
    front.append('<path d="M30,-6 C34,2 33,10 27,16" fill="none" stroke="#8a84a8" stroke-width="0.38" opacity="0.55"/>')
    front.append('<path d="M-12,2 C-18,0 -24,4 -26,10" fill="none" stroke="#8a84a8" stroke-width="0.38" opacity="0.5"/>')
    # the head: the cheek, nostril, mouth, eye
    front.append('<path d="M42.6,-13 C42,-20 46,-24 50,-22 C53,-20 52,-14 49.6,-7.6" fill="none" stroke="#8a84a8" stroke-width="0.46" opacity="0.7"/>')
    front.append(f'<path d="M56.4,-11.6 C57.6,-11.4 58,-10.2 57.4,-9.4" fill="none" stroke="{INK}" stroke-width="0.5" stroke-linecap="round" opacity="0.75"/>')
    front.append('<path d="M53,-6.6 C54.6,-7.4 56.4,-7.4 57.6,-6.8" fill="none" stroke="#6a5e8a" stroke-width="0.38" opacity="0.7"/>')
    front.append(f'<path d="M44.6,-26.4 C45.8,-27.6 47.6,-27.4 48.4,-26" fill="none" stroke="{INK}" stroke-width="0.46"/>')
    front.append(f'<ellipse cx="46.6" cy="-25.2" rx="1.5" ry="1.1" fill="{INK}" transform="rotate(20 46.6 -25.2)"/>')
    front.append('<circle cx="47" cy="-25.6" r="0.35" fill="#ffffff"/>')
    # bridle: the cheek strap, the noseband and the brow band, black and gold
    front.append('<path d="M41.4,-33 C44,-24 47,-16 50,-9 M49,-11.6 C52,-13 55,-13.6 57.6,-13.2 M40.6,-31 C42.4,-30 44.6,-30.4 46,-31.8" fill="none" stroke="#15121e" stroke-width="1"/>')
    front.append(f'<circle cx="50.2" cy="-9.6" r="0.9" fill="{GOLD}"/>')
    # the ears, the mane's locks falling from the crest of the neck, and the forelock
    front.append(horse_ears_mane(coat, "#d8d4e4", line, 0.38))
    front.append("</g>")
    return "".join(behind), "".join(front)


def horse_shadow():
    """The horse's long shadow thrown left across the dust from its hooves,
    its legs' shadows reaching furthest."""
    return (f'<path d="M192,282 C170,279.6 140,278.6 116,279.4 C96,280.4 70,283.6 40,289 C34,290.4 36,293.4 44,293.4 '
            f'C78,292.4 120,289.6 150,287.4 C172,286 186,285 193,283.6Z" fill="#05030a" opacity="0.5" filter="{blur(1.4)}"/>'
            f'<path d="M186,281.6 C150,282.6 100,285 60,289.4 M168,279.6 C140,280.6 110,282.4 80,285.4" fill="none" stroke="#05030a" '
            f'stroke-width="2.2" opacity="0.35" filter="{blur(0.9)}"/>')


def banner():
    out = []
    out.append(f'<rect x="171" y="52" width="2.4" height="160" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="172.2" cy="50" r="2.4" fill="{GOLD}"/>')
    flag = linear([(0, "#2a2438"), (1, "#08060e")])
    fd = "M173,56 C190,52 216,60 240,56 L234,84 L240,112 C216,116 190,108 173,112Z"
    out.append(shape(fd, flag, GOLD, 0.6))
    out.append(rim_light(fd, "#ffc8a0", "right", 2.4, 0.7))
    out.append(folds("M190,58 C192,76 190,94 192,110 M214,58 C216,76 214,94 216,112", GOLD, 0.4, 0.35))
    out.append(glow(204, 84, 26, "#ffffff", 0.35))
    out.append(rose(204, 84, 11, "#fbf8f2", GOLD, "#9a94b0"))
    return "".join(out)


LIGHT = (0.85, -0.5)        # the low sun on the right
STEEL_EDGE = "#07060c"
TRIM = "#8a6a2c"


def steel(horizontal=True):
    """Blackened plate: near-black in shadow, a cold sheen, warm where the
    low sun on the right strikes it."""
    st = [(0, "#0b0a12"), (0.5, "#1e1c2a"), (0.82, "#3e3a52"), (1, "#8a6e6a")]
    return linear(st, 0, 0, 1, 0) if horizontal else linear(st)


def cop(x, y, r, rot, wing=1.0):
    """A round plate over an elbow or knee, with its fan-shaped wing."""
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">']
    if wing:
        out.append(shape(f"M0,{f(-r * 0.6)} C{f(-r * 1.6 * wing)},{f(-r * 1.4)} {f(-r * 2.0 * wing)},{f(r * 0.3)} {f(-r * 1.5 * wing)},{f(r * 1.1)} C{f(-r * 1.0 * wing)},{f(r * 0.7)} {f(-r * 0.4)},{f(r * 0.5)} 0,{f(r * 0.6)}Z",
                         linear([(0, "#121018"), (1, "#34304a")], 0, 0, 1, 0), STEEL_EDGE, 0.35))
        out.append(f'<path d="M{f(-r * 0.3)},{f(-r * 0.2)} L{f(-r * 1.5 * wing)},{f(r * 0.4)}" stroke="{TRIM}" stroke-width="0.3" opacity="0.7"/>')
    out.append(f'<ellipse cx="0" cy="0" rx="{f(r)}" ry="{f(r * 1.1)}" fill="{radial([(0, "#7a7290"), (0.45, "#2a2838"), (1, "#08070c")], 0.68, 0.32, 0.7)}" stroke="{STEEL_EDGE}" stroke-width="0.35"/>')
    out.append(f'<ellipse cx="0" cy="0" rx="{f(r * 0.45)}" ry="{f(r * 0.5)}" fill="none" stroke="{TRIM}" stroke-width="0.3" opacity="0.8"/>')
    out.append("</g>")
    return "".join(out)


def pauldron(x, y, r, side):
    """A shoulder guard of three overlapping lames; side -1 for the screen-left
    shoulder, +1 for the right one."""
    out = []
    for k in (2, 1, 0):
        cy = y + k * r * 0.42
        rr = r * (1 - k * 0.1)
        d = (f"M{f(x - rr)},{f(cy + rr * 0.35)} C{f(x - rr)},{f(cy - rr * 0.9)} {f(x + rr)},{f(cy - rr * 0.9)} {f(x + rr)},{f(cy + rr * 0.35)} "
             f"C{f(x + rr * 0.5)},{f(cy + rr * 0.6)} {f(x - rr * 0.5)},{f(cy + rr * 0.6)} {f(x - rr)},{f(cy + rr * 0.35)}Z")
        out.append(shape(d, steel(), STEEL_EDGE, 0.4))
        out.append(f'<path d="M{f(x - rr * 0.9)},{f(cy + rr * 0.38)} C{f(x - rr * 0.4)},{f(cy + rr * 0.58)} {f(x + rr * 0.4)},{f(cy + rr * 0.58)} {f(x + rr * 0.9)},{f(cy + rr * 0.38)}" fill="none" stroke="{GOLD}" stroke-width="0.45" opacity="0.8"/>')
        out.append(rim_light(d, SUN_RIM, "right", 1.6, 0.7 if side > 0 else 0.45))
    # the sheen on the dome
    out.append(f'<ellipse cx="{f(x + r * 0.3)}" cy="{f(y - r * 0.3)}" rx="{f(r * 0.35)}" ry="{f(r * 0.2)}" fill="#b8b0d0" opacity="0.35" filter="{blur(0.6)}" transform="rotate(-20 {f(x + r * 0.3)} {f(y - r * 0.3)})"/>')
    return "".join(out)


def cloak():
    """The black cloak falling from his shoulders behind him and over the
    horse's quarters, its hem rippling, the low sun along its right edge."""
    d = ("M146,170 C152,165 160,165 165,170 C172,180 179,193 186,204 C192,213 197,224 199,236 "
         "C197,239 194,237 191,240 C188,237 185,239 182,242 C179,238 176,239 172,240 "
         "C170,230 166,218 160,208Z")
    out = [shape(d, linear([(0, "#0c0912"), (0.7, "#1e1628"), (1, "#4a2e3a")], 0, 0, 1, 0), STEEL_EDGE, 0.45)]
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    for a, b in (("M168,178 C174,196 180,214 182,240", 2.2), ("M176,190 C183,204 188,220 191,239", 1.8), ("M164,190 C168,206 171,222 172,240", 1.6)):
        out.append(soft(a, "#000000", b * 1.6, 0.7, 0.9))
        out.append(f'<g transform="translate(1.3,0)">{soft(a, "#6a4a5e", b * 0.5, 0.6, 0.35)}</g>')
    out.append("</g>")
    out.append(rim_light(d, SUN_RIM, "right", 2.4, 0.9))
    return "".join(out)


def saddle_cloth():
    """The black saddle-cloth hanging in a soft swag over the horse's side,
    bordered in red and gold; the saddle's cantle and pommel above it."""
    d = ("M133,205 C144,202 166,202 178,206 C180,214 180,221 178,228 "
         "C174,231 170,230 165,232.6 C158,236 150,236 144,233 C140,231 137,230.6 134,228 C132,221 132,212 133,205Z")
    out = [shape(d, linear([(0, "#0a0810"), (0.7, "#1c1826"), (1, "#3c2e3e")], 0, 0, 1, 0), GOLD_DARK, 0.5)]
    c = clip(f'<path d="{d}"/>')
    hem = "M131,224 C135,228 139,229 144,231.4 C150,234.6 158,234.6 165,230.8 C170,228.4 174,229.4 180,226"
    out.append(f'<g clip-path="{c}">')
    out.append(f'<path d="{hem}" fill="none" stroke="{RED}" stroke-width="3.4" transform="translate(0,-0.6)"/>')
    out.append(f'<path d="{hem}" fill="none" stroke="{GOLD}" stroke-width="0.5" transform="translate(0,-2.6)"/>')
    out.append(f'<path d="{hem}" fill="none" stroke="#ff9a80" stroke-width="0.8" opacity="0.5" transform="translate(0,-1.6)"/>')
    # the swag's folds gathering up to the saddle
    for a in ("M141,206 C142,216 143,224 144,232", "M158,205 C158,216 158,226 158,235", "M171,205 C172,214 171,222 169,230"):
        out.append(soft(a, "#000000", 2.4, 0.8, 0.8))
        out.append(f'<g transform="translate(1.2,0)">{soft(a, "#6a5a7a", 0.7, 0.5, 0.3)}</g>')
    out.append("</g>")
    out.append(rim_light(d, SUN_RIM, "right", 2, 0.75))
    out.append(f'<path d="M134,228 C137,230.6 140,231 144,233 C150,236 158,236 165,232.6 C170,230 174,231 178,228" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    # the saddle: the high cantle behind him, the pommel before him
    out.append(shape("M161,204 C163,196 166,192 170,193 C171,197 170,202 168,206Z", linear([(0, "#1a1018"), (1, "#5a3a30")], 0, 0, 1, 0), GOLD_DARK, 0.45))
    out.append(shape("M136,206 C137,201 140,198 143,199 C144,202 144,204 144,206Z", linear([(0, "#1a1018"), (1, "#5a3a30")], 0, 0, 1, 0), GOLD_DARK, 0.45))
    return "".join(out)


def skull_helm(hx, hy):
    """The skull under an open black sallet whose tail sweeps back over the
    nape, a red plume streaming from its crest."""
    out = []
    # the plume, blown back and lit by the low sun
    pl = taper_path([(hx + 2, hy - 12), (hx + 9, hy - 17), (hx + 18, hy - 17), (hx + 26, hy - 12), (hx + 31, hy - 5)], [3, 5.6, 6.4, 4.4, 1], True)
    out.append(shape(pl, linear([(0, "#5a0f1e"), (0.6, RED), (1, "#ff8a70")], 0, 0, 1, 0), "#3a0814", 0.4))
    out.append(f'<path d="M{hx + 6},{hy - 14.4} C{hx + 13},{hy - 18} {hx + 21},{hy - 16} {hx + 28},{hy - 9} M{hx + 8},{hy - 13} C{hx + 15},{hy - 15} {hx + 22},{hy - 13} {hx + 27},{hy - 7}" fill="none" stroke="#ffb090" stroke-width="0.35" opacity="0.7"/>')
    # the sallet: the bowl, the brim over the brow and the long tail
    hd = (f"M{hx - 8.4},{hy - 2} C{hx - 9.5},{hy - 10} {hx - 5},{hy - 14.6} {hx + 1},{hy - 14.6} "
          f"C{hx + 8},{hy - 14.6} {hx + 11},{hy - 9} {hx + 11},{hy - 3} C{hx + 13},{hy + 1} {hx + 15},{hy + 6} {hx + 17},{hy + 9} "
          f"C{hx + 13},{hy + 9} {hx + 10},{hy + 8} {hx + 7},{hy + 6} L{hx + 7},{hy - 3} C{hx + 3},{hy - 5} {hx - 4},{hy - 5} {hx - 8.4},{hy - 2}Z")
    # the hood of mail behind the face
    out.append(shape(f"M{hx - 7.6},{hy - 3} C{hx - 9},{hy + 4} {hx - 7},{hy + 12} {hx - 2},{hy + 14} L{hx + 8},{hy + 14} C{hx + 10},{hy + 8} {hx + 9},{hy + 2} {hx + 7},{hy - 3}Z",
                     "#16141e", STEEL_EDGE, 0.4))
    out.append(f'<path d="M{hx - 7.6},{hy - 3} C{hx - 9},{hy + 4} {hx - 7},{hy + 12} {hx - 2},{hy + 14} L{hx + 8},{hy + 14} C{hx + 10},{hy + 8} {hx + 9},{hy + 2} {hx + 7},{hy - 3}Z" fill="{dots("#6a6684", 1.2, 0.3, 0.8)}"/>')
    skull = radial([(0, "#fffdf6"), (0.6, "#e0d8c8"), (1, "#8a8070")], 0.62, 0.35, 0.75)
    sd = (f"M{hx - 6},{hy - 2} C{hx - 6},{hy - 8} {hx + 6},{hy - 8} {hx + 6},{hy - 2} C{hx + 6},{hy + 3} {hx + 4.4},{hy + 5} {hx + 3.6},{hy + 8.4} "
          f"C{hx + 2},{hy + 10} {hx - 2.6},{hy + 10} {hx - 4},{hy + 8.4} C{hx - 4.6},{hy + 5} {hx - 6},{hy + 3} {hx - 6},{hy - 2}Z")
    out.append(shape(sd, skull, "#5a5040", 0.4))
    out.append(rim_light(sd, "#ffd0a0", "right", 1.4, 0.8))
    # sockets, the nose hole, cheekbones and the teeth
    out.append(f'<ellipse cx="{hx - 2.7}" cy="{hy - 0.6}" rx="1.9" ry="2.1" fill="#140f18"/><ellipse cx="{hx + 2.5}" cy="{hy - 0.6}" rx="1.8" ry="2.1" fill="#140f18"/>')
    out.append(f'<path d="M{hx - 0.1},{hy + 2} l-1,2.2 l1,0.5 l1,-0.5Z" fill="#140f18"/>')
    out.append(f'<path d="M{hx - 5.4},{hy + 3} C{hx - 4.4},{hy + 4.4} {hx - 3.4},{hy + 4.6} {hx - 2.4},{hy + 4.8} M{hx + 5.3},{hy + 3} C{hx + 4.4},{hy + 4.4} {hx + 3.4},{hy + 4.6} {hx + 2.4},{hy + 4.8}" fill="none" stroke="#6a5e4a" stroke-width="0.4" opacity="0.8"/>')
    out.append(f'<path d="M{hx - 2.8},{hy + 6.3} L{hx + 2.6},{hy + 6.3}" stroke="#2a2024" stroke-width="0.5"/>')
    out.append(f'<path d="M{hx - 1.8},{hy + 5.4} l0,2 M{hx - 0.6},{hy + 5.3} l0,2.2 M{hx + 0.6},{hy + 5.3} l0,2.2 M{hx + 1.8},{hy + 5.4} l0,2" stroke="#2a2024" stroke-width="0.35"/>')
    # the helmet over it
    out.append(shape(hd, steel(), STEEL_EDGE, 0.45))
    out.append(f'<path d="M{hx - 8.4},{hy - 2} C{hx - 4},{hy - 5} {hx + 3},{hy - 5} {hx + 7},{hy - 3}" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(f'<path d="M{hx - 5},{hy - 11} C{hx - 2},{hy - 14} {hx + 4},{hy - 14.4} {hx + 8},{hy - 11}" fill="none" stroke="#c8c0e0" stroke-width="1" opacity="0.4" filter="{blur(0.5)}"/>')
    out.append(rim_light(hd, SUN_RIM, "right", 2, 0.9))
    out.append(f'<circle cx="{hx + 1.4}" cy="{hy - 13.8}" r="1.1" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def rider_body():
    """Death in black plate: the breastplate drawn in at the waist over the
    skirt of lames, pauldrons, arms in plate with cops at the elbows, one
    gauntlet on the reins and the other round the banner's staff."""
    out = []
    arm_fill = steel()
    N, P = (151, 166), (155, 203)
    t, j = torso(N, P, 11.4, steel(), ww=7.4, hw=9.6, turn=-0.25, line=STEEL_EDGE, lw=0.5, light=LIGHT, dark="#000000",
                 rim=SUN_RIM, k_dark=0.6)
    d, _ = torso_frame(N, P, 11.4, 7.4, 9.6, False, -0.25)
    # the far arm, on the reins, reaching forward over the horse's neck
    sl = j["sl"]
    out.append(arm((sl[0] + 1, sl[1] + 1), (138, 188), (127.5, 191.5), 6.2, fill=arm_fill, line=STEEL_EDGE, light=LIGHT,
                   hand_=False, dark="#000000"))
    out.append(t)
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    # the breastplate's ridge catching the light, and its lower edge
    out.append(f'<path d="M151,168 C150,178 150.6,186 152.4,193" fill="none" stroke="#a8a0c0" stroke-width="0.9" opacity="0.6" filter="{blur(0.35)}"/>')
    out.append('<path d="M151,168 C150,178 150.6,186 152.4,193" fill="none" stroke="#000000" stroke-width="1" opacity="0.5" transform="translate(-1.2,0)"/>')
    out.append(f'<path d="M141,192 C146,196 156,196 163,191" fill="none" stroke="{GOLD}" stroke-width="0.8"/>')
    # the fauld: lames over the belly and hips
    for k, y in enumerate((197, 201.4)):
        out.append(f'<path d="M139,{y} C146,{y + 4} 158,{y + 4} 166,{y - 1}" fill="none" stroke="{STEEL_EDGE}" stroke-width="1.2"/>')
        out.append(f'<path d="M139,{y - 0.9} C146,{y + 3.1} 158,{y + 3.1} 166,{y - 1.9}" fill="none" stroke="{GOLD}" stroke-width="0.4" opacity="0.8"/>')
    out.append(f'<ellipse cx="160" cy="178" rx="3" ry="7" fill="#a098c0" opacity="0.25" filter="{blur(1.2)}"/>')
    out.append("</g>")
    # the gorget at the throat
    out.append(shape("M144,164 C147,161 155,161 158,164 L159,168 C154,170 148,170 143,168Z", steel(), STEEL_EDGE, 0.4))
    out.append(f'<path d="M143.5,166 C148,168 154,168 158.6,166" fill="none" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(skull_helm(150, 151))
    out.append(pauldron(sl[0] + 0.5, sl[1] - 1.5, 6.4, -1))
    out.append(cop(138, 188, 2.6, 30, 0.8))
    # the gauntlet on the reins
    out.append(hand_shaped(127.5, 191.5, 75, 1.25, "grip", fill=steel(False), line=STEEL_EDGE))
    out.append(f'<path d="M131.5,187.6 L128,193.6 L124.8,192.2 L128.4,186Z" fill="#14121c" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    (gx, gy), _ = grip_point((127.5, 191.5), 75, 1.25)
    out.append(f'<path d="M{f(gx)},{f(gy)} C112,198 96,201 82.2,201" fill="none" stroke="{RED_DARK}" stroke-width="1"/>')
    out.append(f'<path d="M{f(gx)},{f(gy)} C{f(gx + 1)},{f(gy + 5)} {f(gx + 4)},{f(gy + 9)} {f(gx + 6)},{f(gy + 10)}" fill="none" stroke="{RED_DARK}" stroke-width="0.9"/>')
    # the near arm, bent, the fist closed round the staff
    sr = j["sr"]
    wr = (172.2 - 6.2 * 1.2, 197)
    out.append(arm((sr[0], sr[1] + 2), (160, 190), wr, 6.6, fill=arm_fill, line=STEEL_EDGE, light=LIGHT, hand_=False, dark="#000000",
                   rim=SUN_RIM))
    out.append(pauldron(sr[0] - 0.5, sr[1] - 1.5, 7, 1))
    out.append(cop(160, 190, 2.8, 20, 0.9))
    out.append(f'<path d="M{f(wr[0] - 1)},{f(wr[1] - 3.8)} L{f(wr[0] + 1.4)},{f(wr[1] - 4.2)} L{f(wr[0] + 1.6)},{f(wr[1] + 4.2)} L{f(wr[0] - 1)},{f(wr[1] + 3.8)}Z" fill="#1a1824" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    out.append(hand_shaped(wr[0], wr[1], -90, 1.2, "grip", fill=steel(False), line=STEEL_EDGE))
    return "".join(out)


def rider_leg():
    """His leg in plate down the horse's side: cuisse, the knee cop with its
    wing, the greave and the pointed sabaton in the stirrup."""
    out = []
    out.append('<path d="M151,226 L148.6,237" stroke="#2a1a14" stroke-width="1"/>')
    out.append(leg((156, 206), (144.4, 222.6), (149.6, 239.6), 9.6, steel(), STEEL_EDGE, 0.45, LIGHT, toe=-1, foot="boot", foot_len=11,
                   foot_fill=linear([(0, "#0b0a12"), (0.7, "#2a2838"), (1, "#6a5a66")]), foot_rot=8, dark="#000000",
                   knee_mark=False, rim=SUN_RIM, k_dark=0.6))
    # lames of the cuisse and the greave's shin edge
    out.append(f'<path d="M153,210 C150,212 148,213 146,214 M150.6,215 C148.6,216 147,217 145.4,218" fill="none" stroke="{GOLD}" stroke-width="0.4" opacity="0.7"/>')
    out.append('<path d="M144.6,226 C144.8,230 146,234 147.6,238" fill="none" stroke="#a8a0c0" stroke-width="0.6" opacity="0.5"/>')
    out.append(cop(144.4, 222.4, 3.2, 10, 1.0))
    # the stirrup iron under the sole
    out.append(f'<path d="M142.4,244.6 C142.6,240.6 145,237.4 148.4,237 C151.6,237.4 153.2,240.6 153.4,244.6" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.1"/>')
    out.append(f'<path d="M142.4,244.6 C142.6,240.6 145,237.4 148.4,237 C151.6,237.4 153.2,240.6 153.4,244.6" fill="none" stroke="{GOLD}" stroke-width="0.6"/>')
    out.append(f'<path d="M141.6,244.8 L154.2,244.8" stroke="{GOLD_DEEP}" stroke-width="1.3" stroke-linecap="round"/><path d="M141.8,244.6 L154,244.6" stroke="{GOLD_LIGHT}" stroke-width="0.5"/>')
    return "".join(out)


def bishop():
    """The bishop standing before the horse in a gold cope over a white alb,
    the white mitre banded in gold, his joined hands raised to the rider in
    plea; the low sun catches his right edge."""
    out = []
    x, hy = 46, 228
    out.append(f'<path d="M24,304 C10,306 -4,309 -10,312 L20,312 C40,309 56,307 68,305Z" fill="#05030a" opacity="0.4" filter="{blur(1.4)}"/>')
    # the lappets of the mitre hanging behind his head
    out.append(shape(f"M{x - 5},{hy - 2} L{x - 8},{hy + 13} L{x - 4.6},{hy + 14} L{x - 2},{hy}Z", "#f2ecdc", GOLD_DARK, 0.35))
    out.append(f'<path d="M{x - 7.8},{hy + 11} L{x - 4.7},{hy + 12}" stroke="{GOLD}" stroke-width="1"/>')
    # the cope: round shoulders, falling wide to the ground, open down the front
    cope = ("M41,236.6 C37,237.4 33.4,240.4 32.4,245.6 C31,260 28,282 24.6,304 "
            "C34,307 56,307.4 68,304.6 C66,294 62.4,282 60.4,271 C59.6,264 60.6,257 60,249 C59.4,243 56,238 51,236.6Z")
    out.append(shape(cope, linear([(0, "#7a5420"), (0.35, "#c89438"), (0.75, "#eac060"), (1, "#fff0b8")], 0, 0, 1, 0), GOLD_DEEP, 0.5))
    c = clip(f'<path d="{cope}"/>')
    out.append(f'<g clip-path="{c}">')
    # deep folds falling from the shoulders, widening to the hem
    out.append(hanging_folds([("M36,250 C34,266 31,286 29,304", 2.2, 0.5, 1.6), ("M41,252 C40,270 38,288 37,306", 2.6, 0.55, 1.8),
                              ("M46,260 C46,276 45,292 45,306", 2.2, 0.5, 1.6)], "#fff2c0", "#4a2c08", 0.55))
    out.append(f'<ellipse cx="35" cy="280" rx="7" ry="30" fill="#3a2008" opacity="0.28" filter="{blur(3)}"/>')
    out.append("</g>")
    # the white alb showing in the opening, drawn in by the cincture
    alb = "M48.6,239 C49.6,250 51.6,260 52.4,268 C51.6,280 50.6,294 50.2,305.6 L63.6,305 C62,294 60,282 58.6,270 C58.4,262 57.4,252 55,239Z"
    out.append(shape(alb, linear([(0, "#a89cb4"), (0.5, "#ece6ee"), (1, "#fffaf0")], 0, 0, 1, 0), GOLD_DARK, 0.4))
    out.append(drape("M55,272 C55.6,284 56.6,296 57.6,305 M53.6,274 C53,286 52.6,296 52.6,305", "#4a3a5a", "#ffffff", 1.1, 0.45))
    out.append(f'<path d="M51.6,267.6 C54,268.8 57,268.8 59,267.4" fill="none" stroke="{RED}" stroke-width="1.4"/>')
    out.append(f'<path d="M56.4,268.6 C56,274 56.4,280 57,284" fill="none" stroke="{RED}" stroke-width="0.9"/>')
    # the orphreys: embroidered bands down both edges of the opening
    for e in ("M48.6,239 C49.6,250 51.6,260 52.4,268 C51.6,280 50.6,294 50.2,305.6",
              "M55,239 C57.4,252 58.4,262 58.6,270 C60,282 62,294 63.6,305"):
        out.append(f'<path d="{e}" fill="none" stroke="{RED_DARK}" stroke-width="3"/>')
        out.append(f'<path d="{e}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="3" stroke-dasharray="0.8 2.6" opacity="0.85"/>')
    out.append(rim_light(cope, "#ffd8a0", "right", 2.6, 0.9))
    # the joined hands raised toward the rider, the wide sleeves falling back
    sl = linear([(0, "#7a5420"), (0.5, "#d4a040"), (1, "#ffe8a8")], 0, 0, 1, 0)
    out.append(arm((52, 244), (57.6, 260), (64.6, 248), 4.4, light=LIGHT, sleeve=sl, sleeve_to=0.7, sleeve_k=1.35, bell=3,
                   bell_inside="#5a3a18", sleeve_line=GOLD_DEEP, hand_pose="open", hand_s=1.0, hand_rot=-150, dark="#6a3a26",
                   sleeve_light="#ffe0a8"))
    out.append(arm((42, 246), (50, 265), (62.4, 252.4), 4.8, light=LIGHT, sleeve=sl, sleeve_to=0.75, sleeve_k=1.4, bell=6.5,
                   bell_inside="#5a3a18", sleeve_line=GOLD_DEEP, hand_pose="open", hand_s=1.0, hand_rot=-142, hand_mirror=True,
                   dark="#6a3a26", sleeve_light="#ffe0a8"))
    out.append(drape("M44,250 C46,256 48,261 50,264 M47,249 C50,253 53,256 56,258", "#4a2c08", "#fff0c0", 1.1, 0.45))
    # the morse clasping the cope at the breast
    out.append(f'<circle cx="52" cy="242.4" r="2.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.35"/><circle cx="52" cy="242.4" r="0.9" fill="{RED}"/>')
    out.append(neck_shaped((x, hy), 14, (x + 1, 238), 4.4, light=LIGHT))
    out.append(face(x, hy, 14, "right", "open", blush=False, age=0.8, jaw="broad", nose="long", eye="heavy"))
    out.append(beard(x + 0.6, hy, 14, HAIR_WHITE, 0.55, "right"))
    # the mitre: two stiff white peaks, a gold band round the brow and a gold
    # stripe up the middle
    md = f"M{x - 6.6},{hy - 4} C{x - 7.4},{hy - 11} {x - 4.6},{hy - 17} {x + 0.4},{hy - 22} C{x + 5},{hy - 17} {x + 7.6},{hy - 11} {x + 6.8},{hy - 4}Z"
    out.append(shape(md, linear([(0, "#bcb2c0"), (0.55, "#f6f2ea"), (1, "#ffffff")], 0, 0, 1, 0), GOLD_DARK, 0.45))
    out.append(f'<path d="M{x - 6.2},{hy - 12} C{x - 3},{hy - 14} {x + 1},{hy - 14.6} {x + 4},{hy - 19}" fill="none" stroke="#8a8098" stroke-width="0.4" opacity="0.7"/>')
    out.append(shape(f"M{x - 1.1},{hy - 4.4} L{x - 0.2},{hy - 20} L{x + 1.2},{hy - 20} L{x + 1.8},{hy - 4.4}Z", gold_v(), None))
    out.append(shape(f"M{x - 6.8},{hy - 4} C{x - 2},{hy - 2.8} {x + 3},{hy - 2.8} {x + 6.8},{hy - 4} L{x + 6.9},{hy - 6.6} C{x + 3},{hy - 5.4} {x - 2},{hy - 5.4} {x - 6.9},{hy - 6.6}Z",
                     gold_v(), GOLD_DEEP, 0.3))
    out.append(f'<circle cx="{x + 0.3}" cy="{hy - 4.7}" r="0.8" fill="{RED}"/>')
    out.append(rim_light(md, "#ffc890", "right", 1.6, 0.9))
    return "".join(out)


def ermine_tails(pts_, s=1.0):
    """The small black tails sewn into white ermine, at the given points."""
    out = []
    for px, py in pts_:
        out.append(f'<path d="M{f(px - 0.45 * s)},{f(py - 0.5 * s)} C{f(px - 0.2 * s)},{f(py - 0.9 * s)} {f(px + 0.2 * s)},{f(py - 0.9 * s)} {f(px + 0.45 * s)},{f(py - 0.5 * s)} '
                   f'L{f(px + 0.1 * s)},{f(py + 1.0 * s)} L{f(px - 0.1 * s)},{f(py + 1.0 * s)}Z" fill="#0e0c14"/>')
    return "".join(out)


def chain(points, r=0.75, step=1.3):
    """A loose gold chain along the curve through `points`: links alternating
    flat and edge-on, lit from the right."""
    out = []
    for k, (x, y, tx, ty) in enumerate(sample_curve(points, step)):
        a = math.degrees(math.atan2(ty, tx))
        if k % 2 == 0:
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.62)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.5" transform="rotate({f(a)} {f(x)} {f(y)})"/>')
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.62)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.28" transform="rotate({f(a)} {f(x)} {f(y)})"/>')
        else:
            out.append(f'<path d="M{f(x - tx * r)},{f(y - ty * r)} L{f(x + tx * r)},{f(y + ty * r)}" stroke="{GOLD}" stroke-width="0.55" stroke-linecap="round"/>')
    return "".join(out)


def fallen_crown(cx, cy, s=1.0, rot=-90):
    """The king's gold crown tipped over on its side, its open round turned
    toward us and the sun: the thick rim of the circlet, the crushed red
    cap inside it, the band with a ruby between two sapphires and the
    pearled points fanned out behind it along the ground.  Drawn upright
    round (cx, cy), the middle of the opening, then turned by `rot`."""
    w, bh, ro = 8.2 * s, 3.4 * s, 3.2 * s
    k = 1.34 * ro                     # control offset that bows a cubic into a half ellipse

    def rim(x, y0):
        return y0 - ro * math.sqrt(max(0.0, 1 - (x / w) ** 2))

    pts_ = []
    for i in range(7):
        t = i / 6
        x = (-w + t * 2 * w) * 0.94
        pts_.append((x, rim(x, -bh) - (7.0 * s if i % 2 == 0 else 3.4 * s), i % 2 == 0))
    crest = " ".join(f"L{f(x)},{f(y)} L{f((x + pts_[i + 1][0]) / 2)},{f(rim((x + pts_[i + 1][0]) / 2, -bh) + 0.2 * s)}"
                     for i, (x, y, _) in enumerate(pts_) if i < 6)
    band = (f"M{f(-w)},{f(-bh)} {crest} L{f(pts_[6][0])},{f(pts_[6][1])} "
            f"L{f(w)},{f(-bh)} L{f(w)},0 C{f(w)},{f(-k)} {f(-w)},{f(-k)} {f(-w)},0Z")
    g = [f'<g transform="translate({f(cx)},{f(cy)}) rotate({f(rot)})">']
    g.append(shape(band, linear([(0, "#6a4010"), (0.4, "#b8862a"), (0.75, GOLD_LIGHT), (1, "#fff2c0")], 1, 0, 0, 0), GOLD_DEEP, 0.4))
    c = clip(f'<path d="{band}"/>')
    g.append(f'<g clip-path="{c}">')
    g.append(f'<path d="M{f(-w)},{f(-bh)} C{f(-w)},{f(-bh - k)} {f(w)},{f(-bh - k)} {f(w)},{f(-bh)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    g.append(f'<path d="M{f(-w)},{f(-bh - 0.6 * s)} C{f(-w)},{f(-bh - k - 0.6 * s)} {f(w)},{f(-bh - k - 0.6 * s)} {f(w)},{f(-bh - 0.6 * s)}" fill="none" stroke="#fff6d0" stroke-width="0.4" opacity="0.7"/>')
    g.append("</g>")
    # pearls on the tall points
    for x, y, tall in pts_:
        if tall:
            g.append(f'<circle cx="{f(x)}" cy="{f(y - 0.3 * s)}" r="{f(0.85 * s)}" fill="{radial([(0, "#ffffff"), (0.6, "#f0e6d0"), (1, "#a89880")], 0.35, 0.65, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.2"/>')
    # the jewels set in the band
    jy = -bh * 0.5 - ro
    g.append(f'<ellipse cx="0" cy="{f(jy)}" rx="{f(1.2 * s)}" ry="{f(1.25 * s)}" fill="{radial([(0, "#ff9a9a"), (0.5, RED), (1, "#5a0a14")], 0.4, 0.65, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    for x in (-w * 0.58, w * 0.58):
        g.append(f'<ellipse cx="{f(x)}" cy="{f(rim(x, -bh * 0.5))}" rx="{f(0.75 * s)}" ry="{f(0.9 * s)}" fill="{radial([(0, "#9ad0ff"), (0.5, "#2a6ab0"), (1, "#0a2a5a")], 0.4, 0.65, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.2"/>')
    # the open round: the thick rim of the circlet and, inside, the far wall
    # of the band lit by the sun and the crushed velvet cap
    g.append(f'<ellipse cx="0" cy="0" rx="{f(w)}" ry="{f(ro)}" fill="{linear([(0, "#7a4a10"), (0.5, GOLD_LIGHT), (1, "#fff2c0")], 0, 0, 1, 0)}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    g.append(f'<ellipse cx="0" cy="{f(0.15 * s)}" rx="{f(w - 1.0 * s)}" ry="{f(ro - 0.9 * s)}" fill="{linear([(0, "#ffd890"), (0.3, "#a8701e"), (0.7, "#3a1e08"), (1, "#1a0c04")], 1, 0, 0, 0)}" stroke="#5a3410" stroke-width="0.3"/>')
    g.append(f'<ellipse cx="{f(-0.6 * s)}" cy="{f(0.5 * s)}" rx="{f(w - 3.0 * s)}" ry="{f(ro - 1.9 * s)}" fill="#6a1020" opacity="0.9"/>')
    g.append(f'<path d="M{f(-w + 1.2 * s)},{f(0.6 * s)} C{f(-w + 2)},{f(ro)} {f(w - 2)},{f(ro)} {f(w - 1.2 * s)},{f(0.6 * s)}" fill="none" stroke="#fff6d0" stroke-width="0.5" opacity="0.8"/>')
    g.append("</g>")
    return "".join(g)


def sceptre(x0, y0, x1, y1):
    """The fallen sceptre lying in the dust: a gold rod banded in two places,
    the orb and little cross at its head (x1, y1) catching the sun."""
    out = []
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    a = math.degrees(math.atan2(uy, ux))
    out.append(f'<path d="M{f(x0 - 1)},{f(y0 + 1.4)} L{f(x1 - 2)},{f(y1 + 1.6)}" stroke="#05030a" stroke-width="1.8" opacity="0.45" filter="{blur(0.7)}"/>')
    g = [f'<g transform="translate({f(x0)},{f(y0)}) rotate({f(a)})">']
    rod = linear([(0, "#fff2c0"), (0.35, GOLD_LIGHT), (0.7, "#a0701e"), (1, "#4a2a08")], 0, 0, 0, 1)
    g.append(f'<rect x="0" y="-0.75" width="{f(L - 3.2)}" height="1.5" rx="0.75" fill="{rod}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    for t in (0.3, 0.62, 0.86):
        g.append(f'<rect x="{f(L * t - 0.7)}" y="-1.15" width="1.4" height="2.3" rx="0.5" fill="{rod}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    # the orb and the cross
    g.append(f'<circle cx="{f(L - 1.6)}" cy="0" r="2.1" fill="{radial([(0, "#fff6d0"), (0.45, GOLD_LIGHT), (1, "#7a4a10")], 0.62, 0.3, 0.75)}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    g.append(f'<path d="M{f(L - 3.6)},0 L{f(L + 0.4)},0" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    g.append(f'<path d="M{f(L + 0.4)},0 L{f(L + 3.2)},0 M{f(L + 2.1)},-1.2 L{f(L + 2.1)},1.2" stroke="{GOLD}" stroke-width="0.7" stroke-linecap="round"/>')
    g.append("</g>")
    out.append("".join(g))
    return "".join(out)


def mantle_and_crown():
    """What is left of the king: his red velvet mantle thrown down empty and
    lying spread flat in the dust, crumpled into low folds that fan out from
    the gathered collar at the back to the hem, a gold braid along its hem,
    the front corner turned back to show the ermine lining; the gold clasp
    lying loose on its chain, the sceptre fallen across the cloth, and the
    crown tipped over on its side beside it, the low sun on the right
    catching the gold and the crests of the velvet."""
    out = []
    # the mantle's flat shadow thrown left across the dust
    out.append(f'<path d="M255,311 C252,324 236,330 214,331.4 C196,332.4 178,331.6 164,330.6 C168,324 172,316 180,311 Z" fill="#05030a" opacity="0.5" filter="{blur(1.4)}"/>')
    # the cloth, spread out in a rough half round: the collar gathered in at
    # the back, a corner at each end, the hem rippling in front where it
    # crumpled; the right corner is folded back over it along G1-G2
    G1, G2, T = (254.2, 318.2), (231.4, 326.8), (236.4, 311.6)
    outline = ("M180,312.6 C183,310.6 186.4,309.8 190,309.4 C194,309 196.6,311 199.6,310.6 "
               "C202.4,310.2 203.6,308.4 206.4,307.6 C209,306.8 211,306.2 213,307.2 C215,308.2 216.4,307.4 219,306.6 "
               "C223,305.8 227,307.2 231,306.6 C236,305.8 241,306.6 245.6,307.2 C249.4,307.6 253,307.2 256,308.4 "
               f"C255.4,311.6 256.4,315.4 {G1[0]},{G1[1]} "
               f"C247,321.6 238,324.4 {G2[0]},{G2[1]} "
               "C227.6,327.6 225,327.2 221.6,329 "
               "C217.6,331 213.6,329 209.6,330.2 C205,331.4 201.6,329.4 197.6,330.2 "
               "C193.6,331 190,329 186.6,329.4 C182,329.8 176,330.2 171.2,329.4 "
               "C173.4,326.6 172.6,323.6 174.2,320.4 C175.6,317.4 177.4,314.6 180,312.6Z")
    velvet = linear([(0, "#3a0612"), (0.3, "#6a1020"), (0.7, "#982030"), (1, "#c63a44")], 174, 0, 255, 0, user=True)
    out.append(shape(outline, velvet, "#2a040c", 0.45))
    c = clip(f'<path d="{outline}"/>')
    g = [f'<g clip-path="{c}">']
    # the far part of the cloth, lying further off, a little cooler
    g.append(f'<path d="M168,302 L258,302 L258,311 C230,310.4 200,312 168,316Z" fill="#2a0a2a" opacity="0.35" filter="{blur(1.4)}"/>')
    # broad folds fanning from the collar to the hem: each crest lit on its
    # sun side, its valley of shadow on the other
    crests = [
        ("M203,310.6 C196,313 191,317.6 186,319.4 C182,321 179,323.6 177,326.4", 2.4, 0.6),
        ("M205.4,310.4 C200,315 198.6,318.6 196.6,321.4 C195,324 194.6,326.4 194.4,329", 2.6, 0.7),
        ("M209,309.6 C207.4,314 208.6,318 207.2,322.4 C206.4,325 207,327.6 208,329.6", 3.0, 0.85),
        ("M214.6,313.4 C217,317.6 218,321.6 222.6,328.4", 2.2, 0.7),
        ("M218,309.4 C222,311.6 225,316 228.4,318.4 C230.6,320 231.4,322 232,324", 2.8, 0.9),
        ("M224,308.6 C232,310 241,311.6 249,314.6", 2.2, 0.9),
        ("M184,311.6 C191,312.4 198,312.4 203,310.8", 1.6, 0.55),
        ("M228,312.4 C233,311.6 238,312 243,313.4", 1.2, 0.5),
    ]
    for d_, w, k in crests:
        g.append(f'<g transform="translate(-1.6,0.9)">{soft(d_, "#1a0208", w * 1.4, 0.8, w * 0.5)}</g>')
        g.append(soft(d_, "#ff7a7a", w * 0.8, k * 0.7, w * 0.35))
        if w > 2.3:
            g.append(f'<g transform="translate(0.35,-0.25)">{soft(d_, "#ffc8b0", w * 0.2, k * 0.4, 0.2)}</g>')
    # where two folds crumple across each other, and the puckers of the
    # gathered collar
    g.append(soft("M183,322.4 C186,320.6 189,320.6 191.6,322", "#1a0208", 1.8, 0.6, 0.6))
    g.append(soft("M183.4,321.2 C186,319.6 188.6,319.6 191,320.8", "#ff9a8a", 0.7, 0.5, 0.3))
    g.append(soft("M200,322.4 C202,320.6 204.6,320.6 206,321.6", "#1a0208", 1.4, 0.5, 0.5))
    for d_ in ("M205.4,309 C208,310.2 211,310.6 214,310", "M204.6,311.4 C208,312.6 212,312.8 215.6,311.8"):
        g.append(soft(d_, "#1a0208", 1.4, 0.7, 0.45))
    # the shadow the turned-back corner throws to its left
    # the gold braid along the hem
    hem = (f"M{G2[0]},{G2[1]} C227.6,327.6 225,327.2 221.6,329 "
           "C217.6,331 213.6,329 209.6,330.2 C205,331.4 201.6,329.4 197.6,330.2 "
           "C193.6,331 190,329 186.6,329.4 C182,329.8 176,330.2 171.2,329.4")
    g.append(f'<path d="{hem}" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.2" transform="translate(0,-0.9)"/>')
    g.append(f'<path d="{hem}" fill="none" stroke="{GOLD}" stroke-width="1.2" transform="translate(0,-1.0)"/>')
    g.append(f'<path d="{hem}" fill="none" stroke="#fff0b8" stroke-width="0.5" stroke-dasharray="0.9 1.2" opacity="0.8" transform="translate(0,-1.2)"/>')
    g.append("</g>")
    out.append("".join(g))
    out.append(rim_light(outline, "#ffc090", "right", 2.2, 0.6))
    out.append(rim_light(outline, "#ffb080", "top", 1.0, 0.45))
    # the corner folded back over the cloth along G1-G2: the ermine lining
    # lies turned up, its point T on the velvet, its edges rippling like the hem
    fl_edge = (f"M{G1[0]},{G1[1]} C251,315.4 246,313.6 242.4,313.6 C240,313.6 238.4,312 {T[0]},{T[1]} "
               f"C234.4,314.6 235.4,317.6 233.6,320.2 C232.4,322.2 231.4,324.4 {G2[0]},{G2[1]}")
    flap = fl_edge + f" C238,324.4 247,321.6 {G1[0]},{G1[1]}Z"
    out.append(f'<path d="{flap}" fill="#1a0208" opacity="0.55" filter="{blur(0.9)}" transform="translate(-1.6,0.6)"/>')
    fur = linear([(0, "#a8a0bc"), (0.45, "#e4e0ea"), (0.85, "#ffffff"), (1, "#fff0e0")], 0, 0, 1, 1)
    out.append(shape(flap, fur, "#4a4058", 0.4))
    cf = clip(f'<path d="{flap}"/>')
    out.append(f'<g clip-path="{cf}">')
    # the fur rounds over into the fold and catches the sun there; a soft
    # hollow runs up the middle of the turned-back corner
    out.append(f'<path d="M{G2[0]},{G2[1]} C238,324.4 247,321.6 {G1[0]},{G1[1]}" fill="none" stroke="#fff4e0" stroke-width="2" opacity="0.95" filter="{blur(0.5)}"/>')
    out.append(f'<path d="M{T[0] + 1},{T[1] + 1.6} C238.6,317 240.6,320.4 242.4,323" fill="none" stroke="#6a6080" stroke-width="1.6" opacity="0.35" filter="{blur(0.8)}"/>')
    out.append("</g>")
    tails = [(238.6, 314.8), (242.6, 316.4), (246.6, 316.8), (250.4, 318.2), (236.8, 318.8), (240.8, 319.6), (244.8, 320.6),
             (235, 322.4), (238.8, 323.2), (248.6, 321)]
    out.append(f'<g clip-path="{cf}">{ermine_tails(tails, 0.95)}</g>')
    # the velvet's red edge and its gold braid showing along the turned-up rim
    rim_d = fl_edge
    out.append(f'<path d="{rim_d}" fill="none" stroke="#8a1a2a" stroke-width="0.9"/>')
    out.append(f'<path d="{rim_d}" fill="none" stroke="{GOLD}" stroke-width="0.45" transform="translate(0.3,-0.4)"/>')
    # the sceptre fallen across the cloth, the orb at its head in the sun
    out.append(sceptre(192, 327.6, 226, 318.6))
    # the clasp: two gold roundels that once met at the king's breast, one
    # still sewn at the collar, the other dragged out on its loose chain
    out.append(chain([(211, 309.2), (214.2, 313.8), (212.6, 318.4), (216.2, 322), (220.4, 322.8)]))
    for x, y, r in ((210.4, 308.6, 1.9), (221.4, 322.4, 1.8)):
        out.append(f'<ellipse cx="{f(x - 0.6)}" cy="{f(y + 1.1)}" rx="{f(r * 1.1)}" ry="{f(r * 0.5)}" fill="#05030a" opacity="0.5" filter="{blur(0.5)}"/>')
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{f(r * 0.78)}" fill="{radial([(0, "#fff6d0"), (0.4, GOLD_LIGHT), (1, "#7a4a10")], 0.65, 0.35, 0.75)}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
        out.append(f'<ellipse cx="{x}" cy="{f(y + 0.1)}" rx="{f(r * 0.4)}" ry="{f(r * 0.32)}" fill="{RED}" stroke="#5a0a14" stroke-width="0.2"/>')
    # the crown on its side beside the mantle, glinting
    out.append(f'<ellipse cx="164" cy="324.4" rx="10" ry="1.8" fill="#05030a" opacity="0.55" filter="{blur(0.8)}"/>')
    out.append(fallen_crown(169.4, 317, 1.0, -90))
    out.append(glow(168, 316, 7, "#ffd890", 0.3))
    out.append(sparkle(171.6, 313.2, 2.4, "#fff6d8", 0.9))
    return "".join(out)


def child():
    """A small child kneeling on one knee, looking up at the rider and holding
    up a posy of flowers to him: a short belted smock over a round little
    body, the back knee on the ground and the other raised."""
    out = []
    hx, hy, hh = 130, 290.2, 12.6
    N, P = (130, 298.4), (128.6, 314)
    tunic = linear([(0, "#4a5688"), (0.45, "#8c9ccc"), (0.85, "#d4dcf2"), (1, "#fff0dc")], 116, 0, 142, 0, user=True)
    sk = linear([(0, "#c8906c"), (0.5, SKIN), (1, "#fff0e0")], 0, 0, 1, 0)
    out.append(cast_shadow(128, 330.4, 15, 2, 0.55))
    out.append(f'<path d="M128,329 L96,333 L98,335 L130,331.6Z" fill="#05030a" opacity="0.3" filter="{blur(1)}"/>')
    # the back leg: the knee on the ground, the shin lying back along it, the sole up
    out.append(leg((125.6, 314), (123, 327.6), (111.6, 328.6), 7.6, sk, SKIN_LINE, 0.4, LIGHT, toe=-1, foot="bare", foot_len=6.6,
                   foot_rot=70, knee_mark=False, dark="#6a2a1a"))
    # the front leg: the thigh forward, the knee up, the foot flat on the ground
    out.append(leg((131, 313.4), (140.6, 316.6), (140.4, 328), 8, sk, SKIN_LINE, 0.4, LIGHT, toe=1, foot="bare", foot_len=7.4,
                   knee_mark=True, rim="#ffc890", dark="#6a2a1a"))
    t, j = torso(N, P, 6.6, tunic, ww=5.8, hw=6.8, line="#3a3a6a", lw=0.45, light=LIGHT, dark="#1a1a40", k_dark=0.4, rim="#ffd8a0")
    out.append(t)
    # the skirt of the smock falling over the hips and the raised thigh
    skirt = "M122,308.6 C126,307 133,307 135.6,308.6 C138.6,310.4 141.4,312 142.4,314 C142,316.8 139.6,318.6 136.4,319 C130,320.6 124,321 119.4,320.6 C119.4,316 120.4,311.6 122,308.6Z"
    out.append(shape(skirt, tunic, "#3a3a6a", 0.4))
    out.append(drape("M125,310 C124,314 123,317 122.4,320 M130,310 C130,314 130.4,317 131,319.6 M135,310 C137,313 138.6,315 140,317", "#2a2a5a", "#ffffff", 1, 0.5))
    out.append(rim_light(skirt, "#ffd8a0", "right", 1.6, 0.85))
    out.append(f'<path d="M122.4,308.8 C126,307.6 132,307.6 135.4,308.8" fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
    # both arms raised, the hands holding the posy up to the rider
    for sh, el, wr, rot, mir in ((j["sl"], (128, 306), (140, 296), -160, False), (j["sr"], (141, 305), (143, 296), -170, True)):
        out.append(arm(sh, el, wr, 3.9, fill=sk, light=LIGHT, rim="#ffc890", hand_pose="grip", hand_s=0.85, hand_rot=rot,
                       hand_mirror=mir, sleeve=tunic, sleeve_to=0.0, sleeve_k=1.15, sleeve_line="#3a3a6a", dark="#6a2a1a"))
    for k, (dx, dy) in enumerate(((-2, -6), (1, -8), (4, -6), (0, -4.5), (3, -3.5))):
        out.append(f'<path d="M142,294 L{142 + dx * 0.6},{294 + dy * 0.7}" stroke="{GREEN}" stroke-width="0.5"/>')
        out.append(rose(142 + dx, 294 + dy, 1.5, ("#ffffff", "#ffd0dc", "#ffe27a")[k % 3], GOLD, ROSE, rot=k * 40))
    out.append(neck_shaped((hx, hy), hh, N, 4, light=LIGHT))
    out.append(hair_back(hx, hy, hh, "short", HAIR_BLOND))
    out.append(f'<g transform="rotate(-14 {hx} {hy + 4})">')
    out.append(face(hx, hy, hh, "front", "open", turn=1.0, child=True))
    out.append(hair_front(hx, hy, hh, "soft", HAIR_BLOND, "right"))
    out.append("</g>")
    return "".join(out)


def maiden():
    """Kneeling in a white dress with a wreath in her hair, her body turned
    from the rider and her face averted, a hand raised to her breast."""
    out = []
    hx, hy, hh = 94, 250, 13
    N, P = (96, 261), (99, 287)
    light = (0.8, -0.5)
    dress = linear([(0, "#ffffff"), (0.5, "#ece4f2"), (1, "#9a8cb4")], 74, 0, 116, 0, user=True)
    out.append(hair_back(hx + 1, hy, hh, "long", HAIR_BLOND, 1.4))
    out.append(cast_shadow(96, 303, 24, 2.4, 0.55))
    # the skirt spread over her knees on the ground, the heels under it behind
    sk = ("M90,282 C84,286 78,292 74,300 C72,303 76,305 82,305 C92,306 104,306 114,304 C118,303 118,298 114,294 "
          "C110,290 106,284 104,280Z")
    out.append(foot_shaped((112, 301), 1, 9, 70, 1.0, "bare"))
    t, j = torso(N, P, 8.6, dress, female=True, turn=-0.45, line=GOLD_DARK, lw=0.45, light=light, dark="#3a2a5a", k_dark=0.4)
    out.append(shape(sk, dress, GOLD_DARK, 0.45))
    out.append(drape("M88,288 C84,294 80,298 78,303 M96,288 C95,294 94,299 94,304 M104,288 C106,294 109,298 112,302", "#4a3a6a", "#ffffff", 1.1, 0.5))
    out.append(rim_light(sk, "#ffc890", "right", 2, 0.85))
    out.append(t)
    out.append(f'<path d="M92,279.6 C96,281 100,281 104,279.6" fill="none" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append(arm(j["sr"], (108, 272), (100, 268), 3.8, fill=None, light=light, rim="#ffc890", sleeve=dress, sleeve_to=0.6,
                   sleeve_k=1.3, hand_pose="open", hand_s=0.95, hand_rot=120, hand_mirror=True))
    out.append(neck_shaped((hx, hy), hh, N, 4.2, light=light))
    out.append(f'<g transform="rotate(-16 {hx} {hy + 6})">')
    out.append(face(hx, hy, hh, "left", "closed", jaw="narrow", nose="short"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "left"))
    for k in range(6):
        a = math.radians(200 + k * 26)
        out.append(rose(hx + 6 * math.cos(a), hy - 1.5 + 5.6 * math.sin(a), 1.5, "#ffe0e6", GOLD, ROSE, rot=k * 30))
    out.append("</g>")
    return "".join(out)


def scene():
    out = [sky("#0a0a26", "#4a2e66", "#f0986a", 18, 272, 0.55)]
    out.append(horizon_glow(270, "#ffa870", 0.6, 90))
    out.append(starfield(131, 20, 20, 260, 110, 30, big=1))
    out.append(horizon())
    gd = "M18,276 C80,272 200,270 262,278 L262,342 L18,342Z"
    out.append(ground(gd, "#4a3444", "#100a16", 132, (18, 270, 262, 342), hatch_color=GOLD, n=200, opacity=0.22, rim="#ffb880", rim_d="M18,276 C80,272 200,270 262,278"))
    out.append(horse_shadow())
    out.append(bishop())
    out.append(banner())
    behind, front = steed()
    out.append(behind)
    out.append(front)
    out.append(cloak())
    # the staff passes in front of the cloak down to his fist
    out.append(f'<rect x="171" y="150" width="2.4" height="60" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(saddle_cloth())
    out.append(rider_body())
    out.append(rider_leg())
    out.append(mantle_and_crown())
    out.append(maiden())
    out.append(f'<g transform="translate(-2,-7)">{child()}</g>')
    return "".join(out)
