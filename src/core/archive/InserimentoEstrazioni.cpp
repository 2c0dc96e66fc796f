/*
 * Drives the draw-entry form for Lotto and SuperEnalotto. A Scheda holds the shown boxes, the date
 * and its mode (Consulta, Nuova, Correzione), and reaches its archive only through a Gioco.
 * GiocoLotto and GiocoSuperEnalotto build the records and write them. The expected order is:
 * Carica positions the slider and shows a draw, Nuova or Correggi opens the boxes, and Memorizza
 * checks values, gaps, repeats, weekday and date order before writing and returning to Consulta.
 * ProponiEstrazione picks the next date from the weekday setting.
 */
#include "core/archive/InserimentoEstrazioni.h"

#include "core/base/Formato.h"

#include <algorithm>
#include <filesystem>

#include "core/base/ModGestioneIni.h"
#include "core/base/Messaggi.h"

namespace InserimentoEstrazioni {

using namespace Messaggi;

namespace {
// Used by CaselleAttese when PrimaEstrazioneRuota[11] holds no record, that is, a value below 1.
constexpr int PrimoNazionalePredefinito = 7441;
constexpr const char* MsgDataUltimaNonValida =
    "La data dell'ultima estrazione in archivio non è valida: impossibile proporre la prossima estrazione !";

std::string Anno(const Calendario::Data& d) { return std::to_string(d.anno); }

} // namespace

// ---------------------------------------------------------------- messages

std::string MsgDataNonSuccessiva(const std::string& data, const std::string& ultima)
{
    return "L'estrazione del " + data + " non è successiva all'ultima estrazione in archivio (" + ultima +
           "): l'estrazione non è stata memorizzata.";
}

// Either neighbour may be empty. The " e" joining them appears only when both are present.
std::string MsgDataFuoriOrdine(const std::string& data, const std::string& precedente, const std::string& successiva)
{
    std::string t = "La data " + data + " deve cadere";
    if (!precedente.empty()) t += " dopo l'estrazione del " + precedente;
    if (!precedente.empty() && !successiva.empty()) t += " e";
    if (!successiva.empty()) t += " prima dell'estrazione del " + successiva;
    return t + ": l'estrazione non è stata memorizzata.";
}

std::string MsgErroreScrittura(const std::string& file)
{
    return "Errore durante la scrittura dell'archivio " + file +
           ": l'estrazione non è stata memorizzata e l'archivio è rimasto com'era.";
}

// ---------------------------------------------------------------- settings and proposal

std::string LeggiGiorniEstrazione() { return ModGestioneIni::Leggi("Options", "Giorni estrazione", "NNYNYNY"); }

// Character i - 1 of the setting enables weekday i (1..7), and index 0 stays unused. A short
// setting leaves the later days off. The default "NNYNYNY" enables days 3, 5 and 7. Forcing day 7
// when none is set keeps the loop in ProponiEstrazione from running forever.
std::array<bool, 8> GiorniAmmessi(const std::string& impostazione)
{
    std::array<bool, 8> ammessi{};
    bool almenoUno = false;
    for (int i = 1; i <= 7; ++i) {
        ammessi[static_cast<std::size_t>(i)] =
            i <= static_cast<int>(impostazione.size()) && impostazione[static_cast<std::size_t>(i - 1)] == 'Y';
        almenoUno = almenoUno || ammessi[static_cast<std::size_t>(i)];
    }
    if (!almenoUno) ammessi[7] = true;
    return ammessi;
}

// Starts the day after the last draw and steps forward to the first allowed weekday. With the
// default days, a last draw on day 3 gives day 5. The year number restarts at 1 when the proposed
// date falls in a new year.
Proposta ProponiEstrazione(const Calendario::Data& ultima, int numeroAnnoUltima, const std::string& giorni)
{
    const auto ammessi = GiorniAmmessi(giorni);
    Calendario::Data d = ultima.Aggiungi(1);
    while (!ammessi[static_cast<std::size_t>(d.GiornoSettimana())]) d = d.Aggiungi(1);
    Proposta p;
    p.data = d;
    p.giornoSettimana = d.GiornoSettimana();
    p.numeroAnno = d.anno == ultima.anno ? numeroAnnoUltima + 1 : 1;
    return p;
}

// ---------------------------------------------------------------- texts

int ValoreCasella(const std::string& testo)
{
    // Only leading digits count, so "", "-" and " 5" give 0 and "12a" gives 12. The cap keeps an
    // over-long run from overflowing while it still compares above 90.
    long v = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 1000000) return 1000000;   // a long run of digits is just "too big"
    }
    return static_cast<int>(v);
}

// Any non-digit ends a run. With cifreMassime above 0, a run is also cut every cifreMassime
// digits, so "0512" with 2 gives "05" and "12". At most massimo runs are kept.
std::vector<std::string> RunDiCifre(const std::string& testo, int massimo, int cifreMassime)
{
    std::vector<std::string> run;
    std::string corrente;
    for (char c : testo) {
        if (static_cast<int>(run.size()) >= massimo) break;
        if (c >= '0' && c <= '9') {
            corrente += c;
            if (cifreMassime > 0 && static_cast<int>(corrente.size()) >= cifreMassime) {
                run.push_back(corrente);
                corrente.clear();
            }
        } else if (!corrente.empty()) {
            run.push_back(corrente);
            corrente.clear();
        }
    }
    if (!corrente.empty() && static_cast<int>(run.size()) < massimo) run.push_back(corrente);
    return run;
}

// ---------------------------------------------------------------- the two games

std::string NomeFileNonScritto(const std::filesystem::path& percorso, const char* altrimenti)
{
    // The fallback name is used when no write failed and the path is empty.
    return percorso.empty() ? std::string(altrimenti) : percorso.filename().string();
}

// ---------------------------------------------------------------- Lotto

std::string GiocoLotto::Identita() const { return Archivio().Estrazioni().Percorso().string(); }

std::vector<int> GiocoLotto::NumeriRecord(std::int32_t n) const
{
    const auto& r = Archivio().Leggi(n);
    return std::vector<int>(r.Ruote.begin(), r.Ruote.end());
}

// Uses the year of the last year-index entry, falling back to the date of the last draw. It gives
// 0 when neither can be read.
int GiocoLotto::UltimoAnno() const
{
    const auto& anni = Archivio().Anni();
    if (anni.Numero() > 0) return anni.Leggi(anni.Numero()).AnnoNumero();
    const auto d = DataRecord(Numero());
    return d ? d->anno : 0;
}

int GiocoLotto::CaselleAttese(std::int32_t n) const
{
    // Draws from record primo onward expect all NumeriPerEstrazione boxes; earlier draws expect
    // NumeriPerRuota fewer.
    std::int32_t primo = Archivi::PrimaEstrazioneRuota[11];
    if (primo < 1) primo = PrimoNazionalePredefinito;
    return n >= primo ? Archivi::NumeriPerEstrazione : Archivi::NumeriPerEstrazione - Archivi::NumeriPerRuota;
}

std::vector<std::pair<int, int>> GiocoLotto::GruppiSenzaRipetizioni(int attese) const
{
    std::vector<std::pair<int, int>> g;
    // Groups are runs of NumeriPerRuota consecutive 1-based boxes. A trailing group shorter than
    // that is left out.
    for (int primo = 1; primo + Archivi::NumeriPerRuota - 1 <= attese; primo += Archivi::NumeriPerRuota)
        g.emplace_back(primo, primo + Archivi::NumeriPerRuota - 1);
    return g;
}

// Each weekday is stored as a digit character. Numbers beyond the size of Ruotethe are dropped,
// and every value is narrowed to a byte.
Archivi::RecordEstrazione GiocoLotto::CreaRecord(const DatiRecord& d)
{
    Archivi::RecordEstrazione r;
    r.GiornoSettimana = static_cast<char>('0' + d.giornoSettimana);
    r.GiornoSettimanaMostrato = static_cast<char>('0' + d.giornoMostrato);
    r.NumeroAnno = static_cast<std::uint8_t>(d.numeroAnno);
    r.ImpostaData(d.data);
    for (std::size_t i = 0; i < r.Ruote.size() && i < d.numeri.size(); ++i)
        r.Ruote[i] = static_cast<std::uint8_t>(d.numeri[i]);
    return r;
}

Archivi::Esito GiocoLotto::Scrivi(bool nuova, std::int32_t n, const DatiRecord& d)
{
    auto& a = Archivio();
    const auto r = CreaRecord(d);
    return nuova ? a.Aggiungi(r) : a.Correggi(n, r);
}

// ---------------------------------------------------------------- SuperEnalotto

std::string GiocoSuperEnalotto::Identita() const { return Archivio().File().Percorso().string(); }

std::vector<int> GiocoSuperEnalotto::NumeriRecord(std::int32_t n) const
{
    // The record's own bytes: a draw with a number missing still shows its Jolly and
    // Superstar, so that correcting it cannot lose them.
    const auto& r = Archivio().Leggi(n);
    std::vector<int> v(r.Numeri.begin(), r.Numeri.end());
    v.push_back(r.Jolly);
    v.push_back(r.Superstar);
    return v;
}

int GiocoSuperEnalotto::UltimoAnno() const
{
    const auto d = DataRecord(Numero());
    return d ? d->anno : 0;
}

// r is the starting record, so for a correction any stored field not set here is kept. Numbers
// missing from d are written as 0.
Archivi::RecordSuperEnalotto GiocoSuperEnalotto::CreaRecord(const DatiRecord& d, Archivi::RecordSuperEnalotto r)
{
    auto numero = [&](std::size_t i) { return static_cast<std::uint8_t>(i < d.numeri.size() ? d.numeri[i] : 0); };
    for (std::size_t i = 0; i < 6; ++i) r.Numeri[i] = numero(i);
    r.Jolly = numero(6);
    r.Superstar = numero(7);
    r.ImpostaData(d.data);
    r.NumeroAnno = static_cast<std::uint8_t>(d.numeroAnno);
    r.GiornoSettimana = static_cast<char>('0' + d.giornoSettimana);
    r.GiornoSettimanaMostrato = static_cast<char>('0' + d.giornoMostrato);
    return r;
}

Archivi::Esito GiocoSuperEnalotto::Scrivi(bool nuova, std::int32_t n, const DatiRecord& d)
{
    auto& a = Archivio();
    if (nuova) return a.Aggiungi(CreaRecord(d));
    // This check must come before Leggi, which requires n to lie within 1..Numero().
    if (n < 1 || n > a.Numero()) return Archivi::Esito::NumeroNonValido;
    return a.Correggi(n, CreaRecord(d, a.Leggi(n)));
}

// ---------------------------------------------------------------- the form

Scheda::Scheda(std::unique_ptr<Gioco> gioco) : gioco_(std::move(gioco))
{
    Caselle.assign(static_cast<std::size_t>(gioco_->NumeroCaselle()), std::string());
}

std::string Scheda::GiornoEtichetta() const
{
    return DataMostrata.Valida() ? Calendario::NomeGiorno(DataMostrata.GiornoSettimana()) : std::string();
}

std::optional<Calendario::Data> Scheda::Data(std::int32_t n) const { return gioco_->DataRecord(n); }

void Scheda::Carica()
{
    // The fields live as long as the run; another archive (opened again, or by a
    // test) starts them afresh.
    if (identita_ != gioco_->Identita()) {
        identita_ = gioco_->Identita();
        EstrazioneCorrente = 0;
        SliderImpostato = false;
        UltimoAnno = GiornoProposto = GiornoMostrato = 0;
    }
    modo = Modo::Consulta;
    CaselleAperte = 0;
    Caselle.assign(static_cast<std::size_t>(gioco_->NumeroCaselle()), std::string());
    TestoIncollato.clear();
    ImpostaSlider();
    MostraEstrazione();
}

void Scheda::ImpostaSlider()
{
    const std::int32_t numero = gioco_->Numero();
    // On the first call the slider goes to the last draw; later calls keep the position and clamp
    // it to the current count. On an empty archive the range is 0..0.
    if (!SliderImpostato) EstrazioneCorrente = numero;
    EstrazioneCorrente = std::clamp(EstrazioneCorrente, std::min<std::int32_t>(1, numero), numero);
    UltimoAnno = gioco_->UltimoAnno();
    SliderImpostato = true;
}

void Scheda::MostraEstrazione()
{
    const std::int32_t n = EstrazioneCorrente;
    if (n < 1 || n > gioco_->Numero()) return;
    const auto numeri = gioco_->NumeriRecord(n);
    // Boxes beyond the record's numbers show "0".
    for (std::size_t i = 0; i < Caselle.size(); ++i) Caselle[i] = std::to_string(i < numeri.size() ? numeri[i] : 0);
    // An unreadable date shows the default Data, and the year label is built from it as well.
    DataMostrata = Data(n).value_or(Calendario::Data{});
    NumeroAnno = gioco_->NumeroAnnoRecord(n);
    AnnoEtichetta = " / " + Anno(DataMostrata);
}

void Scheda::VaiA(std::int32_t n)
{
    EstrazioneCorrente = n;
    MostraEstrazione();
}

bool Scheda::Nuova(const std::string& giorniEstrazione)
{
    const std::int32_t ultimo = gioco_->Numero();
    const auto d0 = Data(ultimo);
    // No date for the last draw means nothing can be proposed. The message appears only when the
    // archive holds a draw.
    if (!d0) {
        if (ultimo >= 1) MsgBox(MsgDataUltimaNonValida, vbCritical, TitoloErrore);
        return false;
    }
    modo = Modo::Nuova;
    EstrazioneCorrente = ultimo;
    CaselleAperte = gioco_->CaselleAttese(ultimo + 1);
    for (std::size_t i = 0; i < Caselle.size(); ++i)
        Caselle[i] = static_cast<int>(i) < CaselleAperte ? std::string() : std::string("0");
    const auto p = ProponiEstrazione(*d0, gioco_->NumeroAnnoRecord(ultimo), giorniEstrazione);
    GiornoProposto = p.giornoSettimana;
    DataMostrata = p.data;
    NumeroAnno = p.numeroAnno;
    AnnoEtichetta = " / " + Anno(p.data);
    return true;
}

void Scheda::Correggi()
{
    if (EstrazioneCorrente < 1) return;
    modo = Modo::Correzione;
    CaselleAperte = gioco_->CaselleAttese(EstrazioneCorrente);
}

void Scheda::Inserisci()
{
    // Pasted text shorter than 10, as measured by Formato::Caratteri, is ignored.
    if (Formato::Caratteri(TestoIncollato) < 10) return;
    const auto run = RunDiCifre(TestoIncollato, static_cast<int>(Caselle.size()), gioco_->CifreMassimeIncolla());
    for (std::size_t i = 0; i < run.size(); ++i) {
        Caselle[i] = run[i];
        const int v = ValoreCasella(run[i]);
        // Filling stops at the first value outside 1..90, and that box is cleared. Earlier boxes
        // keep their pasted values and later boxes are not touched.
        if (v < 1 || v > 90) {
            Caselle[i].clear();
            MsgBox(MsgValoriIncongruenti, vbCritical, TitoloErrore);
            return;
        }
    }
}

void Scheda::Cancella()
{
    TestoIncollato.clear();
    for (auto& c : Caselle) c.clear();
}

// Counts boxes that are empty or read as 0, looking only at the first `attese`.
int Scheda::Mancanti(int attese) const
{
    int mancanti = 0;
    for (int i = 0; i < attese && i < static_cast<int>(Caselle.size()); ++i)
        if (ValoreCasella(Caselle[static_cast<std::size_t>(i)]) == 0) ++mancanti;
    return mancanti;
}

bool Scheda::ControllaData(bool nuova, std::int32_t n)
{
    const std::int32_t numero = gioco_->Numero();
    if (nuova) {
        // Another window may have appended draws since the proposal.
        const auto ultima = Data(numero);
        if (ultima && !(*ultima < DataMostrata)) {
            MsgBox(MsgDataNonSuccessiva(DataMostrata.Testo(), ultima->Testo()), vbCritical, TitoloErrore);
            return false;
        }
        return true;
    }
    // A correction must fall strictly between its neighbours' dates. A neighbour that does not
    // exist, or whose date cannot be read, sets no bound.
    const auto precedente = n > 1 ? Data(n - 1) : std::nullopt;
    const auto successiva = n < numero ? Data(n + 1) : std::nullopt;
    if ((precedente && !(*precedente < DataMostrata)) || (successiva && !(DataMostrata < *successiva))) {
        MsgBox(MsgDataFuoriOrdine(DataMostrata.Testo(), precedente ? precedente->Testo() : std::string(),
                                  successiva ? successiva->Testo() : std::string()),
               vbCritical, TitoloErrore);
        return false;
    }
    return true;
}

EsitoMemorizza Scheda::Memorizza()
{
    if (modo == Modo::Consulta) return {};
    const bool nuova = modo == Modo::Nuova;
    // Nuova left EstrazioneCorrente on the last draw, so a new draw goes one past it.
    const std::int32_t destinazione = nuova ? EstrazioneCorrente + 1 : EstrazioneCorrente;
    const int attese = gioco_->CaselleAttese(destinazione);
    if (!nuova) {
        if (destinazione < 1 || destinazione > gioco_->Numero()) return {};
        // A correction keeps the stored weekday digit, converted from its character.
        GiornoProposto = gioco_->GiornoSettimanaRecord(destinazione) - '0';
    }

    // Every number is checked here, whatever led to the store (the button, the
    // closing question): a number above 90 never reaches the archive.
    for (std::size_t i = 0; i < Caselle.size(); ++i)
        if (ValoreCasella(Caselle[i]) > 90) {
            MsgBox(MsgNumeroTra1e90, vbExclamation);
            return {false, static_cast<int>(i) + 1};
        }

    int mancanti = Mancanti(attese);
    if (mancanti == attese) {
        // When every expected box is empty, the pasted text is tried before anything is counted as
        // missing.
        Inserisci();
        mancanti = Mancanti(attese);
    }
    constexpr int domanda = vbYesNo + vbExclamation + vbDefaultButton2;
    if (mancanti == 1) {
        if (MsgBox(MsgManca1, domanda, TitoloConferma) != vbYes) return {};
    } else if (mancanti >= 2) {
        if (MsgBox(MsgMancano, domanda, TitoloConferma) != vbYes) return {};
    }

    // The same number twice in one group (a wheel; the six numbers and the Jolly)
    // cannot be a real draw: refused, whatever number is missing.
    for (const auto& [primo, ultimo] : gioco_->GruppiSenzaRipetizioni(gioco_->NumeroCaselle()))
        for (int i = primo; i <= ultimo; ++i)
            for (int j = i + 1; j <= ultimo; ++j) {
                const int a = ValoreCasella(Caselle[static_cast<std::size_t>(i - 1)]);
                if (a != 0 && a == ValoreCasella(Caselle[static_cast<std::size_t>(j - 1)])) {
                    MsgBox(gioco_->MsgRipetizioni(), vbCritical, TitoloErrore);
                    // The check runs over all NumeroCaselle boxes, not just the expected ones. It
                    // returns the 1-based box of the second copy so that the caller can point at
                    // it.
                    return {false, j};
                }
            }

    // GiornoProposto comes from the proposal or the stored record, while GiornoMostrato comes from
    // the shown date. Only the first is required to lie in 1..7.
    GiornoMostrato = DataMostrata.Valida() ? DataMostrata.GiornoSettimana() : 0;
    if (GiornoProposto < 1 || GiornoProposto > 7) {
        MsgBox(MsgGiornoSettimana, vbOKOnly);
        return {};
    }
    if (!ControllaData(nuova, destinazione)) return {};

    Gioco::DatiRecord d;
    for (const auto& c : Caselle) d.numeri.push_back(ValoreCasella(c));
    d.data = DataMostrata;
    d.numeroAnno = NumeroAnno;
    d.giornoSettimana = GiornoProposto;
    d.giornoMostrato = GiornoMostrato;

    switch (gioco_->Scrivi(nuova, destinazione, d)) {
    case Archivi::Esito::Ok:
        break;
    case Archivi::Esito::DataNonSuccessiva: {
        const auto ultima = Data(gioco_->Numero());
        MsgBox(MsgDataNonSuccessiva(DataMostrata.Testo(), ultima ? ultima->Testo() : std::string()), vbCritical,
               TitoloErrore);
        return {};
    }
    case Archivi::Esito::RecordNonValido:
        MsgBox("Estrazione non valida: l'estrazione non è stata memorizzata.", vbCritical, TitoloErrore);
        return {};
    // This covers ErroreScrittura and the remaining results, NumeroNonValido among them. The
    // message names the file from FileNonScritto.
    default:
        MsgBox(MsgErroreScrittura(gioco_->FileNonScritto()), vbCritical, TitoloErrore);
        return {};
    }

    // After an append, the form moves to the new last draw before it reloads.
    if (nuova) EstrazioneCorrente = gioco_->Numero();
    modo = Modo::Consulta;
    CaselleAperte = 0;
    TestoIncollato.clear();
    ImpostaSlider();
    MostraEstrazione();
    return {true, 0};
}

void Scheda::Precedente()
{
    // At record 1 or below nothing moves, in any mode.
    if (EstrazioneCorrente <= 1) return;
    switch (modo) {
    case Modo::Consulta:
        --EstrazioneCorrente;
        MostraEstrazione();
        break;
    case Modo::Nuova: {
        if (!DataMostrata.Valida()) return;
        const auto d = DataMostrata.Aggiungi(-1);
        const std::int32_t ultimo = gioco_->Numero();
        const auto ultima = Data(ultimo);
        // In Nuova the date moves back only while it stays after the last draw's date.
        if (ultima && *ultima < d) {
            DataMostrata = d;
            // Only a date back in the last draw's year restores the follow-on year number.
            if (d.anno == UltimoAnno) {
                NumeroAnno = gioco_->NumeroAnnoRecord(ultimo) + 1;
                AnnoEtichetta = " / " + Anno(d);
            }
        }
        break;
    }
    case Modo::Correzione: {
        if (!DataMostrata.Valida()) return;
        const auto d = DataMostrata.Aggiungi(-1);
        const auto precedente = Data(EstrazioneCorrente - 1);
        // In Correzione the date moves back only while it stays after the previous draw's date.
        if (precedente && *precedente < d) DataMostrata = d;
        break;
    }
    }
}

void Scheda::Successiva()
{
    const std::int32_t numero = gioco_->Numero();
    if (modo == Modo::Nuova) {
        if (!DataMostrata.Valida()) return;
        // Moving forward in Nuova has no upper bound. Entering a year other than UltimoAnno
        // restarts the year number at 1.
        const auto d = DataMostrata.Aggiungi(1);
        DataMostrata = d;
        if (d.anno != UltimoAnno) {
            NumeroAnno = 1;
            AnnoEtichetta = " / " + Anno(d);
        }
    } else if (modo == Modo::Correzione && EstrazioneCorrente > 1) {
        if (!DataMostrata.Valida()) return;
        const auto d = DataMostrata.Aggiungi(1);
        // A correction of the last draw may move forward freely. Any other correction must stay
        // before the next draw's date.
        if (EstrazioneCorrente < numero) {
            const auto successiva = Data(EstrazioneCorrente + 1);
            if (successiva && d < *successiva) DataMostrata = d;
        } else {
            DataMostrata = d;
        }
    } else if (EstrazioneCorrente < numero) {
        ++EstrazioneCorrente;
        MostraEstrazione();
    }
}

bool Scheda::DatiNonSalvati() const
{
    if (modo == Modo::Consulta) return false;
    // In an entry mode, any box with a non-zero value counts as unsaved.
    return std::any_of(Caselle.begin(), Caselle.end(), [](const std::string& c) { return ValoreCasella(c) != 0; });
}

Scheda& SchedaLotto()
{
    // Built on first use, the form keeps its fields for the whole run.
    static Scheda s(std::make_unique<GiocoLotto>());
    return s;
}

Scheda& SchedaSuperEnalotto()
{
    static Scheda s(std::make_unique<GiocoSuperEnalotto>());
    return s;
}

} // namespace InserimentoEstrazioni
