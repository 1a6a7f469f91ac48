"""XVIII. The Moon: the moon with a sleeping face pours down drops of light;
a dog and a wolf howl at it, a crayfish climbs out of the pool, and the path
runs between two towers toward the hills."""
import math
import random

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


# --- the dog and the wolf ----------------------------------------------------
# Each beast is laid out in its own frame: facing +x, the ground at y = 0,
# about 80 units from the ground to the tip of the raised nose. The moon is
# above and ahead of both of them, so in that frame the light always comes
# from up and forward.
MOON_LIGHT = (0.42, -0.91)


class Beast:
    """Places points of a beast's own frame on the card and models its parts
    as rounded masses lit by the moon."""

    def __init__(self, x, y, facing, s, tones, line, seed):
        self.x, self.y, self.facing, self.s = x, y, facing, s
        self.lit, self.mid, self.dark = tones
        self.line = line
        self.rnd = random.Random(seed)
        self.L = (MOON_LIGHT[0] * facing, MOON_LIGHT[1])

    def p(self, q):
        return (self.x + self.facing * self.s * q[0], self.y + self.s * q[1])

    def ps(self, qs):
        return [self.p(q) for q in qs]

    def grad(self, lit=None, mid=None, dark=None):
        lx, ly = self.L
        return linear([(0, lit or self.lit), (0.5, mid or self.mid), (1, dark or self.dark)],
                      0.5 + 0.5 * lx, 0.5 + 0.5 * ly, 0.5 - 0.5 * lx, 0.5 - 0.5 * ly)

    def shifted(self, pts_, k):
        """The outline moved by k units away from the light."""
        return closed_path([(x - self.L[0] * k * self.s, y - self.L[1] * k * self.s) for x, y in pts_])

    def crescent(self, pts_, d, k, color, op, sd):
        """The band of a mass on its lit side, k units deep (with k < 0, the
        band on its shadow side), softened by a blur of sd: everything
        outside the outline moved away from the light, kept inside the mass."""
        xs, ys = [q[0] for q in pts_], [q[1] for q in pts_]
        m = abs(k) * self.s + 8
        box = f"M{f(min(xs) - m)},{f(min(ys) - m)} H{f(max(xs) + m)} V{f(max(ys) + m)} H{f(min(xs) - m)}Z"
        c = clip(f'<path d="{d}"/>')
        return (f'<g clip-path="{c}"><path d="{box} {self.shifted(pts_, k)}" fill="{color}" fill-rule="evenodd" '
                f'opacity="{f(op)}" filter="{blur(sd)}"/></g>')

    def mass(self, qs, fill=None, core=0.5, lit=0.55, rim=0.9, lw=0.45, deep=6.0):
        """A rounded mass through the points qs: graded fill, a core shadow on
        the side away from the moon, a soft light plane and a thin cool rim
        along the lit edge."""
        pts_ = self.ps(qs)
        d = closed_path(pts_)
        out = [shape(d, fill or self.grad(), self.line, lw * self.s)]
        if core:
            out.append(self.crescent(pts_, d, -deep, "#0c0a22", core, 1.6 * self.s))
        if lit:
            out.append(self.crescent(pts_, d, deep * 0.55, self.lit, lit, 1.1 * self.s))
        if rim:
            out.append(self.crescent(pts_, d, 1.1, "#eef4ff", rim, 0.35 * self.s))
        return "".join(out), d

    def limb(self, qs, widths, fill=None, core=0.45, rim=0.85):
        """A tapered leg or neck through qs, modelled the same way."""
        pts_ = self.ps(qs)
        ws = [w * self.s for w in widths]
        d = taper_path(pts_, ws, True)
        out = [shape(d, fill or self.grad(), self.line, 0.45 * self.s)]
        out.append(form_shade(pts_, ws, d, self.L, "#0c0a22", self.lit, core, 0.22))
        if rim:
            out.append(rim_light(d, "#eef4ff", "right" if self.L[0] > 0 else "left", 1.3 * self.s, rim))
        return "".join(out), d

    def fur(self, d, qs_box, n, length, angle, light_k=0.45, dark_k=0.35):
        """Short strokes of coat inside the mass d, combed at `angle` (degrees
        in the beast's frame): pale ones high on the form, dark ones low."""
        x0, y0, x1, y1 = qs_box
        c = clip(f'<path d="{d}"/>')
        out = []
        for _ in range(n):
            q = (self.rnd.uniform(x0, x1), self.rnd.uniform(y0, y1))
            a = math.radians(angle + self.rnd.uniform(-14, 14))
            L_ = length * self.rnd.uniform(0.7, 1.2)
            q2 = (q[0] + math.cos(a) * L_, q[1] + math.sin(a) * L_)
            t = (q[1] - y0) / max(1e-6, y1 - y0)
            col, op = (self.lit, light_k) if self.rnd.random() > t else ("#14122a", dark_k)
            A, B = self.p(q), self.p(q2)
            out.append(f'<path d="M{f(A[0])},{f(A[1])} L{f(B[0])},{f(B[1])}" stroke="{col}" '
                       f'stroke-width="{f(0.45 * self.s)}" stroke-linecap="round" opacity="{f(op * self.rnd.uniform(0.5, 1))}"/>')
        return f'<g clip-path="{c}">{"".join(out)}</g>'

    def tufts(self, base, qs, lens, angle, fill, w=2.2):
        """Locks of long fur springing from the points qs and combed toward
        `angle` (degrees in the beast's frame), each a pointed taper."""
        out = []
        for q, L_ in zip(qs, lens):
            a = math.radians(angle + self.rnd.uniform(-12, 12))
            mid = (q[0] + math.cos(a) * L_ * 0.5 - math.sin(a) * 0.6, q[1] + math.sin(a) * L_ * 0.5 + math.cos(a) * 0.6)
            tip = (q[0] + math.cos(a) * L_, q[1] + math.sin(a) * L_)
            d = taper_path(self.ps([q, mid, tip]), [w * self.s, w * 0.7 * self.s, 0.2], True)
            out.append(f'<path d="{d}" fill="{fill}" stroke="{self.line}" stroke-width="{f(0.3 * self.s)}"/>')
        return "".join(out)

    def shag(self, qs, i0, i1, depth, n, comb=(0.0, 1.0)):
        """The outline qs with a run of fur locks between its points i0 and i1:
        n points of the run pushed out by `depth` in turn, their tips combed
        along `comb` (a direction in the beast's frame)."""
        cx = sum(q[0] for q in qs) / len(qs)
        cy = sum(q[1] for q in qs) / len(qs)
        run = []
        for j in range(n + 1):
            t = j / n * (i1 - i0)
            i = i0 + int(t)
            u = t - int(t)
            a, b = qs[i % len(qs)], qs[min(i + 1, i1) % len(qs)]
            x, y = a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u
            if j % 2 and 0 < j < n:
                ox, oy = x - cx, y - cy
                L_ = math.hypot(ox, oy) or 1
                dep = depth * self.rnd.uniform(0.7, 1.15)
                x += ox / L_ * dep * 0.6 + comb[0] * dep
                y += oy / L_ * dep * 0.6 + comb[1] * dep
            run.append((x, y))
        return qs[:i0] + run + qs[i1 + 1:]

    def paw(self, q, w, fill):
        """A paw resting on the ground, toes forward, with the split of the toes."""
        x, y = q
        qs = [(x - w * 0.55, y), (x - w * 0.5, y - w * 0.42), (x - w * 0.05, y - w * 0.55), (x + w * 0.42, y - w * 0.42),
              (x + w * 0.62, y - w * 0.12), (x + w * 0.5, y)]
        out, d = self.mass(qs, fill, core=0.35, lit=0.3, rim=0.7, deep=2)
        toes = []
        for k in (0.05, 0.3):
            A, B = self.p((x + w * k, y - 0.1)), self.p((x + w * k - 0.4, y - w * 0.3))
            toes.append(f'<path d="M{f(A[0])},{f(A[1])} L{f(B[0])},{f(B[1])}" stroke="{self.line}" stroke-width="{f(0.35 * self.s)}" opacity="0.7"/>')
        return out + "".join(toes)


def _rot(q, a, o=(0.0, 0.0), t=(0.0, 0.0)):
    """Point q of a part's frame, turned by a degrees about o, then moved to t."""
    c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
    x, y = q[0] - o[0], q[1] - o[1]
    return (t[0] + x * c - y * s_, t[1] + x * s_ + y * c)


def howling_head(B, wolf, hinge, tilt):
    """The head thrown back to howl: the skull and upper jaw in one mass, the
    lower jaw dropped open, the dark mouth between; the dog's ear folded and
    hanging, the wolf's pricked. In the head's own frame the back of the jaw
    is at the origin and the muzzle runs toward +x."""
    m = 1.45 if wolf else 1.0
    H = lambda qs: [_rot(q, tilt, t=hinge) for q in qs]
    out = []
    nose = 12 + 9.2 * m
    upper = [(-4, -1), (-2.6, -6), (3, -8.8), (8.6, -8), (12, -5.8), (12 + 5 * m, -4.8), (12 + 8.4 * m, -3.8), (nose, -2.2),
             (12 + 8.6 * m, -0.5), (9, 0.8), (3.6, 3.2), (-1, 3.4)]
    jaw = [_rot(q, 24, o=(4, 1)) for q in ((4, 0.4), (12 + 7.2 * m, 0.2), (12 + 7.6 * m, 1.6), (12 + 2.4 * m, 3.4), (5, 4.2))]
    mouth = [(8, 1.2), (12 + 8.4 * m, -0.4), jaw[1], jaw[2], (7, 3.6)]
    # the far ear first, behind the skull
    if wolf:
        ear_far = [(1.4, -6.6), (5.4, -16.4), (7.6, -8.4)]
        o, _ = B.mass(H(ear_far), B.grad(mid="#5e6078", dark="#2a2a3c"), core=0.3, lit=0, rim=0.5, deep=2)
        out.append(o)
    # the open mouth, the tongue inside, the lower jaw
    o, _ = B.mass(H(mouth), "#3a0e1a", core=0, lit=0, rim=0, lw=0.3)
    out.append(o)
    tongue = H([(9, 2.6), (12 + 5.6 * m, 2.4), (12 + 6.2 * m, 3.4), (10, 3.6)])
    out.append(shape(closed_path(B.ps(tongue)), "#c8505e", B.line, 0.25 * B.s))
    o, _ = B.mass(H(jaw), B.grad(), core=0.45, lit=0.3, rim=0.6, deep=2.4)
    out.append(o)
    if wolf:
        # a fang at the front of each jaw
        for qq in (((12 + 7.6 * m, -0.6), (12 + 7.2 * m, 1.4), (12 + 6.6 * m, -0.5)),):
            out.append(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in B.ps(H(qq)))}Z" fill="#f4f0e6" stroke="{B.line}" stroke-width="{f(0.2 * B.s)}"/>')
    o, dh = B.mass(H(upper), B.grad(), core=0.45, lit=0.5, rim=0.95, deep=3.4)
    out.append(o)
    # the pale muzzle and cheek, the line of the lips
    lip = B.ps(H([(8.6, 0.6), (12 + 4 * m, 0.1), (12 + 8.4 * m, -0.4)]))
    out.append(f'<path d="M{f(lip[0][0])},{f(lip[0][1])} Q{f(lip[1][0])},{f(lip[1][1])} {f(lip[2][0])},{f(lip[2][1])}" fill="none" stroke="{B.line}" stroke-width="{f(0.45 * B.s)}"/>')
    # the stop and the bridge of the nose catching the moon
    br = B.ps(H([(10.5, -7.2), (12 + 4 * m, -5.2), (12 + 8 * m, -4.2)]))
    out.append(f'<path d="M{f(br[0][0])},{f(br[0][1])} Q{f(br[1][0])},{f(br[1][1])} {f(br[2][0])},{f(br[2][1])}" fill="none" stroke="#f4f8ff" stroke-width="{f(0.7 * B.s)}" stroke-linecap="round" opacity="0.7"/>')
    # the nose
    n_ = B.ps(H([(nose - 2.2, -3.9), (nose + 0.3, -3.2), (nose + 0.3, -1.4), (nose - 1.6, -1.2)]))
    out.append(shape(closed_path(n_), "#1a1420", "#0a0810", 0.2 * B.s))
    hl = B.p(_rot((nose - 1.2, -3.3), tilt, t=hinge))
    out.append(f'<circle cx="{f(hl[0])}" cy="{f(hl[1])}" r="{f(0.35 * B.s)}" fill="#ffffff" opacity="0.7"/>')
    # the eye, narrowed in the howl, under the brow
    e = B.ps(H([(6.6, -4.6), (8.4, -5.5), (10.2, -4.7), (8.4, -4.1)]))
    out.append(shape(closed_path(e), "#1a1420" if not wolf else "#c8a040", "#0a0810", 0.25 * B.s))
    if wolf:
        pc = B.p(_rot((8.5, -4.8), tilt, t=hinge))
        out.append(f'<circle cx="{f(pc[0])}" cy="{f(pc[1])}" r="{f(0.42 * B.s)}" fill="#0a0810"/>')
    bw = B.ps(H([(6.2, -5.8), (8.4, -6.8), (10.6, -5.6)]))
    out.append(f'<path d="M{f(bw[0][0])},{f(bw[0][1])} Q{f(bw[1][0])},{f(bw[1][1])} {f(bw[2][0])},{f(bw[2][1])}" fill="none" stroke="{B.line}" stroke-width="{f(0.4 * B.s)}" opacity="0.8"/>')
    if wolf:
        # the pricked ear: upright, pointed, pale inside
        ear = [(-0.6, -5.4), (2.2, -16.8), (5.6, -8.2)]
        o, _ = B.mass(H(ear), B.grad(), core=0.35, lit=0.4, rim=0.9, deep=2)
        out.append(o)
        inner = B.ps(H([(1.0, -7.2), (2.4, -14.2), (4.2, -8.4)]))
        out.append(shape(closed_path(inner), "#c8b8b8", "none", 0, ' opacity="0.55"'))
    else:
        # the soft ear folded over and hanging down behind the skull
        ear = [(3.2, -7.8), (-0.8, -9.2), (-5.6, -7.4), (-9.4, -2.4), (-9.6, 2.6), (-6.8, 3.2), (-3.6, -1.2), (0.6, -4.6)]
        o, de = B.mass(H(ear), B.grad("#f0dcbc", "#c8a47a", "#6a5040"), core=0.45, lit=0.4, rim=0.8, deep=2.4)
        out.append(o)
        fold = B.ps(H([(1.6, -6.6), (-3.6, -5.8), (-6.6, -1)]))
        out.append(f'<path d="M{f(fold[0][0])},{f(fold[0][1])} Q{f(fold[1][0])},{f(fold[1][1])} {f(fold[2][0])},{f(fold[2][1])}" fill="none" stroke="#5a4030" stroke-width="{f(0.4 * B.s)}" opacity="0.6"/>')
    return "".join(out)


def canine(x, y, facing, wolf=False, s=1.0):
    """A dog or a wolf sitting back on its haunches with its head thrown up,
    howling at the moon; (x, y) is the ground under its forepaws' heels."""
    if wolf:
        B = Beast(x, y, facing, s, ("#d6dae8", "#8c8ea6", "#34344c"), "#1e1c30", 181)
        far = B.grad("#9a9cb4", "#5a5c74", "#24243a")
        belly = "#d0d0dc"
    else:
        B = Beast(x, y, facing, s, ("#fffaf0", "#e4d8c4", "#8a8090"), "#4e4048", 182)
        far = B.grad("#d8ccb8", "#a89a8e", "#5a5060")
        belly = "#fff8ec"
    out = []
    # the shadow the moon throws back and down onto the ground, and the dark
    # where the body rests on it
    sx, sy = B.p((-10, 3))
    out.append(f'<ellipse cx="{f(sx)}" cy="{f(sy)}" rx="{f(34 * s)}" ry="{f(4.6 * s)}" fill="#04060e" opacity="0.5" filter="{blur(2.2 * s)}"/>')
    sx, sy = B.p((-4, 0.6))
    out.append(f'<ellipse cx="{f(sx)}" cy="{f(sy)}" rx="{f(22 * s)}" ry="{f(2.2 * s)}" fill="#02030a" opacity="0.6" filter="{blur(0.9 * s)}"/>')
    # the bushy tail lying along the ground behind (the wolf's hangs from the
    # rump and trails down to it)
    if wolf:
        tq = [(-18, -15), (-24, -10), (-30, -4.6), (-37, -2.2), (-43, -2.6)]
        tw = [7, 9.5, 9.5, 7.5, 2.5]
    else:
        tq = [(-18, -5), (-26, -3.6), (-34, -3.2), (-41, -4.2), (-46, -6.4)]
        tw = [6.5, 8, 7.6, 5.6, 1.8]
    # the outline of the tail: both sides of its line, shaggy, the locks
    # combed toward the tip
    nrm = [(-ty, tx) for tx, ty in tangents(tq)]
    side_a = [(q[0] + nx * w / 2, q[1] + ny * w / 2) for q, (nx, ny), w in zip(tq, nrm, tw)]
    side_b = [(q[0] - nx * w / 2, q[1] - ny * w / 2) for q, (nx, ny), w in zip(tq, nrm, tw)]
    tail = side_a + [(tq[-1][0] - 2.4, tq[-1][1] + 0.4)] + side_b[::-1]
    tail = B.shag(tail, len(side_a) + 1, len(tail) - 2, 1.8, 9, (-0.8, 0.3))
    tail = B.shag(tail, 1, len(side_a) - 1, 2.0, 9, (-0.9, 0.2))
    o, dt = B.mass(tail, core=0.5, lit=0.4, rim=0.8, deep=3.4)
    out.append(o)
    out.append(B.fur(dt, (-46, -20, -16, 0), 26, 2.4, 178, 0.35, 0.25))
    # the far foreleg, a step ahead of the near one, in shade
    o, _ = B.limb([(13, -34), (14, -24), (16, -12), (17, -3)], [9, 6.6, 4.6, 4.4], far, core=0.3, rim=0.5)
    out.append(o)
    out.append(B.paw((18.6, 0), 5.6, far))
    # the near foreleg coming down from under the chest: the elbow behind, the
    # straight forearm, the wrist, the paw
    fl = [(8.4, -24), (9.6, -15), (11, -6), (11.4, -2.6)]
    fw = [7.4, 5.4, 4.6, 4.6]
    o, dl = B.limb(fl, fw, core=0.45, rim=0.9)
    out.append(o)
    el = B.ps([(6.6, -25), (4.6, -23), (6.2, -20.6)])
    out.append(f'<path d="M{f(el[0][0])},{f(el[0][1])} Q{f(el[1][0])},{f(el[1][1])} {f(el[2][0])},{f(el[2][1])}" fill="none" stroke="{B.line}" stroke-width="{f(0.4 * s)}" opacity="0.6"/>')
    wr = B.ps([(8.9, -6.4), (11, -5.4), (13.3, -6.2)])
    out.append(f'<path d="M{f(wr[0][0])},{f(wr[0][1])} Q{f(wr[1][0])},{f(wr[1][1])} {f(wr[2][0])},{f(wr[2][1])}" fill="none" stroke="{B.line}" stroke-width="{f(0.35 * s)}" opacity="0.5"/>')
    out.append(B.paw((13.6, 0), 6.2, B.grad()))
    # the body: the deep chest up front, the back sloping down to the rump
    # that rests on the ground
    body = [(3, -57), (8.6, -62), (13.6, -58.4), (15, -50), (17.4, -40), (17, -32), (15, -24), (10, -17), (3, -10),
            (-4, -3.4), (-12, -0.4), (-19, -1.6), (-22.6, -8), (-22, -18), (-17, -29), (-9, -39), (-3.4, -45.6), (-0.6, -51.4)]
    if wolf:
        # the ruff: long fur standing round the throat and down the chest,
        # and over the nape
        body = B.shag(body, 3, 5, 2.0, 14, (0.1, 0.9))
        body = B.shag(body, len(body) - 3, len(body) - 1, 1.6, 8, (-0.6, 0.7))
    o, db = B.mass(body, core=0.55, lit=0.45, rim=0.95, deep=8)
    out.append(o)
    # the pale chest and throat
    c = clip(f'<path d="{db}"/>')
    cx_, cy_ = B.p((13, -32))
    out.append(f'<g clip-path="{c}"><ellipse cx="{f(cx_)}" cy="{f(cy_)}" rx="{f(6 * s)}" ry="{f(12 * s)}" fill="{belly}" opacity="0.55" filter="{blur(2.4 * s)}"/></g>')
    if wolf:
        # the darker saddle along the back
        sx, sy = B.p((-10, -34))
        out.append(f'<g clip-path="{c}"><ellipse cx="{f(sx)}" cy="{f(sy)}" rx="{f(9 * s)}" ry="{f(16 * s)}" transform="rotate({f(-40 * facing)} {f(sx)} {f(sy)})" fill="#2a2a40" opacity="0.45" filter="{blur(3 * s)}"/></g>')
    out.append(B.fur(db, (-22, -60, 16, -2), 60, 2.6, 110, 0.3, 0.22))
    # the shoulder and the upper arm: the lit front of the shoulder, the
    # shadowed hollow behind the arm down to the elbow
    sh = B.ps([(5, -46), (11, -36), (10, -26), (7.6, -19)])
    ha = B.ps([(-1, -42), (2.6, -31), (4.4, -22), (6.6, -18)])
    out.append(soft(f"M{f(sh[0][0])},{f(sh[0][1])} " + catmull(sh), B.lit, 2.6 * s, 0.55, 1.2 * s, c))
    out.append(soft(f"M{f(ha[0][0])},{f(ha[0][1])} " + catmull(ha), "#14122a", 2.4 * s, 0.4, 1.2 * s, c))
    out.append(f'<path d="M{f(ha[1][0])},{f(ha[1][1])} ' + catmull(ha[1:]) + f'" fill="none" stroke="{B.line}" stroke-width="{f(0.35 * s)}" opacity="0.45"/>')
    # the haunch folded under, the round of the thigh, the hock on the ground
    # and the hind foot lying forward to the paw
    o, _ = B.limb([(-15, -2.4), (-6, -2.2), (2, -2)], [5, 4.2, 3.8], core=0.35, rim=0.5)
    out.append(o)
    out.append(B.paw((4.6, 0), 5.6, B.grad()))
    haunch = [(-21, -7), (-20.6, -17), (-14, -25.4), (-5, -24.6), (1, -17), (1.8, -8.6), (-3, -3.2), (-13, -2)]
    o, dhn = B.mass(haunch, core=0.5, lit=0.5, rim=0.9, deep=6, lw=0.3)
    out.append(o)
    out.append(B.fur(dhn, (-20, -25, 2, -2), 22, 2.4, 120, 0.3, 0.2))
    st = B.ps([(0.4, -17.6), (2.2, -11), (0.2, -5.4)])
    out.append(f'<path d="M{f(st[0][0])},{f(st[0][1])} Q{f(st[1][0])},{f(st[1][1])} {f(st[2][0])},{f(st[2][1])}" fill="none" stroke="#f4f8ff" stroke-width="{f(0.6 * s)}" opacity="0.55"/>')
    hinge, tilt = (9.5, -61), -62
    out.append(howling_head(B, wolf, hinge, tilt))
    if not wolf:
        # a red collar at the base of the neck: the tame one
        cq = B.ps([(-3.2, -50.6), (6, -48.8), (14.4, -51.4)])
        out.append(f'<path d="M{f(cq[0][0])},{f(cq[0][1])} Q{f(cq[1][0])},{f(cq[1][1])} {f(cq[2][0])},{f(cq[2][1])}" fill="none" stroke="#5a1018" stroke-width="{f(2.6 * s)}" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(cq[0][0])},{f(cq[0][1])} Q{f(cq[1][0])},{f(cq[1][1])} {f(cq[2][0])},{f(cq[2][1])}" fill="none" stroke="{RED}" stroke-width="{f(1.8 * s)}" stroke-linecap="round"/>')
        tg = B.p((6.4, -47.2))
        out.append(f'<circle cx="{f(tg[0])}" cy="{f(tg[1])}" r="{f(1.1 * s)}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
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


# the bank of the pool, from the left edge of the card to the right: a low
# bay in the middle where the path comes down to the water
BANK = [(6, 320), (18, 315), (29, 310.5), (41, 308.4), (52, 305), (63, 304.2), (75, 301), (88, 300.2), (99, 297.6),
        (110, 296.8), (121, 293.6), (131, 291.4), (141, 290.6), (151, 291.8), (160, 294.4), (171, 295.2), (183, 297.6),
        (195, 298.2), (207, 301.4), (219, 302.6), (231, 306.4), (243, 308.8), (253, 312.6), (264, 315), (274, 319)]
PATH = [(140, 293), (150, 284), (151, 274), (135, 263), (131, 251), (145, 239), (144, 229), (137, 221), (140, 214.5)]


def path_to_hills():
    """The path winding up from the water between the dog and the wolf and
    on between the towers to the foot of the hills, narrowing with distance."""
    widths = [22, 19, 15.5, 12, 9, 6.6, 4.8, 3.2, 1.6]
    d = taper_path(PATH, widths, True)
    out = [f'<path d="{d}" fill="#06100e" opacity="0.45" filter="{blur(1.6)}" transform="translate(0,1.2)"/>']
    out.append(f'<path d="{d}" fill="{linear([(0, "#6a6a70"), (0.5, "#b8b09a"), (1, "#ddd4b4")])}"/>')
    c = clip(f'<path d="{d}"/>')
    # the moonlight along its crown, the worn ruts and a few pebbles
    out.append(soft("M" + f"{f(PATH[0][0])},{f(PATH[0][1])} " + catmull(PATH), "#fff8e4", 3, 0.45, 1.6, c))
    rnd = random.Random(1718)
    peb = []
    for _ in range(26):
        t = rnd.uniform(0.05, 0.75)
        i = int(t * (len(PATH) - 1))
        u = t * (len(PATH) - 1) - i
        x = PATH[i][0] + (PATH[i + 1][0] - PATH[i][0]) * u
        y = PATH[i][1] + (PATH[i + 1][1] - PATH[i][1]) * u
        w = widths[i] + (widths[i + 1] - widths[i]) * u
        x += rnd.uniform(-0.4, 0.4) * w
        r = 0.3 + 0.05 * w * rnd.random()
        peb.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.5)}" ry="{f(r)}" fill="#4a4a50" opacity="0.55"/>'
                   f'<ellipse cx="{f(x)}" cy="{f(y - r * 0.4)}" rx="{f(r)}" ry="{f(r * 0.5)}" fill="#f4eedc" opacity="0.6"/>')
    out.append(f'<g clip-path="{c}">{"".join(peb)}</g>')
    out.append(texture(d, 1719, 110, 210, 170, 300, 60, "#fff8e0", "#3a3428", 0.22))
    return "".join(out)


def stone(x, y, w, h, seed):
    """A rounded stone on the bank, lit on top by the moon, with its dark
    reflection in the water below."""
    rnd = random.Random(seed)
    qs = [(x - w / 2, y), (x - w * 0.44, y - h * 0.6), (x - w * 0.1 + rnd.uniform(-1, 1), y - h),
          (x + w * 0.3, y - h * 0.86), (x + w / 2, y - h * 0.3), (x + w * 0.42, y + h * 0.12)]
    d = closed_path(qs)
    out = [f'<ellipse cx="{f(x)}" cy="{f(y + h * 0.45)}" rx="{f(w * 0.5)}" ry="{f(h * 0.45)}" fill="#0a0c1e" opacity="0.55" filter="{blur(0.8)}"/>']
    out.append(shape(d, linear([(0, "#b4b4cc"), (0.45, "#6a6a88"), (1, "#24243c")]), "#14142a", 0.35))
    out.append(rim_light(d, "#eef4ff", "top", 1.2, 0.8))
    return "".join(out)


def reed(x, y, h, lean, seed, head=False):
    """A reed blade rising from the water's edge and bending over, its
    moonward edge catching the light, sometimes with a brown head."""
    rnd = random.Random(seed)
    top = (x + lean * h, y - h)
    mid = (x + lean * h * 0.3 + rnd.uniform(-1, 1), y - h * 0.55)
    pts_ = [(x, y), mid, top]
    d = taper_path(pts_, [1.7, 1.1, 0.2], True)
    out = [shape(d, linear([(0, "#4a6a58"), (1, "#0e2220")], 0, 0, 1, 0), "#081410", 0.25)]
    side = "right" if x < 140 else "left"
    out.append(rim_light(d, "#cfe0ff", side, 0.9, 0.8))
    if head:
        hx, hy = mid[0] * 0.25 + top[0] * 0.75, mid[1] * 0.25 + top[1] * 0.75
        hd = taper_path([(hx, hy + 3.8), (hx + lean * 3, hy - 3.8)], [2.6, 2.4], True)
        out.append(shape(hd, linear([(0, "#8a5a38"), (1, "#3a2014")], 0, 0, 1, 0), "#1e100a", 0.3))
        out.append(rim_light(hd, "#e8d8c8", side, 0.8, 0.6))
    return "".join(out)


def pool_and_bank():
    """The dark pool in the foreground: a natural bank of mud and stones,
    reeds at either side, the moon laid on the water as a broken column of
    light, and the crayfish climbing out on to the bank."""
    out = []
    water_d = closed_path(BANK + [(274, 352), (6, 352)])
    # the wet mud just above the waterline, and the grass lip of the bank
    mud = [(x, y - 3.6 - 1.4 * math.sin(x * 0.37)) for x, y in BANK]
    out.append(f'<path d="{closed_path(mud + [(274, 352), (6, 352)])}" fill="{linear([(0, "#2a3a30"), (1, "#141a18")])}"/>')
    out.append(f'<path d="M{f(mud[0][0])},{f(mud[0][1])} {catmull(mud)}" fill="none" stroke="#cfe0ff" stroke-width="0.6" opacity="0.35"/>')
    # the water, darker near the bank, with the sky glimmering in it
    out.append(f'<path d="{water_d}" fill="{linear([(0, "#0c1a40"), (0.35, "#1c326c"), (1, "#0a1236")], 0, 286, 0, 342, user=True)}"/>')
    c = clip(f'<path d="{water_d}"/>')
    rnd = random.Random(1720)
    refl = [f'<ellipse cx="140" cy="322" rx="20" ry="30" fill="#bccaf4" opacity="0.3" filter="{blur(5)}"/>',
            f'<ellipse cx="140" cy="316" rx="7" ry="22" fill="#f4f0d8" opacity="0.35" filter="{blur(3)}"/>']
    # the moon's column: short glints, wider and brighter toward the viewer
    y = 294.5
    while y < 342:
        k = (y - 292) / 50
        for _ in range(2):
            w = rnd.uniform(3, 9) * (0.6 + k)
            x = 140 + rnd.gauss(0, 5 + 8 * k) - w / 2
            refl.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(0.5 + 0.5 * k)}" rx="0.4" fill="#fff6dc" opacity="{f(rnd.uniform(0.45, 0.9))}"/>')
        y += 2.2 + 2.4 * k
    # the far sky's faint ripples across the rest of the pool
    for _ in range(22):
        x, y = rnd.uniform(20, 260), rnd.uniform(300, 340)
        if abs(x - 140) < 24:
            continue
        refl.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(rnd.uniform(5, 16))}" height="0.5" rx="0.25" fill="#9ab4ee" opacity="{f(rnd.uniform(0.2, 0.45))}"/>')
    # the reeds' and stones' dark reflections just under the bank
    for x0, x1 in ((18, 46), (230, 262)):
        refl.append(f'<rect x="{x0}" y="300" width="{x1 - x0}" height="26" fill="#040818" opacity="0.45" filter="{blur(3)}"/>')
    out.append(f'<g clip-path="{c}">{"".join(refl)}</g>')
    # the waterline: a thin glint where the bank meets the water
    out.append(f'<path d="M{f(BANK[0][0])},{f(BANK[0][1])} {catmull(BANK)}" fill="none" stroke="#e8f0ff" stroke-width="0.7" opacity="0.55"/>')
    # stones along the bank, half in the water
    for i, (x, w, h) in enumerate(((34, 8, 4.6), (47, 5, 3), (68, 9, 5), (80, 4.4, 2.6), (104, 6.4, 3.6), (118, 4, 2.4),
                                   (160, 5, 3), (172, 8.4, 4.6), (186, 4.2, 2.6), (213, 7, 4), (226, 4.6, 2.8))):
        yb = _bank_y(x) + 1.2
        out.append(stone(x, yb, w, h, 1730 + i))
    # the crayfish on its way out of the water, its tail still under the
    # surface, rings spreading round it
    out.append(crayfish(140, 291))
    sub = clip(f'<path d="{water_d}"/>')
    out.append(f'<g clip-path="{sub}"><ellipse cx="140" cy="312" rx="9" ry="13" fill="#16285a" opacity="0.5" filter="{blur(2.4)}"/></g>')
    for rx, ry, op in ((11, 2.2, 0.6), (17, 3.2, 0.4), (24, 4.4, 0.22)):
        out.append(f'<ellipse cx="140" cy="{f(300 + ry * 0.4)}" rx="{rx}" ry="{ry}" fill="none" stroke="#dce8ff" stroke-width="0.5" opacity="{op}"/>')
    # reeds in clumps at either side of the pool
    for i, (x, h, lean, hd) in enumerate(((21, 34, -0.1, True), (25, 44, 0.06, False), (29, 30, 0.16, True), (33, 38, 0.02, False),
                                          (38, 24, 0.22, False), (43, 18, 0.3, False), (17, 26, -0.2, False))):
        out.append(reed(x, _bank_y(x) + 3, h, lean, 1740 + i, hd))
    for i, (x, h, lean, hd) in enumerate(((259, 36, 0.1, True), (255, 44, -0.06, False), (251, 30, -0.16, True), (247, 38, -0.02, False),
                                          (242, 24, -0.22, False), (237, 18, -0.3, False), (262, 24, 0.18, False))):
        out.append(reed(x, _bank_y(x) + 3, h, lean, 1750 + i, hd))
    return "".join(out)


def _bank_y(x):
    """Height of the waterline at x."""
    for (x0, y0), (x1, y1) in zip(BANK, BANK[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return BANK[-1][1]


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
    out.append(path_to_hills())
    out.append(tower(40, 1))
    out.append(tower(240, -1))
    out.append(canine(92, 274, 1, s=1.0))
    out.append(canine(188, 274, -1, wolf=True, s=1.04))
    out.append(pool_and_bank())
    return "".join(out)
