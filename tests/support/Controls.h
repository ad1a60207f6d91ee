#pragma once

// Finding the program's windows and their controls the way the tests drive them: by
// object name.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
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

// The open top-level windows with the given object name ("frmNagScreen2"), shown or not.
inline QList<QWidget *> topLevelWindows(const QString &name)
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            windows.append(window);
    }
    return windows;
}

// The top-level window with the given object name, or nullptr when none is open.
inline QWidget *topLevelWindow(const QString &name)
{
    return topLevelWindows(name).value(0);
}

// Deletes every window, those closed and waiting to be deleted too, so that none is left
// for the next test. A menu or a box goes with the window that owns it.
inline void deleteAllWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    const QList<QPointer<QWidget>> owned(windows.cbegin(), windows.cend());
    for (const QPointer<QWidget> &window : owned) {
        if (window && !window->parentWidget())
            delete window.data();
    }
}

} // namespace support
