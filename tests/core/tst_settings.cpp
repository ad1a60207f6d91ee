#include "FullFileSystem.h"
#include "ReadOnlyFolder.h"
#include "SeamFixture.h"
#include "settings/Settings.h"
#include "settings/UpdateReminder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using settings::ScrambleText;
using settings::UnscrambleText;

class tst_Settings : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;
    QString m_file;

    QByteArray fileBytes() const
    {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        m_seams = std::make_unique<SeamFixture>();
        QVERIFY(m_seams->folder.isValid());
        m_file = m_seams->settingsFile();
    }
    void cleanup() { m_seams.reset(); }

    void scrambling_data();
    void scrambling();
    void roundTrip_data();
    void roundTrip();
    void writeThenFreshRead_data();
    void writeThenFreshRead();
    void fileHoldsScrambledNames();
    void absentKeyReadsEmpty();
    void garbageFileKeepsWhatItCanRead();
    void storeThatCannotBeWritten_data();
    void storeThatCannotBeWritten();
    void storeOnAFullFileSystem_data();
    void storeOnAFullFileSystem();
    void defaultLocationIsInTheUserConfigFolder();
    void portableSettingsFile_data();
    void portableSettingsFile();
    void portableSettingsFileNeedsTheProgramFolder();
    void portableFirstRunBesideTheProgram();
    void portableFolderReadOnly_data();
    void portableFolderReadOnly();
};

enum class Direction
{
    Scramble,
    Unscramble
};
Q_DECLARE_METATYPE(Direction)

static QString chars(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}

void tst_Settings::scrambling_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto scramble = Direction::Scramble;
    const auto unscramble = Direction::Unscramble;

    QTest::newRow("letters shift up by 20")
        << scramble << QStringLiteral("Install") << chars({93, 130, 135, 136, 117, 128, 128});
    QTest::newRow("digits and separators")
        << scramble << QStringLiteral("1/.- 9") << QStringLiteral("ECBA4M");
    QTest::newRow("highest code kept") << scramble << chars({235}) << chars({255});
    QTest::newRow("pushed past 255 left out")
        << scramble << chars({u'a', 250, 236, u'b'}) << QStringLiteral("uv");
    QTest::newRow("not Latin-1 left out")
        << scramble << chars({u'a', 0x20ac, u'b'}) << QStringLiteral("uv");
    QTest::newRow("lowest code kept") << unscramble << chars({20, u'U'}) << chars({0, u'A'});
    QTest::newRow("pushed below 0 left out")
        << unscramble << chars({5, u'U', 19}) << QStringLiteral("A");
    QTest::newRow("unscramble not Latin-1 left out")
        << unscramble << chars({u'U', 0x3042}) << QStringLiteral("A");
    QTest::newRow("empty scrambles to empty") << scramble << QString() << QString();
    QTest::newRow("empty unscrambles to empty") << unscramble << QString() << QString();
    QTest::newRow("longest text scrambled")
        << scramble << QString(32767, u'A') << QString(32767, u'U');
    QTest::newRow("longest text unscrambled")
        << unscramble << QString(32767, u'U') << QString(32767, u'A');
    QTest::newRow("too long to scramble") << scramble << QString(32768, u'A') << QString();
    QTest::newRow("too long to unscramble") << unscramble << QString(32768, u'U') << QString();
}

void tst_Settings::scrambling()
{
    QFETCH(Direction, direction);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QString result =
        direction == Direction::Scramble ? ScrambleText(text) : UnscrambleText(text);
    QCOMPARE(result, expected);
}

// Everything the program stores comes back unchanged.
void tst_Settings::roundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("key names") << QStringLiteral("InstallDuration");
    QTest::newRow("count") << QStringLiteral("-2147483648");
    QTest::newRow("en_US day") << QStringLiteral("12/31/2024");
    QTest::newRow("de_DE day") << QStringLiteral("31.12.2024");
    QTest::newRow("ko_KR day") << QStringLiteral("2024. 12. 31.");
    QTest::newRow("ISO day") << QStringLiteral("2024-12-31");
    QTest::newRow("month name") << QStringLiteral("31 Dec 2024");
    QTest::newRow("every code that fits") << [] {
        QString text;
        for (char16_t code = 0; code <= 255 - settings::ScrambleOffset; ++code)
            text.append(QChar(code));
        return text;
    }();
}

void tst_Settings::roundTrip()
{
    QFETCH(QString, text);

    const QString scrambled = ScrambleText(text);
    QCOMPARE(scrambled.size(), text.size());
    QVERIFY(scrambled != text);
    QCOMPARE(UnscrambleText(scrambled), text);
}

void tst_Settings::writeThenFreshRead_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("day") << QStringLiteral("Duration") << QStringLiteral("3/20/2024");
    QTest::newRow("count") << QStringLiteral("Install") << QStringLiteral("-3");
    // Scrambled, a comma becomes '@' (a QSettings type marker when leading) and
    // 'H' becomes '\' (an INI escape character).
    QTest::newRow("characters INI treats specially")
        << QStringLiteral("H,;=\"") << QStringLiteral(",a,b;c=H\"");
    QTest::newRow("empty value") << QStringLiteral("Install") << QString();
}

// What is written is on disk at once and comes back through a new store object.
void tst_Settings::writeThenFreshRead()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    QVERIFY(settings::WriteSetting(key, value));
    QCOMPARE(settings::ReadSetting(key), value);

    QSettings raw(m_file, QSettings::IniFormat);
    QCOMPARE(raw.status(), QSettings::NoError);
    QCOMPARE(raw.value(QStringLiteral("Settings/") + ScrambleText(key)).toString(),
             ScrambleText(value));
}

void tst_Settings::fileHoldsScrambledNames()
{
    QVERIFY(settings::WriteSetting(QStringLiteral("Install"), QStringLiteral("1")));
    QVERIFY(settings::WriteSetting(QStringLiteral("Duration"), QStringLiteral("3/20/2024")));

    const QByteArray bytes = fileBytes();
    QVERIFY2(bytes.contains("[Settings]"), bytes.constData());
    QVERIFY2(!bytes.contains("Install"), bytes.constData());
    QVERIFY2(!bytes.contains("Duration"), bytes.constData());
    QVERIFY2(!bytes.contains("3/20/2024"), bytes.constData());
}

void tst_Settings::absentKeyReadsEmpty()
{
    QVERIFY(settings::ReadSetting(QStringLiteral("Install")).isEmpty());
    QVERIFY(settings::WriteSetting(QStringLiteral("Duration"), QStringLiteral("x")));
    QVERIFY(settings::ReadSetting(QStringLiteral("Install")).isEmpty());
}

// Readable entries among garbage are still found, and a new value can be stored.
void tst_Settings::garbageFileKeepsWhatItCanRead()
{
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        static const char garbage[] = "\x00\xff\xfe[Sett\n[[[=\n=]]\x01\x02 junk\n";
        file.write(garbage, sizeof garbage - 1);
        file.write("[Settings]\n" +
                   ScrambleText(QStringLiteral("Install")).toLatin1().toPercentEncoding() + "=" +
                   ScrambleText(QStringLiteral("7")).toLatin1() + "\n[broken\n");
    }
    QCOMPARE(QSettings(m_file, QSettings::IniFormat).status(), QSettings::FormatError);

    QCOMPARE(settings::ReadSetting(QStringLiteral("Install")), QStringLiteral("7"));
    QVERIFY(settings::ReadSetting(QStringLiteral("Duration")).isEmpty());
    QVERIFY(settings::WriteSetting(QStringLiteral("Duration"), QStringLiteral("3/20/2024")));
    QCOMPARE(settings::ReadSetting(QStringLiteral("Duration")), QStringLiteral("3/20/2024"));
    QCOMPARE(settings::ReadSetting(QStringLiteral("Install")), QStringLiteral("7"));
}

void tst_Settings::storeThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("store");

    // Root ignores file permissions, so the store is blocked by the file system's shape.
    QTest::newRow("folder in place of the file")
        << QStringLiteral("store.conf") << QStringLiteral("store.conf");
    QTest::newRow("folder cannot be created")
        << QStringLiteral("plain") << QStringLiteral("plain/sub/store.conf");
}

void tst_Settings::storeThatCannotBeWritten()
{
    QFETCH(QString, blocker);
    QFETCH(QString, store);

    const QString blockerPath = m_seams->folder.filePath(blocker);
    if (blocker == store) {
        QVERIFY(QDir().mkpath(blockerPath));
    } else {
        QFile file(blockerPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    seams::setSettingsLocation(m_seams->folder.filePath(store));

    QVERIFY(!settings::WriteSetting(QStringLiteral("Install"), QStringLiteral("1")));
    QVERIFY(settings::ReadSetting(QStringLiteral("Install")).isEmpty());
}

void tst_Settings::storeOnAFullFileSystem_data()
{
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("readable file") << QByteArray();
    // Lines the store cannot read leave a status that hides the failure to write.
    QTest::newRow("file with unreadable lines") << QByteArray("[broken\n");
}

// A write that finds no room fails, says so, and leaves the file as it was.
void tst_Settings::storeOnAFullFileSystem()
{
    QFETCH(QByteArray, before);

    FullFileSystem full;
    if (!full.mounted())
        QSKIP(qPrintable(full.reason()));
    seams::setSettingsLocation(full.filePath(QStringLiteral("store.conf")));
    QVERIFY(settings::WriteSetting(QStringLiteral("Install"), QStringLiteral("3")));
    {
        QFile file(full.filePath(QStringLiteral("store.conf")));
        QVERIFY(file.open(QIODevice::Append));
        file.write(before);
    }
    QFile file(full.filePath(QStringLiteral("store.conf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(full.fill());

    QVERIFY(!settings::WriteSetting(QStringLiteral("Duration"), QString(200, u'7')));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(settings::ReadSetting(QStringLiteral("Install")), QStringLiteral("3"));
}

void tst_Settings::defaultLocationIsInTheUserConfigFolder()
{
#ifdef Q_OS_WIN
    // The current user's key of the executable's name, the section beneath it, and nothing
    // else (a store opened by organisation alone would file it under OrganizationDefaults).
    // Here the executable is this test.
    seams::setSettingsLocation({});
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString key = u"HKEY_CURRENT_USER\\Software\\"_s + name;
    QCOMPARE(settings::storeLocation(), u"\\"_s + key);
    QVERIFY(settings::WriteSetting(u"Install"_s, u"7"_s));
    {
        QSettings registry(key, QSettings::NativeFormat);
        QCOMPARE(registry.childGroups(), QStringList{u"Settings"_s});
        QCOMPARE(registry.value(u"Settings/"_s + settings::ScrambleText(u"Install"_s)).toString(),
                 settings::ScrambleText(u"7"_s));
        registry.clear();
    }
    QCOMPARE(settings::ReadSetting(u"Install"_s), QString());
#else
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_seams->folder.path()));
    seams::setSettingsLocation({});
    // The store goes by the executable's own file name (the program's tests start it
    // renamed and through a link); here that file is this test.
    const QString location = settings::storeLocation();
    qputenv("XDG_CONFIG_HOME", saved);
    const QString expected =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".conf"_s;
#ifdef Q_OS_MACOS
    QVERIFY(location.endsWith(u'/' + expected));
#else
    QCOMPARE(location, m_seams->folder.filePath(expected));
#endif
#endif
}

// The program's own name, which the portable settings file goes by: here this test's.
static QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

static bool makeFile(const QString &path)
{
    return QFile(path).open(QIODevice::WriteOnly);
}

static QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_Settings::portableSettingsFile_data()
{
    QTest::addColumn<QString>("marker"); // made in the program's folder: "name/" a folder
    QTest::addColumn<bool>("portable");

    QTest::newRow("marker beside the program") << u".portable"_s << true;
    QTest::newRow("no marker") << QString() << false;
    QTest::newRow("a folder by the marker's name") << u".portable/"_s << false;
}

// Only the marker file itself, in the program's own folder, makes the program portable;
// its settings file then lies beside it, named after the program.
void tst_Settings::portableSettingsFile()
{
    QFETCH(QString, marker);
    QFETCH(bool, portable);

    const QString program = m_seams->folder.filePath(u"stick"_s);
    QVERIFY(QDir().mkpath(program));
    if (marker.endsWith(u'/'))
        QVERIFY(QDir().mkpath(program + u'/' + marker));
    else if (!marker.isEmpty())
        QVERIFY(makeFile(program + u'/' + marker));

    const QString expected =
        portable ? QDir(program).filePath(programName() + u".ini"_s) : QString();
    QCOMPARE(settings::portableSettingsFile(program), expected);
}

// A program whose folder is unknown is not portable, even where the working folder, which
// an empty path would stand for, holds the marker.
void tst_Settings::portableSettingsFileNeedsTheProgramFolder()
{
    QVERIFY(makeFile(m_seams->folder.filePath(u".portable"_s)));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_seams->folder.path()));
    const QString file = settings::portableSettingsFile(QString());
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(file, QString());
}

// The first run from a portable folder stores the two scrambled values in section
// "Settings" of the file beside the program, and leaves nothing else there.
void tst_Settings::portableFirstRunBesideTheProgram()
{
    const QString program = m_seams->folder.filePath(u"stick"_s);
    QVERIFY(QDir().mkpath(program));
    QVERIFY(makeFile(program + u"/.portable"_s));
    const QString file = settings::portableSettingsFile(program);
    seams::setSettingsLocation(file);

    settings::RunUpdateReminder();

    QVERIFY(m_seams->messages.isEmpty());
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{u".portable"_s, programName() + u".ini"_s}));
    QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.status(), QSettings::NoError);
    QCOMPARE(raw.childGroups(), QStringList{u"Settings"_s});
    raw.beginGroup(u"Settings"_s);
    QStringList expectedKeys{ScrambleText(u"Install"_s), ScrambleText(u"Duration"_s)};
    QStringList keys = raw.childKeys();
    expectedKeys.sort();
    keys.sort();
    QCOMPARE(keys, expectedKeys);
    QCOMPARE(raw.value(ScrambleText(u"Install"_s)).toString(), ScrambleText(u"1"_s));
    const QString day = UnscrambleText(raw.value(ScrambleText(u"Duration"_s)).toString());
    QVERIFY(!day.isEmpty());
    // The day stored is today's: a second start on the same day is quiet.
    settings::RunUpdateReminder();
    QVERIFY(m_seams->messages.isEmpty());
    QCOMPARE(settings::ReadSetting(u"Duration"_s), day);
}

void tst_Settings::portableFolderReadOnly_data()
{
    QTest::addColumn<bool>("stored"); // settings stored before the folder became read-only

    QTest::newRow("settings stored before, reminder due") << true;
    QTest::newRow("no settings yet") << false;
}

// On a read-only stick or a CD the program reads what is stored and runs on: every write
// fails quietly (the settings log says so), and the folder stays as it was.
void tst_Settings::portableFolderReadOnly()
{
    QFETCH(bool, stored);

    ReadOnlyFolder stick;
    QVERIFY(stick.isValid());
    QVERIFY(makeFile(stick.filePath(u".portable"_s)));
    const QString file = settings::portableSettingsFile(stick.path());
    QCOMPARE(file, stick.filePath(programName() + u".ini"_s));
    seams::setSettingsLocation(file);
    if (stored) {
        QVERIFY(settings::WriteSetting(u"Install"_s, u"-3"_s));
        QVERIFY(settings::WriteSetting(u"Duration"_s, u"2020-01-01"_s));
    }
    const QStringList entries =
        QDir(stick.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray bytes = bytesOf(file);
    if (!stick.makeReadOnly())
        QSKIP(qPrintable(stick.reason()));

    QCOMPARE(settings::ReadSetting(u"Install"_s), stored ? u"-3"_s : QString());
    QCOMPARE(settings::ReadSetting(u"Duration"_s), stored ? u"2020-01-01"_s : QString());

    QLoggingCategory::setFilterRules(u"nestpose.settings.info=true"_s);
    auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Cannot write the setting \"Install\""_s));
    QVERIFY(!settings::WriteSetting(u"Install"_s, u"4"_s));

    // The reminder: asked when due, but with nothing to store it opens no page, and the
    // next start asks again.
    m_seams->answers.enqueue(seams::MessageAnswer::Yes);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^Cannot write the setting \"Install\""_s));
    settings::RunUpdateReminder();
    QCOMPARE(m_seams->messages.size(), stored ? 1 : 0);
    QVERIFY(m_seams->opened.isEmpty());

    QCOMPARE(settings::ReadSetting(u"Install"_s), stored ? u"-3"_s : QString());
    QCOMPARE(QDir(stick.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             entries);
    QCOMPARE(bytesOf(file), bytes);
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
