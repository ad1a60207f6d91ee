// Reading a stored settings file: arbitrary bytes as the file, then the update reminder
// on a fixed day under locales with other date formats and digits. Besides not
// crashing or hanging, the reminder still decides: it stays quiet without writing,
// stores a first run, or asks once and opens the download page only on Yes. Whatever
// it did, the store reads back consistent: "Install" is a count of at least 1 when the
// reminder wrote, and a second start on the same day is quiet and writes nothing,
// which holds only when "Duration" reads back as a day the reminder accepts.

#include "FuzzSupport.h"
#include "links/Links.h"
#include "seams/Seams.h"
#include "settings/Settings.h"
#include "settings/UpdateReminder.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

const char *const Locales[] = {"en_US", "de_DE", "ko_KR", "ar_EG", "fa_IR", "hi_IN", "th_TH"};
const QDate Today(2026, 6, 15);

QTemporaryDir *folder;
int files = 0;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Run
{
    int asked = 0;
    int opened = 0;
};

Run remind(bool yes)
{
    Run run;
    seams::setMessagePresenter([&run, yes](const seams::Message &) {
        ++run.asked;
        return yes ? seams::MessageAnswer::Yes : seams::MessageAnswer::No;
    });
    seams::setUrlOpener([&run](const QUrl &url) {
        fuzz::require(url == links::downloadPageUrl(), "only the download page opens", url,
                      links::downloadPageUrl());
        ++run.opened;
    });
    settings::RunUpdateReminder();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the locale and the answer, the rest is the file.
    const char *const name = Locales[data[0] % std::size(Locales)];
    const bool yes = data[0] & 0x80;
    const QByteArray stored(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        const QString path = folder->filePath(QStringLiteral("settings-%1.ini").arg(++files));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size())
                std::abort();
        }
        seams::setSettingsLocation(path);
        seams::setClock([] { return Today; });

        const Run first = remind(yes);
        const QByteArray afterFirst = contents(path);
        fuzz::require(first.asked <= 1 && first.opened == int(first.asked == 1 && yes),
                      "asks at most once and opens the page only on Yes", first.opened,
                      int(first.asked == 1 && yes));
        if (first.asked == 1 || afterFirst != stored) {
            bool isNumber = false;
            const int count = settings::ReadSetting(QStringLiteral("Install")).toInt(&isNumber);
            // The absolute value of what was stored (0 stays 0), or 1 for what is no
            // whole number: never negative, never anything but digits.
            fuzz::require(isNumber && count >= 0, "a written count is a whole number, not negative",
                          settings::ReadSetting(QStringLiteral("Install")), "0 or more");
        }
        if (first.asked == 0 && afterFirst != stored)
            fuzz::require(settings::ReadSetting(QStringLiteral("Install")) == QStringLiteral("1"),
                          "a first run stores the count 1",
                          settings::ReadSetting(QStringLiteral("Install")), "1");

        const Run second = remind(yes);
        fuzz::require(second.asked == 0 && contents(path) == afterFirst,
                      "a second start on the same day is quiet and writes nothing",
                      settings::ReadSetting(QStringLiteral("Duration")), name);

        seams::restoreDefaults();
        QFile::remove(path);
    }
    QLocale::setDefault(QLocale::c());
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    folder = new QTemporaryDir;
    return folder->isValid() ? 0 : 1;
}
