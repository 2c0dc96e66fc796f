#pragma once
// The panels of the builder window: each a widget with a form of its own (PannelloX.ui),
// carrying the control names the window and its tests use; the options, verification,
// coverage, capogioco, lunghetta and convergences panels carry their handlers
// (PannelloOpzioni.h, PannelloVerifica.h, PannelloCoperture.h, PannelloAbbinamenti.h,
// PannelloLunghetta.h, PannelloConvergenze.h). The forms lay the panels out as promoted widgets.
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
#include "ui/builder/PannelloAbbinamenti.h"
#include "ui/builder/PannelloConvergenze.h"
#include "ui/builder/PannelloCoperture.h"
#include "ui/builder/PannelloLunghetta.h"
#include "ui/builder/PannelloOpzioni.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/kit/Pannello.h"


// The spia occurrences and the algorithms found, with their commands.
class PannelloRisultati : public Pannello<Ui::PannelloRisultati, QSplitter> {
    using Pannello::Pannello;
};
// The automatic multi-wheel search: how many search and play wheels each combination takes.
class PannelloRicercaAutomatica : public Pannello<Ui::PannelloRicercaAutomatica, QGroupBox> {
    using Pannello::Pannello;
};
