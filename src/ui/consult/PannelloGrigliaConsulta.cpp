// The consultation grid: the draw's heading, the 55 cells with their row heads, the row sum
// shown on a click of a row head, and the compact commands of the narrow layout.
#include <QComboBox>
#include <QDateEdit>
#include <QSlider>
#include <algorithm>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app/Lotto.h"
#include "core/consult/Viste.h"
#include "core/consult/Visualizza.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/consult/frmShadow.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Colori.h"

using namespace ConsultaComune;

namespace {

// The width below which the compact commands show, in twips.
constexpr int SogliaComandiSmall = 7000;

} // namespace

PannelloGrigliaConsulta::PannelloGrigliaConsulta(QWidget* parent) : Pannello(parent)
{
    Ui::PannelloGrigliaConsulta* u = Controlli();
    // Collection starts at index 1, so cells run 1 to 55 and element 0 of txtEstratto_ is never
    // filled.
    ControlliNumerati::Raccogli(this, txtEstratto_, "txtEstratto", 1);
    ControlliNumerati::Raccogli(this, lblData_, "lblData", 0);
    ControlliNumerati::Raccogli(this, imgRuota_, "imgRuota", 0);
    u->cmdCancella->setIcon(Immagini::Icona("annulla"));
    // Row head w (0 to 9) shows wheel w + 1, with the title at index w + 1 of TitoliRuote as its
    // tool tip.
    for (int w = 0; w < 10; ++w) {
        QLabel* img = imgRuota_[static_cast<std::size_t>(w)];
        img->setPixmap(Immagini::Ruota(w + 1, false, 24));
        img->setToolTip(Q(Consulta::TitoliRuote()[static_cast<std::size_t>(w + 1)]));
    }
    auto passo = [this](QPushButton* b, PassoConsulta p) {
        connect(b, &QPushButton::clicked, this, [this, p] { emit Passo(p); });
    };
    passo(u->cmdPrec, PassoConsulta::Indietro);
    passo(u->cmdsucc, PassoConsulta::Avanti);
    passo(u->cmdPrecPlus, PassoConsulta::SaltoIndietro);
    passo(u->cmdSuccPlus, PassoConsulta::SaltoAvanti);
    connect(u->cmdConfermaSmall, &QPushButton::clicked, this, [this, u] { emit DataScelta(u->DTPicker2->date(), u->DTPicker2); });
    // Cancelling only hides the sum frame; the grid and the last sum text stay as they are.
    connect(u->cmdCancella, &QPushButton::clicked, this, [u] { u->fraSomma->setVisible(false); });
    // The row heads answer a click.
    for (QLabel* l : imgRuota_) l->installEventFilter(this);
    // The date labels serve as row heads too, so a click on either the picture or the date of a
    // row gives the same sum.
    for (QLabel* l : lblData_) l->installEventFilter(this);
    u->lblNazionale->installEventFilter(this);
}

bool PannelloGrigliaConsulta::LarghezzaFinestra(int pixel)
{
    // The compact commands follow the window's width, the narrow layout's or a hand-made one.
    const bool compatti = Finestre::TwipsDaPixel(pixel) < SogliaComandiSmall;
    // The result tells the caller whether the compact layout is on, so that it can move its own
    // buttons to match.
    Controlli()->fraComandiSmall->setVisible(compatti);
    return compatti;
}

void PannelloGrigliaConsulta::MostraTotale(const QString& testo) { Controlli()->lblTotaleEstrazioni->setText(testo); }

std::array<std::string, 10> PannelloGrigliaConsulta::DateRighe() const
{
    std::array<std::string, 10> d;
    // The dates are read back from the labels, so they are the ones the last single-wheel redraw
    // wrote.
    for (std::size_t i = 0; i < 10; ++i) d[i] = S(lblData_[i]->text());
    return d;
}

void PannelloGrigliaConsulta::TooltipPosizionali()
{
    // Eleven rows of five: wheel w, position p maps to cell (w - 1) * 5 + p, for example w = 2, p
    // = 3 gives cell 8, and w = 11, p = 5 gives 55.
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            txtEstratto_[static_cast<std::size_t>((w - 1) * 5 + p)]->setToolTip(
                QString(" %1' estratto ruota di ").arg(p) + Q(Lotto::NomiRuote[static_cast<std::size_t>(w)]));
}

void PannelloGrigliaConsulta::MostraRuota(int ruota)
{
    Ui::PannelloGrigliaConsulta* u = Controlli();
    u->Label1->setText(Q(Consulta::TitoliRuote()[static_cast<std::size_t>(ruota)]));
    // A sum left open from the previous wheel would no longer match the grid, so it is hidden.
    u->fraSomma->setVisible(false);
    // Wheel 0 means all wheels: the eleventh row is titled "Nazionale" and the date heads hide; a
    // single wheel clears that title and shows the dates.
    const bool tutte = ruota == 0;
    u->lblNazionale->setText(tutte ? "Nazionale" : "");
    for (auto* l : lblData_) l->setVisible(!tutte);
}

void PannelloGrigliaConsulta::ImpostaData(const QDate& d)
{
    Muto(Controlli()->DTPicker2, [&] { Controlli()->DTPicker2->setDate(d); });
}

void PannelloGrigliaConsulta::Mostra(const Consulta::Ridisegno& r)
{
    Ui::PannelloGrigliaConsulta* u = Controlli();
    // The month index is written before the error check, so it updates even when the redraw
    // failed; on an error the cells, dates and labels keep what they showed before.
    u->lblindiceMese->setText(Q(r.IndiceMese));
    if (!r.Errore.empty()) return;
    // The copy is what later row sums add up, so a sum always matches the numbers on screen.
    griglia_ = r.griglia;
    for (int i = 1; i <= Consulta::Griglia::Celle; ++i) {
        QLineEdit* c = txtEstratto_[static_cast<std::size_t>(i)];
        c->setText(Q(griglia_.Testo(i)));
        c->setToolTip(Q(griglia_.Suggerimento(i)));
        QPalette p = c->palette();
        // Background and text colours come as BGR values and are turned into QColor.
        p.setColor(QPalette::Base, Piattaforma::ColoreDaBGR(static_cast<long>(griglia_.Sfondo(i))));
        p.setColor(QPalette::Text, Piattaforma::ColoreDaBGR(static_cast<long>(griglia_.ColoreTesto(i))));
        c->setPalette(p);
    }
    // stato_ must already be linked to the shared state; the date heads are written only for a
    // single wheel, since they are hidden for all wheels.
    if (stato_->RuotaSelezionata != 0)
        for (std::size_t k = 0; k < 10; ++k) lblData_[k]->setText(Q(r.DateRighe[k]));
    u->lblNumeroAnnoEstraz->setText(Q(r.NumeroAnno));
    u->lblAnnoEstrazione->setText(Q(r.Anno));
    u->lblGiornoEstraz->setText(Q(r.Giorno));
    u->lblTotaleEstrazioni->setText(Q(r.Totale));
}

void PannelloGrigliaConsulta::RiempiStampa(frmShadow& s, const QString& data, const QString& descrizione) const
{
    const Ui::PannelloGrigliaConsulta* u = Controlli();
    if (TutteLeRuote()) {
        s.txtEstrazione->setText("Estrazione n. " + u->lblNumeroAnnoEstraz->text() + " del " + data);
        for (std::size_t i = 0; i < 10; ++i) {
            s.lblData[i]->setVisible(false);
            s.imgRuota[i]->setVisible(true);
        }
        s.lblNazionale->setText("Nazionale");
        s.lblNazionale->setVisible(true);
        // Cells 51 to 55 are the eleventh row, which the printout shows only with all wheels.
        for (int i = 51; i <= 55; ++i) s.txtEstratto[static_cast<std::size_t>(i)]->setVisible(true);
    } else {
        s.txtEstrazione->setText(" Estrazioni ");
        for (std::size_t i = 0; i < 10; ++i) {
            s.lblData[i]->setVisible(true);
            s.lblData[i]->setText(lblData_[i]->text());
            s.imgRuota[i]->setVisible(false);
        }
        s.lblNazionale->setVisible(false);
        for (int i = 51; i <= 55; ++i) s.txtEstratto[static_cast<std::size_t>(i)]->setVisible(false);
    }
    s.Label1->setText(u->Label1->text());
    // Each of the 55 cells passes on its text and both palette colours, so the printout repeats
    // the screen's highlighting.
    for (std::size_t i = 1; i <= 55; ++i) {
        const QLineEdit* da = txtEstratto_[i];
        QLineEdit* a = s.txtEstratto[i];
        a->setText(da->text());
        QPalette p = a->palette();
        p.setColor(QPalette::Base, da->palette().color(QPalette::Base));
        p.setColor(QPalette::Text, da->palette().color(QPalette::Text));
        a->setPalette(p);
    }
    s.txtDescrizione->setText(descrizione);
}

void PannelloGrigliaConsulta::MostraSommaRiga(int riga, QWidget* testa)
{
    Ui::PannelloGrigliaConsulta* u = Controlli();
    // The sum is taken from griglia_, the grid of the last successful redraw.
    u->lblSomma->setText(QString::number(Consulta::SommaRiga(griglia_, riga)));
    // Beside the row's last cell, level with its head.
    QLineEdit* ultima = txtEstratto_[static_cast<std::size_t>(riga * 5 + 5)];
    u->fraSomma->adjustSize();
    // The frame sits 6 pixels right of that cell, with its vertical centre on the centre of the
    // row head clicked.
    u->fraSomma->move(ultima->geometry().right() + 6, testa->geometry().center().y() - u->fraSomma->height() / 2);
    u->fraSomma->raise();
    u->fraSomma->setVisible(true);
}

bool PannelloGrigliaConsulta::eventFilter(QObject* o, QEvent* e)
{
    // Only the release counts, and a handled click returns true so that the label does nothing
    // else with it.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Controlli()->lblNazionale) {
            // The "Nazionale" label heads row 10, cells 51 to 55.
            MostraSommaRiga(10, Controlli()->lblNazionale);
            return true;
        }
        for (std::size_t i = 0; i < 10; ++i) {
            if (o == imgRuota_[i] || o == lblData_[i]) {
                MostraSommaRiga(static_cast<int>(i), static_cast<QWidget*>(o));
                return true;
            }
        }
    }
    // Any other event or object goes on to the base class untouched.
    return Pannello::eventFilter(o, e);
}
