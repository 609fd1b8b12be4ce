#pragma once

#include "model/FileError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace norvik {

// Writes the content over the regular file at target itself, for a folder that allows no
// temporary file beside it. The file's current bytes are first kept in a copy in the state
// folder; then the new bytes are written, put on disk and read back. On any failure the copy
// is written back and the error says so; the copy is removed once the file holds the new or
// the old bytes again, and kept (and named in the error) only when neither could be made to
// stand. path names the file in the errors.
std::optional<FileError> WriteInPlace(const std::string& path, const std::filesystem::path& target,
                                      std::span<const std::uint8_t> content);

} // namespace norvik
