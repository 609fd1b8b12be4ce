// Writes a few small missions, made by our own encoder, as the fuzzer's starting corpus.
#include "model/MissionFile.h"
#include "model/SafeFile.h"

#include <iostream>

using namespace norvik;

namespace {

bool Write(const std::string& directory, const std::string& name, const std::vector<FGObject>& fgs,
           const std::vector<ObObject>& objects, const MissionHeader& header = {})
{
    const std::vector<std::uint8_t> bytes = EncodeMission(header, fgs, objects);
    if (auto error = WriteFileSafely(JoinPath(directory, name), bytes)) {
        std::cerr << *error << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: norvik_fuzz_seeds DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];

    // A header with no records.
    MissionHeader header;
    header.EndMessage1.assign("Well done");
    bool ok = Write(directory, "empty.xwi", {}, {}, header);

    // One player group: the smallest mission that passes the check.
    FGObject player = MissionModel::TemplateFG();
    player.Name.assign("Red");
    player.PlrPos = 1;
    ok = Write(directory, "player.xwi", {player}, {}) && ok;

    // A B-Wing, waypoints in several slots, and an object with an objective, so the
    // transformations of the file all have a starting point.
    FGObject bwing = player;
    bwing.Name.assign("Gold");
    bwing.PlrPos = 0;
    bwing.ShipType = BWingShipType;
    bwing.Status = 2;
    bwing.WP[0] = {10, -20, 30, -40, 50, -60, 70};
    bwing.WPEnabled = {1, 1, 0, 1, 0, 0, 1};
    ObObject mine;
    mine.Name.assign("Mines");
    mine.ShipType = 20;
    mine.Formation = 2;
    mine.WinCond = 1;
    mine.X = -1600;
    ok = Write(directory, "mixed.xwi", {player, bwing}, {mine}, header) && ok;

    // As many flight groups as the game takes, with a few objects after them.
    std::vector<FGObject> full(16, bwing);
    full.front() = player;
    for (std::size_t i = 0; i < full.size(); ++i)
        full[i].IFF = static_cast<std::uint16_t>(i % 3);
    ok = Write(directory, "full.xwi", full, std::vector<ObObject>(8, mine), header) && ok;
    return ok ? 0 : 1;
}
