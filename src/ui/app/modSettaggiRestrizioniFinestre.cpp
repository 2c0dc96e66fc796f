/*
 * Lays out the restriction panel from the values CalcolaPannelloRestrizioni returns: the "Nessuna"
 * label's visibility, each of the four lines' text, visibility and height, then the panel's height
 * and the button's place, with positions converted from twips to pixels.
 */
#include "ui/app/modSettaggiRestrizioniFinestre.h"

#include <QLabel>
#include <QWidget>

#include "ui/kit/Finestre.h"

namespace modSettaggi {

void MostraRestrizioni(QWidget* principale)
{
    if (!principale) return;
    const PannelloRestrizioni p = CalcolaPannelloRestrizioni();
    if (auto* nessuna = principale->findChild<QWidget*>("lblNessuna")) nessuna->setVisible(p.nessuna);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* riga = principale->findChild<QLabel*>(QString("lblRestrizioni_%1").arg(i));
        if (!riga) continue;
        riga->setText(QString::fromUtf8(TestiRestrizioni[i]));
        riga->setVisible(p.visibile[i]);
        // Only visible lines are moved, and only vertically; hidden ones keep their last place.
        if (p.visibile[i]) riga->move(riga->x(), Finestre::PixelDaTwips(p.topTwips[i]));
    }
    if (auto* pannello = principale->findChild<QWidget*>("Picture2"))
        pannello->setFixedHeight(Finestre::PixelDaTwips(p.altezzaTwips));
    if (auto* cambia = principale->findChild<QWidget*>("cmdCambiaImpostazioniRestrizione"))
        cambia->move(cambia->x(), Finestre::PixelDaTwips(p.topPulsanteTwips));
}

} // namespace modSettaggi
