"""IV. The Emperor: white-bearded ruler in armour and red cloak on a stone
throne carved with rams' heads, ankh sceptre and orb, bare mountains behind."""
import math

from lib import *


def ram_head(x, y, s=1.0):
    """Front view of a ram's head with curled horns, in carved stone."""
    st = linear([(0, "#d9d2e6"), (1, "#7d7696")])
    horn = linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    out = [f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">']
    for sg in (-1, 1):
        out.append(f'<path d="M{3*sg},-5 C{10*sg},-11 {17*sg},-6 {16*sg},1 C{15*sg},7 {8*sg},7 {8*sg},2 C{8*sg},-1 {12*sg},-1 {12*sg},1.5" '
                   f'fill="none" stroke="{horn}" stroke-width="3.2" stroke-linecap="round"/>')
        out.append(f'<path d="M{5*sg},-7 C{11*sg},-10 {15*sg},-5 {14.5*sg},0" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    out.append(f'<path d="M-5,-7 C-5,-9 5,-9 5,-7 L3.5,8 C2.5,11 -2.5,11 -3.5,8Z" fill="{st}" stroke="{STONE_DARK}" stroke-width="0.5"/>')
    out.append(f'<circle cx="-2.6" cy="-2" r="0.8" fill="{INK}"/><circle cx="2.6" cy="-2" r="0.8" fill="{INK}"/>')
    out.append(f'<path d="M-1.5,8 Q0,9.2 1.5,8" fill="none" stroke="{STONE_DARK}" stroke-width="0.5"/>')
    out.append("</g>")
    return "".join(out)


def throne():
    out = []
    st = linear([(0, "#8e88aa"), (0.5, "#5d5880"), (1, "#34304e")])
    out.append(shape("M72,84 L208,84 L210,300 L70,300Z", st, GOLD_DARK, 0.7))
    out.append(f'<path d="M72,84 L208,84 L210,300 L70,300Z" fill="{hatch("#000", 3.4, 0.5, 90, 0.15)}"/>')
    out.append(texture("M72,84 L208,84 L210,300 L70,300Z", 31, 70, 84, 210, 300, 200, "#ffffff", "#000", 0.2))
    out.append(f'<path d="M72,84 L208,84 L210,300 L70,300Z" fill="{radial([(0, "#ffc890", 0.35), (1, "#ffc890", 0)], 140, 60, 160, user=True)}"/>')
    out.append(rim_light("M72,84 L208,84 L210,300 L70,300Z", "#ffb880", "left", 3, 0.7))
    out.append(rim_light("M72,84 L208,84 L210,300 L70,300Z", "#ffb880", "right", 3, 0.7))
    out.append(shape("M66,84 L214,84 L210,76 L70,76Z", gold_v(), GOLD_DEEP, 0.5))
    out.append(shape("M96,226 L184,226 L190,240 L90,240Z", "#4a4568", GOLD_DARK, 0.5))
    # cloth of state hung on the throne back
    cs = "M84,98 L196,98 L196,224 L84,224Z"
    out.append(shape(cs, linear([(0, "#5a1a3a"), (0.6, "#3a0e28"), (1, "#1e0614")]), GOLD, 0.8))
    out.append(f'<path d="{cs}" fill="{dots(GOLD, 8, 0.8, 0.45)}"/>')
    for yy in range(106, 224, 16):
        for xx in range(92, 196, 16):
            out.append(f'<path d="M{xx},{yy-2.6} L{xx+2},{yy} L{xx},{yy+2.6} L{xx-2},{yy}Z" fill="{GOLD}" opacity="0.35"/>')
    out.append(f'<path d="{cs}" fill="{radial([(0, "#ffb070", 0.3), (0.6, "#ffb070", 0), (1, "#000", 0.45)], 140, 130, 100, user=True)}"/>')
    out.append(f'<rect x="84" y="98" width="112" height="3" fill="{gold_v()}"/>')
    out.append(f'<rect x="86" y="100" width="108" height="122" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.5" opacity="0.6"/>')
    out.append(ram_head(80, 92, 1.0))
    out.append(ram_head(200, 92, 1.0))
    # arms of the throne
    arm = linear([(0, "#a29cc0"), (1, "#4a4568")])
    out.append(shape("M70,206 L96,206 L96,300 L70,300Z", arm, GOLD_DARK, 0.6))
    out.append(shape("M184,206 L210,206 L210,300 L184,300Z", arm, GOLD_DARK, 0.6))
    out.append(ram_head(83, 214, 0.85))
    out.append(ram_head(197, 214, 0.85))
    return "".join(out)


def emperor():
    out = []
    hx, hy, hh = 140, 116, 21
    red = cloth("#e0545a", "#b02c38", "#5a1024", "d")
    armor = linear([(0, "#e6e8f2"), (0.5, "#9aa0b8"), (1, "#4e5470")], 0, 0, 1, 0)
    # armoured legs: greaves, knee cops and pointed sabatons
    steel = linear([(0, "#f4f6ff"), (0.3, "#c8cce0"), (0.65, "#7a809c"), (1, "#30344e")], 0, 0, 1, 0)
    for lx, sg in ((124, -1), (156, 1)):
        out.append(taper([(lx, 230), (lx + sg * 0.5, 248), (lx, 270), (lx, 288)], [15, 15.5, 12, 10], steel, "#262a44", 0.5, "#ffd0a0", "left" if sg < 0 else "right", "right" if sg < 0 else "left", 0.3))
        out.append(f'<path d="M{lx - 1.5},236 L{lx - 1.5},286" stroke="#ffffff" stroke-width="1" opacity="0.6"/>')
        for y in (256, 272):
            out.append(f'<path d="M{lx-6},{y} C{lx-2},{y+2} {lx+2},{y+2} {lx+6},{y}" fill="none" stroke="#262a44" stroke-width="0.6" opacity="0.8"/>')
            out.append(f'<circle cx="{lx-4.5}" cy="{y+1}" r="0.6" fill="{GOLD_LIGHT}"/><circle cx="{lx+4.5}" cy="{y+1}" r="0.6" fill="{GOLD_LIGHT}"/>')
        # knee cop with a fan on the outer side
        out.append(shape(f"M{lx + sg*6},{226} C{lx + sg*14},{222} {lx + sg*16},{232} {lx + sg*12},{240} C{lx + sg*9},{236} {lx + sg*7},{234} {lx + sg*6},{236}Z", steel, "#262a44", 0.45))
        out.append(f'<ellipse cx="{lx}" cy="231" rx="8.6" ry="7" fill="{radial([(0, "#ffffff"), (0.5, "#b8bcd4"), (1, "#4a4e6a")], 0.35, 0.3, 0.8)}" stroke="#262a44" stroke-width="0.5"/>')
        out.append(f'<ellipse cx="{lx}" cy="231" rx="4" ry="3.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        # sabaton: overlapping lames ending in a point
        sab = f"M{lx-6.5},286 L{lx+6.5},286 C{lx+9},292 {lx+8},296 {lx+3},299 L{lx},301 L{lx-3},299 C{lx-8},296 {lx-9},292 {lx-6.5},286Z"
        out.append(shape(sab, steel, "#262a44", 0.5))
        for k in range(3):
            y = 289 + k * 3.4
            out.append(f'<path d="M{lx-7+k},{y} C{lx-3},{y+1.6} {lx+3},{y+1.6} {lx+7-k},{y}" fill="none" stroke="#262a44" stroke-width="0.5"/>')
    out.append(cast_shadow(140, 301, 36, 2.6, 0.6))
    # cloak over shoulders and lap
    cl = "M116,134 C102,140 98,170 98,200 C98,216 104,228 116,230 L132,226 L140,206 L148,226 L164,230 C176,228 182,216 182,200 C182,170 178,140 164,134Z"
    out.append(shape(cl, red, GOLD_DARK, 0.6))
    out.append(drape("M108,160 C104,184 106,210 112,226 M172,160 C176,184 174,210 168,226 M118,196 C122,206 128,214 134,222 M162,196 C158,206 152,214 146,222", "#3a0610", "#ffb0a0", 2.0, 0.55))
    out.append(rim_light(cl, "#ffc890", "left", 2.6, 0.8))
    out.append(rim_light(cl, "#ffc890", "right", 2.6, 0.6))
    out.append(f'<path d="M116,230 L132,226 L140,206 L148,226 L164,230" fill="none" stroke="{GOLD}" stroke-width="1.2"/>')
    # breastplate
    bp = "M126,134 L154,134 L152,180 L140,190 L128,180Z"
    out.append(shape(bp, armor, "#2e3250", 0.5))
    out.append(f'<path d="M130,140 C134,150 134,166 132,178" fill="none" stroke="#ffffff" stroke-width="1" opacity="0.6"/>')
    for y in (172, 180):
        out.append(f'<path d="M128,{y} L140,{y+8} L152,{y}" fill="none" stroke="#2e3250" stroke-width="0.5" opacity="0.7"/>')
    out.append(f'<path d="M140,138 L140,186" stroke="#2e3250" stroke-width="0.5" opacity="0.6"/>')
    out.append(ram_head(140, 156, 0.45))
    # ankh sceptre (his right)
    out.append(limb("M120,140 L106,166 L108,186", 7.5, red, GOLD_DARK, 0.5))
    out.append(glow(108, 116, 14, GOLD_LIGHT, 0.45))
    ank = gold_v()
    out.append(f'<rect x="106.6" y="118" width="2.8" height="76" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<ellipse cx="108" cy="110" rx="4" ry="5.5" fill="none" stroke="{ank}" stroke-width="2.2"/>')
    out.append(f'<rect x="101" y="116" width="14" height="2.8" fill="{ank}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(hand(108, 182, 180, 1.2))
    # orb (his left)
    out.append(limb("M160,140 L174,164 L172,184", 7.5, red, GOLD_DARK, 0.5))
    out.append(hand(172, 182, 200, 1.2))
    out.append(glow(172, 174, 12, GOLD_LIGHT, 0.4))
    out.append(f'<circle cx="172" cy="174" r="6" fill="{radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0.35, 0.35, 0.75)}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(f'<rect x="166" y="173.4" width="12" height="1.2" fill="{GOLD_DEEP}"/><rect x="171.4" y="164" width="1.2" height="5" fill="{GOLD}"/><rect x="169.5" y="165.5" width="5" height="1.2" fill="{GOLD}"/>')
    # head
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "front", "open", blush=False))
    out.append(beard(hx, hy, hh, HAIR_WHITE, 1.6))
    out.append(hair_front(hx, hy, hh, "cap", HAIR_WHITE))
    # side locks of white hair
    out.append(f'<path d="M131,110 C128,118 128,126 130,132 L133,124 Z" fill="{HAIR_WHITE}"/><path d="M149,110 C152,118 152,126 150,132 L147,124 Z" fill="{HAIR_WHITE}"/>')
    out.append(crown(hx, hy - 7, 20, 10, 4, jewel=RED))
    return "".join(out)


def scene():
    out = [sky("#120d2e", "#6a2a5a", "#f0905a", 18, 252, 0.5)]
    out.append(horizon_glow(252, "#ffb070", 0.6, 100))
    out.append(starfield(31, 20, 20, 260, 110, 25, big=1))
    out.append(light_beams(140, 250, 24, 250, "#ffd0a0", 0.12, spread=140, rot=-90, seed=3))
    out.append(glow(140, 120, 120, "#ffb070", 0.3))
    out.append(mountains(252, [(30, 100), (64, 70), (226, 110), (256, 80)], linear([(0, "#d06a4a"), (1, "#4a2030")]), GOLD, None,
                         seed=4, spread=0.6, shade=0.45, light="#ffd0a0", mist="#e0806a"))
    gd = "M18,250 L262,250 L262,342 L18,342Z"
    out.append(ground(gd, "#4a2636", "#120810", 32, (18, 250, 262, 342), hatch_color=GOLD, n=200, opacity=0.22))
    out.append(f'<path d="M80,300 C60,320 220,320 200,300Z" fill="#000" opacity="0.35" filter="{blur(3)}"/>')
    out.append(throne())
    out.append(emperor())
    # a thin river at the foot of the mountains
    out.append(f'<path d="M18,262 C50,258 70,266 96,262" fill="none" stroke="{WATER_LIGHT}" stroke-width="1" opacity="0.6"/>')
    return "".join(out)
