"""XVII. The Star: a great eight-pointed star and seven smaller ones over a
kneeling woman who pours water from two jugs, into the pool and onto the
land; an ibis on the tree behind."""
import math
import random

import lib
from lib import *


def stars():
    out = [glow(140, 66, 150, "#9ab8ff", 0.3), glow(140, 66, 70, "#fff0c8", 0.6)]
    out.append(light_beams(140, 66, 24, 230, "#e8f0ff", 0.16, seed=16, width=(2, 5)))
    # long diffraction spikes
    for ang, L, w in ((0, 120, 1.6), (90, 110, 1.6), (45, 56, 1.0), (135, 56, 1.0)):
        out.append(f'<g transform="rotate({ang} 140 66)">'
                   f'<path d="M{140-L},66 L140,{66-w} L{140+L},66 L140,{66+w}Z" fill="{radial([(0, "#ffffff", 0.9), (1, "#cfe0ff", 0)], 140, 66, L, user=True)}"/></g>')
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
    out = [f'<g transform="rotate(-28 140 150)">']
    out.append(f'<ellipse cx="140" cy="150" rx="190" ry="22" fill="#8aa0e8" opacity="0.22" filter="{blur(9)}"/>')
    out.append(f'<ellipse cx="150" cy="146" rx="140" ry="9" fill="#c8d4ff" opacity="0.2" filter="{blur(5)}"/>')
    out.append(f'<ellipse cx="120" cy="154" rx="80" ry="5" fill="#1a1440" opacity="0.5" filter="{blur(3)}"/>')
    out.append("</g>")
    out.append(starfield(162, 20, 60, 260, 240, 120, "#dfe6ff", 0, avoid=lambda x, y: abs((y - 150) + (x - 140) * 0.53) > 30))
    return "".join(out)


def land():
    out = []
    out.append(mountains(238, [(64, 44), (104, 30), (196, 26)], linear([(0, "#7a88c8"), (1, "#242c5a")]), GOLD, "#eef2ff",
                         seed=16, spread=1.2, light="#cfe0ff", mist="#5a6aa8"))
    gd = "M18,238 C80,230 200,230 262,238 L262,342 L18,342Z"
    out.append(ground(gd, "#3a6a5e", "#0a1a18", 163, (18, 230, 262, 342), n=200, opacity=0.2,
                      rim="#bcd0ff", rim_d="M18,238 C80,230 200,230 262,238"))
    # tree with the ibis
    trunk = "M226,264 C228,234 222,214 229,190 L235,190 C232,212 238,234 236,264Z"
    out.append(shape(trunk, linear([(0, "#6a4a3a"), (1, "#2a1810")], 0, 0, 1, 0), GOLD_DARK, 0.4))
    out.append(f'<path d="M230,200 C224,194 218,192 214,186 M233,206 C240,198 246,196 250,190" fill="none" stroke="#3a2418" stroke-width="1.6"/>')
    rnd = random.Random(17)
    for i in range(14):
        ax = 232 + rnd.uniform(-24, 24)
        ay = 176 + rnd.uniform(-13, 12)
        r = rnd.uniform(6, 10)
        out.append(f'<circle cx="{f(ax)}" cy="{f(ay)}" r="{f(r)}" fill="{radial([(0, "#6ab08a"), (0.7, "#2f6a50"), (1, "#173a30")], 0.4, 0.25, 0.8)}" stroke="{GOLD}" stroke-width="0.3" stroke-opacity="0.4"/>')
    out.append(f'<ellipse cx="232" cy="170" rx="28" ry="18" fill="{linear([(0, "#cfe0ff", 0.28), (0.5, "#cfe0ff", 0), (1, "#000", 0.25)])}"/>')
    out.append(ibis(229, 150))
    # pool with the great star mirrored in it
    pool = "M18,272 C60,264 110,268 134,278 C146,286 136,308 110,316 C80,324 40,320 18,316Z"
    out.append(shape(pool, linear([(0, "#5a86d0"), (0.5, "#284a9a"), (1, "#0e1a50")]), WATER_LIGHT, 0.6))
    c = clip(f'<path d="{pool}"/>')
    refl = [f'<ellipse cx="80" cy="292" rx="40" ry="14" fill="#cfe0ff" opacity="0.3" filter="{blur(4)}"/>']
    for i, (x, y, w) in enumerate(((30, 280, 28), (64, 290, 34), (36, 302, 30), (96, 284, 18), (52, 310, 40), (90, 300, 22))):
        refl.append(f'<rect x="{x}" y="{y}" width="{w}" height="0.8" rx="0.4" fill="#e8f4ff" opacity="0.7"/>')
    out.append(f'<g clip-path="{c}">{"".join(refl)}</g>')
    out.append(f'<path d="M18,272 C60,264 110,268 134,278" fill="none" stroke="#e8f4ff" stroke-width="0.8" opacity="0.8"/>')
    return "".join(out)


def jug(g, up, side):
    """A clay ewer hanging from the fist by its handle: g is where the fist
    grips the handle, `up` the way its mouth points, `side` the way from the
    ewer's axis out to its handle."""
    # local drawing: axis vertical, mouth at the top, handle on the +x side;
    # the handle's grip at (8.2, 0.5)
    ux, uy = up
    px, py = side
    ex = g[0] - 8.2 * px + 0.5 * ux
    ey = g[1] - 8.2 * py + 0.5 * uy
    body = radial([(0, "#ffb080"), (0.6, "#c8583a"), (1, "#6a2020")], 0.35, 0.35, 0.75)
    out = [f'<g transform="matrix({f(px)},{f(py)},{f(-ux)},{f(-uy)},{f(ex)},{f(ey)})">']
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
    # the branch it stands on
    out.append(f'<path d="M{x - 12},{y + 14} C{x - 4},{y + 12} {x + 6},{y + 13} {x + 14},{y + 11}" fill="none" stroke="#3a2418" stroke-width="1.8" stroke-linecap="round"/>')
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


def jug_at(wrist, rot, s, up, side):
    """The fist at `wrist` (turned `rot`) grips the ewer's handle; returns the
    markup of the ewer and the point of its mouth."""
    a = math.radians(rot)
    g = (wrist[0] - math.sin(a) * 6.2 * s, wrist[1] + math.cos(a) * 6.2 * s)
    c = (g[0] - 8.2 * side[0] + 0.5 * up[0], g[1] - 8.2 * side[1] + 0.5 * up[1])
    mouth = (c[0] + up[0] * 10, c[1] + up[1] * 10)
    return jug(g, up, side), mouth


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
    return lib.sculpt(points, widths, light, "#dfe8ff", "#4a2a48", k, lib.SCULPT_STAR)


def woman():
    """Kneeling on her right knee at the pool's edge, the left foot dipped in
    the water, naked under the stars: her long hair falls over her shoulder and
    breast, the raised thigh covers her lap.  She pours from a ewer in each
    hand, into the pool and onto the land."""
    out = []
    hx, hy, hh = 134, 172.5, 19
    N, P = (139, 186.5), (147, 236)
    tilt = f'<g transform="rotate(-13 {hx + 3} {hy + 9})">'
    moon = "#eef4ff"
    light = (-0.8, -0.6)
    sk = linear([(0, "#fff2e6"), (0.45, "#e8bea4"), (1, "#8a6470")], 0, 0, 1, 0)
    out.append(tilt + hair_back(hx + 2, hy, hh, "long", HAIR_BLOND, 1.6) + "</g>")
    # the rest of her hair falls down her back, past the far shoulder, lit
    # along its outer edge by the star
    hg = linear([(0, "#f4d890"), (0.5, HAIR_BLOND), (1, "#8a5a20")], 0, 0, 1, 0)
    fall = ("M138,162 C150,160 156,170 157,182 C158,194 160,204 164,214 C166,220 165,226 162,230 "
            "C160,226 158,222 155,220 C156,226 155,231 152,234 C150,226 149,216 148,206 C147,194 144,182 140,174Z")
    out.append(shape(fall, hg, "#7a4a18", 0.4))
    out.append(f'<path d="M150,166 C154,176 154,190 157,204 C159,212 162,218 162,226 M146,172 C149,184 150,198 151,214" fill="none" stroke="#fff2c0" stroke-width="0.5" stroke-linecap="round" opacity="0.7"/>')
    out.append(f'<path d="M148,178 C151,192 152,206 154,218" fill="none" stroke="#7a4a18" stroke-width="0.5" opacity="0.6"/>')
    # the kneeling leg: the thigh down to the knee on the grass, the shin
    # lying back along it, the toes bent under
    out.append(cast_shadow(172, 279, 32, 2.6, 0.6))
    # her body's shadow on the grass under her, from the star overhead
    out.append(f'<ellipse cx="146" cy="281" rx="30" ry="3.6" fill="#04081a" opacity="0.5" filter="{blur(2.2)}"/>')
    out.append(f'<ellipse cx="164" cy="279" rx="7" ry="1.8" fill="#04081a" opacity="0.7" filter="{blur(0.9)}"/>')
    out.append(leg((153, 234), (163, 274), (192, 272), 16, linear([(0, "#f8e0d0"), (0.5, "#d8aa98"), (1, "#6a4a62")], 0, 0, 1, 0.6), SKIN_LINE, 0.45, light, toe=1, foot="bare",
                   foot_len=15, foot_rot=62, dark="#2a2a5a", k_dark=0.45))
    out.append(sculpt([(153, 234), (158.5, 251), (163, 274)], [16, 13.4, 9], light))
    out.append(sculpt([(163, 274), (172, 272.6), (182, 272), (192, 272)], [9.6, 9.4, 7.2, 5.3], light))
    # torso, the hips settling back over the kneeling leg
    t, j = torso(N, P, 14, sk, female=True, turn=-0.45, line=SKIN_LINE, lw=0.5, light=light, dark="#2a2a5a",
                 nude=True, rim=moon, k_dark=0.6)
    out.append(t)
    # the body's own forms: shadow under the breast, the turn of the ribs and
    # the belly into the far side, the hip bone catching the light
    tc = clip(f'<path d="{lib.torso_frame(N, P, 14, None, None, True, -0.45)[0]}"/>')
    out.append(f'<g clip-path="{tc}">'
               f'<path d="M139,205 C143,208 149,208 153,204" fill="none" stroke="#5a3050" stroke-width="2.4" opacity="0.35" filter="{blur(1)}"/>'
               f'<path d="M156,198 C158,210 156,222 158,236" fill="none" stroke="#3a2048" stroke-width="5" opacity="0.35" filter="{blur(2)}"/>'
               f'<path d="M135,200 C134,212 136,222 140,232" fill="none" stroke="#fff4ea" stroke-width="3" opacity="0.3" filter="{blur(1.4)}"/>'
               f'<path d="M136,189 C134,200 134,210 136,220" fill="none" stroke="{moon}" stroke-width="1.2" opacity="0.5" filter="{blur(0.5)}"/>'
               f'</g>')
    # the raised thigh shades the kneeling one behind it
    out.append(f'<path d="M149,242 C154,246 160,250 164,256" fill="none" stroke="#2a1838" stroke-width="7" opacity="0.4" filter="{blur(2)}"/>')
    # the ewers: the left tipped toward the pool, the right toward the land
    hs = 1.35
    wl, rl = (94, 224), -24
    upl, sdl = (-0.94, 0.34), (-0.34, -0.94)
    jl, ml = jug_at(wl, rl, hs, upl, sdl)
    wr, rr = (186, 211), 16
    upr, sdr = (0.94, 0.34), (0.34, -0.94)
    jr, mr = jug_at(wr, rr, hs, upr, sdr)
    # the forward leg: the knee raised toward the pool, the foot dipped in it
    skv = linear([(0, "#fff4ea"), (0.3, "#f0cab0"), (0.75, "#b88a8a"), (1, "#7a5a72")])
    out.append(leg((150, 238), (111, 229), (102, 266), 17, skv, SKIN_LINE, 0.45, light, toe=-1, foot="bare",
                   foot_len=15, foot_rot=14, dark="#2a2a5a", k_dark=0.5))
    out.append(sculpt([(150, 238), (131, 231), (111, 229)], [17, 14.3, 9.5], light))
    out.append(sculpt([(111, 229), (108, 240), (105, 253), (102, 266)], [9.5, 10.5, 7.5, 5.6], light))
    # the shin's edge of bone catching the light, the kneecap, the calf's swell
    out.append(f'<path d="M108,236 C106,246 104,256 102.6,262" fill="none" stroke="#fff6ee" stroke-width="0.9" opacity="0.4" filter="{blur(0.4)}"/>')
    out.append(f'<ellipse cx="109.5" cy="228.5" rx="3.6" ry="3" fill="#fff4ea" opacity="0.45" filter="{blur(0.8)}"/>')
    # the water closes over the toes: tint below the surface, and rings
    out.append(f'<ellipse cx="95" cy="271.4" rx="10" ry="2.6" fill="#3a6ab0" opacity="0.6"/>')
    out.append(f'<ellipse cx="98" cy="270" rx="10" ry="1.9" fill="none" stroke="#e8f6ff" stroke-width="0.7" opacity="0.9"/>')
    out.append(f'<ellipse cx="98" cy="270.4" rx="15" ry="3.2" fill="none" stroke="#cfe8ff" stroke-width="0.5" opacity="0.5"/>')
    # the arms reaching out with the ewers
    out.append(jr)
    out.append(arm(j["sr"], (167, 206), wr, 6.8, light=light, rim=moon, hand_pose="grip", hand_s=hs, hand_rot=rr))
    out.append(sculpt([j["sr"], (158, 196), (167, 206), (177, 209), wr], [7.2, 6.2, 5.2, 4.8, 3.8], light))
    out.append(jl)
    out.append(arm(j["sl"], (113, 214), wl, 6.8, light=light, rim=moon, hand_pose="grip", hand_s=hs, hand_rot=rl, hand_mirror=True))
    out.append(sculpt([j["sl"], (122, 204), (113, 214), (103, 220), wl], [7.2, 6.2, 5.2, 4.8, 3.8], light))
    # the two pourings: into the pool, and onto the land in five rills
    out.append(stream(ml, upl, (84, 277), 1.8))
    out.append(glow(84, 277, 12, "#dff4ff", 0.7))
    out.append(f'<ellipse cx="84" cy="277" rx="6" ry="1.4" fill="none" stroke="#ffffff" stroke-width="0.6" opacity="0.8"/>')
    out.append(stream(mr, upr, (210, 283), 1.6))
    for k, (dx, dy) in enumerate(((-12, 5), (-5, 8), (3, 9), (11, 7), (18, 4))):
        out.append(f'<path d="M210,283 C{210 + dx * 0.4},{283 + dy * 0.3} {210 + dx * 0.8},{283 + dy * 0.8} {210 + dx},{283 + dy}" fill="none" stroke="#dff4ff" stroke-width="0.8" opacity="0.85"/>')
    out.append(embers(164, mr[0], 246, mr[0] + 24, 286, 12, "#dff4ff", 0.8))
    out.append(embers(165, 74, 262, 96, 286, 8, "#dff4ff", 0.8))
    # head bowed to the water, the hair falling over her near shoulder and breast
    out.append(neck_shaped((hx, hy), hh, N, 5.4, light=light))
    out.append(tilt)
    out.append(face(hx, hy, hh, "left", "down"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "left"))
    out.append("</g>")
    hair = linear([(0, "#f4d27a"), (0.6, HAIR_BLOND), (1, "#9a6424")])
    lock = "M139,163 C145,168 145,180 143,190 C142,198 145,206 143,214 C141,218 138,218 137,214 C139,206 136,198 137,190 C138,182 138,172 135,166Z"
    out.append(shape(lock, hair, "#7a4a18", 0.4))
    out.append(f'<path d="M140,172 C141,184 139,198 140,212" fill="none" stroke="#fff0b8" stroke-width="0.5" opacity="0.7"/>')
    return "".join(out)


def scene():
    out = [sky("#02030f", "#101850", "#3a4a98", 18, 250, 0.5)]
    out.append(horizon_glow(238, "#6a80d8", 0.5, 70))
    out.append(starfield(161, 20, 20, 260, 230, 90, big=0))
    out.append(milky_way())
    out.append(stars())
    out.append(land())
    out.append(f'<g transform="translate(150,282) scale(1.16) translate(-150,-282)">{woman()}</g>')
    out.append(grass_tufts(6, 130, 262, 322, 22, LEAF, 6))
    return "".join(out)
