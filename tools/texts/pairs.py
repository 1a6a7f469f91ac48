#!/usr/bin/python3
"""The combinations of the interpretation stores, as pairs of cards.

usage: pairs.py [--both] [--counts] [--unknown] [STORE.txt | STORE/NN.txt ...]

Every line of an "[other]" section names its partner card first («С Башней —
…», «С Тройкой Мечей — …»). This reads the partner's name, in any of the
names readers use, and prints:
  --both     the pairs written from both sides, with both texts, to check
             that they say the same thing;
  --counts   how often each card is named as a partner;
  --unknown  lines whose partner could not be read.
Without options: a summary of all three.
"""
import os
import re
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "resources", "texts")
STORES = [("hight", 0), ("wands", 22), ("swords", 36), ("pentacles", 50), ("cups", 64)]
SUIT_NAMES = ["Жезлов", "Мечей", "Монет", "Чаш"]

MAJOR = [
    ("Дурак", r"(дурак|шут)"), ("Маг", r"маг(?!и)"), ("Верховная Жрица", r"верховн\w* жриц"),
    ("Императрица", r"императриц"), ("Император", r"император(?!иц)"),
    ("Жрец", r"(жрец|иерофант|папой)"), ("Влюблённые", r"влюбл[её]нн"), ("Колесница", r"колесниц"),
    ("Сила", r"сил(ой|а)\b"), ("Отшельник", r"отшельник"), ("Колесо Фортуны", r"колес\w* фортун"),
    ("Справедливость", r"справедливост"), ("Повешенный", r"повешенн"), ("Смерть", r"смерть"),
    ("Умеренность", r"умеренност"), ("Дьявол", r"дьявол"), ("Башня", r"башн"), ("Звезда", r"звезд"),
    ("Луна", r"лун(ой|а)\b"), ("Солнце", r"солнц"), ("Суд", r"суд(ом)?\b"), ("Мир", r"мир(ом)?\b"),
]
RANKS = [r"туз", r"двойк", r"тройк", r"ч[её]тв[её]рк", r"пят[её]рк", r"шест[её]рк", r"сем[её]рк",
         r"восьм[её]рк", r"девятк", r"десятк", r"корол[её]м|король", r"королев", r"рыцар", r"принцесс|паж"]
SUITS = [r"жезл|посох", r"меч", r"монет|пентакл|денари", r"чаш|кубк"]


def card_name(n):
    if n < 22:
        return MAJOR[n][0]
    suit, rank = divmod(n - 22, 14)
    ranks = ["Туз", "Двойка", "Тройка", "Четвёрка", "Пятёрка", "Шестёрка", "Семёрка", "Восьмёрка",
             "Девятка", "Десятка", "Король", "Королева", "Рыцарь", "Принцесса"]
    return f"{ranks[rank]} {SUIT_NAMES[suit]}"


def partner(line):
    """Card number named at the start of a combination line, or None."""
    m = re.match(r"^Со? (.{1,60}?)\s+[—–-]", line) or re.match(r"^Со? (.{1,60}?)[,:]", line)
    head = (m.group(1) if m else line[:60]).lower()
    for rank, rank_re in enumerate(RANKS):
        if re.match(rf"^({rank_re})", head):
            for suit, suit_re in enumerate(SUITS):
                if re.search(rf"\b({suit_re})", head):
                    return 22 + 14 * suit + (11 if rank == 11 else rank)
            return None
    for n, (_, major_re) in enumerate(MAJOR):
        if re.match(rf"^({major_re})", head):
            return n
    return None


def combinations(paths):
    """{(card, partner): [line, ...]} and the lines whose partner is unknown."""
    pairs, unknown = defaultdict(list), []
    for path in paths:
        store = os.path.splitext(os.path.basename(path))[0]
        if store.isdigit():  # one card's block, kept in a folder named after its store
            store = os.path.basename(os.path.dirname(os.path.abspath(path)))
        first = dict(STORES).get(store, 0)
        card, aspect, ended = None, None, False
        with open(path, encoding="utf-8") as fh:
            for line in fh.read().split("\n"):
                if re.fullmatch(r"\[\d+\]", line):
                    card, aspect = first + int(line[1:-1]), None
                elif line.startswith("["):
                    aspect, ended = line, False
                elif line == "":
                    ended = True
                elif aspect == "[other]" and not ended and line.strip():
                    p = partner(line)
                    if p is None:
                        unknown.append((card, line))
                    else:
                        pairs[(card, p)].append(line)
    return pairs, unknown


def main(argv):
    flags = {a for a in argv if a.startswith("--")}
    paths = [a for a in argv if not a.startswith("--")] or [os.path.join(TEXTS, s + ".txt") for s, _ in STORES]
    pairs, unknown = combinations(paths)
    both = sorted({tuple(sorted(k)) for k in pairs if (k[1], k[0]) in pairs and k[0] != k[1]})
    named = defaultdict(int)
    for (_, p), lines in pairs.items():
        named[p] += len(lines)
    if not flags:
        print(f"{sum(len(v) for v in pairs.values())} combinations, {len(pairs)} pairs, "
              f"{len(both)} written from both sides, {len(unknown)} partners unread")
        counts = sorted(named.items(), key=lambda kv: kv[1])
        print("named least: " + ", ".join(f"{card_name(c)} {k}" for c, k in counts[:8]))
        print("named most: " + ", ".join(f"{card_name(c)} {k}" for c, k in counts[-8:]))
        print("never named: " + ", ".join(card_name(c) for c in range(78) if c not in named))
    if "--both" in flags:
        for a, b in both:
            print(f"== {card_name(a)} + {card_name(b)}")
            for line in pairs[(a, b)] + pairs[(b, a)]:
                print("   " + line)
    if "--counts" in flags:
        for c in range(78):
            print(f"{card_name(c):22} {named.get(c, 0)}")
    if "--unknown" in flags:
        for card, line in unknown:
            print(f"{card_name(card)}: {line[:90]}")


if __name__ == "__main__":
    main(sys.argv[1:])
