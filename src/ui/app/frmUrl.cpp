/*
 * Edits the update server address kept as setting "Url" of section "Options". The constructor
 * shows the current address selected with Aggiorna disabled; any non-empty edit enables Aggiorna;
 * cmdAggiorna_Click passes the text to Impostazioni::UrlDaSalvare, writes the result when it is
 * not empty, and disables Aggiorna again.
 */
#include "ui/app/frmUrl.h"

#include <QLineEdit>

#include "core/app/Impostazioni.h"
#include "core/base/ModGestioneIni.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmUrl.h"

frmUrl::frmUrl(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::frmUrl>())
{
    ui->setupUi(this);
    ui->cmdAggiorna->setIcon(Immagini::Icona("salva"));
    ui->cmdEsci->setIcon(Immagini::Icona("esci"));
    // With neither button auto-default, pressing Enter in the address field presses no button.
    ui->cmdAggiorna->setAutoDefault(false);
    ui->cmdEsci->setAutoDefault(false);
    connect(ui->txtUrl, &QLineEdit::textChanged, this, &frmUrl::txtUrl_Change);
    connect(ui->cmdAggiorna, &QPushButton::clicked, this, &frmUrl::cmdAggiorna_Click);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &frmUrl::cmdEsci_Click);

    modSettaggi::ApplicaColori(this);
    const QString url = QString::fromStdString(Impostazioni::Url());
    ui->txtUrl->setText(url);
    ui->txtUrl->setSelection(0, std::min<int>(200, static_cast<int>(url.size())));
    // Must follow setText: setText emits textChanged, whose handler would otherwise leave Aggiorna
    // enabled for an unchanged address.
    ui->cmdAggiorna->setEnabled(false);
}

frmUrl::~frmUrl() = default;

void frmUrl::txtUrl_Change()
{
    // An emptied text leaves the button as it was.
    if (!ui->txtUrl->text().isEmpty()) ui->cmdAggiorna->setEnabled(true);
}

void frmUrl::cmdAggiorna_Click()
{
    const std::string url = Impostazioni::UrlDaSalvare(ui->txtUrl->text().toStdString());
    // An empty result means the address was refused: nothing is written, focus returns to the text
    // and Aggiorna stays enabled.
    if (url.empty()) {
        Messaggi::MsgBox("Url non valida");
        ui->txtUrl->setFocus();
        return;
    }
    ModGestioneIni::Scrivi("Options", "Url", url);
    ui->cmdAggiorna->setEnabled(false);
}

void frmUrl::cmdEsci_Click() { reject(); }
