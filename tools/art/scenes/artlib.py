"""Small numpy helpers shared by the scene generators: blur, resize, noise."""

import numpy as np
from PIL import Image


def _blur_axis(a, sigma, axis):
    """Gaussian blur along one axis via FFT, with mirrored edges."""
    if sigma <= 0:
        return a
    n = a.shape[axis]
    pad = min(int(3 * sigma) + 1, n - 1)
    idx = np.concatenate([np.arange(pad, 0, -1), np.arange(n), np.arange(n - 2, n - 2 - pad, -1)])
    ap = np.take(a, idx, axis=axis)
    m = ap.shape[axis]
    freq = np.fft.rfftfreq(m)
    kern = np.exp(-2.0 * (np.pi * sigma * freq) ** 2)
    shape = [1] * a.ndim
    shape[axis] = kern.size
    f = np.fft.rfft(ap, axis=axis) * kern.reshape(shape)
    out = np.fft.irfft(f, n=m, axis=axis)
    return np.take(out, np.arange(pad, pad + n), axis=axis).astype(np.float32)


def blur(a, sigma):
    """Gaussian blur of a 2-D or H×W×C float array (sigma in pixels).

    Wide blurs are done on a reduced copy and scaled back up; the result is
    smooth anyway, and this keeps 4K frames fast.
    """
    a = np.asarray(a, dtype=np.float32)
    if sigma <= 0:
        return a
    h, w = a.shape[:2]
    f = 1
    while sigma / (f * 2) >= 4 and min(h, w) // (f * 2) >= 32:
        f *= 2
    if f > 1:
        small = resize(a, max(1, w // f), max(1, h // f), Image.BOX)
        small = _blur_axis(_blur_axis(small, sigma / f, 0), sigma / f, 1)
        return resize(small, w, h, Image.BICUBIC)
    return _blur_axis(_blur_axis(a, sigma, 0), sigma, 1)


def resize(a, w, h, resample=Image.BICUBIC):
    """Resize a float array (H×W or H×W×C) with PIL's filters, per channel."""
    a = np.asarray(a, dtype=np.float32)
    if a.ndim == 2:
        return np.asarray(Image.fromarray(a, "F").resize((w, h), resample), dtype=np.float32)
    return np.stack([resize(a[..., c], w, h, resample) for c in range(a.shape[2])], axis=-1)


def value_noise(rng, cells_x, cells_y, w, h):
    """Smooth random field: a grid of cells_x × cells_y random values,
    bicubically interpolated to w × h.  Zero mean, roughly unit spread."""
    gx, gy = int(np.ceil(cells_x)) + 3, int(np.ceil(cells_y)) + 3
    grid = rng.standard_normal((gy, gx)).astype(np.float32)
    # Crop a sub-window of the interpolated grid so that cell edges do not
    # line up with the picture edges, and cells can be fractional.
    img = Image.fromarray(grid, "F")
    ox, oy = rng.uniform(1, 2), rng.uniform(1, 2)
    box = (ox, oy, ox + cells_x, oy + cells_y)
    out = img.resize((w, h), Image.BICUBIC, box=box)
    return np.asarray(out, dtype=np.float32)


def fbm(rng, base_cells_x, base_cells_y, w, h, octaves, gain=0.5, lacunarity=2.03):
    """Fractal sum of value-noise octaves, normalised to roughly unit spread."""
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    cx, cy = base_cells_x, base_cells_y
    for _ in range(octaves):
        total += amp * value_noise(rng, cx, cy, w, h)
        norm += amp * amp
        amp *= gain
        cx *= lacunarity
        cy *= lacunarity
    return total / np.sqrt(norm)


def sample(tex, x, y):
    """Bilinear lookup of a 2-D texture at fractional pixel positions (clamped)."""
    h, w = tex.shape
    x = np.clip(x, 0, w - 1.001)
    y = np.clip(y, 0, h - 1.001)
    x0 = np.floor(x).astype(np.int32)
    y0 = np.floor(y).astype(np.int32)
    fx = (x - x0).astype(np.float32)
    fy = (y - y0).astype(np.float32)
    a = tex[y0, x0]
    b = tex[y0, x0 + 1]
    c = tex[y0 + 1, x0]
    d = tex[y0 + 1, x0 + 1]
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def to_u8(a):
    return (np.clip(a, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8)
