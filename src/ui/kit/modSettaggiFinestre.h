#pragma once
// Module modSettaggi, window side: the look of every window, the digits-only text
// boxes, and the loading and saving of a search window's wheels and period. The
// procedures work on Lotto::FinestraCorrente, which the calling window sets to itself,
// and find controls by name (chkRuota_0 .. chkRuota_11, txtDataInizio, DTPickerDa,
// txtDataFine, DTPickerA, DTPickerARit); a missing control is skipped.
#include <QDate>
#include <array>
#include <string>

#include "core/app/modSettaggi.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace modSettaggi {

// Colours from the settings ("ColoreForm", "ColoreEtichette", "ColoreListe"), the
// default button (cmdCalcola / cmdOk) and the standard tool tips, on the window given:
// the windows it owns keep their own look.
// A control whose property ColoriPropri is true keeps the colours its window gives it.
void ApplicaColori(QWidget* frm);
inline constexpr const char* ColoriPropri = "ColoriPropri";

// Digits-only text box: only control keys and "0".."9" pass (pasted text too), and the
// whole text is selected when the box gains focus.
void FiltraCifre(QLineEdit* casella);

// The wheel boxes chkRuota_0 .. chkRuota_11 of a window (nullptr where absent).
std::array<QCheckBox*, 12> CaselleRuote(QWidget* frm);

void CaricaParametriRicerca(int Archivio);
void SalvaParametriRicerca(QWidget* frm, int Index);
// singolaRuota false: reads "Ruote" (default "YYYYYYYYYYN") instead of "Ruota".
void CaricaParametriRicercaRuota(int Archivio, bool singolaRuota = true);
void SalvaParametriRicercaRuota(QWidget* frm, int Index, int Archivio);

// Date helpers for the period controls.
QDate DataQt(const std::string& ddMMyyyy);
std::string TestoData(const QDate& d);   // "dd/MM/yyyy"

} // namespace modSettaggi
