#include "startup/WindowIcon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace startup {

QIcon windowIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/icon"));
    // Files picked by name by hand: a name filter would bring in the regular expression
    // compiler, half a megabyte of memory at every start.
    const QString prefix = QStringLiteral("nestpose-"), suffix = QStringLiteral(".png");
    for (const QString &file : icons.entryList(QDir::Files)) {
        if (!file.startsWith(prefix) || !file.endsWith(suffix))
            continue;
        // nestpose-<size>.png
        const int size = QStringView(file)
                             .sliced(prefix.size(), file.size() - prefix.size() - suffix.size())
                             .toInt();
        if (size <= 0 || size > LargestWindowIcon)
            continue;
        // Read as what it is: left to find out the format, the reader would have every
        // image plugin look into the file first.
        QImageReader reader(icons.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.size() == QSize(size, size))
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace startup
