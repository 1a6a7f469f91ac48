"""The Pythagorean square window's illustration (resources/images/square.jpg).

A numpy night sky (gradient, violet haze, stars) is laid under the hand-drawn
SVG (geometry, hills, the sage and his pyramid); then the picture gets a bloom
from its brightest parts, a vignette and fine grain, and is saved as a
progressive JPEG.

The Pythagorean square window stretches the picture into a 552 × 192 box
(numerology/fpifagor.ui, Image1).  So the scene is drawn at that box's
proportions (1107 × 385, square.svg) and only then resampled to the stored
770 × 385: on screen the circles are round and the sage is not squeezed.
square@2x.jpg (1540 × 770) is the same drawing for screens at 200 %.
"""

import os

import numpy as np
from PIL import Image, ImageFilter

import common

WIDTH, HEIGHT = 770, 385      # the file
SHOWN = (552, 192)            # the box the window stretches it over
COMPOSE_W = 1107              # drawn at the box's proportions: 385 × 552 / 192
SCALE = 2                      # drawn at twice the size, then reduced
SEED = 20240611


def value_noise(rng, w, h, cells):
    """Smooth noise: a random grid, `cells` cells across, enlarged bicubically."""
    cell = w / cells
    gw = cells + 4
    gh = int(np.ceil(h / cell)) + 4
    grid = rng.random((gh, gw), dtype=np.float32)
    big = Image.fromarray(grid, "F").resize((int(gw * cell), int(gh * cell)), Image.BICUBIC)
    off = int(cell * 1.5)
    return np.asarray(big, dtype=np.float32)[off:off + h, off:off + w]


def fbm(rng, w, h, base_cells, octaves, gain=0.5):
    """Sum of octaves, normalised to zero mean and unit spread."""
    total = np.zeros((h, w), np.float32)
    amp, cells = 1.0, base_cells
    for _ in range(octaves):
        total += amp * value_noise(rng, w, h, cells)
        amp *= gain
        cells *= 2
    return (total - total.mean()) / (total.std() + 1e-6)


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def sky(w, h, rng):
    y = np.linspace(0.0, 1.0, h, dtype=np.float32)[:, None]
    x = np.linspace(0.0, 1.0, w, dtype=np.float32)[None, :]
    top = np.array([0.018, 0.022, 0.070], np.float32)
    mid = np.array([0.055, 0.045, 0.150], np.float32)
    low = np.array([0.180, 0.090, 0.260], np.float32)
    t = y[..., None]
    rgb = np.where(t < 0.55, top + (mid - top) * (t / 0.55),
                   mid + (low - mid) * ((t - 0.55) / 0.45))
    rgb = np.broadcast_to(rgb, (h, w, 3)).copy()

    # Haze: only the large shapes are warped, fine detail stays crisp.
    warp_x = fbm(rng, w, h, 3, 2)
    warp_y = fbm(rng, w, h, 3, 2)
    big = fbm(rng, w, h, 5, 3)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    sx = np.clip(xx + warp_x * w * 0.06, 0, w - 1).astype(np.int32)
    sy = np.clip(yy + warp_y * h * 0.06, 0, h - 1).astype(np.int32)
    haze = big[sy, sx]
    fine = fbm(rng, w, h, 28, 3)
    # a milky band falling across the upper sky from left to right
    band_centre = 0.42 - 0.34 * x + 0.05 * np.sin(x * 5.0)
    band = np.exp(-((y - band_centre) / 0.13) ** 2)
    cloud = smoothstep(-0.4, 1.6, 0.8 * haze + 1.6 * band - 0.6) * (0.75 + 0.25 * fine)
    cloud += 0.25 * band * smoothstep(-1.0, 2.0, fine + haze)
    dust = smoothstep(0.4, 1.6, fbm(rng, w, h, 9, 3)) * band
    violet = np.array([0.36, 0.16, 0.56], np.float32)
    blue = np.array([0.10, 0.22, 0.56], np.float32)
    mix = np.clip(x * 1.3 - 0.15 + 0.2 * haze, 0, 1)[..., None]
    tint = violet * (1 - mix) + blue * mix
    rgb += cloud[..., None] * tint * 0.30
    rgb *= (1.0 - 0.55 * dust[..., None])

    # Stars: power-law brightness, denser in the band, a few with spikes.
    n = int(w * h / 700)
    px = rng.random(n) * w
    py = rng.random(n) * h * 0.9
    keep = rng.random(n) < 0.45 + 0.55 * np.exp(-((py / h - (0.42 - 0.34 * px / w)) / 0.13) ** 2)
    px, py = px[keep], py[keep]
    n = len(px)
    bright = np.minimum((rng.pareto(2.2, n) + 1.0) * 0.07, 1.6)
    warmth = rng.random(n)
    star = np.zeros((h, w, 3), np.float32)
    for sx_, sy_, b, wm in zip(px, py, bright, warmth):
        r = 1.2 * SCALE if b > 0.5 else 0.65 * SCALE
        x0, x1 = int(max(0, sx_ - 4 * r)), int(min(w, sx_ + 4 * r + 1))
        y0, y1 = int(max(0, sy_ - 4 * r)), int(min(h, sy_ + 4 * r + 1))
        gx = np.arange(x0, x1, dtype=np.float32)[None, :] - sx_
        gy = np.arange(y0, y1, dtype=np.float32)[:, None] - sy_
        g = np.exp(-(gx * gx + gy * gy) / (2 * r * r)) * b
        if b > 0.9:
            spike_len = 10 * SCALE * b
            xs0, xs1 = int(max(0, sx_ - spike_len)), int(min(w, sx_ + spike_len + 1))
            ys0, ys1 = int(max(0, sy_ - spike_len)), int(min(h, sy_ + spike_len + 1))
            line_x = np.arange(xs0, xs1, dtype=np.float32) - sx_
            line_y = np.arange(ys0, ys1, dtype=np.float32) - sy_
            iy, ix = int(round(sy_)), int(round(sx_))
            if 0 <= iy < h:
                star[iy, xs0:xs1] += (np.exp(-np.abs(line_x) / (3 * SCALE)) * b * 0.5)[:, None]
            if 0 <= ix < w:
                star[ys0:ys1, ix] += (np.exp(-np.abs(line_y) / (3 * SCALE)) * b * 0.5)[:, None]
        if wm < 0.3:
            colour = np.array([0.78, 0.86, 1.0], np.float32)
        else:
            colour = np.array([1.0, 0.92 + 0.08 * (1 - wm), 0.78 + 0.22 * (1 - wm)], np.float32)
        star[y0:y1, x0:x1] += g[..., None] * colour
    rgb += star
    return np.clip(rgb, 0, 1)


def bloom(rgb, threshold, radius, strength):
    """Glow from the bright warm light only (gold, not the silver beard)."""
    luma = rgb @ np.array([0.3, 0.55, 0.15], np.float32)
    warm = np.clip((rgb[..., 0] - rgb[..., 2]) * 2.2, 0, 1)
    weight = np.clip((luma - threshold) / (1 - threshold), 0, 1) * warm
    bright = rgb * weight[..., None]
    img = common.from_float(bright, "RGB")
    out = np.zeros_like(rgb)
    for r, k in ((radius, 0.6), (radius * 3, 0.4)):
        out += k * common.to_float(img.filter(ImageFilter.GaussianBlur(r)))
    return rgb + out * strength


def vignette(rgb):
    h, w = rgb.shape[:2]
    y = np.linspace(-1, 1, h, dtype=np.float32)[:, None]
    x = np.linspace(-1, 1, w, dtype=np.float32)[None, :]
    d = np.sqrt((x * 0.85) ** 2 + (y * 1.0) ** 2)
    v = 1.0 - 0.45 * np.clip(d - 0.45, 0, 1) ** 1.5
    return rgb * v[..., None]


def build():
    rng = np.random.default_rng(SEED)
    w, h = COMPOSE_W * SCALE, HEIGHT * SCALE
    base = sky(w, h, rng)
    art = common.render_svg(common.svg_path("square.svg"), w, h)
    a = common.to_float(art)
    rgb = base * (1 - a[..., 3:4]) + a[..., :3] * a[..., 3:4]
    rgb = bloom(rgb, 0.55, 6 * SCALE, 0.9)
    drawn = common.from_float(np.clip(rgb, 0, 1), "RGB")
    img = finish(drawn, 1, rng)
    # the same drawing at twice the size, for screens at 200 %
    doubled = finish(drawn, 2, rng)

    out = common.out_path("resources", "images", "square.jpg")
    img.save(out, "JPEG", quality=93, progressive=True, optimize=True, subsampling=0)
    doubled.save(common.out_path("resources", "images", "square@2x.jpg"),
                 "JPEG", quality=90, progressive=True, optimize=True, subsampling=0)
    build_dir = common.ensure_dir(os.path.join(common.BUILD, "square"))
    img.save(os.path.join(build_dir, "square.png"))
    img.resize(SHOWN, Image.LANCZOS).save(os.path.join(build_dir, "square_shown_552x192.png"))
    return out


def finish(drawn, k, rng):
    """The drawing reduced to k× the file's size, with vignette and grain."""
    img = drawn.resize((WIDTH * k, HEIGHT * k), Image.LANCZOS)
    rgb = vignette(common.to_float(img))
    grain = rng.normal(0.0, 1.0, (HEIGHT * k, WIDTH * k, 1)).astype(np.float32)
    rgb = rgb + grain * 0.02
    return common.from_float(np.clip(rgb, 0, 1), "RGB")


if __name__ == "__main__":
    print(build())
