"""0. The Fool: the young wanderer steps toward the cliff's edge with his face
to the sky, a white rose in one hand, his bundle on a staff over his shoulder,
the little white dog leaping at his heels, the sun high behind him."""
import math

from lib import *


def backdrop():
    out = []
    out.append(sun(214, 74, 18, corona=20, long_rays=30, beam_len=260, beams=0.2, seed=21))
    # far ranges, lit from the sun on the right
    out.append(mountains(238, [(40, 70), (100, 52), (168, 88), (236, 66)], linear([(0, "#b6a8dc"), (1, "#4a3c7c")]), GOLD,
                         "#fff4ee", seed=21, spread=0.8, lit_side=1, light="#ffd8b0", mist="#e8b0b0"))
    out.append(mist(18, 222, 262, 270, "#f0c0c0", 0.55, 21, 5))
    # valley far below, lost in haze
    out.append(f'<path d="M18,262 C60,256 90,262 120,258 L262,252 L262,342 L18,342Z" fill="{linear([(0, "#9a7aa8"), (0.4, "#5a4680"), (1, "#1e1838")])}"/>')
    out.append(mist(18, 250, 262, 320, "#d8b0d0", 0.45, 22, 4))
    return "".join(out)


def cliff():
    d = "M262,262 L104,266 C96,268 92,272 90,278 L96,290 L88,300 L94,316 L86,330 L90,342 L262,342Z"
    out = [ground(d, "#7a5a7a", "#140c1c", 211, (86, 260, 262, 342), hatch_color="#000", n=200, opacity=0.25)]
    # the lit top of the cliff
    top = "M104,266 L262,262 L262,272 C220,272 160,274 110,276Z"
    out.append(f'<path d="{top}" fill="{linear([(0, "#f0c8a0"), (1, "#a8788a")])}" opacity="0.75"/>')
    out.append('<path d="M90,278 C92,272 96,268 104,266 L262,262" fill="none" stroke="#ffe0b0" stroke-width="0.9" opacity="0.9"/>')
    out.append(shade(d, "left", 0.55, "#0a0612", 0.35))
    out.append(f'<path d="M112,280 L124,300 L118,320 M160,278 L170,296 L164,312 M210,280 L204,304 L214,326 M96,290 L106,296 M94,316 L104,318" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="0.8"/>')
    out.append('<path d="M113,281 L125,300 M161,279 L171,296 M211,281 L205,304" fill="none" stroke="#ffd0a0" stroke-width="0.4" opacity="0.5" transform="translate(1,0)"/>')
    out.append(grass_tufts(21, 120, 260, 266, 22, LEAF, 5))
    for x in (150, 172, 190, 236, 250):
        out.append(glow(x, 263, 3, "#ffe08a", 0.6) + f'<circle cx="{x}" cy="263" r="1.2" fill="#fff0b0"/>')
    return "".join(out)


def dog(x, y):
    """Little white dog leaping up at his master's heels, facing left;
    (x, y) is where its hind paws leave the ground."""
    coat = linear([(0, "#ffffff"), (0.6, "#ece6f2"), (1, "#b8b0cc")])
    far = "#cfc8dc"
    out = [f'<g transform="translate({x},{y}) scale(1.15)">']
    out.append(cast_shadow(0, 1, 10, 1.6, 0.45))
    # tail up, wagging
    out.append(f'<path d="M10,-14 C15,-18 18,-24 17,-30" fill="none" stroke="{GOLD_DARK}" stroke-width="3.4" stroke-linecap="round"/>')
    out.append('<path d="M10,-14 C15,-18 18,-24 17,-30" fill="none" stroke="#f6f2fa" stroke-width="2.4" stroke-linecap="round"/>')
    # far legs
    out.append(limb("M7,-11 L12,-5 L10.5,-0.5", 2.4, far, GOLD_DARK, 0.4))
    out.append(limb("M-11,-24 L-19,-28 L-21,-24", 2.8, far, GOLD_DARK, 0.4))
    # body stretched in the leap
    body = "M12,-12 C13,-17 6,-22 -2,-26 C-6,-28 -10,-30 -13,-29 C-17,-27 -17,-21 -13,-19 C-8,-17 -2,-13 4,-8 C7,-6 11,-8 12,-12Z"
    out.append(shape(body, coat, GOLD_DARK, 0.5))
    out.append(shade(body, "bottom", 0.35, "#6a5a8a", 0.5))
    out.append(rim_light(body, "#ffe2b0", "right", 2, 0.9))
    # near legs
    out.append(limb("M8,-10 L3.5,-5.5 L5,-0.6", 2.6, "#faf8fc", GOLD_DARK, 0.4))
    out.append(f'<ellipse cx="3.6" cy="-0.3" rx="2" ry="0.9" fill="#faf8fc" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    out.append(limb("M-12,-22 L-20,-22 L-22,-18", 3.2, "#faf8fc", GOLD_DARK, 0.4))
    # head raised toward him, mouth open
    head = "M-12,-27 C-12,-33 -14,-38 -18,-39 C-21,-40 -24,-38 -27,-38 C-29,-37 -29,-35 -27,-34.6 L-23,-34 C-21,-32 -19,-30 -17,-26Z"
    out.append(shape(head, coat, GOLD_DARK, 0.5))
    out.append(f'<path d="M-27,-34.6 L-22.6,-33.2 L-21,-31.6" fill="none" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append('<path d="M-26.4,-34.2 L-22.8,-33.4 L-22.6,-32.4Z" fill="#c84a5a"/>')
    out.append(f'<circle cx="-28.2" cy="-37.2" r="0.9" fill="{INK}"/>')
    out.append(f'<circle cx="-20.6" cy="-36.6" r="0.85" fill="{INK}"/><circle cx="-20.3" cy="-36.9" r="0.25" fill="#fff"/>')
    # ear flying back
    out.append(shape("M-16,-38 C-12,-40 -9,-38 -8,-35 C-11,-35 -13,-35 -15,-34.5Z", "#e4dcec", GOLD_DARK, 0.4))
    out.append(f'<path d="M-12.6,-27.6 C-14.6,-29.4 -16.6,-30.4 -18.4,-30.4" fill="none" stroke="{RED}" stroke-width="1.3" stroke-linecap="round"/>')
    out.append(f'<circle cx="-16" cy="-29" r="0.7" fill="{GOLD_LIGHT}"/>')
    out.append("</g>")
    return "".join(out)


def fool():
    out = []
    hx, hy, hh = 148, 126, 18
    warm = "#ffd8a8"
    # staff over the shoulder with the bundle
    out.append(limb("M140,180 L206,98", 2.0, "#9a6a40", GOLD_DEEP, 0.4))
    out.append(f'<path d="M202,102 C208,98 212,106 208,108" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    bundle = radial([(0, "#d8a0f0"), (0.55, "#7a3aa0"), (1, "#2a1048")], 0.62, 0.3, 0.75)
    bd = "M208,106 C218,104 224,114 222,124 C220,134 210,136 204,130 C198,124 200,110 208,106Z"
    out.append(shape(bd, bundle, GOLD, 0.6))
    out.append(f'<path d="M202,122 C208,126 216,126 222,120" fill="none" stroke="{GOLD}" stroke-width="0.5"/>')
    out.append(f'<path d="M206,108 C204,104 206,100 209,101 C211,102 212,105 210,107" fill="none" stroke="{GOLD}" stroke-width="0.6"/>')
    out.append(f'<circle cx="213" cy="117" r="2.4" fill="none" stroke="{GOLD}" stroke-width="0.5"/>')
    out.append(rim_light(bd, "#fff0c0", "right", 2.2, 0.9))
    # cloak streaming behind him
    red = cloth("#ff8070", "#c8303a", "#5a1020", "d")
    cl = "M156,142 C170,148 180,166 184,190 C186,200 190,208 196,214 C186,218 176,216 170,212 C166,200 160,186 156,170Z"
    out.append(shape(cl, red, GOLD_DARK, 0.5))
    out.append(drape("M162,152 C170,170 176,190 186,210 M158,164 C162,184 166,200 172,212", "#3a0810", "#ffb0a0", 1.6, 0.55))
    out.append(rim_light(cl, warm, "right", 2.4, 0.9))
    hose = linear([(0, "#fffaf0"), (1, "#cfc4b0")], 0, 0, 1, 0)
    hose_far = linear([(0, "#e8e0d0"), (1, "#a89e8c")], 0, 0, 1, 0)
    lv = (0.8, -0.6)
    shoe = linear([(0, "#ffd87a"), (0.6, "#d8a040"), (1, "#8a5a18")])
    # trailing leg, the heel lifted
    out.append(leg((158, 204), (165, 231), (173, 253), 8.6, hose_far, GOLD_DARK, 0.45, lv, toe=-1, foot="shoe", foot_len=12.5,
                   foot_fill=shoe, foot_rot=30, dark="#4a3a2a", k_dark=0.4))
    # leading leg, stepping out toward the edge
    out.append(leg((144, 204), (134, 231), (127, 255), 9, hose, GOLD_DARK, 0.45, lv, toe=-1, foot="shoe", foot_len=13,
                   foot_fill=shoe, foot_rot=-4, dark="#4a3a2a", k_dark=0.3, rim=warm))
    # tunic with rosettes and a dagged hem
    tun = linear([(0, "#4a6ad8"), (0.55, "#22308a"), (1, "#0e1444")], 0, 0, 1, 0)
    td = "M140,142 C148,138 158,140 160,144 C164,166 167,188 170,212 L166,216 L162,212 L158,216 L154,212 L150,216 L146,212 L142,216 L138,212 L134,216 L130,212 C132,188 135,166 140,142Z"
    out.append(shape(td, tun, GOLD_DARK, 0.6))
    out.append(drape("M146,186 C144,196 140,204 138,212 M156,186 C158,196 160,204 162,212", "#060a2a", "#8aa8ff", 1.6, 0.5))
    for x, y in ((146, 156), (155, 166), (143, 172), (152, 196), (141, 202), (161, 204), (150, 148)):
        out.append(f'<circle cx="{x}" cy="{y}" r="2.6" fill="none" stroke="{GOLD}" stroke-width="0.5"/><circle cx="{x}" cy="{y}" r="0.9" fill="{GOLD_LIGHT}"/>')
        for k in range(4):
            a_ = math.radians(45 + k * 90)
            out.append(f'<circle cx="{f(x + 3.6*math.cos(a_))}" cy="{f(y + 3.6*math.sin(a_))}" r="0.4" fill="{GOLD}"/>')
    out.append(f'<path d="M130,212 L134,216 L138,212 L142,216 L146,212 L150,216 L154,212 L158,216 L162,212 L166,216 L170,212" fill="none" stroke="{GOLD}" stroke-width="0.6"/>')
    out.append(rim_light(td, warm, "right", 2.6, 0.8))
    out.append(f'<rect x="134" y="180" width="33" height="3.2" fill="{gold_v()}" transform="rotate(-4 150 181)"/>')
    out.append(f'<rect x="147" y="179" width="5" height="5" rx="1" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.6" transform="rotate(-4 150 181)"/>')
    sleeve = linear([(0, "#5a7ae8"), (0.55, "#26369a"), (1, "#0e1444")], 0, 0, 1, 0)
    # arm holding the staff
    out.append(arm((155, 148), (161, 166), (141.7, 167), 5.8, light=lv, sleeve=sleeve, sleeve_to=0.9, sleeve_k=1.25,
                   cuff=GOLD, sleeve_light="#8aa8ff", hand_=False))
    out.append(hand_shaped(141.7, 167, -51, 1.1, "grip"))
    # arm lifting the white rose
    out.append(f'<path d="M114,160 C112,156 111,154 110,151" stroke="{GREEN}" stroke-width="0.8" fill="none"/>')
    out.append(leaf(111, 155, 4, 1.6, -60, LEAF))
    out.append(arm((143, 148), (129, 162), (118.9, 154.7), 5.6, light=lv, sleeve=sleeve, sleeve_to=0.9, sleeve_k=1.25,
                   cuff=GOLD, sleeve_light="#8aa8ff", hand_pose="grip", hand_s=1.1, hand_rot=70))
    out.append(glow(108, 148, 10, "#ffffff", 0.45))
    out.append(rose(108, 148, 4.6, "#ffffff", GOLD, "#9a94b0"))
    # head, tilted up to the sky
    out.append(neck_shaped((hx, hy), hh, (150, 142), 5.8, light=(0.8, -0.6)))
    out.append(f'<g transform="rotate(-14 {hx} {hy})">')
    out.append(hair_back(hx, hy, hh, "bob", HAIR_BLOND))
    out.append(face(hx, hy, hh, "left", "open", jaw="narrow", nose="short", eye="round"))
    out.append(hair_front(hx, hy, hh, "fringe", HAIR_BLOND, "left"))
    # cap with laurel and a red feather
    cap = f"M{hx-9},{hy-6} C{hx-8},{hy-16} {hx+8},{hy-16} {hx+9},{hy-6} C{hx+4},{hy-8} {hx-4},{hy-8} {hx-9},{hy-6}Z"
    out.append(shape(cap, linear([(0, "#6ac08a"), (1, "#2a6a4a")]), GOLD_DARK, 0.4))
    for k in range(5):
        out.append(leaf(hx - 7 + k * 3.4, hy - 7, 3.4, 1.3, -70 + k * 30, "#8ad08a", GREEN_DARK))
    out.append(f'<path d="M{hx+4},{hy-12} C{hx+14},{hy-24} {hx+26},{hy-26} {hx+32},{hy-21} C{hx+24},{hy-19} {hx+14},{hy-15} {hx+6},{hy-10}Z" fill="{linear([(0, "#ff6a5a"), (1, RED_DARK)])}" stroke="{RED_DARK}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx+6},{hy-11} C{hx+14},{hy-19} {hx+22},{hy-22} {hx+30},{hy-21}" fill="none" stroke="#ffc0b0" stroke-width="0.4"/>')
    out.append("</g>")
    return "".join(out)


def scene():
    out = [sky("#0a0c30", "#4a3a86", "#f0b090", 18, 250, 0.5)]
    out.append(horizon_glow(250, "#ffb890", 0.5, 90))
    out.append(starfield(211, 20, 20, 170, 120, 40, big=2))
    out.append(backdrop())
    out.append(cloud(22, 104, 84, 13, ("#ffc8c8", "#b07ab0", "#4a3676"), GOLD, 1, 5, light="#ffe0c8", lx=0.7))
    out.append(cloud(176, 130, 88, 11, ("#ffd8c0", "#c088b0", "#5a3a7a"), GOLD, 0.95, 6, light="#fff0d0", lx=0.2))
    out.append(cliff())
    out.append(cast_shadow(150, 263, 26, 2.2, 0.5))
    out.append(fool())
    out.append(dog(200, 262))
    return "".join(out)
