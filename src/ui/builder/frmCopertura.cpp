/*
 * Coverage windows built on FinestraCopertura, which lays out a list of cases and a summary list
 * as two row models with columns defined by lambdas. The number of algorithm groups chosen in the
 * constructor (1 or 3) sets the columns, widths and captions. Imposta fills both models and the
 * two labels. Vista reads back what is shown, including the order the user sorted the cases into,
 * and the save and print commands turn that view into report lines through the Costruttore report
 * functions, using the heading kept by Imposta. frmCopertura and frmCoperturaAmbi only choose the
 * group count, object name and title, then call Form_Load.
 */
#include "ui/builder/frmCopertura.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"
#include "ui/kit/Finestre.h"
#include "ui/builder/SalvaRapporto.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace {

using Costruttore::RiepilogoCopertura;
using Costruttore::RigaCopertura;

// The number a text starts with after its blanks; 0 when it starts with none ("-").
long NumeroIniziale(const std::string& t)
{
    // An empty or all-blank text gives npos, and the loop stops at once. " 12 colpi" gives 12; "-"
    // stops at the first character and gives 0.
    std::size_t i = t.find_first_not_of(' ');
    long n = 0;
    for (; i != std::string::npos && i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) n = n * 10 + (t[i] - '0');
    return n;
}

// A "dd/MM/yyyy" date as a sortable number.
double ValoreData(const std::string& t)
{
    // An unparseable date sorts as 0, before every valid date; Julian day numbers keep
    // chronological order across months and years.
    const QDate d = QDate::fromString(QString::fromStdString(t), "dd/MM/yyyy");
    return d.isValid() ? static_cast<double>(d.toJulianDay()) : 0.0;
}

} // namespace

std::string FinestraCopertura::AttesaMedia(const std::vector<RigaCopertura>& righe)
{
    long somma = 0;
    // SottoVoci[2] is the colpo of the first (or only) algorithm group in both layouts. Colpi 3,
    // "-" and 6 give 9 / 3 = 3.0.
    for (const auto& r : righe) somma += NumeroIniziale(r.SottoVoci[2]);
    // An empty list gives 0.0 instead of a division by zero.
    const double media = righe.empty() ? 0.0 : static_cast<double>(somma) / static_cast<double>(righe.size());
    return "Attesa media: " + Formato::Decimale(media, 1, 1) + " colpi";
}

FinestraCopertura::FinestraCopertura(QWidget* owner, int gruppi, const QString& nome)
    : QWidget(owner), ambi_(gruppi == 1)
{
    setObjectName(nome);
    setWindowFlag(Qt::Window, true);
    using C = ColonnaRiga<RigaCopertura>;
    // Every text column reads SottoVoci[i] as stored, with its width given in twips and converted
    // to pixels.
    auto sotto = [](const QString& titolo, std::size_t i, int twips) {
        return C(titolo, [i](const RigaCopertura& r) { return r.SottoVoci[i]; }).Larghezza(Finestre::PixelDaTwips(twips));
    };
    auto colpo = [&](std::size_t i) {
        // The column sorts by the leading number, not the text, so "10" comes after "9" and an
        // uncovered "-" sorts as 0.
        return sotto("Colpo", i, 1023)
            .Numero([i](const RigaCopertura& r) { return static_cast<double>(NumeroIniziale(r.SottoVoci[i])); })
            .Allinea(Qt::AlignCenter);
    };
    // The spia date shows its text but sorts by ValoreData, so dd/MM/yyyy texts sort by date
    // rather than by day.
    std::vector<C> colonne{C("Data spia", [](const RigaCopertura& r) { return r.Testo; })
                               .Numero([](const RigaCopertura& r) { return ValoreData(r.Testo); })
                               .Larghezza(Finestre::PixelDaTwips(1764))};
    if (gruppi == 1) {
        colonne.push_back(sotto("Algoritmo", 0, 4762));
        colonne.push_back(sotto("Prev.", 1, 1676));
        colonne.push_back(colpo(2));
    } else {
        for (std::size_t g = 0; g < 3; ++g) {
            const QString n = QString::number(g + 1);
            // Group g reads SottoVoci g*3 to g*3+2: group 2 (g = 1) reads 3, 4 and 5.
            colonne.push_back(sotto("Algoritmo " + n, g * 3, 2999));
            colonne.push_back(sotto("Prev. " + n, g * 3 + 1, 1235));
            colonne.push_back(colpo(g * 3 + 2));
        }
        // Index 9 is read into a hidden column of width 0, so every row in this layout needs at
        // least ten sub-items.
        colonne.push_back(sotto("P", 9, 0).Nascosta());
    }
    // Both models are parented to the window and go with it; casi_ and riepilogo_ are non-owning.
    casi_ = new ModelloRighe<RigaCopertura>(std::move(colonne), this);
    using R = ColonnaRiga<RiepilogoCopertura>;
    riepilogo_ = new ModelloRighe<RiepilogoCopertura>(
        {R("Algoritmo", [](const RiepilogoCopertura& r) { return r.Testo; })
             .Larghezza(Finestre::PixelDaTwips(gruppi == 1 ? 4762 : 3087)),
         R("Pres.", [](const RiepilogoCopertura& r) { return r.Presenze; }).ADestra().Larghezza(Finestre::PixelDaTwips(1235)),
         R("%", [](const RiepilogoCopertura& r) { return r.Percentuale; }).ADestra().Larghezza(Finestre::PixelDaTwips(1411)),
         R("Previsione", [](const RiepilogoCopertura&) { return std::string(" "); })
             .Larghezza(Finestre::PixelDaTwips(gruppi == 1 ? 1764 : 0))},
        this);

    auto* lvListaFinale = new ListaNumerica(this);
    lvListaFinale->setObjectName("lvListaFinale");
    lvListaFinale->ImpostaModello(casi_);
    // Every click shows the opposite of the order in force, whatever the column.
    lvListaFinale->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    auto* lvRiepilogoCoperture = new ListaNumerica(this);
    lvRiepilogoCoperture->setObjectName("lvRiepilogoCoperture");
    lvRiepilogoCoperture->ImpostaModello(riepilogo_);
    // The summary stays in the order Imposta gave it.
    lvRiepilogoCoperture->OrdinabileDaClic(false);
    lblTotaleCopertura = new QLabel(this);
    lblTotaleCopertura->setObjectName("lblTotaleCopertura");
    lblAttesaMedia = new QLabel(this);
    lblAttesaMedia->setObjectName("lblAttesaMedia");
    auto* cmdStampa = new QPushButton("Stampa", this);
    cmdStampa->setObjectName("cmdStampa");
    auto* cmdPrintToFileCopertura = new QPushButton("Salva su file", this);
    cmdPrintToFileCopertura->setObjectName("cmdPrintToFileCopertura");
    auto* cmdEsci = new QPushButton("Esci", this);
    cmdEsci->setObjectName("cmdEsci");

    auto* v = new QVBoxLayout(this);
    if (gruppi == 1) v->addWidget(new QLabel("Riepilogo sortite", this));
    // The cases list takes three parts of the spare height for each part the summary takes.
    v->addWidget(lvListaFinale, 3);
    if (gruppi == 1) v->addWidget(new QLabel("Riepilogo algoritmi", this));
    v->addWidget(lvRiepilogoCoperture, 1);
    auto* sotto2 = new QHBoxLayout;
    auto* etichette = new QVBoxLayout;
    etichette->addWidget(lblTotaleCopertura);
    etichette->addWidget(lblAttesaMedia);
    sotto2->addLayout(etichette, 1);
    sotto2->addWidget(cmdStampa);
    sotto2->addWidget(cmdPrintToFileCopertura);
    sotto2->addWidget(cmdEsci);
    v->addLayout(sotto2);
    resize(Finestre::PixelDaTwips(gruppi == 1 ? 9800 : 14500), Finestre::PixelDaTwips(7000));
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraCopertura::cmdEsci_Click);
    connect(cmdPrintToFileCopertura, &QPushButton::clicked, this, &FinestraCopertura::cmdPrintToFileCopertura_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &FinestraCopertura::cmdStampa_Click);
}

// The subclass constructors call this after setting their title.
void FinestraCopertura::Form_Load()
{
    modSettaggi::ApplicaColori(this);
}

void FinestraCopertura::Imposta(ContenutoCopertura contenuto, Costruttore::StatoIntestazione intestazione)
{
    intestazione_ = std::move(intestazione);
    // Computed before Casi is moved into the model, which would leave the vector unusable here.
    lblAttesaMedia->setText(QString::fromStdString(AttesaMedia(contenuto.Casi)));
    casi_->Imposta(std::move(contenuto.Casi));
    riepilogo_->Imposta(std::move(contenuto.Riepilogo));
    // An empty name keeps the title the constructor gave column 2.
    if (!contenuto.ColonnaSpia.isEmpty()) casi_->ImpostaTitolo(2, contenuto.ColonnaSpia);
    lblTotaleCopertura->setText(contenuto.Totale);
}

void FinestraCopertura::cmdEsci_Click() { close(); }

Costruttore::VistaCopertura FinestraCopertura::Vista() const
{
    Costruttore::VistaCopertura v;
    v.Titolo = windowTitle().toStdString();
    // The rows in the order shown, so reports follow the user's last sort.
    v.Casi = casi_->RigheMostrate();
    v.Riepilogo = riepilogo_->Valori();
    v.Totale = lblTotaleCopertura->text().toStdString();
    v.Attesa = lblAttesaMedia->text().toStdString();
    return v;
}

namespace {

// The report as it reads the options now, not when the window opened.
std::vector<std::string> RigheRapporto(bool ambi, const Costruttore::VistaCopertura& v, Costruttore::FormaIntestazione forma,
                                       const Costruttore::StatoIntestazione& intestazione)
{
    const auto& s = intestazione;
    return ambi ? Costruttore::RapportoCoperturaAmbi(s, v, forma) : Costruttore::RapportoCopertura(s, v, forma);
}

} // namespace

void FinestraCopertura::cmdPrintToFileCopertura_Click()
{
    // With no cases there is nothing to report, and no file dialog opens.
    if (casi_->Righe() == 0) return;
    const auto v = Vista();
    // The ambo window's title starts with a blank, which is trimmed before it is used to save the
    // report.
    SalvaRapporto(this, ambi_ ? Rapporto::Trim(v.Titolo) : v.Titolo,
                  RigheRapporto(ambi_, v, Costruttore::FormaIntestazione::File, intestazione_));
}

void FinestraCopertura::cmdStampa_Click()
{
    if (casi_->Righe() == 0) return;
    const auto v = Vista();
    // The three groups of the triple ambata only fit a sheet in the smaller size.
    const int punti = !ambi_ && Costruttore::GruppiRapportoCopertura(v.Titolo) == 3 ? 8 : 10;
    StampaDocumento::StampaRighe(this, RigheRapporto(ambi_, v, Costruttore::FormaIntestazione::Stampa, intestazione_),
                                 "Courier New", punti);
}

// Three groups make the ambata window; the title is set before Form_Load.
frmCopertura::frmCopertura(QWidget* owner) : FinestraCopertura(owner, 3, "frmCopertura")
{
    setWindowTitle("Dettaglio copertura per ambata");
    Form_Load();
}

frmCoperturaAmbi::frmCoperturaAmbi(QWidget* owner) : FinestraCopertura(owner, 1, "frmCoperturaAmbi")
{
    setWindowTitle(" Copertura per ambo");
    Form_Load();
}
