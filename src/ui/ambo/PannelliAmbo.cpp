/*
 * Builds the two panels of the ambo enucleato window: the grid of the draw with its step buttons,
 * and the options with the wheel boxes, the period pickers, the type and the restriction. Each
 * constructor takes the generated controls, wires them to the panel's signals and leaves the rest
 * to the window. Every setter the code calls blocks the control's signals, so the window's
 * handlers run only for what the user does. MostraNumeri repaints every label before it highlights
 * anything, so no colour from an earlier draw remains.
 */
#include "ui/ambo/PannelliAmbo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/base/Formato.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace {

// The plain colours: a white background with navy text; a highlighted number swaps them.
const QColor Bianco(255, 255, 255);
const QColor Blu(0, 0, 128);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both the Window/Base and the WindowText/Text roles are set, so the colours hold whichever role
// the style paints with; without autoFillBackground a QLabel draws no background at all.
void Colora(QLabel* l, const QColor& sfondo, const QColor& testo)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::Text, testo);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

// The blocker lives until the function returns, so the dateChanged that setDate emits reaches no
// slot.
void ImpostaSenzaAvviso(QDateEdit* picker, const std::string& ddMMyyyy)
{
    QSignalBlocker b(picker);
    picker->setDate(modSettaggi::DataQt(ddMMyyyy));
}

} // namespace

// ------------------------------------------------------------------ the draw shown

PannelloEstrazioneAmbo::PannelloEstrazioneAmbo(QWidget* parent) : Pannello(parent)
{
    const auto* u = Controlli();
    // Eleven rows, one per wheel: its code, then its five numbers. The numbers keep the
    // colours the window gives them, whatever the user's colours.
    auto* g = new QGridLayout(u->fraGriglia);
    g->setSpacing(2);
    QFont carattere("Arial");
    carattere.setPointSize(11);
    carattere.setBold(true);
    // Wheel w takes grid row w - 1 and number p takes column p, after the code in column 0. The
    // label index runs 1..55: wheel 3, number 2 is (3 - 1) * 5 + 2 = 12. lblNumero[0] stays null.
    for (int w = 1; w <= 11; ++w) {
        auto* sigla = new QLabel(Q(Lotto::SigleRuote[static_cast<std::size_t>(w)]), u->fraGriglia);
        sigla->setObjectName(QString("lblSiglaRuota_%1").arg(w));
        g->addWidget(sigla, w - 1, 0);
        for (int p = 1; p <= 5; ++p) {
            const int i = (w - 1) * 5 + p;
            // The "88" text and a minimum width of "888" in the bold 11-point font keep the
            // columns steady as the numbers change.
            auto* l = new QLabel("88", u->fraGriglia);
            l->setObjectName(QString("lblNumero_%1").arg(i));
            l->setFont(carattere);
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance("888"));
            l->setProperty(modSettaggi::ColoriPropri, true);
            Colora(l, Bianco, Blu);
            g->addWidget(l, w - 1, p);
            lblNumero[static_cast<std::size_t>(i)] = l;
        }
    }
    // With keyboard tracking off, dateChanged fires when editing ends, not at every digit typed.
    u->DTPickerEstrazione->setKeyboardTracking(false);
    connect(u->cmdPrecedente, &QPushButton::clicked, this, &PannelloEstrazioneAmbo::PrecedenteRichiesta);
    connect(u->cmdSuccessiva, &QPushButton::clicked, this, &PannelloEstrazioneAmbo::SuccessivaRichiesta);
    connect(u->cmdUltima, &QPushButton::clicked, this, &PannelloEstrazioneAmbo::UltimaRichiesta);
    connect(u->DTPickerEstrazione, &QDateEdit::dateChanged, this, &PannelloEstrazioneAmbo::DataCambiata);
}

void PannelloEstrazioneAmbo::MostraNumeri(const std::array<int, 56>& numeri, bool matematici)
{
    // Entry 0 of `numeri` is not read. A value of 0 or less shows "--"; any other is formatted to
    // two places by Formato::Chiocciole.
    for (int i = 1; i <= 55; ++i) {
        const int n = numeri[static_cast<std::size_t>(i)];
        QLabel* l = lblNumero[static_cast<std::size_t>(i)];
        l->setText(n > 0 ? Q(Formato::Chiocciole(std::to_string(n), 2)) : QString("--"));
        // The plain colours go back first, so only pairs of the current draw end up highlighted.
        Colora(l, Bianco, Blu);
    }
    if (!matematici) return;
    // Every pair of the wheel that is an ambo matematico, both its numbers highlighted.
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 4; ++p)
            for (int q = p + 1; q <= 5; ++q) {
                const int a = numeri[static_cast<std::size_t>((w - 1) * 5 + p)];
                const int b = numeri[static_cast<std::size_t>((w - 1) * 5 + q)];
                // EMatematico is given the smaller number first, whatever order the wheel holds
                // them in. A number in two such pairs is simply coloured twice.
                if (!mAmboEnucleato::EMatematico(std::min(a, b), std::max(a, b))) continue;
                Colora(lblNumero[static_cast<std::size_t>((w - 1) * 5 + p)], Blu, Bianco);
                Colora(lblNumero[static_cast<std::size_t>((w - 1) * 5 + q)], Blu, Bianco);
            }
}

std::string PannelloEstrazioneAmbo::Data() const { return modSettaggi::TestoData(Controlli()->DTPickerEstrazione->date()); }

void PannelloEstrazioneAmbo::ImpostaData(const std::string& ddMMyyyy) { ImpostaSenzaAvviso(Controlli()->DTPickerEstrazione, ddMMyyyy); }

// ------------------------------------------------------------------ the options

PannelloOpzioniAmbo::PannelloOpzioniAmbo(QWidget* parent) : Pannello(parent)
{
    const auto* u = Controlli();
    chkRuota = {u->chkRuota_0, u->chkRuota_1, u->chkRuota_2, u->chkRuota_3, u->chkRuota_4,  u->chkRuota_5,
                u->chkRuota_6, u->chkRuota_7, u->chkRuota_8, u->chkRuota_9, u->chkRuota_10, u->chkRuota_11};
    // Box 0 is hidden but still wired, and Opzioni still reads it.
    chkRuota[0]->hide();
    u->cmdCalcola->setIcon(Immagini::Icona("calcola"));
    u->cmdAiuto->setIcon(Immagini::Icona("aiuto"));
    for (QDateEdit* d : {u->DTPickerDa, u->DTPickerA}) d->setKeyboardTracking(false);
    for (int i = 0; i <= 11; ++i) {
        // The same plain image is passed for both the first and the third state; only the second
        // uses the yellow one.
        const QPixmap normale = Immagini::Ruota(i, false), gialla = Immagini::Ruota(i, true);
        chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, normale);
    }

    for (int i = 0; i <= 11; ++i)
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { emit RuotaCliccata(i); });
    connect(u->DTPickerDa, &QDateEdit::dateChanged, this, &PannelloOpzioniAmbo::InizioCambiato);
    connect(u->DTPickerA, &QDateEdit::dateChanged, this, &PannelloOpzioniAmbo::FineCambiata);
    connect(u->cboTipoRicerca, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The combo reports -1 when it has no current item; that index starts no handler.
        if (i >= 0) emit TipoCambiato();
    });
    connect(u->chkMatematici, &QCheckBox::toggled, this, &PannelloOpzioniAmbo::RestrizioneCambiata);
    connect(u->cmdCalcola, &QPushButton::clicked, this, &PannelloOpzioniAmbo::VerificaRichiesta);
    connect(u->cmdAiuto, &QPushButton::clicked, this, &PannelloOpzioniAmbo::AiutoRichiesto);
}

mAmboEnucleato::OpzioniFamiglia PannelloOpzioniAmbo::Opzioni() const
{
    const auto* u = Controlli();
    mAmboEnucleato::OpzioniFamiglia o;
    // All twelve boxes are copied, the hidden box 0 included.
    for (int i = 0; i <= 11; ++i) o.Caselle[static_cast<std::size_t>(i)] = chkRuota[static_cast<std::size_t>(i)]->isChecked();
    o.Dal = modSettaggi::TestoData(u->DTPickerDa->date());
    o.Al = modSettaggi::TestoData(u->DTPickerA->date());
    o.SoloAmbiMatematici = u->chkMatematici->isChecked();
    return o;
}

// Only index 1 means terni; every other index, -1 included, means ambi.
bool PannelloOpzioniAmbo::Terni() const { return Controlli()->cboTipoRicerca->currentIndex() == 1; }

std::optional<DatePeriodo::Periodo> PannelloOpzioniAmbo::Periodo(int archivio)
{
    return DatePeriodo::Leggi(Controlli()->DTPickerDa, Controlli()->DTPickerA, archivio, true);
}

void PannelloOpzioniAmbo::ImpostaInizio(const std::string& ddMMyyyy) { ImpostaSenzaAvviso(Controlli()->DTPickerDa, ddMMyyyy); }
void PannelloOpzioniAmbo::ImpostaFine(const std::string& ddMMyyyy) { ImpostaSenzaAvviso(Controlli()->DTPickerA, ddMMyyyy); }

void PannelloOpzioniAmbo::ImpostaRestrizione(bool matematici)
{
    // The blocker keeps setChecked from emitting RestrizioneCambiata.
    QSignalBlocker b(Controlli()->chkMatematici);
    Controlli()->chkMatematici->setChecked(matematici);
}

void PannelloOpzioniAmbo::ImpostaTipo(int indice)
{
    QSignalBlocker b(Controlli()->cboTipoRicerca);
    Controlli()->cboTipoRicerca->setCurrentIndex(indice);
}
