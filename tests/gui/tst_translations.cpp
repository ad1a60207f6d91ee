// The translations main() installs at start for the user's languages, from where the
// program really finds them: its own built into it, and Qt's own words from Qt's
// translations, in the system's Qt folder (Linux) or in the translations folder beside the
// program (Windows, where the program carries its own Qt; the test build puts Qt's files
// beside the tests the same way).

#include "startup/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Where this platform's program finds Qt's translations.
QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + u"/translations"_s;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// The files of the translators installed so far, in the order they were installed.
QStringList installedFiles()
{
    QStringList files;
    for (const QTranslator *translator :
         QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        files.append(translator->filePath());
    return files;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // A translator removes itself from the application as it goes.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    }

    void installTranslations_data();
    void installTranslations();
};

void tst_Translations::installTranslations_data()
{
    QTest::addColumn<QStringList>("wanted"); // the user's languages, most wanted first
    QTest::addColumn<QString>("language");   // empty: English
    QTest::addColumn<QString>("qtFile");     // Qt's translation, in Qt's folder
    QTest::addColumn<QString>("yes");        // Qt's word on a Yes button

    QTest::newRow("German") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s << u"qtbase_de.qm"_s
                            << u"&Ja"_s;
    QTest::newRow("German, in capitals")
        << QStringList{u"DE-de"_s} << u"de"_s << u"qtbase_de.qm"_s << u"&Ja"_s;
    QTest::newRow("Canadian French")
        << QStringList{u"fr-CA"_s} << u"fr"_s << u"qtbase_fr.qm"_s << u"&Oui"_s;
    QTest::newRow("Spanish of Spain")
        << QStringList{u"es-ES"_s} << u"es"_s << u"qtbase_es.qm"_s << u"&Sí"_s;
    // Qt has no Latin American Spanish of its own: its Spanish serves.
    QTest::newRow("Mexican Spanish")
        << QStringList{u"es-MX"_s} << u"es_419"_s << u"qtbase_es.qm"_s << u"&Sí"_s;
    QTest::newRow("Italian") << QStringList{u"it"_s} << u"it"_s << u"qtbase_it.qm"_s << u"&Sì"_s;
    // Qt has a Brazilian Portuguese of its own, which comes before any other.
    QTest::newRow("Brazilian Portuguese")
        << QStringList{u"pt-BR"_s} << u"pt_BR"_s << u"qtbase_pt_BR.qm"_s << u"&Sim"_s;
    QTest::newRow("Portuguese of Portugal")
        << QStringList{u"pt-PT"_s} << u"pt_BR"_s << u"qtbase_pt_BR.qm"_s << u"&Sim"_s;
    QTest::newRow("Belgian Dutch")
        << QStringList{u"nl-BE"_s} << u"nl"_s << u"qtbase_nl.qm"_s << u"&Ja"_s;
    QTest::newRow("Polish") << QStringList{u"pl-PL"_s} << u"pl"_s << u"qtbase_pl.qm"_s << u"&Tak"_s;
    QTest::newRow("English first")
        << QStringList{u"en-GB"_s, u"de-DE"_s} << QString() << QString() << u"&Yes"_s;
    QTest::newRow("Russian") << QStringList{u"ru-RU"_s} << u"ru"_s << u"qtbase_ru.qm"_s << u"&Да"_s;
    QTest::newRow("Turkish") << QStringList{u"tr-TR"_s} << u"tr"_s << u"qtbase_tr.qm"_s
                             << u"&Evet"_s;
    QTest::newRow("Japanese") << QStringList{u"ja-JP"_s} << u"ja"_s << u"qtbase_ja.qm"_s
                              << u"はい(&Y)"_s;
    QTest::newRow("Simplified Chinese")
        << QStringList{u"zh-Hans-CN"_s} << u"zh_CN"_s << u"qtbase_zh_CN.qm"_s << u"是(&Y)"_s;
    QTest::newRow("Korean") << QStringList{u"ko-KR"_s} << u"ko"_s << u"qtbase_ko.qm"_s
                            << u"예(&Y)"_s;
    QTest::newRow("Arabic of Egypt")
        << QStringList{u"ar-EG"_s} << u"ar"_s << u"qtbase_ar.qm"_s << u"&نعم"_s;
    QTest::newRow("no language the program speaks")
        << QStringList{u"fi-FI"_s} << QString() << QString() << u"&Yes"_s;
    QTest::newRow("Traditional Chinese, which the program does not speak")
        << QStringList{u"zh-Hant-TW"_s} << QString() << QString() << u"&Yes"_s;
}

// The program's own translation of the language chosen and Qt's of the same language are
// installed, the program's first; for English, none. The windows are laid out from right
// to left in Arabic alone.
void tst_Translations::installTranslations()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, language);
    QFETCH(QString, qtFile);
    QFETCH(QString, yes);

    QCOMPARE(startup::installTranslations(wanted), language);

    if (language.isEmpty()) {
        QCOMPARE(installedFiles(), QStringList());
    } else {
        const QStringList files = installedFiles();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0), u":/i18n/nestpose_%1.qm"_s.arg(language));
        QCOMPARE(QFileInfo(files.at(1)).fileName(), qtFile);
        QCOMPARE(QFileInfo(files.at(1)).canonicalPath(),
                 QFileInfo(qtTranslationsFolder()).canonicalFilePath());
    }
    // The words themselves: the program's, and Qt's on its message boxes' buttons.
    const QString english = u"Application is already running"_s;
    const QString running =
        QCoreApplication::translate("Startup", "Application is already running");
    QVERIFY2(language.isEmpty() ? running == english : running != english, qPrintable(running));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    QCOMPARE(QGuiApplication::layoutDirection(),
             language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
