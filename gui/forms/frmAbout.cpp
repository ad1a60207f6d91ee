/*
 * Builds the about box as a fixed-size dialog of absolutely placed children: the window icon, the
 * caption, a description, two links that open web pages, a dividing line and an OK button. The
 * constructor creates and places every child in one pass. showEvent then centres the dialog each
 * time it is shown, after the base class has handled the event.
 */
#include "forms/frmAbout.h"

#include "common/AppInfo.h"
#include "links/Links.h"
#include "theme/Theme.h"
#include "widgets/ClickableLabel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(common::windowCaption());
    // With CustomizeWindowHint set, only the hints listed appear: a title bar and a close button,
    // with no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed because every child sits at an absolute position and would not follow a
    // resize.
    setFixedSize(theme::px(6825), theme::px(3870));
    setFont(theme::verdana(8.25));
    theme::setColours(this, theme::White, theme::DarkBrown);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    theme::place(Picture1, 120, 120, 480, 480);
    // The pixmap is asked for at 32 by 32 logical pixels times the device pixel ratio, so it stays
    // sharp on high-density screens.
    Picture1->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    // The picture has no text, so it gets an accessible name.
    Picture1->setAccessibleName(common::title());

    Label2 = theme::makeLabel<QLabel>(this, QStringLiteral("Label2"), common::windowCaption(),
                                      theme::verdana(9.75, theme::Bold), theme::Cyan);
    theme::place(Label2, 840, 240, 4140, 240);

    Label1 = theme::makeLabel<QLabel>(
        this, QStringLiteral("Label1"),
        tr("Vela Nestpose interprets the sleeping position that you and your partner "
           "adopt. Different positions show different sides of one's personality, so "
           "knowing yours helps you analyse the relationship you share."),
        theme::verdana(8.25), theme::Silver);
    theme::place(Label1, 240, 840, 6495, 855);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QFont linkFont = theme::verdana(8.25, theme::Bold | theme::Underline);
    lblHomePage =
        theme::makeLink(this, QStringLiteral("lblHomePage"),
                        tr("Click here to visit %1").arg(links::forumHomeUrl().toString()),
                        linkFont, theme::Cyan, links::OpenForumHome);
    theme::place(lblHomePage, 2040, 1800, 4650, 195);
    theme::heightForOneLine(lblHomePage);

    Label3 = theme::makeLabel<QLabel>(this, QStringLiteral("Label3"),
                                      tr("Home Business Opportunity. Start your own Internet "
                                         "business and make money online. Get this software "
                                         "fully branded for your website."),
                                      theme::verdana(8.25, theme::Bold), theme::Silver);
    theme::place(Label3, 360, 2280, 6255, 615);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblCobrand =
        theme::makeLink(this, QStringLiteral("lblCobrand"), tr("Click here for more details."),
                        linkFont, theme::Cyan, links::OpenFullBrandPage);
    theme::place(lblCobrand, 4080, 2880, 2670, 195);
    theme::heightForOneLine(lblCobrand);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // The line starts four pixels left of the dialog and is one pixel wider than px(6900), itself
    // wider than the px(6825) dialog. Its ends are therefore cut off by the dialog's edges, and
    // the two-pixel line spans the whole width.
    theme::setLogicalGeometry(Line1, QRect(-4, theme::px(3240) - 1, theme::px(6900) + 1, 2));
    theme::setColours(Line1, theme::White, theme::White);

    cmdOK = theme::makeButton(this, QStringLiteral("cmdOK"), tr("&OK"),
                              theme::verdana(8.25, theme::Bold), theme::Silver);
    theme::place(cmdOK, 5520, 3480, 1260, 345);
    // As the default button, OK is pressed by Enter wherever the focus is in the dialog.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc closes the box through QDialog::reject, like the OK button.
    cmdOK->setFocus();
}

void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring happens on every show, not only the first, and after the base showEvent.
    theme::centreOnScreen(this);
}
