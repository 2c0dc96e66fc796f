#include "ui/builder/frmListaSortite.h"

#include <QPushButton>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmListaSortite.h"

frmListaSortite::frmListaSortite(QWidget* owner, std::vector<Costruttore::RigaUscita> righe, const QString& colonnaSpia)
    : QWidget(owner), ui(std::make_unique<Ui::frmListaSortite>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    using C = ColonnaRiga<Costruttore::RigaUscita>;
    const char* titoli[] = {"Data spia", "Ruota", "N.", "Pos.", "Ind. m.", "Ind. a.", "P"};
    const int twips[] = {1764, 1094, 1411, 917, 1164, 1164, 2};
    std::vector<C> colonne;
    for (std::size_t i = 0; i < 7; ++i) {
        colonne.push_back(C(titoli[i], [i](const Costruttore::RigaUscita& r) { return r.Testo(static_cast<int>(i)); })
                              .Larghezza(std::max(1, Finestre::PixelDaTwips(twips[i]))));
        // Position, indexes and record number by value.
        if (i >= 3) colonne.back().Numero([i](const Costruttore::RigaUscita& r) { return NumeroDelTesto(r.Testo(static_cast<int>(i))); });
    }
    // The dates as text would not stand in draw order: "Data spia" sorts on the record number.
    colonne[0].OrdinaSu(6);
    righe_ = new ModelloRighe<Costruttore::RigaUscita>(std::move(colonne), this);
    ui->lstVListaUscite->ImpostaModello(righe_);
    ui->lstVListaUscite->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    connect(ui->cmdEsci, &QPushButton::clicked, this, &frmListaSortite::cmdEsci_Click);
    Form_Load(std::move(righe), colonnaSpia);
}

frmListaSortite::~frmListaSortite() = default;

frmListaSortite* frmListaSortite::Apri(QWidget* owner, std::vector<Costruttore::RigaUscita> righe, const QString& colonnaSpia)
{
    if (righe.empty()) return nullptr;
    auto* f = new frmListaSortite(owner, std::move(righe), colonnaSpia);
    // One of the program's windows: inside the screen, in the colours the user picks, closed at the end.
    Finestre::Registra(f);
    f->show();
    return f;
}

void frmListaSortite::Form_Load(std::vector<Costruttore::RigaUscita> righe, const QString& colonnaSpia)
{
    modSettaggi::ApplicaColori(this);
    righe_->Imposta(std::move(righe));
    // In draw order: by the record number of the last column, as text.
    righe_->sort(6, Qt::AscendingOrder);
    setWindowTitle(QString(" Dettaglio delle %1 sortite").arg(righe_->Righe()));
    righe_->ImpostaTitolo(2, colonnaSpia);
}

void frmListaSortite::cmdEsci_Click() { close(); }
