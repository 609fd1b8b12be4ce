#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// A Windows-style settings file of [sections] and key=value lines. Names are matched
// without regard to letter case; lines the program does not know (other sections, other
// keys, comments) are kept in place, so writing a file back preserves them.
class IniFile {
public:
    static IniFile Parse(std::string_view text);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Replaces the value where the key stands, or appends the key to its section, or
    // appends the section at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The file's text, lines ended by CR LF.
    std::string Text() const;

private:
    struct Line {
        std::string Raw; // the line as it stands (no line break)
        std::string Section; // the section this line belongs to ("" before any header)
        std::string Key; // empty unless the line is key=value
        bool Header = false;
    };
    std::vector<Line> lines_;
};

} // namespace norvik
