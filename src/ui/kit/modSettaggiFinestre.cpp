/*
 * Applies the settings-file colours, the default button and the standard tool tips to a window,
 * limits text boxes to digits, and loads and saves a search window's wheel check boxes and period.
 * Every procedure finds controls by object name, so it works on whatever window it is given.
 * Loading and saving coordinate through flags kept as dynamic properties on the window (Guardia).
 * A load raises one flag so the check-box clicks it fires are not saved, and a save raises one
 * flag per settings key so the boxes it changes do not re-enter it. A wheel row is a string of
 * 'Y'/'N', one character per wheel: Bari to Venezia, then Nazionale.
 */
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

// Colours one palette role of a control. For the Window role the Button role gets the same colour,
// and autofill is switched on so the background is really painted.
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

// Parses a decimal BGR integer. valido is true only when the whole text is a number from 0 to
// 0xFFFFFF: "12abc" parses to 12 but leaves valido false, and text with no digits throws into the
// catch. A colour is returned either way, so callers must check valido.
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

// Tool tips by object name, built once on first use. ApplicaColori gives each tip to any control
// with that name, whatever its type.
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
    // Searches all descendants, not only direct children. The result is nullptr when frm is null
    // or no child has that type and name.
    return frm ? frm->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
}

// The window's own controls, in creation order. Windows it owns (its children in Qt)
// are left alone: each takes its look when it loads or is activated itself. So are
// controls that keep colours of their own.
QList<QWidget*> Controlli(QWidget* frm)
{
    QList<QWidget*> l;
    for (QWidget* c : frm->findChildren<QWidget*>()) {
        // Starts false for a control that keeps its own colours, and the walk below then stops at
        // once.
        bool propria = !c->property(ColoriPropri).toBool();
        // Walks from the control up to frm. A separate window on the way (a popup such as a combo
        // box's list does not count) means the control belongs to that window.
        for (QWidget* w = c; w && w != frm && propria; w = w->parentWidget())
            if (w->isWindow() && w->windowType() != Qt::Popup) propria = false;
        if (propria) l.push_back(c);
    }
    return l;
}

void ImpostaCasella(QCheckBox* c, bool valore)
{
    // Touches the box only when its state differs, so no toggle signal fires for a box that is
    // already right. A null box is skipped.
    if (c && c->isChecked() != valore) c->setChecked(valore);
}

// A flag of the window's own, raised while a procedure below changes its wheel boxes: the
// clicks those changes fire are not saved (a load) or do not run the save again (a save).
class Guardia {
public:
    Guardia(QWidget* frm, const QByteArray& nome) : frm_(frm), nome_(nome)
    {
        if (frm_) frm_->setProperty(nome_.constData(), true);
    }
    ~Guardia()
    {
        // Setting an invalid QVariant removes the dynamic property instead of leaving it false.
        if (frm_) frm_->setProperty(nome_.constData(), QVariant());
    }
    Guardia(const Guardia&) = delete;
    Guardia& operator=(const Guardia&) = delete;
    static bool Alzata(const QWidget* frm, const QByteArray& nome) { return frm && frm->property(nome.constData()).toBool(); }

private:
    QWidget* frm_;
    QByteArray nome_;
};

// Property names: one load flag shared by both loaders, and one save flag per settings key, e.g.
// "modSettaggi_Salvataggio_RuoteConNz".
const QByteArray Caricamento = "modSettaggi_Caricamento";
QByteArray Salvataggio(const char* chiave) { return QByteArray("modSettaggi_Salvataggio_") + chiave; }

// Converts record numbers inizio and fine to draw dates of archive Archivio and shows them in both
// the text boxes and the date pickers. DTPickerARit follows the end date only when ancheRit is
// true.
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

// Text that does not match dd/MM/yyyy gives an invalid QDate.
QDate DataQt(const std::string& t) { return QDate::fromString(QString::fromStdString(t), "dd/MM/yyyy"); }
std::string TestoData(const QDate& d) { return d.toString("dd/MM/yyyy").toStdString(); }

void ApplicaColori(QWidget* frm)
{
    if (!frm) return;
    // A colour that fails to parse is simply not applied, so the controls concerned keep the
    // colours they had.
    bool okForm = false, okEtichette = false, okListe = false;
    const QColor form = Colore(ModGestioneIni::Leggi("Settings", "ColoreForm", "12566463"), okForm);
    const QColor etichette = Colore(ModGestioneIni::Leggi("Settings", "ColoreEtichette", "15724527"), okEtichette);
    const QColor liste = Colore(ModGestioneIni::Leggi("Settings", "ColoreListe", "9033978"), okListe);
    const QString nome = frm->objectName();
    const bool etichetteProprie = nome == "frmNumeriSimpatici" || nome == "frmSommeDistanze" || nome == "frmGraficoSomme";
    const bool listeProprie = nome == "frmConsultaEstrazioni";

    // The default button is chosen during the walk. A cmdCalcola, once seen, is kept against any
    // cmdOk, and among several cmdOk the last one in creation order wins.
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
            // Option controls, group boxes, frames named "pic..." and anything named "fra..." take
            // the window colour.
            if (okForm) Sfondo(c, QPalette::Window, form);
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            // Labels that show a picture keep their background.
            if (!etichetteProprie && okEtichette && l->pixmap().isNull()) Sfondo(l, QPalette::Window, etichette);
        } else if (qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractItemView*>(c) || qobject_cast<QComboBox*>(c) ||
                   qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c) || qobject_cast<QDateEdit*>(c)) {
            // Edit, list, combo and date controls get the list colour on their Base role, which is
            // the area where their text appears.
            if (!listeProprie && okListe) Sfondo(c, QPalette::Base, liste);
        }
        if (auto it = SuggerimentiStandard().find(n); it != SuggerimentiStandard().end()) c->setToolTip(it->second);
    }
    if (predefinito) {
        // Every button first loses its default flag, so only the chosen button is shown as
        // default.
        for (QWidget* c : controlli)
            if (auto* b = qobject_cast<QPushButton*>(c)) b->setDefault(false);
        predefinito->setDefault(true);
        predefinito->setAutoDefault(true);
    }
    // The window's own background is set after its controls.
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
            // Keys without text (arrows, function keys) and keys pressed with Ctrl or Alt always
            // pass, so shortcuts such as copy and paste still work.
            if (!t.isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const ushort c = t.at(0).unicode();
                // A non-ASCII character is handed to FilterDigits as 'x'. A result of 0 consumes
                // the key (return true) before it reaches the box.
                if (FilterDigits(c < 128 ? c : 'x') == 0) return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            // Deferred with a zero timer so the selection runs after the focus event has been
            // fully handled.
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

PeriodoSalvato LeggiPeriodoSalvato()
{
    // Missing keys give the first record and the last one, NumeroEstrazioni().
    return {static_cast<std::int32_t>(ModGestioneIni::LeggiNumero("Settings", "InizioRicerca", 1)),
            static_cast<std::int32_t>(ModGestioneIni::LeggiNumero("Settings", "FineRicerca", Lotto::NumeroEstrazioni()))};
}

void CaricaRuote(QWidget* frm, int Archivio, const SchemaRuote& schema)
{
    const Guardia caricamento(frm, Caricamento);
    const std::string ruote = ModGestioneIni::Leggi("Settings", schema.chiave, schema.predefinito);
    const PeriodoSalvato periodo = LeggiPeriodoSalvato();
    ImpostaDate(frm, periodo.Inizio, periodo.Fine, Archivio, false);
    auto c = CaselleRuote(frm, schema.prefisso);
    // Character i of the row; a position past its end counts as 'N'.
    auto car = [&](int i) { return i < static_cast<int>(ruote.size()) && ruote[static_cast<std::size_t>(i)] == 'Y'; };
    // Box 0 is ticked only when the first ten characters are all 'Y'. In that case boxes 1..10 are
    // cleared, e.g. "YYYYYYYYYYN" ticks box 0 alone.
    bool tutte = ruote.size() >= 10;
    for (int i = 0; i < 10 && tutte; ++i) tutte = car(i);
    ImpostaCasella(c[0], tutte);
    // Box i reads character i-1: "YNNNNNNNNNY" ticks box 1 (Bari).
    for (int i = 1; i <= 10; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], !tutte && car(i - 1));
    // Box 11 reads the last character whatever the row's length, so the same "YNNNNNNNNNY" also
    // ticks box 11. An empty row leaves box 11 unticked.
    ImpostaCasella(c[11], !ruote.empty() && ruote.back() == 'Y');
    if (frm) frm->update();
}

void SalvaRuote(QWidget* frm, int Index, const SchemaRuote& schema)
{
    const QByteArray salvataggio = Salvataggio(schema.chiave);
    // Returns while a load is under way, and when this save's own box changes call back into it.
    if (Guardia::Alzata(frm, Caricamento) || Guardia::Alzata(frm, salvataggio)) return;
    const Guardia guardia(frm, salvataggio);
    auto c = CaselleRuote(frm, schema.prefisso);
    auto spuntata = [&](int i) { return c[static_cast<std::size_t>(i)] && c[static_cast<std::size_t>(i)]->isChecked(); };
    // Ticking box 0 clears boxes 1..10. A click on any of boxes 1..10 clears box 0. A click on box
    // 11 (Nazionale) leaves box 0 as it is.
    if (Index == 0 && spuntata(0)) {
        for (int i = 1; i <= 10; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], false);
    } else if (Index != 11) {
        ImpostaCasella(c[0], false);
    }
    std::string ruote;
    if (spuntata(0)) {
        // Box 0 stands for all ten regional wheels, and only the Nazionale character comes from
        // its own box.
        ruote = spuntata(11) ? "YYYYYYYYYYY" : "YYYYYYYYYYN";
    } else {
        // One character per box 1..11: Bari and Nazionale alone give "YNNNNNNNNNY".
        for (int i = 1; i <= 11; ++i) ruote += spuntata(i) ? 'Y' : 'N';
        // No wheel at all is kept as the ten regional wheels; the boxes stay as shown.
        if (ruote == std::string(11, 'N')) ruote = "YYYYYYYYYYN";
    }
    ModGestioneIni::Scrivi("Settings", schema.chiave, ruote);
}

// The search window's wheel row: key "RuoteConNz", boxes "chkRuota_", default Bari only.
void CaricaParametriRicerca(QWidget* frm, int Archivio) { CaricaRuote(frm, Archivio, RuoteRicerca); }

void SalvaParametriRicerca(QWidget* frm, int Index) { SalvaRuote(frm, Index, RuoteRicerca); }

void CaricaParametriRicercaRuota(QWidget* frm, int Archivio, bool singolaRuota)
{
    const Guardia caricamento(frm, Caricamento);
    const std::string ruote = singolaRuota ? ModGestioneIni::Leggi("Settings", "Ruota", "YNNNNNNNNNN")
                                           : ModGestioneIni::Leggi("Settings", "Ruote", "YYYYYYYYYYN");
    const PeriodoSalvato periodo = LeggiPeriodoSalvato();
    const QDate minima(1871, 1, 7);
    // Both pickers get their lower bound before any date is set in them.
    for (const char* n : {"DTPickerDa", "DTPickerA"})
        if (auto* d = Trova<QDateEdit>(frm, n)) d->setMinimumDate(minima);
    ImpostaDate(frm, periodo.Inizio, periodo.Fine, Archivio, true);
    // The end record number is also kept, as text, in the property "Tag" of DTPickerA.
    if (auto* d = Trova<QDateEdit>(frm, "DTPickerA")) d->setProperty("Tag", QString::number(periodo.Fine));
    auto c = CaselleRuote(frm);
    // Only this exact row ticks box 0 alone. Any other row ticks boxes 1..11 one per character (a
    // short row leaves the rest unticked) and clears box 0.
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
}

void SalvaParametriRicercaRuota(QWidget* frm, int Index, int)
{
    const QByteArray salvataggio = Salvataggio("Ruota");
    // A click on box 0 saves nothing, because this window keeps one wheel only.
    if (Guardia::Alzata(frm, Caricamento) || Guardia::Alzata(frm, salvataggio) || Index == 0) return;
    const Guardia guardia(frm, salvataggio);
    auto c = CaselleRuote(frm);
    // One wheel alone: the hidden box of the ten regional wheels goes too.
    for (int i = 0; i <= 11; ++i) ImpostaCasella(c[static_cast<std::size_t>(i)], i == Index);
    std::string ruote;
    // After the loop above only box Index is ticked, so Index 3 gives "NNYNNNNNNNN".
    for (int i = 1; i <= 11; ++i) ruote += (c[static_cast<std::size_t>(i)] && c[static_cast<std::size_t>(i)]->isChecked()) ? 'Y' : 'N';
    // An all-'N' row (box Index absent, or Index above 11) falls back to Bari.
    if (ruote == std::string(11, 'N')) ruote = "YNNNNNNNNNN";
    ModGestioneIni::Scrivi("Settings", "Ruota", ruote);
}

} // namespace modSettaggi
