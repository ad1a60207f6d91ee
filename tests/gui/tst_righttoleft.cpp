// Windows laid out from right to left, as in Arabic: each is the mirror image of itself
// laid out from left to right, the controls at fixed places included, while the pictures
// keep facing the way they were drawn.

#include "Controls.h"
#include "QuizWindow.h"
#include "SeamFixture.h"
#include "forms/frmAbout.h"
#include "forms/frmMain.h"
#include "forms/frmNagScreen2.h"
#include "quiz/PositionCatalogue.h"
#include "referral/TellAFriend.h"
#include "result/ResultCard.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window of the program, built and shown.
using WindowMaker = std::function<QWidget *()>;

QWidget *quizWindowWithResultPage()
{
    frmMain *window = support::showQuizWindow();
    if (!window)
        return nullptr;
    auto *next = support::control<QPushButton>(window, u"cmdNext"_s);
    for (int q = 0; q < quiz::QuestionCount; ++q)
        next->click();
    window->showPosition(5);
    return window;
}

QWidget *aboutBox()
{
    auto *about = new frmAbout;
    about->show();
    return QTest::qWaitForWindowExposed(about) ? about : nullptr;
}

QWidget *farewellScreen()
{
    forms::showFarewellScreen();
    QWidget *screen = support::topLevelWindow(u"frmNagScreen2"_s);
    return screen && QTest::qWaitForWindowExposed(screen) ? screen : nullptr;
}

// Where each named control of a window lies in its parent; menus, windows of their own,
// left out.
QHash<QString, QRect> placesOf(const QWidget *window)
{
    QHash<QString, QRect> places;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isWindow() && !control->objectName().isEmpty() &&
            !control->objectName().startsWith(u"qt_"))
            places.insert(control->objectName(), control->geometry());
    }
    return places;
}

// Alt and an access key, which may be an Arabic letter, as the keyboard sends them.
void pressAccessKey(QWidget *window, const QKeySequence &key)
{
    const QKeyCombination combination = key[0];
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::sendKeyEvent(QTest::Click, target, combination.key(),
                        QString(QChar(char16_t(combination.key()))).toLower(),
                        combination.keyboardModifiers());
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class tst_RightToLeft : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;

    // The window made in the given direction.
    static QWidget *make(const WindowMaker &maker, Qt::LayoutDirection direction)
    {
        QApplication::setLayoutDirection(direction);
        return maker();
    }

private Q_SLOTS:
    void initTestCase() { QApplication::setWindowIcon(QIcon(u":/icon/nestpose-32.png"_s)); }
    void init() { m_seams = std::make_unique<SeamFixture>(); }
    void cleanup()
    {
        support::deleteAllWindows();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        m_seams.reset();
    }

    void mirrored_data();
    void mirrored();
    void picturesFaceTheSameWay();
    void menuBarFromTheRight();
    void card();
    void arabicAccessKeysAndPromptedBoxes();
};

void tst_RightToLeft::mirrored_data()
{
    QTest::addColumn<WindowMaker>("maker");
    QTest::newRow("quiz window with its result page") << WindowMaker(quizWindowWithResultPage);
    QTest::newRow("about box") << WindowMaker(aboutBox);
    QTest::newRow("farewell screen") << WindowMaker(farewellScreen);
}

// Every named control, placed by the window or by a layout, lies where its place from left
// to right lies seen in a mirror.
void tst_RightToLeft::mirrored()
{
    QFETCH(WindowMaker, maker);

    QWidget *leftToRight = make(maker, Qt::LeftToRight);
    QVERIFY(leftToRight);
    const QHash<QString, QRect> places = placesOf(leftToRight);
    const QSize size = leftToRight->size();
    QVERIFY(places.size() > 5);
    support::deleteAllWindows();

    QWidget *rightToLeft = make(maker, Qt::RightToLeft);
    QVERIFY(rightToLeft);
    QVERIFY(rightToLeft->isRightToLeft());
    QCOMPARE(rightToLeft->size(), size);
    QStringList misplaced;
    for (const QWidget *control : rightToLeft->findChildren<QWidget *>()) {
        if (!places.contains(control->objectName()))
            continue;
        const QRect expected = QStyle::visualRect(Qt::RightToLeft, control->parentWidget()->rect(),
                                                  places.value(control->objectName()));
        if (control->geometry() != expected)
            misplaced << u"%1 at %2,%3 %4x%5, mirrored %6,%7 %8x%9"_s.arg(control->objectName())
                             .arg(control->x())
                             .arg(control->y())
                             .arg(control->width())
                             .arg(control->height())
                             .arg(expected.x())
                             .arg(expected.y())
                             .arg(expected.width())
                             .arg(expected.height());
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u"; ")));
}

// The position's picture, the about box's icon and the farewell screen's icon look the
// same both ways.
void tst_RightToLeft::picturesFaceTheSameWay()
{
    const auto grabs = [] {
        QList<QImage> images;
        QWidget *quiz = quizWindowWithResultPage();
        QWidget *about = aboutBox();
        QWidget *farewell = farewellScreen();
        if (!quiz || !about || !farewell)
            return images;
        for (const auto &[window, name] :
             {std::pair{quiz, u"picSPosition"_s}, std::pair{about, u"Picture1"_s},
              std::pair{farewell, u"Picture1"_s}})
            images << support::control<QWidget>(window, name)->grab().toImage();
        return images;
    };
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const QList<QImage> leftToRight = grabs();
    QCOMPARE(leftToRight.size(), 3);
    support::deleteAllWindows();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QList<QImage> rightToLeft = grabs();
    QCOMPARE(rightToLeft.size(), 3);
    for (qsizetype i = 0; i < leftToRight.size(); ++i) {
        QVERIFY(!leftToRight.at(i).isNull());
        QVERIFY2(leftToRight.at(i) == rightToLeft.at(i), qPrintable(QString::number(i)));
    }
    // Not a picture that looks the same in a mirror.
    QVERIFY(leftToRight.at(0) != leftToRight.at(0).mirrored(true, false));
}

// The menus start at the right: File is the rightmost.
void tst_RightToLeft::menuBarFromTheRight()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    auto *window = qobject_cast<frmMain *>(quizWindowWithResultPage());
    QVERIFY(window);
    QMenuBar *bar = window->menuBar();
    const QList<QAction *> actions = bar->actions();
    QVERIFY(actions.size() >= 2);
    QCOMPARE(actions.first(), support::control<QMenu>(window, u"nuFile"_s)->menuAction());
    const QRect first = bar->actionGeometry(actions.first());
    QVERIFY2(first.right() >= bar->width() - 12, qPrintable(QString::number(first.right())));
    for (qsizetype i = 1; i < actions.size(); ++i)
        QVERIFY(bar->actionGeometry(actions.at(i)).right() < first.left());
}

// The card: the picture on the left and the texts on its right, the picture's pixels
// those of the card from left to right.
void tst_RightToLeft::card()
{
    const int position = 3;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    const QRect pictureLeftToRight = result::cardPictureBox();
    const QList<result::CardText> textsLeftToRight = result::cardTexts(position);
    const QImage leftToRight = result::drawCard(position, 1);

    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QRect picture = result::cardPictureBox();
    const QList<result::CardText> texts = result::cardTexts(position);
    const QImage rightToLeft = result::drawCard(position, 1);

    const QRect card(QPoint(), result::cardSize());
    QCOMPARE(picture, QStyle::visualRect(Qt::RightToLeft, card, pictureLeftToRight));
    QVERIFY(picture.left() < card.width() / 2);
    QCOMPARE(texts.size(), textsLeftToRight.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(texts.at(i).box,
                 QStyle::visualRect(Qt::RightToLeft, card, textsLeftToRight.at(i).box));
    QCOMPARE(rightToLeft.copy(picture), leftToRight.copy(pictureLeftToRight));
}

// In Arabic, right to left: the access keys, on Arabic letters, act, and the boxes of the
// refer-a-friend form hand their prompts over and take them back as they do from left to
// right.
void tst_RightToLeft::arabicAccessKeysAndPromptedBoxes()
{
    QTranslator arabic;
    QVERIFY(arabic.load(u":/i18n/nestpose_ar.qm"_s));
    QCoreApplication::installTranslator(&arabic);
    const auto removeTranslator =
        qScopeGuard([&arabic] { QCoreApplication::removeTranslator(&arabic); });
    QApplication::setLayoutDirection(Qt::RightToLeft);

    QWidget *screen = farewellScreen();
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto *name = support::control<QLineEdit>(screen, u"txtName"_s);
    auto *email = support::control<QLineEdit>(screen, u"txtEmail"_s);
    auto *submit = support::control<QPushButton>(screen, u"cmdSubmit"_s);
    QCOMPARE(name->text(), referral::namePrompt());
    QVERIFY(referral::namePrompt() != u"Your Name"_s); // in Arabic

    // A click where the box is drawn, on the right, takes its prompt away.
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QString());
    for (const QChar letter : u"سامي"_s)
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key(letter.unicode()), QString(letter),
                            Qt::NoModifier);

    // The submit button's access key, an Arabic letter, takes the focus and submits: the
    // name stays as typed and the check asks for the missing address.
    const QKeySequence key = QKeySequence::mnemonic(submit->text());
    QVERIFY2(!key.isEmpty() && key[0].key() > 0x600, qPrintable(submit->text()));
    pressAccessKey(screen, key);
    QCOMPARE(QApplication::focusWidget(), submit);
    QCOMPARE(name->text(), u"سامي"_s);
    QCOMPARE(email->text(), referral::emailPrompt());
    // A button pressed by its key shows itself pressed for a moment before it acts.
    QTRY_COMPARE(m_seams->messages.size(), 1);
    support::deleteAllWindows();

    // The menu bar's File menu opens on its Arabic access key.
    auto *window = qobject_cast<frmMain *>(quizWindowWithResultPage());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *file = support::control<QMenu>(window, u"nuFile"_s);
    pressAccessKey(window, QKeySequence::mnemonic(file->title()));
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    file->close();
}

QTEST_MAIN(tst_RightToLeft)
#include "tst_righttoleft.moc"
