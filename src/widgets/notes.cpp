#include "notes.h"

#include <QWidget>

namespace notes {

namespace {

// Wide enough for a sentence or two a line, narrow enough to read.
constexpr int kTooltipWidth = 380;

// A trigram's sign or a Chinese character packs its strokes into one
// letter's room: at the size of the text around it, it is hard to tell from
// its neighbours.
bool drawnLarger(char32_t character)
{
    const bool trigram = character >= 0x2630 && character <= 0x2637;
    return trigram || QChar::script(character) == QChar::Script_Han;
}

QString paragraphHtml(const QString &paragraph)
{
    QString html;
    bool larger = false;
    for (const char32_t character : paragraph.toUcs4()) {
        if (drawnLarger(character) != larger) {
            larger = !larger;
            html += larger ? QStringLiteral("<span style=\"font-size:x-large\">")
                           : QStringLiteral("</span>");
        }
        html += QString::fromUcs4(&character, 1).toHtmlEscaped();
    }
    return larger ? html + QStringLiteral("</span>") : html;
}

// Rich text, so that the tooltip wraps at its width instead of running on
// as one line across the screen.
QString tooltipHtml(const QString &plainText)
{
    QString html = QStringLiteral("<table width=\"%1\">").arg(kTooltipWidth);
    for (const QString &paragraph : plainText.split(QLatin1Char('\n')))
        html +=
            QStringLiteral("<tr><td>") + paragraphHtml(paragraph) + QStringLiteral("</td></tr>");
    return html + QStringLiteral("</table>");
}

} // namespace

void setNote(QWidget *widget, const QString &plainText)
{
    widget->setToolTip(plainText.isEmpty() ? QString() : tooltipHtml(plainText));
    widget->setAccessibleDescription(plainText);
}

} // namespace notes
