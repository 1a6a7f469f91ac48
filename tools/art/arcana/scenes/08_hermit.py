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
    # the beard, the hem spreading in folds on the snow
    body = ("M128,150 C126,172 121,202 117,230 C115,248 112,262 108,275 "
            "C114,279 121,276 128,278 C136,281 143,276 151,279 C159,282 166,276 174,279 C182,282 190,277 198,279 C202,280 206,278 209,276 "
            "C204,252 199,226 193,200 C189,180 185,160 176,144 C170,134 164,127 157,122 L146,140Z")
    out.append(cast_shadow(160, 278, 54, 3.5, 0.55))
    out.append(shape(body, cl, GOLD_DARK, 0.6))
    # the robe beneath, showing where the cloak parts at the front
    robe = "M121,226 C125,214 131,206 137,204 C139,226 141,252 143,278 C135,281 128,278 122,276 C121,262 120,242 121,226Z"
    out.append(shape(robe, linear([(0, "#6a6484"), (1, "#2a2640")], 0, 0, 1, 0), GOLD_DARK, 0.45))
    out.append(drape("M128,222 C127,240 127,258 128,276 M135,214 C136,236 137,258 138,278", "#14122a", "#c8c0e0", 1.2, 0.5))
    # a sandalled foot stepping out under the hem
    out.append(shape("M114,279 C114,275 118,273 124,273 C128,273 131,275 131,279Z", "#8a6a52", GOLD_DEEP, 0.4))
    out.append(f'<path d="M114,278.6 C112,278.6 110.8,277.8 111.2,276.6 C112.4,275.4 115,275.6 117,276.4Z" fill="{SKIN_SHADE}" stroke="{SKIN_LINE}" stroke-width="0.3"/>')
    # the cloak's overlap at the front: the near panel wrapping over the robe
    panel = ("M128,150 C127,172 124,196 120,222 C126,212 133,204 139,202 C141,226 143,252 146,279 "
             "C136,281 128,277 121,277 C114,277 111,276 108,275 C112,262 115,248 117,230 C121,202 126,172 128,150Z")
    out.append(shape(panel, cl, GOLD_DARK, 0.5))
    # folds: long valleys from the shoulders fanning down to the hem, each
    # with a lit ridge beside it
    folds_ = ("M150,162 C152,196 156,232 160,276 M162,152 C168,190 174,236 178,278 M174,160 C180,196 188,238 194,278 "
              "M184,178 C190,212 196,244 202,276 M140,170 C142,204 144,240 146,276")
    bc = clip(f'<path d="{body}"/>')
    out.append(f'<g clip-path="{bc}">'
               f'<path d="M156,160 C159,196 164,234 168,278 M168,156 C174,194 181,238 186,278 M180,170 C186,206 193,242 199,278" fill="none" stroke="#100e26" stroke-width="6" opacity="0.28" filter="{blur(2.2)}"/>'
               f'<path d="M145,166 C147,200 150,238 153,278 M160,160 C163,196 168,236 172,278" fill="none" stroke="#f4f0ff" stroke-width="4" opacity="0.14" filter="{blur(1.8)}"/></g>')
    out.append(drape(folds_, "#191733", "#c4d0f0", 2.2, 0.5))
    out.append(drape("M131,170 C129,196 125,222 119,256 M136,206 C136,232 138,256 140,276", "#2a2644", "#ffe8c8", 1.4, 0.35))
    # the hem rolls over at the bottom of each fold
    for x0, x1 in ((108, 128), (128, 151), (151, 174), (174, 198), (198, 209)):
        out.append(f'<path d="M{x0},{275 + (1 if x0 > 120 else 0)} Q{(x0+x1)/2},{272} {x1},{276}" fill="none" stroke="#f0ecfa" stroke-width="0.6" opacity="0.5"/>')
    # light: the lantern warms the front, the night sky rims the back
    out.append(f'<path d="{body}" fill="{radial([(0, WARM, 0.55), (0.55, WARM, 0.12), (1, WARM, 0)], lx, ly + 17, 120, user=True)}"/>')
    out.append(f'<path d="{panel}" fill="{radial([(0, WARM, 0.5), (0.6, WARM, 0.1), (1, WARM, 0)], lx, ly + 17, 110, user=True)}"/>')
    out.append(shade(body, "right", 0.6, "#080a24", 0.5))
    out.append(rim_light(body, COLD, "right", 2.4, 0.75))
    out.append(rim_light(panel, "#ffd890", "left", 3.0, 0.95))
    out.append(texture(body, 88, 108, 120, 210, 280, 90, "#ffffff", "#000000", 0.12))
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
    fsl = ("M157,168 C165,166 172,168 176.5,173 C178,179 178.2,186 177,191 C172,196 166,199 160,197 "
           "C157,189 156,178 157,168Z")
    out.append(shape(fsl, cl, GOLD_DARK, 0.5))
    out.append(shade(fsl, "bottom", 0.45, "#080a24", 0.6))
    out.append(rim_light(fsl, COLD, "right", 2.0, 0.8))
    out.append(drape("M164,176 C169,178 172,182 173.5,189", "#1a1830", "#c4d0f0", 1.2, 0.5))
    out.append('<ellipse cx="176.2" cy="182.5" rx="1.7" ry="7" fill="#14122a" transform="rotate(-6 176.2 182.5)"/>')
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
    # the hood's lit front edge framing the face
    out.append(f'<path d="M124,141 C122,127 128,117 139,115 C148,115 153,124 153,137" fill="none" stroke="{cl}" stroke-width="3.6" stroke-linecap="round"/>')
    edge = linear([(0, "#ffd890", 1), (0.5, "#ffe0a8", 0.55), (1, COLD, 0.35)], 122, 0, 153, 0, user=True)
    out.append(f'<path d="M124,141 C122,127 128,117 139,115 C148,115 153,124 153,137" fill="none" stroke="{edge}" stroke-width="1" stroke-linecap="round"/>')
    # near arm: the wide sleeve falls back from the raised forearm and hangs
    # in a point below the elbow; the thin old forearm and the fist hold the
    # lantern up before his face
    out.append(lantern(lx, ly))
    E, W = (123, 176), (105, 151)
    rot = 160
    g, _ = grip_point(W, rot, 1.45)
    W = (W[0] + lx - g[0], W[1] + ly - g[1])
    M = (E[0] + (W[0] - E[0]) * 0.3, E[1] + (W[1] - E[1]) * 0.3)
    sl = (f"M149,151 C140,155 132,160 126,164 L{f(M[0] + 5.6)},{f(M[1] - 4.4)} "
          f"C{f(M[0] + 2)},{f(M[1] - 6)} {f(M[0] - 6)},{f(M[1] + 1)} {f(M[0] - 6.4)},{f(M[1] + 4.6)} "
          f"C{f(M[0] - 6)},{f(M[1] + 12)} {f(M[0] - 4)},{f(M[1] + 22)} {f(M[0] + 0.5)},{f(M[1] + 30)} "
          f"C{f(M[0] + 6)},{f(M[1] + 24)} 130,188 136,184 C144,180 150,174 153,164Z")
    out.append(shape(sl, cl, GOLD_DARK, 0.55))
    out.append(f'<path d="{sl}" fill="{radial([(0, WARM, 0.7), (0.6, WARM, 0.15), (1, WARM, 0)], lx, ly + 17, 60, user=True)}"/>')
    out.append(shade(sl, "bottom", 0.45, "#0a0a20", 0.55))
    out.append(rim_light(sl, "#ffd890", "top", 2.4, 0.7))
    out.append(rim_light(sl, "#ffc878", "left", 3.0, 0.9))
    out.append(drape(f"M146,160 C140,166 134,172 128,176 M{f(M[0] + 2)},{f(M[1] + 6)} C{f(M[0] + 1)},{f(M[1] + 14)} {f(M[0] + 1)},{f(M[1] + 20)} {f(M[0] + 0.5)},{f(M[1] + 27)} M136,176 C132,180 128,184 124,192",
                     "#1a1830", "#fff0d8", 1.5, 0.55))
    # the dark mouth of the sleeve, the forearm coming out of it
    out.append(f'<path d="M{f(M[0] + 5.6)},{f(M[1] - 4.4)} C{f(M[0] + 2)},{f(M[1] - 6)} {f(M[0] - 6)},{f(M[1] + 1)} {f(M[0] - 6.4)},{f(M[1] + 4.6)} C{f(M[0] - 2)},{f(M[1] + 5)} {f(M[0] + 4)},{f(M[1] + 1)} {f(M[0] + 5.6)},{f(M[1] - 4.4)}Z" fill="#14122a"/>')
    # the skin of the raised arm and fist, brightest where it faces the flame
    sk = radial([(0, "#fff2d8"), (0.45, "#ffd6a4"), (0.75, "#eab084"), (1, "#a87458")], LX - 2, LY + 2, 42, user=True)
    fa = [M, (M[0] + (W[0] - M[0]) * 0.4, M[1] + (W[1] - M[1]) * 0.4), W]
    fw = [6.4, 5.8, 4.4]
    fd = taper_path(fa, fw, True)
    out.append(shape(fd, sk, SKIN_LINE, 0.4))
    # lit from below by the lantern hanging under the fist
    out.append(rim_light(fd, "#fff4d8", "left", 2.2, 0.9))
    out.append(form_shade(fa, fw, fd, (-0.7, 0.7), "#5a2620", "#fff0c8", 0.3, 0.8))
    out.append(f'<path d="M{f(fa[1][0] + 0.6)},{f(fa[1][1] + 1)} L{f(W[0] + 1.2)},{f(W[1] + 1.8)}" stroke="#8a5a44" stroke-width="0.3" opacity="0.5"/>')
    out.append(hand_shaped(W[0], W[1], rot, 1.45, "grip", fill=linear([(0, "#fff2d8"), (0.5, "#ffd2a0"), (1, "#c88a68")], 0, 0, 1, 0), mirror=True))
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
