/*
 * Converts a briefing text between its stored slots, one character and one flag per position, and
 * the forms shown to the user. EditorForm and EditorFormToText are the two directions of the
 * editor's form, and StoredLength counts the positions such a form will need. FitTyping uses that
 * count to trim an edit before it is stored, and TextCutNotice words what was lost.
 */
#include "briefing/BriefingTexts.h"

#include <algorithm>

namespace norvik {

namespace {

constexpr std::size_t ListFormLength = 255;

// Marks switch the highlighting and a line feed follows the carriage return that stands
// for the line break: neither is stored.
bool TakesPosition(char c) { return c != '[' && c != ']' && c != '\n'; }

// The editor form, its flags alongside when asked for.
std::string EditorForm(const BriefingText& text, bool withMarks, std::vector<std::uint8_t>* flags)
{
    std::string form;
    bool highlighted = false;
    const auto put = [&](std::string_view chars, bool flag) {
        form += chars;
        if (flags)
            flags->insert(flags->end(), chars.size(), flag ? 1 : 0);
    };
    // The last position is always zero, so a text highlighted to its end gets its "]".
    for (std::size_t position = 0; position < TextSlotLength; ++position) {
        // The flag is compared before the zero ends the loop, so a closing mark is still written:
        // for "AB" with only B flagged, position 2 is a zero with flag 0 and the form becomes
        // "A[B]".
        const bool flag = position < MaxTextLength && text.Highlight[position] != 0;
        if (withMarks && flag != highlighted)
            put(flag ? "[" : "]", false);
        highlighted = flag;
        const char c = position < MaxTextLength ? text.Chars[position] : '\0';
        if (c == '\0')
            break;
        // A line break puts two characters and a flag for each of them, so the characters and
        // flags keep the same length.
        put(c == '$' ? std::string_view("\r\n") : std::string_view(&c, 1), flag);
    }
    return form;
}

} // namespace

ShownText ShownListForm(const BriefingText& text)
{
    const std::string chars = TextListForm(text);
    // Each list character is one stored position and there are at most 255 of them, so the first
    // flags match them one to one.
    return {chars, std::vector<std::uint8_t>(text.Highlight.begin(),
                                             text.Highlight.begin() + static_cast<std::ptrdiff_t>(chars.size()))};
}

std::string TextListForm(const BriefingText& text)
{
    const auto end = std::find(text.Chars.begin(), text.Chars.begin() + ListFormLength, '\0');
    return std::string(text.Chars.begin(), end);
}

std::string TextToEditorForm(const BriefingText& text, bool withMarks) { return EditorForm(text, withMarks, nullptr); }

ShownText ShownEditorForm(const BriefingText& text)
{
    ShownText shown;
    shown.Chars = EditorForm(text, false, &shown.Highlight);
    return shown;
}

std::vector<TextRun> HighlightRuns(std::string_view chars, std::span<const std::uint8_t> flags)
{
    std::vector<TextRun> runs;
    for (std::size_t at = 0; at < chars.size(); ++at) {
        const bool highlighted = at < flags.size() && flags[at] != 0;
        if (runs.empty() || runs.back().Highlighted != highlighted)
            runs.push_back({std::string(), highlighted});
        runs.back().Chars += chars[at];
    }
    return runs;
}

std::vector<TextRun> HighlightRuns(const ShownText& text) { return HighlightRuns(text.Chars, text.Highlight); }

std::size_t StoredLength(std::string_view form)
{
    return static_cast<std::size_t>(std::count_if(form.begin(), form.end(), TakesPosition));
}

BriefingText EditorFormToText(std::string_view form)
{
    BriefingText text;
    bool highlighted = false;
    std::size_t position = 0;
    for (const char c : form) {
        // The characters skipped here and below must be the ones TakesPosition rejects, or the
        // count FitTyping relies on no longer matches what is kept.
        if (c == '[' || c == ']') {
            highlighted = c == '[';
            continue;
        }
        if (c == '\n')
            continue;
        if (position == MaxTextLength)
            break;
        text.Chars[position] = c == '\r' ? '$' : c;
        text.Highlight[position++] = highlighted ? 1 : 0;
    }
    // The last mark's state runs on past the text: "A[B" leaves flagged zeros after B, and
    // EditorForm then gives "A[B" back without adding a "]".
    for (; position < MaxTextLength; ++position)
        text.Highlight[position] = highlighted ? 1 : 0;
    return text;
}

FittedTyping FitTyping(std::string_view before, std::string_view after)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix counts only what the prefix left over, so the two cannot overlap: from "aa" to
    // "aaa" the prefix is 2, the suffix 0 and the typed part is the third "a".
    while (prefix + suffix < shorter && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    std::size_t typedEnd = after.size() - suffix;
    const std::size_t stored = StoredLength(after);
    std::size_t excess = stored > MaxTextLength ? stored - MaxTextLength : 0;
    std::size_t cut = 0;
    // A line feed takes no position, so a cut never ends between it and its carriage return.
    while (excess > 0 && typedEnd > prefix) {
        --typedEnd;
        ++cut;
        if (TakesPosition(after[typedEnd]))
            --excess;
    }
    std::string form(after.substr(0, typedEnd));
    form += after.substr(after.size() - suffix);
    return {std::move(form), typedEnd, cut};
}

// The wording assumes something was cut; a count of 0 would still announce a cut.
std::string TextCutNotice(std::size_t cut)
{
    return "A briefing text holds " + std::to_string(MaxTextLength) + " characters: the last " +
           (cut == 1 ? std::string("character") : std::to_string(cut) + " characters") +
           " typed or pasted did not fit and " + (cut == 1 ? "was" : "were") + " cut.";
}

} // namespace norvik
