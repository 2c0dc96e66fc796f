/*
 * Holds every search option of the builder and turns them into two structures the core reads:
 * Opzioni for the search and Intestazione for the result headings. The constructor gathers the
 * numbered controls and connects their handlers, leaving the lists unselected. Carica then fills
 * the number lists, makes the first selections, loads the saved settings and sets the period. The
 * handlers keep the spia kind, search type, monthly index, validity positions and sorte in fields,
 * show, hide, enable or disable dependent controls, and emit Cambiate along with a narrower signal
 * the window reacts to. Dates set from code go through signal blockers so they run no handler.
 */
#include "ui/builder/PannelloOpzioni.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/builder/mMetodoSpia.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_PannelloOpzioni.h"

namespace {

// Caption texts for the search description, indexed like optSpia.
const char* const TestiSpia[4] = {"sortite del numero spia", "sortite della somma spia",
                                  "sortite della differenza spia", "sortite dell'ambo spia"};

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Testo(const QString& s) { return s.toStdString(); }

// The items of cboTipoRicerca: the searches the spia kind offers, in the table's order.
void ElencaRicerche(QComboBox* lista, Costruttore::TipoSpia spia)
{
    lista->clear();
    // Items follow the order RicerchePerSpia returns, and TipoDellaVoce maps an item's index back
    // to its search type.
    for (const Costruttore::RicercaOfferta* r : Costruttore::RicerchePerSpia(spia)) lista->addItem(r->Voce);
}

} // namespace

PannelloOpzioni::PannelloOpzioni(QWidget* parent) : Pannello(parent)
{
    RaccogliControlli();
    // The search list is filled for the initial spia kind before any handler is connected.
    ElencaRicerche(ui->cboTipoRicerca, tipoSpia_);
    // The options column scrolls only in height, wide enough for its longest caption.
    ui->lblDescriviRicerca->setMinimumWidth(ui->lblDescriviRicerca->fontMetrics().horizontalAdvance("occorrenze dell'indice mensile") + 8);
    // The lists start with nothing selected, so that the first selection of the loading
    // runs its handler.
    for (QComboBox* c : {ui->cboNumero, ui->cboSortite, ui->cboIndice, ui->cboTipoRicerca}) c->setCurrentIndex(-1);
    // Connecting after the lists are reset to -1 keeps that reset from running any handler.
    Collega();
    for (QLineEdit* t : {ui->txtColpi, txtAmbo[1], txtAmbo[2]}) modSettaggi::FiltraCifre(t);
}

PannelloOpzioni::~PannelloOpzioni() = default;

void PannelloOpzioni::RaccogliControlli()
{
    using namespace ControlliNumerati;
    Raccogli(this, chkRuota, "chkRuota");
    Raccogli(this, chkRuotaG, "chkRuotaG");
    Raccogli(this, optSpia, "optSpia");
    Raccogli(this, optTipo, "optTipo");
    Raccogli(this, optTipoAmbi, "optTipoAmbi");
    Raccogli(this, optPosizioni, "optPosizioni");
    Raccogli(this, optPosizioniAmbi, "optPosizioniAmbi");
    Raccogli(this, optPeriodo, "optPeriodo");
    Raccogli(this, optSorte, "optSorte");
    // chkPosizione, chkPosizioneA and txtAmbo are used from index 1 on throughout this panel,
    // never at slot 0.
    Raccogli(this, chkPosizione, "chkPosizione", 1);
    Raccogli(this, chkPosizioneA, "chkPosizioneA", 1);
    Raccogli(this, chkOper, "chkOper");
    Raccogli(this, txtAmbo, "txtAmbo", 1);
    // Each option array is one exclusive group, whatever frame holds it.
    Gruppo(this, optSpia);
    Gruppo(this, optTipo);
    Gruppo(this, optTipoAmbi);
    Gruppo(this, optPosizioni);
    Gruppo(this, optPosizioniAmbi);
    Gruppo(this, optPeriodo);
    Gruppo(this, optSorte);
}

void PannelloOpzioni::Collega()
{
    // Each radio array reports only the button turned on, with its index; the button turned off in
    // the same toggle calls nothing.
    auto opzioni = [this](auto& arr, void (PannelloOpzioni::*h)(int)) {
        for (std::size_t i = 0; i < arr.size(); ++i)
            connect(arr[i], &QRadioButton::toggled, this, [this, h, i](bool on) {
                if (on) (this->*h)(static_cast<int>(i));
            });
    };
    opzioni(optSpia, &PannelloOpzioni::optSpia_Click);
    opzioni(optTipo, &PannelloOpzioni::optTipo_Click);
    opzioni(optTipoAmbi, &PannelloOpzioni::optTipoAmbi_Click);
    opzioni(optPosizioni, &PannelloOpzioni::optPosizioni_Click);
    opzioni(optPosizioniAmbi, &PannelloOpzioni::optPosizioniAmbi_Click);
    opzioni(optPeriodo, &PannelloOpzioni::optPeriodo_Click);
    opzioni(optSorte, &PannelloOpzioni::optSorte_Click);
    for (int i = 0; i < 12; ++i) {
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuota_Click(i); });
        connect(chkRuotaG[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuotaG_Click(i); });
    }
    for (int i = 1; i <= 5; ++i)
        connect(chkPosizioneA[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkPosizioneA_Click(i); });
    // Boxes 1-5 are the spia positions and 6-10 the ambo positions. They only signal Cambiate, and
    // Opzioni reads their state when asked.
    for (int i = 1; i <= 10; ++i)
        connect(chkPosizione[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, &PannelloOpzioni::Cambiate);
    // Combo handlers skip index -1, the state the lists are put in while cleared or refilled.
    auto cambio = [this](QComboBox* c, void (PannelloOpzioni::*h)()) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, h](int i) {
            if (i >= 0) (this->*h)();
        });
    };
    cambio(ui->cboTipoRicerca, &PannelloOpzioni::cboTipoRicerca_Click);
    cambio(ui->cboIndice, &PannelloOpzioni::cboIndice_Click);
    cambio(ui->cboNumero, &PannelloOpzioni::cboNumero_Click);
    connect(ui->chkTuttiGliIndici, &QCheckBox::toggled, this, &PannelloOpzioni::chkTuttiGliIndici_Click);
    connect(ui->chkPosizionale, &QCheckBox::toggled, this, &PannelloOpzioni::chkPosizionale_Click);
    connect(ui->DTPickerDa, &QDateEdit::dateChanged, this, &PannelloOpzioni::DTPickerDa_Change);
    connect(ui->DTPickerA, &QDateEdit::dateChanged, this, &PannelloOpzioni::DTPickerA_Change);
    // A click in either calendar runs its own handler, beside the handler for the date change.
    connect(ui->DTPickerDa->calendarWidget(), &QCalendarWidget::clicked, this, &PannelloOpzioni::DTPickerDa_Click);
    connect(ui->DTPickerA->calendarWidget(), &QCalendarWidget::clicked, this, &PannelloOpzioni::DTPickerA_Click);
}

// ------------------------------------------------------------------ loading

void PannelloOpzioni::ImmaginiRuote()
{
    // The same tiles the main window holds, drawn by the program's pictures.
    for (int i = 0; i <= 11; ++i) {
        const QPixmap normale = Immagini::Ruota(i, false), gialla = Immagini::Ruota(i, true);
        // No tile of their own when disabled: locked for a run, or all wheels taken by the
        // monthly index alone, they show the wheels ticked.
        chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, QPixmap());
        chkRuotaG[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, QPixmap());
    }
}

void PannelloOpzioni::Carica(int Archivio)
{
    ImmaginiRuote();
    {
        // Blocked while the 90 items are added, so filling runs no handler, and both lists are
        // unselected again before the blockers end.
        QSignalBlocker b2(ui->cboNumero), b3(ui->cboSortite);
        for (int n = 1; n <= 90; ++n) {
            const QString t = Q(Formato::Chiocciole(std::to_string(n), 2));
            ui->cboNumero->addItem(t);
            ui->cboSortite->addItem(t);
        }
        for (QComboBox* c : {ui->cboNumero, ui->cboSortite}) c->setCurrentIndex(-1);
    }
    // All validity positions start valid before the first selections run their handlers.
    posizioniValidita_.fill(true);
    // These selections run the handlers connected in Collega, except for cboSortite, which has
    // none. Selecting index 0 of cboTipoRicerca sets the frames and tipoRicerca_.
    ui->cboNumero->setCurrentIndex(0);
    ui->cboSortite->setCurrentIndex(9);
    ui->cboIndice->setCurrentIndex(0);
    ui->cboTipoRicerca->setCurrentIndex(0);
    // Wheels and the saved period; the pickers set from here run no handler.
    QSignalBlocker b1(ui->DTPickerDa), b2(ui->DTPickerA);
    LimitiDate();
    modSettaggi::CaricaParametriRicerca(this, Archivio);
    mMetodoSpia::CaricaImpostazioniGioco(this, Archivio);
    // The start, ten calendar years before the end.
    const QDate d = ui->DTPickerA->date().addYears(-10);
    if (d > QDate(1947, 1, 4)) {
        // The shared search-direction flag is cleared before looking forward from that day.
        Lotto::CercaPrecedente = false;
        const auto e = Lotto::TrovaEstrazioneConAvviso(modSettaggi::TestoData(d), Lotto::Verso::Successiva, Archivio);
        // The start is taken only when a draw is found with a record above 0; otherwise the picker
        // keeps its date.
        if (e.Trovata && e.Record > 0) ui->DTPickerDa->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(e.Record, Archivio)));
    } else {
        ui->DTPickerDa->setDate(QDate(1947, 1, 4));
    }
}

void PannelloOpzioni::LimitiDate()
{
    // The pickers offer the archive's dates only, and report a date when it is complete,
    // not at every key typed.
    const QDate prima = modSettaggi::DataQt(Lotto::DataEstrazione(1, Lotto::ArchivioCostruttore));
    // The range is the dates of record 1 and the last record of the builder archive, and it is
    // applied only when both dates are valid.
    const QDate ultima = modSettaggi::DataQt(Lotto::DataEstrazione(Lotto::NumeroEstrazioni(), Lotto::ArchivioCostruttore));
    for (QDateEdit* d : {ui->DTPickerDa, ui->DTPickerA}) {
        // Blocked because narrowing the range can move the date, which would otherwise run a
        // handler.
        QSignalBlocker b(d);
        d->setKeyboardTracking(false);
        if (prima.isValid() && ultima.isValid()) d->setDateRange(prima, ultima);
    }
}

void PannelloOpzioni::MostraIndiceMese()
{
    // The labels need the session's monthly index, so without a session nothing changes.
    if (!sessione_) return;
    constexpr int Archivio = Lotto::ArchivioCostruttore;
    Lotto::CercaPrecedente = false;
    // The start is looked up forward and the end backward, each with the shared flag set to match,
    // and the flag is left false afterwards. A label changes only when a draw is found.
    if (const auto da = DatePeriodo::Estrazione(ui->DTPickerDa, Lotto::Verso::Successiva, Archivio, false))
        ui->lblIndiceDal->setText(Q(sessione_->IndiciMese.Etichetta(*da)));
    Lotto::CercaPrecedente = true;
    if (const auto a = DatePeriodo::Estrazione(ui->DTPickerA, Lotto::Verso::Precedente, Archivio, false))
        ui->lblIndiceAl->setText(Q(sessione_->IndiciMese.Etichetta(*a)));
    Lotto::CercaPrecedente = false;
}

void PannelloOpzioni::ImpostaDataPicker(QDateEdit* picker, const std::string& ddMMyyyy)
{
    // A date set from code runs no DTPicker handler, so neither Cambiate nor FineCambiata follows.
    QSignalBlocker b(picker);
    picker->setDate(modSettaggi::DataQt(ddMMyyyy));
}

// ------------------------------------------------------------------ what the window reads and writes

Costruttore::OpzioniCostruttore PannelloOpzioni::Opzioni() const
{
    Costruttore::OpzioniCostruttore o;
    // scelta gives the index of the first checked radio in an array, skipping null slots, or 0
    // when none is checked.
    auto scelta = [](const auto& opzioni) {
        for (std::size_t i = 0; i < opzioni.size(); ++i)
            if (opzioni[i] && opzioni[i]->isChecked()) return static_cast<int>(i);
        return 0;
    };
    o.TipoSpia = tipoSpia_;
    o.TipoRicerca = tipoRicerca_;
    o.Tipo = scelta(optTipo);
    o.Numero = Testo(ui->cboNumero->currentText());
    o.PosizioneDeterminata = optPosizioni[1]->isChecked();
    o.TipoAmbi = scelta(optTipoAmbi);
    o.Ambo = {Testo(txtAmbo[1]->text()), Testo(txtAmbo[2]->text())};
    o.PosizioneDeterminataAmbi = optPosizioniAmbi[1]->isChecked();
    // Posizioni 1-5 come from boxes 1-5, and PosizioniAmbo 1-5 from boxes 6-10.
    for (std::size_t i = 1; i <= 5; ++i) {
        o.Posizioni[i] = chkPosizione[i]->isChecked();
        o.PosizioniAmbo[i] = chkPosizione[i + 5]->isChecked();
    }
    o.PeriodoPerDate = optPeriodo[0]->isChecked();
    o.Dal = modSettaggi::TestoData(ui->DTPickerDa->date());
    o.Al = modSettaggi::TestoData(ui->DTPickerA->date());
    o.Sortite = Testo(ui->cboSortite->currentText());
    o.ControllaUltime = ui->chkUltime->isChecked();
    o.Colpi = Testo(ui->txtColpi->text());
    for (std::size_t i = 0; i < 12; ++i) {
        o.RuoteRicerca[i] = chkRuota[i]->isChecked();
        o.RuoteGioco[i] = chkRuotaG[i]->isChecked();
    }
    // These values come from fields the handlers keep, not from the controls.
    o.IndiceMensileScelto = indiceMensileScelto_;
    o.PosizioniValidita = posizioniValidita_;
    o.SoloPosizionale = soloPosizionale_;
    o.Sorte = sorte_;
    for (std::size_t i = 0; i < 3; ++i) o.Operazioni[i] = chkOper[i]->isChecked();
    return o;
}

Costruttore::StatoIntestazione PannelloOpzioni::Intestazione() const
{
    Costruttore::StatoIntestazione s;
    s.periodoDaDate = optPeriodo[0]->isChecked();
    // The headings take the date as Qt formats it, while Opzioni uses modSettaggi::TestoData.
    s.da = Testo(ui->DTPickerDa->date().toString("dd/MM/yyyy"));
    s.a = Testo(ui->DTPickerA->date().toString("dd/MM/yyyy"));
    s.sortite = Testo(ui->cboSortite->currentText());
    s.descriviRicerca = Testo(ui->lblDescriviRicerca->text());
    for (std::size_t i = 0; i <= 11; ++i) {
        s.ruote[i] = chkRuota[i]->isChecked();
        s.ruoteGioco[i] = chkRuotaG[i]->isChecked();
    }
    s.testoTipoRicerca = TestoTipoRicerca();
    s.indiceTipoRicerca = IndiceTipoRicerca();
    s.tipoRicerca = tipoRicerca_;
    for (std::size_t i = 1; i <= 5; ++i) {
        s.posizioniA[i] = chkPosizioneA[i]->isChecked();
        s.posizioni[i] = chkPosizione[i]->isChecked();
    }
    s.tipoSpia = tipoSpia_;
    s.soloIndiceMensile = soloIndiceMensile_;
    s.spiaNumero = optSpia[0]->isChecked();
    s.valoreFisso = optTipo[0]->isChecked();
    s.didascaliaFisso = Testo(optTipo[0]->text());
    s.didascaliaTutti = Testo(optTipo[1]->text());
    s.numero = Testo(ui->cboNumero->currentText());
    s.posizioneDeterminata = optPosizioni[1]->isChecked();
    s.colpi = Testo(ui->txtColpi->text());
    s.tuttiGliIndici = ui->chkTuttiGliIndici->isChecked();
    s.indice = Testo(ui->cboIndice->currentText());
    return s;
}

void PannelloOpzioni::LeggiRuoteRicerca(std::int16_t& Conta) const
{
    // Builds the whole Opzioni only to count its search wheels.
    Conta = static_cast<std::int16_t>(Costruttore::ContaRuote(Opzioni().RuoteRicerca));
}

std::array<bool, 6> PannelloOpzioni::LeggiPosizioni() const
{
    const auto o = Opzioni();
    std::array<bool, 6> p{};
    // Without a determined position every slot 1-5 is true; with one, only the ticked boxes are.
    // Slot 0 stays false. Example: boxes 2 and 5 ticked with a determined position give slots 2
    // and 5.
    for (std::size_t i = 1; i <= 5; ++i) p[i] = !o.PosizioneDeterminata || o.Posizioni[i];
    return p;
}

std::array<bool, 6> PannelloOpzioni::PosizioniVincenti() const
{
    std::array<bool, 6> p{};
    // Slot 0 turns true as soon as any position is ticked.
    for (std::size_t i = 1; i <= 5; ++i)
        if (chkPosizioneA[i]->isChecked()) p[0] = p[i] = true;
    return p;
}

std::string PannelloOpzioni::TestoTipoRicerca() const { return Testo(ui->cboTipoRicerca->currentText()); }
int PannelloOpzioni::IndiceTipoRicerca() const { return ui->cboTipoRicerca->currentIndex(); }

void PannelloOpzioni::MostraAmbo(int a, int b)
{
    txtAmbo[1]->setText(QString::number(a));
    txtAmbo[2]->setText(QString::number(b));
}

void PannelloOpzioni::ImpostaPeriodo(const std::string& da, const std::string& a)
{
    // An empty text leaves that picker unchanged.
    if (!da.empty()) ImpostaDataPicker(ui->DTPickerDa, da);
    if (!a.empty()) ImpostaDataPicker(ui->DTPickerA, a);
}

std::string PannelloOpzioni::DataA() const { return modSettaggi::TestoData(ui->DTPickerA->date()); }

void PannelloOpzioni::MostraDataFine(const std::string& data) { ui->txtDataFine->setText(Q(data)); }

void PannelloOpzioni::ImpostaFine(const std::string& data) { ImpostaDataPicker(ui->DTPickerA, data); }

void PannelloOpzioni::PreparaRicerca()
{
    // If the button was not already on, checking it runs optPosizioni_Click(0), which disables
    // boxes 1-5 and emits Cambiate.
    if (soloIndiceMensile_) optPosizioni[0]->setChecked(true);
}

void PannelloOpzioni::TogliCodici()
{
    // The Codici item is looked up by its text in the Numero spia offer; when the list lacks it,
    // nothing is removed.
    const int i = ui->cboTipoRicerca->findText(
        Costruttore::RicercaPer(Costruttore::TipoRicerca::Codici, Costruttore::TipoSpia::Numero)->Voce);
    if (i >= 0) ui->cboTipoRicerca->removeItem(i);
}

void PannelloOpzioni::Fuoco(const char* nome)
{
    // A name not found among the panel's children is ignored.
    if (auto* w = findChild<QWidget*>(nome)) w->setFocus();
}

// ------------------------------------------------------------------ option handlers

void PannelloOpzioni::optSpia_Click(int Index)
{
    tipoSpia_ = static_cast<Costruttore::TipoSpia>(Index);   // the options in the kinds' order
    // The current item is remembered before the list is rebuilt below.
    const int posizione = ui->cboTipoRicerca->currentIndex();
    const bool ambo = Index == 3;
    ui->fraTipologiaAmbi->setVisible(ambo);
    ui->fraTipologia->setVisible(!ambo);
    // The ambo kind hides chkMigliore; the other kinds leave it as it was.
    if (ambo) ui->chkMigliore->setVisible(false);
    ui->lblDescriviRicerca->setText(TestiSpia[Index]);
    if (!ambo) {
        optTipo[0]->setText(Index == 0 ? "Numero fisso" : Index == 1 ? "Somma fissa" : "Differenza fissa");
        // Only the number spia can fix positions, and its boxes follow whether that option is
        // checked.
        if (Index == 0) {
            optPosizioni[1]->setEnabled(true);
            for (int i = 1; i <= 5; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(optPosizioni[1]->isChecked());
        } else {
            optPosizioni[1]->setEnabled(false);
            if (optPosizioni[1]->isChecked()) {
                // Neither position option stays chosen: the searches then take every position.
                auto* g = optPosizioni[1]->group();
                // An exclusive group will not uncheck its checked button, so exclusivity is lifted
                // for the uncheck and then restored.
                g->setExclusive(false);
                optPosizioni[1]->setChecked(false);
                g->setExclusive(true);
            }
            for (int i = 1; i <= 5; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(false);
        }
        optTipo[1]->setText(Index == 0 ? "Tutti i numeri" : Index == 1 ? "Tutte le somme" : "Tutte le differenze");
    }
    // Sent before the list is rebuilt, so receivers see the new spia kind while the old list is
    // still in place.
    emit SpiaCambiata(tipoSpia_);
    {
        // The rebuild runs under a signal block, so clearing and refilling do not run
        // cboTipoRicerca_Click.
        QSignalBlocker b(ui->cboTipoRicerca);
        if (!ambo) ui->chkPosizionale->setEnabled(true);
        ElencaRicerche(ui->cboTipoRicerca, tipoSpia_);
        ui->cboTipoRicerca->setCurrentIndex(-1);
    }
    // The same item again when the new list has it, else the first.
    const bool tenuta = posizione >= 0 && posizione < ui->cboTipoRicerca->count();
    // Setting the index after the block runs cboTipoRicerca_Click once. Example: item 4 held with
    // a new list of 3 items falls to Costruttore::PosizioneAmbate.
    ui->cboTipoRicerca->setCurrentIndex(tenuta ? posizione : Costruttore::PosizioneAmbate);
    emit Cambiate();
}

void PannelloOpzioni::optTipo_Click(int Index)
{
    auto spia = [this](bool abilitati) {
        for (int i = 1; i <= 3; ++i) optSpia[static_cast<std::size_t>(i)]->setEnabled(abilitati);
    };
    // Option 2 takes the monthly index alone. Checking optSpia[0] runs optSpia_Click(0) when it
    // was not already on. Each wheel box that changes runs chkRuota_Click, which saves it; then
    // only wheels 0 and 11 stay ticked, locked with the rest.
    if (Index == 2) {
        optSpia[0]->setChecked(true);
        ui->cboNumero->setEnabled(false);
        for (CasellaRuota* c : chkRuota) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        chkRuota[0]->setChecked(true);
        chkRuota[11]->setChecked(true);
        emit CopertureAbilitate(true);
        ui->lblDescriviRicerca->setText("occorrenze dell'indice mensile");
        ui->chkMigliore->setVisible(false);
        soloIndiceMensile_ = true;
        spia(false);
    } else {
        for (CasellaRuota* c : chkRuota) c->setEnabled(true);
        // Option 0 enables the number list and the coverage commands, and option 1 shows
        // chkMigliore.
        ui->cboNumero->setEnabled(Index == 0);
        if (Index == 0) ui->cboNumero->setFocus();
        emit CopertureAbilitate(Index == 0);
        ui->chkMigliore->setVisible(Index == 1);
        soloIndiceMensile_ = false;
        spia(true);
        // The caption returns to the text of the ticked spia option.
        for (int i = 0; i < 4; ++i)
            if (optSpia[static_cast<std::size_t>(i)]->isChecked()) ui->lblDescriviRicerca->setText(TestiSpia[i]);
    }
    // The chosen index is stored in the frame's Tag property, which optTipoAmbi_Click also writes.
    ui->fraTipologia->setProperty("Tag", Index);
    emit Cambiate();
}

void PannelloOpzioni::optTipoAmbi_Click(int Index)
{
    // The fixed ambo (option 0) enables the two ambo fields and the coverage commands.
    const bool fisso = Index == 0;
    txtAmbo[1]->setEnabled(fisso);
    txtAmbo[2]->setEnabled(fisso);
    if (fisso) txtAmbo[1]->setFocus();
    emit CopertureAbilitate(fisso);
    ui->chkMigliore->setVisible(false);
    ui->fraTipologia->setProperty("Tag", Index);
    emit Cambiate();
}

void PannelloOpzioni::optPosizioni_Click(int Index)
{
    for (int i = 1; i <= 5; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(Index == 1);
    emit Cambiate();
}

void PannelloOpzioni::optPosizioniAmbi_Click(int Index)
{
    // Boxes 6-10 are the ambo positions, enabled only by the second option.
    for (int i = 6; i <= 10; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(Index == 1);
    ui->Frame7->setProperty("Tag", Index);
    emit Cambiate();
}

void PannelloOpzioni::optPeriodo_Click(int)
{
    // The argument is unused: the first option alone decides. A period by dates enables the start
    // picker and disables the sortite list.
    const bool date = optPeriodo[0]->isChecked();
    ui->DTPickerDa->setEnabled(date);
    ui->cboSortite->setEnabled(!date);
    emit Cambiate();
}

// The first option gives sorte 2 and any other gives 3. No Cambiate is sent.
void PannelloOpzioni::optSorte_Click(int Index) { sorte_ = static_cast<std::int16_t>(Index == 0 ? 2 : 3); }

void PannelloOpzioni::cboTipoRicerca_Click()
{
    using T = Costruttore::TipoRicerca;
    // An index TipoDellaVoce cannot map leaves the frames and tipoRicerca_ unchanged, but Cambiate
    // is still sent.
    if (const auto tipo = Costruttore::TipoDellaVoce(tipoSpia_, ui->cboTipoRicerca->currentIndex())) {
        const bool ambate = *tipo == T::Ambate, terzine = *tipo == T::TerzineAmbo || *tipo == T::TerzineTerno,
                   codici = *tipo == T::Codici;
        ui->fraPosizionale->setVisible(!codici);
        // Terzine force the positional box on and lock it. Codici hide the whole positional frame
        // and leave the box's enabled state alone.
        if (terzine) ui->chkPosizionale->setChecked(true);
        if (!codici) ui->chkPosizionale->setEnabled(!terzine);
        // Only the ambate read the validity positions: the other types take all five.
        if (!ambate)
            for (int i = 1; i <= 5; ++i) chkPosizioneA[static_cast<std::size_t>(i)]->setChecked(true);
        ui->fraValiditaAlgo->setEnabled(ambate);
        ui->fraCodici->setVisible(codici);
        ui->fraOperazioni->setVisible(codici);
        tipoRicerca_ = *tipo;
        emit TipoRicercaCambiato(*tipo);
    }
    emit Cambiate();
}

void PannelloOpzioni::cboIndice_Click()
{
    indiceMensileScelto_ = static_cast<std::int16_t>(ui->cboIndice->currentIndex());
    // The box is ticked exactly when item 22 is chosen, and any other item clears it.
    ui->chkTuttiGliIndici->setChecked(indiceMensileScelto_ == 22);
    emit Cambiate();
    emit IndiceCambiato();
}

void PannelloOpzioni::chkTuttiGliIndici_Click()
{
    // Ticking selects item 22 and unticking selects item 0; either way the index change runs
    // cboIndice_Click.
    ui->cboIndice->setCurrentIndex(ui->chkTuttiGliIndici->isChecked() ? 22 : 0);
}

void PannelloOpzioni::cboNumero_Click() { emit Cambiate(); }

void PannelloOpzioni::chkPosizioneA_Click(int)
{
    emit Cambiate();
    // The validity array is rebuilt from the boxes, with slot 0 true when any position is ticked.
    // Example: boxes 2 and 4 give slots 0, 2 and 4.
    posizioniValidita_.fill(false);
    for (int i = 1; i <= 5; ++i)
        if (chkPosizioneA[static_cast<std::size_t>(i)]->isChecked())
            posizioniValidita_[0] = posizioniValidita_[static_cast<std::size_t>(i)] = true;
}

void PannelloOpzioni::chkPosizionale_Click() { soloPosizionale_ = ui->chkPosizionale->isChecked(); }

void PannelloOpzioni::chkRuota_Click(int Index)
{
    // The toggled search wheel is saved at once, then Cambiate and RuoteCambiate follow.
    modSettaggi::SalvaParametriRicerca(this, Index);
    emit Cambiate();
    emit RuoteCambiate();
}

void PannelloOpzioni::chkRuotaG_Click(int Index)
{
    // The toggled play wheel is saved at once, then Cambiate and RuoteCambiate follow.
    mMetodoSpia::SalvaRuoteGioco(this, Index);
    emit Cambiate();
    emit RuoteCambiate();
}

void PannelloOpzioni::DTPickerDa_Change()
{
    // A new start refreshes both monthly index labels.
    MostraIndiceMese();
    emit Cambiate();
}

void PannelloOpzioni::DTPickerDa_Click()
{
    // A calendar click refreshes only the start label, and only when there is a session.
    if (sessione_) {
        Lotto::CercaPrecedente = false;
        if (const auto da = DatePeriodo::Estrazione(ui->DTPickerDa, Lotto::Verso::Successiva, Lotto::ArchivioCostruttore, false))
            ui->lblIndiceDal->setText(Q(sessione_->IndiciMese.Etichetta(*da)));
    }
    emit Cambiate();
}

void PannelloOpzioni::DTPickerA_Change()
{
    // The end is read as text before the labels refresh, and FineCambiata carries it.
    const QString data = Q(DataA());
    MostraIndiceMese();
    emit Cambiate();
    emit FineCambiata(data);
}

void PannelloOpzioni::DTPickerA_Click() { emit Cambiate(); }
