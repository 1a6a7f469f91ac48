"""Drawing kit shared by all arcana scenes.

Every helper returns SVG markup as a string.  Gradients and filters that a
helper needs on the fly are registered with `defs_add` and written into the
card's <defs> by the template, so scene code never has to manage ids itself.
"""

import math
import random

# --- palette ---------------------------------------------------------------
NIGHT0 = "#06071a"
NIGHT1 = "#0d1030"
NIGHT2 = "#181c4c"
INDIGO = "#272a6e"
VIOLET = "#46307a"
PLUM = "#683f88"
MAUVE = "#8d5a9e"
ROSE = "#c06a8e"
DUSK = "#e39a86"
PEACH = "#f3c39a"
GOLD = "#e6bd62"
GOLD_LIGHT = "#fbe7ad"
GOLD_MID = "#d4a64a"
GOLD_DARK = "#9c7530"
GOLD_DEEP = "#5e4318"
IVORY = "#f4ecda"
IVORY_SHADE = "#cbbfae"
SKIN = "#f1d2b4"
SKIN_SHADE = "#d7a684"
SKIN_LINE = "#7a4a34"
INK = "#2a1a2e"
RED = "#b8363f"
RED_DARK = "#7a1f33"
FLAME = "#ff9b3d"
FLAME_LIGHT = "#ffd27a"
ICE = "#a9d9ff"
TEAL = "#2f6f7a"
GREEN = "#3e7b5c"
GREEN_DARK = "#234a3e"
LEAF = "#6aa36a"
WATER = "#3a6aa8"
WATER_LIGHT = "#8fc3ee"
STONE = "#5a5678"
STONE_LIGHT = "#8e89ad"
STONE_DARK = "#2f2c48"
HAIR_DARK = "#3b2419"
HAIR_BROWN = "#6b3f24"
HAIR_BLOND = "#d9a441"
HAIR_WHITE = "#e9e4dc"
HAIR_RED = "#a8482a"

# --- defs registry -----------------------------------------------------------
_defs = []
_ids = {}
_counter = [0]


def reset():
    _defs.clear()
    _ids.clear()
    _counter[0] = 0


def defs_markup():
    return "\n".join(_defs)


def defs_add(markup):
    _defs.append(markup)


def uid(prefix="u"):
    _counter[0] += 1
    return f"{prefix}{_counter[0]}"


def f(v):
    """Short number formatting for SVG."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def _stops(stops):
    out = []
    for st in stops:
        if len(st) == 2:
            off, col = st
            op = 1
        else:
            off, col, op = st
        out.append(f'<stop offset="{f(off)}" stop-color="{col}" stop-opacity="{f(op)}"/>')
    return "".join(out)


def linear(stops, x1=0, y1=0, x2=0, y2=1, user=False, key=None):
    """Register a linear gradient, return 'url(#id)'. Cached by content."""
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    body = f'x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{units}>{_stops(stops)}'
    k = key or ("L", body)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid("lg")
    _ids[k] = i
    defs_add(f'<linearGradient id="{i}" {body}</linearGradient>')
    return f"url(#{i})"


def radial(stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    fxy = ""
    if fx is not None:
        fxy = f' fx="{f(fx)}" fy="{f(fy)}"'
    body = f'cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{units}>{_stops(stops)}'
    k = ("R", body)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid("rg")
    _ids[k] = i
    defs_add(f'<radialGradient id="{i}" {body}</radialGradient>')
    return f"url(#{i})"


def blur(sd):
    """Register a gaussian blur filter with a generous region."""
    k = ("B", sd)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid("bl")
    _ids[k] = i
    defs_add(
        f'<filter id="{i}" x="-60%" y="-60%" width="220%" height="220%">'
        f'<feGaussianBlur stdDeviation="{f(sd)}"/></filter>'
    )
    return f"url(#{i})"


def glow_filter(sd=2.0, strength=1.0):
    """Blur of the source merged under the source: a soft halo."""
    k = ("G", sd, strength)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid("gf")
    _ids[k] = i
    defs_add(
        f'<filter id="{i}" x="-60%" y="-60%" width="220%" height="220%">'
        f'<feGaussianBlur in="SourceGraphic" stdDeviation="{f(sd)}" result="b"/>'
        f'<feComponentTransfer in="b" result="b2"><feFuncA type="linear" slope="{f(strength)}"/></feComponentTransfer>'
        f'<feMerge><feMergeNode in="b2"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    return f"url(#{i})"


def clip(markup):
    i = uid("cp")
    defs_add(f'<clipPath id="{i}">{markup}</clipPath>')
    return f"url(#{i})"


# --- gradients used everywhere ------------------------------------------------

def gold_v():
    return linear([(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DARK)], key="goldv")


def gold_h():
    return linear([(0, GOLD_DARK), (0.35, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0, key="goldh")


def gold_d():
    return linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)], 0, 0, 1, 1, key="goldd")


def skin():
    return radial([(0, "#fbe4cc"), (0.7, SKIN), (1, SKIN_SHADE)], 0.42, 0.38, 0.7)


def cloth(light, mid, dark, angle="v"):
    if angle == "h":
        return linear([(0, dark), (0.4, light), (0.7, mid), (1, dark)], 0, 0, 1, 0)
    if angle == "d":
        return linear([(0, light), (0.55, mid), (1, dark)], 0, 0, 1, 1)
    return linear([(0, light), (0.55, mid), (1, dark)])


# --- primitives ---------------------------------------------------------------

def glow(x, y, r, color, opacity=1.0, core=0.0):
    """Soft radial light; `core` keeps the centre fully lit up to that fraction."""
    g = radial([(0, color, opacity), (max(core, 0.001), color, opacity * 0.85),
                (0.45, color, opacity * 0.35), (1, color, 0)])
    return f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{g}"/>'


def glow_ellipse(x, y, rx, ry, color, opacity=1.0, rot=0):
    g = radial([(0, color, opacity), (0.5, color, opacity * 0.35), (1, color, 0)])
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{g}" '
            f'transform="rotate({f(rot)} {f(x)} {f(y)})"/>')


def sparkle(x, y, r, color=GOLD_LIGHT, opacity=1.0, thin=0.18):
    """Four-pointed star."""
    t = r * thin
    d = (f"M{f(x)},{f(y-r)} Q{f(x+t)},{f(y-t)} {f(x+r)},{f(y)} Q{f(x+t)},{f(y+t)} {f(x)},{f(y+r)} "
         f"Q{f(x-t)},{f(y+t)} {f(x-r)},{f(y)} Q{f(x-t)},{f(y-t)} {f(x)},{f(y-r)}Z")
    return f'<path d="{d}" fill="{color}" opacity="{f(opacity)}"/>'


def star_path(x, y, r_out, r_in, n=8, rot=-90):
    p = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        p.append((x + r * math.cos(a), y + r * math.sin(a)))
    return "M" + " L".join(f"{f(a)},{f(b)}" for a, b in p) + "Z"


def starfield(seed, x0, y0, x1, y1, n=40, color="#ffffff", big=3, avoid=None):
    """Scattered stars with a power-law brightness spread; a few sparkles."""
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        b = rnd.random() ** 2.2
        r = 0.25 + 0.75 * b
        op = 0.35 + 0.65 * b
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{color}" opacity="{f(op)}"/>')
    for i in range(big):
        x = rnd.uniform(x0 + 10, x1 - 10)
        y = rnd.uniform(y0 + 5, y1 - 5)
        if avoid and avoid(x, y):
            continue
        r = rnd.uniform(2.5, 4)
        out.append(glow(x, y, r * 1.6, "#ffffff", 0.35))
        out.append(sparkle(x, y, r, "#fff8e6", 0.95))
    return "".join(out)


def rays(x, y, r0, r1, n, color, opacity=0.25, width=1.0, rot=0, spread=None):
    """Thin rays fanning from a point (thin triangles, so gradients behave)."""
    out = []
    g = radial([(0, color, opacity), (1, color, 0)], x, y, r1, user=True)
    for i in range(n):
        a = math.radians(rot + i * 360 / n) if spread is None else math.radians(rot - spread / 2 + i * spread / max(1, n - 1))
        w = math.radians(width)
        p1 = (x + r0 * math.cos(a - w), y + r0 * math.sin(a - w))
        p2 = (x + r1 * math.cos(a), y + r1 * math.sin(a))
        p3 = (x + r0 * math.cos(a + w), y + r0 * math.sin(a + w))
        out.append(f'<path d="M{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} L{f(p3[0])},{f(p3[1])}Z" fill="{g}"/>')
    return "<g>" + "".join(out) + "</g>"


def sky(top, mid, bottom, y0=18, y1=342, midpos=0.55):
    g = linear([(0, top), (midpos, mid), (1, bottom)], 0, y0, 0, y1, user=True)
    return f'<rect x="0" y="0" width="280" height="360" fill="{g}"/>'


def cloud(x, y, w, h, fill=None, line=GOLD, opacity=1.0, seed=1, shade=None):
    """Stylised night cloud: a scalloped top with a straight gold-lined base."""
    rnd = random.Random(seed)
    n = max(3, int(w / (h * 0.9)))
    bumps = []
    for i in range(n):
        t = (i + 0.5) / n
        bx = x + t * w
        br = h * (0.55 + 0.45 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.1)
        bumps.append((bx, br))
    fill = fill or linear([(0, "#b98ab8"), (0.6, "#7a5596"), (1, "#4a3470")])
    # build the scallops as a chain of arcs along the top
    d = f"M{f(x)},{f(y)}"
    cur = x
    for i, (bx, br) in enumerate(bumps):
        end = x + (i + 1) * w / n
        d += f" C{f(cur)},{f(y - br * 1.25)} {f(end)},{f(y - br * 1.25)} {f(end)},{f(y - h * 0.12 if i < n - 1 else y)}"
        cur = end
    d += "Z"
    out = [f'<g opacity="{f(opacity)}">']
    out.append(f'<path d="{d}" fill="{fill}"/>')
    if shade:
        out.append(f'<path d="{d}" fill="{shade}"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{line}" stroke-width="0.6" stroke-opacity="0.8"/>')
    out.append(f'<rect x="{f(x + w * 0.08)}" y="{f(y - h * 0.28)}" width="{f(w * 0.55)}" height="0.5" fill="{GOLD_LIGHT}" opacity="0.35"/>')
    out.append("</g>")
    return "".join(out)


def hatch(id_color=GOLD, spacing=3.0, width=0.35, angle=45, opacity=0.35):
    """Register a hatching pattern, return url()."""
    k = ("H", id_color, spacing, width, angle, opacity)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid("ht")
    _ids[k] = i
    defs_add(
        f'<pattern id="{i}" width="{f(spacing)}" height="{f(spacing)}" patternUnits="userSpaceOnUse" '
        f'patternTransform="rotate({f(angle)})"><rect x="0" y="0" width="{f(width)}" height="{f(spacing)}" '
        f'fill="{id_color}" opacity="{f(opacity)}"/></pattern>'
    )
    return f"url(#{i})"


def dots(color=GOLD, spacing=4.0, r=0.45, opacity=0.5):
    k = ("D", color, spacing, r, opacity)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid("dt")
    _ids[k] = i
    s = spacing
    defs_add(
        f'<pattern id="{i}" width="{f(s)}" height="{f(s)}" patternUnits="userSpaceOnUse">'
        f'<circle cx="{f(s/4)}" cy="{f(s/4)}" r="{f(r)}" fill="{color}" opacity="{f(opacity)}"/>'
        f'<circle cx="{f(3*s/4)}" cy="{f(3*s/4)}" r="{f(r)}" fill="{color}" opacity="{f(opacity)}"/></pattern>'
    )
    return f"url(#{i})"


def grain(seed=7, opacity=0.1, freq=0.85):
    k = ("N", seed, freq)
    if k not in _ids:
        i = uid("gn")
        _ids[k] = i
        defs_add(
            f'<filter id="{i}" x="0" y="0" width="1" height="1" filterUnits="objectBoundingBox">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{f(freq)}" numOctaves="2" seed="{seed}"/>'
            f'<feColorMatrix type="saturate" values="0"/></filter>'
        )
    return _ids[k]


# --- nature ---------------------------------------------------------------------

def mountains(y_base, peaks, fill, line=None, snow=None, seed=3, x0=0, x1=280, shade=0.3, spread=0.95):
    """peaks: list of (x, height). Each peak is a lit left face and a shaded
    right face; later peaks overlap earlier ones."""
    out = []
    for (x, h) in peaks:
        w = h * spread
        left = f"M{f(x-w)},{f(y_base+1)} L{f(x)},{f(y_base-h)} L{f(x+w*0.12)},{f(y_base+1)}Z"
        right = f"M{f(x)},{f(y_base-h)} L{f(x+w)},{f(y_base+1)} L{f(x+w*0.12)},{f(y_base+1)}Z"
        out.append(f'<path d="{left}" fill="{fill}"/>')
        out.append(f'<path d="{right}" fill="{fill}"/>')
        out.append(f'<path d="{right}" fill="#000" opacity="{f(shade)}"/>')
        if snow:
            s = h * 0.24
            sx = s * spread
            out.append(
                f'<path d="M{f(x)},{f(y_base-h)} L{f(x - sx)},{f(y_base-h+s)} L{f(x-sx*0.45)},{f(y_base-h+s*0.8)} '
                f'L{f(x-sx*0.1)},{f(y_base-h+s*1.1)} L{f(x+sx*0.35)},{f(y_base-h+s*0.75)} L{f(x+sx)},{f(y_base-h+s)}Z" fill="{snow}"/>')
            out.append(
                f'<path d="M{f(x)},{f(y_base-h)} L{f(x+sx*0.35)},{f(y_base-h+s*0.75)} L{f(x+sx)},{f(y_base-h+s)}Z" fill="#3a3a70" opacity="0.35"/>')
        if line:
            out.append(f'<path d="M{f(x-w)},{f(y_base)} L{f(x)},{f(y_base-h)} L{f(x+w)},{f(y_base)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linejoin="round" opacity="0.8"/>')
    return "".join(out)


def rose(x, y, r, color="#f7f1e8", center=None, line=GOLD_DARK, rot=0):
    """Five-petal heraldic rose."""
    center = center or GOLD
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">']
    for i in range(5):
        a = i * 72
        out.append(f'<ellipse cx="0" cy="{f(-r*0.55)}" rx="{f(r*0.48)}" ry="{f(r*0.55)}" fill="{color}" '
                   f'stroke="{line}" stroke-width="{f(r*0.07)}" transform="rotate({a})"/>')
    for i in range(5):
        a = i * 72 + 36
        out.append(f'<path d="M0,{f(-r*0.35)} L{f(r*0.12)},{f(-r*0.95)} L{f(-r*0.12)},{f(-r*0.95)}Z" fill="{GREEN}" transform="rotate({a})" opacity="0.9"/>')
    out.append(f'<circle r="{f(r*0.3)}" fill="{center}" stroke="{line}" stroke-width="{f(r*0.06)}"/>')
    out.append("</g>")
    return "".join(out)


def lily(x, y, s, color="#f7f3ea", rot=0):
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    out.append(f'<path d="M0,10 L0,0" stroke="{GREEN}" stroke-width="0.8"/>')
    for a in (-35, 0, 35):
        out.append(f'<path d="M0,0 C-2.2,-3 -1.6,-7 0,-8.5 C1.6,-7 2.2,-3 0,0Z" fill="{color}" stroke="{GOLD_DARK}" stroke-width="0.3" transform="rotate({a})"/>')
    out.append("</g>")
    return "".join(out)


def leaf(x, y, length, width, rot, fill=LEAF, line=None):
    l, w = length, width
    d = f"M0,0 C{f(w)},{f(-l*0.3)} {f(w*0.6)},{f(-l*0.8)} 0,{f(-l)} C{f(-w*0.6)},{f(-l*0.8)} {f(-w)},{f(-l*0.3)} 0,0Z"
    st = f' stroke="{line}" stroke-width="0.3"' if line else ""
    vein = f'<path d="M0,0 L0,{f(-l*0.85)}" stroke="#000" stroke-opacity="0.25" stroke-width="0.3"/>'
    return f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})"><path d="{d}" fill="{fill}"{st}/>{vein}</g>'


def sunflower(x, y, r, rot=0):
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">']
    for i in range(14):
        a = i * 360 / 14
        out.append(f'<ellipse cx="0" cy="{f(-r*0.75)}" rx="{f(r*0.2)}" ry="{f(r*0.45)}" fill="#f2b93b" stroke="#b7791f" stroke-width="0.3" transform="rotate({f(a)})"/>')
    out.append(f'<circle r="{f(r*0.45)}" fill="#5a3414"/>')
    out.append(f'<circle r="{f(r*0.45)}" fill="{dots("#2a170a", r*0.22, r*0.05, 0.9)}"/>')
    out.append("</g>")
    return "".join(out)


def wheat(x, y, h, rot=0, color=GOLD):
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">']
    out.append(f'<path d="M0,0 Q{f(h*0.05)},{f(-h*0.5)} 0,{f(-h)}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    for i in range(6):
        yy = -h + 2 + i * 2.6
        out.append(f'<ellipse cx="-1.1" cy="{f(yy)}" rx="0.9" ry="1.7" fill="{color}" transform="rotate(-25 -1.1 {f(yy)})"/>')
        out.append(f'<ellipse cx="1.1" cy="{f(yy)}" rx="0.9" ry="1.7" fill="{color}" transform="rotate(25 1.1 {f(yy)})"/>')
    out.append(f'<ellipse cx="0" cy="{f(-h-0.5)}" rx="0.8" ry="1.8" fill="{color}"/>')
    out.append("</g>")
    return "".join(out)


def water(y0, y1, top, bottom, seed=5, lines=12, x0=0, x1=280, line=WATER_LIGHT, opacity=0.5):
    g = linear([(0, top), (1, bottom)], 0, y0, 0, y1, user=True)
    out = [f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1-x0)}" height="{f(y1-y0)}" fill="{g}"/>']
    rnd = random.Random(seed)
    for i in range(lines):
        yy = y0 + 2 + (y1 - y0 - 4) * (i / max(1, lines - 1)) ** 1.3
        xx = rnd.uniform(x0, x1 - 30)
        w = rnd.uniform(12, 40)
        out.append(f'<rect x="{f(xx)}" y="{f(yy)}" width="{f(w)}" height="0.6" rx="0.3" fill="{line}" opacity="{f(opacity*rnd.uniform(0.5,1))}"/>')
    return "".join(out)


def grass_tufts(seed, x0, x1, y, n, color=GREEN, h=5):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        x = rnd.uniform(x0, x1)
        hh = h * rnd.uniform(0.6, 1.2)
        yy = y + rnd.uniform(-1, 1)
        out.append(f'<path d="M{f(x-2)},{f(yy)} Q{f(x-1.5)},{f(yy-hh*0.6)} {f(x-2.5)},{f(yy-hh)} Q{f(x-0.5)},{f(yy-hh*0.5)} {f(x)},{f(yy)} '
                   f'Q{f(x+0.5)},{f(yy-hh*0.7)} {f(x+1.8)},{f(yy-hh*0.9)} Q{f(x+1.2)},{f(yy-hh*0.4)} {f(x+2)},{f(yy)}Z" fill="{color}"/>')
    return "".join(out)


# --- figures ----------------------------------------------------------------------

def face(cx, cy, h, view="front", eyes="open", skin_fill=None, blush=True, line=SKIN_LINE, lips="#b8525a", turn=0.0):
    """A face drawn around the centre (cx, cy) of the head, h = chin-to-crown height.

    view: 'front' or 'left'/'right' (three-quarter). eyes: 'open', 'closed', 'down'.
    The face oval itself is included; hair is drawn by `hair_back` / `hair_front`.
    """
    s = h / 20.0
    sk = skin_fill or skin()
    sh = 0.0
    if view == "left":
        sh = -1.6
    elif view == "right":
        sh = 1.6
    sh += turn
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">']
    # ears
    if view == "front":
        out.append(f'<ellipse cx="-7.2" cy="0.5" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
        out.append(f'<ellipse cx="7.2" cy="0.5" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
    elif view == "left":
        out.append(f'<ellipse cx="5.6" cy="0.5" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
    else:
        out.append(f'<ellipse cx="-5.6" cy="0.5" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
    # oval: widest at the cheekbones, soft jaw, narrow chin
    if view == "front":
        d = "M0,-10 C4.6,-10 7.3,-7 7.3,-2 C7.3,3.5 4.8,8.3 0,10 C-4.8,8.3 -7.3,3.5 -7.3,-2 C-7.3,-7 -4.6,-10 0,-10Z"
    elif view == "left":
        d = "M0.5,-10 C5,-10 7,-6.8 7,-2 C7,4 4.2,8.6 -0.8,10 C-3.6,9.6 -5.8,6.4 -6.6,2.6 L-7.4,0.8 L-6.6,0 C-7.2,-6.8 -4,-10 0.5,-10Z"
    else:
        d = "M-0.5,-10 C-5,-10 -7,-6.8 -7,-2 C-7,4 -4.2,8.6 0.8,10 C3.6,9.6 5.8,6.4 6.6,2.6 L7.4,0.8 L6.6,0 C7.2,-6.8 4,-10 -0.5,-10Z"
    out.append(f'<path d="{d}" fill="{sk}" stroke="{line}" stroke-width="0.45"/>')
    # soft shade along the far side
    out.append(f'<path d="{d}" fill="{linear([(0, "#000", 0), (0.75, "#000", 0), (1, "#5a2a20", 0.22)], 0, 0, 1, 0) if sh >= 0 else linear([(0, "#5a2a20", 0.22), (0.25, "#000", 0), (1, "#000", 0)], 0, 0, 1, 0)}"/>')
    ex = 3.0
    lx, rx = -ex + sh, ex + sh
    if view == "left":
        lx, rx = -3.6 + sh * 0.6, 1.8 + sh * 0.3
    elif view == "right":
        lx, rx = -1.8 + sh * 0.3, 3.6 + sh * 0.6
    ey = -0.6
    # brows
    out.append(f'<path d="M{f(lx-2)},{f(ey-2.6)} Q{f(lx)},{f(ey-3.8)} {f(lx+2)},{f(ey-2.8)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(rx-2)},{f(ey-2.8)} Q{f(rx)},{f(ey-3.8)} {f(rx+2)},{f(ey-2.6)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linecap="round"/>')
    for exx in (lx, rx):
        if eyes == "open":
            out.append(f'<path d="M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey-1.6)} {f(exx+2)},{f(ey)} Q{f(exx)},{f(ey+1.2)} {f(exx-2)},{f(ey)}Z" fill="#fbf6ee"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15)}" cy="{f(ey-0.1)}" r="0.95" fill="#3a2a4a"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15 + 0.35)}" cy="{f(ey-0.45)}" r="0.3" fill="#fff"/>')
            out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey-1.9)} {f(exx+2.2)},{f(ey+0.1)}" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linecap="round"/>')
        elif eyes == "down":
            out.append(f'<path d="M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey-1.0)} {f(exx+2)},{f(ey)} Q{f(exx)},{f(ey+1.1)} {f(exx-2)},{f(ey)}Z" fill="#fbf6ee"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15)}" cy="{f(ey+0.35)}" r="0.8" fill="#3a2a4a"/>')
            out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.2)} Q{f(exx)},{f(ey-1.0)} {f(exx+2.2)},{f(ey+0.2)}" fill="none" stroke="{INK}" stroke-width="0.7" stroke-linecap="round"/>')
        else:  # closed
            out.append(f'<path d="M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey+1.4)} {f(exx+2)},{f(ey)}" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linecap="round"/>')
            for k in (-1.2, 0, 1.2):
                out.append(f'<path d="M{f(exx+k)},{f(ey+0.9)} l{f(k*0.15)},0.7" stroke="{INK}" stroke-width="0.3"/>')
    # nose
    nx = sh * 0.9
    if view == "front":
        out.append(f'<path d="M{f(nx-0.3)},{f(ey+0.8)} Q{f(nx+0.5)},{f(ey+3.6)} {f(nx+0.9)},{f(ey+4.3)} Q{f(nx)},{f(ey+5.0)} {f(nx-1.0)},{f(ey+4.5)}" fill="none" stroke="{line}" stroke-width="0.45" stroke-linecap="round" opacity="0.85"/>')
    else:
        sgn = -1 if view == "left" else 1
        out.append(f'<path d="M{f(nx)},{f(ey+0.8)} L{f(nx+sgn*1.4)},{f(ey+4.2)} Q{f(nx+sgn*0.6)},{f(ey+4.9)} {f(nx-sgn*0.4)},{f(ey+4.6)}" fill="none" stroke="{line}" stroke-width="0.45" stroke-linecap="round" opacity="0.85"/>')
    # mouth
    my = ey + 7.2
    mx = sh * 0.75
    out.append(f'<path d="M{f(mx-2)},{f(my)} Q{f(mx-0.8)},{f(my-0.9)} {f(mx)},{f(my-0.4)} Q{f(mx+0.8)},{f(my-0.9)} {f(mx+2)},{f(my)} Q{f(mx)},{f(my+1.6)} {f(mx-2)},{f(my)}Z" fill="{lips}"/>')
    out.append(f'<path d="M{f(mx-2)},{f(my)} Q{f(mx)},{f(my+0.35)} {f(mx+2)},{f(my)}" fill="none" stroke="#6a2a30" stroke-width="0.35"/>')
    if blush:
        out.append(f'<ellipse cx="{f(lx-0.5)}" cy="{f(ey+4)}" rx="2" ry="1.3" fill="#e88a8a" opacity="0.28"/>')
        out.append(f'<ellipse cx="{f(rx+0.5)}" cy="{f(ey+4)}" rx="2" ry="1.3" fill="#e88a8a" opacity="0.28"/>')
    out.append("</g>")
    return "".join(out)


def neck(cx, cy, h, w=None):
    s = h / 20.0
    w = w or 6.4
    return (f'<path d="M{f(cx - w/2*s)},{f(cy+5*s)} L{f(cx - w/2*s)},{f(cy+14*s)} L{f(cx + w/2*s)},{f(cy+14*s)} L{f(cx + w/2*s)},{f(cy+5*s)}Z" '
            f'fill="{SKIN_SHADE}"/>')


def hair_back(cx, cy, h, style="long", color=HAIR_DARK, length=1.0):
    s = h / 20.0
    hl = linear([(0, color), (1, _darken(color, 0.55))])
    if style == "long":
        L = 10 + 18 * length
        d = (f"M0,-11.5 C7,-11.5 10,-7 9.6,0 C9.6,{f(L*0.5)} 11,{f(L*0.8)} 9,{f(L)} L-9,{f(L)} "
             f"C-11,{f(L*0.8)} -9.6,{f(L*0.5)} -9.6,0 C-10,-7 -7,-11.5 0,-11.5Z")
    elif style == "bob":
        d = "M0,-11.5 C7,-11.5 10,-7 9.6,0 C9.6,4 10,7 8,9 L-8,9 C-10,7 -9.6,4 -9.6,0 C-10,-7 -7,-11.5 0,-11.5Z"
    elif style == "short":
        d = "M0,-11.2 C6.5,-11.2 8.8,-7 8.4,-1.5 L7,1 L-7,1 L-8.4,-1.5 C-8.8,-7 -6.5,-11.2 0,-11.2Z"
    else:
        return ""
    return f'<path d="{d}" fill="{hl}" transform="translate({f(cx)},{f(cy)}) scale({f(s)})"/>'


def hair_front(cx, cy, h, style="part", color=HAIR_DARK, view="front"):
    s = h / 20.0
    hl = linear([(0, _lighten(color, 0.25)), (1, color)])
    sh = -1.2 if view == "left" else (1.2 if view == "right" else 0)
    if style == "part":
        d = (f"M{f(sh)},-9.2 C{f(sh-3)},-8.6 -6.4,-6 -7.4,-1 C-7.9,-5 -7.6,-9.6 -1,-10.6 "
             f"C3,-11 7.6,-9.4 7.6,-1 C6.4,-6 {f(sh+3)},-8.6 {f(sh)},-9.2Z")
        strands = f'<path d="M{f(sh-1)},-9 C-4,-8 -6,-5 -6.8,-2 M{f(sh+1)},-9 C4,-8 6,-5 6.8,-2" fill="none" stroke="{_lighten(color,0.45)}" stroke-width="0.35" opacity="0.7"/>'
    elif style == "fringe":
        d = "M-7.6,-2 C-8,-9 -4,-11 0,-11 C4,-11 8,-9 7.6,-2 C6,-5.5 3,-6 0,-6.2 C-3,-6 -6,-5.5 -7.6,-2Z"
        strands = ""
    elif style == "bald":
        return ""
    else:
        d = f"M-7.4,-1.5 C-8,-8 -4,-11 0,-11 C4,-11 8,-8 7.4,-1.5 C6,-6 {f(sh+2)},-7.6 {f(sh)},-7.8 C{f(sh-2)},-7.6 -6,-6 -7.4,-1.5Z"
        strands = ""
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})"><path d="{d}" fill="{hl}"/>{strands}</g>'


def beard(cx, cy, h, color=HAIR_WHITE, length=1.0, view="front"):
    s = h / 20.0
    L = 10 + 10 * length
    sh = -1.2 if view == "left" else (1.2 if view == "right" else 0)
    g = linear([(0, color), (1, _darken(color, 0.7))])
    d = (f"M-7,0 C-7,5 -5,{f(L*0.8)} {f(sh)},{f(L)} C5,{f(L*0.8)} 7,5 7,0 "
         f"C6,4 4,6 {f(sh+2.6)},6.2 C{f(sh+1)},5 {f(sh-1)},5 {f(sh-2.6)},6.2 C-4,6 -6,4 -7,0Z")
    must = (f"M{f(sh)},5.4 C{f(sh-2)},4.6 {f(sh-4)},5.4 {f(sh-4.4)},7.4 C{f(sh-3)},6.6 {f(sh-1.5)},6.6 {f(sh)},6.4 "
            f"C{f(sh+1.5)},6.6 {f(sh+3)},6.6 {f(sh+4.4)},7.4 C{f(sh+4)},5.4 {f(sh+2)},4.6 {f(sh)},5.4Z")
    st = f'<path d="M{f(sh-2)},8 C{f(sh-2.5)},12 {f(sh-1.2)},{f(L*0.8)} {f(sh-0.6)},{f(L*0.9)} M{f(sh+2)},8 C{f(sh+2.5)},12 {f(sh+1.2)},{f(L*0.8)} {f(sh+0.6)},{f(L*0.9)}" fill="none" stroke="{_darken(color,0.6)}" stroke-width="0.4" opacity="0.7"/>'
    return (f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})"><path d="{d}" fill="{g}"/>{st}'
            f'<path d="{must}" fill="{color}" stroke="{_darken(color,0.6)}" stroke-width="0.3"/></g>')


def hand(x, y, rot=0, s=1.0, fill=None, open_=False, line=SKIN_LINE):
    """A hand whose wrist sits at (x, y) pointing down (+y) before rotation."""
    fill = fill or SKIN
    if open_:
        d = ("M-1.8,0 C-2.4,2 -2.8,3.6 -2.6,6.2 C-2.5,7.6 -1.6,7.8 -1.4,6.4 L-1.2,8.4 C-1,9.4 0,9.4 0,8.4 "
             "L0.2,8.8 C0.4,9.8 1.4,9.6 1.4,8.6 L1.5,8.0 C1.8,8.9 2.7,8.6 2.6,7.6 L2.4,4.2 C3.4,3.8 4.4,2.6 4.3,1.8 "
             "C3.5,1.8 2.6,2.4 2.1,2.6 L1.8,0Z")
    else:
        d = ("M-1.8,0 C-2.6,2 -2.7,4.6 -2.1,6.6 C-1.6,8.2 1.4,8.4 2.2,6.8 C2.6,5.6 2.4,4.6 2.2,4 "
             "C3.2,3.8 4.0,2.8 3.8,2.0 C3.0,2.0 2.4,2.4 2.0,2.6 L1.8,0Z")
    if open_ == "point":
        d = ("M-1.8,0 C-2.6,2 -2.7,4.2 -2.2,5.6 C-1.8,6.6 -0.6,6.8 -0.3,6.2 L-0.4,11 C-0.3,11.8 0.7,11.8 0.8,11 "
             "L1.0,6 C2.0,5.6 2.4,4.6 2.2,4 C3.2,3.8 4.0,2.8 3.8,2.0 C3.0,2.0 2.4,2.4 2.0,2.6 L1.8,0Z")
        return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">'
                f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="0.35" stroke-linejoin="round"/>'
                f'<path d="M-1.6,4.6 L1.4,4.8" stroke="#a0705a" stroke-width="0.25" opacity="0.7"/></g>')
    fingers = ('<path d="M-1.2,5.2 L1.6,5.4 M-1.4,6.4 L1.4,6.6" stroke="#a0705a" stroke-width="0.25" opacity="0.7"/>' if not open_ else "")
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">'
            f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="0.35" stroke-linejoin="round"/>{fingers}</g>')


def foot(x, y, s=1.0, dir_=1, fill="#6b4a32", line=GOLD_DARK):
    """A shoe seen from the side; (x, y) is the heel on the ground."""
    d = f"M0,0 L0,-3 C2,-3.5 4,-3 {f(6.5)},-1.6 C7.6,-1 7.8,0 7,0Z"
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(dir_*s)},{f(s)})"><path d="{d}" fill="{fill}" stroke="{line}" stroke-width="0.35"/></g>')


def bare_foot(x, y, s=1.0, dir_=1):
    d = "M0,0 L0.2,-3.2 C1.8,-3 3.6,-2.2 6,-1.4 C7.4,-1 7.6,0 6.6,0.2Z"
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(dir_*s)},{f(s)})"><path d="{d}" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.35"/></g>')


def crown(x, y, w, h, points=5, fill=None, jewel=RED):
    fill = fill or gold_v()
    p = [(x - w / 2, y)]
    for i in range(points * 2 + 1):
        t = i / (points * 2)
        px = x - w / 2 + t * w
        py = y - h if i % 2 == 0 else y - h * 0.45
        p.append((px, py))
    p.append((x + w / 2, y))
    out = [f'<path d="M{pts(p)}Z" fill="{fill}" stroke="{GOLD_DEEP}" stroke-width="0.4" stroke-linejoin="round"/>']
    out.append(f'<rect x="{f(x-w/2)}" y="{f(y-h*0.28)}" width="{f(w)}" height="{f(h*0.28)}" fill="{GOLD_DARK}" opacity="0.5"/>')
    for i in range(points + 1):
        t = i / points
        px = x - w / 2 + t * w
        out.append(f'<circle cx="{f(px)}" cy="{f(y-h)}" r="{f(h*0.1)}" fill="{GOLD_LIGHT}"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y-h*0.15)}" r="{f(h*0.14)}" fill="{jewel}"/>')
    return "".join(out)


def halo(x, y, r, color=GOLD_LIGHT, opacity=0.9, ring=True):
    out = [glow(x, y, r * 1.6, color, 0.45 * opacity)]
    if ring:
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="{color}" stroke-width="0.7" opacity="{f(opacity)}"/>')
    return "".join(out)


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _rgb(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def _darken(c, k):
    return _rgb(tuple(v * k for v in _hex(c)))


def _lighten(c, k):
    return _rgb(tuple(v + (255 - v) * k for v in _hex(c)))


def mix(a, b, t):
    A, B = _hex(a), _hex(b)
    return _rgb(tuple(A[i] + (B[i] - A[i]) * t for i in range(3)))


darken = _darken
lighten = _lighten


def limb(d, width, fill, line=GOLD_DARK, lw=0.5, cap="round"):
    """A tubular limb or sleeve: the outline is a slightly wider stroke beneath."""
    return (f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{f(width + 2*lw)}" stroke-linecap="{cap}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{f(width)}" stroke-linecap="{cap}" stroke-linejoin="round"/>')


def folds(d, color=GOLD, width=0.45, opacity=0.55):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round" opacity="{f(opacity)}"/>'


def shape(d, fill, line=GOLD_DARK, lw=0.5, extra=""):
    st = f' stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round"' if line else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'


def lemniscate(x, y, w, color=GOLD_LIGHT, width=1.4):
    a = w / 2
    d = (f"M{f(x)},{f(y)} C{f(x+a*0.35)},{f(y-a*0.55)} {f(x+a)},{f(y-a*0.55)} {f(x+a)},{f(y)} "
         f"C{f(x+a)},{f(y+a*0.55)} {f(x+a*0.35)},{f(y+a*0.55)} {f(x)},{f(y)} "
         f"C{f(x-a*0.35)},{f(y-a*0.55)} {f(x-a)},{f(y-a*0.55)} {f(x-a)},{f(y)} "
         f"C{f(x-a)},{f(y+a*0.55)} {f(x-a*0.35)},{f(y+a*0.55)} {f(x)},{f(y)}Z")
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width*2.5)}" opacity="0.35" filter="{blur(1.5)}"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}"/>')


def pentagram(x, y, r, color=GOLD_DEEP, width=0.6, rot=-90):
    p = []
    for i in range(5):
        a = math.radians(rot + i * 144)
        p.append((x + r * math.cos(a), y + r * math.sin(a)))
    return f'<path d="M{pts(p)}Z" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linejoin="round"/>'
