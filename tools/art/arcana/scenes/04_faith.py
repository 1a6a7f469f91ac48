"""V. Faith (the Hierophant): the triple crown, the hand raised in blessing,
the triple cross, the crossed keys, two kneeling acolytes between grey pillars."""
import math

from lib import *


def pillar(x, w):
    body = linear([(0, "#4a4668"), (0.35, "#9d98b8"), (0.6, "#77729a"), (1, "#34304e")], 0, 0, 1, 0)
    pd = f"M{x},60 L{x+w},60 L{x+w},270 L{x},270Z"
    out = [f'<rect x="{x}" y="60" width="{w}" height="210" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.5"/>']
    out.append(texture(pd, int(x), x, 60, x + w, 270, 80, "#ffffff", "#000", 0.15))
    out.append(rim_light(pd, "#ffe0a0", "right" if x < 140 else "left", 3, 0.7))
    out.append(shape(f"M{x-6},60 L{x+w+6},60 L{x+w+3},52 L{x-3},52Z", gold_v(), GOLD_DEEP, 0.5))
    out.append(shape(f"M{x-6},270 L{x+w+6},270 L{x+w+6},276 L{x-6},276Z", "#5a5678", GOLD_DARK, 0.5))
    for k in range(1, 4):
        out.append(f'<rect x="{f(x + k*w/4 - 0.3)}" y="64" width="0.6" height="202" fill="#000" opacity="0.2"/>')
    return "".join(out)


def tiara(x, y):
    """Triple crown: three gold tiers on a cone, a small cross on top."""
    g = gold_v()
    out = [shape(f"M{x-9},{y} C{x-9},{y-14} {x-5},{y-24} {x},{y-27} C{x+5},{y-24} {x+9},{y-14} {x+9},{y}Z", "#f3eee2", GOLD_DARK, 0.5)]
    for k, yy in enumerate((y - 1.5, y - 10, y - 18)):
        w = 9.4 - k * 1.8
        out.append(f'<rect x="{f(x-w)}" y="{f(yy-2.2)}" width="{f(2*w)}" height="3" rx="1" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
        for j in range(-2, 3):
            out.append(f'<path d="M{f(x + j*w*0.38)},{f(yy-2.2)} l-1,-1.8 l1,-1 l1,1 Z" fill="{GOLD_LIGHT}"/>')
    out.append(f'<circle cx="{x}" cy="{y-28}" r="1.4" fill="{GOLD_LIGHT}"/><rect x="{x-0.5}" y="{y-33}" width="1" height="4" fill="{GOLD_LIGHT}"/><rect x="{x-1.8}" y="{y-31.8}" width="3.6" height="1" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


def keys():
    out = []
    for rot, col, dk in ((35, gold_v(), GOLD_DEEP), (-35, linear([(0, "#ffffff"), (1, "#9aa2bb")]), "#4e5470")):
        out.append(f'<g transform="translate(140,262) rotate({rot})">'
                   f'<circle cx="0" cy="-12" r="4" fill="none" stroke="{col}" stroke-width="2"/>'
                   f'<rect x="-1" y="-8" width="2" height="20" fill="{col}" stroke="{dk}" stroke-width="0.3"/>'
                   f'<rect x="1" y="6" width="4" height="2" fill="{col}"/><rect x="1" y="9.5" width="3" height="2" fill="{col}"/>'
                   f'</g>')
    return glow(140, 262, 18, GOLD_LIGHT, 0.35) + "".join(out)


def hierophant():
    out = []
    hx, hy, hh = 140, 106, 20
    red = cloth("#e05660", "#a82838", "#581026", "d")
    alb = cloth("#ffffff", "#e6e0d2", "#b3a690", "h")
    # blue under-robe showing at the hem
    out.append(shape("M110,236 L170,236 L174,252 L106,252Z", "#2d4a9a", GOLD_DARK, 0.5))
    # mantle
    mant = "M120,122 C104,130 96,170 92,210 C90,230 96,246 106,246 L174,246 C184,246 190,230 188,210 C184,170 176,130 160,122Z"
    out.append(shape(mant, red, GOLD_DARK, 0.6))
    out.append(drape("M104,160 C100,190 100,220 104,242 M176,160 C180,190 180,220 176,242 M112,150 C110,180 112,210 114,240 M168,150 C170,180 168,210 166,240", "#3a0610", "#ffb0a0", 2.0, 0.55))
    out.append(rim_light(mant, "#ffe0a0", "top", 3, 0.8))
    out.append(rim_light(mant, "#ffd090", "left", 2.6, 0.6))
    out.append(rim_light(mant, "#ffd090", "right", 2.6, 0.6))
    # white alb with a gold stole
    out.append(shape("M128,124 L152,124 L160,246 L120,246Z", alb, GOLD_DARK, 0.5))
    out.append(shape("M132,124 L138,124 L136,246 L128,246Z", gold_v(), GOLD_DEEP, 0.3))
    out.append(shape("M142,124 L148,124 L152,246 L144,246Z", gold_v(), GOLD_DEEP, 0.3))
    for y in (150, 190, 230):
        out.append(f'<rect x="{131.5 - (y-124)*0.03}" y="{y}" width="5" height="1" fill="{RED_DARK}"/><rect x="{133.5 - (y-124)*0.03}" y="{y-2}" width="1" height="5" fill="{RED_DARK}"/>')
        out.append(f'<rect x="{143.5 + (y-124)*0.03}" y="{y}" width="5" height="1" fill="{RED_DARK}"/><rect x="{145.5 + (y-124)*0.03}" y="{y-2}" width="1" height="5" fill="{RED_DARK}"/>')
    # morse clasp
    out.append(f'<circle cx="140" cy="128" r="3.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    sleeve = linear([(0, "#f06a72"), (0.55, "#a82838"), (1, "#4a0c20")], 0, 0, 1, 0)
    light = (-0.6, -0.8)
    # blessing arm (his right): raised, two fingers lifted
    out.append(arm((122, 128), (104, 150), (111, 128), 7.6, light=light, sleeve=sleeve, sleeve_to=0.75, sleeve_k=1.45,
                   bell=4, cuff="#ffffff", sleeve_light="#ffc0b0", hand_pose="point", hand_s=1.5, hand_rot=176))
    out.append(glow(112, 110, 9, GOLD_LIGHT, 0.5))
    # the triple cross in his left fist
    wr, rr, hs = (166, 170), -90, 1.5
    (gx, gy), _ = grip_point(wr, rr, hs)
    st = gold_h()
    out.append(glow(gx, 62, 14, GOLD_LIGHT, 0.45))
    out.append(f'<rect x="{f(gx - 1.4)}" y="56" width="2.8" height="194" fill="{st}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    for yy, w in ((62, 8), (70, 12), (78, 16)):
        out.append(f'<rect x="{f(gx - w/2)}" y="{yy}" width="{w}" height="2.6" fill="{st}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(arm((158, 128), (174, 150), wr, 7.6, light=light, sleeve=sleeve, sleeve_to=0.75, sleeve_k=1.45,
                   bell=4, cuff="#ffffff", sleeve_light="#ffc0b0", hand_=False))
    out.append(hand_shaped(wr[0], wr[1], rr, hs, "grip"))
    # head
    out.append(neck_shaped((hx, hy), hh, (140, 124), 6.6))
    out.append(face(hx, hy, hh, "front", "open", age=0.9, jaw="broad", nose="long", eye="heavy", mouth=1.05))
    out.append(hair_front(hx, hy, hh, "cap", "#8a7a6a"))
    out.append(glow(hx, hy - 18, 24, GOLD_LIGHT, 0.5))
    out.append(tiara(hx, hy - 4))
    return "".join(out)


def acolyte(x, robe, motif):
    """Kneeling figure seen from behind, tonsured."""
    out = []
    rd = f"M{x-14},342 C{x-18},318 {x-14},292 {x},286 C{x+14},292 {x+18},318 {x+14},342Z"
    out.append(shape(rd, robe, GOLD_DARK, 0.6))
    out.append(drape(f"M{x-6},292 C{x-9},312 {x-9},330 {x-8},342 M{x+6},292 C{x+9},312 {x+9},330 {x+8},342 M{x},296 L{x},342", "#1a0a20", "#ffffff", 1.6, 0.45))
    out.append(rim_light(rd, "#ffe8b0", "top", 2.4, 0.8))
    out.append(motif)
    out.append(f'<circle cx="{x}" cy="{282}" r="7.5" fill="{HAIR_BROWN}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="{x}" cy="{280}" rx="3.6" ry="3" fill="{SKIN}"/>')
    out.append(f'<ellipse cx="{x-7.3}" cy="{283}" rx="1.2" ry="2" fill="{SKIN_SHADE}"/><ellipse cx="{x+7.3}" cy="{283}" rx="1.2" ry="2" fill="{SKIN_SHADE}"/>')
    return "".join(out)


def scene():
    out = [sky("#08091e", "#2c2660", "#5a3478", 18, 300)]
    # light falling from a high window onto the throne
    out.append(f'<path d="M112,18 L168,18 L210,276 L70,276Z" fill="{linear([(0, "#fff0c0", 0.3), (1, "#fff0c0", 0)])}" filter="{blur(4)}"/>')
    out.append(glow(140, 100, 130, "#f6d490", 0.4))
    out.append(light_beams(140, 96, 26, 200, "#fff0c8", 0.14, seed=4, width=(2, 6)))
    out.append(embers(41, 70, 30, 210, 240, 30, "#fff4d0", 0.7, avoid=lambda x, y: 96 < x < 190 and 80 < y < 250))
    # dais
    out.append(shape("M60,246 L220,246 L228,276 L52,276Z", linear([(0, "#5c567e"), (1, "#2a2644")]), GOLD_DARK, 0.5))
    out.append(f'<rect x="56" y="260" width="168" height="0.6" fill="{GOLD}" opacity="0.5"/>')
    out.append(ground("M18,276 L262,276 L262,342 L18,342Z", "#2e2850", "#0c0a1c", 42, (18, 276, 262, 342), n=120, opacity=0.2))
    for k in range(-5, 6):
        out.append(f'<path d="M{140 + k*22},276 L{140 + k*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.2"/>')
    out.append(pillar(36, 24))
    out.append(pillar(220, 24))
    out.append(hierophant())
    out.append(keys())
    red = cloth("#d8505a", "#a02a3a", "#4a1024")
    white = cloth("#ffffff", "#dcd6ea", "#9a94b6")
    roses = "".join(rose(x, y, 3, "#ffffff", GOLD, GOLD_DARK) for x, y in ((90, 304), (106, 316), (94, 330), (110, 334)))
    lilies = "".join(lily(x, y, 0.9, "#ffffff") for x, y in ((172, 306), (188, 316), (176, 328), (190, 334)))
    out.append('<g transform="translate(0,-12)">')
    out.append(acolyte(100, red, roses))
    out.append(acolyte(180, linear([(0, "#eef0fa"), (1, "#9a96b8")]), "".join(
        f'<path d="M{x},{y} l-2,-3 l2,-2 l2,2Z" fill="{GREEN}"/>' for x, y in ((172, 306), (188, 316), (176, 328), (190, 334)))))
    out.append('</g>')
    return "".join(out)
