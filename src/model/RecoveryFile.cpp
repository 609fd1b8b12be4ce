/*
 * Stores recovery copies as files in one folder and finds them again later. WriteRecoveryCopy
 * encodes a copy as a fixed first line and four named fields with lengths, under a name that ends
 * in the process id. FindLeftCopies reads that id back from the name, passes over running
 * processes, decodes the others and sets aside what does not decode. Nothing is held in memory
 * between calls: the file name alone tells whose copy it is, so HoldLeftCopy takes a copy over
 * just by renaming it.
 */
#include "model/RecoveryFile.h"

#include "model/FilePaths.h"
#include "model/SafeFile.h"
#include "model/StateFolder.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace norvik {

namespace {

namespace fs = std::filesystem;

constexpr const char* FirstLine = "Norvik recovery copy 1\n";
constexpr const char* Extension = ".recovery";
constexpr const char* AsideExtension = ".unreadable";
// Ends in a dash, so the holder's id follows the last dash of the name, where ProcessOfName looks
// for it.
constexpr const char* Held = ".held-";
// Larger than any mission, briefing or library the program writes.
constexpr std::uint64_t LargestCopy = 64u << 20;

// The length counts the value's bytes, so a value may hold spaces and line ends itself: a kind of
// "mission" becomes "kind 7\nmission\n".
void AppendField(std::vector<std::uint8_t>& out, const std::string& name, std::span<const std::uint8_t> value)
{
    const std::string line = name + " " + std::to_string(value.size()) + "\n";
    out.insert(out.end(), line.begin(), line.end());
    out.insert(out.end(), value.begin(), value.end());
    out.push_back('\n');
}

// A view into the text, which must outlive it; a temporary passed within one call lasts long
// enough.
std::span<const std::uint8_t> TextBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads "NAME LENGTH\nVALUE\n" at the front of the bytes, which it then leaves behind.
std::optional<std::span<const std::uint8_t>> TakeField(std::span<const std::uint8_t>& bytes, const std::string& name)
{
    const std::string head = name + " ";
    if (bytes.size() < head.size() || !std::equal(head.begin(), head.end(), bytes.begin()))
        return std::nullopt;
    const auto* digits = reinterpret_cast<const char*>(bytes.data() + head.size());
    const auto* end = reinterpret_cast<const char*>(bytes.data() + bytes.size());
    std::uint64_t length = 0;
    const auto [after, error] = std::from_chars(digits, end, length);
    // The number must run right up to a line end. Testing for the end of the bytes first keeps the
    // read of *after inside them.
    if (error != std::errc{} || after == end || *after != '\n')
        return std::nullopt;
    const auto offset = static_cast<std::size_t>(after + 1 - reinterpret_cast<const char*>(bytes.data()));
    // The length comes from the file and may be huge, so it is compared with what is left before
    // it is subtracted or added; otherwise the sums could wrap round and pass.
    if (length > bytes.size() - offset || bytes.size() - offset - length < 1 || bytes[offset + length] != '\n')
        return std::nullopt;
    const std::span<const std::uint8_t> value = bytes.subspan(offset, static_cast<std::size_t>(length));
    bytes = bytes.subspan(offset + static_cast<std::size_t>(length) + 1);
    return value;
}

std::string Text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// "mission-4711.recovery": the process id, or nothing for any other name.
std::optional<long> ProcessOfName(const std::string& name)
{
    const std::string extension = Extension;
    // The last dash counts: "mission-4711.held-4800.recovery" belongs to 4800, the holder, not to
    // 4711.
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos || name.size() <= extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return std::nullopt;
    long id = 0;
    const char* first = name.data() + dash + 1;
    const char* last = name.data() + name.size() - extension.size();
    const auto [after, error] = std::from_chars(first, last, id);
    // The whole stretch must be a number, so "mission-47x.recovery" and "mission-.recovery" give
    // nothing.
    if (error != std::errc{} || after != last || first == last)
        return std::nullopt;
    return id;
}

} // namespace

std::int64_t RecoveryTimeNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string RecoveryFolder() { return JoinPath(StateFolder(), "recovery"); }

std::string RecoveryFileName(const std::string& kind, long processId)
{
    return kind + "-" + std::to_string(processId) + Extension;
}

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy)
{
    const std::string first = FirstLine;
    std::vector<std::uint8_t> out(first.begin(), first.end());
    out.reserve(out.size() + copy.Bytes.size() + copy.FilePath.size() + 64);
    AppendField(out, "kind", TextBytes(copy.Kind));
    AppendField(out, "file", TextBytes(copy.FilePath));
    AppendField(out, "time", TextBytes(std::to_string(copy.TakenAt)));
    AppendField(out, "content", copy.Bytes);
    return out;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(std::span<const std::uint8_t> bytes)
{
    const std::string first = FirstLine;
    if (bytes.size() < first.size() || !std::equal(first.begin(), first.end(), bytes.begin()))
        return std::nullopt;
    bytes = bytes.subspan(first.size());
    // Each field is read only when the one before it was found, so the order must match
    // EncodeRecoveryCopy.
    const auto kind = TakeField(bytes, "kind");
    const auto file = kind ? TakeField(bytes, "file") : std::nullopt;
    const auto time = file ? TakeField(bytes, "time") : std::nullopt;
    const auto content = time ? TakeField(bytes, "content") : std::nullopt;
    // Bytes left over after the content make the copy invalid, and so does an empty kind; an empty
    // file path is allowed.
    if (!content || !bytes.empty() || kind->empty())
        return std::nullopt;
    RecoveryCopy copy{Text(*kind), Text(*file), 0, {content->begin(), content->end()}};
    const std::string seconds = Text(*time);
    const auto [after, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), copy.TakenAt);
    if (error != std::errc{} || after != seconds.data() + seconds.size())
        return std::nullopt;
    return copy;
}

std::optional<FileError> WriteRecoveryCopy(const std::string& folder, long processId, const RecoveryCopy& copy)
{
    std::error_code error;
    // A folder that is already there is no error here.
    fs::create_directories(PathOf(folder), error);
    if (error)
        return FileError{folder, error.message()};
    return WriteFileSafely(JoinPath(folder, RecoveryFileName(copy.Kind, processId)), EncodeRecoveryCopy(copy));
}

void RemoveRecoveryCopy(const std::string& folder, long processId, const std::string& kind)
{
    std::error_code error;
    fs::remove(PathOf(JoinPath(folder, RecoveryFileName(kind, processId))), error);
}

std::optional<std::string> HoldLeftCopy(const std::string& path, long processId)
{
    const std::string extension = Extension;
    // Cuts off the extension's length without looking at the text, so the path is expected to end
    // in ".recovery"; the minimum keeps a shorter path from wrapping round.
    std::string stem = path.substr(0, path.size() - std::min(path.size(), extension.size()));
    // Drops an earlier holder, so names do not grow: "mission-4711.held-4800" held by 4900 becomes
    // "mission-4711.held-4900". Only a marker inside the file name counts, not one in a folder's
    // name.
    if (const std::size_t held = stem.rfind(Held); held != std::string::npos && held > stem.find_last_of("/\\") + 1)
        stem.resize(held);
    const std::string holding = stem + Held + std::to_string(processId) + extension;
    std::error_code error;
    // The rename is the claim itself: once one program has moved the file, the old path is gone
    // and a second rename fails.
    fs::rename(PathOf(path), PathOf(holding), error);
    if (error)
        return std::nullopt;
    return holding;
}

std::string KeepCopyAside(const std::string& path)
{
    // A name no other file has, so an older copy kept aside stays too.
    std::string aside = path + AsideExtension;
    // Gives "x.recovery.unreadable", then "x.recovery.2.unreadable" and so on. None of these ends
    // in ".recovery", so FindLeftCopies does not pick them up again.
    for (int n = 2; FileExists(aside); ++n)
        aside = path + "." + std::to_string(n) + AsideExtension;
    std::error_code error;
    fs::rename(PathOf(path), PathOf(aside), error);
    return error ? path : aside;
}

LeftCopies FindLeftCopies(const std::string& folder, const std::function<bool(long)>& running)
{
    LeftCopies found;
    std::error_code error;
    // A folder that is missing or cannot be listed ends the loop at once and gives empty lists.
    for (fs::directory_iterator entry(PathOf(folder), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = TextOf(entry->path().filename());
        const std::optional<long> process = ProcessOfName(name);
        if (!process || running(*process))
            continue;
        const std::string path = TextOf(entry->path());
        const FileBytes file = ReadFileStart(path, LargestCopy);
        std::optional<RecoveryCopy> copy;
        // The read stops at LargestCopy while FileSize is the full size, so a larger file shows up
        // as a mismatch and is set aside without decoding.
        if (!file.Error && file.FileSize == file.Bytes.size())
            copy = DecodeRecoveryCopy(file.Bytes);
        if (copy) {
            found.Readable.push_back({path, std::move(*copy)});
            continue;
        }
        found.KeptAside.push_back(KeepCopyAside(path));
    }
    // A whole order (the path breaks a tie), so no stable sort is needed.
    std::sort(found.Readable.begin(), found.Readable.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return a.Copy.TakenAt != b.Copy.TakenAt ? a.Copy.TakenAt > b.Copy.TakenAt : a.Path < b.Path;
    });
    std::sort(found.KeptAside.begin(), found.KeptAside.end());
    return found;
}

} // namespace norvik
