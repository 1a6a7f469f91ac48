"""Shared helpers: SVG rendering through rsvg-convert and simple compositing."""

import io
import os
import subprocess

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)                      # tools/art/icons
SVG_DIR = os.path.join(ROOT, "svg")
BUILD = os.path.join(ROOT, "build")
REPO = os.path.abspath(os.path.join(ROOT, "..", "..", ".."))


def svg_path(name):
    return os.path.join(SVG_DIR, name)


def render_svg(path, width, height=None):
    """Render an SVG file to an RGBA PIL image of the given pixel size."""
    if height is None:
        height = width
    cmd = ["rsvg-convert", "--format=png", "--width", str(width),
           "--height", str(height), path]
    png = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    img = Image.open(io.BytesIO(png))
    img.load()
    return img.convert("RGBA")


def to_float(img):
    return np.asarray(img, dtype=np.float32) / 255.0


def from_float(arr, mode=None):
    arr = np.clip(arr * 255.0 + 0.5, 0, 255).astype(np.uint8)
    return Image.fromarray(arr, mode) if mode else Image.fromarray(arr)


def on_background(img, rgb):
    """Composite an RGBA image over a flat colour, returning RGB."""
    bg = Image.new("RGBA", img.size, tuple(rgb) + (255,))
    return Image.alpha_composite(bg, img).convert("RGB")


def ensure_dir(path):
    os.makedirs(path, exist_ok=True)
    return path


def out_path(*parts):
    path = os.path.join(REPO, *parts)
    ensure_dir(os.path.dirname(path))
    return path
