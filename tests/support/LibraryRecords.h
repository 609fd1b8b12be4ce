#pragma once

// Flight-group library files for the tests: records of arbitrary bytes.

#include "FileHelpers.h"
#include "model/MissionFile.h"

#include <cstdint>
#include <random>
#include <vector>

namespace norvik::testfiles {

// Arbitrary bytes in every field. Record 0 is a B-Wing as the library holds it (type 18,
// status 1); record 1 has type 5 with a status that the mission file reads as a B-Wing.
inline std::vector<std::uint8_t> ArbitraryLibraryRecords(std::size_t count)
{
    std::mt19937 generator(148);
    std::vector<std::uint8_t> bytes(count * FGRecordBytes);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    Put16(bytes, 50, BWingShipType);
    Put16(bytes, 54, 1);
    Put16(bytes, FGRecordBytes + 50, 5);
    Put16(bytes, FGRecordBytes + 54, 12);
    return bytes;
}

} // namespace norvik::testfiles
