#include "seams/Seams.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cmath>
#include <utility>

namespace seams {
namespace {

// Without an installed opener nothing leaves the program: tests and tools that
// forget to install one never start a browser.
void openNothing(const QUrl &) {}

// Without an installed presenter nothing is shown and the safe answer is taken.
MessageAnswer answerWithoutAsking(const Message &m)
{
    return m.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

// Without an installed chooser no dialog opens and nothing is saved.
QString chooseNothing(const QString &, const QString &)
{
    return {};
}

QDate systemToday()
{
    return QDate::currentDate();
}

double globalRandom()
{
    return QRandomGenerator::global()->generateDouble();
}

void leaveEventLoop(int status)
{
    QCoreApplication::exit(status);
}

UrlOpener g_urlOpener = openNothing;
MessagePresenter g_presenter = answerWithoutAsking;
SaveFileChooser g_saveFileChooser = chooseNothing;
Clock g_clock = systemToday;
RandomSource g_random = globalRandom;
QString g_settingsLocation;
QString g_lockLocation;
QString g_picturesFolder;
ProcessEnder g_ender = leaveEventLoop;
bool g_endRequested = false;

template <typename Function, typename Default>
void install(Function &slot, Function function, Default fallback)
{
    slot = function ? std::move(function) : Function(fallback);
}

} // namespace

void setUrlOpener(UrlOpener opener)
{
    install(g_urlOpener, std::move(opener), openNothing);
}

void openUrl(const QUrl &url)
{
    g_urlOpener(url);
}

void setMessagePresenter(MessagePresenter presenter)
{
    install(g_presenter, std::move(presenter), answerWithoutAsking);
}

MessageAnswer showMessage(const Message &message)
{
    return g_presenter(message);
}

void setSaveFileChooser(SaveFileChooser chooser)
{
    install(g_saveFileChooser, std::move(chooser), chooseNothing);
}

QString chooseSaveFileName(const QString &suggestedPath, const QString &filter)
{
    return g_saveFileChooser(suggestedPath, filter);
}

void setClock(Clock clock)
{
    install(g_clock, std::move(clock), systemToday);
}

QDate today()
{
    return g_clock();
}

void setRandomSource(RandomSource source)
{
    install(g_random, std::move(source), globalRandom);
}

double nextRandom()
{
    const double r = g_random();
    // A source that strays outside [0, 1) must not push a choice out of range.
    return (r >= 0.0 && r < 1.0) ? r : 0.0;
}

int randomInRange(int low, int high)
{
    return low + int(std::floor(double(high - low + 1) * nextRandom()));
}

void setSettingsLocation(const QString &location)
{
    g_settingsLocation = location;
}

QString settingsLocation()
{
    return g_settingsLocation;
}

void setLockLocation(const QString &location)
{
    g_lockLocation = location;
}

QString lockLocation()
{
    return g_lockLocation;
}

void setPicturesFolder(const QString &folder)
{
    g_picturesFolder = folder;
}

QString picturesFolder()
{
    return g_picturesFolder.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
               : g_picturesFolder;
}

void setProcessEnder(ProcessEnder ender)
{
    install(g_ender, std::move(ender), leaveEventLoop);
}

void endProcess(int status)
{
    if (g_endRequested)
        return;
    g_endRequested = true;
    g_ender(status);
}

bool endRequested()
{
    return g_endRequested;
}

void restoreDefaults()
{
    setUrlOpener({});
    setMessagePresenter({});
    setSaveFileChooser({});
    setClock({});
    setRandomSource({});
    setSettingsLocation({});
    setLockLocation({});
    setPicturesFolder({});
    setProcessEnder({});
    g_endRequested = false;
}

} // namespace seams
