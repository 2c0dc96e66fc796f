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
// What a run found and the formations typed in stay in the window's session (Sessione());
// the lists and the formation entry (PannelloFormazioniPrecursori) show it. The three game
// windows are frmPrecursoriGioco<game>: their names, captions and position keys stand in
// one table (frmPrecursoriComune.cpp).
#include <array>
#include <memory>
#include <string>

#include "core/precursors/Scia.h"
#include "ui/precursors/FinestraPrecursori.h"

class CasellaRuota;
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

class frmPrecursoriComune : public FinestraPrecursori {
    Q_OBJECT
public:
    ~frmPrecursoriComune() override;

    Precursori::FonteScia Fonte() const { return fonte_; }
    // The last run's result; empty once the lists are cleared.
    const Precursori::RisultatoScia& Sessione() const { return sessione_.Risultato; }

    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cboSceltaelaborazione_Click();
    void chkInserimentoManuale_Click();
    void chkTerzineIntegrali_Click();
    void AzzeraRisultati() override;

protected:
    frmPrecursoriComune(Precursori::FonteScia fonte, QWidget* owner);

private:
    void Form_Load();
    void PreparaListe();
    void Collega();
    int Archivio() const;
    std::int32_t UltimaEstrazione() const;
    // The period and the verification draw from the three pickers, with the Nazionale
    // notice of the Lotto window; false when a date was refused.
    bool CercaPeriodo(std::int32_t& inizio, std::int32_t& fine, std::int32_t& verifica);
    // What both runs read from the parameters, over the period found.
    Precursori::OpzioniComuniScia OpzioniComuni(std::int32_t inizio, std::int32_t fine, std::int32_t verifica) const;
    // The leading number of a field's text (0 when empty).
    static int Valore(const QLineEdit* casella);
    // Shows rows in a list: the columns that hold figures sort by them.
    static void MostraRighe(ModelloRighe<Precursori::RigaScia>* modello, std::vector<Precursori::RigaScia> righe);

    // The formation entry (frmPrecursoriComuneFormazioni.cpp): a validation the entry asked
    // for, and the run over formations that Calcola hands over to while "Inserimento
    // manuale" is ticked, whose result becomes the session and the lists show.
    void ValidaFormazioni(const std::string& testo, bool verificaDoppie);
    void CalcolaSciaFormazioni();
    void MostraSciaFormazioni(Precursori::RisultatoScia scia);

    // What the reports read: both lists as shown, the descriptions, the layout, the game.
    bool RisultatiVuoti() const;
    Precursori::FotografiaScia Fotografia() const;

    std::unique_ptr<Ui::frmPrecursoriComune> ui;
    Precursori::FonteScia fonte_;
    std::array<CasellaRuota*, 12> chkRuota{};
    ModelloRighe<Precursori::RigaScia>* rilevazione_ = nullptr;
    ModelloRighe<Precursori::RigaScia>* verifica_ = nullptr;
    Precursori::SessioneScia sessione_;
};

// A game's window: the one design above on the game's draws.
template <Precursori::FonteScia Gioco>
class frmPrecursoriGioco final : public frmPrecursoriComune {
public:
    explicit frmPrecursoriGioco(QWidget* owner = nullptr) : frmPrecursoriComune(Gioco, owner) {}
};
