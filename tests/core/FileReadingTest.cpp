/*
 * Checks that the mission, briefing and library readers all refuse a path that leads to something
 * other than a regular file. The three loaders are wrapped to one signature, so a single loop runs
 * every reader against every kind of path and compares the path and reason of the error. The test
 * exists only where named pipes do.
 */
#include "FileHelpers.h"
#include "TempDirectory.h"
#include "briefing/BriefingFile.h"
#include "library/FGLibraryFile.h"
#include "model/MissionFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace norvik {
namespace {

#ifdef NORVIK_HAS_NAMED_PIPES

struct Reader {
    const char* Name;
    std::function<std::optional<FileError>(const std::string&)> Read;
};

const Reader Readers[] = {
    {"mission",
     [](const std::string& path) -> std::optional<FileError> {
         // The mission and briefing loaders hand back content or an error, so the error counts
         // only when the content is missing.
         MissionRead read = LoadMissionFile(path);
         return read.Content ? std::nullopt : std::optional(read.Error);
     }},
    {"briefing",
     [](const std::string& path) -> std::optional<FileError> {
         BriefingRead read = LoadBriefingFile(path);
         return read.Content ? std::nullopt : std::optional(read.Error);
     }},
    {"library", [](const std::string& path) { return ReadLibraryFile(path).Error; }},
};

// A named pipe, a link to one and a device are refused before they are opened, so a read never
// waits for a writer; the reason names what the path is.
TEST(FileReading, WhatIsNotAFileIsRefusedWithoutWaiting)
{
    TempDirectory directory;
    // Nothing here opens the pipe for writing, so a reader that opened it in the ordinary blocking
    // way would hang the test instead of failing it.
    const testfiles::NamedPipe pipe(directory.File("PIPE.XWI"));
    std::filesystem::create_symlink(pipe.Path(), directory.File("LINK.XWI"));
    struct Case {
        std::string Path;
        const char* Kind;
    };
    std::vector<Case> cases = {{pipe.Path(), "a named pipe"}, {directory.File("LINK.XWI"), "a named pipe"}};
    if (std::filesystem::is_character_file("/dev/zero"))
        cases.push_back({"/dev/zero", "a device"});
    for (const Reader& reader : Readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.Name) + " " + c.Path);
            const std::optional<FileError> error = reader.Read(c.Path);
            ASSERT_TRUE(error.has_value());
            // For the link the error keeps the path that was asked for, while the reason describes
            // the pipe it leads to.
            EXPECT_EQ(error->Path, c.Path);
            EXPECT_EQ(error->Reason, std::string("is ") + c.Kind + ", not a file, and is not read.");
        }
    }
}

#endif

} // namespace
} // namespace norvik
