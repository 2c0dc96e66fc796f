/*
 * Lets the user pick the three look colours (windows, labels, lists), which are stored under
 * Settings as BGR numbers. The constructor loads each saved colour, or its default, and shows it
 * on its button. colori_ holds the working choice while the buttons and the defaults button change
 * it. Only cmdOk_Click writes colori_ to the settings and reapplies the colours to the open
 * windows; closing in any other way keeps the stored colours. Double clicks on two labels show the
 * archive text and the program path.
 */
#include "ui/app/frmColori.h"

#include <QEvent>
#include <QPushButton>

#include "core/app/Impostazioni.h"
#include "core/base/ModGestioneIni.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Comportamenti.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmColori.h"
#include "ui/platform/Colori.h"

namespace {
// Chiavi and Predefiniti are parallel: index i is the same item in both.
const std::array<const char*, 3> Chiavi = {"ColoreForm", "ColoreEtichette", "ColoreListe"};
constexpr std::array<long, 3> Predefiniti = {12566463, 15724527, 9033978};

// The colour stored for an item; its default when the setting is not a colour.
long ColoreSalvato(std::size_t i)
{
    const long v = ModGestioneIni::LeggiNumero("Settings", Chiavi[i], Predefiniti[i]);
    // A stored value outside 0 to 0xFFFFFF (24 bits) falls back to the default, so -1 or 16777216
    // gives Predefiniti[i].
    return (v >= 0 && v <= 0xFFFFFF) ? v : Predefiniti[i];
}
} // namespace

frmColori::frmColori(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmColori>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    cmdColore = {ui->cmdColore_0, ui->cmdColore_1, ui->cmdColore_2};
    ui->cmdOk->setIcon(Immagini::Icona("ok"));
    ui->cmdEsci->setIcon(Immagini::Icona("esci"));
    for (int i = 0; i < 3; ++i)
        connect(cmdColore[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdColore_Click(i); });
    connect(ui->cmdDefault, &QPushButton::clicked, this, &frmColori::cmdDefault_Click);
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmColori::cmdOk_Click);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &frmColori::cmdEsci_Click);
    ui->Label1->installEventFilter(this);
    ui->lblPath->installEventFilter(this);

    modSettaggi::ApplicaColori(this);
    Comportamenti::EscPreme(ui->cmdEsci);
    for (std::size_t i = 0; i < 3; ++i) ImpostaColore(static_cast<int>(i), ColoreSalvato(i));
    ui->cmdDefault->setToolTip("Ripristina i colori di default di tutte le voci");
}

frmColori::~frmColori() = default;

void frmColori::ImpostaColore(int Index, long bgr)
{
    colori_[static_cast<std::size_t>(Index)] = bgr;
    // The BGR value is turned into a colour name for the button's style sheet.
    cmdColore[static_cast<std::size_t>(Index)]->setStyleSheet(
        QString("QPushButton { background-color: %1; border: 1px solid #606060; }")
            .arg(Piattaforma::ColoreDaBGR(bgr).name()));
}

void frmColori::cmdColore_Click(int Index)
{
    // The dialog starts from the stored colour; cancelling puts that colour back.
    const long iniziale = ColoreSalvato(static_cast<std::size_t>(Index));
    const auto scelto = Piattaforma::Dialoghi().ScegliColore(this, iniziale);
    ImpostaColore(Index, scelto ? *scelto : iniziale);
}

void frmColori::cmdDefault_Click()
{
    for (std::size_t i = 0; i < 3; ++i) ImpostaColore(static_cast<int>(i), Predefiniti[i]);
}

void frmColori::cmdOk_Click()
{
    // Each colour is written as decimal text under its key.
    for (std::size_t i = 0; i < 3; ++i) ModGestioneIni::Scrivi("Settings", Chiavi[i], std::to_string(colori_[i]));
    // Every open window takes the new colours, newest first; the main window last.
    QWidget* principale = Lotto::FinestraPrincipale;
    const auto aperte = Finestre::Aperte();
    for (auto it = aperte.rbegin(); it != aperte.rend(); ++it) {
        // The main window is skipped here and handled on its own after the loop.
        if (*it == principale) continue;
        modSettaggi::ApplicaColori(*it);
    }
    // With no main window set, only the other windows are recoloured.
    if (principale) {
        modSettaggi::ApplicaColori(principale);
        // update() asks the main window to repaint with its new colours.
        principale->update();
    }
    close();
}

void frmColori::cmdEsci_Click() { close(); }

void frmColori::Label1_DblClick() { Messaggi::MsgBox(Impostazioni::TestoArchivioLotto()); }

void frmColori::lblPath_DblClick() { Messaggi::MsgBox(Impostazioni::TestoPercorsoApplicazione()); }

bool frmColori::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == ui->Label1) Label1_DblClick();
        if (o == ui->lblPath) lblPath_DblClick();
    }
    return QWidget::eventFilter(o, e);
}
