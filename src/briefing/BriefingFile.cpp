/*
 * Translates a briefing between its file bytes and BriefingContent, and finds the file that
 * belongs to a mission. Reading goes through SectionReader, which checks the room before each
 * section and keeps the first error; writing goes through SectionWriter in the same section order.
 * The format has no section offsets, so each section starts where the one before it ends, and a
 * change to one direction needs the same change in the other. Loading and saving wrap the two with
 * file access and the limit on map flight groups.
 */
#include "briefing/BriefingFile.h"

#include "model/FilePaths.h"
#include "model/MissionModel.h"
#include "model/ReferenceLists.h"
#include "model/SafeFile.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace norvik {

namespace {

// These sizes must agree with the fields read and written below: three words for the header and
// for a coordinate triple, four words for a page header.
constexpr std::size_t HeaderBytes = 6;
constexpr std::size_t CoordBytes = 6;
constexpr std::size_t RecordBytes = 64;
constexpr std::size_t PageHeaderBytes = 8;
constexpr std::size_t TailBytes = 90;
constexpr std::size_t MaxPages = std::numeric_limits<std::uint16_t>::max();

// The longest file whose counts stay within the room; nothing beyond it is ever read.
constexpr std::uint64_t MaxBriefingBytes =
    HeaderBytes + MaxMapFGs * (MaxCoordSets * CoordBytes + RecordBytes + TailBytes) + 2 +
    MaxLayoutBlocks * LayoutBlockWords * 2 + 2 + MaxPages * (PageHeaderBytes + 2 * MaxPageWords) +
    2 * MapSettingsWords + 192 + 2 + TagCount * (2 + MaxTagLength) + 4 + TextCount * (2 + 2 * MaxTextLength);

// Reads the sections in order; the first shortfall or count beyond the room is kept as the
// reason and every later read gives zeros.
class SectionReader {
public:
    // Only a reference to the name is kept, so the string must outlive the reader.
    SectionReader(std::span<const std::uint8_t> bytes, const std::string& fileName) : bytes_(bytes), fileName_(fileName)
    {
    }

    // Room for count bytes of the section from here on.
    bool Need(std::size_t count, const std::string& section)
    {
        // After an error every further check fails without replacing the message, so the user is
        // told of the first problem and not of those that follow from it.
        if (error_)
            return false;
        // Compares with what is left instead of adding to the position, so a large count cannot
        // overflow. The position never passes the end as long as reads stay within what was asked
        // for here.
        if (bytes_.size() - at_ >= count)
            return true;
        error_ = FileError{fileName_, "has " + std::to_string(bytes_.size()) + " bytes and ends inside " + section +
                                          ", which needs " + std::to_string(count) + " bytes from byte " +
                                          std::to_string(at_) + "."};
        return false;
    }

    // A count read from the file within 0..max.
    bool Within(long long value, std::size_t max, const std::string& what, const std::string& room)
    {
        if (error_)
            return false;
        // The sign is tested before the cast, because a count of -1 would otherwise turn into a
        // huge unsigned number.
        if (value >= 0 && static_cast<std::size_t>(value) <= max)
            return true;
        error_ =
            FileError{fileName_, what + " is " + std::to_string(value) + "; " + room + " " + std::to_string(max) + "."};
        return false;
    }

    std::size_t Left() const { return bytes_.size() - at_; }
    // Has no bounds check of its own: the caller must have had Need succeed for the bytes. After
    // an error it gives 0 and does not advance.
    std::uint8_t Byte() { return error_ ? 0 : bytes_[at_++]; }
    std::uint16_t Unsigned()
    {
        // The low byte is read in a statement of its own, as the operands of one expression have
        // no fixed order. The bytes 02 01 give 0x0102.
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    std::int16_t Signed() { return static_cast<std::int16_t>(Unsigned()); }
    template <std::size_t N> void Bytes(std::array<std::uint8_t, N>& out)
    {
        for (std::uint8_t& byte : out)
            byte = Byte();
    }
    void Chars(char* out, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<char>(Byte());
    }

    const std::optional<FileError>& Error() const { return error_; }

private:
    std::span<const std::uint8_t> bytes_;
    const std::string& fileName_;
    std::size_t at_ = 0;
    std::optional<FileError> error_;
};

// Collects the file's bytes in order. It checks nothing, so counts and lengths must already fit
// their fields.
class SectionWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Word(std::uint16_t value)
    {
        Byte(static_cast<std::uint8_t>(value & 0xFF));
        Byte(static_cast<std::uint8_t>(value >> 8));
    }
    // Signed values keep their bit pattern: -1 is stored as FF FF and comes back as -1 through
    // Signed.
    void Word(std::int16_t value) { Word(static_cast<std::uint16_t>(value)); }
    // Takes ranges of char as well as of bytes; the cast stores each character as its plain byte
    // value.
    template <typename Range> void Bytes(const Range& range)
    {
        for (auto byte : range)
            Byte(static_cast<std::uint8_t>(byte));
    }
    // Moves the bytes out, so it is the last call on a writer.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Messages count pages from 1.
std::string PageName(std::size_t page) { return "page " + std::to_string(page + 1); }

// Reads pages until the stored count is reached or an error is met. A page joins the content only
// after its words have been read in full.
void ReadPages(SectionReader& in, BriefingContent& content)
{
    if (!in.Need(2, "the page count"))
        return;
    const std::uint16_t pageCount = in.Unsigned();
    for (std::size_t p = 0; p < pageCount && !in.Error(); ++p) {
        if (!in.Need(PageHeaderBytes, "the header of " + PageName(p)))
            return;
        BriefingPage page;
        page.RunningTime = in.Unsigned();
        page.WordCount = in.Unsigned();
        page.CoordSet = in.Unsigned();
        page.PageType = in.Unsigned();
        // The word count is checked against the page's room before the bytes are asked for, since
        // it also bounds the writes into the fixed word array. A count of 10 then needs 20 bytes.
        if (!in.Within(page.WordCount, MaxPageWords, "the word count of " + PageName(p), "a page holds at most") ||
            !in.Need(std::size_t{2} * page.WordCount, "the words of " + PageName(p)))
            return;
        for (std::size_t w = 0; w < page.WordCount; ++w)
            page.Words[w] = in.Unsigned();
        content.Pages.push_back(page);
    }
}

void ReadTags(SectionReader& in, BriefingContent& content)
{
    if (!in.Need(2, "the tag count"))
        return;
    // The stored count is read only to step past it; TagCount tags are expected whatever it says.
    in.Unsigned();
    for (std::size_t t = 0; t < TagCount; ++t) {
        const std::string tag = "tag " + std::to_string(t);
        if (!in.Need(2, "the length of " + tag))
            return;
        // The length takes one byte, and the byte after it is skipped. EncodeBriefing writes a 0
        // there.
        const std::uint8_t length = in.Byte();
        in.Byte();
        // Both checks come before the resize, so a bad length never sizes the string.
        if (!in.Within(length, MaxTagLength, "the length of " + tag, "a tag holds at most") ||
            !in.Need(length, "the characters of " + tag))
            return;
        content.Tags[t].resize(length);
        in.Chars(content.Tags[t].data(), length);
    }
}

// As with the tags, the stored count is stepped over and TextCount texts are read. The word after
// it is kept so that saving can put it back.
void ReadTexts(SectionReader& in, BriefingContent& content)
{
    if (!in.Need(4, "the text count"))
        return;
    in.Unsigned();
    content.Settings.TextPrefix = in.Unsigned();
    for (std::size_t t = 0; t < TextCount; ++t) {
        const std::string text = "text " + std::to_string(t + 1);
        if (!in.Need(2, "the length of " + text))
            return;
        const std::uint16_t length = in.Unsigned();
        // The length counts characters, each with a highlight byte: a length of 10 needs 20 bytes,
        // first the 10 characters, then their 10 highlight bytes.
        if (!in.Within(length, MaxTextLength, "the length of " + text, "a text holds at most") ||
            !in.Need(std::size_t{2} * length, "the characters of " + text))
            return;
        BriefingText& slot = content.Texts[t];
        in.Chars(slot.Chars.data(), length);
        for (std::size_t c = 0; c < length; ++c)
            slot.Highlight[c] = in.Byte();
    }
}

// A text ends at its first zero character or, when it has none, at the full length. Whatever
// follows the zero is not saved.
std::size_t StoredLength(const BriefingText& text)
{
    const auto end = std::find(text.Chars.begin(), text.Chars.begin() + MaxTextLength, '\0');
    return static_cast<std::size_t>(end - text.Chars.begin());
}

} // namespace

// Walks the sections from start to end without leaving early at each one, because after an error
// the checks fail and the reads do nothing. The error is looked at once, at the end, and the
// partly filled content is then dropped.
BriefingRead DecodeBriefing(std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    SectionReader in(bytes, fileName);
    BriefingContent content;
    BriefingSettings& settings = content.Settings;
    // Both stay 0 when the header is short or a count is refused, so the sizes computed from them
    // are 0 too.
    std::size_t fgs = 0;
    std::size_t sets = 0;
    if (in.Need(HeaderBytes, "the header")) {
        settings.FormatCode = in.Signed();
        const std::int16_t mapFGCount = in.Signed();
        settings.CoordSetCount = in.Signed();
        if (in.Within(mapFGCount, MaxMapFGs, "the map flight-group count", "a briefing holds at most") &&
            in.Within(settings.CoordSetCount, MaxCoordSets, "the coordinate set count",
                      "a map flight group holds at most")) {
            fgs = static_cast<std::size_t>(mapFGCount);
            sets = static_cast<std::size_t>(settings.CoordSetCount);
        }
    }
    // The groups are made only when the file holds their coordinates and records.
    if (in.Left() >= fgs * (sets * CoordBytes + RecordBytes))
        content.MapFGs.resize(fgs);
    // Coordinates are stored set by set, each set running through the groups. The braced list is
    // evaluated from left to right, which keeps the three reads in file order.
    if (in.Need(sets * fgs * CoordBytes, "the coordinates"))
        for (std::size_t set = 0; set < sets; ++set)
            for (BriefingMapFG& fg : content.MapFGs)
                fg.Coords[set] = {in.Signed(), in.Signed(), in.Signed()};
    // The records follow all coordinates, so each group is filled in several passes; its tail
    // comes much later, after the 192-byte block.
    if (in.Need(fgs * RecordBytes, "the map flight-group records")) {
        for (BriefingMapFG& fg : content.MapFGs) {
            fg.ShipType = in.Unsigned();
            fg.IFF = in.Unsigned();
            fg.Word4 = in.Signed();
            fg.Word6 = in.Signed();
            in.Chars(fg.Name.bytes.data(), fg.Name.bytes.size());
            in.Bytes(fg.Tail24);
        }
    }
    if (in.Need(2, "the layout block count")) {
        const std::uint16_t blocks = in.Unsigned();
        // The count is checked before the multiplication and the resize, so both work on a number
        // within the limit.
        if (in.Within(blocks, MaxLayoutBlocks, "the layout block count", "a briefing holds at most") &&
            in.Need(blocks * LayoutBlockWords * 2, "the layout blocks")) {
            settings.LayoutBlocks.resize(blocks);
            for (LayoutBlock& block : settings.LayoutBlocks)
                for (std::uint16_t& word : block)
                    word = in.Unsigned();
        }
    }
    ReadPages(in, content);
    if (in.Need(2 * MapSettingsWords, "the map settings"))
        for (std::uint16_t& word : settings.MapSettings)
            word = in.Unsigned();
    if (in.Need(settings.Block192.size(), "the 192-byte block"))
        in.Bytes(settings.Block192);
    // The size uses the groups actually made, so it always agrees with the loop that reads the
    // tails.
    if (in.Need(content.MapFGs.size() * TailBytes, "the flight-group tails"))
        for (BriefingMapFG& fg : content.MapFGs)
            in.Bytes(fg.Tail90);
    ReadTags(in, content);
    ReadTexts(in, content);
    if (in.Error())
        return {std::nullopt, *in.Error()};
    return {std::move(content), {}};
}

// The count to store: the briefing's own, raised to cover each page's set. With a count of 1 and a
// page on set 2, three sets are written; a page naming a set beyond the room does not count.
std::size_t CoordSetsToWrite(const BriefingContent& content)
{
    std::size_t sets =
        static_cast<std::size_t>(std::clamp<std::int16_t>(content.Settings.CoordSetCount, 0, MaxCoordSets));
    for (const BriefingPage& page : content.Pages)
        if (page.CoordSet < MaxCoordSets)
            sets = std::max<std::size_t>(sets, page.CoordSet + 1u);
    return sets;
}

// Gives nothing when the page names a set the briefing does not hold: with a count of 2 only sets
// 0 and 1 have coordinates. Callers must handle the empty result.
std::optional<MapCoords> CoordsOnPage(const BriefingContent& content, const BriefingMapFG& fg, const BriefingPage& page)
{
    const std::size_t held =
        static_cast<std::size_t>(std::clamp<std::int16_t>(content.Settings.CoordSetCount, 0, MaxCoordSets));
    if (page.CoordSet >= held)
        return std::nullopt;
    return fg.Coords[page.CoordSet];
}

// Writes the sections in exactly the order DecodeBriefing reads them, and builds the whole file in
// memory before anything reaches the disk.
std::vector<std::uint8_t> EncodeBriefing(const BriefingContent& content)
{
    const BriefingSettings& settings = content.Settings;
    const std::size_t sets = CoordSetsToWrite(content);
    SectionWriter out;
    out.Word(settings.FormatCode);
    out.Word(static_cast<std::uint16_t>(content.MapFGs.size()));
    // The raised set count is stored, not the one in the settings, because the loop below writes
    // that many sets and the reader relies on the number.
    out.Word(static_cast<std::uint16_t>(sets));
    for (std::size_t set = 0; set < sets; ++set) {
        for (const BriefingMapFG& fg : content.MapFGs) {
            out.Word(fg.Coords[set].X);
            out.Word(fg.Coords[set].Y);
            out.Word(fg.Coords[set].Third);
        }
    }
    for (const BriefingMapFG& fg : content.MapFGs) {
        out.Word(fg.ShipType);
        out.Word(fg.IFF);
        out.Word(fg.Word4);
        out.Word(fg.Word6);
        out.Bytes(fg.Name.bytes);
        out.Bytes(fg.Tail24);
    }
    out.Word(static_cast<std::uint16_t>(settings.LayoutBlocks.size()));
    for (const LayoutBlock& block : settings.LayoutBlocks)
        for (std::uint16_t word : block)
            out.Word(word);
    out.Word(static_cast<std::uint16_t>(content.Pages.size()));
    for (const BriefingPage& page : content.Pages) {
        out.Word(page.RunningTime);
        out.Word(page.WordCount);
        out.Word(page.CoordSet);
        out.Word(page.PageType);
        for (std::size_t w = 0; w < page.WordCount && w < MaxPageWords; ++w)
            out.Word(page.Words[w]);
    }
    for (std::uint16_t word : settings.MapSettings)
        out.Word(word);
    out.Bytes(settings.Block192);
    for (const BriefingMapFG& fg : content.MapFGs)
        out.Bytes(fg.Tail90);
    out.Word(static_cast<std::uint16_t>(TagCount));
    for (const std::string& tag : content.Tags) {
        // A tag beyond the limit is cut, since the reader would refuse the whole file for it.
        const std::string_view text = std::string_view(tag).substr(0, MaxTagLength);
        out.Byte(static_cast<std::uint8_t>(text.size()));
        out.Byte(0);
        out.Bytes(text);
    }
    out.Word(static_cast<std::uint16_t>(TextCount));
    out.Word(settings.TextPrefix);
    for (const BriefingText& text : content.Texts) {
        // One length governs both runs, so characters and highlight bytes stay paired when read
        // back.
        const std::size_t length = StoredLength(text);
        out.Word(static_cast<std::uint16_t>(length));
        out.Bytes(std::span(text.Chars.data(), length));
        out.Bytes(std::span(text.Highlight.data(), length));
    }
    return out.Take();
}

BriefingRead LoadBriefingFile(const std::string& path)
{
    const FileBytes file = ReadFileStart(path, MaxBriefingBytes);
    // A failed read is reported as it is; the bytes are decoded only when there was none.
    if (file.Error)
        return {std::nullopt, *file.Error};
    return DecodeBriefing(file.Bytes, path);
}

// Gives the reason a briefing cannot be written, or nothing when it can. The text begins with
// "has" because the path is kept beside it in the FileError.
std::optional<std::string> BriefingBeyondTheFile(const BriefingContent& content)
{
    if (content.MapFGs.size() <= MaxMapFGs)
        return std::nullopt;
    return "has " + std::to_string(content.MapFGs.size()) + " map flight groups, but a briefing holds at most " +
           std::to_string(MaxMapFGs) + "; nothing was written.";
}

// Returns the number of bytes written, or 0 with the error. The limit is tested before encoding,
// so a refused briefing leaves the file on disk untouched.
BriefingSaved SaveBriefingFile(const std::string& path, const BriefingContent& content)
{
    if (std::optional<std::string> refusal = BriefingBeyondTheFile(content))
        return {0, FileError{path, std::move(*refusal)}};
    const std::vector<std::uint8_t> bytes = EncodeBriefing(content);
    WriteReport report;
    if (std::optional<FileError> error = WriteFileSafely(path, bytes, &report))
        return {0, std::move(error)};
    return {bytes.size(), std::nullopt, report.InPlace};
}

std::string DerivedBriefingName(const std::string& missionFileName)
{
    if (missionFileName == UnnamedFile)
        return UnnamedBriefing;
    // Replaces the last three characters, so "m1.abc" becomes "m1.brf". A name shorter than three
    // characters keeps nothing and becomes "brf", which stops the subtraction from wrapping.
    const std::size_t keep = missionFileName.size() < 3 ? 0 : missionFileName.size() - 3;
    return missionFileName.substr(0, keep) + "brf";
}

// Looks for the derived name without regard to case, so the result can be spelled differently from
// it. An unnamed mission gives an empty string without a search.
std::string FindBriefingFile(const std::string& missionFileName)
{
    if (missionFileName == UnnamedFile)
        return {};
    const std::filesystem::path derived = PathOf(DerivedBriefingName(missionFileName));
    // A bare mission name has no folder part, so the search goes to the current folder.
    const std::filesystem::path folder = derived.has_parent_path() ? derived.parent_path() : ".";
    std::string found = FindFileIgnoringCase(TextOf(folder), TextOf(derived.filename()));
    // A name found in the current folder stays as bare as the mission's.
    if (!found.empty() && !derived.has_parent_path())
        found = FileNameOnly(found);
    return found;
}

} // namespace norvik
