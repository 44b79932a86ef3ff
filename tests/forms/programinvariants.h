#pragma once

#include <QString>

class Application;

namespace fake {
class Process;
}

// What must hold between any two things a user does: the cast, the line
// rows, the viewer's place, the forms that exist and are open, and how the
// run ends. Returns a description of the first broken rule, or an empty
// string when all hold.
[[nodiscard]] QString brokenInvariant(Application &app, const fake::Process &process);
