// The built program started from a portable folder, as a user runs it from the portable zip
// on a USB stick: a copy of the program with the marker file beside it, in a home of its own.
// Its settings live in the file beside it and nowhere else; on a read-only stick it runs on.

#include "ProgramHome.h"
#include "ReadOnlyFolder.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using settings::ScrambleText;
using settings::UnscrambleText;

namespace {

const QString AlreadyRunning = u"Application is already running"_s;
const QString Reminder =
    u"There maybe an update to this software available\rDo you want to check for an update?"_s;

#ifdef Q_OS_WIN
const QString ProgramFile = u"VelaFreeNestpose.exe"_s;
#else
const QString ProgramFile = u"VelaFreeNestpose"_s;
#endif

// Every value of the settings file, unscrambled, by its unscrambled key.
QMap<QString, QString> valuesIn(const QString &file)
{
    QSettings store(file, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString &key : store.allKeys()) {
        const qsizetype slash = key.indexOf(u'/');
        values.insert(key.left(slash + 1) + UnscrambleText(key.mid(slash + 1)),
                      UnscrambleText(store.value(key).toString()));
    }
    return values;
}

// Whether the file is there and has not changed for a second, seen without opening it: the
// program writes each value by replacing the file, and on Windows a file that another
// process holds open cannot be replaced, so reading it while the program writes would make
// the program's write fail.
bool settled(const QString &file)
{
    static QString seenFile;
    static QDateTime seenTime;
    static qint64 seenSize = -1;
    static QElapsedTimer since;
    const QFileInfo info(file);
    if (!info.exists())
        return false;
    if (file != seenFile || info.lastModified() != seenTime || info.size() != seenSize) {
        seenFile = file;
        seenTime = info.lastModified();
        seenSize = info.size();
        since.start();
        return false;
    }
    return since.elapsed() >= 1000;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class tst_Portable : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramHome> m_home;

    // The program and the marker in folder; the program's path.
    QString makeStick(const QString &folder)
    {
        const QString program = QDir(folder).filePath(ProgramFile);
        if (!QFile::copy(QStringLiteral(NESTPOSE_PROGRAM), program) ||
            !QFile(QDir(folder).filePath(u".portable"_s)).open(QIODevice::WriteOnly))
            return {};
        return program;
    }

    // Nothing in the user's own store: the config folder, or on Windows the registry key
    // that stands in for the user's own.
    void userStoreUntouched()
    {
        QVERIFY(m_home->storedSettings().isEmpty());
#ifndef Q_OS_WIN
        QCOMPARE(entriesOf(m_home->path(u"config"_s)), QStringList());
#endif
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<ProgramHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup()
    {
        m_home.reset();
    }

    void settingsLiveBesideTheProgram();
    void readOnlyStick_data();
    void readOnlyStick();
};

// The first start stores its two values in the file beside the program, a second copy is
// kept out as always, and the next start reads the file: an old day stored there brings
// the reminder, which stores today's day there again.
void tst_Portable::settingsLiveBesideTheProgram()
{
    const QString stick = m_home->path(u"stick"_s);
    QVERIFY(QDir().mkpath(stick));
    const QString program = makeStick(stick);
    QVERIFY(!program.isEmpty());
    const QString file = QDir(stick).filePath(u"VelaFreeNestpose.ini"_s);

    QProcess *first = m_home->start(program);
    QTRY_VERIFY_WITH_TIMEOUT(settled(file), 20000);
    QCOMPARE(valuesIn(file).size(), 2);
    QCOMPARE(valuesIn(file).value(u"Settings/Install"_s), u"1"_s);
    QVERIFY(!valuesIn(file).value(u"Settings/Duration"_s).isEmpty());
    QProcess *second = m_home->start(program);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(m_home->messages(), QStringList{AlreadyRunning});
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    QVERIFY(first->waitForFinished());

    {
        QSettings store(file, QSettings::IniFormat);
        store.setValue(u"Settings/"_s + ScrambleText(u"Duration"_s), ScrambleText(u"2020-01-01"_s));
    }
    QProcess *third = m_home->start(program);
    // The test build answers Yes: the download page follows the question.
    QTRY_COMPARE_WITH_TIMEOUT(m_home->messages().size(), 3, 20000);
    QCOMPARE(m_home->messages().at(1), Reminder);
    QVERIFY(valuesIn(file).value(u"Settings/Duration"_s) != u"2020-01-01"_s);
    QCOMPARE(valuesIn(file).value(u"Settings/Install"_s), u"1"_s);
    QCOMPARE(third->state(), QProcess::Running);

    userStoreUntouched();
    QCOMPARE(entriesOf(stick),
             (QStringList{u".portable"_s, ProgramFile, u"VelaFreeNestpose.ini"_s}));
}

void tst_Portable::readOnlyStick_data()
{
    QTest::addColumn<bool>("stored"); // settings stored before the stick was locked

    QTest::newRow("settings stored, reminder due") << true;
    QTest::newRow("no settings yet") << false;
}

// On a locked stick the program reads what is stored (the reminder comes when due), shows
// nothing else, keeps running and keeps a second copy out; the stick stays as it was.
void tst_Portable::readOnlyStick()
{
    QFETCH(bool, stored);

    ReadOnlyFolder stick;
    QVERIFY(stick.isValid());
    const QString program = makeStick(stick.path());
    QVERIFY(!program.isEmpty());
    const QString file = stick.filePath(u"VelaFreeNestpose.ini"_s);
    if (stored) {
        QSettings store(file, QSettings::IniFormat);
        store.setValue(u"Settings/"_s + ScrambleText(u"Duration"_s), ScrambleText(u"2020-01-01"_s));
        store.setValue(u"Settings/"_s + ScrambleText(u"Install"_s), ScrambleText(u"-3"_s));
    }
    const QStringList entries = entriesOf(stick.path());
    const QMap<QString, QString> values = valuesIn(file);
    if (!stick.makeReadOnly())
        QSKIP(qPrintable(stick.reason()));

    QProcess *first = m_home->start(program);
    QVERIFY(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_home->holdsTheLock(first), 20000);
    // Asked and answered Yes, the reminder cannot store the day: no page opens.
    const QStringList asked = stored ? QStringList{Reminder} : QStringList();
    QTRY_COMPARE_WITH_TIMEOUT(m_home->messages(), asked, 20000);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(m_home->messages(), asked);

    QProcess *second = m_home->start(program);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(m_home->messages(), asked + QStringList{AlreadyRunning});
    QCOMPARE(first->state(), QProcess::Running);

    QCOMPARE(entriesOf(stick.path()), entries);
    QCOMPARE(valuesIn(file), values);
    userStoreUntouched();
}

QTEST_GUILESS_MAIN(tst_Portable)
#include "tst_portable.moc"
