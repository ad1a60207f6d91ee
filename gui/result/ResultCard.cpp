#include "result/ResultCard.h"

#include "pictures/PositionPictures.h"
#include "quiz/PositionCatalogue.h"
#include "theme/Theme.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace result {
namespace {

constexpr int Margin = 24;
constexpr int TextWidth = 300;
constexpr int Gap = 16;
// The picture with a one-pixel border, as on the result page.
constexpr QSize PictureBoxSize{225 + 2, 324 + 2};
constexpr int FootHeight = 40;

// Verdana at a point size of the result page, fixed in pixels (96 dots per inch) so that
// the card looks the same whatever screen the program runs on.
QFont cardFont(qreal pointSize, int style = theme::Regular)
{
    QFont font = theme::verdana(pointSize, style);
    font.setPixelSize(qRound(pointSize * 96 / 72));
    return font;
}

// A place on the card laid out from left to right, where it lies in the application's
// direction.
QRect visual(const QRect &logical)
{
    return QStyle::visualRect(QGuiApplication::layoutDirection(), QRect(QPoint(), cardSize()),
                              logical);
}

// The picture's place from left to right: the texts stand on its left.
QRect logicalPictureBox()
{
    return {QPoint(Margin + TextWidth + Gap, Margin), PictureBoxSize};
}

} // namespace

QString heading()
{
    return QCoreApplication::translate("Result", "Your Couple Sleeping Position is");
}

QSize cardSize()
{
    return {Margin + TextWidth + Gap + PictureBoxSize.width() + Margin,
            Margin + PictureBoxSize.height() + FootHeight};
}

QRect cardPictureBox()
{
    return visual(logicalPictureBox());
}

QList<CardText> cardTexts(int positionIndex)
{
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    const int wrapped = centred | Qt::TextWordWrap;
    const QFont interpretationFont = cardFont(9.75, theme::Italic);
    const QString interpretation = quiz::positionInterpretation(positionIndex);

    // Heading, name and interpretation stand as one block, centred beside the picture.
    const QRect picture = logicalPictureBox();
    constexpr int InterpretationTop = 80; // below the heading and the name
    const int textHeight =
        InterpretationTop +
        QFontMetrics(interpretationFont)
            .boundingRect(QRect(0, 0, TextWidth, picture.height()), wrapped, interpretation)
            .height();
    const int top = picture.top() + std::max(0, (picture.height() - textHeight) / 2);

    return {
        {heading(), cardFont(9.75, theme::Bold | theme::Underline), theme::White,
         visual(QRect(Margin, top + 8, TextWidth, 20)), centred},
        {quiz::positionName(positionIndex), cardFont(12, theme::Bold), theme::Cyan,
         visual(QRect(Margin, top + 36, TextWidth, 24)), centred},
        {interpretation, interpretationFont, theme::White,
         visual(QRect(QPoint(Margin, top + InterpretationTop),
                      QPoint(Margin + TextWidth - 1, picture.bottom()))),
         wrapped},
        {QStringLiteral("Vela Nestpose"), cardFont(8.25), theme::Silver,
         visual(QRect(0, picture.bottom() + 12, cardSize().width(), 16)), centred},
    };
}

QImage drawCard(int positionIndex, qreal scale)
{
    const QSize size = cardSize();
    QImage card((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    card.fill(theme::DarkBrown);

    QPainter painter(&card);
    // Texts run in the language's direction: a sentence of a right-to-left language keeps
    // its full stop, and the Latin names inside it, in their places.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);

    const QRect box = cardPictureBox();
    const QPixmap picture = pictures::picture(pictures::itemOf(positionIndex), scale);
    if (!picture.isNull())
        painter.drawPixmap(QRectF(box.adjusted(1, 1, -1, -1)), picture, QRectF(picture.rect()));
    painter.setPen(QPen(theme::White, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));

    for (const CardText &text : cardTexts(positionIndex)) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(text.box, text.flags, text.text);
    }
    return card;
}

} // namespace result
