#pragma once
// What a builder session knows: the tables loaded with the window (monthly indexes, terzine,
// reversible numbers, position names), the last search that ran (its validated options and
// the draws of its period), the options of the command being given (read once, the colpi as
// a number), the period, end date and wheels that the verification and the commands after
// it work on, whether the forecast verified last is in play, and the delay statistics of the
// last forecasts. The window owns one session and fills it; verification, forecasts,
// coverage, capogioco, lunghetta and the result windows read it, never the controls of
// another window nor the settings file.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/Fuori90.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/Previsioni.h"
#include "core/builder/Terzine.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/results/Intestazione.h"

namespace Costruttore {

// The options as a command reads them: taken from the window once, when the command is
// given, with the colpi read as a number.
struct OpzioniComando {
    OpzioniCostruttore Opzioni;                 // as the user set them
    int Colpi = 0;                              // Opzioni.Colpi by NumeroDaCasella (0: none)
    std::array<bool, 6> PosizioniVincenti{};    // chkPosizioneA ticked (0 = any of 1..5)
    StatoIntestazione Intestazione;             // the options as the heading of a run read them
};

struct SessioneCostruttore {
    // ---- tables of the whole archive, loaded with the window
    IndiciMensili IndiciMese;               // monthly index of every draw 1..N, last of its month
    TabellaTerzine Terzine{};
    std::array<std::int16_t, 91> Vertibili{};
    std::array<std::string, 56> DescrizioniPosizioni;   // 1..55

    // ---- the last search
    ParametriRicerca Parametri;             // its options as validation left them
    EstrazioniCaricate Estrazioni;          // the draws of the period loaded last

    // ---- the period and the search wheels the commands after a search work on: a search sets
    // them from its options, a verification sets the period from the pickers as it looks them
    // up. The play wheels have one home, Parametri.RuoteGioco: a search sets them, and a
    // verification or a capogioco sets them again from the tiles.
    std::int32_t InizioPeriodo = 0;
    std::int32_t FinePeriodo = 0;
    std::array<bool, 12> RuoteRicerca{};    // 1..11

    // ---- the options of the command being given: the window reads them as the command
    // starts (LeggiOpzioni), the panels read them here
    OpzioniComando Comando;

    // ---- the end date of the search period ("dd/MM/yyyy", shown in txtDataFine): the date
    // of the end picker, set again by a search that gets to its end and by the paired
    // numbers (the draw they counted from); the summary's reference draw is its draw
    std::string DataFine;

    // ---- the forecast of the verification shown last is in play (lblCapo shows it in the
    // colour of a case in play)
    bool PrevisioneInGioco = false;

    // ---- the options of the last run as the reports' heading reads them (taken when it starts):
    // the search's for the algorithms found, the verification's for its cases and capogioco
    StatoIntestazione Intestazione;
    StatoIntestazione IntestazioneVerifica;

    // ---- the delay statistics of the play wheels over the period (the forecasts' columns)
    StatisticheRitardi Statistiche;

    // ---- the tables of the whole archive, loaded when the window opens (the monthly indexes
    // again when the archive changes), and the draws of a period
    void CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio) { IndiciMese = Costruttore::CalcolaIndiceMese(archivio); }
    void CaricaVertibili() { Vertibili = TabellaVertibili; }
    void PreparaDescrizioniPosizioni() { Costruttore::PreparaDescrizioniPosizioni(DescrizioniPosizioni); }
    void CaricaEstrazioni(const Archivi::ArchivioLotto& archivio, std::int32_t inizio, std::int32_t fine)
    {
        Estrazioni = Costruttore::CaricaEstrazioni(archivio, inizio, fine);
    }

    // A command is given with these options.
    void LeggiOpzioni(OpzioniCostruttore opzioni, const std::array<bool, 6>& posizioniVincenti,
                      StatoIntestazione intestazione)
    {
        Comando.Colpi = NumeroDaCasella(opzioni.Colpi);
        Comando.Opzioni = std::move(opzioni);
        Comando.PosizioniVincenti = posizioniVincenti;
        Comando.Intestazione = std::move(intestazione);
    }
    // A search starts: the wheels of the previous one no longer hold.
    void DimenticaRuote()
    {
        RuoteRicerca.fill(false);
        Parametri.RuoteGioco.fill(false);
    }
    // A search runs with these options: they become the session's period and wheels.
    void Avvia(const ParametriRicerca& p)
    {
        Parametri = p;
        InizioPeriodo = p.InizioPeriodo;
        FinePeriodo = p.FinePeriodo;
        RuoteRicerca = p.RuoteRicerca;
    }
    // The forecasts are asked for: the play wheels ticked in caselle (0 = the ten regional
    // wheels) join the session's, and the delay statistics are taken over them and the
    // period; nothing is taken when no wheel is ticked.
    void CalcolaStatistiche(const Archivi::ArchivioLotto& archivio, const std::array<bool, 12>& caselle)
    {
        if (RuoteStatistiche(caselle, Parametri.RuoteGioco) == 0) return;
        Statistiche = CalcolaRitardiFrequenze(archivio, Parametri.RuoteGioco, InizioPeriodo, FinePeriodo);
    }
    // What an engine works on: the last search's options over the session's tables and draws.
    ContestoRicerca Contesto() const
    {
        ContestoRicerca c;
        c.Parametri = &Parametri;
        c.Estrazioni = &Estrazioni;
        c.Indici = &IndiciMese;
        c.Terzine = &Terzine;
        return c;
    }
};

} // namespace Costruttore
