"""Writers for the two container formats Pillow cannot produce the way we need.

* 32-bit BMP with a BITMAPV5HEADER and BI_BITFIELDS masks, so that readers
  (Qt among them) keep the alpha channel.  Qt's own BMP writer drops alpha.
* Windows ICO with 32-bit BGRA DIB entries (plus the AND mask) for the
  sizes below 256 and a PNG entry for 256, the layout Windows itself uses.
"""

import io
import struct

import numpy as np
from PIL import Image

BI_BITFIELDS = 3
LCS_SRGB = 0x73524742  # 'sRGB'
LCS_GM_IMAGES = 4
V5_HEADER_SIZE = 124
FILE_HEADER_SIZE = 14


def _straight_rgba(img):
    """Return an HxWx4 uint8 array, straight (non-premultiplied) alpha."""
    arr = np.asarray(img.convert("RGBA"), dtype=np.uint8).copy()
    # Fully transparent pixels carry no colour: zero them so the surround is
    # clean whatever a reader does with it.
    arr[arr[..., 3] == 0] = 0
    return arr


def bmp_v5_bytes(img):
    arr = _straight_rgba(img)
    h, w = arr.shape[:2]
    # Rows bottom-up, pixels stored B, G, R, A (little-endian 0xAARRGGBB).
    bgra = arr[::-1, :, [2, 1, 0, 3]]
    pixels = bgra.tobytes()
    image_size = len(pixels)  # 32 bpp rows are always 4-byte aligned
    offset = FILE_HEADER_SIZE + V5_HEADER_SIZE
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    info = struct.pack(
        "<IiiHHIIiiII",
        V5_HEADER_SIZE,
        w,
        h,  # positive height: bottom-up
        1,  # planes
        32,  # bit count
        BI_BITFIELDS,
        image_size,
        2835,  # 72 dpi in pixels per metre
        2835,
        0,
        0,
    )
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    colour_space = struct.pack("<I", LCS_SRGB)
    endpoints = b"\0" * 36  # CIEXYZTRIPLE, unused for sRGB
    gamma = struct.pack("<III", 0, 0, 0)
    tail = struct.pack("<IIII", LCS_GM_IMAGES, 0, 0, 0)  # intent, profile data/size, reserved
    header = info + masks + colour_space + endpoints + gamma + tail
    assert len(header) == V5_HEADER_SIZE, len(header)
    return file_header + header + pixels


def write_bmp_v5(img, path):
    with open(path, "wb") as f:
        f.write(bmp_v5_bytes(img))


def read_bmp_v5(path):
    """Minimal reader for the files written above (used by the checks)."""
    data = open(path, "rb").read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    if magic != b"BM" or size != len(data):
        raise ValueError("not a BMP or wrong size field")
    hsize, w, h, planes, bpp, comp = struct.unpack_from("<IiiHHI", data, 14)
    masks = struct.unpack_from("<IIII", data, 14 + 40)
    info = dict(header_size=hsize, width=w, height=h, planes=planes, bpp=bpp,
                compression=comp, masks=masks, offset=offset)
    raw = np.frombuffer(data, dtype=np.uint8, offset=offset, count=abs(w * h) * 4)
    bgra = raw.reshape(abs(h), w, 4)
    if h > 0:
        bgra = bgra[::-1]
    rgba = bgra[..., [2, 1, 0, 3]]
    return info, Image.fromarray(np.ascontiguousarray(rgba), "RGBA")


def _dib_entry(img):
    arr = _straight_rgba(img)
    h, w = arr.shape[:2]
    bgra = arr[::-1, :, [2, 1, 0, 3]].tobytes()
    # AND mask: 1 bit per pixel, rows padded to 32 bits, 1 = transparent.
    row_bytes = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = (arr[y, :, 3] == 0).astype(np.uint8)
        packed = np.packbits(bits).tobytes()
        mask += packed + b"\0" * (row_bytes - len(packed))
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0,
                         len(bgra) + len(mask), 0, 0, 0, 0)
    return header + bgra + bytes(mask)


def ico_bytes(images):
    """images: list of square RGBA PIL images, one per size."""
    entries = []
    for img in sorted(images, key=lambda im: im.size[0]):
        w, h = img.size
        if w >= 256:
            buf = io.BytesIO()
            img.convert("RGBA").save(buf, "PNG", optimize=True)
            payload = buf.getvalue()
        else:
            payload = _dib_entry(img)
        entries.append((w, h, payload))
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for w, h, payload in entries:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32,
                           len(payload), offset)
        offset += len(payload)
    for _, _, payload in entries:
        out += payload
    return bytes(out)


def write_ico(images, path):
    with open(path, "wb") as f:
        f.write(ico_bytes(images))
