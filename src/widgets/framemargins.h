#pragma once

#include <QMargins>

// The window manager's frame around our windows (title bar and borders). A
// window learns its frame only once it is shown; until then every window
// places itself with the frame the last shown window had.
namespace framemargins {

[[nodiscard]] QMargins best();
void remember(const QMargins &frame);

} // namespace framemargins
