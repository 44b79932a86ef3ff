/*
 * Draws bold DejaVu Sans text centred in a box, after measuring it with QFontMetricsF built from
 * the same font that will draw it. drawFittedText searches sizes and stretches for the first fit.
 * drawCaption uses one fixed size and stretch and only checks the width. Both save and restore the
 * painter around the drawing, so the caller's font and pen are kept.
 */
#include "fittedtext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace drawassets {

namespace {

// A little under the condensed face's own width, so that the longest names
// fit the banner at the common size.
constexpr int kCaptionStretch = 82;
constexpr int kCaptionPixelSize = 12;

QFont cardFont(int pixelSize, int stretch)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStretch(stretch);
    font.setHintingPreference(QFont::PreferNoHinting); // widths then match what is drawn
    return font;
}

} // namespace

bool drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour,
                    int largestPixelSize, int smallestPixelSize)
{
    // Every size is tried unstretched before any is tried semi-condensed: with sizes 16 to 10, a
    // 10 px full-width face wins over a 16 px condensed one.
    for (const QFont::Stretch stretch : {QFont::Unstretched, QFont::SemiCondensed}) {
        for (int size = largestPixelSize; size >= smallestPixelSize; --size) {
            const QFont font = cardFont(size, stretch);
            const QFontMetricsF metrics(font);
            // The height may exceed the box by up to 2 px. If the smallest size is larger than the
            // largest, nothing is tried and the result is false.
            if (metrics.horizontalAdvance(text) > box.width() ||
                metrics.height() > box.height() + 2)
                continue;
            painter.save();
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(box, Qt::AlignCenter, text);
            painter.restore();
            return true;
        }
    }
    return false;
}

bool drawCaption(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour)
{
    const QFont font = cardFont(kCaptionPixelSize, kCaptionStretch);
    // Only the width is checked here; a box shorter than the 12 px font still gets the text.
    if (QFontMetricsF(font).horizontalAdvance(text) > box.width())
        return false;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
    return true;
}

} // namespace drawassets
