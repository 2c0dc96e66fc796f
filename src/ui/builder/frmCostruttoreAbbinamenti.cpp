// The builder's capogioco panel (FrameAbbinamenti), the lunghetta panel (fraLunghette)
// and the sortite detail windows.
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/builder/Abbinamenti.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Lunghetta.h"
#include "core/builder/Valutazione.h"
#include "core/builder/Verifica.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/platform/CMouse.h"
#include "ui/builder/FormeCostruttore.h"

using namespace Messaggi;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text read as the codes' fields are: leading blanks skipped, no digits 0.
int ValoreTesto(const QString& testo)
{
    const std::string t = testo.toStdString();
    return Costruttore::LeggiCampo(t, 1, static_cast<int>(t.size()));
}

} // namespace

void frmCostruttore::CollegaAbbinamenti()
{
    uiAbbinamenti->cmdNumAbbinati->setIcon(Immagini::Icona("calcola"));
    // The paired-number lines are laid out in columns of characters.
    uiAbbinamenti->lstNumeriAbbinati->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(uiAbbinamenti->cmdPrecedente, &QPushButton::clicked, this, &frmCostruttore::cmdPrecedente_Click);
    connect(uiAbbinamenti->cmdSuccessiva, &QPushButton::clicked, this, &frmCostruttore::cmdSuccessiva_Click);
    connect(uiAbbinamenti->cmdNumAbbinati, &QPushButton::clicked, this, &frmCostruttore::cmdNumAbbinati_Click);
    connect(uiAbbinamenti->Command1, &QPushButton::clicked, this, &frmCostruttore::Command1_Click);
    connect(risultati_, &PannelloRisultati::LunghetteChieste, this, &frmCostruttore::cmdLunghette_Click);
    connect(risultati_, &PannelloRisultati::ListaSortiteChiesta, this, &frmCostruttore::cmdListSortite_Click);
    connect(risultati_, &PannelloRisultati::ExcelChiesto, this, &frmCostruttore::cmdExcel_Click);
}

// ------------------------------------------------------------------ the capogioco panel

// The panel's dates are looked up in previous-draw mode (a date without a draw settles on
// the draw before it); a refused date changes nothing, after the lookup's message.
void frmCostruttore::AggiornaAbbinamenti()
{
    if (opzioni_->IndiceTipoRicerca() != Costruttore::PosizioneAmbate) return;
    const std::int32_t d = Costruttore::EstrazioneDellaData(uiAbbinamenti->txtDataAbbinamenti->text().toStdString());
    if (d < 1) return;
    if (const auto e = Costruttore::AssestaAbbinamenti(sessione_.IndiciMese, LeggiOpzioni().IndiceMensileScelto, d)) RicalcolaAbbinamenti(*e);
}

void frmCostruttore::cmdPrecedente_Click()
{
    const std::int32_t d = Costruttore::EstrazioneDellaData(uiAbbinamenti->txtDataAbbinamenti->text().toStdString());
    if (d < 1) return;
    if (const auto e = Costruttore::EstrazionePrecedente(sessione_.IndiciMese, LeggiOpzioni().IndiceMensileScelto, uiAbbinamenti->chkSincronizza->isChecked(), d))
        RicalcolaAbbinamenti(*e);
}

void frmCostruttore::cmdSuccessiva_Click()
{
    const std::int32_t d = Costruttore::EstrazioneDellaData(uiAbbinamenti->txtDataAbbinamenti->text().toStdString());
    if (d < 1) return;
    if (const auto e = Costruttore::EstrazioneSuccessiva(sessione_.IndiciMese, LeggiOpzioni().IndiceMensileScelto, uiAbbinamenti->chkSincronizza->isChecked(),
                                                         d, Lotto::NumeroEstrazioni()))
        RicalcolaAbbinamenti(*e);
}

void frmCostruttore::RicalcolaAbbinamenti(std::int32_t d)
{
    uiAbbinamenti->txtDataAbbinamenti->setText(Q(Lotto::DataEstrazione(d, Lotto::ArchivioCostruttore)));
    const std::string codice = uiAbbinamenti->txtAlgoritmoCapogioco->property("Tag").toString().toStdString();
    if (codice.empty()) return;
    auto capo = Costruttore::CalcolaCapogioco(codice, d, sessione_.Estrazioni);
    if (!capo.Messaggio.empty()) MsgBox(capo.Messaggio);
    uiAbbinamenti->lblCapoAbbinamenti->setText(QString::number(capo.Numero));
    uiAbbinamenti->lstNumeriAbbinati->clear();
}

void frmCostruttore::cmdNumAbbinati_Click()
{
    // The draw of that date, or the first one after it.
    Lotto::CercaPrecedente = false;
    const auto trovata = Lotto::TrovaEstrazioneConAvviso(uiAbbinamenti->txtDataAbbinamenti->text().toStdString(),
                                                         Lotto::Verso::Successiva, Lotto::ArchivioCostruttore);
    if (!trovata.Trovata) return;
    const std::int32_t A = trovata.Record;
    opzioni_->ScriviDataFine(Lotto::DataEstrazione(A, Lotto::ArchivioCostruttore));
    const Costruttore::OpzioniCostruttore opzioni = LeggiOpzioni();
    const int colpi = ValoreTesto(Q(opzioni.Colpi));
    if (colpi < 1) {
        MsgBox(Costruttore::MsgColpiMancanti, vbExclamation);
        opzioni_->Fuoco("txtColpi");
        return;
    }
    Costruttore::RuoteDellaRicerca(LeggiOpzioni(), sessione_.RuoteRicerca, sessione_.Parametri.RuoteGioco);

    Costruttore::OpzioniAbbinati o;
    o.Codice = uiVerifica->txtCapoGioco->property("Tag").toString().toStdString();
    o.TipoSpia = opzioni.TipoSpia;
    o.IndiceMensileScelto = opzioni.IndiceMensileScelto;
    o.Colpi = colpi;
    o.RuoteRicerca = sessione_.RuoteRicerca;
    o.RuoteGioco = sessione_.Parametri.RuoteGioco;
    o.Capogioco = ValoreTesto(uiAbbinamenti->lblCapoAbbinamenti->text());
    o.Quanti = ValoreTesto(uiAbbinamenti->cboNumAbbinati->currentText());
    o.Estrazione = A;
    o.UltimaArchivio = Lotto::NumeroEstrazioni();
    const auto r = Costruttore::CalcolaAbbinati(sessione_.Estrazioni, sessione_.IndiciMese, o);
    if (!r.Rifiuto.empty()) {
        MsgBox(r.Rifiuto);
        return;
    }
    for (const std::string& m : r.Messaggi) MsgBox(m);
    uiAbbinamenti->lstNumeriAbbinati->clear();
    for (const std::string& riga : r.Righe) uiAbbinamenti->lstNumeriAbbinati->addItem(Q(riga));
}

void frmCostruttore::Command1_Click() { ui->FrameAbbinamenti->setVisible(false); }

// ------------------------------------------------------------------ the lunghetta

void frmCostruttore::cmdLunghette_Click() { ui->fraLunghette->setVisible(true); }

void frmCostruttore::ComponiLunghetta()
{
    if (algoritmi_->Righe() == 0) {
        MsgBox(Costruttore::MsgLunghettaSenzaRicerca, vbExclamation, "Errore");
        ui->fraLunghette->setVisible(false);
        return;
    }
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    lunghetta_->Svuota();
    const Costruttore::OpzioniCostruttore opzioni = LeggiOpzioni();
    const int colpi = ValoreTesto(Q(opzioni.Colpi));
    Costruttore::OpzioniLunghetta o;
    o.Quanti = ValoreTesto(lunghetta_->NumeriScelti());
    o.RuotaMigliore = lunghetta_->RuotaMigliore();
    algoritmi_->SpuntaTutte(false);
    o.Gioco = Costruttore::RuoteGiocoLunghetta(opzioni.RuoteGioco);
    // The ages count back from the period's end as it stands now: the verifications move it.
    o.UltimaEstrazione = sessione_.FinePeriodo;
    risultati_->PremiSelezionaAlgoInCorso();

    const int n = algoritmi_->Righe();
    std::vector<bool> inGioco;
    std::vector<std::string> testi;
    for (int r = 0; r < n; ++r) {
        inGioco.push_back(algoritmi_->Spuntata(r));
        testi.push_back(algoritmi_->Dato(r).Testo);
    }
    const auto previsione = [&](std::size_t i) {
        const int r = static_cast<int>(i);
        const std::string codice = algoritmi_->Etichetta(r);
        const auto [spia1, spia2] =
            Costruttore::ValoriSpia(algoritmi_->Dato(r).SottoVoci[3], opzioni.TipoSpia == Costruttore::TipoSpia::Ambo);
        Occupato = false;
        VerificaAlgoritmo(testi[i], codice, spia1, 0, colpi, spia2);
        return uiVerifica->lblCapo->text().toStdString();
    };
    auto esito = Costruttore::ComponiLunghetta(Archivi::ArchivioEstrazioni(), inGioco, testi, o, previsione);

    lunghetta_->Mostra(std::move(esito), o.RuotaMigliore);
    Occupato = false;
    algoritmi_->SpuntaTutte(false);
    uiVerifica->lblCapo->clear();
    verifica_->Svuota();
}

// ------------------------------------------------------------------ the sortite detail

void frmCostruttore::cmdListSortite_Click()
{
    if (uscite_->Righe() == 0) return;
    FinestraListaSortite = new frmListaSortite(this, risultati_->Uscite(), risultati_->ColonnaSpia());
    FinestraListaSortite->show();
}

// The "Excel" button has no action.
void frmCostruttore::cmdExcel_Click() {}
