#include "framemargins.h"

namespace framemargins {

namespace {

// Before any window has been framed: a title bar and thin borders.
QMargins g_frame(1, 23, 1, 1);

} // namespace

QMargins best()
{
    return g_frame;
}

void remember(const QMargins &frame)
{
    g_frame = frame;
}

} // namespace framemargins
