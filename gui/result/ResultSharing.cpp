#include "result/ResultSharing.h"

#include "quiz/PositionCatalogue.h"
#include "seams/Seams.h"
#include "result/ResultCard.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>

namespace result {

QString resultText(int positionIndex)
{
    const auto &position = quiz::PositionCatalogue[std::size_t(positionIndex)];
    return QStringLiteral("Your Couple Sleeping Position is %1: %2")
        .arg(position.name, position.interpretation);
}

QString safeFileName(const QString &name)
{
    QString safe = name;
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : safe) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c))
            c = u'-';
    }
    return safe;
}

QString suggestedFileName(int positionIndex)
{
    return safeFileName(quiz::PositionCatalogue[std::size_t(positionIndex)].name.toString() +
                        QStringLiteral(".png"));
}

void copyResult(int positionIndex)
{
    auto *data = new QMimeData;
    data->setImageData(result::drawCard(positionIndex));
    data->setText(resultText(positionIndex));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool saveResult(int positionIndex)
{
    // The Pictures folder when the user has one, otherwise the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path =
        seams::chooseSaveFileName(QDir(folder).filePath(suggestedFileName(positionIndex)),
                                  QStringLiteral("PNG pictures (*.png)"));
    if (path.isEmpty())
        return false;
    QString error;
    if (writePng(result::drawCard(positionIndex), path, &error))
        return true;
    seams::showMessage({QStringLiteral("The result could not be saved as %1\r%2")
                            .arg(QDir::toNativeSeparators(path), error),
                        seams::MessageIcon::Critical, seams::MessageButtons::Ok});
    return false;
}

bool writePng(const QImage &picture, const QString &path, QString *error)
{
    // The picture is encoded in memory first, so that a failing disk fails a plain write
    // rather than the PNG encoder halfway through. It then goes to a temporary file beside
    // the target, which takes the target's place only once it is complete; a failure
    // removes it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        *error = writer.errorString();
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(png) != png.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace result
