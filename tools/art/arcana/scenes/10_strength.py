"""XI. Strength: a woman in white, crowned with flowers and the lemniscate,
gently closing the lion's jaws."""
import math
import random

from lib import *


def lion(x, y):
    """Lion facing left; (x, y) is the centre of its head."""
    out = []
    body = linear([(0, "#f0b860"), (0.6, "#c8803a"), (1, "#7a4420")])
    # tail
    out.append(f'<path d="M232,238 C252,230 254,208 246,196" fill="none" stroke="#a8602a" stroke-width="3" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="246" cy="194" rx="3.6" ry="5" fill="#7a3a1a" transform="rotate(20 246 194)"/>')
    # hind leg, body, fore legs
    out.append(shape("M206,240 C214,246 220,266 218,290 L208,292 L206,268 C200,262 198,252 206,240Z", body, GOLD_DEEP, 0.5))
    ld = f"M{x+8},{y+4} C{x+30},{y-6} {x+70},{y-2} {x+84},{y+14} C{x+90},{y+26} {x+86},{y+40} {x+74},{y+46} L{x+16},{y+50} C{x+6},{y+40} {x+2},{y+20} {x+8},{y+4}Z"
    out.append(shape(ld, body, GOLD_DEEP, 0.6))
    out.append(shade(ld, "bottom", 0.4, "#3a1a08", 0.5))
    out.append(rim_light(ld, "#ffe8b0", "top", 3, 0.9))
    out.append(texture(ld, 104, x, y - 6, x + 90, y + 50, 60, "#fff0c0", "#5a2a08", 0.25))
    out.append(folds(f"M{x+34},{y+12} C{x+44},{y+20} {x+56},{y+20} {x+66},{y+14}", "#7a4420", 0.6, 0.5))
    for k, lx in enumerate((x + 8, x + 24)):
        out.append(taper([(lx + 5, y + 32), (lx + 4, y + 50), (lx + 2, y + 64), (lx + 2, y + 74)], [15, 11, 9, 9], body, GOLD_DEEP, 0.5, "#ffe8b0" if k else None, "left", "right", 0.3))
        out.append(f'<path d="M{lx-6},{y+79} C{lx-6},{y+73} {lx+6},{y+72} {lx+8},{y+76} L{lx+8},{y+79}Z" fill="{body}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
        out.append(f'<path d="M{lx-3},{y+76} l0,3 M{lx+1},{y+75} l0,4 M{lx+5},{y+75} l0,4" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(taper([(x + 74, y + 34), (x + 79, y + 54), (x + 72, y + 66), (x + 74, y + 76)], [20, 12, 9, 9], body, GOLD_DEEP, 0.5, None, "left", "left", 0.35))
    out.append(f'<path d="M{x+66},{y+80} C{x+66},{y+74} {x+78},{y+73} {x+80},{y+77} L{x+80},{y+80}Z" fill="{body}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    # mane
    rnd = random.Random(10)
    out.append(glow(x, y, 34, "#ffb050", 0.35))
    for ring, (rr, cols, n) in enumerate(((23, ("#7a3010", "#a8501c"), 20), (17, ("#c8682a", "#e89040"), 18))):
        for k in range(n):
            a = k * 360 / n + ring * 10
            r = rr + rnd.uniform(-1.5, 1.5)
            c = mix(cols[0], cols[1], rnd.random())
            out.append(f'<ellipse cx="{f(x)}" cy="{f(y - r*0.58)}" rx="{f(5.6 - ring)}" ry="{f(r*0.5)}" fill="{c}" stroke="{GOLD_DEEP}" stroke-width="0.3" transform="rotate({f(a)} {x} {y})"/>')
    out.append(f'<circle cx="{x}" cy="{y}" r="24" fill="{linear([(0, "#ffe0a0", 0.35), (0.5, "#ffe0a0", 0), (1, "#3a1408", 0.3)])}"/>')
    # face
    fc = radial([(0, "#ffd890"), (1, "#d8903a")], 0.4, 0.4, 0.7)
    out.append(shape(f"M{x-4},{y-12} C{x+6},{y-14} {x+11},{y-6} {x+10},{y+4} C{x+9},{y+12} {x+2},{y+14} {x-6},{y+14} C{x-12},{y+12} {x-16},{y+6} {x-14},{y} C{x-12},{y-8} {x-8},{y-12} {x-4},{y-12}Z", fc, GOLD_DEEP, 0.5))
    # open jaws about to be closed
    out.append(shape(f"M{x-15},{y+3} C{x-11},{y+6} {x-6},{y+7} {x-2},{y+7} L{x-3},{y+12} C{x-8},{y+13} {x-13},{y+10} {x-15},{y+3}Z", "#7a1a22", GOLD_DEEP, 0.4))
    out.append(f'<path d="M{x-12},{y+6} l0.6,1.8 l0.6,-1.6 M{x-8},{y+7} l0.6,1.8 l0.6,-1.6" fill="#ffffff" stroke="#ffffff" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="{x-14}" cy="{y-1}" rx="2.6" ry="1.8" fill="#5a2a22"/>')
    out.append(f'<path d="M{x-7},{y-5} q2,-1.5 4,0" stroke="{INK}" stroke-width="0.8" fill="none"/><circle cx="{x-5}" cy="{y-4.6}" r="0.8" fill="{INK}"/>')
    out.append(f'<path d="M{x-2},{y-10} C{x},{y-14} {x+4},{y-14} {x+4},{y-10}" fill="#c8803a" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    return "".join(out)


def woman():
    out = []
    hx, hy, hh = 116, 102, 20
    gown = cloth("#ffffff", "#ece6da", "#b0a690", "d")
    out.append(hair_back(hx, hy, hh, "long", HAIR_BLOND, 1.1))
    gd_ = "M104,116 C94,124 92,150 94,176 C90,220 80,260 72,300 L168,300 C160,270 150,240 144,200 C142,170 140,130 128,116Z"
    out.append(shape(gd_, gown, GOLD_DARK, 0.6))
    out.append(drape("M96,180 C90,220 84,260 80,296 M110,170 C108,210 104,260 102,298 M126,170 C130,210 134,260 140,298 M138,180 C144,220 150,260 158,296", "#5a4a3a", "#ffffff", 2.0, 0.55))
    out.append(shade(gd_, "left", 0.3, "#3a2a40", 0.45))
    out.append(rim_light(gd_, "#ffe0b0", "right", 3, 0.85))
    # flower belt
    for k in range(7):
        out.append(rose(98 + k * 7, 172 + k * 0.8, 2.6, "#e86a7a", GOLD, RED_DARK, rot=k * 20))
    out.append(f'<path d="M100,176 C96,200 92,230 92,256" fill="none" stroke="{GREEN}" stroke-width="1"/>')
    for k in range(5):
        out.append(leaf(97 - k * 1.2, 190 + k * 14, 6, 2, -40 + (k % 2) * 80, LEAF))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "right", "down"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "right"))
    # wreath of flowers
    for k in range(7):
        a = math.radians(195 + k * 25)
        out.append(rose(hx + 9 * math.cos(a), hy - 2 + 8 * math.sin(a), 2.2, "#ffe0e6", GOLD, ROSE, rot=k * 30))
    out.append(glow(hx, hy - 22, 20, GOLD_LIGHT, 0.5))
    out.append(bloom(lemniscate(hx, hy - 22, 22, "#fff4d0", 1.3), 1.2, 0.8))
    return "".join(out)


# the lion stands a little higher up the slope, its head within her reach
LDX, LDY = -6, -8


def arms():
    """Her arms reaching over the mane: one hand laid on the muzzle, the other
    cupped under the jaw, closing it."""
    out = []
    sleeve = cloth("#ffffff", "#efe9de", "#b4aa96", "d")
    light = (0.7, -0.7)
    hx, hy = 164 + LDX, 206 + LDY
    # the far arm crosses in front of her to the lower jaw
    out.append(arm((105, 122), (114, 162), (hx - 24, hy - 1), 6.4, light=light, sleeve=sleeve, sleeve_to=0.72, sleeve_k=1.3,
                   cuff=GOLD, sleeve_light="#fff0d8", hand_pose="cup", hand_s=1.5, hand_rot=-62))
    # the near arm over the mane, the palm on the bridge of the nose
    out.append(arm((127, 121), (140, 153), (hx - 13, hy - 15), 6.4, light=light, sleeve=sleeve, sleeve_to=0.72, sleeve_k=1.3,
                   cuff=GOLD, sleeve_light="#fff0d8", hand_pose="open", hand_s=1.5, hand_bend=-10))
    return "".join(out)


def scene():
    out = [sky("#101034", "#6a3a7a", "#f0b080", 18, 260, 0.5)]
    out.append(horizon_glow(248, "#ffc890", 0.55, 90))
    out.append(starfield(111, 20, 20, 260, 140, 30, big=2))
    out.append(glow(120, 90, 120, "#ffe0a0", 0.4))
    out.append(light_beams(116, 80, 22, 220, "#fff0c8", 0.12, seed=11, width=(2, 6)))
    out.append(mountains(250, [(210, 84), (252, 62)], linear([(0, "#9a9ad8"), (1, "#2a3468")]), GOLD, "#fff4ee", seed=11, spread=0.9, light="#ffe0c0", mist="#e0a0a8"))
    gd = "M18,246 C80,236 200,240 262,250 L262,342 L18,342Z"
    out.append(ground(gd, "#5a8a52", "#0e2016", 112, (18, 236, 262, 342), n=200, opacity=0.2, rim="#ffe0b0", rim_d="M18,246 C80,236 200,240 262,250"))
    out.append(cast_shadow(122, 300, 56, 5, 0.5))
    out.append(cast_shadow(200, 292, 50, 4, 0.45))
    out.append(grass_tufts(3, 20, 260, 320, 30, GREEN, 6))
    out.append(woman())
    out.append(f'<g transform="translate({LDX},{LDY})">{lion(164, 206)}</g>')
    out.append(arms())
    out.append(grass_tufts(4, 20, 260, 336, 24, LEAF, 7))
    return "".join(out)
