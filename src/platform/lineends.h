#pragma once

#include <QString>

// The program's texts keep the CR LF (or lone CR) line ends they are stored
// with; Qt's text widgets and message boxes break lines at LF only.
[[nodiscard]] inline QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
