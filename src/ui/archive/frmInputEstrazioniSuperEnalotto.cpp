#include "ui/archive/frmInputEstrazioniSuperEnalotto.h"

#include "ui_frmInputEstrazioniSuperEnalotto.h"

frmInputEstrazioniSuperEnalotto::frmInputEstrazioniSuperEnalotto(QWidget* owner)
    : frmInputEstrazioniComune(owner, InserimentoEstrazioni::SchedaSuperEnalotto()),
      ui(std::make_unique<Ui::frmInputEstrazioniSuperEnalotto>())
{
    ui->setupUi(this);
    Form_Load();
}

frmInputEstrazioniSuperEnalotto::~frmInputEstrazioniSuperEnalotto() = default;
