#pragma once

#include <QString>

namespace platform {

// Puts the real browser opener, message boxes and save dialog behind the seams. Called
// once by main(), before anything reads the settings.
// Given a portable settings file (settings::portableSettingsFile), the program runs
// portable and leaves nothing in the user's own stores: its settings live in that file,
// and the save dialog is Qt's own, as the platform's own dialog keeps a record of the
// files saved with it (on Windows in the registry and among the recent documents).
void installSeams(const QString &portableSettingsFile = QString());

// Which save dialog asks: the platform's own where there is one, or always Qt's own.
enum class SaveDialog
{
    Platform,
    QtOwn
};

// The real save dialog: asks where to save a file, in the suggested folder under the
// suggested name, offering the given filters (separated by ";;"). The chosen path, or
// empty text when the user cancels. The dialog leaves no history of its own behind.
QString chooseSaveFileName(const QString &suggestedPath, const QString &filters,
                           SaveDialog dialog = SaveDialog::Platform);

} // namespace platform
