#pragma once

#include <QString>

class QFont;
struct Reading;

// The notes (tooltip and accessible description) of the two hexagrams on
// the reading form, where a reader looks for the parts of each: its
// trigrams, its Chinese name and its nuclear hexagram.
struct HexagramNotes
{
    QString castFigure;    // the cast hexagram's title, then its parts
    QString castTitle;     // its parts: the title is what the label shows
    QString changedFigure; // the changed hexagram's title, its parts, then its judgement
};

// The notes of a reading; a Chinese name is written as the given font (or
// one Qt falls back on) can show it.
[[nodiscard]] HexagramNotes noteHexagrams(const Reading &reading, const QFont &font);
