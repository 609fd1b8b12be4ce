#pragma once

#include "briefing/BriefingRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// A text as the text list and the instruction lines show it: up to its first zero, at most
// 255 characters, "$" kept.
std::string TextListForm(const BriefingText& text);

// A text as a box of the preview shows it: its characters, each with its highlight flag.
struct ShownText {
    std::string Chars;
    std::vector<std::uint8_t> Highlight;
    bool operator==(const ShownText&) const = default;
};

// The list form and the editor form without marks, with their flags.
ShownText ShownListForm(const BriefingText& text);
ShownText ShownEditorForm(const BriefingText& text);

// A stretch of characters that all have the same highlighting.
struct TextRun {
    std::string Chars;
    bool Highlighted = false;
    bool operator==(const TextRun&) const = default;
};

// The characters cut where the highlighting changes; a character without a flag is not
// highlighted.
std::vector<TextRun> HighlightRuns(std::string_view chars, std::span<const std::uint8_t> flags);
std::vector<TextRun> HighlightRuns(const ShownText& text);

// A text as the text editor shows it: "$" as a line break (carriage return, line feed)
// and, with marks, "[" where highlighting begins and "]" where it ends.
std::string TextToEditorForm(const BriefingText& text, bool withMarks);

// The editor form stored back: "[" and "]" switch highlighting without taking a position,
// a carriage return becomes "$", a line feed is dropped; at most 449 characters are kept
// and the positions after them are zero, highlighted as the last mark left them.
BriefingText EditorFormToText(std::string_view form);

// The positions an editor form takes when stored: the text box's limit counts these, not
// the marks and line feeds.
std::size_t StoredLength(std::string_view form);

// What the user typed or pasted into the text editor, fitted to what a text holds. Before
// and after are editor forms; the characters after put in where it differs from before
// are kept up to the 449 positions a text stores, and the rest of them dropped from their
// end. Cursor is where the kept typing ends.
struct FittedTyping {
    std::string Form;
    std::size_t Cursor = 0;
    std::size_t Cut = 0;
};
FittedTyping FitTyping(std::string_view before, std::string_view after);

// The notice that typing or a paste was cut to fit, for cut characters.
std::string TextCutNotice(std::size_t cut);

} // namespace norvik
