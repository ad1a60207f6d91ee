#include "platform/PlatformSeams.h"

#include "common/AppInfo.h"
#include "common/Logging.h"
#include "seams/Seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QVariantMap>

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

// Qt's own file dialog keeps a history (the last folder, the view, the column widths) in a
// settings store that every Qt program shares, QtProject, and writes it when the dialog
// goes. This program keeps no files of its own but its settings: while one lives, the
// store is put back afterwards as it was, and removed again when it was not there.
class DialogHistoryKeeper
{
public:
    DialogHistoryKeeper()
    {
#ifdef Q_OS_WIN
        // Looked for before the store is opened: opening it makes its key.
        m_madeKey = firstMissingKey();
#endif
        QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
#ifndef Q_OS_WIN
        m_file = store.fileName();
        m_fileExisted = QFileInfo::exists(m_file);
        m_folderExisted = QFileInfo(m_file).absoluteDir().exists();
#endif
        store.beginGroup(Group);
        for (const QString &key : store.allKeys())
            m_history.insert(key, store.value(key));
    }
    ~DialogHistoryKeeper()
    {
        {
            QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
            store.beginGroup(Group);
            store.remove(QString());
            for (auto it = m_history.cbegin(); it != m_history.cend(); ++it)
                store.setValue(it.key(), it.value());
            store.endGroup();
            store.sync();
        }
#ifdef Q_OS_WIN
        removeKeyIfEmpty(m_madeKey);
#else
        if (!m_fileExisted && QFileInfo(m_file).isFile()) {
            QFile::remove(m_file);
            if (!m_folderExisted)
                QDir().rmdir(QFileInfo(m_file).absolutePath());
        }
#endif
    }
    DialogHistoryKeeper(const DialogHistoryKeeper &) = delete;
    DialogHistoryKeeper &operator=(const DialogHistoryKeeper &) = delete;

private:
    static inline const QString Group = QStringLiteral("FileDialog");

#ifdef Q_OS_WIN
    // On Windows the store is the registry key HKCU\Software\QtProject\OrganizationDefaults,
    // which QSettings makes, with QtProject above it, as soon as it opens the store, even
    // only to read it. Emptied, the keys would stay behind.
    static inline const QString SoftwareKey = QStringLiteral("HKEY_CURRENT_USER\\Software");

    // The outermost of the store's keys below Software that is not there yet, as a path
    // below Software ("QtProject" or "QtProject/OrganizationDefaults"); empty when both are.
    static QString firstMissingKey()
    {
        // Software itself is always there: reading below it makes nothing.
        QSettings software(SoftwareKey, QSettings::NativeFormat);
        if (!software.childGroups().contains(QStringLiteral("QtProject"), Qt::CaseInsensitive))
            return QStringLiteral("QtProject");
        software.beginGroup(QStringLiteral("QtProject"));
        if (!software.childGroups().contains(QStringLiteral("OrganizationDefaults"),
                                             Qt::CaseInsensitive))
            return QStringLiteral("QtProject/OrganizationDefaults");
        return {};
    }

    // Removes the key below Software, with the keys below it, when no value is left in any
    // of them: nothing but what the dialog made and the keeper emptied again.
    static void removeKeyIfEmpty(const QString &key)
    {
        if (key.isEmpty())
            return;
        QSettings software(SoftwareKey, QSettings::NativeFormat);
        software.beginGroup(key);
        const bool empty = software.allKeys().isEmpty();
        software.endGroup();
        if (empty)
            software.remove(key);
    }

    QString m_madeKey;
#else
    QString m_file;
    bool m_fileExisted = false;
    bool m_folderExisted = false;
#endif
    QVariantMap m_history;
};

// The first suffix of a filter such as "JPEG pictures (*.jpg *.jpeg)".
QString firstSuffix(const QString &filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0)
        return {};
    qsizetype end = star + 2;
    while (end < filter.size() && filter.at(end).isLetterOrNumber())
        ++end;
    return filter.mid(star + 2, end - star - 2);
}

} // namespace

QString chooseSaveFileName(const QString &suggestedPath, const QString &filters, SaveDialog kind)
{
    const DialogHistoryKeeper keeper;
    // A name typed without a suffix gets the suffix of the kind of picture chosen;
    // replacing a file asks first.
    const QFileInfo suggested(suggestedPath);
    QFileDialog dialog(activeOwner(), QString(), suggested.absolutePath(), filters);
    if (kind == SaveDialog::QtOwn)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(firstSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &filter) { dialog.setDefaultSuffix(firstSuffix(filter)); });
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void installSeams(const QString &portableSettingsFile)
{
    using namespace seams;
    if (!portableSettingsFile.isEmpty()) {
        setSettingsLocation(portableSettingsFile);
        qCInfo(lcSettings) << "Started from a portable folder: the settings live in"
                           << portableSettingsFile;
    }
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

    const SaveDialog dialog =
        portableSettingsFile.isEmpty() ? SaveDialog::Platform : SaveDialog::QtOwn;
    setSaveFileChooser([dialog](const QString &suggestedPath, const QString &filters) {
        return chooseSaveFileName(suggestedPath, filters, dialog);
    });
}

} // namespace platform
