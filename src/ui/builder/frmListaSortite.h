#pragma once
// A snapshot of the builder's spia occurrences in a window of its own: each press of
// "Dettaglio lista delle sortite" opens one more, which keeps the rows of its moment.
#include <QWidget>
#include <memory>
#include <vector>

#include "core/builder/RigheCostruttore.h"
#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmListaSortite;
}

class frmListaSortite : public QWidget {
    Q_OBJECT
public:
    // The rows and the heading of the spia-value column ("Numero", "Somma", ...) as the
    // builder shows them.
    frmListaSortite(QWidget* owner, std::vector<Costruttore::RigaUscita> righe, const QString& colonnaSpia);
    ~frmListaSortite() override;
    // One more window over the rows, shown; none without rows.
    static frmListaSortite* Apri(QWidget* owner, std::vector<Costruttore::RigaUscita> righe, const QString& colonnaSpia);

    const ModelloRighe<Costruttore::RigaUscita>& Righe() const { return *righe_; }
    void cmdEsci_Click();

private:
    void Form_Load(std::vector<Costruttore::RigaUscita> righe, const QString& colonnaSpia);

    std::unique_ptr<Ui::frmListaSortite> ui;
    ModelloRighe<Costruttore::RigaUscita>* righe_ = nullptr;
};
