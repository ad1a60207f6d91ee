// Starts the built program as separate processes, each in a home of its own so that
// the user's own settings are never touched.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef NESTPOSE_PROGRAM
#error "NESTPOSE_PROGRAM must name the built program"
#endif

namespace {

const QString AlreadyRunning = QStringLiteral("Application is already running");

} // namespace

class tst_Instance : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QList<QProcess *> m_running;

    QString path(const QString &name) const { return m_home->filePath(name); }
    QString lockFile() const { return path(QStringLiteral("run/VelaFreeNestpose.lock")); }
    QString settingsFile() const { return path(QStringLiteral("config/VelaFreeNestpose.conf")); }

    QByteArray readFile(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList messages() const
    {
        return QString::fromUtf8(readFile(path(QStringLiteral("messages.log"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    QProcess *start()
    {
        auto *process = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")})
            env.remove(name);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        env.insert(QStringLiteral("NESTPOSE_TEST_MESSAGE_LOG"),
                   path(QStringLiteral("messages.log")));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(NESTPOSE_PROGRAM), {});
        m_running.append(process);
        return process;
    }

    // The lock file names the process that holds it on its first line.
    bool holdsTheLock(const QProcess *process) const
    {
        const QByteArray pid = readFile(lockFile()).split('\n').value(0);
        return !pid.isEmpty() && pid.toLongLong() == process->processId();
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        for (const char *folder : {"home", "config", "run", "tmp"})
            QVERIFY(QDir(m_home->path()).mkdir(QString::fromLatin1(folder)));
        // Qt only uses a runtime folder that is its owner's alone.
        QVERIFY(QFile::setPermissions(path(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void cleanup()
    {
        for (QProcess *process : std::as_const(m_running)) {
            process->kill();
            process->waitForFinished();
        }
        qDeleteAll(m_running);
        m_running.clear();
    }

    void secondCopyEndsAndKilledCopyFreesTheLock();
};

void tst_Instance::secondCopyEndsAndKilledCopyFreesTheLock()
{
    QProcess *first = start();
    QVERIFY(first->waitForStarted());
    // A fresh home is a first run: no question, the day is stored.
    QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(first) && QFile::exists(settingsFile()), 20000);
    const QByteArray settings = readFile(settingsFile());
    QVERIFY(settings.contains("[Settings]"));
    QVERIFY(!settings.contains("Duration") && !settings.contains("Install"));

    QProcess *second = start();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(messages(), QStringList{AlreadyRunning});
    QCOMPARE(readFile(settingsFile()), settings);
    QVERIFY(holdsTheLock(first));
    QCOMPARE(first->state(), QProcess::Running);

    // Killed, the first copy leaves its lock file behind; it does not keep the next out.
    first->kill();
    QVERIFY(first->waitForFinished());
    QVERIFY(QFile::exists(lockFile()));

    QProcess *third = start();
    QVERIFY(third->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(third), 20000);
    QTest::qWait(500);
    QCOMPARE(third->state(), QProcess::Running);
    QCOMPARE(messages(), QStringList{AlreadyRunning});

    // And the copy that took over keeps the next one out in turn.
    QProcess *fourth = start();
    QVERIFY(fourth->waitForFinished(20000));
    QCOMPARE(fourth->exitCode(), 0);
    QCOMPARE(messages(), (QStringList{AlreadyRunning, AlreadyRunning}));
    QCOMPARE(third->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_Instance)
#include "tst_instance.moc"
