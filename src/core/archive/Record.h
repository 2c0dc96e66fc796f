#pragma once
// The three fixed-length records of the archive files, byte for byte.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Calendario.h"

namespace Archivi {

constexpr int NumeroRuote = 11;          // Bari .. Venezia, Nazionale
constexpr int NumeriPerRuota = 5;
constexpr int NumeriPerEstrazione = 55;  // position index (ruota - 1) * 5 + posizione

// The wheels' two-letter names, 1..11 (0: all the wheels).
inline constexpr std::array<const char*, NumeroRuote + 1> SigleRuote = {"Tu", "BA", "CA", "FI", "GE", "MI",
                                                                          "NA", "PA", "RO", "TO", "VE", "NZ"};

// One Lotto draw, 66 bytes.
struct RecordEstrazione {
    char GiornoSettimana = '0';          // '1'..'7', Sunday = '1'
    char GiornoSettimanaMostrato = '0';  // the weekday shown at entry; nothing reads it
    std::uint8_t NumeroAnno = 0;         // draw number within its year
    std::array<char, 8> Data{};          // DDMMYYYY
    std::array<std::uint8_t, NumeriPerEstrazione> Ruote{};  // 0 = no number

    // ruota 1..11, posizione 1..5
    int Numero(int ruota, int posizione) const { return Ruote[(ruota - 1) * 5 + (posizione - 1)]; }
    void ImpostaNumero(int ruota, int posizione, int n) { Ruote[(ruota - 1) * 5 + (posizione - 1)] = static_cast<std::uint8_t>(n); }
    bool RuotaPresente(int ruota) const;                 // all five numbers present
    std::string DataTesto() const;                       // "dd/MM/yyyy"
    std::optional<Calendario::Data> DataCalendario() const;
    void ImpostaData(const Calendario::Data& d);
};
static_assert(sizeof(RecordEstrazione) == 66);

// One entry of the year index, 12 bytes.
struct RecordAnno {
    std::array<char, 4> Anno{};
    std::array<char, 7> PrimoRecord{};   // decimal, left-aligned, blank padded
    char FineRiga = '\r';

    static RecordAnno Crea(int anno, std::int32_t primoRecord);
    int AnnoNumero() const;               // 0 when not digits
    std::int32_t PrimoRecordNumero() const;  // 0 when not a number
};
static_assert(sizeof(RecordAnno) == 12);

// One SuperEnalotto draw, 20 bytes.
struct RecordSuperEnalotto {
    std::uint8_t NumeroAnno = 0;
    std::array<char, 8> Data{};
    std::array<std::uint8_t, 6> Numeri{};
    std::uint8_t Jolly = 0;
    std::uint8_t Superstar = 0;
    char GiornoSettimana = '0';
    char GiornoSettimanaMostrato = '0';
    std::uint8_t Riserva = 0;

    std::string DataTesto() const;
    std::optional<Calendario::Data> DataCalendario() const;
    void ImpostaData(const Calendario::Data& d);
};
static_assert(sizeof(RecordSuperEnalotto) == 20);

// "dd/MM/yyyy" from the eight stored digits, as they are.
std::string DataDaCompatta(const std::array<char, 8>& d);

// Checks of a record as it would be stored: a real date, a weekday digit 1..7,
// numbers 0..90 and no number twice on one wheel. Empty text when sound,
// otherwise what is wrong (for messages and logs).
std::string ControllaRecord(const RecordEstrazione& r);
std::string ControllaRecord(const RecordSuperEnalotto& r);

} // namespace Archivi
