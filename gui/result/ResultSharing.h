#pragma once

// Taking the result away: copying it to the clipboard, or saving its card as a picture.

#include <QByteArray>
#include <QString>

class QImage;

namespace result {

// The result in one line of plain text: the heading, the name and the interpretation.
QString resultText(int positionIndex);

// A name as a file name: each character that a file system refuses in a name (control
// characters and / \ : * ? " < > |) becomes a hyphen.
QString safeFileName(const QString &name);
// "<position name>.png", as a safe file name.
QString suggestedFileName(int positionIndex);

// The kinds of picture a card can be saved as, for the save dialog: PNG first, then JPEG,
// BMP and WebP where this Qt can write them, separated by ";;".
QString pictureFilters();

// Where a card goes and in which format, for the name the user chose: the format its
// suffix names (png, jpg or jpeg, bmp, webp where it can be written, in any case). A
// name without such a suffix is saved as PNG, with ".png" added.
struct PictureFile
{
    QString path;
    QByteArray format;
};
PictureFile pictureFileFor(const QString &chosenPath);

// Puts the result card on the clipboard as a picture, together with the result as text.
// The clipboard needs no seam: tests run on a platform whose clipboard is the process's
// own.
void copyResult(int positionIndex);

// Asks where to save the result card, in the user's Pictures folder under the suggested
// name, and saves it there in the format the chosen name asks for. A file that cannot be
// written is reported, and nothing of it is left behind. False when nothing was saved.
bool saveResult(int positionIndex);

// Writes a picture in the given format, all or nothing. On failure, error holds the
// reason.
bool writePicture(const QImage &picture, const QString &path, const QByteArray &format,
                  QString *error);

} // namespace result
