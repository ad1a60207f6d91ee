#!/usr/bin/python3
"""The farewell screen stays above a native Wayland window activated after it, under KWin.

Under a headless KWin with its Xwayland (wayland_support.py), in a Wayland session where the
user has chosen no platform, one line per step:
  - the program runs through Xwayland: its quiz window is one of KWin's X11 windows;
  - closing the quiz window (the window manager's close request) brings up the farewell
    screen, which asks to stay above (_NET_WM_STATE_ABOVE) and which KWin keeps above;
  - another application, a native Wayland window opened and activated after it (through
    KWin, as a click on its taskbar entry would), is active and lies below the farewell
    screen in KWin's stacking order, which covers X11 and Wayland windows alike;
  - for contrast, the same with the program made a Wayland client ("-platform wayland"):
    its farewell screen cannot ask to stay above, and the activated window covers it. This
    shows both what Wayland does not allow and that the check above can tell the two apart.

KWin's scripting interface reads the stacking (mutter offers no such view headless); xdotool
is not needed. Run it through CTest (desktop_wayland_above):
    ctest --test-dir build/test -R desktop_wayland_above --output-on-failure
or by hand:
    tests/desktop/test_wayland_above.py --program build/test/VelaFreeNestpose \\
        --other-window build/test/tests/nestpose-other-window \\
        --forum-host forum.orivane.example --product-host nestpose.orivane.example [--keep]
It needs kwin_wayland, Xwayland, Qt's Wayland plugin (qt6-wayland), dbus-daemon, dbus-send
and Debian's python3 with python3-xlib (tools/test installs them). With a tool missing it
exits with status 77, which CTest reports as skipped.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

import os  # noqa: E402
import subprocess  # noqa: E402
import time  # noqa: E402

from desktop_support import (  # noqa: E402
    CAPTION, OTHER_NAME, Failed, Program, main, step, wait_for)
from wayland_support import (  # noqa: E402
    KWinDesktop, close_window, platform_plugins, wayland_plugin_missing)


def kwin_window(desktop, pid, caption):
    """KWin's view of the process's window with the caption (KWin adds " <2>" to a caption
    that another window had), or None."""
    for w in desktop.windows():
        if w["pid"] == pid and w["caption"].startswith(caption):
            return w
    return None


def start_other_window(desktop, workdir, path):
    """Another application's window, a native Wayland client, activated once it is up."""
    log = open(os.path.join(workdir, "other-window.log"), "wb")
    env = {**desktop.env, "QT_QPA_PLATFORM": "wayland"}
    env.pop("DISPLAY")
    other = subprocess.Popen([path, OTHER_NAME], env=env, stdout=log, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL)
    desktop.processes.append(other)
    window = wait_for("the other application's window", lambda: kwin_window(
        desktop, other.pid, OTHER_NAME), describe=desktop.describe)
    if window["x11"] is not None:
        raise Failed("the other application is not a Wayland window\n" + desktop.describe())
    desktop.activate(window["id"])
    wait_for("the other application to be active", lambda: kwin_window(
        desktop, other.pid, OTHER_NAME)["active"], describe=desktop.describe)
    return other


def farewell_screen(desktop, program, close_quiz_window):
    """Closes the quiz window and returns KWin's view of the farewell screen once it is up."""
    quiz = wait_for("the quiz window", lambda: kwin_window(desktop, program.pid, CAPTION),
                    describe=desktop.describe)
    close_quiz_window(quiz)

    def shown():
        w = kwin_window(desktop, program.pid, CAPTION)
        return w if w and w["id"] != quiz["id"] else None

    return wait_for("the farewell screen", shown, describe=desktop.describe)


def stacking(desktop, program, other):
    """KWin's view of the farewell screen and of the other window, and whether the
    farewell screen lies above it."""
    farewell = kwin_window(desktop, program.pid, CAPTION)
    window = kwin_window(desktop, other.pid, OTHER_NAME)
    return farewell, window, farewell["stacking"] > window["stacking"]


def run(args, workdir):
    started = time.monotonic()
    desktop = KWinDesktop(workdir)
    programs, other = [], None
    try:
        step(f"KWin is up: Wayland socket {desktop.wayland_socket}, Xwayland on "
             f"{desktop.display_name}")
        environment = {**desktop.session(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None}

        # The program as the user starts it: through Xwayland.
        os.makedirs(os.path.join(workdir, "x11"))
        program = Program(desktop, args.program, os.path.join(workdir, "x11"), platform=None,
                          environment=environment)
        programs.append(program)

        def close_x11(quiz):
            if quiz["x11"] is None:
                raise Failed("the quiz window is a Wayland window: the program did not run "
                             "through Xwayland\n" + desktop.describe())
            close_window(desktop, quiz["x11"])

        farewell = farewell_screen(desktop, program, close_x11)
        if platform_plugins(program.pid) != {"xcb"}:
            raise Failed(f"the program loaded {platform_plugins(program.pid)}, not xcb alone")
        if "_NET_WM_STATE_ABOVE" not in desktop.states(farewell["x11"]):
            raise Failed("the farewell screen does not ask to stay above\n" + desktop.describe())
        if not farewell["above"]:
            raise Failed("KWin does not keep the farewell screen above\n" + desktop.describe())
        step(f"the farewell screen is X11 window 0x{farewell['x11']:08x}, asks to stay above "
             "and KWin keeps it above")

        other = start_other_window(desktop, workdir, args.other_window)
        farewell, window, above = stacking(desktop, program, other)
        if not above:
            raise Failed("the farewell screen fell behind a Wayland window activated after it\n"
                         + desktop.describe())
        step("another application, a Wayland window opened and activated after it, is active "
             "and lies below the farewell screen\n" + desktop.describe())
        program.stop()
        other.terminate()
        other.wait()

        # For contrast: the program as a Wayland client.
        os.makedirs(os.path.join(workdir, "wayland"))
        program = Program(desktop, args.program, os.path.join(workdir, "wayland"),
                          platform=None, arguments=("-platform", "wayland"),
                          environment=environment)
        programs.append(program)

        farewell_screen(desktop, program, lambda quiz: desktop.close_window(quiz["id"]))
        other = start_other_window(desktop, workdir, args.other_window)
        farewell, window, above = stacking(desktop, program, other)
        if farewell["x11"] is not None or above:
            raise Failed("a farewell screen on Wayland stays above an activated window: the "
                         "check above cannot tell, or Wayland now allows it\n"
                         + desktop.describe())
        step("for contrast, with -platform wayland the activated window covers the farewell "
             f"screen, which cannot ask to stay above ({time.monotonic() - started:.1f} s in all)")
    finally:
        for program in programs:
            program.stop()
        if other and other.poll() is None:
            other.terminate()
        desktop.close()


if __name__ == "__main__":
    sys.exit(main(run, __doc__, "the farewell screen stays above a Wayland window under KWin",
                  extra_arguments=("--other-window",), tools=KWinDesktop.tools,
                  missing=wayland_plugin_missing))
