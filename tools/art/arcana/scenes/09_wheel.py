"""X. Wheel of Fortune: the great wheel lettered T-A-R-O, the sphinx with its
sword on top, the serpent going down, the jackal-headed Anubis rising, and the
four winged creatures reading in the clouds."""
import math

from lib import *
import template


WHEEL_C = (140, 186)
WHEEL_R = 66


def _arc(cx, cy, r, a0, a1):
    """An open arc of radius r from angle a0 to a1 (degrees, clockwise)."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(p0[0])},{f(p0[1])} A{f(r)},{f(r)} 0 {large} 1 {f(p1[0])},{f(p1[1])}"


def _ring(cx, cy, r0, r1):
    """A closed annulus between radii r0 < r1 (even-odd fill)."""
    return (f"M{f(cx - r1)},{f(cy)} A{f(r1)},{f(r1)} 0 1 1 {f(cx + r1)},{f(cy)} A{f(r1)},{f(r1)} 0 1 1 {f(cx - r1)},{f(cy)}Z "
            f"M{f(cx - r0)},{f(cy)} A{f(r0)},{f(r0)} 0 1 0 {f(cx + r0)},{f(cy)} A{f(r0)},{f(r0)} 0 1 0 {f(cx - r0)},{f(cy)}Z")


def _spoke(cx, cy, a, r0, r1, w0, w1):
    """One spoke from the hub to the rim, a bar bevelled along its length:
    the facet turned to the light (upper left) bright, the other in shade."""
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    nx, ny = -sa, ca
    lit = 1 if (-0.7 * nx - 0.7 * ny) > 0 else -1

    def p(r, o):
        return (cx + ca * r + nx * o, cy + sa * r + ny * o)
    # the foot of the spoke flares where it meets the rim
    side_a = [p(r0, lit * w0 / 2), p(r1 - 6, lit * w1 / 2), p(r1, lit * (w1 / 2 + 1.6))]
    side_b = [p(r0, -lit * w0 / 2), p(r1 - 6, -lit * w1 / 2), p(r1, -lit * (w1 / 2 + 1.6))]
    mid = [p(r0, 0), p(r1, 0)]
    bright = f"M{pts(side_a)} L{pts(mid[::-1])}Z"
    dark = f"M{pts(side_b)} L{pts(mid[::-1])}Z"
    whole = f"M{pts(side_a)} L{pts(side_b[::-1])}Z"
    out = [f'<path d="{whole}" fill="#05081e" opacity="0.55" filter="{blur(1.2)}" transform="translate(1.2,1.6)"/>']
    out.append(f'<path d="{bright}" fill="{GOLD_LIGHT}"/>')
    out.append(f'<path d="{dark}" fill="{GOLD_DARK}"/>')
    out.append(f'<path d="M{f(mid[0][0])},{f(mid[0][1])} L{f(mid[1][0])},{f(mid[1][1])}" stroke="#fff6d4" stroke-width="0.35" opacity="0.8"/>')
    out.append(f'<path d="{whole}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
    return "".join(out)


def wheel(cx, cy, r):
    """The great wheel: a thick bevelled gold rim lettered T-A-R-O, the deep
    blue field, eight bevelled spokes, the enamelled inner ring with the four
    alchemical signs, and the boss at the hub.  Light from the upper left."""
    ri = r - 13          # inner edge of the rim
    b0, b1 = 33, 43      # the inner ring
    out = [glow(cx, cy, r * 1.95, "#f6d68a", 0.42, 0.25)]
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r + 3}" fill="none" stroke="#ffe6a0" stroke-width="9" opacity="0.3" filter="{blur(5)}"/>')
    # the wheel's own shadow on the sky, down and to the right
    out.append(f'<circle cx="{cx + 3}" cy="{cy + 4}" r="{r}" fill="#05061a" opacity="0.45" filter="{blur(3)}"/>')
    # the field inside the rim
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{ri}" fill="{radial([(0, "#4a5ab8"), (0.55, "#2a3488"), (1, "#10154a")], 0.45, 0.42, 0.62)}"/>')
    out.append(glow(cx, cy, ri * 0.9, "#ffe8b0", 0.3))
    # the rim's shadow falling on the field just inside it
    out.append(f'<circle cx="{cx + 1}" cy="{cy + 1.5}" r="{ri - 1}" fill="none" stroke="#03051a" stroke-width="3" opacity="0.7" filter="{blur(1.4)}"/>')
    # spokes, the cardinal ones a little heavier
    for k in range(8):
        w0, w1 = (5.2, 3.6) if k % 2 == 0 else (4.2, 3.0)
        out.append(_spoke(cx, cy, k * 45 - 90, 9, ri + 1, w0, w1))
    # the inner ring: enamel between two gold bands
    band = _ring(cx, cy, b0, b1)
    out.append(f'<path d="{_ring(cx + 1, cy + 1.5, b0, b1 + 0.5)}" fill="#03051a" opacity="0.5" fill-rule="evenodd" filter="{blur(1.2)}"/>')
    out.append(f'<path d="{band}" fill="{radial([(0, "#1a2266"), (0.76, "#1a2266"), (0.88, "#2c3a96"), (1, "#141a58")], 0.5, 0.5, 0.5)}" fill-rule="evenodd"/>')
    for rr, wd in ((b0 + 0.8, 1.8), (b1 - 0.8, 1.8)):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="none" stroke="{gold_d()}" stroke-width="{wd}"/>')
    out.append(f'<path d="{_arc(cx, cy, b1, 160, 290)}" fill="none" stroke="#fff4cc" stroke-width="0.5" opacity="0.9"/>')
    out.append(f'<path d="{_arc(cx, cy, b0, -20, 110)}" fill="none" stroke="#fff4cc" stroke-width="0.5" opacity="0.7"/>')
    # alchemical signs on the ring: mercury, sulphur, water, salt
    sc = "#ffe9a8"
    sw = 0.85
    for k in range(4):
        a = math.radians(-45 + k * 90)
        rm = (b0 + b1) / 2
        px = cx + rm * math.cos(a)
        py = cy + rm * math.sin(a)
        if k == 0:
            m = (f'<circle cx="0" cy="-0.4" r="1.9" fill="none" stroke="{sc}" stroke-width="{sw}"/>'
                 f'<path d="M-1.9,-3.9 Q0,-2 1.9,-3.9 M0,1.5 L0,4 M-1.4,2.9 L1.4,2.9" fill="none" stroke="{sc}" stroke-width="{sw}"/>')
        elif k == 1:
            m = f'<path d="M-2.6,0.6 L0,-3.8 L2.6,0.6Z M0,0.6 L0,4 M-1.5,2.4 L1.5,2.4" fill="none" stroke="{sc}" stroke-width="{sw}" stroke-linejoin="round"/>'
        elif k == 2:
            m = f'<path d="M-3,-2.4 L3,-2.4 L0,2.8Z" fill="none" stroke="{sc}" stroke-width="{sw}" stroke-linejoin="round"/>'
        else:
            m = f'<circle r="2.9" fill="none" stroke="{sc}" stroke-width="{sw}"/><path d="M-2.9,0 L2.9,0" stroke="{sc}" stroke-width="{sw}"/>'
        out.append(f'<g transform="translate({f(px)},{f(py)})"><g opacity="0.5" filter="{blur(0.9)}">{m}</g>{m}</g>')
    # the rim: a thick round band of gold, bright along its crown, with its
    # outer edge catching the light above left and its inner edge below right
    rim = _ring(cx, cy, ri, r)
    t = ri / r
    out.append(f'<path d="{rim}" fill-rule="evenodd" fill="{radial([(0, GOLD_DEEP), (t, GOLD_DEEP), (t + 0.02, GOLD_DARK), (t + (1 - t) * 0.42, GOLD_LIGHT), (t + (1 - t) * 0.62, GOLD), (0.97, GOLD_DARK), (1, GOLD_DEEP)], 0.5, 0.5, 0.5)}"/>')
    out.append(f'<path d="{rim}" fill-rule="evenodd" fill="{linear([(0, "#fff6d8", 0.45), (0.42, "#fff6d8", 0), (0.6, "#2a1604", 0), (1, "#2a1604", 0.55)], 0, 0, 1, 1)}"/>')
    # grooves that run round the rim either side of the letters
    for rr in (r - 3.2, ri + 2.6):
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.45" opacity="0.7"/>')
        out.append(f'<circle cx="{cx + 0.35}" cy="{cy + 0.35}" r="{rr}" fill="none" stroke="#fff2c4" stroke-width="0.35" opacity="0.45"/>')
    # lit edges
    out.append(bloom(f'<path d="{_arc(cx, cy, r - 0.9, 150, 320)}" fill="none" stroke="#fffae8" stroke-width="1.1" stroke-linecap="round"/>', 1.0, 0.7))
    out.append(f'<path d="{_arc(cx, cy, ri + 0.7, -30, 130)}" fill="none" stroke="#fff2c4" stroke-width="0.8" stroke-linecap="round" opacity="0.8"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.7"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{ri}" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    # studs between the letters
    rm = (r + ri) / 2
    for k in range(4):
        a = math.radians(-45 + k * 90)
        for da in (-22.5, 0, 22.5):
            aa = a + math.radians(da)
            sx, sy = cx + rm * math.cos(aa), cy + rm * math.sin(aa)
            rs = 1.7 if da == 0 else 1.0
            out.append(f'<circle cx="{f(sx + 0.3)}" cy="{f(sy + 0.5)}" r="{rs}" fill="{GOLD_DEEP}" opacity="0.6"/>'
                       f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{rs}" fill="{radial([(0, "#fffbe8"), (0.5, GOLD), (1, GOLD_DARK)], 0.35, 0.3, 0.75)}"/>')
    # T-A-R-O cut into the rim, their tops outward
    for k, ch in enumerate("TARO"):
        a = math.radians(-90 + k * 90)
        d, adv = template.text_path(ch, 9.5)
        px = cx + (rm - 0.2) * math.cos(a)
        py = cy + (rm - 0.2) * math.sin(a)
        tr = f'translate({f(px)},{f(py)}) rotate({k*90})'
        out.append(f'<g transform="{tr}"><path d="{d}" transform="translate({f(-adv/2 + 0.45)},{f(3.45 + 0.45)})" fill="#fff4cc" opacity="0.75"/>'
                   f'<path d="{d}" transform="translate({f(-adv/2)},3.45)" fill="{RED_DARK}" stroke="#4a0a1a" stroke-width="0.25"/></g>')
    # the hub: a stepped boss with a red stone
    hub = radial([(0, "#fffbe8"), (0.35, GOLD_LIGHT), (0.75, GOLD), (1, GOLD_DARK)], 0.35, 0.32, 0.75)
    out.append(f'<circle cx="{cx + 1.2}" cy="{cy + 1.8}" r="12" fill="#03051a" opacity="0.6" filter="{blur(1.5)}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="11.5" fill="{hub}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="11.5" fill="{linear([(0, "#ffffff", 0), (0.55, "#2a1604", 0), (1, "#2a1604", 0.45)], 0, 0, 1, 1)}"/>')
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        sx, sy = cx + 9 * math.cos(a), cy + 9 * math.sin(a)
        out.append(f'<circle cx="{f(sx)}" cy="{f(sy)}" r="0.9" fill="{GOLD_LIGHT}" stroke="{GOLD_DEEP}" stroke-width="0.25"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="6.6" fill="{gold_d()}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    out.append(f'<path d="{_arc(cx, cy, 6.2, 160, 290)}" fill="none" stroke="#fffae8" stroke-width="0.6"/>')
    out.append(glow(cx, cy, 7, "#ff6a5a", 0.35))
    out.append(f'<circle cx="{cx}" cy="{cy}" r="3.6" fill="{radial([(0, "#ff9a8a"), (0.5, RED), (1, "#5a0a18")], 0.38, 0.35, 0.7)}" stroke="#4a0a14" stroke-width="0.35"/>')
    out.append(f'<ellipse cx="{cx - 1.2}" cy="{cy - 1.3}" rx="1.1" ry="0.7" fill="#ffffff" opacity="0.8" transform="rotate(-35 {cx - 1.2} {cy - 1.3})"/>')
    return "".join(out)


def sphinx(x, y):
    """Blue sphinx seated on the top of the wheel, facing left, the sword held
    upright against its shoulder; (x, y) is where it sits."""
    coat = linear([(0, "#a8c8ff"), (0.5, "#4a6ad0"), (1, "#1a2a7a")], 0, 0, 1, 1)
    light = "#e8f0ff"
    out = [f'<g transform="translate({x},{y})">']
    out.append(cast_shadow(4, 0, 22, 2, 0.5))
    # tail curling up behind
    out.append(f'<path d="M18,-3 C26,-4 30,-12 26,-20 C25,-22 27,-24 29,-23" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.6" stroke-linecap="round"/>')
    out.append('<path d="M18,-3 C26,-4 30,-12 26,-20 C25,-22 27,-24 29,-23" fill="none" stroke="#5a7ad8" stroke-width="1.6" stroke-linecap="round"/>')
    # far foreleg
    out.append(taper([(-4, -20), (-5, -10), (-5, -1)], [4.4, 3.4, 3.4], "#2a3a90", GOLD, 0.4, None, None, None))
    # seated lion body: haunch behind, chest upright
    body = "M20,0 C26,-4 26,-16 18,-21 C13,-24 8,-23 4,-25 L2,-36 C0,-40 -7,-40 -9,-35 L-11,-22 C-11,-14 -10,-6 -9,0Z"
    out.append(shape(body, coat, GOLD, 0.5))
    out.append(shade(body, "right", 0.35, "#0a1040", 0.5))
    out.append(rim_light(body, light, "top", 2.2, 0.85))
    out.append(f'<path d="M6,-2 C4,-10 8,-16 15,-17" fill="none" stroke="{GOLD}" stroke-width="0.5" opacity="0.8"/>')
    # near foreleg and paws
    out.append(taper([(-7, -20), (-8, -10), (-8, -1)], [5, 3.8, 3.8], coat, GOLD, 0.45, light, "left", "right", 0.2))
    out.append(f'<ellipse cx="-10.5" cy="-0.6" rx="3.4" ry="1.3" fill="#5a7ad8" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<ellipse cx="14" cy="-0.8" rx="5" ry="1.4" fill="#3a56b8" stroke="{GOLD}" stroke-width="0.4"/>')
    # sword resting upright against the shoulder
    blade = linear([(0, "#ffffff"), (0.5, "#c8d4ee"), (1, "#6a7498")], 0, 0, 1, 0)
    out.append(glow(-15, -66, 12, ICE, 0.6))
    out.append(shape("M-16.4,-22 L-16.4,-64 L-15,-70 L-13.6,-64 L-13.6,-22Z", blade, "#3a4070", 0.35))
    out.append(f'<rect x="-20" y="-23" width="10" height="2" rx="0.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    out.append(f'<rect x="-15.8" y="-21" width="1.6" height="6" fill="#4a2a3a"/><circle cx="-15" cy="-14.4" r="1.4" fill="{gold_v()}"/>')
    out.append(hand_shaped(-10.5, -19.5, -90, 0.7, "grip", fill=linear([(0, "#8aa8f0"), (1, "#2a3a90")], 0, 0, 1, 0), line=GOLD))
    # head in the striped headcloth
    hx, hy = -4, -44
    nem = "M-10,-50 C-9,-57 3,-58 6,-50 L9,-33 L2,-35 L0,-40 L-9,-41Z"
    out.append(shape(nem, linear([(0, "#5a7ad8"), (1, "#1a2a7a")]), GOLD, 0.45))
    c = clip(f'<path d="{nem}"/>')
    out.append(f'<g clip-path="{c}">' + "".join(f'<rect x="-12" y="{-58 + k*2.4}" width="24" height="1" fill="{GOLD}" opacity="0.75"/>' for k in range(11)) + "</g>")
    out.append(face(hx, hy, 12, "left", "open", blush=False))
    out.append(shape("M-11,-49 C-8,-53 2,-53 4,-49 L4,-47 C0,-49 -7,-49 -11,-47Z", gold_v(), GOLD_DEEP, 0.35))
    out.append(shape("M-9.6,-42 L-11,-30 L-6.6,-30 L-6,-40Z", linear([(0, "#5a7ad8"), (1, "#1a2a7a")]), GOLD, 0.4))
    out.append(f'<path d="M-10.8,-36 L-6.6,-36 M-11,-33 L-6.6,-33" stroke="{GOLD}" stroke-width="0.6"/>')
    out.append("</g>")
    return "".join(out)


def _jackal_head(x, y, rot, s, part="head"):
    """A jackal's head in profile facing right: long narrow muzzle, tall
    pointed ears, the kohl-lined eye, a striped headcloth falling behind.
    (x, y) is the middle of the skull; the light falls from the wheel on the
    left, so the back of the head and the top of the muzzle are lit."""
    fur = linear([(0, "#6a6274"), (0.45, "#3a3244"), (1, "#16101c")], 0, 0, 0.6, 1)
    lit = "#ffe0a8"
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)})">']
    # headcloth lappet hanging behind the skull onto the far shoulder, drawn
    # on its own first so that the neck comes in front of it
    nem = "M-5.6,-7 C-10,-3 -12.6,6 -13,16 L-7,17.4 C-6.4,10 -5,4 -1.6,-2 Z"
    out.append(shape(nem, linear([(0, "#4a6ad0"), (1, "#1a2a7a")], 0, 0, 1, 0), GOLD_DEEP, 0.4))
    c = clip(f'<path d="{nem}"/>')
    out.append(f'<g clip-path="{c}">' + "".join(
        f'<path d="M-12,{f(-4 + k * 2.6)} L2,{f(-7 + k * 2.6)}" stroke="{GOLD}" stroke-width="1" opacity="0.85"/>' for k in range(8)) + "</g>")
    out.append(shade(nem, "right", 0.4, "#0a0a30", 0.6))
    if part == "lappet":
        return "".join(out) + "</g>"
    out = out[:1]
    # far ear, behind
    far_ear = "M-5.6,-6.4 C-7.2,-12 -8.4,-18 -8.6,-24 C-5.4,-19.6 -2.6,-13 -1.8,-8.2Z"
    out.append(shape(far_ear, "#1e1824", GOLD_DEEP, 0.35))
    # skull and muzzle
    hd = ("M-6,5.5 C-8.4,2 -8.6,-4 -5.2,-7.6 C-2.6,-10.2 2.6,-10 5.2,-7.2 C6.8,-5.6 8.4,-4.8 11.2,-4.1 "
          "C13.8,-3.5 16.2,-3.1 17.8,-2.5 C18.9,-2.1 18.9,-0.6 17.8,-0.2 C15.2,0.6 12.2,1.2 9.6,1.8 "
          "C10.9,2.5 10.8,3.5 8.9,3.9 C6,4.5 3.6,5.6 2.2,7.8 C-0.5,7.8 -3.6,7.2 -6,5.5Z")
    out.append(shape(hd, fur, GOLD_DEEP, 0.4))
    c = clip(f'<path d="{hd}"/>')
    # modelling: the cheek and the underside of the jaw in shadow, the plane
    # of the muzzle and the brow lit
    out.append(f'<g clip-path="{c}">'
               f'<path d="M-2,3 C3,1 8,1.4 12,0.6 L16,0 L18,2 L2,9 L-6,7Z" fill="#0a0610" opacity="0.55" filter="{blur(1.2)}"/>'
               f'<path d="M4.5,-6.6 C8,-4.4 13,-3.4 17.6,-2.4" fill="none" stroke="#b8aec8" stroke-width="1.6" opacity="0.55" filter="{blur(0.7)}"/>'
               f'<path d="M-7.6,4 C-8.8,-1 -7.6,-6 -4,-8.6" fill="none" stroke="{lit}" stroke-width="2.2" opacity="0.55" filter="{blur(0.8)}"/>'
               f'<ellipse cx="-1" cy="-1" rx="4.5" ry="4" fill="#8a7a90" opacity="0.3" filter="{blur(1.4)}"/>'
               '</g>')
    # the lit profile: forehead, stop and the bridge of the muzzle
    out.append(f'<path d="M-4.8,-8 C-2.4,-10 2.6,-9.8 5.2,-7.2 C6.8,-5.6 8.4,-4.8 11.2,-4.1 C13.8,-3.5 16.2,-3.1 17.6,-2.5" '
               f'fill="none" stroke="{lit}" stroke-width="0.7" stroke-linecap="round" opacity="0.9"/>')
    # mouth line, nose, whisker dots
    out.append('<path d="M17.2,0 C14,0.9 11.4,1.5 8.8,1.7" fill="none" stroke="#05030a" stroke-width="0.5" stroke-linecap="round"/>')
    out.append('<ellipse cx="18" cy="-1.5" rx="1" ry="0.9" fill="#05030a"/>')
    out.append('<circle cx="17.7" cy="-1.9" r="0.3" fill="#ffffff" opacity="0.6"/>')
    # near ear, tall, its hollow turned toward us
    ear = "M-2.4,-8.8 C-2.6,-14 -1.8,-20 0.4,-25.5 C2.6,-20.6 4,-14 3.6,-7.8Z"
    out.append(shape(ear, linear([(0, "#5a5266"), (1, "#1a1420")], 0, 0, 1, 0), GOLD_DEEP, 0.4))
    inner = "M-0.9,-9.4 C-1,-13.6 -0.4,-18.4 0.6,-22 C1.8,-18 2.4,-13.4 2.2,-9Z"
    out.append(shape(inner, linear([(0, "#d8603a"), (1, "#5a1a10")]), None))
    out.append(f'<path d="M-2.3,-9.5 C-2.4,-14 -1.6,-20 0.3,-25" fill="none" stroke="{lit}" stroke-width="0.55" opacity="0.85"/>')
    # the eye: a gold almond drawn out in kohl toward the ear
    out.append('<path d="M1.4,-5.4 C2.6,-6.6 5.2,-6.8 6.8,-5.6 C5.2,-4.4 2.8,-4.4 1.4,-5.4Z" fill="#05030a"/>')
    out.append('<path d="M2.4,-5.5 C3.4,-6.2 5,-6.3 6,-5.6 C5,-4.9 3.4,-4.9 2.4,-5.5Z" fill="#ffd45a"/>')
    out.append('<circle cx="4.4" cy="-5.55" r="0.55" fill="#05030a"/>')
    out.append('<path d="M1.6,-5.4 L-2.2,-4.6" stroke="#05030a" stroke-width="0.55" stroke-linecap="round"/>')
    out.append('<circle cx="4.1" cy="-5.8" r="0.2" fill="#ffffff"/>')
    # gold band of the headcloth across the brow
    out.append(shape("M-7.2,-3.4 C-6.6,-6.4 -4.4,-8.4 -2.2,-8.8 L-1.4,-7.2 C-3.6,-6.6 -5.2,-5 -5.6,-2.6Z", gold_v(), GOLD_DEEP, 0.3))
    out.append("</g>")
    return "".join(out)


def anubis():
    """Jackal-headed Hermanubis carried up the right side of the wheel: his
    back against the rim, one hand hooked over it above his head, the knees
    drawn up, the head lifted to look where the wheel is taking him.  The
    wheel's light falls on him from the left."""
    skin_ = linear([(0, "#f8a46a"), (0.4, "#c8582e"), (0.8, "#8a2a16"), (1, "#5a180c")], 0, 0, 1, 0)
    far = linear([(0, "#a8482a"), (1, "#4a140a")], 0, 0, 1, 0)
    warm = "#ffd8a0"
    lv = (-1.0, -0.35)
    N, P = (213.5, 169.5), (215.5, 198)
    # his back pressed to the rim: a soft shadow on the gold beside it
    out = [f'<path d="M206,164 C207,176 208,190 210,204" fill="none" stroke="#2a1204" stroke-width="6" opacity="0.45" filter="{blur(2)}"/>']
    _, j = torso_frame(N, P, 8.6, turn=0.55)
    # far arm raised behind the head, the hand hooked over the rim
    out.append(arm(j["sl"], (206.5, 151), (196.5, 144.5), 4.4, fill=far, line=GOLD_DEEP, light=lv, hand_pose="grip",
                   hand_s=0.85, hand_fill=linear([(0, "#c8603a"), (1, "#6a2010")], 0, 0, 1, 0), dark="#2a0804"))
    # legs drawn up: the far one behind, in shade, its foot braced on the rim
    out.append(leg(j["hl"], (227, 213), (201.5, 221), 8.4, far, GOLD_DEEP, 0.4, lv, toe=-1, foot="shoe", foot_len=8.6,
                   foot_rot=35, foot_fill="#3a1a10", dark="#2a0804", knee_mark=False))
    out.append(leg(j["hr"], (238, 203), (236, 226), 8.8, skin_, GOLD_DEEP, 0.4, lv, toe=1, foot="shoe", foot_len=9,
                   foot_rot=40, foot_fill="#3a1a10", dark="#4a1008", rim=warm))
    t, j = torso(N, P, 8.6, skin_, line=GOLD_DEEP, lw=0.45, light=lv, dark="#3a0a04", nude=True, rim=warm, k_dark=0.42, turn=0.55)
    out.append(t)
    # white kilt with a gold belt, its front flap over the raised thighs
    kilt = "M207.5,192.5 L223,192.5 C228,195 232,199 234,204 C228,208 220,210 212,209 C209.5,204 208,198 207.5,192.5Z"
    out.append(shape(kilt, cloth("#ffffff", "#ece4d4", "#a89a80", "h"), GOLD_DARK, 0.4))
    out.append(drape("M214,195 C218,199 223,203 228,205.5 M212,197 C215,202 218,206 221,208.5", "#a89878", "#ffffff", 0.7, 0.45, 0.6))
    out.append(rim_light(kilt, warm, "left", 1.6, 0.7))
    out.append(shape("M207,190.5 L223.5,190.5 L223.8,193.6 L207.3,193.6Z", gold_v(), GOLD_DEEP, 0.3))
    # near arm lifted before him, the open hand turned up
    out.append(arm(j["sr"], (228, 186), (238.5, 174), 5.0, fill=skin_, line=GOLD_DEEP, light=lv, rim=warm,
                   hand_pose="open", hand_s=0.95, hand_fill=linear([(0, "#f8a878"), (1, "#b8482a")], 0, 0, 1, 0),
                   dark="#3a0a04"))
    # the chest and belly: the far side turned from the wheel in shade, the
    # hollow under the breast and the line of the belly
    tp, _ = torso_frame(N, P, 8.6, turn=0.55)
    cl = clip(f'<path d="{tp}"/>')
    out.append(f'<g clip-path="{cl}">'
               f'<path d="M219,172 C223,180 222,190 220,198" fill="none" stroke="#3a0804" stroke-width="5" opacity="0.45" filter="{blur(1.8)}"/>'
               f'<path d="M210,179 C213,181.5 218,181.5 222,179" fill="none" stroke="#3a0804" stroke-width="1.4" opacity="0.4" filter="{blur(0.7)}"/>'
               f'<path d="M216.5,183 C216.8,186 216.6,189 216.2,191" fill="none" stroke="#3a0804" stroke-width="0.9" opacity="0.35" filter="{blur(0.5)}"/>'
               f'<path d="M206.5,172 C205.8,180 206.6,188 208,196" fill="none" stroke="{warm}" stroke-width="2.2" opacity="0.7" filter="{blur(0.8)}"/>'
               f'<ellipse cx="212" cy="177" rx="3.5" ry="3" fill="#ffc890" opacity="0.35" filter="{blur(1.2)}"/>'
               '</g>')
    # neck and broad collar
    out.append(_jackal_head(218, 157, -14, 0.88, "lappet"))
    out.append(neck_shaped((218.5, 157.5), 20, N, 7.2, skin_, GOLD_DEEP, 0.4, lv, "#3a0a04"))
    col = "M205.5,170.5 C208,177 221,177.5 223,170 C219.5,166.5 208.5,166.5 205.5,170.5Z"
    out.append(shape(col, gold_v(), GOLD_DEEP, 0.4))
    out.append('<path d="M207,171.3 C210,175 219,175.2 221.6,170.8" fill="none" stroke="#2a6aa8" stroke-width="0.9"/>')
    out.append('<path d="M207.8,172.6 C211,176.2 218.6,176.3 220.8,172.4" fill="none" stroke="#b8363f" stroke-width="0.6"/>')
    out.append(_jackal_head(218, 157, -14, 0.88, lv))
    return "".join(out)


def _resample(points, step):
    """Points spaced `step` apart along the polyline."""
    out = [points[0]]
    acc = 0.0
    for p, q in zip(points, points[1:]):
        L = math.hypot(q[0] - p[0], q[1] - p[1])
        while acc + L >= step:
            t = (step - acc) / L
            p = (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
            out.append(p)
            L = math.hypot(q[0] - p[0], q[1] - p[1])
            acc = 0.0
        acc += L
    return out


def serpent():
    """Typhon writhing down the left of the wheel, tail above, head below:
    a tapering body clad in overlapping keeled scales, a pale belly of
    broad plates, shaded round."""
    # the body follows the rim just outside it, from the tail above the left
    # side down to the head in the lower-left quarter, writhing as it goes
    cx, cy = WHEEL_C
    raw = []
    for i in range(241):
        t = i / 240
        a = math.radians(226 - 90 * t)
        rr = WHEEL_R + 7.5 + 3.2 * math.sin(t * math.pi * 3.2 + 0.4) * (0.4 + 0.6 * t)
        raw.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    pts_ = _resample(raw, 1.0)
    n = len(pts_)

    def width(t):
        return 0.9 + 7.0 * min(1.0, t / 0.4) ** 0.75 - (0.9 if t > 0.94 else 0.0) * (t - 0.94) / 0.06

    ws = [width(i / (n - 1)) for i in range(n)]
    # sparse centre line for the outline (catmull through every point is heavy)
    idx = list(range(0, n, 4)) + ([n - 1] if (n - 1) % 4 else [])
    cpts = [pts_[i] for i in idx]
    cws = [ws[i] for i in idx]
    d = taper_path(cpts, cws, True)
    out = []
    out.append(f'<path d="{d}" fill="#000" opacity="0.35" filter="{blur(2)}" transform="translate(1.5,2)"/>')
    out.append(f'<path d="{d}" fill="{linear([(0, "#f0c070"), (0.5, "#b86a2c"), (1, "#6a2e10")], 0, 0, 1, 0)}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    c = clip(f'<path d="{d}"/>')
    body = []
    norms = tangents(pts_)
    # scales, laid from the tail toward the head so each overlaps the one
    # behind it; alternate rows are staggered, a dark saddle every few rows
    row = 0
    i = 2
    while i < n - 3:
        ux, uy = norms[i]
        vx, vy = -uy, ux
        w = ws[i]
        sl = max(1.0, w * 0.42)          # scale length along the body
        sw_ = max(0.8, w * 0.3)          # scale width across
        k = 3 if w > 4 else 2
        ang = math.degrees(math.atan2(uy, ux))
        for j in range(k + (row % 2)):
            off = (j - (k - 1 + (row % 2)) / 2) * sw_ * 0.92
            if abs(off) > w * 0.46:
                continue
            x = pts_[i][0] + vx * off
            y = pts_[i][1] + vy * off
            saddle = (row // 3) % 2 == 0 and abs(off) < w * 0.3
            col = "#6a2e10" if saddle else ("#e09a48" if off < 0 else "#aa5e26")
            body.append(f'<path d="M{f(sl*0.55)},0 C{f(sl*0.3)},{f(-sw_*0.55)} {f(-sl*0.45)},{f(-sw_*0.6)} {f(-sl*0.6)},0 '
                        f'C{f(-sl*0.45)},{f(sw_*0.6)} {f(sl*0.3)},{f(sw_*0.55)} {f(sl*0.55)},0Z" '
                        f'transform="translate({f(x)},{f(y)}) rotate({f(ang)})" fill="{col}" stroke="#5a200a" stroke-width="0.22"/>')
            if sl > 1.4:
                body.append(f'<path d="M{f(-sl*0.5)},{f(-sw_*0.12)} L{f(sl*0.3)},0" transform="translate({f(x)},{f(y)}) rotate({f(ang)})" stroke="#ffe2a0" stroke-width="0.2" opacity="0.8"/>')
        row += 1
        i += max(1, int(round(sl * 0.62)))
    # the pale belly: broad plates along the side turned toward the light
    belly = []
    for i in range(3, n - 2, 2):
        ux, uy = norms[i]
        vx, vy = -uy, ux
        w = ws[i]
        p0 = (pts_[i][0] + vx * w * 0.5, pts_[i][1] + vy * w * 0.5)
        p1 = (pts_[i][0] + vx * w * 0.28, pts_[i][1] + vy * w * 0.28)
        belly.append(f"M{f(p0[0])},{f(p0[1])} L{f(p1[0])},{f(p1[1])}")
    strip = _offset_line(pts_[::3], [w * 0.4 for w in ws[::3]])
    out.append(f'<g clip-path="{c}">{"".join(body)}'
               f'<path d="M{pts(strip)}" fill="none" stroke="#ffe6b0" stroke-width="2.2" opacity="0.55"/>'
               f'<path d="{" ".join(belly)}" stroke="#a8641e" stroke-width="0.3" opacity="0.8"/>'
               f'{form_shade(cpts, cws, d, (-1.0, -0.4), "#3a0e04", "#fff4d0", 0.45, 0.35)}</g>')
    # head at the lower end, jaws shut, tongue flickering
    ex, ey = pts_[-1]
    ux, uy = norms[-1]
    ang = math.degrees(math.atan2(uy, ux))
    hd = "M-1,-3.4 C3,-4.4 8,-3.4 11,-1.2 C12.4,-0.2 12.2,1.4 10.8,2 C8,3.2 3,4 -1,3.4 C-2,1.6 -2,-1.6 -1,-3.4Z"
    head = [f'<g transform="translate({f(ex - ux * 1.5)},{f(ey - uy * 1.5)}) rotate({f(ang)}) scale(1.3)">']
    head.append('<path d="M11.6,0.4 L15.4,0.2 L17.2,-1 M15.4,0.2 L17.2,1.2" fill="none" stroke="#d83040" stroke-width="0.5" stroke-linecap="round"/>')
    head.append(f'<path d="{hd}" fill="{linear([(0, "#f0c47a"), (0.5, "#b86a2c"), (1, "#6a2e10")])}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
    head.append('<path d="M1,-3.2 C4,-3.8 7,-3.2 9.4,-1.8 M2,-0.6 L7,-1.4" fill="none" stroke="#5a200a" stroke-width="0.3" opacity="0.7"/>')
    head.append('<path d="M11.4,0.8 C8,1.8 4,2.2 1,2" fill="none" stroke="#4a1404" stroke-width="0.4"/>')
    head.append('<ellipse cx="6.6" cy="-1.4" rx="1.4" ry="1.1" fill="#ffe27a" stroke="#4a1404" stroke-width="0.3"/>')
    head.append('<ellipse cx="6.7" cy="-1.4" rx="0.35" ry="0.9" fill="#140604"/>')
    head.append('<circle cx="10.4" cy="-0.6" r="0.35" fill="#2a0a04"/>')
    head.append('<path d="M0,-2.6 C3,-3.6 7,-3 9.6,-1.6" fill="none" stroke="#fff0c0" stroke-width="0.5" opacity="0.8"/>')
    head.append("</g>")
    out.append("".join(head))
    # the tail tip curling at the top
    return "".join(out)


def _offset_line(points, offs):
    out = []
    n = len(points)
    for i in range(n):
        a_ = points[max(0, i - 1)]
        b_ = points[min(n - 1, i + 1)]
        dx, dy = b_[0] - a_[0], b_[1] - a_[1]
        L = math.hypot(dx, dy) or 1
        out.append((points[i][0] - dy / L * offs[i], points[i][1] + dx / L * offs[i]))
    return out


def scene():
    out = [sky("#070c30", "#1e2c78", "#4a3a8e", 18, 342, 0.55)]
    out.append(starfield(91, 20, 20, 260, 330, 60, big=2))
    out.append(light_beams(140, 186, 28, 240, "#e8e0ff", 0.1, seed=9, width=(3, 8)))
    tones = ("#c8c8f0", "#6a70b8", "#2a2a6a")
    for x, y, w, s in ((14, 150, 66, 1), (196, 232, 74, 2), (20, 252, 56, 3), (200, 130, 66, 4)):
        out.append(cloud(x, y, w, 9, tones, GOLD, 0.75, s, light="#e8e8ff", glow_=0.2))
    out.append(wheel(*WHEEL_C, WHEEL_R))
    out.append(serpent())
    out.append(anubis())
    out.append(sphinx(134, 120))
    out.append(creature(52, 60, "angel", 1, 0.95))
    out.append(creature(228, 60, "eagle", -1, 0.95))
    out.append(creature(52, 292, "bull", 1, 0.95))
    out.append(creature(228, 292, "lion", -1, 0.95))
    return "".join(out)
