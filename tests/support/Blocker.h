#pragma once

// Something in the way of a path the program wants: a folder when the path ends in
// "/", otherwise a small file holding "not a folder\n". True when it is in place.

#include <QDir>
#include <QFile>
#include <QString>

namespace support {

inline bool makeBlocker(const QString &path)
{
    if (path.endsWith(u'/'))
        return QDir().mkpath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not a folder\n") == 13;
}

} // namespace support
