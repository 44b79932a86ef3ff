#pragma once

#include <QString>

// "Vorlin v<version>": the title of every window and the heading of the
// about box. The version is the one the build declares.
[[nodiscard]] QString programTitle();
