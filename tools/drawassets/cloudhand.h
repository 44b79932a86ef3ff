#pragma once

#include <QPointF>

class QPainter;

namespace drawassets {

// How the hand out of the cloud holds what it offers: closed round an
// upright stem, staff or hilt, or flat and palm up under something that
// stands on it.
enum class CloudHandHold { Fist, Palm };

// A bare forearm reaching out of a billowing cloud, the same hand and the
// same cloud on every card that shows one, mirrored when the cloud lies to
// the left of the hand.
struct CloudHand
{
    // For a fist, the middle of the upright stem the fingers close round;
    // for an open hand, the point on the palm where the object stands.
    QPointF grip;
    // The height of the fist, which sets the size of the whole hand, its
    // forearm and its cloud.
    qreal size = 18;
    CloudHandHold hold = CloudHandHold::Fist;
    // How thick the stem in the fist is, so that the fingertips show just
    // past its far side.
    qreal stemWidth = 9;
    // Which way the forearm runs from the hand to the cloud, in degrees
    // clockwise from pointing right, and how far, in fist heights.
    qreal towards = 5;
    qreal reach = 1.9;
};

// The hand the four Aces share, its cloud on the viewer's right: only where
// it is and what it holds change from one Ace to the next.
CloudHand aceHand(QPointF grip, CloudHandHold hold, qreal stemWidth = 9);

// Draws the forearm, the cloud over its root and the hand. Draw what the
// hand holds first: the fingers close over a stem, and an open hand cups the
// foot of what stands on it.
void drawCloudHand(QPainter &painter, const CloudHand &hand);

} // namespace drawassets
