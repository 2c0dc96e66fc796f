#pragma once
// Entering and correcting draws by hand, for Lotto and SuperEnalotto alike: the
// proposal of the next draw, browsing, decoding a draw pasted as text, the checks
// and questions before a store, and the store itself through the open archives.
//
// The entry windows are thin views over a Scheda: they copy what the user typed into
// it, call one of its operations and show it again. The two games differ only in
// what a Gioco tells the Scheda (how many boxes, which boxes a record expects, how a
// record is read, built and written).
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Calendario.h"
#include "core/archive/Archivi.h"

namespace InserimentoEstrazioni {

// ---- messages
inline constexpr const char* MsgValoriIncongruenti =
    "Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !";
inline constexpr const char* MsgNumeroTra1e90 = "inserisci un numero tra 1 e 90 !";
inline constexpr const char* MsgManca1 = "Manca 1 numero. Memorizzi ugualmente ?";
inline constexpr const char* MsgMancano = "Mancano alcuni numeri. Memorizzi ugualmente ?";
inline constexpr const char* MsgUgualiRuota =
    "Ci sono numeri uguali su stessa ruota: correggere l'estrazione prima di memorizzarla !";
inline constexpr const char* MsgUguali = "Ci sono numeri uguali: correggere l'estrazione prima di memorizzarla !";
inline constexpr const char* MsgGiornoSettimana =
    "Errore durante la memorizzazione del giorno della settimana. Riprovare!";
inline constexpr const char* MsgSalvare = "Salvare i dati prima di chiudere?";
inline constexpr const char* TitoloConferma = "Conferma";
inline constexpr const char* TitoloErrore = "Errore";
inline constexpr const char* TitoloChiusura = "Input estrazioni";

// "L'estrazione del 13/01/2007 non è successiva all'ultima estrazione in archivio (13/01/2007): ..."
std::string MsgDataNonSuccessiva(const std::string& data, const std::string& ultima);
// A corrected draw must stay strictly between its neighbours.
std::string MsgDataFuoriOrdine(const std::string& data, const std::string& precedente, const std::string& successiva);
std::string MsgErroreScrittura(const std::string& file);

// ---- settings
// "Giorni estrazione" of section "Options", Sunday first (default "NNYNYNY").
std::string LeggiGiorniEstrazione();
// Allowed weekdays 1..7 (Sunday = 1; element 0 unused): a day is allowed when its
// character is exactly "Y"; when none is, Saturday alone.
std::array<bool, 8> GiorniAmmessi(const std::string& impostazione);

// The next draw after the one of `ultima`: the first allowed weekday after it, its
// weekday, and its number in the year (numeroAnnoUltima + 1 in the same year, else 1).
struct Proposta {
    Calendario::Data data;
    int giornoSettimana = 0;
    int numeroAnno = 0;
};
Proposta ProponiEstrazione(const Calendario::Data& ultima, int numeroAnnoUltima, const std::string& giorni);

// ---- the text of a box
// The number its leading digits spell, 0 when there are none (an empty box).
int ValoreCasella(const std::string& testo);

// ---- decoding a pasted text
// Runs of digits, in order, at most `massimo`; cifreMassime > 0 cuts a run after that
// many digits (the next digit starts a new run).
std::vector<std::string> RunDiCifre(const std::string& testo, int massimo, int cifreMassime);

// ---- the two games
class Gioco {
public:
    virtual ~Gioco() = default;

    virtual int NumeroCaselle() const = 0;       // boxes on the window
    virtual int CifreMassimeIncolla() const = 0; // 0: runs of any length
    virtual std::int32_t Numero() const = 0;     // records in the archive
    virtual std::string Identita() const = 0;    // the archive file (a new archive: fresh fields)
    // The name of the file whose write failed in the last store (the draws' file when
    // unknown): the year index has its own.
    virtual std::string FileNonScritto() const = 0;

    // Record n (1..Numero()).
    virtual std::optional<Calendario::Data> DataRecord(std::int32_t n) const = 0;
    virtual int NumeroAnnoRecord(std::int32_t n) const = 0;
    virtual char GiornoSettimanaRecord(std::int32_t n) const = 0;
    virtual std::vector<int> NumeriRecord(std::int32_t n) const = 0;   // NumeroCaselle() values

    // Year of the last line of the year index (Lotto) or of the last draw (SuperEnalotto).
    virtual int UltimoAnno() const = 0;
    // Boxes expected (and open for editing) for a draw stored as record n.
    virtual int CaselleAttese(std::int32_t n) const = 0;
    // Groups of boxes (first, last; 1-based) that must not repeat a number, and the refusal.
    virtual std::vector<std::pair<int, int>> GruppiSenzaRipetizioni(int attese) const = 0;
    virtual const char* MsgRipetizioni() const = 0;

    // Builds the record and stores it: appended when nuova, else written over record n.
    struct DatiRecord {
        std::vector<int> numeri;   // NumeroCaselle() values, 0 = no number
        Calendario::Data data;
        int numeroAnno = 0;
        int giornoSettimana = 0;   // 1..7
        int giornoMostrato = 0;    // 1..7
    };
    virtual Archivi::Esito Scrivi(bool nuova, std::int32_t n, const DatiRecord& d) = 0;
};

// The name of the file whose write failed (`percorso`), else `altrimenti`.
std::string NomeFileNonScritto(const std::filesystem::path& percorso, const char* altrimenti);

// What both games read the same way from their open archive: `G::Archivio()` gives it,
// `G::NomeFile` names its draws' file.
template <class G>
class GiocoSuArchivio : public Gioco {
public:
    std::int32_t Numero() const override { return G::Archivio().Numero(); }
    std::string FileNonScritto() const override
    {
        return NomeFileNonScritto(G::Archivio().FileNonScritto(), G::NomeFile);
    }
    std::optional<Calendario::Data> DataRecord(std::int32_t n) const override
    {
        if (n < 1 || n > Numero()) return std::nullopt;
        return G::Archivio().Leggi(n).DataCalendario();
    }
    int NumeroAnnoRecord(std::int32_t n) const override { return G::Archivio().Leggi(n).NumeroAnno; }
    char GiornoSettimanaRecord(std::int32_t n) const override { return G::Archivio().Leggi(n).GiornoSettimana; }
};

class GiocoLotto final : public GiocoSuArchivio<GiocoLotto> {
public:
    static Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }
    static constexpr const char* NomeFile = Archivi::FileEstrazioni;

    int NumeroCaselle() const override { return Archivi::NumeriPerEstrazione; }
    int CifreMassimeIncolla() const override { return 0; }
    std::string Identita() const override;
    std::vector<int> NumeriRecord(std::int32_t n) const override;
    int UltimoAnno() const override;
    int CaselleAttese(std::int32_t n) const override;
    std::vector<std::pair<int, int>> GruppiSenzaRipetizioni(int attese) const override;
    const char* MsgRipetizioni() const override { return MsgUgualiRuota; }
    Archivi::Esito Scrivi(bool nuova, std::int32_t n, const DatiRecord& d) override;

    // The record as it would be written (also for tests).
    static Archivi::RecordEstrazione CreaRecord(const DatiRecord& d);
};

class GiocoSuperEnalotto final : public GiocoSuArchivio<GiocoSuperEnalotto> {
public:
    static Archivi::ArchivioSuperEnalotto& Archivio() { return Archivi::ArchivioSuper(); }
    static constexpr const char* NomeFile = Archivi::FileSuperEnalotto;

    static constexpr int Caselle = 8;   // six numbers, Jolly, Superstar
    int NumeroCaselle() const override { return Caselle; }
    int CifreMassimeIncolla() const override { return 2; }
    std::string Identita() const override;
    std::vector<int> NumeriRecord(std::int32_t n) const override;
    int UltimoAnno() const override;
    int CaselleAttese(std::int32_t) const override { return Caselle; }
    std::vector<std::pair<int, int>> GruppiSenzaRipetizioni(int) const override { return {{1, 7}}; }
    const char* MsgRipetizioni() const override { return MsgUguali; }
    Archivi::Esito Scrivi(bool nuova, std::int32_t n, const DatiRecord& d) override;

    // The record as it would be written over `base` (zero for a new draw).
    static Archivi::RecordSuperEnalotto CreaRecord(const DatiRecord& d, Archivi::RecordSuperEnalotto base = {});
};

// ---- the entry form
enum class Modo { Consulta, Nuova, Correzione };

struct EsitoMemorizza {
    bool completata = false;
    int casella = 0;   // box to put the focus in after a refusal (1-based), 0 none
};

class Scheda {
public:
    explicit Scheda(std::unique_ptr<Gioco> gioco);

    Gioco& Archivio() { return *gioco_; }
    const Gioco& Archivio() const { return *gioco_; }

    // Fields kept for the whole run (they outlive the window).
    std::int32_t EstrazioneCorrente = 0;
    bool SliderImpostato = false;
    int UltimoAnno = 0;
    int GiornoProposto = 0;
    int GiornoMostrato = 0;

    // What the window shows; the window copies Caselle and TestoIncollato back before
    // every operation.
    Modo modo = Modo::Consulta;
    std::vector<std::string> Caselle;      // box i+1
    Calendario::Data DataMostrata{};
    int NumeroAnno = 0;                    // lblNumeroAnnoEstraz
    std::string AnnoEtichetta;             // lblAnnoEstrazione: " / yyyy"
    std::string TestoIncollato;            // Text1
    int CaselleAperte = 0;                 // boxes 1..CaselleAperte open for editing (edit modes)

    std::string GiornoEtichetta() const;   // full weekday name of the date shown
    std::string NumeroAnnoTesto() const { return std::to_string(NumeroAnno); }

    // The window (re)loads: fields kept unless the archive is another one; browse mode.
    void Carica();
    // Count and range: the first time the current draw is the last stored one.
    void ImpostaSlider();
    // Shows record EstrazioneCorrente.
    void MostraEstrazione();
    // Slider moved to record n.
    void VaiA(std::int32_t n);

    // New-draw mode with the proposal; false when the last draw has no readable date.
    bool Nuova(const std::string& giorniEstrazione);
    void Correggi();
    // Decodes TestoIncollato into the boxes (message on a value outside 1..90).
    void Inserisci();
    void Cancella();
    EsitoMemorizza Memorizza();
    void Precedente();
    void Successiva();

    // Closing should ask to store: an edit mode with at least one non-zero box.
    bool DatiNonSalvati() const;

private:
    std::optional<Calendario::Data> Data(std::int32_t n) const;
    int Mancanti(int attese) const;
    bool ControllaData(bool nuova, std::int32_t n);

    std::unique_ptr<Gioco> gioco_;
    std::string identita_;
};

// The two forms of the run.
Scheda& SchedaLotto();
Scheda& SchedaSuperEnalotto();

} // namespace InserimentoEstrazioni
