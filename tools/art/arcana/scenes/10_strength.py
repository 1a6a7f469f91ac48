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
    out.append(shape(f"M{x+8},{y+4} C{x+30},{y-6} {x+70},{y-2} {x+84},{y+14} C{x+90},{y+26} {x+86},{y+40} {x+74},{y+46} L{x+16},{y+50} C{x+6},{y+40} {x+2},{y+20} {x+8},{y+4}Z", body, GOLD_DEEP, 0.6))
    out.append(folds(f"M{x+34},{y+12} C{x+44},{y+20} {x+56},{y+20} {x+66},{y+14}", "#7a4420", 0.6, 0.5))
    for lx in (x + 6, x + 22):
        out.append(shape(f"M{lx-1},{y+34} L{lx+13},{y+34} C{lx+14},{y+50} {lx+12},{y+60} {lx+12},{y+78} L{lx-4},{y+78} C{lx-7},{y+76} {lx-5},{y+71} {lx},{y+71} C{lx},{y+60} {lx-2},{y+48} {lx-1},{y+34}Z", body, GOLD_DEEP, 0.5))
        out.append(f'<path d="M{lx-2},{y+75} l0,3 M{lx+2},{y+74} l0,4 M{lx+6},{y+74} l0,4" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(shape(f"M{x+66},{y+36} L{x+82},{y+36} L{x+82},{y+80} L{x+66},{y+80} C{x+63},{y+78} {x+65},{y+73} {x+68},{y+73}Z", body, GOLD_DEEP, 0.5))
    # mane
    rnd = random.Random(10)
    for k in range(22):
        a = k * 360 / 22
        r = 21 + rnd.uniform(-1.5, 2.5)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y - r*0.6)}" rx="6.5" ry="{f(r*0.55)}" fill="{mix("#a04a1a", "#d8782a", rnd.random())}" stroke="{GOLD_DEEP}" stroke-width="0.3" transform="rotate({f(a)} {x} {y})"/>')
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
    out.append(shape("M104,116 C94,124 92,150 94,176 C90,220 80,260 72,300 L168,300 C160,270 150,240 144,200 C142,170 140,130 128,116Z", gown, GOLD_DARK, 0.6))
    out.append(folds("M96,180 C90,220 84,260 80,296 M110,170 C108,210 104,260 102,298 M126,170 C130,210 134,260 140,298 M138,180 C144,220 150,260 158,296", "#a89a82", 0.5, 0.55))
    # flower belt
    for k in range(7):
        out.append(rose(98 + k * 7, 172 + k * 0.8, 2.6, "#e86a7a", GOLD, RED_DARK, rot=k * 20))
    out.append(f'<path d="M100,176 C96,200 92,230 92,256" fill="none" stroke="{GREEN}" stroke-width="1"/>')
    for k in range(5):
        out.append(leaf(97 - k * 1.2, 190 + k * 14, 6, 2, -40 + (k % 2) * 80, LEAF))
    # arms reaching down to the lion's head
    out.append(limb("M126,124 L144,160 L154,192", 7, "#fbf6ee", GOLD_DARK, 0.5))
    out.append(limb("M106,126 L118,170 L144,204", 7, "#fbf6ee", GOLD_DARK, 0.5))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "right", "down"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "right"))
    # wreath of flowers
    for k in range(7):
        a = math.radians(195 + k * 25)
        out.append(rose(hx + 9 * math.cos(a), hy - 2 + 8 * math.sin(a), 2.2, "#ffe0e6", GOLD, ROSE, rot=k * 30))
    out.append(lemniscate(hx, hy - 22, 22, GOLD_LIGHT, 1.3))
    return "".join(out)


def scene():
    out = [sky("#101034", "#5a3a7a", "#e0a070", 18, 260, 0.55)]
    out.append(starfield(111, 20, 20, 260, 140, 30, big=2))
    out.append(glow(120, 90, 90, "#ffe0a0", 0.35))
    out.append(mountains(250, [(210, 80), (250, 60)], linear([(0, "#7a8ac8"), (1, "#2a3468")]), GOLD, IVORY, spread=0.9))
    out.append(f'<path d="M18,246 C80,236 200,240 262,250 L262,342 L18,342Z" fill="{linear([(0, "#4a7a4a"), (1, "#12261c")])}"/>')
    out.append(grass_tufts(3, 20, 260, 320, 30, GREEN, 6))
    out.append(woman())
    out.append(lion(164, 206))
    # her hands over the muzzle and under the jaw, in front of the lion
    out.append(hand(154, 192, -30, 1.3, open_=True))
    out.append(hand(144, 204, -70, 1.3, open_=True))
    out.append(grass_tufts(4, 20, 260, 336, 24, LEAF, 7))
    return "".join(out)
