#include "core/base/FileSicuro.h"

#include <atomic>
#include <fstream>
#include <string>
#include <unistd.h>

namespace FileSicuro {

bool ScriviSostituendo(const std::filesystem::path& destinazione, std::string_view byte)
{
    static std::atomic<int> contatore{0};
    std::error_code ec;
    const auto temporaneo = destinazione.parent_path() /
                            ("." + destinazione.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(contatore++));
    {
        std::ofstream out(temporaneo, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(byte.data(), static_cast<std::streamsize>(byte.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporaneo, ec);
            return false;
        }
    }
    std::filesystem::rename(temporaneo, destinazione, ec);
    if (ec) {
        std::filesystem::remove(temporaneo, ec);
        return false;
    }
    return true;
}

} // namespace FileSicuro
