#pragma once

#include <QString>
#include <QStringList>

namespace startup {

// The languages the program speaks besides English, as its translation files name them.
QStringList availableLanguages();

// Installs the translations of the user's language, the program's own and Qt's (the
// buttons of message boxes, the file dialog), when the program has that language; English
// needs none, and lays the windows out in the language's direction (Arabic from right to
// left). Dates and numbers keep following the user's regional format. Returns the
// language chosen, or empty text for English.
QString installTranslations(const QStringList &userLanguages);

} // namespace startup
