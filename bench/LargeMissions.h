// The largest missions the format allows, as the benchmarks use them: 65,535 flight groups,
// or 16 groups and 65,535 objects. Rows of every side with names and objectives, so that
// each list row draws in full, and points spread about the map's opening view.
#pragma once

#include "model/MissionRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace norvik::bench {

inline constexpr int MostItems = 65535;
inline constexpr int TypicalFGs = 16;

// OneFG: the smallest mission with a name to type into.
enum class Mission { Blank, OneFG, ManyObjects, ManyFGs };

struct MissionSizes {
    int FGs;
    int Objects;
};

inline MissionSizes SizesOf(Mission mission)
{
    switch (mission) {
    case Mission::ManyObjects:
        return {TypicalFGs, MostItems};
    case Mission::ManyFGs:
        return {MostItems, 0};
    case Mission::OneFG:
        return {1, 0};
    case Mission::Blank:
        break;
    }
    return {0, 0};
}

// A spread of n values over -span..span.
inline std::int16_t Spread(int n, int prime, int span)
{
    return static_cast<std::int16_t>((n * prime) % (2 * span + 1) - span);
}

// About 24 km by 15 km show at the opening zoom; the points spread over 75 km by 50 km
// about the middle, so that one in ten lies in that view, and a group's points after
// Start 1 lie within 5 km of it.
inline constexpr int SpanH = 6000;
inline constexpr int SpanV = 4000;
inline constexpr int WaypointSpan = 800;

inline std::vector<FlightGroup> LargeFGs(int count)
{
    std::vector<FlightGroup> fgs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        FlightGroup& fg = fgs[static_cast<std::size_t>(i)];
        fg.Name.assign("Group " + std::to_string(i));
        fg.ShipType = static_cast<std::uint16_t>(1 + i % 20);
        fg.IFF = static_cast<std::uint16_t>(i % 4);
        fg.WinCond = static_cast<std::int16_t>(i % 3);
        fg.PlrPos = i == 0 ? 1 : 0;
        const int start[] = {Spread(i, 7919, SpanH), Spread(i, 6553, SpanV), Spread(i, 4099, SpanV)};
        constexpr int primes[] = {211, 157, 101};
        for (std::size_t k = 0; k < fg.WPEnabled.size(); ++k) {
            const int n = i * 7 + static_cast<int>(k);
            fg.WPEnabled[k] = 1;
            for (std::size_t axis = 0; axis < 3; ++axis)
                fg.WP[axis][k] =
                    static_cast<std::int16_t>(start[axis] + (k == 0 ? 0 : Spread(n, primes[axis], WaypointSpan)));
        }
    }
    return fgs;
}

inline std::vector<MissionObject> LargeObjects(int count)
{
    std::vector<MissionObject> objects(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        MissionObject& object = objects[static_cast<std::size_t>(i)];
        object.Name.assign("Asteroid field " + std::to_string(i));
        object.ShipType = static_cast<std::uint16_t>(FirstObjectType + i % 10);
        object.IFF = static_cast<std::uint16_t>(i % 3);
        object.X = Spread(i, 7919, SpanH);
        object.Y = Spread(i, 6553, SpanV);
        object.Z = Spread(i, 4099, SpanV);
    }
    return objects;
}

} // namespace norvik::bench
