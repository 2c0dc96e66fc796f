// The reports of the two coverage windows: the case lines at the columns of each layout,
// fields running on under the next one, the summary block, file and print forms.
#include <gtest/gtest.h>

#include "core/builder/results/RapportiCopertura.h"

namespace {

using namespace Costruttore;

const std::string Vuota(90, ' ');

RigaCopertura Caso(const std::string& data, std::array<std::string, 10> voci) { return {data, voci}; }

VistaCopertura Vista(const std::string& titolo)
{
    VistaCopertura v;
    v.Titolo = titolo;
    v.Casi = {Caso("03/02/2022", {" 1' su NA +  0", "74", " 6", " 1' su TO +  0", "64", " 9", "--", "--", "-", "    1"}),
              // A description longer than its room shows again around the forecast.
              Caso("05/03/2022", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmno", "19-71", " 4", " ", " ", " ", " ",
                                  " ", " ", "    2"})};
    v.Riepilogo = {{" 1' su BA +  0", "   5", " 55,6 %"}};
    v.Totale = "Copertura: 9 casi su 9  (100,0 %)";
    v.Attesa = "Attesa media: 4,7 colpi";
    return v;
}

StatoIntestazione Stato()
{
    StatoIntestazione s;
    s.da = "01/01/2022";
    s.a = "31/12/2022";
    s.ruote[6] = s.ruoteGioco[6] = true;
    s.testoTipoRicerca = "Ambate";
    s.posizioniA = {false, true, true, true, true, true};
    s.didascaliaFisso = "Numero fisso";
    s.numero = "45";
    s.colpi = "9";
    s.tuttiGliIndici = true;
    return s;
}

std::string Riempi(std::string t, std::size_t n) { return t.append(n - t.size(), ' '); }

// The lines between the cases and the summary rows: total, mean wait, the summary's head.
std::vector<std::string> TraCasiERiepilogo(const std::string& regola, const std::string& testata)
{
    return {Vuota, Vuota, "Copertura: 9 casi su 9  (100,0 %)", "Attesa media: 4,7 colpi",
            "Riepilogo presenze degli algoritmi", Vuota, regola, testata, regola, Vuota};
}

std::vector<std::string> Unisci(std::initializer_list<std::vector<std::string>> parti)
{
    std::vector<std::string> r;
    for (const auto& p : parti) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Three layouts by caption: 1, 2 or 3 groups, 55, 95 or 135 characters per case.
TEST(RapportiCoperturaTest, GruppiPerDidascalia)
{
    const std::string g1 = "  03/02/2022  1' su NA +  0         74    6";
    const std::string g2 = Riempi(g1, 45) + " 1' su TO +  0         64    9";
    const std::string g3 = Riempi(g2, 77) + "--" + std::string(21, ' ') + "--   -";
    struct Riga {
        const char* titolo;
        int gruppi;
        std::string regola, testata, caso;
    };
    const Riga righe[] = {
        {"Dettaglio copertura per ambata", 1, "*-----------*---------------------°----*---*",
         "| Data spia | Descrizione algor.  | Pr.| C.|", Riempi(g1, 55)},
        {"Dettaglio copertura per doppia ambata", 2,
         "*-----------*---------------------°----*---**---------------------°----*---*",
         "| Data spia | Descrizione algor.  | Pr.| C.|| Descrizione algor.  | Pr.| C.|", Riempi(g2, 95)},
        {"Dettaglio copertura per tripla ambata", 3,
         "*-----------*---------------------°----*---**---------------------°----*---**---------------------°----*---*",
         "| Data spia | Descrizione algor.  | Pr.| C.|| Descrizione algor.  | Pr.| C.|| Descrizione algor.  | Pr.| C.|",
         Riempi(g3, 135)},
        {"qualunque altra", 1, "*-----------*---------------------°----*---*",
         "| Data spia | Descrizione algor.  | Pr.| C.|", Riempi(g1, 55)},
    };
    for (const auto& r : righe) {
        EXPECT_EQ(GruppiRapportoCopertura(r.titolo), r.gruppi) << r.titolo;
        const auto l = RapportoCopertura(Stato(), Vista(r.titolo), FormaIntestazione::File);
        ASSERT_EQ(l.size(), 9u + 6u + 2u + 10u + 1u + 2u) << r.titolo;
        EXPECT_EQ(l[9], Riempi(r.titolo, 50)) << r.titolo;
        EXPECT_EQ(l[11], r.regola) << r.titolo;
        EXPECT_EQ(l[12], r.testata) << r.titolo;
        EXPECT_EQ(l[13], r.regola) << r.titolo;
        EXPECT_EQ(l[15], r.caso) << r.titolo;
    }
}

// The whole file of the single ambata, then its printout: an empty line before the product
// line, empty lines for blank ones, nothing after the summary.
TEST(RapportiCoperturaTest, FileEStampaDellAmbata)
{
    const auto v = Vista("Dettaglio copertura per ambata");
    const auto file = RapportoCopertura(Stato(), v, FormaIntestazione::File);
    const auto coda = Unisci({// The long description: 14-36, under the forecast at 37-41, again from 44 to the end.
                              {"  05/03/2022 ABCDEFGHIJKLMNOPQRSTUVW19-71 4456789abcdef"},
                              TraCasiERiepilogo("*-----------------------°-------*-------*----------*",
                                                "| Descrizione algoritmo | Pres. |   %   |  Previs. |"),
                              {Riempi("  1' su BA +  0             5     55,6 %", 55), Vuota, Vuota}});
    EXPECT_EQ(std::vector<std::string>(file.end() - 14, file.end()), coda);
    EXPECT_EQ(file[0], RigaProdotto);
    EXPECT_EQ(file[1], Vuota);
    EXPECT_EQ(file[5], "Tipo di gioco                 : Ambate");
    EXPECT_EQ(file[6], "Spia                          : Numero fisso 45 in qualsiasi posizione");
    EXPECT_EQ(file[10], Vuota);
    EXPECT_EQ(file[14], Vuota);

    const auto stampa = RapportoCopertura(Stato(), v, FormaIntestazione::Stampa);
    ASSERT_EQ(stampa.size(), file.size() - 1);
    EXPECT_EQ(stampa[0], "");
    EXPECT_EQ(stampa[1], RigaProdotto);
    EXPECT_EQ(stampa[2], "");
    // After the heading the lines are the file's, blank lines empty, the closing two gone.
    for (std::size_t i = 3; i < stampa.size(); ++i) EXPECT_EQ(stampa[i], file[i - 1] == Vuota ? "" : file[i - 1]) << i;
    EXPECT_EQ(stampa.back(), Riempi("  1' su BA +  0             5     55,6 %", 55));
}

// The ambo window: its caption trimmed, 70-character lines at 3, 15, 55, 68 and 2, 44, 52.
TEST(RapportiCoperturaTest, FinestraDegliAmbi)
{
    auto v = Vista(" Copertura terzine per ambo");
    v.Casi[0].SottoVoci = {" 1' su NA +  0 e  1' su BA +  0", "19-71- 0", " 4", "", "", "", "", "", "", ""};
    v.Casi[1].SottoVoci[1] = "19-71";
    v.Casi[1].SottoVoci[2] = "-";
    const auto l = RapportoCoperturaAmbi(Stato(), v, FormaIntestazione::File);
    const std::string regola = "*------------*--------------------------------------°----------*-------*";
    const auto attese = Unisci(
        {{Riempi("Copertura terzine per ambo", 50), Vuota, regola,
          "| Data spia  | Descrizione algoritmo                | Prev.    | Colpo |", regola, Vuota,
          Riempi("  03/02/2022   1' su NA +  0 e  1' su BA +  0         19-71- 0      4", 70),
          // 40 characters of room: the forecast covers 41-45, the rest shows from 60 to the colpo.
          "  05/03/2022  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd19-71jklmno  -  "},
         TraCasiERiepilogo("*-----------------------------------------°-------*-------*---------*",
                           "| Descrizione algoritmo                   | Pres. |   %   | Previs. |"),
         {Riempi(" " + std::string(" 1' su BA +  0") + std::string(28, ' ') + "   5     55,6 %", 70), Vuota, Vuota}});
    ASSERT_EQ(l.size(), 9u + attese.size());
    EXPECT_EQ(std::vector<std::string>(l.begin() + 9, l.end()), attese);
    const auto stampa = RapportoCoperturaAmbi(Stato(), v, FormaIntestazione::Stampa);
    EXPECT_EQ(stampa.size(), l.size() - 1);
    EXPECT_EQ(stampa.back(), attese[attese.size() - 3]);
}

} // namespace
