#pragma once

// Once the day stored at the last reminder lies more than two weeks away from
// today, the program asks whether to look for an update. The stored day and a
// count of installs live in the settings store under "Duration" and "Install".

#include <QDate>
#include <QLocale>
#include <QString>

namespace modHelp {

// Days either side of the stored day within which the reminder stays quiet.
inline constexpr int ReminderQuietDays = 14;

// Asks, at most once, whether to look for an update and opens the download page
// on Yes. The first run only stores today. Failures are never reported: a store
// that cannot be written ends the reminder before the page is opened.
void RunUpdateReminder();

// A day as the store keeps it: the locale's short date with a four-digit year, or
// ISO 8601 where the locale's form would not survive scrambling or reading back.
QString dateToStoredText(QDate date, const QLocale &locale = QLocale());
// The day a stored text names: the locale's short date with a four-digit year,
// ISO 8601, or the locale's short date with a two-digit year taken as 20yy.
// An invalid date when the text names none.
QDate dateFromStoredText(const QString &text, const QLocale &locale = QLocale());

} // namespace modHelp
