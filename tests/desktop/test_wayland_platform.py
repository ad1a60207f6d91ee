#!/usr/bin/python3
"""Which window system the program runs on in a Wayland session, under GNOME's or KDE's compositor.

Under a headless mutter or KWin with its Xwayland (wayland_support.py), the program is started
once for each case, with a home and a runtime folder of its own, and the platform it runs on is
read from the outside: its quiz window among the compositor's X11 windows (through Xwayland),
its quiz window among KWin's Wayland windows (mutter lists none), and the Qt platform plugins
mapped into the process (/proc/PID/maps):
  - a Wayland session with Xwayland, no choice made: X11, through Xwayland, where the
    compositor keeps the farewell screen above other windows; the xcb plugin alone;
  - QT_QPA_PLATFORM=wayland, "-platform wayland", "-platform=wayland": Wayland, as chosen;
    the xcb plugin never loaded;
  - a Wayland session without Xwayland (no DISPLAY): Wayland;
  - DISPLAY naming an X server that is not there: xcb is tried, then Wayland;
  - the browser does not inherit the choice: from the farewell screen of the first case
    (the quiz window closed by the window manager's close request, the forum's button
    pressed with real keys), the stand-in xdg-open is started without QT_QPA_PLATFORM.

Run it through CTest (desktop_wayland_platform_mutter, desktop_wayland_platform_kwin):
    ctest --test-dir build/test -R desktop_wayland --output-on-failure
or by hand:
    PYTHONPATH=tests/support \\
    tests/desktop/test_wayland_platform.py --compositor mutter \\
        --program build/test/VelaFreeNestpose --forum-host forum.orivane.example \\
        --product-host nestpose.orivane.example [--keep]
It needs mutter or kwin_wayland, Xwayland, Qt's Wayland plugin (qt6-wayland), xdotool,
dbus-daemon (and dbus-send for KWin) and Debian's python3 with python3-xlib (tools/test
installs them). With a tool missing it exits with status 77, which CTest reports as skipped.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

import os  # noqa: E402
import time  # noqa: E402

from desktop_support import (  # noqa: E402
    CAPTION, Failed, Program, main, step, wait_for)
from wayland_support import (  # noqa: E402
    KWinDesktop, MutterDesktop, close_window, platform_plugins, wayland_plugin_missing)

DESKTOPS = {"mutter": MutterDesktop, "kwin": KWinDesktop}


def free_x_display():
    """A display number that no X server holds: no lock file, no socket."""
    for number in range(90, 200):
        if not any(os.path.exists(path) for path in
                   (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}")):
            return f":{number}"
    raise Failed("no free X display number between 90 and 199")


def platform_of(desktop, program):
    """Where the program's quiz window is, once it is there: "xcb" or "wayland"."""

    def found():
        if program.process.poll() is not None:
            raise Failed(f"the program ended with status {program.process.returncode}\n"
                         + "\n".join(program.log_lines()[-20:]))
        if program.windows(CAPTION):
            return "xcb"
        if isinstance(desktop, KWinDesktop):
            if any(w["pid"] == program.pid and w["x11"] is None and w["caption"] == CAPTION
                   for w in desktop.windows()):
                return "wayland"
        elif "wayland" in platform_plugins(program.pid):
            # mutter tells nothing of its Wayland windows: the plugin says it.
            return "wayland"
        return None

    return wait_for("the quiz window", found, describe=desktop.describe)


def run(args, workdir):
    started = time.monotonic()
    desktop = DESKTOPS[args.compositor](workdir)
    programs = []
    try:
        step(f"{desktop.compositor_name} is up: Wayland socket {desktop.wayland_socket}, "
             f"Xwayland on {desktop.display_name}")
        cases = [
            ("Wayland with Xwayland, no choice", None, (), {}, "xcb", {"xcb"}),
            ("QT_QPA_PLATFORM=wayland", "wayland", (), {}, "wayland", {"wayland"}),
            ("-platform wayland", None, ("-platform", "wayland"), {}, "wayland", {"wayland"}),
            ("-platform=wayland", None, ("-platform=wayland",), {}, "wayland", {"wayland"}),
            ("Wayland without Xwayland", None, (), {"DISPLAY": None, "XAUTHORITY": None},
             "wayland", {"wayland"}),
            ("no X server at DISPLAY", None, (), {"DISPLAY": free_x_display()}, "wayland",
             {"xcb", "wayland"}),
        ]
        for number, (title, platform, arguments, changes, expected, plugins) in enumerate(cases):
            case_dir = os.path.join(workdir, f"case-{number}")
            os.makedirs(case_dir)
            environment = {**desktop.session(), **changes,
                           # No accessibility bus runs here; nothing waits for one.
                           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None}
            program = Program(desktop, args.program, case_dir, platform=platform,
                              arguments=arguments, environment=environment)
            programs.append(program)
            where = platform_of(desktop, program)
            loaded = platform_plugins(program.pid)
            if (where, loaded) != (expected, plugins):
                raise Failed(f"{title}: the quiz window is on {where}, with the plugins "
                             f"{sorted(loaded)}; expected {expected} with {sorted(plugins)}\n"
                             + desktop.describe())
            step(f"{title}: the program runs on {where} (plugins {', '.join(sorted(loaded))})")
            if number == 0:
                check_browser_environment(desktop, program, args)
            program.stop()
        step(f"all cases in {time.monotonic() - started:.1f} s")
    finally:
        for program in programs:
            program.stop()
        desktop.close()


def check_browser_environment(desktop, program, args):
    """The farewell screen's forum button starts the browser without QT_QPA_PLATFORM."""
    quiz = program.windows(CAPTION)[0]
    close_window(desktop, quiz)
    farewell = wait_for("the farewell screen", lambda: [
        w for w in program.windows(CAPTION) if w != quiz], describe=desktop.describe)[0]
    if "_NET_WM_STATE_ABOVE" not in desktop.states(farewell):
        raise Failed("the farewell screen does not ask to stay above other windows\n"
                     + desktop.describe())
    wait_for("the farewell screen to be active", lambda: desktop.has_focus(farewell),
             describe=desktop.describe)
    # From Exit, which has the focus, Tab goes to the forum's button.
    desktop.keys("Tab", "space")
    pages = wait_for("the forum's page to reach xdg-open", program.opened_pages,
                     describe=desktop.describe)
    if not pages[0].startswith(f"http://{args.forum_host}"):
        raise Failed(f"the button opened {pages}, not the forum")
    if program.browser_platforms() != ["(not set)"]:
        raise Failed("the browser was started with QT_QPA_PLATFORM="
                     f"{program.browser_platforms()}: the program's choice leaked to it")
    step("the farewell screen (X11, _NET_WM_STATE_ABOVE) opened the forum; the browser got "
         "no QT_QPA_PLATFORM")


if __name__ == "__main__":
    compositor = sys.argv[sys.argv.index("--compositor") + 1] if "--compositor" in sys.argv \
        else "mutter"
    desktop_class = DESKTOPS.get(compositor, MutterDesktop)
    sys.exit(main(run, __doc__, f"the program chose its window system right under {compositor}",
                  extra_arguments=("--compositor",),
                  tools=desktop_class.tools + ["xdotool"],
                  also_missing=wayland_plugin_missing))
