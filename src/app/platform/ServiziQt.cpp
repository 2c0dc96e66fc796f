/*
 * Implements the platform services on Qt: file, colour and print dialogs, the printing of a paged
 * text document, desktop launching and a blocking HTTP download. Each accessor returns the service
 * installed through its setter, or, while none is set, a static Qt instance built on first need.
 * The print dialog and the printing share one QPrinter, so the printer and settings chosen in
 * ImpostaStampante are the ones Stampa then uses. DisegnaDocumento lays text on a twip grid and
 * serves both the shared printer and the PDF writer.
 */
#include "app/platform/ServiziQt.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "app/platform/Finestre.h"

namespace Piattaforma {

// ------------------------------------------------------------------ registry

namespace {
// Fallback help service whose calls do nothing, so callers never need to check whether a help
// service was installed.
class GuidaAssente final : public ServizioGuida {
public:
    void MostraArgomento(QWidget*, int) override {}
    void Chiudi() override {}
};

// Installed services, null until a setter runs; a setter may pass null again to return to the Qt
// default. Nothing here deletes them, so an installed object must outlive its use.
ServizioDialoghi* dialoghi = nullptr;
ServizioStampa* stampante = nullptr;
ServizioDesktop* desktop = nullptr;
ServizioGuida* guida = nullptr;
ServizioRete* rete = nullptr;

// Returns the installed service or points it at a static Q; the static is built once per
// instantiation, so a later reset to null finds the same default instance again.
template <class T, class Q>
T& Servizio(T*& s)
{
    if (!s) {
        static Q predefinito;
        s = &predefinito;
    }
    return *s;
}
} // namespace

ServizioDialoghi& Dialoghi() { return Servizio<ServizioDialoghi, DialoghiQt>(dialoghi); }
ServizioStampa& Stampante() { return Servizio<ServizioStampa, StampaQt>(stampante); }
ServizioDesktop& Desktop() { return Servizio<ServizioDesktop, DesktopQt>(desktop); }
ServizioGuida& Guida() { return Servizio<ServizioGuida, GuidaAssente>(guida); }
ServizioRete& Rete() { return Servizio<ServizioRete, ReteQt>(rete); }
// Setters only swap the pointer; the next accessor call sees the new service.
void ImpostaDialoghi(ServizioDialoghi* s) { dialoghi = s; }
void ImpostaStampante(ServizioStampa* s) { stampante = s; }
void ImpostaDesktop(ServizioDesktop* s) { desktop = s; }
void ImpostaGuida(ServizioGuida* s) { guida = s; }
void ImpostaRete(ServizioRete* s) { rete = s; }

// ------------------------------------------------------------------ dialogs

QString FiltroQt(const std::string& filtro)
{
    // Turns "description|pattern|description|pattern" into Qt's ";;"-separated filter, with ';' in
    // patterns becoming spaces and the pattern appended in brackets unless the description has
    // one. Example: "Testi|*.txt;*.doc" gives "Testi (*.txt *.doc)". A trailing description
    // without a pattern is dropped by the i + 1 bound.
    const QStringList parti = QString::fromStdString(filtro).split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        QString descrizione = parti[i];
        const QString modello = QString(parti[i + 1]).replace(';', ' ');
        if (!descrizione.contains('(')) descrizione += " (" + modello + ")";
        voci << descrizione;
    }
    return voci.join(";;");
}

std::optional<std::string> DialoghiQt::ApriFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                                const std::string& cartella)
{
    const QString f = QFileDialog::getOpenFileName(owner, QString::fromStdString(titolo),
                                                   QString::fromStdString(cartella), FiltroQt(filtro));
    // Qt returns an empty name when the dialog is cancelled.
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> DialoghiQt::SalvaFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                                 const std::string& nomePredefinito)
{
    // The program asks about overwriting itself, with its own message.
    const QString f = QFileDialog::getSaveFileName(owner, QString::fromStdString(titolo),
                                                   QString::fromStdString(nomePredefinito), FiltroQt(filtro), nullptr,
                                                   QFileDialog::DontConfirmOverwrite);
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<long> DialoghiQt::ScegliColore(QWidget* owner, long bgrIniziale)
{
    // The dialog starts from the settings' BGR integer and the choice is converted back; an
    // invalid colour means the dialog was cancelled.
    const QColor c = QColorDialog::getColor(Finestre::ColoreDaBGR(bgrIniziale), owner, "Colore");
    if (!c.isValid()) return std::nullopt;
    return Finestre::BGRDaColore(c);
}

// One high-resolution printer for the whole program, built on first use, so the dialog's choices
// carry over to later Stampa calls.
QPrinter& StampanteCondivisa()
{
    static QPrinter p(QPrinter::HighResolution);
    return p;
}

std::optional<int> DialoghiQt::ImpostaStampante(QWidget* owner)
{
    QPrinter& p = StampanteCondivisa();
    // Reset so the dialog always opens at one copy.
    p.setCopyCount(1);
    QPrintDialog d(&p, owner);
    d.setWindowTitle("Stampa");
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // The count is never less than 1, even if the printer reports 0.
    const int copie = std::max(1, p.copyCount());
    p.setCopyCount(1);   // the program prints each copy as a job of its own
    return copie;
}

// ------------------------------------------------------------------ printing

bool DisegnaDocumento(QPagedPaintDevice& dispositivo, const ::Stampa::Documento& doc)
{
    // Returns false if painting cannot start or a later page cannot be added, otherwise what
    // QPainter::end reports.
    QPainter painter;
    if (!painter.begin(&dispositivo)) return false;
    const double dpi = dispositivo.logicalDpiX();
    // An inch is 1440 twips, so at 1200 dpi one twip is about 0.833 device pixels.
    const double twip = dpi / 1440.0;   // device pixels per twip
    QFont normale(QString::fromStdString(doc.font));
    normale.setStyleHint(QFont::TypeWriter);
    normale.setFixedPitch(true);
    normale.setPointSizeF(doc.punti);
    QFont grassetto = normale;
    grassetto.setBold(true);
    const double larghezza = doc.LarghezzaCarattere() * twip;
    const double altezza = doc.AltezzaRiga() * twip;
    const QFontMetricsF metriche(normale, &dispositivo);
    // Text is drawn from its baseline, so adding the ascent puts the top of each row at y.
    const double spostamento = metriche.ascent();
    // Fit the character cell of the fixed-pitch font to the column grid.
    const double naturale = metriche.horizontalAdvance('M');
    if (naturale > 0) {
        // Absolute spacing adds the gap between the column width and the advance of 'M' after each
        // character, keeping every character on the grid; bold is measured on its own because its
        // advance can differ. Example: a 100-pixel column and a 96-pixel 'M' add 4 pixels. Skipped
        // when the font reports no advance.
        normale.setLetterSpacing(QFont::AbsoluteSpacing, larghezza - naturale);
        grassetto.setLetterSpacing(QFont::AbsoluteSpacing, larghezza - QFontMetricsF(grassetto, &dispositivo).horizontalAdvance('M'));
    }
    for (std::size_t i = 0; i < doc.pagine.size(); ++i) {
        // Each page after the first needs newPage; on failure the painter is closed before
        // returning.
        if (i > 0 && !dispositivo.newPage()) {
            painter.end();
            return false;
        }
        double y = 0;
        for (const auto& riga : doc.pagine[i].righe) {
            for (const auto& p : riga.pezzi) {
                painter.setFont(p.grassetto ? grassetto : normale);
                painter.setPen(Finestre::ColoreDaBGR(p.colore));
                // A non-negative xTwips places the piece exactly; otherwise its column counts from
                // 1, with 0 or below treated as 1. Example: column 3 at 100 pixels per column
                // starts at x = 200.
                const double x = p.xTwips >= 0 ? p.xTwips * twip : (std::max(1, p.colonna) - 1) * larghezza;
                painter.drawText(QPointF(x, y + spostamento), QString::fromStdString(p.testo));
            }
            y += altezza;
        }
    }
    return painter.end();
}

bool StampaQt::Stampa(const ::Stampa::Documento& doc)
{
    QPrinter& p = StampanteCondivisa();
    // A document without a title prints under a fixed name.
    p.setDocName(QString::fromStdString(doc.titolo.empty() ? "Stellvoro 2" : doc.titolo));
    return DisegnaDocumento(p, doc);
}

// Uses a printer of its own, A4 with 15 mm margins, so the shared printer's settings are left as
// they were.
bool ScriviPdf(const ::Stampa::Documento& doc, const QString& percorso)
{
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(percorso);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return DisegnaDocumento(p, doc);
}

// ------------------------------------------------------------------ desktop

bool DesktopQt::ApriIndirizzo(const std::string& indirizzo)
{
    // Strict parsing marks malformed addresses invalid instead of tolerating them.
    const QUrl url(QString::fromStdString(indirizzo), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // Only web and mail addresses reach the desktop: nothing that could run or open a local file.
    if (!url.isValid() || (schema != "http" && schema != "https" && schema != "mailto")) return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopQt::Connesso()
{
    // The default backend is loaded only while no instance exists.
    if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
    const auto* info = QNetworkInformation::instance();
    if (!info) return true;   // unknown: try anyway
    // Only a definite Disconnected answers false; any other reachability counts as connected.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool DesktopQt::AvviaProgramma(const std::string& nome)
{
    // The name is searched on the executable path; a program not found there is not started. The
    // process is detached, so its exit is not awaited.
    const QString percorso = QStandardPaths::findExecutable(QString::fromStdString(nome));
    if (percorso.isEmpty()) return false;
    return QProcess::startDetached(percorso, {});
}

// ------------------------------------------------------------------ network

RispostaRete ReteQt::Scarica(const std::string& indirizzo, int timeoutMs, std::size_t massimoByte,
                             const std::function<bool()>& annulla)
{
    // Blocks the caller in a local event loop that ends only on finished, which an abort also
    // emits.
    RispostaRete r;
    QNetworkAccessManager rete;
    QNetworkRequest richiesta{QUrl(QString::fromStdString(indirizzo))};
    // Redirects are followed except from https to http, and the transfer timeout aborts a download
    // when no data moves for timeoutMs.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    richiesta.setTransferTimeout(timeoutMs);
    QNetworkReply* risposta = rete.get(richiesta);
    QEventLoop ciclo;
    QTimer controllo;
    QObject::connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    QObject::connect(risposta, &QNetworkReply::downloadProgress, &ciclo, [&](qint64 ricevuti, qint64 totale) {
        // Taking the larger of bytes received and the announced total stops an oversized download
        // as soon as its length is announced; an unknown total is -1 and does not count.
        if (static_cast<std::size_t>(std::max(ricevuti, totale)) > massimoByte) {
            r.errore = "File troppo grande";
            risposta->abort();
        }
    });
    // Every 50 ms the cancel callback is polled; true aborts the reply and marks the response
    // cancelled.
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (annulla && annulla()) {
            r.annullata = true;
            risposta->abort();
        }
    });
    controllo.start(50);
    QElapsedTimer tempo;
    tempo.start();
    ciclo.exec();
    controllo.stop();
    // Status stays 0 when no HTTP response arrived; the error branch uses it to tell a server's
    // error page from a failed connection.
    r.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.tipo = risposta->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    if (risposta->error() == QNetworkReply::NoError && r.errore.empty()) {
        const QByteArray corpo = risposta->readAll();
        r.corpo.assign(corpo.constData(), static_cast<std::size_t>(corpo.size()));
        r.riuscita = true;
    } else {
        // A cancellation that was neither the caller's cancel nor the size limit is taken as the
        // transfer timeout.
        if (risposta->error() == QNetworkReply::OperationCanceledError && !r.annullata && r.errore.empty())
            r.scaduta = true;
        if (r.errore.empty()) r.errore = risposta->errorString().toStdString();
        // An HTTP error status still carries a page (404 and the like).
        if (r.stato > 0 && !r.annullata) {
            const QByteArray corpo = risposta->readAll();
            r.corpo.assign(corpo.constData(), static_cast<std::size_t>(corpo.size()));
            r.riuscita = true;
        }
    }
    risposta->deleteLater();
    return r;
}

} // namespace Piattaforma
