#pragma once
// The pieces the precursor windows are built from in code: named controls, the digits
// boxes, the date pickers, rows of controls, the one wheel their loading ticks, and the
// period a run reads from the pickers.
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/precursors/PeriodoScia.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace ControlliPrecursori {

template <class T>
T* Nuovo(QWidget* parent, const QString& nome)
{
    auto* w = new T(parent);
    w->setObjectName(nome);
    return w;
}

inline QLabel* Etichetta(const QString& testo, QWidget* parent, const QString& nome = {})
{
    auto* l = new QLabel(testo, parent);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

// A centred digits box; lunghezza 0 leaves its length free.
inline QLineEdit* Casella(QWidget* parent, const QString& nome, const QString& testo, int lunghezza = 0)
{
    auto* t = Nuovo<QLineEdit>(parent, nome);
    t->setText(testo);
    if (lunghezza > 0) t->setMaxLength(lunghezza);
    t->setAlignment(Qt::AlignCenter);
    t->setMaximumWidth(Finestre::PixelDaTwips(600));
    return t;
}

inline QDateEdit* Data(QWidget* parent, const QString& nome)
{
    auto* d = Nuovo<QDateEdit>(parent, nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
    return d;
}

inline QHBoxLayout* Riga(std::initializer_list<QWidget*> w)
{
    auto* h = new QHBoxLayout;
    for (QWidget* x : w) h->addWidget(x);
    h->addStretch(1);
    return h;
}

// The run's three picture buttons: Calcola, and the printout and the save, enabled by a run.
struct Pulsanti {
    QPushButton *Calcola, *Stampa, *PrintToFile;
};
inline Pulsanti PulsantiRicerca(QWidget* parent)
{
    Pulsanti p{Nuovo<QPushButton>(parent, "cmdCalcola"), Nuovo<QPushButton>(parent, "cmdStampa"),
               Nuovo<QPushButton>(parent, "cmdPrintToFile")};
    p.Calcola->setIcon(Immagini::Icona("calcola"));
    p.Stampa->setIcon(Immagini::Icona("stampa"));
    p.PrintToFile->setIcon(Immagini::Icona("salva"));
    p.Stampa->setEnabled(false);
    p.PrintToFile->setEnabled(false);
    return p;
}

// The wheel tiles of the boxes da..11.
inline void ImmaginiRuote(const std::array<CasellaRuota*, 12>& chkRuota, int da)
{
    for (int i = da; i <= 11; ++i)
        chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(Immagini::Ruota(i, false), Immagini::Ruota(i, true),
                                                               Immagini::Ruota(i, false));
}

// The wheel of the saved "Ruota", ticked alone without a click: the last "Y" of its first 11
// characters; Bari when there is none, or for the text that names no single wheel.
inline int RuotaSalvata(const std::array<CasellaRuota*, 12>& chkRuota)
{
    const std::string ruota = ModGestioneIni::Leggi("Settings", "Ruota", "YNNNNNNNNNN");
    int scelta = 1;
    for (int i = 1; i <= 11 && i <= static_cast<int>(ruota.size()) && ruota != "YYYYYYYYYYN"; ++i)
        if (ruota[static_cast<std::size_t>(i - 1)] == 'Y') scelta = i;
    for (std::size_t i = 0; i < chkRuota.size(); ++i) {
        if (!chkRuota[i]) continue;
        QSignalBlocker b(chkRuota[i]);
        chkRuota[i]->setChecked(static_cast<int>(i) == scelta);
    }
    return scelta;
}

// Looks a date up in the archive `archivio`: the draw on that date, else the next one (the
// previous one when `precedente`); the picker shows the draw found, without its change
// signal. 0 when the lookup refused the date (it showed why).
inline std::int32_t CercaData(QDateEdit* picker, const std::string& data, bool precedente, int archivio)
{
    Lotto::CercaPrecedente = precedente;
    const auto trovata = Lotto::TrovaEstrazioneConAvviso(data, Lotto::VersoDa(precedente), archivio);
    if (!trovata.Trovata) return 0;
    const std::int32_t r = trovata.Record;
    QSignalBlocker b(picker);
    picker->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(r, archivio)));
    return r;
}

// The records of a run's period and of its verification draw.
struct PeriodoCercato {
    std::int32_t Inizio = 0, Fine = 0, Verifica = 0;
};

// The period of a run from the window's pickers: the start from `inizio` (the start picker's
// date, or a date the window worked out from it), moved onto the Nazionale's first draw with
// the warning when the rule asks it; then the end and the verification draw, each looked up
// backward. Every picker shows its draw. Nothing when a lookup refused its date.
inline std::optional<PeriodoCercato> CercaPeriodo(Precursori::FonteScia fonte, int ruota, int archivio, QDateEdit* da,
                                                  const std::string& inizio, QDateEdit* a, QDateEdit* verifica)
{
    PeriodoCercato p;
    p.Inizio = CercaData(da, inizio, false, archivio);
    if (!p.Inizio) return std::nullopt;
    if (const auto spostato = Precursori::InizioSpostato(fonte, ruota, p.Inizio, modSettaggi::PrimaEstrazioneRuota[11])) {
        Messaggi::MsgBox(Precursori::AvvisoInizioNazionale, Messaggi::vbExclamation, "Errore");
        QSignalBlocker b(da);
        da->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(*spostato, archivio)));
        p.Inizio = *spostato;
    }
    p.Fine = CercaData(a, modSettaggi::TestoData(a->date()), true, archivio);
    if (!p.Fine) return std::nullopt;
    p.Verifica = CercaData(verifica, modSettaggi::TestoData(verifica->date()), true, archivio);
    if (!p.Verifica) return std::nullopt;
    return p;
}

} // namespace ControlliPrecursori
