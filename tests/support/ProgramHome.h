#pragma once

// A home of its own for starting the built program (its test build, whose messages
// and opened pages go to messages.log): home, config, runtime and temp folders in a
// temporary folder, so that the user's own settings are never touched. Processes
// started through it are killed when it goes.

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

#ifndef NESTPOSE_PROGRAM
#error "NESTPOSE_PROGRAM must name the built program"
#endif

class ProgramHome
{
public:
    ProgramHome()
    {
        m_valid = m_folder.isValid();
        for (const char *folder : {"home", "config", "run", "tmp"})
            m_valid = m_valid && QDir(m_folder.path()).mkdir(QString::fromLatin1(folder));
        // Qt only uses a runtime folder that is its owner's alone.
        m_valid = m_valid &&
                  QFile::setPermissions(path(QStringLiteral("run")),
                                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~ProgramHome()
    {
        for (const auto &process : std::as_const(m_started)) {
            process->kill();
            process->waitForFinished();
        }
    }
    ProgramHome(const ProgramHome &) = delete;
    ProgramHome &operator=(const ProgramHome &) = delete;

    bool isValid() const { return m_valid; }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    QString lockFile() const { return path(QStringLiteral("run/VelaFreeNestpose.lock")); }
    QString settingsFile() const { return path(QStringLiteral("config/VelaFreeNestpose.conf")); }

    QByteArray readFile(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The messages the program has shown, in order.
    QStringList messages() const
    {
        return QString::fromUtf8(readFile(path(QStringLiteral("messages.log"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // The environment a start gets: no display, the folders of this home.
    QProcessEnvironment environment() const
    {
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
        return env;
    }

    QProcess *start(const QProcessEnvironment &env,
                    const QString &program = QStringLiteral(NESTPOSE_PROGRAM))
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, {});
        m_started.push_back(std::move(process));
        return m_started.back().get();
    }
    QProcess *start(const QString &program = QStringLiteral(NESTPOSE_PROGRAM))
    {
        return start(environment(), program);
    }

    // The lock file names the process that holds it on its first line.
    bool holdsTheLock(const QProcess *process, const QString &lock = {}) const
    {
        const QByteArray pid = readFile(lock.isEmpty() ? lockFile() : lock).split('\n').value(0);
        return !pid.isEmpty() && pid.toLongLong() == process->processId();
    }

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
    std::vector<std::unique_ptr<QProcess>> m_started;
};
