#pragma once
// The quaterna window on the shipped archive, as its window tests open it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/searches/frmNumeriSimpatici.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace ProvaSimpatici {

// The cells of a row of a list as shown (hidden columns included).
inline QStringList Riga(QWidget* f, const char* lista, int riga)
{
    auto* m = Prova::Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    return l;
}
inline int Righe(QWidget* f, const char* lista) { return Prova::Controllo<QTreeView>(f, lista)->model()->rowCount(); }

// A click on the number n of the table, as the user makes it.
inline void Clic(QWidget* f, int n)
{
    QTest::mouseClick(Prova::Controllo<QLabel>(f, QString("lblTabella_%1").arg(n - 1)), Qt::LeftButton);
}
// The numbers shown selected (yellow).
inline std::vector<int> Selezionati(QWidget* f)
{
    std::vector<int> v;
    for (int k = 0; k < 90; ++k)
        if (Prova::Controllo<QLabel>(f, QString("lblTabella_%1").arg(k))->palette().color(QPalette::Window) == QColor(255, 255, 0))
            v.push_back(k + 1);
    return v;
}
// Ticks the boxes given, unticks the others.
inline void Ruote(QWidget* f, std::initializer_list<int> spuntate)
{
    for (int w = 0; w <= 11; ++w)
        Prova::Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))
            ->setChecked(std::find(spuntate.begin(), spuntate.end(), w) != spuntate.end());
}
inline void Periodo(QWidget* f, const QDate& dal, const QDate& al)
{
    Prova::Controllo<QDateEdit>(f, "DTPickerDa")->setDate(dal);
    Prova::Controllo<QDateEdit>(f, "DTPickerA")->setDate(al);
}
inline QString Data(QWidget* f, const char* picker) { return Prova::Controllo<QDateEdit>(f, picker)->date().toString("dd/MM/yyyy"); }
inline void SoloSabato()
{
    ModGestioneIni::Scrivi("Restrizioni", "Giorno", "Y");
    ModGestioneIni::Scrivi("Restrizioni", "Giorni", "NNNNNNY");
    modSettaggi::CaricaRestrizioni();
}

// The shipped archive, a fresh settings file, the window open.
class FinestraSimpatici : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        ASSERT_EQ(amb.cartella.Apri(), "");
        // The restrictions of the fresh settings file (the main window loads them at start-up).
        modSettaggi::CaricaRestrizioni();
        f = Finestre::Mostra<frmNumeriSimpatici>(nullptr);
    }
    // Selects two numbers (after clearing the table) and runs the search.
    void Cerca(int a, int b)
    {
        Prova::Premi(f, "cmdCancella");
        Clic(f, a);
        Clic(f, b);
        Prova::Premi(f, "cmdCalcola");
    }
    Prova::AmbienteFinestre amb;
    frmNumeriSimpatici* f = nullptr;
};

} // namespace ProvaSimpatici
