"""VI. The Lovers: the angel spreads its wings over the pair under a blazing
sun; the tree of flames behind him, the apple tree with its five fruits and
the serpent behind her, a mountain between them.  He looks at her; she lifts
her face to the angel."""
import math
import random

from lib import *
from lib import _tongue


def wings(x, y):
    """The angel's wings spread wide from behind the shoulders: long flight
    feathers fanning from the arm of the wing, shorter coverts laid over their
    roots in two rows, and the rounded leading edge lit by the sun behind."""
    out = []
    prim = linear([(0, "#f4b8d0"), (0.45, "#b4508a"), (1, "#4a1a5a")], 0, y - 40, 0, y + 50, user=True)
    cov = linear([(0, "#ffe4ec"), (0.5, "#e08ab4"), (1, "#8a3a80")], 0, y - 40, 0, y + 20, user=True)
    marg = linear([(0, "#fff6f0"), (1, "#eab0cc")], 0, y - 40, 0, y + 4, user=True)
    edge = "#4a1848"
    for sg in (-1, 1):
        arm_ = [(x + sg * 6, y + 2), (x + sg * 27, y - 16), (x + sg * 49, y - 29), (x + sg * 67, y - 33), (x + sg * 82, y - 28)]
        sm = curve_points(arm_, 40)

        def at(t):
            return sm[min(len(sm) - 1, int(t * (len(sm) - 1)))]
        glow_d = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in sm)
        out.append(f'<path d="{glow_d}" fill="none" stroke="#ffd8e8" stroke-width="26" opacity="0.16" filter="{blur(6)}" transform="translate(0,12)"/>')
        # flight feathers, outermost first so each lies over the next out;
        # short by the body, longest toward the tip
        rows = ((14, 0.04, 1.0, 16, 36, 9.6, prim, 0.0),
                (12, 0.08, 0.95, 11, 19, 8.4, cov, 3.4),
                (11, 0.1, 0.92, 6.5, 9.5, 6.4, marg, 1.0))
        tips = []
        for n_, t0, t1, L0, L1, w, fill, dn in rows:
            for i in range(n_ - 1, -1, -1):
                t = t0 + (t1 - t0) * i / (n_ - 1)
                bx, by = at(t)
                a_ = 8 + 66 * t ** 1.3
                ang = 90 - a_ if sg > 0 else 90 + a_
                L = L0 + (L1 - L0) * (t ** 0.8)
                if fill is prim:
                    tips.append((bx + math.cos(math.radians(ang)) * L * 0.9, by + math.sin(math.radians(ang)) * L * 0.9))
                out.append(feather((bx, by + dn), ang, L, w, fill, edge, "#fff0f4")[0])
            if fill is prim:
                # the body of the wing behind the feathers, so no sky shows
                # between their roots
                body = [sm[0]] + tips + [sm[-1]] + sm[::-1]
                under = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in body) + "Z"
                out.insert(len(out) - n_, f'<path d="{under}" fill="{linear([(0, "#c86aa0"), (1, "#3a1250")], 0, y - 30, 0, y + 40, user=True)}" stroke="{edge}" stroke-width="0.4" stroke-linejoin="round"/>')
        # the leading edge: a soft rounded band lit along its top
        le = "M" + " L".join(f"{f(px)},{f(py)}" for px, py in sm)
        out.append(f'<path d="{le}" fill="none" stroke="#f0b8d0" stroke-width="3.2" stroke-linecap="round"/>')
        out.append(f'<path d="{le}" fill="none" stroke="#fff6e0" stroke-width="1.2" stroke-linecap="round" transform="translate(0,-0.9)"/>')
        out.append(f'<path d="{le}" fill="none" stroke="#fff0c8" stroke-width="4" stroke-linecap="round" opacity="0.35" filter="{blur(1.4)}" transform="translate(0,-1.5)"/>')
    return "".join(out)


def flame_halo(x, y, r):
    """Raphael's halo of fire: a ring of light round the head, standing off
    from it, with tongues of flame licking outward all round its upper arc."""
    out = [glow(x, y, r * 1.9, "#ffb040", 0.55)]
    for k in range(17):
        a = -180 + k * (180 / 16)
        a += 4 * math.sin(k * 2.1)
        h = r * (0.55 + 0.22 * (1 + math.sin(k * 1.7)) / 2) * (1.0 if abs(a + 90) < 60 else 0.8)
        bx, by = x + r * 0.96 * math.cos(math.radians(a)), y + r * 0.96 * math.sin(math.radians(a))
        g = linear([(0, "#fff4c0"), (0.5, "#ffb040"), (1, "#e8522c")], 0, 1, 0, 0)
        out.append(f'<g transform="translate({f(bx)},{f(by)}) rotate({f(a + 90)})"><path d="{_tongue(0, 0, r * 0.22, h, 0.15 * math.sin(k), 0.5)}" fill="{g}" opacity="0.92"/></g>')
    out.append(f'<circle cx="{x}" cy="{y}" r="{f(r)}" fill="none" stroke="#ffcf6a" stroke-width="2.4" opacity="0.8" filter="{blur(1)}"/>')
    out.append(f'<circle cx="{x}" cy="{y}" r="{f(r)}" fill="none" stroke="#fff4c8" stroke-width="0.9"/>')
    out.append(f'<circle cx="{x}" cy="{y}" r="{f(r - 1.2)}" fill="#fff0c0" opacity="0.18"/>')
    return "".join(out)


def angel():
    """The angel rising from the clouds before the sun: a halo of fire round
    the head, the great wings spread, a deep violet robe girt at the waist,
    the arms opened wide in wide sleeves, the hands held palm down in
    blessing over the pair."""
    out = []
    hx, hy, hh = 140, 92, 17
    light = (0, -1)
    out.append(wings(140, 112))
    out.append(flame_halo(hx, hy - 1, 14.5))
    robe = linear([(0, "#b89ae8"), (0.45, "#4e2e92"), (1, "#1a0c40")], 112, 0, 168, 0, user=True)
    robe_v = linear([(0, "#8a6ad0"), (0.5, "#3e2480"), (1, "#1a0c40")], 0, 130, 0, 174, user=True)
    # the skirt of the robe flaring from the girdle into the clouds
    rd = "M128.4,136 C124,148 118,160 112,174 L168,174 C162,160 156,148 151.6,136Z"
    out.append(shape(rd, robe_v, GOLD_DARK, 0.6))
    cr = clip(f'<path d="{rd}"/>')
    out.append(f'<g clip-path="{cr}">' + drape("M132,140 C129,150 125,162 121,174 M137,141 C136,152 134,164 133,174 "
                                                "M143,141 C144,152 146,164 147,174 M148,140 C151,150 155,162 159,174",
                                                "#0e0630", "#d8c0ff", 2.2, 0.6, 1.1) + "</g>")
    out.append(shade(rd, "left", 0.35, "#0a0420", 0.35))
    out.append(shade(rd, "right", 0.35, "#0a0420", 0.35))
    t, j = torso((140, 107), (140, 152), 14, robe, ww=9.4, line=GOLD_DARK, lw=0.6, light=light, dark="#0e0630",
                 k_dark=0.5, cut=0.66)
    out.append(t)
    # the cloth drawn from the shoulders down to the girdle
    out.append(drape("M131,112 C133,121 135,128 137,135 M149,112 C147,121 145,128 143,135 M140,113 L140,134",
                     "#0e0630", "#e0d0ff", 1.5, 0.5, 0.8))
    out.append(rim_light("M126,110 C132,106 148,106 154,110 L150,124 L130,124Z", "#ffe6c0", "top", 2.2, 0.7))
    out.append(f'<path d="M133,106.6 C136,110 144,110 147,106.6" fill="none" stroke="{GOLD}" stroke-width="1"/>')
    # the girdle, knotted, its ends hanging
    out.append(f'<path d="M128.6,135.4 C134,137.4 146,137.4 151.4,135.4" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.2"/>')
    out.append(f'<path d="M128.6,135.4 C134,137.4 146,137.4 151.4,135.4" fill="none" stroke="{GOLD}" stroke-width="1.3"/>')
    out.append(f'<path d="M142,137 C142.6,142 141.6,147 142.6,152 M142,137 C144,141 145,145 146,149" fill="none" stroke="{GOLD}" stroke-width="0.9" stroke-linecap="round"/>')
    out.append(f'<circle cx="142" cy="137" r="1.3" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    sleeve = linear([(0, "#d8c0f8"), (0.5, "#6a46b0"), (1, "#22104e")], 0, 0, 0, 1)
    for sg in (-1, 1):
        sh = j["sr"] if sg > 0 else j["sl"]
        out.append(arm(sh, (140 + sg * 33, 122), (140 + sg * 47, 117), 5.6, light=light, sleeve=sleeve, sleeve_to=0.7,
                       sleeve_k=1.45, bell=5, cuff=GOLD, sleeve_light="#f0e0ff", hand_pose="open", hand_s=1.05,
                       hand_rot=-sg * 72, hand_mirror=sg < 0))
    out.append(hair_back(hx, hy, hh, "bob", "#c8602a"))
    out.append(neck_shaped((hx, hy), hh, (140, 107), 5.2, light=light))
    out.append(face(hx, hy, hh, "front", "down", jaw="narrow", nose="short"))
    out.append(hair_front(hx, hy, hh, "part", "#d87430"))
    return "".join(out)


def clouds_band():
    out = []
    tones = ("#fff0ec", "#d8a0c8", "#6a4a90")
    for x, y, w, h, sd in ((40, 178, 84, 14, 3), (156, 180, 86, 14, 4), (92, 174, 96, 16, 5)):
        out.append(cloud(x, y, w, h, tones, GOLD, 1, sd, light="#fff4e0", glow_=0.4))
    return "".join(out)


def tree_of_flames(x, base):
    out = [shape(f"M{x-3},{base} L{x-2},{base-80} L{x+2},{base-80} L{x+3},{base}Z", "#4a2e22", GOLD_DARK, 0.4)]
    for i in range(12):
        a = -150 + i * 11
        r = 22 + (i % 3) * 6
        px = x + r * math.cos(math.radians(a)) * 0.7
        py = base - 86 + r * math.sin(math.radians(a)) * 0.9 + 10
        out.append(folds(f"M{x},{base-70} Q{(x+px)/2},{py+6} {px},{py}", "#4a2e22", 1.0, 1))
        out.append(fire(px, py + 2, 2.6, 9, 50 + i, 2, lean=0.1, glow_scale=0.8))
    return "".join(out)


def apple_tree(x, base):
    out = [shape(f"M{x-3.5},{base} C{x-2},{base-40} {x-4},{base-60} {x-2},{base-84} L{x+2},{base-84} C{x+3},{base-60} {x+2},{base-40} {x+3.5},{base}Z", "#4a2e22", GOLD_DARK, 0.4)]
    rnd = random.Random(2)
    for i in range(16):
        ax = x + rnd.uniform(-24, 24)
        ay = base - 96 + rnd.uniform(-16, 14)
        r = rnd.uniform(7, 11)
        out.append(f'<circle cx="{f(ax)}" cy="{f(ay)}" r="{f(r)}" fill="{radial([(0, "#7ac08a"), (0.7, "#2f7050"), (1, "#163a2e")], 0.35, 0.25, 0.8)}" stroke="{GOLD}" stroke-width="0.3" stroke-opacity="0.5"/>')
    out.append(f'<ellipse cx="{x}" cy="{base-98}" rx="32" ry="24" fill="{linear([(0, "#ffd8a0", 0.25), (0.5, "#ffd8a0", 0), (1, "#000", 0.3)], 0, 0, 1, 0)}"/>')
    # five fruits hung apart from one another, each a round apple with a
    # lit cheek, a shadow beneath and a short stalk
    apple = radial([(0, "#ffb49a"), (0.45, "#e03a3a"), (1, "#7a0e1e")], 0.35, 0.3, 0.75)
    for dx, dy in ((-17, -104), (6, -109), (-4, -93), (18, -97), (-16, -84)):
        ax, ay = x + dx, base + dy
        out.append(f'<ellipse cx="{f(ax + 0.6)}" cy="{f(ay + 3.4)}" rx="3.2" ry="1.1" fill="#0a1a12" opacity="0.35"/>')
        out.append(f'<path d="M{f(ax)},{f(ay - 3.2)} q0.3,-1.6 1.3,-2.2" fill="none" stroke="#4a2e22" stroke-width="0.55" stroke-linecap="round"/>')
        out.append(f'<circle cx="{f(ax)}" cy="{f(ay)}" r="3.5" fill="{apple}" stroke="#5a0a16" stroke-width="0.35"/>')
        out.append(f'<ellipse cx="{f(ax - 1.2)}" cy="{f(ay - 1.3)}" rx="1" ry="0.7" fill="#fff2e0" opacity="0.7"/>')
    # the serpent coiled around the trunk
    out.append(f'<path d="M{x-6},{base-8} C{x+8},{base-16} {x+8},{base-24} {x-6},{base-30} C{x-12},{base-36} {x+10},{base-44} {x+4},{base-54} C{x},{base-60} {x+8},{base-66} {x+12},{base-64}" '
               f'fill="none" stroke="{linear([(0, "#a6d06a"), (1, "#3e7a3a")])}" stroke-width="2.6" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{x+13}" cy="{base-64}" rx="2.4" ry="1.5" fill="#7ab04a"/>')
    return "".join(out)


def scene():
    out = [sky("#0e0f33", "#6a3a7e", "#f0b08a", 18, 270, 0.5)]
    out.append(horizon_glow(262, "#ffc890", 0.5, 90))
    out.append(starfield(51, 20, 20, 260, 150, 25, big=1))
    out.append(sun(140, 68, 26, corona=24, long_rays=34, beam_len=260, beams=0.2, seed=5))
    out.append(angel())
    out.append(clouds_band())
    # mountain between them
    out.append(mountains(262, [(140, 72)], linear([(0, "#d4dcf4"), (0.55, "#98a4d0"), (1, "#6a6c9e")]), GOLD, "#fff8f4", seed=6, spread=0.9, light="#fff0dc", mist="#f4c8c8", shade=0.22))
    out.append(mist(60, 214, 220, 262, "#f8dce0", 0.45, seed=6, bands=3))
    gd = "M18,262 C80,252 200,252 262,262 L262,342 L18,342Z"
    out.append(ground(gd, "#4a7a52", "#0e2018", 52, (18, 252, 262, 342), n=200, opacity=0.2, rim="#ffe0b0", rim_d="M18,262 C80,252 200,252 262,262"))
    out.append(grass_tufts(53, 20, 260, 330, 30, LEAF, 6))
    out.append(tree_of_flames(48, 268))
    out.append(apple_tree(234, 268))
    out.append(person(86, 196, 17, False, "right", light="#ffe8c8", light_side="right"))
    out.append(person(194, 198, 16.5, True, "left", light="#ffe8c8", light_side="left", look_up=18.0))
    return "".join(out)
