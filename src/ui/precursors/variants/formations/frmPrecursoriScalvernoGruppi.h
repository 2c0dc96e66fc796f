#pragma once
// The formations window of the precursor variants: the ticked numbers (GrigliaNumeri), one
// wheel, the numeric formations whose elements are the candidate precursors (three built in
// and those of the formations file, listed by PannelloFormazioniNumeriche), the search
// parameters and the three result lists.
// The window shows what the domain reads and computes; the formation table and the file in
// force are its session (Precursori::SessioneFormazioniNumeriche). The session is not the
// window's: its opener keeps it (the main window, through the method chooser) and hands it
// over at every opening, so that closing and reopening the window keeps them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/precursors/Scia.h"
#include "core/precursors/variants/RapportiVarianti.h"
#include "core/precursors/variants/formations/FormazioniNumeriche.h"
#include "core/precursors/variants/formations/OpzioniFormazioni.h"
#include "core/precursors/variants/formations/RicercaFormazioni.h"
#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"
#include "ui/precursors/FinestraPrecursori.h"

class CasellaRuota;
class GrigliaNumeri;
class ListaNumerica;
class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
template <class Riga>
class ModelloRighe;
namespace Ui {
class frmPrecursoriScalvernoGruppi;
}

class frmPrecursoriScalvernoGruppi : public FinestraPrecursori {
    Q_OBJECT
public:
    // `sessione` is kept by the opener and outlives the window.
    frmPrecursoriScalvernoGruppi(QWidget* owner, Precursori::SessioneFormazioniNumeriche& sessione);
    ~frmPrecursoriScalvernoGruppi() override;

    // Shows the one window, loading it first when absent on the session it is given; nullptr
    // when it could not open (no formations file was ever loaded).
    static frmPrecursoriScalvernoGruppi* Mostra(Precursori::SessioneFormazioniNumeriche& sessione);

    // What a run reads.
    const std::vector<Precursori::RecordFormazione>& Formazioni() const;
    Precursori::OpzioniFormazioni Opzioni() const;
    const std::string& FileFormazioniCorrente() const;

    void CaricaFormazioni();
    void mnuFileFormazioni_Click();
    void ListView_Click(int Index);
    void cmdEscVediiFormazioni_Click();
    void cmdCalcola_Click();
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    void AzzeraRisultati() override;

protected:
    bool ScriveAllaChiusura() const override { return aperta_; }

private:
    void CreaControlli();
    void PreparaListe();
    void Collega();
    void Form_Load();
    void MostraRisultato(Precursori::RisultatoFormazioni r);
    // What the reports read: both result lists as shown, the run's descriptions and wheel kept in the session.
    Precursori::FotografiaVariante Fotografia() const;

    Precursori::SessioneFormazioniNumeriche& sessione_;
    bool aperta_ = false;
    QString coloreFinestra_;

    std::unique_ptr<Ui::frmPrecursoriScalvernoGruppi> ui;
    // The form's wheel boxes by wheel (1..11).
    std::array<CasellaRuota*, 12> chkRuota{};
    QAction* mnuFileFormazioni = nullptr;

    ModelloRighe<Precursori::RigaScia>* precursori_ = nullptr;   // ListView_0
    ModelloRighe<Precursori::RigaScia>* presenti_ = nullptr;     // ListView_1
    ModelloRighe<Precursori::RigaScia>* ambate_ = nullptr;       // ListView_3
};
