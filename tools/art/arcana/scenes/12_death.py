"""XIII. Death: the skeleton knight in black armour on the white horse, the
black banner with the white rose, a fallen crown, a bishop at prayer, the sun
rising between two towers beyond the river."""
from lib import *


def horizon():
    out = []
    out.append(sun(234, 264, 13, corona=0, long_rays=0, glow_color="#ff9a50"))
    out.append(light_beams(234, 264, 20, 260, "#ffd8a0", 0.2, spread=170, rot=-90, seed=13, width=(2, 6)))
    for x in (212, 252):
        st = linear([(0, "#4a3a5a"), (1, "#1a1224")], 0, 0, 1, 0)
        out.append(shape(f"M{x},262 L{x},212 L{x+12},212 L{x+12},262Z", st, GOLD_DARK, 0.5))
        out.append(rim_light(f"M{x},262 L{x},212 L{x+12},212 L{x+12},262Z", "#ffc080", "right" if x < 234 else "left", 2, 0.8))
        for k in range(3):
            out.append(f'<rect x="{x + k*4.5}" y="208" width="3" height="4" fill="#3a2a4a"/>')
        out.append(f'<rect x="{x+4.5}" y="224" width="3" height="6" rx="1.5" fill="{FLAME_LIGHT}" opacity="0.8"/>')
    out.append(water(262, 278, "#f0a87a", "#3a2a5a", 13, 10, line="#ffe8c0", opacity=0.8))
    out.append(f'<rect x="226" y="264" width="16" height="14" fill="#fff0c0" opacity="0.45" filter="{blur(2)}"/>')
    return "".join(out)


def banner():
    out = []
    out.append(f'<rect x="171" y="52" width="2.4" height="160" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="172.2" cy="50" r="2.4" fill="{GOLD}"/>')
    flag = linear([(0, "#2a2438"), (1, "#08060e")])
    fd = "M173,56 C190,52 216,60 240,56 L234,84 L240,112 C216,116 190,108 173,112Z"
    out.append(shape(fd, flag, GOLD, 0.6))
    out.append(rim_light(fd, "#ffc8a0", "right", 2.4, 0.7))
    out.append(folds("M190,58 C192,76 190,94 192,110 M214,58 C216,76 214,94 216,112", GOLD, 0.4, 0.35))
    out.append(glow(204, 84, 26, "#ffffff", 0.35))
    out.append(rose(204, 84, 11, "#fbf8f2", GOLD, "#9a94b0"))
    return "".join(out)


def rider():
    out = []
    armor = linear([(0, "#5a5670"), (0.5, "#2a2838"), (1, "#0c0b12")], 0, 0, 1, 0)
    # torso in black armour
    out.append(shape("M142,166 C140,178 142,196 146,208 L166,208 C168,194 168,178 164,166Z", armor, GOLD, 0.5))
    out.append(rim_light("M142,166 C140,178 142,196 146,208 L166,208 C168,194 168,178 164,166Z", "#ffb880", "right", 2.4, 0.8))
    out.append(f'<path d="M144,178 L166,178 M145,190 L166,190" stroke="{GOLD}" stroke-width="0.4" opacity="0.6"/>')
    # arm to the banner
    out.append(limb("M162,170 L170,186 L172,184", 6, "#2a2838", GOLD, 0.4))
    out.append(f'<circle cx="172" cy="184" r="3" fill="#e8e2d2" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    # arm holding the reins
    out.append(limb("M146,172 L138,188 L128,192", 6, "#2a2838", GOLD, 0.4))
    out.append(f'<circle cx="127" cy="192" r="2.6" fill="#e8e2d2" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.append(f'<path d="M127,192 C108,198 90,204 77,205" fill="none" stroke="{RED}" stroke-width="0.9"/>')
    # skull in an open helmet with a red plume
    hx, hy = 153, 150
    out.append(f'<path d="M{hx+6},{hy-10} C{hx+16},{hy-22} {hx+26},{hy-18} {hx+30},{hy-8} C{hx+24},{hy-14} {hx+16},{hy-12} {hx+9},{hy-5}Z" fill="{RED}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(shape(f"M{hx-9},{hy+2} C{hx-10},{hy-10} {hx-4},{hy-14} {hx+2},{hy-14} C{hx+8},{hy-14} {hx+11},{hy-8} {hx+10},{hy+2} L{hx+10},{hy+12} L{hx-9},{hy+12}Z", armor, GOLD, 0.5))
    skull = radial([(0, "#ffffff"), (1, "#c8c0b0")], 0.4, 0.35, 0.7)
    out.append(shape(f"M{hx-6},{hy-2} C{hx-6},{hy-9} {hx+6},{hy-9} {hx+6},{hy-2} C{hx+6},{hy+3} {hx+4},{hy+5} {hx+3},{hy+8} L{hx-3},{hy+8} C{hx-4},{hy+5} {hx-6},{hy+3} {hx-6},{hy-2}Z", skull, "#6a6050", 0.4))
    out.append(f'<ellipse cx="{hx-2.6}" cy="{hy-1}" rx="1.8" ry="2" fill="#1a1420"/><ellipse cx="{hx+2.6}" cy="{hy-1}" rx="1.8" ry="2" fill="#1a1420"/>')
    out.append(f'<path d="M{hx},{hy+1.5} l-0.9,1.8 l1.8,0Z" fill="#1a1420"/>')
    out.append(f'<path d="M{hx-2.4},{hy+5.5} L{hx+2.4},{hy+5.5} M{hx-1.2},{hy+4.6} l0,2 M{hx},{hy+4.6} l0,2 M{hx+1.2},{hy+4.6} l0,2" stroke="#1a1420" stroke-width="0.4"/>')
    return "".join(out)


def bishop():
    out = []
    x, hy = 46, 228
    robe = cloth("#ffe49a", "#d4a040", "#7a5220")
    bd = f"M{x-8},{hy+10} C{x-12},{hy+30} {x-14},{hy+56} {x-16},{hy+76} L{x+16},{hy+76} C{x+14},{hy+56} {x+12},{hy+30} {x+8},{hy+10}Z"
    out.append(shape(bd, robe, GOLD_DEEP, 0.5))
    out.append(drape(f"M{x-5},{hy+20} C{x-7},{hy+40} {x-9},{hy+60} {x-10},{hy+74} M{x+5},{hy+20} C{x+7},{hy+40} {x+9},{hy+60} {x+10},{hy+74}", "#5a3010", "#fff0c0", 1.6, 0.5))
    out.append(rim_light(bd, "#ffd8a0", "right", 2.4, 0.9))
    out.append(f'<rect x="{x-2}" y="{hy+12}" width="4" height="64" fill="{RED_DARK}" opacity="0.8"/>')
    out.append(limb(f"M{x+5},{hy+14} L{x+10},{hy+26} L{x+13},{hy+22}", 4.5, "#d4a040", GOLD_DEEP, 0.4))
    out.append(hand(x + 13, hy + 24, 200, 0.9, open_=True))
    out.append(face(x, hy, 14, "right", "open", blush=False))
    out.append(shape(f"M{x-6},{hy-5} C{x-6},{hy-12} {x-2},{hy-18} {x},{hy-19} C{x+2},{hy-18} {x+6},{hy-12} {x+6},{hy-5}Z", "#f8f2e0", GOLD_DARK, 0.4))
    out.append(f'<rect x="{x-0.4}" y="{hy-17}" width="0.8" height="11" fill="{GOLD}"/>')
    return "".join(out)


def scene():
    out = [sky("#0a0a26", "#4a2e66", "#f0986a", 18, 272, 0.55)]
    out.append(horizon_glow(270, "#ffa870", 0.6, 90))
    out.append(starfield(131, 20, 20, 260, 110, 30, big=1))
    out.append(horizon())
    gd = "M18,276 C80,272 200,270 262,278 L262,342 L18,342Z"
    out.append(ground(gd, "#4a3444", "#100a16", 132, (18, 270, 262, 342), hatch_color=GOLD, n=200, opacity=0.22, rim="#ffb880", rim_d="M18,276 C80,272 200,270 262,278"))
    # long shadows cast away from the low sun
    out.append(f'<path d="M150,286 L60,300 L62,306 L150,292Z" fill="#05030a" opacity="0.35" filter="{blur(2)}"/>')
    out.append(bishop())
    out.append(banner())
    behind, front = horse(150, 214, 1.35, -1, light="#ffc890", light_side="right")
    out.append(behind)
    out.append(front)
    # caparison and saddle cloth
    out.append(shape("M136,206 L172,206 L176,234 L134,234Z", linear([(0, "#2a2438"), (1, "#0a080e")]), GOLD, 0.5))
    out.append(f'<path d="M136,232 L176,232" stroke="{RED}" stroke-width="1.4"/>')
    out.append(rider())
    # rider's leg in front of the horse
    out.append(limb("M156,208 L148,224 L152,240", 6.5, "#2a2838", GOLD, 0.45))
    out.append(shape("M147,238 L158,238 L160,243 L146,243Z", "#1a1824", GOLD, 0.4))
    # fallen crown
    out.append(shape("M98,300 C110,294 122,296 132,304 C120,312 106,310 98,300Z", RED_DARK, GOLD_DARK, 0.4))
    out.append(f'<g transform="rotate(-25 92 300)">{crown(92, 304, 14, 8, 3)}</g>')
    return "".join(out)
