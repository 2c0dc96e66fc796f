/*
 * Fills a ticked list model from the session's formations and runs the panel's controls: ticking
 * by size, ticking all, and the element viewer. Each row keeps its formation's 1-based index.
 * Scelte, cmdAggiorna and cmdProx map a row back to the session's table through Indice − 1,
 * whatever order the list is sorted in. Collega must be given the session before Mostra or any
 * handler reads it. elementoMostrato_ is the 1-based element the viewer shows next; cmdProx
 * advances it and wraps back to 1 past the last element.
 */
#include "ui/precursors/variants/formations/PannelloFormazioniNumeriche.h"
#include "ui_PannelloFormazioniNumeriche.h"

#include "core/app/modSettaggi.h"
#include "core/base/Formato.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace {

// Builds a right-aligned figure column on one int field. Its text comes from Formato::Chiocciole
// on the field's digits and `larghezza`, while sorting uses the field's value as a number rather
// than that text.
ColonnaRiga<RigaFormazione> ColonnaNumero(const QString& titolo, int larghezza, std::int32_t RigaFormazione::*campo)
{
    return ColonnaRiga<RigaFormazione>(titolo,
                                       [larghezza, campo](const RigaFormazione& r) {
                                           return Formato::Chiocciole(std::to_string(r.*campo), larghezza);
                                       })
        .Numero([campo](const RigaFormazione& r) { return double(r.*campo); })
        .ADestra();
}

} // namespace

PannelloFormazioniNumeriche::PannelloFormazioniNumeriche(QWidget* parent) : Pannello(parent)
{
    ui->txtElementi->setMaximumWidth(Finestre::PixelDaTwips(600));
    ui->cmdAggiorna->setIcon(Immagini::Icona("calcola"));
    ui->cmdChiudi->setIcon(Immagini::Icona("annulla"));
    ui->lblNomeFormazione->setMaximumWidth(Finestre::PixelDaTwips(2000));

    using CF = ColonnaRiga<RigaFormazione>;
    formazioni_ = new ModelloRighe<RigaFormazione>(
        {CF("Formazione numerica", [](const RigaFormazione& r) { return r.Nome; })
             .Stile([](const RigaFormazione&) { return StileCella{QColor(0, 0, 128), true}; })
             .Scorcia(NomeMostrato),
         ColonnaNumero("N.", 5, &RigaFormazione::Indice), ColonnaNumero("elementi", 7, &RigaFormazione::Elementi),
         CF("da", [](const RigaFormazione& r) { return Formato::Chiocciole(std::to_string(r.Da), 3); })
             .Numero([](const RigaFormazione& r) { return double(r.Da); })
             .ADestra()},
        this);
    formazioni_->ImpostaConSpunte(true);
    // The list starts sorted on the "N." column, which is the order of the session's table.
    formazioni_->sort(1, Qt::AscendingOrder);
    ui->ListView_2->ImpostaModello(formazioni_);
    ui->ListView_2->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    ui->ListView_2->setEditTriggers(QAbstractItemView::NoEditTriggers);

    modSettaggi::FiltraCifre(ui->txtElementi);
    connect(ui->cmdAggiorna, &QPushButton::clicked, this, [this] { cmdAggiorna_Click(); });
    connect(ui->cmdSelezionaTutto, &QPushButton::clicked, this, [this] { cmdSelezionaTutto_Click(); });
    connect(ui->cmdProx, &QPushButton::clicked, this, [this] { cmdProx_Click(); });
    connect(ui->cmdChiudi, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });
    connect(ui->ListView_2, &QAbstractItemView::doubleClicked, this, [this] { ListView_DblClick(); });
}

PannelloFormazioniNumeriche::~PannelloFormazioniNumeriche() = default;

void PannelloFormazioniNumeriche::Mostra()
{
    std::vector<RigaFormazione> righe;
    const auto& f = sessione_->Formazioni();
    righe.reserve(f.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        righe.push_back({static_cast<std::int32_t>(i + 1), f[i].Nome, f[i].Elementi.size(), f[i].Dimensione()});
    formazioni_->Imposta(std::move(righe));
    // Mostra ticks nothing, so the counter restarts at 0.
    ui->lblFormazioniSelezionate->setText("0");
}

int PannelloFormazioniNumeriche::Righe() const { return formazioni_->Righe(); }

std::vector<std::int32_t> PannelloFormazioniNumeriche::Scelte() const
{
    std::vector<std::int32_t> scelte;
    // Dato(r).Indice − 1 turns the 1-based "N." back into a table index; for example, a ticked row
    // showing N. 3 gives 2.
    for (int r : formazioni_->RigheSpuntate()) scelte.push_back(formazioni_->Dato(r).Indice - 1);
    return scelte;
}

void PannelloFormazioniNumeriche::SpuntaTutte(bool tutte)
{
    formazioni_->SpuntaTutte(tutte);
    ui->lblFormazioniSelezionate->setText(tutte ? QString::number(formazioni_->Righe()) : "0");
}

void PannelloFormazioniNumeriche::cmdAggiorna_Click()
{
    // Only the first four characters count. Empty or unreadable text gives 0, which matches only a
    // size of 0. For example, "12" ticks every formation whose Dimensione() is 12 and unticks all
    // the rest.
    const int k = ui->txtElementi->text().left(4).toInt();
    const auto& f = sessione_->Formazioni();
    int spuntate = 0;
    for (int r = 0; r < formazioni_->Righe(); ++r) {
        const auto i = static_cast<std::size_t>(formazioni_->Dato(r).Indice - 1);
        // A row whose index falls outside the session's table is unticked rather than read.
        const bool si = i < f.size() && f[i].Dimensione() == k;
        formazioni_->ImpostaSpunta(r, si);
        spuntate += si ? 1 : 0;
    }
    ui->lblFormazioniSelezionate->setText(QString::number(spuntate));
}

// The panel only signals; the window holds the toggle and calls SpuntaTutte with its result.
void PannelloFormazioniNumeriche::cmdSelezionaTutto_Click() { emit SelezionaTutte(); }

void PannelloFormazioniNumeriche::ListView_DblClick()
{
    if (formazioni_->Righe() == 0) return;
    ui->fraTag->show();
    // Restarting at 1 makes the following cmdProx show the first element of the current row.
    elementoMostrato_ = 1;
    cmdProx_Click();
}

void PannelloFormazioniNumeriche::cmdProx_Click()
{
    const QModelIndex corrente = ui->ListView_2->currentIndex();
    if (!corrente.isValid()) return;
    // The view row goes through RigaDati to the model's data row, then through Indice − 1 to the
    // session's table, so sorting the view does not change which formation is shown.
    const auto i = static_cast<std::size_t>(formazioni_->Dato(formazioni_->RigaDati(corrente.row())).Indice - 1);
    const auto& f = sessione_->Formazioni();
    if (i >= f.size() || f[i].Elementi.empty()) return;
    // Wraps around: with three elements the viewer shows 1, 2, 3 and then 1 again.
    if (elementoMostrato_ > f[i].Elementi.size()) elementoMostrato_ = 1;
    // A name too long for its label ends in "…" where the label ends.
    QLabel* nome = ui->lblNomeFormazione;
    nome->setText(nome->fontMetrics().elidedText(TestoMostrato(f[i].Nome, NomeMostrato), Qt::ElideRight, nome->maximumWidth()));
    ui->lblnElemento->setText(QString::number(elementoMostrato_));
    // elementoMostrato_ is 1-based, hence the − 1 when indexing Elementi.
    ui->txtTag->setText(QString::fromStdString(Precursori::TestoElemento(f[i].Elementi[elementoMostrato_ - 1])));
    ++elementoMostrato_;
}

void PannelloFormazioniNumeriche::cmdChiudi_Click()
{
    ui->txtTag->clear();
    ui->fraTag->hide();
}
