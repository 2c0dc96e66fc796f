/*
 * Shows consecutive draws of SuperEnalotto or 10eLotto, Consulta10::Righe at a time, ending at the
 * draw in corrente_. The constructor builds a grid of read-only cells sized by numeriPerRiga_,
 * wires every button and then runs Form_Load. The arrows, the fast buttons and the slider move
 * corrente_ through Consulta10::Limita and call MostraEstrazioni, which refills the grid and, when
 * a family is chosen in famiglia_, calls EvidenziaNumeri to paint the matching numbers red on
 * yellow. Families that need a digit take it from the digit buttons into lblNFamiglia. Printing
 * and highlighting read the numbers back from the cells' text and colours.
 */
#include "ui/archive/frm10EstrazioniComune.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "core/base/Messaggi.h"
#include "ui/archive/FinestraArchivio.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frm10EstrazioniComune.h"

using Consulta10::Gioco;

namespace {
// Help topic of the draw archives' windows.
constexpr int ContestoGuida = 1070;
// Both browsers keep their place under the same keys.
constexpr const char* ChiavePosizione = "Consulta10eLotto10";

// Rosso also marks a highlighted cell for Evidenziato, so the highlight colour and that check must
// stay the same.
const QColor Bianco(255, 255, 255);
const QColor Blu(0, 0, 128);
const QColor Marrone(128, 0, 0);
const QColor Verde(0, 128, 0);
const QColor Rosso(255, 0, 0);
const QColor Giallo(255, 255, 0);

// Sets a cell's background (Base) and text colour through its palette; the cells keep these
// because they carry modSettaggi::ColoriPropri.
void Colori(QLineEdit* casella, const QColor& sfondo, const QColor& testo)
{
    QPalette p = casella->palette();
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Text, testo);
    casella->setPalette(p);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

frm10EstrazioniComune::frm10EstrazioniComune(Gioco gioco, const QString& nome, const QString& titolo,
                                             QWidget* owner)
    : QWidget(owner),
      ui(std::make_unique<Ui::frm10EstrazioniComune>()),
      gioco_(gioco),
      numeriPerRiga_(Consulta10::NumeriPerRiga(gioco))
{
    FinestraArchivio::ApriForm(this, *ui, nome, titolo);
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    ui->cmdHelp->setIcon(Immagini::Icona("aiuto"));
    ui->cmdCancella->setIcon(Immagini::Icona("annulla"));
    // Each game drops the buttons it does not use; the pointers are nulled so the help connect
    // below and findChild skip them.
    if (gioco_ == Gioco::SuperEnalotto) {
        // Comparisons with the previous draw belong to the 10eLotto browser.
        delete ui->cmdAnalisi_2;
        delete ui->cmdAnalisi_3;
        ui->cmdAnalisi_2 = ui->cmdAnalisi_3 = nullptr;
    } else {
        delete ui->cmdHelp;
        ui->cmdHelp = nullptr;
    }
    // The grid and the digit buttons must exist before the connects below, which use cmdNumero_.
    CreaGriglia();
    resize(sizeHint());

    connect(ui->cmdPrecedente, &QPushButton::clicked, this, [this] { cmdPrecedente_Click(); });
    connect(ui->cmdSuccessiva, &QPushButton::clicked, this, [this] { cmdSuccessiva_Click(); });
    connect(ui->cmdFastPrec, &QPushButton::clicked, this, [this] { cmdFastPrec_Click(); });
    connect(ui->cmdFastSucc, &QPushButton::clicked, this, [this] { cmdFastSucc_Click(); });
    connect(ui->cmdCancella, &QPushButton::clicked, this, [this] { cmdCancella_Click(); });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    if (ui->cmdHelp) connect(ui->cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // Only family buttons 3, 5, 6, 8 and 9 are wired; a number missing from the form is skipped.
    for (int i : {3, 5, 6, 8, 9})
        if (auto* b = findChild<QPushButton*>(QString("cmdFormazione_%1").arg(i)))
            connect(b, &QPushButton::clicked, this, [this, i] { cmdFormazione_Click(i); });
    for (int i = 0; i <= 3; ++i)
        if (auto* b = findChild<QPushButton*>(QString("cmdAnalisi_%1").arg(i)))
            connect(b, &QPushButton::clicked, this, [this, i] { cmdAnalisi_Click(i); });
    for (int i = 0; i <= 9; ++i)
        connect(cmdNumero_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdNumero_Click(i); });

    // Form_Load runs before the slider and step list are connected, so filling the list, choosing
    // its first item and setting the slider run no handlers.
    Form_Load();

    connect(ui->Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    connect(ui->cboSalto, &QComboBox::currentIndexChanged, this, [this] { cboSalto_Click(); });
}

frm10EstrazioniComune::~frm10EstrazioniComune() = default;

void frm10EstrazioniComune::CreaGriglia()
{
    auto* g = ui->layoutGriglia;
    // Header labels on row 0; the draw rows start at row 1.
    auto intestazione = [&](const QString& testo, int colonna, int campate) {
        auto* l = new QLabel(testo, ui->fraGriglia);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 0, colonna, 1, campate);
    };
    intestazione("N. Estraz.", 0, 1);
    intestazione("Data", 1, 1);
    if (gioco_ == Gioco::SuperEnalotto) {
        // SuperEnalotto has eight number columns: six for the winning numbers at columns 2..7,
        // then Jolly at 8 and SuperStar at 9.
        intestazione("Sestina vincente", 2, 6);
        intestazione("Jolly", 8, 1);
        intestazione("SuperStar", 9, 1);
    } else {
        intestazione("Numeri estratti", 2, numeriPerRiga_);
    }
    QFont grassetto = font();
    grassetto.setBold(true);
    // txtEstratto_ is 1-based with slot 0 left null: the cell at row r, position p is r *
    // numeriPerRiga_ + p. With eight numbers per row, row 2 position 3 is cell 19.
    txtEstratto_.assign(static_cast<std::size_t>(Consulta10::Righe * numeriPerRiga_ + 1), nullptr);
    for (int r = 0; r < Consulta10::Righe; ++r) {
        auto* numero = new QLineEdit(ui->fraGriglia);
        numero->setObjectName(QString("txtNumeroEstrazione_%1").arg(r));
        numero->setReadOnly(true);
        numero->setFocusPolicy(Qt::NoFocus);
        numero->setAlignment(Qt::AlignCenter);
        numero->setFixedWidth(56);
        g->addWidget(numero, r + 1, 0);
        txtNumeroEstrazione_[static_cast<std::size_t>(r)] = numero;
        auto* data = new QLabel(ui->fraGriglia);
        data->setObjectName(QString("lblData_%1").arg(r));
        data->setAlignment(Qt::AlignCenter);
        data->setMinimumWidth(80);
        g->addWidget(data, r + 1, 1);
        lblData_[static_cast<std::size_t>(r)] = data;
        for (int p = 1; p <= numeriPerRiga_; ++p) {
            auto* c = new QLineEdit(ui->fraGriglia);
            const int indice = r * numeriPerRiga_ + p;
            c->setObjectName(QString("txtEstratto_%1").arg(indice));
            c->setReadOnly(true);
            c->setFocusPolicy(Qt::NoFocus);
            c->setAlignment(Qt::AlignCenter);
            c->setFixedWidth(34);
            c->setFont(grassetto);
            // White with the game's colours and the highlight: the program's look leaves them be.
            c->setProperty(modSettaggi::ColoriPropri, true);
            // Numbers start at column 2 because columns 0 and 1 hold the draw number and the date.
            g->addWidget(c, r + 1, p + 1);
            txtEstratto_[static_cast<std::size_t>(indice)] = c;
        }
    }
    g->setColumnStretch(numeriPerRiga_ + 2, 1);   // the grid keeps to the left
    auto* cifre = qobject_cast<QGridLayout*>(ui->fraCifre->layout());
    for (int i = 0; i <= 9; ++i) {
        auto* b = new QPushButton(QString::number(i), ui->fraCifre);
        b->setObjectName(QString("cmdNumero_%1").arg(i));
        b->setFixedWidth(30);
        // Digits go in two rows of five: row i / 5, column i % 5, so digit 7 sits at row 1, column
        // 2.
        cifre->addWidget(b, i / 5, i % 5);
        cmdNumero_[static_cast<std::size_t>(i)] = b;
    }
}

void frm10EstrazioniComune::Form_Load()
{
    Finestre::RicordaPosizione(this, ChiavePosizione);
    DisabilitaCifre();
    modSettaggi::ApplicaColori(this);
    for (int s = 10; s <= 100; s += 10) ui->cboSalto->addItem(QString::number(s));
    ui->cboSalto->setCurrentIndex(0);
    // salto_ must match the first step item, 10, since choosing index 0 runs no handler yet.
    salto_ = 10;
    ui->Slider1->setPageStep(salto_);
    // ImpostaSlider places corrente_ on the last draw before the first fill.
    ImpostaSlider();
    MostraEstrazioni();
    SvuotaCifra();
}

// Any index outside 1 .. size − 1 gives null, which Evidenziato treats as not highlighted.
QLineEdit* frm10EstrazioniComune::txtEstratto(int indice) const
{
    if (indice < 1 || indice >= static_cast<int>(txtEstratto_.size())) return nullptr;
    return txtEstratto_[static_cast<std::size_t>(indice)];
}

// Highlighting is kept only as the cell's red background; printing uses this to find the
// highlighted numbers.
bool frm10EstrazioniComune::Evidenziato(int indice) const
{
    const QLineEdit* c = txtEstratto(indice);
    return c && c->palette().color(QPalette::Base) == Rosso;
}

// ------------------------------------------------------------------ moving

void frm10EstrazioniComune::ImpostaSlider()
{
    const std::int32_t numero = Consulta10::NumeroEstrazioni(gioco_);
    // The slider range is 1..number of draws, or 0..0 with an empty archive; signals are blocked
    // so setting the range runs no handler.
    corrente_ = Consulta10::Limita(numero, numero);
    ui->Slider1->blockSignals(true);
    ui->Slider1->setRange(numero > 0 ? 1 : 0, numero);
    ui->Slider1->blockSignals(false);
    ui->lblTotaleEstrazioni->setText(QString::number(numero));
}

void frm10EstrazioniComune::cboSalto_Click()
{
    // The step list holds 10, 20 ... 100, so its text converts straight to the step.
    salto_ = ui->cboSalto->currentText().toInt();
    ui->Slider1->setPageStep(salto_);
}

void frm10EstrazioniComune::cmdPrecedente_Click()
{
    // The new position is formed in 64 bits before Limita gets it, here and in the other moves.
    corrente_ = Consulta10::Limita(static_cast<std::int64_t>(corrente_) - 1, Consulta10::NumeroEstrazioni(gioco_));
    MostraEstrazioni();
}

void frm10EstrazioniComune::cmdSuccessiva_Click()
{
    const std::int32_t numero = Consulta10::NumeroEstrazioni(gioco_);
    // At the last draw the forward arrow does nothing and the grid is not redrawn.
    if (corrente_ >= numero) return;
    corrente_ = Consulta10::Limita(static_cast<std::int64_t>(corrente_) + 1, numero);
    MostraEstrazioni();
}

void frm10EstrazioniComune::cmdFastPrec_Click()
{
    corrente_ = Consulta10::Limita(static_cast<std::int64_t>(corrente_) - salto_, Consulta10::NumeroEstrazioni(gioco_));
    MostraEstrazioni();
}

void frm10EstrazioniComune::cmdFastSucc_Click()
{
    corrente_ = Consulta10::Limita(static_cast<std::int64_t>(corrente_) + salto_, Consulta10::NumeroEstrazioni(gioco_));
    MostraEstrazioni();
}

void frm10EstrazioniComune::Slider1_Change()
{
    corrente_ = Consulta10::Limita(ui->Slider1->value(), Consulta10::NumeroEstrazioni(gioco_));
    MostraEstrazioni();
}

// ------------------------------------------------------------------ display

void frm10EstrazioniComune::AzzeraColori()
{
    for (int i = 1; i < static_cast<int>(txtEstratto_.size()); ++i) {
        // Position within the row from the 1-based cell index: with eight per row, cell 15 gives
        // (14 % 8) + 1 = 7, the Jolly in brown, and cell 16 gives 8, the SuperStar in green; every
        // other cell is blue.
        const int p = (i - 1) % numeriPerRiga_ + 1;
        QColor testo = Blu;
        if (gioco_ == Gioco::SuperEnalotto && p == 7) testo = Marrone;
        if (gioco_ == Gioco::SuperEnalotto && p == 8) testo = Verde;
        Colori(txtEstratto_[static_cast<std::size_t>(i)], Bianco, testo);
    }
}

void frm10EstrazioniComune::MostraEstrazioni()
{
    // Re-entry guard: setValue below emits valueChanged, which runs Slider1_Change and comes back
    // here, returning at once.
    if (inVisualizzazione_) return;
    inVisualizzazione_ = true;
    AzzeraColori();

    const auto etichette = Consulta10::EtichetteCorrente(gioco_, corrente_);
    ui->lblNumeroAnnoEstraz->setText(Q(etichette.numeroAnno));
    ui->lblAnnoEstrazione->setText(Q(etichette.anno));
    ui->Slider1->setValue(corrente_);
    ui->lblGiornoEstraz->setText(Q(etichette.giorno));

    for (int r = 0; r < Consulta10::Righe; ++r) {
        // Rows run from the oldest draw at the top to corrente_ at the bottom: with Righe 10 and
        // corrente_ 500, rows 0..9 show draws 491..500.
        const std::int32_t record = corrente_ - (Consulta10::Righe - 1) + r;
        Consulta10::Riga riga;
        if (gioco_ == Gioco::SuperEnalotto) {
            riga = Consulta10::RigaSuperEnalotto(record);
        } else if (Consulta10::Riga10eLotto(record, riga) == Consulta10::Esito10::Impossibile) {
            Messaggi::MsgBox(Consulta10::MessaggioImpossibile(record));
        }
        txtNumeroEstrazione_[static_cast<std::size_t>(r)]->setText(Q(riga.numeroAnno));
        lblData_[static_cast<std::size_t>(r)]->setText(Q(riga.data));
        for (int p = 1; p <= numeriPerRiga_; ++p)
            txtEstratto_[static_cast<std::size_t>(r * numeriPerRiga_ + p)]->setText(
                Q(riga.numeri[static_cast<std::size_t>(p - 1)]));
    }

    inVisualizzazione_ = false;
    // The label now shows the current draw number, replacing the total ImpostaSlider put there.
    ui->lblTotaleEstrazioni->setText(QString::number(corrente_));
    // Highlighting is done only with a family chosen, after the colours were reset at the start.
    if (famiglia_ != Consulta10::Nessuna) EvidenziaNumeri();
}

void frm10EstrazioniComune::EvidenziaNumeri()
{
    std::vector<std::vector<int>> valori(Consulta10::Righe);
    std::vector<std::optional<std::array<bool, 91>>> precedenti(Consulta10::Righe);
    for (int r = 0; r < Consulta10::Righe; ++r) {
        for (int p = 1; p <= numeriPerRiga_; ++p)
            valori[static_cast<std::size_t>(r)].push_back(Consulta10::Valore(
                txtEstratto_[static_cast<std::size_t>(r * numeriPerRiga_ + p)]->text().toStdString()));
        if (famiglia_ == Consulta10::SortitiPrecedente || famiglia_ == Consulta10::NonSortitiPrecedente)
            precedenti[static_cast<std::size_t>(r)] = Consulta10::Numeri10eLotto(corrente_ - Consulta10::Righe + r);
    }
    // The digit in lblNFamiglia is passed as text, empty when no digit was chosen.
    const auto segni = Consulta10::Evidenzia(famiglia_, ui->lblNFamiglia->text().toStdString(), valori, precedenti);
    for (int r = 0; r < Consulta10::Righe; ++r)
        for (int p = 1; p <= numeriPerRiga_; ++p)
            if (segni[static_cast<std::size_t>(r)][static_cast<std::size_t>(p - 1)])
                Colori(txtEstratto_[static_cast<std::size_t>(r * numeriPerRiga_ + p)], Rosso, Giallo);
}

// ------------------------------------------------------------------ families

void frm10EstrazioniComune::DisabilitaCifre()
{
    for (auto* b : cmdNumero_) b->setEnabled(false);
}

void frm10EstrazioniComune::AbilitaCifre(const std::array<bool, 10>& abilitate)
{
    for (std::size_t i = 0; i < 10; ++i) cmdNumero_[i]->setEnabled(abilitate[i]);
}

void frm10EstrazioniComune::SvuotaCifra()
{
    ui->lblNFamiglia->setText({});
    QPalette p = ui->lblNFamiglia->palette();
    // The label background gets the application's Button colour; setAutoFillBackground is needed
    // for the Window colour to be painted at all.
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    ui->lblNFamiglia->setPalette(p);
    ui->lblNFamiglia->setAutoFillBackground(true);
}

void frm10EstrazioniComune::cmdFormazione_Click(int Index)
{
    int codice = Consulta10::Nessuna;
    // Button index maps to a family code; any other index returns with nothing changed.
    switch (Index) {
    case 3: codice = Consulta10::Gemelli; break;
    case 5: codice = Consulta10::AmbiRadicali; break;
    case 6: codice = Consulta10::DecinaNaturale; break;
    case 8: codice = Consulta10::Cadenza; break;
    case 9: codice = Consulta10::Figura; break;
    default: return;
    }
    // The digit buttons change only when the family gives a set of allowed digits; otherwise they
    // keep their previous state.
    if (const auto cifre = Consulta10::CifreAbilitate(codice)) AbilitaCifre(*cifre);
    ui->lblDescrFamiglia->setText(Q(Consulta10::Descrizione(codice)));
    SvuotaCifra();
    if (Consulta10::RichiedeCifra(codice)) {
        // Shown without highlight; the family shows once a digit is chosen.
        famiglia_ = Consulta10::Nessuna;
        MostraEstrazioni();
        // Set after the redraw so the redraw run by the next digit click applies the family with
        // that digit.
        famiglia_ = codice;
    } else {
        famiglia_ = codice;
        MostraEstrazioni();
    }
}

void frm10EstrazioniComune::cmdNumero_Click(int Index)
{
    // The digit is kept only in the label, where highlighting and printing read it back.
    ui->lblNFamiglia->setText(QString::number(Index));
    MostraEstrazioni();
}

void frm10EstrazioniComune::cmdAnalisi_Click(int Index)
{
    // Index 0..3: even numbers, odd numbers, numbers drawn in the previous draw, numbers not drawn
    // in it.
    static constexpr int codici[] = {Consulta10::NumeriPari, Consulta10::NumeriDispari, Consulta10::SortitiPrecedente,
                                     Consulta10::NonSortitiPrecedente};
    if (Index < 0 || Index > 3) return;
    // These families take no digit, so any digit already shown is cleared.
    SvuotaCifra();
    famiglia_ = codici[Index];
    ui->lblDescrFamiglia->setText(Q(Consulta10::Descrizione(famiglia_)));
    MostraEstrazioni();
}

void frm10EstrazioniComune::cmdCancella_Click()
{
    ui->lblDescrFamiglia->setText(Consulta10::NessunaSelezione);
    ui->lblNFamiglia->setText({});
    famiglia_ = Consulta10::Nessuna;
    // The hook runs only when one is set; the grid keeps its numbers and only the colours are
    // reset.
    if (SelezioneAnnullata) SelezioneAnnullata(this);
    DisabilitaCifre();
    AzzeraColori();
}

// ------------------------------------------------------------------ printing, help, closing

void frm10EstrazioniComune::cmdStampa_Click()
{
    // The printout is built from the cells as shown, with each number's highlight taken from its
    // colour.
    std::vector<Consulta10::RigaStampa> righe;
    for (int r = 0; r < Consulta10::Righe; ++r) {
        Consulta10::RigaStampa riga;
        riga.numeroAnno = txtNumeroEstrazione_[static_cast<std::size_t>(r)]->text().toStdString();
        riga.data = lblData_[static_cast<std::size_t>(r)]->text().toStdString();
        for (int p = 1; p <= numeriPerRiga_; ++p) {
            const int i = r * numeriPerRiga_ + p;
            riga.numeri.push_back(txtEstratto_[static_cast<std::size_t>(i)]->text().toStdString());
            riga.evidenziati.push_back(Evidenziato(i));
        }
        righe.push_back(std::move(riga));
    }
    const auto doc = Consulta10::StampaRighe(gioco_, righe, ui->lblDescrFamiglia->text().toStdString(),
                                             ui->lblNFamiglia->text().toStdString());
    StampaDocumento::Stampa(this, doc);
}

void frm10EstrazioniComune::cmdHelp_Click() { Piattaforma::Guida().MostraArgomento(this, ContestoGuida); }

void frm10EstrazioniComune::closeEvent(QCloseEvent* e)
{
    // The window is destroyed after closing; its place is saved by RicordaPosizione.
    DisabilitaCifre();
    // The family choice is cleared so nothing of it is left when the window closes.
    ui->lblDescrFamiglia->setText(Consulta10::NessunaSelezione);
    SvuotaCifra();
    famiglia_ = Consulta10::Nessuna;
    QWidget::closeEvent(e);
}
