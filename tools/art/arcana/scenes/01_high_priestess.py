"""II. The High Priestess: seated between the black pillar B and the white
pillar J, the pomegranate veil behind her, the moon crown, the scroll, the
crescent at her feet."""
import math

from lib import *
import template


def pillar(x, w, dark, letter):
    out = []
    if dark:
        body = linear([(0, "#0c0b18"), (0.35, "#34304e"), (0.6, "#1d1a30"), (1, "#07060f")], 0, 0, 1, 0)
        cap = "#2a2640"
        ink = GOLD_LIGHT
    else:
        body = linear([(0, "#9a93ad"), (0.35, "#ffffff"), (0.6, "#e7e1ef"), (1, "#8d86a3")], 0, 0, 1, 0)
        cap = "#e9e4f0"
        ink = "#1b1730"
    out.append(f'<rect x="{x}" y="70" width="{w}" height="240" fill="{body}" stroke="{GOLD_DARK}" stroke-width="0.6"/>')
    out.append(texture(f"M{x},70 L{x+w},70 L{x+w},310 L{x},310Z", int(x), x, 70, x + w, 310, 90, "#ffffff", "#000", 0.16 if dark else 0.12))
    out.append(rim_light(f"M{x},70 L{x+w},70 L{x+w},310 L{x},310Z", "#cfe0ff", "right" if x < 140 else "left", 3, 0.7 if dark else 0.5))
    for i in range(1, 5):
        out.append(f'<rect x="{x + i*w/5 - 0.3}" y="78" width="0.6" height="224" fill="#000" opacity="0.18"/>')
    # capital: lotus bowl
    out.append(shape(f"M{x-5},70 L{x+w+5},70 C{x+w+3},60 {x+w-2},54 {x+w/2},54 C{x+2},54 {x-3},60 {x-5},70Z", cap, GOLD, 0.7))
    out.append(shape(f"M{x-7},54 L{x+w+7},54 L{x+w+7},50 L{x-7},50Z", gold_v(), GOLD_DEEP, 0.5))
    for k in (0.2, 0.5, 0.8):
        out.append(f'<path d="M{f(x+w*k)},69 Q{f(x+w*k-3)},61 {f(x+w*k)},56 Q{f(x+w*k+3)},61 {f(x+w*k)},69Z" fill="{GOLD}" opacity="0.7"/>')
    # base
    out.append(shape(f"M{x-6},310 L{x+w+6},310 L{x+w+6},302 L{x-6},302Z", cap, GOLD, 0.6))
    # the letter
    d, adv = template.text_path(letter, 18)
    out.append(f'<path d="{d}" transform="translate({f(x + w/2 - adv/2)},{f(150)})" fill="{ink}"/>')
    return "".join(out)


HX, HY, HH = 140, 176, 29
N = (140, 196)
P = (140, 243)
SW = 19.5
LIGHT = (-0.7, -0.7)
BLUE_DARK = "#0a1440"
BLUE_LIT = "#d8ecff"


def frond(x, y, length, rot, color, rib):
    """A date-palm frond stitched on the veil: a curved rib and narrow
    leaflets along both sides of it, shorter toward the tip."""
    L = length
    bend = L * 0.3
    out = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)})">']
    out.append(f'<path d="M0,0 Q{f(bend)},{f(-L * 0.55)} 0,{f(-L)}" fill="none" stroke="{rib}" stroke-width="0.55" stroke-linecap="round"/>')
    leaflets = []
    n = 9
    for i in range(n):
        t = 0.16 + 0.8 * i / (n - 1)
        # the point on the rib (quadratic from (0,0) through (bend,-0.55L) to (0,-L))
        px = 2 * (1 - t) * t * bend
        py = -L * (2 * (1 - t) * t * 0.55 + t * t)
        ll = L * 0.38 * (1.0 - 0.6 * t)
        for sg in (-1, 1):
            # each leaflet leaves the rib upward and arches over, its tip
            # hanging a little
            ang = math.radians(66 - 22 * t)
            ex = px + sg * math.sin(ang) * ll
            ey = py - math.cos(ang) * ll * 0.2 + ll * 0.16
            cx_ = px + sg * math.sin(ang) * ll * 0.45
            cy_ = py - math.cos(ang) * ll * 0.7
            leaflets.append(f"M{f(px)},{f(py)} Q{f(cx_)},{f(cy_)} {f(ex)},{f(ey)}")
    out.append(f'<path d="{" ".join(leaflets)}" fill="none" stroke="{color}" stroke-width="0.7" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def pomegranate(x, y):
    """A pomegranate stitched on the veil: the round fruit, its gilt crown
    and two small leaves on the stalk."""
    out = [leaf(x - 1.5, y - 5, 6, 1.8, -50, "#3f6a5a", None), leaf(x + 1.5, y - 5, 6, 1.8, 50, "#3f6a5a", None)]
    out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{radial([(0, "#e0606a"), (1, "#8a1e34")], 0.4, 0.35, 0.7)}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    out.append(f'<path d="M{x-2},{y-4.5} L{x-1},{y-6.8} L{x},{y-5} L{x+1},{y-6.8} L{x+2},{y-4.5}Z" fill="{GOLD}"/>')
    out.append(f'<ellipse cx="{f(x - 1.6)}" cy="{f(y - 1.6)}" rx="1.3" ry="0.9" fill="#ffd0d0" opacity="0.35"/>')
    return "".join(out)


def veil():
    out = []
    vg = linear([(0, "#3a2a6a"), (1, "#1e1840")])
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{vg}"/>')
    cp = clip('<rect x="64" y="76" width="152" height="224"/>')
    out.append(f'<g clip-path="{cp}">')
    # palm fronds and pomegranates in turn, row after row, each row shifted
    # so that a frond stands under every fruit
    for row in range(7):
        for col in range(6):
            x = 70 + col * 29 + (14.5 if row % 2 else 0)
            y = 96 + row * 32
            if x > 214:
                continue
            if (col + row) % 2 == 0:
                out.append(pomegranate(x, y))
            else:
                out.append(frond(x - 2 * (1 if row % 2 else -1), y + 11, 21, 10 if row % 2 else -10, "#4f7f68", GOLD_DARK))
    out.append("</g>")
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{hatch("#000", 2.4, 0.6, -30, 0.2)}"/>')
    # rod holding the veil
    out.append(f'<rect x="62" y="74" width="156" height="3" rx="1.5" fill="{gold_v()}"/>')
    return "".join(out)


def seat():
    """The cube of stone she sits on: a lit top, a front face turning into
    shade toward the right, a sunk panel."""
    out = []
    x0, x1, yt, yf, yb = 86, 194, 241, 247, 306
    top = f"M{x0 + 3},{yt} L{x1 - 3},{yt} L{x1},{yf} L{x0},{yf}Z"
    out.append(shape(top, linear([(0, "#c4bedc"), (1, "#7e78a0")], 0, 0, 1, 0), GOLD_DARK, 0.5))
    front = f"M{x0},{yf} L{x1},{yf} L{x1},{yb} L{x0},{yb}Z"
    out.append(shape(front, linear([(0, "#77719a"), (0.45, "#4e4870"), (1, "#24203c")], 0, 0, 1, 0), GOLD_DARK, 0.5))
    out.append(texture(front, 41, x0, yf, x1, yb, 60, "#ffffff", "#000", 0.12))
    out.append(f'<path d="M{x0 + 5},{yf + 5} L{x1 - 5},{yf + 5} L{x1 - 5},{yb - 5} L{x0 + 5},{yb - 5}Z" fill="none" stroke="{GOLD_DARK}" stroke-width="0.6" opacity="0.7"/>')
    out.append(f'<rect x="{x0}" y="{yf}" width="{x1 - x0}" height="1" fill="#fff4dc" opacity="0.45"/>')
    out.append(rim_light(front, "#e8eeff", "left", 2.4, 0.5))
    # her shadow on the stone, thrown to the right
    out.append(f'<path d="M170,247 L186,247 C186,262 184,290 184,306 L176,306 C174,286 172,264 170,247Z" fill="#05040c" opacity="0.4" filter="{blur_u(2.4)}"/>')
    return "".join(out)


# the mantle over the lap: from the hips out over the two knees and falling
# from them to the floor, the hem spreading and rippling like water
HEM = ("M96,309 Q102,304 108,308.6 T120,308.4 T132,308.8 T144,308.4 T156,308.8 T168,308.4 T180,308.6 Q182,306 184,309")
LAP = ("M119,234 C114,238 110,244 107.6,250 C106.4,254 106.6,257.6 108,259.6 "
       "C107,270 105.6,284 103,296 C101.4,301 99,305 96,309 "
       "Q102,304 108,308.6 T120,308.4 T132,308.8 T144,308.4 T156,308.8 T168,308.4 T180,308.6 Q182,306 184,309 "
       "C181,305 178.6,301 177,296 C174.4,284 173,270 172,259.6 C173.4,257.6 173.6,254 172.4,250 C170,244 166,238 161,234 "
       "C152,237 128,237 119,234Z")
KNEE_L = (126, 253)
KNEE_R = (154, 252)


def lap():
    out = []
    blue = linear([(0, "#8cbcf0"), (0.4, "#4a7cc8"), (0.8, "#25407e"), (1, "#14245a")], 0, 0, 1, 0)
    out.append(shape(LAP, blue, GOLD_DARK, 0.6))
    cp = clip(f'<path d="{LAP}"/>')
    out.append(f'<g clip-path="{cp}">')
    # the lap's upper plane faces the light
    out.append(f'<path d="M116,238 L164,238 C168,244 170,250 170,255 C160,258 150,258 140,256 C130,258 120,258 110,255 C110,250 112,244 116,238Z" '
               f'fill="{linear([(0, "#cfe6ff", 0.45), (0.5, "#a8ccf4", 0.28), (1, "#6a98d8", 0.05)], 0, 0, 1, 0)}" filter="{blur_u(1.8)}"/>')
    # the core shadow between the thighs
    out.append(f'<path d="M137,238 L143,238 C144,245 145,250 146,255 C142,257 138,257 134,255 C135,250 136,245 137,238Z" fill="{BLUE_DARK}" opacity="0.3" filter="{blur_u(1.8)}"/>')
    # the knee tops, the left one in the light
    out.append(f'<ellipse cx="{KNEE_L[0]}" cy="{KNEE_L[1]}" rx="9" ry="5" fill="{BLUE_LIT}" opacity="0.42" filter="{blur_u(2)}"/>')
    out.append(f'<ellipse cx="{KNEE_R[0]}" cy="{KNEE_R[1]}" rx="8" ry="4.6" fill="{BLUE_LIT}" opacity="0.2" filter="{blur_u(2)}"/>')
    # the dip slung between the knees and the shade under each knee
    out.append(soft("M131,259 C135,261 145,261 149,258.6", BLUE_DARK, 3.6, 0.3, 1.8))
    out.append(f'<path d="M108,260 C116,262 126,262 134,260 C132,268 126,272 120,273 C114,272 109,268 108,260Z" fill="{BLUE_DARK}" opacity="0.18" filter="{blur_u(3)}"/>')
    out.append(f'<path d="M146,260 C154,262 164,262 172,260 C171,268 166,272 160,273 C154,272 148,268 146,260Z" fill="{BLUE_DARK}" opacity="0.26" filter="{blur_u(3)}"/>')
    # the hollow between the shins, down to the hem
    hol = linear([(0, BLUE_DARK, 0), (0.2, BLUE_DARK, 0.4), (1, BLUE_DARK, 0.5)], 0, 0, 0, 1)
    out.append(f'<path d="M135,260 C138,261 142,261 145,260 C145.6,276 146.6,292 148,309 C143,310 137,310 132,309 C133.6,292 134.6,276 135,260Z" fill="{hol}" filter="{blur_u(2.4)}"/>')
    # folds falling from the knees, pulled out toward the hem's corners
    fl = [("M116,259 C112,272 106,290 101,308", 1.6, 0.5, 2.4),
          ("M121,262 C119,276 115,292 112,308", 3.4, 0.4, 4.2),
          ("M127,264 C127,278 125,294 124,308", 1.4, 0.4, 2),
          ("M131,268 C131.6,282 131.4,296 132,308", 2.2, 0.3, 2.8),
          ("M150,266 C149,280 149.6,296 149,308", 1.4, 0.2, 2.2),
          ("M156,262 C158,276 161,292 164,308", 3, 0.22, 3.8),
          ("M163,259 C167,272 172,290 177,308", 1.4, 0.2, 2.4)]
    out.append(hanging_folds(fl, BLUE_LIT, BLUE_DARK, 0.5))
    # the folds that reach the floor break at the hem
    for x_, k in ((104, 0.5), (115, 0.45), (167, 0.35)):
        out.append(soft(f"M{f(x_ - 2.6)},308.6 L{f(x_)},305 L{f(x_ + 2.8)},308.8", BLUE_DARK, 1.2, k, 0.5))
    out.append(f'<path d="{LAP}" fill="{linear([(0, "#000", 0), (0.6, "#000", 0), (1, "#05081e", 0.35)], 0, 0, 1, 0)}"/>')
    out.append("</g>")
    out.append(rim_light(LAP, "#e0ecff", "left", 2.4, 0.7))
    out.append(f'<path d="{HEM}" fill="none" stroke="{ICE}" stroke-width="0.9" opacity="0.8"/>')
    return "".join(out)


def mantle_back():
    """The blue mantle hanging from her shoulders behind the arms and lying
    on the seat at her sides."""
    out = []
    blue = linear([(0, "#7fb0e6"), (0.35, "#3a6cb8"), (0.7, "#223e86"), (1, "#101c50")], 0, 0, 1, 0)
    d = ("M126,194 C118,195 113,199 111,206 C109,216 106,228 102,238 C100,243 99,246 99,249 "
         "C112,251 168,251 181,249 C181,246 180,243 178,238 C174,228 171,216 169,206 C167,199 162,195 154,194Z")
    out.append(shape(d, blue, GOLD_DARK, 0.5))
    cp = clip(f'<path d="{d}"/>')
    for fd, k in (("M112,208 C109,222 106,234 102,248", 0.45), ("M168,208 C171,222 174,234 178,248", 0.55)):
        out.append(soft(fd, BLUE_DARK, 2.4, k, 1.1, cp))
    out.append(soft("M109.6,210 C107,224 104,236 100.6,247", BLUE_LIT, 1, 0.35, 0.5, cp))
    out.append(rim_light(d, "#e0ecff", "left", 2.2, 0.55))
    return "".join(out)


def scroll():
    """The scroll on her lap: the rolled end in her right hand, the sheet
    open across the knees, its far end gone under a fold of the mantle."""
    out = []
    sheet = "M130,244.4 L167,242.8 L168,257.2 L131,259Z"
    out.append(f'<path d="M132,259.4 L167,257.8 L167,260.4 L132,262Z" fill="{BLUE_DARK}" opacity="0.35" filter="{blur_u(1)}"/>')
    out.append(shape(sheet, linear([(0, "#fff8e6"), (0.6, "#efe2c2"), (1, "#d8c8a0")]), GOLD_DARK, 0.45))
    d, adv = template.text_path("TORA", 7.4, 0.9)
    out.append(f'<path d="{d}" transform="translate(135.6,254.6) rotate(-2.5)" fill="#5a3a2a"/>')
    # the rolled end, standing a little proud of the sheet
    roll = "M128,241.8 C128,240 132.4,239.8 132.4,241.6 L133.2,260.8 C133.2,262.6 128.8,262.8 128.8,261Z"
    out.append(shape(roll, linear([(0, "#fff6e0"), (0.5, "#e6d6b0"), (1, "#a8946a")], 0, 0, 1, 0), GOLD_DARK, 0.45))
    out.append(f'<ellipse cx="130.2" cy="241.7" rx="2.2" ry="0.9" fill="#c8b488" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    return out, adv


def fold_over_scroll():
    """A fold of the mantle thrown over the scroll's far end."""
    out = []
    d = ("M150.6,241.6 C156,240.2 162,240.4 166,242 C169.4,244 170.6,250 170.4,256 C170.2,260 168,262.6 163,263.4 "
         "C158,264 153.4,262.6 151,260.2 C152.4,256.4 152.8,252.4 152.2,248.4 C151.8,246 151.2,243.8 150.6,241.6Z")
    edge = "M151,260.2 C152.4,256.4 152.8,252.4 152.2,248.4 C151.8,246 151.2,243.8 150.6,241.6"
    # the sheet darkens where it goes in under the fold
    out.append(f'<path d="M147,243 L152,242.8 L153,259 L148,259.4Z" fill="#6a5030" opacity="0.3" filter="{blur_u(1.2)}"/>')
    out.append(f'<path d="{d}" fill="{linear([(0, "#b4d4f8"), (0.45, "#5a8ad0"), (1, "#2a4a90")], 0, 0, 1, 0)}"/>')
    out.append(f'<path d="{edge}" fill="none" stroke="{GOLD_DARK}" stroke-width="0.45"/>')
    cp = clip(f'<path d="{d}"/>')
    out.append(soft("M153,246 C158,244.6 164,245 168,247.4", BLUE_LIT, 1.2, 0.5, 0.6, cp))
    out.append(soft("M154,252 C159,250.4 165,251 170,254", BLUE_DARK, 1.8, 0.4, 0.8, cp))
    out.append(soft("M153.6,258 C158,257 164,257.6 169,259.6", BLUE_DARK, 1.6, 0.35, 0.8, cp))
    return "".join(out)


def priestess():
    out = []
    out.append(mantle_back())
    out.append(hair_back(HX, HY, HH, "long", HAIR_DARK, 0.6))
    # the white robe
    robe = linear([(0, "#ffffff"), (0.55, "#e6e2ee"), (1, "#a8a4bc")], 0, 0, 1, 0)
    t, j = torso(N, P, SW, robe, female=True, line="#8a86a0", lw=0.5, light=LIGHT, dark="#3a3a6a", k_dark=0.35, cut=0.95)
    out.append(t)
    out.append(drape("M134,214 C133,222 133,230 134,238 M146,214 C147,222 147,230 146,238", "#5a5a8a", "#ffffff", 1.3, 0.35))
    out.append(lap())
    sc, adv = scroll()
    out.extend(sc)
    # the arms in blue sleeves come forward from under the mantle: the right
    # hand holds the rolled end of the scroll, the left lies on the fold
    sleeve = linear([(0, "#8ab8ee"), (0.55, "#3a6cb8"), (1, "#14286a")], 0, 0, 1, 0)
    out.append(arm(j["sl"], (112, 226), (119.4, 249.4), 8.2, light=LIGHT, sleeve=sleeve, sleeve_to=0.78, sleeve_k=1.35,
                   sleeve_line="#14286a", cuff="#ffffff", hand_=False))
    out.append(arm(j["sr"], (168, 226), (163, 246), 8.2, light=LIGHT, sleeve=sleeve, sleeve_to=0.78, sleeve_k=1.35,
                   sleeve_line="#14286a", cuff="#ffffff", hand_=False))
    out.append(fold_over_scroll())
    out.append(hand_shaped(119.4, 249.4, -84, 1.75, "grip"))
    out.append(hand_shaped(163, 246, 38, 1.9, "open", mirror=True))
    # the white headcloth falling to her shoulders
    vl = linear([(0, "#f4f8ff"), (1, "#b9cbe8")])
    hl = "M131,163 C122,168 117,178 117,190 C117,198 118,204 120,210 L128,206 C127,196 128,186 134,178Z"
    hr = "M149,163 C158,168 163,178 163,190 C163,198 162,204 160,210 L152,206 C153,196 152,186 146,178Z"
    out.append(shape(hl, vl, "#8fa6cc", 0.45))
    out.append(shape(hr, vl, "#8fa6cc", 0.45))
    # the cloth turns away from the light on her left side
    out.append(shade(hr, "right", 0.35, "#3a4a7a", 0.7))
    out.append(shade(hl, "right", 0.2, "#3a4a7a", 0.4))
    out.append(folds("M122,184 C121,194 122,200 123,206 M158,184 C159,194 158,200 157,206", "#8fa6cc", 0.45, 0.8))
    # solar cross on the breast
    out.append(f'<rect x="138.5" y="203" width="3" height="16" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    out.append(f'<rect x="133" y="209" width="14" height="3" fill="#ffffff" stroke="{GOLD_DARK}" stroke-width="0.35"/>')
    # head and the moon crown
    out.append(neck_shaped((HX, HY), HH, N, 8.4, light=LIGHT))
    out.append(face(HX, HY, HH, "front", "open", jaw="narrow", eye="heavy", mouth=0.9))
    out.append(hair_front(HX, HY, HH, "part", HAIR_DARK))
    s = HH / 21
    hx, hy = HX, HY
    out.append(f'<g transform="translate({hx},{hy}) scale({f(s)}) translate({-hx},{-hy})">')
    out.append(shape(f"M{hx-10},{hy-6} C{hx-10},{hy-15} {hx+10},{hy-15} {hx+10},{hy-6} C{hx+6},{hy-11} {hx-6},{hy-11} {hx-10},{hy-6}Z", "#eef3ff", "#9fb4d8", 0.4))
    cy = hy - 19
    out.append(glow(hx, cy, 34, "#dfe9ff", 0.6))
    out.append(light_beams(hx, cy, 16, 70, "#eef4ff", 0.2, seed=1, width=(2, 5)))
    out.append(f'<circle cx="{hx}" cy="{cy}" r="5" fill="{radial([(0, "#ffffff"), (1, "#c9d6f0")])}" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx-5},{cy+3} C{hx-11},{cy+1} {hx-12},{cy-6} {hx-10},{cy-9} C{hx-9},{cy-5} {hx-8},{cy-1} {hx-5},{cy+0.5}Z" fill="#eef3ff" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append(f'<path d="M{hx+5},{cy+3} C{hx+11},{cy+1} {hx+12},{cy-6} {hx+10},{cy-9} C{hx+9},{cy-5} {hx+8},{cy-1} {hx+5},{cy+0.5}Z" fill="#eef3ff" stroke="{GOLD}" stroke-width="0.4"/>')
    out.append("</g>")
    # crescent at her feet
    out.append(glow(140, 316, 56, "#e6efff", 0.55))
    out.append(glow_ellipse(140, 320, 90, 10, "#e6efff", 0.45))
    out.append(bloom(f'<path d="M120,306 C124,324 156,324 160,306 C152,316 128,316 120,306Z" fill="{linear([(0, "#ffffff"), (1, "#c6d3ef")])}" stroke="{GOLD}" stroke-width="0.5"/>', 2.0, 0.9))
    return "".join(out)


def scene():
    out = [sky("#04061a", "#1c2458", "#2c2f6a", 18, 342)]
    out.append(starfield(12, 20, 20, 260, 80, 30, big=1))
    out.append(glow(140, 60, 90, "#cfe0ff", 0.35))
    out.append(veil())
    out.append(f'<rect x="64" y="76" width="152" height="224" fill="{radial([(0, "#cfe0ff", 0.35), (0.6, "#8aa0e8", 0.1), (1, "#000", 0.3)], 140, 150, 110, user=True)}"/>')
    # stone floor in two tones
    out.append(ground("M18,300 L262,300 L262,342 L18,342Z", "#2a2858", "#0c0a20", 13, (18, 300, 262, 342), n=90, opacity=0.2))
    for i in range(12):
        out.append(f'<path d="M{140 + (i-6)*22},300 L{140 + (i-6)*44},342" stroke="{GOLD}" stroke-width="0.4" opacity="0.3"/>')
    out.append(f'<rect x="18" y="316" width="244" height="0.5" fill="{GOLD}" opacity="0.3"/>')
    out.append(f'<rect x="18" y="330" width="244" height="0.5" fill="{GOLD}" opacity="0.3"/>')
    # the seat and the priestess together, grown from the floor line
    out.append('<g transform="translate(140,308) scale(1.08) translate(-140,-308)">')
    out.append(seat())
    out.append(priestess())
    out.append("</g>")
    out.append(pillar(36, 26, True, "B"))
    out.append(pillar(218, 26, False, "J"))
    out.append(glow(231, 140, 50, "#e8eeff", 0.15))
    return "".join(out)
