#pragma once
// Small archives made in code for tests: a temporary program folder with Archivi/,
// a few draws with chosen dates and numbers, opened as the program opens them.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/archive/Record.h"
#include "core/base/Calendario.h"

namespace Prova {

// A Lotto draw: date "dd/MM/yyyy" and, per wheel (1..11), its five numbers.
struct Estrazione {
    std::string data;
    std::vector<std::vector<int>> ruote;   // ruote[i] = numbers of wheel i+1; empty = no numbers
    int numeroAnno = 0;                      // 0: counted within the year by the builder
};

// A draw whose wheels are empty but those given, as {wheel 1..11, its numbers}.
Estrazione EstrazioneSulleRuote(const std::string& data, const std::vector<std::pair<int, std::vector<int>>>& ruote);

// Numbers for every wheel in a simple deterministic pattern, distinct on each wheel.
std::vector<std::vector<int>> RuoteCampione(int seme, bool conNazionale = true);

// `quante` draws every `passo` days from `primo`, five distinct numbers of 1..massimo on each
// wheel drawn by a fixed pseudo-random sequence from `seme`, the Nazionale empty in the first
// `senzaNazionale`.
std::vector<Estrazione> EstrazioniCasuali(int quante, Calendario::Data primo, int passo, std::uint32_t seme,
                                          int senzaNazionale, int massimo = 90);
// The same every third day from 01/01/2025, the Nazionale empty in the first thirty.
std::vector<Estrazione> EstrazioniCasuali(std::uint32_t seme, int quante, int massimo);

Archivi::RecordEstrazione CreaRecord(const Estrazione& e, int numeroAnno);
Archivi::RecordSuperEnalotto CreaRecordSuper(const std::string& data, std::vector<int> sei, int jolly, int superstar,
                                            int numeroAnno);

class CartellaProgramma {
public:
    // A fresh temporary program folder (removed at the end of the test).
    CartellaProgramma();
    ~CartellaProgramma();
    CartellaProgramma(const CartellaProgramma&) = delete;
    CartellaProgramma& operator=(const CartellaProgramma&) = delete;

    const std::filesystem::path& Percorso() const { return percorso_; }
    std::filesystem::path Archivi() const { return percorso_ / "Archivi"; }

    // Writes Estrazioni.ind and anni.ind (the year index built from the draws).
    CartellaProgramma& Lotto(const std::vector<Estrazione>& estrazioni);
    // Writes SuperEnalotto.ind.
    CartellaProgramma& Super(const std::vector<Archivi::RecordSuperEnalotto>& records);
    // Copies the shipped archives.
    CartellaProgramma& ArchiviSpediti();
    // Copies the shipped terzine table (Terzine.txt) into the program folder.
    CartellaProgramma& Terzine();
    // Copies the shipped formations file (Formazioni.txt) into the program folder.
    CartellaProgramma& Formazioni();
    // Writes the settings file with the given text.
    CartellaProgramma& Impostazioni(const std::string& testo);

    // Opens the archives and the settings as the program's start-up does; resets the
    // program-wide state first. Returns the error message (empty on success).
    std::string Apri();

private:
    std::filesystem::path percorso_;
};

// Bytes of a file (for byte-exact comparisons).
std::string LeggiFile(const std::filesystem::path& p);
void ScriviFile(const std::filesystem::path& p, const std::string& byte);

} // namespace Prova
