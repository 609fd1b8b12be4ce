#include "briefing/BriefingTexts.h"

#include <algorithm>

namespace norvik {

namespace {

constexpr std::size_t ListFormLength = 255;

} // namespace

std::string TextListForm(const BriefingText& text)
{
    const auto end = std::find(text.Chars.begin(), text.Chars.begin() + ListFormLength, '\0');
    return std::string(text.Chars.begin(), end);
}

std::string TextToEditorForm(const BriefingText& text, bool withMarks)
{
    std::string form;
    bool highlighted = false;
    // The last position is always zero, so a text highlighted to its end gets its "]".
    for (std::size_t position = 0; position < TextSlotLength; ++position) {
        const bool flag = position < MaxTextLength && text.Highlight[position] != 0;
        if (withMarks && flag != highlighted)
            form += flag ? '[' : ']';
        highlighted = flag;
        const char c = position < MaxTextLength ? text.Chars[position] : '\0';
        if (c == '\0')
            break;
        if (c == '$')
            form += "\r\n";
        else
            form += c;
    }
    return form;
}

std::size_t StoredLength(std::string_view form)
{
    return static_cast<std::size_t>(
        std::count_if(form.begin(), form.end(), [](char c) { return c != '[' && c != ']' && c != '\n'; }));
}

BriefingText EditorFormToText(std::string_view form)
{
    BriefingText text;
    bool highlighted = false;
    std::size_t position = 0;
    for (const char c : form) {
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
    for (; position < MaxTextLength; ++position)
        text.Highlight[position] = highlighted ? 1 : 0;
    return text;
}

} // namespace norvik
