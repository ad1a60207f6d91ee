#include "common/Language.h"

#include <QLocale>
#include <QSet>

namespace common {
namespace {

// The regions whose Spanish the Unicode locale data (CLDR) files under Latin American
// Spanish, es_419: Latin America and the Caribbean, and the United States.
bool latinAmericanSpanishRegion(const QString &region)
{
    static const QSet<QString> regions{
        QStringLiteral("AR"), QStringLiteral("BO"), QStringLiteral("BR"), QStringLiteral("BZ"),
        QStringLiteral("CL"), QStringLiteral("CO"), QStringLiteral("CR"), QStringLiteral("CU"),
        QStringLiteral("DO"), QStringLiteral("EC"), QStringLiteral("GT"), QStringLiteral("HN"),
        QStringLiteral("MX"), QStringLiteral("NI"), QStringLiteral("PA"), QStringLiteral("PE"),
        QStringLiteral("PR"), QStringLiteral("PY"), QStringLiteral("SV"), QStringLiteral("US"),
        QStringLiteral("UY"), QStringLiteral("VE"), QStringLiteral("419")};
    return regions.contains(region.toUpper());
}

// Whether a translation serves a language that may be written in more than one script:
// Traditional Chinese readers are not served by the Simplified Chinese translation. The
// script is the one a tag names or its region implies, as the Unicode locale data has it:
// "zh-Hant", "zh-TW" and "zh-HK" are Traditional Chinese, "zh-Hans", "zh-CN", "zh-SG" and
// plain "zh" Simplified.
bool sameScript(const QString &wanted, const QString &candidate)
{
    const QLocale::Script wantedScript = QLocale(wanted).script();
    const QLocale::Script candidateScript = QLocale(candidate).script();
    return wantedScript == QLocale::AnyScript || candidateScript == QLocale::AnyScript ||
           wantedScript == candidateScript;
}

} // namespace

QString pickLanguage(const QStringList &userLanguages, const QStringList &available)
{
    for (QString wanted : userLanguages) {
        wanted.replace(u'-', u'_');
        // A POSIX locale's code set and modifier ("de_DE.UTF-8", "ca_ES@valencia") say
        // nothing of the language.
        wanted = wanted.section(u'.', 0, 0).section(u'@', 0, 0);
        const QString language = wanted.section(u'_', 0, 0).toLower();
        if (language.isEmpty())
            continue;
        if (language == u"en" || language == u"c")
            return {};
        for (const QString &candidate : available) {
            if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        // The region's own variant of the language, where the program has one. A script
        // ("zh_Hans_CN") stands between the language and the region.
        const QString region = wanted.section(u'_', -1, -1);
        if (language == u"es" && latinAmericanSpanishRegion(region)) {
            for (const QString &candidate : available) {
                if (candidate.compare(u"es_419", Qt::CaseInsensitive) == 0)
                    return candidate;
            }
        }
        for (const QString &candidate : available) {
            if (candidate.compare(language, Qt::CaseInsensitive) == 0 &&
                sameScript(wanted, candidate))
                return candidate;
        }
        for (const QString &candidate : available) {
            if (candidate.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0 &&
                sameScript(wanted, candidate))
                return candidate;
        }
    }
    return {};
}

} // namespace common
