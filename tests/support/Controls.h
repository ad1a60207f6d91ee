#pragma once

// Finding a window's controls the way the tests drive them: by object name.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace support {

// The control of a window with the given object name and type. A control that is not
// there ends the test program: every later step would only fail for the same reason.
template <typename T> T *control(const QObject *window, const QString &name)
{
    T *object = window ? window->findChild<T *>(name) : nullptr;
    if (!object)
        qFatal("no control %s", qPrintable(name));
    return object;
}

} // namespace support
