#pragma once

#include "platform/WindowSystem.h"

#include <QByteArray>

#include <vector>

// The command line as the application object gets it: the program's own, with the window
// system that platform::chooseWindowSystem picks added at its end as "-platform NAME". Made
// before the application object and kept for as long as it lives, since that keeps the count
// and the list. An option and not QT_QPA_PLATFORM: every program this one starts, the browser
// too, would inherit the variable, and setting it while the font thread reads the environment
// would be a race.
class ApplicationArguments
{
public:
    ApplicationArguments(int argc, char **argv,
                         const platform::WindowSystemEnvironment &environment =
                             platform::currentWindowSystemEnvironment());
    ApplicationArguments(const ApplicationArguments &) = delete;
    ApplicationArguments &operator=(const ApplicationArguments &) = delete;

    // For QApplication(int &argc, char **argv), which takes out the options it reads.
    int &count() { return m_count; }
    char **values() { return m_values.data(); }
    // The platform asked for, or empty text when Qt chooses.
    const QByteArray &windowSystem() const { return m_windowSystem; }

private:
    QByteArray m_programName = QByteArrayLiteral("");
    QByteArray m_platformOption = QByteArrayLiteral("-platform");
    QByteArray m_windowSystem;
    std::vector<char *> m_values; // ends with a null pointer, as argv does
    int m_count = 0;
};
