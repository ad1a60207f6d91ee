/*
 * Builds and drives the quiz window: a banner, a stack of two pages (the quiz page, holding its
 * own stack of question frames, and the result page) and a strip of two promotions lying on each
 * other. Only question 1 is built in the constructor. The quiz page's first paint schedules the
 * other questions and then the result page, one per event-loop turn, while buildLaterPages builds
 * whatever is still missing at once before code that needs it. cmdNext_Click walks
 * intQuestionIndex through the questions; after the last, it scores the checked option buttons and
 * brings the result page to the front. Closing the window hands over to the farewell screen.
 */
#include "forms/frmMain.h"

#include "common/AppInfo.h"
#include "forms/frmAbout.h"
#include "forms/frmNagScreen2.h"
#include "links/Links.h"
#include "pictures/PositionPictures.h"
#include "quiz/PositionCatalogue.h"
#include "result/ResultCard.h"
#include "result/ResultSharing.h"
#include "theme/Theme.h"
#include "widgets/ClickableLabel.h"
#include "widgets/PicturePane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The Next button's two captions. The last question shows resultCaption, and every other question
// shows nextCaption.
QString nextCaption()
{
    return frmMain::tr("Click here to go to the next question");
}
QString resultCaption()
{
    return frmMain::tr("Get My Vela Nestpose Result");
}

// A plain frame in the window's white-on-dark-brown colours, used for the banner, the quiz page
// and the promotion strip.
QFrame *makeFrame(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    theme::setColours(frame, theme::White, theme::DarkBrown);
    return frame;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(common::windowCaption());
    // Only the listed hints appear: a title bar, a system menu and a close button, with no
    // minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window is deleted once it is closed, so nothing may use it after close(). closeEvent
    // hands over to the farewell screen first.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(theme::verdana(8.25));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(theme::px(9015), theme::px(6570));
    theme::setColours(client, theme::White, theme::DarkBrown);
    setCentralWidget(client);

    buildMenus();
    buildBanner(client);

    pages = new QStackedWidget(client);
    pages->setObjectName(QStringLiteral("pages"));
    theme::place(pages, 0, 600, 9015, 5175);
    buildQuizPage();
    // The first paint of the quiz page starts the building of the later pages (see eventFilter).
    fraName->installEventFilter(this);

    buildPromotionStrip(client);

    cmdExit = theme::makeButton(client, QStringLiteral("cmdExit"), tr("E&xit"), font(),
                                theme::ExitButtonFace);
    theme::place(cmdExit, 2280, 8040, 2085, 315);
    // Out of sight, so Tab must not land on it; its access key still works.
    cmdExit->setFocusPolicy(Qt::NoFocus);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);

    // With this constraint the window takes the size of the menu bar plus the fixed-size client,
    // and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Form_Load comes last because it sets the Next caption and the focus, so every control must
    // already exist.
    Form_Load();
}

void frmMain::buildMenus()
{
    nuFile = menuBar()->addMenu(tr("&File"));
    nuFile->setObjectName(QStringLiteral("nuFile"));
    mnuExit = nuFile->addAction(tr("E&xit"), this, &frmMain::cmdExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(tr("&Online Help"), this, links::OpenOnlineHelp);
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuVisit = mnuHelp->addAction(tr("&Visit Us Online"), this, links::OpenForumHome);
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    mnuUpdate = mnuHelp->addAction(tr("&Check for Software Update"), this, links::OpenDownloadPage);
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    mnuAbout = mnuHelp->addAction(tr("&About Software"), this, &frmMain::mnuAbout_Click);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // These two sit directly on the menu bar, so a click triggers them without opening a
    // drop-down.
    mnuDonate = menuBar()->addAction(tr("&Donate"), this, links::OpenDonatePage);
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    mnumakemoney = menuBar()->addAction(tr("Make Money &Online"), this, links::OpenFullBrandPage);
    mnumakemoney->setObjectName(QStringLiteral("mnumakemoney"));
    // Shown greyed out; nothing in this class enables it again.
    mnumakemoney->setEnabled(false);
}

void frmMain::buildBanner(QWidget *client)
{
    Frame2 = makeFrame(client, QStringLiteral("Frame2"));
    theme::place(Frame2, 0, 0, 9015, 615);
    Label61 = theme::makeLink(
        Frame2, QStringLiteral("Label61"),
        tr("All things mystic, one friendly forum. Visit us at %1").arg(links::forumHost()),
        theme::verdana(9, theme::Bold | theme::Underline), theme::Cyan, links::OpenForumHome);
    theme::place(Label61, 120, 120, 8760, 465);
    Label61->setAlignment(Qt::AlignCenter);
}

void frmMain::buildQuizPage()
{
    fraName = makeFrame(pages, QStringLiteral("fraName"));
    pages->addWidget(fraName);
    // Sized now, so that texts are fitted to the real page.
    fraName->resize(pages->size());

    Label1 = theme::makeLabel(fraName, QStringLiteral("Label1"),
                              tr("Vela Nestpose gives you the interpretation of the sleeping "
                                 "pose that you and partner adopt. Your sleeping pose is a "
                                 "reflection of the kind of relationship you share."),
                              theme::verdana(8.25, theme::Bold), theme::LightCyan);
    theme::place(Label1, 120, 240, 8775, 615);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    Label4 = theme::makeLabel(fraName, QStringLiteral("Label4"),
                              tr("Answer the below question only on your instincts and see "
                                 "what the result has to show!"),
                              theme::verdana(8.25, theme::Bold), theme::Red);
    theme::place(Label4, 285, 840, 8445, 195);
    Label4->setAlignment(Qt::AlignCenter);
    theme::sizeToText(Label4);

    Label3 =
        theme::makeLabel(fraName, QStringLiteral("Label3"), tr("Answer the following question"),
                         theme::verdana(11.25, theme::Bold | theme::Underline), theme::Red);
    theme::place(Label3, 120, 1200, 3690, 270);
    theme::sizeToText(Label3);

    questionStack = new QStackedWidget(fraName);
    questionStack->setObjectName(QStringLiteral("questionStack"));
    theme::place(questionStack, 120, 1560, 8775, 2535);

    // Only question 1 is built before the window is first drawn; the others follow
    // right after (buildLaterPages).
    buildQuestion(0);

    cmdNext = theme::makeButton(fraName, QStringLiteral("cmdNext"), nextCaption(),
                                theme::verdana(8.25, theme::Bold), theme::White);
    theme::place(cmdNext, 120, 4320, 8805, 495);
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
}

void frmMain::buildQuestion(int q)
{
    // q must lie in 0 to QuestionCount - 1. The question's firstAnswer and answerCount pick a run
    // of global answer indexes, which also index optQ.
    const auto &question = quiz::questions()[std::size_t(q)];
    auto *frame =
        theme::makeFrame(questionStack, QStringLiteral("fraQ_%1").arg(q), quiz::questionText(q),
                         theme::verdana(11.25, theme::Bold), theme::Yellow, theme::DarkBrown);
    // A non-null entry in fraQ marks the question as built; buildNextLaterPage looks for the first
    // null one.
    fraQ[std::size_t(q)] = frame;
    addPage(questionStack, frame);

    const QFont answerFont = theme::verdana(8.25, theme::Bold);
    // Zero-based questions 8 and 9 get option buttons 120 units narrower than the rest.
    const int width = (q == 8 || q == 9) ? 8295 : 8415;
    for (int i = 0; i < question.answerCount; ++i) {
        const int a = question.firstAnswer + i;
        auto *option = new QRadioButton(quiz::answerText(a), frame);
        option->setObjectName(QStringLiteral("optQ_%1").arg(a));
        option->setFont(answerFont);
        theme::setColours(option, theme::Cyan, theme::DarkBrown);
        // Answers are spaced 480 apart. A two-answer question starts lower, at 840, so its tops
        // are 840 and 1320; a four-answer one starts at 480, giving 480, 960, 1440 and 1920.
        const int top = question.answerCount == 2 ? 840 + 480 * i : 480 + 480 * i;
        theme::place(option, 240, top, width, 375);
        // The first answer starts checked, so every question always has one answer chosen.
        // chosenAnswers assumes the same for questions not built yet.
        option->setChecked(i == 0);
        // Classic option buttons do not light up under the pointer. Fusion polishes them
        // to be repainted whenever the pointer enters or leaves them, though it draws them
        // the same: a wasted repaint, also right after the window opens under the pointer.
        option->ensurePolished();
        option->setAttribute(Qt::WA_Hover, false);
        optQ[std::size_t(a)] = option;
    }
}

void frmMain::addPage(QStackedWidget *stack, QWidget *page)
{
    // A stack marks the place of a page it takes as to be drawn again, even though the
    // page goes in hidden. Taken without a size, the page marks nothing, so building a
    // page underneath the one in front draws nothing on the screen. Sized right after,
    // while hidden (which draws nothing either), so that texts are fitted to the real page.
    page->setGeometry(QRect());
    stack->addWidget(page);
    // contentsRect is the area inside the stack's frame, where the stack shows its pages.
    page->setGeometry(stack->contentsRect());
}

bool frmMain::buildNextLaterPage()
{
    // The loop starts at 1 because question 0 is built by buildQuizPage.
    for (int q = 1; q < quiz::QuestionCount; ++q) {
        if (!fraQ[std::size_t(q)]) {
            buildQuestion(q);
            // Each call builds a single page, so one call does a bounded amount of work.
            return true;
        }
    }
    // The result page comes after every question. Once it exists the function returns false, which
    // ends both callers' loops.
    if (!fraResult)
        buildResultPage();
    return false;
}

void frmMain::buildLaterPages()
{
    // The empty body repeats the call until nothing is left. Once all pages exist it returns at
    // once, so callers may invoke it freely.
    while (buildNextLaterPage()) {
    }
}

void frmMain::buildLaterPagesInTurns()
{
    // One page per turn of the event loop, so that a key, a click or a repaint waiting
    // in between is taken at once.
    if (buildNextLaterPage())
        QTimer::singleShot(0, this, &frmMain::buildLaterPagesInTurns);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Once the first question has been drawn, the pages underneath it are built.
    if (watched == fraName && event->type() == QEvent::Paint) {
        // The filter is removed first, so only the first paint schedules the building.
        fraName->removeEventFilter(this);
        QTimer::singleShot(0, this, &frmMain::buildLaterPagesInTurns);
    }
    // The event always goes on to the base class; the filter never swallows the paint.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::buildResultPage()
{
    fraResult =
        theme::makeFrame(pages, QStringLiteral("fraResult"), tr("Your Nestpose Interpretation"),
                         theme::verdana(9, theme::Bold), theme::Cyan, theme::DarkBrown);
    // The result page goes in hidden under the quiz page; cmdNext_Click brings it to the front.
    addPage(pages, fraResult);

    Label2 = theme::makeLink(fraResult, QStringLiteral("Label2"), result::heading(),
                             theme::verdana(9.75, theme::Bold | theme::Underline), theme::White,
                             links::OpenFullBrandPage, Qt::ArrowCursor);
    theme::place(Label2, 960, 360, 3480, 240);
    theme::sizeToText(Label2);

    // The text is replaced with the position's name by showPosition.
    lblSName = theme::makeLabel(fraResult, QStringLiteral("lblSName"), QStringLiteral("Label2"),
                                theme::verdana(12, theme::Bold), theme::Cyan);
    theme::place(lblSName, 2205, 720, 870, 270);
    lblSName->setAlignment(Qt::AlignCenter);
    theme::sizeToText(lblSName);

    lblCoupleSPositionDesc = theme::makeLabel(fraResult, QStringLiteral("lblCoupleSPositionDesc"),
                                              QStringLiteral("Label2"),
                                              theme::verdana(9.75, theme::Italic), theme::White);
    theme::place(lblCoupleSPositionDesc, 480, 1320, 4335, 2775);
    lblCoupleSPositionDesc->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCoupleSPositionDesc->setWordWrap(true);

    picSPosition = new PicturePane(fraResult);
    picSPosition->setObjectName(QStringLiteral("picSPosition"));
    // The picture and its one-pixel border.
    theme::setLogicalGeometry(picSPosition, QRect(theme::twips(5520, 240, 0, 0).topLeft(),
                                                  pictures::PictureSize + QSize(2, 2)));
    theme::setColours(picSPosition, theme::White, theme::DarkBrown);
    // Position 0 is shown until showPosition writes the scored one.
    picSPosition->showPosition(0);
    picSPosition->setAccessibleName(quiz::positionName(0));

    cmdBack = theme::makeButton(fraResult, QStringLiteral("cmdBack"), tr("Back"),
                                theme::verdana(8.25, theme::Bold), theme::Silver);
    theme::place(cmdBack, 120, 4560, 5295, 495);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);

    buildResultMenu();
}

void frmMain::buildResultMenu()
{
    // The shortcuts belong to the result page, so they act only while it is in front.
    const auto addAction = [this](const QString &text, const QString &name,
                                  QKeySequence::StandardKey key, auto handler) {
        auto *action = new QAction(text, fraResult);
        action->setObjectName(name);
        action->setShortcut(key);
        // The shortcut acts only while the focus lies inside the result page.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The lambda reads m_positionShown when the action fires, so copying or saving takes the
        // position shown at that moment.
        connect(action, &QAction::triggered, this, [this, handler] { handler(m_positionShown); });
        fraResult->addAction(action);
        return action;
    };
    mnuCopyResult = addAction(tr("&Copy Result"), QStringLiteral("mnuCopyResult"),
                              QKeySequence::Copy, result::copyResult);
    mnuSaveResult = addAction(tr("&Save Result As Picture..."), QStringLiteral("mnuSaveResult"),
                              QKeySequence::Save, result::saveResult);

    mnuResult = new QMenu(this);
    mnuResult->setObjectName(QStringLiteral("mnuResult"));
    mnuResult->addActions({mnuCopyResult, mnuSaveResult});

    // The right mouse button and the Menu key open it where they point; Shift+F10 as well.
    fraResult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fraResult, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { mnuResult->popup(fraResult->mapToGlobal(pos)); });
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), fraResult);
    menuKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // The menu opens at the centre of the focused control if that control lies inside the
        // result page; otherwise it opens at the page's centre.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !fraResult->isAncestorOf(focus))
            focus = fraResult;
        mnuResult->popup(focus->mapToGlobal(focus->rect().center()));
    });
}

void frmMain::buildPromotionStrip(QWidget *client)
{
    Frame5 = makeFrame(client, QStringLiteral("Frame5"));
    theme::place(Frame5, 0, 5760, 9015, 855);

    const QFont font = theme::verdana(8.25, theme::Bold | theme::Underline);
    lblCobrand = theme::makeLink(Frame5, QStringLiteral("lblCobrand"),
                                 tr("Co-brand this software for your site.  Increase loyalty "
                                    "and traffic to your site. Put your site's name &  link "
                                    "here. See \"Help\" for details.    Click Here for more "
                                    "info on co-branding."),
                                 font, theme::Cyan, links::OpenCoBrandPage);
    theme::place(lblCobrand, 120, 160, 8745, 615);

    lblFullBrand = theme::makeLink(Frame5, QStringLiteral("lblFullBrand"),
                                   tr("Home Business Opportunity. Start your own Internet "
                                      "business and make money online. Get this software "
                                      "fully branded for your website. Click here for more "
                                      "details."),
                                   font, theme::Cyan, links::OpenFullBrandPage);
    // lblFullBrand is created after lblCobrand, so it lies on top at first, and promotionInFront
    // reports FullBrand until showPromotion raises the other one.
    theme::place(lblFullBrand, 120, 165, 8745, 615);

    // Both are cast to QLabel so the braced list has a single element type.
    for (QLabel *promotion :
         {static_cast<QLabel *>(lblCobrand), static_cast<QLabel *>(lblFullBrand)}) {
        promotion->setAlignment(Qt::AlignCenter);
        promotion->setWordWrap(true);
        theme::setColours(promotion, theme::Cyan, theme::DarkBrown);
    }
}

void frmMain::Form_Load()
{
    showFirstQuestion();
}

void frmMain::showFirstQuestion()
{
    // The caption is reset because the last question changed it to resultCaption.
    cmdNext->setText(nextCaption());
    // No option is unchecked here, so going back keeps the earlier answers.
    pages->setCurrentWidget(fraName);
    raiseQuestion(0);
    cmdNext->setFocus();
}

quiz::Selection frmMain::chosenAnswers() const
{
    // A question not built yet holds its top answer, as every question starts out.
    quiz::Selection selection = quiz::initialSelection();
    for (int a = 0; a < quiz::AnswerCount; ++a) {
        // Null slots belong to questions not built yet and keep their initial flags.
        if (const QRadioButton *option = optQ[std::size_t(a)])
            selection.set(std::size_t(a), option->isChecked());
    }
    return selection;
}

void frmMain::showPosition(int positionIndex)
{
    // The result page's labels are created by buildResultPage, so the later pages must exist
    // before they are written.
    buildLaterPages();
    m_positionShown = positionIndex;
    lblSName->setText(quiz::positionName(positionIndex));
    theme::sizeToText(lblSName);
    // When the picture fails, the name is already updated, but the accessible name and the
    // interpretation keep their previous values.
    if (!picSPosition->showPosition(positionIndex))
        return;
    picSPosition->setAccessibleName(quiz::positionName(positionIndex));
    lblCoupleSPositionDesc->setText(quiz::positionInterpretation(positionIndex));
}

void frmMain::ComputePosition()
{
    // An empty result means the answers lead to no position, and the result page is left as it
    // was.
    if (const auto index = quiz::positionIndexFor(chosenAnswers()))
        showPosition(*index);
}

void frmMain::showPromotion(Promotion promotion)
{
    (promotion == Promotion::CoBrand ? lblCobrand : lblFullBrand)->raise();
}

frmMain::Promotion frmMain::promotionInFront() const
{
    // Of two siblings, the one later among their parent's children lies on top.
    const QObjectList &order = Frame5->children();
    // For example, after showPromotion(CoBrand) lblCobrand comes later in the list than
    // lblFullBrand, so CoBrand is reported.
    return order.indexOf(lblCobrand) > order.indexOf(lblFullBrand) ? Promotion::CoBrand
                                                                   : Promotion::FullBrand;
}

void frmMain::raiseQuestion(int index)
{
    // Index 0 always exists. Any other index needs its question built, which cmdNext_Click
    // ensures.
    questionStack->setCurrentWidget(fraQ[std::size_t(index)]);
}

void frmMain::cmdNext_Click()
{
    // The user may click before the background building has finished, so every page is made to
    // exist first.
    buildLaterPages();
    // After the last question the index drops back to 0 while the result is in front. The question
    // stack still shows the last question underneath until Back raises question 0.
    if (intQuestionIndex == quiz::QuestionCount - 1) {
        intQuestionIndex = 0;
        ComputePosition();
        pages->setCurrentWidget(fraResult);
        cmdBack->setFocus();
        return;
    }
    ++intQuestionIndex;
    // With twelve questions, stepping to index 11 switches the caption to resultCaption.
    cmdNext->setText(intQuestionIndex == quiz::QuestionCount - 1 ? resultCaption() : nextCaption());
    raiseQuestion(intQuestionIndex);
}

void frmMain::cmdBack_Click()
{
    showFirstQuestion();
}

void frmMain::cmdExit_Click()
{
    // close() runs closeEvent, which shows the farewell screen, and then the window is deleted.
    close();
}

void frmMain::mnuAbout_Click()
{
    // Owned by this window only so that it takes no taskbar button of its own; it
    // still centres itself on the screen.
    frmAbout about(this);
    about.exec();
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window opens centred; after that it stays where the user puts it.
    if (!m_placed) {
        m_placed = true;
        theme::centreOnScreen(this);
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing never is cancelled: the farewell screen takes over.
    event->accept();
    // Because the window deletes itself on close, the farewell screen is shown from a window about
    // to go away; it is a separate top-level window.
    forms::showFarewellScreen();
}
