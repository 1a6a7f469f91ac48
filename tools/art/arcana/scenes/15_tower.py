"""XVI. The Tower: lightning splits the tower on its crag, the crown is thrown
from its top, fire bursts from the windows and two people fall among
twenty-two flames shaped like yods."""

import math
import random

from lib import *

TX0, TX1 = 116, 164      # tower walls at the foot
TOP = 122                # the ledge under the battlements
FIRE_X, FIRE_Y = 140, 112  # heart of the blaze on the top
STRIKE = (66, 57)        # where the bolt tears out of the cloud
WINDOWS = ((128, 160, 30, 31), (153, 206, 27, 32), (127, 254, 24, 33))


def billow(x0, x1, y, h, seed, warm=1.0, cold=0.0):
    """A storm bank: heaped puffs above and a row of hanging lobes below, so
    the underside billows.  The lobes take the fire's orange from beneath,
    stronger the nearer they hang to the blaze, and the bolt's cold white
    near the strike; the tops keep a faint cool edge."""
    rnd = random.Random(seed)
    ups, lows = [], []
    n = max(3, int((x1 - x0) / (h * 1.05)))
    for i in range(n):
        cx = x0 + (i + 0.5) * (x1 - x0) / n + rnd.uniform(-0.2, 0.2) * h
        r = h * rnd.uniform(0.75, 1.05)
        ups.append((cx, y - h * 0.55 - rnd.uniform(0, 0.45) * h, r))
    m = max(4, int((x1 - x0) / (h * 0.95)))
    for i in range(m):
        cx = x0 + (i + 0.5) * (x1 - x0) / m + rnd.uniform(-0.15, 0.15) * h
        r = h * rnd.uniform(0.55, 0.78)
        lows.append((cx, y + h * rnd.uniform(-0.1, 0.25) - (0.3 * h if i % 2 else 0), r))
    lows.sort(key=lambda c: c[1] + c[2])
    circ = lambda c, extra="": f'<circle cx="{f(c[0])}" cy="{f(c[1])}" r="{f(c[2])}"{extra}/>'
    union = "".join(circ(c) for c in ups + lows)
    cid = clip(union)

    def heat(cx, cy):
        w = warm * max(0.0, 1 - abs(cx - FIRE_X) / 150) * max(0.0, 1 - abs(cy - FIRE_Y) / 120)
        c = cold * max(0.0, 1 - math.hypot(cx - STRIKE[0], cy - STRIKE[1]) / 48)
        return w, c

    out = []
    # the warm haze the blaze throws up under the bank
    out.append(f'<g fill="#ff7a34" opacity="{f(0.28 * warm)}" filter="{blur(h * 0.6)}" transform="translate(0,{f(h*0.35)})">'
               f'{"".join(circ(c) for c in lows)}</g>')
    # outline of the whole bank: stroked first, the fills cover the inner half
    out.append(f'<g fill="#2a2040" stroke="{GOLD_DARK}" stroke-width="1.1" stroke-opacity="0.7">{union}</g>')
    # heaped tops, dim and cool
    for cx, cy, r in ups:
        g = radial([(0, "#6e6496"), (0.5, "#463a68"), (0.85, "#2a2044"), (1, "#1e1632")], 0.42, 0.22, 0.9)
        out.append(circ((cx, cy, r), f' fill="{g}"'))
    # a cool edge on the tops from the flash
    tops = "".join(f'<path d="M{f(cx - r * 0.8)},{f(cy - r * 0.6)} A{f(r)},{f(r)} 0 0 1 {f(cx + r * 0.8)},{f(cy - r * 0.6)}"/>' for cx, cy, r in ups)
    out.append(f'<g clip-path="{cid}" fill="none" stroke="#b8c8f0" stroke-width="0.8" opacity="0.3">{tops}</g>')
    # hanging lobes, each shadowed where it tucks under the one above and lit
    # from beneath on its belly
    for cx, cy, r in lows:
        w, c = heat(cx, cy + r)
        lit = mix(mix("#7a4060", "#ffa050", min(1, w * 1.2)), "#e8f0ff", min(1, c))
        mid = mix(mix("#43304e", "#b04a38", min(1, w * 1.1)), "#8090d0", min(1, c * 0.8))
        g = linear([(0, "#261c3a"), (0.3, "#30264a"), (0.62, mid), (1, lit)])
        out.append(circ((cx, cy, r), f' fill="{g}"'))
        rimc = mix("#ffb070", "#ffffff", min(1, c * 1.2))
        op = min(1, 0.25 + 0.9 * max(w, c))
        out.append(f'<path d="M{f(cx - r * 0.92)},{f(cy + r * 0.38)} A{f(r)},{f(r)} 0 0 0 {f(cx + r * 0.92)},{f(cy + r * 0.38)}" '
                   f'fill="none" stroke="{rimc}" stroke-width="{f(0.6 + 0.6 * max(w, c))}" opacity="{f(op)}" stroke-linecap="round"/>')
    if cold:
        # the flash itself inside the cloud
        out.append(f'<g clip-path="{cid}">{glow(STRIKE[0], STRIKE[1] - 2, 30, "#eef4ff", 0.85 * cold)}</g>')
    return "".join(out)


def storm():
    out = []
    # cold light where the bolt tears the clouds
    out.append(glow(STRIKE[0], STRIKE[1] - 6, 80, "#7aa8ff", 0.3))
    out.append(billow(90, 196, 38, 13, 23, warm=1.3))
    out.append(billow(-8, 118, 52, 15, 21, warm=0.9, cold=1.0))
    out.append(billow(164, 290, 46, 15, 22, warm=0.9))
    return "".join(out)


def stone(x, y, w, h, rot, lit_side=1):
    """A squared block of masonry in flight: dressed faces, a mortar seam,
    the face toward the fire warm, a short streak where it came from."""
    g = linear([(0, "#a89098"), (0.5, "#6a5670"), (1, "#2e2236")], 0, 0, 1, 1) if lit_side < 0 else \
        linear([(0, "#2e2236"), (0.5, "#6a5670"), (1, "#c8a090")], 0, 0, 1, 1)
    d = f"M{f(-w/2)},{f(-h/2)} L{f(w/2)},{f(-h/2 + 0.4)} L{f(w/2 - 0.3)},{f(h/2)} L{f(-w/2 + 0.4)},{f(h/2 - 0.2)}Z"
    rx = w / 2 - 0.6 if lit_side > 0 else -w / 2
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">'
            f'<path d="{d}" fill="{g}" stroke="#1a1020" stroke-width="0.4"/>'
            f'<rect x="{f(-w/2 + 0.4)}" y="{f(-h/2 + 0.2)}" width="{f(w - 0.8)}" height="0.6" fill="{FLAME_LIGHT}" opacity="0.75"/>'
            f'<rect x="{f(rx)}" y="{f(-h/2 + 0.4)}" width="0.6" height="{f(h - 0.8)}" fill="#ffb060" opacity="0.8"/>'
            f'</g>')


def battlements():
    """The crenellated crown of the tower over a corbelled ledge: merlons of
    dressed blocks, their middle smashed away where the bolt struck, the
    broken stone glowing from the blaze inside."""
    out = []
    PB = TOP - 3
    st = linear([(0, "#9a8aa4"), (0.35, "#66566e"), (0.75, "#3e3048"), (1, "#1e1628")], 0, 0, 1, 0)
    # the ledge and its corbels
    for i in range(9):
        cx = TX0 - 1 + i * 6.4
        out.append(f'<path d="M{f(cx - 2.2)},{TOP + 2} L{f(cx + 2.2)},{TOP + 2} L{f(cx + 1.3)},{TOP + 6} L{f(cx - 1.3)},{TOP + 6}Z" '
                   f'fill="#4a3a54" stroke="#140c1a" stroke-width="0.4"/>')
    ledge = f"M{TX0 - 4},{PB} L{TX1 + 4},{PB} L{TX1 + 4},{TOP + 2} L{TX0 - 4},{TOP + 2}Z"
    out.append(shape(ledge, st, "#140c1a", 0.5))
    out.append(f'<rect x="{TX0 - 4}" y="{PB}" width="{TX1 - TX0 + 8}" height="1.1" fill="{gold_v()}"/>')
    # front wall of the battlements, read along its top edge
    top = [(114, PB - 13), (121, PB - 13), (121, PB - 4), (125.3, PB - 4), (125.3, PB - 13), (132.3, PB - 13),
           (132.3, PB - 10), (131.2, PB - 8.6),
           # the breach
           (133.4, PB - 5.4), (135, PB - 3.2), (137.4, PB - 1.6), (139.6, PB - 2.8), (142.2, PB - 0.8),
           (144.8, PB - 2.2), (147, PB - 3.8), (148.2, PB - 6.4), (149.6, PB - 5.2), (151.2, PB - 8.8),
           (153, PB - 7.2), (154.8, PB - 9.6),
           (154.8, PB - 4), (159, PB - 4), (159, PB - 13), (166, PB - 13)]
    wall = f"M114,{PB} L" + " L".join(f"{f(a)},{f(b)}" for a, b in top) + f" L166,{PB}Z"
    out.append(shape(wall, st, "#140c1a", 0.5))
    c = clip(f'<path d="{wall}"/>')
    joints = []
    for k, y in enumerate((PB - 4.3, PB - 8.6)):
        joints.append(f'<rect x="112" y="{f(y)}" width="56" height="0.6" fill="#120a18" opacity="0.6"/>')
        joints.append(f'<rect x="112" y="{f(y + 0.6)}" width="56" height="0.35" fill="#e8c0a0" opacity="0.25"/>')
    for k, (y0, xs) in enumerate(((PB, (119, 126.5, 133, 141, 148.5, 156, 162.5)),
                                  (PB - 4.3, (117.5, 128.8, 151.6, 162.5)),
                                  (PB - 8.6, (119, 127.5, 130.5, 161.8)))):
        for x in xs:
            joints.append(f'<rect x="{f(x)}" y="{f(y0 - 4.3)}" width="0.6" height="4.3" fill="#120a18" opacity="0.55"/>')
    out.append(f'<g clip-path="{c}">{"".join(joints)}</g>')
    # the blaze behind lights the wall from the top down, hottest at the breach
    out.append(f'<path d="{wall}" fill="{linear([(0, "#ff8a34", 0.55), (0.6, "#ff7a2a", 0.18), (1, "#ff7a2a", 0.05)])}"/>')
    out.append(f'<g clip-path="{c}">{glow(141, PB, 16, "#ffb050", 0.55)}</g>')
    out.append(rim_light(wall, "#cfe0ff", "left", 2.2, 0.8))
    # hot rims: the merlon tops and the sides of the crenels face the fire
    hot = (f"M114,{PB - 13} L121,{PB - 13} M125.3,{PB - 13} L132.3,{PB - 13} L132.3,{PB - 10} M159,{PB - 13} L166,{PB - 13} "
           f"M121,{PB - 13} L121,{PB - 4} L125.3,{PB - 4} L125.3,{PB - 13} M154.8,{PB - 9.6} L154.8,{PB - 4} L159,{PB - 4} L159,{PB - 13}")
    out.append(f'<path d="{hot}" fill="none" stroke="#ffb060" stroke-width="1.6" opacity="0.55" filter="{blur(0.8)}"/>')
    out.append(f'<path d="{hot}" fill="none" stroke="{FLAME_LIGHT}" stroke-width="0.6" stroke-linejoin="round"/>')
    brk = "M131.2," + f(PB - 8.6) + " L" + " L".join(f"{f(a)},{f(b)}" for a, b in top[8:20])
    out.append(f'<path d="{brk}" fill="none" stroke="#ffd080" stroke-width="2.2" opacity="0.6" filter="{blur(1)}"/>')
    out.append(f'<path d="{brk}" fill="none" stroke="#fff0c0" stroke-width="0.7" stroke-linejoin="bevel"/>')
    return "".join(out)


def tower():
    out = []
    wall = f"M{TX0},300 L{TX0+3},{TOP} L{TX1-3},{TOP} L{TX1},300Z"
    st = linear([(0, "#8c7c96"), (0.35, "#5e4e6c"), (0.75, "#3a2c48"), (1, "#1c1426")], 0, 0, 1, 0)
    out.append(glow(140, 150, 120, "#ff7a30", 0.32))
    out.append(shape(wall, st, GOLD_DARK, 0.7))
    c = clip(f'<path d="{wall}"/>')
    bricks = []
    for k in range(19):
        y = TOP + 6 + k * 9.4
        bricks.append(f'<rect x="{TX0-2}" y="{f(y)}" width="{TX1-TX0+4}" height="0.7" fill="#120a18" opacity="0.55"/>')
        bricks.append(f'<rect x="{TX0-2}" y="{f(y+0.7)}" width="{TX1-TX0+4}" height="0.4" fill="#c8b0c8" opacity="0.18"/>')
        off = 0 if k % 2 else 6.5
        for j in range(5):
            bricks.append(f'<rect x="{f(TX0 + 1 + off + j*12.5)}" y="{f(y)}" width="0.7" height="9.4" fill="#120a18" opacity="0.45"/>')
    out.append(f'<g clip-path="{c}">{"".join(bricks)}</g>')
    out.append(texture(wall, 161, TX0, TOP, TX1, 300, 140, "#ffffff", "#000000", 0.18))
    # warm light of the fire on the right wall, cold light of the bolt on the left
    out.append(f'<path d="{wall}" fill="{linear([(0, "#ff9a40", 0), (0.6, "#ff9a40", 0), (1, "#ff7a2a", 0.35)], 0, 0, 1, 0)}"/>')
    # the blaze on the top and in each window warms the stones around it
    warm = [f'<rect x="{TX0 - 2}" y="{TOP}" width="{TX1 - TX0 + 4}" height="44" '
            f'fill="{linear([(0, "#ff9040", 0.5), (0.45, "#ff8030", 0.16), (1, "#ff8030", 0)])}"/>']
    for x, y, h, s in WINDOWS:
        warm.append(glow_ellipse(x, y - 1, 22, 26, "#ff9a48", 0.5))
        warm.append(glow(x, y - 2, 11, "#ffc070", 0.35))
    out.append(f'<g clip-path="{c}">{"".join(warm)}</g>')
    out.append(rim_light(wall, "#bcd8ff", "left", 3, 0.8))
    # gold string courses, catching the window fire
    for y in (176, 236):
        out.append(f'<rect x="{TX0+1}" y="{y}" width="{TX1-TX0-2}" height="3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    # the crack from the strike, glowing
    crack = f"M{TX0+18},{TOP-2} L{TX0+23},{TOP+16} L{TX0+17},{TOP+34} L{TX0+26},{TOP+56} L{TX0+20},{TOP+80} L{TX0+24},{TOP+96}"
    out.append(f'<path d="{crack}" fill="none" stroke="#ff8a30" stroke-width="3" opacity="0.6" filter="{blur(1.5)}"/>')
    out.append(f'<path d="{crack}" fill="none" stroke="#1a0a0e" stroke-width="1.8" stroke-linejoin="bevel"/>')
    out.append(f'<path d="{crack}" fill="none" stroke="{FLAME_LIGHT}" stroke-width="0.6" stroke-linejoin="bevel"/>')
    # windows with fire bursting out
    for x, y, h, s in WINDOWS:
        out.append(glow(x, y, 26, "#ff8a30", 0.55))
        out.append(f'<path d="M{x-5},{y+7} L{x-5},{y-4} C{x-5},{y-10} {x+5},{y-10} {x+5},{y-4} L{x+5},{y+7}Z" fill="#2a0a08" stroke="{GOLD_DARK}" stroke-width="0.5"/>')
        # the sill and jambs lit by the flames
        out.append(f'<path d="M{x-5.6},{y+7.4} L{x+5.6},{y+7.4}" stroke="{FLAME_LIGHT}" stroke-width="0.9" opacity="0.85"/>')
        out.append(fire(x + 1, y + 6, 8, h, s, 4, lean=0.12, glow_scale=0.9))
    # door
    out.append(f'<path d="M134,300 L134,282 C134,274 146,274 146,282 L146,300Z" fill="#150a10" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    out.append(glow(140, 292, 10, "#ff8a30", 0.35))
    # the blaze on the top, behind the battlements
    out.append(fire(140, TOP - 3, 26, 80, 7, 7, lean=0.08, glow_scale=1.2))
    out.append(battlements())
    # masonry flung from the breach
    for x, y, w, h, r, s in ((174, 105, 7, 4.6, 24, -1), (185, 96, 5, 3.4, -28, -1), (168, 93, 3.6, 2.6, 50, -1),
                             (107, 111, 5, 3.4, -32, 1), (112, 100, 3, 2.2, 18, 1)):
        dx = (x - 140) / abs(x - 140)
        out.append(f'<path d="M{f(x - dx * 3)},{f(y + 1)} L{f(x - dx * 12)},{f(y + 6)}" stroke="#ffc890" stroke-width="{f(h * 0.5)}" '
                   f'stroke-linecap="round" opacity="0.22" filter="{blur(0.8)}"/>')
        out.append(stone(x, y, w, h, r, s))
    return "".join(out)


def thrown_crown(x, y, rot, s=1.0):
    """The crown knocked off the top, tumbling away: a gold band seen a
    little from below with its red lining showing, five points in front and
    four behind, a hard white rim where the bolt's flash catches it and the
    fire's warmth on its underside."""
    gold = linear([(0, "#fff6d4"), (0.3, GOLD_LIGHT), (0.6, GOLD), (1, "#8a5a1c")], 0, 0, 1, 1)
    back_gold = linear([(0, GOLD_MID), (1, "#6a4414")], 0, 0, 1, 1)
    yb = lambda px, sgn: -3 + sgn * 3.5 * math.sqrt(max(0.0, 1 - (px / 13) ** 2))

    def spike(px, sgn, hgt, hw):
        b = yb(px, sgn)
        return (f"M{f(px - hw)},{f(yb(px - hw, sgn) + 0.4)} Q{f(px - hw * 0.25)},{f(b - hgt * 0.45)} {f(px)},{f(b - hgt)} "
                f"Q{f(px + hw * 0.25)},{f(b - hgt * 0.45)} {f(px + hw)},{f(yb(px + hw, sgn) + 0.4)}Z")

    backs = "".join(f'<path d="{spike(px, -1, 7.5, 2.8)}"/>' for px in (-8.2, -2.7, 2.7, 8.2))
    fronts_x = (-11, -5.5, 0, 5.5, 11)
    fronts = "".join(f'<path d="{spike(px, 1, 9.5 if px == 0 else 8.5, 3.1)}"/>' for px in fronts_x)
    band = "M-13,-3 A13,3.5 0 0 0 13,-3 L12,5 A12,3.2 0 0 1 -12,5Z"
    sil = f'<path d="{band}"/>{fronts}{backs}<ellipse cx="0" cy="-3" rx="13" ry="3.5"/>'
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    # its own bloom, shaped like it: no disc behind it
    out.append(f'<g fill="#ffe6a0" opacity="0.55" filter="{blur(2.4)}">{sil}</g>')
    out.append(f'<g fill="{back_gold}" stroke="{GOLD_DEEP}" stroke-width="0.35">{backs}</g>')
    out.append(f'<ellipse cx="0" cy="-3" rx="13" ry="3.5" fill="{linear([(0, "#2a0610"), (1, "#8a1a2a")])}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    out.append(f'<g fill="{gold}" stroke="{GOLD_DEEP}" stroke-width="0.35" stroke-linejoin="round">{fronts}<path d="{band}"/></g>')
    # engraved edges of the band and its jewels
    out.append(f'<path d="M-12.8,-1.6 A13,3.5 0 0 0 12.8,-1.6 M-12,3.6 A12,3.2 0 0 0 12,3.6" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.4" opacity="0.7"/>')
    for jx, col, rx in ((0, "#d01830", 1.8), (-7.2, "#2a5ad8", 1.3), (7.2, "#2a5ad8", 1.3)):
        jy = 1.3 + 2.8 * math.sqrt(1 - (jx / 13) ** 2)
        out.append(f'<ellipse cx="{f(jx)}" cy="{f(jy)}" rx="{f(rx)}" ry="1.7" fill="{col}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
        out.append(f'<circle cx="{f(jx - rx * 0.35)}" cy="{f(jy - 0.6)}" r="0.45" fill="#ffffff" opacity="0.85"/>')
    for px in fronts_x:
        py = yb(px, 1) - (9.5 if px == 0 else 8.5)
        out.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="1.3" fill="{radial([(0, "#ffffff"), (0.6, GOLD_LIGHT), (1, GOLD_MID)], 0.35, 0.35, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    # warmth of the fire on the underside, the flash's hard white rim above
    out.append(rim_light(band, "#ff9040", "bottom", 2.2, 0.8))
    rim_g = linear([(0, "#ffffff", 1), (0.38, "#e8f2ff", 0.85), (0.55, "#e8f2ff", 0), (1, "#e8f2ff", 0)], 0, 0, 1, 0.6)
    out.append(f'<g fill="none" stroke="#cfe4ff" stroke-width="2.4" opacity="0.5" filter="{blur(1)}">'
               f'<path d="M-13,5 L-13,-3" /><path d="{spike(-11, 1, 8.5, 3.1)}"/></g>')
    out.append(f'<g fill="none" stroke="{rim_g}" stroke-width="0.9" stroke-linejoin="round">'
               f'<path d="M-12,5.2 L-13,-3"/>{fronts}</g>')
    out.append("</g>")
    return "".join(out)


def crown_flight():
    out = []
    # the arc it was thrown along, from the top of the tower
    for k, (dy, op) in enumerate(((0, 0.32), (-4, 0.2), (4, 0.16))):
        out.append(f'<path d="M168,{f(100 + dy)} Q180,{f(84 + dy)} 190,{f(86 + dy)}" fill="none" stroke="#ffe0a0" '
                   f'stroke-width="{f(1.6 - k * 0.4)}" stroke-linecap="round" opacity="{f(op)}" filter="{blur(0.7)}"/>')
    out.append(thrown_crown(202, 92, 32, 1.0))
    out.append(sparkle(189, 83, 5, "#ffffff", 0.95))
    return "".join(out)


def warm_side(dx):
    """A filter that lays the fire's light along the side of a shape facing
    it (dx < 0: the fire lies to the right): a hot edge and a softer band."""
    i = uid("fr")
    defs_add(f'<filter id="{i}" x="-15%" y="-15%" width="130%" height="130%" color-interpolation-filters="sRGB">'
             f'<feOffset in="SourceAlpha" dx="{f(dx)}" dy="0" result="a"/>'
             f'<feComposite in="SourceAlpha" in2="a" operator="out" result="edge"/>'
             f'<feGaussianBlur in="edge" stdDeviation="0.35" result="edgeb"/>'
             f'<feFlood flood-color="#ffc078" flood-opacity="1"/>'
             f'<feComposite in2="edgeb" operator="in" result="hot"/>'
             f'<feOffset in="SourceAlpha" dx="{f(dx * 5)}" dy="0" result="b"/>'
             f'<feComposite in="SourceAlpha" in2="b" operator="out" result="band"/>'
             f'<feGaussianBlur in="band" stdDeviation="1.6" result="bandb"/>'
             f'<feFlood flood-color="#ff8a3a" flood-opacity="0.6"/>'
             f'<feComposite in2="bandb" operator="in" result="bandc"/>'
             f'<feComposite in="bandc" in2="SourceAlpha" operator="in" result="warm"/>'
             f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="warm"/><feMergeNode in="hot"/></feMerge>'
             f'</filter>')
    return f"url(#{i})"


def faller(x, y, rot, robe, cape, hair, crowned=False, seed=1, lv=(-0.5, -0.85), fire_dx=-1.0):
    """A falling figure drawn upright (head up) and turned; the cape streams
    toward the feet, the arms fling out, one leg bent.  `lv` points (in the
    figure's own frame) toward the burning tower, and the side of the figure
    facing it takes the fire's warm edge."""
    out = [f'<g filter="{warm_side(fire_dx)}"><g transform="translate({x},{y}) rotate({rot})">']
    lit_x = 0 if lv[0] < 0 else 1
    sk = linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], lit_x, 0, 1 - lit_x, 0)
    hose = linear([(0, "#f0e0e0"), (0.5, "#a8a0c0"), (1, "#4a4260")], lit_x, 0, 1 - lit_x, 0)
    # cape streaming away from the head
    out.append(shape("M-7,-2 C-14,8 -18,24 -22,40 C-14,36 -10,42 -4,38 C0,44 6,40 10,44 C10,28 9,12 7,-2Z", cape, GOLD_DARK, 0.5))
    out.append(drape("M-10,10 C-13,20 -16,30 -18,38 M0,8 C0,18 -1,28 -3,36", "#2a0a10", "#ffb0a0", 1.4, 0.5))
    _, j = torso_frame((0, -1.5), (0, 23), 8.2)
    # legs: one straight, one kicked up and bent at the knee
    out.append(leg(j["hl"], (-5, 35), (-3, 47), 6.2, hose, GOLD_DARK, 0.45, lv, toe=1, foot="shoe", foot_len=8,
                   foot_fill="#5a3a2a", foot_rot=30, knee_mark=False))
    out.append(leg(j["hr"], (10, 32), (19, 40), 6.2, hose, GOLD_DARK, 0.45, lv, toe=1, foot="shoe", foot_len=8,
                   foot_fill="#5a3a2a", foot_rot=-40, knee_mark=False))
    # the tunic, belted
    t, j = torso((0, -1.5), (0, 23), 8.2, robe, line=GOLD_DARK, lw=0.5, light=lv, dark="#1a0a20", k_dark=0.45)
    out.append(t)
    out.append(f'<path d="M-6,12 C-2,13 2,13 6,12" fill="none" stroke="{GOLD}" stroke-width="1.6"/>')
    # arms flung out, hands open
    out.append(arm(j["sl"], (-14, -6), (-20, -16), 3.8, fill=sk, light=lv, sleeve=robe, sleeve_to=0.3, sleeve_k=1.25,
                   hand_pose="open", hand_s=0.95))
    out.append(arm(j["sr"], (15, -3), (23, -11), 3.8, fill=sk, light=lv, sleeve=robe, sleeve_to=0.3, sleeve_k=1.25,
                   hand_pose="open", hand_s=0.95, hand_mirror=True))
    # head
    out.append(neck_shaped((0, -11), 13, (0, -1.5), 4.2, light=lv))
    out.append(hair_back(0, -11, 13, "bob", hair))
    # caught in terror: the eyes wide; the king with the heavier jaw
    out.append(face(0, -11, 13, "front", "open", eye="round", jaw="square" if crowned else "narrow", nose="long" if crowned else "straight"))
    out.append('<ellipse cx="0" cy="-5.6" rx="1.2" ry="0.9" fill="#5a1a20"/>')
    out.append(hair_front(0, -11, 13, "fringe", hair))
    if crowned:
        out.append(crown(0, -17, 9, 4.5, 3))
    out.append("</g></g>")
    return "".join(out)


def crag():
    out = []
    d = ("M18,342 L18,312 L36,300 L52,304 L70,292 L88,298 L104,286 L120,292 L160,292 L176,286 L192,296 L210,290 "
         "L226,300 L244,296 L262,306 L262,342Z")
    out.append(ground(d, "#4a3448", "#0e0812", 171, (18, 284, 262, 342), hatch_color="#000", n=180, opacity=0.28))
    # facets lit by the fire
    for fd, op in (("M70,292 L80,318 L64,330 M104,286 L110,310 L96,326 M176,286 L170,312 L184,330 M210,290 L220,318 M36,300 L44,322", 0.7),):
        out.append(f'<path d="{fd}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="{op}"/>')
    rim = "M18,312 L36,300 L52,304 L70,292 L88,298 L104,286 L120,292 L160,292 L176,286 L192,296 L210,290 L226,300 L244,296 L262,306"
    out.append(f'<path d="{rim}" fill="none" stroke="#ff9a50" stroke-width="2.4" opacity="0.35" filter="{blur(1.4)}"/>')
    out.append(f'<path d="{rim}" fill="none" stroke="#ffbf80" stroke-width="0.7" opacity="0.8"/>')
    return "".join(out)


def scene():
    out = [sky("#06040e", "#241432", "#5a2230", 18, 300, 0.5)]
    out.append(horizon_glow(300, "#ff7a3a", 0.45, 110))
    # a few faint stars high up, where the storm has not yet closed the sky
    out.append(starfield(151, 24, 62, 256, 130, 9, big=0))
    # the flash lights the whole sky for an instant
    out.append(glow(60, 60, 150, "#6a8ae8", 0.18))
    out.append(storm())
    # distant ridges
    out.append('<path d="M18,290 L40,276 L60,282 L84,268 L104,278 L120,272 L160,272 L186,262 L206,274 L230,266 L262,280 L262,300 L18,300Z" fill="#1e1226" opacity="0.9"/>')
    out.append('<path d="M18,290 L40,276 L60,282 L84,268 L104,278 L120,272 M160,272 L186,262 L206,274 L230,266 L262,280" fill="none" stroke="#c86a5a" stroke-width="0.6" opacity="0.6"/>')
    out.append(crag())
    out.append(tower())
    out.append(bolt(26, 22, 134, 110, seed=9, width=2.2, branches=4))
    # the crown knocked off the top, tumbling away
    out.append(crown_flight())
    avoid = lambda x, y: TX0 - 6 < x < TX1 + 6 and y > 100
    out.append(debris(152, 92, 112, 196, 270, 9, avoid))
    out.append(faller(74, 190, 155, cloth("#e05a5a", "#a8283a", "#4a1020"), cloth("#ff8a7a", "#c0303a", "#5a1020"), HAIR_DARK, True, 1,
                      lv=(-0.9, -0.42), fire_dx=-1.3))
    out.append(faller(210, 228, -150, cloth("#6a9ae8", "#2f5ab8", "#14286a"), cloth("#7ab0ff", "#2c4eb0", "#101c5a"), HAIR_BLOND, False, 2,
                      lv=(0.87, -0.5), fire_dx=1.3))
    out.append(sparks())
    out.append(yods())
    return "".join(out)


# sparks: a handful spat out of the blaze on the top and the windows, and a
# few cold ones where the bolt tears into the stone; the open sky belongs to
# the yods alone.  (x, y, radius, warm)
SPARKS = (
    (124, 96, 0.9, 1), (131, 84, 0.6, 1), (152, 80, 0.8, 1), (160, 92, 0.6, 1), (118, 106, 0.5, 1),
    (147, 70, 0.5, 1), (167, 108, 0.7, 1),
    (112, 152, 0.6, 1), (168, 199, 0.7, 1), (110, 250, 0.5, 1),
    (128, 110, 0.7, 0), (121, 101, 0.5, 0), (137, 104, 0.45, 0),
)


def sparks():
    """Sparks about the fire and the strike: small bright points with a
    soft halo, warm from the flames, blue-white from the bolt."""
    out = []
    for x, y, r, w in SPARKS:
        col = "#ffb050" if w else "#a8c8ff"
        out.append(f'<circle cx="{x}" cy="{y}" r="{f(r * 2.4)}" fill="{col}" opacity="0.55" filter="{blur(1.2)}"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="{f(r)}" fill="{"#fff4d0" if w else "#f4f8ff"}"/>')
    return "".join(out)


# the twenty-two yods falling on either side of the tower, placed by hand in
# the open sky clear of the tower, the bolt, the crown and the two figures:
# (x, y, tilt in degrees)
YODS = (
    # left of the tower
    (31, 76, -14), (57, 86, 10), (100, 100, -8), (30, 110, 16), (67, 120, -12), (95, 131, 12),
    (26, 143, -6), (104, 154, 8), (25, 190, 14), (43, 240, -10), (74, 264, 6),
    # right of the tower
    (237, 70, 12), (252, 98, -10), (226, 119, 8), (196, 125, -14), (249, 137, 6), (178, 147, -6),
    (217, 152, 14), (190, 172, -10), (254, 240, 10), (229, 272, -8), (188, 266, 12),
)


def yods():
    """Flames shaped like the letter yod, a round head with a short tail
    curling back from it, falling head first; golden, each with its glow."""
    assert len(YODS) == 22
    d = ("M-2.1,0 C-2.1,-1.1 -1.5,-1.8 -0.9,-2.1 C-0.5,-3.2 -0.4,-4.6 -0.9,-5.8 C-1.1,-6.4 -1.4,-6.9 -1.8,-7.3 "
         "C-0.2,-6.9 1.0,-5.6 1.2,-3.9 C1.3,-3.1 1.3,-2.5 1.4,-1.6 C1.9,-1.2 2.1,-0.6 2.1,0 "
         "C2.1,1.2 1.2,2.1 0,2.1 C-1.2,2.1 -2.1,1.2 -2.1,0Z")
    fill = radial([(0, "#fff2c0"), (0.3, "#ffe08a"), (0.75, "#f0b43a"), (1, "#c8801c")], 0.4, 0.74, 0.75)
    dim = radial([(0, "#ffe4a8"), (0.35, "#f4c670"), (0.8, "#d8983a"), (1, "#a8661c")], 0.4, 0.74, 0.75)
    halo_, body, glint = [], [], []
    far = max(math.hypot(x - FIRE_X, y - FIRE_Y) for x, y, _ in YODS)
    for x, y, a in YODS:
        # the nearer the blaze, the hotter: brighter, a wider glow, a touch
        # larger; the far ones cool and fade toward the edges of the sky
        k = 1 - math.hypot(x - FIRE_X, y - FIRE_Y) / far
        s = 0.92 + 0.16 * k
        t = f'transform="translate({x},{y}) rotate({a}) scale({f(s)})"'
        halo_.append(f'<path d="{d}" {t} opacity="{f(0.4 + 0.55 * k)}"/>')
        body.append(f'<path d="{d}" {t} fill="{fill if k > 0.45 else dim}" opacity="{f(0.72 + 0.28 * min(1, k * 1.6))}"/>')
        glint.append(f'<ellipse cx="-0.7" cy="-0.6" rx="0.55" ry="0.75" {t} opacity="{f(0.3 + 0.5 * k)}"/>')
    return (f'<g fill="#ffa030" filter="{blur(1.6)}">{"".join(halo_)}</g>'
            f'<g stroke="#a8661a" stroke-width="0.3">{"".join(body)}</g>'
            f'<g fill="#ffffff">{"".join(glint)}</g>')
