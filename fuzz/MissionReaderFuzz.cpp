// Any bytes into the mission reader: it must never crash, it refuses exactly the files too
// short for their counts, and whatever it accepts must re-save to bytes that read back as
// the same mission and re-save identically. The file reader must agree with the in-memory
// decoder on every input.
#include "ScratchFile.h"
#include "model/MissionFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using namespace norvik;
using norvik::fuzzing::Require;
using norvik::fuzzing::ScratchFile;

namespace {

std::vector<std::uint8_t> Encode(const MissionContent& content)
{
    return EncodeMission(content.Header, content.FGs, content.Objects);
}

std::uint16_t WordAt(const std::uint8_t* data, std::size_t offset)
{
    return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

bool LongEnoughForCounts(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t FGCountOffset = 202;
    constexpr std::size_t ObjectCountOffset = 204;
    return size >= MissionHeaderBytes &&
           size >= MissionFileBytes(WordAt(data, FGCountOffset), WordAt(data, ObjectCountOffset));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile scratch(".xwi");
    const std::string& path = scratch.Write(data, size);

    const MissionRead first = DecodeMission(std::span(data, size), path);
    Require(first.Content.has_value() == LongEnoughForCounts(data, size));
    Require(first.Content.has_value() == first.Error.Reason.empty());

    const MissionRead loaded = LoadMissionFile(path);
    Require(loaded.Content == first.Content && loaded.Error == first.Error);

    if (!first.Content)
        return 0;
    const std::vector<std::uint8_t> saved = Encode(*first.Content);
    Require(saved.size() == MissionFileBytes(first.Content->FGs.size(), first.Content->Objects.size()));
    const MissionRead second = DecodeMission(saved, "resaved");
    Require(second.Content == first.Content);
    Require(Encode(*second.Content) == saved);
    return 0;
}
