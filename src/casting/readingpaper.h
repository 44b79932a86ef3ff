#pragma once

#include "readingtranscript.h"

#include <QFont>
#include <QMarginsF>

class QPagedPaintDevice;
struct Reading;

// A reading laid out for paper, in the words of its transcript: the time of
// the cast as the page's heading, who asked what, the six lines beside the
// figures of the cast hexagram and of the one it changes into, the
// hexagram's title, parts, judgement and image, the changing lines, and each
// card's picture beside its name and meanings. A page ends only between
// blocks (a block taller than a page, between two of its lines of text), so
// that no figure, picture or line of text is cut in two.
namespace readingpaper {

// The margins the layout is made for, in millimetres; the print dialog's
// page setup may change them, and the layout follows.
[[nodiscard]] QMarginsF margins();

// The font to write the transcript for: the parts of a hexagram are printed
// in it, so it decides whether a Chinese name is printed in its characters
// or in pinyin alone.
[[nodiscard]] QFont transcriptFont();

// Paints the reading on the device's pages, from its current page on, within
// the device's margins. Returns the number of pages, 0 when the device could
// not be painted on (an output file that cannot be written, say).
int print(const Reading &reading, const QList<TranscriptParagraph> &paragraphs,
          QPagedPaintDevice &device);

} // namespace readingpaper
