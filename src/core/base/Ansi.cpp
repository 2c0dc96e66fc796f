/*
 * Converts text between the Windows-1252 bytes of user files and the program's UTF-8, and splits
 * or joins their lines. InUtf8 and DaUtf8 both rest on Decodifica and on the table Alti for bytes
 * 0x80..0x9F. The file helpers hand the bytes to FileSicuro for reading and writing.
 */
#include "core/base/Ansi.h"

#include "core/base/FileSicuro.h"

#include <array>
#include <system_error>
#include <utility>

namespace Ansi {

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the code page has none).
constexpr std::array<char32_t, 32> Alti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AggiungiUtf8(std::string& s, char32_t c)
{
    // Standard UTF-8 encoding in one to four bytes; e.g. 0xE9 becomes 0xC3 0xA9.
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at i; false when the bytes there are not valid UTF-8.
bool Decodifica(std::string_view s, std::size_t& i, char32_t& c)
{
    const auto b = static_cast<unsigned char>(s[i]);
    int seguito = 0;
    if (b < 0x80) {
        c = b;
    } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
        c = b & 0x1F;
        seguito = 1;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        seguito = 2;
    } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
        c = b & 0x07;
        seguito = 3;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + static_cast<std::size_t>(seguito) >= s.size()) return false;
    for (int k = 1; k <= seguito; ++k) {
        const auto x = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((x & 0xC0) != 0x80) return false;
        c = (c << 6) | (x & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8.
    if ((seguito == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (seguito == 3 && (c < 0x10000 || c > 0x10FFFF)))
        return false;
    // i moves only on success, so a caller that falls back to the raw byte must advance it itself.
    i += static_cast<std::size_t>(seguito) + 1;
    return true;
}

bool ValidoUtf8(std::string_view s)
{
    bool multibyte = false;
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = 0;
        if (!Decodifica(s, i, c)) return false;
        if (c >= 0x80) multibyte = true;
    }
    // Pure ASCII returns false; InUtf8 then copies it unchanged through its loop.
    return multibyte;
}
} // namespace

std::string InUtf8(std::string_view byte)
{
    if (ValidoUtf8(byte)) return std::string(byte);
    std::string s;
    s.reserve(byte.size());
    for (char ch : byte) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            s += ch;
        } else if (b < 0xA0) {
            const char32_t c = Alti[b - 0x80];
            AggiungiUtf8(s, c ? c : b);
        } else {
            AggiungiUtf8(s, b);
        }
    }
    return s;
}

std::string DaUtf8(std::string_view utf8)
{
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        if (!Decodifica(utf8, i, c)) {   // not UTF-8: the byte as it is
            s += utf8[i++];
            continue;
        }
        // ASCII and code points 0xA0..0xFF map to the single byte of the same value.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            s += static_cast<char>(c);
            continue;
        }
        char fuori = '?';
        // Zero entries of Alti never match, since a c of 0 is handled above.
        for (std::size_t k = 0; k < Alti.size(); ++k)
            if (Alti[k] == c) fuori = static_cast<char>(0x80 + k);
        s += fuori;
    }
    return s;
}

std::vector<std::string> Righe(std::string_view t)
{
    std::vector<std::string> righe;
    std::string riga;
    bool aperta = false;
    // For example, "a\r\nb\n" gives {"a", "b"} and "a\n\nb" gives {"a", "", "b"}; an empty text
    // gives no lines.
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\r' || c == '\n') {
            righe.push_back(riga);
            riga.clear();
            aperta = false;
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else {
            riga += c;
            aperta = true;
        }
    }
    // A final line is added only when characters follow the last line end.
    if (aperta) righe.push_back(riga);
    return righe;
}

std::string Testo(const std::vector<std::string>& righe)
{
    std::string byte;
    for (const auto& r : righe) {
        byte += DaUtf8(r);
        // The last line gets CR LF too.
        byte += "\r\n";
    }
    return byte;
}

bool ScriviRighe(const std::filesystem::path& file, const std::vector<std::string>& righe)
{
    return FileSicuro::ScriviSostituendo(file, Testo(righe));
}

bool LeggiFile(const std::filesystem::path& file, std::string& contenuto, bool* occupato)
{
    auto lettura = FileSicuro::Leggi(file);
    // This is set whether or not the read succeeds; contenuto is left untouched on failure.
    if (occupato) *occupato = lettura.esito == FileSicuro::Lettura::Esito::Occupato;
    if (!lettura.Letta()) return false;
    contenuto = std::move(lettura.byte);
    return true;
}

} // namespace Ansi
