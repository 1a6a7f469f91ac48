"""IX. The Hermit: the grey-cloaked sage on a snowy peak at night, the lantern
with its six-pointed star held out, the long staff in the other hand."""
import math

from lib import *


def peaks():
    out = []
    out.append(mountains(300, [(40, 90), (236, 100), (90, 60), (200, 70)], linear([(0, "#6a76b0"), (1, "#1e2450")]), ICE, "#e8f0ff", spread=0.8, shade=0.35))
    # the Hermit's own summit
    g = linear([(0, "#f4f8ff"), (0.5, "#b8c8ea"), (1, "#4a5890")])
    out.append(shape("M18,342 L18,320 C60,300 110,278 150,272 C190,278 230,300 262,318 L262,342Z", g, ICE, 0.7))
    out.append(shape("M150,272 C190,278 230,300 262,318 L262,342 L170,342 C176,320 166,296 150,272Z", "#3a4880", None, 0, ' opacity="0.35"'))
    out.append(f'<path d="M40,318 C70,304 100,296 120,292 M180,300 C200,310 220,318 240,330" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.7"/>')
    return "".join(out)


def hermit():
    out = []
    hx, hy, hh = 152, 112, 20
    cloak = linear([(0, "#b8b6cc"), (0.5, "#7a7898"), (1, "#3a3852")], 0, 0, 1, 0)
    # long cloak
    out.append(shape("M140,100 C124,104 118,130 116,160 C114,200 110,240 106,274 L190,274 C186,240 182,200 180,160 C178,128 172,104 160,98Z", cloak, GOLD_DARK, 0.6))
    out.append(folds("M128,150 C124,190 120,230 118,270 M144,150 C142,200 140,240 138,272 M162,140 C166,190 170,230 172,272 M176,160 C180,200 182,240 184,270", "#e8e6f4", 0.5, 0.4))
    out.append(folds("M110,270 C130,266 150,276 190,270", GOLD, 0.6, 0.7))
    # hood
    out.append(shape("M138,108 C136,92 146,84 156,86 C168,88 172,100 170,118 C168,130 162,134 158,134 L146,132 C140,128 138,120 138,108Z", cloak, GOLD_DARK, 0.6))
    out.append(face(hx - 1, hy + 2, hh, "left", "down", blush=False))
    out.append(beard(hx - 1, hy + 2, hh, HAIR_WHITE, 2.0, "left"))
    out.append(f'<path d="M140,104 C142,96 150,92 160,96 C154,96 146,100 143,108Z" fill="{cloak}"/>')
    # staff in his left hand
    out.append(f'<rect x="176" y="96" width="3" height="180" rx="1.5" fill="{linear([(0, "#c8a070"), (1, "#6a4a2a")], 0, 0, 1, 0)}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(limb("M168,132 L176,152 L178,160", 7, cloak, GOLD_DARK, 0.5))
    out.append(hand(178, 156, 175, 1.2))
    # lantern arm reaching forward
    out.append(limb("M140,130 L120,132 L104,124", 7, cloak, GOLD_DARK, 0.5))
    out.append(hand(104, 124, 110, 1.2))
    lx, ly = 96, 142
    out.append(glow(lx, ly, 95, "#ffc46a", 0.5))
    out.append(f'<path d="M140,100 C124,104 118,130 116,160 C114,200 110,240 106,274 L150,274 L150,100Z" fill="{radial([(0, "#ffc46a", 0.45), (1, "#ffc46a", 0)], lx, ly, 90, user=True)}"/>')
    out.append(glow(lx, ly, 30, "#ffe6a0", 0.8))
    out.append(f'<path d="M{lx},{ly-16} L{lx},{ly-10}" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append(f'<path d="M{lx-2},{ly-18} C{lx+4},{ly-24} {lx+8},{ly-20} {lx+4},{ly-16}" fill="none" stroke="{GOLD}" stroke-width="0.6"/>')
    out.append(shape(f"M{lx-7},{ly-10} L{lx+7},{ly-10} L{lx+5},{ly-14} L{lx-5},{ly-14}Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(shape(f"M{lx-7},{ly-10} L{lx+7},{ly-10} L{lx+6},{ly+8} L{lx-6},{ly+8}Z", radial([(0, "#ffffff"), (0.5, "#ffe7a0"), (1, "#f0a040")]), GOLD_DARK, 0.6))
    for k in (-3, 3):
        out.append(f'<rect x="{lx+k-0.4}" y="{ly-10}" width="0.8" height="18" fill="{GOLD_DARK}"/>')
    out.append(shape(f"M{lx-7},{ly+8} L{lx+7},{ly+8} L{lx+4},{ly+12} L{lx-4},{ly+12}Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<path d="{star_path(lx, ly - 1, 5.5, 2.6, 6)}" fill="#ffffff" filter="{glow_filter(1.6, 1.0)}"/>')
    return "".join(out)


def scene():
    out = [sky("#03051a", "#0e1640", "#24306a", 18, 320)]
    out.append(starfield(81, 20, 20, 260, 230, 70, big=3))
    out.append(glow(210, 70, 10, "#ffffff", 0.25))
    out.append(peaks())
    out.append(hermit())
    # falling snow
    import random
    rnd = random.Random(8)
    for i in range(40):
        out.append(f'<circle cx="{f(rnd.uniform(20, 260))}" cy="{f(rnd.uniform(30, 330))}" r="{f(rnd.uniform(0.4, 1))}" fill="#ffffff" opacity="{f(rnd.uniform(0.3, 0.8))}"/>')
    return "".join(out)
