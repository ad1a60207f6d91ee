// The yardstick for tools/bench-startup: an empty Qt Widgets main window with a menu bar and
// one label, about the size of the quiz window.
//   nestpose-empty-window [MENU TEXT [rtl]]
// shows the menu's title and the label's text in another script (Japanese, Arabic, ...), laid
// out from right to left with "rtl", to measure the program against the same window drawing
// the same script.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(3) == QStringLiteral("rtl"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.menuBar()
        ->addMenu(arguments.value(1, QStringLiteral("&File")))
        ->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.setCentralWidget(new QLabel(arguments.value(2, QStringLiteral("Hello"))));
    window.resize(601, 456);
    window.show();
    return application.exec();
}
