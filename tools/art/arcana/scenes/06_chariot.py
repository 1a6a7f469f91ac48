"""VII. The Chariot: the armoured charioteer under a starry canopy, the winged
disc on the car, the black and the white sphinx resting before it, the walled
city behind."""
import math
import random
import re

from lib import *
from lib import _catmull


def city():
    out = []
    wall = linear([(0, "#6a6090"), (1, "#2a2448")])
    out.append(f'<rect x="18" y="196" width="244" height="40" fill="{wall}"/>')
    out.append(texture("M18,196 L262,196 L262,236 L18,236Z", 61, 18, 196, 262, 236, 80, "#ffffff", "#000", 0.15))
    for x, w, h in ((22, 18, 54), (48, 14, 40), (214, 16, 46), (236, 20, 60)):
        out.append(shape(f"M{x},236 L{x},{236-h} L{x+w},{236-h} L{x+w},236Z", wall, GOLD_DARK, 0.4))
        out.append(shape(f"M{x-2},{236-h} L{x+w/2},{236-h-12} L{x+w+2},{236-h}Z", "#8a4a6a", GOLD_DARK, 0.4))
        out.append(glow(x + w / 2, 236 - h + 12.5, 9, FLAME_LIGHT, 0.6))
        out.append(f'<rect x="{x+w/2-1.5}" y="{236-h+10}" width="3" height="5" rx="1.5" fill="{FLAME_LIGHT}" opacity="0.95"/>')
        out.append(rim_light(f"M{x},236 L{x},{236-h} L{x+w},{236-h} L{x+w},236Z", "#ffc8a0", "left", 2, 0.6))
    for x in range(18, 262, 8):
        out.append(f'<rect x="{x}" y="192" width="5" height="5" fill="#4a4270"/>')
    out.append(water(236, 252, "#6a7ab8", "#1e2c5a", 4, 8, line="#ffd8b0", opacity=0.6))
    for x in (31, 55, 222, 246):
        out.append(f'<rect x="{x-1}" y="238" width="2" height="10" fill="{FLAME_LIGHT}" opacity="0.35" filter="{blur(1)}"/>')
    return "".join(out)


def _soft(d, color, width, opacity, sd):
    """A blurred stroke inside a scaled group (its blur region follows its own
    box, so it works in any coordinates)."""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round" '
            f'opacity="{f(opacity)}" filter="{blur(sd)}"/>')


def _blob(cx, cy, rx, ry, color, opacity, sd, rot=0):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{color}" opacity="{f(opacity)}" '
            f'filter="{blur(sd)}" transform="rotate({f(rot)} {f(cx)} {f(cy)})"/>')


def lion_paw(x, y, w, fill, line, lit, dark, lw=0.35):
    """A lion's forepaw lying flat, its toes toward +x: the pad rounded at the
    front, three clefts between the four toes, light along its top."""
    d = (f"M{f(x - w * 0.1)},{f(y)} L{f(x + w * 0.78)},{f(y)} C{f(x + w * 1.04)},{f(y)} {f(x + w * 1.08)},{f(y - w * 0.34)} {f(x + w * 0.86)},{f(y - w * 0.44)} "
         f"C{f(x + w * 0.56)},{f(y - w * 0.58)} {f(x + w * 0.16)},{f(y - w * 0.56)} {f(x - w * 0.1)},{f(y - w * 0.42)}Z")
    out = [shape(d, fill, line, lw)]
    c = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{c}">')
    out.append(_soft(f"M{f(x)},{f(y - w * 0.5)} C{f(x + w * 0.4)},{f(y - w * 0.62)} {f(x + w * 0.8)},{f(y - w * 0.5)} {f(x + w * 1.0)},{f(y - w * 0.3)}", lit, w * 0.22, 0.8, w * 0.06))
    out.append(_soft(f"M{f(x)},{f(y + w * 0.02)} L{f(x + w * 0.9)},{f(y + w * 0.02)}", dark, w * 0.25, 0.6, w * 0.08))
    out.append("</g>")
    for k in (0.5, 0.68, 0.85):
        out.append(f'<path d="M{f(x + w * k)},{f(y - 0.1)} C{f(x + w * (k - 0.04))},{f(y - w * 0.18)} {f(x + w * (k - 0.02))},{f(y - w * 0.32)} {f(x + w * (k - 0.07))},{f(y - w * 0.42)}" '
                   f'fill="none" stroke="{dark}" stroke-width="{f(w * 0.05)}" stroke-linecap="round" opacity="0.85"/>')
    return "".join(out)


def nemes_face(hx, hy, h, dark, sg):
    """The head of a sphinx seen from the front: the striped headcloth with its
    wings spreading to the shoulders and its lappets on the breast, the gold
    brow band and the rearing cobra, the face under it.  The light comes from
    the upper left of the card."""
    out = []
    if dark:
        cloth_ = linear([(0, "#4e4874"), (0.5, "#221d3a"), (1, "#0a0814")], 0, 0, 1, 0.4)
        stripe, edge = GOLD_MID, "#05040c"
        skin_ = linear([(0, "#7a6c8e"), (0.45, "#4a3e5c"), (1, "#1c1628")], 0, 0, 1, 0.3)
        fline, lips, lit = "#0c0814", "#3a2434", "#d8c8f0"
    else:
        cloth_ = linear([(0, "#ffffff"), (0.55, "#e4deef"), (1, "#9a92b6")], 0, 0, 1, 0.4)
        stripe, edge = "#6a70b0", "#6a6290"
        skin_ = None
        fline, lips, lit = SKIN_LINE, "#b8525a", "#ffffff"
    # wings and lappets of the headcloth, behind the face
    wing = (f"M{f(hx - 0.58 * h)},{f(hy - 0.16 * h)} C{f(hx - 0.62 * h)},{f(hy + 0.2 * h)} {f(hx - 0.86 * h)},{f(hy + 0.5 * h)} {f(hx - 1.02 * h)},{f(hy + 0.84 * h)} "
            f"L{f(hx - 0.64 * h)},{f(hy + 0.9 * h)} L{f(hx - 0.6 * h)},{f(hy + 1.42 * h)} C{f(hx - 0.5 * h)},{f(hy + 1.48 * h)} {f(hx - 0.4 * h)},{f(hy + 1.48 * h)} {f(hx - 0.32 * h)},{f(hy + 1.42 * h)} "
            f"L{f(hx - 0.3 * h)},{f(hy + 0.3 * h)} L{f(hx + 0.3 * h)},{f(hy + 0.3 * h)} L{f(hx + 0.32 * h)},{f(hy + 1.42 * h)} "
            f"C{f(hx + 0.4 * h)},{f(hy + 1.48 * h)} {f(hx + 0.5 * h)},{f(hy + 1.48 * h)} {f(hx + 0.6 * h)},{f(hy + 1.42 * h)} L{f(hx + 0.64 * h)},{f(hy + 0.9 * h)} "
            f"L{f(hx + 1.02 * h)},{f(hy + 0.84 * h)} C{f(hx + 0.86 * h)},{f(hy + 0.5 * h)} {f(hx + 0.62 * h)},{f(hy + 0.2 * h)} {f(hx + 0.58 * h)},{f(hy - 0.16 * h)}Z")
    # the shadow the chin and the headcloth throw on the breast
    out.append(_blob(hx + 0.06 * h, hy + 0.66 * h, 0.34 * h, 0.2 * h, "#05040c" if dark else "#4a4270", 0.6, 0.09 * h))
    out.append(shape(wing, cloth_, edge, 0.4))
    cw = clip(f'<path d="{wing}"/>')
    out.append(f'<g clip-path="{cw}">')
    for k in range(16):
        yy = hy - 0.2 * h + k * 0.11 * h
        out.append(f'<path d="M{f(hx - 1.1 * h)},{f(yy + 0.05 * h)} Q{f(hx)},{f(yy - 0.04 * h)} {f(hx + 1.1 * h)},{f(yy + 0.05 * h)}" fill="none" stroke="{stripe}" stroke-width="{f(0.045 * h)}" opacity="0.8"/>')
    # the wings turn away from the light on the right, the lappets round
    out.append(_blob(hx + 0.85 * h, hy + 0.6 * h, 0.3 * h, 0.5 * h, "#05040c", 0.45, 0.12 * h))
    out.append(_blob(hx - 0.8 * h, hy + 0.5 * h, 0.12 * h, 0.4 * h, lit, 0.35, 0.08 * h, 20))
    out.append(_soft(f"M{f(hx - 0.62 * h)},{f(hy + 0.95 * h)} L{f(hx - 0.6 * h)},{f(hy + 1.4 * h)}", lit, 0.08 * h, 0.5, 0.04 * h))
    out.append(_soft(f"M{f(hx + 0.36 * h)},{f(hy + 0.5 * h)} L{f(hx + 0.36 * h)},{f(hy + 1.4 * h)}", "#05040c", 0.1 * h, 0.4, 0.05 * h))
    out.append("</g>")
    # the face: the white sphinx's warm and pale, the black sphinx's of dark
    # stone with its features caught by the light
    fc = face(hx, hy + 0.04 * h, h, "front", "open", skin_fill=skin_, blush=not dark, line=fline, lips=lips,
              jaw="soft", eye="heavy", nose="straight")
    # the headcloth covers the ears
    out.append(re.sub(r'<ellipse cx="-?7\.2" cy="[^"]*" rx="1\.4" ry="2\.3" fill="[^"]*"/>', "", fc))
    if dark:
        # lit brow, bridge and wing of the nose, upper lip and the cheekbone
        s = h / 20.0
        X, Y = hx, hy + 0.04 * h
        out.append(f'<path d="M{f(X - 5.2 * s)},{f(Y - 2.6 * s)} Q{f(X - 3.2 * s)},{f(Y - 3.9 * s)} {f(X - 1.2 * s)},{f(Y - 2.9 * s)}" fill="none" stroke="{lit}" stroke-width="{f(0.75 * s)}" stroke-linecap="round" opacity="0.85"/>')
        out.append(f'<path d="M{f(X + 1.2 * s)},{f(Y - 2.9 * s)} Q{f(X + 3.2 * s)},{f(Y - 3.7 * s)} {f(X + 4.8 * s)},{f(Y - 2.8 * s)}" fill="none" stroke="{lit}" stroke-width="{f(0.5 * s)}" stroke-linecap="round" opacity="0.45"/>')
        out.append(f'<path d="M{f(X - 0.5 * s)},{f(Y - 1.6 * s)} L{f(X - 0.7 * s)},{f(Y + 2.6 * s)}" fill="none" stroke="{lit}" stroke-width="{f(0.6 * s)}" stroke-linecap="round" opacity="0.8"/>')
        out.append(f'<path d="M{f(X - 1.6 * s)},{f(Y + 3.6 * s)} Q{f(X - 1.2 * s)},{f(Y + 4.3 * s)} {f(X - 0.4 * s)},{f(Y + 4.1 * s)}" fill="none" stroke="{lit}" stroke-width="{f(0.45 * s)}" stroke-linecap="round" opacity="0.6"/>')
        out.append(f'<path d="M{f(X - 1.9 * s)},{f(Y + 6.0 * s)} Q{f(X)},{f(Y + 5.5 * s)} {f(X + 1.9 * s)},{f(Y + 6.0 * s)}" fill="none" stroke="{lit}" stroke-width="{f(0.45 * s)}" stroke-linecap="round" opacity="0.55"/>')
        out.append(f'<path d="M{f(X - 1.2 * s)},{f(Y + 7.6 * s)} Q{f(X)},{f(Y + 8.1 * s)} {f(X + 1.2 * s)},{f(Y + 7.6 * s)}" fill="none" stroke="{lit}" stroke-width="{f(0.4 * s)}" stroke-linecap="round" opacity="0.45"/>')
        out.append(_blob(X - 4.4 * s, Y + 1.6 * s, 1.6 * s, 1.0 * s, lit, 0.35, 0.6 * s, -20))
        out.append(_blob(X, Y + 9.4 * s, 1.8 * s, 0.7 * s, lit, 0.3, 0.5 * s))
        # the whites of the eyes catch a little light
        for ex in (-3.1, 3.1):
            out.append(f'<ellipse cx="{f(X + ex * s)}" cy="{f(Y - 0.6 * s)}" rx="{f(1.3 * s)}" ry="{f(0.35 * s)}" fill="#b8b0cc" opacity="0.55"/>')
    # the cap of the headcloth over the brow, with its gold band and the cobra
    cap = (f"M{f(hx - 0.6 * h)},{f(hy - 0.1 * h)} C{f(hx - 0.66 * h)},{f(hy - 0.82 * h)} {f(hx + 0.66 * h)},{f(hy - 0.82 * h)} {f(hx + 0.6 * h)},{f(hy - 0.1 * h)} "
           f"L{f(hx + 0.5 * h)},{f(hy - 0.12 * h)} C{f(hx + 0.42 * h)},{f(hy - 0.34 * h)} {f(hx - 0.42 * h)},{f(hy - 0.34 * h)} {f(hx - 0.5 * h)},{f(hy - 0.12 * h)}Z")
    out.append(shape(cap, cloth_, edge, 0.4))
    cc = clip(f'<path d="{cap}"/>')
    out.append(f'<g clip-path="{cc}">')
    for k in range(6):
        yy = hy - 0.68 * h + k * 0.1 * h
        out.append(f'<path d="M{f(hx - 0.8 * h)},{f(yy + 0.06 * h)} Q{f(hx)},{f(yy - 0.08 * h)} {f(hx + 0.8 * h)},{f(yy + 0.06 * h)}" fill="none" stroke="{stripe}" stroke-width="{f(0.045 * h)}" opacity="0.8"/>')
    out.append(_blob(hx - 0.22 * h, hy - 0.56 * h, 0.24 * h, 0.1 * h, lit, 0.55, 0.08 * h, -15))
    out.append(_blob(hx + 0.5 * h, hy - 0.3 * h, 0.18 * h, 0.34 * h, "#05040c", 0.35, 0.1 * h))
    out.append("</g>")
    band = (f"M{f(hx - 0.51 * h)},{f(hy - 0.1 * h)} C{f(hx - 0.43 * h)},{f(hy - 0.36 * h)} {f(hx + 0.43 * h)},{f(hy - 0.36 * h)} {f(hx + 0.51 * h)},{f(hy - 0.1 * h)}")
    out.append(f'<path d="{band}" fill="none" stroke="{GOLD_DEEP}" stroke-width="{f(0.12 * h)}"/>')
    out.append(f'<path d="{band}" fill="none" stroke="{GOLD}" stroke-width="{f(0.07 * h)}"/>')
    ux, uy = hx, hy - 0.3 * h
    out.append(f'<path d="M{f(ux - 0.06 * h)},{f(uy)} C{f(ux - 0.1 * h)},{f(uy - 0.14 * h)} {f(ux - 0.04 * h)},{f(uy - 0.26 * h)} {f(ux)},{f(uy - 0.28 * h)} '
               f'C{f(ux + 0.04 * h)},{f(uy - 0.26 * h)} {f(ux + 0.1 * h)},{f(uy - 0.14 * h)} {f(ux + 0.06 * h)},{f(uy)}Z" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    return "".join(out)


def sphinx(x, y, dark, facing, s=0.86):
    """A sphinx lying in the Egyptian way: a lion's body couched on the
    ground, the chest lifted, both forelegs stretched out in front with the
    paws flat, the hind leg folded under the round haunch, the tail laid
    along the ground with its tuft; the head in the striped headcloth turned
    to the viewer.  (x, y) is the ground under the chest, `facing` 1 toward
    +x.  The body is drawn in its own units, the ground at 0, the chest at
    x 0; the light comes from the upper left of the card."""
    sg = facing
    lx = -sg          # which way (in the sphinx's own units) the light comes from
    if dark:
        body = linear([(0, "#403a62"), (0.45, "#1e1a36"), (1, "#06050c")])
        far = linear([(0, "#1c1830"), (1, "#050409")])
        line, lit, core, hi = "#04030a", "#9a92c4", "#000000", "#7a72aa"
    else:
        body = linear([(0, "#ffffff"), (0.5, "#e6e0f0"), (1, "#a8a0c4")])
        far = linear([(0, "#c8c0da"), (1, "#8a82a8")])
        line, lit, core, hi = "#6a6290", "#ffffff", "#4a4270", "#ffffff"
    out = []
    # the shadow it lays on the ground, longest away from the light
    out.append(cast_shadow(x - sg * 18 * s + 6, y + 1.2, 50 * s, 4.2, 0.6))
    out.append(cast_shadow(x - sg * 16 * s, y + 0.4, 40 * s, 1.6, 0.7))
    out.append(cast_shadow(x + sg * 28 * s, y - 2 * s, 12 * s, 1.6, 0.55))
    out.append(f'<g transform="translate({f(x)},{f(y)}) scale({f(sg * s)},{f(s)})">')
    # far foreleg, a little behind and above the near one, in shadow
    ff = [(3, -21), (4, -10), (9, -7.6), (19, -7.2), (28, -6.8)]
    fw = [12, 8.4, 6.2, 5.4, 5.2]
    out.append(shape(taper_path(ff, fw, True), far, line, 0.4))
    out.append(lion_paw(26, -4.4, 10.5, far, line, hi, core if not dark else "#000000"))
    # the body: lifted chest, the mass of the shoulder, the back dipping to the
    # loins and rising again over the round haunch
    bd = ("M10,-4 C13,-10 14,-19 12,-27 C10,-33 5,-38 -2,-39 C-8,-39.6 -13,-37 -18,-33 C-24,-28.6 -31,-26.5 -38,-26.4 "
          "C-45,-26.4 -51,-29.5 -57,-27.5 C-63,-25.5 -66,-18 -66,-11 C-66,-5 -63,-1.4 -59,0 L-8,0 C-2,0 6,-1 10,-4Z")
    out.append(shape(bd, body, line, 0.45))
    c = clip(f'<path d="{bd}"/>')
    out.append(f'<g clip-path="{c}">')
    # the haunch: a round mass lit on the light's side, its core shadow below
    out.append(_blob(-49 + lx * 5, -19, 11, 8, hi, 0.9 if dark else 0.8, 4))
    out.append(_soft("M-37,-26 C-32,-19 -32,-9 -37,-2", core, 5, 0.55 if not dark else 0.7, 2))
    out.append(_soft("M-63,-6 C-57,-2 -47,-1 -39,-3", core, 4, 0.5, 1.8))
    out.append(_soft("M-61,-22 C-58,-27 -52,-29 -45,-27.4 C-38,-25 -30,-26 -24,-29 C-16,-34 -9,-38 -2,-37.6", lit, 1.8, 0.8 if dark else 0.7, 0.7))
    # the flank between, and the belly resting on the ground
    out.append(_soft("M-34,-4 C-26,-6 -18,-6 -12,-4", core, 4, 0.45, 1.8))
    out.append(_soft("M-33,-16 C-28,-14 -24,-14 -19,-17", core, 3, 0.22, 2))
    # the shoulder blade and the upper arm, with the hollow behind them
    out.append(_blob(-3 + lx * 3, -26, 9, 8, hi, 0.85 if dark else 0.75, 3.2))
    out.append(_soft("M-14,-34 C-17,-26 -17,-15 -12,-8", core, 4.6, 0.5 if not dark else 0.7, 1.8))
    out.append(_soft("M-12,-34 C-15,-26 -15,-16 -10,-9", lit, 1.2, 0.35, 0.5))
    # the breast, turned a little to the light
    out.append(_soft("M11,-8 C13,-15 13,-22 11,-29", core if lx > 0 else lit, 3, 0.35, 1.4))
    out.append(shade(bd, "bottom", 0.35, "#05040c", 0.4))
    out.append("</g>")
    # the hind leg folded under, the foot lying forward along the ground
    hf = [(-57, -5.4), (-48, -4.4), (-39, -3.8), (-33, -3.6)]
    dhf = taper_path(hf, [7.6, 6.0, 5.2, 5.0], True)
    out.append(shape(dhf, body, line, 0.35))
    out.append(form_shade(hf, [7.6, 6.0, 5.2, 5.0], dhf, (lx * 0.3, -1), core, lit, 0.5, 0.5))
    out.append(lion_paw(-35, -1.2, 9, body, line, hi, core if not dark else "#000000"))
    # the tail laid along the ground round the haunch, its tuft forward
    td = "M-65,-12 C-71,-6 -70,0.6 -61,1.4 C-53,2 -46,1.8 -41,1.6"
    out.append(f'<path d="{td}" fill="none" stroke="{line}" stroke-width="3.8" stroke-linecap="round"/>')
    out.append(f'<path d="{td}" fill="none" stroke="{body}" stroke-width="2.9" stroke-linecap="round"/>')
    out.append(f'<path d="M-68,-6 C-67,-1.6 -64,0 -59,0.4" fill="none" stroke="{lit}" stroke-width="0.8" stroke-linecap="round" opacity="0.6"/>')
    tuft = "M-42,1.6 C-41,-0.6 -37,-1.4 -33,-0.4 C-31,0.4 -30,1.6 -31.4,2.6 C-34,3.2 -38,3.2 -41.4,2.6Z"
    out.append(shape(tuft, "#2a2440" if not dark else "#08060e", line, 0.3))
    out.append(f'<path d="M-40,0.6 C-37,-0.4 -34,-0.2 -32.6,0.6" fill="none" stroke="{lit}" stroke-width="0.5" opacity="0.5"/>')
    # near foreleg: the upper arm down from the shoulder to the elbow on the
    # ground, the forearm stretched forward, the paw flat
    nf = [(-1, -23), (-2, -10), (3, -4.2), (13, -3.6), (23, -3.2), (27, -3.0)]
    nw = [15, 10.4, 7.2, 6.2, 5.6, 5.6]
    dnf = taper_path(nf, nw, True)
    out.append(shape(dnf, body, None))
    # its outline only below the breast, where it parts from the body
    cl = clip('<rect x="-20" y="-13" width="60" height="20"/>')
    out.append(f'<path d="{dnf}" fill="none" stroke="{line}" stroke-width="0.4" clip-path="{cl}"/>')
    out.append(form_shade(nf, nw, dnf, (lx * 0.4, -1), core, lit, 0.55, 0.55))
    out.append(f'<path d="M1,-6 C-2,-5.6 -4,-4 -4,-2" fill="none" stroke="{core}" stroke-width="0.6" opacity="0.6"/>')
    out.append(lion_paw(25, 0, 11.5, body, line, hi, core if not dark else "#000000"))
    out.append("</g>")
    # the head in the striped headcloth, over the breast
    out.append(nemes_face(x + sg * 2 * s, y - 45 * s, 18, dark, sg))
    return "".join(out)


def moon_face(cx, cy, r, facing=1, mood="smile"):
    """A crescent moon with a face in profile along its inner edge, looking
    toward `facing` (1 right, -1 left).  mood: 'smile' (the eye closed, the
    mouth turned up, a little colour on the cheek) or 'stern' (the eye open
    under a lowered brow, the mouth a straight line)."""
    lw = 1.0 / r
    # the inner edge: brow, the hollow of the eye, nose, lips and chin
    prof = [(0.527, 0.85), (0.2, 0.76), (0.02, 0.66), (-0.08, 0.58), (-0.03, 0.5), (-0.1, 0.42), (-0.16, 0.36),
            (-0.235, 0.3), (-0.19, 0.24), (-0.24, 0.16), (-0.2, 0.125), (-0.03, 0.06), (-0.2, -0.04), (-0.29, -0.13),
            (-0.19, -0.25), (-0.15, -0.42), (0.02, -0.66), (0.2, -0.76), (0.527, -0.85)]
    d = f"M0.527,-0.85 A1,1 0 1,0 0.527,0.85 {_catmull(prof)}Z"
    fill = linear([(0, "#b8b4c8"), (0.35, IVORY), (0.75, "#ffffff")], -1, 0, 0, 0, user=True)
    out = [f'<g transform="translate({f(cx)},{f(cy)}) scale({f(r * facing)},{f(r)})">']
    out.append(f'<path d="{d}" fill="{fill}" stroke="{GOLD_DEEP}" stroke-width="{f(0.4 * lw)}" stroke-linejoin="round"/>')
    ln = "#4a3a48"
    if mood == "smile":
        out.append(f'<path d="M-0.55,-0.1 Q-0.46,-0.02 -0.37,-0.1" fill="none" stroke="{ln}" stroke-width="{f(0.45 * lw)}" stroke-linecap="round"/>')
        out.append(f'<path d="M-0.23,0.3 Q-0.3,0.3 -0.35,0.22" fill="none" stroke="{ln}" stroke-width="{f(0.4 * lw)}" stroke-linecap="round"/>')
        out.append('<circle cx="-0.5" cy="0.14" r="0.11" fill="#f0a8a0" opacity="0.6"/>')
    else:
        out.append(f'<path d="M-0.56,-0.25 L-0.33,-0.18" fill="none" stroke="{ln}" stroke-width="{f(0.45 * lw)}" stroke-linecap="round"/>')
        out.append(f'<circle cx="-0.44" cy="-0.08" r="{f(0.5 * lw)}" fill="{ln}"/>')
        out.append(f'<path d="M-0.23,0.3 L-0.36,0.31" fill="none" stroke="{ln}" stroke-width="{f(0.4 * lw)}" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def pauldron(x, y, sg, armor, line, mood):
    """A domed steel shoulder plate over a second lame, a gold rim, and a
    roundel of night-blue enamel with the moon's face on it looking
    outward (sg: -1 the plate on the viewer's left, 1 on the right)."""
    out = []
    lame = (f"M{f(x - 8.2)},{f(y + 2)} C{f(x - 8.6)},{f(y + 7.4)} {f(x - 4)},{f(y + 10.6)} {f(x + sg * 1)},{f(y + 10.6)} "
            f"C{f(x + 5)},{f(y + 10.6)} {f(x + 8.6)},{f(y + 7.4)} {f(x + 8.2)},{f(y + 2)}Z")
    out.append(shape(lame, armor, line, 0.5))
    out.append(f'<path d="M{f(x - 7.6)},{f(y + 6.6)} C{f(x - 4)},{f(y + 9.4)} {f(x + 4)},{f(y + 9.4)} {f(x + 7.6)},{f(y + 6.6)}" fill="none" stroke="{GOLD}" stroke-width="0.7" opacity="0.85"/>')
    dome = (f"M{f(x - 8.6)},{f(y + 3)} C{f(x - 9.4)},{f(y - 4)} {f(x - 5)},{f(y - 8.6)} {f(x)},{f(y - 8.6)} "
            f"C{f(x + 5)},{f(y - 8.6)} {f(x + 9.4)},{f(y - 4)} {f(x + 8.6)},{f(y + 3)} "
            f"C{f(x + 5)},{f(y + 6.6)} {f(x - 5)},{f(y + 6.6)} {f(x - 8.6)},{f(y + 3)}Z")
    dg = radial([(0, "#ffffff"), (0.45, "#c8cce0"), (1, "#4a4e6a")], 0.35, 0.3, 0.8)
    out.append(shape(dome, dg, line, 0.55))
    out.append(f'<path d="M{f(x - 8.2)},{f(y + 3.2)} C{f(x - 5)},{f(y + 6.1)} {f(x + 5)},{f(y + 6.1)} {f(x + 8.2)},{f(y + 3.2)}" fill="none" stroke="{GOLD}" stroke-width="1" stroke-linecap="round"/>')
    out.append(rim_light(dome, "#ffffff", "top", 1.6, 0.7))
    cx, cy = x, y - 1.4
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6.2" fill="{radial([(0, "#3a4a9a"), (1, "#141a4a")], 0.4, 0.35, 0.7)}" stroke="{GOLD}" stroke-width="0.9"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6.7" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(glow(cx + sg * 0.6, cy, 5, "#e8ecff", 0.35))
    out.append(moon_face(cx + sg * 0.9, cy, 5.0, sg, mood))
    return "".join(out)


def sceptre(x, top, bottom):
    """A short gold sceptre standing upright at x: a collared rod with a
    small orb and point for its finial and a knob at its foot."""
    out = [f'<rect x="{f(x - 1.1)}" y="{f(top)}" width="2.2" height="{f(bottom - top)}" rx="0.8" fill="{gold_h()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>']
    out.append(f'<ellipse cx="{f(x)}" cy="{f(bottom)}" rx="1.9" ry="1.3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(glow(x, top - 3, 6, GOLD_LIGHT, 0.55))
    out.append(f'<path d="M{f(x - 2.2)},{f(top + 0.8)} L{f(x + 2.2)},{f(top + 0.8)} L{f(x + 1.4)},{f(top - 0.6)} L{f(x - 1.4)},{f(top - 0.6)}Z" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<circle cx="{f(x)}" cy="{f(top - 2.6)}" r="2.2" fill="{radial([(0, "#fffbe8"), (0.5, GOLD_LIGHT), (1, GOLD_MID)], 0.35, 0.3, 0.7)}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<path d="M{f(x)},{f(top - 7.4)} L{f(x + 0.8)},{f(top - 4.6)} L{f(x - 0.8)},{f(top - 4.6)}Z" fill="{GOLD_LIGHT}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    return "".join(out)


LW = (166, 165.4)   # his left wrist, the fist round the rim of the car below it


def charioteer():
    """Standing in the car: a cuirass with a gold square on the breast over a
    mailed shirt, crescent moons with faces on the shoulder plates, the short sceptre upright in his right
    fist, the left fist round the car's rim; the star crown."""
    out = []
    hx, hy, hh = 140, 110, 18
    light = (-0.6, -0.8)
    line = "#2e3250"
    armor = linear([(0, "#f4f6ff"), (0.35, "#c8cce0"), (0.7, "#7a809c"), (1, "#3a3e58")], 118, 0, 162, 0, user=True)
    mail = linear([(0, "#c8ccdc"), (0.5, "#7a809c"), (1, "#2e3250")], 0, 0, 1, 0)
    N, P = (140, 126), (140, 178)
    t, j = torso(N, P, 17, armor, line=line, lw=0.55, light=light, dark="#141830", k_dark=0.4)
    out.append(t)
    out.append('<path d="M128,134 C126,146 126,160 128,172" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.7"/>')
    # the gold square on his breast, an engraved square inside it
    out.append(shape("M133,136 L147,136 L147,150 L133,150Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<path d="M136,139 L144,139 L144,147 L136,147Z" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append('<path d="M133.6,136.6 L146.4,136.6" stroke="#fff6d0" stroke-width="0.6" opacity="0.8"/>')
    out.append(f'<path d="M124,164 C132,166 148,166 156,164" fill="none" stroke="{GOLD}" stroke-width="2.4"/>')
    # the arms in mail with steel vambraces.  His right fist (the viewer's
    # left) holds the short sceptre upright, the rod passing behind the
    # fingers; the left arm goes down to the rim of the car and the fist
    # closes round it (drawn with the car, in front of the rim)
    wr, rr, hs = (117, 159), 90, 1.3
    (gx, gy), _ = grip_point(wr, rr, hs)
    out.append(sceptre(gx, gy - 14, gy + 6))
    out.append(arm(j["sl"], (112, 147), wr, 6.4, fill=mail, line=line, light=light, sleeve=armor, sleeve_to=1.0,
                   sleeve_k=1.1, sleeve_line=line, cuff=GOLD, hand_=False, dark="#141830"))
    out.append(hand_shaped(wr[0], wr[1], rr, hs, "grip", mirror=True))
    out.append(arm(j["sr"], (167, 150), LW, 6.4, fill=mail, line=line, light=light, sleeve=armor, sleeve_to=1.0,
                   sleeve_k=1.1, sleeve_line=line, cuff=GOLD, hand_=False, dark="#141830"))
    # the shoulder plates, a crescent moon's face on each, looking outward
    out.append(pauldron(j["sl"][0] - 1.2, 131, -1, armor, line, "smile"))
    out.append(pauldron(j["sr"][0] + 1.2, 131, 1, armor, line, "stern"))
    # head with the star crown
    out.append(neck_shaped((hx, hy), hh, N, 6.2, light=light))
    out.append(hair_back(hx, hy, hh, "short", HAIR_BROWN))
    out.append(face(hx, hy, hh, "front", "open", jaw="square", mouth=0.95))
    out.append(hair_front(hx, hy, hh, "fringe", HAIR_BROWN))
    out.append(crown(hx, hy - 6, 16, 5, 3, jewel=ICE))
    out.append(glow(hx, hy - 14, 16, GOLD_LIGHT, 0.7))
    out.append(f'<path d="{star_path(hx, hy - 14, 4.2, 1.6, 8)}" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


DY = 9   # the charioteer and his car stand this much lower than he was drawn

# the car in a slight three-quarter view: its front face, and the right side
# running back and up a little toward the horizon
FX0, FX1, TOP, BOT = 88, 174, 181, 243
SX1, STOP, SBOT = 206, 184, 239
NEAR_W = (191, 242, 13, 24.5)    # near wheel on the right side: centre, half-width, half-height
FAR_W = (105, 240.5, 12.5, 23.5)  # far wheel on the left side, mostly behind the car
GROUND_Y = 266.5


def wheel(cx, cy, rx, ry, far=False):
    """A spoked gold wheel seen at a slant: the ellipse of its rim with the
    tread showing on the side toward the front, eight spokes, the hub and the
    nave standing out from it."""
    out = []
    dk = 0.55 if far else 0.0
    tread = "#6a4a18" if far else GOLD_DARK
    rimc = mix(GOLD, "#2a2040", dk)
    spoke = mix(GOLD_MID, "#2a2040", dk)
    # the tread: the same rim again, a little toward the front of the car
    out.append(f'<ellipse cx="{f(cx - 2.2)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="none" stroke="{tread}" stroke-width="3.4"/>')
    out.append(f'<path d="M{f(cx - 2.2)},{f(cy - ry)} A{f(rx)},{f(ry)} 0 0 0 {f(cx - 2.2)},{f(cy + ry)}" fill="none" stroke="{mix(GOLD_LIGHT, "#2a2040", dk)}" stroke-width="0.8" opacity="0.7" transform="translate(-1.4,0)"/>')
    for k in range(8):
        a = math.radians(k * 45 + 10)
        ex, ey = cx + rx * 0.92 * math.cos(a), cy + ry * 0.92 * math.sin(a)
        out.append(f'<path d="M{f(cx)},{f(cy)} L{f(ex)},{f(ey)}" stroke="{spoke}" stroke-width="1.5" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(cx)},{f(cy)} L{f(ex)},{f(ey)}" stroke="{mix(GOLD_LIGHT, "#2a2040", dk)}" stroke-width="0.4" opacity="0.6" transform="translate(-0.4,-0.3)"/>')
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="3.4"/>')
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="none" stroke="{rimc}" stroke-width="2.6"/>')
    if not far:
        # light along the upper left of the rim
        a0, a1 = math.radians(150), math.radians(255)
        out.append(f'<path d="M{f(cx + rx * math.cos(a0))},{f(cy + ry * math.sin(a0))} A{f(rx)},{f(ry)} 0 0 1 {f(cx + rx * math.cos(a1))},{f(cy + ry * math.sin(a1))}" '
                   f'fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.8" opacity="0.85"/>')
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx * 0.24)}" ry="{f(ry * 0.2)}" fill="{radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.35, 0.35, 0.7) if not far else spoke}" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    if not far:
        out.append(f'<path d="M{f(cx)},{f(cy - ry * 0.12)} L{f(cx + 4)},{f(cy - ry * 0.1)} L{f(cx + 4)},{f(cy + ry * 0.1)} L{f(cx)},{f(cy + ry * 0.12)}Z" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
        out.append(f'<ellipse cx="{f(cx + 4)}" cy="{f(cy)}" rx="1.3" ry="{f(ry * 0.1)}" fill="{GOLD_LIGHT}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def pole(x, top, bottom, w=3.0, dim=0.0):
    """A gilt post of the canopy with a collar and an orb at its head."""
    g = gold_h() if not dim else linear([(0, mix(GOLD, "#2a2040", dim)), (1, mix(GOLD_DEEP, "#1a1428", dim))], 0, 0, 1, 0)
    out = [f'<rect x="{f(x - w / 2)}" y="{f(top)}" width="{f(w)}" height="{f(bottom - top)}" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>']
    out.append(f'<circle cx="{f(x)}" cy="{f(top - 1.8)}" r="{f(w * 0.8)}" fill="{radial([(0, "#fffbe8"), (0.5, GOLD_LIGHT), (1, GOLD_MID)], 0.35, 0.3, 0.7) if not dim else g}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<path d="M{f(x)},{f(top - 2 - w * 2)} L{f(x + w * 0.3)},{f(top - 1.8 - w * 0.7)} L{f(x - w * 0.3)},{f(top - 1.8 - w * 0.7)}Z" fill="{GOLD_LIGHT if not dim else g}"/>')
    return "".join(out)


def canopy_back():
    """The two back posts of the canopy (the left one mostly hidden by the
    charioteer)."""
    return pole(SX1, 70, STOP, 2.4, 0.45) + pole(FX0 + (SX1 - FX1), 70, 147, 2.2, 0.55)


def canopy_front():
    """The starry canopy hung between the posts: a cloth sagging a little
    between them, its rolled upper edge, the hem cut in scallops and edged
    with gold, the folds gathered between the scallops; the side piece
    running back is turned from the light and darker."""
    out = []
    y0, sag, hem = 73.0, 3.6, 91.0
    x0, x1 = FX0, FX1
    # side piece, from the front right post back to the rear right post
    sy0, sy1 = y0, y0 + 2.4
    sd = (f"M{f(x1)},{f(sy0)} Q{f((x1 + SX1) / 2)},{f(sy0 + 2.6)} {f(SX1)},{f(sy1)} L{f(SX1)},{f(hem + 0.6)} "
          f"Q{f(SX1 - 4)},{f(hem + 4)} {f(SX1 - 8)},{f(hem + 0.8)} Q{f(SX1 - 12)},{f(hem + 4.4)} {f(SX1 - 16)},{f(hem + 1)} "
          f"Q{f(SX1 - 21)},{f(hem + 5)} {f(SX1 - 26)},{f(hem + 1.2)} Q{f(x1 + 3)},{f(hem + 4)} {f(x1)},{f(hem + 2)}Z")
    out.append(shape(sd, linear([(0, "#1e2660"), (1, "#0a0e30")], 0, 0, 1, 0.3), GOLD_DARK, 0.5))
    out.append(texture(sd, 65, x1, sy0, SX1, hem + 6, 20, "#8a9ae0", "#000", 0.15))
    for xx in (x1 + 8, x1 + 16, x1 + 24):
        out.append(soft(f"M{f(xx)},{f(sy0 + 4)} L{f(xx + 0.4)},{f(hem + 2)}", "#000008", 1.6, 0.45, 0.8))
    for k, xx in enumerate((x1 + 6, x1 + 14, x1 + 22)):
        out.append(f'<path d="{star_path(xx, sy0 + 8 + (k % 2) * 3, 1.6, 0.6, 6)}" fill="#d8d0b0" opacity="0.8"/>')
    # the front cloth
    n = 5
    step = (x1 - x0) / n
    def sag_y(xx, base):
        t = (xx - x0) / (x1 - x0)
        return base + sag * 4 * t * (1 - t)
    d = f"M{f(x0)},{f(y0)} Q{f((x0 + x1) / 2)},{f(y0 + 2 * sag)} {f(x1)},{f(y0)} L{f(x1)},{f(hem + 1)}"
    for i in range(n, 0, -1):
        a, b = x0 + i * step, x0 + (i - 1) * step
        m = (a + b) / 2
        d += f" Q{f(m)},{f(sag_y(m, hem) + 9)} {f(b)},{f(sag_y(b, hem) + (1 if i == 1 else 0))}"
    d += "Z"
    can = linear([(0, "#3a48a0"), (0.55, "#222c78"), (1, "#10164a")], 0, 0, 0.3, 1)
    out.append(shape(d, can, GOLD_DARK, 0.5))
    cc = clip(f'<path d="{d}"/>')
    out.append(f'<g clip-path="{cc}">')
    # each scallop bellies out and catches the light; the cloth gathers
    # into shadowed folds where the scallops meet
    for i in range(n):
        m = x0 + (i + 0.5) * step
        out.append(soft(f"M{f(m - 2)},{f(sag_y(m, y0) + 4)} C{f(m - 3)},{f(sag_y(m, hem) - 2)} {f(m - 2)},{f(sag_y(m, hem) + 4)} {f(m - 1)},{f(sag_y(m, hem) + 7)}", "#8a9ae8", 3.4, 0.35, 1.6))
    for i in range(1, n):
        b = x0 + i * step
        out.append(soft(f"M{f(b)},{f(sag_y(b, y0) + 3)} C{f(b + 0.5)},{f(sag_y(b, hem) - 4)} {f(b)},{f(sag_y(b, hem) - 1)} {f(b)},{f(sag_y(b, hem) + 2)}", "#050828", 2.6, 0.6, 1.0))
    out.append(rim_light(d, "#ffe6b0", "left", 3, 0.3))
    out.append("</g>")
    rnd = random.Random(6)
    for i in range(n):
        for k in range(2):
            sx_ = x0 + (i + 0.3 + 0.45 * k) * step + rnd.uniform(-2, 2)
            sy_ = sag_y(sx_, y0) + 7 + k * 3 + rnd.uniform(-1.5, 1.5)
            out.append(glow(sx_, sy_, 3.4, GOLD_LIGHT, 0.45))
            out.append(f'<path d="{star_path(sx_, sy_, 2.1, 0.75, 6)}" fill="#fff8e0"/>')
    # the gold edging along the scallops
    hemd = f"M{f(x1)},{f(hem + 1)}"
    for i in range(n, 0, -1):
        a, b = x0 + i * step, x0 + (i - 1) * step
        m = (a + b) / 2
        hemd += f" Q{f(m)},{f(sag_y(m, hem) + 9)} {f(b)},{f(sag_y(b, hem) + (1 if i == 1 else 0))}"
    out.append(f'<path d="{hemd}" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.2" stroke-linejoin="round"/>')
    out.append(f'<path d="{hemd}" fill="none" stroke="{GOLD}" stroke-width="1.3" stroke-linejoin="round"/>')
    for i in range(n):
        m = x0 + (i + 0.5) * step
        out.append(f'<circle cx="{f(m)}" cy="{f(sag_y(m, hem) + 5.6)}" r="1.1" fill="{GOLD_LIGHT}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the rolled upper edge: a round of cloth, lit above, with the gold cord
    top = f"M{f(x0)},{f(y0)} Q{f((x0 + x1) / 2)},{f(y0 + 2 * sag)} {f(x1)},{f(y0)} L{f(SX1)},{f(sy1)}"
    out.append(f'<path d="{top}" fill="none" stroke="#0a0e30" stroke-width="4.4" stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(f'<path d="{top}" fill="none" stroke="#3a48a0" stroke-width="3.2" stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(f'<path d="{top}" fill="none" stroke="#8a9ae8" stroke-width="1" stroke-linejoin="round" opacity="0.8" transform="translate(0,-0.9)"/>')
    out.append(f'<path d="{top}" fill="none" stroke="{GOLD}" stroke-width="0.7" stroke-linejoin="round" transform="translate(0,1.7)"/>')
    # the front posts, in front of the cloth's ends
    out.append(pole(x0, 67, TOP, 3.0))
    out.append(pole(x1, 67, TOP, 3.0))
    return "".join(out)


def car_body():
    """The stone box of the car on its two wheels, with the winged disc on
    its front and its shadow on the ground."""
    out = []
    # the shadow of the car and its wheels on the ground, thrown forward
    out.append(cast_shadow(150, GROUND_Y + 1, 72, 5, 0.55))
    out.append(cast_shadow((FX0 + SX1) / 2 + 4, GROUND_Y - 0.5, 54, 2.4, 0.55))
    out.append(f'<path d="M{FX0 + 10},{GROUND_Y - 0.6} L{SX1 - 8},{GROUND_Y - 0.6} L{SX1 - 14},{SBOT + 6} L{FX0 + 14},{BOT + 4}Z" fill="#05040c" opacity="0.35" filter="{blur(2.4)}"/>')
    # the far wheel, behind the box
    out.append(wheel(*FAR_W, far=True))
    out.append(cast_shadow(FAR_W[0], FAR_W[1] + FAR_W[3], 6, 1.2, 0.8))
    # the side of the box, turned from the light
    side = f"M{FX1},{TOP} L{SX1},{STOP} L{SX1},{SBOT} L{FX1},{BOT}Z"
    out.append(shape(side, linear([(0, "#6e6894"), (1, "#3a3458")], 0, 0, 1, 0), GOLD_DARK, 0.6))
    out.append(texture(side, 64, FX1, TOP, SX1, BOT, 40, "#ffffff", "#000", 0.14))
    out.append(shade(side, "bottom", 0.4, "#0a0818", 0.5))
    out.append(f'<path d="M{FX1 + 5},{TOP + 9} L{SX1 - 5},{STOP + 8} L{SX1 - 5},{SBOT - 6} L{FX1 + 5},{BOT - 7}Z" fill="none" stroke="{GOLD_DARK}" stroke-width="0.5" opacity="0.8"/>')
    out.append(f'<path d="M{FX1},{TOP} L{SX1},{STOP} L{SX1},{STOP + 4} L{FX1},{TOP + 4}Z" fill="{linear([(0, GOLD_MID), (1, GOLD_DEEP)])}"/>')
    # the front, in the light
    front = f"M{FX0},{TOP} L{FX1},{TOP} L{FX1},{BOT} L{FX0},{BOT}Z"
    st = linear([(0, "#c4bedc"), (0.55, "#8a84ac"), (1, "#5a5480")], 0, 0, 1, 0.5)
    out.append(shape(front, st, GOLD_DARK, 0.7))
    out.append(texture(front, 62, FX0, TOP, FX1, BOT, 90, "#ffffff", "#000", 0.16))
    out.append(shade(front, "bottom", 0.35, "#0a0818", 0.45))
    out.append(rim_light(front, "#ffe0b0", "left", 3, 0.5))
    out.append(f'<rect x="{FX0 + 7}" y="{TOP + 9}" width="{FX1 - FX0 - 14}" height="{BOT - TOP - 16}" fill="none" stroke="{GOLD}" stroke-width="0.5" opacity="0.7"/>')
    out.append(f'<rect x="{FX0}" y="{TOP}" width="{FX1 - FX0}" height="4" fill="{gold_v()}"/>')
    out.append(f'<path d="M{FX0},{TOP + 0.5} L{FX1},{TOP + 0.5}" stroke="{GOLD_LIGHT}" stroke-width="0.7"/>')
    # the corner where the front turns into the side catches the light
    out.append(f'<path d="M{FX1 - 0.6},{TOP + 4} L{FX1 - 0.6},{BOT}" stroke="#e8e2f8" stroke-width="0.8" opacity="0.6"/>')
    # winged disc
    cx, cy = (FX0 + FX1) / 2, (TOP + BOT) / 2 + 1
    out.append(glow(cx, cy, 28, GOLD_LIGHT, 0.45))
    for sg in (-1, 1):
        out.append(shape(f"M{cx+sg*5},{cy-2} C{cx+sg*15},{cy-10} {cx+sg*26},{cy-10} {cx+sg*34},{cy-6} C{cx+sg*26},{cy-4} {cx+sg*28},{cy} {cx+sg*20},{cy+2} C{cx+sg*15},{cy+4} {cx+sg*10},{cy+4} {cx+sg*5},{cy+2}Z", gold_v(), GOLD_DEEP, 0.4))
        for k in range(3):
            out.append(f'<path d="M{f(cx + sg * (10 + k * 6))},{f(cy + 2.6 - k * 0.6)} L{f(cx + sg * (14 + k * 6))},{f(cy - 5 - k * 0.6)}" stroke="{GOLD_DEEP}" stroke-width="0.4" opacity="0.7"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="5" fill="{radial([(0, "#e05a60"), (1, RED_DARK)], 0.4, 0.35, 0.7)}" stroke="{GOLD}" stroke-width="0.8"/>')
    # the near wheel, on the side
    out.append(cast_shadow(NEAR_W[0] - 1, NEAR_W[1] + NEAR_W[3], 8, 1.4, 0.85))
    out.append(wheel(*NEAR_W))
    return "".join(out)


def car():
    out = [canopy_back()]
    out.append(f'<g transform="translate(0,{DY})">{charioteer()}</g>')
    out.append(car_body())
    # the charioteer's left hand holds the rim of the car, the fingers
    # curled over its edge
    out.append(hand_shaped(LW[0], LW[1] + DY, 4, 1.3, "grip", mirror=True))
    out.append(canopy_front())
    return "".join(out)


def scene():
    out = [sky("#0a0d2c", "#3a2a72", "#d08a8a", 18, 236, 0.55)]
    out.append(horizon_glow(236, "#ffb890", 0.5, 80))
    out.append(starfield(61, 20, 20, 260, 120, 40, big=2))
    out.append(city())
    out.append(ground("M18,250 L262,250 L262,342 L18,342Z", "#5a4a6a", "#140e1c", 63, (18, 250, 262, 342), hatch_color=GOLD, n=200, opacity=0.22))
    out.append(glow(140, 150 + DY, 110, "#f4c870", 0.35))
    out.append(light_beams(140, 110 + DY, 20, 160, "#fff0c8", 0.12, seed=7, width=(2, 6)))
    out.append(car())
    out.append(sphinx(93, 322.5, True, 1))
    out.append(sphinx(188, 322.5, False, -1))
    return "".join(out)
