/*
 * Tests settings::RunUpdateReminder, which reads an install count under Install and a day under
 * Duration, written in the default locale's short date form. With no readable day it stores a
 * count of 1 and today, without asking. With a day more than fourteen days from today it asks a
 * Yes or No question, stores today and a normalised count, and opens the download page on Yes.
 * Otherwise both keys stay as they were. init installs a page opener that records each URL with
 * both settings as they stand at that moment, and each row installs a presenter that answers the
 * question.
 */
#include "Pages.h"
#include "SeamFixture.h"
#include "settings/Settings.h"
#include "settings/UpdateReminder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Install = QStringLiteral("Install");
const QString Duration = QStringLiteral("Duration");
// The fixed today of every case: Wednesday 20 March 2024.
const QDate Today(2024, 3, 20);

// A setting as it stands in the store; a null text means the key is absent.
QString absent()
{
    return QString();
}

} // namespace

class tst_UpdateReminder : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;
    // Path of the settings file in the fixture's temporary folder; one row turns it into a folder.
    QString m_file;
    // The default locale the process started with. It is restored after every row because each row
    // sets its own.
    QLocale m_savedLocale;

    // One opened page, with both settings as stored when it was opened. This shows whether the
    // writes came first.
    struct Opened
    {
        QUrl url;
        QString install;
        QString duration;
    };
    QList<seams::Message> m_asked;
    QList<Opened> m_opened;

    // A null value reads back as empty text, which is how an absent key reads.
    static QString stored(const QString &key)
    {
        const QString value = settings::ReadSetting(key);
        return value.isEmpty() ? QString() : value;
    }

private Q_SLOTS:
    void initTestCase() { m_savedLocale = QLocale(); }
    void init()
    {
        m_seams = std::make_unique<SeamFixture>();
        // Without the temporary folder no setting could be written, and every row would fail.
        QVERIFY(m_seams->folder.isValid());
        m_file = m_seams->settingsFile();
        m_seams->today = Today;
        m_asked.clear();
        m_opened.clear();
        // The page opener looks at the store at the moment it is called.
        seams::setUrlOpener([this](const QUrl &url) {
            m_opened.append({url, stored(Install), stored(Duration)});
        });
    }
    void cleanup()
    {
        QLocale::setDefault(m_savedLocale);
        m_seams.reset();
    }

    void reminder_data();
    void reminder();
};

void tst_UpdateReminder::reminder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("breakStoreWhileAsking");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("installAfter");
    QTest::addColumn<QString>("durationAfter");

    const QString us = QStringLiteral("en_US");
    const QString usToday = QStringLiteral("3/20/2024");
    auto s = [](const char16_t *text) { return QString::fromUtf16(text); };

    // locale, Install, Duration, Yes?, break?  ->  asked, opened, Install, Duration
    QTest::newRow("first run stores today")
        << us << absent() << absent() << true << false << false << false << s(u"1") << usToday;
    // Duration is today, so nothing is asked, and the quiet path leaves Install absent.
    QTest::newRow("today stored, Install not needed")
        << us << absent() << usToday << true << false << false << false << absent() << usToday;
    // Exactly fourteen days either side is still quiet. From fifteen on, behind or ahead, the
    // question is asked and Duration becomes today whatever the answer; the page opens only on
    // Yes.
    QTest::newRow("14 days ago is quiet") << us << s(u"5") << s(u"3/6/2024") << true << false
                                          << false << false << s(u"5") << s(u"3/6/2024");
    QTest::newRow("14 days ahead is quiet") << us << s(u"5") << s(u"4/3/2024") << true << false
                                            << false << false << s(u"5") << s(u"4/3/2024");
    QTest::newRow("15 days ago, No")
        << us << s(u"5") << s(u"3/5/2024") << false << false << true << false << s(u"5") << usToday;
    QTest::newRow("15 days ago, Yes")
        << us << s(u"5") << s(u"3/5/2024") << true << false << true << true << s(u"5") << usToday;
    QTest::newRow("15 days ahead, Yes")
        << us << s(u"5") << s(u"4/4/2024") << true << false << true << true << s(u"5") << usToday;
    QTest::newRow("years ago, Yes")
        << us << s(u"5") << s(u"1/1/2019") << true << false << true << true << s(u"5") << usToday;
    // Whenever the question is asked, Install is rewritten as a normalised count: -3 becomes 3 and
    // 0 stays. Absent, non-numeric or out-of-range text becomes 1; 2147483648 is one past the
    // largest 32-bit int. -2147483648 fits, but its absolute value does not, so it becomes 1 too,
    // while -2147483647 becomes 2147483647.
    QTest::newRow("negative count made positive") << us << s(u"-3") << s(u"3/5/2024") << false
                                                  << false << true << false << s(u"3") << usToday;
    QTest::newRow("count of zero kept")
        << us << s(u"0") << s(u"3/5/2024") << false << false << true << false << s(u"0") << usToday;
    QTest::newRow("count absent taken as 1")
        << us << absent() << s(u"3/5/2024") << true << false << true << true << s(u"1") << usToday;
    QTest::newRow("count not a number taken as 1")
        << us << s(u"7x") << s(u"3/5/2024") << true << false << true << true << s(u"1") << usToday;
    QTest::newRow("count beyond 32 bits taken as 1")
        << us << s(u"2147483648") << s(u"3/5/2024") << true << false << true << true << s(u"1")
        << usToday;
    QTest::newRow("count without absolute value taken as 1")
        << us << s(u"-2147483648") << s(u"3/5/2024") << true << false << true << true << s(u"1")
        << usToday;
    QTest::newRow("largest count kept") << us << s(u"-2147483647") << s(u"3/5/2024") << false
                                        << false << true << false << s(u"2147483647") << usToday;
    // A Duration that cannot be read as a day is handled as a first run. Install is reset to 1
    // although 9 was stored, and no question is asked.
    QTest::newRow("unreadable day is a first run")
        << us << s(u"9") << s(u"someday") << true << false << false << false << s(u"1") << usToday;
    // The two-digit year is read in the current century, which puts the day fourteen days back;
    // the stored text keeps its short form.
    QTest::newRow("two-digit year read in this century")
        << us << s(u"5") << s(u"3/6/24") << true << false << false << false << s(u"5")
        << s(u"3/6/24");
    // The writes after the answer fail because the file has become a folder. The page is then not
    // opened, even though the answer is Yes.
    QTest::newRow("store lost while asking, Yes")
        << us << s(u"5") << s(u"3/5/2024") << true << true << true << false << absent() << absent();

    // The day is written and read back in each locale's own short form.
    struct LocaleCase
    {
        const char *name;
        const char16_t *today, *quiet, *due;
    };
    // For each locale: today, a quiet day fourteen days away and a due day fifteen days away, all
    // in that locale's own short date form.
    const LocaleCase locales[] = {
        {"de_DE", u"20.03.2024", u"06.03.2024", u"04.04.2024"},
        {"fr_FR", u"20/03/2024", u"03/04/2024", u"05/03/2024"},
        {"ja_JP", u"2024/03/20", u"2024/03/06", u"2024/04/04"},
        {"ko_KR", u"2024. 3. 20.", u"2024. 4. 3.", u"2024. 3. 5."},
        // Its own digits would not survive scrambling.
        {"ar_EG", u"2024-03-20", u"2024-03-06", u"2024-04-04"},
    };
    for (const LocaleCase &c : locales) {
        const QString name = QString::fromLatin1(c.name);
        QTest::addRow("%s first run", c.name) << name << absent() << absent() << true << false
                                              << false << false << s(u"1") << s(c.today);
        QTest::addRow("%s quiet", c.name) << name << s(u"5") << s(c.quiet) << true << false << false
                                          << false << s(u"5") << s(c.quiet);
        QTest::addRow("%s due, Yes", c.name) << name << s(u"5") << s(c.due) << true << false << true
                                             << true << s(u"5") << s(c.today);
    }
}

void tst_UpdateReminder::reminder()
{
    QFETCH(QString, locale);
    QFETCH(QString, install);
    QFETCH(QString, duration);
    QFETCH(bool, answerYes);
    QFETCH(bool, breakStoreWhileAsking);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    QFETCH(QString, installAfter);
    QFETCH(QString, durationAfter);

    // The reminder reads and writes the day in the default locale, so that locale is set before
    // anything runs.
    QLocale::setDefault(QLocale(locale));
    // A null value leaves the key out of the store altogether.
    if (!install.isNull())
        QVERIFY(settings::WriteSetting(Install, install));
    if (!duration.isNull())
        QVERIFY(settings::WriteSetting(Duration, duration));

    // Stands in for the question box: it records the question, can break the store while the
    // question is open, and returns the row's answer.
    seams::setMessagePresenter([&](const seams::Message &message) {
        m_asked.append(message);
        if (breakStoreWhileAsking) {
            // A folder in place of the file: nothing can be read or written any more.
            QFile::remove(m_file);
            QDir().mkpath(m_file);
        }
        return answerYes ? seams::MessageAnswer::Yes : seams::MessageAnswer::No;
    });

    settings::RunUpdateReminder();

    QCOMPARE(m_asked.size(), asked ? 1 : 0);
    if (asked) {
        const seams::Message &message = m_asked.constFirst();
        QCOMPARE(message.text, QStringLiteral("There maybe an update to this software available\r"
                                              "Do you want to check for an update?"));
        QCOMPARE(message.icon, seams::MessageIcon::Information);
        QCOMPARE(message.buttons, seams::MessageButtons::YesNo);
    }
    // With the store broken, nothing can be read back from it, so only the question and the page
    // are checked.
    if (!breakStoreWhileAsking) {
        QCOMPARE(stored(Install), installAfter);
        QCOMPARE(stored(Duration), durationAfter);
    }

    QCOMPARE(m_opened.size(), opened ? 1 : 0);
    if (opened) {
        // Both writes were done before the page was opened.
        QCOMPARE(m_opened.constFirst().url, QUrl(support::DownloadPage));
        QCOMPARE(m_opened.constFirst().install, installAfter);
        QCOMPARE(m_opened.constFirst().duration, durationAfter);
    }
}

QTEST_GUILESS_MAIN(tst_UpdateReminder)
#include "tst_updatereminder.moc"
