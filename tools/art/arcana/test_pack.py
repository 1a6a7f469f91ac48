#!/usr/bin/python3
"""Checks of the arcana.li packer: layout, byte order, and refusal of bad renders.

run: /usr/bin/python3 test_pack.py
"""

import os
import struct
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pack  # noqa: E402

W, H = pack.WIDTH, pack.HEIGHT


def card(rgb=(10, 20, 30)):
    a = np.zeros((H, W, 4), np.uint8)
    a[..., :3] = rgb
    a[..., 3] = 255
    return a


class LoadCardTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def save(self, im):
        path = os.path.join(self.dir.name, "c.png")
        im.save(path)
        return path

    def test_accepts_opaque_renders(self):
        rows = [
            ("RGBA, alpha 255", Image.fromarray(card((1, 2, 3)), "RGBA")),
            ("RGB without alpha", Image.new("RGB", (W, H), (1, 2, 3))),
        ]
        for name, im in rows:
            with self.subTest(name):
                a = pack.load_card(self.save(im))
                self.assertEqual(a.shape, (H, W, 4))
                self.assertEqual(tuple(a[7, 9]), (1, 2, 3, 255))

    def test_refuses_bad_renders(self):
        translucent = card()
        translucent[359, 279, 3] = 254
        rows = [
            ("too narrow", Image.new("RGBA", (W - 1, H), (0, 0, 0, 255)), "expected 280x360"),
            ("too tall", Image.new("RGBA", (W, H + 1), (0, 0, 0, 255)), "expected 280x360"),
            ("one translucent pixel", Image.fromarray(translucent, "RGBA"), "1 pixels are not fully opaque"),
            ("grey scale", Image.new("L", (W, H), 0), "colour mode L"),
            ("palette", Image.new("P", (W, H), 0), "colour mode P"),
        ]
        for name, im, msg in rows:
            with self.subTest(name):
                with self.assertRaises(pack.PackError) as cm:
                    pack.load_card(self.save(im))
                self.assertIn(msg, str(cm.exception))

    def test_refuses_unreadable_file(self):
        path = os.path.join(self.dir.name, "broken.png")
        with open(path, "wb") as fh:
            fh.write(b"not a png")
        with self.assertRaises(pack.PackError):
            pack.load_card(path)


class PackTest(unittest.TestCase):
    def test_layout_and_byte_order(self):
        cards = [card((i, 100, 200)) for i in range(pack.COUNT)]
        cards[3][0, 0, :3] = (11, 22, 33)      # first pixel of picture 3
        cards[21][H - 1, W - 1, :3] = (44, 55, 66)  # last pixel of the file
        cards[5][1, 0, :3] = (77, 88, 99)      # second row, so rows run top down
        data = pack.pack(cards)
        self.assertEqual(len(data), 8870414)
        self.assertEqual(data[:2], b"Li")
        self.assertEqual(struct.unpack("<iii", data[2:14]), (22, 280, 360))
        size = W * H * 4

        def px(i, row, col):
            o = 14 + i * size + (row * W + col) * 4
            return tuple(data[o:o + 4])

        self.assertEqual(px(3, 0, 0), (33, 22, 11, 255))
        self.assertEqual(px(21, H - 1, W - 1), (66, 55, 44, 255))
        self.assertEqual(px(5, 1, 0), (99, 88, 77, 255))
        self.assertEqual(px(9, 100, 100), (200, 100, 9, 255))

    def test_refuses_wrong_count_or_shape(self):
        rows = [
            ("21 pictures", [card()] * 21),
            ("23 pictures", [card()] * 23),
            ("one picture transposed", [card()] * 21 + [np.zeros((W, H, 4), np.uint8)]),
        ]
        for name, cards in rows:
            with self.subTest(name):
                with self.assertRaises(pack.PackError):
                    pack.pack(cards)


class ManifestTest(unittest.TestCase):
    def test_one_line_per_picture_with_its_checksum(self):
        import hashlib
        cards = [card((i, 0, 0)) for i in range(pack.COUNT)]
        data = pack.pack(cards)
        deck = [(str(i), f"TITLE {i}", f"{i:02d}_scene") for i in range(pack.COUNT)]
        lines = pack.manifest(data, deck).splitlines()
        self.assertEqual(len(lines), pack.COUNT)
        size = W * H * 4
        for i, line in enumerate(lines):
            index, numeral, title, sha1 = line.split("\t")
            self.assertEqual((index, numeral, title), (str(i), str(i), f"TITLE {i}"))
            self.assertEqual(sha1, hashlib.sha1(data[14 + i * size:14 + (i + 1) * size]).hexdigest())
        self.assertNotEqual(lines[0].split("\t")[3], lines[1].split("\t")[3])

    def test_refuses_a_deck_of_another_size(self):
        data = pack.pack([card() for _ in range(pack.COUNT)])
        with self.assertRaises(pack.PackError):
            pack.manifest(data, [("0", "X", "x")])


if __name__ == "__main__":
    unittest.main()
