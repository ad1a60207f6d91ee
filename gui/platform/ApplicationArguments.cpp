/*
 * Copies argv into a list that ends with a null pointer. When platform::chooseWindowSystem picks a
 * window system from the arguments after the program's name, it appends "-platform" and that name.
 * They point into members, so they last as long as the object.
 */
#include "platform/ApplicationArguments.h"

ApplicationArguments::ApplicationArguments(int argc, char **argv,
                                           const platform::WindowSystemEnvironment &environment)
    : m_values(argv, argv + argc)
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    m_windowSystem = platform::chooseWindowSystem(environment, arguments);
    if (!m_windowSystem.isEmpty()) {
        // Qt reads options after the program's name, even where the system gave none.
        if (m_values.empty())
            m_values.push_back(m_programName.data());
        m_values.push_back(m_platformOption.data());
        m_values.push_back(m_windowSystem.data());
    }
    // The count leaves out the closing null pointer, as argc does.
    m_count = int(m_values.size());
    m_values.push_back(nullptr);
}
