/*
 * Checks how briefing files are decoded, encoded, named and found. A sample file is assembled byte
 * by byte from a set of counts, decoded, and then either compared field by field or encoded again
 * and compared with the original bytes. Raising one count past its limit, or cutting the bytes
 * short, gives the failing inputs, for which the reader must return an error and no content. The
 * last tests go through real files in a temporary folder.
 */
#include "briefing/BriefingFile.h"

#include "BriefingBytes.h"
#include "FileHelpers.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace norvik {
namespace {

using testfiles::BriefingBytes;

// The counts of the sample file; a test sets one beyond the room.
struct Shape {
    int MapFGs = 2;
    int CoordSets = 3;
    int LayoutBlocks = 2;
    int LastPageWords = 5;
    // This length and the next are the longest accepted; one more, 60 or 450, is refused.
    int Tag1Length = 59;
    int Text2Length = 449;
};

// A file with every carried-through part non-zero, so a writer that drops or moves any
// byte shows.
std::vector<std::uint8_t> SampleFile(const Shape& shape = {})
{
    BriefingBytes file;
    // Three words make a header of 6 bytes, so the coordinates start at byte 6.
    file.Word(7).Word(shape.MapFGs).Word(shape.CoordSets);
    // The header keeps a negative count as given, while the loops and sections below treat it as
    // no flight groups.
    const int fgs = std::max(shape.MapFGs, 0);
    // Coordinates are ordered by set first and flight group second. Set 1 of group 1 is therefore
    // 101, -201, 1, and the default shape takes 3 sets x 2 groups x 6 bytes = 36 bytes.
    for (int set = 0; set < shape.CoordSets; ++set)
        for (int fg = 0; fg < fgs; ++fg)
            file.Word(100 * set + fg).Word(-200 - set).Word(set == 2 ? 9 : fg);
    // The name field is 16 bytes in both cases. The first is 5 letters, a zero, 4 bytes of junk
    // and 6 zeros: it reads as "Red 1", but the junk must survive writing. The second fills the
    // field and has no closing zero.
    for (int fg = 0; fg < fgs; ++fg) {
        file.Word(fg == 0 ? 3 : 25).Word(fg + 1).Word(-5).Word(6);
        if (fg == 0)
            file.Text("Red 1").Byte(0).Text("junk").Repeat(0, 6);
        else
            file.Text("ABCDEFGHIJKLMNOP");
        file.Repeat(0xA5 + fg, 40);
    }
    file.Word(shape.LayoutBlocks);
    // A block is 25 words, and the value tells its place: word 24 of block 1 is 124.
    for (int block = 0; block < shape.LayoutBlocks; ++block)
        for (int word = 0; word < 25; ++word)
            file.Word(100 * block + word);
    file.Word(3);
    // A page starts with four words: the running time comes first, the number of words that follow
    // second, and the page type fourth.
    file.Word(300).Word(8).Word(1).Word(0);
    for (int word : {0, 11, 1, 0, 12, 2, 9999, 41})
        file.Word(word);
    // A page without words: the next page's header follows at once.
    file.Word(1).Word(0).Word(0).Word(1);
    file.Word(50).Word(shape.LastPageWords).Word(2).Word(0);
    // Page words are read back unsigned, so the -100 at word 3 becomes 0xFF9C.
    for (int word = 0; word < shape.LastPageWords; ++word)
        file.Word(word == 1 ? 27 : word == 3 ? -100 : word);
    file.Word(1).Word(2).Word(3).Word(1);
    file.Repeat(0x3C, 192);
    // A flight group's data lies in three places: the coordinates, the record with its name, and
    // these 90 bytes. A writer must keep the same group order in each.
    for (int fg = 0; fg < fgs; ++fg)
        file.Repeat(7 + fg, 90);
    file.Word(32);
    // A tag is a 16-bit length, low byte first, followed by its characters without a closing zero.
    file.Byte(5).Byte(0).Text("Alpha");
    file.Byte(shape.Tag1Length).Byte(0).Text(std::string(static_cast<std::size_t>(shape.Tag1Length), 'T'));
    for (int tag = 2; tag < 32; ++tag)
        file.Byte(0).Byte(0);
    file.Word(32).Word(0x1234);
    // A text is its length, its characters and then one highlight byte per character: here 9
    // characters and 9 flags, the first four off.
    file.Word(9).Text("Hi $there");
    for (int flag : {0, 0, 0, 0, 1, 1, 1, 1, 1})
        file.Byte(flag);
    file.Word(shape.Text2Length).Text(std::string(static_cast<std::size_t>(shape.Text2Length), 'x'));
    for (int c = 0; c < shape.Text2Length; ++c)
        file.Byte(c % 2);
    // An empty text is its zero length alone, with neither characters nor flags.
    for (int text = 2; text < 32; ++text)
        file.Word(0);
    return file.Bytes();
}

BriefingContent Decoded(const std::vector<std::uint8_t>& bytes)
{
    BriefingRead read = DecodeBriefing(bytes, "sample.brf");
    // An ASSERT cannot be used in a function that returns a value, so a failed read is reported
    // here and the caller goes on with empty content.
    EXPECT_TRUE(read.Content) << read.Error;
    return read.Content.value_or(BriefingContent{});
}

TEST(BriefingFile, ReadsEverySection)
{
    const BriefingContent content = Decoded(SampleFile());
    EXPECT_EQ(content.Settings.FormatCode, 7);
    EXPECT_EQ(content.Settings.CoordSetCount, 3);
    ASSERT_EQ(content.MapFGs.size(), 2u);
    const BriefingMapFG& first = content.MapFGs[0];
    EXPECT_EQ(first.Coords[0], (MapCoords{0, -200, 0}));
    EXPECT_EQ(first.Coords[2], (MapCoords{200, -202, 9}));
    EXPECT_EQ(content.MapFGs[1].Coords[1], (MapCoords{101, -201, 1}));
    // The file holds three sets; the places for further sets keep their default coordinates.
    EXPECT_EQ(first.Coords[3], MapCoords{});
    EXPECT_EQ(first.ShipType, 3);
    EXPECT_EQ(first.IFF, 1);
    EXPECT_EQ(first.Word4, -5);
    EXPECT_EQ(first.Name.text(), "Red 1");
    EXPECT_EQ(content.MapFGs[1].Name.text(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(first.Tail24[39], 0xA5);
    EXPECT_EQ(content.MapFGs[1].Tail90[0], 8);
    ASSERT_EQ(content.Settings.LayoutBlocks.size(), 2u);
    EXPECT_EQ(content.Settings.LayoutBlocks[1][24], 124);
    ASSERT_EQ(content.Pages.size(), 3u);
    EXPECT_EQ(content.Pages[0].RunningTime, 300);
    EXPECT_EQ(content.Pages[0].Words[6], 9999);
    EXPECT_EQ(content.Pages[1].WordCount, 0);
    EXPECT_EQ(content.Pages[1].PageType, 1);
    EXPECT_EQ(content.Pages[2].Words[3], 0xFF9C);
    EXPECT_EQ(content.Settings.MapSettings[BackdropWord], 1);
    EXPECT_EQ(content.Settings.Block192[191], 0x3C);
    EXPECT_EQ(content.Tags[0], "Alpha");
    EXPECT_EQ(content.Tags[1], std::string(59, 'T'));
    EXPECT_EQ(content.Tags[2], "");
    EXPECT_EQ(content.Settings.TextPrefix, 0x1234);
    EXPECT_EQ(std::string(content.Texts[0].Chars.data()), "Hi $there");
    EXPECT_EQ(content.Texts[0].Highlight[4], 1);
    EXPECT_EQ(content.Texts[0].Highlight[9], 0);
    EXPECT_EQ(content.Texts[1].Chars[448], 'x');
    // A text of the full 449 characters still has a zero behind it, so it can be read as a C
    // string.
    EXPECT_EQ(content.Texts[1].Chars[449], '\0');
}

TEST(BriefingFile, WritesBackWhatItReadByteForByte)
{
    // Besides the default, the shapes cover no flight groups, the most sets and layout blocks
    // allowed, and no layout blocks together with a full last page of 400 words.
    for (const Shape& shape : {Shape{}, Shape{.MapFGs = 0}, Shape{.CoordSets = 5, .LayoutBlocks = 4},
                               Shape{.LayoutBlocks = 0, .LastPageWords = 400}}) {
        const std::vector<std::uint8_t> bytes = SampleFile(shape);
        EXPECT_EQ(EncodeBriefing(Decoded(bytes)), bytes) << shape.MapFGs << " " << shape.CoordSets;
    }
}

TEST(BriefingFile, RefusesCountsBeyondTheRoomNamingFileSectionAndValue)
{
    const struct {
        Shape shape;
        const char* reason;
    } cases[] = {
        {{.MapFGs = -1}, "the map flight-group count is -1; a briefing holds at most 32767."},
        {{.CoordSets = 6}, "the coordinate set count is 6; a map flight group holds at most 5."},
        {{.CoordSets = -2}, "the coordinate set count is -2"},
        {{.LayoutBlocks = 5}, "the layout block count is 5; a briefing holds at most 4."},
        {{.LastPageWords = 401}, "the word count of page 3 is 401; a page holds at most 400."},
        {{.Tag1Length = 60}, "the length of tag 1 is 60; a tag holds at most 59."},
        {{.Text2Length = 450}, "the length of text 2 is 450; a text holds at most 449."},
    };
    for (const auto& c : cases) {
        // The numbering in the messages differs by section: page 3 is index 2 and text 2 is index
        // 1, counted from one, but tag 1 is index 1, counted from zero.
        const BriefingRead read = DecodeBriefing(SampleFile(c.shape), "B1M1FY.BRF");
        EXPECT_FALSE(read.Content) << c.reason;
        EXPECT_EQ(read.Error.Path, "B1M1FY.BRF");
        // Only the start is compared, as the case of -2 sets gives just the beginning of its
        // message.
        EXPECT_TRUE(read.Error.Reason.starts_with(c.reason)) << read.Error.Reason;
    }
}

TEST(BriefingFile, RefusesAFileThatEndsBeforeItsCounts)
{
    const std::vector<std::uint8_t> bytes = SampleFile();
    // Tries each length from an empty file to one byte short. All counts in the sample are valid,
    // so the error must speak of the end of the file.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const BriefingRead read = DecodeBriefing(std::span(bytes.data(), size), "cut.brf");
        ASSERT_FALSE(read.Content) << size;
        EXPECT_NE(read.Error.Reason.find("ends inside"), std::string::npos) << read.Error.Reason;
    }
    // 20 bytes are the 6 of the header and 14 of the 36 that the coordinates need.
    const BriefingRead inCoordinates = DecodeBriefing(std::span(bytes.data(), 20), "cut.brf");
    EXPECT_EQ(inCoordinates.Error.Reason,
              "has 20 bytes and ends inside the coordinates, which needs 36 bytes from byte 6.");
}

TEST(BriefingFile, IgnoresBytesAfterTheTexts)
{
    std::vector<std::uint8_t> bytes = SampleFile();
    const std::vector<std::uint8_t> exact = bytes;
    // Trailing bytes do not make the read fail, but they are not kept either: writing gives the
    // file without them.
    bytes.insert(bytes.end(), {1, 2, 3});
    EXPECT_EQ(EncodeBriefing(Decoded(bytes)), exact);
}

TEST(BriefingFile, WritesTheSetsItHeldOrMoreWhenAPageUsesAHigherSet)
{
    BriefingContent content = Decoded(SampleFile());
    content.MapFGs.push_back({});
    EXPECT_EQ(CoordSetsToWrite(content), 3u);
    // Set numbers start at zero, so a page that uses set 4 needs five sets written.
    content.Pages[0].CoordSet = 4;
    EXPECT_EQ(CoordSetsToWrite(content), 5u);
    // Set 5 lies beyond the room for five sets. It cannot be written and does not raise the count,
    // which falls back to the three the file held.
    content.Pages[0].CoordSet = 5;
    EXPECT_EQ(CoordSetsToWrite(content), 3u);
    content.Pages[0].CoordSet = 3;
    const std::vector<std::uint8_t> bytes = EncodeBriefing(content);
    // The count is taken from the list, which has grown to three, and not from the file that was
    // read.
    EXPECT_EQ(testfiles::Get16(bytes, 2), 3u) << "the map flight groups of the list";
    EXPECT_EQ(testfiles::Get16(bytes, 4), 4u);
    const BriefingContent back = Decoded(bytes);
    EXPECT_EQ(back.MapFGs, content.MapFGs);
    EXPECT_EQ(back.Settings.CoordSetCount, 4);
}

TEST(BriefingFile, APageShowsNothingFromBeyondTheSetsTheFileHolds)
{
    const BriefingContent content = Decoded(SampleFile());
    BriefingPage page;
    // Set 3 has room in memory but is not among the three sets of the file; 5 and 40000 lie beyond
    // the room as well and must not be used as an index.
    for (const auto& [set, shown] : {std::pair{0, true}, {2, true}, {3, false}, {5, false}, {40000, false}}) {
        page.CoordSet = static_cast<std::uint16_t>(set);
        const std::optional<MapCoords> coords = CoordsOnPage(content, content.MapFGs[1], page);
        EXPECT_EQ(coords.has_value(), shown) << set;
        if (coords) {
            EXPECT_EQ(*coords, content.MapFGs[1].Coords[page.CoordSet]);
        }
    }
}

TEST(BriefingFile, WritesTextsUpToTheirFirstZeroAndTagsAsTheyStand)
{
    BriefingContent content;
    content.Texts[0].Chars[0] = 'a';
    // Behind the zero left at index 1, this character is not written: the text goes out with
    // length 1 and reads back as "a".
    content.Texts[0].Chars[2] = 'c';
    content.Texts[0].Highlight[0] = 1;
    content.Tags[3] = "Tag";
    const BriefingContent back = Decoded(EncodeBriefing(content));
    EXPECT_EQ(std::string(back.Texts[0].Chars.data()), "a");
    EXPECT_EQ(back.Texts[0].Chars[2], '\0');
    EXPECT_EQ(back.Texts[0].Highlight[0], 1);
    EXPECT_EQ(back.Tags[3], "Tag");
}

TEST(BriefingFile, DerivesTheBriefingNameFromTheMissionName)
{
    // An extension of other than three letters shows the rule: "mission.x" loses its last three
    // characters, "n.x", and gets "brf". A name without a dot gets ".brf" added.
    const std::pair<const char*, const char*> cases[] = {
        {"A.XWI", "A.brf"},
        {"/games/xwing/B1M1FY.XWI", "/games/xwing/B1M1FY.brf"},
        {"mission.x", "missiobrf"},
        {"Unnamed", "Unnamed.brf"},
    };
    for (const auto& [mission, briefing] : cases)
        EXPECT_EQ(DerivedBriefingName(mission), briefing);
}

TEST(BriefingFile, FindsTheGamesUpperCaseNameAndKeepsIt)
{
    TempDirectory folder;
    const std::string mission = folder.File("B1M1FY.XWI");
    EXPECT_EQ(FindBriefingFile(mission), "");
    folder.Write("B1M1FY.BRF", "x");
    EXPECT_EQ(FindBriefingFile(mission), folder.File("B1M1FY.BRF"));
#ifndef _WIN32
    // Only a file system that tells letter case apart holds both; the exact name wins.
    folder.Write("B1M1FY.brf", "y");
    EXPECT_EQ(FindBriefingFile(mission), folder.File("B1M1FY.brf"));
#endif
    folder.Write("Unnamed.brf", "z");
    EXPECT_EQ(FindBriefingFile("Unnamed"), "") << "a mission without a file has no briefing file";
}

TEST(BriefingFile, LoadsAndSavesThroughFiles)
{
    TempDirectory folder;
    const std::vector<std::uint8_t> bytes = SampleFile();
    testfiles::WriteBytes(folder.File("in.brf"), bytes);
    const BriefingRead read = LoadBriefingFile(folder.File("in.brf"));
    ASSERT_TRUE(read.Content) << read.Error;
    // Written under a second name, so the comparison cannot be satisfied by the untouched input.
    ASSERT_FALSE(SaveBriefingFile(folder.File("out.brf"), *read.Content).Error);
    EXPECT_EQ(testfiles::ReadBytes(folder.File("out.brf")), bytes);
    const BriefingRead missing = LoadBriefingFile(folder.File("none.brf"));
    EXPECT_FALSE(missing.Content);
    EXPECT_EQ(missing.Error.Path, folder.File("none.brf"));
}

} // namespace
} // namespace norvik
