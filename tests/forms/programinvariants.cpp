/*
 * Checks the state of a running program under test and describes the first rule it breaks, or
 * returns an empty string when all rules hold. Each helper looks at one part: the cast held by the
 * reading form, the form's twelve line labels, the reading worked out from the lines, the card
 * viewer's position, which forms exist and are shown, and whether the fake process ended properly.
 * brokenInvariant runs all of them on the application's reading form and the fake process.
 */
#include "programinvariants.h"

#include "app/application.h"
#include "app/frmstart.h"
#include "casting/frmmain.h"
#include "casting/linedisplay.h"
#include "fakeplatform.h"

#include <QApplication>
#include <QLabel>

namespace {

QString castProblem(const CastState &cast)
{
    // Between tosses, tossIndex stays within 0 to kLineCount - 1 and lineSum is back to 0.
    if (cast.tossIndex < 0 || cast.tossIndex > kLineCount - 1)
        return QStringLiteral("tossIndex is %1").arg(cast.tossIndex);
    if (cast.lineSum != 0)
        return QStringLiteral("lineSum is %1 between tosses").arg(cast.lineSum);
    for (int slot = 0; slot < int(cast.marks.size()); ++slot) {
        const LineValue value = cast.marks[slot];
        // A slot is either NotCast or a value from OldYin to OldYang.
        const bool known =
            value == line::NotCast || (value >= line::OldYin && value <= line::OldYang);
        // marks may hold a slot at index kLineCount; when it does, that slot must stay NotCast.
        if (!known || (slot == kLineCount && value != line::NotCast))
            return QStringLiteral("slot %1 holds %2").arg(slot).arg(value);
    }
    return {};
}

QString rowProblem(const FrmMain &form)
{
    static const QStringList glyphs = {QLatin1String(glyph::OldYin), QLatin1String(glyph::Broken),
                                       QLatin1String(glyph::OldYang), QLatin1String(glyph::Solid)};
    // Label1 to Label12 must all still exist, each blank or showing one of the four glyphs.
    for (int n = 1; n <= 12; ++n) {
        const QString name = QStringLiteral("Label%1").arg(n);
        const auto *row = form.findChild<QLabel *>(name);
        if (!row)
            return name + QStringLiteral(" is gone");
        if (!row->text().isEmpty() && !glyphs.contains(row->text()))
            return name + QStringLiteral(" shows \"%1\"").arg(row->text());
    }
    return {};
}

// The reading is the one worked out from the lines on the form: there once
// all six are cast, and telling the hexagram the form shows.
QString readingProblem(const FrmMain &form)
{
    const CastState &cast = form.cast();
    // The cast is complete when the last line is the current toss and already has a mark.
    const bool complete =
        cast.tossIndex == kLineCount - 1 && cast.marks[kLineCount - 1] != line::NotCast;
    const std::optional<Reading> &reading = form.reading();
    // A reading must exist exactly when the cast is complete, in both directions.
    if (complete != reading.has_value())
        return complete ? QStringLiteral("six lines are cast but there is no reading")
                        : QStringLiteral("a reading stands without six lines cast");
    if (!reading)
        return {};
    if (reading->marks != cast.marks)
        return QStringLiteral("the reading's lines are not the lines cast");
    const auto *title = form.findChild<QLabel *>(QStringLiteral("lblJudgement"));
    // A missing lblJudgement label is reported with an empty title in the message.
    if (!title || title->text() != QLatin1String(reading->cast.entry.title))
        return QStringLiteral("the form shows \"%1\" for a reading of %2")
            .arg(title ? title->text() : QString(), QLatin1String(reading->cast.entry.title));
    return {};
}

QString viewerProblem(const Application &app)
{
    const int position = app.readingCards.TarotCardPosition;
    const int cards = int(app.readingCards.TarotCardList.size());
    // With no cards the position must be 0; otherwise it must index a card, from 0 to cards - 1.
    if (cards == 0 ? position != 0 : (position < 0 || position >= cards))
        return QStringLiteral("TarotCardPosition %1 with %2 cards").arg(position).arg(cards);
    return {};
}

QString formsProblem(Application &app)
{
    int readingForms = 0;
    int startForms = 0;
    int shownForms = 0;
    // Counts the FrmMain and FrmStart windows among the top-level widgets, and how many of them
    // are visible.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const bool reading = qobject_cast<FrmMain *>(window) != nullptr;
        const bool start = qobject_cast<FrmStart *>(window) != nullptr;
        readingForms += reading;
        startForms += start;
        shownForms += (reading || start) && window->isVisible();
    }
    if (readingForms > 1 || startForms > 1)
        return QStringLiteral("%1 reading forms and %2 start forms exist")
            .arg(readingForms)
            .arg(startForms);

    // Every form listed as open must appear once, and must be either the application's reading
    // form or a start form.
    const QList<FormWindow *> open = app.openForms().inOpeningOrder();
    for (FormWindow *form : open) {
        if (open.count(form) > 1)
            return form->objectName() + QStringLiteral(" is listed open twice");
        if (form != &app.readingForm() && !qobject_cast<FrmStart *>(form))
            return form->objectName() + QStringLiteral(" is open but is no main form");
    }
    // A running program always shows one of its forms; an ended one none.
    if (!app.isEnding() && shownForms == 0)
        return QStringLiteral("the program runs with no form on screen");
    if (app.isEnding() && shownForms > 0)
        return QStringLiteral("a form is still on screen after the end");
    return {};
}

QString endProblem(const Application &app, const fake::Process &process)
{
    // The fake process may end at most once and only through EndApplication. It must end once the
    // app is ending, and with status 0.
    if (process.ends > 1)
        return QStringLiteral("the process ended %1 times").arg(process.ends);
    if (process.ends == 1 && !app.isEnding())
        return QStringLiteral("the process ended outside EndApplication");
    if (app.isEnding() && process.ends == 0)
        return QStringLiteral("EndApplication ran but the process did not end");
    if (process.ends == 1 && process.lastStatus != 0)
        return QStringLiteral("the process ended with status %1").arg(process.lastStatus);
    return {};
}

} // namespace

QString brokenInvariant(Application &app, const fake::Process &process)
{
    FrmMain &reading = app.readingForm();
    // All six checks are evaluated before the loop starts, since the list is built first; only the
    // first non-empty message, in this order, is returned.
    for (const QString &problem :
         {castProblem(reading.cast()), rowProblem(reading), readingProblem(reading),
          viewerProblem(app), formsProblem(app), endProblem(app, process)}) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}
