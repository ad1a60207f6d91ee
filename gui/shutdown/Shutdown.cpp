#include "shutdown/Shutdown.h"

#include "seams/Seams.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace shutdown {
namespace {

// Windows already asked to close by the calls under way, so that a call from inside a
// closing step passes them by. A window whose closing step is running is passed by by
// Qt itself. Empty again once the outermost call is done.
QList<QPointer<QWidget>> g_closing;
int g_depth = 0;

QWidget *nextWindowToClose()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!g_closing.contains(window))
            return window;
    }
    return nullptr;
}

} // namespace

void UnloadAllAndEnd()
{
    ++g_depth;
    // Looks again after each window: a closing step may open or delete windows.
    while (QWidget *window = nextWindowToClose()) {
        g_closing.append(window);
        window->close();
    }
    if (--g_depth == 0)
        g_closing.clear();
    seams::endProcess(0);
}

} // namespace shutdown
