#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets from the built-in texts and a
few hand-made cases (fuzz/corpus/<target>/). Run again after the texts
change: bash scripts/fuzz.sh --seeds
"""
import os
import re
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "resources", "texts")
CORPUS = os.path.join(HERE, "corpus")


def text(name):
    with open(os.path.join(TEXTS, name), encoding="utf-8") as fh:
        return fh.read()


def first_cards(store, cards):
    """The store cut after `cards` card blocks, ended as a store ends."""
    lines = text(store + ".txt").split("\n")
    markers = [i for i, l in enumerate(lines) if re.fullmatch(r"\[\d+\]", l)]
    cut = markers[cards] if cards < len(markers) else len(lines)
    return "\n".join(lines[:cut]) + "\n"


def write(target, name, data):
    os.makedirs(os.path.join(CORPUS, target), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(CORPUS, target, name), "wb") as fh:
        fh.write(data)


def main():
    for store in ("hight", "wands", "swords", "pentacles", "cups"):
        rules = ("hight", "wands", "swords", "pentacles", "cups").index(store)
        write("storeformat", f"{store}_one_card", bytes([rules]) + first_cards(store, 1).encode("utf-8"))
        write("assembly", f"{store}_card0_all", bytes([0xff, 0]) + first_cards(store, 2).encode("utf-8"))
        write("assembly", f"{store}_card1_some", bytes([0x25, 1]) + first_cards(store, 2).encode("utf-8"))
    sections = "".join(f"{m}\nТекст.\n \nЕщё.\n\n" for m in
                       ("[main]", "[pers]", "[deep]", "[prof]", "[fin]", "[me]", "[back]", "[other]", "[arh]"))
    write("storeformat", "tiny_suit", b"\x01" + ("[0]\n" + sections).encode("utf-8"))
    write("storeformat", "tiny_major", b"\x00" + ("[0]\n" + sections + "[1]\n" + sections + "[2]\n\n").encode("utf-8"))
    write("storeformat", "separators", b"\x04" + "[0]\n[main]\nраз\u2028два\u0085три\ufeff\n\n".encode("utf-8"))
    write("assembly", "no_empty_line", bytes([0xff, 0]) + b"[0]\n[main]\na\n[pers]\nb\n[arh]\nc")
    write("assembly", "marker_in_text", bytes([0x03, 0]) + b"[0]\n[main]\na\n[pers]\nb\n\n[1]\n")
    write("catalogue", "catalogue", text("catalogue.txt"))
    write("catalogue", "two_headers", "[HA]\nA\n\n[LA]\nB\nC\n")
    write("catalogue", "no_end", "[LA]\nA\nB")
    header = lambda magic, count, w, h: magic + struct.pack("<iii", count, w, h)
    write("pictureblock", "two_2x3", header(b"Li", 2, 2, 3) + bytes(range(48)))
    write("pictureblock", "short", header(b"Li", 2, 2, 3) + bytes(24))
    write("pictureblock", "huge_claim", header(b"Li", 1000, 4096, 4096) + bytes(16))
    write("pictureblock", "negative", header(b"Li", -1, 2, 3))
    date = lambda d, m, y: struct.pack("<iii", d, m, y)
    write("numbers", "1985", date(15, 3, 1985) + "кор пент".encode("utf-8"))
    write("numbers", "largest", date(29, 9, 2999) + b"")
    write("numbers", "outside", date(0, 13, 3001) + "Туз Жезлов".encode("utf-8"))
    write("numbers", "cells", date(5, 11, 1911) + text("square_cells.txt")[:3000].encode("utf-8"))


if __name__ == "__main__":
    main()
