#pragma once

// Flight groups told apart by their names, for the tests.

#include "model/MissionModel.h"

#include <string>
#include <vector>

namespace norvik::testing {

// A flight group of the template with the given name.
inline FlightGroup NamedFG(const std::string& name)
{
    FlightGroup fg = MissionModel::TemplateFG();
    fg.Name.assign(name);
    return fg;
}

// The names of the flight groups, in list order.
inline std::vector<std::string> NamesOf(const std::vector<FlightGroup>& fgs)
{
    std::vector<std::string> names;
    names.reserve(fgs.size());
    for (const FlightGroup& fg : fgs)
        names.push_back(fg.Name.text());
    return names;
}

} // namespace norvik::testing
