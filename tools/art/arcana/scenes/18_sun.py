"""18_sun (first sketch)."""
from lib import *


def scene():
    out = [sky(NIGHT1, VIOLET, ROSE)]
    out.append(starfield(19, 20, 30, 260, 200, 50))
    out.append(glow(140, 170, 70, GOLD_LIGHT, 0.5))
    out.append(f'<path d="{star_path(140, 170, 40, 16, 3)}" fill="{gold_v()}" stroke="{GOLD_DEEP}" stroke-width="0.6"/>')
    out.append(mountains(300, [(40, 40), (110, 60), (190, 45), (250, 55)], STONE_DARK, line=GOLD, snow=IVORY))
    return "".join(out)
