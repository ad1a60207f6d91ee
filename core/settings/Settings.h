#pragma once

// The per-user settings store. Values live in section "Settings" under the
// application's name: in the registry (HKCU\Software\VelaFreeNestpose) on Windows,
// in an INI file in the per-user config folder (VelaFreeNestpose.conf) elsewhere,
// or where seams::settingsLocation() says when it is set, such as the INI file beside
// a program started from a portable folder (VelaFreeNestpose.ini).
// Key names and values are kept scrambled; the section and the file name are not.

#include <QString>

namespace settings {

// The shift ScrambleText adds to each Latin-1 character code.
inline constexpr int ScrambleOffset = 20;
// Longer text is not scrambled: both functions give empty text for it.
inline constexpr int ScrambleMaxLength = 32767;

// Shifts each character code up by ScrambleOffset. A character that is not Latin-1,
// or whose shifted code passes 255, is left out. Text longer than ScrambleMaxLength
// gives empty text.
QString ScrambleText(const QString &text);
// Shifts each character code down by ScrambleOffset. A character that is not
// Latin-1, or whose shifted code falls below 0, is left out. Text longer than
// ScrambleMaxLength gives empty text.
QString UnscrambleText(const QString &text);

// The stored value of key, unscrambled; empty text when the key is absent or the
// store cannot be read.
QString ReadSetting(const QString &key);
// Stores value under key and flushes the store. False when the store could not be
// written.
bool WriteSetting(const QString &key, const QString &value);

// Where the store lives: a file path, or the registry key on Windows.
QString storeLocation();

// The file that marks a program folder as portable, such as the copy from the portable zip
// that a user carries on a USB stick: started from there, the program keeps its settings
// beside itself and nothing in the user's own store.
inline constexpr char PortableMarker[] = ".portable";

// The settings file of the program in programFolder when that folder holds the file
// PortableMarker: <programFolder>/<application name>.ini, holding the same section and
// the same scrambled names and values as the user's own store. Empty text when the folder
// holds no such file.
QString portableSettingsFile(const QString &programFolder);

} // namespace settings
