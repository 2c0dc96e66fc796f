#pragma once
// The panels of the builder window: each a widget with a form of its own (PannelloX.ui),
// carrying the control names the window and its tests use; each carries its handlers
// (PannelloOpzioni.h, PannelloRisultati.h, PannelloVerifica.h, PannelloCoperture.h,
// PannelloAbbinamenti.h, PannelloLunghetta.h, PannelloConvergenze.h,
// PannelloRicercaAutomatica.h). The forms lay the panels out as promoted widgets.
#include <QGroupBox>
#include <QSplitter>
#include <QWidget>
#include <memory>

#include "ui_PannelloAbbinamenti.h"
#include "ui_PannelloConvergenze.h"
#include "ui_PannelloCoperture.h"
#include "ui_PannelloLunghetta.h"
#include "ui_PannelloVerifica.h"
#include "ui/builder/PannelloAbbinamenti.h"
#include "ui/builder/PannelloConvergenze.h"
#include "ui/builder/PannelloCoperture.h"
#include "ui/builder/PannelloLunghetta.h"
#include "ui/builder/PannelloOpzioni.h"
#include "ui/builder/PannelloRicercaAutomatica.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/kit/Pannello.h"
