#include "startup/InstanceLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifndef Q_OS_WIN

InstanceLock::InstanceLock(const QString &location) : m_location(location) {}

InstanceLock::~InstanceLock()
{
    // Closing the file releases the lock. The file stays: the next copy takes it over.
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::Result InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Taken;
    // Never through a link: in a shared temporary folder somebody else's link could
    // otherwise point this program at one of the user's files.
    const int fd = ::open(QFile::encodeName(m_location).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    m_fd = fd;
    // Who holds it, for a person looking at the file: the process number, the program and
    // the host, a line each.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                              QCoreApplication::applicationName().toUtf8() + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::write(fd, holder.constData(), size_t(holder.size()));
        Q_UNUSED(written) // the lock holds whether or not the note could be written
    }
    return Result::Taken;
}

#elif defined(Q_OS_WIN)

InstanceLock::InstanceLock(const QString &location) : m_location(location) {}

InstanceLock::~InstanceLock()
{
    if (m_mutex)
        ::CloseHandle(m_mutex);
}

InstanceLock::Result InstanceLock::tryLock()
{
    if (m_mutex)
        return Result::Taken;
    // Made or opened in one step: when it was there already, another copy holds it. The
    // mutex is never owned; that it exists is the lock.
    const HANDLE mutex =
        ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(m_location.utf16()));
    if (!mutex)
        return Result::Unavailable; // the name is taken by another kind of object, or refused
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return Result::HeldElsewhere;
    }
    m_mutex = mutex;
    return Result::Taken;
}

#endif
