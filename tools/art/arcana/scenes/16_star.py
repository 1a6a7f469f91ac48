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


def woman():
    out = []
    hx, hy, hh = 146, 178, 17
    skin_g = linear([(0, "#fbe3cb"), (1, SKIN_SHADE)], 0, 0, 1, 0)
    out.append(hair_back(hx, hy, hh, "long", HAIR_BLOND, 1.5))
    # legs: the left foot in the pool, the right knee on the ground
    sk = linear([(0, "#fff0e0"), (0.6, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    # kneeling on the right knee, shin folded back along the grass
    out.append(taper([(154, 238), (160, 258), (164, 279), (180, 282), (194, 283)], [11, 9.5, 7.5, 5.4, 4.4], sk, SKIN_LINE, 0.5, "#eef4ff", "left", "right"))
    out.append(f'<path d="M193,281 C197,279 200,280 201,282 C200,284 196,285 193,285Z" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.4"/>')
    # the left leg raised, its foot stepping into the pool
    out.append(taper([(142, 236), (128, 244), (118, 250), (115, 262), (113, 273)], [11, 9.5, 7.4, 5.6, 4.6], sk, SKIN_LINE, 0.5, "#eef4ff", "left", "right"))
    out.append(bare_foot(112, 276, 1.2, -1))
    out.append(f'<ellipse cx="113" cy="277" rx="8" ry="1.8" fill="none" stroke="#cfe8ff" stroke-width="0.6"/>')
    # torso
    torso = "M136,190 C132,200 134,212 138,222 C136,230 134,236 136,244 L158,244 C160,236 158,230 156,222 C160,212 160,200 156,190Z"
    out.append(shape(torso, skin_g, SKIN_LINE, 0.5))
    out.append(shade(torso, "right", 0.3, "#3a2a5a", 0.5))
    out.append(rim_light(torso, "#f0f4ff", "left", 2.2, 0.9))
    dr = cloth("#ffffff", "#dfe6fa", "#8a96c8", "d")
    out.append(shape("M135,200 C142,198 150,198 157,200 L157,210 C150,212 142,212 135,210Z", dr, GOLD_DARK, 0.4))
    # drape over hips and thighs
    out.append(shape("M134,232 C142,228 154,230 160,236 C168,250 172,262 176,278 C166,276 160,270 154,262 C146,262 134,258 124,262 C120,256 126,240 134,232Z", dr, GOLD_DARK, 0.45))
    out.append(drape("M140,236 C138,246 134,254 128,260 M152,238 C158,250 164,262 172,274 M146,240 C148,250 150,258 150,264", "#4a5088", "#ffffff", 1.6, 0.55))
    out.append(rim_light("M134,232 C142,228 154,230 160,236 C168,250 172,262 176,278 C166,276 160,270 154,262 C146,262 134,258 124,262 C120,256 126,240 134,232Z", "#e8f0ff", "top", 2.2, 0.9))
    # arms and jugs
    out.append(limb("M138,194 L120,210 L106,214", 5, SKIN, SKIN_LINE, 0.45))
    out.append(limb("M154,194 L170,214 L184,222", 5, SKIN, SKIN_LINE, 0.45))
    jug = radial([(0, "#ff9a6a"), (0.7, "#c8503a"), (1, "#6a2020")], 0.35, 0.35, 0.75)
    for jx, jy, rot in ((100, 216, 120), (190, 226, -120)):
        out.append(f'<g transform="rotate({rot} {jx} {jy})"><ellipse cx="{jx}" cy="{jy}" rx="6" ry="7" fill="{jug}" stroke="{GOLD_DARK}" stroke-width="0.5"/>'
                   f'<rect x="{jx-2.4}" y="{jy-11}" width="4.8" height="5" fill="{jug}" stroke="{GOLD_DARK}" stroke-width="0.4"/>'
                   f'<path d="M{jx+5},{jy-4} C{jx+9},{jy-4} {jx+9},{jy+3} {jx+5},{jy+3}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.9"/></g>')
    out.append(hand(106, 214, 70, 1.1))
    out.append(hand(184, 222, -70, 1.1))
    # the two pourings
    s1 = "M92,212 C84,222 80,246 78,282"
    out.append(f'<path d="{s1}" fill="none" stroke="#9ad0ff" stroke-width="7" opacity="0.5" filter="{blur(3)}"/>')
    out.append(f'<path d="{s1}" fill="none" stroke="#dff4ff" stroke-width="3.4" opacity="0.6" filter="{blur(1.2)}"/>')
    out.append(f'<path d="{s1}" fill="none" stroke="#e8f8ff" stroke-width="1.8" stroke-linecap="round"/>')
    for dx in (-6, -2, 2, 6, 10):
        s2 = f"M198,230 C204,238 {206+dx},250 {208+dx*1.6},{286 - abs(dx)}"
        out.append(f'<path d="{s2}" fill="none" stroke="#e8f8ff" stroke-width="0.8" opacity="0.85"/>')
    out.append(glow(80, 282, 14, "#dff4ff", 0.7))
    out.append(embers(164, 196, 236, 226, 286, 14, "#dff4ff", 0.8))
    out.append(embers(165, 70, 262, 92, 290, 10, "#dff4ff", 0.8))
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
