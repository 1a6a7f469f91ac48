#!/usr/bin/python3
"""Checks the built pictures against what the program expects of them.

    check_outputs.py IMAGES_DIR

Exits non-zero and names every failed check.  Run by build.sh after a build.
"""

import sys
from pathlib import Path

import numpy as np
from PIL import Image

LUMA = np.array([0.2126, 0.7152, 0.0722])


def jpeg_frame_header(data):
    """(marker, precision, height, width, components) of the first SOF segment."""
    i = 2
    while i + 4 <= len(data):
        if data[i] != 0xFF:
            return None
        marker = data[i + 1]
        length = int.from_bytes(data[i + 2:i + 4], "big")
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            seg = data[i + 4:i + 2 + length]
            return marker, seg[0], int.from_bytes(seg[1:3], "big"), int.from_bytes(seg[3:5], "big"), seg[5]
        i += 2 + length
    return None


def check_background(path):
    errs = []
    data = path.read_bytes()
    sof = jpeg_frame_header(data)
    if sof is None:
        return ["no JPEG frame header"]
    marker, precision, h, w, comps = sof
    if marker != 0xC0:
        errs.append(f"not a baseline JPEG (SOF marker 0x{marker:02X})")
    if (w, h) != (3840, 2160):
        errs.append(f"size {w}×{h}, want 3840×2160")
    if precision != 8 or comps != 3:
        errs.append(f"{comps} components of {precision} bits, want 3 of 8")
    if Image.open(path).mode != "RGB":
        errs.append("not decoded as RGB")
    if len(data) > 4 * 1024 * 1024:
        errs.append(f"{len(data)} bytes, more than 4 MiB")
    img = np.asarray(Image.open(path).convert("RGB"), dtype=np.float64)
    if np.percentile(img.mean(axis=2), 10) > 6:
        errs.append("the empty sky is not black")
    return errs


FRAME_SHOWN = (584, 569)      # the interpretation window's picture box
FRAME_BAND_X, FRAME_BAND_Y = 22, 19


def check_frame(path):
    errs = []
    im = Image.open(path)
    if im.size != (600, 500) or im.mode != "RGBA":
        return [f"{im.size} {im.mode}, want (600, 500) RGBA"]
    a = np.asarray(im)[..., 3]
    band = np.ones(a.shape, bool)
    band[FRAME_BAND_Y:-FRAME_BAND_Y, FRAME_BAND_X:-FRAME_BAND_X] = False
    if a[~band].max() != 0:
        errs.append("inside of the frame is not fully transparent")
    if a[band].min() != 255:
        errs.append(f"the {FRAME_BAND_X} × {FRAME_BAND_Y} px band is not fully opaque")
    # As the window shows it, the four sides are equally wide.
    shown = np.asarray(im.resize(FRAME_SHOWN, Image.BILINEAR), dtype=np.float64)[..., 3] / 255
    cy, cx = FRAME_SHOWN[1] // 2, FRAME_SHOWN[0] // 2
    widths = [shown[cy, :cx].sum(), shown[cy, cx:].sum(), shown[:cy, cx].sum(), shown[cy:, cx].sum()]
    if max(widths) - min(widths) > 0.5:
        errs.append("band uneven on screen: left, right, top, bottom "
                    + ", ".join(f"{w:.1f}" for w in widths) + " px")
    return errs


def check_frame_double(path):
    """frame@2x.png: twice the size, the band twice as wide, and the same
    drawing as frame.png once reduced."""
    im = Image.open(path)
    if im.size != (1200, 1000) or im.mode != "RGBA":
        return [f"{im.size} {im.mode}, want (1200, 1000) RGBA"]
    errs = []
    a = np.asarray(im)[..., 3]
    band = np.ones(a.shape, bool)
    band[2 * FRAME_BAND_Y:-2 * FRAME_BAND_Y, 2 * FRAME_BAND_X:-2 * FRAME_BAND_X] = False
    if a[~band].max() != 0 or a[band].min() != 255:
        errs.append("the band is not exactly twice frame.png's")
    single = np.asarray(Image.open(path.with_name("frame.png")).convert("RGBA"), dtype=np.float64)
    reduced = np.asarray(im.resize((600, 500), Image.BOX), dtype=np.float64)
    if np.abs(single - reduced)[..., :3].mean() > 4:
        errs.append("another drawing than frame.png")
    return errs


def check_spread(path):
    errs = []
    im = Image.open(path)
    if im.size != (1536, 1024) or im.mode != "RGBA":
        return [f"{im.size} {im.mode}, want (1536, 1024) RGBA"]
    rgb = np.asarray(im.convert("RGB"), dtype=np.float64) / 255.0
    # The right half carries the window's light-coloured controls.
    region = rgb[90:680, 740:1430] @ LUMA
    if region.mean() > 0.12:
        errs.append(f"controls area too bright (mean luma {region.mean():.3f})")
    spread = np.percentile(region, 99) - np.percentile(region, 1)
    if spread > 0.12:
        errs.append(f"controls area too busy (luma spread {spread:.3f})")
    left = rgb[:, :740] @ LUMA
    if left.std() < 2 * region.std():
        errs.append("the scene's interest is not on the left")
    return errs


CHECKS = [
    ("background.jpg", check_background),
    ("frame.png", check_frame),
    ("frame@2x.png", check_frame_double),
    ("spread_background.png", check_spread),
]


def main():
    folder = Path(sys.argv[1])
    failed = 0
    for name, check in CHECKS:
        path = folder / name
        errs = [f"missing {path}"] if not path.exists() else check(path)
        for e in errs:
            print(f"{name}: {e}")
        failed += bool(errs)
    print(f"{len(CHECKS) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
