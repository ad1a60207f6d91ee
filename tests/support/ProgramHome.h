#pragma once

// A home of its own for starting the built program (its test build, whose messages
// and opened pages go to messages.log): home, config, runtime and temp folders in a
// temporary folder, so that the user's own settings are never touched. On Windows, where
// the settings live in the registry and the lock is a named mutex, a registry key and a
// mutex name of its own stand in for the config and runtime folders. Processes started
// through it are killed when it goes.

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#ifndef NESTPOSE_PROGRAM
#error "NESTPOSE_PROGRAM must name the built program"
#endif

class ProgramHome
{
public:
    ProgramHome()
    {
        m_valid = m_folder.isValid();
#ifdef Q_OS_WIN
        const QString id = QUuid::createUuid().toString(QUuid::Id128);
        m_settingsRoot = QStringLiteral("HKEY_CURRENT_USER\\Software\\nestpose-test-") + id;
        m_lockPrefix = QStringLiteral("Local\\nestpose-test-") + id + u'-';
#endif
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
#ifdef Q_OS_WIN
        QSettings(m_settingsRoot, QSettings::NativeFormat).clear();
#endif
    }
    ProgramHome(const ProgramHome &) = delete;
    ProgramHome &operator=(const ProgramHome &) = delete;

    bool isValid() const
    {
        return m_valid;
    }
    QString path(const QString &name) const
    {
        return m_folder.filePath(name);
    }
    // Where a program of the given name keeps its lock and its settings.
    QString lockLocation(const QString &name = QStringLiteral("VelaFreeNestpose")) const
    {
#ifdef Q_OS_WIN
        return m_lockPrefix + name;
#else
        return path(QStringLiteral("run/") + name + QStringLiteral(".lock"));
#endif
    }
    QString settingsLocation(const QString &name = QStringLiteral("VelaFreeNestpose")) const
    {
#ifdef Q_OS_WIN
        return m_settingsRoot + u'\\' + name;
#else
        return path(QStringLiteral("config/") + name + QStringLiteral(".conf"));
#endif
    }
    // The settings store of a program of the given name.
    std::unique_ptr<QSettings> store(const QString &name = QStringLiteral("VelaFreeNestpose")) const
    {
#ifdef Q_OS_WIN
        return std::make_unique<QSettings>(settingsLocation(name), QSettings::NativeFormat);
#else
        return std::make_unique<QSettings>(settingsLocation(name), QSettings::IniFormat);
#endif
    }
    // Every stored key with its value, as the store holds them (scrambled).
    QMap<QString, QString>
    storedSettings(const QString &name = QStringLiteral("VelaFreeNestpose")) const
    {
        const auto settings = store(name);
        QMap<QString, QString> values;
        for (const QString &key : settings->allKeys())
            values.insert(key, settings->value(key).toString());
        return values;
    }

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
#ifdef Q_OS_WIN
        env.insert(QStringLiteral("NESTPOSE_TEST_SETTINGS_ROOT"), m_settingsRoot);
        env.insert(QStringLiteral("NESTPOSE_TEST_LOCK_PREFIX"), m_lockPrefix);
#endif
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

    // Whether the process holds the lock. On Unix the lock file names the process that
    // holds it on its first line. A mutex names nobody: on Windows, the process runs and
    // the mutex exists.
    bool holdsTheLock(const QProcess *process, const QString &lock = {}) const
    {
#ifdef Q_OS_WIN
        const QString name = lock.isEmpty() ? lockLocation() : lock;
        const HANDLE mutex =
            ::OpenMutexW(SYNCHRONIZE, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
        if (mutex)
            ::CloseHandle(mutex);
        return mutex && process->state() == QProcess::Running;
#else
        const QByteArray pid =
            readFile(lock.isEmpty() ? lockLocation() : lock).split('\n').value(0);
        return !pid.isEmpty() && pid.toLongLong() == process->processId();
#endif
    }

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
    QString m_settingsRoot; // Windows only
    QString m_lockPrefix;   // Windows only
    std::vector<std::unique_ptr<QProcess>> m_started;
};
