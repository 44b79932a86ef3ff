#pragma once

#include <QColor>

class QPainter;

namespace drawassets {

struct Body;

// A square back reads as a king's seat, a round arch as a queen's; a back
// fanned out like a scallop shell suits a throne by the sea, a tall pointed
// one a stern seat in the wind.
enum class ThroneBack { Square, Arched, Shell, Pointed };

// A stone throne with a cloth-hung back, fitted behind a seated figure and
// standing on a low step. Draw it before the figure.
void drawThrone(QPainter &painter, const Body &seated, ThroneBack back, const QColor &stone,
                const QColor &cloth);

} // namespace drawassets
