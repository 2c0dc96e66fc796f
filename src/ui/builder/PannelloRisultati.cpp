/*
 * Shows the builder's results in four lists: the draws a search found, the algorithms found with a
 * tick on each, the algorithms parked from the ticked ones, and a working list of text rows. The
 * window fills them through MostraUscite, MostraRisultati and MostraParcheggiati. Most of the
 * panel's buttons become signals that the window handles. Each algorithm row carries its code as
 * the row's label, which a click on the row reads back and sends with AlgoritmoScelto. Saving and
 * printing read the heading from the session in sessione_, which must be set before those buttons
 * are pressed.
 */
#include "ui/builder/PannelloRisultati.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/results/RapportiCostruttore.h"
#include "ui/builder/ColonneCostruttore.h"
#include "ui/builder/SalvaRapporto.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui_PannelloRisultati.h"

using namespace ColonneCostruttore;

PannelloRisultati::PannelloRisultati(QWidget* parent) : Pannello(parent)
{
    using namespace Costruttore;
    const auto perClic = ListaNumerica::OrdineInvertitoAOgniClic();

    // The spia date column sorts by the values of column 6, and the list starts ascending on that
    // column.
    uscite_ = new ModelloRighe<RigaUscita>(
        {Cella<RigaUscita>("Data spia", 0).OrdinaSu(6), Cella<RigaUscita>("Ruota", 1),
         Cella<RigaUscita>("Numero", 2).ADestra(), Cella<RigaUscita>("Pos.", 3).ADestra(),
         Cella<RigaUscita>("Ind. m.", 4).ADestra(), Cella<RigaUscita>("Ind. a.", 5).ADestra(),
         Record<RigaUscita>("P", 6)},
        this);
    uscite_->sort(6, Qt::AscendingOrder);
    ui->lstVListaUscite->ImpostaModello(uscite_);
    ui->lstVListaUscite->ImpostaRegolaOrdine(perClic);

    // Called once per model, so each of the two algorithm lists gets its own columns. Columns are
    // 0 description, 1 Sortite, 2 Pres./Quantità, 3 % Pres., 4 the spia number. The three numeric
    // ones sort by NumeroDelTesto of their text; the spia column holds text only.
    auto colonneAlgoritmi = [] {
        using C = ColonnaRiga<RisultatoAlgoritmo>;
        auto sotto = [](const QString& t, int i) {
            return C(t, [i](const RisultatoAlgoritmo& r) { return r.SottoVoci[static_cast<std::size_t>(i)]; }).ADestra();
        };
        auto numero = [](const QString& t, int i) {
            return C(t, [i](const RisultatoAlgoritmo& r) { return r.SottoVoci[static_cast<std::size_t>(i)]; })
                .Numero([i](const RisultatoAlgoritmo& r) { return NumeroDelTesto(r.SottoVoci[static_cast<std::size_t>(i)]); })
                .ADestra();
        };
        return std::vector<C>{C("Descrizione algoritmo", [](const RisultatoAlgoritmo& r) { return r.Testo; }).Larghezza(300),
                              numero("Sortite", 0), numero("Pres./Quantità", 1), numero("% Pres.", 2), sotto("Numero", 3)};
    };
    algoritmi_ = new ModelloRighe<RisultatoAlgoritmo>(colonneAlgoritmi(), this);
    algoritmi_->ImpostaConSpunte(true);
    // Starts on Pres./Quantità, highest first; Ordina returns to this order for any kind other
    // than PerValore.
    algoritmi_->sort(2, Qt::DescendingOrder);
    ui->ListViewOrdin2->ImpostaModello(algoritmi_);
    ui->ListViewOrdin2->ImpostaRegolaOrdine(perClic);
    scelti_ = new ModelloRighe<RisultatoAlgoritmo>(colonneAlgoritmi(), this);
    ui->ListViewOrdin3->ImpostaModello(scelti_);
    ui->ListViewOrdin3->OrdinabileDaClic(false);
    lavoro_ = new ModelloTesti({{"Pres./Quantità"}, {"Descrizione"}, {"Numero"}, {"Sortite"}}, ui->ListViewOrdin);
    ui->ListViewOrdin->ImpostaModello(lavoro_);
    ui->ListViewOrdin->OrdinabileDaClic(false);

    // The algorithms found take the larger share of the row: their columns are the wider.
    setStretchFactor(0, 2);
    setStretchFactor(1, 3);

    connect(ui->chkSeleziona, &QCheckBox::toggled, this, &PannelloRisultati::SelezionaAlgoritmi);
    connect(ui->ListViewOrdin2, &ListaNumerica::RigaCliccata, this, [this] { ListViewOrdin2_Click(); });
    connect(ui->cmdSelezionaAlgoInCorso, &QPushButton::clicked, this, &PannelloRisultati::cmdSelezionaAlgoInCorso_Click);
    connect(ui->cmdPrintToFileAlgoritmi, &QPushButton::clicked, this, &PannelloRisultati::cmdPrintToFileAlgoritmi_Click);
    connect(ui->cmdStampaRisultati_0, &QPushButton::clicked, this, &PannelloRisultati::cmdStampaRisultati_Click);
    connect(ui->cmdAbbinamentiAmbate, &QPushButton::clicked, this, &PannelloRisultati::AbbinamentiChiesti);
    connect(ui->cmdLunghette, &QPushButton::clicked, this, &PannelloRisultati::LunghetteChieste);
    connect(ui->cmdCalcoloPrevisioni, &QPushButton::clicked, this, &PannelloRisultati::PrevisioniChieste);
    connect(ui->cmdConvergenze, &QPushButton::clicked, this, &PannelloRisultati::ConvergenzeChieste);
    connect(ui->cmdListSortite, &QPushButton::clicked, this, &PannelloRisultati::cmdListSortite_Click);
    modSettaggi::FiltraCifre(ui->txtColpiDaGiocare);
}

PannelloRisultati::~PannelloRisultati() = default;

void PannelloRisultati::MostraUscite(std::vector<Costruttore::RigaUscita> righe) { uscite_->Imposta(std::move(righe)); }

void PannelloRisultati::MostraRisultati(std::vector<Costruttore::RisultatoAlgoritmo> righe)
{
    algoritmi_->Imposta(std::move(righe));
    for (int r = 0; r < algoritmi_->Righe(); ++r) {
        // Each row's code is stored as its label for ListViewOrdin2_Click to read back, and the
        // tick restores the row's Spuntato state.
        algoritmi_->ImpostaEtichetta(r, algoritmi_->Dato(r).Codice);
        algoritmi_->ImpostaSpunta(r, algoritmi_->Dato(r).Spuntato);
    }
}

void PannelloRisultati::MostraParcheggiati(std::vector<Costruttore::RisultatoAlgoritmo> righe)
{
    scelti_->Imposta(std::move(righe));
    for (int r = 0; r < scelti_->Righe(); ++r) scelti_->ImpostaEtichetta(r, scelti_->Dato(r).Codice);
}

void PannelloRisultati::MostraSortite(const QString& testo) { ui->lblSortite->setText(testo); }

void PannelloRisultati::Ordina(Costruttore::OrdineRisultati ordine)
{
    // PerValore sorts on column 4, the spia number column that TitoloSpia renames and ColonnaSpia
    // reads.
    if (ordine == Costruttore::OrdineRisultati::PerValore) algoritmi_->sort(4, Qt::AscendingOrder);
    else algoritmi_->sort(2, Qt::DescendingOrder);
}

void PannelloRisultati::Svuota()
{
    ui->lblSortite->clear();
    lavoro_->Svuota();
    algoritmi_->Svuota();
    scelti_->Svuota();
}

void PannelloRisultati::TitoloSpia(const QString& colonna)
{
    algoritmi_->ImpostaTitolo(4, colonna);
    uscite_->ImpostaTitolo(2, colonna);
}

QString PannelloRisultati::ColonnaSpia() const { return algoritmi_->headerData(4, Qt::Horizontal).toString(); }

void PannelloRisultati::MostraPer(Costruttore::TipoRicerca tipo)
{
    ui->cmdAbbinamentiAmbate->setEnabled(tipo == Costruttore::TipoRicerca::Ambate);
}

int PannelloRisultati::ColpiDaGiocare() const
{
    return Costruttore::NumeroDaCasella(ui->txtColpiDaGiocare->text().toStdString());
}

void PannelloRisultati::SelezionaAlgoritmi() { algoritmi_->SpuntaTutte(ui->chkSeleziona->isChecked()); }

void PannelloRisultati::CopiaAlgoritmiSelezionati()
{
    std::vector<Costruttore::RisultatoAlgoritmo> scelti;
    // The ticked rows are copied with their tick cleared and given to MostraParcheggiati.
    for (int r : algoritmi_->RigheSpuntate()) {
        scelti.push_back(algoritmi_->Dato(r));
        scelti.back().Spuntato = false;
    }
    MostraParcheggiati(std::move(scelti));
}

void PannelloRisultati::AdattaRisultati()
{
    ListaNumerica* lista = ui->ListViewOrdin2;
    // Its columns, a vertical scroll bar and the frame.
    const int serve = lista->header()->length() + lista->verticalScrollBar()->sizeHint().width() + 2 * lista->frameWidth();
    QList<int> misure = sizes();
    // Nothing changes unless there are exactly two parts and the second is narrower than needed.
    // Example: sizes 300 and 200, need 450, first part's minimum 150. The total of 500 gives the
    // second part min(450, 350) = 350 and the first part 150, so the first never drops below its
    // minimum hint.
    if (misure.size() != 2 || misure[1] >= serve) return;
    const int somma = misure[0] + misure[1];
    const int minimo = widget(0)->minimumSizeHint().width();
    misure[1] = std::min(serve, somma - minimo);
    misure[0] = somma - misure[1];
    setSizes(misure);
}

void PannelloRisultati::ListViewOrdin2_Click()
{
    const int riga = ui->ListViewOrdin2->RigaCorrente();
    if (riga < 0 || riga >= algoritmi_->Righe()) return;
    // Copies: the verification redraws the window and may show messages.
    const std::string descrizione = algoritmi_->Dato(riga).Testo;
    const std::string codice = algoritmi_->Etichetta(riga);
    // SottoVoci[3] is the text of the spia number column.
    const std::string spia = algoritmi_->Dato(riga).SottoVoci[3];
    emit AlgoritmoScelto(descrizione, codice, spia);
}

void PannelloRisultati::cmdSelezionaAlgoInCorso_Click()
{
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    // setChecked(false) emits toggled only when the box was ticked, so SelezionaAlgoritmi is
    // called directly to untick every row in either case.
    ui->chkSeleziona->setChecked(false);
    SelezionaAlgoritmi();
    emit InCorsoChiesti(ColpiDaGiocare());
}

// click() runs the same path as the user's press, through the clicked connection.
void PannelloRisultati::PremiSelezionaAlgoInCorso() { ui->cmdSelezionaAlgoInCorso->click(); }

void PannelloRisultati::cmdPrintToFileAlgoritmi_Click()
{
    // An empty list saves nothing.
    if (algoritmi_->Righe() == 0) return;
    const auto& intestazione = sessione_->Intestazione;
    SalvaRapporto(window(), "ReportAlgoritmi",
                  Costruttore::RapportoAlgoritmi(intestazione, Costruttore::LetteraSpia(intestazione), algoritmi_->Valori()));
}

void PannelloRisultati::cmdStampaRisultati_Click()
{
    if (algoritmi_->Righe() == 0) return;
    // The heading and the rows are read once: every copy prints the same.
    const auto& intestazione = sessione_->Intestazione;
    // A fixed-width font keeps the printed columns aligned.
    StampaDocumento::StampaRighe(
        window(), Costruttore::StampaAlgoritmi(intestazione, Costruttore::LetteraSpia(intestazione), algoritmi_->Valori()),
        "Courier New", 10);
}

void PannelloRisultati::cmdListSortite_Click()
{
    // The pointer is replaced only when Apri returns a window, so ListaSortite keeps the last one
    // opened.
    if (auto* f = frmListaSortite::Apri(window(), Uscite(), ColonnaSpia())) listaSortite_ = f;
}

frmListaSortite* PannelloRisultati::ListaSortite() const { return listaSortite_; }
