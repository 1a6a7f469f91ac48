#!/usr/bin/python3
"""Write the 22 card SVGs: the shared template wrapped around each scene.

usage: deck.py OUT_DIR [INDEX ...]
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import lib  # noqa: E402
import template  # noqa: E402

# picture index -> (numeral, title, scene file)
CARDS = [
    ("I", "МАГ", "00_magician"),
    ("II", "ВЕРХОВНАЯ ЖРИЦА", "01_high_priestess"),
    ("III", "ИМПЕРАТРИЦА", "02_empress"),
    ("IV", "ИМПЕРАТОР", "03_emperor"),
    ("V", "ЖРЕЦ", "04_faith"),
    ("VI", "ВЛЮБЛЁННЫЕ", "05_lovers"),
    ("VII", "КОЛЕСНИЦА", "06_chariot"),
    ("VIII", "СПРАВЕДЛИВОСТЬ", "07_justice"),
    ("IX", "ОТШЕЛЬНИК", "08_hermit"),
    ("X", "КОЛЕСО ФОРТУНЫ", "09_wheel"),
    ("XI", "СИЛА", "10_strength"),
    ("XII", "ПОВЕШЕННЫЙ", "11_hanged_man"),
    ("XIII", "СМЕРТЬ", "12_death"),
    ("XIV", "УМЕРЕННОСТЬ", "13_temperance"),
    ("XV", "ДЬЯВОЛ", "14_devil"),
    ("XVI", "БАШНЯ", "15_tower"),
    ("XVII", "ЗВЕЗДА", "16_star"),
    ("XVIII", "ЛУНА", "17_moon"),
    ("XIX", "СОЛНЦЕ", "18_sun"),
    ("XX", "СУД", "19_judgement"),
    ("XXI", "МИР", "20_world"),
    ("0", "ДУРАК", "21_fool"),
]


def load_scene(name):
    path = os.path.join(HERE, "scenes", name + ".py")
    module_spec = importlib.util.spec_from_file_location("scene_" + name, path)
    mod = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(mod)
    return mod


def card_svg(index):
    numeral, title, name = CARDS[index]
    lib.reset()
    scene = load_scene(name).scene()
    return template.compose(scene, numeral, title, seed=11 + index)


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    which = [int(a) for a in argv[2:]] or range(len(CARDS))
    for i in which:
        svg = card_svg(i)
        with open(os.path.join(out, f"{i:02d}.svg"), "w", encoding="utf-8") as fh:
            fh.write(svg)


if __name__ == "__main__":
    main(sys.argv)
