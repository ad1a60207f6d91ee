// Starts the built program as separate processes, each in a home of its own so that
// the user's own settings are never touched.

#include "ProgramHome.h"
#include "settings/Settings.h"

#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString AlreadyRunning = QStringLiteral("Application is already running");

} // namespace

class tst_Instance : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramHome> m_home;

    QString path(const QString &name) const { return m_home->path(name); }
    QString lockLocation() const { return m_home->lockLocation(); }
    QByteArray readFile(const QString &name) const { return m_home->readFile(name); }
    QStringList messages() const { return m_home->messages(); }
    QProcess *start(const QString &program = QStringLiteral(NESTPOSE_PROGRAM))
    {
        return m_home->start(program);
    }
    bool holdsTheLock(const QProcess *process, const QString &lock = {}) const
    {
        return m_home->holdsTheLock(process, lock);
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<ProgramHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void secondCopyEndsAndKilledCopyFreesTheLock();
    void goesByTheExecutableFileName_data();
    void goesByTheExecutableFileName();
    void speaksTheUserLanguage_data();
    void speaksTheUserLanguage();
};

void tst_Instance::secondCopyEndsAndKilledCopyFreesTheLock()
{
    QProcess *first = start();
    QVERIFY(first->waitForStarted());
    // A fresh home is a first run: no question, the day is stored.
    // The first run writes its two values one after the other.
    QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(first) && m_home->storedSettings().size() == 2, 20000);
    const QMap<QString, QString> settings = m_home->storedSettings();
    for (const QString &key : settings.keys()) {
        QVERIFY2(key.startsWith(u"Settings/"_s), qPrintable(key));
        QVERIFY2(!key.contains(u"Duration"_s) && !key.contains(u"Install"_s), qPrintable(key));
    }

    QProcess *second = start();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(messages(), QStringList{AlreadyRunning});
    QCOMPARE(m_home->storedSettings(), settings);
    QVERIFY(holdsTheLock(first));
    QCOMPARE(first->state(), QProcess::Running);

    // Killed, the first copy leaves its lock file behind (on Unix; a mutex goes with its
    // process); it does not keep the next out.
    first->kill();
    QVERIFY(first->waitForFinished());
#ifndef Q_OS_WIN
    QVERIFY(QFile::exists(lockLocation()));
#endif

    QProcess *third = start();
    QVERIFY(third->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(third), 20000);
    QCOMPARE(third->state(), QProcess::Running);
    QCOMPARE(messages(), QStringList{AlreadyRunning});

    // And the copy that took over keeps the next one out in turn.
    QProcess *fourth = start();
    QVERIFY(fourth->waitForFinished(20000));
    QCOMPARE(fourth->exitCode(), 0);
    QCOMPARE(messages(), (QStringList{AlreadyRunning, AlreadyRunning}));
    QCOMPARE(third->state(), QProcess::Running);
}

void tst_Instance::goesByTheExecutableFileName_data()
{
    QTest::addColumn<bool>("link");      // a symbolic link, or a copy of the file
    QTest::addColumn<QString>("name");   // the name it is started under
    QTest::addColumn<QString>("goesBy"); // the name of its settings and lock

    QTest::newRow("link") << true << u"Nestpose"_s << u"VelaFreeNestpose"_s;
    QTest::newRow("link with an extension") << true << u"nestpose.sh"_s << u"VelaFreeNestpose"_s;
    QTest::newRow("copy with dots") << false << u"Vela.Free.bin"_s << u"Vela.Free"_s;
}

// Settings and lock go by the executable file itself without its last extension: a link
// shares them with the real name, a copy under another name keeps its own.
void tst_Instance::goesByTheExecutableFileName()
{
    QFETCH(bool, link);
    QFETCH(QString, name);
    QFETCH(QString, goesBy);

#ifdef Q_OS_WIN
    if (link)
        QSKIP("a shortcut is no symbolic link: Windows starts the program it points to by its own "
              "name");
    // Windows runs a program by its name with ".exe", and that is the extension it loses.
    goesBy = name;
    name += u".exe"_s;
#endif
    const QString program = path(name);
    if (link)
        QVERIFY(QFile::link(QStringLiteral(NESTPOSE_PROGRAM), program));
    else
        QVERIFY(QFile::copy(QStringLiteral(NESTPOSE_PROGRAM), program));

    QProcess *first = start(program);
    QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(first, m_home->lockLocation(goesBy)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_home->storedSettings(goesBy).size() == 2, 20000);
#ifndef Q_OS_WIN
    // Only the one settings file (QSettings also makes a short-lived .lock beside it).
    QCOMPARE(QDir(path(u"config"_s)).entryList({u"*.conf"_s}, QDir::Files),
             QStringList{goesBy + u".conf"_s});
#endif

    QProcess *second = start();
    if (link) {
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(messages(), QStringList{AlreadyRunning});
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(second), 20000);
        QCOMPARE(second->state(), QProcess::Running);
        QVERIFY(messages().isEmpty());
    }
    QCOMPARE(first->state(), QProcess::Running);
}

void tst_Instance::speaksTheUserLanguage_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE, the words
    QTest::addColumn<QString>("locale");   // LC_ALL, dates and numbers
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("storedDay"); // the first run's day, as stored

    const QDate today = QDate::currentDate();
    QTest::newRow("French") << u"fr"_s << u"fr_FR.UTF-8"_s << u"Le logiciel est déjà lancé."_s
                            << today.toString(u"dd/MM/yyyy"_s);
    QTest::newRow("Polish after a language not spoken")
        << u"zh_TW:pl"_s << u"pl_PL.UTF-8"_s << u"Program jest już uruchomiony"_s
        << today.toString(u"d.MM.yyyy"_s);
    QTest::newRow("English words, German dates")
        << u"en"_s << u"de_DE.UTF-8"_s << AlreadyRunning << today.toString(u"dd.MM.yyyy"_s);
    QTest::newRow("no language spoken: English")
        << u"zh_TW"_s << u"en_GB.UTF-8"_s << AlreadyRunning << today.toString(u"dd/MM/yyyy"_s);
}

// The words follow the user's languages, the dates the regional format: the day the first
// run stores reads as the region writes it, whatever language the words are in.
void tst_Instance::speaksTheUserLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, message);
    QFETCH(QString, storedDay);
#ifdef Q_OS_WIN
    QSKIP("Windows takes the language and the regional format from the session, not from "
          "variables of a process; the end-to-end test under Wine starts a French session");
#endif

    QProcessEnvironment env = m_home->environment();
    env.insert(u"LANGUAGE"_s, language);
    env.insert(u"LC_ALL"_s, locale);
    QProcess *first = m_home->start(env);
    QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(first) && m_home->storedSettings().size() == 2, 20000);
    QCOMPARE(settings::UnscrambleText(m_home->storedSettings().value(
                 u"Settings/"_s + settings::ScrambleText(u"Duration"_s))),
             storedDay);

    QProcess *second = m_home->start(env);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(messages(), QStringList{message});
}

QTEST_GUILESS_MAIN(tst_Instance)
#include "tst_instance.moc"
