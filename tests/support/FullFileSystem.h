#pragma once

// A file system with no room left: a tiny tmpfs mounted on a temporary folder and
// filled up once the test has put its own files there. Mounting needs root; where it
// is refused, mounted() is false and the test skips with reason().

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class FullFileSystem
{
public:
    FullFileSystem()
    {
        if (!m_folder.isValid()) {
            m_reason = QStringLiteral("no temporary folder to mount on");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=12k"), QStringLiteral("tmpfs"), m_folder.path()});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0) {
            m_reason = QStringLiteral("mounting a 12 KiB tmpfs was refused (needs root): ") +
                       QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return;
        }
        m_mounted = true;
    }
    ~FullFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder.path()});
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Takes up every byte that is left. True when the file system is full afterwards.
    bool fill()
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // Nothing more fits, not even a new, empty file's first byte.
        QFile probe(filePath(QStringLiteral(".probe")));
        const bool full =
            !probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush();
        probe.close();
        probe.remove();
        return full;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_reason;
};
