#pragma once

#include <QPainter>
#include <QPointF>

namespace drawassets {

struct CardStyle;

// What the scenes of the Cups share. Each scene is drawn in a 100 x 168
// design box over the picture area, the same box the court cards use.
namespace cups {

inline constexpr qreal kDesignHeight = 168;

using Scene = void (*)(QPainter &painter, const CardStyle &style);

// cupsscenesearly.cpp: the Ace to the Five
void aceOfCups(QPainter &painter, const CardStyle &style);
void twoOfCups(QPainter &painter, const CardStyle &style);
void threeOfCups(QPainter &painter, const CardStyle &style);
void fourOfCups(QPainter &painter, const CardStyle &style);
void fiveOfCups(QPainter &painter, const CardStyle &style);

// cupssceneslate.cpp: the Six to the Ten
void sixOfCups(QPainter &painter, const CardStyle &style);
void sevenOfCups(QPainter &painter, const CardStyle &style);
void eightOfCups(QPainter &painter, const CardStyle &style);
void nineOfCups(QPainter &painter, const CardStyle &style);
void tenOfCups(QPainter &painter, const CardStyle &style);

// Lets a prop be drawn in its own units: the origin moved to `origin`, one
// unit made `unit` long, and the drawing mirrored left to right when asked.
// The painter's state comes back when the scope ends.
class PropUnits
{
public:
    PropUnits(QPainter &painter, QPointF origin, qreal unit, bool mirrored = false)
        : m_painter(painter)
    {
        m_painter.save();
        m_painter.translate(origin);
        m_painter.scale(mirrored ? -unit : unit, unit);
    }
    ~PropUnits() { m_painter.restore(); }
    PropUnits(const PropUnits &) = delete;
    PropUnits &operator=(const PropUnits &) = delete;

private:
    QPainter &m_painter;
};

} // namespace cups

} // namespace drawassets
