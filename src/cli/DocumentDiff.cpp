/*
 * Compares two JSON documents and describes each difference in a line of text. DiffObjects walks
 * the members of two objects and sends known record lists to DiffList and other values to
 * DiffValues, and both come back to DiffObjects for nested objects. Along the way "where" names
 * the record and "field" the member path inside it, while all lines are appended to one shared
 * vector. DiffList first pairs up the records, so an insertion doesn't make every later record
 * look changed.
 */
#include "cli/DocumentDiff.h"

#include <algorithm>
#include <optional>

namespace norvik {

namespace {

// The arrow U+2192 as its UTF-8 bytes, with a space on each side, independent of the source file's
// encoding.
constexpr const char* Arrow = " \xe2\x86\x92 ";

// The lists of records and how their items are called.
struct RecordList {
    std::string_view Key;
    std::string_view Label;
    // True pairs items by their Name, so other fields may differ and are reported one by one.
    // False pairs only items that are equal in full.
    bool ByName;
};
constexpr RecordList RecordLists[] = {
    {"flightGroups", "FG", true},
    {"objects", "object", true},
    {"mapFlightGroups", "map FG", true},
    {"pages", "briefing page", false},
    {"instructions", "instruction", false},
    {"tags", "tag", false},
    {"texts", "text", false},
    {"layoutBlocks", "layout block", false},
};

// "waypoints WP1 X": a member within a member, as a change names it.
std::string FieldPath(std::string field, const std::string& key)
{
    field += ' ';
    field += key;
    return field;
}

// Returns a pointer into the static table, or null when the key isn't a record list and its value
// is compared as a plain one.
const RecordList* ListOf(std::string_view key)
{
    const auto found = std::find_if(std::begin(RecordLists), std::end(RecordLists),
                                    [&](const RecordList& list) { return list.Key == key; });
    return found == std::end(RecordLists) ? nullptr : found;
}

std::string Shown(const JsonValue& value)
{
    // An empty string is shown as two quotes, since otherwise one side of the arrow would be
    // blank.
    if (value.Type == JsonValue::Kind::String)
        return value.Text.empty() ? "\"\"" : value.Text;
    std::string text = JsonText(value);
    text.pop_back();
    return text;
}

// Briefing times are tenths of a second and shown as the editor shows them.
std::string ShownTime(const JsonValue& value)
{
    if (value.Type != JsonValue::Kind::Number)
        return Shown(value);
    // 62 becomes "6.2" and 5 becomes "0.5".
    return std::to_string(value.Number / 10) + "." + std::to_string(value.Number % 10);
}

std::string NameOf(const JsonValue& item)
{
    // A missing or non-string Name counts as empty, so in a list matched by name two nameless
    // items are taken for the same record.
    const JsonValue* name = item.Find("Name");
    return name && name->Type == JsonValue::Kind::String ? name->Text : std::string();
}

std::string ItemLabel(const RecordList& list, std::size_t index, const JsonValue& item)
{
    std::string label = std::string(list.Label) + " " + std::to_string(index + 1);
    if (list.ByName)
        label += " \"" + NameOf(item) + "\"";
    return label;
}

void DiffValues(const std::string& where, const std::string& field, const JsonValue& a, const JsonValue& b,
                std::vector<std::string>& lines);

void DiffList(const std::string& where, const RecordList& list, const JsonValue& a, const JsonValue& b,
              std::vector<std::string>& lines);

void DiffObjects(const std::string& where, const std::string& field, const JsonValue& a, const JsonValue& b,
                 std::vector<std::string>& lines)
{
    // Both sides of each choice below are lvalues, so no list is copied.
    const JsonValue none;
    const JsonValue noList = JsonValue::Array();
    // Members are visited in the order of the first document, followed by those only the second
    // has.
    std::vector<std::string> keys = a.Keys;
    for (const std::string& key : b.Keys)
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    for (const std::string& key : keys) {
        const JsonValue* left = a.Find(key);
        const JsonValue* right = b.Find(key);
        // A list present on one side only is compared with an empty one, so its records are
        // reported singly as added or removed.
        if (const RecordList* list = ListOf(key); list && (left || right))
            DiffList(where, *list, left ? *left : noList, right ? *right : noList, lines);
        else if (where.empty() && field.empty() && left && right && left->Type == JsonValue::Kind::Object &&
                 right->Type == JsonValue::Kind::Object)
            DiffObjects(key, {}, *left, *right, lines); // "header: ..."
        else
            DiffValues(where, field.empty() ? key : FieldPath(field, key), left ? *left : none, right ? *right : none,
                       lines);
    }
}

void DiffValues(const std::string& where, const std::string& field, const JsonValue& a, const JsonValue& b,
                std::vector<std::string>& lines)
{
    if (a == b)
        return;
    if (a.Type == JsonValue::Kind::Object && b.Type == JsonValue::Kind::Object) {
        DiffObjects(where, field, a, b, lines);
        return;
    }
    // Only a field directly in its record matches here; a nested one has a longer path, such as
    // "waypoints WP1 X".
    const bool time = field == "Time" || field == "RunningTime";
    const auto shown = [&](const JsonValue& value) {
        return value.Type == JsonValue::Kind::Null ? std::string("(none)") : time ? ShownTime(value) : Shown(value);
    };
    const std::string name = field == "Time" ? "time" : field == "RunningTime" ? "running time" : field;
    const std::string label = (where.empty() ? "" : where + ": ") + name;
    // Long values (carried bytes, whole word rows) are only said to have changed.
    constexpr std::size_t LongValue = 60;
    const std::string left = shown(a);
    const std::string right = shown(b);
    if (left.size() > LongValue || right.size() > LongValue)
        lines.push_back(label + " changed");
    else
        lines.push_back(label + " " + left + Arrow + right);
}

// Whether two items are one record: by name for the lists of named records, else equal.
bool SameItem(const RecordList& list, const JsonValue& a, const JsonValue& b)
{
    return list.ByName ? NameOf(a) == NameOf(b) : a == b;
}

// Pairs of item positions (before, after): items that are one record matched in order by
// the longest common run, then the items left between two matches paired by position.
// Unpaired items are left out.
std::vector<std::pair<std::size_t, std::size_t>> MatchItems(const RecordList& list, const JsonValue& a,
                                                            const JsonValue& b)
{
    const std::size_t n = a.Items.size();
    const std::size_t m = b.Items.size();
    std::vector<std::pair<std::size_t, std::size_t>> anchors;
    constexpr std::size_t MaxTable = std::size_t{1} << 22;
    // The table takes n * m steps, so it is limited to 4194304 cells, for instance 2048 by 2048.
    // Beyond that there are no anchors and items are paired purely by position.
    if (n * m <= MaxTable) {
        // run[i][j] is the longest common run of the items from i and from j onwards. The extra
        // row and column stay zero and stand for an exhausted list.
        std::vector<std::vector<std::uint32_t>> run(n + 1, std::vector<std::uint32_t>(m + 1));
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                run[i][j] = SameItem(list, a.Items[i], b.Items[j]) ? run[i + 1][j + 1] + 1
                                                                   : std::max(run[i + 1][j], run[i][j + 1]);
        // Follows the table forwards, skipping the item whose loss keeps the longer run; on a tie
        // the item of the first list is skipped.
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (SameItem(list, a.Items[i], b.Items[j]))
                anchors.emplace_back(i++, j++);
            else if (run[i + 1][j] >= run[i][j + 1])
                ++i;
            else
                ++j;
        }
    }
    // An end marker just past both lists, so the items after the last match are paired by the same
    // loop. The test against n keeps it out of the result.
    anchors.emplace_back(n, m);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t i = 0;
    std::size_t j = 0;
    for (const auto& anchor : anchors) {
        // With [A, B, C] and [A, X, C], A and C are anchors and the gap of one pairs B with X,
        // giving a change instead of a removal and an addition.
        const std::size_t gap = std::min(anchor.first - i, anchor.second - j);
        for (std::size_t k = 0; k < gap; ++k)
            pairs.emplace_back(i + k, j + k);
        if (anchor.first < n)
            pairs.push_back(anchor);
        i = anchor.first + 1;
        j = anchor.second + 1;
    }
    return pairs;
}

void DiffList(const std::string& where, const RecordList& list, const JsonValue& a, const JsonValue& b,
              std::vector<std::string>& lines)
{
    if (a.Type != JsonValue::Kind::Array || b.Type != JsonValue::Kind::Array) {
        DiffValues(where, std::string(list.Key), a, b, lines);
        return;
    }
    const std::string prefix = where.empty() ? "" : where + ", ";
    std::vector<std::pair<std::size_t, std::size_t>> pairs = MatchItems(list, a, b);
    std::vector<bool> leftUsed(a.Items.size());
    std::vector<bool> rightUsed(b.Items.size());
    for (const auto& [i, j] : pairs) {
        leftUsed[i] = true;
        rightUsed[j] = true;
    }
    // A removed item that comes back elsewhere was moved.
    for (std::size_t i = 0; i < a.Items.size(); ++i) {
        if (leftUsed[i])
            continue;
        // Going from [A, B] to [B, A], B is the anchor and A is left over on both sides, so A is
        // reported as moved to 2.
        for (std::size_t j = 0; j < b.Items.size(); ++j) {
            if (!rightUsed[j] && SameItem(list, a.Items[i], b.Items[j])) {
                lines.push_back(prefix + ItemLabel(list, i, a.Items[i]) + " moved to " + std::to_string(j + 1));
                // The moved pair joins the others so that the next loop also reports fields that
                // changed during the move.
                pairs.emplace_back(i, j);
                leftUsed[i] = rightUsed[j] = true;
                break;
            }
        }
    }
    for (const auto& [i, j] : pairs) {
        if (a.Items[i] == b.Items[j])
            continue;
        const std::string label = prefix + ItemLabel(list, i, a.Items[i]);
        if (a.Items[i].Type == JsonValue::Kind::Object && b.Items[j].Type == JsonValue::Kind::Object)
            DiffObjects(label, {}, a.Items[i], b.Items[j], lines);
        else if (a.Items[i] != b.Items[j])
            lines.push_back(label + ": " + Shown(a.Items[i]) + Arrow + Shown(b.Items[j]));
    }
    // Removed records are numbered by their old position, added ones below by their new position.
    for (std::size_t i = 0; i < a.Items.size(); ++i)
        if (!leftUsed[i])
            lines.push_back(prefix + ItemLabel(list, i, a.Items[i]) + " removed");
    for (std::size_t j = 0; j < b.Items.size(); ++j)
        if (!rightUsed[j])
            lines.push_back(prefix + ItemLabel(list, j, b.Items[j]) + " added");
}

} // namespace

// Starts with empty names, which marks the top level: there an object such as "header" becomes the
// "where" of its members.
std::vector<std::string> DiffDocuments(const JsonValue& before, const JsonValue& after)
{
    std::vector<std::string> lines;
    DiffObjects({}, {}, before, after, lines);
    return lines;
}

} // namespace norvik
