#pragma once
// The panels of the ambo enucleato window: the draw shown with its step buttons, and the
// options the whole family reads (wheel, period, type, the ambi matematici) with the check.
#include "ui/kit/Pannello.h"
#include "ui_PannelloEstrazioneAmbo.h"
#include "ui_PannelloOpzioniAmbo.h"

// The grid of the draw (its labels are made by the window) and the step buttons.
class PannelloEstrazioneAmbo : public Pannello<Ui::PannelloEstrazioneAmbo> {
    using Pannello::Pannello;
};
// Wheel boxes, period, type of analysis, the ambi matematici, the check and the help.
class PannelloOpzioniAmbo : public Pannello<Ui::PannelloOpzioniAmbo> {
    using Pannello::Pannello;
};
