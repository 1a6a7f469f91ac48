"""The shared card: night frame, gold borders, numeral and title cartouches,
vignette and grain.  A scene supplies only what is inside the window."""

import os
import subprocess

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

import lib
from lib import f

W, H = 280, 360
# the scene window
WX0, WY0, WX1, WY1 = 18, 18, 262, 342

# Linux Libertine Bold: a book serif with full Cyrillic for the Russian titles
FONT_NAME = "Linux Libertine O:bold"
FONT_FALLBACK = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf"
_font = None


def _font_file():
    if os.path.exists(FONT_FALLBACK):
        return FONT_FALLBACK
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", FONT_NAME], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        out = ""
    if not os.path.basename(out).startswith("LinLibertine_RB"):
        raise SystemExit("Linux Libertine Bold is missing: install the fonts-linuxlibertine package (see packages.txt)")
    return out


def font():
    global _font
    if _font is None:
        _font = TTFont(_font_file())
    return _font


def text_path(text, size, tracking=0.0):
    """Outline `text` with its baseline at y=0 starting at x=0.

    Returns (path data, advance width).  Outlines keep the rendering identical
    on any machine, whatever fontconfig would pick."""
    ft = font()
    gs = ft.getGlyphSet()
    cmap = ft.getBestCmap()
    upm = ft["head"].unitsPerEm
    k = size / upm
    pen = SVGPathPen(gs)
    x = 0.0
    for i, ch in enumerate(text):
        gname = cmap.get(ord(ch))
        if gname is None:
            raise SystemExit(f"glyph for {ch!r} missing in the title font")
        g = gs[gname]
        tp = TransformPen(pen, (k, 0, 0, -k, x, 0))
        g.draw(tp)
        x += g.width * k
        if i < len(text) - 1:
            x += tracking
    return pen.getCommands(), x


def cartouche(cx, cy, w, h, notch=5):
    """A box with clipped corners and pointed ends."""
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    p = [(x0 + notch, y0), (x1 - notch, y0), (x1, cy - h * 0.18), (x1 + 3.5, cy), (x1, cy + h * 0.18),
         (x1 - notch, y1), (x0 + notch, y1), (x0, cy + h * 0.18), (x0 - 3.5, cy), (x0, cy - h * 0.18)]
    return "M" + " L".join(f"{f(a)},{f(b)}" for a, b in p) + "Z"


def diamond(x, y, rx, ry, fill):
    return f'<path d="M{f(x)},{f(y-ry)} L{f(x+rx)},{f(y)} L{f(x)},{f(y+ry)} L{f(x-rx)},{f(y)}Z" fill="{fill}"/>'


def _label(cx, cy, w, h, text, size, tracking, ornaments):
    goldv = lib.gold_v()
    box_fill = lib.linear([(0, "#1d1f4e"), (0.55, "#10122e"), (1, "#0a0b20")])
    out = []
    # soft shadow so the box sits above the scene
    out.append(f'<path d="{cartouche(cx, cy + 1.5, w + 2, h + 2)}" fill="#000" opacity="0.55" filter="{lib.blur(2.2)}"/>')
    out.append(f'<path d="{cartouche(cx, cy, w, h)}" fill="{box_fill}" stroke="{goldv}" stroke-width="1.3" stroke-linejoin="round"/>')
    out.append(f'<path d="{cartouche(cx, cy, w - 6, h - 5.5, 3.5)}" fill="none" stroke="{lib.GOLD}" stroke-width="0.45" stroke-opacity="0.75"/>')
    d, adv = text_path(text, size, tracking)
    tx = cx - adv / 2
    ty = cy + size * 0.34
    tg = lib.linear([(0, lib.GOLD_LIGHT), (0.5, lib.GOLD), (1, lib.GOLD_MID)], 0, cy - size * 0.4, 0, cy + size * 0.4, user=True)
    out.append(f'<path d="{d}" transform="translate({f(tx)},{f(ty + 0.6)})" fill="#000" opacity="0.6"/>')
    out.append(f'<path d="{d}" transform="translate({f(tx)},{f(ty)})" fill="{tg}"/>')
    if ornaments:
        for sgn in (-1, 1):
            ox = cx + sgn * (adv / 2 + 9)
            out.append(diamond(ox, cy, 2.2, 2.2, lib.GOLD))
            out.append(f'<rect x="{f(ox + sgn*4 - (6 if sgn < 0 else 0))}" y="{f(cy-0.3)}" width="6" height="0.6" fill="{lib.GOLD}" opacity="0.6"/>')
    return "".join(out)


def frame_back():
    """Card background outside the window: deep night with a faint lattice."""
    bg = lib.radial([(0, "#171a45"), (0.7, "#0c0d28"), (1, "#07081a")], 0.5, 0.5, 0.75)
    lat = "lattice"
    lib.defs_add(
        f'<pattern id="{lat}" width="8" height="8" patternUnits="userSpaceOnUse">'
        f'<path d="M4,2.6 L4.5,4 L4,5.4 L3.5,4Z" fill="{lib.GOLD}" opacity="0.16"/>'
        f'<rect x="0" y="0" width="8" height="0.35" fill="{lib.GOLD}" opacity="0.04"/></pattern>'
    )
    return (f'<rect x="0" y="0" width="{W}" height="{H}" fill="{bg}"/>'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#{lat})"/>')


def frame_front(numeral, title, seed):
    goldv = lib.gold_v()
    goldd = lib.gold_d()
    out = []
    # vignette and inner shade over the scene
    vg = lib.radial([(0, "#05061a", 0), (0.62, "#05061a", 0), (0.88, "#05061a", 0.38), (1, "#04040f", 0.7)], 0.5, 0.47, 0.72)
    out.append(f'<rect x="{WX0}" y="{WY0}" width="{WX1-WX0}" height="{WY1-WY0}" fill="{vg}"/>')
    out.append(f'<rect x="{WX0+1}" y="{WY0+1}" width="{WX1-WX0-2}" height="{WY1-WY0-2}" fill="none" stroke="#02030c" stroke-width="4" opacity="0.55" filter="{lib.blur(2.5)}" clip-path="url(#window)"/>')
    # grain
    gid = lib.grain(seed=seed)
    out.append(f'<rect x="{WX0}" y="{WY0}" width="{WX1-WX0}" height="{WY1-WY0}" filter="url(#{gid})" opacity="0.13" style="mix-blend-mode:overlay"/>')
    # window border: dark gap, bright gold line, thin outer line
    out.append(f'<rect x="{WX0-0.75}" y="{WY0-0.75}" width="{WX1-WX0+1.5}" height="{WY1-WY0+1.5}" fill="none" stroke="{goldd}" stroke-width="1.5"/>')
    out.append(f'<rect x="{WX0-4}" y="{WY0-4}" width="{WX1-WX0+8}" height="{WY1-WY0+8}" fill="none" stroke="{lib.GOLD}" stroke-width="0.5" stroke-opacity="0.7"/>')
    # outer border
    out.append(f'<rect x="5.5" y="5.5" width="{W-11}" height="{H-11}" rx="3" fill="none" stroke="{goldv}" stroke-width="1"/>')
    out.append(f'<rect x="8.5" y="8.5" width="{W-17}" height="{H-17}" rx="1.5" fill="none" stroke="{lib.GOLD}" stroke-width="0.4" stroke-opacity="0.5"/>')
    # corner jewels with short brackets running along the band between the borders
    for cx, cy, sx, sy in ((11.5, 11.5, 1, 1), (W - 11.5, 11.5, -1, 1), (11.5, H - 11.5, 1, -1), (W - 11.5, H - 11.5, -1, -1)):
        out.append(f'<g transform="translate({f(cx)},{f(cy)}) scale({sx},{sy})">'
                   f'<rect x="5" y="-0.3" width="26" height="0.6" fill="{lib.GOLD}" opacity="0.85"/>'
                   f'<rect x="-0.3" y="5" width="0.6" height="26" fill="{lib.GOLD}" opacity="0.85"/>'
                   f'<circle cx="33" cy="0" r="0.9" fill="{lib.GOLD}"/><circle cx="0" cy="33" r="0.9" fill="{lib.GOLD}"/>'
                   f'<path d="M0,-5.2 L5.2,0 L0,5.2 L-5.2,0Z" fill="#0b0c24" stroke="{goldv}" stroke-width="0.9"/>'
                   f'{diamond(0, 0, 2.6, 2.6, goldd)}'
                   f'<circle cx="0" cy="0" r="0.8" fill="{lib.GOLD_LIGHT}"/>'
                   f'</g>')
    # side beads
    for x in (WX0 - 10.5, WX1 + 10.5):
        out.append(diamond(x, H / 2, 2.4, 5.2, goldv))
        out.append(f'<circle cx="{f(x)}" cy="{f(H/2-10)}" r="0.9" fill="{lib.GOLD}"/>')
        out.append(f'<circle cx="{f(x)}" cy="{f(H/2+10)}" r="0.9" fill="{lib.GOLD}"/>')
    for y in (WY0 - 10.5, WY1 + 10.5):
        for x in (70, 210):
            out.append(diamond(x, y, 2.2, 1.3, lib.GOLD))
    # numeral box
    nd, nadv = text_path(numeral, 13.5, 0.6)
    nw = max(30.0, nadv + 22)
    out.append(_label(W / 2, WY0 - 1, nw, 21, numeral, 13.5, 0.6, False))
    # title box
    td, tadv = text_path(title, 11.2, 1.9)
    tw = max(150.0, tadv + 46)
    out.append(_label(W / 2, WY1 + 1, tw, 22, title, 11.2, 1.9, True))
    return "".join(out)


def compose(scene_markup, numeral, title, seed):
    """Whole card SVG. lib.reset() must have been called before the scene was drawn."""
    back = frame_back()
    front = frame_front(numeral, title, seed)
    lib.defs_add(f'<clipPath id="window"><rect x="{WX0}" y="{WY0}" width="{WX1-WX0}" height="{WY1-WY0}"/></clipPath>')
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
        f'<defs>\n{lib.defs_markup()}\n</defs>\n'
        f'{back}\n'
        f'<g clip-path="url(#window)">\n{scene_markup}\n</g>\n'
        f'{front}\n'
        f'</svg>\n'
    )
