#include "TestHooks.h"

#include "seams/Seams.h"

#include <QFile>
#include <QThread>

namespace testing {

void installTestHooks()
{
    const QString logPath = qEnvironmentVariable("NESTPOSE_TEST_MESSAGE_LOG");
    if (logPath.isEmpty())
        return;
    const auto log = [logPath](const QString &line) {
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
