"""IX. The Hermit: the grey-cloaked sage on a snowy peak at night, the lantern
with its six-pointed star held out, the long staff in the other hand."""
import math

from lib import *


def peaks():
    out = []
    out.append(mountains(300, [(40, 96), (236, 104), (92, 62), (196, 74)], linear([(0, "#7a86c0"), (1, "#1e2450")]), ICE, "#eef4ff",
                         seed=8, spread=0.8, shade=0.4, light="#cfe0ff", mist="#2a3468"))
    # the Hermit's own summit, snow catching the lantern light
    g = linear([(0, "#f4f8ff"), (0.5, "#b8c8ea"), (1, "#3a4880")])
    d = "M18,342 L18,320 C60,300 110,278 150,272 C190,278 230,300 262,318 L262,342Z"
    out.append(shape(d, g, ICE, 0.7))
    out.append(texture(d, 81, 18, 270, 262, 342, 160, "#ffffff", "#1a2450", 0.25))
    out.append(shape("M150,272 C190,278 230,300 262,318 L262,342 L170,342 C176,320 166,296 150,272Z", "#2a3870", None, 0, ' opacity="0.4"'))
    out.append(f'<path d="{d}" fill="{radial([(0, "#ffc870", 0.55), (0.5, "#ffb060", 0.18), (1, "#ffb060", 0)], 96, 290, 110, user=True)}"/>')
    out.append(f'<path d="M40,318 C70,304 100,296 120,292 M180,300 C200,310 220,318 240,330" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.7"/>')
    out.append(f'<path d="M18,320 C60,300 110,278 150,272 C190,278 230,300 262,318" fill="none" stroke="#fff4e0" stroke-width="1" opacity="0.9"/>')
    return "".join(out)


def lantern(lx, ly):
    out = []
    # the light it throws into the night
    out.append(glow(lx, ly, 150, "#ffb050", 0.35))
    out.append(glow(lx, ly, 60, "#ffd890", 0.6))
    out.append(light_beams(lx, ly, 18, 120, "#ffe0a0", 0.14, seed=8, width=(2, 5)))
    out.append(f'<path d="M{lx},{ly-17} L{lx},{ly-11}" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append(f'<path d="M{lx-2},{ly-19} C{lx+4},{ly-25} {lx+8},{ly-21} {lx+4},{ly-17}" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    out.append(shape(f"M{lx-7},{ly-10} L{lx+7},{ly-10} L{lx+5},{ly-15} L{lx-5},{ly-15}Z", gold_v(), GOLD_DEEP, 0.4))
    glass = f"M{lx-7},{ly-10} L{lx+7},{ly-10} L{lx+6},{ly+8} L{lx-6},{ly+8}Z"
    out.append(shape(glass, radial([(0, "#ffffff"), (0.45, "#fff0b8"), (1, "#ffa838")]), GOLD_DARK, 0.6))
    for k in (-3.4, 3.4):
        out.append(f'<rect x="{lx+k-0.45}" y="{ly-10}" width="0.9" height="18" fill="{GOLD_DARK}"/>')
    out.append(shape(f"M{lx-7},{ly+8} L{lx+7},{ly+8} L{lx+4},{ly+12} L{lx-4},{ly+12}Z", gold_v(), GOLD_DEEP, 0.4))
    star = star_path(lx, ly - 1, 6, 2.6, 6)
    out.append(bloom(f'<path d="{star}" fill="#ffffff"/>', 1.8, 1.0, 5, 0.8))
    out.append(glow(lx, ly - 1, 18, "#ffffff", 0.75, core=0.2))
    for ang, L in ((0, 30), (90, 26), (45, 14), (135, 14)):
        out.append(f'<g transform="rotate({ang} {lx} {ly-1})"><path d="M{lx-L},{ly-1} L{lx},{ly-1.8} L{lx+L},{ly-1} L{lx},{ly-0.2}Z" fill="{radial([(0, "#ffffff", 0.95), (1, "#fff0c0", 0)], lx, ly-1, L, user=True)}"/></g>')
    return "".join(out)


def hermit():
    out = []
    hx, hy, hh = 152, 112, 20
    lx, ly = 96, 142
    warm = "#ffcf80"
    cloak = linear([(0, "#c8c2d4"), (0.5, "#7a7898"), (1, "#2e2c48")], 0, 0, 1, 0)
    # long cloak
    cd = "M140,100 C124,104 118,130 116,160 C114,200 110,240 106,274 L190,274 C186,240 182,200 180,160 C178,128 172,104 160,98Z"
    out.append(shape(cd, cloak, GOLD_DARK, 0.6))
    out.append(drape("M128,150 C124,190 120,230 118,270 M144,150 C142,200 140,240 138,272 M162,140 C166,190 170,230 172,272 M176,160 C180,200 182,240 184,270", "#1a1830", "#e8e6f4", 2.0, 0.55))
    out.append(f'<path d="{cd}" fill="{radial([(0, warm, 0.55), (0.6, warm, 0.1), (1, warm, 0)], lx, ly, 110, user=True)}"/>')
    out.append(rim_light(cd, "#ffd890", "left", 3.4, 0.95))
    out.append(shade(cd, "right", 0.45, "#0a0a20", 0.4))
    out.append(folds("M110,270 C130,266 150,276 190,270", GOLD, 0.6, 0.7))
    # hood
    hd = "M138,108 C136,92 146,84 156,86 C168,88 172,100 170,118 C168,130 162,134 158,134 L146,132 C140,128 138,120 138,108Z"
    out.append(shape(hd, cloak, GOLD_DARK, 0.6))
    out.append(rim_light(hd, "#ffd890", "left", 2.6, 0.9))
    out.append(f'<path d="M142,104 C144,96 150,92 158,94 C166,98 168,110 166,124 C162,130 150,130 144,124Z" fill="#1e1c30" opacity="0.7"/>')
    out.append(face(hx - 1, hy + 2, hh, "left", "down", blush=False))
    out.append(f'<path d="M{hx-11},{hy-8} C{hx-8},{hy-2} {hx-8},{hy+10} {hx-10},{hy+14}" fill="none" stroke="{warm}" stroke-width="1.2" opacity="0.6" filter="{blur(0.8)}"/>')
    out.append(beard(hx - 1, hy + 2, hh, HAIR_WHITE, 2.0, "left"))
    out.append(f'<path d="M140,104 C142,96 150,92 160,96 C154,96 146,100 143,108Z" fill="{cloak}"/>')
    # staff in his left hand
    out.append(f'<rect x="176" y="96" width="3" height="180" rx="1.5" fill="{linear([(0, "#d8b080"), (1, "#5a3a20")], 0, 0, 1, 0)}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(limb("M168,132 L176,152 L178,160", 7, cloak, GOLD_DARK, 0.5))
    out.append(hand(178, 156, 175, 1.2))
    # lantern arm reaching forward
    out.append(taper([(142, 126), (126, 132), (112, 128), (104, 124)], [9, 8, 7.4, 7], cloak, GOLD_DARK, 0.5, "#ffd890", "top", "bottom", 0.35))
    out.append(hand(104, 124, 110, 1.2, fill="#f8d8b0"))
    out.append(lantern(lx, ly))
    return "".join(out)


def scene():
    out = [sky("#02030f", "#0c1440", "#26306a", 18, 320)]
    out.append(starfield(81, 20, 20, 260, 230, 80, big=3))
    out.append(glow(214, 64, 40, "#cfe0ff", 0.2))
    out.append(peaks())
    out.append(hermit())
    # falling snow, some flakes caught in the lantern light
    import random
    rnd = random.Random(8)
    flakes = []
    for i in range(60):
        x, y = rnd.uniform(20, 260), rnd.uniform(30, 330)
        near = (x - 96) ** 2 + (y - 142) ** 2 < 70 ** 2
        flakes.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rnd.uniform(0.4, 1.1))}" fill="{"#ffe6b0" if near else "#ffffff"}" opacity="{f(rnd.uniform(0.4, 0.9))}"/>')
    out.append(f'<g filter="{blur(0.9)}">{"".join(flakes)}</g>{"".join(flakes)}')
    return "".join(out)
