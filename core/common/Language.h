#pragma once

#include <QString>
#include <QStringList>

namespace common {

// The language to speak: the first of the user's languages, most wanted first, that the
// program has, or empty text for English, the language the program is written in. A user
// language names a language with or without a region ("de", "de-DE", "pt_BR"); it matches
// the same language and region first, then the language alone, then the language in
// another region ("pt-PT" is better served by "pt_BR" than by English). A region of Latin
// America, or the United States, takes the Latin American Spanish "es_419" before the
// Spanish of Spain, "es", as the Unicode locale data has it ("es-MX", "es-AR", "es-US");
// plain "es" is the Spanish of Spain there too. A language written in more than one script
// is served only in the script the user reads: "zh-TW", "zh-HK" and "zh-Hant" read
// Traditional Chinese, which the Simplified Chinese "zh_CN" does not serve. English anywhere
// in the list stops the search: the languages after it are wanted less.
QString pickLanguage(const QStringList &userLanguages, const QStringList &available);

} // namespace common
