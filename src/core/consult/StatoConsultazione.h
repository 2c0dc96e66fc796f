#pragma once
// One consultation window's state: the draw shown, the wheel, the view, the analysis, the
// finders and the frequency period, and the inputs the redraw reads from the window's
// controls. Each window owns one; nothing here is shared between windows.
#include <array>
#include <cstdint>
#include <string>

#include "core/consult/Analisi.h"
#include "core/consult/IndiceMese.h"

namespace Consulta {

// The number, sum and distance finders. At most one of the three is on.
struct StatoTrova {
    std::array<bool, 91> NumeriDaTrovare{};        // 1..90; entry 0 always false
    bool TrovaNumeri = false;
    std::array<std::int64_t, 91> ContatoriNumeri{};
    std::array<std::int64_t, 6> SommeDaTrovare{};   // 0 (or below) = slot unused
    bool TrovaSomme = false;
    std::array<std::int64_t, 6> ContatoriSomme{};
    std::array<std::int64_t, 6> DistanzeDaTrovare{};
    bool TrovaDistanze = false;
    std::array<std::int64_t, 6> ContatoriDistanze{};

    void Spegni() { TrovaNumeri = TrovaSomme = TrovaDistanze = false; }
};

// What the redraw reads from the controls, gathered by the window before each redraw.
struct IngressiConsultazione {
    bool Ordina = false;            // chkOrdin
    bool TrovaF90 = false;          // chkTrovaF90
    std::string NFamiglia;          // lblNFamiglia's caption
    std::string Somma = "90";       // txtSomma
    std::string Distanza = "45";    // txtDistanza
    std::string Ritardo = "100";    // txtRitardo
    bool F90 = false;               // chkF90
    bool Isotopi = false;           // chkIsotopi
    bool IsotopiDistanza = false;   // chlIsotopiDistanza
    bool NumeriAmbiIsotopi = false; // chkNumeriAmbiIsotopi
    int Periodo = 0;                // optPeriodo 0..3
    std::string NumeroEstrazioni = "90";
    std::string Cicli = "5";
    bool ConsideraAttuale = false;  // chkConsideraAttuale
    std::string DataPicker;         // DTPicker1's date, "dd/MM/yyyy"
};

// What the grid shows: the drawn numbers, each number's delay at its exit, or its frequency
// over a period.
enum class TipoVista { Numeri = 0, Ritardi = 1, Frequenze = 2 };

struct StatoConsultazione {
    std::int32_t EstrazioneCorrente = 0;
    int RuotaSelezionata = 0;        // 0 all wheels, 1..11 one wheel over ten draws
    int SaltoEstrazioni = 10;
    TipoVista TipoVisualizzazione = TipoVista::Numeri;
    Consulta::CodiceAnalisi CodiceAnalisi = Nessuna;
    bool MostraRiepilogo = true;
    bool Ristretto = false;
    IndiciMese Mesi;
    std::array<std::int32_t, 10> EstrazioniMostrate{};
    StatoTrova Trova;
    std::int64_t InizioPeriodo = 0;   // may lie before record 1 when refused
    std::int64_t FinePeriodo = 0;
    double SortitaMedia = 0;
    IngressiConsultazione Ingressi;
};

// The twelve titles of the wheel buttons: "Tutte le ruote", "Bari" .. "Nazionale".
const std::array<std::string, 12>& TitoliRuote();

// The setting "Riepilogo" (read with the default "True"): true for "True" or "Vero" in any
// case, or a whole number other than 0; anything else is false.
bool LeggiRiepilogo(const std::string& testo);

} // namespace Consulta
