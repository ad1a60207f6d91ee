#pragma once

#include <QString>

namespace platform {

// Puts the real browser opener, message boxes and save dialog behind the seams. Called
// once by main().
void installSeams();

// The real save dialog: asks where to save a file, in the suggested folder under the
// suggested name, offering the given filters (separated by ";;"). The chosen path, or
// empty text when the user cancels. The dialog leaves no history of its own behind.
QString chooseSaveFileName(const QString &suggestedPath, const QString &filters);

} // namespace platform
