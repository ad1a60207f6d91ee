#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The sixteen position pictures built into the program: a list fetched by item number
// 1 to 16, in the order of the catalogue, so that item n shows position n - 1. Nothing is
// decoded until asked for.
namespace pictures {

constexpr int Count = 16;
// Every picture's size in logical pixels; a picture for dense screens has twice as many.
constexpr QSize PictureSize{225, 324};

// The item that shows the position of the given catalogue row.
constexpr int itemOf(int positionIndex)
{
    return positionIndex + 1;
}

// ":/positions/<key>" of an item, or empty text outside 1 to 16.
QString resourcePath(int item);

// Whether the item's picture is built into the program.
bool hasPicture(int item);

// The item's picture, sharp at the given device pixel ratio; null when it is missing.
QPixmap picture(int item, qreal devicePixelRatio = 1.0);

} // namespace pictures
