/*
 * Builds the SuperEnalotto update-from-file window on the shared from-file update base, sets up
 * its generated form, then runs Form_Load.
 */
#include "ui/archive/frmAggiornamentiSuper.h"

#include "ui_frmAggiornamentiSuper.h"

frmAggiornamentiSuper::frmAggiornamentiSuper(QWidget* owner)
    : frmAggiornamentiDaFile(owner, Aggiornamenti::Gioco::SuperEnalotto),
      ui(std::make_unique<Ui::frmAggiornamentiSuper>())
{
    ui->setupUi(this);
    Form_Load();
}

frmAggiornamentiSuper::~frmAggiornamentiSuper() = default;
