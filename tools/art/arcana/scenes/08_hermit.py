"""IX. The Hermit: the grey-cloaked sage on a snowy peak at night, the lantern
with its six-pointed star held out, the long staff in the other hand."""

import math

from lib import *
from lib import _face_oval


def beard_outline(cx, cy, h, length):
    """The outline of lib.beard() seen from the left, as a bare path for
    clipping the lantern light to the beard."""
    s = h / 20.0
    L = 10 + 10 * length
    sh = -1.2
    d = (f"M-7,0 C-7,5 -5,{f(L*0.8)} {f(sh)},{f(L)} C5,{f(L*0.8)} 7,5 7,0 "
         f"C6,4 4,6 {f(sh+2.6)},6.2 C{f(sh+1)},5 {f(sh-1)},5 {f(sh-2.6)},6.2 C-4,6 -6,4 -7,0Z")
    return f'<path d="{d}" transform="translate({f(cx)},{f(cy)}) scale({f(s)})"/>'


def peaks():
    out = []
    out.append(mountains(300, [(40, 96), (236, 104), (92, 62), (196, 74)], linear([(0, "#7a86c0"), (1, "#1e2450")]), ICE, "#eef4ff",
                         seed=8, spread=0.8, shade=0.4, light="#cfe0ff", mist="#2a3468"))
    # the Hermit's own summit, snow catching the lantern light
    g = linear([(0, "#f4f8ff"), (0.5, "#b8c8ea"), (1, "#3a4880")])
    d = "M18,342 L18,320 C60,300 110,278 150,272 C190,278 230,300 262,318 L262,342Z"
    out.append(shape(d, g, ICE, 0.7))
    out.append(texture(d, 81, 18, 270, 262, 342, 160, "#ffffff", "#1a2450", 0.25))
    out.append(shape("M150,272 C190,278 230,300 262,318 L262,342 L170,342 C176,320 166,296 150,272Z", "#2a3870", None, 0, ' opacity="0.4"'))
    out.append(f'<path d="{d}" fill="{radial([(0, "#ffc870", 0.55), (0.5, "#ffb060", 0.18), (1, "#ffb060", 0)], 96, 290, 110, user=True)}"/>')
    out.append(f'<path d="{d}" fill="{radial([(0, "#ffc070", 0.4), (1, "#ffc070", 0)], 108, 282, 44, user=True)}"/>')
    out.append('<path d="M40,318 C70,304 100,296 120,292 M180,300 C200,310 220,318 240,330" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.7"/>')
    out.append('<path d="M18,320 C60,300 110,278 150,272 C190,278 230,300 262,318" fill="none" stroke="#fff4e0" stroke-width="1" opacity="0.9"/>')
    return "".join(out)


def lantern_light(lx, cy):
    """The light the lantern throws into the night, drawn behind the Hermit
    so that it does not wash over him."""
    return (glow(lx, cy, 150, "#ffb050", 0.35) + glow(lx, cy, 60, "#ffd890", 0.6)
            + light_beams(lx, cy, 18, 120, "#ffe0a0", 0.14, seed=8, width=(2, 5)))


def lantern(lx, ly):
    """The lantern hanging from its bail; (lx, ly) is the top of the bail,
    where the fist holds it."""
    out = []
    cy = ly + 17
    # the bail: a wire arc from the fist to the cap
    out.append(f'<path d="M{f(lx-5)},{f(ly+6)} C{f(lx-5)},{f(ly-1)} {f(lx+5)},{f(ly-1)} {f(lx+5)},{f(ly+6)}" fill="none" stroke="{GOLD_DARK}" stroke-width="1"/>')
    out.append(f'<path d="M{f(lx-5)},{f(ly+6)} C{f(lx-5)},{f(ly-1)} {f(lx+5)},{f(ly-1)} {f(lx+5)},{f(ly+6)}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.4"/>')
    top = ly + 6
    out.append(shape(f"M{f(lx-6)},{f(top+4)} L{f(lx+6)},{f(top+4)} L{f(lx+3.6)},{f(top)} L{f(lx-3.6)},{f(top)}Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<circle cx="{f(lx)}" cy="{f(top-0.6)}" r="1.3" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.3"/>')
    # a soft halo round the glass, and the long glints, behind the frame so
    # the glass itself stays readable
    out.append(glow(lx, cy, 20, "#fff2c8", 0.6, core=0.15))
    for ang, L in ((0, 30), (90, 26), (45, 13), (135, 13)):
        out.append(f'<g transform="rotate({ang} {f(lx)} {f(cy)})"><path d="M{f(lx-L)},{f(cy)} L{f(lx)},{f(cy-0.8)} L{f(lx+L)},{f(cy)} L{f(lx)},{f(cy+0.8)}Z" fill="{radial([(0, "#ffffff", 0.9), (1, "#fff0c0", 0)], lx, cy, L, user=True)}"/></g>')
    glass = f"M{f(lx-6.5)},{f(top+4)} L{f(lx+6.5)},{f(top+4)} L{f(lx+5.6)},{f(top+20)} L{f(lx-5.6)},{f(top+20)}Z"
    # amber glass, brightest round the flame, deeper toward the frame
    out.append(shape(glass, radial([(0, "#fff4c8"), (0.5, "#ffd47a"), (1, "#f09434")], lx, cy, 9, user=True), GOLD_DARK, 0.6))
    # the six-pointed star burning inside: two interlaced triangles, white-hot
    # at the heart, with a thin amber edge so it keeps its shape in the glare
    star = star_path(lx, cy, 5.2, 5.2 / math.sqrt(3), 6)
    out.append(f'<path d="{star}" fill="#fff6d0" opacity="0.7" filter="{blur(1.1)}"/>')
    out.append(f'<path d="{star}" fill="{radial([(0, "#ffffff"), (0.55, "#fffbe8"), (1, "#ffe7a0")], lx, cy, 5.2, user=True)}" stroke="#e88a1c" stroke-width="0.35" stroke-linejoin="round"/>')
    for rot_ in (-90, 90):
        tri = " L".join(f"{f(lx + 5.2 * math.cos(math.radians(rot_ + k * 120)))},{f(cy + 5.2 * math.sin(math.radians(rot_ + k * 120)))}" for k in range(3))
        out.append(f'<path d="M{tri}Z" fill="none" stroke="#f0a030" stroke-width="0.25" stroke-linejoin="round" opacity="0.7"/>')
    out.append(f'<circle cx="{f(lx)}" cy="{f(cy)}" r="1.3" fill="#ffffff"/>')
    # the corner posts of the frame and a pale streak of reflection on the glass
    for k in (-1, 1):
        out.append(f'<path d="M{f(lx + k * 6.1)},{f(top + 4)} L{f(lx + k * 5.3)},{f(top + 20)}" stroke="{GOLD_DARK}" stroke-width="1.1"/>')
    out.append(f'<path d="M{f(lx - 4.6)},{f(top + 6)} L{f(lx - 4.0)},{f(top + 12)}" stroke="#ffffff" stroke-width="0.6" stroke-linecap="round" opacity="0.55"/>')
    out.append(shape(f"M{f(lx-6.5)},{f(top+20)} L{f(lx+6.5)},{f(top+20)} L{f(lx+3.6)},{f(top+24)} L{f(lx-3.6)},{f(top+24)}Z", gold_v(), GOLD_DEEP, 0.4))
    out.append(f'<path d="M{f(lx-6)},{f(top+20.8)} L{f(lx+6)},{f(top+20.8)}" stroke="#ffe6a0" stroke-width="0.5" opacity="0.8"/>')
    return "".join(out)


WARM = "#ffcf80"
COLD = "#bcd0ff"


LX, LY = 101, 156            # the flame inside the lantern, in the figure's own space


def cloak_fill():
    """The grey wool as the lantern sees it: warm and pale close to the
    flame, cooling to the night's blue on the far side of him."""
    return radial([(0, "#ffe6c4"), (0.25, "#e6ccb0"), (0.42, "#b0a2aa"), (0.6, "#6e6e98"), (0.8, "#3c4070"), (1, "#2a2e56")], LX, LY, 125, user=True)


def hermit():
    """A bent old man, about seven heads tall, in a hooded grey cloak hanging
    in folds; his near hand holds the lantern up before his face, the far one
    grips the staff."""
    out = []
    H = 23                       # crown to chin
    hx, hy = 134, 135            # centre of the head, thrust forward by the stoop
    lx, ly = 101, 139            # the fist round the lantern's bail
    cl = cloak_fill()
    # the staff, held by the far hand on the right
    st0, st1 = (181, 104), (189, 277)

    def staff_x(y):
        return st0[0] + (st1[0] - st0[0]) * (y - st0[1]) / (st1[1] - st0[1])

    # cloak: the hunched back under the hood, the front edge falling from under
    # the beard, the hem spreading in folds that buckle where they meet the snow
    # the hem runs left to right: a bulge where each fold comes down, a
    # notch where a valley between two folds meets the ground
    hem = [(108, 275.5), (112, 279.4), (116.5, 279.6), (121, 277.2), (124, 276.6), (129.5, 280.2), (136, 280.4),
           (140.5, 278.4), (144, 278), (148, 280.6), (152.5, 280.8), (156.5, 277.6), (159, 277.4), (164, 280.8),
           (170, 281), (176, 278), (180, 277.4), (185, 280.6), (191, 280.8), (196.5, 278), (199.5, 277.6),
           (204, 279.6), (209, 276.8)]
    def hem_path(points):
        # quadratic curves through the hem points taken in pairs
        return " ".join(f"{'Q' if i % 2 else ''}{f(x)},{f(y)}" for i, (x, y) in enumerate(points, 1))
    body = ("M128,150 C126,172 121,202 117,230 C115,248 112,262 108,275.5 "
            f"{hem_path(hem[1:])} "
            "C204,252 199,226 193,200 C189,180 185,160 176,144 C170,134 164,127 157,122 L146,140Z")
    out.append(cast_shadow(160, 279, 56, 3.8, 0.6))
    out.append(shape(body, cl, GOLD_DARK, 0.6))
    # a sandalled foot stepping out under the hem
    out.append(shape("M114,279 C114,275 118,273 124,273 C128,273 131,275 131,279Z", "#8a6a52", GOLD_DEEP, 0.4))
    out.append(f'<path d="M114,278.6 C112,278.6 110.8,277.8 111.2,276.6 C112.4,275.4 115,275.6 117,276.4Z" fill="{SKIN_SHADE}" stroke="{SKIN_LINE}" stroke-width="0.3"/>')
    # the near front panel of the cloak, wrapped over the far one: its edge
    # comes down from under the raised arm to the hem
    ph = [p_ for p_ in hem if p_[0] <= 144]
    panel = (f"M128,150 C134,158 140,166 141,180 C141,206 141,244 144,278 {hem_path(ph[::-1][1:])} "
             "C112,262 115,248 117,230 C121,202 126,172 128,150Z")
    bc = clip(f'<path d="{body}"/>')
    pc = clip(f'<path d="{panel}"/>')
    # the wool in the lantern's light: warm on the near side, cooling to the
    # night's blue on the far one, for ridges and valleys alike
    ridge = linear([(0, "#fff0d4"), (0.35, "#f0d6b8"), (0.6, "#b8c0e4"), (1, "#8ea0dc")], 108, 0, 210, 0, user=True)
    valley = linear([(0, "#5a3426"), (0.4, "#3a2a40"), (0.7, "#141432"), (1, "#070822")], 108, 0, 210, 0, user=True)
    # broad folds on the far panel, falling from the shoulder and from under
    # the arm that holds the staff, fanning out toward the hem
    far = [("M149,178 C151,210 152,244 152.5,278", 7, 0.7, 0.55),
           ("M160,150 C164,190 167,236 170,279", 8, 0.6, 0.6),
           ("M170,206 C176,228 184,252 190,279", 7, 0.5, 0.7),
           ("M184,200 C190,228 196,254 201,278", 5, 0.4, 0.7)]
    vals = [("M155,160 C158,200 157,244 157.5,276", 6, 0.75),
            ("M164,208 C170,230 175,254 178.5,276", 7, 0.85),
            ("M178,200 C185,228 192,256 197.5,276", 6, 0.8),
            ("M193,212 C198,236 202,258 205,276", 3.5, 0.6)]
    out.append(f'<g clip-path="{bc}">')
    out.append(shade(body, "right", 0.55, "#080a24", 0.6))
    for d_, w, k in vals:
        out.append(soft(d_, valley, w, k, w * 0.38))
    for d_, w, k, _k in far:
        out.append(soft(d_, ridge, w * 0.55, k, w * 0.3))
    # the cold sky along the back, the lantern warming the front
    out.append(f'<path d="{body}" fill="{radial([(0, WARM, 0.4), (0.55, WARM, 0.1), (1, WARM, 0)], lx, ly + 17, 120, user=True)}"/>')
    out.append("</g>")
    out.append(rim_light(body, COLD, "right", 2.6, 0.8))
    # the near panel over it, with its own heavy folds, and the deep shadowed
    # valley where its edge lies over the far panel
    out.append(soft("M142,176 C143,210 144,246 146.5,279", "#05061c", 7, 0.6, 2.2, bc))
    out.append(shape(panel, cl, GOLD_DARK, 0.5))
    out.append(f'<g clip-path="{pc}">')
    for d_, w, k in (("M124,196 C122,226 120,252 121.5,277", 5, 0.7), ("M136,192 C137,224 139,254 140.5,277", 4, 0.6)):
        out.append(soft(d_, valley, w, k, w * 0.38))
    for d_, w, k in (("M117,222 C115,244 113,262 115.5,278", 6, 0.75), ("M130,190 C130,222 131,252 132.5,279", 6, 0.65)):
        out.append(soft(d_, ridge, w * 0.6, k, w * 0.3))
    out.append(f'<path d="{panel}" fill="{radial([(0, WARM, 0.45), (0.6, WARM, 0.1), (1, WARM, 0)], lx, ly + 17, 110, user=True)}"/>')
    out.append(soft("M141.5,182 C141.5,210 142,246 144.5,278", "#0a0a24", 3, 0.55, 1.0))
    out.append("</g>")
    out.append(rim_light(panel, "#ffd890", "left", 3.2, 0.95))
    # the panel's edge, lit thinly along its turned-back lip
    out.append('<path d="M141.2,184 C141.2,210 141.8,246 144,278" fill="none" stroke="#f2dcc0" stroke-width="0.55" opacity="0.75"/>')
    # a few crisp creases where the folds break, and the weave of the wool
    out.append(drape("M160,160 C163,182 165,204 166,222 M172,196 C176,214 180,232 183,246 M131,200 C130,220 130,236 131,250", "#12102a", "#e6dcf0", 1.0, 0.35))
    out.append(texture(body, 88, 108, 120, 210, 282, 260, "#fff6e8", "#05061a", 0.13))
    # the hem: each fold ends in a rounded lip, lit where it turns to the
    # lantern, and the valleys between sink into shadow on the snow
    for i in range(2, len(hem) - 2, 4):
        (x0, y0), (xm, ym), (x1, y1) = hem[i - 1], hem[i], hem[i + 1]
        t = (xm - 108) / 100.0
        col = mix("#ffe6c0", "#9cb0e4", t)
        out.append(f'<path d="M{f(x0 - 1)},{f(y0 - 2.2)} Q{f(xm)},{f(ym + 0.6)} {f(x1 + 0.5)},{f(y1 - 2.4)}" fill="none" stroke="{col}" '
                   f'stroke-width="1.2" stroke-linecap="round" opacity="{f(0.6 - 0.3 * t)}" filter="{blur_u(0.35)}"/>')
    for i in range(4, len(hem) - 1, 4):
        x0, y0 = hem[i]
        out.append(f'<ellipse cx="{f(x0)}" cy="{f(y0 - 2.5)}" rx="2" ry="4" fill="#05061c" opacity="0.5" filter="{blur_u(1.0)}"/>')
    # snow heaped a little against the hem where it drags
    for x0, w0 in ((124, 4.5), (159, 5.5), (180, 4.5), (199.5, 4)):
        out.append(f'<path d="M{f(x0 - w0 - 2)},{f(281.6)} C{f(x0 - w0)},{f(278)} {f(x0 - 1)},{f(275.8)} {f(x0)},{f(275.8)} C{f(x0 + 1)},{f(275.8)} {f(x0 + w0)},{f(278)} {f(x0 + w0 + 2)},{f(281.6)}Z" '
                   f'fill="{mix("#fff0dc", "#c8d6f4", (x0 - 120) / 80.0)}" opacity="0.75" filter="{blur_u(0.6)}"/>')
    # the staff in front of the cloak's right side
    sg = linear([(0, "#e0b888"), (0.5, "#9a6a3e"), (1, "#4a2e18")], 0, 0, 1, 0)
    out.append(f'<path d="M{st0[0]-1.4},{st0[1]} L{st1[0]-1.6},{st1[1]} L{st1[0]+1.6},{st1[1]} L{st0[0]+1.4},{st0[1]}Z" fill="{sg}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    out.append(f'<path d="M{st0[0]-1.4},{st0[1]} C{st0[0]-2},{st0[1]-4} {st0[0]+2},{st0[1]-5} {st0[0]+1.4},{st0[1]}Z" fill="{sg}" stroke="{GOLD_DEEP}" stroke-width="0.35"/>')
    for y in (130, 166, 226, 252):
        out.append(f'<path d="M{f(staff_x(y)-1.2)},{y} q1.2,1.4 2.4,0.4" fill="none" stroke="#3a2210" stroke-width="0.4" opacity="0.7"/>')
    # far arm: only the end of the sleeve shows, reaching out of the cloak;
    # the hand comes out of the cuff and closes round the staff, the fingers
    # wrapped across it and the thumb laid over them. It is far from the
    # lantern, so the night cools and dims it.
    gy = 184
    ftop = gy - 6.5
    gx = staff_x(ftop + 5)
    fsl = ("M156,166 C164,163 172,166 176.8,171.5 C178.6,178 178.8,186 177.6,192 C176.4,198 173.4,205 169,211 "
           "C165,207 161.5,201 159.4,195 C156.6,186 155.6,176 156,166Z")
    out.append(shape(fsl, cl, GOLD_DARK, 0.5))
    fc_ = clip(f'<path d="{fsl}"/>')
    # the wool gathers over the forearm and hangs below the wrist in a fold
    out.append(soft("M161,172 C163,184 165,196 168,208", valley, 4.0, 0.7, 1.4, fc_))
    out.append(soft("M166,168 C170,178 172,190 172.5,204", ridge, 2.6, 0.55, 0.9, fc_))
    out.append(soft("M158.6,178 C159,188 160.5,196 163,203", ridge, 2.0, 0.4, 0.7, fc_))
    out.append(shade(fsl, "bottom", 0.4, "#080a24", 0.5))
    out.append(rim_light(fsl, COLD, "right", 2.0, 0.8))
    # the cuff's open mouth, dark inside, its turned lip caught by the sky
    out.append('<ellipse cx="176.2" cy="182.5" rx="2.2" ry="7.4" fill="#0c0a20" transform="rotate(-6 176.2 182.5)"/>')
    out.append('<path d="M175.6,175 C173.6,178 173.4,186 175.4,190.6" fill="none" stroke="#9aa6d4" stroke-width="1.8" stroke-linecap="round"/>')
    out.append('<path d="M175,175.6 C173.3,179 173.2,186 174.8,190" fill="none" stroke="#d8e0fa" stroke-width="0.5" stroke-linecap="round" opacity="0.8"/>')
    night = uid("nf")
    defs_add(f'<filter id="{night}" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">'
             '<feColorMatrix type="matrix" values="0.8 0 0 0 0.01  0 0.74 0 0 0.02  0 0 0.8 0 0.07  0 0 0 1 0"/></filter>')
    wrist = taper([(175.2, ftop + 7.2), (gx - 7.4, ftop + 7.4)], [6.0, 5.6], linear([(0, "#e8c8a8"), (1, "#a07a60")]), SKIN_LINE, 0.4, None, "left", "bottom", 0.3)
    out.append(f'<g filter="url(#{night})">{wrist}{front_fist(gx, ftop)}</g>')
    # the staff's own shadow under the fist
    out.append(f'<path d="M{f(staff_x(ftop + 13.6) - 1.6)},{f(ftop + 13.6)} L{f(staff_x(ftop + 17) - 1.6)},{f(ftop + 17)} L{f(staff_x(ftop + 17) + 1.6)},{f(ftop + 17)} L{f(staff_x(ftop + 13.6) + 1.6)},{f(ftop + 13.6)}Z" fill="#1a0e06" opacity="0.35" filter="{blur(0.6)}"/>')
    # hood, face and beard
    hood = ("M121,141 C119,125 124,113 136,109 C145,106 153,108 158,114 C163,121 168,132 174,146 "
            "C162,154 148,157 132,153 C126,151 122,147 121,141Z")
    out.append(shape(hood, cl, GOLD_DARK, 0.6))
    out.append(f'<path d="{hood}" fill="{radial([(0, WARM, 0.6), (0.6, WARM, 0.12), (1, WARM, 0)], lx, ly, 70, user=True)}"/>')
    out.append(shade(hood, "right", 0.6, "#080a24", 0.55))
    out.append(rim_light(hood, COLD, "right", 2.0, 0.7))
    out.append(rim_light(hood, COLD, "top", 2.0, 0.6))
    out.append(drape("M150,112 C156,122 160,132 164,146 M143,110 C148,118 151,126 152,134", "#1a1830", "#f0ecfa", 1.5, 0.5))
    # the dark inside of the hood round the face
    opening = "M124,140 C123,127 129,118 139,117 C147,117 151,126 151,138 C151,147 146,153 137,153 C129,153 125,148 124,140Z"
    out.append(f'<path d="{opening}" fill="#14122a"/>')
    # the lantern reaches a little way into the hood on its near side
    out.append(f'<path d="{opening}" fill="{radial([(0, "#ff9a40", 0.45), (1, "#ff9a40", 0)], 122, 150, 16, user=True)}"/>')
    out.append(f'<path d="M128,121 C134,117 142,117 146,121 C148,126 146,131 144,134 C138,128 132,124 128,121Z" fill="{linear([(0, "#fff0dc"), (0.5, "#d8d8e6"), (1, "#8a94c0")], 128, 0, 148, 0, user=True)}" opacity="0.85"/>')
    out.append(face(hx, hy + 1, H, "left", "down", skin_fill=radial([(0, "#fbe1c8"), (0.65, "#e9c2a2"), (1, "#b88a6e")], 0.35, 0.4, 0.7), blush=False, age=1.0, brow="#e8e4ee", jaw="narrow", nose="long"))
    # age: white brows heavy over the eyes, lines on the brow and cheek
    s_ = H / 20.0
    for ex in (-3.6 - 1.6 * 0.6, 1.8 - 1.6 * 0.3):
        out.append(f'<path d="M{f(hx + (ex - 2.4) * s_)},{f(hy + 1 - 3.0 * s_)} Q{f(hx + ex * s_)},{f(hy + 1 - 4.6 * s_)} {f(hx + (ex + 2.4) * s_)},{f(hy + 1 - 3.2 * s_)}" fill="none" stroke="#f4f0ea" stroke-width="0.8" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(hx + (ex - 2.6) * s_)},{f(hy + 1 - 3.0 * s_)} l{f(-0.8 * s_)},{f(-0.9 * s_)}" stroke="#f4f0ea" stroke-width="0.6" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(hx - 4 * s_)},{f(hy - 5.4 * s_)} q3,-0.8 6,0 M{f(hx - 3.4 * s_)},{f(hy - 6.8 * s_)} q2.6,-0.7 5,0" fill="none" stroke="{SKIN_LINE}" stroke-width="0.35" opacity="0.55"/>')
    out.append(f'<path d="M{f(hx + 2.6 * s_)},{f(hy + 1 + 0.2 * s_)} q1.2,0.6 1.8,1.6 M{f(hx - 6.4 * s_)},{f(hy + 1 + 1.4 * s_)} q0.6,1.6 0.2,3" fill="none" stroke="{SKIN_LINE}" stroke-width="0.35" opacity="0.5"/>')
    # the lantern below and to the near side lights the bowed face from
    # beneath: warm on the near cheek, jaw and under the brow, the far temple
    # sinking into the blue of the hood
    fo = _face_oval("left", "narrow", False)
    fc = clip(f'<path d="{fo}" transform="translate({f(hx)},{f(hy + 1)}) scale({f(s_)})"/>')
    out.append(f'<g clip-path="{fc}"><rect x="{f(hx - 12)}" y="{f(hy - 14)}" width="24" height="28" '
               f'fill="{linear([(0, "#ffb050", 0.6), (0.45, "#ffc070", 0.25), (0.62, "#1c2456", 0), (1, "#1c2456", 0.6)], hx - 8, hy + 6, hx + 6, hy - 8, user=True)}"/>'
               f'<ellipse cx="{f(hx - 4)}" cy="{f(hy + 8)}" rx="5" ry="4" fill="#fff0c8" opacity="0.35" filter="{blur(1.4)}"/></g>')
    out.append(beard(hx - 0.5, hy + 1, H, HAIR_WHITE, 2.3, "left"))
    bc_ = clip(beard_outline(hx - 0.5, hy + 1, H, 2.3))
    out.append(f'<g clip-path="{bc_}"><rect x="{f(hx - 12)}" y="{f(hy)}" width="24" height="44" '
               f'fill="{linear([(0, "#ffb860", 0.75), (0.4, "#ffc880", 0.3), (0.6, "#1c2456", 0), (1, "#1c2456", 0.55)], hx - 8, hy + 22, hx + 7, hy + 14, user=True)}"/></g>')
    # the hood's front edge: a thick roll of wool framing the face, lit warm
    # on the lantern's side, a dark line of shadow where it overhangs the face
    he = "M123.6,146 C121.6,131 126,118 139,114.6 C149,114 154,123 153.4,139"
    out.append(f'<path d="{he}" fill="none" stroke="#080618" stroke-width="2.4" stroke-linecap="round" opacity="0.7" filter="{blur_u(0.7)}" transform="translate(1.4,1.6)"/>')
    band = linear([(0, "#ecd4b8"), (0.4, "#c4b8c2"), (0.7, "#6a6e9c"), (1, "#474e7c")], 121, 0, 154, 0, user=True)
    out.append(f'<path d="{he}" fill="none" stroke="{GOLD_DARK}" stroke-width="5.4" stroke-linecap="round" opacity="0.8"/>')
    out.append(f'<path d="{he}" fill="none" stroke="{band}" stroke-width="4.6" stroke-linecap="round"/>')
    out.append(f'<path d="{he}" fill="none" stroke="#262646" stroke-width="1.4" stroke-linecap="round" opacity="0.45" filter="{blur_u(0.5)}" transform="translate(0.9,0.9)"/>')
    edge = linear([(0, "#fff0cc", 0.9), (0.45, "#ffe8c0", 0.45), (0.7, COLD, 0), (1, COLD, 0)], 121, 0, 154, 0, user=True)
    out.append(f'<path d="{he}" fill="none" stroke="{edge}" stroke-width="1.2" stroke-linecap="round" transform="translate(-0.9,-0.7)" filter="{blur_u(0.3)}"/>')
    # near arm: the raised forearm has let the wide sleeve slide back to the
    # elbow, where the wool hangs in a heavy bag; the lean old forearm comes
    # out of the sleeve's open mouth and the fist holds the lantern's ring
    out.append(lantern(lx, ly))
    rot = 160
    g, _ = grip_point((105, 151), rot, 1.45)
    W = (105 + lx - g[0], 151 + ly - g[1])
    # the mouth of the sleeve: an ellipse leaning down and out, its lower lip
    # sagging well below the forearm
    C, a_, b_ = (113.6, 172.4), 13.0, 5.2
    ua = (math.cos(math.radians(112)), math.sin(math.radians(112)))
    ub = (-ua[1], ua[0])
    if ub[1] > 0:
        ub = (-ub[0], -ub[1])

    def rim(t):
        return (C[0] + a_ * math.cos(t) * ua[0] + b_ * math.sin(t) * ub[0],
                C[1] + a_ * math.cos(t) * ua[1] + b_ * math.sin(t) * ub[1])
    ring = [rim(math.pi * 2 * k / 48) for k in range(48)]
    front = [rim(math.pi - math.pi * k / 24) for k in range(25)]       # top end round the outer side to the lowest point
    T, B = front[0], front[-1]
    mouth = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ring) + "Z"
    # the sleeve: over the shoulder, down the upper arm, bunched in the crook
    # of the elbow, then hanging from the mouth in a long heavy droop
    sl = (f"M{f(T[0])},{f(T[1])} C124,161.5 127,163.5 131,161 C137,157 142,153 148,150 "
          "C154,152 157,158 156,166 C154,178 147,188 139,194 C133,199 126,205 119.5,209 "
          f"C114,205 109,196 106.5,188 C105.2,184 105,180 {f(B[0])},{f(B[1])} "
          + " ".join(f"L{f(x)},{f(y)}" for x, y in front[::-1][1:]) + "Z")
    out.append(soft("M156,170 C152,184 142,196 130,204 C126,207 122,210 119,212", "#05061c", 6, 0.55, 2.4, pc))
    out.append(shape(sl, cl, GOLD_DARK, 0.55))
    sc = clip(f'<path d="{sl}"/>')
    out.append(f'<g clip-path="{sc}">')
    out.append(shade(sl, "right", 0.5, "#080a24", 0.55))
    # folds: from the crook of the elbow and from the shoulder they fall into
    # the hanging bag, ridges warm toward the lantern and valleys cool
    sv = [("M128,168 C127,180 124,193 120,206", 4.5, 0.85), ("M141,160 C139,174 135,186 130,199", 5, 0.8),
          ("M112,186 C112.6,194 115,201 118,207", 3.2, 0.6), ("M151,160 C150,170 147,180 142,188", 3.5, 0.6)]
    sr = [("M121,170 C119,182 117,194 117,206", 4.0, 0.75), ("M134,166 C133,178 130,190 125,203", 4.5, 0.6),
          ("M147,158 C147,170 143,182 137,194", 4.0, 0.35)]
    for d_, w, k in sv:
        out.append(soft(d_, valley, w, k, w * 0.36))
    for d_, w, k in sr:
        out.append(soft(d_, ridge, w * 0.6, k, w * 0.3))
    # the fold gathered in the crook, pressed between forearm and upper arm
    out.append(soft("M121,164 C125,166 130,165 136,160", "#120c22", 2.6, 0.6, 0.8))
    out.append(soft("M121,162.6 C125,164.4 130,163.4 135,158.6", "#ffe8c8", 1.0, 0.7, 0.35))
    out.append(f'<path d="{sl}" fill="{radial([(0, WARM, 0.75), (0.5, WARM, 0.2), (1, WARM, 0)], lx, ly + 17, 56, user=True)}"/>')
    out.append("</g>")
    out.append(rim_light(sl, "#ffc878", "left", 3.4, 0.9))
    out.append(rim_light(sl, COLD, "right", 2.2, 0.6))
    out.append(drape("M129,168 C127,182 124,194 120.5,206 M139,166 C137,178 133,188 128,198", "#12102a", "#ffe6c8", 0.9, 0.4))
    out.append(texture(sl, 89, 104, 148, 158, 210, 70, "#fff6e8", "#05061a", 0.12))
    # inside the mouth: dark wool, a little of the lantern's light thrown
    # onto the far wall low down
    out.append(f'<path d="{mouth}" fill="{linear([(0, "#2a1c26"), (0.5, "#100c20"), (1, "#07061a")], B[0], B[1], T[0] + 4, T[1], user=True)}"/>')
    out.append(f'<path d="{mouth}" fill="{radial([(0, "#ff9a48", 0.4), (1, "#ff9a48", 0)], B[0] + 1, B[1] - 3, 9, user=True)}"/>')
    # the sleeve's turned lip round the mouth, lit by the lantern hanging
    # just beside it; it swells where the wool doubles over at the bottom
    lp = front[::3]
    lw_ = [1.8 + 2.2 * (k / (len(lp) - 1)) ** 1.4 for k in range(len(lp))]
    lip = taper_path(lp, lw_, True)
    lip_line = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in front)
    out.append(f'<path d="{lip}" fill="#0a0818" opacity="0.5" filter="{blur_u(0.7)}" transform="translate(1.4,0.6)"/>')
    out.append(shape(lip, linear([(0, "#ecd6c0"), (0.55, "#fbe2c0"), (1, "#d8b89a")], T[0], T[1], B[0], B[1], user=True), GOLD_DARK, 0.35))
    lc = clip(f'<path d="{lip}"/>')
    out.append(soft(lip_line, "#5a3a3a", 1.6, 0.45, 0.5, lc).replace("<path ", '<path transform="translate(1.1,0.5)" ', 1))
    out.append(f'<path d="{lip_line}" fill="none" stroke="#fff6e0" stroke-width="0.8" stroke-linecap="round" opacity="0.95" transform="translate(-0.7,-0.2)"/>')
    # the forearm: lean and sinewy, narrowing to a bony wrist, in shadow
    # where it disappears into the sleeve
    sk = radial([(0, "#fff2d8"), (0.45, "#ffd6a4"), (0.75, "#e8ac80"), (1, "#a87458")], LX - 2, LY + 2, 40, user=True)
    fa = [(119.2, 174.4), (115.6, 167.6), (111.4, 160.6), (W[0] + 1.6, W[1] + 2.4), (W[0] + 0.4, W[1] + 0.4)]
    fw = [8.2, 8.0, 6.6, 4.3, 4.6]
    fd = taper_path(fa, fw, True)
    # the arm shows only through the mouth and beyond its outer lip
    beyond = ("M" + " L".join(f"{f(x)},{f(y)}" for x, y in front)
              + f" L60,{f(B[1])} L60,{f(T[1] - 50)} L{f(T[0] + 3)},{f(T[1] - 50)}Z")
    ac = clip(f'<path d="{mouth}"/><path d="{beyond}"/>')
    out.append(f'<g clip-path="{ac}">')
    out.append(shape(fd, sk, SKIN_LINE, 0.4))
    out.append(sculpt(fa, fw, (-0.8, 0.4), "#fff4d8", "#6a2c22", 1.0, SCULPT_STAR))
    # the tendon down the inside of the forearm, and the knob of the wrist bone
    out.append(f'<path d="M{f(fa[1][0] - 1.6)},{f(fa[1][1] + 0.8)} C{f(fa[2][0] - 1.2)},{f(fa[2][1] + 0.6)} {f(fa[3][0] - 1)},{f(fa[3][1] + 1.6)} {f(fa[3][0] - 0.8)},{f(fa[3][1] + 0.2)}" fill="none" stroke="#fff6e4" stroke-width="0.45" opacity="0.6"/>')
    out.append(f'<ellipse cx="{f(fa[3][0] + 1.6)}" cy="{f(fa[3][1] + 0.6)}" rx="1.1" ry="0.8" fill="#b07a5c" opacity="0.55"/>')
    out.append(f'<ellipse cx="{f(fa[3][0] + 1.2)}" cy="{f(fa[3][1] + 0.1)}" rx="0.7" ry="0.5" fill="#fff0dc" opacity="0.6"/>')
    mc = clip(f'<path d="{mouth}"/>')
    out.append(f'<g clip-path="{mc}"><path d="{fd}" fill="{linear([(0, "#0a0818", 0.95), (0.45, "#1a0e18", 0.7), (1, "#1a0e18", 0)], fa[0][0], fa[0][1], fa[2][0] - 1, fa[2][1] - 1, user=True)}"/></g>')
    out.append("</g>")
    out.append(hand_shaped(W[0], W[1], rot, 1.45, "grip", fill=linear([(0, "#fff2d8"), (0.5, "#ffd2a0"), (1, "#c88a68")], 0, 0, 1, 0), mirror=True))
    # the sleeve's outer lip laid over the forearm: a thick turned edge of
    # wool, lit by the lantern hanging just beside it
    return "".join(out)


def scene():
    out = [sky("#02030f", "#0c1440", "#26306a", 18, 320)]
    out.append(starfield(81, 20, 20, 260, 230, 80, big=3))
    out.append(glow(214, 64, 40, "#cfe0ff", 0.2))
    out.append(peaks())
    # the figure, scaled about his feet on the summit
    fig = 'transform="translate(160,278) scale(1.12) translate(-160,-278)"'
    out.append(f'<g {fig}>{lantern_light(LX, LY)}</g>')
    out.append(f'<g {fig}>{hermit()}</g>')
    # falling snow, some flakes caught in the lantern light
    import random
    rnd = random.Random(8)
    flakes = []
    for i in range(60):
        x, y = rnd.uniform(20, 260), rnd.uniform(30, 330)
        near = (x - 94) ** 2 + (y - 141) ** 2 < 70 ** 2
        flakes.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rnd.uniform(0.4, 1.1))}" fill="{"#ffe6b0" if near else "#ffffff"}" opacity="{f(rnd.uniform(0.4, 0.9))}"/>')
    out.append(f'<g filter="{blur(0.9)}">{"".join(flakes)}</g>{"".join(flakes)}')
    return "".join(out)
