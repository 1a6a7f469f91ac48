"""VII. The Chariot: the armoured charioteer under a starry canopy, the winged
disc on the car, the black and the white sphinx resting before it, the walled
city behind."""
import random

from lib import *


def city():
    out = []
    wall = linear([(0, "#6a6090"), (1, "#2a2448")])
    out.append(f'<rect x="18" y="196" width="244" height="40" fill="{wall}"/>')
    for x, w, h in ((22, 18, 54), (48, 14, 40), (214, 16, 46), (236, 20, 60)):
        out.append(shape(f"M{x},236 L{x},{236-h} L{x+w},{236-h} L{x+w},236Z", wall, GOLD_DARK, 0.4))
        out.append(shape(f"M{x-2},{236-h} L{x+w/2},{236-h-12} L{x+w+2},{236-h}Z", "#8a4a6a", GOLD_DARK, 0.4))
        out.append(f'<rect x="{x+w/2-1.5}" y="{236-h+10}" width="3" height="5" rx="1.5" fill="{FLAME_LIGHT}" opacity="0.9"/>')
    for x in range(18, 262, 8):
        out.append(f'<rect x="{x}" y="192" width="5" height="5" fill="#4a4270"/>')
    out.append(water(236, 252, "#4a6aa8", "#1e2c5a", 4, 6))
    return "".join(out)


def sphinx(x, y, dark, facing):
    """Resting sphinx seen in three-quarter, head in a striped headcloth."""
    body = linear([(0, "#4a4468"), (1, "#0e0c1a")]) if dark else linear([(0, "#ffffff"), (1, "#b8b0cc")])
    line = GOLD if dark else GOLD_DARK
    sg = facing
    out = []
    # body and haunch
    out.append(shape(f"M{x-sg*32},{y+38} C{x-sg*36},{y+20} {x-sg*22},{y+10} {x-sg*6},{y+14} L{x+sg*10},{y+16} "
                     f"C{x+sg*16},{y+24} {x+sg*18},{y+34} {x+sg*16},{y+40} L{x-sg*30},{y+40}Z", body, line, 0.6))
    # forelegs forward
    out.append(shape(f"M{x+sg*2},{y+30} L{x+sg*24},{y+34} C{x+sg*28},{y+36} {x+sg*28},{y+40} {x+sg*24},{y+40} L{x},{y+40}Z", body, line, 0.5))
    # tail
    out.append(folds(f"M{x-sg*32},{y+36} C{x-sg*40},{y+30} {x-sg*38},{y+22} {x-sg*34},{y+20}", line, 0.9, 0.9))
    # chest and head
    out.append(shape(f"M{x+sg*2},{y+8} L{x+sg*14},{y+8} L{x+sg*16},{y+34} L{x},{y+34}Z", body, line, 0.5))
    head_fill = "#3a3452" if dark else "#f6f0ff"
    hx, hy = x + sg * 8, y
    out.append(shape(f"M{hx-9},{hy-4} C{hx-9},{hy-14} {hx+9},{hy-14} {hx+9},{hy-4} L{hx+11},{hy+12} L{hx-11},{hy+12}Z", body, line, 0.5))
    for k in range(-3, 4):
        out.append(f'<rect x="{hx + k*2.6 - 0.3}" y="{hy-6}" width="0.6" height="17" fill="{GOLD if dark else "#6a6090"}" opacity="0.6"/>')
    sk = "#5a5070" if dark else SKIN
    out.append(f'<ellipse cx="{hx}" cy="{hy+1}" rx="5.2" ry="6.4" fill="{sk}" stroke="{line}" stroke-width="0.4"/>')
    eye = "#f0d890" if dark else INK
    out.append(f'<path d="M{hx-3.4},{hy} q1.2,-0.9 2.4,0" stroke="{eye}" stroke-width="0.6" fill="none"/><path d="M{hx+1},{hy} q1.2,-0.9 2.4,0" stroke="{eye}" stroke-width="0.6" fill="none"/>')
    out.append(f'<path d="M{hx-1.4},{hy+4.4} q1.4,0.8 2.8,0" stroke="{eye}" stroke-width="0.5" fill="none"/>')
    out.append(f'<rect x="{hx-9}" y="{hy-6}" width="18" height="1.6" fill="{GOLD}"/>')
    return "".join(out)


def charioteer():
    out = []
    hx, hy, hh = 140, 112, 18
    armor = linear([(0, "#eef0f8"), (0.5, "#a2a8c2"), (1, "#505676")], 0, 0, 1, 0)
    # tunic seen above the car
    out.append(shape("M122,128 C118,140 118,160 120,176 L160,176 C162,160 162,140 158,128Z", armor, "#2e3250", 0.5))
    out.append(shape("M133,130 L147,130 L146,156 L134,156Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<path d="M136,142 L144,142 M140,136 L140,150" stroke="{GOLD_DEEP}" stroke-width="0.8"/>')
    out.append(f'<rect x="120" y="160" width="40" height="3" fill="{gold_v()}"/>')
    # crescent moons on the shoulders
    for sx, sg in ((120, -1), (160, 1)):
        out.append(f'<circle cx="{sx}" cy="130" r="6" fill="{armor}" stroke="#2e3250" stroke-width="0.5"/>')
        out.append(f'<path d="M{sx-3},{126} A4,4 0 1 0 {sx-3},{134} A3,3 0 1 1 {sx-3},{126}Z" fill="{IVORY}" transform="scale({1 if sg < 0 else -1},1) translate({0 if sg < 0 else -2*sx},0)"/>')
    # arm with the wand
    out.append(limb("M162,134 L172,152 L170,164", 6, armor, "#2e3250", 0.4))
    out.append(f'<rect x="168.8" y="104" width="2.4" height="66" rx="1" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(glow(170, 104, 8, GOLD_LIGHT, 0.6))
    out.append(f'<circle cx="170" cy="104" r="2.8" fill="{GOLD_LIGHT}"/>')
    out.append(hand(170, 160, 180, 1.05))
    out.append(limb("M118,134 L110,152 L114,166", 6, armor, "#2e3250", 0.4))
    out.append(hand(114, 164, -20, 1.05))
    # head with the star crown
    out.append(neck(hx, hy, hh))
    out.append(hair_back(hx, hy, hh, "short", HAIR_BROWN))
    out.append(face(hx, hy, hh, "front", "open"))
    out.append(hair_front(hx, hy, hh, "fringe", HAIR_BROWN))
    out.append(crown(hx, hy - 6, 16, 5, 3, jewel=ICE))
    out.append(glow(hx, hy - 14, 7, GOLD_LIGHT, 0.6))
    out.append(f'<path d="{star_path(hx, hy - 14, 4.2, 1.6, 8)}" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


def car():
    out = []
    # canopy on four posts
    can = linear([(0, "#2e3a8a"), (1, "#141a4a")])
    for x in (86, 194):
        out.append(f'<rect x="{x-1.5}" y="74" width="3" height="100" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(shape("M80,70 C110,62 170,62 200,70 L200,84 C190,80 180,88 170,84 C160,80 150,88 140,84 C130,80 120,88 110,84 C100,80 90,88 80,84Z", can, GOLD, 0.7))
    rnd = random.Random(6)
    for i in range(14):
        out.append(f'<path d="{star_path(86 + i*8 + rnd.uniform(-2, 2), 74 + rnd.uniform(-2, 4), 2, 0.8, 6)}" fill="{GOLD_LIGHT}"/>')
    out.append(charioteer())
    # the car
    st = linear([(0, "#b4aed0"), (0.5, "#77719c"), (1, "#3a3458")])
    out.append(shape("M84,172 L196,172 L196,240 L84,240Z", st, GOLD_DARK, 0.7))
    out.append(f'<rect x="84" y="172" width="112" height="4" fill="{gold_v()}"/>')
    out.append(f'<rect x="92" y="182" width="96" height="50" fill="none" stroke="{GOLD}" stroke-width="0.5" opacity="0.7"/>')
    # winged disc
    out.append(glow(140, 204, 16, GOLD_LIGHT, 0.4))
    for sg in (-1, 1):
        out.append(shape(f"M{140+sg*5},202 C{140+sg*16},194 {140+sg*28},194 {140+sg*36},198 C{140+sg*28},200 {140+sg*30},204 {140+sg*22},206 C{140+sg*16},208 {140+sg*10},208 {140+sg*5},206Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<circle cx="140" cy="204" r="5" fill="{RED}" stroke="{GOLD}" stroke-width="0.8"/>')
    # wheels
    for x in (80, 200):
        out.append(f'<circle cx="{x}" cy="236" r="14" fill="none" stroke="{gold_v()}" stroke-width="2.4"/>')
        out.append(f'<circle cx="{x}" cy="236" r="2.5" fill="{GOLD}"/>')
        for k in range(6):
            out.append(f'<rect x="{x-0.6}" y="222" width="1.2" height="28" fill="{GOLD_DARK}" transform="rotate({k*30} {x} 236)"/>')
    return "".join(out)


def scene():
    out = [sky("#0a0d2c", "#2e2a6a", "#8a5a8a", 18, 236)]
    out.append(starfield(61, 20, 20, 260, 120, 40, big=2))
    out.append(city())
    out.append(f'<rect x="18" y="250" width="244" height="92" fill="{linear([(0, "#4a3a5a"), (1, "#1a1224")])}"/>')
    out.append(f'<rect x="18" y="250" width="244" height="92" fill="{hatch(GOLD, 3, 0.35, -15, 0.1)}"/>')
    out.append(glow(140, 150, 90, "#f4c870", 0.25))
    out.append(car())
    out.append(sphinx(104, 258, True, 1))
    out.append(sphinx(176, 258, False, -1))
    return "".join(out)
