/*
 * Shows the program's Qt Help collection in a viewer window. cHtmlHelp opens a read-only
 * QHelpEngine on the collection file when a page is first asked for, and builds one
 * VisualizzatoreGuida over the engine's contents and index models. Its BrowserGuida loads qthelp
 * URLs through that engine. Topic numbers are looked up as identifiers and topic names as file
 * names in the virtual folder; a missing collection or topic becomes a generated explanatory page.
 * When the file changes, the viewer is destroyed before the engine is replaced. The Lotto
 * functions create, install and release the single help object.
 */
#include "ui/kit/cHtmlHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <QWindow>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"

namespace {

// Folder of the pages inside the collection (the project's virtual folder).
const QString CartellaVirtuale = QStringLiteral("doc");
const QString PaginaIniziale = QStringLiteral("index.html");

// Both parts are HTML-escaped, so a file path or message containing < or & shows literally; the
// title fills both the window title and the heading through %1.
QString Pagina(const QString& titolo, const QString& testo)
{
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p></body></html>")
        .arg(titolo.toHtmlEscaped(), testo.toHtmlEscaped());
}

// Pages of the collection are read from the help engine; links to the web or to a mail
// address go to the user's own programs.
class BrowserGuida final : public QTextBrowser {
public:
    BrowserGuida(QHelpEngine* motore, QWidget* parent) : QTextBrowser(parent), motore_(motore)
    {
        setObjectName("txtPagina");
        // With automatic link following off, every click goes through anchorClicked below, which
        // decides per scheme.
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) {
            const QUrl indirizzo = source().resolved(u);
            if (indirizzo.scheme() == "qthelp") {
                setSource(indirizzo);
            } else if (indirizzo.scheme() == "http" || indirizzo.scheme() == "https" || indirizzo.scheme() == "mailto") {
                // Any scheme other than qthelp, http, https or mailto is ignored on click.
                Piattaforma::Desktop().ApriIndirizzo(indirizzo.toString().toStdString());
            }
        });
    }

    // Images and stylesheets referenced by a collection page also arrive here as qthelp URLs, so
    // they are read from the engine too; without an engine every URL goes to the default loader.
    QVariant loadResource(int tipo, const QUrl& nome) override
    {
        if (nome.scheme() == "qthelp" && motore_) return motore_->fileData(nome);
        return QTextBrowser::loadResource(tipo, nome);
    }

private:
    QHelpEngine* motore_;
};

// The help viewer: contents and index on the left, the page on the right.
class VisualizzatoreGuida final : public QWidget {
public:
    explicit VisualizzatoreGuida(QHelpEngine* motore) : motore_(motore)
    {
        setObjectName("VisualizzatoreGuida");
        setWindowTitle("Guida di Stellvoro 2");
        // The Window flag makes the viewer a top-level window even if it is ever given a parent.
        setWindowFlag(Qt::Window, true);
        resize(960, 640);

        auto* principale = new QVBoxLayout(this);
        auto* barra = new QHBoxLayout;
        // The lambda captures barra by reference; it is called only inside this constructor, while
        // barra is alive.
        auto pulsante = [&](const char* nome, const QString& testo, const QString& icona, const QString& suggerimento) {
            auto* b = new QToolButton(this);
            b->setObjectName(nome);
            b->setText(testo);
            b->setToolTip(suggerimento);
            if (!icona.isEmpty()) b->setIcon(Immagini::Icona(icona));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            barra->addWidget(b);
            return b;
        };
        auto* indietro = pulsante("cmdIndietro", "Indietro", "", "Pagina precedente");
        auto* avanti = pulsante("cmdAvanti", "Avanti", "", "Pagina successiva");
        auto* inizio = pulsante("cmdSommario", "Sommario", "aiuto", "Pagina iniziale della guida");
        indietro->setArrowType(Qt::LeftArrow);
        avanti->setArrowType(Qt::RightArrow);
        barra->addStretch();
        principale->addLayout(barra);

        auto* divisore = new QSplitter(this);
        schede_ = new QTabWidget(divisore);
        schede_->setObjectName("tabGuida");

        sommario_ = new QTreeView;
        sommario_->setObjectName("trvSommario");
        sommario_->setHeaderHidden(true);
        sommario_->setModel(motore_ ? motore_->contentModel() : nullptr);
        // The contents tab must stay at index 0 and the index tab at index 1: ApriSommario and
        // ApriIndice select them by those numbers.
        schede_->addTab(sommario_, "Sommario");

        auto* paginaIndice = new QWidget;
        auto* li = new QVBoxLayout(paginaIndice);
        li->setContentsMargins(4, 4, 4, 4);
        li->addWidget(new QLabel("Parola da cercare:", paginaIndice));
        cerca_ = new QLineEdit(paginaIndice);
        cerca_->setObjectName("txtCerca");
        li->addWidget(cerca_);
        indice_ = new QListView(paginaIndice);
        indice_->setObjectName("lstIndice");
        indice_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        indice_->setModel(motore_ ? motore_->indexModel() : nullptr);
        li->addWidget(indice_);
        schede_->addTab(paginaIndice, "Indice");

        browser_ = new BrowserGuida(motore_, divisore);
        divisore->addWidget(schede_);
        divisore->addWidget(browser_);
        // Only the page side grows when the window is resized; the tab side keeps its 240 pixels.
        divisore->setStretchFactor(1, 1);
        divisore->setSizes({240, 720});
        principale->addWidget(divisore, 1);

        connect(indietro, &QToolButton::clicked, browser_, &QTextBrowser::backward);
        connect(avanti, &QToolButton::clicked, browser_, &QTextBrowser::forward);
        connect(browser_, &QTextBrowser::backwardAvailable, indietro, &QToolButton::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, avanti, &QToolButton::setEnabled);
        // The buttons start disabled because the history is empty; the backwardAvailable and
        // forwardAvailable signals enable them later.
        indietro->setEnabled(false);
        avanti->setEnabled(false);
        connect(inizio, &QToolButton::clicked, this, [this] { MostraIniziale(); });
        connect(sommario_, &QTreeView::clicked, this, [this](const QModelIndex& i) {
            if (!motore_) return;
            // Rows that are not contents items, or have no engine behind them, are ignored.
            if (const QHelpContentItem* voce = motore_->contentModel()->contentItemAt(i)) Vai(voce->url());
        });
        connect(cerca_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!motore_) return;
            // QHelpIndexModel::filter narrows the keyword list to the typed text and returns the
            // best match, which becomes the selection that Enter opens.
            const QModelIndex i = motore_->indexModel()->filter(t);
            if (i.isValid()) indice_->setCurrentIndex(i);
        });
        connect(cerca_, &QLineEdit::returnPressed, this, [this] { ApriVoce(indice_->currentIndex()); });
        connect(indice_, &QListView::activated, this, [this](const QModelIndex& i) { ApriVoce(i); });
        connect(indice_, &QListView::clicked, this, [this](const QModelIndex& i) { ApriVoce(i); });
        connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& u) { SegnaNelSommario(u); });
        if (motore_) {
            // The contents model is built asynchronously, so a page shown before it was ready is
            // marked in the tree once the tree exists.
            connect(motore_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
                sommario_->expandAll();
                SegnaNelSommario(browser_->source());
            });
        }
    }

    void Vai(const QUrl& pagina) { browser_->setSource(pagina); }

    void MostraTesto(const QString& html)
    {
        // The generated page replaces the history, so Back cannot return to a collection page
        // shown before the message.
        browser_->clearHistory();
        browser_->setHtml(html);
    }

    void MostraIniziale()
    {
        // The start page is index.html in the virtual folder of the first registered
        // documentation.
        if (!motore_) return;
        const QStringList documenti = motore_->registeredDocumentations();
        if (!documenti.isEmpty())
            Vai(QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(documenti.first(), CartellaVirtuale, PaginaIniziale)));
    }

    void ApriIndice(const QString& parola)
    {
        schede_->setCurrentIndex(1);
        cerca_->setText(parola);
        cerca_->setFocus();
    }

    void ApriSommario() { schede_->setCurrentIndex(0); }

private:
    // The contents entry of the page shown becomes the current one.
    void SegnaNelSommario(const QUrl& pagina)
    {
        if (!motore_ || !pagina.isValid()) return;
        // The fragment is dropped, so a page reached as a.html#part still marks the entry for
        // a.html.
        const QModelIndex i = Voce(QModelIndex(), pagina.adjusted(QUrl::RemoveFragment));
        if (i.isValid()) sommario_->setCurrentIndex(i);
    }

    // Depth-first search from padre, checking each row before its children; the first match in
    // that order wins, and an invalid index is returned when none matches.
    QModelIndex Voce(const QModelIndex& padre, const QUrl& pagina) const
    {
        QHelpContentModel* m = motore_->contentModel();
        for (int r = 0; r < m->rowCount(padre); ++r) {
            const QModelIndex i = m->index(r, 0, padre);
            if (const QHelpContentItem* v = m->contentItemAt(i); v && v->url().adjusted(QUrl::RemoveFragment) == pagina)
                return i;
            if (const QModelIndex figlio = Voce(i, pagina); figlio.isValid()) return figlio;
        }
        return {};
    }

    void ApriVoce(const QModelIndex& i)
    {
        if (!motore_ || !i.isValid()) return;
        // The keyword is the row's display text; only the first document registered for it is
        // opened.
        const QList<QHelpLink> documenti = motore_->documentsForKeyword(i.data().toString());
        if (!documenti.isEmpty()) Vai(documenti.first().url);
    }

    QHelpEngine* motore_;
    QTabWidget* schede_ = nullptr;
    QTreeView* sommario_ = nullptr;
    QLineEdit* cerca_ = nullptr;
    QListView* indice_ = nullptr;
    BrowserGuida* browser_ = nullptr;
};

// The cast holds because visualizzatore_ is only ever assigned a VisualizzatoreGuida, in
// MostraPagina.
VisualizzatoreGuida* Vista(QWidget* w) { return static_cast<VisualizzatoreGuida*>(w); }

// Help asked for from a modal dialog belongs to that dialog, which then does not block
// it: the help can be read, scrolled and clicked while the dialog is up. Asked for from
// anywhere else it is a window of its own.
void AffidaAlDialogoModale(QWidget* v)
{
    QWidget* modale = QApplication::activeModalWidget();
    // The viewer itself may be the active modal widget; then, and when no modal widget exists, the
    // parent is nullptr.
    QWindow* padre = modale && modale != v ? modale->window()->windowHandle() : nullptr;
    v->winId();   // the viewer's own window, created now if it was not yet
    // Setting nullptr clears a parent left from an earlier call, so help opened later from the
    // main window is a free window again.
    if (QWindow* w = v->windowHandle(); w && w->transientParent() != padre) w->setTransientParent(padre);
}

std::string Ripulito(std::string s)
{
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    const auto fine = s.find_last_not_of(' ');
    // For "  a b  " inizio is 2 and fine is 4, giving "a b"; only spaces are trimmed, not tabs.
    return s.substr(inizio, fine - inizio + 1);
}

} // namespace

cHtmlHelp::cHtmlHelp() = default;

cHtmlHelp::~cHtmlHelp()
{
    if (!QCoreApplication::instance()) {
        // After the end of the application nothing of Qt may be touched any more.
        (void)motore_.release();
        return;
    }
    // The viewer's lists show the engine's models: the viewer goes first.
    Finestre::Distruggi(visualizzatore_.data());
    motore_.reset();
}

void cHtmlHelp::HelpFile(const std::string& file) { helpFile_ = file; }

std::string cHtmlHelp::CleanHelpFile() const
{
    // "guida.qhc::/p.html " keeps "guida.qhc", and " guida.qhc" trims to "guida.qhc".
    const auto pos = helpFile_.find("::/");
    return Ripulito(pos == std::string::npos ? helpFile_ : helpFile_.substr(0, pos));
}

std::string cHtmlHelp::FileChiamata(const std::string& laVentana) const
{
    std::string file = CleanHelpFile();
    // "guida.qhc" with laVentana "Main" gives "guida.qhc >Main".
    if (!laVentana.empty()) file += " >" + laVentana;
    return file;
}

QHelpEngine* cHtmlHelp::Motore()
{
    const std::string file = CleanHelpFile();
    // An engine stays cached for as long as the file is unchanged, together with its validity;
    // with no engine yet, every call retries, so a collection that appears later is picked up.
    if (motore_ && file == fileMotore_) return motoreValido_ ? motore_.get() : nullptr;
    // The viewer holds this engine and shows its models, so it goes before the engine and is
    // rebuilt on the next one.
    Finestre::Distruggi(visualizzatore_.data());
    motore_.reset();
    fileMotore_ = file;
    motoreValido_ = false;
    const QString percorso = QString::fromStdString(file);
    // The engine would create an empty collection where none exists: only a real file is opened.
    if (file.empty() || !QFileInfo(percorso).isFile()) return nullptr;
    motore_ = std::make_unique<QHelpEngine>(percorso);
    motore_->setReadOnly(true);   // the program folder's collection is never written
    // A collection that opens but registers no documentation counts as unusable, so a non-null
    // result always has at least one namespace.
    motoreValido_ = motore_->setupData() && !motore_->registeredDocumentations().isEmpty();
    return motoreValido_ ? motore_.get() : nullptr;
}

QUrl cHtmlHelp::IndirizzoArgomento(int TopicNum)
{
    QHelpEngine* m = Motore();
    if (!m) return {};
    // Topic numbers are registered as identifier strings: 42 is looked up as "42", and only the
    // first link found is used.
    const QList<QHelpLink> documenti = m->documentsForIdentifier(QString::number(TopicNum));
    return documenti.isEmpty() ? QUrl() : documenti.first().url;
}

QWidget* cHtmlHelp::Visualizzatore() const { return visualizzatore_; }

QWidget* cHtmlHelp::MostraPagina(const QUrl& pagina, const QString& assente)
{
    QHelpEngine* m = Motore();
    // The viewer is built once, on whatever Motore returned, and then reused until Motore replaces
    // the engine.
    if (!visualizzatore_) visualizzatore_ = new VisualizzatoreGuida(m);
    auto* v = Vista(visualizzatore_);
    // The three outcomes are: no usable collection, a page found, or a collection without the
    // asked-for page.
    if (!m)
        v->MostraTesto(Pagina("Guida non disponibile",
                              "Il file della guida " + QString::fromStdString(CleanHelpFile()) +
                                  " non è presente o non è leggibile."));
    else if (pagina.isValid())
        v->Vai(pagina);
    else
        v->MostraTesto(Pagina("Argomento non trovato", assente));
    AffidaAlDialogoModale(v);
    // A minimised viewer is restored before it is shown, raised and activated, so a repeated help
    // request brings it forward.
    if (v->isMinimized()) v->showNormal();
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}

QWidget* cHtmlHelp::DisplayContext(int TopicNum) { return HelpContext(TopicNum, {}); }

QWidget* cHtmlHelp::HelpContext(int TopicNum, const std::string& laVentana)
{
    // The window name would choose a viewer of the collection; the program has one.
    (void)laVentana;
    return MostraPagina(IndirizzoArgomento(TopicNum),
                        QStringLiteral("La guida non contiene l'argomento n. %1.").arg(TopicNum));
}

QWidget* cHtmlHelp::DisplayTopic(const std::string& TopicName)
{
    QHelpEngine* m = Motore();
    QUrl pagina;
    if (m) {
        // Motore returns non-null only with a registered documentation, so value(0) here is that
        // first namespace.
        const QString documento = m->registeredDocumentations().value(0);
        const QString nome = TopicName.empty() ? PaginaIniziale : QString::fromStdString(TopicName);
        pagina = QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(documento, CartellaVirtuale, nome));
        // A page the collection lacks reads as empty data, and the invalid URL makes MostraPagina
        // show the not-found text.
        if (m->fileData(pagina).isEmpty()) pagina = QUrl();
    }
    return MostraPagina(pagina, "La guida non contiene la pagina " + QString::fromStdString(TopicName) + ".");
}

QWidget* cHtmlHelp::DisplayTOC()
{
    QWidget* v = DisplayTopic({});
    // DisplayTopic always returns the viewer from MostraPagina, so the cast is made on a non-null
    // VisualizzatoreGuida.
    Vista(v)->ApriSommario();
    return v;
}

QWidget* cHtmlHelp::DisplayIndex(const std::string& sKeyWord)
{
    QWidget* v = DisplayTopic({});
    // The start page is shown first; the keyword set in the search field then filters the index
    // through its textChanged connection.
    Vista(v)->ApriIndice(QString::fromStdString(sKeyWord));
    return v;
}

QWidget* cHtmlHelp::DisplaySearch() { return DisplayIndex({}); }

QWidget* cHtmlHelp::PopUp(const std::string& Text)
{
    QWidget* attiva = QApplication::activeWindow();
    // helpWindow_ is a QPointer, so a destroyed main window reads as null here; the pop-up then
    // centres on the screen point (100, 100).
    if (!attiva) attiva = helpWindow_;
    const QPoint punto = attiva ? attiva->mapToGlobal(attiva->rect().center()) : QPoint(100, 100);
    // The text is escaped, so markup in it shows literally; no viewer is involved, hence the
    // nullptr result.
    QWhatsThis::showText(punto, QString::fromStdString(Text).toHtmlEscaped(), attiva);
    return nullptr;
}

QWidget* cHtmlHelp::HelpContextPop(QWidget* elControl)
{
    QWidget* controllo = elControl ? elControl : QApplication::focusWidget();
    if (!controllo) return nullptr;
    bool ok = false;
    const int argomento = controllo->property("HelpContextID").toInt(&ok);
    // A control without the property gives an invalid QVariant and ok false; "0", a negative
    // number or text also show nothing.
    if (!ok || argomento <= 0) return nullptr;
    return HelpContext(argomento, {});
}

// The owner window plays no part; only the topic number chooses the page.
void cHtmlHelp::MostraArgomento(QWidget*, int contesto) { HelpContext(contesto, {}); }

void cHtmlHelp::Chiudi()
{
    // The viewer is only closed here; it and the engine are destroyed with this object.
    if (visualizzatore_) visualizzatore_->close();
}

namespace Lotto {

void CreaGuida(QWidget* finestraPrincipale)
{
    // A help object from an earlier call is destroyed when the new one replaces it.
    Guida = std::make_unique<cHtmlHelp>();
    Guida->HelpWindow(finestraPrincipale);
    Guida->HelpFile(PercorsoApplicazione + "/Stellvoro.qhc");
    Piattaforma::ImpostaGuida(Guida.get());
}

void RilasciaGuida()
{
    if (!Guida) return;
    // The service is removed before the object goes, so no help request reaches it while it is
    // being released.
    Piattaforma::ImpostaGuida(nullptr);
    Guida->Chiudi();
    Guida.reset();
}

} // namespace Lotto
