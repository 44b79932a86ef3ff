#pragma once

#include <QtGlobal>

// Start-up to the first painted reading form, and the peak memory after it,
// of the program and of the floor, each measured in fresh processes.
namespace bench {

// The child side: starts the program exactly as its main() does, with the
// real platform, and reports the first finished frame of the reading form.
int runProgramProbe(int argc, char *argv[], qint64 mainEnteredNs);

// The parent side: `runs` alternating starts of the program's probe and of
// the floor (after one unmeasured start of each), with medians and ratios.
// False when a start did not report.
bool compareStartup(int runs);

} // namespace bench
