#include "support/FinestreDiProva.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"

namespace Prova {

QString TestoTagliato(QTreeView* lista, int colonna, int righe)
{
    const QAbstractItemModel* m = lista->model();
    const int larghezza = lista->columnWidth(colonna);
    QHeaderView* h = lista->header();
    const QString titolo = m->headerData(colonna, Qt::Horizontal).toString();
    int spazioTitolo = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    if (h->isSortIndicatorShown() && h->sortIndicatorSection() == colonna) spazioTitolo += h->height();
    if (QFontMetrics(h->font()).horizontalAdvance(titolo) + spazioTitolo > larghezza) return titolo;
    const int margini = 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1);
    for (int r = 0; r < std::min(righe, m->rowCount()); ++r) {
        const QModelIndex i = m->index(r, colonna);
        const QString testo = i.data().toString();
        const QVariant font = i.data(Qt::FontRole);
        int spazio = QFontMetrics(font.isValid() ? font.value<QFont>() : lista->font()).horizontalAdvance(testo) + margini;
        if (i.data(Qt::CheckStateRole).isValid())
            spazio += lista->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lista) + margini;
        if (spazio > larghezza) return testo;
    }
    return {};
}

void Premi(QWidget* finestra, const QString& nome)
{
    // A menu entry or a button.
    if (auto* a = finestra->findChild<QAction*>(nome)) {
        a->trigger();
        return;
    }
    Controllo<QAbstractButton>(finestra, nome)->click();
}

void AllaPausa(int pausa, std::function<void()> azione)
{
    // Counted over the runs that follow, as the user would count the moments.
    auto contate = std::make_shared<int>(0);
    RicercaInCorso::OsservaPause([pausa, azione = std::move(azione), contate](int) {
        if (++*contate < pausa) return;
        RicercaInCorso::OsservaPause({});
        azione();
    });
}

bool PremiStop()
{
    auto* e = Finestre::Istanza<frmElaborazioni>();
    if (!e || !e->isVisible()) return false;
    Premi(e, "cmdStop");
    return true;
}

const bool& PremiStopAllaPrimaPausa()
{
    static bool premuto;
    premuto = false;
    AllaPausa(1, [] { premuto = PremiStop(); });
    return premuto;
}

void Scegli(QWidget* finestra, const QString& nome, const QString& voce)
{
    auto* c = Controllo<QComboBox>(finestra, nome);
    const int i = c->findText(voce);
    if (i < 0) throw std::runtime_error("voce non trovata in " + nome.toStdString() + ": " + voce.toStdString());
    c->setCurrentIndex(i);
}

void Scrivi(QWidget* finestra, const QString& nome, const QString& testo)
{
    auto* c = Controllo(finestra, nome);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(testo);
        emit e->textEdited(testo);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(c)) {
        t->setPlainText(testo);
    } else if (auto* t2 = qobject_cast<QTextEdit*>(c)) {
        t2->setPlainText(testo);
    } else {
        throw std::runtime_error("controllo senza testo: " + nome.toStdString());
    }
}

bool PremiEFerma(QWidget* finestra, const QString& nome, int pausa)
{
    bool premuto = false;
    AllaPausa(pausa, [&premuto] { premuto = PremiStop(); });
    Premi(finestra, nome);
    RicercaInCorso::OsservaPause({});
    return premuto;
}

bool NessunaRicercaInCorso()
{
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    return !Lotto::ElaborazioneInCorso && !Lotto::StopRichiesto && (!elaborazioni || !elaborazioni->isVisible());
}

QString Testo(QWidget* finestra, const QString& nome)
{
    auto* c = Controllo(finestra, nome);
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(c)) return t->toPlainText();
    if (auto* t2 = qobject_cast<QTextEdit*>(c)) return t2->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    return c->windowTitle();
}

QStringList OrdineTabulazione(QWidget* finestra)
{
    QStringList nomi;
    for (QWidget* w = finestra->nextInFocusChain(); w != finestra; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) nomi << w->objectName();
    return nomi;
}

QStringList Sfondi(QWidget* finestra, const QString& prefisso, int da, int a)
{
    QStringList l;
    for (int i = da; i <= a; ++i)
        l << Controllo(finestra, QString("%1_%2").arg(prefisso).arg(i))->palette().color(QPalette::Base).name();
    return l;
}

void ElaboraEventi()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void Anteprima(QWidget* finestra, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    if (cartella.isEmpty()) return;
    ElaboraEventi();
    finestra->grab().save(cartella + "/" + nome + ".png");
}

std::vector<std::vector<std::string>> RigheMostrate(QWidget* finestra, const QString& lista)
{
    auto* m = Controllo<ListaNumerica>(finestra, lista)->Modello();
    std::vector<std::vector<std::string>> r;
    for (int v = 0; v < m->Righe(); ++v) {
        std::vector<std::string> t;
        for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->TestoCella(m->RigaDati(v), c).toStdString());
        r.push_back(t);
    }
    return r;
}

} // namespace Prova
