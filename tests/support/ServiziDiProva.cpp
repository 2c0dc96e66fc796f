/*
 * Implements the scripted dialog and print doubles and the window fixture's teardown. Each dialog
 * call is logged in chiamate and answered from the front of its own queue through Prossima, an
 * empty queue answering as a cancel. The print double records each job's content and picture
 * unless guasta makes it fail. The fixture's destructor closes what the test left open, clears the
 * search hooks and runs pending events.
 */
#include "support/ServiziDiProva.h"

#include <QApplication>
#include <QWidget>

#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "support/FinestreDiProva.h"

namespace Prova {

namespace {
// Takes and removes the first scripted answer; a queued nullopt and an empty queue both mean the
// user cancelled.
template <class T>
std::optional<T> Prossima(std::deque<std::optional<T>>& q)
{
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
}
} // namespace

std::optional<std::string> DialoghiDiProva::ApriFile(QWidget*, const std::string& titolo, const std::string& filtro,
                                                     const std::string& cartella)
{
    chiamate.push_back({"apri", titolo, filtro, cartella, ""});
    return Prossima(fileDaAprire);
}

std::optional<Piattaforma::FileScelto> DialoghiDiProva::SalvaFile(QWidget*, const std::string& titolo,
                                                                  const std::string& filtro, const std::string& nome,
                                                                  const std::string& cartella)
{
    chiamate.push_back({"salva", titolo, filtro, nome, cartella});
    // The filter queue is consumed even when the file answer is a cancel, so filtriScelti stays
    // paired one-to-one with save calls.
    const auto file = Prossima(fileDaSalvare);
    int scelto = 0;
    if (!filtriScelti.empty()) {
        scelto = filtriScelti.front();
        filtriScelti.pop_front();
    }
    if (!file) return std::nullopt;
    return Piattaforma::FileScelto{*file, scelto};
}

std::optional<long> DialoghiDiProva::ScegliColore(QWidget*, long iniziale)
{
    // The starting colour is logged as decimal text in the predefinito field.
    chiamate.push_back({"colore", "", "", std::to_string(iniziale), ""});
    return Prossima(colori);
}

std::optional<int> DialoghiDiProva::ImpostaStampante(QWidget*)
{
    chiamate.push_back({"stampante", "", "", "", ""});
    return Prossima(copie);
}

bool StampaDiProva::Stampa(const ::Stampa::Documento& doc)
{
    if (guasta) return false;
    documenti.push_back(doc);
    return true;
}

bool StampaDiProva::StampaImmagine(QWidget* finestra, int copie)
{
    if (guasta) return false;
    immagini.push_back(finestra->objectName().toStdString());
    copieImmagini.push_back(copie);
    larghezzeImmagini.push_back(finestra->width());
    // The window is captured as drawn before the hook runs, so the hook cannot change the recorded
    // picture.
    figure.push_back(finestra->grab().toImage());
    if (allaStampaImmagine) allaStampaImmagine(finestra);
    return true;
}

AmbienteFinestre::AmbienteFinestre() = default;

AmbienteFinestre::~AmbienteFinestre()
{
    // Close whatever the test left open, the main window last.
    QList<QPointer<QWidget>> aperte;
    // Guarded pointers read as null once a window is destroyed along with an earlier one, instead
    // of dangling.
    for (QWidget* w : Finestre::Aperte()) aperte.push_back(w);
    for (auto it = aperte.rbegin(); it != aperte.rend(); ++it)
        Finestre::Distruggi(it->data());
    Lotto::FinestraPrincipale = nullptr;
    // An action armed for a pause or a progress call that never came.
    RicercaInCorso::OsservaPause({});
    RicercaInCorso::AllaChiamata({}, {});
    // Pending events, such as deferred deletions of the closed windows, run before the next test
    // starts.
    ElaboraEventi();
}

} // namespace Prova
