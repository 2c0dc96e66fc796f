/*
 * Builds the SuperEnalotto web-update window on frmAggiornaDaInternet, sets up its own form, then
 * runs Form_Load.
 */
#include "ui/archive/frmAggiornaSuperInternet.h"

#include "ui_frmAggiornaSuperInternet.h"

frmAggiornaSuperInternet::frmAggiornaSuperInternet(QWidget* owner)
    : frmAggiornaDaInternet(owner, Aggiornamenti::Gioco::SuperEnalotto),
      ui(std::make_unique<Ui::frmAggiornaSuperInternet>())
{
    ui->setupUi(this);
    Form_Load();
}

frmAggiornaSuperInternet::~frmAggiornaSuperInternet() = default;
