/*
 * Lets the user edit the search restrictions: chosen weekdays, chosen months, or a period of the
 * year from one day and month to another. The constructor gathers the numbered check boxes and the
 * two pairs of day and month lists, wires the handlers and then runs Form_Load, which fills the
 * lists and shows the stored choice. cmdOk_Click builds a modSettaggi::SceltaRestrizioni from the
 * controls, stores it, shows the days as stored, notifies the listeners and accepts. Months and
 * period are kept exclusive by their two handlers, and done saves the dialog's position whichever
 * button ends it.
 */
#include "ui/kit/ControlliNumerati.h"
#include "ui/app/frmOpzioni.h"

#include <QCheckBox>
#include <QComboBox>

#include "core/base/Calendario.h"
#include "core/base/ModGestioneIni.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/app/modSettaggiRestrizioniFinestre.h"
#include "ui_frmOpzioni.h"

namespace {
constexpr int ArgomentoGuida = 6040;
}

frmOpzioni::frmOpzioni(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::frmOpzioni>())
{
    ui->setupUi(this);
    // The loops below only use slots 1..7 of chkDay and 1..12 of chkMese, so slot 0 of each array
    // is never touched.
    ControlliNumerati::Raccogli(this, chkDay, "chkDay", 1);
    ControlliNumerati::Raccogli(this, chkMese, "chkMese", 1);
    cboGiorno = {ui->cboGiorno_0, ui->cboGiorno_1};
    cboMese = {ui->cboMese_0, ui->cboMese_1};
    ui->cmdOk->setIcon(Immagini::Icona("ok"));
    ui->cmdAnnulla->setIcon(Immagini::Icona("annulla"));
    ui->cmdHelp->setIcon(Immagini::Icona("aiuto"));

    connect(ui->chkGiorni, &QCheckBox::toggled, this, &frmOpzioni::chkGiorni_Click);
    connect(ui->chkMesi, &QCheckBox::toggled, this, &frmOpzioni::chkMesi_Click);
    connect(ui->chkPeriodo, &QCheckBox::toggled, this, &frmOpzioni::chkPeriodo_Click);
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmOpzioni::cmdOk_Click);
    connect(ui->cmdAnnulla, &QPushButton::clicked, this, &frmOpzioni::cmdAnnulla_Click);
    connect(ui->cmdHelp, &QPushButton::clicked, this, &frmOpzioni::cmdHelp_Click);
    // Form_Load runs after the connects so that ticking the stored boxes runs their handlers,
    // which enable or disable the dependent controls.
    Form_Load();
}

frmOpzioni::~frmOpzioni() = default;

void frmOpzioni::Form_Load()
{
    // Both pairs of lists get 31 days and 12 month names, so a list's index is its value minus
    // one: index 0 is day 1, index 11 is the twelfth month.
    for (std::size_t k = 0; k < 2; ++k) {
        for (int g = 1; g <= 31; ++g) cboGiorno[k]->addItem(QString::number(g));
        for (int m = 1; m <= 12; ++m) cboMese[k]->addItem(QString::fromStdString(Calendario::NomeMese(m)));
        cboGiorno[k]->setCurrentIndex(0);
        cboMese[k]->setCurrentIndex(0);
    }
    Finestre::RicordaPosizione(this, "Opzioni");
    modSettaggi::ApplicaColori(this);
    // Lists start disabled: if the stored period is off, setChecked(false) on an already unticked
    // box emits no toggled signal, so nothing else would disable them.
    AbilitaListe(false);

    // Ticking a box here runs its handler, as a click does.
    const modSettaggi::SceltaRestrizioni s = modSettaggi::LeggiSceltaRestrizioni();
    // Months are ticked before the period. If both were stored as on, ticking months first unticks
    // the still-unticked period, then ticking the period unticks months, so the period wins.
    ui->chkGiorni->setChecked(s.giorno);
    for (int i = 1; i <= 7; ++i) chkDay[static_cast<std::size_t>(i)]->setChecked(s.giorni[static_cast<std::size_t>(i)]);
    ui->chkMesi->setChecked(s.mese);
    for (int i = 1; i <= 12; ++i) chkMese[static_cast<std::size_t>(i)]->setChecked(s.mesi[static_cast<std::size_t>(i)]);
    ui->chkPeriodo->setChecked(s.periodo);
    // Stored days and months are 1-based: giornoDal 15 selects index 14, meseDal 3 selects index
    // 2.
    cboGiorno[0]->setCurrentIndex(s.giornoDal - 1);
    cboMese[0]->setCurrentIndex(s.meseDal - 1);
    cboGiorno[1]->setCurrentIndex(s.giornoAl - 1);
    cboMese[1]->setCurrentIndex(s.meseAl - 1);
}

// Disabled lists get the dialog's Button colour as their background and enabled ones get white, so
// the state shows in the background whatever the style draws.
void frmOpzioni::AbilitaListe(bool attive)
{
    for (std::size_t k = 0; k < 2; ++k)
        for (QComboBox* c : {cboGiorno[k], cboMese[k]}) {
            c->setEnabled(attive);
            QPalette p = c->palette();
            p.setColor(QPalette::Base, attive ? QColor(Qt::white) : palette().color(QPalette::Button));
            c->setPalette(p);
        }
}

void frmOpzioni::chkGiorni_Click()
{
    // The boxes keep their ticks either way.
    for (int i = 1; i <= 7; ++i) chkDay[static_cast<std::size_t>(i)]->setEnabled(ui->chkGiorni->isChecked());
}

void frmOpzioni::chkMesi_Click()
{
    const bool attivo = ui->chkMesi->isChecked();
    for (int i = 1; i <= 12; ++i) chkMese[static_cast<std::size_t>(i)]->setEnabled(attivo);
    // Months and period exclude each other.
    if (attivo) ui->chkPeriodo->setChecked(false);
}

void frmOpzioni::chkPeriodo_Click()
{
    // Unticking months from here runs chkMesi_Click, which disables the month boxes and, with
    // months now off, leaves the period alone, so the two handlers do not bounce.
    const bool attivo = ui->chkPeriodo->isChecked();
    AbilitaListe(attivo);
    if (attivo) ui->chkMesi->setChecked(false);
}

void frmOpzioni::cmdOk_Click()
{
    modSettaggi::SceltaRestrizioni s;
    s.giorno = ui->chkGiorni->isChecked();
    for (int i = 1; i <= 7; ++i) s.giorni[static_cast<std::size_t>(i)] = chkDay[static_cast<std::size_t>(i)]->isChecked();
    s.mese = ui->chkMesi->isChecked();
    for (int i = 1; i <= 12; ++i) s.mesi[static_cast<std::size_t>(i)] = chkMese[static_cast<std::size_t>(i)]->isChecked();
    s.periodo = ui->chkPeriodo->isChecked();
    // Each list index is turned back into a 1-based day or month, the inverse of Form_Load.
    s.giornoDal = cboGiorno[0]->currentIndex() + 1;
    s.meseDal = cboMese[0]->currentIndex() + 1;
    s.giornoAl = cboGiorno[1]->currentIndex() + 1;
    s.meseAl = cboMese[1]->currentIndex() + 1;
    modSettaggi::ConfermaRestrizioni(s);
    // The lists show the days as stored (31 April becomes 30 April).
    cboGiorno[0]->setCurrentIndex(s.giornoDal - 1);
    cboGiorno[1]->setCurrentIndex(s.giornoAl - 1);
    // Listeners are told only after the choice is stored and the lists show the stored days.
    modSettaggi::AscoltatoriRestrizioni().Avvisa();
    accept();
}

void frmOpzioni::cmdAnnulla_Click() { reject(); }

void frmOpzioni::done(int risultato)
{
    // OK and Annulla hide the dialog without closing it: the position is kept here.
    if (isVisible() && !isMinimized()) Finestre::SalvaPosizione(this, "Opzioni");
    QDialog::done(risultato);
}

void frmOpzioni::cmdHelp_Click() { Piattaforma::Guida().MostraArgomento(this, ArgomentoGuida); }
