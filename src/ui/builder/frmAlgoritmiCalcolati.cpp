/*
 * Runs a separate window listing each algorithm's forecast and four statistics, kept sorted on
 * I.C., and writes that list to a file or prints it. Rows arrive through Svuota and Aggiungi. Both
 * reports put the search heading from intestazione_ first, then Tabella, which lays out the rows
 * in the order RigheMostrate returns. File and printout differ in the last header cell and the
 * blank-line text, and the printout also indents each non-empty line by three spaces.
 */
#include "ui/builder/frmAlgoritmiCalcolati.h"

#include <QPushButton>
#include <cmath>
#include <limits>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"
#include "ui/builder/SalvaRapporto.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAlgoritmiCalcolati.h"

namespace {

// A statistic's sort value: numbers by value; a text such as "N.D." above every number, as
// letters stand above digits; an empty cell below them all.
double ValoreStatistica(const std::string& testo)
{
    // A NaN from NumeroDelTesto marks a non-number: "12" gives 12, "N.D." gives +infinity, and "",
    // or a cell of only blanks, gives -infinity.
    const double v = NumeroDelTesto(testo);
    if (!std::isnan(v)) return v;
    const bool vuoto = testo.find_first_not_of(' ') == std::string::npos;
    return vuoto ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

const std::string RegolaPrevisioni =
    "*--------------------------------------°------------*-------*-------*-------*-------*";
const std::string TestataFile =
    "| Descrizione algoritmo                | Previsione |  Rit. | R.Max | Freq. |  I.C. |";
const std::string TestataStampa =
    "| Descrizione algoritmo                | Previsione |  Rit. | R.Max | Freq. | I.C.  |";

} // namespace

frmAlgoritmiCalcolati::frmAlgoritmiCalcolati(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmAlgoritmiCalcolati>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->cmdPrintToFileAlgoritmi->setIcon(Immagini::Icona("salva"));
    ui->cmdStampaRisultati_0->setIcon(Immagini::Icona("stampa"));
    using C = ColonnaRiga<RigaAlgoritmoCalcolato>;
    // sotto builds a column from SottoVoci[i] with a width converted from twips. Statistics (i >
    // 0) sort through ValoreStatistica; the forecast (i 0) sorts by its text.
    auto sotto = [](const QString& titolo, std::size_t i, int twips, Qt::Alignment a) {
        auto c = C(titolo, [i](const RigaAlgoritmoCalcolato& r) { return r.SottoVoci[i]; })
                     .Larghezza(Finestre::PixelDaTwips(twips))
                     .Allinea(a);
        if (i > 0) c.Numero([i](const RigaAlgoritmoCalcolato& r) { return ValoreStatistica(r.SottoVoci[i]); });
        return c;
    };
    righe_ = new ModelloRighe<RigaAlgoritmoCalcolato>(
        {C("Descrizione algoritmo", [](const RigaAlgoritmoCalcolato& r) { return r.Testo; })
             .Larghezza(Finestre::PixelDaTwips(5027)),
         sotto("Previsione", 0, 2646, Qt::AlignLeft), sotto("Rit.", 1, 1764, Qt::AlignHCenter),
         sotto("Rit. max", 2, 1764, Qt::AlignHCenter), sotto("Freq.", 3, 1764, Qt::AlignHCenter),
         sotto("I.C.", 4, 1764, Qt::AlignLeft)},
        this);
    ui->lvConvergenze->ImpostaModello(righe_);
    // Highest "I.C." first from the start; every added row takes its place in the order in
    // force, and each header click reverses it.
    righe_->sort(5, Qt::DescendingOrder);
    ui->lvConvergenze->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    connect(ui->cmdPrintToFileAlgoritmi, &QPushButton::clicked, this, &frmAlgoritmiCalcolati::cmdPrintToFileAlgoritmi_Click);
    connect(ui->cmdStampaRisultati_0, &QPushButton::clicked, this, [this] { cmdStampaRisultati_Click(0); });
    Form_Load();
}

frmAlgoritmiCalcolati::~frmAlgoritmiCalcolati() = default;

void frmAlgoritmiCalcolati::Form_Load()
{
    // The window's colours are applied once, at construction.
    modSettaggi::ApplicaColori(this);
}

void frmAlgoritmiCalcolati::Svuota() { righe_->Svuota(); }

void frmAlgoritmiCalcolati::Aggiungi(RigaAlgoritmoCalcolato riga) { righe_->Aggiungi(std::move(riga)); }

std::string frmAlgoritmiCalcolati::RigaFile(const RigaAlgoritmoCalcolato& r)
{
    const auto& v = r.SottoVoci;
    // Places the description, forecast and four statistics at fixed columns within a line of
    // LarghezzaRiga, each statistic passed through Formato::Chiocciole with 4.
    return Rapporto::RigaAColonne(Rapporto::LarghezzaRiga,
                                  {{3, r.Testo}, {42, v[0]}, {55, Formato::Chiocciole(v[1], 4)},
                                   {63, Formato::Chiocciole(v[2], 4)}, {71, Formato::Chiocciole(v[3], 4)},
                                   {80, Formato::Chiocciole(v[4], 4)}});
}

// The caption over 80 blanks, then the table's ruled header; `testata` differs between the
// file and the printout in its last cell.
std::vector<std::string> frmAlgoritmiCalcolati::Tabella(const std::string& testata, const std::string& vuota) const
{
    std::vector<std::string> righe{
        Rapporto::RigaAColonne(80, {{1, Rapporto::Trim(windowTitle().toStdString())}}), vuota, RegolaPrevisioni, testata,
        RegolaPrevisioni, vuota};
    // The rows follow the order RigheMostrate gives, after the caption and the ruled header.
    for (const auto& r : righe_->RigheMostrate()) righe.push_back(RigaFile(r));
    return righe;
}

// The options of the window that opened this one, at this moment, not those of the run
// that filled the list.
Costruttore::StatoIntestazione frmAlgoritmiCalcolati::Intestazione() const
{
    return intestazione_;
}

void frmAlgoritmiCalcolati::cmdPrintToFileAlgoritmi_Click()
{
    // An empty list writes nothing and opens no dialog.
    if (righe_->Righe() == 0) return;
    auto righe = Costruttore::IntestazioneRicerca(Intestazione(), Costruttore::RegolaSpia::Controllo,
                                                  Costruttore::FormaIntestazione::File);
    for (auto& r : Tabella(TestataFile, Rapporto::RigaVuota())) righe.push_back(std::move(r));
    // tag_ is appended to the proposed file name.
    SalvaRapporto(this, "Calcolo_previsioni" + tag_.toStdString(), righe);
}

void frmAlgoritmiCalcolati::cmdStampaRisultati_Click(int)
{
    if (righe_->Righe() == 0) return;
    auto righe = Costruttore::IntestazioneRicerca(Intestazione(), Costruttore::RegolaSpia::Controllo,
                                                  Costruttore::FormaIntestazione::Stampa);
    for (auto& r : Tabella(TestataStampa, std::string())) righe.push_back(std::move(r));
    // Only non-empty lines are indented, so blank lines stay empty.
    for (auto& r : righe)
        if (!r.empty()) r = "   " + r;
    StampaDocumento::StampaRighe(this, righe, "Courier New", 10, "Calcolo previsioni");
}
