"""XII. The Hanged Man: hanging head down from a living tau-shaped tree by a
rope wound round his right ankle; the free leg bent behind the taut one in a
"4", the arms folded behind his back in a triangle, a calm face in a halo of
light and the hair falling toward the ground."""
import random

from lib import *

# the figure, in card coordinates (he hangs head down)
N = (139, 212)          # base of the neck
P = (139, 160)          # pelvis
HEAD = (139, 230)       # centre of the head
HH = 24                 # chin to crown: a seventh of the figure
ANKLE = (145.5, 87)     # the bound ankle
LIGHT = (0.35, 0.94)    # from the halo below, warm
SCALE = 1.3
# yellow shoes, the same warm gold as the light round his head, deepening to
# ochre in the shade
SHOE_STOPS = [(0, "#ffe9a0"), (0.45, "#f0bf44"), (0.8, "#b47a1c"), (1, "#6a4210")]
SHOE_LINE = "#5a3a0c"


def tree():
    out = []
    wood = linear([(0, "#9a6a48"), (0.45, "#6a4228"), (1, "#2a160c")], 0, 0, 1, 0)
    wood_h = linear([(0, "#b07c56"), (0.5, "#6a4228"), (1, "#2e1a10")])
    trunk = "M130,332 C133,262 132,160 133,70 L147,70 C148,160 147,262 150,332Z"
    beam = "M60,59 C96,55 184,55 220,59 C222,63 222,70 220,74 C184,71 96,71 60,74 C58,70 58,63 60,59Z"
    out.append(shape(trunk, wood, GOLD_DARK, 0.5))
    out.append(texture(trunk, 111, 130, 70, 150, 332, 90, "#e0b890", "#1a0c06", 0.35))
    out.append('<path d="M135,90 C134,150 136,250 134,320 M144,80 C145,160 143,240 146,326" fill="none" stroke="#2a140a" stroke-width="0.6" opacity="0.5"/>')
    out.append(shape(beam, wood_h, GOLD_DARK, 0.5))
    out.append(texture(beam, 112, 58, 55, 222, 75, 70, "#f0c8a0", "#1a0c06", 0.35))
    out.append('<path d="M64,64 C100,61 180,61 216,64" fill="none" stroke="#ffe6c0" stroke-width="0.8" opacity="0.55"/>')
    out.append('<path d="M64,70 C100,67 180,67 216,70" fill="none" stroke="#1a0c06" stroke-width="0.7" opacity="0.45"/>')
    # cut ends of the beam show their rings
    for x, s_ in ((60, 1), (220, -1)):
        out.append(f'<ellipse cx="{x}" cy="66.5" rx="2.6" ry="7.4" fill="#c89868" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
        out.append(f'<ellipse cx="{x}" cy="66.5" rx="1.4" ry="4.2" fill="none" stroke="#7a4a2a" stroke-width="0.4"/>')
    rnd = random.Random(12)
    for x, y, r in ((70, 57, -80), (212, 57, 80), (98, 55, -40), (182, 55, 40), (118, 56, -20), (164, 56, 20),
                    (84, 56, -60), (198, 56, 60), (131, 316, -70), (149, 322, 70), (131, 120, -60), (149, 110, 60)):
        for k in range(3):
            out.append(leaf(x + rnd.uniform(-3, 3), y + rnd.uniform(-2, 1), rnd.uniform(7, 10), 3.2, r + rnd.uniform(-30, 30),
                            linear([(0, "#8ac47a"), (1, "#3e7b5c")]), GREEN_DARK))
    # roots spreading into the ground
    out.append('<path d="M132,328 C120,333 108,336 94,338 M148,328 C160,333 172,336 188,338 M136,330 C132,336 128,340 126,342" stroke="#3a2214" stroke-width="2.6" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def halo():
    hx, hy = HEAD[0], HEAD[1] + 1
    out = [glow(hx, hy, 78, "#ffd890", 0.42)]
    out.append(light_beams(hx, hy, 30, 86, "#fff4d0", 0.28, seed=12, width=(2, 5)))
    out.append(glow(hx, hy, 34, "#fff6d0", 0.75, core=0.25))
    out.append(rays(hx, hy, 17, 36, 28, GOLD_LIGHT, 0.55, 2.2))
    out.append(bloom(f'<circle cx="{hx}" cy="{hy}" r="17.5" fill="none" stroke="#fff4d0" stroke-width="1"/>', 1.4, 0.9))
    return "".join(out)


def legs_back():
    """The free leg, bent behind the taut one: the thigh out to the side, the
    shin crossing behind the other knee, only the toes showing past it."""
    hose = linear([(0, "#f06a6a"), (0.5, "#b8323e"), (1, "#5a1220")], 0, 0, 1, 0)
    out = [leg((132.5, 158), (105, 131), (146, 123), 16, hose, GOLD_DARK, 0.5, LIGHT, toe=1, foot=None,
               dark="#2a0410", k_dark=0.45)]
    out.append(foot_shaped((146, 123), -1, 18, 200, 1.0, "shoe", linear(SHOE_STOPS), SHOE_LINE))
    return "".join(out)


def leg_taut():
    hose = linear([(0, "#f06a6a"), (0.5, "#b8323e"), (1, "#5a1220")], 0, 0, 1, 0)
    out = [leg((145.5, 160), (145.8, 123), ANKLE, 16, hose, GOLD_DARK, 0.5, LIGHT, toe=1, foot=None,
               dark="#2a0410", k_dark=0.42, rim="#ffd8a0")]
    # the bound foot, its sole to the sky, the toes relaxed
    out.append(foot_shaped((ANKLE[0] - 0.3, ANKLE[1] - 0.5), -1, 19, 196, 1.0, "shoe", linear(SHOE_STOPS, 0, 0, 1, 0), SHOE_LINE))
    return "".join(out)


def body():
    out = []
    tunic = linear([(0, "#7aa8f0"), (0.5, "#2f5ab8"), (1, "#142a6a")], 0, 0, 1, 0)
    sleeve = linear([(0, "#6a98e0"), (0.55, "#2a50a8"), (1, "#12265e")], 0, 0, 1, 0)
    hose = linear([(0, "#f06a6a"), (0.5, "#b8323e"), (1, "#5a1220")], 0, 0, 1, 0)
    # the arms, folded behind the back: each hand out of sight behind the waist
    for sh, el, wr in (((125.5, 205.5), (108.5, 190), (126, 177.5)), ((152.5, 205.5), (169.5, 190), (152, 177.5))):
        out.append(arm(sh, el, wr, 7.6, light=LIGHT, sleeve=sleeve, sleeve_to=0.95, sleeve_k=1.2, hand_=False,
                       sleeve_light="#bcd4ff"))
        # the forearm turns away into the shadow behind his back
        fade = linear([(0, "#060c30", 0.15), (1, "#060c30", 0.7)], el[0], el[1], wr[0], wr[1], user=True)
        out.append(f'<path d="{taper_path([lerp(el, wr, 0.25), lerp(el, wr, 0.6), wr], [9.4, 9.0, 8.6], True)}" fill="{fade}"/>')
        # a sharp elbow: the sleeve creases at the point of the bend
        sg = -1 if el[0] < 139 else 1
        out.append(f'<path d="M{f(el[0] + sg * 1.5)},{f(el[1] + 4.5)} L{f(el[0] - sg * 0.4)},{f(el[1])} L{f(el[0] + sg * 3.5)},{f(el[1] - 3.6)}" fill="none" stroke="#060c30" stroke-width="0.7" opacity="0.55"/>')
    # breeches up to the waist, the doublet over them down to the belt
    t, j = torso(N, P, 18, hose, line=GOLD_DARK, lw=0.6, light=LIGHT, dark="#2a0410", k_dark=0.45)
    out.append(t)
    d, _ = torso_frame(N, P, 18)
    c = clip('<rect x="0" y="180" width="280" height="60"/>')
    out.append(f'<g clip-path="{c}">{torso(N, P, 18.6, tunic, line=GOLD_DARK, lw=0.6, light=LIGHT, dark="#060c30", k_dark=0.5, rim="#ffe4b0")[0]}</g>')
    # puffed caps of the sleeves over the shoulders
    for x, sg in ((125.5, -1), (152.5, 1)):
        cap = f"M{x - sg * 4},{211} C{x + sg * 2},{212} {x + sg * 7},{208} {x + sg * 7.5},{202} C{x + sg * 7},{197} {x + sg * 3},{195} {x - sg * 2},{196}Z"
        out.append(shape(cap, sleeve, GOLD_DARK, 0.5))
        out.append(f'<path d="M{x + sg * 1},{197} C{x + sg * 4},{200} {x + sg * 4},{206} {x + sg * 1},{210}" fill="none" stroke="#060c30" stroke-width="0.6" opacity="0.5"/>')
    # the belt at the waist, the hem of the doublet just above it
    out.append(shape("M121.6,178.6 C130,181 148,181 156.4,178.6 L156.8,183 C148,185.4 130,185.4 121.2,183Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<rect x="136.5" y="179.4" width="5" height="5" rx="0.8" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append(drape("M128,188 C129,196 130,202 131,206 M150,188 C149,196 148,202 147,206 M139,188 L139,208", "#060c30", "#cfe0ff", 1.3, 0.4))
    for k in range(4):
        out.append(f'<circle cx="139" cy="{189 + k * 5.2}" r="0.9" fill="{GOLD_LIGHT}"/>')
    out.append(f'<path d="M131.5,211.4 C135,208.6 143,208.6 146.5,211.4" fill="none" stroke="{GOLD}" stroke-width="1.2"/>')
    # the breeches are puffed trunk hose: panes gathered at the belt and the thighs
    c = clip(f'<path d="{d}"/><rect x="0" y="0" width="280" height="0"/>')
    panes = []
    for k in range(-3, 4):
        x0 = 139 + k * 4.6
        panes.append(f"M{f(139 + k * 5.4)},179 C{f(x0 + k * 1.4)},172 {f(x0 + k * 1.2)},163 {f(139 + k * 3.6)},154")
    out.append(f'<g clip-path="{c}">{drape(" ".join(panes), "#3a0410", "#ff9a90", 1.6, 0.55, 0.7)}</g>')
    return "".join(out)


def head():
    hx, hy = HEAD
    out = [neck_shaped(HEAD, HH, N, 6.4, light=LIGHT)]
    s = HH / 20
    # the face and the hair on the scalp, head down
    out.append(f'<g transform="rotate(180 {hx} {hy})">')
    out.append(face(hx, hy, HH, "front", "closed", lips="#a84a52", jaw="narrow", nose="long"))
    out.append(hair_front(hx, hy, HH, "part", HAIR_BLOND))
    out.append("</g>")
    # the hair falls from the crown toward the ground in one soft mass
    hair = linear([(0, "#f4d27a"), (0.55, HAIR_BLOND), (1, "#9a6424")])
    tips = []
    n = 7
    for i in range(n + 1):
        t = i / n
        x = hx - 8.6 * s + t * 17.2 * s
        y = hy + (11.5 + 7.5 * (1 - (2 * t - 1) ** 2)) * s + (1.2 * s if i % 2 else 0)
        tips.append((x, y))
    d = f"M{f(hx - 7.8 * s)},{f(hy + 1.5 * s)} C{f(hx - 8.8 * s)},{f(hy + 5 * s)} {f(hx - 9 * s)},{f(hy + 9 * s)} {f(tips[0][0])},{f(tips[0][1])} "
    for a, b in zip(tips, tips[1:]):
        m = ((a[0] + b[0]) / 2, max(a[1], b[1]) - 2.6 * s)
        d += f"Q{f(m[0])},{f(m[1])} {f(b[0])},{f(b[1])} "
    d += (f"C{f(hx + 9 * s)},{f(hy + 9 * s)} {f(hx + 8.8 * s)},{f(hy + 5 * s)} {f(hx + 7.8 * s)},{f(hy + 1.5 * s)} "
          f"C{f(hx + 6.5 * s)},{f(hy + 6.5 * s)} {f(hx + 3 * s)},{f(hy + 7.6 * s)} {f(hx)},{f(hy + 7.8 * s)} "
          f"C{f(hx - 3 * s)},{f(hy + 7.6 * s)} {f(hx - 6.5 * s)},{f(hy + 6.5 * s)} {f(hx - 7.8 * s)},{f(hy + 1.5 * s)}Z")
    out.append(shape(d, hair, "#7a4a18", 0.45))
    strands = []
    for k in range(6):
        x = hx - 6 * s + k * 2.4 * s
        strands.append(f"M{f(x)},{f(hy + 7.5 * s)} C{f(x + 0.4 * s)},{f(hy + 11 * s)} {f(x - 0.3 * s)},{f(hy + 14 * s)} {f(x + (k - 2.5) * 0.3 * s)},{f(hy + (16 + 2 * (1 - abs(k - 2.5) / 2.5)) * s)}")
    out.append(f'<path d="{" ".join(strands)}" fill="none" stroke="#8a5a1c" stroke-width="0.45" opacity="0.7"/>')
    # the hair is a mass, not a plate: shadow in its core near the scalp and
    # a few lit strands swinging over it
    cl = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{cl}"><ellipse cx="{f(hx + 3 * s)}" cy="{f(hy + 9 * s)}" rx="{f(5 * s)}" ry="{f(3 * s)}" fill="#7a4a18" opacity="0.45" filter="{blur(1.2)}"/>'
               f'<ellipse cx="{f(hx - 5 * s)}" cy="{f(hy + 12 * s)}" rx="{f(2.4 * s)}" ry="{f(5 * s)}" fill="#fff0c0" opacity="0.45" filter="{blur(1)}"/></g>')
    lit = []
    for k, x0 in enumerate((-6.6, -4.4, -1.2, 2.2, 5.4)):
        x = hx + x0 * s
        lit.append(f"M{f(x)},{f(hy + 6.5 * s)} C{f(x - 0.6 * s)},{f(hy + 10 * s)} {f(x + 0.6 * s)},{f(hy + 13 * s)} {f(x + (0.4 if k % 2 else -0.4) * s)},{f(hy + (15.5 + 1.5 * (k % 2)) * s)}")
    out.append(f'<path d="{" ".join(lit)}" fill="none" stroke="#fff4c8" stroke-width="0.4" stroke-linecap="round" opacity="0.6"/>')
    out.append(f'<path d="M{f(hx - 3 * s)},{f(hy + 8.4 * s)} C{f(hx - 3.4 * s)},{f(hy + 12 * s)} {f(hx - 2.6 * s)},{f(hy + 15 * s)} {f(hx - 2.4 * s)},{f(hy + 17 * s)}" fill="none" stroke="#fff4c8" stroke-width="0.7" opacity="0.75"/>')
    return "".join(out)


RP = dict(w=2.1, color="#dcc48e", dark="#5a4322", light="#fff6dc")


def binding_back():
    """The standing part of the rope, from the ankle up behind the foot to the
    beam, two turns round the beam and the knot on top."""
    x, y = ANKLE
    out = [rope([(x - 2.6, y + 3), (x - 3.4, y - 4), (x - 1.6, y - 11), (x - 0.2, y - 15.5)], **RP)]
    for bx in (x - 1.0, x + 3.4):
        out.append(rope([(bx - 2, 73.5), (bx, 65.5), (bx + 2.4, 57.5)], **RP))
    out.append(f'<ellipse cx="{f(x + 5.6)}" cy="56.6" rx="3.2" ry="2.4" fill="#c8ae78" stroke="#5a4322" stroke-width="0.5"/>')
    out.append(f'<path d="M{f(x + 3.6)},56.2 C{f(x + 5.6)},58.4 {f(x + 7.2)},57.6 {f(x + 8.4)},55.8" fill="none" stroke="#5a4322" stroke-width="0.5"/>')
    out.append(rope([(x + 8, 56), (x + 12, 53), (x + 15, 54), (x + 16.5, 58)], **RP))
    return "".join(out)


def binding_front():
    """Three turns round the ankle, each bowing toward us."""
    x, y = ANKLE
    out = []
    for k in range(3):
        yy = y + 2.6 + k * 2.5
        out.append(rope([(x - 4.6, yy - 1.2), (x, yy + 0.7), (x + 4.6, yy - 1.2)], **RP))
    return "".join(out)


def scene():
    out = [sky("#060a26", "#2a2c6e", "#7a5a9a", 18, 330, 0.5)]
    out.append(horizon_glow(322, "#e8a8a0", 0.45, 90))
    out.append(starfield(121, 20, 20, 260, 300, 60, big=2, avoid=lambda x, y: 60 < y < 80))
    out.append(mountains(324, [(44, 34), (84, 22), (206, 30), (246, 40)], linear([(0, "#8a80c0"), (1, "#2a2a5a")]), GOLD, None,
                         seed=12, spread=1.4, light="#f0c8c0", mist="#6a5a90"))
    gd = "M18,322 C80,312 200,312 262,322 L262,342 L18,342Z"
    out.append(ground(gd, "#3e5a48", "#0e1a16", 122, (18, 312, 262, 342), n=80, opacity=0.2, rim="#ffe0c0",
                      rim_d="M18,322 C80,312 200,312 262,322"))
    out.append(tree())
    out.append(binding_back())
    # the figure is drawn a little small and enlarged about the bound ankle
    ax, ay = ANKLE
    fig = [halo(), legs_back(), leg_taut(), body(), binding_front(), head(),
           glow(HEAD[0], HEAD[1] - 14, 40, "#ffd890", 0.18)]
    out.append(f'<g transform="translate({ax},{ay}) scale({SCALE}) translate({-ax},{-ay})">' + "".join(fig) + "</g>")
    return "".join(out)
