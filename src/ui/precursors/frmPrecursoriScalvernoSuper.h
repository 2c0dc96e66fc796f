#pragma once
// The precursor trail on the six main numbers of the SuperEnalotto draws.
#include "ui/precursors/frmPrecursoriComune.h"
using frmPrecursoriScalvernoSuper = frmPrecursoriGioco<Precursori::FonteScia::SuperEnalotto>;
