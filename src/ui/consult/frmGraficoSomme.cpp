#include "ui/consult/frmGraficoSomme.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>
#include <tuple>

#include "ui/consult/ConsultaComune.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmGraficoSomme.h"

using namespace ConsultaComune;
namespace SD = Consulta::SommeDistanze;

namespace {

constexpr const char* ChiavePosizione = "GraficoSommeDistanze";
// The chart's least width; the room a label wants beside its own, and the chart's margins and
// value axis beside its bars.
constexpr int LarghezzaMinima = 560;
constexpr int SpazioEtichetta = 12;
constexpr int MargineGrafico = 120;
const QColor ColoreSomme(255, 0, 0);
const QColor ColoreDistanze(0, 255, 0);

// The colour square before a series' name.
void Segno(QLabel* l, const QColor& colore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colore);
    l->setPalette(p);
}

} // namespace

frmGraficoSomme::frmGraficoSomme(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmGraficoSomme>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->MSChart1->setRenderHint(QPainter::Antialiasing);
    Segno(ui->Label1_0, ColoreSomme);
    Segno(ui->Label1_1, ColoreDistanze);
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    connect(ui->cmdTipoGrafico, &QPushButton::clicked, this, [this] { cmdTipoGrafico_Click(); });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });

    // Loading.
    modSettaggi::ApplicaColori(this);
    Finestre::RicordaPosizione(this, ChiavePosizione);
    ui->cmdTipoGrafico->setToolTip("Grafico a barre/Grafico a linee");
    Disegna();
}

frmGraficoSomme::~frmGraficoSomme()
{
    // Destroyed with the table without being closed: its position all the same.
    if (!chiusa_ && !isMinimized()) Finestre::SalvaPosizione(this, ChiavePosizione);
}

void frmGraficoSomme::closeEvent(QCloseEvent* e)
{
    chiusa_ = true;
    QWidget::closeEvent(e);
}

void frmGraficoSomme::Riempi(const SD::Grafico& g)
{
    grafico_ = g;
    ui->lblDescrizione->setText(Q(g.titolo));
    Disegna();
}

// A new chart of the two series, as bars or as lines; a "-" cell is drawn as 0.
void frmGraficoSomme::Disegna()
{
    auto* chart = new QChart;
    chart->legend()->hide();
    QStringList etichette;
    for (const auto& e : grafico_.etichette) etichette << Q(e);
    auto* asseX = new QBarCategoryAxis;
    asseX->append(etichette);
    // The chart as wide as its labels need, so that every one shows whole ("06/08/26").
    asseX->setTruncateLabels(false);
    const QFontMetrics misure(asseX->labelsFont());
    int etichetta = 0;
    for (const QString& e : etichette) etichetta = std::max(etichetta, misure.horizontalAdvance(e));
    ui->MSChart1->setMinimumWidth(std::max(LarghezzaMinima, static_cast<int>(etichette.size()) * (etichetta + SpazioEtichetta) + MargineGrafico));
    auto* asseY = new QValueAxis;
    asseY->setLabelFormat("%d");
    double massimo = 0;
    auto valori = [&](const std::vector<std::string>& testi) {
        QList<qreal> v;
        for (const auto& t : testi) {
            v << SD::ValoreGrafico(t);
            massimo = std::max(massimo, v.back());
        }
        return v;
    };
    const QList<qreal> somme = valori(grafico_.somme), distanze = valori(grafico_.distanze);
    chart->addAxis(asseX, Qt::AlignBottom);
    chart->addAxis(asseY, Qt::AlignLeft);
    if (!linee_) {
        auto* serie = new QBarSeries;
        for (auto [nome, v, colore] : {std::tuple{"Somme", &somme, ColoreSomme}, std::tuple{"Distanze", &distanze, ColoreDistanze}}) {
            auto* set = new QBarSet(nome);
            set->append(*v);
            set->setColor(colore);
            set->setBorderColor(colore);
            serie->append(set);
        }
        chart->addSeries(serie);
        serie->attachAxis(asseX);
        serie->attachAxis(asseY);
    } else {
        for (auto [nome, v, colore] : {std::tuple{"Somme", &somme, ColoreSomme}, std::tuple{"Distanze", &distanze, ColoreDistanze}}) {
            auto* serie = new QLineSeries;
            serie->setName(nome);
            for (qsizetype i = 0; i < v->size(); ++i) serie->append(static_cast<qreal>(i), v->at(i));
            QPen penna(colore);
            penna.setWidth(2);
            serie->setPen(penna);
            chart->addSeries(serie);
            serie->attachAxis(asseX);
            serie->attachAxis(asseY);
        }
    }
    asseY->setRange(0, std::max(10.0, massimo));
    asseY->applyNiceNumbers();
    QChart* vecchio = ui->MSChart1->chart();
    ui->MSChart1->setChart(chart);
    delete vecchio;
}

void frmGraficoSomme::cmdTipoGrafico_Click()
{
    linee_ = !linee_;
    ui->cmdTipoGrafico->setText(linee_ ? "Grafico a linee" : "Grafico a barre");
    Disegna();
}

void frmGraficoSomme::cmdStampa_Click()
{
    // After the printer dialog, as wide as the chosen sheet while printed, then as before.
    const int larghezza = width();
    StampaDocumento::StampaImmagine(
        this, this,
        [this] {
            resize(Finestre::PixelDaTwips(StampaDocumento::LarghezzaFoglioTwips()), height());
            layout()->activate();   // the chart stretched with the window before its picture is taken
        },
        [this, larghezza] {
            resize(larghezza, height());
            layout()->activate();
        });
}
