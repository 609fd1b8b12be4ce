#pragma once

#include <QString>

#include <algorithm>
#include <string>
#include <string_view>

// The game's texts are single bytes shown as Latin-1, so every byte survives a round trip;
// a typed character outside Latin-1 is stored as "?".
namespace norvik {

inline QString ToQt(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string FromQt(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text)
        bytes.push_back(character.unicode() <= 0xFF ? static_cast<char>(character.unicode()) : '?');
    return bytes;
}

// Every character of the text is one the game's texts can hold.
inline bool FitsLatin1(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() <= 0xFF; });
}

inline constexpr const char* OutsideLatin1Notice =
    "Characters outside the game's character set (Latin-1) are stored as \"?\".";

} // namespace norvik
