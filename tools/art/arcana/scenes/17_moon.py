"""XVIII. The Moon: the moon with a sleeping face pours down drops of light;
a dog and a wolf howl at it, a crayfish climbs out of the pool, and the path
runs between two towers toward the hills."""
import math

from lib import *


def moon():
    cx, cy = 140, 84
    out = [glow(cx, cy, 170, "#7a90e0", 0.3), glow(cx, cy, 80, "#e8eeff", 0.45)]
    out.append(light_beams(cx, cy, 30, 250, "#dfe6ff", 0.12, seed=17, width=(2, 6)))
    # faint halo ring of the moon
    out.append(f'<circle cx="{cx}" cy="{cy}" r="58" fill="none" stroke="#cfd8ff" stroke-width="5" opacity="0.12" filter="{blur(3)}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="58" fill="none" stroke="#e8eeff" stroke-width="0.5" opacity="0.35"/>')
    rays_ = []
    for k in range(32):
        a = k * 360 / 32
        r1 = 47 if k % 2 == 0 else 41
        rad = math.radians(a)
        rays_.append((k, f'M{f(cx + 33*math.cos(rad - 0.06))},{f(cy + 33*math.sin(rad - 0.06))} L{f(cx + r1*math.cos(rad))},{f(cy + r1*math.sin(rad))} L{f(cx + 33*math.cos(rad + 0.06))},{f(cy + 33*math.sin(rad + 0.06))}Z'))
    body = "".join(f'<path d="{d}"/>' for k, d in rays_)
    out.append(f'<g fill="#e8eeff" filter="{blur(2)}" opacity="0.8">{body}</g>')
    for k, d in rays_:
        out.append(f'<path d="{d}" fill="{GOLD_LIGHT if k % 2 == 0 else "#c8d4f0"}" opacity="0.95"/>')
    out.append(glow(cx, cy, 44, "#fffbe8", 0.8, core=0.65))
    out.append(f'<circle cx="{cx}" cy="{cy}" r="32" fill="{radial([(0, "#fffdf2"), (0.6, "#f6ecc4"), (1, "#d8c078")], 0.4, 0.4, 0.7)}" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    # soft maria on the face of the moon
    for mx, my, mr in ((150, 74, 6), (156, 92, 4.5), (146, 102, 3.5), (160, 82, 3)):
        out.append(f'<circle cx="{mx}" cy="{my}" r="{mr}" fill="#c8b888" opacity="0.3" filter="{blur(1)}"/>')
    # the crescent with a sleeping profile
    out.append('<path d="M146,56 C124,60 114,76 116,92 C118,106 130,114 146,112 C136,106 132,98 132,90 L128,88 L132,85 C132,82 130,80 131,78 L134,76 C134,68 138,60 146,56Z" fill="#b8b0e0" opacity="0.55"/>')
    out.append(f'<path d="M130,78.5 Q132.5,80.5 135,79.4" fill="none" stroke="{INK}" stroke-width="0.7" stroke-linecap="round"/>')
    out.append(f'<path d="M130,79.6 l-0.4,1 M132,80.4 l-0.2,1.1 M134,80.2 l0.1,1.1" stroke="{INK}" stroke-width="0.35"/>')
    out.append('<path d="M130,93 Q132,94.4 134,93" fill="none" stroke="#8a4a5a" stroke-width="0.8"/>')
    # falling drops of light (yods)
    drops = []
    for x, y in ((90, 142), (108, 130), (124, 148), (156, 146), (172, 132), (190, 144), (100, 166), (180, 168), (140, 160), (120, 178), (160, 182), (84, 124), (196, 122), (140, 134), (112, 198), (168, 200)):
        drops.append(f'<path d="M{x},{y-4.4} C{x+2.6},{y} {x+1.8},{y+3.2} {x},{y+3.2} C{x-1.8},{y+3.2} {x-2.6},{y} {x},{y-4.4}Z"/>')
    out.append(f'<g fill="#ffe9a0" filter="{blur(1.8)}">{"".join(drops)}</g><g fill="{GOLD_LIGHT}" stroke="#fff8e0" stroke-width="0.3">{"".join(drops)}</g>')
    return "".join(out)


def tower(x, flip):
    st = linear([(0, "#c8c0e0"), (0.45, "#7a729a"), (1, "#2a2448")], 0, 0, 1, 0) if flip < 0 else linear([(0, "#2a2448"), (0.55, "#7a729a"), (1, "#c8c0e0")], 0, 0, 1, 0)
    wall = f"M{x-12},258 L{x-10},140 L{x+10},140 L{x+12},258Z"
    out = [shape(wall, st, GOLD_DARK, 0.6)]
    c = clip(f'<path d="{wall}"/>')
    bricks = []
    for k in range(13):
        y = 146 + k * 9
        bricks.append(f'<rect x="{x-13}" y="{y}" width="26" height="0.6" fill="#1a1430" opacity="0.45"/>')
        off = 0 if k % 2 else 5
        for j in range(3):
            bricks.append(f'<rect x="{x-10 + off + j*10}" y="{y}" width="0.6" height="9" fill="#1a1430" opacity="0.35"/>')
    out.append(f'<g clip-path="{c}">{"".join(bricks)}</g>')
    out.append(texture(wall, x, x - 12, 140, x + 12, 258, 50, "#ffffff", "#000000", 0.16))
    out.append(rim_light(wall, "#e8eeff", "right" if flip < 0 else "left", 2.4, 0.9))
    out.append(shape(f"M{x-13},140 L{x+13},140 L{x+13},132 L{x-13},132Z", st, GOLD_DARK, 0.5))
    for j in range(4):
        out.append(f'<rect x="{x-13 + j*7}" y="127" width="4" height="5" fill="#8a84a8" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.append(glow(x, 157, 16, FLAME_LIGHT, 0.55))
    out.append(f'<path d="M{x-2.6},163 L{x-2.6},154 C{x-2.6},150.5 {x+2.6},150.5 {x+2.6},154 L{x+2.6},163Z" fill="{FLAME_LIGHT}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    return "".join(out)


def _howl_head(wolf, coat, ear, line):
    """Head in profile facing +x, back of the skull at the origin, mouth open."""
    out = []
    d = ("M0,0 C-0.5,-5 3.5,-7.5 8,-6.4 C11,-5.6 14,-4.6 18.4,-3.2 C20,-2.7 20,-1.2 18.8,-0.8 L12,0.6 "
         "L17.2,2.6 C17.8,3.2 17.2,3.9 16,3.6 L9,3.4 C5,5 0.4,4.4 0,0Z")
    out.append('<path d="M12,0.6 L18.6,-0.9 L17,2.5Z" fill="#6a1a28"/>')
    out.append(shape(d, coat, line, 0.45))
    out.append(shade(d, "bottom", 0.3, "#1a1430", 0.6))
    out.append(rim_light(d, "#f0f4ff", "top", 1.6, 0.95))
    out.append(f'<ellipse cx="18.9" cy="-2.1" rx="1.2" ry="0.9" fill="{INK}"/>')
    out.append(f'<path d="M6,-3.4 q1.3,0.8 2.6,0" fill="none" stroke="{INK}" stroke-width="0.6" stroke-linecap="round"/>')
    # ears laid back in the howl
    ed = "M3,-4.6 L-3.4,-9.6 L-0.4,-3Z" if wolf else "M3.4,-4.4 C0,-7 -3,-7 -4.4,-5 C-2.4,-3.6 0,-2.6 2,-2Z"
    out.append(shape(ed, ear, line, 0.4))
    if wolf:
        out.append(f'<path d="M1,2.8 l-2,2.6 l2.6,-0.8 l-0.4,2.4 l2.2,-2 M5,4 l-0.6,2.6 l1.8,-1.6" fill="{coat}" stroke="{line}" stroke-width="0.3"/>')
    return "".join(out)


def canine(x, y, facing, coat, ear, far, wolf=False, s=1.3):
    """Dog or wolf sitting back on its haunches, head thrown up to howl at
    the moon; (x, y) is the ground under its front paws."""
    line = "#4a4060" if wolf else GOLD_DARK
    out = [cast_shadow(x - facing * 6 * s, y + 1, 20 * s, 2.2, 0.5)]
    out.append(f'<g transform="translate({x},{y}) scale({facing * s},{s})">')
    # tail curled round on the ground
    out.append(f'<path d="M-16,-3 C-24,-3 -28,2 -22,3 C-16,4 -10,2 -6,1" fill="none" stroke="{line}" stroke-width="{4.6 if wolf else 3.6}" stroke-linecap="round"/>')
    out.append(f'<path d="M-16,-3 C-24,-3 -28,2 -22,3 C-16,4 -10,2 -6,1" fill="none" stroke="{coat}" stroke-width="{3.6 if wolf else 2.6}" stroke-linecap="round"/>')
    # far foreleg
    out.append(taper([(6, -22), (7, -10), (8, -1)], [4.2, 3.2, 3.2], far, line, 0.4, None, None, None))
    # seated body: haunch on the ground, chest rising to the neck
    body = "M-18,0 C-22,-10 -18,-20 -10,-24 C-5,-27 -1,-32 1,-38 L10,-40 C11,-32 12,-24 11,-14 L12,0Z"
    out.append(shape(body, coat, line, 0.5))
    out.append(shade(body, "left", 0.35, "#1a1430", 0.6))
    out.append(rim_light(body, "#eef2ff", "right", 2.2, 0.9))
    out.append(f'<path d="M-14,-6 C-12,-14 -6,-17 -1,-15" fill="none" stroke="{line}" stroke-width="0.5" opacity="0.8"/>')
    if wolf:
        for k in range(6):
            out.append(f'<path d="M{f(2 + k*1.4)},{f(-36 + k*4)} l3,1.4 l-2.6,1" fill="none" stroke="#2a2838" stroke-width="0.45" opacity="0.8"/>')
        out.append('<path d="M-12,-22 l-2,-2 M-8,-25 l-1.6,-2.4 M-16,-14 l-2.4,-1" stroke="#2a2838" stroke-width="0.5" opacity="0.7"/>')
    # near foreleg
    out.append(taper([(8, -24), (9, -12), (10, -1)], [5, 3.6, 3.6], coat, line, 0.45, "#eef2ff", "right", "left", 0.2))
    out.append(f'<ellipse cx="11.4" cy="-0.6" rx="3" ry="1.2" fill="{coat}" stroke="{line}" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="-12" cy="-0.8" rx="4" ry="1.4" fill="{coat}" stroke="{line}" stroke-width="0.4"/>')
    # neck stretched up, head thrown back
    out.append(taper([(3, -32), (5, -40), (7, -46)], [11, 8.4, 7], coat, line, 0.45, "#eef2ff", "right", "left", 0.2))
    out.append(f'<g transform="translate(4,-46) rotate(-58)">{_howl_head(wolf, coat, ear, line)}</g>')
    if not wolf:
        out.append(f'<path d="M2.6,-41 C5,-39 8,-39 10,-41" fill="none" stroke="{RED}" stroke-width="1.4" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def crayfish(cx, cy):
    body = linear([(0, "#ff9a7a"), (0.6, "#c8503a"), (1, "#6a1a1a")])
    out = [glow(cx, cy, 22, "#9ad0ff", 0.3)]
    for k in range(5):
        out.append(f'<ellipse cx="{cx}" cy="{cy + 2 + k*3.4}" rx="{5.2 - k*0.7}" ry="2.3" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    out.append(f'<path d="M{cx-4},{cy+19} L{cx},{cy+17} L{cx+4},{cy+19} L{cx},{cy+22}Z" fill="#c8503a" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy-5}" rx="6" ry="6.5" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.45"/>')
    out.append(f'<path d="M{cx-3},{cy-8} Q{cx},{cy-10} {cx+3},{cy-8}" fill="none" stroke="#ffd0b0" stroke-width="0.5" opacity="0.8"/>')
    for sg in (-1, 1):
        out.append(f'<path d="M{cx+sg*4},{cy-8} C{cx+sg*8},{cy-13} {cx+sg*10},{cy-15} {cx+sg*9},{cy-20}" fill="none" stroke="#c8503a" stroke-width="2"/>')
        out.append(f'<path d="M{cx+sg*9},{cy-19} C{cx+sg*6},{cy-22} {cx+sg*7},{cy-27} {cx+sg*10},{cy-27} L{cx+sg*10},{cy-23} L{cx+sg*12.5},{cy-26} C{cx+sg*13},{cy-22} {cx+sg*12},{cy-19} {cx+sg*9},{cy-19}Z" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
        for k in range(3):
            out.append(f'<path d="M{cx+sg*5},{cy-2+k*3} l{sg*5},{1+k} l{sg*1.5},2" fill="none" stroke="#a84a3a" stroke-width="0.7"/>')
        out.append(f'<path d="M{cx+sg*2},{cy-10} C{cx+sg*4},{cy-20} {cx+sg*8},{cy-28} {cx+sg*14},{cy-32}" fill="none" stroke="#a84a3a" stroke-width="0.4"/>')
        out.append(f'<circle cx="{cx+sg*2.2}" cy="{cy-9.6}" r="0.8" fill="{INK}"/>')
    return "".join(out)


def scene():
    out = [sky("#02030e", "#121a48", "#34407e", 18, 260, 0.5)]
    out.append(starfield(171, 20, 20, 260, 200, 60, big=1))
    out.append(moon())
    out.append(mountains(214, [(104, 26), (156, 32), (204, 22)], linear([(0, "#6a7ab8"), (1, "#20284e")]), GOLD, "#eef2ff",
                         seed=17, spread=1.6, light="#dfe8ff", mist="#4a5a98"))
    gd = "M18,214 C80,208 200,208 262,214 L262,342 L18,342Z"
    out.append(ground(gd, "#2e5450", "#08141a", 172, (18, 208, 262, 342), n=200, opacity=0.2,
                      rim="#cfe0ff", rim_d="M18,214 C80,208 200,208 262,214"))
    # moonlight pooling on the meadow
    out.append(glow_ellipse(140, 240, 110, 30, "#9ab0e8", 0.25))
    # winding path
    pd = "M122,302 C116,280 150,268 146,254 C142,240 128,232 136,222 C140,216 142,214 140,212 L142,212 C146,216 144,224 142,230 C138,238 154,248 156,258 C160,276 138,286 156,302Z"
    out.append(f'<path d="{pd}" fill="{linear([(0, "#e8e0c0"), (1, "#b8a880")])}" opacity="0.85"/>')
    out.append(f'<path d="{pd}" fill="#fff8e0" opacity="0.35" filter="{blur(2)}"/>')
    out.append(tower(40, 1))
    out.append(tower(240, -1))
    out.append(canine(88, 272, 1, linear([(0, "#fffaf0"), (1, "#d8cdb8")]), "#e8dcc8", "#b8ae9c"))
    out.append(canine(192, 272, -1, linear([(0, "#9a9ab4"), (1, "#4a4a62")]), "#5a5a70", "#3a3a4e", wolf=True))
    # pool and the crayfish
    pool = "M18,296 C70,286 210,286 262,296 L262,342 L18,342Z"
    out.append(shape(pool, linear([(0, "#4a7ac0"), (0.5, "#1e3a80"), (1, "#0a1440")]), WATER_LIGHT, 0.6))
    c = clip(f'<path d="{pool}"/>')
    refl = [f'<ellipse cx="140" cy="312" rx="60" ry="10" fill="#cfe0ff" opacity="0.25" filter="{blur(4)}"/>']
    for x, y, w in ((30, 306, 30), (200, 310, 40), (60, 322, 40), (180, 326, 30), (110, 316, 24), (150, 334, 36), (90, 334, 20)):
        refl.append(f'<rect x="{x}" y="{y}" width="{w}" height="0.8" rx="0.4" fill="#e8f0ff" opacity="0.6"/>')
    out.append(f'<g clip-path="{c}">{"".join(refl)}</g>')
    out.append('<path d="M18,296 C70,286 210,286 262,296" fill="none" stroke="#e8f0ff" stroke-width="0.8" opacity="0.8"/>')
    out.append(crayfish(140, 308))
    return "".join(out)
