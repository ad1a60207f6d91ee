#pragma once

// The result as a picture to pass on: what the result page shows (the heading, the
// position's name, its picture and its interpretation) in the page's fonts and colours on
// its dark brown ground, with the program's name at the foot. The page's frame, its
// caption and its Back button stay behind: they belong to the window, not to the result.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace result {

// One text of the card, drawn in its box with the given alignment and wrapping flags.
struct CardText
{
    QString text;
    QFont font;
    QColor colour;
    QRect box;
    int flags = 0;
};

// The heading above the position's name, on the result page as on the card.
QString heading();

// The card's size and the places on it, in logical pixels. The card is laid out in the
// application's direction: in a right-to-left language the picture is on the left and the
// texts on its right, the picture itself unmirrored.
QSize cardSize();
QRect cardPictureBox();
QList<CardText> cardTexts(int positionIndex);

// The card of a position, drawn at the given scale: at 2, the default, every logical pixel
// is two by two pixels and the picture is the double-resolution one, so that the card
// stays sharp on dense screens and when enlarged.
QImage drawCard(int positionIndex, qreal scale = 2.0);

} // namespace result
