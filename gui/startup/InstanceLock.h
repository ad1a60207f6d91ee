#pragma once

// Keeps a second copy of the program out. The lock belongs to the running process and is
// gone the moment the process ends, however it ends, so a copy that crashed or was killed
// never blocks the next one and nothing has to guess whether something left over is stale.
// Taking it is one atomic step of the system's, so two copies started at once never both
// run.
//
// On Unix it is the system's own lock on an open file (flock), named by the file's path;
// taking it writes nothing to disk that must reach it, which keeps the start quick. On
// Windows it is a named mutex, named by its name in the object namespace: the system
// removes it with the last handle, which a process that ends always closes, and no file
// can stand in its way.

#include <QString>

class InstanceLock
{
public:
    explicit InstanceLock(const QString &location);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    enum class Result
    {
        Taken,         // this copy holds the lock now
        HeldElsewhere, // another running copy holds it
        Unavailable    // no lock can be made here: no folder, no room, something in the way
    };
    Result tryLock();

    // Where the lock lives: the lock file's path, or on Windows the mutex's name.
    QString location() const { return m_location; }

private:
    QString m_location;
#ifdef Q_OS_WIN
    void *m_mutex = nullptr;
#else
    int m_fd = -1;
#endif
};
