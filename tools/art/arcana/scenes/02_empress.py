"""III. The Empress: crowned with twelve stars, on cushions among ripe wheat,
sceptre raised, the heart shield with the sign of Venus at her side, a
waterfall and cypress grove behind."""
import math
import random

from lib import *


def grove():
    out = []
    rnd = random.Random(21)
    for i, x in enumerate((26, 44, 60, 206, 226, 246, 258)):
        h = rnd.uniform(70, 110)
        base = 236
        g = linear([(0, "#3f7d62"), (1, "#16342c")])
        td = f"M{x},{base-h} C{x+10},{base-h*0.6} {x+12},{base-h*0.2} {x+8},{base} L{x-8},{base} C{x-12},{base-h*0.2} {x-10},{base-h*0.6} {x},{base-h}Z"
        out.append(f'<path d="{td}" fill="{g}" stroke="{GOLD}" stroke-width="0.4" stroke-opacity="0.5"/>')
        out.append(texture(td, 200 + i, x - 12, base - h, x + 12, base, 40, "#a8e0b0", "#0a1a14", 0.35))
        out.append(rim_light(td, "#ffd8a0", "left" if x > 140 else "right", 2.2, 0.8))
        out.append(f'<path d="M{x},{base-h+8} L{x},{base}" stroke="{GOLD}" stroke-width="0.3" opacity="0.35"/>')
    # waterfall between the trees on the right
    wf = linear([(0, "#bfe6ff"), (1, "#4a86c8")])
    out.append(f'<path d="M214,150 L232,150 L236,240 L210,240Z" fill="#bfe6ff" opacity="0.5" filter="{blur(3)}"/>')
    out.append(f'<path d="M214,150 L232,150 L236,240 L210,240Z" fill="{wf}" opacity="0.92"/>')
    for k in range(7):
        out.append(f'<rect x="{214.5 + k*3}" y="152" width="0.7" height="86" fill="#ffffff" opacity="{0.35 + 0.1*(k % 3)}"/>')
    out.append(glow_ellipse(223, 240, 30, 9, "#eaf6ff", 0.8))
    out.append(embers(22, 206, 226, 240, 248, 14, "#eaf6ff", 0.8))
    return "".join(out)


def throne():
    out = []
    red = cloth("#d8606a", "#a8303e", "#5a1628", "d")
    out.append(shape("M92,112 C92,98 170,98 170,112 L174,246 L88,246Z", red, GOLD, 0.7))
    out.append(shade("M92,112 C92,98 170,98 170,112 L174,246 L88,246Z", "right", 0.35, "#2a0610", 0.5))
    out.append(rim_light("M92,112 C92,98 170,98 170,112 L174,246 L88,246Z", "#ffd0a0", "left", 3, 0.8))
    out.append(f'<path d="M92,112 C92,98 170,98 170,112 L174,246 L88,246Z" fill="{dots(GOLD, 7, 0.7, 0.55)}"/>')
    for y in (128, 160, 192, 224):
        out.append(f'<circle cx="100" cy="{y}" r="1.6" fill="{GOLD_LIGHT}"/><circle cx="162" cy="{y}" r="1.6" fill="{GOLD_LIGHT}"/>')
    # heart shield with the sign of Venus
    out.append(shape("M180,228 C170,216 172,204 182,205 C186,205 188,209 188,211 C188,209 190,205 194,205 C204,204 206,216 196,228 L188,238Z", gold_v(), GOLD_DEEP, 0.6))
    out.append(f'<circle cx="188" cy="216" r="4" fill="none" stroke="{GOLD_DEEP}" stroke-width="1"/>')
    out.append(f'<rect x="187.5" y="220" width="1" height="8" fill="{GOLD_DEEP}"/><rect x="185" y="224" width="6" height="1" fill="{GOLD_DEEP}"/>')
    return "".join(out)


def empress():
    out = []
    hx, hy, hh = 131, 104, 21
    out.append(hair_back(hx, hy, hh, "long", HAIR_BLOND, 0.9))
    gown = linear([(0, "#fffdf6"), (0.5, "#efe4d0"), (1, "#a89478")], 96, 0, 172, 0, user=True)
    warm = (-0.8, -0.6)
    # seated: the skirt falls from her knees to the cushion, the lap over the
    # thighs, the bodice with its shoulders
    skirt = ("M108,192 C110,186 118,183 124,184 C128,185 131,188 132,191 C133,188 137,185 142,184 C150,183 158,186 160,192 "
             "C164,212 168,232 172,250 L94,250 C98,232 103,212 108,192Z")
    out.append(shape(skirt, gown, GOLD_DARK, 0.6))
    lap = ("M117,164 C124,168 140,168 147,164 C153,172 159,182 160,192 C152,187 140,186 132,191 "
           "C124,186 114,187 108,192 C109,182 112,172 117,164Z")
    out.append(shape(lap, gown, GOLD_DARK, 0.5))
    for kx in (121, 147):
        out.append(f'<ellipse cx="{kx}" cy="188" rx="11" ry="6" fill="{radial([(0, "#ffffff", 0.7), (1, "#ffffff", 0)])}"/>')
    t, j = torso((131, 121), (131, 170), 13.6, gown, female=True, line=GOLD_DARK, lw=0.6, light=warm, dark="#4a3a30", k_dark=0.32)
    out.append(t)
    out.append(shape("M117,160 C124,163 138,163 145,160 L145.5,164 C138,167 124,167 116.5,164Z", gold_v(), GOLD_DEEP, 0.4))
    # pomegranates on the gown
    for x, y in ((122, 140), (140, 138), (112, 210), (130, 214), (148, 206), (162, 232), (104, 238), (124, 240), (144, 234), (118, 178), (146, 176), (132, 150)):
        out.append(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#c84050" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
        out.append(leaf(x - 2, y + 1, 4, 1.4, -60, LEAF))
    out.append(drape("M112,198 C108,216 104,232 102,248 M124,196 C122,214 120,232 118,248 M132,196 C132,216 132,232 132,248 "
                     "M142,196 C144,214 146,232 148,248 M154,198 C158,216 162,232 166,248", "#6a5a44", "#ffffff", 2.0, 0.5))
    out.append(shade(skirt, "right", 0.3, "#4a3a30", 0.5))
    out.append(rim_light(skirt, "#ffe0b0", "left", 2.6, 0.8))
    # necklace of pearls
    for i in range(9):
        a = math.radians(20 + i * 17.5)
        out.append(f'<circle cx="{f(hx + 9*math.cos(a))}" cy="{f(hy + 14 + 4.5*math.sin(a))}" r="0.9" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.2"/>')
    # sceptre arm (her right, viewer's left): the elbow out, the fist round the
    # sceptre upright beside her
    sleeve = cloth("#fffdf6", "#efe6d4", "#b4a488", "d")
    warm = (-0.8, -0.6)
    out.append(glow(99, 90, 12, GOLD_LIGHT, 0.5))
    rod = f'<rect x="98.3" y="92" width="2.4" height="92" rx="1" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>'
    out.append(rod)
    out.append(f'<circle cx="99.5" cy="90" r="4" fill="{radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.35, 0.35, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<rect x="98.8" y="81" width="1.4" height="6" fill="{GOLD}"/><rect x="96.8" y="83" width="5.4" height="1.4" fill="{GOLD}"/>')
    out.append(arm((120, 126), (107, 148), (108, 160), 6.2, light=warm, sleeve=sleeve, sleeve_to=0.95, sleeve_k=1.3,
                   cuff=GOLD, sleeve_light="#fff2d8", hand_pose="grip", hand_s=1.42, hand_bend=86, hand_mirror=True))
    # the other hand resting open on her lap
    out.append(arm((142, 126), (154, 150), (142, 172), 6.2, light=warm, sleeve=sleeve, sleeve_to=0.95, sleeve_k=1.3,
                   cuff=GOLD, hand_pose="open", hand_s=1.42, hand_bend=-35))
    # head
    out.append(neck_shaped((hx, hy), hh, (131, 121), 6))
    out.append(face(hx, hy, hh, "front", "open", jaw="broad", nose="short", mouth=1.05, full=1.3))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND))
    # myrtle wreath
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        out.append(leaf(hx + 9.5 * math.cos(a), hy - 1 + 8 * math.sin(a), 4, 1.6, math.degrees(a) + 90, LEAF, GREEN_DARK))
    # crown of twelve stars
    for i in range(12):
        a = math.radians(180 + 15 + i * (150 / 11))
        x = hx + 20 * math.cos(a)
        y = hy - 5 + 18 * math.sin(a)
        out.append(glow(x, y, 7, GOLD_LIGHT, 0.7))
        out.append(bloom(f'<path d="{star_path(x, y, 3.2, 1.2, 6)}" fill="#fff8e0"/>', 1.0, 0.9))
    return "".join(out)


def wheat_field():
    out = []
    fd = "M18,262 C70,250 200,250 262,262 L262,342 L18,342Z"
    out.append(ground(fd, "#a8803a", "#2a1c0c", 23, (18, 250, 262, 342), n=160, opacity=0.22, rim="#ffe0a0", rim_d="M18,262 C70,250 200,250 262,262"))
    out.append(glow_ellipse(140, 262, 130, 20, "#ffd890", 0.35))
    rnd = random.Random(8)
    for i in range(48):
        x = 16 + i * 5.3 + rnd.uniform(-2, 2)
        y = 340 - rnd.uniform(0, 30)
        h = rnd.uniform(38, 62)
        out.append(wheat(x, y, h, rnd.uniform(-12, 12), mix(GOLD, GOLD_LIGHT, rnd.random() * 0.6)))
    out.append(f'<rect x="18" y="300" width="244" height="42" fill="{linear([(0, "#1a0e08", 0), (1, "#1a0e08", 0.55)])}"/>')
    return "".join(out)


def scene():
    out = [sky("#0d1030", "#5a3a7e", "#f0a880", 18, 250, 0.5)]
    out.append(horizon_glow(238, "#ffc890", 0.6, 90))
    out.append(starfield(22, 20, 20, 260, 140, 35, big=2))
    out.append(glow(131, 110, 130, "#ffd79a", 0.4))
    out.append(light_beams(131, 96, 26, 220, "#fff0c8", 0.12, seed=2, width=(2, 6)))
    out.append('<path d="M18,236 C80,226 200,226 262,236 L262,270 L18,270Z" fill="#2a4a3a"/>')
    out.append(grove())
    out.append(throne())
    out.append(empress())
    out.append(wheat_field())
    return "".join(out)
