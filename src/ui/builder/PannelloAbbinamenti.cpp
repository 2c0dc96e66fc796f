/*
 * Implements the capogioco panel. The constructor wires some buttons to local handlers and turns
 * others straight into signals that the builder window answers. It also ties the pairings button's
 * enabled state to the row count of the list. The algorithm code travels in the text box's "Tag"
 * property: MostraAlgoritmo sets it, Svuota clears it, and Ricalcola reads it whenever the date
 * moves. Collega must be called before Aggiorna, Passa, CalcolaAbbinati or SalvaAbbinati, because
 * each of them dereferences the session pointer.
 */
#include "ui/builder/PannelloAbbinamenti.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Messaggi.h"
#include "core/builder/Abbinamenti.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Valutazione.h"
// After Valutazione.h: the engines' Previsione function would hide its Previsione type.
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/results/Riepilogo.h"
#include "ui/builder/SalvaRapporto.h"
#include "ui/builder/frmCapoAbbinamentiCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui_PannelloAbbinamenti.h"

using namespace Messaggi;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Both ends are trimmed before conversion, so padded labels and list rows yield bare text.
std::string Pulito(const QString& s) { return s.trimmed().toStdString(); }

// The paired number of a row of the panel ("  4,2%  n.   12" gives "12").
std::string NumeroAbbinato(const QString& riga)
{
    // The last "n." wins, so the percentage before it is dropped; a row without "n." is kept
    // whole, only trimmed.
    const int n = riga.lastIndexOf("n.");
    return Pulito(n < 0 ? riga : riga.mid(n + 2));
}

std::string Unisci(const std::vector<std::string>& v, const std::string& separatore)
{
    std::string s;
    // The separator goes only between items: {"12","7"} with "-" gives "12-7", and an empty vector
    // gives an empty string.
    for (const auto& x : v) s += (s.empty() ? "" : separatore) + x;
    return s;
}

} // namespace

PannelloAbbinamenti::PannelloAbbinamenti(QWidget* parent) : Pannello(parent)
{
    ui->cmdNumAbbinati->setIcon(Immagini::Icona("calcola"));
    // The paired-number lines are laid out in columns of characters.
    ui->lstNumeriAbbinati->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The entries are the numbers 1 to 15, each passed through Formato::Chiocciole with width 2;
    // index 11 is the entry for 12. CalcolaAbbinati reads the chosen text back through
    // NumeroDaCasella.
    for (int n = 1; n <= 15; ++n) ui->cboNumAbbinati->addItem(Q(Formato::Chiocciole(std::to_string(n), 2)));
    ui->cboNumAbbinati->setCurrentIndex(11);

    connect(ui->cmdPrecedente, &QPushButton::clicked, this, &PannelloAbbinamenti::cmdPrecedente_Click);
    connect(ui->cmdSuccessiva, &QPushButton::clicked, this, &PannelloAbbinamenti::cmdSuccessiva_Click);
    connect(ui->cmdNumAbbinati, &QPushButton::clicked, this, &PannelloAbbinamenti::cmdNumAbbinati_Click);
    connect(ui->cmdCapoAbbinamenti, &QPushButton::clicked, this, &PannelloAbbinamenti::cmdCapoAbbinamenti_Click);
    // Saving is not done here: the click only raises SalvaChiesto, and the window answers by
    // calling SalvaAbbinati.
    connect(ui->cmdPrintTofileAbbinamenti, &QPushButton::clicked, this, &PannelloAbbinamenti::SalvaChiesto);
    connect(ui->Command1, &QPushButton::clicked, this, &PannelloAbbinamenti::Command1_Click);

    // "Capogioco e abbinamenti" is enabled while paired numbers are listed. The button is the
    // connection's context and only the list's model is read: the list empties itself while
    // the panel is being destroyed.
    auto* modello = ui->lstNumeriAbbinati->model();
    auto* pulsante = ui->cmdCapoAbbinamenti;
    auto aggiorna = [pulsante, modello] { pulsante->setEnabled(modello->rowCount() > 0); };
    connect(modello, &QAbstractItemModel::rowsInserted, pulsante, aggiorna);
    connect(modello, &QAbstractItemModel::rowsRemoved, pulsante, aggiorna);
    connect(modello, &QAbstractItemModel::modelReset, pulsante, aggiorna);
    // Run once by hand so the button starts disabled over the empty list.
    aggiorna();
}

PannelloAbbinamenti::~PannelloAbbinamenti() = default;

void PannelloAbbinamenti::Svuota()
{
    ui->txtAlgoritmoCapogioco->clear();
    ui->lstNumeriAbbinati->clear();
    ui->lblCapoAbbinamenti->clear();
    // With the Tag cleared, Ricalcola updates only the date and stops before computing a
    // capogioco.
    ui->txtAlgoritmoCapogioco->setProperty("Tag", QString());
}

void PannelloAbbinamenti::MostraAlgoritmo(const std::string& descrizione, const std::string& codice, const QString& capo)
{
    ui->txtAlgoritmoCapogioco->setText(Q(descrizione));
    ui->txtAlgoritmoCapogioco->setProperty("Tag", Q(codice));
    // Pairings listed for the previous algorithm no longer apply, so they are dropped.
    ui->lstNumeriAbbinati->clear();
    ui->lblCapoAbbinamenti->setText(capo);
}

void PannelloAbbinamenti::ImpostaData(const QString& data) { ui->txtDataAbbinamenti->setText(data); }
QString PannelloAbbinamenti::Data() const { return ui->txtDataAbbinamenti->text(); }

std::int32_t PannelloAbbinamenti::Estrazione() const
{
    // Callers treat any result below 1 as a refused date and do nothing further.
    return Costruttore::EstrazioneDellaData(ui->txtDataAbbinamenti->text().toStdString());
}

// ------------------------------------------------------------------ the capogioco

void PannelloAbbinamenti::Aggiorna(const Costruttore::OpzioniCostruttore& opzioni, bool ambate)
{
    // Only an ambata search settles the date on a monthly-index draw; for other searches the date
    // is left as typed.
    if (!ambate) return;
    const std::int32_t d = Estrazione();
    if (d < 1) return;
    // When AssestaAbbinamenti gives no draw, neither the date nor the capogioco changes.
    if (const auto e = Costruttore::AssestaAbbinamenti(sessione_->IndiciMese, opzioni.IndiceMensileScelto, d)) Ricalcola(*e);
}

void PannelloAbbinamenti::cmdPrecedente_Click() { emit PassoChiesto(-1); }
void PannelloAbbinamenti::cmdSuccessiva_Click() { emit PassoChiesto(+1); }

void PannelloAbbinamenti::Passa(int verso, int indiceMensileScelto)
{
    const std::int32_t d = Estrazione();
    if (d < 1) return;
    // The sync flag and the chosen monthly index both go to the step lookup. A forward step also
    // receives the archive's draw count.
    const bool sincronizza = ui->chkSincronizza->isChecked();
    const auto e = verso < 0 ? Costruttore::EstrazionePrecedente(sessione_->IndiciMese, indiceMensileScelto, sincronizza, d)
                             : Costruttore::EstrazioneSuccessiva(sessione_->IndiciMese, indiceMensileScelto, sincronizza, d,
                                                                 Lotto::NumeroEstrazioni());
    if (e) Ricalcola(*e);
}

void PannelloAbbinamenti::Ricalcola(std::int32_t d)
{
    // The date is written before the code check, so even with no algorithm shown the panel follows
    // the stepped draw.
    ui->txtDataAbbinamenti->setText(Q(Lotto::DataEstrazione(d, Lotto::ArchivioCostruttore)));
    const std::string codice = ui->txtAlgoritmoCapogioco->property("Tag").toString().toStdString();
    if (codice.empty()) return;
    auto capo = Costruttore::CalcolaCapogioco(codice, d, sessione_->Estrazioni);
    // The capogioco is still shown after a message, whatever number CalcolaCapogioco returned.
    if (!capo.Messaggio.empty()) MsgBox(capo.Messaggio);
    ui->lblCapoAbbinamenti->setText(QString::number(capo.Numero));
    // Any listed pairings belonged to the previous capogioco, so they are cleared.
    ui->lstNumeriAbbinati->clear();
}

// ------------------------------------------------------------------ the paired numbers

void PannelloAbbinamenti::cmdNumAbbinati_Click() { emit AbbinatiChiesti(); }

void PannelloAbbinamenti::CalcolaAbbinati(const std::string& codice)
{
    const Costruttore::OpzioniComando& comando = sessione_->Comando;
    const Costruttore::OpzioniCostruttore& opzioni = comando.Opzioni;
    // The draw of that date, or the first one after it.
    Lotto::CercaPrecedente = false;
    const auto trovata = Lotto::TrovaEstrazioneConAvviso(ui->txtDataAbbinamenti->text().toStdString(),
                                                         Lotto::Verso::Successiva, Lotto::ArchivioCostruttore);
    if (!trovata.Trovata) return;
    const std::int32_t A = trovata.Record;
    // The resolved date is announced before the colpi check, so the period end moves even when the
    // computation stops there.
    emit DataAbbinati(Lotto::DataEstrazione(A, Lotto::ArchivioCostruttore));
    if (comando.Colpi < 1) {
        MsgBox(Costruttore::MsgColpiMancanti, vbExclamation);
        emit ColpiMancanti();
        return;
    }
    Costruttore::OpzioniAbbinati o;
    // The wheels are read from the options and reported first, so the session holds them before
    // the computation runs.
    Costruttore::RuoteDellaRicerca(opzioni, o.RuoteRicerca, o.RuoteGioco);
    emit RuoteLette(o.RuoteRicerca, o.RuoteGioco);

    o.Codice = codice;
    o.TipoSpia = opzioni.TipoSpia;
    o.IndiceMensileScelto = opzioni.IndiceMensileScelto;
    o.Colpi = comando.Colpi;
    // Both the capogioco and the count are parsed from the texts as displayed, not from stored
    // values.
    o.Capogioco = Costruttore::NumeroDaCasella(ui->lblCapoAbbinamenti->text().toStdString());
    o.Quanti = Costruttore::NumeroDaCasella(ui->cboNumAbbinati->currentText().toStdString());
    o.Estrazione = A;
    o.UltimaArchivio = Lotto::NumeroEstrazioni();
    const auto r = Costruttore::CalcolaAbbinati(sessione_->Estrazioni, sessione_->IndiciMese, o);
    // A refusal shows its message and keeps the old list; only an accepted result replaces the
    // rows.
    if (!r.Rifiuto.empty()) {
        MsgBox(r.Rifiuto);
        return;
    }
    for (const std::string& m : r.Messaggi) MsgBox(m);
    ui->lstNumeriAbbinati->clear();
    for (const std::string& riga : r.Righe) ui->lstNumeriAbbinati->addItem(Q(riga));
}

Costruttore::Abbinamenti PannelloAbbinamenti::Mostrati() const
{
    Costruttore::Abbinamenti a;
    a.algoritmo = ui->txtAlgoritmoCapogioco->text().toStdString();
    a.capo = ui->lblCapoAbbinamenti->text().toStdString();
    a.data = ui->txtDataAbbinamenti->text().toStdString();
    for (int i = 0; i < ui->lstNumeriAbbinati->count(); ++i) a.numeri.push_back(ui->lstNumeriAbbinati->item(i)->text().toStdString());
    return a;
}

// Headed by the options of the verification that listed the cases (the session's).
void PannelloAbbinamenti::SalvaAbbinati(const std::string& colpi)
{
    Costruttore::Abbinamenti a = Mostrati();
    // Nothing is written when no paired numbers are listed.
    if (a.numeri.empty()) return;
    a.colpi = colpi;
    SalvaRapporto(window(), "ReportAbbinamentiNumerici", Costruttore::RapportoAbbinamenti(sessione_->IntestazioneVerifica, a));
}

// ------------------------------------------------------------------ the capogioco and pairings window

void PannelloAbbinamenti::cmdCapoAbbinamenti_Click()
{
    if (ui->lstNumeriAbbinati->count() > 0) emit CapoAbbinamentiChiesto();
}

void PannelloAbbinamenti::ApriCapoAbbinamenti(const std::array<bool, 12>& ruoteGioco, const std::vector<std::string>& previsioni)
{
    // Checked again because the call arrives later, through the window, after the signal.
    if (ui->lstNumeriAbbinati->count() == 0) return;
    CapoAbbinamenti v;
    v.ruote = Costruttore::ElencoRuoteRiepilogo(ruoteGioco);
    // A single leading space from ElencoRuoteRiepilogo is dropped.
    if (!v.ruote.empty() && v.ruote.front() == ' ') v.ruote.erase(0, 1);
    v.capogioco = Pulito(ui->lblCapoAbbinamenti->text());
    std::vector<std::string> numeri;
    // Each row is reduced to its number, so "4,2%  n.   12" contributes "12", and the numbers join
    // as "12-7-33".
    for (int i = 0; i < ui->lstNumeriAbbinati->count(); ++i) numeri.push_back(NumeroAbbinato(ui->lstNumeriAbbinati->item(i)->text()));
    v.abbinamentiCapogioco = Unisci(numeri, "-");
    std::vector<std::string> pulite;
    for (const std::string& p : previsioni) pulite.push_back(Pulito(Q(p)));
    v.abbinamentiAlgoritmi = Unisci(pulite, " ");
    v.data = Pulito(ui->txtDataAbbinamenti->text());
    // The window's owner is the builder, as the panel's own window is.
    Finestre::Nuova<frmCapoAbbinamentiCostruttore>(window())->Imposta(v);
}

// The panel is only hidden; its algorithm, date and list stay as they were.
void PannelloAbbinamenti::Command1_Click() { setVisible(false); }
