#pragma once

// Taking the result away: copying it to the clipboard, or saving its card as a PNG file.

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

// Puts the result card on the clipboard as a picture, together with the result as text.
void copyResult(int positionIndex);

// Asks where to save the result card, in the user's Pictures folder under the suggested
// name, and saves it there. A file that cannot be written is reported, and nothing of it
// is left behind. False when nothing was saved.
bool saveResult(int positionIndex);

// Writes a picture as a PNG file, all or nothing. On failure, error holds the reason.
bool writePng(const QImage &picture, const QString &path, QString *error);

} // namespace result
