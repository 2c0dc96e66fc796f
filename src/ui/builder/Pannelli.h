#pragma once
// The panels of the builder window: each a widget with a form of its own (PannelloX.ui),
// carrying the control names the window and its tests use; the options panel carries its
// handlers (PannelloOpzioni.h). The forms lay the panels out as promoted widgets.
#include <QGroupBox>
#include <QSplitter>
#include <QWidget>
#include <memory>

#include "ui_PannelloAbbinamenti.h"
#include "ui_PannelloConvergenze.h"
#include "ui_PannelloCoperture.h"
#include "ui_PannelloLunghetta.h"
#include "ui_PannelloRicercaAutomatica.h"
#include "ui_PannelloRisultati.h"
#include "ui_PannelloVerifica.h"
#include "ui/builder/PannelloOpzioni.h"
#include "ui/kit/Pannello.h"


// The spia occurrences and the algorithms found, with their commands.
class PannelloRisultati : public Pannello<Ui::PannelloRisultati, QSplitter> {
    using Pannello::Pannello;
};
// The verification of the clicked algorithm: its cases, its forecast, the summary and reports.
class PannelloVerifica : public Pannello<Ui::PannelloVerifica, QWidget> {
    using Pannello::Pannello;
};
// The coverage of the ticked algorithms: the case table, the summary and the commands.
class PannelloCoperture : public Pannello<Ui::PannelloCoperture, QWidget> {
    using Pannello::Pannello;
};
// The capogioco of an ambata algorithm on a chosen draw and its paired numbers.
class PannelloAbbinamenti : public Pannello<Ui::PannelloAbbinamenti, QGroupBox> {
    using Pannello::Pannello;
};
// The lunghetta of the ticked algorithms.
class PannelloLunghetta : public Pannello<Ui::PannelloLunghetta, QGroupBox> {
    using Pannello::Pannello;
};
// The numbers several ticked algorithms forecast together.
class PannelloConvergenze : public Pannello<Ui::PannelloConvergenze, QGroupBox> {
    using Pannello::Pannello;
};
// The automatic multi-wheel search: how many search and play wheels each combination takes.
class PannelloRicercaAutomatica : public Pannello<Ui::PannelloRicercaAutomatica, QGroupBox> {
    using Pannello::Pannello;
};
