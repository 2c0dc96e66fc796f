#pragma once
// Writing a whole file so that a failure never leaves half of it: the bytes go to a
// temporary file beside the target, which is then renamed over it. On failure the old
// file (if any) is untouched and the temporary file is removed.
#include <filesystem>
#include <string_view>

namespace FileSicuro {

bool ScriviSostituendo(const std::filesystem::path& destinazione, std::string_view byte);

} // namespace FileSicuro
