"""X. Wheel of Fortune: the great wheel lettered T-A-R-O, the sphinx with its
sword on top, the serpent going down, the jackal-headed Anubis rising, and the
four winged creatures reading in the clouds."""
import math

from lib import *
import template


def wheel(cx, cy, r):
    out = [glow(cx, cy, r * 1.9, "#f6d68a", 0.4)]
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#ffe8a0" stroke-width="8" opacity="0.35" filter="{blur(4)}"/>')
    g = radial([(0, "#fff2c0"), (0.6, GOLD), (1, GOLD_DARK)], 0.45, 0.4, 0.7)
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.8"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r-9}" fill="{radial([(0, "#3a4aa0"), (1, "#1a2060")])}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r-22}" fill="none" stroke="{GOLD}" stroke-width="1"/>')
    for k in range(8):
        a = k * 45
        out.append(f'<rect x="{cx-0.7}" y="{cy-r+9}" width="1.4" height="{r-9}" fill="{GOLD}" transform="rotate({a} {cx} {cy})"/>')
    # TARO on the rim
    for k, ch in enumerate("TARO"):
        a = math.radians(-90 + k * 90)
        d, adv = template.text_path(ch, 8)
        px = cx + (r - 4.5) * math.cos(a)
        py = cy + (r - 4.5) * math.sin(a)
        out.append(f'<g transform="translate({f(px)},{f(py)}) rotate({k*90})"><path d="{d}" transform="translate({f(-adv/2)},3)" fill="{RED_DARK}"/></g>')
    # alchemical signs in the middle ring: mercury, sulphur, water, salt
    for k in range(4):
        a = math.radians(-45 + k * 90)
        px = cx + (r - 15.5) * math.cos(a)
        py = cy + (r - 15.5) * math.sin(a)
        if k == 0:
            m = f'<circle cx="0" cy="0" r="2.2" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/><path d="M-2,-4 Q0,-2 2,-4" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/><path d="M0,2.2 L0,5 M-1.5,3.8 L1.5,3.8" stroke="{GOLD_LIGHT}" stroke-width="0.7"/>'
        elif k == 1:
            m = f'<path d="M-3,1 L0,-4 L3,1Z" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/><path d="M0,1 L0,5 M-1.5,3 L1.5,3" stroke="{GOLD_LIGHT}" stroke-width="0.7"/>'
        elif k == 2:
            m = f'<path d="M-3,-3 L3,-3 L0,3Z" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/>'
        else:
            m = f'<circle r="3" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.7"/><rect x="-3" y="-0.35" width="6" height="0.7" fill="{GOLD_LIGHT}"/>'
        out.append(f'<g transform="translate({f(px)},{f(py)})">{m}</g>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="9" fill="{g}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="3" fill="{RED}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r-1}" fill="none" stroke="#fff8e0" stroke-width="0.8" opacity="0.7"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r-9}" fill="{radial([(0, "#ffffff", 0), (0.7, "#ffffff", 0), (1, "#c8d8ff", 0.25)], 0.4, 0.3, 0.7)}"/>')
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


def anubis(x, y):
    """Jackal-headed Hermanubis rising on the right of the wheel, facing it;
    (x, y) is the base of his neck."""
    skin_ = linear([(0, "#f0905a"), (0.6, "#b8482a"), (1, "#6a2014")], 0, 0, 1, 0)
    light = "#ffd8b0"
    out = [f'<g transform="translate({x},{y})">']
    lv = (-0.7, -0.6)
    far = linear([(0, "#b8482a"), (1, "#5a1a0c")], 0, 0, 1, 0)
    _, j = torso_frame((0, 1), (0, 27), 9.2)
    # far arm pushing the rim, in shadow
    out.append(arm(j["sr"], (-7, 15), (-19, 7), 4.6, fill=far, line=GOLD, light=lv, hand_pose="open", hand_s=0.95,
                   hand_rot=120, hand_fill=linear([(0, "#c8603a"), (1, "#6a2010")], 0, 0, 1, 0), dark="#2a0804"))
    # legs stepping up: the far one behind, in shadow
    out.append(leg(j["hr"], (8, 44), (6, 57), 7.4, far, GOLD, 0.45, lv, toe=-1, foot="shoe", foot_len=9,
                   foot_fill="#3a1a10", dark="#2a0804", knee_mark=False))
    out.append(leg(j["hl"], (-6, 45), (-4, 59), 7.8, skin_, GOLD, 0.45, lv, toe=-1, foot="shoe", foot_len=9.4,
                   foot_fill="#3a1a10", dark="#4a1008", rim=light))
    # torso
    t, j = torso((0, 1), (0, 27), 9.2, skin_, line=GOLD, lw=0.5, light=lv, dark="#3a0a04", nude=True, rim=light, k_dark=0.4)
    out.append(t)
    # white kilt with gold belt
    kilt = "M-8,23 L8,23 C10,28 11,34 12,39 C4,41 -4,41 -10,39 C-9,34 -9,28 -8,23Z"
    out.append(shape(kilt, cloth("#ffffff", "#ece4d4", "#a89a80", "h"), GOLD_DARK, 0.45))
    for k in range(5):
        out.append(f'<path d="M{-3 + k*2.4},{25} L{-5 + k*3.2},{39}" stroke="#a89a80" stroke-width="0.4"/>')
    out.append(f'<rect x="-8.5" y="22" width="17" height="2.6" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # near arm reaching to the wheel, the open hand on its rim
    out.append(arm(j["sl"], (-15, 12), (-21, -2), 5.2, fill=skin_, line=GOLD, light=lv, rim=light, hand_pose="open",
                   hand_s=1.05, hand_rot=150, hand_fill=linear([(0, "#f8a878"), (1, "#b8482a")], 0, 0, 1, 0), dark="#3a0a04"))
    # broad collar
    out.append(shape("M-9,2 C-6,7 6,7 9,2 C6,-1 -6,-1 -9,2Z", gold_v(), GOLD_DEEP, 0.4))
    out.append('<path d="M-7,3 C-4,5.4 4,5.4 7,3" fill="none" stroke="#2a6aa8" stroke-width="0.8"/>')
    # jackal head in profile
    head = "M4,-1 C5,-8 3,-13 -2,-14 L-15,-10.6 C-17,-10 -17,-8 -15.6,-7.6 L-6,-5.4 C-4,-3 -2,-1 -1,1Z"
    out.append(shape(head, linear([(0, "#3a2a40"), (1, "#0e0812")]), GOLD, 0.5))
    out.append(shape("M-1,-12.4 L0.6,-26 L4.4,-11.6Z", "#1a1020", GOLD, 0.45))
    out.append(shape("M2.8,-11.6 L5.6,-23 L6.4,-10Z", "#0e0812", GOLD, 0.4))
    out.append('<path d="M0.4,-14 L1.2,-22" stroke="#c8503a" stroke-width="0.8" opacity="0.6"/>')
    out.append(f'<path d="M-7.6,-10.6 Q-5.6,-12 -3.4,-10.8 Q-5.6,-9.6 -7.6,-10.6Z" fill="{GOLD_LIGHT}"/><circle cx="-5.4" cy="-10.7" r="0.6" fill="#1a0a04"/>')
    out.append(f'<path d="M-3.4,-10.8 L-1,-10.2" stroke="{GOLD_LIGHT}" stroke-width="0.4"/>')
    out.append('<ellipse cx="-15.8" cy="-9.3" rx="1" ry="0.8" fill="#000"/>')
    out.append(rim_light(head, "#c8d8ff", "top", 1.6, 0.9))
    out.append("</g>")
    return "".join(out)


def _bezier_points(segs, n=24):
    """Points along a chain of cubic segments [(p0, c1, c2, p3), ...]."""
    out = []
    for k, (p0, c1, c2, p3) in enumerate(segs):
        for i in range(0 if k == 0 else 1, n + 1):
            t = i / n
            a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
            out.append((a * p0[0] + b * c1[0] + c * c2[0] + d * p3[0], a * p0[1] + b * c1[1] + c * c2[1] + d * p3[1]))
    return out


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
    segs = [((84, 112), (70, 130), (96, 146), (80, 166)),
            ((80, 166), (66, 184), (92, 200), (78, 220)),
            ((78, 220), (68, 236), (84, 250), (76, 261))]
    pts_ = _resample(_bezier_points(segs), 1.0)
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
    out.append(f'<path d="{d}" fill="{linear([(0, "#ffcf70"), (0.5, "#d8782c"), (1, "#8a3a14")], 0, 0, 1, 0)}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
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
            col = "#7a3412" if saddle else ("#f2a848" if off < 0 else "#c8682a")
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
    head.append(f'<path d="{hd}" fill="{linear([(0, "#ffd888"), (0.5, "#d8782c"), (1, "#8a3a14")])}" stroke="{GOLD_DEEP}" stroke-width="0.5"/>')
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
    out.append(wheel(140, 186, 64))
    out.append(serpent())
    out.append(anubis(222, 206))
    out.append(sphinx(134, 122))
    out.append(creature(52, 60, "angel", 1, 0.95))
    out.append(creature(228, 60, "eagle", -1, 0.95))
    out.append(creature(52, 292, "bull", 1, 0.95))
    out.append(creature(228, 292, "lion", -1, 0.95))
    return "".join(out)
