#pragma once
// Calendar dates as the program uses them: dd/MM/yyyy, stored as DDMMYYYY,
// weekdays numbered with Sunday = 1, Italian names whatever the system locale.
#include <optional>
#include <string>
#include <string_view>

namespace Calendario {

struct Data {
    int giorno = 0;
    int mese = 0;
    int anno = 0;

    bool Valida() const;
    // Days since 01/01/1970; only meaningful when Valida().
    long Seriale() const;
    static Data DaSeriale(long seriale);
    // Weekday with Sunday = 1 .. Saturday = 7.
    int GiornoSettimana() const;
    Data Aggiungi(int giorni) const { return DaSeriale(Seriale() + giorni); }
    // The same day and month `anni` years later (earlier when negative); 29/02 becomes 28/02
    // in a year without it.
    Data AggiungiAnni(int anni) const;

    std::string Testo() const;    // "dd/MM/yyyy"
    std::string Compatta() const; // "DDMMYYYY"

    auto operator<=>(const Data& o) const {
        if (anno != o.anno) return anno <=> o.anno;
        if (mese != o.mese) return mese <=> o.mese;
        return giorno <=> o.giorno;
    }
    bool operator==(const Data&) const = default;
};

bool Bisestile(int anno);
int GiorniNelMese(int mese, int anno);

// "dd/MM/yyyy" exactly (10 characters); nullopt when not a real date.
std::optional<Data> Leggi(std::string_view testo);
// Eight digits DDMMYYYY as stored in the archives; nullopt when not a real date.
std::optional<Data> LeggiCompatta(std::string_view ddmmyyyy);

// Italian names: month 1..12, weekday 1..7 with Sunday = 1.
const std::string& NomeMese(int mese);
const std::string& NomeGiorno(int giornoSettimana);

} // namespace Calendario
