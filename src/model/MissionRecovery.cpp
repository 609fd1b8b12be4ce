/*
 * Turns the open mission into file bytes for recovery and puts such a copy back. Snapshot captures
 * the state and leaves the encoding to the function it returns. RecoverMission works in two
 * stages: it makes the file on disk, or a blank mission, the document's base, then records the
 * copy's differences between Begin and Commit. The base has to be in place before Begin, or it
 * would not be the state that an undo returns to.
 */
#include "model/MissionRecovery.h"

#include "model/MissionCommands.h"
#include "model/MissionDocument.h"
#include "model/MissionFile.h"
#include "model/TakeRows.h"

namespace norvik {

MissionRecovery::MissionRecovery(MissionDocument& document, RecoveryListener& listener)
    : DocumentRecoverySource(MissionRecoveryKind, document, listener)
{
}

MissionRecovery::~MissionRecovery() = default;

bool MissionRecovery::Unsaved() const { return Watched().Changed(); }

std::function<RecoveryCopy()> MissionRecovery::Snapshot() const
{
    const MissionModel& model = Watched().Model();
    const bool named = model.FileKnown && model.MissionFileName != UnnamedFile;
    // Captured by value, so later edits to the model do not reach the copy when the function is
    // run. The time is that of the capture, not of the encoding.
    return [header = model.Header, fgs = model.MissionFGs, objects = model.MissionObjects,
            path = named ? model.MissionFileName : std::string(), taken = RecoveryTimeNow()] {
        return RecoveryCopy{MissionRecoveryKind, path, taken, EncodeMission(header, fgs, objects)};
    };
}

std::optional<std::string> RecoverMission(MissionDocument& document, MissionCommands& commands,
                                          const RecoveryCopy& copy)
{
    MissionRead recovered = DecodeMission(copy.Bytes, copy.FilePath);
    if (!recovered.Content)
        return recovered.Error.Reason;
    MissionModel& model = document.CommandModel();
    MissionRead onDisk;
    if (!copy.FilePath.empty() && FileExists(copy.FilePath))
        onDisk = LoadMissionFile(copy.FilePath);
    // Empty content covers three cases alike: no path, no file at the path, and a file that could
    // not be read or decoded.
    if (onDisk.Content) {
        ReplaceMission(model, std::move(*onDisk.Content));
        commands.Watch.Known(copy.FilePath);
    } else {
        document.NewBlankMission();
    }
    if (!copy.FilePath.empty()) {
        model.MissionFileName = copy.FilePath;
        model.FileKnown = true;
        model.WindowTitle = TitleAfterRead(copy.FilePath);
    }
    document.Replaced();

    const MissionContent& content = *recovered.Content;
    document.Begin("Recover Unsaved Changes", {}, MissionDocument::Kind::ListCommand);
    // An equal header is left alone, so the step then holds no header change.
    if (!(model.Header == content.Header))
        document.ChangeHeader() = content.Header;
    TakeRows(
        model.MissionFGs, content.FGs, [&](std::size_t row) -> FlightGroup& { return document.ChangeFG(row); },
        [&](std::size_t row, const FlightGroup& fg) { document.InsertFG(row, fg); },
        [&](std::size_t row) { document.EraseFG(row); });
    TakeRows(
        model.MissionObjects, content.Objects,
        [&](std::size_t row) -> MissionObject& { return document.ChangeObject(row); },
        [&](std::size_t row, const MissionObject& object) { document.InsertObject(row, object); },
        [&](std::size_t row) { document.EraseObject(row); });
    document.Commit();
    return std::nullopt;
}

} // namespace norvik
