#include "notes.h"

#include <QWidget>

namespace notes {

namespace {

// Wide enough for a sentence or two a line, narrow enough to read.
constexpr int kTooltipWidth = 380;

// Rich text, so that the tooltip wraps at its width instead of running on
// as one line across the screen.
QString tooltipHtml(const QString &plainText)
{
    QString html = QStringLiteral("<table width=\"%1\">").arg(kTooltipWidth);
    for (const QString &paragraph : plainText.split(QLatin1Char('\n')))
        html +=
            QStringLiteral("<tr><td>") + paragraph.toHtmlEscaped() + QStringLiteral("</td></tr>");
    return html + QStringLiteral("</table>");
}

} // namespace

void setNote(QWidget *widget, const QString &plainText)
{
    widget->setToolTip(plainText.isEmpty() ? QString() : tooltipHtml(plainText));
    widget->setAccessibleDescription(plainText);
}

} // namespace notes
