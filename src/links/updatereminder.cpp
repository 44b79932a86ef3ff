/*
 * Decides on each call whether to ask about an update, keeping the day of the last question in
 * settings as locale-formatted text. A missing or empty entry only records today. Otherwise the
 * stored day is read back, and the question is asked when that day lies more than 14 days from
 * today in either direction; today is then written again.
 */
#include "updatereminder.h"

#include "platform/platform.h"
#include "weblinks.h"

#include <QRegularExpression>

namespace {

constexpr qint64 kQuietDays = 14;

// Short formats often write a two-digit year, which reads back as 19xx.
QString shortFormatWithFullYear(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Matches "yy" with no further "y" on either side, so "d/M/yy" becomes "d/M/yyyy" while "yyyy"
    // is left whole.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

} // namespace

QString reminderDateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortFormatWithFullYear(locale));
}

QDate parseReminderDate(const QString &text, const QLocale &locale)
{
    // Reads with the same full-year format that reminderDateText writes, after trimming
    // surrounding spaces.
    return locale.toDate(text.trimmed(), shortFormatWithFullYear(locale));
}

void ShowUpdateReminder(platform::Services &services)
{
    const QString key = QLatin1String(kReminderDateKey);
    const QDate today = services.clock.today();
    const std::optional<QString> stored = services.settings.read(key);
    if (!stored || stored->isEmpty()) {
        services.settings.write(key, reminderDateText(today));
        return;
    }
    const QDate last = parseReminderDate(*stored);
    // An unreadable day asks nothing and leaves the entry as it is.
    if (!last.isValid())
        return;
    // Negative when the stored day is past: stored 1 March and today 20 March give -19, outside
    // the window, so the question is asked. A stored day in the future counts the same way.
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;
    const platform::Answer answer = services.dialogs.message(
        nullptr, platform::Icon::Information, platform::Buttons::YesNo, QStringLiteral("Vorlin"),
        QStringLiteral("There maybe an update to this software available\r"
                       "Do you want to check for an update?"));
    // Today is written before the answer is acted on; if the write fails, no page is opened.
    if (!services.settings.write(key, reminderDateText(today)))
        return;
    if (answer == platform::Answer::Yes)
        OpenWebPage(services.browser, QLatin1String(page::Download));
}
