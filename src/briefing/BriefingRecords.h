#pragma once

#include "model/FixedText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace norvik {

// The room a briefing keeps; a file beyond it is refused.
constexpr std::size_t MaxCoordSets = 5;
constexpr std::size_t MaxLayoutBlocks = 4;
constexpr std::size_t LayoutBlockWords = 25;
constexpr std::size_t MaxPageWords = 400;
constexpr std::size_t TagCount = 32;
constexpr std::size_t MaxTagLength = 59;
constexpr std::size_t TextCount = 32;
// A text slot has one position more than a text may fill: the last is always zero.
constexpr std::size_t TextSlotLength = 450;
constexpr std::size_t MaxTextLength = TextSlotLength - 1;
constexpr std::size_t MapSettingsWords = 4;
constexpr std::size_t BackdropWord = 3;

// One instruction being edited.
struct BriefingInstruction {
    std::uint16_t Time = 0;
    std::uint16_t Code = 0;
    std::int16_t Arg = 0;
    std::int16_t X = 0;
    std::int16_t Y = 0;
    bool operator==(const BriefingInstruction&) const = default;
};

// The page type of a page of text alone, shown without the map.
constexpr std::uint16_t FullTextPageType = 1;

// One page; Words[0] is word position 1 of the instruction stream.
struct BriefingPage {
    std::uint16_t RunningTime = 0;
    std::uint16_t WordCount = 0;
    std::uint16_t CoordSet = 0;
    std::uint16_t PageType = 0;
    std::array<std::uint16_t, MaxPageWords> Words{};
    bool operator==(const BriefingPage&) const = default;
};

struct MapCoords {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Third = 0;
    bool operator==(const MapCoords&) const = default;
};

// The mission's B-Wing (ship type BWingShipType) is this type in a briefing, and its name
// this entry of the briefing's craft list.
constexpr std::uint16_t BWingBriefingType = 25;

// One flight group of the briefing map: the 64-byte record, its coordinates in each set
// and its 90-byte tail.
struct BriefingMapFG {
    std::uint16_t ShipType = 0;
    std::uint16_t IFF = 0;
    std::int16_t Word4 = 0;
    std::int16_t Word6 = 0;
    FixedText<16> Name;
    std::array<std::uint8_t, 40> Tail24{};
    std::array<MapCoords, MaxCoordSets> Coords{};
    std::array<std::uint8_t, 90> Tail90{};
    bool operator==(const BriefingMapFG&) const = default;
};

// One briefing text: characters and highlight flags by position, index 0 = position 1.
struct BriefingText {
    std::array<char, TextSlotLength> Chars{};
    std::array<std::uint8_t, TextSlotLength> Highlight{};
    bool operator==(const BriefingText&) const = default;
};

using LayoutBlock = std::array<std::uint16_t, LayoutBlockWords>;

// Everything outside the lists: the header words, the layout blocks, the map settings and
// the parts carried through.
struct BriefingSettings {
    std::int16_t FormatCode = 2;
    std::int16_t CoordSetCount = 2;
    std::vector<LayoutBlock> LayoutBlocks;
    std::array<std::uint16_t, MapSettingsWords> MapSettings{};
    std::array<std::uint8_t, 192> Block192{};
    std::uint16_t TextPrefix = 0;
    bool operator==(const BriefingSettings&) const = default;
};

// A briefing as it stands in a file. The map flight-group count of the file is the
// length of MapFGs; Tags and Texts always hold 32 entries.
struct BriefingContent {
    BriefingSettings Settings;
    std::vector<BriefingMapFG> MapFGs;
    std::vector<BriefingPage> Pages;
    std::vector<std::string> Tags = std::vector<std::string>(TagCount);
    std::vector<BriefingText> Texts = std::vector<BriefingText>(TextCount);
    bool operator==(const BriefingContent&) const = default;
};

} // namespace norvik
