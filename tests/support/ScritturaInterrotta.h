#pragma once
// A write in place killed halfway: what a reader of a file saved through FileSicuro may
// find, and must then put back before it reads.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/base/FileSicuro.h"
#include "support/ProcessoFiglio.h"

namespace Prova {

// Gives `file` a second name (so that it is written in place) and kills a write of `byte`
// over it as soon as the new bytes have begun to reach it. True when the file is then
// neither old nor new (its old content kept beside it): `byte` must be longer than the
// block FileSicuro writes at a time (1 MiB) and differ from the old content in its first
// block.
inline bool ScritturaSulPostoInterrotta(const std::filesystem::path& file, std::string_view byte)
{
    const auto leggi = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string vecchio = leggi();
    std::filesystem::create_hard_link(file, file.string() + ".secondo nome");
    const int esito = NelFiglio([&] {
        FileSicuro::OsservaPassi([&] {
            if (leggi() != vecchio) ::raise(SIGKILL);
        });
        FileSicuro::ScriviSostituendo(file, byte);
        return 0;
    });
    const std::string letto = leggi();
    return esito == 128 + SIGKILL && letto != vecchio && letto != byte;
}

} // namespace Prova
