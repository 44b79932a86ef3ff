#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A PDF file read back with poppler's tools, the way a PDF viewer shows it
// to a reader. Each tool gets a time limit, so that a tool that hangs fails
// the test in seconds.
namespace pdf {

// The outcome of one tool: its standard output, or why it gave none.
struct ToolRun
{
    QByteArray output;
    QString failure; // empty when the tool ran and exited with 0
};
[[nodiscard]] ToolRun runTool(const QString &program, const QStringList &arguments);

struct Info
{
    int pages = 0;
    QSizeF pageSize; // in points, of the first page
    QString title;
    QString failure;
};
[[nodiscard]] Info info(const QString &path);

// The text of the whole file, or of one page (from 1), in reading order.
[[nodiscard]] QString text(const QString &path, int page = 0);

// An image as pdfimages lists it: its size in pixels and the resolution it
// is printed at.
struct Image
{
    int page;
    int width;
    int height;
    int pixelsPerInch;
};
[[nodiscard]] QList<Image> images(const QString &path);

// A line of text with its box on the page, in points from the top left.
struct TextLine
{
    int page;
    QRectF box;
    QString text;
};
[[nodiscard]] QList<TextLine> textLines(const QString &path);

// A page (from 1) rendered in shades of grey at the given resolution.
[[nodiscard]] QImage renderPage(const QString &path, int page, int dotsPerInch);

// Runs of white space, line ends among them, as single spaces: a printed
// text wraps where its column ends.
[[nodiscard]] QString spacesJoined(const QString &text);

} // namespace pdf
