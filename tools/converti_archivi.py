#!/usr/bin/env python3
"""Build the shipped draw archives from the public draw lists.

Reads the Lotto and SuperEnalotto history (tab-separated text, one line per
wheel per date / one line per contest) and writes, byte for byte:

  Estrazioni.ind     66-byte Lotto records, one per draw, oldest first
  anni.ind           12-byte year index over Estrazioni.ind
  SuperEnalotto.ind  20-byte SuperEnalotto records

Usage (from the repository root):
  python3 tools/converti_archivi.py [--lotto FILE] [--superenalotto FILE] [--out DIR]

Python 3 standard library only. Any doubt about the input stops the run with
an error and leaves the existing archives untouched.
"""
import argparse
import datetime
import hashlib
import os
import sys

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_LOTTO = os.path.join(REPO_ROOT, "..", "shared", "data", "lotto", "storico-lotto.txt")
DEFAULT_SUPERENALOTTO = os.path.join(REPO_ROOT, "..", "shared", "data", "superenalotto",
                                     "storico-superenalotto.txt")
DEFAULT_OUT = os.path.join(REPO_ROOT, "data", "Archivi")

# Wheel codes in archive order: Bari, Cagliari, Firenze, Genova, Milano, Napoli,
# Palermo, Roma, Torino, Venezia, Nazionale.
RUOTE = ["BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"]
IDX = {code: i for i, code in enumerate(RUOTE)}

LEN_ESTRAZIONE = 66
LEN_ANNO = 12
LEN_SUPERENALOTTO = 20

# Dates on which a single wheel was drawn apart from the rest of its week's draw.
# Its numbers go into the draw that lacks that wheel; that record keeps its date.
# 28/12/1969 (Torino alone) deliberately stays a record of its own.
ACCORPAMENTI = [
    (datetime.date(1948, 5, 1), "NA", datetime.date(1948, 4, 30)),
    (datetime.date(1962, 6, 2), "RM", datetime.date(1962, 6, 4)),
    (datetime.date(1962, 12, 12), "GE", datetime.date(1962, 12, 10)),
    (datetime.date(1964, 4, 25), "FI", datetime.date(1964, 4, 27)),
]

# Record numbers the rest of the program was designed around (1-based).
RECORD_ATTESI = [
    (datetime.date(1874, 5, 2), 174, "prima estrazione di Bari"),
    (datetime.date(1939, 7, 8), 3575, "prima estrazione di Cagliari e Genova"),
    (datetime.date(1947, 1, 4), 3966, "primo record usato dal SuperEnalotto"),
    (datetime.date(2005, 5, 4), 7441, "prima estrazione della Nazionale"),
]

# First real SuperEnalotto contest. Before it the SuperEnalotto archive is
# aligned record by record with the Lotto archive and holds the numbers that
# the game's rule gives on each Lotto draw.
INIZIO_SUPERENALOTTO = datetime.date(1997, 12, 3)
# Wheels that give the six numbers, in the order they are taken; Venezia gives the Jolly.
RUOTE_SEI = ["BA", "FI", "MI", "NA", "PA", "RM"]
RUOTA_JOLLY = "VE"


class ErroreDati(Exception):
    pass


def leggi_righe(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError as e:
        raise ErroreDati(f"{path}: byte non ASCII alla posizione {e.start}")
    righe = text.split("\n")
    if righe and righe[-1] == "":
        righe.pop()
    for n, riga in enumerate(righe, 1):
        yield n, riga.rstrip("\r")


def data_da_testo(s, dove):
    if len(s) != 10 or s[4] != "/" or s[7] != "/" or not (s[:4] + s[5:7] + s[8:]).isdigit():
        raise ErroreDati(f"{dove}: data non valida {s!r}")
    try:
        return datetime.date(int(s[:4]), int(s[5:7]), int(s[8:]))
    except ValueError:
        raise ErroreDati(f"{dove}: data inesistente {s!r}")


def intero(s, dove):
    if not s.isdigit():
        raise ErroreDati(f"{dove}: numero non valido {s!r}")
    return int(s)


def cifra_giorno(d):
    """Weekday digit: Sunday '1', Monday '2' .. Saturday '7'."""
    return ord("0") + d.isoweekday() % 7 + 1


def testo_data(d):
    return f"{d.day:02d}{d.month:02d}{d.year:04d}".encode("ascii")


def dmy(d):
    return f"{d.day:02d}/{d.month:02d}/{d.year:04d}"


def leggi_lotto(path):
    """Return {date: [None or [5 numbers]] * 11}, in file (date) order."""
    estrazioni = {}
    ultima = None
    for n, riga in leggi_righe(path):
        dove = f"{path}:{n}"
        campi = riga.split("\t")
        if len(campi) != 7:
            raise ErroreDati(f"{dove}: attesi 7 campi, trovati {len(campi)}")
        d = data_da_testo(campi[0], dove)
        if campi[1] not in IDX:
            raise ErroreDati(f"{dove}: ruota sconosciuta {campi[1]!r}")
        numeri = [intero(x, dove) for x in campi[2:]]
        if any(not 1 <= x <= 90 for x in numeri) or len(set(numeri)) != 5:
            raise ErroreDati(f"{dove}: servono 5 numeri distinti fra 1 e 90: {riga!r}")
        if ultima is not None and d < ultima:
            raise ErroreDati(f"{dove}: data non in ordine crescente")
        ultima = d
        ruote = estrazioni.setdefault(d, [None] * len(RUOTE))
        if ruote[IDX[campi[1]]] is not None:
            raise ErroreDati(f"{dove}: ruota {campi[1]} ripetuta nella stessa data")
        ruote[IDX[campi[1]]] = numeri
    if not estrazioni:
        raise ErroreDati(f"{path}: nessuna estrazione")
    return estrazioni


def accorpa(estrazioni):
    for origine, ruota, destinazione in ACCORPAMENTI:
        w = IDX[ruota]
        if origine not in estrazioni:
            raise ErroreDati(f"accorpamento: manca l'estrazione del {dmy(origine)}")
        sorgente = estrazioni[origine]
        presenti = [RUOTE[i] for i, g in enumerate(sorgente) if g is not None]
        if presenti != [ruota]:
            raise ErroreDati(f"accorpamento: il {dmy(origine)} doveva avere la sola ruota {ruota}, "
                             f"ha {' '.join(presenti)}")
        if destinazione not in estrazioni:
            raise ErroreDati(f"accorpamento: manca l'estrazione del {dmy(destinazione)}")
        if estrazioni[destinazione][w] is not None:
            raise ErroreDati(f"accorpamento: il {dmy(destinazione)} ha già la ruota {ruota}")
        estrazioni[destinazione][w] = sorgente[w]
        del estrazioni[origine]
    return estrazioni


def numeri_anno(date):
    """Number of each draw within its year (1 for the first of a year)."""
    out = []
    for i, d in enumerate(date):
        n = 1 if i == 0 or date[i - 1].year != d.year else out[-1] + 1
        if n > 255:
            raise ErroreDati(f"{dmy(d)}: più di 255 estrazioni nell'anno {d.year}")
        out.append(n)
    return out


def regola_superenalotto(ruote):
    """Six numbers and Jolly that the SuperEnalotto rule gives on one Lotto draw.

    The six are the first number of Bari, Firenze, Milano, Napoli, Palermo, Roma,
    taking the wheel's next number when the first is already taken; the Jolly is the
    first Venezia number not among the six. Returns ([], 0) when one of the six
    wheels is missing (or cannot give a new number); Jolly 0 when Venezia cannot.
    """
    sei = []
    for r in RUOTE_SEI:
        gruppo = ruote[IDX[r]]
        nuovo = next((x for x in gruppo if x not in sei), None) if gruppo else None
        if nuovo is None:
            return [], 0
        sei.append(nuovo)
    gruppo = ruote[IDX[RUOTA_JOLLY]]
    jolly = next((x for x in gruppo if x not in sei), 0) if gruppo else 0
    return sei, jolly


def leggi_superenalotto(path):
    concorsi = []
    ultima = None
    for n, riga in leggi_righe(path):
        dove = f"{path}:{n}"
        campi = riga.split("\t")
        if len(campi) != 10:
            raise ErroreDati(f"{dove}: attesi 10 campi, trovati {len(campi)}")
        d = data_da_testo(campi[0], dove)
        valori = [intero(x, dove) for x in campi[1:]]
        concorso, sei, jolly, superstar = valori[0], valori[1:7], valori[7], valori[8]
        if not 1 <= concorso <= 255:
            raise ErroreDati(f"{dove}: numero di concorso fuori da 1..255")
        if any(not 1 <= x <= 90 for x in sei) or len(set(sei)) != 6:
            raise ErroreDati(f"{dove}: servono 6 numeri distinti fra 1 e 90: {riga!r}")
        if not 0 <= jolly <= 90 or jolly in sei:
            raise ErroreDati(f"{dove}: Jolly non valido: {riga!r}")
        if not 0 <= superstar <= 90:
            raise ErroreDati(f"{dove}: Superstar non valido: {riga!r}")
        if ultima is not None and d <= ultima:
            raise ErroreDati(f"{dove}: data non strettamente crescente")
        ultima = d
        concorsi.append((d, concorso, sei, jolly, superstar))
    if not concorsi:
        raise ErroreDati(f"{path}: nessun concorso")
    if concorsi[0][0] != INIZIO_SUPERENALOTTO:
        raise ErroreDati(f"{path}: il primo concorso deve essere del {dmy(INIZIO_SUPERENALOTTO)}, "
                         f"è del {dmy(concorsi[0][0])}")
    return concorsi


def costruisci(lotto_path, se_path):
    estrazioni = accorpa(leggi_lotto(lotto_path))
    date = list(estrazioni)  # insertion order = file order, already ascending
    na = numeri_anno(date)

    for d, atteso, cosa in RECORD_ATTESI:
        trovato = date.index(d) + 1 if d in estrazioni else None
        if trovato != atteso:
            raise ErroreDati(f"{dmy(d)} ({cosa}) dovrebbe essere il record {atteso}, è {trovato}")

    lotto = bytearray()
    anni = bytearray()
    for i, d in enumerate(date):
        g = cifra_giorno(d)
        rec = bytearray([g, g, na[i]]) + testo_data(d)
        for gruppo in estrazioni[d]:
            rec += bytes(gruppo) if gruppo else bytes(5)
        assert len(rec) == LEN_ESTRAZIONE
        lotto += rec
        if na[i] == 1:
            voce = f"{d.year:04d}{i + 1:<7d}".encode("ascii") + b"\r"
            if len(voce) != LEN_ANNO:
                raise ErroreDati(f"voce di anni.ind troppo lunga per il record {i + 1}")
            anni += voce

    concorsi = leggi_superenalotto(se_path)
    se = bytearray()
    derivati = incompleti = senza_jolly = 0
    for i, d in enumerate(date):
        if d >= INIZIO_SUPERENALOTTO:
            break
        sei, jolly = regola_superenalotto(estrazioni[d])
        if not sei:
            incompleti += 1
        elif not jolly:
            senza_jolly += 1
        g = cifra_giorno(d)
        sei = sorted(sei) if sei else [0] * 6
        se += bytes([na[i]]) + testo_data(d) + bytes(sei) + bytes([jolly, 0, g, g, 0])
        derivati += 1
    for d, concorso, sei, jolly, superstar in concorsi:
        g = cifra_giorno(d)
        se += bytes([concorso]) + testo_data(d) + bytes(sei) + bytes([jolly, superstar, g, g, 0])
    assert len(se) == LEN_SUPERENALOTTO * (derivati + len(concorsi))

    riepilogo = {
        "date": date,
        "anni": len(anni) // LEN_ANNO,
        "derivati": derivati,
        "incompleti": incompleti,
        "senza_jolly": senza_jolly,
        "concorsi": concorsi,
    }
    return {"Estrazioni.ind": bytes(lotto), "anni.ind": bytes(anni),
            "SuperEnalotto.ind": bytes(se)}, riepilogo


def scrivi(out_dir, files):
    os.makedirs(out_dir, exist_ok=True)
    temporanei = []
    try:
        for nome, contenuto in files.items():
            tmp = os.path.join(out_dir, f".{nome}.tmp")
            with open(tmp, "wb") as f:
                f.write(contenuto)
                f.flush()
                os.fsync(f.fileno())
            temporanei.append((tmp, os.path.join(out_dir, nome)))
        for tmp, finale in temporanei:
            os.replace(tmp, finale)
    finally:
        for tmp, _ in temporanei:
            if os.path.exists(tmp):
                os.remove(tmp)


def main(argv=None):
    p = argparse.ArgumentParser(description="Costruisce data/Archivi dagli storici pubblici delle estrazioni.")
    p.add_argument("--lotto", default=DEFAULT_LOTTO, help="storico del Lotto (default: %(default)s)")
    p.add_argument("--superenalotto", default=DEFAULT_SUPERENALOTTO,
                   help="storico del SuperEnalotto (default: %(default)s)")
    p.add_argument("--out", default=DEFAULT_OUT, help="cartella di uscita (default: %(default)s)")
    a = p.parse_args(argv)

    try:
        files, r = costruisci(a.lotto, a.superenalotto)
    except (ErroreDati, OSError) as e:
        print(f"ERRORE: {e}", file=sys.stderr)
        return 1
    try:
        scrivi(a.out, files)
    except OSError as e:
        print(f"ERRORE di scrittura: {e}", file=sys.stderr)
        return 1

    date, concorsi = r["date"], r["concorsi"]
    print(f"Estrazioni.ind     {len(date)} record, {dmy(date[0])} .. {dmy(date[-1])}")
    print(f"anni.ind           {r['anni']} anni, {date[0].year} .. {date[-1].year}")
    print(f"SuperEnalotto.ind  {r['derivati'] + len(concorsi)} record: {r['derivati']} ricavati dal Lotto "
          f"({dmy(date[0])} .. {dmy(date[r['derivati'] - 1])}; senza numeri {r['incompleti']}, "
          f"senza Jolly {r['senza_jolly']}) + {len(concorsi)} concorsi "
          f"({dmy(concorsi[0][0])} .. {dmy(concorsi[-1][0])})")
    for nome, contenuto in files.items():
        print(f"  {nome:<18} {len(contenuto):>8} byte  sha256 {hashlib.sha256(contenuto).hexdigest()}")
    print(f"Scritti in {os.path.abspath(a.out)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
