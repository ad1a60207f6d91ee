#include "settings/UpdateReminder.h"

#include "common/Logging.h"
#include "links/Links.h"
#include "seams/Seams.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <cstdlib>
#include <limits>

namespace settings {
namespace {

const QString InstallKey = QStringLiteral("Install");
const QString DurationKey = QStringLiteral("Duration");

// The locale's short date with a lone two-digit year (a run of exactly two y)
// widened to four digits, so that the day reads back in the right century. Scanned
// by hand: a regular expression would bring in the pattern compiler at every start,
// half a megabyte of memory and about a millisecond.
QString fourDigitYearFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    widened.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == format[i])
            ++run;
        if (format[i] == u'y' && run == 2)
            widened += QStringLiteral("yyyy");
        else
            widened += QStringView(format).mid(i, run);
        i += run;
    }
    return widened;
}

// The stored install count: its absolute value, or 1 when it is absent, not a
// whole number or has no absolute value within 32 bits.
int installCount(const QString &text)
{
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count == std::numeric_limits<int>::min())
        return 1;
    return std::abs(count);
}

// A day as the store keeps it: the locale's short date with a four-digit year, or
// ISO 8601 where the locale's form would not survive scrambling or reading back.
QString dateToStoredText(QDate date)
{
    const QLocale locale;
    const QString format = fourDigitYearFormat(locale);
    const QString text = locale.toString(date, format);
    if (UnscrambleText(ScrambleText(text)) == text && locale.toDate(text, format) == date)
        return text;
    return date.toString(Qt::ISODate);
}

// The day a stored text names: the locale's short date with a four-digit year, ISO
// 8601, or the locale's short date with a two-digit year, taken as 20yy. An invalid
// date when the text names none.
QDate dateFromStoredText(const QString &text)
{
    const QLocale locale;
    QDate date = locale.toDate(text, fourDigitYearFormat(locale));
    if (date.isValid())
        return date;
    date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date;
    // Written with the locale's own short date: a two-digit year reads as 19yy.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    date = locale.toDate(text, shortFormat);
    if (date.isValid() && !shortFormat.contains(QStringLiteral("yyyy")))
        date = date.addYears(100);
    return date;
}

bool storeFirstRun()
{
    return WriteSetting(InstallKey, QStringLiteral("1")) &&
           WriteSetting(DurationKey, dateToStoredText(seams::today()));
}

} // namespace

void RunUpdateReminder()
{
    const QString storedText = ReadSetting(DurationKey);
    const QDate storedDay = storedText.isEmpty() ? QDate() : dateFromStoredText(storedText);
    if (!storedDay.isValid()) {
        // The first run, or a day that cannot be read: counting starts today.
        if (!storedText.isEmpty())
            qCInfo(lcSettings) << "The day of the last reminder does not read as a date:"
                               << storedText << "- counting starts again today";
        storeFirstRun();
        return;
    }

    const qint64 difference = seams::today().daysTo(storedDay);
    if (difference >= -ReminderQuietDays && difference <= ReminderQuietDays)
        return;

    const seams::MessageAnswer answer = seams::showMessage(
        {QCoreApplication::translate("UpdateReminder",
                                     "There maybe an update to this software available\r"
                                     "Do you want to check for an update?"),
         seams::MessageIcon::Information, seams::MessageButtons::YesNo});

    const int count = installCount(ReadSetting(InstallKey));
    if (!WriteSetting(InstallKey, QString::number(count)) ||
        !WriteSetting(DurationKey, dateToStoredText(seams::today())))
        return;

    if (answer == seams::MessageAnswer::Yes)
        links::OpenDownloadPage();
}

} // namespace settings
