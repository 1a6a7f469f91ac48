#!/usr/bin/python3
"""Finishing pass for the spread window background.

    spread_finish.py RENDER.png OUT.png

Takes the rsvg render of spread.svg and adds what SVG does poorly: the
additive glow of the candle flames and the moon, a warm bloom of the
brightest parts, a vignette and fine film grain.  The area where the
window's controls sit (right half) is kept dark and even.

The render has the proportions the spread window shows the picture in
(953 × 571, spread/fr1.ui); everything is finished at that shape, so that
glows stay round, and only then resampled to the stored 1536 × 1024, which
the window stretches back.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

from artlib import blur, resize, smoothstep, to_u8

SEED = 7331

HERE = os.path.dirname(os.path.abspath(__file__))
SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}"
FLAME_BODY = 32  # the flame's bright body stands this far above its wick


def light_sources(svg_path):
    """Flame centres with their glow strength, and the moon's centre, as
    spread.svg places them: each candle flame is a <use> of #flame with a
    data-glow strength, the moon the circle with id "moon"."""
    root = ET.parse(svg_path).getroot()
    flames = []
    for use in root.iter(SVG + "use"):
        if use.get(XLINK + "href") != "#flame":
            continue
        transform = use.get("transform", "")
        x, y = map(float, re.search(r"translate\(([-\d.]+)[ ,]+([-\d.]+)\)", transform).groups())
        scale = re.search(r"scale\(([-\d.]+)\)", transform)
        scale = float(scale.group(1)) if scale else 1.0
        flames.append((x, y - FLAME_BODY * scale, float(use.get("data-glow", "1"))))
    moon = next(c for c in root.iter(SVG + "circle") if c.get("id") == "moon")
    return flames, (float(moon.get("cx")), float(moon.get("cy")))


FLAMES, MOON = light_sources(os.path.join(HERE, "spread.svg"))
STORED = (1536, 1024)           # the file's size, kept for the program
SHOWN = (953, 571)              # the window's picture box it is stretched over
# Where the window's controls lie (stored image pixels); kept calm.
CONTROLS = (740, 90, 1430, 680)


def radial(w, h, cx, cy):
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    return np.hypot(xs - cx, ys - cy)


def finish(src):
    img = np.asarray(Image.open(src).convert("RGB"), dtype=np.float32) / 255.0
    h, w = img.shape[:2]
    if abs(w / h - SHOWN[0] / SHOWN[1]) > 0.002:
        sys.exit(f"spread_finish.py: render is {w}×{h}, not at the window's proportions {SHOWN[0]}:{SHOWN[1]}")
    lin = img ** 2.2

    warm = np.array([1.0, 0.62, 0.28], np.float32)
    hot = np.array([1.0, 0.86, 0.62], np.float32)
    light = np.zeros_like(lin)
    illum = np.zeros_like(lin)
    for cx, cy, k in FLAMES:
        r = radial(w, h, cx, cy)
        # Light thrown on everything near the candles: multiplies, so dark
        # stays dark and nothing turns hazy.
        illum += k * (0.45 * np.exp(-r / 170) + 0.2 * np.exp(-0.5 * (r / 60) ** 2))[..., None] * warm
        light += k * (0.50 * np.exp(-0.5 * (r / 11) ** 2))[..., None] * hot
        light += k * (0.07 * np.exp(-0.5 * (r / 40) ** 2))[..., None] * warm
        light += k * (0.012 * np.exp(-0.5 * (r / 120) ** 2))[..., None] * warm
        light += k * (0.004 * np.exp(-r / 260))[..., None] * warm
    r = radial(w, h, *MOON)
    light += (0.025 * np.exp(-0.5 * (r / 90) ** 2))[..., None] * np.array([0.55, 0.68, 1.0], np.float32)

    # A few motes of dust drifting in the candle light.
    rng = np.random.default_rng(SEED + 1)
    motes = np.zeros((h, w), np.float32)
    placed = 0
    while placed < 34:
        mx, my = rng.uniform(40, 700), rng.uniform(240, 760)
        d = min(np.hypot(mx - fx, my - fy) for fx, fy, _ in FLAMES)
        if d < 30 or rng.random() > np.exp(-d / 220):
            continue
        size = rng.uniform(0.6, 1.6)
        amp = rng.uniform(0.15, 0.6) * np.exp(-d / 300)
        x0, y0 = int(mx) - 6, int(my) - 6
        gy, gx = np.mgrid[y0:y0 + 13, x0:x0 + 13].astype(np.float32)
        motes[y0:y0 + 13, x0:x0 + 13] += amp * np.exp(-0.5 * ((gx - mx) ** 2 + (gy - my) ** 2) / size ** 2)
        placed += 1
    light += (motes + blur(motes, 3) * 3.0)[..., None] * hot

    # Bloom: the brightest parts of the render bleed softly.
    lum = lin @ np.array([0.2126, 0.7152, 0.0722], np.float32)
    bright = lin * smoothstep(0.35, 0.9, lum)[..., None]
    bloom = blur(bright, 5) * 0.35 + blur(bright, 20) * 0.2

    # The flames themselves are light sources, not lit surfaces.
    illum *= (1.0 - smoothstep(0.3, 0.8, lum))[..., None]
    out = lin * (1 + illum) + light + bloom
    # Soft shoulder above 0.8 only, scaling the whole colour so hues hold.
    peak = out.max(axis=2, keepdims=True)
    knee = 0.8
    squeezed = knee + (1 - knee) * (1 - np.exp(-(peak - knee) / (1 - knee)))
    out = np.where(peak > knee, out * squeezed / np.maximum(peak, 1e-6), out)
    out = np.clip(out, 0, 1) ** (1 / 2.2)

    # Vignette, lighter on the left where the scene is.
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    nx, ny = (xs - w * 0.42) / (w * 0.62), (ys - h * 0.5) / (h * 0.62)
    vig = 1.0 - 0.42 * smoothstep(0.35, 1.45, np.hypot(nx, ny))
    out *= vig[..., None]

    # Fine grain, mostly in the mid tones, the same on every run.
    rng = np.random.default_rng(SEED)
    grain = rng.standard_normal((h, w)).astype(np.float32)
    grain = 0.6 * grain + 0.4 * blur(grain, 0.8) * 2.0
    l2 = out.mean(axis=2)
    out += (grain * 0.006 * (0.35 + 0.65 * smoothstep(0.02, 0.3, l2)))[..., None]
    return np.clip(out, 0, 1)


def report(out):
    x0, y0, x1, y1 = CONTROLS
    region = out[y0:y1, x0:x1]
    lum = region @ np.array([0.2126, 0.7152, 0.0722], np.float32)
    print(f"controls area: mean luma {lum.mean():.3f}, max {lum.max():.3f}, "
          f"spread (p99-p1) {np.percentile(lum, 99) - np.percentile(lum, 1):.3f}")


def store(out):
    """From the window's proportions to the file's size."""
    return np.clip(resize(out, *STORED, Image.LANCZOS), 0, 1)


def main():
    out = store(finish(sys.argv[1]))
    report(out)
    rgba = np.dstack([to_u8(out), np.full(out.shape[:2], 255, np.uint8)])
    # Stored without compression: the window decodes it at every start, and
    # inflating 6 MB of pixels costs more than reading them.
    Image.fromarray(rgba, "RGBA").save(sys.argv[2], compress_level=0)


if __name__ == "__main__":
    main()
