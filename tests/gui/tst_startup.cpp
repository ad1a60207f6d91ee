#include "Blocker.h"
#include "SeamFixture.h"
#include "forms/frmMain.h"
#include "platform/FontWarmUp.h"
#include "settings/Settings.h"
#include "startup/Startup.h"
#include "widgets/ClickableLabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString AlreadyRunning = QStringLiteral("Application is already running");

QList<frmMain *> quizWindows()
{
    QList<frmMain *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<frmMain *>(widget))
            windows.append(window);
    }
    return windows;
}

// One of the two promotions of the bottom strip.
QWidget *promotion(const frmMain &form, frmMain::Promotion which)
{
    return form.findChild<QWidget *>(which == frmMain::Promotion::CoBrand
                                         ? QStringLiteral("lblCobrand")
                                         : QStringLiteral("lblFullBrand"));
}

// The promotion the user sees where the two lie on each other.
QWidget *promotionInFront(const frmMain &form)
{
    QWidget *coBrand = promotion(form, frmMain::Promotion::CoBrand);
    const QRect overlap =
        coBrand->geometry().intersected(promotion(form, frmMain::Promotion::FullBrand)->geometry());
    return coBrand->parentWidget()->childAt(overlap.center());
}

// Sets an environment variable until the guard returned goes, which puts it back as it was.
auto temporaryEnvironment(const char *name, const QByteArray &value)
{
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    qputenv(name, value);
    return qScopeGuard([name, wasSet, was] {
        if (wasSet)
            qputenv(name, was);
        else
            qunsetenv(name);
    });
}

// A number in [0, 1) that randomInRange(1, 6) turns into value.
double drawing(int value)
{
    return (value - 0.5) / 6.0;
}

} // namespace

enum class LockState
{
    None,
    HeldByRunningCopy,
    HeldForAnHour,
    LeftByDeadCopy,
    LeftEmpty
};
Q_DECLARE_METATYPE(LockState)

class tst_Startup : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;
    QString m_lockLocation;
    QString m_storePath;
    int m_draws = 0;

private Q_SLOTS:
    void init()
    {
        m_seams = std::make_unique<SeamFixture>();
        QVERIFY(m_seams->folder.isValid());
#ifdef Q_OS_WIN
        // The guard is a named mutex there: a name of this test's own.
        m_lockLocation = u"Local\\nestpose-test-"_s + QUuid::createUuid().toString(QUuid::Id128);
#else
        m_lockLocation = m_seams->folder.filePath(QStringLiteral("VelaFreeNestpose.lock"));
#endif
        m_storePath = m_seams->settingsFile();
        m_draws = 0;
        seams::setRandomSource([this] {
            ++m_draws;
            return drawing(1);
        });
    }
    void cleanup()
    {
        m_seams.reset();
        QLocale::setDefault(QLocale::system());
        QVERIFY(quizWindows().isEmpty());
    }

    void existingLock_data();
    void existingLock();
    void defaultLockLocation();
    void runsUnguardedWhenNoLockCanBeMade_data();
    void runsUnguardedWhenNoLockCanBeMade();
    void reminderAsksBeforeTheQuizWindowShows();
    void startsWhenTheStoreIsUnusable();
    void lockNeverFollowsALink();
    void unguardedWhenTheNameIsTaken();
    void promotionFollowsTheDraw_data();
    void promotionFollowsTheDraw();
    void strayRandomSourceStillDrawsInRange_data();
    void strayRandomSourceStillDrawsInRange();
    void promotionHoldsForTheRun();
    void bothPromotionsDrawn();
    void fontWarmUpAlwaysEnds_data();
    void fontWarmUpAlwaysEnds();
};

void tst_Startup::existingLock_data()
{
    QTest::addColumn<LockState>("state");
    QTest::addColumn<bool>("starts");

    QTest::newRow("no lock") << LockState::None << true;
    QTest::newRow("held by a running copy") << LockState::HeldByRunningCopy << false;
    QTest::newRow("held by a copy running for an hour") << LockState::HeldForAnHour << false;
    QTest::newRow("left by a killed copy") << LockState::LeftByDeadCopy << true;
    QTest::newRow("left empty by a copy that died") << LockState::LeftEmpty << true;
}

void tst_Startup::existingLock()
{
    QFETCH(LockState, state);
    QFETCH(bool, starts);

#ifdef Q_OS_WIN
    // A running copy holds the mutex; nothing of a copy that ended is left to find.
    InstanceLock runningCopy(m_lockLocation);
    switch (state) {
    case LockState::None:
        break;
    case LockState::HeldByRunningCopy:
        QCOMPARE(runningCopy.tryLock(), InstanceLock::Result::Taken);
        break;
    default:
        QSKIP("the one-copy guard is a named mutex on Windows: no file is left behind");
    }
#else
    QLockFile runningCopy(m_lockLocation);
    switch (state) {
    case LockState::None:
        break;
    case LockState::HeldByRunningCopy:
        QVERIFY(runningCopy.tryLock(0));
        break;
    case LockState::HeldForAnHour: {
        QVERIFY(runningCopy.tryLock(0));
        QFile file(m_lockLocation);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        break;
    }
    case LockState::LeftByDeadCopy: {
        // A real lock file, with the number of a process that has ended.
        QVERIFY(runningCopy.tryLock(0));
        QFile file(m_lockLocation);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray contents = file.readAll();
        file.close();
        runningCopy.unlock();
        QProcess ended;
        ended.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(ended.waitForStarted());
        const QByteArray pid = QByteArray::number(ended.processId());
        ended.kill();
        QVERIFY(ended.waitForFinished());
        contents.replace(0, contents.indexOf('\n'), pid);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        break;
    }
    case LockState::LeftEmpty: {
        QFile file(m_lockLocation);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    }
#endif

    Startup startup(m_lockLocation);
    QCOMPARE(startup.run(), starts);

    if (starts) {
        QVERIFY(m_seams->messages.isEmpty());
        QCOMPARE(quizWindows().size(), 1);
        QCOMPARE(quizWindows().constFirst(), startup.mainWindow());
        QVERIFY(startup.mainWindow()->isVisible());
        QCOMPARE(m_draws, 1);
        // The first run stored its day.
        QVERIFY(!settings::ReadSetting(QStringLiteral("Duration")).isEmpty());
        // This copy holds the lock now.
        Startup second(m_lockLocation);
        QVERIFY(!second.run());
    } else {
        QCOMPARE(m_seams->messages.size(), 1);
        QCOMPARE(m_seams->messages.constFirst().text, AlreadyRunning);
        QCOMPARE(m_seams->messages.constFirst().icon, seams::MessageIcon::Information);
        QCOMPARE(m_seams->messages.constFirst().buttons, seams::MessageButtons::Ok);
        QVERIFY(quizWindows().isEmpty());
        QVERIFY(!startup.mainWindow());
        QCOMPARE(m_draws, 0);
        // Neither the reminder nor anything else touched the settings.
        QVERIFY(!QFile::exists(m_storePath));
    }
}

// Where the lock lives when nothing says otherwise, as in the program users run, and that a
// second copy is kept out by it.
void tst_Startup::defaultLockLocation()
{
    seams::setLockLocation({});
#ifdef Q_OS_WIN
    // A mutex in the session's own namespace, named after the program (here this test) and
    // the user, whom the user's temporary folder tells apart; its letter case does not count.
    const QString location = startup::instanceLockLocation();
    static const QRegularExpression name(u"^Local\\\\tst_startup-[0-9a-f]{16}$"_s);
    QVERIFY2(name.match(location).hasMatch(), qPrintable(location));
    QString sameUser, otherUser;
    {
        const auto capitals = temporaryEnvironment(
            "TMP", QFile::encodeName(QDir::toNativeSeparators(QDir::tempPath().toUpper())));
        sameUser = startup::instanceLockLocation();
    }
    {
        const QString other = m_seams->folder.filePath(u"other-user"_s);
        QVERIFY(QDir().mkpath(other));
        const auto otherTemp =
            temporaryEnvironment("TMP", QFile::encodeName(QDir::toNativeSeparators(other)));
        otherUser = startup::instanceLockLocation();
    }
    QCOMPARE(startup::instanceLockLocation(), location);
    QCOMPARE(sameUser, location);
    QVERIFY2(name.match(otherUser).hasMatch(), qPrintable(otherUser));
    QVERIFY(otherUser != location);
#else
    // A file named after the program (here this test) in the user's runtime folder.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto runtime = temporaryEnvironment("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    const QString location = startup::instanceLockLocation();
    QCOMPARE(location, folder.filePath(u"tst_startup.lock"_s));
#endif

    Startup first;
    QVERIFY(first.run());
    Startup second;
    QVERIFY(!second.run());
    QCOMPARE(m_seams->messageTexts(), QStringList{AlreadyRunning});
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo(location).isFile());
#endif
}

void tst_Startup::reminderAsksBeforeTheQuizWindowShows()
{
    const QDate today(2024, 3, 20);
    seams::setClock([today] { return today; });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(settings::WriteSetting(QStringLiteral("Install"), QStringLiteral("2")));
    QVERIFY(settings::WriteSetting(QStringLiteral("Duration"), QStringLiteral("1/1/2024")));

    bool windowSeenWhileAsking = true;
    m_seams->whileShowing = [&](const seams::Message &) {
        windowSeenWhileAsking = !quizWindows().isEmpty();
    };

    Startup startup(m_lockLocation);
    QVERIFY(startup.run());

    QCOMPARE(m_seams->messages.size(), 1);
    QVERIFY(m_seams->messages.constFirst().text.startsWith(u"There maybe an update"));
    QVERIFY(!windowSeenWhileAsking);
    QVERIFY(startup.mainWindow()->isVisible());
}

void tst_Startup::runsUnguardedWhenNoLockCanBeMade_data()
{
    QTest::addColumn<QString>("blocker"); // made first: "name/" a folder, "name" a file
    QTest::addColumn<QString>("lock");

    QTest::newRow("folder missing") << QString() << u"missing/VelaFreeNestpose.lock"_s;
    QTest::newRow("a file in place of the folder") << u"run"_s << u"run/VelaFreeNestpose.lock"_s;
    QTest::newRow("a folder in place of the lock file")
        << u"VelaFreeNestpose.lock/"_s << u"VelaFreeNestpose.lock"_s;
}

// Where no lock can be made the program runs without the one-copy guard rather than
// not at all, and it never claims that another copy is running.
void tst_Startup::runsUnguardedWhenNoLockCanBeMade()
{
    QFETCH(QString, blocker);
    QFETCH(QString, lock);
#ifdef Q_OS_WIN
    QSKIP("the one-copy guard is a named mutex on Windows: no file or folder stands in its way "
          "(unguardedWhenTheNameIsTaken)");
#endif

    if (!blocker.isEmpty())
        QVERIFY(support::makeBlocker(m_seams->folder.filePath(blocker)));

    Startup startup(m_seams->folder.filePath(lock));
    QVERIFY(startup.run());
    QCOMPARE(m_seams->messageTexts(), QStringList());
    QVERIFY(startup.mainWindow()->isVisible());
}

// A link by the lock's name (somebody else's, in a shared temporary folder say) is never
// followed: the file it points to stays as it was, and the program runs unguarded.
void tst_Startup::lockNeverFollowsALink()
{
#ifdef Q_OS_WIN
    QSKIP("the one-copy guard is a named mutex on Windows: there is no file to link to");
#endif
    const QString target = m_seams->folder.filePath(u"precious.txt"_s);
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me\n");
    }
    QVERIFY(QFile::link(target, m_lockLocation));

    Startup startup(m_lockLocation);
    QVERIFY(startup.run());
    QCOMPARE(m_seams->messageTexts(), QStringList());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me\n"));
}

// Where the guard's name is taken by something that is no mutex (another program's event,
// say), no guard can be made: the program runs unguarded, and never claims that another
// copy runs.
void tst_Startup::unguardedWhenTheNameIsTaken()
{
#ifdef Q_OS_WIN
    const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE,
                                        reinterpret_cast<const wchar_t *>(m_lockLocation.utf16()));
    QVERIFY(event);
    Startup startup(m_lockLocation);
    QVERIFY(startup.run());
    QCOMPARE(m_seams->messageTexts(), QStringList());
    QVERIFY(startup.mainWindow()->isVisible());
    ::CloseHandle(event);
#else
    QSKIP("names of system objects are a Windows matter; elsewhere the guard is a file");
#endif
}

void tst_Startup::startsWhenTheStoreIsUnusable()
{
    QVERIFY(QDir().mkpath(m_storePath));

    Startup startup(m_lockLocation);
    QVERIFY(startup.run());
    QVERIFY(m_seams->messages.isEmpty());
    QVERIFY(startup.mainWindow()->isVisible());
}

void tst_Startup::promotionFollowsTheDraw_data()
{
    QTest::addColumn<int>("drawn");
    QTest::addColumn<bool>("coBrandInFront");

    for (int drawn = 1; drawn <= 6; ++drawn)
        QTest::addRow("%d", drawn) << drawn << (drawn % 2 == 1);
}

void tst_Startup::promotionFollowsTheDraw()
{
    QFETCH(int, drawn);
    QFETCH(bool, coBrandInFront);

    frmMain form;
    form.show();
    // Start from the other promotion in front, so the draw has to change it.
    const auto expected =
        coBrandInFront ? frmMain::Promotion::CoBrand : frmMain::Promotion::FullBrand;
    promotion(form, coBrandInFront ? frmMain::Promotion::FullBrand : frmMain::Promotion::CoBrand)
        ->raise();
    seams::setRandomSource([drawn] { return drawing(drawn); });

    QCOMPARE(startup::CoBrand_Randomize(form), drawn);
    QCOMPARE(promotionInFront(form), promotion(form, expected));
    QCOMPARE(form.promotionInFront(), expected);
}

void tst_Startup::strayRandomSourceStillDrawsInRange_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("drawn");

    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 6;
    // A source outside [0, 1) counts as 0.
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("negative") << -0.1 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1;
}

void tst_Startup::strayRandomSourceStillDrawsInRange()
{
    QFETCH(double, random);
    QFETCH(int, drawn);

    seams::setRandomSource([random] { return random; });
    // The whole number itself, not only its 16 bits that the promotion keeps.
    QCOMPARE(seams::randomInRange(1, 6), drawn);
    frmMain form;
    QCOMPARE(startup::CoBrand_Randomize(form), drawn);
}

// Going through the quiz and back leaves the promotion drawn at the start in front.
void tst_Startup::promotionHoldsForTheRun()
{
    for (const int drawn : {1, 2}) {
        seams::setRandomSource([drawn] { return drawing(drawn); });
        Startup startup(m_lockLocation);
        QVERIFY(startup.run());
        frmMain &form = *startup.mainWindow();
        QWidget *drawnFront = promotionInFront(form);

        // Any later draw would bring the other promotion to the front.
        seams::setRandomSource([drawn] { return drawing(drawn == 1 ? 2 : 1); });
        for (int step = 0; step < 12; ++step) {
            QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdNext")),
                              Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QVERIFY(form.findChild<QWidget *>(QStringLiteral("fraResult"))->isVisible());
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdBack")), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(promotionInFront(form), drawnFront);
    }
}

void tst_Startup::bothPromotionsDrawn()
{
    seams::setRandomSource({});
    frmMain form;
    int odd = 0, even = 0;
    for (int run = 0; run < 200; ++run) {
        const int drawn = startup::CoBrand_Randomize(form);
        QVERIFY2(drawn >= 1 && drawn <= 6, qPrintable(QString::number(drawn)));
        QCOMPARE(promotionInFront(form),
                 promotion(form, drawn % 2 == 1 ? frmMain::Promotion::CoBrand
                                                : frmMain::Promotion::FullBrand));
        ++(drawn % 2 == 1 ? odd : even);
    }
    QVERIFY2(odd > 0 && even > 0, qPrintable(QStringLiteral("%1 odd, %2 even").arg(odd).arg(even)));
}

void tst_Startup::fontWarmUpAlwaysEnds_data()
{
    QTest::addColumn<int>("readyCalls");
    QTest::newRow("application never ready") << 0;
    QTest::newRow("application ready") << 1;
    QTest::newRow("ready told twice") << 2;
}

void tst_Startup::fontWarmUpAlwaysEnds()
{
    // However far the start gets, waiting for the fonts returns (a start that ends before
    // the application exists must not hang on the thread), and the fonts are there after.
    QFETCH(int, readyCalls);
    auto finished = std::make_shared<std::promise<void>>();
    const std::future<void> done = finished->get_future();
    // Detached, so that a thread that never ends fails the test instead of hanging it.
    std::thread([readyCalls, finished] {
        FontWarmUp warmUp;
        for (int i = 0; i < readyCalls; ++i)
            warmUp.applicationReady();
        warmUp.wait();
        warmUp.wait();
        finished->set_value();
    }).detach();
    QCOMPARE(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    QVERIFY(!QFontDatabase::families().isEmpty());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
