#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

#ifdef NESTPOSE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>

#include <algorithm>
#include <string>
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN
// Whether Windows has a font of the family: one question to Windows about that name, where
// Qt's list of families would first ask about every style of every font installed.
bool isInstalled(const QString &family)
{
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = family.left(LF_FACESIZE - 1).toStdWString();
    std::copy(name.cbegin(), name.cend(), font.lfFaceName);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &font,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool *>(found) = true;
            return 0;
        },
        LPARAM(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}
#else
bool isInstalled(const QString &family)
{
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}
#endif

QStringList latinFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Tahoma")};
        for (const QString &name : wanted) {
            if (isInstalled(name))
                return QStringList{name};
        }
        return QStringList{wanted.constFirst()};
    }();
    return families;
}

QString &fontLanguage()
{
    static QString language;
    return language;
}

#if defined(Q_OS_WIN)
QStringList familiesFor(const QString &language)
{
    // Windows' own user-interface fonts for each script, newest first; Verdana and Tahoma
    // carry Cyrillic and Turkish themselves.
    static const QHash<QString, QStringList> fonts{
        {QStringLiteral("ja"),
         {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
          QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP")}},
        {QStringLiteral("zh_CN"),
         {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
          QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")}},
        {QStringLiteral("ko"),
         {QStringLiteral("Malgun Gothic"), QStringLiteral("Gulim"),
          QStringLiteral("Noto Sans CJK KR")}},
        {QStringLiteral("ar"), {QStringLiteral("Segoe UI"), QStringLiteral("Tahoma")}},
    };
    // Only those installed: Qt's first look for a family Windows lacks is slow.
    QStringList installed;
    for (const QString &family : fonts.value(language)) {
        if (isInstalled(family))
            installed << family;
    }
    return installed;
}
#elif defined(NESTPOSE_HAVE_FONTCONFIG)
// The font fontconfig gives for a family in a language, if it carries the language.
QString coveringFamily(const QByteArray &family, const QByteArray &language)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8 *>(language.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString found;
    FcLangSet *languages = nullptr;
    FcChar8 *name = nullptr;
    if (font && FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8 *>(language.constData())) ==
            FcLangEqual &&
        FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
        found = QString::fromUtf8(reinterpret_cast<const char *>(name));
    if (font)
        FcPatternDestroy(font);
    return found;
}

QStringList familiesFor(const QString &language)
{
    // fontconfig names languages as "ja", "zh-cn".
    const QByteArray fcLanguage = language.toLower().replace(u'_', u'-').toUtf8();
    for (const QString &latin : latinFamilies()) {
        if (coveringFamily(latin.toUtf8(), fcLanguage).compare(latin, Qt::CaseInsensitive) == 0)
            return {};
    }
    const QString family = coveringFamily("sans-serif", fcLanguage);
    return family.isEmpty() ? QStringList() : QStringList{family};
}
#else
QStringList familiesFor(const QString &)
{
    return {};
}
#endif

} // namespace

void setFontLanguage(const QString &language)
{
    fontLanguage() = language;
}

QStringList scriptFamilies()
{
    const QString language = fontLanguage();
    if (language.isEmpty())
        return {};
    // Looked up once for each language (the tests speak one after the other), on the main
    // thread only.
    static QHash<QString, QStringList> known;
    const auto found = known.constFind(language);
    if (found != known.cend())
        return *found;
    return *known.insert(language, familiesFor(language));
}

void addScriptFamiliesToApplicationFont()
{
    const QStringList script = scriptFamilies();
    if (script.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + script);
    QApplication::setFont(font);
}

QStringList verdanaFamilies()
{
    return latinFamilies() + scriptFamilies();
}

} // namespace platform
