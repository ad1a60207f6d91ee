#include "result/ResultSharing.h"

#include "quiz/PositionCatalogue.h"
#include "result/ResultCard.h"
#include "seams/Seams.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>

namespace result {

QString resultText(int positionIndex)
{
    return QCoreApplication::translate("Result", "Your Couple Sleeping Position is %1: %2")
        .arg(quiz::positionName(positionIndex), quiz::positionInterpretation(positionIndex));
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
    return safeFileName(quiz::positionName(positionIndex) + QStringLiteral(".png"));
}

namespace {

struct PictureFormat
{
    QByteArray format;
    QStringList suffixes;
    const char *description; // in English
};

// The formats a card may be saved as, in the order the save dialog offers them, those this
// Qt cannot write left out. PNG is built into Qt; the others come from image plugins.
QList<PictureFormat> writableFormats()
{
    static const QList<PictureFormat> formats = [] {
        const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
        QList<PictureFormat> list;
        for (const PictureFormat &format : {
                 PictureFormat{
                     "png", {QStringLiteral("png")}, QT_TRANSLATE_NOOP("Result", "PNG pictures")},
                 PictureFormat{"jpeg",
                               {QStringLiteral("jpg"), QStringLiteral("jpeg")},
                               QT_TRANSLATE_NOOP("Result", "JPEG pictures")},
                 PictureFormat{
                     "bmp", {QStringLiteral("bmp")}, QT_TRANSLATE_NOOP("Result", "BMP pictures")},
                 PictureFormat{"webp",
                               {QStringLiteral("webp")},
                               QT_TRANSLATE_NOOP("Result", "WebP pictures")},
             }) {
            if (writable.contains(format.format))
                list.append(format);
        }
        return list;
    }();
    return formats;
}

} // namespace

QString pictureFilters()
{
    QStringList filters;
    for (const PictureFormat &format : writableFormats()) {
        QStringList patterns;
        for (const QString &suffix : format.suffixes)
            patterns.append(QStringLiteral("*.") + suffix);
        filters.append(QCoreApplication::translate("Result", format.description) +
                       QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

PictureFile pictureFileFor(const QString &chosenPath)
{
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    for (const PictureFormat &format : writableFormats()) {
        if (format.suffixes.contains(suffix))
            return {chosenPath, format.format};
    }
    return {chosenPath + QStringLiteral(".png"), QByteArrayLiteral("png")};
}

void copyResult(int positionIndex)
{
    auto *data = new QMimeData;
    data->setImageData(drawCard(positionIndex));
    data->setText(resultText(positionIndex));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool saveResult(int positionIndex)
{
    // The Pictures folder when the user has one, otherwise the home folder.
    QString folder = seams::picturesFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString chosen = seams::chooseSaveFileName(
        QDir(folder).filePath(suggestedFileName(positionIndex)), pictureFilters());
    if (chosen.isEmpty())
        return false;
    const PictureFile file = pictureFileFor(chosen);
    // The dialog asked before replacing the file it was given, but not one whose name
    // was made longer here.
    if (file.path != chosen && QFileInfo::exists(file.path) &&
        seams::showMessage(
            {QCoreApplication::translate("Result", "%1 already exists.\rDo you want to replace it?")
                 .arg(QDir::toNativeSeparators(file.path)),
             seams::MessageIcon::Information, seams::MessageButtons::YesNo}) !=
            seams::MessageAnswer::Yes)
        return false;
    QString error;
    if (writePicture(drawCard(positionIndex), file.path, file.format, &error))
        return true;
    seams::showMessage(
        {QCoreApplication::translate("Result", "The result could not be saved as %1\r%2")
             .arg(QDir::toNativeSeparators(file.path), error),
         seams::MessageIcon::Critical, seams::MessageButtons::Ok});
    return false;
}

bool writePicture(const QImage &picture, const QString &path, const QByteArray &format,
                  QString *error)
{
    // The picture is encoded in memory first, so that a failing disk fails a plain write
    // rather than the encoder halfway through. It then goes to a temporary file beside
    // the target, which takes the target's place only once it is complete; a failure
    // removes it.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "jpeg")
        writer.setQuality(92);
    if (!writer.write(picture)) {
        *error = writer.errorString();
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(encoded) != encoded.size()) {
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
