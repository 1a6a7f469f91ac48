"""XVI. The Tower: lightning splits the tower on its crag, the crown is thrown
from its top, fire bursts from the windows and two people fall among
twenty-two flames shaped like yods."""

from lib import *

TX0, TX1 = 116, 164      # tower walls at the foot
TOP = 122                # the parapet


def storm():
    out = []
    # cold light where the bolt tears the clouds
    out.append(glow(46, 40, 90, "#7aa8ff", 0.35))
    tones = ("#7a6e9e", "#3a2e58", "#140e24")
    out.append(cloud(-6, 58, 130, 16, tones, "#a8b8e8", 1, 21, light="#cfe0ff", lx=-0.6, glow_=0.3))
    out.append(cloud(150, 50, 130, 17, tones, "#a8b8e8", 1, 22, light="#ffc890", lx=-0.8, glow_=0.25))
    out.append(cloud(84, 40, 90, 12, ("#5a4e7e", "#2a2046", "#120c20"), "#8a84c0", 0.9, 23, light="#ffb070", glow_=0.2))
    return "".join(out)


def tower():
    out = []
    wall = f"M{TX0},300 L{TX0+3},{TOP} L{TX1-3},{TOP} L{TX1},300Z"
    st = linear([(0, "#8c7c96"), (0.35, "#5e4e6c"), (0.75, "#3a2c48"), (1, "#1c1426")], 0, 0, 1, 0)
    out.append(glow(140, 150, 120, "#ff7a30", 0.32))
    out.append(shape(wall, st, GOLD_DARK, 0.7))
    c = clip(f'<path d="{wall}"/>')
    bricks = []
    for k in range(19):
        y = TOP + 6 + k * 9.4
        bricks.append(f'<rect x="{TX0-2}" y="{f(y)}" width="{TX1-TX0+4}" height="0.7" fill="#120a18" opacity="0.55"/>')
        bricks.append(f'<rect x="{TX0-2}" y="{f(y+0.7)}" width="{TX1-TX0+4}" height="0.4" fill="#c8b0c8" opacity="0.18"/>')
        off = 0 if k % 2 else 6.5
        for j in range(5):
            bricks.append(f'<rect x="{f(TX0 + 1 + off + j*12.5)}" y="{f(y)}" width="0.7" height="9.4" fill="#120a18" opacity="0.45"/>')
    out.append(f'<g clip-path="{c}">{"".join(bricks)}</g>')
    out.append(texture(wall, 161, TX0, TOP, TX1, 300, 140, "#ffffff", "#000000", 0.18))
    # warm light of the fire on the right wall, cold light of the bolt on the left
    out.append(f'<path d="{wall}" fill="{linear([(0, "#ff9a40", 0), (0.6, "#ff9a40", 0), (1, "#ff7a2a", 0.35)], 0, 0, 1, 0)}"/>')
    out.append(rim_light(wall, "#bcd8ff", "left", 3, 0.8))
    # gold string courses
    for y in (176, 236):
        out.append(f'<rect x="{TX0+1}" y="{y}" width="{TX1-TX0-2}" height="3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    # parapet, broken on the struck side
    par = (f"M{TX0-3},{TOP} L{TX1+3},{TOP} L{TX1+3},{TOP-9} L{TX1-3},{TOP-9} L{TX1-3},{TOP-15} L{TX1-10},{TOP-15} L{TX1-10},{TOP-9} "
           f"L{TX1-17},{TOP-9} L{TX1-17},{TOP-15} L{TX1-24},{TOP-15} L{TX1-24},{TOP-9} L{TX1-30},{TOP-10} L{TX1-34},{TOP-6} L{TX0+6},{TOP-4} L{TX0+2},{TOP-11} L{TX0-3},{TOP-9}Z")
    out.append(shape(par, st, GOLD_DARK, 0.6))
    out.append(f'<rect x="{TX0-3}" y="{TOP-1}" width="{TX1-TX0+6}" height="2.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the crack from the strike, glowing
    crack = f"M{TX0+18},{TOP-4} L{TX0+23},{TOP+16} L{TX0+17},{TOP+34} L{TX0+26},{TOP+56} L{TX0+20},{TOP+80} L{TX0+24},{TOP+96}"
    out.append(f'<path d="{crack}" fill="none" stroke="#ff8a30" stroke-width="3" opacity="0.6" filter="{blur(1.5)}"/>')
    out.append(f'<path d="{crack}" fill="none" stroke="#1a0a0e" stroke-width="1.8" stroke-linejoin="bevel"/>')
    out.append(f'<path d="{crack}" fill="none" stroke="{FLAME_LIGHT}" stroke-width="0.6" stroke-linejoin="bevel"/>')
    # windows with fire bursting out
    for x, y, h, s in ((128, 160, 30, 31), (153, 206, 27, 32), (127, 254, 24, 33)):
        out.append(glow(x, y, 26, "#ff8a30", 0.55))
        out.append(f'<path d="M{x-5},{y+7} L{x-5},{y-4} C{x-5},{y-10} {x+5},{y-10} {x+5},{y-4} L{x+5},{y+7}Z" fill="#2a0a08" stroke="{GOLD_DARK}" stroke-width="0.5"/>')
        out.append(fire(x + 1, y + 6, 8, h, s, 4, lean=0.12, glow_scale=0.9))
    # door
    out.append(f'<path d="M134,300 L134,282 C134,274 146,274 146,282 L146,300Z" fill="#150a10" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    out.append(glow(140, 292, 10, "#ff8a30", 0.35))
    # the crown of fire on top
    out.append(fire(140, TOP - 4, 26, 78, 7, 7, lean=0.08, glow_scale=1.2))
    # broken merlons standing in the blaze
    for mx, mh in ((TX0 - 3, 12), (TX1 - 4, 16), (TX1 - 15, 9)):
        out.append(shape(f"M{mx},{TOP} L{mx},{TOP-mh} L{mx+3},{TOP-mh-1} L{mx+7},{TOP-mh+2} L{mx+7},{TOP}Z", st, GOLD_DARK, 0.5))
        out.append(f'<rect x="{mx}" y="{TOP-mh}" width="7" height="1.2" fill="{FLAME_LIGHT}" opacity="0.8"/>')
    out.append(f'<rect x="{TX0-3}" y="{TOP-1}" width="{TX1-TX0+6}" height="2.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(embers(151, 100, 40, 190, 110, 26, rmax=1.2))
    return "".join(out)


def faller(x, y, rot, robe, cape, hair, crowned=False, seed=1):
    """A falling figure drawn upright (head up) and turned; the cape streams
    toward the feet, the arms fling out, one leg bent."""
    out = [f'<g transform="translate({x},{y}) rotate({rot})">']
    lv = (-0.5, -0.85)
    sk = linear([(0, "#fbe6d0"), (0.55, SKIN), (1, SKIN_SHADE)], 0, 0, 1, 0)
    hose = linear([(0, "#e8e0f0"), (0.5, "#a8a0c0"), (1, "#4a4260")], 0, 0, 1, 0)
    # cape streaming away from the head
    out.append(shape("M-7,-2 C-14,8 -18,24 -22,40 C-14,36 -10,42 -4,38 C0,44 6,40 10,44 C10,28 9,12 7,-2Z", cape, GOLD_DARK, 0.5))
    out.append(drape("M-10,10 C-13,20 -16,30 -18,38 M0,8 C0,18 -1,28 -3,36", "#2a0a10", "#ffb0a0", 1.4, 0.5))
    _, j = torso_frame((0, -1.5), (0, 23), 8.2)
    # legs: one straight, one kicked up and bent at the knee
    out.append(leg(j["hl"], (-5, 35), (-3, 47), 6.2, hose, GOLD_DARK, 0.45, lv, toe=1, foot="shoe", foot_len=8,
                   foot_fill="#5a3a2a", foot_rot=30, knee_mark=False))
    out.append(leg(j["hr"], (10, 32), (19, 40), 6.2, hose, GOLD_DARK, 0.45, lv, toe=1, foot="shoe", foot_len=8,
                   foot_fill="#5a3a2a", foot_rot=-40, knee_mark=False))
    # the tunic, belted
    t, j = torso((0, -1.5), (0, 23), 8.2, robe, line=GOLD_DARK, lw=0.5, light=lv, dark="#1a0a20", k_dark=0.45)
    out.append(t)
    out.append(f'<path d="M-6,12 C-2,13 2,13 6,12" fill="none" stroke="{GOLD}" stroke-width="1.6"/>')
    # arms flung out, hands open
    out.append(arm(j["sl"], (-14, -6), (-20, -16), 3.8, fill=sk, light=lv, sleeve=robe, sleeve_to=0.3, sleeve_k=1.25,
                   hand_pose="open", hand_s=0.95))
    out.append(arm(j["sr"], (15, -3), (23, -11), 3.8, fill=sk, light=lv, sleeve=robe, sleeve_to=0.3, sleeve_k=1.25,
                   hand_pose="open", hand_s=0.95, hand_mirror=True))
    # head
    out.append(neck_shaped((0, -11), 13, (0, -1.5), 4.2, light=lv))
    out.append(hair_back(0, -11, 13, "bob", hair))
    # caught in terror: the eyes wide; the king with the heavier jaw
    out.append(face(0, -11, 13, "front", "open", eye="round", jaw="square" if crowned else "narrow", nose="long" if crowned else "straight"))
    out.append('<ellipse cx="0" cy="-5.6" rx="1.2" ry="0.9" fill="#5a1a20"/>')
    out.append(hair_front(0, -11, 13, "fringe", hair))
    if crowned:
        out.append(crown(0, -17, 9, 4.5, 3))
    out.append("</g>")
    return "".join(out)


def crag():
    out = []
    d = ("M18,342 L18,312 L36,300 L52,304 L70,292 L88,298 L104,286 L120,292 L160,292 L176,286 L192,296 L210,290 "
         "L226,300 L244,296 L262,306 L262,342Z")
    out.append(ground(d, "#4a3448", "#0e0812", 171, (18, 284, 262, 342), hatch_color="#000", n=180, opacity=0.28))
    # facets lit by the fire
    for fd, op in (("M70,292 L80,318 L64,330 M104,286 L110,310 L96,326 M176,286 L170,312 L184,330 M210,290 L220,318 M36,300 L44,322", 0.7),):
        out.append(f'<path d="{fd}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="{op}"/>')
    rim = "M18,312 L36,300 L52,304 L70,292 L88,298 L104,286 L120,292 L160,292 L176,286 L192,296 L210,290 L226,300 L244,296 L262,306"
    out.append(f'<path d="{rim}" fill="none" stroke="#ff9a50" stroke-width="2.4" opacity="0.35" filter="{blur(1.4)}"/>')
    out.append(f'<path d="{rim}" fill="none" stroke="#ffbf80" stroke-width="0.7" opacity="0.8"/>')
    return "".join(out)


def scene():
    out = [sky("#06040e", "#241432", "#5a2230", 18, 300, 0.5)]
    out.append(horizon_glow(300, "#ff7a3a", 0.45, 110))
    out.append(starfield(151, 20, 60, 260, 200, 26, big=0))
    # the flash lights the whole sky for an instant
    out.append(glow(60, 60, 150, "#6a8ae8", 0.18))
    out.append(storm())
    # distant ridges
    out.append('<path d="M18,290 L40,276 L60,282 L84,268 L104,278 L120,272 L160,272 L186,262 L206,274 L230,266 L262,280 L262,300 L18,300Z" fill="#1e1226" opacity="0.9"/>')
    out.append('<path d="M18,290 L40,276 L60,282 L84,268 L104,278 L120,272 M160,272 L186,262 L206,274 L230,266 L262,280" fill="none" stroke="#c86a5a" stroke-width="0.6" opacity="0.6"/>')
    out.append(crag())
    out.append(tower())
    out.append(bolt(26, 22, 134, 110, seed=9, width=2.2, branches=4))
    # the crown thrown off, burning gold
    out.append(f'<g transform="rotate(24 198 96)">{glow(198, 94, 22, "#ffd870", 0.55)}{crown(198, 100, 26, 14, 4)}</g>')
    out.append(sparkle(206, 84, 5, "#ffffff", 0.9))
    avoid = lambda x, y: TX0 - 6 < x < TX1 + 6 and y > 100
    out.append(debris(152, 30, 110, 250, 290, 16, avoid))
    out.append(faller(74, 190, 155, cloth("#e05a5a", "#a8283a", "#4a1020"), cloth("#ff8a7a", "#c0303a", "#5a1020"), HAIR_DARK, True, 1))
    out.append(faller(210, 228, -150, cloth("#6a9ae8", "#2f5ab8", "#14286a"), cloth("#7ab0ff", "#2c4eb0", "#101c5a"), HAIR_BLOND, False, 2))
    out.append(embers(153, 30, 120, 250, 300, 30, avoid=avoid))
    out.append(yods())
    return "".join(out)


# the twenty-two yods falling on either side of the tower, placed by hand in
# the open sky clear of the tower, the bolt, the crown and the two figures:
# (x, y, tilt in degrees)
YODS = (
    # left of the tower
    (31, 76, -14), (57, 86, 10), (100, 100, -8), (30, 110, 16), (67, 120, -12), (95, 131, 12),
    (26, 143, -6), (104, 154, 8), (25, 190, 14), (43, 240, -10), (74, 264, 6),
    # right of the tower
    (237, 70, 12), (252, 98, -10), (226, 119, 8), (196, 125, -14), (249, 137, 6), (178, 147, -6),
    (217, 152, 14), (190, 172, -10), (254, 240, 10), (229, 272, -8), (188, 266, 12),
)


def yods():
    """Flames shaped like the letter yod, a round head with a short tail
    curling back from it, falling head first; golden, each with its glow."""
    assert len(YODS) == 22
    d = ("M-2.1,0 C-2.1,-1.1 -1.5,-1.8 -0.9,-2.1 C-0.5,-3.2 -0.4,-4.6 -0.9,-5.8 C-1.1,-6.4 -1.4,-6.9 -1.8,-7.3 "
         "C-0.2,-6.9 1.0,-5.6 1.2,-3.9 C1.3,-3.1 1.3,-2.5 1.4,-1.6 C1.9,-1.2 2.1,-0.6 2.1,0 "
         "C2.1,1.2 1.2,2.1 0,2.1 C-1.2,2.1 -2.1,1.2 -2.1,0Z")
    fill = radial([(0, "#fff2c0"), (0.3, "#ffe08a"), (0.75, "#f0b43a"), (1, "#c8801c")], 0.4, 0.74, 0.75)
    halo_, body, glint = [], [], []
    for x, y, a in YODS:
        t = f'transform="translate({x},{y}) rotate({a})"'
        halo_.append(f'<path d="{d}" {t}/>')
        body.append(f'<path d="{d}" {t}/>')
        glint.append(f'<ellipse cx="-0.7" cy="-0.6" rx="0.55" ry="0.75" {t}/>')
    return (f'<g fill="#ffa030" opacity="0.85" filter="{blur(1.6)}">{"".join(halo_)}</g>'
            f'<g fill="{fill}" stroke="#a8661a" stroke-width="0.3">{"".join(body)}</g>'
            f'<g fill="#ffffff" opacity="0.6">{"".join(glint)}</g>')
