/*
 * Drives the farewell screen as a user would. showScreen brings it up through
 * forms::showFarewellScreen, finds it as the top-level widget frmNagScreen2 and waits until it is
 * active. Controls are then reached by object name, and the five text boxes through their
 * PromptedField. A SeamFixture made afresh around each case supplies the random draw and records
 * the messages shown, the URLs opened and the exit statuses. The cases cover placement,
 * accessibility, the support messages, prompts cleared and restored as the focus moves, refused
 * spaces, focus order, keys and the request the boxes produce.
 */
#include "Controls.h"
#include "FormData.h"
#include "Pages.h"
#include "SeamFixture.h"
#include "forms/frmNagScreen2.h"
#include "seams/Seams.h"
#include "shutdown/Shutdown.h"
#include "widgets/PromptedField.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Shown once for each space typed, not pasted, into either address box.
const QString SpaceMessage = QStringLiteral("Email Address Cannot Contain Space");

// What the user puts into one box: select everything in it, then paste the value.
struct Entry
{
    QString box;
    QString value;
};
using Entries = QList<Entry>;

} // namespace

Q_DECLARE_METATYPE(Entries)

class tst_Farewell : public QObject
{
    Q_OBJECT

    QPointer<QWidget> m_window;
    std::unique_ptr<SeamFixture> m_seams;
    // The texts of the messages shown, each marked when its box is of the wrong kind.
    QStringList messages() const
    {
        QStringList texts;
        for (const seams::Message &message : m_seams->messages) {
            // Only a critical message with a lone Ok button keeps its bare text. Expected lists
            // can then hold plain texts, and any other kind fails the comparison with the marker
            // in front.
            const bool critical = message.icon == seams::MessageIcon::Critical &&
                                  message.buttons == seams::MessageButtons::Ok;
            texts << (critical ? QString() : u"(wrong kind of box) "_s) + message.text;
        }
        return texts;
    }

    // Looks the named control up under the current window; T defaults to QWidget.
    template <typename T = QWidget> T *control(const QString &name) const
    {
        return support::control<T>(m_window, name);
    }
    PromptedField *field(const QString &name) const { return PromptedField::of(control(name)); }

    // Shows the screen the way the quiz window's closing step does.
    void showScreen()
    {
        forms::showFarewellScreen();
        m_window = support::topLevelWindow(u"frmNagScreen2"_s);
        QVERIFY(m_window);
        // Waiting until the window is active lets the focus set by later helpers land in it.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    // Moves the focus the way a click or the Tab key would, and lets it arrive.
    static void focus(QWidget *widget)
    {
        // Tab as the reason makes the box react as on a real focus change. A failing QCOMPARE here
        // returns only from this helper; the failure is recorded, but the test function goes on.
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), widget);
    }
    static void replaceText(QWidget *box, const QString &value)
    {
        // Select-all then insert replaces the whole text in one edit without key events, so the
        // check that refuses typed spaces does not run.
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            line->selectAll();
            line->insert(value);
        } else if (auto *multiLine = qobject_cast<QPlainTextEdit *>(box)) {
            multiLine->selectAll();
            multiLine->insertPlainText(value);
        }
    }
    QStringList fieldTexts() const
    {
        // The order is name, own address, message, friend's name, friend's address, the same as
        // taf1 to taf5.
        QStringList texts;
        for (const char *name :
             {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"})
            texts << field(QString::fromLatin1(name))->text();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set once for the whole run, so that shownCentredOnTop can check the screen shows the
        // application's icon.
        QApplication::setWindowIcon(QIcon(u":/icon/nestpose-32.png"_s));
        QVERIFY(!QApplication::windowIcon().isNull());
    }
    void init() { m_seams = std::make_unique<SeamFixture>(); }
    void cleanup()
    {
        // Deleting through a null QPointer does nothing, so a window that is already destroyed is
        // skipped.
        delete m_window;
        m_seams.reset();
    }

    void shownCentredOnTop();
    void everyControlHasAnAccessibleName();
    void supportMessage_data();
    void supportMessage();
    void textsFitTheirBoxes();
    void forumButtonOpensOnceAndStaysUnticked_data();
    void forumButtonOpensOnceAndStaysUnticked();
    void catalogueLink();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void tabOrder();
    void promptedField_data();
    void promptedField();
    void contextMenuPasteIntoEmptiedBox();
    void typedSpaceWithRealMessageBox();
    void submission_data();
    void submission();
    void accessKeyTakesTheFocusFirst_data();
    void accessKeyTakesTheFocusFirst();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void announcedAsAWindow();
    void megabytePastedIntoEveryBox();
};

void tst_Farewell::shownCentredOnTop()
{
    showScreen();
    QWidget &window = *m_window;
    QVERIFY(window.isWindow());
    QVERIFY(!window.parentWidget());
    QCOMPARE(window.windowTitle(), QStringLiteral("Vela Nestpose v1.0"));
    QCOMPARE(window.size(), QSize(741, 315));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Equal cache keys mean the same icon, not just a similar picture.
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(!control<QLabel>(u"Picture1"_s)->pixmap().isNull());

    const QPoint centre = window.screen()->availableGeometry().center();
    // The frame's centre may lie up to 2 pixels, horizontally plus vertically, from the centre of
    // the available area, which allows for halving odd sizes.
    QVERIFY2((window.frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2")
                            .arg(window.frameGeometry().center().x())
                            .arg(window.frameGeometry().center().y())));

    // Showing it again brings back the same window, without a second load.
    seams::setRandomSource([] { return 0.99; });
    // A second load would draw again with 0.99 and could change Label2. An unchanged text and a
    // single top-level window therefore show that the first window was reused.
    const QString message = control<QLabel>(QStringLiteral("Label2"))->text();
    forms::showFarewellScreen();
    QCOMPARE(support::topLevelWindows(u"frmNagScreen2"_s), QList<QWidget *>{m_window.data()});
    QVERIFY(m_window->isVisible());
    QCOMPARE(control<QLabel>(QStringLiteral("Label2"))->text(), message);
}

void tst_Farewell::everyControlHasAnAccessibleName()
{
    showScreen();
    for (const char *name : {"Picture1", "Label1", "Label2", "Check1", "cmdClose", "Frame2",
                             "txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage",
                             "cmdSubmit", "Frame6", "Label3", "lblGoToHome"}) {
        QAccessibleInterface *iface =
            QAccessible::queryAccessibleInterface(control(QString::fromLatin1(name)));
        // A control with no interface, or with an empty name, fails and is named in the report.
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(control(u"Picture1"_s))->text(QAccessible::Name),
             u"Vela Nestpose"_s);
}

void tst_Farewell::supportMessage_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("message");

    const QString forum = QStringLiteral(NESTPOSE_FORUM_HOST);
    const QString first =
        QStringLiteral("Orivane Softwares, such as this can be created and maintained only with "
                       "your support. The best way to support Orivane is to visit ") +
        forum +
        QStringLiteral(" regularly and take part in the discussions and other activities on "
                       "the board.");
    const QString second =
        QStringLiteral("Visit ") + forum + QStringLiteral(" regularly. Support ") + forum +
        QStringLiteral(" by taking part in the discussions and other activities. These "
                       "softwares cannot be supported and maintained, without you regularly "
                       "visiting ") +
        forum;
    const QString third =
        forum +
        QStringLiteral(" is a FREE online discussion forum for all things mystic. To help ") +
        forum + QStringLiteral(" develop and maintain this software visit Orivane regularly.");
    const QString fourth =
        forum + QStringLiteral(" needs your help. All you need to do is visit ") + forum +
        QStringLiteral(" regularly and take part in the various discussions and activites to "
                       "help us maintain and develop more Orivane Softwares.");

    // Each quarter of the range picks one message: 0.2499 still gives the first, 0.25 the second,
    // 0.7499 the third and 0.75 the fourth.
    QTest::newRow("0.0") << 0.0 << first;
    QTest::newRow("0.2499") << 0.2499 << first;
    QTest::newRow("0.25") << 0.25 << second;
    QTest::newRow("0.26") << 0.26 << second;
    QTest::newRow("0.5") << 0.5 << third;
    QTest::newRow("0.7499") << 0.7499 << third;
    QTest::newRow("0.75") << 0.75 << fourth;
    QTest::newRow("0.99") << 0.99 << fourth;
}

// Loading draws one number and shows the message of its quarter.
void tst_Farewell::supportMessage()
{
    QFETCH(double, random);
    QFETCH(QString, message);

    // Counts the calls to the random source; one load must draw exactly once.
    int draws = 0;
    seams::setRandomSource([&draws, random] {
        ++draws;
        return random;
    });
    showScreen();
    auto *label = control<QLabel>(QStringLiteral("Label2"));
    QCOMPARE(label->text(), message);
    QCOMPARE(draws, 1);
    // The label is at least as tall as its text needs when wrapped at its current width.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

// No text is cut off by its box. Each support message is checked where it is drawn.
void tst_Farewell::textsFitTheirBoxes()
{
    seams::setRandomSource([] { return 0.3; }); // the longest message
    showScreen();
    const auto fitsWrapped = [](QLabel *label) {
        return label->heightForWidth(label->width()) <= label->height();
    };
    for (const char *name : {"Label2", "Label3"})
        QVERIFY2(fitsWrapped(control<QLabel>(QString::fromLatin1(name))), name);

    for (const char *name : {"Check1", "cmdClose", "cmdSubmit"}) {
        auto *button = control<QPushButton>(QString::fromLatin1(name));
        // The ampersand marks the access key and is not drawn, so it is removed before measuring.
        // The text must be strictly narrower than the button.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) <
                     button->width(),
                 name);
    }
    // Labels sized to their text stay inside their containers.
    for (const char *name : {"Label1", "lblGoToHome"}) {
        auto *label = control<QLabel>(QString::fromLatin1(name));
        // A label this size is exactly as large as its text, so the check against its parent's
        // rectangle covers the whole text.
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), name);
    }
    for (const char *name : {"Frame2", "Frame6"}) {
        auto *frame = control<QGroupBox>(QString::fromLatin1(name));
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width(), name);
    }
}

void tst_Farewell::forumButtonOpensOnceAndStaysUnticked_data()
{
    QTest::addColumn<int>("way");
    // The ways of pressing: 0 by mouse, 1 by Space with the focus, 2 by a programmatic toggle.
    QTest::newRow("mouse") << 0;
    QTest::newRow("space bar") << 1;
    QTest::newRow("toggled from outside, as assistive tools do") << 2;
}

void tst_Farewell::forumButtonOpensOnceAndStaysUnticked()
{
    QFETCH(int, way);
    showScreen();
    auto *check = control<QPushButton>(QStringLiteral("Check1"));
    QVERIFY(check->isCheckable());
    QCOMPARE(check->text(), QStringLiteral("Click Here To Visit " NESTPOSE_FORUM_HOST " Now"));
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);

    // Two presses in a row. Each opens the forum once more and leaves the button unticked, so the
    // second press opens it again rather than unticking.
    for (int press = 1; press <= 2; ++press) {
        if (way == 0) {
            QTest::mouseClick(check, Qt::LeftButton);
        } else if (way == 1) {
            focus(check);
            QTest::keyClick(check, Qt::Key_Space);
        } else {
            check->toggle();
        }
        QVERIFY(!check->isChecked());
        QCOMPARE(m_seams->opened.size(), press);
        QCOMPARE(m_seams->opened.last(), QUrl(support::ForumHome));
    }
}

void tst_Farewell::catalogueLink()
{
    showScreen();
    auto *link = control<QLabel>(QStringLiteral("lblGoToHome"));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    // Neither a right click nor a left press released five pixels past the right edge opens
    // anything. Only a full left click inside the label opens the catalogue, and the screen stays
    // open afterwards.
    QTest::mouseClick(link, Qt::RightButton);
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 2));
    QVERIFY(m_seams->opened.isEmpty());

    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_seams->opened, QList<QUrl>{QUrl(support::SoftwareCatalogue)});
    QVERIFY(m_window && m_window->isVisible());
}

void tst_Farewell::closingEndsTheProgram_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Exit button") << 0;
    QTest::newRow("Alt+X") << 1;
    QTest::newRow("window's close button") << 2;
}

// However the screen is closed, the program ends with status 0, without a question, and
// whatever was typed into the form.
void tst_Farewell::closingEndsTheProgram()
{
    QFETCH(int, way);
    // A reference to the fixture's list, so it shows statuses recorded after this point.
    const QList<int> &statuses = m_seams->ends;
    showScreen();
    auto *name = control(u"txtName"_s);
    focus(name);
    // Text left in a box must not lead to a question before the program ends.
    QTest::keyClicks(name, u"Ann"_s);

    // Alt+X goes to whichever widget has the focus, here the name box, so the access key must work
    // from inside a text box. The last way closes the window as its title-bar button would.
    if (way == 0)
        QTest::mouseClick(control(u"cmdClose"_s), Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    else
        m_window->windowHandle()->close();

    // A mnemonic clicks its button after a short, visible press.
    QTRY_COMPARE(statuses, QList<int>{0});
    // The window may already be destroyed, which the QPointer shows as null, or merely hidden.
    QVERIFY(!m_window || !m_window->isVisible());
    QVERIFY(m_seams->messages.isEmpty());
    QVERIFY(m_seams->opened.isEmpty());
}

// The Tab key walks the controls in the order of their tab indexes, including the
// message box that lies out of sight below its frame.
void tst_Farewell::tabOrder()
{
    showScreen();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdClose"));
    QStringList visited;
    // Eight presses come back to the Exit button, so the cycle has exactly eight stops, and it
    // does not follow the on-screen layout.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({QStringLiteral("Check1"), QStringLiteral("txtName"),
                          QStringLiteral("cmdSubmit"), QStringLiteral("txtEmail"),
                          QStringLiteral("txtFriendEmail"), QStringLiteral("txtFriendName"),
                          QStringLiteral("txtMessage"), QStringLiteral("cmdClose")}));

    auto *message = control(QStringLiteral("txtMessage"));
    // The message box lies wholly outside its frame's rectangle, yet it is still a stop in the
    // cycle.
    QVERIFY(!message->parentWidget()->rect().intersects(message->geometry()));
}

void tst_Farewell::promptedField_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before"); // null: untouched
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("entered"); // the text once the focus has arrived
    QTest::addColumn<QString>("left");    // the text once the focus has gone again
    // How many space messages the typing should cause.
    QTest::addColumn<int>("refusals");

    const QString name = QStringLiteral("txtName");
    const QString email = QStringLiteral("txtEmail");
    const QString friendName = QStringLiteral("txtFriendName");
    const QString friendEmail = QStringLiteral("txtFriendEmail");
    const QString message = QStringLiteral("txtMessage");
    const QString none;

    // An untouched box shows its prompt. Entering clears it, and leaving the box empty brings the
    // prompt back.
    QTest::newRow("prompt cleared on entering")
        << name << none << none << none << u""_s << u"Your Name"_s << 0;
    // The prompt is recognised after trimming spaces only, and in its exact letter case. A leading
    // tab keeps the text from being taken as the prompt.
    QTest::newRow("prompt within spaces cleared")
        << name << u" Your Name  "_s << none << none << u""_s << u"Your Name"_s << 0;
    QTest::newRow("prompt in other letter case kept")
        << name << u"your name"_s << none << none << u"your name"_s << u"your name"_s << 0;
    QTest::newRow("prompt after a tab kept") << friendName << u"\tFriend's Name"_s << none << none
                                             << u"\tFriend's Name"_s << u"\tFriend's Name"_s << 0;
    // Text of spaces only counts as empty on leaving, so the prompt returns.
    QTest::newRow("spaces only: prompt back on leaving")
        << friendName << none << u"   "_s << none << u""_s << u"Friend's Name"_s << 0;
    // The box keeps spaces typed around a value.
    QTest::newRow("typed value keeps its spaces")
        << name << none << u"  Ann Lee "_s << none << u""_s << u"  Ann Lee "_s << 0;
    QTest::newRow("typed prompt stays")
        << friendName << none << u"Friend's Name"_s << none << u""_s << u"Friend's Name"_s << 0;
    QTest::newRow("space refused in own address")
        << email << none << u"ann @x .y"_s << none << u""_s << u"ann@x.y"_s << 2;
    // The friend's box refuses spaces too. Refused, it stays empty, so leaving it brings the
    // prompt back.
    QTest::newRow("space refused in friend's address, empty box")
        << friendEmail << none << u" "_s << none << u""_s << u"Friend's Email Address"_s << 1;
    // Text inserted without key events is not checked, so its spaces stay.
    QTest::newRow("pasted spaces kept in an address")
        << email << none << none << u" a b@c.d "_s << u""_s << u" a b@c.d "_s << 0;
    // Entering the message box does not clear its prompt, which ends in CR LF.
    QTest::newRow("untouched message keeps its line break")
        << message << none << none << none << u"Your Message\r\n"_s << u"Your Message\r\n"_s << 0;
    // The paste lands before the kept prompt, and the box gives every line end back as CR LF. So
    // "Hi\nthere\n" reads "Hi\r\nthere\r\n", followed by the prompt.
    QTest::newRow("message lines end in CR LF")
        << message << none << none << u"Hi\nthere\n"_s << u"Your Message\r\n"_s
        << u"Hi\r\nthere\r\nYour Message\r\n"_s << 0;
}

void tst_Farewell::promptedField()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, entered);
    QFETCH(QString, left);
    QFETCH(int, refusals);

    showScreen();
    QWidget *widget = control(box);
    PromptedField *prompted = field(box);
    QVERIFY(prompted);
    // A null value leaves the box as the screen showed it.
    if (!before.isNull())
        prompted->setText(before);

    focus(widget);
    QCOMPARE(prompted->text(), entered);
    if (!typed.isNull())
        QTest::keyClicks(widget, typed);
    if (!pasted.isNull()) {
        // Inserting directly bypasses key handling, just as a paste does.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->insert(pasted);
        else
            static_cast<QPlainTextEdit *>(widget)->insertPlainText(pasted);
    }
    // QStringList(n, text) holds n copies, so zero refusals expect an empty list.
    QCOMPARE(messages(), QStringList(refusals, SpaceMessage));
    QCOMPARE(QApplication::focusWidget(), widget);

    focus(control(QStringLiteral("cmdClose")));
    QCOMPARE(prompted->text(), left);
}

// A context menu takes the focus while it is open; that is not leaving the box.
void tst_Farewell::contextMenuPasteIntoEmptiedBox()
{
    showScreen();
    auto *box = control<QLineEdit>(u"txtFriendEmail"_s);
    focus(box);
    // Entering the untouched box cleared its prompt.
    QCOMPARE(box->text(), QString());
    QApplication::clipboard()->setText(u"bob@mail .example"_s);

    // A keyboard context-menu event opens the line edit's standard menu as the active popup, which
    // takes the focus away from the box.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &menuKey);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Losing the focus to the popup does not bring the prompt back.
    QCOMPARE(box->text(), QString());
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // The standard menu's paste entry is found by its English text.
        if (action->text().startsWith(u"&Paste"))
            paste = action;
    }
    QVERIFY(paste && paste->isEnabled());
    paste->trigger();
    menu->close();
    // The focus comes back to the box only after the closed menu's events are processed, hence the
    // retry.
    QTRY_COMPARE(QApplication::focusWidget(), box);

    // A pasted space is kept, and no message is shown, unlike a typed one.
    QCOMPARE(box->text(), u"bob@mail .example"_s);
    QVERIFY(m_seams->messages.isEmpty());
}

// The real message box takes the focus while it is open. The box neither shows its prompt
// meanwhile nor loses what it held, and has the focus again afterwards.
void tst_Farewell::typedSpaceWithRealMessageBox()
{
    showScreen();
    auto *box = control<QLineEdit>(u"txtEmail"_s);
    QString meanwhile;
    // Each recorded message is also shown in a real modal box. A timer checks every 10 ms, and
    // once that box is the active window, it records what the email box holds and closes the
    // message box.
    m_seams->whileShowing = [&](const seams::Message &message) {
        QMessageBox messageBox(QMessageBox::Critical, u"Vela Nestpose"_s, message.text,
                               QMessageBox::Ok);
        QTimer closer;
        connect(&closer, &QTimer::timeout, &messageBox, [&] {
            if (QApplication::activeWindow() != &messageBox)
                return;
            meanwhile = box->text();
            messageBox.accept();
        });
        closer.start(10);
        messageBox.exec();
    };

    focus(box);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(messages(), QStringList{SpaceMessage});
    // While the message box had the focus, the email box showed neither its prompt nor any text.
    QCOMPARE(meanwhile, QString());
    m_window->activateWindow(); // as the window manager does once the message box is gone
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), QString());
}

void tst_Farewell::submission_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("message");  // empty: the request is sent
    QTest::addColumn<QStringList>("sent"); // taf1 to taf6, decoded

    const QString proper = u"Please Enter Proper Email Address"_s;
    const QString site = support::ProductSite;
    const Entry ann{u"txtName"_s, u"Ann"_s};
    const Entry annMail{u"txtEmail"_s, u"ann@mail.example"_s};
    const Entry bob{u"txtFriendName"_s, u"Bob"_s};
    const Entry bobMail{u"txtFriendEmail"_s, u"bob@mail.example"_s};
    const Entry hello{u"txtMessage"_s, u"Hello"_s};

    // Untouched, the address boxes hold their prompts, which fail the address check before any
    // name is looked at.
    QTest::newRow("untouched") << Entries{} << proper << QStringList();
    QTest::newRow("same address") << Entries{annMail, {u"txtFriendEmail"_s, u"ann@mail.example"_s}}
                                  << u"Please Enter Distinct Email Addresses"_s << QStringList();
    QTest::newRow("@ without dot")
        << Entries{{u"txtEmail"_s, u"ann@mail"_s}, bobMail} << proper << QStringList();
    QTest::newRow("dot without @") << Entries{annMail, {u"txtFriendEmail"_s, u"bob.mail.example"_s}}
                                   << proper << QStringList();
    QTest::newRow("name on its prompt")
        << Entries{annMail, bobMail, hello, bob} << u"Please Enter Your Name"_s << QStringList();
    // Emptying a box brings its prompt back on leaving, and the check then refuses that prompt.
    QTest::newRow("message emptied, prompt back")
        << Entries{ann, annMail, bobMail, bob, {u"txtMessage"_s, QString()}}
        << u"Please Enter Your Message"_s << QStringList();
    QTest::newRow("friend's name emptied, prompt back")
        << Entries{ann, annMail, bobMail, hello, {u"txtFriendName"_s, QString()}}
        << u"Please Enter Your Friend's Name"_s << QStringList();
    // The untouched message is sent as its prompt with CR LF, which the check does not take for
    // the prompt.
    QTest::newRow("untouched message sent with its line break")
        << Entries{ann, annMail, bob, bobMail} << QString()
        << QStringList{u"Ann"_s, u"ann@mail.example"_s, u"Your Message\r\n"_s,
                       u"Bob"_s, u"bob@mail.example"_s, site};
    // Only outer spaces go. The double space inside the name stays, and "  Hi there\n " becomes
    // "Hi there" plus CR LF: the line end is converted and the trailing space trimmed.
    QTest::newRow("surrounding spaces trimmed")
        << Entries{{u"txtName"_s, u"  Ann  Lee "_s},
                   {u"txtEmail"_s, u" ann@mail.example  "_s},
                   {u"txtMessage"_s, u"  Hi there\n "_s},
                   {u"txtFriendName"_s, u" Bob"_s},
                   bobMail}
        << QString() << QStringList{u"Ann  Lee"_s, u"ann@mail.example"_s, u"Hi there\r\n"_s,
                                    u"Bob"_s,      u"bob@mail.example"_s, site};
    // Characters with a meaning in a query, and characters beyond ASCII, arrive unchanged; each LF
    // in the message arrives as CR LF.
    QTest::newRow("every character arrives as typed")
        << Entries{{u"txtName"_s, u"A&B=C #1 + 100%"_s},
                   {u"txtEmail"_s, u"a+b%c&d=e#f@mail.example"_s},
                   {u"txtMessage"_s, u"Caf\u00E9 & Gr\u00FC\u00DFe\nline=2 #3?x+y 5%\n\u674E"_s},
                   {u"txtFriendName"_s, u"Zo\u00EB+Li & Co=1 #2 9%"_s},
                   {u"txtFriendEmail"_s, u"x=y&z+w#v%u@mail.example"_s}}
        << QString()
        << QStringList{u"A&B=C #1 + 100%"_s,
                       u"a+b%c&d=e#f@mail.example"_s,
                       u"Caf\u00E9 & Gr\u00FC\u00DFe\r\nline=2 #3?x+y 5%\r\n\u674E"_s,
                       u"Zo\u00EB+Li & Co=1 #2 9%"_s,
                       u"x=y&z+w#v%u@mail.example"_s,
                       site};
}

// The press checks the boxes as they read after the focus has left the last one; a
// failed check shows one message and changes nothing, a passing one opens the request.
// A second press does the same again.
void tst_Farewell::submission()
{
    QFETCH(Entries, entries);
    QFETCH(QString, message);
    QFETCH(QStringList, sent);

    showScreen();
    // Each box is entered before its text is replaced, so its prompt handling runs as it would for
    // a user.
    for (const Entry &entry : entries) {
        focus(control(entry.box));
        replaceText(control(entry.box), entry.value);
    }
    auto *submit = control<QPushButton>(QStringLiteral("cmdSubmit"));
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), submit);
    const QStringList texts = fieldTexts();
    // The second press uses Space on the focused button and must leave the boxes exactly as the
    // first press did.
    QTest::keyClick(submit, Qt::Key_Space);

    QCOMPARE(fieldTexts(), texts);
    QCOMPARE(QApplication::focusWidget(), submit);
    QVERIFY(m_window->isVisible());
    if (!message.isEmpty()) {
        // Each press shows the same single message.
        QCOMPARE(messages(), QStringList({message, message}));
        QVERIFY(m_seams->opened.isEmpty());
        return;
    }
    QVERIFY(m_seams->messages.isEmpty());
    QCOMPARE(m_seams->opened.size(), 2);
    QCOMPARE(m_seams->opened.at(1), m_seams->opened.at(0));

    const QUrl url = m_seams->opened.at(0);
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), QStringLiteral(NESTPOSE_FORUM_HOST));
    QCOMPARE(url.path(), QStringLiteral("/zelt-refer-a-friend.php"));
    QStringList keys, values;
    // formValues decodes the query into key and value pairs, in their order.
    for (const auto &item : support::formValues(url)) {
        keys << item.first;
        values << item.second;
    }
    QCOMPARE(keys, QStringList({u"taf1"_s, u"taf2"_s, u"taf3"_s, u"taf4"_s, u"taf5"_s, u"taf6"_s}));
    QCOMPARE(values, sent);
}

void tst_Farewell::accessKeyTakesTheFocusFirst_data()
{
    QTest::addColumn<QString>("left"); // the box the user was in, emptied by entering it
    QTest::addColumn<QString>("message");

    QTest::newRow("name") << u"txtName"_s << u"Please Enter Your Name"_s;
    QTest::newRow("friend's name") << u"txtFriendName"_s << u"Please Enter Your Friend's Name"_s;
    QTest::newRow("own address") << u"txtEmail"_s << u"Please Enter Proper Email Address"_s;
}

// Alt+N presses "Refer A Friend Now" the way a click does: the button takes the focus,
// the box being left shows its prompt again, and only then do the checks run.
void tst_Farewell::accessKeyTakesTheFocusFirst()
{
    QFETCH(QString, left);
    QFETCH(QString, message);

    showScreen();
    const Entries filled{{u"txtName"_s, u"Ann"_s},
                         {u"txtEmail"_s, u"ann@mail.example"_s},
                         {u"txtFriendName"_s, u"Bob"_s},
                         {u"txtFriendEmail"_s, u"bob@mail.example"_s}};
    for (const Entry &entry : filled) {
        // The box under test is skipped, so it still holds its prompt when it is entered.
        if (entry.box == left)
            continue;
        focus(control(entry.box));
        replaceText(control(entry.box), entry.value);
    }
    auto *box = control<QLineEdit>(left);
    focus(box);
    QCOMPARE(box->text(), QString());

    QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control(u"cmdSubmit"_s));
    // The box shows its prompt again before the checks run, so the message is the one for that
    // prompt.
    QCOMPARE(box->text(), field(left)->prompt());
    // The access key presses its button after a short delay, hence the retry.
    QTRY_COMPARE(messages(), QStringList{message});
    QVERIFY(m_seams->opened.isEmpty());
}

void tst_Farewell::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");

    QTest::newRow("submit, Return") << u"cmdSubmit"_s << int(Qt::Key_Return);
    QTest::newRow("submit, Enter") << u"cmdSubmit"_s << int(Qt::Key_Enter);
    QTest::newRow("exit, Return") << u"cmdClose"_s << int(Qt::Key_Return);
    QTest::newRow("exit, Enter") << u"cmdClose"_s << int(Qt::Key_Enter);
}

// Enter presses the button that has the focus, and only that one: in a text box it
// presses nothing, because neither button is the window's default.
void tst_Farewell::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    const QList<int> &statuses = m_seams->ends;

    showScreen();
    auto *name = control(u"txtName"_s);
    focus(name);
    // Neither button is the default, so Enter in a text box has nothing to press.
    for (const char *name : {"cmdSubmit", "cmdClose"})
        QVERIFY(!control<QPushButton>(QString::fromLatin1(name))->isDefault());
    QTest::keyClick(name, Qt::Key(key));
    QVERIFY(m_seams->messages.isEmpty());
    QVERIFY(statuses.isEmpty());

    focus(control(button));
    QTest::keyClick(control(button), Qt::Key(key));
    if (button == u"cmdSubmit") {
        // Submitting with the untouched address boxes fails the address check.
        QCOMPARE(messages(), QStringList{u"Please Enter Proper Email Address"_s});
        QVERIFY(statuses.isEmpty());
    } else {
        QCOMPARE(statuses, QList<int>{0});
        QVERIFY(m_seams->messages.isEmpty());
    }
}

// A screen reader presents the screen as a window of its own, named by its caption,
// directly under the application.
void tst_Farewell::announcedAsAWindow()
{
    showScreen();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Vela Nestpose v1.0"_s);
    QAccessibleInterface *application = window->parent();
    QVERIFY(application);
    QCOMPARE(application->role(), QAccessible::Application);
}

// A megabyte pasted into every box neither hangs the screen nor stops the request: it
// carries whatever each box took, in full.
void tst_Farewell::megabytePastedIntoEveryBox()
{
    showScreen();
    QElapsedTimer clock;
    clock.start();
    // 1 << 20 is 1048576 characters.
    const QString megabyte(1 << 20, u'a');
    const char *const boxes[] = {"txtName", "txtEmail", "txtMessage", "txtFriendName",
                                 "txtFriendEmail"};
    for (const char *name : boxes) {
        QWidget *box = control(QString::fromLatin1(name));
        focus(box);
        // Each paste starts with the box's name and "@mail.example", so the two addresses differ
        // and each has an @ and a dot. The text holds no spaces, and a paste is not checked for
        // them anyway.
        QApplication::clipboard()->setText(QString::fromLatin1(name) + u"@mail.example"_s +
                                           megabyte);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    const QStringList texts = fieldTexts();
    // A line edit may keep less than the paste, so only the start of each text is checked.
    for (qsizetype i = 0; i < texts.size(); ++i)
        QVERIFY2(texts.at(i).startsWith(QString::fromLatin1(boxes[i]) + u"@mail.example"_s),
                 boxes[i]);
    QVERIFY(texts.at(2).size() > (1 << 20)); // the message box takes it all

    QTest::mouseClick(control<QPushButton>(u"cmdSubmit"_s), Qt::LeftButton);
    // The pastes and the press together must take under sixty seconds.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(messages(), QStringList());
    QCOMPARE(m_seams->opened.size(), 1);
    const auto items = support::formValues(m_seams->opened.at(0));
    // There are six pairs. The loop compares the first five with the box texts, whatever length
    // each box kept.
    QCOMPARE(items.size(), 6);
    for (qsizetype i = 0; i < texts.size(); ++i)
        QVERIFY2(items.at(i).second == texts.at(i), boxes[i]);
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(tst_Farewell)
#include "tst_farewell.moc"
