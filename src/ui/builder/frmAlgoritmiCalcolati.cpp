#include "ui/builder/frmAlgoritmiCalcolati.h"

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAlgoritmiCalcolati.h"

frmAlgoritmiCalcolati::frmAlgoritmiCalcolati(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmAlgoritmiCalcolati>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->cmdPrintToFileAlgoritmi->setIcon(Immagini::Icona("salva"));
    ui->cmdStampaRisultati_0->setIcon(Immagini::Icona("stampa"));
    using C = ColonnaRiga<RigaAlgoritmoCalcolato>;
    auto sotto = [](const QString& titolo, std::size_t i, int twips, Qt::Alignment a) {
        return C(titolo, [i](const RigaAlgoritmoCalcolato& r) { return r.SottoVoci[i]; })
            .Larghezza(Finestre::PixelDaTwips(twips))
            .Allinea(a);
    };
    righe_ = new ModelloRighe<RigaAlgoritmoCalcolato>(
        {C("Descrizione algoritmo", [](const RigaAlgoritmoCalcolato& r) { return r.Testo; })
             .Larghezza(Finestre::PixelDaTwips(5027)),
         sotto("Previsione", 0, 2646, Qt::AlignLeft), sotto("Rit.", 1, 1764, Qt::AlignHCenter),
         sotto("Rit. max", 2, 1764, Qt::AlignHCenter), sotto("Freq.", 3, 1764, Qt::AlignHCenter),
         sotto("I.C.", 4, 1764, Qt::AlignLeft)},
        this);
    ui->lvConvergenze->ImpostaModello(righe_);
    ui->lvConvergenze->OrdinabileDaClic(false);
    Form_Load();
}

frmAlgoritmiCalcolati::~frmAlgoritmiCalcolati() = default;

void frmAlgoritmiCalcolati::Form_Load()
{
    Lotto::FinestraCorrente = this;
    modSettaggi::ApplicaColori(this);
}

void frmAlgoritmiCalcolati::Svuota() { righe_->Svuota(); }

void frmAlgoritmiCalcolati::Aggiungi(RigaAlgoritmoCalcolato riga) { righe_->Aggiungi(std::move(riga)); }
