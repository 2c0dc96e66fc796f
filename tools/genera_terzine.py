#!/usr/bin/env python3
"""Writes data/Terzine.txt, the table of the reduced terzine shipped with the program.

The terzine a-b-c of 1..90 (a < b < c) are taken in lexicographic order; one is kept
when none of its three ambi is in a terzina kept before it. This greedy packing keeps
exactly 1002 terzine. One line each, "01-02-03", CR LF.
"""
import argparse
import itertools
import os
import sys

RIGHE = 1002


def terzine():
    usati = set()
    scelte = []
    for t in itertools.combinations(range(1, 91), 3):
        ambi = list(itertools.combinations(t, 2))
        if any(a in usati for a in ambi):
            continue
        usati.update(ambi)
        scelte.append(t)
    return scelte


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--out", default=os.path.join(radice, "data", "Terzine.txt"))
    args = p.parse_args()

    scelte = terzine()
    if len(scelte) != RIGHE:
        sys.exit(f"attese {RIGHE} terzine, trovate {len(scelte)}")
    ambi = [a for t in scelte for a in itertools.combinations(t, 2)]
    if len(ambi) != len(set(ambi)):
        sys.exit("un ambo compare in due terzine")

    testo = "".join("%02d-%02d-%02d\r\n" % t for t in scelte)
    provvisorio = args.out + ".tmp"
    with open(provvisorio, "w", encoding="ascii", newline="") as f:
        f.write(testo)
    os.replace(provvisorio, args.out)
    print(f"{args.out}: {len(scelte)} terzine")


if __name__ == "__main__":
    main()
