/*
 * Composes the lunghetta on request. Vai only emits a signal, and the window answers by calling
 * Componi with the algorithms it holds. Componi empties the panel, reads the count, the best-wheel
 * box and the session's command and period end, then passes them with the draw archive to
 * Costruttore::ComponiLunghetta and shows the result through Mostra. Collega must run before
 * Componi, which reads sessione_. Any change of the count or of the best-wheel box empties the
 * panel and emits Svuotata.
 */
#include "ui/builder/PannelloLunghetta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/builder/SessioneCostruttore.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/platform/CMouse.h"
#include "ui_PannelloLunghetta.h"

PannelloLunghetta::PannelloLunghetta(QWidget* parent) : Pannello(parent)
{
    lunghetta_ = new ModelloTesti({{"Descrizione algoritmo"}, {"Previsione"}}, ui->ListViewAlgoLunghetta);
    ui->ListViewAlgoLunghetta->ImpostaModello(lunghetta_);
    ui->ListViewAlgoLunghetta->OrdinabileDaClic(false);
    // The descriptions' column starts sixteen "M" widths wide.
    ui->ListViewAlgoLunghetta->header()->resizeSection(
        0, ui->ListViewAlgoLunghetta->fontMetrics().horizontalAdvance("M") * 16);
    // The list starts with nothing selected, so that the first choice empties the panel.
    ui->cboNumeriLunga->setCurrentIndex(-1);
    // Index -1, as set above, empties nothing; any real choice does.
    connect(ui->cboNumeriLunga, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) Svuota();
    });
    connect(ui->chkRuotaMigliore, &QCheckBox::toggled, this, &PannelloLunghetta::Svuota);
    connect(ui->cmdChiudi, &QPushButton::clicked, this, &PannelloLunghetta::cmdChiudi_Click);
    connect(ui->cmdVai, &QPushButton::clicked, this, &PannelloLunghetta::cmdVai_Click);
}

PannelloLunghetta::~PannelloLunghetta() = default;

void PannelloLunghetta::Prepara()
{
    // The panel and the best-wheel box both get white window and button colours and fill their
    // background, so the user's colours do not show through.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->chkRuotaMigliore)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // Selecting the fourth item runs the index handler, so the panel is emptied and Svuotata is
    // emitted.
    ui->cboNumeriLunga->setCurrentIndex(3);
}

QString PannelloLunghetta::NumeriScelti() const { return ui->cboNumeriLunga->currentText(); }
bool PannelloLunghetta::RuotaMigliore() const { return ui->chkRuotaMigliore->isChecked(); }

void PannelloLunghetta::Svuota()
{
    lunghetta_->Svuota();
    ui->txtLunghetta->clear();
    ui->txtRuotaMigliore->clear();
    // Svuotata is emitted on every emptying, including the one Componi does before composing.
    emit Svuotata();
}

void PannelloLunghetta::Mostra(Costruttore::RisultatoLunghetta esito, bool ruotaMigliore)
{
    std::vector<ModelloTesti::Riga> righe;
    for (auto& riga : esito.Righe) righe.push_back({std::move(riga.Testo), std::move(riga.Previsione)});
    lunghetta_->Imposta(std::move(righe));
    // The best-wheel field is written only in that mode; otherwise it keeps the empty text Svuota
    // left.
    if (ruotaMigliore) ui->txtRuotaMigliore->setText(QString::fromStdString(esito.RuotaMiglioreTesto));
    ui->txtLunghetta->setText(QString::fromStdString(esito.Lunghetta));
}

bool PannelloLunghetta::Componi(const Algoritmi& algoritmi)
{
    // No descriptions means no search to compose from, so the method shows an error, hides the
    // panel and returns false.
    if (algoritmi.Testi.empty()) {
        Messaggi::MsgBox(Costruttore::MsgLunghettaSenzaRicerca, Messaggi::vbExclamation, "Errore");
        setVisible(false);
        return false;
    }
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    Svuota();
    const int colpi = sessione_->Comando.Colpi;
    Costruttore::OpzioniLunghetta o;
    // The count is read from the combo's text, not from its index.
    o.Quanti = Costruttore::NumeroDaCasella(NumeriScelti().toStdString());
    o.RuotaMigliore = RuotaMigliore();
    o.Gioco = Costruttore::RuoteGiocoLunghetta(sessione_->Comando.Opzioni.RuoteGioco);
    // The ages count back from the period's end as it stands now: the verifications move it.
    o.UltimaEstrazione = sessione_->FinePeriodo;
    const std::vector<bool> inGioco = algoritmi.SegnaInGioco();
    // The forecast callback asks the window to verify algorithm i over the session's colpi.
    auto esito = Costruttore::ComponiLunghetta(Archivi::ArchivioEstrazioni(), inGioco, algoritmi.Testi, o,
                                               [&](std::size_t i) { return algoritmi.Previsione(i, colpi); });
    Mostra(std::move(esito), o.RuotaMigliore);
    return true;
}

void PannelloLunghetta::cmdVai_Click() { emit Vai(); }
void PannelloLunghetta::cmdChiudi_Click() { setVisible(false); }
