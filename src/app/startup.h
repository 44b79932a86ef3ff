#pragma once

// What the program sets up on the Qt application before the first form:
// names, the desktop entry, the window icon and the fonts. The benchmarks'
// start-up probe runs the same.
void configureApplication();
