/*
 * Reads the boxes of the positional window, checks them in a fixed order and turns them into trail
 * options, plus the date arithmetic for the years option. ValidaPosizionale reads its three boxes
 * through ValoreCasella and returns at the first refusal, so a run produces at most one message.
 */
#include "core/precursors/variants/positional/OpzioniPosizionali.h"

#include <cctype>

namespace Precursori {

int ValoreCasella(const std::string& testo)
{
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    int n = 0;
    // Leading blanks are skipped, then digits build the value until a non-digit. The n < 100000
    // guard stops the growth before an int overflows. For example "  12ab" gives 12, while an
    // empty box or one starting with a letter gives 0, which the callers treat as missing.
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])) && n < 100000; ++i) n = n * 10 + (testo[i] - '0');
    return n;
}

Calendario::Data AnniPrima(const Calendario::Data& data, int anni)
{
    Calendario::Data d = data;
    d.anno -= anni;
    // Only 29 February can vanish after the shift: 29/02/2024 with anni = 1 falls in 2023, which
    // is not leap, so it becomes 28/02/2023.
    if (d.mese == 2 && d.giorno == 29 && !Calendario::Bisestile(d.anno)) d.giorno = 28;
    return d;
}

EsitoPosizionale ValidaPosizionale(const OpzioniPosizionali& o)
{
    EsitoPosizionale e;
    // Each refusal stores the message and the control to focus, then returns e, so every check can
    // return the call directly.
    auto rifiuta = [&](std::string messaggio, std::string controllo = {}) {
        e.Rifiuto = RifiutoPosizionale{std::move(messaggio), std::move(controllo)};
        return e;
    };
    const int precedenti = ValoreCasella(o.Precedenti), precursori = ValoreCasella(o.Precursori),
              successivi = ValoreCasella(o.Successivi);
    if (precedenti < 1) return rifiuta("Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!", "txtPrecedenti");
    if (precursori < 1) return rifiuta("Inserire il numero di precursori!", "txtPrecursori");
    if (successivi < 1) return rifiuta("Inserire il numero di colpi successivi da analizzare!", "txtSuccessivi");

    e.MascheraPosizioni = "     ";
    std::uint32_t posizioni = 0;
    int quante = 0;
    for (int p = 1; p <= 5; ++p) {
        // Without the determined-position box every position 1..5 counts; with it, only the ticked
        // ones count. Bit p-1 of posizioni and character p-1 of the mask mark each position, so
        // positions 1 and 3 give 0b101 and "X X  ".
        if (o.PosizioneDeterminata && !o.Posizioni[static_cast<std::size_t>(p)]) continue;
        posizioni |= std::uint32_t{1} << (p - 1);
        e.MascheraPosizioni[static_cast<std::size_t>(p - 1)] = 'X';
        ++quante;
    }
    const int servono = o.TipoPrecursori == 0 ? 1 : 2;
    if (quante < servono) return rifiuta("Scegliere almeno " + std::to_string(servono) + " posizioni estrattive!");
    // United pairs need two consecutive allowed positions, which show up as "XX" in the mask.
    if (o.AmbiAdiacenti && e.MascheraPosizioni.find("XX") == std::string::npos)
        return rifiuta("Le posizioni inserite non sono compatibili con gli ambi uniti!");

    OpzioniScia& s = e.Opzioni;
    s.Fonte = FonteScia::Lotto;
    s.Ruota = o.Ruota;
    s.Inizio = o.Inizio;
    s.Fine = o.Fine;
    s.Verifica = o.Verifica;
    s.Precedenti = precedenti;
    s.Precursori = precursori;
    s.Successivi = successivi;
    s.Ambo = o.Elaborazione != 0;
    s.Selezionati = o.Numeri;
    // Element 0 is no number, so it is cleared whatever the window held.
    s.Selezionati[0] = false;
    s.OrdinePercentuale = o.OrdinePercentuale;
    s.TestoPrecedenti = o.Precedenti;
    s.Posizioni = posizioni;
    s.PrecursoriAmbi = o.TipoPrecursori != 0;
    s.AmbiUniti = o.AmbiAdiacenti;
    return e;
}

} // namespace Precursori
