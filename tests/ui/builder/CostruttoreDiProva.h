#pragma once
// The builder window on the shipped archive, as the window tests of its commands start it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include "ui/builder/PannelloOpzioni.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace ProvaCostruttore {

// The cells of a row of a list as shown, with the row's tag last when the list has tags.
inline QStringList Riga(QWidget* f, const char* lista, int riga)
{
    auto* m = Prova::Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    if (auto* ml = qobject_cast<ModelloLista*>(m)) l << QString::fromStdString(ml->Etichetta(ml->RigaDati(riga)));
    return l;
}
inline int Righe(QWidget* f, const char* lista) { return Prova::Controllo<QTreeView>(f, lista)->model()->rowCount(); }
// The heading of a column of a list.
inline QString Titolo(QWidget* f, const char* lista, int colonna)
{
    return Prova::Controllo<QTreeView>(f, lista)->model()->headerData(colonna, Qt::Horizontal).toString();
}
// The builder's options as a run would take them for its reports' heading, now.
inline Costruttore::StatoIntestazione IntestazioneDi(const frmCostruttore* f) { return f->Opzioni().Intestazione(); }
// An algorithm as its row reads: the description, the four sub-items, the code.
inline QStringList Riga(const Costruttore::RisultatoAlgoritmo& r)
{
    QStringList l{QString::fromStdString(r.Testo)};
    for (const auto& s : r.SottoVoci) l << QString::fromStdString(s);
    return l << QString::fromStdString(r.Codice);
}

// The options of an ambata search of the number 45 on Napoli, played on Napoli, every monthly
// index, over dal..al, the end not moved back by the colpi.
inline void Napoli45(QWidget* f, QDate dal, QDate al)
{
    Prova::Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(44);
    for (int i = 0; i <= 11; ++i) {
        Prova::Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(i))->setChecked(i == 6);
        Prova::Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(i))->setChecked(i == 6);
    }
    Prova::Controllo<QAbstractButton>(f, "chkTuttiGliIndici")->setChecked(true);
    Prova::Controllo<QAbstractButton>(f, "chkUltime")->setChecked(true);
    Prova::Controllo<QDateEdit>(f, "DTPickerDa")->setDate(dal);
    Prova::Controllo<QDateEdit>(f, "DTPickerA")->setDate(al);
}

// The builder in the state a search of ambi leaves: period 23/08/2016 - 21/08/2026, the
// ten regional wheels for search and play, every monthly index, 9 colpi.
inline frmCostruttore* ApriAmbi(Prova::AmbienteFinestre& amb)
{
    amb.cartella.ArchiviSpediti().Terzine();
    EXPECT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
    Prova::Scegli(f, "cboTipoRicerca", "Ambi");
    Prova::Scegli(f, "cboIndice", "Tutti");
    for (const char* n : {"chkRuota", "chkRuotaG"})
        for (int w = 0; w <= 11; ++w)
            Prova::Controllo<QAbstractButton>(f, QString("%1_%2").arg(n).arg(w))->setChecked(w == 0);
    Prova::Scrivi(f, "txtColpi", "9");
    EXPECT_TRUE(f->PreparaStatoRicerca());
    return f;
}

} // namespace ProvaCostruttore
