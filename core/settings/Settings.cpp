#include "settings/Settings.h"

#include "common/AppInfo.h"
#include "common/Logging.h"
#include "seams/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>

namespace settings {
namespace {

const QString Section = QStringLiteral("Settings");

QString shifted(const QString &text, int offset)
{
    if (text.size() > ScrambleMaxLength)
        return {};
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const int code = ch.unicode() + offset;
        if (ch.unicode() <= 0xff && code >= 0 && code <= 0xff)
            result.append(QChar(code));
    }
    return result;
}

std::unique_ptr<QSettings> openStore()
{
    const QString location = seams::settingsLocation();
    if (!location.isEmpty()) {
#ifdef Q_OS_WIN
        if (location.startsWith(QStringLiteral("HKEY_")))
            return std::make_unique<QSettings>(location, QSettings::NativeFormat);
#endif
        return std::make_unique<QSettings>(location, QSettings::IniFormat);
    }
#ifdef Q_OS_WIN
    // The key of its own under the current user's software settings: Qt files a store
    // opened by organisation alone under "OrganizationDefaults" instead.
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\") +
                                           common::applicationName(),
                                       QSettings::NativeFormat);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           common::applicationName());
    return std::make_unique<QSettings>(
        folder + u'/' + common::applicationName() + QStringLiteral(".conf"), QSettings::IniFormat);
#endif
}

QString storeKey(const QString &key)
{
    return Section + u'/' + ScrambleText(key);
}

// Whether the file on disk holds value under key. Read from a copy: a store on the same
// file would answer from what it holds in memory, written or not.
bool fileHolds(const QString &fileName, const QString &key, const QString &value)
{
    QFile file(fileName);
    QTemporaryFile copy;
    if (!file.open(QIODevice::ReadOnly) || !copy.open())
        return false;
    const QByteArray bytes = file.readAll();
    if (copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key).toString() == value;
}

} // namespace

QString ScrambleText(const QString &text)
{
    return shifted(text, ScrambleOffset);
}

QString UnscrambleText(const QString &text)
{
    return shifted(text, -ScrambleOffset);
}

QString ReadSetting(const QString &key)
{
    const auto store = openStore();
    const QString value = UnscrambleText(store->value(storeKey(key)).toString());
    if (store->status() != QSettings::NoError)
        qCInfo(lcSettings) << "Cannot read the settings in" << store->fileName()
                           << "as a whole:" << store->status();
    return value;
}

bool WriteSetting(const QString &key, const QString &value)
{
    const auto store = openStore();
    // A store that cannot be written (a read-only folder: a locked stick, a CD) is left
    // alone. A value set there could not be written, yet QSettings would keep it in memory
    // for the rest of the run, and later reads would find it as if it were stored.
    if (!store->isWritable()) {
        qCInfo(lcSettings) << "Cannot write the setting" << key << "to" << store->fileName()
                           << "- it cannot be written to";
        return false;
    }
    store->setValue(storeKey(key), ScrambleText(value));
    store->sync();
    switch (store->status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        break;
    case QSettings::FormatError:
        // Lines the store could not read leave this status in place of a later
        // failure to write; the write went through when the file holds the value.
        if (fileHolds(store->fileName(), storeKey(key), ScrambleText(value)))
            return true;
        break;
    }
    qCInfo(lcSettings) << "Cannot write the setting" << key << "to" << store->fileName();
    return false;
}

QString storeLocation()
{
    return openStore()->fileName();
}

QString portableSettingsFile(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return {};
    const QDir folder(programFolder);
    if (!QFileInfo(folder.filePath(QLatin1String(PortableMarker))).isFile())
        return {};
    return folder.absoluteFilePath(common::applicationName() + QStringLiteral(".ini"));
}

} // namespace settings
