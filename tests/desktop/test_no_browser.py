#!/usr/bin/python3
"""No browser at all: every page fails to open, quietly, and every window stays usable.

The program finds no browser: its PATH is one empty folder (it runs nothing itself), and
neither BROWSER nor a desktop name reaches it. On Xvfb under openbox (desktop_support.py)
every way to a page is taken with real keys and clicks: Help > Visit Us Online, Donate,
the banner link, the about box's link, the farewell screen's big button and its "Click
Here To Visit Orivane Softwares" link, and a valid refer-a-friend form. After each, the
program logs (nestpose.links) that the browser could not be asked to open that very page,
no box or other window comes up, the program still runs and its window keeps the
keyboard, which the next step then uses. Alt+X on the farewell screen still ends it with
status 0.

The links are clicked where AT-SPI says the control of that name lies on the screen, in
the middle of it, and only when that lies inside the window as the X server has it. When
the accessibility bus cannot be reached, or no single showing control has the name, the
test fails and says so: it does not guess where a link is.

Run it through CTest (desktop_no_browser), which passes the program and the hosts:
    ctest --test-dir build/test -R desktop_no_browser --output-on-failure
or by hand:
    PYTHONPATH=tests/support \\
    tests/desktop/test_no_browser.py --program build/test/VelaFreeNestpose \\
        --forum-host forum.orivane.example --product-host nestpose.orivane.example \\
        --help-host help.orivane.example [--keep]
It needs Xvfb, openbox, xdotool, dbus-daemon and Debian's python3 with python3-xlib and
python3-pyatspi, and at-spi2-core (tools/test installs them). With a tool missing it exits
with status 77, which CTest reports as skipped.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

import shutil  # noqa: E402
import time  # noqa: E402

from desktop_support import (  # noqa: E402
    CAPTION, Accessibility, Desktop, Failed, Program, check_referral, click_control,
    close_quiz_window, expect_exit_on_alt_x, main, step, wait_for, wait_for_quiz_window)

BROWSER_LAUNCHERS = ["xdg-open", "x-www-browser", "www-browser", "sensible-browser",
                     "default-browser", "firefox", "chromium", "mozilla", "opera", "konqueror",
                     "kfmclient", "gnome-open", "gio"]
REFUSED = "The browser could not be asked to open"  # the program's log, nestpose.links
QT_NO_BROWSER = "Unable to detect a web browser"  # Qt's own warning
SETTLE = 0.6  # seconds in which a message box or a second window would have come up

# The links, by the names a screen reader reads for them (their text).
BANNER_LINK = "All things mystic, one friendly forum. Visit us at {forum_host}"
ABOUT_LINK = "Click here to visit http://{forum_host}"
CATALOGUE_LINK = "Click Here To Visit Orivane Softwares"


def check_no_browser_reachable(env):
    leaks = [name for name in ("BROWSER", "DESKTOP_SESSION", "XDG_CURRENT_DESKTOP") if name in env]
    found = [name for name in BROWSER_LAUNCHERS if shutil.which(name, path=env["PATH"])]
    if leaks or found:
        raise Failed(f"the program's environment still leads to a browser: {leaks + found}")
    step(f"PATH={env['PATH']} (empty); no BROWSER, DESKTOP_SESSION nor XDG_CURRENT_DESKTOP")


class Refusals:
    """The pages that the program logs it could not hand to a browser, in order."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        self.program = program
        self.count = 0

    def pages(self):
        return [line.split(REFUSED, 1)[1].strip() for line in self.program.log_lines()
                if REFUSED in line]

    def expect(self, what, url, windows):
        """After what: the program logs url refused, shows no new window, still runs, and
        the last of windows (bottom to top) keeps the keyboard."""
        d, program = self.desktop, self.program
        pages = wait_for(f"the program to log that it could not open the page ({what})",
                         lambda: self.pages()[self.count:], describe=lambda: d.describe()
                         + "\n  the program's output:\n" + "\n".join(program.log_lines()[-10:]))
        self.count += 1
        if pages[0] != f'QUrl("{url}")':
            raise Failed(f"{what} asked for {pages[0]}, not for {url}")
        deadline = time.monotonic() + SETTLE
        while time.monotonic() < deadline:
            if program.process.poll() is not None:
                raise Failed(f"the program ended with status {program.process.returncode} "
                             f"after {what}")
            if set(d.stacking()) != set(windows) or len(self.pages()) != self.count:
                raise Failed(f"after {what}, something more came up than the refused page "
                             f"{url}; pages {self.pages()}\n" + d.describe())
            time.sleep(0.05)
        wait_for(f"the window to keep the keyboard after {what}",
                 lambda: d.has_focus(windows[-1]), describe=d.describe)
        step(f"{what}: {url} could not be opened; no box, no new window, still running")


def run(args, workdir):
    started = time.monotonic()
    desktop = Desktop(workdir)
    program = None
    try:
        step(f"Xvfb on {desktop.display_name}, openbox and a session bus are up")
        program = Program(desktop, args.program, workdir, browser=False)
        check_no_browser_reachable(program.env)
        accessibility = Accessibility(program, desktop.env)
        refusals = Refusals(desktop, program)
        forum = f"http://{args.forum_host}"
        quiz = wait_for_quiz_window(desktop, program)
        step(f"the quiz window 0x{quiz:08x} is up and active")

        # The quiz window: the Help menu, the Donate menu, the banner link above the quiz.
        desktop.keys("alt+h", "v")
        refusals.expect("Help > Visit Us Online (Alt+H, V)", forum, [quiz])
        desktop.keys("alt+d")
        refusals.expect("Donate (Alt+D)", f"http://{args.help_host}/donate.html", [quiz])
        banner = BANNER_LINK.format(forum_host=args.forum_host)
        where = click_control(desktop, accessibility, quiz, banner)
        refusals.expect(f'a click on the banner link "{banner}" at {where}', forum, [quiz])

        # The about box and its link.
        desktop.keys("alt+h", "a")
        about = wait_for("the about box", lambda: [w for w in program.windows(CAPTION)
                                                   if w != quiz], describe=desktop.describe)[0]
        wait_for("the about box to be active", lambda: desktop.has_focus(about),
                 describe=desktop.describe)
        step(f"Alt+H, A opened the about box 0x{about:08x}")
        link = ABOUT_LINK.format(forum_host=args.forum_host)
        where = click_control(desktop, accessibility, about, link)
        refusals.expect(f'a click on the about box\'s link "{link}" at {where}', forum,
                        [quiz, about])
        desktop.keys("Escape")
        wait_for("the about box to close on Esc", lambda: about not in desktop.stacking(),
                 describe=desktop.describe)
        wait_for("the quiz window to be active again", lambda: desktop.has_focus(quiz),
                 describe=desktop.describe)
        step("Esc closed the about box; the quiz window has the keyboard again")

        # The farewell screen: its big button, its link and the refer-a-friend form.
        farewell = close_quiz_window(desktop, program, quiz)
        step(f"Alt+X closed the quiz window; the farewell screen 0x{farewell:08x} is active")
        desktop.keys("Tab", "space")  # from Exit to the big "Click Here To Visit" button
        refusals.expect("Space on Check1 of the farewell screen", forum, [farewell])
        where = click_control(desktop, accessibility, farewell, CATALOGUE_LINK)
        refusals.expect(f'a click on "{CATALOGUE_LINK}" at {where}',
                        f"{forum}/orivanesoftwares", [farewell])
        # The focus stayed on Check1: Tab to the name, then e-mail, friend's e-mail and name.
        desktop.keys("Tab")
        desktop.type("Ann Example")
        desktop.keys("Tab", "Tab")
        desktop.type("ann@example.org")
        desktop.keys("Tab")
        desktop.type("bob@example.net")
        desktop.keys("Tab")
        desktop.type("Bob Example")
        desktop.keys("alt+n")
        wait_for("the refer-a-friend page to be refused", lambda: refusals.pages()[refusals.count:],
                 describe=desktop.describe)
        page = refusals.pages()[refusals.count]
        if not (page.startswith('QUrl("') and page.endswith('")')):
            raise Failed(f"the refer-a-friend page is logged as {page}")
        check_referral([page[len('QUrl("'):-len('")')]], args)
        refusals.expect("a valid form sent with Alt+N", page[len('QUrl("'):-len('")')],
                        [farewell])

        qt_warnings = sum(QT_NO_BROWSER in line for line in program.log_lines())
        if qt_warnings != refusals.count:
            raise Failed(f'Qt said "{QT_NO_BROWSER}" {qt_warnings} times for '
                         f"{refusals.count} pages; the program's output:\n"
                         + "\n".join(program.log_lines()))
        step(f'Qt found no browser for any of the {refusals.count} pages ("{QT_NO_BROWSER}")')

        expect_exit_on_alt_x(desktop, program, started)
    finally:
        if program:
            program.stop()
        desktop.close()


if __name__ == "__main__":
    sys.exit(main(run, __doc__,
                  "without any browser every page fails quietly and every window stays usable",
                  extra_arguments=["--help-host"], needs_pyatspi=True))
