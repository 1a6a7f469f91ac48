"""VIII. Justice: a crowned judge seated on a stone throne between two pillars
and a violet veil; her right hand grips the sword's hilt below the guard and
holds it upright, her left holds the scales by their ring.  The light comes
from the upper left: the left pillar is lit, the right one stands in shade
behind a curtain gathered to it, and the throne, turned a little toward the
light, throws its shadow to the right."""
import math
import re

from lib import *

HX, HY, HH = 140, 87, 27
# the head's own scale against the size its crown and jewel were laid out for
HS = HH / 23.0
N = (140, 108)
P = (140, 153)
SW = 20.0
# the mantle spreads with the shoulders
MANTLE_W = 1.1
LIGHT = (-0.6, -0.8)
# the sword arm lifts its shoulder: the chest and mantle tip about the waist
SHOULDER_TILT = 3.0
RED = "#b8363f"
SKIRT_DARK = "#2a0410"
SKIRT_LIT = "#ffc8b8"
# below the knees the dress is drawn shorter and drawn in toward the hem, so
# the skirt falls nearly straight from the knees to the shoes
KNEE_Y0, HEM_Y0, HEM_Y1, HEM_IN = 161.0, 218.4, 212.6, 0.09
# and the thighs a little closer together from the hips to the knees
LAP_Y0, LAP_Y1, LAP_IN = 143.0, 158.0, 0.05


def sit(x, y):
    """Where a point of the dress as first laid out lies once the fall below
    the knees is shortened and drawn in toward the hem."""
    u = min(1.0, max(0.0, (y - LAP_Y0) / (LAP_Y1 - LAP_Y0)))
    k = 1.0 - LAP_IN * u * u * (3 - 2 * u)
    if y <= KNEE_Y0:
        return 140 + (x - 140) * k, y
    t = min(1.0, (y - KNEE_Y0) / (HEM_Y0 - KNEE_Y0))
    k *= 1.0 - HEM_IN * t * t * (3 - 2 * t)
    return 140 + (x - 140) * k, KNEE_Y0 + (y - KNEE_Y0) * (HEM_Y1 - KNEE_Y0) / (HEM_Y0 - KNEE_Y0)


def sit_d(d):
    """A path of absolute M/L/C/Z commands passed point by point through sit()."""
    toks = re.findall(r"[MLCZ]|-?\d*\.?\d+", d)
    out, nums = [], []
    for t in toks:
        if t in "MLCZ":
            out.append(t)
            continue
        nums.append(float(t))
        if len(nums) == 2:
            x, y = sit(*nums)
            out.append(f"{f(x)},{f(y)}")
            nums = []
    return " ".join(out)


def sit_markup(m):
    """The whole dress markup through sit(): every path and ellipse centre."""
    m = re.sub(r' d="([^"]*)"', lambda g: f' d="{sit_d(g.group(1))}"', m)

    def ell(g):
        x, y = sit(float(g.group(1)), float(g.group(2)))
        return f'<ellipse cx="{f(x)}" cy="{f(y)}"'
    return re.sub(r'<ellipse cx="([-\d.]+)" cy="([-\d.]+)"', ell, m)


def tip(p):
    a = math.radians(SHOULDER_TILT)
    dx, dy = p[0] - 140, p[1] - 150
    return (140 + dx * math.cos(a) - dy * math.sin(a), 150 + dx * math.sin(a) + dy * math.cos(a))


# --- the hall ------------------------------------------------------------------

def pillar(x, w, lit):
    """A column with a gilt capital and base; `lit` turns its face to the
    light, otherwise only a thin edge catches it."""
    if lit:
        body = linear([(0, "#d6d0ea"), (0.3, "#a9a3c6"), (0.7, "#6e6892"), (1, "#3a3656")], 0, 0, 1, 0)
    else:
        body = linear([(0, "#6a6690"), (0.12, "#3e3a5e"), (0.6, "#25223c"), (1, "#15132a")], 0, 0, 1, 0)
    pd = f"M{x},56 L{x+w},56 L{x+w},262 L{x},262Z"
    out = [shape(pd, body, GOLD_DARK, 0.5)]
    out.append(texture(pd, int(x), x, 56, x + w, 262, 70, "#ffffff", "#000", 0.12))
    for k in range(1, 4):
        op = 0.18 if lit else 0.3
        out.append(f'<rect x="{f(x + k*w/4 - 0.3)}" y="60" width="0.6" height="198" fill="#000" opacity="{op}"/>')
        if lit:
            out.append(f'<rect x="{f(x + k*w/4 - 1.4)}" y="60" width="0.6" height="198" fill="#fff" opacity="0.18"/>')
    cap = gold_v() if lit else linear([(0, "#b08a48"), (1, "#5e4318")])
    out.append(shape(f"M{x-5},56 L{x+w+5},56 L{x+w+2},48 L{x-2},48Z", cap, GOLD_DEEP, 0.5))
    out.append(f'<circle cx="{x+w/2}" cy="44" r="4" fill="{cap}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(shape(f"M{x-4},262 L{x+w+4},262 L{x+w+6},270 L{x-6},270Z", cap, GOLD_DEEP, 0.5))
    if lit:
        out.append(f'<circle cx="{x+w/2 - 1.3}" cy="42.7" r="1.1" fill="#fff6d8" opacity="0.8"/>')
    return "".join(out)


TIE = (221.0, 112.0)   # where the cord gathers the curtain against the right pillar


def curtain():
    """A wine-dark curtain hung from the lintel, swept to the right and
    gathered against the right pillar by a gilt cord: it narrows into the tie,
    bulges a little over the cord above and below, and falls from it to the
    floor in a narrow bunch of folds."""
    out = []
    tx, ty = TIE
    cg = linear([(0, "#a8487c"), (0.4, "#6c2658"), (1, "#2a0c2e")], 0, 0, 1, 0)
    swag = ("M148,57 L226,57 L226,262 L203,262 C204,232 205,200 207,172 C208.6,150 211,132 214.6,119 "
            "C215.4,116.6 215.8,114.4 215.6,112.6 C212,110 206,106.6 200,102 C184,90 166,74 148,57Z")
    out.append(shape(swag, cg, "#1a0818", 0.4))
    cp = clip(f'<path d="{swag}"/>')
    # folds radiating from the tie up to the rail
    for x0, op in ((160, 0.5), (176, 0.55), (192, 0.5), (208, 0.45), (220, 0.35)):
        out.append(soft(f"M{x0},58 C{x0 + 3},76 {214 + (x0 - 186) * 0.16},{f(ty - 18)} {f(tx - 1)},{f(ty - 1)}", "#0e0410", 3, op, 1.3, cp))
        out.append(soft(f"M{x0 + 4},58 C{x0 + 7},76 {216 + (x0 - 186) * 0.16},{f(ty - 18)} {f(tx)},{f(ty - 2)}", "#d88ab8", 0.9, 0.28, 0.5, cp))
    # and fanning out from it to the floor
    for x0, x1, op in ((216, 206, 0.55), (220, 213, 0.5), (224, 220, 0.45)):
        out.append(soft(f"M{x0},{f(ty + 4)} C{x0 - 1},{f(ty + 40)} {x1},200 {x1},262", "#0e0410", 2.4, op, 1.1, cp))
        out.append(soft(f"M{x0 - 2.2},{f(ty + 5)} C{x0 - 3.2},{f(ty + 40)} {x1 - 2.4},200 {x1 - 2.4},262", "#d88ab8", 0.8, 0.3, 0.5, cp))
    # the cloth pushed out over the cord: a lit roll just above and below it
    out.append(soft(f"M{f(tx - 6)},{f(ty - 3.4)} C{f(tx - 3)},{f(ty - 5.6)} {f(tx + 2)},{f(ty - 5.6)} {f(tx + 5)},{f(ty - 4)}", "#e6a0c8", 1.4, 0.45, 0.7))
    out.append(soft(f"M{f(tx - 6.4)},{f(ty + 5.4)} C{f(tx - 3)},{f(ty + 7.2)} {f(tx + 2)},{f(ty + 7.4)} {f(tx + 5)},{f(ty + 6)}", "#e6a0c8", 1.2, 0.35, 0.7))
    # the lit lower edge of the swag and the edge of the fall
    out.append('<path d="M150,59.6 C166,75 184,91 200,103 C206,107.6 212,111 215.6,112.6" fill="none" stroke="#e6a0c8" stroke-width="1" opacity="0.5"/>')
    out.append('<path d="M214.6,119 C211,132 208.6,150 207,172 C205,200 204,232 203,262" fill="none" stroke="#e6a0c8" stroke-width="0.8" opacity="0.35"/>')
    out.append(f'<path d="{swag}" fill="{linear([(0, "#000", 0), (0.5, "#000", 0.1), (1, "#000", 0.45)], 0, 0, 1, 0)}"/>')
    return "".join(out)


def curtain_tie():
    """The gilt cord wound twice round the gathered curtain and knotted at
    the pillar's edge, a gilt ring in the pillar holding it there, and the
    tassel hanging from the knot down the pillar's shaded face."""
    tx, ty = TIE
    out = []
    # the ring set in the pillar, the cord running back to it
    out.append(f'<circle cx="{f(tx + 11)}" cy="{f(ty - 0.4)}" r="2" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.3"/>')
    out.append(f'<circle cx="{f(tx + 11)}" cy="{f(ty - 0.4)}" r="2" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    # two turns of cord round the bunch, bowed with the roundness of the cloth
    for dy in (-1.6, 1.8):
        d = f"M{f(tx - 6.6)},{f(ty + dy - 0.6)} C{f(tx - 4)},{f(ty + dy + 1.8)} {f(tx + 2)},{f(ty + dy + 2)} {f(tx + 6.4)},{f(ty + dy)}"
        out.append(f'<path d="{d}" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.4" stroke-linecap="round"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{GOLD}" stroke-width="1.3" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(tx - 5.6)},{f(ty + dy - 0.6)} C{f(tx - 3.4)},{f(ty + dy + 1.1)} {f(tx - 1)},{f(ty + dy + 1.4)} {f(tx + 1)},{f(ty + dy + 1.3)}" '
                   f'fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.45" opacity="0.8"/>')
    # the cord from the knot to the ring
    out.append(f'<path d="M{f(tx + 6)},{f(ty)} C{f(tx + 8)},{f(ty - 0.6)} {f(tx + 9)},{f(ty - 1)} {f(tx + 10)},{f(ty - 1.2)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.8"/>')
    out.append(f'<path d="M{f(tx + 6)},{f(ty)} C{f(tx + 8)},{f(ty - 0.6)} {f(tx + 9)},{f(ty - 1)} {f(tx + 10)},{f(ty - 1.2)}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.9"/>')
    # the knot where the turns meet, at the pillar's edge
    out.append(f'<ellipse cx="{f(tx + 6.2)}" cy="{f(ty + 0.6)}" rx="2.4" ry="2.8" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="{f(tx + 5.6)}" cy="{f(ty - 0.2)}" rx="0.8" ry="0.9" fill="{GOLD_LIGHT}" opacity="0.8"/>')
    # the tassel hanging from the knot
    kx, ky = tx + 6.6, ty + 3.2
    out.append(f'<path d="M{f(kx)},{f(ky)} C{f(kx + 0.6)},{f(ky + 3)} {f(kx + 0.8)},{f(ky + 5)} {f(kx + 0.8)},{f(ky + 7)}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.9"/>')
    hx, hy = kx + 0.8, ky + 8.2
    out.append(shape(f"M{f(hx)},{f(hy)} C{f(hx - 2)},{f(hy + 3)} {f(hx - 2.8)},{f(hy + 6.4)} {f(hx - 3.2)},{f(hy + 10)} "
                     f"L{f(hx + 3.2)},{f(hy + 10)} C{f(hx + 2.8)},{f(hy + 6.4)} {f(hx + 2)},{f(hy + 3)} {f(hx)},{f(hy)}Z",
                     linear([(0, "#e6bd62"), (0.5, "#a88036"), (1, "#5e4318")], 0, 0, 1, 0), GOLD_DEEP, 0.35))
    for i in range(5):
        x_ = hx - 2.4 + i * 1.2
        out.append(f'<path d="M{f(x_)},{f(hy + 4)} L{f(x_ + (i - 2) * 0.2)},{f(hy + 9.6)}" stroke="{GOLD_DEEP}" stroke-width="0.3" opacity="0.6"/>')
    out.append(f'<circle cx="{f(hx)}" cy="{f(hy)}" r="1.7" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    out.append(f'<rect x="{f(hx - 2.6)}" y="{f(hy + 2.2)}" width="5.2" height="1" fill="{GOLD_DARK}"/>')
    return "".join(out)


def throne():
    """A stone throne turned a little toward the light: its right side shows as
    a narrow shadowed face; a seat, two arms and a footstool."""
    out = []
    stone = linear([(0, "#aaa4c8"), (0.45, "#6e6892"), (1, "#3a3458")], 0, 0, 1, 0)
    side = linear([(0, "#2e2a48"), (1, "#1a1830")], 0, 0, 1, 0)
    # the back, with its side face on the right
    out.append(shape("M178,70 C179,63 184,59 190,60.5 L191,150 L178,150Z", side, GOLD_DEEP, 0.5))
    back = "M101,150 L101,72 C101,62 110,56 120,56 L160,56 C170,56 178,62 178,72 L178,150Z"
    out.append(shape(back, stone, GOLD_DARK, 0.6))
    out.append(texture(back, 73, 101, 56, 178, 150, 70, "#ffffff", "#000", 0.12))
    panel = "M108,150 L108,78 C108,70 114,65 122,65 L158,65 C166,65 171,70 171,78 L171,150Z"
    out.append(f'<path d="{panel}" fill="{linear([(0, "#3a3460"), (1, "#1e1a36")], 0, 0, 1, 0)}"/>')
    out.append(f'<path d="{panel}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="0.8"/>')
    out.append(rim_light(back, "#ffe6b8", "left", 3, 0.75))
    out.append(rim_light(back, "#ffe6b8", "top", 2.4, 0.6))
    # a sun-disc of gold at the head of the back
    out.append(f'<circle cx="140" cy="60.5" r="3.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    for fx_, k in ((103, 1.0), (177, 0.55)):
        out.append(f'<circle cx="{fx_}" cy="62" r="4" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        out.append(f'<circle cx="{fx_ - 1.2}" cy="60.8" r="1.1" fill="#fff6d8" opacity="{f(0.85 * k)}"/>')
    out.append(glow(103, 62, 9, GOLD_LIGHT, 0.45))
    # the seat slab across, under her
    out.append(shape("M100,147 L180,147 L184,151 L184,158 L100,158Z", linear([(0, "#8c86ac"), (1, "#3e3a5c")]), GOLD_DARK, 0.5))
    out.append('<rect x="100" y="147" width="80" height="1.4" fill="#fff0d0" opacity="0.5"/>')
    # below the seat the throne's front in shadow
    out.append(shape("M100,158 L184,158 L184,221 L100,221Z", linear([(0, "#3e3a5e"), (1, "#1c1a30")], 0, 0, 1, 0), GOLD_DEEP, 0.5))
    # the arms: a rolled rest on a post at each side, the left in the light,
    # the right turned away and showing its shadowed side face
    for x0, x1, lit in ((84, 104, True), (176, 196, False)):
        post = linear([(0, "#aaa4c8"), (0.5, "#77719a"), (1, "#3e3a5c")], 0, 0, 1, 0) if lit else \
            linear([(0, "#6e6892"), (0.5, "#48436a"), (1, "#24203c")], 0, 0, 1, 0)
        pd = f"M{x0 + 2},140 L{x1 - 2},140 L{x1 - 1},221 L{x0 + 1},221Z"
        out.append(shape(pd, post, GOLD_DARK, 0.5))
        out.append(texture(pd, x0, x0, 140, x1, 221, 30, "#ffffff", "#000", 0.12))
        out.append(f'<path d="M{x0 + 4},150 L{x1 - 4},150 L{x1 - 4},212 L{x0 + 4},212Z" fill="none" stroke="{GOLD_DARK if lit else GOLD_DEEP}" stroke-width="0.6" opacity="0.8"/>')
        if not lit:
            out.append(shape(f"M{x1 - 1},140 L{x1 + 5},138 L{x1 + 5},219 L{x1 - 1},221Z", side, GOLD_DEEP, 0.4))
        # the rolled rest seen end-on, with a gilt boss
        roll = linear([(0, "#d8d2ec"), (0.5, "#9892ba"), (1, "#4e4870")]) if lit else linear([(0, "#8a84ac"), (0.5, "#5a5480"), (1, "#2a2644")])
        out.append(shape(f"M{x0},135 C{x0},131.6 {x0 + 3},130 {x0 + 6},130 L{x1 - 6},130 C{x1 - 3},130 {x1},131.6 {x1},135 L{x1},139 C{x1},141.6 {x1 - 3},143 {x1 - 6},143 L{x0 + 6},143 C{x0 + 3},143 {x0},141.6 {x0},139Z", roll, GOLD_DEEP, 0.5))
        cx_ = (x0 + x1) / 2
        out.append(f'<circle cx="{cx_}" cy="136.5" r="3.2" fill="{gold_v() if lit else GOLD_DARK}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        if lit:
            out.append(f'<circle cx="{cx_ - 1}" cy="135.5" r="0.9" fill="#fff6d8" opacity="0.85"/>')
            out.append(rim_light(pd, "#fff0d0", "left", 2.2, 0.55))
    # the footstool
    fs = "M106,213 L176,213 L180,217 L180,230 L102,230 L102,217Z"
    out.append(shape(fs, linear([(0, "#9c96bc"), (0.23, "#9c96bc"), (0.24, "#4a4468"), (1, "#2a2644")]), GOLD_DARK, 0.5))
    out.append(f'<path d="M102,217 L180,217" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append('<rect x="106" y="213" width="70" height="1" fill="#fff0d0" opacity="0.45"/>')
    return "".join(out)


# --- what she holds --------------------------------------------------------------

def sword(gx, guard_y):
    """The blade standing up out of her fist, the guard just above it, the
    grip in the fist and the pommel below."""
    out = [glow(gx, 70, 40, ICE, 0.3)]
    out.append(light_beams(gx, 38, 12, 50, "#eaf4ff", 0.26, seed=7, width=(2, 5)))
    blade = linear([(0, "#ffffff"), (0.5, "#c8d2e8"), (1, "#7a84a4")], 0, 0, 1, 0)
    top = 38
    out.append(shape(f"M{f(gx - 2.3)},{f(guard_y - 1.5)} L{f(gx - 2.3)},{top + 9} L{f(gx)},{top} L{f(gx + 2.3)},{top + 9} L{f(gx + 2.3)},{f(guard_y - 1.5)}Z", blade, "#4a5070", 0.4))
    out.append(f'<rect x="{f(gx - 0.25)}" y="{top + 9}" width="0.5" height="{f(guard_y - top - 12)}" fill="#5a6488" opacity="0.6"/>')
    out.append(bloom(sparkle(gx, top + 1, 7, "#ffffff"), 1.4, 0.9))
    # the grip, bound in red leather, and the pommel
    out.append(shape(f"M{f(gx - 1.6)},{f(guard_y)} L{f(gx + 1.6)},{f(guard_y)} L{f(gx + 1.6)},{f(guard_y + 15)} L{f(gx - 1.6)},{f(guard_y + 15)}Z", "#6a2030", GOLD_DEEP, 0.3))
    out.append(f'<circle cx="{f(gx)}" cy="{f(guard_y + 17)}" r="2.7" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<circle cx="{f(gx - 0.7)}" cy="{f(guard_y + 16.3)}" r="0.7" fill="#fff6d8"/>')
    g = guard_y
    out.append(shape(f"M{f(gx - 10)},{f(g - 2.2)} C{f(gx - 4)},{f(g - 1.2)} {f(gx + 4)},{f(g - 1.2)} {f(gx + 10)},{f(g - 2.2)} "
                     f"C{f(gx + 11.5)},{f(g - 1)} {f(gx + 11)},{f(g + 1)} {f(gx + 9.6)},{f(g + 0.8)} C{f(gx + 4)},{f(g + 1.4)} {f(gx - 4)},{f(g + 1.4)} {f(gx - 9.6)},{f(g + 0.8)} "
                     f"C{f(gx - 11)},{f(g + 1)} {f(gx - 11.5)},{f(g - 1)} {f(gx - 10)},{f(g - 2.2)}Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<circle cx="{f(gx)}" cy="{f(g - 0.4)}" r="1.3" fill="{RED}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def scales(rx, ry):
    """The scales hanging from the ring at (rx, ry): a short stem, the beam
    and two level pans on their cords."""
    g = gold_v()
    out = [glow(rx, ry + 26, 30, GOLD_LIGHT, 0.4)]
    by = ry + 13
    out.append(f'<rect x="{f(rx - 0.8)}" y="{f(ry)}" width="1.6" height="{f(by - ry)}" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    out.append(shape(f"M{f(rx - 19)},{f(by - 1)} C{f(rx - 8)},{f(by - 2.4)} {f(rx + 8)},{f(by - 2.4)} {f(rx + 19)},{f(by - 1)} L{f(rx + 19)},{f(by + 0.8)} C{f(rx + 8)},{f(by - 0.6)} {f(rx - 8)},{f(by - 0.6)} {f(rx - 19)},{f(by + 0.8)}Z", g, GOLD_DEEP, 0.3))
    out.append(f'<path d="M{f(rx - 1.2)},{f(by + 1)} L{f(rx)},{f(by + 4.6)} L{f(rx + 1.2)},{f(by + 1)}Z" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    for sx in (rx - 18, rx + 18):
        out.append(f'<circle cx="{f(sx)}" cy="{f(by)}" r="1" fill="{GOLD_LIGHT}"/>')
        out.append(f'<path d="M{f(sx)},{f(by + 1)} L{f(sx - 7)},{f(by + 15)} M{f(sx)},{f(by + 1)} L{f(sx + 7)},{f(by + 15)} M{f(sx)},{f(by + 1)} L{f(sx)},{f(by + 14)}" stroke="{GOLD_LIGHT}" stroke-width="0.45"/>')
        out.append(shape(f"M{f(sx - 8.3)},{f(by + 15)} L{f(sx + 8.3)},{f(by + 15)} C{f(sx + 7)},{f(by + 21)} {f(sx - 7)},{f(by + 21)} {f(sx - 8.3)},{f(by + 15)}Z", g, GOLD_DEEP, 0.4))
        out.append(f'<ellipse cx="{f(sx)}" cy="{f(by + 15)}" rx="8.3" ry="1.1" fill="{GOLD_DARK}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


# --- the judge ---------------------------------------------------------------------

# the dress below the waist, one silhouette: from the hips out over the thighs
# to the two knees (the left one a little nearer and lower), down the shins and
# out to a hem that lifts over the shoes and breaks on the footstool at the sides
HEM = ("M106.6,218.4 C109.6,217.6 112.6,218.2 115.6,217.4 C118.6,216.8 120.4,216.6 122.4,215.2 "
       "C124.2,213.6 125.6,212.4 127.8,212.4 C130.6,212.4 131.8,215.2 134.4,216.2 "
       "C137.6,217.2 141.6,216.8 145,215.8 C147.8,214.8 149.8,212.6 152.8,212.8 "
       "C155.6,213 156.6,215.4 159.4,216.4 C162.6,217.4 165.6,216.6 168.4,217.4 C170.2,217.8 171.8,217.8 173.4,217.2")
DRESS = ("M124.5,141 C120.4,146.6 115.2,152.4 112.4,157.4 C110.8,160.4 110.6,163.6 111.4,166.4 "
         "C110.8,178 110,190 108.8,201 C108.2,207 107.4,213 106.6,218.4 "
         + HEM[len("M106.6,218.4 "):] +
         " C172.6,212 171.8,206 171.2,200 C170.2,189 169.4,176 168.8,164.6 "
         "C169.6,161.8 169.2,158.6 167.8,156 C165.4,151.4 160.4,146.4 155.5,141Z")
# the knees: where the cloth is pulled tightest, brightest and roundest
KNEE_L = (120.6, 159.6)
KNEE_R = (158.4, 157.6)


def lower_body_shoes():
    """The white shoes under the lifted hem and the shadow they throw on the stool."""
    shoe = linear([(0, "#ffffff"), (0.55, "#e4e0ec"), (1, "#8a84a0")])
    _, sy = sit(140, 220.4)
    out = [f'<ellipse cx="140" cy="{f(sy)}" rx="30" ry="2" fill="#0a0818" opacity="0.6" filter="{blur_u(1)}"/>']
    out.append(foot_shaped(sit(127.6, 214.4), -1, 15, 0, 1, "shoe", shoe, "#5a5470", view="front"))
    out.append(foot_shaped(sit(152.8, 214.2), 1, 14.4, 0, 1, "shoe", shoe, "#5a5470", view="front"))
    return "".join(out)


def lower_body():
    """The dress below the waist, its fall below the knees shortened and
    drawn in (see sit())."""
    return sit_markup(_lower_body())


def _lower_body():
    """Seated: the red dress drawn over the thighs and the two knees, slung
    in a shallow dip between them and falling from each knee to the feet in
    long folds of different widths; lit from the upper left."""
    out = []
    sk = linear([(0, "#c43e4a"), (0.35, "#a42e3c"), (0.75, "#701826"), (1, "#4a0e1a")], 0, 0, 1, 0)
    out.append(shape(DRESS, sk, GOLD_DARK, 0.6))
    cs = clip(f'<path d="{sit_d(DRESS)}"/>')
    out.append(f'<g clip-path="{cs}">')
    # the upper plane of the lap faces the light: lighter than the hanging
    # cloth, fading out softly where the thighs turn down at the knees
    lapd = ("M122,141 L158,141 C163,147 167,152 168,157 C164,162 156,163 151,161 C146,164.4 134,165.4 129,162.6 "
            "C123,165 115,164 112,159 C115,152 119,146 122,141Z")
    out.append(f'<path d="{lapd}" fill="{linear([(0, "#ff9a98", 0.42), (0.45, "#f07a80", 0.3), (1, "#c04858", 0.08)], 0, 0, 1, 0)}" filter="{blur_u(1.6)}"/>')
    # the body sinks into the cloth where the thighs leave the hips
    out.append(f'<path d="M122,139 C132,143 148,143 158,139 L158,143 C148,147.4 132,147.4 122,143Z" fill="{SKIRT_DARK}" opacity="0.38" filter="{blur_u(1.6)}"/>')
    # the core shadow running between the thighs, down into the dip
    out.append(f'<path d="M137.4,146 L142.6,146 C144.6,152 146.6,157 148,161.6 C144,164.8 136,164.8 132,162.4 C134,156 135.6,151 137.4,146Z" fill="{SKIRT_DARK}" opacity="0.5" filter="{blur_u(1.6)}"/>')
    # the knee tops, the near (left) one catching the most light
    kx, ky = KNEE_L
    out.append(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="8.2" ry="5.2" fill="{SKIRT_LIT}" opacity="0.5" filter="{blur_u(1.8)}"/>')
    out.append(f'<ellipse cx="{f(kx - 1.4)}" cy="{f(ky - 1)}" rx="4.2" ry="2.4" fill="#fff0e8" opacity="0.34" filter="{blur_u(1.3)}"/>')
    kx, ky = KNEE_R
    out.append(f'<ellipse cx="{f(kx)}" cy="{f(ky)}" rx="7.4" ry="4.8" fill="{SKIRT_LIT}" opacity="0.34" filter="{blur_u(1.8)}"/>')
    out.append(f'<ellipse cx="{f(kx - 1.6)}" cy="{f(ky - 1)}" rx="3.4" ry="2" fill="#fff0e8" opacity="0.2" filter="{blur_u(1.3)}"/>')
    # the thighs: folds pulled from the hips over their outer sides
    out.append(soft("M124.6,144 C121,149 117.6,153.6 115,158", SKIRT_DARK, 1.8, 0.34, 0.8))
    out.append(soft("M155.6,144 C159.4,149 162.6,153 165,157", SKIRT_DARK, 1.8, 0.42, 0.8))
    out.append(f'<path d="M126.8,144.6 C123.6,149 120.8,153.4 118.6,157" fill="none" stroke="{SKIRT_LIT}" stroke-width="0.5" opacity="0.4"/>')
    # the dip: the cloth slung from knee to knee sags only a little, one
    # broad soft hollow rather than a notch
    out.append(soft("M128,161.4 C133,164 137.4,164.8 141,164.6 C144.6,164.2 148,162.6 151,160.4", SKIRT_LIT, 1.6, 0.22, 0.9))
    out.append(soft("M129,164.6 C134,167.4 138.4,168.2 142,167.8 C145.6,167.2 148.6,165.4 151.2,163.2", SKIRT_DARK, 4.2, 0.42, 2))
    # the knees turn down: a broad, faint shade under each, the nearer one
    # lighter, melting into the cloth falling below
    out.append(f'<path d="M110,166 C116,167.6 124,167.6 130,166 C129,174 125,179 120,180 C115,179 111,174 110,166Z" fill="{SKIRT_DARK}" opacity="0.34" filter="{blur_u(3)}"/>')
    out.append(f'<path d="M150,164.6 C156,166 163,166 169.6,164.6 C169.6,172 166,177 160,178 C155,177 151,172 150,164.6Z" fill="{SKIRT_DARK}" opacity="0.42" filter="{blur_u(3)}"/>')
    # the hollow between the shins, a soft core shadow down to the hem that
    # fades in below the dip
    hol = linear([(0, SKIRT_DARK, 0), (0.18, SKIRT_DARK, 0.45), (1, SKIRT_DARK, 0.55)], 0, 0, 0, 1)
    out.append(f'<path d="M135.6,166 C139,167 142.4,167 146.4,166 C145.6,182 145,198 145.6,215 C142,216.6 138,216.6 134.6,215.8 C135.6,200 136,184 135.6,166Z" fill="{hol}" filter="{blur_u(2.4)}"/>')
    # the folds hanging from each knee, each its own width and run: the
    # outer ones are pulled from the knee out and down toward the hem's
    # corners, the cloth's weight dragging them; the inner ones gather toward
    # the hollow; (path of the lit ridge, its width, its light, how far right
    # its valley lies)
    lfolds = [("M119.4,163.6 C115.4,172 111.8,192 109.4,216.4", 1.5, 0.48, 2.2),
              ("M123.4,166.4 C121,176 117.8,196 115.8,216.4", 3.6, 0.36, 4.6),
              ("M125.4,168.6 C124.6,178 124.4,190 124.8,200", 1.2, 0.4, 1.8),
              ("M127.6,186 C127.2,196 126.6,205 126,212.6", 1, 0.3, 1.6),
              ("M131.4,172 C132.4,186 132.2,202 132.6,215.4", 2, 0.26, 2.8),
              ("M149.2,171 C148.2,186 148.8,202 148.2,214", 1.2, 0.18, 2),
              ("M153.6,165 C156.2,176 158.4,196 160,214.8", 2.8, 0.2, 3.6),
              ("M158.6,162.6 C163,170 165.8,192 167.4,216.4", 1.3, 0.18, 2.4)]
    out.append(hanging_folds(lfolds, SKIRT_LIT, SKIRT_DARK, 0.48))
    # short drag folds fanning from the outer side of each knee
    out.append(soft("M114.6,163.6 C112.6,168 111,173 110.2,178", SKIRT_DARK, 1.3, 0.3, 0.7))
    out.append(soft("M113.4,163 C111.6,167 110.4,171 109.8,175", SKIRT_LIT, 0.6, 0.3, 0.35))
    out.append(soft("M163.4,161.6 C166,166 167.6,171 168.4,176", SKIRT_DARK, 1.4, 0.34, 0.7))
    # the folds that reach the stool break: a short turned crease at the hem
    for x_, k in ((110, 0.5), (117.4, 0.42), (166, 0.3)):
        out.append(soft(f"M{f(x_ - 2.4)},216.6 L{f(x_)},213.4 L{f(x_ + 2.6)},216.8", SKIRT_DARK, 1.2, k, 0.5))
    out.append("</g>")
    out.append(f'<path d="{HEM}" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.4"/>')
    out.append(f'<path d="{HEM}" fill="none" stroke="{GOLD}" stroke-width="1.4"/>')
    out.append(f'<path d="{HEM}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.4" opacity="0.7" transform="translate(0,-0.4)"/>')
    return "".join(out)


MANTLE_LIT = "#86c8a2"
LINING = linear([(0, "#e8c47a"), (0.5, "#b88a44"), (1, "#5e4020")], 0, 0, 1, 0)
# the same lining where it lies turned over on the seat, away from the face:
# duller and darker, so it reads as cloth rather than gilt
LINING_LOW = linear([(0, "#a48c66"), (0.55, "#76603e"), (1, "#463620")], 0, 0, 1, 0)
LINING_LOW_SHADE = linear([(0, "#6a5638"), (1, "#2e2416")], 0, 0, 1, 0)


def mantle_back():
    """The green mantle hanging from her shoulders behind the arms and lying
    on the seat: two long folds each side, its edges turning over to show the
    ochre lining, lit on the left and in shade on the right."""
    out = [f'<g transform="translate(140,0) scale({f(MANTLE_W)},1) translate(-140,0)">']
    green = linear([(0, "#6cb48e"), (0.3, "#3e8a66"), (0.65, "#24604a"), (1, "#0e2c20")], 0, 0, 1, 0)
    d = ("M127,106.6 C120.4,107.6 116,111.2 114.4,117 C113,123 111,131 108.6,139 C107.4,143 106,147 104.4,150.6 "
         "C118,152.6 162,152.6 177,150.4 C175,146 173.6,141 172.6,136 C171.2,129 169.6,121 167.6,115.4 "
         "C165.6,110.6 161,107.6 154,106.6Z")
    out.append(shape(d, green, GOLD_DARK, 0.5))
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    # long folds falling from the shoulders, deeper valleys on the shaded side
    for fd, k in (("M118,114 C116.4,124 113.6,136 110.6,151", 0.45), ("M122.6,118 C121.6,128 119.8,140 118.4,151", 0.4),
                  ("M161,116 C163,126 165,138 168.4,151", 0.55), ("M165.4,113 C167.4,124 169.6,138 173,151", 0.5)):
        out.append(soft(fd, "#06180f", 2.4, k, 1.1))
    for fd, k in (("M115.6,116 C114,126 111.6,138 108.4,150", 0.42), ("M120.4,119 C119.4,130 117.4,141 115.8,151", 0.3),
                  ("M163.4,117 C165.4,128 167.6,140 170.6,151", 0.14)):
        out.append(soft(fd, "#c8f0d8", 1.1, k, 0.5))
    out.append("</g>")
    # where the mantle lies on the seat its edges turn and show the lining
    # -- a narrow band along the outer edge, fading in from the green above
    # and widening into a soft rounded roll where it rests on the seat
    for ld, stops, crease, rl in (
            ("M111.4,128 C110.6,135 108.8,142 105.6,149.4 C105.8,151 108,151.6 110.4,151.6 "
             "C112.4,151.6 113.2,150.4 112.6,148.8 C111.6,146 111,142 111.2,137 C111.3,134 111.5,131 111.4,128Z",
             [(0, "#9c8460", 0), (0.35, "#9c8460", 0.8), (0.75, "#7a6442", 1), (1, "#4e3e26", 1)],
             "M111.8,134 C111.6,140 112,145 112.8,149.4", 0.28),
            ("M169.8,126 C170.6,134 172.6,142 176,149.4 C175.6,151 173.4,151.5 171,151.4 "
             "C169.2,151.3 168.4,150.2 168.8,148.6 C169.8,145.6 170.2,141 170.2,136 C170.2,132.6 170,129.4 169.8,126Z",
             [(0, "#7a6444", 0), (0.35, "#7a6444", 0.85), (1, "#3a2e1c", 1)],
             "M169.8,133 C169.8,139 169.6,145 168.8,149.4", 0.0)):
        out.append(f'<path d="{ld}" fill="{linear(stops, 0, 0, 0, 1)}"/>')
        lc = clip(f'<path d="{ld}"/>')
        # the fold's inner edge, where the green turns under, in shade
        out.append(soft(crease, "#1a120a", 1.6, 0.4, 0.6, lc))
        if rl:
            out.append(soft("M107.2,149.6 C108.6,147.4 109.6,144.8 110.2,141.6", "#f0dcb0", 0.7, rl, 0.4, lc))
    # their lower rims lying on the stone
    out.append(f'<path d="M105.6,149.4 C105.8,151 108,151.6 110.4,151.6 C112.4,151.6 113.2,150.4 112.6,148.8" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.3" opacity="0.6"/>')
    out.append(f'<path d="M176,149.4 C175.6,151 173.4,151.5 171,151.4 C169.2,151.3 168.4,150.2 168.8,148.6" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.3" opacity="0.6"/>')
    out.append(rim_light(d, "#d8ffe8", "left", 2, 0.5))
    out.append("</g>")
    return "".join(out)


def mantle_front():
    """Where the mantle lies on the shoulders: over the tops of the arms and
    clasped at the breast, its front edges turned back on the lining."""
    out = [f'<g transform="rotate({SHOULDER_TILT} 140 150)">',
           f'<g transform="translate(140,0) scale({f(MANTLE_W)},1) translate(-140,0)">']
    green = linear([(0, "#7ac09a"), (0.45, "#3a8060"), (1, "#12382a")], 0, 0, 1, 0)
    d = ("M131.6,104.4 C126,105.2 121.4,107.2 118.6,110.8 C116.8,113.2 116.2,116.4 116.8,119.6 "
         "C121.2,118.4 127.6,119.2 133,121.4 L140,125.6 L147,121.4 C152.4,119.2 158.8,118.4 163.2,119.6 "
         "C163.8,116.4 163.2,113.2 161.4,110.8 C158.6,107.2 154,105.2 148.4,104.4 C145.6,107.6 134.4,107.6 131.6,104.4Z")
    # no outline where it rounds the shoulders: there it simply goes on into
    # the part hanging behind the arms
    out.append(f'<path d="{d}" fill="{green}"/>')
    out.append(f'<path d="M131.6,104.4 C134.4,107.6 145.6,107.6 148.4,104.4" fill="none" stroke="{GOLD_DARK}" stroke-width="0.5"/>')
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    # the cloth pulled over each shoulder: a lit ridge and the shade beyond
    out.append(soft("M121,111.6 C124.6,110.4 128.6,110.6 132,112", "#e0fff0", 1.2, 0.32, 0.6))
    out.append(soft("M124,115.4 C128,114.6 132,115.6 135,117.6", "#06180f", 1.6, 0.3, 0.8))
    out.append(soft("M156,115.6 C152,114.6 148,115.6 145,117.6", "#06180f", 1.8, 0.45, 0.8))
    out.append(soft("M159.8,112 C161.6,114 162.4,116.4 162.4,118.6", "#06180f", 2, 0.45, 0.9))
    out.append("</g>")
    # the front edges turned back: a band of lining from the clasp to each shoulder
    out.append(shape("M116.8,119.6 C121.2,118.4 127.6,119.2 133,121.4 L138.6,124.8 C133,123.6 126.6,122 121.4,122 C119.6,122 118,121.2 116.8,119.6Z",
                     LINING, GOLD_DARK, 0.4))
    out.append(shape("M163.2,119.6 C158.8,118.4 152.4,119.2 147,121.4 L141.4,124.8 C147,123.6 153.4,122 158.6,122 C160.4,122 162,121.2 163.2,119.6Z",
                     linear([(0, "#a87c40"), (1, "#4a3214")], 0, 0, 1, 0), GOLD_DEEP, 0.4))
    out.append('<path d="M117.6,119.4 C121.6,118.6 127.6,119.4 132.6,121.4" fill="none" stroke="#fff0c8" stroke-width="0.5" opacity="0.6"/>')
    out.append(rim_light(d, "#e6fff0", "left", 1.8, 0.55))
    out.append("</g>")
    out.append(f'<rect x="135.4" y="117.4" width="9.2" height="9.2" rx="1" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4" transform="rotate(45 140 122)"/>')
    out.append(f'<circle cx="140" cy="122" r="2.4" fill="{ICE}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append('<circle cx="139.2" cy="121.2" r="0.8" fill="#ffffff"/>')
    out.append("</g>")
    return "".join(out)


def pinch(px, py, ring, wx, sc=1.15):
    """Her left hand reaching out palm down, the three last fingers curled
    under it, the forefinger hooked down through the scales' ring and the
    thumb pressing it from above.  (px, py) is where they pinch; `ring` is
    drawn behind the finger tips so that they close round its top.  The hand
    is drawn at `sc` times its base size, grown from the wrist at x = wx."""
    sk = linear([(0, "#fde8d4"), (0.55, SKIN), (1, "#d49a80")])
    st = f'stroke="{SKIN_LINE}" stroke-width="{f(0.32 / sc)}" stroke-linejoin="round"'
    crease = "#a06a52"
    ox = wx
    out = [f'<g transform="translate({f(ox)},{f(py)}) scale({f(sc)}) translate({f(-ox)},{f(-py)})">']
    # the back of the hand sloping down from the wrist to the knuckles: lit
    # on top, turning into shade toward the palm below
    back = (f'M{f(px - 10.6)},{f(py - 3.4)} C{f(px - 7.4)},{f(py - 5.4)} {f(px - 3.4)},{f(py - 5.4)} {f(px - 1)},{f(py - 3.6)} '
            f'C{f(px + 0.4)},{f(py - 2.4)} {f(px + 0.6)},{f(py - 0.6)} {f(px - 0.4)},{f(py + 0.8)} '
            f'L{f(px - 4.6)},{f(py + 3.6)} C{f(px - 7)},{f(py + 3.6)} {f(px - 9.6)},{f(py + 2.6)} {f(px - 11)},{f(py + 1.6)}Z')
    out.append(f'<path d="{back}" fill="{linear([(0, "#fde6d0"), (0.45, SKIN), (1, "#c48468")])}" {st}/>')
    # the curled fingers under the palm, each its own small roll, in shade
    fc = linear([(0, SKIN), (1, "#c07e64")])
    for i, (x0, w_) in enumerate(((-5.4, 2.8), (-7.8, 2.6), (-10, 2.3))):
        out.append(f'<ellipse cx="{f(px + x0)}" cy="{f(py + 3.3 - i * 0.35)}" rx="{f(w_ * 0.55)}" ry="1.6" fill="{fc}" {st}/>')
    # the knuckles: a row of small lights along the top edge
    out.append(f'<path d="M{f(px - 9)},{f(py - 4.2)} C{f(px - 6)},{f(py - 5.2)} {f(px - 3)},{f(py - 5)} {f(px - 1.4)},{f(py - 3.8)}" fill="none" stroke="#fff4e8" stroke-width="0.5" opacity="0.35"/>')
    for kx_, ky_ in ((-1.8, -3.6), (-4.2, -4.6)):
        out.append(f'<ellipse cx="{f(px + kx_)}" cy="{f(py + ky_)}" rx="0.9" ry="0.55" fill="#fff6ee" opacity="0.55"/>')
    out.append("</g>")
    # the ring, behind the tips of the finger and the thumb
    out.append(ring)
    out.append(f'<g transform="translate({f(ox)},{f(py)}) scale({f(sc)}) translate({f(-ox)},{f(-py)})">')
    # the forefinger, bent down and forward, its tip hooked in front of the ring
    fd = taper_path([(px - 2.8, py - 2.6), (px + 0.6, py - 1.6), (px + 1.6, py + 1.4), (px + 0.2, py + 3.4)], [2.5, 2.3, 2.1, 1.7], True)
    out.append(f'<path d="{fd}" fill="{sk}" {st}/>')
    out.append(f'<path d="M{f(px + 0.2)},{f(py - 1.9)} l0.7,0.9" stroke="{crease}" stroke-width="0.22" opacity="0.7"/>')
    out.append(f'<path d="M{f(px + 1.6)},{f(py + 0.8)} C{f(px + 1.7)},{f(py + 2)} {f(px + 1.2)},{f(py + 3)} {f(px + 0.6)},{f(py + 3.5)}" fill="none" stroke="#8a5040" stroke-width="0.5" opacity="0.4"/>')
    # the thumb laid along the side of the hand, its tip pressing the ring
    td = taper_path([(px - 8.6, py + 0.4), (px - 4.6, py + 0.8), (px - 1.2, py + 0.8)], [2.8, 2.2, 1.8], True)
    out.append(f'<path d="{td}" fill="{linear([(0, "#fde8d6"), (1, "#e0a488")])}" {st}/>')
    out.append(f'<ellipse cx="{f(px - 2)}" cy="{f(py + 0.3)}" rx="0.9" ry="0.55" fill="#fff6ee" opacity="0.8"/>')
    out.append("</g>")
    return "".join(out)


def judge():
    out = []
    red = linear([(0, "#e8646e"), (0.5, "#b0303e"), (1, "#4a0e20")], 0, 0, 1, 0)
    out.append(mantle_back())
    out.append(f'<g transform="rotate(-5 {N[0]} {N[1] + 2})">' + hair_back(HX, HY, HH, "long", HAIR_BROWN, 0.55) + "</g>")
    out.append(lower_body_shoes())
    # the bodice; the lap covers it below the hips
    t, j = torso(N, P, SW, red, ww=10.9, hw=17.5, female=True, turn=-0.15, line=GOLD_DARK, lw=0.6, light=LIGHT, dark="#2a0410", k_dark=0.45, cut=1.0)
    out.append(f'<g transform="rotate({SHOULDER_TILT} 140 150)">' + t)
    out.append(drape("M133,128 C132,134 132,138 133,142 M147,128 C148,134 148,138 147,142", "#3a0610", "#ffb0a0", 1.3, 0.4))
    # the girdle at the waist
    out.append(shape("M124.5,133 C132,135.6 148,135.6 155.5,133 L156,137.6 C148,140.2 132,140.2 124,137.6Z", gold_v(), GOLD_DEEP, 0.4))
    out.append("</g>")
    out.append(lower_body())
    # the sword arm: the elbow on the arm of the throne, the forearm raised,
    # the fist round the grip just below the guard
    sleeve = linear([(0, "#ee7078"), (0.55, "#a82c3a"), (1, "#4a0e20")], 0, 0, 1, 0)
    gx, guard_y = 113.0, 109.0
    ftop = guard_y + 0.9
    wrist = (gx - 6.4, ftop + 12.8)
    # no gilt band on this sleeve: level under the fist it would read as a
    # second crossguard; the sleeve just ends in a soft turned edge
    sword_arm = arm(tip(j["sl"]), (104, 136), wrist, 7.8, light=LIGHT, sleeve=sleeve, sleeve_to=0.6, sleeve_k=1.3,
                    sleeve_light="#ffc0b0", hand_=False)
    # the scales arm: the elbow at her side on the other arm of the throne,
    # the forearm reaching out, the ring hooked in the fingers
    swrist = (194, 127.6)
    px, py = 204.4, 126.4
    scale_arm = arm(tip(j["sr"]), (176, 136), swrist, 7.8, light=LIGHT, sleeve=sleeve, sleeve_to=0.85, sleeve_k=1.3,
                    cuff=GOLD, sleeve_light="#ffc0b0", hand_=False)
    out.append(scale_arm)
    out.append(sword_arm)
    out.append(mantle_front())
    # the sword behind the fist, then the fist round its grip
    out.append(sword(gx, guard_y))
    out.append(front_fist(gx, ftop))
    # the ring hangs from the pinch; the scales hang from the ring
    # the hand is drawn a little larger than its base size, from the wrist
    hsc = 1.15
    px = swrist[0] + (px - swrist[0]) * hsc
    rr = 3.0
    ring_y = py + 2.4
    rx_ = px - 0.3
    ring = (f'<circle cx="{f(rx_)}" cy="{f(ring_y)}" r="{f(rr)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.6"/>'
            f'<circle cx="{f(rx_)}" cy="{f(ring_y)}" r="{f(rr)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.8"/>')
    # the lower part of the ring passes in front of the finger tip: the
    # finger goes through it
    a0, a1 = math.radians(-15), math.radians(140)
    arc = (f"M{f(rx_ + rr * math.cos(a0))},{f(ring_y + rr * math.sin(a0))} "
           f"A{f(rr)},{f(rr)} 0 0 1 {f(rx_ + rr * math.cos(a1))},{f(ring_y + rr * math.sin(a1))}")
    ring_front = (f'<path d="{arc}" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.6"/>'
                  f'<path d="{arc}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.8"/>')
    out.append(scales(rx_, ring_y + rr))
    out.append(pinch(swrist[0] + (px - swrist[0]) / hsc, py, ring, swrist[0], hsc))
    out.append(ring_front)
    # head and crown
    out.append(neck_shaped((HX, HY), HH, tip(N), 8.2, light=LIGHT))
    out.append(f'<path d="M133,107.6 C136.4,110 143.6,110 147,107.6" fill="none" stroke="{GOLD}" stroke-width="1" transform="rotate({SHOULDER_TILT} 140 150)"/>')
    # the head tilts a little toward the sword, the face turned a touch to the scales
    out.append(f'<g transform="rotate(-5 {N[0]} {N[1] + 2})">')
    out.append(face(HX, HY, HH, "front", "open", turn=0.6))
    out.append(hair_front(HX, HY, HH, "part", HAIR_BROWN))
    out.append(crown(HX, HY - 8.6 * HS, 21 * HS, 9.5 * HS, 3, jewel=ICE))
    js = 4.8 * HS
    jy = HY - 12.2 * HS
    out.append(f'<rect x="{f(HX - js / 2)}" y="{f(jy - js / 2)}" width="{f(js)}" height="{f(js)}" fill="{ICE}" stroke="{GOLD_DEEP}" stroke-width="0.4" transform="rotate(45 {HX} {f(jy)})"/>')
    out.append("</g>")
    return "".join(out)


DAIS_BASE = 58 + (244 - 58) * 1.2   # where the dais meets the floor, on the card


def dais():
    return shape("M72,229 L208,229 L220,244 L60,244Z", linear([(0, "#8a84aa"), (0.6, "#5a5478"), (1, "#2e2a48")], 0, 0, 1, 0), GOLD_DARK, 0.5)


def reflection():
    """The dais, the foot of the throne and the red hem upside down in the
    polished floor: sharp where they meet the floor, fading cleanly to
    nothing a short way toward us."""
    m = uid("mk")
    y0, y1 = DAIS_BASE, DAIS_BASE + 50
    fade = linear([(0, "#ffffff", 0.72), (0.5, "#ffffff", 0.52), (0.8, "#ffffff", 0.18), (1, "#ffffff", 0)], 0, y0, 0, y1, user=True)
    defs_add(f'<mask id="{m}" maskUnits="userSpaceOnUse" x="18" y="{f(y0)}" width="244" height="{f(y1 - y0)}">'
             f'<rect x="18" y="{f(y0)}" width="244" height="{f(y1 - y0)}" fill="{fade}"/></mask>')
    inner = (f'<g transform="translate(0,{f(2 * DAIS_BASE)}) scale(1,-1)"><g transform="translate(140,58) scale(1.2) translate(-140,-58)">'
             + dais() + throne() + lower_body_shoes() + lower_body() + "</g></g>")
    out = [f'<g mask="url(#{m})"><g filter="{blur_u(0.5)}">{inner}</g></g>']
    # the floor's own dark glaze over the image, and the bright seam where
    # the dais stands on it
    out.append(f'<rect x="18" y="{f(y0)}" width="244" height="{f(y1 - y0)}" fill="{linear([(0, "#0e0c1c", 0.2), (1, "#0e0c1c", 0)], 0, 0, 0, 1)}"/>')
    out.append(f'<path d="M44,{f(y0 + 0.3)} L236,{f(y0 + 0.3)}" stroke="{GOLD_LIGHT}" stroke-width="0.5" opacity="0.35"/>')
    return "".join(out)


def scene():
    out = [sky("#08091e", "#2a2462", "#5a3478", 18, 300)]
    out.append(starfield(71, 20, 20, 260, 60, 14, big=0))
    # the violet veil strung between the pillars, lit from the left
    vg = linear([(0, "#7a4a9a"), (0.5, "#4e2c70"), (1, "#241438")], 0, 0, 1, 0)
    out.append(f'<rect x="54" y="58" width="172" height="206" fill="{vg}"/>')
    for i in range(9):
        x = 60 + i * 19
        out.append(f'<rect x="{x}" y="60" width="1.2" height="202" fill="#000" opacity="0.22"/><rect x="{x+6}" y="60" width="0.6" height="202" fill="{MAUVE}" opacity="{f(0.45 - i * 0.04)}"/>')
    out.append(f'<rect x="52" y="56" width="176" height="3" fill="{gold_v()}"/>')
    out.append(curtain())
    # the light: from high on the left, falling across the hall
    out.append(glow(70, 70, 130, "#ffd890", 0.32))
    out.append(light_beams(40, 30, 5, 260, "#ffe6b0", 0.1, spread=30, rot=50, seed=11, width=(4, 9)))
    # stone floor
    out.append(ground("M18,262 L262,262 L262,342 L18,342Z", "#3a3458", "#0e0c1c", 72, (18, 262, 262, 342), n=110, opacity=0.2))
    for k in range(-5, 6):
        out.append(f'<path d="M{140 + k*22},264 L{140 + k*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.18"/>')
    out.append(glow_ellipse(110, 296, 100, 16, "#ffd890", 0.22))
    out.append(pillar(30, 24, True))
    out.append(pillar(226, 24, False))
    out.append(curtain_tie())
    # the shadows the dais and the pillars throw to the right, away from the light
    out.append(f'<path d="M250,268 L262,272 L262,290 L256,290Z" fill="#05040c" opacity="0.4" filter="{blur_u(2.4)}"/>')
    # the polished floor mirrors the dais, the throne's foot and her red hem,
    # softly and fading away toward us
    out.append(reflection())
    # the dais, the throne and the judge, drawn together at one scale
    g = ['<g transform="translate(140,58) scale(1.2) translate(-140,-58)">']
    g.append(dais())
    g.append(f'<rect x="72" y="229" width="136" height="1.2" fill="{GOLD_LIGHT}" opacity="0.5"/>')
    g.append(f'<path d="M178,229 L208,229 L220,244 L196,244Z" fill="#05040c" opacity="0.35" filter="{blur_u(2)}"/>')
    g.append(throne())
    g.append(f'<path d="M172,246 L222,246 L256,270 L262,288 L214,284Z" fill="#05040c" opacity="0.45" filter="{blur_u(3)}"/>')
    # the judge's shadow on the back of the throne, thrown to the right
    g.append(f'<path d="M150,72 C160,72 164,82 162,94 C170,100 178,106 178,116 L178,146 L156,146 C156,126 156,112 150,104Z" fill="#0a0818" opacity="0.35" filter="{blur_u(2.6)}"/>')
    g.append(judge())
    g.append("</g>")
    out.append("".join(g))
    return "".join(out)
