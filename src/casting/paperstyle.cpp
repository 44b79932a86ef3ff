#include "paperstyle.h"

namespace paperstyle {

namespace {

QFont face(const char *family, double pointSize, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Without ligatures: "fi" in a PDF then reads, searches and copies as
    // the two letters it is.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

QFont textFont()
{
    return face("DejaVu Serif", 10);
}

QFont titleFont()
{
    return face("DejaVu Sans", 15, true);
}

QFont headingFont()
{
    return face("DejaVu Sans", 12, true);
}

QFont subheadingFont()
{
    return face("DejaVu Sans", 10.5, true);
}

QFont factsFont()
{
    return face("DejaVu Sans", 9);
}

QFont linesFont()
{
    return face("DejaVu Sans", 9.5);
}

QFont figureNumberFont()
{
    return face("DejaVu Sans", 11, true);
}

} // namespace paperstyle
