"""II. The High Priestess: seated between the black pillar B and the white
pillar J, the pomegranate veil behind her, the moon crown, the scroll, the
crescent at her feet."""
import random

from lib import *
import template


def pillar(x, w, dark, letter):
    out = []
    if dark:
        body = linear([(0, "#0c0b18"), (0.35, "#34304e"), (0.6, "#1d1a30"), (1, "#07060f")], 0, 0, 1, 0)
        cap = "#2a2640"
        ink = GOLD_LIGHT
    else:
        body = linear([(0, "#9a93ad"), (0.35, "#ffffff"), (0.6, "#e7e1ef"), (1, "#8d86a3")], 0, 0, 1, 0)
        cap = "#e9e4f0"
        ink = "#1b1730"
    out.append(f'<rect x="{x}" y="70" width="{w}" height="240" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    out.append(texture(f"M{x},70 L{x+w},70 L{x+w},310 L{x},310Z", int(x), x, 70, x + w, 310, 90, "#ffffff", "#000", 0.16 if dark else 0.12))
    out.append(rim_light(f"M{x},70 L{x+w},70 L{x+w},310 L{x},310Z", "#cfe0ff", "right" if x < 140 else "left", 3, 0.7 if dark else 0.5))
    for i in range(1, 5):
        out.append(f'<rect x="{x + i*w/5 - 0.3}" y="78" width="0.6" height="224" fill="#000" opacity="0.18"/>')
    # capital: lotus bowl
    out.append(shape(f"M{x-5},70 L{x+w+5},70 C{x+w+3},60 {x+w-2},54 {x+w/2},54 C{x+2},54 {x-3},60 {x-5},70Z", cap, GOLD, 0.7))
    out.append(shape(f"M{x-7},54 L{x+w+7},54 L{x+w+7},50 L{x-7},50Z", gold_v(), GOLD_DEEP, 0.5))
    for k in (0.2, 0.5, 0.8):
        out.append(f'<path d="M{f(x+w*k)},69 Q{f(x+w*k-3)},61 {f(x+w*k)},56 Q{f(x+w*k+3)},61 {f(x+w*k)},69Z" fill="{GOLD}" opacity="0.7"/>')
    # base
    out.append(shape(f"M{x-6},310 L{x+w+6},310 L{x+w+6},302 L{x-6},302Z", cap, GOLD, 0.6))
    # the letter
    d, adv = template.text_path(letter, 18)
    out.append(f'<path d="{d}" transform="translate({f(x + w/2 - adv/2)},{f(150)})" fill="{ink}"/>')
    return "".join(out)


def veil():
    out = []
    vg = linear([(0, "#3a2a6a"), (1, "#1e1840")])
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{vg}"/>')
    rnd = random.Random(3)
    # palm fronds and pomegranates
    for row in range(6):
        for col in range(5):
            x = 78 + col * 31 + (15 if row % 2 else 0)
            y = 92 + row * 36
            if x > 212:
                continue
            out.append(leaf(x - 3, y + 8, 12, 3, -30, "#3f6a5a", None))
            out.append(leaf(x + 3, y + 8, 12, 3, 30, "#3f6a5a", None))
            out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{radial([(0, "#e0606a"), (1, "#8a1e34")], 0.4, 0.35, 0.7)}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
            out.append(f'<path d="M{x-2},{y-4.5} L{x-1},{y-6.8} L{x},{y-5} L{x+1},{y-6.8} L{x+2},{y-4.5}Z" fill="{GOLD}"/>')
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{hatch("#000", 2.4, 0.6, -30, 0.2)}"/>')
    # rod holding the veil
    out.append(f'<rect x="62" y="74" width="156" height="3" rx="1.5" fill="{gold_v()}"/>')
    return "".join(out)


def priestess():
    out = []
    hx, hy, hh = 140, 112, 21
    blue = cloth("#7fb0e6", "#3a6cb8", "#1c2f6e")
    # flowing robe, widening like water toward the floor
    rb = "M128,123 C118,124 112,130 111,140 C106,170 102,210 96,250 C92,276 88,294 82,306 C110,300 170,300 198,306 C192,294 188,276 184,250 C176,200 168,150 156,128Z"
    out.append(shape(rb, blue, GOLD_DARK, 0.6))
    out.append(drape("M120,160 C112,210 104,260 96,300 M130,180 C126,230 120,270 114,302 M150,180 C154,230 160,270 166,302 M160,160 C168,210 176,260 184,300 M140,190 C140,240 140,270 140,302", "#0a1440", "#d8ecff", 2.0, 0.55))
    out.append(shade(rb, "right", 0.3, "#0a1030", 0.5))
    out.append(rim_light(rb, "#e0ecff", "left", 3, 0.8))
    out.append(f'<path d="{rb}" fill="{linear([(0, "#cfe8ff", 0), (0.7, "#cfe8ff", 0), (1, "#cfe8ff", 0.35)])}"/>')
    # wave hem
    out.append(f'<path d="M84,304 Q92,298 100,304 T116,304 T132,304 T148,304 T164,304 T180,304 T196,304" fill="none" stroke="{ICE}" stroke-width="0.9" opacity="0.8"/>')
    # white inner gown and the veil over her shoulders
    out.append(shape("M130,128 L150,128 L152,186 L128,186Z", cloth("#ffffff", "#e6e2ee", "#b4b0c6", "h"), GOLD_DARK, 0.4))
    # the arms in blue sleeves come forward from under the veil: the left
    # hand holds the rolled end of the scroll, the right lies on it
    sleeve = linear([(0, "#8ab8ee"), (0.55, "#3a6cb8"), (1, "#14286a")], 0, 0, 1, 0)
    light = (-0.7, -0.7)
    hs = 1.35
    out.append(arm((127, 129), (113, 158), (115.6, 185.2), 6.4, light=light, sleeve=sleeve, sleeve_to=0.8, sleeve_k=1.4,
                   sleeve_line="#14286a", cuff="#ffffff", hand_=False))
    out.append(arm((153, 129), (167, 152), (161, 171), 6.4, light=light, sleeve=sleeve, sleeve_to=0.8, sleeve_k=1.4,
                   sleeve_line="#14286a", cuff="#ffffff", hand_=False))
    # scroll held in the lap
    out.append(shape("M122,178 L158,172 L160,184 L124,190Z", linear([(0, "#fff6e0"), (1, "#d8c8a0")]), GOLD_DARK, 0.5))
    out.append(f'<ellipse cx="123" cy="184" rx="2.2" ry="6.2" transform="rotate(-9 123 184)" fill="#efe2c2" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    d, adv = template.text_path("TORA", 6.2, 0.8)
    out.append(f'<path d="{d}" transform="translate(132,184) rotate(-9)" fill="#5a3a2a"/>')
    vl = linear([(0, "#f4f8ff"), (1, "#b9cbe8")])
    out.append(shape("M129,102 C121,106 114,116 112,130 C110,144 111,156 113,166 L121,162 C122,146 126,134 134,124Z", vl, "#8fa6cc", 0.45))
    out.append(shape("M151,102 C159,106 166,116 168,130 C170,144 169,154 167,162 L159,158 C158,146 154,134 146,124Z", vl, "#8fa6cc", 0.45))
    out.append(folds("M118,130 C116,144 116,154 117,162 M162,130 C164,144 164,150 163,158", "#8fa6cc", 0.45, 0.8))
    out.append(hand_shaped(115.6, 185.2, -99, hs, "grip"))
    out.append(hand_shaped(161, 171, 62, hs, "open", mirror=True))
    # solar cross on the breast
    out.append(f'<rect x="138.6" y="134" width="2.8" height="14" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.append(f'<rect x="133.6" y="139.6" width="12.8" height="2.8" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    # head, veil and the moon crown
    out.append(hair_back(hx, hy, hh, "long", HAIR_DARK, 0.6))
    out.append(neck_shaped((hx, hy), hh, (140, 128), 6.2))
    out.append(face(hx, hy, hh, "front", "open", jaw="narrow", eye="heavy", mouth=0.9))
    out.append(hair_front(hx, hy, hh, "part", HAIR_DARK))
    out.append(shape(f"M{hx-10},{hy-6} C{hx-10},{hy-15} {hx+10},{hy-15} {hx+10},{hy-6} C{hx+6},{hy-11} {hx-6},{hy-11} {hx-10},{hy-6}Z", "#eef3ff", "#9fb4d8", 0.4))
    cy = hy - 19
    out.append(glow(hx, cy, 34, "#dfe9ff", 0.6))
    out.append(light_beams(hx, cy, 16, 70, "#eef4ff", 0.2, seed=1, width=(2, 5)))
    out.append(f'<circle cx="{hx}" cy="{cy}" r="5" fill="{radial([(0, "#ffffff"), (1, "#c9d6f0")])}" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx-5},{cy+3} C{hx-11},{cy+1} {hx-12},{cy-6} {hx-10},{cy-9} C{hx-9},{cy-5} {hx-8},{cy-1} {hx-5},{cy+0.5}Z" fill="#eef3ff" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx+5},{cy+3} C{hx+11},{cy+1} {hx+12},{cy-6} {hx+10},{cy-9} C{hx+9},{cy-5} {hx+8},{cy-1} {hx+5},{cy+0.5}Z" fill="#eef3ff" stroke="{GOLD}" stroke-width="0.4"/>')
    # crescent at her feet
    out.append(glow(140, 312, 56, "#e6efff", 0.55))
    out.append(glow_ellipse(140, 318, 90, 10, "#e6efff", 0.45))
    out.append(bloom(f'<path d="M120,304 C124,322 156,322 160,304 C152,314 128,314 120,304Z" fill="{linear([(0, "#ffffff"), (1, "#c6d3ef")])}" stroke="{GOLD}" stroke-width="0.5"/>', 2.0, 0.9))
    return "".join(out)


def scene():
    out = [sky("#04061a", "#1c2458", "#2c2f6a", 18, 342)]
    out.append(starfield(12, 20, 20, 260, 80, 30, big=1))
    out.append(glow(140, 60, 90, "#cfe0ff", 0.35))
    out.append(veil())
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{radial([(0, "#cfe0ff", 0.35), (0.6, "#8aa0e8", 0.1), (1, "#000", 0.3)], 140, 150, 110, user=True)}"/>')
    # stone floor in two tones
    out.append(ground("M18,300 L262,300 L262,342 L18,342Z", "#2a2858", "#0c0a20", 13, (18, 300, 262, 342), n=90, opacity=0.2))
    for i in range(12):
        out.append(f'<path d="M{140 + (i-6)*22},300 L{140 + (i-6)*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.3"/>')
    out.append(f'<rect x="18" y="316" width="244" height="0.5" fill="{GOLD}" opacity="0.3"/>')
    out.append(f'<rect x="18" y="330" width="244" height="0.5" fill="{GOLD}" opacity="0.3"/>')
    out.append(priestess())
    out.append(pillar(36, 26, True, "B"))
    out.append(pillar(218, 26, False, "J"))
    out.append(glow(231, 140, 50, "#e8eeff", 0.15))
    return "".join(out)
