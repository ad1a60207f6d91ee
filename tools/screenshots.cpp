// Renders every window of the program to PNG files, on any platform plugin
// (offscreen included): tools/screenshots [output folder]

#include "quiz/PositionCatalogue.h"
#include "seams/Seams.h"
#include "result/ResultCard.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>

namespace {

QString g_folder;

void report(const QString &path)
{
    QTextStream(stdout) << path << '\n';
}

void save(QWidget *window, const QString &name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        QTextStream(stderr) << name << ": the window did not come up\n";
    QApplication::processEvents();
    const QString path = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    report(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/nestpose-256.png")));
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(g_folder);
    seams::setRandomSource([] { return 0.6; }); // a fixed support message and promotion

    auto *window = new frmMain;
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    window->showPromotion(frmMain::Promotion::CoBrand);
    save(window, QStringLiteral("question-01"));
    for (int i = 0; i < 11; ++i)
        next->click();
    save(window, QStringLiteral("question-12"));
    // A different result from the first answers.
    window->findChild<QRadioButton *>(QStringLiteral("optQ_45"))->setChecked(true);
    next->click();
    window->showPromotion(frmMain::Promotion::FullBrand);
    save(window, QStringLiteral("result"));

    frmAbout about;
    save(&about, QStringLiteral("about"));
    about.hide();

    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->hide();
    windows::showFarewellScreen();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("frmNagScreen2"))
            save(top, QStringLiteral("farewell"));
    }

    // The result card of every position, as saved or copied.
    for (int i = 0; i < quiz::PositionCount; ++i) {
        const QString key = quiz::PositionCatalogue[std::size_t(i)].imageKey.toString();
        const QString path = QDir(g_folder).filePath(
            QStringLiteral("card-%1.png").arg(key.left(key.lastIndexOf(u'.'))));
        result::drawCard(i).save(path);
        report(path);
    }
    return 0;
}
