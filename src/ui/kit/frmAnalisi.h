#pragma once
// A text window that lists lines of analysis written into it by another window; it
// shows, prints and closes them, and remembers its place.
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class frmAnalisi;
}
class QListWidget;

class frmAnalisi : public QWidget {
    Q_OBJECT
public:
    explicit frmAnalisi(QWidget* owner = nullptr);
    ~frmAnalisi() override;

    QListWidget* lstAnalisi() const;
    void ImpostaRighe(const QString& titolo, const QStringList& righe);

    // A switch the draw browsers turn off when their selection is cleared.
    bool Evidenziazione() const { return evidenziazione_; }
    void ImpostaEvidenziazione(bool v) { evidenziazione_ = v; }

    void cmdStampa_Click();
    void cmdOk_Click();

private:
    std::unique_ptr<Ui::frmAnalisi> ui;
    bool evidenziazione_ = true;
};
