#pragma once
// The builder window's forms: the shell's and its panels'. Only the window's own sources include it.
#include "ui_PannelloAbbinamenti.h"
#include "ui_PannelloConvergenze.h"
#include "ui_PannelloCoperture.h"
#include "ui_PannelloLunghetta.h"
#include "ui_PannelloOpzioni.h"
#include "ui_PannelloRicercaAutomatica.h"
#include "ui_PannelloRisultati.h"
#include "ui_PannelloVerifica.h"
#include "ui_frmCostruttore.h"
