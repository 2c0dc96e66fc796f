#pragma once
// The number panel of the precursor windows: the boxes chkNumero_1 .. chkNumero_90 in
// nine rows of ten, "Seleziona tutti", "Elimina tutti" and the count lblSelezionati.
// A box that changes, by the user or by the program, takes its colours (dark green on
// pale yellow ticked, dark red on the form colour unticked), recounts, and tells the
// window, which moves the focus to its Calcola button and clears its results.
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QCheckBox;
namespace Ui {
class GrigliaNumeri;
}

class GrigliaNumeri : public QWidget {
    Q_OBJECT
public:
    explicit GrigliaNumeri(QWidget* parent = nullptr);
    ~GrigliaNumeri() override;

    // The form colour that unticked boxes take (the settings' decimal Windows colour).
    void ImpostaColoreForm(const QString& colore) { coloreForm_ = colore; }
    QCheckBox* Casella(int n) const { return chkNumero[static_cast<std::size_t>(n)]; }
    // The ticked numbers (element 0 unused).
    std::array<bool, 91> Spuntati() const;
    // "NumeriScalverno": 90 characters, "1" for a ticked number.
    std::string TestoSpunte() const;
    // Ticks number i where character i is "1"; any other character, or a missing one, leaves
    // it unticked. Each box that changes reacts as to a click.
    void CaricaSpunte(const std::string& s);

    void cmdSeleziona_Click();
    void cmdElimina_Click();
    void chkNumero_Click(int Index);
    void ContaNumeriSelezionati();

signals:
    // A box changed (after its colours and the count).
    void NumeroCambiato(int Index);

private:
    void ImpostaTutti(bool spuntato);

    std::unique_ptr<Ui::GrigliaNumeri> ui;
    std::array<QCheckBox*, 91> chkNumero{};
    QString coloreForm_ = "12566463";
};
