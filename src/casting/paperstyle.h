#pragma once

#include <QColor>
#include <QFont>

// The type and colours of a printed reading: DejaVu Serif for the texts,
// DejaVu Sans for headings and short facts, black ink, and the olive of the
// reading form's headings. Sizes are in points.
namespace paperstyle {

inline const QColor kInk(0, 0, 0);
inline const QColor kHeading(64, 64, 0); // the reading form's olive
inline const QColor kQuiet(85, 85, 85);  // what goes with a heading, page numbers
inline const QColor kRule(150, 150, 150);

// The texts: judgement, image, line texts, card meanings, name and question.
[[nodiscard]] QFont textFont();
// The page's heading: the time of the cast.
[[nodiscard]] QFont titleFont();
// A paragraph's heading, such as the hexagram's title or "The Judgement".
[[nodiscard]] QFont headingFont();
// A heading within a paragraph: the hexagram the lines change into, a card's name.
[[nodiscard]] QFont subheadingFont();
// Short facts: how the lines were cast, the parts of a hexagram, page numbers.
[[nodiscard]] QFont factsFont();
// The six lines beside the figures.
[[nodiscard]] QFont linesFont();
// A hexagram's number below its figure.
[[nodiscard]] QFont figureNumberFont();

} // namespace paperstyle
