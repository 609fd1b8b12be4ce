/*
 * Offers recovery copies to the user and passes an accepted one to the part of the program it
 * belongs to. OfferRecoveryCopies finds the copies, holds each one before asking about it, and
 * looks up its kind in KindsOfCopies, which gives both the function that takes the copy and the
 * window to open afterwards. The returned Taking settles what becomes of the file: removed when
 * taken, kept aside when refused, otherwise left where it is.
 */
#include "app/RecoveryOffer.h"

#include "briefing/BriefingFile.h"
#include "briefing/BriefingRecovery.h"
#include "library/FGLibrary.h"
#include "library/LibraryRecovery.h"
#include "model/FilePaths.h"
#include "model/MissionCommands.h"
#include "model/MissionRecovery.h"
#include "model/Processes.h"
#include "model/RecoveryFile.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

namespace norvik {

namespace {

// The values are the positions of the buttons in the list given to AskChoice, so both must keep
// the same order: Discard is 1, the second button.
enum Choice : std::size_t { Recover, Discard, Later };

// Whether the copy became the document; a copy the document cannot take gives the reason.
struct Taking {
    // False here with no Refusal is a third outcome: nothing is wrong with the copy, but it was
    // not taken now, so its file stays.
    bool Taken = false;
    std::optional<std::string> Refusal;
};

Taking TakeMission(ProgramParts& parts, const RecoveryCopy& copy)
{
    // Recovering replaces the mission in memory, so the save question must come first; a false
    // result leaves both the mission and the copy alone.
    if (!parts.Commands.OfferSaveBeforeReplace())
        return {};
    const std::optional<std::string> refusal = RecoverMission(parts.Document, parts.Commands, copy);
    // RecoverMission gives a reason only when it fails, so no reason means taken.
    return {!refusal, refusal};
}

Taking TakeLibrary(ProgramParts& parts, const RecoveryCopy& copy)
{
    if (!LibraryCommands(parts.Library, parts.UserPrompts, parts.CurrentSettings).OfferToSave())
        return {};
    RecoverLibrary(parts.Library, copy);
    return {true, {}};
}

// The briefing editor opens it once start-up is done; it shows one briefing, so a second
// one recovered waits for the next start.
Taking TakeBriefing(ProgramParts& parts, const RecoveryCopy& copy)
{
    // Decoding comes before the check for a waiting briefing, so an undecodable copy is refused
    // with its reason even when another one already waits.
    BriefingRead read = DecodeBriefing(copy.Bytes, copy.FilePath);
    if (!read.Content)
        return {false, read.Error.Reason};
    if (parts.RecoveredBriefing)
        return {};
    // The copy itself is stored; the decoded content served only to test it.
    parts.RecoveredBriefing = copy;
    return {true, {}};
}

struct KindOfCopy {
    const char* Kind;
    const char* Unnamed;
    Taking (*Take)(ProgramParts&, const RecoveryCopy&);
    // The window that shows what was recovered.
    WindowAfterStartUp Shows;
};
// In the order of the windows they open: the briefing editor first.
constexpr std::array<KindOfCopy, 3> KindsOfCopies{{
    {BriefingRecoveryKind, "an unnamed briefing", TakeBriefing, WindowAfterStartUp::BriefingEditor},
    {LibraryRecoveryKind, "an unnamed FG library", TakeLibrary, WindowAfterStartUp::LibraryWindow},
    {MissionRecoveryKind, "an unnamed mission", TakeMission, WindowAfterStartUp::None},
}};

void TellKeptAside(Prompts& prompts, const std::string& aside, const std::string& reason)
{
    prompts.WarningBox("A recovery copy could not be read" + (reason.empty() ? std::string() : " (" + reason + ")") +
                       ". It was kept as " + aside + ".");
}

} // namespace

std::string RecoveryTimeText(std::int64_t secondsSince1970)
{
    const auto time = static_cast<std::time_t>(secondsSince1970);
    // The two platform functions take the same arguments in opposite order, and both fill this
    // caller-owned structure.
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    std::array<char, 32> text{};
    // The length leaves out the terminating zero; a four-digit year gives 16 characters, well
    // within the 32.
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return {text.data(), length};
}

WindowAfterStartUp OfferRecoveryCopies(ProgramParts& parts)
{
    if (parts.RecoveryFolder.empty())
        return WindowAfterStartUp::None;
    // The last entry opens no window, so it stands for nothing to show. Entries nearer the front
    // win: after a library and then a briefing are taken, shown has moved from entry 2 to 1 to 0.
    const KindOfCopy* shown = &KindsOfCopies.back();
    const LeftCopies left = FindLeftCopies(parts.RecoveryFolder, ProcessRunning);
    for (const std::string& aside : left.KeptAside)
        TellKeptAside(parts.UserPrompts, aside, {});
    for (const LeftCopy& found : left.Readable) {
        const RecoveryCopy& copy = found.Copy;
        const auto kind = std::find_if(KindsOfCopies.begin(), KindsOfCopies.end(),
                                       [&copy](const KindOfCopy& known) { return copy.Kind == known.Kind; });
        if (kind == KindsOfCopies.end())
            continue;
        // From here on the file is reached through the held path, not found.Path. A copy that
        // cannot be held is passed over without a question.
        const std::optional<std::string> held = HoldLeftCopy(found.Path, CurrentProcessId());
        if (!held)
            continue;
        const std::string name = copy.FilePath.empty() ? kind->Unnamed : copy.FilePath;
        const std::size_t choice =
            parts.UserPrompts.AskChoice("Norvik did not close properly. Recover the unsaved changes to " + name + " (" +
                                            RecoveryTimeText(copy.TakenAt) + ")?",
                                        {"Recover", "Discard", "Later"});
        // Passing an error code keeps a failed removal from throwing out of start-up.
        std::error_code error;
        if (choice == Discard) {
            std::filesystem::remove(PathOf(*held), error);
        } else if (choice == Recover) {
            const Taking taking = kind->Take(parts, copy);
            if (taking.Refusal)
                TellKeptAside(parts.UserPrompts, KeepCopyAside(*held), *taking.Refusal);
            else if (taking.Taken)
                std::filesystem::remove(PathOf(*held), error);
            if (taking.Taken && &*kind < shown)
                shown = &*kind;
        }
    }
    return shown->Shows;
}

} // namespace norvik
