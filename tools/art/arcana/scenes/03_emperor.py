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
    out.append(shape("M66,84 L214,84 L210,76 L70,76Z", gold_v(), GOLD_DEEP, 0.5))
    out.append(shape("M96,226 L184,226 L190,240 L90,240Z", "#4a4568", GOLD_DARK, 0.5))
    out.append(f'<rect x="82" y="96" width="116" height="96" fill="none" stroke="{GOLD}" stroke-width="0.6" opacity="0.6"/>')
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
    # armoured legs and feet
    out.append(shape("M114,226 L133,226 L131,292 L115,292Z", armor, "#2e3250", 0.5))
    out.append(shape("M147,226 L166,226 L165,292 L149,292Z", armor, "#2e3250", 0.5))
    out.append(shape("M115,232 C118,226 129,226 132,232 L130,240 L117,240Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(shape("M148,232 C151,226 162,226 165,232 L163,240 L150,240Z", gold_v(), GOLD_DEEP, 0.4))
    for y in (244, 262, 278):
        out.append(f'<rect x="115" y="{y}" width="16" height="1" fill="#2e3250" opacity="0.6"/><rect x="149" y="{y}" width="16" height="1" fill="#2e3250" opacity="0.6"/>')
    out.append(shape("M112,292 L132,292 L132,298 L108,298Z", "#3a3e5a", GOLD_DARK, 0.4))
    out.append(shape("M148,292 L168,292 L172,298 L148,298Z", "#3a3e5a", GOLD_DARK, 0.4))
    # cloak over shoulders and lap
    out.append(shape("M116,134 C102,140 98,170 98,200 C98,216 104,230 118,232 L130,230 L140,206 L150,230 L162,232 C176,230 182,216 182,200 C182,170 178,140 164,134Z", red, GOLD_DARK, 0.6))
    out.append(folds("M108,160 C104,184 106,210 112,228 M172,160 C176,184 174,210 168,228", "#ff9c9c", 0.5, 0.45))
    # breastplate
    out.append(shape("M126,134 L154,134 L152,180 L140,190 L128,180Z", armor, "#2e3250", 0.5))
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
    out = [sky("#120d2e", "#5a2a5a", "#d0705a", 18, 250, 0.55)]
    out.append(starfield(31, 20, 20, 260, 110, 25, big=1))
    out.append(glow(140, 120, 120, "#ffb070", 0.3))
    out.append(mountains(252, [(30, 100), (64, 70), (226, 110), (256, 80)], linear([(0, "#c0604a"), (1, "#4a2030")]), GOLD, None, spread=0.6))
    out.append(f'<path d="M18,250 L262,250 L262,342 L18,342Z" fill="{linear([(0, "#3a2030"), (1, "#150a18")])}"/>')
    out.append(f'<path d="M18,250 L262,250 L262,342 L18,342Z" fill="{hatch(GOLD, 3.2, 0.35, -20, 0.12)}"/>')
    out.append(f'<path d="M80,300 C60,320 220,320 200,300Z" fill="#000" opacity="0.35"/>')
    out.append(throne())
    out.append(emperor())
    # a thin river at the foot of the mountains
    out.append(f'<path d="M18,262 C50,258 70,266 96,262" fill="none" stroke="{WATER_LIGHT}" stroke-width="1" opacity="0.6"/>')
    return "".join(out)
