#include "common/Language.h"

namespace common {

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
