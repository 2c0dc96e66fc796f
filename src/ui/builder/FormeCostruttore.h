#pragma once
// The builder window's forms: the shell's and its panels'. Only the window's own sources include it.
#include "ui/builder/Pannelli.h"
#include "ui_frmCostruttore.h"
