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


def _gaussian(kind, prefix, region, sd):
    """Register a gaussian blur filter over the given region, once per size."""
    k = (kind, sd)
    if k in _ids:
        return f"url(#{_ids[k]})"
    i = uid(prefix)
    _ids[k] = i
    defs_add(f'<filter id="{i}" {region}><feGaussianBlur stdDeviation="{f(sd)}"/></filter>')
    return f"url(#{i})"


def blur(sd):
    """A gaussian blur with a generous region."""
    return _gaussian("B", "bl", 'x="-100%" y="-100%" width="300%" height="300%"', sd)


def blur_u(sd):
    """A gaussian blur whose region is the whole card, for thin or straight
    strokes whose own box would clip the blur."""
    return _gaussian("BU", "bu", 'filterUnits="userSpaceOnUse" x="-40" y="-40" width="360" height="440"', sd)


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
    c = max(core, 0.001)
    g = radial([(0, color, opacity), (c, color, opacity * 0.9), (c + (1 - c) * 0.2, color, opacity * 0.6),
                (c + (1 - c) * 0.4, color, opacity * 0.32), (c + (1 - c) * 0.6, color, opacity * 0.13),
                (c + (1 - c) * 0.8, color, opacity * 0.035), (1, color, 0)])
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


def cloud(x, y, w, h, tones=None, line=GOLD, opacity=1.0, seed=1, light=None, lx=0.0, glow_=0.35, rim=None):
    """A cloud with volume: rounded puffs, each lit on top and shaded below,
    banked over a soft flat base.

    (x, y) is the left end of the base, w its length, h the puff size.
    tones = (lit top, body, shaded belly); `light` colours the silver lining
    and the soft glow around it; lx in [-1, 1] moves the lit side of each puff."""
    rnd = random.Random(seed)
    top, body, belly = tones or ("#f3c6cf", "#a477ac", "#4d3676")
    light = light or _lighten(top, 0.55)
    rim = rim or light
    n = max(3, int(round(w / (h * 1.15))))
    back = []
    for i in range(n):
        t = (i + 0.5) / n
        r = h * (0.6 + 0.65 * math.sin(math.pi * t)) * rnd.uniform(0.82, 1.15)
        cx = x + r * 0.7 + t * (w - r * 1.4) + rnd.uniform(-0.15, 0.15) * h
        cy = y - r * rnd.uniform(0.3, 0.55)
        back.append((cx, cy, r))
    front = []
    for i in range(max(2, n - 1)):
        t = (i + 1) / max(2, n)
        r = h * rnd.uniform(0.42, 0.66)
        cx = x + t * w + rnd.uniform(-0.25, 0.25) * h
        cy = y - r * 0.05
        front.append((cx, cy, r))

    def top_y(px, circles):
        best = None
        for cx, cy, r in circles:
            dx = px - cx
            if abs(dx) < r:
                v = cy - math.sqrt(r * r - dx * dx)
                best = v if best is None else min(best, v)
        return best

    allc = back + front
    step = 0.6
    xs = [x + i * step for i in range(int(w / step) + 1)] + [x + w]
    tops = [min(top_y(px, allc) if top_y(px, allc) is not None else y, y - 0.6) for px in xs]
    br = h * 0.22
    sil = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in zip(xs, tops))
    sil += f" C{f(x + w + br)},{f(y)} {f(x + w)},{f(y + br)} {f(x + w - br * 2)},{f(y + br)} L{f(x + br * 2)},{f(y + br)} C{f(x)},{f(y + br)} {f(x - br)},{f(y)} {f(xs[0])},{f(tops[0])}Z"
    ytop = min(tops)
    cid = clip(f'<path d="{sil}"/>')
    out = [f'<g opacity="{f(opacity)}">']
    if glow_:
        out.append(f'<path d="{sil}" fill="{light}" opacity="{f(glow_)}" filter="{blur(h * 0.5)}"/>')
    out.append(f'<path d="{sil}" fill="{linear([(0, top), (0.5, body), (1, belly)], 0, ytop, 0, y + br, user=True)}"/>')
    inner = []
    for i, (cx, cy, r) in enumerate(back + front):
        k = 0.0 if i < len(back) else 0.12
        pg = radial([(0, _lighten(top, 0.3 + k)), (0.45, top), (0.85, body), (1, mix(body, belly, 0.35))], 0.5 + lx * 0.22, 0.15, 1.0)
        inner.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{pg}"/>')
        inner.append(f'<path d="M{f(cx - r * 0.96)},{f(cy + r * 0.25)} A{f(r)},{f(r)} 0 0 0 {f(cx + r * 0.96)},{f(cy + r * 0.25)}" fill="none" stroke="{belly}" stroke-width="{f(max(0.6, r * 0.12))}" opacity="0.3" filter="{blur(max(0.4, r * 0.08))}"/>')
    inner.append(f'<rect x="{f(x - h)}" y="{f(y - h * 0.45)}" width="{f(w + 2 * h)}" height="{f(h * 0.45 + br + 1)}" '
                 f'fill="{linear([(0, belly, 0), (1, belly, 0.8)])}"/>')
    out.append(f'<g clip-path="{cid}">{"".join(inner)}</g>')
    topd = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in zip(xs, tops))
    out.append(f'<path d="{topd}" fill="none" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round" opacity="0.85"/>')
    if line:
        out.append(f'<path d="{sil}" fill="none" stroke="{line}" stroke-width="0.45" stroke-opacity="0.6" stroke-linejoin="round"/>')
        out.append(f'<rect x="{f(x + w * 0.14)}" y="{f(y + br * 0.2)}" width="{f(w * 0.46)}" height="0.5" fill="{line}" opacity="0.45"/>')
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

def _ridge(p0, p1, rnd, n=4, amp=0.08):
    """Jagged line from p0 to p1 (both ends kept)."""
    out = [p0]
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    for i in range(1, n):
        t = i / n + rnd.uniform(-0.4, 0.4) / n
        o = rnd.uniform(-amp, amp) * L
        out.append((p0[0] + dx * t + nx * o, p0[1] + dy * t + ny * o))
    out.append(p1)
    return out


def mountains(y_base, peaks, fill, line=None, snow=None, seed=3, x0=0, x1=280, shade=0.3, spread=0.95,
              light=None, mist=None, hatch_=True, lit_side=-1):
    """peaks: list of (x, height). Each peak has a jagged lit face and a shaded
    face split by a ridge, a rim of light along the lit edge, gullies, an
    optional snow cap; `mist` fills the feet of the range."""
    rnd = random.Random(seed)
    light = light or (line or GOLD_LIGHT)
    out = []
    hmax = max(h for _, h in peaks)
    for (x, h) in peaks:
        w = h * spread
        top = (x, y_base - h)
        L = _ridge((x - w, y_base + 1), top, rnd, 5, 0.05)
        R = _ridge(top, (x + w, y_base + 1), rnd, 5, 0.05)
        split = _ridge(top, (x + w * 0.15 * -lit_side, y_base + 1), rnd, 4, 0.06)
        sil = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in L + R[1:]) + "Z"
        if lit_side < 0:
            dark = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in R + split[::-1][:-1]) + "Z"
            lit_edge = L
        else:
            dark = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in L + split[1:][::-1]) + "Z"
            lit_edge = R
        out.append(f'<path d="{sil}" fill="{fill}"/>')
        out.append(f'<path d="{dark}" fill="#0a0820" opacity="{f(shade)}"/>')
        if hatch_:
            out.append(f'<path d="{dark}" fill="{hatch("#05040f", 2.2, 0.5, 70 if lit_side < 0 else -70, 0.35)}"/>')
        # gullies running down the faces
        for k in range(3):
            t = 0.25 + 0.2 * k + rnd.uniform(-0.05, 0.05)
            sx = x + (-lit_side) * w * (0.15 + 0.5 * t) * rnd.uniform(0.6, 1.0)
            sy = y_base - h + h * t * 0.9
            ex = sx + (-lit_side) * rnd.uniform(2, 6)
            ey = sy + h * rnd.uniform(0.12, 0.22)
            out.append(f'<path d="M{f(sx)},{f(sy)} L{f((sx+ex)/2 + rnd.uniform(-1.5, 1.5))},{f((sy+ey)/2)} L{f(ex)},{f(ey)}" fill="none" stroke="#0a0820" stroke-width="0.6" opacity="0.35"/>')
            sx2 = x + lit_side * w * (0.1 + 0.45 * t) * rnd.uniform(0.5, 1.0)
            out.append(f'<path d="M{f(sx2)},{f(sy)} L{f(sx2 + lit_side * rnd.uniform(1, 4))},{f(sy + h * rnd.uniform(0.08, 0.16))}" fill="none" stroke="{light}" stroke-width="0.5" opacity="0.3"/>')
        if snow:
            s = h * 0.26
            ll = (x - w * s / h, y_base - h + s)
            rr = (x + w * s / h, y_base - h + s)
            zig = []
            for i in range(1, 6):
                t = i / 6
                zx = rr[0] + (ll[0] - rr[0]) * t
                zy = y_base - h + s * (0.65 if i % 2 else 1.05) + rnd.uniform(-1, 1) * s * 0.1
                zig.append((zx, zy))
            cap = [ll] + [p for p in L if p[1] < ll[1]] + [p for p in R if p[1] < rr[1]][1:] + [rr] + zig
            capd = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in cap) + "Z"
            scl = clip(f'<path d="{sil}"/>')
            out.append(f'<g clip-path="{scl}"><path d="{capd}" fill="{snow}"/>')
            out.append(f'<path d="{capd}" fill="{linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0), (0.52, "#2a3070", 0.35), (1, "#2a3070", 0.45)], 0, 0, 1, 0) if lit_side < 0 else linear([(0, "#2a3070", 0.45), (0.48, "#2a3070", 0.35), (0.5, "#ffffff", 0), (1, "#ffffff", 0)], 0, 0, 1, 0)}"/></g>')
        edge = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in lit_edge)
        out.append(f'<path d="{edge}" fill="none" stroke="{light}" stroke-width="2.2" stroke-linejoin="round" opacity="0.25" filter="{blur(1.2)}"/>')
        out.append(f'<path d="{edge}" fill="none" stroke="{light}" stroke-width="0.7" stroke-linejoin="round" opacity="0.85"/>')
        if line:
            other = R if lit_side < 0 else L
            od = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in other)
            out.append(f'<path d="{od}" fill="none" stroke="{line}" stroke-width="0.45" stroke-linejoin="round" opacity="0.45"/>')
    if mist:
        out.append(f'<rect x="{f(x0)}" y="{f(y_base - hmax * 0.45)}" width="{f(x1 - x0)}" height="{f(hmax * 0.45 + 2)}" '
                   f'fill="{linear([(0, mist, 0), (1, mist, 0.75)])}"/>')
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

def _path_fmt(cmds, mirror=False):
    """Format a path given as [(op, (x, y), ...), ...]; mirror flips it left-right."""
    out = []
    for op, *ps in cmds:
        if op == "Z":
            out.append("Z")
            continue
        out.append(op + " ".join(f"{f(-x if mirror else x)},{f(y)}" for x, y in ps))
    return " ".join(out).replace(" Z", "Z")


def _face_oval(view, jaw, child):
    """The outline of the face for a view and a build of the jaw."""
    if not child and jaw == "soft":
        if view == "front":
            return "M0,-10 C4.6,-10 7.3,-7 7.3,-2 C7.3,3.5 4.8,8.3 0,10 C-4.8,8.3 -7.3,3.5 -7.3,-2 C-7.3,-7 -4.6,-10 0,-10Z"
        if view == "left":
            return "M0.5,-10 C5,-10 7,-6.8 7,-2 C7,4 4.2,8.6 -0.8,10 C-3.6,9.6 -5.8,6.4 -6.6,2.6 L-7.4,0.8 L-6.6,0 C-7.2,-6.8 -4,-10 0.5,-10Z"
        return "M-0.5,-10 C-5,-10 -7,-6.8 -7,-2 C-7,4 -4.2,8.6 0.8,10 C3.6,9.6 5.8,6.4 6.6,2.6 L7.4,0.8 L6.6,0 C7.2,-6.8 4,-10 -0.5,-10Z"
    if view == "front":
        # one half from the crown down to the chin, mirrored for the other
        half = {
            "narrow": [((4.5, -10), (7.05, -7), (7.05, -2.2)), ((7.05, 3.2), (4.1, 8.5), (0, 10))],
            "broad": [((4.9, -10), (7.75, -7), (7.75, -1.4)), ((7.75, 5), (6.1, 9), (0, 10))],
            "square": [((4.7, -10), (7.4, -7), (7.4, -2)), ((7.4, 3.2), (7.1, 7), (4.8, 8.8)), ((3.4, 9.9), (1.7, 10.1), (0, 10.1))],
            "child": [((5.1, -10), (7.7, -7.2), (7.7, -1.2)), ((7.7, 5), (4.6, 9.3), (0, 9.4))],
        }["child" if child else jaw]
        cmds = [("M", (0, -10))] + [("C",) + seg for seg in half]
        back = []
        pts_ = [(0, -10)] + [seg[2] for seg in half]
        for k in range(len(half) - 1, -1, -1):
            c1, c2, _ = half[k]
            back.append(("C", (-c2[0], c2[1]), (-c1[0], c1[1]), (-pts_[k][0], pts_[k][1])))
        return _path_fmt(cmds + back + [("Z",)])
    # three-quarter view, drawn facing left and mirrored for the right
    cmds = {
        "narrow": [("M", (0.5, -10)), ("C", (4.9, -10), (6.8, -6.8), (6.8, -2.2)), ("C", (6.8, 3.6), (3.8, 8.8), (-0.9, 10)),
                   ("C", (-3.4, 9.7), (-5.5, 6.6), (-6.4, 2.6)), ("L", (-7.3, 0.8)), ("L", (-6.5, 0)),
                   ("C", (-7.1, -6.8), (-4, -10), (0.5, -10)), ("Z",)],
        "broad": [("M", (0.5, -10)), ("C", (5.2, -10), (7.3, -6.8), (7.3, -1.6)), ("C", (7.3, 4.6), (4.8, 8.8), (-0.8, 10)),
                  ("C", (-4, 9.7), (-6.2, 6.8), (-6.9, 2.8)), ("L", (-7.5, 0.8)), ("L", (-6.7, 0)),
                  ("C", (-7.3, -6.8), (-4.1, -10), (0.5, -10)), ("Z",)],
        "square": [("M", (0.5, -10)), ("C", (5.1, -10), (7.1, -6.8), (7.1, -2)), ("C", (7.1, 3.6), (6.4, 7.4), (4.2, 8.9)),
                   ("C", (2.6, 9.9), (0.6, 10.2), (-0.8, 10.2)), ("C", (-2.8, 10.1), (-5.3, 9), (-6.2, 6.2)),
                   ("L", (-6.7, 2.6)), ("L", (-7.4, 0.8)), ("L", (-6.6, 0)),
                   ("C", (-7.2, -6.8), (-4, -10), (0.5, -10)), ("Z",)],
        # a child's round cheek swells below the eye where an adult's cheekbone would be
        "child": [("M", (0.5, -10)), ("C", (5.3, -10), (7.5, -7), (7.5, -1.2)), ("C", (7.5, 5), (4.5, 9.2), (-0.6, 9.4)),
                  ("C", (-4, 9.4), (-7.5, 6.8), (-7.5, 2.8)), ("C", (-7.5, 1.4), (-7.1, 0.5), (-6.8, 0)),
                  ("C", (-7.3, -6.9), (-4.1, -10), (0.5, -10)), ("Z",)],
    }["child" if child else jaw]
    return _path_fmt(cmds, mirror=(view != "left"))


def face(cx, cy, h, view="front", eyes="open", skin_fill=None, blush=True, line=SKIN_LINE, lips="#b8525a", turn=0.0, age=0.0, brow=None,
         *, jaw="soft", nose="straight", eye="almond", mouth=1.0, full=1.0, child=False):
    """A face drawn around the centre (cx, cy) of the head, h = chin-to-crown height.

    view: 'front' or 'left'/'right' (three-quarter). eyes: 'open', 'closed', 'down'.
    The face oval itself is included; hair is drawn by `hair_back` / `hair_front`.

    Every face in the deck is the same face; these vary it a little:
    jaw: 'narrow', 'soft', 'broad', 'square'. nose: 'straight', 'short',
    'long', 'hooked'. eye: 'almond', 'round', 'heavy' (heavy-lidded).
    mouth: width of the mouth (1 = usual); full: fullness of the lips.
    child: a small child's face — the features low on a round head, big
    round eyes, a button nose, a small mouth and full cheeks, no modelling
    of bone (the jaw, nose, eye and age settings are then ignored).
    """
    s = h / 20.0
    sk = skin_fill or skin()
    sh = 0.0
    if view == "left":
        sh = -1.6
    elif view == "right":
        sh = 1.6
    sh += turn
    if child:
        jaw, nose, eye, age = "soft", "child", "child", 0.0
        mouth, full = 0.62 * mouth, 1.1 * full
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">']
    # ears (a child's sit lower, level with the low-set eyes)
    ey_ear = "2.2" if child else "0.5"
    if view == "front":
        out.append(f'<ellipse cx="-7.2" cy="{ey_ear}" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
        out.append(f'<ellipse cx="7.2" cy="{ey_ear}" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
    elif view == "left":
        out.append(f'<ellipse cx="5.6" cy="{ey_ear}" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
    else:
        out.append(f'<ellipse cx="-5.6" cy="{ey_ear}" rx="1.4" ry="2.3" fill="{SKIN_SHADE}"/>')
    # oval: widest at the cheekbones, soft jaw, narrow chin
    d = _face_oval(view, jaw, child)
    out.append(f'<path d="{d}" fill="{sk}" stroke="{line}" stroke-width="0.45"/>')
    # soft shade along the far side
    out.append(f'<path d="{d}" fill="{linear([(0, "#000", 0), (0.75, "#000", 0), (1, "#5a2a20", 0.22)], 0, 0, 1, 0) if sh >= 0 else linear([(0, "#5a2a20", 0.22), (0.25, "#000", 0), (1, "#000", 0)], 0, 0, 1, 0)}"/>')
    ex = 3.0
    lx, rx = -ex + sh, ex + sh
    if view == "left":
        lx, rx = -3.6 + sh * 0.6, 1.8 + sh * 0.3
    elif view == "right":
        lx, rx = -1.8 + sh * 0.3, 3.6 + sh * 0.6
    # a child's eyes sit at the middle of the head, below a high round forehead
    ey = 1.0 if child else -0.6
    # the nose's length moves the shadow under it
    nl = {"straight": 0.0, "short": -0.5, "long": 0.7, "hooked": 0.5, "child": -1.3}[nose]
    dk = 1 if sh >= 0 else -1
    cf = clip(f'<path d="{d}"/>')
    bl = blur(0.9)
    if child:
        # no bone shows: light on the big forehead and the round near cheek,
        # a faint shadow under the little nose and under the lower lip
        mod = [f'<ellipse cx="{f(sh * 0.5 - dk * 1.2)}" cy="-5.4" rx="4.6" ry="2.8" fill="#fff8ee" opacity="0.34"/>',
               f'<ellipse cx="{f(-dk * 4.3 + sh * 0.3)}" cy="{f(ey + 2.9)}" rx="2.2" ry="1.6" fill="#fff8ee" opacity="0.3"/>',
               f'<ellipse cx="{f(dk * 5.6 + sh * 0.4)}" cy="{f(ey + 4.2)}" rx="1.6" ry="2.6" fill="#6a2a22" opacity="0.1"/>',
               f'<ellipse cx="{f(sh * 0.9 + dk * 0.5)}" cy="{f(ey + 3.7)}" rx="1" ry="0.5" fill="#6a2a22" opacity="0.16"/>',
               f'<ellipse cx="{f(sh * 0.75)}" cy="{f(ey + 6.9)}" rx="1.6" ry="0.6" fill="#6a2a22" opacity="0.12"/>']
        out.append(f'<g clip-path="{cf}"><g filter="{bl}">{"".join(mod)}</g></g>')
    else:
        # modelling: sockets under the brows, a hollow under the far cheekbone,
        # light on the brow, the near cheekbone and the bridge of the nose
        mod = [f'<ellipse cx="{f(lx + 0.2)}" cy="{f(ey - 0.9)}" rx="2.7" ry="1.9" fill="#7a3428" opacity="0.2"/>',
               f'<ellipse cx="{f(rx - 0.2)}" cy="{f(ey - 0.9)}" rx="2.7" ry="1.9" fill="#7a3428" opacity="0.2"/>',
               f'<ellipse cx="{f(dk * 5.4 + sh * 0.4)}" cy="{f(ey + 4.6)}" rx="1.7" ry="3.2" fill="#6a2a22" opacity="0.2"/>',
               f'<ellipse cx="{f(sh * 0.9 + dk * 1.1)}" cy="{f(ey + 4.9 + nl)}" rx="1.3" ry="0.7" fill="#6a2a22" opacity="0.22"/>',
               f'<ellipse cx="{f(sh * 0.75)}" cy="{f(ey + 9.4)}" rx="2.2" ry="0.8" fill="#6a2a22" opacity="0.16"/>',
               f'<ellipse cx="{f(sh * 0.5 - dk * 1.2)}" cy="-6.4" rx="3.6" ry="1.9" fill="#fff8ee" opacity="0.32"/>',
               f'<ellipse cx="{f(-dk * 4.2 + sh * 0.3)}" cy="{f(ey + 2.6)}" rx="1.9" ry="1.1" fill="#fff8ee" opacity="0.3"/>',
               f'<ellipse cx="{f(sh * 0.75)}" cy="{f(ey + 8.2)}" rx="1.1" ry="0.35" fill="#fff8ee" opacity="0.35"/>']
        if jaw == "square":
            # the corners of a square jaw catch a little shadow
            mod.append(f'<ellipse cx="{f(dk * 5.6 + sh * 0.3)}" cy="{f(ey + 8.4)}" rx="1.6" ry="1.2" fill="#6a2a22" opacity="0.16"/>')
        out.append(f'<g clip-path="{cf}"><g filter="{bl}">{"".join(mod)}</g></g>')
        out.append(f'<path d="M{f(sh * 0.85 - dk * 0.45)},{f(ey + 1.2)} L{f(sh * 0.9 - dk * 0.3)},{f(ey + 3.6 + nl)}" stroke="#fff8ee" stroke-width="0.45" stroke-linecap="round" opacity="0.45"/>')
    # brows (a child's faint and thin, set high above the eyes)
    if child:
        out.append(f'<path d="M{f(lx-1.9)},{f(ey-3.0)} Q{f(lx)},{f(ey-4.0)} {f(lx+1.9)},{f(ey-3.2)} M{f(rx-1.9)},{f(ey-3.2)} Q{f(rx)},{f(ey-4.0)} {f(rx+1.9)},{f(ey-3.0)}" '
                   f'fill="none" stroke="{line}" stroke-width="0.4" stroke-linecap="round" opacity="0.55"/>')
    elif eye == "round" and eyes == "open":
        # wide eyes under brows lifted a little: alert, or startled
        out.append(f'<path d="M{f(lx-2)},{f(ey-2.9)} Q{f(lx)},{f(ey-4.3)} {f(lx+2)},{f(ey-3.2)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(rx-2)},{f(ey-3.2)} Q{f(rx)},{f(ey-4.3)} {f(rx+2)},{f(ey-2.9)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M{f(lx-2)},{f(ey-2.6)} Q{f(lx)},{f(ey-3.8)} {f(lx+2)},{f(ey-2.8)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(rx-2)},{f(ey-2.8)} Q{f(rx)},{f(ey-3.8)} {f(rx+2)},{f(ey-2.6)}" fill="none" stroke="{line}" stroke-width="0.55" stroke-linecap="round"/>')
    for exx in (lx, rx):
        if eyes == "open" and eye in ("round", "child"):
            # rounder, more open eyes; a child's a little larger still
            k = 1.15 if eye == "child" else 1.0
            out.append(f'<path d="M{f(exx-1.85*k)},{f(ey)} Q{f(exx)},{f(ey-2.2*k)} {f(exx+1.85*k)},{f(ey)} Q{f(exx)},{f(ey+1.75*k)} {f(exx-1.85*k)},{f(ey)}Z" fill="#fbf6ee"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15)}" cy="{f(ey-0.15)}" r="{f(1.05*k*k)}" fill="#3a2a4a"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15 + 0.4*k)}" cy="{f(ey-0.55*k)}" r="{f(0.34*k)}" fill="#fff"/>')
            out.append(f'<path d="M{f(exx-2.05*k)},{f(ey+0.05)} Q{f(exx)},{f(ey-2.5*k)} {f(exx+2.05*k)},{f(ey+0.05)}" fill="none" stroke="{INK}" stroke-width="{f(0.55 if eye == "child" else 0.6)}" stroke-linecap="round"/>')
        elif eyes == "open" and eye == "heavy":
            # the upper lid rests low over the iris: calm, half-lidded
            out.append(f'<path d="M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey-1.6)} {f(exx+2)},{f(ey)} Q{f(exx)},{f(ey+1.2)} {f(exx-2)},{f(ey)}Z" fill="#fbf6ee"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15)}" cy="{f(ey-0.05)}" r="0.95" fill="#3a2a4a"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15 + 0.35)}" cy="{f(ey+0.05)}" r="0.26" fill="#fff"/>')
            out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey-1.9)} {f(exx+2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey-0.75)} {f(exx-2.2)},{f(ey+0.1)}Z" fill="#e2b496"/>')
            out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey-0.75)} {f(exx+2.2)},{f(ey+0.1)}" fill="none" stroke="{INK}" stroke-width="0.62" stroke-linecap="round"/>')
            out.append(f'<path d="M{f(exx-1.9)},{f(ey-0.7)} Q{f(exx)},{f(ey-2.1)} {f(exx+1.9)},{f(ey-0.7)}" fill="none" stroke="{line}" stroke-width="0.3" stroke-linecap="round" opacity="0.55"/>')
        elif eyes == "open":
            out.append(f'<path d="M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey-1.6)} {f(exx+2)},{f(ey)} Q{f(exx)},{f(ey+1.2)} {f(exx-2)},{f(ey)}Z" fill="#fbf6ee"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15)}" cy="{f(ey-0.1)}" r="0.95" fill="#3a2a4a"/>')
            out.append(f'<circle cx="{f(exx + sh*0.15 + 0.35)}" cy="{f(ey-0.45)}" r="0.3" fill="#fff"/>')
            out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey-1.9)} {f(exx+2.2)},{f(ey+0.1)}" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linecap="round"/>')
        elif eyes == "down":
            # the lid lowered over the eye: a sliver of white and the top of
            # the iris under a heavy, lashed lid
            c = clip(f'<path d="M{f(exx-1.9)},{f(ey+0.3)} Q{f(exx)},{f(ey+0.5)} {f(exx+1.9)},{f(ey+0.3)} Q{f(exx)},{f(ey+1.5)} {f(exx-1.9)},{f(ey+0.3)}Z"/>')
            out.append(f'<path d="M{f(exx-1.9)},{f(ey+0.3)} Q{f(exx)},{f(ey+0.5)} {f(exx+1.9)},{f(ey+0.3)} Q{f(exx)},{f(ey+1.5)} {f(exx-1.9)},{f(ey+0.3)}Z" fill="#f4ece4"/>')
            out.append(f'<g clip-path="{c}"><circle cx="{f(exx + sh*0.12)}" cy="{f(ey+1.1)}" r="0.95" fill="#3a2a4a"/></g>')
            out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey+0.9)} {f(exx+2.2)},{f(ey+0.1)}" fill="none" stroke="{INK}" stroke-width="0.75" stroke-linecap="round"/>')
            out.append(f'<path d="M{f(exx-1.8)},{f(ey-0.9)} Q{f(exx)},{f(ey-1.5)} {f(exx+1.8)},{f(ey-0.9)}" fill="none" stroke="{line}" stroke-width="0.3" opacity="0.5"/>')
            for k in (-1.2, 0, 1.2):
                out.append(f'<path d="M{f(exx+k)},{f(ey+0.75)} l{f(k*0.12)},0.55" stroke="{INK}" stroke-width="0.28"/>')
        else:  # closed
            out.append(f'<path d="M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey+1.4)} {f(exx+2)},{f(ey)}" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linecap="round"/>')
            for k in (-1.2, 0, 1.2):
                out.append(f'<path d="M{f(exx+k)},{f(ey+0.9)} l{f(k*0.15)},0.7" stroke="{INK}" stroke-width="0.3"/>')
    if age > 0:
        # the lines of an older face: the brow furrowed, crow's feet, the
        # folds from the nose to the corners of the mouth
        op = f(0.5 * age)
        out.append(f'<path d="M{f(sh * 0.6 - 2.6)},-5.6 Q{f(sh * 0.6)},-6.3 {f(sh * 0.6 + 2.6)},-5.6 M{f(sh * 0.6 - 2)},-4.4 Q{f(sh * 0.6)},-4.9 {f(sh * 0.6 + 2)},-4.4 '
                   f'M{f(sh * 0.6 - 0.7)},{f(ey - 2.6)} L{f(sh * 0.6 - 0.5)},{f(ey - 1.4)} M{f(sh * 0.6 + 0.7)},{f(ey - 2.6)} L{f(sh * 0.6 + 0.5)},{f(ey - 1.4)} '
                   f'M{f(lx - 2.5)},{f(ey + 0.2)} l-0.9,0.5 M{f(rx + 2.5)},{f(ey + 0.2)} l0.9,0.5 '
                   f'M{f(sh * 0.9 - 1.7)},{f(ey + 4.4)} Q{f(sh * 0.8 - 2.9)},{f(ey + 6)} {f(sh * 0.75 - 2.7)},{f(ey + 7.4)} '
                   f'M{f(sh * 0.9 + 1.7)},{f(ey + 4.4)} Q{f(sh * 0.8 + 2.9)},{f(ey + 6)} {f(sh * 0.75 + 2.7)},{f(ey + 7.4)}" '
                   f'fill="none" stroke="{line}" stroke-width="0.3" stroke-linecap="round" opacity="{op}"/>')
    if brow:
        # heavier brows
        out.append(f'<path d="M{f(lx-2.2)},{f(ey-2.5)} Q{f(lx)},{f(ey-3.4)} {f(lx+2.1)},{f(ey-2.9)} M{f(rx-2.1)},{f(ey-2.9)} Q{f(rx)},{f(ey-3.4)} {f(rx+2.2)},{f(ey-2.5)}" '
                   f'fill="none" stroke="{brow}" stroke-width="0.9" stroke-linecap="round" opacity="0.85"/>')
    # nose
    nx = sh * 0.9
    if view == "front":
        # from the bridge down one side to the tip, then under it to the nostril
        p = {"straight": ((-0.3, 0.8), (0.5, 3.6), (0.9, 4.3), (0, 5.0), (-1.0, 4.5)),
             "short": ((-0.1, 1.7), (0.5, 3.3), (0.8, 3.8), (0, 4.4), (-0.9, 4.0)),
             "long": ((-0.3, 0.8), (0.6, 4.3), (1.0, 5.0), (0, 5.7), (-1.1, 5.1)),
             "hooked": ((-0.3, 0.8), (0.9, 2.9), (1.0, 4.8), (0.1, 5.4), (-1.0, 4.8)),
             "child": ((0.9, 2.5), (1.1, 3.3), (0.5, 3.5), (0, 3.6), (-0.5, 3.4))}[nose]
    else:
        sgn = -1 if view == "left" else 1
        p = {"short": ((0, 1.7), (sgn * 1.1, 3.1), (sgn * 1.1, 3.9), (sgn * 0.5, 4.4), (-sgn * 0.4, 4.1)),
             "long": ((0, 0.8), (sgn * 1.0, 3.2), (sgn * 1.6, 5.0), (sgn * 0.7, 5.7), (-sgn * 0.4, 5.2)),
             "hooked": ((0, 0.8), (sgn * 1.75, 2.3), (sgn * 1.5, 4.75), (sgn * 0.8, 5.3), (-sgn * 0.4, 4.85)),
             "child": ((sgn * 0.5, 2.1), (sgn * 1.3, 3.2), (sgn * 0.5, 3.5), (0, 3.6), (-sgn * 0.3, 3.3))}.get(nose)
    if nose == "straight" and view != "front":
        out.append(f'<path d="M{f(nx)},{f(ey+0.8)} L{f(nx+sgn*1.4)},{f(ey+4.2)} Q{f(nx+sgn*0.6)},{f(ey+4.9)} {f(nx-sgn*0.4)},{f(ey+4.6)}" fill="none" stroke="{line}" stroke-width="0.45" stroke-linecap="round" opacity="0.85"/>')
    else:
        nw, no = ("0.4", "0.6") if child else ("0.45", "0.85")
        out.append(f'<path d="M{f(nx+p[0][0])},{f(ey+p[0][1])} Q{f(nx+p[1][0])},{f(ey+p[1][1])} {f(nx+p[2][0])},{f(ey+p[2][1])} Q{f(nx+p[3][0])},{f(ey+p[3][1])} {f(nx+p[4][0])},{f(ey+p[4][1])}" fill="none" stroke="{line}" stroke-width="{nw}" stroke-linecap="round" opacity="{no}"/>')
    if child:
        # the light on the tip of a button nose
        out.append(f'<circle cx="{f(nx - dk * 0.2)}" cy="{f(ey + 2.9)}" r="0.45" fill="#fff8ee" opacity="0.55"/>')
    # mouth
    my = ey + (5.6 if child else 7.2)
    mx = sh * 0.75
    w, u, lo = 2 * mouth, full, 1.6 * full
    if child:
        # a small soft mouth, pink rather than red, the corners turned up
        if lips == "#b8525a":
            lips = "#d4767c"
        c = my - 0.3
        out.append(f'<path d="M{f(mx-w)},{f(c)} Q{f(mx-0.4*w)},{f(my-0.8*u)} {f(mx)},{f(my-0.4*u)} Q{f(mx+0.4*w)},{f(my-0.8*u)} {f(mx+w)},{f(c)} Q{f(mx)},{f(my+lo)} {f(mx-w)},{f(c)}Z" fill="{lips}"/>')
        out.append(f'<path d="M{f(mx-w-0.2)},{f(c-0.15)} Q{f(mx)},{f(my+0.55)} {f(mx+w+0.2)},{f(c-0.15)}" fill="none" stroke="#8a3a40" stroke-width="0.32" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M{f(mx-w)},{f(my)} Q{f(mx-0.4*w)},{f(my-0.9*u)} {f(mx)},{f(my-0.4*u)} Q{f(mx+0.4*w)},{f(my-0.9*u)} {f(mx+w)},{f(my)} Q{f(mx)},{f(my+lo)} {f(mx-w)},{f(my)}Z" fill="{lips}"/>')
        out.append(f'<path d="M{f(mx-w)},{f(my)} Q{f(mx)},{f(my+0.35*u)} {f(mx+w)},{f(my)}" fill="none" stroke="#6a2a30" stroke-width="0.35"/>')
    if full > 1.05 and not child:
        # light on a full lower lip
        out.append(f'<ellipse cx="{f(mx - 0.3)}" cy="{f(my + 0.55 * lo)}" rx="{f(0.5 * w)}" ry="0.28" fill="#fff0ee" opacity="0.35"/>')
    if child:
        out.append(f'<ellipse cx="{f(lx-0.4)}" cy="{f(ey+3.2)}" rx="2.3" ry="1.5" fill="#ef8a86" opacity="0.34"/>')
        out.append(f'<ellipse cx="{f(rx+0.4)}" cy="{f(ey+3.2)}" rx="2.3" ry="1.5" fill="#ef8a86" opacity="0.34"/>')
    elif blush:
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
        # the ends fall in soft points, a little longer at the back
        tips = ""
        for i, (x0, x1) in enumerate(((9, 4.5), (4.5, 0), (0, -4.5), (-4.5, -9))):
            yt = L + (1.2 if i in (1, 2) else 0)
            tips += f" Q{f((x0 + x1) / 2 + 0.6)},{f(yt + 2.2)} {f(x1)},{f(yt if i < 3 else L)}"
        d = (f"M0,-11.5 C7,-11.5 10,-7 9.6,0 C9.6,{f(L*0.5)} 11,{f(L*0.8)} 9,{f(L)}{tips} "
             f"C-11,{f(L*0.8)} -9.6,{f(L*0.5)} -9.6,0 C-10,-7 -7,-11.5 0,-11.5Z")
        strands = (f'<path d="M-7.6,2 C-8.4,{f(L*0.4)} -7,{f(L*0.7)} -6.6,{f(L*0.95)} M7.6,2 C8.4,{f(L*0.4)} 7,{f(L*0.7)} 6.6,{f(L*0.95)} '
                   f'M-5.6,6 C-6,{f(L*0.5)} -4.6,{f(L*0.8)} -3,{f(L + 1)} M5.6,6 C6,{f(L*0.5)} 4.6,{f(L*0.8)} 3,{f(L + 1)}" '
                   f'fill="none" stroke="{_darken(color, 0.45)}" stroke-width="0.45" opacity="0.7"/>'
                   f'<path d="M-8.8,9 C-9.2,{f(L*0.45)} -8.4,{f(L*0.65)} -8.2,{f(L*0.8)}" fill="none" stroke="{_lighten(color, 0.45)}" stroke-width="0.6" opacity="0.4"/>')
        # volume: the mass rounds over the crown and the shoulders (a sheen
        # band across it, the inner locks in shadow) and a few lit strands
        cl = clip(f'<path d="{d}"/>')
        sc = mix(color, "#ffe6b8", 0.45)
        sheen = linear([(0, sc, 0), (0.45, sc, 0.6), (1, sc, 0)], 0, 0, 1, 0)
        vol = (f'<g clip-path="{cl}"><path d="M-10.5,-4 C-10.5,{f(L*0.3)} -10,{f(L*0.6)} -9.5,{f(L)} L-6.5,{f(L)} C-7.5,{f(L*0.6)} -8.2,{f(L*0.3)} -8.4,-4Z" fill="{sheen}"/>'
               f'<path d="M10.5,-4 C10.5,{f(L*0.3)} 10,{f(L*0.6)} 9.5,{f(L)} L6.5,{f(L)} C7.5,{f(L*0.6)} 8.2,{f(L*0.3)} 8.4,-4Z" fill="{sheen}"/>'
               f'<path d="M-6.4,2 C-6.4,{f(L*0.5)} -3,{f(L*0.8)} 0,{f(L+2)} C3,{f(L*0.8)} 6.4,{f(L*0.5)} 6.4,2Z" fill="{_darken(color, 0.4)}" opacity="0.45"/></g>'
               f'<path d="M-9.4,-2 C-10.2,{f(L*0.35)} -9.2,{f(L*0.6)} -9.8,{f(L*0.9)} M9.2,1 C10,{f(L*0.4)} 8.8,{f(L*0.62)} 9.4,{f(L*0.88)} '
               f'M-8,-7 C-9.6,-3 -9.4,{f(L*0.2)} -8.6,{f(L*0.45)}" fill="none" stroke="{_lighten(color, 0.6)}" stroke-width="0.5" stroke-linecap="round" opacity="0.75"/>')
        return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})"><path d="{d}" fill="{hl}"/>{vol}{strands}</g>'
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
        # the hair rounds over the skull: a lit crown, shadow at the parting's edges
        cl = clip(f'<path d="{d}"/>')
        strands += (f'<g clip-path="{cl}"><ellipse cx="-3.6" cy="-8.6" rx="3" ry="1.6" fill="{_lighten(color, 0.65)}" opacity="0.5" filter="{blur(0.6)}"/>'
                    f'<ellipse cx="5.6" cy="-4" rx="1.6" ry="3.6" fill="{_darken(color, 0.45)}" opacity="0.45" filter="{blur(0.6)}"/></g>'
                    f'<path d="M{f(sh-0.6)},-9.6 C-3.4,-9.4 -5.6,-7 -6.6,-3.6 M{f(sh-1.6)},-8.6 C-4.4,-7.6 -5.8,-5.4 -6.2,-3" fill="none" stroke="{_lighten(color, 0.75)}" stroke-width="0.3" stroke-linecap="round" opacity="0.8"/>')
    elif style == "soft":
        # a small child's short soft hair: a light cap of wisps curling over
        # a high round forehead, down to the ears at the sides
        d = ("M-8,1.6 C-8.8,-6 -5,-11.6 0,-11.6 C5,-11.6 8.8,-6 8,1.6 C7.6,-0.4 7.2,-2 6.4,-3 "
             "Q6.2,-4.4 4.9,-4.3 Q4,-5.6 2.6,-5.2 Q1.4,-6.3 0,-5.6 Q-1.4,-6.3 -2.6,-5.2 Q-4,-5.6 -4.9,-4.3 "
             "Q-6.2,-4.4 -6.4,-3 C-7.2,-2 -7.6,-0.4 -8,1.6Z")
        cl = clip(f'<path d="{d}"/>')
        strands = (f'<g clip-path="{cl}"><ellipse cx="-2.6" cy="-9" rx="3.6" ry="2" fill="{_lighten(color, 0.6)}" opacity="0.55" filter="{blur(0.7)}"/>'
                   f'<ellipse cx="6" cy="-3" rx="1.8" ry="3.4" fill="{_darken(color, 0.5)}" opacity="0.4" filter="{blur(0.6)}"/></g>'
                   f'<path d="M-1,-10.6 C-3.6,-10 -5.6,-8 -6.4,-5 M1.6,-10.4 C3.8,-9.6 5.6,-7.8 6.2,-5.4 M-0.6,-8.6 C-1.8,-7.8 -2.4,-6.6 -2.4,-5.6 '
                   f'M1.2,-8.4 C2.4,-7.6 3,-6.6 3,-5.6" fill="none" stroke="{_lighten(color, 0.7)}" stroke-width="0.3" stroke-linecap="round" opacity="0.75"/>'
                   f'<path d="M{f(sh)},-11.6 c-0.6,-1 0.2,-1.8 1.2,-1.4" fill="none" stroke="{color}" stroke-width="0.6" stroke-linecap="round"/>')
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
    # lit strands down the near side and a shadow under the moustache
    st += (f'<path d="M{f(sh-4.6)},6 C{f(sh-5.4)},10 {f(sh-3.6)},{f(L*0.7)} {f(sh-1.8)},{f(L*0.92)} M{f(sh-0.4)},8 C{f(sh-0.8)},12 {f(sh)},{f(L*0.75)} {f(sh+0.2)},{f(L*0.95)}" '
           f'fill="none" stroke="#ffffff" stroke-width="0.4" stroke-linecap="round" opacity="0.7"/>'
           f'<path d="M{f(sh+3.6)},7 C{f(sh+4.4)},11 {f(sh+3)},{f(L*0.7)} {f(sh+1.4)},{f(L*0.9)}" fill="none" stroke="{_darken(color,0.5)}" stroke-width="0.9" opacity="0.35"/>')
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


def hoof(p, q, w, fill="#3a3050", lifted=False):
    """A hoof at the end of the pastern running p -> q: a slanted wedge whose
    sole sits level on the ground below q."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    L = math.hypot(dx, dy) or 1
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    a = (q[0] + nx * w * 0.42, q[1] + ny * w * 0.42)
    b = (q[0] - nx * w * 0.42, q[1] - ny * w * 0.42)
    toe = a if (a[0] - b[0]) * (1 if ux >= 0 else -1) > 0 else b
    heel = b if toe is a else a
    if lifted:
        # off the ground the hoof simply carries on the line of the pastern
        t2 = (toe[0] + ux * w * 0.75 + (toe[0] - heel[0]) * 0.12, toe[1] + uy * w * 0.75 + (toe[1] - heel[1]) * 0.12)
        h2 = (heel[0] + ux * w * 0.5, heel[1] + uy * w * 0.5)
        d = f"M{f(heel[0])},{f(heel[1])} L{f(toe[0])},{f(toe[1])} L{f(t2[0])},{f(t2[1])} L{f(h2[0])},{f(h2[1])}Z"
    else:
        sole = max(a[1], b[1]) + w * 0.55
        sx = 1 if toe[0] >= heel[0] else -1
        d = (f"M{f(heel[0])},{f(heel[1])} L{f(toe[0])},{f(toe[1])} L{f(toe[0] + sx * w * 0.3)},{f(sole)} "
             f"L{f(heel[0] - sx * w * 0.05)},{f(sole)}Z")
    g = linear([(0, "#6a6280"), (0.5, fill), (1, "#141020")], 0, 0, 1, 0)
    return (f'<path d="{d}" fill="{g}" stroke="#120e1c" stroke-width="0.35" stroke-linejoin="round"/>'
            f'<path d="M{f(heel[0])},{f(heel[1])} L{f(toe[0])},{f(toe[1])}" stroke="#c8c2d8" stroke-width="0.6" opacity="0.8"/>')


def horse_leg(pts_, widths, fill, line, lw, light=(0.5, -1.0), dark="#3a3060", lit="#ffffff", k_dark=0.42, hock=None, lifted=False):
    """One leg of a horse from the body down to the pastern: its muscled top,
    the knee or hock, the slim cannon, the fetlock's knob, the pastern and the
    hoof.  `hock` is the point of the hock, which juts behind a hind leg."""
    d = taper_path(pts_, widths, True)
    out = []
    if hock:
        out.append(f'<path d="M{f(hock[0][0])},{f(hock[0][1])} Q{f(hock[1][0])},{f(hock[1][1])} {f(hock[2][0])},{f(hock[2][1])}" fill="{fill}" stroke="{line}" stroke-width="{f(lw)}"/>')
    out.append(shape(d, fill, line, lw))
    if hock:
        out.append(f'<path d="M{f(hock[0][0])},{f(hock[0][1])} Q{f(hock[1][0])},{f(hock[1][1])} {f(hock[2][0])},{f(hock[2][1])}" fill="{fill}"/>')
    out.append(form_shade(pts_, widths, d, light, dark, lit, k_dark, 0.55))
    out.append(hoof(pts_[-2], pts_[-1], widths[-1] * 1.45, lifted=lifted))
    return "".join(out)


def horse_ears_mane(coat, mane, line, lw):
    """A horse's pricked ears, the locks of its mane falling from the crest
    of the neck and the forelock, in the frame horse() draws its head in
    (facing +x, the poll near (40, -36))."""
    out = []
    # ears, pricked
    for ex, ey, k in ((38.6, -36.4, 0.85), (41.6, -37.4, 1.0)):
        out.append(f'<path d="M{f(ex - 1.6 * k)},{f(ey + 0.6)} C{f(ex - 2.2 * k)},{f(ey - 3.6 * k)} {f(ex - 0.8 * k)},{f(ey - 6.4 * k)} {f(ex + 0.4 * k)},{f(ey - 7.6 * k)} '
                     f'C{f(ex + 1.6 * k)},{f(ey - 5.6 * k)} {f(ex + 2 * k)},{f(ey - 2.6 * k)} {f(ex + 1.8 * k)},{f(ey + 0.4)}Z" fill="{coat}" stroke="{line}" stroke-width="{f(lw)}"/>')
        out.append(f'<path d="M{f(ex - 0.4 * k)},{f(ey - 1)} C{f(ex - 0.6 * k)},{f(ey - 3.4 * k)} {f(ex)},{f(ey - 5 * k)} {f(ex + 0.4 * k)},{f(ey - 5.8 * k)}" fill="none" stroke="#8a84a8" stroke-width="{f(lw * 1.4)}" opacity="0.7"/>')
    # mane: locks falling from the crest of the neck, and the forelock
    rnd = random.Random(7)
    locks = []
    for i in range(9):
        t_ = i / 8
        px = 39 - t_ * 25
        py = -36 + t_ * 28
        L = 10 + 5 * math.sin(t_ * math.pi) + rnd.uniform(-1.5, 1.5)
        sw_ = rnd.uniform(-1.2, 1.2)
        locks.append(taper_path([(px, py), (px - 1.2 + sw_, py + L * 0.35), (px - 3.6 - sw_, py + L * 0.7), (px - 4.2, py + L)], [3.6, 3.0, 1.8, 0.4], True))
    mp = "".join(f'<path d="{d}"/>' for d in locks)
    out.append(f'<g fill="{mane}" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round">{mp}</g>')
    out.append(f'<g fill="{linear([(0, "#ffffff", 0.6), (1, "#ffffff", 0)])}">{mp}</g>')
    out.append(f'<path d="M40.6,-36 C44,-34 45,-31 44.4,-28 C43,-30 41.8,-31 40,-31.6Z" fill="{mane}" stroke="{line}" stroke-width="{f(lw)}"/>')
    return "".join(out)


def horse(x, y, s=1.0, facing=1, coat=None, line=GOLD_DARK, mane="#d8d4e4", raise_leg=True, light=None, light_side="right"):
    """Walking horse; (x, y) is the middle of its back, facing +1 right / -1 left.

    Its legs are jointed and set in a walk: the near fore lifted with the knee
    bent, the far fore planted, the near hind pushing off behind, the far hind
    reaching under the body.  Returns (behind, front): the far legs and tail go
    behind a rider's leg, the body in front."""
    coat = coat or linear([(0, "#ffffff"), (0.6, "#e4e0ee"), (1, "#a8a2c0")])
    leg_near = linear([(0, "#ffffff"), (0.55, "#ebe7f4"), (1, "#b6b0cc")], 0, 0, 1, 0)
    leg_far = linear([(0, "#c8c2da"), (1, "#8e88a8")], 0, 0, 1, 0)
    t = f'transform="translate({f(x)},{f(y)}) scale({f(s*facing)},{f(s)})"'
    lw = 0.5 / s
    # light in the horse's own frame (it may be mirrored)
    lv = {"right": (1.0, -0.6), "left": (-1.0, -0.6), "top": (0.2, -1.0)}.get(light_side, (0.4, -1.0))
    if facing < 0:
        lv = (-lv[0], lv[1])
    behind = [f'<g {t}>']
    # far legs, a shade darker: the fore planted, the hind swinging forward
    behind.append(horse_leg([(21, 13), (21.5, 23), (21, 32), (21.4, 38), (22, 45), (24.2, 48.4)],
                            [9, 7, 5.4, 4, 4.8, 3.6], leg_far, line, lw, lv, "#2a2448", "#e8e4f4", 0.5))
    behind.append(horse_leg([(-17, 12), (-18.5, 22), (-21, 30.5), (-18.5, 37), (-14.6, 43.2), (-12, 46.8)],
                            [11, 8.4, 5.8, 4.2, 4.8, 3.6], leg_far, line, lw, lv, "#2a2448", "#e8e4f4", 0.5,
                            hock=((-20.2, 27.6), (-25.4, 30.6), (-21.4, 33.6))))
    # the tail: a full switch of hair falling from the dock in a few locks
    tail = taper_path([(-30, 1), (-37, 8), (-39.5, 20), (-38.5, 32), (-35, 42)], [5.6, 7.4, 7.6, 6, 1.2], True)
    behind.append(f'<path d="{tail}" fill="{mane}" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round"/>')
    behind.append(f'<path d="{tail}" fill="{linear([(0, "#ffffff", 0.5), (0.5, "#ffffff", 0), (1, "#3a3060", 0.35)], 0, 0, 1, 0)}"/>')
    behind.append(f'<path d="M-33,6 C-38,14 -38,26 -36,38 M-35,10 C-40,20 -40,30 -38,40 M-31,8 C-34,18 -35,28 -34,36" fill="none" stroke="#9a94b4" stroke-width="{f(lw)}" opacity="0.75"/>')
    behind.append("</g>")
    front = [f'<g {t}>']
    # near hind: planted behind, the hock jutting back
    front.append(horse_leg([(-22, 12), (-24.5, 22), (-28.6, 31), (-28.2, 38), (-27, 46), (-24.8, 49.4)],
                           [13, 9.4, 6.2, 4.4, 5.2, 3.8], leg_near, line, lw, lv, "#3a3060", "#ffffff", 0.42,
                           hock=((-27.6, 28), (-33.4, 31), (-29.4, 34.6))))
    if raise_leg:
        # near fore lifted mid-stride: the forearm reaching forward, the knee
        # bent, the cannon and hoof folded back
        front.append(horse_leg([(26, 13), (28.5, 22.5), (31.5, 31), (29, 35.5), (25.6, 40.2), (22.4, 42.6)],
                               [10, 7.6, 5.8, 4.2, 5, 3.6], leg_near, line, lw, lv, "#3a3060", "#ffffff", 0.42, lifted=True))
    else:
        front.append(horse_leg([(26, 13), (27, 23), (27.6, 32), (27.4, 38), (27.6, 45), (29.6, 48.6)],
                               [10, 7.6, 5.6, 4.2, 5, 3.6], leg_near, line, lw, lv, "#3a3060", "#ffffff", 0.42))
    # body and head: round quarters, a dip behind the withers, an arched neck,
    # a wedge of a head with a full cheek and a soft muzzle
    body = ("M-31,3 C-32,-4 -24,-7 -14,-5 C-4,-3 6,-3 14,-7 C20,-12 26,-20 31,-28 C34,-33 37,-36 40,-37.5 "
            "C43,-37 46,-35 48,-31 C51,-25 55,-18 58.5,-12.5 C60,-9.6 59.4,-6.6 56.6,-6 C54,-5.4 51.6,-6.2 49.6,-7.4 "
            "C47,-7.6 44,-9.6 42.4,-13 C41.4,-9 40,-3 37.6,4 C36.6,9 35,14 31,18 "
            "C26,22 18,23.6 8,23.6 C-4,23.6 -14,23 -21,21 C-28,19 -32,12 -31,3Z")
    front.append(f'<path d="{body}" fill="{coat}" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round"/>')
    front.append(shade(body, "bottom", 0.4, "#4a3e6a", 0.45))
    front.append('<path d="M-8,-2 C-2,4 8,4 16,0 C10,8 -2,10 -8,-2Z" fill="#6a5e8a" opacity="0.18"/>')
    if light:
        ls = light_side if facing > 0 else {"left": "right", "right": "left"}.get(light_side, light_side)
        front.append(rim_light(body, light, ls, 3.0 / s, 0.85))
        front.append(rim_light(body, light, "top", 2.4 / s, 0.7))
    # the muscles where the legs join: the shoulder and forearm in front, the
    # round of the quarters and the stifle behind
    front.append(f'<path d="M30,-6 C34,2 33,10 27,16 M22,6 C26,10 28,14 29,18" fill="none" stroke="#8a84a8" stroke-width="{f(lw)}" opacity="0.55"/>')
    front.append(f'<path d="M-12,2 C-18,0 -24,4 -26,10 C-27,14 -24,18 -20,20" fill="none" stroke="#8a84a8" stroke-width="{f(lw)}" opacity="0.55"/>')
    front.append(f'<path d="M-20,8 C-10,14 10,14 20,8" fill="none" stroke="#8a84a8" stroke-width="{f(lw)}" opacity="0.5"/>')
    # the head: the round of the cheek, the jaw line, nostril, mouth, eye
    front.append(f'<path d="M42.6,-13 C42,-20 46,-24 50,-22 C53,-20 52,-14 49.6,-7.6" fill="none" stroke="#8a84a8" stroke-width="{f(lw * 1.2)}" opacity="0.7"/>')
    front.append(f'<path d="M43,-12.6 C45,-9 47,-8 49.6,-7.6" fill="{"#6a5e8a"}" opacity="0.2"/>')
    front.append(f'<path d="M56.4,-11.6 C57.6,-11.4 58,-10.2 57.4,-9.4" fill="none" stroke="{INK}" stroke-width="{f(lw * 1.3)}" stroke-linecap="round" opacity="0.75"/>')
    front.append(f'<path d="M53,-6.6 C54.6,-7.4 56.4,-7.4 57.6,-6.8" fill="none" stroke="#6a5e8a" stroke-width="{f(lw)}" opacity="0.7"/>')
    front.append(f'<path d="M44.6,-26.4 C45.8,-27.6 47.6,-27.4 48.4,-26" fill="none" stroke="{INK}" stroke-width="{f(lw * 1.2)}"/>')
    front.append(f'<ellipse cx="46.6" cy="-25.2" rx="1.5" ry="1.1" fill="{INK}" transform="rotate(20 46.6 -25.2)"/>')
    front.append('<circle cx="47" cy="-25.6" r="0.35" fill="#ffffff"/>')
    front.append(horse_ears_mane(coat, mane, line, lw))
    front.append("</g>")
    return "".join(behind), "".join(front)


def raised_eyes(cx, cy, h, view, tilt, pivot):
    """Over a face(cx, cy, h, view, 'open') inside a head turned by `tilt`
    degrees about `pivot`: the irises lifted to the top of the eyes and a
    little toward the near corner, the upper lids raised, so the gaze goes up
    past the brow."""
    s = h / 20.0
    ey = -0.6
    if view == "left":
        eyes_x, toward = (-3.6 - 1.6 * 0.6, 1.8 - 1.6 * 0.3), -0.55
    elif view == "right":
        eyes_x, toward = (-1.8 + 1.6 * 0.3, 3.6 + 1.6 * 0.6), 0.55
    else:
        eyes_x, toward = (-3.0, 3.0), 0.0
    out = [f'<g transform="rotate({f(tilt)} {f(pivot[0])} {f(pivot[1])}) translate({f(cx)},{f(cy)}) scale({f(s)})">']
    for exx in eyes_x:
        eye = f"M{f(exx-2)},{f(ey)} Q{f(exx)},{f(ey-1.9)} {f(exx+2)},{f(ey)} Q{f(exx)},{f(ey+1.2)} {f(exx-2)},{f(ey)}Z"
        c = clip(f'<path d="{eye}"/>')
        out.append(f'<path d="{eye}" fill="#fbf6ee"/>')
        out.append(f'<g clip-path="{c}"><circle cx="{f(exx + toward)}" cy="{f(ey - 0.75)}" r="0.95" fill="#3a2a4a"/>'
                   f'<circle cx="{f(exx + toward + 0.35)}" cy="{f(ey - 1.05)}" r="0.3" fill="#fff"/></g>')
        out.append(f'<path d="M{f(exx-2.2)},{f(ey+0.1)} Q{f(exx)},{f(ey-2.2)} {f(exx+2.2)},{f(ey+0.1)}" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linecap="round"/>')
        # the lower lid, a faint line under the white
        out.append(f'<path d="M{f(exx-1.6)},{f(ey+0.5)} Q{f(exx)},{f(ey+1.1)} {f(exx+1.7)},{f(ey+0.4)}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.25" opacity="0.5"/>')
    out.append("</g>")
    return "".join(out)


def _fig_limb(T, axis, lw, rw):
    """Contours of a limb laid out in the figure's own units: the axis points
    and the half widths on its left and right (left = the left normal of the
    axis as it runs).  Returns (outline, left contour, right contour) in card
    coordinates."""
    nm = _normals(axis)
    left = [T(p[0] + nx * a, p[1] + ny * a) for p, (nx, ny), a in zip(axis, nm, lw)]
    right = [T(p[0] - nx * b, p[1] - ny * b) for p, (nx, ny), b in zip(axis, nm, rw)]
    d = (f"M{f(left[0][0])},{f(left[0][1])} " + _catmull(left) + f" L{f(right[-1][0])},{f(right[-1][1])} "
         + _catmull(right[::-1]) + "Z")
    return d, left, right


def _fig_line(points, k0=0, k1=None):
    """An open smooth contour through points[k0:k1]."""
    p = points[k0:k1]
    return f"M{f(p[0][0])},{f(p[0][1])} " + _catmull(p)


def _fig_model(T, axis, lw, rw, d, light, s, dark, hi, rim, k=1.0):
    """Modelling of a bare limb from its light (a direction in the figure's
    own units): a soft core shadow inside the shadowed contour, a little
    reflected light at that very edge, a broad soft highlight on the lit
    plane and a thin rim of the scene's light along the lit contour; all
    clipped to the limb."""
    nm = _normals(axis)
    ls_ = 1 if sum(nx * light[0] + ny * light[1] for nx, ny in nm) >= 0 else -1

    def along(frac, lit_):
        pts_ = []
        for p, (nx, ny), a, b in zip(axis, nm, lw, rw):
            side = ls_ if lit_ else -ls_
            o = a * frac if side > 0 else -b * frac
            pts_.append(T(p[0] + nx * o, p[1] + ny * o))
        return pts_

    mw = sum(a + b for a, b in zip(lw, rw)) / len(lw) * s
    cp = clip(f'<path d="{d}"/>')
    out = [soft(_fig_line(along(0.5, False)), dark, mw * 0.4, 0.34 * k, mw * 0.14, cp),
           soft(_fig_line(along(0.97, False)), "#f0a888", mw * 0.1, 0.2 * k, mw * 0.05, cp),
           soft(_fig_line(along(0.25, True)), hi, mw * 0.3, 0.45 * k, mw * 0.12, cp)]
    if rim:
        out.append(soft(_fig_line(along(0.9, True)), rim, mw * 0.13, 0.9 * k, mw * 0.03, cp))
    return "".join(out)


def _fig_plant(G, s, fl, rot, fore=0.72):
    """The ankle height (figure units) that sets the sole of a bare foot of
    length fl (card units), tipped by rot degrees, on the ground line G."""
    a = math.radians(rot)
    k = fl
    low = max(px * k * fore * math.sin(a) + py * k * math.cos(a)
              for px, py in ((-0.2, 0.27), (-0.08, 0.31), (0.38, 0.29), (0.66, 0.31), (0.8, 0.29)))
    return G - low / s


def person(x, hy, hh, female, facing, horns=False, tail=False, light=None, light_side=None, skin_tone=None,
           collar=False, tail_color=None, look_up=0.0, shadow=True):
    """Standing man or woman in light drapery, turned a little toward
    `facing`, in an easy contrapposto: the weight on the outer leg, that hip
    lifted and the shoulder above it a little lowered, the inner knee bent
    with its heel just off the ground; the outer arm hangs relaxed, the inner
    one opens toward the other figure, the hand held out palm up.  He wears a
    loincloth and a sash, she a long white shift drawn in under the bust.
    The soles stand on the ground line hy + 108·(hh/18) and, with `shadow`,
    the figure's own shadow lies under them.  `light` adds a rim of light on
    `light_side`; `collar` puts an iron ring round the neck (the chain is the
    scene's to draw, from collar_point()). `look_up` tilts the head back by
    that many degrees about the nape, the eyes raised (the hanging hair
    follows half way)."""
    out = []
    s = hh / 18.0
    sg = 1 if facing == "right" else -1
    ls = light_side or ("left" if sg > 0 else "right")
    lv = (-0.7, -0.7) if ls == "left" else (0.7, -0.7)
    # +1 when the light comes from the side the figure faces (local +x)
    lit = 1 if (lv[0] > 0) == (sg > 0) else -1

    def T(px, py):
        return (x + sg * px * s, hy + py * s)

    LL = (0.7 * lit, -0.7)  # the light in the figure's own units

    tone = skin_tone or SKIN
    x_lit, x_dark = x + lv[0] / 0.7 * 20 * s, x - lv[0] / 0.7 * 20 * s
    sk = linear([(0, _lighten(tone, 0.38)), (0.45, tone), (1, mix(tone, "#a0503c", 0.42))], x_lit, hy, x_dark, hy + 20 * s, user=True)
    dark = "#7a2e2a"
    hi = "#fff4e6"
    rim = light
    hair = HAIR_BLOND if female else HAIR_BROWN
    N = (x + sg * 0.4 * s, hy + 14 * s)
    tilt = -sg * look_up
    pv = (x - sg * 0.5 * s, hy + 9 * s)
    G = 108.0
    fl = 12.5 * s
    if female:
        back = hair_back(x, hy, hh, "long", hair, 1.25)
        out.append(f'<g transform="rotate({f(tilt * 0.5)} {f(pv[0])} {f(pv[1])})">{back}</g>' if look_up else back)
    if tail:
        tc = tail_color or _darken(tone, 0.8)
        tl = [(x - sg * 4 * s, hy + 50 * s), (x - sg * 12 * s, hy + 58 * s), (x - sg * 15 * s, hy + 70 * s), (x - sg * 12 * s, hy + 80 * s)]
        out.append(f'<path d="M{f(tl[0][0])},{f(tl[0][1])} {_catmull(tl)}" fill="none" stroke="{SKIN_LINE}" stroke-width="{f(2.6 * s)}" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(tl[0][0])},{f(tl[0][1])} {_catmull(tl)}" fill="none" stroke="{tc}" stroke-width="{f(1.8 * s)}" stroke-linecap="round"/>')
        tip = tl[-1]
        out.append(f'<path d="M{f(tip[0])},{f(tip[1] - 1.5 * s)} L{f(tip[0] + sg * 2.6 * s)},{f(tip[1] + 3 * s)} L{f(tip[0] - sg * 2.2 * s)},{f(tip[1] + 2.6 * s)}Z" fill="#e86a2a" stroke="#7a2a10" stroke-width="0.3"/>')

    # --- the shadow on the ground, right under the soles
    a_w = _fig_plant(G, s, fl, 0)
    a_f = _fig_plant(G, s, fl, 16)
    if shadow:
        gx, gy = T(2.5, G)
        out.append(cast_shadow(gx, gy + 0.4 * s, 15 * s, 2.6 * s, 0.42))
        for px, w_ in ((-2.2, 6.8), (9.4, 6.0)):
            cx_, cy_ = T(px + 2.6, G)
            out.append(cast_shadow(cx_, cy_ + 0.1 * s, w_ * s, 1.1 * s, 0.55))

    # --- legs: the outer one straight and bearing the weight, its foot flat;
    # the inner knee bent and turned in, the heel lifted
    if female:
        legs = (
            ([(-4.4, 50), (-4.6, 62), (-3.8, 77), (-3.5, 83.5), (-3.1, 89), (-2.8, 94), (-2.4, a_w)],
             [4.8, 4.4, 2.8, 3.1, 2.8, 2.2, 1.6], [4.2, 3.9, 2.6, 2.6, 2.9, 2.5, 1.6], 0),
            ([(4.4, 51.5), (4.9, 64), (4.8, 78.5), (5.6, 85), (6.4, 90), (7.2, 95), (8.2, a_f)],
             [4.0, 3.8, 2.6, 2.6, 2.9, 2.4, 1.6], [4.6, 4.2, 2.8, 3.1, 2.7, 2.1, 1.6], 16),
        )
    else:
        legs = (
            ([(-5.2, 50), (-5.4, 62), (-4.4, 77.5), (-4.0, 83.5), (-3.6, 89), (-3.2, 94), (-2.6, a_w)],
             [6.2, 5.5, 3.4, 4.1, 3.5, 2.6, 1.8], [5.2, 4.8, 3.2, 3.3, 3.8, 3.1, 1.8], 0),
            ([(5.2, 51.5), (5.8, 64), (5.6, 79), (6.4, 85), (7.2, 90), (8.0, 95), (9.0, a_f)],
             [5.2, 4.8, 3.2, 3.3, 3.7, 3.0, 1.8], [5.8, 5.3, 3.4, 4.1, 3.4, 2.6, 1.8], 16),
        )
    for axis, lw_, rw_, frot in legs:
        d, L_, R_ = _fig_limb(T, axis, lw_, rw_)
        out.append(shape(d, sk, None))
        out.append(_fig_model(T, axis, lw_, rw_, d, LL, s, dark, hi, rim))
        out.append(f'<path d="{_fig_line(L_)} M{f(R_[0][0])},{f(R_[0][1])} {_catmull(R_)}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.45" stroke-linejoin="round"/>')
        # the knee: the cap catching the light, the hollow under it
        kx, ky = axis[2]
        kc = T(kx + 0.3 * lit, ky - 0.6)
        kl = T(kx - 1.4, ky + 1.9)
        kr = T(kx + 1.4, ky + 1.9)
        km = T(kx, ky + 2.7)
        cp = clip(f'<path d="{d}"/>')
        out.append(f'<g clip-path="{cp}"><ellipse cx="{f(kc[0])}" cy="{f(kc[1])}" rx="{f(1.5 * s)}" ry="{f(1.8 * s)}" fill="{hi}" opacity="0.22" filter="{blur_u(0.8 * s)}"/></g>')
        out.append(f'<path d="M{f(kl[0])},{f(kl[1])} Q{f(km[0])},{f(km[1])} {f(kr[0])},{f(kr[1])}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.3" opacity="0.45"/>')
        # the shin's edge, lit
        sh = [T(axis[i][0] + 0.5 * lit, axis[i][1]) for i in (3, 4, 5)]
        out.append(soft(_fig_line(sh), hi, 0.7 * s, 0.35, 0.3 * s, cp))
        A = T(*axis[-1])
        out.append(foot_shaped(A, sg, fl, frot, 0.72, "bare", None, SKIN_LINE, 0.4))

    # --- the torso: a tapering V for him (broad chest, drawn-in waist), for
    # her narrower shoulders, a high small waist and the hip of the
    # standing leg lifted
    if female:
        R = [(2.3, 12.8), (5.4, 14.6), (8.4, 15.8), (10.1, 17.4), (10.5, 20.2), (9.7, 24.6), (9.4, 28.4), (8.1, 32.5),
             (6.9, 37.4), (7.4, 42), (9.6, 47), (10.2, 52), (7.0, 57)]
        L = [(-2.3, 13.0), (-5.4, 15.0), (-8.4, 16.4), (-10.1, 18.0), (-10.5, 20.8), (-9.7, 25.2), (-9.4, 28.8), (-7.9, 33),
             (-6.5, 37.2), (-7.6, 41.2), (-10.4, 45.8), (-10.8, 51), (-7.5, 56)]
    else:
        R = [(2.9, 12.6), (6.5, 14.6), (10.2, 16.0), (12.6, 17.6), (13.3, 20.5), (12.2, 25.2), (11.2, 29), (10.0, 34.5),
             (8.6, 40), (8.4, 44), (9.3, 48.5), (9.0, 53), (6.0, 57)]
        L = [(-2.9, 12.8), (-6.5, 15.2), (-10.2, 16.8), (-12.6, 18.4), (-13.3, 21.3), (-12.2, 26.0), (-11.0, 29.6), (-9.6, 34.8),
             (-8.0, 39.6), (-8.4, 43.4), (-10.0, 47.4), (-9.8, 52), (-6.5, 56)]
    crotch = (0.2, 58.5)
    tor = closed_path([T(*p) for p in R + [crotch] + L[::-1]])
    out.append(shape(tor, sk, SKIN_LINE, 0.5))
    cp = clip(f'<path d="{tor}"/>')
    D = -lit  # the shadowed side in the figure's units

    def sl(points, col, w, op, sd):
        return soft(_fig_line([T(*p) for p in points]), col, w * s, op, sd * s, cp)

    sides = {1: R, -1: L}
    out.append(sl([(D * (abs(px) - 3.0), py) for px, py in sides[D][3:12]], dark, 5.0, 0.45, 1.5))
    out.append(sl([(lit * (abs(px) - 4.4), py) for px, py in sides[lit][3:11]], hi, 3.4, 0.35, 1.3))
    if rim:
        out.append(sl([(lit * (abs(px) - 0.2), py) for px, py in sides[lit][2:12]], rim, 1.2, 0.85, 0.35))
    for k in (-1, 1):
        # the collarbones
        a, m, b = T(k * 1.4, 15.4), T(k * 5.0, 16.6), T(k * (8.8 if not female else 7.6), 16.1)
        out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.35" opacity="0.45"/>')
        out.append(sl([(k * 1.6, 16.6), (k * 5, 17.6), (k * 8.4, 17.2)], dark, 1.0, 0.14, 0.4))
    if not female:
        for k in (-1, 1):
            # the lower edge of each breast muscle, the shadow under it
            pe = [(k * 0.9, 27.6), (k * 4.4, 29.0), (k * 8.0, 28.0), (k * 10.4, 24.6)]
            out.append(sl([(px, py + 0.9) for px, py in pe], dark, 1.9, 0.3, 0.7))
            out.append(sl(pe, SKIN_LINE, 0.35, 0.5, 0.12))
            # the flank: the ribs giving way to the oblique above the hip
            out.append(sl([(k * 8.8, 30.5), (k * 8.2, 35), (k * 6.9, 40.5)], dark, 1.4, 0.2, 0.6))
        out.append(sl([(lit * 5.0, 21.5), (lit * 5.6, 24.0)], hi, 4.2, 0.32, 1.2))
        # the breastbone, the line down the belly and its soft divisions
        out.append(sl([(0.4, 19.5), (0.4, 27.0)], dark, 0.9, 0.22, 0.35))
        out.append(sl([(0.3, 30.0), (0.25, 35.5), (0.2, 40.4)], dark, 0.8, 0.26, 0.3))
        for yy in (33.2, 37.0):
            out.append(sl([(-3.4, yy + 0.4), (0, yy), (3.4, yy + 0.4)], dark, 0.7, 0.13, 0.35))
        for k in (-1, 1):
            out.append(sl([(k * 2.2, 31.6), (k * 2.4, 34.8), (k * 2.3, 38.8)], hi, 1.3, 0.18, 0.5))
        nv_ = T(0.25, 41.4)
        out.append(f'<path d="M{f(nv_[0] - 0.5 * s)},{f(nv_[1])} q{f(0.5 * s)},{f(0.9 * s)} {f(1.0 * s)},0" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.6"/>')
    if female:
        out.append(_fig_shift(T, s, lit, rim, x))
    else:
        out.append(_fig_loincloth(T, s, lit, rim, x))

    # --- the arms grow out of the shoulders: the outline runs on from the
    # slope of the shoulder over the deltoid, the upper arm narrows to the
    # elbow, the forearm swells below it and slims to the wrist
    if female:
        arms = (
            ([(-7.0, 15.8), (-9.4, 19.6), (-10.9, 26.4), (-12.0, 33.2), (-12.0, 37.6), (-11.0, 46.4)],
             [0.6, 2.9, 2.4, 1.75, 2.1, 1.25], [0.6, 2.4, 2.3, 1.7, 1.9, 1.2], "out"),
            ([(7.0, 15.4), (9.3, 19.4), (10.9, 25.8), (12.6, 32.4), (15.6, 36.6), (21.0, 41.2)],
             [0.6, 2.4, 2.3, 1.7, 1.9, 1.2], [0.6, 2.9, 2.4, 1.75, 2.2, 1.25], "in"),
        )
        hs = 1.12 * s
    else:
        arms = (
            ([(-8.8, 16.4), (-11.6, 20.5), (-13.3, 27.5), (-14.6, 34.5), (-14.6, 39.0), (-13.2, 48.2)],
             [0.6, 3.6, 3.1, 2.3, 2.8, 1.7], [0.6, 3.0, 3.0, 2.2, 2.5, 1.6], "out"),
            ([(8.8, 16.0), (11.4, 20.0), (13.2, 26.8), (15.2, 33.5), (18.6, 37.6), (24.5, 42.2)],
             [0.6, 3.0, 3.0, 2.2, 2.5, 1.6], [0.6, 3.6, 3.1, 2.3, 2.8, 1.7], "in"),
        )
        hs = 1.3 * s
    hand_fill = linear([(0, _lighten(tone, 0.3)), (0.55, tone), (1, _darken(tone, 0.78))], 0, 0, 1, 0)
    for axis, lw_, rw_, kind in arms:
        d, L_, R_ = _fig_limb(T, axis, lw_, rw_)
        out.append(shape(d, sk, None))
        out.append(_fig_model(T, axis, lw_, rw_, d, LL, s, dark, hi, rim))
        outer, inner = (L_, R_) if kind == "out" else (R_, L_)
        out.append(f'<path d="{_fig_line(outer)} {_fig_line(inner, 2)}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.45" stroke-linejoin="round" stroke-linecap="round"/>')
        # the elbow: a crease inside the bend, the point of it caught by the light
        ex, ey = axis[3]
        if kind == "in":
            a, m, b = T(ex - 2.0, ey - 0.2), T(ex - 0.9, ey + 0.5), T(ex - 0.6, ey + 1.6)
        else:
            a, m, b = T(ex + 1.6, ey - 1.0), T(ex + 1.0, ey), T(ex + 1.5, ey + 1.0)
        out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.3" opacity="0.5"/>')
        W = T(*axis[-1])
        dx, dy = axis[-1][0] - axis[-2][0], axis[-1][1] - axis[-2][1]
        ang = math.degrees(math.atan2(dy, sg * dx)) - 90
        if kind == "in":
            out.append(hand_shaped(W[0], W[1], ang - sg * 30, hs, "open", hand_fill, SKIN_LINE, sg > 0))
        else:
            out.append(hand_shaped(W[0], W[1], ang + sg * 4, hs, "open", hand_fill, SKIN_LINE, sg < 0))

    out.append(neck_shaped((x, hy), hh, N, 4.5 * s if female else 5.6 * s, fill=sk, light=lv))
    if collar:
        cy = hy + 12.4 * s
        out.append(f'<ellipse cx="{f(x)}" cy="{f(cy)}" rx="{f(4.6 * s)}" ry="{f(1.6 * s)}" fill="none" stroke="#1a1420" stroke-width="{f(2.2 * s)}"/>')
        out.append(f'<ellipse cx="{f(x)}" cy="{f(cy)}" rx="{f(4.6 * s)}" ry="{f(1.6 * s)}" fill="none" stroke="#8a8298" stroke-width="{f(1.1 * s)}"/>')
        out.append(f'<path d="M{f(x - 3.6 * s)},{f(cy - 0.6 * s)} Q{f(x)},{f(cy - 1.4 * s)} {f(x + 3.6 * s)},{f(cy - 0.6 * s)}" fill="none" stroke="#e8e0f0" stroke-width="{f(0.4 * s)}" opacity="0.7"/>')
    if not female:
        out.append(hair_back(x, hy - 1, hh, "short", hair))
    if look_up:
        out.append(f'<g transform="rotate({f(tilt)} {f(pv[0])} {f(pv[1])})">')
    out.append(face(x, hy, hh, facing, "open"))
    out.append(hair_front(x, hy, hh, "part" if female else "cap", hair, facing))
    if horns:
        for sgn in (-1, 1):
            out.append(f'<path d="M{f(x+sgn*4*s)},{f(hy-8*s)} C{f(x+sgn*5*s)},{f(hy-12*s)} {f(x+sgn*6*s)},{f(hy-14*s)} {f(x+sgn*8*s)},{f(hy-15*s)} C{f(x+sgn*6.5*s)},{f(hy-12*s)} {f(x+sgn*6.5*s)},{f(hy-10*s)} {f(x+sgn*6.5*s)},{f(hy-7*s)}Z" fill="#e8dcc0" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    if look_up:
        out.append("</g>")
        out.append(raised_eyes(x, hy, hh, facing, tilt, pv))
    return "".join(out)


def _fig_shift(T, s, lit, rim, x):
    """Her long white shift, in person()'s units: a low bodice on narrow
    straps over the breast, girt with a gold cord under it, the skirt
    falling from there over the lifted hip, clinging to the bent knee and
    breaking in long folds to a hem just above the ankles."""
    out = []
    pts_ = [(-9.8, 22.4), (-7.4, 19.4), (-3.6, 21.6), (0.0, 22.4), (3.6, 21.4), (7.4, 19.0), (9.8, 22.0),
            (10.0, 25.4), (9.6, 28.4), (7.7, 31.0), (7.1, 35.8), (8.2, 41.0), (10.4, 47.0), (11.4, 54.0),
            (11.8, 64.0), (12.2, 77.0), (12.7, 89.0), (13.3, 100.2),
            (9.6, 101.2), (6.0, 100.3), (2.4, 101.4), (-1.2, 100.6), (-5.0, 101.6), (-9.0, 100.8), (-12.8, 101.4),
            (-12.5, 90.0), (-12.1, 76.0), (-11.8, 62.0), (-11.6, 51.0), (-10.8, 45.4), (-8.4, 40.6), (-7.0, 35.6),
            (-7.7, 31.0), (-9.8, 28.6), (-10.1, 25.4)]
    P = [T(*p) for p in pts_]
    d = closed_path(P)
    xl, xd = T(lit * 13, 0)[0], T(-lit * 13, 0)[0]
    cl = linear([(0, "#ffffff"), (0.4, "#f2ecf4"), (0.75, "#c8bcd8"), (1, "#8a7aa8")], xl, 0, xd, 0, user=True)
    out.append(shape(d, cl, "#8a7a6a", 0.5))
    cp = clip(f'<path d="{d}"/>')
    D = -lit
    val, ridge = "#5a4a7a", "#ffffff"

    def sl(points, col, w, op, sd):
        return soft(_fig_line([T(*p) for p in points]), col, w * s, op, sd * s, cp)

    # round of the breast: lit above, in shadow where the cloth turns under
    for k in (-1, 1):
        out.append(sl([(k * 1.6, 29.4), (k * 4.6, 30.4), (k * 8.2, 28.0)], val, 2.2, 0.35, 0.8))
        out.append(sl([(k * 3.2, 24.8), (k * 5.2, 24.4)], ridge, 2.6 if k == lit else 1.6, 0.7 if k == lit else 0.4, 0.9))
    out.append(sl([(0.0, 23.4), (0.1, 29.6)], val, 1.0, 0.3, 0.4))
    # the skirt: core shadow down the far side, light on the near one
    out.append(sl([(D * 9.4, 34), (D * 10.4, 50), (D * 10.6, 70), (D * 11.2, 99)], val, 5.2, 0.4, 1.8))
    out.append(sl([(lit * 8.6, 44), (lit * 9.2, 60), (lit * 9.4, 80), (lit * 10.2, 98)], ridge, 3.0, 0.5, 1.2))
    # the cloth drawn over the bent knee and the thigh: a lit plane and the
    # tension fold running to it from the high hip
    out.append(sl([(5.0, 56), (5.4, 68), (6.0, 78.4)], ridge, 4.0, 0.55, 1.5))
    out.append(sl([(-8.6, 47.0), (-3.0, 57.0), (3.0, 69.0), (5.6, 77.0)], val, 1.1, 0.35, 0.5))
    out.append(sl([(-8.0, 46.2), (-2.6, 56.0), (3.4, 67.8), (6.0, 76.0)], ridge, 0.6, 0.55, 0.25))
    # long folds: from the girdle, from the high hip straight to the hem
    # beside the standing leg, and from under the bent knee
    folds_ = (
        [(-3.4, 32.4), (-3.8, 44), (-4.4, 70), (-5.2, 100.8)],
        [(-7.6, 45.0), (-8.2, 60), (-8.6, 80), (-9.0, 100.8)],
        [(-0.2, 58.0), (0.2, 74), (-0.6, 88), (-1.2, 100.6)],
        [(7.0, 82.0), (6.4, 90), (6.0, 100.2)],
        [(9.2, 80.0), (9.8, 90), (9.6, 101.0)],
        [(2.8, 32.4), (3.0, 42), (2.6, 52)],
    )
    for fd in folds_:
        out.append(sl(fd, val, 1.6, 0.38, 0.6))
        out.append(sl([(px + 0.9 * lit, py) for px, py in fd], ridge, 0.6, 0.6, 0.25))
    # the bodice's top edge and straps
    for k in (-1, 1):
        a, b = T(k * 7.0, 19.6), T(k * 6.4, 14.8)
        out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#f4ecf4" stroke-width="{f(1.0 * s)}" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#8a7a6a" stroke-width="0.25" opacity="0.6"/>')
    # the cord under the breast, its ends hanging over the skirt
    g = [T(-7.9, 31.0), T(-3.0, 32.2), T(3.0, 32.2), T(7.9, 31.0)]
    gd = f"M{f(g[0][0])},{f(g[0][1])} " + _catmull(g)
    out.append(f'<path d="{gd}" fill="none" stroke="{GOLD_DEEP}" stroke-width="{f(1.5 * s)}" stroke-linecap="round"/>')
    out.append(f'<path d="{gd}" fill="none" stroke="{GOLD}" stroke-width="{f(0.9 * s)}" stroke-linecap="round"/>')
    kn = T(-lit * 2.6, 32.3)
    for e in ([(-lit * 2.6, 32.3), (-lit * 3.2, 37), (-lit * 2.8, 42.5)], [(-lit * 2.6, 32.3), (-lit * 1.6, 36.5), (-lit * 1.2, 40.8)]):
        ed = _fig_line([T(*p) for p in e])
        out.append(f'<path d="{ed}" fill="none" stroke="{GOLD_DEEP}" stroke-width="{f(0.8 * s)}" stroke-linecap="round"/>')
        out.append(f'<path d="{ed}" fill="none" stroke="{GOLD}" stroke-width="{f(0.45 * s)}" stroke-linecap="round"/>')
    out.append(f'<circle cx="{f(kn[0])}" cy="{f(kn[1])}" r="{f(0.9 * s)}" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    if rim:
        out.append(sl([(lit * (abs(px) - 0.3), py) for px, py in pts_ if px * lit > 0 and 24 < py < 100], rim, 1.3, 0.8, 0.4))
    return "".join(out)


def _fig_loincloth(T, s, lit, rim, x):
    """His linen loincloth and the sash over the chest, in person()'s units:
    the cloth wrapped round the hips under a rolled belt, longer over the
    standing thigh, a panel hanging in front; the sash from the shoulder of
    the open arm across to a knot on the other hip."""
    out = []
    xl, xd = T(lit * 12, 0)[0], T(-lit * 12, 0)[0]
    cl = linear([(0, "#ffffff"), (0.45, "#ece2cf"), (1, "#9a8a70")], xl, 0, xd, 0, user=True)
    val, ridge = "#5a4a3a", "#ffffff"
    # the sash
    sp = [(7.4, 15.2), (10.6, 16.4), (4.0, 27.0), (-4.6, 39.4), (-7.0, 43.6), (-9.6, 41.8), (-6.8, 36.4), (1.0, 24.6)]
    sd = closed_path([T(*p) for p in sp])
    sh = [T(5.0, 20.0), T(-1.0, 30.6), T(-6.4, 39.8)]
    out.append(soft(f"M{f(sh[0][0])},{f(sh[0][1])} " + _catmull(sh), "#4a1e2a", 2.4 * s, 0.25, 0.8 * s))
    out.append(shape(sd, cl, "#8a7a5a", 0.4))
    cps = clip(f'<path d="{sd}"/>')
    fl_ = [T(7.6, 17.6), T(2.0, 26.2), T(-6.0, 39.0)]
    out.append(soft(f"M{f(fl_[0][0])},{f(fl_[0][1])} " + _catmull(fl_), val, 1.0 * s, 0.35, 0.35 * s, cps))
    # the cloth round the hips
    lp = [(-8.8, 42.8), (-3.0, 43.8), (3.0, 44.0), (8.8, 43.4), (9.6, 48.0), (10.2, 54.0), (10.4, 60.0), (7.0, 61.4),
          (3.4, 60.6), (2.2, 66.0), (0.8, 71.0), (-1.2, 66.4), (-2.6, 62.6), (-6.4, 64.6), (-10.6, 64.0), (-11.0, 56.0), (-10.4, 48.0)]
    d = closed_path([T(*p) for p in lp])
    out.append(shape(d, cl, "#8a7a5a", 0.5))
    cp = clip(f'<path d="{d}"/>')

    def sl(points, col, w, op, sd_):
        return soft(_fig_line([T(*p) for p in points]), col, w * s, op, sd_ * s, cp)

    D = -lit
    out.append(sl([(D * 8.6, 46), (D * 9.2, 54), (D * 9.0, 62)], val, 4.0, 0.4, 1.4))
    out.append(sl([(lit * 6.4, 47), (lit * 7.2, 54)], ridge, 3.0, 0.45, 1.1))
    for fd in ([(-6.0, 45.4), (-7.0, 53), (-8.0, 63)], [(-2.4, 46.0), (-1.6, 56), (-0.6, 66)], [(1.6, 46.0), (1.4, 57), (0.9, 68)],
               [(5.6, 45.6), (6.6, 52), (7.0, 60)]):
        out.append(sl(fd, val, 1.5, 0.4, 0.55))
        out.append(sl([(px + 0.8 * lit, py) for px, py in fd], ridge, 0.55, 0.6, 0.2))
    if rim:
        out.append(sl([(lit * 9.8, 46), (lit * 10.2, 54), (lit * 10.1, 60)], rim, 1.2, 0.8, 0.4))
    # the rolled belt and the knot of the sash on the hip
    b = [T(-9.0, 43.0), T(-3.0, 44.2), T(3.0, 44.4), T(9.0, 43.6)]
    bd = f"M{f(b[0][0])},{f(b[0][1])} " + _catmull(b)
    out.append(f'<path d="{bd}" fill="none" stroke="{GOLD_DEEP}" stroke-width="{f(1.9 * s)}" stroke-linecap="round"/>')
    out.append(f'<path d="{bd}" fill="none" stroke="{GOLD}" stroke-width="{f(1.2 * s)}" stroke-linecap="round"/>')
    out.append(f'<path d="{bd}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="{f(0.35 * s)}" stroke-linecap="round" transform="translate(0,{f(-0.35 * s)})"/>')
    end = closed_path([T(*p) for p in ((-8.6, 42.6), (-10.2, 47.0), (-11.6, 53.6), (-10.4, 54.2), (-9.2, 48.6), (-6.8, 44.0))])
    out.append(shape(end, cl, "#8a7a5a", 0.4))
    kc = T(-8.2, 43.4)
    out.append(f'<ellipse cx="{f(kc[0])}" cy="{f(kc[1])}" rx="{f(2.0 * s)}" ry="{f(1.6 * s)}" fill="{cl}" stroke="#8a7a5a" stroke-width="0.4"/>')
    return "".join(out)


def collar_point(x, hy, hh, side=1):
    """Where the chain hangs from the collar of person(..., collar=True)."""
    s = hh / 18.0
    return (x + side * 3.2 * s, hy + 13.4 * s)


def book(x, y, s=1.0, rot=0):
    """An open book seen from above the reader; (x, y) is the foot of the spine."""
    pg = linear([(0, "#fffaf0"), (1, "#d9ccb0")])
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    out.append('<path d="M0,1 L-11,-1.2 L-11.6,2 L0,4.2 L11.6,2 L11,-1.2Z" fill="#7a2a30" stroke="#3a1418" stroke-width="0.3"/>')
    out.append(f'<path d="M0,0 C-3,-2 -7,-2.6 -11,-1.6 L-10.4,-9 C-6.4,-10 -3,-9.4 0,-7.4Z" fill="{pg}" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    out.append(f'<path d="M0,0 C3,-2 7,-2.6 11,-1.6 L10.4,-9 C6.4,-10 3,-9.4 0,-7.4Z" fill="{pg}" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    for k in range(4):
        yy = -7.6 + k * 1.55
        out.append(f'<path d="M-2,{f(yy+0.4)} C-4,{f(yy-0.6)} -6.5,{f(yy-0.9)} -9,{f(yy-0.4)} M2,{f(yy+0.4)} C4,{f(yy-0.6)} 6.5,{f(yy-0.9)} 9,{f(yy-0.4)}" fill="none" stroke="#8a7a6a" stroke-width="0.3" opacity="0.8"/>')
    out.append('<path d="M0,0 L0,-7.4" stroke="#b8a888" stroke-width="0.4"/>')
    out.append("</g>")
    return "".join(out)


def _wing(sg, s, col):
    """A spread wing in local units, sg = -1 left, 1 right."""
    d = (f"M{2*sg},6 C{10*sg},-6 {22*sg},-20 {36*sg},-24 C{34*sg},-18 {35*sg},-14 {33*sg},-10 "
         f"C{36*sg},-9 {36*sg},-5 {31*sg},-3 C{33*sg},0 {31*sg},3 {26*sg},3 C{27*sg},7 {23*sg},9 {19*sg},8 "
         f"C{19*sg},12 {14*sg},13 {11*sg},12 C{9*sg},15 {5*sg},15 {2*sg},12Z")
    out = [f'<path d="{d}" fill="{col}" stroke="{GOLD_DEEP}" stroke-width="{f(0.45)}" stroke-linejoin="round"/>']
    # coverts and flight feathers
    out.append(f'<path d="M{4*sg},4 C{12*sg},-4 {22*sg},-12 {32*sg},-18" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.4" opacity="0.6"/>')
    for tx, ty in ((33, -10), (31, -3), (26, 3), (19, 8), (11, 12)):
        out.append(f'<path d="M{f(tx*0.45*sg)},{f(ty*0.35)} L{f(tx*sg)},{f(ty)}" stroke="{GOLD_DEEP}" stroke-width="0.35" opacity="0.55"/>')
    out.append(f'<path d="M{4*sg},5 C{10*sg},-2 {16*sg},-8 {24*sg},-14" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.6" opacity="0.8"/>')
    return "".join(out)


def creature(x, y, kind, flip=1, s=1.0, reading=True):
    """One of the four winged living creatures on a lit cloud, reading a book
    unless `reading` is False. (x, y) is the centre of the head; s scales the
    whole figure."""
    out = []
    cl_tones = ("#fff1f4", "#b7a3d6", "#4f4584")
    out.append(glow(x, y - 2 * s, 30 * s, GOLD_LIGHT, 0.28))
    wing_col = linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    g = [f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">']
    g.append(_wing(-1, s, wing_col))
    g.append(_wing(1, s, wing_col))
    # halo
    g.append(f'<circle cx="0" cy="-1" r="12.5" fill="{radial([(0, "#fff6d8", 0.9), (0.7, GOLD_LIGHT, 0.5), (1, GOLD, 0.15)])}" stroke="{GOLD}" stroke-width="0.6"/>')
    if kind == "angel":
        g.append(f'<path d="M-8,4 C-10,12 -6,16 0,16 C6,16 10,12 8,4Z" fill="{cloth("#ffffff", "#e3dcf2", "#a69ac8")}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
        g.append(hair_back(0, -1, 14, "bob", HAIR_BLOND))
        for k in range(7):
            a = math.radians(200 + k * 23)
            g.append(f'<circle cx="{f(7.4*math.cos(a))}" cy="{f(-1.5 + 7.4*math.sin(a))}" r="2.3" fill="{linear([(0, "#ffe08a"), (1, "#c08a2a")])}" stroke="#9a6a20" stroke-width="0.3"/>')
        g.append(face(0, 0, 13, "front", "down"))
        g.append(hair_front(0, 0, 13, "fringe", HAIR_BLOND))
    elif kind == "eagle":
        fe = linear([(0, "#c89058"), (0.6, "#7a4a26"), (1, "#3a2010")])
        g.append(f'<g transform="scale({flip},1)">')
        # neck and breast feathers
        g.append(f'<path d="M-7,-2 C-9,6 -8,12 -4,16 L6,16 C9,11 9,4 6,-3Z" fill="{fe}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        for yy in (4, 8, 12):
            g.append(f'<path d="M-7,{yy} q1.5,2 3,0 q1.5,2 3,0 q1.5,2 3,0 q1.5,2 3,0 q1.5,2 3,0" fill="none" stroke="#3a2010" stroke-width="0.35" opacity="0.7"/>')
        # head in profile, beak toward +x
        g.append(f'<path d="M-7,-1 C-8,-8 -4,-12 1,-12 C5,-12 8,-10 9,-7 L11,-6 C14,-6 16,-4 16,-1 C16,1 15,3 14,4 C13,2 12,1 10,1 L8,1 C6,3 2,4 -2,3 C-5,3 -7,2 -7,-1Z" fill="{linear([(0, "#fff8ea"), (1, "#d8ccb8")])}" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
        g.append(f'<path d="M8,-7 L11,-6 C14,-6 16,-4 16,-1 C16,1 15,3 14,4 C13,2 12,1 10,1 L8,1 C9,-1 9,-4 8,-7Z" fill="{linear([(0, "#ffe27a"), (1, "#d89a2a")])}" stroke="#8a5a10" stroke-width="0.4"/>')
        g.append('<path d="M9,-1.2 L14,-1.8" stroke="#8a5a10" stroke-width="0.35"/>')
        g.append('<path d="M-6,1 C-3,0 0,-1 3,-0.5 M-6,-3 C-3,-4 -1,-5 1,-5" fill="none" stroke="#a89a88" stroke-width="0.35"/>')
        g.append('<path d="M1,-7.6 C3,-9 5.4,-8.6 6.4,-7" fill="none" stroke="#3a2010" stroke-width="0.9" stroke-linecap="round"/>')
        g.append('<circle cx="3.6" cy="-5.8" r="1.7" fill="#e8a020"/><circle cx="3.9" cy="-5.8" r="0.9" fill="#140a04"/><circle cx="4.3" cy="-6.3" r="0.35" fill="#fff"/>')
        g.append("</g>")
    elif kind == "bull":
        coat = linear([(0, "#b8764a"), (0.6, "#7a4228"), (1, "#3a1a10")])
        g.append(f'<path d="M-9,6 C-10,12 -6,16 0,16 C6,16 10,12 9,6Z" fill="{coat}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        horn = linear([(0, "#fffaf0"), (0.7, "#e0d2b0"), (1, "#5a4a3a")], 0, 0, 1, 0)
        for sg in (-1, 1):
            g.append(f'<path d="M{5*sg},-7 C{11*sg},-8 {15*sg},-11 {15*sg},-17 C{17*sg},-12 {15*sg},-6 {7*sg},-3.6Z" fill="{horn}" stroke="#6a5a40" stroke-width="0.4"/>')
            g.append(f'<path d="M{7*sg},-3 C{12*sg},-4 {15*sg},-2 {16*sg},0 C{13*sg},1.4 {10*sg},1 {7*sg},0Z" fill="#8a4e30" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
            g.append(f'<path d="M{8*sg},-1.8 C{11*sg},-2.2 {13*sg},-1.4 {14.5*sg},-0.3" fill="none" stroke="#e8b090" stroke-width="0.6"/>')
        g.append(f'<path d="M-7.5,-7 C-8,-10 8,-10 7.5,-7 C8,-2 6.6,3 5.6,6 C5,9 -5,9 -5.6,6 C-6.6,3 -8,-2 -7.5,-7Z" fill="{coat}" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
        g.append('<path d="M-3,-8.5 C-2,-6 -1,-6.5 0,-8 C1,-6.5 2,-6 3,-8.5" fill="none" stroke="#2a1208" stroke-width="0.5"/>')
        g.append('<path d="M-6,4 C-6,1.5 6,1.5 6,4 C6.4,8 4,10 0,10 C-4,10 -6.4,8 -6,4Z" fill="#e6b8a0" stroke="#6a3a28" stroke-width="0.4"/>')
        g.append('<ellipse cx="-2.4" cy="6" rx="1.1" ry="0.8" fill="#4a2018"/><ellipse cx="2.4" cy="6" rx="1.1" ry="0.8" fill="#4a2018"/>')
        g.append('<path d="M-2,8.6 Q0,9.4 2,8.6" fill="none" stroke="#6a3a28" stroke-width="0.4"/>')
        for sg in (-1, 1):
            g.append(f'<ellipse cx="{4.2*sg}" cy="-2.6" rx="1.4" ry="1.1" fill="#fff8ee"/><circle cx="{4.0*sg}" cy="-2.5" r="0.8" fill="#1a0e08"/><circle cx="{4.2*sg + 0.3}" cy="-2.8" r="0.25" fill="#fff"/>')
        g.append('<path d="M-5.6,-4.4 Q-4,-5.2 -2.6,-4.2 M5.6,-4.4 Q4,-5.2 2.6,-4.2" fill="none" stroke="#2a1208" stroke-width="0.45"/>')
    else:  # lion
        mane_d = "#8a3a14"
        for ring, (rr, cols) in enumerate(((13, ("#8a3a14", "#b0541c")), (10, ("#c86a22", "#e08a30")))):
            for k in range(18):
                a = math.radians(k * 20 + ring * 10)
                px, py = rr * math.cos(a), 1 + rr * math.sin(a) * 1.05
                tip = (px + 5 * math.cos(a), py + 5 * math.sin(a))
                c = cols[k % 2]
                g.append(f'<path d="M{f(px - 3.4*math.sin(a))},{f(py + 3.4*math.cos(a))} Q{f(tip[0] + 1.2*math.sin(a))},{f(tip[1] - 1.2*math.cos(a))} {f(tip[0])},{f(tip[1])} Q{f(px)},{f(py)} {f(px + 3.4*math.sin(a))},{f(py - 3.4*math.cos(a))}Z" fill="{c}" stroke="{mane_d}" stroke-width="0.3"/>')
        g.append(f'<circle cx="0" cy="1" r="10.5" fill="{radial([(0, "#d87a2a"), (1, "#9a4a18")])}"/>')
        for sg in (-1, 1):
            g.append(f'<circle cx="{6.4*sg}" cy="-6" r="2.4" fill="#e0a050" stroke="#7a3a10" stroke-width="0.4"/><circle cx="{6.4*sg}" cy="-5.8" r="1.2" fill="#9a5a2a"/>')
        g.append(f'<path d="M-6.4,-4 C-7,-8 7,-8 6.4,-4 C7.4,1 6,6 3.4,8.6 C2,10 -2,10 -3.4,8.6 C-6,6 -7.4,1 -6.4,-4Z" fill="{radial([(0, "#ffd88a"), (0.7, "#eaa850"), (1, "#c07a30")], 0.45, 0.4, 0.7)}" stroke="#7a3a10" stroke-width="0.45"/>')
        g.append('<path d="M-3.4,3 C-3.6,6.4 -1.6,8.2 0,8.2 C1.6,8.2 3.6,6.4 3.4,3 C2,2.2 -2,2.2 -3.4,3Z" fill="#fff0d8"/>')
        g.append('<path d="M-1.8,2.4 L1.8,2.4 L0,4.6Z" fill="#4a1e12"/>')
        g.append('<path d="M0,4.6 L0,6 M0,6 Q-1.4,7.2 -2.6,6.4 M0,6 Q1.4,7.2 2.6,6.4" fill="none" stroke="#4a1e12" stroke-width="0.45"/>')
        for sg in (-1, 1):
            g.append(f'<path d="M{1.4*sg},-2.2 Q{3.3*sg},-3.6 {5*sg},-2" fill="#fff4c0" stroke="#3a1a0a" stroke-width="0.45"/>')
            g.append(f'<circle cx="{3.3*sg}" cy="-2.3" r="0.75" fill="#2a1206"/>')
        g.append('<path d="M-1,-4 L0,-1 L1,-4" fill="none" stroke="#a0602a" stroke-width="0.4"/>')
    g.append("</g>")
    out.append("".join(g))
    out.append(cloud(x - 30 * s, y + 21 * s, 60 * s, 8 * s, cl_tones, GOLD, 1, 3 + len(kind), light="#fff6e8", glow_=0.45))
    if reading:
        out.append(book(x, y + 19 * s, 1.05 * s))
    return "".join(out)


# --- light and atmosphere -----------------------------------------------------

def blurred(markup, sd, opacity=1.0):
    """A soft copy of some markup: the glow of a lit thing."""
    return f'<g filter="{blur(sd)}" opacity="{f(opacity)}">{markup}</g>'


def bloom(markup, sd=2.0, opacity=0.8, wide=None, wide_opacity=0.45):
    """Markup over its own blurred copies (a tight and an optional wide one)."""
    out = ""
    if wide:
        out += blurred(markup, wide, wide_opacity)
    return out + blurred(markup, sd, opacity) + markup


def horizon_glow(y, color, strength=0.7, height=70, x0=18, x1=262):
    """Light welling up from behind the horizon."""
    g = linear([(0, color, 0), (0.75, color, strength * 0.6), (1, color, strength)], 0, y - height, 0, y, user=True)
    return f'<rect x="{f(x0)}" y="{f(y - height)}" width="{f(x1 - x0)}" height="{f(height)}" fill="{g}"/>'


def mist(x0, y0, x1, y1, color="#c8c0e8", opacity=0.5, seed=1, bands=4):
    """Soft horizontal banks of mist."""
    rnd = random.Random(seed)
    out = [f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1-x0)}" height="{f(y1-y0)}" fill="{linear([(0, color, 0), (0.5, color, opacity*0.55), (1, color, opacity*0.2)])}"/>']
    for i in range(bands):
        cx = rnd.uniform(x0 + 20, x1 - 20)
        cy = y0 + (y1 - y0) * (0.3 + 0.5 * rnd.random())
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rnd.uniform(40, 80))}" ry="{f(rnd.uniform(3, 6))}" fill="{color}" opacity="{f(opacity*0.6)}" filter="{blur(3)}"/>')
    return "".join(out)


def light_beams(x, y, n, length, color, opacity=0.12, spread=360, rot=0, seed=1, width=(2, 7)):
    """Long soft beams of light across the sky (wide, blurred wedges)."""
    rnd = random.Random(seed)
    out = []
    g = radial([(0, color, opacity), (0.6, color, opacity * 0.5), (1, color, 0)], x, y, length, user=True)
    for i in range(n):
        a = math.radians(rot - spread / 2 + spread * (i + rnd.uniform(0.2, 0.8)) / n)
        w = math.radians(rnd.uniform(*width) / 2)
        p1 = (x + length * math.cos(a - w), y + length * math.sin(a - w))
        p2 = (x + length * math.cos(a + w), y + length * math.sin(a + w))
        out.append(f'<path d="M{f(x)},{f(y)} L{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])}Z" fill="{g}"/>')
    return f'<g filter="{blur(1.5)}">' + "".join(out) + "</g>"


def sun(x, y, r, corona=24, long_rays=28, glow_color="#ffcf6a", disc=None, rim="#e8962a", seed=1, beam_len=220, beams=0.16):
    """A blazing sun: wide glow, long beams, a crown of pointed rays, a
    gradient disc with a bright core."""
    out = [glow(x, y, r * 6, glow_color, 0.45), glow(x, y, r * 2.6, "#fff0b8", 0.75)]
    if long_rays:
        out.append(light_beams(x, y, long_rays, beam_len, "#fff2c8", beams, seed=seed))
    pts_ = []
    if corona:
        for i in range(corona * 2):
            a = math.radians(i * 180 / corona - 90)
            rr = r * (1.62 if i % 4 == 0 else (1.38 if i % 2 == 0 else 1.08))
            pts_.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        cd = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in pts_) + "Z"
        cg = radial([(0, "#fff6c8"), (0.62, "#ffd86a"), (1, "#f0a030")], x, y, r * 1.62, user=True)
        out.append(f'<path d="{cd}" fill="#ffb040" opacity="0.8" filter="{blur(r * 0.12)}"/>')
        out.append(f'<path d="{cd}" fill="{cg}" stroke="{GOLD_DARK}" stroke-width="0.35" stroke-linejoin="round"/>')
    dg = disc or radial([(0, "#ffffff"), (0.35, "#fff4c4"), (0.75, "#ffd45e"), (1, rim)], 0.42, 0.38, 0.62)
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{dg}"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="#fff6d0" stroke-width="0.8" opacity="0.8"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.86)}" fill="none" stroke="{rim}" stroke-width="0.5" opacity="0.5"/>')
    return "".join(out)


def _tongue(x, y, w, h, lean, base=0.35):
    tx, ty = x + lean, y - h
    return (f"M{f(x-w)},{f(y)} C{f(x-w*1.12)},{f(y-h*0.48)} {f(x+lean*0.25-w*0.55)},{f(y-h*0.62)} {f(tx)},{f(ty)} "
            f"C{f(x+lean*0.55+w*0.12)},{f(y-h*0.64)} {f(x+w*1.18)},{f(y-h*0.46)} {f(x+w)},{f(y)} "
            f"C{f(x+w)},{f(y+w*base)} {f(x-w)},{f(y+w*base)} {f(x-w)},{f(y)}Z")


def fire(x, y, w, h, seed=1, n=5, lean=0.0, glow_=True, glow_scale=1.0):
    """A blaze of flickering tongues in four heats, red outside to a white
    core, with its light thrown around it.  (x, y) is the foot of the blaze,
    w its half width, h its height."""
    layers = [(1.0, "#a8180e", "#ff5a1a"), (0.8, "#f05a14", "#ffa02c"), (0.58, "#ffa02a", "#ffe070"), (0.34, "#ffe38a", "#fffcec")]
    out = []
    if glow_:
        out.append(glow_ellipse(x, y - h * 0.4, w * 2.6 * glow_scale, h * 1.15 * glow_scale, "#ff8a2a", 0.55))
    shapes = []
    for li, (k, c0, c1) in enumerate(layers):
        rnd = random.Random(seed * 13 + li)
        m = max(2, n - li)
        body = []
        for i in range(m):
            t = (i + 0.5) / m - 0.5
            tw = w * k * rnd.uniform(0.3, 0.46) * (1.15 if m <= 3 else 1)
            th = h * k * (1.0 - 2.0 * t * t) * rnd.uniform(0.7, 1.0)
            tx = x + t * w * k * 1.55
            ln = (lean + t * 0.35 + rnd.uniform(-0.14, 0.14)) * h * k
            body.append(f'<path d="{_tongue(tx, y - h * 0.05 * li, tw, max(th, h * k * 0.35), ln)}"/>')
        shapes.append((c0, c1, "".join(body), k))
    out.append(f'<g fill="#ff6a1a" filter="{blur(max(1.0, h * 0.1))}" opacity="0.9">{shapes[0][2]}</g>')
    for c0, c1, body, k in shapes:
        g = linear([(0, c1), (0.75, c0), (1, c0)], 0, y - h * k, 0, y, user=True)
        out.append(f'<g fill="{g}">{body}</g>')
    return "".join(out)


def _jag(p0, p1, rnd, depth, disp):
    if depth == 0:
        return [p0, p1]
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy)
    o = rnd.uniform(-disp, disp) * L
    m = (mx - dy / L * o, my + dx / L * o)
    a = _jag(p0, m, rnd, depth - 1, disp)
    b = _jag(m, p1, rnd, depth - 1, disp)
    return a[:-1] + b


def bolt(x0, y0, x1, y1, seed=1, width=2.0, branches=3, color="#bfe2ff", depth=5, disp=0.22):
    """Forked lightning: a jagged main stroke with side branches, a wide cold
    bloom, a bright halo and a white-hot core."""
    rnd = random.Random(seed)
    main = _jag((x0, y0), (x1, y1), rnd, depth, disp)
    paths = [("M" + " L".join(f"{f(a)},{f(b)}" for a, b in main), width)]
    for i in range(branches):
        k = rnd.randint(len(main) // 5, len(main) * 3 // 4)
        px, py = main[k]
        ang = math.atan2(y1 - y0, x1 - x0) + rnd.choice((-1, 1)) * rnd.uniform(0.5, 1.0)
        L = math.hypot(x1 - x0, y1 - y0) * rnd.uniform(0.2, 0.38)
        br = _jag((px, py), (px + L * math.cos(ang), py + L * math.sin(ang)), rnd, depth - 2, disp * 1.2)
        paths.append(("M" + " L".join(f"{f(a)},{f(b)}" for a, b in br), width * 0.5))
    out = [glow(x1, y1, 40, color, 0.55), glow(x0, y0, 22, color, 0.4)]
    wide = "".join(f'<path d="{d}" stroke-width="{f(w*6)}"/>' for d, w in paths)
    out.append(f'<g fill="none" stroke="{color}" stroke-linejoin="round" stroke-linecap="round" opacity="0.55" filter="{blur(5)}">{wide}</g>')
    mid = "".join(f'<path d="{d}" stroke-width="{f(w*2.6)}"/>' for d, w in paths)
    out.append(f'<g fill="none" stroke="#dff2ff" stroke-linejoin="round" stroke-linecap="round" opacity="0.9" filter="{blur(1.3)}">{mid}</g>')
    core = "".join(f'<path d="{d}" stroke-width="{f(w)}"/>' for d, w in paths)
    out.append(f'<g fill="none" stroke="#ffffff" stroke-linejoin="miter" stroke-linecap="round">{core}</g>')
    return "".join(out)


def embers(seed, x0, y0, x1, y1, n=20, color=FLAME_LIGHT, rmax=1.3, avoid=None):
    """Glowing sparks: bright dots with a soft shared halo."""
    rnd = random.Random(seed)
    dots_ = []
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        r = 0.35 + rnd.random() ** 2 * rmax
        dots_.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" opacity="{f(0.55 + 0.45 * rnd.random())}"/>')
    body = "".join(dots_)
    return f'<g fill="{color}" filter="{blur(1.6)}" opacity="0.9">{body}</g><g fill="#fff8e0">{body}</g>'


def debris(seed, x0, y0, x1, y1, n=10, avoid=None, fill=None, streak=True):
    """Falling chunks of masonry with short motion streaks above them."""
    rnd = random.Random(seed)
    fill = fill or linear([(0, "#b8a0a0"), (1, "#4a3440")])
    out = []
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        w, h = rnd.uniform(3, 6.5), rnd.uniform(2, 4)
        rot = rnd.uniform(0, 90)
        if streak:
            for k in (-1, 1):
                out.append(f'<rect x="{f(x + k * w * 0.3 - 0.25)}" y="{f(y - 10 - rnd.uniform(0, 6))}" width="0.5" height="{f(rnd.uniform(5, 9))}" fill="#e8d8f0" opacity="0.3"/>')
        out.append(f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">'
                   f'<path d="M{f(-w/2)},{f(-h/2)} L{f(w/2)},{f(-h/2 + 0.6)} L{f(w/2 - 0.4)},{f(h/2)} L{f(-w/2 + 0.5)},{f(h/2 - 0.3)}Z" fill="{fill}" stroke="{GOLD_DARK}" stroke-width="0.4"/>'
                   f'<rect x="{f(-w/2)}" y="{f(-h/2)}" width="{f(w)}" height="0.7" fill="{FLAME_LIGHT}" opacity="0.7"/></g>')
    return "".join(out)


def rim_light(d, color, side="left", width=2.4, opacity=0.85):
    """A thin band of light inside the edge of a shape, on one side only."""
    if side == "left":
        g = linear([(0, color, opacity), (0.35, color, 0), (1, color, 0)], 0, 0, 1, 0)
    elif side == "right":
        g = linear([(0, color, 0), (0.65, color, 0), (1, color, opacity)], 0, 0, 1, 0)
    elif side == "top":
        g = linear([(0, color, opacity), (0.35, color, 0), (1, color, 0)])
    else:
        g = linear([(0, color, 0), (0.65, color, 0), (1, color, opacity)])
    c = clip(f'<path d="{d}"/>')
    return f'<path d="{d}" fill="none" stroke="{g}" stroke-width="{f(width)}" clip-path="{c}"/>'


def shade(d, side="right", strength=0.4, color="#120a28", reach=0.6):
    """Darken one side of a shape: turns a flat fill into a rounded one."""
    if side == "right":
        g = linear([(0, color, 0), (1 - reach, color, 0), (1, color, strength)], 0, 0, 1, 0)
    elif side == "left":
        g = linear([(0, color, strength), (reach, color, 0), (1, color, 0)], 0, 0, 1, 0)
    elif side == "bottom":
        g = linear([(0, color, 0), (1 - reach, color, 0), (1, color, strength)])
    else:
        g = linear([(0, color, strength), (reach, color, 0), (1, color, 0)])
    return f'<path d="{d}" fill="{g}"/>'


def soft(d, color, width, opacity, sd, cp=None):
    """A blurred stroke (a valley of shadow or a ridge of light), clipped to
    the clip path `cp` if one is given."""
    s = f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round" opacity="{f(opacity)}" filter="{blur_u(sd)}"/>'
    return f'<g clip-path="{cp}">{s}</g>' if cp else s


def hanging_folds(folds, lit, dark, dark_k):
    """Folds of cloth, each (path of its lit ridge, width, light, how far to
    the right its valley of shadow lies): the ridge in `lit`, the valley in
    `dark` at `dark_k` opacity beside and a little below it."""
    out = []
    for d_, w, k, dv in folds:
        out.append(soft(d_, lit, w, k, w * 0.42))
        out.append(f'<g transform="translate({f(dv)},1.4)">{soft(d_, dark, w * 1.25, dark_k, w * 0.55)}</g>')
    return "".join(out)


def drape(d, dark="#3a2a4a", light="#ffffff", width=1.6, opacity=0.5, dx=0.9):
    """Folds of cloth: a soft shadowed valley with a thin lit ridge beside it."""
    return (f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="{f(width)}" stroke-linecap="round" opacity="{f(opacity)}" filter="{blur(width * 0.45)}"/>'
            f'<path d="{d}" fill="none" stroke="{light}" stroke-width="{f(width * 0.35)}" stroke-linecap="round" opacity="{f(opacity * 0.9)}" transform="translate({f(dx)},0)"/>')


def texture(d, seed, x0, y0, x1, y1, n=120, light="#ffffff", dark="#000000", opacity=0.25, strokes=True):
    """Speckle and short strokes inside a shape: stone, earth, bark."""
    rnd = random.Random(seed)
    c = clip(f'<path d="{d}"/>')
    out = []
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        col = light if rnd.random() < 0.45 else dark
        op = opacity * rnd.uniform(0.4, 1)
        if strokes and rnd.random() < 0.55:
            L = rnd.uniform(1.5, 4.5)
            a = rnd.uniform(-0.35, 0.35)
            out.append(f'<path d="M{f(x)},{f(y)} l{f(L*math.cos(a))},{f(L*math.sin(a))}" stroke="{col}" stroke-width="0.45" stroke-linecap="round" opacity="{f(op)}"/>')
        else:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rnd.uniform(0.3, 0.8))}" fill="{col}" opacity="{f(op)}"/>')
    return f'<g clip-path="{c}">' + "".join(out) + "</g>"


def ground(d, top, bottom, seed=1, box=(18, 200, 262, 342), rim=None, rim_d=None, hatch_color=None, n=160, opacity=0.22):
    """Earth or rock: a graded fill, a hatch, speckles and a lit top edge."""
    x0, y0, x1, y1 = box
    out = [f'<path d="{d}" fill="{linear([(0, top), (1, bottom)], 0, y0, 0, y1, user=True)}"/>']
    if hatch_color:
        out.append(f'<path d="{d}" fill="{hatch(hatch_color, 2.6, 0.4, -25, 0.5)}" opacity="0.35"/>')
    out.append(texture(d, seed, x0, y0, x1, y1, n, "#ffffff", "#000000", opacity))
    if rim and rim_d:
        out.append(f'<path d="{rim_d}" fill="none" stroke="{rim}" stroke-width="2.4" opacity="0.3" filter="{blur(1.2)}"/>')
        out.append(f'<path d="{rim_d}" fill="none" stroke="{rim}" stroke-width="0.7" opacity="0.8"/>')
    return "".join(out)


def cast_shadow(x, y, rx, ry, opacity=0.5, color="#05040c"):
    return f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{color}" opacity="{f(opacity)}" filter="{blur(max(1, ry * 0.6))}"/>'


def _catmull(points):
    """Smooth path segments (cubic) through the points, without the initial M."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(out)


def taper_path(points, widths, convex=False):
    """Outline of a limb that runs through `points` with the given widths:
    smooth sides and notched ends that tuck under what they join, or, with
    `convex`, rounded ends."""
    normals = _normals(points)
    left = [(p[0] + nx * w / 2, p[1] + ny * w / 2) for p, (nx, ny), w in zip(points, normals, widths)]
    right = [(p[0] - nx * w / 2, p[1] - ny * w / 2) for p, (nx, ny), w in zip(points, normals, widths)]
    r_end = widths[-1] / 2
    r_start = widths[0] / 2
    d = f"M{f(left[0][0])},{f(left[0][1])} " + _catmull(left)
    sw = 0 if convex else 1
    d += f" A{f(r_end)},{f(r_end)} 0 0 {sw} {f(right[-1][0])},{f(right[-1][1])} "
    d += _catmull(right[::-1])
    d += f" A{f(r_start)},{f(r_start)} 0 0 {sw} {f(left[0][0])},{f(left[0][1])}Z"
    return d


def taper(points, widths, fill, line=GOLD_DARK, lw=0.5, light=None, light_side="left", shade_side="right", shade_k=0.3):
    """A shaped limb: tapered outline, rounded with shade and an optional rim of light."""
    d = taper_path(points, widths)
    out = [shape(d, fill, line, lw)]
    if shade_side:
        out.append(shade(d, shade_side, shade_k, "#2a1430", 0.55))
    if light:
        out.append(rim_light(d, light, light_side, 1.8, 0.8))
    return "".join(out)


# --- shaped limbs and hands -----------------------------------------------------

def tangents(points):
    """Unit direction of a path at each of its points (central differences)."""
    n = len(points)
    out = []
    for i in range(n):
        a = points[max(0, i - 1)]
        b = points[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        out.append((dx / L, dy / L))
    return out


def _normals(points):
    return [(-ty, tx) for tx, ty in tangents(points)]


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def _offset(points, offs):
    return [(p[0] + nx * o, p[1] + ny * o) for p, (nx, ny), o in zip(points, _normals(points), offs)]


def lit_side(points, light):
    """+1 if the left normal of the centre line faces the light, else -1."""
    s = sum(nx * light[0] + ny * light[1] for nx, ny in _normals(points))
    return 1 if s >= 0 else -1


def form_shade(points, widths, d=None, light=(-0.7, -0.7), dark="#3a1620", lit="#ffffff",
               k_dark=0.32, k_lit=0.45, side=None):
    """Shading that follows a limb: a soft core shadow along the side away from
    the light and a thin highlight along the lit side, clipped to the limb."""
    d = d or taper_path(points, widths, True)
    sg = side or lit_side(points, light)
    mw = sum(widths) / len(widths)
    sh = _offset(points, [-sg * w * 0.34 for w in widths])
    hi = _offset(points, [sg * w * 0.24 for w in widths])
    c = clip(f'<path d="{d}"/>')
    out = [f'<g clip-path="{c}">']
    out.append(f'<path d="{taper_path(sh, [w * 0.62 for w in widths], True)}" fill="{dark}" opacity="{f(k_dark)}" filter="{blur(max(0.35, mw * 0.16))}"/>')
    if lit and k_lit:
        out.append(f'<path d="{taper_path(hi, [w * 0.2 for w in widths], True)}" fill="{lit}" opacity="{f(k_lit)}" filter="{blur(max(0.25, mw * 0.08))}"/>')
    out.append("</g>")
    return "".join(out)


def skin_lit_left():
    """Skin lit from the left, for hands drawn from the front."""
    return linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)


def front_fist(gx, top, back="#e8b898"):
    """A right fist round an upright rod (a grip, a wand, a sceptre) seen
    from the front, the rod at x = gx and the top finger at y = top: the back
    of the hand rising from the wrist on the left in the colour `back`, four
    fingers wrapped across the rod one above the other with their knuckles
    on the left, and the thumb laid over the first two. Lit from the left."""
    sk = skin_lit_left()
    st = f'stroke="{SKIN_LINE}" stroke-width="0.32" stroke-linejoin="round"'
    crease = "#a06a52"
    out = []
    # the back of the hand, turned to the left and half hidden
    out.append(f'<path d="M{f(gx - 8.6)},{f(top + 13.4)} C{f(gx - 9)},{f(top + 9)} {f(gx - 8.4)},{f(top + 4)} {f(gx - 6.4)},{f(top + 0.8)} '
               f'L{f(gx - 3)},{f(top + 0.6)} L{f(gx - 3)},{f(top + 10.6)} C{f(gx - 4.4)},{f(top + 12.6)} {f(gx - 6.4)},{f(top + 13.8)} {f(gx - 8.6)},{f(top + 13.4)}Z" '
               f'fill="{linear([(0, back), (1, SKIN_SHADE)], 0, 0, 1, 0)}" {st}/>')
    # the fingers, the little one lowest and shortest, drawn upward so each
    # lies a little over the one below
    for i in (3, 2, 1, 0):
        y = top + i * 2.55
        h = 2.8 - i * 0.12
        xl = gx - 6.2 + i * 0.35
        xr = gx + 4.6 - i * 0.55
        fd = (f"M{f(xl + 1.4)},{f(y)} L{f(xr - 1.3)},{f(y + 0.1)} C{f(xr + 0.3)},{f(y + 0.1)} {f(xr + 0.4)},{f(y + h)} {f(xr - 1.2)},{f(y + h)} "
              f"L{f(xl + 1.4)},{f(y + h + 0.1)} C{f(xl - 0.5)},{f(y + h + 0.1)} {f(xl - 0.5)},{f(y)} {f(xl + 1.4)},{f(y)}Z")
        out.append(f'<path d="{fd}" fill="{sk}" {st}/>')
        # the knuckle catching the light, the middle joint as a crease
        out.append(f'<ellipse cx="{f(xl + 1.3)}" cy="{f(y + 0.9)}" rx="1" ry="0.6" fill="#fff4e8" opacity="0.7"/>')
        out.append(f'<path d="M{f(gx - 0.6 - i * 0.2)},{f(y + 0.5)} l0.2,{f(h - 1)}" stroke="{crease}" stroke-width="0.25" opacity="0.7"/>')
        out.append(f'<path d="M{f(xr - 0.9)},{f(y + h - 0.2)} l-1.6,0" stroke="{crease}" stroke-width="0.2" opacity="0.55"/>')
    # the thumb, from the heel of the hand across the first two fingers
    td = taper_path([(gx - 6.6, top + 8.2), (gx - 3.2, top + 4.6), (gx + 1.6, top + 2.4)], [3.2, 2.7, 2.2], True)
    out.append(f'<path d="{td}" fill="{linear([(0, "#fde8d6"), (1, SKIN)], 0, 0, 1, 0)}" {st}/>')
    out.append(f'<ellipse cx="{f(gx + 1.2)}" cy="{f(top + 2.2)}" rx="1.1" ry="0.7" fill="#fff6ee" opacity="0.85" transform="rotate(-24 {f(gx + 1.2)} {f(top + 2.2)})"/>')
    out.append(f'<path d="M{f(gx - 2.4)},{f(top + 3.6)} l0.6,1.4" stroke="{crease}" stroke-width="0.22" opacity="0.6"/>')
    return "".join(out)


def curve_points(points, n):
    """n + 1 points along the smooth curve through `points`."""
    out = []
    m = len(points) - 1
    for k in range(n + 1):
        u = k / n * m
        i = min(m - 1, int(u))
        t = u - i
        p0 = points[max(0, i - 1)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(m, i + 2)]
        out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    return out


def feather(b, ang, L, w, fill, edge, lit_edge, light=None, lit_k=None):
    """One feather from its root b, pointing at `ang` degrees, L long and w
    wide: a rounded vane to a soft point, the shaft down its middle, and the
    edge caught by the light: the edge turned toward `light`, or the upper
    edge if no light is given; `lit_k` the strength of that edge light.
    Returns the markup and the outline."""
    u = (math.cos(math.radians(ang)), math.sin(math.radians(ang)))
    n = (-u[1], u[0])
    if (n[1] > 0) if light is None else (n[0] * light[0] + n[1] * light[1] < 0):
        n = (-n[0], -n[1])          # n: the side of the feather the light falls on

    def P(a, c):
        return (b[0] + u[0] * a + n[0] * c, b[1] + u[1] * a + n[1] * c)
    t = P(L, -w * 0.08)
    c1, c2 = P(L * 0.3, w * 0.62), P(L * 0.86, w * 0.5)
    c3, c4 = P(L * 0.86, -w * 0.55), P(L * 0.3, -w * 0.6)
    d = (f"M{f(b[0])},{f(b[1])} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(t[0])},{f(t[1])} "
         f"C{f(c3[0])},{f(c3[1])} {f(c4[0])},{f(c4[1])} {f(b[0])},{f(b[1])}Z")
    e1, e2, e3 = P(L * 0.15, w * 0.36), P(L * 0.6, w * 0.4), P(L * 0.92, w * 0.12)
    s0, s1 = P(L * 0.05, 0), P(L * 0.8, -w * 0.04)
    if lit_k is None:
        edge_w, edge_k, shaft_w, shaft_k = max(0.5, w * 0.14), 0.7, 0.3, 0.45
    else:
        edge_w, edge_k, shaft_w, shaft_k = max(0.5, min(1.6, w * 0.12)), lit_k, 0.35, lit_k * 0.6
    return (f'<path d="{d}" fill="{fill}" stroke="{edge}" stroke-width="0.35" stroke-linejoin="round"/>'
            f'<path d="M{f(e1[0])},{f(e1[1])} Q{f(e2[0])},{f(e2[1])} {f(e3[0])},{f(e3[1])}" fill="none" stroke="{lit_edge}" stroke-width="{f(edge_w)}" stroke-linecap="round" opacity="{f(edge_k)}"/>'
            f'<path d="M{f(s0[0])},{f(s0[1])} L{f(s1[0])},{f(s1[1])}" stroke="{lit_edge}" stroke-width="{f(shaft_w)}" opacity="{f(shaft_k)}"/>'), d


def feather_rows(rows, at, outward, edge, lit_edge, light, lit_k, wiggle=1.4):
    """The rows of feathers of a wing whose arm runs along at(t), t from the
    root (0) to the bend (1); each row (count, first and last place on the
    arm, length at the root end and at the bend and how late it shortens,
    angle out from straight down at the two ends and how late it turns,
    width, fill, how far below the arm the roots sit), the first row the
    long flight feathers.  `outward` 1 for a wing opening to the right, -1
    to the left; `light` a direction, or a function of the feather's root
    giving one.  Each feather differs a little from its neighbours, so the
    rows do not fall like ruled lines.  Returns the rows' markup, every
    feather's outline and the tips of the flight feathers."""
    feathers, outlines, tips = [], [], []
    for r, (n_, t0, t1, L0, L1, p, a0, a1, q, w, fill, dn) in enumerate(rows):
        row = []
        for i in range(n_ - 1, -1, -1):
            t = t0 + (t1 - t0) * i / (n_ - 1)
            bx, by = at(t)
            a_ = a0 + (a1 - a0) * t ** q + wiggle * math.sin(i * 2.3 + n_)
            ang = 90 - a_ if outward > 0 else 90 + a_
            L = (L0 + (L1 - L0) * t ** p) * (1 + 0.035 * math.sin(i * 1.7 + 0.6 * n_))
            if r == 0:
                tips.append((bx + math.cos(math.radians(ang)) * L * 0.92, by + math.sin(math.radians(ang)) * L * 0.92))
            lv = light(bx, by) if callable(light) else light
            m, d = feather((bx, by + dn), ang, L, w, fill, edge, lit_edge, lv, lit_k)
            row.append(m)
            outlines.append(d)
        feathers.append("".join(row))
    return feathers, outlines, tips


def hand_shaped(x, y, rot=0, s=1.0, pose="open", fill=None, line=SKIN_LINE, mirror=False, lw=0.32):
    """A hand with its wrist at (x, y), fingers toward +y before rotation and
    the thumb on the +x side (mirror puts it on the other side).

    pose: 'open' relaxed flat hand, 'grip' a fist round a rod that crosses the
    hand along x about 6 units below the wrist, 'cup' fingers curled under
    something held from below, 'point' index finger out."""
    fill = fill or linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    crease = "#a06a52"
    sx = -1 if mirror else 1
    g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s * sx)},{f(s)})">']
    st = f'stroke="{line}" stroke-width="{f(lw / s)}" stroke-linejoin="round"'
    if pose == "grip":
        palm = ("M-1.8,0 C-2.3,1.8 -2.7,3.6 -2.8,5.2 C-3,7 -2.2,8.6 -0.4,8.7 C1.4,8.8 2.6,7.8 2.8,6.2 "
                "C2.9,4.6 2.5,2.4 1.8,0Z")
        g.append(f'<path d="{palm}" fill="{fill}" {st}/>')
        g.append(f'<path d="M-2.6,5.3 C-1.4,4.8 0.8,4.8 2.7,5.4" fill="none" stroke="{crease}" stroke-width="{f(0.26 / s)}" opacity="0.8"/>')
        for xx in (-1.3, 0.0, 1.3):
            g.append(f'<path d="M{f(xx)},5.3 C{f(xx - 0.2)},6.6 {f(xx - 0.1)},7.6 {f(xx + 0.1)},8.5" fill="none" stroke="{crease}" stroke-width="{f(0.24 / s)}" opacity="0.75"/>')
        g.append(f'<path d="M-2.6,6.9 C-1.2,7.3 0.6,7.3 2.6,6.8" fill="none" stroke="{crease}" stroke-width="{f(0.2 / s)}" opacity="0.45"/>')
        thumb = "M1.7,1.6 C3.3,2.6 3.7,4.6 2.6,6.1 C1.9,7 0.7,7.2 0.1,6.6 C0.9,5.9 1.9,5 1.8,3.6Z"
        g.append(f'<path d="{thumb}" fill="{fill}" {st}/>')
        g.append(f'<path d="M0.3,6.5 C0.7,6.2 1.0,6.2 1.2,6.4" fill="none" stroke="{crease}" stroke-width="{f(0.2 / s)}"/>')
    elif pose == "cup":
        palm = ("M-1.8,0 C-2.4,1.8 -2.8,3.8 -2.8,5.6 C-2.8,7.2 -2.0,8.0 -1.2,7.6 C-0.6,8.4 0.6,8.4 1.0,7.7 "
                "C1.6,8.2 2.6,7.8 2.7,6.6 C2.9,4.6 2.5,2.4 1.8,0Z")
        g.append(f'<path d="{palm}" fill="{fill}" {st}/>')
        for xx in (-1.2, 1.0):
            g.append(f'<path d="M{f(xx)},5.6 L{f(xx + 0.05)},7.7" fill="none" stroke="{crease}" stroke-width="{f(0.24 / s)}" opacity="0.75"/>')
        g.append(f'<path d="M-2.6,5.6 C-1.4,5.2 0.8,5.2 2.6,5.7" fill="none" stroke="{crease}" stroke-width="{f(0.24 / s)}" opacity="0.7"/>')
        thumb = "M1.7,1.2 C3.0,2.0 3.8,3.4 3.9,4.8 C4.0,5.7 3.3,6.0 2.9,5.4 C2.7,4.4 2.3,3.7 1.6,3.2Z"
        g.append(f'<path d="{thumb}" fill="{fill}" {st}/>')
    elif pose == "point":
        palm = ("M-1.8,0 C-2.4,1.8 -2.8,3.8 -2.7,5.6 C-2.7,7.2 -1.6,7.8 -0.6,7.2 L-0.1,7.2 "
                "L0.4,11.4 C0.5,12.2 1.7,12.2 1.8,11.4 L2.1,6.2 C2.5,4.4 2.4,2.4 1.8,0Z")
        g.append(f'<path d="{palm}" fill="{fill}" {st}/>')
        g.append(f'<path d="M-2.4,5.6 C-1.4,5.2 -0.4,5.4 0.3,5.9" fill="none" stroke="{crease}" stroke-width="{f(0.24 / s)}" opacity="0.75"/>')
        thumb = "M1.7,1.6 C3.2,2.6 3.5,4.4 2.6,5.6 C2.1,6.2 1.3,6.0 1.4,5.2 C1.8,4.4 1.9,3.4 1.6,2.8Z"
        g.append(f'<path d="{thumb}" fill="{fill}" {st}/>')
    else:  # open
        # four fingers fanning a little from the knuckles, each its own shape
        for fx_, L_, a_ in ((-1.75, 3.5, -7), (-0.6, 4.4, -2.5), (0.6, 4.8, 1.5), (1.72, 4.3, 5.5)):
            a = math.radians(a_)
            tip = (fx_ + math.sin(a) * L_ * -1, 5.0 + math.cos(a) * L_)
            mid = ((fx_ + tip[0]) / 2, (5.0 + tip[1]) / 2)
            fd = taper_path([(fx_, 4.6), mid, tip], [1.32, 1.22, 1.05], True)
            g.append(f'<path d="{fd}" fill="{fill}" {st}/>')
            kn = (fx_ + (tip[0] - fx_) * 0.55, 5.0 + (tip[1] - 5.0) * 0.55)
            g.append(f'<path d="M{f(kn[0] - 0.45)},{f(kn[1])} l0.9,0.05" stroke="{crease}" stroke-width="{f(0.18 / s)}" opacity="0.55"/>')
        palm = ("M-1.8,0 C-2.2,1.8 -2.5,3.4 -2.45,4.9 C-2.0,5.6 -0.8,5.9 0.2,5.9 C1.2,5.9 2.1,5.6 2.45,5.0 "
                "L2.3,3.6 C2.3,2.4 2.1,1.2 1.8,0Z")
        g.append(f'<path d="{palm}" fill="{fill}" {st}/>')
        g.append(f'<path d="M-2.2,5.2 C-1.2,4.7 0.6,4.7 2.2,5.1" fill="none" stroke="{crease}" stroke-width="{f(0.2 / s)}" opacity="0.45"/>')
        thumb = "M1.5,1.2 C2.7,2.0 3.5,3.4 3.7,5.0 C3.8,6.0 3.2,6.6 2.7,6.1 C2.4,5.0 2.1,4.2 1.5,3.6Z"
        g.append(f'<path d="{thumb}" fill="{fill}" {st}/>')
    g.append("</g>")
    return "".join(g)


def sleeve_frame(S, E, W_, w, t, k, shoulder=1.2, upper=1.04):
    """The centre line and widths of a sleeve round an arm from shoulder S
    through elbow E toward wrist W_ (w the arm's width): from the shoulder
    to the fraction `t` of the forearm, `k` times as full as the arm, the
    biceps' swell followed on the inner side of the bend."""
    ux, uy = E[0] - S[0], E[1] - S[1]
    vx, vy = W_[0] - E[0], W_[1] - E[1]
    inner = 1 if ux * vy - uy * vx > 0 else -1
    Lu = math.hypot(ux, uy) or 1
    nu = (-uy / Lu, ux / Lu)
    u1 = _lerp(S, E, 0.42)
    u1 = (u1[0] + nu[0] * inner * w * 0.06, u1[1] + nu[1] * inner * w * 0.06)
    end = _lerp(E, W_, t * 0.92)
    sp = [S, u1, E, _lerp(E, end, 0.5), end]
    sw = [w * shoulder * k, w * upper * k, w * 0.86 * k, w * (0.82 - 0.1 * t) * k, w * (0.76 - 0.12 * t) * k]
    return sp, sw


def arm(shoulder, elbow, wrist, w=6.0, fill=None, line=SKIN_LINE, lw=0.45, light=(-0.7, -0.7),
        rim=None, sleeve=None, sleeve_to=1.0, sleeve_k=1.35, sleeve_line=GOLD_DARK, cuff=None,
        bell=0.0, bell_inside="#5a4a6a", sleeve_light=None, hand_pose="open", hand_s=None,
        hand_bend=0.0, hand_mirror=False, hand_fill=None, hand_=True, dark="#4a1e22", hand_rot=None):
    """A modelled arm: rounded shoulder, upper arm narrowing to the elbow, the
    forearm swelling below it and tapering to a slim wrist, and a hand.

    w is the upper-arm width.  `sleeve` (a fill) clothes the arm from the
    shoulder to `sleeve_to` along the forearm (0 elbow, 1 wrist); `bell` lets a
    wide sleeve hang open below the forearm by that much; `cuff` draws a band at
    the sleeve's end.  `light` is the direction the light comes from."""
    S, E, W_ = shoulder, elbow, wrist
    fill = fill or linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    # bend: which side of the arm is the inside of the elbow
    ux, uy = E[0] - S[0], E[1] - S[1]
    vx, vy = W_[0] - E[0], W_[1] - E[1]
    cross = ux * vy - uy * vx
    Lu = math.hypot(ux, uy) or 1
    Lv = math.hypot(vx, vy) or 1
    nu = (-uy / Lu, ux / Lu)
    nv = (-vy / Lv, vx / Lv)
    inner = 1 if cross > 0 else -1   # left normal (+) is the inner side when the arm turns left
    # the muscles: the biceps bulges on the inside of the upper arm, the
    # forearm swells on the outside just below the elbow
    u1 = _lerp(S, E, 0.42)
    u1 = (u1[0] + nu[0] * inner * w * 0.06, u1[1] + nu[1] * inner * w * 0.06)
    f1 = _lerp(E, W_, 0.3)
    f1 = (f1[0] - nv[0] * inner * w * 0.05, f1[1] - nv[1] * inner * w * 0.05)
    f2 = _lerp(E, W_, 0.7)
    pts_ = [S, u1, E, f1, f2, W_]
    wid = [w * 1.12, w * 0.98, w * 0.74, w * 0.84, w * 0.66, w * 0.52]
    d = taper_path(pts_, wid, True)
    out = [shape(d, fill, line, lw)]
    out.append(form_shade(pts_, wid, d, light, dark, "#fff6ea", 0.34, 0.5))
    if rim:
        sg = lit_side(pts_, light)
        rl = _offset(pts_, [sg * x * 0.42 for x in wid])
        c = clip(f'<path d="{d}"/>')
        out.append(f'<g clip-path="{c}"><path d="{taper_path(rl, [x * 0.16 for x in wid], True)}" fill="{rim}" opacity="0.85"/></g>')
    # the crease inside the elbow and the point of the elbow outside
    ci = (E[0] + (nu[0] + nv[0]) * 0.5 * inner * w * 0.22, E[1] + (nu[1] + nv[1]) * 0.5 * inner * w * 0.22)
    out.append(f'<path d="M{f(ci[0] - (ux / Lu) * w * 0.3)},{f(ci[1] - (uy / Lu) * w * 0.3)} Q{f(ci[0] + inner * (nu[0] + nv[0]) * w * 0.1)},{f(ci[1] + inner * (nu[1] + nv[1]) * w * 0.1)} {f(ci[0] + (vx / Lv) * w * 0.3)},{f(ci[1] + (vy / Lv) * w * 0.3)}" '
               f'fill="none" stroke="{line}" stroke-width="0.35" stroke-linecap="round" opacity="0.55"/>')
    # the hand
    hand_markup = ""
    if hand_:
        ang = math.degrees(math.atan2(vy, vx)) - 90 + hand_bend if hand_rot is None else hand_rot
        hs = hand_s or w * 0.26
        hand_markup = hand_shaped(W_[0], W_[1], ang, hs, hand_pose, hand_fill, line, hand_mirror)
    if sleeve:
        t = max(0.0, min(1.0, sleeve_to))
        wk = sleeve_k
        sp, sw = sleeve_frame(S, E, W_, w, t, wk)
        end = sp[-1]
        sw[-1] += bell * 0.5
        sd = taper_path(sp, sw, True)
        if bell:
            # the open sleeve hangs below the forearm: a rounded lobe sagging
            # from the elbow to the lowest corner of its mouth
            lowside = 1 if nv[1] > 0 else -1
            hm = sw[-1] * 0.5
            mb = (end[0] + nv[0] * lowside * hm, end[1] + nv[1] * lowside * hm)
            mt = (end[0] - nv[0] * lowside * hm, end[1] - nv[1] * lowside * hm)
            eb = (E[0] + nu[0] * lowside * sw[2] * 0.45 - (ux / Lu) * sw[2] * 0.6, E[1] + abs(nu[1]) * sw[2] * 0.45 - (uy / Lu) * sw[2] * 0.6)
            tip = (mb[0] + (vx / Lv) * bell * 0.12, mb[1] + bell)
            c1 = (eb[0], eb[1] + bell * 0.9)
            c2 = (tip[0] - (vx / Lv) * bell * 0.6, tip[1] + bell * 0.08)
            lobe = (f"M{f(eb[0])},{f(eb[1])} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(tip[0])},{f(tip[1])} "
                    f"Q{f(mb[0] + (vx / Lv) * bell * 0.1)},{f(mb[1] + bell * 0.4)} {f(mb[0])},{f(mb[1])} L{f(mt[0])},{f(mt[1])} L{f(E[0])},{f(E[1])}Z")
            out.append(shape(lobe, sleeve, sleeve_line, lw))
            out.append(shade(lobe, "bottom", 0.32, "#1a1030", 0.7))
            out.append(drape(f"M{f(_lerp(eb, mb, 0.35)[0])},{f(_lerp(eb, mb, 0.35)[1])} Q{f(_lerp(c1, c2, 0.5)[0])},{f(_lerp(c1, c2, 0.5)[1] - bell * 0.2)} {f(_lerp(c2, tip, 0.6)[0])},{f(_lerp(c2, tip, 0.6)[1] - bell * 0.1)}",
                             "#2a1a3a", "#ffffff", max(0.8, w * 0.2), 0.45, 0.4))
            # the shadowed inside showing at the mouth, below the wrist
            mo = (f"M{f(end[0])},{f(end[1])} Q{f(tip[0] - (vx / Lv) * 1.5)},{f(_lerp(end, tip, 0.5)[1])} {f(tip[0])},{f(tip[1] - 0.6)} "
                  f"Q{f(mb[0] + (vx / Lv) * 0.4)},{f(_lerp(mb, tip, 0.4)[1])} {f(mb[0])},{f(mb[1])}Z")
            out.append(f'<path d="{mo}" fill="{bell_inside}" opacity="0.8"/>')
        out.append(shape(sd, sleeve, sleeve_line, lw))
        out.append(form_shade(sp, sw, sd, light, "#2a1a3a", "#ffffff", 0.3, 0.55))
        if sleeve_light:
            sg = lit_side(sp, light)
            rl = _offset(sp, [sg * x * 0.42 for x in sw])
            c = clip(f'<path d="{sd}"/>')
            out.append(f'<g clip-path="{c}"><path d="{taper_path(rl, [x * 0.16 for x in sw], True)}" fill="{sleeve_light}" opacity="0.8" filter="{blur(0.4)}"/></g>')
        # folds gathering in the crook of the elbow
        c = clip(f'<path d="{sd}"/>')
        na = (nu[0] + nv[0], nu[1] + nv[1])
        La = math.hypot(*na) or 1
        na = (na[0] / La, na[1] / La)
        da = (ux / Lu + vx / Lv, uy / Lu + vy / Lv)
        La = math.hypot(*da) or 1
        da = (da[0] / La, da[1] / La)
        r = w * wk * 0.5
        fl = []
        for k in (-1.0, 0.0, 1.0):
            p0 = (E[0] + na[0] * inner * r * 0.95 + da[0] * k * r * 0.35, E[1] + na[1] * inner * r * 0.95 + da[1] * k * r * 0.35)
            p1 = (E[0] - na[0] * inner * r * 0.2 + da[0] * k * r * 1.3, E[1] - na[1] * inner * r * 0.2 + da[1] * k * r * 1.3)
            cm = (E[0] + na[0] * inner * r * 0.3 + da[0] * k * r * 0.5, E[1] + na[1] * inner * r * 0.3 + da[1] * k * r * 0.5)
            fl.append(f"M{f(p0[0])},{f(p0[1])} Q{f(cm[0])},{f(cm[1])} {f(p1[0])},{f(p1[1])}")
        out.append(f'<g clip-path="{c}">{drape(" ".join(fl), "#3a2a4a", "#ffffff", max(0.7, w * 0.16), 0.45, 0.35)}</g>')
        if cuff:
            a = (end[0] + nv[0] * sw[-1] * 0.5, end[1] + nv[1] * sw[-1] * 0.5)
            b = (end[0] - nv[0] * sw[-1] * 0.5, end[1] - nv[1] * sw[-1] * 0.5)
            out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{GOLD_DEEP}" stroke-width="{f(w * 0.34)}" stroke-linecap="round"/>')
            out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{cuff}" stroke-width="{f(w * 0.22)}" stroke-linecap="round"/>')
    return "".join(out) + hand_markup


def grip_point(wrist, rot, s):
    """Where the rod held by hand_shaped(..., pose='grip') crosses the fist, and
    the direction of that rod toward the thumb (local +x)."""
    a = math.radians(rot)
    gx = wrist[0] - math.sin(a) * 6.2 * s
    gy = wrist[1] + math.cos(a) * 6.2 * s
    return (gx, gy), (math.cos(a), math.sin(a))


def ribbon(points, widths, front, back=None, line=GOLD_DARK, lw=0.45, end="fork", start="cut",
           sheen="#ffffff", sheen_k=0.45, tail=None):
    """A silk band running through `points`.  Wherever its width drops below
    one unit the band turns over, and the stretch beyond shows its reverse
    (`back`).  Ends: 'cut' straight across, 'point' tapering to a tip, 'fork'
    a swallowtail.  `tail` is how far a pointed or forked end reaches past the
    last point."""
    back = back or front
    n = len(points)
    nm = _normals(points)
    L = [(p[0] + nx * w / 2, p[1] + ny * w / 2) for p, (nx, ny), w in zip(points, nm, widths)]
    R = [(p[0] - nx * w / 2, p[1] - ny * w / 2) for p, (nx, ny), w in zip(points, nm, widths)]
    cuts = [0] + [i for i in range(1, n - 1) if widths[i] < 1.0] + [n - 1]
    out = []
    side = 0
    for a, b in zip(cuts, cuts[1:]):
        seg_l, seg_r = L[a:b + 1], R[a:b + 1]
        d = f"M{f(seg_l[0][0])},{f(seg_l[0][1])} " + _catmull(seg_l)
        d += f" L{f(seg_r[-1][0])},{f(seg_r[-1][1])} " + _catmull(seg_r[::-1]) + "Z"
        fill = front if side == 0 else back
        out.append(shape(d, fill, line, lw))
        if sheen and side == 0 and b - a >= 2:
            mid = _offset(points[a:b + 1], [w * 0.18 for w in widths[a:b + 1]])
            out.append(f'<path d="M{f(mid[0][0])},{f(mid[0][1])} {_catmull(mid)}" fill="none" stroke="{sheen}" stroke-width="{f(max(0.4, min(widths[a:b + 1]) * 0.14))}" stroke-linecap="round" opacity="{f(sheen_k)}"/>')
        side = 1 - side
    last_fill = front if side == 1 else back
    # the ends
    def cap(i, j, kind, fill):
        p, q = points[i], points[j]
        dx, dy = p[0] - q[0], p[1] - q[1]
        D = math.hypot(dx, dy) or 1
        ux, uy = dx / D, dy / D
        w = widths[i]
        ext = tail if tail is not None else w * 1.6
        l, r = L[i], R[i]
        # start a little inside the band so the seam across the end is hidden
        lb = (l[0] - ux * 0.8, l[1] - uy * 0.8)
        rb = (r[0] - ux * 0.8, r[1] - uy * 0.8)
        if kind == "point":
            tip = (p[0] + ux * ext, p[1] + uy * ext)
            edge = f"M{f(l[0])},{f(l[1])} Q{f(l[0] + ux * ext * 0.5)},{f(l[1] + uy * ext * 0.5)} {f(tip[0])},{f(tip[1])} Q{f(r[0] + ux * ext * 0.5)},{f(r[1] + uy * ext * 0.5)} {f(r[0])},{f(r[1])}"
        elif kind == "fork":
            tl = (l[0] + ux * ext, l[1] + uy * ext)
            tr = (r[0] + ux * ext * 0.8, r[1] + uy * ext * 0.8)
            notch = (p[0] + ux * ext * 0.3, p[1] + uy * ext * 0.3)
            edge = f"M{f(l[0])},{f(l[1])} L{f(tl[0])},{f(tl[1])} L{f(notch[0])},{f(notch[1])} L{f(tr[0])},{f(tr[1])} L{f(r[0])},{f(r[1])}"
        else:
            return ""
        body_ = f"M{f(lb[0])},{f(lb[1])} L" + edge[1:] + f" L{f(rb[0])},{f(rb[1])}Z"
        return (f'<path d="{body_}" fill="{fill}"/>'
                f'<path d="{edge}" fill="none" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round"/>')
    out.append(cap(n - 1, n - 2, end, last_fill))
    out.append(cap(0, 1, start, front))
    return "".join(out)


# --- bodies: torso, neck, legs and feet on a skeleton of joints ----------------
#
# A figure is posed by its joints in card coordinates (head centre, the base of
# the neck, the pelvis, shoulders, elbows, wrists, hips, knees, ankles) and
# fleshed out by these helpers; clothes are drawn over the same outlines.

def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1.0
    return (dx / L, dy / L), L


def _local(origin, u, x, y):
    """Point x to the right of the axis u (pointing down the body), y along it."""
    r = (u[1], -u[0])  # screen right when u points down
    return (origin[0] + r[0] * x + u[0] * y, origin[1] + r[1] * x + u[1] * y)


def closed_path(points):
    """Smooth closed path through the points."""
    n = len(points)
    ext = [points[-1]] + list(points) + [points[0], points[1]]
    out = [f"M{f(points[0][0])},{f(points[0][1])}"]
    for i in range(1, n + 1):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(out) + "Z"


def torso_frame(N, P, sw, ww=None, hw=None, female=False, turn=0.0):
    """Outline and joints of a torso whose neck base is N and pelvis centre P.

    sw, ww, hw are the half widths at the shoulders, waist and hips; `turn` in
    [-1, 1] swings the chest toward the viewer's right (+) or left (-), which
    narrows the far side.  Returns (path, joints) with joints 'sr', 'sl'
    (shoulder sockets, screen right and left), 'hr', 'hl' (hip sockets),
    'nr', 'nl' (the sides of the neck), 'waist' and 'chest' (centre points)."""
    u, L = _unit(N, P)
    ww = ww if ww is not None else sw * (0.62 if female else 0.74)
    hw = hw if hw is not None else sw * (1.0 if female else 0.82)
    kr = 1.0 - 0.3 * max(0.0, turn) + 0.06 * max(0.0, -turn)
    kl = 1.0 - 0.3 * max(0.0, -turn) + 0.06 * max(0.0, turn)
    c = turn * sw * 0.12
    nw = sw * (0.3 if female else 0.34)
    if female:
        prof = [(nw, 0.0), (sw * 0.66, 0.05), (sw * 0.95, 0.11), (sw * 0.99, 0.19), (sw * 0.86, 0.3),
                (sw * 0.82, 0.42), (ww, 0.62), (hw * 0.97, 0.84), (hw, 0.97), (hw * 0.86, 1.06), (hw * 0.44, 1.14)]
    else:
        prof = [(nw, 0.0), (sw * 0.7, 0.045), (sw * 0.97, 0.1), (sw * 1.01, 0.19), (sw * 0.9, 0.3),
                (sw * 0.86, 0.42), (ww, 0.64), (hw * 0.98, 0.86), (hw, 0.97), (hw * 0.84, 1.05), (hw * 0.42, 1.12)]
    right = [_local(N, u, c + x * kr, y * L) for x, y in prof]
    left = [_local(N, u, c - x * kl, y * L) for x, y in prof]
    bottom = _local(N, u, c, L * (1.2 if female else 1.17))
    neck_dip = _local(N, u, c, L * 0.02)
    pts_ = right + [bottom] + left[::-1] + [neck_dip]
    d = closed_path(pts_)
    j = {
        "sr": _local(N, u, c + sw * 0.8 * kr, 0.12 * L), "sl": _local(N, u, c - sw * 0.8 * kl, 0.12 * L),
        "hr": _local(N, u, c + hw * 0.52 * kr, 1.0 * L), "hl": _local(N, u, c - hw * 0.52 * kl, 1.0 * L),
        "nr": right[0], "nl": left[0], "waist": _local(N, u, c, 0.62 * L), "chest": _local(N, u, c, 0.3 * L),
        "u": u, "L": L, "c": c, "kr": kr, "kl": kl,
    }
    return d, j


def torso(N, P, sw, fill, ww=None, hw=None, female=False, turn=0.0, line=SKIN_LINE, lw=0.5,
          light=(-0.7, -0.7), dark="#4a1e2a", nude=False, rim=None, k_dark=0.34, cut=None):
    """A shaded torso (skin or a close garment); `nude` adds the restrained
    marks of the body: collarbones, breast or chest, navel."""
    d, j = torso_frame(N, P, sw, ww, hw, female, turn)
    u, L, c = j["u"], j["L"], j["c"]
    out = [shape(d, fill, None)]
    # the outline, firm above the hips and faint where the thighs join
    w_ = sw * 3
    up = [_local(N, u, -w_, -0.5 * L), _local(N, u, w_, -0.5 * L), _local(N, u, w_, 0.9 * L), _local(N, u, -w_, 0.9 * L)]
    lo = [_local(N, u, -w_, 0.9 * L), _local(N, u, w_, 0.9 * L), _local(N, u, w_, 1.5 * L), _local(N, u, -w_, 1.5 * L)]
    if line:
        cu = clip(f'<path d="M{pts(up)}Z"/>')
        cd = clip(f'<path d="M{pts(lo)}Z"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round" clip-path="{cu}"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round" opacity="{0.35 if nude else 1}" clip-path="{cd}"/>')
    cl = clip(f'<path d="{d}"/>')
    # the core shadow runs down the side away from the light
    side = 1 if (u[1] * light[0] - u[0] * light[1]) < 0 else -1  # +1: shadow on the screen-right side
    sh = [_local(N, u, c + side * sw * 0.78, y * L) for y in (0.05, 0.35, 0.62, 0.9, 1.1)]
    out.append(f'<g clip-path="{cl}">')
    out.append(f'<path d="{taper_path(sh, [sw * 0.7, sw * 0.6, sw * 0.5, sw * 0.6, sw * 0.6], True)}" fill="{dark}" opacity="{f(k_dark)}" filter="{blur(max(0.6, sw * 0.12))}"/>')
    hi = [_local(N, u, c - side * sw * 0.55, y * L) for y in (0.1, 0.35, 0.6, 0.85)]
    out.append(f'<path d="{taper_path(hi, [sw * 0.3, sw * 0.26, sw * 0.2, sw * 0.26], True)}" fill="#fff6ea" opacity="0.28" filter="{blur(max(0.5, sw * 0.1))}"/>')
    if rim:
        rl = [_local(N, u, c - side * sw * 0.98, y * L) for y in (0.08, 0.3, 0.6, 0.95)]
        out.append(f'<path d="M{f(rl[0][0])},{f(rl[0][1])} {_catmull(rl)}" fill="none" stroke="{rim}" stroke-width="{f(sw * 0.14)}" opacity="0.8" filter="{blur(0.5)}"/>')
    if nude:
        ln = line
        # collarbones
        for s_ in (-1, 1):
            a = _local(N, u, c + s_ * sw * 0.08, 0.05 * L)
            m = _local(N, u, c + s_ * sw * 0.4, 0.06 * L)
            b = _local(N, u, c + s_ * sw * 0.72, 0.04 * L)
            out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{ln}" stroke-width="0.4" opacity="0.5"/>')
        if female:
            for s_ in (-1, 1):
                k = j["kr"] if s_ > 0 else j["kl"]
                a = _local(N, u, c + s_ * sw * 0.12 * k, 0.3 * L)
                m = _local(N, u, c + s_ * sw * 0.36 * k, 0.4 * L)
                b = _local(N, u, c + s_ * sw * 0.66 * k, 0.3 * L)
                out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{dark}" stroke-width="{f(sw * 0.16)}" opacity="0.22" filter="{blur(sw * 0.06)}"/>')
                out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{ln}" stroke-width="0.35" opacity="0.5"/>')
        else:
            for s_ in (-1, 1):
                a = _local(N, u, c + s_ * sw * 0.04, 0.3 * L)
                m = _local(N, u, c + s_ * sw * 0.4, 0.34 * L)
                b = _local(N, u, c + s_ * sw * 0.74, 0.24 * L)
                out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])}" fill="none" stroke="{ln}" stroke-width="0.4" opacity="0.45"/>')
            a = _local(N, u, c, 0.36 * L)
            b = _local(N, u, c, 0.6 * L)
            out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{ln}" stroke-width="0.35" opacity="0.3"/>')
        nv = _local(N, u, c, 0.7 * L)
        out.append(f'<path d="M{f(nv[0] - 0.5)},{f(nv[1])} q0.5,0.9 1,0" fill="none" stroke="{ln}" stroke-width="0.4" opacity="0.6"/>')
    out.append("</g>")
    if cut is not None:
        # a bodice ending at `cut` (a fraction of the torso's length): what
        # lies below is the skirt's, drawn before
        keep = [_local(N, u, -w_, -0.5 * L), _local(N, u, w_, -0.5 * L), _local(N, u, w_, cut * L), _local(N, u, -w_, cut * L)]
        ck = clip(f'<path d="M{pts(keep)}Z"/>')
        return f'<g clip-path="{ck}">' + "".join(out) + "</g>", j
    return "".join(out), j


def neck_shaped(head, hh, N, w=None, fill=None, line=SKIN_LINE, lw=0.45, light=(-0.7, -0.7), dark="#5a2a26"):
    """A neck from under the jaw of the head centred at `head` (chin-to-crown
    height hh) down to the base N, flaring into the shoulders."""
    s = hh / 20.0
    w = w or 6.2 * s
    fill = fill or linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    hu, _ = _unit(head, N)
    top = (head[0] + hu[0] * 4 * s, head[1] + hu[1] * 4 * s)
    u, L = _unit(top, N)
    pts_ = [_local(top, u, -w * 0.5, 0), _local(top, u, -w * 0.52, L * 0.6), _local(top, u, -w * 0.78, L * 1.04),
            _local(top, u, 0, L * 1.12), _local(top, u, w * 0.78, L * 1.04), _local(top, u, w * 0.52, L * 0.6),
            _local(top, u, w * 0.5, 0)]
    d = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in pts_[:1]) + " " + _catmull(pts_) + "Z"
    out = [shape(d, fill, line, lw)]
    cl = clip(f'<path d="{d}"/>')
    chin = _local(top, u, 0, L * 0.18)
    out.append(f'<g clip-path="{cl}"><ellipse cx="{f(chin[0])}" cy="{f(chin[1])}" rx="{f(w * 0.62)}" ry="{f(L * 0.34)}" fill="{dark}" opacity="0.4" filter="{blur(max(0.5, s * 0.8))}"/>')
    side = 1 if light[0] < 0 else -1
    sd = [_local(top, u, side * w * 0.36, L * t) for t in (0.0, 0.5, 1.0)]
    out.append(f'<path d="M{f(sd[0][0])},{f(sd[0][1])} {_catmull(sd)}" fill="none" stroke="{dark}" stroke-width="{f(w * 0.3)}" opacity="0.25" filter="{blur(max(0.4, s * 0.5))}"/>')
    # the two long neck muscles meeting at the pit of the throat
    a1, b1 = _local(top, u, -w * 0.34, L * 0.2), _local(top, u, -w * 0.08, L * 0.98)
    a2, b2 = _local(top, u, w * 0.34, L * 0.2), _local(top, u, w * 0.08, L * 0.98)
    out.append(f'<path d="M{f(a1[0])},{f(a1[1])} L{f(b1[0])},{f(b1[1])} M{f(a2[0])},{f(a2[1])} L{f(b2[0])},{f(b2[1])}" stroke="{line}" stroke-width="0.3" opacity="0.35"/></g>')
    return "".join(out)


def foot_shaped(ankle, toe=1, length=14.0, rot=0.0, fore=1.0, kind="bare", fill=None, line=SKIN_LINE, lw=0.4,
                view="side"):
    """A foot hanging from `ankle`: seen from the side with the toes toward
    `toe` (+1 right, -1 left), or from the front (view='front', the big toe on
    the `toe` side).  `rot` tips it (degrees, + toes down), `fore` shortens it
    as it turns toward the viewer.  kind: 'bare', 'shoe' or 'boot'."""
    if kind == "bare":
        fill = fill or linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)])
    else:
        fill = fill or linear([(0, "#8a6048"), (1, "#3a2418")])
    k = length
    out = [f'<g transform="translate({f(ankle[0])},{f(ankle[1])}) rotate({f(rot * toe)}) scale({f(k * fore * toe)},{f(k)})">']
    st = f'stroke="{line}" stroke-width="{f(lw / k)}" stroke-linejoin="round"'
    if view == "front":
        if kind == "bare":
            d = ("M-0.13,-0.12 C-0.14,0.02 -0.17,0.1 -0.2,0.19 C-0.24,0.28 -0.2,0.34 -0.12,0.34 "
                 "L0.14,0.35 C0.25,0.35 0.27,0.27 0.22,0.18 C0.17,0.1 0.14,0.03 0.13,-0.12Z")
            out.append(f'<path d="{d}" fill="{fill}" {st}/>')
            for x_ in (-0.08, 0.0, 0.08):
                out.append(f'<path d="M{f(x_)},0.27 L{f(x_ + 0.005)},0.34" stroke="{line}" stroke-width="{f(0.3 / k)}" opacity="0.6"/>')
            out.append(f'<path d="M0.13,0.26 C0.16,0.3 0.16,0.33 0.14,0.35" fill="none" stroke="{line}" stroke-width="{f(0.3 / k)}" opacity="0.6"/>')
        else:
            d = ("M-0.14,-0.12 C-0.15,0.02 -0.19,0.1 -0.22,0.19 C-0.26,0.3 -0.2,0.36 -0.1,0.36 "
                 "L0.14,0.36 C0.26,0.36 0.29,0.28 0.24,0.18 C0.18,0.1 0.15,0.03 0.14,-0.12Z")
            out.append(f'<path d="{d}" fill="{fill}" {st}/>')
            out.append(f'<path d="M-0.22,0.33 L0.26,0.33" stroke="#1a1010" stroke-width="{f(0.9 / k)}" opacity="0.6"/>')
        out.append("</g>")
        return "".join(out)
    if kind == "bare":
        d = ("M-0.12,-0.14 C-0.14,0.0 -0.2,0.07 -0.21,0.16 C-0.23,0.26 -0.17,0.31 -0.08,0.31 "
             "C0.1,0.31 0.22,0.28 0.38,0.29 C0.52,0.3 0.66,0.31 0.76,0.3 C0.84,0.29 0.85,0.22 0.78,0.2 "
             "C0.64,0.16 0.5,0.11 0.34,0.05 C0.22,0.0 0.15,-0.06 0.13,-0.14Z")
        out.append(f'<path d="{d}" fill="{fill}" {st}/>')
        out.append(f'<path d="M0.64,0.2 Q0.67,0.25 0.66,0.3 M0.56,0.18 Q0.58,0.23 0.57,0.29" fill="none" stroke="{line}" stroke-width="{f(0.28 / k)}" opacity="0.55"/>')
        out.append('<ellipse cx="-0.01" cy="0.03" rx="0.05" ry="0.04" fill="#ffffff" opacity="0.3"/>')
        out.append(f'<path d="M-0.18,0.22 C-0.1,0.3 0.2,0.27 0.4,0.29" fill="none" stroke="#8a4a3a" stroke-width="{f(0.7 / k)}" opacity="0.18"/>')
    else:
        top = -0.55 if kind == "boot" else -0.14
        d = (f"M-0.15,{f(top)} C-0.16,0.02 -0.24,0.08 -0.245,0.18 C-0.25,0.29 -0.19,0.35 -0.09,0.35 "
             "L0.55,0.35 C0.76,0.35 0.9,0.33 0.9,0.26 C0.9,0.18 0.8,0.14 0.66,0.11 "
             f"C0.5,0.07 0.38,0.02 0.28,-0.04 C0.2,-0.09 0.16,-0.12 0.15,{f(top)}Z")
        out.append(f'<path d="{d}" fill="{fill}" {st}/>')
        out.append(f'<path d="M-0.22,0.32 C0.1,0.34 0.6,0.34 0.88,0.3" fill="none" stroke="#140a08" stroke-width="{f(1.0 / k)}" opacity="0.6"/>')
        out.append('<ellipse cx="-0.13" cy="0.22" rx="0.1" ry="0.1" fill="#1a0c08" opacity="0.25"/>')
        out.append(f'<path d="M0.36,0.02 C0.52,0.08 0.7,0.13 0.84,0.2" fill="none" stroke="#ffffff" stroke-width="{f(0.6 / k)}" opacity="0.4"/>')
        if kind == "shoe":
            out.append(f'<path d="M-0.15,-0.07 Q0.0,0.0 0.17,-0.1" fill="none" stroke="#140a08" stroke-width="{f(0.5 / k)}" opacity="0.6"/>')
        else:
            out.append(f'<path d="M-0.15,{f(top + 0.06)} Q0.0,{f(top + 0.1)} 0.15,{f(top + 0.06)}" fill="none" stroke="#ffffff" stroke-width="{f(0.6 / k)}" opacity="0.35"/>')
    out.append("</g>")
    return "".join(out)


def leg_frame(hip, knee, ankle, w, toe=1, side=1.0):
    """The centre line and widths of the leg leg() draws: the thigh's swell
    toward the front (the side `toe` points to), the calf's behind, `side`
    how much of the swell shows (1 in profile)."""
    H, K, A = hip, knee, ankle
    (tx, ty), _ = _unit(H, K)
    (cx_, cy_), _ = _unit(K, A)
    nt = (-ty, tx)
    nc = (-cy_, cx_)
    ft = 1 if nt[0] * toe > 0 else -1
    fc = 1 if nc[0] * toe > 0 else -1
    t1 = _lerp(H, K, 0.42)
    t1 = (t1[0] + nt[0] * ft * w * 0.07 * side, t1[1] + nt[1] * ft * w * 0.07 * side)
    c1 = _lerp(K, A, 0.28)
    c1 = (c1[0] - nc[0] * fc * w * 0.07 * side, c1[1] - nc[1] * fc * w * 0.07 * side)
    c2 = _lerp(K, A, 0.66)
    c2 = (c2[0] + nc[0] * fc * w * 0.03 * side, c2[1] + nc[1] * fc * w * 0.03 * side)
    return [H, t1, K, c1, c2, A], [w, w * 0.84, w * 0.56, w * 0.62, w * 0.44, w * 0.33]


def leg(hip, knee, ankle, w, fill=None, line=SKIN_LINE, lw=0.45, light=(-0.7, -0.7), toe=1, foot="bare",
        foot_len=None, foot_rot=0.0, foot_fore=1.0, foot_fill=None, foot_view="side", dark="#4a1e22", rim=None,
        knee_mark=True, k_dark=0.34, open_top=False):
    """A modelled leg: a full thigh narrowing to the knee, the calf swelling
    behind it (away from `toe`, the way the foot points) and slimming to the
    ankle, and a foot.  w is the width at the top of the thigh."""
    H, K, A = hip, knee, ankle
    fill = fill or linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    (tx, ty), Lt = _unit(H, K)
    (cx_, cy_), Lc = _unit(K, A)
    nt = (-ty, tx)
    # the front of the leg is on the side the toes point to
    ft = 1 if nt[0] * toe > 0 else -1
    side = abs(foot_fore) if foot_view == "side" else 0.3
    pts_, wid = leg_frame(H, K, A, w, toe, side)
    d = taper_path(pts_, wid, True)
    if open_top:
        # drawn over the hips: the top of the thigh melts into the body, so
        # only the outline below the hip is drawn
        big = w * 20
        o = (H[0] + tx * w * 0.3, H[1] + ty * w * 0.3)
        half = [(o[0] - nt[0] * big, o[1] - nt[1] * big), (o[0] + nt[0] * big, o[1] + nt[1] * big),
                (o[0] + nt[0] * big + tx * big, o[1] + nt[1] * big + ty * big), (o[0] - nt[0] * big + tx * big, o[1] - nt[1] * big + ty * big)]
        ch = clip(f'<path d="M{pts(half)}Z"/>')
        out = [shape(d, fill, None), f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{f(lw)}" stroke-linejoin="round" clip-path="{ch}"/>']
        out.append(f'<g clip-path="{ch}">{form_shade(pts_, wid, d, light, dark, "#fff6ea", k_dark, 0.45)}</g>')
    else:
        out = [shape(d, fill, line, lw)]
        out.append(form_shade(pts_, wid, d, light, dark, "#fff6ea", k_dark, 0.45))
    if rim:
        sg = lit_side(pts_, light)
        rl = _offset(pts_, [sg * x * 0.42 for x in wid])
        c = clip(f'<path d="{d}"/>')
        out.append(f'<g clip-path="{c}"><path d="{taper_path(rl, [x * 0.16 for x in wid], True)}" fill="{rim}" opacity="0.8"/></g>')
    if knee_mark:
        kp = (K[0] + nt[0] * ft * w * 0.18, K[1] + nt[1] * ft * w * 0.18)
        a = (kp[0] - tx * w * 0.2, kp[1] - ty * w * 0.2)
        b = (kp[0] + cx_ * w * 0.22, kp[1] + cy_ * w * 0.22)
        out.append(f'<path d="M{f(a[0])},{f(a[1])} Q{f(kp[0] + nt[0] * ft * w * 0.08)},{f(kp[1] + nt[1] * ft * w * 0.08)} {f(b[0])},{f(b[1])}" fill="none" stroke="{line}" stroke-width="0.35" opacity="0.45"/>')
    if foot:
        fl = foot_len or w * 1.45
        out.append(foot_shaped(A, toe, fl, foot_rot, foot_fore, foot, foot_fill, line, 0.4, foot_view))
    return "".join(out)


def head(cx, cy, hh, view="front", eyes="open", hair=HAIR_DARK, style="part", back=None, length=1.0, beard_=None,
         tilt=0.0, lips="#b8525a", turn=0.0, hair_back_only=False):
    """Face and hair together (the back hair behind, the front over the brow)."""
    out = []
    g = f'<g transform="rotate({f(tilt)} {f(cx)} {f(cy)})">' if tilt else "<g>"
    out.append(g)
    if back:
        out.append(hair_back(cx, cy, hh, back, hair, length))
    if not hair_back_only:
        out.append(face(cx, cy, hh, view, eyes, lips=lips, turn=turn))
        if beard_:
            out.append(beard(cx, cy, hh, beard_, 0.8, view))
        out.append(hair_front(cx, cy, hh, style, hair, view))
    out.append("</g>")
    return "".join(out)


def sample_curve(points, step):
    """Points every `step` along the smooth curve through `points`, with the
    unit tangent at each: [(x, y, tx, ty), ...]."""
    n = len(points)
    dense = []
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for k in range(24):
            t = k / 24
            m = 1 - t
            dense.append((m * m * m * p1[0] + 3 * m * m * t * c1[0] + 3 * m * t * t * c2[0] + t * t * t * p2[0],
                          m * m * m * p1[1] + 3 * m * m * t * c1[1] + 3 * m * t * t * c2[1] + t * t * t * p2[1]))
    dense.append(points[-1])
    out = []
    acc = 0.0
    nxt = 0.0
    for i in range(1, len(dense)):
        a, b = dense[i - 1], dense[i]
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        while seg > 0 and nxt <= acc + seg:
            t = (nxt - acc) / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, (b[0] - a[0]) / seg, (b[1] - a[1]) / seg))
            nxt += step
        acc += seg
    return out


def rope(points, w=2.2, color="#d8c08a", dark="#5a4322", light="#fff4d0", twist=1.15, light_dir=(-0.6, -0.8)):
    """A laid rope along the curve through `points`: a dark edge, the body, and
    the strands as diagonal lit ridges, the light catching one side."""
    body = f"M{f(points[0][0])},{f(points[0][1])} " + _catmull(points)
    out = [f'<path d="{body}" fill="none" stroke="{dark}" stroke-width="{f(w + 0.7)}" stroke-linecap="round" stroke-linejoin="round"/>',
           f'<path d="{body}" fill="none" stroke="{color}" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round"/>']
    marks = []
    hi = []
    for x, y, tx, ty in sample_curve(points, w * 0.62 * twist)[1:]:
        nx, ny = -ty, tx
        a = (x + nx * w * 0.48 - tx * w * 0.32, y + ny * w * 0.48 - ty * w * 0.32)
        b = (x - nx * w * 0.48 + tx * w * 0.32, y - ny * w * 0.48 + ty * w * 0.32)
        marks.append(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}")
        s_ = 1 if nx * light_dir[0] + ny * light_dir[1] > 0 else -1
        c = (x + s_ * nx * w * 0.22 + tx * w * 0.12, y + s_ * ny * w * 0.22 + ty * w * 0.12)
        d = (x + s_ * nx * w * 0.02 - tx * w * 0.0, y + s_ * ny * w * 0.02 - ty * w * 0.0)
        hi.append(f"M{f(c[0])},{f(c[1])} L{f(d[0])},{f(d[1])}")
    out.append(f'<path d="{" ".join(marks)}" stroke="{dark}" stroke-width="{f(w * 0.2)}" stroke-linecap="round" opacity="0.75"/>')
    out.append(f'<path d="{" ".join(hi)}" stroke="{light}" stroke-width="{f(w * 0.22)}" stroke-linecap="round" opacity="0.8"/>')
    return "".join(out)


# public names for the scene files
catmull = _catmull
lerp = _lerp


# How a bare limb is modelled by sculpt(): the width the forms are clipped
# to, the core shadow's offset, width and strength, the reflected light's
# colour and strength, the highlight's width, colour and strength, the rim's
# strength (all as fractions of the limb's width or as opacities).
SCULPT_STAR = dict(fit=0.97, core_off=0.22, core_w=0.36, core_op=0.4, refl="#9ab0e0", refl_op=0.18,
                   hi_w=0.22, hi="#fff4ea", hi_op=0.3, edge_op=0.55)
SCULPT_WORLD = dict(fit=0.9, core_off=0.2, core_w=0.38, core_op=0.45, refl="#8a9ae8", refl_op=0.3,
                    hi_w=0.24, hi="#fff6ea", hi_op=0.4, edge_op=0.7)


def sculpt(points, widths, light, rim, dark, k, look):
    """The forms of a bare limb over its own shading: a soft warm core shadow
    a little in from the shadow edge, cool light reflected back into it, a
    soft highlight on the lit plane and light along the lit edge, all blurred
    and clipped to the limb. `look` is one of the SCULPT_* sets."""
    sg = lit_side(points, light)
    d = taper_path(points, [w * look["fit"] for w in widths], True)
    mw = sum(widths) / len(widths)
    c = clip(f'<path d="{d}"/>')
    core = _offset(points, [-sg * w * look["core_off"] for w in widths])
    refl = _offset(points, [-sg * w * 0.5 for w in widths])
    hi = _offset(points, [sg * w * 0.2 for w in widths])
    edge = _offset(points, [sg * w * 0.5 for w in widths])
    return (f'<g clip-path="{c}">'
            f'<path d="{taper_path(core, [w * look["core_w"] for w in widths], True)}" fill="{dark}" opacity="{f(look["core_op"] * k)}" filter="{blur(max(0.7, mw * 0.16))}"/>'
            f'<path d="{taper_path(refl, [w * 0.16 for w in widths], True)}" fill="{look["refl"]}" opacity="{f(look["refl_op"] * k)}" filter="{blur(max(0.5, mw * 0.08))}"/>'
            f'<path d="{taper_path(hi, [w * look["hi_w"] for w in widths], True)}" fill="{look["hi"]}" opacity="{f(look["hi_op"] * k)}" filter="{blur(max(0.6, mw * 0.12))}"/>'
            f'<path d="{taper_path(edge, [w * 0.14 for w in widths], True)}" fill="{rim}" opacity="{f(look["edge_op"] * k)}" filter="{blur(max(0.3, mw * 0.04))}"/>'
            "</g>")
