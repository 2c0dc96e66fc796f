#pragma once
// The precursor trail on the five numbers of one Lotto wheel.
#include "ui/precursors/frmPrecursoriComune.h"
using frmPrecursoriScalverno = frmPrecursoriGioco<Precursori::FonteScia::Lotto>;
