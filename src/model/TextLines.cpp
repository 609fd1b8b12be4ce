/*
 * Helpers for small text files: splitting, trimming, lower-casing and joining work on memory
 * alone, while the read and write functions pass raw bytes through SafeFile. Line breaks are not
 * converted on the way, so callers use SplitLines and JoinLinesCrLf for that.
 */
#include "model/TextLines.h"

#include "model/SafeFile.h"

#include <algorithm>
#include <cctype>

namespace norvik {

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\nb" gives "a", "" and "b": the CR ends "a" and takes its LF along, and the second LF
    // ends an empty line.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.emplace_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// The result points into the caller's text, which must outlive it; text of blanks alone gives an
// empty view.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string LowerCase(std::string text)
{
    // Taken as unsigned char because tolower is undefined for negative values other than EOF,
    // which bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::optional<std::string> ReadTextFile(const std::string& path)
{
    // Settings and name lists are a few kilobytes; anything far larger is not one of them.
    constexpr std::uint64_t limit = 16u << 20;
    const FileBytes file = ReadFileStart(path, limit);
    if (file.Error)
        return std::nullopt;
    return std::string(file.Bytes.begin(), file.Bytes.end());
}

std::optional<FileError> WriteTextFile(const std::string& path, std::string_view text)
{
    return WriteFileSafely(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace norvik
