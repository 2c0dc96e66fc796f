/*
 * Builds two result windows in code and the text layouts of the win table. frmReportStellvoro
 * shows a summary as plain list lines and prints or saves those same lines.
 * frmDettaglioCostruttore shows wins in a nine-column model whose hidden ninth column is the sort
 * key. DocumentoDettaglio and FileDettaglio lay out that table for the printer and for a text
 * file, using the shared start columns in ColonneDettaglio so both outputs line up alike. The
 * detail window's output takes the rows in their shown order, and its labels supply the
 * descriptions.
 */
#include "ui/builder/frmReportStellvoro.h"

#include <QFont>
#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"
#include "core/base/Stampa.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace {

// The button is parented to the window, which owns and deletes it. The object name lets other code
// find it by name.
QPushButton* Pulsante(QWidget* f, const char* nome, const QString& testo)
{
    auto* b = new QPushButton(testo, f);
    b->setObjectName(nome);
    return b;
}

// The layout is created without a parent; adding it to the window's layout gives it an owner. The
// stretch keeps the three buttons packed to the left.
QHBoxLayout* FilaPulsanti(QPushButton* a, QPushButton* b, QPushButton* c)
{
    auto* h = new QHBoxLayout;
    h->addWidget(a);
    h->addWidget(b);
    h->addWidget(c);
    h->addStretch(1);
    return h;
}

} // namespace

frmReportStellvoro::frmReportStellvoro(QWidget* owner) : QWidget(owner)
{
    setObjectName("frmReportStellvoro");
    setWindowFlag(Qt::Window, true);
    setWindowTitle("The Stellvoro By Dovrax - Riepilogo della tecnica selezionata");
    lstReport = new QListWidget(this);
    lstReport->setObjectName("lstReport");
    // A fixed-width font keeps the summary's text columns aligned; the style hint picks another
    // monospace font when Courier New is absent.
    QFont f("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(9.6);
    lstReport->setFont(f);
    cmdOk = Pulsante(this, "cmdOk", "Esci");
    cmdStampa = Pulsante(this, "cmdStampa", "Stampa");
    cmdPrintToFile = Pulsante(this, "cmdPrintToFile", "Salva su file");
    auto* v = new QVBoxLayout(this);
    v->addWidget(lstReport, 1);
    v->addLayout(FilaPulsanti(cmdOk, cmdStampa, cmdPrintToFile));
    // The size is given in twips and converted to pixels, as for the column widths.
    resize(Finestre::PixelDaTwips(7800), Finestre::PixelDaTwips(6600));
    connect(cmdOk, &QPushButton::clicked, this, &frmReportStellvoro::cmdOk_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmReportStellvoro::cmdStampa_Click);
    connect(cmdPrintToFile, &QPushButton::clicked, this, &frmReportStellvoro::cmdPrintToFile_Click);
    modSettaggi::ApplicaColori(this);
}

void frmReportStellvoro::ImpostaRighe(const std::vector<std::string>& righe)
{
    lstReport->clear();
    for (const auto& r : righe) lstReport->addItem(QString::fromStdString(r));
}

std::vector<std::string> frmReportStellvoro::Righe() const
{
    std::vector<std::string> r;
    // Reads the lines back from the list widget, so printing and saving use exactly what
    // ImpostaRighe last set.
    for (int i = 0; i < lstReport->count(); ++i) r.push_back(lstReport->item(i)->text().toStdString());
    return r;
}

void frmReportStellvoro::cmdOk_Click() { close(); }

frmDettaglioCostruttore::frmDettaglioCostruttore(QWidget* owner) : QWidget(owner)
{
    setObjectName("frmDettaglioCostruttore");
    setWindowFlag(Qt::Window, true);
    setWindowTitle("Stellvoro 2 by Dovrax - Dettaglio delle vincite ottenute");
    lblDescrizione = new QLabel(this);
    lblDescrizione->setObjectName("lblDescrizione");
    QFont grassetto = lblDescrizione->font();
    grassetto.setBold(true);
    lblDescrizione->setFont(grassetto);
    lblDescrizione2 = new QLabel(this);
    lblDescrizione2->setObjectName("lblDescrizione2");
    using C = ColonnaRiga<RigaDettaglioVincita>;
    auto colonna = [](const QString& titolo, std::size_t i, int twips) {
        return C(titolo, [i](const RigaDettaglioVincita& r) { return r.Testi[i]; }).Larghezza(Finestre::PixelDaTwips(twips));
    };
    // "Sortita condizione" and "Data esito" are given OrdinaSu(8), which ties their ordering to
    // column 8, the hidden "Prog." key.
    righe_ = new ModelloRighe<RigaDettaglioVincita>(
        {colonna("Sortita condizione", 0, 2540).OrdinaSu(8), colonna("Ruota", 1, 1323), colonna("Numeri in gioco", 2, 6174),
         colonna("Ambata", 3, 1411), colonna("Ambo", 4, 1940), colonna("Data esito", 5, 2117).OrdinaSu(8),
         colonna("Colpo", 6, 1499).ADestra(), colonna("Ruota esito", 7, 1764), colonna("Prog.", 8, 2).Nascosta()},
        this);
    // The table starts in ascending order of the hidden progressive column.
    righe_->sort(8, Qt::AscendingOrder);
    lvDettaglioVincite = new ListaNumerica(this);
    lvDettaglioVincite->setObjectName("lvDettaglioVincite");
    lvDettaglioVincite->ImpostaModello(righe_);
    lvDettaglioVincite->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    cmdOk = Pulsante(this, "cmdOk", "Esci");
    cmdStampa = Pulsante(this, "cmdStampa", "Stampa");
    cmdPrintToFile = Pulsante(this, "cmdPrintToFile", "Salva su file");
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblDescrizione);
    v->addWidget(lblDescrizione2);
    v->addWidget(lvDettaglioVincite, 1);
    v->addLayout(FilaPulsanti(cmdOk, cmdStampa, cmdPrintToFile));
    resize(Finestre::PixelDaTwips(13500), Finestre::PixelDaTwips(6600));
    connect(cmdOk, &QPushButton::clicked, this, &frmDettaglioCostruttore::cmdOk_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmDettaglioCostruttore::cmdStampa_Click);
    connect(cmdPrintToFile, &QPushButton::clicked, this, &frmDettaglioCostruttore::cmdPrintToFile_Click);
    modSettaggi::ApplicaColori(this);
}

void frmDettaglioCostruttore::Imposta(const std::string& descrizione, const std::string& descrizione2,
                                      std::vector<RigaDettaglioVincita> righe)
{
    lblDescrizione->setText(QString::fromStdString(descrizione));
    lblDescrizione2->setText(QString::fromStdString(descrizione2));
    righe_->Imposta(std::move(righe));
}

void frmDettaglioCostruttore::cmdOk_Click() { close(); }

// ------------------------------------------------------------------ print and file

namespace {

constexpr const char* TitoloDettaglio = "Stellvoro by Dovrax - Dettaglio delle vincite";
constexpr const char* RegolaDettaglio =
    " *-------------*-------*--------------------------------------*------*--------*------------*-----*-----------*";
constexpr const char* TestataDettaglio =
    " | Sortita     | Ruota | Numeri in gioco                      |Ambata|  Ambo  | Data esito |Colpo|Ruota esito|";
// Every file row is built to this width, and the file's first line is 110 spaces.
constexpr int LarghezzaDettaglio = 110;
// Rows per printed page under each page header.
constexpr int RigheDettaglioPerPagina = 45;
// Where the item text and the sub-items 1 to 7 of a win start, in the printout and the file.
constexpr std::array<int, 8> ColonneDettaglio{4, 18, 26, 65, 72, 81, 94, 101};

// Gives the start column that centres the text. It is clamped to at least 1, so a text wider than
// the page starts at the first column rather than at zero or below.
int Centrata(const std::string& testo) { return std::max(1, Formato::ColonnaCentrata(Formato::Caratteri(testo))); }

std::vector<Stampa::Pezzo> PezziDettaglio(const RigaDettaglioVincita& r)
{
    std::vector<Stampa::Pezzo> pezzi;
    // Only Testi[0] to Testi[7] are output; the hidden "Prog." at index 8 is never printed.
    for (std::size_t i = 0; i < ColonneDettaglio.size(); ++i) pezzi.push_back({ColonneDettaglio[i], -1, r.Testi[i]});
    return pezzi;
}

// Writes a blank line, then the bold title with "Pag." and the page number at column 104, the two
// centred descriptions and the ruled header. Bold is switched off afterwards, so the table rows
// print plain.
void TestataPagina(Stampa::Foglio& f, const std::string& descrizione, const std::string& descrizione2)
{
    f.RigaVuota();
    f.Grassetto(true);
    // The printer's own page count: it runs on across the copies of one job.
    f.RigaATabulazione({Stampa::Pezzo{Centrata(TitoloDettaglio), -1, TitoloDettaglio},
                        Stampa::Pezzo{104, -1, "Pag." + std::to_string(f.PaginaCorrente())}});
    f.Riga(Centrata(descrizione), descrizione);
    f.Riga(Centrata(descrizione2), descrizione2);
    f.RigaVuota();
    f.Riga(1, RegolaDettaglio);
    f.Riga(1, TestataDettaglio);
    f.Riga(1, RegolaDettaglio);
    f.Grassetto(false);
}

} // namespace

Stampa::Documento DocumentoDettaglio(const std::string& descrizione, const std::string& descrizione2,
                                     const std::vector<RigaDettaglioVincita>& righe, int copie)
{
    Stampa::Foglio f("Dettaglio delle vincite", "Courier New", 10);
    // A copy count below 1 still prints one copy. Every copy after the first starts on a new page.
    for (int c = 0; c < std::max(1, copie); ++c) {
        if (c > 0) f.NuovaPagina();
        TestataPagina(f, descrizione, descrizione2);
        for (std::size_t i = 1; i <= righe.size(); ++i) {
            f.RigaATabulazione(PezziDettaglio(righe[i - 1]));
            // Breaks after every 45th row but not after the last one, so exactly 45 rows leave no
            // page holding only a header. For example, 100 rows break after rows 45 and 90, giving
            // three pages per copy.
            if (i % RigheDettaglioPerPagina == 0 && i < righe.size()) {
                f.NuovaPagina();
                TestataPagina(f, descrizione, descrizione2);
            }
        }
    }
    // Closing the sheet yields the document, and its orientation is then set.
    auto doc = f.Chiudi();
    doc.orizzontale = true;   // the document's own: nothing is left set on the printer
    return doc;
}

std::vector<std::string> FileDettaglio(const std::string& descrizione, const std::string& descrizione2,
                                       const std::vector<RigaDettaglioVincita>& righe)
{
    // Unlike the printout, the file writes the title and descriptions uncentred, and it has no
    // page numbers or page breaks.
    std::vector<std::string> file{std::string(LarghezzaDettaglio, ' '), TitoloDettaglio, descrizione, descrizione2,
                                  RegolaDettaglio, TestataDettaglio, RegolaDettaglio};
    for (const auto& r : righe) {
        std::vector<Rapporto::Campo> campi;
        for (std::size_t i = 0; i < ColonneDettaglio.size(); ++i) campi.push_back({ColonneDettaglio[i], r.Testi[i]});
        // Each row places its eight fields at the same start columns the printout uses.
        file.push_back(Rapporto::RigaAColonne(LarghezzaDettaglio, campi));
    }
    return file;
}

void frmReportStellvoro::cmdStampa_Click()
{
    // The print reads the lines from the widget, so a cancelled printer choice leaves nothing
    // changed.
    auto righe = Righe();
    if (righe.empty()) return;
    // The result tests false when no printer was chosen, and nothing is sent; otherwise it holds
    // the copy count.
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;
    // Each copy opens with an empty line on a sheet of its own.
    righe.insert(righe.begin(), std::string());
    StampaDocumento::Invia(Rapporto::DocumentoStampa(righe, 1, "Courier New", 10, "Riepilogo"), *copie);
}

void frmReportStellvoro::cmdPrintToFile_Click()
{
    const auto righe = Righe();
    if (righe.empty()) return;
    SalvaRisultati::Richiesta r;
    // Only the name is set in the request; its other fields keep their defaults.
    r.nome = "ReportStellvoro";
    SalvaRisultati::Salva(this, std::move(r), righe);
}

void frmDettaglioCostruttore::cmdStampa_Click()
{
    // The emptiness test uses all stored rows, while the output below takes RigheMostrate, the
    // rows in their shown order.
    if (Righe().empty()) return;
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;
    // The descriptions come from the labels' current text, so the printout matches what the window
    // shows.
    StampaDocumento::Invia(DocumentoDettaglio(lblDescrizione->text().toStdString(),
                                              lblDescrizione2->text().toStdString(), righe_->RigheMostrate(), *copie));
}

void frmDettaglioCostruttore::cmdPrintToFile_Click()
{
    if (Righe().empty()) return;
    SalvaRisultati::Richiesta r;
    r.nome = "Stellvoro";
    SalvaRisultati::Salva(this, std::move(r),
                          FileDettaglio(lblDescrizione->text().toStdString(), lblDescrizione2->text().toStdString(),
                                        righe_->RigheMostrate()));
}
