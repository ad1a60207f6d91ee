// Every language the program speaks is named everywhere a desktop or a package manager looks
// for it, not only in the program: the desktop entry's keys, the AppStream metainfo's summary,
// description paragraphs and screenshot captions, and the Debian package's description. These
// are the steps of adding a language that nothing else would notice being left out.

#include "startup/Translations.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// How many elements of each name the metainfo holds in the language (empty: in English, the
// elements without xml:lang). The release notes are not translated.
QMap<QString, int> metainfoElements(const QString &language)
{
    QMap<QString, int> counts;
    QXmlStreamReader xml(readAll(QStringLiteral(NESTPOSE_METAINFO)));
    int inReleases = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.name() == u"releases")
            inReleases += token == QXmlStreamReader::StartElement ? 1 : -1;
        if (token != QXmlStreamReader::StartElement || inReleases > 0)
            continue;
        const QString name = xml.name().toString();
        if (name != u"summary" && name != u"p" && name != u"caption")
            continue;
        if (xml.attributes().value(u"xml:lang"_s).toString() == language)
            ++counts[name];
    }
    if (xml.hasError())
        qFatal("%s: %s", NESTPOSE_METAINFO, qPrintable(xml.errorString()));
    return counts;
}

} // namespace

class tst_LanguageFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languages_data();
    void languages();
    void desktopEntry_data() { languages_data(); }
    void desktopEntry();
    void metainfo_data() { languages_data(); }
    void metainfo();
    void packageDescription_data() { languages_data(); }
    void packageDescription();
};

void tst_LanguageFiles::languages_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : startup::availableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The program's own list names languages as the desktop does (de, pt_BR), each once.
void tst_LanguageFiles::languages()
{
    QFETCH(QString, language);
    QVERIFY2(QRegularExpression(u"^[a-z]{2,3}(_[A-Z]{2}|_[0-9]{3})?$"_s).match(language).hasMatch(),
             qPrintable(language));
    QCOMPARE(startup::availableLanguages().count(language), 1);
}

void tst_LanguageFiles::desktopEntry()
{
    QFETCH(QString, language);
    const QString entry = readAll(QStringLiteral(NESTPOSE_DESKTOP_ENTRY));
    for (const QString &key : {u"Name"_s, u"GenericName"_s, u"Comment"_s, u"Keywords"_s}) {
        const QRegularExpression line(
            u"^%1\\[%2\\]=\\S"_s.arg(key, QRegularExpression::escape(language)),
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(entry).hasMatch(),
                 qPrintable(u"the desktop entry has no %1[%2]"_s.arg(key, language)));
    }
}

// As many summaries, description paragraphs and screenshot captions as in English.
void tst_LanguageFiles::metainfo()
{
    QFETCH(QString, language);
    const QMap<QString, int> english = metainfoElements(QString());
    QVERIFY(english.value(u"summary"_s) == 1 && english.value(u"p"_s) > 0);
    QCOMPARE(metainfoElements(language), english);
}

// The package's description says which languages the program speaks, by their English names.
void tst_LanguageFiles::packageDescription()
{
    QFETCH(QString, language);
    const QString control = readAll(QStringLiteral(NESTPOSE_DEBIAN_CONTROL));
    const qsizetype start = control.indexOf(u"It speaks"_s);
    QVERIFY2(start >= 0, "debian/control has no sentence 'It speaks ...'");
    const QString sentence = control.mid(start, control.indexOf(u'.', start) - start).simplified();
    const QString name = QLocale::languageToString(QLocale(language).language());
    QVERIFY2(sentence.contains(name),
             qPrintable(u"debian/control: \"%1\" does not name %2"_s.arg(sentence, name)));
}

QTEST_GUILESS_MAIN(tst_LanguageFiles)
#include "tst_languagefiles.moc"
