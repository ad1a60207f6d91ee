#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace platform {

// What the choice of window system goes by: the environment variables that Qt's own choice
// reads. A variable set to empty text counts as unset.
struct WindowSystemEnvironment
{
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM: the user's own choice
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray display;        // DISPLAY: an X server, in a Wayland session its Xwayland
};

// This process's own.
WindowSystemEnvironment currentWindowSystemEnvironment();

// The Qt platform the program asks for with "-platform", or empty text when it leaves the
// choice to Qt. arguments: the command line after the program's name.
//
// In a Wayland session with Qt's Wayland plugin installed, Qt makes the program a Wayland
// client, and Wayland has no way for a window to ask to stay above the others: the farewell
// screen could be buried under any window activated after it. Where the session runs
// Xwayland too (DISPLAY set), the program runs through it instead, as an X11 client, which
// GNOME's and KDE's compositors keep above when asked; should that fail, on Wayland after all
// ("xcb;wayland", tried in turn). Elsewhere, and on Windows and macOS, Qt chooses as ever.
//
// The user's own choice always stands: QT_QPA_PLATFORM, "-platform NAME" or "--platform NAME"
// (Qt's own, so nothing is added), or "-platform=NAME", which Qt would not read and so gets
// passed on as "-platform NAME". Of several options, the last counts, as with Qt.
QByteArray chooseWindowSystem(const WindowSystemEnvironment &environment,
                              const QByteArrayList &arguments);

} // namespace platform
