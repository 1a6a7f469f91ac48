"""XVII. The Star: a great eight-pointed star and seven smaller ones over a
kneeling woman who pours water from two jugs, into the pool and onto the
land; an ibis on the tree behind."""
import math
import random

import lib
from lib import *


def stars():
    out = [glow(140, 66, 150, "#9ab8ff", 0.3), glow(140, 66, 70, "#fff0c8", 0.6)]
    # a faint crown of rays that dies away in the sky round the star
    out.append(light_beams(140, 66, 24, 70, "#e8f0ff", 0.09, seed=16, width=(4, 8)))
    # the star's own points drawn out into short soft flares: broad at the
    # heart, blurred, and gone long before the seven small stars
    for ang, L, w in ((0, 40, 3.2), (90, 32, 3.2), (45, 22, 2.2), (135, 22, 2.2)):
        fade = radial([(0, "#ffffff", 0.85), (0.35, "#f4f0ff", 0.4), (1, "#cfe0ff", 0)], 140, 66, L, user=True)
        out.append(f'<g transform="rotate({ang} 140 66)">'
                   f'<path d="M{140-L},66 Q140,{66-w * 0.2} 140,{66-w} Q140,{66-w * 0.2} {140+L},66 Q140,{66+w * 0.2} 140,{66+w} Q140,{66+w * 0.2} {140-L},66Z" '
                   f'fill="{fade}" filter="{blur(1.2)}"/></g>')
    big = star_path(140, 66, 27, 9, 8)
    out.append(f'<path d="{big}" fill="#ffd870" filter="{blur(4)}" opacity="0.9"/>')
    out.append(f'<path d="{big}" fill="{radial([(0, "#ffffff"), (0.45, "#fff0b0"), (1, "#e8a838")])}" stroke="{GOLD_DARK}" stroke-width="0.5"/>')
    out.append(f'<path d="{star_path(140, 66, 16, 6, 8, rot=-67.5)}" fill="#fffbe8" opacity="0.75"/>')
    out.append(glow(140, 66, 12, "#ffffff", 0.95, core=0.3))
    for k in range(7):
        a = math.radians(180 + 15 + k * 25)
        x = 140 + 90 * math.cos(a)
        y = 98 + 48 * math.sin(a)
        sp = star_path(x, y, 8, 2.6, 8)
        out.append(glow(x, y, 20, "#cfe0ff", 0.5))
        out.append(f'<path d="{sp}" fill="#e8f0ff" filter="{blur(1.6)}"/>')
        out.append(f'<path d="{sp}" fill="{radial([(0, "#ffffff"), (1, "#dfe8ff")])}" stroke="{GOLD}" stroke-width="0.3"/>')
        out.append(sparkle(x, y, 12, "#ffffff", 0.5, 0.06))
    return "".join(out)


def milky_way():
    """A faint band of the galaxy across the sky."""
    out = ['<g transform="rotate(-28 140 150)">']
    out.append(f'<ellipse cx="140" cy="150" rx="190" ry="22" fill="#8aa0e8" opacity="0.22" filter="{blur(9)}"/>')
    out.append(f'<ellipse cx="150" cy="146" rx="140" ry="9" fill="#c8d4ff" opacity="0.2" filter="{blur(5)}"/>')
    out.append(f'<ellipse cx="120" cy="154" rx="80" ry="5" fill="#1a1440" opacity="0.5" filter="{blur(3)}"/>')
    out.append("</g>")
    out.append(starfield(162, 20, 60, 260, 240, 120, "#dfe6ff", 0, avoid=lambda x, y: abs((y - 150) + (x - 140) * 0.53) > 30))
    return "".join(out)


# the pool before her: its far edge runs under her dipped foot
POOL = ("M18,262 C44,255 84,254 104,261 C120,267 128,280 124,294 "
        "C120,308 98,318 66,321 C46,323 30,322 18,320Z")
POOL_EDGE = "M18,262 C44,255 84,254 104,261 C120,267 128,280 124,294"


def clump(x, y, r, seed):
    """The outline of one mass of leaves: a rounded cloud whose edge breaks
    into small soft tufts."""
    n = 9
    pts_ = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2) + seed * 0.7
        k = 1.0 if i % 2 == 0 else 0.93
        k *= 1 + 0.04 * math.sin(seed * 1.7 + i * 2.3)
        # the underside hangs a little flatter than the domed top
        ry = r * (0.84 if math.sin(a) > 0 else 0.94)
        pts_.append((x + math.cos(a) * r * k, y + math.sin(a) * ry * k))
    return closed_path(pts_)


# the crown's masses from the back to the front, each a few clumps of leaves
# (x, y, radius)
CROWN = (((236, 185, 9.5), (246, 189, 9), (227, 191, 8.5)),
         ((245, 201, 10.5), (252.4, 205, 6.8), (249, 213, 8)),
         ((215, 199, 8.5), (223, 196, 9.5), (211.6, 208.4, 7.6), (220, 208, 8.5)),
         ((232, 206, 10.5), (240.6, 213.6, 8.6), (224, 216, 7.4)))


def crown_mass(ci, mass):
    """One mass of the crown: its shadow thrown on what lies behind, one
    body of leaves lit from the star's side, each clump in it rounded by a
    soft shade underneath, and the lit edges broken into sprays of leaves."""
    rnd = random.Random(160 + ci)
    d = "".join(clump(x, y, r, ci * 5 + k + 1) for k, (x, y, r) in enumerate(mass))
    xs = [x for x, _, _ in mass]
    ys = [y for _, y, _ in mass]
    rr = max(r for _, _, r in mass)
    x0, x1 = min(xs) - rr, max(xs) + rr
    y0, y1 = min(ys) - rr, max(ys) + rr
    span = max(x1 - x0, y1 - y0)
    leaf = radial([(0, "#a4d0ba"), (0.22, "#5e9c86"), (0.55, "#24544c"), (0.85, "#0e2628"), (1, "#071416")],
                  x0 + (x1 - x0) * 0.28, y0 + (y1 - y0) * 0.18, span * 0.85, user=True)
    out = [f'<path d="{d}" transform="translate(1.8 2.6)" fill="#020608" opacity="0.55" filter="{blur(1.8)}"/>',
           f'<path d="{d}" fill="{leaf}"/>']
    c = clip(f'<path d="{d}"/>')
    inner = []
    for k, (x, y, r) in enumerate(mass):
        if k:
            # where a clump overlaps its neighbour: a soft dark parting
            inner.append(f'<path d="{clump(x, y, r, ci * 5 + k + 1)}" fill="none" stroke="#061416" stroke-width="{f(r * 0.22)}" '
                         f'opacity="0.45" filter="{blur(r * 0.1)}" transform="translate(0.9 1.2)"/>')
        inner.append(f'<ellipse cx="{f(x + 0.25 * r)}" cy="{f(y + 0.7 * r)}" rx="{f(r * 0.95)}" ry="{f(r * 0.45)}" '
                     f'fill="#020608" opacity="0.4" filter="{blur(r * 0.22)}"/>')
        inner.append(f'<ellipse cx="{f(x - 0.3 * r)}" cy="{f(y - 0.38 * r)}" rx="{f(r * 0.5)}" ry="{f(r * 0.32)}" '
                     f'fill="#b4dcc8" opacity="0.22" filter="{blur(r * 0.2)}"/>')
        # sprays of small leaves where the light falls
        for _ in range(9):
            a = math.radians(rnd.uniform(-175, -40))
            q = rnd.uniform(0.45, 0.9)
            sx = x + math.cos(a) * r * q
            sy = y + math.sin(a) * r * q * 0.9
            rot = rnd.uniform(0, 180)
            inner.append(f'<ellipse cx="{f(sx)}" cy="{f(sy)}" rx="{f(rnd.uniform(0.9, 1.5))}" ry="{f(rnd.uniform(0.45, 0.7))}" '
                         f'transform="rotate({f(rot)} {f(sx)} {f(sy)})" fill="#c8ecd8" opacity="{f(rnd.uniform(0.14, 0.34))}"/>')
        # and a few dark ones in the shade below
        for _ in range(4):
            a = math.radians(rnd.uniform(20, 160))
            q = rnd.uniform(0.4, 0.85)
            sx = x + math.cos(a) * r * q
            sy = y + math.sin(a) * r * q * 0.8
            inner.append(f'<ellipse cx="{f(sx)}" cy="{f(sy)}" rx="1.3" ry="0.6" transform="rotate({f(rnd.uniform(0, 180))} {f(sx)} {f(sy)})" '
                         f'fill="#020a0c" opacity="0.35"/>')
    out.append(f'<g clip-path="{c}">{"".join(inner)}</g>')
    return "".join(out)


def tree():
    """A low tree on the rise behind her: a short trunk parting into limbs,
    its crown a cluster of soft leafy masses lit on their tops by the star
    and dark beneath, a bare branch at the top for the ibis."""
    out = [f'<ellipse cx="235" cy="263" rx="20" ry="2.8" fill="#02060a" opacity="0.65" filter="{blur(1.4)}"/>']
    bark = linear([(0, "#9a7a6a"), (0.3, "#5a3a30"), (0.7, "#2a1814"), (1, "#120808")], 0, 0, 1, 0)
    # the trunk, flaring at the root, leaning a little and parting under the crown
    trunk = ("M226,263.4 C229.6,260.6 231,254 231,246 C231,236 229.4,226 231.4,216 "
             "C228,210 222,205 216,202 L217.6,199.6 C224,202.4 229.6,206.4 233.2,211 "
             "C234,205 233.6,197 231.6,188 L234.4,187.4 C236.8,196 237.8,204 237,211.6 "
             "C241,206 246,202 252,200 L252.8,202.6 C247,205.4 242.4,210 239.6,216.6 "
             "C238.2,226 239.6,238 240.2,248 C240.6,255 241.6,260.6 245,263.4Z")
    out.append(shape(trunk, bark, "#0a0606", 0.5))
    # the bark lit down its left side, the crown's shadow across its top
    tc = clip(f'<path d="{trunk}"/>')
    out.append(f'<g clip-path="{tc}">'
               f'<path d="M231.6,258 C232.6,244 231.4,230 233,218" fill="none" stroke="#cfe0ff" stroke-width="1.2" opacity="0.4" filter="{blur(0.5)}"/>'
               f'<rect x="210" y="186" width="50" height="42" fill="#05080a" opacity="0.6" filter="{blur(3)}"/>'
               f'<path d="M236,226 C235.4,236 236.6,246 237,256" fill="none" stroke="#120808" stroke-width="0.6" opacity="0.6"/>'
               f'</g>')
    # the bare branch the ibis stands on, reaching out of the top of the crown
    out.append('<path d="M233,188 C230,182 226,179 219,177.6 C214,176.8 209,177 205.6,177.8" fill="none" stroke="#2a1810" stroke-width="2.2" stroke-linecap="round"/>')
    out.append('<path d="M231,183.4 C228.4,180.2 224,178.4 218,177.2 C213,176.6 209,176.6 206,177.2" fill="none" stroke="#b8c8e8" stroke-width="0.5" opacity="0.5" stroke-linecap="round"/>')
    out.append('<path d="M216,177.6 C213.4,175.4 212,173.6 211.4,171.6" fill="none" stroke="#2a1810" stroke-width="1" stroke-linecap="round"/>')
    for ci, mass in enumerate(CROWN):
        out.append(crown_mass(ci, mass))
    # the starlight grazing the top of the crown
    tops = clip("".join(f'<path d="{clump(x, y, r, ci * 5 + k + 1)}"/>'
                        for ci, mass in enumerate(CROWN) for k, (x, y, r) in enumerate(mass)))
    out.append(f'<g clip-path="{tops}">'
               f'<path d="M204,204 C207,192 218,184 236,176.6 C244,174.6 250,178 256,186" fill="none" stroke="#dff0ff" stroke-width="2.2" opacity="0.3" filter="{blur(1.4)}"/>'
               f'<rect x="200" y="170" width="64" height="60" fill="{linear([(0, "#02080a", 0), (0.4, "#02080a", 0.22), (1, "#02080a", 0.72)], 0, 188, 0, 226, user=True)}"/>'
               f'</g>')
    return "".join(out)


def land():
    out = []
    out.append(mountains(238, [(64, 44), (104, 30), (196, 26)], linear([(0, "#6a78b8"), (1, "#1c2250")]), GOLD, "#dfe6ff",
                         seed=16, spread=1.2, light="#cfe0ff", mist="#3a4888"))
    gd = "M18,238 C80,230 200,230 262,238 L262,342 L18,342Z"
    out.append(ground(gd, "#24464e", "#04080c", 163, (18, 230, 262, 330), n=160, opacity=0.16,
                      rim="#bcd0ff", rim_d="M18,238 C80,230 200,230 262,238"))
    # the meadow falls into night toward us; the star lights the ground
    # round her knees
    out.append(f'<path d="{gd}" fill="{linear([(0, "#000", 0), (0.35, "#02040a", 0.15), (1, "#02040a", 0.75)], 0, 236, 0, 342, user=True)}"/>')
    out.append(f'<ellipse cx="160" cy="272" rx="86" ry="20" fill="#9ab8e8" opacity="0.2" filter="{blur(9)}"/>')
    out.append(f'<ellipse cx="165" cy="275" rx="40" ry="8" fill="#c8d8ff" opacity="0.18" filter="{blur(5)}"/>')
    out.append(tree())
    out.append(f'<g transform="translate(221,163.4) scale(1.1)">{ibis(0, 0)}</g>')
    # the pool: dark water mirroring the sky, paler toward its far edge
    water = linear([(0, "#4a6ab8"), (0.25, "#203c86"), (0.7, "#0c1a4a"), (1, "#050b26")], 0, 254, 0, 322, user=True)
    out.append(shape(POOL, water, "#0a1230", 0.6))
    c = clip(f'<path d="{POOL}"/>')
    refl = []
    # the great star mirrored: a column of broken light under it
    refl.append(f'<ellipse cx="48" cy="288" rx="10" ry="28" fill="#cfe0ff" opacity="0.22" filter="{blur(6)}"/>')
    for i, (y, w, o) in enumerate(((266, 7, 0.5), (271, 12, 0.6), (276, 9, 0.7), (281, 16, 0.8), (287, 11, 0.75),
                                    (293, 20, 0.65), (299, 13, 0.55), (305, 18, 0.45), (311, 10, 0.35))):
        dx = (-1) ** i * 1.5
        refl.append(f'<rect x="{f(48 - w / 2 + dx)}" y="{y}" width="{w}" height="0.9" rx="0.45" fill="#f4f8ff" opacity="{o}"/>')
    refl.append(f'<path d="{star_path(48, 284, 8, 2.6, 8)}" fill="#fff6d8" opacity="0.9" transform="translate(48 284) scale(1 0.55) translate(-48 -284)"/>')
    refl.append(glow(48, 284, 14, "#fff0c8", 0.6))
    # the smaller stars, faint in the water
    for x, y in ((26, 270), (70, 264), (104, 276), (112, 288), (76, 296), (104, 302), (24, 300)):
        refl.append(f'<ellipse cx="{x}" cy="{y}" rx="1.6" ry="0.6" fill="#e8f0ff" opacity="0.55"/>')
    # ripples drifting across
    for x, y, w in ((24, 278, 18), (96, 290, 22), (40, 300, 24), (90, 308, 18), (28, 314, 20)):
        refl.append(f'<path d="M{x},{y} q{f(w / 2)},-1.2 {w},0" fill="none" stroke="#9ab8f0" stroke-width="0.5" opacity="0.4"/>')
    # the water darkens under the near bank
    refl.append(f'<path d="M18,312 C50,318 100,312 124,290 L130,330 L18,330Z" fill="#02040e" opacity="0.5" filter="{blur(4)}"/>')
    out.append(f'<g clip-path="{c}">{"".join(refl)}</g>')
    # the far bank's lip catching the light, the near bank in shadow
    out.append(f'<path d="{POOL_EDGE}" fill="none" stroke="#e8f4ff" stroke-width="0.9" opacity="0.8"/>')
    out.append(f'<path d="{POOL_EDGE}" fill="none" stroke="#cfe0ff" stroke-width="3" opacity="0.25" filter="{blur(1.2)}"/>')
    return "".join(out)


def jug(g, up, side, k=1.0):
    """A clay ewer hanging from the fist by its handle: g is where the fist
    grips the handle, `up` the way its mouth points, `side` the way from the
    ewer's axis out to its handle; k its size."""
    # local drawing: axis vertical, mouth at the top, handle on the +x side;
    # the handle's grip at (8.2, 0.5)
    ux, uy = up
    px, py = side
    ex = g[0] - (8.2 * px - 0.5 * ux) * k
    ey = g[1] - (8.2 * py - 0.5 * uy) * k
    body = radial([(0, "#ffb080"), (0.6, "#c8583a"), (1, "#6a2020")], 0.35, 0.35, 0.75)
    out = [f'<g transform="matrix({f(px * k)},{f(py * k)},{f(-ux * k)},{f(-uy * k)},{f(ex)},{f(ey)})">']
    out.append('<path d="M1.6,-5.4 C5,-6.6 8.8,-5.4 8.6,-1 C8.4,2.6 7.6,5 5.4,6.6" fill="none" stroke="#5a1a10" stroke-width="2"/>')
    out.append('<path d="M1.6,-5.4 C5,-6.6 8.8,-5.4 8.6,-1 C8.4,2.6 7.6,5 5.4,6.6" fill="none" stroke="#c8643e" stroke-width="1"/>')
    out.append(f'<path d="M-1.8,-8.2 L1.8,-8.2 L2,-3 C5.8,-2 7,1.4 6.6,5 C6.2,9 3.6,11.6 0,11.6 C-3.6,11.6 -6.2,9 -6.6,5 C-7,1.4 -5.8,-2 -2,-3Z" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.45"/>')
    out.append(f'<path d="M-3.4,-9.6 C-1.4,-8.8 1.4,-8.8 3.4,-9.6 L2.2,-7.6 L-2.2,-7.6Z" fill="#d86a48" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append('<path d="M-6.2,5 C-5.6,8.4 -3,10.6 0,10.8" fill="none" stroke="#3a0a0a" stroke-width="1.2" opacity="0.35"/>')
    out.append('<path d="M-4.2,0.4 C-4.8,2.4 -4.8,4.6 -4.2,6.4" fill="none" stroke="#ffe0c8" stroke-width="0.9" opacity="0.7"/>')
    out.append(f'<path d="M-6.4,3 C-2,4 2,4 6.4,3" fill="none" stroke="{GOLD}" stroke-width="0.8" opacity="0.75"/>')
    out.append("</g>")
    return "".join(out)


def pour(w, rot, s, outward):
    """From the wrist and the hand's turn: the grip on the handle, the way the
    ewer's mouth points, the way to its handle, and whether the hand is mirrored
    so the thumb lies along the handle toward the mouth."""
    a = math.radians(rot)
    h = (-math.sin(a), math.cos(a))
    t = (math.cos(a), math.sin(a))
    g = (w[0] + h[0] * 6.2 * s, w[1] + h[1] * 6.2 * s)
    mirror = (t[0] * outward) < 0
    up = (-t[0], -t[1]) if mirror else t
    return g, up, (-h[0], -h[1]), mirror


def ibis(x, y):
    """A sacred ibis perched on the crown of the tree, facing the woman: white
    body, black head and bare neck, the long down-curved bill, black plumes
    over the tail, thin legs gripping the branch.  (x, y) is the body's centre."""
    out = [glow(x, y, 18, "#e8f0ff", 0.3)]
    ink = "#14121e"
    # legs: the backward-bending ankle joint, toes round the branch
    for dx in (-1.5, 2.0):
        out.append(f'<path d="M{f(x + dx)},{y + 4} L{f(x + dx + 1.6)},{y + 8.4} L{f(x + dx - 0.4)},{y + 12.6}" fill="none" stroke="{ink}" stroke-width="0.75" stroke-linejoin="round"/>')
        out.append(f'<path d="M{f(x + dx - 2.4)},{y + 12.8} L{f(x + dx + 1.6)},{y + 12.6}" stroke="{ink}" stroke-width="0.6"/>')
    body = linear([(0, "#ffffff"), (0.6, "#eceaf4"), (1, "#a8a4c0")])
    # body: a plump oval, tilted down toward the tail
    bd = f"M{x - 7},{y - 1} C{x - 6},{y - 5} {x + 2},{y - 6} {x + 7},{y - 3} C{x + 11},{y - 1} {x + 13},{y + 3} {x + 14},{y + 5} C{x + 8},{y + 6} {x - 2},{y + 6} {x - 5},{y + 3} C{x - 7},{y + 2} {x - 7.4},{y + 0.6} {x - 7},{y - 1}Z"
    # black plumes hanging over the tail
    out.append(f'<path d="M{x + 6},{y + 1} C{x + 11},{y + 2} {x + 15},{y + 6} {x + 17},{y + 10} C{x + 13},{y + 8} {x + 10},{y + 6} {x + 6},{y + 4}Z" fill="{ink}"/>')
    out.append(shape(bd, body, "#6a6488", 0.4))
    # the folded wing and its dark tips
    out.append(f'<path d="M{x - 3},{y - 1} C{x + 2},{y - 3} {x + 8},{y - 2} {x + 12},{y + 3} C{x + 7},{y + 3} {x + 1},{y + 2} {x - 3},{y - 1}Z" fill="#f4f2fa" stroke="#8a86a8" stroke-width="0.35"/>')
    out.append(f'<path d="M{x + 9},{y + 1.4} C{x + 11},{y + 2.2} {x + 12.4},{y + 3.2} {x + 13},{y + 4}" fill="none" stroke="{ink}" stroke-width="1" stroke-linecap="round"/>')
    # the bare black neck curving up and forward, the small head
    out.append(f'<path d="M{x - 5},{y - 1.5} C{x - 8},{y - 5} {x - 7},{y - 10} {x - 9},{y - 13}" fill="none" stroke="{ink}" stroke-width="2.2" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{x - 10}" cy="{y - 13.6}" rx="2.4" ry="1.8" fill="{ink}"/>')
    # the long bill, curved down
    out.append(f'<path d="M{x - 11.6},{y - 14.4} C{x - 15},{y - 14.4} {x - 18},{y - 12.6} {x - 20.5},{y - 8.4} L{x - 20.2},{y - 8} C{x - 17.6},{y - 11.4} {x - 15},{y - 12.8} {x - 11.8},{y - 12.8}Z" fill="{ink}"/>')
    out.append(f'<circle cx="{x - 10.3}" cy="{y - 14.2}" r="0.45" fill="#c84030"/>')
    out.append(f'<path d="M{x - 6},{y - 4} C{x - 4},{y - 5} {x},{y - 5.6} {x + 3},{y - 5}" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.9"/>')
    return "".join(out)


def jug_at(wrist, rot, s, up, side, k=1.0):
    """The fist at `wrist` (turned `rot`) grips the ewer's handle; returns the
    markup of the ewer (of size k) and the point of its mouth."""
    a = math.radians(rot)
    g = (wrist[0] - math.sin(a) * 6.2 * s, wrist[1] + math.cos(a) * 6.2 * s)
    c = (g[0] - (8.2 * side[0] - 0.5 * up[0]) * k, g[1] - (8.2 * side[1] - 0.5 * up[1]) * k)
    mouth = (c[0] + up[0] * 10 * k, c[1] + up[1] * 10 * k)
    return jug(g, up, side, k), mouth


def stream(p0, d0, p1, width=1.8, spread=1.0):
    """Water leaving a mouth at p0 heading along d0 and falling to p1."""
    c1 = (p0[0] + d0[0] * 7, p0[1] + d0[1] * 7)
    c2 = (p1[0] - (p1[0] - p0[0]) * 0.15 * spread, p1[1] - (p1[1] - p0[1]) * 0.55)
    d = f"M{f(p0[0])},{f(p0[1])} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p1[0])},{f(p1[1])}"
    return (f'<path d="{d}" fill="none" stroke="#9ad0ff" stroke-width="{f(width * 4)}" opacity="0.45" filter="{blur(3)}"/>'
            f'<path d="{d}" fill="none" stroke="#dff4ff" stroke-width="{f(width * 2)}" opacity="0.6" filter="{blur(1.1)}"/>'
            f'<path d="{d}" fill="none" stroke="#eefaff" stroke-width="{f(width)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#5a9ae0" stroke-width="{f(width * 0.3)}" opacity="0.5" transform="translate({f(width * 0.3)},0)"/>')


def sculpt(points, widths, light, k=1.35):
    """A bare limb modelled in this card's light (see lib.sculpt)."""
    return lib.sculpt(points, widths, light, "#dfe8ff", "#3a2450", k, lib.SCULPT_STAR)


# her light: the great star stands above her and a little to the left; the
# shadows go cool violet, the sky behind lays a cold rim along her back
LIGHT = (-0.35, -0.94)
SHADOW = "#3a2450"
SHADE_WARM = "#4a2840"
KEY = "#fff4e4"
RIM = "#bcd4ff"
# her waist and hips (half widths): a slim waist, the hips about one and a
# half heads across
WW, HW = 7.9, 11.2


def skin_field():
    """One field of skin colour for the whole body (in the body's own
    coordinates): warm and bright under the star, dusky toward the ground,
    so limbs drawn over one another meet without seams."""
    return radial([(0, "#ffe6cf"), (0.3, "#f5c7a4"), (0.58, "#e09e80"), (0.84, "#b87a7c"), (1, "#845c76")],
                  132, 166, 140, user=True)


def hand_skin():
    return linear([(0, "#ffe6d0"), (0.5, "#eebc9c"), (1, "#b07a80")], 0, 0, 1, 1)


def band(points, widths, color, op, sd):
    """A soft band of light or shade along a curve."""
    return (f'<path d="{lib.taper_path(points, widths, True)}" fill="{color}" opacity="{f(op)}" '
            f'filter="{blur(sd)}"/>')


def stroke(points, color, w, op, sd=0):
    d = f"M{f(points[0][0])},{f(points[0][1])} " + lib.catmull(points)
    flt = f' filter="{blur(sd)}"' if sd else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(w)}" stroke-linecap="round" '
            f'opacity="{f(op)}"{flt}/>')


def body_part(segs, open_from, inner, open_to=None):
    """A bare part of the body outlined by the path segments `segs`: filled
    with the skin field, its contour inked from segment `open_from` up to
    `open_to` (the others run inside the body it grows from), and the
    modelling `inner` (markup) clipped to it."""
    d = " ".join(segs) + "Z"
    start = segs[open_from - 1].split()[-1].lstrip("M")
    ink = " ".join([f"M{start}"] + segs[open_from:open_to])
    c = clip(f'<path d="{d}"/>')
    return (f'<path d="{d}" fill="{skin_field()}"/>'
            f'<g clip-path="{c}">{inner}</g>'
            f'<path d="{ink}" fill="none" stroke="{SKIN_LINE}" stroke-width="0.5" stroke-linejoin="round" stroke-linecap="round"/>')


def shoulder(sp, torso_clip, inward):
    """The top of an arm melts into the shoulder: the skin of the body laid
    softly over the arm's cap where it overlaps the chest."""
    x, y = sp
    return (f'<g clip-path="{torso_clip}"><ellipse cx="{f(x + inward * 3.2)}" cy="{f(y + 1.2)}" rx="4.4" ry="5.4" '
            f'fill="{skin_field()}" filter="{blur(1.1)}"/></g>')


def _at(a, b, t, off=0.0):
    """The point a fraction t of the way from a to b, moved `off` across the
    bone (to the right of the direction a→b)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    return (a[0] + dx * t + nx * off, a[1] + dy * t + ny * off)


def bone(a, b, stations):
    """The centre line of a limb from joint a to joint b: (t, off, width)
    stations give its points and widths."""
    return [_at(a, b, t, o) for t, o, _ in stations], [w for _, _, w in stations]


# her skeleton in the body's own coordinates, measured in heads (20.5):
# the pit of the neck to the hip joint 2.5 heads, thigh and shin 2 each
N_PIT, PELVIS = (139, 186.5), (148, 238)
HIP_L, KNEE_L, ANKLE_L = (145, 236.5), (107, 222.5), (101.5, 262)
HIP_R, KNEE_R, ANKLE_R = (150.5, 238.5), (157.4, 276.2), (196.4, 275.4)
# the raised thigh climbs forward from the lap to the knee; the shin drops
# to the foot in the water, the calf swelling behind it
THIGH_L = bone(HIP_L, KNEE_L, ((0, 0, 14.6), (0.3, -0.4, 13.6), (0.62, -0.5, 11.4), (0.88, -0.2, 9), (1, 0, 8.2)))
SHIN_L = bone(KNEE_L, ANKLE_L, ((0, 0, 8.2), (0.14, -0.5, 8.4), (0.32, -1.3, 8.6), (0.56, -0.9, 7), (0.82, -0.2, 5), (1, 0, 4.4)))
# the kneeling thigh goes down under her to the knee on the grass, the shin
# lies back along the ground, the calf rounding up off it
THIGH_R = bone(HIP_R, KNEE_R, ((0, 0, 16), (0.3, 0.3, 14.4), (0.62, 0.2, 11.8), (0.88, 0, 9.4), (1, 0, 8.6)))
SHIN_R = bone(KNEE_R, ANKLE_R, ((0, 0, 8.4), (0.14, -0.3, 8.6), (0.32, -1.2, 8.8), (0.56, -0.9, 7.2), (0.82, -0.3, 5.2), (1, 0, 4.4)))
# the dipped foot: the instep going down into the water, the heel behind
FOOT_L = ("M98.6,259.4 C95.8,262.6 91.6,265.6 88.2,268.2 C86.2,269.6 85.6,271.2 87,271.8 "
          "C91,272.4 96,272.1 100,271.7 C103,271.4 105.6,271 106.2,268.6 C106.6,266.6 105.8,263.8 104.6,261.4Z")
# the kneeling foot stretched behind her: the heel up, the sole to the sky,
# the toes bent down onto the grass
FOOT_R = ("M194.4,271.8 C196.4,270.2 198.2,271.6 200,272.2 C201.4,271 202.6,269 204.6,268.8 "
          "C206.8,268.6 208.6,269.8 208.6,271.4 C211,271.9 213.6,272.6 215.8,273.6 "
          "C216.8,273.9 217.4,274.5 217.4,275 C218.6,275.2 219.8,276.2 220.3,277.6 "
          "C220.7,278.8 220.5,279.8 219.6,279.9 C219,279.9 218.7,279.5 218.3,279.3 "
          "C218,279.8 217.5,280 217,279.8 C216.5,279.6 216.3,279.1 216.2,278.6 "
          "C215.4,278.2 214.4,278.2 213.4,278.4 C210,278.2 206,277.6 202.4,277.4 "
          "C199.4,277.4 196.6,278 193.4,278.6Z")


# the hip and the round of the buttock behind the kneeling thigh, flowing
# from the small of the back into the back of the thigh
BUTTOCK = ("M150,230.6 C154.2,229.8 157.6,230.8 159.6,234 C161.8,237.8 162.6,243.4 162.2,248.6 "
           "C161.9,253 161.3,256.6 160.7,259.6 C160.5,261.4 160.4,262.8 160.4,264 L152,263Z")
# the caps of the knees standing out of the joints
KNEECAP_L = (KNEE_L[0] - 2.6, KNEE_L[1] - 1.6, 3.8)
KNEECAP_R = (KNEE_R[0] - 2.4, KNEE_R[1] + 1.2, 3.6)


def _disc(x, y, r):
    return closed_path([(x + r * math.cos(2 * math.pi * i / 12), y + r * 1.1 * math.sin(2 * math.pi * i / 12)) for i in range(12)])


def leg_pieces(which):
    """The closed outlines that make up one leg (thigh, knee, shin, foot;
    the kneeling one with the buttock)."""
    if which == "raised":
        return [lib.taper_path(*SHIN_L, True), FOOT_L, lib.taper_path(*THIGH_L, True), _disc(*KNEECAP_L)]
    return [lib.taper_path(*SHIN_R, True), FOOT_R, BUTTOCK, lib.taper_path(*THIGH_R, True), _disc(*KNEECAP_R)]


def fleshed(pieces, inner, line_mask=None):
    """Pieces of one bare form drawn as one: every outline inked first and
    every fill laid over it, so only the outer contour of the whole shows;
    the modelling `inner` clipped to it.  `line_mask` keeps the contour off
    where the form melts into the body."""
    sk = skin_field()
    m = f' mask="url(#{line_mask})"' if line_mask else ""
    ink = "".join(f'<path d="{d}"/>' for d in pieces)
    out = [f'<g fill="none" stroke="{SKIN_LINE}" stroke-width="1" stroke-linejoin="round"{m}>{ink}</g>',
           f'<g fill="{sk}">{ink}</g>']
    # a mask rather than a clip: the pieces overlap and wind different ways,
    # and a mask paints their union whatever their winding
    mk = lib.uid("limb")
    lib.defs_add(f'<mask id="{mk}" maskUnits="userSpaceOnUse" x="40" y="150" width="220" height="150">'
                 f'<g fill="#ffffff">{ink}</g></mask>')
    out.append(f'<g mask="url(#{mk})">{inner}</g>')
    return "".join(out), f"url(#{mk})"


def raised_leg():
    """Her left leg, raised: the thigh climbing forward from her lap to the
    knee, the shin dropping from it and the foot dipped in the pool, lit from
    above by the star: the top of the thigh bright, its underside in shade,
    the knee's cap, the shin bone's lit edge and the calf rounding behind."""
    m = [sculpt(*THIGH_L, LIGHT, 0.6)]
    # the top plane of the thigh faces the star; the underside turns away,
    # dark with a little cold light thrown up from the water
    m.append(band(bone(HIP_L, KNEE_L, ((0, 0.34 * 14, 0), (0.5, 0.34 * 12.4, 0), (0.95, 0.3 * 9, 0)))[0], [4.6, 4.2, 2.6], KEY, 0.55, 1.1))
    m.append(band(bone(HIP_L, KNEE_L, ((0.05, -4.8, 0), (0.5, -4.4, 0), (0.9, -3, 0)))[0], [7, 6.4, 4], SHADE_WARM, 0.55, 1.6))
    m.append(stroke(bone(HIP_L, KNEE_L, ((0.05, -7, 0), (0.5, -6.4, 0), (0.86, -4.4, 0)))[0], RIM, 0.7, 0.3, 0.4))
    # the long muscle of the front of the thigh, a soft ridge
    m.append(stroke(bone(HIP_L, KNEE_L, ((0.15, 0.2, 0), (0.5, -0.2, 0), (0.8, 0, 0)))[0], SHADOW, 1.2, 0.16, 0.7))
    # the knee: its cap catching the light, the dimple below, the fold behind
    kx, ky = KNEE_L
    m.append(f'<ellipse cx="{f(kx - 1.6)}" cy="{f(ky - 0.6)}" rx="2.8" ry="3.4" fill="{KEY}" opacity="0.5" filter="{blur(0.6)}"/>')
    m.append(stroke([(kx - 3, ky + 3.4), (kx - 0.8, ky + 4.6), (kx + 1.4, ky + 4)], SHADOW, 0.8, 0.4, 0.4))
    m.append(stroke([(kx + 6.4, ky + 3), (kx + 5.4, ky + 5.4), (kx + 4.6, ky + 8)], SHADOW, 1.2, 0.45, 0.5))
    # the shin bone's edge lit down its front, the calf's round in shade
    # with the cold rim of the sky along its back
    m.append(band(bone(KNEE_L, ANKLE_L, ((0.12, 2.6, 0), (0.5, 2.2, 0), (0.85, 1.4, 0)))[0], [3.4, 3, 2], KEY, 0.4, 1))
    m.append(band(bone(KNEE_L, ANKLE_L, ((0.12, -2.4, 0), (0.34, -3, 0), (0.6, -2.2, 0), (0.85, -1.2, 0)))[0], [3.6, 4.6, 3.4, 2], SHADOW, 0.45, 1.3))
    m.append(stroke(bone(KNEE_L, ANKLE_L, ((0.14, -4, 0), (0.34, -5, 0), (0.6, -3.6, 0), (0.82, -2.2, 0)))[0], RIM, 0.8, 0.55, 0.3))
    # the ankle's knob and the top of the foot in the light
    ax, ay = ANKLE_L
    m.append(f'<ellipse cx="{f(ax + 0.6)}" cy="{f(ay + 0.6)}" rx="1.5" ry="1.1" fill="{KEY}" opacity="0.45" filter="{blur(0.3)}"/>')
    m.append(stroke([(98.4, 261.4), (94, 264.6), (89.6, 268)], KEY, 1.1, 0.5, 0.4))
    m.append(band([(104, 270.4), (96, 271.2), (89, 271.4)], [3, 2.6, 1.6], SHADOW, 0.5, 0.6))
    return leg_pieces("raised"), "".join(m)


def kneeling_leg():
    """Her right leg, the one she kneels on: the round of the buttock, the
    thigh going down to the knee on the grass, the shin lying back along the
    ground with the calf swelling over it, and the foot behind."""
    m = [sculpt(*SHIN_R, LIGHT, 0.5)]
    # the thigh turns from the star: its front catches a little light, its
    # back sinks into shade under the buttock
    m.append(band(bone(HIP_R, KNEE_R, ((0.1, 4.2, 0), (0.5, 3.6, 0), (0.9, 2.6, 0)))[0], [5, 4.6, 3], KEY, 0.45, 1.3))
    m.append(band(bone(HIP_R, KNEE_R, ((0.1, -3.8, 0), (0.45, -3.4, 0), (0.75, -2.8, 0), (0.95, -2, 0)))[0], [5.6, 5.4, 4.4, 3], SHADOW, 0.2, 1.8))
    # the buttock: its upper round turned up to the star, its back in
    # shade with the cold sky along it, the soft fold under it
    m.append(band([(156, 236), (160.6, 238.6), (162.6, 244)], [3.4, 4, 2.6], KEY, 0.32, 1.4))
    m.append(band([(160.8, 240), (161.2, 247), (160.6, 255), (160.2, 263), (160.6, 271)], [3, 4, 4, 3.6, 2.6], SHADOW, 0.36, 1.3))
    m.append(stroke([(158.2, 259.8), (159.8, 260.3), (161, 259.6)], SHADOW, 1, 0.3, 0.6))
    m.append(stroke([(160.2, 232.6), (162.8, 237.4), (162.2, 244), (161.9, 251), (161, 257.6), (160.5, 263), (160.6, 270), (161.2, 274)], RIM, 1.1, 0.7, 0.4))
    # the knee pressed to the grass: the cap at its front, the fold behind
    kx, ky = KNEE_R
    m.append(f'<ellipse cx="{f(kx - 2.4)}" cy="{f(ky + 0.4)}" rx="2.6" ry="3.2" fill="{KEY}" opacity="0.35" filter="{blur(0.7)}"/>')
    m.append(stroke([(kx + 3.4, ky - 3), (kx + 5.4, ky - 1.8), (kx + 7.6, ky - 2.4)], SHADOW, 1.2, 0.5, 0.4))
    # the calf's crest in the starlight running down to the tendon, its
    # underside dark in its own shadow on the grass
    m.append(band(bone(KNEE_R, ANKLE_R, ((0.14, -2.6, 0), (0.34, -3.4, 0), (0.6, -2.4, 0), (0.85, -1.4, 0)))[0], [2, 2.6, 1.8, 1], KEY, 0.55, 0.6))
    m.append(stroke(bone(KNEE_R, ANKLE_R, ((0.12, -4, 0), (0.34, -5.2, 0), (0.62, -3.9, 0), (0.9, -2.4, 0)))[0], RIM, 1, 0.65, 0.3))
    m.append(band(bone(KNEE_R, ANKLE_R, ((0.05, 3, 0), (0.4, 3.2, 0), (0.8, 2, 0), (1, 1.8, 0)))[0], [3, 3.6, 2.6, 2.2], SHADOW, 0.55, 1))
    m.append(stroke(bone(KNEE_R, ANKLE_R, ((0.2, 0.6, 0), (0.45, 0.6, 0), (0.7, 0.3, 0)))[0], SHADOW, 1.2, 0.2, 0.8))
    # the ankle bone; the heel and the upturned sole pale in the light
    m.append(f'<path d="M198.4,275 C198.6,273.6 201.2,273.4 201.6,274.8 C201.4,276 199,276.2 198.4,275Z" fill="{KEY}" opacity="0.3" filter="{blur(0.5)}"/>')
    sole = ("M202.8,270 C204,269 206.2,268.8 207.6,269.8 C208.6,270.6 209,271.6 209.2,272.2 "
            "C211.6,272.6 214,273.2 216.2,274.4 C217,275 216.8,275.8 216,276 "
            "C213.4,275.4 210.2,274.6 207.2,273.8 C205,273.2 203,272 202.8,270Z")
    m.append(f'<path d="{sole}" fill="#ffe4d6" opacity="0.6" filter="{blur(0.4)}"/>')
    m.append(band([(203, 276.2), (209, 276.4), (215, 276.4)], [2.4, 2.6, 1.6], SHADOW, 0.4, 0.7))
    m.append(stroke([(206.4, 274.2), (210.4, 275), (214.4, 276.2)], SHADOW, 0.8, 0.4, 0.3))
    m.append(stroke([(203.4, 269.6), (205.4, 269.1), (207.4, 270)], "#ffffff", 0.7, 0.5, 0.2))
    m.append(stroke([(216.6, 274.9), (217.2, 276.2), (216.8, 277.6)], SKIN_LINE, 0.4, 0.75))
    m.append(stroke([(218, 275.6), (219.6, 276.8), (220, 278.2)], RIM, 0.6, 0.55, 0.2))
    return leg_pieces("kneeling"), "".join(m)


def body_light(cp, low_k=0.3, attr="clip-path"):
    """One light over the whole body, laid on each part clipped to it: the
    back turned from the star sinks into shade, the lower body dims toward
    the ground."""
    away = linear([(0, SHADE_WARM, 0), (0.45, SHADE_WARM, 0), (0.8, SHADE_WARM, 0.3), (1, SHADE_WARM, 0.42)], 136, 0, 170, 0, user=True)
    low = linear([(0, SHADE_WARM, 0), (0.5, SHADE_WARM, 0.06), (1, SHADE_WARM, low_k)], 0, 236, 0, 282, user=True)
    return (f'<g {attr}="{cp}"><rect x="60" y="180" width="170" height="105" fill="{away}"/>'
            f'<rect x="60" y="180" width="170" height="105" fill="{low}"/></g>')


def woman():
    """Kneeling on her right knee at the pool's edge, the left foot dipped in
    the water, naked under the stars: her long hair falls over her shoulder and
    breast, the raised thigh covers her lap.  She pours from a ewer in each
    hand, into the pool and onto the land."""
    out = []
    hx, hy, hh = 134, 171.6, 20.5
    N, P = N_PIT, PELVIS
    tilt = f'<g transform="rotate(-13 {hx + 3} {hy + 9})">'
    light = LIGHT
    sk = skin_field()
    out.append(tilt + hair_back(hx + 2, hy, hh, "long", HAIR_BLOND, 1.6) + "</g>")
    # the rest of her hair falls down her back, past the far shoulder, lit
    # along its outer edge by the star
    hg = linear([(0, "#f4d890"), (0.5, HAIR_BLOND), (1, "#6a4018")], 0, 0, 1, 0)
    fall = ("M138,162 C150,160 156,170 157,182 C158,194 160,204 164,214 C166,220 165,226 162,230 "
            "C160,226 158,222 155,220 C156,226 155,231 152,234 C150,226 149,216 148,206 C147,194 144,182 140,174Z")
    out.append(shape(fall, hg, "#5a3410", 0.4))
    out.append('<path d="M150,166 C154,176 154,190 157,204 C159,212 162,218 162,226 M146,172 C149,184 150,198 151,214" fill="none" stroke="#fff2c0" stroke-width="0.5" stroke-linecap="round" opacity="0.7"/>')
    out.append('<path d="M148,178 C151,192 152,206 154,218" fill="none" stroke="#6a3a10" stroke-width="0.6" opacity="0.6"/>')
    out.append(f'<path d="M155,176 C157,190 159,204 163,214" fill="none" stroke="{RIM}" stroke-width="0.8" opacity="0.5"/>')
    # her shadow on the grass, thrown straight down by the star overhead
    out.append(f'<ellipse cx="168" cy="277" rx="40" ry="3.4" fill="#02040c" opacity="0.65" filter="{blur(2)}"/>')
    out.append(f'<ellipse cx="188" cy="276.4" rx="30" ry="1.8" fill="#02040c" opacity="0.75" filter="{blur(0.9)}"/>')
    # torso, the hips settling back over the kneeling leg
    t, j = torso(N, P, 14, sk, WW, HW, female=True, turn=-0.45, line=SKIN_LINE, lw=0.5, light=light, dark=SHADOW,
                 nude=True, rim=KEY, k_dark=0.62)
    out.append(t)
    # the body's own forms: the chest lit from above, the ribs and belly
    # turning into the far side, the cold sky along her back
    tc = clip(f'<path d="{lib.torso_frame(N, P, 14, WW, HW, True, -0.45)[0]}"/>')
    out.append(f'<g clip-path="{tc}">'
               f'<ellipse cx="139" cy="193" rx="9" ry="5" fill="{KEY}" opacity="0.4" filter="{blur(2)}"/>'
               f'<path d="M139,205 C143,208 149,208 153,204" fill="none" stroke="{SHADOW}" stroke-width="2.4" opacity="0.4" filter="{blur(1)}"/>'
               f'<path d="M147,190 C150,198 148,206 147,214 C146,222 148,230 152,238 L170,238 L170,186Z" fill="{SHADE_WARM}" opacity="0.42" filter="{blur(1.6)}"/>'
               f'<path d="M157,196 C158,210 156,222 159,236" fill="none" stroke="{SHADOW}" stroke-width="6" opacity="0.45" filter="{blur(2)}"/>'
               f'<path d="M153,192 C154,202 153,210 153,216 C155,222 159,226 160,232" fill="none" stroke="{RIM}" stroke-width="1.1" opacity="0.55" filter="{blur(0.4)}"/>'
               # the ribcage: its lit front planes, the arch of the lowest
               # ribs and the soft hollow of the stomach under it
               f'<ellipse cx="134" cy="208.6" rx="3.8" ry="5.6" transform="rotate(-8 134 208.6)" fill="{KEY}" opacity="0.42" filter="{blur(1.2)}"/>'
               f'<path d="M128.6,214.2 C133,212.6 137.8,210.4 141.2,207.8 C144.6,210.2 148.6,212.6 152.6,214" fill="none" stroke="{SHADOW}" stroke-width="2.8" opacity="0.5" filter="{blur(1.1)}"/>'
               f'<path d="M129.4,212.4 C133.4,211 137.4,209 140.8,206.6" fill="none" stroke="#fff4ea" stroke-width="1" opacity="0.45" filter="{blur(0.5)}"/>'
               # the waist drawn in at the side, the flank turning into shade
               f'<path d="M131.6,210 C135,214 136.4,218 136,224" fill="none" stroke="{SHADOW}" stroke-width="2.4" opacity="0.4" filter="{blur(1.1)}"/>'''
               # the hip bone standing out above the raised thigh
               f'<ellipse cx="139.6" cy="226" rx="2.6" ry="2" fill="{KEY}" opacity="0.4" filter="{blur(0.9)}"/>'
               f'<path d="M148.6,212 C148,217 148.6,222 150.6,227" fill="none" stroke="{SHADOW}" stroke-width="3.4" opacity="0.34" filter="{blur(1.3)}"/>'
               # the soft line down the middle of the belly to the navel
               f'<path d="M141.4,209.6 C141.8,213 142.2,216.4 142.6,219.6" fill="none" stroke="{SHADOW}" stroke-width="1.2" opacity="0.16" filter="{blur(0.6)}"/>'
               # the round of the lower belly catching the star, its underside
               # sinking toward the lap
               f'<ellipse cx="142.6" cy="219" rx="5.4" ry="4" fill="{KEY}" opacity="0.5" filter="{blur(1.4)}"/>'
               f'<path d="M135,200 C134,212 136,222 140,232" fill="none" stroke="#fff4ea" stroke-width="3" opacity="0.35" filter="{blur(1.4)}"/>'
               f'<path d="M134,229 C140,231.4 147,231 153,227.6" fill="none" stroke="{SHADOW}" stroke-width="3.4" opacity="0.34" filter="{blur(1.3)}"/>'
               f'</g>')
    out.append(body_light(tc))
    # her shadow where the kneeling leg rests on the grass: dark under the
    # knee, along the shin and under the bent toes
    out.append(f'<ellipse cx="180" cy="280.4" rx="27" ry="2.2" fill="#02040c" opacity="0.7" filter="{blur(1.2)}"/>'
               f'<ellipse cx="206" cy="280.6" rx="14" ry="1.4" fill="#02040c" opacity="0.45" filter="{blur(1)}"/>'
               f'<ellipse cx="157" cy="280.4" rx="6" ry="1.6" fill="#010208" opacity="0.9" filter="{blur(0.7)}"/>'
               f'<path d="M158,280.3 L192,280.3" stroke="#010208" stroke-width="1.1" opacity="0.85" filter="{blur(0.4)}"/>'
               f'<ellipse cx="218" cy="280.3" rx="3" ry="1" fill="#010208" opacity="0.9" filter="{blur(0.5)}"/>')
    # the kneeling leg: its contour melts into the hip where it joins the body
    torso_d = lib.torso_frame(N, P, 14, WW, HW, True, -0.45)[0]
    kline = lib.uid("kline")
    lib.defs_add(f'<mask id="{kline}" maskUnits="userSpaceOnUse" x="60" y="150" width="180" height="150">'
                 f'<rect x="60" y="150" width="180" height="150" fill="#ffffff"/>'
                 f'<path d="{torso_d}" fill="#000000" filter="{blur(1.2)}"/></mask>')
    kp, km = kneeling_leg()
    kmark, kc = fleshed(kp, km, kline)
    out.append(kmark)
    out.append(body_light(kc, 0.08, "mask"))
    # the ewers: the left tipped toward the pool, the right toward the land
    hs = 1.22
    wl, rl = (94.6, 223.6), -24
    upl, sdl = (-0.94, 0.34), (-0.34, -0.94)
    jl, ml = jug_at(wl, rl, hs, upl, sdl, 0.86)
    wr, rr = (184, 220), 16
    upr, sdr = (0.94, 0.34), (0.34, -0.94)
    jr, mr = jug_at(wr, rr, hs, upr, sdr, 0.86)
    # the raised leg grows out of the lap: the end of its thigh melts into
    # the hip, the fold of the groin a soft shade along its top
    fade = lib.uid("fade")
    ramp = linear([(0, "#ffffff"), (1, "#000000")], 141, 0, 149, 0, user=True)
    lib.defs_add(f'<mask id="{fade}" maskUnits="userSpaceOnUse" x="60" y="150" width="180" height="150">'
                 f'<rect x="60" y="150" width="180" height="150" fill="{ramp}"/></mask>')
    rp, rm = raised_leg()
    rmark, rc = fleshed(rp, rm)
    out.append(f'<g mask="url(#{fade})">{rmark}{body_light(rc, 0.12, "mask")}</g>')
    out.append(f'<path d="M{f(HIP_L[0] - 10)},{f(HIP_L[1] - 6.6)} C{f(HIP_L[0] - 4)},{f(HIP_L[1] - 6.4)} {f(HIP_L[0] + 1)},{f(HIP_L[1] - 5)} {f(HIP_L[0] + 4.4)},{f(HIP_L[1] - 2.4)}" '
               f'fill="none" stroke="{SHADOW}" stroke-width="1" opacity="0.2" filter="{blur(0.8)}"/>')
    # the water closes over the toes: the foot below the surface goes blue
    # and dim, rings spread from the ankle
    uw = clip('<rect x="60" y="268.4" width="60" height="20"/>')
    out.append(f'<g clip-path="{uw}"><path d="{FOOT_L}" fill="#1a3a80" opacity="0.6"/></g>')
    out.append('<ellipse cx="100" cy="268.6" rx="11" ry="2" fill="none" stroke="#e8f6ff" stroke-width="0.7" opacity="0.9"/>')
    out.append('<ellipse cx="100" cy="269" rx="17" ry="3.4" fill="none" stroke="#cfe8ff" stroke-width="0.5" opacity="0.5"/>')
    out.append('<ellipse cx="100" cy="269.4" rx="24" ry="4.8" fill="none" stroke="#cfe8ff" stroke-width="0.4" opacity="0.25"/>')
    # the arms reaching out with the ewers
    arm_kw = dict(fill=sk, hand_fill=hand_skin(), light=light, rim=KEY, dark=SHADOW, hand_pose="grip", hand_s=hs)
    er, el = (164, 213.4), (114.4, 216.4)
    out.append(jr)
    out.append(arm(j["sr"], er, wr, 6.8, hand_rot=rr, **arm_kw))
    out.append(sculpt([j["sr"], _at(j["sr"], er, 0.5), er, _at(er, wr, 0.45), wr], [7.2, 6.2, 5.2, 4.8, 3.8], light, 1.7))
    out.append(shoulder(j["sr"], tc, -1))
    out.append(jl)
    out.append(arm(j["sl"], el, wl, 6.8, hand_rot=rl, hand_mirror=True, **arm_kw))
    out.append(sculpt([j["sl"], _at(j["sl"], el, 0.5), el, _at(el, wl, 0.45), wl], [7.2, 6.2, 5.2, 4.8, 3.8], light, 1.7))
    out.append(shoulder(j["sl"], tc, 1))
    # the two pourings: into the pool, and onto the land in five rills
    out.append(stream(ml, upl, (84, 277), 1.8))
    out.append(glow(84, 277, 12, "#dff4ff", 0.7))
    out.append('<ellipse cx="84" cy="277" rx="6" ry="1.4" fill="none" stroke="#ffffff" stroke-width="0.6" opacity="0.8"/>')
    out.append('<ellipse cx="84" cy="277.4" rx="11" ry="2.4" fill="none" stroke="#cfe8ff" stroke-width="0.45" opacity="0.45"/>')
    # it lands clear of her foot, behind her, and runs off in five rills
    lx, ly = 227, 283
    out.append(stream(mr, upr, (lx, ly), 1.6))
    for k, (dx, dy) in enumerate(((-6, 6), (-1, 9), (5, 9), (11, 7), (15, 4))):
        out.append(f'<path d="M{lx},{ly} C{lx + dx * 0.4},{ly + dy * 0.3} {lx + dx * 0.8},{ly + dy * 0.8} {lx + dx},{ly + dy}" fill="none" stroke="#dff4ff" stroke-width="0.8" opacity="0.85"/>')
    out.append(embers(164, mr[0], 246, mr[0] + 24, 286, 12, "#dff4ff", 0.8))
    out.append(embers(165, 74, 262, 96, 286, 8, "#dff4ff", 0.8))
    # head bowed to the water, the hair falling over her near shoulder and breast
    out.append(neck_shaped((hx, hy), hh, N, 5.4, fill=sk, light=light, dark=SHADOW))
    out.append(tilt)
    out.append(face(hx, hy, hh, "left", "down", skin_fill=radial([(0, "#ffe8d2"), (0.65, "#f4c8a8"), (1, "#c88c80")], 0.38, 0.3, 0.8)))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "left"))
    out.append("</g>")
    hair = linear([(0, "#f4d27a"), (0.6, HAIR_BLOND), (1, "#8a5820")])
    lock = "M139,163 C145,168 145,180 143,190 C142,198 145,206 143,214 C141,218 138,218 137,214 C139,206 136,198 137,190 C138,182 138,172 135,166Z"
    out.append(shape(lock, hair, "#6a3a10", 0.4))
    out.append('<path d="M140,172 C141,184 139,198 140,212" fill="none" stroke="#fff0b8" stroke-width="0.5" opacity="0.7"/>')
    return "".join(out)


def scene():
    out = [sky("#01020a", "#0c1240", "#34448e", 18, 250, 0.5)]
    out.append(horizon_glow(238, "#5a70c8", 0.45, 70))
    out.append(starfield(161, 20, 20, 260, 230, 90, big=0))
    out.append(milky_way())
    out.append(stars())
    out.append(land())
    out.append(f'<g transform="translate(150,282) scale(1.16) translate(-150,-282)">{woman()}</g>')
    # the near meadow: dark tufts against the night, their tips touched by
    # the star
    blades = linear([(0, "#7aa89a"), (0.45, "#234a46"), (1, "#0a1a1a")])
    out.append(grass_tufts(8, 128, 210, 288, 9, blades, 5))
    out.append(grass_tufts(9, 226, 258, 292, 6, blades, 5))
    out.append(grass_tufts(6, 130, 262, 318, 16, linear([(0, "#4a7a70"), (0.5, "#12302e"), (1, "#061010")]), 7))
    out.append(grass_tufts(7, 20, 262, 338, 24, "#050e0e", 9))
    # small pale flowers opening where the water reaches the land
    for x, y in ((214, 290), (244, 294), (236, 287), (220, 298)):
        out.append(glow(x, y, 4, "#dff0ff", 0.4))
        out.append(f'<path d="{star_path(x, y, 1.8, 0.7, 5)}" fill="#f4f8ff"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="0.45" fill="{GOLD}"/>')
    return "".join(out)
