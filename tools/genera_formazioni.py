#!/usr/bin/env python3
"""Writes data/Formazioni.txt, the formations file shipped with the program.

Four formations, one empty line between them, Windows-1252 with CR LF:
  [Cadenze]             10 elements: cadenza 0 (10.20..90), then 1 (1.11..81) .. 9 (9.19..89)
  [Decine]               9 elements: 1.2..10, 11.12..20 .. 81.82..90
  [Figure]               9 elements: figure f = the numbers n with (n - 1) mod 9 + 1 = f, ascending
  [Ambi a distanza 45]  45 elements: 1.46 .. 45.90
"""
import argparse
import os


def formazioni():
    cadenze = [[n for n in range(1, 91) if n % 10 == c] for c in range(10)]
    decine = [list(range(10 * d + 1, 10 * d + 11)) for d in range(9)]
    figure = [[n for n in range(1, 91) if (n - 1) % 9 + 1 == f] for f in range(1, 10)]
    distanza = [[a, a + 45] for a in range(1, 46)]
    return [("Cadenze", cadenze), ("Decine", decine), ("Figure", figure), ("Ambi a distanza 45", distanza)]


def testo():
    blocchi = []
    for nome, elementi in formazioni():
        righe = ["[" + nome + "]"] + [".".join(str(n) for n in e) for e in elementi]
        blocchi.append("\r\n".join(righe) + "\r\n")
    return "\r\n".join(blocchi).encode("cp1252")


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--out", default=os.path.join(radice, "data", "Formazioni.txt"))
    args = p.parse_args()
    with open(args.out, "wb") as f:
        f.write(testo())


if __name__ == "__main__":
    main()
