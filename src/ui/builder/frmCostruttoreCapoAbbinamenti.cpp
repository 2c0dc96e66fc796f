// The builder's capogioco and pairings window: the panel's numbers gathered into a window
// of their own, one more for each press.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/builder/results/Riepilogo.h"
#include "ui/builder/frmCapoAbbinamentiCostruttore.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "ui/builder/FormeCostruttore.h"

namespace {

std::string Pulito(const QString& s) { return s.trimmed().toStdString(); }

// The paired number of a row of the panel ("  4,2%  n.   12" gives "12").
std::string NumeroAbbinato(const QString& riga)
{
    const int n = riga.lastIndexOf("n.");
    return Pulito(n < 0 ? riga : riga.mid(n + 2));
}

std::string Unisci(const std::vector<std::string>& v, const std::string& separatore)
{
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : separatore) + x;
    return s;
}

} // namespace

void frmCostruttore::CollegaCapoAbbinamenti()
{
    connect(uiAbbinamenti->cmdCapoAbbinamenti, &QPushButton::clicked, this, &frmCostruttore::cmdCapoAbbinamenti_Click);
    // Enabled while the panel lists paired numbers. The button is the connection's context
    // and only the list's model is read: the list empties itself while the window is being
    // destroyed, when the window's own members are gone.
    auto* modello = uiAbbinamenti->lstNumeriAbbinati->model();
    auto* pulsante = uiAbbinamenti->cmdCapoAbbinamenti;
    auto aggiorna = [pulsante, modello] { pulsante->setEnabled(modello->rowCount() > 0); };
    connect(modello, &QAbstractItemModel::rowsInserted, pulsante, aggiorna);
    connect(modello, &QAbstractItemModel::rowsRemoved, pulsante, aggiorna);
    connect(modello, &QAbstractItemModel::modelReset, pulsante, aggiorna);
    aggiorna();
}

void frmCostruttore::cmdCapoAbbinamenti_Click()
{
    if (uiAbbinamenti->lstNumeriAbbinati->count() == 0) return;
    CapoAbbinamenti v;
    v.ruote = Costruttore::ElencoRuoteRiepilogo(LeggiOpzioni().RuoteGioco);
    if (!v.ruote.empty() && v.ruote.front() == ' ') v.ruote.erase(0, 1);
    v.capogioco = Pulito(uiAbbinamenti->lblCapoAbbinamenti->text());
    std::vector<std::string> numeri;
    for (int i = 0; i < uiAbbinamenti->lstNumeriAbbinati->count(); ++i) numeri.push_back(NumeroAbbinato(uiAbbinamenti->lstNumeriAbbinati->item(i)->text()));
    v.abbinamentiCapogioco = Unisci(numeri, "-");
    std::vector<std::string> previsioni;
    for (const std::string& p : convergenze_->Previsioni()) previsioni.push_back(Pulito(QString::fromStdString(p)));
    v.abbinamentiAlgoritmi = Unisci(previsioni, " ");
    v.data = Pulito(uiAbbinamenti->txtDataAbbinamenti->text());
    Finestre::Nuova<frmCapoAbbinamentiCostruttore>(this)->Imposta(v);
}
