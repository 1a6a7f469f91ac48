"""XII. The Hanged Man: hanging head down by one foot from a living tau-shaped
tree, the other leg crossed behind, hands behind his back, a radiant halo
around his calm face."""
import random

from lib import *


def tree():
    out = []
    wood = linear([(0, "#8a5a3a"), (0.5, "#5a3620"), (1, "#2e1a10")], 0, 0, 1, 0)
    wood_h = linear([(0, "#9a6a4a"), (1, "#3a2214")])
    out.append(shape("M133,330 L135,70 L145,70 L147,330Z", wood, GOLD_DARK, 0.5))
    out.append(shape("M66,62 C100,58 180,58 214,62 L214,74 C180,70 100,70 66,74Z", wood_h, GOLD_DARK, 0.5))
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
    out.append(limb("M147,196 L164,232 L136,240", 8, red, GOLD_DARK, 0.5))
    out.append(foot(136, 244, 1.3, -1, GOLD, GOLD_DEEP))
    # straight leg
    out.append(limb("M134,196 L134,268", 8.5, red, GOLD_DARK, 0.5))
    out.append(shape("M129,268 L139,268 L141,278 L127,278Z", gold_v(), GOLD_DEEP, 0.4))
    # arms folded behind: only the elbows show
    out.append(limb("M124,134 L114,158 L132,172", 7, tunic, GOLD_DARK, 0.5))
    out.append(limb("M156,134 L166,158 L148,172", 7, tunic, GOLD_DARK, 0.5))
    # tunic
    out.append(shape("M124,130 C132,126 148,126 156,130 L160,170 L164,204 C150,208 130,208 116,204 L120,170Z", tunic, GOLD_DARK, 0.6))
    out.append(f'<rect x="118" y="168" width="44" height="4" fill="{gold_v()}"/>')
    out.append(folds("M126,176 L122,202 M140,176 L140,206 M154,176 L158,202", "#bcd4ff", 0.5, 0.5))
    for k in range(6):
        out.append(f'<circle cx="140" cy="{136 + k*5.5}" r="1" fill="{GOLD_LIGHT}"/>')
    # head and halo
    out.append(halo(hx, hy, 16, GOLD_LIGHT, 1.0))
    out.append(glow(hx, hy, 26, "#fff2b0", 0.6))
    out.append(rays(hx, hy, 14, 30, 24, GOLD_LIGHT, 0.55, 2.5))
    out.append(hair_back(hx, hy, hh, "bob", HAIR_BLOND))
    out.append(neck(hx, hy, hh))
    out.append(face(hx, hy, hh, "front", "closed"))
    out.append(hair_front(hx, hy, hh, "part", HAIR_BLOND))
    return f'<g transform="rotate(180 140 176)">' + "".join(out) + "</g>"


def scene():
    out = [sky("#0c0f30", "#283066", "#3e3a7a", 18, 342)]
    out.append(starfield(121, 20, 20, 260, 330, 60, big=2))
    out.append(glow(140, 236, 80, "#f8d890", 0.3))
    out.append(f'<path d="M18,322 C80,312 200,312 262,322 L262,342 L18,342Z" fill="{linear([(0, "#2e4a3a"), (1, "#0e1a16")])}"/>')
    out.append(tree())
    out.append(figure())
    # the rope at his ankle
    out.append(f'<path d="M146,74 L146,84" stroke="#d8c8a0" stroke-width="1.6"/>')
    out.append(f'<rect x="140" y="80" width="12" height="3" rx="1" fill="#d8c8a0" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    return "".join(out)
