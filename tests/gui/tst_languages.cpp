// Every window, page, card and message, in English and in each language the program is
// translated into: each text fits its control in the fonts the program uses, nothing lies
// over the result's picture, the menu bar shows all its titles, and the access keys stay
// unique. The translation is installed before a window is built, as the program does at
// start. A translated window is also held against the same window in English: where the
// program sets a text narrower to fit its box, a translation may not need it narrower
// than the English does, a control with an access key in English keeps one, and no
// sentence still reads as in English.

#include "Controls.h"
#include "QuizWindow.h"
#include "SeamFixture.h"
#include "forms/frmAbout.h"
#include "forms/frmMain.h"
#include "forms/frmNagScreen2.h"
#include "platform/Fonts.h"
#include "platform/PlatformSeams.h"
#include "quiz/PositionCatalogue.h"
#include "quiz/QuizContent.h"
#include "referral/TellAFriend.h"
#include "result/ResultCard.h"
#include "result/ResultSharing.h"
#include "settings/UpdateReminder.h"
#include "startup/Startup.h"
#include "startup/Translations.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A text as a button or menu shows it: "&&" is one "&", and the "&" of an access key goes.
QString shownText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

// The access keys a text marks with "&"; "&&" marks none.
QStringList accessKeys(const QString &text)
{
    QStringList keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            keys << text.at(i + 1).toUpper();
        ++i;
    }
    return keys;
}

// Room a push button leaves its text: what its style draws the label into, less the
// platform style's margin on either side, which face-coloured buttons keep too.
int textRoom(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return contents.width() - 2 * QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
}

// Room an option button or check box leaves its text beside its indicator.
int textRoom(QAbstractButton *button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button).width();
}

// Room a one-line text box leaves its text: inside its frame and text margins, less the
// two pixels on either side that the box keeps clear for the cursor.
int textRoom(QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return contents.width() - 2 * 2;
}

QString objectText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title();
    return {};
}

// How many characters of a text its font, with the fonts Qt falls back on, has no glyph
// for: each is drawn as an empty box.
int missingGlyphs(QString text, const QFont &font)
{
    // Line breaks are not drawn.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

// One control or menu item that may hold an access key: its name and its text.
struct KeyHolder
{
    QString name;
    QString text;
};

QList<KeyHolder> menuItems(const QWidget *menuOrBar)
{
    QList<KeyHolder> items;
    for (QAction *action : menuOrBar->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        items.append({name, action->text()});
    }
    return items;
}

// What one look at the windows in one language finds: the texts that do not fit, each
// named with its language, control and text, reported all at once so that one run lists
// every text a translator has to shorten. Every control looked at is remembered in the
// order it was looked at, with how far its font was narrowed and whether it holds an
// access key; a look at a translation compares with those of the look at English.
class Survey
{
public:
    struct Seen
    {
        int stretch = 100;
        bool accessKey = false;
        QString text;
    };

    explicit Survey(QString language, const QHash<QString, Seen> *english = nullptr)
        : m_language(std::move(language)), m_english(english)
    {
    }

    void add(const QString &control, const QString &text, const QString &problem)
    {
        const QString finding = u"[%1] %2 \"%3\": %4"_s.arg(m_language, control, text, problem);
        if (!m_found.contains(finding))
            m_found << finding;
    }
    bool isEmpty() const { return m_found.isEmpty(); }
    // Each finding on a line of its own, as a failure's message is cut short; the failure
    // itself repeats the first.
    QByteArray report() const
    {
        for (const QString &finding : m_found)
            qWarning().noquote() << finding;
        return u"%1 found, listed above; the first: %2"_s.arg(m_found.size())
            .arg(m_found.value(0))
            .toUtf8();
    }
    const QHash<QString, Seen> &seen() const { return m_seen; }
    // The sentences a translation left in English, one a line.
    QByteArray untranslated() const { return m_untranslated.join(u'\n').toUtf8(); }

    // Every text the user can see in a window: labels, buttons, frame titles, text boxes.
    void texts(QWidget *window)
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                labelText(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                buttonText(button);
            else if (auto *box = qobject_cast<QLineEdit *>(widget))
                textBoxText(box);
            if (auto *frame = qobject_cast<QGroupBox *>(widget))
                frameTitle(frame);
            if (!objectText(widget).isEmpty()) {
                compareWithEnglish(widget);
                glyphs(widget->objectName(), shownText(objectText(widget)), widget->font());
            }
        }
    }

    // Every character of a text drawn with a glyph of its own, not as a box.
    void glyphs(const QString &control, const QString &text, const QFont &font)
    {
        if (const int missing = missingGlyphs(text, font))
            add(control, text,
                u"%1 characters without a glyph in %2 or the fonts it falls back on"_s.arg(missing)
                    .arg(font.families().join(u", ")));
    }

    // The access keys of a window: its menu bar's titles and the controls the user can see
    // (or reach by their keys) all answer to Alt at once.
    void accessKeys(QWidget *window)
    {
        QList<KeyHolder> holders;
        if (auto *main = qobject_cast<QMainWindow *>(window))
            holders = menuItems(main->menuBar());
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QGroupBox *>(widget))
                holders.append({widget->objectName(), objectText(widget)});
        }
        uniqueKeys(window->objectName(), holders);
    }

    // The menu bar shows every title; none is pushed into the overflow button.
    void menuBar(QMenuBar *bar)
    {
        for (const KeyHolder &item : menuItems(bar))
            glyphs(item.name, shownText(item.text), bar->font());
        for (QAction *action : bar->actions()) {
            if (!bar->rect().contains(bar->actionGeometry(action)))
                add(action->menu() ? action->menu()->objectName() : action->objectName(),
                    action->text(), u"does not fit the menu bar"_s);
        }
        if (auto *more = bar->findChild<QToolButton *>(u"qt_menubar_ext_button"_s);
            more && more->isVisible())
            add(bar->parentWidget()->objectName() + u"'s menu bar"_s,
                shownText(menuItems(bar).constLast().text), u"needs its overflow button"_s);
    }

    // A menu keeps its access keys unique and stays within the screen.
    void menu(QMenu *menu)
    {
        uniqueKeys(menu->objectName(), menuItems(menu));
        for (const KeyHolder &item : menuItems(menu))
            glyphs(item.name, shownText(item.text), menu->font());
        const int width = menu->sizeHint().width();
        const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
        if (width > screenWidth)
            add(menu->objectName(), menu->title(),
                u"the menu is %1 px wide, the screen %2 px"_s.arg(width).arg(screenWidth));
    }

    // No text of a page lies over its picture.
    void clearOf(QWidget *page, QWidget *picture)
    {
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label != picture && label->isVisible() && !label->text().isEmpty() &&
                label->geometry().intersects(picture->geometry()))
                add(label->objectName(), label->text(), u"lies over the picture"_s);
        }
    }

private:
    void labelText(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                add(label->objectName(), text,
                    u"wraps to %1 px, its box is %2 px high"_s.arg(needed).arg(label->height()));
        } else {
            // Line by line where the text has line breaks.
            const QSize needed = label->fontMetrics().size(0, text);
            const int margin = label->margin();
            const QSize room =
                label->contentsRect().marginsRemoved({margin, margin, margin, margin}).size();
            if (needed.width() > room.width() || needed.height() > room.height())
                add(label->objectName(), text,
                    u"needs %1x%2 px, its box has room for %3x%4 px"_s.arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height()));
        }
        const QWidget *container = label->parentWidget();
        if (container && !container->rect().contains(label->geometry()))
            add(label->objectName(), text, u"reaches out of %1"_s.arg(container->objectName()));
    }

    void buttonText(QAbstractButton *button)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        int room = 0;
        if (auto *push = qobject_cast<QPushButton *>(button))
            room = textRoom(push);
        else if (qobject_cast<QRadioButton *>(button))
            room = textRoom(button, QStyle::SE_RadioButtonContents);
        else
            room = textRoom(button, QStyle::SE_CheckBoxContents);
        const int needed = button->fontMetrics().horizontalAdvance(shownText(text));
        if (needed > room)
            add(button->objectName(), text,
                u"%1 px wide, the button has room for %2 px"_s.arg(needed).arg(room));
    }

    void frameTitle(QGroupBox *frame)
    {
        if (frame->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // Where the title starts and ends, read from left to right whichever way the frame
        // is laid out.
        const QRect title =
            QStyle::visualRect(frame->layoutDirection(), frame->rect(),
                               frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxLabel, frame));
        // As much room at the end of the title as the style leaves at its start.
        if (title.right() > frame->width() - 1 - title.left())
            add(frame->objectName(), frame->title(),
                u"the title ends at %1 px, the frame is %2 px wide"_s.arg(title.right())
                    .arg(frame->width()));
    }

    void textBoxText(QLineEdit *box)
    {
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        const int room = textRoom(box);
        if (needed > room)
            add(box->objectName(), box->text(),
                u"%1 px wide, the box has room for %2 px"_s.arg(needed).arg(room));
    }

    // Where the program sets a text narrower than its font to fit (theme::narrowUntil), a
    // translation may need that no more than the English does. A sentence that reads as
    // in English was left untranslated; short texts (a name, "OK") may well read the same.
    void compareWithEnglish(QWidget *widget)
    {
        const int stretch = widget->font().stretch() == QFont::AnyStretch
                                ? int(QFont::Unstretched)
                                : widget->font().stretch();
        const QString text = objectText(widget);
        const QString key = visit(u"text "_s + widget->objectName());
        m_seen[key] = {stretch, false, text};
        if (!m_english || !m_english->contains(key))
            return;
        const Seen english = m_english->value(key);
        if (stretch < english.stretch)
            add(widget->objectName(), text,
                u"set narrower to fit (%1%, the English %2%): it needs shorter words"_s.arg(stretch)
                    .arg(english.stretch));
        if (text == english.text && text.split(u' ', Qt::SkipEmptyParts).size() >= 4) {
            const QString finding = u"[%1] %2 \"%3\": reads as in English"_s.arg(
                m_language, widget->objectName(), text);
            if (!m_untranslated.contains(finding))
                m_untranslated << finding;
        }
    }

    // Each holder has at most one access key, and no two share one; a holder with a key
    // in English has one in translation.
    void uniqueKeys(const QString &where, const QList<KeyHolder> &holders)
    {
        QHash<QString, QString> taken;
        for (const KeyHolder &holder : holders) {
            const QStringList keys = ::accessKeys(holder.text);
            const QString key = visit(u"key "_s + where + u'/' + holder.name);
            m_seen[key].accessKey = !keys.isEmpty();
            if (m_english && m_english->value(key).accessKey && keys.isEmpty())
                add(holder.name, holder.text, u"lost its access key"_s);
            if (keys.size() > 1)
                add(holder.name, holder.text, u"more than one access key"_s);
            if (keys.isEmpty())
                continue;
            if (taken.contains(keys.first()))
                add(holder.name, holder.text,
                    u"access key %1 also taken by %2 in %3"_s.arg(
                        keys.first(), taken.value(keys.first()), where));
            else
                taken.insert(keys.first(), holder.name);
        }
    }

    // The same control looked at again, on the next page or with the next position, is
    // told apart by the count of looks.
    QString visit(const QString &what) { return what + u'#' + QString::number(m_visits[what]++); }

    QString m_language;
    const QHash<QString, Seen> *m_english;
    QStringList m_found;
    QStringList m_untranslated;
    QHash<QString, Seen> m_seen;
    QHash<QString, int> m_visits;
};

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

    QString m_language;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<SeamFixture> m_seams;
    const QFont m_applicationFont = QApplication::font();

    void installTranslation()
    {
        // Arabic lays every window out from right to left.
        QApplication::setLayoutDirection(QLocale(m_language).textDirection());
        platform::setFontLanguage(m_translator ? m_language : QString());
        platform::addScriptFamiliesToApplicationFont();
        if (m_translator)
            QCoreApplication::installTranslator(m_translator.get());
        if (m_qtTranslator)
            QCoreApplication::installTranslator(m_qtTranslator.get());
    }
    void removeTranslation()
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        platform::setFontLanguage(QString());
        QApplication::setFont(m_applicationFont);
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        if (m_qtTranslator)
            QCoreApplication::removeTranslator(m_qtTranslator.get());
    }
    // Builds windows and looks at them: for a translation first in English, for the
    // comparison, then in the translation. Fails on what does not fit, then on sentences
    // left in English.
    void survey(const std::function<void(Survey &)> &look)
    {
        QHash<QString, Survey::Seen> english;
        if (m_translator) {
            removeTranslation();
            Survey reference(u"en"_s);
            look(reference);
            support::deleteAllWindows();
            installTranslation();
            if (QTest::currentTestFailed())
                return;
            english = reference.seen();
        }
        Survey translated(m_language, m_translator ? &english : nullptr);
        look(translated);
        if (QTest::currentTestFailed())
            return;
        if (!translated.isEmpty())
            QFAIL(translated.report().constData());
        if (!m_translator)
            return;
        QVERIFY2(translated.untranslated().isEmpty(), translated.untranslated().constData());
    }

private Q_SLOTS:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString &language : startup::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void initTestCase() { QApplication::setWindowIcon(QIcon(u":/icon/nestpose-32.png"_s)); }
    void init()
    {
        QFETCH_GLOBAL(QString, language);
        m_language = language.isEmpty() ? u"en"_s : language;
        m_seams = std::make_unique<SeamFixture>();
        if (!language.isEmpty()) {
            m_translator = std::make_unique<QTranslator>();
            QVERIFY(m_translator->load(u":/i18n/nestpose_%1.qm"_s.arg(language)));
            // Qt's own words (Yes, No, OK) where the system has them.
            m_qtTranslator = std::make_unique<QTranslator>();
            if (!m_qtTranslator->load(u"qtbase_"_s + language,
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                m_qtTranslator.reset();
        }
        installTranslation();
    }
    void cleanup()
    {
        support::deleteAllWindows();
        removeTranslation();
        m_translator.reset();
        m_qtTranslator.reset();
        m_seams.reset();
    }

    void quizPages();
    void resultPage();
    void aboutBox();
    void farewellScreen_data();
    void farewellScreen();
    void resultCards();
    void messages();
};

// The twelve questions, each in front in turn, with the Next button's two captions, the
// banner, the promotions, the menu bar and its menus.
void tst_Languages::quizPages()
{
    survey([](Survey &survey) {
        frmMain *window = support::showQuizWindow();
        QVERIFY(window);
        auto *next = support::control<QPushButton>(window, u"cmdNext"_s);
        auto *questions = support::control<QStackedWidget>(window, u"questionStack"_s);
        QSet<QString> captions;
        for (int q = 0; q < quiz::QuestionCount; ++q) {
            QCOMPARE(questions->currentIndex(), q);
            captions.insert(next->text());
            survey.texts(window);
            survey.accessKeys(window);
            next->click();
        }
        QCOMPARE(captions.size(), 2);
        survey.menuBar(window->menuBar());
        for (const char *menu : {"nuFile", "mnuHelp"})
            survey.menu(support::control<QMenu>(window, QString::fromLatin1(menu)));
    });
}

// The result page with each of the sixteen positions, and its menu.
void tst_Languages::resultPage()
{
    survey([](Survey &survey) {
        frmMain *window = support::showQuizWindow();
        QVERIFY(window);
        auto *next = support::control<QPushButton>(window, u"cmdNext"_s);
        for (int q = 0; q < quiz::QuestionCount; ++q)
            next->click();
        auto *page = support::control<QGroupBox>(window, u"fraResult"_s);
        QVERIFY(page->isVisible());
        for (int p = 0; p < quiz::PositionCount; ++p) {
            window->showPosition(p);
            QCOMPARE(support::control<QLabel>(page, u"lblSName"_s)->text(), quiz::positionName(p));
            survey.texts(window);
            survey.clearOf(page, support::control<QWidget>(page, u"picSPosition"_s));
        }
        survey.accessKeys(window);
        survey.menu(support::control<QMenu>(window, u"mnuResult"_s));
    });
}

void tst_Languages::aboutBox()
{
    survey([](Survey &survey) {
        auto *about = new frmAbout;
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        survey.texts(about);
        survey.accessKeys(about);
    });
}

void tst_Languages::farewellScreen_data()
{
    QTest::addColumn<int>("message");
    for (int k = 0; k < 4; ++k)
        QTest::addRow("support message %d", k + 1) << k;
}

// The farewell screen with each of its support messages, which the random seam picks.
void tst_Languages::farewellScreen()
{
    QFETCH(int, message);
    m_seams->random = (message + 0.5) / 4;
    survey([message](Survey &survey) {
        forms::showFarewellScreen();
        QWidget *screen = support::topLevelWindow(u"frmNagScreen2"_s);
        QVERIFY(screen);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QCOMPARE(support::control<QLabel>(screen, u"Label2"_s)->text(),
                 frmNagScreen2::supportMessage(message));
        survey.texts(screen);
        survey.accessKeys(screen);
    });
}

// The card of every position: each text inside its box, no box over the picture.
void tst_Languages::resultCards()
{
    const QRect card(QPoint(), result::cardSize());
    const QRect picture = result::cardPictureBox();
    Survey survey(m_language);
    for (int p = 0; p < quiz::PositionCount; ++p) {
        const QString name =
            u"card of %1"_s.arg(QString::fromUtf8(quiz::PositionCatalogue[std::size_t(p)].name));
        const QList<result::CardText> texts = result::cardTexts(p);
        QCOMPARE(texts.at(1).text, quiz::positionName(p));
        for (const result::CardText &text : texts) {
            const QRect needed =
                QFontMetrics(text.font).boundingRect(text.box, text.flags, text.text);
            if (!text.box.contains(needed))
                survey.add(name, text.text,
                           u"needs %1x%2 px, its box is %3x%4 px"_s.arg(needed.width())
                               .arg(needed.height())
                               .arg(text.box.width())
                               .arg(text.box.height()));
            survey.glyphs(name, text.text, text.font);
            if (!card.contains(text.box) || text.box.intersects(picture))
                survey.add(name, text.text, u"its box leaves the card or lies over the picture"_s);
        }
    }
    if (!survey.isEmpty())
        QFAIL(survey.report().constData());
}

// Every message the program can show, from the steps that show it, in a real message box:
// no box is wider than the screen, and its text fits the box.
void tst_Languages::messages()
{
    qsizetype expected = 0;
    const auto oneMore = [&](const char *step) {
        return ++expected == m_seams->messages.size() ? QByteArray()
                                                      : QByteArray("no message from ") + step;
    };
#define EXPECT_MESSAGE(step)                                                                       \
    do {                                                                                           \
        const QByteArray missing = oneMore(step);                                                  \
        QVERIFY2(missing.isEmpty(), missing.constData());                                          \
    } while (false)

    // A second copy, and the update reminder once its quiet days are over.
    const QString lock = m_seams->folder.filePath(u"lock"_s);
    Startup first(lock);
    QVERIFY(first.run());
    Startup second(lock);
    QVERIFY(!second.run());
    EXPECT_MESSAGE("a second copy");
    m_seams->today = m_seams->today.addDays(settings::ReminderQuietDays + 1);
    settings::RunUpdateReminder();
    EXPECT_MESSAGE("the update reminder");
    support::deleteAllWindows();

    // Each check of the referral form.
    const referral::Referral good{u"Sam"_s, u"sam@mail.example"_s, u"Hello"_s, u"Kim"_s,
                                  u"kim@mail.example"_s};
    auto sameAddress = good;
    sameAddress.friendEmail = good.email;
    auto badAddress = good;
    badAddress.friendEmail = u"kim"_s;
    auto noName = good;
    noName.name.clear();
    auto noMessage = good;
    noMessage.message = referral::messagePrompt();
    auto noFriend = good;
    noFriend.friendName.clear();
    for (const referral::Referral &form : {sameAddress, badAddress, noName, noMessage, noFriend}) {
        QVERIFY(!referral::ReferAFriend(form));
        EXPECT_MESSAGE("a referral check");
    }
    // A space typed into an address box.
    forms::showFarewellScreen();
    QWidget *screen = support::topLevelWindow(u"frmNagScreen2"_s);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto *email = support::control<QLineEdit>(screen, u"txtEmail"_s);
    email->setFocus(Qt::TabFocusReason);
    QTest::keyClick(email, Qt::Key_Space);
    EXPECT_MESSAGE("a space in an address");
    support::deleteAllWindows();

    // Saving the card over a file that is there, and where no file can be written.
    const QString named = m_seams->folder.filePath(quiz::positionName(0));
    QFile existing(named + u".png"_s);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    m_seams->savePath = named;
    QVERIFY(!result::saveResult(0));
    EXPECT_MESSAGE("replacing a file");
    m_seams->savePath = m_seams->folder.filePath(u"gone/"_s + result::suggestedFileName(0));
    QVERIFY(!result::saveResult(0));
    EXPECT_MESSAGE("a failed save");
#undef EXPECT_MESSAGE

    // Each shown as the program shows it.
    const QList<seams::Message> messages = m_seams->messages;
    platform::installSeams();
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    Survey survey(m_language);
    for (const seams::Message &message : messages) {
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            QPointer<QMessageBox> box =
                qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            const int width = box->frameGeometry().width();
            if (width > screenWidth)
                survey.add(u"message box"_s, message.text,
                           u"%1 px wide, the screen %2 px"_s.arg(width).arg(screenWidth));
            survey.texts(box);
            box->done(QMessageBox::Cancel);
        });
        seams::showMessage(message);
        QVERIFY2(shown, qPrintable(message.text));
    }
    if (!survey.isEmpty())
        QFAIL(survey.report().constData());
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
