/*
 * Checks the briefing editor's document together with the free functions that edit it. Most cases
 * build a small sample briefing, run edits on it and compare the content, the selection, the undo
 * history or the notices sent to views. An edit is a gesture: Begin opens it, the Change calls
 * hand out data to write to, Commit makes it an undo step or refuses it, and Cancel drops it.
 * Recorders stand in for prompts and views, with the answers to questions set beforehand, so no
 * case needs a user interface. Cases that write files do so in a temporary directory.
 */
#include "briefing/BriefingDocument.h"
#include "briefing/BriefingEdits.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/NewBriefing.h"

#include "FileHelpers.h"
#include "RecordingPrompts.h"
#include "RecordingViews.h"
#include "TempDirectory.h"

#include "model/MissionModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace norvik {
namespace {

// Lays the words into the page one after another and counts them, with no bounds check, so a
// caller must pass no more than the page holds. The words are raw: each instruction is a time, a
// code and as many arguments as that code takes.
BriefingPage PageOf(std::initializer_list<int> words)
{
    BriefingPage page;
    for (int word : words)
        page.Words[page.WordCount++] = static_cast<std::uint16_t>(word);
    page.CoordSet = 1;
    return page;
}

BriefingMapFG MapFG(const std::string& name, std::uint16_t shipType = 1)
{
    BriefingMapFG fg;
    fg.Name.assign(name);
    fg.ShipType = shipType;
    return fg;
}

// Two pages, the first out of time order as a file may hold it, and three map groups.
BriefingContent Sample()
{
    // The first page holds code 10 at time 50, then code 11 with argument 1 at time 0, then the
    // end marker 9999, 41. Sorted by time, code 11 comes first, so the document's row 1 is the
    // file's first instruction. Several cases depend on that difference.
    BriefingContent content;
    content.Settings.LayoutBlocks = {LayoutBlock{}, LayoutBlock{}};
    content.Pages = {PageOf({50, 10, 0, 11, 1, 9999, 41}), PageOf({0, 12, 2, 9999, 41})};
    content.MapFGs = {MapFG("A"), MapFG("B"), MapFG("C")};
    content.Tags[0] = "Start";
    return content;
}

// Reduces the map groups to their names, so that one comparison checks both which groups are left
// and their order.
std::vector<std::string> NamesOf(const BriefingContent& content)
{
    std::vector<std::string> names;
    for (const BriefingMapFG& fg : content.MapFGs)
        names.push_back(fg.Name.text());
    return names;
}

TEST(BriefingDocument, ShowsPagesInTimeOrderButWritesUneditedPagesAsRead)
{
    const BriefingContent content = Sample();
    BriefingDocument document(content);
    // The list is sorted although the page words are not. Arguments the code does not use read as
    // zero, hence the two trailing zeros after code 11's single argument.
    EXPECT_EQ(document.Instructions().front(), (BriefingInstruction{0, 11, 1, 0, 0}));
    document.ShowPage(1);
    document.ShowPage(0);
    document.SelectInstruction(1);
    // Row 1 is at time 50 and is retimed to 50. Were this to commit a step, the page would be
    // written back sorted and a file nobody edited would come out with different bytes.
    RetimeInstruction(document, document.Instructions()[1].Time, false, 10);
    EXPECT_FALSE(document.CanUndo()) << "an edit that changed nothing re-encodes nothing";
    EXPECT_FALSE(document.Changed());
    EXPECT_EQ(EncodeBriefing(document.Content()), EncodeBriefing(content));
}

// Once an instruction really changes, the whole page is encoded again from the sorted list, so its
// file order gives way to time order.
TEST(BriefingDocument, AnInstructionEditEncodesThePageInTimeOrderAndUndoes)
{
    BriefingDocument document(Sample());
    document.SelectInstruction(1);
    document.Begin("Change Time");
    document.ChangeInstructions()[1].Time = 0;
    // Moving the selection inside the open gesture is allowed and does not end it.
    document.SelectInstruction(1);
    ASSERT_TRUE(document.Commit());
    EXPECT_TRUE(document.Changed());
    const BriefingPage& page = document.Content().Pages[0];
    // Both instructions are now at time 0 and keep their list order: code 11 with its argument
    // first, then code 10, then the end marker, which makes 3 + 2 + 2 = 7 words.
    EXPECT_EQ(std::vector<std::uint16_t>(page.Words.begin(), page.Words.begin() + page.WordCount),
              (std::vector<std::uint16_t>{0, 11, 1, 0, 10, 9999, 41}));
    EXPECT_EQ(document.SelectedInstruction(), 1);

    ASSERT_TRUE(document.Undo());
    // Undo brings back the page's original words, with time 50 ahead of time 0, rather than a
    // sorted encoding of the old list. Only then can the document count as unchanged again.
    EXPECT_EQ(document.Content().Pages[0], Sample().Pages[0]);
    EXPECT_FALSE(document.Changed());
    EXPECT_EQ(document.Instructions()[1], (BriefingInstruction{50, 10, 0, 0, 0}));
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(document.Instructions()[1], (BriefingInstruction{0, 10, 0, 0, 0}));
}

// The step is made on page 1 and undone while page 0 is shown. Undo must switch back to page 1, or
// the user would not see what was taken back.
TEST(BriefingDocument, UndoReturnsToThePageTheStepWasMadeOn)
{
    BriefingDocument document(Sample());
    document.ShowPage(1);
    document.Begin("Change Time");
    document.ChangeInstructions()[0].Time = 30;
    document.Commit();
    document.ShowPage(0);
    document.Undo();
    EXPECT_EQ(document.CurrentPage(), 1u);
    EXPECT_EQ(document.Instructions()[0].Time, 0);
}

// A page has room for a fixed number of words, and instructions differ in length, so the limit has
// to be checked in words and not in rows.
TEST(BriefingDocument, RefusesAnInstructionThatWouldOverfillThePage)
{
    BriefingContent content = Sample();
    // 79 map tags and the end marker take 397 words.
    std::vector<BriefingInstruction> instructions(79, BriefingInstruction{0, 27, 0, 0, 0});
    instructions.push_back({9999, 41, 0, 0, 0});
    ASSERT_TRUE(EncodePage(instructions, content.Pages[0]));
    BriefingDocument document(content);
    RecordingPrompts prompts;
    // Code 11 takes three words, time, code and one argument, so 397 becomes exactly 400, which
    // still fits. The next insert needs two more, and 402 is refused with a message and no change.
    EXPECT_TRUE(InsertInstruction(document, 0, {0, 11, 1, 0, 0}, prompts));
    EXPECT_EQ(document.Content().Pages[0].WordCount, 400);
    EXPECT_FALSE(InsertInstruction(document, 0, {0, 10, 0, 0, 0}, prompts));
    EXPECT_EQ(prompts.Texts("info"), std::vector<std::string>{PageFullMessage});
    // 79 map tags, the end marker and the one accepted insert.
    EXPECT_EQ(document.Instructions().size(), 81u);

    // A code change that needs more words than are left cancels the gesture.
    document.Begin("Change Code");
    // Code 27 takes five words where code 11 took three, so the full page would grow from 400 to
    // 402. Commit returns false and puts the old code back, and the latest undo step is still the
    // earlier insert.
    document.ChangeInstructions()[0].Code = 27;
    EXPECT_FALSE(document.Commit());
    EXPECT_EQ(document.Instructions()[0].Code, 11);
    EXPECT_EQ(document.UndoLabel(), "Insert Title Text:");
}

// Retiming clamps ordinary instructions to 0 through 9998, because 9999 is kept for instructions
// that stay at the end. After each change the list is sorted again and the selection index moves
// with its instruction.
TEST(BriefingDocument, RetimingKeepsTimesWithinTheirRangeAndMovesTheFollowingOnes)
{
    BriefingContent content = Sample();
    ASSERT_TRUE(EncodePage({{0, 10, 0, 0, 0},
                            {20, 10, 0, 0, 0},
                            {9990, 10, 0, 0, 0},
                            {9999, 34, 0, 0, 0},
                            {30, 10, 0, 0, 0},
                            {9999, 41, 0, 0, 0}},
                           content.Pages[0]));
    const auto times = [](const BriefingDocument& document) {
        std::vector<int> list;
        for (const BriefingInstruction& instruction : document.Instructions())
            list.push_back(instruction.Time);
        return list;
    };
    BriefingDocument document(content);
    ASSERT_EQ(times(document), (std::vector<int>{0, 20, 30, 9990, 9999, 9999}));
    document.SelectInstruction(1);
    // The selected time goes from 20 to 25, while the later ones move by the step of 15 and not by
    // the difference of 5: 30 becomes 45, and 9990 would be 10005 but stops at 9998. Both entries
    // at 9999 stay put.
    RetimeInstruction(document, 25, true, 15);
    EXPECT_EQ(times(document), (std::vector<int>{0, 25, 45, 9998, 9999, 9999}));
    EXPECT_EQ(document.SelectedInstruction(), 1);
    // Going from 25 down to 10 turns the step of 40 negative for the later instructions: 45
    // becomes 5 and 9998 becomes 9958. The 5 now sorts ahead of the selected 10, so the selection
    // goes from row 1 to row 2.
    RetimeInstruction(document, 10, true, 40);
    EXPECT_EQ(times(document), (std::vector<int>{0, 5, 10, 9958, 9999, 9999}));
    EXPECT_EQ(document.SelectedInstruction(), 2);
    // A negative time is raised to 0. The instruction lands behind the one already at 0, so the
    // selection is row 1, and without the follow flag the others keep their times.
    RetimeInstruction(document, -5, false, 10);
    EXPECT_EQ(times(document), (std::vector<int>{0, 0, 5, 9958, 9999, 9999}));
    EXPECT_EQ(document.SelectedInstruction(), 1);
    document.SelectInstruction(2);
    // 20000 is cut to 9998, which sorts behind 9958 but still ahead of the entries at 9999.
    RetimeInstruction(document, 20000, false, 10);
    EXPECT_EQ(times(document), (std::vector<int>{0, 0, 9958, 9998, 9999, 9999}));
    EXPECT_EQ(document.SelectedInstruction(), 3) << "the selection follows the instruction";
    document.SelectInstruction(5);
    RetimeInstruction(document, 100, false, 10);
    EXPECT_EQ(document.Instructions()[5].Time, 9999) << "the end marker is not retimed";
}

TEST(BriefingDocument, InheritsTheMissionsFlightGroupsAndObjects)
{
    MissionModel mission;
    FlightGroup bwing = MissionModel::TemplateFG();
    bwing.Name.assign("Blue Sixteen Long Name");
    bwing.ShipType = 18;
    bwing.IFF = 1;
    bwing.WP[0][0] = 320;
    bwing.WP[1][0] = 160;
    // A different position at another waypoint, set so the case would notice if anything but the
    // first waypoint were copied.
    bwing.WP[0][3] = 999;
    mission.MissionFGs = {bwing};
    MissionObject mine;
    mine.Name.assign("Mines");
    mine.ShipType = 20;
    mine.IFF = 2;
    mine.X = 500;
    mission.MissionObjects = {mine};

    BriefingDocument document(Sample());
    RecordingPrompts prompts;
    // The first call is answered No and must leave the three groups alone; the second is answered
    // Yes and replaces them.
    prompts.Answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(InheritFGs(document, mission, prompts));
    EXPECT_EQ(document.Content().MapFGs.size(), 3u);
    EXPECT_TRUE(InheritFGs(document, mission, prompts));
    EXPECT_EQ(prompts.Texts("ask"), std::vector<std::string>(2, "Inherit FGs from Mission. Are you sure?"));
    const std::vector<BriefingMapFG>& fgs = document.Content().MapFGs;
    ASSERT_EQ(fgs.size(), 2u);
    // Mission flight group type 18 becomes 25, since the briefing's craft numbers from 18 on begin
    // with object types. The object's own type 20 needs no shift.
    EXPECT_EQ(fgs[0].ShipType, 25);
    EXPECT_EQ(fgs[0].IFF, 1);
    // Names are cut to 16 characters.
    EXPECT_EQ(fgs[0].Name.text(), "Blue Sixteen Lon");
    // Every coordinate set gets the first waypoint's position, with the sign of y turned, so 160
    // becomes -160.
    for (const MapCoords& coords : fgs[0].Coords)
        EXPECT_EQ(coords, (MapCoords{320, -160, 0}));
    EXPECT_EQ(fgs[1].ShipType, 20);
    EXPECT_EQ(fgs[1].IFF, 2);
    // An inherited object starts at zero coordinates; its mission X of 500 is not carried over.
    EXPECT_EQ(fgs[1].Coords[0], MapCoords{});
    EXPECT_EQ(EncodeBriefing(document.Content())[2], 2) << "the file counts the new list";
    document.Undo();
    EXPECT_EQ(NamesOf(document.Content()), (std::vector<std::string>{"A", "B", "C"}));
}

// What the writer writes the reader reads again: a new briefing, Inherit and Add FG stop at
// the map flight groups the reader takes, and a briefing beyond them is not written at all.
TEST(BriefingDocument, MapFlightGroupsStopWhereTheReaderDoes)
{
    TempDirectory folder;
    MissionModel mission;
    // The flight groups alone fill the list, so the four objects are what goes over the limit:
    // 32767 + 4 = 32771.
    mission.MissionFGs.resize(MaxMapFGs);
    mission.MissionObjects.resize(4);
    mission.MissionObjects.back().Name.assign("Last");
    BriefingDocument made;
    // Creating a new briefing takes no prompts, so it stops at the limit without a message,
    // whereas inheriting tells the user what was left out.
    NewBriefing(made, mission);
    EXPECT_EQ(made.Content().MapFGs.size(), MaxMapFGs);

    BriefingDocument document(Sample());
    RecordingPrompts prompts;
    prompts.Answers = {Answer::Yes};
    ASSERT_TRUE(InheritFGs(document, mission, prompts));
    EXPECT_EQ(document.Content().MapFGs.size(), MaxMapFGs);
    EXPECT_EQ(prompts.Texts("info"), std::vector<std::string>{"A briefing holds at most 32767 map flight groups: the "
                                                              "first 32767 of the mission's 32771 flight groups and "
                                                              "objects were taken, the rest left out."});
    // The list is full, so adding is refused with an error and makes no step; the undo label still
    // names the inherit.
    AddMapFG(document, prompts);
    EXPECT_EQ(prompts.Texts("error"),
              std::vector<std::string>{"32767 is the maximum number of map flight groups a briefing holds"});
    EXPECT_EQ(document.Content().MapFGs.size(), MaxMapFGs);
    EXPECT_EQ(document.UndoLabel(), "Inherit FGs from mission");

    const std::string path = folder.File("FULL.BRF");
    ASSERT_FALSE(document.SaveAs(path).Error);
    const BriefingRead read = LoadBriefingFile(path);
    ASSERT_TRUE(read.Content) << read.Error;
    EXPECT_EQ(read.Content->MapFGs.size(), MaxMapFGs);

    // These bytes are kept to show that the refused save below leaves the existing file under the
    // same path as it was.
    const std::vector<std::uint8_t> written = testfiles::ReadBytes(path);
    BriefingContent beyond = document.Content();
    beyond.MapFGs.emplace_back();
    BriefingDocument tooMany(beyond, path);
    const BriefingSaved saved = tooMany.Save();
    ASSERT_TRUE(saved.Error);
    EXPECT_EQ(saved.Error->Message(),
              path + ": has 32768 map flight groups, but a briefing holds at most 32767; nothing was written.");
    EXPECT_EQ(testfiles::ReadBytes(path), written);
}

// Deleting keeps the selection on a valid row, and the flag decides whether the user is asked
// first.
TEST(BriefingDocument, DeletesMapFlightGroupsButNeverTheOnlyOne)
{
    BriefingDocument document(Sample());
    RecordingPrompts prompts;
    document.SelectMapFG(2);
    DeleteMapFG(document, false, prompts);
    EXPECT_EQ(NamesOf(document.Content()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(document.SelectedMapFG(), 1) << "the new last row";
    document.SelectMapFG(0);
    prompts.Answers = {Answer::No, Answer::Yes};
    DeleteMapFG(document, true, prompts);
    DeleteMapFG(document, true, prompts);
    EXPECT_EQ(prompts.Texts("ask"), std::vector<std::string>(2, "Delete Map FG - Are You Sure?"));
    EXPECT_EQ(NamesOf(document.Content()), std::vector<std::string>{"B"});
    EXPECT_EQ(document.SelectedMapFG(), 0);
    // One group is left, so the call does nothing, even with no question asked.
    DeleteMapFG(document, false, prompts);
    EXPECT_EQ(NamesOf(document.Content()), std::vector<std::string>{"B"});
    EXPECT_EQ(document.UndoLabel(), "Delete Current FG");
}

// A move past either end is no step, so it adds nothing to the undo history.
TEST(BriefingDocument, MovesMapFlightGroupsWithTheSelectionFollowing)
{
    BriefingDocument document(Sample());
    document.SelectMapFG(0);
    MoveMapFG(document, true);
    EXPECT_FALSE(document.CanUndo());
    MoveMapFG(document, false);
    MoveMapFG(document, false);
    EXPECT_EQ(NamesOf(document.Content()), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(document.SelectedMapFG(), 2);
    // The group is already last, so this changes nothing. The single undo that follows therefore
    // takes back the second real move, giving B, A, C with the selection on row 1 again.
    MoveMapFG(document, false);
    document.Undo();
    EXPECT_EQ(NamesOf(document.Content()), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(document.SelectedMapFG(), 1);
}

// The setters act on the selected group, while adding puts a zeroed group at the end of the list.
// The title is the craft's short name followed by the group's name, as cut to 16 characters.
TEST(BriefingDocument, EditsTheSelectedMapFlightGroupAndAddsZeroedOnes)
{
    BriefingDocument document(Sample());
    RecordingPrompts prompts;
    document.SelectMapFG(1);
    SetMapFGShipType(document, 25);
    SetMapFGIFF(document, 3);
    SetMapFGName(document, "A name of twenty ch");
    AddMapFG(document, prompts);
    const std::vector<BriefingMapFG>& fgs = document.Content().MapFGs;
    EXPECT_EQ(fgs[1].ShipType, 25);
    EXPECT_EQ(fgs[1].IFF, 3);
    EXPECT_EQ(fgs[1].Name.text(), "A name of twenty");
    ASSERT_EQ(fgs.size(), 4u);
    EXPECT_EQ(fgs[3], BriefingMapFG{});
    const std::vector<std::string> titles = FGTitles(fgs, BriefingCraftList(NameLists().ShortNames));
    EXPECT_EQ(titles[1], "B-W A name of twenty");
}

// Successive edits of the same tag merge into one undo step; an edit of another tag starts a new
// one. Two undos are therefore enough for four calls.
TEST(BriefingDocument, TypingInOneBoxIsOneStep)
{
    BriefingDocument document(Sample());
    SetTag(document, 4, "T");
    SetTag(document, 4, "Ta");
    // Tags are cut to 59 characters.
    SetTag(document, 4, std::string(70, 'g'));
    EXPECT_EQ(document.Content().Tags[4], std::string(59, 'g'));
    SetTag(document, 5, "Other");
    document.Undo();
    document.Undo();
    EXPECT_EQ(document.Content().Tags[4], "");
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Changed());

    // Texts are numbered from 1 here, so 32 is stored at index 31, unlike tags, which use the
    // index itself. The brackets are dropped and mark highlighted characters, and the line break
    // is stored as a dollar sign.
    SetTextFromEditorForm(document, 32, "[Hi]\r\nthere");
    EXPECT_EQ(std::string(document.Content().Texts[31].Chars.data()), "Hi$there");
    EXPECT_EQ(document.Content().Texts[31].Highlight[1], 1);
}

// Setting the number of lines writes two entries of the layout block, and the count is read back
// from the layout. Backdrop and lines are separate steps, so one undo leaves the backdrop set.
TEST(BriefingDocument, SetsTheBackdropAndTheLinesOfTextBelowTheMap)
{
    BriefingDocument document(Sample());
    SetBackdrop(document, 1);
    SetTextLines(document, 2);
    const BriefingSettings& settings = document.Content().Settings;
    EXPECT_EQ(settings.MapSettings[BackdropWord], 1);
    EXPECT_EQ(settings.LayoutBlocks[0][5], 114);
    EXPECT_EQ(settings.LayoutBlocks[0][22], 114);
    EXPECT_EQ(TextLines(document.Content()), 2);
    document.Undo();
    EXPECT_EQ(TextLines(document.Content()), 0);
    EXPECT_EQ(document.Content().Settings.MapSettings[BackdropWord], 1);
}

// The object types take the numbers from 18, which pushes later craft up: B-W is at 25. Inheriting
// from a mission has to renumber flight group types to match this list.
TEST(BriefingDocument, TheCraftListPutsObjectTypesUnderTheirMissionNumbers)
{
    const NameLists names;
    const std::vector<std::string> craft = BriefingCraftList(names.ShortNames);
    ASSERT_EQ(craft.size(), 50u);
    EXPECT_EQ(craft[17], names.ShortNames[17]);
    EXPECT_EQ(craft[18], "Mine 1");
    EXPECT_EQ(craft[25], "B-W");
    EXPECT_EQ(craft[49], "Death Star");
}

TEST(BriefingDocument, ReadsSavesAndKeepsTheNameItWasFoundUnder)
{
    TempDirectory folder;
    ASSERT_FALSE(SaveBriefingFile(folder.File("B1M1FY.BRF"), Sample()).Error);
    // The lookup is given the mission's file name and returns the briefing beside it, with the
    // same base name and the other extension.
    const std::string found = FindBriefingFile(folder.File("B1M1FY.XWI"));
    BriefingDocument document;
    ASSERT_FALSE(document.Read(found));
    EXPECT_EQ(document.Name(), folder.File("B1M1FY.BRF"));
    SetTag(document, 1, "Edited");
    const BriefingSaved saved = document.Save();
    ASSERT_FALSE(saved.Error);
    EXPECT_EQ(saved.BytesWritten, testfiles::ReadBytes(found).size());
    EXPECT_FALSE(document.Changed());
    // Saving leaves no helper or backup file in the folder.
    EXPECT_EQ(testfiles::DirectoryEntries(folder.Path()), std::vector<std::string>{"B1M1FY.BRF"});

    // Two bytes are too short to be a briefing. A failed read must return the error and leave the
    // open document's name and edits as they were.
    testfiles::WriteBytes(folder.File("bad.brf"), {1, 0});
    const std::optional<FileError> error = document.Read(folder.File("bad.brf"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Path, folder.File("bad.brf"));
    EXPECT_EQ(document.Name(), found);
    EXPECT_EQ(document.Content().Tags[1], "Edited");

    // A document takes a new name only when the save succeeds, so a later plain save still goes to
    // the file it came from.
    const BriefingSaved failed = document.SaveAs(folder.File("no-such-folder/x.brf"));
    EXPECT_TRUE(failed.Error);
    EXPECT_EQ(document.Name(), found);
}

// The parts a notice names, as words, so that a case reads as what a view would show again.
std::string PartsOf(const BriefingChange& change)
{
    // The order of this table fixes the order of the words, and the expected strings below must
    // follow it. A flag that is not listed here would go unnoticed by the cases.
    const std::pair<bool, const char*> parts[] = {
        {change.Replaced, "Replaced"}, {change.MapFGs, "MapFGs"},     {change.MapFGList, "MapFGList"},
        {change.Pages, "Pages"},       {change.PageList, "PageList"}, {change.Instructions, "Instructions"},
        {change.Texts, "Texts"},       {change.Tags, "Tags"},         {change.Settings, "Settings"},
        {change.Place, "Place"},       {change.History, "History"}};
    std::string words;
    for (const auto& [set, name] : parts)
        if (set)
            words += (words.empty() ? "" : " ") + std::string(name);
    return words;
}

TEST(BriefingDocument, TellsItsViewsWhatEachStepUndoRedoCancelAndPlaceChanged)
{
    using Action = std::function<void(BriefingDocument&)>;
    const auto nothing = [](BriefingDocument&) {};
    const auto renameTag = [](BriefingDocument& document) { SetTag(document, 1, "Edited"); };
    // The last field has one string per notice, so two strings mean two notices, and an empty list
    // means the views must hear nothing.
    struct Case {
        const char* name;
        Action before;
        Action action;
        std::vector<std::string> told;
    };
    RecordingPrompts prompts;
    const Case cases[] = {
        {"a tag typed", nothing, renameTag, {"Tags History"}},
        {"a map group renamed",
         nothing,
         [](BriefingDocument& document) { SetMapFGName(document, "Gold"); },
         {"MapFGs History"}},
        {"a map group added",
         nothing,
         [&prompts](BriefingDocument& document) { AddMapFG(document, prompts); },
         {"MapFGs MapFGList History"}},
        {"a map group moved, the selection following",
         nothing,
         [](BriefingDocument& document) { MoveMapFG(document, false); },
         {"MapFGs Place History"}},
        {"an instruction retimed",
         [](BriefingDocument& document) { document.SelectInstruction(1); },
         [](BriefingDocument& document) { RetimeInstruction(document, 5, false, 10); },
         {"Pages Instructions History"}},
        {"the backdrop set",
         nothing,
         [](BriefingDocument& document) { SetBackdrop(document, 3); },
         {"Settings History"}},
        {"another page shown",
         nothing,
         [](BriefingDocument& document) { document.ShowPage(1); },
         {"Instructions Place"}},
        {"a row selected",
         nothing,
         [](BriefingDocument& document) {
             document.SelectInstruction(2);
             document.SelectMapFG(1);
         },
         {"Place", "Place"}},
        {"an undo and a redo",
         renameTag,
         [](BriefingDocument& document) {
             // Undo and redo each send one notice, and both report the place as well, even though
             // the page shown stays the same.
             document.Undo();
             document.Redo();
         },
         {"Tags Place History", "Tags Place History"}},
        {"an undo with nothing to take back", nothing, [](BriefingDocument& document) { document.Undo(); }, {}},
        {"a gesture that changed nothing",
         nothing,
         [](BriefingDocument& document) {
             document.Begin("Change Tag");
             // The tag is written with the value it already has. Commit compares content, so
             // touching a tag without altering it makes neither a step nor a notice.
             document.ChangeTag(1) = document.Content().Tags[1];
             document.Commit();
         },
         {}},
        {"a cancelled gesture",
         nothing,
         [](BriefingDocument& document) {
             document.Begin("Change Tag");
             document.ChangeTag(1) = "Typed";
             // Showing another page inside the gesture sends no notice of its own; the whole
             // gesture yields a single one. It lacks History because a cancelled gesture leaves no
             // step.
             document.ShowPage(1);
             document.Cancel();
         },
         {"Instructions Tags Place"}},
        {"a cancelled gesture that touched nothing",
         nothing,
         [](BriefingDocument& document) {
             document.Begin("Change Tag");
             document.Cancel();
         },
         {}},
        {"a new briefing",
         nothing,
         [](BriefingDocument& document) { document.Replace(Sample(), "NEW.BRF"); },
         {"Replaced History"}},
        {"a read that fails", nothing, [](BriefingDocument& document) { document.Read("/no/such/folder/X.BRF"); }, {}},
    };
    for (const Case& c : cases) {
        BriefingDocument document(Sample());
        // This runs before the views are added, so the setup's own notices are not recorded.
        c.before(document);
        const BriefingContent before = document.Content();
        testing::RecordingViews<BriefingChange> views;
        document.AddViews(views);
        c.action(document);
        std::vector<std::string> told;
        for (const BriefingChange& change : views.Told)
            told.push_back(PartsOf(change));
        EXPECT_EQ(told, c.told) << c.name;
        // The case name matters here: only cases whose name begins with these words are also
        // checked for having their content restored, so renaming one would drop that check.
        if (std::string(c.name).starts_with("a cancelled")) {
            EXPECT_EQ(EncodeBriefing(document.Content()), EncodeBriefing(before)) << c.name;
        }
    }
}

// Saving alters no content but does clear the changed state, so views get a notice with History
// alone.
TEST(BriefingDocument, ASaveTellsTheViewsAndARemovedViewHearsNoMore)
{
    TempDirectory folder;
    BriefingDocument document(Sample(), folder.File("B1M1FY.BRF"));
    testing::RecordingViews<BriefingChange> views;
    document.AddViews(views);
    SetTag(document, 1, "Edited");
    ASSERT_FALSE(document.Save().Error);
    ASSERT_EQ(views.Told.size(), 2u);
    EXPECT_EQ(PartsOf(views.Told[1]), "History");
    EXPECT_FALSE(document.Changed());

    document.RemoveViews(views);
    SetTag(document, 1, "Again");
    // Still the two notices from before the removal, one for the edit and one for the save.
    EXPECT_EQ(views.Told.size(), 2u);
}

} // namespace
} // namespace norvik
