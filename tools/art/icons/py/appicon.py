"""Application icon: PNGs for the hicolor theme, the program's own PNG, the ICO
and the scalable SVG.

The full drawing (svg/app_icon.svg) serves 48 px and up; the small sizes use
svg/app_icon_small.svg (24-32 px) and svg/app_icon_16.svg, the same scene with
fewer, bolder shapes so that it stays legible.
"""

import os
import shutil

from PIL import Image

import common
import imgio

THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]
ICO_SIZES = [16, 32, 48, 64, 128, 256]
APP_ID = "ru.velimora.Velimora"
SMALL_LIMIT = 32


def source_for(size):
    if size <= 16:
        name = "app_icon_16.svg"
    elif size <= SMALL_LIMIT:
        name = "app_icon_small.svg"
    else:
        name = "app_icon.svg"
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
    imgio.write_ico([images[s] for s in ICO_SIZES],
                    common.out_path("resources", "icons", "velimora.ico"))
    shutil.copyfile(common.svg_path("app_icon.svg"),
                    common.out_path("dist", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg"))
    preview([images[s] for s in THEME_SIZES], os.path.join(out_dir, "preview.png"))
    return images


if __name__ == "__main__":
    build()
