#pragma once

#include "widgets/Latin1Text.h"

#include <QString>

#include <string>

namespace norvik {

// The editor form keeps a text's line breaks as carriage return and line feed; the text
// editor's box holds them as one line feed.
inline QString EditorBoxText(const std::string& form)
{
    return ToQt(form).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string EditorFormOfBox(QString text)
{
    return FromQt(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

} // namespace norvik
