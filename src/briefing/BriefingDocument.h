#pragma once

#include "briefing/BriefingFile.h"
#include "model/EditDocument.h"
#include "model/ListChanges.h"
#include "model/ValueChange.h"
#include "seams/BriefingViews.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// Where the user stood in the briefing: what an undo or a redo puts back besides the data.
struct BriefingPlace {
    std::size_t CurrentPage = 0;
    int SelectedInstruction = 0;
    int SelectedMapFG = 0;
    bool operator==(const BriefingPlace&) const = default;
};

// One undo step of the briefing: the records it touched, the settings before and after,
// and the place before and after.
struct BriefingStep {
    std::string Label;
    std::string MergeKey;
    ListChanges<BriefingMapFG> MapFGs;
    ListChanges<BriefingPage> Pages;
    ListChanges<BriefingText> Texts;
    ListChanges<std::string> Tags;
    ValueChange<BriefingSettings> Settings;
    BriefingPlace Before;
    BriefingPlace After;

    std::size_t Bytes() const;
    bool Empty() const;
    void Merge(BriefingStep&& later);
};

// The briefing being edited, while the briefing editor is open. Every change goes through
// one path: a gesture begins, makes changes, and commits (one undo step of the briefing's
// own history) or cancels. The instruction list is the current page's, decoded and in
// time order; a page is encoded from it only when a gesture changed it, so a page that was
// only shown is written as it was read. Every registered view is told what each step,
// undo, redo, cancelled gesture, read, save and changed place changed.
class BriefingDocument final : public EditDocument<BriefingStep, BriefingChange> {
public:
    explicit BriefingDocument(BriefingContent content = {}, std::string name = UnnamedBriefing);

    const BriefingContent& Content() const { return content_; }
    const std::string& Name() const { return name_; }

    // Reads the file and makes it the document, on page 1; on failure the document stays
    // as it was.
    std::optional<FileError> Read(const std::string& path);
    // A new content under a new name (a new briefing), on page 1, with a new history.
    void Replace(BriefingContent content, std::string name);
    // Writes under the current name, or under path, which becomes the name once written.
    BriefingSaved Save();
    BriefingSaved SaveAs(const std::string& path);
    // Changed(): the briefing differs from what was last read, made or saved.

    // Counts the changes to what the current page plays: every step, undo, redo, cancel,
    // read and page shown adds one, so a view of the page knows when to follow.
    std::uint64_t Revision() const { return revision_; }

    std::size_t CurrentPage() const { return place_.CurrentPage; }
    const std::vector<BriefingInstruction>& Instructions() const { return instructions_; }
    int SelectedInstruction() const { return place_.SelectedInstruction; }
    int SelectedMapFG() const { return place_.SelectedMapFG; }
    // Place changes: outside a gesture they make no step and the views are told at once;
    // inside one the step puts them back on undo and the commit tells them. Showing a page decodes it and selects its
    // first row.
    void ShowPage(std::size_t page);
    void SelectInstruction(int row);
    void SelectMapFG(int row);

    // Within a gesture (Begin, Commit, Cancel): the current page's instructions (there must be a page); the commit puts
    // them in time order (the selected row following) and encodes them into the page.
    std::vector<BriefingInstruction>& ChangeInstructions();
    BriefingPage& ChangePage(std::size_t index);
    void InsertPage(std::size_t index, BriefingPage page);
    void ErasePage(std::size_t index);
    BriefingMapFG& ChangeMapFG(std::size_t row);
    void InsertMapFG(std::size_t row, BriefingMapFG fg);
    void EraseMapFG(std::size_t row);
    BriefingText& ChangeText(std::size_t index);
    std::string& ChangeTag(std::size_t index);
    BriefingSettings& ChangeSettings();
    // Commit(): instructions that take more words than a page holds cancel the whole
    // gesture and give false.

    static constexpr std::size_t HistoryBudget = 16u << 20;

private:
    BriefingPlace CurrentPlace() const override { return place_; }
    // Puts the place back and decodes its page again.
    void PutPlace(const BriefingPlace& place) override;
    // The current page's instructions, in time order, encoded into the page.
    bool CloseGesture() override;
    void Finish(BriefingStep& step) override;
    void Revert(const BriefingStep& step) override;
    void Reapply(const BriefingStep& step) override;
    BriefingChange Follow(const BriefingStep& step, StepTaken taken) override;

    BriefingContent content_;
    std::string name_;
    BriefingPlace place_;
    std::vector<BriefingInstruction> instructions_;
    bool instructionsChanged_ = false;
    std::uint64_t revision_ = 0;
};

} // namespace norvik
