#pragma once

// How the reading form and the viewer answer, measured in this process on
// the program's own forms with the scripted platform of the form tests.
// Each function prints its figures and returns false when a measurement
// could not be completed.
namespace bench {

// Tosses, in complete readings of six with Start Again between them.
bool measureTosses(int presses);

// New viewers opened on hexagram 1 and stepped through its three cards,
// then the last one opened `reopens` times more; a plain dialog of the same
// size opened as many times is the floor.
bool measureViewer(int freshViewers, int reopens);

void measureLoadTarotCards(int batches);

} // namespace bench
