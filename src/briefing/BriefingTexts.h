#pragma once

#include "briefing/BriefingRecords.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace norvik {

// A text as the text list and the instruction lines show it: up to its first zero, at most
// 255 characters, "$" kept.
std::string TextListForm(const BriefingText& text);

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

} // namespace norvik
