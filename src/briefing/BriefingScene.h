#pragma once

#include "briefing/BriefingRecords.h"
#include "seams/Canvas.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace norvik {

constexpr std::size_t BoxSlotCount = 4;
constexpr std::size_t TagSlotCount = 4;
// A box's size when it is empty or has settled; a box just set starts at JustBoxedSize.
constexpr int SettledBoxSize = 8;
constexpr int JustBoxedSize = 20;
constexpr int RewoundZoom = 16;

struct BoxSlot {
    int MapFG = -1; // -1: empty
    int Size = SettledBoxSize;
    bool operator==(const BoxSlot&) const = default;
};

struct TagSlot {
    int Instruction = -1; // index of the tag instruction that placed it; -1: empty
    int Shown = 0; // characters shown so far
    bool operator==(const TagSlot&) const = default;
};

// What the preview shows of the playback: the map's zoom and pan (pixels), the boxes and
// the tags.
struct PlaybackPicture {
    int Zoom = RewoundZoom;
    Point Pan;
    std::array<BoxSlot, BoxSlotCount> Boxes{};
    std::array<TagSlot, TagSlotCount> Tags{};
    bool operator==(const PlaybackPicture&) const = default;
};

// Everything a drawing of the preview needs: the briefing, the current page's
// instructions (the tags' texts and places), its coordinate set and the picture.
struct BriefingScene {
    const BriefingContent& Content;
    const std::vector<BriefingInstruction>& Instructions;
    std::uint16_t CoordSet = 0;
    PlaybackPicture Picture;
};

} // namespace norvik
