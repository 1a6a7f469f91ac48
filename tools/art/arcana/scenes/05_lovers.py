"""VI. The Lovers: the angel spreads its wings over the pair under a blazing
sun; the tree of flames behind him, the apple tree and serpent behind her,
a mountain between them."""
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
        for k in range(7):
            t = 0.2 + k * 0.11
            out.append(folds(f"M{x+sg*8},{y+2} Q{x+sg*(20+60*t)},{y-30+40*t} {x+sg*(30+62*t)},{y-18+40*t}", GOLD_LIGHT, 0.45, 0.5))
    return "".join(out)


def angel():
    out = []
    hx, hy, hh = 140, 92, 17
    out.append(wings(140, 110))
    robe = cloth("#b79ade", "#6a46a8", "#2e1c5a")
    out.append(shape("M128,104 C120,114 116,140 112,168 L168,168 C164,140 160,114 152,104Z", robe, GOLD_DARK, 0.6))
    out.append(folds("M126,120 C122,140 120,156 118,166 M140,112 L140,166 M154,120 C158,140 160,156 162,166", GOLD_LIGHT, 0.4, 0.5))
    out.append(limb("M128,110 L110,118 L98,112", 5.5, robe, GOLD_DARK, 0.4))
    out.append(limb("M152,110 L170,118 L182,112", 5.5, robe, GOLD_DARK, 0.4))
    out.append(hand(98, 113, 110, 1.0, open_=True))
    out.append(hand(182, 113, -110, 1.0, open_=True))
    # flame hair
    out.append(f'<path d="M132,86 C128,76 134,70 132,62 C138,68 140,62 140,56 C144,64 148,66 148,62 C150,70 152,76 148,86Z" fill="{linear([(0, "#ffe27a"), (1, "#e8522c")])}" filter="{glow_filter(1.5, 0.8)}"/>')
    out.append(hair_back(hx, hy, hh, "bob", "#e07a2a"))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "front", "down"))
    out.append(hair_front(hx, hy, hh, "part", "#e8862e"))
    return "".join(out)


def clouds_band():
    out = []
    for x, y, w, h, s in ((46, 176, 80, 14, 3), (150, 178, 84, 14, 4), (96, 172, 90, 16, 5)):
        out.append(cloud(x, y, w, h, linear([(0, "#e8c8e0"), (1, "#8a6aa8")]), GOLD, 0.95, s))
    return "".join(out)


def person(x, hy, hh, female, facing):
    out = []
    s = hh / 18.0
    sg = 1 if facing == "right" else -1
    skin_g = linear([(0, "#fbe3cb"), (1, SKIN_SHADE)], 0, 0, 1, 0)
    hair = HAIR_BLOND if female else HAIR_BROWN
    if female:
        out.append(hair_back(x, hy, hh, "long", hair, 1.2))
    sw = 13 * s if not female else 11 * s
    ww = 9 * s
    hw = 12 * s if female else 10 * s
    y_sh = hy + 14 * s
    y_w = hy + 40 * s
    y_h = hy + 52 * s
    y_k = hy + 80 * s
    y_f = hy + 108 * s
    body = (f"M{x-sw},{y_sh} C{x-sw-2},{y_sh+10*s} {x-ww-1},{y_w-8*s} {x-ww},{y_w} C{x-hw-1},{y_h-4*s} {x-hw},{y_h+6*s} {x-7*s},{y_k} "
            f"L{x-6*s},{y_f} L{x-1.5*s},{y_f} L{x-0.5*s},{y_h+12*s} L{x+0.5*s},{y_h+12*s} L{x+1.5*s},{y_f} L{x+6*s},{y_f} L{x+7*s},{y_k} "
            f"C{x+hw},{y_h+6*s} {x+hw+1},{y_h-4*s} {x+ww},{y_w} C{x+ww+1},{y_w-8*s} {x+sw+2},{y_sh+10*s} {x+sw},{y_sh}Z")
    out.append(shape(body, skin_g, SKIN_LINE, 0.5))
    # arms: the inner arm opens toward the other lover
    out.append(limb(f"M{x+sg*(sw-2)},{y_sh+3} L{x+sg*(sw+6)},{y_sh+22*s} L{x+sg*(sw+14)},{y_sh+34*s}", 5.2 * s, SKIN, SKIN_LINE, 0.45))
    out.append(hand(x + sg * (sw + 14), y_sh + 34 * s, -sg * 50, 1.0 * s, open_=True))
    out.append(limb(f"M{x-sg*(sw-2)},{y_sh+3} L{x-sg*(sw+1)},{y_sh+22*s} L{x-sg*(sw-1)},{y_sh+40*s}", 5.2 * s, SKIN, SKIN_LINE, 0.45))
    out.append(hand(x - sg * (sw - 1), y_sh + 40 * s, sg * 10, 1.0 * s))
    # drapery
    if female:
        dr = cloth("#ffffff", "#e8dcf0", "#a896c0")
        out.append(shape(f"M{x-ww-1},{y_w-6*s} C{x},{y_w-2*s} {x+ww},{y_w-8*s} {x+ww+1},{y_w-6*s} L{x+hw+4*s},{y_f-4*s} C{x},{y_f} {x-hw},{y_f-2*s} {x-hw-4*s},{y_f-4*s}Z", dr, GOLD_DARK, 0.5))
        out.append(shape(f"M{x-sw+1},{y_sh+4*s} C{x-4*s},{y_sh+2*s} {x+4*s},{y_sh+2*s} {x+sw-1},{y_sh+4*s} L{x+ww+1},{y_w-6*s} L{x-ww-1},{y_w-6*s}Z", dr, GOLD_DARK, 0.5))
        out.append(folds(f"M{x-4*s},{y_w} L{x-6*s},{y_f-6*s} M{x+4*s},{y_w} L{x+6*s},{y_f-6*s}", "#8a78a8", 0.5, 0.7))
    else:
        dr = cloth("#ffffff", "#e6dccb", "#a89a80")
        out.append(shape(f"M{x-hw-1},{y_w+2*s} L{x+hw+1},{y_w+2*s} L{x+hw+3*s},{y_k-4*s} C{x},{y_k} {x-hw},{y_k-6*s} {x-hw-3*s},{y_k-4*s}Z", dr, GOLD_DARK, 0.5))
        out.append(shape(f"M{x+sw},{y_sh} L{x+sw-5*s},{y_sh} L{x-ww},{y_w+3*s} L{x-ww+6*s},{y_w+3*s}Z", dr, GOLD_DARK, 0.4))
    out.append(neck(x, hy, hh))
    out.append(face(x, hy, hh, facing, "open"))
    out.append(hair_front(x, hy, hh, "part" if female else "cap", hair, facing))
    if not female:
        out.append(hair_back(x, hy - 1, hh, "short", hair))
        out.append(face(x, hy, hh, facing, "open"))
        out.append(hair_front(x, hy, hh, "cap", hair, facing))
    return "".join(out)


def tree_of_flames(x, base):
    out = [shape(f"M{x-3},{base} L{x-2},{base-80} L{x+2},{base-80} L{x+3},{base}Z", "#4a2e22", GOLD_DARK, 0.4)]
    for i in range(12):
        a = -150 + i * 11
        r = 22 + (i % 3) * 6
        px = x + r * math.cos(math.radians(a)) * 0.7
        py = base - 86 + r * math.sin(math.radians(a)) * 0.9 + 10
        out.append(folds(f"M{x},{base-70} Q{(x+px)/2},{py+6} {px},{py}", "#4a2e22", 1.0, 1))
        out.append(f'<path d="M{f(px)},{f(py+3)} C{f(px-3)},{f(py)} {f(px-1)},{f(py-4)} {f(px)},{f(py-7)} C{f(px+1)},{f(py-4)} {f(px+3)},{f(py)} {f(px)},{f(py+3)}Z" fill="{FLAME}" filter="{glow_filter(1.2, 0.9)}"/>')
    return "".join(out)


def apple_tree(x, base):
    out = [shape(f"M{x-3.5},{base} C{x-2},{base-40} {x-4},{base-60} {x-2},{base-84} L{x+2},{base-84} C{x+3},{base-60} {x+2},{base-40} {x+3.5},{base}Z", "#4a2e22", GOLD_DARK, 0.4)]
    out.append(f'<ellipse cx="{x}" cy="{base-96}" rx="30" ry="24" fill="{radial([(0, "#4f9a6a"), (1, "#1e4a3a")], 0.4, 0.35, 0.7)}" stroke="{GOLD}" stroke-width="0.5" stroke-opacity="0.6"/>')
    rnd = random.Random(2)
    for i in range(9):
        ax = x + rnd.uniform(-22, 22)
        ay = base - 96 + rnd.uniform(-16, 16)
        out.append(f'<circle cx="{f(ax)}" cy="{f(ay)}" r="2.6" fill="{radial([(0, "#ff8a7a"), (1, "#a01a2a")], 0.35, 0.35, 0.7)}"/>')
    # the serpent coiled around the trunk
    out.append(f'<path d="M{x-6},{base-8} C{x+8},{base-16} {x+8},{base-24} {x-6},{base-30} C{x-12},{base-36} {x+10},{base-44} {x+4},{base-54} C{x},{base-60} {x+8},{base-66} {x+12},{base-64}" '
               f'fill="none" stroke="{linear([(0, "#a6d06a"), (1, "#3e7a3a")])}" stroke-width="2.6" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{x+13}" cy="{base-64}" rx="2.4" ry="1.5" fill="#7ab04a"/>')
    return "".join(out)


def scene():
    out = [sky("#0e0f33", "#5a3a7e", "#e0a07c", 18, 300, 0.5)]
    out.append(starfield(51, 20, 20, 260, 150, 25, big=1))
    # sun
    out.append(glow(140, 70, 90, "#ffd070", 0.6))
    out.append(rays(140, 70, 26, 150, 36, GOLD_LIGHT, 0.3, 1.8))
    out.append(f'<circle cx="140" cy="70" r="26" fill="{radial([(0, "#fff6d0"), (0.7, "#ffd062"), (1, "#e89a30")])}"/>')
    out.append(angel())
    out.append(clouds_band())
    # mountain between them
    out.append(mountains(262, [(140, 70)], linear([(0, "#9a7ab8"), (1, "#3a2a5a")]), GOLD, IVORY, spread=0.9))
    out.append(f'<path d="M18,262 C80,252 200,252 262,262 L262,342 L18,342Z" fill="{linear([(0, "#3e6a4a"), (1, "#10221c")])}"/>')
    out.append(tree_of_flames(48, 268))
    out.append(apple_tree(234, 268))
    out.append(person(86, 196, 17, False, "right"))
    out.append(person(194, 198, 16.5, True, "left"))
    return "".join(out)
