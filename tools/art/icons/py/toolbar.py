"""Toolbar pictures: 64x64 32-bit BMPs with alpha, plus PNG copies and a preview."""

import os

import numpy as np
from PIL import Image

import common
import imgio

NAMES = ["toolbar_arcanum", "toolbar_spread", "toolbar_square"]
SIZE = 64


def render(name):
    img = common.render_svg(common.svg_path(name + ".svg"), SIZE)
    return img


def dark_strip(width, height):
    """A toolbar-like dark violet strip to judge the pictures against."""
    y = np.linspace(0.0, 1.0, height, dtype=np.float32)[:, None, None]
    top = np.array([0.13, 0.11, 0.22], np.float32)
    bottom = np.array([0.06, 0.05, 0.12], np.float32)
    rgb = top * (1 - y) + bottom * y
    rgb = np.broadcast_to(rgb, (height, width, 3))
    return common.from_float(np.ascontiguousarray(rgb), "RGB").convert("RGBA")


def preview(images, path):
    pad = 12
    n = len(images)
    small_w = n * SIZE + (n + 1) * pad
    big = SIZE * 4
    big_w = n * big + (n + 1) * pad
    width = max(small_w, big_w)
    height = pad + SIZE + pad + big + pad
    strip = dark_strip(width, height)
    for i, img in enumerate(images):
        strip.alpha_composite(img, (pad + i * (SIZE + pad), pad))
        up = img.resize((big, big), Image.NEAREST)
        strip.alpha_composite(up, (pad + i * (big + pad), pad + SIZE + pad))
    strip.convert("RGB").save(path)


def build():
    out_dir = common.ensure_dir(os.path.join(common.BUILD, "toolbar"))
    images = []
    for name in NAMES:
        img = render(name)
        images.append(img)
        imgio.write_bmp_v5(img, common.out_path("resources", "images", name + ".bmp"))
        img.save(os.path.join(out_dir, name + ".png"))
    preview(images, os.path.join(out_dir, "preview.png"))
    return images


if __name__ == "__main__":
    build()
