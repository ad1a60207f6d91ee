#pragma once

// The program's side effects that reach beyond it or wait for a person, each behind one
// small replaceable function: the browser, message boxes, the save dialog, the clock,
// random numbers, where the settings, the one-copy lock and the user's pictures live, and how
// the process ends. main() installs the real ones where they need windows; tests install
// recorders and fixed values and put the defaults back with restoreDefaults().
//
// Two side effects need no seam of their own. The clipboard: tests run on Qt's offscreen
// platform, whose clipboard belongs to the test process. Writing a saved picture: it goes
// where the save dialog's seam says, so tests choose the folder.

#include <QDate>
#include <QString>
#include <QUrl>

#include <functional>

namespace seams {

// Opening a web page in the user's default browser. Never waits, never reports.
using UrlOpener = std::function<void(const QUrl &)>;
// An empty opener puts back the default, which opens nothing.
void setUrlOpener(UrlOpener opener);
void openUrl(const QUrl &url);

// Modal message boxes, always captioned with the application title.
enum class MessageIcon
{
    Information,
    Critical
};
enum class MessageButtons
{
    Ok,
    YesNo
};
enum class MessageAnswer
{
    Ok,
    Yes,
    No
};
struct Message
{
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};
using MessagePresenter = std::function<MessageAnswer(const Message &)>;
// An empty presenter puts back the default, which shows nothing and answers Ok or No.
void setMessagePresenter(MessagePresenter presenter);
MessageAnswer showMessage(const Message &message);

// Asking the user where to save a file. Given the suggested path and a file-type filter
// ("PNG pictures (*.png)"), it returns the chosen path, or empty text when the user
// cancels. The default asks no one and cancels.
using SaveFileChooser = std::function<QString(const QString &suggestedPath, const QString &filter)>;
// An empty chooser puts back the default.
void setSaveFileChooser(SaveFileChooser chooser);
QString chooseSaveFileName(const QString &suggestedPath, const QString &filter);

// Today's calendar date. The default reads the system clock.
using Clock = std::function<QDate()>;
void setClock(Clock clock);
QDate today();

// Uniform numbers in [0, 1). The default is Qt's securely seeded global generator.
using RandomSource = std::function<double()>;
void setRandomSource(RandomSource source);
double nextRandom();
// A whole number from low to high inclusive, each equally likely.
int randomInRange(int low, int high);

// Where the per-user settings live: an INI file, or on Windows a registry key
// ("HKEY_CURRENT_USER\Software\..."). Empty, the default, means the platform's own place.
void setSettingsLocation(const QString &location);
QString settingsLocation();

// Where the one-copy lock lives: a file path on Unix, a mutex name on Windows
// ("Local\..."). Empty, the default, means the platform's own place.
void setLockLocation(const QString &location);
QString lockLocation();

// The folder where the user keeps pictures. The default asks the platform (the desktop's
// Pictures folder on Linux, the known folder on Windows); empty when it has none.
void setPicturesFolder(const QString &folder);
QString picturesFolder();

// How the process ends. The default leaves the event loop with the status.
using ProcessEnder = std::function<void(int status)>;
void setProcessEnder(ProcessEnder ender);
// Asks for the end once; later calls do nothing.
void endProcess(int status);
// Whether the end has been asked for. Before the event loop runs, leaving it does
// nothing, so main() checks this and returns at once.
bool endRequested();

// Every seam back to its default, and no end asked for.
void restoreDefaults();

} // namespace seams
