#include "platform/ApplicationArguments.h"
#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"
#include "platform/PlatformSeams.h"
#include "seams/Seams.h"
#include "settings/Settings.h"
#include "startup/Startup.h"
#include "startup/Translations.h"
#include "startup/WindowIcon.h"

#include <QApplication>
#include <QLocale>

#ifdef NESTPOSE_TEST_HOOKS
#include "TestHooks.h"
#endif

int main(int argc, char *argv[])
{
    // Started before anything else, so that it overlaps the connection to the display.
    FontWarmUp fontWarmUp;
    // In a Wayland session, through Xwayland where it is there: only there does the farewell
    // screen stay above other windows.
    ApplicationArguments arguments(argc, argv);
    QApplication application(arguments.count(), arguments.values());
    fontWarmUp.applicationReady();
    // The user's language where the program speaks it; English otherwise.
    startup::installTranslations(QLocale::system().uiLanguages());
    // The settings and the lock go by the executable file's own name. No display name
    // is set: some platforms would add it to every window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orivane.nestpose"));
    const QIcon icon = startup::windowIcon();
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    // Started from a portable folder (the zip's), the program keeps its settings beside
    // itself and leaves nothing in the user's own stores; installed, it uses them.
    platform::installSeams(settings::portableSettingsFile(QCoreApplication::applicationDirPath()));
#ifdef NESTPOSE_TEST_HOOKS
    testing::installTestHooks();
#endif

    // Everything from here on draws text.
    fontWarmUp.wait();
    platform::addScriptFamiliesToApplicationFont();
    Startup startup;
    if (!startup.run() || seams::endRequested())
        return 0;
    return application.exec();
}
