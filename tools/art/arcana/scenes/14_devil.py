"""XV. The Devil: the horned goat-headed figure with bat wings crouched on a
black block, inverted pentagram overhead, hand raised, torch turned down; the
man and woman chained loosely to the block, with horns and tails of their own."""
import math

from lib import *
from lib import _catmull, _tongue


def wings():
    out = []
    wg = linear([(0, "#4a3a5a"), (1, "#140c1c")])
    for sg in (-1, 1):
        d = (f"M{140+sg*10},128 C{140+sg*30},96 {140+sg*60},70 {140+sg*96},66 "
             f"C{140+sg*90},80 {140+sg*94},92 {140+sg*100},100 C{140+sg*88},102 {140+sg*84},110 {140+sg*86},122 "
             f"C{140+sg*74},120 {140+sg*66},128 {140+sg*66},140 C{140+sg*54},136 {140+sg*44},144 {140+sg*42},156 "
             f"C{140+sg*32},150 {140+sg*22},158 {140+sg*18},168Z")
        out.append(shape(d, wg, "#a04a5a", 0.7))
        out.append(f'<path d="{d}" fill="{radial([(0, "#c8384a", 0.35), (1, "#c8384a", 0)], 140, 130, 90, user=True)}"/>')
        out.append(rim_light(d, "#ff8a6a", "top", 2.2, 0.7))
        for tx, ty in ((96, 66), (100, 100), (86, 122), (66, 140), (42, 156)):
            out.append(folds(f"M{140+sg*12},130 L{140+sg*tx},{ty}", "#a04a5a", 0.5, 0.7))
    return "".join(out)


def devil():
    out = []
    fur = linear([(0, "#7a5a4a"), (1, "#2a1a18")])
    fur_g = linear([(0, "#5a3c32"), (1, "#1a0e0c")])
    skin_d = linear([(0, "#9a6a5a"), (1, "#4a2a2a")], 0, 0, 1, 0)
    # goat legs crouched on the block, hooves gripping its edge
    for sg in (-1, 1):
        out.append(taper([(140 + sg * 10, 194), (140 + sg * 24, 200), (140 + sg * 31, 207), (140 + sg * 27, 218)], [13, 12, 8, 6], fur_g, "#a04a5a", 0.5, "#ff9a5a", "right" if sg > 0 else "top", "left", 0.3))
        out.append(folds(f"M{140+sg*14},196 L{140+sg*26},204 M{140+sg*28},210 L{140+sg*27},216", "#2a1418", 0.6, 0.7))
        hx_ = 140 + sg * 26
        out.append(f'<path d="M{hx_-5},218 L{hx_+5},218 L{hx_+6},226 L{hx_+0.6},226 L{hx_},222 L{hx_-0.6},226 L{hx_-6},226Z" fill="#1a1014" stroke="#a04a5a" stroke-width="0.5"/>')
    # torso: broad chest, the belly drawn in, shaggy fur over the hips
    torso = ("M120,122 C114,128 116,140 120,150 C122,162 124,172 126,182 C124,190 124,196 126,200 L154,200 "
             "C156,196 156,190 154,182 C156,172 158,162 160,150 C164,140 166,128 160,122 C150,118 130,118 120,122Z")
    out.append(shape(torso, skin_d, "#a04a5a", 0.5))
    out.append(shade(torso, "left", 0.45, "#12060a", 0.6))
    out.append(f'<path d="{torso}" fill="{radial([(0, "#ff8a3a", 0.45), (1, "#ff8a3a", 0)], 182, 214, 90, user=True)}"/>')
    out.append(rim_light(torso, "#ffb070", "right", 2.6, 0.9))
    mus = "#2a1014"
    out.append(f'<path d="M123,139 C129,148 135,149 140,143 C145,149 151,148 157,139" fill="none" stroke="{mus}" stroke-width="0.9" opacity="0.7"/>')
    out.append(f'<path d="M140,130 L140,184 M133,158 C136,160 138,160 140,159 C142,160 144,160 147,158 M134,168 C137,170 139,170 140,169 C141,170 143,170 146,168 M135,178 C137,180 139,180 140,179 C141,180 143,180 145,178" fill="none" stroke="{mus}" stroke-width="0.6" opacity="0.6"/>')
    out.append('<path d="M124,144 C126,150 128,150 131,148 M149,148 C152,150 154,150 156,144" fill="none" stroke="#e8a080" stroke-width="0.5" opacity="0.5"/>')
    for cx_, sg in ((121, -1), (159, 1)):
        out.append(f'<ellipse cx="{cx_}" cy="129" rx="7" ry="6" fill="{skin_d}" stroke="#a04a5a" stroke-width="0.4"/>')
        out.append(f'<path d="M{cx_-4},{125} C{cx_-1},{123} {cx_+2},{123} {cx_+4},{125}" fill="none" stroke="#e8a080" stroke-width="0.5" opacity="0.6"/>')
    fur = "M124,190 L128,196 L131,191 L134,198 L137,192 L140,199 L143,192 L146,198 L149,191 L152,196 L156,190 L158,204 L122,204Z"
    out.append(shape(fur, fur_g, "#a04a5a", 0.4))
    # the raised right hand, open, its palm toward us
    dl = (0.7, -0.5)
    out.append(arm((123, 127), (106, 138), (102, 117), 8.4, fill=skin_d, line="#a04a5a", light=dl, rim="#ffb070",
                   hand_pose="open", hand_s=1.9, hand_rot=178, hand_fill=linear([(0, "#b88070"), (1, "#6a3a32")], 0, 0, 1, 0),
                   dark="#12060a"))
    out.append(saturn_sign(101.7, 111.4, 6.4, -2))
    # the torch held downward in the left fist
    tw, tr, ts = (172, 164), -12, 1.9
    (gx, gy), td = grip_point(tw, tr, ts)
    out.append(f'<path d="M{f(gx - td[1] * 0 - 4 * -td[1])},{f(gy)} L{f(gx)},{f(gy)}" stroke="none"/>')
    out.append(f'<path d="M{f(gx + 8 * math.sin(math.radians(12)))},{f(gy - 8 * math.cos(math.radians(12)))} L{f(gx - 9 * math.sin(math.radians(12)))},{f(gy + 40 * math.cos(math.radians(12)))}" stroke="#2a1408" stroke-width="4.6" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(gx + 8 * math.sin(math.radians(12)))},{f(gy - 8 * math.cos(math.radians(12)))} L{f(gx - 9 * math.sin(math.radians(12)))},{f(gy + 40 * math.cos(math.radians(12)))}" stroke="{linear([(0, "#d8b080"), (1, "#5a3a20")], 0, 0, 1, 0)}" stroke-width="3.4" stroke-linecap="round"/>')
    out.append(arm((157, 127), (170, 146), tw, 8.4, fill=skin_d, line="#a04a5a", light=dl, rim="#ffb070",
                   hand_pose="grip", hand_s=ts, hand_rot=tr - 90, hand_fill=linear([(0, "#b88070"), (1, "#6a3a32")], 0, 0, 1, 0),
                   dark="#12060a"))
    fx, fy = 182, 212
    out.append(glow(fx, fy, 60, "#ff7a2a", 0.45))
    out.append(fire(fx, fy + 4, 7.5, 32, 14, 4, lean=0.1, glow_scale=1.1))
    out.append(embers(141, 160, 150, 200, 215, 16, rmax=1.0))
    # goat head
    hx, hy = 140, 102
    for sg in (-1, 1):
        out.append(f'<path d="M{hx+sg*5},{hy-10} C{hx+sg*10},{hy-22} {hx+sg*22},{hy-24} {hx+sg*26},{hy-16} C{hx+sg*22},{hy-20} {hx+sg*14},{hy-16} {hx+sg*9},{hy-6}Z" fill="{linear([(0, "#f0e2c0"), (1, "#9a8460")])}" stroke="{GOLD_DARK}" stroke-width="0.4"/>')
        out.append(shape(f"M{hx+sg*7},{hy-4} L{hx+sg*18},{hy-2} L{hx+sg*9},{hy+2}Z", fur, "#a04a5a", 0.4))
    gh = f"M{hx-9},{hy-6} C{hx-9},{hy-14} {hx+9},{hy-14} {hx+9},{hy-6} C{hx+9},{hy+4} {hx+5},{hy+14} {hx},{hy+18} C{hx-5},{hy+14} {hx-9},{hy+4} {hx-9},{hy-6}Z"
    out.append(shape(gh, linear([(0, "#8a6a5a"), (1, "#2a1a18")], 0, 0, 1, 1), "#a04a5a", 0.5))
    out.append(rim_light(gh, "#ffb070", "right", 2.2, 0.9))
    out.append(f'<path d="M{hx},{hy-10} L{hx},{hy+12} M{hx-3},{hy+8} C{hx-1},{hy+10} {hx+1},{hy+10} {hx+3},{hy+8}" fill="none" stroke="#1a0a0a" stroke-width="0.5" opacity="0.7"/>')
    out.append(f'<path d="M{hx-5},{hy+14} C{hx-3},{hy+24} {hx+3},{hy+24} {hx+5},{hy+14}Z" fill="#2a1a18"/>')
    out.append(f'<ellipse cx="{hx-4}" cy="{hy-3}" rx="2.2" ry="1.3" fill="#ffcf5a"/><ellipse cx="{hx+4}" cy="{hy-3}" rx="2.2" ry="1.3" fill="#ffcf5a"/>')
    out.append(f'<rect x="{hx-4.3}" y="{hy-4.2}" width="0.6" height="2.4" fill="{INK}"/><rect x="{hx+3.7}" y="{hy-4.2}" width="0.6" height="2.4" fill="{INK}"/>')
    out.append(glow(hx, hy - 3, 10, "#ffcf5a", 0.25))
    # inverted pentagram
    out.append(glow(hx, 62, 26, "#ff9a6a", 0.5))
    out.append(bloom(pentagram(hx, 62, 10, GOLD_LIGHT, 0.9, rot=90), 1.4, 0.9))
    out.append(f'<circle cx="{hx}" cy="62" r="11" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.5" opacity="0.7"/>')
    return "".join(out)


def saturn_sign(x, y, h, rot=0):
    """The sign of Saturn drawn on the open palm: a cross on the stem and the
    sickle hooking down from it, in dark blood red.  (x, y) is its middle, h
    its height."""
    d = ("M-0.2,-0.5 L-0.2,0.42 M-0.44,-0.3 L0.06,-0.3 "
         "M-0.2,0.04 C-0.06,-0.14 0.28,-0.14 0.3,0.08 C0.32,0.26 0.1,0.32 0.18,0.45 C0.22,0.52 0.32,0.5 0.38,0.43")
    g = f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(h)})">'
    return (g + f'<path d="{d}" fill="none" stroke="#ff6a4a" stroke-width="{f(1.5 / h)}" stroke-linecap="round" opacity="0.25" filter="{blur_u(0.05)}"/>'
            f'<path d="{d}" fill="none" stroke="#3a0206" stroke-width="{f(0.75 / h)}" stroke-linecap="round" stroke-linejoin="round"/></g>')


def tail(points, tc="#d8b090", s=1.0):
    """A thin tail along the points, outlined and lit along its upper edge."""
    d = f"M{f(points[0][0])},{f(points[0][1])} {_catmull(points)}"
    return (f'<path d="{d}" fill="none" stroke="{SKIN_LINE}" stroke-width="{f(2.6 * s)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{tc}" stroke-width="{f(1.8 * s)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#fff0d8" stroke-width="{f(0.5 * s)}" stroke-linecap="round" opacity="0.45" transform="translate(0.3,-0.4)"/>')


def flame_tail(x, y, s):
    """The man's tail: it curls out behind him and ends in a tongue of flame
    standing up from its tip."""
    out = [tail([(x - 4 * s, 257), (x - 12 * s, 262), (x - 18 * s, 271), (x - 20 * s, 281), (x - 24 * s, 287.4), (x - 29 * s, 286.2)], s=s)]
    tx, ty = x - 29.6 * s, 285.4
    out.append(glow(tx, ty - 5, 11, "#ff8a2a", 0.6))
    # three heats, the tongue flicking up and back from the tip of the tail
    for w, h, dy, c0, c1 in ((2.9, 12.5, 0.0, "#c8280e", "#ff7a1a"), (2.0, 9.4, -0.6, "#ff7a1a", "#ffc040"), (1.1, 6.0, -1.0, "#ffd060", "#fff6d0")):
        g = linear([(0, c1), (1, c0)], 0, ty + dy - h, 0, ty + dy, user=True)
        out.append(f'<path d="{_tongue(tx, ty + dy, w, h, -1.4, base=0.9)}" fill="{g}"/>')
    return "".join(out)


def grape_tail(x, y, s):
    """The woman's tail: it swings out from behind her gown and ends in a
    small bunch of grapes with a leaf, lit from the torch on the left."""
    out = [tail([(x + 4 * s, 257), (x + 12.6 * s, 263), (x + 16.4 * s, 270), (x + 21 * s, 278), (x + 23 * s, 285)], s=s)]
    bx, by = x + 23 * s, 287
    # a tiny vine leaf and tendril where the tail turns into the bunch
    out.append(leaf(bx + 0.6, by - 0.6, 5, 2.4, 60, linear([(0, "#8ac46a"), (1, "#2e6a3a")]), "#1a3a20"))
    out.append(f'<path d="M{f(bx - 0.6)},{f(by - 0.4)} c-1.6,-0.4 -2.2,-2 -1,-2.6 c0.8,-0.3 1.2,0.6 0.6,1" fill="none" stroke="#6aa04a" stroke-width="0.35"/>')
    berry = radial([(0, "#d8a0e8"), (0.35, "#8a3aa0"), (1, "#3a0e4a")], 0.35, 0.35, 0.7)
    for dx, dy in ((-1.8, 1.6), (0, 1.2), (1.8, 1.6), (-0.9, 4.1), (0.9, 4.1), (0, 6.8)):
        out.append(f'<circle cx="{f(bx + dx)}" cy="{f(by + dy)}" r="1.35" fill="{berry}" stroke="#240830" stroke-width="0.25"/>')
        out.append(f'<circle cx="{f(bx + dx - 0.45)}" cy="{f(by + dy - 0.45)}" r="0.35" fill="#ffe0c8" opacity="0.7"/>')
    return "".join(out)


def block():
    out = []
    out.append(shape("M106,226 L174,226 L174,282 L106,282Z", linear([(0, "#2a2438"), (1, "#06050a")], 0, 0, 1, 0), "#a04a5a", 0.6))
    out.append(texture("M106,226 L174,226 L174,282 L106,282Z", 142, 106, 226, 174, 282, 90, "#ffffff", "#000", 0.2))
    out.append(f'<path d="M106,226 L174,226 L174,282 L106,282Z" fill="{radial([(0, "#ff8a3a", 0.4), (1, "#ff8a3a", 0)], 182, 214, 60, user=True)}"/>')
    out.append(shape("M100,222 L180,222 L174,228 L106,228Z", "#3a3048", "#a04a5a", 0.5))
    out.append(f'<circle cx="140" cy="246" r="4" fill="none" stroke="{GOLD_DARK}" stroke-width="1.4"/>')
    return "".join(out)


def chain(x0, y0, x1, y1, sag_=8):
    """A loose iron chain hanging between two points, link by link."""
    out = []
    n = int(math.hypot(x1 - x0, y1 - y0) / 3.2)
    for i in range(n):
        t = (i + 0.5) / n
        sag = math.sin(math.pi * t) * sag_
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag
        rot = math.degrees(math.atan2(y1 - y0, x1 - x0)) + (90 if i % 2 else 0)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="1.8" ry="1.1" fill="none" stroke="{linear([(0, "#e8e2f0"), (1, "#7a7490")])}" stroke-width="0.7" transform="rotate({f(rot)} {f(x)} {f(y)})"/>')
    return "".join(out)


def scene():
    out = [sky("#06040c", "#1e0c22", "#4a1420", 18, 300, 0.5)]
    out.append(horizon_glow(284, "#c02a2a", 0.45, 120))
    for k, (x, y, r) in enumerate(((60, 250, 50), (220, 240, 60), (140, 270, 70))):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r*0.3}" fill="#2a0a14" opacity="0.6" filter="{blur(8)}"/>')
    out.append(glow(140, 160, 130, "#a02a2a", 0.35))
    out.append(glow(182, 214, 70, "#ff7a2a", 0.2))
    out.append(f'<path d="M18,282 L262,282 L262,342 L18,342Z" fill="{linear([(0, "#2a1620"), (1, "#0a060a")])}"/>')
    out.append(f'<path d="M18,282 L262,282 L262,342 L18,342Z" fill="{hatch("#a04a5a", 3, 0.4, -30, 0.15)}"/>')
    out.append(wings())
    # sparks drifting in the dark, none on the edge of the woman's gown
    out.append(embers(143, 30, 40, 250, 280, 30, "#ff9a5a", 0.9, avoid=lambda x, y: (100 < x < 180 and 90 < y < 230) or (200 < x < 210 and 260 < y < 276)))
    out.append(block())
    out.append(devil())
    # the pair, horned and tailed, each with an iron collar and a loose chain
    # running to the ring in the block
    out.append(flame_tail(86, 218, 14 / 18))
    out.append(person(86, 218, 14, False, "right", horns=True, light="#ff9a5a", light_side="right", collar=True))
    out.append(grape_tail(194, 220, 13.5 / 18))
    out.append(person(194, 220, 13.5, True, "left", horns=True, light="#ffb070", light_side="left", collar=True))
    c1 = collar_point(86, 218, 14, 1)
    c2 = collar_point(194, 220, 13.5, -1)
    out.append(chain(136, 249, c1[0], c1[1], 14))
    out.append(chain(144, 249, c2[0], c2[1], 14))
    return "".join(out)
