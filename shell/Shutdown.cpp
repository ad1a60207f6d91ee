#include "shell/Shutdown.h"

#include <QApplication>
#include <QWidget>

namespace modHelp {

void UnloadAllAndEnd()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::exit(0);
}

} // namespace modHelp
