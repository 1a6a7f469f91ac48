"""VIII. Justice: a crowned judge seated on a stone throne between two pillars
and a violet veil; her right hand grips the sword's hilt below the guard and
holds it upright, her left holds the scales by their ring."""
import math

from lib import *

HX, HY, HH = 143, 98, 21
N = (140, 117)
P = (140, 166)
LIGHT = (-0.6, -0.8)
# the sword arm lifts its shoulder: the chest and mantle tip about the waist
SHOULDER_TILT = 4.0


def tip(p):
    a = math.radians(SHOULDER_TILT)
    dx, dy = p[0] - 140, p[1] - 160
    return (140 + dx * math.cos(a) - dy * math.sin(a), 160 + dx * math.sin(a) + dy * math.cos(a))
RED = None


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
    out.append(shape(f"M{x-4},276 L{x+w+4},276 L{x+w+6},284 L{x-6},284Z", gold_v(), GOLD_DEEP, 0.5))
    return "".join(out)


def throne():
    out = []
    stone = linear([(0, "#9a94ba"), (0.5, "#5e5884"), (1, "#2a2644")], 0, 0, 1, 0)
    th = "M98,150 L98,84 C98,72 108,66 118,66 L162,66 C172,66 182,72 182,84 L182,150 L186,272 L94,272Z"
    out.append(shape(th, stone, GOLD_DARK, 0.6))
    out.append(texture(th, 73, 94, 66, 186, 272, 110, "#ffffff", "#000", 0.14))
    out.append(f'<path d="M106,86 C106,78 112,74 120,74 L160,74 C168,74 174,78 174,86 L174,150 L106,150Z" fill="#241f3e" opacity="0.45"/>')
    out.append(rim_light(th, "#ffe0b0", "top", 3, 0.8))
    for fx_ in (100, 180):
        out.append(f'<circle cx="{fx_}" cy="70" r="4.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        out.append(glow(fx_, 70, 9, GOLD_LIGHT, 0.4))
    # the arms of the throne
    for x0, x1 in ((92, 110), (170, 188)):
        out.append(shape(f"M{x0},160 L{x1},160 L{x1},272 L{x0},272Z", stone, GOLD_DARK, 0.5))
        out.append(shape(f"M{x0 - 2},156 L{x1 + 2},156 L{x1 + 2},162 L{x0 - 2},162Z", gold_v(), GOLD_DEEP, 0.4))
        out.append(texture(f"M{x0},162 L{x1},162 L{x1},272 L{x0},272Z", x0, x0, 162, x1, 272, 40, "#ffffff", "#000", 0.14))
    return "".join(out)


def sword():
    """The blade standing up out of her fist, the guard just above it, the
    grip in the fist and the pommel below."""
    gx = SWORD_X
    out = [glow(gx, 80, 44, ICE, 0.35)]
    out.append(light_beams(gx, 44, 12, 60, "#eaf4ff", 0.3, seed=7, width=(2, 5)))
    blade = linear([(0, "#ffffff"), (0.5, "#c8d2e8"), (1, "#7a84a4")], 0, 0, 1, 0)
    top = 56
    out.append(shape(f"M{gx - 2.3},{GUARD_Y - 1.5} L{gx - 2.3},{top + 9} L{gx},{top} L{gx + 2.3},{top + 9} L{gx + 2.3},{GUARD_Y - 1.5}Z", blade, "#4a5070", 0.4))
    out.append(f'<rect x="{gx - 0.25}" y="{top + 9}" width="0.5" height="{GUARD_Y - top - 12}" fill="#5a6488" opacity="0.6"/>')
    out.append(bloom(sparkle(gx, top + 1, 7, "#ffffff"), 1.4, 0.9))
    # the grip, bound in red leather, and the pommel
    out.append(shape(f"M{gx - 1.5},{GUARD_Y} L{gx + 1.5},{GUARD_Y} L{gx + 1.5},{GUARD_Y + 14} L{gx - 1.5},{GUARD_Y + 14}Z", "#6a2030", GOLD_DEEP, 0.3))
    out.append(f'<circle cx="{gx}" cy="{GUARD_Y + 16}" r="2.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<circle cx="{gx - 0.7}" cy="{GUARD_Y + 15.3}" r="0.7" fill="#fff6d8"/>')
    # the guard, a bar with curled ends
    out.append(shape(f"M{gx - 10},{GUARD_Y - 2.2} C{gx - 4},{GUARD_Y - 1.2} {gx + 4},{GUARD_Y - 1.2} {gx + 10},{GUARD_Y - 2.2} "
                     f"C{gx + 11.5},{GUARD_Y - 1} {gx + 11},{GUARD_Y + 1} {gx + 9.6},{GUARD_Y + 0.8} C{gx + 4},{GUARD_Y + 1.4} {gx - 4},{GUARD_Y + 1.4} {gx - 9.6},{GUARD_Y + 0.8} "
                     f"C{gx - 11},{GUARD_Y + 1} {gx - 11.5},{GUARD_Y - 1} {gx - 10},{GUARD_Y - 2.2}Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<circle cx="{gx}" cy="{GUARD_Y - 0.4}" r="1.3" fill="{RED}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def scales(rx, ry):
    """The scales hanging from the ring at (rx, ry) held in her fingers."""
    g = gold_v()
    out = [glow(rx, ry + 24, 30, GOLD_LIGHT, 0.4)]
    by = ry + 14
    out.append(f'<rect x="{f(rx - 0.8)}" y="{f(ry)}" width="1.6" height="{f(by - ry)}" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    out.append(shape(f"M{rx - 20},{by - 1} C{rx - 8},{by - 2.4} {rx + 8},{by - 2.4} {rx + 20},{by - 1} L{rx + 20},{by + 0.8} C{rx + 8},{by - 0.6} {rx - 8},{by - 0.6} {rx - 20},{by + 0.8}Z", g, GOLD_DEEP, 0.3))
    out.append(f'<path d="M{rx - 1.2},{by + 1} L{rx},{by + 4.6} L{rx + 1.2},{by + 1}Z" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    for sx in (rx - 19, rx + 19):
        out.append(f'<circle cx="{sx}" cy="{by}" r="1" fill="{GOLD_LIGHT}"/>')
        out.append(f'<path d="M{sx},{by + 1} L{sx - 7},{by + 16} M{sx},{by + 1} L{sx + 7},{by + 16} M{sx},{by + 1} L{sx},{by + 15}" stroke="{GOLD_LIGHT}" stroke-width="0.45"/>')
        out.append(shape(f"M{sx - 8.5},{by + 16} L{sx + 8.5},{by + 16} C{sx + 7},{by + 22} {sx - 7},{by + 22} {sx - 8.5},{by + 16}Z", g, GOLD_DEEP, 0.4))
        out.append(f'<ellipse cx="{sx}" cy="{by + 16}" rx="8.5" ry="1.1" fill="{GOLD_DARK}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


SWORD_X = 0.0
GUARD_Y = 0.0


def judge():
    global RED, SWORD_X, GUARD_Y
    out = []
    RED = cloth("#e45e66", "#b0303e", "#5a1226", "d")
    red = linear([(0, "#ee7078"), (0.5, "#b0303e"), (1, "#4a0e20")], 0, 0, 1, 0)
    green = linear([(0, "#7ac09a"), (0.5, "#2f7a5a"), (1, "#123428")], 0, 0, 1, 0)
    out.append(f'<g transform="rotate(-6 {N[0]} {N[1] + 2})">' + hair_back(HX, HY, HH, "long", HAIR_BROWN, 0.55) + "</g>")
    # the robe falls from her knees to the floor, over the shoes
    skirt = ("M112,186 C114,178 124,174 132,176 C136,177 139,180 140,183 C141,180 144,177 148,176 C156,174 166,178 168,186 "
             "C171,206 173,240 177,270 C164,275 150,276 140,275 C130,276 115,275 102,270 C105,240 108,206 112,186Z")
    out.append('<g transform="translate(6,0)">')
    out.append(foot_shaped((125, 270), -1, 15.5, 0, 0.8, "shoe", linear([(0, "#ffffff"), (1, "#b8b0c0")]), GOLD_DARK))
    out.append(foot_shaped((156, 266), 1, 12.5, -6, 0.7, "shoe", linear([(0, "#ffffff"), (1, "#b8b0c0")]), GOLD_DARK))
    out.append(shape(skirt, red, GOLD_DARK, 0.6))
    hem = "M103,267.5 C114,272.5 130,273.5 140,272.5 C150,273.5 166,272.5 176,267.5"
    out.append(f'<path d="{hem}" fill="none" stroke="{GOLD_DEEP}" stroke-width="3"/>')
    out.append(f'<path d="{hem}" fill="none" stroke="{GOLD}" stroke-width="1.8"/>')
    out.append(f'<path d="{hem}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.5" stroke-dasharray="1.2 2.2"/>')
    out.append(rim_light(skirt, "#ffc8a8", "left", 2.6, 0.7))
    out.append(shade(skirt, "right", 0.35, "#2a0410", 0.55))
    out.append(drape("M118,196 C116,220 112,246 109,268 M130,192 C128,220 126,248 124,272 M140,190 C140,220 141,248 140,274 "
                     "M152,192 C154,220 156,248 158,272 M162,196 C165,220 168,246 170,268", "#3a0610", "#ffb0a0", 2.0, 0.28))
    # the cloth hangs from the knees: light on the near side, a deep valley
    # between the shins, heavy folds breaking toward the hem
    out.append(f'<path d="{skirt}" fill="{linear([(0, "#ffffff", 0.16), (0.3, "#ffffff", 0), (0.55, "#000000", 0), (1, "#1a0008", 0.65)], 0, 0, 1, 0)}"/>')
    cs = clip(f'<path d="{skirt}"/>')
    out.append(f'<g clip-path="{cs}"><path d="M140,186 C138.5,212 138.5,244 140,274" fill="none" stroke="#2a0410" stroke-width="8" opacity="0.7" filter="{blur_u(2.6)}"/>'
               f'<path d="M124,190 C121,214 118,242 115,272 M156,190 C159,214 162,242 165,272" fill="none" stroke="#2a0410" stroke-width="6" opacity="0.75" filter="{blur_u(2)}"/>'
               f'<path d="M116,192 C113,214 110,242 106,268" fill="none" stroke="#ffd0c0" stroke-width="3.4" opacity="0.8" filter="{blur_u(1.4)}"/>'
               f'<ellipse cx="124" cy="184" rx="8" ry="4.2" fill="#ffe0d8" opacity="0.7" filter="{blur_u(1.6)}"/>'
               f'<ellipse cx="154" cy="184" rx="6.5" ry="3.6" fill="#ffe0d8" opacity="0.18" filter="{blur_u(1.6)}"/></g>')
    # the knees under the cloth and the lap between them
    for kx in (126, 154):
        out.append(f'<ellipse cx="{kx}" cy="185" rx="12" ry="8" fill="{radial([(0, "#ff9a98", 0.55), (1, "#ff9a98", 0)])}"/>')
    out.append(f'<path d="M140,184 C139,200 138,214 140,230" fill="none" stroke="#2a0410" stroke-width="3" opacity="0.35" filter="{blur(1.4)}"/>')
    # the knees jut toward us: the thighs' undersides throw a shadow over the shins
    out.append(f'<g clip-path="{cs}"><path d="M108,198 C118,192 130,193 140,199 C150,194 160,193 172,199" fill="none" stroke="#1a0008" stroke-width="7" opacity="0.55" filter="{blur_u(2.4)}"/>'
               f'<ellipse cx="124" cy="183" rx="9" ry="3.4" fill="#fff0ea" opacity="0.55" filter="{blur_u(1.2)}"/></g>')
    out.append('</g>')
    # the seated body with its shoulders, clothed in red
    t, j = torso(N, P, 16.5, red, female=True, turn=-0.25, line=GOLD_DARK, lw=0.6, light=LIGHT, dark="#2a0410", k_dark=0.45)
    out.append(f'<g transform="rotate({SHOULDER_TILT} 140 160)">' + t)
    out.append(drape("M133,140 C132,146 132,150 133,154 M147,140 C148,146 148,150 147,154", "#3a0610", "#ffb0a0", 1.4, 0.45) + "</g>")
    # lap: from the belt the robe spreads over the hips and the thighs toward us
    lap = ("M124,154 C132,156 148,156 156,154 C162,160 167,170 168,186 C160,181 150,179 140,184 "
           "C130,179 120,181 112,186 C113,170 118,160 124,154Z")
    out.append('<g transform="translate(0,154) skewX(10.6) translate(0,-154)">')
    out.append(shape(lap, red, GOLD_DARK, 0.5))
    out.append(shade(lap, "right", 0.35, "#2a0410", 0.5))
    out.append(drape("M128,160 C124,168 121,176 119,184 M152,160 C156,168 159,176 161,184 M140,162 L140,181", "#3a0610", "#ffb0a0", 1.5, 0.4))
    out.append('</g>')
    out.append(f'<g transform="rotate({SHOULDER_TILT * 0.5} 140 160)">' + shape("M124,150 C132,153 148,153 156,150 L156.5,154.5 C148,157.5 132,157.5 123.5,154.5Z", gold_v(), GOLD_DEEP, 0.4) + "</g>")
    # the sword arm: the elbow at her side, the forearm raised, the fist round
    # the grip just below the guard
    wrist = (104, 130)
    rot = -90
    hs = 1.6
    (gx, gy), _ = grip_point(wrist, rot, hs)
    SWORD_X = gx
    GUARD_Y = gy - 4.6
    sleeve = linear([(0, "#ee7078"), (0.55, "#a82c3a"), (1, "#4a0e20")], 0, 0, 1, 0)
    sword_arm = arm(tip(j["sl"]), (99, 156), wrist, 7.2, light=LIGHT, sleeve=sleeve, sleeve_to=0.85, sleeve_k=1.3,
                    cuff=GOLD, sleeve_light="#ffc0b0", hand_=False)
    # the scales arm: the elbow bent at her side, the hand out over her knee
    # with the ring hooked in its fingers
    swrist = (181, 163)
    srot = -8
    (rx, ry), _ = grip_point(swrist, srot, 1.6)
    scale_arm = arm(tip(j["sr"]), (178, 147), swrist, 7.2, light=LIGHT, sleeve=sleeve, sleeve_to=0.85, sleeve_k=1.3,
                    cuff=GOLD, sleeve_light="#ffc0b0", hand_=False)
    out.append(scale_arm)
    out.append(sword_arm)
    # the green mantle over the shoulders, clasped at the breast
    out.append(f'<g transform="rotate({SHOULDER_TILT} 140 160)">')
    mantle = ("M127,117 C118,119 112,124 111,132 C110,139 112,145 115,149 C120,143 127,140 134,140 L140,145 L146,140 "
              "C153,140 160,143 165,149 C168,145 170,139 169,132 C168,124 162,119 153,117 C148,121 132,121 127,117Z")
    out.append(shape(mantle, green, GOLD_DARK, 0.5))
    out.append(drape("M119,126 C116,134 115,140 116,146 M161,126 C164,134 165,140 164,146 M128,124 C127,130 128,135 131,139", "#0a2418", "#c8f0d8", 1.3, 0.45))
    out.append(f'<path d="M115,149 C120,143 127,140 134,140 L140,145 L146,140 C153,140 160,143 165,149" fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
    out.append(f'<rect x="134.6" y="130" width="10.8" height="10.8" rx="1" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4" transform="rotate(45 140 135.4)"/>')
    out.append(f'<circle cx="140" cy="135.4" r="2.6" fill="{ICE}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="139.2" cy="134.6" r="0.8" fill="#ffffff"/>')
    out.append('</g>')
    # the sword behind the fist, then the fist round its grip
    out.append(sword())
    out.append(hand_shaped(wrist[0], wrist[1], rot, hs, "grip", mirror=False))
    # the scales hang from the ring in the other hand
    # the ring: its top passes behind the fingers, its loop hangs below them
    ring_y = ry + 2.2
    out.append(f'<circle cx="{f(rx)}" cy="{f(ring_y)}" r="3.2" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.6"/>')
    out.append(f'<circle cx="{f(rx)}" cy="{f(ring_y)}" r="3.2" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    out.append(scales(rx, ring_y + 1.6))
    out.append(hand_shaped(swrist[0], swrist[1], srot, 1.6, "grip", mirror=True))
    lo = clip(f'<rect x="{f(rx - 5)}" y="{f(ring_y + 1.2)}" width="10" height="5"/>')
    out.append(f'<g clip-path="{lo}"><circle cx="{f(rx)}" cy="{f(ring_y)}" r="3.2" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.6"/>'
               f'<circle cx="{f(rx)}" cy="{f(ring_y)}" r="3.2" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/></g>')
    # head and crown
    out.append(neck_shaped((HX, HY), HH, tip(N), 6.0, light=LIGHT))
    out.append(f'<path d="M133,118.6 C136,121 144,121 147,118.6" fill="none" stroke="{GOLD}" stroke-width="1" transform="rotate({SHOULDER_TILT} 140 160)"/>')
    # the head tilts a little toward the sword, the face turned a touch to the scales
    out.append(f'<g transform="rotate(-6 {N[0]} {N[1] + 2})">')
    out.append(face(HX, HY, HH, "front", "open", turn=0.7))
    out.append(hair_front(HX, HY, HH, "part", HAIR_BROWN))
    out.append(crown(HX, HY - 7.5, 19, 8.5, 3, jewel=ICE))
    out.append(f'<rect x="{HX - 2.2}" y="{HY - 13}" width="4.4" height="4.4" fill="{ICE}" stroke="{GOLD_DEEP}" stroke-width="0.4" transform="rotate(45 {HX} {HY - 10.8})"/>')
    out.append("</g>")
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
    out.append(shape("M70,272 L210,272 L222,292 L58,292Z", linear([(0, "#7a749a"), (1, "#3a3458")]), GOLD_DARK, 0.5))
    out.append(f'<rect x="70" y="272" width="140" height="1.4" fill="{GOLD_LIGHT}" opacity="0.5"/>')
    out.append(pillar(34, 24))
    out.append(pillar(222, 24))
    out.append(throne())
    out.append(cast_shadow(140, 274, 48, 4, 0.5))
    out.append(f'<path d="M150,272 L214,272 L224,290 L164,290Z" fill="#05040c" opacity="0.35" filter="{blur(3)}"/>')
    out.append(f'<g transform="translate(140,272) scale(1.1) translate(-140,-272)">{judge()}</g>')
    return "".join(out)
