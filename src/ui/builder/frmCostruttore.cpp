#include "ui/builder/frmCostruttore.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/InserimentoEstrazioni.h"
#include "core/base/Formato.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/builder/CasellaRuota.h"
#include "ui/builder/mMetodoSpia.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Servizi.h"
#include "ui_frmCostruttore.h"

using namespace Messaggi;

namespace {

constexpr int Archivio = Lotto::ArchivioCostruttore;

const char* const TestiSpia[4] = {"sortite del numero spia", "sortite della somma spia",
                                  "sortite della differenza spia", "sortite dell'ambo spia"};
const char* const ColonnaSpia[4] = {"Numero", "Somma", "Differ.", "Ambo"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Colonne(QTreeView* v, const QStringList& titoli)
{
    auto* m = new QStandardItemModel(0, static_cast<int>(titoli.size()), v);
    m->setHorizontalHeaderLabels(titoli);
    v->setModel(m);
}

void Svuota(QTreeView* v)
{
    if (auto* m = qobject_cast<QStandardItemModel*>(v->model())) m->removeRows(0, m->rowCount());
}

void Intestazione(QTreeView* v, int colonna, const QString& testo)
{
    v->model()->setHeaderData(colonna, Qt::Horizontal, testo);
}

} // namespace

frmCostruttore::frmCostruttore(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmCostruttore>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    setWindowIcon(QIcon(Immagini::Icona("costruttore")));
    RaccogliControlli();
    PreparaListe();
    // The lists start with nothing selected, so that the first selection of the loading
    // runs its handler.
    for (QComboBox* c : {ui->cboNumAbbinati, ui->cboNumero, ui->cboSortite, ui->cboNumeriLunga, ui->cboIndice,
                         ui->cboTipoRicerca})
        c->setCurrentIndex(-1);
    Collega();
    Form_Load();
}

frmCostruttore::~frmCostruttore() = default;

void frmCostruttore::RaccogliControlli()
{
    auto trova = [this](auto& arr, const char* prefisso, std::size_t da) {
        using T = std::remove_pointer_t<typename std::decay_t<decltype(arr)>::value_type>;
        for (std::size_t i = da; i < arr.size(); ++i)
            arr[i] = findChild<T*>(QString("%1_%2").arg(prefisso).arg(i));
    };
    trova(chkRuota, "chkRuota", 0);
    trova(chkRuotaG, "chkRuotaG", 0);
    trova(optSpia, "optSpia", 0);
    trova(optTipo, "optTipo", 0);
    trova(optTipoAmbi, "optTipoAmbi", 0);
    trova(optPosizioni, "optPosizioni", 0);
    trova(optPosizioniAmbi, "optPosizioniAmbi", 0);
    trova(optPeriodo, "optPeriodo", 0);
    trova(optSorte, "optSorte", 0);
    trova(optRicerca, "optRicerca", 1);
    trova(optGioco, "optGioco", 1);
    trova(chkPosizione, "chkPosizione", 1);
    trova(chkPosizioneA, "chkPosizioneA", 1);
    trova(chkOper, "chkOper", 0);
    trova(txtAmbo, "txtAmbo", 1);
    trova(cmdCoperturaTotale, "cmdCoperturaTotale", 0);
    // Each option array is one exclusive group, whatever frame holds it.
    auto gruppo = [this](auto& arr, std::size_t da) {
        auto* g = new QButtonGroup(this);
        for (std::size_t i = da; i < arr.size(); ++i) g->addButton(arr[i], static_cast<int>(i));
        return g;
    };
    gruppo(optSpia, 0);
    gruppo(optTipo, 0);
    gruppo(optTipoAmbi, 0);
    gruppo(optPosizioni, 0);
    gruppo(optPosizioniAmbi, 0);
    gruppo(optPeriodo, 0);
    gruppo(optSorte, 0);
    gruppo(optRicerca, 1);
    gruppo(optGioco, 1);
}

void frmCostruttore::PreparaListe()
{
    const QStringList algoritmi{"Descrizione algoritmo", "Sortite", "Pres./Quantità", "% Pres.", "Numero"};
    Colonne(ui->lstVListaUscite, {"Data spia", "Ruota", "Numero", "Pos.", "Ind. m.", "Ind. a.", "P"});
    Colonne(ui->ListViewOrdin, {"Pres./Quantità", "Descrizione", "Numero", "Sortite"});
    Colonne(ui->ListViewOrdin2, algoritmi);
    Colonne(ui->ListViewOrdin3, algoritmi);
    Colonne(ui->lvListaPrevisioni, {"Data spia", "Ruota", "Numero", "Pos.", "Ind. m.", "Ind. a.", "", "Previsione",
                                    "Data sortita", "Ruota", "Colpo", "P", "P2"});
    Colonne(ui->lvListaFinale, {"Data spia", "Algoritmo 1", "Prev. 1", "Colpo", "Algoritmo 2", "Prev. 2", "Colpo",
                                "Algoritmo 3", "Prev. 3", "Colpo", "PrevAttuale1", "PrevAttuale2", "PrevAttuale3"});
    Colonne(ui->lvRiepilogoCoperture, {"Algoritmo", "Pres.", "Prev."});
    Colonne(ui->lvConvergenze, {"Descrizione algoritmo", "Previsione"});
    Colonne(ui->ListViewAlgoLunghetta, {"Descrizione algoritmo", "Previsione"});
    ui->lstVListaUscite->setColumnHidden(6, true);
    ui->lvListaPrevisioni->setColumnHidden(11, true);
    ui->lvListaPrevisioni->setColumnHidden(12, true);
    ui->lvListaPrevisioni->header()->resizeSection(6, 12);
}

void frmCostruttore::Collega()
{
    auto opzioni = [this](auto& arr, std::size_t da, void (frmCostruttore::*h)(int)) {
        for (std::size_t i = da; i < arr.size(); ++i)
            connect(arr[i], &QRadioButton::toggled, this, [this, h, i](bool on) {
                if (on) (this->*h)(static_cast<int>(i));
            });
    };
    opzioni(optSpia, 0, &frmCostruttore::optSpia_Click);
    opzioni(optTipo, 0, &frmCostruttore::optTipo_Click);
    opzioni(optTipoAmbi, 0, &frmCostruttore::optTipoAmbi_Click);
    opzioni(optPosizioni, 0, &frmCostruttore::optPosizioni_Click);
    opzioni(optPosizioniAmbi, 0, &frmCostruttore::optPosizioniAmbi_Click);
    opzioni(optPeriodo, 0, &frmCostruttore::optPeriodo_Click);
    opzioni(optSorte, 0, &frmCostruttore::optSorte_Click);
    for (int i = 0; i < 12; ++i) {
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuota_Click(i); });
        connect(chkRuotaG[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuotaG_Click(i); });
    }
    for (int i = 1; i <= 5; ++i)
        connect(chkPosizioneA[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkPosizioneA_Click(i); });
    for (int i = 1; i <= 10; ++i)
        connect(chkPosizione[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this] { AzzeraRisultati(); });
    auto cambio = [this](QComboBox* c, void (frmCostruttore::*h)()) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, h](int i) {
            if (i >= 0) (this->*h)();
        });
    };
    cambio(ui->cboTipoRicerca, &frmCostruttore::cboTipoRicerca_Click);
    cambio(ui->cboIndice, &frmCostruttore::cboIndice_Click);
    cambio(ui->cboNumero, &frmCostruttore::cboNumero_Click);
    cambio(ui->cboNumeriLunga, &frmCostruttore::cboNumeriLunga_Click);
    connect(ui->chkRuotaMigliore, &QCheckBox::toggled, this, &frmCostruttore::chkRuotaMigliore_Click);
    connect(ui->chkTuttiGliIndici, &QCheckBox::toggled, this, &frmCostruttore::chkTuttiGliIndici_Click);
    connect(ui->chkPosizionale, &QCheckBox::toggled, this, &frmCostruttore::chkPosizionale_Click);
    connect(ui->chkSeleziona, &QCheckBox::toggled, this, &frmCostruttore::chkSeleziona_Click);
    connect(ui->DTPickerDa, &QDateEdit::dateChanged, this, &frmCostruttore::DTPickerDa_Change);
    connect(ui->DTPickerA, &QDateEdit::dateChanged, this, &frmCostruttore::DTPickerA_Change);
    connect(ui->DTPickerDa->calendarWidget(), &QCalendarWidget::clicked, this, &frmCostruttore::DTPickerDa_Click);
    connect(ui->DTPickerA->calendarWidget(), &QCalendarWidget::clicked, this, &frmCostruttore::DTPickerA_Click);
    connect(ui->cmdAbbinamentiAmbate, &QPushButton::clicked, this, &frmCostruttore::cmdAbbinamentiAmbate_Click);
    for (QLineEdit* t : {ui->txtColpi, ui->txtColpiDaGiocare, txtAmbo[1], txtAmbo[2]}) modSettaggi::FiltraCifre(t);
}

// ------------------------------------------------------------------ loading

void frmCostruttore::ImmaginiRuote()
{
    // The tiles of the main window; drawn here when it is not there (tests of this window alone).
    auto tessera = [](int i, bool gialla) {
        if (Lotto::FinestraPrincipale)
            if (auto* l = Lotto::FinestraPrincipale->findChild<QLabel*>(
                    QString(gialla ? "picRuotaGialla_%1" : "picRuota_%1").arg(i));
                l && !l->pixmap().isNull())
                return l->pixmap();
        return Immagini::Ruota(i, gialla);
    };
    for (int i = 0; i <= 11; ++i) {
        const QPixmap normale = tessera(i, false), gialla = tessera(i, true);
        const bool gruppo = i == 0 || i == 11;
        chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, gruppo ? gialla : normale);
        chkRuotaG[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, normale);
    }
}

void frmCostruttore::Form_Load()
{
    // 1. wheel pictures
    ImmaginiRuote();
    // 2. the numeric lists, without running their handlers
    {
        QSignalBlocker b1(ui->cboNumAbbinati), b2(ui->cboNumero), b3(ui->cboSortite);
        for (int n = 1; n <= 90; ++n) {
            const QString t = Q(Formato::Chiocciole(std::to_string(n), 2));
            if (n <= 15) ui->cboNumAbbinati->addItem(t);
            ui->cboNumero->addItem(t);
            ui->cboSortite->addItem(t);
        }
        for (QComboBox* c : {ui->cboNumAbbinati, ui->cboNumero, ui->cboSortite}) c->setCurrentIndex(-1);
    }
    // 3.
    ui->cboNumAbbinati->setCurrentIndex(11);
    ui->cboNumeriLunga->setCurrentIndex(0);
    // 4.
    PosizioniValidita.fill(true);
    // 5.
    ui->cboNumero->setCurrentIndex(0);
    ui->cboSortite->setCurrentIndex(9);
    ui->cboIndice->setCurrentIndex(0);
    ui->cboTipoRicerca->setCurrentIndex(0);
    // 6.
    adjustSize();
    Finestre::RicordaPosizione(this, "Stellvoro");
    // 7.
    Lotto::FinestraCorrente = this;
    modSettaggi::ApplicaColori(this);
    // 8. wheels and the saved period; the pickers set from here run no handler
    {
        QSignalBlocker b1(ui->DTPickerDa), b2(ui->DTPickerA);
        modSettaggi::CaricaParametriRicerca(Archivio);
        mMetodoSpia::CaricaImpostazioniGioco(Archivio);
        // 9. the start, ten calendar years before the end
        const QDate d = ui->DTPickerA->date().addYears(-10);
        if (d > QDate(1947, 1, 4)) {
            Lotto::CercaPrecedente = false;
            Lotto::EstrazioneTrovata = 0;
            Lotto::CercaEstrazione(modSettaggi::TestoData(d), Archivio);
            if (!Lotto::ErroreData && Lotto::EstrazioneTrovata > 0)
                ui->DTPickerDa->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(Lotto::EstrazioneTrovata, Archivio)));
        } else {
            ui->DTPickerDa->setDate(QDate(1947, 1, 4));
        }
    }
    // 10.-13.
    CalcolaIndiceMese();
    MostraIndiceMese();
    CaricaVertibili();
    CaricaTerzine();
    // 14.
    Sorte = 2;
    // 15. the end on the newest draw; the labels follow it
    {
        const std::string ultima = Lotto::DataEstrazione(Lotto::NumeroEstrazioni, Archivio);
        ImpostaDataPicker(ui->DTPickerA, ultima);
        ui->txtDataFine->setText(Q(ultima));
        ui->txtDataAbbinamenti->setText(Q(ultima));
        MostraIndiceMese();
    }
    // 16.
    AggiornaAbbinamenti();
    // 17. the lunghetta panel stays white whatever the user's colours
    for (QWidget* w : {static_cast<QWidget*>(ui->fraLunghette), static_cast<QWidget*>(ui->chkRuotaMigliore)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // 18.
    ui->cboNumeriLunga->setCurrentIndex(3);
}

void frmCostruttore::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QWidget::closeEvent(e);
}

void frmCostruttore::Form_Unload()
{
    // The position is written by Finestre::RicordaPosizione as the window closes.
}

void frmCostruttore::ImpostaDataPicker(QDateEdit* picker, const std::string& ddMMyyyy)
{
    QSignalBlocker b(picker);
    picker->setDate(modSettaggi::DataQt(ddMMyyyy));
}

// ------------------------------------------------------------------ monthly indexes

void frmCostruttore::CalcolaIndiceMese()
{
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const std::int32_t n = std::min(Lotto::NumeroEstrazioni, archivio.Numero());
    IndiceMese.assign(static_cast<std::size_t>(n) + 1, 0);
    UltimaDelMese.assign(static_cast<std::size_t>(n) + 1, false);
    if (n < 1) return;
    auto mese = [&](std::int32_t r) {
        const auto d = archivio.Leggi(r).DataCalendario();
        return d ? d->mese : 0;
    };
    int m = mese(1), c = 0;
    for (std::int32_t r = 1; r <= n; ++r) {
        const int mr = mese(r);
        if (mr == m) {
            IndiceMese[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(++c);
        } else {
            m = mr;
            c = 1;
            UltimaDelMese[static_cast<std::size_t>(r - 1)] = true;
            IndiceMese[static_cast<std::size_t>(r)] = 1;
        }
    }
    const auto ultima = archivio.Leggi(n).DataCalendario();
    if (!ultima) return;
    const auto giorni =
        InserimentoEstrazioni::GiorniAmmessi(ModGestioneIni::Leggi("Options", "Giorni estrazione", "NNYNYNY"));
    Calendario::Data prossima = ultima->Aggiungi(1);
    while (!giorni[static_cast<std::size_t>(prossima.GiornoSettimana())]) prossima = prossima.Aggiungi(1);
    if (prossima.mese != ultima->mese) UltimaDelMese[static_cast<std::size_t>(n)] = true;
}

std::string frmCostruttore::TestoIndiceMese(std::int32_t record) const
{
    if (record < 1 || record >= static_cast<std::int32_t>(IndiceMese.size())) return {};
    if (UltimaDelMese[static_cast<std::size_t>(record)]) return "U";
    return std::to_string(IndiceMese[static_cast<std::size_t>(record)]);
}

void frmCostruttore::MostraIndiceMese()
{
    Lotto::CercaPrecedente = false;
    Lotto::CercaEstrazione(modSettaggi::TestoData(ui->DTPickerDa->date()), Archivio);
    if (!Lotto::ErroreData) ui->lblIndiceDal->setText(Q(TestoIndiceMese(Lotto::EstrazioneTrovata)));
    Lotto::CercaPrecedente = true;
    Lotto::CercaEstrazione(modSettaggi::TestoData(ui->DTPickerA->date()), Archivio);
    if (!Lotto::ErroreData) ui->lblIndiceAl->setText(Q(TestoIndiceMese(Lotto::EstrazioneTrovata)));
    Lotto::CercaPrecedente = false;
}

void frmCostruttore::ArchivioAggiornato()
{
    CalcolaIndiceMese();
    MostraIndiceMese();
}

void frmCostruttore::CaricaVertibili()
{
    for (int n = 1; n <= 90; ++n) {
        const int a = n / 10, b = n % 10;
        int v = 10 * b + a;
        if (a == b) v = 10 * a + 9;
        else if (b == 9 && a >= 1 && a <= 8) v = 11 * a;
        Vertibili[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(v);
    }
}

// ------------------------------------------------------------------ terzine

void frmCostruttore::CaricaTerzine()
{
    std::string percorso = ModGestioneIni::Leggi("Options", "FileTerzine", "");
    if (percorso.empty()) percorso = Lotto::PercorsoApplicazione + "/Terzine.txt";
    if (!Lotto::FileExists(percorso)) percorso.clear();
    bool daSalvare = false;
    auto fallimento = [this] {
        MsgBox(" File terzine non valido!", vbCritical);
        ModGestioneIni::Scrivi("Options", "FileTerzine", "");
        const int i = ui->cboTipoRicerca->findText("Codici Scalverno");
        if (i >= 0) ui->cboTipoRicerca->removeItem(i);
    };
    if (percorso.empty()) {
        const auto scelta =
            Piattaforma::Dialoghi().ApriFile(this, "Apri il file terzine ridotte", "File di testo (*.Txt)|*.Txt", "");
        if (!scelta) {
            fallimento();
            return;
        }
        if (scelta->empty()) return;
        percorso = *scelta;
        daSalvare = true;
    }
    std::ifstream f(std::filesystem::path(percorso), std::ios::binary);
    if (!f) {
        fallimento();
        return;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string testo = ss.str();
    TabellaTerzine.assign(1003, {0, 0, 0});
    // Lines end in CR, LF or CR LF; a value outside 1..90 makes the file invalid.
    auto valore = [](const std::string& riga, std::size_t da, std::size_t n) {
        if (da + n > riga.size()) return 0;
        int v = 0;
        bool cifre = false;
        for (std::size_t i = da; i < da + n; ++i) {
            const char c = riga[i];
            if (c == ' ' && !cifre) continue;
            if (c < '0' || c > '9') break;
            v = v * 10 + (c - '0');
            cifre = true;
        }
        return v;
    };
    int righe = 0;
    std::size_t pos = 0;
    while (pos < testo.size()) {
        std::size_t fine = testo.find_first_of("\r\n", pos);
        if (fine == std::string::npos) fine = testo.size();
        const std::string riga = testo.substr(pos, fine - pos);
        pos = fine + (testo.compare(fine, 2, "\r\n") == 0 ? 2 : 1);
        ++righe;
        const int a = valore(riga, 0, 2), b = valore(riga, 3, 2),
                  c = riga.size() >= 2 ? valore(riga, riga.size() - 2, 2) : 0;
        for (int v : {a, b, c})
            if (v < 1 || v > 90) {
                fallimento();
                return;
            }
        if (righe <= 1002)
            TabellaTerzine[static_cast<std::size_t>(righe)] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                                               static_cast<std::int16_t>(c)};
    }
    if (righe != 1002) MsgBox(std::to_string(righe) + " terzine caricate!\"");
    if (daSalvare) ModGestioneIni::Scrivi("Options", "FileTerzine", percorso);
}

// ------------------------------------------------------------------ shared procedures

void frmCostruttore::AzzeraRisultati()
{
    ui->lblSortite->clear();
    Svuota(ui->ListViewOrdin);
    Svuota(ui->ListViewOrdin2);
    Svuota(ui->ListViewOrdin3);
    Svuota(ui->lvListaPrevisioni);
    ui->txtCapoGioco->clear();
    ui->txtCapoGioco->setProperty("Tag", QString());
    ui->lblCapo->clear();
    ui->cmdReport_0->setEnabled(false);
    Svuota(ui->lvListaFinale);
    ui->lblDescrizioneRisultatiOttenuti->setText("Risultati ottenuti");
    Svuota(ui->lvRiepilogoCoperture);
    ui->lblPrevisioni->clear();
    ui->txtAlgoritmoCapogioco->clear();
    ui->lstNumeriAbbinati->clear();
    ui->lblCapoAbbinamenti->clear();
    ui->txtAlgoritmoCapogioco->setProperty("Tag", QString());
    AzzeraLunghetta();
    // The shared sortite detail window comes with its own window.
}

void frmCostruttore::AzzeraLunghetta()
{
    Svuota(ui->ListViewAlgoLunghetta);
    ui->txtLunghetta->clear();
    ui->txtRuotaMigliore->clear();
    ui->lblDescrizioneRisultatiOttenuti->setText("Risultati ottenuti");
}

void frmCostruttore::LeggiRuoteRicerca(std::int16_t& Conta) const
{
    Conta = 0;
    if (chkRuota[0]->isChecked()) {
        Conta = static_cast<std::int16_t>(10 + (chkRuota[11]->isChecked() ? 1 : 0));
        return;
    }
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[static_cast<std::size_t>(i)]->checkState() == Qt::Checked) ++Conta;
}

std::array<bool, 6> frmCostruttore::LeggiPosizioni() const
{
    std::array<bool, 6> p{};
    const bool determinata = optPosizioni[1]->isChecked();
    for (int i = 1; i <= 5; ++i)
        p[static_cast<std::size_t>(i)] =
            !determinata || chkPosizione[static_cast<std::size_t>(i)]->checkState() != Qt::Unchecked;
    return p;
}

void frmCostruttore::SelezionaAlgoritmi()
{
    auto* m = qobject_cast<QStandardItemModel*>(ui->ListViewOrdin2->model());
    for (int r = 0; m && r < m->rowCount(); ++r)
        if (auto* it = m->item(r, 0)) it->setCheckState(SelezionaTutti ? Qt::Checked : Qt::Unchecked);
}

void frmCostruttore::CopiaAlgoritmiSelezionati()
{
    auto* da = qobject_cast<QStandardItemModel*>(ui->ListViewOrdin2->model());
    auto* a = qobject_cast<QStandardItemModel*>(ui->ListViewOrdin3->model());
    if (!da || !a) return;
    a->removeRows(0, a->rowCount());
    for (int r = 0; r < da->rowCount(); ++r) {
        if (!da->item(r, 0) || da->item(r, 0)->checkState() != Qt::Checked) continue;
        QList<QStandardItem*> riga;
        for (int c = 0; c < da->columnCount(); ++c) riga << (da->item(r, c) ? da->item(r, c)->clone() : new QStandardItem);
        riga[0]->setCheckable(false);
        riga[0]->setData(QVariant(), Qt::CheckStateRole);
        a->appendRow(riga);
    }
}

void frmCostruttore::ControllaInterruzione()
{
    QCoreApplication::processEvents();
    Interrotto = false;
    if (Lotto::StopRichiesto) {
        ui->ProgressBar1->setValue(0);
        Lotto::StopRichiesto = false;
        Lotto::ElaborazioneInCorso = false;
        Interrotto = true;
    }
}

void frmCostruttore::PreparaDescrizioniPosizioni()
{
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            DescrizioniPosizioni[static_cast<std::size_t>((w - 1) * 5 + p)] =
                std::to_string(p) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)];
}

void frmCostruttore::AggiornaAbbinamenti() {}

// ------------------------------------------------------------------ option handlers

void frmCostruttore::SelezionaIndice(QComboBox* c, int indice) { c->setCurrentIndex(indice); }

void frmCostruttore::optSpia_Click(int Index)
{
    TipoSpia = static_cast<std::int16_t>(Index);
    const int posizione = ui->cboTipoRicerca->currentIndex();
    const bool ambo = Index == 3;
    ui->fraTipologiaAmbi->setVisible(ambo);
    ui->fraTipologia->setVisible(!ambo);
    if (ambo) ui->chkMigliore->setVisible(false);
    ui->lblDescriviRicerca->setText(TestiSpia[Index]);
    if (!ambo) {
        optTipo[0]->setText(Index == 0 ? "Numero fisso" : Index == 1 ? "Somma fissa" : "Differenza fissa");
        if (Index == 0) {
            optPosizioni[1]->setEnabled(true);
            for (int i = 1; i <= 5; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(optPosizioni[1]->isChecked());
        } else {
            optPosizioni[1]->setEnabled(false);
            if (optPosizioni[1]->isChecked()) {
                // Neither position option stays chosen: the searches then take every position.
                auto* g = optPosizioni[1]->group();
                g->setExclusive(false);
                optPosizioni[1]->setChecked(false);
                g->setExclusive(true);
            }
            for (int i = 1; i <= 5; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(false);
        }
        optTipo[1]->setText(Index == 0 ? "Tutti i numeri" : Index == 1 ? "Tutte le somme" : "Tutte le differenze");
    }
    Intestazione(ui->ListViewOrdin2, 4, ColonnaSpia[Index]);
    Intestazione(ui->lstVListaUscite, 2, ColonnaSpia[Index]);
    Intestazione(ui->lvListaPrevisioni, 2, ColonnaSpia[Index]);
    {
        QSignalBlocker b(ui->cboTipoRicerca);
        ui->cboTipoRicerca->clear();
        if (ambo) {
            ui->cboTipoRicerca->addItems({"Ambate", "Ambi (posiz. q.e.)"});
        } else {
            ui->chkPosizionale->setEnabled(true);
            ui->cboTipoRicerca->addItems({"Ambate", "Ambi", "Terzine x ambo", "Terzine x terno", "Codici Scalverno"});
        }
        ui->cboTipoRicerca->setCurrentIndex(-1);
    }
    ui->cboTipoRicerca->setCurrentIndex(posizione >= 0 && posizione < ui->cboTipoRicerca->count() ? posizione : 0);
    AzzeraRisultati();
}

void frmCostruttore::optTipo_Click(int Index)
{
    auto copertura = [this](bool abilitati) {
        for (QPushButton* b : cmdCoperturaTotale) b->setEnabled(abilitati);
        ui->cmdCoperturaTotaleAmbo->setEnabled(abilitati);
        ui->cmdCoperturaTotaleTerzine->setEnabled(abilitati);
    };
    auto spia = [this](bool abilitati) {
        for (int i = 1; i <= 3; ++i) optSpia[static_cast<std::size_t>(i)]->setEnabled(abilitati);
    };
    if (Index == 2) {
        optSpia[0]->setChecked(true);
        ui->cboNumero->setEnabled(false);
        for (CasellaRuota* c : chkRuota) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        chkRuota[0]->setChecked(true);
        chkRuota[11]->setChecked(true);
        copertura(true);
        ui->lblDescriviRicerca->setText("occorrenze dell'indice mensile");
        ui->chkMigliore->setVisible(false);
        SoloIndiceMensile = true;
        spia(false);
    } else {
        for (CasellaRuota* c : chkRuota) c->setEnabled(true);
        ui->cboNumero->setEnabled(Index == 0);
        if (Index == 0) ui->cboNumero->setFocus();
        copertura(Index == 0);
        ui->chkMigliore->setVisible(Index == 1);
        SoloIndiceMensile = false;
        spia(true);
        for (int i = 0; i < 4; ++i)
            if (optSpia[static_cast<std::size_t>(i)]->isChecked()) ui->lblDescriviRicerca->setText(TestiSpia[i]);
    }
    ui->fraTipologia->setProperty("Tag", Index);
    AzzeraRisultati();
}

void frmCostruttore::optTipoAmbi_Click(int Index)
{
    const bool fisso = Index == 0;
    txtAmbo[1]->setEnabled(fisso);
    txtAmbo[2]->setEnabled(fisso);
    if (fisso) txtAmbo[1]->setFocus();
    for (QPushButton* b : cmdCoperturaTotale) b->setEnabled(fisso);
    ui->cmdCoperturaTotaleAmbo->setEnabled(fisso);
    ui->cmdCoperturaTotaleTerzine->setEnabled(fisso);
    ui->chkMigliore->setVisible(false);
    ui->fraTipologia->setProperty("Tag", Index);
    AzzeraRisultati();
}

void frmCostruttore::optPosizioni_Click(int Index)
{
    for (int i = 1; i <= 5; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(Index == 1);
    AzzeraRisultati();
}

void frmCostruttore::optPosizioniAmbi_Click(int Index)
{
    for (int i = 6; i <= 10; ++i) chkPosizione[static_cast<std::size_t>(i)]->setEnabled(Index == 1);
    ui->Frame7->setProperty("Tag", Index);
    AzzeraRisultati();
}

void frmCostruttore::optPeriodo_Click(int)
{
    const bool date = optPeriodo[0]->isChecked();
    ui->DTPickerDa->setEnabled(date);
    ui->cboSortite->setEnabled(!date);
    AzzeraRisultati();
}

void frmCostruttore::optSorte_Click(int Index) { Sorte = static_cast<std::int16_t>(Index == 0 ? 2 : 3); }

void frmCostruttore::MostraCoperture(int tipo)
{
    for (QPushButton* b : cmdCoperturaTotale) b->setVisible(tipo == 0);
    ui->cmdCoperturaTotaleAmbo->setVisible(tipo == 1);
    ui->cmdCoperturaTotaleTerzine->setVisible(tipo == 2);
    ui->cmdCoperturaTotaleCodici->setVisible(tipo == 4);
}

void frmCostruttore::cboTipoRicerca_Click()
{
    const int tipo = ui->cboTipoRicerca->currentIndex();
    auto tuttiA = [this] {
        for (int i = 1; i <= 5; ++i) chkPosizioneA[static_cast<std::size_t>(i)]->setChecked(true);
        ui->fraValiditaAlgo->setEnabled(false);
    };
    auto senzaAbbinamenti = [this] {
        ui->cmdAbbinamentiAmbate->setEnabled(false);
        ui->FrameAbbinamenti->setVisible(false);
    };
    switch (tipo) {
    case 0:
        MostraCoperture(0);
        ui->fraPosizionale->setVisible(true);
        ui->chkPosizionale->setEnabled(true);
        ui->fraValiditaAlgo->setEnabled(true);
        ui->fraCodici->setVisible(false);
        ui->fraOperazioni->setVisible(false);
        ui->cmdAbbinamentiAmbate->setEnabled(true);
        break;
    case 1:
        MostraCoperture(1);
        ui->fraPosizionale->setVisible(true);
        ui->chkPosizionale->setEnabled(true);
        tuttiA();
        ui->fraCodici->setVisible(false);
        ui->fraOperazioni->setVisible(false);
        senzaAbbinamenti();
        break;
    case 2:
    case 3:
        MostraCoperture(2);
        ui->fraPosizionale->setVisible(true);
        ui->chkPosizionale->setChecked(true);
        ui->chkPosizionale->setEnabled(false);
        tuttiA();
        ui->fraCodici->setVisible(false);
        ui->fraOperazioni->setVisible(false);
        senzaAbbinamenti();
        break;
    case 4:
        MostraCoperture(4);
        ui->fraPosizionale->setVisible(false);
        tuttiA();
        ui->fraCodici->setVisible(true);
        ui->fraOperazioni->setVisible(true);
        senzaAbbinamenti();
        break;
    default:
        break;
    }
    TipoRicerca = static_cast<std::int16_t>(tipo);
    AzzeraRisultati();
}

void frmCostruttore::cboIndice_Click()
{
    IndiceMensileScelto = static_cast<std::int16_t>(ui->cboIndice->currentIndex());
    SoloUltimaDelMese = IndiceMensileScelto == 0;
    ui->chkTuttiGliIndici->setChecked(IndiceMensileScelto == 22);
    AzzeraRisultati();
    if (!ui->txtDataAbbinamenti->text().isEmpty()) AggiornaAbbinamenti();
}

void frmCostruttore::chkTuttiGliIndici_Click()
{
    SelezionaIndice(ui->cboIndice, ui->chkTuttiGliIndici->isChecked() ? 22 : 0);
}

void frmCostruttore::cboNumero_Click() { AzzeraRisultati(); }
void frmCostruttore::cboNumeriLunga_Click() { AzzeraLunghetta(); }
void frmCostruttore::chkRuotaMigliore_Click() { AzzeraLunghetta(); }

void frmCostruttore::chkPosizioneA_Click(int)
{
    AzzeraRisultati();
    PosizioniValidita.fill(false);
    for (int i = 1; i <= 5; ++i)
        if (chkPosizioneA[static_cast<std::size_t>(i)]->isChecked()) PosizioniValidita[0] = PosizioniValidita[static_cast<std::size_t>(i)] = true;
}

void frmCostruttore::chkPosizionale_Click() { SoloPosizionale = ui->chkPosizionale->isChecked(); }

void frmCostruttore::chkSeleziona_Click()
{
    SelezionaTutti = ui->chkSeleziona->isChecked();
    SelezionaAlgoritmi();
}

void frmCostruttore::chkRuota_Click(int Index)
{
    Lotto::FinestraCorrente = this;
    modSettaggi::SalvaParametriRicerca(this, Index);
    AzzeraRisultati();
}

void frmCostruttore::chkRuotaG_Click(int Index)
{
    Lotto::FinestraCorrente = this;
    mMetodoSpia::SalvaRuoteGioco(this, Index);
    AzzeraRisultati();
}

void frmCostruttore::DTPickerDa_Change()
{
    MostraIndiceMese();
    AzzeraRisultati();
}

void frmCostruttore::DTPickerDa_Click()
{
    Lotto::CercaEstrazione(modSettaggi::TestoData(ui->DTPickerDa->date()), Archivio);
    if (!Lotto::ErroreData) ui->lblIndiceDal->setText(Q(TestoIndiceMese(Lotto::EstrazioneTrovata)));
    AzzeraRisultati();
}

void frmCostruttore::DTPickerA_Change()
{
    const QString data = Q(modSettaggi::TestoData(ui->DTPickerA->date()));
    ui->txtDataFine->setText(data);
    MostraIndiceMese();
    AzzeraRisultati();
    ui->txtDataAbbinamenti->setText(data);
}

void frmCostruttore::DTPickerA_Click() { AzzeraRisultati(); }

void frmCostruttore::cmdAbbinamentiAmbate_Click() { ui->FrameAbbinamenti->setVisible(true); }
