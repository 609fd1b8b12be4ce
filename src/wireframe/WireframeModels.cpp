#include "wireframe/WireframeModels.h"

namespace norvik {

namespace {

constexpr ModelVertex ContainerOutline[] = {
    {19, 35, -10, false}, {19, -35, -10, true}, {-19, -35, -10, true}, {-19, 35, -10, true},
    {19, 35, -10, true},  {10, 28, 10, true},   {10, -28, 10, true},   {-10, -28, 10, true},
    {-10, 28, 10, true},  {10, 28, 10, true},   {19, -35, -10, false}, {10, -28, 10, true},
    {-19, -35, -10, false}, {-10, -28, 10, true}, {-19, 35, -10, false}, {-10, 28, 10, true},
};

enum class GameVersions { Both, Dos, Windows95 };

struct ModelEntry {
    unsigned ShipType;
    GameVersions Versions;
    ShipModel Model;
};

const ModelEntry Models[] = {
    {11, GameVersions::Both, {100, ContainerOutline, 200, 0, 0}},
};

bool DrawnIn(GameVersions versions, int xwVersion)
{
    switch (versions) {
    case GameVersions::Both: return true;
    case GameVersions::Dos: return xwVersion != 1;
    case GameVersions::Windows95: return xwVersion == 1;
    }
    return false;
}

} // namespace

const ShipModel* ModelOf(unsigned shipType, int xwVersion)
{
    for (const ModelEntry& entry : Models)
        if (entry.ShipType == shipType && DrawnIn(entry.Versions, xwVersion))
            return &entry.Model;
    return nullptr;
}

} // namespace norvik
