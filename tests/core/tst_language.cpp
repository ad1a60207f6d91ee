/*
 * Checks common::pickLanguage against a table of cases. The data slot builds each row from the
 * user's wanted list, most wanted first, and the translation name expected back, where an empty
 * name means English. The test slot checks each row against one fixed list of fourteen
 * translations, and checks rows expecting es_419 again against a list of only de and es. The rows
 * settle these rules: the first entry that matches wins, English stops the search, letter case and
 * hyphen or underscore do not matter, POSIX code sets and modifiers are dropped, and the region
 * picks the Spanish or Chinese translation.
 */
#include "common/Language.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which language the program speaks, given the user's languages, most wanted first.
class tst_Language : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this slot first and then runs pickLanguage once for each row it adds, under that
    // row's name.
    void pickLanguage_data();
    void pickLanguage();
};

void tst_Language::pickLanguage_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("spoken"); // empty: English

    QTest::newRow("nothing asked for") << QStringList() << QString();
    QTest::newRow("English") << QStringList{u"en-US"_s} << QString();
    // The POSIX "C" locale counts as English, so the search ends with no translation.
    QTest::newRow("the C locale") << QStringList{u"C"_s} << QString();
    QTest::newRow("German with a region") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("German alone") << QStringList{u"de"_s} << u"de"_s;
    QTest::newRow("Swiss French") << QStringList{u"fr-CH"_s} << u"fr"_s;
    // The tag's hyphen still matches the underscore in the translation name pt_BR.
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("underscores") << QStringList{u"pt_BR"_s} << u"pt_BR"_s;
    // With no pt_PT translation, the language alone decides: pt-PT gets the only Portuguese there
    // is, pt_BR.
    QTest::newRow("Portuguese of Portugal: the Portuguese there is")
        << QStringList{u"pt-PT"_s} << u"pt_BR"_s;
    QTest::newRow("a language not spoken, then Polish")
        << QStringList{u"fi-FI"_s, u"pl"_s} << u"pl"_s;
    // English is not in the available list, yet it stops the search: German after it is never
    // reached.
    QTest::newRow("English before German: English")
        << QStringList{u"en"_s, u"de-DE"_s} << QString();
    QTest::newRow("German before English: German") << QStringList{u"de-AT"_s, u"en"_s} << u"de"_s;
    QTest::newRow("only languages not spoken") << QStringList{u"fi-FI"_s, u"sv"_s} << QString();
    QTest::newRow("capitals") << QStringList{u"NL-be"_s} << u"nl"_s;
    // Letter case counts nowhere in a language tag, in the language or in the region.
    QTest::newRow("capitals, region in small letters") << QStringList{u"DE-de"_s} << u"de"_s;
    QTest::newRow("Brazilian Portuguese in small letters") << QStringList{u"pt-br"_s} << u"pt_BR"_s;
    QTest::newRow("Brazilian Portuguese in capitals, underscore")
        << QStringList{u"PT_BR"_s} << u"pt_BR"_s;
    QTest::newRow("Portuguese in capitals, no region") << QStringList{u"PT"_s} << u"pt_BR"_s;
    QTest::newRow("English in capitals stops the search")
        << QStringList{u"EN-us"_s, u"de"_s} << QString();
    QTest::newRow("Latin American Spanish in capitals") << QStringList{u"ES-419"_s} << u"es_419"_s;
    QTest::newRow("Mexican Spanish, region in small letters")
        << QStringList{u"es-mx"_s} << u"es_419"_s;
    // An empty entry matches nothing and is skipped, so the next entry, it, decides.
    QTest::newRow("empty entries passed over") << QStringList{QString(), u"it"_s} << u"it"_s;
    // Spanish: Latin America's for the Americas, Spain's for Spain and where no region is
    // given (plain "es" is the Spanish of Spain in the Unicode locale data).
    QTest::newRow("Mexican Spanish") << QStringList{u"es-MX"_s, u"es"_s} << u"es_419"_s;
    QTest::newRow("Argentinian Spanish") << QStringList{u"es-AR"_s} << u"es_419"_s;
    QTest::newRow("Spanish of the United States") << QStringList{u"es-US"_s} << u"es_419"_s;
    QTest::newRow("Latin American Spanish") << QStringList{u"es-419"_s} << u"es_419"_s;
    QTest::newRow("Latin American Spanish, underscores, capitals")
        << QStringList{u"ES_mx"_s} << u"es_419"_s;
    QTest::newRow("Spanish of Spain") << QStringList{u"es-ES"_s, u"es"_s} << u"es"_s;
    QTest::newRow("Spanish, no region") << QStringList{u"es"_s} << u"es"_s;
    QTest::newRow("Spanish of Equatorial Guinea") << QStringList{u"es-GQ"_s} << u"es"_s;
    QTest::newRow("Portuguese of Brazil is no Latin American Spanish")
        << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    // The ".UTF-8" code set is dropped; ja_JP then matches ja, because the list has no Japanese
    // with a region.
    QTest::newRow("a POSIX locale with code set") << QStringList{u"ja_JP.UTF-8"_s} << u"ja"_s;
    QTest::newRow("a POSIX locale with modifier") << QStringList{u"tr_TR@euro"_s} << u"tr"_s;

    // Chinese: the translation is Simplified Chinese, which the mainland and Singapore
    // read; Taiwan, Hong Kong and Macao read Traditional Chinese, and get the next language
    // asked for, or English.
    QTest::newRow("Simplified Chinese") << QStringList{u"zh-Hans"_s} << u"zh_CN"_s;
    QTest::newRow("Simplified Chinese of China, as Windows and Qt name it")
        << QStringList{u"zh-Hans-CN"_s, u"zh-CN"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese of China") << QStringList{u"zh-CN"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese of China, POSIX") << QStringList{u"zh_CN.UTF-8"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese of Singapore") << QStringList{u"zh-SG"_s} << u"zh_CN"_s;
    QTest::newRow("Simplified Chinese of Singapore") << QStringList{u"zh-Hans-SG"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese, no region") << QStringList{u"zh"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese of Taiwan") << QStringList{u"zh-TW"_s} << QString();
    QTest::newRow("Chinese of Hong Kong") << QStringList{u"zh-HK"_s} << QString();
    QTest::newRow("Chinese of Macao") << QStringList{u"zh_MO"_s} << QString();
    QTest::newRow("Traditional Chinese") << QStringList{u"zh-Hant"_s} << QString();
    QTest::newRow("Traditional Chinese of Taiwan, then Japanese")
        << QStringList{u"zh-Hant-TW"_s, u"zh-TW"_s, u"ja-JP"_s} << u"ja"_s;
    // zh-Hant-HK matches nothing. In zh-Hans-HK the script decides, not the region, so the Hong
    // Kong tag still gets zh_CN.
    QTest::newRow("Traditional Chinese of Hong Kong, then Simplified")
        << QStringList{u"zh-Hant-HK"_s, u"zh-Hans-HK"_s} << u"zh_CN"_s;

    // Arabic of every region reads the one Arabic translation.
    QTest::newRow("Arabic of Egypt") << QStringList{u"ar-EG"_s} << u"ar"_s;
    QTest::newRow("Arabic of Saudi Arabia, script named")
        << QStringList{u"ar-Arab-SA"_s} << u"ar"_s;
    QTest::newRow("Modern Standard Arabic") << QStringList{u"ar-001"_s} << u"ar"_s;
    QTest::newRow("Arabic of Morocco, POSIX") << QStringList{u"ar_MA.UTF-8"_s} << u"ar"_s;
    QTest::newRow("Arabic alone") << QStringList{u"ar"_s} << u"ar"_s;

    QTest::newRow("Russian of Ukraine") << QStringList{u"ru-UA"_s} << u"ru"_s;
    QTest::newRow("Turkish of Cyprus") << QStringList{u"tr-CY"_s} << u"tr"_s;
    QTest::newRow("Korean of Korea") << QStringList{u"ko-KR"_s} << u"ko"_s;
    QTest::newRow("Japanese in capitals") << QStringList{u"JA-JP"_s} << u"ja"_s;
}

void tst_Language::pickLanguage()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, spoken);

    // The translations this test pretends the program has. English is not among them because it is
    // the answer when nothing matches. Both es and es_419 are listed so the Spanish rows can tell
    // the two apart.
    const QStringList available{u"de"_s,    u"fr"_s,    u"es"_s, u"es_419"_s, u"it"_s,
                                u"pt_BR"_s, u"nl"_s,    u"pl"_s, u"ru"_s,     u"tr"_s,
                                u"ja"_s,    u"zh_CN"_s, u"ko"_s, u"ar"_s};
    // The empty QString expected for English must compare equal to what pickLanguage returns when
    // no entry matches.
    QCOMPARE(common::pickLanguage(wanted, available), spoken);
    // Without Latin American Spanish, every Spanish speaker gets Spain's.
    if (spoken == u"es_419")
        QCOMPARE(common::pickLanguage(wanted, QStringList{u"de"_s, u"es"_s}), u"es"_s);
}

// Runs the test slots without creating any application object.
QTEST_APPLESS_MAIN(tst_Language)
#include "tst_language.moc"
