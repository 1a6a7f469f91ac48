"""XII. The Hanged Man: hanging head down by one foot from a living tau-shaped
tree, the other leg crossed behind, hands behind his back, a radiant halo
around his calm face."""
import random

from lib import *


def tree():
    out = []
    wood = linear([(0, "#8a5a3a"), (0.5, "#5a3620"), (1, "#2e1a10")], 0, 0, 1, 0)
    wood_h = linear([(0, "#9a6a4a"), (1, "#3a2214")])
    trunk = "M131,330 C134,260 133,160 135,70 L145,70 C147,160 146,260 149,330Z"
    beam = "M66,62 C100,58 180,58 214,62 L214,74 C180,70 100,70 66,74Z"
    out.append(shape(trunk, wood, GOLD_DARK, 0.5))
    out.append(texture(trunk, 111, 130, 70, 150, 330, 80, "#e0b890", "#1a0c06", 0.35))
    out.append(rim_light(trunk, "#ffe0a0", "left", 2.2, 0.7))
    out.append(shape(beam, wood_h, GOLD_DARK, 0.5))
    out.append(texture(beam, 112, 66, 58, 214, 74, 60, "#e0b890", "#1a0c06", 0.35))
    out.append(rim_light(beam, "#cfe0ff", "top", 2, 0.8))
    out.append(f'<path d="M136,120 L136,300 M144,110 L144,310" stroke="#2e1a10" stroke-width="0.6" opacity="0.6"/>')
    rnd = random.Random(12)
    for x, y, r in ((66, 68, -90), (214, 68, 90), (100, 60, -30), (180, 60, 30), (120, 62, -20), (160, 62, 20), (84, 64, -60), (196, 64, 60), (136, 270, -60), (144, 290, 60)):
        for k in range(4):
            out.append(leaf(x + rnd.uniform(-3, 3), y + rnd.uniform(-2, 2), rnd.uniform(7, 10), 3, r + rnd.uniform(-30, 30), LEAF, GREEN_DARK))
    # roots spreading on the ground
    out.append(f'<path d="M133,328 C120,334 110,336 96,338 M147,328 C160,334 170,336 186,338" stroke="#3a2214" stroke-width="2.5" fill="none"/>')
    return "".join(out)


def figure():
    """Drawn upright, then turned head down."""
    out = []
    hx, hy, hh = 140, 116, 20
    tunic = cloth("#6a9ae8", "#2f5ab8", "#14286a")
    red = "#b8323e"
    # bent leg crossing behind
    out.append(taper([(147, 196), (156, 214), (164, 232), (150, 236), (136, 240)], [10, 9, 7.6, 7, 6.4], red, GOLD_DARK, 0.5, None, "left", "right", 0.35))
    out.append(foot(136, 244, 1.3, -1, GOLD, GOLD_DEEP))
    # straight leg
    out.append(taper([(134, 196), (134, 216), (134, 236), (134, 254), (134, 268)], [11, 9.6, 8, 7.4, 6.4], red, GOLD_DARK, 0.5, "#ffe0b0", "right", "left", 0.3))
    out.append(shape("M129,268 L139,268 L141,278 L127,278Z", gold_v(), GOLD_DEEP, 0.4))
    # arms folded behind: only the elbows show
    out.append(limb("M124,134 L114,158 L132,172", 7, tunic, GOLD_DARK, 0.5))
    out.append(limb("M156,134 L166,158 L148,172", 7, tunic, GOLD_DARK, 0.5))
    # tunic
    td = "M124,130 C132,126 148,126 156,130 L160,170 L164,204 C150,208 130,208 116,204 L120,170Z"
    out.append(shape(td, tunic, GOLD_DARK, 0.6))
    out.append(f'<rect x="118" y="168" width="44" height="4" fill="{gold_v()}"/>')
    out.append(drape("M126,176 L122,202 M140,176 L140,206 M154,176 L158,202 M132,136 C130,150 130,160 131,168 M148,136 C150,150 150,160 149,168", "#0a1440", "#cfe0ff", 1.8, 0.55))
    out.append(shade(td, "left", 0.3, "#0a1030", 0.5))
    out.append(rim_light(td, "#fff0c0", "bottom", 3, 0.8))
    for k in range(6):
        out.append(f'<circle cx="140" cy="{136 + k*5.5}" r="1" fill="{GOLD_LIGHT}"/>')
    # head and halo
    out.append(glow(hx, hy, 70, "#ffd890", 0.45))
    out.append(glow(hx, hy, 30, "#fff6d0", 0.8, core=0.3))
    out.append(light_beams(hx, hy, 30, 80, "#fff4d0", 0.3, seed=12, width=(2, 5)))
    out.append(rays(hx, hy, 15, 34, 24, GOLD_LIGHT, 0.6, 2.5))
    out.append(bloom(f'<circle cx="{hx}" cy="{hy}" r="16" fill="none" stroke="#fff4d0" stroke-width="1"/>', 1.4, 0.9))
    out.append(hair_back(hx, hy, hh, "bob", HAIR_BLOND))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "front", "closed"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND))
    return f'<g transform="rotate(180 140 176)">' + "".join(out) + "</g>"


def scene():
    out = [sky("#060a26", "#283070", "#7a5a9a", 18, 330, 0.5)]
    out.append(horizon_glow(322, "#e8a8a0", 0.45, 90))
    out.append(starfield(121, 20, 20, 260, 300, 60, big=2))
    out.append(glow(140, 236, 110, "#f8d890", 0.35))
    out.append(mountains(324, [(44, 34), (84, 22), (206, 30), (246, 40)], linear([(0, "#8a80c0"), (1, "#2a2a5a")]), GOLD, None, seed=12, spread=1.4, light="#f0c8c0", mist="#6a5a90"))
    gd = "M18,322 C80,312 200,312 262,322 L262,342 L18,342Z"
    out.append(ground(gd, "#3e5a48", "#0e1a16", 122, (18, 312, 262, 342), n=80, opacity=0.2, rim="#ffe0c0", rim_d="M18,322 C80,312 200,312 262,322"))
    out.append(tree())
    out.append(figure())
    # the rope at his ankle
    out.append(f'<path d="M146,74 L146,84" stroke="#d8c8a0" stroke-width="1.6"/>')
    out.append(f'<rect x="140" y="80" width="12" height="3" rx="1" fill="#d8c8a0" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    return "".join(out)
