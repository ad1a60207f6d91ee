#include "common/Language.h"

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

} // namespace

QString pickLanguage(const QStringList &userLanguages, const QStringList &available)
{
    for (QString wanted : userLanguages) {
        wanted.replace(u'-', u'_');
        const QString language = wanted.section(u'_', 0, 0).toLower();
        if (language.isEmpty())
            continue;
        if (language == u"en" || language == u"c")
            return {};
        for (const QString &candidate : available) {
            if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        // The region's own variant of the language, where the program has one.
        const QString region = wanted.section(u'_', 1, 1);
        if (language == u"es" && latinAmericanSpanishRegion(region)) {
            for (const QString &candidate : available) {
                if (candidate.compare(u"es_419", Qt::CaseInsensitive) == 0)
                    return candidate;
            }
        }
        for (const QString &candidate : available) {
            if (candidate.compare(language, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        for (const QString &candidate : available) {
            if (candidate.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
                return candidate;
        }
    }
    return {};
}

} // namespace common
