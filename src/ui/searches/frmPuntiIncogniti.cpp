#include "ui/searches/frmPuntiIncogniti.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/searches/VerificaStorica.h"
#include "ui/builder/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/modSettaggiFinestre.h"

using namespace PuntiIncogniti;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

StileCella Cella(const Aspetto& a)
{
    StileCella s;
    if (a.colore >= 0) s.colore = QColor((a.colore >> 16) & 0xFF, (a.colore >> 8) & 0xFF, a.colore & 0xFF);
    s.grassetto = a.grassetto;
    return s;
}

void Colora(QLabel* l, const Aspetto& a)
{
    const StileCella s = Cella(a);
    l->setStyleSheet(s.colore.isValid() ? QString("color: %1;").arg(s.colore.name()) : QString());
    QFont f = l->font();
    f.setBold(a.grassetto);
    l->setFont(f);
}

// Val: the number at the start of a text, 0 when none.
int Val(const QString& t)
{
    return static_cast<int>(std::min<std::int64_t>(LeggiColpi(t.trimmed().toStdString()), 1000000));
}

const std::vector<Archivi::RecordEstrazione>& Archivio() { return Archivi::ArchivioEstrazioni().Records(); }

template <class T>
T* Crea(QWidget* genitore, const QString& nome)
{
    auto* c = new T(genitore);
    c->setObjectName(nome);
    return c;
}

} // namespace

frmPuntiIncogniti::frmPuntiIncogniti(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("frmPuntiIncogniti");
    setWindowTitle("I punti incogniti");
    setAttribute(Qt::WA_DeleteOnClose);
    CreaControlli();
    Form_Load();
}

// The historical list reads its texts from the session: it is emptied before the session
// goes, while the window's children may still be laid out.
frmPuntiIncogniti::~frmPuntiIncogniti() { storico_->Svuota(); }

void frmPuntiIncogniti::CreaControlli()
{
    auto* v = new QVBoxLayout(this);

    auto* ruote = new QHBoxLayout;
    for (int i = 1; i <= 11; ++i) {
        auto* c = Crea<CasellaRuota>(this, QString("chkRuota_%1").arg(i));
        c->ImpostaImmagini(Immagini::Ruota(i, false), Immagini::Ruota(i, true), Immagini::Ruota(i, false));
        connect(c, &QCheckBox::clicked, this, [this, i] { chkRuota_Click(i); });
        chkRuota[static_cast<std::size_t>(i)] = c;
        ruote->addWidget(c);
    }
    ruote->addStretch();
    v->addLayout(ruote);

    auto* g = new QGridLayout;
    auto etichetta = [this](const QString& nome, const QString& testo = {}) {
        auto* l = Crea<QLabel>(this, nome);
        l->setText(testo);
        return l;
    };
    auto numero = [&](const QString& nome) {
        auto* l = etichetta(nome);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(32);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    g->addWidget(etichetta("Label1", "Cinquina estratta"), 0, 0);
    g->addWidget(etichetta("Label2", "Serie calcolata"), 1, 0);
    for (int i = 1; i <= 5; ++i) {
        lblEstrazione[static_cast<std::size_t>(i)] = numero(QString("lblEstrazione_%1").arg(i));
        lblRisultato[static_cast<std::size_t>(i)] = numero(QString("lblRisultato_%1").arg(i));
        g->addWidget(lblEstrazione[static_cast<std::size_t>(i)], 0, i);
        g->addWidget(lblRisultato[static_cast<std::size_t>(i)], 1, i);
    }
    g->addWidget(etichetta("Label3", "Somma estratti"), 0, 6);
    g->addWidget(lblSommaEstrazione = numero("lblSommaEstrazione"), 0, 7);
    g->addWidget(etichetta("Label4", "Somma ignota"), 1, 6);
    g->addWidget(lblSommaIgnota = numero("lblSommaIgnota"), 1, 7);
    g->addWidget(lblSommaIgnotaPreCalcolo = numero("lblSommaIgnotaPreCalcolo"), 1, 8);
    g->addWidget(etichetta("Label5", "Punto di proiezione"), 2, 0);
    g->addWidget(lblProiezione = numero("lblProiezione"), 2, 1);
    v->addLayout(g);

    auto* nav = new QHBoxLayout;
    DTPickerA = Crea<QDateEdit>(this, "DTPickerA");
    DTPickerDa = Crea<QDateEdit>(this, "DTPickerDa");
    for (QDateEdit* d : {DTPickerA, DTPickerDa}) {
        d->setDisplayFormat("dd/MM/yyyy");
        d->setCalendarPopup(true);
    }
    cmdDataPrec = Crea<QPushButton>(this, "cmdDataPrec");
    cmdDataPrec->setText("<");
    cmdDataSucc = Crea<QPushButton>(this, "cmdDataSucc");
    cmdDataSucc->setText(">");
    cmdUltima = Crea<QPushButton>(this, "cmdUltima");
    cmdUltima->setText(">|");
    cmdOkData = Crea<QPushButton>(this, "cmdOkData");
    cmdOkData->setIcon(Immagini::Icona("ok"));
    for (QPushButton* b : {cmdDataPrec, cmdDataSucc, cmdUltima, cmdOkData}) b->setMaximumWidth(40);
    nav->addWidget(etichetta("Label6", "Estrazione del"));
    nav->addWidget(cmdDataPrec);
    nav->addWidget(DTPickerA);
    nav->addWidget(cmdDataSucc);
    nav->addWidget(cmdUltima);
    nav->addWidget(cmdOkData);
    nav->addSpacing(12);
    nav->addWidget(etichetta("Label7", "Colpi da analizzare per verifica vincite"));
    txtNumeroVolte = Crea<QLineEdit>(this, "txtNumeroVolte");
    txtNumeroVolte->setMaxLength(3);
    txtNumeroVolte->setMaximumWidth(50);
    txtNumeroVolte->setText("10");
    modSettaggi::FiltraCifre(txtNumeroVolte);
    nav->addWidget(txtNumeroVolte);
    nav->addStretch();
    v->addLayout(nav);

    ListViewNumeri = Crea<ListaNumerica>(this, "ListViewNumeri");
    ListViewNumeri->OrdinabileDaClic(false);
    std::vector<ColonnaRiga<RigaVerifica>> cv;
    for (int c = 0; c < ColonneVerifica; ++c)
        cv.push_back(ColonnaRiga<RigaVerifica>(TitoliVerifica[static_cast<std::size_t>(c)],
                                               [c](const RigaVerifica& r) { return r.celle[static_cast<std::size_t>(c)]; })
                         .Allinea(c == VColpo ? Qt::AlignLeft : Qt::AlignHCenter)
                         .Stile([c](const RigaVerifica& r) { return Cella(r.aspetto[static_cast<std::size_t>(c)]); }));
    numeri_ = new ModelloRighe<RigaVerifica>(std::move(cv), this);
    ListViewNumeri->ImpostaModello(numeri_);
    v->addWidget(ListViewNumeri, 1);

    auto* storica = new QHBoxLayout;
    storica->addWidget(etichetta("Label8", "Verifica storica dal"));
    storica->addWidget(DTPickerDa);
    storica->addWidget(etichetta("Label9", "Sorte minima da rilevare"));
    cboSorte = Crea<QComboBox>(this, "cboSorte");
    for (const char* s : VociSorte) cboSorte->addItem(s);
    storica->addWidget(cboSorte);
    for (int i = 0; i < 2; ++i) {
        optVerificaTutte[static_cast<std::size_t>(i)] = Crea<QRadioButton>(this, QString("optVerificaTutte_%1").arg(i));
        storica->addWidget(optVerificaTutte[static_cast<std::size_t>(i)]);
    }
    optVerificaTutte[0]->setText("Verifica solo la 1' vincita ottenuta");
    optVerificaTutte[1]->setText("Verifica tutte le vincite ottenute");
    optVerificaTutte[0]->setChecked(true);
    storica->addStretch();
    v->addLayout(storica);

    auto* comandi = new QHBoxLayout;
    cmdCalcola = Crea<QPushButton>(this, "cmdCalcola");
    cmdCalcola->setText("Calcola");
    cmdCalcolaTutte = Crea<QPushButton>(this, "cmdCalcolaTutte");
    cmdCalcolaTutte->setText("Riepilogo storico di tutte le ruote");
    comandi->addWidget(cmdCalcola);
    comandi->addWidget(cmdCalcolaTutte);
    for (int i = 0; i < 2; ++i) {
        const QString quale = i == 0 ? "verifica" : "verifica storica";
        auto* f = cmdPrintToFile[static_cast<std::size_t>(i)] = Crea<QPushButton>(this, QString("cmdPrintToFile_%1").arg(i));
        f->setIcon(Immagini::Icona("salva"));
        f->setText("File " + quale);
        auto* s = cmdStampaRisultati[static_cast<std::size_t>(i)] =
            Crea<QPushButton>(this, QString("cmdStampaRisultati_%1").arg(i));
        s->setIcon(Immagini::Icona("stampa"));
        s->setText("Stampa " + quale);
        comandi->addWidget(f);
        comandi->addWidget(s);
        connect(f, &QPushButton::clicked, this, [this, i] { cmdPrintToFile_Click(i); });
        connect(s, &QPushButton::clicked, this, [this, i] { cmdStampaRisultati_Click(i); });
    }
    cmdAiuto = Crea<QPushButton>(this, "cmdAiuto");
    cmdAiuto->setIcon(Immagini::Icona("aiuto"));
    comandi->addStretch();
    comandi->addWidget(cmdAiuto);
    v->addLayout(comandi);

    lblDescrizione = etichetta("lblDescrizione");
    v->addWidget(lblDescrizione);

    // The historical list and the summary share one place.
    auto* posto = new QWidget(this);
    auto* pila = new QStackedLayout(posto);
    pila->setStackingMode(QStackedLayout::StackAll);
    ListViewStorico = Crea<ListaNumerica>(posto, "ListViewStorico");
    ListViewStorico->OrdinabileDaClic(false);
    std::vector<ColonnaRiga<RigaStorico>> cs;
    for (int c = 0; c < ColonneStorico; ++c)
        cs.push_back(ColonnaRiga<RigaStorico>(TitoliStorico[static_cast<std::size_t>(c)],
                                              [this, c](const RigaStorico& r) { return sessione_.storico.Testo(r, c); })
                         .Allinea(c == SData ? Qt::AlignLeft : Qt::AlignHCenter)
                         .Stile([this, c](const RigaStorico& r) { return Cella(sessione_.storico.Stile(r, c)); }));
    storico_ = new ModelloRighe<RigaStorico>(std::move(cs), this);
    ListViewStorico->ImpostaModello(storico_);
    connect(ListViewStorico, &ListaNumerica::RigaCliccata, this, &frmPuntiIncogniti::ListViewStorico_ItemClick);

    ListViewRiepilogo = Crea<ListaNumerica>(posto, "ListViewRiepilogo");
    ListViewRiepilogo->OrdinabileDaClic(false);
    using CR = ColonnaRiga<RigaRiepilogo>;
    riepilogo_ = new ModelloRighe<RigaRiepilogo>(
        {CR("Ruota", [](const RigaRiepilogo& r) { return std::string(Sigle[static_cast<std::size_t>(r.ruota)]); })
             .Stile([](const RigaRiepilogo& r) { return Cella({r.migliore ? Rosso : BluScuro, true}); }),
         CR("Risultati", [](const RigaRiepilogo& r) { return r.descrizione; })},
        this);
    ListViewRiepilogo->ImpostaModello(riepilogo_);
    ListViewRiepilogo->header()->setStretchLastSection(true);
    ListViewRiepilogo->hide();
    pila->addWidget(ListViewStorico);
    pila->addWidget(ListViewRiepilogo);
    v->addWidget(posto, 2);

    ProgressBar1 = Crea<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    v->addWidget(ProgressBar1);

    connect(cmdDataPrec, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdDataPrec_Click);
    connect(cmdDataSucc, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdDataSucc_Click);
    connect(cmdUltima, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdUltima_Click);
    connect(cmdOkData, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdOkData_Click);
    connect(DTPickerA, &QDateEdit::dateChanged, this, [this] { cmdOkData->setEnabled(true); });
    connect(cmdCalcola, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdCalcola_Click);
    connect(cmdCalcolaTutte, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdCalcolaTutte_Click);
    connect(cmdAiuto, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdAiuto_Click);
    resize(900, 700);
}

// ------------------------------------------------------------------ loading

void frmPuntiIncogniti::Form_Load()
{
    caricamento_ = true;
    modSettaggi::CaricaParametriRicercaRuota(this, Lotto::ArchivioPrecursori, true);
    // The stored wheel (the last one ticked; Bari when none is).
    int scelta = 1;
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[static_cast<std::size_t>(i)]->isChecked()) scelta = i;
    SceltaRuota(scelta);
    caricamento_ = false;
    modSettaggi::ApplicaColori(this);
    Finestre::RicordaPosizione(this, "PuntiIncogniti");
    DTPickerDa->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(3914)));
    Lotto::CercaEstrazione(modSettaggi::TestoData(DTPickerA->date()));
    if (!Lotto::ErroreData) ImpostaMostrato(Lotto::EstrazioneTrovata);
    MostraEstrazione(RecordMostrato());
    cboSorte->setCurrentIndex(1);
}

std::int32_t frmPuntiIncogniti::RecordMostrato() const { return DTPickerA->property("Tag").toString().toInt(); }

void frmPuntiIncogniti::ImpostaMostrato(std::int32_t record)
{
    DTPickerA->setProperty("Tag", QString::number(record));
    const QSignalBlocker b(DTPickerA);
    DTPickerA->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(record)));
}

// ------------------------------------------------------------------ wheel boxes

void frmPuntiIncogniti::chkRuota_Click(int Index) { SceltaRuota(Index); }

void frmPuntiIncogniti::SceltaRuota(int i)
{
    if (i < 1 || i > 11) return;
    if (caricamento_) {
        for (int w = 1; w <= 11; ++w) chkRuota[static_cast<std::size_t>(w)]->setChecked(w == i);
    } else {
        modSettaggi::SalvaParametriRicercaRuota(this, i, Lotto::ArchivioPrecursori);
        chkRuota[static_cast<std::size_t>(i)]->setChecked(true);
    }
    sessione_.ruotaScelta = i;
    SvuotaStorico();
    lblDescrizione->setText("");
    MostraEstrazione(RecordMostrato());
    AzzeraRisultati();
    cmdOkData_Click();
}

// ------------------------------------------------------------------ the shown draw

void frmPuntiIncogniti::AzzeraRisultati()
{
    sessione_.verifica.clear();
    numeri_->Svuota();
}

void frmPuntiIncogniti::MostraEstrazione(std::int32_t record)
{
    if (sessione_.riepilogoInCorso) return;
    const auto& a = Archivio();
    if (record < 1 || record > static_cast<std::int32_t>(a.size())) return;
    sessione_.estrazione = a[static_cast<std::size_t>(record - 1)];
    sessione_.mostrata = PuntiIncogniti::MostraEstrazione(sessione_.estrazione, sessione_.ruotaScelta);
    const auto& m = sessione_.mostrata;
    for (std::size_t i = 1; i <= 5; ++i) lblEstrazione[i]->setText(QString::number(m.estratti[i - 1]));
    lblSommaIgnotaPreCalcolo->setText(QString::number(m.sommaIgnotaPreCalcolo));
    lblProiezione->setText(QString::number(m.serie[0]));
    for (std::size_t i = 1; i <= 5; ++i) {
        lblRisultato[i]->setText(QString::number(m.serie[i]));
        Colora(lblRisultato[i], m.aspettoSerie[i - 1]);
    }
    lblSommaEstrazione->setText(QString::number(m.serie[6]));
    lblSommaIgnota->setText(QString::number(m.serie[7]));
    VerificaSerie();
}

void frmPuntiIncogniti::VerificaSerie()
{
    OpzioniVerificaSerie o;
    for (std::size_t i = 1; i <= 5; ++i) o.serie[i - 1] = Val(lblRisultato[i]->text());
    o.sommaEstratti = Val(lblSommaEstrazione->text());
    o.sommaIgnota = Val(lblSommaIgnota->text());
    o.record = RecordMostrato();
    o.colpi = LeggiColpi(txtNumeroVolte->text().toStdString());
    o.ruota = sessione_.ruotaScelta;
    auto esito = PuntiIncogniti::VerificaSerie(Archivio(), o);
    if (esito.nienteDaFare) return;
    if (!esito.rifiuto.empty()) {
        Messaggi::MsgBox(esito.rifiuto, Messaggi::vbInformation);
        txtNumeroVolte->setFocus();
        return;
    }
    sessione_.verifica = esito.righe;
    numeri_->Imposta(std::move(esito.righe));
}

void frmPuntiIncogniti::cmdDataPrec_Click()
{
    const std::int32_t r = RecordMostrato();
    if (r <= 1) return;
    ImpostaMostrato(r - 1);
    AzzeraRisultati();
    MostraEstrazione(r - 1);
}

void frmPuntiIncogniti::cmdDataSucc_Click()
{
    const std::int32_t r = RecordMostrato();
    if (r >= Lotto::NumeroEstrazioni()) return;
    ImpostaMostrato(r + 1);
    AzzeraRisultati();
    MostraEstrazione(r + 1);
}

void frmPuntiIncogniti::cmdUltima_Click()
{
    const std::int32_t n = Lotto::NumeroEstrazioni();
    ImpostaMostrato(n);
    AzzeraRisultati();
    MostraEstrazione(n);
}

void frmPuntiIncogniti::cmdOkData_Click()
{
    Lotto::CercaEstrazione(modSettaggi::TestoData(DTPickerA->date()));
    if (Lotto::ErroreData) return;
    const std::int32_t r = Lotto::EstrazioneTrovata;
    ImpostaMostrato(r);
    MostraEstrazione(r);
}

void frmPuntiIncogniti::ListViewStorico_ItemClick(int riga)
{
    if (cboSorte->currentIndex() == SorteSommeATutte - 1) {
        AzzeraRisultati();
        return;
    }
    if (riga < 0 || riga >= storico_->Righe()) return;
    const QDate d = modSettaggi::DataQt(sessione_.storico.Testo(storico_->Dato(riga), SData));
    if (!d.isValid()) return;
    DTPickerA->setDate(d);
    cmdOkData_Click();
}

void frmPuntiIncogniti::cmdAiuto_Click() { Lotto::MostraAiuto(Aiuto::SezionePuntiIncogniti); }

// ------------------------------------------------------------------ historical verification

bool frmPuntiIncogniti::LeggiOpzioniStorica(OpzioniStorica& o)
{
    Lotto::CercaEstrazione(modSettaggi::TestoData(DTPickerDa->date()));
    if (Lotto::ErroreData) return false;
    o.inizio = Lotto::EstrazioneTrovata;
    Lotto::CercaEstrazione(modSettaggi::TestoData(DTPickerA->date()));
    if (Lotto::ErroreData) return false;
    o.fine = Lotto::EstrazioneTrovata;
    o.colpi = LeggiColpi(txtNumeroVolte->text().toStdString());
    o.sorte = cboSorte->currentIndex() + 1;
    o.tutteLeVincite = !optVerificaTutte[0]->isChecked();
    o.ruota = sessione_.ruotaScelta;
    if (const auto rifiuto = ControllaStorica(o)) {
        Messaggi::MsgBox(rifiuto->testo, rifiuto->stile, rifiuto->titolo);
        if (rifiuto->focusColpi) txtNumeroVolte->setFocus();
        return false;
    }
    return true;
}

void frmPuntiIncogniti::SvuotaStorico()
{
    storico_->Svuota();
    sessione_.storico = {};
}

void frmPuntiIncogniti::MostraStorico(RisultatoStorica r)
{
    std::vector<RigaStorico> righe = std::move(r.righe);
    sessione_.storico = std::move(r);
    storico_->Imposta(std::move(righe));
}

void frmPuntiIncogniti::cmdCalcola_Click()
{
    OpzioniStorica o;
    if (!LeggiOpzioniStorica(o)) return;
    ProgressBar1->setRange(o.inizio, std::max(o.inizio, o.fine));
    SvuotaStorico();
    ListViewRiepilogo->hide();
    ListViewStorico->show();
    const bool sommeATutte = o.sorte == SorteSommeATutte;
    storico_->ImpostaTitolo(SE, sommeATutte ? "Ruota" : "E");
    ListViewStorico->setColumnWidth(SEs, Finestre::PixelDaTwips(sommeATutte ? 500 : 750));
    ListViewStorico->setColumnWidth(SAs, Finestre::PixelDaTwips(sommeATutte ? 850 : 600));
    RisultatoStorica r = VerificaStorica(Archivio(), o);
    lblDescrizione->setText(Q(r.descrizione));
    if (!r.tag.empty()) lblDescrizione->setProperty("Tag", Q(r.tag));
    MostraStorico(std::move(r));
    ProgressBar1->setValue(ProgressBar1->maximum());
}

void frmPuntiIncogniti::cmdCalcolaTutte_Click()
{
    OpzioniStorica o;
    if (!LeggiOpzioniStorica(o)) return;
    sessione_.riepilogoInCorso = true;
    ListViewRiepilogo->show();
    ListViewStorico->hide();
    ProgressBar1->setRange(0, 11);
    sessione_.riepilogo = RiepilogoRuote(Archivio(), o);
    riepilogo_->Imposta(sessione_.riepilogo);
    // What the runs wheel by wheel leave behind: the kept wheel chosen and stored again, the
    // historical list, its description and the verification of the shown draw emptied.
    SvuotaStorico();
    lblDescrizione->setText("");
    lblDescrizione->setProperty("Tag", QString());
    AzzeraRisultati();
    modSettaggi::SalvaParametriRicercaRuota(this, sessione_.ruotaScelta, Lotto::ArchivioPrecursori);
    ProgressBar1->setValue(11);
    sessione_.riepilogoInCorso = false;
}

// ------------------------------------------------------------------ reports

IntestazioneVerifica frmPuntiIncogniti::IntestazioneCorrente() const
{
    IntestazioneVerifica i;
    i.ruota = sessione_.ruotaScelta;
    i.data = modSettaggi::TestoData(DTPickerA->date());
    for (std::size_t k = 0; k < 5; ++k) {
        i.estratti[k] = lblEstrazione[k + 1]->text().toStdString();
        i.serie[k] = lblRisultato[k + 1]->text().toStdString();
    }
    i.sommaEstratti = lblSommaEstrazione->text().toStdString();
    i.sommaIgnota = lblSommaIgnota->text().toStdString();
    i.proiezione = lblProiezione->text().toStdString();
    return i;
}

IntestazioneStorico frmPuntiIncogniti::IntestazioneStorica() const
{
    IntestazioneStorico i;
    i.ruota = sessione_.ruotaScelta;
    i.dal = modSettaggi::TestoData(DTPickerDa->date());
    i.al = modSettaggi::TestoData(DTPickerA->date());
    i.sorte = cboSorte->currentText().toStdString();
    i.sommeATutte = cboSorte->currentIndex() == SorteSommeATutte - 1;
    i.soloPrimaVincita = optVerificaTutte[0]->isChecked();
    i.colpi = txtNumeroVolte->text().toStdString();
    i.descrizione = lblDescrizione->text().toStdString();
    return i;
}

void frmPuntiIncogniti::cmdPrintToFile_Click(int Index)
{
    const bool storica = Index == 1;
    if (storica ? storico_->Righe() == 0 : sessione_.verifica.empty()) {
        Messaggi::MsgBox(MessaggioNienteDaEsportare);
        return;
    }
    SalvaRisultati::Richiesta richiesta;
    richiesta.filtro = FiltroRapporti;
    richiesta.nome = NomeFileRapporto(sessione_.ruotaScelta);
    SalvaRisultati::Salvataggio s(richiesta);
    if (!s.Scegli(this)) return;
    std::vector<CelleVerifica> celle;
    for (const auto& r : sessione_.verifica) celle.push_back(r.celle);
    s.ScriviRighe(storica ? RapportoFile(IntestazioneStorica(), sessione_.storico, storico_->Valori())
                          : RapportoFile(IntestazioneCorrente(), celle));
}

void frmPuntiIncogniti::cmdStampaRisultati_Click(int Index)
{
    const bool storica = Index == 1;
    if (storica ? storico_->Righe() == 0 : sessione_.verifica.empty()) {
        Messaggi::MsgBox(MessaggioNienteDaStampare);
        return;
    }
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;
    std::vector<CelleVerifica> celle;
    for (const auto& r : sessione_.verifica) celle.push_back(r.celle);
    StampaDocumento::Invia(storica ? RapportoStampa(IntestazioneStorica(), sessione_.storico, storico_->Valori())
                                   : RapportoStampa(IntestazioneCorrente(), celle),
                           *copie);
}
