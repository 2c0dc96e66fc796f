/*
 * Evaluates an algorithm's code at a draw to give the numbers of its forecast, for the ambate,
 * ambi, terzine and codici kinds. Each Calcola function checks the code's length, resolves the
 * draw through Risolvi when given record 0, checks the fields its reader returns, then combines
 * archive or loaded numbers with the Fuori90 operations. The resolved record is written back
 * through the reference, so the later numbers of one forecast reuse it. Raccogli drives these
 * calls number by number. The Previsione functions then complete repeated numbers with
 * CompletaAmbo and CompletaTerzina.
 */
#include "core/builder/Valutazione.h"

#include "core/app/Lotto.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"

namespace Costruttore {

namespace {

// A refusal carries number 0 and the message shown to the user.
Valore Rifiuto(const char* messaggio) { return {0, messaggio}; }

// Record 0 becomes the record of the date; false when there is none (refused date,
// or no resolver), and the evaluation gives 0 without a text of its own.
bool Risolvi(std::int32_t& estrazione, const RisolviEstrazione& risolvi)
{
    // A record already given is used as it is; only 0 asks the resolver.
    if (estrazione != 0) return true;
    if (!risolvi) return false;
    estrazione = risolvi();
    return estrazione != 0;
}

bool Operazione(char op) { return op == '+' || op == '-' || op == 'x'; }

// This is called only after Operazione has accepted op, so the default case stands for 'x'.
std::int16_t Applica(char op, std::int16_t a, std::int16_t b)
{
    switch (op) {
    case '+': return SommaFuori90(a, b);
    case '-': return DifferenzaFuori90(a, b);
    default: return ProdottoFuori90(a, b);
    }
}

// The archive's number at position index 1..55 of a record; 0 outside the archive.
std::int16_t NumeroArchivio(const Archivi::ArchivioLotto& archivio, std::int32_t record, int indice)
{
    // The index counts from 1 across the 55 numbers of a record; a missing record or index reads
    // 0.
    if (record < 1 || record > archivio.Numero() || indice < 1 || indice > Archivi::NumeriPerEstrazione) return 0;
    return archivio.Leggi(record).Ruote[static_cast<std::size_t>(indice - 1)];
}

std::int16_t Numero(const EstrazioniCaricate& caricate, int posizione, int ruota, std::int32_t record)
{
    return static_cast<std::int16_t>(caricate.Numero(posizione, ruota, record));
}

} // namespace

std::int32_t EstrazioneDellaData(const std::string& data)
{
    // Returns 0 when no draw is found, which Risolvi treats as a refused date.
    const auto e = Lotto::TrovaEstrazioneConAvviso(data, Lotto::Verso::Precedente, Lotto::ArchivioCostruttore);
    return e.Trovata ? e.Record : 0;
}

Valore CalcolaAmbata(std::string_view codice, std::int32_t& estrazione, const EstrazioniCaricate& caricate,
                     const RisolviEstrazione& risolvi)
{
    if (codice.size() < 9) return Rifiuto(MsgCapogiocoMancante);
    // The date is resolved before the fields are checked, so a refused date gives an empty value
    // with no message even for a malformed code.
    if (!Risolvi(estrazione, risolvi)) return {};
    const auto c = LeggiCoreAmbata(codice);
    if (c.Posizione < 1 || c.Posizione > 5) return Rifiuto(MsgPosizioneNonValida);
    if (c.Ruota < 1 || c.Ruota > 11) return Rifiuto(MsgRuota1NonValida);
    if (!Operazione(c.Operazione)) return Rifiuto(MsgOperazioneNonValida);
    if (c.Posizione2 > 5) return Rifiuto(MsgPosizione2NonValida);
    if (c.Ruota2 > 11) return Rifiuto(MsgRuota2NonValida);
    if (c.Costante > 89) return Rifiuto(MsgNumeroNonValido);
    const auto primo = Numero(caricate, c.Posizione, c.Ruota, estrazione);
    // ConCostante decides whether the second operand is the constant or the number at the second
    // position and wheel.
    const auto secondo = c.ConCostante() ? static_cast<std::int16_t>(c.Costante)
                                         : Numero(caricate, c.Posizione2, c.Ruota2, estrazione);
    return {Applica(c.Operazione, primo, secondo), {}};
}

Valore CalcolaNumeroAmbo(std::string_view codice, std::int32_t& estrazione, bool primoNumero,
                         const EstrazioniCaricate& caricate, const RisolviEstrazione& risolvi)
{
    if (codice.size() < 9) return Rifiuto(MsgCapogiocoMancante);
    if (!Risolvi(estrazione, risolvi)) return {};
    const auto m = LeggiMetaAmbo(codice, primoNumero);
    if (m.Posizione < 1 || m.Posizione > 5) return Rifiuto(MsgPosizioneNonValida);
    if (m.Ruota < 1 || m.Ruota > 11) return Rifiuto(MsgRuota1NonValida);
    if (!Operazione(m.Operazione)) return Rifiuto(MsgOperazioneNonValida);
    if (m.Costante > 89) return Rifiuto(MsgNumeroNonValido);
    return {Applica(m.Operazione, Numero(caricate, m.Posizione, m.Ruota, estrazione),
                    static_cast<std::int16_t>(m.Costante)),
            {}};
}

Valore CalcolaNumeroCodice(std::string_view codice, int colonna, std::int32_t& estrazione,
                           const Archivi::ArchivioLotto& archivio, const TabellaTerzine& terzine,
                           const RisolviEstrazione& risolvi)
{
    if (codice.size() < 10) return Rifiuto(MsgCapogiocoMancante);
    if (!Risolvi(estrazione, risolvi)) return {};
    const auto c = LeggiCoreCodici(codice);
    const auto n = NumeroArchivio(archivio, estrazione, c.Indice);
    // Rows and columns outside the table read 0, like the unused row 0.
    const bool inTabella = c.Riga >= 1 && c.Riga <= RigheTerzine && colonna >= 0 && colonna <= 2;
    const std::int16_t t = inTabella ? terzine[static_cast<std::size_t>(c.Riga)][static_cast<std::size_t>(colonna)] : 0;
    switch (c.Operazione) {
    case '+': return {SommaFuori90(n, t), {}};
    case '-': return {DifferenzaFuori90(n, t), {}};
    // Multiplication gives -1 instead of a number when the archive number is 45 or 90.
    case 'x': return {n == 45 || n == 90 ? std::int16_t{-1} : ProdottoFuori90(n, t), {}};
    // Any other operation character gives an empty value, number 0, without a message.
    default: return {};
    }
}

Valore CalcolaNumeroTerzina(std::string_view codice, int elemento, std::int32_t& estrazione,
                            const Archivi::ArchivioLotto& archivio, const RisolviEstrazione& risolvi)
{
    if (codice.size() < 10) return Rifiuto(MsgCapogiocoMancante);
    if (!Risolvi(estrazione, risolvi)) return {};
    if (elemento < 1 || elemento > 3) return {};
    // Elements 1, 2 and 3 read the two-character fields that LeggiCampo takes at 1, 3 and 5, each
    // an index into the record's 55 numbers.
    return {NumeroArchivio(archivio, estrazione, LeggiCampo(codice, 2 * elemento - 1, 2)), {}};
}

std::array<std::int16_t, 2> CompletaAmbo(std::int16_t a, std::int16_t b)
{
    // A repeated number is replaced by its vertibile, so 12-12 becomes 12 and Vertibile(12).
    return {a, b == a ? Vertibile(a) : b};
}

std::array<std::int16_t, 3> CompletaTerzina(std::int16_t a, std::int16_t b, std::int16_t c)
{
    bool ripetuto = false;
    if (b == a) {
        b = Vertibile(a);
        ripetuto = true;
    }
    // With a, b and c all 12, b becomes Vertibile(12) and c moves to SommaFuori90(12, 1); when b
    // was not repeated, a c equal to a or b takes that number's vertibile.
    if (c == a) c = ripetuto ? SommaFuori90(c, 1) : Vertibile(a);
    if (c == b) c = ripetuto ? SommaFuori90(c, 1) : Vertibile(b);
    // If the change still lands on a or b, the third number is dropped as 0, which
    // NumeriPrevisione later leaves out.
    if (c == a || c == b) c = 0;
    return {a, b, c};
}

namespace {

// Evaluates `quanti` numbers in order, gathering the refusals; a refused date stops.
template <class Calcolo>
Previsione Raccogli(int quanti, std::int32_t& estrazione, const RisolviEstrazione& risolvi, Calcolo calcolo)
{
    Previsione p;
    p.Quanti = quanti;
    for (int i = 0; i < quanti; ++i) {
        // Records whether this number had to resolve the draw, because the call overwrites
        // estrazione.
        const bool daRisolvere = estrazione == 0;
        auto v = calcolo(i);
        if (!v.Messaggio.empty()) p.Messaggi.push_back(std::move(v.Messaggio));
        else if (daRisolvere && estrazione == 0 && risolvi) break;
        // A refused number still keeps its slot, holding 0.
        p.Numeri[static_cast<std::size_t>(i)] = v.Numero;
    }
    return p;
}

} // namespace

Previsione PrevisioneAmbi(std::string_view codice, std::int32_t& estrazione, const EstrazioniCaricate& caricate,
                          const RisolviEstrazione& risolvi)
{
    auto p = Raccogli(2, estrazione, risolvi, [&](int i) {
        return CalcolaNumeroAmbo(codice, estrazione, i == 0, caricate, risolvi);
    });
    const auto ab = CompletaAmbo(p.Numeri[0], p.Numeri[1]);
    // The third slot stays 0, so the ambo reads as two numbers.
    p.Numeri = {ab[0], ab[1], 0};
    return p;
}

Previsione PrevisioneTerzine(std::string_view codice, std::int32_t& estrazione, const Archivi::ArchivioLotto& archivio,
                             const RisolviEstrazione& risolvi)
{
    auto p = Raccogli(3, estrazione, risolvi, [&](int i) {
        return CalcolaNumeroTerzina(codice, i + 1, estrazione, archivio, risolvi);
    });
    p.Numeri = CompletaTerzina(p.Numeri[0], p.Numeri[1], p.Numeri[2]);
    return p;
}

Previsione PrevisioneCodici(std::string_view codice, std::int32_t& estrazione, const Archivi::ArchivioLotto& archivio,
                            const TabellaTerzine& terzine, const RisolviEstrazione& risolvi)
{
    // The loop index is passed as the terzina column 0..2, and codici numbers are not completed
    // for repeats.
    return Raccogli(3, estrazione, risolvi, [&](int i) {
        return CalcolaNumeroCodice(codice, i, estrazione, archivio, terzine, risolvi);
    });
}

} // namespace Costruttore
