#include "core/app/modSettaggiRestrizioni.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/base/Calendario.h"
#include "core/base/ModGestioneIni.h"

namespace modSettaggi {

namespace {

const std::string Sezione = "Restrizioni";
const std::string TuttiINumeri(90, '1');
const std::string TuttiIMesi(12, 'Y');

std::string Leggi(const char* chiave, const std::string& predefinito)
{
    return ModGestioneIni::Leggi(Sezione, chiave, predefinito);
}

std::string DalPredefinito() { return "01" + Calendario::NomeMese(1); }
std::string AlPredefinito() { return "31" + Calendario::NomeMese(12); }

// Character i (1-based) of a Y/N choice is exactly "Y"; a missing character is "N".
bool Scelto(const std::string& scelta, int i)
{
    return i >= 1 && static_cast<std::size_t>(i) <= scelta.size() && scelta[static_cast<std::size_t>(i - 1)] == 'Y';
}

// Some of the first n items is not chosen.
bool EscludeQualcosa(const std::string& scelta, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!Scelto(scelta, i)) return true;
    return false;
}

// The leading digits of a text as a number (0 when there are none).
int Valore(const std::string& t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && v < 100000; ++i) v = v * 10 + (t[i] - '0');
    return static_cast<int>(v);
}

// Month 1..12 whose Italian name is exactly the text, or 0.
int MeseDaNome(const std::string& nome)
{
    for (int m = 1; m <= 12; ++m)
        if (Calendario::NomeMese(m) == nome) return m;
    return 0;
}

// A period end as stored: two digits of the day followed by the month's name. The day
// is brought back to the end of its month in 2001 when it runs past it (a hand-edited
// file); nullopt when the text names no day and month.
std::optional<Calendario::Data> GiornoDelPeriodo(const std::string& testo)
{
    if (testo.size() < 3) return std::nullopt;
    const std::string giorno = testo.substr(0, 2);
    if (giorno[0] < '0' || giorno[0] > '9' || giorno[1] < '0' || giorno[1] > '9') return std::nullopt;
    const int g = Valore(giorno);
    const int m = MeseDaNome(testo.substr(2));
    if (m == 0 || g < 1 || g > 31) return std::nullopt;
    return Calendario::Data{std::min(g, Calendario::GiorniNelMese(m, 2001)), m, 2001};
}

int GiornoDellAnno(const Calendario::Data& d) { return static_cast<int>(d.Seriale() - Calendario::Data{1, 1, d.anno}.Seriale()); }

// The keys as the panel and the report lines read them.
struct Chiavi {
    std::string giorno, giorni, mese, mesi, periodo, dal, al, numero, numeri;

    static Chiavi Leggi()
    {
        Chiavi c;
        c.giorno = modSettaggi::Leggi("Giorno", "N");
        c.giorni = modSettaggi::Leggi("Giorni", "YYYYYYY");
        c.mese = modSettaggi::Leggi("Mese", "N");
        c.mesi = modSettaggi::Leggi("Mesi", TuttiIMesi);
        c.periodo = modSettaggi::Leggi("Periodo", "N");
        c.dal = modSettaggi::Leggi("Dal", DalPredefinito());
        c.al = modSettaggi::Leggi("Al", AlPredefinito());
        c.numero = modSettaggi::Leggi("Numero", "N");
        c.numeri = modSettaggi::Leggi("Numeri", TuttiINumeri);
        return c;
    }
    // The four conditions of the panel, in the order of its lines. A weekday or month
    // choice is mentioned whenever it leaves out a day or a month: exactly when the
    // test of a draw can fail on it.
    bool Numeri() const { return numero == "Y" && numeri != TuttiINumeri; }
    bool Giorni() const { return giorno == "Y" && EscludeQualcosa(giorni, 7); }
    bool Mesi() const { return mese == "Y" && EscludeQualcosa(mesi, 12); }
    bool Periodo() const { return periodo == "Y"; }
};

} // namespace

void CaricaRestrizioni()
{
    RestrizioneGiorno = Leggi("Giorno", "N");
    GiorniScelti = Leggi("Giorni", "YYYYYYY");
    RestrizioneMese = Leggi("Mese", "N");
    MesiScelti = Leggi("Mesi", TuttiIMesi);
    RestrizionePeriodo = Leggi("Periodo", "N");
    const std::string dal = Leggi("Dal", DalPredefinito());
    const std::string al = Leggi("Al", AlPredefinito());
    RestrizioneNumeri = Leggi("Numero", "N");

    GiorniSettimanaAmmessi.fill(false);
    for (int i = 1; i <= 7; ++i)
        GiorniSettimanaAmmessi[static_cast<std::size_t>(i)] = RestrizioneGiorno != "Y" || Scelto(GiorniScelti, i);

    MesiAmmessi.fill(false);
    for (int i = 1; i <= 12; ++i)
        MesiAmmessi[static_cast<std::size_t>(i)] = RestrizioneMese != "Y" || Scelto(MesiScelti, i);

    GiorniAnnoAmmessi.fill(false);
    if (RestrizionePeriodo != "Y") {
        GiorniAnnoAmmessi.fill(true);
        return;
    }
    const auto inizio = GiornoDelPeriodo(dal);
    auto fine = GiornoDelPeriodo(al);
    if (!inizio || !fine) return;   // no draw passes
    if (*fine < *inizio) fine = fine->Aggiungi(365);   // across the year end, into 2002
    for (auto d = *inizio; d <= *fine; d = d.Aggiungi(1))
        GiorniAnnoAmmessi[static_cast<std::size_t>(GiornoDellAnno(d))] = true;
}

namespace {

bool Attiva(const std::string& interruttore) { return interruttore == "Y"; }

// The weekday test of a draw by its weekday digit; a digit outside 1..7 (a damaged
// record) cannot be among the chosen days.
bool PassaGiornoSettimana(int cifra)
{
    return cifra >= 1 && cifra <= 7 && GiorniSettimanaAmmessi[static_cast<std::size_t>(cifra)];
}

// The month and period tests of a real date, by its day and month.
bool PassaGiornoMese(int giorno, int mese)
{
    if (Attiva(RestrizioneMese) && !MesiAmmessi[static_cast<std::size_t>(mese)]) return false;
    if (Attiva(RestrizionePeriodo)) {
        // 29 February counts as 28 February; every other day by its day and month.
        Calendario::Data d{giorno, mese, 2001};
        if (d.mese == 2 && d.giorno == 29) d.giorno = 28;
        if (!GiorniAnnoAmmessi[static_cast<std::size_t>(GiornoDellAnno(d))]) return false;
    }
    return true;
}

} // namespace

bool RispettaRestrizioni(const std::string& DataDDMMYYYY, const std::string& CifraGiorno)
{
    const auto data = Calendario::LeggiCompatta(DataDDMMYYYY);
    if (!data) return false;
    if (!Attiva(RestrizioneGiorno) && !Attiva(RestrizioneMese) && !Attiva(RestrizionePeriodo)) return true;
    if (Attiva(RestrizioneGiorno) && !PassaGiornoSettimana(Valore(CifraGiorno))) return false;
    return PassaGiornoMese(data->giorno, data->mese);
}

FiltroRestrizioni::FiltroRestrizioni()
{
    attive_ = Attiva(RestrizioneGiorno) || Attiva(RestrizioneMese) || Attiva(RestrizionePeriodo);
    for (int c = 0; c <= 9; ++c)
        settimana_[static_cast<std::size_t>(c)] = !Attiva(RestrizioneGiorno) || PassaGiornoSettimana(c);
    for (int m = 1; m <= 12; ++m)
        for (int g = 1; g <= Calendario::GiorniNelMese(m, 2000); ++g)
            giornoMese_[static_cast<std::size_t>(m)][static_cast<std::size_t>(g)] = PassaGiornoMese(g, m);
}

bool FiltroRestrizioni::Passa(const char* data, char cifraGiorno) const
{
    for (int i = 0; i < 8; ++i)
        if (data[i] < '0' || data[i] > '9') return false;
    const int g = (data[0] - '0') * 10 + (data[1] - '0');
    const int m = (data[2] - '0') * 10 + (data[3] - '0');
    const int a = (data[4] - '0') * 1000 + (data[5] - '0') * 100 + (data[6] - '0') * 10 + (data[7] - '0');
    static constexpr std::array<int, 13> giorni = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (a < 1 || m < 1 || m > 12 || g < 1 || g > giorni[static_cast<std::size_t>(m)]) return false;
    if (m == 2 && g == 29 && !Calendario::Bisestile(a)) return false;
    if (!attive_) return true;
    // The weekday digit as RispettaRestrizioni reads a one-character text: a digit is
    // its value, anything else 0.
    const int cifra = cifraGiorno >= '0' && cifraGiorno <= '9' ? cifraGiorno - '0' : 0;
    return settimana_[static_cast<std::size_t>(cifra)] && giornoMese_[static_cast<std::size_t>(m)][static_cast<std::size_t>(g)];
}

std::string DescriviRestrizioni(bool OmettiNumeri, bool SuUnaRiga)
{
    const Chiavi c = Chiavi::Leggi();
    const std::string separatore = SuUnaRiga ? "-" : "\r\n";
    std::string testo;
    if (!OmettiNumeri && c.Numeri()) testo += "     Sono stati esclusi alcuni mumeri dalle ricerche" + separatore;
    if (c.Giorni()) {
        testo += "     Solo estrazioni avvenute nei giorni di: ";
        for (int i = 1; i <= 7; ++i)
            if (Scelto(c.giorni, i)) testo += Calendario::NomeGiorno(i).substr(0, 3) + " ";
        testo += separatore;
    }
    if (c.Mesi()) {
        testo += "     Solo estrazioni avvenute nei mesi di  : ";
        for (int i = 1; i <= 12; ++i)
            if (Scelto(c.mesi, i)) testo += Calendario::NomeMese(i).substr(0, 3) + " ";
        testo += separatore;
    }
    if (c.Periodo()) {
        auto parti = [](const std::string& t) {
            return t.substr(0, std::min<std::size_t>(2, t.size())) + " " + (t.size() > 2 ? t.substr(2) : std::string());
        };
        testo += "     Solo estrazioni avvenute tra il " + parti(c.dal) + " e il " + parti(c.al);
    }
    if (testo.empty()) testo = "     Non sono state applicate restrizioni nella ricerca";
    return testo;
}

PannelloRestrizioni CalcolaPannelloRestrizioni()
{
    const Chiavi c = Chiavi::Leggi();
    PannelloRestrizioni p;
    const std::array<bool, 4> condizioni = {c.Numeri(), c.Giorni(), c.Mesi(), c.Periodo()};
    int y = 230;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!condizioni[i]) continue;
        p.visibile[i] = true;
        y += 280;
        p.topTwips[i] = y;
        p.nessuna = false;
    }
    p.altezzaTwips = y + 985;
    p.topPulsanteTwips = y + 360;
    return p;
}

SceltaRestrizioni LeggiSceltaRestrizioni()
{
    SceltaRestrizioni s;
    s.giorno = Leggi("Giorno", "N") == "Y";
    const std::string giorni = Leggi("Giorni", "YYYYYYY");
    for (int i = 1; i <= 7; ++i) s.giorni[static_cast<std::size_t>(i)] = Scelto(giorni, i);
    s.mese = Leggi("Mese", "N") == "Y";
    const std::string mesi = Leggi("Mesi", TuttiIMesi);
    for (int i = 1; i <= 12; ++i) s.mesi[static_cast<std::size_t>(i)] = Scelto(mesi, i);
    s.periodo = Leggi("Periodo", "N") == "Y";
    // Each part that cannot be read leaves the first entry of its list.
    auto periodo = [](const std::string& t, int& giorno, int& mese) {
        giorno = 1;
        mese = 1;
        const int g = Valore(t.substr(0, std::min<std::size_t>(2, t.size())));
        if (g >= 1 && g <= 31) giorno = g;
        if (t.size() > 2)
            if (const int m = MeseDaNome(t.substr(2)); m != 0) mese = m;
    };
    periodo(Leggi("Dal", DalPredefinito()), s.giornoDal, s.meseDal);
    periodo(Leggi("Al", AlPredefinito()), s.giornoAl, s.meseAl);
    return s;
}

void ConfermaRestrizioni(SceltaRestrizioni& s)
{
    auto limita = [](int& giorno, int mese) {
        if (giorno > 30 && (mese == 4 || mese == 6 || mese == 9 || mese == 11)) giorno = 30;
        if (giorno > 28 && mese == 2) giorno = 28;
    };
    limita(s.giornoDal, s.meseDal);
    limita(s.giornoAl, s.meseAl);
    auto yn = [](const auto& scelte, int n) {
        std::string t;
        for (int i = 1; i <= n; ++i) t += scelte[static_cast<std::size_t>(i)] ? 'Y' : 'N';
        return t;
    };
    auto estremo = [](int giorno, int mese) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02d", giorno);
        return buf + Calendario::NomeMese(mese);
    };
    ModGestioneIni::DeleteIni("Stellvoro", Sezione, "Numero");
    ModGestioneIni::Scrivi(Sezione, "Giorno", s.giorno ? "Y" : "N");
    ModGestioneIni::Scrivi(Sezione, "Mese", s.mese ? "Y" : "N");
    ModGestioneIni::Scrivi(Sezione, "Periodo", s.periodo ? "Y" : "N");
    ModGestioneIni::DeleteIni("Stellvoro", Sezione, "Numeri");
    ModGestioneIni::Scrivi(Sezione, "Giorni", yn(s.giorni, 7));
    ModGestioneIni::Scrivi(Sezione, "Mesi", yn(s.mesi, 12));
    ModGestioneIni::Scrivi(Sezione, "Dal", estremo(s.giornoDal, s.meseDal));
    ModGestioneIni::Scrivi(Sezione, "Al", estremo(s.giornoAl, s.meseAl));
    CaricaRestrizioni();
}

Ascoltatori& AscoltatoriRestrizioni()
{
    static Ascoltatori a;
    return a;
}

} // namespace modSettaggi
