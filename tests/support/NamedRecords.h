#pragma once

// Flight groups told apart by their names, for the tests.

#include "model/MissionModel.h"

#include <string>
#include <vector>

namespace norvik::testing {

// A flight group of the template with the given name.
inline FGObject NamedFG(const std::string& name)
{
    FGObject fg = MissionModel::TemplateFG();
    fg.Name.assign(name);
    return fg;
}

// The names of the flight groups, in list order.
inline std::vector<std::string> NamesOf(const std::vector<FGObject>& fgs)
{
    std::vector<std::string> names;
    for (const FGObject& fg : fgs)
        names.push_back(fg.Name.text());
    return names;
}

} // namespace norvik::testing
