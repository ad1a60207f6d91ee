#include "platform/FontWarmUp.h"
#include "platform/PlatformSeams.h"
#include "seams/Seams.h"
#include "startup/Startup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#ifdef NESTPOSE_TEST_HOOKS
#include "TestHooks.h"
#endif

int main(int argc, char *argv[])
{
    // Started before anything else, so that it overlaps the connection to the display.
    const FontWarmUp fontWarmUp;
    QApplication application(argc, argv);
    // The settings and the lock file go by the executable file's own name. No display name
    // is set: some platforms would add it to every window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orivane.nestpose"));
    // The window icon in the sizes a title bar or task switcher draws, each drawn for its
    // size. Docks and menus take the larger ones from the installed icon theme; handing
    // them to the window as well would cost a few milliseconds and some 350 kB at start.
    constexpr int LargestWindowIcon = 64;
    QIcon icon;
    const QDir icons(QStringLiteral(":/icon"));
    for (const QString &file : icons.entryList({QStringLiteral("nestpose-*.png")}, QDir::Files)) {
        // nestpose-<size>.png
        const int size = file.section(u'-', 1).section(u'.', 0, 0).toInt();
        if (size > 0 && size <= LargestWindowIcon)
            icon.addFile(icons.filePath(file), QSize(size, size));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    seams::installPlatformSeams();
#ifdef NESTPOSE_TEST_HOOKS
    testing::installTestHooks();
#endif

    modMain::Startup startup;
    if (!startup.run() || seams::endRequested())
        return 0;
    return application.exec();
}
