"""VIII. Justice: crowned judge between two pillars and a violet veil, the
sword raised upright, the scales held level."""
import math

from lib import *


def pillar(x, w):
    body = linear([(0, "#4a4668"), (0.35, "#a09bbb"), (0.6, "#77729a"), (1, "#34304e")], 0, 0, 1, 0)
    pd = f"M{x},56 L{x+w},56 L{x+w},276 L{x},276Z"
    out = [f'<rect x="{x}" y="56" width="{w}" height="220" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.5"/>']
    out.append(texture(pd, int(x), x, 56, x + w, 276, 80, "#ffffff", "#000", 0.15))
    out.append(rim_light(pd, "#ffe0a0", "right" if x < 140 else "left", 3, 0.7))
    for k in range(1, 4):
        out.append(f'<rect x="{f(x + k*w/4 - 0.3)}" y="60" width="0.6" height="212" fill="#000" opacity="0.2"/>')
    out.append(shape(f"M{x-5},56 L{x+w+5},56 L{x+w+2},48 L{x-2},48Z", gold_v(), GOLD_DEEP, 0.5))
    out.append(f'<circle cx="{x+w/2}" cy="44" r="4" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    return "".join(out)


def scales(x, y):
    g = gold_v()
    out = [glow(x, y + 10, 32, GOLD_LIGHT, 0.45)]
    out.append(f'<rect x="{x-0.8}" y="{y-6}" width="1.6" height="10" fill="{g}"/>')
    out.append(f'<rect x="{x-20}" y="{y-1}" width="40" height="1.8" rx="0.9" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="{x}" cy="{y-7}" r="2" fill="{GOLD_LIGHT}"/>')
    for sx in (x - 19, x + 19):
        out.append(f'<path d="M{sx},{y+1} L{sx-7},{y+17} M{sx},{y+1} L{sx+7},{y+17}" stroke="{GOLD_LIGHT}" stroke-width="0.5"/>')
        out.append(shape(f"M{sx-9},{y+17} L{sx+9},{y+17} C{sx+7},{y+23} {sx-7},{y+23} {sx-9},{y+17}Z", g, GOLD_DEEP, 0.4))
    return "".join(out)


def judge():
    out = []
    hx, hy, hh = 140, 108, 20
    red = cloth("#e45e66", "#b0303e", "#5a1226", "d")
    green = cloth("#6ab08a", "#2f7a5a", "#163e30")
    # stone throne behind her
    th = "M96,150 L96,120 C96,112 104,108 110,110 L170,110 C176,108 184,112 184,120 L184,150 L190,282 L90,282Z"
    out.append(shape(th, linear([(0, "#8a84aa"), (0.5, "#5a5480"), (1, "#2a2644")], 0, 0, 1, 0), GOLD_DARK, 0.6))
    out.append(texture(th, 73, 90, 108, 190, 282, 100, "#ffffff", "#000", 0.16))
    out.append(rim_light(th, "#ffe0b0", "top", 3, 0.8))
    for fx_ in (98, 182):
        out.append(f'<circle cx="{fx_}" cy="110" r="4" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        out.append(glow(fx_, 110, 8, GOLD_LIGHT, 0.4))
    out.append(hair_back(hx, hy, hh, "long", HAIR_BROWN, 0.5))
    # robe, seated
    rb = "M120,124 C106,132 102,170 102,200 C98,230 92,260 88,282 L192,282 C188,260 182,230 178,200 C178,170 174,132 160,124Z"
    out.append(shape(rb, red, GOLD_DARK, 0.6))
    out.append(drape("M110,200 C106,230 102,258 100,280 M126,210 C124,240 122,262 122,280 M154,210 C156,240 158,262 158,280 M170,200 C174,230 178,258 180,280 M140,200 L140,280", "#3a0610", "#ffb0a0", 2.0, 0.55))
    out.append(rim_light(rb, "#ffd8a0", "left", 2.8, 0.8))
    out.append(shade(rb, "right", 0.3, "#1a0410", 0.45))
    # the knees under the robe
    out.append(f'<path d="M104,222 C116,214 130,214 138,220 C146,214 162,214 176,222" fill="none" stroke="#ffb0a0" stroke-width="1.2" opacity="0.5"/>')
    out.append(f'<path d="M102,228 C116,222 130,222 138,228 C146,222 164,222 178,228" fill="none" stroke="#3a0610" stroke-width="2.4" opacity="0.35" filter="{blur(1.2)}"/>')
    # green cape on the shoulders
    out.append(shape("M121,124 C110,128 104,140 104,152 C116,146 128,144 140,146 C152,144 164,146 176,152 C176,140 170,128 159,124Z", green, GOLD_DARK, 0.5))
    out.append(f'<rect x="134" y="126" width="12" height="12" rx="1" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<circle cx="140" cy="132" r="3" fill="{ICE}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # sword arm (her right)
    out.append(taper([(121, 132), (112, 148), (108, 162), (112, 178)], [9, 8, 7.4, 7], red, GOLD_DARK, 0.5, "#ffd8a0", "left", "right", 0.3))
    out.append(glow(112, 90, 40, ICE, 0.4))
    out.append(light_beams(112, 64, 12, 60, "#eaf4ff", 0.3, seed=7, width=(2, 5)))
    blade = linear([(0, "#ffffff"), (0.5, "#c8d2e8"), (1, "#7a84a4")], 0, 0, 1, 0)
    out.append(shape("M110,176 L110,70 L112,62 L114,70 L114,176Z", blade, "#4a5070", 0.4))
    out.append(f'<rect x="111.8" y="72" width="0.5" height="102" fill="#5a6488" opacity="0.6"/>')
    out.append(bloom(sparkle(112, 64, 7, "#ffffff"), 1.4, 0.9))
    out.append(shape("M102,176 L122,176 L122,179.5 L102,179.5Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(shape("M110.6,179.5 L113.4,179.5 L113.4,188 L110.6,188Z", "#5a2a3a", GOLD_DEEP, 0.3))
    out.append(f'<circle cx="112" cy="190" r="2.2" fill="{gold_v()}"/>')
    out.append(hand(112, 176, 190, 1.2))
    # scales arm (her left)
    out.append(taper([(159, 132), (168, 148), (172, 162), (170, 178)], [9, 8, 7.4, 7], red, GOLD_DARK, 0.5, "#ffd8a0", "right", "left", 0.3))
    out.append(scales(170, 190))
    out.append(hand(170, 180, 170, 1.2))
    # head and crown
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "front", "open"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BROWN))
    out.append(crown(hx, hy - 7, 18, 8, 3, jewel=ICE))
    out.append(f'<rect x="{hx-2}" y="{hy-12}" width="4" height="4" fill="{ICE}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    # white shoe
    out.append(foot(120, 286, 1.2, -1, "#f4f0ea", GOLD_DARK))
    return "".join(out)


def scene():
    out = [sky("#08091e", "#2a2462", "#5a3478", 18, 300)]
    out.append(starfield(71, 20, 20, 260, 60, 14, big=0))
    # violet veil strung between the pillars
    vg = linear([(0, "#6a3a8a"), (1, "#2a1844")])
    out.append(f'<rect x="58" y="58" width="164" height="220" fill="{vg}"/>')
    for i in range(9):
        x = 62 + i * 19
        out.append(f'<rect x="{x}" y="60" width="1" height="216" fill="#000" opacity="0.2"/><rect x="{x+6}" y="60" width="0.6" height="216" fill="{MAUVE}" opacity="0.35"/>')
    out.append(f'<rect x="56" y="56" width="168" height="3" fill="{gold_v()}"/>')
    out.append(glow(140, 120, 120, "#ffd890", 0.35))
    out.append(f'<rect x="58" y="58" width="164" height="220" fill="{radial([(0, "#ffd890", 0.25), (0.6, "#ffd890", 0), (1, "#000", 0.35)], 140, 140, 120, user=True)}"/>')
    # stone dais and floor
    out.append(ground("M18,278 L262,278 L262,342 L18,342Z", "#3a3458", "#0e0c1c", 72, (18, 278, 262, 342), n=120, opacity=0.2))
    for k in range(-5, 6):
        out.append(f'<path d="M{140 + k*22},278 L{140 + k*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.2"/>')
    out.append(glow_ellipse(140, 290, 90, 12, "#ffd890", 0.3))
    out.append(shape("M70,278 L210,278 L220,296 L60,296Z", linear([(0, "#7a749a"), (1, "#3a3458")]), GOLD_DARK, 0.5))
    out.append(pillar(34, 24))
    out.append(pillar(222, 24))
    out.append(judge())
    return "".join(out)
