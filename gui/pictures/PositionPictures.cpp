/*
 * Finds an item's built-in picture through catalogue row item - 1 and loads it. On dense screens
 * it prefers an @2x file and gives it ratio 2. Each decoded file is kept in the pixmap cache under
 * its path.
 */
#include "pictures/PositionPictures.h"

#include "quiz/PositionCatalogue.h"

#include <QFile>
#include <QPixmapCache>

namespace pictures {

QString resourcePath(int item)
{
    if (item < 1 || item > Count)
        return {};
    return QStringLiteral(":/positions/") +
           quiz::PositionCatalogue[std::size_t(item - 1)].imageKey.toString();
}

bool hasPicture(int item)
{
    const QString path = resourcePath(item);
    return !path.isEmpty() && QFile::exists(path);
}

QPixmap picture(int item, qreal devicePixelRatio)
{
    const QString path = resourcePath(item);
    if (path.isEmpty())
        return {};
    QString chosen = path;
    qreal ratio = 1.0;
    if (devicePixelRatio > 1.0) {
        QString doubled = path;
        doubled.insert(doubled.lastIndexOf(u'.'), QStringLiteral("@2x"));
        if (QFile::exists(doubled)) {
            chosen = doubled;
            ratio = 2.0;
        }
    }
    QPixmap pixmap;
    if (!QPixmapCache::find(chosen, &pixmap)) {
        if (!pixmap.load(chosen))
            return {};
        QPixmapCache::insert(chosen, pixmap);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace pictures
