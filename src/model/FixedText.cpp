/*
 * Cuts text at its first zero byte, or keeps it whole when find gives npos.
 */
#include "model/FixedText.h"

namespace norvik {

std::string CutAtZero(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

} // namespace norvik
