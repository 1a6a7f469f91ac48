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


def lion_paw(x, y, L, fill, line, lit, dark, lw=0.4):
    """A lion's forepaw lying flat on the ground, pointing toward +x, seen a
    little from above: the broad foot from the wrist, and at its front the
    four round toes one beside the other, the far ones higher, each parted
    from the next by a dark cleft and lit along its top.  L is its length
    from the wrist to the tips of the toes."""
    out = []
    top = (f"C{f(x + 0.22 * L)},{f(y - 0.54 * L)} {f(x + 0.46 * L)},{f(y - 0.52 * L)} {f(x + 0.62 * L)},{f(y - 0.44 * L)} "
           f"L{f(x + 0.9 * L)},{f(y - 0.06 * L)} C{f(x + 0.9 * L)},{f(y)} {f(x + 0.84 * L)},{f(y)} {f(x + 0.8 * L)},{f(y)}")
    # the foot grows out of the forearm: no edge drawn at the wrist
    out.append(f'<path d="M{f(x - 0.18 * L)},{f(y - 0.5 * L)} {top} L{f(x - 0.18 * L)},{f(y)}Z" fill="{fill}"/>')
    # the wrist turns away from the light like the forearm behind it
    fd = f"M{f(x - 0.18 * L)},{f(y - 0.5 * L)} {top} L{f(x - 0.18 * L)},{f(y)}Z"
    cp = clip(f'<path d="{fd}"/>')
    out.append(f'<g clip-path="{cp}">{_soft(f"M{f(x - 0.14 * L)},{f(y - 0.6 * L)} L{f(x - 0.06 * L)},{f(y + 0.1 * L)}", dark, 0.36 * L, 0.35, 0.12 * L)}</g>')
    out.append(f'<path d="M{f(x + 0.04 * L)},{f(y - 0.51 * L)} {top} L{f(x + 0.04 * L)},{f(y)}" fill="none" stroke="{line}" stroke-width="{f(lw)}"/>')
    out.append(f'<path d="M{f(x - 0.1 * L)},{f(y - 0.47 * L)} C{f(x + 0.2 * L)},{f(y - 0.53 * L)} {f(x + 0.44 * L)},{f(y - 0.52 * L)} {f(x + 0.58 * L)},{f(y - 0.44 * L)}" '
               f'fill="none" stroke="{lit}" stroke-width="{f(0.08 * L)}" stroke-linecap="round" opacity="0.75"/>')
    out.append(f'<path d="M{f(x)},{f(y - 0.06 * L)} L{f(x + 0.6 * L)},{f(y - 0.06 * L)}" stroke="{dark}" stroke-width="{f(0.1 * L)}" opacity="0.4" stroke-linecap="round"/>')
    # the toes, the farthest first
    toes = ((0.7, 0.37), (0.78, 0.27), (0.84, 0.175), (0.87, 0.085))
    for i, (tx, ty) in enumerate(toes):
        cx, cy = x + tx * L, y - ty * L
        rx, ry = 0.14 * L, 0.115 * L
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" stroke="{dark}" stroke-width="{f(max(0.5, 0.04 * L))}" transform="rotate(-8 {f(cx)} {f(cy)})"/>')
        out.append(f'<path d="M{f(cx - 0.1 * L)},{f(cy - 0.04 * L)} Q{f(cx)},{f(cy - 0.1 * L)} {f(cx + 0.1 * L)},{f(cy - 0.07 * L)}" '
                   f'fill="none" stroke="{lit}" stroke-width="{f(0.045 * L)}" stroke-linecap="round" opacity="0.9"/>')
    # the shadow under the paw where it presses on the ground
    out.append(f'<path d="M{f(x + 0.1 * L)},{f(y + 0.02 * L)} L{f(x + 0.95 * L)},{f(y + 0.02 * L)}" stroke="{dark}" stroke-width="{f(0.06 * L)}" opacity="0.5" stroke-linecap="round"/>')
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
    out.append(_soft(f"M{f(hx + 0.35 * h)},{f(hy + 0.5 * h)} L{f(hx + 0.37 * h)},{f(hy + 1.4 * h)}", "#05040c", 0.1 * h, 0.4, 0.05 * h))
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


def sphinx(x, y, dark, facing, s=1.0):
    """A sphinx lying in the Egyptian way: a sleek lion's body couched on the
    ground, the deep chest lifted, the shoulder flowing into the upper arm,
    both forelegs stretched out in front with the big paws flat, the back
    dipping to the loins and rising over the round haunch, the hind foot
    lying forward under it and the tail laid along the ground with its tuft;
    the head in the striped headcloth turned to the viewer.  (x, y) is the
    ground under the chest, `facing` 1 toward +x.  The body is drawn in its
    own units, the ground at 0, the chest at x 0; the light comes from the
    upper left of the card."""
    sg = facing
    if dark:
        body = linear([(0, "#4a4470"), (0.5, "#221e3c"), (1, "#07060e")])
        far = linear([(0, "#201c36"), (1, "#060510")])
        line, lit, core, hi = "#04030a", "#a8a0d4", "#000000", "#6e66a0"
        ptoe = "#000000"
    else:
        body = linear([(0, "#ffffff"), (0.5, "#e8e2f2"), (1, "#a49cc2")])
        far = linear([(0, "#c4bcd8"), (1, "#847ca4")])
        line, lit, core, hi = "#5a5282", "#ffffff", "#4a4270", "#ffffff"
        ptoe = "#5a5282"
    out = []
    # the shadow it lays on the ground, longest to the right, away from the light
    out.append(cast_shadow(x - sg * 14 * s + 8, y + 1.4, 56 * s, 4.4, 0.6))
    out.append(cast_shadow(x - sg * 14 * s, y + 0.4, 46 * s, 1.6, 0.75))
    out.append(cast_shadow(x + sg * 30 * s, y + 0.2, 14 * s, 1.4, 0.7))
    out.append(f'<g transform="translate({f(x)},{f(y)}) scale({f(sg * s)},{f(s)})">')
    # far foreleg, beside the near one and a little higher, in shadow
    ff = [(6, -24), (4, -12), (8, -8.6), (18, -8.2), (27, -8.0)]
    fw = [13, 8.6, 7.0, 6.4, 6.2]
    out.append(shape(taper_path(ff, fw, True), far, line, 0.4))
    out.append(lion_paw(25, -5.2, 15, far, line, hi if not dark else "#5a5290", ptoe))
    # the body
    bd = ("M13,-7 C16,-15 16,-26 12,-32 C8,-38 0,-40.5 -8,-40 C-18,-39 -27,-33.5 -37,-32 "
          "C-44,-31 -49,-34.5 -55,-33 C-62,-31.5 -65,-22 -64,-13 C-63,-5.5 -59,-1 -53,0 L-6,0 C3,0 9,-3 13,-7Z")
    out.append(shape(bd, body, line, 0.45))
    c = clip(f'<path d="{bd}"/>')
    out.append(f'<g clip-path="{c}">')
    # the back catches the light along its whole run
    out.append(_soft("M-61,-27 C-57,-33 -51,-34 -45,-32 C-38,-30.6 -30,-32 -22,-36 C-14,-40 -6,-41 2,-39 C7,-37.6 10,-35 12,-31", lit, 2.6, 0.8 if dark else 0.9, 0.9))
    # the haunch: a round thigh, its front edge a soft crease, lit on top
    out.append(_soft("M-38,-30 C-34,-22 -35,-12 -42,-4", core, 3.4, 0.5 if not dark else 0.8, 1.4))
    out.append(_soft("M-43,-27 C-50,-29 -57,-27 -60,-20", hi, 5, 0.5 if dark else 0.7, 2.2))
    # the shoulder: its hind edge sweeping down to the elbow, the plane in
    # front of it turned up to the light
    out.append(_soft("M-12,-38 C-18,-30 -18,-18 -12,-8", core, 3.6, 0.45 if not dark else 0.75, 1.4))
    out.append(_soft("M-6,-34 C-9,-26 -8,-18 -4,-12", hi, 6, 0.45 if dark else 0.6, 2.4))
    # the belly in shadow, drawn up a little between chest and thigh
    out.append(_soft("M-40,-3 C-32,-6 -22,-6.4 -14,-4", core, 5, 0.45, 2))
    out.append(shade(bd, "bottom", 0.35, "#05040c", 0.4))
    out.append("</g>")
    # the hind foot lying forward under the thigh
    hf = [(-55, -5.6), (-48, -4.6), (-41, -4.2)]
    dhf = taper_path(hf, [8.4, 6.6, 6.0], True)
    out.append(shape(dhf, body, line, 0.35))
    out.append(form_shade(hf, [8.4, 6.6, 6.0], dhf, (0, -1), core, lit, 0.5, 0.5))
    out.append(lion_paw(-44, -0.4, 12, body, line, hi if not dark else "#7a72b0", ptoe))
    # the tail: down round the rump and forward along the ground, the tuft last
    td = "M-63,-14 C-69,-7 -67,0.8 -59,1.6 C-50,2.4 -40,2.4 -30,2"
    out.append(f'<path d="{td}" fill="none" stroke="{line}" stroke-width="3.6" stroke-linecap="round"/>')
    out.append(f'<path d="{td}" fill="none" stroke="{body}" stroke-width="2.7" stroke-linecap="round"/>')
    out.append(f'<path d="M-66,-7 C-65,-2 -62,0 -57,0.6" fill="none" stroke="{lit}" stroke-width="0.8" stroke-linecap="round" opacity="0.65"/>')
    tuft = "M-31,2 C-30,-0.4 -26,-1.4 -22,-0.4 C-20,0.4 -19,1.8 -20.4,2.8 C-23,3.4 -27,3.4 -30.4,2.8Z"
    out.append(shape(tuft, "#2a2440" if not dark else "#0a0814", line, 0.3))
    out.append(f'<path d="M-29,0.8 C-26,-0.4 -23,-0.2 -21.6,0.6" fill="none" stroke="{lit}" stroke-width="0.6" opacity="0.6"/>')
    # near foreleg: the upper arm down from the shoulder to the elbow near
    # the ground, the forearm stretched forward, the paw flat and big
    nf = [(1, -26), (-3, -12), (2, -4.6), (12, -4.2), (22, -4.0), (27, -4.0)]
    nw = [16, 10.8, 8.0, 7.0, 6.6, 6.6]
    dnf = taper_path(nf, nw, True)
    out.append(shape(dnf, body, None))
    # its outline only below the breast, where it parts from the body
    cl = clip('<rect x="-20" y="-14" width="60" height="20"/>')
    out.append(f'<path d="{dnf}" fill="none" stroke="{line}" stroke-width="0.45" clip-path="{cl}"/>')
    out.append(form_shade(nf, nw, dnf, (-0.3, -1), core, lit, 0.55, 0.6))
    # the elbow, a knob at the back of the bend
    out.append(f'<path d="M2,-8 C-3,-7.6 -6,-5 -6,-1.4" fill="none" stroke="{core}" stroke-width="0.7" opacity="0.7"/>')
    out.append(lion_paw(25, 0, 16, body, line, hi if not dark else "#8a82c0", ptoe))
    out.append("</g>")
    # the head in the striped headcloth, over the breast
    out.append(nemes_face(x + sg * 3 * s, y - 46 * s, 20 * s, dark, sg))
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
FX0, FX1, TOP, BOT = 70, 210, 176, 253     # the front: its corners, the top of the cornice, the foot
SX1, STOP, SBOT = 234, 178.5, 249.5          # the far end of the right side
NEAR_W = (223, 233.5, 17, 32.5)   # near wheel on the right side: centre, half-width, half-height
FAR_W = (62, 233, 15.5, 31.5)       # far wheel on the left side, half hidden by the block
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
    return pole(SX1, 70, STOP - 2, 2.4, 0.45) + pole(FX0 + (SX1 - FX1), 70, STOP - 2, 2.2, 0.55)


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
    out.append(pole(x0, 67, TOP - 2.6, 3.4))
    out.append(pole(x1, 67, TOP - 2.6, 3.4))
    # each post is socketed in a stone block carved on the cornice's corner
    for px in (x0, x1):
        blk = f"M{f(px - 4.6)},{f(TOP - 2.6)} L{f(px - 3.6)},{f(TOP - 9)} L{f(px + 3.6)},{f(TOP - 9)} L{f(px + 4.6)},{f(TOP - 2.6)}Z"
        out.append(shape(blk, linear([(0, "#e2dcf2"), (0.6, "#9a94bc"), (1, "#4a4470")], 0, 0, 1, 0), "#1a1630", 0.5))
        out.append(f'<rect x="{f(px - 3.9)}" y="{f(TOP - 10.6)}" width="7.8" height="1.8" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    return "".join(out)


def _sy(y):
    """The height on the far end of the car's side that matches height y on
    its front corner (the side runs back and a little up)."""
    return STOP + (y - TOP) * (SBOT - STOP) / (BOT - TOP)


def _relief_panel(x0, y0, x1, y1, motif):
    """A panel sunk into the stone: its upper and left walls in shadow, the
    lower and right ones catching the light, and a motif carved in low
    relief in it ('lotus' or 'palm')."""
    out = []
    out.append(f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(x1 - x0)}" height="{f(y1 - y0)}" fill="#5a5482" opacity="0.55"/>')
    out.append(f'<path d="M{f(x0)},{f(y1)} L{f(x0)},{f(y0)} L{f(x1)},{f(y0)}" fill="none" stroke="#1a1630" stroke-width="1.6" opacity="0.8"/>')
    out.append(f'<path d="M{f(x1)},{f(y0 + 1)} L{f(x1)},{f(y1)} L{f(x0 + 1)},{f(y1)}" fill="none" stroke="#e8e2fa" stroke-width="0.9" opacity="0.7"/>')
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w, h = (x1 - x0), (y1 - y0)
    if motif == "lotus":
        # a lotus on its stem: three petals standing up, two curling out
        base = cy + h * 0.36
        d = (f"M{f(cx)},{f(cy - h * 0.34)} C{f(cx + w * 0.12)},{f(cy - h * 0.18)} {f(cx + w * 0.1)},{f(cy + h * 0.02)} {f(cx)},{f(cy + h * 0.08)} "
             f"C{f(cx - w * 0.1)},{f(cy + h * 0.02)} {f(cx - w * 0.12)},{f(cy - h * 0.18)} {f(cx)},{f(cy - h * 0.34)}Z "
             f"M{f(cx - w * 0.04)},{f(cy + h * 0.08)} C{f(cx - w * 0.2)},{f(cy - h * 0.02)} {f(cx - w * 0.34)},{f(cy - h * 0.12)} {f(cx - w * 0.36)},{f(cy - h * 0.24)} "
             f"C{f(cx - w * 0.22)},{f(cy - h * 0.18)} {f(cx - w * 0.08)},{f(cy - h * 0.06)} {f(cx - w * 0.04)},{f(cy + h * 0.08)}Z "
             f"M{f(cx + w * 0.04)},{f(cy + h * 0.08)} C{f(cx + w * 0.2)},{f(cy - h * 0.02)} {f(cx + w * 0.34)},{f(cy - h * 0.12)} {f(cx + w * 0.36)},{f(cy - h * 0.24)} "
             f"C{f(cx + w * 0.22)},{f(cy - h * 0.18)} {f(cx + w * 0.08)},{f(cy - h * 0.06)} {f(cx + w * 0.04)},{f(cy + h * 0.08)}Z "
             f"M{f(cx - w * 0.05)},{f(cy + h * 0.08)} L{f(cx + w * 0.05)},{f(cy + h * 0.08)} L{f(cx + w * 0.04)},{f(base)} L{f(cx - w * 0.04)},{f(base)}Z "
             f"M{f(cx - w * 0.24)},{f(base)} L{f(cx + w * 0.24)},{f(base)} L{f(cx + w * 0.2)},{f(base + h * 0.06)} L{f(cx - w * 0.2)},{f(base + h * 0.06)}Z")
    else:
        # a palm column: the shaft and its crown of fronds
        d = (f"M{f(cx - w * 0.07)},{f(cy + h * 0.4)} L{f(cx - w * 0.07)},{f(cy - h * 0.1)} L{f(cx + w * 0.07)},{f(cy - h * 0.1)} L{f(cx + w * 0.07)},{f(cy + h * 0.4)}Z "
             f"M{f(cx)},{f(cy - h * 0.1)} C{f(cx - w * 0.2)},{f(cy - h * 0.16)} {f(cx - w * 0.34)},{f(cy - h * 0.26)} {f(cx - w * 0.36)},{f(cy - h * 0.38)} "
             f"C{f(cx - w * 0.18)},{f(cy - h * 0.36)} {f(cx - w * 0.06)},{f(cy - h * 0.3)} {f(cx)},{f(cy - h * 0.4)} "
             f"C{f(cx + w * 0.06)},{f(cy - h * 0.3)} {f(cx + w * 0.18)},{f(cy - h * 0.36)} {f(cx + w * 0.36)},{f(cy - h * 0.38)} "
             f"C{f(cx + w * 0.34)},{f(cy - h * 0.26)} {f(cx + w * 0.2)},{f(cy - h * 0.16)} {f(cx)},{f(cy - h * 0.1)}Z")
    # carved in relief: shadow to the lower right, a lit edge to the upper left
    out.append(f'<path d="{d}" fill="#1a1630" opacity="0.55" transform="translate(0.8,0.8)"/>')
    out.append(f'<path d="{d}" fill="#eee8fa" opacity="0.75" transform="translate(-0.5,-0.5)"/>')
    out.append(f'<path d="{d}" fill="#a49ec4"/>')
    return "".join(out)


def car_body():
    """The car: one massive block of carved stone, low and broad, with the
    flared cornice along its top, a frieze, sunk relief panels and the winged
    disc on its front, a plinth at its foot; the two great gold wheels on
    its sides; the shadow it throws forward and to the right."""
    out = []
    # the shadow on the ground: a soft pool under the car and a longer one
    # thrown away from the light
    out.append(f'<path d="M{FX0 - 6},{GROUND_Y} L{SX1 + 6},{GROUND_Y - 2} L{SX1 + 34},{GROUND_Y + 6} L{FX0 + 30},{GROUND_Y + 10}Z" fill="#05040c" opacity="0.5" filter="{blur(3)}"/>')
    out.append(cast_shadow((FX0 + SX1) / 2, GROUND_Y, (SX1 - FX0) / 2 + 8, 3.4, 0.7))
    out.append(f'<path d="M{FX0 + 4},{GROUND_Y} L{SX1 - 4},{GROUND_Y - 1} L{SX1 - 10},{SBOT + 2} L{FX0 + 8},{BOT + 2}Z" fill="#05040c" opacity="0.55" filter="{blur(2)}"/>')
    # the far wheel, on the left side, standing out beyond the block
    out.append(cast_shadow(FAR_W[0], FAR_W[1] + FAR_W[3], 9, 1.6, 0.8))
    out.append(wheel(*FAR_W, far=True))
    # the axle's end under the car
    out.append(f'<rect x="{FX0 - 4}" y="{FAR_W[1] - 2}" width="12" height="4" fill="#2a2040"/>')

    CB = TOP + 8      # foot of the cornice
    FR = CB + 7       # foot of the frieze
    PL = BOT - 8      # top of the plinth
    stone_f = linear([(0, "#cfc9e6"), (0.5, "#938db6"), (1, "#5e5884")], 0, 0, 1, 0.6)
    stone_s = linear([(0, "#6a6490"), (1, "#34304f")], 0, 0, 1, 0)
    # the side, turned from the light
    side = f"M{FX1},{TOP} L{SX1},{STOP} L{SX1},{SBOT} L{FX1},{BOT}Z"
    out.append(shape(side, stone_s, "#1a1630", 0.6))
    out.append(texture(side, 64, FX1, TOP, SX1, BOT, 50, "#ffffff", "#000", 0.14))
    # its bands follow the front's: cornice, frieze, plinth
    for y, c, o in ((CB, "#1a1630", 0.8), (FR, "#1a1630", 0.5), (PL, "#1a1630", 0.7)):
        out.append(f'<path d="M{FX1},{y} L{SX1},{f(_sy(y))}" stroke="{c}" stroke-width="0.9" opacity="{o}"/>')
    out.append(f'<path d="M{FX1},{TOP} L{SX1},{STOP} L{SX1},{f(_sy(CB))} L{FX1},{CB}Z" fill="#7a74a0" opacity="0.6"/>')
    out.append(f'<path d="M{FX1},{CB} L{SX1},{f(_sy(CB))} L{SX1},{f(_sy(CB) + 1.6)} L{FX1},{CB + 1.6}Z" fill="{GOLD_DARK}"/>')
    sp = (f"M{FX1 + 5},{FR + 5} L{SX1 - 4},{f(_sy(FR + 5))} L{SX1 - 4},{f(_sy(PL - 5))} L{FX1 + 5},{PL - 5}Z")
    out.append(f'<path d="{sp}" fill="#2a2644" opacity="0.5" stroke="#1a1630" stroke-width="0.8"/>')
    out.append(shade(side, "bottom", 0.45, "#0a0818", 0.5))
    # the front, in the light
    front = f"M{FX0},{CB} L{FX1},{CB} L{FX1},{PL} L{FX0},{PL}Z"
    out.append(shape(front, stone_f, "#2a2644", 0.6))
    out.append(texture(front, 62, FX0, CB, FX1, PL, 120, "#ffffff", "#000", 0.16))
    # the frieze: a row of carved blocks under the cornice
    out.append(f'<path d="M{FX0},{FR} L{FX1},{FR}" stroke="#2a2644" stroke-width="0.8"/>')
    for k in range(int((FX1 - FX0) / 7)):
        x = FX0 + 3 + k * 7
        out.append(f'<rect x="{x}" y="{CB + 2}" width="4" height="{FR - CB - 3.4}" fill="#5a5482" opacity="0.7"/>')
        out.append(f'<path d="M{x},{FR - 1.4} L{x},{CB + 2} L{x + 4},{CB + 2}" fill="none" stroke="#e8e2fa" stroke-width="0.5" opacity="0.7"/>')
    # the sunk panels: a lotus on the left and on the right, the disc in the middle
    pw = 22
    out.append(_relief_panel(FX0 + 7, FR + 5, FX0 + 7 + pw, PL - 5, "lotus"))
    out.append(_relief_panel(FX1 - 7 - pw, FR + 5, FX1 - 7, PL - 5, "lotus"))
    mx0, mx1 = FX0 + 7 + pw + 5, FX1 - 7 - pw - 5
    out.append(f'<rect x="{mx0}" y="{FR + 4}" width="{mx1 - mx0}" height="{PL - FR - 8}" fill="none" stroke="#2a2644" stroke-width="0.7" opacity="0.7"/>')
    out.append(f'<rect x="{mx0 + 0.8}" y="{FR + 4.8}" width="{mx1 - mx0 - 1.6}" height="{PL - FR - 9.6}" fill="none" stroke="#eee8fa" stroke-width="0.5" opacity="0.55"/>')
    out.append(shade(front, "bottom", 0.3, "#0a0818", 0.4))
    out.append(rim_light(front, "#ffe0b0", "left", 3, 0.45))
    # the plinth, standing out a little at the foot
    pl = f"M{FX0 - 3},{PL} L{FX1 + 3},{PL} L{FX1 + 3},{BOT} L{FX0 - 3},{BOT}Z"
    out.append(shape(pl, linear([(0, "#a8a2c8"), (1, "#4a4470")]), "#1a1630", 0.6))
    out.append(f'<path d="M{FX0 - 3},{PL + 0.5} L{FX1 + 3},{PL + 0.5}" stroke="#f0eafc" stroke-width="0.7" opacity="0.7"/>')
    out.append(f'<path d="M{FX1 + 3},{PL} L{SX1},{f(_sy(PL))} L{SX1},{SBOT} L{FX1 + 3},{BOT}Z" fill="#2a2644" stroke="#1a1630" stroke-width="0.5"/>')
    # the cornice: a flared gorge along the top, lit above, gold at its foot
    cor = f"M{FX0 - 5},{TOP - 1} L{FX1 + 5},{TOP - 1} C{FX1 + 3},{TOP + 4} {FX1 + 1},{CB - 1} {FX1},{CB} L{FX0},{CB} C{FX0 - 1},{CB - 1} {FX0 - 3},{TOP + 4} {FX0 - 5},{TOP - 1}Z"
    out.append(shape(cor, linear([(0, "#e8e2f6"), (0.4, "#9a94bc"), (1, "#4a4470")]), "#1a1630", 0.6))
    for k in range(int((FX1 - FX0) / 5)):
        x = FX0 + 2.5 + k * 5
        out.append(f'<path d="M{x},{TOP + 1.6} L{x},{CB - 1}" stroke="#3a3458" stroke-width="0.6" opacity="0.55"/>')
    out.append(f'<rect x="{FX0 - 5}" y="{TOP - 2.6}" width="{FX1 - FX0 + 10}" height="2.4" fill="#f2eefc" stroke="#2a2644" stroke-width="0.4"/>')
    sc = f"M{FX1 + 5},{TOP - 2.6} L{SX1 + 2},{STOP - 2.2} L{SX1},{f(_sy(CB))} L{FX1},{CB} C{FX1 + 1},{CB - 1} {FX1 + 3},{TOP + 4} {FX1 + 5},{TOP - 1}Z"
    out.append(shape(sc, linear([(0, "#7a74a0"), (1, "#3a3458")], 0, 0, 1, 0), "#1a1630", 0.5))
    out.append(f'<path d="M{FX1 + 5},{TOP - 2.6} L{SX1 + 2},{STOP - 2.2}" stroke="#c8c2e0" stroke-width="0.9" opacity="0.7"/>')
    out.append(f'<rect x="{FX0}" y="{CB - 1}" width="{FX1 - FX0}" height="2.2" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # the corner where the front turns into the side catches the light
    out.append(f'<path d="M{FX1 - 0.5},{CB + 1} L{FX1 - 0.5},{PL}" stroke="#e8e2f8" stroke-width="0.8" opacity="0.55"/>')
    # winged disc, its feathers spread across the middle panel
    cx, cy = (FX0 + FX1) / 2, (FR + PL) / 2 + 1
    ws = (mx1 - mx0) / 2 - 4
    out.append(glow(cx, cy, 30, GOLD_LIGHT, 0.4))
    for sg in (-1, 1):
        # each wing a long sweep of three ranks of feathers, the tips lifted
        wing = (f"M{f(cx + sg * 5)},{f(cy - 4)} C{f(cx + sg * ws * 0.35)},{f(cy - 9)} {f(cx + sg * ws * 0.75)},{f(cy - 10)} {f(cx + sg * ws)},{f(cy - 12)} "
                f"C{f(cx + sg * ws * 0.96)},{f(cy - 7)} {f(cx + sg * ws * 0.9)},{f(cy - 3)} {f(cx + sg * ws * 0.8)},{f(cy + 1)} "
                f"C{f(cx + sg * ws * 0.55)},{f(cy + 5)} {f(cx + sg * ws * 0.3)},{f(cy + 6.5)} {f(cx + sg * 5)},{f(cy + 4)}Z")
        out.append(f'<path d="{wing}" fill="#1a1630" opacity="0.45" transform="translate(0.9,1.1)"/>')
        out.append(shape(wing, gold_v(), GOLD_DEEP, 0.45))
        cw = clip(f'<path d="{wing}"/>')
        out.append(f'<g clip-path="{cw}">')
        # the covert band along the top, then the long flight feathers
        out.append(f'<path d="M{f(cx + sg * 5)},{f(cy - 1)} C{f(cx + sg * ws * 0.35)},{f(cy - 5.6)} {f(cx + sg * ws * 0.75)},{f(cy - 6.6)} {f(cx + sg * ws)},{f(cy - 8.4)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
        out.append(f'<path d="M{f(cx + sg * 5)},{f(cy + 1.6)} C{f(cx + sg * ws * 0.35)},{f(cy - 1.6)} {f(cx + sg * ws * 0.7)},{f(cy - 2.4)} {f(cx + sg * ws)},{f(cy - 4)}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.45"/>')
        for k in range(9):
            t = 0.2 + k * 0.09
            out.append(f'<path d="M{f(cx + sg * ws * t)},{f(cy - 1.4 - t * 3)} L{f(cx + sg * ws * (t + 0.05))},{f(cy + 7 - t * 6)}" stroke="{GOLD_DEEP}" stroke-width="0.4" opacity="0.8"/>')
        out.append(f'<path d="M{f(cx + sg * 5)},{f(cy - 5)} C{f(cx + sg * ws * 0.35)},{f(cy - 10)} {f(cx + sg * ws * 0.75)},{f(cy - 11)} {f(cx + sg * ws)},{f(cy - 13)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="1.2" opacity="0.9"/>')
        out.append("</g>")
    out.append(f'<circle cx="{f(cx + 0.8)}" cy="{f(cy + 0.9)}" r="6.4" fill="#1a1630" opacity="0.5"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6.2" fill="{radial([(0, "#ec6a6a"), (0.6, "#b8323a"), (1, RED_DARK)], 0.38, 0.34, 0.7)}" stroke="{GOLD}" stroke-width="1.1"/>')
    out.append(f'<ellipse cx="{f(cx - 2)}" cy="{f(cy - 2.2)}" rx="1.8" ry="1.1" fill="#ffd0c8" opacity="0.6" filter="{blur(0.5)}"/>')
    # the near wheel, on the right side, running on the ground
    out.append(cast_shadow(NEAR_W[0] + 2, NEAR_W[1] + NEAR_W[3], 12, 1.8, 0.9))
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
    out.append(sphinx(91, 323, True, 1))
    out.append(sphinx(189, 323, False, -1))
    return "".join(out)
