#include "platform/ApplicationArguments.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QTest>

using platform::WindowSystemEnvironment;

Q_DECLARE_METATYPE(WindowSystemEnvironment)

namespace {

// Where Qt has more than one window system to choose from; elsewhere the program leaves the
// choice to Qt, whatever the environment.
QByteArray onLinux(const QByteArray &choice)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return choice;
#else
    Q_UNUSED(choice);
    return {};
#endif
}

const WindowSystemEnvironment X11Session{{}, {}, "x11", ":0"};
const WindowSystemEnvironment WaylandWithXwayland{{}, "wayland-0", "wayland", ":0"};
const WindowSystemEnvironment WaylandOnly{{}, "wayland-0", "wayland", {}};

} // namespace

// Which window system the program runs on, from the environment and the command line, and the
// command line that the application object gets.
class tst_WindowSystem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void applicationArguments_data();
    void applicationArguments();
    void qtTakesTheChoice();
};

void tst_WindowSystem::choice_data()
{
    QTest::addColumn<WindowSystemEnvironment>("environment");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray throughXwayland = onLinux("xcb;wayland");

    // Where the desktop keeps a window above others: through Xwayland, Wayland should it fail.
    QTest::newRow("Wayland session with Xwayland")
        << WaylandWithXwayland << QByteArrayList{} << throughXwayland;
    QTest::newRow("Wayland display alone, no session type (a compositor started by hand)")
        << WindowSystemEnvironment{{}, "wayland-1", {}, ":1"} << QByteArrayList{}
        << throughXwayland;
    QTest::newRow("Wayland session type alone")
        << WindowSystemEnvironment{{}, {}, "wayland", ":0"} << QByteArrayList{} << throughXwayland;
    QTest::newRow("arguments that choose nothing")
        << WaylandWithXwayland
        << QByteArrayList{"-platformtheme", "gtk3", "platform", "-reverse", "-platformx"}
        << throughXwayland;

    // Nothing to go round: Qt's own choice is the only one there is.
    QTest::newRow("X11 session") << X11Session << QByteArrayList{} << QByteArray();
    QTest::newRow("Wayland without Xwayland") << WaylandOnly << QByteArrayList{} << QByteArray();
    QTest::newRow("an empty DISPLAY is no X server")
        << WindowSystemEnvironment{{}, "wayland-0", "wayland", ""} << QByteArrayList{}
        << QByteArray();
    QTest::newRow("no display at all")
        << WindowSystemEnvironment{} << QByteArrayList{} << QByteArray();
    QTest::newRow("a session type other than Wayland")
        << WindowSystemEnvironment{{}, {}, "tty", ":0"} << QByteArrayList{} << QByteArray();

    // The user's choice stands. Qt reads the variable and "-platform NAME" itself.
    QTest::newRow("QT_QPA_PLATFORM=wayland")
        << WindowSystemEnvironment{"wayland", "wayland-0", "wayland", ":0"} << QByteArrayList{}
        << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=xcb in a Wayland session")
        << WindowSystemEnvironment{"xcb", "wayland-0", "wayland", ":0"} << QByteArrayList{}
        << QByteArray();
    QTest::newRow("-platform wayland")
        << WaylandWithXwayland << QByteArrayList{"-platform", "wayland"} << QByteArray();
    QTest::newRow("--platform wayland, after other arguments")
        << WaylandWithXwayland << QByteArrayList{"-reverse", "--platform", "wayland"}
        << QByteArray();
    QTest::newRow("-platform with options of the plugin")
        << WaylandWithXwayland << QByteArrayList{"-platform", "wayland:nohidpi"} << QByteArray();
    // Qt reads no "-platform=NAME": passed on in Qt's form.
    QTest::newRow("-platform=wayland")
        << WaylandWithXwayland << QByteArrayList{"-platform=wayland"} << onLinux("wayland");
    QTest::newRow("--platform=wayland")
        << WaylandWithXwayland << QByteArrayList{"--platform=wayland"} << onLinux("wayland");
    QTest::newRow("-platform=xcb in an X11 session")
        << X11Session << QByteArrayList{"-platform=xcb"} << onLinux("xcb");
    QTest::newRow("-platform=xcb without Xwayland")
        << WaylandOnly << QByteArrayList{"-platform=xcb"} << onLinux("xcb");
    // As with Qt, the command line comes before the variable and the last option counts.
    QTest::newRow("-platform=wayland before QT_QPA_PLATFORM=xcb")
        << WindowSystemEnvironment{"xcb", "wayland-0", "wayland", ":0"}
        << QByteArrayList{"-platform=wayland"} << onLinux("wayland");
    QTest::newRow("-platform=wayland, then -platform xcb")
        << WaylandWithXwayland << QByteArrayList{"-platform=wayland", "-platform", "xcb"}
        << QByteArray();
    QTest::newRow("-platform xcb, then -platform=wayland")
        << WaylandWithXwayland << QByteArrayList{"-platform", "xcb", "-platform=wayland"}
        << onLinux("wayland");
    // What Qt passes over is no choice either.
    QTest::newRow("-platform with nothing after it")
        << WaylandWithXwayland << QByteArrayList{"-platform"} << throughXwayland;
    QTest::newRow("-platform= without a name")
        << WaylandWithXwayland << QByteArrayList{"-platform="} << throughXwayland;
}

void tst_WindowSystem::choice()
{
    QFETCH(WindowSystemEnvironment, environment);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, expected);

    QCOMPARE(platform::chooseWindowSystem(environment, arguments), expected);
}

void tst_WindowSystem::applicationArguments_data()
{
    QTest::addColumn<WindowSystemEnvironment>("environment");
    QTest::addColumn<QByteArrayList>("given");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("unchanged where Qt chooses")
        << X11Session << QByteArrayList{"VelaFreeNestpose", "-reverse"}
        << QByteArrayList{"VelaFreeNestpose", "-reverse"};
    QTest::newRow("the choice after everything else")
        << WaylandWithXwayland << QByteArrayList{"VelaFreeNestpose", "-reverse"}
        << (onLinux("x").isEmpty()
                ? QByteArrayList{"VelaFreeNestpose", "-reverse"}
                : QByteArrayList{"VelaFreeNestpose", "-reverse", "-platform", "xcb;wayland"});
    QTest::newRow("-platform=NAME in Qt's form, after the user's own")
        << WaylandWithXwayland << QByteArrayList{"VelaFreeNestpose", "-platform=wayland"}
        << (onLinux("x").isEmpty()
                ? QByteArrayList{"VelaFreeNestpose", "-platform=wayland"}
                : QByteArrayList{"VelaFreeNestpose", "-platform=wayland", "-platform", "wayland"});
    // Qt reads options only after the program's name.
    QTest::newRow("started without even the program's name")
        << WaylandWithXwayland << QByteArrayList{}
        << (onLinux("x").isEmpty() ? QByteArrayList{}
                                   : QByteArrayList{"", "-platform", "xcb;wayland"});
}

void tst_WindowSystem::applicationArguments()
{
    QFETCH(WindowSystemEnvironment, environment);
    QFETCH(QByteArrayList, given);
    QFETCH(QByteArrayList, expected);

    std::vector<char *> argv;
    for (QByteArray &argument : given)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ApplicationArguments arguments(int(given.size()), argv.data(), environment);

    QCOMPARE(arguments.count(), int(expected.size()));
    QByteArrayList values;
    for (int i = 0; i < arguments.count(); ++i)
        values.append(arguments.values()[i]);
    QCOMPARE(values, expected);
    QCOMPARE(arguments.values()[arguments.count()], nullptr); // ends as argv does
    // The program's own arguments are the very strings it was given.
    for (int i = 0; i < int(given.size()); ++i)
        QCOMPARE(arguments.values()[i], argv[i]);
}

// Qt reads the option as added: "-platform=offscreen" brings up the offscreen platform although
// QT_QPA_PLATFORM names another, and the application's arguments keep only what the user gave.
void tst_WindowSystem::qtTakesTheChoice()
{
    if (onLinux("x").isEmpty())
        QSKIP("Qt knows one window system here; nothing is added to the command line");
    qputenv("QT_QPA_PLATFORM", "minimal");
    QByteArray program("tst_windowsystem"), choice("-platform=offscreen");
    char *argv[] = {program.data(), choice.data(), nullptr};
    ApplicationArguments arguments(2, argv);
    QCOMPARE(arguments.windowSystem(), QByteArray("offscreen"));

    QGuiApplication application(arguments.count(), arguments.values());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(QCoreApplication::arguments(), QStringList({QStringLiteral("tst_windowsystem"),
                                                         QStringLiteral("-platform=offscreen")}));
}

QTEST_APPLESS_MAIN(tst_WindowSystem)
#include "tst_windowsystem.moc"
