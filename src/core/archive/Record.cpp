/*
 * Converts and checks the fixed-width fields of archive records. Dates are kept as eight
 * characters, read and written through Calendario's compact form. The year-index fields hold text
 * digits. The ControllaRecord overloads return an empty string when a record passes, else the
 * first reason for refusal.
 */
#include "core/archive/Record.h"

#include <algorithm>
#include <cstring>

namespace Archivi {

// Joins the first two, next two and last four characters with slashes, without checking them.
std::string DataDaCompatta(const std::array<char, 8>& d)
{
    std::string s;
    s.reserve(10);
    s.append(d.data(), 2).push_back('/');
    s.append(d.data() + 2, 2).push_back('/');
    s.append(d.data() + 4, 4);
    return s;
}

namespace {
std::optional<Calendario::Data> Compatta(const std::array<char, 8>& d)
{
    return Calendario::LeggiCompatta(std::string_view(d.data(), d.size()));
}
void Scrivi(std::array<char, 8>& d, const Calendario::Data& c)
{
    const std::string s = c.Compatta();
    // Copies exactly eight characters of the compact form, with no terminator.
    std::memcpy(d.data(), s.data(), 8);
}
} // namespace

bool RecordEstrazione::RuotaPresente(int ruota) const
{
    // A wheel counts as present only when all five of its numbers are non-zero.
    for (int p = 1; p <= 5; ++p)
        if (Numero(ruota, p) == 0) return false;
    return true;
}

std::string RecordEstrazione::DataTesto() const { return DataDaCompatta(Data); }
std::optional<Calendario::Data> RecordEstrazione::DataCalendario() const { return Compatta(Data); }
void RecordEstrazione::ImpostaData(const Calendario::Data& d) { Scrivi(Data, d); }

std::string RecordSuperEnalotto::DataTesto() const { return DataDaCompatta(Data); }
std::optional<Calendario::Data> RecordSuperEnalotto::DataCalendario() const { return Compatta(Data); }
void RecordSuperEnalotto::ImpostaData(const Calendario::Data& d) { Scrivi(Data, d); }

RecordAnno RecordAnno::Crea(int anno, std::int32_t primoRecord)
{
    RecordAnno r;
    const std::string a = std::to_string(anno);
    // The first record is left-aligned and padded with spaces to seven characters; longer text is
    // cut to seven.
    std::string p = std::to_string(primoRecord);
    p.resize(7, ' ');
    // Only the first four characters of the year are kept.
    std::memcpy(r.Anno.data(), a.data(), std::min<std::size_t>(4, a.size()));
    std::memcpy(r.PrimoRecord.data(), p.data(), 7);
    r.FineRiga = '\r';
    return r;
}

int RecordAnno::AnnoNumero() const
{
    int v = 0;
    // All four characters must be digits, so "2007" gives 2007 but "207 " gives 0.
    for (char c : Anno) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::int32_t RecordAnno::PrimoRecordNumero() const
{
    std::int32_t v = 0;
    bool cifre = false;
    // Leading spaces are skipped and reading stops at the first other non-digit. For example, "
    // 1234 " gives 1234, and an all-space field gives 0.
    for (char c : PrimoRecord) {
        if (c == ' ' && !cifre) continue;
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        cifre = true;
    }
    return v;
}

namespace {
std::string ControllaData(const std::array<char, 8>& data, char giorno)
{
    const auto d = Compatta(data);
    if (!d) return "data non valida";
    if (giorno < '1' || giorno > '7') return "giorno della settimana non valido";
    return {};
}
} // namespace

std::string ControllaRecord(const RecordEstrazione& r)
{
    if (auto e = ControllaData(r.Data, r.GiornoSettimana); !e.empty()) return e;
    for (int ruota = 1; ruota <= NumeroRuote; ++ruota) {
        for (int p = 1; p <= 5; ++p) {
            // Zero means a missing number and is allowed; only values above 90 are refused here.
            const int n = r.Numero(ruota, p);
            if (n > 90) return "numero fuori dall'intervallo 1-90";
            if (n == 0) continue;
            // Repeats are checked only within the same wheel, so one number on two wheels passes.
            for (int q = p + 1; q <= 5; ++q)
                if (r.Numero(ruota, q) == n) return "numero ripetuto sulla stessa ruota";
        }
    }
    return {};
}

std::string ControllaRecord(const RecordSuperEnalotto& r)
{
    if (auto e = ControllaData(r.Data, r.GiornoSettimana); !e.empty()) return e;
    for (int i = 0; i < 6; ++i) {
        if (r.Numeri[i] > 90) return "numero fuori dall'intervallo 1-90";
        if (r.Numeri[i] == 0) continue;
        for (int j = i + 1; j < 6; ++j)
            if (r.Numeri[j] == r.Numeri[i]) return "numero ripetuto";
    }
    // Jolly and Superstar are only range-checked, not compared with the six numbers.
    if (r.Jolly > 90 || r.Superstar > 90) return "numero fuori dall'intervallo 1-90";
    return {};
}

} // namespace Archivi
