#pragma once
// What every precursor trail window does the same way, whatever its game or variant: the
// wheel boxes save the one wheel chosen, the number panel and the period pickers clear the
// results, the digits boxes take digits only and any character key in the parameter boxes
// clears the results, and closing writes the ticked numbers ("NumeriScalverno"). A window
// hands its own form's controls over once (CollegaComuni) and says how to clear its results.
#include <QWidget>
#include <array>
#include <initializer_list>

class CasellaRuota;
class GrigliaNumeri;
class QDateEdit;
class QLineEdit;
class QPushButton;

class FinestraPrecursori : public QWidget {
    Q_OBJECT
public:
    // The wheel chosen (1..11), the one a run reads.
    int Ruota() const { return ruota_; }

    void chkRuota_Click(int Index);
    // Empties the result lists and their descriptions, and what the session kept of the run.
    virtual void AzzeraRisultati() = 0;

protected:
    explicit FinestraPrecursori(QWidget* owner);

    // The controls the common behaviour works on, from the window's form.
    struct ControlliComuni {
        const std::array<CasellaRuota*, 12>* Ruote = nullptr;   // boxes 1..11; nullptr: a game without wheels
        GrigliaNumeri* Numeri = nullptr;
        QPushButton* Calcola = nullptr;
        QDateEdit* Da = nullptr;
        QDateEdit* A = nullptr;
        std::initializer_list<QLineEdit*> Cifre;        // digits only
        std::initializer_list<QLineEdit*> TastiSvuotano;   // any character key clears the results
    };
    void CollegaComuni(const ControlliComuni& c);
    void ImpostaRuota(int ruota) { ruota_ = ruota; }
    // Whether closing writes the ticked numbers (a window that never opened does not).
    virtual bool ScriveAllaChiusura() const { return true; }

    void closeEvent(QCloseEvent* e) override;

private:
    GrigliaNumeri* numeri_ = nullptr;
    int ruota_ = 1;
};
