#include "forms/PlatformSeams.h"

#include "shell/AppInfo.h"
#include "shell/Seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace seams {

void installPlatformSeams()
{
    setUrlOpener([](const QUrl &url) { QDesktopServices::openUrl(url); });

    setMessagePresenter([](const Message &message) {
        // A carriage return inside a message starts a new line.
        QString text = message.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QMessageBox box(message.icon == MessageIcon::Critical ? QMessageBox::Critical
                                                              : QMessageBox::Information,
                        app::title(), text);
        if (message.buttons == MessageButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        const int answer = box.exec();
        if (message.buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    });
}

} // namespace seams
