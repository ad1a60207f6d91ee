#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The families to ask for where the design wants Verdana, most wanted first: the Latin
// ones, then those that carry the script of the language the program speaks (see
// setFontLanguage).
//
// The first of Verdana, DejaVu Sans (which shares Verdana's wide, open design), Bitstream
// Vera Sans and Tahoma that is installed, looked up once: a family the system lacks costs a
// search at start-up. On Linux and the BSDs it would send every new font through
// fontconfig's whole list of substitutes again (the list of installed families is read once
// instead); under Wine, which lacks Verdana, Qt's first look for it took a quarter of a
// second (Windows itself is asked about each name instead). Verdana comes with every
// Windows, where it is the one chosen.
QStringList verdanaFamilies();

// The language the program speaks ("ja", "ar", ...; empty for English), whose script the
// fonts must carry. Set at start-up before the first window; looked up when a font is
// first needed, not here, so that start-up reads the font configuration only once.
void setFontLanguage(const QString &language);

// The families that carry the script of that language where the Latin families lack it,
// most wanted first: what the desktop itself would choose, named to Qt up front, so that
// each glyph is drawn in the font a reader of the language expects (Japanese kanji in a
// Japanese font, not a Chinese one) and Qt need not search all fonts for one that has it,
// which costs a noticeable time before the first window. Empty where the Latin families
// carry the script (Russian, Turkish) or no installed font does.
//
// Linux and the BSDs: fontconfig's choice of a sans-serif font for the language, as every
// desktop program gets it. Windows: the user-interface fonts Windows itself uses for the
// script, then Noto Sans CJK, which a user may have installed and which Wine takes from the
// system it runs on.
QStringList scriptFamilies();

// Adds those families to the application's font, which menus, message boxes and dialogs
// draw with; with none to add, the font stays as it is. Called once the fonts may be
// looked up, after setFontLanguage().
void addScriptFamiliesToApplicationFont();

} // namespace platform
