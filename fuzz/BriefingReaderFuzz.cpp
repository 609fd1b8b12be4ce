// Any bytes into the briefing reader: it must never crash, the file reader must agree with
// the in-memory decoder, and whatever it accepts must re-save to bytes that read back as
// the same briefing (as written: texts up to their first zero, the coordinate sets the
// writer writes) and re-save identically. The document over it must decode and list every
// page, write it back unedited as the reader's own save, and encode each page's
// instructions to words that decode to the same instructions.
#include "ScratchFile.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/DisplayLine.h"
#include "model/MissionModel.h"

#include <algorithm>
#include <span>

using namespace norvik;
using norvik::fuzzing::Require;

namespace {

// What a save keeps of the content.
BriefingContent AsWritten(BriefingContent content)
{
    content.Settings.CoordSetCount = static_cast<std::int16_t>(CoordSetsToWrite(content));
    for (BriefingText& text : content.Texts) {
        const auto end = std::find(text.Chars.begin(), text.Chars.begin() + MaxTextLength, '\0');
        const auto from = end - text.Chars.begin();
        std::fill(end, text.Chars.end(), '\0');
        std::fill(text.Highlight.begin() + from, text.Highlight.end(), std::uint8_t{0});
    }
    return content;
}

void ListEveryPage(const BriefingContent& content, const std::vector<std::uint8_t>& saved)
{
    static const std::vector<std::string> craft = BriefingCraftList(NameLists().ShortNames);
    const std::vector<std::string> titles = FGTitles(content.MapFGs, craft);
    BriefingDocument document(content);
    for (std::size_t page = 0; page < content.Pages.size(); ++page) {
        document.ShowPage(page);
        for (const BriefingInstruction& instruction : document.Instructions())
            Require(!DisplayLine(instruction, content, titles).empty());
        const std::vector<BriefingInstruction> decoded = DecodePage(content.Pages[page]);
        BriefingPage encoded;
        if (EncodePage(decoded, encoded))
            Require(DecodePage(encoded) == decoded);
        else
            Require(EncodedWords(decoded) > MaxPageWords);
    }
    Require(!document.Changed());
    Require(EncodeBriefing(document.Content()) == saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzzing::ScratchFile scratch(".brf");
    const std::string& path = scratch.Write(data, size);

    const BriefingRead first = DecodeBriefing(std::span(data, size), path);
    Require(first.Content.has_value() == first.Error.Reason.empty());
    const BriefingRead loaded = LoadBriefingFile(path);
    Require(loaded.Content == first.Content && loaded.Error == first.Error);
    if (!first.Content)
        return 0;

    const std::vector<std::uint8_t> saved = EncodeBriefing(*first.Content);
    const BriefingRead second = DecodeBriefing(saved, "resaved");
    Require(second.Content.has_value());
    Require(*second.Content == AsWritten(*first.Content));
    Require(EncodeBriefing(*second.Content) == saved);
    ListEveryPage(*first.Content, saved);
    return 0;
}
