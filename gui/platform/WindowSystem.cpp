/*
 * Reads the environment variables Qt weighs when choosing a window system, then decides which Qt
 * platform to request. On Unix other than macOS, a command-line platform option wins (the last one
 * counts), a set QT_QPA_PLATFORM leaves the choice to Qt, and a Wayland session with an X display
 * gets "xcb;wayland".
 */
#include "platform/WindowSystem.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace platform {

WindowSystemEnvironment currentWindowSystemEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

QByteArray chooseWindowSystem(const WindowSystemEnvironment &environment,
                              const QByteArrayList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The user's choice on the command line: Qt's own form, read by Qt (empty here), or the
    // form with "=" (its name).
    constexpr QByteArrayView WithName = "-platform=";
    std::optional<QByteArray> commandLineChoice;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QByteArray option = arguments[i];
        // "--platform" loses one dash, so both spellings meet the same tests.
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform" && i + 1 < arguments.size()) {
            // Skipping the value keeps it from being read as an option itself.
            commandLineChoice = QByteArray();
            ++i;
        } else if (option.startsWith(WithName) && option.size() > WithName.size()) {
            commandLineChoice = option.mid(WithName.size());
        }
    }
    // The optional tells "no option" apart from Qt's own form, whose choice is empty.
    if (commandLineChoice)
        return *commandLineChoice;
    if (!environment.qpaPlatform.isEmpty())
        return {};
    const bool waylandSession =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (waylandSession && !environment.display.isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    return {};
#else
    // One window system: nothing to choose.
    Q_UNUSED(environment);
    Q_UNUSED(arguments);
    return {};
#endif
}

} // namespace platform
