#include "fittedtext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace drawassets {

namespace {

QFont cardFont(int pixelSize, QFont::Stretch stretch)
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
    for (const QFont::Stretch stretch : {QFont::Unstretched, QFont::SemiCondensed}) {
        for (int size = largestPixelSize; size >= smallestPixelSize; --size) {
            const QFont font = cardFont(size, stretch);
            const QFontMetricsF metrics(font);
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

} // namespace drawassets
