#pragma once

#include "platform/printing.h"

#include <functional>

class QLocale;
struct Reading;

// The print job of a reading: its pages as readingpaper lays them out, in
// the words Copy Reading gives it, the time written in the given locale.
// `failed` runs when the printer chosen could not be printed on.
[[nodiscard]] platform::PrintJob readingPrintJob(const Reading &reading, const QLocale &locale,
                                                 std::function<void()> failed);

// The name of the printed document, and so of a PDF file it is printed to:
// "Vorlin reading 2026-12-15 2105". It has no dot, which the print dialog
// would take for the start of an extension.
[[nodiscard]] QString readingDocumentName(const Reading &reading);
