// The built program where its surroundings fail: a settings store it cannot use, a
// runtime folder that is missing or a file, no HOME, a burst of copies, and a kill
// while the reminder's question is up. Each start runs in a home of its own.

#include "Blocker.h"
#include "FullFileSystem.h"
#include "ProgramHome.h"
#include "settings/Settings.h"

#include <QSettings>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using settings::ScrambleText;

namespace {

const QString AlreadyRunning = u"Application is already running"_s;
const QString Reminder =
    u"There maybe an update to this software available\rDo you want to check for an update?"_s;

} // namespace

class tst_Faults : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramHome> m_home;

    // How a test sees that the program has got past its one-copy guard: it holds the lock
    // in the home's runtime folder, or, where the lock lives elsewhere, the first run has
    // stored its day, which it does once it holds the lock.
    enum class Up
    {
        HoldsTheLock,
        StoredItsDay
    };
    bool isUp(const QProcess *process, Up up) const
    {
        return up == Up::HoldsTheLock ? m_home->holdsTheLock(process)
                                      : QFile::exists(m_home->settingsLocation());
    }

    // The program comes up, keeps running and shows nothing; a second copy is still kept
    // out, so the one-copy guard works too.
    void runsAndKeepsASecondCopyOut(const QProcessEnvironment &env, Up up)
    {
        QProcess *first = m_home->start(env);
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(isUp(first, up) || first->state() != QProcess::Running, 20000);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(m_home->messages(), QStringList());

        QProcess *second = m_home->start(env);
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(m_home->messages(), QStringList{AlreadyRunning});
        QCOMPARE(first->state(), QProcess::Running);
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<ProgramHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void settingsLocationUnusable_data();
    void settingsLocationUnusable();
    void settingsOnAFullFileSystem();
    void runtimeFolderUnusable_data();
    void runtimeFolderUnusable();
    void homeUnset();
    void burstOfTwentyCopies();
    void killedWhileTheReminderAsks();
};

void tst_Faults::settingsLocationUnusable_data()
{
    QTest::addColumn<QString>("blocker"); // "name/" a folder, "name" a file
    QTest::addColumn<QString>("configHome");

    QTest::newRow("a file in place of the config folder") << u"config-file"_s << u"config-file"_s;
    QTest::newRow("a folder in place of the settings file")
        << u"config/VelaFreeNestpose.conf/"_s << u"config"_s;
}

// Without a usable store the reminder stays quiet and the quiz runs; the blocker is
// left as it was.
void tst_Faults::settingsLocationUnusable()
{
    QFETCH(QString, blocker);
    QFETCH(QString, configHome);
#ifdef Q_OS_WIN
    QSKIP("the settings live in the registry on Windows: no file or folder stands in their way");
#endif

    const QString blockerPath = m_home->path(blocker);
    QVERIFY(support::makeBlocker(blockerPath));
    QProcessEnvironment env = m_home->environment();
    env.insert(u"XDG_CONFIG_HOME"_s, m_home->path(configHome));

    runsAndKeepsASecondCopyOut(env, Up::HoldsTheLock);
    if (blocker.endsWith(u'/'))
        QVERIFY(QFileInfo(blockerPath).isDir());
    else
        QCOMPARE(m_home->readFile(blockerPath), QByteArray("not a folder\n"));
}

void tst_Faults::settingsOnAFullFileSystem()
{
#ifdef Q_OS_WIN
    QSKIP("the settings live in the registry on Windows, not on a file system that can fill up");
#endif
    FullFileSystem full;
    if (!full.mounted())
        QSKIP(qPrintable(full.reason()));
    QVERIFY(QDir().mkpath(full.filePath(u"config"_s)));
    QVERIFY(full.fill());
    QProcessEnvironment env = m_home->environment();
    env.insert(u"XDG_CONFIG_HOME"_s, full.filePath(u"config"_s));

    runsAndKeepsASecondCopyOut(env, Up::HoldsTheLock);
    const QString conf = full.filePath(u"config/VelaFreeNestpose.conf"_s);
    QVERIFY(!QFileInfo::exists(conf) || QFileInfo(conf).size() == 0);
}

void tst_Faults::runtimeFolderUnusable_data()
{
    QTest::addColumn<bool>("isFile");

    QTest::newRow("missing") << false;
    QTest::newRow("a file") << true;
}

void tst_Faults::runtimeFolderUnusable()
{
    QFETCH(bool, isFile);
#ifdef Q_OS_WIN
    QSKIP("the one-copy guard is a named mutex on Windows, not a file in a runtime folder");
#endif

    const QString runtime = m_home->path(u"runtime"_s);
    if (isFile) {
        QFile file(runtime);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment env = m_home->environment();
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);

    // The lock goes where Qt finds a runtime folder instead; the settings stay where they were.
    runsAndKeepsASecondCopyOut(env, Up::StoredItsDay);
}

void tst_Faults::homeUnset()
{
#ifdef Q_OS_WIN
    QSKIP("HOME is a Unix variable; Windows finds the user's folders by itself");
#endif
    QProcessEnvironment env = m_home->environment();
    env.remove(u"HOME"_s);

    runsAndKeepsASecondCopyOut(env, Up::HoldsTheLock);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_home->settingsLocation()), 20000);
}

// Twenty copies started at once: exactly one runs, every other one says so and ends.
void tst_Faults::burstOfTwentyCopies()
{
    QList<QProcess *> copies;
    for (int i = 0; i < 20; ++i)
        copies.append(m_home->start());
    const auto ended = [&copies] {
        return std::count_if(copies.cbegin(), copies.cend(), [](const QProcess *copy) {
            return copy->state() == QProcess::NotRunning;
        });
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), 19, 60000);

    QProcess *running = nullptr;
    for (QProcess *copy : std::as_const(copies)) {
        if (copy->state() == QProcess::NotRunning) {
            QCOMPARE(copy->error(), QProcess::UnknownError); // it started and ended
            QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy->exitCode(), 0);
        } else {
            running = copy;
        }
    }
    QVERIFY(running);
    QTRY_VERIFY_WITH_TIMEOUT(m_home->holdsTheLock(running), 20000);
    // It goes on past the guard: the first run stores its day.
    QTRY_VERIFY_WITH_TIMEOUT(m_home->storedSettings().size() == 2, 20000);
    QCOMPARE(running->state(), QProcess::Running);
    QCOMPARE(ended(), 19);
    QCOMPARE(m_home->messages(), QStringList(19, AlreadyRunning));
}

// Killed while the question is up, the program leaves the settings as they were: the
// next start asks again and then stores the day and the count.
void tst_Faults::killedWhileTheReminderAsks()
{
    {
        const auto store = m_home->store();
        store->setValue(u"Settings/"_s + ScrambleText(u"Duration"_s),
                        ScrambleText(u"2020-01-01"_s));
        store->setValue(u"Settings/"_s + ScrambleText(u"Install"_s), ScrambleText(u"-3"_s));
    }
    const QMap<QString, QString> before = m_home->storedSettings();
    QCOMPARE(before.size(), 2);

    const QString hold = m_home->path(u"hold"_s);
    QFile(hold).open(QIODevice::WriteOnly);
    QProcessEnvironment env = m_home->environment();
    env.insert(u"NESTPOSE_TEST_HOLD_QUESTION"_s, hold);
    QProcess *asking = m_home->start(env);
    QTRY_COMPARE_WITH_TIMEOUT(m_home->messages(), QStringList{Reminder}, 20000);
    asking->kill();
    QVERIFY(asking->waitForFinished());
    QCOMPARE(m_home->storedSettings(), before);
#ifndef Q_OS_WIN
    QCOMPARE(QDir(m_home->path(u"config"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"VelaFreeNestpose.conf"_s});
#endif

    QProcess *next = m_home->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_home->messages().size() == 3, 20000); // question, page
    QCOMPARE(m_home->messages().at(1), Reminder);
    QCOMPARE(next->state(), QProcess::Running);
    const QMap<QString, QString> after = m_home->storedSettings();
    QCOMPARE(after.value(u"Settings/"_s + ScrambleText(u"Install"_s)), ScrambleText(u"3"_s));
    QVERIFY(after.value(u"Settings/"_s + ScrambleText(u"Duration"_s)) !=
            ScrambleText(u"2020-01-01"_s));
}

QTEST_GUILESS_MAIN(tst_Faults)
#include "tst_faults.moc"
