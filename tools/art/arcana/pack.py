#!/usr/bin/python3
"""Pack the 22 rendered cards into arcana.li and draw a contact sheet.

arcana.li: b"Li", then little-endian int32 count, width, height, then every
picture top row first, each pixel as blue, green, red, alpha.

Beside it, arcana.manifest.tsv names what each picture shows, one line per
picture: index, numeral, title and the SHA-1 of its pixel bytes as packed.
The program's tests hold the built block against it.

usage: pack.py PNG_DIR OUT_FILE [CONTACT_SHEET]
"""

import hashlib
import os
import struct
import sys

import numpy as np
from PIL import Image

COUNT, WIDTH, HEIGHT = 22, 280, 360


class PackError(Exception):
    pass


def load_card(path):
    """Return the card as an (H, W, 4) uint8 RGBA array, or raise PackError."""
    try:
        im = Image.open(path)
        im.load()
    except (OSError, ValueError) as e:
        raise PackError(f"{path}: cannot read: {e}") from e
    if im.size != (WIDTH, HEIGHT):
        raise PackError(f"{path}: {im.size[0]}x{im.size[1]}, expected {WIDTH}x{HEIGHT}")
    if im.mode == "RGB":
        a = np.array(im, dtype=np.uint8)
        alpha = np.full(a.shape[:2] + (1,), 255, np.uint8)
        return np.concatenate([a, alpha], axis=2)
    if im.mode != "RGBA":
        raise PackError(f"{path}: colour mode {im.mode}, expected RGB or RGBA")
    a = np.array(im, dtype=np.uint8)
    if int(a[..., 3].min()) != 255:
        n = int((a[..., 3] != 255).sum())
        raise PackError(f"{path}: {n} pixels are not fully opaque")
    return a


def pack(cards):
    """Bytes of an arcana.li holding `cards` (list of RGBA arrays)."""
    if len(cards) != COUNT:
        raise PackError(f"{len(cards)} pictures, expected {COUNT}")
    parts = [b"Li", struct.pack("<iii", COUNT, WIDTH, HEIGHT)]
    for a in cards:
        if a.shape != (HEIGHT, WIDTH, 4) or a.dtype != np.uint8:
            raise PackError(f"picture of shape {a.shape}, expected {(HEIGHT, WIDTH, 4)}")
        parts.append(np.ascontiguousarray(a[..., [2, 1, 0, 3]]).tobytes())
    return b"".join(parts)


def manifest(data, cards):
    """Text of the manifest of a packed block; `cards` as deck.CARDS."""
    count, width, height = struct.unpack("<iii", data[2:14])
    if count != len(cards):
        raise PackError(f"{count} pictures packed, {len(cards)} in the deck")
    size = width * height * 4
    lines = []
    for i, (numeral, title, _scene) in enumerate(cards):
        pixels = data[14 + i * size:14 + (i + 1) * size]
        lines.append(f"{i}\t{numeral}\t{title}\t{hashlib.sha1(pixels).hexdigest()}\n")
    return "".join(lines)


def manifest_path(out):
    return os.path.join(os.path.dirname(out), "arcana.manifest.tsv")


def contact_sheet(cards, cols=6, gap=8):
    rows = (len(cards) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * WIDTH + (cols + 1) * gap, rows * HEIGHT + (rows + 1) * gap), (20, 20, 28))
    for i, a in enumerate(cards):
        r, c = divmod(i, cols)
        sheet.paste(Image.fromarray(a[..., :3]), (gap + c * (WIDTH + gap), gap + r * (HEIGHT + gap)))
    return sheet


def main(argv):
    if len(argv) not in (3, 4):
        raise SystemExit(__doc__)
    src, out = argv[1], argv[2]
    try:
        cards = [load_card(os.path.join(src, f"{i:02d}.png")) for i in range(COUNT)]
        data = pack(cards)
    except PackError as e:
        raise SystemExit(f"pack.py: {e}")
    import deck  # the titles; imported here so the tests need no scenes

    for path, content in ((out, data), (manifest_path(out), manifest(data, deck.CARDS).encode("utf-8"))):
        tmp = path + ".tmp"
        with open(tmp, "wb") as fh:
            fh.write(content)
        os.replace(tmp, path)
    if len(argv) == 4:
        contact_sheet(cards).save(argv[3])
    print(f"{out}: {len(data)} bytes")


if __name__ == "__main__":
    main(sys.argv)
