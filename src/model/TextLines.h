#pragma once

#include "model/FileError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// The lines of a text, each ended by CR LF, LF or CR. A break at the very end ends the
// last line and makes no empty one; blank lines inside the text are entries of their own.
std::vector<std::string> SplitLines(std::string_view text);

// The text without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// The text with each letter in lower case, as the C library's tolower makes it.
std::string LowerCase(std::string text);

// The lines joined with CR LF after each one.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// A small text file read whole, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes the text as the whole file, safely; the platform's error text on failure.
std::optional<FileError> WriteTextFile(const std::string& path, std::string_view text);

} // namespace norvik
