#pragma once

// Builds briefing files byte by byte, section by section, so the tests state the layout
// independently of the writer under test.

#include <cstdint>
#include <string>
#include <vector>

namespace norvik::testfiles {

class BriefingBytes {
public:
    BriefingBytes& Word(int value)
    {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
        return *this;
    }
    BriefingBytes& Byte(int value)
    {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    BriefingBytes& Text(const std::string& text)
    {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    BriefingBytes& Repeat(int value, std::size_t count)
    {
        bytes_.insert(bytes_.end(), count, static_cast<std::uint8_t>(value));
        return *this;
    }
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Tags and texts that a briefing ends with: count 32, then the records.
inline BriefingBytes& EmptyTagsAndTexts(BriefingBytes& file, int textPrefix = 0)
{
    file.Word(32);
    for (int tag = 0; tag < 32; ++tag)
        file.Byte(0).Byte(0);
    file.Word(32).Word(textPrefix);
    for (int text = 0; text < 32; ++text)
        file.Word(0);
    return file;
}

} // namespace norvik::testfiles
