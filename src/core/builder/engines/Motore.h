#pragma once
// What every builder search shares: the validated run (ParametriRicerca) built from the
// window's options, the draws it works on (ContestoRicerca), the value it returns
// (RisultatoRicerca), and the routines of the run frame: the spia test of a draw, the
// occurrence row, the cut-off bands, the ranking of the candidates and their transfer
// to the result list, the end label. An engine never touches a widget: the window
// validates, loads, runs the engine inside its search run and renders the result.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/Parallelo.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/RigheCostruttore.h"
#include "core/builder/Terzine.h"

namespace Costruttore {

// The run as validation left it. Wheels and positions are indexed from 1.
struct ParametriRicerca {
    Costruttore::TipoRicerca TipoRicerca = Costruttore::TipoRicerca::Ambate;
    Costruttore::TipoSpia TipoSpia = Costruttore::TipoSpia::Numero;
    bool TuttiINumeri = false;               // every spia value in turn
    bool SoloIndiceMensile = false;          // every draw of the monthly index is an occurrence
    std::array<bool, 6> PosizioniScelte{};   // 1..5: positions at which a spia number counts
    std::string Maschera;                    // "11111" .. ; empty for a sum or a difference spia
    int SpiaDa = 1, SpiaA = 1;               // the range of spia values
    int Colpi = 0;
    bool PerSortite = false;                 // the period is the last Sortite occurrences
    std::int32_t Sortite = 0;
    std::int32_t InizioPeriodo = 0, FinePeriodo = 0;   // records, FinePeriodo already moved back
    std::string DataDa, DataA;               // the draws the pickers move onto ("" = not looked up)
    std::array<bool, 12> RuoteRicerca{};
    std::array<bool, 12> RuoteGioco{};
    int IndiceMensileScelto = 0;             // 0 last of the month, 1..21, 22 every index
    std::array<bool, 6> PosizioniValidita{}; // 1..5: positions at which a forecast counts
    bool SoloPosizionale = false;            // "Solo posizione sul q.e."
    bool CopertureAbilitate = true;          // cmdCoperturaTotale(0..2)
    std::string TestoSortite;                // the heading of lblSortite, the count follows
    // The ambo spia: AmboA < AmboB for "Ambo fisso" (0 and 0 with every ambo in turn, TuttiINumeri);
    // AmboScambiato: typed high-low, the boxes are rewritten with AmboA and AmboB.
    int AmboA = 0, AmboB = 0;
    bool AmboScambiato = false;
    // The Codici search: the prize level played (2 ambi, 3 terni) and the operations ticked ("+", "-", "x").
    int Sorte = 2;
    std::array<bool, 3> Operazioni{};
    bool SoloUltimaDelMese() const { return IndiceMensileScelto == 0; }
};

// A refused run: the message, its icon (Messaggi constants, 0 for none) and the control
// that takes the focus ("" = unchanged). Azzerati: the results were cleared before it.
struct RifiutoRicerca {
    std::string Messaggio;
    int Icona = 0;
    std::string Fuoco;
    bool Azzerati = false;
};

struct EsitoValidazione {
    bool Valida = false;
    // Filled as far as validation went: the pickers move onto DataDa / DataA when set.
    ParametriRicerca Parametri;
    // A date refused by the lookup, which showed its own message: no message here.
    bool DataRifiutata = false;
    RifiutoRicerca Rifiuto;
    // Validation came as far as the spia's range: the three coverage buttons follow
    // Parametri.CopertureAbilitate, also when a later step refuses.
    bool CopertureDecise = false;

    // Validation stops here with refusal r: the result so far, refused.
    EsitoValidazione Rifiuta(RifiutoRicerca r)
    {
        Rifiuto = std::move(r);
        return *this;
    }
};

inline constexpr const char* MsgPosizioneEstrattiva = "Scegliere almeno una posizione estrattiva !";
inline constexpr const char* MsgPosizioneValidita = "Scegliere almeno una posizione validità algoritmo !";
inline constexpr const char* MsgColpi = "Inserire il n. di colpi di gioco !";
inline constexpr const char* MsgPeriodo =
    "Data finale minore della data iniziale oppure n. di estrazioni insufficienti!";
inline constexpr const char* MsgRuotaRicerca = "Scegliere almeno una ruota di ricerca !";
inline constexpr const char* MsgSortite = "Inserire il n. di sortite da ricercare!";
inline constexpr const char* MsgDifferenza = "Differenza non permessa.";
inline constexpr const char* MsgElaborazioneParziale = "Elaborazione parziale";
inline constexpr const char* TestoNessunaPrevisione = "Nessuna previsione in corso";
inline constexpr int ColorePrevisione = 128;   // dark red: a forecast still in play

// Validates the options in the searches' order: positions, period (through the date
// lookup, which shows its own message), validity positions when asked (the ambata
// searches), colpi, end moved back, wheels, spia value, sortite, difference 90.
EsitoValidazione ValidaRicerca(const OpzioniCostruttore& opzioni, bool conPosizioniValidita);

// The wheels a search reads (1..11) from the boxes of the options: box 0 stands for the ten
// regional wheels; in "Solo indice mensile" Bari alone is searched, so each draw is looked at once.
void RuoteDellaRicerca(const OpzioniCostruttore& opzioni, std::array<bool, 12>& ricerca,
                       std::array<bool, 12>& gioco);

// ---- the searches with an ambo spia
inline constexpr const char* MsgDuePosizioni = "Scegliere almeno due posizioni estrattive !";
inline constexpr const char* MsgAmboErrato = "Ambo errato!";

// How a search with an ambo spia validates. The defaults are the Ambi search's order:
// positions, period, colpi, end moved back, wheels, results cleared, sortite, the ambo
// (refused with MsgAmbo, focus on txtAmbo_1). The Ambata search sets its own message and
// differences, e.g.
//     RegoleAmboSpia r;
//     r.PosizioniValidita = true;          // asked after the period
//     r.AmboPrimaDiAzzerare = true;        // the ambo refused before the results are cleared
//     r.FuocoSulSecondo = true;            // a second number out of range: focus on txtAmbo_2
//     r.SortiteConSegno = true;            // "Sortite dell'ambo  1- 90 ..."
//     r.MsgAmbo = "Inserire correttamente l'ambo spia !";
//     const auto e = ValidaRicercaAmboSpia(opzioni, r);
struct RegoleAmboSpia {
    bool PosizioniValidita = false;
    bool AmboPrimaDiAzzerare = false;
    bool FuocoSulSecondo = false;
    bool SortiteConSegno = false;
    std::string MsgAmbo = MsgAmboErrato;
};

// Validates a search with an ambo spia. The positions come from optPosizioniAmbi and
// chkPosizione_6..10 (at least two); "Tutti gli ambi" sets TuttiINumeri and leaves the
// coverage buttons disabled. A fixed ambo typed high-low comes back swapped (AmboScambiato).
// TestoSortite is the heading of lblSortite for a fixed ambo.
EsitoValidazione ValidaRicercaAmboSpia(const OpzioniCostruttore& opzioni, const RegoleAmboSpia& regole = {});

// A number typed in a box: leading blanks skipped, digits up to the first other
// character, none read as 0. Above `massimo` it is no number (nullopt).
std::optional<std::int64_t> LeggiIntero(const std::string& testo, std::int64_t massimo);

// What an engine works on: the run, the draws loaded for its period, the monthly
// indexes of the archive, the terzine table.
struct ContestoRicerca {
    const ParametriRicerca* Parametri = nullptr;
    const EstrazioniCaricate* Estrazioni = nullptr;
    const IndiciMensili* Indici = nullptr;
    const TabellaTerzine* Terzine = nullptr;
    // How often the engine calls its Avanzamento (0: at every draw, for tests).
    std::chrono::nanoseconds IntervalloAvanzamento = Cadenza::Intervallo;
    // Shows the text of a stage in the progress window (FaseAnalisi, FaseOrdinamento); may be empty.
    std::function<void(const std::string&)> Fase;
    // The threads over which a search spreads its independent units (0: every core; 1: the
    // calling thread alone). The Avanzamento and Fase are called from the calling thread only.
    unsigned Thread = 0;
};

struct RisultatoRicerca {
    std::vector<RigaUscita> Uscite;                 // lstVListaUscite, in record order
    std::vector<RisultatoAlgoritmo> Risultati;      // ListViewOrdin2, best first
    std::vector<RisultatoAlgoritmo> Parcheggiati;   // ListViewOrdin3
    std::optional<std::string> Sortite;             // lblSortite; nullopt = left as it is
    std::optional<std::string> Previsioni;          // lblPrevisioni; nullopt = left as it is
    int ColorePrevisioni = 0;
    bool Interrotto = false;                        // the user stopped the run
    bool Parziale = false;                          // "Elaborazione parziale" is shown
};

// ---- the frame's routines

// Every spia value of the run in turn, on the run's threads (Parallelo::PerOgniInOrdine):
// valuta(v, segnale) scans and scores the value v and returns whether it finished. The stage
// shows the value in hand of how many (FaseAnalisi), the progress runs over `unita` units
// per value, as the valuations count them. Returns how many values from the first the merge
// takes: every one, or after a stop those finished before the value in hand.
std::size_t ValoriInParallelo(const ContestoRicerca& c, const Avanzamento& avanzamento, std::int64_t unita,
                              const std::function<bool(int, Parallelo::Segnale&)>& valuta);

// The progress window's text while a spia value is scored, and while its candidates are listed.
std::string FaseAnalisi(int v);
// With every value in turn: the value in hand (the first not finished) of how many,
// "Analisi algoritmi: numero 25 di 90".
std::string FaseAnalisi(int v, int valori);
std::string FaseOrdinamento(int v);
// Calls the context's Fase, when it has one.
void AnnunciaFase(const ContestoRicerca& c, const std::string& testo);

// Whether the scan looks at record d: it passes the user's restrictions and has the
// monthly index of the run (IndiciMensili.h).
bool EstrazioneDaEsaminare(const ContestoRicerca& c, std::int32_t d);

// The spia test of one wheel of a draw (five numbers, position 1 first) for the value v.
// Returns whether it matches; posizione takes the spia position of a number spia.
bool SpiaSullaRuota(const ParametriRicerca& p, const std::uint8_t* cinque, int v, int& posizione);

// The occurrence row of record d on wheel w.
RigaUscita RigaOccorrenza(const ContestoRicerca& c, std::int32_t d, int ruota, int valore, int posizione);

// The cut-off of the band rule for an occurrence count (monthly index "Tutti"); above
// 10,000 occurrences the previous cut-off stays.
int TaglioPerFasce(std::int32_t occorrenze, int precedente);

// One candidate of the work list of a spia value.
struct VoceLavoro {
    std::int32_t Presenze = 0;
    std::int64_t Quantita = 0;
    std::string Descrizione;
    std::string Codice;
};

// "Pres./Quantità": both counts right-aligned in five characters (never cut).
std::string ChiaveOrdinamento(std::int32_t presenze, std::int64_t quantita);
// "% Pres.": 100 x presenze / occurrences as "00.0", right-aligned in five, then " %".
std::string PercentualePresenze(std::int32_t presenze, std::int32_t occorrenze);
// The result item of a work item.
RisultatoAlgoritmo VoceRisultato(const VoceLavoro& v, std::int32_t occorrenze, int valore, bool soloIndiceMensile);
// Orders the work list best first: presenze, then quantità, ties in the order given.
void OrdinaLavoro(std::vector<VoceLavoro>& voci);
// The transfer of an ordered work list: at most 15 items, best first; with soloPari only
// those tied with the first.
std::vector<RisultatoAlgoritmo> TrasferisciLavoro(const std::vector<VoceLavoro>& voci, std::int32_t occorrenze,
                                                  int valore, bool soloIndiceMensile, bool soloPari);
// Adds items to the result list keeping it ordered by presenze and quantità, best first;
// an added item goes after those equal to it.
void InserisciRisultati(std::vector<RisultatoAlgoritmo>& lista, std::vector<RisultatoAlgoritmo> nuovi);

// The occurrence rows in record order, those of one record in the order given (each row
// moved once: a run over every value may hold a hundred thousand of them).
void OrdinaPerRecord(std::vector<RigaUscita>& righe);

// lblPrevisioni after a run, from the newest occurrence: nothing without occurrences.
void Previsione(RisultatoRicerca& r, std::int32_t numeroEstrazioni, int colpi);
// The same when the caller knows the newest record among the rows (0 for none).
void Previsione(RisultatoRicerca& r, std::int32_t numeroEstrazioni, int colpi, std::int32_t ultima);

// The plain description of every position index 1..55, "3' su CA" for index 8 (item 0 unused).
void PreparaDescrizioniPosizioni(std::array<std::string, 56>& DescrizioniPosizioni);

// ---- the engines (each in its own file as it lands); they plug into the frame above.
RisultatoRicerca CercaAlgoritmiAmbi(const ContestoRicerca& c, const Avanzamento& avanzamento);
RisultatoRicerca CercaAlgoritmiTerzine(const ContestoRicerca& c, const Avanzamento& avanzamento);
RisultatoRicerca CercaAlgoritmiCodici(const ContestoRicerca& c, const Avanzamento& avanzamento);
RisultatoRicerca CercaAlgoritmiAmbateAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento);

} // namespace Costruttore
