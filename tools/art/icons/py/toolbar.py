"""Toolbar pictures: 64x64 32-bit BMPs with alpha, their 128x128 @2x variants
(NAME@2x.bmp, same format) that Qt picks on screens at 200 %, plus PNG copies
and a preview."""

import os

import numpy as np
from PIL import Image

import common
import imgio

NAMES = ["toolbar_arcanum", "toolbar_spread", "toolbar_square"]
SIZE = 64
HIGH_DPI = 2                 # the @2x variants: drawn from the same SVG at 128


def render(name, scale=1):
    return common.render_svg(common.svg_path(name + ".svg"), SIZE * scale)


def dark_strip(width, height):
    """A toolbar-like dark violet strip to judge the pictures against."""
    y = np.linspace(0.0, 1.0, height, dtype=np.float32)[:, None, None]
    top = np.array([0.13, 0.11, 0.22], np.float32)
    bottom = np.array([0.06, 0.05, 0.12], np.float32)
    rgb = top * (1 - y) + bottom * y
    rgb = np.broadcast_to(rgb, (height, width, 3))
    return common.from_float(np.ascontiguousarray(rgb), "RGB").convert("RGBA")


def preview(images, doubles, path):
    """Row 1: 100 % and the @2x variants; row 2: 400 % of the 64 px ones."""
    pad = 12
    n = len(images)
    small_w = n * SIZE + n * SIZE * HIGH_DPI + (2 * n + 1) * pad
    big = SIZE * 4
    big_w = n * big + (n + 1) * pad
    width = max(small_w, big_w)
    top = SIZE * HIGH_DPI
    height = pad + top + pad + big + pad
    strip = dark_strip(width, height)
    for i, img in enumerate(images):
        strip.alpha_composite(img, (pad + i * (SIZE + pad), pad))
        up = img.resize((big, big), Image.NEAREST)
        strip.alpha_composite(up, (pad + i * (big + pad), pad + top + pad))
    x0 = pad + n * (SIZE + pad)
    for i, img in enumerate(doubles):
        strip.alpha_composite(img, (x0 + i * (SIZE * HIGH_DPI + pad), pad))
    strip.convert("RGB").save(path)


def build():
    out_dir = common.ensure_dir(os.path.join(common.BUILD, "toolbar"))
    images, doubles = [], []
    for name in NAMES:
        img = render(name)
        images.append(img)
        imgio.write_bmp_v5(img, common.out_path("resources", "images", name + ".bmp"))
        img.save(os.path.join(out_dir, name + ".png"))
        big = render(name, HIGH_DPI)
        doubles.append(big)
        imgio.write_bmp_v5(big, common.out_path("resources", "images", name + "@2x.bmp"))
        big.save(os.path.join(out_dir, name + "@2x.png"))
    preview(images, doubles, os.path.join(out_dir, "preview.png"))
    return images


if __name__ == "__main__":
    build()
