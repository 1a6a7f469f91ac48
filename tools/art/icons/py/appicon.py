"""Application icon: PNGs for the hicolor theme, the program's own PNG, the ICO
and the scalable SVG.

The full drawing (svg/app_icon.svg) serves 64 px and up.  16, 24, 32 and 48
px each have their own drawing (svg/app_icon_16.svg … _48.svg): the same
scene with fewer, bolder shapes laid on that size's pixel grid, so that it
stays legible instead of turning into a muddy block.

The program's window icon is built from resources/icons/velimora_SIZE.png
(16 ... 64) and velimora.png (128).  Each has an @2x variant beside it, twice
the size, that Qt's @2x lookup adds on screens at 200 %: Qt then prefers @2x
pictures for every size, so without velimora_16@2x.png (the 32 px drawing) a
16 px icon at 200 % would be the 256 px picture reduced.
"""

import os
import shutil

from PIL import Image

import common
import imgio

THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]
ICO_SIZES = [16, 24, 32, 48, 64, 128, 256]
WINDOW_SIZES = [16, 24, 32, 48, 64]      # resources/icons/velimora_SIZE.png
APP_ID = "ru.velimora.Velimora"
SMALL_DRAWINGS = (16, 24, 32, 48)


def source_for(size):
    if size in SMALL_DRAWINGS:
        name = "app_icon_%d.svg" % size
    elif size > max(SMALL_DRAWINGS):
        name = "app_icon.svg"
    else:
        raise ValueError("no drawing for a %d px icon" % size)
    return common.svg_path(name)


def render(size):
    return common.render_svg(source_for(size), size)


def save_png(img, path):
    img.save(path, "PNG", optimize=True)


def preview(images, path):
    """All sizes side by side on a dark and a light strip, at 100 %."""
    pad = 10
    width = sum(img.size[0] for img in images) + pad * (len(images) + 1)
    height = 2 * (256 + 2 * pad)
    sheet = Image.new("RGBA", (width, height), (24, 20, 44, 255))
    sheet.paste(Image.new("RGBA", (width, height // 2), (226, 226, 232, 255)), (0, height // 2))
    x = pad
    for img in images:
        s = img.size[0]
        for row in range(2):
            y = row * (height // 2) + pad + (256 - s)
            sheet.alpha_composite(img, (x, y))
        x += s + pad
    sheet.convert("RGB").save(path)


def build():
    out_dir = common.ensure_dir(os.path.join(common.BUILD, "appicon"))
    images = {}
    for size in THEME_SIZES:
        img = render(size)
        images[size] = img
        dest = common.out_path("dist", "icons", "hicolor", "%dx%d" % (size, size),
                               "apps", APP_ID + ".png")
        save_png(img, dest)
    save_png(images[128], common.out_path("resources", "icons", "velimora.png"))
    save_png(images[256], common.out_path("resources", "icons", "velimora@2x.png"))
    for size in WINDOW_SIZES:
        save_png(images[size], common.out_path("resources", "icons", "velimora_%d.png" % size))
        double = images.get(2 * size) or render(2 * size)
        save_png(double, common.out_path("resources", "icons", "velimora_%d@2x.png" % size))
    imgio.write_ico([images[s] for s in ICO_SIZES],
                    common.out_path("resources", "icons", "velimora.ico"))
    shutil.copyfile(common.svg_path("app_icon.svg"),
                    common.out_path("dist", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg"))
    preview([images[s] for s in THEME_SIZES], os.path.join(out_dir, "preview.png"))
    return images


if __name__ == "__main__":
    build()
