#pragma once
// Fixtures for the export and update tests: series of weekly draws, the bytes of an
// archive built from them, update files cut out of it, and damaged records.
#include <string>
#include <vector>

#include "support/ArchivioDiProva.h"

namespace Prova {

// n weekly Lotto draws from `primo` ("dd/MM/yyyy"), each with its own numbers.
std::vector<Estrazione> Settimanali(const std::string& primo, int n);
// The first n of them.
std::vector<Estrazione> Primi(const std::vector<Estrazione>& tutte, std::size_t n);

// The archive bytes the fixture builder writes for these draws (Estrazioni.ind, anni.ind).
struct ByteArchivio {
    std::string estrazioni;
    std::string anni;
};
ByteArchivio BytesLotto(const std::vector<Estrazione>& estrazioni);

// Records from..to (1-based, inclusive) of a Lotto archive's bytes: an update file.
std::string RecordLotto(const std::string& archivio, int da, int a);

// SuperEnalotto draws twice a week from `primo`, and their bytes.
std::vector<Archivi::RecordSuperEnalotto> SuperSettimanali(const std::string& primo, int n);
std::string BytesSuper(const std::vector<Archivi::RecordSuperEnalotto>& records);

// Byte offset of a number inside a 66-byte Lotto record (ruota 1..11, posizione 1..5).
constexpr int PosizioneNumero(int ruota, int posizione) { return 11 + (ruota - 1) * 5 + (posizione - 1); }

} // namespace Prova
