/*
 * Keeps one program-wide pointer kind and shows it as a Qt override cursor. Each CMouse object
 * borrows the pointer for its lifetime: it saves the kind on its first SetPointer and puts it back
 * in its destructor.
 */
#include "ui/platform/CMouse.h"

#include <QApplication>
#include <QCursor>

namespace {
int corrente = CMouse::vbDefault;

Qt::CursorShape Forma(int tipo)
{
    switch (tipo) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 11: return Qt::WaitCursor;
    case 13: return Qt::BusyCursor;
    case 12: return Qt::ForbiddenCursor;
    case 15: return Qt::SizeAllCursor;
    case 99: return Qt::PointingHandCursor;
    // Kinds not listed show the arrow.
    default: return Qt::ArrowCursor;
    }
}
} // namespace

int CMouse::PuntatoreCorrente() { return corrente; }

void CMouse::ImpostaPuntatore(int tipo)
{
    if (tipo == corrente) return;
    // The override pushed for the previous kind is popped before a new one is pushed, so this code
    // keeps at most one entry on Qt's override stack.
    if (corrente != vbDefault && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    corrente = tipo;
    if (tipo != vbDefault) QApplication::setOverrideCursor(QCursor(Forma(tipo)));
}

void CMouse::SetPointer(int tipo)
{
    // Only the first call saves a kind, so repeated calls on one object still restore the pointer
    // that was in force before them.
    if (!salvato_) salvato_ = corrente;
    ImpostaPuntatore(tipo);
}

CMouse::~CMouse()
{
    if (salvato_) ImpostaPuntatore(*salvato_);
}
