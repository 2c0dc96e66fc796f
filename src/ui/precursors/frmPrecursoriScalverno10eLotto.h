#pragma once
// The precursor trail on the twenty numbers of the 10eLotto draws.
#include "ui/precursors/frmPrecursoriComune.h"
using frmPrecursoriScalverno10eLotto = frmPrecursoriGioco<Precursori::FonteScia::DieciELotto>;
