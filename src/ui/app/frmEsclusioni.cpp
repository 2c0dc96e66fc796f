/*
 * Edits the draw weekdays and the start-up tips flag under Options. The weekdays are stored as a
 * seven-letter Y/N string, one letter for each of the boxes chkDay[1] to chkDay[7]. The
 * constructor reads that string and cmdOk_Click rebuilds it, refusing to save when no day is
 * checked.
 */
#include "ui/kit/ControlliNumerati.h"
#include "ui/app/frmEsclusioni.h"

#include <QCheckBox>

#include "core/base/ModGestioneIni.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Comportamenti.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmEsclusioni.h"

frmEsclusioni::frmEsclusioni(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmEsclusioni>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    // Fills chkDay from index 1, which matches the 1 to 7 indexing used below.
    ControlliNumerati::Raccogli(this, chkDay, "chkDay", 1);
    ui->cmdOk->setIcon(Immagini::Icona("ok"));
    ui->cmdAnnulla->setIcon(Immagini::Icona("annulla"));
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmEsclusioni::cmdOk_Click);
    connect(ui->cmdAnnulla, &QPushButton::clicked, this, &frmEsclusioni::cmdAnnulla_Click);

    modSettaggi::ApplicaColori(this);
    Comportamenti::EscPreme(ui->cmdAnnulla);
    bool numero = false;
    const double suggerimenti =
        QString::fromStdString(ModGestioneIni::Leggi("Options", "Show Tips at Startup", "1")).toDouble(&numero);
    // Only text that reads exactly as 1 checks the box; any other number or non-numeric text
    // leaves it unchecked.
    ui->chkLoadTipsAtStartup->setChecked(numero && suggerimenti == 1.0);
    const std::string giorni = ModGestioneIni::Leggi("Options", "Giorni estrazione", "NNYNYNY");
    // A stored string shorter than seven letters leaves the missing days unchecked: with NYN, days
    // 4 to 7 are off.
    for (int i = 1; i <= 7; ++i)
        chkDay[static_cast<std::size_t>(i)]->setChecked(static_cast<std::size_t>(i) <= giorni.size() &&
                                                         giorni[static_cast<std::size_t>(i - 1)] == 'Y');
}

frmEsclusioni::~frmEsclusioni() = default;

void frmEsclusioni::cmdOk_Click()
{
    std::string giorni(7, 'N');
    for (int i = 1; i <= 7; ++i)
        if (chkDay[static_cast<std::size_t>(i)]->isChecked()) giorni[static_cast<std::size_t>(i - 1)] = 'Y';
    // With no day checked, nothing is written and the window stays open.
    if (giorni == std::string(7, 'N')) {
        Messaggi::MsgBox("E' necessario selezionare almeno un giorno estrazione!");
        return;
    }
    ModGestioneIni::Scrivi("Options", "Giorni estrazione", giorni);
    ModGestioneIni::Scrivi("Options", "Show Tips at Startup", ui->chkLoadTipsAtStartup->isChecked() ? "1" : "0");
    close();
}

void frmEsclusioni::cmdAnnulla_Click() { close(); }
