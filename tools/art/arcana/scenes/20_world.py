"""XXI. The World: the dancer with a violet scarf winding from her shoulder
round her hips, one leg crossed behind the other, a wand in each hand,
inside the oval laurel wreath bound with red ribbons; the four creatures in
the corners, their books gone: the lesson of the Wheel is learnt."""
import math
import re

import lib
from lib import *


def wreath(cx, cy, rx, ry):
    out = [glow(cx, cy, 120, "#f4d890", 0.3)]
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#fff0c0" stroke-width="10" opacity="0.18" filter="{blur(4)}"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{GREEN_DARK}" stroke-width="3.4"/>')
    n = 60
    for i in range(n):
        t = 2 * math.pi * i / n
        x = cx + rx * math.cos(t)
        y = cy + ry * math.sin(t)
        tx, ty = -rx * math.sin(t), ry * math.cos(t)
        ang = math.degrees(math.atan2(ty, tx))
        lit = 0.5 - 0.5 * math.cos(t + math.pi * 0.75)
        col = mix("#2f6a48", "#a8d890", lit)
        out.append(leaf(x, y, 9.5, 3.4, ang + 90 + 35, col, GREEN_DARK))
        out.append(leaf(x, y, 9.5, 3.4, ang + 90 - 35 + 180, mix(col, "#1a3a2a", 0.2), GREEN_DARK))
        if i % 5 == 0:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="1.1" fill="{GOLD_LIGHT}"/>')
    for y, sg in ((cy - ry, -1), (cy + ry, 1)):
        rib = linear([(0, "#ff6a6a"), (1, "#8a1424")])
        out.append(f'<path d="M{cx},{y} C{cx-10},{y-10} {cx-20},{y-2} {cx-13},{y+5} C{cx-8},{y+9} {cx-4},{y+3} {cx},{y} '
                   f'C{cx+4},{y-3} {cx+8},{y-9} {cx+13},{y-5} C{cx+20},{y+2} {cx+10},{y+10} {cx},{y}Z" fill="{rib}" stroke="{RED_DARK}" stroke-width="0.5"/>')
        # the bow's two tails, tapering and fluttering, their ends cut in a swallowtail
        rib_b = linear([(0, "#c82838"), (1, "#5a0a1a")])
        for sg in (-1, 1):
            tl = [(cx + sg * 2, y + 2), (cx + sg * 5, y + 7), (cx + sg * 6.4, y + 11), (cx + sg * 9, y + 14), (cx + sg * 12.6, y + 16.4), (cx + sg * 15, y + 20)]
            out.append(ribbon(tl, [3.4, 3.2, 1.6, 0.6, 2.6, 2.4], rib, rib_b, RED_DARK, 0.4, end="fork", tail=3.6, sheen="#ffd0d0", sheen_k=0.5))
        out.append(f'<circle cx="{cx}" cy="{y}" r="2.2" fill="{RED_DARK}" stroke="{GOLD}" stroke-width="0.4"/>')
    return "".join(out)


def wand(c, d, L=30):
    """A short wand of light centred on c and lying along d."""
    x0, y0 = c[0] - d[0] * L / 2, c[1] - d[1] * L / 2
    x1, y1 = c[0] + d[0] * L / 2, c[1] + d[1] * L / 2
    body = (f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="{GOLD_DEEP}" stroke-width="2.8" stroke-linecap="round"/>'
            f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="#fff4d8" stroke-width="1.7" stroke-linecap="round"/>')
    ends = f'<circle cx="{f(x0)}" cy="{f(y0)}" r="1.9" fill="#ffffff"/><circle cx="{f(x1)}" cy="{f(y1)}" r="1.9" fill="#ffffff"/>'
    return glow(x0, y0, 9, GOLD_LIGHT, 0.7) + glow(x1, y1, 9, GOLD_LIGHT, 0.7) + bloom(body + ends, 1.5, 0.7)


def sculpt(points, widths, light, k=1.25):
    """A bare limb modelled in this card's light (see lib.sculpt)."""
    return lib.sculpt(points, widths, light, "#fff4d8", "#5a2440", k, lib.SCULPT_WORLD)


def _mid(a, b, t=0.5, off=(0, 0)):
    return (a[0] + (b[0] - a[0]) * t + off[0], a[1] + (b[1] - a[1]) * t + off[1])


def _outline(left, right):
    """A closed shape from its left contour (top to bottom) and its right one."""
    d = f"M{f(left[0][0])},{f(left[0][1])} " + lib._catmull(left)
    d += f" L{f(right[-1][0])},{f(right[-1][1])} " + lib._catmull(right[::-1]) + "Z"
    return d


def _clipd(d):
    return clip(f'<path d="{d}"/>')


def _clip_eo(d):
    return clip(f'<path d="{d}" clip-rule="evenodd"/>')


def _mask_soft(d, sd):
    """A mask that shows what lies inside the path, fading out over its edge."""
    i = lib.uid("mk")
    lib.defs_add(f'<mask id="{i}" maskUnits="userSpaceOnUse" x="-40" y="-40" width="360" height="440">'
                 f'<path d="{d}" fill="#ffffff" filter="{lib.blur_u(sd)}"/></mask>')
    return f"url(#{i})"


def _soft(d, fill, op, sd, extra=""):
    return f'<path d="{d}" fill="{fill}" opacity="{f(op)}" filter="{blur(sd)}"{extra}/>'


def _line(d, col, w, op, sd=None):
    flt = f' filter="{blur(sd)}"' if sd else ""
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round" opacity="{f(op)}"{flt}/>'



def _foot_frame(ankle, ang, L, a, light):
    """A local frame for a pointed foot: x runs from the ankle (0) to the tip
    of the toes (19), y across the foot with the instep on the -y side, turned
    so the instep faces the light.  Returns a function local -> picture."""
    r = math.radians(ang)
    c, s_ = math.cos(r), math.sin(r)
    top = (s_, -c)
    fl = -1 if top[0] * light[0] + top[1] * light[1] < 0 else 1
    kx, ky = L / 19.0, a / 3.0 * fl

    def T(x, y):
        x, y = x * kx, y * ky
        return (ankle[0] + c * x - s_ * y, ankle[1] + s_ * x + c * y)
    return T


def _foot_contours(T):
    """The instep (top) and sole (heel, arch, ball, toes) of a pointed foot,
    each from the ankle to the tip."""
    instep = [(1.2, -3.1), (4, -3.7), (7, -3.95), (10, -3.65), (12.8, -2.95), (14.8, -2.3), (16.6, -1.95), (18.3, -1.35),
              (19.3, -0.6), (19.7, 0.35)]
    sole = [(-1.4, 2.45), (0.8, 3.65), (2.6, 4.3), (4.4, 3.9), (6.6, 2.5), (8.8, 2.05), (11.2, 2.6), (13, 3.0),
            (14.5, 2.6), (16.2, 2.45), (17.9, 1.95), (19.0, 1.35), (19.7, 0.35)]
    return [T(*p) for p in instep], [T(*p) for p in sole]


def _pl(T, q):
    pts_ = [T(*p) for p in q]
    return f"M{f(pts_[0][0])},{f(pts_[0][1])} " + lib._catmull(pts_)


def _foot_model(T, hi, dark):
    """Light along the instep and over the toes, shadow under the arch and
    along the sole, the heel rounded."""
    return (_line(_pl(T, [(1.5, -2.2), (5, -2.7), (8.5, -2.8), (12, -2.2), (15.4, -1.3), (18.2, -0.6)]), hi, 1.4, 0.6, 0.5)
            + _line(_pl(T, [(0.6, 3.1), (3, 3.5), (6, 2.2), (9, 1.6), (12.6, 2.3), (16.4, 1.8), (18.6, 1.0)]), dark, 1.5, 0.45, 0.6)
            + _soft(_pl(T, [(5.4, 2.7), (7.4, 1.3), (9.8, 1.4), (11, 2.7)]) + "Z", dark, 0.35, 0.5)
            + _soft(_pl(T, [(1.6, 2.2), (2.8, 1.6), (3.6, 2.6), (2.4, 3.4)]) + "Z", hi, 0.3, 0.4))


def _foot_lines(T):
    """The toes: the big toe parted from the others along the top, a crease
    where they bend, a glint on the nail; the ankle bone."""
    return (_line(_pl(T, [(15.8, -0.3), (17.8, -0.2), (19.3, 0.2)]), SKIN_LINE, 0.3, 0.6)
            + _line(_pl(T, [(17.2, 1.8), (17.9, 1.1), (18.7, 0.9)]), SKIN_LINE, 0.25, 0.5)
            + _line(_pl(T, [(14.4, -2.2), (14.7, -0.8), (14.6, 0.6), (14.3, 1.8)]), SKIN_LINE, 0.22, 0.35)
            + _line(_pl(T, [(17.4, -1.2), (18.6, -0.7)]), "#fff6ea", 0.5, 0.65)
            + _line(_pl(T, [(-1.6, -1.2), (-0.4, -1.9), (0.9, -1.4)]), SKIN_LINE, 0.25, 0.4))


def fist(wrist, rot, s, fill, mirror=False):
    """A hand closed round a wand, seen from the back: the wrist at `wrist`,
    the hand running toward +y before the rotation `rot`, the wand crossing it
    along x at y = 6.  Four curled fingers lie over the wand side by side, the
    thumb comes round from the +x side and presses on them."""
    sx = -1 if mirror else 1
    ln = SKIN_LINE
    g = [f'<g transform="translate({f(wrist[0])},{f(wrist[1])}) rotate({f(rot)}) scale({f(s * sx)},{f(s)})">']
    st = f'stroke="{ln}" stroke-width="{f(0.36 / s)}" stroke-linejoin="round"'
    # the back of the hand, widening from the wrist to the knuckles
    back = "M-2.2,-0.6 C-2.6,1.2 -3.2,2.8 -3.4,4.4 L3.3,4.6 C3.1,3 2.7,1.2 2.3,-0.6Z"
    g.append(f'<path d="{back}" fill="{fill}" {st}/>')
    # the curled fingers, one beside the other, over the wand
    for i, x in enumerate((-2.55, -0.85, 0.85, 2.5)):
        w = 1.78 if i < 3 else 1.55
        y1 = 8.4 - abs(x) * 0.25
        fd = (f"M{f(x - w / 2)},4.0 L{f(x - w / 2)},{f(y1 - 0.9)} Q{f(x - w / 2)},{f(y1)} {f(x)},{f(y1)} "
              f"Q{f(x + w / 2)},{f(y1)} {f(x + w / 2)},{f(y1 - 0.9)} L{f(x + w / 2)},4.0Z")
        g.append(f'<path d="{fd}" fill="{fill}" {st}/>')
        # the middle joint rounding over the wand
        g.append(f'<path d="M{f(x - w * 0.36)},{f(y1 - 2.2)} Q{f(x)},{f(y1 - 2.7)} {f(x + w * 0.36)},{f(y1 - 2.2)}" fill="none" stroke="#a86a52" stroke-width="{f(0.22 / s)}" opacity="0.7"/>')
        g.append(f'<ellipse cx="{f(x - 0.15)}" cy="{f(y1 - 3.7)}" rx="{f(w * 0.26)}" ry="0.55" fill="#fff6ea" opacity="0.55"/>')
    # the knuckles
    g.append(f'<path d="M-3.4,4.3 Q-2.55,3.6 -1.7,4.2 Q-0.85,3.5 0,4.2 Q0.85,3.5 1.7,4.2 Q2.5,3.6 3.3,4.4" fill="none" stroke="{ln}" stroke-width="{f(0.3 / s)}" opacity="0.6"/>')
    # the thumb wrapping the wand from the near side
    thumb = "M2.2,0.6 C3.8,1.6 4.3,3.6 3.9,5.4 C3.6,6.6 2.4,7.2 0.9,7.0 C0.3,6.9 0.3,6.2 0.9,6.0 C1.9,5.7 2.5,5.0 2.4,4.0 C2.3,2.9 1.9,2 1.7,1.4Z"
    g.append(f'<path d="{thumb}" fill="{fill}" {st}/>')
    g.append(f'<path d="M1.2,6.1 Q1.0,6.5 1.3,6.8" fill="none" stroke="#a86a52" stroke-width="{f(0.2 / s)}"/>')
    # the tendons on the back of the hand
    g.append(f'<path d="M-1.4,0.4 L-1.9,3.8 M0,0.4 L-0.2,3.8 M1.2,0.4 L1.4,3.8" fill="none" stroke="#a86a52" stroke-width="{f(0.18 / s)}" opacity="0.35"/>')
    g.append("</g>")
    return "".join(g)


def wand_in_hand(wrist, rot, s, fill, L=30, mirror=False):
    """A wand gripped in a fist; returns (behind, hand) markup so the arm can
    be drawn between them."""
    a = math.radians(rot)
    c = (wrist[0] - math.sin(a) * 6.0 * s, wrist[1] + math.cos(a) * 6.0 * s)
    d = (math.cos(a), math.sin(a))
    return wand(c, d, L), fist(wrist, rot, s, fill, mirror)


def silk_band(points, widths, front, back, line, end="fork", tail=None):
    """A length of the scarf: a silk band turning over where it narrows
    (lib.ribbon), rounded by a shadow along one edge and a sheen along the
    other, with a soft crease down the middle."""
    out = [ribbon(points, widths, front, back, line, 0.4, end=end, tail=tail, sheen=None)]
    c = _clipd(lib.taper_path(points, [max(w, 0.8) for w in widths], True))
    sh = lib._offset(points, [-w * 0.32 for w in widths])
    li = lib._offset(points, [w * 0.22 for w in widths])
    md = lib._offset(points, [-w * 0.02 for w in widths])
    path = lambda q: f"M{f(q[0][0])},{f(q[0][1])} " + lib._catmull(q)
    mw = sum(widths) / len(widths)
    out.append(f'<g clip-path="{c}">'
               + _line(path(sh), "#1a0838", mw * 0.42, 0.4, mw * 0.14)
               + _line(path(li), "#f4e8ff", mw * 0.14, 0.5, mw * 0.06)
               + _line(path(md), "#1a0838", 0.5, 0.25, 0.3)
               + "</g>")
    return "".join(out)


def dancer():
    """She dances in the air: the right leg straight and bearing her, the left
    bent at the knee with its shin crossed behind the standing calf; the right
    arm lowered and out, the left raised, each hand closed round a wand.  A
    long violet scarf lies over her right shoulder, winds round her back and
    once round her hips, and its two ends fly out on the turn."""
    out = []
    light = (-0.7, -0.7)
    warm_rim = "#ffe2b0"
    hi = "#fff6ea"
    dark = "#4a1e3a"
    core = "#5a2238"
    sk = linear([(0, "#f9e2cc"), (0.45, "#ecbf9e"), (1, "#9c6052")], 110, 0, 164, 0, user=True)
    hand_lit = linear([(0, "#fbe8d4"), (0.55, "#f0cdb0"), (1, "#c8927a")], 0, 0, 1, 0)
    hand_dark = linear([(0, "#ecc8ae"), (0.5, "#c89680"), (1, "#86584e")], 0, 0, 1, 0)
    hx, hy, hh = 134, 108.5, 20
    N = (137, 125)
    silk = linear([(0, "#d6c0ff"), (0.4, "#9060d8"), (1, "#3c1a70")], 0, 0, 1, 1)
    lining = linear([(0, "#f4c0dc"), (0.5, "#b4528e"), (1, "#5a1848")], 0, 0, 1, 1)
    silk_line = "#2a1050"

    # --- the scarf behind her: the upper end lifting off the shoulder and
    # curling up, the lower end flying out behind the legs
    up = [(122, 127.5), (116.5, 122.5), (113, 116.5), (112.6, 110), (115, 104), (119.5, 99.5)]
    out.append(silk_band(up, [6, 6, 5.2, 0.6, 4.6, 4.2], silk, lining, silk_line, end="fork", tail=5.5))
    lo = [(153, 197), (160, 204), (165, 212), (168, 220), (173, 227), (180, 232)]
    out.append(silk_band(lo, [7.4, 7.4, 6.2, 0.6, 5.4, 5], silk, lining, silk_line, end="fork", tail=6.5))
    # from the shoulder it runs down her back, swinging out between the arm
    # and the waist, turning once, to the hip where it winds round
    bk = [(121, 131), (118.6, 140), (117.4, 149), (118, 157.5), (120.6, 165.5), (123.4, 173), (124.6, 181)]
    out.append(silk_band(bk, [5, 5.6, 4.8, 0.6, 5.2, 6, 6.6], silk, lining, silk_line, end="cut"))

    # --- hair swinging out behind as she turns
    hl = linear([(0, "#6a4a5a"), (0.5, HAIR_DARK), (1, "#120a14")], 0, 0, 1, 1)
    mass = (f"M{f(hx - 3)},{f(hy - 10)} C{f(hx + 10)},{f(hy - 12)} {f(hx + 18)},{f(hy - 4)} {f(hx + 24)},{f(hy + 2)} "
            f"C{f(hx + 29)},{f(hy + 6)} {f(hx + 33)},{f(hy + 8)} {f(hx + 37)},{f(hy + 7)} "
            f"C{f(hx + 34)},{f(hy + 11)} {f(hx + 29)},{f(hy + 11)} {f(hx + 26)},{f(hy + 10)} "
            f"C{f(hx + 29)},{f(hy + 14)} {f(hx + 32)},{f(hy + 17)} {f(hx + 35)},{f(hy + 18)} "
            f"C{f(hx + 29)},{f(hy + 20)} {f(hx + 24)},{f(hy + 18)} {f(hx + 20)},{f(hy + 15)} "
            f"C{f(hx + 21)},{f(hy + 19)} {f(hx + 23)},{f(hy + 23)} {f(hx + 25)},{f(hy + 26)} "
            f"C{f(hx + 18)},{f(hy + 24)} {f(hx + 12)},{f(hy + 18)} {f(hx + 7)},{f(hy + 12)} "
            f"C{f(hx + 4)},{f(hy + 6)} {f(hx - 3)},{f(hy)} {f(hx - 3)},{f(hy - 10)}Z")
    out.append(shape(mass, hl, "#0a0608", 0.4))
    # the crest of the swept hair catching the light, its underside in shadow
    out.append(f'<g clip-path="{_clipd(mass)}">'
               + _line(f"M{f(hx + 2)},{f(hy - 9)} C{f(hx + 12)},{f(hy - 9)} {f(hx + 22)},{f(hy - 1)} {f(hx + 34)},{f(hy + 7)}", "#b89098", 2.4, 0.45, 1)
               + _line(f"M{f(hx + 6)},{f(hy + 8)} C{f(hx + 12)},{f(hy + 14)} {f(hx + 18)},{f(hy + 19)} {f(hx + 24)},{f(hy + 24)}", "#0a0608", 3, 0.5, 1.2)
               + "</g>")
    out.append(f'<g clip-path="{_clipd(mass)}">'
               + _line(f"M{f(hx + 12)},{f(hy - 1)} C{f(hx + 18)},{f(hy + 2)} {f(hx + 23)},{f(hy + 6)} {f(hx + 27)},{f(hy + 10)} "
                       f"M{f(hx + 10)},{f(hy + 6)} C{f(hx + 14)},{f(hy + 9)} {f(hx + 17)},{f(hy + 12)} {f(hx + 20)},{f(hy + 15)}", "#0a0608", 1.1, 0.7, 0.4)
               + "</g>")
    # a few loose locks lifting off the ends
    out.append(shape(f"M{f(hx + 26)},{f(hy + 3)} C{f(hx + 31)},{f(hy + 3)} {f(hx + 36)},{f(hy + 1)} {f(hx + 40)},{f(hy - 1)} "
                     f"C{f(hx + 37)},{f(hy + 2.4)} {f(hx + 32)},{f(hy + 5)} {f(hx + 28)},{f(hy + 6)}Z", hl, "#0a0608", 0.3))
    out.append(shape(f"M{f(hx + 24)},{f(hy + 15)} C{f(hx + 29)},{f(hy + 18)} {f(hx + 34)},{f(hy + 22)} {f(hx + 37)},{f(hy + 23)} "
                     f"C{f(hx + 33)},{f(hy + 24)} {f(hx + 28)},{f(hy + 21)} {f(hx + 23)},{f(hy + 18)}Z", hl, "#0a0608", 0.3))
    out.append(_line(f"M{f(hx + 4)},{f(hy - 9)} C{f(hx + 13)},{f(hy - 8)} {f(hx + 21)},{f(hy - 1)} {f(hx + 31)},{f(hy + 6)} "
                     f"M{f(hx + 6)},{f(hy - 4)} C{f(hx + 13)},{f(hy - 1)} {f(hx + 19)},{f(hy + 6)} {f(hx + 29)},{f(hy + 15)} "
                     f"M{f(hx + 6)},{f(hy + 3)} C{f(hx + 11)},{f(hy + 8)} {f(hx + 16)},{f(hy + 14)} {f(hx + 22)},{f(hy + 22)}", "#d8b8d0", 0.5, 0.55))
    tilt = f'<g transform="rotate(-8 {hx} {hy + 8})">'
    cap = (f"M{f(hx - 7.6)},{f(hy - 1)} C{f(hx - 8.4)},{f(hy - 9)} {f(hx - 4)},{f(hy - 12.4)} {f(hx + 1)},{f(hy - 12.4)} "
           f"C{f(hx + 7)},{f(hy - 12.4)} {f(hx + 10.8)},{f(hy - 8)} {f(hx + 10.8)},{f(hy - 1)} "
           f"C{f(hx + 10.8)},{f(hy + 4)} {f(hx + 10)},{f(hy + 8)} {f(hx + 8)},{f(hy + 11)} L{f(hx + 2)},{f(hy + 4)} L{f(hx - 6)},{f(hy + 2)}Z")
    out.append(tilt + shape(cap, hl, "#0a0608", 0.4)
               + _line(f"M{f(hx + 2)},{f(hy - 11.4)} C{f(hx + 7)},{f(hy - 10.6)} {f(hx + 9.6)},{f(hy - 6)} {f(hx + 9.8)},{f(hy)}", "#d8b8d0", 0.5, 0.5) + "</g>")

    # --- the bent leg, behind: the thigh out to the side and down to the
    # knee, the shin running back across behind the standing calf, the
    # pointed foot showing beyond it on the other side
    bf = _foot_frame((123.6, 240.4), 127, 17.5, 2.9, light)
    b_in, b_sole = _foot_contours(bf)
    bent_l = [(142, 189), (145.6, 201), (149.4, 211), (151.8, 217.2), (146.4, 220), (139, 224), (131.6, 228.6), (126.6, 233.4)] + b_in
    bent_r = [(156, 187), (159.6, 198), (162.2, 209), (163.8, 218.4), (162.8, 224.6), (159.4, 228.2), (153, 232.4),
              (146, 235.6), (138.6, 238.6), (132.4, 241.4)] + b_sole
    bent = _outline(bent_l, bent_r)
    out.append(shape(bent, sk, SKIN_LINE, 0.45))
    # its modelling: the thigh rounds into shadow on its far side, the knee
    # catches the light, the calf hangs heavy under the shin, and the
    # standing leg throws its shadow across the shin where it passes in front
    out.append(f'<g clip-path="{_clipd(bent)}">'
               + _soft("M155,186 C160,198 163.4,210 163,220 C162,226 158,230 150,233 L150,240 L168,240 L168,186Z", core, 0.55, 1.8)
               + _line("M145,193 C148,203 151,210 154,216", hi, 2, 0.38, 1.2)
               + _line("M158.6,188.5 C161.4,200 163,210 163.2,219", warm_rim, 0.9, 0.7, 0.4)
               + _line("M160,229.4 C152,233.6 144,236.6 136,239.6 C131,241.6 128,243 125.6,244", dark, 4.4, 0.42, 1.4)
               + _line("M151,220.6 C144,223.4 136,227.6 128,233", hi, 1.5, 0.5, 0.7)
               + _soft("M158.6,221.6 m-2.8,0 a2.8,2.4 0 1,0 5.6,0 a2.8,2.4 0 1,0 -5.6,0", hi, 0.4, 0.9)
               # the shadow of the standing leg falling on the shin
               + _soft("M138.6,225 C140.8,230 141,235 139.6,241 L142.4,241 C143.6,235 143,229.6 141,224.6Z", core, 0.6, 1.0)
               + _soft("M139,226 C141.6,231 142,236 140.6,242 L146.4,242 C147.4,236 146.6,230 143.6,225Z", core, 0.25, 1.8)
               + _soft("M124,231 C126.4,235 127.2,239 126.6,245 L129,245 C129.6,238 128.6,234 126.4,230Z", core, 0.45, 0.8)
               + _foot_model(bf, hi, dark)
               + "</g>")
    out.append(_line("M151.6,217.4 Q154,218.2 156,217", SKIN_LINE, 0.35, 0.55))
    out.append(_foot_lines(bf))

    # --- the standing leg, in front: her weight goes straight down it from
    # the lifted hip; the leg turned out a little, so the knee looks outward
    # and the inner calf shows its swell; the foot pointed and turned out
    sf = _foot_frame((133.4, 256.6), 104, 19, 3.0, light)
    s_in, s_sole = _foot_contours(sf)
    leg_l = [(121, 184), (120.4, 196), (121.6, 207), (124, 215), (125, 220.4), (125, 226), (125.4, 233), (126.8, 241),
             (128.6, 248), (130.2, 253.6)] + s_in
    leg_r = [(139, 196), (137.4, 205), (136.3, 212.6), (136.5, 218), (137.8, 223), (139.6, 229), (140, 235), (138.8, 242),
             (137.2, 248.4), (136.4, 253.4)] + s_sole
    stand = _outline(leg_l, leg_r)
    out.append(shape(stand, sk, SKIN_LINE, 0.45))
    out.append(f'<g clip-path="{_clipd(stand)}">'
               + _soft("M139,192 C137,204 136,214 137.6,222 C140.4,230 140,242 137.4,252 L143,252 L143,192Z", core, 0.62, 1.6)
               + _line("M123.5,190 C123,202 124.6,211 127,218", hi, 2.4, 0.42, 1.2)
               + _line("M127.6,227 C127.4,235 128.6,243 131,251", hi, 1.6, 0.42, 0.9)
               + _line("M121.4,186 C120.8,198 122.4,209 125,217.6 M125.6,224 C125.6,232 126.6,241 129.2,250", warm_rim, 0.8, 0.75, 0.35)
               # the kneecap, looking a little outward, and the hollow under it
               + _soft("M129.8,218.8 m-2.9,0 a2.9,2.4 0 1,0 5.8,0 a2.9,2.4 0 1,0 -5.8,0", hi, 0.42, 0.8)
               + _line("M127.2,222 Q129.8,224 132.8,222.2", SKIN_LINE, 0.35, 0.5)
               # the swell of the inner calf and the shin bone's edge
               + _soft("M136,226 C138.6,231 139,239 136.6,248", dark, 0.35, 1.2)
               + _line("M131.2,228 C131,236 131.8,243 133.2,250", hi, 0.7, 0.3, 0.5)
               + _foot_model(sf, hi, dark)
               + "</g>")
    out.append(_foot_lines(sf))

    # --- the upper body.  The torso is slim and turned a little toward the
    # light: the ribcage narrows into the waist and widens again to the
    # lifted hip.  The arms are laid over it from the shoulders, so each arm
    # grows out of a rounded deltoid in front of the trunk; their outlines are
    # drawn first and the fills over them, so only the joint silhouette is
    # lined and there is no seam where arm and shoulder meet.
    tl = [(132.8, 121), (128.4, 124.4), (124.4, 126.8), (121.8, 130), (122.6, 135), (124.4, 139.6), (124.9, 146),
          (126.2, 153), (127.9, 159.4), (128.7, 165), (126.8, 172), (123, 178.4), (121, 184), (121.4, 191), (126, 198)]
    tr = [(141.2, 121), (145.4, 123.6), (149.6, 125.8), (152.6, 128.8), (153.6, 132.6), (152.2, 137), (150.9, 141),
          (151, 146.6), (150, 152.6), (148.3, 159), (147.6, 165), (148.8, 171), (152, 177), (155.6, 184), (156, 191), (150, 198)]
    body = _outline(tl, tr)
    # the raised left arm, the wand upright in its fist
    sr, er, wr = (149.6, 130.6), (164, 119.5), (174.6, 116)
    b2, h2 = wand_in_hand(wr, 248, 1.05, hand_dark, L=25)
    # the lowered right arm, out from the body
    sl, el, wl = (124.6, 133), (109, 153), (102, 174)
    b1, h1 = wand_in_hand(wl, 34, 1.05, hand_lit, L=26, mirror=True)
    out.append(b2 + b1)
    # each arm is kept to the outer side of the line where its deltoid meets
    # the chest, so the rounded end of the arm never shows on the trunk
    side_r = "M146,96 L148.6,126.4 L151.4,131.6 L156,134.6 L160,150 L204,150 L204,96Z"
    side_l = "M131,96 L127.2,127.4 L126.6,134 L125.2,139.6 L122,150 L118,204 L60,204 L60,96Z"
    delt_r = (152.9, 128.1, 6.4, 4.5, -37.6)
    delt_l = (122.2, 135.6, 6.2, 4.5, 128)
    ell = lambda e: f"M{f(e[0])},{f(e[1])} m-{f(e[2])},0 a{f(e[2])},{f(e[3])} 0 1,0 {f(2 * e[2])},0 a{f(e[2])},{f(e[3])} 0 1,0 -{f(2 * e[2])},0"
    delt = lambda e: f'<path d="{ell(e)}" transform="rotate({f(e[4])} {f(e[0])} {f(e[1])})"'
    arm_r = arm(sr, er, wr, 6.4, sk, SKIN_LINE, 0.0, light, rim=None, dark=dark, hand_=False)
    arm_l = arm(sl, el, wl, 6.4, sk, SKIN_LINE, 0.0, light, rim=warm_rim, dark=dark, hand_=False)
    arm_d = [re.match(r'<path d="([^"]+)"', m).group(1) for m in (arm_r, arm_l)]
    # the joint outline: trunk, deltoids and arms stroked under their fills
    ul = f'fill="none" stroke="{SKIN_LINE}" stroke-width="1" stroke-linejoin="round"'
    out.append(f'<path d="{body}" {ul}/>' + "".join(f'<path d="{d}" {ul}/>' for d in arm_d)
               + f'<g clip-path="{_clipd(side_r)}">{delt(delt_r)} {ul}/></g>'
               + f'<g clip-path="{_clipd(side_l)}">{delt(delt_l)} {ul}/></g>')
    out.append(shape(body, sk, None))
    mod = []
    # the shadow side of the trunk, turning away from the light: broad over
    # the ribcage, pulled in at the waist, out again over the hip
    sh_in = [(x - 6.2 + (1.6 if 156 < y < 170 else 0), y) for x, y in tr[5:-1]]
    mod.append(_soft(f"M{f(sh_in[0][0])},{f(sh_in[0][1])} " + lib._catmull(sh_in) + " L166,192 L166,126Z", dark, 0.55, 2.6))
    core_l = [(x - 4.6, y) for x, y in tr[6:-2]]
    mod.append(_line(f"M{f(core_l[0][0])},{f(core_l[0][1])} " + lib._catmull(core_l), core, 2.2, 0.3, 1.2))
    # the lit side: the ribcage's flank full in the light, the plane of the
    # waist turning under it into half-tone, the hip lit again
    mod.append(_soft("M127.6,141 C126.4,148 127.4,155 130,160 C131.4,155 131.2,147 129.4,141Z", hi, 0.35, 1.6))
    mod.append(_soft("M128.4,158 C130.4,162 131,167 129.4,172 C127.4,175 124.8,177 123.6,178 L123,174 C125.8,171 127.4,167 127.6,162Z", dark, 0.3, 1.3))
    # the lower edge of the ribcage: an arch from the end of the breastbone
    mod.append(_line("M137.4,157.6 C134.4,158.6 131.6,160.4 129.6,162.6", dark, 1.5, 0.16, 0.9))
    mod.append(_line("M138.2,157.6 C141.6,158.4 144.6,160 146.6,162.4", dark, 1.8, 0.24, 1.0))
    mod.append(_soft("M137.8,156.8 m-1.6,0 a1.6,1.2 0 1,0 3.2,0 a1.6,1.2 0 1,0 -3.2,0", dark, 0.18, 0.8))
    # the breasts, small and high: lit from above left, each rounding into a
    # soft shadow underneath where it sits on the ribcage
    mod.append(_soft("M124.8,144.6 C125.2,150.4 129.4,153.2 133.8,151.2 C135.6,150.2 136.4,148.6 136.4,147.6 "
                     "C134.6,150.6 129.6,151.8 126.6,148.4Z", dark, 0.5, 0.9))
    mod.append(_soft("M129.6,144.4 m-4.2,0 a4.2,3.6 0 1,0 8.4,0 a4.2,3.6 0 1,0 -8.4,0", hi, 0.45, 1.3))
    mod.append(_line("M125.6,148.2 C127.2,151.6 131.2,152.4 134.6,150.6", SKIN_LINE, 0.35, 0.4))
    mod.append(_soft("M131.3,148.1 m-0.9,0 a0.9,0.75 0 1,0 1.8,0 a0.9,0.75 0 1,0 -1.8,0", "#b8705e", 0.16, 0.4))
    mod.append(_soft("M143,151.4 C145.6,153.6 149.2,152.8 150.8,148.4 C150.6,153.8 145.4,155.6 143,151.4Z", core, 0.5, 0.9))
    mod.append(_line("M143.4,151.6 C145.8,153.2 148.8,152.4 150.4,149.6", SKIN_LINE, 0.35, 0.35))
    # the hollow under the collarbones and the breastbone between them
    mod.append(_line("M134.8,127.8 Q130,127.2 125.6,128.6 M139.4,127.8 Q143.6,127 147.6,127.6", SKIN_LINE, 0.35, 0.45))
    mod.append(_line("M134.4,126.6 Q130,126 126,127.4 M140,126.6 Q143.6,125.8 147,126.4", hi, 0.7, 0.5, 0.35))
    mod.append(_soft("M137,127.4 m-1.3,0 a1.3,1 0 1,0 2.6,0 a1.3,1 0 1,0 -2.6,0", dark, 0.4, 0.5))
    mod.append(_soft("M131,133 m-5.4,0 a5.4,3.2 0 1,0 10.8,0 a5.4,3.2 0 1,0 -10.8,0", hi, 0.3, 1.8))
    mod.append(_line("M137.2,131 C137.4,138 137.6,146 137.6,154", dark, 1.2, 0.1, 0.8))
    # the soft belly and the navel
    mod.append(_soft("M135.4,176 m-5.6,0 a5.6,7.4 0 1,0 11.2,0 a5.6,7.4 0 1,0 -11.2,0", hi, 0.3, 2.2))
    mod.append(_line("M140.2,163 C141,167 140.8,171 140.2,175", dark, 1.2, 0.14, 0.9))
    mod.append(_soft("M138.2,171.4 m-0.7,0 a0.7,1 0 1,0 1.4,0 a0.7,1 0 1,0 -1.4,0", "#6a3a30", 0.55, 0.3))
    mod.append(_line("M137.6,172.8 Q138.2,173.4 138.9,172.8", hi, 0.5, 0.6))
    # the lifted hip's bone; warm light along the lit flank
    mod.append(_line("M125,177 C127.4,181 129.6,184.6 131,189", dark, 1.1, 0.2, 0.8))
    mod.append(_line("M125,140 C125.4,147 126.6,154 128.4,159.6 C129.4,163 129.2,166 127.6,170.6 C126,174 123,179 121.8,186",
                     warm_rim, 1.1, 0.7, 0.45))
    # warm light from the glow behind her along the shadow side, and cool
    # light thrown back into it
    mod.append(_line("M150.4,142 C150.8,148 149.8,154 148.2,159.6 C147.2,164 147.8,170 150.2,175.6 C152,179 154.4,182 155.4,186",
                     warm_rim, 0.9, 0.7, 0.4))
    mod.append(_line("M149,143 C149.4,149 148.4,154 146.8,159.6 C145.8,164 146.4,170 148.8,175.6 C150.6,179 153,182 154,186",
                     "#8a9ae8", 1.2, 0.3, 0.7))
    out.append(f'<g clip-path="{_clipd(body)}">{"".join(mod)}</g>')

    # the deltoids and the arms growing out of them
    for e, side, a_m, pts_, h in ((delt_r, side_r, arm_r, [sr, _mid(sr, er), er, _mid(er, wr, 0.4), wr], h2),
                                   (delt_l, side_l, arm_l, [sl, _mid(sl, el), el, _mid(el, wl, 0.4), wl], h1)):
        out.append(f'<g mask="{_mask_soft(side, 0.9)}">{delt(e)} fill="{sk}"/>{a_m}'
                   + sculpt(pts_, [6.8, 5.9, 4.8, 4.8, 3.5], light) + "</g>")
    # the raised arm's shoulder: the deltoid bunched over the top of the arm,
    # lit along its crest, the groove where it meets the chest, and the
    # armpit in deep shadow under the arm where it leaves the trunk
    out.append(f'<g clip-path="{_clipd(side_r)}">'
               + f'<g transform="rotate({f(delt_r[4])} {f(delt_r[0])} {f(delt_r[1])})">'
               + _soft(f"M{f(delt_r[0] - 1)},{f(delt_r[1] - 1.6)} m-4,0 a4,1.8 0 1,0 8,0 a4,1.8 0 1,0 -8,0", hi, 0.45, 1.0)
               + _soft(f"M{f(delt_r[0] + 1)},{f(delt_r[1] + 3.4)} m-5,0 a5,1.6 0 1,0 10,0 a5,1.6 0 1,0 -10,0", dark, 0.35, 1.0)
               + _line(f"M{f(delt_r[0] + 5.6)},{f(delt_r[1] - 2.4)} Q{f(delt_r[0] + 6.8)},{f(delt_r[1])} {f(delt_r[0] + 5.4)},{f(delt_r[1] + 2.8)}", dark, 0.9, 0.22, 0.5)
               + "</g></g>")
    out.append(_line("M148.4,126.6 C149.4,129 150.4,130.8 152,132.2", dark, 1.3, 0.28, 0.6))
    out.append(_line("M148.6,126.8 C149.4,128.8 150.4,130.4 151.6,131.6", SKIN_LINE, 0.3, 0.3))
    out.append(_soft("M151.2,132 C153,132.8 154.6,132.8 155.6,132.2 C154.6,135 152.8,138.6 151.2,141.4 C150.6,138 150.6,134.6 151.2,132Z", core, 0.6, 0.9))
    out.append(_line("M153.4,132.6 C152.6,135 151.8,137.2 151.4,139.4", SKIN_LINE, 0.35, 0.55))
    # the lowered arm's shoulder: the rounded cap lit on top, the groove in
    # front of it and the shadow in the armpit where the arm hangs from it
    out.append(f'<g clip-path="{_clipd(side_l)}">'
               + f'<g transform="rotate({f(delt_l[4])} {f(delt_l[0])} {f(delt_l[1])})">'
               + _soft(f"M{f(delt_l[0] - 0.6)},{f(delt_l[1] + 1.6)} m-4,0 a4,1.8 0 1,0 8,0 a4,1.8 0 1,0 -8,0", hi, 0.5, 1.0)
               + _soft(f"M{f(delt_l[0] + 0.8)},{f(delt_l[1] - 3.4)} m-4.6,0 a4.6,1.4 0 1,0 9.2,0 a4.6,1.4 0 1,0 -9.2,0", dark, 0.3, 0.9)
               + "</g></g>")
    out.append(_line("M127,128 C126.8,131 126.4,134 125.8,137", dark, 1.2, 0.3, 0.6))
    out.append(_line("M126.9,128.6 C126.7,131.4 126.3,134.2 125.7,136.6", SKIN_LINE, 0.3, 0.45))
    out.append(_soft("M127.2,135 C126.8,137.6 126,139.8 124.6,141.4 C124.4,139.6 124.8,137 125.6,135.2Z", core, 0.55, 0.7))
    out.append(h2 + h1)

    # --- the neck and head, tipped toward the lower shoulder
    # the neck fades into the shoulders at its base instead of ending in an outline
    out.append(f'<g mask="{_mask_soft("M100,60 H180 V124.6 H100Z", 0.8)}">' + neck_shaped((hx, hy), hh, N, 7, fill=sk, light=light, dark=dark) + "</g>")
    out.append(tilt)
    out.append(face(hx, hy, hh, "left", "down"))
    # the hair over the brow, drawn back off the face by the turn, over the
    # top of the ear, lit along the crown
    fr = [(-7.2, -1.2), (-6.6, -5.4), (-4, -8.2), (0, -8.8), (3.8, -8), (6.4, -5.6), (7.4, -2.6), (8.2, 0), (8.8, 4.4),
          (10.4, 2), (11, -3.6), (10, -8.6), (6.4, -12), (0.6, -12.8), (-4.6, -11.6), (-7.6, -8), (-8, -4)]
    fd = closed_path([(hx + x, hy + y) for x, y in fr])
    hf = linear([(0, "#7a5a66"), (0.45, "#4a2e28"), (1, "#1a0e12")], 0, 0, 1, 1)
    out.append(shape(fd, hf, "#0a0608", 0.4))
    fl = [((-6.4, -3), (-5, -8.4), (1, -11.6), (8.4, -9.4)), ((-4.4, -7.6), (0, -10.4), (6, -10.6), (10, -6)),
          ((0.6, -8.8), (5, -9.6), (8.6, -7.4), (10.2, -3)), ((4.4, -7.8), (7.4, -6.4), (8.8, -3.6), (9.4, 1))]
    out.append(_line(" ".join(f"M{f(hx + a[0])},{f(hy + a[1])} C{f(hx + b[0])},{f(hy + b[1])} {f(hx + c[0])},{f(hy + c[1])} {f(hx + d[0])},{f(hy + d[1])}" for a, b, c, d in fl),
                     "#e0c0c8", 0.4, 0.6))
    out.append(f'<g clip-path="{_clipd(fd)}">' + _soft(f"M{f(hx - 3)},{f(hy - 11.4)} m-4,0 a4,1.8 0 1,0 8,0 a4,1.8 0 1,0 -8,0", "#e8c8c0", 0.4, 0.8) + "</g>")
    out.append("</g>")

    # --- the scarf's front: from over the right shoulder it crosses the
    # breast as a sash down to the knot at the left hip, and goes once round
    # the hips in a loose swag, the lining showing where its edge rolls over
    sash = [(123.4, 126.2), (127.6, 127.4), (131.6, 131), (136.6, 138.4), (141.4, 146), (144.4, 154), (146, 162),
            (147.6, 170), (150.4, 177), (153.6, 182.6)]
    sw_ = [5.2, 5.8, 5.8, 5.4, 5.0, 4.6, 4.3, 4.7, 5.6, 6.4]
    # its shadow on the skin, thrown down and to the right of it
    shd = lib._offset(sash, [-w * 0.55 for w in sw_])
    out.append(f'<g clip-path="{_clipd(body)}">'
               + _line(f"M{f(shd[1][0])},{f(shd[1][1])} " + lib._catmull(shd[1:]), dark, 2.6, 0.45, 0.9) + "</g>")
    out.append(silk_band(sash, sw_, silk, lining, silk_line, end="cut"))
    # where it lies over the breast the silk lifts a little and catches the light
    out.append(f'<g clip-path="{_clipd(lib.taper_path(sash, sw_, True))}">'
               + _soft("M139.6,142 C141.6,144.6 143,147.6 143.6,151 L141.4,151.6 C140.6,148.4 139.4,145.6 137.8,143.4Z", "#f4e8ff", 0.35, 0.8)
               + _line("M125,127.6 C128,128.2 130.6,130 132.6,132.6", "#f4e8ff", 0.9, 0.45, 0.4)
               + "</g>")
    hips = ("M157.6,175 C151.4,179.6 145,183.6 138,184.6 C131,185.4 126,182 120.4,179 "
            "C119,183 119.6,188 121.6,191 C126,196.4 131,201.4 137,202.4 C143.4,203 150.6,197 156.6,190.4 "
            "C158.6,186 158.8,180 157.6,175Z")
    # the cloth's shadow on the belly above it
    out.append(f'<g clip-path="{_clipd(body)}">' + _line("M121,178 C127,182 132,184.2 138,184 C145,183.6 151,180 157,175", dark, 2.4, 0.35, 1) + "</g>")
    out.append(shape(hips, silk, silk_line, 0.45))
    out.append(f'<g clip-path="{_clipd(hips)}">'
               # the folds sag from the hips toward the middle
               + drape("M121.4,184 C128,190 134,193.6 142,192.6 C148,191.6 153,187 157,181", "#1e0a3a", "#f0e0ff", 1.3, 0.55)
               + drape("M123,189 C128,195.4 134,198.6 141,198 C147,197.2 152,193 156,187", "#1e0a3a", "#f0e0ff", 1.1, 0.5)
               + _soft("M150,176 C156,178 158,186 156,192 L162,192 L162,172Z", "#1a0838", 0.5, 1.6)
               + _soft("M121,179 C119.6,184 120.6,189 122.6,191 L116,192 L116,178Z", "#1a0838", 0.4, 1.2)
               + _line("M124,181.6 C129,184.4 133,186 138,186 C145,185.6 151,182 156,178", "#f4e8ff", 0.8, 0.55, 0.4)
               + "</g>")
    # the rolled lower edge turning its lining out
    roll = ("M121.8,190.4 C126.4,196 131.4,200.6 137,201.4 C143,202 150.2,196.6 156.4,189.6 "
            "C151,198.4 143.4,204 137,203.8 C130.6,203.4 125.4,197.6 121.8,190.4Z")
    out.append(shape(roll, lining, "#4a1040", 0.35))
    # the knot at her left hip: the swag gathered into it in pleats, a short
    # end hanging from under it over the thigh, the tie wrapped round
    out.append(f'<g clip-path="{_clipd(hips)}">'
               + _line("M146,186.4 Q150.6,186 153.4,185.2 M146.6,191.4 Q150.8,189.8 153.6,187.8 M147.4,180.6 Q151,182 153.6,183.4",
                       "#1e0a3a", 0.5, 0.55)
               + _soft("M149.4,181 C148.6,185 149.4,189.6 152.6,192 L150.6,193 C146.8,190 146.6,184 148.4,180Z", "#1a0838", 0.45, 0.8)
               + "</g>")
    out.append(silk_band([(155.4, 187.6), (156.4, 191.8), (157.2, 195.8), (158, 199.6), (159.2, 203)],
                         [3.0, 3.6, 4.0, 4.2, 4.2], silk, lining, silk_line, end="fork", tail=3.2))
    knot = ("M152.6,183.2 C153.6,181.2 156.6,180.4 158.4,181.6 C159.8,182.6 159.6,185.6 158.4,187.2 "
            "C157,189 154,189.4 152.8,188 C152,187 152,184.6 152.6,183.2Z")
    out.append(shape(knot, silk, silk_line, 0.45))
    out.append(f'<g clip-path="{_clipd(knot)}">'
               + _soft("M155.4,189.4 C158.4,188.6 160,186 159.6,183 L161,183 L161,191 L154,191Z", "#1a0838", 0.55, 0.8)
               + _line("M153.6,183.4 C154.6,182 156.4,181.6 157.8,182.2", "#f4e8ff", 0.7, 0.6, 0.25)
               + _line("M153.2,185.6 Q155.6,185.4 157.4,183.2 M154.4,188 Q156.6,187.2 158,185.4", "#1e0a3a", 0.35, 0.6)
               + "</g>")
    return '<g transform="translate(138 188) scale(0.9) translate(-138 -188)">' + "".join(out) + "</g>"


def scene():
    out = [sky("#04061c", "#1a2462", "#3e3a8a", 18, 342)]
    out.append(glow(140, 186, 170, "#5a6ad0", 0.25))
    out.append(starfield(201, 20, 20, 260, 330, 90, big=4))
    out.append(light_beams(140, 186, 24, 230, "#e8e0ff", 0.1, seed=20, width=(3, 8)))
    # warm light gathered inside the wreath, round the dancer
    out.append(glow_ellipse(142, 176, 44, 80, "#ffd8a0", 0.32))
    out.append(glow(136, 150, 36, "#fff0d0", 0.3))
    out.append(wreath(140, 186, 60, 104))
    out.append(dancer())
    out.append(creature(52, 60, "angel", 1, 0.95, reading=False))
    out.append(creature(228, 60, "eagle", -1, 0.95, reading=False))
    out.append(creature(52, 292, "bull", 1, 0.95, reading=False))
    out.append(creature(228, 292, "lion", -1, 0.95, reading=False))
    return "".join(out)
