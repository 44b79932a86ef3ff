#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace platform {
struct Services;
}

// The settings entry that holds the day the reminder last asked.
inline constexpr char kReminderDateKey[] = "reminderDate";

// About once a fortnight asks whether to look for an update, and opens the
// download page on Yes. The first run only records today.
void ShowUpdateReminder(platform::Services &services);

// The stored text of a day: the locale's short date format with a four-digit
// year, so that the text always reads back as the same day.
[[nodiscard]] QString reminderDateText(QDate date, const QLocale &locale = QLocale());
// The day a stored text names; invalid when it names none.
[[nodiscard]] QDate parseReminderDate(const QString &text, const QLocale &locale = QLocale());
