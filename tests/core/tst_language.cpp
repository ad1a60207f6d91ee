#include "common/Language.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which language the program speaks, given the user's languages, most wanted first.
class tst_Language : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickLanguage_data();
    void pickLanguage();
};

void tst_Language::pickLanguage_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("spoken"); // empty: English

    QTest::newRow("nothing asked for") << QStringList() << QString();
    QTest::newRow("English") << QStringList{u"en-US"_s} << QString();
    QTest::newRow("the C locale") << QStringList{u"C"_s} << QString();
    QTest::newRow("German with a region") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("German alone") << QStringList{u"de"_s} << u"de"_s;
    QTest::newRow("Swiss French") << QStringList{u"fr-CH"_s} << u"fr"_s;
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("underscores") << QStringList{u"pt_BR"_s} << u"pt_BR"_s;
    QTest::newRow("Portuguese of Portugal: the Portuguese there is")
        << QStringList{u"pt-PT"_s} << u"pt_BR"_s;
    QTest::newRow("a language not spoken, then Polish")
        << QStringList{u"zh-CN"_s, u"pl"_s} << u"pl"_s;
    QTest::newRow("English before German: English")
        << QStringList{u"en"_s, u"de-DE"_s} << QString();
    QTest::newRow("German before English: German") << QStringList{u"de-AT"_s, u"en"_s} << u"de"_s;
    QTest::newRow("only languages not spoken") << QStringList{u"zh-CN"_s, u"ja"_s} << QString();
    QTest::newRow("capitals") << QStringList{u"NL-be"_s} << u"nl"_s;
    QTest::newRow("empty entries passed over") << QStringList{QString(), u"it"_s} << u"it"_s;
}

void tst_Language::pickLanguage()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, spoken);

    const QStringList available{u"de"_s, u"fr"_s, u"es"_s, u"it"_s, u"pt_BR"_s, u"nl"_s, u"pl"_s};
    QCOMPARE(common::pickLanguage(wanted, available), spoken);
}

QTEST_APPLESS_MAIN(tst_Language)
#include "tst_language.moc"
