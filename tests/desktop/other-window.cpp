// Another application's window for the desktop tests: an ordinary top-level window, on
// whatever platform Qt is given, captioned with the first argument.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("Another application"));
    window.resize(1000, 780);
    window.show();
    return application.exec();
}
