#include "startup/Translations.h"

#include "common/Language.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace startup {

QStringList availableLanguages()
{
    return QStringLiteral(NESTPOSE_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

QString installTranslations(const QStringList &userLanguages)
{
    const QString language = common::pickLanguage(userLanguages, availableLanguages());
    if (language.isEmpty())
        return {};
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QStringLiteral(":/i18n/nestpose_") + language) ||
        !QCoreApplication::installTranslator(own)) {
        delete own;
        return {};
    }
    // Arabic, written from right to left, mirrors every window. Set here, before any window
    // is made, from the language itself rather than from Qt's own translation, which may be
    // missing.
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    // Fonts that carry the language's script, for Japanese, Chinese, Korean.
    platform::setFontLanguage(language);
    // Qt's own words, where Qt's translations are installed: in the system's Qt folder, or
    // in the translations folder beside the program where it carries its own Qt (Windows).
    // Without them Qt speaks English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    const QString language2 = language.section(u'_', 0, 0);
    for (const QString &folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (qt->load(QStringLiteral("qtbase_") + language, folder) ||
            qt->load(QStringLiteral("qtbase_") + language2, folder)) {
            QCoreApplication::installTranslator(qt);
            return language;
        }
    }
    delete qt;
    return language;
}

} // namespace startup
