/*
 * Backs the desktop services with Qt. A registry hands out the installed service of each kind, or
 * a default built on first use when none is set. The defaults wrap Qt's file, colour and print
 * dialogs, the desktop, network reachability, program launch and HTTP download. The print dialog
 * and both printouts share one printer, so choices made in the dialog carry into the next print.
 * The PDF export uses its own A4 printer with the same drawing routine. Downloads block in a local
 * event loop that polls a cancel callback and enforces a size cap.
 */
#include "ui/platform/ServiziQt.h"

#include <algorithm>

#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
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

#include "ui/platform/Colori.h"

namespace Piattaforma {

// ------------------------------------------------------------------ registry

namespace {
// Default help service: both calls do nothing, so callers can use Guida() without checking whether
// help is installed.
class GuidaAssente final : public ServizioGuida {
public:
    void MostraArgomento(QWidget*, int) override {}
    void Chiudi() override {}
};

// Installed services: a null slot makes the matching accessor fall back to its default.
ServizioDialoghi* dialoghi = nullptr;
ServizioStampa* stampante = nullptr;
ServizioDesktop* desktop = nullptr;
ServizioGuida* guida = nullptr;
ServizioRete* rete = nullptr;

// On the first call with an empty slot, points it at a function-local static Q, built once per T/Q
// pair and alive until exit. Clearing the slot later with a setter brings back that same default
// object.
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
// The setters only store the pointer: the caller keeps ownership and must keep the object alive
// while it is installed.
void ImpostaDialoghi(ServizioDialoghi* s) { dialoghi = s; }
void ImpostaStampante(ServizioStampa* s) { stampante = s; }
void ImpostaDesktop(ServizioDesktop* s) { desktop = s; }
void ImpostaGuida(ServizioGuida* s) { guida = s; }
void ImpostaRete(ServizioRete* s) { rete = s; }

// ------------------------------------------------------------------ dialogs

QString FiltroQt(const std::string& filtro)
{
    // Input is description|pattern pairs. For example "Testo|*.txt;*.csv|Tutti|*.*" becomes "Testo
    // (*.txt *.csv);;Tutti (*.*)". A trailing piece with no partner is dropped by the loop bound.
    const QStringList parti = QString::fromStdString(filtro).split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        QString descrizione = parti[i];
        const QString modello = QString(parti[i + 1]).replace(';', ' ');
        // A description that already holds a parenthesis is taken to show its patterns, and is
        // kept as it is.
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

std::optional<FileScelto> DialoghiQt::SalvaFile(QWidget* owner, const std::string& titolo, const std::string& filtro,
                                                const std::string& nomePredefinito, const std::string& cartella)
{
    QString iniziale = QString::fromStdString(nomePredefinito);
    // A relative default name is placed in the starting folder; an absolute one is used unchanged.
    if (!cartella.empty() && QFileInfo(iniziale).isRelative()) iniziale = QDir(QString::fromStdString(cartella)).filePath(iniziale);
    const QString filtri = FiltroQt(filtro);
    QString scelto;
    // The program asks about overwriting itself, with its own message.
    const QString f = QFileDialog::getSaveFileName(owner, QString::fromStdString(titolo), iniziale, filtri, &scelto,
                                                   QFileDialog::DontConfirmOverwrite);
    if (f.isEmpty()) return std::nullopt;
    // The chosen filter's position among the entries, clamped to 0 when indexOf finds nothing and
    // returns -1.
    return FileScelto{f.toStdString(), std::max(0, static_cast<int>(filtri.split(";;").indexOf(scelto)))};
}

std::optional<long> DialoghiQt::ScegliColore(QWidget* owner, long bgrIniziale)
{
    // Colours travel as BGR longs. An invalid colour means the dialog was cancelled.
    const QColor c = QColorDialog::getColor(Piattaforma::ColoreDaBGR(bgrIniziale), owner, "Colore");
    if (!c.isValid()) return std::nullopt;
    return Piattaforma::BGRDaColore(c);
}

QPrinter& StampanteCondivisa()
{
    // Built on the first call and kept for the run, so settings picked in the print dialog last
    // into later printouts.
    static QPrinter p(QPrinter::HighResolution);
    return p;
}

std::optional<int> DialoghiQt::ImpostaStampante(QWidget* owner)
{
    QPrinter& p = StampanteCondivisa();
    // Set to 1 so the dialog opens on one copy, rather than the count left by the previous run.
    p.setCopyCount(1);
    QPrintDialog d(&p, owner);
    d.setWindowTitle("Stampa");
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // The count is returned to the caller, clamped to at least 1.
    const int copie = std::max(1, p.copyCount());
    p.setCopyCount(1);   // the program lays the copies into the one job itself
    return copie;
}

// ------------------------------------------------------------------ printing

bool DisegnaDocumento(QPagedPaintDevice& dispositivo, const ::Stampa::Documento& doc)
{
    dispositivo.setPageOrientation(doc.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&dispositivo)) return false;
    const double dpi = dispositivo.logicalDpiX();
    // Twips are 1440 to the inch, so at 1200 dpi one twip is about 0.83 device pixels.
    const double twip = dpi / 1440.0;   // device pixels per twip
    QFont normale(QString::fromStdString(doc.font));
    normale.setPointSizeF(doc.punti);
    // Text placed by columns wants a fixed-pitch font; a proportional one (Arial) is drawn
    // as it is, its characters placed by absolute positions.
    const bool griglia = QFontInfo(normale).fixedPitch() || doc.font.rfind("Courier", 0) == 0;
    if (griglia) {
        normale.setStyleHint(QFont::TypeWriter);
        normale.setFixedPitch(true);
    }
    QFont grassetto = normale;
    grassetto.setBold(true);
    const double larghezza = doc.LarghezzaCarattere() * twip;
    const double altezza = doc.AltezzaRiga() * twip;
    const QFontMetricsF metriche(normale, &dispositivo);
    const double spostamento = metriche.ascent();
    // Fit the character cell of the fixed-pitch font to the column grid.
    const double naturale = metriche.horizontalAdvance('M');
    if (griglia && naturale > 0) {
        // Spacing fills the gap between the grid column and the font's natural 'M' advance. For
        // example, a 150 px column and a 140 px 'M' add 10 px per character. Bold gets its own gap
        // because its advance differs.
        normale.setLetterSpacing(QFont::AbsoluteSpacing, larghezza - naturale);
        grassetto.setLetterSpacing(QFont::AbsoluteSpacing, larghezza - QFontMetricsF(grassetto, &dispositivo).horizontalAdvance('M'));
    }
    auto lunghezza = [](const std::string& t) {
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte "è"
        // counts once.
        return static_cast<double>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    // The line is centred on the sheet at the document's scale, so that centred headings
    // stay centred.
    const double pagina = dispositivo.width(), alto = dispositivo.height();
    // Pagination works in twips: the device size is converted back before the call.
    const auto impaginato = ::Stampa::Impagina(doc, pagina / twip, alto / twip);
    const double scala = impaginato.scala;
    // Centres the scaled line width on the sheet. The offset is clamped at 0, so a line wider than
    // the sheet starts at the left edge.
    painter.translate(std::max(0.0, (pagina - impaginato.largo * twip * scala) / 2), 0);
    painter.scale(scala, scala);
    for (std::size_t f = 0; f < impaginato.facciate.size(); ++f) {
        const auto& facciata = impaginato.facciate[f];
        // Every sheet after the first needs newPage. If it fails, the job is aborted when the
        // device is a printer.
        if (f > 0 && !dispositivo.newPage()) {
            // The job is abandoned rather than sent half made.
            if (auto* stampante = dynamic_cast<QPrinter*>(&dispositivo)) stampante->abort();
            painter.end();
            return false;
        }
        double y = 0;
        // Each sheet shows the rows from prima up to fine (excluded) of one document page.
        const auto& righe = doc.pagine[facciata.pagina].righe;
        for (std::size_t r = facciata.prima; r < facciata.fine; ++r) {
            const auto& riga = righe[r];
            // In a proportional font a piece that starts where the previous one ends goes on
            // right after it (a bold name after its caption).
            int colonnaSeguente = -1;
            double xSeguente = 0;
            for (const auto& p : riga.pezzi) {
                const QFont& font = p.grassetto ? grassetto : normale;
                if (painter.font() != font) painter.setFont(font);
                const QColor colore = Piattaforma::ColoreDaBGR(p.colore);
                if (painter.pen().color() != colore) painter.setPen(colore);
                const QString testo = QString::fromStdString(p.testo);
                // Absolute twips win when given. Otherwise the 1-based column sets x, with columns
                // below 1 taken as 1: with a 150 px column, column 5 starts at 600 px.
                double x = p.xTwips >= 0 ? p.xTwips * twip : (std::max(1, p.colonna) - 1) * larghezza;
                // Only in proportional mode, and only for column-placed pieces, does a piece
                // continue at the measured end of the one before.
                if (!griglia && p.xTwips < 0 && p.colonna == colonnaSeguente) x = xSeguente;
                // drawText takes a baseline, so the ascent is added to the row's top.
                painter.drawText(QPointF(x, y + spostamento), testo);
                colonnaSeguente = -1;
                if (!griglia && p.xTwips < 0) {
                    // Expected next column is the start column plus the character count. For
                    // example, "Nome: " at column 3 predicts 9; a following piece at column 9
                    // continues right after it.
                    colonnaSeguente = std::max(1, p.colonna) + static_cast<int>(lunghezza(p.testo));
                    xSeguente = x + QFontMetricsF(font, &dispositivo).horizontalAdvance(testo);
                }
            }
            // Rows advance by the document's fixed line height, whatever the font.
            y += altezza;
        }
    }
    // The result of end reports whether the job was finished.
    return painter.end();
}

bool StampaQt::Stampa(const ::Stampa::Documento& doc)
{
    QPrinter& p = StampanteCondivisa();
    p.setDocName(QString::fromStdString(doc.titolo.empty() ? "Stellvoro 2" : doc.titolo));
    return DisegnaDocumento(p, doc);
}

bool StampaQt::StampaImmagine(QWidget* finestra, int copie)
{
    QPrinter& p = StampanteCondivisa();
    p.setDocName(finestra->windowTitle());
    p.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&p)) return false;
    // The window at its size on the screen, scaled down only when wider than the sheet.
    const double dpi = p.logicalDpiX() / static_cast<double>(finestra->logicalDpiX());
    const double scala = std::min({dpi, p.width() / static_cast<double>(std::max(1, finestra->width())),
                                   p.height() / static_cast<double>(std::max(1, finestra->height()))});
    painter.scale(scala, scala);
    for (int c = 0; c < copie; ++c) {
        if (c > 0 && !p.newPage()) {
            // The job is abandoned rather than sent half made.
            p.abort();
            painter.end();
            return false;
        }
        finestra->render(&painter);
    }
    return painter.end();
}

int StampaQt::LarghezzaFoglioTwips()
{
    const QPrinter& p = StampanteCondivisa();
    // 1440 twips to the inch.
    return qRound(p.pageLayout().fullRect(QPageLayout::Millimeter).width() / 25.4 * 1440.0);
}

bool ScriviPdf(const ::Stampa::Documento& doc, const QString& percorso)
{
    // A printer of its own, so the export leaves the shared printer's settings untouched.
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
    // StrictMode makes malformed input invalid rather than tolerated.
    const QUrl url(QString::fromStdString(indirizzo), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // Only web and mail addresses reach the desktop: nothing that could run or open a local file.
    if (!url.isValid() || (schema != "http" && schema != "https" && schema != "mailto")) return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopQt::Connesso()
{
    // The default backend is loaded on the first call and stays loaded.
    if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
    const auto* info = QNetworkInformation::instance();
    if (!info) return true;   // unknown: try anyway
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool DesktopQt::AvviaProgramma(const std::string& nome)
{
    // Looks the name up in the executable search path. The program is started detached with no
    // arguments and is not waited for.
    const QString percorso = QStandardPaths::findExecutable(QString::fromStdString(nome));
    if (percorso.isEmpty()) return false;
    return QProcess::startDetached(percorso, {});
}

// ------------------------------------------------------------------ network

RispostaRete ReteQt::Scarica(const std::string& indirizzo, int timeoutMs, std::size_t massimoByte,
                             const std::function<bool()>& annulla)
{
    RispostaRete r;
    // The manager, loop and timer are all local: the call blocks until the reply ends.
    QNetworkAccessManager rete;
    QNetworkRequest richiesta{QUrl(QString::fromStdString(indirizzo))};
    // Redirects are followed unless they go from HTTPS to HTTP.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A transfer that stalls for timeoutMs is aborted as OperationCanceledError, which is later
    // told apart as a timeout.
    richiesta.setTransferTimeout(timeoutMs);
    QNetworkReply* risposta = rete.get(richiesta);
    QEventLoop ciclo;
    QTimer controllo;
    QObject::connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    QObject::connect(risposta, &QNetworkReply::downloadProgress, &ciclo, [&](qint64 ricevuti, qint64 totale) {
        // The larger of received and declared size is checked. A declared length over the cap
        // aborts before the body arrives; Qt passes -1 as the total when the length is unknown.
        if (static_cast<std::size_t>(std::max(ricevuti, totale)) > massimoByte) {
            r.errore = "File troppo grande";
            risposta->abort();
        }
    });
    // The caller cannot reach this loop, so its cancel callback is polled every 50 ms.
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (annulla && annulla()) {
            r.annullata = true;
            risposta->abort();
        }
    });
    controllo.start(50);
    QElapsedTimer tempo;
    tempo.start();
    // Skips the loop when the reply has already finished, because then finished would never fire
    // again.
    if (!risposta->isFinished()) ciclo.exec();
    controllo.stop();
    r.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.tipo = risposta->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    // The body is taken only when there is neither a network error nor a size error.
    if (risposta->error() == QNetworkReply::NoError && r.errore.empty()) {
        const QByteArray corpo = risposta->readAll();
        r.corpo.assign(corpo.constData(), static_cast<std::size_t>(corpo.size()));
        r.riuscita = true;
    } else {
        // A cancellation that neither the user nor the size cap caused can only come from the
        // transfer timeout.
        if (risposta->error() == QNetworkReply::OperationCanceledError && !r.annullata && r.errore.empty())
            r.scaduta = true;
        if (r.errore.empty()) r.errore = risposta->errorString().toStdString();
        r.codice = static_cast<int>(risposta->error());
        // An HTTP error status still carries a page (404 and the like). A transfer cut short
        // (cancelled, timed out, too large, connection lost) is no response, whatever its
        // status: its partial body must not pass for the file.
        const int e = static_cast<int>(risposta->error());
        // These QNetworkReply ranges are the errors raised from an HTTP status: 4xx content
        // errors, 5xx server errors and 407.
        const bool statoHttp = (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
                               (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError) ||
                               e == QNetworkReply::ProxyAuthenticationRequiredError;
        if (r.stato > 0 && !r.annullata && statoHttp) {
            const QByteArray corpo = risposta->readAll();
            r.corpo.assign(corpo.constData(), static_cast<std::size_t>(corpo.size()));
            r.riuscita = true;
        }
    }
    risposta->deleteLater();
    return r;
}

} // namespace Piattaforma
