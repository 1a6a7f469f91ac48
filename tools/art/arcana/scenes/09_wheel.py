"""X. Wheel of Fortune: the great wheel lettered T-A-R-O, the sphinx with its
sword on top, the serpent going down, the jackal-headed Anubis rising, and the
four winged creatures reading in the clouds."""
import math

from lib import *
import template


def wheel(cx, cy, r):
    out = [glow(cx, cy, r * 1.7, "#f6d68a", 0.35)]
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
    return "".join(out)


def sphinx(x, y):
    body = linear([(0, "#8ab0f0"), (1, "#2a4a9a")])
    out = []
    out.append(shape(f"M{x-16},{y+14} C{x-18},{y+2} {x-10},{y-4} {x-2},{y-4} L{x+6},{y-2} L{x+10},{y+14}Z", body, GOLD, 0.5))
    out.append(shape(f"M{x+2},{y-6} L{x+10},{y-6} L{x+12},{y+14} L{x+4},{y+14}Z", body, GOLD, 0.5))
    out.append(shape(f"M{x-1},{y-14} C{x-1},{y-22} {x+13},{y-22} {x+13},{y-14} L{x+15},{y-2} L{x-3},{y-2}Z", body, GOLD, 0.5))
    out.append(f'<ellipse cx="{x+6}" cy="{y-11}" rx="4" ry="5" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.3"/>')
    out.append(f'<path d="M{x+3.6},{y-12} q1,-0.7 2,0 M{x+6.4},{y-12} q1,-0.7 2,0" stroke="{INK}" stroke-width="0.5" fill="none"/>')
    out.append(f'<rect x="{x-1}" y="{y-16}" width="14" height="1.4" fill="{GOLD}"/>')
    # sword
    out.append(f'<rect x="{x+17}" y="{y-30}" width="2" height="34" fill="{linear([(0, "#ffffff"), (1, "#8a94b4")], 0, 0, 1, 0)}" stroke="#4a5070" stroke-width="0.3"/>')
    out.append(f'<rect x="{x+13}" y="{y+3}" width="10" height="2" fill="{GOLD}"/>')
    out.append(glow(x + 18, y - 30, 6, ICE, 0.6))
    return "".join(out)


def anubis(x, y):
    body = linear([(0, "#e08050"), (1, "#8a3020")])
    out = []
    out.append(shape(f"M{x-8},{y} C{x-10},{y+14} {x-8},{y+30} {x-4},{y+46} L{x+6},{y+46} C{x+10},{y+30} {x+10},{y+14} {x+6},{y}Z", body, GOLD, 0.5))
    out.append(limb(f"M{x-6},{y+6} L{x-14},{y+18} L{x-12},{y+28}", 4, "#d07040", GOLD, 0.4))
    # jackal head
    out.append(shape(f"M{x-6},{y-2} C{x-8},{y-10} {x-4},{y-16} {x+2},{y-16} L{x+12},{y-12} L{x+12},{y-9} L{x+4},{y-6} L{x+4},{y}Z", "#2a1a2a", GOLD, 0.5))
    out.append(shape(f"M{x-4},{y-14} L{x-4},{y-24} L{x},{y-15}Z", "#2a1a2a", GOLD, 0.4))
    out.append(shape(f"M{x+1},{y-15} L{x+3},{y-24} L{x+4},{y-14}Z", "#2a1a2a", GOLD, 0.4))
    out.append(f'<circle cx="{x+4}" cy="{y-12}" r="0.9" fill="{GOLD_LIGHT}"/>')
    return "".join(out)


def serpent():
    d = "M84,112 C70,130 96,146 80,166 C66,184 92,200 78,220 C68,236 84,250 76,262"
    return (f'<path d="{d}" fill="none" stroke="{GOLD_DEEP}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{linear([(0, "#ffd070"), (1, "#c06a2a")])}" stroke-width="3.6" stroke-linecap="round"/>'
            f'<path d="M84,112 L90,108 L88,114Z" fill="{GOLD_DEEP}"/>'
            f'<path d="M76,262 L72,270 L80,266Z" fill="#c06a2a" stroke="{GOLD_DEEP}" stroke-width="0.4"/>'
            f'<circle cx="74.5" cy="266" r="0.6" fill="{INK}"/>')


def creature(x, y, kind, flip):
    """One of the four winged creatures on its cloud, reading a book."""
    out = []
    out.append(cloud(x - 24, y + 14, 48, 10, linear([(0, "#dcd8f0"), (1, "#8a84b8")]), GOLD, 1, 3))
    # wings
    for sg in (-1, 1):
        out.append(shape(f"M{x},{y} C{x+sg*8},{y-14} {x+sg*18},{y-16} {x+sg*22},{y-12} C{x+sg*16},{y-8} {x+sg*14},{y} {x+sg*6},{y+6}Z", gold_v(), GOLD_DEEP, 0.4))
    # book
    out.append(shape(f"M{x-8},{y+10} L{x},{y+12} L{x+8},{y+10} L{x+8},{y+4} L{x},{y+6} L{x-8},{y+4}Z", "#f4ecda", GOLD_DARK, 0.4))
    if kind == "angel":
        out.append(hair_back(x, y - 4, 12, "bob", HAIR_BLOND))
        out.append(face(x, y - 4, 12, "front", "down"))
        out.append(hair_front(x, y - 4, 12, "part", HAIR_BLOND))
    elif kind == "eagle":
        out.append(shape(f"M{x-5},{y+2} C{x-6},{y-6} {x-2},{y-10} {x+2},{y-10} C{x+6},{y-9} {x+7},{y-6} {x+10},{y-4} L{x+4},{y-2} L{x+4},{y+3}Z", "#7a5030", GOLD, 0.4))
        out.append(shape(f"M{x+3},{y-7} L{x+10},{y-4} L{x+4},{y-3}Z", GOLD, GOLD_DEEP, 0.3))
        out.append(f'<circle cx="{x+1.5}" cy="{y-6}" r="0.8" fill="{INK}"/>')
    elif kind == "bull":
        out.append(shape(f"M{x-6},{y-8} C{x-6},{y-2} {x-4},{y+4} {x},{y+4} C{x+4},{y+4} {x+6},{y-2} {x+6},{y-8} C{x+3},{y-10} {x-3},{y-10} {x-6},{y-8}Z", "#8a5a3a", GOLD, 0.4))
        out.append(f'<path d="M{x-6},{y-8} C{x-10},{y-9} {x-11},{y-13} {x-9},{y-15} M{x+6},{y-8} C{x+10},{y-9} {x+11},{y-13} {x+9},{y-15}" fill="none" stroke="{IVORY}" stroke-width="1.4" stroke-linecap="round"/>')
        out.append(f'<ellipse cx="{x}" cy="{y+1.5}" rx="3.4" ry="2" fill="#c89a7a"/>')
        out.append(f'<circle cx="{x-2.4}" cy="{y-4}" r="0.7" fill="{INK}"/><circle cx="{x+2.4}" cy="{y-4}" r="0.7" fill="{INK}"/>')
    else:  # lion
        for k in range(14):
            a = k * 360 / 14
            out.append(f'<ellipse cx="{x}" cy="{y-10.5}" rx="2.2" ry="3.5" fill="#b0602a" transform="rotate({a} {x} {y-4})"/>')
        out.append(f'<circle cx="{x}" cy="{y-4}" r="5.6" fill="#e0a050" stroke="{GOLD_DEEP}" stroke-width="0.4"/>')
        out.append(f'<circle cx="{x-2}" cy="{y-5}" r="0.7" fill="{INK}"/><circle cx="{x+2}" cy="{y-5}" r="0.7" fill="{INK}"/>')
        out.append(f'<path d="M{x-1.4},{y-2} L{x+1.4},{y-2} L{x},{y-0.6}Z" fill="{INK}"/>')
    return "".join(out)


def scene():
    out = [sky("#0e1a4a", "#2a3a8a", "#5a4a9a", 18, 342)]
    out.append(starfield(91, 20, 20, 260, 330, 50, big=2))
    for x, y, w, s in ((20, 150, 60, 1), (200, 230, 70, 2), (30, 250, 50, 3), (196, 130, 64, 4)):
        out.append(cloud(x, y, w, 9, linear([(0, "#6a7ac0"), (1, "#2a3a80")]), GOLD, 0.6, s))
    out.append(wheel(140, 186, 64))
    out.append(serpent())
    out.append(anubis(208, 222))
    out.append(sphinx(134, 106))
    out.append(creature(46, 60, "angel", 1))
    out.append(creature(234, 60, "eagle", -1))
    out.append(creature(46, 296, "bull", 1))
    out.append(creature(234, 296, "lion", -1))
    return "".join(out)
