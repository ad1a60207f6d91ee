// Another application's window for the desktop tests: an ordinary top-level window, on
// whatever platform Qt is given, captioned with the first argument and filling the screen,
// so that it covers whatever window lies below it. It writes down where each press of a
// mouse button lands in it: "pressed X Y", one a line, on its standard output.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

namespace {

class OtherWindow : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        std::printf("pressed %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    OtherWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("Another application"));
    window.showMaximized();
    return application.exec();
}
