/*
 * Draws a cloud angel in layers: wings, then the upper body clipped above the seat, then the cloud
 * over the cut. The body is returned so the caller can add arms and props on top.
 */
#include "cloudangel.h"

#include "emblemprops.h"
#include "painthelpers.h"
#include "shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace drawassets::emblems {

Body drawCloudAngel(QPainter &painter, const CloudAngel &angel)
{
    const Body body = seatedBody(angel.seat, angel.scale);
    drawWings(painter, angel.wingRoot, angel.wingSpan, angel.wingHeight, angel.feather,
              angel.wingTip);
    // Only the upper body shows above the cloud.
    painter.save();
    // Nothing below seat.y is painted, and only x from 0 to 100 is kept; the cloud drawn next
    // hides the cut edge.
    painter.setClipRect(QRectF(0, 0, 100, angel.seat.y()));
    drawBody(painter, body, angel.look);
    painter.restore();
    fillOutlined(painter, cloudPath(angel.cloudCentre, angel.cloudWidth, angel.cloudHeight),
                 QColor(0xf0f4fc), QColor(0x7a8ab0), 1.1);
    return body;
}

} // namespace drawassets::emblems
