#pragma once
// The panels of the draw consultation window: each a widget with a form of its own
// (PannelloXConsulta.ui) carrying the control names the window and its tests use. The shell
// reaches a panel's controls through Controlli() and wires them to its handlers.
#include "ui/kit/Pannello.h"
#include "ui_PannelloAnalisiConsulta.h"
#include "ui_PannelloComandiConsulta.h"
#include "ui_PannelloGrigliaConsulta.h"
#include "ui_PannelloRicercheConsulta.h"
#include "ui_PannelloVisteConsulta.h"

// The draw's heading, the grid of the eleven wheels with its row sum, the compact commands.
class PannelloGrigliaConsulta : public Pannello<Ui::PannelloGrigliaConsulta> {
    using Pannello::Pannello;
};
// The wheel buttons and the navigation: steps, jump, slider and date.
class PannelloComandiConsulta : public Pannello<Ui::PannelloComandiConsulta> {
    using Pannello::Pannello;
};
// The analyses: the buttons that choose one, the digits, the value boxes.
class PannelloAnalisiConsulta : public Pannello<Ui::PannelloAnalisiConsulta> {
    using Pannello::Pannello;
};
// The view type and the period of the frequency view.
class PannelloVisteConsulta : public Pannello<Ui::PannelloVisteConsulta> {
    using Pannello::Pannello;
};
// The finders of numbers, sums and distances, each with its summary.
class PannelloRicercheConsulta : public Pannello<Ui::PannelloRicercheConsulta> {
    using Pannello::Pannello;
};
