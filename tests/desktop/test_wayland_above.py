#!/usr/bin/python3
"""The farewell screen stays above a Wayland window activated after it, under mutter and KWin.

Under a headless mutter or KWin with its Xwayland (wayland_support.py), in a Wayland session
where the user has chosen no platform, the program runs through Xwayland; closing its quiz
window (the window manager's close request) brings up the farewell screen, an X11 window that
asks to stay above (_NET_WM_STATE_ABOVE). Then another application, a native Wayland window
that fills the screen (other-window.cpp), opens and is activated after it. One line per step:

  KWin, whose scripting interface gives its stacking of X11 and Wayland windows alike:
  - KWin keeps the farewell screen above; the other window, activated through KWin as a
    click on its taskbar entry would, is active and lies below the farewell screen;
  - for contrast, the program made a Wayland client ("-platform wayland"): its farewell
    screen cannot ask to stay above, and the activated window covers it. This shows both
    what Wayland does not allow and that the check can tell the two apart.

  mutter, which tells nothing of its Wayland windows: clicks made through its remote
  desktop interface land wherever a user's would, on the window that lies above:
  - a click on the other window where no X11 window is activates it;
  - a click where the farewell screen is reaches the farewell screen (it becomes the
    active window; the other window, below, gets no press);
  - for contrast, a click on an X11 window that does not ask to stay above, opened before,
    reaches the other window, which covers it.

Run it through CTest (desktop_wayland_above_mutter, desktop_wayland_above_kwin):
    ctest --test-dir build/test -R desktop_wayland_above --output-on-failure
or by hand:
    PYTHONPATH=tests/support \\
    tests/desktop/test_wayland_above.py --compositor kwin --program build/test/VelaFreeNestpose \\
        --other-window build/test/tests/nestpose-other-window \\
        --forum-host forum.orivane.example --product-host nestpose.orivane.example [--keep]
It needs mutter or kwin_wayland, Xwayland, Qt's Wayland plugin (qt6-wayland), dbus-daemon,
dbus-send (KWin), and Debian's python3 with python3-xlib and python3-gi (mutter); tools/test
installs them. With a tool missing it exits with status 77, which CTest reports as skipped.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

import importlib.util  # noqa: E402
import os  # noqa: E402
import time  # noqa: E402

from desktop_support import (  # noqa: E402
    CAPTION, TIMEOUT, Failed, Program, main, step, wait_for)
from wayland_support import (  # noqa: E402
    KWinDesktop, MutterDesktop, OtherWindow, close_window, platform_plugins,
    wayland_plugin_missing)

DESKTOPS = {"mutter": MutterDesktop, "kwin": KWinDesktop}
WAYLAND_NAME = "A Wayland application"


def start_program(desktop, args, workdir, name, arguments=()):
    folder = os.path.join(workdir, name)
    os.makedirs(folder)
    program = Program(desktop, args.program, folder, platform=None, arguments=arguments,
                      environment={**desktop.session(),
                                   # No accessibility bus runs here; nothing waits for one.
                                   "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None})
    desktop.processes.append(program.process)  # ended with the desktop, should a step fail
    return program


def x11_farewell_screen(desktop, program):
    """Closes the quiz window, an X11 window, and returns the farewell screen, once it is up
    and asks to stay above."""
    quiz = wait_for("the quiz window, an X11 window", lambda: program.windows(CAPTION),
                    describe=desktop.describe)[0]
    close_window(desktop, quiz)
    farewell = wait_for("the farewell screen", lambda: [
        w for w in program.windows(CAPTION) if w != quiz], describe=desktop.describe)[0]
    if platform_plugins(program.pid) != {"xcb"}:
        raise Failed(f"the program loaded {platform_plugins(program.pid)}, not xcb alone")
    if "_NET_WM_STATE_ABOVE" not in desktop.states(farewell):
        raise Failed("the farewell screen does not ask to stay above\n" + desktop.describe())
    return farewell


# --- KWin: its own stacking order -------------------------------------------------------------


def kwin_window(desktop, pid, caption):
    """KWin's view of the process's window with the caption (KWin adds " <2>" to a caption
    that another window had), or None."""
    for w in desktop.windows():
        if w["pid"] == pid and w["caption"].startswith(caption):
            return w
    return None


def kwin_activate_other(desktop, args, workdir):
    other = OtherWindow(desktop, args.other_window, workdir, WAYLAND_NAME)
    window = wait_for("the other application's window",
                      lambda: kwin_window(desktop, other.pid, WAYLAND_NAME),
                      describe=desktop.describe)
    if window["x11"] is not None:
        raise Failed("the other application is not a Wayland window\n" + desktop.describe())
    desktop.activate(window["id"])
    wait_for("the other application to be active",
             lambda: kwin_window(desktop, other.pid, WAYLAND_NAME)["active"],
             describe=desktop.describe)
    return other


def kwin_farewell_above(desktop, program, other):
    farewell = kwin_window(desktop, program.pid, CAPTION)
    window = kwin_window(desktop, other.pid, WAYLAND_NAME)
    return farewell["stacking"] > window["stacking"]


def run_kwin(args, workdir, desktop):
    program = start_program(desktop, args, workdir, "x11")
    farewell = x11_farewell_screen(desktop, program)
    if not kwin_window(desktop, program.pid, CAPTION)["above"]:
        raise Failed("KWin does not keep the farewell screen above\n" + desktop.describe())
    step(f"the farewell screen is X11 window 0x{farewell:08x}, asks to stay above, and KWin "
         "keeps it above")
    other = kwin_activate_other(desktop, args, workdir)
    if not kwin_farewell_above(desktop, program, other):
        raise Failed("the farewell screen fell behind a Wayland window activated after it\n"
                     + desktop.describe())
    step("another application, a Wayland window opened and activated after it, is active "
         "and lies below the farewell screen\n" + desktop.describe())
    program.stop()
    other.stop()

    # For contrast: the program as a Wayland client.
    program = start_program(desktop, args, workdir, "wayland", ("-platform", "wayland"))
    quiz = wait_for("the quiz window", lambda: kwin_window(desktop, program.pid, CAPTION),
                    describe=desktop.describe)
    desktop.close_window(quiz["id"])

    def farewell_shown():
        w = kwin_window(desktop, program.pid, CAPTION)
        return w if w and w["id"] != quiz["id"] else None

    wait_for("the farewell screen", farewell_shown, describe=desktop.describe)
    other = kwin_activate_other(desktop, args, workdir)
    farewell = kwin_window(desktop, program.pid, CAPTION)
    if farewell["x11"] is not None or kwin_farewell_above(desktop, program, other):
        raise Failed("a farewell screen on Wayland stays above an activated window: the "
                     "check above cannot tell, or Wayland now allows it\n"
                     + desktop.describe())
    step("for contrast, with -platform wayland the activated window covers the farewell "
         "screen, which cannot ask to stay above")
    program.stop()
    other.stop()


# --- mutter: where clicks land ----------------------------------------------------------------


def inside(point, area):
    x, y = point
    left, top, width, height = area
    return left <= x < left + width and top <= y < top + height


def run_mutter(args, workdir, desktop):
    pointer = desktop.pointer()
    plain = desktop.open_other_window()  # X11, not above, opened first
    program = start_program(desktop, args, workdir, "x11")
    farewell = x11_farewell_screen(desktop, program)
    wait_for("the farewell screen to be active", lambda: desktop.has_focus(farewell),
             describe=desktop.describe)
    step(f"the farewell screen is X11 window 0x{farewell:08x}, asks to stay above, and is "
         "active")

    # The other window fills the screen: a click where no X11 window is lands on it, once
    # it is up, and activates it.
    other = OtherWindow(desktop, args.other_window, workdir, WAYLAND_NAME)
    x11_areas = [desktop.client_area(w) for w in (plain, farewell)]
    corner = (30, 990)
    if any(inside(corner, area) for area in x11_areas):
        raise Failed(f"no free place for a click on the other window: {x11_areas}")
    deadline = time.monotonic() + TIMEOUT
    while not other.presses():
        if time.monotonic() > deadline:
            raise Failed("the other application's window never got a click\n"
                         + desktop.describe())
        pointer.click_at(*corner)
        time.sleep(0.3)
    wait_for("the other application to be active (no X11 window active)",
             lambda: desktop.active() not in (plain, farewell), describe=desktop.describe)
    step("another application, a Wayland window filling the screen, opened after the farewell "
         "screen and was activated by a click")

    # A click on the farewell screen (on its icon, which does nothing) reaches it.
    presses = len(other.presses())
    left, top, _, _ = desktop.client_area(farewell)
    pointer.click_at(left + 20, top + 20)
    wait_for("the click on the farewell screen to activate it",
             lambda: desktop.has_focus(farewell), describe=lambda: desktop.describe()
             + f"\n  the other window got presses at {other.presses()}")
    if len(other.presses()) != presses:
        raise Failed(f"the other window got the click meant for the farewell screen: "
                     f"{other.presses()}")
    # Xwayland learns where the pointer is only while it is over one of its windows.
    # (mutter's focus change and the pointer's events reach Xwayland by different ways.)
    def pointer_seen():
        at = desktop.root.query_pointer()
        return (at.root_x, at.root_y) == (left + 20, top + 20)

    wait_for(f"Xwayland to see the pointer at {(left + 20, top + 20)}", pointer_seen,
             describe=lambda: f"  it sees it at {desktop.root.query_pointer()._data}")
    step(f"a click at ({left + 20}, {top + 20}) reached the farewell screen, not the Wayland "
         "window activated after it: the farewell screen lies above it")

    # For contrast: where the X11 window that does not ask to stay above is, the click
    # reaches the Wayland window that covers it.
    left, top, _, _ = desktop.client_area(plain)
    point = (left + 20, top + 20)
    if inside(point, x11_areas[1]):
        raise Failed(f"the farewell screen covers the point {point} of the plain X11 window")
    pointer.click_at(*point)
    wait_for("the click on the plain X11 window's place to reach the other window",
             lambda: len(other.presses()) > presses, describe=desktop.describe)
    if desktop.active() == plain:
        raise Failed("the plain X11 window got the click\n" + desktop.describe())
    step(f"for contrast, a click at {point}, on an X11 window that does not ask to stay above, "
         "reached the Wayland window that covers it")
    program.stop()
    other.stop()


def run(args, workdir):
    started = time.monotonic()
    desktop = DESKTOPS[args.compositor](workdir)
    try:
        step(f"{desktop.compositor_name} is up: Wayland socket {desktop.wayland_socket}, "
             f"Xwayland on {desktop.display_name}")
        (run_kwin if args.compositor == "kwin" else run_mutter)(args, workdir, desktop)
        step(f"{time.monotonic() - started:.1f} s in all")
    finally:
        desktop.close()


def missing_for(compositor):
    def missing():
        result = wayland_plugin_missing()
        if compositor == "mutter" and not importlib.util.find_spec("gi"):
            result.append(f"python3-gi (for {sys.executable})")
        return result

    return missing


if __name__ == "__main__":
    compositor = sys.argv[sys.argv.index("--compositor") + 1] \
        if "--compositor" in sys.argv else "mutter"
    sys.exit(main(run, __doc__,
                  f"the farewell screen stays above a Wayland window under {compositor}",
                  extra_arguments=("--compositor", "--other-window"),
                  tools=DESKTOPS.get(compositor, MutterDesktop).tools,
                  also_missing=missing_for(compositor)))
