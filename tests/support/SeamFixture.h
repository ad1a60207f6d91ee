#pragma once

// Every test replaces the program's side effects through one SeamFixture: made in init(),
// dropped in cleanup(). While it lives, pages opened, messages shown, save dialogs asked
// for and ends asked for are recorded; messages are answered from a queue and save
// dialogs with a fixed path; the clock and the random numbers are fixed; and the settings
// live in a temporary folder. Dropping it puts every seam back to its default, so no test
// leaves anything behind for the next.

#include "seams/Seams.h"

#include <QDate>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

class SeamFixture
{
public:
    SeamFixture()
    {
        seams::restoreDefaults();
        seams::setUrlOpener([this](const QUrl &url) { opened.append(url); });
        seams::setMessagePresenter([this](const seams::Message &message) {
            messages.append(message);
            if (whileShowing)
                whileShowing(message);
            if (!answers.isEmpty())
                return answers.dequeue();
            return message.buttons == seams::MessageButtons::YesNo ? seams::MessageAnswer::No
                                                                   : seams::MessageAnswer::Ok;
        });
        seams::setSaveFileChooser([this](const QString &suggestedPath, const QString &filter) {
            saveRequests.append({suggestedPath, filter});
            return savePath;
        });
        seams::setClock([this] { return today; });
        seams::setRandomSource([this] { return random; });
        seams::setSettingsLocation(settingsFile());
        seams::setProcessEnder([this](int status) { ends.append(status); });
    }
    ~SeamFixture() { seams::restoreDefaults(); }
    SeamFixture(const SeamFixture &) = delete;
    SeamFixture &operator=(const SeamFixture &) = delete;

    // The texts of the messages shown so far.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const seams::Message &message : messages)
            texts.append(message.text);
        return texts;
    }
    QString settingsFile() const { return folder.filePath(QStringLiteral("settings.ini")); }

    QList<QUrl> opened;
    QList<seams::Message> messages;
    // Answers for the next messages, in turn; without one, Ok or No.
    QQueue<seams::MessageAnswer> answers;
    // Runs while a message is up, for tests that look at the program meanwhile.
    std::function<void(const seams::Message &)> whileShowing;
    // The suggested path and the filter of every save dialog, and the path each answers
    // with; empty, the user cancels.
    QList<QStringList> saveRequests;
    QString savePath;
    QList<int> ends;
    QDate today{2026, 6, 15};
    double random = 0.0;
    QTemporaryDir folder;
};
