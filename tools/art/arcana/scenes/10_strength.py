"""XI. Strength: a woman in white, crowned with flowers and the lemniscate,
leaning over a lion: one hand laid over its upper jaw, the other under its
chin, she gently closes its mouth."""
import math
import random

from lib import *

# the lion is drawn in its own frame, facing left, the ground at y = 100
LX, LY, LS = 126, 194, 1.08
LIGHT = (-0.75, -0.65)


def L(x, y):
    """Lion frame to card."""
    return (LX + x * LS, LY + y * LS)


def paw(x, y, w, fill, far=False):
    """A broad paw resting on the ground at y, its toes toward -x: the heel
    pad behind, four toes rounded over the front and the soft ankle above."""
    d = (f"M{f(x + w * 0.5)},{f(y)} L{f(x - w * 0.46)},{f(y)} "
         f"C{f(x - w * 0.64)},{f(y)} {f(x - w * 0.66)},{f(y - w * 0.26)} {f(x - w * 0.5)},{f(y - w * 0.3)} "
         f"C{f(x - w * 0.52)},{f(y - w * 0.46)} {f(x - w * 0.3)},{f(y - w * 0.5)} {f(x - w * 0.22)},{f(y - w * 0.42)} "
         f"C{f(x - w * 0.18)},{f(y - w * 0.56)} {f(x + w * 0.02)},{f(y - w * 0.58)} {f(x + w * 0.06)},{f(y - w * 0.46)} "
         f"C{f(x + w * 0.2)},{f(y - w * 0.56)} {f(x + w * 0.4)},{f(y - w * 0.5)} {f(x + w * 0.5)},{f(y - w * 0.36)}Z")
    line = "#4a2408"
    out = [shape(d, fill, line, 0.5)]
    # the clefts between the toes, and the light on their tops
    for k in (-0.5, -0.22, 0.06):
        out.append(f'<path d="M{f(x + w * k)},{f(y - 0.2)} C{f(x + w * k - 0.2)},{f(y - w * 0.16)} {f(x + w * k)},{f(y - w * 0.28)} {f(x + w * k + 0.2)},{f(y - w * 0.34)}" fill="none" stroke="{line}" stroke-width="0.5" opacity="0.75"/>')
    if not far:
        out.append(f'<path d="M{f(x - w * 0.58)},{f(y - w * 0.2)} C{f(x - w * 0.5)},{f(y - w * 0.36)} {f(x - w * 0.1)},{f(y - w * 0.5)} {f(x + w * 0.3)},{f(y - w * 0.44)}" fill="none" stroke="#fff0c8" stroke-width="0.6" opacity="0.55"/>')
    return "".join(out)


# how the lion's legs are modelled: a warm core shadow on the side away
# from the glow, the green of the grass thrown back into it, sunlit fur on
# the front and a bright edge where the glow grazes the limb
SCULPT_LION = dict(fit=0.98, core_off=0.24, core_w=0.44, core_op=0.55, refl="#a8b070", refl_op=0.22,
                   hi_w=0.26, hi="#ffe8b0", hi_op=0.55, edge_op=0.75)
LINE = "#4a2408"


def soft_stroke(d, color, width, opacity, sd):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round" '
            f'opacity="{f(opacity)}" filter="{blur(sd)}"/>')


def lion_leg(pts_, widths, fill, near, bumps=()):
    """One leg from the body down to the paw: the muscled forearm or thigh,
    the slimmer wrist or hock, modelled against the glow. `bumps` are round
    swellings (x, y, rx, ry) drawn with the leg: the point of the elbow, the
    hock, the heel of the paw."""
    d = taper_path(pts_, widths, True)
    out = []
    for bx, by, rx, ry in bumps:
        out.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" stroke="{LINE}" stroke-width="0.5"/>')
    out.append(shape(d, fill, LINE, 0.5))
    for bx, by, rx, ry in bumps:
        out.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="{f(rx - 0.3)}" ry="{f(ry - 0.3)}" fill="{fill}"/>')
    out.append(sculpt(pts_, widths, LIGHT, "#fff4d0" if near else "#e8a860", "#4a1c04" if near else "#2a0e02",
                      1.0 if near else 0.7, SCULPT_LION))
    return d, "".join(out)


def lion():
    """The lion's body and legs, facing left, standing square but alive: the
    near fore set a little forward and taking his weight as he lifts his head
    to her, the far fore easing behind it; the heavy shoulder and the deep
    ribcage, the belly tucking up to the flank, the round haunch. The glow is
    above and in front of him: it lights the shoulder, the front of the legs
    and the line of the back, and leaves his underside in shade."""
    out = []
    coat = linear([(0, "#f0b864"), (0.3, "#dc9846"), (0.72, "#a65e26"), (1, "#6a3210")], 0, 22, 0, 76, user=True)
    leg_near = linear([(0, "#e8a452"), (0.55, "#cc8236"), (1, "#94501c")], 0, 40, 0, 100, user=True)
    leg_far = linear([(0, "#a8642a"), (1, "#5a2a0c")], 0, 44, 0, 100, user=True)
    line = LINE
    g = [f'<g transform="translate({LX},{LY}) scale({LS})">']
    # the tail, calm: it hangs from the rump close behind the haunch and
    # curls a little at the hock, with its dark tuft
    tail = "M106,36 C113,40 116,50 115,62 C114,72 112,80 115,86"
    g.append(f'<path d="{tail}" fill="none" stroke="{line}" stroke-width="4.2" stroke-linecap="round"/>')
    g.append(f'<path d="{tail}" fill="none" stroke="#b87430" stroke-width="3" stroke-linecap="round"/>')
    g.append('<path d="M107,38 C112,42 114,50 113.4,60" fill="none" stroke="#ffd890" stroke-width="0.8" stroke-linecap="round" opacity="0.6"/>')
    g.append(f'<path d="M113,84 C118,83 120,87 119,92 C117,96 112,96 111,92 C110,89 110,86 113,84Z" fill="#6a3010" stroke="{line}" stroke-width="0.4"/>')
    g.append('<path d="M114,86 C115,89 116,91 118,92 M112,89 C113,92 114,94 116,95" fill="none" stroke="#a85a24" stroke-width="0.5" opacity="0.8"/>')
    # the far legs, in the shade of the body: the fore eased back with the
    # wrist a little bent, its heel barely touching; the hind under the belly
    far_fore = [(32, 48), (34, 60), (35, 70), (37, 80), (39, 88), (38, 95)]
    _, s = lion_leg(far_fore, [17, 14.5, 11, 8.6, 8, 8.2], leg_far, False, ((38.6, 66, 4, 4.4),))
    g.append(s)
    g.append(paw(37, 100, 14.5, leg_far, True))
    far_hind = [(82, 46), (79, 57), (75, 67), (79, 75), (85, 81), (84, 90), (81, 96)]
    _, s = lion_leg(far_hind, [28, 23, 16, 12.5, 10.4, 9, 9], leg_far, False)
    g.append(s)
    g.append(paw(79, 100, 15, leg_far, True))
    # the body: the withers under the mane, the long back dipping a little
    # and rising to the rump, the round of the haunch; underneath, the deep
    # brisket, the ribs and the belly tucking up into the flank
    body = ("M4,24 C14,20 24,21 34,25 C48,30 62,31 78,28 C90,25 102,26 108,35 "
            "C113,44 112,56 105,64 C100,69 93,71 87,70 C81,64 75,60 67,60 "
            "C57,60 46,64 37,70 C29,75 17,77 9,71 C3,65 0,52 1,40 C1,33 2,28 4,24Z")
    g.append(shape(body, coat, line, 0.6))
    cb = clip(f'<path d="{body}"/>')
    g.append(f'<g clip-path="{cb}">')
    # the glow falls on the shoulder and the front of the ribs; the rear of
    # the body is a little further from it
    g.append(f'<path d="{body}" fill="{linear([(0, "#ffe8b0", 0.28), (0.45, "#ffe8b0", 0), (0.8, "#3a1606", 0), (1, "#3a1606", 0.22)], 0, 0, 1, 0)}"/>')
    # the shoulder: the blade sloping back from the withers, the heavy
    # triceps swelling over the elbow, lit; the hollow behind it in shade
    g.append(f'<path d="M8,34 C16,30 26,34 30,44 C33,54 30,64 22,70 C14,72 8,66 6,56 C5,46 5,38 8,34Z" fill="#ffe0a0" opacity="0.55" filter="{blur(3)}"/>')
    g.append(soft_stroke("M34,36 C38,46 38,58 33,70", "#4a1c04", 3.6, 0.4, 2))
    g.append(soft_stroke("M31,40 C34,48 34,58 30,68", "#fff0c8", 1, 0.35, 0.6))
    # the ribcage, a broad barrel catching the light on its upper side, the
    # ribs showing faintly through the coat
    g.append(f'<ellipse cx="52" cy="42" rx="17" ry="11" fill="#ffe0a0" opacity="0.4" filter="{blur(4)}"/>')
    for k, (x0, y0) in enumerate(((44, 45), (50, 46), (56, 46.5))):
        g.append(soft_stroke(f"M{x0},{y0} C{x0 + 1},{y0 + 5} {x0 + 1},{y0 + 9} {x0 - 1},{y0 + 13}", "#7a3a10", 1.6, 0.22, 1))
    # the flank: a deep crease in front of the stifle where the belly tucks
    # up, the haunch rounding out over it
    g.append(soft_stroke("M80,32 C76,40 75,50 77,60 C78,64 80,66 83,68", "#3a1404", 4, 0.45, 2.2))
    g.append(f'<ellipse cx="94" cy="44" rx="12" ry="13" fill="#ffe0a0" opacity="0.42" filter="{blur(3.4)}"/>')
    g.append(soft_stroke("M86,36 C83,44 83,52 86,58", "#fff0c8", 1, 0.4, 0.6))
    g.append(soft_stroke("M110,44 C110,54 106,62 100,68", "#3a1404", 4, 0.4, 2))
    # the core shadow along the underside, following the brisket, the belly
    # and the flank; below it the grass throws a little green light back up
    under = "M6,64 C14,72 26,71 37,65 C46,59 57,55 67,55 C76,55 82,60 88,66"
    g.append(soft_stroke(under, "#2a0e02", 11, 0.6, 3))
    g.append(soft_stroke("M12,74 C22,76 30,72 38,69 C48,63 58,60.6 67,60.4 C75,60.6 80,63 86,69", "#a8b070", 1.4, 0.35, 0.8))
    g.append("</g>")
    # the warm edge of light along the back, from the withers over the loin
    # to the rump
    back = "M22,22.4 C30,23 40,27.6 50,29.4 C62,31 72,30 80,28 C90,25.4 101,26.6 107,34.6"
    g.append(f'<g clip-path="{cb}">' + soft_stroke(back, "#ffb050", 4.4, 0.75, 1.2) + "</g>")
    g.append(f'<path d="{back}" fill="none" stroke="#fff0c8" stroke-width="0.7" stroke-linecap="round" opacity="0.85" transform="translate(0,0.5)"/>')
    g.append(texture(body, 104, 0, 20, 112, 76, 80, "#fff0c0", "#5a2a08", 0.18))
    # near hind: the heavy thigh swelling forward to the stifle, the gaskin
    # angled back to the jutting point of the hock, the short cannon down to
    # a broad paw
    near_hind = [(95, 44), (92, 56), (87, 66), (92, 74), (100, 80), (99, 89), (96, 96)]
    nhw = [34, 30, 20, 14.5, 12, 10.4, 10.4]
    dh, s = lion_leg(near_hind, nhw, leg_near, True, ((103.8, 80.2, 2.8, 3),))
    g.append(s)
    ch = clip(f'<path d="{dh}"/>')
    # the round of the haunch, the thigh muscle over the stifle and the
    # hamstring behind it in shade
    g.append(f'<g clip-path="{ch}">'
             f'<ellipse cx="93" cy="46" rx="11" ry="12" fill="#ffe4a8" opacity="0.45" filter="{blur(3)}"/>'
             + soft_stroke("M110,46 C109,58 106,68 102,75", "#3a1404", 4.4, 0.45, 1.8)
             + soft_stroke("M80,56 C84,62 86,66 90,68", "#fff0c8", 1.2, 0.5, 0.6)
             + soft_stroke("M90,72 C96,70 100,72 103,78", "#3a1404", 2.4, 0.35, 1)
             + "</g>")
    g.append('<path d="M97,48 C99,56 99,63 97,69" fill="none" stroke="#8a4c1c" stroke-width="0.6" opacity="0.5"/>')
    g.append(paw(94, 100, 17, leg_near))
    # near fore, set a little forward and bearing his weight: the upper arm
    # from the shoulder, the point of the elbow behind, the thick forearm
    # tapering to the wrist, the broad paw
    near_fore = [(15, 42), (19, 55), (20.4, 64), (17.6, 74), (13.6, 84), (11.6, 92), (11, 96)]
    nfw = [24, 21, 18.6, 14.2, 10.2, 9.4, 10.2]
    dfr, s = lion_leg(near_fore, nfw, leg_near, True, ((25.6, 63.4, 3.4, 3.8),))
    g.append(s)
    # the upper arm grows out of the shoulder without a seam: inside the
    # body the leg is laid again without its outline, and the shoulder's
    # light and the shadow behind the triceps go over it
    g.append(f'<g clip-path="{cb}">{shape(dfr, leg_near, leg_near, 1.4)}'
             f'{sculpt(near_fore, nfw, LIGHT, "#fff4d0", "#4a1c04", 1.0, SCULPT_LION)}'
             f'<path d="M8,34 C16,30 26,34 30,44 C32,52 28,58 20,60 C12,60 7,56 6,50 C5,44 5,38 8,34Z" fill="#ffe0a0" opacity="0.4" filter="{blur(3)}"/>'
             + soft_stroke("M29,46 C31,52 30,58 27,62", "#3a1404", 3, 0.45, 1.4)
             + "</g>")
    cf = clip(f'<path d="{dfr}"/>')
    # the muscles of the forearm bulging below the elbow, the tendons of the
    # wrist
    g.append(f'<g clip-path="{cf}">'
             f'<ellipse cx="15" cy="68" rx="5" ry="8" fill="#fff0c0" opacity="0.45" filter="{blur(1.8)}"/>'
             + soft_stroke("M28,62 C26,70 22,78 18,86", "#3a1404", 3, 0.4, 1.4)
             + "</g>")
    g.append(f'<path d="M9,88 C11,90 16,90 18,88" fill="none" stroke="{line}" stroke-width="0.5" opacity="0.55"/>')
    g.append(paw(9, 100, 18, leg_near))
    g.append("</g>")
    out.append("".join(g))
    return "".join(out)


def lion_head():
    """The mane, and the head raised toward her, facing left: a broad muzzle,
    the jaw hinged under the cheek and a little open, an amber eye."""
    line = "#4a2408"
    g = [f'<g transform="translate({LX},{LY}) scale({LS})">']
    rnd = random.Random(10)
    # the mane: heavy locks springing from round the face and falling back
    # over the neck to the withers and down the chest, dark underneath and
    # sunlit on top
    g.append(glow(14, 12, 34, "#ffb050", 0.22))
    # a soft mass first: scalloped lobes round the face and down the neck
    lobes = []
    n = 15
    for i in range(n + 1):
        t = i / n
        a = math.radians(-128 + t * 262)
        r = 1.0 + 0.07 * math.sin(i * 2.3)
        lobes.append((8 + math.cos(a) * 25 * r + 6 * max(0.0, math.cos(a)), 12 + math.sin(a) * 28 * r))
    md = f"M{f(lobes[0][0])},{f(lobes[0][1])} "
    for p0, p1 in zip(lobes, lobes[1:]):
        mx_, my_ = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        ox, oy = mx_ - 10, my_ - 12
        lo = math.hypot(ox, oy) or 1
        md += f"Q{f(mx_ + ox / lo * 5)},{f(my_ + oy / lo * 5)} {f(p1[0])},{f(p1[1])} "
    md += "C-2,44 -10,30 -12,20 L-12,-8Z"
    mass = radial([(0, "#c8742c"), (0.6, "#8a4018"), (1, "#4a1c08")], 0.42, 0.45, 0.6)
    g.append(shape(md, mass, line, 0.4))
    # then the locks: thick, S-curved, with rounded ends, overlapping in
    # three layers from the dark underside to the sunlit top
    for layer, (cols, k_len, k_w, n) in enumerate(((("#6a2a0c", "#94441a"), 1.0, 1.0, 17), (("#a8561e", "#cc7430"), 0.8, 0.9, 15),
                                                   (("#dc8e3c", "#f4b45a"), 0.56, 0.8, 12))):
        for i in range(n):
            t = (i + 0.5 * (layer % 2)) / n
            a = math.radians(-120 + t * 250 + rnd.uniform(-5, 5))
            bx, by = 6 + math.cos(a) * 12, 10 + math.sin(a) * 15
            dx, dy = math.cos(a) + 0.7, math.sin(a) + 0.45
            L_ = math.hypot(dx, dy) or 1
            dx, dy = dx / L_, dy / L_
            ln = (15 + 8 * math.sin(t * math.pi)) * k_len * rnd.uniform(0.85, 1.1)
            bend = rnd.choice((-1, 1)) * ln * 0.16
            p1 = (bx + dx * ln * 0.35 - dy * bend, by + dy * ln * 0.35 + dx * bend)
            p2 = (bx + dx * ln * 0.7 + dy * bend * 0.8, by + dy * ln * 0.7 - dx * bend * 0.8)
            tip = (bx + dx * ln + dy * bend * 0.2 + 1.2, by + dy * ln + dx * bend * 0.1 + 1.6)
            w = 8.6 * k_w * rnd.uniform(0.9, 1.1)
            pts_ = [(bx, by), p1, p2, tip]
            d = taper_path(pts_, [w, w * 0.9, w * 0.6, w * 0.28], True)
            c = mix(cols[0], cols[1], rnd.random())
            g.append(f'<path d="{d}" fill="{c}" stroke="{line}" stroke-width="0.3"/>')
            hl = "#ffe8b0" if layer == 2 else mix(cols[1], "#ffe0a0", 0.5)
            g.append(f'<path d="M{f(bx)},{f(by)} C{f(p1[0])},{f(p1[1] - 0.6)} {f(p2[0])},{f(p2[1] - 0.6)} {f(tip[0] * 0.85 + p2[0] * 0.15)},{f(tip[1] * 0.85 + p2[1] * 0.15 - 0.5)}" '
                     f'fill="none" stroke="{hl}" stroke-width="{f(0.35 + 0.2 * layer)}" stroke-linecap="round" opacity="{f(0.35 + 0.15 * layer)}"/>')
    # shade deep in the mane round the face, where the locks spring
    g.append(f'<ellipse cx="4" cy="8" rx="17" ry="20" fill="none" stroke="#2a0c02" stroke-width="5" opacity="0.35" filter="{blur(2)}"/>')
    # the ear
    g.append(f'<path d="M4,-12 C3,-18 9,-21 12,-17 C13,-14 11,-11 8,-10Z" fill="#d89040" stroke="{line}" stroke-width="0.5"/>')
    g.append('<path d="M6,-13 C6,-16 9,-17 10,-15" fill="none" stroke="#6a3010" stroke-width="0.8"/>')
    # the head: brow, skull and cheek, in one mass
    headd = ("M-12,-8 C-6,-14 4,-15 10,-10 C14,-6 15,2 13,10 C11,16 6,20 0,22 "
             "C-6,23 -10,21 -12,19 L-20,19 C-23,18 -24,15 -22,13 L-22,11 "
             "C-25,10 -27,7 -26,4 C-25,1 -22,-1 -19,-2 C-17,-4 -15,-6 -12,-8Z")
    face_fill = radial([(0, "#ffdc98"), (0.55, "#eaa856"), (1, "#b8702c")], 0.45, 0.35, 0.75)
    g.append(shape(headd, face_fill, line, 0.6))
    # the open mouth between the jaws
    g.append(f'<path d="M-21.5,12.2 C-17,13.4 -12,14 -7,13.6 C-9,16 -13,17.4 -19,17.2 C-21,16.6 -22,14.4 -21.5,12.2Z" fill="#5a1018" stroke="{line}" stroke-width="0.4"/>')
    g.append('<path d="M-19.4,12.8 L-18.8,15.2 L-18,13.1Z M-12,13.8 L-11.6,15.6 L-11,13.8Z" fill="#fffaf0" stroke="#8a7060" stroke-width="0.2"/>')
    g.append('<path d="M-19,16.8 L-18.4,15 L-17.6,16.8Z" fill="#fffaf0"/>')
    g.append('<path d="M-17,14.2 C-15,15.2 -13,15.4 -11,15" fill="none" stroke="#c8505a" stroke-width="0.9" opacity="0.8"/>')
    # the muzzle, pale, its whisker pads, the broad nose
    g.append(f'<path d="M-26,4 C-25,1 -22,-1 -19,-2 C-15,-1 -12,2 -11,6 C-11,9 -14,11.6 -17,12 C-20,12.6 -23,12 -24.6,10 C-26,8.6 -26.4,6 -26,4Z" fill="{radial([(0, "#fff6e0"), (1, "#f0c888")], 0.4, 0.4, 0.7)}" stroke="none"/>')
    g.append(f'<path d="M-27,3.2 C-26,1 -23.4,0.6 -22,1.6 C-21.2,3 -22,4.8 -24,5.4 C-25.6,5.8 -27.4,4.8 -27,3.2Z" fill="#4a2018" stroke="{line}" stroke-width="0.3"/>')
    g.append(f'<path d="M-24,5.4 C-24,7 -23,8.4 -21.4,9.2 M-21.4,9.2 C-19,10.6 -16,10.6 -13.6,9.6" fill="none" stroke="{line}" stroke-width="0.5"/>')
    for wx, wy in ((-20, 6.5), (-18, 7.4), (-16, 7.2), (-19, 8.4), (-17, 9)):
        g.append(f'<circle cx="{wx}" cy="{wy}" r="0.35" fill="{line}" opacity="0.7"/>')
    g.append('<path d="M-16,7 C-12,6 -8,6 -4,7.4 M-16,8.4 C-12,8.6 -8,9.4 -5,11" fill="none" stroke="#fffaf0" stroke-width="0.3" opacity="0.8"/>')
    # the bridge of the nose and the brow ridge
    g.append('<path d="M-21,-0.6 C-17,-4 -13,-6 -9,-6.6" fill="none" stroke="#fff0c8" stroke-width="0.9" opacity="0.8"/>')
    g.append(f'<path d="M-13,-4.4 C-10,-6 -6,-6 -3.6,-4.4" fill="none" stroke="{line}" stroke-width="0.8"/>')
    # the eye, amber under the heavy brow
    g.append('<path d="M-11.6,-1.8 C-9.6,-3.6 -6.8,-3.6 -5,-2.2 C-6.8,-0.6 -9.6,-0.4 -11.6,-1.8Z" fill="#e8a020" stroke="#2a1206" stroke-width="0.5"/>')
    g.append('<circle cx="-8.2" cy="-2" r="0.95" fill="#1a0a04"/><circle cx="-7.8" cy="-2.4" r="0.35" fill="#ffffff"/>')
    # the cheek and the jaw's hinge
    g.append('<path d="M-4,14 C0,12 4,8 5,2" fill="none" stroke="#8a4c1c" stroke-width="0.7" opacity="0.6"/>')
    g.append('<path d="M-12,19 C-8,19.6 -4,18.6 0,16.4" fill="none" stroke="#8a4c1c" stroke-width="0.6" opacity="0.6"/>')
    g.append(rim_light(headd, "#fff0c8", "left", 2, 0.7))
    g.append("</g>")
    return "".join(g)


ROSE_RED = "#dc4d5c"


def _bez(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d for a, b, c, d in zip(p0, p1, p2, p3))


def garland():
    """The rose garland going on from her belt: it leaves her waist behind
    her forearm, comes out on the lion's nape and runs down round his neck
    over the mane to the throat, where it turns away behind the chest. Card
    coordinates; the same small red roses as her belt, with leaves between."""
    # the chain starts at the front of her belt, sags under the lion's chin
    # to his throat and climbs round the neck over the mane to the nape
    def lf(x, y):
        return L((x - 105) / 1.15, (y - 187) / 1.15)
    bx, by = BELT_END
    th = lf(98, 226)
    segs = [((bx, by), (bx + 4, by + 22), (th[0] - 16, th[1] + 6), th),
            (th, lf(104, 228), lf(111, 227.5), lf(118, 225)),
            (lf(118, 225), lf(128, 221), lf(135, 212), lf(135, 201)),
            (lf(135, 201), lf(135, 190), lf(128, 180), lf(119, 177))]
    pts_ = []
    for sg in segs:
        for i in range(24):
            pts_.append(_bez(*sg, i / 24))
    pts_.append(segs[-1][3])
    # arc length, to space the roses evenly
    acc = [0.0]
    for a, b in zip(pts_, pts_[1:]):
        acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))

    def at(s_):
        for i in range(len(acc) - 1):
            if acc[i + 1] >= s_:
                t = (s_ - acc[i]) / max(acc[i + 1] - acc[i], 1e-6)
                a, b = pts_[i], pts_[i + 1]
                ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
                return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, ang
        a, b = pts_[-2], pts_[-1]
        return b[0], b[1], math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))

    d = "M" + " ".join(f"{f(x)},{f(y)}" for x, y in pts_)
    out = []
    # its shadow in the mane, then the green stem
    out.append(f'<path d="{d}" fill="none" stroke="#2a0c02" stroke-width="5" opacity="0.35" stroke-linecap="round" transform="translate(1.2,1.6)" filter="{blur(1.2)}"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{GREEN_DARK}" stroke-width="1.1" stroke-linecap="round"/>')
    total = acc[-1]
    rnd = random.Random(21)
    s_ = 2.0
    k = 0
    while s_ < total - 1:
        x, y, ang = at(s_)
        side = 1 if k % 2 else -1
        out.append(leaf(x, y, 5.5, 2, ang + 90 + side * 55 + rnd.uniform(-10, 10), LEAF, GREEN_DARK))
        s_ += 3.4
        k += 1
    s_ = 4.0
    k = 0
    while s_ < total - 2:
        x, y, ang = at(s_)
        # the roses shrink a little where the chain turns away behind the chest
        r = 2.5 if s_ < total - 10 else 2.1
        out.append(rose(x, y, r, ROSE_RED, GOLD, RED_DARK, rot=k * 37))
        s_ += 6.6
        k += 1
    # a few sunlit locks of the mane fall over it: the garland lies in the
    # mane, round the neck
    cx, cy = L(-2, 4)
    s0 = acc[24]
    for s_, bend in ((s0 + 9, 1), (s0 + 35, -1)):
        x, y, _ = at(s_)
        ux, uy = x - cx + 0.7 * 12, y - cy + 0.45 * 12
        lu = math.hypot(ux, uy)
        ux, uy = ux / lu, uy / lu
        b = bend * 1.2
        lk = [(x - ux * 4.5, y - uy * 4.5), (x - ux * 0.5 - uy * b, y - uy * 0.5 + ux * b),
              (x + ux * 4 + uy * b * 0.8, y + uy * 4 - ux * b * 0.8), (x + ux * 8 + 0.6, y + uy * 8 + 0.8)]
        w = 3.8 * rnd.uniform(0.9, 1.1)
        c = mix("#dc8e3c", "#f4b45a", rnd.random())
        out.append(f'<path d="{taper_path(lk, [w, w * 0.9, w * 0.6, w * 0.28], True)}" fill="{c}" stroke="#4a2408" stroke-width="0.35"/>')
        out.append(f'<path d="M{f(lk[0][0])},{f(lk[0][1])} Q{f(lk[1][0])},{f(lk[1][1] - 0.6)} {f(lk[2][0])},{f(lk[2][1] - 0.6)}" fill="none" '
                   f'stroke="#ffe8b0" stroke-width="0.7" stroke-linecap="round" opacity="0.6"/>')
    return "".join(out)


# her figure, in card coordinates: she stands to the left of the lion facing
# him, the hips set back over her feet, the body bending forward from the
# waist and the head bowed over his raised muzzle
HH = 24                      # chin to crown
NECK = (101, 156)            # the base of the neck
HEADC = (113, 141)           # the centre of the head
BOW = 24                     # how far the head is bowed toward him
BELT_END = (89, 190)         # the front of the belt, where the garland leaves it
WL = (0.6, -0.8)             # the glow is above and in front of her
SHOULDER_N = (97, 164)       # the near (left) shoulder
SHOULDER_F = (102, 162)      # the far (right) shoulder

# the bodice: the nape, the rounded upper back, the hollow of the back at the
# waist, down to the belt; then up the front over the belly and the breast to
# the pit of the throat
BODICE = [(95, 151.5), (87, 155), (79, 162), (72, 171), (67.5, 180.5), (69, 187), (80, 190.5), (89.5, 192),
          (92, 185), (97, 179.5), (106.5, 174), (108, 167.5), (106.5, 160.5)]
# the skirt rounds over the hips set back behind her, then falls straight to
# the grass; in front it rests on the thigh and the forward knee
SKIRT = ("M68,184 C60,190 55,198 54,208 C52,228 48,262 42,300 "
         "C58,304 88,305 108,300 C104,284 100,266 97,246 C95,230 93,214 91,198 C90,194 90,191 89.5,189Z")


def woman():
    """A woman in white bending over the lion: the hips set back over her
    feet, the back rounding forward, the head bowed to him; a wreath of
    flowers in her hair and a garland of roses for a belt."""
    out = []
    hx, hy = HEADC
    gown = linear([(0, "#b4aa98"), (0.5, "#efe8dc"), (1, "#ffffff")], 0, 1, 1, 0)
    rim = "#ffe2b4"
    # her hair hangs from the bowed head down her back
    out.append(f'<g transform="rotate({BOW * 0.45} {f(hx)} {f(hy)})">' + hair_back(hx, hy, HH, "long", HAIR_BLOND, 0.7) + "</g>")
    # the skirt, with the folds falling from the hips and a few caught by
    # the knee
    out.append(shape(SKIRT, gown, GOLD_DARK, 0.6))
    cs = clip(f'<path d="{SKIRT}"/>')
    out.append(f'<g clip-path="{cs}">')
    out.append(f'<path d="M46,300 C50,262 53,230 56,206 L64,206 C62,240 60,270 60,302Z" fill="#3a2a40" opacity="0.28" filter="{blur(3)}"/>')
    out.append(f'<path d="M92,204 C95,230 98,262 104,300" fill="none" stroke="#fffaf0" stroke-width="3" opacity="0.7" filter="{blur(1.4)}"/>')
    out.append(drape("M60,196 C58,230 54,266 50,300 M70,192 C69,230 66,268 64,302 M79,192 C80,230 80,268 80,303 "
                     "M86,196 C88,228 90,262 93,302", "#5a4a3a", "#ffffff", 2.0, 0.5))
    out.append(drape("M65,200 C63,240 60,272 57,301 M84,236 C86,262 87,282 88,302", "#5a4a3a", "#ffffff", 1.3, 0.35))
    # the knee pressing the cloth forward, the shin going down behind it
    out.append(f'<path d="M90,234 C93,244 94,250 94,256" fill="none" stroke="#6a5a48" stroke-width="1.2" opacity="0.35" filter="{blur(0.8)}"/>')
    out.append("</g>")
    out.append(rim_light(SKIRT, rim, "right", 2.4, 0.75))
    out.append('<path d="M44,299 Q54,302.6 64,301 Q74,303.6 84,301.6 Q96,303.4 107,299.6" fill="none" stroke="#8a7e6a" stroke-width="0.8" opacity="0.6"/>')
    # the toe of her slipper under the hem in front
    out.append('<path d="M98,301 C101,298.6 107,298.6 111,300.6 C112,302 109,303 104,303 C100,303 97.6,302.4 98,301Z" fill="#e8dcc4" stroke="#8a7e6a" stroke-width="0.4"/>')
    # the neck, rising forward from the shoulders to the bowed head
    out.append(neck_shaped((hx, hy), HH, NECK, 7.0, light=WL))
    # the bodice over it
    bd = closed_path(BODICE)
    out.append(shape(bd, gown, GOLD_DARK, 0.6))
    cb = clip(f'<path d="{bd}"/>')
    out.append(f'<g clip-path="{cb}">')
    # the lit top of the back and shoulders, the shaded underside of the
    # breast and the belly, the folds gathered at the waist
    out.append(f'<path d="M90,152 C82,156 74,164 68,178" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.55" filter="{blur(1.2)}"/>')
    out.append(f'<path d="M104,172 C98,178 94,184 91,192 L80,194 C84,184 92,176 100,170Z" fill="#4a3a50" opacity="0.32" filter="{blur(2)}"/>')
    out.append(f'<path d="M72,176 C70,182 70,186 72,190" fill="none" stroke="#4a3a50" stroke-width="3" opacity="0.25" filter="{blur(1.4)}"/>')
    out.append(drape("M74,182 C78,184 82,185 86,184 M76,178 C80,180 84,180 88,178 M86,176 C89,172 92,170 96,168", "#5a4a3a", "#ffffff", 1.1, 0.45))
    out.append("</g>")
    out.append(rim_light(bd, rim, "top", 2.2, 0.8))
    # the neckline, a gold edge across the base of the neck
    out.append(f'<path d="M95,153.5 Q99,161.5 106,160.8" fill="none" stroke="{GOLD}" stroke-width="0.9"/>')
    # the garland of roses as a belt, round her waist from the back to the
    # front, where it runs on to the lion (see garland())
    belt = [(68.5, 183.4), (74, 186.4), (79.5, 188.4), (84.5, 189.6), (89, 190.2)]
    out.append(f'<path d="M{pts(belt)}" fill="none" stroke="{GREEN_DARK}" stroke-width="1"/>')
    for k, (x, y) in enumerate(belt):
        out.append(leaf(x + 1.6, y + 1.4, 3.6, 1.4, 60 + k * 25, LEAF, GREEN_DARK))
    for k, (x, y) in enumerate(belt):
        out.append(rose(x, y, 2.5, ROSE_RED, GOLD, RED_DARK, rot=k * 20))
    # the head, bowed toward him
    out.append(f'<g transform="rotate({BOW} {f(hx)} {f(hy)})">')
    out.append(face(hx, hy, HH, "right", "down", turn=0.6, jaw="soft", nose="short", full=1.15))
    out.append(hair_front(hx, hy, HH, "part", HAIR_BLOND, "right"))
    # the wreath of flowers over her brow
    s_ = HH / 20
    for k in range(8):
        a = math.radians(188 + k * 23)
        out.append(leaf(hx + 10.5 * s_ * math.cos(a), hy - 2 * s_ + 9 * s_ * math.sin(a), 3.6, 1.4, k * 23 + 100, LEAF, GREEN_DARK))
    for k in range(7):
        a = math.radians(195 + k * 25)
        out.append(rose(hx + 10 * s_ * math.cos(a), hy - 2 * s_ + 8.6 * s_ * math.sin(a), 2.3, "#ffe0e6", GOLD, ROSE, rot=k * 30))
    out.append("</g>")
    # the lemniscate floats over her bowed head
    lx, ly = hx - 2, hy - 30
    out.append(glow(lx, ly, 20, GOLD_LIGHT, 0.5))
    out.append(bloom(lemniscate(lx, ly, 22, "#fff4d0", 1.3), 1.2, 0.8))
    return "".join(out)


SLEEVE = linear([(0, "#ffffff"), (0.55, "#efe9de"), (1, "#a89e8a")], 1, 0, 0, 0)


def far_arm():
    """Her right arm, the far one: the upper arm behind the near one, the
    forearm coming down past the lion's nose, and the hand turned palm up
    under his chin, the fingers along the lower jaw."""
    wx, wy = L(-27, 22.5)
    return arm(SHOULDER_F, (93, 195), (wx, wy), 6.0, light=WL, sleeve=SLEEVE, sleeve_to=0.78, sleeve_k=1.18,
               cuff=GOLD, sleeve_light="#fff0d8", hand_pose="open", hand_s=1.4, hand_rot=-104, hand_mirror=True)


def near_arm():
    """Her left arm, the near one: the elbow bends out behind her, the
    forearm comes forward along the top of his muzzle and the hand lies over
    the upper jaw, the fingers down toward the nose."""
    wx, wy = L(-10, -7)
    return arm(SHOULDER_N, (86, 190), (wx, wy), 6.2, light=WL, sleeve=SLEEVE, sleeve_to=0.74, sleeve_k=1.18,
               cuff=GOLD, sleeve_light="#fff0d8", hand_pose="open", hand_s=1.5, hand_rot=50)


def meadow_light(gd):
    """The meadow under the glow: a warm pool of light on the rise behind
    them, the ground falling into shade toward us, and short strokes of grass
    that grow longer and darker as they come nearer."""
    c = clip(f'<path d="{gd}"/>')
    out = [f'<g clip-path="{c}">']
    # the rise catching the light behind them, and the hollow in front
    out.append(f'<ellipse cx="142" cy="258" rx="120" ry="20" fill="#f4dc96" opacity="0.4" filter="{blur(9)}"/>')
    out.append(f'<ellipse cx="120" cy="292" rx="110" ry="12" fill="#e8d08a" opacity="0.2" filter="{blur(8)}"/>')
    out.append(f'<path d="{gd}" fill="{linear([(0, "#06140c", 0), (0.55, "#06140c", 0), (1, "#06140c", 0.45)], 0, 236, 0, 342, user=True)}"/>')
    # the swell of the ground: a soft lit crest and its shaded far side
    out.append(soft_stroke("M18,282 C70,272 150,274 262,288", "#f0e0a0", 6, 0.2, 3))
    out.append(soft_stroke("M18,318 C90,310 180,312 262,322", "#041008", 8, 0.18, 4))
    # blades of grass, short on the rise and long in the foreground; lit
    # toward the glow, dark in the hollows
    rnd = random.Random(1010)
    for i in range(340):
        x = rnd.uniform(18, 262)
        y = 244 + (rnd.random() ** 0.8) * 98
        t = (y - 244) / 98
        h = 1.2 + t * 4.2 * rnd.uniform(0.7, 1.2)
        lean = rnd.uniform(-0.5, 0.5) * h
        near_light = max(0.0, 1 - math.hypot(x - 140, (y - 262) * 3) / 130)
        col = mix(mix("#6e9a5a", "#2a4a2c", t), "#e8dc98", near_light * 0.7)
        op = 0.45 + 0.35 * rnd.random()
        out.append(f'<path d="M{f(x)},{f(y)} q{f(lean * 0.3)},{f(-h * 0.6)} {f(lean)},{f(-h)}" fill="none" stroke="{col}" '
                   f'stroke-width="{f(0.35 + 0.35 * t)}" stroke-linecap="round" opacity="{f(op)}"/>')
    out.append("</g>")
    return "".join(out)


def shadows():
    """The shadows the glow behind them throws toward us: a soft pool under
    her skirt and under the lion, darker where his belly hangs over the
    grass, and dark contact under the hem and each paw."""
    out = [cast_shadow(80, 303, 40, 5.5, 0.42)]
    out.append(f'<ellipse cx="76" cy="301" rx="32" ry="2.6" fill="#05040c" opacity="0.5" filter="{blur(1.2)}"/>')
    out.append(f'<ellipse cx="105" cy="303" rx="7" ry="1.6" fill="#05040c" opacity="0.5" filter="{blur(0.8)}"/>')
    cx, cy = L(58, 102.5)
    out.append(cast_shadow(cx + 4, cy, 72, 6.5, 0.42))
    bx, by = L(52, 101.4)
    out.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="46" ry="3.2" fill="#05040c" opacity="0.4" filter="{blur(2)}"/>')
    for px, w in ((9, 18), (37, 14.5), (79, 15), (94, 17)):
        x, y = L(px + 1, 100.4)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w * 0.62)}" ry="1.7" fill="#05040c" opacity="0.6" filter="{blur(0.9)}"/>')
    return "".join(out)


def scene():
    out = [sky("#101034", "#6a3a7a", "#f0b080", 18, 260, 0.5)]
    out.append(horizon_glow(248, "#ffc890", 0.55, 90))
    out.append(starfield(111, 20, 20, 260, 140, 30, big=2))
    out.append(glow(120, 90, 120, "#ffe0a0", 0.4))
    out.append(light_beams(116, 80, 22, 220, "#fff0c8", 0.12, seed=11, width=(2, 6)))
    out.append(mountains(250, [(210, 84), (252, 62)], linear([(0, "#9a9ad8"), (1, "#2a3468")]), GOLD, "#fff4ee", seed=11, spread=0.9,
                         light="#ffe0c0", mist="#e0a0a8"))
    gd = "M18,246 C80,236 200,240 262,250 L262,342 L18,342Z"
    out.append(ground(gd, "#5a8a52", "#0e2016", 112, (18, 236, 262, 342), n=200, opacity=0.2, rim="#ffe0b0",
                      rim_d="M18,246 C80,236 200,240 262,250"))
    out.append(meadow_light(gd))
    out.append(shadows())
    out.append(grass_tufts(3, 20, 260, 318, 30, GREEN, 6))
    out.append(woman())
    # the lion's bulk darkens the skirt in front of it
    cg = clip(f'<path d="{SKIRT}"/>')
    out.append(f'<g clip-path="{cg}"><ellipse cx="{f(LX - 18)}" cy="{LY + 40}" rx="12" ry="40" fill="#3a2030" opacity="0.3" filter="{blur(5)}"/></g>')
    out.append(lion())
    out.append(lion_head())
    out.append(garland())
    out.append(far_arm())
    out.append(near_arm())
    out.append(grass_tufts(4, 20, 260, 336, 24, LEAF, 7))
    return "".join(out)
