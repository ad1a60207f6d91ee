/*
 * Drives the quiz main window through Qt Test, checking its fixed layout, how its later pages are
 * built after the first question is drawn, navigation between the question stack and the result
 * page, the result chosen for a set of answers, the links and menus, the About box, every way of
 * closing it, and its accessible names. Before each test, init() makes a SeamFixture and then a
 * shown window; cleanup() deletes the window, then every other top-level window, then the fixture.
 * Helpers find controls by object name, so the tests depend on names such as optQ_n for answer n
 * and fraQ_n for question n. Answers are numbered across the whole quiz, and answerQuiz is the one
 * path the tests use to reach the result page.
 */
#include "Controls.h"
#include "Pages.h"
#include "SeamFixture.h"
#include "forms/frmAbout.h"
#include "forms/frmMain.h"
#include "pictures/PositionPictures.h"
#include "quiz/PositionCatalogue.h"
#include "seams/Seams.h"
#include "shutdown/Shutdown.h"
#include "widgets/ClickableLabel.h"
#include "widgets/PicturePane.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Caption of the Next button while an earlier question is in front; ResultCaption replaces it once
// the last question is in front and stays while the result is shown.
const QString NextCaption = QStringLiteral("Click here to go to the next question");
const QString ResultCaption = QStringLiteral("Get My Vela Nestpose Result");

// Gives an empty string when no accessible interface exists, so a comparison then fails instead of
// dereferencing null.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Runs check on the next modal dialog that opens, while the code that opened it waits.
void onNextModal(std::function<void(QWidget *)> check)
{
    // A zero timeout fires only once an event loop runs, which the dialog's own modal loop does,
    // so this must be called before the action that opens the box; the QPointer lets the close
    // step notice a box the check already closed or deleted.
    QTimer::singleShot(0, [check] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        // A failed check must not leave the test waiting on an open box.
        if (modal && modal->isVisible())
            modal->close();
    });
}

// Counts, by object name, the widgets drawn while it lives.
class PaintCounter : public QObject
{
public:
    // Filtering on the application sees events for every object; returning false lets each paint
    // go on to its widget, so counting changes nothing on screen.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    // Keyed by object name, so all unnamed widgets add to one shared entry under the empty string.
    QMap<QString, int> drawn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++drawn[watched->objectName()];
        return false;
    }
};

} // namespace

// m_window is a QPointer so it turns null when the window deletes itself, which closingStep waits
// for and cleanup relies on.
class tst_frmMain : public QObject
{
    Q_OBJECT

    QPointer<frmMain> m_window;
    std::unique_ptr<SeamFixture> m_seams;

    // Dereferences without a check, so it may only be used while the window is alive.
    frmMain &window() { return *m_window; }
    template <typename T = QWidget> T *control(const QString &name) const
    {
        return support::control<T>(m_window, name);
    }
    // Answer indexes run across the whole quiz, so option(4) lies in question(1), the second
    // question, as laterPagesBuiltWhenNeeded and coveredPagesOutOfReach expect.
    QRadioButton *option(int answer) const
    {
        return control<QRadioButton>(u"optQ_%1"_s.arg(answer));
    }
    QGroupBox *question(int q) const { return control<QGroupBox>(u"fraQ_%1"_s.arg(q)); }
    void pressNext() { QTest::mouseClick(control<QPushButton>(u"cmdNext"_s), Qt::LeftButton); }
    // Zero-based index in the inner question stack; the result page lives in the outer "pages"
    // stack, so this value survives while the result is shown.
    int questionInFront() const
    {
        return control<QStackedWidget>(u"questionStack"_s)->currentIndex();
    }
    bool resultInFront() const
    {
        return control<QStackedWidget>(u"pages"_s)->currentWidget() ==
               control<QGroupBox>(u"fraResult"_s);
    }
    // Turns the fixture's recorded URLs into strings so they compare directly with QStringList
    // values, as in QStringList(click, url), which repeats url click times.
    QStringList opened() const
    {
        QStringList urls;
        for (const QUrl &url : m_seams->opened)
            urls << url.toString();
        return urls;
    }
    // Walks the quiz answering with the given answer indexes (others stay) and shows the result.
    void answerQuiz(const QList<int> &answers)
    {
        // Each pass first checks that exactly one question page advanced; answers not listed are
        // never clicked and keep their current choice, so an empty list walks the quiz unchanged.
        // The click lands 8 pixels in at mid-height, near the left edge where the radio indicator
        // sits. Next on the last question brings the result page to the front.
        for (int q = 0; q < quiz::QuestionCount; ++q) {
            QCOMPARE(questionInFront(), q);
            for (int a : answers) {
                if (quiz::questionOfAnswer(a) == q)
                    QTest::mouseClick(option(a), Qt::LeftButton, {},
                                      QPoint(8, option(a)->height() / 2));
            }
            pressNext();
        }
        QVERIFY(resultInFront());
    }

private Q_SLOTS:
    void init()
    {
        // The fixture is made before the window and dropped only after every window is gone, so
        // the window's whole life falls within the fixture's.
        m_seams = std::make_unique<SeamFixture>();
        m_window = new frmMain;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The pages underneath the first question follow its first drawing.
        QTRY_VERIFY(m_window->findChild<QGroupBox *>(u"fraResult"_s));
    }
    void cleanup()
    {
        // Deleting through a QPointer that is already null (after closingStep) is a no-op; other
        // top-level windows, such as the farewell screen, are then removed by
        // support::deleteAllWindows.
        delete m_window;
        support::deleteAllWindows();
        m_seams.reset();
    }

    void layout();
    void firstFrameIsTheWholeFirstQuestion();
    void drawsNothingUnseen();
    void laterPagesBuiltWhenNeeded();
    void stateTable();
    void results_data();
    void results();
    void choicesKeptAcrossBack();
    void coveredPagesOutOfReach();
    void links_data();
    void links();
    void disabledMenuItem();
    void aboutBox_data();
    void aboutBox();
    void aboutBoxLinks();
    void closingStep_data();
    void closingStep();
    void accessibleNames();
    void onlyThePictureInFrontIsDecoded();
};

void tst_frmMain::layout()
{
    QCOMPARE(window().windowTitle(), QStringLiteral("Vela Nestpose v1.0"));
    // Only the client area is pinned; window frame sizes vary by platform.
    QCOMPARE(window().centralWidget()->size(), QSize(601, 438));
    QCOMPARE(window().frameGeometry().center(), window().screen()->availableGeometry().center());
    QCOMPARE(window().minimumSize(), window().maximumSize());
    QVERIFY(!(window().windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));

    // The Exit button lies wholly below the client area.
    QVERIFY(control<QPushButton>(u"cmdExit"_s)->geometry().top() >=
            window().centralWidget()->height());

    // Every fixed-size text fits its box.
    for (QLabel *label : window().findChildren<QLabel *>()) {
        // Labels with no text have nothing to measure.
        if (label->text().isEmpty())
            continue;
        // Wrapping labels are judged by the height their text needs at the current width;
        // single-line labels by the pixel width of their text.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        else
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
    // So does every interpretation, in its wrapping box.
    QLabel *description = control<QLabel>(u"lblCoupleSPositionDesc"_s);
    // Reuses the one description label for every catalogue entry, since the result page shows any
    // of them in that box; the changed text is thrown away with the window in cleanup.
    for (const auto &position : quiz::PositionCatalogue) {
        description->setText(QString::fromUtf8(position.interpretation));
        QVERIFY2(description->heightForWidth(description->width()) <= description->height(),
                 qPrintable(QString::fromUtf8(position.name)));
    }
    for (QAbstractButton *button : window().findChildren<QAbstractButton *>()) {
        QVERIFY2(button->sizeHint().width() <= button->width() + 4,
                 qPrintable(button->objectName()));
    }
    // The pattern picks only the question frames by their name prefix.
    for (QGroupBox *frame : window().findChildren<QGroupBox *>(QRegularExpression(u"^fraQ_"_s))) {
        QVERIFY2(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) <
                     frame->width() - 16,
                 qPrintable(frame->title()));
    }

    // Menu captions are compared with their ampersand mnemonics, as QAction::text() returns them.
    const QStringList bar{QStringLiteral("&File"), QStringLiteral("&Help"),
                          QStringLiteral("&Donate"), QStringLiteral("Make Money &Online")};
    QStringList captions;
    for (QAction *action : window().menuBar()->actions())
        captions << action->text();
    QCOMPARE(captions, bar);
    QStringList help;
    for (QAction *action : control<QMenu>(u"mnuHelp"_s)->actions())
        help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(help, (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                                QStringLiteral("-"), QStringLiteral("&Check for Software Update"),
                                QStringLiteral("-"), QStringLiteral("&About Software")}));
}

void tst_frmMain::firstFrameIsTheWholeFirstQuestion()
{
    // The window made by init has already been drawn and built its later pages, so a fresh one is
    // needed to capture the very first frame.
    delete m_window;
    m_window = new frmMain;
    m_window->show();
    // Active at once, as a new window on the desktop soon is: Next shows the focus. Only
    // this call makes it active without the event loop (activateWindow() asks the platform,
    // whose answer comes through the event loop); Qt 6.5 deprecates it for that reason.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(m_window);
    QT_WARNING_POP
    // What the window draws before the event loop has run once: the first question, complete.
    const QImage firstFrame = m_window->grab().toImage();
    // Waits for the event loop to build the later pages, then requires every question frame and
    // answer button to exist before comparing the frames.
    QTRY_VERIFY(m_window->findChild<QGroupBox *>(u"fraResult"_s));
    for (int q = 0; q < quiz::QuestionCount; ++q)
        QVERIFY(m_window->findChild<QGroupBox *>(u"fraQ_%1"_s.arg(q)));
    for (int a = 0; a < quiz::AnswerCount; ++a)
        QVERIFY(m_window->findChild<QRadioButton *>(u"optQ_%1"_s.arg(a)));
    // A matching image shows that building the covered pages changed nothing visible.
    QCOMPARE(m_window->grab().toImage(), firstFrame);
}

void tst_frmMain::drawsNothingUnseen()
{
    // The init window is deleted before the counter starts, so only the fresh window's paints are
    // counted.
    delete m_window;
    PaintCounter counter;
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The pages built underneath the first question, once it is drawn, add nothing to draw.
    QTRY_VERIFY(m_window->findChild<QGroupBox *>(u"fraResult"_s));
    // Guards against a filter that saw nothing, which would let the per-widget check below pass
    // trivially.
    QVERIFY(!counter.drawn.isEmpty());
    for (auto it = counter.drawn.cbegin(); it != counter.drawn.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(u"%1 drawn %2 times"_s.arg(it.key()).arg(it.value())));

    // The pointer crossing the option buttons changes nothing on them, so draws nothing.
    counter.drawn.clear();
    // Options 0 to 3 are the answers reached on the question in front when the window opens.
    for (int a = 0; a < 4; ++a)
        QTest::mouseMove(option(a));
    // Moving onto Label1 takes the pointer off the last option, so leaving a button is tested as
    // well as entering one.
    QTest::mouseMove(control<QWidget>(u"Label1"_s));
    // Flushes any update the hover would have queued before the count is read.
    QApplication::processEvents();
    QVERIFY2(counter.drawn.isEmpty(), qPrintable(counter.drawn.keys().join(u", ")));
}

void tst_frmMain::laterPagesBuiltWhenNeeded()
{
    // Next, pressed before the window had a chance to build the later pages, still works.
    delete m_window;
    m_window = new frmMain;
    m_window->show();
    // click() is synchronous and no event loop has run, so the later pages do not exist yet; Next
    // must build what it needs itself.
    control<QPushButton>(u"cmdNext"_s)->click();
    QCOMPARE(questionInFront(), 1);
    QCOMPARE(control<QStackedWidget>(u"questionStack"_s)->currentWidget(), question(1));
    // The second question still shows its first answer checked by default, though its page was
    // built on demand.
    QVERIFY(option(4)->isChecked());

    // The result, asked for before any page was built, is the one of the initial answers.
    delete m_window;
    // Never shown, so nothing has been built; ComputePosition must still read the initial answers,
    // giving the same name stateTable and accessibleNames expect for them.
    m_window = new frmMain;
    window().ComputePosition();
    QCOMPARE(control<QLabel>(u"lblSName"_s)->text(), QStringLiteral("Fireman's Carry"));
}

void tst_frmMain::stateTable()
{
    QCOMPARE(window().questionIndex(), 0);
    QCOMPARE(questionInFront(), 0);
    QCOMPARE(control<QPushButton>(u"cmdNext"_s)->text(), NextCaption);
    QVERIFY(control<QPushButton>(u"cmdNext"_s)->hasFocus());
    for (int q = 0; q < quiz::QuestionCount; ++q)
        QVERIFY(option(quiz::questions()[std::size_t(q)].firstAnswer)->isChecked());

    // k is the one-based number of the question brought in front by each Next, so question(k - 1)
    // must show and the one before must be hidden.
    for (int k = 2; k <= 12; ++k) {
        pressNext();
        QVERIFY(!resultInFront());
        QCOMPARE(questionInFront(), k - 1);
        QCOMPARE(window().questionIndex(), k - 1);
        QCOMPARE(control<QPushButton>(u"cmdNext"_s)->text(), k == 12 ? ResultCaption : NextCaption);
        QVERIFY(question(k - 1)->isVisible());
        QVERIFY(!question(k - 2)->isVisible());
    }

    // Next on the last question shows the result, resets questionIndex to 0 and moves focus to
    // Back.
    pressNext();
    QVERIFY(resultInFront());
    QCOMPARE(window().questionIndex(), 0);
    QCOMPARE(control<QPushButton>(u"cmdNext"_s)->text(), ResultCaption);
    QVERIFY(control<QPushButton>(u"cmdBack"_s)->hasFocus());
    QCOMPARE(control<QLabel>(u"lblSName"_s)->text(), QStringLiteral("Fireman's Carry"));

    // Back returns to the first question, not the last one.
    QTest::mouseClick(control<QPushButton>(u"cmdBack"_s), Qt::LeftButton);
    QVERIFY(!resultInFront());
    QCOMPARE(questionInFront(), 0);
    QCOMPARE(window().questionIndex(), 0);
    QCOMPARE(control<QPushButton>(u"cmdNext"_s)->text(), NextCaption);
    QVERIFY(control<QPushButton>(u"cmdNext"_s)->hasFocus());
}

void tst_frmMain::results_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("position");

    // An empty list keeps every question's first answer; position is an index into
    // quiz::PositionCatalogue.
    QTest::newRow("initial answers") << QList<int>{} << 4;
    QTest::newRow("lowest weights")
        << QList<int>{3, 4, 8, 15, 18, 21, 24, 29, 35, 38, 42, 45} << 12;
    QTest::newRow("highest weights")
        << QList<int>{0, 7, 11, 14, 17, 23, 27, 31, 33, 39, 43, 44} << 7;
    QTest::newRow("group 1 at 9") << QList<int>{11} << 11;
    QTest::newRow("question 12 no") << QList<int>{45} << 15;
    QTest::newRow("bird in hand") << QList<int>{11, 33, 45} << 0;
}

void tst_frmMain::results()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, position);

    answerQuiz(answers);
    const auto &row = quiz::PositionCatalogue[std::size_t(position)];
    QCOMPARE(control<QLabel>(u"lblSName"_s)->text(), QString::fromUtf8(row.name));
    QCOMPARE(control<QLabel>(u"lblCoupleSPositionDesc"_s)->text(),
             QString::fromUtf8(row.interpretation));
    QCOMPARE(control<PicturePane>(u"picSPosition"_s)->positionIndex(), position);
    QVERIFY(!control<PicturePane>(u"picSPosition"_s)->pixmap().isNull());
    // The pixmap's size is taken device-independently, so screen scaling does not affect the
    // comparison.
    QCOMPARE(control<PicturePane>(u"picSPosition"_s)->pixmap().deviceIndependentSize().toSize(),
             pictures::PictureSize);
    // The name label fits its text and keeps its left edge.
    QCOMPARE(control<QLabel>(u"lblSName"_s)->x(), 147);
    // The name label may grow to the right to fit longer names, but its x position stays fixed.
    QVERIFY(control<QLabel>(u"lblSName"_s)->width() >=
            control<QLabel>(u"lblSName"_s)
                ->fontMetrics()
                .horizontalAdvance(QString::fromUtf8(row.name)));
}

void tst_frmMain::choicesKeptAcrossBack()
{
    // One answer per question, so every question's choice is changed from its default.
    const QList<int> answers{1, 6, 9, 13, 19, 22, 25, 30, 34, 37, 41, 45};
    answerQuiz(answers);
    const QString first = control<QLabel>(u"lblSName"_s)->text();
    QTest::mouseClick(control<QPushButton>(u"cmdBack"_s), Qt::LeftButton);

    for (int a : answers)
        QVERIFY(option(a)->isChecked());
    // Each question's buttons sit in their own frame, so exactly one button per frame stays
    // checked.
    for (int q = 0; q < quiz::QuestionCount; ++q) {
        int checked = 0;
        for (QRadioButton *option : question(q)->findChildren<QRadioButton *>())
            checked += option->isChecked();
        QCOMPARE(checked, 1);
    }

    // Walking the quiz again without clicking must reach the same result from the kept choices.
    answerQuiz({});
    QCOMPARE(control<QLabel>(u"lblSName"_s)->text(), first);
}

// Only the page in front, and on the quiz page only the question in front, takes the focus.
void tst_frmMain::coveredPagesOutOfReach()
{
    // Tabs a fixed 80 times from whatever has focus and collects the set of widgets reached, so
    // the tests check where focus can go, not its order.
    auto focusChain = [this] {
        QSet<QWidget *> reached;
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        return reached;
    };

    pressNext(); // question 2 in front
    for (QWidget *w : focusChain()) {
        QVERIFY2(w == control<QPushButton>(u"cmdNext"_s) || w->parentWidget() == question(1),
                 qPrintable(w->objectName()));
    }
    // Arrow keys move the answer only within the question in front.
    option(4)->setFocus();
    // Down moves the choice to the next answer of the same question, while question 1's choice,
    // option 0, stays checked.
    QTest::keyClick(option(4), Qt::Key_Down);
    QVERIFY(option(5)->isChecked());
    QVERIFY(option(0)->isChecked());

    // From the second question, ten presses reach the last question and the eleventh shows the
    // result.
    for (int i = 0; i < 11; ++i)
        pressNext();
    QVERIFY(resultInFront());
    for (QWidget *w : focusChain())
        QVERIFY2(w->parentWidget() == control<QGroupBox>(u"fraResult"_s),
                 qPrintable(w->objectName()));

    // Enter on the result page goes back; it never advances the quiz underneath.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(u"cmdBack"_s));
    // Back has focus on the result page, so Enter activates it rather than the Next button on the
    // page beneath.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window().questionIndex(), 0);
    QVERIFY(!resultInFront());
    QCOMPARE(questionInFront(), 0);
    // Back on the quiz page, Enter and Space press Next.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(u"cmdNext"_s));
    QTest::keyClick(control<QPushButton>(u"cmdNext"_s), Qt::Key_Return);
    QCOMPARE(questionInFront(), 1);
    QTest::keyClick(control<QPushButton>(u"cmdNext"_s), Qt::Key_Space);
    QCOMPARE(questionInFront(), 2);
}

void tst_frmMain::links_data()
{
    // The control column names either a QAction or a ClickableLabel; links() tells which by
    // looking for an action first.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("url");

    QTest::newRow("online help") << "mnuOnline" << support::OnlineHelp;
    QTest::newRow("visit us") << "mnuVisit" << support::ForumHome;
    QTest::newRow("update") << "mnuUpdate" << support::DownloadPage;
    QTest::newRow("donate") << "mnuDonate" << support::DonatePage;
    QTest::newRow("forum line") << "Label61" << support::ForumHome;
    QTest::newRow("co-brand") << "lblCobrand" << support::CoBrandPage;
    QTest::newRow("full brand") << "lblFullBrand" << support::FullBrandPage;
    QTest::newRow("result heading") << "Label2" << support::FullBrandPage;
}

void tst_frmMain::links()
{
    QFETCH(QString, control);
    QFETCH(QString, url);

    if (auto *action = window().findChild<QAction *>(control)) {
        // Through the menu bar, as a user clicks it.
        QMenuBar *bar = window().menuBar();
        // Two clicks show that each activation opens the URL again: the recorded list grows by one
        // entry per click.
        for (int click = 1; click <= 2; ++click) {
            // Top-level bar items such as Donate are clicked on the bar itself; the others are
            // reached by opening the Help menu first.
            if (bar->actions().contains(action)) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
            } else {
                QMenu *menu = this->control<QMenu>(u"mnuHelp"_s);
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->actionGeometry(menu->menuAction()).center());
                QTRY_VERIFY(menu->isVisible());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                QTRY_VERIFY(!menu->isVisible());
            }
            QCOMPARE(opened(), QStringList(click, url));
        }
        return;
    }
    auto *label = window().findChild<ClickableLabel *>(control);
    QVERIFY(label);
    // Label2 is on the result page, so the quiz is answered first to bring that page to the front.
    if (label == this->control<ClickableLabel>(u"Label2"_s))
        answerQuiz({});
    // Raised so that no sibling lying over it takes the click.
    label->raise();
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(opened(), QStringList(click, url));
    }
    // Label2 opens its link but keeps the arrow cursor; every other link label shows a pointing
    // hand.
    QCOMPARE(label->cursor().shape(), label == this->control<ClickableLabel>(u"Label2"_s)
                                          ? Qt::ArrowCursor
                                          : Qt::PointingHandCursor);
}

void tst_frmMain::disabledMenuItem()
{
    QVERIFY(control<QAction>(u"mnumakemoney"_s)->isVisible());
    QVERIFY(!control<QAction>(u"mnumakemoney"_s)->isEnabled());
    QMenuBar *bar = window().menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(control<QAction>(u"mnumakemoney"_s)).center());
    // Alt+O is the mnemonic from the disabled item's caption, so neither a click nor the key may
    // open anything.
    QTest::keyClick(&window(), Qt::Key_O, Qt::AltModifier);
    QVERIFY(m_seams->opened.isEmpty());
}

void tst_frmMain::aboutBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Key and modifiers are stored as ints; a key of 0 means closing through the window system
    // instead.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
    QTest::newRow("close button") << 0 << 0;
}

void tst_frmMain::aboutBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // Opening twice shows that the box comes back centred, focused and with its default button
    // after being moved and dismissed.
    for (int opening = 0; opening < 2; ++opening) {
        bool checked = false;
        // checked is captured by reference; this is safe because the check runs inside trigger()
        // while the modal box waits, before this loop iteration ends.
        onNextModal([&](QWidget *box) {
            QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Vela Nestpose v1.0"));
            QCOMPARE(box->size(), QSize(455, 258));
            QCOMPARE(box->frameGeometry().center(), box->screen()->availableGeometry().center());
            auto *ok = box->findChild<QPushButton *>(QStringLiteral("cmdOK"));
            QCOMPARE(box->focusWidget(), ok);
            QVERIFY(ok->isDefault());
            // The quiz window takes no input meanwhile.
            QVERIFY(QApplication::activeModalWidget() == box);
            box->move(box->pos() + QPoint(40, 30)); // a moved box comes back centred next time
            checked = true;
            if (key)
                QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            else
                box->windowHandle()->close();
        });
        // Returns only once the box is dismissed; checked then proves the check really ran.
        control<QAction>(u"mnuAbout"_s)->trigger();
        QVERIFY(checked);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }
    // No way of dismissing the box opens a URL.
    QVERIFY(m_seams->opened.isEmpty());
}

void tst_frmMain::aboutBoxLinks()
{
    // Built directly instead of through the menu, so it is not modal and the clicks run from the
    // test itself.
    frmAbout box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.lblHomePage, Qt::LeftButton);
    QTest::mouseClick(box.lblCobrand, Qt::LeftButton);
    // The About box's lblCobrand opens the full-brand page, not the co-brand page that the main
    // window's lblCobrand opens.
    QCOMPARE(opened(), (QStringList{support::ForumHome, support::FullBrandPage}));
    QVERIFY(box.isVisible());
    QCOMPARE(box.lblHomePage->text(), QStringLiteral("Click here to visit ") + support::ForumHome);
    QCOMPARE(box.lblHomePage->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(box.lblCobrand->cursor().shape(), Qt::PointingHandCursor);
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
}

void tst_frmMain::closingStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File, Exit") << QStringLiteral("menu");
    QTest::newRow("Alt+X") << QStringLiteral("alt+x");
    QTest::newRow("close button") << QStringLiteral("close button");
}

// Every way of closing the quiz window runs its closing step: the farewell screen takes over.
void tst_frmMain::closingStep()
{
    QFETCH(QString, how);

    // The File menu's object name is "nuFile".
    if (how == QStringLiteral("menu")) {
        QMenuBar *bar = window().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(control<QMenu>(u"nuFile"_s)->menuAction()).center());
        QTRY_VERIFY(control<QMenu>(u"nuFile"_s)->isVisible());
        QTest::mouseClick(
            control<QMenu>(u"nuFile"_s), Qt::LeftButton, {},
            control<QMenu>(u"nuFile"_s)->actionGeometry(control<QAction>(u"mnuExit"_s)).center());
    } else if (how == QStringLiteral("alt+x")) {
        QTest::keyClick(&window(), Qt::Key_X, Qt::AltModifier);
    } else {
        // Closing through the window handle goes the same way as the title bar's close button.
        window().windowHandle()->close();
    }

    // The window deletes itself after closing, which turns the QPointer null.
    QTRY_VERIFY(m_window.isNull());
    QWidget *farewell = support::topLevelWindow(u"frmNagScreen2"_s);
    QVERIFY(farewell);
    QVERIFY(farewell->isVisible());
    // None of these ways adds anything to the fixture's ends list.
    QVERIFY(m_seams->ends.isEmpty());
}

void tst_frmMain::accessibleNames()
{
    QCOMPARE(accessibleName(control<QPushButton>(u"cmdNext"_s)), NextCaption);
    QCOMPARE(accessibleName(option(0)), quiz::answerText(0));
    QCOMPARE(accessibleName(control<QLabel>(u"Label1"_s)), control<QLabel>(u"Label1"_s)->text());
    QCOMPARE(accessibleName(control<ClickableLabel>(u"Label61"_s)),
             control<ClickableLabel>(u"Label61"_s)->text());
    QCOMPARE(accessibleName(question(0)), quiz::questionText(0));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(window().menuBar());
    QStringList menuNames;
    for (int i = 0; i < bar->childCount(); ++i)
        menuNames << bar->child(i)->text(QAccessible::Name);
    // Accessible menu names drop the ampersand mnemonics that the action texts carry in layout().
    QCOMPARE(menuNames,
             (QStringList{QStringLiteral("File"), QStringLiteral("Help"), QStringLiteral("Donate"),
                          QStringLiteral("Make Money Online")}));

    answerQuiz({});
    // On the result page the picture pane is named after the position it shows.
    QCOMPARE(accessibleName(control<PicturePane>(u"picSPosition"_s)),
             QStringLiteral("Fireman's Carry"));
    QCOMPARE(accessibleName(control<QPushButton>(u"cmdBack"_s)), QStringLiteral("Back"));
    QCOMPARE(accessibleName(control<QLabel>(u"lblSName"_s)), QStringLiteral("Fireman's Carry"));
}

void tst_frmMain::onlyThePictureInFrontIsDecoded()
{
    // The pane exists before the result is shown, but its picture is decoded only once the result
    // page comes to the front.
    QVERIFY(!control<PicturePane>(u"picSPosition"_s)->isDecoded());
    answerQuiz({});
    QVERIFY(control<PicturePane>(u"picSPosition"_s)->isDecoded());
}

// Creates the QApplication and runs each private slot as a test, with init() before it and
// cleanup() after it.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
