"""VI. The Lovers: the angel spreads its wings over the pair under a blazing
sun; the tree of flames behind him, the apple tree with its five fruits and
the serpent behind her, a mountain between them.  He looks at her; she lifts
her face to the angel."""
import math
import random

from lib import *


def wings(x, y):
    out = []
    wg = linear([(0, "#f0a0b0"), (0.5, "#a8407a"), (1, "#4a1e5a")], 0, 0, 0, 1)
    for sg in (-1, 1):
        d = (f"M{x},{y} C{x+sg*30},{y-36} {x+sg*70},{y-40} {x+sg*96},{y-22} "
             f"C{x+sg*84},{y-12} {x+sg*88},{y-4} {x+sg*78},{y+4} C{x+sg*70},{y+8} {x+sg*72},{y+16} {x+sg*60},{y+20} "
             f"C{x+sg*50},{y+22} {x+sg*46},{y+30} {x+sg*34},{y+30} C{x+sg*20},{y+26} {x+sg*10},{y+16} {x},{y+10}Z")
        out.append(shape(d, wg, GOLD, 0.7))
        out.append(rim_light(d, "#fff0d0", "top", 2.6, 0.9))
        for k in range(7):
            t = 0.2 + k * 0.11
            out.append(folds(f"M{x+sg*8},{y+2} Q{x+sg*(20+60*t)},{y-30+40*t} {x+sg*(30+62*t)},{y-18+40*t}", GOLD_LIGHT, 0.45, 0.5))
    return "".join(out)


def angel():
    """The angel rising from the clouds: shoulders and breast in a violet
    robe, the arms spread with wide sleeves, the hands open in blessing over
    the pair."""
    out = []
    hx, hy, hh = 140, 92, 17
    light = (0, -1)
    out.append(wings(140, 112))
    robe = linear([(0, "#c8aaf0"), (0.5, "#6a46a8"), (1, "#2a1656")], 112, 0, 168, 0, user=True)
    rd = "M126,132 C122,146 118,160 114,172 L166,172 C162,160 158,146 154,132Z"
    out.append(shape(rd, robe, GOLD_DARK, 0.6))
    t, j = torso((140, 107), (140, 152), 14.5, robe, line=GOLD_DARK, lw=0.6, light=light, dark="#140a38", k_dark=0.45)
    out.append(t)
    out.append(drape("M130,120 C127,140 124,156 121,170 M140,114 L140,170 M150,120 C153,140 156,156 159,170", "#1e0e4a", "#f0e0ff", 1.8, 0.5))
    out.append(f'<path d="M133,106.6 C136,110 144,110 147,106.6" fill="none" stroke="{GOLD}" stroke-width="1"/>')
    sleeve = linear([(0, "#d8c0f8"), (0.5, "#7a56b8"), (1, "#2a1656")], 0, 0, 0, 1)
    for sg in (-1, 1):
        sh = j["sr"] if sg > 0 else j["sl"]
        out.append(arm(sh, (140 + sg * 33, 122), (140 + sg * 47, 116), 5.8, light=light, sleeve=sleeve, sleeve_to=0.7,
                       sleeve_k=1.45, bell=5, cuff=GOLD, sleeve_light="#f0e0ff", hand_pose="open", hand_s=1.3,
                       hand_rot=-sg * 100, hand_mirror=sg > 0))
    # flame hair
    out.append(f'<path d="M132,86 C128,76 134,70 132,62 C138,68 140,62 140,56 C144,64 148,66 148,62 C150,70 152,76 148,86Z" fill="{linear([(0, "#ffe27a"), (1, "#e8522c")])}" filter="{glow_filter(1.5, 0.8)}"/>')
    out.append(hair_back(hx, hy, hh, "bob", "#e07a2a"))
    out.append(neck_shaped((hx, hy), hh, (140, 107), 5.6, light=light))
    out.append(face(hx, hy, hh, "front", "down", jaw="narrow", nose="short"))
    out.append(hair_front(hx, hy, hh, "part", "#e8862e"))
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
    out.append(mountains(262, [(140, 72)], linear([(0, "#b08ac8"), (1, "#3a2a5a")]), GOLD, "#fff4ee", seed=6, spread=0.9, light="#ffe0c0", mist="#e0a0a8"))
    gd = "M18,262 C80,252 200,252 262,262 L262,342 L18,342Z"
    out.append(ground(gd, "#4a7a52", "#0e2018", 52, (18, 252, 262, 342), n=200, opacity=0.2, rim="#ffe0b0", rim_d="M18,262 C80,252 200,252 262,262"))
    out.append(grass_tufts(53, 20, 260, 330, 30, LEAF, 6))
    out.append(tree_of_flames(48, 268))
    out.append(apple_tree(234, 268))
    out.append(cast_shadow(86, 304, 18, 2.4, 0.5) + cast_shadow(194, 304, 18, 2.4, 0.5))
    out.append(person(86, 196, 17, False, "right", light="#ffe8c8", light_side="right"))
    out.append(person(194, 198, 16.5, True, "left", light="#ffe8c8", light_side="left", look_up=18.0))
    return "".join(out)
