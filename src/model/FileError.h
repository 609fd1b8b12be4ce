#pragma once

#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>

namespace norvik {

// Why a file could not be read or written: the file as it was named and the reason (the
// platform's error text, or what is wrong with the content). Each place that shows it puts
// the two together its own way.
struct FileError {
    std::string Path;
    std::string Reason;

    // "PATH: REASON", as the message boxes show it.
    std::string Message() const { return Path + ": " + Reason; }
    bool operator==(const FileError&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FileError& error) { return out << error.Message(); }

// The platform's error number as an error code; a call that failed without setting one
// reads as an input/output error, never as success.
inline std::error_code ErrnoCode(int error) { return {error ? error : EIO, std::generic_category()}; }

} // namespace norvik
