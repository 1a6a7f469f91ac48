#!/usr/bin/python3
"""Prints the shown length of every section of an interpretation store.

usage: section_lengths.py resources/texts/hight.txt

A section shows up to its first empty line; lines of spaces part its
paragraphs. Lengths count the characters of the shown lines; "[other]" and
"[arh]" are counted in lines, one combination or archetype per line.
"prose" adds up the seven prose sections, "whole" every shown character of
the card, combinations and archetypes included.
"""
import re
import sys

ASPECTS = ["[main]", "[pers]", "[deep]", "[prof]", "[fin]", "[me]", "[back]", "[other]", "[arh]"]
BY_LINES = {"[other]", "[arh]"}


def sections(lines):
    card = aspect = None
    body = []
    for line in lines + ["[end]"]:
        if re.fullmatch(r"\[\d+\]", line) or line in ASPECTS or line == "[end]":
            if aspect:
                yield card, aspect, body
            body = []
            aspect = line if line in ASPECTS else None
            if not aspect:
                card = line
        elif aspect:
            body.append(line)


def shown(body):
    out = []
    for line in body:
        if line == "":
            break
        if line.strip():
            out.append(line)
    return out


def main(path):
    lines = open(path, encoding="utf-8").read().split("\n")[:-1]
    table, shortest, whole = {}, {}, {}
    for card, aspect, body in sections(lines):
        text = shown(body)
        size = len(text) if aspect in BY_LINES else sum(len(t) for t in text)
        table.setdefault(card, {})[aspect] = size
        whole[card] = whole.get(card, 0) + sum(len(t) for t in text)
        if aspect not in shortest or size < shortest[aspect][0]:
            shortest[aspect] = (size, card)
    print("card   " + " ".join(f"{a:>8}" for a in ASPECTS) + "    prose    whole")
    for card, row in table.items():
        total = sum(v for a, v in row.items() if a not in BY_LINES)
        print(f"{card:6} " + " ".join(f"{row.get(a, 0):8}" for a in ASPECTS) + f" {total:8} {whole[card]:8}")
    print("shortest " + ", ".join(f"{a} {n} ({c})" for a, (n, c) in shortest.items()))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
