/*
 * Builds the farewell screen shown when the quiz window closes: a heading with one of four support
 * messages picked at random, a checkable button that opens the forum, a referral form and a frame
 * promoting the software catalogue. The constructor builds the parts in order, links the tab order
 * from a fixed table and ends with Form_Load, which picks and fits the message and keeps the
 * window on top. forms::showFarewellScreen keeps at most one instance through a QPointer and
 * centres it on first show. Closing it, or pressing Exit, ends the program through
 * shutdown::UnloadAllAndEnd.
 */
#include "forms/frmNagScreen2.h"

#include "common/AppInfo.h"
#include "links/Links.h"
#include "referral/TellAFriend.h"
#include "seams/Seams.h"
#include "shutdown/Shutdown.h"
#include "theme/Theme.h"
#include "widgets/ClickableLabel.h"
#include "widgets/PromptedField.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>
#include <functional>
#include <utility>

namespace {

QLineEdit *lineBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    theme::keepPlatformLook(box);
    return box;
}

// Texts of the farewell screen start at the top left of their boxes.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font,
              const QColor &colour = QColor())
{
    auto *label = theme::makeLabel(parent, name, text, font, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The text is translated in the frmNagScreen2 context, so it shares the class's translation
// entries even though it lives in a free function.
QString promotion()
{
    return QCoreApplication::translate(
        "frmNagScreen2",
        "Vela Nestpose is one member of the Orivane Softwares, a growing family of programs "
        "for your desktop. Between them they cover a great many subjects: love and "
        "friendship, dreams and their meanings, names and numbers, the stars, colours, "
        "symbols and much more.\n\n"
        "Every Orivane program is simple, easy to use, fun and informative, made to be "
        "enjoyed in a few spare minutes. Try them for yourself, and when you find one you "
        "like, share it with your friends and family so that they can enjoy it too. Have fun "
        "exploring!");
}

} // namespace

frmNagScreen2::frmNagScreen2(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    // Deleting on close clears the QPointer in showFarewellScreen, so a later call builds a new
    // screen.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(common::windowCaption());
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(theme::px(11115), theme::px(4725));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Sized now, so that texts are fitted to the real width.
    client->resize(size());
    theme::setColour(client, QPalette::Window, theme::White);
    // Without auto-fill, the white Window colour set above would not be painted.
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    buildHeading(client);
    buildButtons(client);
    buildReferralFrame(client);
    buildSoftwareFrame(client);
    buildTabOrder();
    // The Exit button takes the focus first, so Enter presses it.
    cmdClose->setFocus();

    // Form_Load comes last because it rewrites Label2, which buildHeading created.
    Form_Load();
}

void frmNagScreen2::buildHeading(QWidget *client)
{
    Picture1 = new QLabel(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    theme::place(Picture1, 120, 120, 540, 540);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    // The icon sits on the application's default window colour, not on the white of the client
    // around it.
    theme::setColour(Picture1, QPalette::Window, QApplication::palette().color(QPalette::Window));
    Picture1->setAutoFillBackground(true);
    Picture1->setAccessibleName(common::title());

    Label1 = label(client, QStringLiteral("Label1"), common::windowCaption(),
                   theme::applicationFont(18));
    theme::place(Label1, 720, 240, 6300, 435);
    theme::sizeToText(Label1);

    // Form_Load puts one of the support messages in its place.
    Label2 = label(client, QStringLiteral("Label2"), supportMessage(1),
                   theme::verdana(9.75, theme::Bold));
    Label2->setWordWrap(true);
    theme::place(Label2, 120, 840, 6975, 1095);
}

void frmNagScreen2::buildButtons(QWidget *client)
{
    Check1 = theme::makeButton(client, QStringLiteral("Check1"),
                               tr("Click Here To Visit %1 Now").arg(links::forumHost()),
                               theme::verdana(14.25));
    Check1->setCheckable(true);
    // A check box in a button's clothes: Space ticks it, Enter does not.
    Check1->setAutoDefault(false);
    theme::setColour(Check1, QPalette::ButtonText, theme::LinkBlue);
    Check1->setCursor(Qt::PointingHandCursor);
    theme::place(Check1, 30, 2040, 7185, 555);
    // The condition holds once the caption's width plus one button margin on each side fits inside
    // the button's width.
    theme::narrowUntil(Check1, [this] {
        const int margins = 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, Check1);
        return Check1->fontMetrics().horizontalAdvance(Check1->text()) + margins <= Check1->width();
    });
    connect(Check1, &QPushButton::toggled, this, &frmNagScreen2::Check1_Toggled);

    // Neither button is the window's default: Enter presses the one that has the focus.
    cmdClose = theme::makeButton(client, QStringLiteral("cmdClose"), tr("E&xit"),
                                 theme::applicationFont());
    theme::place(cmdClose, 6000, 2760, 1245, 375);
    // Exit ends the whole program rather than closing this window alone.
    connect(cmdClose, &QPushButton::clicked, this, [] { shutdown::UnloadAllAndEnd(); });
}

void frmNagScreen2::buildReferralFrame(QWidget *client)
{
    Frame2 = theme::makeFrame(client, QStringLiteral("Frame2"), tr("Refer A Friend"),
                              theme::verdana(9.75, theme::Bold), theme::White, theme::Navy);
    theme::place(Frame2, 120, 3240, 7065, 1455);

    txtName = lineBox(QStringLiteral("txtName"), Frame2);
    theme::place(txtName, 85, 360, 3375, 285);
    // Each box is paired with a PromptedField that holds its prompt; cmdSubmit_Click reads the
    // texts from these fields, not from the boxes.
    m_name = new PromptedField(txtName, referral::namePrompt());

    txtEmail = lineBox(QStringLiteral("txtEmail"), Frame2);
    theme::place(txtEmail, 3600, 360, 3375, 285);
    m_email = new PromptedField(txtEmail, referral::emailPrompt());

    txtFriendName = lineBox(QStringLiteral("txtFriendName"), Frame2);
    theme::place(txtFriendName, 85, 720, 3375, 285);
    m_friendName = new PromptedField(txtFriendName, referral::friendNamePrompt());

    txtFriendEmail = lineBox(QStringLiteral("txtFriendEmail"), Frame2);
    theme::place(txtFriendEmail, 3600, 720, 3375, 285);
    m_friendEmail = new PromptedField(txtFriendEmail, referral::friendEmailPrompt());

    // Lies below the frame's visible area: never seen, but reachable with the Tab key.
    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    theme::keepPlatformLook(txtMessage);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    // Lines are not wrapped: the box is out of sight anyway, and wrapping a pasted megabyte
    // without a space in it takes Qt minutes, with the window frozen meanwhile.
    txtMessage->setLineWrapMode(QPlainTextEdit::NoWrap);
    theme::place(txtMessage, 4800, 3600, 1815, 495);
    m_message = new PromptedField(txtMessage, referral::messagePrompt(),
                                  referral::messagePrompt() + QStringLiteral("\r\n"));

    for (PromptedField *field : {m_name, m_email, m_friendName, m_friendEmail, m_message})
        field->box()->setAccessibleName(field->prompt());
    for (PromptedField *field : {m_email, m_friendEmail})
        field->refuseTypedSpaces(tr("Email Address Cannot Contain Space"));

    cmdSubmit = theme::makeButton(Frame2, QStringLiteral("cmdSubmit"), tr("Refer A Friend &Now"),
                                  theme::applicationFont());
    theme::keepPlatformLook(cmdSubmit);
    cmdSubmit->setFont(theme::verdana(8.25, theme::Bold));
    theme::place(cmdSubmit, 1920, 1080, 3375, 285);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
}

void frmNagScreen2::buildSoftwareFrame(QWidget *client)
{
    Frame6 = theme::makeFrame(client, QStringLiteral("Frame6"), tr("Download Orivane Softwares"),
                              theme::verdana(9.75, theme::Bold), theme::White, theme::Navy);
    theme::place(Frame6, 7320, 120, 3735, 4575);

    Label3 = label(Frame6, QStringLiteral("Label3"), promotion(), theme::verdana(9), theme::White);
    Label3->setWordWrap(true);
    theme::place(Label3, 120, 360, 3495, 3855);
    // Label3 is narrowed until its wrapped text fits its box.
    theme::narrowUntil(Label3, [this] { return theme::wrappedTextFits(Label3); });

    lblGoToHome = theme::makeLink(Frame6, QStringLiteral("lblGoToHome"),
                                  tr("Click Here To Visit Orivane Softwares"),
                                  theme::verdana(9, theme::Bold | theme::Underline), theme::Yellow,
                                  links::OpenSoftwareCatalog);
    lblGoToHome->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    theme::place(lblGoToHome, 75, 4250, 3585, 210);
    theme::sizeToText(lblGoToHome);
}

void frmNagScreen2::buildTabOrder()
{
    // The focus order follows each control's tab index; controls that cannot take the
    // focus keep their place in the list but are passed over.
    const std::pair<int, QWidget *> tabIndexes[] = {
        {0, cmdClose},  {1, Check1},          {2, Picture1},       {6, Label1},
        {7, Label2},    {8, Frame2},          {9, txtName},        {10, cmdSubmit},
        {11, txtEmail}, {12, txtFriendEmail}, {13, txtFriendName}, {14, txtMessage},
        {15, Frame6},   {16, Label3},         {17, lblGoToHome}};
    QWidget *previous = nullptr;
    // Only the order of the table counts; the index numbers are not read.
    for (const auto &[index, widget] : tabIndexes) {
        Q_UNUSED(index)
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QString frmNagScreen2::supportMessage(int k)
{
    // Cases 0 to 2 have their own texts, and any other k gets the default. Form_Load passes 0 to
    // 3, so 3 takes the default.
    switch (k) {
    case 0:
        return tr("Orivane Softwares, such as this can be created and maintained only with your "
                  "support. The best way to support Orivane is to visit %1 regularly and take "
                  "part in the discussions and other activities on the board.")
            .arg(links::forumHost());
    case 1:
        return tr("Visit %1 regularly. Support %1 by taking part in the discussions and other "
                  "activities. These softwares cannot be supported and maintained, without you "
                  "regularly visiting %1")
            .arg(links::forumHost());
    case 2:
        return tr("%1 is a FREE online discussion forum for all things mystic. To help %1 "
                  "develop and maintain this software visit Orivane regularly.")
            .arg(links::forumHost());
    default:
        return tr("%1 needs your help. All you need to do is visit %1 regularly and take part in "
                  "the various discussions and activites to help us maintain and develop more "
                  "Orivane Softwares.")
            .arg(links::forumHost());
    }
}

void frmNagScreen2::Form_Load()
{
    const double r = seams::nextRandom();
    // floor(4 * r) maps r into four bands. For example, r = 0.6 gives floor(2.4) = 2, and any
    // result of 3 or more falls to the default message.
    Label2->setText(supportMessage(int(std::floor(4 * r))));
    theme::narrowUntil(Label2, [this] { return theme::wrappedTextFits(Label2); });
    // The flag is set before the window is first shown; changing flags on a visible window would
    // hide it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void frmNagScreen2::Check1_Toggled(bool checked)
{
    // Clearing the tick toggles the box again; that second round does nothing.
    if (!checked)
        return;
    // Unticking emits toggled(false), which returns at once, so the button never stays ticked and
    // each press opens the forum once.
    Check1->setChecked(false);
    links::OpenForumHome();
}

void frmNagScreen2::cmdSubmit_Click()
{
    // The braced list fills the argument in the order name, email, message, friend's name,
    // friend's email, which must match the order its type expects.
    referral::ReferAFriend({m_name->text(), m_email->text(), m_message->text(),
                            m_friendName->text(), m_friendEmail->text()});
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing this window ends the program, just as the Exit button does.
    shutdown::UnloadAllAndEnd();
}

namespace forms {

frmNagScreen2 *showFarewellScreen()
{
    // The QPointer turns null once the screen is deleted on close, so a later call builds a fresh
    // one instead of reusing a dangling pointer.
    static QPointer<frmNagScreen2> screen;
    const bool loaded = screen;
    if (!loaded) {
        screen = new frmNagScreen2;
        // A new screen is centred before it is first shown and centred again just after, once its
        // frame size is known.
        theme::centreOnScreen(screen);
    }
    screen->show();
    // The window frame is known once the window is on the screen.
    if (!loaded)
        theme::centreOnScreen(screen);
    // For a screen that already exists, show and activateWindow bring it back to the front with
    // the focus.
    screen->activateWindow();
    return screen;
}

} // namespace forms
