#pragma once

// A folder that cannot be written to, as on a locked USB stick or a CD: a small tmpfs
// mounted on a temporary folder, which the test fills and then makes read-only by
// mounting it again so. Where mounting is refused (it needs root), the folder loses its
// write permission instead, which holds for any user but root. Where neither holds (root
// without mount, or Windows, which ignores a folder's read-only attribute),
// makeReadOnly() is false and the test skips with reason().

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class ReadOnlyFolder
{
public:
    ReadOnlyFolder()
    {
        if (!m_folder.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        m_mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=64m"), QStringLiteral("tmpfs"), m_folder.path()});
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder.path()});
        else
            restorePermissions();
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString reason() const { return m_reason; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Makes the folder read-only. True when nothing can be written in it any more: no new
    // file, and no file in it opened for writing.
    bool makeReadOnly()
    {
        if (m_mounted) {
            if (!run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder.path()}))
                return false;
        } else {
            const QFileDevice::Permissions write =
                QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
            for (const QString &name : QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::setPermissions(filePath(name), QFile::permissions(filePath(name)) & ~write);
            QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) & ~write);
        }
        QFile probe(filePath(QStringLiteral(".probe")));
        bool writable = probe.open(QIODevice::WriteOnly);
        if (writable) {
            probe.close();
            probe.remove();
        }
        for (const QString &name : QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden))
            writable = writable || QFile(filePath(name)).open(QIODevice::Append);
        if (writable) {
            m_reason = QStringLiteral("the folder can still be written to (mounting a tmpfs "
                                      "needs root, and root ignores file permissions; Windows "
                                      "ignores a folder's read-only attribute)");
            return false;
        }
        return true;
    }

private:
    void restorePermissions()
    {
        QFile::setPermissions(m_folder.path(),
                              QFile::permissions(m_folder.path()) | QFile::WriteOwner);
        for (const QString &name : QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::setPermissions(filePath(name),
                                  QFile::permissions(filePath(name)) | QFile::WriteOwner);
    }

    bool run(const QStringList &arguments)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        if (mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
            mount.exitCode() == 0)
            return true;
        m_reason = QStringLiteral("mount ") + arguments.join(u' ') + QStringLiteral(": ") +
                   QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
        return false;
    }

    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_reason;
};
