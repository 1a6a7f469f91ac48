"""XVII. The Star: a great eight-pointed star and seven smaller ones over a
kneeling woman who pours water from two jugs, into the pool and onto the
land; an ibis on the tree behind."""
import math
import random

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
    ib = "M222,158 C224,150 236,150 240,158 C238,163 228,164 222,158Z"
    out.append(shape(ib, linear([(0, "#ffffff"), (1, "#c8c0d8")]), GOLD_DARK, 0.4))
    out.append(f'<path d="M224,156 C220,150 220,144 224,142 C226,141 228,142 227,144" fill="none" stroke="#f0e8f0" stroke-width="1.7" stroke-linecap="round"/>')
    out.append(f'<path d="M226.5,143 C231,144 235,148 237,153" fill="none" stroke="{INK}" stroke-width="0.9" stroke-linecap="round"/>')
    out.append(f'<path d="M238,160 C240,164 243,166 247,165" fill="none" stroke="#1a1a2a" stroke-width="1.5" stroke-linecap="round"/>')
    out.append(f'<circle cx="224.6" cy="143" r="0.5" fill="{INK}"/>')
    out.append(glow(231, 150, 16, "#e8f0ff", 0.25))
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


def woman():
    """Kneeling on her right knee at the pool's edge, the left foot in the
    water, a thin dress clinging to her; she pours from a ewer in each hand."""
    out = []
    hx, hy, hh = 146, 180, 18
    moon = "#eef4ff"
    light = (-0.8, -0.6)
    sk = linear([(0, "#fff0e0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    out.append(hair_back(hx + 1, hy, hh, "long", HAIR_BLOND, 1.9))
    # the kneeling leg: thigh down to the knee on the grass, shin folded back,
    # toes bent under
    kl = [(152, 238), (156, 256), (160, 272), (167, 274.6), (178, 276.6), (190, 277.6)]
    kw = [14, 11.5, 7.2, 8.2, 6.2, 4.4]
    kd = taper_path(kl, kw, True)
    out.append(cast_shadow(168, 280, 30, 2.6, 0.6))
    out.append(shape(kd, sk, SKIN_LINE, 0.45))
    out.append(form_shade(kl, kw, kd, light, "#3a2a5a", moon, 0.5, 0.45))
    out.append(f'<path d="{kd}" fill="{linear([(0, "#1a1a40", 0), (0.5, "#1a1a40", 0.12), (1, "#1a1a40", 0.3)], 0, 0, 1, 0)}"/>')
    out.append(f'<path d="M189,274.6 C193,274 197,275 199,277.6 C197,279 192,279.2 189,279Z" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.4"/>')
    out.append(f'<path d="M158.4,270 q2,1.6 4,1.2" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.6"/>')
    # the forward leg: knee raised toward the pool, the shin slanting down,
    # the foot dipped in the water
    fl = [(141, 236), (127, 233), (113, 230), (110, 248), (106, 265)]
    fw = [14.5, 12, 8, 7.4, 4.8]
    fd = taper_path(fl, fw, True)
    out.append(shape(fd, sk, SKIN_LINE, 0.45))
    out.append(form_shade(fl, fw, fd, light, "#3a2a5a", moon, 0.35, 0.5))
    out.append(f'<path d="M109,233 q-2.4,1 -3,3" fill="none" stroke="{SKIN_LINE}" stroke-width="0.4" opacity="0.5"/>')
    foot = "M103.4,263 C101.5,267 99,270 95,272 C93.4,273 93.6,275 95.6,275 C99.6,275 104.4,273.6 107.8,272 C108.6,269 108.6,266 108.4,263Z"
    out.append(shape(foot, SKIN, SKIN_LINE, 0.4))
    # the water closes over the toes: tint below the surface, and rings
    wc = clip('<rect x="80" y="270.6" width="40" height="12"/>')
    out.append(f'<g clip-path="{wc}"><path d="{foot}" fill="#3a6ab0" opacity="0.55"/></g>')
    out.append(f'<ellipse cx="101" cy="271" rx="9" ry="1.8" fill="none" stroke="#e8f6ff" stroke-width="0.7" opacity="0.9"/>')
    out.append(f'<ellipse cx="101" cy="271.4" rx="14" ry="3" fill="none" stroke="#cfe8ff" stroke-width="0.5" opacity="0.5"/>')
    # torso: shoulders, waist, the hips settling back over the kneeling leg
    torso = ("M141,192 C137,194 132,195 130.5,198 C129.4,201 130.4,206 132,210 C133,213 135,216 137,218 C135,224 132,230 133,238 C138,244 156,245 161,238 "
             "C162,230 158,224 156,218 C158,216 160,213 161,210 C162.6,206 163.6,201 162.5,198 C161,195 156,194 152,192Z")
    out.append(shape(torso, sk, SKIN_LINE, 0.5))
    out.append(shade(torso, "right", 0.3, "#3a2a5a", 0.5))
    out.append(rim_light(torso, moon, "left", 2.2, 0.9))
    # the dress: a thin chiton on narrow straps, girt under the breast, its
    # skirt lying over the thighs and falling between them
    dr = linear([(0, "#ffffff"), (0.5, "#e4eafc"), (1, "#9aa6d4")], 0, 0, 1, 1)
    bod = ("M134,203 C140,200 152,200 158,203 C159,209 158,214 156,218 C151,220 141,220 137,218 C134,214 133,209 134,203Z")
    out.append(shape(bod, dr, GOLD_DARK, 0.4))
    out.append(drape("M139,204 C140,209 141,214 142,218 M147,203 L147,219 M154,204 C153,209 153,214 152,218", "#5a6298", "#ffffff", 1.0, 0.45))
    out.append(f'<path d="M135,203 L137,196 M157,203 L155,196" stroke="{GOLD}" stroke-width="0.7"/>')
    skirt = ("M137,217 C151,219 157,218 157,218 C160,224 163,230 164,238 C165,244 166,250 166,256 "
             "C162,258 157,257 152,260 C149,256 146,252 143,249 C138,250 130,252 122,249 C116,246 110,242 106,238 "
             "C104,232 106,226 110,224 C118,226 126,226 131,228 C133,224 135,220 137,217Z")
    out.append(shape(skirt, dr, GOLD_DARK, 0.45))
    # folds: pulled from the raised knee, hanging between the thighs, lying
    # along the kneeling thigh
    out.append(drape("M136,222 C128,228 118,232 108,234 M140,228 C132,236 122,242 112,242 M145,236 C147,242 149,248 151,256 "
                     "M152,222 C155,232 158,242 160,254 M158,228 C161,236 163,244 164,252", "#4a5290", "#ffffff", 1.3, 0.55))
    out.append(shade(skirt, "bottom", 0.35, "#2a2a5a", 0.5))
    out.append(rim_light(skirt, moon, "top", 2.2, 0.9))
    # the hem fluttering at the back
    out.append(shape("M152,260 C157,257 162,258 166,256 C169,259 172,261 177,261 C170,264 160,264 152,260Z", dr, GOLD_DARK, 0.4))
    out.append(f'<rect x="136.5" y="216.4" width="20" height="2.2" fill="{gold_v()}"/>')
    # arms with the ewers, held low by their handles: into the pool on the
    # left, onto the land on the right
    hs = 1.25
    wl, rl = (101, 227), 14
    gl, upl, sdl, mil = pour(wl, rl, hs, -1)
    wr, rr = (191, 227), -14
    gr, upr, sdr, mir = pour(wr, rr, hs, 1)
    out.append(jug(gl, upl, sdl))
    out.append(jug(gr, upr, sdr))
    out.append(arm((134, 199), (121, 220), wl, 5.6, light=light, rim=moon, hand_pose="grip", hand_s=hs, hand_rot=rl, hand_mirror=mil))
    out.append(arm((158, 199), (172, 220), wr, 5.6, light=light, hand_pose="grip", hand_s=hs, hand_rot=rr, hand_mirror=mir))
    cl_ = (gl[0] - 8.2 * sdl[0] + 0.5 * upl[0], gl[1] - 8.2 * sdl[1] + 0.5 * upl[1])
    cr_ = (gr[0] - 8.2 * sdr[0] + 0.5 * upr[0], gr[1] - 8.2 * sdr[1] + 0.5 * upr[1])
    ml = (cl_[0] + upl[0] * 9.6, cl_[1] + upl[1] * 9.6)
    mr = (cr_[0] + upr[0] * 9.6, cr_[1] + upr[1] * 9.6)
    # the two pourings
    s1 = f"M{f(ml[0])},{f(ml[1])} C{f(ml[0] - 5)},{f(ml[1] + 2)} {f(ml[0] - 8)},{f(ml[1] + 14)} {f(ml[0] - 9)},283"
    out.append(f'<path d="{s1}" fill="none" stroke="#9ad0ff" stroke-width="7" opacity="0.5" filter="{blur(3)}"/>')
    out.append(f'<path d="{s1}" fill="none" stroke="#dff4ff" stroke-width="3.4" opacity="0.6" filter="{blur(1.2)}"/>')
    out.append(f'<path d="{s1}" fill="none" stroke="#e8f8ff" stroke-width="1.8" stroke-linecap="round"/>')
    for dx in (-6, -2, 2, 6, 10):
        s2 = f"M{f(mr[0])},{f(mr[1])} C{f(mr[0] + 6)},{f(mr[1] + 4)} {f(mr[0] + 8 + dx * 0.6)},{f(mr[1] + 20)} {f(mr[0] + 10 + dx*1.6)},{f(286 - abs(dx))}"
        out.append(f'<path d="{s2}" fill="none" stroke="#e8f8ff" stroke-width="0.8" opacity="0.85"/>')
    out.append(glow(ml[0] - 9, 283, 14, "#dff4ff", 0.7))
    out.append(embers(164, mr[0] - 2, 236, mr[0] + 28, 286, 14, "#dff4ff", 0.8))
    out.append(embers(165, ml[0] - 20, 266, ml[0] + 2, 292, 10, "#dff4ff", 0.8))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "left", "down"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "left"))
    return "".join(out)


def scene():
    out = [sky("#02030f", "#101850", "#3a4a98", 18, 250, 0.5)]
    out.append(horizon_glow(238, "#6a80d8", 0.5, 70))
    out.append(starfield(161, 20, 20, 260, 230, 90, big=0))
    out.append(milky_way())
    out.append(stars())
    out.append(land())
    out.append(woman())
    out.append(grass_tufts(6, 130, 262, 318, 22, LEAF, 6))
    return "".join(out)
