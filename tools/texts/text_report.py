#!/usr/bin/python3
"""Signals of the writing standard over the interpretation stores.

usage: text_report.py [STORE.txt ...]   (default: the five stores)

For each store, and for all of them together:
- names: how often the catalogue's names stand against the other
  tradition's (Чаши/Кубки, Монеты/Пентакли, Жрец/Иерофант, Дурак/Шут,
  Принцесса/Паж);
- «не X, а Y»: occurrences per 10,000 characters of shown text, by aspect;
- openings: sections of one aspect that open with the same three words in
  two cards (within a store and across the stores);
- seven-word runs: the share of runs of seven words that two or more cards
  share (one card's own repeats do not count).
Prints only; the thresholds the texts keep are in the store tests.
"""
import os
import re
import sys
from collections import defaultdict

from section_lengths import ASPECTS, sections, shown  # one reading of a store for both scripts

PROSE = ASPECTS[:7]
STORES = ["hight", "wands", "swords", "pentacles", "cups"]
NE_A = re.compile(r"(?<![а-яё])не\s+[^,.;:!?—]{1,40},\s+а\s", re.I)
NAMES = [
    ("Чаши", r"(?<![а-яё])чаш", "Кубки", r"(?<![а-яё])кубк"),
    ("Монеты", r"(?<![а-яё])монет", "Пентакли", r"(?<![а-яё])пентакл"),
    ("Жрец", r"(?<![а-яё])жрец|(?<![а-яё])жреца|(?<![а-яё])жрецу|(?<![а-яё])жрецом", "Иерофант", r"иерофант"),
    ("Дурак", r"(?<![а-яё])дурак", "Шут", r"(?<![а-яё])шут(?:а|у|ом|е)?(?![а-яё])"),
    ("Принцесса", r"(?<![а-яё])принцесс", "Паж", r"(?<![а-яё])паж(?![а-яё]*[ио]т)"),
]
HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "resources", "texts")


def words(text):
    return re.findall(r"[а-яёa-z0-9]+", text.lower().replace("ё", "е"))


def load(path):
    with open(path, encoding="utf-8") as fh:
        return fh.read().split("\n")[:-1]


def report(name, cards):
    """cards: {card: {aspect: [lines]}}; prints the figures of one body."""
    text = "\n".join(l for c in cards.values() for a in ASPECTS for l in c.get(a, []))
    low = text.lower()
    print(f"== {name}: {len(cards)} cards, {len(text):,} characters shown")
    parts = []
    for main, main_re, other, other_re in NAMES:
        m, o = len(re.findall(main_re, low)), len(re.findall(other_re, low))
        if m or o:
            parts.append(f"{main} {m} / {other} {o} ({100.0 * m / max(1, m + o):.0f} %)")
    print("   names: " + ("; ".join(parts) if parts else "none"))
    rates = []
    total_ne = total_len = 0
    for a in PROSE:
        t = "\n".join(l for c in cards.values() for l in c.get(a, []))
        n = len(NE_A.findall(t))
        total_ne, total_len = total_ne + n, total_len + len(t)
        rates.append(f"{a} {10000.0 * n / max(1, len(t)):.1f}")
    print(f"   «не X, а Y» per 10,000: all prose {10000.0 * total_ne / max(1, total_len):.1f}; " + ", ".join(rates))
    openings = defaultdict(list)
    for card, c in cards.items():
        for a in PROSE:
            if c.get(a):
                openings[(a, " ".join(words(c[a][0])[:3]))].append(card)
    repeated = {k: v for k, v in openings.items() if len(v) > 1}
    print(f"   repeated openings: {len(repeated)}")
    for (a, op), where in sorted(repeated.items()):
        print(f"      {a} «{op}…» in {', '.join(where)}")
    runs = defaultdict(set)
    per_card = 0
    for card, c in cards.items():
        w = words(" ".join(l for a in PROSE for l in c.get(a, [])))
        grams = {tuple(w[i:i + 7]) for i in range(len(w) - 6)}
        per_card += len(grams)
        for g in grams:
            runs[g].add(card)
    shared = sum(len(v) for v in runs.values() if len(v) > 1)
    print(f"   shared seven-word runs: {shared} of {per_card} ({100.0 * shared / max(1, per_card):.2f} %)")
    for g, where in sorted(((g, v) for g, v in runs.items() if len(v) > 1), key=lambda kv: -len(kv[1]))[:5]:
        print(f"      «{' '.join(g)}» in {', '.join(sorted(where))}")


def main(argv):
    paths = argv or [os.path.join(TEXTS, s + ".txt") for s in STORES]
    everything = {}
    for path in paths:
        store = os.path.splitext(os.path.basename(path))[0]
        cards = defaultdict(dict)
        for card, aspect, body in sections(load(path)):
            cards[f"{store}{card}"][aspect] = shown(body)
        report(store, cards)
        everything.update(cards)
    if len(paths) > 1:
        report("all stores", everything)


if __name__ == "__main__":
    main(sys.argv[1:])
