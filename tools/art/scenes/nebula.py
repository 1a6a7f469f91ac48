#!/usr/bin/python3
"""Deep-space star field with nebula clouds: the main window background.

    nebula.py OUT.jpg            full 3840×2160 picture
    nebula.py --preview OUT.png  960×540 with the same seed, for iterating

Large cloud shapes come from a two-level domain warp computed on a fixed
working grid; the fine detail is laid over them unwarped, at output size.
"""

import argparse
import time

import numpy as np
from PIL import Image

from artlib import blur, fbm, resize, sample, smoothstep, to_u8

SEED = 20240917
CLOUD_SEED = SEED + 900
FULL = (3840, 2160)
PREVIEW = (960, 540)
WORK = (960, 540)          # grid of the large, warped shapes
TEX_PX = 360               # texture pixels per unit of height
MARGIN = 0.6               # texture margin around the picture, in units


def warp_textures(aspect):
    """Five smooth fBm fields over the picture plus a margin, each from its
    own seed so that tuning one leaves the others as they were."""
    tw = int((aspect + 2 * MARGIN) * TEX_PX)
    th = int((1 + 2 * MARGIN) * TEX_PX)
    span_x, span_y = aspect + 2 * MARGIN, 1 + 2 * MARGIN
    tex = []
    for i, (octaves, base) in enumerate(((3, 1.5), (3, 1.5), (4, 2.0), (4, 2.0), (4, 2.4))):
        rng = np.random.default_rng(CLOUD_SEED + i)
        tex.append(fbm(rng, base * span_x, base * span_y, tw, th, octaves, gain=0.52))
    return tex


def look(tex, x, y):
    return sample(tex, (x + MARGIN) * TEX_PX, (y + MARGIN) * TEX_PX)


def palette(t):
    """Nebula colour along the cloud band: red → pink → violet → blue."""
    stops = np.array([0.00, 0.22, 0.45, 0.66, 0.85, 1.00], np.float32)
    cols = np.array([
        [1.00, 0.22, 0.20],
        [1.00, 0.30, 0.55],
        [0.86, 0.32, 0.95],
        [0.52, 0.34, 1.00],
        [0.26, 0.42, 1.00],
        [0.18, 0.35, 0.95],
    ], np.float32)
    t = np.clip(t, 0, 1)
    out = np.empty(t.shape + (3,), np.float32)
    for c in range(3):
        out[..., c] = np.interp(t, stops, cols[:, c])
    return out


def cloud_field(aspect):
    """Large warped shapes on the working grid: density, colour parameter, dust."""
    ww, wh = WORK
    tex = warp_textures(aspect)
    ys, xs = np.mgrid[0:wh, 0:ww].astype(np.float32)
    x = (xs + 0.5) / wh
    y = (ys + 0.5) / wh

    # Level one and two of the warp.
    q1, q2 = look(tex[0], x, y), look(tex[1], x + 3.1, y - 1.7)
    x1, y1 = x + 0.20 * q1, y + 0.20 * q2
    r1, r2 = look(tex[2], x1, y1), look(tex[3], x1 - 2.3, y1 + 1.3)
    x2, y2 = x1 + 0.16 * r1, y1 + 0.16 * r2
    shape = look(tex[4], x2, y2)

    # The clouds follow a long curved band from the lower left to the upper right.
    u = x1 / aspect
    centre = 0.93 - 0.80 * u + 0.16 * np.sin(np.pi * u * 1.1 + 0.3)
    width = 0.20 + 0.10 * np.sin(np.pi * u * 2.0 + 1.0) ** 2
    d = (y1 - centre) / width
    band = np.exp(-0.5 * d * d)

    dens = smoothstep(-0.35, 1.25, shape + 1.35 * band - 0.85) * (0.25 + 0.75 * band)
    # A second, fainter bluish cloud high on the left.
    blob = np.exp(-(((x1 - 0.25) / 0.35) ** 2 + ((y1 - 0.12) / 0.20) ** 2))
    dens2 = smoothstep(-0.2, 1.4, shape + 1.1 * blob - 0.6) * blob * 0.55
    colour_t = np.clip(u + 0.10 * r1 + 0.05 * q2, 0, 1)

    # Dust lanes: thin dark ridges of a warped field, strongest inside the band.
    ridge = 1.0 - np.abs(look(tex[3], x1 * 1.1 + 0.4, y1 * 1.1 - 0.2))
    lanes = smoothstep(0.70, 0.97, ridge) * (0.2 + 0.8 * band)
    dark = smoothstep(0.25, 1.0, look(tex[2], x1 * 0.8 + 5, y1 * 0.8)) * band
    # Bright cores along the band.
    core = sum(a * np.exp(-(((x1 - cx) / rx) ** 2 + ((y1 - cy) / ry) ** 2))
               for a, cx, cy, rx, ry in ((1.0, 0.35, 0.80, 0.30, 0.18),
                                          (0.8, 0.95, 0.50, 0.25, 0.22),
                                          (0.7, 1.45, 0.30, 0.28, 0.20)))
    dens = dens * (0.55 + 0.9 * core)

    return dens, dens2, colour_t, lanes, dark, band


def stamp(img, cx, cy, sigma, colour, amp):
    """Add one Gaussian star to img (H×W×3) at subpixel centre."""
    h, w = img.shape[:2]
    r = int(np.ceil(4 * sigma)) + 1
    x0, x1 = max(0, int(cx) - r), min(w, int(cx) + r + 2)
    y0, y1 = max(0, int(cy) - r), min(h, int(cy) + r + 2)
    if x0 >= x1 or y0 >= y1:
        return
    gx = np.arange(x0, x1, dtype=np.float32) + 0.5 - cx
    gy = np.arange(y0, y1, dtype=np.float32) + 0.5 - cy
    g = np.exp(-0.5 * (gy[:, None] ** 2 + gx[None, :] ** 2) / (sigma * sigma))
    img[y0:y1, x0:x1] += (amp * g)[..., None] * colour


def spikes(img, cx, cy, length, colour, amp, scale):
    """Four thin diffraction spikes with an exponential fall-off."""
    h, w = img.shape[:2]
    L = int(length * 3)
    x0, x1 = max(0, int(cx) - L), min(w, int(cx) + L + 1)
    y0, y1 = max(0, int(cy) - L), min(h, int(cy) + L + 1)
    gx = np.arange(x0, x1, dtype=np.float32) + 0.5 - cx
    gy = np.arange(y0, y1, dtype=np.float32) + 0.5 - cy
    wid = 0.55 * scale + 0.35
    fall = lambda d: np.exp(-np.abs(d) / (0.35 * length)) * np.clip(1 - np.abs(d) / L, 0, 1) ** 2
    horiz = np.exp(-0.5 * (gy[:, None] / wid) ** 2) * fall(gx[None, :])
    vert = np.exp(-0.5 * (gx[None, :] / wid) ** 2) * fall(gy[:, None])
    img[y0:y1, x0:x1] += (amp * (horiz + vert))[..., None] * colour


STAR_COLOURS = np.array([
    [0.70, 0.80, 1.00],
    [0.85, 0.90, 1.00],
    [1.00, 1.00, 1.00],
    [1.00, 0.95, 0.85],
    [1.00, 0.86, 0.65],
    [1.00, 0.74, 0.50],
], np.float32)
STAR_WEIGHTS = np.array([0.12, 0.22, 0.28, 0.20, 0.12, 0.06])


def star_layer(rng, w, h, band_full):
    """Stars with a power-law brightness spread; denser along the cloud band."""
    scale = w / FULL[0]
    img = np.zeros((h, w, 3), np.float32)
    n = 20000
    # Positions in unit coordinates, so the preview shows the same sky.
    px = rng.random(n * 2)
    py = rng.random(n * 2)
    bi = band_full[(py * (h - 1)).astype(int), (px * (w - 1)).astype(int)]
    keep = rng.random(n * 2) < (0.35 + 0.65 * bi)
    px, py = px[keep][:n], py[keep][:n]
    n = px.size
    bright = (1.0 - rng.random(n)) ** (-1.0 / 1.45)          # Pareto, ≥ 1
    bright = np.minimum(bright, 400.0)
    cidx = rng.choice(len(STAR_COLOURS), size=n, p=STAR_WEIGHTS)
    order = np.argsort(bright)
    for i in order:
        b = bright[i]
        col = STAR_COLOURS[cidx[i]]
        cx, cy = px[i] * w, py[i] * h
        sigma = (0.55 + 0.28 * np.log(b)) * max(scale, 0.35) + 0.25
        amp = 0.22 * b ** 0.5
        if scale < 1:
            amp *= scale ** 0.5  # the preview packs the same stars into fewer pixels
        stamp(img, cx, cy, sigma, col, amp)
        if b > 6:
            stamp(img, cx, cy, sigma * 4.5, col, amp * 0.07)
    # A few of the brightest get diffraction spikes.
    top = order[-7:]
    for k, i in enumerate(top):
        b = bright[i]
        col = 0.5 * STAR_COLOURS[cidx[i]] + 0.5
        cx, cy = px[i] * w, py[i] * h
        length = (22 + 0.35 * b) * scale + 4
        spikes(img, cx, cy, length, col, 0.35 + 0.002 * b, scale)
        stamp(img, cx, cy, 14 * scale + 2, col, 0.10)
    return img


def render(w, h):
    t0 = time.time()
    aspect = w / h
    dens, dens2, colour_t, lanes, dark, band = cloud_field(aspect)

    # Up to output size.
    up = lambda a: resize(a, w, h)
    dens_f, dens2_f, t_f = up(dens), up(dens2), up(colour_t)
    lanes_f, dark_f, band_f = up(lanes), up(dark), up(band)

    # Fine, unwarped detail, in unit coordinates so the preview matches.
    fine_rng = np.random.default_rng(SEED + 1)
    fine = fbm(fine_rng, 6 * aspect, 6, w, h, 7, gain=0.56)
    fine2 = fbm(fine_rng, 30 * aspect, 30, w, h, 5, gain=0.6)
    billow = 1.0 - np.abs(fine)
    # Soft wisps: the ridges of the finer field, lifted a little.
    wisp = (1.0 - np.abs(fine2)) ** 2
    detail = np.clip(0.40 + 0.60 * billow + 0.10 * fine2, 0.0, 1.4)
    detail *= 0.88 + 0.22 * wisp

    d = dens_f * detail
    d = d * (0.6 + 0.4 * smoothstep(0.0, 0.6, dens_f))
    # Light falls on the clouds from the upper right: brighten the sides
    # of the billows that face it, darken the far sides a little.
    soft = blur(d, 0.004 * h)
    step = max(1, int(round(0.003 * h)))
    facing = soft - np.roll(np.roll(soft, -step, axis=0), step, axis=1)
    d = d * np.clip(1.0 - 2.5 * facing, 0.6, 1.4)
    d2 = dens2_f * np.clip(0.25 + 0.8 * billow + 0.15 * fine2, 0, 1.3) ** 1.3 * 1.25

    col = palette(t_f + 0.05 * fine)
    col2 = np.array([0.24, 0.42, 1.00], np.float32)
    # Thin outskirts of the clouds turn cold, violet-blue, against the warm
    # dense parts.
    fringe = (0.45 * (1.0 - smoothstep(0.04, 0.45, d)))[..., None]
    col = col * (1 - fringe) + np.array([0.40, 0.38, 1.00], np.float32) * fringe
    emis = d[..., None] * col * 1.6 + d2[..., None] * col2 * 0.9
    # Dense knots run hot, towards pink-white.
    emis += (np.clip(d - 0.55, 0, None) ** 2)[..., None] * np.array([1.0, 0.75, 0.95], np.float32) * 1.6

    # Dust lanes and dark clouds absorb, with a little fine structure.
    absorb = np.exp(-(2.2 * lanes_f * np.clip(0.3 + 0.9 * np.abs(fine), 0, 1.2) + 1.4 * dark_f * np.clip(0.4 + fine, 0, 1)))
    emis *= absorb[..., None]

    # Soft, wide glow around the clouds.
    glow = blur(emis, 0.04 * h) * 0.55 + blur(emis, 0.12 * h) * 0.35
    sky = emis + glow

    stars = star_layer(np.random.default_rng(SEED + 2), w, h, band_f)
    sky += stars * (0.35 + 0.65 * absorb)[..., None]

    # Tone curve: soft shoulder, true black stays black.
    out = 1.0 - np.exp(-1.15 * sky)
    out = out ** 0.92
    print(f"render {w}x{h}: {time.time() - t0:.1f}s")
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--preview", action="store_true")
    args = ap.parse_args()
    w, h = PREVIEW if args.preview else FULL
    img = Image.fromarray(to_u8(render(w, h)), "RGB")
    if args.out.lower().endswith((".jpg", ".jpeg")):
        img.save(args.out, "JPEG", quality=90, optimize=True, progressive=False, subsampling="4:2:0")
    else:
        img.save(args.out)


if __name__ == "__main__":
    main()
