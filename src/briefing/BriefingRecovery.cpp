/*
 * Turns the edited briefing into a recovery copy, and such a copy back into the edited briefing.
 * Snapshot gathers the content, the file name and the time, and leaves the encoding to the
 * function it returns. RecoverBriefing decodes those bytes, sets up the briefing they belong to
 * and lays the decoded content over it between one Begin and one Commit.
 */
#include "briefing/BriefingRecovery.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingFile.h"
#include "model/SafeFile.h"
#include "model/TakeRows.h"

namespace norvik {

BriefingRecovery::BriefingRecovery(BriefingDocument& document, RecoveryListener& listener)
    : DocumentRecoverySource(BriefingRecoveryKind, document, listener)
{
}

BriefingRecovery::~BriefingRecovery() = default;

bool BriefingRecovery::Unsaved() const { return Watched().Changed(); }

std::function<RecoveryCopy()> BriefingRecovery::Snapshot() const
{
    const bool named = Watched().Name() != UnnamedBriefing;
    // The returned function owns its copy of the content, so it encodes the briefing as it stood
    // at this call, whatever is edited before it runs.
    return [content = Watched().Content(), path = named ? Watched().Name() : std::string(), taken = RecoveryTimeNow()] {
        return RecoveryCopy{BriefingRecoveryKind, path, taken, EncodeBriefing(content)};
    };
}

std::optional<std::string> RecoverBriefing(BriefingDocument& document, const RecoveryCopy& copy)
{
    // Decoding comes before any change to the document, so a copy that cannot be decoded leaves
    // the open briefing as it was.
    BriefingRead recovered = DecodeBriefing(copy.Bytes, copy.FilePath);
    if (!recovered.Content)
        return recovered.Error.Reason;
    const std::string name = copy.FilePath.empty() ? UnnamedBriefing : copy.FilePath;
    if (copy.FilePath.empty() || !FileExists(copy.FilePath) || document.Read(copy.FilePath))
        document.Replace({}, name);
    const BriefingContent& content = *recovered.Content;
    const BriefingContent& now = document.Content();
    document.Begin("Recover Unsaved Changes");
    // Settings, texts and tags that already match are skipped, so no change is requested for them.
    if (!(now.Settings == content.Settings))
        document.ChangeSettings() = content.Settings;
    TakeRows(
        now.MapFGs, content.MapFGs, [&](std::size_t row) -> BriefingMapFG& { return document.ChangeMapFG(row); },
        [&](std::size_t row, const BriefingMapFG& fg) { document.InsertMapFG(row, fg); },
        [&](std::size_t row) { document.EraseMapFG(row); });
    TakeRows(
        now.Pages, content.Pages, [&](std::size_t row) -> BriefingPage& { return document.ChangePage(row); },
        [&](std::size_t row, const BriefingPage& page) { document.InsertPage(row, page); },
        [&](std::size_t row) { document.ErasePage(row); });
    // The texts and tags are lists of a fixed length in every briefing.
    for (std::size_t index = 0; index < std::min(now.Texts.size(), content.Texts.size()); ++index)
        if (!(now.Texts[index] == content.Texts[index]))
            document.ChangeText(index) = content.Texts[index];
    for (std::size_t index = 0; index < std::min(now.Tags.size(), content.Tags.size()); ++index)
        if (now.Tags[index] != content.Tags[index])
            document.ChangeTag(index) = content.Tags[index];
    document.Commit();
    // The first page's instructions as the recovered page holds them.
    document.ShowPage(0);
    return std::nullopt;
}

} // namespace norvik
