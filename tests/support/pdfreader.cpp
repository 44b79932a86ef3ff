/*
 * Runs the poppler command-line tools as child processes and parses what they print into plain
 * values for tests. Every reader goes through runTool, which bounds each wait and turns a failure
 * into a message. On failure the output is empty, so the parsers find nothing and return defaults
 * or empty lists, while info carries the message on and text returns it in place of the text.
 */
#include "pdfreader.h"

#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdf {

namespace {

// Far more than any of the tools takes on a loaded machine.
constexpr int kToolLimitMs = 30000;

} // namespace

ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForStarted(kToolLimitMs))
        return {{}, program + QStringLiteral(" did not start: ") + tool.errorString()};
    // On a timeout the tool is killed and waited for again, so the QProcess is not destroyed while
    // its child still runs.
    if (!tool.waitForFinished(kToolLimitMs)) {
        tool.kill();
        tool.waitForFinished();
        return {{}, program + QStringLiteral(" did not finish in time")};
    }
    // A crash or a non-zero exit discards whatever the tool wrote to standard output; only its
    // error stream goes into the message.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {{},
                program + QStringLiteral(" failed: ") +
                    QString::fromLocal8Bit(tool.readAllStandardError())};
    return {tool.readAllStandardOutput(), {}};
}

Info info(const QString &path)
{
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), {path});
    Info result;
    result.failure = run.failure;
    const QString output = QString::fromUtf8(run.output);
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    // Spaces and tabs only, not \s: with the multiline option \s* could cross an empty title's
    // line end and capture the next line as the title.
    static const QRegularExpression title(QStringLiteral("^Title:[ \\t]*(.*)$"),
                                          QRegularExpression::MultilineOption);
    if (const auto match = pages.match(output); match.hasMatch())
        result.pages = match.captured(1).toInt();
    if (const auto match = size.match(output); match.hasMatch())
        result.pageSize = {match.captured(1).toDouble(), match.captured(2).toDouble()};
    if (const auto match = title.match(output); match.hasMatch())
        result.title = match.captured(1);
    return result;
}

QString text(const QString &path, int page)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // Giving the same page as first and last limits the output to that page; 0 or less reads every
    // page, and the closing "-" sends the text to standard output.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << path << QStringLiteral("-");
    const ToolRun run = runTool(QStringLiteral("pdftotext"), arguments);
    // A failure comes back as the text itself, so a failed comparison shows the tool's reason.
    return run.failure.isEmpty() ? QString::fromUtf8(run.output) : run.failure;
}

QList<Image> images(const QString &path)
{
    const ToolRun run = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QList<Image> found;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList rows = QString::fromUtf8(run.output).split(QLatin1Char('\n'));
    // The first two rows are the heading and its rule, not images.
    for (const QString &row : rows.mid(2)) {
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        // Rows of other types, and short or blank rows, are skipped; columns 3, 4 and 12 are
        // width, height and x-ppi in the heading above.
        if (columns.size() < 14 || columns[2] != QLatin1String("image"))
            continue;
        found.append(
            {columns[0].toInt(), columns[3].toInt(), columns[4].toInt(), columns[12].toInt()});
    }
    return found;
}

QList<TextLine> textLines(const QString &path)
{
    const ToolRun run = runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    QDomDocument document;
    // The parse result is not checked: output that is not XML, as after a failure, leaves the
    // document empty and so the list empty.
    document.setContent(run.output);
    QList<TextLine> lines;
    const QDomNodeList pages = document.elementsByTagName(QStringLiteral("page"));
    for (int page = 0; page < pages.size(); ++page) {
        const QDomNodeList pageLines =
            pages.at(page).toElement().elementsByTagName(QStringLiteral("line"));
        for (int index = 0; index < pageLines.size(); ++index) {
            const QDomElement line = pageLines.at(index).toElement();
            const auto at = [&line](const char *name) {
                return line.attribute(QLatin1String(name)).toDouble();
            };
            QStringList words;
            const QDomNodeList wordNodes = line.elementsByTagName(QStringLiteral("word"));
            for (int word = 0; word < wordNodes.size(); ++word)
                words << wordNodes.at(word).toElement().text();
            // Pages are counted from 1, and a line's text is its words joined by single spaces.
            lines.append({page + 1,
                          QRectF(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax"))),
                          words.join(QLatin1Char(' '))});
        }
    }
    return lines;
}

QImage renderPage(const QString &path, int page, int dotsPerInch)
{
    // The PNG is written into this temporary folder; QImage reads it before the folder is removed
    // on return.
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("page"));
    // With -singlefile the tool writes exactly root plus ".png", the name the last line loads.
    const ToolRun run =
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                 QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                 QString::number(page), QStringLiteral("-l"), QString::number(page), path, root});
    if (!run.failure.isEmpty())
        return {};
    return QImage(root + QStringLiteral(".png"));
}

QString spacesJoined(const QString &text)
{
    // simplified also trims white space at both ends.
    return text.simplified();
}

} // namespace pdf
