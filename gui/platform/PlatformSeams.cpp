#include "platform/PlatformSeams.h"

#include "common/AppInfo.h"
#include "common/Logging.h"
#include "seams/Seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {
namespace {

// The window the user is working in, to own a box or dialog so that it opens above it,
// even above a window that stays on top, and hands the focus back to it.
QWidget *activeOwner()
{
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (!owner && QApplication::focusWidget())
        owner = QApplication::focusWidget()->window();
    return owner;
}

} // namespace

void installSeams()
{
    using namespace seams;
    setUrlOpener([](const QUrl &url) {
        // A page that does not open is not the user's concern; the log says why.
        if (!QDesktopServices::openUrl(url))
            qCInfo(lcLinks) << "The browser could not be asked to open" << url;
    });

    setMessagePresenter([](const Message &message) {
        // A carriage return inside a message starts a new line.
        QString text = message.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QMessageBox box(message.icon == MessageIcon::Critical ? QMessageBox::Critical
                                                              : QMessageBox::Information,
                        common::title(), text, QMessageBox::NoButton, activeOwner());
        if (message.buttons == MessageButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
        }
        const int answer = box.exec();
        if (message.buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    });

    setSaveFileChooser([](const QString &suggestedPath, const QString &filter) {
        // The platform's own dialog where there is one. A name typed without a suffix
        // gets the suggested one; replacing a file asks first.
        const QFileInfo suggested(suggestedPath);
        QFileDialog dialog(activeOwner(), QString(), suggested.absolutePath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suggested.suffix());
        dialog.selectFile(suggested.fileName());
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.selectedFiles().value(0);
    });
}

} // namespace platform
