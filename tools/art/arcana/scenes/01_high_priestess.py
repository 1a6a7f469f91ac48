"""II. The High Priestess: seated between the black pillar B and the white
pillar J, the pomegranate veil behind her, the moon crown, the scroll, the
crescent at her feet."""
import math

from lib import *
from lib import _offset
import template


def capital(x, w, dark, body):
    """The capital as one carved piece: a necking ring round the top of the
    shaft, a lotus bell flaring up from it, and the square abacus resting
    flat on the bell's lip.  The moon above lights the upper faces; the
    abacus throws a band of shade on the top of the bell."""
    out = []
    cx = x + w / 2
    inner = "right" if cx < 140 else "left"
    ink = GOLD_LIGHT if dark else GOLD_DARK
    moon = "#dfe8ff"
    under = "#05040e" if dark else "#3a3458"
    # the bell: narrow where it sits on the ring, flaring to the abacus
    y_top, y_bot = 55.0, 66.6
    half_top, half_bot = w / 2 + 6.4, w / 2 + 0.6
    bell = (f"M{f(cx - half_bot)},{f(y_bot)} C{f(cx - half_bot - 0.4)},{f(y_bot - 5)} {f(cx - half_top + 0.6)},{f(y_top + 3.6)} "
            f"{f(cx - half_top)},{f(y_top)} L{f(cx + half_top)},{f(y_top)} "
            f"C{f(cx + half_top - 0.6)},{f(y_top + 3.6)} {f(cx + half_bot + 0.4)},{f(y_bot - 5)} {f(cx + half_bot)},{f(y_bot)}Z")
    out.append(shape(bell, body, GOLD_DARK, 0.5))
    cb = clip(f'<path d="{bell}"/>')
    # the flaring face tips up toward the moon: light at the lip, fading down
    out.append(f'<path d="{bell}" fill="{linear([(0, moon, 0.34 if dark else 0.5), (0.55, moon, 0.08), (1, moon, 0)])}"/>')
    # lotus petals rising from the ring and opening with the bell
    for k in (-1.0, -0.5, 0.0, 0.5, 1.0):
        bx = cx + k * half_bot * 0.8
        tx = cx + k * (half_top - 2.2)
        pw = 2.6 - abs(k) * 0.7
        pd = (f"M{f(bx)},{f(y_bot)} C{f(bx - pw)},{f(y_bot - 4)} {f(tx - pw * 1.5)},{f(y_top + 3)} {f(tx)},{f(y_top + 0.8)} "
              f"C{f(tx + pw * 1.5)},{f(y_top + 3)} {f(bx + pw)},{f(y_bot - 4)} {f(bx)},{f(y_bot)}Z")
        op = 0.8 - abs(k) * 0.25
        out.append(f'<g clip-path="{cb}"><path d="{pd}" fill="{GOLD if dark else GOLD_MID}" opacity="{f(op * (0.75 if dark else 0.6))}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>'
                   f'<path d="M{f(bx)},{f(y_bot - 0.6)} C{f(bx)},{f(y_bot - 4)} {f(tx)},{f(y_top + 4)} {f(tx)},{f(y_top + 1.4)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.3" opacity="0.5"/></g>')
    # the turned side of the bell away from the centre in shade, the inner side rim-lit
    out.append(shade(bell, "left" if inner == "right" else "right", 0.45 if dark else 0.3, under, 0.45))
    out.append(rim_light(bell, "#cfe0ff", inner, 2, 0.6 if dark else 0.45))
    # the abacus casts its shade over the top of the bell
    out.append(f'<g clip-path="{cb}"><rect x="{f(cx - half_top)}" y="{f(y_top)}" width="{f(half_top * 2)}" height="3.2" '
               f'fill="{linear([(0, under, 0.75 if dark else 0.45), (1, under, 0)])}"/></g>')
    # the necking ring: a rounded band round the shaft top, light along its crown
    ring = (f"M{f(cx - half_bot - 1.2)},{f(y_bot + 1.7)} C{f(cx - half_bot - 1.2)},{f(y_bot - 0.2)} {f(cx - half_bot)},{f(y_bot - 0.6)} {f(cx - half_bot + 0.6)},{f(y_bot - 0.6)} "
            f"L{f(cx + half_bot - 0.6)},{f(y_bot - 0.6)} C{f(cx + half_bot)},{f(y_bot - 0.6)} {f(cx + half_bot + 1.2)},{f(y_bot - 0.2)} {f(cx + half_bot + 1.2)},{f(y_bot + 1.7)} "
            f"C{f(cx + half_bot + 1.2)},{f(y_bot + 3.6)} {f(cx + half_bot)},{f(70.6)} {f(cx + half_bot - 0.6)},70.6 "
            f"L{f(cx - half_bot + 0.6)},70.6 C{f(cx - half_bot)},70.6 {f(cx - half_bot - 1.2)},{f(y_bot + 3.6)} {f(cx - half_bot - 1.2)},{f(y_bot + 1.7)}Z")
    out.append(shape(ring, gold_h() if dark else body, GOLD_DEEP if dark else GOLD_DARK, 0.45))
    out.append(f'<path d="{ring}" fill="{linear([(0, moon, 0.55), (0.45, moon, 0), (0.6, under, 0), (1, under, 0.55)])}"/>')
    # the ring's shadow on the shaft just below it
    out.append(f'<rect x="{f(x)}" y="70.6" width="{f(w)}" height="3" fill="{linear([(0, under, 0.6 if dark else 0.35), (1, under, 0)])}"/>')
    # the abacus: a square slab lying on the bell's lip, its top edge catching
    # the moon, its soffit (seen from below) in shade
    ax0, ax1 = cx - half_top - 1.6, cx + half_top + 1.6
    slab = f"M{f(ax0)},48.4 L{f(ax1)},48.4 L{f(ax1)},55.4 L{f(ax0)},55.4Z"
    out.append(shape(slab, body, GOLD_DARK, 0.5))
    out.append(f'<path d="{slab}" fill="{linear([(0, moon, 0.5 if dark else 0.55), (0.4, moon, 0.06), (1, under, 0.3)])}"/>')
    out.append(f'<path d="M{f(ax0 + 0.6)},53.4 L{f(ax1 - 0.6)},53.4" stroke="{ink}" stroke-width="0.45" opacity="{0.45 if dark else 0.7}"/>')
    out.append(f'<path d="M{f(ax0 + 0.6)},50.2 L{f(ax1 - 0.6)},50.2" stroke="{ink}" stroke-width="0.35" opacity="{0.3 if dark else 0.5}"/>')
    out.append(f'<path d="M{f(ax0)},48.6 L{f(ax1)},48.6" stroke="#f4f8ff" stroke-width="0.6" opacity="{0.7 if dark else 0.9}"/>')
    # the soffit: the underside of the overhang, narrow and dark, where the bell meets it
    out.append(f'<path d="M{f(ax0)},55.4 L{f(ax1)},55.4 L{f(cx + half_top)},56.3 L{f(cx - half_top)},56.3Z" fill="{under}" opacity="0.75"/>')
    out.append(shade(slab, "left" if inner == "right" else "right", 0.4 if dark else 0.25, under, 0.4))
    out.append(rim_light(slab, "#cfe0ff", inner, 1.6, 0.5))
    return "".join(out)


def pillar(x, w, dark, letter):
    out = []
    if dark:
        body = linear([(0, "#0c0b18"), (0.35, "#34304e"), (0.6, "#1d1a30"), (1, "#07060f")], 0, 0, 1, 0)
        cap = "#2a2640"
        ink = GOLD_LIGHT
    else:
        body = linear([(0, "#9a93ad"), (0.35, "#ffffff"), (0.6, "#e7e1ef"), (1, "#8d86a3")], 0, 0, 1, 0)
        cap = "#e9e4f0"
        ink = "#1b1730"
    out.append(f'<rect x="{x}" y="70" width="{w}" height="240" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    out.append(texture(f"M{x},70 L{x+w},70 L{x+w},310 L{x},310Z", int(x), x, 70, x + w, 310, 90, "#ffffff", "#000", 0.16 if dark else 0.12))
    out.append(rim_light(f"M{x},70 L{x+w},70 L{x+w},310 L{x},310Z", "#cfe0ff", "right" if x < 140 else "left", 3, 0.7 if dark else 0.5))
    for i in range(1, 5):
        out.append(f'<rect x="{x + i*w/5 - 0.3}" y="78" width="0.6" height="224" fill="#000" opacity="0.18"/>')
    out.append(capital(x, w, dark, body))
    # base
    out.append(shape(f"M{x-6},310 L{x+w+6},310 L{x+w+6},302 L{x-6},302Z", cap, GOLD, 0.6))
    # the letter
    d, adv = template.text_path(letter, 18)
    out.append(f'<path d="{d}" transform="translate({f(x + w/2 - adv/2)},{f(150)})" fill="{ink}"/>')
    return "".join(out)


HX, HY, HH = 140, 176, 29
N = (140, 196)
P = (140, 243)
SW = 19.5
LIGHT = (-0.7, -0.7)
BLUE_DARK = "#0a1440"
BLUE_LIT = "#d8ecff"


def frond(x, y, length, rot, color, rib):
    """A date-palm frond stitched on the veil: a curved rib and narrow
    leaflets along both sides of it, shorter toward the tip."""
    L = length
    bend = L * 0.3
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">']
    out.append(f'<path d="M0,0 Q{f(bend)},{f(-L * 0.55)} 0,{f(-L)}" fill="none" stroke="{rib}" stroke-width="0.55" stroke-linecap="round"/>')
    leaflets = []
    n = 9
    for i in range(n):
        t = 0.16 + 0.8 * i / (n - 1)
        # the point on the rib (quadratic from (0,0) through (bend,-0.55L) to (0,-L))
        px = 2 * (1 - t) * t * bend
        py = -L * (2 * (1 - t) * t * 0.55 + t * t)
        ll = L * 0.38 * (1.0 - 0.6 * t)
        for sg in (-1, 1):
            # each leaflet leaves the rib upward and arches over, its tip
            # hanging a little
            ang = math.radians(66 - 22 * t)
            ex = px + sg * math.sin(ang) * ll
            ey = py - math.cos(ang) * ll * 0.2 + ll * 0.16
            cx_ = px + sg * math.sin(ang) * ll * 0.45
            cy_ = py - math.cos(ang) * ll * 0.7
            leaflets.append(f"M{f(px)},{f(py)} Q{f(cx_)},{f(cy_)} {f(ex)},{f(ey)}")
    out.append(f'<path d="{" ".join(leaflets)}" fill="none" stroke="{color}" stroke-width="0.7" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def pomegranate(x, y):
    """A pomegranate stitched on the veil: the round fruit, its gilt crown
    and two small leaves on the stalk."""
    out = [leaf(x - 1.5, y - 5, 6, 1.8, -50, "#3f6a5a", None), leaf(x + 1.5, y - 5, 6, 1.8, 50, "#3f6a5a", None)]
    out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{radial([(0, "#e0606a"), (1, "#8a1e34")], 0.4, 0.35, 0.7)}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<path d="M{x-2},{y-4.5} L{x-1},{y-6.8} L{x},{y-5} L{x+1},{y-6.8} L{x+2},{y-4.5}Z" fill="{GOLD}"/>')
    out.append(f'<ellipse cx="{f(x - 1.6)}" cy="{f(y - 1.6)}" rx="1.3" ry="0.9" fill="#ffd0d0" opacity="0.35"/>')
    return "".join(out)


def veil():
    out = []
    vg = linear([(0, "#3a2a6a"), (1, "#1e1840")])
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{vg}"/>')
    cp = clip('<rect x="64" y="76" width="152" height="224"/>')
    out.append(f'<g clip-path="{cp}">')
    # palm fronds and pomegranates in turn, row after row, each row shifted
    # so that a frond stands under every fruit
    for row in range(7):
        for col in range(6):
            x = 70 + col * 29 + (14.5 if row % 2 else 0)
            y = 96 + row * 32
            if x > 214:
                continue
            if (col + row) % 2 == 0:
                out.append(pomegranate(x, y))
            else:
                out.append(frond(x - 2 * (1 if row % 2 else -1), y + 11, 21, 10 if row % 2 else -10, "#4f7f68", GOLD_DARK))
    out.append("</g>")
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{hatch("#000", 2.4, 0.6, -30, 0.2)}"/>')
    # rod holding the veil
    out.append(f'<rect x="62" y="74" width="156" height="3" rx="1.5" fill="{gold_v()}"/>')
    return "".join(out)


def seat():
    """The cube of stone she sits on: its top plane catching the moonlight,
    the front face turning into shade toward the right, a sunk panel. It
    stands out at both sides of her."""
    out = []
    x0, x1, yt, yf, yb = 80, 200, 233, 244, 306
    top = f"M{x0 + 5},{yt} L{x1 - 5},{yt} L{x1},{yf} L{x0},{yf}Z"
    out.append(shape(top, linear([(0, "#dcd6f2"), (0.5, "#aaa3c8"), (1, "#6e6892")], 0, 0, 1, 0), GOLD_DARK, 0.5))
    out.append(f'<path d="{top}" fill="{linear([(0, "#ffffff", 0.25), (1, "#000", 0.12)])}"/>')
    front = f"M{x0},{yf} L{x1},{yf} L{x1},{yb} L{x0},{yb}Z"
    out.append(shape(front, linear([(0, "#7a749e"), (0.45, "#4e4870"), (1, "#221e3a")], 0, 0, 1, 0), GOLD_DARK, 0.5))
    out.append(texture(front, 41, x0, yf, x1, yb, 60, "#ffffff", "#000", 0.12))
    out.append(f'<path d="M{x0 + 5},{yf + 5} L{x1 - 5},{yf + 5} L{x1 - 5},{yb - 5} L{x0 + 5},{yb - 5}Z" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="0.7"/>')
    # the lit arris between the top and the front
    out.append(f'<path d="M{x0},{yf} L{x1},{yf}" stroke="{linear([(0, "#ffffff", 0.9), (0.6, "#e8e4ff", 0.5), (1, "#e8e4ff", 0.15)], 0, 0, 1, 0)}" stroke-width="1.1"/>')
    out.append(f'<path d="M{x0 + 5},{yt} L{x0},{yf}" stroke="#ffffff" stroke-width="0.7" opacity="0.6"/>')
    out.append(rim_light(front, "#e8eeff", "left", 2.4, 0.5))
    # the front face darkens downward, away from the moon
    out.append(f'<path d="{front}" fill="{linear([(0, "#000", 0), (1, "#05040c", 0.35)])}"/>')
    return out


def seat_shadows():
    """Her shadow on the stone: where the mantle lies on the top and down the
    front face, thrown a little to the right."""
    out = []
    out.append(f'<path d="M98,244 C94,240 96,236 101,235 L106,236 L106,244Z" fill="#05040c" opacity="0.35" filter="{blur_u(1.6)}"/>')
    out.append(f'<path d="M176,236 C182,235 188,237 190,243 L176,244Z" fill="#05040c" opacity="0.5" filter="{blur_u(1.8)}"/>')
    out.append(f'<path d="M176,245 L190,245 C190,262 188,290 188,306 L178,306 C177,286 176,264 176,245Z" fill="#05040c" opacity="0.42" filter="{blur_u(2.4)}"/>')
    out.append(f'<path d="M100,245 L106,245 L103,306 L97,306Z" fill="#05040c" opacity="0.25" filter="{blur_u(1.6)}"/>')
    return "".join(out)


# the legs under the robe: the thighs from the hips out to the two knees and
# the shins falling from them to the floor, the hem spreading and rippling like
# water. The top runs down from the hips toward the middle of the lap where the
# mantle comes round over it, so no band crosses the waist.
HEM = ("M95,309 Q101,304 107,308.6 T119,308.4 T131,308.8 T143,308.4 T155,308.8 T167,308.4 T179,308.6 Q182,306 185,309")
LAP = ("M110,229 C106,236 103.4,245 102.8,253 C102.4,258 103.4,262 105.4,265.4 "
       "C104.6,276 103,287 100.4,297 C99,302 97.4,305.6 95,309 "
       "Q101,304 107,308.6 T119,308.4 T131,308.8 T143,308.4 T155,308.8 T167,308.4 T179,308.6 Q182,306 185,309 "
       "C182.6,305.6 181,302 179.6,297 C177,287 175.4,276 174.6,265.4 C176.6,262 177.6,258 177.2,253 C176.6,245 174,236 170,229 "
       "C164,236 154,243.6 140,246.6 C126,243.6 116,236 110,229Z")
KNEE_L = (118, 261)
KNEE_R = (161, 260)


def lap():
    out = []
    blue = linear([(0, "#8cbcf0"), (0.35, "#4a7cc8"), (0.75, "#25407e"), (1, "#14245a")], 0, 0, 1, 0)
    out.append(shape(LAP, blue, GOLD_DARK, 0.6))
    cp = clip(f'<path d="{LAP}"/>')
    out.append(f'<g clip-path="{cp}">')
    # the thighs' upper plane faces the moon
    out.append(f'<path d="M106,236 C120,246 160,246 174,236 C177,246 178,254 176,259 C164,262 150,262 140,261 C130,262 116,262 104,259 C102,252 103,244 106,236Z" '
               f'fill="{linear([(0, "#d6eaff", 0.5), (0.5, "#a8ccf4", 0.3), (1, "#6a98d8", 0.08)], 0, 0, 1, 0)}" filter="{blur_u(1.8)}"/>')
    # the mantle comes round from both hips and is drawn across the thighs
    # to the knees: folds running in from the sides
    wr = [("M106,238 C112,245 117,252 119,258", 1.6, 0.5, 1.2),
          ("M104,247 C109,252 113,256 115,261", 1.2, 0.4, 1.0),
          ("M174,238 C168,245 164,251 161,257", 1.5, 0.26, -1.2),
          ("M176,247 C171,252 167,256 165,261", 1.1, 0.2, -1.0)]
    for d_, w_, k_, dx in wr:
        out.append(soft(d_, BLUE_LIT, w_, k_, w_ * 0.45))
        out.append(f'<g transform="translate({f(dx)},1.6)">{soft(d_, BLUE_DARK, w_ * 1.4, 0.4, w_ * 0.6)}</g>')
    # the knees stand out: a lit cap on each, the left one in the full light
    out.append(f'<ellipse cx="{KNEE_L[0]}" cy="{KNEE_L[1]}" rx="9.5" ry="4.6" fill="{BLUE_LIT}" opacity="0.75" filter="{blur_u(1.6)}"/>')
    out.append(f'<ellipse cx="{KNEE_L[0] - 1.5}" cy="{KNEE_L[1] - 1}" rx="5" ry="2" fill="#f4faff" opacity="0.7" filter="{blur_u(1)}"/>')
    out.append(f'<ellipse cx="{KNEE_R[0]}" cy="{KNEE_R[1]}" rx="8.5" ry="4.2" fill="{BLUE_LIT}" opacity="0.5" filter="{blur_u(1.8)}"/>')
    out.append(f'<ellipse cx="{KNEE_R[0] - 1.5}" cy="{KNEE_R[1] - 1}" rx="4" ry="1.6" fill="#f4faff" opacity="0.4" filter="{blur_u(1)}"/>')
    # the dip slung between the knees and the shade under each knee
    out.append(soft("M128,264 C134,268 146,268 152,263.6", BLUE_DARK, 4.4, 0.5, 1.8))
    out.append(f'<path d="M104,266 C112,268.6 124,268.6 132,266 C130,274 124,278 118,279 C112,278 106,274 104,266Z" fill="{BLUE_DARK}" opacity="0.42" filter="{blur_u(2.6)}"/>')
    out.append(f'<path d="M148,265.6 C156,268 168,268 176,265.6 C175,273 170,277 164,278 C158,277 151,273 148,265.6Z" fill="{BLUE_DARK}" opacity="0.5" filter="{blur_u(2.6)}"/>')
    # the hollow between the shins, down to the hem
    hol = linear([(0, BLUE_DARK, 0), (0.2, BLUE_DARK, 0.45), (1, BLUE_DARK, 0.55)], 0, 0, 0, 1)
    out.append(f'<path d="M135,266 C138,267 142,267 145,266 C145.6,280 146.6,293 148,309 C143,310 137,310 132,309 C133.6,293 134.6,278 135,263Z" fill="{hol}" filter="{blur_u(2.4)}"/>')
    # folds falling from the knees, pulled out toward the hem's corners
    fl = [("M112,262 C109,275 104,291 100,308", 1.6, 0.5, 2.4),
          ("M118,264 C116,278 113,293 111,308", 3.2, 0.42, 4.0),
          ("M126,266 C126,280 124,295 123,308", 1.4, 0.4, 2),
          ("M131,270 C131.6,284 131.4,297 132,308", 2.0, 0.3, 2.8),
          ("M151,268 C150,282 150.6,297 150,308", 1.4, 0.2, 2.2),
          ("M158,265 C160,279 163,294 166,308", 3, 0.22, 3.8),
          ("M166,262 C170,275 174,291 178,308", 1.4, 0.2, 2.4)]
    out.append(hanging_folds(fl, BLUE_LIT, BLUE_DARK, 0.5))
    # the folds that reach the floor break at the hem
    for x_, k in ((103, 0.5), (114, 0.45), (168, 0.35)):
        out.append(soft(f"M{f(x_ - 2.6)},308.6 L{f(x_)},305 L{f(x_ + 2.8)},308.8", BLUE_DARK, 1.2, k, 0.5))
    out.append(f'<path d="{LAP}" fill="{linear([(0, "#000", 0), (0.6, "#000", 0), (1, "#05081e", 0.35)], 0, 0, 1, 0)}"/>')
    # the cloth's edge where it comes round the thighs: a soft turned lip
    out.append(soft("M111,231 C117,238 127,244.4 140,247.2 C153,244.4 163,238 169,231", BLUE_DARK, 2.4, 0.45, 1))
    out.append("</g>")
    out.append(soft("M111.4,229.6 C117,236.4 127,243 140,245.8", "#e4f0ff", 0.8, 0.7, 0.3))
    out.append(soft("M140,245.8 C153,243 163,236.4 168.6,229.6", "#e4f0ff", 0.7, 0.35, 0.3))
    out.append(rim_light(LAP, "#e0ecff", "left", 2.4, 0.7))
    out.append(f'<path d="{HEM}" fill="none" stroke="{ICE}" stroke-width="0.9" opacity="0.8"/>')
    return "".join(out)


def mantle_back():
    """The blue mantle falling from her shoulders behind the arms to the seat,
    where it lies a little on the stone at her sides before it comes round
    over her lap."""
    out = []
    blue = linear([(0, "#7fb0e6"), (0.35, "#3a6cb8"), (0.7, "#223e86"), (1, "#101c50")], 0, 0, 1, 0)
    d = ("M126,197 C116,198 109.6,203 107,210 C104.6,218 103.4,228 101.6,236 C100.6,240 99.4,242.4 98,244.4 "
         "Q103,246 108,244.6 L172,244.6 Q177,246 182,244.4 C180.6,242.4 179.4,240 178.4,236 "
         "C176.6,228 175.4,218 173,210 C170.4,203 164,198 154,197Z")
    out.append(shape(d, blue, GOLD_DARK, 0.5))
    cp = clip(f'<path d="{d}"/>')
    for fd, k in (("M110,206 C107,220 104,232 100,243", 0.5), ("M170,206 C173,220 176,232 180,243", 0.55)):
        out.append(soft(fd, BLUE_DARK, 2.6, k, 1.1, cp))
    out.append(soft("M107.6,208 C105,222 102.6,234 99.6,243", BLUE_LIT, 1.1, 0.5, 0.5, cp))
    out.append(rim_light(d, "#e0ecff", "left", 2.2, 0.6))
    return "".join(out)


def scroll():
    """The scroll on her lap: the rolled end in her right hand, the sheet
    open across the knees, its far end gone under a fold of the mantle."""
    out = []
    sheet = "M130,240.4 L167,238.8 L168,253.2 L131,255Z"
    out.append(f'<path d="M132,255.4 L167,253.8 L167,256.4 L132,258Z" fill="{BLUE_DARK}" opacity="0.4" filter="{blur_u(1)}"/>')
    out.append(shape(sheet, linear([(0, "#fff8e6"), (0.6, "#efe2c2"), (1, "#d8c8a0")]), GOLD_DARK, 0.45))
    d, adv = template.text_path("TORA", 7.4, 0.9)
    out.append(f'<path d="{d}" transform="translate(135.6,250.6) rotate(-2.5)" fill="#5a3a2a"/>')
    # the rolled end, standing a little proud of the sheet
    roll = "M128,237.8 C128,236 132.4,235.8 132.4,237.6 L133.2,256.8 C133.2,258.6 128.8,258.8 128.8,257Z"
    out.append(f'<path d="M129,258 L134.6,257.6 L134.6,260 L129.4,260.4Z" fill="{BLUE_DARK}" opacity="0.4" filter="{blur_u(0.8)}"/>')
    out.append(shape(roll, linear([(0, "#fff6e0"), (0.5, "#e6d6b0"), (1, "#a8946a")], 0, 0, 1, 0), GOLD_DARK, 0.45))
    out.append(f'<ellipse cx="130.2" cy="237.7" rx="2.2" ry="0.9" fill="#c8b488" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    return out, adv


def fold_over_scroll():
    """A fold of the mantle thrown over the scroll's far end."""
    out = []
    d = ("M150.6,237.6 C156,236.2 162,236.4 166,238 C169.4,240 170.6,246 170.4,252 C170.2,256 168,258.6 163,259.4 "
         "C158,260 153.4,258.6 151,256.2 C152.4,252.4 152.8,248.4 152.2,244.4 C151.8,242 151.2,239.8 150.6,237.6Z")
    edge = "M151,256.2 C152.4,252.4 152.8,248.4 152.2,244.4 C151.8,242 151.2,239.8 150.6,237.6"
    # the sheet darkens where it goes in under the fold
    out.append(f'<path d="M147,239 L152,238.8 L153,255 L148,255.4Z" fill="#6a5030" opacity="0.3" filter="{blur_u(1.2)}"/>')
    out.append(f'<path d="{d}" fill="{linear([(0, "#b4d4f8"), (0.45, "#5a8ad0"), (1, "#2a4a90")], 0, 0, 1, 0)}"/>')
    out.append(f'<path d="{edge}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.45"/>')
    cp = clip(f'<path d="{d}"/>')
    out.append(soft("M153,242 C158,240.6 164,241 168,243.4", BLUE_LIT, 1.2, 0.5, 0.6, cp))
    out.append(soft("M154,248 C159,246.4 165,247 170,250", BLUE_DARK, 1.8, 0.4, 0.8, cp))
    out.append(soft("M153.6,254 C158,253 164,253.6 169,255.6", BLUE_DARK, 1.6, 0.35, 0.8, cp))
    return "".join(out)


def _pt(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def sleeve_arm(S, E, M, lip, side):
    """An arm in a wide blue sleeve: the upper arm hanging from the shoulder,
    bent at the elbow, the forearm coming forward over the lap and the sleeve
    widening to an open mouth at M whose lower lip sags to `lip`. The white
    lining shows inside the mouth. `side` is -1 for the arm on the lit left,
    +1 for the one on the right."""
    out = []
    U = _pt(S, E, 0.5)
    U = (U[0] + side * 1.2, U[1])
    F = _pt(E, M, 0.5)
    pts_ = [S, U, E, F, M]
    wid = [12.4, 11.4, 11.0, 12.4, 14.2]
    body = taper_path(pts_, wid, True)
    # the loose cloth hanging below the forearm, from the elbow to the lip
    dx, dy = M[0] - E[0], M[1] - E[1]
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    if ny < 0:
        nx, ny = -nx, -ny
    lo_m = (M[0] + nx * 7.1, M[1] + ny * 7.1)       # lower corner of the mouth
    up_m = (M[0] - nx * 7.1, M[1] - ny * 7.1)       # upper corner
    eb = (E[0] + nx * 5.2, E[1] + ny * 5.2)
    hang = (f"M{f(eb[0])},{f(eb[1])} C{f(eb[0] + side * 1.5)},{f(eb[1] + 9)} {f(lip[0] + side * 3)},{f(lip[1] - 2)} {f(lip[0])},{f(lip[1])} "
            f"C{f(lip[0] - side * 3)},{f(lip[1] - 1)} {f(lo_m[0])},{f(lo_m[1] + 3)} {f(lo_m[0])},{f(lo_m[1])} L{f(M[0])},{f(M[1])} L{f(E[0])},{f(E[1])}Z")
    blue = linear([(0, "#a6ccf6"), (0.45, "#4676c4"), (1, "#1a3274")], 0, 0, 1, 0) if side < 0 else \
        linear([(0, "#86b2ea"), (0.4, "#3a66b4"), (1, "#121f5a")], 0, 0, 1, 0)
    out.append(shape(hang, blue, "#14286a", 0.5))
    out.append(shape(body, blue, "#14286a", 0.5))
    cw = clip(f'<path d="{body}"/><path d="{hang}"/>')
    out.append(f'<g clip-path="{cw}">')
    # moonlight from above: the tops of the shoulder and the forearm are lit,
    # the underside of the hanging cloth falls into shade
    out.append(f'<path d="{hang}" fill="{linear([(0, "#0a1440", 0), (1, "#0a1440", 0.5)])}"/>')
    sg = -side
    hi = _offset(pts_, [sg * w * 0.26 for w in wid])
    out.append(f'<path d="{taper_path(hi, [w * 0.3 for w in wid], True)}" fill="{BLUE_LIT}" opacity="{0.5 if side < 0 else 0.3}" filter="{blur(1.0)}"/>')
    sh = _offset(pts_, [-sg * w * 0.36 for w in wid])
    out.append(f'<path d="{taper_path(sh, [w * 0.5 for w in wid], True)}" fill="{BLUE_DARK}" opacity="0.45" filter="{blur(1.3)}"/>')
    # folds: crushed in the crook of the elbow, pulled along the forearm,
    # and falling in the hanging cloth toward the lip
    ex, ey = E
    crk = [(f"M{f(ex - side * 1)},{f(ey - 5)} Q{f(ex - side * 4)},{f(ey - 1)} {f(ex - side * 3)},{f(ey + 4)}", 1.4),
           (f"M{f(ex + side * 1)},{f(ey - 2)} Q{f(ex - side * 2)},{f(ey + 2)} {f(ex)},{f(ey + 6)}", 1.1)]
    for d_, w_ in crk:
        out.append(soft(d_, BLUE_DARK, w_ * 1.6, 0.55, 0.7))
        out.append(f'<g transform="translate({f(-side * 0.9)},-0.6)">{soft(d_, BLUE_LIT, w_ * 0.6, 0.45, 0.35)}</g>')
    for t0, t1, off in ((0.1, 0.8, -0.15), (0.25, 0.95, 0.22)):
        a = _pt(E, M, t0)
        b = _pt(E, M, t1)
        d_ = f"M{f(a[0] + nx * off * 12)},{f(a[1] + ny * off * 12)} L{f(b[0] + nx * off * 14)},{f(b[1] + ny * off * 14)}"
        out.append(soft(d_, BLUE_DARK, 1.6, 0.4, 0.7))
        out.append(f'<g transform="translate({f(-side * 0.8)},-0.8)">{soft(d_, BLUE_LIT, 0.6, 0.4, 0.3)}</g>')
    for k in (0.35, 0.7):
        a = _pt(eb, lo_m, k)
        b = _pt((eb[0], eb[1] + 6), lip, k + 0.2)
        d_ = f"M{f(a[0])},{f(a[1])} Q{f((a[0] + b[0]) / 2 + side * 1.5)},{f((a[1] + b[1]) / 2)} {f(b[0])},{f(b[1])}"
        out.append(soft(d_, BLUE_DARK, 1.8, 0.45, 0.8))
    # the shoulder rounds over under the mantle
    out.append(f'<ellipse cx="{f(S[0] - side * 1)}" cy="{f(S[1] + 2)}" rx="5" ry="3.4" fill="{BLUE_LIT}" opacity="{0.45 if side < 0 else 0.22}" filter="{blur(1.4)}"/>')
    out.append("</g>")
    # a rim of moonlight along the lit edge
    rl = _offset(pts_, [sg * w * 0.47 for w in wid])
    out.append(f'<g clip-path="{cw}"><path d="{taper_path(rl, [w * 0.1 for w in wid], True)}" fill="#eaf4ff" opacity="{0.85 if side < 0 else 0.5}" filter="{blur(0.35)}"/></g>')
    # the mouth: an open ellipse from the upper corner down to the sagging
    # lip, the white lining showing on its far wall and the dark hollow the
    # wrist comes out of
    ax, ay = lip[0] - up_m[0], lip[1] - up_m[1]
    ml = math.hypot(ax, ay) / 2
    ang = math.degrees(math.atan2(ay, ax))
    cx_, cy_ = (up_m[0] + lip[0]) / 2 + ux * 1.2, (up_m[1] + lip[1]) / 2 + uy * 1.2
    g = f'<g transform="translate({f(cx_)},{f(cy_)}) rotate({f(ang)})">'
    out.append(g + f'<ellipse rx="{f(ml)}" ry="4.2" fill="{linear([(0, "#8e98c0"), (0.45, "#e8ecf8"), (1, "#ffffff")], 0, 0, 1, 0)}" stroke="#14286a" stroke-width="0.5"/>'
               f'<ellipse cx="{f(-ml * 0.22)}" cy="{f(-side * 0.9)}" rx="{f(ml * 0.62)}" ry="2.3" fill="#141634" opacity="0.8" filter="{blur(0.6)}"/>'
               f'<path d="M{f(-ml)},0 A{f(ml)},4.2 0 0 {0 if side < 0 else 1} {f(ml)},0" fill="none" stroke="{BLUE_LIT}" stroke-width="1.1" opacity="0.75"/>'
               '</g>')
    return "".join(out), up_m, lo_m


def grip_hand():
    """Her right hand closed round the rolled end of the scroll: the back of
    the hand coming out of the sleeve, four fingers wrapped across the roll
    with their knuckles in a row, the thumb laid over the first finger."""
    fill = linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    st = f'stroke="{SKIN_LINE}" stroke-width="0.32" stroke-linejoin="round"'
    out = []
    # the back of the hand, from the wrist to the row of knuckles
    back = "M119.6,242.4 C122,241 125,240.6 127.4,241.2 C128.2,244.4 128.4,248.6 127.6,252.4 C125,253.4 122,253 119.8,251.4 C119,248.4 119,245 119.6,242.4Z"
    out.append(f'<path d="{back}" fill="{fill}" {st}/>')
    cb = clip(f'<path d="{back}"/>')
    out.append(f'<g clip-path="{cb}"><path d="M118,250 C122,252 125,252.6 129,252" stroke="#9a5a44" stroke-width="2.2" opacity="0.35" fill="none" filter="{blur(0.7)}"/>'
               f'<path d="M120,243 C122.4,242 125,241.8 127,242.4" stroke="#fff6ea" stroke-width="1.2" opacity="0.6" fill="none" filter="{blur(0.4)}"/></g>')
    # four fingers across the roll, each its own rounded band; the tips
    # curl away round its far side
    for i, (y0, h) in enumerate(((242.0, 2.7), (244.6, 2.7), (247.2, 2.6), (249.7, 2.4))):
        x0 = 126.6 + (0.2 if i == 3 else 0)
        x1 = 133.6 - (0.4 if i == 3 else 0)
        yc = y0 + h / 2
        dfin = (f"M{f(x0)},{f(y0 + 0.2)} C{f(x0 + 2)},{f(y0 - 0.2)} {f(x1 - 1.6)},{f(y0 - 0.1)} {f(x1)},{f(y0 + 0.6)} "
                f"C{f(x1 + 0.9)},{f(yc)} {f(x1 + 0.4)},{f(y0 + h)} {f(x1 - 0.8)},{f(y0 + h + 0.1)} "
                f"C{f(x1 - 3)},{f(y0 + h + 0.3)} {f(x0 + 1.6)},{f(y0 + h + 0.2)} {f(x0)},{f(y0 + h - 0.1)} "
                f"C{f(x0 - 0.7)},{f(yc + 0.6)} {f(x0 - 0.7)},{f(yc - 0.6)} {f(x0)},{f(y0 + 0.2)}Z")
        out.append(f'<path d="{dfin}" fill="{fill}" {st}/>')
        cf = clip(f'<path d="{dfin}"/>')
        out.append(f'<g clip-path="{cf}"><path d="M{f(x0)},{f(y0 + h)} L{f(x1 + 1)},{f(y0 + h)}" stroke="#a06a52" stroke-width="1.1" opacity="0.45" filter="{blur(0.35)}"/>'
                   f'<path d="M{f(x0 + 0.6)},{f(y0 + 0.7)} L{f(x1 - 1)},{f(y0 + 0.6)}" stroke="#fff6ea" stroke-width="0.6" opacity="0.55"/></g>')
        # the knuckle and the middle joint
        out.append(f'<ellipse cx="{f(x0 + 0.5)}" cy="{f(yc - 0.4)}" rx="0.7" ry="0.5" fill="#fff4e6" opacity="0.7"/>')
        out.append(f'<path d="M{f(x0 + 3.6)},{f(y0 + 0.6)} l0.1,{f(h - 1.1)}" stroke="#a06a52" stroke-width="0.22" opacity="0.6"/>')
    # the thumb, from the side of the hand over the first finger
    thumb = "M121.2,242 C123.6,240 127.6,239.6 130.8,240.6 C132.2,241.2 132.2,242.6 130.8,243 C128.4,243.4 125.6,243.4 123.4,244 Z"
    out.append(f'<path d="{thumb}" fill="{fill}" {st}/>')
    out.append('<path d="M122.8,241.6 C125.4,240.6 128.4,240.4 130.6,241" stroke="#fff6ea" stroke-width="0.6" opacity="0.6" fill="none"/>')
    out.append('<path d="M130.4,241.1 C131.3,241.3 131.5,242.2 130.7,242.5" stroke="#c49a88" stroke-width="0.3" fill="none"/>')
    return "".join(out)


def rest_hand():
    """Her left hand laid on the fold over the scroll, the fingers relaxed
    and falling over the fold's edge."""
    out = [hand_shaped(166.4, 240.2, 27, 2.05, "open", mirror=True)]
    return "".join(out)


def headcloth():
    """The white headcloth falling from under the crown on both sides of the
    face and lying in soft folds on her shoulders."""
    out = []
    # the cloth's shadow on the robe and the mantle beside its inner edge
    for sgn in (-1, 1):
        out.append(soft(f"M{f(140 + sgn * 12.4)},{f(200)} C{f(140 + sgn * 11.6)},{f(208)} {f(140 + sgn * 10.6)},{f(213)} {f(140 + sgn * 10)},{f(218)}",
                        "#2a2a5a", 3.2, 0.3 if sgn < 0 else 0.42, 1.4))
    for sgn in (-1, 1):
        def P(x, y):
            return f"{f(140 + sgn * x)},{f(y)}"
        d = (f"M{P(13, 161)} C{P(17, 163)} {P(19.6, 170)} {P(20, 179)} C{P(20.4, 189)} {P(21.6, 197)} {P(25.6, 204)} "
             f"C{P(28.4, 208.4)} {P(30.6, 211)} {P(30.4, 214.6)} C{P(28.4, 215.8)} {P(26.4, 215.4)} {P(25, 217.6)} "
             f"C{P(22.4, 216.2)} {P(20, 216)} {P(17.6, 217)} C{P(15.4, 217.4)} {P(13.4, 216)} {P(11.4, 214.2)} "
             f"C{P(12.6, 208)} {P(13.6, 201)} {P(13.6, 194)} C{P(13.6, 186)} {P(13.8, 176)} {P(12.6, 167)}Z")
        lit = sgn < 0
        fill = linear([(0, "#ffffff"), (0.6, "#eef2fc"), (1, "#c4d0ea")], 0, 0, 1, 0) if lit else \
            linear([(0, "#e8eefa"), (0.5, "#c6d2ea"), (1, "#8c9cc4")], 0, 0, 1, 0)
        out.append(shape(d, fill, "#8396c0", 0.45))
        cp = clip(f'<path d="{d}"/>')
        out.append(f'<g clip-path="{cp}">')
        # shade where it comes out from under the crown, and on the side
        # turned from the moon
        out.append(f'<path d="{d}" fill="{linear([(0, "#4a5a8a", 0.45), (0.25, "#4a5a8a", 0), (1, "#4a5a8a", 0)])}"/>')
        if not lit:
            out.append(f'<path d="{d}" fill="{linear([(0, "#3a4a7a", 0), (0.5, "#3a4a7a", 0.15), (1, "#3a4a7a", 0.45)], 0, 0, 1, 0)}"/>')
        # folds falling along the cloth and breaking outward on the shoulder
        fl = [(f"M{P(16.6, 168)} C{P(17.4, 180)} {P(18, 192)} {P(22, 204)} C{P(23.4, 209)} {P(24.6, 213)} {P(25, 217)}", 1.6),
              (f"M{P(15.6, 186)} C{P(16, 196)} {P(17, 206)} {P(17.6, 216)}", 1.3),
              (f"M{P(20.6, 198)} C{P(24, 205)} {P(27.4, 209)} {P(29.4, 214)}", 1.1)]
        for fd, w_ in fl:
            out.append(soft(fd, "#3a4a7a", w_ * 1.6, 0.55 if lit else 0.6, w_ * 0.5))
            out.append(f'<g transform="translate({f(sgn * -1.1)},-0.4)">{soft(fd, "#ffffff", w_ * 0.6, 0.75 if lit else 0.35, w_ * 0.25)}</g>')
        # the inner edge turns back beside the face, showing its shaded side
        out.append(soft(f"M{P(13, 168)} C{P(14.2, 180)} {P(14.2, 192)} {P(13.4, 202)} C{P(13, 207)} {P(12.4, 211)} {P(11.8, 214.6)}", "#2a3466", 2.2, 0.45, 0.7))
        out.append("</g>")
        out.append(rim_light(d, "#ffffff", "left" if lit else "right", 1.6, 0.8 if lit else 0.3))
        # the hem lies on the shoulder: a soft shadow under it
        out.append(soft(f"M{P(11.6, 215.6)} C{P(16, 218.4)} {P(24, 218.4)} {P(30.4, 216)}", "#0a1440", 1.6, 0.35, 0.8))
    return "".join(out)


def priestess():
    out = []
    out.append(mantle_back())
    out.append(hair_back(HX, HY, HH, "long", HAIR_DARK, 0.6))
    # the white robe, down into the lap where the mantle closes over it
    robe = linear([(0, "#ffffff"), (0.55, "#e6e2ee"), (1, "#a8a4bc")], 0, 0, 1, 0)
    t, j = torso(N, P, SW, robe, female=True, line="#8a86a0", lw=0.5, light=LIGHT, dark="#3a3a6a", k_dark=0.35, cut=1.1)
    out.append(t)
    out.append(drape("M134,214 C133,222 133,230 134,240 M146,214 C147,222 147,230 146,240", "#5a5a8a", "#ffffff", 1.3, 0.35))
    out.append(lap())
    sc, adv = scroll()
    out.extend(sc)
    # the arms in wide blue sleeves: the right hand holds the rolled end of
    # the scroll, the left lies on the fold
    ra, _, _ = sleeve_arm((j["sl"][0] - 1, j["sl"][1] + 1), (109, 229), (118.6, 243.4), (110, 255), -1)
    la, _, _ = sleeve_arm((j["sr"][0] + 1, j["sr"][1] + 1), (171, 228), (162.6, 239.6), (171, 252.4), 1)
    out.append(fold_over_scroll())
    out.append(ra)
    out.append(la)
    out.append(grip_hand())
    out.append(rest_hand())
    out.append(headcloth())
    # solar cross on the breast
    out.append(f'<rect x="138.5" y="203" width="3" height="16" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    out.append(f'<rect x="133" y="209" width="14" height="3" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    # head and the moon crown
    out.append(neck_shaped((HX, HY), HH, N, 8.4, light=LIGHT))
    out.append(face(HX, HY, HH, "front", "open", jaw="narrow", eye="heavy", mouth=0.9))
    out.append(hair_front(HX, HY, HH, "part", HAIR_DARK))
    s = HH / 21
    hx, hy = HX, HY
    out.append(f'<g transform="translate({hx},{hy}) scale({f(s)}) translate({-hx},{-hy})">')
    out.append(shape(f"M{hx-10},{hy-6} C{hx-10},{hy-15} {hx+10},{hy-15} {hx+10},{hy-6} C{hx+6},{hy-11} {hx-6},{hy-11} {hx-10},{hy-6}Z", "#eef3ff", "#9fb4d8", 0.4))
    cy = hy - 19
    out.append(glow(hx, cy, 34, "#dfe9ff", 0.6))
    out.append(light_beams(hx, cy, 16, 70, "#eef4ff", 0.2, seed=1, width=(2, 5)))
    out.append(f'<circle cx="{hx}" cy="{cy}" r="5" fill="{radial([(0, "#ffffff"), (1, "#c9d6f0")])}" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx-5},{cy+3} C{hx-11},{cy+1} {hx-12},{cy-6} {hx-10},{cy-9} C{hx-9},{cy-5} {hx-8},{cy-1} {hx-5},{cy+0.5}Z" fill="#eef3ff" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx+5},{cy+3} C{hx+11},{cy+1} {hx+12},{cy-6} {hx+10},{cy-9} C{hx+9},{cy-5} {hx+8},{cy-1} {hx+5},{cy+0.5}Z" fill="#eef3ff" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append("</g>")
    # crescent at her feet
    out.append(glow(140, 316, 56, "#e6efff", 0.55))
    out.append(glow_ellipse(140, 320, 90, 10, "#e6efff", 0.45))
    out.append(bloom(f'<path d="M120,306 C124,324 156,324 160,306 C152,316 128,316 120,306Z" fill="{linear([(0, "#ffffff"), (1, "#c6d3ef")])}" stroke="{GOLD}" stroke-width="0.5"/>', 2.0, 0.9))
    return "".join(out)


def scene():
    out = [sky("#04061a", "#1c2458", "#2c2f6a", 18, 342)]
    out.append(starfield(12, 20, 20, 260, 80, 30, big=1))
    out.append(glow(140, 60, 90, "#cfe0ff", 0.35))
    out.append(veil())
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{radial([(0, "#cfe0ff", 0.35), (0.6, "#8aa0e8", 0.1), (1, "#000", 0.3)], 140, 150, 110, user=True)}"/>')
    # stone floor in two tones
    out.append(ground("M18,300 L262,300 L262,342 L18,342Z", "#2a2858", "#0c0a20", 13, (18, 300, 262, 342), n=90, opacity=0.2))
    for i in range(12):
        out.append(f'<path d="M{140 + (i-6)*22},300 L{140 + (i-6)*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.3"/>')
    out.append(f'<rect x="18" y="316" width="244" height="0.5" fill="{GOLD}" opacity="0.3"/>')
    out.append(f'<rect x="18" y="330" width="244" height="0.5" fill="{GOLD}" opacity="0.3"/>')
    # the seat and the priestess together, grown from the floor line
    out.append('<g transform="translate(140,308) scale(1.08) translate(-140,-308)">')
    out.extend(seat())
    out.append(seat_shadows())
    out.append(priestess())
    out.append("</g>")
    out.append(pillar(36, 26, True, "B"))
    out.append(pillar(218, 26, False, "J"))
    out.append(glow(231, 140, 50, "#e8eeff", 0.15))
    return "".join(out)
