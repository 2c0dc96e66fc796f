#pragma once
// The ambo enucleato window on the shipped archive, as its window tests open it, and
// readers of its grid and lists.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeView>

#include "core/ambo/SessioneAmbo.h"
#include "ui/ambo/frmAmboEnucleato.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace ProvaAmbo {

// Opens the window on the shipped archive with the settings given ("" for fresh settings).
inline frmAmboEnucleato* Apri(Prova::AmbienteFinestre& amb, const std::string& impostazioni = "")
{
    amb.cartella.ArchiviSpediti();
    if (!impostazioni.empty()) amb.cartella.Impostazioni(impostazioni);
    EXPECT_EQ(amb.cartella.Apri(), "");
    return Finestre::Mostra<frmAmboEnucleato>(nullptr);
}

inline QString Data(QWidget* f, const char* nome)
{
    return Prova::Controllo<QDateEdit>(f, nome)->date().toString("dd/MM/yyyy");
}
// A user's change of a picker: its handler runs.
inline void ScegliData(QWidget* f, const char* nome, const QString& data)
{
    Prova::Controllo<QDateEdit>(f, nome)->setDate(QDate::fromString(data, "dd/MM/yyyy"));
}
// The texts of lblNumero_da .. lblNumero_a.
inline QStringList Griglia(QWidget* f, int da, int a)
{
    QStringList l;
    for (int i = da; i <= a; ++i) l << Prova::Controllo<QLabel>(f, QString("lblNumero_%1").arg(i))->text();
    return l;
}
// The grid labels shown navy with white text.
inline QList<int> Evidenziati(QWidget* f)
{
    QList<int> l;
    for (int i = 1; i <= 55; ++i) {
        const QPalette p = Prova::Controllo<QLabel>(f, QString("lblNumero_%1").arg(i))->palette();
        const bool blu = p.color(QPalette::Window) == QColor(0, 0, 128) && p.color(QPalette::WindowText) == QColor(255, 255, 255);
        const bool bianco = p.color(QPalette::Window) == QColor(255, 255, 255) && p.color(QPalette::WindowText) == QColor(0, 0, 128);
        EXPECT_TRUE(blu || bianco) << i;
        if (blu) l << i;
    }
    return l;
}
inline QStringList Riga(QWidget* f, const char* lista, int riga)
{
    auto* m = Prova::Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    return l;
}
// A click on the first cell of a row, as the user's.
inline void Clic(QWidget* f, const char* lista, int riga)
{
    auto* v = Prova::Controllo<QTreeView>(f, lista);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(riga, 0)).center());
}
inline int Righe(QWidget* f, const char* lista) { return Prova::Controllo<QTreeView>(f, lista)->model()->rowCount(); }
inline QString Titolo(QWidget* f, const char* lista, int colonna)
{
    return Prova::Controllo<QTreeView>(f, lista)->model()->headerData(colonna, Qt::Horizontal).toString();
}
// One column of a list as shown.
inline QStringList Colonna(QWidget* f, const char* lista, int colonna)
{
    QStringList l;
    for (int r = 0; r < Righe(f, lista); ++r) l << Riga(f, lista, r)[colonna];
    return l;
}

// The window's session, to set it as a run would leave it.
inline mAmboEnucleato::SessioneAmbo& SessioneDi(frmAmboEnucleato* f)
{
    return const_cast<mAmboEnucleato::SessioneAmbo&>(f->Sessione());
}

// The statistics as a run would leave them: wheel 1, number 5, pair 5-40, terzina 1-2-3.
inline void RiempiStatistiche(frmAmboEnucleato* f)
{
    auto& s = SessioneDi(f).Risultati;
    s.RitardiNumeri[1][5] = 7;
    s.EstrazioniAnalizzate[1] = 20;
    s.Ambi.PreparaRuota(1);
    s.Ambi.Estrazioni(1) = 20;
    s.Ambi.Voce(1, mAmboEnucleato::IndiceAmbo(5, 40)) = {4, 9, 15};
    s.Terzine.PreparaRuota(1);
    s.Terzine.Estrazioni(1) = 30;
    s.Terzine.Voce(1, mAmboEnucleato::IndiceTerzina(1, 2, 3)) = {2, 11, 25};
}
// True when the pair statistics are as RiempiStatistiche left them (false once reset); the
// terzine statistics must be kept either way.
inline bool StatisticheIntatte(const frmAmboEnucleato* f)
{
    const auto& s = f->Sessione().Risultati;
    EXPECT_EQ(mAmboEnucleato::FrequenzaTerzina(s, 1, 1, 2, 3), 2);
    const bool ambi = mAmboEnucleato::FrequenzaAmbo(s, 1, 5, 40) == 4;
    EXPECT_EQ(mAmboEnucleato::RitardiNumeri(s, 1, 5) == 7, ambi);
    EXPECT_EQ(mAmboEnucleato::EstrazioniAnalizzate(s, 1) == 20, ambi);
    return ambi;
}

// The window tests of the family: the scripted services, and the restriction to the ambi
// matematici left off for the next window, as at start.
class FinestreAmbo : public ::testing::Test {
protected:
    void TearDown() override
    {
        auto* f = Finestre::Istanza<frmAmboEnucleato>();
        if (f && Prova::Controllo<QCheckBox>(f, "chkMatematici")->isChecked()) Prova::Premi(f, "chkMatematici");
    }
    Prova::AmbienteFinestre amb;
};

} // namespace ProvaAmbo
