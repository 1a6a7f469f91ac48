"""XIII. Death: the skeleton knight in black armour on the white horse, the
black banner with the white rose; before him a bishop at prayer, a maiden
kneeling with her face turned away, a child kneeling with flowers held up to
him, the king's crown fallen in the dust; the sun rising between two towers
beyond the river, a small boat sailing on it."""
import math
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
    out.append(boat(73, 268.6))
    return "".join(out)


def boat(x, y):
    """A small sailing boat far off on the river, dark against the bright
    water, the low sun on the right catching the edge of its sail and hull.
    (x, y) is the middle of the waterline."""
    out = []
    # its reflection and the wake trailing behind it
    out.append(f'<path d="M{f(x - 5)},{f(y + 0.9)} L{f(x + 5)},{f(y + 0.9)} L{f(x + 2.5)},{f(y + 4.5)} L{f(x - 2.5)},{f(y + 4.5)}Z" fill="#2a1a34" opacity="0.35" filter="{blur(0.6)}"/>')
    out.append(f'<path d="M{f(x - 6)},{f(y + 0.4)} C{f(x - 9)},{f(y + 0.9)} {f(x - 12)},{f(y + 1.1)} {f(x - 15)},{f(y + 1)}" fill="none" stroke="#ffe8c0" stroke-width="0.5" opacity="0.7"/>')
    # the hull, raised at bow and stern
    hull = linear([(0, "#3a2c48"), (1, "#120c1a")], 0, 0, 0, 1)
    hd = (f"M{f(x - 6.4)},{f(y - 2.6)} C{f(x - 3)},{f(y - 1.6)} {f(x + 3)},{f(y - 1.6)} {f(x + 6.4)},{f(y - 2.8)} "
          f"C{f(x + 5.2)},{f(y - 0.6)} {f(x + 3.6)},{f(y + 0.4)} {f(x + 2)},{f(y + 0.4)} L{f(x - 2)},{f(y + 0.4)} "
          f"C{f(x - 3.8)},{f(y + 0.4)} {f(x - 5.4)},{f(y - 0.6)} {f(x - 6.4)},{f(y - 2.6)}Z")
    out.append(f'<path d="{hd}" fill="{hull}" stroke="#0a0610" stroke-width="0.3"/>')
    out.append(f'<path d="M{f(x + 1.5)},{f(y - 1.75)} C{f(x + 3.5)},{f(y - 1.9)} {f(x + 5)},{f(y - 2.3)} {f(x + 6.3)},{f(y - 2.8)}" fill="none" stroke="#ffc890" stroke-width="0.45" opacity="0.9"/>')
    # the mast and a small sail swelling toward the sun
    out.append(f'<path d="M{f(x - 0.6)},{f(y - 1.8)} L{f(x - 0.6)},{f(y - 12.5)}" stroke="#1a1224" stroke-width="0.5"/>')
    sail = linear([(0, "#2a1e3a"), (0.65, "#5a3a4a"), (1, "#e8a070")], 0, 0, 1, 0)
    sd = (f"M{f(x - 0.3)},{f(y - 12)} C{f(x + 2.6)},{f(y - 9.5)} {f(x + 4.4)},{f(y - 6)} {f(x + 4.6)},{f(y - 3)} "
          f"L{f(x - 0.3)},{f(y - 3)}Z")
    out.append(f'<path d="{sd}" fill="{sail}" stroke="#120c1a" stroke-width="0.25"/>')
    out.append(f'<path d="M{f(x - 0.1)},{f(y - 11.6)} C{f(x + 2.6)},{f(y - 9.3)} {f(x + 4.3)},{f(y - 6)} {f(x + 4.5)},{f(y - 3.2)}" fill="none" stroke="#ffd8a0" stroke-width="0.4" opacity="0.85"/>')
    # the boatman in the stern, a dark hooded shape
    out.append(f'<path d="M{f(x - 4.6)},{f(y - 2.2)} L{f(x - 4.4)},{f(y - 5.4)} C{f(x - 4.2)},{f(y - 6.8)} {f(x - 2.8)},{f(y - 6.8)} {f(x - 2.6)},{f(y - 5.4)} L{f(x - 2.4)},{f(y - 2.2)}Z" fill="#140e1c"/>')
    out.append(f'<path d="M{f(x - 2.6)},{f(y - 6.2)} C{f(x - 2.4)},{f(y - 5.2)} {f(x - 2.4)},{f(y - 4)} {f(x - 2.5)},{f(y - 2.4)}" fill="none" stroke="#ffc890" stroke-width="0.3" opacity="0.8"/>')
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
    light = (0.8, -0.5)
    gaunt = linear([(0, "#6a6680"), (0.5, "#2a2838"), (1, "#0c0b12")], 0, 0, 1, 0)
    # the arm holding the reins, forward over the horse's neck
    out.append(arm((147, 171), (138, 186), (128, 189), 6.2, fill=gaunt, line=GOLD, light=light, hand_pose="grip",
                   hand_s=1.3, hand_rot=-10, hand_fill=linear([(0, "#f0ece0"), (1, "#a8a090")], 0, 0, 1, 0), dark="#000000"))
    out.append(f'<path d="M124,196 C108,200 90,204 77,205" fill="none" stroke="{RED}" stroke-width="0.9"/>')
    # the arm holding the banner's staff
    (gx, gy), _ = grip_point((166, 184), -90, 1.3)
    out.append(arm((161, 170), (168, 186), (166, 184), 6.2, fill=gaunt, line=GOLD, light=light, hand_=False, dark="#000000"))
    out.append(hand_shaped(166, 184, -90, 1.3, "grip", fill=linear([(0, "#f0ece0"), (1, "#a8a090")], 0, 0, 1, 0)))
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
    # the hands raised together in prayer toward the rider
    sl = linear([(0, "#ffe49a"), (0.55, "#d4a040"), (1, "#7a5220")], 0, 0, 1, 0)
    out.append(arm((x - 4, hy + 13), (x + 2, hy + 27), (x + 10, hy + 22), 4.4, light=(0.8, -0.5), sleeve=sl, sleeve_to=0.8,
                   sleeve_k=1.3, sleeve_line=GOLD_DEEP, hand_pose="open", hand_s=1.0, hand_rot=-150, hand_mirror=True))
    out.append(arm((x + 5, hy + 13), (x + 9, hy + 27), (x + 11, hy + 22), 4.4, light=(0.8, -0.5), sleeve=sl, sleeve_to=0.8,
                   sleeve_k=1.3, sleeve_line=GOLD_DEEP, hand_pose="open", hand_s=1.0, hand_rot=-160))
    out.append(face(x, hy, 14, "right", "open", blush=False, age=0.8, jaw="broad", nose="long", eye="heavy"))
    out.append(shape(f"M{x-6},{hy-5} C{x-6},{hy-12} {x-2},{hy-18} {x},{hy-19} C{x+2},{hy-18} {x+6},{hy-12} {x+6},{hy-5}Z", "#f8f2e0", GOLD_DARK, 0.4))
    out.append(f'<rect x="{x-0.4}" y="{hy-17}" width="0.8" height="11" fill="{GOLD}"/>')
    return "".join(out)


def maiden():
    """Kneeling in a white dress with a wreath in her hair, her body turned
    from the rider and her face averted, a hand raised to her breast."""
    out = []
    hx, hy, hh = 94, 250, 13
    N, P = (96, 261), (99, 287)
    light = (0.8, -0.5)
    dress = linear([(0, "#ffffff"), (0.5, "#ece4f2"), (1, "#9a8cb4")], 74, 0, 116, 0, user=True)
    out.append(hair_back(hx + 1, hy, hh, "long", HAIR_BLOND, 1.4))
    out.append(cast_shadow(96, 303, 24, 2.4, 0.55))
    # the skirt spread over her knees on the ground, the heels under it behind
    sk = ("M90,282 C84,286 78,292 74,300 C72,303 76,305 82,305 C92,306 104,306 114,304 C118,303 118,298 114,294 "
          "C110,290 106,284 104,280Z")
    out.append(foot_shaped((112, 301), 1, 9, 70, 1.0, "bare"))
    t, j = torso(N, P, 8.6, dress, female=True, turn=-0.45, line=GOLD_DARK, lw=0.45, light=light, dark="#3a2a5a", k_dark=0.4)
    out.append(shape(sk, dress, GOLD_DARK, 0.45))
    out.append(drape("M88,288 C84,294 80,298 78,303 M96,288 C95,294 94,299 94,304 M104,288 C106,294 109,298 112,302", "#4a3a6a", "#ffffff", 1.1, 0.5))
    out.append(rim_light(sk, "#ffc890", "right", 2, 0.85))
    out.append(t)
    out.append(f'<path d="M92,279.6 C96,281 100,281 104,279.6" fill="none" stroke="{GOLD}" stroke-width="0.8"/>')
    out.append(arm(j["sr"], (108, 272), (100, 268), 3.8, fill=None, light=light, rim="#ffc890", sleeve=dress, sleeve_to=0.6,
                   sleeve_k=1.3, hand_pose="open", hand_s=0.95, hand_rot=120, hand_mirror=True))
    out.append(neck_shaped((hx, hy), hh, N, 4.2, light=light))
    out.append(f'<g transform="rotate(-16 {hx} {hy + 6})">')
    out.append(face(hx, hy, hh, "left", "closed", jaw="narrow", nose="short"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND, "left"))
    for k in range(6):
        a = math.radians(200 + k * 26)
        out.append(rose(hx + 6 * math.cos(a), hy - 1.5 + 5.6 * math.sin(a), 1.5, "#ffe0e6", GOLD, ROSE, rot=k * 30))
    out.append("</g>")
    return "".join(out)


def child():
    """A small child kneeling on one knee, looking up at the rider and holding
    up a posy of flowers to him."""
    out = []
    hx, hy, hh = 130, 289.4, 13.6
    N, P = (130, 298), (129, 316)
    light = (0.8, -0.5)
    tunic = linear([(0, "#f8e08a"), (0.5, "#d8a83a"), (1, "#7a5418")], 118, 0, 142, 0, user=True)
    sk = linear([(0, "#fff0e0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    out.append(cast_shadow(132, 330, 16, 2, 0.55))
    # the kneeling leg behind, the other knee up in front
    out.append(leg((126, 316), (119, 328), (110, 329), 6.6, sk, SKIN_LINE, 0.4, light, toe=-1, foot="bare", foot_len=7,
                   foot_rot=60, knee_mark=False))
    out.append(leg((132, 316), (140, 318), (140, 329), 7, sk, SKIN_LINE, 0.4, light, toe=1, foot="bare", foot_len=7.6,
                   knee_mark=False, rim="#ffc890"))
    t, j = torso(N, P, 7.2, tunic, line=GOLD_DARK, lw=0.45, light=light, dark="#3a2008", k_dark=0.4, ww=6.2, hw=7)
    out.append(t)
    out.append(shape("M122,312 C126,314 134,314 137,312 L138,320 C133,322 125,322 121,320Z", tunic, GOLD_DARK, 0.4))
    # both arms raised, the hands holding the posy up to the rider
    for sh, el, wr, rot, mir in ((j["sl"], (128, 306), (140, 296), -160, False), (j["sr"], (141, 305), (143, 296), -170, True)):
        out.append(arm(sh, el, wr, 3.9, fill=sk, light=light, rim="#ffc890", hand_pose="grip", hand_s=0.85, hand_rot=rot,
                       hand_mirror=mir))
    for k, (dx, dy) in enumerate(((-2, -6), (1, -8), (4, -6), (0, -4.5), (3, -3.5))):
        out.append(f'<path d="M142,294 L{142 + dx * 0.6},{294 + dy * 0.7}" stroke="{GREEN}" stroke-width="0.5"/>')
        out.append(rose(142 + dx, 294 + dy, 1.5, ("#ffffff", "#ffd0dc", "#ffe27a")[k % 3], GOLD, ROSE, rot=k * 40))
    out.append(neck_shaped((hx, hy), hh, N, 4, light=light))
    out.append(hair_back(hx, hy, hh, "short", HAIR_BLOND))
    out.append(f'<g transform="rotate(-14 {hx} {hy + 4})">')
    out.append(face(hx, hy, hh, "right", "open", child=True))
    out.append(hair_front(hx, hy, hh, "soft", HAIR_BLOND, "right"))
    out.append("</g>")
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
    # the rider's leg in front of the horse, the foot in the stirrup
    gaunt = linear([(0, "#6a6680"), (0.5, "#2a2838"), (1, "#0c0b12")], 0, 0, 1, 0)
    out.append(f'<path d="M150,226 L149,242" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    out.append(leg((158, 207), (146, 224), (151, 240), 9.5, gaunt, GOLD, 0.45, (0.8, -0.5), toe=-1, foot="boot", foot_len=11,
                   foot_fill=linear([(0, "#4a4660"), (1, "#0c0b12")]), foot_rot=10, dark="#000000", knee_mark=False))
    out.append(f'<path d="M143,244.6 L154,244.6" stroke="{GOLD}" stroke-width="1.2"/>')
    # the king's crown and red mantle fallen in the dust
    out.append(shape("M178,314 C192,306 212,308 228,316 C214,326 192,324 178,314Z", linear([(0, "#d8404a"), (1, RED_DARK)]), GOLD_DARK, 0.4))
    out.append(folds("M186,314 C196,312 206,313 218,317", "#ff9a90", 0.5, 0.5))
    out.append(f'<g transform="rotate(-25 176 314)">{crown(176, 318, 14, 8, 3)}</g>')
    out.append(maiden())
    out.append(f'<g transform="translate(-2,-7)">{child()}</g>')
    return "".join(out)
