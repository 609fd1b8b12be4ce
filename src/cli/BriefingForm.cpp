/*
 * Converts a briefing file to an editable JSON document and back, and builds the schema describing
 * that document. Tables of fields drive export, import and schema for the records, while pages,
 * texts and word arrays have their own functions. What the readable members cannot express goes
 * under "carried", from where import restores it. Import lays the document over the content of a
 * new briefing, stops at the first error with the path of the member at fault, and encodes the
 * content once its parts are read.
 */
#include "cli/TextForm.h"

#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/NewBriefing.h"
#include "model/MissionModel.h"

#include <algorithm>

namespace norvik {

namespace {

using MapFG = BriefingMapFG;

// The coordinates in each set, [X, Y, third], up to the last set that is not all zero.
struct CoordsField {
    template <typename Record> static void Export(const MapFG& fg, std::string_view name, RecordJson& out)
    {
        // Zero sets are dropped from the end only, because a set's place in the array is its
        // number. If just the second set holds 5, 6, 0, the result is [[0, 0, 0], [5, 6, 0]].
        std::size_t sets = MaxCoordSets;
        while (sets > 0 && fg.Coords[sets - 1] == MapCoords{})
            --sets;
        JsonValue coords = JsonValue::Array();
        for (std::size_t set = 0; set < sets; ++set) {
            JsonValue triple = JsonValue::Array();
            for (const std::int16_t word : {fg.Coords[set].X, fg.Coords[set].Y, fg.Coords[set].Third})
                triple.Add(JsonValue::Of(static_cast<long long>(word)));
            coords.Add(std::move(triple));
        }
        out.Members.Add(std::string(name), std::move(coords));
    }
    template <typename Record>
    static std::optional<ImportError> Import(MapFG& fg, std::string_view, const JsonValue* member, const JsonValue*,
                                             const std::string& path)
    {
        // A missing member is no error and leaves the coordinates as they are. Sets beyond the end
        // of a shorter array are left alone too, which matches the zero sets that Export drops.
        if (member == nullptr)
            return std::nullopt;
        if (member->Type != JsonValue::Kind::Array || member->Items.size() > MaxCoordSets)
            return ErrorAt(path, "is no array of at most " + std::to_string(MaxCoordSets) + " coordinate sets");
        for (std::size_t set = 0; set < member->Items.size(); ++set) {
            const JsonValue& triple = member->Items[set];
            const std::string setPath = ItemPath(path, set);
            if (triple.Type != JsonValue::Kind::Array || triple.Items.size() != 3)
                return ErrorAt(setPath, "is no [X, Y, third] of three numbers");
            // Pointers in the order of the triple, so one loop can check and store the three words
            // and name the index of a bad one in its path.
            std::int16_t* words[] = {&fg.Coords[set].X, &fg.Coords[set].Y, &fg.Coords[set].Third};
            for (std::size_t i = 0; i < 3; ++i) {
                // The check comes before the cast, which would otherwise wrap a number outside the
                // 16-bit range into a different coordinate.
                if (auto reason = NumberReason<std::int16_t>(triple.Items[i]))
                    return ErrorAt(ItemPath(setPath, i), *reason);
                *words[i] = static_cast<std::int16_t>(triple.Items[i].Number);
            }
        }
        return std::nullopt;
    }
    template <typename Record> static JsonValue MemberSchema()
    {
        // A triple has exactly three numbers, while the outer array has just an upper limit, since
        // Export can write fewer sets or none.
        return ArraySchema(ArraySchema(IntegerSchemaOf<std::int16_t>(), 3, 3), MaxCoordSets);
    }
    template <typename Record> static JsonValue CarriedSchema() { return {}; }
};

using FGPlace = Field<MapFG>::Place;
// One table serves export, import and schema, so a field added here appears in all three. The two
// tails are raw bytes without a readable form and live under "carried".
const Field<MapFG> MapFGFields[] = {
    MakeField<NamedField<&MapFG::ShipType, BriefingCraftNames>, MapFG>("ShipType"),
    MakeField<NamedField<&MapFG::IFF, IFFNamesList>, MapFG>("IFF"),
    MakeField<WordField<&MapFG::Word4>, MapFG>("Word4"),
    MakeField<WordField<&MapFG::Word6>, MapFG>("Word6"),
    MakeField<TextField<&MapFG::Name>, MapFG>("Name", FGPlace::Both),
    MakeField<CoordsField, MapFG>("Coords"),
    MakeField<BytesField<&MapFG::Tail24>, MapFG>("Tail24", FGPlace::Carried),
    MakeField<BytesField<&MapFG::Tail90>, MapFG>("Tail90", FGPlace::Carried),
};

// The number of map flight groups is no field here, because the length of their list gives it.
const Field<BriefingSettings> HeaderFields[] = {
    MakeField<WordField<&BriefingSettings::FormatCode>, BriefingSettings>("FormatCode"),
    MakeField<WordField<&BriefingSettings::CoordSetCount>, BriefingSettings>("CoordSetCount"),
};

using Instruction = BriefingInstruction;
// Lists every field an instruction can have; InstructionJson then removes those its code does not
// use.
const Field<Instruction> InstructionFields[] = {
    MakeField<WordField<&Instruction::Time>, Instruction>("Time"),
    MakeField<NamedField<&Instruction::Code, InstructionNamesList>, Instruction>("Instruction"),
    MakeField<WordField<&Instruction::Arg>, Instruction>("Arg"),
    MakeField<WordField<&Instruction::X>, Instruction>("X"),
    MakeField<WordField<&Instruction::Y>, Instruction>("Y"),
};

// WordCount and Words are absent because they follow from the page's instructions or its carried
// words, which PageJson and ImportPage handle themselves.
const Field<BriefingPage> PageFields[] = {
    MakeField<WordField<&BriefingPage::RunningTime>, BriefingPage>("RunningTime"),
    MakeField<WordField<&BriefingPage::CoordSet>, BriefingPage>("CoordSet"),
    MakeField<WordField<&BriefingPage::PageType>, BriefingPage>("PageType"),
};

// An instruction shows the parameter words its code takes, and no others.
JsonValue InstructionJson(const Instruction& instruction)
{
    // The parameters come from the code's entry in the instruction table. A code that takes a
    // position but no argument loses "Arg" and keeps "X" and "Y"; one that takes nothing keeps
    // just its time and name.
    const Parameters params = InstructionOf(instruction.Code).Params;
    JsonValue json = ExportRecord(InstructionFields, instruction);
    if (params != Parameters::Arg && params != Parameters::ArgXY)
        json = json.Without("Arg");
    if (!HasCoordinates(params))
        json = json.Without("X").Without("Y");
    return json;
}

// A page's words that are no whole instructions (a zero code word, words after the end)
// go to "carried" as "Words", which then stand for the page.
JsonValue PageJson(const BriefingPage& page)
{
    JsonValue json = ExportRecord(PageFields, page);
    const std::vector<Instruction> instructions = DecodePage(page);
    JsonValue list = JsonValue::Array();
    for (const Instruction& instruction : instructions)
        list.Add(InstructionJson(instruction));
    json.Add("instructions", std::move(list));
    // A trial round trip: the decoded instructions are encoded into a copy of the page and
    // compared with the original. Starting from a copy keeps the page's other fields equal, so a
    // difference can come only from the encoding. Then the raw words are carried as well.
    BriefingPage again = page;
    if (!EncodePage(instructions, again) || again != page) {
        JsonValue words = JsonValue::Array();
        for (std::size_t w = 0; w < page.WordCount; ++w)
            words.Add(JsonValue::Of(static_cast<long long>(page.Words[w])));
        AddCarried(json, "Words", std::move(words));
    }
    return json;
}

// Reads at most the given number of 16-bit words and appends them, so the caller passes an empty
// vector. After an error the vector can hold the words read before the bad one.
std::optional<ImportError> WordList(const JsonValue& json, const std::string& path, std::size_t most,
                                    std::vector<std::uint16_t>& words)
{
    if (json.Type != JsonValue::Kind::Array || json.Items.size() > most)
        return ErrorAt(path, "is no array of at most " + std::to_string(most) + " numbers");
    for (std::size_t i = 0; i < json.Items.size(); ++i) {
        if (auto reason = NumberReason<std::uint16_t>(json.Items[i]))
            return ErrorAt(ItemPath(path, i), *reason);
        words.push_back(static_cast<std::uint16_t>(json.Items[i].Number));
    }
    return std::nullopt;
}

// Fills a page that already holds its defaults. The words come from one of three sources: the
// carried words, the encoded instruction list, or, when the document gives neither, the defaults
// already in the page.
std::optional<ImportError> ImportPage(const JsonValue& json, const std::string& path, BriefingPage& page)
{
    if (json.Type != JsonValue::Kind::Object)
        return ErrorAt(path, "is " + KindName(json.Type) + ", not an object");
    const JsonValue* list = json.Find("instructions");
    const JsonValue* carried = json.Find("carried");
    // The member must be there and stand alone, so an empty "carried" object is refused as well;
    // this also lets the code below read "Words" without looking for it.
    if (carried != nullptr &&
        (carried->Type != JsonValue::Kind::Object || carried->Keys.size() != 1 || carried->Keys[0] != "Words"))
        return ErrorAt(path + ".carried", "is no object with the one member \"Words\"");
    // The two members handled here are taken out first, since they are not in PageFields. The
    // plain fields must be read before the page is copied below, so that the copy has them too.
    if (auto error = ImportRecord(PageFields, json.Without("instructions").Without("carried"), path, page, "a page"))
        return error;
    std::optional<BriefingPage> fromWords;
    if (carried != nullptr) {
        std::vector<std::uint16_t> words;
        if (auto error = WordList((*carried)["Words"], path + ".carried.Words", MaxPageWords, words))
            return error;
        fromWords = page;
        // Clearing the array first keeps the default page's words from remaining behind a shorter
        // carried list.
        fromWords->Words = {};
        std::copy(words.begin(), words.end(), fromWords->Words.begin());
        fromWords->WordCount = static_cast<std::uint16_t>(words.size());
    }
    // The words stand for the page while its instructions are still those they read as.
    if (fromWords && (list == nullptr || (*list) == PageJson(*fromWords)["instructions"])) {
        // Reached when the list is absent or equals what the carried words export to. After an
        // edit of the instructions the comparison fails, and the list is encoded below without the
        // carried words, so the edit wins.
        page = *fromWords;
        return std::nullopt;
    }
    // With neither list nor carried words the page keeps the words it came with, which for
    // ImportBriefing are those of NewPage.
    if (list == nullptr)
        return std::nullopt;
    if (list->Type != JsonValue::Kind::Array)
        return ErrorAt(path + ".instructions", "is " + KindName(list->Type) + ", not an array");
    std::vector<Instruction> instructions;
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        Instruction instruction;
        if (auto error = ImportRecord(InstructionFields, list->Items[i], ItemPath(path + ".instructions", i),
                                      instruction, "an instruction"))
            return error;
        instructions.push_back(instruction);
    }
    // Encoding fails when the instructions need more words than a page has. The limit counts
    // words, not instructions, so the message gives the number of words they take.
    if (!EncodePage(instructions, page))
        return ErrorAt(path + ".instructions", "take " + std::to_string(EncodedWords(instructions)) +
                                                   " words, more than the " + std::to_string(MaxPageWords) +
                                                   " a page holds");
    return std::nullopt;
}

JsonValue TextJson(const BriefingText& text)
{
    // The text ends at its first zero, or at MaxTextLength when there is none.
    const auto end = std::find(text.Chars.begin(), text.Chars.begin() + MaxTextLength, '\0');
    const auto length = static_cast<std::size_t>(end - text.Chars.begin());
    JsonValue json = JsonValue::Object();
    json.Add("Text", JsonValue::Of(Latin1ToUtf8(std::string_view(text.Chars.data(), length))));
    // Flags are looked at for the characters of the text alone. When they are all zero the member
    // is left out, and ImportText restores them as zeros.
    const std::span<const std::uint8_t> flags(text.Highlight.data(), length);
    if (std::any_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; }))
        json.Add("Highlight", JsonValue::Of(HexOf(flags)));
    return json;
}

std::optional<ImportError> ImportText(const JsonValue& json, const std::string& path, BriefingText& text)
{
    if (json.Type != JsonValue::Kind::Object)
        return ErrorAt(path, "is " + KindName(json.Type) + ", not an object");
    for (const std::string& key : json.Keys)
        if (key != "Text" && key != "Highlight")
            return ErrorAt(MemberPath(path, key), "is no field of a text");
    // Starts from an empty slot, so a missing "Text" or "Highlight" means empty or zero and
    // nothing of an earlier text remains.
    text = {};
    std::string chars;
    if (const JsonValue* member = json.Find("Text")) {
        const std::optional<std::string> latin1 =
            member->Type == JsonValue::Kind::String ? Latin1Of(member->Text) : std::nullopt;
        // Length is measured after the conversion to Latin-1, so an accented letter counts as one
        // character although it takes two bytes in the JSON. A zero character is refused because
        // it would end the text early when read back.
        if (!latin1 || latin1->find('\0') != std::string::npos || latin1->size() > MaxTextLength)
            return ErrorAt(path + ".Text",
                           "is no text of at most " + std::to_string(MaxTextLength) + " characters the game can hold");
        chars = *latin1;
        std::copy(chars.begin(), chars.end(), text.Chars.begin());
    }
    if (const JsonValue* member = json.Find("Highlight")) {
        const std::optional<std::vector<std::uint8_t>> flags =
            member->Type == JsonValue::Kind::String ? BytesOfHex(member->Text) : std::nullopt;
        // Compared with the Latin-1 length: a text of 5 characters takes up to 5 flag bytes, or 10
        // hex digits. Fewer are accepted and the rest stay zero; without a text, no flag is.
        if (!flags || flags->size() > chars.size())
            return ErrorAt(path + ".Highlight", "is no hex of one flag byte per character");
        std::copy(flags->begin(), flags->end(), text.Highlight.begin());
    }
    return std::nullopt;
}

// Reads an array member into items through read, which gets the JSON item, its path and the item
// to fill. A missing member leaves items untouched, so the caller's defaults survive; a present
// one replaces them entirely, even when it is empty.
template <typename Item, typename Read>
std::optional<ImportError> ImportList(const JsonValue& document, std::string_view key, std::size_t most,
                                      std::vector<Item>& items, const Item& fresh, Read read)
{
    const JsonValue* list = nullptr;
    if (auto error = ListMember(document, key, list))
        return error;
    if (list == nullptr)
        return std::nullopt;
    if (list->Items.size() > most)
        return ErrorAt(std::string(key), "has " + std::to_string(list->Items.size()) + " items, more than the " +
                                             std::to_string(most) + " a briefing holds");
    // Each item begins as a copy of fresh, which supplies whatever the JSON item does not mention.
    // After an error the items are partly filled, so the caller must not use them.
    items.assign(list->Items.size(), fresh);
    for (std::size_t i = 0; i < list->Items.size(); ++i)
        if (auto error = read(list->Items[i], ItemPath(std::string(key), i), items[i]))
            return error;
    return std::nullopt;
}

// Reads an array of exactly count words. WordList refuses a longer one and the size test a shorter
// one, and out is written only after both, so it must have room for count words but never gets
// part of a list.
std::optional<ImportError> ImportWords(const JsonValue& json, const std::string& path, std::size_t count,
                                       std::uint16_t* out)
{
    std::vector<std::uint16_t> words;
    if (auto error = WordList(json, path, count, words))
        return error;
    if (words.size() != count)
        return ErrorAt(path, "is no array of " + std::to_string(count) + " numbers");
    std::copy(words.begin(), words.end(), out);
    return std::nullopt;
}

constexpr std::size_t MaxPages = 65535; // the file counts them in a word
// The names the import check is given. A new top-level member has to be added here as well as in
// BriefingSchema, ExportBriefing and the import code.
constexpr std::string_view BriefingMembers[] = {"header",      "mapFlightGroups", "layoutBlocks", "pages",
                                                "mapSettings", "TextPrefix",      "tags",         "texts"};
constexpr const char* Block192Member = "Block192";
// The names expected under the document's "carried", checked separately from the members above.
constexpr std::string_view BriefingCarried[] = {Block192Member};

JsonValue WordsJson(std::span<const std::uint16_t> words)
{
    JsonValue json = JsonValue::Array();
    for (const std::uint16_t word : words)
        json.Add(JsonValue::Of(static_cast<long long>(word)));
    return json;
}

// Lays the settings found in the document over those passed in; a part that is missing keeps its
// value, which in ImportBriefing is that of a new briefing.
std::optional<ImportError> ImportSettings(const JsonValue& document, BriefingSettings& settings)
{
    if (const JsonValue* header = document.Find("header"))
        if (auto error = ImportRecord(HeaderFields, *header, "header", settings, "the header"))
            return error;
    // A given list replaces both default layout blocks, and each of its blocks must have the full
    // number of words.
    if (auto error = ImportList(document, "layoutBlocks", MaxLayoutBlocks, settings.LayoutBlocks, LayoutBlock{},
                                [](const JsonValue& json, const std::string& path, LayoutBlock& block) {
                                    return ImportWords(json, path, LayoutBlockWords, block.data());
                                }))
        return error;
    if (const JsonValue* map = document.Find("mapSettings"))
        if (auto error = ImportWords(*map, "mapSettings", MapSettingsWords, settings.MapSettings.data()))
            return error;
    if (const JsonValue* prefix = document.Find("TextPrefix")) {
        if (auto reason = NumberReason<std::uint16_t>(*prefix))
            return ErrorAt("TextPrefix", *reason);
        settings.TextPrefix = static_cast<std::uint16_t>(prefix->Number);
    }
    const JsonValue* carried = document.Find("carried");
    if (const JsonValue* block = carried ? carried->Find(Block192Member) : nullptr) {
        const std::optional<std::vector<std::uint8_t>> bytes =
            block->Type == JsonValue::Kind::String ? BytesOfHex(block->Text) : std::nullopt;
        // The size must match exactly: the block has a fixed length in the settings, and a longer
        // one would run past its end in the copy.
        if (!bytes || bytes->size() != settings.Block192.size())
            return ErrorAt("carried.Block192", "is no hex of 192 bytes");
        std::copy(bytes->begin(), bytes->end(), settings.Block192.begin());
    }
    return std::nullopt;
}

} // namespace

JsonValue BriefingSchema()
{
    // An instruction without parameters takes two words, so half the words of a page is the most
    // instructions that could fit. Longer instructions reach the limit of words sooner, which
    // ImportPage finds by encoding.
    constexpr std::size_t MostInstructions = MaxPageWords / 2; // each takes a time and a code
    // The instruction list and the carried words are added by hand, as they are not in PageFields.
    JsonValue page = RecordSchema<BriefingPage>(PageFields);
    AddPropertySchema(page, "instructions",
                      ArraySchema(RecordSchema<Instruction>(InstructionFields), MostInstructions));
    AddCarriedSchema(page, "Words", ArraySchema(IntegerSchemaOf<std::uint16_t>(), MaxPageWords));
    JsonValue text = JsonValue::Object();
    text.Add("Text", TextSchema(MaxTextLength));
    text.Add("Highlight", HexSchema(MaxTextLength));
    JsonValue members = JsonValue::Object();
    members.Add("header", RecordSchema<BriefingSettings>(HeaderFields));
    members.Add("mapFlightGroups", ArraySchema(RecordSchema<MapFG>(MapFGFields), MaxMapFGs));
    members.Add("layoutBlocks",
                ArraySchema(ArraySchema(IntegerSchemaOf<std::uint16_t>(), LayoutBlockWords, LayoutBlockWords),
                            MaxLayoutBlocks));
    members.Add("pages", ArraySchema(std::move(page), MaxPages));
    members.Add("mapSettings", ArraySchema(IntegerSchemaOf<std::uint16_t>(), MapSettingsWords, MapSettingsWords));
    members.Add("TextPrefix", IntegerSchemaOf<std::uint16_t>());
    members.Add("tags", ArraySchema(TextSchema(MaxTagLength), TagCount));
    members.Add("texts", ArraySchema(ObjectSchema(std::move(text)), TextCount));
    JsonValue carried = JsonValue::Object();
    carried.Add(Block192Member, HexSchema(BriefingSettings{}.Block192.size(), true));
    return DocumentSchema(FileKind::Briefing, std::move(members), std::move(carried));
}

JsonValue ExportBriefing(std::span<const std::uint8_t> bytes)
{
    // The bytes must be known to decode as a briefing, since the content is taken without a test.
    const BriefingContent content = *DecodeBriefing(bytes, {}).Content;
    const BriefingSettings& settings = content.Settings;
    JsonValue document = DocumentHead(FileKind::Briefing);
    document.Add("header", ExportRecord(HeaderFields, settings));
    JsonValue fgs = JsonValue::Array();
    for (const BriefingMapFG& fg : content.MapFGs)
        fgs.Add(ExportRecord(MapFGFields, fg));
    document.Add("mapFlightGroups", std::move(fgs));
    JsonValue blocks = JsonValue::Array();
    for (const LayoutBlock& block : settings.LayoutBlocks)
        blocks.Add(WordsJson(block));
    document.Add("layoutBlocks", std::move(blocks));
    JsonValue pages = JsonValue::Array();
    for (const BriefingPage& page : content.Pages)
        pages.Add(PageJson(page));
    document.Add("pages", std::move(pages));
    document.Add("mapSettings", WordsJson(settings.MapSettings));
    document.Add("TextPrefix", JsonValue::Of(static_cast<long long>(settings.TextPrefix)));
    JsonValue tags = JsonValue::Array();
    for (const std::string& tag : content.Tags)
        tags.Add(JsonValue::Of(Latin1ToUtf8(tag)));
    document.Add("tags", std::move(tags));
    JsonValue texts = JsonValue::Array();
    for (const BriefingText& text : content.Texts)
        texts.Add(TextJson(text));
    document.Add("texts", std::move(texts));
    // Encoding the content again shows how many bytes a briefing of this content takes. Input
    // beyond that length is kept as trailing bytes: of 1000 bytes with 990 written, the last 10.
    // The minimum gives an empty rest when the encoding is longer than the input, where subspan
    // would be out of range.
    const std::vector<std::uint8_t> written = EncodeBriefing(content);
    AddTrailingBytes(document, bytes.subspan(std::min(bytes.size(), written.size())));
    // Exported only when some byte is set; without it, import keeps the block of a new briefing.
    if (std::any_of(settings.Block192.begin(), settings.Block192.end(), [](std::uint8_t byte) { return byte != 0; }))
        AddCarried(document, Block192Member, JsonValue::Of(HexOf(settings.Block192)));
    return document;
}

std::optional<ImportError> ImportBriefing(const JsonValue& document, std::vector<std::uint8_t>& bytes)
{
    if (auto error = CheckDocumentMembers(document, BriefingMembers, BriefingCarried))
        return error;
    // A new briefing of an empty mission supplies the defaults for whatever the document leaves
    // out, such as its two pages and the hint texts.
    BriefingContent content = NewBriefingContent(MissionModel{});
    if (auto error = ImportSettings(document, content.Settings))
        return error;
    if (auto error = ImportList(document, "mapFlightGroups", MaxMapFGs, content.MapFGs, BriefingMapFG{},
                                [](const JsonValue& json, const std::string& path, BriefingMapFG& fg) {
                                    return ImportRecord(MapFGFields, json, path, fg, "a map flight group");
                                }))
        return error;
    // A page in the list starts as NewPage, so one that gives no words or instructions shows title
    // text 1 and text 2.
    if (auto error = ImportList(document, "pages", MaxPages, content.Pages, NewPage(), ImportPage))
        return error;
    // Read into a list of its own, which replaces the content's tags only when the document has
    // the member.
    std::vector<std::string> tags(TagCount);
    if (auto error = ImportList(document, "tags", TagCount, tags, std::string(),
                                [](const JsonValue& json, const std::string& path, std::string& tag) {
                                    const std::optional<std::string> latin1 =
                                        json.Type == JsonValue::Kind::String ? Latin1Of(json.Text) : std::nullopt;
                                    if (!latin1 || latin1->size() > MaxTagLength)
                                        return std::optional(ErrorAt(path, "is no text of at most " +
                                                                               std::to_string(MaxTagLength) +
                                                                               " characters the game can hold"));
                                    tag = *latin1;
                                    return std::optional<ImportError>();
                                }))
        return error;
    if (document.Find("tags")) {
        // ImportList made the list as long as the document's, so it is filled up to the fixed
        // number of tags: three tags in the document leave the others empty.
        tags.resize(TagCount);
        content.Tags = tags;
    }
    std::vector<BriefingText> texts;
    if (auto error = ImportList(document, "texts", TextCount, texts, BriefingText{}, ImportText))
        return error;
    if (document.Find("texts")) {
        // A document with "texts" replaces every slot, including the default texts 10 and 11;
        // slots beyond its list become empty. Without the member the defaults stay.
        texts.resize(TextCount);
        content.Texts = texts;
    }
    // Needs the whole content, so it runs after the last list is read, and before encoding, so
    // that content the file cannot hold is reported instead of written.
    if (auto reason = BriefingBeyondTheFile(content))
        return ErrorAt("mapFlightGroups", *reason);
    // The caller's bytes are first changed here, so an error found above leaves them as they were.
    // The trailing bytes belong behind the encoded briefing and are therefore added last.
    bytes = EncodeBriefing(content);
    return AppendTrailingBytes(document, bytes);
}

} // namespace norvik
