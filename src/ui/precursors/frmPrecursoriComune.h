#pragma once
// The one design of the precursor trail windows on ticked numbers: the parameters, the
// number panel (or the formation entry that covers it), the detection list and the
// verification list. The windows differ only in their game (Precursori::FonteScia):
//
//                          Lotto                  10eLotto             SuperEnalotto
//   numbers of a draw      five of RuotaScelta    twenty, derived      six main numbers
//   top row                wheel boxes            the logo imgLogo     txtDa, txtA
//   at load                wheel and period       -                    -
//                          from the settings
//   DTPickerVerifica       "FineRicerca" draw     last draw            last SuperEnalotto draw
//   Nazionale notice       yes                    no                   no
//   verification list      unsorted until a header click               sorted on "%" from the start
//   position keys          "Precursori"           "Precursori10"       "PrecursoriSuper"
//
// What a run found stays in the window's session (Sessione()); the lists show it.
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "core/precursors/Scia.h"

class CasellaRuota;
class FormazioniPrecursori;
class ListaNumerica;
class QLineEdit;
template <class Riga>
class ModelloRighe;
namespace Ui {
class frmPrecursoriComune;
}
namespace Precursori {
struct FotografiaScia;
}

class frmPrecursoriComune : public QWidget {
    Q_OBJECT
public:
    ~frmPrecursoriComune() override;

    Precursori::FonteScia Fonte() const { return fonte_; }
    // The last run's result; empty once the lists are cleared.
    const Precursori::RisultatoScia& Sessione() const { return sessione_.Risultato; }

    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void chkRuota_Click(int Index);
    void cboSceltaelaborazione_Click();
    void chkInserimentoManuale_Click();
    void AzzeraRisultati();

    // Window fields.
    int RuotaScelta = 1;   // Lotto window: 1..11
    std::int32_t EstrazioneInizio = 0, EstrazioneFine = 0, NumeroPrecedenti = 0;
    std::array<std::string, 21> NomiFormazioni;   // 1..20: "Ambate", "Ambi", ...

protected:
    frmPrecursoriComune(Precursori::FonteScia fonte, const QString& nome, const QString& titolo,
                        const std::string& chiavePosizione, QWidget* owner);

    // The run over formations, when "Inserimento manuale" is ticked (FormazioniPrecursori).
    void CalcolaSciaFormazioni();
    // A run over formations ended: its result becomes the session and the lists show it.
    void MostraSciaFormazioni(Precursori::RisultatoScia scia);

    Ui::frmPrecursoriComune* Form() const { return ui.get(); }
    ModelloRighe<Precursori::RigaScia>* ModelloRilevazione() const { return rilevazione_; }
    ModelloRighe<Precursori::RigaScia>* ModelloVerifica() const { return verifica_; }
    // Shows rows in a list: the columns that hold figures sort by them.
    static void MostraRighe(ModelloRighe<Precursori::RigaScia>* modello, std::vector<Precursori::RigaScia> righe);

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();
    void PreparaListe();
    void Collega();
    void CaricaNomiFormazioni();
    // What the reports read: both lists as shown, the descriptions, the layout, the game.
    bool RisultatiVuoti() const;
    Precursori::FotografiaScia Fotografia() const;
    int Archivio() const;
    std::int32_t UltimaEstrazione() const;
    // The period and the verification draw from the three pickers, with the Nazionale
    // notice of the Lotto window; false when a date was refused.
    bool CercaPeriodo(std::int32_t& inizio, std::int32_t& fine, std::int32_t& verifica);
    // The leading number of a field's text (0 when empty).
    static int Valore(const QLineEdit* casella);

    std::unique_ptr<Ui::frmPrecursoriComune> ui;
    Precursori::FonteScia fonte_;
    std::array<CasellaRuota*, 12> chkRuota{};
    ModelloRighe<Precursori::RigaScia>* rilevazione_ = nullptr;
    ModelloRighe<Precursori::RigaScia>* verifica_ = nullptr;
    Precursori::SessioneScia sessione_;
    FormazioniPrecursori* formazioni_ = nullptr;
    friend class FormazioniPrecursori;
};
