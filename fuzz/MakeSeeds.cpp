// Writes the fuzzers' starting corpora, made by our own encoders: one folder per target,
// named as the target, with small files, edge cases and files of several hundred records.
#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/NewBriefing.h"
#include "library/FGLibraryFile.h"
#include "model/IniFile.h"
#include "model/MissionFile.h"
#include "model/NameTables.h"
#include "model/SafeFile.h"
#include "model/Settings.h"
#include "model/TextLines.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

using namespace norvik;

namespace {

class SeedFolder {
public:
    SeedFolder(const std::string& parent, const std::string& target) : path_(JoinPath(parent, target))
    {
        std::error_code status;
        std::filesystem::create_directories(path_, status);
        if (status)
            Fail(path_ + ": " + status.message());
    }

    std::string File(const std::string& name) const { return JoinPath(path_, name); }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        if (const auto error = WriteFileSafely(File(name), bytes))
            Fail(error->Message());
    }
    void Write(const std::string& name, const std::string& text)
    {
        Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    bool Ok() const { return ok_; }

    void Fail(const std::string& error)
    {
        std::cerr << error << '\n';
        ok_ = false;
    }

private:
    std::string path_;
    bool ok_ = true;
};

FlightGroup Player()
{
    FlightGroup player = MissionModel::TemplateFG();
    player.Name.assign("Red");
    player.PlrPos = 1;
    return player;
}

// A B-Wing with waypoints in several slots, so the slot reordering and the B-Wing's file
// form both have a starting point.
FlightGroup BWing()
{
    FlightGroup bwing = Player();
    bwing.Name.assign("Gold");
    bwing.PlrPos = 0;
    bwing.ShipType = BWingShipType;
    bwing.Status = 2;
    bwing.WP[0] = {10, -20, 30, -40, 50, -60, 70};
    bwing.WPEnabled = {1, 1, 0, 1, 0, 0, 1};
    return bwing;
}

MissionObject Mines()
{
    MissionObject mine;
    mine.Name.assign("Mines");
    mine.ShipType = 20;
    mine.Formation = 2;
    mine.WinCond = 1;
    mine.X = -1600;
    return mine;
}

// Groups that differ in name, type, side, size and waypoints.
std::vector<FlightGroup> ManyGroups(std::size_t count)
{
    std::vector<FlightGroup> groups;
    for (std::size_t i = 0; i < count; ++i) {
        FlightGroup fg = i % 5 == 0 ? BWing() : Player();
        const int n = static_cast<int>(i);
        fg.Name.assign("FG " + std::to_string(i));
        fg.Cargo.assign(i % 2 ? "Spare parts" : "");
        fg.PlrPos = i == 0 ? 1 : 0;
        fg.ShipType = static_cast<std::uint16_t>(i % 5 == 0 ? BWingShipType : 1 + i % 17);
        fg.IFF = static_cast<std::uint16_t>(i % 3);
        fg.FGSize = static_cast<std::uint16_t>(1 + i % 6);
        fg.ArrDelay = static_cast<std::int16_t>(n % 40);
        fg.Mother = static_cast<std::int16_t>(n % 7 == 0 ? -1 : n % 16);
        for (std::size_t axis = 0; axis < fg.WP.size(); ++axis)
            for (std::size_t slot = 0; slot < WaypointSlots; ++slot)
                fg.WP[axis][slot] =
                    static_cast<std::int16_t>((n * 37 + static_cast<int>(axis * 11 + slot)) % 4000 - 2000);
        for (std::size_t b = 0; b < fg.FileWaypoints.size(); ++b)
            fg.FileWaypoints[b] = static_cast<std::uint8_t>(i + b);
        groups.push_back(fg);
    }
    return groups;
}

std::vector<MissionObject> ManyObjects(std::size_t count)
{
    std::vector<MissionObject> objects;
    for (std::size_t i = 0; i < count; ++i) {
        MissionObject object = Mines();
        const int n = static_cast<int>(i);
        object.Name.assign("Object " + std::to_string(i));
        object.ShipType = static_cast<std::uint16_t>(FirstObjectType + i % 20);
        object.Formation = static_cast<std::uint16_t>(i % 4);
        object.WinCond = static_cast<std::int16_t>(n % 3);
        object.X = static_cast<std::int16_t>(n * 13 % 3200 - 1600);
        object.Y = static_cast<std::int16_t>(n * 29 % 3200 - 1600);
        object.Z = static_cast<std::int16_t>(n * 7 % 800 - 400);
        objects.push_back(object);
    }
    return objects;
}

bool WriteMissionSeeds(const std::string& parent)
{
    SeedFolder seeds(parent, "norvik_fuzz_mission_reader");
    MissionHeader header;
    header.EndMessage1.assign("Well done");
    header.TimeLimit = 15;

    seeds.Write("empty.xwi", EncodeMission(header, {}, {}));
    seeds.Write("player.xwi", EncodeMission({}, {Player()}, {}));
    const std::vector<std::uint8_t> mixed = EncodeMission(header, {Player(), BWing()}, {Mines()});
    seeds.Write("mixed.xwi", mixed);
    std::vector<FlightGroup> full(16, BWing());
    full.front() = Player();
    for (std::size_t i = 0; i < full.size(); ++i)
        full[i].IFF = static_cast<std::uint16_t>(i % 3);
    seeds.Write("full.xwi", EncodeMission(header, full, std::vector<MissionObject>(8, Mines())));

    // As many flight groups as the game takes and several hundred objects; objects alone;
    // and more groups than the game takes, which the reader still reads.
    seeds.Write("crowded.xwi", EncodeMission(header, ManyGroups(16), ManyObjects(480)));
    seeds.Write("objects-only.xwi", EncodeMission(header, {}, ManyObjects(300)));
    seeds.Write("many-groups.xwi", EncodeMission(header, ManyGroups(300), ManyObjects(12)));

    // A file one byte short of its counts, bytes after the last record, and a bare start
    // of a header: the reader must refuse the first and the last.
    std::vector<std::uint8_t> cut = mixed;
    cut.pop_back();
    seeds.Write("one-byte-short.xwi", cut);
    std::vector<std::uint8_t> longer = mixed;
    longer.insert(longer.end(), {0x01, 0x02, 0x03, 0xff});
    seeds.Write("trailing-bytes.xwi", longer);
    seeds.Write("header-start.xwi", std::vector<std::uint8_t>(mixed.begin(), mixed.begin() + 100));
    return seeds.Ok();
}

bool WriteLibrarySeeds(const std::string& parent)
{
    SeedFolder seeds(parent, "norvik_fuzz_library_reader");
    seeds.Write("empty.xfg", std::vector<std::uint8_t>{});
    seeds.Write("one.xfg", EncodeLibrary({Player()}));
    std::vector<std::uint8_t> partial = EncodeLibrary({Player(), BWing()});
    const std::vector<std::uint8_t> third = EncodeLibrary({BWing()});
    partial.insert(partial.end(), third.begin(), third.begin() + 50);
    seeds.Write("partial-record.xfg", partial);
    seeds.Write("partial-only.xfg", std::vector<std::uint8_t>(third.begin(), third.end() - 1));
    seeds.Write("many.xfg", EncodeLibrary(ManyGroups(420)));
    return seeds.Ok();
}

// A briefing at the edges of its room: five coordinate sets, four layout blocks, a full
// page, a 59-character tag, a 449-character highlighted text, and every instruction code.
BriefingContent RoomyBriefing()
{
    MissionModel mission;
    mission.MissionFGs = ManyGroups(12);
    mission.MissionObjects = ManyObjects(4);
    BriefingContent content = NewBriefingContent(mission);
    content.Settings.CoordSetCount = 5;
    content.Settings.LayoutBlocks.resize(4);
    content.Settings.LayoutBlocks[3].fill(0xBEEF);
    content.Settings.MapSettings = {1, 2, 3, 1};
    content.Settings.Block192.fill(0x5A);
    content.Settings.TextPrefix = 0x1234;
    for (std::size_t i = 0; i < content.MapFGs.size(); ++i) {
        BriefingMapFG& fg = content.MapFGs[i];
        fg.Word4 = static_cast<std::int16_t>(-static_cast<int>(i));
        fg.Tail24.fill(static_cast<std::uint8_t>(i));
        fg.Tail90.fill(static_cast<std::uint8_t>(0xF0 + i));
        fg.Coords[4] = {static_cast<std::int16_t>(i * 100), -32768, 32767};
    }
    std::vector<BriefingInstruction> every;
    for (std::uint16_t code = 0; code <= EndMarkerCode; ++code)
        every.push_back({static_cast<std::uint16_t>(code * 10), code, 3, -160, 320});
    BriefingPage page = NewPage();
    EncodePage(every, page);
    page.CoordSet = 4;
    content.Pages.push_back(page);
    BriefingPage full = NewPage();
    full.WordCount = MaxPageWords;
    // 80 map tags at times 0 to 395, fill the page's 400 words.
    for (std::size_t w = 0; w + 5 <= MaxPageWords; w += 5) {
        const auto n = static_cast<std::uint16_t>(w);
        const std::uint16_t tag[] = {n, FirstTagCode, static_cast<std::uint16_t>(w % 32),
                                     static_cast<std::uint16_t>(0 - n), n};
        std::copy(std::begin(tag), std::end(tag), full.Words.begin() + static_cast<std::ptrdiff_t>(w));
    }
    content.Pages.push_back(full);
    content.Pages.push_back(HintPage());
    content.Tags[0] = std::string(MaxTagLength, 'T');
    content.Tags[31] = "Last";
    for (std::size_t c = 0; c < MaxTextLength; ++c) {
        content.Texts[31].Chars[c] = c % 20 == 19 ? '$' : static_cast<char>('a' + c % 26);
        content.Texts[31].Highlight[c] = (c / 7) % 2;
    }
    return content;
}

bool WriteBriefingSeeds(const std::string& parent)
{
    SeedFolder seeds(parent, "norvik_fuzz_briefing_reader");
    MissionModel small;
    small.MissionFGs = {Player(), BWing()};
    small.MissionObjects = {Mines()};
    const std::vector<std::uint8_t> fresh = EncodeBriefing(NewBriefingContent(small));
    seeds.Write("new.brf", fresh);
    seeds.Write("no-map-groups.brf", EncodeBriefing(NewBriefingContent(MissionModel{})));
    seeds.Write("roomy.brf", EncodeBriefing(RoomyBriefing()));
    MissionModel crowded;
    crowded.MissionFGs = ManyGroups(16);
    crowded.MissionObjects = ManyObjects(100);
    seeds.Write("crowded.brf", EncodeBriefing(NewBriefingContent(crowded)));

    // Cut short, with bytes after the texts, and a header alone.
    seeds.Write("one-byte-short.brf", std::vector<std::uint8_t>(fresh.begin(), fresh.end() - 1));
    std::vector<std::uint8_t> longer = fresh;
    longer.insert(longer.end(), {0x01, 0x02, 0x03, 0xff});
    seeds.Write("trailing-bytes.brf", longer);
    seeds.Write("header-only.brf", std::vector<std::uint8_t>(fresh.begin(), fresh.begin() + 6));
    return seeds.Ok();
}

// The settings target's edit: a zero byte, the field pick, and section, key and value.
std::string Edit(std::uint8_t pick, const std::string& section, const std::string& key, const std::string& value)
{
    return std::string(1, '\0') + static_cast<char>(pick) + section + '\0' + key + '\0' + value;
}

bool WriteSettingsSeeds(const std::string& parent)
{
    SeedFolder seeds(parent, "norvik_fuzz_settings_lists");
    // A settings file written by WriteSettings over the start text.
    const std::string scratch =
        (std::filesystem::temp_directory_path() / ("norvik-seeds-" + std::to_string(::getpid()) + ".ini")).string();
    const auto written = [&](const std::string& start, const Settings& settings) {
        std::optional<FileError> error = WriteTextFile(scratch, start);
        if (!error)
            error = WriteSettings(scratch, settings);
        const std::optional<std::string> text = ReadTextFile(scratch);
        std::error_code ignored;
        std::filesystem::remove(scratch, ignored);
        if (error || !text)
            seeds.Fail(error.value_or(FileError{scratch, "cannot be read"}).Message());
        return text.value_or("");
    };

    // A first run's file, and one written over a file that has comments, other sections,
    // other letter case and LF line ends.
    seeds.Write("fresh.ini", written("", Settings{}) + Edit(5, "Map", "Centre", "0"));
    Settings custom;
    custom.Missions = "C:\\XWING\\MISSIONS";
    custom.XW = "C:\\XWING";
    custom.NORVIK = "C:\\NORVIK";
    custom.XWVersion = static_cast<GameEdition>(2);
    custom.GhostText = true;
    custom.AutoCtr = static_cast<ViewChangeRule>(-1);
    const std::string start = "; written by hand\n[options]\ncheckplayable = 0\n\n[Tools]\nEditor=vi\n\n"
                              "[DIRECTORIES]\nmissions=old\n";
    seeds.Write("kept-lines.ini", written(start, custom) + Edit(0, "Options", "NewKey", " spaced value "));

    // Several hundred lines in many sections.
    IniFile large = IniFile::Parse(written("", custom));
    for (int section = 0; section < 40; ++section)
        for (int key = 0; key < 20; ++key)
            large.Set("Extra" + std::to_string(section), "Key" + std::to_string(key),
                      std::to_string(section * 100 + key));
    seeds.Write("large.ini", large.Text() + Edit(21, "Fresh", "Key", "value"));

    // Text lists: the built-in ship names, and a history longer than seven with entries
    // that differ only in letter case.
    std::vector<std::string> ships(BuiltInShipNames.begin(), BuiltInShipNames.end());
    seeds.Write("ships.txt", JoinLinesCrLf(ships) + Edit(1, "Map", "AutoCtr", "7"));
    seeds.Write("history.txt", std::string("C:\\XWING\\B1M1.XWI\r\nc:\\xwing\\b1m1.xwi\nC:\\XWING\\B1M2.XWI\r"
                                           "D:\\M\\ONE.XWI\r\n\r\nD:\\M\\TWO.XWI\r\nD:\\M\\THREE.XWI\r\n"
                                           "D:\\M\\FOUR.XWI\r\nD:\\M\\FIVE.XWI\r\n") +
                                   Edit(2, "Directories", "Missions", "c:\\XWING\\b1m2.xwi"));

    // Edge cases: nothing, half a header, a bare "=", an empty section name, CR-only
    // breaks, no break at the end, blanks around names, and a key of another case.
    seeds.Write("empty.ini", std::string());
    seeds.Write("half-header.ini", std::string("[") + Edit(3, "", "[", "]"));
    seeds.Write("bare-equals.ini", std::string("=\r\n=x\r\n") + Edit(4, "", "k", ""));
    seeds.Write("odd-lines.ini", std::string("[]\r\n;c=1\rkey=1\r\r\n [ Map ] \t\r\n  centre = 2 \r\nlast=no break") +
                                     Edit(6, "MAP", "CENTRE", "1"));
    return seeds.Ok();
}

// The round trip's seeds are the readers' seeds, each after the byte that names its kind.
bool WriteRoundTripSeeds(const std::string& parent)
{
    SeedFolder seeds(parent, "norvik_fuzz_text_round_trip");
    const char* readers[] = {"norvik_fuzz_mission_reader", "norvik_fuzz_briefing_reader", "norvik_fuzz_library_reader"};
    for (std::uint8_t kind = 0; kind < 3; ++kind) {
        std::error_code status;
        for (const auto& entry : std::filesystem::directory_iterator(JoinPath(parent, readers[kind]), status)) {
            const FileBytes file = ReadFileStart(entry.path().string(), std::uint64_t{1} << 24);
            if (file.Error) {
                seeds.Fail(file.Error->Message());
                continue;
            }
            std::vector<std::uint8_t> bytes{kind};
            bytes.insert(bytes.end(), file.Bytes.begin(), file.Bytes.end());
            seeds.Write(std::to_string(kind) + "-" + entry.path().filename().string(), bytes);
        }
        if (status)
            seeds.Fail(std::string(readers[kind]) + ": " + status.message());
    }
    return seeds.Ok();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: norvik_fuzz_seeds DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    bool ok = WriteMissionSeeds(directory);
    ok = WriteLibrarySeeds(directory) && ok;
    ok = WriteBriefingSeeds(directory) && ok;
    ok = WriteSettingsSeeds(directory) && ok;
    ok = WriteRoundTripSeeds(directory) && ok;
    return ok ? 0 : 1;
}
