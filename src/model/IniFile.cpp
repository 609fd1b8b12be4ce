/*
 * Holds a settings file as one flat list of lines, each remembering the section it stands in, so
 * that reading and changing a value are plain scans. Parse builds the list, Get takes values from
 * the raw line, Set rewrites or adds lines, and Text joins the raw lines again. A section that
 * occurs twice acts as one, since its lines carry the same name.
 */
#include "model/IniFile.h"

#include "model/TextLines.h"

#include <algorithm>

namespace norvik {

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

IniFile IniFile::Parse(std::string_view text)
{
    IniFile file;
    std::string section;
    for (std::string& raw : SplitLines(text)) {
        Line line;
        const std::string_view content = TrimBlanks(raw);
        if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
            section = std::string(TrimBlanks(content.substr(1, content.size() - 2)));
            line.Header = true;
        } else if (!content.empty() && content.front() != ';') {
            const auto equals = content.find('=');
            if (equals != std::string_view::npos)
                line.Key = std::string(TrimBlanks(content.substr(0, equals)));
        }
        line.Section = section;
        // Moved only now, because content is a view into raw and is used until here.
        line.Raw = std::move(raw);
        file.lines_.push_back(std::move(line));
    }
    return file;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const
{
    for (const Line& line : lines_) {
        // The first match wins when a key is repeated. Lines without a key, such as comments, are
        // passed over.
        if (!line.Header && !line.Key.empty() && SameName(line.Section, section) && SameName(line.Key, key)) {
            const std::string_view raw = line.Raw;
            // A line gets a key only if it has an equals sign, so find succeeds here. The value
            // starts after the first one: "a = b=c" gives "b=c".
            return std::string(TrimBlanks(raw.substr(raw.find('=') + 1)));
        }
    }
    return std::nullopt;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string raw = std::string(key) + "=" + std::string(value);
    std::optional<std::size_t> lastOfSection;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (!SameName(line.Section, section))
            continue;
        if (!line.Header && SameName(line.Key, key)) {
            // The key keeps the spelling it has in the file, but blanks around it and around the
            // equals sign go.
            line.Raw = std::string(line.Key) + "=" + std::string(value);
            return;
        }
        // A new key goes after the section's last key, before any blank lines that follow it.
        if (line.Header || !TrimBlanks(line.Raw).empty())
            lastOfSection = i;
    }
    Line added{raw, std::string(section), std::string(key), false};
    // With the lines "[A]", "x=1", "" and "[B]", a new key of A goes to index 2, between "x=1" and
    // the blank line.
    if (lastOfSection) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*lastOfSection + 1), std::move(added));
        return;
    }
    // A blank line sets the new section apart, unless the file is empty or already ends with one.
    if (!lines_.empty() && !TrimBlanks(lines_.back().Raw).empty())
        lines_.push_back({"", lines_.back().Section, "", false});
    lines_.push_back({"[" + std::string(section) + "]", std::string(section), "", true});
    lines_.push_back(std::move(added));
}

std::string IniFile::Text() const
{
    std::vector<std::string> raw;
    raw.reserve(lines_.size());
    for (const Line& line : lines_)
        raw.push_back(line.Raw);
    return JoinLinesCrLf(raw);
}

} // namespace norvik
