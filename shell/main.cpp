#include "forms/PlatformSeams.h"
#include "shell/AppInfo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    seams::installPlatformSeams();
    QMainWindow window;
    window.setWindowTitle(app::windowCaption());
    window.show();
    return application.exec();
}
