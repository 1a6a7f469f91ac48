"""Checks the written files against what the program and the desktop expect.

Each row of checks() names a file and the function that examines it; a check
returns a list of problems (empty when the file is right).  Run on its own
(`python3 check.py`) or at the end of build.sh.
"""

import io
import os
import struct
import sys

import numpy as np
from PIL import Image

import common
import imgio

APP_ID = "ru.velimora.Velimora"


def _alpha_problems(rgba, name, edge_may_touch=False):
    """The surround must be transparent.  Tiny icons may use the full canvas,
    so for them only the corners and most of the edge must be clear."""
    a = np.asarray(rgba)[..., 3]
    problems = []
    border = np.concatenate([a[0], a[-1], a[:, 0], a[:, -1]])
    if edge_may_touch:
        corners = [a[0, 0], a[0, -1], a[-1, 0], a[-1, -1]]
        if max(corners) != 0 or (border == 0).mean() < 0.5:
            problems.append("%s: the surround is not transparent" % name)
    elif border.max() != 0:
        problems.append("%s: the border is not fully transparent" % name)
    if (a == 255).sum() < a.size * 0.2:
        problems.append("%s: too little opaque object" % name)
    soft = ((a > 0) & (a < 255)).sum()
    if soft == 0:
        problems.append("%s: edges are not anti-aliased" % name)
    return problems


def check_toolbar_bmp(path, size=64):
    name = os.path.basename(path)
    data = open(path, "rb").read()
    info, img = imgio.read_bmp_v5(path)
    problems = []
    expect = dict(width=size, height=size, bpp=32, compression=imgio.BI_BITFIELDS,
                  masks=(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000))
    for key, want in expect.items():
        if info[key] != want:
            problems.append("%s: %s is %r, expected %r" % (name, key, info[key], want))
    if info["header_size"] not in (108, 124):
        problems.append("%s: header is not V4/V5 (%d bytes)" % (name, info["header_size"]))
    if info["offset"] + size * size * 4 != len(data):
        problems.append("%s: pixel data size does not match" % name)
    # An independent reader must see the same pixels, alpha included.
    other = Image.open(io.BytesIO(data))
    other.load()
    if other.mode != "RGBA":
        problems.append("%s: Pillow reads it as %s, alpha lost" % (name, other.mode))
    elif not np.array_equal(np.asarray(other), np.asarray(img)):
        problems.append("%s: Pillow reads different pixels (row order?)" % name)
    src = os.path.join(common.BUILD, "toolbar", name[:-4] + ".png")
    if os.path.exists(src):
        ref = np.asarray(Image.open(src).convert("RGBA"))
        got = np.asarray(img)
        # colour is undefined where alpha is 0, so compare premultiplied
        pre = lambda x: x[..., :3].astype(int) * x[..., 3:4] // 255
        if not (np.array_equal(ref[..., 3], got[..., 3]) and np.array_equal(pre(ref), pre(got))):
            problems.append("%s: differs from its PNG copy" % name)
    return problems + _alpha_problems(img, name)


def check_toolbar_double(path):
    """NAME@2x.bmp: the same format at 128 x 128, the same drawing as NAME.bmp
    (its alpha reduced by half matches the 64 px one's) and its alpha kept."""
    name = os.path.basename(path)
    problems = check_toolbar_bmp(path, 128)
    single = path.replace("@2x.bmp", ".bmp")
    if not os.path.exists(single):
        return problems + ["%s: no %s beside it" % (name, os.path.basename(single))]
    _, big = imgio.read_bmp_v5(path)
    _, small = imgio.read_bmp_v5(single)
    a_big = np.asarray(big, dtype=np.float64)[..., 3].reshape(64, 2, 64, 2).mean(axis=(1, 3))
    a_small = np.asarray(small, dtype=np.float64)[..., 3]
    if np.abs(a_big - a_small).mean() > 6:
        problems.append("%s: its shape differs from %s" % (name, os.path.basename(single)))
    return problems


def check_png(size):
    def run(path):
        name = os.path.relpath(path, common.REPO)
        img = Image.open(path)
        problems = []
        if img.size != (size, size):
            problems.append("%s: size %r" % (name, img.size))
        if img.mode != "RGBA":
            problems.append("%s: mode %s, expected RGBA" % (name, img.mode))
            return problems
        return problems + _alpha_problems(img, name, edge_may_touch=size <= 32)
    return run


def check_ico(path):
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    problems = []
    if (reserved, kind) != (0, 1):
        return ["velimora.ico: not an icon file"]
    sizes = []
    for i in range(count):
        w, h, colours, _, planes, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        w, h = w or 256, h or 256
        sizes.append(w)
        if bpp != 32:
            problems.append("velimora.ico: %d px entry has %d bpp" % (w, bpp))
        if offset + length > len(data):
            problems.append("velimora.ico: %d px entry runs past the end" % w)
    if sorted(sizes) != [16, 24, 32, 48, 64, 128, 256]:
        problems.append("velimora.ico: sizes %r" % sizes)
    ico = Image.open(path)
    for s in sorted(set(sizes)):
        ico.size = (s, s)
        img = ico.convert("RGBA")
        if img.size != (s, s):
            problems.append("velimora.ico: %d px entry decodes as %r" % (s, img.size))
            continue
        ref_path = os.path.join(common.REPO, "dist", "icons", "hicolor", "%dx%d" % (s, s), "apps", APP_ID + ".png")
        ref = np.asarray(Image.open(ref_path).convert("RGBA")).astype(int)
        got = np.asarray(img).astype(int)
        if np.abs(ref[..., 3] - got[..., 3]).max() > 0:
            problems.append("velimora.ico: %d px entry alpha differs from the PNG" % s)
    return problems


def check_same_png(size):
    """A copy in resources/icons/ of the theme's SIZE px icon."""
    def run(path):
        name = os.path.relpath(path, common.REPO)
        ref_path = os.path.join(common.REPO, "dist", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
        got = np.asarray(Image.open(path).convert("RGBA"))
        ref = np.asarray(Image.open(ref_path).convert("RGBA"))
        if got.shape != ref.shape or not np.array_equal(got, ref):
            return ["%s: differs from the theme's %d px icon" % (name, size)]
        return check_png(size)(path)
    return run


def check_small_drawing(size):
    """16, 24, 32 and 48 px are drawings of their own on the pixel grid: crisp
    edges, and clearly not the 128 px picture reduced."""
    def run(path):
        name = os.path.relpath(path, common.REPO)
        img = np.asarray(Image.open(path).convert("RGBA"), dtype=np.float64)
        a = img[..., 3]
        problems = []
        visible = a > 0
        if (a[visible] == 255).mean() < 0.8:
            problems.append("%s: blurred edges (%.0f %% of the drawing fully opaque)" % (name, 100 * (a[visible] == 255).mean()))
        big = Image.open(os.path.join(common.REPO, "dist", "icons", "hicolor", "128x128", "apps", APP_ID + ".png"))
        reduced = np.asarray(big.convert("RGBA").resize((size, size), Image.LANCZOS), dtype=np.float64)
        if np.abs(reduced - img).mean() < 12:
            problems.append("%s: looks like the 128 px icon reduced" % name)
        return problems
    return run


def check_jpeg_double(path):
    """square@2x.jpg: twice square.jpg's size, the same drawing."""
    img = Image.open(path)
    problems = []
    if img.format != "JPEG" or img.mode != "RGB" or not img.info.get("progressive"):
        problems.append("square@2x.jpg: not a progressive RGB JPEG")
    if img.size != (1540, 770):
        return problems + ["square@2x.jpg: size %r" % (img.size,)]
    single = np.asarray(Image.open(os.path.join(os.path.dirname(path), "square.jpg")), dtype=np.float64)
    reduced = np.asarray(img.resize((770, 385), Image.BOX), dtype=np.float64)
    if np.abs(single - reduced).mean() > 6:
        problems.append("square@2x.jpg: another drawing than square.jpg")
    return problems


def check_svg(path):
    text = open(path, encoding="utf-8").read()
    problems = []
    for bad in ("xlink:href=\"http", "href=\"http", "<image", "@import"):
        if bad in text:
            problems.append("scalable icon: refers to an outside resource (%s)" % bad)
    img = common.render_svg(path, 64)
    return problems + _alpha_problems(img, "scalable icon")


def check_jpeg(path):
    img = Image.open(path)
    problems = []
    if img.format != "JPEG":
        problems.append("square.jpg: format %s" % img.format)
    if img.size != (770, 385):
        problems.append("square.jpg: size %r" % (img.size,))
    if img.mode != "RGB":
        problems.append("square.jpg: mode %s" % img.mode)
    if not img.info.get("progressive"):
        problems.append("square.jpg: not progressive")
    kb = os.path.getsize(path) / 1024
    if not 90 <= kb <= 210:
        problems.append("square.jpg: %.0f KB, outside the intended 100-200 KB" % kb)
    return problems


def checks():
    rows = []
    for name in ("toolbar_arcanum", "toolbar_spread", "toolbar_square"):
        rows.append((("resources", "images", name + ".bmp"), check_toolbar_bmp))
        rows.append((("resources", "images", name + "@2x.bmp"), check_toolbar_double))
    for size in (16, 24, 32, 48, 64, 128, 256):
        rows.append((("dist", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png"),
                     check_png(size)))
    for size in (16, 24, 32, 48):
        rows.append((("dist", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png"),
                     check_small_drawing(size)))
    rows.append((("resources", "icons", "velimora.png"), check_same_png(128)))
    rows.append((("resources", "icons", "velimora@2x.png"), check_same_png(256)))
    for size in (16, 24, 32, 48, 64):
        rows.append((("resources", "icons", "velimora_%d.png" % size), check_same_png(size)))
        double = 2 * size
        rows.append((("resources", "icons", "velimora_%d@2x.png" % size),
                     check_same_png(double) if double in (32, 48, 64, 128) else check_png(double)))
    rows.append((("resources", "icons", "velimora.ico"), check_ico))
    rows.append((("dist", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg"), check_svg))
    rows.append((("resources", "images", "square.jpg"), check_jpeg))
    rows.append((("resources", "images", "square@2x.jpg"), check_jpeg_double))
    return rows


def run():
    problems = []
    for parts, fn in checks():
        path = os.path.join(common.REPO, *parts)
        if not os.path.exists(path):
            problems.append("%s: missing" % os.path.join(*parts))
            continue
        problems += fn(path)
    return problems


if __name__ == "__main__":
    found = run()
    for p in found:
        print(p)
    sys.exit(1 if found else 0)
