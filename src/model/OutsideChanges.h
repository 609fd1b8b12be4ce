#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace norvik {

class Prompts;

// A file as Norvik last read or wrote it: enough to tell whether another program has
// changed it since. The content hash catches a rewrite of the same size within the file
// system's time resolution, and a rewrite with the same bytes counts as no change.
struct FileStamp {
    bool Exists = false;
    std::uint64_t Size = 0;
    std::uint64_t ContentHash = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path);

enum class OutsideChange { None, Changed, Deleted };

// The open document's file as Norvik knows it. A window looks whenever it becomes active
// again; each state another program left the file in is told once, so the user who keeps
// their own version is not asked again on every activation. A save to the known file asks
// first while the file on disk differs from what Norvik last read or saved there.
class FileWatch {
public:
    // After Norvik read or wrote path: that content is the file as Norvik knows it.
    void Known(const std::string& path);
    // The file watched, empty before the first Known.
    const std::string& Path() const { return path_; }
    // What changed since the file was known and was not told yet. A document that has
    // taken another name (a new mission) watches nothing.
    OutsideChange Look(const std::string& documentPath);
    // True when the file at path is the known file and another program has changed it.
    bool ChangedOnDisk(const std::string& path) const;

private:
    std::string path_;
    FileStamp known_;
    FileStamp told_;
};

// Tells the user of a change Look found. A changed file: the question to reload it (the
// edits since the last save are lost, which the question says when there are any); Yes
// calls reload, No keeps the user's version. A deleted file: a notice, since nothing can be
// read back. True when the document was reloaded.
bool TellOutsideChange(OutsideChange change, const std::string& path, bool unsavedEdits, Prompts& prompts,
                       const std::function<bool()>& reload);

// The question a save asks before it replaces a file another program changed; true when
// the save may go on.
bool MayReplaceOutsideChange(const FileWatch& watch, const std::string& path, Prompts& prompts);

} // namespace norvik
