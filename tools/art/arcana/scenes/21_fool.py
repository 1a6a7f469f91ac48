"""0. The Fool: the young wanderer strides toward the cliff's edge looking ahead
into the evening sky, a white rose held up in one hand, his bundle hanging from
the staff over his shoulder, the white dog leaping at his heels, the sun high
behind him."""

import math

from lib import *


def backdrop():
    out = []
    out.append(sun(226, 58, 17, corona=20, long_rays=30, beam_len=260, beams=0.2, seed=21))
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


def dog(x, y, lift=7):
    """Little white dog leaping up at his master's heels, facing left;
    (x, y) is the spot on the ground it has just sprung from, `lift` how
    high its hind paws are off it."""
    coat = linear([(0, "#ffffff"), (0.6, "#ece6f2"), (1, "#b8b0cc")])
    far = "#cfc8dc"
    out = [cast_shadow(x - 8, y + 1, 12, 1.6, 0.4)]
    out.append(f'<g transform="translate({x},{y - lift}) rotate(-6) scale(1.15)">')
    # tail up, wagging
    out.append(f'<path d="M10,-14 C15,-18 18,-24 17,-30" fill="none" stroke="{GOLD_DARK}" stroke-width="3.4" stroke-linecap="round"/>')
    out.append('<path d="M10,-14 C15,-18 18,-24 17,-30" fill="none" stroke="#f6f2fa" stroke-width="2.4" stroke-linecap="round"/>')
    # far legs
    out.append(limb("M7,-11 L13,-8 L18.5,-7.6", 2.4, far, GOLD_DARK, 0.4))
    out.append(limb("M-11,-24 L-19,-28 L-21,-24", 2.8, far, GOLD_DARK, 0.4))
    # body stretched in the leap
    body = "M12,-12 C13,-17 6,-22 -2,-26 C-6,-28 -10,-30 -13,-29 C-17,-27 -17,-21 -13,-19 C-8,-17 -2,-13 4,-8 C7,-6 11,-8 12,-12Z"
    out.append(shape(body, coat, GOLD_DARK, 0.5))
    out.append(shade(body, "bottom", 0.35, "#6a5a8a", 0.5))
    out.append(rim_light(body, "#ffe2b0", "right", 2, 0.9))
    # near legs
    # the hind legs stretched out behind from the spring
    out.append(limb("M8,-10 L12,-5 L17.5,-3", 2.6, "#faf8fc", GOLD_DARK, 0.4))
    out.append(f'<ellipse cx="18.4" cy="-2.8" rx="1.9" ry="0.9" fill="#faf8fc" stroke="{GOLD_DARK}" stroke-width="0.35" transform="rotate(20 18.4 -2.8)"/>')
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


def white_rose(x, y, s, rot=0):
    """A half-open white rose seen from the side: the outer petals cupping a
    tight spiral heart, the green sepals curling down under it; (x, y) is
    where the flower sits on its stem."""
    petal = linear([(0, "#ffffff"), (0.6, "#f4eef6"), (1, "#bcb2cc")])
    line = "#8a7e9a"
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    # sepals
    out.append(f'<path d="M-0.6,0 C-2.6,0.4 -3.6,1.6 -4,2.8 C-2.8,1.8 -1.6,1.4 -0.2,1.2Z M0.6,0 C2.6,0.4 3.6,1.6 4,2.8 C2.8,1.8 1.6,1.4 0.2,1.2Z" fill="{LEAF}" stroke="{GREEN_DARK}" stroke-width="0.2"/>')
    # the back petals, then the cup
    out.append(f'<path d="M-3.6,-4.2 C-4.6,-6.4 -2.4,-8 0,-7.4 C2.4,-8 4.6,-6.4 3.6,-4.2Z" fill="#d8d0e4" stroke="{line}" stroke-width="0.22"/>')
    cup = "M-4,-4.6 C-4.6,-2 -3,0.2 0,0.4 C3,0.2 4.6,-2 4,-4.6 C2.6,-3.4 1,-3.6 0,-4.4 C-1,-3.6 -2.6,-3.4 -4,-4.6Z"
    out.append(f'<path d="{cup}" fill="{petal}" stroke="{line}" stroke-width="0.22"/>')
    out.append(f'<path d="M-2.2,-6.6 C-1.2,-5 1.2,-5 2.2,-6.6 C1.4,-4.4 -1.4,-4.4 -2.2,-6.6Z" fill="#fbf8fc" stroke="{line}" stroke-width="0.2"/>')
    out.append(f'<path d="M-1.4,-5.2 C-0.6,-6.4 1,-6 0.8,-5" fill="none" stroke="{line}" stroke-width="0.22"/>')
    out.append('<path d="M-3.6,-3.6 C-3,-1.4 -1.6,-0.4 0,-0.2 M3.8,-3.8 C3.4,-1.6 2.2,-0.6 0.6,-0.2" fill="none" stroke="#a89cba" stroke-width="0.25" opacity="0.7"/>')
    out.append('<path d="M1.6,-3.4 C2.6,-2.8 3.2,-1.8 3.2,-0.8" fill="none" stroke="#ffe6b8" stroke-width="0.6" opacity="0.8"/>')
    out.append("</g>")
    return "".join(out)


def doublet_wheel(x, y, r):
    """One of the gold rings embroidered on the doublet: a little wheel with a
    hub and six spokes."""
    out = [f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="{GOLD}" stroke-width="{f(r * 0.22)}"/>']
    sp = []
    for k in range(6):
        a = math.radians(k * 60 + 15)
        sp.append(f"M{f(x + r * 0.3 * math.cos(a))},{f(y + r * 0.3 * math.sin(a))} L{f(x + r * 0.9 * math.cos(a))},{f(y + r * 0.9 * math.sin(a))}")
    out.append(f'<path d="{" ".join(sp)}" stroke="{GOLD}" stroke-width="{f(r * 0.12)}" opacity="0.9"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.28)}" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


# the wanderer's pose: head, base of the neck, pelvis; light from the sun on the right
HX, HY, HH = 146.5, 129, 18
N = (149, 143)
P = (153, 188)
LV = (0.8, -0.6)
WARM = "#ffd8a8"
# the staff rests on his near shoulder and points up and back at about 35 degrees
STAFF_ROT = 145.0
GRIP = (152.5, 151.5)


def staff_and_bundle():
    ux, uy = -math.cos(math.radians(STAFF_ROT)), -math.sin(math.radians(STAFF_ROT))
    a = (GRIP[0] - ux * 9, GRIP[1] - uy * 9)
    b = (GRIP[0] + ux * 80, GRIP[1] + uy * 80)
    out = [limb(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}", 2.2, linear([(0, "#c89058"), (1, "#6a4424")], 0, 0, 1, 0), GOLD_DEEP, 0.4)]
    out.append(f'<path d="M{f(a[0] + 0.4)},{f(a[1] - 0.6)} L{f(b[0] + 0.4)},{f(b[1] - 0.6)}" stroke="#ffd8a0" stroke-width="0.5" opacity="0.6"/>')
    # the bundle hangs from the end of the staff, its knot over the tip
    tx, ty = b[0] - ux * 2, b[1] - uy * 2
    bundle = radial([(0, "#d8a0f0"), (0.55, "#7a3aa0"), (1, "#2a1048")], 0.66, 0.34, 0.75)
    bx, by = tx + 1.5, ty + 4
    bd = (f"M{f(bx - 2.4)},{f(by)} C{f(bx - 10)},{f(by + 3)} {f(bx - 12)},{f(by + 16)} {f(bx - 5)},{f(by + 21)} "
          f"C{f(bx)},{f(by + 24)} {f(bx + 8)},{f(by + 23)} {f(bx + 11)},{f(by + 17)} C{f(bx + 13)},{f(by + 9)} {f(bx + 8)},{f(by + 2)} {f(bx + 2.4)},{f(by)}Z")
    out.append(shape(bd, bundle, GOLD_DARK, 0.55))
    out.append(shade(bd, "left", 0.4, "#1a0830", 0.5))
    out.append(drape(f"M{f(bx - 1)},{f(by + 2)} C{f(bx - 4)},{f(by + 8)} {f(bx - 5)},{f(by + 14)} {f(bx - 3)},{f(by + 20)} "
                     f"M{f(bx + 2)},{f(by + 2)} C{f(bx + 5)},{f(by + 8)} {f(bx + 6)},{f(by + 14)} {f(bx + 5)},{f(by + 20)}",
                     "#200838", "#f0c8ff", 1.2, 0.5))
    out.append(f'<circle cx="{f(bx + 1)}" cy="{f(by + 13)}" r="2.6" fill="none" stroke="{GOLD}" stroke-width="0.5"/>')
    out.append(rim_light(bd, "#fff0c0", "right", 2.2, 0.9))
    # the knot and its two ears over the staff
    out.append(f'<path d="M{f(bx - 2.6)},{f(by + 0.4)} C{f(bx - 6)},{f(by - 4)} {f(bx - 3)},{f(by - 7)} {f(bx - 0.6)},{f(by - 2)} '
               f'M{f(bx + 2.4)},{f(by + 0.4)} C{f(bx + 6.5)},{f(by - 2)} {f(bx + 6)},{f(by - 6)} {f(bx + 1)},{f(by - 2.4)}" '
               f'fill="#8a4ab0" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="2.8" ry="1.8" fill="#6a2a90" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<path d="M{f(bx - 2.6)},{f(by)} L{f(bx + 2.6)},{f(by)}" stroke="{GOLD}" stroke-width="0.6"/>')
    return "".join(out)


def cloak():
    """The short red cloak streaming back from his shoulders in the wind of his walk."""
    red = cloth("#ff8070", "#c8303a", "#5a1020", "d")
    cl = "M158,142 C168,144 178,154 184,170 C188,182 194,196 204,206 C194,212 182,212 174,208 C170,196 164,182 160,170 C157,160 155,150 158,142Z"
    out = [shape(cl, red, GOLD_DARK, 0.5)]
    out.append(drape("M166,152 C174,170 180,188 192,204 M162,164 C166,182 170,196 178,208", "#3a0810", "#ffb0a0", 1.6, 0.55))
    out.append(rim_light(cl, WARM, "right", 2.4, 0.9))
    return "".join(out)


def boot_cuff(ankle, length, rot, fill, toe=-1):
    """The turned-down top of a boot, in the same frame foot_shaped() draws the boot in."""
    k = length
    d = "M-0.2,-0.6 C-0.1,-0.54 0.1,-0.54 0.2,-0.6 L0.19,-0.42 C0.1,-0.36 -0.1,-0.36 -0.19,-0.42Z"
    return (f'<g transform="translate({f(ankle[0])},{f(ankle[1])}) rotate({f(rot * toe)}) scale({f(k * toe)},{f(k)})">'
            f'<path d="{d}" fill="{fill}" stroke="{GOLD_DARK}" stroke-width="{f(0.4 / k)}"/>'
            f'<path d="M-0.18,-0.57 C-0.1,-0.52 0.1,-0.52 0.18,-0.57" fill="none" stroke="#fff4c0" stroke-width="{f(0.5 / k)}" opacity="0.8"/></g>')


def legs():
    hose = linear([(0, "#fffaf0"), (1, "#cfc4b0")], 0, 0, 1, 0)
    hose_far = linear([(0, "#e8e0d0"), (1, "#a89e8c")], 0, 0, 1, 0)
    boot = linear([(0, "#ffe48a"), (0.55, "#e8b038"), (1, "#9a6414")])
    boot_far = linear([(0, "#f0c860"), (0.6, "#c08a28"), (1, "#7a4a10")])
    out = []
    # the back leg pushing off: knee bent, heel up, only the toes on the rock
    out.append(cast_shadow(173, 264.6, 6, 1.1, 0.55))
    out.append(leg((157, 191), (168, 224), (180, 253.6), 9.2, hose_far, GOLD_DARK, 0.45, LV, toe=-1, foot="boot", foot_len=13,
                   foot_fill=boot_far, foot_rot=40, dark="#4a3a2a", k_dark=0.42))
    out.append(boot_cuff((180, 253.6), 13, 40, boot_far))
    # the front leg reaching out toward the edge, the heel about to land
    out.append(cast_shadow(121, 265.6, 9, 1.3, 0.6))
    out.append(leg((147, 191), (138, 225), (126, 259.6), 9.6, hose, GOLD_DARK, 0.45, LV, toe=-1, foot="boot", foot_len=13.5,
                   foot_fill=boot, foot_rot=-8, dark="#4a3a2a", k_dark=0.3, rim=WARM))
    out.append(boot_cuff((126, 259.6), 13.5, -8, boot))
    return "".join(out)


def doublet():
    """The dark blue doublet: a fitted body with a waist, a belt, and a skirt
    that flares and swings back with the stride; gold wheels embroidered over it."""
    tun = linear([(0, "#4a6ad8"), (0.55, "#22308a"), (1, "#0e1444")], 0, 0, 1, 0)
    out = []
    # the skirt: from the waist it flares over the hips; the front edge is
    # pressed back against the leading thigh, the back flies out behind
    # the hem runs from the front corner, pressed against the leading thigh,
    # round the back, lifted and thrown out behind by the stride; dagged in points
    f0, f1, f2 = (134.5, 204.5), (156, 213), (185, 197)
    hem = []
    n = 11
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * f0[0] + 2 * t * (1 - t) * f1[0] + t * t * f2[0]
        y = (1 - t) ** 2 * f0[1] + 2 * t * (1 - t) * f1[1] + t * t * f2[1]
        hem.append((x, y + (2.6 if i % 2 else 0)))
    hem_d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in hem)
    sk = f"M142.5,175.6 C140.6,184 137.8,194 {f(f0[0])},{f(f0[1])} " + hem_d[1:].replace("M", "L") + " C178,190 168,182 164,175Z"
    sk = sk.replace(f"{f(f0[0])},{f(f0[1])} {f(f0[0])},{f(f0[1])}", f"{f(f0[0])},{f(f0[1])} L{f(f0[0])},{f(f0[1])}")
    out.append(shape(sk, tun, GOLD_DARK, 0.6))
    c = clip(f'<path d="{sk}"/>')
    out.append(f'<g clip-path="{c}">')
    out.append(drape("M146,180 C143,190 140,198 138,206 M151,181 C151,192 151,202 152,212 M157,181 C161,191 165,200 168,210 "
                     "M161,180 C168,188 174,194 181,200", "#060a2a", "#8aa8ff", 1.7, 0.55))
    for x, y in ((141, 199), (150, 190), (156, 202), (165, 192), (175, 198)):
        out.append(doublet_wheel(x, y, 2.8))
    out.append("</g>")
    out.append(shade(sk, "bottom", 0.3, "#02041a", 0.4))
    out.append(rim_light(sk, WARM, "right", 2.4, 0.8))
    out.append(f'<path d="{hem_d}" fill="none" stroke="{GOLD}" stroke-width="0.7"/>')
    # the fitted body
    t, j = torso(N, P, 12, tun, ww=7.6, hw=9.4, turn=-0.35, line=GOLD_DARK, lw=0.6, light=LV, dark="#060c30", k_dark=0.5,
                 rim=WARM, cut=0.72)
    out.append(t)
    cb = clip(f'<path d="{torso_frame(N, P, 12, 7.6, 9.4, False, -0.35)[0]}"/>')
    ck = clip(f'<rect x="100" y="120" width="100" height="{f(N[1] + 0.72 * 45.2 - 120)}"/>')
    out.append(f'<g clip-path="{cb}"><g clip-path="{ck}">')
    for x, y in ((145, 156), (156, 152), (150, 168), (140, 166)):
        out.append(doublet_wheel(x, y, 2.8))
    out.append(drape("M141,150 C139,160 140,168 142,176 M158,158 C157,166 158,172 160,176", "#060a2a", "#8aa8ff", 1.4, 0.4))
    out.append("</g></g>")
    # the belt at the waist, slanting with the hips, a gold buckle in front
    bl = "M142,173.4 C148,175.8 157,175.6 164.6,172.4 L164.8,176.4 C157,179.6 148,179.8 141.6,177.4Z"
    out.append(shape(bl, linear([(0, "#8a5a30"), (1, "#3a2010")]), GOLD_DEEP, 0.4))
    out.append(f'<path d="M142.4,174.2 C148,176.4 157,176.2 164.4,173.2" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.4" opacity="0.7"/>')
    out.append(f'<rect x="144.6" y="174.2" width="4.4" height="4.6" rx="0.8" fill="none" stroke="{GOLD}" stroke-width="0.9"/>')
    out.append(f'<path d="M146.8,174.6 L146.8,178.4" stroke="{GOLD_LIGHT}" stroke-width="0.4"/>')
    # a small pouch at the hip
    out.append(shape("M158,177.6 C157.4,181 158,184 161,184.4 C163.6,184.6 164.6,182 164,177.4Z", linear([(0, "#b07a48"), (1, "#4a2a14")]), GOLD_DEEP, 0.4))
    return "".join(out), j


def fool():
    out = []
    sleeve = linear([(0, "#5a7ae8"), (0.55, "#26369a"), (1, "#0e1444")], 0, 0, 1, 0)
    out.append(cloak())
    out.append(legs())
    # the far arm reaches forward, the white rose held up at his chest
    rwrist = (125.5, 158.5)
    (gx, gy), _ = grip_point(rwrist, 90, 1.05)
    out.append(arm((141, 148), (136, 171), rwrist, 5.6, light=LV, sleeve=sleeve, sleeve_to=0.9, sleeve_k=1.22,
                   cuff=GOLD, sleeve_light="#8aa8ff", hand_=False, dark="#4a1e22"))
    out.append(f'<path d="M{f(gx)},{f(gy + 6)} C{f(gx + 0.4)},{f(gy)} {f(gx - 0.6)},{f(gy - 6)} {f(gx - 1)},{f(gy - 11)}" stroke="{GREEN_DARK}" stroke-width="0.9" fill="none"/>')
    out.append(leaf(gx - 0.6, gy - 7, 4.2, 1.7, -125, LEAF, GREEN_DARK))
    out.append(glow(gx - 1, gy - 14, 8, "#ffffff", 0.35))
    out.append(white_rose(gx - 1, gy - 11, 0.95, -6))
    out.append(hand_shaped(rwrist[0], rwrist[1], 90, 1.05, "grip", mirror=True))
    d, j = doublet()
    out.append(d)
    # head, looking ahead to the evening sky
    out.append(neck_shaped((HX, HY), HH, N, 5.8, light=LV))
    out.append(f'<path d="M143,143.4 C146,146 152,146 155,143" fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
    out.append(f'<g transform="rotate(-7 {HX} {HY})">')
    out.append(hair_back(HX, HY, HH, "bob", HAIR_BLOND))
    out.append(face(HX, HY, HH, "left", "open", jaw="narrow", nose="short", eye="round"))
    out.append(hair_front(HX, HY, HH, "fringe", HAIR_BLOND, "left"))
    # cap with a laurel wreath and a red feather
    hx, hy = HX, HY
    cap = f"M{hx-9},{hy-6} C{hx-8},{hy-16} {hx+8},{hy-16} {hx+9},{hy-6} C{hx+4},{hy-8} {hx-4},{hy-8} {hx-9},{hy-6}Z"
    out.append(shape(cap, linear([(0, "#6ac08a"), (1, "#2a6a4a")]), GOLD_DARK, 0.4))
    for k in range(5):
        out.append(leaf(hx - 7 + k * 3.4, hy - 7, 3.4, 1.3, -70 + k * 30, "#8ad08a", GREEN_DARK))
    out.append(f'<path d="M{hx+4},{hy-12} C{hx+14},{hy-24} {hx+26},{hy-26} {hx+32},{hy-21} C{hx+24},{hy-19} {hx+14},{hy-15} {hx+6},{hy-10}Z" fill="{linear([(0, "#ff6a5a"), (1, RED_DARK)])}" stroke="{RED_DARK}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx+6},{hy-11} C{hx+14},{hy-19} {hx+22},{hy-22} {hx+30},{hy-21}" fill="none" stroke="#ffc0b0" stroke-width="0.4"/>')
    out.append("</g>")
    # the near arm: elbow down at his side, the forearm up across the chest,
    # the fist round the staff that lies over his shoulder
    wrist = (GRIP[0] + 6.2 * 1.1 * math.sin(math.radians(STAFF_ROT)), GRIP[1] - 6.2 * 1.1 * math.cos(math.radians(STAFF_ROT)))
    out.append(arm((160.5, 149), (173, 168), wrist, 6.0, light=LV, sleeve=sleeve, sleeve_to=0.9, sleeve_k=1.22,
                   cuff=GOLD, sleeve_light="#8aa8ff", hand_=False, rim=WARM))
    out.append(staff_and_bundle())
    out.append(hand_shaped(wrist[0], wrist[1], STAFF_ROT, 1.1, "grip"))
    return "".join(out)


def scene():
    out = [sky("#0a0c30", "#4a3a86", "#f0b090", 18, 250, 0.5)]
    out.append(horizon_glow(250, "#ffb890", 0.5, 90))
    out.append(starfield(211, 20, 20, 170, 120, 40, big=2))
    out.append(backdrop())
    out.append(cloud(22, 104, 84, 13, ("#ffc8c8", "#b07ab0", "#4a3676"), GOLD, 1, 5, light="#ffe0c8", lx=0.7))
    out.append(cloud(176, 130, 88, 11, ("#ffd8c0", "#c088b0", "#5a3a7a"), GOLD, 0.95, 6, light="#fff0d0", lx=0.2))
    out.append(cliff())
    out.append(cast_shadow(150, 265, 30, 2.4, 0.45))
    out.append(fool())
    out.append(dog(212, 265, 6))
    return "".join(out)
