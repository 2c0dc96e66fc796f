/*
 * Each printing entry point here first asks the platform printer dialog for a copy count, then
 * hands a document or a window image to the platform printer. A cancelled dialog returns false
 * without printing. A printer failure shows the shared critical message box and returns false.
 */
#include "ui/kit/StampaDocumento.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "core/base/Messaggi.h"
#include "core/base/Rapporto.h"
#include "ui/platform/Servizi.h"

namespace StampaDocumento {

std::optional<int> ScegliStampante(QWidget* owner) { return Piattaforma::Dialoghi().ImpostaStampante(owner); }

bool Invia(const ::Stampa::Documento& doc, int copie)
{
    // A count of 0 or -3 becomes 1 through std::max, so at least one copy is requested.
    if (Piattaforma::Stampante().Stampa(::Stampa::Copie(doc, std::max(1, copie)))) return true;
    Messaggi::MsgBox(::Stampa::MessaggioErroreStampa, Messaggi::vbCritical, "Errore");
    return false;
}

bool InviaImmagine(QWidget* finestra, int copie)
{
    // A window never shown (a print layout) is laid out at its own size first.
    if (!finestra->isVisible()) {
        finestra->ensurePolished();
        // A window already given a size (WA_Resized, for instance by a prepara callback) keeps it;
        // only an unsized one takes its size hint.
        if (!finestra->testAttribute(Qt::WA_Resized)) finestra->adjustSize();
        // Activating the layout places the children before the image is taken.
        if (QLayout* l = finestra->layout()) l->activate();
    }
    if (Piattaforma::Stampante().StampaImmagine(finestra, std::max(1, copie))) return true;
    Messaggi::MsgBox(::Stampa::MessaggioErroreStampa, Messaggi::vbCritical, "Errore");
    return false;
}

int LarghezzaFoglioTwips() { return Piattaforma::Stampante().LarghezzaFoglioTwips(); }

bool Stampa(QWidget* owner, const ::Stampa::Documento& doc)
{
    const auto copie = ScegliStampante(owner);
    return copie && Invia(doc, *copie);
}

bool StampaImmagine(QWidget* owner, QWidget* finestra, const std::function<void()>& prepara,
                    const std::function<void()>& dopo)
{
    const auto copie = ScegliStampante(owner);
    if (!copie) return false;
    if (prepara) prepara();
    const bool fatto = InviaImmagine(finestra, *copie);
    // Runs whether or not the image printed, so the window is restored after a failure too.
    if (dopo) dopo();
    return fatto;
}

bool StampaRighe(QWidget* owner, const std::vector<std::string>& righe, const std::string& font, int punti,
                 const std::string& titolo)
{
    const auto copie = ScegliStampante(owner);
    // The chosen count goes into the report itself, so Invia sends it with its default single
    // copy.
    return copie && Invia(Rapporto::DocumentoStampa(righe, *copie, font, punti, titolo));
}

} // namespace StampaDocumento
