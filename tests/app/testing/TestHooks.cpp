#include "TestHooks.h"

#include "common/AppInfo.h"
#include "seams/Seams.h"

#include <QFile>
#include <QLockFile>
#include <QThread>

namespace testing {

void installTestHooks()
{
    // Where the settings and the lock live, where a test's home cannot say it with the
    // system's own variables (the registry and the session's namespace on Windows). Both
    // still go by the program's name, as they do without a test. A program started from a
    // portable folder keeps its settings beside itself, as it does without a test.
    const QString settingsRoot = qEnvironmentVariable("NESTPOSE_TEST_SETTINGS_ROOT");
    if (!settingsRoot.isEmpty() && seams::settingsLocation().isEmpty())
        seams::setSettingsLocation(settingsRoot + u'\\' + common::applicationName());
    const QString lockPrefix = qEnvironmentVariable("NESTPOSE_TEST_LOCK_PREFIX");
    if (!lockPrefix.isEmpty())
        seams::setLockLocation(lockPrefix + common::applicationName());
    const QString logPath = qEnvironmentVariable("NESTPOSE_TEST_MESSAGE_LOG");
    if (logPath.isEmpty())
        return;
    // Many copies may write at once, and an append is one step only on Unix: a lock
    // beside the log keeps their lines whole and all there.
    const auto log = [logPath](const QString &line) {
        QLockFile lock(logPath + QStringLiteral(".lock"));
        lock.lock();
        QFile file(logPath);
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    };
    const QString holdPath = qEnvironmentVariable("NESTPOSE_TEST_HOLD_QUESTION");
    seams::setMessagePresenter([log, holdPath](const seams::Message &message) {
        log(message.text);
        if (message.buttons != seams::MessageButtons::YesNo)
            return seams::MessageAnswer::Ok;
        while (!holdPath.isEmpty() && QFile::exists(holdPath))
            QThread::msleep(20);
        return seams::MessageAnswer::Yes;
    });
    seams::setUrlOpener([log](const QUrl &url) { log(url.toString()); });
}

} // namespace testing
