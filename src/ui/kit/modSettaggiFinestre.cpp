#include "ui/kit/modSettaggiFinestre.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>
#include <map>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/Comportamenti.h"
#include "ui/kit/FiltroEventi.h"
#include "ui/kit/Finestre.h"
#include "ui/platform/Colori.h"

namespace modSettaggi {

namespace {

void Sfondo(QWidget* w, QPalette::ColorRole ruolo, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(ruolo, c);
    if (ruolo == QPalette::Window) p.setColor(QPalette::Button, c);
    // Greyed-out text stays readable on any chosen colour: a darker or lighter shade of it.
    const QColor spento = c.lightness() > 110 ? c.darker(215) : c.lighter(190);
    for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(QPalette::Disabled, r, spento);
    w->setPalette(p);
    if (ruolo == QPalette::Window) w->setAutoFillBackground(true);
}

QColor Colore(const std::string& testo, bool& valido)
{
    try {
        std::size_t fine = 0;
        const long v = std::stol(testo, &fine);
        valido = fine == testo.size() && v >= 0 && v <= 0xFFFFFF;
        return Piattaforma::ColoreDaBGR(v);
    } catch (...) {
        valido = false;
        return {};
    }
}

const std::map<QString, QString>& SuggerimentiStandard()
{
    static const std::map<QString, QString> m = {
        {"cmdHelp", "Spiegazioni dettagliate sul form attuale"},
        {"cmdEsci", "Esci senza modificare nulla"},
        {"cmdCalcola", "Elabora la statistica con i parametri indicati"},
        {"cmdStampa", "Stampa i risultati della ricerca effettuata"},
        {"cmdPrintToFile", "Scrive i risultati della ricerca effettuata in un file di testo"},
        {"cmdAnnulla", "Annulla"},
        {"cmdOk", "Conferma"},
        {"cmdGioca", "Inserisci la giocata in archivio oppure stampa la bolletta"},
        {"chkRuota_0", "Tutte le ruote (esclusa Nazionale)"},
        {"chkRuota_1", "Ruota di Bari"},
        {"chkRuota_2", "Ruota di Cagliari"},
        {"chkRuota_3", "Ruota di Firenze"},
        {"chkRuota_4", "Ruota di Genova"},
        {"chkRuota_5", "Ruota di Milano"},
        {"chkRuota_6", "Ruota di Napoli"},
        {"chkRuota_7", "Ruota di Palermo"},
        {"chkRuota_8", "Ruota di Roma"},
        {"chkRuota_9", "Ruota di Torino"},
        {"chkRuota_10", "Ruota di Venezia"},
        {"chkRuota_11", "Ruota Nazionale"},
        {"chkPosDet", "Seleziona la ricerca in posizione determinata"},
        {"chkPosizione_1", "Posizione determinata 1"},
        {"chkPosizione_2", "Posizione determinata 2"},
        {"chkPosizione_3", "Posizione determinata 3"},
        {"chkPosizione_4", "Posizione determinata 4"},
        {"chkPosizione_5", "Posizione determinata 5"},
    };
    return m;
}

template <class T>
T* Trova(QWidget* frm, const char* nome)
{
    return frm ? frm->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
}

// The window's own controls, in creation order. Windows it owns (its children in Qt)
// are left alone: each takes its look when it loads or is activated itself. So are
// controls that keep colours of their own.
QList<QWidget*> Controlli(QWidget* frm)
{
    QList<QWidget*> l;
    for (QWidget* c : frm->findChildren<QWidget*>()) {
        bool propria = !c->property(ColoriPropri).toBool();
        for (QWidget* w = c; w && w != frm && propria; w = w->parentWidget())
            if (w->isWindow() && w->windowType() != Qt::Popup) propria = false;
        if (propria) l.push_back(c);
    }
    return l;
}

void ImpostaCasella(QCheckBox* c, bool valore)
{
    if (c && c->isChecked() != valore) c->setChecked(valore);
}

void ImpostaDate(QWidget* frm, std::int32_t inizio, std::int32_t fine, int Archivio, bool ancheRit)
{
    const std::string da = Lotto::DataEstrazione(inizio, Archivio);
    const std::string a = Lotto::DataEstrazione(fine, Archivio);
    if (auto* t = Trova<QLineEdit>(frm, "txtDataInizio")) t->setText(QString::fromStdString(da));
    if (auto* d = Trova<QDateEdit>(frm, "DTPickerDa")) d->setDate(DataQt(da));
    if (auto* t = Trova<QLineEdit>(frm, "txtDataFine")) t->setText(QString::fromStdString(a));
    if (auto* d = Trova<QDateEdit>(frm, "DTPickerA")) d->setDate(DataQt(a));
    if (ancheRit)
        if (auto* d = Trova<QDateEdit>(frm, "DTPickerARit")) d->setDate(DataQt(a));
}

} // namespace

QDate DataQt(const std::string& t) { return QDate::fromString(QString::fromStdString(t), "dd/MM/yyyy"); }
std::string TestoData(const QDate& d) { return d.toString("dd/MM/yyyy").toStdString(); }

void ApplicaColori(QWidget* frm)
{
    if (!frm) return;
    bool okForm = false, okEtichette = false, okListe = false;
    Colori[0] = ModGestioneIni::Leggi("Settings", "ColoreForm", "12566463");
    Colori[1] = ModGestioneIni::Leggi("Settings", "ColoreEtichette", "15724527");
    Colori[2] = ModGestioneIni::Leggi("Settings", "ColoreListe", "9033978");
    const QColor form = Colore(Colori[0], okForm);
    const QColor etichette = Colore(Colori[1], okEtichette);
    const QColor liste = Colore(Colori[2], okListe);
    const QString nome = frm->objectName();
    const bool etichetteProprie = nome == "frmNumeriSimpatici" || nome == "frmSommeDistanze" || nome == "frmGraficoSomme";
    const bool listeProprie = nome == "frmConsultaEstrazioni";

    QPushButton* predefinito = nullptr;
    const QList<QWidget*> controlli = Controlli(frm);
    for (QWidget* c : controlli) {
        const QString n = c->objectName();
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            // cmdCalcola where the window has one (a frame of it may have its own cmdOk).
            if (n == "cmdCalcola" || (n == "cmdOk" && !(predefinito && predefinito->objectName() == "cmdCalcola")))
                predefinito = b;
        } else if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c) || qobject_cast<QGroupBox*>(c) ||
                   (qobject_cast<QFrame*>(c) && n.startsWith("pic")) || n.startsWith("fra")) {
            if (okForm) Sfondo(c, QPalette::Window, form);
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!etichetteProprie && okEtichette && l->pixmap().isNull()) Sfondo(l, QPalette::Window, etichette);
        } else if (qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractItemView*>(c) || qobject_cast<QComboBox*>(c) ||
                   qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c) || qobject_cast<QDateEdit*>(c)) {
            if (!listeProprie && okListe) Sfondo(c, QPalette::Base, liste);
        }
        if (auto it = SuggerimentiStandard().find(n); it != SuggerimentiStandard().end()) c->setToolTip(it->second);
    }
    if (predefinito) {
        for (QWidget* c : controlli)
            if (auto* b = qobject_cast<QPushButton*>(c)) b->setDefault(false);
        predefinito->setDefault(true);
        predefinito->setAutoDefault(true);
    }
    if (okForm) Sfondo(frm, QPalette::Window, form);
    Comportamenti::Installa(frm);
}

void FiltraCifre(QLineEdit* casella)
{
    if (!casella) return;
    casella->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), casella));
    // A key that gives no digit is swallowed; entering the box selects its text.
    FiltraEventi(casella, [casella](QObject*, QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            if (!t.isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const ushort c = t.at(0).unicode();
                if (FilterDigits(c < 128 ? c : 'x') == 0) return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, casella, [casella] { casella->selectAll(); });
        }
        return false;
    });
}

std::array<QCheckBox*, 12> CaselleRuote(QWidget* frm, const QString& prefisso)
{
    std::array<QCheckBox*, 12> c{};
    for (int i = 0; i < 12; ++i)
        c[static_cast<std::size_t>(i)] = frm ? frm->findChild<QCheckBox*>(prefisso + QString::number(i)) : nullptr;
    return c;
}

void CaricaRuote(QWidget* frm, int Archivio, const SchemaRuote& schema)
{
    CaricamentoInCorso = true;
    const std::string ruote = ModGestioneIni::Leggi("Settings", schema.chiave, schema.predefinito);
    // A value that does not read as a number leaves the period as it was.
    Lotto::InizioRicerca = static_cast<std::int32_t>(
        ModGestioneIni::LeggiNumero("Settings", "InizioRicerca", Lotto::InizioRicerca > 0 ? Lotto::InizioRicerca : 1));
    Lotto::FineRicerca = static_cast<std::int32_t>(ModGestioneIni::LeggiNumero(
        "Settings", "FineRicerca", Lotto::FineRicerca > 0 ? Lotto::FineRicerca : Lotto::NumeroEstrazioni()));
    ImpostaDate(frm, Lotto::InizioRicerca, Lotto::FineRicerca, Archivio, false);
    auto c = CaselleRuote(frm, schema.prefisso);
    auto car = [&](int i) { return i < static_cast<int>(ruote.size()) && ruote[static_cast<std::size_t>(i)] == 'Y'; };
    bool tutte = ruote.size() >= 10;
    for (int i = 0; i < 10 && tutte; ++i) tutte = car(i);
    ImpostaCasella(c[0], tutte);
    for (int i = 1; i <= 10; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], !tutte && car(i - 1));
    ImpostaCasella(c[11], !ruote.empty() && ruote.back() == 'Y');
    if (frm) frm->update();
    CaricamentoInCorso = false;
}

void SalvaRuote(QWidget* frm, int Index, const SchemaRuote& schema, bool& guardia)
{
    if (CaricamentoInCorso || guardia) return;
    guardia = true;
    auto c = CaselleRuote(frm, schema.prefisso);
    auto spuntata = [&](int i) { return c[static_cast<std::size_t>(i)] && c[static_cast<std::size_t>(i)]->isChecked(); };
    if (Index == 0 && spuntata(0)) {
        for (int i = 1; i <= 10; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], false);
    } else if (Index != 11) {
        ImpostaCasella(c[0], false);
    }
    std::string ruote;
    if (spuntata(0)) {
        ruote = spuntata(11) ? "YYYYYYYYYYY" : "YYYYYYYYYYN";
    } else {
        for (int i = 1; i <= 11; ++i) ruote += spuntata(i) ? 'Y' : 'N';
        // No wheel at all is kept as the ten regional wheels; the boxes stay as shown.
        if (ruote == std::string(11, 'N')) ruote = "YYYYYYYYYYN";
    }
    ModGestioneIni::Scrivi("Settings", schema.chiave, ruote);
    guardia = false;
}

void CaricaParametriRicerca(QWidget* frm, int Archivio) { CaricaRuote(frm, Archivio, RuoteRicerca); }

void SalvaParametriRicerca(QWidget* frm, int Index) { SalvaRuote(frm, Index, RuoteRicerca, GuardiaRientro[2]); }

void CaricaParametriRicercaRuota(QWidget* frm, int Archivio, bool singolaRuota)
{
    CaricamentoInCorso = true;
    const std::string ruote = singolaRuota ? ModGestioneIni::Leggi("Settings", "Ruota", "YNNNNNNNNNN")
                                           : ModGestioneIni::Leggi("Settings", "Ruote", "YYYYYYYYYYN");
    Lotto::InizioRicerca = static_cast<std::int32_t>(ModGestioneIni::LeggiNumero("Settings", "InizioRicerca", 1));
    Lotto::FineRicerca = static_cast<std::int32_t>(
        ModGestioneIni::LeggiNumero("Settings", "FineRicerca", Lotto::NumeroEstrazioni()));
    const QDate minima(1871, 1, 7);
    for (const char* n : {"DTPickerDa", "DTPickerA"})
        if (auto* d = Trova<QDateEdit>(frm, n)) d->setMinimumDate(minima);
    ImpostaDate(frm, Lotto::InizioRicerca, Lotto::FineRicerca, Archivio, true);
    if (auto* d = Trova<QDateEdit>(frm, "DTPickerA")) d->setProperty("Tag", QString::number(Lotto::FineRicerca));
    auto c = CaselleRuote(frm);
    if (ruote == "YYYYYYYYYYN") {
        ImpostaCasella(c[0], true);
        for (int i = 1; i <= 11; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], false);
    } else {
        for (int i = 1; i <= 11; ++i)
            ImpostaCasella(c[static_cast<std::size_t>(i)],
                           i - 1 < static_cast<int>(ruote.size()) && ruote[static_cast<std::size_t>(i - 1)] == 'Y');
        ImpostaCasella(c[0], false);
    }
    if (frm) frm->update();
    CaricamentoInCorso = false;
}

void SalvaParametriRicercaRuota(QWidget* frm, int Index, int)
{
    if (CaricamentoInCorso || GuardiaRientro[1]) return;
    GuardiaRientro[1] = true;
    if (Index == 0) {
        GuardiaRientro[1] = false;
        return;
    }
    auto c = CaselleRuote(frm);
    // One wheel alone: the hidden box of the ten regional wheels goes too.
    for (int i = 0; i <= 11; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], i == Index);
    Lotto::InizioRicerca = static_cast<std::int32_t>(ModGestioneIni::LeggiNumero("Settings", "InizioRicerca", 1));
    Lotto::FineRicerca = static_cast<std::int32_t>(
        ModGestioneIni::LeggiNumero("Settings", "FineRicerca", Lotto::NumeroEstrazioni()));
    std::string ruote;
    for (int i = 1; i <= 11; ++i) ruote += (c[static_cast<std::size_t>(i)] && c[static_cast<std::size_t>(i)]->isChecked()) ? 'Y' : 'N';
    if (ruote == std::string(11, 'N')) ruote = "YNNNNNNNNNN";
    ModGestioneIni::Scrivi("Settings", "Ruota", ruote);
    GuardiaRientro[1] = false;
}

} // namespace modSettaggi
