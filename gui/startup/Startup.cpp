#include "startup/Startup.h"

#include "common/AppInfo.h"
#include "common/Logging.h"
#include "forms/frmMain.h"
#include "seams/Seams.h"
#include "settings/UpdateReminder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace startup {

int CoBrand_Randomize(frmMain &form)
{
    const qint16 intCoBrandRandomNumber = qint16(seams::randomInRange(1, 6));
    form.showPromotion(intCoBrandRandomNumber % 2 == 1 ? frmMain::Promotion::CoBrand
                                                       : frmMain::Promotion::FullBrand);
    return intCoBrandRandomNumber;
}

QString instanceLockLocation()
{
    if (const QString location = seams::lockLocation(); !location.isEmpty())
        return location;
#ifdef Q_OS_WIN
    // A name in the session's own namespace, one for each executable name and user: the
    // user's temporary folder tells users apart who share a session (Run as).
    const QByteArray user = QCryptographicHash::hash(
        QDir(QDir::tempPath()).canonicalPath().toLower().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("Local\\") + common::applicationName() + u'-' +
           QString::fromLatin1(user.toHex().left(16));
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(common::applicationName() + QStringLiteral(".lock"));
#endif
}

} // namespace startup

Startup::Startup(const QString &lockLocation) : m_lock(lockLocation) {}

Startup::~Startup()
{
    delete m_mainWindow.data();
}

frmMain *Startup::mainWindow() const
{
    return m_mainWindow;
}

bool Startup::lockForThisCopy()
{
    switch (m_lock.tryLock()) {
    case InstanceLock::Result::Taken:
        return true;
    case InstanceLock::Result::HeldElsewhere:
        return false;
    case InstanceLock::Result::Unavailable:
        break;
    }
    // The lock cannot be made at all (no folder, no room, a folder by its name): run
    // unguarded rather than not at all.
    qCInfo(lcInstance) << "Running without the one-copy guard: cannot make the lock"
                       << m_lock.location();
    return true;
}

bool Startup::run()
{
    if (!lockForThisCopy()) {
        seams::showMessage(
            {QCoreApplication::translate("Startup", "Application is already running"),
             seams::MessageIcon::Information, seams::MessageButtons::Ok});
        return false;
    }

    try {
        settings::RunUpdateReminder();
    } catch (...) {
        // The reminder is a courtesy: whatever goes wrong in it, the quiz starts.
    }

    m_mainWindow = new frmMain;
    m_mainWindow->show();
    startup::CoBrand_Randomize(*m_mainWindow);
    return true;
}
