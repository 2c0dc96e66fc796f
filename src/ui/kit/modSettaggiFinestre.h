#pragma once
// Module modSettaggi, window side: the look of every window, the digits-only text
// boxes, and the loading and saving of a search window's wheels and period. The
// procedures work on the window they are given and find controls by name (chkRuota_0 .. chkRuota_11, txtDataInizio, DTPickerDa,
// txtDataFine, DTPickerA, DTPickerARit); a missing control is skipped.
#include <QDate>
#include <array>
#include <cstdint>
#include <string>

#include "core/app/modSettaggi.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace modSettaggi {

// Colours from the settings ("ColoreForm", "ColoreEtichette", "ColoreListe"), the
// default button (cmdCalcola / cmdOk) and the standard tool tips, on the window given:
// the windows it owns keep their own look. The controls' behaviours of the kit
// (Comportamenti.h: the wheel, Enter, typed dates) come with it.
// A control whose property ColoriPropri is true keeps the colours its window gives it.
void ApplicaColori(QWidget* frm);
inline constexpr const char* ColoriPropri = "ColoriPropri";

// Digits-only text box: only control keys and "0".."9" pass (pasted text too), and the
// whole text is selected when the box gains focus.
void FiltraCifre(QLineEdit* casella);

// The wheel boxes <prefisso>0 .. <prefisso>11 of a window (nullptr where absent).
std::array<QCheckBox*, 12> CaselleRuote(QWidget* frm, const QString& prefisso = "chkRuota_");

// A row of twelve wheel boxes kept in one key of section "Settings": box 0 = the ten
// regional wheels, 1..10 one each, 11 the Nazionale.
struct SchemaRuote {
    const char* prefisso;      // object names of the boxes, followed by 0..11
    const char* chiave;        // "YNNNNNNNNNN": Bari .. Venezia, Nazionale
    const char* predefinito;
};
inline const SchemaRuote RuoteRicerca{"chkRuota_", "RuoteConNz", "YNNNNNNNNNN"};

// The period kept in the settings ("InizioRicerca", "FineRicerca"), as Lotto record numbers:
// the first draw and the last one where a key is missing or does not read as a number.
struct PeriodoSalvato {
    std::int32_t Inizio = 1;
    std::int32_t Fine = 0;
};
PeriodoSalvato LeggiPeriodoSalvato();

// Ticks the boxes of the window from the setting and shows the saved period in its date
// controls; saves nothing meanwhile (the clicks the loading fires in that window are not saved).
void CaricaRuote(QWidget* frm, int Archivio, const SchemaRuote& schema);
// After a click on box Index: keeps the boxes consistent (box 0 and a single regional
// wheel exclude each other) and saves them. The clicks that this fires in the window do
// not save again.
void SalvaRuote(QWidget* frm, int Index, const SchemaRuote& schema);

void CaricaParametriRicerca(QWidget* frm, int Archivio);
void SalvaParametriRicerca(QWidget* frm, int Index);
// singolaRuota false: reads "Ruote" (default "YYYYYYYYYYN") instead of "Ruota".
void CaricaParametriRicercaRuota(QWidget* frm, int Archivio, bool singolaRuota = true);
void SalvaParametriRicercaRuota(QWidget* frm, int Index, int Archivio);

// Date helpers for the period controls.
QDate DataQt(const std::string& ddMMyyyy);
std::string TestoData(const QDate& d);   // "dd/MM/yyyy"

} // namespace modSettaggi
