// Renders every window of the program to PNG files, on any platform plugin
// (offscreen included): tools/screenshots [output folder]
// English goes into the folder itself, each translation into a folder of its own named
// after its language (de, pt_BR, ...).

#include "forms/frmAbout.h"
#include "forms/frmMain.h"
#include "forms/frmNagScreen2.h"
#include "platform/Fonts.h"
#include "quiz/PositionCatalogue.h"
#include "result/ResultCard.h"
#include "seams/Seams.h"
#include "startup/Translations.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

namespace {

void report(const QString &path)
{
    QTextStream(stdout) << path << '\n';
}

void save(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        QTextStream(stderr) << name << ": the window did not come up\n";
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    report(path);
}

// The quiz window at its first and last question and with a result, the about box, the
// farewell screen and the result card of every position, as saved or copied. Every
// window is gone again afterwards.
void renderAll(const QString &folder)
{
    QDir().mkpath(folder);
    QPointer<frmMain> window = new frmMain;
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    window->showPromotion(frmMain::Promotion::CoBrand);
    save(window, folder, QStringLiteral("question-01"));
    for (int i = 0; i < 11; ++i)
        next->click();
    save(window, folder, QStringLiteral("question-12"));
    // A different result from the first answers.
    window->findChild<QRadioButton *>(QStringLiteral("optQ_45"))->setChecked(true);
    next->click();
    window->showPromotion(frmMain::Promotion::FullBrand);
    save(window, folder, QStringLiteral("result"));

    {
        frmAbout about;
        save(&about, folder, QStringLiteral("about"));
        about.hide();
    }

    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->hide();
    frmNagScreen2 *farewell = forms::showFarewellScreen();
    save(farewell, folder, QStringLiteral("farewell"));
    // Gone, so that the next language loads them anew.
    delete farewell;
    delete window.data();

    for (int i = 0; i < quiz::PositionCount; ++i) {
        const QString key = quiz::PositionCatalogue[std::size_t(i)].imageKey.toString();
        const QString path = QDir(folder).filePath(
            QStringLiteral("card-%1.png").arg(key.left(key.lastIndexOf(u'.'))));
        result::drawCard(i).save(path);
        report(path);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/nestpose-256.png")));
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    seams::setRandomSource([] { return 0.6; }); // a fixed support message and promotion

    renderAll(folder);

    // Each language the program speaks, the windows built after its translation is installed.
    for (const QString &language : startup::availableLanguages()) {
        // As the program starts in the language: its words and Qt's, its direction, the
        // fonts of its script.
        const QFont font = QApplication::font();
        if (startup::installTranslations({language}) != language) {
            QTextStream(stderr) << language << ": the translation does not load\n";
            return 1;
        }
        platform::addScriptFamiliesToApplicationFont();
        renderAll(QDir(folder).filePath(language));
        qDeleteAll(application.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        QApplication::setFont(font);
        platform::setFontLanguage(QString());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    return 0;
}
