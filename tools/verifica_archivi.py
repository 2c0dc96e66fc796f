#!/usr/bin/env python3
"""Self-check of the shipped draw archives (Estrazioni.ind, anni.ind, SuperEnalotto.ind).

Usage (from the repository root):
  python3 tools/verifica_archivi.py [--dir data/Archivi]

Reads only the three archive files; exits 1 and lists the failures when any
check fails. Python 3 standard library only.
"""
import argparse
import datetime
import os
import sys

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUOTE = ["BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"]
W = {code: i for i, code in enumerate(RUOTE)}
LEN_E, LEN_A, LEN_S = 66, 12, 20

errori = []


def check(cond, msg):
    if not cond:
        errori.append(msg)
    return cond


def d(s):
    """'DD/MM/YYYY' -> date."""
    return datetime.datetime.strptime(s, "%d/%m/%Y").date()


def dmy(x):
    return x.strftime("%d/%m/%Y")


def cifra_giorno(x):
    return ord("0") + x.isoweekday() % 7 + 1


def leggi_data(b, dove):
    try:
        s = b.decode("ascii")
        return datetime.date(int(s[4:]), int(s[2:4]), int(s[:2]))
    except (UnicodeDecodeError, ValueError):
        errori.append(f"{dove}: data non valida {b!r}")
        return None


def record(data, lung, nome):
    check(len(data) % lung == 0, f"{nome}: lunghezza {len(data)} non multipla di {lung}")
    return [data[i:i + lung] for i in range(0, len(data) - len(data) % lung, lung)]


def regola(ruote):
    """Six numbers (sorted) and Jolly that the SuperEnalotto rule gives on a Lotto draw."""
    sei = []
    for r in ("BA", "FI", "MI", "NA", "PA", "RM"):
        nuovo = next((x for x in ruote[W[r]] if x and x not in sei), None)
        if nuovo is None:
            return None, 0
        sei.append(nuovo)
    jolly = next((x for x in ruote[W["VE"]] if x and x not in sei), 0)
    return sorted(sei), jolly


def main(argv=None):
    p = argparse.ArgumentParser(description="Verifica gli archivi delle estrazioni.")
    p.add_argument("--dir", default=os.path.join(REPO_ROOT, "data", "Archivi"))
    a = p.parse_args(argv)

    def carica(nome):
        with open(os.path.join(a.dir, nome), "rb") as f:
            return f.read()

    E = record(carica("Estrazioni.ind"), LEN_E, "Estrazioni.ind")
    A = record(carica("anni.ind"), LEN_A, "anni.ind")
    S = record(carica("SuperEnalotto.ind"), LEN_S, "SuperEnalotto.ind")

    # --- Lotto archive -------------------------------------------------------
    check(len(E) == 10914, f"Estrazioni.ind: {len(E)} record invece di 10914")
    date, ruote, na = [], [], []
    for n, r in enumerate(E, 1):
        x = leggi_data(r[3:11], f"Estrazioni.ind record {n}")
        date.append(x)
        na.append(r[2])
        gruppi = [list(r[11 + 5 * w:16 + 5 * w]) for w in range(11)]
        ruote.append(gruppi)
        if x is None:
            continue
        check(r[0] == r[1] == cifra_giorno(x), f"record {n}: cifre del giorno {r[0:2]!r} per il {dmy(x)}")
        if n > 1 and date[n - 2] is not None:
            check(x > date[n - 2], f"record {n}: data {dmy(x)} non successiva alla precedente")
            atteso = 1 if x.year != date[n - 2].year else na[n - 2] + 1
            check(r[2] == atteso, f"record {n}: numero nell'anno {r[2]} invece di {atteso}")
        else:
            check(r[2] == 1, f"record {n}: numero nell'anno {r[2]} invece di 1")
        for w, g in enumerate(gruppi):
            check(all(0 <= v <= 90 for v in g), f"record {n} {RUOTE[w]}: numero fuori da 0..90 {g}")
            nz = [v for v in g if v]
            check(len(nz) in (0, 5), f"record {n} {RUOTE[w]}: ruota incompleta {g}")
            check(len(set(nz)) == len(nz), f"record {n} {RUOTE[w]}: numero ripetuto {g}")
        check(any(any(g) for g in gruppi), f"record {n}: nessuna ruota")

    numero = {x: i + 1 for i, x in enumerate(date) if x}

    def primo(w):
        return next((i + 1 for i, g in enumerate(ruote) if any(g[W[w]])), None)

    check(date[0] == d("07/01/1871"), f"record 1 = {date[0]} invece di 07/01/1871")
    for w, n_att, data_att in (("BA", 174, "02/05/1874"), ("CA", 3575, "08/07/1939"),
                               ("GE", 3575, "08/07/1939"), ("RN", 7441, "04/05/2005")):
        n = primo(w)
        check(n == n_att and date[n - 1] == d(data_att),
              f"prima estrazione di {w}: record {n} ({n and dmy(date[n - 1])}) invece di {n_att} ({data_att})")
    for w in ("FI", "MI", "NA", "PA", "RM", "TO", "VE"):
        check(primo(w) == 1, f"prima estrazione di {w}: record {primo(w)} invece di 1")
    check(numero.get(d("04/01/1947")) == 3966, f"04/01/1947 è il record {numero.get(d('04/01/1947'))}")
    check(not any(ruote[7439][W["RN"]]) and all(ruote[7440][W["RN"]]), "Nazionale attorno al record 7441")

    # The single-wheel dates merged into their week's draw; 28/12/1969 on its own.
    for sola, ruota, dest in (("01/05/1948", "NA", "30/04/1948"), ("02/06/1962", "RM", "04/06/1962"),
                              ("12/12/1962", "GE", "10/12/1962"), ("25/04/1964", "FI", "27/04/1964")):
        check(d(sola) not in numero, f"{sola} dovrebbe essere accorpato al {dest}")
        n = numero.get(d(dest))
        check(n is not None and all(ruote[n - 1][W[ruota]]), f"{dest}: manca la ruota {ruota} accorpata")
    n = numero.get(d("28/12/1969"))
    check(n is not None and [i for i, g in enumerate(ruote[n - 1]) if any(g)] == [W["TO"]],
          "28/12/1969 deve restare un record con la sola Torino")

    # --- Year index -----------------------------------------------------------
    primi = [(x.year, i + 1) for i, x in enumerate(date) if x and (i == 0 or date[i - 1].year != x.year)]
    check(len(A) == len(primi), f"anni.ind: {len(A)} voci invece di {len(primi)}")
    for k, (v, (anno, rec)) in enumerate(zip(A, primi), 1):
        atteso = f"{anno:04d}{rec:<7d}\r".encode("ascii")
        check(v == atteso, f"anni.ind voce {k}: {v!r} invece di {atteso!r}")

    # --- SuperEnalotto archive --------------------------------------------------
    inizio = d("03/12/1997")
    n_rule = sum(1 for x in date if x and x < inizio)
    check(len(S) > n_rule, f"SuperEnalotto.ind: {len(S)} record, attesi più di {n_rule}")
    sdate = []
    for n, r in enumerate(S, 1):
        x = leggi_data(r[1:9], f"SuperEnalotto.ind record {n}")
        sdate.append(x)
        if x is None:
            continue
        sei, jolly, star = list(r[9:15]), r[15], r[16]
        check(r[17] == r[18] == cifra_giorno(x) and r[19] == 0, f"SE record {n}: byte 17-19 {r[17:20]!r}")
        check(all(0 <= v <= 90 for v in sei + [jolly, star]), f"SE record {n}: numero fuori da 0..90")
        nz = [v for v in sei if v]
        check(len(nz) in (0, 6) and len(set(nz)) == len(nz), f"SE record {n}: sestina non valida {sei}")
        check(jolly == 0 or jolly not in sei, f"SE record {n}: Jolly {jolly} fra i sei numeri")
        check(1 <= r[0] <= 255, f"SE record {n}: numero concorso {r[0]}")
        if n > 1 and sdate[n - 2]:
            check(x > sdate[n - 2], f"SE record {n}: data {dmy(x)} non successiva alla precedente")
        if n <= n_rule:
            # Aligned with Lotto record n, holding the rule's numbers.
            check(x == date[n - 1] and r[0] == na[n - 1], f"SE record {n}: non allineato al Lotto")
            s6, j = regola(ruote[n - 1])
            atteso = (s6 or [0] * 6, j if s6 else 0)
            check((sei, jolly) == atteso and star == 0,
                  f"SE record {n} ({dmy(x)}): {sei} J{jolly} invece di {atteso[0]} J{atteso[1]}")
    check(sdate[n_rule] == inizio, f"SE record {n_rule + 1}: {sdate[n_rule]} invece di 03/12/1997")
    check(sdate[3965] == d("04/01/1947"), f"SE record 3966 = {sdate[3965]} invece di 04/01/1947")
    snum = {x: i + 1 for i, x in enumerate(sdate) if x}
    r = S[snum[inizio] - 1]
    check(list(r[9:15]) == [20, 36, 39, 41, 72, 76] and r[15] == 88 and r[16] == 0 and r[0] == 87,
          f"SE 03/12/1997: {list(r[9:17])} concorso {r[0]}")

    # Until 30/06/2009 the real SuperEnalotto was taken from the Lotto draw of the
    # same date: the rule applied to the Lotto record must give the stored draw.
    fine_regola = d("30/06/2009")
    confrontati = set()
    for n in range(n_rule + 1, len(S) + 1):
        x = sdate[n - 1]
        if x is None or x > fine_regola:
            break
        nl = numero.get(x)
        if not check(nl is not None, f"SE {dmy(x)}: nessuna estrazione del Lotto in quella data"):
            continue
        s6, j = regola(ruote[nl - 1])
        r = S[n - 1]
        check(sorted(r[9:15]) == s6 and r[15] == j,
              f"SE {dmy(x)}: {list(r[9:16])} diverso dalla regola {s6} J{j}")
        confrontati.add(x)
    check(len(confrontati) == 1425, f"concorsi confrontati con la regola: {len(confrontati)} invece di 1425")
    for x in ("03/12/1997", "04/06/2003", "27/11/2004", "13/04/2005", "30/06/2009"):
        check(d(x) in confrontati, f"{x}: concorso non confrontato con la regola")

    if errori:
        for e in errori[:100]:
            print("ERRORE:", e)
        print(f"{len(errori)} errori")
        return 1
    print(f"OK: Estrazioni.ind {len(E)} record ({dmy(date[0])} .. {dmy(date[-1])}), anni.ind {len(A)} voci, "
          f"SuperEnalotto.ind {len(S)} record ({n_rule} ricavati dal Lotto, "
          f"{len(confrontati)} concorsi reali uguali alla regola)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
